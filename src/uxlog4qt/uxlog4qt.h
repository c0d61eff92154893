#ifndef UXLOG4QT_H
#define UXLOG4QT_H

#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>

namespace log4cxx { class Logger; }

// The single writer of the operation log.
//
// It configures log4cxx once from logconfig/log4qt.conf, keeps the current
// user and turns each call into one event "user|text" on the loggers
// "console" and "logfile". The configuration adds the date-time and level, so
// that every line of log/ecg-log.txt reads
//     yyyy-MM-dd HH:mm:ss|LEVEL|user|text
// which is the layout the log import splits. Line breaks and "|" in the user
// and the text are neutralised so that no entry forges a line or a field.
class UxLog4Qt : public QObject
{
    Q_OBJECT

public:
    static UxLog4Qt *instance();

    // A non-empty user prefixes every later event with user + "|".
    void setUser(const QString &user);
    QString user() const { return m_user; }

    // Configures the loggers from a log4j properties file. Returns false, and
    // leaves every later write a no-op, when the file does not exist.
    bool init(const QString &configPath);
    // Reopens the log files after the log import has renamed them, so that
    // later events go to a new file under the configured name. Writes and
    // reopen() may come from any thread: they take turns, so no event is
    // half written when the file changes.
    void reopen();

    // How a user action ended. Every operation-log line names one.
    enum Outcome { Succeeded, Failed, Cancelled };
    // The operation-log line of a user action: at INFO (a failure at ERROR,
    // so that the viewer's level filter finds it), the caller's text
    // (already in the user's language), "：" and the outcome word ("成功",
    // "失败" or "已取消", translated). The outcome is always the text's last
    // piece, after its last "：", so the log viewer can read it back.
    void action(const QString &text, Outcome outcome);
    // The same line filed under user (neutralised like every user field)
    // instead of the current user, which stays: a refused log-in is the
    // tried login name's, not the previous user's.
    void actionAs(const QString &user, const QString &text, Outcome outcome);
    // The text that action() writes.
    static QString actionText(const QString &text, Outcome outcome);

    void debug(const QString &message, const char *file = nullptr, const char *function = nullptr, int line = -1);
    void info(const QString &message, const char *file = nullptr, const char *function = nullptr, int line = -1);
    void warn(const QString &message, const char *file = nullptr, const char *function = nullptr, int line = -1);
    void error(const QString &message, const char *file = nullptr, const char *function = nullptr, int line = -1);
    void fatal(const QString &message, const char *file = nullptr, const char *function = nullptr, int line = -1);

    // A field as it is written: every line break (CR, LF or CRLF) becomes one
    // space and "|" becomes the full-width "｜".
    static QString neutralise(const QString &field);

private:
    enum Level { Debug, Info, Warn, Error, Fatal };

    UxLog4Qt();
    ~UxLog4Qt() override;

    void write(Level level, const QString &message, const char *file, const char *function, int line);
    void writeAs(const QString &prefix, Level level, const QString &message, const char *file, const char *function,
                 int line);
    static QString prefixOf(const QString &user);

    std::shared_ptr<log4cxx::Logger> m_consoleLogger;
    std::shared_ptr<log4cxx::Logger> m_fileLogger;
    QString m_user;
    QString m_prefix;
    QMutex m_writeMutex; // one write or reopen at a time
};

#endif // UXLOG4QT_H
