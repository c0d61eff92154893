// Files of the DICOM writer checked by tools that know the standard:
// dciodvfy (dicom3tools) finds no error in new and updated files of every
// lead count, of a rhythm record, a long record, hostile, over-long and
// Chinese texts and a value that is no number, and warns only of what the
// file is meant to carry (dicomcheck.h); dcmdump (DCMTK) decodes the Chinese
// texts; pydicom reads the statements, the institution and the RR back.
#include "ecgtodcm.h"

#include "dcmtestsupport.h"
#include "dicomcheck.h"
#include "veltrintest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// What a file is written from, beside lead count, type and update.
struct Case
{
    int seconds = 10;
    QByteArray name = "张三";
    QByteArray patientId = "PTB-S0010";
    QByteArray diagnosis;                       // empty: the fixture's
    float rv5 = 1.25f;
};

class TstEcgToDcmValidation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dciodvfy_data();
    void dciodvfy();
    void textCasesPass();
    void dcmdumpDecodesChinese();
    void pydicomReadsReport_data();
    void pydicomReadsReport();
    void identifiersWhole_data();
    void identifiersWhole();
    void longDiagnosisWhole();

private:
    QString write(const QString &name, int leads, int type, bool update, const Case &c = Case(),
                  QStringList *cutFields = nullptr);

    QTemporaryDir m_dir;
    QString m_dciodvfy;
    QString m_dcmdump;
};

void TstEcgToDcmValidation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_dciodvfy = QStandardPaths::findExecutable(QStringLiteral("dciodvfy"));
    m_dcmdump = QStandardPaths::findExecutable(QStringLiteral("dcmdump"));
    QVERIFY2(!m_dciodvfy.isEmpty(), "dciodvfy (package dicom3tools) is needed");
    QVERIFY2(!m_dcmdump.isEmpty(), "dcmdump (package dcmtk) is needed");
}

// A file of a Chinese record, written new and, with update, written again
// from a corrected record of the same examination.
QString TstEcgToDcmValidation::write(const QString &name, int leads, int type, bool update, const Case &c,
                                     QStringList *cutFields)
{
    TestRecordOptions o;
    o.leads = leads;
    o.layout = leads == 6 ? "3x2" : leads == 12 ? "3x4" : "6x3";
    o.name = c.name;
    o.patientId = c.patientId;
    o.seconds = c.seconds;
    o.rv5 = c.rv5;
    o.department = "心内科";
    DcmRecordValues first;
    if (!c.diagnosis.isEmpty())
        first.diagnosis = c.diagnosis;
    EcgToDcm::Report report;
    report.institution = QStringLiteral("第一人民医院");
    report.readingPhysician = QStringLiteral("王医生");
    report.rr = 968;
    const QString record = m_dir.filePath(name + QStringLiteral(".zelecg"));
    const QString dicom = m_dir.filePath(name + QStringLiteral(".dcm"));
    auto doctor = [type](ecg_head_t *head) {
        ecg_set_int(head, ECG_NO_BASE_TYPE, type);
        ecg_set_int(head, ECG_NO_3585, 1);
        ecg_set_text(head, ECG_NO_MEASURE_ST_MATRIX,
                     "P Ons 40 42 41 40\nP Dur 96 100 98 97\nQRS Ons 128 130 129 131\nQRS Dur 90 96 94 92\n"
                     "ST80 Amp 10 12 8 9\nT Ons 300 310 305 302\nT Dur 150 160 155 158\nP+ Dur 50 52 51 50\n");
    };
    if (!makeDcmRecord(record, o, doctor, first))
        return QString();
    EcgToDcm writer;
    writer.setReport(report);
    if (!writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()))
        return QString();
    if (cutFields)
        *cutFields = writer.cutFields();
    if (update) {
        o.name = "张三丰";
        DcmRecordValues values;
        values.diagnosis = "窦性心律\n电轴左偏";
        if (!makeDcmRecord(record, o, doctor, values))
            return QString();
        EcgToDcm again;
        again.setReport(report);
        if (!again.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()))
            return QString();
    }
    return dicom;
}

void TstEcgToDcmValidation::dciodvfy_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("update");

    for (int leads : { 6, 12, 15, 18 }) {
        QTest::newRow(qPrintable(QStringLiteral("%1 leads, new").arg(leads))) << leads << 0 << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 leads, updated").arg(leads))) << leads << 0 << true;
    }
    QTest::newRow("rhythm record, new") << 12 << 7 << false;
    QTest::newRow("rhythm record, updated") << 12 << 7 << true;
}

namespace {

// The cases beyond lead count and type: a long record, hostile, over-long
// and Chinese texts, a value that is no number.
struct TextCase
{
    const char *tag;
    int leads;
    int seconds;
    QByteArray name, patientId, diagnosis;
    float rv5;
    QStringList cut;                                // the fields the writer must name as cut
};

QVector<TextCase> textCases()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Characters whose GB18030 form ends in the byte 0x5C, the value delimiter.
    const QByteArray delimiterBytes = "乗俓僜刓匼";
    return {
        { "300 s", 12, 300, "张三", "PTB-S0010", "窦性心律", 1.25f, {} },
        { "hostile texts", 12, 10, "A\\B^C^D^E^F^G=H=I=J\x01\"<x>", "id\\2\x02", "a\\b\x01\n<c>&\r\nd", 1.25f, {} },
        { "Chinese patient, 0x5C second bytes", 15, 10, "王" + delimiterBytes, "住院" + delimiterBytes,
          "窦性心律\n" + delimiterBytes, 1.25f, {} },
        { "NaN RV5", 18, 10, "张三", "PTB-S0010", "窦性心律", nan, {} },
        { "64-character id, 200-character diagnosis", 6, 10, "张三", QByteArray(64, '7'), QByteArray(200, 'd'),
          1.25f, {} },
        // Limits count characters: 64 Chinese characters of a name fit, 65
        // do not; a diagnosis of 1,200 characters is cut at the top level
        // only, which loses nothing (the statement items hold it whole).
        { "64 Chinese characters of a name", 12, 10, QByteArray("张").repeated(64), "PTB-S0010",
          QByteArray("窦性心律").repeated(150), 1.25f, {} },
        { "over-long name and diagnosis", 12, 10, QByteArray("张").repeated(65), "PTB-S0010",
          QByteArray("窦性心律").repeated(300), 1.25f, { "PatientName" } },
    };
}

} // namespace

void TstEcgToDcmValidation::textCasesPass()
{
    for (const TextCase &t : textCases()) {
        Case c;
        c.seconds = t.seconds;
        c.name = t.name;
        c.patientId = t.patientId;
        c.diagnosis = t.diagnosis;
        c.rv5 = t.rv5;
        QStringList cut;
        const QString dicom = write(QStringLiteral("t-") + QString::number(int(&t - textCases().constData())) + t.tag,
                                    t.leads, 0, false, c, &cut);
        QVERIFY2(!dicom.isEmpty(), t.tag);
        const QStringList findings = dciodvfyFindings(m_dciodvfy, dicom);
        QVERIFY2(findings.isEmpty(), qPrintable(QString::fromLatin1(t.tag) + ": " + findings.join(QLatin1Char('\n'))));
        // Never cut silently, and nothing cut that fits.
        QCOMPARE(cut, t.cut);
    }
}

void TstEcgToDcmValidation::dciodvfy()
{
    QFETCH(int, leads);
    QFETCH(int, type);
    QFETCH(bool, update);

    const QString dicom = write(QStringLiteral("v%1-%2-%3").arg(leads).arg(type).arg(update), leads, type, update);
    QVERIFY(!dicom.isEmpty());
    QString out;
    const QStringList findings = dciodvfyFindings(m_dciodvfy, dicom, &out);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    // The extra elements are there to be warned of: the check saw them.
    QVERIFY2(out.contains(QLatin1String("Standard Extended SOP Class")), qPrintable(out));
}

void TstEcgToDcmValidation::dcmdumpDecodesChinese()
{
    const QString dicom = write(QStringLiteral("dump"), 12, 0, false);
    QVERIFY(!dicom.isEmpty());
    QProcess dump;
    dump.start(m_dcmdump, { QStringLiteral("+U8"), dicom });
    QVERIFY(dump.waitForFinished(60000));
    QCOMPARE(dump.exitCode(), 0);
    const QString out = QString::fromUtf8(dump.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("[张三]")), qPrintable(out.left(3000)));
    QVERIFY2(out.contains(QStringLiteral("心内科 12")), qPrintable(out.left(3000)));
    QVERIFY2(out.contains(QStringLiteral("窦性心律")) && out.contains(QStringLiteral("正常心电图")),
             qPrintable(out.left(3000)));
}

void TstEcgToDcmValidation::pydicomReadsReport_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("12 leads, Chinese") << 12 << QByteArray("张三");
    QTest::newRow("15 leads, 0x5C second bytes") << 15 << QByteArray("王乗俓僜");
}

// An independent reader finds what the report adds where a receiver looks:
// the statements as unformatted-text annotation items, the institution of
// the settings, the reading physician, the report's RR, and the protocol of
// the record's lead count.
void TstEcgToDcmValidation::pydicomReadsReport()
{
    QFETCH(int, leads);
    QFETCH(QByteArray, name);
    Case c;
    c.name = name;
    c.diagnosis = "窦性心律\n正常心电图";
    const QString dicom = write(QStringLiteral("py%1").arg(leads), leads, 0, false, c);
    QVERIFY(!dicom.isEmpty());
    static const char script[] =
        "import json, sys, pydicom\n"
        "d = pydicom.dcmread(sys.argv[1])\n"
        "out = {'statements': [str(i.UnformattedTextValue) for i in d.WaveformAnnotationSequence\n"
        "                      if 'UnformattedTextValue' in i],\n"
        "       'rr': [str(i.NumericValue) for i in d.WaveformAnnotationSequence\n"
        "              if 'ConceptNameCodeSequence' in i and i.ConceptNameCodeSequence[0].CodeMeaning == 'RR Interval'],\n"
        "       'institution': str(d.InstitutionName), 'reader': str(d.NameOfPhysiciansReadingStudy),\n"
        "       'name': str(d.PatientName), 'protocol': d.PerformedProtocolCodeSequence[0].CodeMeaning,\n"
        "       'top': str(d.UnformattedTextValue)}\n"
        "sys.stdout.write(json.dumps(out, ensure_ascii=False))\n";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QString::fromLatin1(script), dicom });
    QVERIFY(python.waitForFinished(60000));
    const QByteArray err = python.readAllStandardError();
    QVERIFY2(python.exitCode() == 0, err.constData());
    const QJsonObject o = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(o.value("statements").toVariant().toStringList(), QStringList({ "窦性心律", "正常心电图" }));
    QCOMPARE(o.value("rr").toVariant().toStringList(), QStringList({ "968" }));
    QCOMPARE(o.value("institution").toString(), QStringLiteral("第一人民医院"));
    QCOMPARE(o.value("reader").toString(), QStringLiteral("王医生"));
    QCOMPARE(o.value("name").toString(), QString::fromUtf8(name));
    QCOMPARE(o.value("protocol").toString(), QStringLiteral("%1-lead ECG").arg(leads));
    // The top-level element stays for readers of the earlier files.
    QCOMPARE(o.value("top").toString(), QStringLiteral("窦性心律\r正常心电图"));
}

namespace {

// What pydicom reads of a file: the character set, Patient ID, Patient's
// Name and the unformatted-text items of the annotation sequence, as JSON.
QJsonObject pydicomRead(const QString &dicom, QString *error)
{
    static const char script[] =
        "import json, sys, pydicom\n"
        "d = pydicom.dcmread(sys.argv[1])\n"
        "out = {'charset': str(d.SpecificCharacterSet), 'id': str(d.PatientID), 'name': str(d.PatientName),\n"
        "       'statements': [str(i.UnformattedTextValue) for i in d.WaveformAnnotationSequence\n"
        "                      if 'UnformattedTextValue' in i],\n"
        "       'top': str(d.UnformattedTextValue)}\n"
        "sys.stdout.write(json.dumps(out, ensure_ascii=False))\n";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QString::fromLatin1(script), dicom });
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        *error = QString::fromUtf8(python.readAllStandardError());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace

void TstEcgToDcmValidation::identifiersWhole_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("patientId");
    QTest::addColumn<QString>("charset");
    const QByteArray cjk32 = QByteArray("住院号").repeated(10) + "心电";
    // 33 characters, 66 bytes of GB18030: two patients a receiver must keep apart.
    QTest::newRow("33 Chinese characters ending in A") << QByteArray("张三") << cjk32 + "A" << "GB18030";
    QTest::newRow("33 Chinese characters ending in B") << QByteArray("张三") << cjk32 + "B" << "GB18030";
    // A name with a 0x5C second byte makes the file UTF-8: 22 characters are 66 bytes.
    QTest::newRow("22 Chinese characters in a UTF-8 file") << QByteArray("王乗俓僜")
                                                           << QByteArray("住院号").repeated(7) + "号" << "ISO_IR 192";
}

// An identifier within its limit in characters is whole, however many bytes
// it takes; the checker's byte count is the one message it draws.
void TstEcgToDcmValidation::identifiersWhole()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, patientId);
    QFETCH(QString, charset);
    Case c;
    c.name = name;
    c.patientId = patientId;
    QStringList cut;
    const QString dicom = write(QStringLiteral("id-") + QString::number(qHash(patientId)), 12, 0, false, c, &cut);
    QVERIFY(!dicom.isEmpty());
    QCOMPARE(cut, QStringList());
    QString error;
    const QJsonObject o = pydicomRead(dicom, &error);
    QVERIFY2(!o.isEmpty(), qPrintable(error));
    QCOMPARE(o.value("charset").toString(), charset);
    QCOMPARE(o.value("id").toString(), QString::fromUtf8(patientId));
    QCOMPARE(o.value("name").toString(), QString::fromUtf8(name));
    QString out;
    const QStringList findings = dciodvfyFindings(m_dciodvfy, dicom, &out);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    QVERIFY2(out.contains(QLatin1String("(0x0010,0x0020)")), qPrintable(out));    // the byte count, allowed
}

// A diagnosis of 1,100 characters is whole in the annotation items, in
// order, each within the text value's 1,024 characters; the top-level
// element keeps what fits, and as nothing is lost nothing is named as cut.
void TstEcgToDcmValidation::longDiagnosisWhole()
{
    QString diagnosis;
    for (int k = 0; diagnosis.size() < 1100; ++k)
        diagnosis += QStringLiteral("窦性心律 %1 ST-T改变，").arg(k);
    diagnosis.truncate(1100);
    Case c;
    c.diagnosis = diagnosis.toUtf8();
    QStringList cut;
    const QString dicom = write(QStringLiteral("diagnosis1100"), 12, 0, false, c, &cut);
    QVERIFY(!dicom.isEmpty());
    QCOMPARE(cut, QStringList());
    QString error;
    const QJsonObject o = pydicomRead(dicom, &error);
    QVERIFY2(!o.isEmpty(), qPrintable(error));
    const QStringList items = o.value("statements").toVariant().toStringList();
    QVERIFY2(items.size() == 2, qPrintable(items.join(QLatin1Char('|'))));
    for (const QString &item : items)
        QVERIFY(item.toUcs4().size() <= 1024);
    QCOMPARE(items.join(QString()), diagnosis);
    QCOMPARE(o.value("top").toString(), diagnosis.left(1024).trimmed());
    const QStringList findings = dciodvfyFindings(m_dciodvfy, dicom);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgToDcmValidation)
#include "tst_ecgtodcmvalidation.moc"
