#ifndef SQLITEROWS_H
#define SQLITEROWS_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

// The rows of one query on an SQLite file, each row's columns joined by "|";
// a failed open or query gives one row "error: <query>". The connection is
// the test's own and is gone when the function returns. Needs Qt5::Sql.
inline QStringList sqliteRows(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("sqliterows");
    QStringList found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (!db.open() || !query.exec(sql))
            found << QStringLiteral("error: ") + sql;
        while (query.next()) {
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns << query.value(i).toString();
            found << columns.join(QLatin1Char('|'));
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}

#endif // SQLITEROWS_H
