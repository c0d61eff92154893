/*
 * Turns printf-style SQL templates into statements whose outside values are all bound. fill()
 * walks the template once: it copies SQL text, splices in pieces of SQL given as arguments, and
 * replaces each value conversion, or each quoted literal that holds values, by a "?" whose value
 * goes to m_values in placeholder order. readConversion() finds each conversion, typedValue()
 * checks the argument against it and gives the value to bind, and formattedValue() writes that
 * value into longer literals and the log. Alongside, m_filledLog builds the same statement with
 * the values written in, and the first refusal becomes m_error. The joining operators carry text,
 * values, log and the first error together, so a combined statement is invalid if any of its parts
 * was.
 */
#include "uxsqlstatement.h"

#include <QStringList>

namespace {

// The escape character of LIKE patterns made from a literal value.
const QChar likeEscape = QLatin1Char('\\');

// One printf conversion found in a template.
struct Conversion
{
    int end = 0;          // index after the conversion
    QChar type;           // d, i, u, c, s, f, F, e, E, g, G; null when "%" starts none
    QString text;         // the whole conversion, "%0.3lf", for formatting a double
    bool percent = false; // "%%"
};

// Reads the conversion that starts with the "%" at index at. A "%" that
// starts no conversion is reported with a null type and stays as it is. The
// blank flag is not read: "a % b" in a template is SQL's modulo, not "% b".
Conversion readConversion(const QString &format, int at)
{
    Conversion c;
    int i = at + 1;
    const int n = format.size();
    if (i < n && format.at(i) == QLatin1Char('%')) {
        c.percent = true;
        c.end = i + 1;
        return c;
    }
    // Flags, width, precision and length are skipped in that order. For "%0.3lf", '0' is a flag,
    // ".3" the precision and 'l' the length; the type is 'f', the text is "%0.3lf" and end is at +
    // 6.
    while (i < n && QStringLiteral("-+#0").contains(format.at(i)))
        ++i;
    while (i < n && format.at(i).isDigit())
        ++i;
    if (i < n && format.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && format.at(i).isDigit())
            ++i;
    }
    while (i < n && (format.at(i) == QLatin1Char('l') || format.at(i) == QLatin1Char('h')))
        ++i;
    if (i < n && QStringLiteral("diucsfFeEgG").contains(format.at(i))) {
        c.type = format.at(i);
        c.text = format.mid(at, i + 1 - at);
        c.end = i + 1;
        return c;
    }
    // A "%" that starts nothing ends just past itself, so the caller writes "%" and goes on with
    // the next character. In "a % b" the blank is not a flag, so " b" stays plain SQL.
    c.end = at + 1;
    return c;
}

bool isIntType(QChar t) { return t == QLatin1Char('d') || t == QLatin1Char('i') || t == QLatin1Char('u'); }
bool isDoubleType(QChar t) { return QStringLiteral("fFeEgG").contains(t); }

// A double as the conversion writes it.
QString formatDouble(const Conversion &c, double value)
{
    // QString::asprintf knows no "l" length for doubles; it means nothing there.
    QString format = c.text;
    format.remove(QLatin1Char('l'));
    return QString::asprintf(format.toLatin1().constData(), value);
}

// The value bound for a value conversion; an invalid QVariant when the
// argument does not suit the conversion.
QVariant typedValue(const Conversion &c, const UxSqlStatement::Arg &arg, qint64 intValue, double doubleValue,
                    QChar charValue, bool strictChar, const QString &textValue)
{
    using Arg = UxSqlStatement::Arg;
    // Only an "ll" length binds the full qint64; any other integer conversion binds an int.
    const bool longLong = c.text.contains(QLatin1String("ll"));
    if (isIntType(c.type)) {
        // A Char made from a char passes for an integer, so 'M' with "%d" binds 77. A strict QChar
        // is refused here.
        if (arg.kind() == Arg::Int || (arg.kind() == Arg::Char && !strictChar)) {
            const qint64 v = arg.kind() == Arg::Char ? qint64(charValue.unicode()) : intValue;
            return longLong ? QVariant(v) : QVariant(int(v));
        }
        return QVariant();
    }
    if (isDoubleType(c.type)) {
        if (arg.kind() != Arg::Double)
            return QVariant();
        if (c.type == QLatin1Char('f') || c.type == QLatin1Char('F') || c.type == QLatin1Char('e')
            || c.type == QLatin1Char('E')) {
            // Stored as the formatted statement would have stored it.
            bool ok = false;
            // With f, F, e or E the value is rounded by formatting it and reading it back: 2.34567
            // with "%0.3lf" gives "2.346", and 2.346 is bound. g and G bind the value unrounded.
            const double rounded = formatDouble(c, doubleValue).toDouble(&ok);
            // inf and nan do not read back; they are bound as they are.
            return ok ? QVariant(rounded) : QVariant(doubleValue);
        }
        return QVariant(doubleValue);
    }
    if (c.type == QLatin1Char('c')) {
        if (arg.kind() == Arg::Char) {
            // The character 0 from a char is the empty text; from a QChar it invalidates the
            // statement.
            if (charValue.isNull())
                return strictChar ? QVariant() : QVariant(QStringLiteral(""));
            return QVariant(UxSqlStatement::validText(QString(charValue)));
        }
        if (arg.kind() == Arg::Int)
            return QVariant(UxSqlStatement::characterText(char(intValue)));
        return QVariant();
    }
    // %s
    if (arg.kind() == Arg::Text)
        return QVariant(textValue.isNull() ? QStringLiteral("") : UxSqlStatement::validText(textValue));
    return QVariant();
}

// The text a value conversion writes inside a longer literal or the log.
QString formattedValue(const Conversion &c, const QVariant &typed)
{
    if (isDoubleType(c.type))
        return formatDouble(c, typed.toDouble());
    return typed.toString();
}

QString escapeLike(const QString &value)
{
    QString out;
    out.reserve(value.size() + 4);
    for (const QChar ch : value) {
        // Each escape, "%" and "_" gets a backslash before it: 50%_a becomes 50\%\_a.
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
    // LIKE must be a whole word: "name LIKE" passes, while "UNLIKE" fails because a letter comes
    // before it. A text of exactly "LIKE" has no character before it to check.
    return t.size() == 4 || !(t.at(t.size() - 5).isLetterOrNumber() || t.at(t.size() - 5) == QLatin1Char('_'));
}

} // namespace

QString UxSqlStatement::characterText(char c)
{
    return c ? QString(QChar::fromLatin1(c)) : QStringLiteral("");
}

QString UxSqlStatement::validText(const QString &text)
{
    const int n = text.size();
    int i = 0;
    // Most texts hold no surrogate at all: they are returned as they are.
    while (i < n && !text.at(i).isSurrogate())
        ++i;
    if (i == n)
        return text;
    QString out = text;
    for (; i < n; ++i) {
        const QChar ch = out.at(i);
        // A high surrogate followed by a low one is a pair and both are kept. Any other surrogate
        // becomes U+FFFD, for example a high surrogate followed by a letter.
        if (ch.isHighSurrogate() && i + 1 < n && out.at(i + 1).isLowSurrogate())
            ++i; // a pair
        else if (ch.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

UxSqlStatement::UxSqlStatement(const QString &sql)
    : m_text(sql), m_filledLog(sql)
{
}

UxSqlStatement UxSqlStatement::fill(const QString &format, std::initializer_list<Arg> args, Like like)
{
    return fill(format, QVector<Arg>(args), like);
}

UxSqlStatement UxSqlStatement::fill(const QString &format, const QVector<Arg> &args, Like like)
{
    UxSqlStatement out;
    int next = 0; // the next argument
    const int n = format.size();
    // Only the first reason is kept, so error() reports the earliest problem in the template.
    auto refuse = [&out](const QString &why) {
        if (out.m_error.isEmpty())
            out.m_error = why;
    };

    // Takes the next argument for a conversion; false when none is left.
    auto take = [&](const Conversion &c, const Arg *&arg) {
        if (next >= args.size()) {
            refuse(QStringLiteral("more conversions than values at \"%1\"").arg(c.text));
            return false;
        }
        arg = &args.at(next++);
        // A piece of SQL that was itself refused makes this statement invalid too.
        if (arg->m_kind == Arg::Sql && !arg->m_error.isEmpty())
            refuse(arg->m_error);
        return true;
    };
    auto typed = [&](const Conversion &c, const Arg &arg) {
        const QVariant v = typedValue(c, arg, arg.m_int, arg.m_double, arg.m_char, arg.m_strictChar, arg.m_text);
        if (!v.isValid())
            refuse(QStringLiteral("value %1 does not fit \"%2\"").arg(next).arg(c.text));
        return v;
    };
    auto shown = [](const Conversion &c, const Arg &arg, const QVariant &v) {
        return arg.m_secret ? QStringLiteral("***") : formattedValue(c, v);
    };

    int i = 0;
    while (i < n) {
        const QChar ch = format.at(i);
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
            if (j >= n) {
                refuse(QStringLiteral("unterminated quote at position %1").arg(i));
                // Nothing after an unterminated quote is read.
                break;
            }
            const QString content = format.mid(i + 1, j - i - 1);

            // Pieces of the literal: plain text, SQL pieces and values.
            struct Piece
            {
                QString text;
                bool isValue = false;
                Conversion conversion;
                QVariant value;
                QString shown;
            };
            QVector<Piece> pieces;
            int valueCount = 0;
            int k = 0;
            auto addPlain = [&pieces](const QString &text) {
                // Plain characters that follow each other merge into one piece; each value starts
                // a piece of its own.
                if (pieces.isEmpty() || pieces.last().isValue)
                    pieces.append(Piece());
                pieces.last().text += text;
            };
            while (k < content.size()) {
                if (content.at(k) != QLatin1Char('%')) {
                    addPlain(content.at(k++));
                    continue;
                }
                const Conversion c = readConversion(content, k);
                // In the content %%%s% the first "%%" is a plain "%", %s is a value, and the last
                // "%" starts nothing. That gives three pieces: "%", the value, "%".
                if (c.percent || c.type.isNull()) {
                    addPlain(QStringLiteral("%"));
                } else {
                    const Arg *arg = nullptr;
                    if (take(c, arg)) {
                        if (arg->m_kind == Arg::Sql) {
                            // Text inside quotes holds no placeholders.
                            addPlain(arg->m_text);
                            if (!arg->m_sqlValues.isEmpty())
                                refuse(QStringLiteral("a piece of SQL with values inside quotes"));
                        } else {
                            Piece p;
                            p.isValue = true;
                            p.conversion = c;
                            p.value = typed(c, *arg);
                            p.shown = shown(c, *arg, p.value);
                            pieces.append(p);
                            ++valueCount;
                        }
                    }
                }
                k = c.end;
            }

            const QString doubled = QString(2, ch);
            // A literal without values stays in the SQL exactly as written, doubled quotes
            // included.
            if (valueCount == 0) {
                QString literal(ch);
                for (const Piece &p : pieces)
                    literal += p.text;
                literal += ch;
                out.m_text += literal;
                out.m_filledLog += literal;
            } else {
                // LIKE is looked for in the text written before this literal, so only a literal
                // that directly follows LIKE counts as a pattern.
                const bool isLike = endsWithLike(out.m_text);
                if (isLike && like == NoLike)
                    refuse(QStringLiteral("a LIKE pattern with a value, but no LIKE choice at the call"));
                const bool escaped = isLike && like == LikeLiteral;
                QVariant bound;
                QString logged;
                // A literal that is exactly one value, such as '%d', binds the value with its own
                // type. Anything else binds the joined text. With LikeLiteral, '%%%s%' and "ab"
                // bind "%ab%" followed by ESCAPE.
                if (pieces.size() == 1 && !escaped) {
                    bound = pieces.first().value;
                    logged = pieces.first().shown;
                } else {
                    QString text;
                    for (const Piece &p : pieces) {
                        if (p.isValue) {
                            const QString v = formattedValue(p.conversion, p.value);
                            text += escaped ? escapeLike(v) : v;
                            logged += p.shown;
                        } else {
                            QString t = p.text;
                            // Once the text is bound it is no longer SQL, so a doubled quote
                            // stands for one quote again.
                            t.replace(doubled, QString(ch));
                            text += t;
                            logged += t;
                        }
                    }
                    bound = text;
                }
                if (isLike) {
                    const QString pattern = bound.toString();
                    // The checks run on the pattern as it is bound, after any escaping.
                    if (pattern.contains(QChar(0)))
                        refuse(QStringLiteral("a LIKE pattern that holds the character 0"));
                    else if (pattern.toUtf8().size() > maxLikePattern)
                        refuse(QStringLiteral("a LIKE pattern longer than %1 bytes").arg(maxLikePattern));
                }
                out.m_text += QLatin1Char('?');
                if (escaped)
                    out.m_text += QStringLiteral(" ESCAPE '%1'").arg(likeEscape);
                out.m_values.append(bound);
                // The log shows the literal quoted again, with each secret as "***".
                out.m_filledLog += ch + logged + ch;
            }
            i = j + 1;
            continue;
        }
        if (ch != QLatin1Char('%')) {
            out.m_text += ch;
            out.m_filledLog += ch;
            ++i;
            continue;
        }
        const Conversion c = readConversion(format, i);
        if (c.percent || c.type.isNull()) {
            out.m_text += QLatin1Char('%');
            out.m_filledLog += QLatin1Char('%');
        } else {
            const Arg *arg = nullptr;
            if (take(c, arg)) {
                // The piece's values go in at this point, so they keep their order among the
                // placeholders around them.
                if (arg->m_kind == Arg::Sql) {
                    out.m_text += arg->m_text;
                    out.m_values += arg->m_sqlValues;
                    out.m_filledLog += arg->m_sqlLog;
                } else {
                    const QVariant v = typed(c, *arg);
                    out.m_text += QLatin1Char('?');
                    out.m_values.append(v);
                    out.m_filledLog += shown(c, *arg, v);
                }
            }
        }
        i = c.end;
    }
    // Arguments left over also make the statement invalid, just as missing ones do.
    if (next < args.size())
        refuse(QStringLiteral("%1 values for %2 conversions").arg(args.size()).arg(next));
    return out;
}

UxSqlStatement UxSqlStatement::join(const QList<UxSqlStatement> &parts, const QString &separator)
{
    UxSqlStatement out;
    for (int i = 0; i < parts.size(); ++i) {
        // The separator holds no values, so the values stay in the order of the parts.
        if (i > 0)
            out += UxSqlStatement(separator);
        out += parts.at(i);
    }
    return out;
}

UxSqlStatement &UxSqlStatement::operator+=(const UxSqlStatement &other)
{
    m_text += other.m_text;
    m_values += other.m_values;
    m_filledLog += other.m_filledLog;
    // An error already present is kept; otherwise the other statement's error is taken.
    if (m_error.isEmpty())
        m_error = other.m_error;
    return *this;
}

UxSqlStatement &UxSqlStatement::append(const UxSqlStatement &piece)
{
    if (!m_text.isEmpty())
        *this += UxSqlStatement(QStringLiteral(" "));
    return *this += piece;
}

QString UxSqlStatement::logText() const
{
    if (m_values.isEmpty())
        return m_text;
    // For example "SELECT name FROM t WHERE id = ? [1 bound]"; the values never appear in it.
    return m_text + QStringLiteral(" [%1 bound]").arg(m_values.size());
}
