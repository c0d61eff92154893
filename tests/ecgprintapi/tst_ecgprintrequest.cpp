/*
 * Checks that an EcgPrintRequest turns into exactly the expected bytes and reads back from them
 * unchanged. Each data row pairs a record with its expected bytes, written as hex with spaces.
 * bytes() compares toBytes() against those bytes. It then feeds the bytes to fromBytes(), once
 * alone and once followed by 100 zero bytes, and compares every field, including whether each text
 * is null.
 */
#include "ecgprintrequest.h"

#include <QtTest>
#include "veltrintest.h"

class TstEcgPrintRequest : public QObject
{
    Q_OBJECT

private slots:
    void bytes_data();
    void bytes();
};

// Lets QTest::addColumn and QFETCH carry the record type as a column value.
Q_DECLARE_METATYPE(EcgPrintRequest)

static EcgPrintRequest request(int status, const QString &name, const QString &print, const QString &diagnose,
                               bool preview, bool direct)
{
    // request() takes no status, so it is set afterwards; this lets rows use any status, even -2.
    EcgPrintRequest r = EcgPrintRequest::request(name, print, diagnose, preview, direct);
    r.status = status;
    return r;
}

void TstEcgPrintRequest::bytes_data()
{
    QTest::addColumn<EcgPrintRequest>("record");
    QTest::addColumn<QByteArray>("hex");

    // Expected layout: a 4-byte big-endian status, then each text as a 4-byte byte count and its
    // UTF-16 units ("ab" gives 4, then 0061 0062), empty as count 0, then one byte each for
    // preview and direct.
    QTest::newRow("request") << request(0, "ab", "{}", QStringLiteral(""), false, true)
                             << QByteArray("00000000" "00000004 00610062" "00000004 007B007D" "00000000" "00" "01");
    QTest::newRow("finished status") << EcgPrintRequest::statusRecord(EcgPrintRequest::Finished)
        << QByteArray("00000003"
                      "0000000E 0065 0063 0067 004E 0061 006D 0065"
                      "00000012 0070 0072 0069 006E 0074 0049 006E 0066 006F"
                      "00000018 0064 0069 0061 0067 006E 006F 0073 0065 0049 006E 0066 006F"
                      "00" "01");
    // A null text is written as FFFFFFFF, while an empty one is 00000000; status -2 is FFFFFFFE in
    // two's complement.
    QTest::newRow("null and empty texts") << request(-2, QString(), QStringLiteral(""), QStringLiteral("é心"), true, false)
                                          << QByteArray("FFFFFFFE" "FFFFFFFF" "00000000" "00000004 00E9 5FC3" "01" "00");
}

void TstEcgPrintRequest::bytes()
{
    QFETCH(EcgPrintRequest, record);
    QFETCH(QByteArray, hex);

    // The spaces are only for reading the rows; they are removed before fromHex decodes the
    // string.
    const QByteArray expected = QByteArray::fromHex(hex.replace(' ', ""));
    QCOMPARE(record.toBytes().toHex(' '), expected.toHex(' '));

    // Read back, also from a zero-padded segment image; null stays null.
    for (const QByteArray &bytes : { expected, expected + QByteArray(100, '\0') }) {
        const EcgPrintRequest back = EcgPrintRequest::fromBytes(bytes);
        QCOMPARE(back.status, record.status);
        QCOMPARE(back.ecgName, record.ecgName);
        // QString's == treats null and empty as equal, so nullness is compared on its own.
        QCOMPARE(back.ecgName.isNull(), record.ecgName.isNull());
        QCOMPARE(back.printInfo, record.printInfo);
        QCOMPARE(back.printInfo.isNull(), record.printInfo.isNull());
        QCOMPARE(back.diagnoseInfo, record.diagnoseInfo);
        QCOMPARE(back.preview, record.preview);
        QCOMPARE(back.direct, record.direct);
    }
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgPrintRequest)
#include "tst_ecgprintrequest.moc"
