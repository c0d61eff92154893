/*
 * Runs the paged user-list query on a worker thread and passes the list's writes to UserMgrOperate
 * on the calling thread. setQueryUserInfo turns the kind and the search text into a condition and
 * keeps the caller's total and list pointers. run() then opens this thread's connection, counts
 * the matching rows into *total, fills the list with one page and closes the connection. The owner
 * learns of progress and of the end only through the two signals.
 */
#include "usermgrthread.h"

#include "usermgrdb.h"
#include "usermgrdbsql.h"
#include "usermgroperate.h"
#include "uxclock.h"
#include "uxworkerpriority.h"

UserMgrThread::UserMgrThread()
    : QThread(nullptr)
{
}

UserMgrThread::~UserMgrThread()
{
    wait(); // a QThread must not be destroyed while it runs
}

int UserMgrThread::finishPause()
{
    return UxClock::delay(UxClock::UserThreadFinish);
}

void UserMgrThread::setQueryUserInfo(int *total, int offset, int rowsPerPage,
                                     QList<uxuserst::userInfo_t> *list, int kind,
                                     const QString &search)
{
    UserMgrDbSql *sql = UserMgrDbSql::instance();
    m_total = total;
    m_offset = offset;
    m_rowsPerPage = rowsPerPage;
    m_list = list;

    // Kind 0 fills the enabled template with 1 and every other kind with 0, the same values that
    // normalUserInfo and freezeUserInfo write.
    m_condition = UxSqlStatement::fill(sql->enabled(0), {kind == 0 ? 1 : 0});
    if (!search.isEmpty()) {
        // username LIKE pattern OR name LIKE pattern, in parentheses. The
        // search box keeps LIKE's own wildcards: "%" and "_" typed into it
        // match any text and any one character.
        QString byUsername = sql->username(1);
        // The username template carries an AND of its own, which is dropped here so the term can
        // follow the opening parenthesis.
        byUsername.remove(QLatin1String("AND"));
        m_condition += UxSqlStatement(QStringLiteral(" AND ("));
        m_condition += UxSqlStatement::fill(byUsername.trimmed(), {search}, UxSqlStatement::LikeWildcard);
        m_condition.append(UxSqlStatement::fill(sql->name(2), {search}, UxSqlStatement::LikeWildcard));
        m_condition += UxSqlStatement(QStringLiteral(")"));
    }
    // run() does nothing until this has been called at least once.
    m_job = QueryJob;
}

void UserMgrThread::run()
{
    UxWorkerPriority::lowerCurrentThread();
    if (m_job != QueryJob)
        return;
    UserMgrDb::instance()->open();
    queryUserInfoProcess();
    UserMgrDb::instance()->close(); // this thread's connection only
}

void UserMgrThread::queryUserInfoProcess()
{
    // A failed table check ends without any message, and total and list keep what they held.
    if (UserMgrOperate::checkUserInfoTable() < 0) {
        emit sigThreadProcessFinished();
        return;
    }
    emit sigThreadProcessMessage(tr("正在查询数据信息，请等待……"));
    const bool ok = queryUserInfo();
    emit sigThreadProcessMessage(tr("查询数据信息完成！"));
    // The second message is sent even after a failure, but the pause only follows a successful
    // query.
    const int pause = finishPause();
    if (ok && pause > 0)
        msleep(static_cast<unsigned long>(pause));
    emit sigThreadProcessFinished();
}

bool UserMgrThread::queryUserInfo()
{
    // When the count fails, the page is not fetched and the list keeps its old rows.
    if (!selectUserInfoNumber(m_condition))
        return false;
    int columns = 0;
    QStringList values;
    if (!selectUserInfo(m_condition, m_offset, m_rowsPerPage, columns, values))
        return false;
    userInfoListProcess(columns, values);
    return true;
}

bool UserMgrThread::selectUserInfoNumber(const UxSqlStatement &condition)
{
    UxSqlStatement statement = UxSqlStatement::fill(UserMgrDbSql::instance()->selectRecordNumber(), {});
    statement.append(condition);
    int columns = 0;
    QStringList values;
    if (!UserMgrDb::instance()->selectSql(statement, columns, values))
        return false;
    // A null total skips the write, and an empty result counts as 0.
    if (m_total)
        *m_total = values.isEmpty() ? 0 : values.first().toInt();
    return true;
}

bool UserMgrThread::selectUserInfo(const UxSqlStatement &condition, int offset, int rowsPerPage,
                                   int &columnCount, QStringList &values)
{
    UserMgrDbSql *sql = UserMgrDbSql::instance();
    UxSqlStatement statement = UxSqlStatement::fill(sql->selectRecordUserInfo(), {});
    statement.append(condition);
    statement.append(UxSqlStatement::fill(sql->userMgrIdOrder(), {}));
    // The template is filled with the offset, then the page size. Offset 40 with 20 rows per page
    // gives the 41st to 60th matching rows, in the order of userMgrIdOrder.
    statement.append(UxSqlStatement::fill(sql->limitNumber(), {offset, rowsPerPage}));
    return UserMgrDb::instance()->selectSql(statement, columnCount, values);
}

void UserMgrThread::userInfoListProcess(int columnCount, const QStringList &values)
{
    if (!m_list)
        return;
    m_list->clear();
    // values is flat, one row after another: 3 rows of 7 columns give 21 values and records at 0,
    // 7 and 14. A trailing partial row or a zero column count adds nothing, yet the list is still
    // cleared first.
    for (int offset = 0; columnCount > 0 && offset + columnCount <= values.size();
         offset += columnCount)
        m_list->append(UserMgrOperate::recordFromRow(values, offset));
}

int UserMgrThread::addUserInfo(const uxuserst::userInfo_t &record)
{
    // The administrator's name is taken by its row; the service account's
    // is reserved without one.
    const int taken = UserMgrOperate::checkUserInfoUsername(record.username);
    if (taken != 0)
        return taken;
    // This is checked only after the taken test, so a reserved name that already has a row returns
    // the taken code.
    if (UserMgrOperate::isReservedUsername(record.username))
        return 2;
    return UserMgrOperate::insertUserInfo(record) ? 0 : -1;
}

bool UserMgrThread::updateUserInfo(const uxuserst::userInfo_t &record)
{
    return UserMgrOperate::updateUserInfoId(record);
}

bool UserMgrThread::freezeUserInfo(int id)
{
    return UserMgrOperate::updateUserInfoEnabled(id, 0);
}

bool UserMgrThread::normalUserInfo(int id)
{
    return UserMgrOperate::updateUserInfoEnabled(id, 1);
}
