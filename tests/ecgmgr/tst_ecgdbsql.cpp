// The statement catalogue: every entry of the delivered resource with its
// exact text, the link modes, and the loader's walk over odd files.
#include "ecgdbsql.h"

#include "tempappdir.h"

#include <QFile>
#include <QtTest>
#include "veltrintest.h"

// Each row checks both sqlMapValue and the matching getter against the exact text. walk builds a
// separate catalogue from a written file, so the shared instance is left untouched.
class TstEcgDbSql : public QObject
{
    Q_OBJECT

private slots:
    void statementTexts_data();
    void statementTexts();
    void conditionTexts_data();
    void conditionTexts();
    void everyEntryIsLoaded();
    void linkModes_data();
    void linkModes();
    void walk_data();
    void walk();

private:
    // Names files dbsql1.xml, dbsql2.xml and so on from m_files, so every walk row reads a file of
    // its own. It returns an empty string when the open or a full write fails.
    QString writeFile(const QByteArray &content);
    // Holds the files walk writes, and the path of the absent file used for the missing-file row.
    TempAppDir m_dir;
    int m_files = 0;
};

// Getters by name; each row checks the getter and the lookup agree.
static QString statementByGetter(const QString &name)
{
    // The table is static, so it is built once. The macro stringizes each getter name, so the key
    // always equals the member name and the data tag.
    EcgDbSql *sql = EcgDbSql::instance();
    static const QHash<QString, QString (EcgDbSql::*)() const> getters = {
#define G(n) {QStringLiteral(#n), &EcgDbSql::n},
        G(ecgReportTableName) G(ecgDiagnosisTableName) G(queryTableEcgReport) G(queryTableEcgDiagnosis)
        G(createTableEcgReport) G(createTableDiagnosis) G(deleteAllRecordEcgReportFilePath)
        G(deleteAllRecordEcgDiagnosisFilePath) G(deleteAllRecordEcgReportFileName)
        G(deleteAllRecordEcgDiagnosisFileName) G(deleteRecordEcgReportId) G(deleteRecordEcgDiagnosisId)
        G(deleteRecordEcgReportUselessPid) G(insertRecordEcgReport) G(insertRecordEcgDiagnosis)
        G(insertRecordEcgReportBatch) G(updateRecordEcgReportId) G(updateRecordEcgReportFileName)
        G(updateRecordEcgReportPatientInfo) G(updateRecordEcgDiagnosis) G(selectRecordSelect)
        G(selectRecordLeftJoin) G(selectRecordRightJoin) G(selectRecordInnerJoin) G(selectRecordEcgReport)
        G(selectRecordEcgReportFileName) G(selectRecordEcgReportAddId) G(selectRecordEcgReportId)
        G(selectRecordEcgDiagnosis) G(selectRecordEcgDiagnosisLoginUser) G(selectRecordEcgDiagnosisDiagnostic)
        G(selectRecordEcgDiagnosisId) G(ecgReportIdOrder) G(examinationTimeOrder) G(diagnosticTimeOrder)
        G(limitNumber)
#undef G
    };
    // An unknown name gives a null member pointer. The function then returns "<no getter>", which
    // fails the compare instead of calling through null.
    auto getter = getters.value(name);
    return getter ? (sql->*getter)() : QStringLiteral("<no getter>");
}

static QString conditionByGetter(const QString &name, int mode)
{
    EcgDbSql *sql = EcgDbSql::instance();
    // Token pasting joins selectCondition with the capitalised suffix, while the key keeps the
    // lower-case name used as the data tag. For example, pid maps to selectConditionPid.
    static const QHash<QString, QString (EcgDbSql::*)(int) const> getters = {
#define G(n, s) {QStringLiteral(#n), &EcgDbSql::selectCondition##s},
        G(verify, Verify) G(examinationTime, ExaminationTime) G(pid, Pid) G(name, Name)
        G(examinationCategory, ExaminationCategory) G(examinationItem, ExaminationItem)
        G(patientSource, PatientSource) G(gender, Gender) G(age, Age) G(applicationDept, ApplicationDept)
        G(applicationTime, ApplicationTime) G(ward, Ward) G(bedNo, BedNo) G(diagnosticDoctor, DiagnosticDoctor)
        G(diagnosticResult, DiagnosticResult) G(filePath, FilePath) G(checkStatus, CheckStatus)
#undef G
    };
    auto getter = getters.value(name);
    return getter ? (sql->*getter)(mode) : QStringLiteral("<no getter>");
}

// There are 36 rows, one per statement. The data tag is the catalogue name, and the text is the
// exact expected value with the WHERE keyword as it stands.
void TstEcgDbSql::statementTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ecgReportTableName") << QStringLiteral("ecgreport");
    QTest::newRow("ecgDiagnosisTableName") << QStringLiteral("ecgdiagnosis");
    QTest::newRow("queryTableEcgReport") << QStringLiteral("SELECT name FROM \"sqlite_master\" where name = 'ecgreport'");
    QTest::newRow("queryTableEcgDiagnosis") << QStringLiteral("SELECT name FROM \"sqlite_master\" where name = 'ecgdiagnosis'");
    QTest::newRow("createTableEcgReport") << QStringLiteral("CREATE TABLE \"ecgreport\" ( \"id\" INTEGER NOT NULL, \"pid\" VARCHAR(32), \"name\" VARCHAR(32), \"gender\" VARCHAR(2) DEFAULT ('U'), \"age\" INTEGER DEFAULT (-1), \"ageUnit\" VARCHAR(2) DEFAULT ('U'), \"examinationCategory\" INTEGER DEFAULT (0), \"examinationItem\" INTEGER DEFAULT (1), \"examinationDoctor\" VARCHAR(64), \"examinationTime\" DATETIME, \"hospitalSection\" VARCHAR(64), \"ward\" VARCHAR(64), \"bedNo\" VARCHAR(32), \"birthdate\" DATE, \"patientSource\" VARCHAR(64), \"applicationNo\" VARCHAR(32), \"applicationDept\" VARCHAR(64), \"applicationDoctor\" VARCHAR(64), \"applicationTime\" DATETIME, \"height\" INTEGER DEFAULT (-1), \"weight\" REAL DEFAULT (-1.0), \"bloodPressure\" VARCHAR(12), \"hospitalNo\" VARCHAR(32), \"examinationDept\" VARCHAR(64), \"examinationRoom\" VARCHAR(32), \"examinationPurpose\" VARCHAR(255), \"clinicalDiagnosis\" VARCHAR(255), \"race\" VARCHAR(2) DEFAULT ('U'), \"drug\" VARCHAR(10) DEFAULT ('0,255'), \"prevDiag\" VARCHAR(10) DEFAULT ('0,255'), \"fileName\" VARCHAR(255), \"filePath\" VARCHAR(255), \"checkStatus\" INTEGER, PRIMARY KEY (\"id\") )");
    QTest::newRow("createTableDiagnosis") << QStringLiteral("CREATE TABLE \"ecgdiagnosis\" ( \"id\" INTEGER NOT NULL, \"rid\" INTEGER NOT NULL, \"hr\" INTEGER, \"p\" INTEGER, \"rr\" INTEGER, \"pr\" INTEGER, \"qrs\" INTEGER, \"qt\" INTEGER, \"qtc\" INTEGER, \"pAxis\" INTEGER, \"qrsAxis\" INTEGER, \"tAxis\" INTEGER, \"rv5\" REAL, \"sv1\" REAL, \"minnesotaCode\" VARCHAR(64), \"diagnosticResult\" VARCHAR(255), \"diagnosticDoctor\" VARCHAR(64), \"diagnosticTime\" DATETIME, \"loginUser\" VARCHAR(255), \"startMs\" INTEGER DEFAULT (0), \"lead\" INTEGER, \"speed\" REAL, \"limbGain\" REAL, \"chestGain\" REAL, \"autoGainFlag\" INTEGER, \"layout\" VARCHAR(64), \"templateSpeed\" REAL, \"templateGain\" REAL, \"templateIndex\" VARCHAR(64), \"templatePos\" VARCHAR(64), \"verify\" INTEGER DEFAULT (1), PRIMARY KEY (\"id\" ASC) )");
    QTest::newRow("deleteAllRecordEcgReportFilePath") << QStringLiteral("DELETE FROM \"ecgreport\" WHERE filePath = '%s'");
    QTest::newRow("deleteAllRecordEcgDiagnosisFilePath") << QStringLiteral("DELETE FROM \"ecgdiagnosis\" WHERE rid IN (SELECT id FROM \"ecgreport\" WHERE filePath = '%s')");
    QTest::newRow("deleteAllRecordEcgReportFileName") << QStringLiteral("DELETE FROM \"ecgreport\" WHERE fileName = '%s' AND filePath = '%s'");
    QTest::newRow("deleteAllRecordEcgDiagnosisFileName") << QStringLiteral("DELETE FROM \"ecgdiagnosis\" WHERE rid IN (SELECT id FROM \"ecgreport\" WHERE fileName = '%s' AND filePath = '%s')");
    QTest::newRow("deleteRecordEcgReportId") << QStringLiteral("DELETE FROM \"ecgreport\" WHERE id = %d");
    QTest::newRow("deleteRecordEcgDiagnosisId") << QStringLiteral("DELETE FROM \"ecgdiagnosis\" WHERE rid = %d");
    QTest::newRow("deleteRecordEcgReportUselessPid") << QStringLiteral("DELETE FROM \"ecgreport\" WHERE pid = '%s'");
    QTest::newRow("insertRecordEcgReport") << QStringLiteral("INSERT INTO \"ecgreport\" (pid, name, gender, age, ageUnit, examinationCategory, examinationItem, examinationDoctor, examinationTime, hospitalSection, ward, bedNo, birthdate, patientSource, applicationNo, applicationDept, applicationDoctor, applicationTime, height, weight, bloodPressure, hospitalNo, examinationDept, examinationRoom, examinationPurpose, clinicalDiagnosis, race, drug, prevDiag, fileName, filePath, checkStatus) VALUES('%s', '%s', '%c', '%d', '%c', %d, %d, '%s', '%s', '%s', '%s', '%s', '%s', '%s', '%s', '%s', '%s', '%s', %d, %0.3lf, '%s', '%s', '%s', '%s', '%s', '%s', '%c', '%s', '%s', '%s', '%s', %d)");
    QTest::newRow("insertRecordEcgDiagnosis") << QStringLiteral("INSERT INTO \"ecgdiagnosis\" (rid, hr, p, rr, pr, qrs, qt, qtc, pAxis, qrsAxis, tAxis, rv5, sv1, minnesotaCode, diagnosticResult, diagnosticDoctor, diagnosticTime, loginUser, startMs, lead, speed, limbGain, chestGain, autoGainFlag, layout, templateSpeed, templateGain, templateIndex, templatePos, verify) VALUES(%d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %0.3lf, %0.3lf, '%s', '%s', '%s', '%s', '%s', %d, %d, %0.2lf, %0.2lf, %0.2lf, %d, '%s', %0.2lf, %0.2lf, '%s', '%s', 1)");
    QTest::newRow("insertRecordEcgReportBatch") << QStringLiteral("INSERT INTO \"ecgreport\" (pid, name, gender, age, ageUnit, examinationCategory, examinationItem, examinationDoctor, examinationTime, hospitalSection, ward, bedNo, birthdate, patientSource, applicationNo, applicationDept, applicationDoctor, applicationTime, fileName, filePath, checkStatus) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QTest::newRow("updateRecordEcgReportId") << QStringLiteral("UPDATE \"ecgreport\" SET pid = '%s', name = '%s', gender = '%c', age = %d, ageUnit = '%c', examinationCategory = %d, examinationItem = %d, hospitalSection = '%s', ward = '%s', bedNo = '%s', birthdate = '%s', patientSource = '%s', applicationNo = '%s', applicationDept = '%s', applicationDoctor = '%s', applicationTime = '%s', height = %d, weight = %0.3lf, bloodPressure = '%s', hospitalNo = '%s', examinationDept = '%s', examinationRoom = '%s', examinationPurpose = '%s', clinicalDiagnosis = '%s', race = '%c', drug = '%s', prevDiag = '%s' WHERE id = %d");
    QTest::newRow("updateRecordEcgReportFileName") << QStringLiteral("UPDATE \"ecgreport\" SET pid = '%s', examinationDoctor = '%s' , examinationTime = '%s', fileName = '%s', filePath = '%s', checkStatus = %d WHERE id = %d");
    QTest::newRow("updateRecordEcgReportPatientInfo") << QStringLiteral("UPDATE \"ecgreport\" SET pid = '%s', name = '%s', gender = '%c', age = %d, ageUnit = '%c', height = CASE WHEN %d > 0 THEN %d ELSE height END, weight = CASE WHEN %0.3lf > 0 THEN %0.3lf ELSE weight END, ward = '%s', bedNo = '%s', checkStatus = %d WHERE fileName = '%s' AND filePath = '%s'");
    QTest::newRow("updateRecordEcgDiagnosis") << QStringLiteral("UPDATE \"ecgdiagnosis\" SET verify = 0 WHERE rid = %d");
    QTest::newRow("selectRecordSelect") << QStringLiteral("SELECT %s FROM (%s) \"%s\"");
    QTest::newRow("selectRecordLeftJoin") << QStringLiteral("LEFT JOIN (%s) \"%s\" ON %s");
    QTest::newRow("selectRecordRightJoin") << QStringLiteral("RIGHT JOIN (%s) \"%s\" ON %s");
    QTest::newRow("selectRecordInnerJoin") << QStringLiteral("INNER JOIN (%s) \"%s\" ON %s");
    QTest::newRow("selectRecordEcgReport") << QStringLiteral("SELECT id, pid, name, gender, age, ageUnit, examinationCategory, examinationItem, examinationDoctor, examinationTime, hospitalSection, ward, bedNo, birthdate, patientSource, applicationNo, applicationDept, applicationDoctor, applicationTime, height, weight, bloodPressure, hospitalNo, examinationDept, examinationRoom, examinationPurpose, clinicalDiagnosis, race, drug, prevDiag, fileName, filePath, checkStatus FROM \"ecgreport\"");
    QTest::newRow("selectRecordEcgReportFileName") << QStringLiteral("SELECT id FROM \"ecgreport\" WHERE fileName = '%s' AND filePath = '%s'");
    QTest::newRow("selectRecordEcgReportAddId") << QStringLiteral("SELECT id FROM \"ecgreport\" WHERE pid = '%s' AND name = '%s' AND applicationNo = '%s'");
    QTest::newRow("selectRecordEcgReportId") << QStringLiteral("SELECT id FROM \"ecgreport\"");
    QTest::newRow("selectRecordEcgDiagnosis") << QStringLiteral("SELECT hr, p, rr, pr, qrs, qt, qtc, pAxis, qrsAxis, tAxis, rv5, sv1, minnesotaCode, diagnosticResult, diagnosticDoctor, diagnosticTime, loginUser, startMs, lead, speed, limbGain, chestGain, autoGainFlag, layout, templateSpeed, templateGain, templateIndex, templatePos FROM \"ecgdiagnosis\" WHERE rid = %d AND verify = 1");
    QTest::newRow("selectRecordEcgDiagnosisLoginUser") << QStringLiteral("SELECT id, loginUser FROM \"ecgdiagnosis\" WHERE rid = %d AND verify = 1");
    QTest::newRow("selectRecordEcgDiagnosisDiagnostic") << QStringLiteral("SELECT rid, diagnosticDoctor, diagnosticTime, diagnosticResult FROM \"ecgdiagnosis\" WHERE verify = 1");
    QTest::newRow("selectRecordEcgDiagnosisId") << QStringLiteral("SELECT rid FROM \"ecgdiagnosis\" WHERE verify = 1");
    QTest::newRow("ecgReportIdOrder") << QStringLiteral("ORDER BY %s.id DESC");
    QTest::newRow("examinationTimeOrder") << QStringLiteral("ORDER BY %s.examinationTime DESC");
    QTest::newRow("diagnosticTimeOrder") << QStringLiteral("ORDER BY %s.diagnosticTime DESC");
    QTest::newRow("limitNumber") << QStringLiteral("LIMIT %d, %d");
}

void TstEcgDbSql::statementTexts()
{
    QFETCH(QString, text);
    // The data tag serves as the lookup name, so a row tag that differs from the resource name
    // fails here.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(EcgDbSql::instance()->sqlMapValue(name, EcgDbSql::LinkWhere), text);
    QCOMPARE(statementByGetter(name), text);
}

void TstEcgDbSql::conditionTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("verify") << QStringLiteral("WHERE verify = %d");
    QTest::newRow("examinationTime") << QStringLiteral("WHERE (examinationTime >= '%s' AND examinationTime <= '%s')");
    // The LIKE rows keep the text as stored in the resource. It is compared character for
    // character, not formatted.
    QTest::newRow("pid") << QStringLiteral("WHERE pid LIKE \"%%%s%\"");
    QTest::newRow("name") << QStringLiteral("WHERE name LIKE \"%%%s%\"");
    QTest::newRow("examinationCategory") << QStringLiteral("WHERE examinationCategory = %d");
    QTest::newRow("examinationItem") << QStringLiteral("WHERE examinationItem = %d");
    QTest::newRow("patientSource") << QStringLiteral("WHERE patientSource LIKE \"%%%s%\"");
    QTest::newRow("gender") << QStringLiteral("WHERE gender = '%c'");
    QTest::newRow("age") << QStringLiteral("WHERE (age >= %d AND age <= %d AND ageUnit = '%c')");
    QTest::newRow("applicationDept") << QStringLiteral("WHERE applicationDept LIKE \"%%%s%\"");
    QTest::newRow("applicationTime") << QStringLiteral("WHERE (applicationTime >= '%s' AND applicationTime <= '%s')");
    QTest::newRow("ward") << QStringLiteral("WHERE ward LIKE \"%%%s%\"");
    QTest::newRow("bedNo") << QStringLiteral("WHERE bedNo LIKE \"%%%s%\"");
    QTest::newRow("diagnosticDoctor") << QStringLiteral("WHERE diagnosticDoctor LIKE \"%%%s%\"");
    QTest::newRow("diagnosticResult") << QStringLiteral("WHERE diagnosticResult LIKE \"%%%s%\"");
    QTest::newRow("filePath") << QStringLiteral("WHERE filePath = '%s'");
    QTest::newRow("checkStatus") << QStringLiteral("WHERE checkStatus = %d");
}

void TstEcgDbSql::conditionTexts()
{
    QFETCH(QString, text);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(EcgDbSql::instance()->sqlMapValue(name, EcgDbSql::LinkWhere), text);
    // Passing LinkWhere to the getter must give the same text as the map lookup in the same mode.
    QCOMPARE(conditionByGetter(name, EcgDbSql::LinkWhere), text);
}

void TstEcgDbSql::everyEntryIsLoaded()
{
    // 36 statements and 17 conditions; the group itself is no entry.
    QCOMPARE(EcgDbSql::instance()->size(), 53);
    // The group element that holds the conditions is no entry itself, so looking it up returns
    // empty text like any unknown name.
    QVERIFY(EcgDbSql::instance()->sqlMapValue(QStringLiteral("selectCondition"), 0).isEmpty());
    QVERIFY(EcgDbSql::instance()->sqlMapValue(QStringLiteral("noSuchStatement"), 0).isEmpty());
    QVERIFY(EcgDbSql::instance()->sqlMapValue(QStringLiteral("limitnumber"), 0).isEmpty()); // case counts
}

// Mode 0 gives WHERE, 1 gives AND and 2 gives OR. Mode 7 leaves WHERE as it is. Only the
// upper-case keyword is swapped: the AND inside the brackets stays, lower-case where is untouched,
// and the WHERE in the middle of a statement is swapped too.
void TstEcgDbSql::linkModes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("checkStatus where") << "checkStatus" << 0 << "WHERE checkStatus = %d";
    QTest::newRow("checkStatus and") << "checkStatus" << 1 << "AND checkStatus = %d";
    QTest::newRow("checkStatus or") << "checkStatus" << 2 << "OR checkStatus = %d";
    QTest::newRow("unknown mode keeps WHERE") << "checkStatus" << 7 << "WHERE checkStatus = %d";
    QTest::newRow("only the keyword changes")
        << "examinationTime" << 1 << "AND (examinationTime >= '%s' AND examinationTime <= '%s')";
    QTest::newRow("application time or")
        << "applicationTime" << 2 << "OR (applicationTime >= '%s' AND applicationTime <= '%s')";
    QTest::newRow("lower-case where stays")
        << "queryTableEcgReport" << 2 << "SELECT name FROM \"sqlite_master\" where name = 'ecgreport'";
    QTest::newRow("statement in mode 1")
        << "selectRecordEcgDiagnosisId" << 1 << "SELECT rid FROM \"ecgdiagnosis\" AND verify = 1";
}

void TstEcgDbSql::linkModes()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QCOMPARE(EcgDbSql::instance()->sqlMapValue(name, mode), text);
    // Only checkStatus has its getter checked across modes here. The other names are checked only
    // through sqlMapValue.
    if (name == QLatin1String("checkStatus"))
        QCOMPARE(EcgDbSql::instance()->selectConditionCheckStatus(mode), text);
}

QString TstEcgDbSql::writeFile(const QByteArray &content)
{
    const QString path = m_dir.filePath(QStringLiteral("dbsql%1.xml").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

void TstEcgDbSql::walk_data()
{
    // An empty value means no file is written at all. The row then points the catalogue at
    // absent.xml instead.
    QTest::addColumn<QByteArray>("xml");  // empty: no file at all
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    // With two limitNumber elements the second one wins, and the entry is counted once, so the
    // size is 1.
    QTest::newRow("a later element replaces an earlier one")
        << QByteArray("<dbsql><limitNumber>LIMIT 1</limitNumber><limitNumber>LIMIT 2</limitNumber></dbsql>")
        << "limitNumber" << "LIMIT 2" << 1;
    // Only pid and name are loaded, giving a size of 2. The limitNumber element after the closing
    // group tag is never read.
    QTest::newRow("nothing after a group is read")
        << QByteArray("<dbsql><selectCondition><pid>WHERE pid = 1</pid><name>WHERE name = 2</name>"
                      "</selectCondition><limitNumber>LIMIT 1</limitNumber></dbsql>")
        << "limitNumber" << QString() << 2;
    // The comment node is skipped and the &gt; entity comes back as ">". limitNumber, pid and age
    // give 3 entries.
    QTest::newRow("condition inside the group")
        << QByteArray("<dbsql><limitNumber>LIMIT 1</limitNumber><selectCondition><pid>WHERE pid = 1</pid>"
                      "<!-- note --><age>WHERE age &gt;= %d</age></selectCondition></dbsql>")
        << "age" << "WHERE age >= %d" << 3;
    // An element name outside the catalogue adds no entry and can't be looked up. Only limitNumber
    // counts.
    QTest::newRow("unknown element names are passed over")
        << QByteArray("<dbsql><dropEverything>DROP TABLE x</dropEverything><limitNumber>LIMIT 1</limitNumber></dbsql>")
        << "dropEverything" << QString() << 1;
    // Newlines, tabs and runs of spaces collapse to single spaces, and the ends are trimmed. So
    // "\n   LIMIT\t%d,\n\n %d  " reads as "LIMIT %d, %d".
    QTest::newRow("white space is simplified")
        << QByteArray("<dbsql><limitNumber>\n   LIMIT\t%d,\n\n %d  </limitNumber></dbsql>")
        << "limitNumber" << "LIMIT %d, %d" << 1;
    // A file that is not well formed leaves the catalogue empty. Even the limitNumber element read
    // before the error is not kept.
    QTest::newRow("not well-formed") << QByteArray("<dbsql><limitNumber>LIMIT 1</dbsql>")
                                     << "limitNumber" << QString() << 0;
    QTest::newRow("missing file") << QByteArray() << "limitNumber" << QString() << 0;
}

void TstEcgDbSql::walk()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, size);
    // QVERIFY stops the row here if writeFile could not produce the file.
    const QString path = xml.isEmpty() ? m_dir.filePath(QStringLiteral("absent.xml")) : writeFile(xml);
    QVERIFY(!path.isEmpty());
    EcgDbSql catalogue(path);
    QCOMPARE(catalogue.size(), size);
    QCOMPARE(catalogue.sqlMapValue(name, EcgDbSql::LinkWhere), text);
    // An empty catalogue must also give empty text through the getter, not only through
    // sqlMapValue.
    if (size == 0)
        QVERIFY(catalogue.limitNumber().isEmpty());
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgDbSql)
#include "tst_ecgdbsql.moc"
