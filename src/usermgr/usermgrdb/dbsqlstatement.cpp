/*
 * Fills a printf-style template with values as a parameterised statement, in one pass over the
 * template. Plain text is copied. A quoted literal that holds conversions becomes one "?" bound to
 * the literal's filled content, and a conversion outside quotes becomes its own "?". Two texts
 * grow side by side: m_sql with the placeholders and m_logText with the filled template, where
 * secrets read "***". Values are taken in order through the index next, and the first error ends
 * the scan and is kept. append and appendRaw join finished statements.
 */
#include "dbsqlstatement.h"

namespace {

// The value kind that a conversion character takes; -1 for a character
// that does not begin a conversion.
int conversionKind(QChar c)
{
    switch (c.unicode()) {
    case 's': return DbSqlValue::Text;
    case 'd': return DbSqlValue::Integer;
    case 'c': return DbSqlValue::Character;
    default: return -1;
    }
}

// The value as the log text shows it: a secret value is masked, any other value reads as its
// printf text.
QString shown(const DbSqlValue &value)
{
    return value.isSecret() ? QStringLiteral("***") : value.text();
}

} // namespace

DbSqlStatement::DbSqlStatement(const QString &sqlTemplate, const QVector<DbSqlValue> &values)
{
    const QString &t = sqlTemplate;
    const int n = t.size();
    int next = 0; // index of the value for the next conversion

    // The value for the conversion at t[pos + 1], or null with m_error set.
    auto take = [&](int pos) -> const DbSqlValue * {
        // pos is the "%" of the conversion. Callers test beginsConversion first, so pos + 1 is
        // always inside the template.
        const QChar conversion = t.at(pos + 1);
        if (next >= values.size()) {
            m_error = QStringLiteral("more conversions than values at \"%%1\"").arg(conversion);
            return nullptr;
        }
        const DbSqlValue &value = values.at(next);
        if (value.kind() != conversionKind(conversion)) {
            m_error = QStringLiteral("value %1 does not fit \"%%2\"").arg(next + 1).arg(conversion);
            return nullptr;
        }
        // A Character value is built from one QChar, so its text always has a first character;
        // only code 0 is refused.
        if (value.kind() == DbSqlValue::Character && value.text().at(0).isNull()) {
            m_error = QStringLiteral("value %1 is the character of code 0").arg(next + 1);
            return nullptr;
        }
        // next advances only on success, so after the scan it counts the values actually used.
        ++next;
        return &value;
    };
    auto beginsConversion = [&](int pos) {
        return pos + 1 < n && conversionKind(t.at(pos + 1)) >= 0;
    };

    int i = 0;
    // Stops at the first error; the partly built texts stay but the statement is invalid.
    while (i < n && m_error.isEmpty()) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted literal, up to its closing quote; a doubled quote
            // inside stands for one quote character.
            QString verbatim(c); // the literal as printf would write it
            QString filled;      // its content, the value to bind
            QString logged;      // its content as the log shows it
            bool converted = false;
            bool closed = false;
            int j = i + 1;
            while (j < n) {
                const QChar d = t.at(j);
                if (d == c) {
                    // A doubled quote: in 'it''s', verbatim keeps both quotes so the literal stays
                    // valid SQL, while the bound and logged content hold one.
                    if (j + 1 < n && t.at(j + 1) == c) {
                        verbatim += c;
                        verbatim += c;
                        filled += c;
                        logged += c;
                        j += 2;
                        continue;
                    }
                    verbatim += c;
                    closed = true;
                    ++j;
                    break;
                }
                // "%%" gives one "%" in every form, as printf would write it.
                if (d == QLatin1Char('%') && j + 1 < n && t.at(j + 1) == QLatin1Char('%')) {
                    verbatim += d;
                    filled += d;
                    logged += d;
                    j += 2;
                } else if (d == QLatin1Char('%') && beginsConversion(j)) {
                    const DbSqlValue *value = take(j);
                    if (!value)
                        break;
                    filled += value->text();
                    logged += shown(*value);
                    converted = true;
                    j += 2;
                } else {
                    verbatim += d;
                    filled += d;
                    logged += d;
                    ++j;
                }
            }
            // take failed inside the literal and already set m_error.
            if (!m_error.isEmpty())
                break;
            if (!closed) {
                m_error = QStringLiteral("unterminated quote at position %1").arg(i);
                break;
            }
            // The whole literal, quotes included, becomes one placeholder. The log wraps the
            // content in the same quote character again.
            if (converted) {
                m_sql += QLatin1Char('?');
                m_values.append(filled);
                m_logText += c + logged + c;
            } else {
                m_sql += verbatim;
                m_logText += verbatim;
            }
            i = j;
        } else if (c == QLatin1Char('%') && i + 1 < n && t.at(i + 1) == QLatin1Char('%')) {
            m_sql += c;
            m_logText += c;
            i += 2;
        } else if (c == QLatin1Char('%') && beginsConversion(i)) {
            const DbSqlValue *value = take(i);
            if (!value)
                break;
            m_sql += QLatin1Char('?');
            if (value->kind() == DbSqlValue::Integer)
                m_values.append(value->number());
            else
                m_values.append(value->text());
            m_logText += shown(*value);
            i += 2;
        } else {
            m_sql += c;
            m_logText += c;
            ++i;
        }
    }
    // Values left over make the statement invalid; for example, 3 values and 2 conversions give "3
    // values for 2 conversions".
    if (m_error.isEmpty() && next < values.size())
        m_error = QStringLiteral("%1 values for %2 conversions").arg(values.size()).arg(next);
}

DbSqlStatement &DbSqlStatement::append(const DbSqlStatement &piece)
{
    // The blank is added only when something is already there, so appending to an empty statement
    // adds no leading blank.
    if (!m_sql.isEmpty() || !m_logText.isEmpty()) {
        m_sql += QLatin1Char(' ');
        m_logText += QLatin1Char(' ');
    }
    return appendRaw(piece);
}

DbSqlStatement &DbSqlStatement::appendRaw(const DbSqlStatement &piece)
{
    m_sql += piece.m_sql;
    m_logText += piece.m_logText;
    m_values += piece.m_values;
    // The first error wins: an invalid piece makes the joined statement invalid. Its text and
    // values are still appended.
    if (m_error.isEmpty())
        m_error = piece.m_error;
    return *this;
}
