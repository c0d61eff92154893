// The walk over a file found at a DICOM export's name: which forms it takes
// for a file at all, which it refuses and why, and the values it hands out.
#include "dcmfilescan.h"

#include "dcmtestsupport.h"
#include "veltrintest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The rows expect Scanned only under this syntax; the Implicit and Deflated UIDs below give
// OtherSyntax.
const char kExplicitLittle[] = "1.2.840.10008.1.2.1";

// A Part 10 file: preamble, "DICM", the transfer syntax as the one meta
// element, then the set's bytes.
QByteArray part10(const QByteArray &set, QByteArray syntax = kExplicitLittle)
{
    // UI values are padded to an even length with a NUL; this UID has 19 characters, so it becomes
    // 20.
    if (syntax.size() % 2)
        syntax += '\0';
    // The preamble here is 128 'p' bytes; the rows that use '\0' show that its content does not
    // matter.
    return QByteArray(128, 'p') + "DICM" + element(0x0002, 0x0010, "UI", syntax) + set;
}

// A sequence of defined length holding these items, each of defined length.
QByteArray sequence(quint16 group, quint16 number, const QList<QByteArray> &items)
{
    // Each item head carries that item's byte count and the SQ element carries their sum, so every
    // length is defined.
    QByteArray value;
    for (const QByteArray &item : items)
        value += itemHead(quint32(item.size())) + item;
    return element(group, number, "SQ", value);
}

// Both delimiters have length 0 and close the undefined-length sequences and items in the rows
// below.
const QByteArray kSequenceDelimiter = le16(0xfffe) + le16(0xe0dd) + le32(0);
const QByteArray kItemDelimiter = le16(0xfffe) + le16(0xe00d) + le32(0);

DcmFileScan::Limits limits(int depth = 4, int elements = 100)
{
    DcmFileScan::Limits l;
    // 1 MiB: the "over the size bound" row's set alone is this size, so the whole file goes over
    // it.
    l.maxBytes = 1 << 20;
    l.maxDepth = depth;
    l.maxElements = elements;
    return l;
}

} // namespace

class TstDcmFileScan : public QObject
{
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void values();
};

void TstDcmFileScan::results_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("result");

    // Text values are padded to an even length with a blank; "P-1" without the blank is the
    // odd-length row.
    const QByteArray id = element(0x0010, 0x0020, "LO", "P-1 ");
    const QByteArray code = element(0x0008, 0x0100, "SH", "5.4 ");
    // Four sequences nested one inside another, with code in the innermost; a depth bound of 4
    // passes it and 3 does not.
    const QByteArray deep4 = sequence(0x0040, 0x0555, { sequence(0x0040, 0xa043, { sequence(0x0008, 0x0100 + 1,
        { sequence(0x0008, 0x0200, { code }) }) }) });
    // The row helper defaults to a depth of 4 and 100 elements.
    auto row = [](const char *name, const QByteArray &bytes, DcmFileScan::Result result, int depth = 4,
                  int elements = 100) { QTest::newRow(name) << bytes << depth << elements << int(result); };

    row("elements and a sequence", part10(id + sequence(0x0040, 0xa043, { code, code })), DcmFileScan::Scanned);
    row("a meta header alone", part10(QByteArray()), DcmFileScan::Scanned);
    row("undefined lengths, delimited",
        part10(le16(0x0040) + le16(0xa043) + "SQ" + le16(0) + le32(0xffffffff) + itemHead(0xffffffff) + code
               + kItemDelimiter + kSequenceDelimiter + id),
        DcmFileScan::Scanned);
    row("sequences four deep, four allowed", part10(deep4), DcmFileScan::Scanned);
    row("sequences four deep, three allowed", part10(deep4), DcmFileScan::TooDeep, 3);
    // With the default depth of 4, 20000 undefined-length levels give TooDeep as well.
    row("twenty thousand deep", part10(nestedSequences(20000)), DcmFileScan::TooDeep);
    // The transfer syntax, the id, the sequence, two items and their codes: 7.
    row("elements and items over the bound", part10(id + sequence(0x0040, 0xa043, { code, code })),
        DcmFileScan::TooManyElements, 4, 6);
    row("elements and items at the bound", part10(id + sequence(0x0040, 0xa043, { code, code })),
        DcmFileScan::Scanned, 4, 7);
    row("over the size bound", part10(QByteArray(1 << 20, '\0')), DcmFileScan::TooLarge);
    row("no DICM", QByteArray(128, '\0') + "DICN" + element(0x0002, 0x0010, "UI", kExplicitLittle), DcmFileScan::NotDicom);
    // Four bytes is shorter than the 128-byte preamble plus the marker.
    row("shorter than a preamble", QByteArray("DICM"), DcmFileScan::NotDicom);
    // The first element after the marker is the patient id, not (0002,0010).
    row("no transfer syntax", QByteArray(128, '\0') + "DICM" + id, DcmFileScan::NotDicom);
    row("Implicit VR Little Endian", part10(id, "1.2.840.10008.1.2"), DcmFileScan::OtherSyntax);
    row("Deflated Explicit VR Little Endian", part10(id, "1.2.840.10008.1.2.1.99"), DcmFileScan::OtherSyntax);
    row("a VR the standard lacks", part10(le16(0x0010) + le16(0x0020) + "ZZ" + le16(2) + "P1"), DcmFileScan::Malformed);
    row("an odd length", part10(element(0x0010, 0x0020, "LO", "P-1")), DcmFileScan::Malformed);
    // The last byte is cut, so the declared length runs past the end.
    row("a value past the end", part10(id.left(id.size() - 1)), DcmFileScan::Malformed);
    row("half an element header", part10(id + le16(0x0010)), DcmFileScan::Malformed);
    // Only SQ elements and items may have an undefined length; on an OB value it is Malformed.
    row("an undefined length on a value", part10(le16(0x7fe1) + le16(0x1000) + "OB" + le16(0) + le32(0xffffffff) + id),
        DcmFileScan::Malformed);
    // The item declares 4 bytes, but code alone takes 12 (tag 4, VR 2, length 2, value 4).
    row("an item's value past its item",
        part10(element(0x0040, 0xa043, "SQ", itemHead(4) + code)), DcmFileScan::Malformed);
    // The SQ declares 64 bytes, but only an 8-byte item head follows.
    row("a sequence past the end", part10(le16(0x0040) + le16(0xa043) + "SQ" + le16(0) + le32(64) + itemHead(4)),
        DcmFileScan::Malformed);
    row("an element where an item belongs", part10(element(0x0040, 0xa043, "SQ", code)), DcmFileScan::Malformed);
    row("an item outside a sequence", part10(itemHead(0) + id), DcmFileScan::Malformed);
    row("a sequence delimiter in a sequence of defined length",
        part10(element(0x0040, 0xa043, "SQ", kSequenceDelimiter)), DcmFileScan::Malformed);
    row("an item delimiter in an item of defined length",
        part10(element(0x0040, 0xa043, "SQ", itemHead(8) + kItemDelimiter)), DcmFileScan::Malformed);
    row("an undefined sequence without its delimiter",
        part10(le16(0x0040) + le16(0xa043) + "SQ" + le16(0) + le32(0xffffffff) + itemHead(0) + id),
        DcmFileScan::Malformed);
    // A sequence in group 0002 is refused even when it is empty.
    row("a sequence in the meta header",
        QByteArray(128, '\0') + "DICM" + element(0x0002, 0x0001, "SQ", QByteArray()), DcmFileScan::Malformed);
}

void TstDcmFileScan::results()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, depth);
    QFETCH(int, elements);
    QFETCH(int, result);

    DcmFileScan scan;
    // Each row is checked twice on the same scan object: from memory with scan(), and from a file
    // with read(), which must give the same result.
    QCOMPARE(int(scan.scan(bytes, limits(depth, elements))), result);
    // The same from a file, read through its window.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("at-name.dcm")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QCOMPARE(int(scan.read(file.fileName(), limits(depth, elements))), result);
}

// The values of the top level and of each top-level sequence's first item,
// as stored; nothing deeper, nothing of later items. Read from a file.
void TstDcmFileScan::values()
{
    const QByteArray first = element(0x5400, 0x1010, "OW", QByteArray("\x01\x00\x02\x00", 4))
        + element(0x003a, 0x0005, "US", le16(12));
    const QByteArray second = element(0x5400, 0x1010, "OW", QByteArray("\x09\x00", 2));
    // Values far apart, more than a window (64 KiB) from each other.
    const QByteArray filler = element(0x0018, 0x1000, "UT", QByteArray(100000, 'f'));
    // Order: the id, 100000 bytes of filler, a nested sequence, a two-item sequence, then an empty
    // UN, so later values sit past the first window.
    const QByteArray set = element(0x0010, 0x0020, "LO", "P-1 ") + filler
        + sequence(0x0040, 0xa043, { sequence(0x0008, 0x0100, { element(0x0010, 0x0020, "LO", "DEEP") }) })
        + sequence(0x5400, 0x0100, { first, second }) + element(0x7fe1, 0x0010, "UN", QByteArray());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("at-name.dcm")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(part10(set)) > 0);
    file.close();
    DcmFileScan scan;
    QCOMPARE(scan.read(file.fileName(), limits()), DcmFileScan::Scanned);
    // size() is the file's whole byte count, preamble and meta header included.
    QCOMPARE(scan.size(), qint64(part10(set).size()));
    QCOMPARE(scan.value(0x00181000).size(), 100000);
    QCOMPARE(scan.value(0x00100020), QByteArray("P-1 "));
    // The second argument names a top-level sequence, and the value is taken from its first item
    // only, so the second item's 09 00 is never returned.
    QCOMPARE(scan.value(0x54001010, 0x54000100), QByteArray("\x01\x00\x02\x00", 4));
    QCOMPARE(scan.value(0x003a0005, 0x54000100), le16(12));
    // An element stored with an empty value gives an empty but non-null array; an absent one gives
    // null.
    QVERIFY(!scan.value(0x7fe10010).isNull() && scan.value(0x7fe10010).isEmpty());
    // A sequence, a deeper element, an absent one, a meta element: none.
    QVERIFY(scan.value(0x0040a043).isNull());
    QVERIFY(scan.value(0x00100020, 0x0040a043).isNull());
    QVERIFY(scan.value(0x00100030).isNull());
    QVERIFY(scan.value(0x00020010).isNull());
}

VELTRIN_TEST_APPLESS_MAIN(TstDcmFileScan)
#include "tst_dcmfilescan.moc"
