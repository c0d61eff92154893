/*
 * Turns printf-style templates into parameterised statements: the text gets "?" where values go,
 * and the values are collected in order for binding. fill walks the format once. Outside quotes,
 * each value conversion becomes "?" with a typed value, and an Sql argument is spliced in together
 * with its own bound values. Inside a quoted literal, a literal that is exactly one conversion
 * becomes "?". A literal that mixes text and values becomes a single "?" bound to the composed
 * string, with escaping when LIKE precedes it. A missing or surplus argument, a type mismatch or
 * an unusable Sql argument clears m_valid; operator+= and join carry that flag along.
 */
#include "ecgsqlstatement.h"

#include <QStringList>
#include <QVector>

namespace {

// The escape character of LIKE patterns made from a value.
const QChar likeEscape = QLatin1Char('\\');

// One printf conversion found in a template.
struct Conversion
{
    int end = 0;        // index after the conversion
    QChar type;         // d, i, u, c, s, f, F, e, E, g, G; null when "%" starts none
    QString text;       // the whole conversion, "%0.3lf", for formatting a double
    bool percent = false; // "%%"
};

// Reads the conversion that starts with the "%" at index at. A "%" that
// starts no conversion is reported with a null type; printf writes it out.
Conversion readConversion(const QString &format, int at)
{
    Conversion c;
    // For example, "%0.3lf" at index 0 consumes the flag "0", the precision ".3" and the length
    // "l", then stops at "f": type f, end 6.
    int i = at + 1;
    const int n = format.size();
    // "%%" uses no argument; the caller writes a single "%".
    if (i < n && format.at(i) == QLatin1Char('%')) {
        c.percent = true;
        c.end = i + 1;
        return c;
    }
    while (i < n && QStringLiteral("-+ #0").contains(format.at(i)))
        ++i;
    while (i < n && format.at(i).isDigit())
        ++i;
    if (i < n && format.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && format.at(i).isDigit())
            ++i;
    }
    // Any number of l or h is skipped, so "%lld" parses as d; typedValue then looks for "ll".
    while (i < n && (format.at(i) == QLatin1Char('l') || format.at(i) == QLatin1Char('h')))
        ++i;
    if (i < n && QStringLiteral("diucsfFeEgG").contains(format.at(i))) {
        c.type = format.at(i);
        c.text = format.mid(at, i + 1 - at);
        c.end = i + 1;
        return c;
    }
    // Only the "%" is consumed, so the characters after it are copied as plain text; "%5" gives
    // "%" and then "5".
    c.end = at + 1;
    return c;
}

// u is bound like d and i, as a signed value.
bool isIntType(QChar t) { return t == QLatin1Char('d') || t == QLatin1Char('i') || t == QLatin1Char('u'); }
bool isDoubleType(QChar t) { return QStringLiteral("fFeEgG").contains(t); }

// A double as the conversion writes it, back as a double, so that the
// stored value is the one the formatted statement would have stored.
QString formatDouble(const Conversion &c, double value)
{
    // QString::asprintf knows no "l" length for doubles; it means nothing there.
    QString format = c.text;
    // The text holds only flags, digits, length letters and the type, so the only l characters
    // removed are length letters.
    format.remove(QLatin1Char('l'));
    return QString::asprintf(format.toLatin1().constData(), value);
}

// The value bound for a value conversion; an invalid QVariant when the
// argument does not suit the conversion.
QVariant typedValue(const Conversion &c, const EcgSqlStatement::Arg &arg, qint64 intValue, double doubleValue,
                    char charValue, const QString &textValue)
{
    using Arg = EcgSqlStatement::Arg;
    // %d binds an int, %lld a qint64; a Char argument is widened first.
    const bool longLong = c.text.contains(QLatin1String("ll"));
    if (isIntType(c.type)) {
        if (arg.kind() == Arg::Int || arg.kind() == Arg::Char) {
            const qint64 v = arg.kind() == Arg::Char ? qint64(charValue) : intValue;
            return longLong ? QVariant(v) : QVariant(int(v));
        }
        return QVariant();
    }
    if (isDoubleType(c.type)) {
        if (arg.kind() != Arg::Double)
            return QVariant();
        // f, F, e and E are rounded through their own format; "%.2f" with 3.14159 binds 3.14. g
        // and G bind the value unchanged.
        if (c.type == QLatin1Char('f') || c.type == QLatin1Char('F') || c.type == QLatin1Char('e')
            || c.type == QLatin1Char('E')) {
            bool ok = false;
            const double rounded = formatDouble(c, doubleValue).toDouble(&ok);
            // inf and nan do not read back; they are bound as they are.
            return ok ? QVariant(rounded) : QVariant(doubleValue);
        }
        return QVariant(doubleValue);
    }
    // %c takes a Char, or an Int cut to char; the null character binds as empty text.
    if (c.type == QLatin1Char('c')) {
        if (arg.kind() == Arg::Char)
            return QVariant(EcgSqlStatement::characterText(charValue));
        if (arg.kind() == Arg::Int)
            return QVariant(EcgSqlStatement::characterText(char(intValue)));
        return QVariant();
    }
    // %s
    if (arg.kind() == Arg::Text)
        return QVariant(textValue.isNull() ? QStringLiteral("") : textValue); // printf writes no NULL
    // Any other pairing, such as a Double for %s, gives an invalid value, which fill turns into an
    // invalid statement.
    return QVariant();
}

// The text a value conversion writes inside a longer literal.
QString formattedValue(const Conversion &c, const QVariant &typed)
{
    // Doubles use their conversion's format, so "%.1f" writes "2.5"; ints and characters use
    // QVariant's text.
    if (isDoubleType(c.type))
        return formatDouble(c, typed.toDouble());
    return typed.toString();
}

QString escapeLike(const QString &value)
{
    QString out;
    out.reserve(value.size() + 4);
    for (const QChar ch : value) {
        if (ch == likeEscape || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            out += likeEscape;
        out += ch;
    }
    return out;
}

bool endsWithLike(const QString &sql)
{
    const QString t = sql.trimmed();
    if (!t.endsWith(QLatin1String("LIKE"), Qt::CaseInsensitive))
        return false;
    // LIKE must be a whole word: "name LIKE" matches, and so does a text that is only "LIKE",
    // while "ALIKE" does not.
    return t.size() == 4 || !(t.at(t.size() - 5).isLetterOrNumber() || t.at(t.size() - 5) == QLatin1Char('_'));
}

} // namespace

QString EcgSqlStatement::characterText(char c)
{
    // The null character gives empty but non-null text, so it binds as '' and not as NULL.
    return c ? QString(QChar::fromLatin1(c)) : QStringLiteral("");
}

EcgSqlStatement::EcgSqlStatement(const QString &sql)
    : m_text(sql)
{
}

EcgSqlStatement EcgSqlStatement::fill(const QString &format, std::initializer_list<Arg> args)
{
    return fill(format, QVector<Arg>(args));
}

EcgSqlStatement EcgSqlStatement::fill(const QString &format, const QVector<Arg> &args)
{
    EcgSqlStatement out;
    int next = 0; // the next argument
    const int n = format.size();

    // Takes the next argument for a conversion; false when none is left.
    auto take = [&](const Arg *&arg) {
        // With no argument left, the conversion writes nothing and the statement is invalid.
        if (next >= args.size()) {
            out.m_valid = false;
            return false;
        }
        arg = &args.at(next++);
        // An invalid Sql argument is still spliced, but it makes the whole statement invalid.
        if (arg->m_kind == Arg::Sql && !arg->m_sqlValid)
            out.m_valid = false;
        return true;
    };
    auto typed = [&](const Conversion &c, const Arg &arg) {
        const QVariant v = typedValue(c, arg, arg.m_int, arg.m_double, arg.m_char, arg.m_text);
        if (!v.isValid())
            out.m_valid = false;
        return v;
    };

    int i = 0;
    while (i < n) {
        const QChar ch = format.at(i);
        // The scan skips doubled quotes. j stops on the closing quote, or at n when the literal
        // never closes.
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            // A quoted literal (a doubled quote stands for one inside it).
            int j = i + 1;
            while (j < n) {
                if (format.at(j) == ch) {
                    if (j + 1 < n && format.at(j + 1) == ch) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const QString content = format.mid(i + 1, j - i - 1);
            const bool closed = j < n;

            // Pieces of the literal: plain text, SQL pieces and values.
            struct Piece
            {
                QString text;
                bool isValue = false;
                Conversion conversion;
                QVariant value;
            };
            QVector<Piece> pieces;
            int valueCount = 0;
            // Neighbouring plain characters merge into one piece, and each value conversion gets a
            // piece of its own.
            int k = 0;
            while (k < content.size()) {
                if (content.at(k) != QLatin1Char('%')) {
                    if (pieces.isEmpty() || pieces.last().isValue)
                        pieces.append(Piece());
                    pieces.last().text += content.at(k++);
                    continue;
                }
                const Conversion c = readConversion(content, k);
                QString plain;
                if (c.percent) {
                    plain = QStringLiteral("%");
                } else if (c.type.isNull()) {
                    plain = QStringLiteral("%");
                } else {
                    const Arg *arg = nullptr;
                    if (take(arg)) {
                        // A "?" cannot sit inside a quoted literal, so an Sql argument's text is
                        // used as it is, and any bound values it has make the statement invalid.
                        if (arg->m_kind == Arg::Sql) {
                            // Text inside quotes holds no placeholders.
                            plain = arg->m_text;
                            if (!arg->m_sqlValues.isEmpty())
                                out.m_valid = false;
                        } else {
                            Piece p;
                            p.isValue = true;
                            p.conversion = c;
                            p.value = typed(c, *arg);
                            pieces.append(p);
                            ++valueCount;
                        }
                    }
                }
                if (!plain.isNull()) {
                    if (pieces.isEmpty() || pieces.last().isValue)
                        pieces.append(Piece());
                    pieces.last().text += plain;
                }
                k = c.end;
            }

            // With no values, the literal is copied unchanged, doubled quotes included; an
            // unclosed literal is copied without a closing quote.
            if (valueCount == 0) {
                out.m_text += ch;
                for (const Piece &p : pieces)
                    out.m_text += p.text;
                if (closed)
                    out.m_text += ch;
            } else if (pieces.size() == 1) {
                // A literal that is exactly one conversion, such as '%s', is replaced by "?" and
                // binds the value whole, quotes in it included.
                out.m_text += QLatin1Char('?');
                out.m_values.append(pieces.first().value);
            } else {
                // For example, name LIKE '%%%s%%' with a_b gives the pieces "%", the value and
                // "%". That binds %a\_b% and writes "name LIKE ? ESCAPE '\'". Only the value is
                // escaped, so the template's own wildcards still match.
                const bool like = endsWithLike(out.m_text);
                const QString doubled = QString(2, ch);
                QString bound;
                for (const Piece &p : pieces) {
                    if (p.isValue) {
                        const QString v = formattedValue(p.conversion, p.value);
                        bound += like ? escapeLike(v) : v;
                    } else {
                        // The bound string is raw text, not SQL, so each doubled quote in it is
                        // turned back into one quote.
                        QString t = p.text;
                        t.replace(doubled, QString(ch));
                        bound += t;
                    }
                }
                out.m_text += QLatin1Char('?');
                if (like)
                    out.m_text += QStringLiteral(" ESCAPE '%1'").arg(likeEscape);
                out.m_values.append(bound);
            }
            // Scanning resumes after the closing quote; an unclosed literal ends the scan.
            i = closed ? j + 1 : n;
            continue;
        }
        if (ch != QLatin1Char('%')) {
            out.m_text += ch;
            ++i;
            continue;
        }
        const Conversion c = readConversion(format, i);
        if (c.percent || c.type.isNull()) {
            out.m_text += QLatin1Char('%');
        } else {
            const Arg *arg = nullptr;
            if (take(arg)) {
                // The Sql argument's values are appended in its own order, so they line up with
                // the placeholders its text brings in.
                if (arg->m_kind == Arg::Sql) {
                    out.m_text += arg->m_text;
                    out.m_values += arg->m_sqlValues;
                } else {
                    out.m_text += QLatin1Char('?');
                    out.m_values.append(typed(c, *arg));
                }
            }
        }
        i = c.end;
    }
    // Arguments left over make the statement invalid.
    if (next != args.size())
        out.m_valid = false;
    return out;
}

// The separator goes only between parts. Values and validity are combined through operator+=.
EcgSqlStatement EcgSqlStatement::join(const QList<EcgSqlStatement> &parts, const QString &separator)
{
    EcgSqlStatement out;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out.m_text += separator;
        out += parts.at(i);
    }
    return out;
}

EcgSqlStatement &EcgSqlStatement::operator+=(const EcgSqlStatement &other)
{
    m_text += other.m_text;
    m_values += other.m_values;
    // One invalid part makes the combined statement invalid.
    m_valid = m_valid && other.m_valid;
    return *this;
}

QString EcgSqlStatement::logText() const
{
    // Only the number of bound values is shown, never the values themselves; "... pid = ?" logs as
    // "... pid = ? [1 bound]".
    if (m_values.isEmpty())
        return m_text;
    return m_text + QStringLiteral(" [%1 bound]").arg(m_values.size());
}
