#ifndef USERPASSWORD_H
#define USERPASSWORD_H

#include <QString>

// Passwords are kept only as salted PBKDF2-HMAC-SHA256 hashes in the text form
//     pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>
// with a 16-byte random salt and a 32-byte hash. The form carries its own
// iteration count, so a stored hash stays checkable when the default changes.
// Neither the clear text nor the hash is ever written to a diagnostic line.
class UserPassword
{
public:
    // Iterations of every hash the program makes (at least 50,000).
    static const int DefaultIterations = 100000;
    static const int SaltBytes = 16;
    static const int HashBytes = 32;
    // Stored forms asking for more are refused, so that a doctored row cannot
    // stall a login for minutes.
    static const int MaxIterations = 10000000;

    // The stored form of a clear password, with a fresh random salt.
    static QString hash(const QString &clear);
    // The same with a chosen iteration count (1 .. MaxIterations); only tests
    // use another count than the default, to stay fast.
    static QString hash(const QString &clear, int iterations);

    // Whether stored is a well-formed stored form.
    static bool isHash(const QString &stored);

    // Whether clear is the password of the stored form. The hashes are
    // compared in constant time; a malformed stored value never matches.
    static bool verify(const QString &clear, const QString &stored);

    // What a password column receives for value: value itself when it is
    // already a stored form (a record read back and saved unchanged),
    // otherwise its hash.
    static QString storedForm(const QString &value);

private:
    UserPassword() = delete;
};

#endif // USERPASSWORD_H
