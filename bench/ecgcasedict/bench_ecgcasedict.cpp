// One keystroke in the statement dictionary window: the keyword search with
// the tree refilled by its results, and the whole tree filled again when the
// keyword is cleared. On the delivered dictionary and on a dictionary of 14
// tables of 2,000 rows each (20 categories of 99 statements and the users'
// category with 19). Goal: under 5 ms each.
//
//   QT_QPA_PLATFORM=offscreen bench_ecgcasedict [casedict.db]
//
// Without an argument the delivered dictionary beside the program is used
// (build/bin/data/casedict.db).
#include "benchstats.h"
#include "ecgcasedb.h"
#include "ecgcasedict.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <vector>

namespace {

// Each measure call runs this many rounds and cycles its keywords by round index, so three
// keywords over 200 rounds are used 67, 67 and 66 times.
const int kRounds = 200;

// Each language table gets 21 top-level rows with statements under them: 20 with 99 each and the
// last with 19, so 20 × 100 + 20 = 2,020 rows per table.
bool makeLargeDictionary(const QString &path)
{
    bool ok = true;
    {
        // A named connection, removed below only after this block has destroyed the db handle,
        // since Qt's removeDatabase expects no handle to still use it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        // All inserts share one transaction. Once ok turns false, every later loop and step is
        // skipped.
        ok = db.open() && db.transaction();
        // A fixed seed gives the same rows on every run.
        QRandomGenerator random(52);
        auto letters = [&random](int n) {
            QString s;
            for (int i = 0; i < n; ++i)
                s += QLatin1Char(char('a' + random.bounded(26)));
            return s;
        };
        for (int language = 0; ok && language < EcgCaseDb::LanguageCount; ++language) {
            const QString table = EcgCaseDb::tableName(language);
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("create table %1 (id integer primary key autoincrement, pid integer not null "
                                       "default 0, number integer not null default 0, explain text, pinyin text)")
                            .arg(table));
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("insert into %1 (pid, number, explain, pinyin) values (?, ?, ?, ?)").arg(table));
            auto row = [&](qlonglong pid, int number, const QString &text, const QString &code) {
                insert.addBindValue(pid);
                insert.addBindValue(number);
                insert.addBindValue(text);
                insert.addBindValue(code);
                return insert.exec();
            };
            for (int c = 0; ok && c < 21; ++c) {
                const bool users = c == 20;
                // Top-level rows have pid 0. The id returned by lastInsertId becomes the pid of
                // the statements that follow.
                ok = row(0, 0, QStringLiteral("Category %1 ").arg(c) + letters(8), letters(4));
                const qlonglong id = insert.lastInsertId().toLongLong();
                for (int s = 0; ok && s < (users ? 19 : 99); ++s)
                    ok = row(id, users ? 10000 : 1000 + c * 100 + s, QStringLiteral("Statement ") + letters(24),
                             letters(6 + random.bounded(8)));
            }
        }
        ok = ok && db.commit();
        if (!ok)
            std::fprintf(stderr, "fixture: %s\n", qPrintable(db.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

// One round: each keystroke of the keyword, then the keyword cleared.
void measure(const char *name, const QString &appDir, int language, const QStringList &keywords)
{
    // Set before the window is built, pointing at the directory whose data/casedict.db main
    // prepared.
    qputenv("VELTRIN_APP_DIR", QFile::encodeName(appDir));
    auto *dict = new EcgCaseDict(language);
    dict->show();
    auto *tree = dict->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    auto *field = dict->findChild<QLineEdit *>(QStringLiteral("pledit_query"));
    QElapsedTimer wait;
    wait.start();
    // Polls events for up to 5 s until the tree has top-level items. If it never fills, items
    // stays 0 and the rounds still run.
    while (tree->topLevelItemCount() == 0 && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    int items = 0;
    // Counts top-level items and their direct children only. A tree of the large table as built
    // would count 21 + 1,999 = 2,020.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        items += 1 + tree->topLevelItem(i)->childCount();

    std::vector<double> search, fill;
    for (int round = 0; round < kRounds; ++round) {
        const QString &keyword = keywords.at(round % keywords.size());
        // Every prefix is one sample: "mnop" gives four. textEdited is emitted by hand because
        // setText does not emit it.
        for (int n = 1; n <= keyword.size(); ++n) {
            QElapsedTimer t;
            t.start();
            field->setText(keyword.left(n));
            emit field->textEdited(field->text());
            search.push_back(t.nsecsElapsed() / 1e6);
        }
        QElapsedTimer t;
        t.start();
        field->clear();
        emit field->textEdited(QString());
        fill.push_back(t.nsecsElapsed() / 1e6);
    }
    // The printed median is the element at size / 2 after sorting. With the large keywords, 599
    // keystroke samples and 200 fill samples result.
    std::sort(search.begin(), search.end());
    std::sort(fill.begin(), fill.end());
    std::fprintf(stderr, "%-28s keystroke search: median %.3f ms, max %.3f ms (%zu)\n", name,
                 search[search.size() / 2], search.back(), search.size());
    std::fprintf(stderr, "%-28s whole tree (%d rows): median %.3f ms, max %.3f ms (%zu)\n", name, items,
                 fill[fill.size() / 2], fill.back(), fill.size());
    dict->close();
    // main never enters an event loop, so any deferred deletions are delivered here before the
    // next measure.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Without an argument, the path is taken relative to the program's own directory.
    const QString delivered = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                       : QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/data/casedict.db");
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("delivered/data")));
    QDir().mkpath(dir.filePath(QStringLiteral("large/data")));
    // The benches work on copies inside the temporary directory, which is removed with dir.
    if (!QFile::copy(delivered, dir.filePath(QStringLiteral("delivered/data/casedict.db")))) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(delivered));
        return 1;
    }
    // No message is printed here; makeLargeDictionary has already reported the SQL error.
    if (!makeLargeDictionary(dir.filePath(QStringLiteral("large/data/casedict.db"))))
        return 1;

    const QStringList chinese{ QStringLiteral("xfcd"), QStringLiteral("stdyd"), QStringLiteral("dxxl") };
    const QStringList english{ QStringLiteral("sinus"), QStringLiteral("depression"), QStringLiteral("wave") };
    const QStringList large{ QStringLiteral("abc"), QStringLiteral("qz"), QStringLiteral("mnop") };
    // Language 0 and 1 select the dictionary's tables. The same directory serves both languages.
    measure("delivered, Chinese", dir.filePath(QStringLiteral("delivered")), 0, chinese);
    measure("delivered, English", dir.filePath(QStringLiteral("delivered")), 1, english);
    measure("14 x 2,000 rows, Chinese", dir.filePath(QStringLiteral("large")), 0, large);
    measure("14 x 2,000 rows, English", dir.filePath(QStringLiteral("large")), 1, large);
    return 0;
}
