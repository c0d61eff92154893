// The statement dictionary window on a small dictionary: the keyword field
// per language, the tree with the users' category first, the search, the
// rules for appending statements, OK and Cancel, the three load failures,
// and the statement editor opened from it.
#include "ecgcasedict.h"
#include "casedictfixture.h"
#include "customcase.h"
#include "sqliterows.h"
#include "tempappdir.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>
#include "veltrintest.h"

#include <algorithm>
#include <memory>

class TstEcgCaseDict : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keywordField_data();
    void keywordField();
    void tree_data();
    void tree();
    void search_data();
    void search();
    void append_data();
    void append();
    void okAndCancel_data();
    void okAndCancel();
    void loadFailures_data();
    void loadFailures();
    void editorWriteReloadsTree();
    void deliveredDictionaryByLanguage();

private:
    // A dictionary window over the fixture, shown, with its tree loaded.
    EcgCaseDict *openLoaded(int language, const QString &text = QString());
    static QTreeWidget *tree(EcgCaseDict *dict) { return part<QTreeWidget>(dict, "treeWidget"); }
    static QStringList topTexts(EcgCaseDict *dict);
    static QTreeWidgetItem *find(EcgCaseDict *dict, const QString &path);
    static void doubleClick(EcgCaseDict *dict, QTreeWidgetItem *item);
    static QStringList boxTexts();
    static int dictionaryConnections();

    // A fresh program directory for each test function; init writes data/casedict.db into it from
    // windowDictionary, and cleanup drops it last.
    std::unique_ptr<TempAppDir> m_dir;
};

void TstEcgCaseDict::init()
{
    m_dir.reset(new TempAppDir);
    QCOMPARE(runOnFile(m_dir->filePath(QStringLiteral("data/casedict.db")), windowDictionary()), QString());
    // In test mode, the boxes the window raises are kept in testRecords; clearing the records lets
    // boxTexts report only this test's boxes.
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

void TstEcgCaseDict::cleanup()
{
    // Closing every window and flushing the deferred deletes must release each dictionary
    // connection; a connection left over fails the test before the directory is removed.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    flushDeletes();
    QCOMPARE(dictionaryConnections(), 0);
    m_dir.reset();
}

// Dictionary connections are recognised by their casedict# prefix, which also keeps them apart
// from any other connection.
int TstEcgCaseDict::dictionaryConnections()
{
    int n = 0;
    for (const QString &name : QSqlDatabase::connectionNames())
        n += name.startsWith(QLatin1String("casedict#")) ? 1 : 0;
    return n;
}

EcgCaseDict *TstEcgCaseDict::openLoaded(int language, const QString &text)
{
    auto *dict = new EcgCaseDict(language);
    // The title set here is the one the warning boxes carry, which boxTexts compares as 病例字典.
    dict->setWindowTitle(QStringLiteral("病例字典"));
    dict->setEcgCaseInfo(text);
    dict->resize(600, 600);
    dict->show();
    // The tree is not filled by show() alone. qWaitFor waits up to its default five seconds and
    // only warns on timeout, so the test's own comparisons report the failure.
    if (!QTest::qWaitFor([dict] { return tree(dict)->topLevelItemCount() > 0; }))
        qWarning("the tree did not load");
    return dict;
}

QStringList TstEcgCaseDict::topTexts(EcgCaseDict *dict)
{
    QStringList texts;
    for (int i = 0; i < tree(dict)->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree(dict)->topLevelItem(i);
        // A category with statements shows as "text (count)", for example 心室 (12); an item without
        // children, such as a search result or an empty category, shows its text alone.
        texts << (item->childCount() ? QStringLiteral("%1 (%2)").arg(item->text(0)).arg(item->childCount())
                                     : item->text(0));
    }
    return texts;
}

// The path is "category" or "category::statement". Only two levels are searched, and the function
// gives nullptr when no item matches, which append() reports by path.
QTreeWidgetItem *TstEcgCaseDict::find(EcgCaseDict *dict, const QString &path)
{
    const QStringList parts = path.split(QStringLiteral("::"));
    for (int i = 0; i < tree(dict)->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree(dict)->topLevelItem(i);
        if (top->text(0) != parts.first())
            continue;
        if (parts.size() == 1)
            return top;
        for (int c = 0; c < top->childCount(); ++c) {
            if (top->child(c)->text(0) == parts.at(1))
                return top->child(c);
        }
    }
    return nullptr;
}

void TstEcgCaseDict::doubleClick(EcgCaseDict *dict, QTreeWidgetItem *item)
{
    QTreeWidget *t = tree(dict);
    // The parent is expanded first so that the child has a visible rectangle to click.
    if (item->parent())
        t->expandItem(item->parent());
    t->scrollToItem(item);
    const QPoint at = t->visualItemRect(item).center();
    // QTest::mouseDClick sends only the double-click event, so a plain click first gives the order
    // of events a real double-click produces.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QStringList TstEcgCaseDict::boxTexts()
{
    QStringList texts;
    // Each box is flattened as "icon buttons title text", with the enum values written as
    // integers.
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
        texts << QStringLiteral("%1 %2 %3 %4").arg(r.iconType).arg(r.buttons).arg(r.title, r.text);
    return texts;
}

void TstEcgCaseDict::keywordField_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("placeholder");

    // Only Chinese and English get a validator; Chinese asks for the pinyin initials, while
    // Ukrainian (2) and an index outside the list (20) accept any text.
    QTest::newRow("Chinese: letters") << 0 << true << "关键字的拼音首字母";
    QTest::newRow("English: letters") << 1 << true << "关键字";
    QTest::newRow("Ukrainian: any text") << 2 << false << "关键字";
    QTest::newRow("outside the list: any text") << 20 << false << "关键字";
}

void TstEcgCaseDict::keywordField()
{
    QFETCH(int, language);
    QFETCH(bool, validated);
    QFETCH(QString, placeholder);

    EcgCaseDict dict(language);
    auto *field = part<QLineEdit>(&dict, "pledit_query");
    QCOMPARE(field->placeholderText(), placeholder);
    QVERIFY(field->text().isEmpty());
    const QValidator *validator = field->validator();
    QCOMPARE(validator != nullptr, validated);
    if (!validator)
        return;
    struct Case
    {
        QString text;
        QValidator::State state;
    };
    // Accepted input is ASCII letters of either case, up to 32 of them; a 33rd letter, a digit, a
    // space or a Chinese character is rejected outright.
    const Case cases[] = {
        { QStringLiteral("dxXL"), QValidator::Acceptable },
        { QString(32, QLatin1Char('a')), QValidator::Acceptable },
        { QString(33, QLatin1Char('a')), QValidator::Invalid },
        { QStringLiteral("dx1"), QValidator::Invalid },
        { QStringLiteral("dx l"), QValidator::Invalid },
        { QStringLiteral("心"), QValidator::Invalid },
    };
    for (const Case &c : cases) {
        QString text = c.text;
        int pos = 0;
        QVERIFY2(validator->validate(text, pos) == c.state, qPrintable(c.text));
    }
}

void TstEcgCaseDict::tree_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("top");

    // The users' category comes first. 空类 shows without a count because it has no statements.
    const QStringList chinese{ "自定义", "心律 (3)", "空类", "心室 (12)" };
    QTest::newRow("Chinese: users' category first") << 0 << chinese;
    QTest::newRow("English") << 1 << QStringList{ "Custom", "Rhythm (3)", "Empty", "Ventricles (12)" };
    // Index 14 falls back to the Chinese table, as EcgCaseDb::tableName does.
    QTest::newRow("outside the list: the Chinese table") << 14 << chinese;
}

void TstEcgCaseDict::tree()
{
    QFETCH(int, language);
    QFETCH(QStringList, top);

    EcgCaseDict *dict = openLoaded(language);
    QCOMPARE(topTexts(dict), top);
    // Index 3 is the ventricles category, whose twelve statements are numbered 01 to 12 in order.
    QTreeWidgetItem *ventricles = tree(dict)->topLevelItem(3);
    QCOMPARE(ventricles->child(0)->text(0), language == 1 ? "Ventricle 01" : "心室01");
    QCOMPARE(ventricles->child(11)->text(0), language == 1 ? "Ventricle 12" : "心室12");
    QCOMPARE(ventricles->sizeHint(0).height(), 25);
    QCOMPARE(ventricles->child(5)->sizeHint(0).height(), 25);
    // Categories start collapsed, even though their children are loaded.
    QVERIFY(!ventricles->isExpanded());
    dict->close();
}

void TstEcgCaseDict::search_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("shown");

    // "xs" matches the category 心室 and its twelve statements. The cap of 10 keeps the category and
    // 心室01 to 心室09 in id order, so 心室10 to 心室12 are dropped.
    QStringList ten{ "心室" };
    for (int i = 1; i <= 9; ++i)
        ten << QStringLiteral("心室0%1").arg(i);
    QTest::newRow("Chinese codes: at most 10, id order, categories too") << 0 << "xs" << ten;
    QTest::newRow("Chinese codes ignore case") << 0 << "DXX" << QStringList{ "窦性心律", "窦性心动过速" };
    // Chinese matches codes only, so a letter that occurs only in a stored text finds nothing.
    QTest::newRow("Chinese: texts are not searched") << 0 << "b" << QStringList();
    QTest::newRow("English texts") << 1 << "tachy" << QStringList{ "Sinus tachycardia" };
    QTest::newRow("English: codes are not searched") << 1 << "dxxl" << QStringList();
    QTest::newRow("other language: texts, spaces inside kept") << 2 << "s r" << QStringList{ "Sinus rhythm" };
    QTest::newRow("other language: markup and & as text") << 2 << "</b> &" << QStringList{ "<b>Bold</b> & sign" };
    // A keyword of blanks alone counts as empty and brings back the full tree with its counts.
    QTest::newRow("other language: only spaces show the tree")
        << 2 << "   " << QStringList{ "Custom", "Rhythm (3)", "Empty", "Ventricles (12)" };
    QTest::newRow("outside the list: Chinese codes") << 20 << "dxxl" << QStringList{ "窦性心律" };
}

void TstEcgCaseDict::search()
{
    QFETCH(int, language);
    QFETCH(QString, keyword);
    QFETCH(QStringList, shown);

    EcgCaseDict *dict = openLoaded(language);
    // Typed key by key: each keystroke searches.
    QTest::keyClicks(part<QLineEdit>(dict, "pledit_query"), keyword);
    QCOMPARE(topTexts(dict), shown);
    // Search results keep the same 25-pixel row height as the tree.
    for (int i = 0; i < tree(dict)->topLevelItemCount(); ++i)
        QCOMPARE(tree(dict)->topLevelItem(i)->sizeHint(0).height(), 25);
    dict->close();
}

void TstEcgCaseDict::append_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keyword");      // typed first, when not empty
    QTest::addColumn<QStringList>("clicks");   // items double-clicked, "category::statement"
    QTest::addColumn<QString>("text");         // the box afterwards
    QTest::addColumn<QStringList>("warnings"); // the statements warned about

    QTest::newRow("empty box takes the statement")
        << 0 << "" << "" << QStringList{ "心律::窦性心律" } << "窦性心律\n" << QStringList();
    QTest::newRow("appended on a line of its own, text trimmed")
        << 0 << "  第一行  " << "" << QStringList{ "心律::窦性心律", "心律::窦性心动过速" }
        << "第一行\n窦性心律\n窦性心动过速\n" << QStringList();
    QTest::newRow("inner newlines kept")
        << 0 << "甲\n\n乙" << "" << QStringList{ "心律::窦性心律" } << "甲\n\n乙\n窦性心律\n" << QStringList();
    // A duplicate is not appended, but the box is still rewritten as its trimmed text plus a
    // newline.
    QTest::newRow("exact duplicate, the only line")
        << 0 << "窦性心律" << "" << QStringList{ "心律::窦性心律" } << "窦性心律\n" << QStringList{ "窦性心律" };
    QTest::newRow("duplicate among lines")
        << 0 << "甲\n窦性心律\n乙" << "" << QStringList{ "心律::窦性心律" } << "甲\n窦性心律\n乙\n"
        << QStringList{ "窦性心律" };
    // Lines are compared exactly: " Sinus rhythm" (the blanks at the ends of the whole text are
    // trimmed) differs from "Sinus rhythm", so the statement is appended.
    QTest::newRow("case or blanks differ: no duplicate")
        << 1 << "sinus rhythm\n Sinus rhythm " << "" << QStringList{ "Rhythm::Sinus rhythm" }
        << "sinus rhythm\n Sinus rhythm\nSinus rhythm\n" << QStringList();
    QTest::newRow("markup in a duplicate is shown as text")
        << 0 << "<b>粗体</b> & 符号" << "" << QStringList{ "心律::<b>粗体</b> & 符号" } << "<b>粗体</b> & 符号\n"
        << QStringList{ "<b>粗体</b> & 符号" };
    // Double-clicking a category that has statements appends nothing; the box still ends up as its
    // trimmed text plus a newline.
    QTest::newRow("category with statements ignored")
        << 0 << "甲" << "" << QStringList{ "心律" } << "甲\n" << QStringList();
    QTest::newRow("empty users' category ignored")
        << 0 << "甲" << "" << QStringList{ "自定义" } << "甲\n" << QStringList();
    QTest::newRow("empty users' category ignored in English too")
        << 1 << "" << "" << QStringList{ "Custom" } << "\n" << QStringList();
    QTest::newRow("users' category found by the search ignored")
        << 0 << "" << "zdy" << QStringList{ "自定义" } << "\n" << QStringList();
    // An empty category other than the users' one counts as a statement and is appended.
    QTest::newRow("empty other category appended")
        << 0 << "" << "" << QStringList{ "空类" } << "空类\n" << QStringList();
    QTest::newRow("search result appended")
        << 0 << "甲" << "dxxdgs" << QStringList{ "窦性心动过速" } << "甲\n窦性心动过速\n" << QStringList();
}

void TstEcgCaseDict::append()
{
    QFETCH(int, language);
    QFETCH(QString, start);
    QFETCH(QString, keyword);
    QFETCH(QStringList, clicks);
    QFETCH(QString, text);
    QFETCH(QStringList, warnings);

    EcgCaseDict *dict = openLoaded(language, start);
    if (!keyword.isEmpty())
        QTest::keyClicks(part<QLineEdit>(dict, "pledit_query"), keyword);
    for (const QString &path : clicks) {
        QTreeWidgetItem *item = find(dict, path);
        QVERIFY2(item, qPrintable(path));
        doubleClick(dict, item);
    }
    auto *box = part<QTextEdit>(dict, "ptedit_diagnose");
    QCOMPARE(box->toPlainText(), text);
    // When nothing is appended, the box holds exactly the trimmed start text plus a newline, so
    // any other text means a statement was appended.
    if (text != start.trimmed() + QLatin1Char('\n')) {
        // An appended statement leaves the cursor at the end.
        QVERIFY(!box->textCursor().hasSelection());
        QCOMPARE(box->textCursor().position(), text.size());
    }
    QStringList expected;
    // Each warning is a Warning box with an Ok button whose text is HTML-escaped inside <html>, so
    // markup in a statement is shown literally.
    for (const QString &w : warnings)
        expected << QStringLiteral("%1 %2 病例字典 <html>“%3”已存在！</html>")
                        .arg(int(UxMessageBox::Warning))
                        .arg(int(UxMessageBox::Ok))
                        .arg(w.toHtmlEscaped());
    QCOMPARE(boxTexts(), expected);
    dict->close();
}

void TstEcgCaseDict::okAndCancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("handedBack");

    // OK trims only the ends of the whole text; the newline between the two lines stays.
    QTest::newRow("OK hands back the trimmed text")
        << "pbtn_ok" << "\n  窦性心律\n左心室高电压 \n\n" << QStringList{ "窦性心律\n左心室高电压" };
    // OK on a box holding only a newline hands back an empty string, whereas Cancel hands back
    // nothing at all.
    QTest::newRow("OK with an empty box") << "pbtn_ok" << "\n" << QStringList{ "" };
    QTest::newRow("Cancel hands back nothing") << "pbtn_cancel" << "窦性心律" << QStringList();
}

void TstEcgCaseDict::okAndCancel()
{
    QFETCH(QString, button);
    QFETCH(QString, edited);
    QFETCH(QStringList, handedBack);

    // The QPointer turns null once the window has deleted itself, which is checked after the
    // deferred deletes run.
    QPointer<EcgCaseDict> dict = openLoaded(0, QStringLiteral("旧"));
    QSignalSpy texts(dict.data(), &EcgCaseDict::sigEcgCaseInfo);
    QSignalSpy closes(dict.data(), &EcgCaseDict::sigClose);
    part<QTextEdit>(dict, "ptedit_diagnose")->setPlainText(edited);
    part<QPushButton>(dict, button.toLatin1().constData())->click();
    QStringList got;
    for (const QList<QVariant> &args : texts)
        got << args.at(0).toString();
    QCOMPARE(got, handedBack);
    // Both buttons close the window exactly once, whether or not text was handed back.
    QCOMPARE(closes.count(), 1);
    flushDeletes();
    QVERIFY(!dict);
    QCOMPARE(dictionaryConnections(), 0);
}

void TstEcgCaseDict::loadFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message"); // the translated text of the failure

    QTest::newRow("missing file") << "missing" << 0 << "病例字典数据库不存在";
    // A directory at the database path exists but cannot be opened as a file.
    QTest::newRow("file cannot be opened (a directory)") << "directory" << 0 << "病例字典数据库打开失败";
    // 2048 bytes of the letter g make a file that exists but is not a SQLite database.
    QTest::newRow("not a database") << "garbage" << 0 << "病例字典数据库格式异常";
    QTest::newRow("no table for the language") << "fixture" << 3 << "病例字典数据库格式异常";
    // The table has rows, but none with pid 0, so there is no category to show.
    QTest::newRow("table without categories") << "no categories" << 0 << "病例字典数据库格式异常";
}

void TstEcgCaseDict::loadFailures()
{
    QFETCH(QString, setup);
    QFETCH(int, language);
    QFETCH(QString, message);

    // A program directory whose path is longer than one piece and holds
    // markup characters.
    const QString appDir =
        m_dir->filePath(QStringLiteral("a<b>&c/") + QString(60, QLatin1Char('x')) + QStringLiteral("/prog"));
    QVERIFY(QDir().mkpath(appDir + QStringLiteral("/data")));
    // The previous value is kept so that it can be restored once the window is gone; the window
    // looks for data/casedict.db under the directory this names.
    const QByteArray previous = qgetenv("VELTRIN_APP_DIR");
    qputenv("VELTRIN_APP_DIR", QFile::encodeName(appDir));
    const QString file = appDir + QStringLiteral("/data/casedict.db");
    if (setup == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(file));
    } else if (setup == QLatin1String("garbage")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, 'g'));
    } else if (setup == QLatin1String("fixture")) {
        QCOMPARE(runOnFile(file, windowDictionary()), QString());
    } else if (setup == QLatin1String("no categories")) {
        QCOMPARE(runOnFile(file, tableStatements(QStringLiteral("ch"), { { 1, 7, 1100, QStringLiteral("甲"), QString() } })),
                 QString());
    }

    QPointer<EcgCaseDict> dict = new EcgCaseDict(language);
    dict->setWindowTitle(QStringLiteral("病例字典"));
    QSignalSpy closes(dict.data(), &EcgCaseDict::sigClose);
    dict->show();
    // The failure is reported after show() rather than inside it, so the test waits until a box
    // has been recorded.
    QTRY_VERIFY(!UxHintWindow::instance()->testRecords().isEmpty());
    flushDeletes();
    qputenv("VELTRIN_APP_DIR", previous);

    QString text = QStringLiteral("<html>") + message + QStringLiteral("！<br><br>");
    if (setup == QLatin1String("missing")) {
        QString pieces;
        const QString dir = appDir + QStringLiteral("/data");
        // The path is cut into 50-character pieces, each escaped and ended by <br>; a path of more
        // than 100 characters gives at least three pieces.
        for (int i = 0; i < dir.size(); i += 50)
            pieces += dir.mid(i, 50).toHtmlEscaped() + QStringLiteral("<br>");
        QVERIFY(dir.size() > 100);
        text += QStringLiteral("数据库路径：") + pieces + QStringLiteral("数据库名称：casedict.db<br><br>");
    }
    text += QStringLiteral("<i><font color='red'>【病例字典】自动退出</font></i></html>");
    QCOMPARE(boxTexts(), QStringList(QStringLiteral("2 1 病例字典 ") + text));
    // The raw a<b> must not appear, so each piece of the path was escaped.
    QVERIFY(!text.contains(QLatin1String("a<b>")));
    // Then the window closes, and nothing was made.
    QCOMPARE(closes.count(), 1);
    QVERIFY(!dict);
    // A missing dictionary is reported, and no file is created in its place.
    if (setup == QLatin1String("missing"))
        QVERIFY(!QFileInfo::exists(file));
}

void TstEcgCaseDict::editorWriteReloadsTree()
{
    QPointer<EcgCaseDict> dict = openLoaded(0);
    // The window is made its own main widget before its custom button opens the editor.
    dict->setMainWidget(dict);
    part<QPushButton>(dict, "pbtn_custom")->click();
    QList<UxMainWidget *> frames = visibleWindows<UxMainWidget>();
    QCOMPARE(frames.size(), 1);
    QPointer<UxMainWidget> frame = frames.first();
    QCOMPARE(frame->windowTitle(), QStringLiteral("字典编辑"));
    QCOMPARE(frame->minimumSize(), QSize(560, 400));
    // Either setting makes the editor frame modal, so both are accepted.
    QVERIFY(frame->windowModality() != Qt::NonModal || frame->testAttribute(Qt::WA_ShowModal));
    QPointer<CustomCase> editor = frame->findChild<CustomCase *>();
    QVERIFY(editor);
    // The editor loads its data after it opens; 19 is the users' category id in windowDictionary's
    // Chinese table.
    QTRY_COMPARE(editor->userCategoryId(), 19);

    auto *caseEdit = part<QLineEdit>(editor, "pledit_case");
    caseEdit->setText(QStringLiteral("我的诊断 50%"));
    // setText does not emit textEdited, so the signal is sent by hand as typing would send it.
    emit caseEdit->textEdited(caseEdit->text());
    QTest::keyClicks(part<QLineEdit>(editor, "pledit_retrieval"), QStringLiteral("wdzd"));
    part<QPushButton>(editor, "pbtn_add")->click();
    // The frame's close button closes the editor, which writes.
    emit frame->sigClose();
    flushDeletes();
    QVERIFY(!editor);
    // After the editor writes, the tree is reloaded, and the users' category now shows its one
    // statement.
    QCOMPARE(topTexts(dict).first(), QStringLiteral("自定义 (1)"));
    doubleClick(dict, find(dict, QStringLiteral("自定义::我的诊断 50%")));
    QCOMPARE(part<QTextEdit>(dict, "ptedit_diagnose")->toPlainText(), QStringLiteral("我的诊断 50%\n"));
    QCOMPARE(boxTexts(), QStringList());
    // The search finds it by its code.
    QTest::keyClicks(part<QLineEdit>(dict, "pledit_query"), QStringLiteral("WDZD"));
    QCOMPARE(topTexts(dict), QStringList{ "我的诊断 50%" });
    dict->close();
}

// The window reads the table of its language index from the delivered
// dictionary: German (8) shows the German category names, the users' first.
void TstEcgCaseDict::deliveredDictionaryByLanguage()
{
    const QString file = m_dir->filePath(QStringLiteral("data/casedict.db"));
    // The delivered database replaces the fixture at the same path, so the window reads it.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::copy(QStringLiteral(VELTRIN_CASEDICT_DB), file));
    const QString categories = QStringLiteral("select explain from %1 where pid = 0 order by id desc");
    QStringList german = sqliteRows(file, categories.arg("deu"));
    const QStringList english = sqliteRows(file, categories.arg("en"));
    // German must differ from English, or the match below could come from the wrong table.
    QVERIFY(german.size() > 5);
    QVERIFY(german != english);

    EcgCaseDict *dict = openLoaded(8);
    QStringList shown = topTexts(dict);
    for (QString &text : shown)
        text.remove(QRegularExpression(QStringLiteral(" \\(\\d+\\)$")));
    // In id-descending order the users' category comes first, since its id is the highest of the
    // categories, and the window also puts it first.
    QCOMPARE(shown.value(0), german.value(0));
    // Apart from the first entry, the order is not compared, so both lists are sorted before the
    // names are matched.
    std::sort(shown.begin(), shown.end());
    std::sort(german.begin(), german.end());
    QCOMPARE(shown, german);
    dict->close();
}

VELTRIN_TEST_MAIN(TstEcgCaseDict)
#include "tst_ecgcasedict.moc"
