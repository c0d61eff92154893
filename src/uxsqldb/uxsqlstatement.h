#ifndef UXSQLSTATEMENT_H
#define UXSQLSTATEMENT_H

#include <QChar>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <initializer_list>

// A statement ready to run on one of the program's SQLite databases: SQL text
// in which every outside value stands as a "?" placeholder, and those values
// in placeholder order. Statements are made from the catalogues'
// printf-style templates by fill(); no value ever becomes part of the SQL
// text, so quotes, "%", "_", backslashes and any other character reach the
// database as exactly themselves.
class UxSqlStatement
{
public:
    // What a value inside a LIKE pattern ("%%%s%") means. A pattern that
    // takes a value needs one of the two at the call: the statement is
    // refused without it.
    enum Like {
        NoLike,       // the template holds no LIKE pattern with a value
        LikeLiteral,  // the value's own "%", "_" and "\" match only themselves
        LikeWildcard, // the value's "%" and "_" stay wildcards (a search box's own syntax)
    };

    // One argument of fill(): either a value, which is bound, or a piece of
    // SQL (a statement, column list, alias or join condition taken from the
    // catalogue or from code), which is spliced into the text together with
    // its own bound values.
    class Arg
    {
    public:
        enum Kind { Int, Double, Char, Text, Sql };

        Arg(int value) : m_kind(Int), m_int(value) {}
        Arg(double value) : m_kind(Double), m_double(value) {}
        // One 8-bit character, as the records carry gender, age unit and
        // race; the character 0 stands for "no character" (the empty text).
        Arg(char value) : m_kind(Char), m_char(QChar::fromLatin1(value)) {}
        // Exactly one character; the null character is refused (a stored
        // text cannot carry it through the C strings of other readers).
        Arg(QChar value) : m_kind(Char), m_char(value), m_strictChar(true) {}
        Arg(const QString &value) : m_kind(Text), m_text(value) {}
        Arg(const UxSqlStatement &sql)
            : m_kind(Sql), m_text(sql.m_text), m_sqlValues(sql.m_values), m_sqlLog(sql.m_filledLog),
              m_error(sql.m_error) {}
        // Plain C strings are neither: say QString (a value) or
        // UxSqlStatement (SQL) at the call.
        Arg(const char *) = delete;

        // A text bound like any other but shown as "***" in filledLogText()
        // (a password, a token or their hashes).
        static Arg secret(const QString &value)
        {
            Arg arg(value);
            arg.m_secret = true;
            return arg;
        }

        Kind kind() const { return m_kind; }

    private:
        friend class UxSqlStatement;
        Kind m_kind;
        qint64 m_int = 0;
        double m_double = 0.0;
        QChar m_char;
        bool m_strictChar = false;
        bool m_secret = false;
        QString m_text;           // the value of Text, the SQL text of Sql
        QVariantList m_sqlValues; // bound values of a piece of SQL
        QString m_sqlLog;         // a piece of SQL with its values written in
        QString m_error;          // why a piece of SQL is invalid
    };

    // The empty statement.
    UxSqlStatement() = default;
    // A finished SQL text that holds no outside values.
    explicit UxSqlStatement(const QString &sql);

    // Fills a printf-style template ("%s", "%c", "%d", "%0.3lf", "%%", ...).
    // Conversions take the arguments in order:
    // - A conversion given a piece of SQL is replaced by that SQL's text.
    // - A value conversion that stands alone in a quoted literal ('%s',
    //   '%d', '%c') replaces the whole literal by "?" bound to the value
    //   with its own type (text, integer, one-character text).
    // - A quoted literal that holds more than its one value conversion
    //   becomes one "?" bound to the literal's text as printf would write it.
    //   After LIKE, like says what the value's own "%" and "_" are: with
    //   LikeLiteral they (and "\") are escaped and " ESCAPE '\'" follows, so
    //   "%%%s%" matches the value anywhere and only as it stands; with
    //   LikeWildcard the pattern binds "%" + text + "%" as it is.
    // - A value conversion outside quotes becomes "?" bound to the value:
    //   "%d" an integer, "%0.3lf" a double rounded to that many decimals.
    // - "%%" writes "%", and a "%" that starts no conversion stays.
    // Texts are bound as valid UTF-16: an unpaired surrogate becomes U+FFFD,
    // since SQLite would otherwise swallow the character after it. A LIKE
    // pattern that holds the character 0 (where SQLite ends the pattern) or
    // is longer than SQLite takes (maxLikePattern) is refused.
    // A template whose conversions do not match the arguments in number or
    // kind, or with an unterminated quote, gives an invalid statement, which
    // the databases refuse to run; error() says why.
    static UxSqlStatement fill(const QString &format, std::initializer_list<Arg> args, Like like = NoLike);
    static UxSqlStatement fill(const QString &format, const QVector<Arg> &args, Like like = NoLike);

    // The longest LIKE pattern, in UTF-8 bytes, that SQLite accepts.
    static const int maxLikePattern = 50000;

    // Joins the texts with a separator of plain SQL; values keep their order.
    static UxSqlStatement join(const QList<UxSqlStatement> &parts, const QString &separator);

    // Appends another statement's text and values.
    UxSqlStatement &operator+=(const UxSqlStatement &other);
    friend UxSqlStatement operator+(UxSqlStatement a, const UxSqlStatement &b) { return a += b; }
    // Appends a blank and then the piece; an empty statement takes the
    // piece without the blank.
    UxSqlStatement &append(const UxSqlStatement &piece);

    const QString &text() const { return m_text; }
    const QVariantList &values() const { return m_values; }
    bool isEmpty() const { return m_text.isEmpty(); }
    // False when fill() refused the template with its arguments.
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // The text bound for a one-character field: the character, or the
    // empty text (not NULL) for the character 0.
    static QString characterText(char c);
    // The text with every unpaired surrogate replaced by U+FFFD.
    static QString validText(const QString &text);

    // Lines for the diagnostic stream. logText(): the text with its
    // placeholders and the number of bound values, never the values
    // themselves (patients' names, ids and findings). filledLogText(): the
    // statement as the template would have been filled, each secret value
    // "***" (for databases whose values may be written).
    QString logText() const;
    QString filledLogText() const { return m_filledLog; }

private:
    QString m_text;
    QVariantList m_values;
    QString m_filledLog;
    QString m_error;
};

#endif // UXSQLSTATEMENT_H
