// Renders the standard acquisition screen to look at it: in the first two
// seconds of the sweep on a Zel acquisition box simulator, idle, pressed to
// record before the filters have settled (the recording waits for them),
// while recording from it (with the heart rate and the countdown running), after
// the device is pulled out (with the box that says so), and once it is back,
// in Chinese and in English. Usage: ecgstdsamplegrab <output directory>
// (run with QT_QPA_PLATFORM=offscreen; it works in a temporary program
// directory).

#include "devicesimulator.h"
#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgstdfile.h"
#include "ecgstdsample.h"
#include "gallery.h"
#include "testdata.h"
#include "uxapplanguage.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"

#include <QtWidgets>

#include <memory>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    EcgSourceSignal source;
    QString error;
    if (!source.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), EcgSourceSignal::standardLeads(), &error))
        qFatal("source: %s", qPrintable(error));
    // The device's fixed path, as a udev link gives a USB adapter: a link to
    // the simulator's pseudo-terminal, so that a device plugged in again
    // answers on the same path.
    const QString port = dir.filePath(QStringLiteral("ttyZEL0"));
    auto plugIn = [&source, &port](std::unique_ptr<DeviceSimulator> *device) {
        SimulatorOptions options;
        options.passes = 0;
        device->reset(new DeviceSimulator(DeviceSimulator::ZelDaqDevice, &source, options));
        QString error;
        if (!(*device)->start(&error))
            qFatal("simulator: %s", qPrintable(error));
        QFile::remove(port);
        QFile::link((*device)->portPath(), port);
    };

    for (int language : galleryLanguages()) {
        for (const char *module : { "ecgsample", "uxcustom", "uxhintwindow" })
            UxAppLanguage::instance()->addModule(QLatin1String(module));
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);
        const auto save = [&](QWidget *w, const char *name) {
            w->grab().save(QStringLiteral("%1/ecgstdsample_%2_%3.png").arg(out, QLatin1String(name), suffix));
        };

        std::unique_ptr<DeviceSimulator> device;
        plugIn(&device);
        auto *page = new EcgStdSample;
        page->setWindowTitle(QCoreApplication::translate("EcgSample", "常规心电采集"));
        page->resize(1280, 760);
        page->setSavePath(dir.filePath(QStringLiteral("ecg/20261214")));
        page->setDeviceName(QStringLiteral("ZEL采集盒"));
        EcgSamplePatientInfo patient;
        patient.id = QStringLiteral("P20261214001");
        patient.name = QStringLiteral("王建国");
        patient.gender = QStringLiteral("M");
        patient.age = 67;
        page->setPatientInfo(patient);
        page->setStdEcgSettingInfo(12, StdEcgSettingInfo());
        page->setZelDaqDevice(port, 921600, 8, 0, 0, 0);
        page->sampleInit();
        page->show();
        gallerySettle(page, 1700);   // 1.7 s after the start: no rate yet
        save(page, "start");
        gallerySettle(page, 2500);
        save(page, "idle");

        // 4.2 s after the start: the filters settle 5.7 s after it.
        page->findChild<QToolButton *>(QStringLiteral("ptbtn_sample"))->click();
        gallerySettle(page, 600);
        save(page, "waiting");
        gallerySettle(page, 2400);
        save(page, "recording");
        page->findChild<QToolButton *>(QStringLiteral("ptbtn_sample"))->click();
        gallerySettle(page, 1500);

        UxHintWindow::instance()->clearTestRecords();
        device->unplug();
        gallerySettle(page, 2500);
        save(page, "lost");
        // The box of the loss, as the user sees it over the page.
        const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
        if (!boxes.isEmpty()) {
            auto *box = new UxMessageBox;
            box->prepareMessage(QString(), boxes.first().title, boxes.first().text, boxes.first().iconType,
                                boxes.first().buttons);
            box->show();
            gallerySettle(box, 300);
            save(box, "lostbox");
            delete box;
        }

        plugIn(&device);
        gallerySettle(page, 3000);
        save(page, "back");
        delete page;
        EcgDataCollect::instance()->release();
    }
    return 0;
}
