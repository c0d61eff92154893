#ifndef USERMGRTHREAD_H
#define USERMGRTHREAD_H

#include "uxsqlstatement.h"
#include "uxuserst.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

// Runs the paged user-list query off the GUI thread, and carries the list's
// write operations (add, edit, freeze, unfreeze), which run synchronously on
// the calling thread.
//
// The owner sets the query with setQueryUserInfo, then start()s the thread
// only when it is not running, and reads the total and the list only after
// sigThreadProcessFinished() has arrived. The worker uses its own database
// connection and drops it when the query ends. The destructor waits for a
// running query.
class UserMgrThread : public QThread
{
    Q_OBJECT

public:
    enum Job { NoJob = 0, QueryJob = 1 };

    UserMgrThread();
    ~UserMgrThread() override;

    // The paged query: total receives the number of matching rows, list the
    // page (offset rows skipped, at most rowsPerPage rows, newest first).
    // kind 0 lists active users, any other value frozen ones; a non-empty
    // search text keeps the users whose login name or name contains it (as a
    // LIKE pattern: "%" and "_" match any text and any character). The
    // targets stay the caller's; start() runs the query.
    void setQueryUserInfo(int *total, int offset, int rowsPerPage,
                          QList<uxuserst::userInfo_t> *list, int kind, const QString &search);

    // 0 inserted, 1 the login name is taken, 2 it is reserved and not
    // taken (nothing inserted in either case), -1 database failure.
    int addUserInfo(const uxuserst::userInfo_t &record);
    bool updateUserInfo(const uxuserst::userInfo_t &record);
    bool freezeUserInfo(int id);
    bool normalUserInfo(int id);

    // The pause after a successful query before the end is signalled (the
    // wait box stays readable), in milliseconds: UxClock::UserThreadFinish.
    static int finishPause();

signals:
    void sigThreadProcessMessage(const QString &message);
    void sigThreadProcessFinished();

protected:
    void run() override;

private:
    void queryUserInfoProcess();
    bool queryUserInfo();
    bool selectUserInfoNumber(const UxSqlStatement &condition);
    bool selectUserInfo(const UxSqlStatement &condition, int offset, int rowsPerPage,
                        int &columnCount, QStringList &values);
    void userInfoListProcess(int columnCount, const QStringList &values);

    int m_job = NoJob;
    int *m_total = nullptr;
    int m_offset = 0;
    int m_rowsPerPage = 0;
    QList<uxuserst::userInfo_t> *m_list = nullptr;
    UxSqlStatement m_condition;
};

#endif // USERMGRTHREAD_H
