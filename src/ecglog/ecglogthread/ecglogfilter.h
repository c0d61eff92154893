#ifndef ECGLOGFILTER_H
#define ECGLOGFILTER_H

#include "uxsqlstatement.h"

#include <QString>
#include <QStringList>

class QSqlDriver;

// The viewer's choice of rows: a user (empty: every user), a time range as
// "yyyy-MM-dd HH:mm:ss" texts compared as text with the stored dateTime, and
// the checked levels (none checked: every level).
//
// It has two forms. modelFilter() is the text for QSqlTableModel::setFilter,
// which takes no bound values: the user and the times are quoted by the
// driver, so a user "o'neil" stays one value. statement() is the export
// query with every value bound. For ordinary values the filter text reads
//   user = 'wang' AND (dateTime >= '2021-09-01 00:00:00' AND
//   dateTime <= '2021-09-29 18:00:00') AND ((logLevel like '%INFO%') OR
//   (logLevel like '%ERROR%'))
struct EcgLogFilter
{
    QString user;
    QString start;
    QString end;
    QStringList levels; // among DEBUG, INFO, WARN, ERROR, FATAL, in that order
    // Ids known to bound the time range's rows (-1: none known): no row
    // above maxId or below minId lies in the range, so the conditions
    // "id <= maxId" and "id >= minId" select the same rows and only let a
    // walk in id order start at the range (EcgLogPlan::idBounds).
    qint64 maxId = -1;
    qint64 minId = -1;

    // The level words in box order.
    static const QStringList &levelWords();

    // "((logLevel like '%INFO%') OR ...)", or empty when no level is chosen.
    QString levelCondition() const;
    // "id <= n AND id >= m" for the known bounds, or empty.
    QString idCondition() const;
    QString modelFilter(const QSqlDriver *driver) const;
    // select + " WHERE " + the conditions + " " + order.
    UxSqlStatement statement(const QString &select, const QString &order) const;
};

#endif // ECGLOGFILTER_H
