// The print driver: settings and report texts, the record update, and the
// progress of a whole page.

#include "printtest.h"
#include "stdprint.h"
#include "uxecgfile.h"
#include "veltrintest.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSignalSpy>

// Qt Test fixture for StdPrint. A record is built once into a temporary application folder. Each
// slot creates its own StdPrint and, where it needs one, its own UxEcgFile opened on that shared
// record.
class TstStdPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settings_data();
    void settings();
    void settingsRefused();
    void reportApplied_data();
    void reportApplied();
    void reportRefusedLeavesRecord();
    void layoutCutToRecordField();
    void progressOfWholePage();
    void printWithoutPrinterFails();
    void signedReportShowsSigner_data();
    void signedReportShowsSigner();

private:
    // Temporary application folder that holds the record and the PDF files the print tests write.
    TempAppDir m_app;
    // Path of the record built in initTestCase. reportApplied compares its bytes before and after,
    // so no test may write to it.
    QString m_record;
};

void TstStdPrint::initTestCase()
{
    QVERIFY(m_app.isValid());
    withoutPrinterQueue(m_app.path());
    m_record = m_app.filePath(QStringLiteral("record.zelecg"));
    // Later tests expect this record's own patient id, name, gender and diagnosis, as listed in
    // the first row of reportApplied_data.
    QVERIFY(RecordBuilder::build(m_record));
}

void TstStdPrint::settings_data()
{
    // The expected Settings fields, each compared as an int.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("preview");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("grid");

    // The words map to numbers: "on" gives 1 for preview and grid, "portrait" gives direction 1
    // and "A5" gives pageSize 1.
    QTest::newRow("preview 600 portrait A5 grid")
        << printInfoText("on", "600", "portrait", "A5", "on") << 1 << 600 << 1 << 1 << 1;
    // Direction matching is case-sensitive: "Portrait" is not "portrait" and falls to 0, the same
    // as landscape.
    QTest::newRow("capital Portrait is landscape")
        << printInfoText("off", "300", "Portrait", "A4", "off") << 0 << 300 << 0 << 0 << 0;
    // An unsupported size such as A3 falls back to 0, the A4 value. With grid left to
    // printInfoText's default, the expected grid is 1.
    QTest::newRow("A3 is A4") << printInfoText("off", "300", "landscape", "A3") << 0 << 300 << 0 << 0 << 1;
    // Letter is pageSize 2, so the page sizes are 0 = A4, 1 = A5, 2 = Letter.
    QTest::newRow("Letter") << printInfoText("off", "300", "landscape", "Letter") << 0 << 300 << 0 << 2 << 1;
    // With no RunSetting block, preview stays 0, but BaseSetting is still read in full.
    QTest::newRow("no RunSetting")
        << QStringLiteral(R"({"BaseSetting":{"Dpi":"150","Direction":"portrait","PageSize":"A5","Grid":"on"}})")
        << 0 << 150 << 1 << 1 << 1;
    // Dpi is kept only inside 72..1200. Anything outside that range, or anything that is not a
    // number, falls back to 300: 71 and 1201 give 300, while 72 and 1200 stand.
    QTest::newRow("Dpi not a number") << printInfoText("off", "high") << 0 << 300 << 0 << 0 << 1;
    QTest::newRow("Dpi 0") << printInfoText("off", "0") << 0 << 300 << 0 << 0 << 1;
    QTest::newRow("Dpi 71") << printInfoText("off", "71") << 0 << 300 << 0 << 0 << 1;
    QTest::newRow("Dpi 72") << printInfoText("off", "72") << 0 << 72 << 0 << 0 << 1;
    QTest::newRow("Dpi 1200") << printInfoText("off", "1200") << 0 << 1200 << 0 << 0 << 1;
    QTest::newRow("Dpi 1201") << printInfoText("off", "1201") << 0 << 300 << 0 << 0 << 1;
    // A JSON number is read as well as a string. The keys that are absent here give 0, unlike the
    // grid default of the printInfoText rows.
    QTest::newRow("Dpi as number") << QStringLiteral(R"({"BaseSetting":{"Dpi":600}})") << 0 << 600 << 0 << 0 << 0;
    // An empty object is accepted and yields the defaults 0, 300, 0, 0, 0.
    QTest::newRow("empty object") << QStringLiteral("{}") << 0 << 300 << 0 << 0 << 0;
}

void TstStdPrint::settings()
{
    QFETCH(QString, text);
    StdPrint print;
    // Every row must be accepted: bad values fall back to defaults rather than refuse the whole
    // text.
    QVERIFY(print.setPrintArg(text));
    const StdPrint::Settings &s = print.settings();
    QFETCH(int, preview);
    QFETCH(int, dpi);
    QFETCH(int, direction);
    QFETCH(int, pageSize);
    QFETCH(int, grid);
    QCOMPARE(s.preview, preview);
    QCOMPARE(s.dpi, dpi);
    QCOMPARE(s.direction, direction);
    QCOMPARE(s.pageSize, pageSize);
    QCOMPARE(s.grid, grid);
}

void TstStdPrint::settingsRefused()
{
    StdPrint print;
    QVERIFY(print.setPrintArg(printInfoText("on", "600", "portrait", "A5")));
    // A null string and malformed JSON are both refused.
    QVERIFY(!print.setPrintArg(QString()));
    QVERIFY(!print.setPrintArg(QStringLiteral("{not json")));
    // A refused text keeps what was read before.
    QCOMPARE(print.settings().dpi, 600);
    // 1 is A5, from the text accepted first.
    QCOMPARE(print.settings().pageSize, 1);
}

void TstStdPrint::reportApplied_data()
{
    QTest::addColumn<QString>("text");
    // Id, name and diagnosis are compared as the bytes stored in the record. Gender is the char
    // code, with 0 meaning none.
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QByteArray>("diagnosis");

    // An empty text is accepted and changes nothing in the loaded record.
    QTest::newRow("empty text keeps the record")
        << QString() << QByteArray("PTB-S0010") << QByteArray("Patient 001") << int('F') << QByteArray("窦性心律");
    QTest::newRow("full report") << diagnoseInfoText() << QByteArray("P-2024-0042") << QByteArray("Ada Lindqvist")
                                 << int('F') << QByteArray("Sinus rhythm");
    // Without PatientInfo, the patient fields are cleared to empty and 0, not kept from the
    // record.
    QTest::newRow("no PatientInfo")
        << QStringLiteral(R"({"DiagnosisInfo":{"DiagnosticResult":"AF"}})") << QByteArray() << QByteArray() << 0
        << QByteArray("AF");
    // "Male" becomes 'M'. Fields missing from the report come out empty.
    QTest::newRow("Gender M") << QStringLiteral(R"({"PatientInfo":{"Pid":"1","Gender":"Male"}})")
                              << QByteArray("1") << QByteArray() << int('M') << QByteArray();
    // A gender word that is not recognised gives 0.
    QTest::newRow("Gender in Chinese") << QStringLiteral(R"({"PatientInfo":{"Pid":"1","Gender":"男"}})")
                                       << QByteArray("1") << QByteArray() << 0 << QByteArray();
}

void TstStdPrint::reportApplied()
{
    QFETCH(QString, text);
    UxEcgFile file;
    // open returns 1 on success. readAll loads the record before it is handed to StdPrint.
    QCOMPARE(file.open(QFile::encodeName(m_record).constData()), 1);
    file.readAll();
    // Snapshot of the record's bytes, compared at the end.
    const QByteArray before = [&] { QFile f(m_record); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    StdPrint print;
    print.setEcgFile(&file);
    QVERIFY(print.setDiagnoseArg(text));
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, name);
    QFETCH(int, gender);
    QFETCH(QByteArray, diagnosis);
    QCOMPARE(file.patientInfo().id, id);
    QCOMPARE(file.patientInfo().name, name);
    // Through uchar, so a byte above 127 compares as a positive value, the same way int('F') does.
    QCOMPARE(int(uchar(file.patientInfo().gender)), gender);
    QCOMPARE(file.measureInfo().diagnosis, diagnosis);
    // None of these rows sets a signer path.
    QVERIFY(print.printArg().signPath.isEmpty());

    // A print never writes the record file.
    QFile after(m_record);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TstStdPrint::reportRefusedLeavesRecord()
{
    UxEcgFile file;
    QCOMPARE(file.open(QFile::encodeName(m_record).constData()), 1);
    file.readAll();
    StdPrint print;
    print.setEcgFile(&file);
    // A truncated report is refused as a whole.
    QVERIFY(!print.setDiagnoseArg(QStringLiteral("{\"PatientInfo\":")));
    // Still the built record's id: nothing of the refused text was applied.
    QCOMPARE(file.patientInfo().id, QByteArray("PTB-S0010"));
}

void TstStdPrint::layoutCutToRecordField()
{
    UxEcgFile file;
    QCOMPARE(file.open(QFile::encodeName(m_record).constData()), 1);
    file.readAll();
    StdPrint print;
    print.setEcgFile(&file);

    // 200 bytes of ASCII: the first 127 reach the record.
    const QString ascii(200, QLatin1Char('L'));
    QVERIFY(print.setDiagnoseArg(QStringLiteral(R"({"DiagnosisInfo":{"Layout":"%1"}})").arg(ascii)));
    QCOMPARE(file.drawInfo().layout, ascii.left(127).toUtf8());

    // Three-byte characters: 42 of them fill 126 bytes; the 43rd would cross
    // the limit and is left out whole.
    const QString wide(67, QChar(0x5FC3));
    QVERIFY(print.setDiagnoseArg(QStringLiteral(R"({"DiagnosisInfo":{"Layout":"%1"}})").arg(wide)));
    QCOMPARE(file.drawInfo().layout, wide.left(42).toUtf8());
}

void TstStdPrint::progressOfWholePage()
{
    UxEcgFile file;
    QCOMPARE(file.open(QFile::encodeName(m_record).constData()), 1);
    file.readAll();
    StdPrint print;
    print.setEcgFile(&file);
    // Dpi 150 here is what the printer's resolution must show afterwards.
    QVERIFY(print.setPrintArg(printInfoText("off", "150")));
    QVERIFY(print.setDiagnoseArg(diagnoseInfoText()));

    // HighResolution is overridden by print, as the resolution check below shows.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_app.filePath(QStringLiteral("page.pdf")));
    QSignalSpy progress(&print, &StdPrint::sigPrintProgress);
    QVERIFY(print.print(&printer, 25));
    QList<int> values;
    for (const QList<QVariant> &args : progress)
        values << args.at(0).toInt();
    // The fixed sequence of progress steps for one page, ending at 100. Any change to the stages
    // of printing a page changes this list.
    QCOMPARE(values, (QList<int>{30, 51, 58, 61, 68, 72, 93, 100}));
    // A PDF of more than 1000 bytes shows that the page content was drawn.
    QVERIFY(QFileInfo(printer.outputFileName()).size() > 1000);
    QCOMPARE(printer.resolution(), 150);
}

void TstStdPrint::printWithoutPrinterFails()
{
    UxEcgFile file;
    StdPrint print;
    print.setEcgFile(&file);
    // A null printer is refused, even with an ECG file set.
    QVERIFY(!print.print(nullptr, 25));
}

void TstStdPrint::signedReportShowsSigner_data()
{
    QTest::addColumn<QString>("preview");
    // Both paths, direct print and preview, must put the signer on the page.
    QTest::newRow("print") << "off";
    QTest::newRow("print preview") << "on";
}

// A signed report prints, directly and from the preview, with the signing
// doctor and the time of signing, as a PDF reader finds them.
void TstStdPrint::signedReportShowsSigner()
{
    QFETCH(QString, preview);
    // The PDF text is read with pdftotext, so the test is skipped when that tool is absent.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    UxEcgFile file;
    QCOMPARE(file.open(QFile::encodeName(m_record).constData()), 1);
    file.readAll();
    // The QJsonObjects are values: the diagnosis is edited as a copy and then put back into the
    // report.
    QJsonObject report = QJsonDocument::fromJson(diagnoseInfoText().toUtf8()).object();
    QJsonObject diagnosis = report.value(QStringLiteral("DiagnosisInfo")).toObject();
    diagnosis.insert(QStringLiteral("DiagnosticDoctor"), QStringLiteral("Ilse Varga"));
    diagnosis.insert(QStringLiteral("DiagnosticTime"), QStringLiteral("2026-12-12 14:05:33"));
    report.insert(QStringLiteral("DiagnosisInfo"), diagnosis);

    StdPrint print;
    print.setEcgFile(&file);
    QVERIFY(print.setPrintArg(printInfoText(preview, "150")));
    QVERIFY(print.setDiagnoseArg(QString::fromUtf8(QJsonDocument(report).toJson())));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_app.filePath(QStringLiteral("signed-%1.pdf").arg(preview));
    printer.setOutputFileName(pdf);
    QVERIFY(print.print(&printer, 25));

    QProcess text;
    // "-" sends the extracted UTF-8 text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    // If any expected text is missing, the whole page text is shown in the failure message.
    for (const char *expected : {"确认报告并签字", "Ilse Varga", "诊断时间", "2026-12-12 14:05:33"})
        QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
}

VELTRIN_TEST_MAIN(TstStdPrint)
#include "tst_stdprint.moc"
