/*
 * Turns the viewer's choice of user, time range, levels and id bounds into SQL conditions in a
 * fixed order: user, then time, then levels, then ids, joined by AND. The level and id parts are
 * plain SQL texts shared by both forms. Only the user and the times are treated differently:
 * modelFilter() quotes them, and statement() binds them.
 */
#include "ecglogfilter.h"

#include <QSqlDriver>
#include <QSqlField>

const QStringList &EcgLogFilter::levelWords()
{
    static const QStringList words = { QStringLiteral("DEBUG"), QStringLiteral("INFO"), QStringLiteral("WARN"),
                                       QStringLiteral("ERROR"), QStringLiteral("FATAL") };
    return words;
}

QString EcgLogFilter::levelCondition() const
{
    // The loop walks levelWords() rather than levels, so the parts keep box order, and a word
    // outside the five is ignored. For example, levels {"ERROR", "INFO"} gives "((logLevel like
    // '%INFO%') OR (logLevel like '%ERROR%'))".
    QStringList parts;
    for (const QString &word : levelWords()) {
        if (levels.contains(word))
            parts.append(QStringLiteral("(logLevel like '%%1%')").arg(word));
    }
    if (parts.isEmpty())
        return QString();
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// A text as a quoted SQL literal, as the driver writes it ('' for ').
static QString quotedText(const QSqlDriver *driver, const QString &text)
{
    // With a driver, the driver's formatValue() writes the literal; without one, each quote is
    // doubled, so o'neil becomes 'o''neil'.
    QSqlField field(QString(), QVariant::String);
    field.setValue(UxSqlStatement::validText(text));
    if (driver)
        return driver->formatValue(field);
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString EcgLogFilter::modelFilter(const QSqlDriver *driver) const
{
    // The user part is left out when no user is chosen, while the time part is always added.
    QStringList conditions;
    if (!user.isEmpty())
        conditions.append(QStringLiteral("user = ") + quotedText(driver, user));
    conditions.append(QStringLiteral("(dateTime >= %1 AND dateTime <= %2)")
                          .arg(quotedText(driver, start), quotedText(driver, end)));
    const QString level = levelCondition();
    if (!level.isEmpty())
        conditions.append(level);
    const QString ids = idCondition();
    if (!ids.isEmpty())
        conditions.append(ids);
    return conditions.join(QStringLiteral(" AND "));
}

QString EcgLogFilter::idCondition() const
{
    // Each bound is added only when it is 0 or more. For example, maxId 500 and minId -1 give "id
    // <= 500", and both at -1 give an empty text.
    QStringList bounds;
    if (maxId >= 0)
        bounds.append(QStringLiteral("id <= ") + QString::number(maxId));
    if (minId >= 0)
        bounds.append(QStringLiteral("id >= ") + QString::number(minId));
    return bounds.join(QStringLiteral(" AND "));
}

UxSqlStatement EcgLogFilter::statement(const QString &select, const QString &order) const
{
    // Mirrors modelFilter(), but the user and the times fill '%s' placeholders as bound values,
    // while the level and id texts go in as fixed SQL.
    QList<UxSqlStatement> conditions;
    if (!user.isEmpty())
        conditions.append(UxSqlStatement::fill(QStringLiteral("user = '%s'"), { user }));
    conditions.append(UxSqlStatement::fill(QStringLiteral("(dateTime >= '%s' AND dateTime <= '%s')"), { start, end }));
    const QString level = levelCondition();
    if (!level.isEmpty())
        conditions.append(UxSqlStatement(level));
    const QString ids = idCondition();
    if (!ids.isEmpty())
        conditions.append(UxSqlStatement(ids));
    // The select text is followed by " WHERE ", the AND-joined conditions, and then the order
    // text.
    UxSqlStatement statement(select + QStringLiteral(" WHERE "));
    statement += UxSqlStatement::join(conditions, QStringLiteral(" AND "));
    statement.append(UxSqlStatement(order));
    return statement;
}
