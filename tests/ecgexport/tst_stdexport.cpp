// The export driver: settings, the naming rule and its cleaning, the format
// dispatch with its progress, cancel, the record copy, reported failures and
// the report values written into the export's own facade.

#include "ecgfile.h"
#include "ecgtohl7.h"
#include "exporttest.h"
#include "recordbuilder.h"
#include "stdexport.h"
#include "stdtextexport.h"
#include "tempappdir.h"
#include "uxecgfile.h"
#include "veltrintest.h"

#include "diagnoseinfo.h"
#include "dicomcheck.h"
#include "filemode.h"
#include "testdata.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <limits>
#include <new>
#include <stdexcept>

namespace {

// Sets the cancel flag while the n-th format (1-based) is being written, so
// that flag is seen only after that file.
class CancellingExport : public StdExport
{
public:
    CancellingExport(std::atomic<bool> *flag, int during) : m_flag(flag), m_during(during) {}
    QStringList written;

protected:
    bool writeFormat(const ExportFormat &format, const QString &fileName) override
    {
        if (++m_count == m_during)
            *m_flag = true;
        const bool ok = StdExport::writeFormat(format, fileName);
        if (ok)
            written.append(QFileInfo(fileName).fileName());
        return ok;
    }

private:
    std::atomic<bool> *m_flag;
    int m_during;
    int m_count = 0;
};

// Its HL7 writer runs out of memory and its INI writer throws an error of
// its own; the other writers write.
class ThrowingExport : public StdExport
{
protected:
    bool writeFormat(const ExportFormat &format, const QString &fileName) override
    {
        if (format.kind == FormatHl7)
            throw std::bad_alloc();
        if (format.kind == FormatIni)
            throw std::runtime_error("template broken");
        return StdExport::writeFormat(format, fileName);
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// Replaces the waveform of a record of this lead count with 10 s of zeros
// (a flat record), through the save steps; false when it cannot.
bool flattenRecord(const QString &record, int leads)
{
    const QByteArray name = QFile::encodeName(record);
    ecg_head_t *head = ecg_load(name.constData());
    if (!head)
        return false;
    const std::vector<qint16> zeros(size_t((leads + 1) * 10000), 0);
    ecg_setopt(head, ECG_NO_WAVEFORM_DATA, zeros.data(), int(zeros.size() * 2));
    ecg_set_int(head, ECG_NO_WAVEFORM_SIZE, int(zeros.size() * 2));
    const bool written = ecg_exec(head, name.constData()) == 1;
    ecg_free(head);
    return written;
}

} // namespace

class TstStdExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settings_data();
    void settings();
    void settingsRefused_data();
    void settingsRefused();
    void fileName_data();
    void fileName();
    void filesStayInFolder_data();
    void filesStayInFolder();
    void formatLists_data();
    void formatLists();
    void noFormatCopiesRecord();
    void cancelDuringSecondOfThree();
    void cancelBeforeFirst();
    void failuresNamedOthersWritten_data();
    void failuresNamedOthersWritten();
    void writeWholeKeepsEarlierFile();
    void exceptionFailsItsFileOnly();
    void recordCopyRemovedAndChecked();
    void reportValues_data();
    void reportValues();
    void reportRefusedLeavesRecord();
    void signedReportShowsSigner();
    void everyFormatReadable_data();
    void everyFormatReadable();
    void killedExportLeftoversRemoved();
    void killedWhileWriting_data();
    void killedWhileWriting();
    void dicomLongValues_data();
    void dicomLongValues();
    void dicomOtherRecordingAtName();
    void flatRecordSignedWithoutImage();
    void dicomInstanceFollowsContent();
    void dicomChangedBackBecomesCurrent();
    void unmeasuredLeftOutEverywhere_data();
    void unmeasuredLeftOutEverywhere();
    void hl7SchemaCopiesLaidOutOnce();

private:
    // Opens the test record into file.
    void openRecord(UxEcgFile &file);

    TempAppDir m_app;
    QString m_record;
    QString m_checkTime;
    QString m_out;       // export folder of one test
    QString m_outParent; // its parent: nothing may land beside the folder
    std::unique_ptr<QTemporaryDir> m_scratch;
};

void TstStdExport::initTestCase()
{
    QVERIFY(m_app.isValid());
    m_record = m_app.filePath(QStringLiteral("data/record.zelecg"));
    QVERIFY(RecordBuilder::build(m_record));
    UxEcgFile file;
    openRecord(file);
    m_checkTime = QString::fromUtf8(file.fileInfo().recordTime);
    QCOMPARE(m_checkTime.size(), 14);
}

void TstStdExport::init()
{
    m_scratch.reset(new QTemporaryDir);
    QVERIFY(m_scratch->isValid());
    m_outParent = m_scratch->path();
    m_out = m_outParent + QStringLiteral("/out");
}

void TstStdExport::cleanup()
{
    // The HL7 schema copies beside the program, as a test left them.
    const QString schemas = m_app.path() + QStringLiteral("/hl7schema");
    QDir(schemas).removeRecursively();
    QFile::remove(schemas);
    StdTextExport::setTemplateDir(QString());
    qunsetenv("TMPDIR");
    m_scratch.reset();
}

void TstStdExport::openRecord(UxEcgFile &file)
{
    QVERIFY(file.open(QFile::encodeName(m_record).constData()));
    file.readAll();
}

void TstStdExport::settings_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<int>("expGrid");
    QTest::addColumn<int>("expDpi");
    QTest::addColumn<int>("expDirection");
    QTest::addColumn<int>("expPageSize");

    QTest::newRow("as written") << "on" << "300" << "portrait" << "A5" << 1 << 300 << 1 << 1;
    QTest::newRow("off landscape A4") << "off" << "150" << "landscape" << "A4" << 0 << 150 << 0 << 0;
    QTest::newRow("other letter cases") << "ON" << "300" << "Portrait" << "a5" << 0 << 300 << 0 << 0;
    QTest::newRow("Letter") << "on" << "300" << "portrait" << "Letter" << 1 << 300 << 1 << 2;
    QTest::newRow("unknown size reads as A4") << "on" << "300" << "portrait" << "Legal" << 1 << 300 << 1 << 0;
    QTest::newRow("Dpi not a number") << "on" << "fine" << "landscape" << "A4" << 1 << 300 << 0 << 0;
    QTest::newRow("Dpi 0") << "on" << "0" << "landscape" << "A4" << 1 << 300 << 0 << 0;
    QTest::newRow("Dpi 50") << "on" << "50" << "landscape" << "A4" << 1 << 50 << 0 << 0;
    QTest::newRow("Dpi above range") << "on" << "99999" << "landscape" << "A4" << 1 << 300 << 0 << 0;
}

void TstStdExport::settings()
{
    QFETCH(QString, grid);
    QFETCH(QString, dpi);
    QFETCH(QString, direction);
    QFETCH(QString, pageSize);
    QJsonObject base{{"ExportPath", "/srv/out"},      {"InstitutionName", "Clinic"}, {"Format", "pdf,json"},
                     {"Scaling", 80.5},               {"Grid", grid},                {"Dpi", dpi},
                     {"Direction", direction},        {"PageSize", pageSize},        {"NameMode", idTimeRule()}};
    const QString text = QString::fromUtf8(QJsonDocument(QJsonObject{{"BaseSetting", base}}).toJson());
    StdExport e;
    QVERIFY(e.setExportArg(QStringLiteral("20240102030405"), QStringLiteral("P1"), text));
    const StdEcgExportArg &a = e.exportArg();
    QCOMPARE(a.exportPath, QStringLiteral("/srv/out"));
    QCOMPARE(a.fileName, QStringLiteral("P1_20240102030405"));
    QCOMPARE(a.institutionName, QStringLiteral("Clinic"));
    QCOMPARE(a.format, QStringLiteral("pdf,json"));
    QCOMPARE(a.scaling, 80.5);
    QTEST(a.grid, "expGrid");
    QTEST(a.dpi, "expDpi");
    QTEST(a.direction, "expDirection");
    QTEST(a.pageSize, "expPageSize");
    QVERIFY(a.signPath.isEmpty());
}

void TstStdExport::settingsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("not JSON") << QStringLiteral("{\"BaseSetting\":");
}

void TstStdExport::settingsRefused()
{
    QFETCH(QString, text);
    StdExport e;
    QVERIFY(e.setExportArg(QString(), QString(), exportInfoText("/a", "pdf")));
    QVERIFY(!e.setExportArg(QStringLiteral("T"), QStringLiteral("P"), text));
    QVERIFY(!e.errorString().isEmpty());
    QCOMPARE(e.exportArg().exportPath, QStringLiteral("/a"));
}

void TstStdExport::fileName_data()
{
    QTest::addColumn<QJsonArray>("rule");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    const QJsonArray timeDash{nameModeItem(2, "-"), nameModeItem(0, "")};
    QTest::newRow("P_T") << idTimeRule() << "P" << "P_20240102030405";
    QTest::newRow("T-") << timeDash << "P" << "20240102030405-";
    QTest::newRow("empty rule") << QJsonArray() << "P" << "";
    QTest::newRow("modes 0 only") << QJsonArray{nameModeItem(0, ""), nameModeItem(0, "")} << "P" << "";
    QTest::newRow("unknown mode keeps delimiter") << QJsonArray{nameModeItem(7, "x"), nameModeItem(1, "")} << "P"
                                                  << "xP";
    QTest::newRow("ordinary id") << idTimeRule() << "PTB-S0010 (2)" << "PTB-S0010 (2)_20240102030405";
    // A leading dot would hide the file: every leading dot becomes "_".
    QTest::newRow("../x") << idTimeRule() << "../x" << "___x_20240102030405";
    QTest::newRow("..\\x") << idTimeRule() << "..\\x" << "___x_20240102030405";
    QTest::newRow(".hidden") << idTimeRule() << ".hidden" << "_hidden_20240102030405";
    QTest::newRow("inner dots stay") << idTimeRule() << "a..b." << "a..b._20240102030405";
    QTest::newRow("a/b") << idTimeRule() << "a/b" << "a_b_20240102030405";
    QTest::newRow("C:x") << idTimeRule() << "C:x" << "C_x_20240102030405";
    QTest::newRow("reserved") << idTimeRule() << "*?\"<>|" << "_______20240102030405";
    QTest::newRow("line feed") << idTimeRule() << "a\nb" << "a_b_20240102030405";
    QTest::newRow("DEL and tab") << idTimeRule() << "a\x7f\tb" << "a__b_20240102030405";
    QTest::newRow(".. alone") << QJsonArray{nameModeItem(1, "")} << ".." << "";
    QTest::newRow(". alone") << QJsonArray{nameModeItem(1, "")} << "." << "";
    QTest::newRow(".. with time") << idTimeRule() << ".." << "___20240102030405";
    QTest::newRow("delimiter with separator") << QJsonArray{nameModeItem(1, "/")} << "P" << "P_";
    QTest::newRow("300 characters") << idTimeRule() << QString(300, 'a') << QString(200, 'a');
    QTest::newRow("Chinese") << idTimeRule() << QString::fromUtf8("张三") << QString::fromUtf8("张三_20240102030405");
    // 3 bytes each: 66 characters fit into 200 bytes, the 67th would not.
    QTest::newRow("long Chinese") << QJsonArray{nameModeItem(1, "")} << QString(100, QChar(0x5F20))
                                  << QString(66, QChar(0x5F20));
    // A character outside the basic plane is never cut in half.
    QString emoji;
    for (int i = 0; i < 60; ++i)
        emoji += QString::fromUcs4(U"\U0001F600");
    QTest::newRow("4-byte characters") << QJsonArray{nameModeItem(1, "")} << emoji << emoji.left(100);
}

void TstStdExport::fileName()
{
    QFETCH(QJsonArray, rule);
    QFETCH(QString, id);
    QTEST(StdExport::getExportFileName(rule, QStringLiteral("20240102030405"), id), "expected");
}

void TstStdExport::filesStayInFolder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QJsonArray>("rule");
    QTest::addColumn<QString>("expected"); // file name without the suffix; "T" stands for the record time

    const QJsonArray idOnly{nameModeItem(1, "")};
    QTest::newRow("P_T") << "P" << idTimeRule() << "P_T";
    QTest::newRow("T-") << "P" << QJsonArray{nameModeItem(2, "-"), nameModeItem(0, "")} << "T-";
    QTest::newRow("empty rule") << "P" << QJsonArray() << "record";
    QTest::newRow("../x") << "../x" << idOnly << "___x";
    QTest::newRow("..\\x") << "..\\x" << idOnly << "___x";
    QTest::newRow("a/b") << "a/b" << idOnly << "a_b";
    QTest::newRow("..") << ".." << idOnly << "record";
    QTest::newRow("C:x") << "C:x" << idOnly << "C_x";
    QTest::newRow("line feed") << "a\nb" << idOnly << "a_b";
    QTest::newRow("300 characters") << QString(300, 'b') << idOnly << QString(200, 'b');
    QTest::newRow("Chinese") << QString::fromUtf8("李四") << idTimeRule() << QString::fromUtf8("李四_T");
}

void TstStdExport::filesStayInFolder()
{
    QFETCH(QString, id);
    QFETCH(QJsonArray, rule);
    QFETCH(QString, expected);
    expected.replace(QLatin1Char('T'), m_checkTime);

    UxEcgFile file;
    openRecord(file);
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, id, exportInfoText(m_out, "json,ini", rule)));
    QVERIFY(e.setDiagnoseArg(QString()));
    e.setEcgPath(m_record);
    QVERIFY2(e.exec(), qPrintable(e.errorString()));
    QCOMPARE(filesBelow(m_outParent),
             QStringList({"out/" + expected + ".ini", "out/" + expected + ".json"}));
}

void TstStdExport::formatLists_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QStringList>("failed");

    const QString unavailable = StdExport::formatUnavailableText();
    QTest::newRow("pdf,hl7") << "pdf,hl7" << QStringList{"B.aECG", "B.pdf"} << QList<int>{35, 67, 100}
                             << QStringList();
    QTest::newRow("empty piece") << "pdf,,png" << QStringList{"B.pdf", "B.png"} << QList<int>{35, 56, 78, 100}
                                 << QStringList();
    QTest::newRow("capitals") << "PDF" << QStringList() << QList<int>{35, 100} << QStringList();
    QTest::newRow("dicom") << "dicom" << QStringList{"B.dcm"} << QList<int>{35, 100} << QStringList();
    QTest::newRow("text and images")
        << "xml,png_wave,jpg_wave,ini,json,xml_not_wave,jpg"
        << QStringList{"B-nw.xml", "B-wave.jpg", "B-wave.png", "B.ini", "B.jpg", "B.json", "B.xml"}
        << QList<int>{35, 44, 53, 62, 72, 81, 90, 100} << QStringList();
}

void TstStdExport::formatLists()
{
    QFETCH(QString, format);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, progress);
    QFETCH(QStringList, failed);

    UxEcgFile file;
    openRecord(file);
    StdExport e;
    e.setEcgFile(&file);
    QSignalSpy spy(&e, &StdExport::sigExportProgress);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("B"), exportInfoText(m_out, format, {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(QString()));
    e.setEcgPath(m_record);
    QCOMPARE(e.exec(), failed.isEmpty());

    QStringList seen;
    for (const QList<QVariant> &args : spy)
        seen.append(QString::number(args.at(0).toInt()));
    QStringList expectedProgress;
    for (int p : progress)
        expectedProgress.append(QString::number(p));
    QCOMPARE(seen, expectedProgress);
    QCOMPARE(filesBelow(m_out), files);
    QStringList failedNames;
    for (const StdExportFailure &f : e.failures()) {
        failedNames.append(QFileInfo(f.fileName).fileName());
        QCOMPARE(f.reason, StdExport::formatUnavailableText());
    }
    QCOMPARE(failedNames, failed);
}

void TstStdExport::noFormatCopiesRecord()
{
    UxEcgFile file;
    openRecord(file);
    QVERIFY(QDir().mkpath(m_out));
    const QString target = m_out + QStringLiteral("/B.zelecg");
    {
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier copy");
    }
    StdExport e;
    e.setEcgFile(&file);
    QSignalSpy spy(&e, &StdExport::sigExportProgress);
    // The report values go into the facade, never into the copy of the stored file.
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("B"), exportInfoText(m_out + "/new", "", {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(QStringLiteral(R"({"PatientInfo":{"Name":"Changed"}})")));
    e.setEcgPath(m_record);
    QVERIFY(e.exec());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(filesBelow(m_out), QStringList({"B.zelecg", "new/B.zelecg"}));
    QCOMPARE(fileBytes(m_out + "/new/B.zelecg"), fileBytes(m_record));

    // An earlier copy is replaced.
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("B"), exportInfoText(m_out, "", {nameModeItem(1, "")})));
    QVERIFY(e.exec());
    QCOMPARE(fileBytes(target), fileBytes(m_record));

    // A stored file that is gone is a failure naming the copy.
    e.setEcgPath(m_record + QStringLiteral(".missing"));
    QVERIFY(!e.exec());
    QCOMPARE(e.failures().size(), 1);
    QCOMPARE(e.failures().at(0).fileName, target);
    QCOMPARE(fileBytes(target), fileBytes(m_record));
}

void TstStdExport::cancelDuringSecondOfThree()
{
    UxEcgFile file;
    openRecord(file);
    std::atomic<bool> cancel{false};
    CancellingExport e(&cancel, 2);
    e.setEcgFile(&file);
    QSignalSpy spy(&e, &StdExport::sigExportProgress);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("B"), exportInfoText(m_out, "json,pdf,ini", {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(QString()));
    e.setEcgPath(m_record);
    QVERIFY(e.exec(&cancel));
    QCOMPARE(e.written, QStringList({"B.json", "B.pdf"}));
    QCOMPARE(filesBelow(m_out), QStringList({"B.json", "B.pdf"}));
    QCOMPARE(spy.count(), 3); // 35, 56, 78: nothing after the cancel is seen
    QCOMPARE(spy.last().at(0).toInt(), 78);
}

void TstStdExport::cancelBeforeFirst()
{
    UxEcgFile file;
    openRecord(file);
    std::atomic<bool> cancel{true};
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("B"), exportInfoText(m_out, "json,pdf", {nameModeItem(1, "")})));
    e.setEcgPath(m_record);
    QVERIFY(e.exec(&cancel));
    QCOMPARE(filesBelow(m_out), QStringList());
}

void TstStdExport::failuresNamedOthersWritten_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("failedFile");

    QTest::newRow("missing template") << "template" << "json,pdf,ini" << QStringList{"B.pdf"} << "B.json";
    QTest::newRow("painter failure") << "png target is a folder" << "json,png" << QStringList{"B.json"} << "B.png";
    QTest::newRow("text target is a folder") << "json target is a folder" << "json,ini" << QStringList{"B.ini"}
                                             << "B.json";
    QTest::newRow("failed temporary save") << "tmpdir" << "dicom,json" << QStringList{"B.json"} << "B.dcm";
    QTest::newRow("unwritable folder") << "folder is a file" << "json" << QStringList() << "out";
    QTest::newRow("HL7 target is a folder") << "aECG target is a folder" << "hl7,json" << QStringList{"B.json"}
                                            << "B.aECG";
    QTest::newRow("HL7 of a vector record") << "vector record" << "json,hl7" << QStringList{"B.json"} << "B.aECG";
    QTest::newRow("HL7 schema copy malformed") << "schema malformed" << "hl7,json" << QStringList{"B.json"} << "B.aECG";
    QTest::newRow("HL7 schema folder is a file") << "schema folder is a file" << "hl7,json" << QStringList{"B.json"}
                                                 << "B.aECG";
    QTest::newRow("HL7 data-type copy is a folder") << "schema copy is a folder" << "hl7,json" << QStringList{"B.json"}
                                                    << "B.aECG";
    QTest::newRow("HL7 vocabulary copy is a named pipe") << "schema copy is a pipe" << "hl7,json"
                                                         << QStringList{"B.json"} << "B.aECG";
}

void TstStdExport::failuresNamedOthersWritten()
{
    QFETCH(QString, fault);
    QFETCH(QString, format);
    QFETCH(QStringList, written);
    QFETCH(QString, failedFile);

    if (fault == "template") {
        StdTextExport::setTemplateDir(m_outParent + QStringLiteral("/no-templates"));
        format.remove(",ini"); // every text form reads the same folder
    } else if (fault.endsWith("is a folder") && !fault.startsWith("schema")) {
        QVERIFY(QDir().mkpath(m_out + "/B." + fault.section(' ', 0, 0) + "/inside"));
    } else if (fault == "tmpdir") {
        // A file where the temporary folder should be: Qt would take a
        // missing one for no folder at all and fall back to the working one.
        QFile blocker(m_outParent + QStringLiteral("/not-a-tmp"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        qputenv("TMPDIR", QFile::encodeName(blocker.fileName()));
    } else if (fault == "folder is a file") {
        QFile blocker(m_out);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // The copy of the message-type schema beside the program cut short, or a
    // file where its folder should be.
    const QString schemaFolder = m_app.path() + QStringLiteral("/hl7schema");
    if (fault == "schema malformed") {
        QVERIFY(EcgToHl7::layOutSchemas(schemaFolder));
        QFile schema(schemaFolder + QStringLiteral("/PORT_MT020001.xsd"));
        QVERIFY(schema.open(QIODevice::ReadWrite));
        QVERIFY(schema.resize(schema.size() / 2));
    } else if (fault == "schema folder is a file") {
        QFile blocker(schemaFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (fault == "schema copy is a folder") {
        QVERIFY(EcgToHl7::layOutSchemas(schemaFolder));
        QVERIFY(QFile::remove(schemaFolder + QStringLiteral("/datatypes.xsd")));
        QVERIFY(QDir().mkdir(schemaFolder + QStringLiteral("/datatypes.xsd")));
    } else if (fault == "schema copy is a pipe") {
        QVERIFY(EcgToHl7::layOutSchemas(schemaFolder));
        QVERIFY(QFile::remove(schemaFolder + QStringLiteral("/voc.xsd")));
        QCOMPARE(::mkfifo(QFile::encodeName(schemaFolder + QStringLiteral("/voc.xsd")).constData(), 0600), 0);
    }

    QString record = m_record;
    if (fault == "vector record") {
        // The annotated-ECG writer refuses it and gives its reason.
        record = m_outParent + QStringLiteral("/vector.zelecg");
        QVERIFY(RecordBuilder::build(record));
        const QByteArray path = QFile::encodeName(record);
        ecg_head_t *head = ecg_load(path.constData());
        QVERIFY(head);
        ecg_set_int(head, ECG_NO_BASE_TYPE, 1);
        QVERIFY(ecg_exec(head, path.constData()));
        ecg_free(head);
    }

    UxEcgFile file;
    QVERIFY(file.open(QFile::encodeName(record).constData()));
    file.readAll();
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("B"), exportInfoText(m_out, format, {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(QString()));
    e.setEcgPath(record);
    QVERIFY(!e.exec());
    QCOMPARE(e.failures().size(), 1);
    QCOMPARE(QFileInfo(e.failures().at(0).fileName).fileName(), failedFile);
    QVERIFY(!e.failures().at(0).reason.isEmpty());
    if (fault == "vector record")
        QCOMPARE(e.failures().at(0).reason, EcgToHl7::tr("HL7文件只支持常规心电图和节律分析记录！"));
    if (fault == "schema malformed")
        QCOMPARE(e.failures().at(0).reason,
                 QStringLiteral("HL7模板文件“%1”无法读取（XML格式异常）！").arg(schemaFolder + QStringLiteral("/PORT_MT020001.xsd")));
    if (fault == "schema folder is a file")
        QCOMPARE(e.failures().at(0).reason, EcgToHl7::tr("HL7模板文件夹“%1”无法创建！").arg(schemaFolder));
    if (fault == "schema copy is a folder")
        QCOMPARE(e.failures().at(0).reason,
                 QStringLiteral("HL7模板文件“%1”无法读取（不是普通文件）！").arg(schemaFolder + QStringLiteral("/datatypes.xsd")));
    if (fault == "schema copy is a pipe")
        QCOMPARE(e.failures().at(0).reason,
                 QStringLiteral("HL7模板文件“%1”无法读取（不是普通文件）！").arg(schemaFolder + QStringLiteral("/voc.xsd")));
    if (QFileInfo(m_out).isDir()) {
        QStringList files = filesBelow(m_out);
        files.removeAll(QStringLiteral("B.png/inside"));
        files.removeAll(QStringLiteral("B.aECG/inside"));
        QCOMPARE(files.filter(QStringLiteral("B.")).filter(QRegularExpression("^B\\.[a-z]+$")), written);
        QCOMPARE(files.filter(QStringLiteral(".part-")), QStringList());
    }
}

// The first HL7 export lays HL7's schemas out beside the program; a later one
// finds them in place and reads them as they are, without copying again.
void TstStdExport::hl7SchemaCopiesLaidOutOnce()
{
    const QString folder = m_app.path() + QStringLiteral("/hl7schema");
    auto exportHl7 = [&] {
        UxEcgFile file;
        openRecord(file);
        StdExport e;
        e.setEcgFile(&file);
        if (!e.setExportArg(m_checkTime, QStringLiteral("B"), exportInfoText(m_out, "hl7", {nameModeItem(1, "")}))
            || !e.setDiagnoseArg(QString()))
            return false;
        e.setEcgPath(m_record);
        return e.exec();
    };
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(exportHl7());
    for (const std::string &name : EcgToHl7::schemaNames()) {
        QFile copy(folder + '/' + QString::fromStdString(name));
        QFile carried(QStringLiteral(":/hl7schema/") + QString::fromStdString(name));
        QVERIFY(copy.open(QIODevice::ReadOnly) && carried.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), carried.readAll());
    }
    QFile vocabulary(folder + QStringLiteral("/voc.xsd"));
    QVERIFY(vocabulary.open(QIODevice::Append));
    vocabulary.write("<!-- kept -->\n");
    vocabulary.close();
    QVERIFY(QFile::remove(m_out + QStringLiteral("/B.aECG")));
    QVERIFY(exportHl7());
    QVERIFY(QFile::exists(m_out + QStringLiteral("/B.aECG")));
    QVERIFY(vocabulary.open(QIODevice::ReadOnly));
    QVERIFY(vocabulary.readAll().endsWith("<!-- kept -->\n"));
}

// A writer that throws (the heap exhausted, say) fails its own file with the
// reason, and the export goes on: the program is not ended.
void TstStdExport::exceptionFailsItsFileOnly()
{
    UxEcgFile file;
    openRecord(file);
    ThrowingExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("B"), exportInfoText(m_out, "hl7,json,ini", {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(QString()));
    e.setEcgPath(m_record);
    QVERIFY(!e.exec());
    QCOMPARE(e.failures(),
             (QVector<StdExportFailure>{ { m_out + QStringLiteral("/B.aECG"), QStringLiteral("导出时出错（内存不足）！") },
                                         { m_out + QStringLiteral("/B.ini"), QStringLiteral("导出时出错（template broken）！") } }));
    QCOMPARE(e.writtenFiles(), QStringList{ m_out + QStringLiteral("/B.json") });
    QCOMPARE(filesBelow(m_out), QStringList{ "B.json" });
}

void TstStdExport::writeWholeKeepsEarlierFile()
{
    QVERIFY(QDir().mkpath(m_out));
    const QString target = m_out + QStringLiteral("/B.dcm");
    auto writeText = [](const QByteArray &bytes) {
        return [bytes](const QString &part) {
            QFile f(part);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
    };
    QVERIFY(StdExport::writeWhole(target, writeText("first")));
    QCOMPARE(fileBytes(target), QByteArray("first"));

    // A writer that fails half-way: the earlier file stays, no part is left.
    const bool ok = StdExport::writeWhole(target, [](const QString &part) {
        QFile f(part);
        f.open(QIODevice::WriteOnly);
        f.write("half");
        return false;
    });
    QVERIFY(!ok);
    QCOMPARE(fileBytes(target), QByteArray("first"));
    QCOMPARE(filesBelow(m_out), QStringList({"B.dcm"}));

    QVERIFY(StdExport::writeWhole(target, writeText("second")));
    QCOMPARE(fileBytes(target), QByteArray("second"));
    QCOMPARE(filesBelow(m_out), QStringList({"B.dcm"}));
}

void TstStdExport::recordCopyRemovedAndChecked()
{
    UxEcgFile file;
    openRecord(file);
    QByteArray name = "Copy Name";
    uxecgst::patientInfo_t p = file.patientInfo();
    p.name = name;
    QVERIFY(file.updatePatientInfo(p));
    QString path;
    {
        const StdExport::RecordCopy copy(&file);
        QVERIFY2(copy.isValid(), qPrintable(copy.errorString()));
        path = copy.path();
        UxEcgFile reread;
        QVERIFY(reread.load(QFile::encodeName(path).constData()));
        QCOMPARE(reread.patientInfo().name, name); // the values in memory, not the stored file
        StdExport::RecordCopy second(&file);
        QVERIFY(second.path() != path);
    }
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));

    UxEcgFile empty;
    const StdExport::RecordCopy none(&empty);
    QVERIFY(!none.isValid());
    QCOMPARE(none.errorString(), StdExport::tr("保存心电临时文件失败！"));
}

void TstStdExport::reportValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("pid");
    QTest::addColumn<char>("gender");
    QTest::addColumn<int>("hr");
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QString>("sign");

    // The record as built: PTB-S0010, 'F', 75, "3x4".
    QTest::newRow("empty text keeps the record") << QString() << QByteArray("PTB-S0010") << 'F' << 75
                                                 << QByteArray("3x4") << QString();
    QTest::newRow("empty object writes zeros") << "{}" << QByteArray() << char(0) << 0 << QByteArray() << QString();
    QTest::newRow("Gender Latin letter")
        << R"({"PatientInfo":{"Pid":"Q1","Gender":"Male"},"DiagnosisInfo":{"HR":61,"Sign":"dr.png","Layout":"6x2"}})"
        << QByteArray("Q1") << 'M' << 61 << QByteArray("6x2") << "dr.png";
    QTest::newRow("Gender Latin-1") << QString::fromUtf8(R"({"PatientInfo":{"Gender":"é"}})") << QByteArray()
                                    << char(0xE9) << 0 << QByteArray() << QString();
    QTest::newRow("Gender outside Latin-1") << QString::fromUtf8(R"({"PatientInfo":{"Gender":"男"}})") << QByteArray()
                                            << char(0) << 0 << QByteArray() << QString();
    QTest::newRow("Gender empty") << R"({"PatientInfo":{"Gender":""}})" << QByteArray() << char(0) << 0
                                  << QByteArray() << QString();
    QTest::newRow("Layout of 200 bytes") << R"({"DiagnosisInfo":{"Layout":")" + QString(200, 'L') + R"("}})"
                                         << QByteArray() << char(0) << 0 << QByteArray(127, 'L') << QString();
}

void TstStdExport::reportValues()
{
    QFETCH(QString, text);
    UxEcgFile file;
    openRecord(file);
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setDiagnoseArg(text));
    QTEST(file.patientInfo().id, "pid");
    QTEST(file.patientInfo().gender, "gender");
    QTEST(file.measureInfo().hr, "hr");
    QTEST(file.drawInfo().layout, "layout");
    QTEST(e.diagnoseArg().Sign, "sign");
    if (text == QLatin1String("{}")) {
        QCOMPARE(file.patientInfo().name, QByteArray());
        QCOMPARE(file.patientInfo().age, 0);
        QCOMPARE(file.measureInfo().qrs, 0);
        QCOMPARE(file.measureInfo().rv5, 0.f);
        QCOMPARE(file.measureInfo().diagnosis, QByteArray());
        QCOMPARE(file.drawInfo().templatePos, QByteArray());
    }
    // The stored file is never written.
    UxEcgFile stored;
    QVERIFY(stored.load(QFile::encodeName(m_record).constData()));
    QCOMPARE(stored.patientInfo().id, QByteArray("PTB-S0010"));
}

void TstStdExport::reportRefusedLeavesRecord()
{
    UxEcgFile file;
    openRecord(file);
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(!e.setDiagnoseArg(QStringLiteral("{\"PatientInfo\":")));
    QVERIFY(!e.errorString().isEmpty());
    QCOMPARE(file.patientInfo().id, QByteArray("PTB-S0010"));
    QCOMPARE(file.measureInfo().hr, 75);
}

// A signed report, as the report list hands it over, exports a page that
// names the signing doctor and the time of signing, as a PDF reader finds
// them; an unsigned one shows the heading alone.
void TstStdExport::signedReportShowsSigner()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    for (const bool isSigned : {true, false}) {
        UxEcgFile file;
        openRecord(file);
        diagnoseInfo_t info;
        DiagnoseInfo::fromRecordPatient(file.patientInfo(), info);
        DiagnoseInfo::fromRecordMeasure(file.measureInfo(), info);
        info.Layout = QStringLiteral("3x4");
        info.Speed = 25;
        info.LimbGain = info.ChestGain = 10;
        if (isSigned) {
            info.DiagnosticDoctor = QStringLiteral("Ilse Varga");
            info.DiagnosticTime = QStringLiteral("2026-12-12 14:05:33");
        }
        StdExport e;
        e.setEcgFile(&file);
        e.setEcgPath(m_record);
        QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("S1"), exportInfoText(m_out, QStringLiteral("pdf"))));
        QVERIFY(e.setDiagnoseArg(DiagnoseInfo::reportListJson(info)));
        QVERIFY(e.exec());
        const QString pdf = m_out + QStringLiteral("/S1_") + m_checkTime + QStringLiteral(".pdf");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(page.contains(QStringLiteral("确认报告并签字")), qPrintable(page));
        QCOMPARE(page.contains(QStringLiteral("Ilse Varga")), isSigned);
        QCOMPARE(page.contains(QStringLiteral("2026-12-12 14:05:33")), isSigned);
        QCOMPARE(page.contains(QStringLiteral("诊断时间")), isSigned);
        QFile::remove(pdf);
    }
}

namespace {

// Runs a reader; its standard output, or a null array when it failed.
QByteArray runReader(const QString &program, const QStringList &arguments, QString *diagnostics = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (diagnostics)
            *diagnostics = QString::fromUtf8(p.readAllStandardError());
        return QByteArray();
    }
    const QByteArray out = p.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;      // ran well: never null
}

// A DICOM file's identity as pydicom reads it: its bytes, SOP Instance UID
// (which must equal the file meta's), Series Instance UID, Instance Number
// and Content Date and Time. Empty UIDs when it cannot be read.
struct DicomIdentity { QByteArray bytes; QString sop, series, number, content; };

DicomIdentity readDicomIdentity(const QString &path)
{
    static const char script[] =
        "import sys, pydicom\n"
        "d = pydicom.dcmread(sys.argv[1])\n"
        "assert d.file_meta.MediaStorageSOPInstanceUID == d.SOPInstanceUID\n"
        "sys.stdout.write(' '.join([d.SOPInstanceUID, d.SeriesInstanceUID, str(d.InstanceNumber),\n"
        "                           d.ContentDate + d.ContentTime]))\n";
    const QStringList values = QString::fromLatin1(runReader(QStringLiteral("/usr/bin/python3"),
                                                             { QStringLiteral("-c"), QString::fromLatin1(script), path }))
                                   .split(QLatin1Char(' '));
    if (values.size() != 4)
        return DicomIdentity();
    return { fileBytes(path), values[0], values[1], values[2], values[3] };
}

// A number that is no number, as any text of any format would show it.
bool showsNonFinite(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("(?i)(^|[^a-z])(-?nan|-?inf(inity)?)([^a-z]|$)"));
    return re.match(text).hasMatch();
}

} // namespace

void TstStdExport::everyFormatReadable_data()
{
    QTest::addColumn<QString>("format");
    for (const StdExport::ExportFormat &f : StdExport::exportFormats())
        QTest::newRow(f.name) << QString::fromLatin1(f.name);
}

// One table over every format: a record whose RV5 is no number, a Chinese
// patient, exported under the umask 027. Each file has the umask's mode
// (0640, like every other format), shows no "nan" or "inf" and is read by a
// reader of its kind; the report's RR reaches every format that carries it.
void TstStdExport::everyFormatReadable()
{
    QFETCH(QString, format);
    const QString record = m_outParent + QStringLiteral("/nan.zelecg");
    TestRecordOptions options;
    options.name = "张三";
    options.patientId = "住院-0042";
    options.rv5 = std::numeric_limits<float>::quiet_NaN();
    options.hr = 62;
    QVERIFY(RecordBuilder::build(record, options));

    // The report as the report page writes it, with its RR; then the record
    // as stored, whose RV5 is no number (a report always has a number).
    UxEcgFile stored;
    QVERIFY(stored.open(QFile::encodeName(record).constData()));
    stored.readAll();
    diagnoseInfo_t info;
    DiagnoseInfo::fromRecordPatient(stored.patientInfo(), info);
    DiagnoseInfo::fromRecordMeasure(stored.measureInfo(), info);
    info.RR = 968;
    info.DiagnosticDoctor = QStringLiteral("王医生");
    info.Sign = QStringLiteral("sign-wang.png");   // a signed report
    const QString report = DiagnoseInfo::diagnoseInfoToJson(info);

    const StdExport::ExportFormat *f = StdExport::findFormat(format);
    QVERIFY(f);
    for (const QString &diagnose : { report, QString() }) {
        const bool nan = diagnose.isEmpty();
        UxEcgFile file;
        QVERIFY(file.open(QFile::encodeName(record).constData()));
        file.readAll();
        QDir(m_out).removeRecursively();
        ScopedUmask mask(027);
        StdExport e;
        e.setEcgFile(&file);
        QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("P"), exportInfoText(m_out, format, {nameModeItem(1, "")})));
        QVERIFY(e.setDiagnoseArg(diagnose));
        e.setEcgPath(record);
        QVERIFY2(e.exec(), qPrintable(e.failures().value(0).reason));
        const QString path = m_out + QStringLiteral("/P") + QLatin1String(f->suffix);
        QCOMPARE(filesBelow(m_out), QStringList{ QFileInfo(path).fileName() });
        QCOMPARE(fileMode(path), 0640);

        QString why;
        QString text;                               // what a reader sees of the file
        QFile out(path);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        if (format == "json") {
            QJsonParseError error;
            const QJsonObject o = QJsonDocument::fromJson(bytes, &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            const QJsonObject d = o["tobrell"].toObject()["diagnosisInfo"].toObject();
            QVERIFY(d.contains("rv5"));
            QCOMPARE(d["rv5"].isNull(), nan);
            if (!nan)
                QCOMPARE(d["rr"].toInt(), 968);
            text = QString::fromUtf8(bytes);
        } else if (format == "ini") {
            QSettings settings(path, QSettings::IniFormat);
            settings.setIniCodec("UTF-8");
            QCOMPARE(settings.status(), QSettings::NoError);
            QCOMPARE(settings.value("patientInfo/name").toString(), QStringLiteral("张三"));
            if (!nan)
                QCOMPARE(settings.value("diagnosisInfo/rr").toString(), QStringLiteral("968"));
            text = QString::fromUtf8(bytes);
        } else if (format == "xml" || format == "xml_not_wave" || format == "hl7") {
            QStringList args{ "--noout" };
            if (format == "hl7")
                args << "--schema" << testDataPath(QStringLiteral("hl7-aecg-2003-12/schema/PORT_MT020001.xsd"));
            QVERIFY2(!runReader(QStandardPaths::findExecutable("xmllint"), args << path, &why).isNull(), qPrintable(why));
            text = QString::fromUtf8(bytes);
            if (!nan)
                QVERIFY(format == "hl7" ? text.contains("value=\"968\" unit=\"ms\"") : text.contains("<rr>968</rr>"));
        } else if (format == "dicom") {
            const QStringList findings = dciodvfyFindings(QStandardPaths::findExecutable("dciodvfy"), path);
            QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));
            text = QString::fromUtf8(runReader(QStandardPaths::findExecutable("dcmdump"), { "+U8", path }));
            QVERIFY(text.contains(QStringLiteral("Northfield Clinic")));
            // The signing doctor reads the study; an unsigned record has none.
            QCOMPARE(text.contains(QStringLiteral("[王医生]")), !nan);
            if (!nan)
                QVERIFY(text.contains(QStringLiteral("[968]")));
        } else if (format == "pdf") {
            text = QString::fromUtf8(runReader(QStandardPaths::findExecutable("pdftotext"), { path, "-" }, &why));
            QVERIFY2(text.contains(QStringLiteral("RV5")), qPrintable(why));
        } else {
            QImage image;
            QVERIFY(image.loadFromData(bytes));
            QVERIFY(!image.isNull());
        }
        QVERIFY2(!showsNonFinite(text), qPrintable(text.left(4000)));
    }
}

// A killed export leaves part files in the export folder and its record
// copy in the temporary folder: the next export removes them, and only them
// (a part file still being written, another program's file stay).
void TstStdExport::killedExportLeftoversRemoved()
{
    const QString tmp = m_outParent + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(tmp));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    QVERIFY(QDir().mkpath(m_out));

    // What a killed export left: an empty HL7 part, a cut DICOM part, a text
    // part, and a record copy with its lock file.
    const QStringList leftovers{ "P.aECG.part-Ab12Cd", "P.dcm.part-Zz9900", "P.json.part-qwerty" };
    for (const QString &name : leftovers) {
        QFile f(m_out + '/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (name.contains(".dcm"))
            f.write(QByteArray(300, 'D'));
    }
    const QString copy = tmp + QStringLiteral("/veltrin-export-Kd93jS");
    QVERIFY(QDir().mkpath(copy));
    for (const char *name : { "record.zelecg", "lock" }) {
        QFile f(copy + '/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder left before its lock was made: gone only once it is old.
    const QString unlockedNew = tmp + QStringLiteral("/veltrin-export-New001");
    const QString unlockedOld = tmp + QStringLiteral("/veltrin-export-Old001");
    QVERIFY(QDir().mkpath(unlockedNew) && QDir().mkpath(unlockedOld));
    struct utimbuf old { 1000000000, 1000000000 };
    QVERIFY(::utime(QFile::encodeName(unlockedOld).constData(), &old) == 0);

    // What stays: a part file a live export holds, names that only look alike.
    QFile held(m_out + QStringLiteral("/Q.pdf.part-Held01"));
    QVERIFY(held.open(QIODevice::WriteOnly));
    QVERIFY(::flock(held.handle(), LOCK_EX | LOCK_NB) == 0);
    const QStringList kept{ "Q.pdf.part-Held01", "notes.part-1", "report.dcm" };
    for (const QString &name : kept.mid(1)) {
        QFile f(m_out + '/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString liveCopy = tmp + QStringLiteral("/veltrin-export-Live01");
    QVERIFY(QDir().mkpath(liveCopy));
    QFile liveLock(liveCopy + QStringLiteral("/lock"));
    QVERIFY(liveLock.open(QIODevice::WriteOnly));
    QVERIFY(::flock(liveLock.handle(), LOCK_EX | LOCK_NB) == 0);

    UxEcgFile file;
    openRecord(file);
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("P"), exportInfoText(m_out, "hl7,dicom,json", {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(QString()));
    e.setEcgPath(m_record);
    QVERIFY(e.exec());

    QStringList expected = kept + QStringList{ "P.aECG", "P.dcm", "P.json" };
    expected.sort();
    QCOMPARE(filesBelow(m_out), expected);
    QStringList copies = QDir(tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(copies, QStringList({ "veltrin-export-Live01", "veltrin-export-New001" }));
}

void TstStdExport::killedWhileWriting_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("finished"); // the file a whole export leaves
    QTest::newRow("PDF page") << "pdf" << "P.pdf";
    QTest::newRow("PNG page") << "png" << "P.png";
    QTest::newRow("JPG waveform page") << "jpg_wave" << "P-wave.jpg";
    QTest::newRow("HL7") << "hl7" << "P.aECG";
    QTest::newRow("record copy") << "" << "P.zelecg";
}

// An export killed while it writes a file leaves beside the finished name only
// part files, and the next export removes them with the killed one's copy of
// the record.
void TstStdExport::killedWhileWriting()
{
    QFETCH(QString, format);
    QFETCH(QString, finished);
    const QString tmp = m_outParent + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(tmp) && QDir().mkpath(m_out));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    static const QRegularExpression part(QStringLiteral("\\.part-[A-Za-z0-9]{6}$"));
    // A writer seen with a file in the making may still finish it before the
    // kill lands: rounds until one is caught.
    bool caught = false;
    for (int round = 0; round < 20 && !caught; ++round) {
        QProcess child;
        child.setStandardOutputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QStringLiteral(EXPORT_CHILD), { m_record, m_out, format });
        QVERIFY(child.waitForStarted(10000));
        // Killed as soon as a file other than the finished one stands in the
        // folder: the writer is between making its file and naming it.
        QElapsedTimer elapsed;
        elapsed.start();
        auto making = [&] {
            QStringList left = QDir(m_out).entryList(QDir::Files | QDir::Hidden | QDir::System);
            left.removeAll(finished);
            return !left.isEmpty();
        };
        while (!making() && elapsed.elapsed() < 60000)
            ::usleep(100);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        for (const QString &name : QDir(m_out).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QVERIFY2(name == finished || (name.startsWith(finished + ".part-") && part.match(name).hasMatch()),
                     qPrintable(name));
            caught = caught || name != finished;
        }
    }
    QVERIFY2(caught, "a writer killed with its file in the making");

    UxEcgFile file;
    openRecord(file);
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("Q"), exportInfoText(m_out, "json", {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(QString()));
    e.setEcgPath(m_record);
    QVERIFY(e.exec());
    QStringList kept = QDir(m_out).entryList(QDir::Files | QDir::Hidden | QDir::System);
    kept.removeAll(finished);
    QCOMPARE(kept, QStringList{ QStringLiteral("Q.json") });
    QCOMPARE(QDir(tmp).entryList({ QStringLiteral("veltrin-export-*") }, QDir::AllEntries | QDir::Hidden), QStringList());
}

void TstStdExport::dicomLongValues_data()
{
    QTest::addColumn<QByteArray>("patientId");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("diagnosis");
    QTest::addColumn<QString>("reason");            // empty: the export succeeds
    QTest::addColumn<QByteArray>("shown");          // what dcmdump shows of the file; empty: no file

    // An identifier is never cut: no file, the reason named, the JSON written.
    QTest::newRow("200-character id: no DICOM file")
        << QByteArray(200, '7') << QByteArray("Mara Quist") << QStringLiteral("窦性心律")
        << QStringLiteral("标识 PatientID 有 200 个字符，超过 DICOM 允许的 64 个字符；标识不能截断，未写入 DICOM 文件！")
        << QByteArray();
    // A name is cut at a character boundary, and named.
    QTest::newRow("80-character name: cut and named")
        << QByteArray("P-1") << QByteArray(80, 'n') << QStringLiteral("窦性心律")
        << StdExport::tr("DICOM 文件已写入，但以下字段过长，已截断：%1").arg("PatientName")
        << "[" + QByteArray(64, 'n') + "]";
    // A statement of 1,100 characters is whole in the statement items (1,024
    // and 76 characters); only the top-level copy is cut, which loses nothing.
    QString statement;
    for (int k = 0; statement.size() < 1100; ++k)
        statement += QStringLiteral("ST-T change %1 in leads II, III, aVF; ").arg(k);
    statement.truncate(1100);
    QTest::newRow("1,100-character statement: whole, success")
        << QByteArray("P-1") << QByteArray("Mara Quist") << statement << QString() << QByteArray("[Mara Quist]");
}

void TstStdExport::dicomLongValues()
{
    QFETCH(QByteArray, patientId);
    QFETCH(QByteArray, name);
    QFETCH(QString, diagnosis);
    QFETCH(QString, reason);
    QFETCH(QByteArray, shown);
    const QString record = m_outParent + QStringLiteral("/long.zelecg");
    TestRecordOptions options;
    options.patientId = patientId;
    options.name = name;
    options.results = diagnosis.toUtf8();
    QVERIFY(RecordBuilder::build(record, options));
    UxEcgFile file;
    QVERIFY(file.open(QFile::encodeName(record).constData()));
    file.readAll();
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("P"), exportInfoText(m_out, "dicom,json", {nameModeItem(2, "")})));
    QVERIFY(e.setDiagnoseArg(QString()));
    e.setEcgPath(record);
    const QString dicom = m_out + "/" + m_checkTime + ".dcm";
    QCOMPARE(e.exec(), reason.isEmpty());
    if (reason.isEmpty()) {
        QCOMPARE(e.failures().size(), 0);
        QCOMPARE(e.writtenFiles().size(), 2);
    } else {
        QCOMPARE(e.failures().size(), 1);
        QCOMPARE(e.failures().at(0).fileName, dicom);
        QCOMPARE(e.failures().at(0).reason, reason);
        QCOMPARE(e.writtenFiles().size(), 1);        // the JSON
    }
    QVERIFY(QFileInfo::exists(m_out + "/" + m_checkTime + ".json"));
    QCOMPARE(QFileInfo::exists(dicom), !shown.isEmpty());
    if (shown.isEmpty())
        return;
    const QStringList findings = dciodvfyFindings(QStandardPaths::findExecutable("dciodvfy"), dicom);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));
    QVERIFY(runReader(QStandardPaths::findExecutable("dcmdump"), { dicom }).contains(shown));
    // The statement as a receiver reads it: whole, in items within the
    // text value's 1,024 characters.
    static const char script[] =
        "import json, sys, pydicom\n"
        "d = pydicom.dcmread(sys.argv[1])\n"
        "sys.stdout.write(json.dumps([str(i.UnformattedTextValue) for i in d.WaveformAnnotationSequence\n"
        "                             if 'UnformattedTextValue' in i], ensure_ascii=False))\n";
    QString why;
    const QByteArray out = runReader(QStringLiteral("/usr/bin/python3"),
                                     { QStringLiteral("-c"), QString::fromLatin1(script), dicom }, &why);
    QVERIFY2(!out.isNull(), qPrintable(why));
    const QStringList items = QJsonDocument::fromJson(out).toVariant().toStringList();
    QCOMPARE(items.size(), diagnosis.size() > 1024 ? 2 : 1);
    for (const QString &item : items)
        QVERIFY(item.size() <= 1024);
    QCOMPARE(items.join(QString()), diagnosis);
}

// Three patients recorded in one second, exported under the settings'
// default name (the check time alone): none replaces another's file. The
// second and third take names of their own, and their exports say which,
// every time; an export of the first again is a plain success.
void TstStdExport::dicomOtherRecordingAtName()
{
    const QStringList ids = { "ONE-SECOND-A", "ONE-SECOND-B", "ONE-SECOND-C" };
    const QStringList names = { m_checkTime + ".dcm", m_checkTime + "_2.dcm", m_checkTime + "_3.dcm" };
    for (const QString &id : ids) {
        TestRecordOptions options;
        options.patientId = id.toLatin1();
        QVERIFY(RecordBuilder::build(m_outParent + "/" + id + ".zelecg", options));
    }
    auto exportOf = [&](int k, QVector<StdExportFailure> &failures) {
        const QString record = m_outParent + "/" + ids.at(k) + ".zelecg";
        UxEcgFile file;
        if (!file.open(QFile::encodeName(record).constData()))
            return QStringList(QStringLiteral("no record"));
        file.readAll();
        StdExport e;
        e.setEcgFile(&file);
        e.setEcgPath(record);
        if (!e.setExportArg(m_checkTime, ids.at(k), exportInfoText(m_out, "dicom", { nameModeItem(2, "") }))
            || !e.setDiagnoseArg(QString()))
            return QStringList(QStringLiteral("no settings"));
        const bool ok = e.exec();
        failures = e.failures();
        if (ok != failures.isEmpty())
            return QStringList(QStringLiteral("result and failures disagree"));
        return e.writtenFiles();
    };
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 3; ++k) {
            QVector<StdExportFailure> failures;
            const QStringList written = exportOf(k, failures);
            if (k == 0) {
                QCOMPARE(written, QStringList(m_out + "/" + names.at(0)));
                QCOMPARE(failures.size(), 0);
                continue;
            }
            QCOMPARE(written, QStringList());
            const QString reason =
                StdExport::tr("该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。").arg(names.at(k));
            QCOMPARE(failures, (QVector<StdExportFailure>{ { m_out + "/" + names.at(0), reason } }));
        }
        QCOMPARE(filesBelow(m_out), names);
    }
    // Each file is its own patient's, as a receiver reads it, and valid.
    for (int k = 0; k < 3; ++k) {
        const QString path = m_out + "/" + names.at(k);
        const QByteArray id = runReader(QStringLiteral("/usr/bin/python3"),
                                        { QStringLiteral("-c"),
                                          QStringLiteral("import sys, pydicom\n"
                                                         "sys.stdout.write(pydicom.dcmread(sys.argv[1]).PatientID)\n"),
                                          path });
        QCOMPARE(QString::fromLatin1(id), ids.at(k));
        const QStringList findings = dciodvfyFindings(QStandardPaths::findExecutable("dciodvfy"), path);
        QVERIFY2(findings.isEmpty(), qPrintable(names.at(k) + ": " + findings.join('\n')));
    }
}

// A flat recording (no beats found: rate, RR and durations 0) signed by a
// doctor without a signature image: JSON has null rate, RR, durations, axes
// and amplitudes, DICOM no measurement at all, and the doctor as the
// physician who read the study.
void TstStdExport::flatRecordSignedWithoutImage()
{
    const QString record = m_outParent + QStringLiteral("/flat.zelecg");
    TestRecordOptions options;
    options.hr = options.pr = options.qrs = options.qt = options.qtc = 0;
    options.pAxis = options.qrsAxis = options.tAxis = 0;
    QVERIFY(RecordBuilder::build(record, options));
    QVERIFY(flattenRecord(record, options.leads));
    UxEcgFile file;
    QVERIFY(file.open(QFile::encodeName(record).constData()));
    file.readAll();
    diagnoseInfo_t info;
    DiagnoseInfo::fromRecordPatient(file.patientInfo(), info);
    DiagnoseInfo::fromRecordMeasure(file.measureInfo(), info);
    info.DiagnosticDoctor = QStringLiteral("Ilse Varga");
    info.DiagnosticTime = QStringLiteral("2026-12-12 14:05:33");     // signed, no image
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("F"), exportInfoText(m_out, "dicom,json", {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(DiagnoseInfo::diagnoseInfoToJson(info)));
    e.setEcgPath(record);
    QVERIFY2(e.exec(), qPrintable(e.failures().value(0).reason));

    QFile json(m_out + QStringLiteral("/F.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject d = QJsonDocument::fromJson(json.readAll()).object()["tobrell"].toObject()["diagnosisInfo"].toObject();
    for (const char *key : { "hr", "rr", "p", "pr", "qrs", "qt", "qtc", "pAxis", "qrsAxis", "tAxis", "rv5", "sv1" })
        QVERIFY2(d.contains(key) && d[key].isNull(), key);

    static const char script[] =
        "import json, sys, pydicom\n"
        "d = pydicom.dcmread(sys.argv[1])\n"
        "sys.stdout.write(json.dumps({'reader': str(d.NameOfPhysiciansReadingStudy),\n"
        "  'numerics': [i.ConceptNameCodeSequence[0].CodeMeaning for i in d.WaveformAnnotationSequence\n"
        "               if 'NumericValue' in i]}))\n";
    QString why;
    const QByteArray out = runReader(QStringLiteral("/usr/bin/python3"),
                                     { QStringLiteral("-c"), QString::fromLatin1(script), m_out + QStringLiteral("/F.dcm") },
                                     &why);
    QVERIFY2(!out.isNull(), qPrintable(why));
    const QJsonObject o = QJsonDocument::fromJson(out).object();
    QCOMPARE(o["reader"].toString(), QStringLiteral("Ilse Varga"));
    QCOMPARE(o["numerics"].toVariant().toStringList(), QStringList());
}

// A clinic that emptied its export folder exports the examination again:
// unchanged content is the same instance (the same SOP Instance UID, the
// same bytes but for the creation date and time), so that a receiver that
// stored it answers "already stored"; a changed report is a new instance in
// the same series.
void TstStdExport::dicomInstanceFollowsContent()
{
    auto exportOnce = [&](const QString &diagnosis) {
        QDir(m_out).removeRecursively();
        if (!exportReportDicom(m_record, m_checkTime, m_out, QStringLiteral("D"), diagnosis, QDateTime()))
            return DicomIdentity();
        return readDicomIdentity(m_out + QStringLiteral("/D.dcm"));
    };
    const DicomIdentity first = exportOnce(QStringLiteral("窦性心律"));
    const DicomIdentity again = exportOnce(QStringLiteral("窦性心律"));
    const DicomIdentity changed = exportOnce(QStringLiteral("窦性心律\n电轴左偏"));
    QVERIFY(!first.sop.isEmpty() && !again.sop.isEmpty() && !changed.sop.isEmpty());
    QCOMPARE(again.sop, first.sop);
    QCOMPARE(again.bytes.size(), first.bytes.size());
    // Apart from Instance Creation Date and Time (0008,0012) and (0008,0013).
    const int date = first.bytes.indexOf(QByteArray("\x08\x00\x12\x00" "DA\x08\x00", 8)) + 8;
    const int time = first.bytes.indexOf(QByteArray("\x08\x00\x13\x00" "TM\x06\x00", 8)) + 8;
    QVERIFY(date > 8 && time > 8);
    for (int k = 0; k < first.bytes.size(); ++k) {
        if ((k >= date && k < date + 8) || (k >= time && k < time + 6))
            continue;
        if (first.bytes.at(k) != again.bytes.at(k))
            QFAIL(qPrintable(QStringLiteral("byte %1 differs").arg(k)));
    }
    QVERIFY(changed.sop != first.sop);
    QCOMPARE(changed.series, first.series);
}

// A report changed and changed back is current at a receiver: the chain A,
// A again, B (a corrected report, signed), A (changed back, signed again),
// each exported into an emptied folder and all into the same folder. A again
// is the first instance (its file untouched in the same folder); B and the
// last A are new instances of the series, each numbered higher and dated
// later (by its signing time) than the one before; both folders give the
// same instances.
void TstStdExport::dicomChangedBackBecomesCurrent()
{
    const QDateTime recorded = QDateTime::fromString(m_checkTime, QStringLiteral("yyyyMMddHHmmss"));
    QVERIFY(recorded.isValid());
    struct Step { QString diagnosis; QDateTime signedAt; };
    const QString a = QStringLiteral("窦性心律"), b = QStringLiteral("窦性心律\n电轴左偏");
    const Step chain[] = { { a, recorded.addSecs(600) }, { a, recorded.addSecs(600) },
                           { b, recorded.addDays(1) }, { a, recorded.addDays(1).addSecs(2742) } };
    auto exportStep = [&](const Step &step) {
        if (!exportReportDicom(m_record, m_checkTime, m_out, QStringLiteral("D"), step.diagnosis, step.signedAt))
            return DicomIdentity();
        return readDicomIdentity(m_out + QStringLiteral("/D.dcm"));
    };
    QVector<DicomIdentity> emptied, same;
    for (const Step &step : chain) {
        QDir(m_out).removeRecursively();
        emptied << exportStep(step);
    }
    QDir(m_out).removeRecursively();
    for (const Step &step : chain)
        same << exportStep(step);

    for (const QVector<DicomIdentity> *run : { &emptied, &same }) {
        const QVector<DicomIdentity> &r = *run;
        for (int k = 0; k < r.size(); ++k) {
            QVERIFY2(!r[k].sop.isEmpty(), qPrintable(QStringLiteral("step %1 not read").arg(k)));
            QCOMPARE(r[k].series, r[0].series);
            QCOMPARE(r[k].content, chain[k].signedAt.toString(QStringLiteral("yyyyMMddHHmmss")));
            QCOMPARE(r[k].number.toLongLong(), recorded.secsTo(chain[k].signedAt) + 1);
        }
        QCOMPARE(r[1].sop, r[0].sop);
        QVERIFY(r[2].sop != r[0].sop);
        QVERIFY(r[3].sop != r[0].sop && r[3].sop != r[2].sop);
        QVERIFY(r[0].number.toLongLong() < r[2].number.toLongLong());
        QVERIFY(r[2].number.toLongLong() < r[3].number.toLongLong());
        QVERIFY(r[0].content < r[2].content && r[2].content < r[3].content);
    }
    // Exported again into its folder, the unchanged report leaves the file
    // as it was, creation time included.
    QCOMPARE(same[1].bytes, same[0].bytes);
    for (int k = 0; k < emptied.size(); ++k) {
        QCOMPARE(same[k].sop, emptied[k].sop);
        QCOMPARE(same[k].number, emptied[k].number);
    }
}

void TstStdExport::unmeasuredLeftOutEverywhere_data()
{
    QTest::addColumn<int>("leads");                 // the record's lead count
    QTest::addColumn<bool>("flat");                 // the record's samples zeroed
    QTest::addColumn<QVector<double>>("report");    // HR, P, PR, QRS, QT, QTc, P/QRS/T axis, RV5, SV1
    QTest::addColumn<QStringList>("stated");        // "key=value"; an empty value is left out
    QTest::addColumn<QStringList>("page");          // the measurement lines of the page

    QTest::newRow("no P wave: no P axis")
        << 12 << false << QVector<double>{ 75, 0, 0, 96, 380, 410, 50, 30, 40, 1.25, 0.75 }
        << QStringList{ "hr=75", "pr=", "pAxis=", "qrsAxis=30", "tAxis=40", "rv5=1.250", "sv1=0.750" }
        << QStringList{ "HR：75 bpm", "PR：", "QRS：96 ms", "QT/QTc：380/410 ms", "P/QRS/T：/30/40 °",
                        "RV5/SV1：1.250/0.750 mV", "RV5+SV1：2.000 mV" };
    const QStringList nothing{ "hr=", "pr=", "pAxis=", "qrsAxis=", "tAxis=", "rv5=", "sv1=" };
    const QStringList emptyPage{ "HR：", "PR：", "QRS：", "QT/QTc：", "P/QRS/T：", "RV5/SV1：", "RV5+SV1：" };
    QTest::newRow("flat record: no axes, no amplitudes")
        << 12 << true << QVector<double>(11, 0) << nothing << emptyPage;
    // Stale axes and amplitudes in a report whose rates and durations are
    // gone are no measurements either.
    QTest::newRow("report without measurements")
        << 12 << false << QVector<double>{ 0, 0, 0, 0, 0, 0, 50, 30, 40, 1.25, 0.75 } << nothing << emptyPage;
    QTest::newRow("measured 0 degree axes stay")
        << 12 << false << QVector<double>{ 75, 0, 160, 96, 380, 0, 0, 0, 0, 0, 0.75 }
        << QStringList{ "hr=75", "pr=160", "pAxis=0", "qrsAxis=0", "tAxis=0", "rv5=0.000", "sv1=0.750" }
        << QStringList{ "HR：75 bpm", "PR：160 ms", "QRS：96 ms", "QT/QTc：380/ ms", "P/QRS/T：0/0/0 °",
                        "RV5/SV1：0.000/0.750 mV", "RV5+SV1：0.750 mV" };
    // The limb leads alone have no V5 and no V1: the amplitudes read there
    // are none, whatever the report holds.
    QTest::newRow("6 leads: no RV5, no SV1")
        << 6 << false << QVector<double>{ 75, 0, 160, 96, 380, 410, 50, 30, 40, 1.25, 0.75 }
        << QStringList{ "hr=75", "pr=160", "pAxis=50", "qrsAxis=30", "tAxis=40", "rv5=", "sv1=" }
        << QStringList{ "HR：75 bpm", "PR：160 ms", "P/QRS/T：50/30/40 °", "RV5/SV1：", "RV5+SV1：" };
}

// What the analysis did not measure reaches no receiver as a measurement:
// DICOM, HL7, JSON, XML and INI leave it out as they leave out a rate, and
// the page shows it empty, as it shows a missing name. A measured axis of 0
// degrees stays.
void TstStdExport::unmeasuredLeftOutEverywhere()
{
    QFETCH(int, leads);
    QFETCH(bool, flat);
    QFETCH(QVector<double>, report);
    QFETCH(QStringList, stated);
    QFETCH(QStringList, page);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (package poppler-utils) is needed");

    const QString record = m_outParent + QStringLiteral("/unmeasured.zelecg");
    TestRecordOptions options;
    options.leads = leads;
    QVERIFY(RecordBuilder::build(record, options));
    if (flat)
        QVERIFY(flattenRecord(record, leads));
    UxEcgFile file;
    QVERIFY(file.open(QFile::encodeName(record).constData()));
    file.readAll();
    diagnoseInfo_t info;
    DiagnoseInfo::fromRecordPatient(file.patientInfo(), info);
    DiagnoseInfo::fromRecordMeasure(file.measureInfo(), info);
    info.HR = int(report[0]);
    info.P = int(report[1]);
    info.PR = int(report[2]);
    info.QRS = int(report[3]);
    info.QT = int(report[4]);
    info.QTc = int(report[5]);
    info.PAxis = int(report[6]);
    info.QRSAxis = int(report[7]);
    info.TAxis = int(report[8]);
    info.RV5 = report[9];
    info.SV1 = report[10];
    info.Layout = QStringLiteral("3x4");
    info.Speed = 25;
    info.LimbGain = info.ChestGain = 10;
    StdExport e;
    e.setEcgFile(&file);
    QVERIFY(e.setExportArg(m_checkTime, QStringLiteral("U"),
                           exportInfoText(m_out, "dicom,hl7,json,xml,ini,pdf", {nameModeItem(1, "")})));
    QVERIFY(e.setDiagnoseArg(DiagnoseInfo::diagnoseInfoToJson(info)));
    e.setEcgPath(record);
    QVERIFY2(e.exec(), qPrintable(e.failures().value(0).reason));

    // Every format, key by key: the value where it is measured, nothing where not.
    const QJsonObject json = QJsonDocument::fromJson(fileBytes(m_out + "/U.json")).object()["tobrell"]
                                 .toObject()["diagnosisInfo"].toObject();
    const QString xml = QString::fromUtf8(fileBytes(m_out + "/U.xml"));
    QSettings ini(m_out + "/U.ini", QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    const QString hl7 = QString::fromUtf8(fileBytes(m_out + "/U.aECG"));
    static const char script[] =
        "import json, sys, pydicom\n"
        "d = pydicom.dcmread(sys.argv[1])\n"
        "sys.stdout.write(json.dumps({i.ConceptNameCodeSequence[0].CodeMeaning: str(i.NumericValue)\n"
        "    for i in d.WaveformAnnotationSequence if 'NumericValue' in i}))\n";
    QString why;
    const QByteArray out = runReader(QStringLiteral("/usr/bin/python3"),
                                     { QStringLiteral("-c"), QString::fromLatin1(script), m_out + "/U.dcm" }, &why);
    QVERIFY2(!out.isNull(), qPrintable(why));
    const QJsonObject dicom = QJsonDocument::fromJson(out).object();
    const QMap<QString, QPair<QString, QString>> codes{
        { "hr", { "Ventricular Heart Rate", "MDC_ECG_HEART_RATE" } },
        { "pr", { "PR Interval", "MDC_ECG_TIME_PD_PR" } },
        { "pAxis", { "P Axis", "MDC_ECG_ANGLE_P_FRONT" } },
        { "qrsAxis", { "QRS Axis", "MDC_ECG_ANGLE_QRS_FRONT" } },
        { "tAxis", { "T Axis", "MDC_ECG_ANGLE_T_FRONT" } },
        { "rv5", { "RV5", "TOBRELL_ECG_RV5" } },
        { "sv1", { "SV1", "TOBRELL_ECG_SV1" } },
    };
    for (const QString &pair : stated) {
        const QString key = pair.section('=', 0, 0);
        const QString value = pair.section('=', 1);
        const bool known = !value.isEmpty();
        const QString what = key + QStringLiteral(": ") + value;
        QVERIFY2(json.contains(key) && json[key].isNull() == !known, qPrintable(what));
        if (known)
            QVERIFY2(qAbs(json[key].toDouble() - value.toDouble()) < 1e-9, qPrintable(what));
        QVERIFY2(xml.contains(QStringLiteral("<%1>%2</%1>").arg(key, value)), qPrintable(what));
        QVERIFY2(ini.value("diagnosisInfo/" + key).toString() == value, qPrintable(what));
        QVERIFY2(dicom[codes[key].first].toString() == value, qPrintable(what));
        const QRegularExpression stated(QStringLiteral("code=\"%1\"[^>]*>\\s*<value xsi:type=\"PQ\" value=\"([^\"]*)\"")
                                            .arg(codes[key].second));
        const QRegularExpressionMatch match = stated.match(hl7);
        QVERIFY2(match.hasMatch() == known && (!known || match.captured(1) == value), qPrintable(what));
    }
    // The HL7 document and the DICOM file stay valid.
    QVERIFY2(!runReader(QStandardPaths::findExecutable("xmllint"),
                        { "--noout", "--schema", testDataPath(QStringLiteral("hl7-aecg-2003-12/schema/PORT_MT020001.xsd")),
                          m_out + "/U.aECG" }, &why).isNull(), qPrintable(why));
    const QStringList findings = dciodvfyFindings(QStandardPaths::findExecutable("dciodvfy"), m_out + "/U.dcm");
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));

    // The page's measurement lines as a PDF reader finds them: the blocks of
    // a line apart by wide gaps ("|"), a label and its value joined at the
    // colon, each value whole (an empty one is followed by the next block).
    const QString raw = QString::fromUtf8(runReader(pdftotext, { "-layout", "-enc", "UTF-8", m_out + "/U.pdf", "-" }, &why));
    QVERIFY2(!raw.isEmpty(), qPrintable(why));
    QString text = raw;
    text.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("|"));
    text.remove(QLatin1Char(' '));
    text.replace(QStringLiteral("|："), QStringLiteral("："));
    for (QString line : page) {
        line.remove(QLatin1Char(' '));
        const QRegularExpression shown(QStringLiteral("(^|\\|)%1(\\||$)").arg(QRegularExpression::escape(line)),
                                       QRegularExpression::MultilineOption);
        QVERIFY2(shown.match(text).hasMatch(), qPrintable(line + QStringLiteral(" in\n") + raw.left(2500)));
    }
}

VELTRIN_TEST_MAIN(TstStdExport)
#include "tst_stdexport.moc"
