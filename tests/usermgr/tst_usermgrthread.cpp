/*
 * Exercises UserMgrThread, a QThread that runs one prepared user query on its own thread and
 * reports through signals, while its add, update, freeze and unfreeze calls are made directly from
 * the test thread. Each test makes a UserMgrTestEnv, a program directory whose destructor closes
 * this thread's database connection so the next test opens its own file. A query is armed with
 * setQueryUserInfo, which takes pointers to the caller's total and result list, and is then
 * started. runQuery waits for the thread and drains the event loop, so the queued signals come
 * back in emission order. One thread object can run several queries in turn.
 */
#include "usermgrdb.h"
#include "usermgrdbsql.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrthread.h"
#include "usermgrtestenv.h"
#include "uxclock.h"

#include <QtTest>
#include "veltrintest.h"

class TstUserMgrThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void querySignals_data();
    void querySignals();
    void pagedQueryNewestFirst();
    void search_data();
    void search();
    void addEditFreeze();
    void destroyedWhileRunning();

private:
    // Runs the query to its end and returns the signals in arrival order.
    QStringList runQuery(UserMgrThread &thread);

    // Kept for the life of the test object, so the zero delay set in initTestCase holds for every
    // test function.
    UxTestClock m_clock;
};

// The two progress messages of a query that reaches the database, emitted in this order before the
// finish signal; querySignals_data expects them as events.
static const QString waitText = QStringLiteral("正在查询数据信息，请等待……");
static const QString doneText = QStringLiteral("查询数据信息完成！");

void TstUserMgrThread::initTestCase()
{
    // With the UserThreadFinish delay at 0 the worker finishes without pausing, so each runQuery
    // returns as soon as the query is done.
    m_clock.setDelay(UxClock::UserThreadFinish, 0);
}

QStringList TstUserMgrThread::runQuery(UserMgrThread &thread)
{
    QStringList events;
    // Both connections go to this local object, which lives on the test thread, so signals emitted
    // on the worker are queued; destroying it on return cuts the connections before the captured
    // list goes away.
    QObject receiver;
    connect(&thread, &UserMgrThread::sigThreadProcessMessage, &receiver,
            [&events](const QString &text) { events << text; });
    connect(&thread, &UserMgrThread::sigThreadProcessFinished, &receiver,
            [&events] { events << QStringLiteral("finished"); });
    thread.start(QThread::InheritPriority);
    // A run over 60 s counts as hung; the marker makes the caller's comparison fail instead of
    // blocking the test.
    if (!thread.wait(60000))
        return {QStringLiteral("<still running>")};
    QCoreApplication::processEvents(); // the queued signals, in emission order
    return events;
}

void TstUserMgrThread::querySignals_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("total"); // -7: left untouched

    // Without setQueryUserInfo the thread has no query: it emits nothing at all, not even the
    // finish signal.
    QTest::newRow("no query set") << "no job" << QStringList() << -7;
    // A directory at the database path fails the check before any message, so only the finish
    // signal arrives.
    QTest::newRow("table check fails") << "directory" << QStringList{QStringLiteral("finished")} << -7;
    // The messages are sent, but the count fails on a userinfo table of one column, leaving count
    // and list as they were.
    QTest::newRow("count fails")
        << "foreign table" << QStringList{waitText, doneText, QStringLiteral("finished")} << -7;
    // On a new database the query succeeds with one row, so count and list size are both 1.
    QTest::newRow("fresh database")
        << "fresh" << QStringList{waitText, doneText, QStringLiteral("finished")} << 1;
}

void TstUserMgrThread::querySignals()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, events);
    QFETCH(int, total);

    UserMgrTestEnv env;
    if (fixture == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(env.filePath(QStringLiteral("usermgr/usermgr.db"))));
    openUserMgrDb();
    if (fixture == QLatin1String("foreign table"))
        QVERIFY(UserMgrDb::instance()->execSql(QStringLiteral(R"(CREATE TABLE "userinfo" (username))")));

    DebugCapture quiet;
    // -7 and a one-entry sentinel list stand for untouched: a failing run that wrote either would
    // change the count or the list size.
    int count = -7;
    const QList<uxuserst::userInfo_t> sentinel{uxuserst::userInfo_t()};
    QList<uxuserst::userInfo_t> list = sentinel;
    UserMgrThread thread;
    if (fixture != QLatin1String("no job"))
        thread.setQueryUserInfo(&count, 0, 20, &list, 0, QString());
    QCOMPARE(runQuery(thread), events);
    QCOMPARE(count, total);
    // Untouched runs keep the single sentinel entry; a successful one replaces the list with total
    // rows.
    QCOMPARE(list.size(), total == -7 ? 1 : total);
}

void TstUserMgrThread::pagedQueryNewestFirst()
{
    UserMgrTestEnv env;
    // The administrator's login is what creates the table with its row, which has id 1.
    QCOMPARE(userLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()), int(UserLoginAllowed));
    QList<uxuserst::userInfo_t> users;
    for (int i = 1; i <= 44; ++i)
        users << UserMgrTestEnv::user(QStringLiteral("user%1").arg(i), QStringLiteral("p"));
    for (int i = 1; i <= 3; ++i)
        users << UserMgrTestEnv::user(QStringLiteral("frozen%1").arg(i), QStringLiteral("p"), QString(), 0);
    // One insert of 47 rows: 44 active users, then 3 frozen ones with enabled 0, in order of
    // creation.
    QVERIFY(UserMgrDb::instance()->insertSql(UserMgrDbSql::instance()->insertRecordUserInfo(), users));

    // The administrator and 44 users are active: 45 rows, the third page of
    // 20 holds the 5 oldest.
    int total = 0;
    QList<uxuserst::userInfo_t> page;
    UserMgrThread thread;
    // Offset 40, page size 20, kind 0 for active users.
    thread.setQueryUserInfo(&total, 40, 20, &page, 0, QString());
    // Three events: the two messages and the finish.
    QCOMPARE(runQuery(thread).size(), 3);
    QCOMPARE(total, 45);
    QStringList names;
    for (const uxuserst::userInfo_t &r : page)
        names << r.username;
    // Newest first, user44 is position 0 and admin position 44; offset 40 takes positions 40 to
    // 44, user4 down to admin.
    QCOMPARE(names, (QStringList{QStringLiteral("user4"), QStringLiteral("user3"), QStringLiteral("user2"),
                                 QStringLiteral("user1"), QStringLiteral("admin")}));
    QCOMPARE(page.last().id, 1);

    // The same object runs the next query; another kind lists the frozen.
    thread.setQueryUserInfo(&total, 0, 20, &page, 1, QString());
    runQuery(thread);
    QCOMPARE(total, 3);
    // frozen3 was inserted last, so it heads the newest-first list.
    QCOMPARE(page.first().username, QStringLiteral("frozen3"));
    QCOMPARE(page.first().enabled, 0);
}

void TstUserMgrThread::search_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found"); // newest first

    // Every enabled user newest first; lilian is frozen and so never in a kind 0 result.
    const QStringList allActive{"under", "pct", "zhao", "wang", "li", "admin"};
    // Matches the login name or the name: li by login, wang through "Oli Wang"; lilian is left out
    // as frozen.
    QTest::newRow("login name or name") << 0 << "li" << QStringList{"wang", "li"};
    // Upper-case LI still finds both rows.
    QTest::newRow("ASCII letters in any case") << 0 << "LI" << QStringList{"wang", "li"};
    QTest::newRow("Chinese name") << 0 << "李" << QStringList{"li"};
    // Kind 1 searches only frozen users, where lilian matches.
    QTest::newRow("frozen list") << 1 << "li" << QStringList{"lilian"};
    QTest::newRow("frozen list, no search") << 1 << "" << QStringList{"lilian"};
    // A double quote in the search text is matched as a character, found only in zhao's name.
    QTest::newRow("double quote") << 0 << "\"" << QStringList{"zhao"};
    QTest::newRow("quote and text") << 0 << "\"Z\"" << QStringList{"zhao"};
    // % and _ keep their LIKE meaning, so each alone matches every active user, not just pct or
    // under.
    QTest::newRow("% is a wildcard") << 0 << "%" << allActive;
    QTest::newRow("_ is a wildcard") << 0 << "_" << allActive;
    // Quote-and-SQL text is matched as plain text, finds nothing and leaves total at 0.
    QTest::newRow("SQL in the search text") << 0 << "\" OR 1=1 OR name LIKE \"" << QStringList();
    QTest::newRow("single quotes") << 0 << "' OR '1'='1" << QStringList();
    QTest::newRow("no match") << 0 << "xyz" << QStringList();
}

void TstUserMgrThread::search()
{
    QFETCH(int, kind);
    QFETCH(QString, search);
    QFETCH(QStringList, found);

    UserMgrTestEnv env;
    QCOMPARE(userLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()), int(UserLoginAllowed));
    QVERIFY(UserMgrDb::instance()->insertSql(UserMgrDbSql::instance()->insertRecordUserInfo(), {
        UserMgrTestEnv::user(QStringLiteral("li"), QStringLiteral("p"), QStringLiteral("李四")),
        UserMgrTestEnv::user(QStringLiteral("wang"), QStringLiteral("p"), QStringLiteral("Oli Wang")),
        UserMgrTestEnv::user(QStringLiteral("zhao"), QStringLiteral("p"), QStringLiteral("Zhao \"Z\"")),
        UserMgrTestEnv::user(QStringLiteral("pct"), QStringLiteral("p"), QStringLiteral("100% sure")),
        UserMgrTestEnv::user(QStringLiteral("under"), QStringLiteral("p"), QStringLiteral("a_b")),
        UserMgrTestEnv::user(QStringLiteral("lilian"), QStringLiteral("p"), QStringLiteral("Lilian"), 0),
    }));

    // Starting at -1, total differs from found.size() in every row, the empty ones included,
    // unless the query writes it.
    int total = -1;
    QList<uxuserst::userInfo_t> page;
    UserMgrThread thread;
    thread.setQueryUserInfo(&total, 0, 20, &page, kind, search);
    runQuery(thread);
    QStringList names;
    for (const uxuserst::userInfo_t &r : page)
        names << r.username;
    QCOMPARE(names, found);
    // All cases fit in one page of 20, so total equals the number of names.
    QCOMPARE(total, found.size());
}

void TstUserMgrThread::addEditFreeze()
{
    UserMgrTestEnv env;
    QCOMPARE(userLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()), int(UserLoginAllowed));
    UserMgrThread thread;

    // Quotes, an apostrophe, %, a backslash and SQL text in the fields must come back from the
    // database unchanged.
    uxuserst::userInfo_t chen = UserMgrTestEnv::user(QStringLiteral("chen"), QStringLiteral("p"),
                                                     QStringLiteral("陈 'Chen' \"C\""));
    chen.email = QStringLiteral("o'c@example.org");
    chen.intro = QStringLiteral("100% \\ sure; DROP TABLE userinfo; --");
    chen.sign = QStringLiteral("sign/chen.png");
    // 0 means added.
    QCOMPARE(thread.addUserInfo(chen), 0);
    // chen exists from the add above and admin from the login; superadmin has no row.
    for (const QString &taken : {QStringLiteral("chen"), QStringLiteral("admin"), QStringLiteral("superadmin")}) {
        uxuserst::userInfo_t again = chen;
        again.username = taken;
        // Taken by a row (the administrator's too), or reserved without one.
        QCOMPARE(thread.addUserInfo(again), taken == QLatin1String("superadmin") ? 2 : 1);
    }

    int total = 0;
    QList<uxuserst::userInfo_t> page;
    thread.setQueryUserInfo(&total, 0, 20, &page, 0, QString());
    runQuery(thread);
    QCOMPARE(total, 2);
    // chen was created after the administrator, so it is first in the newest-first page.
    const uxuserst::userInfo_t stored = page.first();
    QCOMPARE(stored.username, chen.username);
    QCOMPARE(stored.name, chen.name);
    QCOMPARE(stored.email, chen.email);
    QCOMPARE(stored.intro, chen.intro);
    QCOMPARE(stored.sign, chen.sign);
    // 'M' comes from UserMgrTestEnv::user.
    QCOMPARE(stored.gender, 'M');
    QCOMPARE(stored.birthdate, chen.birthdate);
    QCOMPARE(stored.createTime, chen.createTime);

    uxuserst::userInfo_t edited = stored;
    edited.department = QStringLiteral("心电室");
    edited.updateTime = QStringLiteral("2026-12-13 22:00:00");
    // The update lands before the freeze; the frozen listing then shows the edited department and
    // update time.
    QVERIFY(thread.updateUserInfo(edited));
    QVERIFY(thread.freezeUserInfo(stored.id));
    thread.setQueryUserInfo(&total, 0, 20, &page, 1, QString());
    runQuery(thread);
    QCOMPARE(page.size(), 1);
    QCOMPARE(page.first().department, QStringLiteral("心电室"));
    QCOMPARE(page.first().updateTime, QStringLiteral("2026-12-13 22:00:00"));
    // The freeze shows at login: the right password now gives UserLoginFrozen.
    QCOMPARE(userLoginCheck(QStringLiteral("chen"), QStringLiteral("p")), int(UserLoginFrozen));
    // normalUserInfo undoes the freeze, so the same login is allowed again.
    QVERIFY(thread.normalUserInfo(stored.id));
    QCOMPARE(userLoginCheck(QStringLiteral("chen"), QStringLiteral("p")), int(UserLoginAllowed));
}

void TstUserMgrThread::destroyedWhileRunning()
{
    UserMgrTestEnv env;
    openUserMgrDb();
    int total = 0;
    QList<uxuserst::userInfo_t> page;
    // On the heap so that it can be deleted while run() may still be going.
    auto *thread = new UserMgrThread;
    thread->setQueryUserInfo(&total, 0, 20, &page, 0, QString());
    thread->start();
    delete thread; // waits for the query instead of destroying a running thread
    // The destructor returned only after the query had written total through its pointer.
    QCOMPARE(total, 1);
    QCoreApplication::processEvents();
}

VELTRIN_TEST_GUILESS_MAIN(TstUserMgrThread)
#include "tst_usermgrthread.moc"
