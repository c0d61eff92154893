#include "uxlog4qt.h"

#include "uxdiag.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/fileappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/propertyconfigurator.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The log file of a file appender as a path.
QByteArray appenderFile(const log4cxx::FileAppenderPtr &appender)
{
    const log4cxx::LogString file = appender->getFile(); // UTF-8
    return QFile::encodeName(QString::fromUtf8(file.data(), int(file.size())));
}

// The operation log names patients and users: its file is readable and
// writable by its owner only and its folder is the owner's alone, whatever
// the umask. A file that does not exist yet is made so before the appender
// opens it (it appends); one that exists is changed.
void keepOwnerOnly(const QByteArray &path)
{
    if (path.isEmpty())
        return;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
        ::close(fd);
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    ::chmod(folder.constData(), S_IRWXU);
}

} // namespace

UxLog4Qt *UxLog4Qt::instance()
{
    static UxLog4Qt log;
    return &log;
}

UxLog4Qt::UxLog4Qt() = default;

UxLog4Qt::~UxLog4Qt() = default;

QString UxLog4Qt::neutralise(const QString &field)
{
    QString out = field;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    out.replace(QLatin1Char('|'), QChar(0xFF5C)); // FULLWIDTH VERTICAL LINE
    return out;
}

void UxLog4Qt::setUser(const QString &user)
{
    QMutexLocker lock(&m_writeMutex);
    m_user = user;
    m_prefix = prefixOf(user);
}

QString UxLog4Qt::prefixOf(const QString &user)
{
    return user.isEmpty() ? QString() : neutralise(user) + QLatin1Char('|');
}

bool UxLog4Qt::init(const QString &configPath)
{
    if (!QFileInfo::exists(configPath)) {
        UX_DIAG() << configPath << QStringLiteral(" 文件不存在！");
        QMutexLocker lock(&m_writeMutex);
        m_consoleLogger.reset();
        m_fileLogger.reset();
        return false;
    }

    // The configuration names its files below ${VELTRIN_APP_DIR}; without the
    // variable that is the program's own directory.
    if (!qEnvironmentVariableIsSet("VELTRIN_APP_DIR"))
        qputenv("VELTRIN_APP_DIR", QCoreApplication::applicationDirPath().toLocal8Bit());

    QMutexLocker lock(&m_writeMutex);
    // Start from a clean repository so that a second configuration replaces
    // the first instead of adding appenders to it.
    log4cxx::LogManager::resetConfiguration();
    log4cxx::BasicConfigurator::configure();
    log4cxx::PropertyConfigurator::configure(log4cxx::File(configPath.toStdWString()));
    m_consoleLogger = log4cxx::Logger::getLogger("console");
    m_fileLogger = log4cxx::Logger::getLogger("logfile");
    for (const log4cxx::AppenderPtr &appender : m_fileLogger->getAllAppenders()) {
        if (auto file = log4cxx::cast<log4cxx::FileAppender>(appender))
            keepOwnerOnly(appenderFile(file));
    }
    return true;
}

void UxLog4Qt::reopen()
{
    QMutexLocker lock(&m_writeMutex);
    if (!m_fileLogger)
        return;
    log4cxx::helpers::Pool pool;
    const log4cxx::AppenderList appenders = m_fileLogger->getAllAppenders();
    for (const log4cxx::AppenderPtr &appender : appenders) {
        // Activating a file appender again closes its stream and opens the
        // configured path anew.
        if (auto file = log4cxx::cast<log4cxx::FileAppender>(appender)) {
            keepOwnerOnly(appenderFile(file));
            file->activateOptions(pool);
        }
    }
}

void UxLog4Qt::write(Level level, const QString &message, const char *file, const char *function, int line)
{
    QMutexLocker lock(&m_writeMutex);
    writeAs(m_prefix, level, message, file, function, line);
}

// Under m_writeMutex.
void UxLog4Qt::writeAs(const QString &prefix, Level level, const QString &message, const char *file,
                       const char *function, int line)
{
    QString text = prefix + neutralise(message);
    if (function && line >= 0 && file) {
        text += QStringLiteral("|%1,%2,%3")
                    .arg(neutralise(QString::fromUtf8(file)), neutralise(QString::fromUtf8(function)))
                    .arg(line);
    }

    log4cxx::LevelPtr logLevel;
    switch (level) {
    case Debug: logLevel = log4cxx::Level::getDebug(); break;
    case Info:  logLevel = log4cxx::Level::getInfo(); break;
    case Warn:  logLevel = log4cxx::Level::getWarn(); break;
    case Error: logLevel = log4cxx::Level::getError(); break;
    case Fatal: logLevel = log4cxx::Level::getFatal(); break;
    }

    // The wide form is decoded the same way whatever the process locale.
    const std::wstring wide = text.toStdWString();
    for (const auto &logger : { m_consoleLogger, m_fileLogger }) {
        if (logger && logger->isEnabledFor(logLevel))
            logger->forcedLog(logLevel, wide);
    }
}

void UxLog4Qt::debug(const QString &message, const char *file, const char *function, int line)
{
    write(Debug, message, file, function, line);
}

QString UxLog4Qt::actionText(const QString &text, Outcome outcome)
{
    switch (outcome) {
    case Succeeded: return text + tr("：") + tr("成功");
    case Failed: return text + tr("：") + tr("失败");
    case Cancelled: return text + tr("：") + tr("已取消");
    }
    return text;
}

void UxLog4Qt::action(const QString &text, Outcome outcome)
{
    // A failure is an error: the log viewer's level filter finds it.
    write(outcome == Failed ? Error : Info, actionText(text, outcome), nullptr, nullptr, -1);
}

void UxLog4Qt::actionAs(const QString &user, const QString &text, Outcome outcome)
{
    QMutexLocker lock(&m_writeMutex);
    writeAs(prefixOf(user), outcome == Failed ? Error : Info, actionText(text, outcome), nullptr, nullptr, -1);
}

void UxLog4Qt::info(const QString &message, const char *file, const char *function, int line)
{
    write(Info, message, file, function, line);
}

void UxLog4Qt::warn(const QString &message, const char *file, const char *function, int line)
{
    write(Warn, message, file, function, line);
}

void UxLog4Qt::error(const QString &message, const char *file, const char *function, int line)
{
    write(Error, message, file, function, line);
}

void UxLog4Qt::fatal(const QString &message, const char *file, const char *function, int line)
{
    write(Fatal, message, file, function, line);
}
