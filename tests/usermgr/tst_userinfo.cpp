/*
 * Tests UserInfo, the form that adds or edits a user account. Every test gets a fresh
 * UserMgrWindowTestEnv and location lists set through EcgSession in init, and file choices come
 * from a UxPresetDialogProvider installed once in initTestCase. save clicks OK and reports whether
 * sigAddUserInfo fired and the form deleted itself; refusal texts come from the boxes the
 * environment records. Signature tests then look in UserInfo::signDirectory for the copy the form
 * makes of the chosen image.
 */
#include "ecgsession.h"
#include "filemode.h"
#include "userinfo.h"
#include "userpassword.h"
#include "usermgrwindowtestenv.h"
#include "uxdialogprovider.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

// The add and edit form: the order of its checks, the password kept in edit
// mode, the signature image checks and its copy.
class TstUserInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void validationOrder_data();
    void validationOrder();
    void editKeepsOrReplacesPassword_data();
    void editKeepsOrReplacesPassword();
    void editSeededAdministrator();
    void signatureChecks_data();
    void signatureChecks();
    void cancelRemovesNewCopyOnly();
    void signatureIsOwnerOnly();
    void freshInstallationNamesEveryList();
    void typedCharactersFollowTheRule_data();
    void typedCharactersFollowTheRule();

private:
    UserInfo *newForm();
    // Saves the form; the record handed back, or none when it was refused.
    bool save(UserInfo *form, uxuserst::userInfo_t *record);
    QString writeImage(const QString &name, int width, int height);

    // Recreated by init and released by cleanup, so each test starts from a new environment.
    std::unique_ptr<UserMgrWindowTestEnv> m_env;
    // Installed as the dialog provider for the whole run; the path given to queueAnswer is what
    // the signature button's file choice receives.
    UxPresetDialogProvider m_dialogs;
};

void TstUserInfo::initTestCase()
{
    UxDialogProvider::setInstance(&m_dialogs);
}

void TstUserInfo::init()
{
    m_env.reset(new UserMgrWindowTestEnv);
    QMap<QString, QStringList> lists;
    // 总院 comes first in the hospital list, and a new record takes it by default, as
    // validationOrder expects.
    lists.insert(EcgSession::userHospitalKey(), { "总院", "东院" });
    lists.insert(EcgSession::userSectionKey(), { "医技部" });
    lists.insert(EcgSession::userDepartmentKey(), { "心电图室" });
    QVERIFY(EcgSession::instance()->updateSession(lists));
}

void TstUserInfo::cleanup()
{
    m_env.reset();
}

UserInfo *TstUserInfo::newForm()
{
    auto *form = new UserInfo;
    form->setWindowTitle(QStringLiteral("新增用户"));
    return form;
}

bool TstUserInfo::save(UserInfo *form, uxuserst::userInfo_t *record)
{
    // The guard notices whether the form deleted itself after a save.
    QPointer<UserInfo> guard(form);
    QSignalSpy spy(form, &UserInfo::sigAddUserInfo);
    part<QPushButton>(form, "pbtn_ok")->click();
    // The guard is read only after flushDeletes, so a form that schedules its own deletion counts
    // as closed.
    flushDeletes();
    // No signal means the form was refused and is still open, so it is deleted here and the caller
    // gets false.
    if (spy.isEmpty()) {
        delete guard.data();
        return false;
    }
    if (record)
        *record = spy.first().first().value<uxuserst::userInfo_t>();
    return guard.isNull(); // a saved form closes and deletes itself
}

QString TstUserInfo::writeImage(const QString &name, int width, int height)
{
    const QString path = m_env->filePath(QStringLiteral("pick/") + name);
    // The image is plain white; only its size matters to the checks.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    if (!image.save(path, "PNG"))
        qFatal("cannot write the test image");
    return path;
}

// Each row fills one more field: login, login of at least 6, password, password of at least 6,
// name, then the location lists, so a message appears only when every earlier check passes.
// noHospitals empties the hospital list before the form opens; the blank-name row keeps the lists
// to show blanks alone are refused.
void TstUserInfo::validationOrder_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("noHospitals");
    QTest::addColumn<QString>("message"); // empty: saved

    const QString loginRule = QStringLiteral("登录名不符合要求！\n    6~16位字符（字母、数字、“.”、“-”），区分大小写");
    const QString passwordRule = QStringLiteral("密码不符合要求！\n    6~64位字符（字母、数字、“.”、“-”），区分大小写");
    QTest::newRow("everything empty") << "" << "" << "" << true << "请输入登录名！";
    QTest::newRow("login of 5") << "doct1" << "" << "" << true << loginRule;
    QTest::newRow("login of 6, no password") << "doctor" << "" << "" << true << "请输入密码！";
    QTest::newRow("password of 5") << "doctor" << "pass1" << "" << true << passwordRule;
    QTest::newRow("password of 6, no name") << "doctor" << "pass12" << "" << true << "请输入姓名！";
    QTest::newRow("blank name") << "doctor" << "pass12" << "   " << false << "请输入姓名！";
    // The message names each field with nothing to choose, and where its list is made.
    QTest::newRow("no hospital list") << "doctor" << "pass12" << "王医生" << true
                                      << "请手动配置用户位置信息！\n    院区\n请用旁边的“编辑”按钮添加列表项，再选择。";
    QTest::newRow("complete") << "doctor" << "pass12" << "王医生" << false << "";
}

void TstUserInfo::validationOrder()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, name);
    QFETCH(bool, noHospitals);
    QFETCH(QString, message);

    // Only the hospital list is emptied, so the message names just 院区.
    if (noHospitals) {
        QMap<QString, QStringList> lists;
        lists.insert(EcgSession::userHospitalKey(), {});
        QVERIFY(EcgSession::instance()->updateSession(lists));
    }
    UserInfo *form = newForm();
    part<QLineEdit>(form, "pledit_username")->setText(login);
    part<QLineEdit>(form, "pledit_password")->setText(password);
    part<QLineEdit>(form, "pledit_name")->setText(name);
    uxuserst::userInfo_t record;
    const bool saved = save(form, &record);
    QCOMPARE(saved, message.isEmpty());
    QCOMPARE(UserMgrWindowTestEnv::boxTexts(), message.isEmpty() ? QStringList() : QStringList{ message });
    if (saved) {
        QCOMPARE(record.username, login);
        QCOMPARE(record.password, password);
        // A saved new record takes the first hospital item and the form's default gender, birth
        // date and enabled flag.
        QCOMPARE(record.hospital, QStringLiteral("总院"));
        QCOMPARE(record.gender, 'M');
        QCOMPARE(record.birthdate, QStringLiteral("1980-01-01"));
        QCOMPARE(record.enabled, 1);
    } else {
        // The refusal box carries the title set in newForm.
        QCOMPARE(UxHintWindow::instance()->testRecords().first().title, QStringLiteral("新增用户"));
    }
}

void TstUserInfo::editSeededAdministrator()
{
    // The seeded administrator's name is shorter than a new login may be; its
    // own record must still save with a new password.
    uxuserst::userInfo_t stored = UserMgrTestEnv::user("admin", "old-pass", "管理员");
    // Setting an id and passing the record to setUserInfo opens the form on an existing account.
    stored.id = 1;
    UserInfo *form = newForm();
    form->setUserInfo(stored);
    part<QLineEdit>(form, "pledit_password")->setText(QStringLiteral("newpass7"));
    uxuserst::userInfo_t record;
    QVERIFY(save(form, &record));
    QCOMPARE(UserMgrWindowTestEnv::boxTexts(), QStringList());
    QCOMPARE(record.username, QStringLiteral("admin"));
    QCOMPARE(record.password, QStringLiteral("newpass7"));
}

void TstUserInfo::editKeepsOrReplacesPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("kept");

    QTest::newRow("field left empty") << "" << true;
    QTest::newRow("new password typed") << "newpass7" << false;
}

// Edit mode never shows the stored password; leaving the field empty keeps the stored one and
// typing replaces it. Stored values outside the form's choices differ: a hospital missing from the
// list is put first and kept, while gender U and an unreadable birth date come back as F and
// 1980-01-01.
void TstUserInfo::editKeepsOrReplacesPassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, kept);

    uxuserst::userInfo_t stored = UserMgrTestEnv::user("doctor1", "old-pass", "王医生");
    stored.id = 7;
    stored.hospital = QStringLiteral("分院"); // not in the pick list
    stored.gender = 'U';
    stored.birthdate = QStringLiteral("no date");
    UserInfo *form = newForm();
    form->setUserInfo(stored);
    auto *password = part<QLineEdit>(form, "pledit_password");
    QVERIFY(password->text().isEmpty()); // the stored form never shows
    QVERIFY(!part<QLineEdit>(form, "pledit_username")->isEnabled());
    auto *hospital = part<QComboBox>(form, "pcbbox_hospital");
    QCOMPARE(hospital->itemText(0), QStringLiteral("分院"));
    password->setText(typed);

    uxuserst::userInfo_t record;
    QVERIFY(save(form, &record));
    QCOMPARE(record.password == stored.password, kept);
    if (!kept)
        QCOMPARE(record.password, typed);
    QCOMPARE(record.hospital, QStringLiteral("分院"));
    QCOMPARE(record.gender, 'F');
    QCOMPARE(record.birthdate, QStringLiteral("1980-01-01"));

    // Through the data layer the kept stored form still opens the account.
    UserMgrThread writer;
    QCOMPARE(writer.addUserInfo(stored), 0);
    QList<uxuserst::userInfo_t> rows;
    int total = 0;
    writer.setQueryUserInfo(&total, 0, 20, &rows, 0, QStringLiteral("doctor1"));
    writer.start();
    // wait gives false if the query thread has not finished within 10 seconds.
    QVERIFY(writer.wait(10000));
    QCOMPARE(rows.size(), 1);
    record.id = rows.first().id;
    QVERIFY(writer.updateUserInfo(record));
    QCOMPARE(userLoginCheck("doctor1", "old-pass"), kept ? int(UserLoginAllowed) : int(UserLoginRefused));
    if (!kept)
        QCOMPARE(userLoginCheck("doctor1", typed), int(UserLoginAllowed));
}

// A chosen image up to 240 by 80 is accepted and copied; one pixel more in either direction gives
// the size message with the chosen size filled in as WxH, and a file that is not an image is
// refused. The last name holds backslashes and .. yet must still be accepted.
void TstUserInfo::signatureChecks_data()
{
    QTest::addColumn<int>("width");  // 0: a text file named .png
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");

    const QString tooLarge = QStringLiteral("签名图片大小不符合要求，请重新选择！\n    签名图片大小：240x80\n    上传图片大小：%1");
    QTest::newRow("exactly 240x80") << 240 << 80 << "sign.png" << "";
    QTest::newRow("small") << 120 << 40 << "sign.png" << "";
    QTest::newRow("241 wide") << 241 << 80 << "sign.png" << tooLarge.arg("241x80");
    QTest::newRow("81 high") << 240 << 81 << "sign.png" << tooLarge.arg("240x81");
    QTest::newRow("renamed text file") << 0 << 0 << "notes.png" << "签名文件不是可读取的图片，请重新选择！";
    QTest::newRow("hostile suffix") << 100 << 40 << "a.png\\..\\..\\x" << "";
}

void TstUserInfo::signatureChecks()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, fileName);
    QFETCH(QString, message);

    QDir().mkpath(m_env->filePath(QStringLiteral("pick")));
    QString chosen;
    // Width 0 writes text under a .png name, so the form must judge the content rather than the
    // suffix.
    if (width == 0) {
        chosen = m_env->filePath(QStringLiteral("pick/") + fileName);
        QFile text(chosen);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not an image\n");
    } else {
        chosen = writeImage(fileName, width, height);
    }
    m_dialogs.queueAnswer(chosen);
    UserInfo *form = newForm();
    part<QPushButton>(form, "pbtn_sign")->click();
    QCOMPARE(UserMgrWindowTestEnv::boxTexts(), message.isEmpty() ? QStringList() : QStringList{ message });
    // Every file in the signature folder is counted, so a refused choice must leave no copy
    // behind.
    const QStringList copies = QDir(UserInfo::signDirectory()).entryList(QDir::Files);
    if (message.isEmpty()) {
        QCOMPARE(copies.size(), 1);
        // The copy must sit in signDirectory itself, whatever the chosen name held.
        QCOMPARE(QFileInfo(form->signPath()).absolutePath(), QFileInfo(UserInfo::signDirectory()).absoluteFilePath());
        // The copy keeps the chosen image's size.
        QVERIFY(QImage(form->signPath()).size() == QSize(width, height));
    } else {
        QVERIFY(copies.isEmpty());
        QVERIFY(form->signPath().isEmpty());
    }
    delete form;
}

// A signature folder made earlier, open to every local user, is closed, and
// the copy of a chosen image is readable by its owner only, whatever the
// chosen file's mode.
void TstUserInfo::signatureIsOwnerOnly()
{
    ScopedUmask umask(022);
    QVERIFY(QDir().mkpath(UserInfo::signDirectory()));
    // The folder is first opened to 0755, so finding 0700 after just constructing a form shows the
    // form closes it.
    QCOMPARE(::chmod(QFile::encodeName(UserInfo::signDirectory()).constData(), 0755), 0);
    QDir().mkpath(m_env->filePath(QStringLiteral("pick")));
    const QString chosen = writeImage(QStringLiteral("sign.png"), 200, 60);
    // The source is readable by others, yet the copy must still be 0600.
    QCOMPARE(::chmod(QFile::encodeName(chosen).constData(), 0644), 0);
    m_dialogs.queueAnswer(chosen);
    UserInfo *form = newForm();
    QCOMPARE(fileMode(UserInfo::signDirectory()), 0700);
    part<QPushButton>(form, "pbtn_sign")->click();
    QVERIFY(!form->signPath().isEmpty());
    QCOMPARE(fileMode(form->signPath()), 0600);
    delete form;
}

// A new installation has empty 院区, 部门 and 科室 lists: the refusal names
// all three.
void TstUserInfo::freshInstallationNamesEveryList()
{
    QMap<QString, QStringList> lists;
    lists.insert(EcgSession::userHospitalKey(), {});
    lists.insert(EcgSession::userSectionKey(), {});
    lists.insert(EcgSession::userDepartmentKey(), {});
    QVERIFY(EcgSession::instance()->updateSession(lists));
    UserInfo *form = newForm();
    part<QLineEdit>(form, "pledit_username")->setText(QStringLiteral("doctor"));
    part<QLineEdit>(form, "pledit_password")->setText(QStringLiteral("pass12"));
    part<QLineEdit>(form, "pledit_name")->setText(QStringLiteral("王医生"));
    QVERIFY(!save(form, nullptr));
    QCOMPARE(UserMgrWindowTestEnv::boxTexts(),
             QStringList{ QStringLiteral("请手动配置用户位置信息！\n    院区\n    部门\n    科室\n"
                                         "请用旁边的“编辑”按钮添加列表项，再选择。") });
    // The box must be a warning, not just carry the right text.
    QCOMPARE(UxHintWindow::instance()->testRecords().first().iconType, int(UxMessageBox::Warning));
}

void TstUserInfo::typedCharactersFollowTheRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("explained");

    QTest::newRow("dot and dash taken") << "pledit_username" << "dr.li-2" << "dr.li-2" << false;
    QTest::newRow("underscore refused") << "pledit_username" << "dr_li" << "drli" << true;
    QTest::newRow("leading dot refused") << "pledit_username" << ".li" << "li" << true;
    QTest::newRow("password underscore") << "pledit_password" << "pass_12" << "pass12" << true;
    QTest::newRow("login of 16, one more") << "pledit_username" << "abcdefghijklmnopq" << "abcdefghijklmnop" << false;
}

// The form's rule text says what the fields take, and a refused character
// is explained where it was typed, never dropped without a word.
void TstUserInfo::typedCharactersFollowTheRule()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, explained);

    // unique_ptr deletes the form when the row ends, even when a comparison fails and returns
    // early.
    std::unique_ptr<UserInfo> form(newForm());
    // The form is shown so a tooltip raised by a refused character can become visible.
    form->show();
    QCOMPARE(part<QLineEdit>(form.get(), "pledit_username")->placeholderText(), QStringLiteral("6~16位：字母、数字、“.”、“-”"));
    // Any tooltip left from before is hidden, so only one raised by this typing counts.
    QToolTip::hideText();
    QLineEdit *edit = part<QLineEdit>(form.get(), field.toLatin1().constData());
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    // explained needs the tooltip to show exactly characterRuleText; the 17-character row is cut
    // to 16 without a tooltip, so only refused characters are explained, not the length limit.
    QCOMPARE(QToolTip::isVisible() && QToolTip::text() == UserInfo::characterRuleText(), explained);
    QToolTip::hideText();
}

// An edited user already has a signature file; choosing a new image makes a second copy, and
// Cancel must remove only that new copy while the stored file stays.
void TstUserInfo::cancelRemovesNewCopyOnly()
{
    QDir().mkpath(m_env->filePath(QStringLiteral("pick")));
    uxuserst::userInfo_t stored = UserMgrTestEnv::user("doctor1", "old-pass");
    QDir().mkpath(UserInfo::signDirectory());
    stored.sign = UserInfo::signDirectory() + QStringLiteral("/old.png");
    QVERIFY(QImage(200, 60, QImage::Format_ARGB32).save(stored.sign));
    UserInfo *form = newForm();
    form->setUserInfo(stored);
    QCOMPARE(form->signPath(), stored.sign);
    m_dialogs.queueAnswer(writeImage(QStringLiteral("new.png"), 100, 40));
    part<QPushButton>(form, "pbtn_sign")->click();
    const QString copy = form->signPath();
    QVERIFY(QFile::exists(copy));
    part<QPushButton>(form, "pbtn_cancel")->click();
    // flushDeletes runs before the checks, so a clean-up done when the form is deleted also
    // counts.
    flushDeletes();
    QVERIFY(!QFile::exists(copy));
    QVERIFY(QFile::exists(stored.sign));
}

VELTRIN_TEST_MAIN(TstUserInfo)
#include "tst_userinfo.moc"
