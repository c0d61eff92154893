// The template text export: golden files of the four forms from a PTB
// record, the values and their missing forms, one-pass substitution and the
// escaping of hostile values, and the failures.

#include "ecgfile.h"
#include "exporttest.h"
#include "recordbuilder.h"
#include "stdtextexport.h"
#include "tempappdir.h"
#include "testdata.h"
#include "uxclock.h"
#include "uxecgfile.h"
#include "veltrintest.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {

// Returns an empty array when the file cannot be opened, so a missing output compares unequal to
// any golden text and fails the check instead of stopping the run.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The golden files were read against the field list by hand; the record is
// fixed in every value they show.
const char kGoldenDir[] = "ecgexport";

// The value of a placeholder in a list.
QString valueOf(const QVector<QPair<QString, QString>> &values, const QString &name)
{
    for (const auto &pair : values) {
        if (pair.first == name)
            return pair.second;
    }
    // "<absent>" matches no expected value in values_data, so a placeholder that the export does
    // not list fails the comparison instead of passing as an empty value.
    return QStringLiteral("<absent>");
}

} // namespace

class TstStdTextExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void golden_data();
    void golden();
    void waveformCarried();
    void values_data();
    void values();
    void missingPerForm_data();
    void missingPerForm();
    void hostileValuesRoundTrip_data();
    void hostileValuesRoundTrip();
    void failures();

private:
    void openRecord(UxEcgFile &file);
    // The three text values of the hostile test written into the facade.
    static void setTexts(UxEcgFile &file, const QString &name, const QString &dept, const QString &diagnosis);

    // Temporary program directory that holds the built record and every output file for the whole
    // run.
    TempAppDir m_app;
    QString m_record;
    // Held for the whole run from initTestCase and released in cleanupTestCase, so every test sees
    // the same construction time.
    std::unique_ptr<UxTestClock> m_clock;
};

void TstStdTextExport::initTestCase()
{
    QVERIFY(m_app.isValid());
    m_clock.reset(new UxTestClock(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))));
    m_record = m_app.filePath(QStringLiteral("record.zelecg"));
    TestRecordOptions options;
    options.seconds = 1;
    options.age = 0; // no valid age: the forms' missing values
    options.results = "窦性心律\n正常心电图";
    QVERIFY(RecordBuilder::build(m_record, options));

    // A fixed recording time and a weight, as an acquisition writes them.
    const QByteArray path = QFile::encodeName(m_record);
    // Reopens the built record through the ecg_ calls, sets the recording time and the weight, and
    // writes it back with ecg_exec before freeing the head. The values_data record-time row
    // expects 2026-11-03 08:04:09 from these fields, with mon = 10.
    ecg_head_t *head = ecg_load(path.constData());
    QVERIFY(head);
    ecg_time_t t = {};
    t.year = 2026, t.mon = 10, t.mday = 3, t.hour = 8, t.min = 4, t.sec = 9;
    QVERIFY(ecg_set_time(head, ECG_NO_BASE_TIME, &t));
    QVERIFY(ecg_set_int(head, ECG_NO_PATIENT_WEIGHT, 65));
    QVERIFY(ecg_exec(head, path.constData()));
    ecg_free(head);
}

void TstStdTextExport::cleanupTestCase()
{
    m_clock.reset();
}

void TstStdTextExport::openRecord(UxEcgFile &file)
{
    // A failed QVERIFY here returns only from this helper, but the failure is still recorded.
    // readAll loads the record, so patientInfo and measureInfo hold its values before any test
    // changes them.
    QVERIFY(file.open(QFile::encodeName(m_record).constData()));
    file.readAll();
}

void TstStdTextExport::setTexts(UxEcgFile &file, const QString &name, const QString &dept, const QString &diagnosis)
{
    // The patient and measure sections are updated separately. readAll is then called again, as in
    // values(), so the exports that follow read the new texts.
    uxecgst::patientInfo_t p = file.patientInfo();
    p.name = name.toUtf8();
    p.department = dept.toUtf8();
    QVERIFY(file.updatePatientInfo(p));
    uxecgst::measureInfo_t m = file.measureInfo();
    m.diagnosis = diagnosis.toUtf8();
    QVERIFY(file.updateMeasureInfo(m));
    file.readAll();
}

void TstStdTextExport::golden_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("golden");
    QTest::newRow("ini") << "ini" << "golden.ini";
    QTest::newRow("json") << "json" << "golden.json";
    QTest::newRow("xml") << "xml" << "golden.xml";
    QTest::newRow("xml without wave") << "nw" << "golden-nw.xml";
}

void TstStdTextExport::golden()
{
    QFETCH(QString, form);
    QFETCH(QString, golden);
    UxEcgFile file;
    openRecord(file);
    StdTextExport text;
    text.setEcgFile(&file);
    // The golden files were made with this RR, so changing it changes the rr value in all four
    // forms.
    text.setRrInterval(800);                        // the report's
    const QString out = m_app.filePath(QStringLiteral("out/") + golden);
    QVERIFY(QDir().mkpath(QFileInfo(out).path()));
    bool ok = false;
    if (form == "ini")
        ok = text.toIni(out);
    else if (form == "json")
        ok = text.toJson(out);
    else if (form == "xml")
        ok = text.toXml(out);
    else
        ok = text.toXmlNotWave(out);
    // errorString becomes the failure message, so a failed export shows its reason in the test
    // log.
    QVERIFY2(ok, qPrintable(text.errorString()));

    QByteArray bytes = fileBytes(out);
    // Every form is UTF-8 without a byte-order mark, has LF line ends only and ends in a blank
    // line. A leftover '$' would mean a template placeholder was not replaced.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\n\n"));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(!bytes.contains('$'));
    // The waveform is checked on its own (waveformInfo): the golden file
    // stands it in with a mark.
    QString written = QString::fromUtf8(bytes);
    // Only the xml form has a data element. For ini, json and the no-wave xml this replacement
    // changes nothing.
    written.replace(QRegularExpression(QStringLiteral("<data>[^<]+</data>")), QStringLiteral("<data>WAVEFORM</data>"));
    const QString goldenPath = testDataPath(QStringLiteral("%1/%2").arg(QLatin1String(kGoldenDir), golden));
    QCOMPARE(written, QString::fromUtf8(fileBytes(goldenPath)));
}

void TstStdTextExport::waveformCarried()
{
    UxEcgFile file;
    openRecord(file);
    StdTextExport text;
    text.setEcgFile(&file);
    const QString out = m_app.filePath(QStringLiteral("wave.xml"));
    QVERIFY(text.toXml(out));
    const QString xml = QString::fromUtf8(fileBytes(out));
    // captured(1) is empty when there is no match, and then the size and decode comparisons below
    // fail.
    const QString data = QRegularExpression(QStringLiteral("<data>([^<]*)</data>")).match(xml).captured(1);
    const QString size = QRegularExpression(QStringLiteral("<size>([^<]*)</size>")).match(xml).captured(1);

    // The stored block: 13 values per sample (12 leads and the status word), little-endian.
    const QVector<qint16> wave = RecordBuilder::packedWaveform(12, 1);
    QByteArray expected(wave.size() * 2, Qt::Uninitialized);
    qToLittleEndian<qint16>(wave.constData(), wave.size(), expected.data());
    // size counts bytes, not samples: wave.size() values of two bytes each.
    QCOMPARE(size, QString::number(expected.size()));
    QVERIFY(!data.contains(QLatin1Char('\n')));
    // The base64 must sit on one line, and AbortOnBase64DecodingErrors makes stray characters fail
    // the decode instead of being skipped.
    QCOMPARE(QByteArray::fromBase64(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors), expected);

    // The other forms never carry it.
    for (const QString &name : {QStringLiteral("w.ini"), QStringLiteral("w.json"), QStringLiteral("w-nw.xml")}) {
        const QString path = m_app.filePath(name);
        QVERIFY(name.endsWith("ini") ? text.toIni(path) : name.endsWith("json") ? text.toJson(path) : text.toXmlNotWave(path));
        // The first 64 base64 characters act as a probe: any copy of the waveform in the other
        // forms would contain them.
        QVERIFY(!fileBytes(path).contains(data.left(64).toLatin1()));
        QVERIFY(!fileBytes(path).contains("waveformInfo"));
    }
}

void TstStdTextExport::values_data()
{
    QTest::addColumn<QString>("field");   // what the row changes
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("expected"); // with missingValue "m"

    // RR is the report's; without one the rate's interval, rounded (60000 /
    // 62 = 967.7), never cut.
    QTest::newRow("rr of the report") << "rr" << 1001.0 << "$rr" << "1001";
    QTest::newRow("no rr: hr 62") << "hr" << 62.0 << "$rr" << "968";
    // With neither a report RR nor a heart rate, rr takes the missing value instead of a division
    // by zero.
    QTest::newRow("no rr: hr 0") << "hr" << 0.0 << "$rr" << "m";
    // As the rows show, M and F pass through unchanged, U is written empty, and an unknown letter
    // such as X is written as U.
    QTest::newRow("gender M") << "gender" << double('M') << "$gender" << "M";
    QTest::newRow("gender F") << "gender" << double('F') << "$gender" << "F";
    QTest::newRow("gender U") << "gender" << double('U') << "$gender" << "";
    QTest::newRow("gender X") << "gender" << double('X') << "$gender" << "U";
    QTest::newRow("weight 65") << "weight" << 65.0 << "$weight" << "65";
    QTest::newRow("weight 0") << "weight" << 0.0 << "$weight" << "m";
    // Amplitudes are written with three decimals and rounded (-0.3456 gives -0.346). NaN and
    // infinity take the missing value.
    QTest::newRow("rv5 1.2") << "rv5" << 1.2 << "$rv5" << "1.200";
    QTest::newRow("sv1 -0.3456") << "sv1" << -0.3456 << "$sv1" << "-0.346";
    QTest::newRow("rv5 NaN") << "rv5" << qQNaN() << "$rv5" << "m";
    QTest::newRow("sv1 infinite") << "sv1" << qInf() << "$sv1" << "m";
    // Age 0 gives a missing age and an empty unit. Unit U makes even age 40 missing, and the
    // unknown unit W is written as U.
    QTest::newRow("age 40 Y") << "age" << 40.0 << "$age" << "40";
    QTest::newRow("age 40 Y unit") << "age" << 40.0 << "$ageUnit" << "Y";
    QTest::newRow("age 0") << "age" << 0.0 << "$age" << "m";
    QTest::newRow("age 0 unit") << "age" << 0.0 << "$ageUnit" << "";
    QTest::newRow("age unit U") << "ageUnitU" << 40.0 << "$age" << "m";
    QTest::newRow("age unit W") << "ageUnitW" << 40.0 << "$ageUnit" << "U";
    QTest::newRow("height 0") << "height" << 0.0 << "$height" << "m";
    QTest::newRow("height 172") << "height" << 172.0 << "$height" << "172";
    // The list holds raw values, newline included. Escaping belongs to each form when it is
    // written.
    QTest::newRow("diagnosis kept raw") << "none" << 0.0 << "$diagnosis" << "窦性心律\n正常心电图";
    QTest::newRow("record time") << "none" << 0.0 << "$checkTime" << "2026-11-03 08:04:09";
    QTest::newRow("lead count") << "none" << 0.0 << "$ecgLead" << "12";
    QTest::newRow("duration 1000") << "none" << 0.0 << "$second" << "m";
    QTest::newRow("baseline 0.5") << "none" << 0.0 << "$baseline" << "0.50";
    // The type goes through tr, so the expected value follows the loaded language.
    QTest::newRow("type") << "none" << 0.0 << "$ecgType" << StdTextExport::tr("标准心电");
}

void TstStdTextExport::values()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    UxEcgFile file;
    openRecord(file);
    uxecgst::patientInfo_t p = file.patientInfo();
    uxecgst::measureInfo_t m = file.measureInfo();
    // Each row changes one field. The rows "none" and "rr" leave both sections as they were
    // loaded.
    if (field == "hr")
        m.hr = int(value);
    else if (field == "gender")
        p.gender = char(value);
    else if (field == "weight")
        p.weight = int(value);
    else if (field == "rv5")
        m.rv5 = float(value);
    else if (field == "sv1")
        m.sv1 = float(value);
    else if (field == "age")
        p.age = int(value), p.ageUnit = 'Y';
    else if (field == "ageUnitU")
        p.age = int(value), p.ageUnit = 'U';
    else if (field == "ageUnitW")
        p.age = int(value), p.ageUnit = 'W';
    else if (field == "height")
        p.height = int(value);
    QVERIFY(file.updatePatientInfo(p));
    QVERIFY(file.updateMeasureInfo(m));
    file.readAll();

    StdTextExport text;
    text.setEcgFile(&file);
    // Only the rr row sets a report interval. Every other row leaves it unset, so rr is derived
    // from the heart rate.
    if (field == "rr")
        text.setRrInterval(int(value));
    // A visible missing value separates missing fields from values written empty, such as gender U
    // ("") against weight 0 ("m").
    text.missingValue = QStringLiteral("m");
    QFETCH(QString, placeholder);
    QTEST(valueOf(text.placeholderValues(), placeholder), "expected");
}

void TstStdTextExport::missingPerForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("line");
    // For the record's age 0, json writes 0, ini writes nothing after "= ", and xml writes an
    // empty element. The expected lines include the indentation, so a change to a template's
    // layout fails these rows.
    QTest::newRow("json") << "json" << "            \"age\": 0,";
    QTest::newRow("ini") << "ini" << "age = ";
    QTest::newRow("xml") << "xml" << "\t\t<age></age>";
}

void TstStdTextExport::missingPerForm()
{
    QFETCH(QString, form);
    QFETCH(QString, line);
    UxEcgFile file;
    openRecord(file);
    StdTextExport text;
    text.setEcgFile(&file);
    const QString out = m_app.filePath(QStringLiteral("missing.") + form);
    QVERIFY(form == "json" ? text.toJson(out) : form == "ini" ? text.toIni(out) : text.toXml(out));
    // The output is split on LF and whole lines are compared, so the indentation counts.
    QVERIFY(QString::fromUtf8(fileBytes(out)).split(QLatin1Char('\n')).contains(line));
}

void TstStdTextExport::hostileValuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("quote") << "A\"B";
    QTest::newRow("backslash") << "C:\\path\\n";
    QTest::newRow("closing element") << "</name><x>1</x>";
    QTest::newRow("ampersand and apostrophe") << "Tom & Jerry's";
    QTest::newRow("placeholder text") << "$p $pid $name $";
    QTest::newRow("carriage return") << "one\rtwo";
    QTest::newRow("line feed") << "one\ntwo";
    // Built through the QString constructor so that the BEL and the tab reach the value as single
    // characters.
    QTest::newRow("control character") << QString("bell\x07tab\there");
    QTest::newRow("ini comment and list") << "a;b,c=d [x]";
    QTest::newRow("Chinese") << "张三\"丰\"";
    QTest::newRow("outside the basic plane") << QString::fromUcs4(U"\U0001F600 x");
}

void TstStdTextExport::hostileValuesRoundTrip()
{
    QFETCH(QString, value);
    UxEcgFile file;
    openRecord(file);
    StdTextExport text;
    text.setEcgFile(&file);

    // Keys and elements of an ordinary report, to see that none is added.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plainJson = dir.filePath("plain.json"), plainIni = dir.filePath("plain.ini"),
                  plainXml = dir.filePath("plain.xml");
    QVERIFY(text.toJson(plainJson) && text.toIni(plainIni) && text.toXmlNotWave(plainXml));

    // The prefixes keep each field's value distinct. Putting the value on the diagnosis's second
    // line puts it right after a newline.
    const QString name = QStringLiteral("N:") + value, dept = QStringLiteral("D:") + value,
                  diagnosis = QStringLiteral("first\n") + value;
    setTexts(file, name, dept, diagnosis);
    const QString json = dir.filePath("r.json"), ini = dir.filePath("r.ini"), xml = dir.filePath("r.xml");
    QVERIFY(text.toJson(json) && text.toIni(ini) && text.toXmlNotWave(xml));

    // JSON
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(fileBytes(json), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject patient = root["tobrell"].toObject()["patientInfo"].toObject();
    QCOMPARE(patient["name"].toString(), name);
    QCOMPARE(patient["department"].toString(), dept);
    QCOMPARE(root["tobrell"].toObject()["diagnosisInfo"].toObject()["diagnosis"].toString(), diagnosis);
    const QJsonObject plain = QJsonDocument::fromJson(fileBytes(plainJson)).object();
    // Each group must keep exactly the reference's keys: a value that broke out of its JSON string
    // would add or lose keys.
    for (const QString &group : plain["tobrell"].toObject().keys()) {
        const QJsonValue a = plain["tobrell"].toObject()[group], b = root["tobrell"].toObject()[group];
        QCOMPARE(b.isObject() ? b.toObject().keys() : QStringList(), a.isObject() ? a.toObject().keys() : QStringList());
    }
    QCOMPARE(root["tobrell"].toObject().keys(), plain["tobrell"].toObject().keys());

    // INI, read as QSettings reads it.
    {
        // Reading the INI through QSettings with a UTF-8 codec parses it the way a settings
        // consumer would. Equal allKeys show that ';', ',', '=' and '[' inside values created no
        // keys or sections.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        QCOMPARE(settings.status(), QSettings::NoError);
        QCOMPARE(settings.value("patientInfo/name").toString(), name);
        QCOMPARE(settings.value("patientInfo/department").toString(), dept);
        QCOMPARE(settings.value("diagnosisInfo/diagnosis").toString(), diagnosis);
        QSettings plainSettings(plainIni, QSettings::IniFormat);
        QCOMPARE(settings.allKeys(), plainSettings.allKeys());
    }

    // XML: well-formed to a third-party reader, values as XML can carry them.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A missing xmllint fails the test instead of skipping it.
    QVERIFY2(!xmllint.isEmpty(), "xmllint (libxml2-utils) is needed");
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), xml});
    QVERIFY(lint.waitForFinished(30000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
    QXmlStreamReader reader(fileBytes(xml));
    QStringList elements;
    QMap<QString, QString> texts;
    // readElementText consumes up to the closing tag, so "/name" and the other markers record
    // where each text ended. The hostile and plain element lists must then match, so
    // "</name><x>1</x>" has to stay text.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            const QString element = reader.name().toString();
            elements.append(element);
            if (element == "name" || element == "department" || element == "diagnosis")
                texts[element] = reader.readElementText(), elements.append("/" + element);
        }
    }
    QVERIFY(!reader.hasError());
    // A BEL cannot appear in XML 1.0 content, so the expected text drops it. Tab, CR and LF are
    // expected to be kept.
    QString carried = value;
    carried.remove(QChar(0x07));
    QCOMPARE(texts["name"], "N:" + carried);
    QCOMPARE(texts["department"], "D:" + carried);
    QCOMPARE(texts["diagnosis"], QString("first\n" + carried));
    QXmlStreamReader plainReader(fileBytes(plainXml));
    QStringList plainElements;
    while (!plainReader.atEnd()) {
        if (plainReader.readNext() == QXmlStreamReader::StartElement) {
            const QString element = plainReader.name().toString();
            plainElements.append(element);
            if (element == "name" || element == "department" || element == "diagnosis")
                plainReader.readElementText(), plainElements.append("/" + element);
        }
    }
    QCOMPARE(elements, plainElements);
}

void TstStdTextExport::failures()
{
    UxEcgFile file;
    openRecord(file);
    StdTextExport text;
    text.setEcgFile(&file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("r.json");
    // A first good export provides the earlier file that the failures below must leave unchanged.
    QVERIFY(text.toJson(target));
    const QByteArray earlier = fileBytes(target);

    // Missing template: false, nothing written, the earlier file kept.
    StdTextExport::setTemplateDir(dir.filePath("none"));
    QVERIFY(!text.toJson(target));
    QCOMPARE(text.errorString(), StdTextExport::tr("文本模板文件读取失败！"));
    QCOMPARE(fileBytes(target), earlier);

    // An empty template.
    QFile empty(dir.filePath("template.json"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    // A file holding only a UTF-8 byte-order mark can be read but is empty after the mark, which
    // gives the format error instead of the read error.
    empty.write("\xEF\xBB\xBF");
    empty.close();
    StdTextExport::setTemplateDir(dir.path());
    QVERIFY(!text.toJson(target));
    QCOMPARE(text.errorString(), StdTextExport::tr("文本模板文件格式异常！"));
    StdTextExport::setTemplateDir(QString());

    // An output that cannot be written: nothing partial is left.
    QVERIFY(!text.toJson(dir.filePath("no-such-dir/r.json")));
    QVERIFY(!text.errorString().isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath("no-such-dir")));

    // No facade.
    StdTextExport none;
    QVERIFY(!none.toIni(dir.filePath("n.ini")));
    QVERIFY(!QFileInfo::exists(dir.filePath("n.ini")));
}

VELTRIN_TEST_MAIN(TstStdTextExport)
#include "tst_stdtextexport.moc"
