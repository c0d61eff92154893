// Grabs what the user sees of an examination, to look at it.
//
//   acquisitiongrab <program directory> <output directory>
//       starts the workstation in this process on a copy of the program
//       directory, with the Zel series machine simulated on a pty as the
//       acquisition device; logs in as a user made for the grab, registers a
//       patient with "回到采集界面", grabs the acquisition page before and
//       while recording, waits for the saved record and grabs the report list
//       showing the examined patient.
// Run under xvfb-run; the screen grabs need a real X server.

#include "corvane.h"
#include "devicesimulator.h"
#include "ecgsample.h"
#include "ecgstdsample.h"
#include "ecgtoolbar.h"
#include "ecguser.h"
#include "programentry.h"
#include "programgrab.h"
#include "userlogin.h"
#include "uxappfont.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxsingleinstance.h"

#include <QtWidgets>

using namespace programgrab;

namespace {

// Runs the event loop for ms milliseconds without pausing it. The device is
// simulated in this process: settle()'s sleeps between event rounds would
// hold its stream back and let the sweep draw the backlog in bursts.
void run(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int fail(const char *what)
{
    fprintf(stderr, "acquisitiongrab: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        fprintf(stderr, "usage: acquisitiongrab <program directory> <output directory> <record .hea>\n");
        return 2;
    }
    QTemporaryDir appDir;
    const QString binDir = args.at(1);
    const QString outDir = args.at(2);
    for (const char *part : { "language", "logconfig", "config", "data", "demodata" })
        copyTree(binDir + QLatin1Char('/') + QLatin1String(part), appDir.filePath(QLatin1String(part)));
    qputenv("VELTRIN_APP_DIR", appDir.path().toLocal8Bit());
    app.setQuitOnLastWindowClosed(false);
    UxAppFont::apply();

    // The device: the Zel series machine in real time, looping its recording.
    EcgSourceSignal source;
    if (!source.load(args.at(3), EcgSourceSignal::standardLeads()))
        return fail("recording not loaded");
    SimulatorOptions options;
    options.passes = 0;
    DeviceSimulator device(DeviceSimulator::ZelSeriesDevice, &source, options);
    if (!device.start())
        return fail("simulator not started");
    const QJsonObject sample{ { "DeviceType", 2 },
                              { "SerialPort", device.portPath() },
                              { "SerialPortConf", "921600,8,1,None,None" } };
    const QJsonObject report{ { "SavePath", appDir.filePath(QStringLiteral("ecg")) } };
    QFile config(appDir.filePath(QStringLiteral("config/corvane.json")));
    if (!config.open(QIODevice::WriteOnly))
        return fail("settings not written");
    config.write(QJsonDocument(QJsonObject{ { "CorvaneSettingSample", QJsonObject{ { "ReportSetting", report },
                                                                                  { "SampleSetting", sample } } } })
                     .toJson());
    config.close();

    // A clinician's account for the grab.
    createUser();

    auto *controller = new EcgUser;
    UxSingleInstance instance(UxSingleInstance::defaultKey());
    if (!ProgramEntry::start(controller, &instance))
        return fail("program not started");
    settle(40);
    if (!logIn())
        return fail("no login window");
    UxMainWidget *frame = visibleWindows<UxMainWidget>().value(0);
    if (!frame)
        return fail("no main window");
    frame->showMaximized();
    settle(60); // the quick ECG page runs its sweep
    grabScreen(outDir + QStringLiteral("/quickecg.png"));

    auto *mainWindow = frame->findChild<Corvane *>();
    mainWindow->toolBar()->findChild<QToolButton *>(QStringLiteral("ptbtn_checkin"))->click();
    settle();
    QWidget *registration = mainWindow->findChild<QWidget *>(QStringLiteral("EcgRegistration"));
    if (!registration)
        return fail("no registration page");
    registration->findChild<QLineEdit *>(QStringLiteral("pledit_pid"))->setText(QStringLiteral("P20261214"));
    registration->findChild<QLineEdit *>(QStringLiteral("pledit_name"))->setText(QStringLiteral("王芳"));
    registration->findChild<QComboBox *>(QStringLiteral("pcbbox_operate"))->setCurrentIndex(2);
    settle();
    grabScreen(outDir + QStringLiteral("/registration.png"));
    // Answers the registration's confirmation, which would wait for a click.
    UxHintWindow::instance()->setTestMode(true);
    registration->findChild<QPushButton *>(QStringLiteral("pbtn_register"))->click();
    run(4000); // the device starts and the sweep fills
    grabScreen(outDir + QStringLiteral("/acquisition.png"));

    EcgSample *page = mainWindow->samplePage();
    if (!page || !page->stdSample())
        return fail("no acquisition page");
    page->stdSample()->findChild<QAbstractButton *>(QStringLiteral("ptbtn_sample"))->click();
    run(5000); // five seconds into the recording
    grabScreen(outDir + QStringLiteral("/recording.png"));
    for (int i = 0; i < 400 && mainWindow->functionIndex() != Corvane::ReportPage; ++i)
        settle(1);
    if (mainWindow->functionIndex() != Corvane::ReportPage)
        return fail("the record was not saved");
    settle(40);
    grabScreen(outDir + QStringLiteral("/reportlist.png"));

    mainWindow->toolBar()->findChild<QToolButton *>(QStringLiteral("ptbtn_exit"))->click();
    settle();
    return 0;
}
