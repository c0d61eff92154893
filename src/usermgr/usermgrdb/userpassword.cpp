/*
 * Makes and checks PBKDF2-HMAC-SHA256 stored forms of passwords. hash draws a random salt and
 * derives the key. parse splits a stored form into iteration count, salt and hash; verify derives
 * again with those values and compares. storedForm lets callers hand in either a clear password or
 * a stored form read back.
 */
#include "userpassword.h"

#include <QByteArray>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

static const char scheme[] = "pbkdf2-sha256";

namespace {

struct ParsedHash
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool decodeBase64(const QString &text, QByteArray *out)
{
    const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Decoding stops at any character that is not base64, and an empty part is refused too.
    if (!result || result.decoded.isEmpty())
        return false;
    *out = result.decoded;
    return true;
}

bool parse(const QString &stored, ParsedHash *parsed)
{
    // Base64 never produces '$', so a well-formed form splits into exactly four parts: the scheme,
    // the count, the salt and the hash.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != QLatin1String(scheme))
        return false;
    bool ok = false;
    parsed->iterations = parts.at(1).toInt(&ok);
    if (!ok || parsed->iterations < 1 || parsed->iterations > UserPassword::MaxIterations)
        return false;
    return decodeBase64(parts.at(2), &parsed->salt) && decodeBase64(parts.at(3), &parsed->hash)
           && parsed->hash.size() == UserPassword::HashBytes;
}

QByteArray derive(const QString &clear, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, clear.toUtf8(), salt,
                                              iterations, UserPassword::HashBytes);
}

} // namespace

QString UserPassword::hash(const QString &clear)
{
    return hash(clear, DefaultIterations);
}

QString UserPassword::hash(const QString &clear, int iterations)
{
    Q_ASSERT(iterations >= 1 && iterations <= MaxIterations);
    // SaltBytes / 4 = 4 words of system randomness make up the 16 salt bytes.
    quint32 words[SaltBytes / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char *>(words), SaltBytes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(scheme))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(derive(clear, salt, iterations).toBase64()));
}

bool UserPassword::isHash(const QString &stored)
{
    ParsedHash parsed;
    return parse(stored, &parsed);
}

bool UserPassword::verify(const QString &clear, const QString &stored)
{
    ParsedHash parsed;
    if (!parse(stored, &parsed))
        return false;
    const QByteArray candidate = derive(clear, parsed.salt, parsed.iterations);
    // Every byte is looked at whatever the first difference, so the time
    // taken tells nothing about how much of the hash matched.
    unsigned char difference = 0;
    // parse guarantees 32 stored bytes, and derive asks for HashBytes, so both indexes stay in
    // range.
    for (int i = 0; i < HashBytes; ++i)
        difference |= static_cast<unsigned char>(candidate.at(i) ^ parsed.hash.at(i));
    return difference == 0;
}

QString UserPassword::storedForm(const QString &value)
{
    // Hashing a stored form again would give a hash of a hash, which no clear password could ever
    // verify against.
    return isHash(value) ? value : hash(value);
}
