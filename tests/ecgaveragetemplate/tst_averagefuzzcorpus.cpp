// Replays every input of the median-beat fuzz corpus through the fuzz
// harness: no broken rule of the algorithm or the averaging, and the corpus
// as a whole reaches a finished analysis, a refused one and an averaged
// beat. The sanitizer build adds the memory and undefined-behaviour checks.
#include <QtTest>
#include "veltrintest.h"

#include "averagefuzz.h"

class TstAverageFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
    void corpusReachesEveryOutcome();

private:
    static QDir corpusDir() { return QDir(QStringLiteral(VELTRIN_TEST_DATA_DIR "/fuzz-average")); }

    int m_analysed = 0;
    int m_refused = 0;
    int m_averaged = 0;
};

void TstAverageFuzzCorpus::replay_data()
{
    QTest::addColumn<QString>("path");
    const QStringList names = corpusDir().entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << corpusDir().filePath(name);
}

void TstAverageFuzzCorpus::replay()
{
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const AverageFuzz::Summary s =
        AverageFuzz::run(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    QVERIFY2(s.violation.isEmpty(), qPrintable(s.violation));
    (s.analysed ? m_analysed : m_refused)++;
    m_averaged += s.averaged;
}

void TstAverageFuzzCorpus::corpusReachesEveryOutcome()
{
    QVERIFY(corpusDir().entryList(QDir::Files).size() >= 10);
    QVERIFY(m_analysed > 0);
    QVERIFY(m_refused > 0);
    QVERIFY(m_averaged > 0);
}

VELTRIN_TEST_GUILESS_MAIN(TstAverageFuzzCorpus)

#include "tst_averagefuzzcorpus.moc"
