#include "ecgframescanner.h"

#include <QtTest>
#include "veltrintest.h"

// Frames with a 3-byte body. Each test row gives the bytes as hex, the frames
// the scanner must hand out (bodies as hex, with the trailer where there is
// one) and how many bytes it must consume.
class TstEcgFrameScanner : public QObject
{
    Q_OBJECT

private slots:
    void scan_data();
    void scan();
    void splitFrameAcrossCalls();
    void wrongTrailerIsDroppedAndCounted();
    void frameStart_data();
    void frameStart();
};

void TstEcgFrameScanner::scan_data()
{
    QTest::addColumn<int>("trailer");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("consumed");

    const int none = EcgFrameScanner::NoTrailer;
    const int any = EcgFrameScanner::AnyTrailer;
    const int fixed = EcgFrameScanner::FixedTrailer;

    QTest::newRow("one frame") << none << QByteArray("aabb010203") << QStringList{"010203"} << 5;
    QTest::newRow("two frames back to back")
        << none << QByteArray("aabb010203aabb040506") << QStringList{"010203", "040506"} << 10;
    QTest::newRow("garbage before and between")
        << none << QByteArray("0011aabb01020377aabb040506") << QStringList{"010203", "040506"} << 13;
    QTest::newRow("body may hold sync bytes")
        << none << QByteArray("aabbaabbaa") << QStringList{"aabbaa"} << 5;
    QTest::newRow("repeated 0xAA is no sync")
        << none << QByteArray("aaaabb010203") << QStringList{} << 6;
    QTest::newRow("0xAA 0xAA then a real frame")
        << none << QByteArray("aaaaaabb010203") << QStringList{"010203"} << 7;
    QTest::newRow("trailing partial frame stays")
        << none << QByteArray("aabb010203aabb04") << QStringList{"010203"} << 5;
    QTest::newRow("trailing 0xAA stays") << none << QByteArray("1122aa") << QStringList{} << 2;
    QTest::newRow("trailing sync pair stays") << none << QByteArray("11aabb") << QStringList{} << 1;
    QTest::newRow("only garbage") << none << QByteArray("0102030405") << QStringList{} << 5;
    QTest::newRow("empty") << none << QByteArray() << QStringList{} << 0;
    QTest::newRow("any trailer handed on")
        << any << QByteArray("aabb0102037faabb040506ff") << QStringList{"010203/127", "040506/255"} << 12;
    QTest::newRow("trailer not yet arrived")
        << any << QByteArray("aabb010203") << QStringList{} << 0;
    QTest::newRow("fixed trailer matches")
        << fixed << QByteArray("aabb01020355") << QStringList{"010203/85"} << 6;
    QTest::newRow("fixed trailer wrong: frame dropped, next kept")
        << fixed << QByteArray("aabb01020354aabb04050655") << QStringList{"040506/85"} << 12;
}

void TstEcgFrameScanner::scan()
{
    QFETCH(int, trailer);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, frames);
    QFETCH(int, consumed);

    EcgFrameScanner scanner(3, EcgFrameScanner::Trailer(trailer), 0x55);
    QStringList seen;
    const QByteArray bytes = QByteArray::fromHex(input);
    const int used = scanner.scan(bytes, [&seen, trailer](const uchar *body, int t) {
        QString text = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(body), 3).toHex());
        if (trailer != EcgFrameScanner::NoTrailer)
            text += QStringLiteral("/%1").arg(t);
        seen << text;
    });
    QCOMPARE(seen, frames);
    QCOMPARE(used, consumed);
}

void TstEcgFrameScanner::splitFrameAcrossCalls()
{
    // The way the driver uses it: bytes arrive in pieces, the buffer keeps
    // what was not consumed, and every frame comes out exactly once.
    EcgFrameScanner scanner(4, EcgFrameScanner::AnyTrailer);
    const QByteArray stream = QByteArray::fromHex("aabb01020304ee" "99" "aabb05060708ef" "aabb090a0b0cf0");
    QByteArray buffer;
    QList<QByteArray> bodies;
    for (char byte : stream) {
        buffer.append(byte);
        scanner.scanAndConsume(&buffer, [&bodies](const uchar *body, int) {
            bodies << QByteArray(reinterpret_cast<const char *>(body), 4);
        });
    }
    QCOMPARE(bodies.size(), 3);
    QCOMPARE(bodies[1], QByteArray::fromHex("05060708"));
    QVERIFY(buffer.isEmpty());
}

void TstEcgFrameScanner::wrongTrailerIsDroppedAndCounted()
{
    EcgFrameScanner scanner(2, EcgFrameScanner::FixedTrailer, 0x55);
    int frames = 0;
    const auto count = [&frames](const uchar *, int) { ++frames; };
    scanner.scan(QByteArray::fromHex("aabb010255aabb010200aabb0102ff"), count);
    QCOMPARE(frames, 1);
    QCOMPARE(scanner.droppedFrames(), quint64(2));
}

void TstEcgFrameScanner::frameStart_data()
{
    QTest::addColumn<int>("trailer");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("start");

    const int none = EcgFrameScanner::NoTrailer;
    const int any = EcgFrameScanner::AnyTrailer;
    // Frames of 5 bytes (7 with a trailer); bodies that hold the sync bytes
    // look like a frame start but are not followed by the next frame.
    QTest::newRow("at a frame start") << none << QByteArray("aabb010203aabb040506") << 5 << 5;
    QTest::newRow("inside a frame: the next one") << none << QByteArray("aabb010203aabb040506") << 1 << 5;
    QTest::newRow("sync bytes in a body are skipped")
        << none << QByteArray("aabbaabb03aabb040506aabb070809") << 1 << 5;
    QTest::newRow("with trailers") << any << QByteArray("aabbaabb03ffaabb040506ffaabb") << 1 << 6;
    QTest::newRow("last frame, partly there") << none << QByteArray("aabb010203aabb04") << 1 << 5;
    QTest::newRow("no frame start: everything") << none << QByteArray("0102030405aa") << 0 << 6;
}

// Where an overflow may cut a buffer: at a frame that the next frame follows,
// never at sync bytes inside a body, so that no made-up frame is decoded.
void TstEcgFrameScanner::frameStart()
{
    QFETCH(int, trailer);
    QFETCH(QByteArray, input);
    QFETCH(int, from);
    QFETCH(int, start);
    const EcgFrameScanner scanner(3, EcgFrameScanner::Trailer(trailer));
    QCOMPARE(scanner.frameStart(QByteArray::fromHex(input), from), start);
}

VELTRIN_TEST_APPLESS_MAIN(TstEcgFrameScanner)
#include "tst_ecgframescanner.moc"
