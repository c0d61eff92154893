// Grabs the print program's windows on a real record: the progress window in
// the middle of a direct job and the preview with its page, in Chinese and in
// English or in the languages given, and keeps the printed PDF. The record is
// the given one (such as a demonstration record) or one made from the PTB
// excerpt.
//
//   ecgprintgrab <output directory> [record .zelecg] [--language=deu,rus,rou]
#include "diagnoseinfo.h"
#include "ecgprint.h"
#include "gallery.h"
#include "quillet.h"
#include "recordbuilder.h"
#include "uxappfont.h"
#include "uxapplanguage.h"
#include "uxdialogprovider.h"
#include "uxecgfile.h"
#include "uxprintpreviewdialog.h"
#include "uxqss.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The translations of the build.
    qputenv("VELTRIN_APP_DIR", VELTRIN_BIN_DIR);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ecgprintgrab <output directory> [record .zelecg] [--language=deu,rus,...]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QTemporaryDir temp;
    qputenv("CUPS_SERVER", (temp.path() + "/no-cupsd.sock").toLocal8Bit());
    // The painters write the report's values into the record: a copy of it.
    const QString record = temp.filePath("record.zelecg");
    const bool given = argc > 2 && !QByteArray(argv[2]).startsWith("--");
    if (given ? !QFile::copy(QString::fromLocal8Bit(argv[2]), record) : !RecordBuilder::build(record))
        return 1;
    UxAppFont::apply();
    UxQss qss;
    app.setStyleSheet(qss.defaultStyle(Quillet::StyleMask));
    for (const QString &module : Quillet::translationModules())
        UxAppLanguage::instance()->addModule(module);
    UxPresetDialogProvider dialogs;
    UxDialogProvider::setInstance(&dialogs);
    const QString printInfo =
        R"({"RunSetting":{"Preview":"off"},"BaseSetting":{"InstitutionName":"Harbour Clinic","Grid":"on",)"
        R"("Dpi":"300","Direction":"landscape","PageSize":"A4"}})";
    QString diagnoseInfo =
        R"({"PatientInfo":{"Pid":"QX-7781","Name":"Mara Quist","Gender":"F","Age":58,"AgeUnit":"Y"},)"
        R"("DiagnosisInfo":{"HR":54,"DiagnosticResult":"Sinus bradycardia","Speed":25,"LimbGain":10,)"
        R"("ChestGain":10,"Layout":"3x4+1"}})";
    if (given) {
        // A given record is printed with its own patient and measurements,
        // as the report list hands them over.
        UxEcgFile file;
        if (!file.load(QFile::encodeName(record).constData()))
            return 1;
        diagnoseInfo_t info;
        DiagnoseInfo::fromRecordPatient(file.patientInfo(), info);
        DiagnoseInfo::fromRecordMeasure(file.measureInfo(), info);
        info.Speed = 25;
        info.LimbGain = 10;
        info.ChestGain = 10;
        info.Layout = QStringLiteral("3x4+1");
        diagnoseInfo = DiagnoseInfo::diagnoseInfoToJson(info);
    }

    for (int lang : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(lang);
        const QString tag = galleryLanguageTag(lang);

        // The progress window in the middle of a direct job.
        dialogs.queueAnswer(out.filePath("printed-" + tag + ".pdf"));
        QPointer<EcgPrint> window = new EcgPrint;
        auto *bar = window->findChild<QProgressBar *>();
        bool grabbed = false;
        QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) {
            if (!grabbed && v >= 58) {
                grabbed = true;
                window->grab().save(out.filePath("progress-" + tag + ".png"));
            }
        });
        window->show();
        window->exec(record, printInfo, diagnoseInfo, false, true);
        while (window)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        // The preview with its page.
        QPointer<EcgPrint> previewWindow = new EcgPrint;
        QTimer::singleShot(500, [&]() {
            UxPrintPreviewDialog *dialog = previewWindow->previewDialog();
            dialog->grab().save(out.filePath("preview-" + tag + ".png"));
            dialog->close();
        });
        previewWindow->exec(record, printInfo, diagnoseInfo, true, false);
        while (previewWindow)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return 0;
}
