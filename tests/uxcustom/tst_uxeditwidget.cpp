// The pick-list editor: refusals, confirmed deletions, Escape, and the list it
// hands back once when it closes. Questions are answered by the message box's
// test mode.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

#include "uxeditwidget.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

namespace {

// Window title given to each editor; every message box the editor raises is expected to carry this
// same text as its title.
const char kTitle[] = "编辑";
const char kHint[] = "科室";

// Button flags of the message box: the accepting and the rejecting button.
const int kConfirm = 1;
// The flags combine as bits: a question offers kConfirm | kCancel, which is 3, while a warning
// offers kConfirm alone.
const int kCancel = 2;

// Types text key by key; QTest::keyClicks() takes Latin-1 only.
void typeText(QWidget *widget, const QString &text)
{
    // Each character goes as its own press and release with Qt::Key_unknown, so the line edit
    // inserts it from the event's text; this reaches characters outside Latin-1, such as the
    // Chinese entries used below.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// An editor filled with entries, with a spy on the list it hands back.
struct Editor
{
    // The spy is connected in the initialiser list, before any setter or show() runs, so every
    // emission of sigEditWidgetInfo is recorded; the editor is shown so that clicks and key events
    // reach its children.
    explicit Editor(const QStringList &entries = QStringList())
        : widget(new UxEditWidget)
        , handedBack(widget.data(), &UxEditWidget::sigEditWidgetInfo)
    {
        widget->setWindowTitle(QString::fromUtf8(kTitle));
        widget->setHintText(QString::fromUtf8(kHint));
        widget->setPlaceholderText(QStringLiteral("输入科室"));
        widget->setButtonText(QStringLiteral("添加"));
        widget->setEditWidgetInfo(entries);
        widget->resize(560, 300);
        widget->show();
    }
    ~Editor()
    {
        // Deleting through the QPointer does nothing when the editor has already deleted itself,
        // as after close() in handedBackOnClose.
        delete widget.data();
        flushDeletes();
    }

    // Children are found by object name, so these accessors depend on the names given inside the
    // editor.
    QLineEdit *input() const { return part<QLineEdit>(widget, "pledit_input"); }
    QPushButton *add() const { return part<QPushButton>(widget, "pbtn_add"); }
    QListWidget *list() const { return part<QListWidget>(widget, "pListWidget"); }
    // A row is the widget set on list item i; rowEdit() and rowDelete() take the first QLineEdit
    // and QToolButton found inside it.
    QWidget *row(int i) const { return list()->itemWidget(list()->item(i)); }
    QLineEdit *rowEdit(int i) const { return row(i)->findChild<QLineEdit *>(); }
    QToolButton *rowDelete(int i) const { return row(i)->findChild<QToolButton *>(); }
    // The rows' texts as shown, untrimmed.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << rowEdit(i)->text();
        return texts;
    }
    // Returns -1 when no row shows exactly this text, compared untrimmed.
    int rowOf(const QString &text) const { return rows().indexOf(text); }
    void type(const QString &text)
    {
        // The input takes focus first, as it would when a user clicks into it and types.
        input()->setFocus();
        typeText(input(), text);
    }

    // Becomes null once the editor deletes itself on closing.
    QPointer<UxEditWidget> widget;
    // Each entry holds one emission's arguments; the list handed back is its first argument.
    QSignalSpy handedBack;
};

// The single hint window behind the message boxes; in test mode it records each box shown, and
// questions take the answers queued with queueTestAnswer().
UxHintWindow *hint()
{
    return UxHintWindow::instance();
}

} // namespace

class TstUxEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void addEntry_data();
    void addEntry();
    void deleteRows_data();
    void deleteRows();
    void handedBackOnClose_data();
    void handedBackOnClose();
    void escapeIgnored();
};

// Runs before each data row, so testRecords() holds only the boxes raised by the current row.
void TstUxEditWidget::init()
{
    hint()->setTestMode(true);
    hint()->clearTestRecords();
}

void TstUxEditWidget::cleanupTestCase()
{
    // Test mode is switched off once, after the last test function.
    hint()->setTestMode(false);
}

// A typed entry is trimmed and added unless it is empty or a row already
// holds it (compared trimmed, case-sensitive); a refusal keeps the input.
void TstUxEditWidget::addEntry_data()
{
    // Columns: the rows the editor starts with, the text typed, whether Return or the add button
    // submits, the add button's expected state after typing, the rows afterwards, and the expected
    // warning, empty when none is expected.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("useReturn");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<QString>("warning");

    const QString empty = QStringLiteral("科室不能为空！");
    // Blanks alone leave the add button disabled, yet Return still submits and raises the
    // empty-entry warning.
    QTest::newRow("blanks only, Return") << QStringList() << "   " << true << false << QStringList() << empty;
    QTest::newRow("nothing typed, Return") << QStringList({ "内科" }) << "" << true << false
                                            << QStringList({ "内科" }) << empty;
    QTest::newRow("trimmed and added by the button") << QStringList({ "内科" }) << "  外科 " << false << true
                                                     << QStringList({ "内科", "外科" }) << "";
    QTest::newRow("added by Return") << QStringList() << "外科" << true << true << QStringList({ "外科" }) << "";
    // Typed " 外科" is trimmed to "外科", which row 1 already holds, so nothing is added and the
    // warning names the trimmed text.
    QTest::newRow("duplicate") << QStringList({ "内科", "外科" }) << " 外科" << false << true
                               << QStringList({ "内科", "外科" }) << "\n   【外科】 已存在！\n\n";
    // The existing row " ICU " is compared trimmed as "ICU", so typing "ICU" is refused although
    // no row shows exactly that text.
    QTest::newRow("duplicate of an untrimmed row") << QStringList({ " ICU " }) << "ICU" << true << true
                                                   << QStringList({ " ICU " }) << "\n   【ICU】 已存在！\n\n";
    // "icu" differs from "ICU" only in letter case and is added.
    QTest::newRow("other letter case") << QStringList({ "ICU" }) << "icu" << false << true
                                       << QStringList({ "ICU", "icu" }) << "";
}

void TstUxEditWidget::addEntry()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, typed);
    QFETCH(bool, useReturn);
    QFETCH(bool, addEnabled);
    QFETCH(QString, warning);

    Editor editor(entries);
    // The add button is disabled until something is typed.
    QVERIFY(!editor.add()->isEnabled());
    editor.type(typed);
    QCOMPARE(editor.add()->isEnabled(), addEnabled);
    // Return in the input and a click on the button are two ways of submitting the same entry.
    if (useReturn)
        QTest::keyClick(editor.input(), Qt::Key_Return);
    else
        QTest::mouseClick(editor.add(), Qt::LeftButton);

    QTEST(editor.rows(), "rowsAfter");
    const QList<UxHintRecord> &boxes = hint()->testRecords();
    // Accepted: no box, the input emptied and the add button disabled again. Refused: a single
    // warning box with icon type 2 and only the confirm button, and the input keeps the text as
    // typed, blanks included.
    if (warning.isEmpty()) {
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(editor.input()->text(), QString());
        QVERIFY(!editor.add()->isEnabled());
    } else {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, warning);
        QCOMPARE(boxes[0].title, QString::fromUtf8(kTitle));
        QCOMPARE(boxes[0].iconType, 2);
        QCOMPARE(boxes[0].buttons, kConfirm);
        QCOMPARE(editor.input()->text(), typed);
    }
    // Adding or refusing never closes the editor or hands the list back.
    QVERIFY(editor.widget->isVisible());
    QCOMPARE(editor.handedBack.size(), 0);
}

// Each press of a row's delete button asks first; the answer decides. The
// rows that stay are checked on screen and in the list handed back, which
// is built from the editor's own bookkeeping of the rows.
void TstUxEditWidget::deleteRows_data()
{
    // pressed names rows by their text, looked up again before each press because deleting shifts
    // the indices; answers go to the boxes in the order they appear.
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("remaining");

    const QList<int> yesYes{ kConfirm, kConfirm };
    QTest::newRow("second, then last") << QStringList({ "b", "c" }) << yesYes << QStringList({ "a" });
    // Deleting "a" makes "b" row 0, so the second press deletes row 0 again and only "c" stays.
    QTest::newRow("first, then the new first") << QStringList({ "a", "b" }) << yesYes << QStringList({ "c" });
    QTest::newRow("last, then first") << QStringList({ "c", "a" }) << yesYes << QStringList({ "b" });
    QTest::newRow("refused") << QStringList({ "b" }) << QList<int>({ kCancel }) << QStringList({ "a", "b", "c" });
    // The refusal keeps "a"; the second box, for "b", is confirmed, leaving "a" and "c".
    QTest::newRow("refused, then confirmed")
        << QStringList({ "a", "b" }) << QList<int>({ kCancel, kConfirm }) << QStringList({ "a", "c" });
}

void TstUxEditWidget::deleteRows()
{
    QFETCH(QStringList, pressed);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, remaining);

    Editor editor({ "a", "b", "c" });
    // All answers are queued before the first press and taken one per question.
    for (int answer : answers)
        hint()->queueTestAnswer(answer);
    for (const QString &text : pressed) {
        const int row = editor.rowOf(text);
        QVERIFY2(row >= 0, qPrintable(text));
        QTest::mouseClick(editor.rowDelete(row), Qt::LeftButton);
        // flushDeletes() runs between presses so the next lookup sees the list as it stands after
        // the previous answer.
        flushDeletes();
    }

    const QList<UxHintRecord> &boxes = hint()->testRecords();
    // Every press raises one question, whatever its answer, naming the pressed row's text and
    // offering both buttons.
    QCOMPARE(boxes.size(), pressed.size());
    for (int i = 0; i < pressed.size(); ++i) {
        QCOMPARE(boxes[i].text, QStringLiteral("\n   您确定删除信息 【%1】 ？\n\n").arg(pressed[i]));
        QCOMPARE(boxes[i].title, QString::fromUtf8(kTitle));
        QCOMPARE(boxes[i].iconType, int(UxMessageBox::Question));
        QCOMPARE(boxes[i].buttons, kConfirm | kCancel);
    }
    QCOMPARE(editor.rows(), remaining);
    // Closing hands back the rows left on screen, exactly once.
    editor.widget->close();
    QCOMPARE(editor.handedBack.size(), 1);
    QCOMPARE(editor.handedBack.at(0).at(0).toStringList(), remaining);
}

// Rows are shown as given and handed back trimmed, empty ones left out, in
// their order, whatever was edited in place; once, however often close() runs.
void TstUxEditWidget::handedBackOnClose_data()
{
    QTest::addColumn<QStringList>("entries");
    // editedRow -1 means no row is edited in place; otherwise editedText replaces that row's whole
    // text.
    QTest::addColumn<int>("editedRow");
    QTest::addColumn<QString>("editedText");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("unchanged") << QStringList({ "内科", "外科" }) << -1 << "" << QStringList({ "内科", "外科" });
    QTest::newRow("nothing") << QStringList() << -1 << "" << QStringList();
    // " a " becomes "a", the empty and blank rows are dropped, and both "b" rows are kept:
    // duplicates already given are not removed.
    QTest::newRow("given untrimmed, with duplicates and empties")
        << QStringList({ " a ", "", "b", "b", "  " }) << -1 << "" << QStringList({ "a", "b", "b" });
    QTest::newRow("row erased in place") << QStringList({ "a", "b", "c" }) << 1 << "" << QStringList({ "a", "c" });
    // A row edited to match another is not refused; both "a" are handed back.
    QTest::newRow("row edited to another row's text") << QStringList({ "a", "b" }) << 1 << "a"
                                                     << QStringList({ "a", "a" });
    QTest::newRow("row edited with blanks") << QStringList({ "a", "b" }) << 0 << "  甲 " << QStringList({ "甲", "b" });
}

void TstUxEditWidget::handedBackOnClose()
{
    QFETCH(QStringList, entries);
    QFETCH(int, editedRow);
    QFETCH(QString, editedText);

    Editor editor(entries);
    // Rows show the given entries unchanged, empty ones included.
    QCOMPARE(editor.rows(), entries);
    if (editedRow >= 0) {
        QLineEdit *edit = editor.rowEdit(editedRow);
        edit->setFocus();
        // Select all and Delete empty the row before typing, so editedText replaces it; with an
        // empty editedText the row stays empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, editedText);
    }

    QVERIFY(editor.widget->close());
    // The second close() also returns true but hands back nothing more.
    QVERIFY(editor.widget->close());
    QCOMPARE(editor.handedBack.size(), 1);
    QTEST(editor.handedBack.at(0).at(0).toStringList(), "expected");
    flushDeletes();
    // Closing deletes the editor, which the QPointer reports as null.
    QVERIFY2(editor.widget.isNull(), "closing deletes the editor");
}

void TstUxEditWidget::escapeIgnored()
{
    Editor editor({ "a" });
    editor.type(QStringLiteral("b"));
    // Escape goes to the input, the editor itself and a row's edit in turn; none of them closes
    // the editor, clears the input, removes a row or raises a box.
    QTest::keyClick(editor.input(), Qt::Key_Escape);
    QTest::keyClick(editor.widget, Qt::Key_Escape);
    QTest::keyClick(editor.rowEdit(0), Qt::Key_Escape);

    QVERIFY(editor.widget->isVisible());
    QCOMPARE(editor.handedBack.size(), 0);
    QCOMPARE(editor.rows(), QStringList({ "a" }));
    QCOMPARE(editor.input()->text(), QStringLiteral("b"));
    QCOMPARE(hint()->testRecords().size(), 0);
}

VELTRIN_TEST_MAIN(TstUxEditWidget)
#include "tst_uxeditwidget.moc"
