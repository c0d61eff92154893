/*
 * Each slot builds a fresh UserMgrTestEnv, opens the user database and adds two users through
 * addUsers, then issues tokens with issueLoginToken and checks them with userTokenLoginCheck.
 * tokenLifecycle walks one token through storage, refusal of wrong input, replacement, revocation
 * and a frozen account. passwordChangeRevokes runs twice from its data rows: once through
 * updateLoginUserInfo and once through UserMgrOperate::updateUserInfoId. Each run first proves
 * that a save without a new password leaves the token working.
 */
#include "userlogintoken.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrtestenv.h"

#include <QtTest>
#include "veltrintest.h"

// Remembered-login tokens: only their hash is stored, a new token replaces
// the old one, and a password change or a revoke ends it.
class TstUserLoginToken : public QObject
{
    Q_OBJECT

private slots:
    void tokenLifecycle();
    void passwordChangeRevokes_data();
    void passwordChangeRevokes();
};

// Creates the user table if needed and inserts zhangsan and lisi; lisi gets a trailing 0, and the
// tests expect lisi to answer UserLoginFrozen.
static void addUsers()
{
    QVERIFY(UserMgrOperate::checkUserInfoTable() >= 0);
    QVERIFY(UserMgrOperate::insertUserInfo(UserMgrTestEnv::user(QStringLiteral("zhangsan"), QStringLiteral("pass-one1"))));
    QVERIFY(UserMgrOperate::insertUserInfo(UserMgrTestEnv::user(QStringLiteral("lisi"), QStringLiteral("pass-two2"),
                                                                QString(), 0)));
}

void TstUserLoginToken::tokenLifecycle()
{
    // Declared first so it outlives every database call below.
    UserMgrTestEnv env;
    openUserMgrDb();
    addUsers();
    const QString zhang = QStringLiteral("zhangsan");

    const QString first = issueLoginToken(zhang);
    // The token must be at least 40 characters long.
    QVERIFY(first.size() >= 40);
    QCOMPARE(userTokenLoginCheck(zhang, first), int(UserLoginAllowed));
    // Only the hash is in the database.
    const QStringList stored = UserMgrTestEnv::query(QStringLiteral(R"(SELECT * FROM "logintoken")"));
    // Joining every cell with '|' lets one search cover all columns of all rows for the clear
    // token.
    QVERIFY(!stored.join(QLatin1Char('|')).contains(first));
    // The hash must be found as a whole cell.
    QVERIFY(stored.contains(UserLoginToken::tokenHash(first)));

    // Another user's token, an empty or a made-up one never log in.
    QCOMPARE(userTokenLoginCheck(QStringLiteral("admin"), first), int(UserLoginRefused));
    // Both an empty token and a token with one extra character appended are refused.
    QCOMPARE(userTokenLoginCheck(zhang, QString()), int(UserLoginRefused));
    QCOMPARE(userTokenLoginCheck(zhang, first + QLatin1Char('x')), int(UserLoginRefused));

    // Issuing again for the same user makes the earlier token stop working.
    const QString second = issueLoginToken(zhang);
    QVERIFY(second != first);
    QCOMPARE(userTokenLoginCheck(zhang, first), int(UserLoginRefused));
    QCOMPARE(userTokenLoginCheck(zhang, second), int(UserLoginAllowed));

    // Revoking returns true and ends the current token.
    QVERIFY(revokeLoginToken(zhang));
    QCOMPARE(userTokenLoginCheck(zhang, second), int(UserLoginRefused));

    // A frozen user's token answers frozen, like the password would.
    const QString frozen = issueLoginToken(QStringLiteral("lisi"));
    QCOMPARE(userTokenLoginCheck(QStringLiteral("lisi"), frozen), int(UserLoginFrozen));
}

// Two rows: the user's own password change, and the user form with a new password.
void TstUserLoginToken::passwordChangeRevokes_data()
{
    QTest::addColumn<bool>("byForm");
    QTest::newRow("own password change") << false;
    QTest::newRow("user form with a new password") << true;
}

void TstUserLoginToken::passwordChangeRevokes()
{
    QFETCH(bool, byForm);
    UserMgrTestEnv env;
    openUserMgrDb();
    addUsers();
    const QString zhang = QStringLiteral("zhangsan");
    const QString token = issueLoginToken(zhang);

    // Saving the profile without a new password keeps the token.
    QMap<QString, QString> map;
    // Reads the profile and writes it back with no password key.
    QVERIFY(getLoginUserInfo(zhang, map));
    QVERIFY(updateLoginUserInfo(map));
    QCOMPARE(userTokenLoginCheck(zhang, token), int(UserLoginAllowed));

    if (byForm) {
        // recordFromRow(row, 0) builds the record from the flat row starting at index 0.
        const QStringList row = UserMgrTestEnv::query(QStringLiteral(R"(SELECT * FROM "userinfo" WHERE username = 'zhangsan')"));
        uxuserst::userInfo_t record = UserMgrOperate::recordFromRow(row, 0);
        // Writing back the stored password form unchanged must not end the token; only the new
        // clear password below does.
        QVERIFY(UserMgrOperate::updateUserInfoId(record)); // stored form unchanged
        QCOMPARE(userTokenLoginCheck(zhang, token), int(UserLoginAllowed));
        record.password = QStringLiteral("pass-new3");
        QVERIFY(UserMgrOperate::updateUserInfoId(record));
    } else {
        map.insert(QStringLiteral("password"), QStringLiteral("pass-new3"));
        QVERIFY(updateLoginUserInfo(map));
    }
    // After either kind of change the token is refused and the new password logs in.
    QCOMPARE(userTokenLoginCheck(zhang, token), int(UserLoginRefused));
    QCOMPARE(userLoginCheck(zhang, QStringLiteral("pass-new3")), int(UserLoginAllowed));
}

VELTRIN_TEST_GUILESS_MAIN(TstUserLoginToken)
#include "tst_userlogintoken.moc"
