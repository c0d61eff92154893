#ifndef ECGSQLSTATEMENT_H
#define ECGSQLSTATEMENT_H

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>

// A statement ready to run on the report database: SQL text in which every
// outside value stands as a "?" placeholder, and those values in placeholder
// order. Statements are made from the catalogue's printf-style templates by
// fill(); no value ever becomes part of the SQL text, so quotes, "%", "_",
// backslashes and any other character reach the database as exactly
// themselves.
class EcgSqlStatement
{
public:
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
        // race; the character 0 stands for "no character".
        Arg(char value) : m_kind(Char), m_char(value) {}
        Arg(const QString &value) : m_kind(Text), m_text(value) {}
        Arg(const EcgSqlStatement &sql)
            : m_kind(Sql), m_text(sql.m_text), m_sqlValues(sql.m_values), m_sqlValid(sql.m_valid) {}
        // Plain C strings are neither: say QString (a value) or
        // EcgSqlStatement (SQL) at the call.
        Arg(const char *) = delete;

        Kind kind() const { return m_kind; }

    private:
        friend class EcgSqlStatement;
        Kind m_kind;
        qint64 m_int = 0;
        double m_double = 0.0;
        char m_char = 0;
        QString m_text;          // the value of Text, the SQL text of Sql
        QVariantList m_sqlValues; // bound values of a piece of SQL
        bool m_sqlValid = true;
    };

    // The empty statement.
    EcgSqlStatement() = default;
    // A finished SQL text that holds no outside values.
    explicit EcgSqlStatement(const QString &sql);

    // Fills a printf-style template ("%s", "%c", "%d", "%0.3lf", "%%", ...).
    // Conversions take the arguments in order:
    // - A conversion given a piece of SQL is replaced by that SQL's text.
    // - A value conversion that stands alone in a quoted literal ('%s',
    //   '%d', '%c') replaces the whole literal by "?" bound to the value
    //   with its own type (text, integer, one-character text).
    // - A quoted literal that holds more than its one value conversion
    //   becomes one "?" bound to the literal's text as printf would write it;
    //   after LIKE its literal "%" and "_" stay wildcards while the value's
    //   own "%", "_" and "\" are escaped, and " ESCAPE '\'" follows, so the
    //   pattern "%%%s%" matches the value anywhere and only as it stands.
    // - A value conversion outside quotes becomes "?" bound to the value:
    //   "%d" an integer, "%0.3lf" a double rounded to that many decimals.
    // A template whose conversions do not match the arguments in number or
    // kind gives an invalid statement, which the access object refuses.
    static EcgSqlStatement fill(const QString &format, std::initializer_list<Arg> args);
    static EcgSqlStatement fill(const QString &format, const QVector<Arg> &args);

    // Joins the texts with a separator of plain SQL; values keep their order.
    static EcgSqlStatement join(const QList<EcgSqlStatement> &parts, const QString &separator);

    // Appends another statement's text and values.
    EcgSqlStatement &operator+=(const EcgSqlStatement &other);
    friend EcgSqlStatement operator+(EcgSqlStatement a, const EcgSqlStatement &b) { return a += b; }

    const QString &text() const { return m_text; }
    const QVariantList &values() const { return m_values; }
    bool isEmpty() const { return m_text.isEmpty(); }
    // False when fill() could not match the template with its arguments.
    bool isValid() const { return m_valid; }
    // The text bound for a one-character field: the character, or the
    // empty text (not NULL) for the character 0.
    static QString characterText(char c);

    // The line for the diagnostic stream: the text with its placeholders and
    // the number of bound values, never the values themselves (they are
    // patients' names, ids and findings).
    QString logText() const;

private:
    QString m_text;
    QVariantList m_values;
    bool m_valid = true;
};

#endif // ECGSQLSTATEMENT_H
