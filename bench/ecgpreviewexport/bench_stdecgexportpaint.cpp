// One report page of a 10 s, 12-lead real record in "3x4+1" on A4 portrait
// at 300 dpi, painted to a PDF and to a PNG (painting into the image plus
// PNG encoding), and for comparison the PDF rendered back to a 300 dpi PNG
// by poppler's pdftoppm. Reports the median of each and the ratios.
//
//   bench_stdecgexportpaint [rounds] [output directory to keep the files]
#include "stdecgexportpaint.h"
#include "uxecgfile.h"

#include "testrecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "benchstats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A non-numeric or negative argument makes atoi give at most 0, which std::max raises to one
    // round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir tempDir;
    // Without a second argument the files go to the temporary directory, which is removed when
    // main returns.
    const QString outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tempDir.path();

    TempAppDir recordDir;
    PaintRecordOptions options;
    options.layout = "3x4+1";
    const std::unique_ptr<UxEcgFile> record = loadPaintRecord(recordDir, options);
    if (!record) {
        std::fprintf(stderr, "cannot build the record\n");
        return 1;
    }
    UxEcgFile &file = *record;
    file.patientInfo().name = "张三";
    file.patientInfo().id = "P-0042";
    file.patientInfo().gender = 'M';
    file.patientInfo().ageUnit = 'Y';
    file.patientInfo().age = 58;
    file.measureInfo().hr = 72;
    // Sets these values on the loaded record once, so every round paints the same data.
    file.measureInfo().diagnosis = "窦性心律\nSinus rhythm";

    StdEcgExportArg arg;
    arg.dpi = 300;
    arg.institutionName = QStringLiteral("仁和医院");
    const QString pdfPath = outDir + QStringLiteral("/page.pdf");
    const QString pngPath = outDir + QStringLiteral("/page.png");

    std::vector<double> pdfMs, pngMs, popplerMs;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        {
            // The braces destroy the writer and the paint object before the time is read, so their
            // teardown is counted in the round.
            QPdfWriter writer(pdfPath);
            writer.setResolution(arg.dpi);
            writer.setPageSize(QPageSize(QPageSize::A4));
            // With zero margins the paint gets the whole A4 page.
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            StdEcgExportPaint paint;
            paint.setEcgFile(&file);
            paint.exportPaint(&writer, arg, true);
        }
        pdfMs.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        {
            // 210 mm and 297 mm at 300 dpi are 2480 and 3508 pixels, the same page as the PDF.
            QImage image(2480, 3508, QImage::Format_RGB32);
            StdEcgExportPaint paint;
            paint.setEcgFile(&file);
            paint.exportPaint(&image, arg, true);
            // The timed PNG round includes converting to 1 bit and encoding the file.
            image.convertToFormat(QImage::Format_Mono).save(pngPath);
        }
        pngMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // When pdftoppm is not found, no rounds run and popplerMs stays empty, so the comparison lines
    // are not printed.
    for (int r = 0; r < rounds && !pdftoppm.isEmpty(); ++r) {
        QElapsedTimer timer;
        timer.start();
        // execute blocks until the process exits, so process start-up is timed too. With
        // -singlefile, pdftoppm writes poppler.png into the output directory.
        QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdfPath, outDir + QStringLiteral("/poppler")});
        popplerMs.push_back(timer.nsecsElapsed() / 1e6);
    }

    reportMs("A4 page to PDF, 300 dpi", pdfMs);
    reportMs("A4 page to PNG, 300 dpi (1 bit)", pngMs);
    if (!popplerMs.empty()) {
        reportMs("pdftoppm of that PDF to PNG, 300 dpi", popplerMs);
        // Divides medians, so a ratio below 1 means the program's own path is faster than
        // pdftoppm.
        std::printf("ratio PDF / pdftoppm: %.2f\nratio PNG / pdftoppm: %.2f\n",
                    medianMs(pdfMs) / medianMs(popplerMs), medianMs(pngMs) / medianMs(popplerMs));
    }
    // Reports the PDF written by the last round.
    std::printf("PDF size: %lld bytes\n", static_cast<long long>(QFile(pdfPath).size()));
    return 0;
}
