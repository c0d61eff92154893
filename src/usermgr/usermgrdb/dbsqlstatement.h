#ifndef DBSQLSTATEMENT_H
#define DBSQLSTATEMENT_H

#include <QChar>
#include <QString>
#include <QVariant>
#include <QVector>

#include <initializer_list>

// One value for a conversion of a statement template: a text for "%s", an
// integer for "%d", one character for "%c". A secret value (a password or
// its hash) is bound like any other but shown as "***" in the log text.
class DbSqlValue
{
public:
    enum Kind { Text, Integer, Character };

    DbSqlValue(const QString &text) : m_kind(Text), m_text(text) {}
    DbSqlValue(const char *text) : m_kind(Text), m_text(QString::fromUtf8(text)) {}
    DbSqlValue(int number) : m_kind(Integer), m_number(number) {}
    DbSqlValue(QChar character) : m_kind(Character), m_text(character) {}

    static DbSqlValue secret(const QString &text)
    {
        DbSqlValue value(text);
        value.m_secret = true;
        return value;
    }

    Kind kind() const { return m_kind; }
    bool isSecret() const { return m_secret; }
    int number() const { return m_number; }
    // The value as the text that a printf conversion would have written.
    QString text() const { return m_kind == Integer ? QString::number(m_number) : m_text; }

private:
    Kind m_kind;
    QString m_text;
    int m_number = 0;
    bool m_secret = false;
};

// A statement built from the printf-style templates of a statement catalogue,
// with every value bound as a parameter instead of written into the text.
//
// Filling a template follows printf: "%s" takes a text, "%d" an integer, "%c"
// one character, "%%" writes "%", and a "%" before any other character stays
// as it is. The difference is where the values go. A quoted literal of the
// template that holds conversions ('%s', or "%%%s%" of a LIKE pattern) becomes
// one "?" whose bound value is the literal's filled content (so the LIKE
// fragment binds "%" + text + "%"); a conversion outside quotes ("%d")
// becomes a "?" bound to its own value. Every value therefore reaches the
// database as exactly its own text, quotes, "%" and backslashes included.
// Quoted literals without conversions ("userinfo", 'userinfo') stay in the
// text as they are.
//
// A template whose conversions do not match its values in number or kind, an
// unterminated quote, or a character of code 0 (which a C string cannot
// carry) makes the statement invalid: it is never run, and the reason is kept.
class DbSqlStatement
{
public:
    DbSqlStatement() = default;
    // The template filled with the values.
    explicit DbSqlStatement(const QString &sqlTemplate, const QVector<DbSqlValue> &values = {});
    DbSqlStatement(const QString &sqlTemplate, std::initializer_list<DbSqlValue> values)
        : DbSqlStatement(sqlTemplate, QVector<DbSqlValue>(values)) {}

    // Appends a blank and then the piece; an empty statement takes the piece
    // without the blank. appendRaw appends it with no separator at all.
    DbSqlStatement &append(const DbSqlStatement &piece);
    DbSqlStatement &appendRaw(const DbSqlStatement &piece);

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // The statement text with one "?" per bound value.
    QString sql() const { return m_sql; }
    // The bound values in the order of the "?".
    QVariantList values() const { return m_values; }
    // The statement as the template would have been filled, for diagnostic
    // lines: each secret value reads "***".
    QString logText() const { return m_logText; }

private:
    QString m_sql;
    QString m_logText;
    QVariantList m_values;
    QString m_error;
};

#endif // DBSQLSTATEMENT_H
