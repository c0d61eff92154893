#include "ecguser.h"

#include "corvane.h"
#include "usermgr.h"
#include "usermgrlib.h"
#include "userlogin.h"
#include "uxabout.h"
#include "uxapplanguage.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxjsonfile.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "uxqtcommon.h"
#include "veltrintranslations.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QVariantMap>

#include <memory>

namespace {

const char languageFileName[] = "language.json";

// The login window fades in over this many milliseconds.
const int loginFadeInMs = 1000;
const QSize windowMinimumSize(1024, 768);
// The pause between the steps of making the main window: a timer of its
// own, never a queued call, which the same pass of posted events would run
// at once.
const int stepMs = 1;

std::function<void()> s_quit;

void quitProgram()
{
    if (s_quit)
        s_quit();
    else
        QCoreApplication::quit();
}

// Ends the program when window is destroyed before *handedOver is set, that
// is when it closes without leading to another window. The toolkit's own quit
// on the last closed window is off, because a logout passes through a moment
// without any window.
void quitUnlessHandedOver(QObject *window, const std::shared_ptr<bool> &handedOver)
{
    QObject::connect(window, &QObject::destroyed, QCoreApplication::instance(), [handedOver] {
        if (!*handedOver)
            quitProgram();
    });
}

} // namespace

EcgUser::EcgUser(QObject *parent)
    : QObject(parent)
{
}

EcgUser::~EcgUser()
{
    UX_DIAG() << QStringLiteral("~EcgUser");
}

void EcgUser::setQuitHandler(const std::function<void()> &handler)
{
    s_quit = handler;
}

void EcgUser::start()
{
    UxLog4Qt::instance()->action(tr("【运行】Meridel Veltrin"), UxLog4Qt::Succeeded);
    showLogin();
}

void EcgUser::showLogin()
{
    auto *login = new UserLogin;
    auto handedOver = std::make_shared<bool>(false);
    const auto handOver = [handedOver] { *handedOver = true; };
    connect(login, &UserLogin::sigLoginOperate, this, handOver);
    connect(login, &UserLogin::sigLanguageChanged, this, handOver);
    connect(login, &UserLogin::sigLoginOperate, this, &EcgUser::userLoginProcess);
    connect(login, &UserLogin::sigLanguageChanged, this, &EcgUser::languageChanged);
    quitUnlessHandedOver(login, handedOver);
    UxQtCommon::fadeIn(login, loginFadeInMs);
    login->setMinimumSize(windowMinimumSize);
    login->show();
}

void EcgUser::userLoginProcess(const QString &username)
{
    QString superAdmin;
    QString admin;
    QString unused; // the stored password forms are not needed here
    getSuperAdminUser(superAdmin, unused);
    getAdminUser(admin, unused);
    UX_DIAG() << superAdmin << QLatin1Char(' ') << admin << QLatin1Char(' ') << username;
    UxLog4Qt::instance()->setUser(username);
    // The first line under the new user: who logged in, and when.
    UxLog4Qt::instance()->action(tr("【登录】") + QStringLiteral("“%1”").arg(username), UxLog4Qt::Succeeded);
    if (username == superAdmin || username == admin)
        userMgrShow();
    else
        mainWindowShow();
}

void EcgUser::userMgrShow()
{
    UserMgr *page = UserMgr::openWindow();
    auto handedOver = std::make_shared<bool>(false);
    connect(page, &UserMgr::sigCloseWindow, this, [handedOver] { *handedOver = true; });
    connect(page, &UserMgr::sigCloseWindow, this, &EcgUser::loginShow);
    quitUnlessHandedOver(page->window(), handedOver);
}

void EcgUser::mainWindowShow()
{
    const QString title = tr("Meridel Veltrin");
    auto *frame = new UxMainWidget;
    frame->setTitle(title);
    frame->setStatusInfo(UxAbout::instance()->statusBarInfo());
    frame->setWindowType(UxMainWidget::MainFrame);
    frame->setMinimumSize(windowMinimumSize);
    // The close button only asks the main window, which decides.
    frame->setAutoClose(false);
    auto handedOver = std::make_shared<bool>(false);
    quitUnlessHandedOver(frame, handedOver);

    // Building the frame, building the main window, making its first page
    // and showing the frame each take a few tens of milliseconds after a
    // start (fonts, pictures and memory met for the first time): each has a
    // turn of the event loop of its own, with a timer's turn between them,
    // so that no two hold it at once. Nothing is on the screen before the
    // frame shows, so nothing can close it before.
    QTimer::singleShot(stepMs, frame, [this, frame, title, handedOver] {
        auto *window = new Corvane;
        window->setWindowTitle(title);
        window->setMainWidget(frame);
        connect(window, &Corvane::sigLogout, this, [handedOver] { *handedOver = true; });
        // In this order: on logout the frame closes before the new login
        // window is made.
        connect(window, &Corvane::sigClose, frame, &QWidget::close);
        connect(window, &Corvane::sigLogout, frame, &QWidget::close);
        connect(window, &Corvane::sigLogout, this, &EcgUser::loginShow);
        frame->setCentralWidget(window);
        connect(frame, &UxMainWidget::sigClose, window, &QWidget::close);
        QTimer::singleShot(stepMs, window, [window, frame] {
            window->startPage();
            QTimer::singleShot(stepMs, frame, &QWidget::show);
        });
    });
}

void EcgUser::loginShow()
{
    showLogin();
}

void EcgUser::languageChanged(int language)
{
    UxAppLanguage *keeper = UxAppLanguage::instance();
    keeper->setLanguage(language);
    writeConfig(language); // stored whether or not the keeper accepted it
    QString previous;
    QString current;
    keeper->getLanguageChange(previous, current);
    UxLog4Qt::instance()->action(tr("【语言切换】") + QStringLiteral("%1 %2 %3").arg(previous, tr("改为"), current),
                                 UxLog4Qt::Succeeded);
    showLogin();
}

bool EcgUser::updateLoginUserInfo(const QMap<QString, QString> &userInfo)
{
    return ::updateLoginUserInfo(userInfo);
}

QStringList EcgUser::translationModules()
{
    // Generated from the build's module list, so a new module's texts are
    // loaded without a second list to keep.
    QStringList modules{VELTRIN_TRANSLATION_MODULES};
    // The print program's own module is loaded by the print program only.
    modules.removeAll(QStringLiteral("quillet"));
    // Qt's own texts (file and print dialogs, context menus, date editors),
    // under Qt's classes as contexts, after the program's modules.
    modules << QStringLiteral("qtbase");
    return modules;
}

void EcgUser::languageInit()
{
    int language = 0;
    UxAppLanguage *keeper = UxAppLanguage::instance();
    for (const QString &module : translationModules())
        keeper->addModule(module);
    readConfig(language); // on failure the interface starts in Chinese
    keeper->setLanguage(language);
}

QString EcgUser::configPath()
{
    return UxAppPath::configDir();
}

QString EcgUser::languageConfigFile()
{
    return UxAppPath::configFile(QString::fromLatin1(languageFileName));
}

bool EcgUser::readConfig(int &language)
{
    return UxAppLanguage::readConfig(language);
}

bool EcgUser::writeConfig(int language)
{
    QJsonObject setting;
    setting.insert(QStringLiteral("Language"), language);
    QJsonObject root;
    root.insert(QStringLiteral("LanguageSetting"), setting);
    return UxJsonFile::write(languageConfigFile(), QJsonDocument(root));
}
