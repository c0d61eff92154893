/*
 * Drives the UserMgrList widget against a fresh UserMgrWindowTestEnv that init creates and cleanup
 * drops for every test. Users are added through UserMgrThread, and a page is fetched with
 * searchUserInfo followed by waitFinished. Buttons are found by object name in the cell widgets of
 * column 7 and clicked. Outcomes are read back through userLoginCheck, the dialog records of
 * UxHintWindow and the log lines of the environment.
 */
#include "usermgrlist.h"
#include "usermgrwindowtestenv.h"
#include "widgettest.h"

#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

// The paged user table: rows and buttons per kind, freeze and unfreeze with
// their questions and log lines, adding and its refusals, queued queries.
class TstUserMgrList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsAndButtonsPerKind_data();
    void rowsAndButtonsPerKind();
    void freezeAdministratorRefused();
    void freezeAndUnfreezeDecideLogin();
    void declinedQuestionChangesNothing();
    void addRefusals_data();
    void addRefusals();
    void searchWhileQueryRunsIsQueued();

private:
    // Returns nullptr when the cell has no widget. Callers dereference the result without a check,
    // so every row they query must carry the named button.
    QToolButton *rowButton(UserMgrList *list, int row, const char *name);
    // A page is only filled after the asynchronous query finishes, so every check of the table
    // must follow this wait.
    void load(UserMgrList *list, const QString &search = QString());

    // Resetting this in init and cleanup gives each test function, and each data row, its own
    // database and log.
    std::unique_ptr<UserMgrWindowTestEnv> m_env;
};

void TstUserMgrList::init()
{
    // QTest calls init before every test function and once per data row.
    m_env.reset(new UserMgrWindowTestEnv);
}

void TstUserMgrList::cleanup()
{
    m_env.reset();
}

QToolButton *TstUserMgrList::rowButton(UserMgrList *list, int row, const char *name)
{
    QWidget *cell = part<QTableWidget>(list, "tableWidget")->cellWidget(row, 7);
    return cell ? cell->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
}

void TstUserMgrList::load(UserMgrList *list, const QString &search)
{
    list->searchUserInfo(search);
    QVERIFY(waitFinished(list));
}

void TstUserMgrList::rowsAndButtonsPerKind_data()
{
    QTest::addColumn<int>("kind");
    // The rows are the expected column 0 texts: admin was seeded first, then doctor1, former9 and
    // nurse02 were added in that order.
    QTest::addColumn<QStringList>("logins");      // newest first
    QTest::addColumn<QStringList>("shown");       // buttons visible in a filled row
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("active users") << 0 << QStringList{ "nurse02", "doctor1", "admin" }
                                  << QStringList{ "ptbtn_edit", "ptbtn_freeze" } << QStringList{ "ptbtn_normal" };
    // former9 is added with a fourth argument of 0, and it is the only user on the frozen list.
    QTest::newRow("frozen users") << 1 << QStringList{ "former9" } << QStringList{ "ptbtn_normal" }
                                  << QStringList{ "ptbtn_edit", "ptbtn_freeze" };
    // An out-of-range kind lists the same users, with the same buttons, as kind 0.
    QTest::newRow("kind out of range is active") << 7 << QStringList{ "nurse02", "doctor1", "admin" }
                                                 << QStringList{ "ptbtn_edit", "ptbtn_freeze" }
                                                 << QStringList{ "ptbtn_normal" };
}

void TstUserMgrList::rowsAndButtonsPerKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, logins);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    UserMgrThread writer;
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("doctor1", "pw-doctor", "王医生")), 0);
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("former9", "pw-former", "李前", 0)), 0);
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("nurse02", "pw-nurse", "赵护士")), 0);

    UserMgrList list;
    // The kind must be set before the load, because the query it selects is issued by
    // searchUserInfo.
    list.setListKind(kind);
    // The widget is shown so that isVisibleTo reflects the buttons' real visibility and not only
    // their hidden flags.
    list.resize(820, 700);
    list.show();
    load(&list);
    auto *table = part<QTableWidget>(&list, "tableWidget");
    // The table always has DefaultRowsPerPage rows. Rows beyond the result keep an item with empty
    // text and hide every button.
    QCOMPARE(table->rowCount(), UserMgrList::DefaultRowsPerPage);
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool filled = row < logins.size();
        QCOMPARE(table->item(row, 0)->text(), filled ? logins.at(row) : QString());
        for (const QString &name : shown)
            QCOMPARE(rowButton(&list, row, name.toLatin1())->isVisibleTo(&list), filled);
        for (const QString &name : hidden)
            QVERIFY(!rowButton(&list, row, name.toLatin1())->isVisibleTo(&list));
    }
    // Column 2 stays hidden for every list kind.
    QVERIFY(table->isColumnHidden(2));
}

void TstUserMgrList::freezeAdministratorRefused()
{
    UserMgrList list;
    list.setWindowTitle(QStringLiteral("用户管理"));
    load(&list);
    // Only the seeded admin row exists, so row 0 is that administrator.
    QCOMPARE(list.userInfoList().size(), 1);
    rowButton(&list, 0, "ptbtn_freeze")->click();

    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 1); // the warning only: nothing is asked
    QCOMPARE(boxes.first().text, QStringLiteral("“admin”是注册用户，不允许冻结"));
    // The warning's title is taken from the list's window title.
    QCOMPARE(boxes.first().title, QStringLiteral("用户管理"));
    QCOMPARE(userLoginCheck("admin", UserMgrTestEnv::adminPassword()), int(UserLoginAllowed));
    // A refused freeze writes no log line.
    QVERIFY(m_env->logLines().isEmpty());
}

void TstUserMgrList::freezeAndUnfreezeDecideLogin()
{
    UserMgrThread writer;
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("doctor1", "pw-doctor", "王医生")), 0);
    UserMgrList normal;
    UserMgrList frozen;
    frozen.setListKind(UserMgrList::FrozenUsers);
    // The spy counts the reload the list requests after a completed freeze.
    QSignalSpy reloads(&normal, &UserMgrList::sigSearchAllUserInfo);
    load(&normal);
    QCOMPARE(normal.userInfoList().first().username, QStringLiteral("doctor1"));

    rowButton(&normal, 0, "ptbtn_freeze")->click(); // answered "确认"
    QCOMPARE(reloads.count(), 1);
    // The question text must match byte for byte, including its newlines and eight-space indents.
    QCOMPARE(UxHintWindow::instance()->testRecords().last().text,
             QStringLiteral("\n您确定冻结用户？\n        登录名：doctor1\n        真名：王医生\n"));
    // Freezing changes the login result to UserLoginFrozen: the password still matches, but the
    // account is blocked.
    QCOMPARE(userLoginCheck("doctor1", "pw-doctor"), int(UserLoginFrozen));

    // The frozen list is only loaded now, after the freeze, so it already contains doctor1.
    load(&frozen);
    QCOMPARE(frozen.userInfoList().size(), 1);
    rowButton(&frozen, 0, "ptbtn_normal")->click();
    QCOMPARE(userLoginCheck("doctor1", "pw-doctor"), int(UserLoginAllowed));

    // Freezing and unfreezing each add exactly one line, in the order performed.
    QCOMPARE(m_env->logLines(), (QStringList{ "【用户管理】冻结用户“doctor1”：成功", "【用户管理】解除冻结用户“doctor1”：成功" }));
}

void TstUserMgrList::declinedQuestionChangesNothing()
{
    UserMgrThread writer;
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("doctor1", "pw-doctor")), 0);
    UserMgrList list;
    QSignalSpy reloads(&list, &UserMgrList::sigSearchAllUserInfo);
    load(&list);
    UxHintWindow::instance()->setTestAnswer(2); // "取消"
    rowButton(&list, 0, "ptbtn_freeze")->click();
    // No reload and no log line show that declining stops the freeze before anything is written.
    QCOMPARE(reloads.count(), 0);
    QCOMPARE(userLoginCheck("doctor1", "pw-doctor"), int(UserLoginAllowed));
    QVERIFY(m_env->logLines().isEmpty());
}

void TstUserMgrList::addRefusals_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");

    // 0 is success, 1 is a login name already in the table, and 2 is a name reserved without a
    // row.
    QTest::newRow("new login") << "doctor2" << 0 << QString();
    QTest::newRow("login taken") << "doctor1" << 1 << "用户“doctor1”已经存在！";
    QTest::newRow("built-in administrator") << "admin" << 1 << "用户“admin”已经存在！";
    // The service account has no row: its name is reserved, not in use.
    QTest::newRow("reserved super-administrator") << "superadmin" << 2 << "“superadmin”是系统保留的登录名，请换一个！";
}

void TstUserMgrList::addRefusals()
{
    QFETCH(QString, login);
    QFETCH(int, result);
    QFETCH(QString, message);

    UserMgrThread writer;
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("doctor1", "pw-doctor")), 0);
    UserMgrList list;
    load(&list);
    QSignalSpy finished(&list, &UserMgrList::sigUserInfoProcessFinished);
    QCOMPARE(list.addUserInfo(UserMgrTestEnv::user(login, "pw-new-one")), result);
    // Every refusal shows exactly one message box, and a success shows none.
    QCOMPARE(UserMgrWindowTestEnv::boxTexts(), message.isEmpty() ? QStringList() : QStringList{ message });
    if (result == 0) {
        // A successful add refetches the page, and the new login then comes first, as the newest
        // row.
        QVERIFY(finished.wait(10000)); // the page is fetched again
        QCOMPARE(list.userInfoList().first().username, login);
    } else {
        // A refused add starts no query and emits no finished signal.
        QVERIFY(!list.isQueryRunning());
        QCOMPARE(finished.count(), 0);
    }
}

void TstUserMgrList::searchWhileQueryRunsIsQueued()
{
    UserMgrThread writer;
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("doctor1", "pw-doctor", "王医生")), 0);
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("nurse02", "pw-nurse", "赵护士")), 0);
    UserMgrList list;
    QSignalSpy finished(&list, &UserMgrList::sigUserInfoProcessFinished);
    // The second search is issued at once, so it may arrive while the first query is still
    // running.
    list.searchUserInfo(QString());
    // "赵" occurs only in nurse02's real name, so a result of nurse02 alone shows that the later
    // filter was applied.
    list.searchUserInfo(QStringLiteral("赵")); // while the first may still run
    QVERIFY(finished.wait(10000));
    // Waiting until no query runs, then draining events, lets any late second signal arrive before
    // the count is checked.
    QTRY_VERIFY(!list.isQueryRunning());
    QCoreApplication::processEvents();
    // Only one finished signal arrives and it carries the later search, so the earlier search
    // emits no separate result.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(list.userInfoList().size(), 1);
    QCOMPARE(list.userInfoList().first().username, QStringLiteral("nurse02"));
}

VELTRIN_TEST_MAIN(TstUserMgrList)
#include "tst_usermgrlist.moc"
