#ifndef CASEDICTFIXTURE_H
#define CASEDICTFIXTURE_H

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Small dictionaries written by the tests, on connections of their own that
// are gone when a helper returns.

// One row of a dictionary table; a null explain or pinyin is stored as NULL.
struct DictRow
{
    int id;
    int pid;
    int number;
    QString explain;
    QString pinyin;
};

// Runs the statements on the file (made when missing) in one transaction and
// reports the first failure, empty when all ran.
inline QString runOnFile(const QString &path, const QStringList &statements)
{
    QDir().mkpath(QFileInfo(path).path());
    const QString name = QStringLiteral("fixture");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            db.transaction();
            QSqlQuery query(db);
            for (const QString &sql : statements) {
                if (!query.exec(sql)) {
                    error = sql + QStringLiteral(": ") + query.lastError().text();
                    break;
                }
            }
            query.finish();
            if (error.isEmpty() ? !db.commit() : !db.rollback())
                error += db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

inline QString sqlText(const QString &text)
{
    if (text.isNull())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

inline QStringList tableStatements(const QString &table, const QVector<DictRow> &rows)
{
    QStringList sql{ QStringLiteral("create table %1 (id integer primary key autoincrement, pid integer not null "
                                    "default 0, number integer not null default 0, explain text, pinyin text)")
                         .arg(table) };
    for (const DictRow &r : rows)
        sql << QStringLiteral("insert into %1 (id, pid, number, explain, pinyin) values (%2, %3, %4, %5, %6)")
                   .arg(table)
                   .arg(r.id)
                   .arg(r.pid)
                   .arg(r.number)
                   .arg(sqlText(r.explain), sqlText(r.pinyin));
    return sql;
}

// The schema and every row of every table of the file, as lines: what
// "nothing changed" compares. SQLite's own tables (the autoincrement
// counters) are left out.
inline QStringList dumpFile(const QString &path)
{
    QStringList lines;
    const QString name = QStringLiteral("fixture-dump");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery tables(db);
            tables.exec(QStringLiteral("select name, sql from sqlite_master order by name"));
            QStringList names;
            while (tables.next()) {
                lines << tables.value(1).toString();
                if (tables.value(1).toString().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)
                    && !tables.value(0).toString().startsWith(QLatin1String("sqlite_")))
                    names << tables.value(0).toString();
            }
            for (const QString &table : names) {
                QSqlQuery rows(db);
                rows.exec(QStringLiteral("select * from \"%1\" order by rowid").arg(table));
                while (rows.next()) {
                    QStringList fields;
                    for (int c = 0; c < rows.record().count(); ++c) {
                        const QVariant v = rows.value(c);
                        fields << (v.isNull() ? QStringLiteral("NULL") : v.toString());
                    }
                    lines << table + QLatin1Char('|') + fields.join(QLatin1Char('|'));
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

// The rows of a table below a category, as "number|explain|pinyin", in id
// order (texts without "|").
inline QStringList categoryRows(const QString &path, const QString &table, int pid)
{
    QStringList rows;
    const QString prefix = table + QLatin1Char('|');
    for (const QString &line : dumpFile(path)) {
        if (!line.startsWith(prefix))
            continue;
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() == 6 && f.at(2).toInt() == pid)
            rows << QStringList{ f.at(3), f.at(4), f.at(5) }.join(QLatin1Char('|'));
    }
    return rows;
}

// The dictionary of the window and editor tests, in the tables "ch", "en" and
// "ukr" (the last two alike): three categories with statements and an empty
// one, then the users' category, id 19, empty. The third category has 12
// statements whose codes (texts) share "xs" ("Ventricle"), for the search
// limit; one statement carries markup characters.
inline QStringList windowDictionary()
{
    QStringList sql;
    for (int language = 0; language < 3; ++language) {
        const bool ch = language == 0;
        auto t = [ch](const char *chinese, const char *english) {
            return ch ? QString::fromUtf8(chinese) : QString::fromUtf8(english);
        };
        QVector<DictRow> rows{
            { 1, 0, 0, t("心律", "Rhythm"), t("xl", "") },
            { 2, 1, 1100, t("窦性心律", "Sinus rhythm"), t("dxxl", "") },
            { 3, 1, 1120, t("窦性心动过速", "Sinus tachycardia"), t("dxxdgs", "") },
            { 4, 1, 1130, t("<b>粗体</b> & 符号", "<b>Bold</b> & sign"), t("ct", "") },
            { 5, 0, 0, t("空类", "Empty"), t("kl", "") },
            { 6, 0, 0, t("心室", "Ventricles"), t("xs", "") },
        };
        for (int i = 1; i <= 12; ++i)
            rows.append({ 6 + i, 6, 2100 + i,
                          (ch ? QStringLiteral("心室%1") : QStringLiteral("Ventricle %1")).arg(i, 2, 10, QLatin1Char('0')),
                          ch ? QStringLiteral("xs%1").arg(i, 2, 10, QLatin1Char('0')) : QString("") });
        rows.append({ 19, 0, 0, t("自定义", "Custom"), t("zdy", "") });
        sql << tableStatements(QLatin1String(language == 0 ? "ch" : language == 1 ? "en" : "ukr"), rows);
    }
    return sql;
}

#endif // CASEDICTFIXTURE_H
