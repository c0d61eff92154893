#ifndef DEBUGCAPTURE_H
#define DEBUGCAPTURE_H

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects every debug, warning and other message of every thread while it
// lives (and still lets QTest::ignoreMessage see nothing of them). One at a
// time: the lines are kept per process.
class DebugCapture
{
public:
    DebugCapture() { s_previous = qInstallMessageHandler(&DebugCapture::handler); }
    ~DebugCapture() { qInstallMessageHandler(s_previous); }

    static QStringList lines()
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }
    static void clear()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }
    // The lines that contain text.
    static QStringList linesWith(const QString &text) { return lines().filter(text); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&s_mutex);
        s_lines.append(message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};

#endif // DEBUGCAPTURE_H
