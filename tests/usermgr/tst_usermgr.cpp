/*
 * These tests drive the user-management window. Each opens it through UserMgr::openWindow, waits
 * for the normal and frozen lists to finish loading, and then works the widgets it finds by object
 * name with part<>. init builds a fresh UserMgrWindowTestEnv and adds doctor1 and former9; former9
 * has a trailing 0 and is expected in the frozen list. cleanup closes every top-level widget,
 * flushes deferred deletes and only then drops the env. The tests check captured log lines,
 * message box texts and UxHintWindow records, and confirm each result in the database with
 * userLoginCheck.
 */
#include "ecgsession.h"
#include "usermgr.h"
#include "usermgrlist.h"
#include "userinfo.h"
#include "uxmessagebox.h"
#include "usermgrwindowtestenv.h"
#include "uxclock.h"
#include "uxmainwidget.h"
#include "widgettest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

#include <algorithm>
#include <memory>

// The user-management window: the reload chain, the search, the log button,
// and the add and edit round trips through the form with their log lines.
class TstUserMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reloadChainOrder();
    void searchRunsInCurrentPageOnly();
    void logButtonWithoutViewerDoesNothing();
    void addThroughFormLogsOutcome_data();
    void addThroughFormLogsOutcome();
    void editThroughFormKeepsPassword();
    void closingEmitsCloseWindowOnce();
    void adminPasswordChangeIsConfirmed();

private:
    // Opens the window as the shell does and waits for its first reload.
    UserMgr *openLoaded();
    // Clicks the named button, then returns the first UserInfo found under any top-level widget,
    // or nullptr if there is none.
    UserInfo *openForm(UserMgr *window, const char *button);

    // initTestCase sets its UserListReload delay to 0 once, so each reload starts without waiting.
    UxTestClock m_clock;
    // Recreated in init for every test and reset in cleanup after the windows are gone.
    std::unique_ptr<UserMgrWindowTestEnv> m_env;
};

void TstUserMgr::initTestCase()
{
    m_clock.setDelay(UxClock::UserListReload, 0);
}

void TstUserMgr::init()
{
    m_env.reset(new UserMgrWindowTestEnv);
    UserMgrThread writer;
    // addUserInfo returns 0 on success; doctor1 is active and former9 carries the trailing 0 that
    // puts it in the frozen list.
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("doctor1", "pw-doctor", "王医生")), 0);
    QCOMPARE(writer.addUserInfo(UserMgrTestEnv::user("former9", "pw-former", "李前", 0)), 0);
}

void TstUserMgr::cleanup()
{
    // Windows are closed and their deletes flushed before the env is reset, so no widget outlives
    // the env.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    flushDeletes();
    m_env.reset();
}

UserMgr *TstUserMgr::openLoaded()
{
    UserMgr *window = UserMgr::openWindow();
    // The frozen list finishes last in the reload chain, so waiting on it covers both lists;
    // qFatal is used because QVERIFY cannot return from a function that returns a pointer.
    auto *frozen = part<UserMgrList>(window, "widget_freeze");
    if (!waitFinished(frozen))
        qFatal("the first reload did not finish");
    return window;
}

UserInfo *TstUserMgr::openForm(UserMgr *window, const char *button)
{
    part<QToolButton>(window, button)->click();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = w->findChild<UserInfo *>())
            return form;
    }
    return nullptr;
}

void TstUserMgr::reloadChainOrder()
{
    // Opened without openLoaded, so the handlers below are connected before the reload is waited
    // on.
    UserMgr *window = UserMgr::openWindow();
    auto *normal = part<UserMgrList>(window, "widget_normal");
    auto *frozen = part<UserMgrList>(window, "widget_freeze");
    QStringList order;
    // The lambdas capture order and window by reference; both live until the test returns. Each
    // records the window's stage at the moment the list's signal reaches this handler.
    connect(normal, &UserMgrList::sigUserInfoProcessFinished, this, [&] {
        order << QStringLiteral("normal") << QString::number(window->reloadStage());
    });
    connect(frozen, &UserMgrList::sigUserInfoProcessFinished, this, [&] {
        order << QStringLiteral("frozen") << QString::number(window->reloadStage());
    });
    QVERIFY(waitFinished(frozen));
    // Each list's finish reaches the window after the list's own handlers.
    QCOMPARE(order, (QStringList{ "normal", "2", "frozen", "3" }));
    QCOMPARE(window->reloadStage(), 3);
    QVERIFY(!UxHintWindow::instance()->isWaitBoxOpen());
    const QStringList waits = UxHintWindow::instance()->testWaitTexts();
    // The first wait text is the loading prompt, and the completion text appears later in the
    // sequence.
    QCOMPARE(waits.first(), QStringLiteral("正在获取用户信息，请等待……"));
    QVERIFY(waits.contains(QStringLiteral("查询数据信息完成！")));
    // former9 goes to the frozen list, leaving doctor1 and admin in the normal list.
    QCOMPARE(normal->userInfoList().size(), 2); // doctor1 and admin
    QCOMPARE(frozen->userInfoList().size(), 1);
    QCOMPARE(normal->windowTitle(), QStringLiteral("用户管理"));
}

void TstUserMgr::searchRunsInCurrentPageOnly()
{
    UserMgr *window = openLoaded();
    auto *normal = part<UserMgrList>(window, "widget_normal");
    auto *frozen = part<UserMgrList>(window, "widget_freeze");
    auto *search = part<QLineEdit>(window, "pledit_search");
    // The spaces around 王 are ignored for matching, so doctor1 (王医生) is found, while the field
    // keeps its text unchanged.
    search->setText(QStringLiteral("  王 "));
    QTest::keyClick(search, Qt::Key_Return);
    // The field is disabled while the query runs and enabled again once it finishes.
    QVERIFY(!search->isEnabled());
    QVERIFY(waitFinished(normal));
    QVERIFY(search->isEnabled());
    QCOMPARE(normal->userInfoList().size(), 1);
    // Only the current page is searched, so the frozen list keeps its one row.
    QCOMPARE(frozen->userInfoList().size(), 1);
    QCOMPARE(search->text(), QStringLiteral("  王 "));

    // Switching to the frozen page makes the frozen list the target of the next search.
    part<QToolButton>(window, "ptbtn_freeze")->click();
    QCOMPARE(part<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_freeze"));
    search->setText(QStringLiteral("nobody"));
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(waitFinished(frozen));
    QCOMPARE(frozen->userInfoList().size(), 0);
    QCOMPARE(normal->userInfoList().size(), 1);
}

void TstUserMgr::logButtonWithoutViewerDoesNothing()
{
    // An empty factory means the log button opens no window and leaves no hint record.
    UserMgr::setLogViewerFactory({}); // the default opens the log viewer
    UserMgr *window = openLoaded();
    const int before = QApplication::topLevelWidgets().size();
    part<QToolButton>(window, "ptbtn_log")->click();
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
    QVERIFY(UxHintWindow::instance()->testRecords().isEmpty());
}

void TstUserMgr::addThroughFormLogsOutcome_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QStringList>("boxes");

    // Columns: the login typed, the expected first log line and the expected box texts; a row with
    // no boxes succeeds on the first try.
    QTest::newRow("new user") << "nurse02" << "【用户管理】新增用户信息“nurse02 赵护士”：成功" << QStringList();
    QTest::newRow("login name in use") << "doctor1" << "【用户管理】新增用户信息“doctor1 赵护士”：失败"
                                    << QStringList{ "用户“doctor1”已经存在！" };
    QTest::newRow("reserved login name") << "superadmin" << "【用户管理】新增用户信息“superadmin 赵护士”：失败"
                                         << QStringList{ "“superadmin”是系统保留的登录名，请换一个！" };
}

void TstUserMgr::addThroughFormLogsOutcome()
{
    QFETCH(QString, login);
    QFETCH(QString, logLine);
    QFETCH(QStringList, boxes);

    QMap<QString, QStringList> lists;
    // The session lists are filled before openLoaded, so the window and form are created after
    // they are set.
    lists.insert(EcgSession::userHospitalKey(), { "总院" });
    lists.insert(EcgSession::userSectionKey(), { "医技部" });
    lists.insert(EcgSession::userDepartmentKey(), { "心电图室" });
    QVERIFY(EcgSession::instance()->updateSession(lists));

    UserMgr *window = openLoaded();
    // QPointer becomes null once the form is deleted, which is how the final check sees the form
    // closed.
    QPointer<UserInfo> form = openForm(window, "ptbtn_add");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("新增用户"));
    part<QLineEdit>(form, "pledit_username")->setText(login);
    part<QLineEdit>(form, "pledit_password")->setText(QStringLiteral("secret-7"));
    part<QLineEdit>(form, "pledit_name")->setText(QStringLiteral("赵护士"));
    // The spy is made before OK is clicked, so a requery emitted during the click is counted.
    QSignalSpy requeried(part<UserMgrList>(window, "widget_normal"), &UserMgrList::sigUserInfoProcessFinished);
    part<QPushButton>(form, "pbtn_ok")->click();
    // Runs deferred deletes so a form closed on success is really gone.
    flushDeletes();

    QCOMPARE(m_env->logLines().first(), logLine);
    QCOMPARE(UserMgrWindowTestEnv::boxTexts(), boxes);
    // The typed password never reaches the log.
    QVERIFY(!m_env->logLines().first().contains(QStringLiteral("secret-7")));
    if (!boxes.isEmpty()) {
        // Refused: the form stays open with everything typed, the login name
        // marked until it is edited; a free name then goes through.
        QVERIFY(form && form->window()->isVisible());
        QCOMPARE(part<QLineEdit>(form, "pledit_username")->text(), login);
        QCOMPARE(part<QLineEdit>(form, "pledit_password")->text(), QStringLiteral("secret-7"));
        QCOMPARE(part<QLineEdit>(form, "pledit_name")->text(), QStringLiteral("赵护士"));
        QVERIFY(form->isLoginNameMarked());
        QVERIFY(!part<QLineEdit>(form, "pledit_username")->toolTip().isEmpty());
        // End then 2 appends a digit, so doctor1 becomes doctor12 and superadmin becomes
        // superadmin2; this first edit clears the mark and the tooltip.
        QTest::keyClick(part<QLineEdit>(form, "pledit_username"), Qt::Key_End);
        QTest::keyClick(part<QLineEdit>(form, "pledit_username"), Qt::Key_2);
        QVERIFY(!form->isLoginNameMarked());
        QVERIFY(part<QLineEdit>(form, "pledit_username")->toolTip().isEmpty());
        login = part<QLineEdit>(form, "pledit_username")->text();
        // Cleared so that only the requery from the second attempt counts.
        requeried.clear();
        part<QPushButton>(form, "pbtn_ok")->click();
        flushDeletes();
        // The box list is unchanged, so the successful retry raised no new box.
        QCOMPARE(UserMgrWindowTestEnv::boxTexts(), boxes);
    }
    QVERIFY(!form);
    // For the new user row this is the same line as the first; after a retry it carries the edited
    // login.
    QCOMPARE(m_env->logLines().last(), QStringLiteral("【用户管理】新增用户信息“%1 赵护士”：成功").arg(login));
    // The requery may have fired during flushDeletes; otherwise the test waits up to 10 seconds.
    QVERIFY(!requeried.isEmpty() || requeried.wait(10000));
    QCOMPARE(userLoginCheck(login, QStringLiteral("secret-7")), int(UserLoginAllowed));
    const QList<uxuserst::userInfo_t> listed = part<UserMgrList>(window, "widget_normal")->userInfoList();
    const auto added = std::find_if(listed.cbegin(), listed.cend(),
                                    [&login](const uxuserst::userInfo_t &r) { return r.username == login; });
    QVERIFY(added != listed.cend());
    // The new row's createTime must parse in the yyyy-MM-dd HH:mm:ss form.
    QVERIFY(QDateTime::fromString(added->createTime, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
}

void TstUserMgr::editThroughFormKeepsPassword()
{
    UserMgr *window = openLoaded();
    auto *normal = part<UserMgrList>(window, "widget_normal");
    QCOMPARE(normal->userInfoList().first().username, QStringLiteral("doctor1"));
    auto *table = part<QTableWidget>(normal, "tableWidget");
    // Column 7's cell widget holds the row's edit button; row 0 is doctor1, as checked above.
    table->cellWidget(0, 7)->findChild<QToolButton *>(QStringLiteral("ptbtn_edit"))->click();
    UserInfo *form = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if ((form = w->findChild<UserInfo *>()))
            break;
    }
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("编辑用户"));
    // Only the name changes; the password field is left as loaded, and the old password still logs
    // in afterwards.
    part<QLineEdit>(form, "pledit_name")->setText(QStringLiteral("王主任"));
    QSignalSpy requeried(normal, &UserMgrList::sigUserInfoProcessFinished);
    part<QPushButton>(form, "pbtn_ok")->click();
    flushDeletes();
    QVERIFY(!requeried.isEmpty() || requeried.wait(10000));
    QCOMPARE(normal->userInfoList().first().name, QStringLiteral("王主任"));
    QVERIFY(!normal->userInfoList().first().updateTime.isEmpty());
    QCOMPARE(userLoginCheck("doctor1", "pw-doctor"), int(UserLoginAllowed));
    QCOMPARE(m_env->logLines(), QStringList{ "【用户管理】更新用户信息“doctor1 王主任”：成功" });
    // The list looks as before: the change is confirmed.
    QCOMPARE(UserMgrWindowTestEnv::boxTexts(), QStringList{ "用户“doctor1”的信息已保存！" });
    // The confirmation box uses the Information icon.
    QCOMPARE(UxHintWindow::instance()->testRecords().first().iconType, int(UxMessageBox::Information));
}

// The administrator's new password: stored, and said so.
void TstUserMgr::adminPasswordChangeIsConfirmed()
{
    UserMgr *window = openLoaded();
    auto *normal = part<UserMgrList>(window, "widget_normal");
    // Scans for admin's row; it stays -1 if admin is not listed.
    int row = -1;
    for (int i = 0; i < normal->userInfoList().size(); ++i) {
        if (normal->userInfoList().at(i).username == QLatin1String("admin"))
            row = i;
    }
    QVERIFY(row >= 0);
    auto *table = part<QTableWidget>(normal, "tableWidget");
    table->cellWidget(row, 7)->findChild<QToolButton *>(QStringLiteral("ptbtn_edit"))->click();
    UserInfo *form = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if ((form = w->findChild<UserInfo *>()))
            break;
    }
    QVERIFY(form);
    // The password field is set to the new clear password before OK is clicked.
    part<QLineEdit>(form, "pledit_password")->setText(QStringLiteral("new-admin-7"));
    part<QPushButton>(form, "pbtn_ok")->click();
    flushDeletes();
    QCOMPARE(userLoginCheck("admin", "new-admin-7"), int(UserLoginAllowed));
    QCOMPARE(UserMgrWindowTestEnv::boxTexts(), QStringList{ "用户“admin”的信息已保存！" });
    QCOMPARE(UxHintWindow::instance()->testRecords().first().iconType, int(UxMessageBox::Information));
}

void TstUserMgr::closingEmitsCloseWindowOnce()
{
    UserMgr *window = openLoaded();
    QSignalSpy closed(window, &UserMgr::sigCloseWindow);
    // The window's top-level frame is a UxMainWidget; emitting its sigClose must give exactly one
    // sigCloseWindow.
    auto *frame = qobject_cast<UxMainWidget *>(window->window());
    QVERIFY(frame);
    emit frame->sigClose(); // the close button's signal
    flushDeletes();
    QCOMPARE(closed.count(), 1);
}

VELTRIN_TEST_MAIN(TstUserMgr)
#include "tst_usermgr.moc"
