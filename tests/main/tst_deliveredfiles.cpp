// Nothing the build delivers beside the programs holds a built-in password in
// clear: the programs, their libraries' data, configuration, translations,
// databases and demonstration records are searched byte by byte.

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QtTest>
#include "veltrintest.h"

namespace {

// The built-in passwords (the service account's and the administrator's
// initial one), known here only by length, a rolling hash that finds
// candidates fast, and their SHA-256, which confirms a candidate.
struct Secret
{
    const char *account;
    int length;
    quint64 rolling;     // sum of byte * 257^(length-1-i), modulo 2^64
    const char *sha256;  // hex
};

const Secret secrets[] = {
    { "superadmin", 7, 0x730e03ddc8e2f0ull, "970a44454ebc085879d094a349b10b4df5a8ffb2df59738928cb8c7292b1c8ab" },
    { "admin", 5, 0x7331575b27ull, "ef7c3d32570ba430a6e0e83b0bcb4b5026e55238a8e14faefb693baf42bd5852" },
};

const quint64 base = 257;

quint64 power(int exponent)
{
    quint64 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= base;
    return p;
}

// The offsets in data where secret stands in clear.
QList<qint64> findSecret(const QByteArray &data, const Secret &secret)
{
    QList<qint64> found;
    const int n = secret.length;
    if (data.size() < n)
        return found;
    const quint64 top = power(n - 1);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    quint64 hash = 0;
    for (int i = 0; i < n; ++i)
        hash = hash * base + bytes[i];
    for (qint64 at = 0;; ++at) {
        if (hash == secret.rolling
            && QCryptographicHash::hash(data.mid(int(at), n), QCryptographicHash::Sha256).toHex() == secret.sha256)
            found << at;
        if (at + n >= data.size())
            break;
        hash = (hash - bytes[at] * top) * base + bytes[at + n];
    }
    return found;
}

} // namespace

class TstDeliveredFiles : public QObject
{
    Q_OBJECT

private slots:
    void searchFindsTheSecrets();
    void noBuiltInPasswordInClear();
};

// The search finds a text wherever it stands (at the start, inside, twice),
// so that a clean result below means something.
void TstDeliveredFiles::searchFindsTheSecrets()
{
    const QByteArray word("probe1");
    quint64 rolling = 0;
    for (char c : word)
        rolling = rolling * base + uchar(c);
    const QByteArray digest = QCryptographicHash::hash(word, QCryptographicHash::Sha256).toHex();
    const Secret probe = { "probe", int(word.size()), rolling, digest.constData() };
    const QByteArray text = QByteArray("\0\x01..", 4) + word + "....";
    QCOMPARE(findSecret(text, probe), QList<qint64>() << 4);
    QCOMPARE(findSecret(text + text, probe), QList<qint64>() << 4 << 18);
    QCOMPARE(findSecret(word, probe), QList<qint64>() << 0);
    QVERIFY(findSecret(QByteArray("probe2probe"), probe).isEmpty());
}

void TstDeliveredFiles::noBuiltInPasswordInClear()
{
    const QString bin = QStringLiteral(DELIVERED_DIR);
    QVERIFY2(QFile::exists(bin + QStringLiteral("/Veltrin")), qPrintable(bin));
    QVERIFY(QFile::exists(bin + QStringLiteral("/Quillet")));
    int files = 0;
    QStringList hits;
    QDirIterator it(bin, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray data = file.readAll();
        ++files;
        for (const Secret &secret : secrets) {
            for (qint64 at : findSecret(data, secret))
                hits << QStringLiteral("%1 at %2: the %3 password").arg(path).arg(at).arg(QLatin1String(secret.account));
        }
    }
    QVERIFY(files > 10);
    QVERIFY2(hits.isEmpty(), qPrintable(hits.join(QLatin1Char('\n'))));
}

VELTRIN_TEST_GUILESS_MAIN(TstDeliveredFiles)
#include "tst_deliveredfiles.moc"
