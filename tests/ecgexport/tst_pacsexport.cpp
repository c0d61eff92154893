// The DICOM exports as a real PACS holds them: Debian's Orthanc, started
// privately on this machine for the test (PrivateOrthanc: its own run
// folder, its own free HTTP and DICOM ports on loopback), fed through its
// REST API and through DICOM C-STORE with DCMTK's storescu. And the private
// server itself: it listens on loopback only, it ends with the run that
// started it, and a run removes what killed runs left, never what a live
// one holds.

#include "ecgfile.h"
#include "exporttest.h"
#include "privateorthanc.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "tiedprocess.h"
#include "veltrintest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace {

// The TCP addresses a process listens on ("127.0.0.1:8042", "[::]:104"),
// found as ss(8) finds them: the sockets among its open files, and their
// rows in the LISTEN state of /proc/net/tcp and tcp6.
QStringList listeningAddresses(qint64 pid)
{
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // The link's own text, "socket:[inode]" (Qt would make it a path).
        char target[64];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
        const QByteArray text(target, n > 0 ? int(n) : 0);
        if (text.startsWith("socket:[") && text.endsWith(']'))
            inodes.insert(text.mid(8).chopped(1));
    }
    QStringList addresses;
    for (const char *table : { "/proc/net/tcp", "/proc/net/tcp6" }) {
        QFile f(QString::fromLatin1(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        f.readLine();                               // the heading
        while (!f.atEnd()) {
            // sl local_address rem_address st ... inode; an address is the
            // kernel's words in hex, in this machine's byte order, ":" port.
            const QList<QByteArray> row = f.readLine().simplified().split(' ');
            if (row.size() < 10 || row[3] != "0A" || !inodes.contains(row[9]))
                continue;
            const QList<QByteArray> local = row[1].split(':');
            quint8 bytes[16];
            const int words = local[0].size() / 8;
            for (int w = 0; w < words; ++w) {
                const quint32 word = local[0].mid(8 * w, 8).toUInt(nullptr, 16);
                std::memcpy(bytes + 4 * w, &word, 4);
            }
            QHostAddress address;
            if (words == 1) {
                quint32 ip4;
                std::memcpy(&ip4, bytes, 4);
                address.setAddress(qFromBigEndian(ip4));
            } else {
                address.setAddress(bytes);
            }
            const QString port = QString::number(local[1].toUInt(nullptr, 16));
            addresses << (words == 1 ? address.toString() : QLatin1Char('[') + address.toString() + QLatin1Char(']'))
                    + QLatin1Char(':') + port;
        }
    }
    addresses.sort();
    return addresses;
}

// Whether a process has ended (a zombie that nobody reaps has).
bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int after = line.lastIndexOf(')');       // the name may hold blanks and ")"
    return after < 0 || line.mid(after + 2, 1) == "Z";
}

// Waits up to 60 s for a process to end; whether it did.
bool waitGone(qint64 pid)
{
    QElapsedTimer waited;
    waited.start();
    while (!processGone(pid)) {
        if (waited.elapsed() > 60000)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// Where a record is stored as a quick ECG of 2026-12-05 09:08:07: its
// patient id is its start second. With rotation > 0, its signal starts that
// many samples later in the excerpt (another recording). False when it fails.
bool makeQuickEcg(const QString &path, int rotation)
{
    TestRecordOptions options;
    options.patientId = "20261205090807";
    if (!RecordBuilder::build(path, options))
        return false;
    const QByteArray name = QFile::encodeName(path);
    ecg_head_t *head = ecg_load(name.constData());
    if (!head)
        return false;
    ecg_time_t start{};
    start.year = 2026;
    start.mon = 11;                                 // December: months count from 0
    start.mday = 5;
    start.hour = 9;
    start.min = 8;
    start.sec = 7;
    ecg_set_time(head, ECG_NO_BASE_TIME, &start);
    if (rotation > 0) {
        QVector<qint16> words = RecordBuilder::packedWaveform(options.leads, options.seconds);
        std::rotate(words.begin(), words.begin() + rotation * (options.leads + 1), words.end());
        ecg_setopt(head, ECG_NO_WAVEFORM_DATA, words.constData(), int(words.size() * 2));
        ecg_set_int(head, ECG_NO_WAVEFORM_SIZE, int(words.size() * 2));
    }
    const bool written = !ecg_failed(head) && ecg_exec(head, name.constData()) == 1;
    ecg_free(head);
    return written;
}

} // namespace

class TstPacsExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listensOnLoopbackOnly();
    void anotherRunsServer_data();
    void anotherRunsServer();
    void changedBackIsNewestInSeries();
    void twoRecordingsInOneSecondTwoStudies();

private:
    // The studies the PACS holds of a patient id.
    QStringList studiesOf(const QString &patientId);

    PrivateOrthanc m_pacs;
    std::unique_ptr<TempAppDir> m_app;
    std::unique_ptr<QTemporaryDir> m_scratch;
};

void TstPacsExport::initTestCase()
{
    const QString orthanc = PrivateOrthanc::program();
    if (orthanc.isEmpty())
        QSKIP("Orthanc is not installed (Debian package orthanc, listed in scripts/packages.txt)");
    // What killed runs left; then this run's server.
    PrivateOrthanc::removeLeftovers();
    QVERIFY2(m_pacs.start(orthanc), qPrintable(m_pacs.why()));
    // Everything else this run makes, the exports' record copies included,
    // lies in its run folder, which the next run removes if this one is
    // killed.
    qputenv("TMPDIR", QFile::encodeName(m_pacs.folder()));
    m_app.reset(new TempAppDir);
    m_scratch.reset(new QTemporaryDir);
    QVERIFY(m_app->isValid());
    QVERIFY(m_scratch->isValid());
}

void TstPacsExport::cleanupTestCase()
{
    m_pacs.stop();
}

// The server answers on 127.0.0.1 and listens on no other address: its
// HTTP and its DICOM port are its only listening sockets, both on loopback.
void TstPacsExport::listensOnLoopbackOnly()
{
    const qint64 pid = m_pacs.processId();
    QVERIFY(pid > 0);
    QStringList expected{ QStringLiteral("127.0.0.1:%1").arg(m_pacs.httpPort()),
                          QStringLiteral("127.0.0.1:%1").arg(m_pacs.dicomPort()) };
    expected.sort();
    QCOMPARE(listeningAddresses(pid), expected);
}

void TstPacsExport::anotherRunsServer_data()
{
    QTest::addColumn<int>("signal");                // how the other run ends; 0: it lives on
    QTest::newRow("other run killed") << int(SIGKILL);
    QTest::newRow("other run terminated") << int(SIGTERM);
    QTest::newRow("other run still running") << 0;
}

// Another run of this test (pacschild, in this run's folder) with its
// server: when it ends, however it ends, its server ends at once, and the
// next run's sweep removes its run folder; while it lives, the sweep leaves
// its folder and its server alone.
void TstPacsExport::anotherRunsServer()
{
    QFETCH(int, signal);
    TiedProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QStringLiteral(PACS_CHILD), QStringList());
    QVERIFY2(other.waitForStarted(10000), qPrintable(other.errorString()));
    while (!other.canReadLine() && other.state() == QProcess::Running)
        other.waitForReadyRead(1000);
    const QList<QByteArray> said = other.readLine().trimmed().split(' ');
    QVERIFY2(said.size() == 2, "the other run's server did not start");
    const qint64 server = said[0].toLongLong();
    const QString folder = QFile::decodeName(said[1]);
    QVERIFY(server > 0);
    QVERIFY(!processGone(server));
    QCOMPARE(QFileInfo(folder).absolutePath(), QDir(m_pacs.folder()).absolutePath());

    if (signal != 0) {
        ::kill(pid_t(other.processId()), signal);
        QVERIFY(other.waitForFinished(60000));
        QVERIFY2(waitGone(server), "the other run's server outlived it");
        QCOMPARE(PrivateOrthanc::removeLeftovers(), 1);
        QVERIFY(!QFileInfo::exists(folder));
    } else {
        QCOMPARE(PrivateOrthanc::removeLeftovers(), 0);
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(!processGone(server));
        QCOMPARE(listeningAddresses(server).size(), 2);
        other.kill();
        QVERIFY(other.waitForFinished(60000));
        QVERIFY(waitGone(server));
    }
}

QStringList TstPacsExport::studiesOf(const QString &patientId)
{
    QStringList studies;
    const QJsonArray found = m_pacs.post(QStringLiteral("/tools/find"),
                                         { { "Level", "Study" }, { "Query", QJsonObject{ { "PatientID", patientId } } } })
                                 .array();
    for (const QJsonValue &v : found)
        studies << v.toString();
    return studies;
}

// A report A, exported again unchanged, corrected to B and signed, then
// changed back to A and signed again, each exported into the clinic's
// folder and sent to the PACS: the PACS files every one in one study and
// one series, stores nothing for the unchanged A, and takes the last A as a
// new instance, the newest of the series by its Instance Number and by its
// Content Date and Time. The same chain exported into an emptied folder
// each time gives the same instances: the PACS stores nothing new.
void TstPacsExport::changedBackIsNewestInSeries()
{
    const QString record = m_scratch->filePath(QStringLiteral("chain.zelecg"));
    QVERIFY(RecordBuilder::build(record));
    QString checkTime;
    {
        UxEcgFile file;
        QVERIFY(file.open(QFile::encodeName(record).constData()));
        file.readAll();
        checkTime = QString::fromUtf8(file.fileInfo().recordTime);
    }
    const QDateTime recorded = QDateTime::fromString(checkTime, QStringLiteral("yyyyMMddHHmmss"));
    QVERIFY(recorded.isValid());
    struct Step { QString statement; QDateTime signedAt; QString status; };
    const QString a = QStringLiteral("窦性心律"), b = QStringLiteral("窦性心律\n电轴左偏");
    const Step chain[] = { { a, recorded.addSecs(600), "Success" },
                           { a, recorded.addSecs(600), "AlreadyStored" },
                           { b, recorded.addDays(1), "Success" },
                           { a, recorded.addDays(1).addSecs(2742), "Success" } };

    const QString folder = m_scratch->filePath(QStringLiteral("exports"));
    const QString dicom = folder + QStringLiteral("/C.dcm");
    QStringList instances;                          // the PACS's instance of each step
    QString series, study;
    for (const Step &step : chain) {
        QVERIFY(exportReportDicom(record, checkTime, folder, QStringLiteral("C"), step.statement, step.signedAt));
        const QJsonObject stored = m_pacs.store(dicom);
        QVERIFY2(!stored.isEmpty(), qPrintable(m_pacs.why()));
        QCOMPARE(stored.value("Status").toString(), step.status);
        if (series.isEmpty()) {
            series = stored.value("ParentSeries").toString();
            study = stored.value("ParentStudy").toString();
        }
        QCOMPARE(stored.value("ParentSeries").toString(), series);
        QCOMPARE(stored.value("ParentStudy").toString(), study);
        instances << stored.value("ID").toString();
    }
    QCOMPARE(instances[1], instances[0]);
    QCOMPARE(QSet<QString>(instances.begin(), instances.end()).size(), 3);

    // What the PACS holds: one study of the patient, one series, three
    // instances.
    QCOMPARE(studiesOf(QStringLiteral("PTB-S0010")), QStringList{ study });
    const QJsonArray seriesOfStudy = m_pacs.json(QStringLiteral("/studies/") + study).object().value("Series").toArray();
    QCOMPARE(seriesOfStudy.size(), 1);
    QCOMPARE(seriesOfStudy[0].toString(), series);
    QStringList held;
    for (const QJsonValue &v : m_pacs.json(QStringLiteral("/series/") + series).object().value("Instances").toArray())
        held << v.toString();
    QCOMPARE(held.size(), 3);

    // The newest of the series, as a receiver orders them: by Instance
    // Number, and by Content Date and Time; each new instance is newer than
    // the one before.
    struct Held { QString id; qint64 number; QByteArray content; };
    QVector<Held> byNumber;
    for (const QString &id : held) {
        bool ok = false;
        const qint64 number = m_pacs.element(id, QStringLiteral("0020-0013")).toLongLong(&ok);
        QVERIFY2(ok, qPrintable(id + QStringLiteral(": no Instance Number")));
        const QByteArray content = m_pacs.element(id, QStringLiteral("0008-0023"))
            + m_pacs.element(id, QStringLiteral("0008-0033"));
        QCOMPARE(content.size(), 14);
        byNumber.append({ id, number, content });
    }
    QVector<Held> byContent = byNumber;
    std::sort(byNumber.begin(), byNumber.end(), [](const Held &l, const Held &r) { return l.number < r.number; });
    std::sort(byContent.begin(), byContent.end(), [](const Held &l, const Held &r) { return l.content < r.content; });
    const QStringList inOrder{ instances[0], instances[2], instances[3] };
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(byNumber[k].id, inOrder[k]);
        QCOMPARE(byContent[k].id, inOrder[k]);
        if (k > 0) {
            QVERIFY(byNumber[k].number > byNumber[k - 1].number);
            QVERIFY(byContent[k].content > byContent[k - 1].content);
        }
    }
    QCOMPARE(byContent[2].content, chain[3].signedAt.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());

    // Exported again, each into an emptied folder: the same instances.
    for (const Step &step : chain) {
        QDir(folder).removeRecursively();
        QVERIFY(exportReportDicom(record, checkTime, folder, QStringLiteral("C"), step.statement, step.signedAt));
        const QJsonObject stored = m_pacs.store(dicom);
        QVERIFY2(!stored.isEmpty(), qPrintable(m_pacs.why()));
        QCOMPARE(stored.value("Status").toString(), QStringLiteral("AlreadyStored"));
    }
    QCOMPARE(m_pacs.json(QStringLiteral("/series/") + series).object().value("Instances").toArray().size(), 3);
}

// Two carts start quick ECGs in one second: two patients with the same id
// (the start second) and the same recording time, two signals. Sent to the
// PACS over DICOM, they are two studies, each a series of one instance.
void TstPacsExport::twoRecordingsInOneSecondTwoStudies()
{
    const QString id = QStringLiteral("20261205090807");
    const QString folder = m_scratch->filePath(QStringLiteral("carts"));
    QStringList files;
    for (int cart = 0; cart < 2; ++cart) {
        const QString record = m_scratch->filePath(QStringLiteral("cart%1.zelecg").arg(cart));
        QVERIFY(makeQuickEcg(record, cart * 2500));
        const QString name = QStringLiteral("cart%1").arg(cart);
        QVERIFY(exportReportDicom(record, id, folder, name, QStringLiteral("窦性心律"), QDateTime()));
        files << folder + QLatin1Char('/') + name + QStringLiteral(".dcm");
    }

    QProcess send;
    send.setProcessChannelMode(QProcess::MergedChannels);
    send.start(QStandardPaths::findExecutable(QStringLiteral("storescu")),
               QStringList{ QStringLiteral("-aet"), PrivateOrthanc::senderTitle(), QStringLiteral("-aec"),
                            PrivateOrthanc::pacsTitle(), QStringLiteral("127.0.0.1"),
                            QString::number(m_pacs.dicomPort()) }
                   + files);
    QVERIFY(send.waitForFinished(60000));
    const QString said = QString::fromUtf8(send.readAll());
    QVERIFY2(send.exitStatus() == QProcess::NormalExit && send.exitCode() == 0, qPrintable(said));

    const QStringList studies = studiesOf(id);
    QVERIFY2(studies.size() == 2, qPrintable(said + QLatin1Char('\n') + m_pacs.log()));
    QStringList series;
    for (const QString &study : studies) {
        const QJsonArray s = m_pacs.json(QStringLiteral("/studies/") + study).object().value("Series").toArray();
        QCOMPARE(s.size(), 1);
        series << s[0].toString();
        QCOMPARE(m_pacs.json(QStringLiteral("/series/") + series.last()).object().value("Instances").toArray().size(),
                 1);
    }
    QVERIFY(series[0] != series[1]);
}

VELTRIN_TEST_GUILESS_MAIN(TstPacsExport)
#include "tst_pacsexport.moc"
