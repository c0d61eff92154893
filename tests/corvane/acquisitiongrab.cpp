// Grabs what the user sees of an examination, to look at it.
//
//   acquisitiongrab <program directory> <output directory> <record .hea>
//                   [zelseries|orvo|brantal|bluetooth] [language]
//       starts the workstation in this process on a copy of the program
//       directory, in the chosen language, with the chosen acquisition device
//       simulated in real time (the serial ones on a pty, the Orvo machine
//       over TCP at 127.0.0.12); logs in as a user made for the grab,
//       registers a patient with "回到采集界面", grabs the acquisition page
//       before recording, pressed to record while the filters still settle,
//       and while recording, waits for the saved record and grabs the
//       report list showing the examined patient. The files are named
//       <screen>-<device>-<language>.png.
// Run under xvfb-run; the screen grabs need a real X server.

#include "corvane.h"
#include "devicesimulator.h"
#include "orvonetsimulator.h"
#include "simulatorprocess.h"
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

#include <memory>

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
    const QStringList devices{ QStringLiteral("zelseries"), QStringLiteral("orvo"), QStringLiteral("brantal"),
                               QStringLiteral("bluetooth") };
    const QString deviceName = args.size() > 4 ? args.at(4) : devices.first();
    const QString language = args.size() > 5 ? args.at(5) : QStringLiteral("cn");
    // A suffix of the language table: cn, en, deu, rus, ... (Chinese by default).
    const int languageIndex = programgrab::languageIndex(language);
    if (args.size() < 4 || args.size() > 6 || !devices.contains(deviceName) || languageIndex < 0) {
        fprintf(stderr, "usage: acquisitiongrab <program directory> <output directory> <record .hea> "
                        "[zelseries|orvo|brantal|bluetooth] [cn|en|deu|rus|...]\n");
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
    {
        QFile file(appDir.filePath(QStringLiteral("config/language.json")));
        if (!file.open(QIODevice::WriteOnly))
            return fail("language.json");
        file.write(QStringLiteral(R"({"LanguageSetting": {"Language": %1}})").arg(languageIndex).toUtf8());
    }
    const auto png = [&](const char *screen) {
        return outDir + QStringLiteral("/%1-%2-%3.png").arg(QLatin1String(screen), deviceName, language);
    };

    // The device in real time, looping its recording.
    EcgSourceSignal source;
    if (!source.load(args.at(3), EcgSourceSignal::standardLeads()))
        return fail("recording not loaded");
    SimulatorOptions options;
    options.passes = 0;
    std::unique_ptr<DeviceSimulator> device;
    std::unique_ptr<OrvoNetSimulator> machine;
    QJsonObject sample;
    if (deviceName == QLatin1String("orvo")) {
        // The settings' port of Orvo machines, at an address where it is free.
        const QString address = freeLoopbackAddress(9998);
        OrvoNetSimulator::Options netOptions;
        netOptions.address = QHostAddress(address);
        netOptions.port = 9998;
        machine.reset(new OrvoNetSimulator(&source, netOptions));
        QString error;
        if (address.isEmpty() || !machine->start(&error))
            return fail(qPrintable(QStringLiteral("simulator not started: ") + error));
        sample = QJsonObject{ { "DeviceType", 0 }, { "ConnectType", 0 }, { "NetIp", address }, { "NetPort", 9998 } };
    } else {
        const int index = devices.indexOf(deviceName);
        const DeviceSimulator::Kind kinds[] = { DeviceSimulator::ZelSeriesDevice, DeviceSimulator::ZelSeriesDevice,
                                                DeviceSimulator::EcgDaqDevice, DeviceSimulator::BluetoothDaqDevice };
        const int deviceTypes[] = { 2, 0, 1, 5 };
        device.reset(new DeviceSimulator(kinds[index], &source, options));
        if (!device->start())
            return fail("simulator not started");
        sample = QJsonObject{ { "DeviceType", deviceTypes[index] },
                              { "SerialPort", device->portPath() },
                              { "SerialPortConf", index == 3 ? "115200,8,1,None,None" : "921600,8,1,None,None" } };
    }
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
    run(3000); // the quick ECG page runs its sweep
    grabScreen(png("quickecg"));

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
    grabScreen(png("registration"));
    // Answers the registration's confirmation, which would wait for a click.
    UxHintWindow::instance()->setTestMode(true);
    registration->findChild<QPushButton *>(QStringLiteral("pbtn_register"))->click();
    run(4000); // the device starts and the sweep fills
    grabScreen(png("acquisition"));

    EcgSample *page = mainWindow->samplePage();
    if (!page || !page->stdSample())
        return fail("no acquisition page");
    page->stdSample()->findChild<QAbstractButton *>(QStringLiteral("ptbtn_sample"))->click();
    // The device's filters, started with the page 4 s ago, settle 5.7 s
    // after it: the recording waits for them, and the page says so.
    run(500);
    grabScreen(png("waiting"));
    run(4500); // five seconds after the press
    grabScreen(png("recording"));
    for (int i = 0; i < 400 && mainWindow->functionIndex() != Corvane::ReportPage; ++i)
        run(50);
    if (mainWindow->functionIndex() != Corvane::ReportPage)
        return fail("the record was not saved");
    settle(40);
    grabScreen(png("reportlist"));

    mainWindow->toolBar()->findChild<QToolButton *>(QStringLiteral("ptbtn_exit"))->click();
    settle();
    return 0;
}
