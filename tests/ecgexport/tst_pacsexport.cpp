// The DICOM exports as a real PACS holds them: Debian's Orthanc, started
// privately on this machine for the test (its own storage folder, its own
// free HTTP and DICOM ports, no remote access), fed through its REST API and
// through DICOM C-STORE with DCMTK's storescu.

#include "ecgfile.h"
#include "exporttest.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "veltrintest.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// The application entity titles of the private PACS and of the test as its
// one known sender.
const char kPacsTitle[] = "VELTRINPACS";
const char kSenderTitle[] = "VELTRINTEST";

// A TCP port free on the loopback address just now.
quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Debian installs Orthanc in /usr/sbin, which a user's PATH may lack.
QString orthancProgram()
{
    const QString inPath = QStandardPaths::findExecutable(QStringLiteral("Orthanc"));
    return inPath.isEmpty()
        ? QStandardPaths::findExecutable(QStringLiteral("Orthanc"),
                                         { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin") })
        : inPath;
}

// An Orthanc of the test's own: its index and storage in a temporary
// folder, its ports free ones, HTTP answered on the loopback address only,
// DICOM storage accepted only from the test's title on 127.0.0.1. A system
// Orthanc, running or not, is neither used nor touched: every answer is
// checked to come from the server this object started.
class PrivateOrthanc
{
public:
    ~PrivateOrthanc() { stop(); }

    // Starts it and waits until it answers; false (with why()) when it
    // does not, after a few tries with other ports.
    bool start(const QString &program)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (startOnce(program))
                return true;
            stop();
        }
        return false;
    }

    // Stops it, by SIGTERM (which timeout(1) hands on), then by SIGKILL if
    // it hangs.
    void stop()
    {
        if (!m_process)
            return;
        if (m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            if (!m_process->waitForFinished(15000)) {
                m_process->kill();
                m_process->waitForFinished(5000);
            }
        }
        m_process.reset();
    }

    quint16 dicomPort() const { return m_dicomPort; }
    QString why() const { return m_why; }

    // Its log so far, for a failing test's message.
    QString log() const
    {
        QFile f(m_dir ? m_dir->filePath(QStringLiteral("orthanc.log")) : QString());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(3000)) : QString();
    }

    // A request of the REST API; the answer's body, or a null array (with
    // why()) when the request failed.
    QByteArray request(const QByteArray &verb, const QString &path, const QByteArray &body = QByteArray(),
                       const QByteArray &type = QByteArray())
    {
        QNetworkRequest r(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_httpPort).arg(path)));
        if (!type.isEmpty())
            r.setHeader(QNetworkRequest::ContentTypeHeader, type);
        QNetworkReply *reply = m_net.sendCustomRequest(r, verb, body);
        QEventLoop loop;
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        QByteArray answer;
        if (!reply->isFinished()) {
            m_why = QStringLiteral("%1 %2: no answer within 60 s").arg(QString::fromLatin1(verb), path);
        } else if (reply->error() != QNetworkReply::NoError) {
            m_why = QStringLiteral("%1 %2: %3 %4").arg(QString::fromLatin1(verb), path, reply->errorString(),
                                                      QString::fromUtf8(reply->readAll()));
        } else {
            answer = reply->readAll();
            if (answer.isNull())
                answer = QByteArray("");
        }
        reply->abort();
        reply->deleteLater();
        return answer;
    }

    // GET of a JSON answer.
    QJsonDocument json(const QString &path) { return QJsonDocument::fromJson(request("GET", path)); }

    // POST of a JSON body; its JSON answer.
    QJsonDocument post(const QString &path, const QJsonObject &body)
    {
        return QJsonDocument::fromJson(request("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact),
                                               "application/json"));
    }

    // One DICOM file stored through the REST API: the answer ("Status" is
    // "Success" or "AlreadyStored", "ID" the instance, "ParentSeries",
    // "ParentStudy"); empty when it was refused.
    QJsonObject store(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            m_why = path + QStringLiteral(": ") + f.errorString();
            return QJsonObject();
        }
        return QJsonDocument::fromJson(request("POST", QStringLiteral("/instances"), f.readAll(), "application/dicom"))
            .object();
    }

    // The value of an element of a stored instance ("0008-0023"), as
    // stored, without its padding.
    QByteArray element(const QString &instance, const QString &tag)
    {
        return request("GET", QStringLiteral("/instances/%1/content/%2").arg(instance, tag)).trimmed();
    }

private:
    bool startOnce(const QString &program)
    {
        m_dir.reset(new QTemporaryDir);
        m_httpPort = freePort();
        m_dicomPort = freePort();
        if (!m_dir->isValid() || m_httpPort == 0 || m_dicomPort == 0 || m_httpPort == m_dicomPort) {
            m_why = QStringLiteral("no temporary folder or free ports");
            return false;
        }
        m_name = QStringLiteral("veltrin-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(m_httpPort);
        const QString storage = m_dir->filePath(QStringLiteral("storage"));
        const QJsonObject config{
            { "Name", m_name },
            { "StorageDirectory", storage },
            { "IndexDirectory", storage },
            { "HttpPort", m_httpPort },
            { "DicomPort", m_dicomPort },
            { "DicomAet", QLatin1String(kPacsTitle) },
            { "RemoteAccessAllowed", false },
            { "AuthenticationEnabled", false },
            { "OrthancExplorerEnabled", false },
            { "WebDavEnabled", false },
            { "MetricsEnabled", false },
            { "Plugins", QJsonArray() },
            { "LuaScripts", QJsonArray() },
            { "SaveJobs", false },
            { "HttpThreadsCount", 4 },
            { "DicomThreadsCount", 1 },
            { "ConcurrentJobs", 1 },
            { "DicomAlwaysAllowEcho", false },
            { "DicomAlwaysAllowStore", false },
            { "DicomCheckModalityHost", true },
            { "DicomModalities", QJsonObject{ { "sender", QJsonArray{ QLatin1String(kSenderTitle),
                                                                     QStringLiteral("127.0.0.1"), 104 } } } },
            { "OverwriteInstances", false },    // a receiver keeps what it stored first
        };
        const QString configPath = m_dir->filePath(QStringLiteral("orthanc.json"));
        QFile f(configPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(config).toJson()) < 0 || !f.flush()) {
            m_why = configPath + QStringLiteral(": ") + f.errorString();
            return false;
        }
        f.close();

        m_process.reset(new QProcess);
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(m_dir->filePath(QStringLiteral("orthanc.log")));
        m_process->setWorkingDirectory(m_dir->path());
        // Under timeout(1): a test program that crashed leaves no server
        // running for long.
        m_process->start(QStringLiteral("/usr/bin/timeout"),
                         { QStringLiteral("300"), program, QStringLiteral("--no-jobs"), configPath });
        if (!m_process->waitForStarted(10000)) {
            m_why = program + QStringLiteral(": ") + m_process->errorString();
            return false;
        }
        m_net.setProxy(QNetworkProxy::NoProxy);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            if (m_process->state() == QProcess::NotRunning) {
                m_why = QStringLiteral("Orthanc ended: ") + log();
                return false;
            }
            // The server answering is ours: our name and our ports.
            const QJsonObject system = json(QStringLiteral("/system")).object();
            if (!system.isEmpty()) {
                if (system.value("Name").toString() == m_name && system.value("HttpPort").toInt() == m_httpPort
                    && system.value("DicomPort").toInt() == m_dicomPort)
                    return true;
                m_why = QStringLiteral("another server answers on port %1").arg(m_httpPort);
                return false;
            }
            QThread::msleep(50);
        }
        m_why = QStringLiteral("Orthanc did not answer within 60 s: ") + log();
        return false;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    QNetworkAccessManager m_net;
    quint16 m_httpPort = 0;
    quint16 m_dicomPort = 0;
    QString m_name;
    QString m_why;
};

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
    void changedBackIsNewestInSeries();
    void twoRecordingsInOneSecondTwoStudies();

private:
    // The studies the PACS holds of a patient id.
    QStringList studiesOf(const QString &patientId);

    TempAppDir m_app;
    QTemporaryDir m_scratch;
    PrivateOrthanc m_pacs;
};

void TstPacsExport::initTestCase()
{
    const QString orthanc = orthancProgram();
    if (orthanc.isEmpty())
        QSKIP("Orthanc is not installed (Debian package orthanc, listed in scripts/packages.txt)");
    QVERIFY(m_app.isValid());
    QVERIFY(m_scratch.isValid());
    QVERIFY2(m_pacs.start(orthanc), qPrintable(m_pacs.why()));
}

void TstPacsExport::cleanupTestCase()
{
    m_pacs.stop();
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
    const QString record = m_scratch.filePath(QStringLiteral("chain.zelecg"));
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

    const QString folder = m_scratch.filePath(QStringLiteral("exports"));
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
    const QString folder = m_scratch.filePath(QStringLiteral("carts"));
    QStringList files;
    for (int cart = 0; cart < 2; ++cart) {
        const QString record = m_scratch.filePath(QStringLiteral("cart%1.zelecg").arg(cart));
        QVERIFY(makeQuickEcg(record, cart * 2500));
        const QString name = QStringLiteral("cart%1").arg(cart);
        QVERIFY(exportReportDicom(record, id, folder, name, QStringLiteral("窦性心律"), QDateTime()));
        files << folder + QLatin1Char('/') + name + QStringLiteral(".dcm");
    }

    QProcess send;
    send.setProcessChannelMode(QProcess::MergedChannels);
    send.start(QStandardPaths::findExecutable(QStringLiteral("storescu")),
               QStringList{ QStringLiteral("-aet"), QLatin1String(kSenderTitle), QStringLiteral("-aec"),
                            QLatin1String(kPacsTitle), QStringLiteral("127.0.0.1"),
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
