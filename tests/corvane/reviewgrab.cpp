// Grabs the review page of the running workstation on a real record, to look
// at it:
//
//   reviewgrab <program directory> <output directory> [language] [record .zelecg]
//
// Starts the workstation in this process on a copy of the program directory
// in the chosen language (a suffix of the language table: cn, en, deu, rus,
// rou, ...; Chinese by default), logs in as a user made for the grab, imports a
// record into the report list (the given one, such as a demonstration record,
// or one made from the PTB excerpt), opens it from the list as a
// double-click does and grabs the screen: review-<language>.png, then the same
// page in the "12x1" layout (review-12x1-<language>.png), then its average
// template (template-<language>.png) and the template with II and V5 chosen
// and V5 below (template-leads-<language>.png). Run under xvfb-run; the
// screen grabs need a real X server.

#include "corvane.h"
#include "ecgbrowse.h"
#include "ecgfilelist.h"
#include "ecgmgr.h"
#include "ecgtoolbar.h"
#include "ecguser.h"
#include "programentry.h"
#include "programgrab.h"
#include "recordbuilder.h"
#include "uxappfont.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxsingleinstance.h"

#include <QtWidgets>

using namespace programgrab;

namespace {

int fail(const char *what)
{
    fprintf(stderr, "reviewgrab: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UxTestClock clock; // the report list refreshes at once
    clock.setDelay(UxClock::ReportListRefresh, 0);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 5) {
        fprintf(stderr, "usage: reviewgrab <program directory> <output directory> [language suffix] "
                        "[record .zelecg]\n");
        return 2;
    }
    const QString binDir = args.at(1);
    const QString outDir = args.at(2);
    const QString language = args.size() >= 4 ? args.at(3) : QStringLiteral("cn");
    const QString givenRecord = args.size() == 5 ? args.at(4) : QString();
    QTemporaryDir appDir;
    copyProgramDir(binDir, appDir.path());
    if (languageIndex(language) < 0)
        return fail("no such language");
    if (!writeLanguage(appDir.path(), languageIndex(language)))
        return fail("language.json");
    qputenv("VELTRIN_APP_DIR", appDir.path().toLocal8Bit());
    app.setQuitOnLastWindowClosed(false);
    UxAppFont::apply();

    createUser();

    auto *controller = new EcgUser;
    UxSingleInstance instance(UxSingleInstance::defaultKey());
    if (!ProgramEntry::start(controller, &instance))
        return fail("start");
    settle(40);
    // Answers the boxes that follow, among them the quick-ECG page's warning
    // that no acquisition device is chosen.
    UxHintWindow::instance()->setTestMode(true);
    if (!logIn())
        return fail("login window");
    UxMainWidget *frame = visibleWindows<UxMainWidget>().value(0);
    if (!frame)
        return fail("main window");
    frame->showMaximized();
    settle();
    auto *mainWindow = frame->findChild<Corvane *>();

    // One examination in today's folder, imported into the list.
    const QString target = mainWindow->savePath() + QStringLiteral("/20261214083000.zelecg");
    if (!givenRecord.isEmpty()) {
        QDir().mkpath(mainWindow->savePath());
        if (!QFile::copy(givenRecord, target))
            return fail("record not copied");
    } else {
        TestRecordOptions options;
        options.name = "Patient 001";
        options.results = "窦性心律\n正常心电图";
        if (!RecordBuilder::build(target, options))
            return fail("record");
    }
    mainWindow->toolBar()->findChild<QToolButton *>(QStringLiteral("ptbtn_ecgmgr"))->click();
    EcgMgr *reports = mainWindow->reportPage();
    reports->refreshEcgFileList();
    auto *table = reports->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    for (int i = 0; i < 200 && table->rowCount() == 0; ++i)
        settle(1);
    settle();
    if (table->rowCount() == 0)
        return fail("report list");
    table->selectRow(0);
    emit table->doubleClicked(table->model()->index(0, 0));
    settle(40);
    if (!mainWindow->reviewPage())
        return fail("review page");
    grabScreen(outDir + QStringLiteral("/review-%1.png").arg(language));

    auto *layout = mainWindow->reviewPage()->findChild<QComboBox *>(QStringLiteral("pcbbox_layout"));
    layout->setCurrentIndex(layout->count() - 1);
    settle(40);
    grabScreen(outDir + QStringLiteral("/review-12x1-%1.png").arg(language));
    // Saved: the signing line fills in and the page keeps its places.
    mainWindow->reviewPage()->findChild<QToolButton *>(QStringLiteral("ptbtn_save"))->click();
    settle(40);
    grabScreen(outDir + QStringLiteral("/review-12x1-saved-%1.png").arg(language));
    layout->setCurrentIndex(0);
    settle(40);
    grabScreen(outDir + QStringLiteral("/review-saved-%1.png").arg(language));

    mainWindow->reviewPage()->findChild<QToolButton *>(QStringLiteral("ptbtn_average_template"))->click();
    settle(40);
    grabScreen(outDir + QStringLiteral("/template-%1.png").arg(language));
    for (const char *name : { "ptbtn_temp_II", "ptbtn_temp_v5" }) {
        if (auto *button = mainWindow->reviewPage()->findChild<QToolButton *>(QLatin1String(name)))
            button->click();
        settle(10);
    }
    settle(20);
    grabScreen(outDir + QStringLiteral("/template-leads-%1.png").arg(language));
    return 0;
}
