#include "ecgsetting.h"
#include "ui_ecgsetting.h"

#include "aboutsetting.h"
#include "ecgpersonalconfig.h"
#include "ecgsettingjson.h"
#include "exportsetting.h"
#include "fcgsetting.h"
#include "hrvsetting.h"
#include "qtdsetting.h"
#include "samplesetting.h"
#include "stdecgsetting.h"
#include "tvcgsetting.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "vcgsetting.h"
#include "vlpsetting.h"

#include <QCloseEvent>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Normal and selected icon of each list entry; the hidden pages have none.
const char *const ListIcons[EcgSetting::PageCount][2] = {
    { ":/uxcustom/images/setting/sample.png", ":/uxcustom/images/setting/sample_select.png" },
    { ":/uxcustom/images/setting/stdecg.png", ":/uxcustom/images/setting/stdecg_select.png" },
    { nullptr, nullptr }, { nullptr, nullptr }, { nullptr, nullptr },
    { nullptr, nullptr }, { nullptr, nullptr }, { nullptr, nullptr },
    { ":/uxcustom/images/setting/preview_export.png",
      ":/uxcustom/images/setting/preview_export_select.png" },
    { ":/uxcustom/images/setting/about.png", ":/uxcustom/images/setting/about_select.png" },
};

const int LeftStripWidth = 5;
const qreal LeftShadowBlur = 10.0;

bool isPage(int index)
{
    return index >= 0 && index < EcgSetting::PageCount;
}

using ViewKey = EcgSettingJson::Key<EcgSettingView>;
const ViewKey viewKeys[] = {
    ViewKey::ofInt("SettingUi", "ListIndex", &EcgSettingView::listIndex),
    ViewKey::ofInt("SettingUi", "TabIndex", &EcgSettingView::tabIndex),
};

} // namespace

EcgSetting::EcgSetting(QWidget *parent)
    : QWidget(parent), ui(new Ui::EcgSetting), m_mainWidget(this), m_settingChanged(false),
      m_closed(false)
{
    ui->setupUi(this);
    readConfig();
    init();
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgSetting::~EcgSetting()
{
    delete ui;
    UX_DIAG() << "~EcgSetting";
}

// ---- static readers --------------------------------------------------------

bool EcgSetting::readSampleConfig(SampleSettingInfo &info, QString &error)
{
    return SampleSetting::readConfig(info, error);
}

bool EcgSetting::readStdEcgConfig(StdEcgSettingInfo &info, QString &error)
{
    return StdEcgSetting::readConfig(info, error);
}

bool EcgSetting::readExportConfig(ExportSettingInfo &info, QString &error)
{
    readBaseExportConfig(info.baseExport, error);
    readStdEcgExportConfig(info.stdEcgExport, error);
    return true;
}

bool EcgSetting::readBaseExportConfig(BaseExportSettingInfo &info, QString &error)
{
    return ExportSetting::readBaseExportConfig(info, error);
}

bool EcgSetting::readStdEcgExportConfig(StdEcgExportSettingInfo &info, QString &error)
{
    return ExportSetting::readStdEcgExportConfig(info, error);
}

// ---- host ------------------------------------------------------------------

void EcgSetting::setMainWidget(QWidget *frame)
{
    m_mainWidget = frame ? frame : this;
    ui->page_sample->setMainWidget(m_mainWidget);
}

void EcgSetting::setVersionInfo(const QString &releaseVersion, const QString &fullVersion,
                                const QString &releaseDate)
{
    ui->page_about->setVersionInfo(releaseVersion, fullVersion, releaseDate);
}

EcgSetting *EcgSetting::openInFrame(QWidget *owner, const QString &releaseVersion,
                                    const QString &fullVersion, const QString &releaseDate)
{
    const QString title = tr("系统设置");
    auto *frame = new UxMainWidget;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setTitle(title);
    frame->setFixedSize(980, 720);
    auto *window = new EcgSetting;
    window->setWindowTitle(title);
    window->setVersionInfo(releaseVersion, fullVersion, releaseDate);
    window->setMainWidget(frame);
    connect(window, &EcgSetting::sigClose, frame, &QWidget::close);
    if (owner) {
        auto *mask = new UxMaskWidget;
        mask->setMaskGeometry(owner, frame);
        mask->show();
        mask->raise();
    }
    frame->setCentralWidget(window);
    frame->show();
    return window;
}

QWidget *EcgSetting::page(int index) const
{
    return isPage(index) ? ui->stackedWidget->widget(index) : nullptr;
}

// ---- remembered view -------------------------------------------------------

bool EcgSetting::readConfig()
{
    QJsonObject section;
    QString parseError;
    switch (EcgSettingJson::parseSection(EcgPersonalConfig::getCorvaneSettingUi(), section, parseError)) {
    case EcgSettingJson::SectionMissing:
        UX_DIAG() << tr("心电工作站未设置！");
        return false;
    case EcgSettingJson::SectionMalformed:
        UX_DIAG() << parseError;
        return false;
    case EcgSettingJson::SectionOk:
        break;
    }
    // A row that names no shown page is replaced when the window opens.
    EcgSettingJson::readKeys(section, viewKeys, m_view);
    return true;
}

void EcgSetting::updateIndex()
{
    m_view.listIndex = ui->listWidget->currentRow();
    m_view.tabIndex = isPage(m_view.listIndex) ? pageTabIndex(m_view.listIndex) : 0;
}

void EcgSetting::writeConfig()
{
    updateIndex();
    QJsonObject section;
    EcgSettingJson::writeKeys(section, viewKeys, m_view);
    // A lost view is not worth a message: the next opening shows the old one.
    EcgPersonalConfig::setCorvaneSettingUi(QJsonDocument(section).toJson());
}

int EcgSetting::pageTabIndex(int index) const
{
    switch (index) {
    case PageSample: return ui->page_sample->getTabIndex();
    case PageStdEcg: return ui->page_ecg_std->getTabIndex();
    case PageVcg: return ui->page_ecg_vcg->getTabIndex();
    case PageTvcg: return ui->page_ecg_tvcg->getTabIndex();
    case PageVlp: return ui->page_ecg_vlp->getTabIndex();
    case PageFcg: return ui->page_ecg_fcg->getTabIndex();
    case PageQtd: return ui->page_ecg_qtd->getTabIndex();
    case PageHrv: return ui->page_ecg_hrv->getTabIndex();
    case PageExport: return ui->page_export->getTabIndex();
    case PageAbout: return ui->page_about->getTabIndex();
    default: return 0;
    }
}

void EcgSetting::setPageTabIndex(int index, int tabIndex)
{
    switch (index) {
    case PageSample: ui->page_sample->setTabIndex(tabIndex); break;
    case PageStdEcg: ui->page_ecg_std->setTabIndex(tabIndex); break;
    case PageVcg: ui->page_ecg_vcg->setTabIndex(tabIndex); break;
    case PageTvcg: ui->page_ecg_tvcg->setTabIndex(tabIndex); break;
    case PageVlp: ui->page_ecg_vlp->setTabIndex(tabIndex); break;
    case PageFcg: ui->page_ecg_fcg->setTabIndex(tabIndex); break;
    case PageQtd: ui->page_ecg_qtd->setTabIndex(tabIndex); break;
    case PageHrv: ui->page_ecg_hrv->setTabIndex(tabIndex); break;
    case PageExport: ui->page_export->setTabIndex(tabIndex); break;
    case PageAbout: ui->page_about->setTabIndex(tabIndex); break;
    default: break;
    }
}

// ---- list and pages --------------------------------------------------------

void EcgSetting::init()
{
    settingInit();
    connect(ui->listWidget, &QListWidget::currentRowChanged, this, &EcgSetting::settingSwitch);
    connect(ui->listWidget, &QListWidget::itemSelectionChanged, this, &EcgSetting::keepCurrentRowSelected);
    connect(ui->page_sample, &SampleSetting::sigWindowEnable, this, &EcgSetting::windowEnable);
    connect(ui->pbtn_ok, &QPushButton::clicked, this, &EcgSetting::settingOperate);
    connect(ui->pbtn_cancle, &QPushButton::clicked, this, &EcgSetting::settingOperate);
    connect(ui->pbtn_apply, &QPushButton::clicked, this, &EcgSetting::settingOperate);
}

void EcgSetting::settingInit()
{
    ui->listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = PageVcg; row <= PageHrv; ++row)
        ui->listWidget->item(row)->setHidden(true);
    // A remembered row that is no shown page (outside the list, or one of
    // the reserved pages the list hides) opens the sampling page, with its
    // row highlighted: the highlighted row and the page always agree.
    const bool shown = isPage(m_view.listIndex) && !ui->listWidget->item(m_view.listIndex)->isHidden();
    if (!shown) {
        m_view.listIndex = PageSample;
        m_view.tabIndex = 0;
    }
    ui->listWidget->setCurrentRow(m_view.listIndex);
    ui->stackedWidget->setCurrentIndex(m_view.listIndex);
    setPageTabIndex(m_view.listIndex, m_view.tabIndex);
    updateListItem(m_view.listIndex);
}

void EcgSetting::keepCurrentRowSelected()
{
    // A Ctrl-click on the highlighted row would clear the highlight and leave
    // its page shown: the current row stays selected.
    QListWidgetItem *current = ui->listWidget->currentItem();
    if (current && !current->isSelected())
        current->setSelected(true);
}

void EcgSetting::updateListItem(int selected)
{
    QFont itemFont = font();
    itemFont.setWeight(QFont::Bold);
    itemFont.setPointSize(itemFont.pointSize() + 1);
    for (int row = 0; row < ui->listWidget->count() && row < PageCount; ++row) {
        const char *path = ListIcons[row][row == selected ? 1 : 0];
        QListWidgetItem *item = ui->listWidget->item(row);
        item->setFont(itemFont);
        item->setIcon(path ? QIcon(QString::fromLatin1(path)) : QIcon());
    }
    // A new font does not move the rows: lay them out again, or taller rows
    // overlap and a click lands on another row than the one drawn there.
    ui->listWidget->doItemsLayout();
}

void EcgSetting::settingSwitch(int index)
{
    if (isPage(index))
        ui->stackedWidget->setCurrentIndex(index);
    else
        UX_DIAG() << "settingSwitch " << index;
    updateListItem(index);
}

// ---- buttons ---------------------------------------------------------------

void EcgSetting::settingOperate()
{
    QObject *button = sender();
    if (button == ui->pbtn_ok) {
        // After a failed save the window stays open, so that what was typed
        // is not lost with it and can be corrected (or given up with 取消).
        if (!saveAll())
            return;
        emit sigClose();
        close();
    } else if (button == ui->pbtn_cancle) {
        emit sigClose();
        close();
    } else if (button == ui->pbtn_apply) {
        saveAll();
    }
}

bool EcgSetting::saveAll()
{
    // Set first: even when every save fails the main window re-reads at close.
    m_settingChanged = true;
    bool saved = true;
    QString error;
    if (!ui->page_sample->saveConfig(error)) {
        reportFailedSave(error, tr("采集设置保存失败！"));
        saved = false;
    }
    error.clear();
    if (!ui->page_ecg_std->saveConfig(error)) {
        reportFailedSave(error, tr("常规心电设置保存失败！"));
        saved = false;
    }
    error.clear();
    if (!ui->page_export->saveConfig(error)) {
        reportFailedSave(error, tr("预览/导出设置保存失败！"));
        saved = false;
    }
    return saved;
}

void EcgSetting::reportFailedSave(const QString &error, const QString &fallback)
{
    // The page writers leave the text empty when the file could not be written.
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), error.isEmpty() ? fallback : error,
                                         UxMessageBox::Warning, UxMessageBox::Ok);
}

void EcgSetting::windowEnable(bool enabled)
{
    if (auto *frame = qobject_cast<UxMainWidget *>(m_mainWidget))
        frame->setTitleBarEnabled(enabled);
    setEnabled(enabled);
}

// ---- events ----------------------------------------------------------------

void EcgSetting::paintLeftWidget()
{
    UxPlot::setPageBackground(ui->widget_left, UxPlot::TopBottomEdges, LeftStripWidth, QColor("#ebebeb"));
    UxPlot::setDropShadow(ui->widget_left, QPointF(0, 0), QColor("#c2c3c3"), LeftShadowBlur);
}

void EcgSetting::showEvent(QShowEvent *event)
{
    // The rows were laid out before the style sheet gave them their height
    // (the window is polished only now): lay them out at their full height.
    ui->listWidget->doItemsLayout();
    paintLeftWidget();
    QWidget::showEvent(event);
}

void EcgSetting::resizeEvent(QResizeEvent *event)
{
    paintLeftWidget();
    QWidget::resizeEvent(event);
}

void EcgSetting::closeEvent(QCloseEvent *event)
{
    // The frame may close a window that OK already closed before its deferred
    // delete: the main window hears of the change once, the view is written once.
    if (m_closed) {
        event->accept();
        return;
    }
    m_closed = true;
    if (m_settingChanged)
        emit sigSettingUpdate();
    writeConfig();
    event->accept();
}

void EcgSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const int row = ui->listWidget->currentRow();
        ui->retranslateUi(this);
        ui->listWidget->setCurrentRow(row);
    }
    QWidget::changeEvent(event);
}
