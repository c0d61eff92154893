#ifndef USERMGRWINDOWTESTENV_H
#define USERMGRWINDOWTESTENV_H

#include "usermgrtestenv.h"
#include "operationlog.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrthread.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

// A program directory for the user-management windows: the user database
// opened with its administrator row, message boxes answered at once, the
// operation log written into the directory, the worker's finish pause off.
class UserMgrWindowTestEnv : public UserMgrTestEnv
{
public:
    UserMgrWindowTestEnv()
    {
        UxHintWindow::instance()->setTestMode(true);
        UxHintWindow::instance()->clearTestRecords();
        m_clock.setDelay(UxClock::UserThreadFinish, 0);
        // The configuration writes to ${VELTRIN_APP_DIR}/log/ecg-log.txt.
        UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
        UxLog4Qt::instance()->reopen();
        openUserMgrDb();
        userLoginCheck(QStringLiteral("admin"), QString()); // creates the table with its administrator
    }

    // The operation-log lines written so far, without date and level.
    QStringList logLines() const { return operationLogLines(path()); }

    UxTestClock m_clock;

    static QStringList boxTexts()
    {
        QStringList texts;
        for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
            texts.append(r.text);
        return texts;
    }
};

// Waits for the queued finish of a list's query (the worker runs on its own
// thread and reports through the event loop).
template <typename T>
bool waitFinished(T *list)
{
    QSignalSpy spy(list, &T::sigUserInfoProcessFinished);
    return spy.wait(10000);
}

#endif // USERMGRWINDOWTESTENV_H
