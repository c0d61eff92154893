#include "stdbrowse.h"
#include "ui_stdbrowse.h"

#include "diagnoseinfo.h"
#include "ecgaveragetemplate.h"
#include "ecgmeasure.h"
#include "ecgsession.h"
#include "stdecgbrowse.h"
#include "uxclock.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxshadowunderlay.h"
#include "uxqtcommon.h"

#include <QLayoutItem>
#include <QLayout>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStackedLayout>

#include <algorithm>

namespace {

// Screen drawing scale of the review and comparison views.
const double screenPixelsPerMm = 3.543307;

// Popup rows of the tool row's combo boxes, in pixels.
const int comboRowHeight = 24;

// The median beat's own speeds (mm/s) and gains (mm/mV), finer than the
// record's; it starts at 100 mm/s and 40 mm/mV.
const int templateSpeeds[] = { 50, 100, 200 };
const int templateGains[] = { 20, 40, 80 };
const int templateSpeedIndex = 1;
const int templateGainIndex = 1;

// Page background: top and bottom strips graded into the fill.
const int backgroundStrip = 5;

} // namespace

StdBrowse::StdBrowse(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StdBrowse)
    , m_pixelsPerMm(screenPixelsPerMm)
{
    ui->setupUi(this);
    init();
    setAttribute(Qt::WA_DeleteOnClose);
}

StdBrowse::~StdBrowse()
{
    delete ui;
    UX_DIAG() << QStringLiteral("~StdBrowse");
}

StdEcgBrowse *StdBrowse::waveView() const
{
    return m_waveView;
}

EcgAverageTemplate *StdBrowse::averageTemplate() const
{
    return m_view == TemplateView ? m_template.data() : nullptr;
}

EcgMeasure *StdBrowse::measureView() const
{
    return m_measure;
}

// Built at each call: the unit follows the language in force.
QStringList StdBrowse::speedItems()
{
    return UxEcgVocabulary::speedTexts();
}

QStringList StdBrowse::gainItems()
{
    return UxEcgVocabulary::gainTexts();
}

QStringList StdBrowse::layoutItems(int leadCount)
{
    return UxEcgVocabulary::layoutNamesOfLeadCount(leadCount);
}

double StdBrowse::speedValue(int index)
{
    return index >= 0 && index < PaperSpeedCount ? UxEcgVocabulary::speedValue(index) : 25.0;
}

double StdBrowse::gainValue(int index)
{
    return index >= 0 && index < DisplayGainCount ? UxEcgVocabulary::gainValue(index) : 10.0;
}

void StdBrowse::init()
{
    const char *previewStyle = "ecg_preview";
    for (QWidget *combo : { static_cast<QWidget *>(ui->pcbbox_speed), static_cast<QWidget *>(ui->pcbbox_gain),
                            static_cast<QWidget *>(ui->pcbbox_layout), static_cast<QWidget *>(ui->pcbbox_aspeed),
                            static_cast<QWidget *>(ui->pcbbox_again) })
        combo->setProperty("custom", QLatin1String(previewStyle));
    ui->ptbtn_review->setProperty("custom", QStringLiteral("review"));
    ui->ptbtn_average_template->setProperty("custom", QStringLiteral("template"));
    ui->ptbtn_measure->setProperty("custom", QStringLiteral("measure"));
    ui->ptbtn_reanalysis->setProperty("custom", QStringLiteral("reanalysis"));
    ui->ptbtn_save->setProperty("custom", QStringLiteral("save"));
    ui->ptbtn_print->setProperty("custom", QStringLiteral("print"));
    ui->ptbtn_measure->setChecked(false);

    initCombo(ui->pcbbox_speed, speedItems(), m_speedIndex, &StdBrowse::speedChanged);
    initCombo(ui->pcbbox_gain, gainItems() + QStringList(tr("自动")), m_gainIndex, &StdBrowse::gainChanged);
    QStringList templateSpeedItems;
    for (int speed : templateSpeeds)
        templateSpeedItems << QString::number(speed) + UxEcgVocabulary::speedUnit();
    QStringList templateGainItems;
    for (int gain : templateGains)
        templateGainItems << QString::number(gain) + UxEcgVocabulary::gainUnit();
    initCombo(ui->pcbbox_aspeed, templateSpeedItems, templateSpeedIndex, &StdBrowse::speedChanged);
    initCombo(ui->pcbbox_again, templateGainItems, templateGainIndex, &StdBrowse::gainChanged);

    connect(ui->ptbtn_measure, &QAbstractButton::clicked, this, &StdBrowse::ecgMeasure);
    connect(ui->ptbtn_review, &QAbstractButton::clicked, this, &StdBrowse::ecgReview);
    connect(ui->ptbtn_browse, &QAbstractButton::clicked, this, &StdBrowse::ecgBrowse);
    connect(ui->ptbtn_average_template, &QAbstractButton::clicked, this, &StdBrowse::ecgAverageTemplate);
    connect(ui->ptbtn_reanalysis, &QAbstractButton::clicked, this, &StdBrowse::ecgReanalysis);
    connect(ui->ptbtn_save, &QAbstractButton::clicked, this, &StdBrowse::ecgSave);
    connect(ui->ptbtn_print, &QAbstractButton::clicked, this, &StdBrowse::ecgPrint);
}

void StdBrowse::initCombo(QComboBox *combo, const QStringList &items, int index, void (StdBrowse::*slot)())
{
    // Filling fires currentIndexChanged; the slot is connected afterwards.
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(index);
    if (auto *uxCombo = qobject_cast<UxComboBox *>(combo)) {
        uxCombo->setReadOnly(true);
        uxCombo->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        uxCombo->setItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    UxQtCommon::setComboboxHeight(combo, comboRowHeight);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot, Qt::UniqueConnection);
}

void StdBrowse::exec(int mode, const QString &diagnoseInfo, int caseDictLanguage)
{
    m_diagnoseInfo = diagnoseInfo;
    m_caseDictLanguage = caseDictLanguage;
    ecgBrowse();
    if (mode == Reviewed)
        setReadOnly();
}

bool StdBrowse::hasUnsavedEdits() const
{
    return !m_readOnly && m_view == WaveView && m_waveView && m_waveView->isModified();
}

void StdBrowse::updatePatientInfo(const QStringList &patientInfo)
{
    if (m_view == WaveView && m_waveView)
        m_waveView->updatePatientInfo(patientInfo);
}

void StdBrowse::updateReanalysisInfo(const QString &reanalysisInfo, const QString &diagnoseInfo)
{
    if (m_view == WaveView && m_waveView)
        m_waveView->updateDiagnoseInfo(reanalysisInfo, diagnoseInfo);
}

void StdBrowse::updateDiagnoseInfo(const QString &diagnoseInfo)
{
    if (m_view == WaveView && m_waveView)
        m_waveView->updateDiagnoseInfo(diagnoseInfo);
}

void StdBrowse::setMainWidget(QWidget *mainWidget)
{
    m_mainWidget = mainWidget;
    if (m_waveView)
        m_waveView->setMainWidget(mainWidget);
}

// Only printing stays possible. The wave view's panels turn read-only rather
// than disabled: a disabled diagnosis box would not scroll, and a long
// diagnosis could not be read to its end.
void StdBrowse::setReadOnly()
{
    m_readOnly = true;
    for (QWidget *w : { static_cast<QWidget *>(ui->pcbbox_speed), static_cast<QWidget *>(ui->pcbbox_gain),
                        static_cast<QWidget *>(ui->pcbbox_layout), static_cast<QWidget *>(ui->ptbtn_review),
                        static_cast<QWidget *>(ui->ptbtn_average_template),
                        static_cast<QWidget *>(ui->ptbtn_measure), static_cast<QWidget *>(ui->ptbtn_reanalysis),
                        static_cast<QWidget *>(ui->ptbtn_browse), static_cast<QWidget *>(ui->ptbtn_save) })
        w->setEnabled(false);
    ui->ptbtn_print->setEnabled(true);
    if (m_view == WaveView && m_waveView)
        m_waveView->setReadOnly();
    else
        ui->widget_body->setEnabled(false);
}

// Shows the wave view, built afresh from the page's text.
void StdBrowse::ecgBrowse()
{
    if (m_view == WaveView)
        return;

    // Back from the template: the wave view shows the report as the template
    // left it (its intervals, speed, gain, leads and marker positions).
    QString text = m_diagnoseInfo;
    if (m_view == TemplateView) {
        updateAverageTemplateInfo();
        if (m_template)
            text = m_template->getDiagnoseInfo();
    }

    // Made in the widget that lays it out: moving a built page into a
    // styled window would style every widget of it a second time.
    auto *host = new QWidget(ui->verticalLayout_2->parentWidget());
    host->setObjectName(QStringLiteral("widget_wave_host"));
    m_waveView = new StdEcgBrowse(host);
    connect(m_waveView.data(), &StdEcgBrowse::sigEcgWaveZoom, this, &StdBrowse::ecgWaveZoom);
    m_waveView->exec(text, m_caseDictLanguage);
    m_waveView->getDrawIndex(m_leadCount, m_speedIndex, m_gainIndex, m_layoutIndex);
    if (!m_layoutFilled) {
        m_layoutFilled = true;
        initCombo(ui->pcbbox_layout, layoutItems(m_leadCount), m_leadCount == 6 ? 0 : m_layoutIndex,
                  &StdBrowse::layoutChanged);
    }
    if (m_templateStored)
        m_waveView->updateTemplateInfo(m_templatePr, m_templateQrs, m_templateQt, m_templateQtc);
    if (m_mainWidget)
        m_waveView->setMainWidget(m_mainWidget);

    // The measuring overlay joins this stack above the wave view; the stack
    // shows all its widgets at once.
    auto *stack = new QStackedLayout(host);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_waveView);
    // Hidden until measuring is switched on; then it takes the mouse over the
    // traces.
    m_measure = new EcgMeasure(host);
    m_measure->hide();
    stack->addWidget(m_measure);
    m_measure->raise();
    m_measure->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_measure->hide();

    m_view = WaveView;
    clearBody();
    ui->verticalLayout_2->addWidget(host);
    updateToolBar();
}

// Shows the average template of the report as the wave view has it.
void StdBrowse::ecgAverageTemplate()
{
    if (m_view == TemplateView)
        return;
    const int start = m_view == WaveView && m_waveView ? m_waveView->getStartMs() : 0;
    auto *plate = new EcgAverageTemplate;
    const QString text = m_waveView ? m_waveView->getDiagnoseInfo() : QString();
    if (!plate->exec(text)) {
        delete plate;   // it has told the user why
        return;
    }
    plate->getTemplateSpeedGainIndex(m_templateSpeedIndex, m_templateGainIndex);
    plate->setStartMs(start);
    if (m_templateStored)
        plate->setDiagnosticInfo(m_templatePr, m_templateQrs, m_templateQt, m_templateQtc, m_templatePos);
    m_template = plate;
    m_view = TemplateView;
    clearBody();
    ui->verticalLayout_2->addWidget(plate);
    updateToolBar();
}

void StdBrowse::updateAverageTemplateInfo()
{
    if (!m_template)
        return;
    m_templateStored = true;
    m_template->getDiagnosticInfo(m_templatePr, m_templateQrs, m_templateQt, m_templateQtc, m_templatePos);
    UX_DIAG() << "template PR " << m_templatePr << " QRS " << m_templateQrs << " QT " << m_templateQt << " QTc "
              << m_templateQtc << " positions " << m_templatePos;
}

void StdBrowse::setTemplateSpeed(int index)
{
    if (!m_template || index < 0 || index >= int(sizeof templateSpeeds / sizeof *templateSpeeds))
        return;
    m_templateSpeedIndex = index;
    m_template->setSpeed(templateSpeeds[index]);
}

void StdBrowse::setTemplateGain(int index)
{
    if (!m_template || index < 0 || index >= int(sizeof templateGains / sizeof *templateGains))
        return;
    m_templateGainIndex = index;
    m_template->setGain(templateGains[index]);
}

// Takes every widget out of the body; they are deleted once control returns
// to the event loop, so a slot of one of them may still be running.
void StdBrowse::clearBody()
{
    while (QLayoutItem *item = ui->verticalLayout_2->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void StdBrowse::updateToolBar()
{
    const bool wave = m_view == WaveView;
    const bool plate = m_view == TemplateView;
    if (wave || plate) {
        ui->pcbbox_speed->setVisible(wave);
        ui->pcbbox_gain->setVisible(wave);
        ui->pcbbox_layout->setVisible(wave);
        ui->pcbbox_aspeed->setVisible(plate);
        ui->pcbbox_again->setVisible(plate);
        ui->ptbtn_review->setVisible(wave);
        ui->ptbtn_average_template->setVisible(wave);
        ui->ptbtn_measure->setVisible(wave);
        ui->ptbtn_reanalysis->setVisible(wave);
        ui->ptbtn_browse->setVisible(plate);
        ui->ptbtn_save->setVisible(true);
        ui->ptbtn_print->setVisible(wave);
    }
    updateComboIndex();
}

// Sets the wave view's combo boxes to its indexes without re-entering the
// change slots, then hands the indexes to the wave view once.
void StdBrowse::updateComboIndex()
{
    if (m_view == TemplateView) {
        const QSignalBlocker speedBlocker(ui->pcbbox_aspeed);
        const QSignalBlocker gainBlocker(ui->pcbbox_again);
        ui->pcbbox_aspeed->setCurrentIndex(m_templateSpeedIndex);
        setTemplateSpeed(m_templateSpeedIndex);
        ui->pcbbox_again->setCurrentIndex(m_templateGainIndex);
        setTemplateGain(m_templateGainIndex);
        return;
    }
    if (m_view != WaveView)
        return;
    const QSignalBlocker speedBlocker(ui->pcbbox_speed);
    const QSignalBlocker gainBlocker(ui->pcbbox_gain);
    const QSignalBlocker layoutBlocker(ui->pcbbox_layout);
    ui->pcbbox_speed->setCurrentIndex(m_speedIndex);
    setWaveSpeed(m_speedIndex);
    ui->pcbbox_gain->setCurrentIndex(m_gainIndex);
    setWaveGain(m_gainIndex);
    ui->pcbbox_layout->setCurrentIndex(m_leadCount == 6 ? 0 : m_layoutIndex);
    if (m_waveView)
        m_waveView->updateLayout(m_layoutIndex);
}

void StdBrowse::speedChanged()
{
    if (m_view == WaveView)
        setWaveSpeed(ui->pcbbox_speed->currentIndex());
    else if (m_view == TemplateView)
        setTemplateSpeed(ui->pcbbox_aspeed->currentIndex());
}

void StdBrowse::gainChanged()
{
    if (m_view == WaveView)
        setWaveGain(ui->pcbbox_gain->currentIndex());
    else if (m_view == TemplateView)
        setTemplateGain(ui->pcbbox_again->currentIndex());
}

void StdBrowse::layoutChanged()
{
    if (m_view != WaveView || !m_waveView)
        return;
    m_layoutIndex = ui->pcbbox_layout->currentIndex();
    m_waveView->updateLayout(m_layoutIndex);
}

void StdBrowse::setWaveSpeed(int index)
{
    if (!m_waveView || index < 0)
        return;
    m_speedIndex = index;
    m_waveView->setSpeed(index);
    updateMeasureInfo();
}

void StdBrowse::setWaveGain(int index)
{
    if (!m_waveView || index < 0)
        return;
    m_gainIndex = index;
    m_waveView->setGain(index);
    updateMeasureInfo();
}

// The enlarged single lead has no speed, gain or layout of its own and
// nothing to review, save or print: the tool row waits until it ends.
void StdBrowse::ecgWaveZoom(double pixelsPerMm, bool zoomed)
{
    m_pixelsPerMm = pixelsPerMm;
    m_zoomed = zoomed;
    // Measuring holds the tools and the panels on its own.
    setToolsEnabled(!zoomed && !m_measuring);
    if (m_measuring && m_waveView)
        m_waveView->setInfoEnabled(false);
}

// The measure button toggled: the overlay covers exactly the drawn waveform
// (the wave view's graphics view, without its panels) and starts without
// rulers.
void StdBrowse::ecgMeasure()
{
    if (m_view != WaveView || !m_waveView || !m_measure)
        return;
    if (!ui->ptbtn_measure->isChecked()) {
        m_measure->hide();
        setMeasureMode(false);
        return;
    }
    QSize size;
    QRect rect;
    m_waveView->getWaveGeometry(size, rect);
    m_measure->resize(size);
    m_measure->layout()->setContentsMargins(std::max(0, rect.left()), std::max(0, rect.top()),
                                            std::max(0, size.width() - rect.right() - 1),
                                            std::max(0, size.height() - rect.bottom() - 1));
    m_measure->show();
    m_measure->clearRuler();
    setMeasureMode(true);
    updateMeasureInfo();
}

void StdBrowse::setMeasureMode(bool on)
{
    m_measuring = on;
    ui->ptbtn_measure->setText(on ? tr("取消测量") : tr("测量"));
    if (m_zoomed)
        return;
    setToolsEnabled(!on);
    if (m_waveView)
        m_waveView->setInfoEnabled(!on);
}

// The rulers measure with the speed and gain the traces are drawn with; with
// automatic gain that is the limb gain the wave view chose.
void StdBrowse::updateMeasureInfo()
{
    const double speed = speedValue(ui->pcbbox_speed->currentIndex());
    const int gainIndex = ui->pcbbox_gain->currentIndex();
    double gain = 10.0;
    if (gainIndex >= 0 && gainIndex < DisplayGainCount) {
        gain = gainValue(gainIndex);
    } else if (m_waveView) {
        float limb = 10.f;
        float chest = 10.f;
        m_waveView->getGain(&limb, &chest);
        gain = limb;
    }
    if (m_measure)
        m_measure->updateRulerInfo(speed, gain, m_pixelsPerMm);
}

void StdBrowse::setToolsEnabled(bool enabled)
{
    // A read-only page keeps everything but printing off.
    if (m_readOnly) {
        ui->ptbtn_print->setEnabled(enabled);
        return;
    }
    for (QWidget *w : { static_cast<QWidget *>(ui->pcbbox_speed), static_cast<QWidget *>(ui->pcbbox_gain),
                        static_cast<QWidget *>(ui->pcbbox_layout), static_cast<QWidget *>(ui->ptbtn_review),
                        static_cast<QWidget *>(ui->ptbtn_browse), static_cast<QWidget *>(ui->ptbtn_average_template),
                        static_cast<QWidget *>(ui->ptbtn_reanalysis), static_cast<QWidget *>(ui->ptbtn_save),
                        static_cast<QWidget *>(ui->ptbtn_print) })
        w->setEnabled(enabled);
}

bool StdBrowse::confirm(const QString &question)
{
    const QString text = QStringLiteral("\n   ") + question + QStringLiteral("\n\n");
    return UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Question,
                                                UxMessageBox::Ok | UxMessageBox::Cancel) == 1;
}

// A confirmed review signs the report with the reviewing doctor and locks the
// page before the main window stores it.
void StdBrowse::ecgReview()
{
    if (m_view != WaveView || m_readOnly)
        return;
    if (!confirm(tr("您确定审核心电报告？")) || !m_waveView)
        return;
    const QString text = waveText(SignReport);
    if (text.isEmpty())
        return;
    setReadOnly();
    emit sigEcgReportReview(text);
}

void StdBrowse::ecgReanalysis()
{
    if (m_view != WaveView || m_readOnly)
        return;
    if (!confirm(tr("您确定重新分析心电报告？")) || !m_waveView)
        return;
    emit sigEcgReportReanalysis(m_waveView->getStartMs(), waveText(KeepSigner));
}

// Saving is the diagnosing doctor's action: it signs the report, from the
// template as from the wave view.
void StdBrowse::ecgSave()
{
    if (m_readOnly)
        return;
    QString text;
    if (m_view == WaveView && m_waveView)
        text = waveText(SignReport);
    else if (m_view == TemplateView && m_template)
        text = templateText();
    if (!text.isEmpty())
        emit sigEcgReportSave(text);
}

// The template's report text signed with the logged-in doctor and the
// current time, as a save from the wave view signs it.
QString StdBrowse::templateText()
{
    diagnoseInfo_t info;
    if (!DiagnoseInfo::getDiagnoseInfoJson(info, m_template->getDiagnoseInfo()))
        return QString();
    const EcgSession *session = EcgSession::instance();
    info.DiagnosticDoctor = session->getUserName();
    info.Sign = session->getUserSign();
    info.DiagnosticTime = UxClock::currentDateTime().toString(QString::fromLatin1(DiagnoseInfo::timeFormat()));
    return DiagnoseInfo::diagnoseInfoToJson(info);
}

// A printed report shows the doctor who signed it, not whoever prints it.
void StdBrowse::ecgPrint()
{
    if (m_view != WaveView || !m_waveView)
        return;
    const QString text = waveText(KeepSigner);
    if (!text.isEmpty())
        emit sigEcgReportPrint(text, false);
}

// The wave view's diagnoseInfo text. Only a diagnosis or a review signs the
// report with the logged-in doctor and the current time; every other reader
// keeps the doctor who signed it.
QString StdBrowse::waveText(Signing signing)
{
    if (!m_waveView)
        return QString();
    return signing == SignReport ? m_waveView->signDiagnoseInfo() : m_waveView->getDiagnoseInfo();
}

void StdBrowse::updateBackground()
{
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, backgroundStrip);
    // Behind the body, not on it: an effect on the body renders the whole
    // wave view again at each repaint of anything in it.
    UxShadowUnderlay::attach(ui->widget_body, QPointF(0, 0), QColor("#c2c3c3"), 10);
}

void StdBrowse::showEvent(QShowEvent *event)
{
    updateBackground();
    event->accept();
}

void StdBrowse::resizeEvent(QResizeEvent *event)
{
    updateBackground();
    event->accept();
}
