// The record file container: layout, checksum and the bounds of what it loads.
#include <QtTest>

#include "ecgfile.h"
#include "md5.h"

#include "tempappdir.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

qint32 int32At(const QByteArray &b, int offset)
{
    qint32 v;
    memcpy(&v, b.constData() + offset, 4);
    return v;
}

void setInt32At(QByteArray &b, int offset, qint32 v)
{
    memcpy(b.data() + offset, &v, 4);
}

// Recomputes the stored MD5 text so that a file with a doctored body still
// passes the checksum: what is left is the loader's own bounds checking.
void resign(QByteArray &b)
{
    char text[MD5_TEXT_SIZE];
    md5_text(b.constData() + 128, size_t(b.size() - 128), text);
    memset(b.data() + 8, 0, 36);
    memcpy(b.data() + 8, text, 32);
}

} // namespace

class TestEcgFile : public QObject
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
    void failedWriteKeepsPreviousFile();
    void reservedWordsSurvive();

private:
    QByteArray sampleFile(QString *path);
    TempAppDir m_dir;
};

// A small container with three entries written in scrambled order.
QByteArray TestEcgFile::sampleFile(QString *path)
{
    *path = m_dir.filePath(QStringLiteral("sample.zelecg"));
    ecg_head_t *h = ecg_init();
    ecg_set_text(h, ECG_NO_PATIENT_NAME, "张三");
    ecg_set_int(h, ECG_NO_BASE_LEAD, 12);
    ecg_set_float(h, ECG_NO_BASE_SPEED, 25.f);
    const bool ok = ecg_exec(h, QFile::encodeName(*path).constData()) == 1;
    ecg_free(h);
    return ok ? readAll(*path) : QByteArray();
}

void TestEcgFile::emptyContainer()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.zelecg"));
    ecg_head_t *h = ecg_init();
    QVERIFY(h);
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    ecg_free(h);

    const QByteArray b = readAll(path);
    QCOMPARE(b.size(), 128);
    QCOMPARE(QByteArray(b.constData() + 8), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
    QCOMPARE(int32At(b, 44), 0);
    QCOMPARE(b.mid(48), QByteArray(80, '\0'));

    // The file digest of the whole file differs from the body digest the head carries.
    char whole[MD5_TEXT_SIZE];
    QVERIFY(md5_file(QFile::encodeName(path).constData(), whole));
    QCOMPARE(QByteArray(whole), QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());

    h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    QCOMPARE(h->count, 0);
    QVERIFY(!h->first);
    ecg_free(h);
}

void TestEcgFile::layoutInAscendingTagOrder()
{
    QString path;
    const QByteArray b = sampleFile(&path);
    // Tags 0x0105 (4 bytes), 0x0112 (4 bytes), 0x0202 ("张三" + NUL: 7 bytes).
    QCOMPARE(int32At(b, 44), 3);
    QCOMPARE(b.size(), 128 + 12 * 3 + 4 + 4 + 7);
    const int expected[3][3] = { { ECG_NO_BASE_LEAD, 152, 4 },
                                 { ECG_NO_BASE_SPEED, 160, 4 },
                                 { ECG_NO_PATIENT_NAME, 168, 7 } };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int32At(b, 128 + 8 * i), expected[i][0]);
        QCOMPARE(int32At(b, 128 + 8 * i + 4), expected[i][1]);
        QCOMPARE(int32At(b, expected[i][1]), expected[i][2]);
    }
    QCOMPARE(QByteArray(b.constData() + 172), QByteArray("张三"));

    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    int i = 0;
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

void TestEcgFile::setReplacesInPlace()
{
    ecg_head_t *h = ecg_init();
    ecg_set_text(h, 0x0203, "a");
    ecg_set_text(h, 0x0201, "longer text");
    ecg_set_text(h, 0x0202, "b");
    ecg_set_text(h, 0x0201, "");        // shorter: one NUL
    ecg_setopt(h, 0x0202, nullptr, 0);  // zero length
    int size = -1;
    QCOMPARE(QByteArray(static_cast<const char *>(ecg_getopt_sized(h, 0x0201, &size))), QByteArray());
    QCOMPARE(size, 1);
    QVERIFY(ecg_getopt_sized(h, 0x0202, &size));
    QCOMPARE(size, 0);
    QList<int> tags;
    for (ecg_opt_t *p = h->first; p; p = p->next)
        tags << p->tag;
    QCOMPARE(tags, (QList<int>{ 0x0201, 0x0202, 0x0203 }));
    ecg_free(h);
}

void TestEcgFile::deleteAbsentTag()
{
    ecg_head_t *h = ecg_init();
    QCOMPARE(ecg_delopt(h, 7), 0);
    ecg_set_int(h, 7, 1);
    ecg_set_int(h, 9, 2);
    QCOMPARE(ecg_delopt(h, 8), 0);
    QCOMPARE(h->first->tag, 7);
    QCOMPARE(h->first->next->tag, 9);
    QCOMPARE(ecg_delopt(h, 7), 1);
    QCOMPARE(h->first->tag, 9);
    QVERIFY(!ecg_getopt(h, 7));
    ecg_free(h);
}

void TestEcgFile::corruptionIsRejected_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("catalogue tag") << 128;
    QTest::newRow("catalogue offset") << 132;
    QTest::newRow("block length") << 152;
    QTest::newRow("first data byte") << 156;
    QTest::newRow("last byte") << -1;
    QTest::newRow("md5 text") << 8;
}

void TestEcgFile::corruptionIsRejected()
{
    QFETCH(int, offset);
    QString path;
    QByteArray b = sampleFile(&path);
    const int at = offset < 0 ? b.size() - 1 : offset;
    b[at] = char(b[at] ^ 0x01);
    QVERIFY(writeAll(path, b));
    QVERIFY(!ecg_load(QFile::encodeName(path).constData()));
}

void TestEcgFile::upperCaseChecksumLoads()
{
    QString path;
    QByteArray b = sampleFile(&path);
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

void TestEcgFile::malformedFilesAreRejected_data()
{
    // Each row doctors the sample file and re-signs it, except the truncations.
    QTest::addColumn<QString>("change");
    QTest::newRow("127 bytes") << "truncate127";
    QTest::newRow("block cut short") << "truncate-1";
    QTest::newRow("count beyond the file") << "count";
    QTest::newRow("negative count") << "negcount";
    QTest::newRow("offset beyond the file") << "offset";
    QTest::newRow("offset into the head") << "offsethead";
    QTest::newRow("length beyond the file") << "length";
    QTest::newRow("negative length") << "neglength";
}

void TestEcgFile::malformedFilesAreRejected()
{
    QFETCH(QString, change);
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
    QVERIFY(!ecg_load(QFile::encodeName(path).constData()));
}

void TestEcgFile::typedReadersCheckSize()
{
    ecg_head_t *h = ecg_init();
    ecg_setopt(h, ECG_NO_BASE_LEAD, "\x0c", 1);  // one byte where four are due
    int v = 42;
    QCOMPARE(ecg_get_int(h, ECG_NO_BASE_LEAD, &v), 0);
    QCOMPARE(v, 42);
    ecg_setopt(h, ECG_NO_PATIENT_NAME, "abcdef", 6);  // no terminating NUL
    char text[4];
    QCOMPARE(ecg_get_text(h, ECG_NO_PATIENT_NAME, text, sizeof(text)), 1);
    QCOMPARE(QByteArray(text), QByteArray("abc"));
    QCOMPARE(ecg_get_text(h, ECG_NO_PATIENT_ID, text, sizeof(text)), 0);
    QCOMPARE(QByteArray(text), QByteArray());
    ecg_free(h);
}

void TestEcgFile::directAccess()
{
    const QString path = m_dir.filePath(QStringLiteral("direct.zelecg"));
    ecg_head_t *h = ecg_init();
    ecg_set_int(h, ECG_NO_BASE_TYPE, 5);
    ecg_set_text(h, ECG_NO_PATIENT_ID, "ID-77");
    ecg_setopt(h, ECG_NO_RESULT_NUMBER, nullptr, 0);
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    ecg_free(h);

    const QByteArray file = QFile::encodeName(path);
    QCOMPARE(ecg_read_file_type(file.constData()), 5);
    QCOMPARE(QByteArray(ecg_read_patient_id(file.constData())), QByteArray("ID-77"));
    FILE *fp = ecg_file_pointer(file.constData());
    QVERIFY(fp);
    QVERIFY(!ecg_file_getopt(fp, ECG_NO_RESULT_NUMBER));  // empty block
    QVERIFY(!ecg_file_getopt(fp, ECG_NO_PATIENT_NAME));   // absent
    fclose(fp);
    QCOMPARE(ecg_read_file_type("/nonexistent/x.zelecg"), -1);
}

void TestEcgFile::failedWriteKeepsPreviousFile()
{
    QString path;
    const QByteArray before = sampleFile(&path);
    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    QByteArray big(1 << 20, 'x');
    ecg_setopt(h, ECG_NO_WAVEFORM_DATA, big.constData(), big.size());

    // The write fails half way: the file size limit stops it at 64 KiB.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = ecg_exec(h, QFile::encodeName(path).constData());
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(result, 0);
    QCOMPARE(readAll(path), before);

    // A directory that does not exist cannot take the file at all.
    QCOMPARE(ecg_exec(h, QFile::encodeName(m_dir.path() + "/missing/dir/x.zelecg").constData()), 0);
    ecg_free(h);

    // Nothing is left behind beside the record.
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList() << "sample.zelecg*", QDir::Files),
             QStringList() << "sample.zelecg");
}

void TestEcgFile::reservedWordsSurvive()
{
    QString path;
    QByteArray b = sampleFile(&path);
    setInt32At(b, 0, 0x11223344);
    setInt32At(b, 4, -7);
    QVERIFY(writeAll(path, b));
    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    QCOMPARE(h->reserved1, 0x11223344);
    QCOMPARE(h->reserved2, -7);
    QCOMPARE(ecg_exec(h, QFile::encodeName(path).constData()), 1);
    ecg_free(h);
    const QByteArray after = readAll(path);
    QCOMPARE(int32At(after, 0), 0x11223344);
    QCOMPARE(int32At(after, 4), -7);
}

QTEST_GUILESS_MAIN(TestEcgFile)
#include "tst_ecgfile.moc"
