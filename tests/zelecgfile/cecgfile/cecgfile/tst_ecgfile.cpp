// The record file container: layout, checksum and the bounds of what it loads.
#include <QtTest>
#include "veltrintest.h"

#include "ecgfile.h"
#include "get_suggested_gain.h"
#include "md5.h"

#include "stdoutcapture.h"
#include "tempappdir.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns an empty array both when the file cannot be opened and when it is empty, so callers that
// need real bytes check for emptiness instead.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only when every byte is written; WriteOnly truncates an existing file first, so a
// shorter image fully replaces a longer one.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Reads four bytes in host byte order through memcpy, so the offset needs no alignment; the caller
// keeps offset + 4 within the array.
qint32 int32At(const QByteArray &b, int offset)
{
    qint32 v;
    memcpy(&v, b.constData() + offset, 4);
    return v;
}

// Host-order counterpart of int32At; nothing is appended, so the array must already reach offset +
// 4.
void setInt32At(QByteArray &b, int offset, qint32 v)
{
    memcpy(b.data() + offset, &v, 4);
}

// Recomputes the stored MD5 text so that a file with a doctored body still
// passes the checksum: what is left is the loader's own bounds checking.
void resign(QByteArray &b)
{
    char text[MD5_TEXT_SIZE];
    // Digests only the bytes from 128 on, the body after the 128-byte head, so the array must be
    // at least 128 bytes long.
    md5_text(b.constData() + 128, size_t(b.size() - 128), text);
    // Clears bytes 8 through 43, the whole text field up to the entry count at 44, so the 32 hex
    // characters copied next are followed by NULs and read back as a C string.
    memset(b.data() + 8, 0, 36);
    memcpy(b.data() + 8, text, 32);
}

// Four bytes in host order, used here for the length word that opens every block.
QByteArray int32Bytes(qint32 v)
{
    return QByteArray(reinterpret_cast<const char *>(&v), 4);
}

// A signed image of count catalogue pairs (tags 0x100, 0x101, ...) whose
// offsets are given relative to the block area that follows the catalogue.
QByteArray craftedImage(const QVector<qint32> &offsets, const QByteArray &blocks)
{
    const int n = offsets.size();
    // A 128-byte head followed by one 8-byte pair (tag, absolute offset) per entry; with two
    // entries the block area starts at byte 144.
    QByteArray b(128 + 8 * n, '\0');
    // The entry count is the word at byte 44 of the head.
    setInt32At(b, 44, n);
    for (int i = 0; i < n; ++i) {
        setInt32At(b, 128 + 8 * i, 0x100 + i);
        // Turns the relative offset into a file offset: with two entries and offsets { 0, 50 } the
        // pairs hold 144 and 194.
        setInt32At(b, 132 + 8 * i, 128 + 8 * n + offsets[i]);
    }
    b += blocks;
    // Signing last makes the checksum cover the finished body, so any rejection must come from the
    // loader's structural checks.
    resign(b);
    return b;
}

// The image of a resting record that has what the suggested gain needs,
// with the given lead count and recording month.
QByteArray recordImage(const QString &path, qint32 leads, qint32 month)
{
    // Writes the record through the library itself and reads the bytes back, so the image is
    // whatever ecg_exec produces for these values.
    ecg_head_t *h = ecg_init();
    const int samples = 10;
    // 10 × 19 × 2 gives 380 bytes, each 0x01.
    QByteArray wave(samples * 19 * 2, '\1');
    ecg_set_int(h, ECG_NO_BASE_TYPE, 0);
    ecg_set_int(h, ECG_NO_BASE_SECOND, samples);
    ecg_set_int(h, ECG_NO_BASE_LEAD, leads);
    ecg_set_text(h, ECG_NO_BASE_LAYOUT, "3x4");
    ecg_setopt(h, ECG_NO_WAVEFORM_DATA, wave.constData(), wave.size());
    // The size entry repeats the length of the data block set just above.
    ecg_set_int(h, ECG_NO_WAVEFORM_SIZE, wave.size());
    ecg_time_t t = {};
    t.year = 2026;
    // Only the month varies between rows; the day stays 13.
    t.mon = month;
    t.mday = 13;
    ecg_set_time(h, ECG_NO_BASE_TIME, &t);
    // Every row writes to the same scratch path; the image is read back before the next row
    // overwrites it.
    const bool ok = ecg_exec(h, QFile::encodeName(path).constData()) == 1;
    ecg_free(h);
    // An empty result marks a failed write, which hostileFilesStayBounded rejects up front.
    return ok ? readAll(path) : QByteArray();
}

// The temporary files beside a record.
QStringList tempFilesOf(const QString &dir)
{
    // Hidden files are listed too, so a temporary whose name starts with a dot would still be
    // counted.
    return QDir(dir).entryList(QStringList() << "*.tmp", QDir::Files | QDir::Hidden);
}

} // namespace

// Each private slot is a QtTest case; a slot ending in _data supplies rows that its partner runs
// once each through QFETCH.
class TstEcgFile : public QObject
{
    Q_OBJECT

private slots:
    void emptyContainer();
    void layoutInAscendingTagOrder();
    void setReplacesInPlace();
    void deleteAbsentTag();
    void corruptionIsRejected_data();
    void corruptionIsRejected();
    void upperCaseChecksumLoads();
    void malformedFilesAreRejected_data();
    void malformedFilesAreRejected();
    void typedReadersCheckSize();
    void directAccess();
    void dumpOrderAndFormats();
    void failedWriteKeepsPreviousFile();
    void reservedWordsSurvive();
    void rewriteKeepsAccessRights();
    void failedSetIsSticky_data();
    void failedSetIsSticky();
    void hostileFilesStayBounded_data();
    void hostileFilesStayBounded();
    void killedSavesLeaveOneTemporary();
    void largeFilesLoadWhole_data();
    void largeFilesLoadWhole();

private:
    // Writes the shared sample record and returns its bytes; an empty array means the write
    // failed.
    QByteArray sampleFile(QString *path);
    // One directory shared by all cases, so sample.zelecg is rewritten by each case that calls
    // sampleFile.
    TempAppDir m_dir;
};

// A small container with three entries written in scrambled order.
QByteArray TstEcgFile::sampleFile(QString *path)
{
    *path = m_dir.filePath(QStringLiteral("sample.zelecg"));
    ecg_head_t *h = ecg_init();
    ecg_set_text(h, ECG_NO_PATIENT_NAME, "张三");
    ecg_set_int(h, ECG_NO_BASE_LEAD, 12);
    ecg_set_float(h, ECG_NO_BASE_SPEED, 25.f);
    // ecg_exec returns 1 on success; any other result yields an empty image, which the callers'
    // comparisons then catch.
    const bool ok = ecg_exec(h, QFile::encodeName(*path).constData()) == 1;
    ecg_free(h);
    return ok ? readAll(*path) : QByteArray();
}

void TstEcgFile::emptyContainer()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.zelecg"));
    ecg_head_t *h = ecg_init();
    QVERIFY(h);
    // An initialised container with no entries still writes: just the 128-byte head.
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    ecg_free(h);

    const QByteArray b = readAll(path);
    QCOMPARE(b.size(), 128);
    // The checksum text starts at byte 8; with no body it is the MD5 of zero bytes.
    QCOMPARE(QByteArray(b.constData() + 8), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
    QCOMPARE(int32At(b, 44), 0);
    // Bytes 48 to 127 of the head are left zero.
    QCOMPARE(b.mid(48), QByteArray(80, '\0'));

    // The file digest of the whole file differs from the body digest the head carries.
    char whole[MD5_TEXT_SIZE];
    QVERIFY(md5_file(QFile::encodeName(path).constData(), whole));
    // md5_file digests all 128 bytes, head included, matching QCryptographicHash over the same
    // bytes rather than the text stored at byte 8.
    QCOMPARE(QByteArray(whole), QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());

    h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    // Loading an empty container gives count 0 and a null list head rather than a failure.
    QCOMPARE(h->count, 0);
    QVERIFY(!h->first);
    ecg_free(h);
}

void TstEcgFile::layoutInAscendingTagOrder()
{
    QString path;
    const QByteArray b = sampleFile(&path);
    // Tags 0x0105 (4 bytes), 0x0112 (4 bytes), 0x0202 ("张三" + NUL: 7 bytes).
    QCOMPARE(int32At(b, 44), 3);
    // Each entry costs 12 bytes (an 8-byte pair and a 4-byte length word) plus its data: 128 + 36
    // + 15 = 179.
    QCOMPARE(b.size(), 128 + 12 * 3 + 4 + 4 + 7);
    // Columns are tag, block offset and block length: 152 = 128 + 3 × 8, 160 = 152 + 4 + 4 and 168
    // = 160 + 4 + 4.
    const int expected[3][3] = { { ECG_NO_BASE_LEAD, 152, 4 },
                                 { ECG_NO_BASE_SPEED, 160, 4 },
                                 { ECG_NO_PATIENT_NAME, 168, 7 } };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int32At(b, 128 + 8 * i), expected[i][0]);
        QCOMPARE(int32At(b, 128 + 8 * i + 4), expected[i][1]);
        // The word at a block offset is that block's length; the data starts four bytes later.
        QCOMPARE(int32At(b, expected[i][1]), expected[i][2]);
    }
    // The name data begins at 168 + 4 = 172 and ends in its NUL.
    QCOMPARE(QByteArray(b.constData() + 172), QByteArray("张三"));

    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    int i = 0;
    // The loaded list keeps the ascending tag order and the offsets read from the file.
    for (ecg_opt_t *p = h->first; p; p = p->next, ++i) {
        QCOMPARE(p->tag, expected[i][0]);
        QCOMPARE(p->offset, expected[i][1]);
        QCOMPARE(p->size, expected[i][2]);
    }
    QCOMPARE(i, 3);
    // After a write every entry's offset is that of its block in the new file.
    ecg_set_int(h, ECG_NO_BASE_TYPE, 0);
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    const QByteArray again = readAll(path);
    for (ecg_opt_t *p = h->first; p; p = p->next)
        QCOMPARE(int32At(again, p->offset), p->size);
    ecg_free(h);
}

void TstEcgFile::setReplacesInPlace()
{
    ecg_head_t *h = ecg_init();
    ecg_set_text(h, 0x0203, "a");
    ecg_set_text(h, 0x0201, "longer text");
    ecg_set_text(h, 0x0202, "b");
    // Replacing with shorter text resizes the entry; the empty text still takes one byte for its
    // NUL.
    ecg_set_text(h, 0x0201, "");        // shorter: one NUL
    ecg_setopt(h, 0x0202, nullptr, 0);  // zero length
    int size = -1;
    // ecg_getopt_sized returns the data pointer and writes the block length through its third
    // argument.
    QCOMPARE(QByteArray(static_cast<const char *>(ecg_getopt_sized(h, 0x0201, &size))), QByteArray());
    QCOMPARE(size, 1);
    // A zero-length entry still exists: the getter returns non-null with size 0.
    QVERIFY(ecg_getopt_sized(h, 0x0202, &size));
    QCOMPARE(size, 0);
    QList<int> tags;
    for (ecg_opt_t *p = h->first; p; p = p->next)
        tags << p->tag;
    // The list is ordered by tag, not by insertion, and replacing a tag never adds a second entry
    // for it.
    QCOMPARE(tags, (QList<int>{ 0x0201, 0x0202, 0x0203 }));

    // A negative length changes nothing (it would make the written file unloadable).
    int stored = -1;
    // Both calls return 0: the existing entry keeps its one-byte value and tag 0x0204 is never
    // created.
    QCOMPARE(ecg_setopt(h, 0x0201, "abcd", -4), 0);
    QCOMPARE(ecg_setopt(h, 0x0204, "abcd", -4), 0);
    QVERIFY(ecg_getopt_sized(h, 0x0201, &stored));
    QCOMPARE(stored, 1);
    QVERIFY(!ecg_getopt(h, 0x0204));
    ecg_free(h);
}

void TstEcgFile::deleteAbsentTag()
{
    ecg_head_t *h = ecg_init();
    // Deleting from an empty container returns 0.
    QCOMPARE(ecg_delopt(h, 7), 0);
    ecg_set_int(h, 7, 1);
    ecg_set_int(h, 9, 2);
    // A tag lying between two present tags is still absent: 0, and the list is untouched.
    QCOMPARE(ecg_delopt(h, 8), 0);
    QCOMPARE(h->first->tag, 7);
    QCOMPARE(h->first->next->tag, 9);
    // Returns 1 only when an entry was removed; removing the head makes its successor the first
    // entry.
    QCOMPARE(ecg_delopt(h, 7), 1);
    QCOMPARE(h->first->tag, 9);
    QVERIFY(!ecg_getopt(h, 7));
    ecg_free(h);
}

void TstEcgFile::corruptionIsRejected_data()
{
    // Offsets are into the sample file: 128 and 132 are the first catalogue pair, 152 and 156 the
    // first block's length word and first data byte, -1 the last byte and 8 the stored checksum
    // text.
    QTest::addColumn<int>("offset");
    QTest::newRow("catalogue tag") << 128;
    QTest::newRow("catalogue offset") << 132;
    QTest::newRow("block length") << 152;
    QTest::newRow("first data byte") << 156;
    QTest::newRow("last byte") << -1;
    QTest::newRow("md5 text") << 8;
}

void TstEcgFile::corruptionIsRejected()
{
    QFETCH(int, offset);
    QString path;
    QByteArray b = sampleFile(&path);
    // A negative row value counts from the end: -1 becomes b.size() - 1.
    const int at = offset < 0 ? b.size() - 1 : offset;
    // Flipping the low bit without re-signing puts the body and the stored text out of step, so
    // every row must fail on MD5 rather than on bounds.
    b[at] = char(b[at] ^ 0x01);
    QVERIFY(writeAll(path, b));
    ecg_head_t *h = nullptr;
    const QByteArray printed = captureStdout([&] { h = ecg_load(QFile::encodeName(path).constData()); });
    QVERIFY(!h);
    QVERIFY(printed.contains("Func:[ecg_load]"));
    QVERIFY(printed.contains("MD5验证失败! file_md5:("));
}

void TstEcgFile::upperCaseChecksumLoads()
{
    QString path;
    QByteArray b = sampleFile(&path);
    // Bytes 8 to 39 are the 32 hex characters; the record must still load once they are
    // upper-cased, so the loader's comparison ignores letter case.
    for (int i = 8; i < 40; ++i)
        b[i] = char(toupper(b[i]));
    QVERIFY(writeAll(path, b));
    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    int leads = 0;
    QVERIFY(ecg_get_int(h, ECG_NO_BASE_LEAD, &leads));
    QCOMPARE(leads, 12);
    ecg_free(h);
}

void TstEcgFile::malformedFilesAreRejected_data()
{
    // Each row doctors the sample file and re-signs it, except the 127-byte
    // file; the re-signed rows must pass the checksum and fail on bounds.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("message");
    const QByteArray bounds = "越界!";
    // The only row not re-signed: 127 bytes cannot hold the 128-byte head, and the message names
    // the path and the size.
    QTest::newRow("127 bytes") << "truncate127" << QByteArray("文件读取失败! 加载可变心电文件:(%1) \t 大小:(127)");
    // Chopping the last byte removes the name's NUL, so its 7-byte length runs one byte past the
    // end.
    QTest::newRow("block cut short") << "truncate-1" << bounds;
    // 1000 pairs would need 8000 bytes of catalogue in a 179-byte file.
    QTest::newRow("count beyond the file") << "count" << bounds;
    QTest::newRow("negative count") << "negcount" << bounds;
    // The first block is moved to two bytes before the end, too close for its 4-byte length word.
    QTest::newRow("offset beyond the file") << "offset" << bounds;
    // Offset 20 points the first block back into the head.
    QTest::newRow("offset into the head") << "offsethead" << bounds;
    // The first block, at byte 152, claims 2^30 bytes; the next row gives it -5.
    QTest::newRow("length beyond the file") << "length" << bounds;
    QTest::newRow("negative length") << "neglength" << bounds;
}

void TstEcgFile::malformedFilesAreRejected()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, message);
    QString path;
    QByteArray b = sampleFile(&path);
    if (change == "truncate127") {
        b.truncate(127);
    } else if (change == "truncate-1") {
        b.chop(1);
        resign(b);
    } else {
        if (change == "count")
            setInt32At(b, 44, 1000);
        else if (change == "negcount")
            setInt32At(b, 44, -1);
        else if (change == "offset")
            setInt32At(b, 132, b.size() - 2);
        else if (change == "offsethead")
            setInt32At(b, 132, 20);
        else if (change == "length")
            setInt32At(b, 152, 1 << 30);
        else if (change == "neglength")
            setInt32At(b, 152, -5);
        resign(b);
    }
    QVERIFY(writeAll(path, b));
    ecg_head_t *h = nullptr;
    const QByteArray printed = captureStdout([&] { h = ecg_load(QFile::encodeName(path).constData()); });
    QVERIFY(!h);
    // replace edits message in place, inserting the encoded path; on failure QVERIFY2 shows the
    // captured output.
    QVERIFY2(printed.contains(message.replace("%1", QFile::encodeName(path))), printed.constData());
    // With no MD5 complaint printed, the rejection must have come from the bounds check.
    QVERIFY(!printed.contains("MD5验证失败"));
}

void TstEcgFile::typedReadersCheckSize()
{
    ecg_head_t *h = ecg_init();
    ecg_setopt(h, ECG_NO_BASE_LEAD, "\x0c", 1);  // one byte where four are due
    int v = 42;
    // A 4-byte reader refuses a 1-byte block with 0 and leaves the output at its prior value.
    QCOMPARE(ecg_get_int(h, ECG_NO_BASE_LEAD, &v), 0);
    QCOMPARE(v, 42);
    ecg_setopt(h, ECG_NO_PATIENT_NAME, "abcdef", 6);  // no terminating NUL
    char text[4];
    // Six bytes with no NUL, read into four: three are copied, a NUL is added, and truncation
    // still counts as success.
    QCOMPARE(ecg_get_text(h, ECG_NO_PATIENT_NAME, text, sizeof(text)), 1);
    QCOMPARE(QByteArray(text), QByteArray("abc"));
    // An absent tag returns 0 and writes an empty string, overwriting the abc left by the previous
    // read.
    QCOMPARE(ecg_get_text(h, ECG_NO_PATIENT_ID, text, sizeof(text)), 0);
    QCOMPARE(QByteArray(text), QByteArray());
    ecg_free(h);
}

void TstEcgFile::directAccess()
{
    const QString path = m_dir.filePath(QStringLiteral("direct.zelecg"));
    ecg_head_t *h = ecg_init();
    ecg_set_int(h, ECG_NO_BASE_TYPE, 5);
    ecg_set_text(h, ECG_NO_PATIENT_ID, "ID-77");
    ecg_setopt(h, ECG_NO_RESULT_NUMBER, nullptr, 0);
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    ecg_free(h);

    const QByteArray file = QFile::encodeName(path);
    {
        int type = -1;
        // Reads the type straight from the file without a full load, printing both the number and
        // its name.
        const QByteArray printed = captureStdout([&] { type = ecg_read_file_type(file.constData()); });
        QCOMPARE(type, 5);
        QVERIFY(printed.contains("ecg file type: (5)\n"));
        QVERIFY(printed.contains("ecg file type: (QT离散度)\n"));
    }
    // Reads one text entry from the file by path, again without building a container.
    QCOMPARE(QByteArray(ecg_read_patient_id(file.constData())), QByteArray("ID-77"));
    // Returns an open stream that the caller closes; ecg_file_getopt searches the file through it.
    FILE *fp = ecg_file_pointer(file.constData());
    QVERIFY(fp);
    {
        void *data = nullptr;
        const QByteArray printed = captureStdout([&] { data = ecg_file_getopt(fp, ECG_NO_RESULT_NUMBER); });
        // A zero-length block yields null just as an absent tag does; only the printed data_size
        // line tells them apart.
        QVERIFY(!data);   // empty block
        QVERIFY(printed.contains("Func:[ecg_file_getopt]"));
        QVERIFY(printed.contains("data_size:(0)"));
    }
    QVERIFY(!ecg_file_getopt(fp, ECG_NO_PATIENT_NAME));   // absent
    fclose(fp);
    // A path that cannot be opened gives -1.
    QCOMPARE(ecg_read_file_type("/nonexistent/x.zelecg"), -1);
}

void TstEcgFile::dumpOrderAndFormats()
{
    // Every dumped tag, set in reverse order: the dump follows its own order.
    ecg_head_t *h = ecg_init();
    ecg_set_text(h, ECG_NO_RESULT_ADVICE, "窦性心律");
    ecg_set_text(h, ECG_NO_RESULT_NUMBER, "101");
    ecg_set_text(h, ECG_NO_RESULT_MINNESOTA, "1-2-1");
    ecg_set_int(h, ECG_NO_MEASURE_P_DURATION, 110);
    ecg_set_text(h, ECG_NO_MEASURE_ST_RESULT, "st-result");
    ecg_set_text(h, ECG_NO_MEASURE_ST_MATRIX, "st-matrix");
    ecg_set_float(h, ECG_NO_MEASURE_S_V1, 0.75f);
    ecg_set_float(h, ECG_NO_MEASURE_R_V5, 1.25f);
    // Eight consecutive tags from ECG_NO_MEASURE_HR, set last to first; the dump pairs 380/410 on
    // the QT/QTC line and 50/30/40 on the P/QRS/T line.
    const int measures[] = { 75, 160, 96, 380, 410, 50, 30, 40 };
    for (int i = 7; i >= 0; --i)
        ecg_set_int(h, ECG_NO_MEASURE_HR + i, measures[i]);
    ecg_set_int(h, ECG_NO_FILTER_FREQUENCY, 60);
    ecg_set_int(h, ECG_NO_FILTER_MYOELECT, 35);
    ecg_set_float(h, ECG_NO_FILTER_BASELINE, 0.5f);
    ecg_set_text(h, ECG_NO_DOCTOR_REFERRING, "Dr. Ortolan");
    ecg_set_text(h, ECG_NO_PATIENT_DEPARTMENTS_ID, "dept-9");
    ecg_set_text(h, ECG_NO_PATIENT_OPERATOR_ID, "op-4");
    ecg_set_text(h, ECG_NO_PATIENT_BED_NUMBER, "bed-7");
    ecg_set_text(h, ECG_NO_PATIENT_DEPARTMENTS, "ICU");
    ecg_set_int(h, ECG_NO_PATIENT_HEIGHT, 171);
    ecg_set_int(h, ECG_NO_PATIENT_WEIGHT, 64);
    ecg_time_t birthday = {};
    birthday.year = 1945;
    birthday.mon = 2;
    birthday.mday = 4;
    ecg_set_time(h, ECG_NO_PATIENT_BIRTHDAY, &birthday);
    ecg_set_int(h, ECG_NO_PATIENT_AGE, 81);
    ecg_set_char(h, ECG_NO_PATIENT_AGE_UNIT, 'Y');
    ecg_set_text(h, ECG_NO_PATIENT_NAME, "张三");
    ecg_set_text(h, ECG_NO_PATIENT_ID, "P-0001");
    ecg_set_int(h, ECG_NO_BASE_POSITION, 1500);
    ecg_set_text(h, ECG_NO_BASE_LAYOUT, "6x2+1");
    ecg_set_int(h, ECG_NO_BASE_AUTO_GAIN, 1);
    ecg_set_float(h, ECG_NO_BASE_CHEST_GAIN, 20.f);
    ecg_set_float(h, ECG_NO_BASE_GAIN, 5.f);
    ecg_set_float(h, ECG_NO_BASE_SPEED, 25.f);
    ecg_set_text(h, ECG_NO_CUSTOM_DATA, "custom-data");
    ecg_set_text(h, ECG_NO_CUSTOM_TYPE, "custom-type");
    // Twelve 5-byte label fields; bounding snprintf to 5 keeps each NUL inside its field, C12
    // using four bytes.
    char labels[60] = {};
    for (int i = 0; i < 12; ++i)
        snprintf(labels + i * 5, 5, "C%d", i + 1);
    ecg_setopt(h, ECG_NO_BASE_LEAD_NAME, labels, 60);
    ecg_set_int(h, ECG_NO_BASE_LEAD_SYSTEM, 8);
    ecg_set_int(h, ECG_NO_BASE_SECOND, 10000);
    ecg_set_int(h, ECG_NO_BASE_SAMPLE_RATE, 1000);
    ecg_set_int(h, ECG_NO_BASE_LEAD, 15);
    ecg_time_t recorded = {};
    recorded.year = 2026;
    // Month 11 prints as 12, just as birthday month 2 prints as 03: the dump adds one to the
    // stored month.
    recorded.mon = 11;
    recorded.mday = 13;
    recorded.hour = 9;
    recorded.min = 5;
    recorded.sec = 7;
    ecg_set_time(h, ECG_NO_BASE_TIME, &recorded);
    ecg_set_int(h, ECG_NO_BASE_TYPE, 6);
    ecg_set_text(h, ECG_NO_BASE_VERSION, "0.3");
    ecg_set_text(h, ECG_NO_BASE_SN, "SN-42");
    ecg_set_text(h, ECG_NO_MACHINE_TIME, "2026-11-30");
    ecg_set_text(h, ECG_NO_MACHINE_VERSION, "V2.5");
    ecg_set_int(h, ECG_NO_MACHINE_TYPE, 9);

    QByteArray printed = captureStdout([&] { ecg_print(h); });
    // Values derived by the dump are checked too: RV5+SV1 is 1.25 + 0.75 = 2.000, and auto gain 1
    // prints as ON.
    const QList<QByteArray> inOrder = {
        "\n =========打印 可变心电 文件:  =========",
        "\t 机器参数 ", "\t 心电图机-类型不明,索引(9) \n", "V2.5", "2026-11-30",
        "\t 文件参数 ", "SN-42", "0.3", "心率变异性", "2026-12-13 09:05:07", "15", "1000", "10000",
        "Custom(自定义)", "[C1]", "[C2]", "[C3]", "[C12]",
        "\t 自定义 ", "custom-type", "custom-data", "25.00 mm/s", "5.00 mm/mv", "20.00 mm/mv", "ON",
        "6x2+1", "1500",
        "\t 患者参数 ", "P-0001", "张三", "81", "1945-03-04", "64", "171", "ICU", "bed-7", "op-4", "dept-9",
        "\t 医生参数 ", "Dr. Ortolan",
        "\t 记录参数 ", "0.50 Hz", "35", "60",
        "\t 诊断参数 ", "75", "160", "96", "\t QT/QTC : 380/410 ms \n", "\t P/QRS/T : 50/30/40 \n",
        "\t RV5/SV1 : 1.250/0.750 mV \n", "\t RV5+SV1 : 2.000 mV \n", "st-matrix", "st-result", "110",
        "\t 诊断结果 ", "1-2-1", "101", "窦性心律",
    };
    // Each piece is searched from just after the previous match, so the pieces must appear in this
    // order, not merely somewhere.
    int at = 0;
    for (const QByteArray &piece : inOrder) {
        const int found = printed.indexOf(piece, at);
        QVERIFY2(found >= 0, (piece + " not found after offset " + QByteArray::number(at)).constData());
        at = found + piece.size();
    }
    // Three lead labels to a line.
    QVERIFY(printed.contains("[C3]\n"));
    QVERIFY(!printed.contains("[C2]\n"));

    // A known machine model prints its name; an age without its unit prints nothing.
    ecg_set_int(h, ECG_NO_MACHINE_TYPE, 3);
    ecg_delopt(h, ECG_NO_PATIENT_AGE_UNIT);
    printed = captureStdout([&] { ecg_print(h); });
    QVERIFY(printed.contains("Orvo-K4"));
    QVERIFY(!printed.contains("类型不明"));
    // With its unit deleted the age 81 appears nowhere; no other printed value contains those two
    // digits.
    QVERIFY(!printed.contains("81"));
    ecg_free(h);
}

void TstEcgFile::failedWriteKeepsPreviousFile()
{
    QString path;
    const QByteArray before = sampleFile(&path);
    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    // A 1 MiB waveform makes the new file far larger than the 64 KiB limit set below.
    QByteArray big(1 << 20, 'x');
    ecg_setopt(h, ECG_NO_WAVEFORM_DATA, big.constData(), big.size());

    // The write fails half way: the file size limit stops it at 64 KiB.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    // With SIGXFSZ ignored, going past the size limit makes the write fail instead of ending the
    // process.
    signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = ecg_exec(h, QFile::encodeName(path).constData());
    // The old limit is restored before any comparison, so a failed check cannot leave later cases
    // limited.
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(result, 0);
    // The record must be byte-for-byte the version from before the failed save.
    QCOMPARE(readAll(path), before);

    // A directory that does not exist cannot take the file at all.
    const QByteArray missing = QFile::encodeName(m_dir.path() + "/missing/dir/x.zelecg");
    int written = -1;
    // ecg_exec returns 0 and prints the path it could not open.
    const QByteArray printed = captureStdout([&] { written = ecg_exec(h, missing.constData()); });
    QCOMPARE(written, 0);
    QVERIFY(printed.contains("Func:[ecg_exec]"));
    QVERIFY(printed.contains("cant open the file [" + missing + "]"));
    ecg_free(h);

    // Nothing is left behind beside the record.
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList() << "sample.zelecg*", QDir::Files),
             QStringList() << "sample.zelecg");
}

void TstEcgFile::rewriteKeepsAccessRights()
{
    QString path;
    sampleFile(&path);
    const QFileDevice::Permissions rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, rights));
    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    ecg_set_int(h, ECG_NO_BASE_TYPE, 1);
    // Rewriting a loaded record in place must leave the rights set above.
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    ecg_free(h);
    // The 0x0700 user bits describe the running process's own access, so only the owner, group and
    // other bits are compared.
    const int ownerGroupOther = 0x7077;   // Qt keeps the owner, group and other bits apart
    QCOMPARE(int(QFile::permissions(path)) & ownerGroupOther, int(rights) & ownerGroupOther);
}

void TstEcgFile::reservedWordsSurvive()
{
    QString path;
    QByteArray b = sampleFile(&path);
    // Bytes 0 to 7 lie outside the digested body, so these edits need no re-signing.
    setInt32At(b, 0, 0x11223344);
    setInt32At(b, 4, -7);
    QVERIFY(writeAll(path, b));
    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    // The loader exposes both head words, and the write below must put them back unchanged.
    QCOMPARE(h->reserved1, 0x11223344);
    QCOMPARE(h->reserved2, -7);
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    ecg_free(h);
    const QByteArray after = readAll(path);
    QCOMPARE(int32At(after, 0), 0x11223344);
    QCOMPARE(int32At(after, 4), -7);
}

void TstEcgFile::failedSetIsSticky_data()
{
    QTest::addColumn<int>("failAt");          // allocation to fail; 0: a negative length instead
    QTest::newRow("the entry's allocation") << 1;
    QTest::newRow("the data's allocation") << 2;
    QTest::newRow("negative length") << 0;
}

void TstEcgFile::failedSetIsSticky()
{
    QFETCH(int, failAt);
    QString path;
    const QByteArray before = sampleFile(&path);
    const QByteArray file = QFile::encodeName(path);
    ecg_head_t *h = ecg_load(file.constData());
    QVERIFY(h);
    QVERIFY(!ecg_failed(h));
    captureStdout([&] {
        if (failAt > 0) {
            // The failAt-th allocation from now fails; by the row names, 1 hits the new entry and
            // 2 its data.
            ecg_test_fail_alloc(failAt);
            QCOMPARE(ecg_set_text(h, ECG_NO_PATIENT_NAME, "lost"), 0);
            // The set returns 0 and exactly one injected failure is counted.
            QCOMPARE(ecg_test_alloc_failures(), 1);
            // Injection is switched off before anything else allocates.
            ecg_test_fail_alloc(0);
        } else {
            QCOMPARE(ecg_setopt(h, ECG_NO_PATIENT_NAME, "lost", -1), 0);
        }
    });
    // The failure marks the container, not just the call.
    QVERIFY(ecg_failed(h));
    // Later sets succeed, yet the container stays marked and is not written.
    QCOMPARE(ecg_set_int(h, ECG_NO_MEASURE_HR, 72), 1);
    QVERIFY(ecg_failed(h));
    int written = -1;
    const QByteArray printed = captureStdout([&] { written = ecg_exec(h, file.constData()); });
    QCOMPARE(written, 0);
    // The refusal returns 0 and prints its message; the record keeps its old bytes and no
    // temporary file is left.
    QVERIFY(printed.contains("拒绝保存"));
    ecg_free(h);
    QCOMPARE(readAll(path), before);
    QVERIFY(tempFilesOf(m_dir.path()).isEmpty());

    // A fresh load starts unmarked.
    h = ecg_load(file.constData());
    QVERIFY(!ecg_failed(h));
    ecg_free(h);
}

// Files from 1 MiB on are read into a mapping of whole 2 MiB pages: sizes
// around the threshold and the page multiples load every byte, keep the
// waveform aligned, and still check the last byte's checksum.
void TstEcgFile::largeFilesLoadWhole_data()
{
    QTest::addColumn<int>("waveBytes");
    // With the 4-byte name block the file is 156 + waveBytes: 1044636 bytes here, below 1 MiB, and
    // 1048732 in the next row, just above.
    QTest::newRow("below the mapping threshold") << (1 << 20) - 4096;
    QTest::newRow("at the threshold") << (1 << 20);
    QTest::newRow("one huge page less a little") << (2 << 20) - 300;
    QTest::newRow("just over one huge page") << (2 << 20) + 1;
    QTest::newRow("several huge pages, odd size") << (5 << 20) + 12345;
}

void TstEcgFile::largeFilesLoadWhole()
{
    QFETCH(int, waveBytes);
    const QString path = m_dir.filePath(QStringLiteral("large.zelecg"));
    QByteArray wave(waveBytes, '\0');
    for (int i = 0; i < wave.size(); ++i)
        wave[i] = char((i * 7 + i / 4093) & 0xff);
    ecg_head_t *h = ecg_init();
    ecg_set_text(h, ECG_NO_PATIENT_NAME, "abc"); // an odd-sized block before the waveform
    ecg_setopt(h, ECG_NO_WAVEFORM_DATA, wave.constData(), wave.size());
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    ecg_free(h);

    h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    int size = 0;
    const char *data = static_cast<const char *>(ecg_getopt_sized(h, ECG_NO_WAVEFORM_DATA, &size));
    QVERIFY(data);
    // Whichever block comes first, the waveform data lies at byte 148 or 156 of the file, 4 past a
    // multiple of 8, yet the loaded pointer must be 8-byte aligned.
    QCOMPARE(reinterpret_cast<quintptr>(data) % 8, quintptr(0));
    QCOMPARE(size, waveBytes);
    QVERIFY(memcmp(data, wave.constData(), size_t(size)) == 0);
    char name[8] = {};
    QVERIFY(ecg_get_text(h, ECG_NO_PATIENT_NAME, name, sizeof name));
    QCOMPARE(QByteArray(name), QByteArray("abc"));
    ecg_free(h);

    // The last byte is read and digested like the first.
    QByteArray file = readAll(path);
    // Flipping a bit of the final byte without re-signing must fail the checksum, showing the
    // large-file read reaches the very end.
    file[file.size() - 1] = char(file.at(file.size() - 1) ^ 0x40);
    QVERIFY(writeAll(path, file));
    const QByteArray printed = captureStdout([&] { h = ecg_load(QFile::encodeName(path).constData()); });
    QVERIFY(!h);
    QVERIFY(printed.contains("MD5验证失败"));
}

void TstEcgFile::hostileFilesStayBounded_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QByteArray>("gain");     // get_suggested_gain_ecg, empty: not asked
    QTest::addColumn<bool>("timeReads");

    const QString scratch = m_dir.path() + "/scratch.zelecg";
    // One block of 65540 bytes: the length word 65536 and its data.
    const QByteArray block64k = int32Bytes(65536) + QByteArray(65536, 'w');
    // 20000 pairs all at relative offset 0, 128 + 160000 + 65540 bytes on disk; the aliasing
    // blocks must be rejected.
    QTest::newRow("20000 entries aliasing one 64 KiB block")
        << craftedImage(QVector<qint32>(20000, 0), block64k) << false << QByteArray() << false;
    // Block one spans relative bytes 0 to 103, so block two at 50 overlaps it.
    QTest::newRow("second block starts inside the first")
        << craftedImage({ 0, 50 }, int32Bytes(100) + QByteArray(100, '\0')) << false << QByteArray() << false;
    // Even empty blocks may not share an offset.
    QTest::newRow("two empty blocks at one offset")
        << craftedImage({ 0, 0 }, int32Bytes(0)) << false << QByteArray() << false;
    // Tag 0x100 points to efgh at relative 8 and 0x101 to abcd at 0: blocks out of catalogue order
    // still load when they do not overlap.
    QTest::newRow("disjoint blocks out of catalogue order")
        << craftedImage({ 8, 0 }, int32Bytes(4) + "abcd" + int32Bytes(4) + "efgh") << true << QByteArray()
        << false;
    // Huge, negative and small lead counts all load, and each yields the suggested gain 10,10.
    QTest::newRow("lead count 2^30") << recordImage(scratch, 1 << 30, 5) << true << QByteArray("10,10") << true;
    QTest::newRow("lead count 0x7fffffff") << recordImage(scratch, INT_MAX, 5) << true << QByteArray("10,10")
                                           << true;
    QTest::newRow("lead count INT_MIN") << recordImage(scratch, INT_MIN, 5) << true << QByteArray("10,10") << true;
    QTest::newRow("lead count 9") << recordImage(scratch, 9, 5) << true << QByteArray("10,10") << true;
    // Out-of-range months still load, but the time entry does not read back; the gain is not
    // checked.
    QTest::newRow("month INT_MAX") << recordImage(scratch, 18, INT_MAX) << true << QByteArray() << false;
    QTest::newRow("month -1") << recordImage(scratch, 18, -1) << true << QByteArray() << false;
    QTest::newRow("month 11") << recordImage(scratch, 18, 11) << true << QByteArray() << true;
}

void TstEcgFile::hostileFilesStayBounded()
{
    // Whatever a file claims, a load asks for memory in proportion to the
    // file: the buffer it reads into, one small entry per catalogue pair (a
    // pair and its block take at least 12 bytes of the file) and copies of
    // the blocks the file leaves off the alignment.
    QFETCH(QByteArray, image);
    QFETCH(bool, loads);
    QFETCH(QByteArray, gain);
    QFETCH(bool, timeReads);
    QVERIFY(!image.isEmpty());
    const QString path = m_dir.path() + "/hostile.zelecg";
    QVERIFY(writeAll(path, image));

    ecg_head_t *h = nullptr;
    captureStdout([&] {
        ecg_test_fail_alloc(0);
        h = ecg_load(QFile::encodeName(path).constData());
    });
    const long long asked = ecg_test_alloc_bytes();
    // The allowance is six bytes asked per file byte plus 4096; the actual figure is shown on
    // failure.
    QVERIFY2(asked <= 6LL * image.size() + 4096, QByteArray::number(asked).constData());
    // Rows marked false must be rejected, the others loaded.
    QCOMPARE(h != nullptr, loads);
    if (!h)
        return;
    for (const ecg_opt_t *p = h->first; p; p = p->next)
        QVERIFY(p->size == 0 || reinterpret_cast<quintptr>(p->data) % 8 == 0);   // readers cast to their types
    ecg_time_t t;
    // ecg_get_time returns 1 only for rows whose month is in range.
    QCOMPARE(ecg_get_time(h, ECG_NO_BASE_TIME, &t) == 1, timeReads);
    QByteArray suggested;
    const QByteArray printed = captureStdout([&] {
        ecg_print(h);
        // The gain call is bracketed by its lock and unlock, and its output is captured together
        // with the print.
        get_suggested_gain_lock();
        suggested = get_suggested_gain_ecg(h);
        get_suggested_gain_unlock();
    });
    // The print carries its time label exactly when the time reads back.
    QCOMPARE(printed.contains("采集时间"), timeReads);
    if (!gain.isEmpty())
        QCOMPARE(suggested, gain);
    ecg_free(h);
}

namespace {

// Filled by pipe in each round; fork gives the child both ends, so its write reaches the parent's
// read.
int killPipe[2] = { -1, -1 };

// In the child: tell the parent the temporary file is full, then wait to be
// killed.
void reportAndHang(const char *)
{
    // One byte tells the parent the save has reached the hook; pausing forever holds it there
    // until SIGKILL, and a failed write lets the hook return.
    const char c = 'w';
    if (write(killPipe[1], &c, 1) == 1)
        for (;;)
            pause();
}

} // namespace

void TstEcgFile::killedSavesLeaveOneTemporary()
{
    QString path;
    const QByteArray before = sampleFile(&path);
    const QByteArray file = QFile::encodeName(path);
    // Twenty rounds, each killing a save at the same point.
    for (int round = 0; round < 20; ++round) {
        QCOMPARE(pipe(killPipe), 0);
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            // Saves in a loop; the hook stops the first save in mid-write.
            ecg_test_set_write_hook(reportAndHang);
            // Exit codes 3 and 2 mark setup failures in the child, which the WIFSIGNALED check
            // then rejects.
            if (!freopen("/dev/null", "w", stdout))
                _exit(3);
            for (;;) {
                ecg_head_t *h = ecg_load(file.constData());
                if (!h)
                    _exit(2);
                // The round number changes the record, so a save that completed would change the
                // file.
                ecg_set_int(h, ECG_NO_MEASURE_HR, round);
                ecg_exec(h, file.constData());
                ecg_free(h);
            }
        }
        char c = 0;
        // Blocks until the child is inside the hook, so the kill lands mid-save.
        QCOMPARE(read(killPipe[0], &c, 1), ssize_t(1));
        kill(pid, SIGKILL);
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        // A signal, not an exit, must have ended the child.
        QVERIFY(WIFSIGNALED(status));
        close(killPipe[0]);
        close(killPipe[1]);
        // The record is as it was; one temporary file at most is left.
        QCOMPARE(readAll(path), before);
        // Exactly one file, named after the record: every round reuses sample.zelecg.tmp instead
        // of adding another.
        QCOMPARE(tempFilesOf(m_dir.path()), QStringList() << "sample.zelecg.tmp");
    }

    // The next save of the record takes the stale temporary file over.
    ecg_head_t *h = ecg_load(file.constData());
    QVERIFY(h);
    ecg_set_int(h, ECG_NO_MEASURE_HR, 61);
    // A normal save succeeds with the stale temporary present and leaves none behind.
    QCOMPARE(ecg_exec(h, file.constData()), 1);
    ecg_free(h);
    QVERIFY(tempFilesOf(m_dir.path()).isEmpty());
    h = ecg_load(file.constData());
    QVERIFY(h);
    int hr = 0;
    QVERIFY(ecg_get_int(h, ECG_NO_MEASURE_HR, &hr));
    // The new value was really saved.
    QCOMPARE(hr, 61);
    ecg_free(h);
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgFile)
#include "tst_ecgfile.moc"
