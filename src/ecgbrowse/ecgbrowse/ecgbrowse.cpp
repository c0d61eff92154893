#include "ecgbrowse.h"

#include "uxapplanguage.h"

#include "stdbrowse.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxhintwindow.h"
#include "uxjsonfile.h"
#include "uxmessagebox.h"

#include <QFile>
#include <QJsonObject>
#include <QVBoxLayout>

namespace {

// The examination type of a standard resting ECG, the only one reviewed here.
const int standardEcgType = 0;

// The view whose record the process-wide facade holds. A view that is
// deleted later, after another one has opened its record, must not release
// that record.
const EcgBrowse *s_recordOwner = nullptr;

} // namespace

EcgBrowse::EcgBrowse(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_caseDictLanguage(getCaseDictLanguage())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EcgBrowse"));
    resize(800, 600);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The title of the page's message boxes.
    setWindowTitle(tr("报告预览"));
    setAttribute(Qt::WA_DeleteOnClose);
}

// The record stays in the process-wide facade while the page and its
// painters may read it; it is released only here.
EcgBrowse::~EcgBrowse()
{
    // The page reads the facade until it is gone.
    delete m_stdBrowse;
    if (s_recordOwner == this) {
        s_recordOwner = nullptr;
        UxEcgFile::instance()->close();
    }
    UX_DIAG() << QStringLiteral("~EcgBrowse");
}

int EcgBrowse::getCaseDictLanguage()
{
    int language = 0;
    return UxAppLanguage::readConfig(language) ? language : 0;
}

bool EcgBrowse::exec(const QString &filePath, int mode, const QString &diagnoseInfo)
{
    if (m_stdBrowse) {
        UX_DIAG() << QStringLiteral("EcgBrowse::exec: a record is already shown");
        return false;
    }
    if (!ecgFileOpen(filePath)) {
        UX_DIAG() << QStringLiteral("EcgBrowse::exec: ") << filePath;
        return false;
    }
    m_ecgType = UxEcgFile::instance()->fileInfo().fileType;
    if (mode < StdBrowse::Examined || mode > StdBrowse::Reviewed) {
        UX_DIAG() << QStringLiteral("EcgBrowse::exec: review mode ") << mode;
        return false;
    }
    m_filePath = filePath;
    m_mode = mode;
    if (m_ecgType != standardEcgType) {
        UxHintWindow::instance()->messageBox(QString(), windowTitle(), tr("只支持常规心电图预览！"),
                                             UxMessageBox::Warning, UxMessageBox::Ok);
        return false;
    }
    ecgStdBrowse(diagnoseInfo);
    return true;
}

bool EcgBrowse::ecgFileOpen(const QString &filePath)
{
    UxEcgFile *file = UxEcgFile::instance();
    UxEcgFile::Locker locker(file);
    if (!QFile::exists(filePath) || file->open(QFile::encodeName(filePath).constData()) != 1) {
        UX_DIAG() << QStringLiteral("心电文件打开失败！-- ") << filePath;
        return false;
    }
    file->readAll();
    s_recordOwner = this;
    return true;
}

void EcgBrowse::ecgStdBrowse(const QString &diagnoseInfo)
{
    // Made in its place: moving a built page into the styled window would
    // style every widget of it a second time.
    m_stdBrowse = new StdBrowse(m_layout->parentWidget());
    connect(m_stdBrowse, &StdBrowse::sigEcgReportReview, this, &EcgBrowse::stdEcgReportReview);
    connect(m_stdBrowse, &StdBrowse::sigEcgReportReanalysis, this, &EcgBrowse::stdEcgReportReanalysis);
    connect(m_stdBrowse, &StdBrowse::sigEcgReportSave, this, &EcgBrowse::stdEcgReportSave);
    connect(m_stdBrowse, &StdBrowse::sigEcgReportPrint, this, &EcgBrowse::stdEcgReportPrint);
    // A page closed on its own must not be deleted a second time.
    connect(m_stdBrowse, &QObject::destroyed, this, [this] { m_stdBrowse = nullptr; });
    m_stdBrowse->exec(m_mode, diagnoseInfo, m_caseDictLanguage);
    m_layout->addWidget(m_stdBrowse);
}

void EcgBrowse::setMainWidget(QWidget *mainWidget)
{
    if (hasPage())
        m_stdBrowse->setMainWidget(mainWidget);
}

bool EcgBrowse::hasUnsavedEdits() const
{
    return hasPage() && m_stdBrowse->hasUnsavedEdits();
}

void EcgBrowse::saveReport()
{
    if (hasPage())
        m_stdBrowse->saveReport();
}

void EcgBrowse::updatePatientInfo(const QStringList &patientInfo)
{
    if (hasPage())
        m_stdBrowse->updatePatientInfo(patientInfo);
}

void EcgBrowse::updateDiagnoseInfo(const QString &diagnoseInfo)
{
    if (hasPage())
        m_stdBrowse->updateDiagnoseInfo(diagnoseInfo);
}

void EcgBrowse::updateReanalysisInfo(const QString &reanalysisInfo, const QString &diagnoseInfo)
{
    if (hasPage())
        m_stdBrowse->updateReanalysisInfo(reanalysisInfo, diagnoseInfo);
}

void EcgBrowse::stdEcgReportReview(const QString &diagnoseInfo)
{
    UX_DIAG() << QStringLiteral("stdEcgReportReview ") << m_filePath;
    emit sigEcgReportReview(m_filePath, diagnoseInfo, standardEcgType);
}

void EcgBrowse::stdEcgReportReanalysis(int startMs, const QString &diagnoseInfo)
{
    UX_DIAG() << QStringLiteral("stdEcgReportReanalysis ") << m_filePath << ' ' << startMs;
    emit sigEcgReportReanalysis(m_filePath, startMs, diagnoseInfo, standardEcgType);
}

void EcgBrowse::stdEcgReportSave(const QString &diagnoseInfo)
{
    UX_DIAG() << QStringLiteral("stdEcgReportSave ") << m_filePath;
    emit sigEcgReportSave(m_filePath, diagnoseInfo, standardEcgType);
}

void EcgBrowse::stdEcgReportPrint(const QString &diagnoseInfo, bool templateFlag)
{
    UX_DIAG() << QStringLiteral("stdEcgReportPrint ") << m_filePath << ' ' << templateFlag;
    emit sigEcgReportPrint(m_filePath, diagnoseInfo, standardEcgType, templateFlag);
}
