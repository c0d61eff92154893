/*
 * Serves the SQL templates of the report database by name. One list of names, expanded through the
 * X-macros below, produces both the names the loader accepts and one getter per statement or
 * condition, so the two cannot drift apart. The singleton loads the XML resource once into
 * m_sqlMap through uxReadSqlCatalog. Every getter goes through sqlMapValue, which can rewrite
 * "WHERE" for a link mode and collapses white space.
 */
#include "ecgdbsql.h"

#include "uxsqlcatalog.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>

// Every statement of the catalogue, in file order.
#define ECGDBSQL_STATEMENTS(X) \
    X(ecgReportTableName) X(ecgDiagnosisTableName) X(queryTableEcgReport) X(queryTableEcgDiagnosis) \
    X(createTableEcgReport) X(createTableDiagnosis) X(deleteAllRecordEcgReportFilePath) \
    X(deleteAllRecordEcgDiagnosisFilePath) X(deleteAllRecordEcgReportFileName) \
    X(deleteAllRecordEcgDiagnosisFileName) X(deleteRecordEcgReportId) X(deleteRecordEcgDiagnosisId) \
    X(deleteRecordEcgReportUselessPid) X(insertRecordEcgReport) X(insertRecordEcgDiagnosis) \
    X(insertRecordEcgReportBatch) X(updateRecordEcgReportId) X(updateRecordEcgReportFileName) \
    X(updateRecordEcgReportPatientInfo) X(updateRecordEcgDiagnosis) X(selectRecordSelect) \
    X(selectRecordLeftJoin) X(selectRecordRightJoin) X(selectRecordInnerJoin) X(selectRecordEcgReport) \
    X(selectRecordEcgReportFileName) X(selectRecordEcgReportAddId) X(selectRecordEcgReportId) \
    X(selectRecordEcgDiagnosis) X(selectRecordEcgDiagnosisLoginUser) X(selectRecordEcgDiagnosisDiagnostic) \
    X(selectRecordEcgDiagnosisId) X(ecgReportIdOrder) X(examinationTimeOrder) X(diagnosticTimeOrder) \
    X(limitNumber)

// Every condition (element name, getter suffix), in file order.
#define ECGDBSQL_CONDITIONS(X) \
    X(verify, Verify) X(examinationTime, ExaminationTime) X(pid, Pid) X(name, Name) \
    X(examinationCategory, ExaminationCategory) X(examinationItem, ExaminationItem) \
    X(patientSource, PatientSource) X(gender, Gender) X(age, Age) X(applicationDept, ApplicationDept) \
    X(applicationTime, ApplicationTime) X(ward, Ward) X(bedNo, BedNo) X(diagnosticDoctor, DiagnosticDoctor) \
    X(diagnosticResult, DiagnosticResult) X(filePath, FilePath) X(checkStatus, CheckStatus)

namespace {

const char conditionGroup[] = "selectCondition";

// For example, prefix(401, "sqlFileLoad") gives "[ecgmgr/ecgdbsql/ecgdbsql,401,sqlFileLoad] ".
QString prefix(int line, const char *function)
{
    return QStringLiteral("[%1,%2,%3] ").arg(QStringLiteral("ecgmgr/ecgdbsql/ecgdbsql")).arg(line).arg(
        QLatin1String(function));
}

} // namespace

static void initEcgDbSqlResource()
{
    // The catalogue lives in a static library: without this call the linker
    // may drop the resource's registration.
    Q_INIT_RESOURCE(ecgdbsql);
}

const char *const EcgDbSql::resourceFile = ":/dbsql/ecgdbsql/dbsql.xml";

// The comma expression registers the resource before the path string is built, so the file exists
// when the constructor opens it.
EcgDbSql *EcgDbSql::instance()
{
    // A function-local static is built once, also when two threads call first.
    static EcgDbSql catalogue((initEcgDbSqlResource(), QString::fromLatin1(resourceFile)));
    return &catalogue;
}

EcgDbSql::EcgDbSql(const QString &fileName)
{
    // Only elements named in acceptedNames() are stored.
    sqlFileLoad(fileName, acceptedNames());
}

EcgDbSql::~EcgDbSql()
{
    m_sqlMap.clear();
}

// Stringizing each macro entry yields 54 names: 36 statements, then the group name, then 17
// conditions.
QStringList EcgDbSql::acceptedNames()
{
    QStringList names;
#define ECGDBSQL_NAME(name) names << QStringLiteral(#name);
#define ECGDBSQL_CONDITION_NAME(name, suffix) names << QStringLiteral(#name);
    ECGDBSQL_STATEMENTS(ECGDBSQL_NAME)
    names << QLatin1String(conditionGroup);
    ECGDBSQL_CONDITIONS(ECGDBSQL_CONDITION_NAME)
#undef ECGDBSQL_NAME
#undef ECGDBSQL_CONDITION_NAME
    return names;
}

void EcgDbSql::sqlFileLoad(const QString &fileName, const QStringList &names)
{
    QFile file(fileName);
    // A failed open logs the reason and leaves the map unchanged.
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << prefix(__LINE__, "sqlFileLoad") + file.errorString();
        return;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // Namespace processing is off, so element names are matched as they are written in the file.
    if (!document.setContent(&file, false, &message, &line, &column)) {
        qDebug().noquote() << prefix(__LINE__, "sqlFileLoad")
                                  + QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
        file.close();
        return;
    }
    file.close();

    // QMap::insert of a whole map replaces existing keys, so loading a second file overrides
    // entries that have the same name.
    m_sqlMap.insert(uxReadSqlCatalog(document, names));
}

QString EcgDbSql::sqlMapValue(const QString &name, int linkMode) const
{
    // An unknown name gives an empty text, which stays empty after the replacements.
    QString text = m_sqlMap.value(name);
    // Every case-sensitive occurrence of "WHERE" is replaced, not only the leading one. For
    // example, " WHERE pid = '%s'" with LinkAnd becomes "AND pid = '%s'" once simplified.
    if (linkMode == LinkAnd)
        text.replace(QLatin1String("WHERE"), QLatin1String("AND"), Qt::CaseSensitive);
    else if (linkMode == LinkOr)
        text.replace(QLatin1String("WHERE"), QLatin1String("OR"), Qt::CaseSensitive);
    return text.simplified();
}

// Statement getters use LinkWhere, so their text is only simplified, never rewritten.
#define ECGDBSQL_GETTER(name) \
    QString EcgDbSql::name() const { return sqlMapValue(QStringLiteral(#name), LinkWhere); }
ECGDBSQL_STATEMENTS(ECGDBSQL_GETTER)
#undef ECGDBSQL_GETTER

#define ECGDBSQL_CONDITION_GETTER(name, suffix) \
    QString EcgDbSql::selectCondition##suffix(int linkMode) const \
    { \
        return sqlMapValue(QStringLiteral(#name), linkMode); \
    }
ECGDBSQL_CONDITIONS(ECGDBSQL_CONDITION_GETTER)
#undef ECGDBSQL_CONDITION_GETTER

void EcgDbSql::sqlMapPrint() const
{
    // QMap iterates in key order, not in file order.
    for (auto it = m_sqlMap.cbegin(); it != m_sqlMap.cend(); ++it)
        qDebug().noquote() << prefix(__LINE__, "sqlMapPrint") + it.key().trimmed() + QStringLiteral("\n       ")
                                  + it.value().trimmed();
}

void EcgDbSql::interfaceTest() const
{
#define ECGDBSQL_PRINT(name) qDebug().noquote() << prefix(__LINE__, "interfaceTest") + name();
    ECGDBSQL_STATEMENTS(ECGDBSQL_PRINT)
#undef ECGDBSQL_PRINT
    for (int mode = LinkWhere; mode <= LinkOr; ++mode) {
#define ECGDBSQL_PRINT_CONDITION(name, suffix) \
    qDebug().noquote() << prefix(__LINE__, "interfaceTest") + selectCondition##suffix(mode);
        ECGDBSQL_CONDITIONS(ECGDBSQL_PRINT_CONDITION)
#undef ECGDBSQL_PRINT_CONDITION
    }
}
