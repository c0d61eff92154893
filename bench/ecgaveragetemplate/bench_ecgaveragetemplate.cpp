// Times the median beat: EcgAverageAlgorithm::process on lead II of the PTB
// excerpt (10,000 samples, and 300,000 with the excerpt repeated), and the
// template window from exec() to its first painted frame on 10 s and 300 s
// 12-lead records. The detector runs (twelve averagings and the analysis)
// are timed on their own through the R-wave source, so their share shows.
//
//   bench_ecgaveragetemplate [rounds]     (offscreen: QT_QPA_PLATFORM=offscreen)
#include "benchstats.h"
#include "ecgaveragetemplate.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxecgfile.h"
#include "uxhintwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdlib>

namespace {

// The detector, timed: every call is added to the running total.
class TimedDetector : public EcgRWaveSource
{
public:
    explicit TimedDetector(EcgRWaveSource *detector) : m_detector(detector) {}
    bool detect(const qint16 *samples, int count, QVector<int> &positions, int &complexCount,
                int &rrAverage) override
    {
        QElapsedTimer t;
        t.start();
        const bool ok = m_detector->detect(samples, count, positions, complexCount, rrAverage);
        ms += t.nsecsElapsed() / 1e6;
        ++calls;
        return ok;
    }
    double ms = 0;
    int calls = 0;

private:
    EcgRWaveSource *m_detector;
};

QVector<qint16> negatedLeadTwo(int seconds)
{
    const QVector<qint16> points = RecordBuilder::samplePoints(seconds);
    const int n = points.size() / 19;
    QVector<qint16> lead(n);
    for (int i = 0; i < n; ++i) {
        const qint16 v = points[i * 19 + 1];
        lead[i] = v == -32768 ? qint16(32767) : qint16(-v);
    }
    return lead;
}

void benchAlgorithm(int seconds, int rounds, TimedDetector &timed)
{
    const QVector<qint16> lead = negatedLeadTwo(seconds);
    std::vector<double> total, detector;
    for (int i = 0; i < rounds; ++i) {
        timed.ms = 0;
        QElapsedTimer t;
        t.start();
        if (!EcgAverageAlgorithm::instance()->process(lead, 1000)) {
            std::fprintf(stderr, "process failed on %d samples\n", int(lead.size()));
            std::exit(1);
        }
        total.push_back(t.nsecsElapsed() / 1e6);
        detector.push_back(timed.ms);
    }
    const QByteArray what = QByteArray("process, ") + QByteArray::number(lead.size()) + " samples";
    reportMs(what.constData(), total);
    reportMs("  of which the detector", detector);
}

void benchWindow(int seconds, int rounds, TimedDetector &timed)
{
    TempAppDir dir;
    TestRecordOptions options;
    options.seconds = seconds;
    const QString path = dir.filePath(QStringLiteral("bench.zelecg"));
    if (!RecordBuilder::build(path, options) || UxEcgFile::instance()->open(QFile::encodeName(path).constData()) != 1) {
        std::fprintf(stderr, "no %d s record\n", seconds);
        std::exit(1);
    }
    UxEcgFile::instance()->readAll();
    std::vector<double> total, detector;
    for (int i = 0; i < rounds; ++i) {
        timed.ms = 0;
        timed.calls = 0;
        QElapsedTimer t;
        t.start();
        auto *window = new EcgAverageTemplate;
        if (!window->exec(QString())) {
            std::fprintf(stderr, "exec failed on the %d s record\n", seconds);
            std::exit(1);
        }
        window->resize(1024, 760);
        window->grab();     // lays out and paints every view once
        total.push_back(t.nsecsElapsed() / 1e6);
        detector.push_back(timed.ms);
        delete window;
    }
    const QByteArray what = QByteArray("exec to first frame, ") + QByteArray::number(seconds) + " s";
    reportMs(what.constData(), total);
    const QByteArray share = QByteArray("  of which ") + QByteArray::number(timed.calls) + " detector runs";
    reportMs(share.constData(), detector);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    UxHintWindow::instance()->setTestMode(true);
    TimedDetector timed(EcgRWaveSource::instance());
    EcgRWaveSource::setInstance(&timed);
    benchAlgorithm(10, rounds, timed);
    benchAlgorithm(300, std::max(1, rounds / 2), timed);
    benchWindow(10, rounds, timed);
    benchWindow(300, std::max(1, rounds / 2), timed);
    EcgRWaveSource::setInstance(nullptr);
    return 0;
}
