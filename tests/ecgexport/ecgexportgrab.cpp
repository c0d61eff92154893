// Grabs the export dialog on a real record, in Chinese and in English: in the
// middle of an export, while it is cancelling, and the warning that names the
// files that were not written.
//
//   ecgexportgrab <output directory>
#include "ecgexport.h"
#include "exporttest.h"
#include "recordbuilder.h"
#include "uxappfont.h"
#include "uxapplanguage.h"
#include "uxmessagebox.h"
#include "uxqss.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

const int kStyleMask = 0x1B4387CF; // the workstation's style sheets

// Runs one export and waits for the dialog to go; onProgress sees each bar value.
void runExport(const QString &record, const QString &info, const std::function<void(EcgExport *, int)> &onProgress)
{
    QPointer<EcgExport> dialog = new EcgExport;
    auto *bar = dialog->findChild<QProgressBar *>();
    QObject::connect(bar, &QProgressBar::valueChanged, dialog, [&, d = dialog.data()](int v) { onProgress(d, v); });
    dialog->show();
    if (!dialog->exec(record, info, QString()))
        dialog->close();
    while (dialog)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("VELTRIN_APP_DIR", VELTRIN_BIN_DIR); // the translations of the build
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ecgexportgrab <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QTemporaryDir temp;
    const QString record = temp.filePath("record.zelecg");
    if (!RecordBuilder::build(record))
        return 1;
    UxAppFont::apply();
    UxQss qss;
    app.setStyleSheet(qss.defaultStyle(kStyleMask));
    for (const char *module : {"ecgexport", "uxhintwindow", "uxcustom"})
        UxAppLanguage::instance()->addModule(QString::fromLatin1(module));

    // The warning box is modal: grabbed and closed from a timer.
    QTimer boxWatch;
    QString boxShot;
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<UxMessageBox *>(w);
            if (box && box->isVisible() && !boxShot.isEmpty()) {
                QCoreApplication::processEvents();
                box->grab().save(boxShot);
                boxShot.clear();
                box->accept();
            }
        }
    });
    boxWatch.start(200);

    const QStringList languages{"cn", "en"};
    for (int lang = 0; lang < 2; ++lang) {
        UxAppLanguage::instance()->setLanguage(lang);
        const QString tag = languages.at(lang);
        const QString dir = temp.filePath("out-" + tag);

        bool done = false;
        runExport(record, exportInfoText(dir, "pdf,png,jpg,json"), [&](EcgExport *d, int v) {
            if (!done && v >= 35) {
                done = true;
                d->grab().save(out.filePath("exporting-" + tag + ".png"));
            }
        });

        done = false;
        runExport(record, exportInfoText(dir, "pdf,png,jpg,json"), [&](EcgExport *d, int v) {
            if (!done && v >= 35) {
                done = true;
                d->findChild<QPushButton *>("pbtn_cancel")->click();
                QCoreApplication::processEvents();
                d->grab().save(out.filePath("cancelling-" + tag + ".png"));
            }
        });

        boxShot = out.filePath("failure-" + tag + ".png");
        runExport(record, exportInfoText(dir, "dicom,hl7,json"), [](EcgExport *, int) {});
    }
    return 0;
}
