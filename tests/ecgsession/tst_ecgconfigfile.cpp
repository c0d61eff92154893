/*
 * Exercises the static helpers of EcgConfigFile inside a temporary application directory. It
 * covers read() and its result states, save() with writes made to fail by FileSizeLimit, the
 * backup kept at backupPath(), and moveAside() with names stamped by the clock that
 * FixedConfigClock holds still. Expected debug messages are declared with QTest::ignoreMessage
 * before each call that logs them. Every test checks what is on disk afterwards as well as the
 * returned value.
 */
#include "ecgconfigfile.h"

#include "configfixture.h"
#include "tempappdir.h"

#include <QtTest>
#include "veltrintest.h"

class TstEcgConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void failedSaveKeepsOldFile();
    void staleBackup_data();
    void staleBackup();
    void moveAside();
};

// The path is relative to the temporary directory. Its config subdirectory appears only when
// writeBytes or mkpath creates it.
static const QString configName = QStringLiteral("config/test.json");

void TstEcgConfigFile::read_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a directory in its place
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("keys");

    // Every failing state leaves the caller's object as it was, still holding only old.
    QTest::newRow("missing") << QByteArray() << int(EcgConfigFile::Missing) << QStringList{ "old" };
    QTest::newRow("directory") << QByteArray("<dir>") << int(EcgConfigFile::Unreadable) << QStringList{ "old" };
    QTest::newRow("empty file") << QByteArray("") << int(EcgConfigFile::Invalid) << QStringList{ "old" };
    QTest::newRow("cut off") << QByteArray("{\"a\": ") << int(EcgConfigFile::Invalid) << QStringList{ "old" };
    // A top-level array still reads as Ok, but it replaces the object with an empty one.
    QTest::newRow("array") << QByteArray("[1, 2]") << int(EcgConfigFile::Ok) << QStringList();
    QTest::newRow("object") << QByteArray("{\"a\": 1, \"b\": {}}") << int(EcgConfigFile::Ok) << QStringList{ "a", "b" };
}

void TstEcgConfigFile::read()
{
    QFETCH(QByteArray, content);
    QFETCH(int, state);
    QFETCH(QStringList, keys);

    TempAppDir dir;
    const QString path = dir.filePath(configName);
    // mkpath puts a directory at the file's own path, so the file exists but cannot be read as
    // one, which gives Unreadable rather than Missing.
    if (content == "<dir>")
        QVERIFY(QDir().mkpath(path));
    else if (!content.isNull())
        writeBytes(path, content);
    // Missing logs its own message naming the file. The other failures only need some text after a
    // closing bracket.
    if (state == EcgConfigFile::Missing)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("配置文件“test\\.json”尚不存在，使用默认设置。$")));
    else if (state != EcgConfigFile::Ok)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\] .+")));

    // The object starts non-empty, so the test can see whether read() replaced it.
    QJsonObject object{ { "old", true } };
    QCOMPARE(int(EcgConfigFile::read(path, &object)), state);
    QCOMPARE(object.keys(), keys);
}

void TstEcgConfigFile::failedSaveKeepsOldFile()
{
    TempAppDir dir;
    const QString path = dir.filePath(configName);
    const QByteArray before = "{\"kept\": true}";
    writeBytes(path, before);

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("写入配置异常！$")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("test\\.json 文件打开失败！$")));
    bool saved = true;
    {
        // RLIMIT_FSIZE is lowered only inside this block, so the reads and checks that follow run
        // without it.
        FileSizeLimit limit;
        QVERIFY(limit.isActive());
        // The value is twice the 4096-byte limit, so the write stops part way.
        saved = EcgConfigFile::save(path, QJsonObject{ { "big", FileSizeLimit::tooLong() } });
    }
    QVERIFY(!saved);
    // The old bytes survive unchanged. The directory listing that follows shows that no temporary
    // or backup file is left.
    QCOMPARE(readBytes(path), before);
    // No temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{ "test.json" });

    // A directory where the file should be cannot be replaced.
    const QString blocked = dir.filePath(QStringLiteral("config/blocked.json"));
    // The directory has an entry inside, so it is not an empty directory.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("写入配置异常！$")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("blocked\\.json 文件打开失败！$")));
    QVERIFY(!EcgConfigFile::save(blocked, QJsonObject{ { "a", 1 } }));
    QVERIFY(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
}

void TstEcgConfigFile::staleBackup_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<QByteArray>("fileAfter"); // "<new>": the saved object
    QTest::addColumn<bool>("backupAfter");

    // A stale backup is already present, and a good save removes it whether or not the file
    // existed.
    QTest::newRow("saved over a file") << true << false << QByteArray("<new>") << false;
    QTest::newRow("saved without the file") << false << false << QByteArray("<new>") << false;
    // When a save fails with no file at the path, the backup's content ends up at the path and no
    // backup remains.
    QTest::newRow("failed, backup restored") << false << true << QByteArray("{\"backup\": 1}") << false;
    // When a save fails over an existing file, the file is unchanged and the stale backup is still
    // there.
    QTest::newRow("failed, file kept") << true << true << QByteArray("{\"file\": 1}") << true;
}

void TstEcgConfigFile::staleBackup()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, saveFails);
    QFETCH(QByteArray, fileAfter);
    QFETCH(bool, backupAfter);

    TempAppDir dir;
    const QString path = dir.filePath(configName);
    const QString backup = EcgConfigFile::backupPath(path);
    QCOMPARE(backup, path + QStringLiteral("-bak"));
    // A stale backup exists before every save.
    writeBytes(backup, "{\"backup\": 1}");
    if (fileExists)
        writeBytes(path, "{\"file\": 1}");

    // Only the failing rows carry a text longer than the limit.
    const QJsonObject object{ { "saved", saveFails ? FileSizeLimit::tooLong() : QStringLiteral("yes") } };
    bool saved;
    if (saveFails) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("写入配置异常！$")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("文件打开失败！$")));
        // The limit lives only until the end of this branch, so it covers just the save.
        FileSizeLimit limit;
        saved = EcgConfigFile::save(path, object);
    } else {
        saved = EcgConfigFile::save(path, object);
    }
    QCOMPARE(saved, !saveFails);
    if (fileAfter == "<new>")
        QCOMPARE(readObject(path), object);
    else
        QCOMPARE(readBytes(path), fileAfter);
    QCOMPARE(QFileInfo::exists(backup), backupAfter);
}

void TstEcgConfigFile::moveAside()
{
    TempAppDir dir;
    // The clock is held still, and timeText() renders it in the same yyyy-MM-dd HH:mm:ss form.
    FixedConfigClock clock(QStringLiteral("2026-12-13 08:09:10"));
    QCOMPARE(EcgConfigFile::timeText(), QStringLiteral("2026-12-13 08:09:10"));

    const QString path = dir.filePath(configName);
    // A missing file counts as already moved.
    QVERIFY(EcgConfigFile::moveAside(path)); // nothing there: nothing in the way

    writeBytes(path, "{broken");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("已移至 .*test\\.json-unreadable-20261213080910$")));
    // The file is renamed to its path plus -unreadable- and the clock's time as digits without
    // separators.
    QVERIFY(EcgConfigFile::moveAside(path));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(readBytes(path + QStringLiteral("-unreadable-20261213080910")), QByteArray("{broken"));

    // A second broken file in the same second never replaces the first one.
    writeBytes(path, "{also broken");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("无法移走！$")));
    // The same second gives the same name. Because that name is taken, the move fails and both
    // files stay as they were.
    QVERIFY(!EcgConfigFile::moveAside(path));
    QCOMPARE(readBytes(path), QByteArray("{also broken"));
    QCOMPARE(readBytes(path + QStringLiteral("-unreadable-20261213080910")), QByteArray("{broken"));

    // Only files are moved.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("不是文件！$")));
    // A directory at the path is refused with its own message and left in place.
    QVERIFY(!EcgConfigFile::moveAside(path));
    QVERIFY(QFileInfo(path).isDir());
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgConfigFile)
#include "tst_ecgconfigfile.moc"
