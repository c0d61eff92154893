/*
 * Tests UserBrowse, the window where a user changes their own password. openWindow seeds one user
 * in the user database and hands the window the map read back by getLoginUserInfo. Each test fills
 * the three password fields, clicks OK, then reads the warning boxes UxHintWindow recorded in test
 * mode and asks userLoginCheck which password now opens the account. init clears those records
 * before every test, so boxTexts sees only the current test's boxes.
 */
#include "userbrowse.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrtestenv.h"
#include "uxhintwindow.h"
#include "widgettest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

// The own-password window: its ordered checks, the old password checked
// against the database, and a change that the next login sees.
class TstUserBrowse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void checkOrder_data();
    void checkOrder();
    void twoChangesInARow();
    void fieldsRefuseWhatCannotBeAPassword();
    void eyeButtonTogglesItsOwnField();

private:
    static QString user() { return QStringLiteral("zhangsan"); }
    static QString password() { return QStringLiteral("old-Pass1"); }
    UserBrowse *openWindow(QMap<QString, QString> *given = nullptr);
    static void fill(UserBrowse *w, const QString &old, const QString &next, const QString &confirm);
    static QStringList boxTexts();
};

void TstUserBrowse::init()
{
    // QSignalSpy needs the map type registered to store sigUpdateUserInfo's argument, and
    // value<StringMap>() needs it to extract that argument.
    qRegisterMetaType<QMap<QString, QString>>();
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

UserBrowse *TstUserBrowse::openWindow(QMap<QString, QString> *given)
{
    // The database is opened before the table check and the insert, which seed zhangsan with
    // old-Pass1; a failure aborts the run with qFatal since no test could go on.
    openUserMgrDb();
    if (UserMgrOperate::checkUserInfoTable() < 0
        || !UserMgrOperate::insertUserInfo(UserMgrTestEnv::user(user(), password(), QStringLiteral("张三"))))
        qFatal("cannot seed the user");
    QMap<QString, QString> info;
    if (!getLoginUserInfo(user(), info))
        qFatal("cannot read the user");
    auto *w = new UserBrowse;
    w->setWindowTitle(QStringLiteral("用户信息"));
    w->setUserInfo(info);
    // given receives a copy of the map handed to the window, so checkOrder can compare it with
    // what the signal sends back.
    if (given)
        *given = info;
    return w;
}

void TstUserBrowse::fill(UserBrowse *w, const QString &old, const QString &next, const QString &confirm)
{
    part<QLineEdit>(w, "pledit_password_last")->setText(old);
    part<QLineEdit>(w, "pledit_password_new")->setText(next);
    part<QLineEdit>(w, "pledit_password_ok")->setText(confirm);
}

QStringList TstUserBrowse::boxTexts()
{
    QStringList texts;
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords()) {
        texts << r.text;
        // A record that is not icon type 2 with one button and the window's title adds a marker
        // text, so a box of the wrong kind fails the comparison even when its text matches.
        if (r.iconType != 2 || r.buttons != 1 || r.title != QStringLiteral("用户信息"))
            texts << QStringLiteral("<not a warning box>");
    }
    return texts;
}

// The rows fix the order of the checks: empty old, empty new, empty confirmation, wrong old
// password (compared case-sensitively against the database), confirmation mismatch, same as old,
// then the length rule. Each row passes every earlier check so only the named one can fire; blank
// old text counts as empty, and six characters is the shortest accepted.
void TstUserBrowse::checkOrder_data()
{
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message"); // empty: the change goes through
    const QString right = password();
    QTest::newRow("all empty") << "" << "" << "" << "请输入旧密码！";
    QTest::newRow("blanks only count as empty") << "  " << "x" << "x" << "请输入旧密码！";
    QTest::newRow("new empty") << right << "" << "" << "请输入新密码！";
    QTest::newRow("confirmation empty") << right << "new-Pass2" << "" << "请输入确认新密码！";
    QTest::newRow("wrong old before the rest") << "wrong-1" << "wrong-1" << "wrong-1" << "旧密码输入错误！";
    QTest::newRow("old password differs in case") << "OLD-Pass1" << "new-Pass2" << "new-Pass2" << "旧密码输入错误！";
    QTest::newRow("mismatch before same-as-old") << right << right << "other-3" << "新密码与确认新密码不相同！";
    QTest::newRow("same as old") << right << right << right << "新密码与旧密码相同！";
    QTest::newRow("shorter than the user form allows") << right << "ab1" << "ab1"
        << "密码不符合要求！\n    6~64位字符（字母、数字、“.”、“-”），区分大小写";
    QTest::newRow("six characters pass") << right << "abc.12" << "abc.12" << "";
}

void TstUserBrowse::checkOrder()
{
    QFETCH(QString, old);
    QFETCH(QString, next);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    UserMgrTestEnv env;
    QMap<QString, QString> given;
    UserBrowse *w = openWindow(&given);
    QSignalSpy updated(w, &UserBrowse::sigUpdateUserInfo);
    fill(w, old, next, confirm);
    part<QPushButton>(w, "pbtn_ok")->click();

    // On success no box appears, the signal fires exactly once, the new password opens the account
    // and the seeded one no longer does.
    if (message.isEmpty()) {
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(updated.count(), 1);
        // The host gets the map it gave, and no password in it.
        using StringMap = QMap<QString, QString>;
        QCOMPARE(updated.at(0).at(0).value<StringMap>(), given);
        QVERIFY(!given.contains(QStringLiteral("password")));
        QCOMPARE(userLoginCheck(user(), next.trimmed()), int(UserLoginAllowed));
        QCOMPARE(userLoginCheck(user(), password()), int(UserLoginRefused));
    } else {
        QCOMPARE(boxTexts(), QStringList{message});
        QCOMPARE(updated.count(), 0);
        // A refused change leaves the seeded password working.
        QCOMPARE(userLoginCheck(user(), password()), int(UserLoginAllowed));
        // The fields stay as they were for the user to correct.
        QCOMPARE(part<QLineEdit>(w, "pledit_password_new")->text(), next);
    }
    delete w;
}

// The window must check against the password from its first change: giving the original as old is
// refused, only the first new password lets the second change through, and afterwards only the
// last one opens the account.
void TstUserBrowse::twoChangesInARow()
{
    UserMgrTestEnv env;
    UserBrowse *w = openWindow();
    QCOMPARE(part<QLineEdit>(w, "pledit_username")->text(), user());
    QCOMPARE(part<QLineEdit>(w, "pledit_name")->text(), QStringLiteral("张三"));
    // The login name is shown but cannot be edited.
    QVERIFY(!part<QLineEdit>(w, "pledit_username")->isEnabled());
    QSignalSpy updated(w, &UserBrowse::sigUpdateUserInfo);

    fill(w, password(), QStringLiteral("second-2"), QStringLiteral("second-2"));
    part<QPushButton>(w, "pbtn_ok")->click();
    // The second change must give the first new password as the old one.
    fill(w, password(), QStringLiteral("third-3"), QStringLiteral("third-3"));
    part<QPushButton>(w, "pbtn_ok")->click();
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("旧密码输入错误！")});
    fill(w, QStringLiteral("second-2"), QStringLiteral("third-3"), QStringLiteral("third-3"));
    part<QPushButton>(w, "pbtn_ok")->click();

    QCOMPARE(updated.count(), 2);
    QCOMPARE(userLoginCheck(user(), QStringLiteral("third-3")), int(UserLoginAllowed));
    QCOMPARE(userLoginCheck(user(), QStringLiteral("second-2")), int(UserLoginRefused));
    QCOMPARE(userLoginCheck(user(), password()), int(UserLoginRefused));
    delete w;
}

// Each password field hides its text, drops characters other than letters, digits, dot and dash,
// drops a leading dot or dash (so -.a b#c.1- keeps abc.1-), and stops at 64 characters when 70 are
// typed.
void TstUserBrowse::fieldsRefuseWhatCannotBeAPassword()
{
    UserMgrTestEnv env;
    UserBrowse *w = openWindow();
    for (const char *name : {"pledit_password_last", "pledit_password_new", "pledit_password_ok"}) {
        QLineEdit *edit = part<QLineEdit>(w, name);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, QStringLiteral("-.a b#c.1-"));
        QCOMPARE(edit->text(), QStringLiteral("abc.1-"));
        edit->clear();
        QTest::keyClicks(edit, QString(70, QLatin1Char('x')));
        QCOMPARE(edit->text().size(), 64);
    }
    delete w;
}

// Each field has its own eye button: clicking the new-password one shows only that field and
// switches its tooltip from show to hide, and a second click hides the field again and restores
// the tooltip.
void TstUserBrowse::eyeButtonTogglesItsOwnField()
{
    UserMgrTestEnv env;
    UserBrowse *w = openWindow();
    QToolButton *eye = part<QToolButton>(w, "ptbtn_password_new");
    eye->click();
    QCOMPARE(part<QLineEdit>(w, "pledit_password_new")->echoMode(), QLineEdit::Normal);
    QCOMPARE(part<QLineEdit>(w, "pledit_password_last")->echoMode(), QLineEdit::Password);
    QCOMPARE(part<QLineEdit>(w, "pledit_password_ok")->echoMode(), QLineEdit::Password);
    QCOMPARE(eye->toolTip(), QStringLiteral("隐藏密码"));
    eye->click();
    QCOMPARE(part<QLineEdit>(w, "pledit_password_new")->echoMode(), QLineEdit::Password);
    QCOMPARE(eye->toolTip(), QStringLiteral("显示密码"));
    delete w;
}

VELTRIN_TEST_MAIN(TstUserBrowse)
#include "tst_userbrowse.moc"
