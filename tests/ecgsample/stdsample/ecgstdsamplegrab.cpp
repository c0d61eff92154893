// Renders the standard acquisition screen to look at it: idle on a Zel
// acquisition box simulator, while recording from it (with the heart rate
// and the countdown running), and after a device error, in Chinese and in
// English. Usage: ecgstdsamplegrab <output directory>  (run with
// QT_QPA_PLATFORM=offscreen; it works in a temporary program directory).

#include "devicesimulator.h"
#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgstdfile.h"
#include "ecgstdsample.h"
#include "gallery.h"
#include "testdata.h"
#include "uxapplanguage.h"

#include <QtWidgets>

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
    SimulatorOptions options;
    options.passes = 0;
    DeviceSimulator device(DeviceSimulator::ZelDaqDevice, &source, options);
    if (!device.start(&error))
        qFatal("simulator: %s", qPrintable(error));

    for (int language : { 0, 1 }) {
        for (const char *module : { "ecgsample", "uxcustom", "uxhintwindow" })
            UxAppLanguage::instance()->addModule(QLatin1String(module));
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = language == 0 ? QStringLiteral("cn") : QStringLiteral("en");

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
        page->setZelDaqDevice(device.portPath(), 921600, 8, 0, 0, 0);
        page->sampleInit();
        page->show();
        gallerySettle(page, 2500);
        page->grab().save(QStringLiteral("%1/ecgstdsample_idle_%2.png").arg(out, suffix));

        page->findChild<QToolButton *>(QStringLiteral("ptbtn_sample"))->click();
        gallerySettle(page, 3000);
        page->grab().save(QStringLiteral("%1/ecgstdsample_recording_%2.png").arg(out, suffix));
        page->findChild<QToolButton *>(QStringLiteral("ptbtn_sample"))->click();

        QMetaObject::invokeMethod(page, "ecgSampleReadDataTimeout");
        QMetaObject::invokeMethod(page, "ecgOutRange", Q_ARG(bool, true));
        gallerySettle(page, 200);
        page->grab().save(QStringLiteral("%1/ecgstdsample_error_%2.png").arg(out, suffix));
        delete page;
        EcgDataCollect::instance()->release();
    }
    return 0;
}
