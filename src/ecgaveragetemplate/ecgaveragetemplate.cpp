/*
 * Shows each lead's averaged beat beside the recorded strip and turns the analysis result into
 * draggable markers. exec() fixes the order: check for a standard 12-lead record, split the
 * interleaved wave data into strips and averaged beats, take report values either from the given
 * text or from the record, run the analysis on the analysis lead to place the markers, build the
 * two views, then replay the stored lead choice. Every lead button and the "all" button feed one
 * slot that dispatches on the sender. A mode (0 all, 1 one lead, 2 several) and a history of lead
 * numbers decide which strip the record view shows. getDiagnoseInfo() writes markers, speed, gain
 * and the checked positions back as report text.
 */
#include "ecgaveragetemplate.h"
#include "ui_ecgaveragetemplate.h"

#include "averagetemplatewidget.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "waveformwidget.h"

#include <QFont>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// The template's own paper speeds (mm/s) and gains (mm/mV).
const double kSpeeds[] = { 50.0, 100.0, 200.0 };
const double kGains[] = { 20.0, 40.0, 80.0 };
const double kDefaultSpeed = 100.0;
const double kDefaultGain = 40.0;
const int kDefaultIndex = 1;

// The record view shows the strip as the report does.
const double kRecordSpeed = 25.0;
const double kRecordGain = 10.0;

const int kSampleRate = 1000;
const int kRestoreDelayMs = 100;

// Lead colours (foreground) by position; every lead's background is the bar grey.
const char *const kLeadColors[EcgAverageTemplate::LeadCount] = {
    "#cc0000", "#990000", "#660000", "#009900", "#007300", "#004d00", "#0000e6", "#0000b3", "#000073",
    "#b2b300", "#8c8c00", "#666600", "#b200b3", "#8c008c", "#660066", "#009999", "#007373", "#004d4d",
};
const char *const kLeadBackground = "#ebebeb";
const char *const kAllColor = "#4a7ac4";
const char *const kWhite = "#FFFFFF";
const char *const kBlack = "#000000";
const char *const kLeadOneReset = "#da251c";
const char *const kLabelColor = "color:#474747;";

// Object-name suffixes of the lead buttons by position.
const char *const kButtonNames[EcgAverageTemplate::LeadCount] = {
    "I", "II", "III", "avr", "avl", "avf", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v3r", "v4r", "v5r",
};

// qint16 has no +32768, so -32768 is mapped to 32767 rather than overflowing; any other value just
// changes sign (100 becomes -100).
qint16 negated(qint16 v)
{
    return v == -32768 ? qint16(32767) : qint16(-v);
}

// Flips polarity in place; parseTemplateData() uses it after averaging, so the views and the
// analysis both get the negated samples.
void negate(QVector<qint16> &samples)
{
    for (qint16 &v : samples)
        v = negated(v);
}

// Compares as float within a small tolerance, so a value read back from report text still matches
// its entry. A value outside the list, such as 25, gives kDefaultIndex, the 100 mm/s or 40 mm/mV
// entry.
int indexIn(const double (&list)[3], double value)
{
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(float(value) - float(list[i])) < 0.00001)
            return i;
    }
    return kDefaultIndex;
}

// Items of a TemplatePos text; a non-numeric item counts as 0.
QVector<int> positionItems(const QString &text)
{
    // " 10, 20 ,x,40 " gives [10, 20, 0, 40]; blank text gives an empty list, which
    // averageTemplateProcess() treats as no stored positions.
    QVector<int> items;
    const QString simplified = text.simplified();
    if (simplified.isEmpty())
        return items;
    for (const QString &item : simplified.split(QLatin1Char(',')))
        items << item.trimmed().toInt();
    return items;
}

} // namespace

EcgAverageTemplate::EcgAverageTemplate(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgAverageTemplate)
{
    ui->setupUi(this);
    for (int i = 0; i < LeadCount; ++i) {
        Lead &lead = m_leads[i];
        // Buttons are found by object name, a prefix plus the suffix table, so each suffix must
        // match a button in the form, as the assertion below demands.
        lead.temp = findChild<QToolButton *>(QStringLiteral("ptbtn_temp_") + QLatin1String(kButtonNames[i]));
        lead.wave = findChild<QToolButton *>(QStringLiteral("ptbtn_wave_") + QLatin1String(kButtonNames[i]));
        lead.foreground = QLatin1String(kLeadColors[i]);
        lead.background = QLatin1String(kLeadBackground);
        // Lead numbers run 1..LeadCount; they key m_waves and m_beats, the history and the views,
        // while positions (number - 1) index m_leads and TemplateIndex.
        lead.number = i + 1;
        Q_ASSERT(lead.temp && lead.wave);
    }
    m_allColors[0] = QLatin1String(kAllColor);
    m_allColors[1] = QLatin1String(kLeadBackground);
    // The window deletes itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgAverageTemplate::~EcgAverageTemplate()
{
    delete ui;
    UX_DIAG() << "~EcgAverageTemplate";
}

QToolButton *EcgAverageTemplate::templateButton(int position) const
{
    return position >= 0 && position < LeadCount ? m_leads[position].temp : nullptr;
}

QToolButton *EcgAverageTemplate::recordButton(int position) const
{
    return position >= 0 && position < LeadCount ? m_leads[position].wave : nullptr;
}

QToolButton *EcgAverageTemplate::allButton() const
{
    return ui->ptbtn_temp_all;
}

QString EcgAverageTemplate::buttonStyle(const QString &text, const QString &background)
{
    // The colour goes into background, background-color and border, so the button draws as one
    // flat block with text in the first colour.
    return QStringLiteral("color: %1;background: %2;background-color: %2;border: 1px solid %2; "
                          "border-radius: 0px;min-width: 20px;")
        .arg(text, background);
}

QString EcgAverageTemplate::templatePosText(int pOn, int qrsOn, int qrsOff, int tOff)
{
    // Only four markers are stored; pOff and tOn are always rebuilt as midpoints when the text is
    // read.
    return QStringLiteral("%1,%2,%3,%4").arg(pOn).arg(qrsOn).arg(qrsOff).arg(tOff);
}

void EcgAverageTemplate::warn(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok,
                                         QString());
}

// ---- preparation ---------------------------------------------------------

bool EcgAverageTemplate::exec(const QString &diagnoseInfo)
{
    // checkLeadSystem() must run first: it sets m_leadCount, which parseTemplateData() uses as the
    // frame stride.
    if (!checkLeadSystem() || !parseTemplateData())
        return false;
    if (!diagnoseInfo.isEmpty()) {
        // A non-empty report text replaces the record's values and is written into the record;
        // without one, m_info is built from the record.
        if (!updateDiagnoseInfo(diagnoseInfo)) {
            warn(tr("更新诊断异常！"));
            return false;
        }
    } else {
        readEcgFileInfo();
    }
    // The analysis needs both m_waves and m_info, whose TemplatePos, QRS, PR and QT place the
    // markers.
    if (!averageTemplateProcess()) {
        warn(tr("心电平均模板数据分析失败！"));
        return false;
    }
    createTemplateViews();
    // The stored lead choice is replayed by simulated clicks kRestoreDelayMs after exec() has
    // returned.
    QTimer::singleShot(kRestoreDelayMs, this, &EcgAverageTemplate::updateAverageTemplateIndex);
    return true;
}

QString EcgAverageTemplate::leadSystemWarning(int leadCount, int leadSystem)
{
    const QString name = UxEcgVocabulary::leadSystemText(leadSystem);
    const QString indent = QStringLiteral("    ");
    return tr("平均模板只支持常规12导心电图！") + QLatin1Char('\n') + indent + tr("导联模式：")
        + QString::number(leadCount) + tr("导") + QLatin1Char('\n') + indent + tr("导联体系：") + name
        + QLatin1Char('\n');
}

bool EcgAverageTemplate::checkLeadSystem()
{
    int leads = 0;
    int system = 0;
    {
        UxEcgFile *file = UxEcgFile::instance();
        UxEcgFile::Locker lock(file);
        leads = file->fileInfo().leadCount;
        system = file->fileInfo().leadSystem;
    }
    // Only 12 leads with lead system 0 are accepted; anything else warns with both values.
    if (leads == 12 && system == 0) {
        m_leadCount = 12;
        return true;
    }
    warn(leadSystemWarning(leads, system));
    return false;
}

bool EcgAverageTemplate::parseTemplateData()
{
    UxEcgFile *file = UxEcgFile::instance();
    UxEcgFile::Locker lock(file);
    const qint16 *wave = nullptr;
    qint32 length = 0;
    file->waveData(wave, length);
    // Sample i of lead l is at i * stride + l; for 12 leads the stride is 13. Integer division
    // drops a partial frame at the end.
    const int stride = m_leadCount + 1;     // the status word closes every sample time
    const int samples = wave ? length / stride : 0;

    m_waves.clear();
    m_beats.clear();
    for (int l = 0; l < m_leadCount; ++l) {
        QVector<qint16> strip(samples);
        // The index is widened to qint64 so long records cannot overflow int.
        for (int i = 0; i < samples; ++i)
            strip[i] = wave[qint64(i) * stride + l];
        EcgAveragedBeat beat;
        // One lead that cannot be averaged aborts the whole parse, so every lead number 1..12 ends
        // up with a strip and a beat or the window does not open.
        if (!EcgAverageAlgorithm::averageBeat(strip, &beat)) {
            warn(tr("心电平均模板数据解析失败！"));
            return false;
        }
        if (l + 1 == AnalysisLead)
            m_analysisBeat = beat;
        negate(strip);
        negate(beat.samples);
        m_waves.insert(l + 1, strip);
        m_beats.insert(l + 1, beat.samples);
    }
    return true;
}

bool EcgAverageTemplate::updateDiagnoseInfo(const QString &text)
{
    // Malformed text returns false, and exec() then shows the update warning.
    if (!DiagnoseInfo::getDiagnoseInfoJson(m_info, text)) {
        UX_DIAG() << "诊断数据格式异常";
        return false;
    }
    writeEcgFileInfo();
    // A report without template values (a missing key reads as 0) keeps the
    // defaults: a speed or gain of 0 would draw every beat on one line.
    if (m_info.TemplateSpeed > 0)
        m_speed = m_info.TemplateSpeed;
    if (m_info.TemplateGain > 0)
        m_gain = m_info.TemplateGain;
    return true;
}

void EcgAverageTemplate::writeEcgFileInfo()
{
    if (!DiagnoseInfo::applyToRecord(UxEcgFile::instance(), m_info))
        UX_DIAG() << "report not written into the loaded record";
}

void EcgAverageTemplate::readEcgFileInfo()
{
    UxEcgFile *file = UxEcgFile::instance();
    UxEcgFile::Locker lock(file);
    const uxecgst::measureInfo_t &m = file->measureInfo();
    const uxecgst::drawInfo_t &d = file->drawInfo();
    diagnoseInfo_t &info = m_info;

    DiagnoseInfo::fromRecordPatient(file->patientInfo(), info);
    info.StartMs = m.startMs;
    DiagnoseInfo::fromRecordMeasure(m, info);
    info.DiagnosticDoctor.clear();
    info.Sign.clear();
    info.DiagnosticTime = QString::fromUtf8(file->createTime());
    info.Speed = d.speed;
    info.LimbGain = d.limbGain;
    info.ChestGain = d.chestGain;
    info.AutoGainFlag = d.autoGain;
    info.Layout = QString::fromUtf8(d.layout);
    info.TemplatePos = QString::fromUtf8(d.templatePos);
    info.Lead = file->fileInfo().leadCount;
    // Template speed and gain start at the defaults, and an empty TemplateIndex later makes the
    // replay click "all".
    info.TemplateSpeed = kDefaultSpeed;
    info.TemplateGain = kDefaultGain;
    info.TemplateIndex.clear();
}

int EcgAverageTemplate::analysisLength() const
{
    // 0 when the analysis lead has no beat.
    return m_beats.value(AnalysisLead).size();
}

bool EcgAverageTemplate::averageTemplateProcess()
{
    const QVector<int> stored = positionItems(m_info.TemplatePos);
    EcgAverageAlgorithm *algorithm = EcgAverageAlgorithm::instance();
    if (!algorithm->process(m_waves.value(AnalysisLead), kSampleRate))
        return false;
    m_pos.reset(new EcgTemplatePos);
    algorithm->getTemplatePos(m_pos.get());
    EcgTemplatePos &pos = *m_pos;

    // The markers' window is the averaged beat's own: it starts D samples
    // before the R wave the beats were aligned on (that of the recorded lead,
    // nearest the analysis's R, which was found on the negated lead). A
    // marker at v then stands over sample v - start of the averaged beats.
    const int r = algorithm->result().rPosition;
    int aligned = r;
    // The first R position always replaces the start value; after that a nearer one wins. With r =
    // 1520 and positions {700, 1510, 2330}, aligned ends at 1510. With no positions, aligned stays
    // r.
    for (int position : m_analysisBeat.rPositions) {
        if (std::abs(position - r) < std::abs(aligned - r) || aligned == r)
            aligned = position;
    }
    // With RR 800: W = 880 and D = 352, so start = 1510 - 352 = 1158 and end = 2038.
    pos.start = aligned - m_analysisBeat.leadIn;
    pos.end = pos.start + m_analysisBeat.window;

    // Without four stored items the markers are built from the report intervals around the
    // algorithm's qrsOff. qrsOff 1600, QRS 96, PR 160 and QT 380 give qrsOn 1504, pOn 1344, pOff
    // 1424, tOff 1884 and tOn 1742.
    if (stored.size() < 4) {
        pos.qrsOn = pos.qrsOff - m_info.QRS;
        pos.pOn = pos.qrsOn - m_info.PR;
        pos.pOff = pos.pOn + (pos.qrsOn - pos.pOn) / 2;
        pos.tOff = pos.qrsOn + m_info.QT;
        pos.tOn = pos.tOff - (pos.tOff - pos.qrsOff) / 2;
        m_posText = templatePosText(pos.pOn, pos.qrsOn, pos.qrsOff, pos.tOff);
    } else {
        pos.pOn = stored[0];
        pos.qrsOn = stored[1];
        pos.qrsOff = stored[2];
        pos.tOff = stored[3];
        pos.pOff = pos.pOn + (pos.qrsOn - pos.pOn) / 2;
        pos.tOn = pos.qrsOff + (pos.tOff - pos.qrsOff) / 2;
        // The stored positions are the report's until a marker is dragged;
        // an empty text here would drop them at the next save.
        m_posText = templatePosText(pos.pOn, pos.qrsOn, pos.qrsOff, pos.tOff);
    }
    return true;
}

void EcgAverageTemplate::createTemplateViews()
{
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    ui->plabel_ecg_arg->setFont(bold);
    ui->plabel_ecg_arg->setStyleSheet(QLatin1String(kLabelColor));

    // The views get the addresses of m_beats and m_waves and read those maps in place.
    m_tempView = new AverageTemplateWidget(&m_beats, this);
    m_tempView->setWaveInfo(analysisLength(), m_speed, m_gain);
    connect(m_tempView.data(), &AverageTemplateWidget::sigUpdateDiagnosticInfo, this,
            &EcgAverageTemplate::updateDiagnosticInfo);
    connect(m_tempView.data(), &AverageTemplateWidget::sigUpdateTempPos, this,
            &EcgAverageTemplate::updateAverageTemplatePos);
    ui->widget_temp_view->layout()->addWidget(m_tempView);

    m_waveView = new WaveformWidget(&m_waves, this);
    // The record view is sized by the analysis strip's length and drawn at report speed and gain.
    m_waveView->setWaveInfo(m_waves.value(AnalysisLead).size(), kRecordSpeed, kRecordGain);
    ui->widget_wave_view->layout()->addWidget(m_waveView);

    // A value that is no measurement is shown empty, as on the review page;
    // the record's leads decide, whatever lead count a report text gives.
    diagnoseInfo_t shown = m_info;
    shown.Lead = m_leadCount;
    const DiagnoseInfo::MeasureTexts texts = DiagnoseInfo::measureTexts(shown);
    ui->plabel_hr->setText(texts.hr);
    ui->plabel_pr->setText(texts.pr);
    ui->plabel_qrs->setText(texts.qrs);
    ui->plabel_qt->setText(texts.qt);
    ui->plabel_qtc->setText(texts.qtc);
    ui->plabel_p_axis->setText(texts.pAxis);
    ui->plabel_qrs_axis->setText(texts.qrsAxis);
    ui->plabel_t_axis->setText(texts.tAxis);
    ui->plabel_rv5->setText(texts.rv5);
    ui->plabel_sv1->setText(texts.sv1);

    // This must follow the creation of both views: applyLeadVisibility() does nothing without
    // m_tempView, and the strip switch is skipped without m_waveView.
    resetLeadSelection();
    m_tempView->setEcgAverageInfo(*m_pos);
}

// ---- lead selection ------------------------------------------------------

void EcgAverageTemplate::toolButtonStyleSheet()
{
    QObject *button = sender();
    if (button == ui->ptbtn_temp_all) {
        // "All" while already in mode 0 changes nothing.
        if (m_mode != 0)
            resetLeadSelection();
        return;
    }
    for (const Lead &lead : m_leads) {
        if (button == lead.temp) {
            templateLeadClicked(lead);
            return;
        }
        if (button == lead.wave) {
            selectWaveLead(lead);
            return;
        }
    }
}

void EcgAverageTemplate::resetLeadSelection()
{
    for (const Lead &lead : m_leads) {
        // Buttons of leads that are not available are unchecked, disabled and drawn in the
        // background colour on both rows.
        const bool on = available(lead);
        lead.temp->setChecked(on);
        lead.temp->setEnabled(on);
        lead.temp->setStyleSheet(on ? buttonStyle(QLatin1String(kWhite), lead.foreground)
                                    : buttonStyle(lead.background, lead.background));
        // UniqueConnection keeps repeated resets from connecting the slot twice, which would run
        // it twice per click.
        connect(lead.temp, &QAbstractButton::clicked, this, &EcgAverageTemplate::toolButtonStyleSheet,
                Qt::UniqueConnection);
        lead.wave->setEnabled(on);
        lead.wave->setStyleSheet(on ? buttonStyle(QLatin1String(kBlack), lead.background)
                                    : buttonStyle(lead.background, lead.background));
        connect(lead.wave, &QAbstractButton::clicked, this, &EcgAverageTemplate::toolButtonStyleSheet,
                Qt::UniqueConnection);
    }
    ui->ptbtn_temp_all->setStyleSheet(buttonStyle(QLatin1String(kWhite), m_allColors[0]));
    connect(ui->ptbtn_temp_all, &QAbstractButton::clicked, this, &EcgAverageTemplate::toolButtonStyleSheet,
            Qt::UniqueConnection);
    ui->ptbtn_wave_I->setStyleSheet(buttonStyle(QLatin1String(kWhite), QLatin1String(kLeadOneReset)));

    // A reset forgets the history and shows lead 1 in the record view.
    m_history.clear();
    m_mode = 0;
    applyLeadVisibility();
    if (m_shownLead != 1) {
        if (m_waveView)
            m_waveView->setLead(1);
        m_shownLead = 1;
    }
}

void EcgAverageTemplate::templateLeadClicked(const Lead &clicked)
{
    const QString plainAll = buttonStyle(QLatin1String(kBlack), m_allColors[1]);
    // The first lead click while all leads are shown narrows the selection to that lead alone and
    // switches to mode 1.
    if (m_mode == 0) {
        for (const Lead &lead : m_leads) {
            if (!lead.temp->isEnabled())
                continue;
            const bool chosen = &lead == &clicked;
            lead.temp->setChecked(chosen);
            lead.temp->setStyleSheet(chosen ? buttonStyle(QLatin1String(kWhite), lead.foreground)
                                            : buttonStyle(QLatin1String(kBlack), lead.background));
        }
        ui->ptbtn_temp_all->setStyleSheet(plainAll);
        m_history.append(clicked.number);
        followHistory();
        m_mode = 1;
    } else {
        bool anyChecked = false;
        for (const Lead &lead : m_leads)
            anyChecked = anyChecked || lead.temp->isChecked();
        // The checked state read here is the state after the click; if no lead is left checked,
        // the clicked one is checked again.
        if (!anyChecked) {
            // The last chosen lead cannot be taken away.
            clicked.temp->setChecked(true);
        } else {
            const bool checked = clicked.temp->isChecked();
            clicked.temp->setStyleSheet(checked ? buttonStyle(QLatin1String(kWhite), clicked.foreground)
                                                : buttonStyle(QLatin1String(kBlack), clicked.background));
            ui->ptbtn_temp_all->setStyleSheet(plainAll);
            // The history is the order of choice: choose V1 (7), then II (2), then uncheck II, and
            // it goes [7, 2] to [7], so the record view shows V1.
            if (checked)
                m_history.append(clicked.number);
            else
                m_history.removeAll(clicked.number);
            if (!m_history.isEmpty())
                followHistory();
            m_mode = 2;
        }
    }
    applyLeadVisibility();
}

void EcgAverageTemplate::followHistory()
{
    // last() needs a non-empty history; both callers guarantee one.
    const int number = m_history.last();
    if (number >= 1 && number <= LeadCount)
        selectWaveLead(m_leads[number - 1]);
}

void EcgAverageTemplate::selectWaveLead(const Lead &chosen)
{
    for (const Lead &lead : m_leads) {
        if (&lead == &chosen)
            lead.wave->setStyleSheet(buttonStyle(QLatin1String(kWhite), lead.foreground));
        else if (lead.wave->isEnabled())
            lead.wave->setStyleSheet(buttonStyle(QLatin1String(kBlack), lead.background));
    }
    // The record view switches only when the lead actually changes.
    if (chosen.number != m_shownLead) {
        if (m_waveView)
            m_waveView->setLead(chosen.number);
        m_shownLead = chosen.number;
    }
}

void EcgAverageTemplate::applyLeadVisibility()
{
    if (!m_tempView)
        return;
    for (const Lead &lead : m_leads) {
        // Only enabled leads are handed to the template view.
        if (lead.temp->isEnabled())
            m_tempView->setLeadVisible(lead.number, lead.temp->isChecked(), QColor(lead.foreground));
    }
}

// Clicks the stored positions as the user would have. Items that are no
// position of the table (not a number, outside 0-17) come from foreign
// texts and are passed over.
void EcgAverageTemplate::updateAverageTemplateIndex()
{
    const QString index = m_info.TemplateIndex.simplified();
    if (index.isEmpty()) {
        // An empty choice shows all leads; this goes through the click slot, which resets the
        // selection unless already in mode 0.
        ui->ptbtn_temp_all->click();
        return;
    }
    for (const QString &item : index.split(QLatin1Char(','))) {
        bool ok = false;
        const int position = item.trimmed().toInt(&ok);
        // Clicks replay the user's path: "0,6" first narrows to lead I, then adds V1, leaving V1
        // in the record view. A disabled button ignores click().
        if (ok && position >= 0 && position < LeadCount)
            m_leads[position].temp->click();
    }
}

// ---- results -------------------------------------------------------------

void EcgAverageTemplate::updateDiagnosticInfo(int pr, int qrs, int qt, int qtc)
{
    // Only the labels change; m_info takes the values back from the label text in
    // getDiagnoseInfo().
    ui->plabel_pr->setText(DiagnoseInfo::durationText(pr));
    ui->plabel_qrs->setText(DiagnoseInfo::durationText(qrs));
    ui->plabel_qt->setText(DiagnoseInfo::durationText(qt));
    ui->plabel_qtc->setText(DiagnoseInfo::durationText(qtc));
}

void EcgAverageTemplate::updateAverageTemplatePos(int pStart, int qStart, int sEnd, int tEnd)
{
    // Keeps the saved marker text in step with each marker drag.
    m_posText = templatePosText(pStart, qStart, sEnd, tEnd);
}

void EcgAverageTemplate::getTemplateSpeedGainIndex(int &speedIndex, int &gainIndex) const
{
    speedIndex = indexIn(kSpeeds, m_speed);
    gainIndex = indexIn(kGains, m_gain);
}

void EcgAverageTemplate::setStartMs(int startMs)
{
    m_info.StartMs = startMs;
}

void EcgAverageTemplate::setDiagnosticInfo(int pr, int qrs, int qt, int qtc, const QString &templatePos)
{
    updateDiagnosticInfo(pr, qrs, qt, qtc);
    const QStringList items = templatePos.split(QLatin1Char(','));
    // At least four items are needed; "100,260,356,736" gives markers 100, 180, 260, 356, 546 and
    // 736.
    if (!m_tempView || items.size() <= 3)
        return;
    const int a = items[0].trimmed().toInt();
    const int b = items[1].trimmed().toInt();
    const int c = items[2].trimmed().toInt();
    const int d = items[3].trimmed().toInt();
    m_tempView->updateTempPos(a, a + (b - a) / 2, b, c, c + (d - c) / 2, d);
}

void EcgAverageTemplate::getDiagnosticInfo(int &pr, int &qrs, int &qt, int &qtc, QString &templatePos) const
{
    // Numbers are read back from the label text; an empty or non-numeric label gives 0.
    pr = ui->plabel_pr->text().toInt();
    qrs = ui->plabel_qrs->text().toInt();
    qt = ui->plabel_qt->text().toInt();
    qtc = ui->plabel_qtc->text().toInt();
    templatePos = m_posText;
}

void EcgAverageTemplate::setSpeed(double speed)
{
    m_speed = speed;
    if (m_tempView)
        m_tempView->setWaveInfo(analysisLength(), m_speed, m_gain);
}

void EcgAverageTemplate::setGain(double gain)
{
    m_gain = gain;
    if (m_tempView)
        m_tempView->setWaveInfo(analysisLength(), m_speed, m_gain);
}

QString EcgAverageTemplate::getDiagnoseInfo()
{
    getDiagnosticInfo(m_info.PR, m_info.QRS, m_info.QT, m_info.QTc, m_info.TemplatePos);
    m_info.TemplateSpeed = m_speed;
    m_info.TemplateGain = m_gain;
    QStringList checked;
    for (int i = 0; i < LeadCount; ++i) {
        if (m_leads[i].temp->isChecked())
            checked << QString::number(i);
    }
    m_info.TemplateIndex = checked.join(QLatin1Char(','));
    return DiagnoseInfo::diagnoseInfoToJson(m_info);
}

void EcgAverageTemplate::resizeEvent(QResizeEvent *event)
{
    // The three panel backgrounds are set to white again on every resize.
    for (QWidget *w : { ui->widget_temp, ui->widget_diagnosis, ui->widget_wave })
        UxPlot::setBackgroundColor(w, QColor(QStringLiteral("#ffffff")));
    event->accept();
}
