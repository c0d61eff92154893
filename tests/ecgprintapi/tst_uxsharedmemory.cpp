#include "uxsharedmemory.h"

#include "appstartup.h"
#include "ecgprintrequest.h"
#include "otheruser.h"
#include "printfixture.h"
#include "tempappdir.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QtTest>
#include "veltrintest.h"

#include <cerrno>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>

class TstUxSharedMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutSegment();
    void sizeLimit_data();
    void sizeLimit();
    void shorterRecordLeavesZeros();
    void secondProcess();
    void staleSegmentIsRecovered();
    void segmentMadeFirstByAnotherUser();
    void foreignSegmentIsNeverAttached();
    void installationsHaveTheirOwnChannel();

private:
    PrivateIpcDir m_ipc;
    TempAppDir m_app;
};

// The installation's print channel (the key depends on the program directory).
static QString key()
{
    return EcgPrintRequest::channelKey();
}
static const int segmentSize = 102400;

static int writeBytes(UxSharedMemory &memory, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return memory.write(&buffer);
}

static QByteArray readBytes(UxSharedMemory &memory)
{
    QBuffer buffer;
    memory.read(&buffer);
    return buffer.data();
}

void TstUxSharedMemory::initTestCase()
{
    QVERIFY(m_ipc.isValid());
}

void TstUxSharedMemory::withoutSegment()
{
    UxSharedMemory memory;
    QBuffer buffer;
    buffer.setData("untouched");
    QCOMPARE(memory.write(&buffer), -1);
    QCOMPARE(memory.read(&buffer), -1);
    QCOMPARE(buffer.data(), QByteArray("untouched"));

    // No segment to attach to: nothing fits, and reads are empty.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("attach fail\\.$")));
    QVERIFY(!memory.open(QStringLiteral("no such segment")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Write size is too large\\. -- 0 9$")));
    QCOMPARE(memory.write(&buffer), -2);
    QCOMPARE(memory.read(&buffer), 0);
    QCOMPARE(EcgPrintRequest::readFrom(&memory).status, 0);
}

void TstUxSharedMemory::sizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("result");

    QTest::newRow("fills the segment") << segmentSize << segmentSize;
    QTest::newRow("one byte more") << segmentSize + 1 << -2;
}

void TstUxSharedMemory::sizeLimit()
{
    QFETCH(int, size);
    QFETCH(int, result);

    UxSharedMemory memory;
    QVERIFY(memory.create(key(), segmentSize));
    QCOMPARE(memory.size(), segmentSize);
    const QByteArray before = EcgPrintRequest::statusRecord(1).toBytes();
    QVERIFY(writeBytes(memory, before) > 0);

    if (result < 0)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Write size is too large\\. -- 102400 102401$")));
    const QByteArray data(size, '\xab');
    QCOMPARE(writeBytes(memory, data), result);
    const QByteArray image = readBytes(memory);
    QCOMPARE(image.size(), segmentSize);
    QCOMPARE(image.startsWith(before), result < 0);
    QCOMPARE(image == data, result > 0);

    // The lock was released: another program reads the segment too.
    int exitCode = -1;
    const QByteArray dump = runFakePrinter({ "dump", "4" }, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(dump.endsWith(result < 0 ? "00000001\n" : "abababab\n"));
}

void TstUxSharedMemory::shorterRecordLeavesZeros()
{
    UxSharedMemory memory;
    QVERIFY(memory.create(key(), segmentSize));
    EcgPrintRequest request;
    request.ecgName = QString(5000, QLatin1Char('n'));
    request.diagnoseInfo = QString(3000, QLatin1Char('d'));
    QVERIFY(request.writeTo(&memory) > 16000);

    const int written = EcgPrintRequest::statusRecord(EcgPrintRequest::Finished).writeTo(&memory);
    QCOMPARE(written, 74);
    const QByteArray image = readBytes(memory);
    QCOMPARE(image.size(), segmentSize);
    QCOMPARE(image.mid(written), QByteArray(segmentSize - written, '\0'));
    QCOMPARE(EcgPrintRequest::fromBytes(image).status, 3);
}

// Real shared memory between two processes: the request goes out, a status comes back.
void TstUxSharedMemory::secondProcess()
{
    UxSharedMemory memory;
    QVERIFY(memory.create(key(), segmentSize));
    const EcgPrintRequest request =
        EcgPrintRequest::request(QStringLiteral("ab"), QStringLiteral("{}"), QStringLiteral(""), false, true);
    QCOMPARE(request.writeTo(&memory), 26);

    int exitCode = -1;
    const QByteArray dump = runFakePrinter({ "dump", "32" }, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(QString::fromUtf8(dump),
             QStringLiteral("0\nab\n{}\n\n0\n1\n"
                            "00000000" "0000000400610062" "00000004007b007d" "00000000" "00" "01" "000000000000\n"));

    runFakePrinter({ "status", "3" }, &exitCode);
    QCOMPARE(exitCode, 0);
    const QByteArray image = readBytes(memory);
    // The status record, whose bytes the record test checks, and zeros after it.
    QCOMPARE(image.left(74), EcgPrintRequest::statusRecord(3).toBytes());
    QCOMPARE(image.mid(74), QByteArray(segmentSize - 74, '\0'));
}

void TstUxSharedMemory::staleSegmentIsRecovered()
{
    // A program that dies while attached leaves its segment behind.
    int exitCode = -1;
    runFakePrinter({ "crash", QString::number(segmentSize) }, &exitCode);
    QCOMPARE(exitCode, 0);
    UxSharedMemory memory;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("stale segment removed: ") + QRegularExpression::escape(key()) + QLatin1Char('$')));
    QVERIFY(memory.create(key(), segmentSize));
    memory.detach();

    // A segment still in use by a live program is never taken from it.
    QTemporaryDir dir;
    const QString printer = dir.filePath(QStringLiteral("Quillet"));
    QVERIFY(installFakePrinter(printer));
    UxSharedMemory first;
    QVERIFY(first.create(key(), segmentSize));
    QVERIFY(AppStartUp::startDetached(printer, { "started" }, QString()));
    QTRY_COMPARE(EcgPrintRequest::readFrom(&first).status, 1);
    first.detach();
    UxSharedMemory second;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("create error\\. .*")));
    QVERIFY(!second.create(key(), segmentSize));
    QCOMPARE(EcgPrintRequest::readFrom(&second).status, 0);

    // Once that program is killed, its segment is stale and is recovered.
    QVERIFY(AppStartUp::executeKill(printer));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("stale segment removed: ") + QRegularExpression::escape(key()) + QLatin1Char('$')));
    QVERIFY(second.create(key(), segmentSize));
    QCOMPARE(second.size(), segmentSize);
}

// Another local user makes segments first: under the names a shared
// temporary folder gives (the fixed "Veltrin" and the installation's key)
// and on every system key that the installation's key file, or a file made
// near it, could give (its inode and 40 on either side). The installation's
// user (a third uid here: root may attach to anything) still creates its
// channel, print after print, and the print program's side reads what it
// wrote; the key file and the segment are its owner's only.
void TstUxSharedMemory::segmentMadeFirstByAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("other users' segments need root to make");
    const unsigned owner = OtherUserId - 1;
    QTemporaryDir installation;
    QVERIFY(installation.isValid());
    QCOMPARE(::chown(QFile::encodeName(installation.path()).constData(), owner, owner), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_ipc.path()).constData(), 01777), 0);
    const QByteArray previousApp = qgetenv("VELTRIN_APP_DIR");
    qputenv("VELTRIN_APP_DIR", QFile::encodeName(installation.path()));
    const auto restore = qScopeGuard([&] { qputenv("VELTRIN_APP_DIR", previousApp); });
    const QString channel = EcgPrintRequest::channelKey();
    // A key file an earlier print left, whose inode the other user learnt.
    const QString keyFile = UxSharedMemory::keyFile(channel);
    {
        QFile file(keyFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(::chown(QFile::encodeName(keyFile).constData(), owner, owner), 0);
    struct stat keyInfo;
    QCOMPARE(::stat(QFile::encodeName(keyFile).constData(), &keyInfo), 0);

    const QByteArray made = runAsOtherUser([&] {
        QByteArray ids;
        for (const QString &name : { QStringLiteral("Veltrin"), channel }) {
            auto *memory = new QSharedMemory(name); // left attached: the segment stays
            if (!memory->create(segmentSize))
                return QByteArray("no segment ") + name.toUtf8();
        }
        for (long inode = long(keyInfo.st_ino) - 40; inode <= long(keyInfo.st_ino) + 40; ++inode) {
            const key_t systemKey = key_t((quint32('Q') << 24) | ((quint32(keyInfo.st_dev) & 0xff) << 16)
                                          | (quint32(inode) & 0xffff));
            const int id = ::shmget(systemKey, segmentSize, IPC_CREAT | IPC_EXCL | 0600);
            if (id >= 0)
                ids += QByteArray::number(id) + ' ';
            else if (errno != EEXIST) // a key some other segment holds is squatted too
                return QByteArray("no segment on a key file's key");
        }
        return ids + '.';
    });
    QVERIFY2(made.endsWith('.'), made.constData());
    QList<QByteArray> foreignIds = made.chopped(1).trimmed().split(' ');
    foreignIds.removeAll(QByteArray());

    const QByteArray seen = runAsOtherUser(
        [&] {
            QByteArray names;
            for (int print = 0; print < 10; ++print) {
                UxSharedMemory workstation;
                if (!workstation.create(channel, segmentSize))
                    return QByteArray("not created");
                const EcgPrintRequest request = EcgPrintRequest::request(
                    QStringLiteral("r%1.zelecg").arg(print), QStringLiteral("{}"), QString(), false, true);
                if (request.writeTo(&workstation) <= 0)
                    return QByteArray("not written");
                UxSharedMemory printer;
                if (!printer.open(channel))
                    return QByteArray("not opened");
                names += EcgPrintRequest::readFrom(&printer).ecgName.toUtf8() + ' ';
            }
            struct stat info;
            if (::stat(QFile::encodeName(keyFile).constData(), &info) != 0 || (info.st_mode & 0777) != 0600)
                return QByteArray("key file not owner-only");
            // A channel left in place for the look below.
            auto *kept = new UxSharedMemory;
            if (!kept->create(channel, segmentSize))
                return QByteArray("not created");
            return names;
        },
        owner);
    // Nobody finds the channel from what another user can see of the key
    // file: no segment of the installation's user stands on the system key
    // its inode gives (another user's squatted segment may).
    const key_t guessed = ::ftok(QFile::encodeName(keyFile).constData(), 'Q');
    const int guessedId = ::shmget(guessed, 0, 0);
    struct shmid_ds guessedInfo = {};
    const bool ownersOnGuessedKey = guessedId >= 0 && ::shmctl(guessedId, IPC_STAT, &guessedInfo) == 0
                                    && guessedInfo.shm_perm.uid == owner;
    QFile kept(keyFile);
    bool named = false;
    const int keptId = kept.open(QIODevice::ReadOnly) ? kept.readAll().trimmed().toInt(&named) : -1;
    struct shmid_ds keptInfo = {};
    if (named && ::shmctl(keptId, IPC_STAT, &keptInfo) == 0 && keptInfo.shm_perm.uid == owner)
        ::shmctl(keptId, IPC_RMID, nullptr);
    if (ownersOnGuessedKey)
        ::shmctl(guessedId, IPC_RMID, nullptr);
    for (const QByteArray &id : foreignIds)
        ::shmctl(id.toInt(), IPC_RMID, nullptr);
    for (const QString &name : { QStringLiteral("Veltrin"), channel }) {
        QSharedMemory left(name); // root removes the other user's segments
        if (left.attach())
            left.detach();
    }
    QVERIFY2(!ownersOnGuessedKey, "the channel's segment stands on the key file's system key");
    QCOMPARE(seen, QByteArray("r0.zelecg r1.zelecg r2.zelecg r3.zelecg r4.zelecg r5.zelecg r6.zelecg "
                              "r7.zelecg r8.zelecg r9.zelecg "));
}

// The key file names a segment that is not the installation user's own (its
// id was taken by another user's segment after the channel's went): neither
// side attaches to it, and the next create makes a channel of its own.
void TstUxSharedMemory::foreignSegmentIsNeverAttached()
{
    if (::geteuid() != 0)
        QSKIP("another user's segment needs root to make");
    const QByteArray made = runAsOtherUser([] {
        const int id = ::shmget(IPC_PRIVATE, segmentSize, IPC_CREAT | 0666);
        return id < 0 ? QByteArray() : QByteArray::number(id);
    });
    const int foreignId = made.toInt();
    QVERIFY2(!made.isEmpty(), "no segment of another user");
    {
        QFile file(UxSharedMemory::keyFile(key()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(made + '\n');
    }
    UxSharedMemory printer;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("attach fail\\.$")));
    QVERIFY(!printer.open(key()));
    UxSharedMemory workstation;
    QVERIFY(workstation.create(key(), segmentSize));
    struct shmid_ds info;
    QCOMPARE(::shmctl(foreignId, IPC_STAT, &info), 0); // left alone
    ::shmctl(foreignId, IPC_RMID, nullptr);
    QVERIFY(EcgPrintRequest::request(QStringLiteral("own.zelecg"), QStringLiteral("{}"), QString(), false, true)
                .writeTo(&workstation) > 0);
    QVERIFY(printer.open(key()));
    QCOMPARE(EcgPrintRequest::readFrom(&printer).ecgName, QStringLiteral("own.zelecg"));
}

// Two installations on one machine print at the same time: each has its own
// key and segment, and neither reads the other's request.
void TstUxSharedMemory::installationsHaveTheirOwnChannel()
{
    const QString here = EcgPrintRequest::channelKey();
    UxSharedMemory first;
    QVERIFY(first.create(here, segmentSize));
    QVERIFY(EcgPrintRequest::request(QStringLiteral("here.zelecg"), QStringLiteral("{}"), QString(), false, true)
                .writeTo(&first) > 0);
    {
        TempAppDir other;
        const QString there = EcgPrintRequest::channelKey();
        QVERIFY(there != here);
        QVERIFY(UxSharedMemory::keyFile(there) != UxSharedMemory::keyFile(here));
        UxSharedMemory second;
        QVERIFY(second.create(there, segmentSize));
        QVERIFY(EcgPrintRequest::request(QStringLiteral("there.zelecg"), QStringLiteral("{}"), QString(), false, true)
                    .writeTo(&second) > 0);
        UxSharedMemory reader;
        QVERIFY(reader.open(there));
        QCOMPARE(EcgPrintRequest::readFrom(&reader).ecgName, QStringLiteral("there.zelecg"));
    }
    UxSharedMemory reader;
    QVERIFY(reader.open(here));
    QCOMPARE(EcgPrintRequest::readFrom(&reader).ecgName, QStringLiteral("here.zelecg"));
}

VELTRIN_TEST_GUILESS_MAIN(TstUxSharedMemory)
#include "tst_uxsharedmemory.moc"
