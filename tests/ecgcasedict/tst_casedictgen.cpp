// The dictionary generator: a source with every text in every language becomes
// a database whose language tables and class texts carry them; a source that
// lacks a text, or whose language lines are malformed, is refused and leaves
// no database. The delivered database has every language table filled.
#include "sqliterows.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include "veltrintest.h"

namespace {

// The twelve language codes beside Chinese and English, in the order the refusal messages list
// missing ones (for example "ukr, tuk").
const QStringList kOthers{ "ukr", "tuk", "rus", "fra", "prt", "esp", "deu", "ita", "pol", "rou", "bul", "cro" };
const QStringList kTables = QStringList{ "ch", "en" } + kOthers;

// The language lines of an entry: "<code> <English>" for each language, less
// the languages in skip.
QString languageLines(const QString &english, const QStringList &skip = {})
{
    // Each line reads "  code|code English", e.g. "  deu|deu Rhythm" for "Rhythm"; that prefixed
    // text is what completeSource_data expects in the table of that language.
    QString lines;
    for (const QString &code : kOthers)
        if (!skip.contains(code))
            lines += QStringLiteral("  %1|%1 %2\n").arg(code, english);
    return lines;
}

QString completeSource()
{
    // One class (9110), a category, a statement of that class with number 1100 and a second
    // category, each followed by its twelve language lines.
    return QStringLiteral("# a small dictionary\nclass|9110|正常心电图|Normal ECG\n") + languageLines("Normal ECG")
           + QStringLiteral("\ncategory|心律|Rhythm|xl\n") + languageLines("Rhythm")
           + QStringLiteral("1100|9110|窦性心律|Sinus rhythm|dxxl\n") + languageLines("Sinus rhythm")
           + QStringLiteral("category|自定义|Custom|zdy\n") + languageLines("Custom");
}

} // namespace

class TstCasedictgen : public QObject
{
    Q_OBJECT

private slots:
    void completeSource_data();
    void completeSource();
    void refused_data();
    void refused();
    void deliveredDictionaryHasEveryLanguage();

private:
    int run(const QString &source, QString *errors);

    QTemporaryDir m_dir;
};

// Writes the source to casedict.txt, runs the generator on it and returns its exit code, or -1
// when the file cannot be written or the run outlasts 30 seconds (errors is then left as it was).
int TstCasedictgen::run(const QString &source, QString *errors)
{
    QFile file(m_dir.filePath("casedict.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    file.write(source.toUtf8());
    file.close();
    // A database left by an earlier row is removed first, so "no database" after a refusal, or a
    // fresh result after success, is the generator's own doing.
    QFile::remove(m_dir.filePath("casedict.db"));
    QProcess process;
    process.start(QStringLiteral(VELTRIN_CASEDICTGEN), { file.fileName(), m_dir.filePath("casedict.db") });
    if (!process.waitForFinished(30000))
        return -1;
    *errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

void TstCasedictgen::completeSource_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("texts");

    // Rows are "pid|number|explain|pinyin" in id order: categories have pid 0 and number 0, the
    // statement's pid is the first category's id 1, and only the Chinese table fills pinyin.
    QTest::newRow("Chinese, with the search codes")
        << "ch" << QStringList{ "0|0|心律|xl", "1|1100|窦性心律|dxxl", "0|0|自定义|zdy" };
    QTest::newRow("English") << "en" << QStringList{ "0|0|Rhythm|", "1|1100|Sinus rhythm|", "0|0|Custom|" };
    QTest::newRow("German: its own texts")
        << "deu" << QStringList{ "0|0|deu Rhythm|", "1|1100|deu Sinus rhythm|", "0|0|deu Custom|" };
    QTest::newRow("Croatian, the last index")
        << "cro" << QStringList{ "0|0|cro Rhythm|", "1|1100|cro Sinus rhythm|", "0|0|cro Custom|" };
}

void TstCasedictgen::completeSource()
{
    QFETCH(QString, table);
    QFETCH(QStringList, texts);

    QString errors;
    QCOMPARE(run(::completeSource(), &errors), 0);
    QCOMPARE(errors, QString());
    const QString db = m_dir.filePath("casedict.db");
    QCOMPARE(sqliteRows(db, QStringLiteral("select pid, number, explain, pinyin from %1 order by id").arg(table)), texts);
    // ecgdxinfo holds one text column per table name: Chinese and English come from the class
    // line, every other language is "code Normal ECG".
    const QString classText = table == "ch" ? "正常心电图" : table == "en" ? "Normal ECG" : table + " Normal ECG";
    QCOMPARE(sqliteRows(db, QStringLiteral("select %1 from ecgdxinfo where dxId = 9110").arg(table)), QStringList{ classText });
    QCOMPARE(sqliteRows(db, QStringLiteral("select number, dxId from ecgdx")), QStringList{ "1100|9110" });
}

void TstCasedictgen::refused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");

    const QString head = QStringLiteral("class|9110|正常心电图|Normal ECG\n") + languageLines("Normal ECG")
                         + QStringLiteral("category|心律|Rhythm|xl\n") + languageLines("Rhythm");
    QTest::newRow("a statement without its Romanian text")
        << head + "1100|9110|窦性心律|Sinus rhythm|dxxl\n" + languageLines("Sinus rhythm", { "rou" })
        << "casedict.txt:27: \"窦性心律\" has no text in rou";
    QTest::newRow("a class without two texts, the entry after it complete")
        << "class|9110|正常心电图|Normal ECG\n" + languageLines("Normal ECG", { "ukr", "cro" })
               + "category|心律|Rhythm|xl\n" + languageLines("Rhythm")
        << "casedict.txt:1: \"正常心电图\" has no text in ukr, cro";
    QTest::newRow("the last category without its texts")
        << head + "category|自定义|Custom|zdy\n" << "casedict.txt:27: \"自定义\" has no text in ukr, tuk";
    QTest::newRow("a language text twice")
        << head + "  deu|Rhythmus\n" << "casedict.txt:27: second deu text";
    QTest::newRow("an unknown language")
        << head + "  xyz|Text\n" << "casedict.txt:27: a language line is";
    QTest::newRow("English as a language line")
        << head + "  en|Text\n" << "casedict.txt:27: a language line is";
    QTest::newRow("an empty text") << head + "  deu|  \n" << "casedict.txt:27: a language line is";
    QTest::newRow("a language line before the first entry")
        << "  deu|Text\n" + head << "casedict.txt:1: a language line is";
}

void TstCasedictgen::refused()
{
    QFETCH(QString, source);
    QFETCH(QString, message);

    QString errors;
    QCOMPARE(run(source, &errors), 1);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // A refused source leaves neither the database nor the file with ".new" appended to its name.
    QVERIFY(!QFile::exists(m_dir.filePath("casedict.db")));
    QVERIFY(!QFile::exists(m_dir.filePath("casedict.db.new")));
}

// Every table of the delivered dictionary has the Chinese table's rows, each
// with a text; every class has a text in every language.
void TstCasedictgen::deliveredDictionaryHasEveryLanguage()
{
    const QString db = QStringLiteral(VELTRIN_CASEDICT_DB);
    const QStringList chinese = sqliteRows(db, QStringLiteral("select id, pid, number from ch order by id"));
    // More than 100 rows, so an empty or nearly empty delivered table cannot pass the comparisons
    // below.
    QVERIFY(chinese.size() > 100);
    QStringList emptyColumns;
    for (const QString &table : kTables) {
        // Same ids, parents and numbers in every table: each language carries the whole Chinese
        // tree.
        QCOMPARE(sqliteRows(db, QStringLiteral("select id, pid, number from %1 order by id").arg(table)), chinese);
        QCOMPARE(sqliteRows(db, QStringLiteral("select count(*) from %1 where trim(coalesce(explain, '')) = ''").arg(table)),
                 QStringList{ "0" });
        // One emptiness test per language column of ecgdxinfo, joined with "or" below, so any
        // class lacking any language's text is counted.
        emptyColumns << QStringLiteral("trim(coalesce(%1, '')) = ''").arg(table);
    }
    QCOMPARE(sqliteRows(db, QStringLiteral("select count(*) from ecgdxinfo where ") + emptyColumns.join(" or ")),
             QStringList{ "0" });
    QVERIFY(sqliteRows(db, QStringLiteral("select count(*) from ecgdxinfo")).value(0).toInt() >= 5);
    // The German table is German, not a copy of the English one.
    const int sameAsEnglish = sqliteRows(db, QStringLiteral("select count(*) from en join deu using (id) "
                                                      "where en.explain = deu.explain")).value(0).toInt();
    // Fewer than a quarter of the rows may match the English text word for word; with 400 rows,
    // for example, at most 99.
    QVERIFY2(sameAsEnglish < chinese.size() / 4, qPrintable(QString::number(sameAsEnglish)));
}

VELTRIN_TEST_GUILESS_MAIN(TstCasedictgen)
#include "tst_casedictgen.moc"
