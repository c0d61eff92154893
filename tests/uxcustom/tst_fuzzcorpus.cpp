// Replays every input of the record-file fuzz corpus through the fuzz
// harness. The harness aborts on a broken invariant (a loaded record that
// does not survive a write and a reload, a facade that disagrees with
// ecg_load, an update that does not store); the sanitizer build adds memory
// and undefined-behaviour checks. The hostile inputs must come out as
// their names say.
#include <QtTest>
#include "veltrintest.h"

#include "ecgloadfuzz.h"
#include "stdoutcapture.h"
#include "tempappdir.h"

class TstFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
    void corpusReachesBothOutcomes();

private:
    static QDir corpusDir() { return QDir(QStringLiteral(VELTRIN_TEST_DATA_DIR "/fuzz")); }
    int runFile(const QString &path);

    TempAppDir m_dir;
    int m_loaded = 0;
    int m_refused = 0;
};

int TstFuzzCorpus::runFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    int loaded = -1;
    captureStdout([&] {
        loaded = EcgLoadFuzz::runOne(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                     std::size_t(bytes.size()), m_dir.path());
    });
    return loaded;
}

void TstFuzzCorpus::replay_data()
{
    QTest::addColumn<QString>("path");
    const QStringList names = corpusDir().entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << corpusDir().filePath(name);
}

void TstFuzzCorpus::replay()
{
    QFETCH(QString, path);
    const int loaded = runFile(path);
    QVERIFY(loaded == 0 || loaded == 1);
    (loaded ? m_loaded : m_refused)++;
    const QString name = QFileInfo(path).fileName();
    if (name.startsWith("seed-") || name.startsWith("hostile-lead-count") || name.startsWith("hostile-month"))
        QCOMPARE(loaded, 1);
    if (name.endsWith("-blocks.zelecg"))
        QCOMPARE(loaded, 0);
}

void TstFuzzCorpus::corpusReachesBothOutcomes()
{
    // The checksum is recomputed by the harness, so the corpus holds files
    // the loader accepts and files its own checks refuse.
    QVERIFY(m_loaded + m_refused >= 10);
    QVERIFY(m_loaded > 0);
    QVERIFY(m_refused > 0);
}

VELTRIN_TEST_GUILESS_MAIN(TstFuzzCorpus)
#include "tst_fuzzcorpus.moc"
