#ifndef ECGCASEDB_H
#define ECGCASEDB_H

#include "uxsqlstatement.h"

#include <QString>
#include <QStringList>

#include <memory>

class UxSqlDatabase;

// The statement dictionary data/casedict.db: per interface language one table
// (id, pid, number, explain, pinyin) of categories (pid 0, number 0) and the
// statements below them (pid = their category's id). The category with the
// largest id is the users' own; its statements carry number 10000.
//
// One object is one connection to the file, registered under a name of its
// own (never the default connection), so opening the dictionary ends no other
// database's connection and no other opening ends the dictionary's. The
// connection waits for another writer's lock within a busy timeout, opens
// only an existing file (a missing dictionary is never created empty), and
// is removed when the object goes. Used on the GUI thread only.
//
// Every statement of the dictionary window and of the statement editor is
// made here, from the templates of ecgcasedb.cpp. Table names come only from
// the fixed list of language codes; keywords, texts, codes and ids are bound
// values, so any text is matched or stored exactly as it stands. The
// diagnostic stream gets the statements with their placeholders, never the
// values (statement texts may be patients' findings).
class EcgCaseDb
{
public:
    // The languages, in the order of the interface language index.
    static const int LanguageCount = 14;
    // The number of every statement the users write themselves.
    static const int UserStatementNumber = 10000;

    // The table of a language index ("ch", "en", ...); an index outside the
    // list selects the Chinese table.
    static QString tableName(int language);
    // The index itself, or 0 for an index outside the list.
    static int validLanguage(int language);

    EcgCaseDb();
    virtual ~EcgCaseDb();
    EcgCaseDb(const EcgCaseDb &) = delete;
    EcgCaseDb &operator=(const EcgCaseDb &) = delete;

    // Opens the file for reading and writing; false, with the driver's
    // error written, when it is missing or cannot be opened.
    bool open(const QString &path);
    bool isOpen() const;
    // Closes the connection, if open; statements fail from then on until
    // the next open. The destructor removes the connection altogether.
    void close();
    // The connection's own name; empty before the first open.
    QString connectionName() const;

    // Runs a statement that returns no rows. False when the object is not
    // open ("Sqlite database is not open.") or the statement fails.
    bool execSql(const UxSqlStatement &statement);
    // Runs a query: columnCount becomes the number of result columns and
    // values the results as texts, row after row (row r, column c at
    // r * columnCount + c; NULL reads as ""). A failing statement gives 0
    // columns and an empty list; on a closed object both stay as they were.
    bool selectSql(const UxSqlStatement &statement, int &columnCount, QStringList &values);
    // Compacts the file ("VACUUM main"); takes no outside text.
    bool vacuum();

    // One transaction on the connection: begun IMMEDIATE (the write lock is
    // taken at once, within the busy timeout), then committed or rolled
    // back. A failed commit rolls back.
    bool transaction();
    bool commit();
    bool rollback();

    // The statements of the dictionary, for a language index.
    // Categories: 2 columns, id and explain, in ascending id.
    static UxSqlStatement categoryList(int language);
    // The texts of one category's statements, in ascending id.
    static UxSqlStatement categoryStatements(int language, int categoryId);
    // Rows whose search column holds the keyword anywhere (the pinyin codes
    // in the Chinese table, the texts elsewhere; ASCII letters in either
    // case; "%", "_" and "\" only as themselves): 2 columns, id and
    // explain, at most limit rows in ascending id, categories included.
    static UxSqlStatement keywordSearch(int language, const QString &keyword, int limit);
    // The users' category: 1 value, its id, "" when there is no category.
    static UxSqlStatement userCategoryId(int language);
    // 1 value: the number of category rows with that id (0 or 1).
    static UxSqlStatement categoryCount(int language, int id);
    // The users' statements: 3 columns, number, explain and pinyin.
    static UxSqlStatement userStatements(int language, int categoryId);
    static UxSqlStatement removeUserStatements(int language, int categoryId);
    static UxSqlStatement addUserStatement(int language, int categoryId, const QString &text, const QString &code);

private:
    bool run(const UxSqlStatement &statement, const char *operation);

    std::unique_ptr<UxSqlDatabase> m_db;
    bool m_open = false;
};

#endif // ECGCASEDB_H
