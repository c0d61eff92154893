// Renders the user-management window, its frozen-users page and the add and
// edit form under the application style sheet, in Chinese and in English, to
// look at them. Usage: usermgrgallery <output directory>
// (run with QT_QPA_PLATFORM=offscreen; it works in a temporary program
// directory of its own).

#include "ecgsession.h"
#include "gallery.h"
#include "usermgr.h"
#include "usermgrlib.h"
#include "usermgrlist.h"
#include "usermgrthread.h"
#include "userinfo.h"
#include "uxapplanguage.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxqss.h"

#include <QtTest>
#include <QtWidgets>

// Adds one user through UserMgrThread::addUserInfo on the main thread, with a temporary thread
// object that is never started; enabled 0 makes a frozen user, and the result code is not checked.
static void addUser(const char *login, const char *name, const char *hospital, const char *section,
                    const char *department, int enabled)
{
    uxuserst::userInfo_t r;
    r.username = QString::fromUtf8(login);
    r.password = QStringLiteral("gallery-pass");
    r.name = QString::fromUtf8(name);
    r.hospital = QString::fromUtf8(hospital);
    r.section = QString::fromUtf8(section);
    r.department = QString::fromUtf8(department);
    r.gender = 'F';
    r.birthdate = QStringLiteral("1985-06-01");
    // Both %1 take enabled + 1: an active user gets 2 in both places and a frozen one 1, so frozen
    // users carry the earlier creation time.
    r.createTime = QStringLiteral("2026-12-0%1 09:3%1:00").arg(enabled + 1);
    r.enabled = enabled;
    UserMgrThread().addUserInfo(r);
}

int main(int argc, char **argv)
{
    // The temporary directory is removed, with everything the run wrote into it, when main
    // returns.
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QDir().mkpath(dir.filePath(QStringLiteral("config")));
    // The accounts file from the build's config is copied into the temporary program directory
    // before anything reads it.
    QFile::copy(QStringLiteral(VELTRIN_BIN_DIR "/config/useraccounts.json"),
                dir.filePath(QStringLiteral("config/useraccounts.json")));
    QApplication app(argc, argv);
    // Images go to the first argument, or else the current directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);
    UxTestClock clock;
    // Zero delays for the worker's finish and the list's reload keep the settle waits below short.
    clock.setDelay(UxClock::UserThreadFinish, 0);
    clock.setDelay(UxClock::UserListReload, 0);

    openUserMgrDb();
    // Made for its side effect: the login attempt creates the user table with its administrator
    // row; the result is ignored.
    userLoginCheck(QStringLiteral("admin"), QString());
    addUser("wangli01", "王丽", "总院", "医技部", "心电图室", 1);
    addUser("zhaomin2", "赵敏", "东院", "内科", "心内科", 1);
    addUser("chenhao", "陈浩", "总院", "医技部", "功能检查科", 1);
    addUser("liuyang", "刘洋", "东院", "外科", "胸外科", 0);
    // Hospital, section and department choices, handed to the session for the form's lists.
    QMap<QString, QStringList> lists;
    lists.insert(EcgSession::userHospitalKey(), { "总院", "东院" });
    lists.insert(EcgSession::userSectionKey(), { "医技部", "内科", "外科" });
    lists.insert(EcgSession::userDepartmentKey(), { "心电图室", "心内科" });
    EcgSession::instance()->updateSession(lists);

    for (int language : galleryLanguages()) {
        // The translation modules are added again before each setLanguage call.
        UxAppLanguage::instance()->addModule(QStringLiteral("usermgr"));
        UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);

        UserMgr *window = UserMgr::openWindow();
        QWidget *frame = window->window();
        frame->resize(1024, 768);
        gallerySettle(frame, 600);
        frame->grab().save(QStringLiteral("%1/usermgr_%2.png").arg(out, suffix));
        // Clicking ptbtn_freeze switches the window to the frozen-users page before the second
        // shot.
        window->findChild<QToolButton *>(QStringLiteral("ptbtn_freeze"))->click();
        gallerySettle(frame, 100);
        frame->grab().save(QStringLiteral("%1/usermgr_frozen_%2.png").arg(out, suffix));

        auto *form = new UserInfo;
        uxuserst::userInfo_t r;
        r.username = QStringLiteral("wangli01");
        r.name = QStringLiteral("王丽");
        r.hospital = QStringLiteral("总院");
        r.section = QStringLiteral("医技部");
        r.department = QStringLiteral("心电图室");
        r.gender = 'F';
        r.birthdate = QStringLiteral("1985-06-01");
        r.intro = QStringLiteral("心电图室主管技师");
        form->setUserInfo(r);
        auto *formFrame = new UxMainWidget;
        formFrame->setTitle(QCoreApplication::translate("UserMgr", "编辑用户"));
        // The form takes the frame's title as its window title; the frame then holds it as central
        // widget.
        form->setWindowTitle(formFrame->windowTitle());
        formFrame->setWindowType(UxMainWidget::ModalDialogFrame);
        formFrame->setMinimumSize(680, 660);
        form->setMainWidget(formFrame);
        formFrame->setCentralWidget(form);
        formFrame->show();
        form->findChild<QToolButton *>(QStringLiteral("ptbtn_more"))->click();
        gallerySettle(formFrame, 100);
        formFrame->grab().save(QStringLiteral("%1/userinfo_%2.png").arg(out, suffix));
        // A name with a zero pasted over the stored one: the field keeps its
        // text and says what it refused (a tool tip, so the screen is taken).
        auto *name = form->findChild<QLineEdit *>(QStringLiteral("pledit_name"));
        name->setFocus();
        name->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("O'Brien") + QChar(0));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        gallerySettle(formFrame, 300);
        // grabWindow(0) captures the entire screen, which includes the tool tip window lying
        // outside the form frame.
        formFrame->screen()->grabWindow(0).save(QStringLiteral("%1/userinfo_refusal_%2.png").arg(out, suffix));
        // Both windows are closed so the next language's pass starts without them on screen.
        formFrame->close();
        frame->close();
        gallerySettle(frame, 50);
    }
    // Returns 0 whether or not the images were saved.
    return 0;
}
