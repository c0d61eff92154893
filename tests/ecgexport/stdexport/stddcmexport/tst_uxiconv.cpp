// The character-set converter: results, buffer growth, outputs longer than
// their input, and failures.
#include "uxiconv.h"

#include "stdoutcapture.h"
#include "veltrintest.h"

#include <QTextCodec>
#include <QThread>
#include <QtTest>

// Each slot drives UxIconv directly, covering conversion to GB18030 or GBK, the growth and reuse
// of its single output buffer, failures that print to standard output, per-thread instances and an
// unknown target charset.
class TstUxIconv : public QObject
{
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
    void bufferGrowth_data();
    void bufferGrowth();
    void failures_data();
    void failures();
    void resultOverwrittenByNext();
    void perThreadConverter();
    void unknownCharset();
};

// The gbk column picks utf8ToGbk over utf8ToGb18030. The rows give outputs shorter than, equal to
// and longer than their input, plus an empty input, which must still return a non-null result of
// length 0.
void TstUxIconv::convert_data()
{
    QTest::addColumn<bool>("gbk");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("中文 in GB18030") << false << QByteArray("中文") << QByteArray("\xd6\xd0\xce\xc4");
    QTest::newRow("中文 in GBK") << true << QByteArray("中文") << QByteArray("\xd6\xd0\xce\xc4");
    QTest::newRow("ASCII stays") << false << QByteArray("Li Si 12") << QByteArray("Li Si 12");
    QTest::newRow("À: two bytes become four") << false << QByteArray("\xc3\x80") << QByteArray("\x81\x30\x86\x38");
    QTest::newRow("€: three bytes become two") << false << QByteArray("\xe2\x82\xac") << QByteArray("\xa2\xe3");
    QTest::newRow("empty input: empty text") << false << QByteArray() << QByteArray();
}

void TstUxIconv::convert()
{
    QFETCH(bool, gbk);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);

    UxIconv converter;
    const char *result = gbk ? converter.utf8ToGbk(input.constData(), size_t(input.size()))
                             : converter.utf8ToGb18030(input.constData(), size_t(input.size()));
    QVERIFY(result);
    QCOMPARE(converter.resultLength(), size_t(output.size()));
    // Reading one byte past the output checks that the result is zero-terminated at resultLength,
    // so callers can use it as a C string.
    QCOMPARE(QByteArray(result, output.size() + 1), output + '\0');
}

// The bufferSize column is the size the converter must report after the conversion, in steps of
// the first buffer's 10240 bytes. For example, 10239 bytes plus the terminating zero fill one
// step, 10240 bytes need a second step, and 20480 bytes need a third.
void TstUxIconv::bufferGrowth_data()
{
    QTest::addColumn<QByteArray>("character");
    QTest::addColumn<int>("count");
    QTest::addColumn<size_t>("bufferSize");

    QTest::newRow("10239 bytes fit the first buffer") << QByteArray("a") << 10239 << size_t(10240);
    QTest::newRow("10240 bytes and the zero byte do not") << QByteArray("a") << 10240 << size_t(20480);
    QTest::newRow("10241 bytes grow the buffer") << QByteArray("a") << 10241 << size_t(20480);
    QTest::newRow("20480 bytes") << QByteArray("a") << 20480 << size_t(30720);
    // 12000 bytes of À give 24000 bytes, longer than the input: the buffer
    // grown for the input (20480) doubles when the output does not fit.
    QTest::newRow("output longer than its input") << QByteArray("\xc3\x80") << 6000 << size_t(40960);
}

void TstUxIconv::bufferGrowth()
{
    QFETCH(QByteArray, character);
    QFETCH(int, count);
    QFETCH(size_t, bufferSize);

    const QByteArray input = character.repeated(count);
    // Qt's own GB18030 codec gives the expected bytes, so the converter is checked against an
    // independent encoder rather than a fixed table.
    const QByteArray expected = QTextCodec::codecForName("GB18030")->fromUnicode(QString::fromUtf8(input));
    UxIconv converter;
    // A new converter starts with one buffer step, before any conversion.
    QCOMPARE(converter.bufferSize(), UxIconv::kBufferStep);
    const char *result = converter.utf8ToGb18030(input.constData(), size_t(input.size()));
    QVERIFY(result);
    QCOMPARE(converter.bufferSize(), bufferSize);
    QCOMPARE(QByteArray(result, int(converter.resultLength())), expected);
    QCOMPARE(result[converter.resultLength()], '\0');

    // The buffer keeps its size: a short text after a long one.
    QVERIFY(converter.utf8ToGb18030("ab", 2));
    QCOMPARE(converter.bufferSize(), bufferSize);
}

// Each row is either malformed UTF-8 or a character that GBK cannot encode, so every row must
// fail.
void TstUxIconv::failures_data()
{
    QTest::addColumn<bool>("gbk");
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("invalid byte") << false << QByteArray("ab\xff" "cd");
    QTest::newRow("sequence cut short") << false << QByteArray("\xe4\xb8");
    QTest::newRow("overlong form of /") << false << QByteArray("\xc0\xaf");
    QTest::newRow("surrogate half") << false << QByteArray("\xed\xa0\x80");
    QTest::newRow("GBK lacks the character") << true << QByteArray("\xf0\x9f\x98\x80");
}

void TstUxIconv::failures()
{
    QFETCH(bool, gbk);
    QFETCH(QByteArray, input);

    UxIconv converter;
    const char *result = nullptr;
    // captureStdout collects what the converter prints. A failure must return null, reset
    // resultLength to 0 and print a line naming changeCode with the iconv error prefix.
    const QByteArray out = captureStdout([&] {
        result = gbk ? converter.utf8ToGbk(input.constData(), size_t(input.size()))
                     : converter.utf8ToGb18030(input.constData(), size_t(input.size()));
    });
    QVERIFY(!result);
    QCOMPARE(converter.resultLength(), size_t(0));
    QVERIFY2(out.contains(",changeCode,") && out.contains("iconv error! -- "), out.constData());
}

void TstUxIconv::resultOverwrittenByNext()
{
    UxIconv converter;
    // The six UTF-8 bytes become four output bytes plus a zero, all in the converter's buffer.
    const char *first = converter.utf8ToGb18030("中文", 6);
    QVERIFY(first);
    const char *second = converter.utf8ToGb18030("xy", 2);
    // The second call returns the same pointer, so the earlier result now reads "xy". A caller
    // must copy a result before converting again with the same converter.
    QCOMPARE(second, first);                        // one buffer per converter
    QCOMPARE(QByteArray(first), QByteArray("xy"));
}

void TstUxIconv::perThreadConverter()
{
    // instance() returns one converter per thread: the same pointer on repeated calls from this
    // thread, and a different one from a fresh thread. The 10 s wait bounds a thread that never
    // finishes.
    UxIconv *mine = UxIconv::instance();
    QCOMPARE(UxIconv::instance(), mine);
    UxIconv *other = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&] { other = UxIconv::instance(); }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QVERIFY(other);
    QVERIFY(other != mine);
}

void TstUxIconv::unknownCharset()
{
    char output[16];
    // The initial 99 shows that changeCode itself sets written to 0 when it cannot open the
    // conversion.
    size_t written = 99;
    UxIconv::Outcome outcome = UxIconv::Converted;
    const QByteArray out = captureStdout([&] {
        outcome = UxIconv::changeCode("UTF-8", "NO-SUCH-CHARSET", "ab", 2, output, sizeof output, &written);
    });
    QCOMPARE(outcome, UxIconv::UnknownCharset);
    QCOMPARE(written, size_t(0));
    QVERIFY2(out.contains("iconv_open error! -- "), out.constData());
}

VELTRIN_TEST_GUILESS_MAIN(TstUxIconv)
#include "tst_uxiconv.moc"
