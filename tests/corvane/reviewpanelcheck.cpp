// Measures the review page's top panel of the running workstation, to check
// that it shows what it must in every language and window size:
//
//   reviewpanelcheck <program directory> <output directory> <language> default|maximised [doctor name]
//
// Starts the workstation in this process (as reviewgrab does) in the chosen
// language, logs in as a clinician of the given name, opens a record from the
// report list, grabs the screen (panel-<language>-<size>.png), saves the
// diagnosis (the panel fills in the signer and the time), grabs again
// (panel-saved-<language>-<size>.png) and prints one line:
//
//   <language> <size> <window width>x<height> doctor=<shown>/<needed> time=<shown>/<needed>
//       axes=<ok|cut> moved=<px> ok|FAULT
//
// "shown" is the width the label has, "needed" the width of its text; a
// field or label is whole when its width holds its text. moved is how far
// the diagnosis box and the waveform moved with the save. Exit code 0 when
// every check holds. Run under Xvfb (with or without a window manager).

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
    fprintf(stderr, "reviewpanelcheck: %s\n", what);
    return 1;
}

// The width a line edit needs to show its text whole: the text, the edit's
// own side margins (2 px each) and its frame.
int neededWidth(const QLineEdit *edit)
{
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const QMargins margins = edit->textMargins();
    return edit->fontMetrics().horizontalAdvance(edit->text()) + 4 + 2 * frame + margins.left() + margins.right();
}

struct Panel
{
    int doctorShown = 0, doctorNeeded = 0;
    int timeShown = 0, timeNeeded = 0;
    bool axesWhole = true;
    QStringList cut; // the fields and labels that do not show their text whole
    int diagnosisX = 0, viewX = 0, viewY = 0;
};

int labelShown(const QLabel *label)
{
    return label && label->isVisible() ? label->contentsRect().width() : 0;
}

Panel measure(QWidget *page)
{
    Panel p;
    QWidget *top = page->findChild<QWidget *>(QStringLiteral("widget_info_top"));
    if (!top)
        return p;
    auto *doctor = top->findChild<QLabel *>(QStringLiteral("plabel_doctor"));
    auto *time = top->findChild<QLabel *>(QStringLiteral("plabel_diagnosis_time"));
    p.doctorShown = labelShown(doctor);
    p.doctorNeeded = doctor ? doctor->fontMetrics().horizontalAdvance(doctor->text()) : 0;
    p.timeShown = labelShown(time);
    p.timeNeeded = time && !time->isHidden() ? time->fontMetrics().horizontalAdvance(time->text()) : 0;
    for (QLineEdit *edit : top->findChildren<QLineEdit *>()) {
        if (edit->isVisible() && neededWidth(edit) > edit->width()) {
            p.cut << edit->objectName() + QStringLiteral("(%1<%2)").arg(edit->width()).arg(neededWidth(edit));
            if (edit->objectName().endsWith(QLatin1String("_axis")))
                p.axesWhole = false;
        }
    }
    for (QLabel *label : top->findChildren<QLabel *>()) {
        if (label->isVisible() && label->pixmap(Qt::ReturnByValue).isNull() && !label->wordWrap()
            && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            p.cut << label->objectName() + QStringLiteral("(%1<%2)")
                                               .arg(label->contentsRect().width())
                                               .arg(label->fontMetrics().horizontalAdvance(label->text()));
    }
    if (auto *diagnosis = top->findChild<QWidget *>(QStringLiteral("ptedit_diagnosis")))
        p.diagnosisX = diagnosis->mapTo(page, QPoint(0, 0)).x();
    if (auto *view = page->findChild<QGraphicsView *>(QStringLiteral("graphicsView"))) {
        p.viewX = view->mapTo(page, QPoint(0, 0)).x();
        p.viewY = view->mapTo(page, QPoint(0, 0)).y();
    }
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UxTestClock clock; // the report list refreshes at once
    clock.setDelay(UxClock::ReportListRefresh, 0);
    const QStringList args = app.arguments();
    if (args.size() < 5 || args.size() > 6
        || (args.at(4) != QLatin1String("default") && args.at(4) != QLatin1String("maximised"))) {
        fprintf(stderr, "usage: reviewpanelcheck <program directory> <output directory> <language suffix> "
                        "default|maximised [doctor name]\n");
        return 2;
    }
    const QString binDir = args.at(1);
    const QString outDir = args.at(2);
    const QString language = args.at(3);
    const QString size = args.at(4);
    const QString doctor = args.size() == 6 ? args.at(5) : QStringLiteral("张三");
    QTemporaryDir appDir;
    copyProgramDir(binDir, appDir.path());
    if (languageIndex(language) < 0)
        return fail("no such language");
    if (!writeLanguage(appDir.path(), languageIndex(language)))
        return fail("language.json");
    qputenv("VELTRIN_APP_DIR", appDir.path().toLocal8Bit());
    app.setQuitOnLastWindowClosed(false);
    UxAppFont::apply();

    createUser(doctor);

    auto *controller = new EcgUser;
    UxSingleInstance instance(UxSingleInstance::defaultKey());
    if (!ProgramEntry::start(controller, &instance))
        return fail("start");
    settle(40);
    UxHintWindow::instance()->setTestMode(true);
    if (!logIn())
        return fail("login window");
    // The password check runs beside the event loop: on a busy machine it
    // takes a while.
    UxMainWidget *frame = nullptr;
    for (int i = 0; i < 600 && !frame; ++i) {
        settle(1);
        frame = visibleWindows<UxMainWidget>().value(0);
    }
    if (!frame)
        return fail("main window");
    if (size == QLatin1String("maximised"))
        frame->showMaximized();
    settle();
    auto *mainWindow = frame->findChild<Corvane *>();

    const QString target = mainWindow->savePath() + QStringLiteral("/20261214083000.zelecg");
    TestRecordOptions options;
    options.name = "Patient 001";
    options.results = "窦性心律\n正常心电图";
    if (!RecordBuilder::build(target, options))
        return fail("record");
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
    QWidget *page = mainWindow->reviewPage();
    if (!page)
        return fail("review page");
    grabScreen(outDir + QStringLiteral("/panel-%1-%2.png").arg(language, size));
    const Panel before = measure(page);

    page->findChild<QToolButton *>(QStringLiteral("ptbtn_save"))->click();
    settle(40);
    grabScreen(outDir + QStringLiteral("/panel-saved-%1-%2.png").arg(language, size));
    const Panel after = measure(page);

    const int moved = qMax(qAbs(after.diagnosisX - before.diagnosisX),
                           qMax(qAbs(after.viewX - before.viewX), qAbs(after.viewY - before.viewY)));
    const bool ok = after.doctorNeeded > 0 && after.doctorShown >= after.doctorNeeded && after.timeNeeded > 0
                    && after.timeShown >= after.timeNeeded && before.cut.isEmpty() && after.cut.isEmpty()
                    && moved == 0;
    printf("%s %s %dx%d doctor=%d/%d time=%d/%d axes=%s moved=%d %s%s%s\n", qPrintable(language), qPrintable(size),
           frame->width(), frame->height(), after.doctorShown, after.doctorNeeded, after.timeShown, after.timeNeeded,
           after.axesWhole && before.axesWhole ? "ok" : "cut", moved, ok ? "ok" : "FAULT",
           after.cut.isEmpty() ? "" : " cut:", qPrintable(after.cut.join(QLatin1Char(' '))));
    fflush(stdout);
    return ok ? 0 : 3;
}
