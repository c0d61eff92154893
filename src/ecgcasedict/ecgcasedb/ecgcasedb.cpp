/*
 * Builds every SQL statement the dictionary window and the statement editor run, and wraps the one
 * named connection that runs them. Each builder passes a template from this file to
 * UxSqlStatement::fill, with the language's table as its first argument, so the table always comes
 * from kTables after validLanguage. execSql, vacuum and the transaction calls go through run,
 * which refuses while the object is not open. selectSql makes the same check itself. A write is
 * framed by transaction(), then commit() or rollback().
 */
#include "ecgcasedb.h"

#include "uxdiag.h"
#include "uxsqldatabase.h"

namespace {

// Indexed by the interface language index, so the list must keep LanguageCount entries in that
// order; validLanguage maps any other index to 0, so 20 reads "ch".
const char *const kTables[EcgCaseDb::LanguageCount] = { "ch",  "en",  "ukr", "tuk", "rus", "fra", "prt",
                                                         "esp", "deu", "ita", "pol", "rou", "bul", "cro" };

// A writer of another connection holds its lock at most this long before a
// statement of the dictionary gives up.
const int kBusyTimeoutMs = 5000;

const char kNotOpen[] = "Sqlite database is not open.";

// The statement templates of the dictionary window and the statement editor.
// "%s" after FROM is the table (a piece of SQL from the list above); every
// other conversion is a bound value.
const char kCategoryList[] = "select id, explain from %s where pid = 0 and number = 0 order by id asc";
const char kCategoryStatements[] = "select explain from %s where pid = %d order by id asc";
// The second "%s" is the search column, "pinyin" or "explain".
const char kKeywordSearch[] = "select id, explain from %s where %s like '%%%s%%' order by id asc limit %d";
// Over a table with no category rows, max(id) still yields one NULL row, which selectSql returns
// as "".
const char kUserCategoryId[] = "select max(id) from %s where pid = 0 and number = 0";
// Lets the editor check, just before writing, that an id read earlier still names a category row.
const char kCategoryCount[] = "select count(*) from %s where id = %d and pid = 0 and number = 0";
const char kUserStatements[] = "select number, explain, pinyin from %s where pid = %d order by id asc";
// The category row itself has pid 0, so only the statements below it are deleted.
const char kRemoveUserStatements[] = "delete from %s where pid = %d";
// id is not given, so the table assigns it and the insert order is the list order.
const char kAddUserStatement[] = "insert into %s (pid, number, explain, pinyin) values(%d, %d, '%s', '%s')";

// Wraps the table name as a statement piece, so fill puts it into the SQL text rather than binding
// it as a value.
UxSqlStatement table(int language)
{
    return UxSqlStatement(EcgCaseDb::tableName(language));
}

// Only keywordSearch asks for a LIKE mode; every other builder binds plain values.
UxSqlStatement fill(const char *format, std::initializer_list<UxSqlStatement::Arg> args,
                    UxSqlStatement::Like like = UxSqlStatement::NoLike)
{
    return UxSqlStatement::fill(QLatin1String(format), args, like);
}

} // namespace

QString EcgCaseDb::tableName(int language)
{
    // The index is checked before the array is read, so a negative or too large index never reads
    // past kTables.
    return QLatin1String(kTables[validLanguage(language)]);
}

int EcgCaseDb::validLanguage(int language)
{
    return language >= 0 && language < LanguageCount ? language : 0;
}

EcgCaseDb::EcgCaseDb()
    : m_db(new UxSqlDatabase(QStringLiteral("casedict#"), QStringLiteral("ecgcasedb.cpp"),
                             UxSqlDatabase::LogPlaceholders, kBusyTimeoutMs))
{
    // Set before any open, so even the first open refuses a missing file.
    m_db->setExistingOnly(true);
}

EcgCaseDb::~EcgCaseDb()
{
    // The connection is closed before its registration is released.
    close();
    m_db->releaseConnection();
}

bool EcgCaseDb::open(const QString &path)
{
    m_db->setFile(path);
    m_open = m_db->open("open");
    return m_open;
}

bool EcgCaseDb::isOpen() const
{
    // Also asks the connection, so a connection that has closed on its own counts as closed even
    // while m_open is still true.
    return m_open && m_db->isOpen();
}

void EcgCaseDb::close()
{
    // Cleared first, so run refuses every statement from here on.
    m_open = false;
    m_db->close();
}

QString EcgCaseDb::connectionName() const
{
    return m_db->connectionName();
}

bool EcgCaseDb::run(const UxSqlStatement &statement, const char *operation)
{
    if (!isOpen()) {
        UX_DIAG() << kNotOpen;
        return false;
    }
    return m_db->exec(statement, operation);
}

bool EcgCaseDb::execSql(const UxSqlStatement &statement)
{
    return run(statement, "execSql");
}

bool EcgCaseDb::selectSql(const UxSqlStatement &statement, int &columnCount, QStringList &values)
{
    // Checked here rather than through run, so on a closed object columnCount and values are left
    // untouched.
    if (!isOpen()) {
        UX_DIAG() << kNotOpen;
        return false;
    }
    return m_db->select(statement, columnCount, values, "selectSql");
}

bool EcgCaseDb::vacuum()
{
    return run(UxSqlStatement(QStringLiteral("VACUUM main")), "vacuum");
}

bool EcgCaseDb::transaction()
{
    // IMMEDIATE takes the write lock when the transaction begins, so a conflicting writer shows up
    // here within the busy timeout, not at the first delete or insert.
    return run(UxSqlStatement(QStringLiteral("BEGIN IMMEDIATE")), "transaction");
}

bool EcgCaseDb::commit()
{
    if (run(UxSqlStatement(QStringLiteral("COMMIT")), "commit"))
        return true;
    // A failed COMMIT can leave the transaction open; the rollback ends it, so the connection can
    // begin the next one.
    rollback();
    return false;
}

bool EcgCaseDb::rollback()
{
    return run(UxSqlStatement(QStringLiteral("ROLLBACK")), "rollback");
}

UxSqlStatement EcgCaseDb::categoryList(int language)
{
    return fill(kCategoryList, { table(language) });
}

UxSqlStatement EcgCaseDb::categoryStatements(int language, int categoryId)
{
    return fill(kCategoryStatements, { table(language), categoryId });
}

UxSqlStatement EcgCaseDb::keywordSearch(int language, const QString &keyword, int limit)
{
    // Uses the same validLanguage mapping as table(), so an index outside the list searches pinyin
    // in the Chinese table.
    const UxSqlStatement column(validLanguage(language) == 0 ? QStringLiteral("pinyin") : QStringLiteral("explain"));
    return fill(kKeywordSearch, { table(language), column, keyword, limit }, UxSqlStatement::LikeLiteral);
}

UxSqlStatement EcgCaseDb::userCategoryId(int language)
{
    return fill(kUserCategoryId, { table(language) });
}

UxSqlStatement EcgCaseDb::categoryCount(int language, int id)
{
    return fill(kCategoryCount, { table(language), id });
}

UxSqlStatement EcgCaseDb::userStatements(int language, int categoryId)
{
    return fill(kUserStatements, { table(language), categoryId });
}

UxSqlStatement EcgCaseDb::removeUserStatements(int language, int categoryId)
{
    return fill(kRemoveUserStatements, { table(language), categoryId });
}

UxSqlStatement EcgCaseDb::addUserStatement(int language, int categoryId, const QString &text, const QString &code)
{
    // Every users' statement gets UserStatementNumber; the caller passes "" as the code outside
    // Chinese.
    return fill(kAddUserStatement, { table(language), categoryId, UserStatementNumber, text, code });
}
