// Grabs what the user sees of the workstation, to look at it.
//
//   shellgrab screen <png>
//       the whole screen (run it beside a started Veltrin on the same X display)
//   shellgrab flow <program directory> <output directory> [language]
//       starts the workstation in this process on a copy of the program
//       directory in the language (a suffix of the language table: cn, en,
//       deu, rus, rou, ...; Chinese by default), grabs the login window, logs in as a user made for the
//       grab, opens the report page, grabs the main window, and logs out.
// Run under xvfb-run; the screen grabs need a real X server.

#include "corvane.h"
#include "ecgtoolbar.h"
#include "ecguser.h"
#include "programentry.h"
#include "programgrab.h"
#include "uxappfont.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxsingleinstance.h"

#include <QtWidgets>

using namespace programgrab;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("screen")) {
        settle();
        return grabScreen(args.at(2)) ? 0 : 1;
    }
    if (args.size() < 4 || args.size() > 5 || args.at(1) != QLatin1String("flow")
        || (args.size() == 5 && languageIndex(args.at(4)) < 0)) {
        fprintf(stderr, "usage: shellgrab screen <png> | shellgrab flow <program directory> <output directory> "
                        "[language suffix]\n");
        return 2;
    }
    const QString language = args.size() == 5 ? args.at(4) : QStringLiteral("cn");
    QTemporaryDir appDir;
    const QString outDir = args.at(3);
    const QString binDir = args.at(2);
    copyProgramDir(binDir, appDir.path());
    if (!writeLanguage(appDir.path(), languageIndex(language)))
        return 1;
    qputenv("VELTRIN_APP_DIR", appDir.path().toLocal8Bit());
    app.setQuitOnLastWindowClosed(false);
    UxAppFont::apply();

    createUser(); // a clinician's account for the grab

    auto *controller = new EcgUser;
    UxSingleInstance instance(UxSingleInstance::defaultKey());
    if (!ProgramEntry::start(controller, &instance))
        return 1;
    settle(40); // the login window fades in
    grabScreen(outDir + QStringLiteral("/login-%1.png").arg(language));

    // Answers the boxes that follow: the quick-ECG page's warning that the
    // device of a fresh installation does not answer, and the logout question.
    UxHintWindow::instance()->setTestMode(true);
    if (!logIn())
        return 1;
    UxMainWidget *frame = visibleWindows<UxMainWidget>().value(0);
    if (!frame)
        return 1;
    frame->showMaximized();
    settle();
    auto *mainWindow = frame->findChild<Corvane *>();
    mainWindow->toolBar()->findChild<QToolButton *>(QStringLiteral("ptbtn_ecgmgr"))->click();
    settle(40);
    grabScreen(outDir + QStringLiteral("/mainwindow-%1.png").arg(language));

    mainWindow->toolBar()->findChild<QToolButton *>(QStringLiteral("ptbtn_exit"))->click();
    settle();
    grabScreen(outDir + QStringLiteral("/afterlogout-%1.png").arg(language));
    return 0;
}
