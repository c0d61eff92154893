/*
 * Checks UserPassword's stored form, four '$'-separated parts giving scheme, iteration count,
 * base64 salt and base64 hash, against published PBKDF2-HMAC-SHA256 answers and broken variants.
 * verify must accept only the exact clear text, isHash must tell a well-formed stored value from
 * anything else, hash must salt each call afresh, and storedForm must keep a stored value while
 * hashing clear text.
 */
#include "userpassword.h"

#include <QtTest>
#include "veltrintest.h"

class TstUserPassword : public QObject
{
    Q_OBJECT

private slots:
    void verify_data();
    void verify();
    void hashForm();
    void storedForm();
};

// Published PBKDF2-HMAC-SHA256 answers for the password "password" and the
// salt "salt" (c2FsdA== in base64), and one for a Chinese password made with
// another implementation, in the stored form.
static const char vector1[] = "pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=";
static const char vector2[] = "pbkdf2-sha256$2$c2FsdA==$rk0Mla9rRtMtCt/5KPBt0CowP47zwlHf1uLYWpVHTEM=";
static const char vector4096[] = "pbkdf2-sha256$4096$c2FsdA==$xeR41ZKIyEGqUw22hFxMjZYok6ABzk4RpJY4c6qYE0o=";
static const char vectorChinese[] = "pbkdf2-sha256$2$c2FsdA==$LPGQbEQPY4L8VFsFdf6iD+tLFCxyshSyO6Bfma+qWTw=";

void TstUserPassword::verify_data()
{
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("match");
    QTest::addColumn<bool>("wellFormed");

    const QString password = QStringLiteral("password");
    QTest::newRow("1 iteration") << password << QString(vector1) << true << true;
    QTest::newRow("2 iterations") << password << QString(vector2) << true << true;
    QTest::newRow("4096 iterations") << password << QString(vector4096) << true << true;
    QTest::newRow("UTF-8 of a Chinese password") << QStringLiteral("密码") << QString(vectorChinese) << true << true;
    // One letter off, and below a change of case, both fail while the stored value stays well
    // formed.
    QTest::newRow("wrong password") << QStringLiteral("passwore") << QString(vector2) << false << true;
    QTest::newRow("letter case") << QStringLiteral("Password") << QString(vector2) << false << true;
    // Changing the count keeps the form valid but derives a different hash, so the password no
    // longer matches.
    QTest::newRow("iteration count is part of the hash")
        << password << QString(vector2).replace(QLatin1String("$2$"), QLatin1String("$3$")) << false << true;
    // A clear password stored as it is fails isHash and never matches, even when equal to the
    // input.
    QTest::newRow("clear text in the column never matches") << password << password << false << false;
    QTest::newRow("empty stored value") << QString() << QString() << false << false;
    QTest::newRow("other scheme")
        << password << QString(vector1).replace(QLatin1String("sha256"), QLatin1String("sha1")) << false << false;
    // 0 and 10000001 lie outside the accepted iteration range, so the form counts as malformed.
    QTest::newRow("0 iterations")
        << password << QString(vector1).replace(QLatin1String("$1$"), QLatin1String("$0$")) << false << false;
    QTest::newRow("too many iterations")
        << password << QString(vector1).replace(QLatin1String("$1$"), QLatin1String("$10000001$")) << false << false;
    QTest::newRow("salt not base64")
        << password << QString(vector1).replace(QLatin1String("c2FsdA=="), QLatin1String("c2F*dA==")) << false << false;
    // 24 base64 characters decode to 16 bytes, short of the 32 the full vectors decode to, so the
    // form is malformed.
    QTest::newRow("short hash")
        << password << QStringLiteral("pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4Ng==") << false << false;
    // A fifth part makes the form malformed.
    QTest::newRow("a part too many") << password << QString(vector1) + QStringLiteral("$x") << false << false;
}

void TstUserPassword::verify()
{
    QFETCH(QString, clear);
    QFETCH(QString, stored);
    QFETCH(bool, match);
    QFETCH(bool, wellFormed);

    QCOMPARE(UserPassword::verify(clear, stored), match);
    // isHash judges the form alone, without the clear text.
    QCOMPARE(UserPassword::isHash(stored), wellFormed);
}

void TstUserPassword::hashForm()
{
    // Default hashing must cost at least 50000 iterations.
    QVERIFY(UserPassword::DefaultIterations >= 50000);
    const QString clear = QStringLiteral("Tq!9 ümlaut");
    const QString stored = UserPassword::hash(clear);
    const QStringList parts = stored.split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha256"));
    QCOMPARE(parts.at(1).toInt(), int(UserPassword::DefaultIterations));
    // Salt and hash lengths are checked after base64 decoding, against SaltBytes and HashBytes.
    QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), int(UserPassword::SaltBytes));
    QCOMPARE(QByteArray::fromBase64(parts.at(3).toLatin1()).size(), int(UserPassword::HashBytes));
    QVERIFY(UserPassword::verify(clear, stored));
    QVERIFY(!UserPassword::verify(clear + QLatin1Char(' '), stored));

    // A fresh salt each time: the same password never gives the same form.
    const QString again = UserPassword::hash(clear, 10);
    const QString third = UserPassword::hash(clear, 10);
    QVERIFY(again != third);
    QVERIFY(UserPassword::verify(clear, again) && UserPassword::verify(clear, third));
}

void TstUserPassword::storedForm()
{
    const QString stored = UserPassword::hash(QStringLiteral("x"), 10);
    // A value that is already a hash, made here or published, passes through unchanged rather than
    // being hashed again.
    QCOMPARE(UserPassword::storedForm(stored), stored);
    QCOMPARE(UserPassword::storedForm(QString(vector2)), QString(vector2));
    // Clear text is turned into a stored form that verifies against it.
    const QString made = UserPassword::storedForm(QStringLiteral("password"));
    QVERIFY(UserPassword::isHash(made));
    QVERIFY(UserPassword::verify(QStringLiteral("password"), made));
}

VELTRIN_TEST_APPLESS_MAIN(TstUserPassword)
#include "tst_userpassword.moc"
