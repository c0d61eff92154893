// The print program's two paths on a 10 s, 12-lead real record, in process:
// a preview request until the preview shows its page (with the longest stall
// of the GUI thread meanwhile, measured by a 1 ms timer), and a direct job to
// a PDF printer until its final signal. Reports the median and the worst of
// each.
//
//   bench_ecgprint [rounds]
#include "ecgprint.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxdialogprovider.h"
#include "uxprintpreviewdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char kPrintInfo[] = R"({"RunSetting":{"Preview":"on"},"BaseSetting":{"Grid":"on","Dpi":"300",)"
                          R"("Direction":"landscape","PageSize":"A4"}})";

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    TempAppDir dir;
    qputenv("CUPS_SERVER", (dir.path() + "/no-cupsd.sock").toLocal8Bit());
    const QString record = dir.filePath("bench.zelecg");
    TestRecordOptions options;
    options.leads = 12;
    options.seconds = 10;
    if (!RecordBuilder::build(record, options)) {
        std::fprintf(stderr, "cannot build the record\n");
        return 1;
    }
    UxPresetDialogProvider dialogs;
    UxDialogProvider::setInstance(&dialogs);

    std::vector<double> preview, stall, direct;
    for (int i = 0; i < rounds; ++i) {
        // Preview: from the request to the page on screen.
        QPointer<EcgPrint> window = new EcgPrint;
        QElapsedTimer clock;
        double shownAt = -1, worstGap = 0;
        qint64 lastTick = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&]() {
            const qint64 now = clock.elapsed();
            worstGap = std::max(worstGap, double(now - lastTick));
            lastTick = now;
            UxPrintPreviewDialog *dialog = window ? window->previewDialog() : nullptr;
            if (dialog && dialog->isVisible() && shownAt < 0) {
                shownAt = now;
                dialog->close();
            }
        });
        clock.start();
        ticker.start();
        window->show();
        window->exec(record, QString::fromLatin1(kPrintInfo), QString(), true, false);
        while (window)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ticker.stop();
        preview.push_back(shownAt);
        stall.push_back(worstGap);

        // Direct job to the PDF printer.
        dialogs.queueAnswer(dir.filePath(QStringLiteral("direct%1.pdf").arg(i)));
        QPointer<EcgPrint> job = new EcgPrint;
        double doneAt = -1;
        QObject::connect(job, &EcgPrint::sigPrintFinished, [&]() { doneAt = clock.elapsed(); });
        clock.restart();
        job->exec(record, QString::fromLatin1(kPrintInfo).replace("\"Preview\":\"on\"", "\"Preview\":\"off\""), QString(), false, true);
        while (job)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        direct.push_back(doneAt);
    }
    std::printf("request to preview on screen: median %.0f ms, worst %.0f ms (goal 1500 ms)\n", median(preview),
                *std::max_element(preview.begin(), preview.end()));
    std::printf("longest GUI stall meanwhile:  median %.0f ms, worst %.0f ms\n", median(stall),
                *std::max_element(stall.begin(), stall.end()));
    std::printf("direct job to a PDF printer:  median %.0f ms, worst %.0f ms (goal 1000 ms)\n", median(direct),
                *std::max_element(direct.begin(), direct.end()));
    return 0;
}
