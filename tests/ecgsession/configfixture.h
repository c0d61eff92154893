#ifndef CONFIGFIXTURE_H
#define CONFIGFIXTURE_H

#include "ecgconfigfile.h"
#include "uxclock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// Fixtures of the configuration-file tests.

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(readBytes(path)).object();
}

// The program's clock stands still at a time the test chooses.
struct FixedConfigClock
{
    static UxTestClock *&current()
    {
        static UxTestClock *clock = nullptr;
        return clock;
    }

    explicit FixedConfigClock(const QString &text)
    {
        current() = &m_clock;
        set(text);
    }
    ~FixedConfigClock() { current() = nullptr; }
    static void set(const QString &text)
    {
        current()->setNow(QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }

    UxTestClock m_clock;
};

// While it lives, no file of this process may grow beyond a few KiB: a save of
// a larger text fails half-way through its write.
class FileSizeLimit
{
public:
    static const rlim_t Limit = 4096;

    explicit FileSizeLimit(bool on = true)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        if (!on)
            return;
        struct rlimit small = m_old;
        small.rlim_cur = Limit;
        std::signal(SIGXFSZ, SIG_IGN);
        m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    bool isActive() const { return m_active; }

    // A text longer than the limit.
    static QString tooLong() { return QString(int(Limit) * 2, QLatin1Char('x')); }

private:
    struct rlimit m_old;
    bool m_active = false;
};

#endif // CONFIGFIXTURE_H
