// Renders the resting-ECG settings page (each sub-page) and the export page
// (both sub-pages) under the application style sheet, in Chinese and in
// English, to look at them. Usage: settinggallery <output directory>
// (run with QT_QPA_PLATFORM=offscreen; it works in a temporary program
// directory of its own).

#include "aboutsetting.h"
#include "ecgsetting.h"
#include "exportsetting.h"
#include "samplesetting.h"
#include "vcgsetting.h"
#include "stdecgsetting.h"
#include "uxapplanguage.h"
#include "uxqss.h"

#include "gallery.h"

#include <QtWidgets>

// Writes corvane.json with a standard-ECG section and an export section, so the pages open with
// values other than their defaults. If the file cannot be opened, it returns without a word and
// the pages show defaults.
static void writeSettings(const QString &appDir)
{
    QDir().mkpath(appDir + QStringLiteral("/config"));
    QFile file(appDir + QStringLiteral("/config/corvane.json"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(R"({
        "CorvaneSettingStdecg": {"GeneralSetting": {"SampleTime": 15, "RhythmAnalysis": 2, "PaceSwitch": 0,
                                 "DiagnosisSwitch": 1, "MinnesotaSwitch": 1},
                                 "LeadSetting_12": {"LeadSystem": 7, "SingleRhythm": 3, "ThreeRhythm": "0,3,7"}},
        "CorvaneSettingExport": {"BaseExport": {"InstitutionName": "市第一人民医院", "Scaling": 45.5,
                                 "NameMode": [{"Mode": 1, "Delimit": "_"}, {"Mode": 2, "Delimit": ""}]},
                                 "StdEcgExport": {"ExportPath": "/data/export", "Format": 545, "Grid": 1,
                                 "Speed": 4, "Gain": 3, "Layout_12": 3}}
    })");
}

int main(int argc, char **argv)
{
    // QTemporaryDir deletes its directory when main returns, which removes the settings written
    // into it.
    QTemporaryDir dir;
    galleryProgramDir(dir);
    writeSettings(dir.path());
    QApplication app(argc, argv);
    // The first argument names the output directory; without one, images go to the current
    // directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    UxAppLanguage::instance()->addModule(QStringLiteral("corvane"));
    UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
    // Every page is built again for each language, so its texts are created while that language is
    // set.
    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);

        auto *stdEcg = new StdEcgSetting;
        stdEcg->resize(700, 800);
        stdEcg->show();
        // Five sub-pages, 0 to 4, are grabbed from the same window.
        for (int tab = 0; tab < 5; ++tab) {
            stdEcg->setTabIndex(tab);
            // The widget gets time to lay out and paint before grab().
            gallerySettle(stdEcg, 50);
            stdEcg->grab().save(QStringLiteral("%1/stdecgsetting_%2_%3.png").arg(out).arg(tab).arg(suffix));
        }
        stdEcg->close();

        auto *exportPage = new ExportSetting;
        exportPage->resize(771, 640);
        exportPage->show();
        for (int tab = 0; tab < 2; ++tab) {
            exportPage->setTabIndex(tab);
            gallerySettle(exportPage, 50);
            exportPage->grab().save(QStringLiteral("%1/exportsetting_%2_%3.png").arg(out).arg(tab).arg(suffix));
        }
        exportPage->close();
        // Settling after close lets the closing page finish before the next page is built.
        gallerySettle(exportPage, 50);

        // Shared steps for pages grabbed as a whole: size, show, settle, save as
        // <name>_<language>.png.
        auto grabPage = [&](QWidget *page, const QString &name, const QSize &size) {
            page->resize(size);
            page->show();
            gallerySettle(page, 50);
            page->grab().save(QStringLiteral("%1/%2_%3.png").arg(out, name, suffix));
        };
        // Three device types, one SampleSetting each, to show the parts of the form that change
        // with the device.
        for (int device : { 0, 3, 5 }) {
            auto *sample = new SampleSetting;
            auto *combo = sample->findChild<QComboBox *>(QStringLiteral("pcbbox_device_type"));
            combo->setCurrentIndex(device);
            // setCurrentIndex emits currentIndexChanged but not activated, which Qt emits only on
            // user choice, so activated is sent by hand.
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, device));
            grabPage(sample, QStringLiteral("samplesetting_%1").arg(device), QSize(700, 500));
            sample->close();
        }
        auto *about = new AboutSetting;
        about->setVersionInfo(QStringLiteral("1"), QStringLiteral("1.0.4.23"), QStringLiteral("2026-12-14"));
        grabPage(about, QStringLiteral("aboutsetting"), QSize(700, 500));
        about->close();
        auto *vcg = new VcgSetting;
        grabPage(vcg, QStringLiteral("vcgsetting"), QSize(700, 500));
        vcg->close();
        // The whole settings window is grabbed at a larger size than the single pages.
        auto *window = new EcgSetting;
        window->setVersionInfo(QStringLiteral("1"), QStringLiteral("1.0.4.23"), QStringLiteral("2026-12-14"));
        grabPage(window, QStringLiteral("ecgsetting"), QSize(980, 690));
        window->close();
        gallerySettle(window, 50);
    }
    return 0;
}
