/*
 * Keeps the basic export settings in a BaseExportSettingInfo and moves them between the JSON
 * section, the form and the returned JSON text. The constructor fills the record with defaults,
 * reads the section over them, then builds the form from the record. After that the direction,
 * page size and scaling handlers write into the record at once and refresh the pixel size label,
 * while updateConfig copies every field at save time. The static readConfig, checkConfig and
 * toJson work without a page. The scaling slider and text field mirror each other, and
 * m_sliderSetByEdit keeps the slider's echo of a typed value from rewriting the text.
 */
#include "baseexportsetting.h"
#include "ui_baseexportsetting.h"

#include "ecgpersonalconfig.h"
#include "ecgsettingjson.h"
#include "exportpagesize.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxqtcommon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegExpValidator>

// The scaling range checkConfig enforces, in per cent.
static const double scalingMin = 10.0;       // per cent
static const double scalingMax = 100.0;
static const double scalingTolerance = 1e-6;  // a stored 100.0000005 is still 100
// Resolution handed to ExportPageSize::scaleSize for the pixel label.
static const int exportDpi = 300;
// Row height of the naming lists' popups.
static const int exportPopupRowHeight = 24;  // pixels

BaseExportSetting::BaseExportSetting(QWidget *parent)
    : QWidget(parent), ui(new Ui::BaseExportSetting)
{
    ui->setupUi(this);
    defaultConfig(m_settingInfo);
    // initUi builds the form from the record, so it must follow the read.
    readConfig();
    initUi();
    setAttribute(Qt::WA_DeleteOnClose);
}

BaseExportSetting::~BaseExportSetting()
{
    delete ui;
}

// ---- the record ------------------------------------------------------------

void BaseExportSetting::defaultConfig(BaseExportSettingInfo &info)
{
    info = BaseExportSettingInfo();
}

void BaseExportSetting::checkConfig(BaseExportSettingInfo &info)
{
    for (NameModeInfo &item : info.nameMode) {
        if (EcgSettingJson::above(item.mode, NameModeInfo::ModeTime))
            item.mode = NameModeInfo::ModeNone;
    }
    if (EcgSettingJson::above(info.direction, BaseExportSettingInfo::Portrait))
        info.direction = BaseExportSettingInfo::Landscape;
    if (EcgSettingJson::above(info.pageSize, BaseExportSettingInfo::PageA5))
        info.pageSize = BaseExportSettingInfo::PageA4;
    // Written as a negated range test so that NaN, which fails every comparison, also becomes 100;
    // 5 becomes 100, 100.0000005 is kept.
    if (!(info.scaling >= scalingMin && info.scaling - scalingMax <= scalingTolerance))
        info.scaling = scalingMax;
    if (EcgSettingJson::above(info.exportMode, BaseExportSettingInfo::ExportAuto))
        info.exportMode = BaseExportSettingInfo::ExportManual;
}

namespace {

// The naming elements ("NameMode", an array) are read and written apart.
using BaseKey = EcgSettingJson::Key<BaseExportSettingInfo>;
const BaseKey baseExportKeys[] = {
    BaseKey::ofText("BaseExport", "InstitutionName", &BaseExportSettingInfo::institutionName),
    BaseKey::ofInt("BaseExport", "Direction", &BaseExportSettingInfo::direction),
    BaseKey::ofInt("BaseExport", "PageSize", &BaseExportSettingInfo::pageSize),
    BaseKey::ofReal("BaseExport", "Scaling", &BaseExportSettingInfo::scaling),
    BaseKey::ofInt("BaseExport", "ExportMode", &BaseExportSettingInfo::exportMode),
};

} // namespace

bool BaseExportSetting::readConfig(BaseExportSettingInfo &info, QString &error)
{
    QJsonObject root;
    if (!EcgSettingJson::readSection(EcgPersonalConfig::getCorvaneSettingExport(), root, error,
                                     tr("心电工作站基础导出配置未设置"))) {
        defaultConfig(info);
        return false;
    }
    // The naming list sits inside the BaseExport object, so it is taken from that object, while
    // readKeys finds the flat keys in root by their section name.
    const QJsonObject base = EcgSettingJson::toObject(root.value(QLatin1String("BaseExport")));
    EcgSettingJson::readKeys(root, baseExportKeys, info);
    const QJsonValue names = base.value(QLatin1String("NameMode"));
    if (names.isArray()) {
        const QJsonArray list = names.toArray();
        // Elements past the second are ignored; an element that is not an object gives mode 0 and
        // an empty delimiter.
        for (int i = 0; i < 2 && i < list.size(); ++i) {
            const QJsonObject item = EcgSettingJson::toObject(list.at(i));
            info.nameMode[i].mode = EcgSettingJson::toInt(item.value(QLatin1String("Mode")));
            info.nameMode[i].delimit = EcgSettingJson::toText(item.value(QLatin1String("Delimit")));
        }
    }
    // Range checks run after both reads, so the stored naming modes are checked too.
    checkConfig(info);
    return true;
}

QByteArray BaseExportSetting::toJson(const BaseExportSettingInfo &info)
{
    QJsonArray names;
    // Both naming items are always written, the second with whatever delimiter it holds;
    // updateConfig clears that one.
    for (const NameModeInfo &item : info.nameMode) {
        QJsonObject object;
        object.insert(QStringLiteral("Mode"), item.mode);
        object.insert(QStringLiteral("Delimit"), item.delimit);
        names.append(object);
    }
    QJsonObject root;
    EcgSettingJson::writeKeys(root, baseExportKeys, info);
    // writeKeys has already made the BaseExport object; it is copied out, given NameMode and put
    // back, since value() returns a copy that cannot change root in place.
    QJsonObject base = root.value(QLatin1String("BaseExport")).toObject();
    base.insert(QStringLiteral("NameMode"), names);
    root.insert(QStringLiteral("BaseExport"), base);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void BaseExportSetting::readConfig()
{
    QString error;
    // On failure the record holds the defaults readConfig set and the page opens with them; the
    // error is only logged.
    if (!readConfig(m_settingInfo, error))
        UX_DIAG() << error;
}

// ---- the form --------------------------------------------------------------

static void setUpCombo(QComboBox *combo, const QStringList &items, int current)
{
    // The cast assumes the form's combos are UxComboBox widgets.
    auto *box = static_cast<UxComboBox *>(combo);
    box->setReadOnly(true);
    box->setTextAlignment(Qt::AlignCenter);
    box->setItemAlignment(Qt::AlignLeft);
    // Cleared first so a repeated call does not add the items twice.
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(current);
    UxQtCommon::setComboboxHeight(box, exportPopupRowHeight);
}

void BaseExportSetting::initUi()
{
    ui->pledit_institution->setText(m_settingInfo.institutionName);

    // Only these characters, at most four; shorter text stays in the field as intermediate input.
    ui->pledit_nameMode_1->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9~!@#$^_-]{4}$")), ui->pledit_nameMode_1));
    // The first item always names something: the patient id or the time.
    setUpCombo(ui->pcbbox_nameMode_1, { nameModeText(1), nameModeText(2) },
               qMax(0, m_settingInfo.nameMode[0].mode - 1));
    ui->pledit_nameMode_1->setText(m_settingInfo.nameMode[0].delimit);
    // In the second list the position is the mode; in the first it is mode minus one, so mode 2
    // shows at 1, and a stored 0 shows PID and is saved back as 1 by updateConfig.
    setUpCombo(ui->pcbbox_nameMode_2, { nameModeText(0), nameModeText(1), nameModeText(2) },
               m_settingInfo.nameMode[1].mode);

    // checkConfig has limited direction and page size to 0 or 1, so anything but Landscape or A4
    // is the other choice.
    if (m_settingInfo.direction != BaseExportSettingInfo::Landscape)
        ui->prbtn_portrait->setChecked(true);
    else
        ui->prbtn_landscape->setChecked(true);
    if (m_settingInfo.pageSize != BaseExportSettingInfo::PageA4)
        ui->prbtn_pagesize_a5->setChecked(true);
    else
        ui->prbtn_pagesize_a4->setChecked(true);
    // The handlers run only on user clicks; the setChecked calls above emit no clicked.
    connect(ui->prbtn_landscape, &QRadioButton::clicked, this, &BaseExportSetting::updateDirection);
    connect(ui->prbtn_portrait, &QRadioButton::clicked, this, &BaseExportSetting::updateDirection);
    connect(ui->prbtn_pagesize_a4, &QRadioButton::clicked, this, &BaseExportSetting::updatePageSize);
    connect(ui->prbtn_pagesize_a5, &QRadioButton::clicked, this, &BaseExportSetting::updatePageSize);

    // Set before valueChanged is connected, so this does not write back into the text field; int()
    // drops the fraction, so 55.5 shows as 55.
    ui->phslider_scaling->setValue(int(m_settingInfo.scaling));
    connect(ui->phslider_scaling, &QSlider::valueChanged, this,
            QOverload<int>::of(&BaseExportSetting::updateScaling));

    // Accepts 100, up to two digits, or up to two digits each side of a point: 99.99 and 7 pass,
    // 150 and 100.5 are refused; the empty text passes and reads as 0.
    ui->pledit_scaling->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("100|([0-9]{0,2})|([0-9]{0,2}[\\.][0-9]{0,2})")), ui->pledit_scaling));
    // Up to six significant digits, so 12.3456789 shows as 12.3457; that text, not the record, is
    // what updateScaling reads next.
    ui->pledit_scaling->setText(QString::number(m_settingInfo.scaling, 'g', 6));
    // textEdited comes only from typing, so the setText calls in this class trigger neither slot.
    connect(ui->pledit_scaling, &QLineEdit::textEdited, this, QOverload<>::of(&BaseExportSetting::updateScaling));
    connect(ui->pledit_scaling, &QLineEdit::textEdited, this, &BaseExportSetting::updateSliderWidget);
    // Sets the record from the text just shown and fills the pixel label, which nothing else fills
    // before the first change.
    updateScaling();

    m_unitLabel = new QLabel(QStringLiteral("%"), this);
    // The layout puts the "%" inside the line edit at its right edge, and the right text margin
    // keeps typed text from running under it; updateUnitLabel sets its real width on show and
    // resize.
    auto *unitLayout = new QHBoxLayout(ui->pledit_scaling);
    unitLayout->setContentsMargins(0, 1, 1, 1);
    unitLayout->addWidget(m_unitLabel, 1, Qt::AlignRight);
    ui->pledit_scaling->setTextMargins(0, 1, m_unitLabel->width(), 1);

    showScalingHint();
    if (m_settingInfo.exportMode != BaseExportSettingInfo::ExportManual)
        ui->prbtn_export_auto->setChecked(true);
    else
        ui->prbtn_export_manual->setChecked(true);
}

// Mode 0 and any other value give an empty text, which is the first entry of the second list.
QString BaseExportSetting::nameModeText(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("PID"); // the patient id, named as in the export formats
    case 2:
        return tr("时间");
    default:
        return QString();
    }
}

// The lists' texts in the current language; the stored modes are the items'
// positions, so only the texts change.
void BaseExportSetting::showNameModeTexts()
{
    // First list: position i shows mode i + 1; second list: position i shows mode i.
    for (int i = 0; i < ui->pcbbox_nameMode_1->count(); ++i)
        ui->pcbbox_nameMode_1->setItemText(i, nameModeText(i + 1));
    for (int i = 0; i < ui->pcbbox_nameMode_2->count(); ++i)
        ui->pcbbox_nameMode_2->setItemText(i, nameModeText(i));
}

void BaseExportSetting::showScalingHint()
{
    ui->plabel_scaling_hint->setText(QStringLiteral("<html><font color='blue'>") + tr("仅对图片有效")
                                     + QStringLiteral("</font></html>"));
}

void BaseExportSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The list texts and the hint are set in code, so they are set again here in the new
        // language.
        showNameModeTexts();
        showScalingHint();
    }
    QWidget::changeEvent(event);
}

void BaseExportSetting::updatePixelInfo()
{
    // The record's values, not the form's, feed the label; the handlers write the record before
    // calling this.
    const QSize size = ExportPageSize::scaleSize(m_settingInfo.scaling, unsigned(m_settingInfo.pageSize),
                                                 unsigned(m_settingInfo.direction), exportDpi);
    ui->plabel_pixel->setText(QStringLiteral("<html><font color='blue'>%1×%2</font></html>")
                                  .arg(size.width())
                                  .arg(size.height()));
}

void BaseExportSetting::updateUnitLabel()
{
    // Null until initUi creates the label.
    if (!m_unitLabel)
        return;
    // Five pixels of room beside the text's advance in the page's font.
    const int width = fontMetrics().horizontalAdvance(m_unitLabel->text()) + 5;
    m_unitLabel->setFixedWidth(width);
    ui->pledit_scaling->setTextMargins(0, 1, m_unitLabel->width(), 1);
}

void BaseExportSetting::showEvent(QShowEvent *event)
{
    updateUnitLabel();
    QWidget::showEvent(event);
}

void BaseExportSetting::resizeEvent(QResizeEvent *event)
{
    updateUnitLabel();
    QWidget::resizeEvent(event);
}

void BaseExportSetting::updateDirection()
{
    const QObject *from = sender();
    // Whichever button was clicked, a checked landscape gives 0 and a checked portrait 1; the
    // other branch covers the clicked button being unchecked.
    if (from == ui->prbtn_landscape)
        m_settingInfo.direction = ui->prbtn_landscape->isChecked() ? 0 : 1;
    else if (from == ui->prbtn_portrait)
        m_settingInfo.direction = ui->prbtn_portrait->isChecked() ? 1 : 0;
    updatePixelInfo();
}

void BaseExportSetting::updatePageSize()
{
    const QObject *from = sender();
    if (from == ui->prbtn_pagesize_a4)
        m_settingInfo.pageSize = ui->prbtn_pagesize_a4->isChecked() ? 0 : 1;
    else if (from == ui->prbtn_pagesize_a5)
        m_settingInfo.pageSize = ui->prbtn_pagesize_a5->isChecked() ? 1 : 0;
    updatePixelInfo();
}

void BaseExportSetting::updateScaling()
{
    // Empty or partial text such as "." reads as 0.0; nothing range-checks the record here.
    m_settingInfo.scaling = ui->pledit_scaling->text().toDouble();
    updatePixelInfo();
}

void BaseExportSetting::updateScaling(int value)
{
    // Typing 55.5 moves the slider to 55; without this skip the slider's signal would set the text
    // to "55" under the user's typing.
    if (m_sliderSetByEdit) {
        m_sliderSetByEdit = false;
        return;
    }
    ui->pledit_scaling->setText(QString::number(value));
    updateScaling();
}

void BaseExportSetting::updateSliderWidget()
{
    // int() truncates: 55.9 stands the slider at 55.
    const int value = int(ui->pledit_scaling->text().toDouble());
    // The flag is only for the change that follows; when the slider already
    // stands there no change follows, and a stale flag would swallow the
    // user's next drag.
    if (value == ui->phslider_scaling->value())
        return;
    m_sliderSetByEdit = true;
    ui->phslider_scaling->setValue(value);
    // A value the slider clamps to its current position emits nothing either.
    m_sliderSetByEdit = false;
}

void BaseExportSetting::updateConfig()
{
    BaseExportSettingInfo &info = m_settingInfo;
    info.institutionName = ui->pledit_institution->text().trimmed();
    // Position plus one gives the first item's mode, so it is never ModeNone.
    info.nameMode[0].mode = ui->pcbbox_nameMode_1->currentIndex() + 1;
    info.nameMode[0].delimit = ui->pledit_nameMode_1->text().trimmed();
    // currentIndex is -1 when the list is empty; that is stored as 0.
    info.nameMode[1].mode = qMax(0, ui->pcbbox_nameMode_2->currentIndex());
    // Only the first item's delimiter has a field; the second item never keeps one.
    info.nameMode[1].delimit.clear();
    info.direction = ui->prbtn_portrait->isChecked() ? BaseExportSettingInfo::Portrait
                                                     : BaseExportSettingInfo::Landscape;
    info.pageSize = ui->prbtn_pagesize_a5->isChecked() ? BaseExportSettingInfo::PageA5
                                                       : BaseExportSettingInfo::PageA4;
    info.exportMode = ui->prbtn_export_auto->isChecked() ? BaseExportSettingInfo::ExportAuto
                                                         : BaseExportSettingInfo::ExportManual;
    // Read from the text, which may hold a fraction the slider cannot.
    info.scaling = ui->pledit_scaling->text().toDouble();
}

QByteArray BaseExportSetting::getConfig()
{
    // The record is brought up to date from the form first, so the text includes edits the
    // handlers have not copied.
    updateConfig();
    return toJson(m_settingInfo);
}
