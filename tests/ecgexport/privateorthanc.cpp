/*
 * Runs a private PACS server for tests inside a locked temporary run folder and talks to it over
 * its REST API. start() makes and locks the run folder once, then makes up to three attempts with
 * startOnce(). Each attempt writes a configuration with freshly probed ports into its own
 * subfolder, launches the server with its output going to a log there, and polls /system until the
 * answer carries this run's name and ports. A failed attempt is stopped before the next one.
 * request() is the one path to the server: json(), post(), store() and element() wrap it, and it
 * and the start path record each failure in m_why.
 */
#include "privateorthanc.h"

#include "exportfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

namespace {

// The name of the run folders in the system's temporary folder, before
// QTemporaryDir's six letters.
const char kRunPrefix[] = "veltrin-pacs-";

// A TCP port free on the loopback address just now.
quint16 freePort()
{
    // The probe asks for any port (0) and closes when it goes out of scope, leaving that port
    // unbound for the server; 0 means listen failed, which startOnce() treats as having no port.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

PrivateOrthanc::~PrivateOrthanc()
{
    // The server is stopped first, so it no longer writes into the folder that is removed next.
    stop();
    // The folder goes while its lock is still held, so that a sweep of
    // another run never works on it at the same time.
    m_run.reset();
}

QString PrivateOrthanc::program()
{
    // PATH is searched first; only when that finds nothing are the two sbin folders tried, and
    // findExecutable gives an empty string when neither has the program.
    const QString inPath = QStandardPaths::findExecutable(QStringLiteral("Orthanc"));
    return inPath.isEmpty()
        ? QStandardPaths::findExecutable(QStringLiteral("Orthanc"),
                                         { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin") })
        : inPath;
}

QString PrivateOrthanc::pacsTitle()
{
    return QStringLiteral("VELTRINPACS");
}

QString PrivateOrthanc::senderTitle()
{
    return QStringLiteral("VELTRINTEST");
}

int PrivateOrthanc::removeLeftovers()
{
    return ExportFile::removeUnheldFolders(QDir::tempPath(), QLatin1String(kRunPrefix));
}

bool PrivateOrthanc::start(const QString &program)
{
    // The run folder is made once per object: a start() after stop() reuses it and its lock.
    if (!m_run && !makeRunFolder())
        return false;
    // Each attempt gets its own subfolder (orthanc-0 to orthanc-2) and new ports; stop() between
    // attempts kills a half-started server, and m_why keeps the last attempt's reason.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOnce(program, attempt))
            return true;
        stop();
    }
    return false;
}

void PrivateOrthanc::stop()
{
    // Before start(), or after an earlier stop(), there is no process and this returns at once.
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        // After SIGTERM this waits up to 15 s; then it sends SIGKILL and waits up to 5 s more, and
        // the process object is dropped either way.
        if (!m_process->waitForFinished(15000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

QString PrivateOrthanc::folder() const
{
    return m_run ? m_run->path() : QString();
}

qint64 PrivateOrthanc::processId() const
{
    // A process that has exited reports 0 rather than its old id.
    return m_process && m_process->state() != QProcess::NotRunning ? m_process->processId() : 0;
}

QString PrivateOrthanc::log() const
{
    // With no attempt made yet the path is empty, open fails and the log is empty; only the last
    // 3000 bytes are kept so a failure message stays short.
    QFile f(m_serverDir.isEmpty() ? QString() : QDir(m_serverDir).filePath(QStringLiteral("orthanc.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(3000)) : QString();
}

QByteArray PrivateOrthanc::request(const QByteArray &verb, const QString &path, const QByteArray &body,
                                   const QByteArray &type)
{
    QNetworkRequest r(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_httpPort).arg(path)));
    if (!type.isEmpty())
        r.setHeader(QNetworkRequest::ContentTypeHeader, type);
    QNetworkReply *reply = m_net.sendCustomRequest(r, verb, body);
    // The local loop ends on the reply's finished or on the 60 s timer, whichever comes first, so
    // the calling thread blocks here.
    QEventLoop loop;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, so the loop is skipped.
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
        // A successful empty body can be a null array; it becomes an empty non-null one, so
        // callers can tell success without a body from failure, which returns null.
        if (answer.isNull())
            answer = QByteArray("");
    }
    // abort ends a request still running after the timeout; the reply is freed later by the event
    // loop.
    reply->abort();
    reply->deleteLater();
    return answer;
}

QJsonDocument PrivateOrthanc::json(const QString &path)
{
    // A failed request or an answer that is not JSON gives a null document.
    return QJsonDocument::fromJson(request("GET", path));
}

QJsonDocument PrivateOrthanc::post(const QString &path, const QJsonObject &body)
{
    return QJsonDocument::fromJson(
        request("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json"));
}

QJsonObject PrivateOrthanc::store(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_why = path + QStringLiteral(": ") + f.errorString();
        return QJsonObject();
    }
    // The whole file is posted as application/dicom; a failed request or a non-object answer gives
    // an empty object.
    return QJsonDocument::fromJson(request("POST", QStringLiteral("/instances"), f.readAll(), "application/dicom"))
        .object();
}

QByteArray PrivateOrthanc::element(const QString &instance, const QString &tag)
{
    // trimmed() drops blanks at both ends, so for example "20260305 " comes back as "20260305".
    return request("GET", QStringLiteral("/instances/%1/content/%2").arg(instance, tag)).trimmed();
}

bool PrivateOrthanc::makeRunFolder()
{
    const QString runTemplate = QString::fromLatin1(kRunPrefix) + QStringLiteral("XXXXXX");
    m_run.reset(new QTemporaryDir(QDir(QDir::tempPath()).filePath(runTemplate)));
    // The lock is taken right after the folder is made, so another run's removeLeftovers() skips
    // it; if either step fails, reset removes the folder and start() fails.
    if (!m_run->isValid() || !ExportFile::lockFolder(m_run->path(), &m_runLock)) {
        m_why = QStringLiteral("no run folder in %1").arg(QDir::tempPath());
        m_run.reset();
        return false;
    }
    return true;
}

bool PrivateOrthanc::startOnce(const QString &program, int attempt)
{
    // For example, attempt 1 uses <run>/orthanc-1, so a retry never reuses a failed attempt's
    // storage or log.
    m_serverDir = QDir(m_run->path()).filePath(QStringLiteral("orthanc-%1").arg(attempt));
    m_httpPort = freePort();
    m_dicomPort = freePort();
    // The two probes can return the same port, because the first probe has closed before the
    // second runs; equal ports count as a failure, and start() then tries again.
    if (!QDir().mkpath(m_serverDir) || m_httpPort == 0 || m_dicomPort == 0 || m_httpPort == m_dicomPort) {
        m_why = QStringLiteral("no server folder or free ports");
        return false;
    }
    // For example, pid 4321 and HTTP port 40123 give "veltrin-test-4321-40123", which the /system
    // check below compares.
    m_name = QStringLiteral("veltrin-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(m_httpPort);
    const QString storage = QDir(m_serverDir).filePath(QStringLiteral("storage"));
    const QJsonObject config{
        { "Name", m_name },
        { "StorageDirectory", storage },
        { "IndexDirectory", storage },
        { "HttpPort", m_httpPort },
        { "DicomPort", m_dicomPort },
        { "DicomAet", pacsTitle() },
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
        { "DicomModalities",
          QJsonObject{ { "sender", QJsonArray{ senderTitle(), QStringLiteral("127.0.0.1"), 104 } } } },
        { "OverwriteInstances", false },    // a receiver keeps what it stored first
    };
    const QString configPath = QDir(m_serverDir).filePath(QStringLiteral("orthanc.json"));
    QFile f(configPath);
    // A failed open, a write error or a failed flush each end the attempt with the file's error
    // string.
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(config).toJson()) < 0 || !f.flush()) {
        m_why = configPath + QStringLiteral(": ") + f.errorString();
        return false;
    }
    f.close();

    m_process.reset(new TiedProcess);
    // The merged channels and the output file put both the server's output and its errors into
    // orthanc.log, which log() reads.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(QDir(m_serverDir).filePath(QStringLiteral("orthanc.log")));
    m_process->setWorkingDirectory(m_serverDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(LOOPBACK_ONLY_LIBRARY));
    m_process->setProcessEnvironment(env);
    m_process->start(program, { QStringLiteral("--no-jobs"), configPath });
    if (!m_process->waitForStarted(10000)) {
        m_why = program + QStringLiteral(": ") + m_process->errorString();
        return false;
    }
    m_net.setProxy(QNetworkProxy::NoProxy);
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for up to 60 s; each json() call can itself block for up to 60 s, so the
    // total wait can run past 60 s.
    while (waited.elapsed() < 60000) {
        // A server that has exited ends this attempt at once, with the tail of its log.
        if (m_process->state() == QProcess::NotRunning) {
            m_why = QStringLiteral("Orthanc ended: ") + log();
            return false;
        }
        // The server answering is ours: our name and our ports.
        const QJsonObject system = json(QStringLiteral("/system")).object();
        // An empty object means no answer yet, and polling goes on; any answer with another name
        // or other ports ends the attempt, so start() retries with new ports.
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
