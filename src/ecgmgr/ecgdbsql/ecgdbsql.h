#ifndef ECGDBSQL_H
#define ECGDBSQL_H

#include <QMap>
#include <QString>
#include <QStringList>

// The catalogue of every statement run on the report database ecgmgr.db.
// The statements are printf-style templates in the resource
// ":/dbsql/ecgdbsql/dbsql.xml", read once into a map from name to text; the
// same file holds the condition templates of the report filter. Callers fill
// a template with UxSqlStatement::fill, which binds every value.
//
// Lookups collapse every run of white space into one blank, so the file may
// lay a statement out over several lines. A name that is not in the map
// gives the empty text. After loading the map does not change, and a lookup
// writes nothing, so the GUI thread and the report worker may look up at the
// same time.
class EcgDbSql
{
public:
    // How a condition joins the one before it: the keyword "WHERE" of the
    // template is kept, or turned into "AND" or "OR" (case-sensitively).
    enum LinkMode { LinkWhere = 0, LinkAnd = 1, LinkOr = 2 };

    static const char *const resourceFile; // ":/dbsql/ecgdbsql/dbsql.xml"

    // The process-wide catalogue, loaded from the resource at the first call
    // (safe when two threads call first at the same time); kept until exit.
    static EcgDbSql *instance();

    // A catalogue loaded from another file; the program uses instance().
    explicit EcgDbSql(const QString &fileName);
    virtual ~EcgDbSql();

    // The element names the loader stores: the 36 statements, the group
    // "selectCondition" and the 17 conditions, in file order.
    static QStringList acceptedNames();

    // Reads fileName into the map. Walks the root's children; a node with
    // more than one child node is entered and never left, so whatever
    // follows a group is not read. Elements whose names are in names are
    // stored with their text (a later one replaces an earlier one). A file
    // that cannot be opened or parsed writes a diagnostic line and leaves the
    // map as it was.
    void sqlFileLoad(const QString &fileName, const QStringList &names);

    // The text stored under name (exact, case-sensitive), with "WHERE"
    // turned into "AND" for LinkAnd and "OR" for LinkOr, white space
    // simplified; the empty text for an unknown name.
    QString sqlMapValue(const QString &name, int linkMode) const;

    // Number of entries in the map.
    int size() const { return m_sqlMap.size(); }

    // Statements (link mode 0).
    QString ecgReportTableName() const;
    QString ecgDiagnosisTableName() const;
    QString queryTableEcgReport() const;
    QString queryTableEcgDiagnosis() const;
    QString createTableEcgReport() const;
    QString createTableDiagnosis() const;
    QString deleteAllRecordEcgReportFilePath() const;
    QString deleteAllRecordEcgDiagnosisFilePath() const;
    QString deleteAllRecordEcgReportFileName() const;
    QString deleteAllRecordEcgDiagnosisFileName() const;
    QString deleteRecordEcgReportId() const;
    QString deleteRecordEcgDiagnosisId() const;
    QString deleteRecordEcgReportUselessPid() const;
    QString insertRecordEcgReport() const;
    QString insertRecordEcgDiagnosis() const;
    QString insertRecordEcgReportBatch() const;
    QString updateRecordEcgReportId() const;
    QString updateRecordEcgReportFileName() const;
    QString updateRecordEcgReportPatientInfo() const;
    QString updateRecordEcgDiagnosis() const;
    QString selectRecordSelect() const;
    QString selectRecordLeftJoin() const;
    QString selectRecordRightJoin() const;
    QString selectRecordInnerJoin() const;
    QString selectRecordEcgReport() const;
    QString selectRecordEcgReportFileName() const;
    QString selectRecordEcgReportAddId() const;
    QString selectRecordEcgReportId() const;
    QString selectRecordEcgDiagnosis() const;
    QString selectRecordEcgDiagnosisLoginUser() const;
    QString selectRecordEcgDiagnosisDiagnostic() const;
    QString selectRecordEcgDiagnosisId() const;
    QString ecgReportIdOrder() const;
    QString examinationTimeOrder() const;
    QString diagnosticTimeOrder() const;
    QString limitNumber() const;

    // Conditions of the report filter, in the given link mode.
    QString selectConditionVerify(int linkMode) const;
    QString selectConditionExaminationTime(int linkMode) const;
    QString selectConditionPid(int linkMode) const;
    QString selectConditionName(int linkMode) const;
    QString selectConditionExaminationCategory(int linkMode) const;
    QString selectConditionExaminationItem(int linkMode) const;
    QString selectConditionPatientSource(int linkMode) const;
    QString selectConditionGender(int linkMode) const;
    QString selectConditionAge(int linkMode) const;
    QString selectConditionApplicationDept(int linkMode) const;
    QString selectConditionApplicationTime(int linkMode) const;
    QString selectConditionWard(int linkMode) const;
    QString selectConditionBedNo(int linkMode) const;
    QString selectConditionDiagnosticDoctor(int linkMode) const;
    QString selectConditionDiagnosticResult(int linkMode) const;
    QString selectConditionFilePath(int linkMode) const;
    QString selectConditionCheckStatus(int linkMode) const;

    // Diagnostic output: every entry in name order, and every getter's
    // result (conditions in link modes 0, 1 and 2).
    void sqlMapPrint() const;
    void interfaceTest() const;

private:
    Q_DISABLE_COPY(EcgDbSql)

    QMap<QString, QString> m_sqlMap; // statement name -> template text
};

#endif // ECGDBSQL_H
