// Builds the statement dictionary database from its readable source.
//
//   veltrin_casedictgen <casedict.txt> <casedict.db>
//
// The source format is described at the top of casedict.txt. The database gets
// one table per interface language (id, pid, number, explain, pinyin), the
// statement classes (ecgdx: number, dxId) and the class texts (ecgdxinfo: dxId
// and one column per language). Every class, category and statement needs its
// text in all fourteen languages: a source missing one is refused, so no
// language's table ever shows a blank or another language's text. The file is
// written beside the target and renamed over it, so a failed run never leaves
// a half dictionary behind.

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVector>

#include <cstdio>

namespace {

// The language codes in the order of the language index. Chinese and English
// stand on an entry's own line, the others on the language lines below it.
// Only the Chinese table has search codes: the other languages are searched
// by their texts.
const char *const kLanguages[] = { "ch", "en", "ukr", "tuk", "rus", "fra", "prt",
                                   "esp", "deu", "ita", "pol", "rou", "bul", "cro" };
// Derived from the array, so adding a code also grows every Texts vector, the set of language
// tables and the ecgdxinfo columns.
const int kLanguageCount = int(sizeof kLanguages / sizeof kLanguages[0]);

// An entry's texts by language index.
using Texts = QVector<QString>;

// One statement line: number is positive and unique across the whole source, and a classId other
// than 0 names a class declared on an earlier line.
struct Statement
{
    int number = 0;
    int classId = 0;    // 0: no class
    Texts texts;
    QString pinyin;
};

// A category and the statements listed after it, up to the next category line.
struct Category
{
    Texts texts;
    QString pinyin;
    QVector<Statement> statements;
};

// The whole parsed source; classes are kept by id, so their ecgdxinfo rows go in in ascending id
// order.
struct Source
{
    QMap<int, Texts> classes;   // class id -> texts
    QVector<Category> categories;
};

// Returns kLanguageCount texts with only slots 0 and 1 filled; the empty rest must come from
// language lines before complete() lets the entry pass.
Texts chineseAndEnglish(const QString &chinese, const QString &english)
{
    Texts texts(kLanguageCount);
    texts[0] = chinese;
    texts[1] = english;
    return texts;
}

// Searches from index 2, so "ch", "en" and unknown codes all give -1 and are refused on a language
// line.
int languageIndex(const QString &code)
{
    for (int i = 2; i < kLanguageCount; ++i)
        if (code == QLatin1String(kLanguages[i]))
            return i;
    return -1;
}

// Always returns false, so a caller can report and fail in one return statement.
bool fail(const QString &message)
{
    std::fprintf(stderr, "veltrin_casedictgen: %s\n", qPrintable(message));
    return false;
}

bool parseInt(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

// Reads line by line, keeping a pointer to the last entry's texts so indented lines below it can
// fill its other languages; the first error stops the read, with file and line in the message.
bool readSource(const QString &path, Source *source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QSet<int> numbers;
    int lineNo = 0;
    // Points into source->classes or at the last category or statement; complete() checks it
    // before anything new is appended, so it is still valid then.
    Texts *entry = nullptr;    // the texts of the entry that language lines extend
    QString entryWhere;
    // An entry is complete when every language has its text.
    auto complete = [&]() {
        if (!entry)
            return true;
        QStringList lacking;
        for (int i = 2; i < kLanguageCount; ++i)
            if (entry->at(i).isEmpty())
                lacking << QLatin1String(kLanguages[i]);
        if (!lacking.isEmpty())
            return fail(entryWhere + QStringLiteral("\"%1\" has no text in %2")
                                         .arg(entry->at(0), lacking.join(QStringLiteral(", "))));
        return true;
    };
    while (!in.atEnd()) {
        const QString raw = in.readLine();
        const QString line = raw.trimmed();
        ++lineNo;
        // Comments and blank lines are skipped even when indented, so they neither end nor extend
        // an entry.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(lineNo);
        // raw is non-empty here because line is; a leading space or tab marks a language line.
        if (raw.at(0).isSpace()) {
            // "  <language>|<text>": the entry's text in one more language.
            const int language = languageIndex(line.section(QLatin1Char('|'), 0, 0));
            // Takes every field from the second on, so a text may itself hold '|': "  fra|A | B"
            // gives language fra and text "A | B".
            const QString text = line.section(QLatin1Char('|'), 1).trimmed();
            if (!entry || language < 0 || text.isEmpty())
                return fail(where + QStringLiteral("a language line is \"  <language>|<text>\" below an entry, "
                                                   "with a language code besides ch and en"));
            // A second line for the same language is refused rather than overwriting the first.
            if (!(*entry)[language].isEmpty())
                return fail(where + QStringLiteral("second %1 text").arg(QLatin1String(kLanguages[language])));
            (*entry)[language] = text;
            continue;
        }
        // Any unindented line ends the previous entry, so that entry's missing languages are
        // reported here, naming that entry's own line.
        if (!complete())
            return false;
        entryWhere = where;
        const QStringList f = line.split(QLatin1Char('|'));
        for (const QString &field : f) {
            // Whitespace-only fields count as empty; the stored fields are not trimmed.
            if (field.trimmed().isEmpty())
                return fail(where + QStringLiteral("empty field"));
        }
        int id = 0;
        if (f.at(0) == QLatin1String("class")) {
            if (f.size() != 4 || !parseInt(f.at(1), &id))
                return fail(where + QStringLiteral("a class line is class|id|Chinese|English"));
            if (source->classes.contains(id))
                return fail(where + QStringLiteral("class %1 given twice").arg(id));
            // The assignment yields a reference to the stored map value, so entry points at the
            // class's own texts.
            entry = &(source->classes[id] = chineseAndEnglish(f.at(2), f.at(3)));
        } else if (f.at(0) == QLatin1String("category")) {
            if (f.size() != 4)
                return fail(where + QStringLiteral("a category line is category|Chinese|English|pinyin"));
            source->categories.append(Category{ chineseAndEnglish(f.at(1), f.at(2)), f.at(3), {} });
            entry = &source->categories.last().texts;
        } else {
            Statement s;
            // Any line not starting with class or category is a statement line; its number must
            // parse and be above 0.
            if (f.size() != 5 || !parseInt(f.at(0), &s.number) || s.number <= 0)
                return fail(where + QStringLiteral("a statement line is number|class|Chinese|English|pinyin"));
            if (source->categories.isEmpty())
                return fail(where + QStringLiteral("statement before the first category"));
            // Numbers must be unique across all categories, since ecgdx keys on the number alone.
            if (numbers.contains(s.number))
                return fail(where + QStringLiteral("statement %1 given twice").arg(s.number));
            numbers.insert(s.number);
            // "-" leaves classId at 0; any other value must be a class already declared, so
            // classes come before the statements using them.
            if (f.at(1) != QLatin1String("-")) {
                if (!parseInt(f.at(1), &s.classId) || !source->classes.contains(s.classId))
                    return fail(where + QStringLiteral("unknown class %1").arg(f.at(1)));
            }
            s.texts = chineseAndEnglish(f.at(2), f.at(3));
            s.pinyin = f.at(4);
            source->categories.last().statements.append(s);
            entry = &source->categories.last().statements.last().texts;
        }
    }
    // The last entry has no following line to end it, so it is checked here.
    if (!complete())
        return false;
    if (source->categories.isEmpty())
        return fail(path + QStringLiteral(": no categories"));
    return true;
}

// Reports the failing SQL with the driver's error text and returns false.
bool exec(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        return fail(QStringLiteral("%1: %2").arg(sql, query.lastError().text()));
    return true;
}

bool execPrepared(QSqlQuery &query)
{
    if (!query.exec())
        return fail(QStringLiteral("%1: %2").arg(query.lastQuery(), query.lastError().text()));
    return true;
}

// Creates the table named by the language code, such as fra, then inserts each category with pid 0
// and number 0, followed by its statements, whose pid is that category's row id.
bool writeLanguage(QSqlDatabase &db, int language, const Source &source)
{
    const QString table = QLatin1String(kLanguages[language]);
    const bool chinese = language == 0;
    QSqlQuery q(db);
    if (!exec(q, QStringLiteral("create table %1 (id integer primary key autoincrement, "
                                "pid integer not null default 0, number integer not null default 0, "
                                "explain text, pinyin text)").arg(table))
        || !exec(q, QStringLiteral("create index %1_number on %1 (number)").arg(table))
        || !exec(q, QStringLiteral("create index %1_pid on %1 (pid)").arg(table))) {
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into %1 (pid, number, explain, pinyin) values (?, ?, ?, ?)")
                       .arg(table));
    for (const Category &category : source.categories) {
        insert.addBindValue(0);
        insert.addBindValue(0);
        insert.addBindValue(category.texts.at(language));
        // Rows of the other languages get an empty string, not NULL, for pinyin.
        insert.addBindValue(chinese ? category.pinyin : QString(""));
        if (!execPrepared(insert))
            return false;
        // The autoincrement id of the category row just inserted: in the new table the first
        // category gets 1, so its statements get pid 1.
        const qlonglong categoryId = insert.lastInsertId().toLongLong();
        for (const Statement &s : category.statements) {
            insert.addBindValue(categoryId);
            insert.addBindValue(s.number);
            insert.addBindValue(s.texts.at(language));
            insert.addBindValue(chinese ? s.pinyin : QString(""));
            if (!execPrepared(insert))
                return false;
        }
    }
    return true;
}

// ecgdx links each classed statement number to its class id; ecgdxinfo holds one row per class
// with its text in every language column.
bool writeClasses(QSqlDatabase &db, const Source &source)
{
    QSqlQuery q(db);
    QStringList columns;
    for (int i = 0; i < kLanguageCount; ++i)
        columns << QStringLiteral("%1 text").arg(QLatin1String(kLanguages[i]));
    if (!exec(q, QStringLiteral("create table ecgdx (number integer primary key, dxId integer not null)"))
        || !exec(q, QStringLiteral("create table ecgdxinfo (dxId integer primary key, %1)")
                        .arg(columns.join(QStringLiteral(", "))))) {
        return false;
    }
    QSqlQuery dx(db);
    dx.prepare(QStringLiteral("insert into ecgdx (number, dxId) values (?, ?)"));
    for (const Category &category : source.categories) {
        for (const Statement &s : category.statements) {
            if (s.classId == 0)
                continue;
            dx.addBindValue(s.number);
            dx.addBindValue(s.classId);
            if (!execPrepared(dx))
                return false;
        }
    }
    QStringList marks;
    // Runs kLanguageCount + 1 times: 15 placeholders, for dxId and the 14 language columns, in the
    // table's column order.
    for (int i = 0; i <= kLanguageCount; ++i)
        marks << QStringLiteral("?");
    QSqlQuery info(db);
    info.prepare(QStringLiteral("insert into ecgdxinfo values (%1)").arg(marks.join(QLatin1Char(','))));
    for (auto it = source.classes.cbegin(); it != source.classes.cend(); ++it) {
        info.addBindValue(it.key());
        for (int i = 0; i < kLanguageCount; ++i)
            info.addBindValue(it.value().at(i));
        if (!execPrepared(info))
            return false;
    }
    return true;
}

// Opens a named SQLite connection and writes every table in one transaction, committing only when
// all succeeded; on failure nothing is committed and main deletes the file.
bool writeDatabase(const QString &path, const Source &source)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("casedictgen"));
        db.setDatabaseName(path);
        if (!db.open())
            return fail(QStringLiteral("cannot create %1: %2").arg(path, db.lastError().text()));
        ok = db.transaction();
        // Stops at the first language that fails; ok then also skips the classes and the commit.
        for (int i = 0; ok && i < kLanguageCount; ++i)
            ok = writeLanguage(db, i, source);
        ok = ok && writeClasses(db, source) && db.commit();
        db.close();
    }
    // Called after the scope has destroyed db, since Qt removes a connection cleanly only once no
    // QSqlDatabase handle to it remains.
    QSqlDatabase::removeDatabase(QStringLiteral("casedictgen"));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Exit codes: 2 for wrong usage, 1 for a bad source or a failed write or rename, 0 on success.
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: veltrin_casedictgen <casedict.txt> <casedict.db>\n");
        return 2;
    }
    Source source;
    if (!readSource(args.at(1), &source))
        return 1;
    const QString target = args.at(2);
    const QString temporary = target + QStringLiteral(".new");
    // A leftover from an earlier failed run would already hold the tables and make create table
    // fail, so it is removed first.
    QFile::remove(temporary);
    if (!writeDatabase(temporary, source)) {
        QFile::remove(temporary);
        return 1;
    }
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        fail(QStringLiteral("cannot rename %1 to %2").arg(temporary, target));
        return 1;
    }
    return 0;
}
