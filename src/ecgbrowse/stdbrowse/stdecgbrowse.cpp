#include "stdecgbrowse.h"
#include "ui_stdecgbrowse.h"

#include "ecgsession.h"
#include "stdbrowseinforight.h"
#include "stdbrowseinfotop.h"
#include "stdecgpreviewscene.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxplot.h"

#include <QDateTime>
#include <QEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Screen drawing scale of the preview, pixels per millimetre (90 dpi).
const double kPixelsPerMm = StdEcgPreviewScene::kDefaultPixelsPerMm;
// Values of a record that is opened without a diagnoseInfo text.
const double kTemplateSpeed = 100.0;   // mm/s
const double kTemplateGain = 40.0;     // mm/mV

const int kDefaultSpeedIndex = Speed25;
const int kDefaultGainIndex = Gain10;

// The report list's patient list: the registered height (cm) and weight (kg)
// follow its nine shown entries.
const int kListHeight = 9;
const int kListWeight = 10;

// The table index of a value, or fallback when it is none of them.
int tableIndex(int index, int fallback)
{
    return index >= 0 ? index : fallback;
}

} // namespace

StdEcgBrowse::StdEcgBrowse(QWidget *parent)
    : QWidget(parent), ui(new Ui::StdEcgBrowse)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    m_body = ui->widget_body;
    m_infoTop = ui->widget_info_top;
    m_infoRight = ui->widget_info_right;
    m_graphicsView = ui->graphicsView;
    initScene();
}

StdEcgBrowse::~StdEcgBrowse()
{
    // The view is deleted first so that it never paints a deleted scene.
    delete m_graphicsView;
    m_graphicsView = nullptr;
    delete m_scene;
    delete ui;
    UX_DIAG() << "wave view closed";
}

void StdEcgBrowse::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void StdEcgBrowse::initScene()
{
    // The form gives the view its look (no scroll bars, antialiasing, a
    // transparent face through which the body's ECG paper shows).
    m_graphicsView->viewport()->setMouseTracking(true);
    // The panels settle their heights after the view is shown (their show
    // events size the diagnosis box), which resizes the wave area without
    // resizing the view: the scene follows the wave area itself too.
    m_graphicsView->installEventFilter(this);

    m_scene = new StdEcgPreviewScene();
    connect(m_scene, &StdEcgPreviewScene::sigEcgWaveZoom, this, &StdEcgBrowse::ecgWaveZoom);
    m_graphicsView->setScene(m_scene);
}

bool StdEcgBrowse::exec(const QString &diagnoseInfo, int language)
{
    readFileInfo();
    if (diagnoseInfo.isEmpty()) {
        loadDiagnoseInfo(m_info);
    } else if (!updateDiagnoseInfo(m_info, diagnoseInfo)) {
        UX_DIAG() << "更新诊断异常";
        return false;
    }
    updateWindow(m_info);
    m_infoTop->setCaseDictLanguage(language);
    m_infoRight->setCaseDictLanguage(language);
    markSaved();
    return true;
}

void StdEcgBrowse::readFileInfo()
{
    UxEcgFile *file = UxEcgFile::instance();
    UxEcgFile::Locker lock(file);
    m_leadCount = file->fileInfo().leadCount;
    m_speed = file->drawInfo().speed;
    m_limbGain = file->drawInfo().limbGain;
    m_layoutIndex = fileLayoutIndex();
}

void StdEcgBrowse::loadDiagnoseInfo(diagnoseInfo_t &info) const
{
    UxEcgFile *file = UxEcgFile::instance();
    UxEcgFile::Locker lock(file);
    const uxecgst::patientInfo_t &p = file->patientInfo();
    const uxecgst::measureInfo_t &m = file->measureInfo();
    const uxecgst::drawInfo_t &d = file->drawInfo();

    DiagnoseInfo::fromRecordPatient(p, info);

    DiagnoseInfo::fromRecordMeasure(m, info);
    // A record file holds no signing line: the time shown is the recording's.
    info.DiagnosticDoctor.clear();
    info.DiagnosticTime = QString::fromUtf8(file->createTime());
    info.Sign.clear();

    info.StartMs = m.startMs;
    info.Lead = file->fileInfo().leadCount;
    info.Speed = d.speed;
    info.LimbGain = d.limbGain;
    info.ChestGain = d.chestGain;
    info.AutoGainFlag = d.autoGain;
    info.Layout = QString::fromUtf8(d.layout);
    info.TemplateSpeed = kTemplateSpeed;
    info.TemplateGain = kTemplateGain;
    info.TemplateIndex.clear();
    info.TemplatePos = QString::fromUtf8(d.templatePos);
}

bool StdEcgBrowse::updateDiagnoseInfo(diagnoseInfo_t &info, const QString &text)
{
    if (!DiagnoseInfo::getDiagnoseInfoJson(info, text)) {
        UX_DIAG() << "诊断数据格式异常";
        return false;
    }
    saveDiagnoseInfo(info);
    return true;
}

void StdEcgBrowse::saveDiagnoseInfo(const diagnoseInfo_t &info)
{
    UxEcgFile *file = UxEcgFile::instance();
    UxEcgFile::Locker lock(file);
    if (!DiagnoseInfo::applyToRecord(file, info))
        UX_DIAG() << "diagnosis not stored in the loaded record";
    const uxecgst::drawInfo_t &d = file->drawInfo();
    m_speed = d.speed;
    m_limbGain = d.limbGain;
    m_chestGain = d.chestGain;
    m_autoGain = d.autoGain;
    if (m_scene)
        m_layoutIndex = fileLayoutIndex();
}

int StdEcgBrowse::fileLayoutIndex() const
{
    const UxEcgFile *file = UxEcgFile::instance();
    const int n = UxEcgFile::layoutIndex(file->drawInfo().layout);
    const int leads = file->fileInfo().leadCount;
    // Without a known layout name a 12-lead record opens as "6x2".
    const int fallback = leads == 12 ? int(Layout6x2) : 0;
    // A layout of another lead count names no entry of this one's list; the
    // page's choices could not show it.
    const int index = UxEcgVocabulary::layoutsOfLeadCount(leads).indexOf(n);
    return index >= 0 ? index : fallback;
}

bool StdEcgBrowse::rightPanelLayout(int layoutIndex) const
{
    return m_leadCount == 12 && layoutIndex == Layout12x1Index;
}

void StdEcgBrowse::fillPanels(const diagnoseInfo_t &info)
{
    // Which values the panels show as measurements depends on the record's
    // leads (no RV5 without V5), whatever lead count a report text gives.
    diagnoseInfo_t shown = info;
    shown.Lead = m_leadCount;
    m_infoRight->updateDiagnoseInfo(shown);
    m_infoTop->updateDiagnoseInfo(shown);
}

void StdEcgBrowse::movePanelFields(const StdBrowseInfo *from, StdBrowseInfo *to) const
{
    // The report's members no panel shows (the P duration among them) go
    // along, so that the other panel judges the measurements alike.
    diagnoseInfo_t info = m_info;
    from->getDiagnoseInfo(info);
    info.Lead = m_leadCount;
    to->updateDiagnoseInfo(info);
}

void StdEcgBrowse::updateWindow(const diagnoseInfo_t &info)
{
    const bool right = rightPanelLayout(m_layoutIndex);
    m_infoTop->setHidden(right);
    m_infoRight->setHidden(!right);
    fillPanels(info);

    const int layout = UxEcgFile::layoutIndexByLead(m_leadCount, m_layoutIndex);
    UX_DIAG() << "speed " << m_speed << " limb gain " << m_limbGain << " chest gain " << m_chestGain
              << " layout index " << m_layoutIndex << " layout " << layout;
    m_scene->createPreviewItem(kPixelsPerMm, nullptr);
    m_scene->setSpeed(m_speed, false);
    m_scene->setGain(m_limbGain, m_autoGain == 1, false);
    m_scene->setLayout(layout, false);
    m_scene->itemShow();
}

void StdEcgBrowse::getDrawIndex(int &leadCount, int &speedIndex, int &gainIndex, int &layoutIndex) const
{
    leadCount = m_leadCount;
    speedIndex = tableIndex(UxEcgVocabulary::speedIndex(float(m_speed)), kDefaultSpeedIndex);
    gainIndex = m_autoGain == 1 ? int(AutoGainIndex)
                                : tableIndex(UxEcgVocabulary::gainIndex(float(m_limbGain)), kDefaultGainIndex);
    layoutIndex = m_layoutIndex;
}

void StdEcgBrowse::updateTemplateInfo(int pr, int qrs, int qt, int qtc)
{
    m_infoTop->updateTemplateInfo(pr, qrs, qt, qtc);
    m_infoRight->updateTemplateInfo(pr, qrs, qt, qtc);
}

void StdEcgBrowse::setMainWidget(QWidget *mainWidget)
{
    m_infoTop->setMainWidget(mainWidget);
    m_infoRight->setMainWidget(mainWidget);
}

void StdEcgBrowse::setSpeed(int index)
{
    if (index < 0 || index >= PaperSpeedCount)
        return;
    m_speed = UxEcgVocabulary::speedValue(index);
    m_scene->setSpeed(m_speed, true);
}

void StdEcgBrowse::setGain(int index)
{
    if (index == AutoGainIndex) {
        m_autoGain = 1;
        m_scene->setGain(0, true, true);
        // The gains the painter now computes are the ones the report keeps.
        updateGain();
    } else if (index >= 0 && index < DisplayGainCount) {
        m_autoGain = 0;
        m_limbGain = m_chestGain = UxEcgVocabulary::gainValue(index);
        m_scene->setGain(m_limbGain, false, true);
    }
}

void StdEcgBrowse::updateGain()
{
    m_scene->getGain(&m_limbGain, &m_chestGain);
}

void StdEcgBrowse::updateLayout(int index)
{
    if (m_leadCount != 12) {
        m_infoTop->show();
        m_infoRight->hide();
    } else if (index == Layout12x1Index) {
        // The edits move with the panel; a repeated "12x1" has nothing to move.
        if (m_layoutIndex != Layout12x1Index)
            movePanelFields(m_infoTop, m_infoRight);
        m_infoTop->hide();
        m_infoRight->show();
    } else {
        if (m_layoutIndex == Layout12x1Index)
            movePanelFields(m_infoRight, m_infoTop);
        m_infoTop->show();
        m_infoRight->hide();
    }
    UX_DIAG() << "layout of " << m_leadCount << " leads: " << index;
    m_layoutIndex = index;
    m_scene->setLayout(UxEcgFile::layoutIndexByLead(m_leadCount, index), true);
    updateSceneRect();
}

int StdEcgBrowse::getStartMs() const
{
    return m_scene ? m_scene->getStartMs() : 0;
}

void StdEcgBrowse::getGain(float *limbGain, float *chestGain) const
{
    m_scene->getGain(limbGain, chestGain);
}

void StdEcgBrowse::getWaveGeometry(QSize &size, QRect &rect) const
{
    size = this->size();
    // In this widget's coordinates: the view sits inside the body's margins,
    // and an overlay of this widget's size must meet it exactly.
    rect = QRect(m_graphicsView->mapTo(this, QPoint(0, 0)), m_graphicsView->size());
}

void StdEcgBrowse::setInfoEnabled(bool enabled)
{
    m_infoTop->setEnabled(enabled);
    m_infoRight->setEnabled(enabled);
}

void StdEcgBrowse::setReadOnly()
{
    m_infoTop->setReadOnly();
    m_infoRight->setReadOnly();
    m_graphicsView->setEnabled(false);
}

void StdEcgBrowse::updatePatientInfo(const QStringList &list)
{
    m_infoTop->updatePatientInfo(list);
    m_infoRight->updatePatientInfo(list);
    // No panel shows the height and the weight; the report carries the
    // registered ones (the record keeps whole kilograms only), so that a
    // save stores them as they were.
    if (list.size() > kListHeight)
        m_info.Height = list.at(kListHeight).toInt();
    if (list.size() > kListWeight)
        m_info.Weight = list.at(kListWeight).toDouble();
    // The patient as the report list now has it is the stored state.
    markSaved();
}

bool StdEcgBrowse::updateDiagnoseInfo(const QString &reanalysis, const QString &diagnoseInfo)
{
    diagnoseInfo_t info;
    if (!DiagnoseInfo::getDiagnoseInfoJson(info, diagnoseInfo)) {
        UX_DIAG() << "诊断数据格式异常";
        return false;
    }
    const diagnoseInfo_t report = info;
    if (!DiagnoseInfo::updateDiagnoseInfoJson(info, reanalysis)) {
        UX_DIAG() << "重分析报告诊断数据格式异常";
        return false;
    }
    // A re-analysis that finds what the report says changes nothing, not
    // even the analysis time: the report stays as it was, saved or not.
    if (DiagnoseInfo::sameReanalysisResults(report, info))
        return true;
    fillPanels(info);
    // The results no panel shows go with the ones it does, so that a saved
    // re-analysis never pairs new statements with the old Minnesota code.
    m_info.P = info.P;
    m_info.RR = info.RR;
    m_info.MinnesotaCode = info.MinnesotaCode;
    return true;
}

bool StdEcgBrowse::updateDiagnoseInfo(const QString &diagnoseInfo)
{
    diagnoseInfo_t info;
    if (!DiagnoseInfo::getDiagnoseInfoJson(info, diagnoseInfo)) {
        UX_DIAG() << "诊断数据格式异常";
        return false;
    }
    fillPanels(info);
    markSaved();
    return true;
}

void StdEcgBrowse::readVisiblePanel(diagnoseInfo_t &info) const
{
    if (!m_infoTop->isHidden())
        m_infoTop->getDiagnoseInfo(info);
    else if (!m_infoRight->isHidden())
        m_infoRight->getDiagnoseInfo(info);
}

// The fields a panel shows and the user can edit, from shown into info.
void StdEcgBrowse::takePanelFields(const diagnoseInfo_t &shown, diagnoseInfo_t &info)
{
    info.Name = shown.Name;
    info.Gender = shown.Gender;
    info.Age = shown.Age;
    info.AgeUnit = shown.AgeUnit;
    info.Ward = shown.Ward;
    info.BedNo = shown.BedNo;
    info.HR = shown.HR;
    info.PR = shown.PR;
    info.QRS = shown.QRS;
    info.QT = shown.QT;
    info.QTc = shown.QTc;
    info.PAxis = shown.PAxis;
    info.QRSAxis = shown.QRSAxis;
    info.TAxis = shown.TAxis;
    info.RV5 = shown.RV5;
    info.SV1 = shown.SV1;
    info.DiagnosticResult = shown.DiagnosticResult;
    info.DiagnosticTime = shown.DiagnosticTime;
    info.DiagnosticDoctor = shown.DiagnosticDoctor;
    info.Sign = shown.Sign;
}

// The report as the user edited it: the record with the panels' values. The
// view choices (start, speed, gains, layout) are left out: they say how the
// report is looked at, not what it says.
QString StdEcgBrowse::editedContent() const
{
    diagnoseInfo_t info = m_info;
    diagnoseInfo_t shown;
    readVisiblePanel(shown);
    takePanelFields(shown, info);
    info.StartMs = 0;
    info.Speed = 0.0;
    info.LimbGain = 0.0;
    info.ChestGain = 0.0;
    info.AutoGainFlag = 0;
    info.Layout.clear();
    // The text is stamped with the time it is made; that is no edit either.
    QJsonObject text = QJsonDocument::fromJson(DiagnoseInfo::diagnoseInfoToJson(info).toUtf8()).object();
    text.remove(QStringLiteral("CreateTime"));
    return QString::fromUtf8(QJsonDocument(text).toJson(QJsonDocument::Compact));
}

void StdEcgBrowse::markSaved()
{
    m_savedContent = editedContent();
}

bool StdEcgBrowse::isModified() const
{
    return editedContent() != m_savedContent;
}

QString StdEcgBrowse::getDiagnoseInfo()
{
    const int start = getStartMs();
    diagnoseInfo_t shown;
    readVisiblePanel(shown);
    updateGain();

    takePanelFields(shown, m_info);

    m_info.StartMs = start;
    m_info.Lead = m_leadCount;
    m_info.Speed = m_speed;
    m_info.LimbGain = m_limbGain;
    m_info.ChestGain = m_chestGain;
    m_info.AutoGainFlag = m_autoGain;
    m_info.Layout = layoutName(m_leadCount, m_layoutIndex);
    return DiagnoseInfo::diagnoseInfoToJson(m_info);
}

QString StdEcgBrowse::signDiagnoseInfo()
{
    const EcgSession *session = EcgSession::instance();
    const QString doctor = session->getUserName();
    const QString sign = session->getUserSign();
    const QString time = UxClock::currentDateTime().toString(QString::fromLatin1(DiagnoseInfo::timeFormat()));
    m_infoTop->setSignature(doctor, sign, time);
    m_infoRight->setSignature(doctor, sign, time);
    return getDiagnoseInfo();
}

QString StdEcgBrowse::layoutName(int leadCount, int layoutIndex)
{
    const QStringList names = UxEcgVocabulary::layoutNamesOfLeadCount(leadCount);
    if (leadCount == 6)
        return names.first();
    return layoutIndex >= 0 && layoutIndex < names.size() ? names.at(layoutIndex) : QString();
}

void StdEcgBrowse::ecgWaveZoom(double pixelsPerMm, bool zoomed)
{
    setInfoEnabled(!zoomed);
    emit sigEcgWaveZoom(pixelsPerMm, zoomed);
}

QSize StdEcgBrowse::sceneSize() const
{
    // The wave area is the body less the shown panel: narrower by the right
    // panel for "12x1", lower by the top panel otherwise. The grid has no
    // gaps, so that is the graphics view's own size once the layout has
    // settled, and the view's size never lags behind a panel that is still
    // settling its height.
    return m_graphicsView->size();
}

void StdEcgBrowse::updateSceneRect()
{
    if (m_scene)
        m_scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(sceneSize())));
}

void StdEcgBrowse::updateBackground()
{
    UxPlot::setBackgroundColor(this, QColor(QStringLiteral("#ffffff")));
    UxPlot::setEcgGridBackground(m_body);
}

bool StdEcgBrowse::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_graphicsView && event->type() == QEvent::Resize)
        updateSceneRect();
    return QWidget::eventFilter(watched, event);
}

void StdEcgBrowse::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSceneRect();
}

void StdEcgBrowse::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateBackground();
    updateSceneRect();
}
