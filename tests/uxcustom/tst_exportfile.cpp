// ExportFile's temporary folders and part files, and the sweeps that remove
// those of killed exports: a folder or part file is locked while its holder
// lives, a sweep never takes one whose holder lives, not even at the instant
// the holder is locking it, and takes it once the holder is gone.
#include <QtTest>
#include "veltrintest.h"

#include "exportfile.h"

#include <QTemporaryDir>

#include <atomic>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// While armed, every exclusive flock() of this program first runs a whole
// sweep, as another export may at that instant: the moment a sweep can hurt
// a holder most is just before its lock takes hold.
std::atomic<bool> sweepBeforeLocking{ false };
std::atomic<int> sweepsBeforeLocking{ 0 };
thread_local bool sweeping = false;                 // the sweep's own look at a lock
QString sweptExportFolder;                          // swept for part files when set, else the temporary folders

void sweep()
{
    sweeping = true;
    if (sweptExportFolder.isEmpty())
        ExportFile::removeTemporaryLeftovers();
    else
        ExportFile::removeExportLeftovers(sweptExportFolder);
    sweeping = false;
}

} // namespace

// This program's flock(), in front of the C library's.
extern "C" int flock(int fd, int operation) noexcept
{
    if (sweepBeforeLocking.load() && !sweeping && (operation & LOCK_EX)) {
        sweep();
        ++sweepsBeforeLocking;
    }
    return int(::syscall(SYS_flock, fd, operation));
}

class TstExportFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lockFolderHoldsItsFolder();
    void sweepKeepsAFolderBeingLocked();
    void sweepKeepsAPartBeingWritten_data();
    void sweepKeepsAPartBeingWritten();

private:
    QTemporaryDir m_tmp;                            // the system's temporary folder, for the test
    QByteArray m_previousTmp;
    bool m_hadTmp = false;
};

void TstExportFile::init()
{
    QVERIFY(m_tmp.isValid());
    m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    m_previousTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
}

void TstExportFile::cleanup()
{
    sweepBeforeLocking = false;
    sweptExportFolder.clear();
    if (m_hadTmp)
        qputenv("TMPDIR", m_previousTmp);
    else
        qunsetenv("TMPDIR");
}

// A locked folder holds one file, "lock", that another open file cannot
// lock while the holder keeps it and can once the holder lets it go; the
// lock does not pass to programs the holder starts; a folder that cannot
// take a lock is left as it was.
void TstExportFile::lockFolderHoldsItsFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile lock;
    QVERIFY(ExportFile::lockFolder(dir.path(), &lock));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ ExportFile::temporaryLockName() });
    const QByteArray lockPath = QFile::encodeName(dir.filePath(ExportFile::temporaryLockName()));
    const int probe = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(probe >= 0);
    QCOMPARE(::flock(probe, LOCK_EX | LOCK_NB), -1);
    QVERIFY(::fcntl(lock.handle(), F_GETFD) & FD_CLOEXEC);
    lock.close();
    QCOMPARE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    ::close(probe);

    QFile again;
    QVERIFY(!ExportFile::lockFolder(dir.filePath(QStringLiteral("missing")), &again));
    QVERIFY(!again.isOpen());
}

// A sweep that runs while an export locks its new record folder (another
// export's, or another program's) leaves the folder whole; so does every
// sweep while the export holds it; the first sweep after the export lets
// it go removes it.
void TstExportFile::sweepKeepsAFolderBeingLocked()
{
    QTemporaryDir folder(ExportFile::temporaryFolderTemplate());
    QVERIFY(folder.isValid());
    QFile lock;
    sweepBeforeLocking = true;
    const bool locked = ExportFile::lockFolder(folder.path(), &lock);
    sweepBeforeLocking = false;
    QVERIFY(locked);
    QVERIFY(sweepsBeforeLocking.load() > 0);
    QVERIFY(QFileInfo::exists(folder.filePath(ExportFile::temporaryLockName())));

    QFile record(folder.filePath(QStringLiteral("record.zelecg")));
    QVERIFY2(record.open(QIODevice::WriteOnly) && record.write(QByteArray(512, 'r')) == 512 && record.flush(),
             qPrintable(record.errorString()));
    record.close();
    QCOMPARE(ExportFile::removeTemporaryLeftovers(), 0);
    QVERIFY(record.exists());

    lock.close();
    QCOMPARE(ExportFile::removeTemporaryLeftovers(), 1);
    QVERIFY(!QFileInfo::exists(folder.path()));
}

void TstExportFile::sweepKeepsAPartBeingWritten_data()
{
    QTest::addColumn<bool>("replacing");            // a file of the target's name is there already
    QTest::newRow("new file") << false;
    QTest::newRow("file replaced") << true;
}

// Another export into the same folder sweeps it for the part files of
// killed exports when it starts, at any instant of this one's: just before
// this one locks its part file and while it writes it. The part file is
// never taken: the export completes with its whole content, and nothing is
// left beside it.
void TstExportFile::sweepKeepsAPartBeingWritten()
{
    QFETCH(bool, replacing);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("report.xml"));
    if (replacing) {
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    }
    const QByteArray content(64 * 1024, 'x');
    sweptExportFolder = folder.path();
    sweepBeforeLocking = true;
    const int sweepsBefore = sweepsBeforeLocking.load();
    QString error;
    const bool written = ExportFile::writeWhole(target, [&](const QString &part) {
        QFile file(part);
        if (!file.open(QIODevice::WriteOnly) || file.write(content.left(1000)) != 1000 || !file.flush())
            return false;
        sweep();                                    // another export starts meanwhile
        return file.write(content.mid(1000)) == content.size() - 1000 && file.flush();
    }, &error);
    sweepBeforeLocking = false;
    QVERIFY2(written, qPrintable(error));
    QVERIFY(sweepsBeforeLocking.load() > sweepsBefore);
    QFile result(target);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), content);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ QStringLiteral("report.xml") });
}

VELTRIN_TEST_GUILESS_MAIN(TstExportFile)
#include "tst_exportfile.moc"
