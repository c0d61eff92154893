/*
 * These tests cover EcgToHl7, which turns a record written through the acquisition's save steps
 * into an annotated-ECG XML document. Each test builds a record with buildHl7Record, runs a writer
 * given the carried schemas through start(), and loads the output with TinyXML, finding elements
 * by slash-separated paths through elementsAt. One test compares the whole tree line by line,
 * using listElement for the actual document and the line-building helpers for the expected one.
 * Other tests check single parts: lead codes, samples, representative beats, filters, patient,
 * statements, wave boundaries, identifiers and RR. Failures are judged by the Result outcome, the
 * captured log, the progress value and the files left behind, and xmllint and save2gdf read the
 * document independently.
 */
#include "ecgtohl7.h"
#include "hl7testrecord.h"
#include "stdoutcapture.h"
#include "tempappdir.h"
#include "testdata.h"
#include "veltrintest.h"

#include "anasys_lock.h"
#include "ecg_anasys.h"
#include "uxecgfile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <cstring>
#include <limits>

#include <thread>

namespace {

// These roots are written as codeSystem beside codeSystemName MDC and ActCode in the expected
// lines.
const char kMdc[] = "2.16.840.1.113883.6.24";
const char kActCode[] = "2.16.840.1.113883.5.4";
// The program's own code system (the measurements MDC has no code for).
const char kOwnCodes[] = "2.25.121204071620895414439696681826916033375.1";

// The lead codes as the document must name them, by lead count.
QStringList expectedLeadCodes(int leads)
{
    // Any other count, such as 9, gives an empty list. The 15-lead list adds the right-sided leads
    // after V6, and the 18-lead list puts V7 to V9 before them.
    const QStringList limb { "MDC_ECG_LEAD_I", "MDC_ECG_LEAD_II", "MDC_ECG_LEAD_III",
                             "MDC_ECG_LEAD_AVR", "MDC_ECG_LEAD_AVL", "MDC_ECG_LEAD_AVF" };
    const QStringList chest { "MDC_ECG_LEAD_V1", "MDC_ECG_LEAD_V2", "MDC_ECG_LEAD_V3",
                              "MDC_ECG_LEAD_V4", "MDC_ECG_LEAD_V5", "MDC_ECG_LEAD_V6" };
    const QStringList posterior { "MDC_ECG_LEAD_V7", "MDC_ECG_LEAD_V8", "MDC_ECG_LEAD_V9" };
    const QStringList right { "MDC_ECG_LEAD_V3R", "MDC_ECG_LEAD_V4R", "MDC_ECG_LEAD_V5R" };
    switch (leads) {
    case 6: return limb;
    case 12: return limb + chest;
    case 15: return limb + chest + right;
    case 18: return limb + chest + posterior + right;
    }
    return {};
}

// One line per element: depth, name, attributes in order and the text; a
// digits text shows as "#digits", identifiers as "<uuid>", the record's time
// as "T".
void listElement(const TiXmlElement *e, int depth, const QByteArray &time, QStringList &out)
{
    // The pattern matches lowercase UUIDs with version digit 5 and variant digit 8 to b. Generated
    // identifiers therefore list as <uuid>, and the expected tree does not depend on their values.
    static const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QString line = QString::number(depth) + QLatin1Char(' ') + QString::fromUtf8(e->Value());
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
        QString value = QString::fromUtf8(a->Value());
        // The checks run in order: identifier first, then the record's exact time, then a time ten
        // seconds later. So the series' high bound lists as T+10s and the expected text can name
        // both ends of a 10 s rhythm series.
        if (uuid.match(value).hasMatch())
            value = QStringLiteral("<uuid>");
        else if (value.toUtf8() == time)
            value = QStringLiteral("T");
        else if (value == QDateTime::fromString(QString::fromLatin1(time), QStringLiteral("yyyyMMddHHmmss"))
                              .addSecs(10).toString(QStringLiteral("yyyyMMddHHmmss")))
            value = QStringLiteral("T+10s");
        // Attributes stay in document order, so a line reads like "2 id root=<uuid>". A changed
        // attribute order in the writer fails the tree comparison.
        line += QLatin1Char(' ') + QString::fromUtf8(a->Name()) + QLatin1Char('=') + value;
    }
    // The text of a digits element is replaced by a marker because the samples are checked number
    // by number elsewhere. Any other text is quoted, so an empty string and a missing text list
    // differently.
    if (e->GetText())
        line += strcmp(e->Value(), "digits") == 0 ? QStringLiteral(" #digits")
                                                        : QStringLiteral(" \"%1\"").arg(QString::fromUtf8(e->GetText()));
    out << line;
    // Children are listed depth-first, one level deeper, so the list follows document order.
    for (const TiXmlElement *c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        listElement(c, depth + 1, time, out);
}

// Builds the expected lines of one lead's sequence at the given depth: the lead code two levels
// down, and an SLIST_PQ value with origin 0 and scale 1 in uV around the digits marker.
QString leadSequenceLines(int depth, const QString &code)
{
    // d(k) gives the depth prefix k levels below the sequence's component.
    auto d = [depth](int k) { return QString::number(depth + k) + QLatin1Char(' '); };
    return d(0) + "component\n" + d(1) + "sequence\n" + d(2) + "code code=" + code + " codeSystem=" + kMdc
        + " codeSystemName=MDC\n" + d(2) + "value xsi:type=SLIST_PQ\n" + d(3) + "origin value=0 unit=uV\n" + d(3)
        + "scale value=1 unit=uV\n" + d(3) + "digits #digits\n";
}

QString filterLines(const QString &code, const QString &display, const QString &inner, const QString &innerDisplay,
                    const QString &value)
{
    // arg() with six strings fills %1 to %6 in order, so kMdc is %5 and appears in both code
    // lines, and the cutoff or notch value is %6.
    return QStringLiteral("4 controlVariable\n5 controlVariable\n6 code code=%1 codeSystem=%5 codeSystemName=MDC displayName=%2\n"
                          "6 component\n7 controlVariable\n8 code code=%3 codeSystem=%5 codeSystemName=MDC displayName=%4\n"
                          "8 value xsi:type=PQ value=%6 unit=Hz\n")
        .arg(code, display, inner, innerDisplay, QLatin1String(kMdc), value);
}

// Measurements under MDC use the defaults; measurements MDC has no code for pass kOwnCodes and
// their own system name.
QString measurementLines(const QString &code, const QString &value, const QString &unit,
                         const QString &system = QLatin1String(kMdc), const QString &systemName = QStringLiteral("MDC"))
{
    return QStringLiteral("6 component\n7 annotation\n8 code code=%1 codeSystem=%2 codeSystemName=%5\n"
                          "8 value xsi:type=PQ value=%3 unit=%4\n")
        .arg(code, system, value, unit, systemName);
}

// Each wave annotation is bounded on the representative beat's relative time axis. An empty low
// leaves the low bound out, as for the T wave, where only the end is written.
QString waveLines(const QString &wave, const QString &low, const QString &high)
{
    QString s = QStringLiteral("8 component\n9 annotation\n10 code code=MDC_ECG_WAVC codeSystem=%1 codeSystemName=MDC\n"
                               "10 value xsi:type=CE code=%2 codeSystem=%1\n10 support\n11 supportingROI\n"
                               "12 code code=ROIPS codeSystem=%3\n12 component\n13 boundary\n"
                               "14 code code=TIME_RELATIVE codeSystem=%3\n14 value xsi:type=IVL_PQ\n")
                    .arg(QLatin1String(kMdc), wave, QLatin1String(kActCode));
    if (!low.isEmpty())
        s += QStringLiteral("15 low value=%1 unit=ms\n").arg(low);
    return s + QStringLiteral("15 high value=%1 unit=ms\n").arg(high);
}

// The representative beat of x by the rule, at the beats the detector finds
// in positionsOf (x itself by default): windows of M + M/10 starting 2/5 of
// that before R[1]..R[K-2].
QVector<int> referenceBeat(const QVector<qint16> &x, const QVector<qint16> &positionsOf = {})
{
    // positionsOf chooses whose R waves place the windows, while the averaged samples always come
    // from x.
    const QVector<qint16> &source = positionsOf.isEmpty() ? x : positionsOf;
    int *r = nullptr, k = 0, m = 0;
    // With fewer than six R waves no beat is formed and the function returns an empty vector. r is
    // released with std::free on both paths.
    if (!get_rwave_position(source.constData(), source.size(), &r, nullptr, &k, &m) || k < 6) {
        std::free(r);
        return {};
    }
    // w is the window length and d is the lead-in before each R wave. For example, m = 800 gives w
    // = 880 and d = 352.
    const int w = m + m / 10, d = 2 * w / 5;
    QVector<int> out;
    QVector<int> used;
    // The first and last detected beats are skipped, and a beat is used only if its whole window
    // lies inside x. Windows cut off at either end therefore never enter the average.
    for (int b = 1; b <= k - 2; ++b) {
        if (r[b] - d >= 0 && r[b] - d + w <= x.size())
            used << r[b];
    }
    std::free(r);
    if (used.isEmpty())
        return {};
    // Each output sample is the truncated mean of the same offset across the used beats. The sum
    // is a long so that many 16-bit samples cannot overflow it.
    for (int i = 0; i < w; ++i) {
        long sum = 0;
        for (int pos : used)
            sum += x[pos - d + i];
        out << int(sum / used.size());
    }
    return out;
}

// xmllint's verdict on a document against HL7's public schema.
bool validates(const QString &path, QString *report)
{
    // A missing xmllint gives false with a report saying so. The caller's QVERIFY2 then fails with
    // that text instead of passing silently.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        *report = QStringLiteral("xmllint (libxml2-utils) is not installed");
        return false;
    }
    QProcess lint;
    lint.start(xmllint, { "--noout", "--schema", testDataPath(QStringLiteral("hl7-aecg-2003-12/schema/PORT_MT020001.xsd")), path });
    if (!lint.waitForFinished(60000))
        return false;
    *report = QString::fromUtf8(lint.readAllStandardError());
    // Both the exit code and the "validates" word on standard error are required before the
    // document counts as accepted.
    return lint.exitCode() == 0 && report->contains(QStringLiteral("validates"));
}

QVector<qint16> leadOf(const QVector<qint16> &packed, int leads, int lead)
{
    QVector<qint16> out;
    for (int j = 0; j + leads < packed.size() + 0 && (j / (leads + 1)) * (leads + 1) == j; j += leads + 1)
        out << packed[j + lead];
    return out;
}

} // namespace

// Most tests share m_dir, which holds one record and one output path reused between tests.
// convert() removes the old output before each run.
class TstEcgToHl7 : public QObject
{
    Q_OBJECT

private:
    // Builds a record, converts it and loads the document; the result of
    // start() goes to *result.
    bool convert(const TestRecordOptions &options, const Hl7RecordTweaks &tweaks, TiXmlDocument &document,
                 EcgToHl7::Result *result = nullptr, QByteArray *log = nullptr);
    QString recordPath() const { return m_dir.filePath(QStringLiteral("record.zelecg")); }
    QString outputPath() const { return m_dir.filePath(QStringLiteral("record.aECG")); }
    QByteArray recordTime() const;

    // The folder lives as long as the test object, so files from one test can still be on disk
    // when the next test starts.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void ptbTree();
    void leadCodes_data();
    void leadCodes();
    void samplesPerLead();
    void representativeBeats();
    void rhythmRecord();
    void filters_data();
    void filters();
    void patient_data();
    void patient();
    void statements_data();
    void statements();
    void waveBoundaries_data();
    void waveBoundaries();
    void identifiers();
    void noBeats_data();
    void noBeats();
    void rrStated_data();
    void rrStated();
    void schemaFailures_data();
    void schemaFailures();
    void failures_data();
    void failures();
    void failedSaveKeepsTarget();
    void nothingBesideProgram();
    void detectionWaitsForAnalysisLock();
    void xmlText_data();
    void xmlText();
    void xmllintValidates_data();
    void xmllintValidates();
    void biosigReadsDocument_data();
    void biosigReadsDocument();
};

bool TstEcgToHl7::convert(const TestRecordOptions &options, const Hl7RecordTweaks &tweaks, TiXmlDocument &document,
                          EcgToHl7::Result *result, QByteArray *log)
{
    // Removing the previous output first means a failed run cannot leave an earlier document that
    // LoadFile would still accept.
    QFile::remove(outputPath());
    if (!buildHl7Record(recordPath(), options, tweaks))
        return false;
    // The writer's log goes to the capture and not to the test output. take() hands it to the
    // caller through log.
    StdoutCapture capture;
    EcgToHl7 writer(QFile::encodeName(recordPath()).constData(), QFile::encodeName(outputPath()).constData());
    giveSchemas(writer);
    // A tweak rr of 0 passes no report RR, which leaves the writer to derive RR from the rate or
    // write none.
    writer.setRrInterval(tweaks.rr);
    const EcgToHl7::Result r = writer.start();
    const QByteArray text = capture.take();
    if (log)
        *log = text;
    if (result)
        *result = r;
    // This returns false both when start() fails and when the output cannot be parsed. result and
    // log are filled in either case, so callers can inspect a failure.
    return r.ok() && document.LoadFile(QFile::encodeName(outputPath()).constData());
}

QByteArray TstEcgToHl7::recordTime() const
{
    // The record is read back as the writer sees it, so the time listElement matches is the one
    // the writer was given.
    UxEcgFile record;
    record.load(QFile::encodeName(recordPath()).constData());
    return record.fileInfo().recordTime;
}

void TstEcgToHl7::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // carriedSchemaFolder lays out the schemas once, here, before any test redirects TMPDIR.
    // Laying them out later under a changed temporary folder could break the tests that check
    // nothing else is written there.
    QVERIFY(!carriedSchemaFolder().isEmpty());
}

// The whole document of a 12-lead PTB record: every element and attribute in
// order, against the layout of the annotated-ECG document.
void TstEcgToHl7::ptbTree()
{
    TestRecordOptions options;
    options.results = "窦性心律\n电轴左偏";
    options.rv5 = 1.5f;
    options.sv1 = 0.75f;
    Hl7RecordTweaks tweaks;
    // The expected boundaries use the first value of each row: P from 100 to 100 + 110 = 210, QRS
    // from 230 to 230 + 96 = 326, and T ending at 400 + 180 = 580 with no onset written.
    tweaks.stMatrix = stMatrixText(100, 110, 230, 96, 400, 180);
    // With a report RR of 800 the RR annotation states 800 ms.
    tweaks.rr = 800;
    TiXmlDocument document;
    EcgToHl7::Result result;
    QVERIFY(convert(options, tweaks, document, &result));
    QCOMPARE(result.outcome, EcgToHl7::Written);
    QVERIFY(result.reason.isEmpty());

    QString expected = QStringLiteral(
        "1 AnnotatedECG xmlns=urn:hl7-org:v3 xmlns:voc=urn:hl7-org:v3/voc xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance "
        "xsi:schemaLocation=urn:hl7-org:v3 ../schema/PORT_MT020001.xsd type=Observation\n"
        "2 id root=<uuid>\n"
        "2 code code=93000 codeSystem=2.16.840.1.113883.6.12 codeSystemName=CPT-4\n"
        "2 effectiveTime\n3 center value=T\n"
        "2 componentOf\n3 timepointEvent\n4 componentOf\n5 subjectAssignment\n6 subject\n7 trialSubject\n"
        "8 id root=<uuid> extension=PTB-S0010\n"
        "8 subjectDemographicPerson\n9 name \"Patient 001\"\n"
        "9 administrativeGenderCode code=F codeSystem=2.16.840.1.113883.5.1\n"
        "9 birthTime\n"
        "6 componentOf\n7 clinicalTrial\n8 id root=<uuid>\n"
        "2 component\n3 series\n"
        "4 code code=RHYTHM codeSystem=2.16.840.1.113883.5.4 codeSystemName=ActCode displayName=Rhythm Waveforms\n"
        "4 effectiveTime\n5 low inclusive=true value=T\n5 high inclusive=false value=T+10s\n"
        "4 author\n5 seriesAuthor\n6 manufacturedSeriesDevice\n"
        "7 id root=2.25.121204071620895414439696681826916033375.2 extension=SN-0042\n"
        "7 manufacturerModelName \"Veltrin\"\n"
        "7 softwareName \"1.0.0\"\n6 manufacturerOrganization\n"
        "7 name \"Meridel Medical Technology\"\n");
    expected += filterLines("MDC_ECG_CTL_VBL_ATTR_FILTER_LOW_PASS", "Low Pass Filter",
                            "MDC_ECG_CTL_VBL_ATTR_FILTER_CUTOFF_FREQ", "Cutoff Frequency", "150");
    expected += filterLines("MDC_ECG_CTL_VBL_ATTR_FILTER_HIGH_PASS", "High Pass Filter",
                            "MDC_ECG_CTL_VBL_ATTR_FILTER_CUTOFF_FREQ", "Cutoff Frequency", "0.05");
    expected += filterLines("MDC_ECG_CTL_VBL_ATTR_FILTER_NOTCH", "Notch Filter", "MDC_ECG_CTL_VBL_ATTR_FILTER_NOTCH_FREQ",
                            "Notch Frequency", "50");
    expected += QStringLiteral("4 component\n5 sequenceSet\n6 component\n7 sequence\n"
                               "8 code code=TIME_ABSOLUTE codeSystem=%1 codeSystemName=ActCode displayName=Absolute Time\n"
                               "8 value xsi:type=GLIST_TS\n9 head value=T\n9 increment value=0.001 unit=s\n")
                    .arg(QLatin1String(kActCode));
    for (const QString &code : expectedLeadCodes(12))
        expected += leadSequenceLines(6, code);
    expected += QStringLiteral("4 subjectOf\n5 annotationSet\n6 activityTime value=T\n");
    // The rate, intervals and axes are the builder's defaults. RV5 and SV1 are written with three
    // decimals, so 1.5 becomes 1.500.
    expected += measurementLines("MDC_ECG_HEART_RATE", "75", "bpm") + measurementLines("MDC_ECG_TIME_PD_RR", "800", "ms")
        + measurementLines("MDC_ECG_TIME_PD_PR", "160", "ms")
        + measurementLines("MDC_ECG_TIME_PD_QRS", "96", "ms") + measurementLines("MDC_ECG_TIME_PD_QT", "380", "ms")
        + measurementLines("MDC_ECG_TIME_PD_QTc", "410", "ms") + measurementLines("MDC_ECG_ANGLE_P_FRONT", "50", "deg")
        + measurementLines("MDC_ECG_ANGLE_QRS_FRONT", "30", "deg") + measurementLines("MDC_ECG_ANGLE_T_FRONT", "40", "deg")
        + measurementLines("TOBRELL_ECG_RV5", "1.500", "mV", kOwnCodes, "Veltrin")
        + measurementLines("TOBRELL_ECG_SV1", "0.750", "mV", kOwnCodes, "Veltrin");
    expected += QStringLiteral("6 component\n7 annotation\n8 code code=MDC_ECG_INTERPRETATION codeSystem=%1\n").arg(kMdc);
    for (const char *line : { "窦性心律", "电轴左偏" })
        expected += QStringLiteral("8 component\n9 annotation\n10 code code=MDC_ECG_INTERPRETATION_STATEMENT codeSystem=%1\n"
                                   "10 value xsi:type=ST \"%2\"\n")
                        .arg(QLatin1String(kMdc), QString::fromUtf8(line));
    expected += QStringLiteral("4 derivation\n5 derivedSeries\n"
                               "6 code code=REPRESENTATIVE_BEAT codeSystem=%1 codeSystemName=ActCode "
                               "displayName=Representative Beat Waveforms\n"
                               "6 effectiveTime\n7 low value=T inclusive=true\n7 high value=T+10s inclusive=false\n"
                               "6 component\n7 sequenceSet\n8 component\n9 sequence\n"
                               "10 code code=TIME_RELATIVE codeSystem=%1 codeSystemName=ActCode displayName=Relative Time\n"
                               "10 value xsi:type=GLIST_PQ\n11 head value=0.000 unit=s\n11 increment value=0.001 unit=s\n")
                    .arg(QLatin1String(kActCode));
    for (const QString &code : expectedLeadCodes(12))
        expected += leadSequenceLines(8, code);
    expected += QStringLiteral("6 subjectOf\n7 annotationSet\n");
    expected += waveLines("MDC_ECG_WAVC_PWAVE", "100", "210") + waveLines("MDC_ECG_WAVC_QRSWAVE", "230", "326")
        + waveLines("MDC_ECG_WAVC_TWAVE", QString(), "580");

    QStringList actual;
    listElement(document.RootElement(), 1, recordTime(), actual);
    const QStringList want = expected.trimmed().split(QLatin1Char('\n'));
    // Lines are compared before the count so a failure names the first differing line rather than
    // only reporting a size mismatch.
    for (int i = 0; i < qMin(actual.size(), want.size()); ++i)
        QCOMPARE(actual[i], want[i]);
    QCOMPARE(actual.size(), want.size());

    // An XML 1.0 document in UTF-8 that declares itself not standalone (the
    // message type's defaults are in its schema).
    const TiXmlDeclaration *declaration = document.FirstChild()->ToDeclaration();
    QVERIFY(declaration);
    QCOMPARE(QByteArray(declaration->Version()), QByteArray("1.0"));
    QCOMPARE(QByteArray(declaration->Encoding()), QByteArray("UTF-8"));
    QCOMPARE(QByteArray(declaration->Standalone()), QByteArray("no"));

    // Every rhythm sample of every lead, as recorded.
    const QVector<qint16> packed = RecordBuilder::packedWaveform(12, 10);
    const auto digits = elementsAt(document.RootElement(), "component/series/component/sequenceSet/component/sequence/value/digits");
    QCOMPARE(int(digits.size()), 12);
    for (int k = 0; k < 12; ++k) {
        const QVector<int> values = numbersOf(textOf(digits[size_t(k)]));
        QCOMPARE(values.size(), 10000);
        for (int j = 0; j < values.size(); ++j) {
            // A per-sample QFAIL with lead and sample indices reports the first wrong value. A
            // QCOMPARE on whole vectors would not say where the mismatch is.
            if (values[j] != packed[j * 13 + k])
                QFAIL(qPrintable(QStringLiteral("lead %1 sample %2: %3, recorded %4").arg(k).arg(j).arg(values[j]).arg(packed[j * 13 + k])));
        }
    }
}

void TstEcgToHl7::leadCodes_data()
{
    QTest::addColumn<int>("leads");
    QTest::newRow("6 leads") << 6;
    QTest::newRow("12 leads") << 12;
    QTest::newRow("15 leads") << 15;
    QTest::newRow("18 leads") << 18;
}

// Both sequence sets name the leads of the record, in order.
void TstEcgToHl7::leadCodes()
{
    QFETCH(int, leads);
    TestRecordOptions options;
    options.leads = leads;
    TiXmlDocument document;
    QVERIFY(convert(options, Hl7RecordTweaks(), document));
    const QStringList want = expectedLeadCodes(leads);
    // Both the rhythm set and the representative-beat set are checked. mid(1) drops each set's
    // first sequence, which carries the time code and not a lead.
    for (const char *path : { "component/series/component/sequenceSet/component/sequence/code",
                              "component/series/derivation/derivedSeries/component/sequenceSet/component/sequence/code" }) {
        QStringList codes;
        for (const TiXmlElement *code : elementsAt(document.RootElement(), path))
            codes << QString::fromUtf8(attributeOf(code, "code"));
        QCOMPARE(codes.mid(1), want);
    }
    // The static table must have as many codes as the document names, and an unsupported lead
    // count such as 9 gives none.
    std::vector<std::string> table = EcgToHl7::leadCodes(leads);
    QCOMPARE(int(table.size()), want.size());
    QVERIFY(EcgToHl7::leadCodes(9).empty());
}

// 10000 words of a 12-lead record are 769 frames of 13: each lead gets its 769
// samples, the last 3 words are not used.
void TstEcgToHl7::samplesPerLead()
{
    QVector<qint16> wave(10000);
    // Each word encodes its frame and slot: lead k of frame f holds f * 16 + k - 3000, and the
    // 13th slot holds 0. Since 10000 = 769 * 13 + 3, there are 769 whole frames and the last
    // frame, 768, gives 768 * 16 + k - 3000.
    for (int i = 0; i < wave.size(); ++i)
        wave[i] = qint16(i % 13 == 12 ? 0 : (i / 13) * 16 + i % 13 - 3000);
    Hl7RecordTweaks tweaks;
    tweaks.waveform = wave;
    TiXmlDocument document;
    QVERIFY(convert(TestRecordOptions(), tweaks, document));
    const auto digits = elementsAt(document.RootElement(), "component/series/component/sequenceSet/component/sequence/value/digits");
    QCOMPARE(int(digits.size()), 12);
    for (int k = 0; k < 12; ++k) {
        const QVector<int> values = numbersOf(textOf(digits[size_t(k)]));
        QCOMPARE(values.size(), 769);
        QCOMPARE(values.first(), k - 3000);
        QCOMPARE(values.last(), 768 * 16 + k - 3000);
    }
    // Each value is followed by one blank, the last one too (the XML reader
    // above condenses blanks: look at the file).
    QFile file(outputPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The raw file is searched because TinyXML collapses runs of blanks. Only the text before
    // </digits> shows whether lead 0's last value, 9288, ends with exactly one blank.
    const int end = text.indexOf("</digits>");
    QVERIFY(end > 0);
    QVERIFY(text.left(end).endsWith(QByteArray::number(768 * 16 - 3000) + ' '));
    QVERIFY(!text.left(end).endsWith("  "));
}

// Every lead's beat of the PTB record follows the rule from the detector's R
// waves, one sample apart.
void TstEcgToHl7::representativeBeats()
{
    // One conversion: the detector gives the same positions whatever ran
    // before, so the reference below, computed after it, is the writer's.
    TiXmlDocument document;
    // The writer's positions are found from lead II. The reference below recomputes them from lead
    // II of the same packed waveform.
    QVERIFY(convert(TestRecordOptions(), Hl7RecordTweaks(), document));
    const auto digits = elementsAt(document.RootElement(),
                                   "component/series/derivation/derivedSeries/component/sequenceSet/component/sequence/value/digits");
    QCOMPARE(int(digits.size()), 12);
    const QVector<qint16> packed = RecordBuilder::packedWaveform(12, 10);
    QVector<QVector<qint16>> leads(12);
    for (int k = 0; k < 12; ++k) {
        for (int j = 0; j < 10000; ++j)
            leads[k] << packed[j * 13 + k];
    }
    // Every lead averaged at lead II's beats: one window, one lead-in, so
    // each lead's beat starts the same time before the same R waves.
    for (int k = 0; k < 12; ++k) {
        // Every lead is averaged at lead II's R waves, so all leads share one window and one
        // lead-in.
        const QVector<int> want = referenceBeat(leads[k], leads[1]);
        QVERIFY(!want.isEmpty());
        QCOMPARE(numbersOf(textOf(digits[size_t(k)])), want);
    }
    // Averaged at its own beats a chest lead would start elsewhere: the
    // common positions are not each lead's own.
    int differing = 0;
    // At least one lead's own R waves must give a different beat. Otherwise this test could not
    // tell shared positions from per-lead ones.
    for (int k = 0; k < 12; ++k)
        differing += referenceBeat(leads[k]) != referenceBeat(leads[k], leads[1]) ? 1 : 0;
    QVERIFY(differing > 0);
}

// A rhythm record holds one lead: index 1 puts it in lead II, the other leads
// hold the no-data text in both sequence sets.
void TstEcgToHl7::rhythmRecord()
{
    const QVector<qint16> packed = RecordBuilder::packedWaveform(12, 10);
    QVector<qint16> leadII;
    for (int j = 0; j < 10000; ++j)
        leadII << packed[j * 13 + 1];
    Hl7RecordTweaks tweaks;
    // A file type of 7 marks a rhythm record. Its waveform is lead II alone, 10000 words with no
    // frame padding.
    tweaks.fileType = 7;
    tweaks.rhythmLead = 1;
    tweaks.waveform = leadII;
    TiXmlDocument document;
    QByteArray log;
    EcgToHl7::Result result;
    QVERIFY(convert(TestRecordOptions(), tweaks, document, &result, &log));
    QVERIFY(log.contains("Rhythm analysis: ZELECG format to HL7 format"));
    const auto rhythm = elementsAt(document.RootElement(), "component/series/component/sequenceSet/component/sequence/value/digits");
    const auto beat = elementsAt(document.RootElement(),
                                 "component/series/derivation/derivedSeries/component/sequenceSet/component/sequence/value/digits");
    QCOMPARE(int(rhythm.size()), 12);
    // Each lead without data holds eight zeros as its text in the rhythm set.
    for (int k = 0; k < 12; ++k) {
        if (k == 1)
            QCOMPARE(numbersOf(textOf(rhythm[1])), QVector<int>(leadII.cbegin(), leadII.cend()));
        else
            QCOMPARE(textOf(rhythm[size_t(k)]), QByteArray("0 0 0 0 0 0 0 0"));
    }
    // The beat of the one recorded lead; the others have no beat to state.
    QCOMPARE(int(beat.size()), 1);
    QCOMPARE(numbersOf(textOf(beat[0])), referenceBeat(leadII));
    const auto beatCodes = elementsAt(document.RootElement(),
                                      "component/series/derivation/derivedSeries/component/sequenceSet/component/sequence/code");
    // back() is the last sequence code of the beat set, the only lead after the time sequence.
    QCOMPARE(attributeOf(beatCodes.back(), "code"), QByteArray("MDC_ECG_LEAD_II"));

    // An index that names no lead: the time sequence only, and no beat.
    tweaks.rhythmLead = 12;
    QVERIFY(convert(TestRecordOptions(), tweaks, document));
    // A single component means only the time sequence was written, with no lead sequences.
    QCOMPARE(int(elementsAt(document.RootElement(), "component/series/component/sequenceSet/component").size()), 1);
    QVERIFY(elementsAt(document.RootElement(), "component/series/derivation").empty());
}

void TstEcgToHl7::filters_data()
{
    QTest::addColumn<float>("baseline");
    QTest::addColumn<int>("myo");
    QTest::addColumn<int>("mains");
    QTest::addColumn<QStringList>("values"); // low pass, high pass, notch
    // Each value is cut to four characters: 10.5 stays, 0.5 becomes 0.50, 123.25 becomes 123.,
    // 12345 becomes 1234 and 100000 becomes 1000. A filter set to 0 is still stated as 0.
    QTest::newRow("0.05, 150, 50") << 0.05f << 150 << 50 << QStringList{ "150", "0.05", "50" };
    QTest::newRow("10.5 cut to four characters") << 10.5f << 35 << 60 << QStringList{ "35", "10.5", "60" };
    QTest::newRow("0.5, off, off") << 0.5f << 0 << 0 << QStringList{ "0", "0.50", "0" };
    QTest::newRow("long values cut") << 123.25f << 12345 << 100000 << QStringList{ "1234", "123.", "1000" };
}

void TstEcgToHl7::filters()
{
    QFETCH(float, baseline);
    QFETCH(int, myo);
    QFETCH(int, mains);
    QFETCH(QStringList, values);
    Hl7RecordTweaks tweaks;
    tweaks.baselineFilter = baseline;
    tweaks.myoFilter = myo;
    tweaks.mainsFilter = mains;
    TiXmlDocument document;
    QVERIFY(convert(TestRecordOptions(), tweaks, document));
    QStringList got;
    // The path yields the cutoff or notch value of each filter in document order: low pass from
    // myo, high pass from baseline, then notch from mains.
    for (const TiXmlElement *v : elementsAt(document.RootElement(),
                                            "component/series/controlVariable/controlVariable/component/controlVariable/value"))
        got << QString::fromUtf8(attributeOf(v, "value"));
    QCOMPARE(got, values);
}

void TstEcgToHl7::patient_data()
{
    QTest::addColumn<char>("gender");
    QTest::addColumn<char>("race");
    QTest::addColumn<QByteArray>("genderCode");
    QTest::addColumn<QByteArray>("raceCode");
    QTest::newRow("male, white") << 'M' << 'C' << QByteArray("M") << QByteArray("2106-3");
    QTest::newRow("female, African") << 'F' << 'N' << QByteArray("F") << QByteArray("2054-5");
    // Both '*' and 'U' give the gender code UN, while M and F pass through unchanged.
    QTest::newRow("'*' gender, Asian") << '*' << 'M' << QByteArray("UN") << QByteArray("2028-9");
    QTest::newRow("not given ('U'), other race") << 'U' << 'O' << QByteArray("UN") << QByteArray("2131-1");
    // A race of 'U' or none at all leaves the raceCode element out, rather than writing an unknown
    // code.
    QTest::newRow("race unknown") << 'M' << 'U' << QByteArray("M") << QByteArray();
    QTest::newRow("race not given") << 'M' << '\0' << QByteArray("M") << QByteArray();
}

// Gender and race codes as the record gives them (no race when it gives
// none); the patient id is the trial subject's id, and nothing outside the
// message type (age, a patient id element) is written.
void TstEcgToHl7::patient()
{
    QFETCH(char, gender);
    QFETCH(char, race);
    QFETCH(QByteArray, genderCode);
    QFETCH(QByteArray, raceCode);
    TestRecordOptions options;
    options.gender = gender;
    options.race = race;
    options.age = 7;
    TiXmlDocument document;
    QVERIFY(convert(options, Hl7RecordTweaks(), document));
    const std::string person = "componentOf/timepointEvent/componentOf/subjectAssignment/subject/trialSubject/subjectDemographicPerson";
    const auto code = elementsAt(document.RootElement(), person + "/administrativeGenderCode");
    QCOMPARE(int(code.size()), 1);
    QCOMPARE(attributeOf(code[0], "code"), genderCode);
    const auto raceElement = elementsAt(document.RootElement(), person + "/raceCode");
    // A raceCode element exists exactly when the row expects a code.
    QCOMPARE(raceElement.size() == 1, !raceCode.isEmpty());
    if (!raceCode.isEmpty()) {
        QCOMPARE(attributeOf(raceElement[0], "code"), raceCode);
        QCOMPARE(attributeOf(raceElement[0], "codeSystem"), QByteArray("2.16.840.1.113883.5.104"));
    }
    QVERIFY(elementsAt(document.RootElement(), person + "/age").empty());
    QVERIFY(elementsAt(document.RootElement(), person + "/patientID").empty());
    // Cutting the path at its last slash gives the trialSubject path. The patient id is that
    // element's extension, not a patientID element.
    const auto id = elementsAt(document.RootElement(), person.substr(0, person.rfind('/')) + "/id");
    QCOMPARE(int(id.size()), 1);
    QCOMPARE(attributeOf(id[0], "extension"), options.patientId);
}

void TstEcgToHl7::statements_data()
{
    QTest::addColumn<QByteArray>("diagnosis");
    QTest::addColumn<QList<QByteArray>>("statements");
    QTest::newRow("two lines") << QByteArray("窦性心律\n正常心电图") << QList<QByteArray>{ "窦性心律", "正常心电图" };
    // An empty diagnosis still gives one statement with empty text.
    QTest::newRow("empty diagnosis") << QByteArray() << QList<QByteArray>{ QByteArray() };
    // Leading blanks are trimmed and a trailing line feed adds no empty statement. An empty line
    // between two lines is kept, and carriage returns are dropped.
    QTest::newRow("blanks and a trailing line feed trimmed") << QByteArray("  a\nb\n") << QList<QByteArray>{ "a", "b" };
    QTest::newRow("an empty line kept") << QByteArray("a\n\nb") << QList<QByteArray>{ "a", QByteArray(), "b" };
    QTest::newRow("carriage returns") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{ "a", "b" };
}

void TstEcgToHl7::statements()
{
    QFETCH(QByteArray, diagnosis);
    QFETCH(QList<QByteArray>, statements);
    TestRecordOptions options;
    options.results = diagnosis;
    TiXmlDocument document;
    QVERIFY(convert(options, Hl7RecordTweaks(), document));
    // The path reaches the statements nested inside the interpretation annotation of the rhythm
    // series.
    const auto values = elementsAt(document.RootElement(),
                                   "component/series/subjectOf/annotationSet/component/annotation/component/annotation/value");
    QList<QByteArray> got;
    for (const TiXmlElement *v : values) {
        QCOMPARE(attributeOf(v, "xsi:type"), QByteArray("ST"));
        got << textOf(v);
    }
    QCOMPARE(got, statements);
}

void TstEcgToHl7::waveBoundaries_data()
{
    QTest::addColumn<QByteArray>("matrix");
    QTest::addColumn<QStringList>("waves"); // "wave low high" per annotation
    const QByteArray full = stMatrixText(100, 110, 230, 96, 400, 180);
    QTest::newRow("all three") << full
                               << QStringList{ "MDC_ECG_WAVC_PWAVE 100 210", "MDC_ECG_WAVC_QRSWAVE 230 326",
                                               "MDC_ECG_WAVC_TWAVE - 580" };
    QTest::newRow("no matrix") << QByteArray() << QStringList{};
    // A matrix shorter than 100 characters is ignored as a whole, even though its first rows are
    // well formed.
    QTest::newRow("matrix under 100 characters") << QByteArray("P Ons ms 1\nP Dur ms 2\nQRS Ons ms 3\n") << QStringList{};
    QByteArray noTDur = full;
    noTDur.replace("T Dur", "X Dur");
    QTest::newRow("T duration label missing") << noTDur
                                              << QStringList{ "MDC_ECG_WAVC_PWAVE 100 210", "MDC_ECG_WAVC_QRSWAVE 230 326" };
    QByteArray shortRow = full;
    // The P onset row keeps its label and unit but loses every value, so the P wave is dropped
    // while the other two waves remain.
    shortRow.replace(shortRow.indexOf("P Ons"), shortRow.indexOf("P Dur") - shortRow.indexOf("P Ons"), "P Ons ms\n");
    QTest::newRow("P onset row without its field") << shortRow
                                                   << QStringList{ "MDC_ECG_WAVC_QRSWAVE 230 326", "MDC_ECG_WAVC_TWAVE - 580" };
    QByteArray notNumber = full;
    // A duration that is not a number drops only the QRS wave.
    notNumber.replace("QRS Dur ms 96", "QRS Dur ms x6");
    QTest::newRow("QRS duration not a number") << notNumber
                                               << QStringList{ "MDC_ECG_WAVC_PWAVE 100 210", "MDC_ECG_WAVC_TWAVE - 580" };
}

// A boundary the ST matrix does not give is not stated; with none the beat
// series has no annotation set at all.
void TstEcgToHl7::waveBoundaries()
{
    QFETCH(QByteArray, matrix);
    QFETCH(QStringList, waves);
    Hl7RecordTweaks tweaks;
    tweaks.stMatrix = matrix;
    TiXmlDocument document;
    QVERIFY(convert(TestRecordOptions(), tweaks, document));
    const TiXmlElement *root = document.RootElement();
    const auto subjectOf = elementsAt(root, "component/series/derivation/derivedSeries/subjectOf");
    // The beat series has a subjectOf element exactly when at least one wave is expected.
    QCOMPARE(subjectOf.empty(), waves.isEmpty());
    QStringList got;
    for (const TiXmlElement *a : elementsAt(root, "component/series/derivation/derivedSeries/subjectOf/annotationSet/component/annotation")) {
        const auto value = elementsAt(a, "value");
        const auto low = elementsAt(a, "support/supportingROI/component/boundary/value/low");
        const auto high = elementsAt(a, "support/supportingROI/component/boundary/value/high");
        // Every wave annotation has exactly one high bound, while the low bound may be missing.
        QCOMPARE(int(high.size()), 1);
        got << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(attributeOf(value[0], "code")),
                                              low.empty() ? QStringLiteral("-") : QString::fromUtf8(attributeOf(low[0], "value")),
                                              QString::fromUtf8(attributeOf(high[0], "value")));
    }
    QCOMPARE(got, waves);
    // They are times of the representative beat (ms from its start): they
    // stand in its series, on its relative time axis, never in the rhythm
    // series.
    for (const TiXmlElement *a : elementsAt(root, "component/series/subjectOf/annotationSet/component/annotation"))
        QVERIFY(attributeOf(elementsAt(a, "code")[0], "code") != "MDC_ECG_WAVC");
    for (const TiXmlElement *b : elementsAt(root, "component/series/derivation/derivedSeries/subjectOf/annotationSet/"
                                                  "component/annotation/support/supportingROI/component/boundary/code"))
        QCOMPARE(attributeOf(b, "code"), QByteArray("TIME_RELATIVE"));
}

// The document's id names one examination; the subject's and the trial's name
// the patient.
void TstEcgToHl7::identifiers()
{
    // The lambda builds and converts a record for patient at a fixed recording time plus
    // secondsLater. It returns the roots of three ids: the document's, the trial subject's and the
    // clinical trial's.
    auto ids = [this](const QByteArray &patient, int secondsLater, QByteArrayList &out,
                      const QByteArray &diagnosis = "窦性心律") {
        TestRecordOptions options;
        options.patientId = patient;
        options.results = diagnosis;
        if (!buildHl7Record(recordPath(), options, Hl7RecordTweaks()))
            return false;
        {
            // The same recording time unless another is asked for.
            const QByteArray file = QFile::encodeName(recordPath());
            ecg_head_t *head = ecg_load(file.constData());
            ecg_time_t t {};
            ecg_get_time(head, ECG_NO_BASE_TIME, &t);
            t.year = 2026, t.mon = 11, t.mday = 13, t.hour = 9, t.min = 30, t.sec = secondsLater;
            ecg_set_time(head, ECG_NO_BASE_TIME, &t);
            // The record is rewritten in place, so only the time and the arguments differ between
            // calls.
            ecg_exec(head, file.constData());
            ecg_free(head);
        }
        StdoutCapture capture;
        EcgToHl7 writer(QFile::encodeName(recordPath()).constData(), QFile::encodeName(outputPath()).constData());
        giveSchemas(writer);
        const bool ok = writer.start().ok();
        capture.take();
        TiXmlDocument document;
        if (!ok || !document.LoadFile(QFile::encodeName(outputPath()).constData()))
            return false;
        const TiXmlElement *root = document.RootElement();
        out = { attributeOf(elementsAt(root, "id")[0], "root"),
                attributeOf(elementsAt(root, "componentOf/timepointEvent/componentOf/subjectAssignment/subject/trialSubject/id")[0], "root"),
                attributeOf(elementsAt(root, "componentOf/timepointEvent/componentOf/subjectAssignment/componentOf/clinicalTrial/id")[0], "root") };
        return true;
    };
    QByteArrayList first, again, later, other;
    QVERIFY(ids("P-1", 0, first));
    QVERIFY(ids("P-1", 0, again));
    QVERIFY(ids("P-1", 7, later));
    QVERIFY(ids("P-2", 0, other));
    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    for (const QByteArray &id : first + later + other)
        QVERIFY2(uuid.match(QString::fromLatin1(id)).hasMatch(), id.constData());
    // The subject and the trial share one id, which differs from the document's.
    QCOMPARE(first[1], first[2]);
    QVERIFY(first[0] != first[1]);
    QVERIFY(first[0] != later[0]);   // another examination of the patient
    QCOMPARE(first[1], later[1]);    // the same patient
    QVERIFY(first[0] != other[0]);
    QVERIFY(first[1] != other[1]);
    // Converting the same examination again gives the same three ids, so the ids are derived from
    // the input and not drawn at random.
    QCOMPARE(again, first);          // the same examination written again
    // A correction of the examination is another document of the same
    // patient: a receiver keyed on the id takes it as new.
    QByteArrayList corrected;
    // Changing only the diagnosis gives a new document id while keeping both patient ids.
    QVERIFY(ids("P-1", 0, corrected, "窦性心律\n心房颤动"));
    QVERIFY(corrected[0] != first[0]);
    QCOMPARE(corrected[1], first[1]);
    QCOMPARE(corrected[2], first[2]);
}

// A record without beats (flat, or too short for six R waves) has no
// representative beat series and no wave boundaries, even with an ST matrix;
// a rate or duration of 0 is left out, an axis of 0 is stated.
void TstEcgToHl7::noBeats_data()
{
    QTest::addColumn<bool>("flat");
    QTest::addColumn<int>("seconds");
    QTest::newRow("flat 10 s") << true << 10;
    QTest::newRow("1 s") << false << 1;
}

void TstEcgToHl7::noBeats()
{
    QFETCH(bool, flat);
    QFETCH(int, seconds);
    TestRecordOptions options;
    options.seconds = seconds;
    Hl7RecordTweaks tweaks;
    tweaks.stMatrix = stMatrixText(100, 110, 230, 96, 400, 180);
    if (flat) {
        // The flat record has 10000 frames of 13 zero words, and every measurement of the record
        // is set to 0.
        tweaks.waveform = QVector<qint16>(10000 * 13, 0);
        options.hr = options.pr = options.qrs = options.qt = options.qtc = 0;
        options.pAxis = options.qrsAxis = options.tAxis = 0;
    }
    TiXmlDocument document;
    QVERIFY(convert(options, tweaks, document));
    // Neither a derivation nor a derivedSeries element may appear, even though the tweak supplies
    // an ST matrix.
    QVERIFY(elementsAt(document.RootElement(), "component/series/derivation").empty());
    QVERIFY(elementsAt(document.RootElement(), "component/series/derivedSeries").empty());
    QString report;
    // Leaving these parts out must still give a document the schema accepts.
    QVERIFY2(validates(outputPath(), &report), qPrintable(report));
    if (!flat)
        return;
    QStringList stated;
    // Only annotations with a PQ value are collected, which excludes the statements and
    // interpretation.
    for (const TiXmlElement *a : elementsAt(document.RootElement(), "component/series/subjectOf/annotationSet/component/annotation")) {
        const auto value = elementsAt(a, "value");
        if (!value.empty() && attributeOf(value[0], "xsi:type") == "PQ")
            stated << QString::fromUtf8(attributeOf(elementsAt(a, "code")[0], "code") + '=' + attributeOf(value[0], "value"));
    }
    // No rate, duration, axis or amplitude: nothing was measured.
    QCOMPARE(stated, QStringList());
}

// RR is the report's, else the interval of the analysed rate (as every
// format states it); none without either.
void TstEcgToHl7::rrStated_data()
{
    QTest::addColumn<int>("hr");
    QTest::addColumn<int>("reportRr");
    QTest::addColumn<QByteArray>("rr"); // empty: no RR annotation
    // A report RR is stated as given.
    QTest::newRow("the report's") << 75 << 968 << QByteArray("968");
    // Without a report RR, the rate gives 60000 / 75 = 800 ms, and 60000 / 73 = 821.9 rounds to
    // 822.
    QTest::newRow("the rate's interval") << 75 << 0 << QByteArray("800");
    QTest::newRow("rounded") << 73 << 0 << QByteArray("822");
    // With neither a rate nor a report RR, no RR annotation is written.
    QTest::newRow("neither") << 0 << 0 << QByteArray();
}

void TstEcgToHl7::rrStated()
{
    QFETCH(int, hr);
    QFETCH(int, reportRr);
    QFETCH(QByteArray, rr);
    TestRecordOptions options;
    options.hr = hr;
    Hl7RecordTweaks tweaks;
    tweaks.rr = reportRr;
    TiXmlDocument document;
    QVERIFY(convert(options, tweaks, document));
    QByteArray got;
    for (const TiXmlElement *a : elementsAt(document.RootElement(), "component/series/subjectOf/annotationSet/component/annotation")) {
        if (attributeOf(elementsAt(a, "code")[0], "code") == "MDC_ECG_TIME_PD_RR")
            got = attributeOf(elementsAt(a, "value")[0], "value");
    }
    QCOMPARE(got, rr);
    // The one rule the text exports state too.
    uxecgst::measureInfo_t m;
    m.hr = hr;
    // statedRr must give the same number the document states, with 0 meaning none.
    QCOMPARE(int(uxecgst::statedRr(m, reportRr)), rr.isEmpty() ? 0 : rr.toInt());
}

void TstEcgToHl7::schemaFailures_data()
{
    QTest::addColumn<QString>("file");      // the copy that is spoilt
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<unsigned>("progress");
    for (const char *file : { "PORT_MT020001.xsd", "datatypes.xsd", "voc.xsd" }) {
        // The failure stops progress at 10 for the message-type file and at 20 for either included
        // file.
        const unsigned progress = std::strcmp(file, "PORT_MT020001.xsd") == 0 ? 10u : 20u;
        const QByteArray load = "加载HL7 schema MT文件失败 -- ";
        QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(file)))
            << file << "missing" << int(EcgToHl7::SchemaUnreadable) << load << progress;
        QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(file)))
            << file << "empty" << int(EcgToHl7::SchemaUnreadable) << QByteArray("错误原因：") << progress;
        QTest::newRow(qPrintable(QStringLiteral("%1 without declaration").arg(file)))
            << file << "no declaration" << int(EcgToHl7::SchemaUnreadable)
            << QByteArray("xml文件头信息缺失，文件格式异常！\n") << progress;
        QTest::newRow(qPrintable(QStringLiteral("%1 malformed").arg(file)))
            << file << "malformed" << int(EcgToHl7::SchemaUnreadable) << QByteArray("错误原因：") << progress;
    }
    // The data types are written under another name and passed to the writer, so the message
    // type's include cannot find them and progress stops at 20.
    QTest::newRow("data types under a name the message type does not include")
        << "datatypes.xsd" << "renamed" << int(EcgToHl7::SchemaNotIncluded) << QByteArray("dt.xsd file missing!") << 20u;
    // A root element whose type no template defines stops progress at 30.
    QTest::newRow("root type without template") << "PORT_MT020001.xsd" << "no root template" << int(EcgToHl7::NoRootTemplate)
                                                << QByteArray("PORT_MT020001.xsd parsing exception!") << 30u;
}

// A schema copy that cannot serve ends the conversion with its outcome, its
// log line and a reason, and nothing is written.
void TstEcgToHl7::schemaFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, fault);
    QFETCH(int, outcome);
    QFETCH(QByteArray, logLine);
    QFETCH(unsigned, progress);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("hl7schema"));
    QVERIFY(QDir().mkpath(folder));
    // The carried schemas are copied to a private folder so that spoiling one copy leaves the
    // shared folder usable by other tests.
    for (const std::string &name : EcgToHl7::schemaNames())
        QVERIFY(QFile::copy(QDir(carriedSchemaFolder()).filePath(QString::fromStdString(name)),
                            QDir(folder).filePath(QString::fromStdString(name))));
    const QString path = QDir(folder).filePath(file);
    QFile schema(path);
    QVERIFY(schema.open(QIODevice::ReadOnly));
    QByteArray text = schema.readAll();
    schema.close();
    // The original is removed before any spoilt copy is written, so the "missing" fault just skips
    // writing it back.
    QVERIFY(QFile::remove(path));
    if (fault == "empty")
        text.clear();
    else if (fault == "no declaration")
        text = text.mid(text.indexOf("?>") + 2);
    else if (fault == "malformed")
        text.truncate(text.size() / 2);
    else if (fault == "no root template")
        text.replace("\n    <xs:element name=\"AnnotatedECG\" type=\"PORT_MT020001.AnnotatedECG\"/>",
                     "\n    <xs:element name=\"AnnotatedECG\" type=\"PORT_MT020001.Missing\"/>");
    const QString written = fault == "renamed" ? QDir(folder).filePath(QStringLiteral("dt.xsd")) : path;
    if (fault != "missing") {
        QFile out(written);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    const QString record = dir.filePath(QStringLiteral("r.zelecg"));
    const QString output = dir.filePath(QStringLiteral("out.aECG"));
    QVERIFY(buildHl7Record(record, TestRecordOptions(), Hl7RecordTweaks()));
    StdoutCapture capture;
    EcgToHl7 writer(QFile::encodeName(record).constData(), QFile::encodeName(output).constData());
    giveSchemas(writer, folder);
    if (fault == "renamed")
        writer.setSchemaPath(nullptr, QFile::encodeName(written).constData(), nullptr);
    const EcgToHl7::Result result = writer.start();
    const QByteArray log = capture.take();
    QCOMPARE(int(result.outcome), outcome);
    // The reason ends with a full-width exclamation mark, as the writer's other reasons do.
    QVERIFY(result.reason.endsWith(QStringLiteral("！")));
    QVERIFY2(log.contains(logLine), log.constData());
    if (fault == "missing")
        QVERIFY(log.contains("加载HL7 schema MT文件失败 -- " + QFile::encodeName(path) + "\n错误原因："));
    QCOMPARE(writer.progress(), progress);
    // The record is the only file in the folder, so no output and no temporary file remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ "r.zelecg" });
}

void TstEcgToHl7::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<unsigned>("progress");
    QTest::newRow("record missing") << "missing record" << int(EcgToHl7::RecordUnreadable)
                                    << QByteArray("Ecg file does not exist!") << 0u;
    QTest::newRow("vector record (type 1)") << "type 1" << int(EcgToHl7::UnsupportedType)
                                            << QByteArray("Hl7 format ECG files only support standard ECG and rhythm analysis!") << 0u;
    QTest::newRow("HRV record (type 6)") << "type 6" << int(EcgToHl7::UnsupportedType)
                                         << QByteArray("Hl7 format ECG files only support standard ECG and rhythm analysis!") << 0u;
    QTest::newRow("9 leads") << "9 leads" << int(EcgToHl7::UnsupportedLeads) << QByteArray("Abnormal ecg file format!") << 0u;
    QTest::newRow("no recording time") << "no time" << int(EcgToHl7::NoRecordTime)
                                       << QByteArray("The ECG file has no recording time!") << 0u;
    QTest::newRow("output folder missing") << "no folder" << int(EcgToHl7::WriteFailed)
                                           << QByteArray("Cannot save ") << 90u;
}

// Each failure of a conversion: its outcome and reason, its log line, the
// progress it stops at, and no document.
void TstEcgToHl7::failures()
{
    QFETCH(QString, fault);
    QFETCH(int, outcome);
    QFETCH(QByteArray, logLine);
    QFETCH(unsigned, progress);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestRecordOptions options;
    Hl7RecordTweaks tweaks;
    if (fault == "type 1")
        tweaks.fileType = 1;
    if (fault == "type 6")
        tweaks.fileType = 6;
    if (fault == "no time")
        tweaks.dropRecordTime = true;
    const QString record = dir.filePath(QStringLiteral("r.zelecg"));
    QVERIFY(buildHl7Record(record, options, tweaks));
    if (fault == "9 leads") {
        ecg_head_t *head = ecg_load(QFile::encodeName(record).constData());
        // The lead count is set after the record is built, so everything else in the record stays
        // valid.
        ecg_set_int(head, ECG_NO_BASE_LEAD, 9);
        ecg_exec(head, QFile::encodeName(record).constData());
        ecg_free(head);
    }
    if (fault == "missing record")
        QFile::remove(record);

    QString output = dir.filePath(QStringLiteral("out.aECG"));
    if (fault == "no folder")
        output = dir.filePath(QStringLiteral("no/such/folder/out.aECG"));

    StdoutCapture capture;
    EcgToHl7 writer(QFile::encodeName(record).constData(), QFile::encodeName(output).constData());
    giveSchemas(writer);
    const EcgToHl7::Result result = writer.start();
    const QByteArray log = capture.take();
    QCOMPARE(int(result.outcome), outcome);
    QVERIFY(!result.ok());
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(result.reason.endsWith(QStringLiteral("！")));
    QVERIFY2(log.contains(logLine), log.constData());
    QCOMPARE(writer.progress(), progress);
    // No failure may leave an output file.
    QVERIFY(!QFile::exists(output));
}

// A failed save leaves the previous document in place, and leaves no
// temporary file behind.
void TstEcgToHl7::failedSaveKeepsTarget()
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("r.zelecg"));
    QVERIFY(buildHl7Record(record, TestRecordOptions(), Hl7RecordTweaks()));
    // The target is a folder: the rename over it fails after the whole
    // document was written to the temporary file.
    const QString target = dir.filePath(QStringLiteral("out.aECG"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out.aECG")));
    QVERIFY(QFile::copy(record, target + "/keep"));
    StdoutCapture capture;
    EcgToHl7 writer(QFile::encodeName(record).constData(), QFile::encodeName(target).constData());
    giveSchemas(writer);
    const EcgToHl7::Result result = writer.start();
    capture.take();
    QCOMPARE(result.outcome, EcgToHl7::WriteFailed);
    QVERIFY(QFileInfo(target).isDir());
    QVERIFY(QFile::exists(target + "/keep"));
    // Only regular files are listed, so the target folder is excluded, and r.zelecg alone shows
    // that no temporary file was left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{ "r.zelecg" });
}

// The conversion needs no schema or template file: it reads and writes
// nothing in the program's folder, the working folder or the temporary folder.
void TstEcgToHl7::nothingBesideProgram()
{
    // The application folder, working folder and TMPDIR are all redirected to empty temporary
    // folders. Any file the writer reads or creates there shows up in the check at the end.
    TempAppDir app;
    QVERIFY(app.isValid());
    QTemporaryDir work;
    QTemporaryDir temporary;
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    const QString record = m_dir.filePath(QStringLiteral("beside.zelecg"));
    QVERIFY(buildHl7Record(record, TestRecordOptions(), Hl7RecordTweaks()));
    const QString output = m_dir.filePath(QStringLiteral("beside.aECG"));
    StdoutCapture capture;
    bool ok;
    {
        EcgToHl7 writer(QFile::encodeName(record).constData(), QFile::encodeName(output).constData());
        giveSchemas(writer);
        ok = writer.start().ok();
    }
    capture.take();
    // The working folder and TMPDIR are restored before any QVERIFY. A failing check returns early
    // and would otherwise leave them changed for later tests.
    QDir::setCurrent(previous);
    if (previousTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTemporary);
    QVERIFY(ok);
    QVERIFY(QFile::exists(output));
    for (const QString &folder : { app.path(), work.path(), temporary.path() })
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The R-wave detection of the beats runs under the analysis library's lock: a
// conversion waits while another thread holds it.
void TstEcgToHl7::detectionWaitsForAnalysisLock()
{
    const QString record = m_dir.filePath(QStringLiteral("locked.zelecg"));
    const QString output = m_dir.filePath(QStringLiteral("locked.aECG"));
    QVERIFY(buildHl7Record(record, TestRecordOptions(), Hl7RecordTweaks()));
    QFile::remove(output);
    // This thread takes the analysis lock before the worker starts, so the worker's detection must
    // wait for it.
    anasys_lock();
    std::atomic<bool> done { false };
    std::thread worker([&] {
        EcgToHl7 writer(QFile::encodeName(record).constData(), QFile::encodeName(output).constData());
        giveSchemas(writer);
        writer.start();
        done = true;
    });
    QElapsedTimer waited;
    waited.start();
    // The loop polls until the worker waits on the lock, for at most 20 s.
    while (anasys_lock_waiters() == 0 && waited.elapsed() < 20000)
        QThread::msleep(1);
    // Blocked means exactly one waiter and a worker that has not finished. Both are read while the
    // lock is still held.
    const bool blocked = anasys_lock_waiters() == 1 && !done;
    // The lock is released before join(); otherwise the worker could never finish and join() would
    // hang.
    anasys_unlock();
    worker.join();
    QVERIFY(blocked);
    QVERIFY(done);
    QVERIFY(QFile::exists(output));
}

void TstEcgToHl7::xmlText_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("plain") << QByteArray("Zhang San") << QByteArray("Zhang San");
    // Markup characters pass through unchanged: xmlText leaves escaping to the XML writer.
    QTest::newRow("markup kept as text") << QByteArray("a\"</name>&b") << QByteArray("a\"</name>&b");
    // Control characters below 0x20 are dropped, apart from tab, line feed and carriage return.
    QTest::newRow("control characters dropped") << QByteArray("a\x01\x08\x0b\x0c\x1f" "b") << QByteArray("ab");
    QTest::newRow("tab, line feed, carriage return kept") << QByteArray("a\tb\nc\rd") << QByteArray("a\tb\nc\rd");
    QTest::newRow("Chinese") << QByteArray("张三") << QByteArray("张三");
    // U+FFFE and U+FFFF are dropped as characters XML cannot carry.
    QTest::newRow("U+FFFE and U+FFFF dropped") << QByteArray("a\xef\xbf\xbe" "b\xef\xbf\xbf") << QByteArray("ab");
}

void TstEcgToHl7::xmlText()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QCOMPARE(QByteArray::fromStdString(EcgToHl7::xmlText(in)), out);
}

void TstEcgToHl7::xmllintValidates_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<bool>("stMatrix");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("diagnosis");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QByteArray>("patientId");
    QTest::addColumn<float>("rv5");
    const QByteArray id = "PTB-S0010";
    QTest::newRow("6 leads") << 6 << 0 << true << QByteArray("Patient 001") << QByteArray("窦性心律") << 10 << id << 1.25f;
    QTest::newRow("12 leads") << 12 << 0 << true << QByteArray("Patient 001") << QByteArray("窦性心律\n正常心电图") << 10
                              << id << 1.25f;
    QTest::newRow("15 leads") << 15 << 0 << true << QByteArray("Patient 001") << QByteArray("窦性心律") << 10 << id << 1.25f;
    QTest::newRow("18 leads") << 18 << 0 << true << QByteArray("Patient 001") << QByteArray("窦性心律") << 10 << id << 1.25f;
    QTest::newRow("rhythm record") << 12 << 7 << true << QByteArray("Patient 001") << QByteArray("窦性心律") << 10 << id
                                   << 1.25f;
    QTest::newRow("no ST matrix") << 12 << 0 << false << QByteArray("Patient 001") << QByteArray() << 10 << id << 1.25f;
    // Quotes, closing tags, ampersands, an entity text and control characters must still give a
    // valid document.
    QTest::newRow("hostile name and diagnosis") << 12 << 0 << true << QByteArray("A\"</name>&\x01<b>")
                                                << QByteArray("x</value>&amp;\x02\"y\"\n&#x1;z") << 10 << id << 1.25f;
    // A NaN RV5 must be left out instead of being written as nan, and a 300 s recording must widen
    // the series' time range.
    QTest::newRow("300 s, Chinese patient, NaN RV5") << 12 << 0 << true << QByteArray("张伟") << QByteArray("窦性心律") << 300
                                                     << QByteArray("住院-0042") << std::numeric_limits<float>::quiet_NaN();
    // 200-character ids and diagnoses check that long text is carried without breaking validation.
    QTest::newRow("200-character id and diagnosis") << 18 << 0 << true << QByteArray("Patient 001")
                                                    << QByteArray(200, 'd') << 10 << QByteArray(200, '7') << 1.25f;
}

// An independent reader of XML Schema accepts every kind of document against
// HL7's public annotated-ECG schema of 2003-12 (carried under the test data).
void TstEcgToHl7::xmllintValidates()
{
    QFETCH(int, leads);
    QFETCH(int, fileType);
    QFETCH(bool, stMatrix);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, diagnosis);
    QFETCH(int, seconds);
    QFETCH(QByteArray, patientId);
    QFETCH(float, rv5);
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A missing xmllint fails this test instead of skipping it.
    QVERIFY2(!xmllint.isEmpty(), "xmllint (libxml2-utils) is installed");
    TestRecordOptions options;
    options.leads = leads;
    options.name = name;
    options.results = diagnosis;
    options.seconds = seconds;
    options.patientId = patientId;
    options.rv5 = rv5;
    options.race = 'M';
    Hl7RecordTweaks tweaks;
    tweaks.fileType = fileType;
    if (fileType == 7) {
        tweaks.rhythmLead = 1;
        const QVector<qint16> packed = RecordBuilder::packedWaveform(leads, 10);
        // A rhythm record takes lead II from the packed waveform at a stride of leads + 1.
        for (int j = 0; j < 10000; ++j)
            tweaks.waveform << packed[j * (leads + 1) + 1];
    }
    if (stMatrix)
        tweaks.stMatrix = stMatrixText(100, 110, 230, 96, 400, 180);
    tweaks.rr = 968;
    TiXmlDocument document;
    QVERIFY(convert(options, tweaks, document));

    QProcess lint;
    lint.start(xmllint, { "--noout", "--schema", testDataPath(QStringLiteral("hl7-aecg-2003-12/schema/PORT_MT020001.xsd")), outputPath() });
    QVERIFY(lint.waitForFinished(60000));
    const QByteArray report = lint.readAllStandardError();
    QVERIFY2(lint.exitCode() == 0, report.constData());
    QVERIFY2(report.contains("validates"), report.constData());

    // The texts come back as given, less what XML cannot carry.
    const auto nameElement = elementsAt(document.RootElement(),
                                        "componentOf/timepointEvent/componentOf/subjectAssignment/subject/trialSubject/subjectDemographicPerson/name");
    QCOMPARE(textOf(nameElement[0]), QByteArray::fromStdString(EcgToHl7::xmlText(name)));
    // The rhythm series spans the recording; RR is the report's; a value
    // that is no number is left out.
    const auto high = elementsAt(document.RootElement(), "component/series/effectiveTime/high");
    QCOMPARE(int(high.size()), 1);
    // The series' high bound must be the recording time plus the recording's length in seconds.
    QCOMPARE(attributeOf(high[0], "value"),
             QDateTime::fromString(QString::fromLatin1(recordTime()), QStringLiteral("yyyyMMddHHmmss"))
                 .addSecs(seconds).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());
    QFile file(outputPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("code=\"MDC_ECG_TIME_PD_RR\""));
    QVERIFY(text.contains("value=\"968\" unit=\"ms\""));
    // RV5 needs a number and a V5 lead (a 6-lead record has none).
    QCOMPARE(text.contains("TOBRELL_ECG_RV5"), qIsFinite(rv5) && leads != 6);
    // No attribute value or element text may start with nan or inf in any case.
    QVERIFY(!QRegularExpression(QStringLiteral("(?i)(=\"|>)[-+]?(nan|inf)")).match(QString::fromUtf8(text)).hasMatch());
}

void TstEcgToHl7::biosigReadsDocument_data()
{
    QTest::addColumn<int>("leads");
    QTest::newRow("12 leads") << 12;
    QTest::newRow("18 leads") << 18;
}

// A second, independent reader of annotated-ECG documents finds the leads,
// the rate, the start time and every sample.
void TstEcgToHl7::biosigReadsDocument()
{
    QFETCH(int, leads);
    const QString save2gdf = QStandardPaths::findExecutable(QStringLiteral("save2gdf"));
    QVERIFY2(!save2gdf.isEmpty(), "save2gdf (biosig-tools) is installed");
    TestRecordOptions options;
    options.leads = leads;
    TiXmlDocument document;
    QVERIFY(convert(options, Hl7RecordTweaks(), document));

    QProcess json;
    json.setWorkingDirectory(m_dir.path());
    json.start(save2gdf, { "-JSON", outputPath() });
    QVERIFY(json.waitForFinished(60000));
    const QByteArray jsonText = json.readAllStandardOutput();
    QJsonParseError error;
    // Parsing starts at the first '{' because the tool may print other text before the JSON.
    const QJsonObject header = QJsonDocument::fromJson(jsonText.mid(jsonText.indexOf('{')), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, jsonText.left(400).constData());
    QCOMPARE(header.value("TYPE").toString(), QStringLiteral("HL7aECG"));
    QCOMPARE(header.value("NumberOfChannels").toInt(), leads);
    // A 0.001 s increment means 1000 Hz, and 10 s at that rate gives 10000 samples.
    QCOMPARE(header.value("Samplingrate").toDouble(), 1000.0);
    QCOMPARE(header.value("NumberOfSamples").toInt(), 10000);
    QCOMPARE(header.value("Patient").toObject().value("Id").toString(), QString::fromUtf8(options.patientId));
    QStringList labels;
    for (const QJsonValue &channel : header.value("CHANNEL").toArray())
        labels << channel.toObject().value("Label").toString();
    QStringList want { "I", "II", "III", "aVR", "aVL", "aVF", "V1", "V2", "V3", "V4", "V5", "V6" };
    if (leads == 18)
        want += QStringList{ "V7", "V8", "V9", "V3R", "V4R", "V5R" };
    QCOMPARE(labels, want);
    // The start to the second (the reader keeps it in fractions of a day).
    const QDateTime start = QDateTime::fromString(header.value("StartOfRecording").toString().left(23),
                                                  QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    const QDateTime recorded = QDateTime::fromString(QString::fromLatin1(recordTime()), QStringLiteral("yyyyMMddhhmmss"));
    // The start may differ from the record's time by less than 500 ms because the reader stores it
    // in fractions of a day.
    QVERIFY2(start.isValid() && qAbs(start.msecsTo(recorded)) < 500,
             qPrintable(header.value("StartOfRecording").toString() + " / " + recordTime()));

    const QString csvPath = m_dir.filePath(QStringLiteral("samples.csv"));
    QProcess csv;
    csv.setWorkingDirectory(m_dir.path());
    csv.start(save2gdf, { "-CSV", outputPath(), csvPath });
    QVERIFY(csv.waitForFinished(60000));
    QFile csvFile(csvPath);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csvFile.readAll().trimmed().split('\n');
    QCOMPARE(rows.size(), 10001); // a header row, then one row per sample
    const QVector<qint16> packed = RecordBuilder::packedWaveform(leads, 10);
    for (int j = 0; j < 10000; ++j) {
        const QList<QByteArray> fields = rows[j + 1].trimmed().split(',');
        QCOMPARE(fields.size(), leads);
        for (int k = 0; k < leads; ++k) {
            // The CSV holds one row per sample with one field per lead. Each value must equal word
            // j * (leads + 1) + k of the packed waveform.
            if (fields[k].toInt() != packed[j * (leads + 1) + k])
                QFAIL(qPrintable(QStringLiteral("lead %1 sample %2: %3, recorded %4")
                                     .arg(k).arg(j).arg(QString::fromLatin1(fields[k])).arg(packed[j * (leads + 1) + k])));
        }
    }
}

VELTRIN_TEST_MAIN(TstEcgToHl7)
#include "tst_ecgtohl7.moc"
