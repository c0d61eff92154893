// The editor of the users' statements on a small dictionary: adding with its
// two warnings, deleting with confirmation, and the close-time write in one
// transaction, guarded by the users' category id; checked from outside with
// the sqlite3 program.
#include "customcase.h"
#include "casedictfixture.h"
#include "ecgcasedb.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QValidator>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

class TstCustomCase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void emptyCodeWarning();
    void addRules_data();
    void addRules();
    void deleteWithConfirmation();
    void write_data();
    void write();
    void categoryGuard_data();
    void categoryGuard();
    void failedWriteRollsBack_data();
    void failedWriteRollsBack();
    void thirdPartyReadBack();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("casedict.db")); }
    // Writes the users' statements (number|explain|pinyin) into the fixture,
    // with other tables' rows as they are.
    void storeUserRows(const QString &table, const QStringList &rows);
    // An editor on the fixture, its list loaded.
    CustomCase *openLoaded(int language);
    static QListWidget *list(CustomCase *e) { return part<QListWidget>(e, "pListWidget"); }
    static QLineEdit *rowEdit(CustomCase *e, int row, int which);
    static QToolButton *rowButton(CustomCase *e, int row);
    static QStringList rowTexts(CustomCase *e);
    static void add(CustomCase *e, const QString &statement, const QString &code);
    static QStringList boxTexts();

    // Both are made afresh in init; cleanup drops the database before the directory that holds its
    // file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EcgCaseDb> m_db;
};

void TstCustomCase::init()
{
    m_dir.reset(new QTemporaryDir);
    // Each test starts from its own copy of the window dictionary: tables ch, en and ukr, with the
    // users' category 19 empty.
    QCOMPARE(runOnFile(path(), windowDictionary()), QString());
    m_db.reset(new EcgCaseDb);
    QVERIFY(m_db->open(path()));
    // In test mode message boxes are recorded, read back by boxTexts, and answered from
    // queueTestAnswer; the records are cleared for each test.
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

void TstCustomCase::cleanup()
{
    // Editors delete themselves on close, so deferred deletions are flushed before the database
    // and its directory go away.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    flushDeletes();
    m_db.reset();
    m_dir.reset();
}

void TstCustomCase::storeUserRows(const QString &table, const QStringList &rows)
{
    // Only the users' rows are replaced; the new rows take autoincremented ids above the existing
    // ones, so the editor lists them in the order given. The number is pasted as it stands, the
    // texts quoted through sqlText.
    QStringList sql{ QStringLiteral("delete from %1 where pid = 19").arg(table) };
    for (const QString &row : rows) {
        const QStringList f = row.split(QLatin1Char('|'));
        sql << QStringLiteral("insert into %1 (pid, number, explain, pinyin) values (19, %2, %3, %4)")
                   .arg(table, f.at(0), sqlText(f.at(1)), sqlText(f.at(2)));
    }
    QCOMPARE(runOnFile(path(), sql), QString());
}

CustomCase *TstCustomCase::openLoaded(int language)
{
    auto *editor = new CustomCase(language, m_db.get());
    // Boxes carry the window title as their own, which boxTexts expects to be "字典编辑".
    editor->setWindowTitle(QStringLiteral("字典编辑"));
    editor->show();
    // The list is loaded after show, not in the constructor; a load that never sets the category
    // id only warns, and the test's own checks then fail.
    if (!QTest::qWaitFor([editor] { return editor->userCategoryId() != 0; }))
        qWarning("the list did not load");
    return editor;
}

QLineEdit *TstCustomCase::rowEdit(CustomCase *e, int row, int which)
{
    const QList<QLineEdit *> edits = list(e)->itemWidget(list(e)->item(row))->findChildren<QLineEdit *>();
    // which 0 is the statement edit, 1 the code edit; rows of languages without codes have one
    // edit, so 1 gives null.
    return which < edits.size() ? edits.at(which) : nullptr;
}

QToolButton *TstCustomCase::rowButton(CustomCase *e, int row)
{
    return list(e)->itemWidget(list(e)->item(row))->findChild<QToolButton *>();
}

QStringList TstCustomCase::rowTexts(CustomCase *e)
{
    QStringList texts;
    for (int i = 0; i < list(e)->count(); ++i) {
        QLineEdit *code = rowEdit(e, i, 1);
        // E.g. "甲|jia" for a Chinese row and "甲" for an English one.
        texts << rowEdit(e, i, 0)->text() + (code ? QLatin1Char('|') + code->text() : QString());
    }
    return texts;
}

void TstCustomCase::add(CustomCase *e, const QString &statement, const QString &code)
{
    // Typed: the edit's textEdited switches "新增" on (key clicks take
    // ASCII only).
    auto *caseEdit = part<QLineEdit>(e, "pledit_case");
    caseEdit->setText(statement);
    emit caseEdit->textEdited(statement);
    auto *codeEdit = part<QLineEdit>(e, "pledit_retrieval");
    codeEdit->clear();
    QTest::keyClicks(codeEdit, code);
    part<QPushButton>(e, "pbtn_add")->click();
}

QStringList TstCustomCase::boxTexts()
{
    QStringList texts;
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
        texts << QStringLiteral("%1 %2 %3 %4").arg(r.iconType).arg(r.buttons).arg(r.title, r.text);
    return texts;
}

void TstCustomCase::form_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("chinese");

    QTest::newRow("Chinese: retrieval codes") << 0 << true;
    QTest::newRow("English: none") << 1 << false;
    QTest::newRow("Ukrainian: none") << 2 << false;
}

void TstCustomCase::form()
{
    QFETCH(int, language);
    QFETCH(bool, chinese);

    storeUserRows(EcgCaseDb::tableName(language), { "10000|甲|jia" });
    CustomCase *e = openLoaded(language);
    // The editor deletes itself on close, which is why tests flush deletions and then find their
    // QPointer null.
    QVERIFY(e->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!part<QPushButton>(e, "pbtn_add")->isEnabled());
    QCOMPARE(part<QLineEdit>(e, "pledit_case")->placeholderText(), QStringLiteral("病例信息"));
    // isVisibleTo asks about the editor's own layout, so the answer holds even before the window
    // is mapped on screen.
    QCOMPARE(part<QLineEdit>(e, "pledit_retrieval")->isVisibleTo(e), chinese);
    QCOMPARE(part<QWidget>(e, "plabel_retrieval")->isVisibleTo(e), chinese);
    QCOMPARE(part<QWidget>(e, "plabel_space")->isVisibleTo(e), chinese);
    QCOMPARE(rowTexts(e), QStringList(chinese ? "甲|jia" : "甲"));
    QCOMPARE(rowButton(e, 0)->toolTip(), QStringLiteral("删除"));
    // Loading the stored rows does not count as a change.
    QVERIFY(!e->isModified());

    // Blanks do not switch "新增" on.
    QTest::keyClicks(part<QLineEdit>(e, "pledit_case"), QStringLiteral("  "));
    QVERIFY(!part<QPushButton>(e, "pbtn_add")->isEnabled());
    QTest::keyClicks(part<QLineEdit>(e, "pledit_case"), QStringLiteral("x"));
    QVERIFY(part<QPushButton>(e, "pbtn_add")->isEnabled());

    if (!chinese)
        return;
    // The code fields take up to 32 ASCII letters.
    for (QLineEdit *field : { part<QLineEdit>(e, "pledit_retrieval"), rowEdit(e, 0, 1) }) {
        const QValidator *v = field->validator();
        QVERIFY(v);
        int pos = 0;
        // "AbC" and 29 more letters make 32, acceptable; one more letter, or any digit, is
        // refused; validate takes pos only because its signature needs it.
        QString ok = QStringLiteral("AbC") + QString(29, QLatin1Char('x'));
        QString tooLong = ok + QLatin1Char('x');
        QString digit = QStringLiteral("ab1");
        QCOMPARE(v->validate(ok, pos), QValidator::Acceptable);
        QCOMPARE(v->validate(tooLong, pos), QValidator::Invalid);
        QCOMPARE(v->validate(digit, pos), QValidator::Invalid);
    }
}

void TstCustomCase::emptyCodeWarning()
{
    storeUserRows(QStringLiteral("ch"), { "1234|甲|jia" });
    QPointer<CustomCase> e = openLoaded(0);
    QSignalSpy written(e.data(), &CustomCase::sigUpdateCustomCaseInfo);
    // An empty code in Chinese is warned about and nothing is added, yet the fields keep their
    // text, "新增" stays on and the editor counts as modified.
    add(e, QStringLiteral("新的"), QString());
    QCOMPARE(boxTexts(), QStringList{ "2 1 字典编辑 检索码不能为空！" });
    QCOMPARE(part<QLineEdit>(e, "pledit_case")->text(), QStringLiteral("新的"));
    QVERIFY(part<QPushButton>(e, "pbtn_add")->isEnabled());
    QCOMPARE(rowTexts(e), QStringList{ "甲|jia" });
    QVERIFY(e->isModified());

    // Closing now rewrites the category as it stands, number 10000.
    e->close();
    flushDeletes();
    QVERIFY(!e);
    QCOMPARE(written.count(), 1);
    // Stored with number 1234, the row comes back with 10000, the number every write gives.
    QCOMPARE(categoryRows(path(), QStringLiteral("ch"), 19), QStringList{ "10000|甲|jia" });
}

void TstCustomCase::addRules_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("edit");      // text put into the first row before adding, when not empty
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("rows");  // afterwards
    QTest::addColumn<QString>("duplicate"); // the statement warned about

    // Every add uses the code "xy"; the statement is stored trimmed, " 新的 " becoming "新的".
    QTest::newRow("new statement appended")
        << 0 << "" << " 新的 " << QStringList{ "左心室高电压|zxsgdy", "Abc|abc", "新的|xy" } << "";
    QTest::newRow("same after trimming: warned")
        << 0 << "" << "  左心室高电压 " << QStringList{ "左心室高电压|zxsgdy", "Abc|abc" } << "左心室高电压";
    QTest::newRow("differs in case: added")
        << 0 << "" << "abc" << QStringList{ "左心室高电压|zxsgdy", "Abc|abc", "abc|xy" } << "";
    // The first row's text is changed in place to "改过 " with a trailing blank; the check trims it
    // and warns, while the row keeps its text as typed.
    QTest::newRow("an edit in place counts")
        << 0 << "改过 " << "改过" << QStringList{ "改过 |zxsgdy", "Abc|abc" } << "改过";
    QTest::newRow("the former text no longer counts")
        << 0 << "改过" << "左心室高电压" << QStringList{ "改过|zxsgdy", "Abc|abc", "左心室高电压|xy" } << "";
    QTest::newRow("English: no code") << 1 << "" << "New one" << QStringList{ "左心室高电压", "Abc", "New one" } << "";
    QTest::newRow("English: duplicate warned") << 1 << "" << "Abc" << QStringList{ "左心室高电压", "Abc" } << "Abc";
}

void TstCustomCase::addRules()
{
    QFETCH(int, language);
    QFETCH(QString, edit);
    QFETCH(QString, statement);
    QFETCH(QStringList, rows);
    QFETCH(QString, duplicate);

    storeUserRows(EcgCaseDb::tableName(language), { "10000|左心室高电压|zxsgdy", "10000|Abc|abc" });
    CustomCase *e = openLoaded(language);
    if (!edit.isEmpty())
        rowEdit(e, 0, 0)->setText(edit);
    // In English the code field is absent, so "xy" never reaches a row.
    add(e, statement, QStringLiteral("xy"));
    QCOMPARE(rowTexts(e), rows);
    QCOMPARE(boxTexts(), duplicate.isEmpty() ? QStringList()
                                             : QStringList(QStringLiteral("2 1 字典编辑 \n   【%1】 已存在！\n\n")
                                                               .arg(duplicate)));
    // Both outcomes clear the fields and switch "新增" off.
    QVERIFY(part<QLineEdit>(e, "pledit_case")->text().isEmpty());
    QVERIFY(part<QLineEdit>(e, "pledit_retrieval")->text().isEmpty());
    QVERIFY(!part<QPushButton>(e, "pbtn_add")->isEnabled());
    QVERIFY(e->isModified());
}

void TstCustomCase::deleteWithConfirmation()
{
    storeUserRows(QStringLiteral("ch"), { "10000|一|a", "10000|二|b", "10000|三|c", "10000|四|d" });
    QPointer<CustomCase> e = openLoaded(0);
    QSignalSpy written(e.data(), &CustomCase::sigUpdateCustomCaseInfo);
    UxHintWindow *hint = UxHintWindow::instance();

    // "取消" leaves the list and the flag alone.
    hint->queueTestAnswer(UxMessageBox::Cancel);
    // The fourth row's button is taken before any deletion; after the second row goes it sits
    // third, and its click still names and removes "四".
    QToolButton *fourth = rowButton(e, 3);
    // A cancelled box is still recorded but changes neither list nor flag.
    rowButton(e, 1)->click();
    QCOMPARE(rowTexts(e), QStringList({ "一|a", "二|b", "三|c", "四|d" }));
    QVERIFY(!e->isModified());

    // The 2nd of 4, then the former 4th.
    hint->queueTestAnswer(UxMessageBox::Ok);
    rowButton(e, 1)->click();
    QCOMPARE(rowTexts(e), QStringList({ "一|a", "三|c", "四|d" }));
    QVERIFY(e->isModified());
    hint->queueTestAnswer(UxMessageBox::Ok);
    fourth->click();
    QCOMPARE(rowTexts(e), QStringList({ "一|a", "三|c" }));
    const QString confirm = QStringLiteral("1 %1 字典编辑 \n   您确定删除信息 【%2】 ？\n\n")
                                .arg(int(UxMessageBox::Ok | UxMessageBox::Cancel));
    // Three boxes: the cancelled one, then the two confirmed; icon 1, buttons Ok and Cancel as one
    // integer.
    QCOMPARE(boxTexts(), QStringList({ confirm.arg("二"), confirm.arg("二"), confirm.arg("四") }));
    flushDeletes();

    e->close();
    flushDeletes();
    QCOMPARE(written.count(), 1);
    QCOMPARE(categoryRows(path(), QStringLiteral("ch"), 19), QStringList({ "10000|一|a", "10000|三|c" }));
}

void TstCustomCase::write_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("stored");   // number|explain|pinyin before
    QTest::addColumn<QStringList>("edits");    // row|statement|code put into the rows
    QTest::addColumn<QStringList>("adds");     // statement|code added
    QTest::addColumn<QStringList>("expected"); // stored afterwards
    QTest::addColumn<bool>("signal");

    const QStringList stored{ "1234|甲|jia", "10000|乙|yi" };
    QTest::newRow("unmodified: nothing written, no signal")
        << 0 << stored << QStringList() << QStringList() << stored << false;
    QTest::newRow("number 10000, list order")
        << 0 << stored << QStringList() << QStringList{ "丙|bing" }
        << QStringList{ "10000|甲|jia", "10000|乙|yi", "10000|丙|bing" } << true;
    // Row 1 set to " 甲 " duplicates row 0 after trimming, so only the first is written, with its
    // own code; the added code "Ding" keeps its capital.
    QTest::newRow("first duplicate wins, code typed as is")
        << 0 << stored << QStringList{ "1| 甲 |YI" } << QStringList{ "丁|Ding" }
        << QStringList{ "10000|甲|jia", "10000|丁|Ding" } << true;
    // A row of blanks is skipped even though it has a code; a row with text but no code is written
    // with an empty code.
    QTest::newRow("empty rows skipped, empty code kept")
        << 0 << stored << QStringList{ "0|   |jia", "1|乙|" } << QStringList()
        << QStringList{ "10000|乙|" } << true;
    // Emptying every row clears the category, and that still counts as a write with its signal.
    QTest::newRow("every row deleted by emptying")
        << 0 << stored << QStringList{ "0||", "1||" } << QStringList() << QStringList() << true;
    // English rows have no code edit, so the stored "old" is written back empty.
    QTest::newRow("English: pinyin empty")
        << 1 << QStringList{ "10000|Old|old" } << QStringList() << QStringList{ "New|" }
        << QStringList{ "10000|Old|", "10000|New|" } << true;
    // Quotes, percent signs, %1/%2 placeholders, a backslash and an underscore must reach the file
    // exactly as typed.
    QTest::newRow("quotes, percent and placeholders as typed")
        << 1 << QStringList() << QStringList() << QStringList{ "it's 100% \"%2\" %1 \\ _|" }
        << QStringList{ "10000|it's 100% \"%2\" %1 \\ _|" } << true;
}

void TstCustomCase::write()
{
    QFETCH(int, language);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, adds);
    QFETCH(QStringList, expected);
    QFETCH(bool, signal);

    const QString table = EcgCaseDb::tableName(language);
    storeUserRows(table, stored);
    // The whole file before the editor opens, for the checks that the rest stays as it was.
    const QStringList before = dumpFile(path());
    QPointer<CustomCase> e = openLoaded(language);
    QSignalSpy written(e.data(), &CustomCase::sigUpdateCustomCaseInfo);
    for (const QString &edit : edits) {
        const QStringList f = edit.split(QLatin1Char('|'));
        rowEdit(e, f.at(0).toInt(), 0)->setText(f.at(1));
        // Only Chinese rows have a code edit; elsewhere only the statement text is set.
        if (QLineEdit *code = rowEdit(e, f.at(0).toInt(), 1))
            code->setText(f.at(2));
    }
    for (const QString &a : adds) {
        const QStringList f = a.split(QLatin1Char('|'));
        add(e, f.at(0), f.at(1));
    }
    e->close();
    flushDeletes();
    QVERIFY(!e);
    QCOMPARE(written.count(), signal ? 1 : 0);
    QCOMPARE(categoryRows(path(), table, 19), expected);
    QCOMPARE(boxTexts(), QStringList());
    // Other categories and tables are untouched.
    QStringList others = dumpFile(path());
    QStringList othersBefore = before;
    const QString mine = table + QStringLiteral("|");
    // Drops the edited table's lines whose pid, the third field, is 19; the schema, the other
    // tables and the other categories must match before and after.
    const auto users = [&mine](const QString &line) {
        return line.startsWith(mine) && line.section(QLatin1Char('|'), 2, 2) == QLatin1String("19");
    };
    others.erase(std::remove_if(others.begin(), others.end(), users), others.end());
    othersBefore.erase(std::remove_if(othersBefore.begin(), othersBefore.end(), users), othersBefore.end());
    QCOMPARE(others, othersBefore);
    // Unmodified, the file is identical down to the users' rows.
    if (!signal)
        QCOMPARE(dumpFile(path()), before);
}

void TstCustomCase::categoryGuard_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("boxes");

    const QStringList notSaved{ "2 1 字典编辑 自定义病例信息未保存！" };
    QTest::newRow("table without category rows") << "no categories" << notSaved;
    QTest::newRow("the id no longer names a category") << "category gone" << notSaved;
    QTest::newRow("closed before the load") << "early close" << QStringList();
}

void TstCustomCase::categoryGuard()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, boxes);

    if (setup == QLatin1String("no categories"))
        QCOMPARE(runOnFile(path(), { QStringLiteral("update ch set number = 5 where pid = 0") }), QString());
    const QStringList before = dumpFile(path());
    // Neither shown nor waited on here: "early close" adds and closes before the list loads, which
    // must write nothing and show no box.
    QPointer<CustomCase> e = new CustomCase(0, m_db.get());
    e->setWindowTitle(QStringLiteral("字典编辑"));
    QSignalSpy written(e.data(), &CustomCase::sigUpdateCustomCaseInfo);
    if (setup == QLatin1String("early close")) {
        add(e, QStringLiteral("早"), QStringLiteral("z"));
    } else {
        if (setup == QLatin1String("no categories")) {
            // Nothing to wait for: the load finds no category.
            QTest::qWait(400);
            QCOMPARE(e->userCategoryId(), 0);
        } else {
            QTRY_COMPARE(e->userCategoryId(), 19);
            // Another program turns the category into a statement meanwhile.
            QCOMPARE(runOnFile(path(), { QStringLiteral("update ch set pid = 1, number = 7 where id = 19") }),
                     QString());
        }
        add(e, QStringLiteral("新"), QStringLiteral("x"));
    }
    const QStringList atClose = dumpFile(path());
    e->close();
    flushDeletes();
    QCOMPARE(written.count(), 0);
    QCOMPARE(dumpFile(path()), atClose);
    // "category gone" changed the file after before was taken, so only the file at close is
    // compared for it.
    if (setup != QLatin1String("category gone"))
        QCOMPARE(atClose, before);
    QCOMPARE(boxTexts(), boxes);
}

void TstCustomCase::failedWriteRollsBack_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("box");

    // "坏" is the second of three adds, so an insert has already succeeded when the trigger aborts;
    // the rollback must undo it and the clearing before it.
    QTest::newRow("an insert half-way fails")
        << "create trigger reject before insert on ch when new.explain = '坏' begin select raise(abort, 'no'); end"
        << "新增病例信息失败！";
    QTest::newRow("the clear fails")
        << "create trigger reject before delete on ch begin select raise(abort, 'no'); end" << "清空病例信息失败！";
}

void TstCustomCase::failedWriteRollsBack()
{
    QFETCH(QString, trigger);
    QFETCH(QString, box);

    storeUserRows(QStringLiteral("ch"), { "1234|甲|jia", "10000|乙|yi" });
    QCOMPARE(runOnFile(path(), { trigger }), QString());
    const QStringList before = dumpFile(path());
    // Comparing the file's bytes shows the failed write left nothing behind, not even changes
    // invisible in a dump.
    const auto bytes = [this] {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray fileBefore = bytes();
    QPointer<CustomCase> e = openLoaded(0);
    QSignalSpy written(e.data(), &CustomCase::sigUpdateCustomCaseInfo);
    add(e, QStringLiteral("好一"), QStringLiteral("hy"));
    add(e, QStringLiteral("坏"), QStringLiteral("h"));
    add(e, QStringLiteral("好二"), QStringLiteral("he"));
    e->close();
    flushDeletes();
    QVERIFY(!e);
    QCOMPARE(written.count(), 0);
    QCOMPARE(dumpFile(path()), before);
    QVERIFY(bytes() == fileBefore);
    QCOMPARE(boxTexts(), QStringList(QStringLiteral("2 1 字典编辑 ") + box));
    // The connection is out of the failed transaction: the next write goes.
    CustomCase *again = openLoaded(0);
    add(again, QStringLiteral("好三"), QStringLiteral("hs"));
    again->close();
    flushDeletes();
    QCOMPARE(categoryRows(path(), QStringLiteral("ch"), 19).size(), box == QStringLiteral("清空病例信息失败！") ? 2 : 3);
}

void TstCustomCase::thirdPartyReadBack()
{
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    // The test fails, rather than skips, when sqlite3 is not on the path.
    QVERIFY2(!sqlite3.isEmpty(), "sqlite3 (Debian package sqlite3) is not installed");
    // Quotes, placeholders, LIKE wildcards, a backslash and text shaped like SQL, which another
    // program must read back as typed.
    const QStringList statements{ QStringLiteral("it's \"quoted\""), QStringLiteral("%2 and %1"),
                                  QStringLiteral("50%_off \\ '; drop table ch; --") };
    CustomCase *e = openLoaded(0);
    for (const QString &s : statements)
        add(e, s, QStringLiteral("q"));
    e->close();
    flushDeletes();

    const auto run = [&](const QString &sql) {
        QProcess p;
        p.start(sqlite3, { QStringLiteral("-batch"), path(), sql });
        p.waitForFinished(10000);
        // A failed run returns "failed: " and the program's error output, so a mismatch shows why.
        return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray("failed: ") + p.readAllStandardError();
    };
    QCOMPARE(run(QStringLiteral("PRAGMA integrity_check;")), QByteArray("ok\n"));
    QByteArray expected;
    for (const QString &s : statements)
        expected += s.toUtf8() + "|10000\n";
    QCOMPARE(run(QStringLiteral("select explain, number from ch where pid = 19 order by id;")), expected);
}

VELTRIN_TEST_MAIN(TstCustomCase)
#include "tst_customcase.moc"
