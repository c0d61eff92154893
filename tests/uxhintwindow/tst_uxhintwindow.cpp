// The message box, the wait box, the hint window's test mode and the dialog provider.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>
#include <QPrinter>

#include "mythread.h"
#include "uxclock.h"
#include "uxdialogprovider.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxqss.h"
#include "uxqtcommon.h"
#include "widgettest.h"
#include "drawnlook.h"

#include <memory>

namespace {

// Runs once the modal box is up: hands the box to the action, which ends it.
void whenModal(const std::function<void(QDialog *)> &action)
{
    // A zero-delay timer fires only once an event loop runs, which is the modal box's own loop;
    // the action is captured by value, so it outlives the caller's reference.
    QTimer::singleShot(0, [action]() {
        // qobject_cast gives null both while no modal widget exists and when the modal widget is
        // not a QDialog, and both cases wait for another turn.
        QDialog *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box) {
            // Not up yet: look again on the next turn of the loop.
            whenModal(action);
            return;
        }
        // The action has to end the box; the modal call the test is blocked in returns only then.
        action(box);
    });
}

} // namespace

class TstUxHintWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase first wherever it is declared, then the test slots in the order
    // listed here, each wrapped by init and cleanup; this one is therefore the first test to run.
    void fileDialogKeepsQtLook();
    void initTestCase();
    void init();
    void cleanup();

    void formAndLook();

    void buttons_data();
    void buttons();
    void icons_data();
    void icons();
    void resultOfEachWayOut_data();
    void resultOfEachWayOut();
    void styleSheetNullOrEmpty();
    void boxIsCentredAndDraggable();

    void testModeAnswersWithoutBlocking();
    void testModeRecordsWaitTexts();

    void waitBoxAnimates();
    void waitBoxTextAndHeightLimit();
    void waitBoxIgnoresEscapeAndStrayCloses();
    void waitBoxDestroyedBehindTheHintWindow();
    void secondWaitBoxReplacesTheFirst();
    void waitCallsWithoutBoxDoNothing();
    void waitBoxClosedWhenProgramQuits();

    void dialogProvider();
    void folderDialogLanguage_data();
    void folderDialogLanguage();

private:
    // Replaced in init and destroyed in cleanup, so delays a test sets with setDelay never reach
    // the next test.
    std::unique_ptr<UxTestClock> m_clock;   // each test starts at the program's waits
};

void TstUxHintWindow::initTestCase()
{
    QCOMPARE(MyThread::frameInterval(), 200);   // the wait animation's pace
}

void TstUxHintWindow::formAndLook()
{
    UxMessageBox *box = new UxMessageBox;
    QCOMPARE(box->objectName(), QStringLiteral("UxMessageBox"));
    QCOMPARE(box->size(), QSize(360, 142));
    const Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint;
    // Masking with the expected flags checks that all four are set without requiring that no other
    // flag is.
    QCOMPARE(box->windowFlags() & flags, flags);
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(box->testAttribute(Qt::WA_TranslucentBackground));
    // The 3-pixel margin is the transparent border that the shadow checks at the end of this test
    // rely on.
    QCOMPARE(box->layout()->contentsMargins(), QMargins(3, 3, 3, 3));

    // The separators, as laid out in the box: one light grey line along their
    // length, nothing else drawn.
    box->prepareMessage(QString(), QString(), QStringLiteral("a"), UxMessageBox::Question,
                        UxMessageBox::Ok | UxMessageBox::Cancel);
    // The box is not shown, so the layout is activated by hand to give the separators real sizes
    // before they are grabbed.
    box->layout()->activate();
    const QColor lineGrey(QStringLiteral("#ebebeb"));
    for (const char *name : {"line_vertical", "line_horizontal"}) {
        QFrame *line = part<QFrame>(box, name);
        const QImage drawn = line->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // A line wider than tall runs across; it must have at least as many grey pixels as its
        // length, so a 100×1 line needs at least 100.
        const bool across = drawn.width() > drawn.height();
        int grey = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb p = drawn.pixel(x, y);
                // Any pixel that is not fully transparent must be exactly the light grey;
                // anti-aliased or other colours fail.
                QVERIFY2(qAlpha(p) == 0 || QColor(p) == lineGrey, name);
                grey += qAlpha(p) != 0;
            }
        }
        QVERIFY2(grey >= (across ? drawn.width() : drawn.height()), name);
    }
    // The answer buttons: words only, black at rest, blue under the pointer
    // and held down, grey when disabled; never a face.
    const QList<QPair<DrawnState, QColor>> looks = {
        {DrawnState::Normal, QColor(QStringLiteral("#000000"))},
        {DrawnState::Hover, QColor(QStringLiteral("#6ba5ff"))},
        {DrawnState::Pressed, QColor(QStringLiteral("#6ba5ff"))},
        {DrawnState::Disabled, QColor(QStringLiteral("#c3c3c3"))}};
    // Shown and exposed before the buttons are drawn in each state.
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    for (const char *name : {"pbtn_ok", "pbtn_cancel"}) {
        QPushButton *button = part<QPushButton>(box, name);
        // Every button gets the same text and size, so all four states are drawn under the same
        // conditions.
        button->setText(QStringLiteral("确定"));
        button->resize(80, 30);
        QVERIFY(button->sizeHint().height() >= 25);
        for (const auto &look : looks) {
            const QImage drawn = drawnAs(button, look.first);
            // Transparent must be the most common colour, which rules out a filled button face;
            // the colour drawn over it must be the state's text colour.
            QCOMPARE(mostCommonColour(drawn), QColor(Qt::transparent));
            QCOMPARE(drawnOver(drawn, Qt::transparent), look.second);
        }
    }

    // An empty text leaves the label empty; the title goes to the window title.
    box->prepareMessage(QString(), QStringLiteral("提示"), QString(), UxMessageBox::Warning, UxMessageBox::Ok);
    // An empty text leaves the label empty, while the horizontal separator stays visible with the
    // Ok button.
    QCOMPARE(part<QLabel>(box, "plab_text")->text(), QString());
    QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
    QVERIFY(part<QFrame>(box, "line_horizontal")->isVisibleTo(box));

    // A long text (two paths in a long language) wraps and keeps the box on a
    // 1024-pixel screen; a short one after it is one line again, its box narrow.
    box->prepareMessage(QString(), QStringLiteral("t"),
                        QString::fromUtf8("Программа печати отсутствует или не может быть запущена (поиск в "
                                          "«/opt/veltrin/bin/Quillet» и «/srv/veltrin/Quillet»); ничего не напечатано!"),
                        UxMessageBox::Warning, UxMessageBox::Ok);
    // adjustSize makes the box take the size the long text needs; it must still fit a
    // 1024-pixel-wide screen.
    box->adjustSize();
    QVERIFY2(box->width() <= 1024, qPrintable(QString::number(box->width())));
    QVERIFY(part<QLabel>(box, "plab_text")->wordWrap());
    box->prepareMessage(QString(), QStringLiteral("t"), QStringLiteral("报告保存成功！"), UxMessageBox::Warning,
                        UxMessageBox::Ok);
    box->adjustSize();
    // Wrapping is set again for each message: after the long text, a short one turns it off and
    // the box shrinks below 600 pixels.
    QVERIFY(!part<QLabel>(box, "plab_text")->wordWrap());
    QVERIFY2(box->width() < 600, qPrintable(QString::number(box->width())));

    // Every show gets the soft shadow in the transparent border, and the face is
    // white inside it.
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // The effect is checked on a second show of the same box.
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(box->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    QCOMPARE(shadow->blurRadius(), 5.0);
    QCOMPARE(shadow->color(), QColor(QStringLiteral("#841f375d")));
    const QImage face = box->grab().toImage();
    // Row 4 lies just inside the 3-pixel border, so the middle of that row is face; column 0 lies
    // in the border and must be at least partly transparent.
    QCOMPARE(QColor(face.pixel(face.width() / 2, 4)), QColor(Qt::white));
    QVERIFY(qAlpha(face.pixel(0, face.height() / 2)) < 255);
    delete box;
}

void TstUxHintWindow::init()
{
    // Each test starts with test mode off and a fresh clock.
    UxHintWindow::instance()->setTestMode(false);
    m_clock.reset(new UxTestClock);
}

void TstUxHintWindow::cleanup()
{
    // Any wait box a test left open is closed and pending deletions are run before the clock goes,
    // so nothing the closed box left behind still exists then.
    UxHintWindow::instance()->closeWaitBox();
    UxHintWindow::instance()->setTestMode(false);
    UxHintWindow::instance()->clearTestRecords();
    flushDeletes();
    m_clock.reset();
}

void TstUxHintWindow::buttons_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("row");
    // An empty string means the button must be hidden; a text means visible with exactly that
    // text.
    QTest::addColumn<QString>("ok");        // text of the accepting button, empty when hidden
    QTest::addColumn<QString>("cancel");    // text of the rejecting button, empty when hidden
    QTest::addColumn<bool>("separator");
    // The set of buttons UxMessageBox::visibleButtons must report for the given flags.
    QTest::addColumn<int>("shown");

    QTest::newRow("none") << int(UxMessageBox::NoButton) << false << QString() << QString() << false << int(UxMessageBox::NoButton);
    QTest::newRow("confirm") << int(UxMessageBox::Ok) << true << "确认" << QString() << false << int(UxMessageBox::Ok);
    QTest::newRow("cancel") << int(UxMessageBox::Cancel) << true << QString() << "取消" << false << int(UxMessageBox::Cancel);
    QTest::newRow("confirm+cancel") << (UxMessageBox::Ok | UxMessageBox::Cancel) << true << "确认" << "取消" << true << (UxMessageBox::Ok | UxMessageBox::Cancel);
    QTest::newRow("yes") << int(UxMessageBox::Yes) << true << "是" << QString() << false << int(UxMessageBox::Yes);
    QTest::newRow("no") << int(UxMessageBox::No) << true << QString() << "否" << false << int(UxMessageBox::No);
    QTest::newRow("yes+no") << (UxMessageBox::Yes | UxMessageBox::No) << true << "是" << "否" << true << (UxMessageBox::Yes | UxMessageBox::No);
    // Once a yes/no flag is given, that pair decides both buttons.
    QTest::newRow("confirm+no") << (UxMessageBox::Ok | UxMessageBox::No) << true << QString() << "否" << true << int(UxMessageBox::No);
    QTest::newRow("confirm+yes") << (UxMessageBox::Ok | UxMessageBox::Yes) << true << "是" << QString() << true << int(UxMessageBox::Yes);
    QTest::newRow("all") << (UxMessageBox::Ok | UxMessageBox::Cancel | UxMessageBox::Yes | UxMessageBox::No) << true << "是" << "否" << true << (UxMessageBox::Yes | UxMessageBox::No);
    // Discard only joins a box that has buttons of its own.
    QTest::newRow("save question") << (UxMessageBox::Yes | UxMessageBox::No | UxMessageBox::Discard) << true << "是" << "否" << true << (UxMessageBox::Yes | UxMessageBox::No | UxMessageBox::Discard);
    // Discard on its own shows no button row at all, and visibleButtons reports NoButton.
    QTest::newRow("discard alone") << int(UxMessageBox::Discard) << false << QString() << QString() << false << int(UxMessageBox::NoButton);
}

void TstUxHintWindow::buttons()
{
    QFETCH(int, flags);
    QFETCH(bool, row);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(bool, separator);
    QFETCH(int, shown);

    // The box is never shown; isVisibleTo(box) checks what would be visible once it is.
    UxMessageBox *box = new UxMessageBox;
    box->prepareMessage(QString(), QStringLiteral("t"), QStringLiteral("text"), UxMessageBox::Information, flags);
    QCOMPARE(part<QFrame>(box, "frame_button")->isVisibleTo(box), row);
    if (row) {
        QPushButton *okButton = part<QPushButton>(box, "pbtn_ok");
        QPushButton *cancelButton = part<QPushButton>(box, "pbtn_cancel");
        QCOMPARE(okButton->isVisibleTo(box), !ok.isEmpty());
        if (!ok.isEmpty())
            QCOMPARE(okButton->text(), ok);
        QCOMPARE(cancelButton->isVisibleTo(box), !cancel.isEmpty());
        if (!cancel.isEmpty())
            QCOMPARE(cancelButton->text(), cancel);
        QCOMPARE(part<QFrame>(box, "line_vertical")->isVisibleTo(box), separator);
        QPushButton *discardButton = part<QPushButton>(box, "pbtn_discard");
        QCOMPARE(discardButton->isVisibleTo(box), bool(shown & UxMessageBox::Discard));
        if (shown & UxMessageBox::Discard)
            QCOMPARE(discardButton->text(), QStringLiteral("不保存"));
    }
    // The static visibleButtons must agree with what the box itself shows, without any box needed.
    QCOMPARE(UxMessageBox::visibleButtons(flags), shown);
    // The top widget is hidden for every combination of flags.
    QVERIFY(!part<QWidget>(box, "top_widget")->isVisibleTo(box));
    delete box;
}

void TstUxHintWindow::icons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("resource");

    QTest::newRow("information") << int(UxMessageBox::Information) << ":/uxhintwindow/images/hint/information.png";
    QTest::newRow("warning") << int(UxMessageBox::Warning) << ":/uxhintwindow/images/hint/warning.png";
    QTest::newRow("critical") << int(UxMessageBox::Critical) << ":/uxhintwindow/images/hint/critical.png";
    QTest::newRow("question") << int(UxMessageBox::Question) << ":/uxhintwindow/images/hint/question.png";
    QTest::newRow("no icon") << int(UxMessageBox::NoIcon) << QString();
    // 5 and -1 lie outside the known icon types and must yield no resource and a hidden icon
    // label.
    QTest::newRow("five") << 5 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TstUxHintWindow::icons()
{
    QFETCH(int, type);
    QFETCH(QString, resource);

    QCOMPARE(UxMessageBox::iconResource(type), resource);
    UxMessageBox *box = new UxMessageBox;
    box->prepareMessage(QString(), QString(), QStringLiteral("text"), type, UxMessageBox::Ok);
    QLabel *icon = part<QLabel>(box, "plab_icon");
    QCOMPARE(icon->isVisibleTo(box), !resource.isEmpty());
    if (!resource.isEmpty()) {
        // The resource must exist in the compiled resources and load as a 48×48 pixmap.
        QVERIFY2(QFile::exists(resource), qPrintable(resource));
        QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
    }
    delete box;
}

void TstUxHintWindow::resultOfEachWayOut_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");

    QTest::newRow("confirm") << (UxMessageBox::Ok | UxMessageBox::Cancel) << "pbtn_ok" << int(QDialog::Accepted);
    QTest::newRow("cancel") << (UxMessageBox::Ok | UxMessageBox::Cancel) << "pbtn_cancel" << int(QDialog::Rejected);
    QTest::newRow("yes") << (UxMessageBox::Yes | UxMessageBox::No) << "pbtn_ok" << int(QDialog::Accepted);
    QTest::newRow("no") << (UxMessageBox::Yes | UxMessageBox::No) << "pbtn_cancel" << int(QDialog::Rejected);
    // Don't save answers with its own code, Discarded, apart from both Accepted and Rejected.
    QTest::newRow("don't save") << (UxMessageBox::Yes | UxMessageBox::No | UxMessageBox::Discard) << "pbtn_discard" << int(UxMessageBox::Discarded);
    QTest::newRow("stay in save question") << (UxMessageBox::Yes | UxMessageBox::No | UxMessageBox::Discard) << "pbtn_cancel" << int(QDialog::Rejected);
    QTest::newRow("escape") << int(UxMessageBox::Ok) << "escape" << int(QDialog::Rejected);
    QTest::newRow("escape without buttons") << int(UxMessageBox::NoButton) << "escape" << int(QDialog::Rejected);
}

void TstUxHintWindow::resultOfEachWayOut()
{
    QFETCH(int, flags);
    QFETCH(QString, way);
    QFETCH(int, result);

    // A QPointer becomes null when the box is deleted, which is how the test sees that the box
    // deleted itself.
    QPointer<QDialog> seen;
    // Armed before messageBox is called, because messageBox blocks until answered and the action
    // runs inside its loop.
    whenModal([&](QDialog *box) {
        seen = box;
        if (way == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            part<QPushButton>(box, way.toLatin1().constData())->click();
    });
    const int answer = UxHintWindow::instance()->messageBox(QString(), QString(), QStringLiteral("问题？"), UxMessageBox::Question, flags);
    QCOMPARE(answer, result);
    // Running pending deletions lets a box that closed with deleteLater actually go before the
    // QPointer is checked.
    flushDeletes();
    QVERIFY2(seen.isNull(), "the box must delete itself once it has answered");
}

void TstUxHintWindow::styleSheetNullOrEmpty()
{
    // Starts as "unset", so a box that was never seen fails the first comparison.
    QString seenSheet = QStringLiteral("unset");
    whenModal([&](QDialog *box) { seenSheet = box->styleSheet(); box->reject(); });
    UxHintWindow::instance()->messageBox(QString(), QString(), QStringLiteral("a"), UxMessageBox::Information, UxMessageBox::Ok, QString());
    // QString comparison counts null and empty as equal, so either passes when no sheet was given.
    QCOMPARE(seenSheet, QString());

    whenModal([&](QDialog *box) { seenSheet = box->styleSheet(); box->reject(); });
    UxHintWindow::instance()->messageBox(QString(), QString(), QStringLiteral("a"), UxMessageBox::Information, UxMessageBox::Ok,
                                         QStringLiteral("QLabel{color:red;}"));
    QCOMPARE(seenSheet, QStringLiteral("QLabel{color:red;}"));
}

void TstUxHintWindow::boxIsCentredAndDraggable()
{
    UxMessageBox *box = new UxMessageBox;
    box->prepareMessage(QString(), QString(), QStringLiteral("保存成功！"), UxMessageBox::Information, UxMessageBox::Ok);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QScreen *screen = UxQtCommon::screenFor(box);
    // The expected place comes from the same helpers, applied to the geometry of the screen the
    // box is on.
    QCOMPARE(box->pos(), UxQtCommon::centeredPosition(screen->geometry(), box->size()));

    // A left-button drag on the text moves the box with the pointer.
    const QPoint start = box->pos();
    const QPoint local(20, 20);
    // The global point is the box position plus the local one, so the events agree with where the
    // box really is.
    const QPoint global = start + local;
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    // A move with the left button held shifts the box by the same (30, 15) as the pointer.
    QMouseEvent move(QEvent::MouseMove, local + QPoint(30, 15), global + QPoint(30, 15),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QCOMPARE(box->pos(), start + QPoint(30, 15));
    QMouseEvent release(QEvent::MouseButtonRelease, local, global + QPoint(30, 15),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
    // After the release a move with no button held must leave the box where it was.
    QMouseEvent after(QEvent::MouseMove, local, global + QPoint(90, 90), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &after);
    QCOMPARE(box->pos(), start + QPoint(30, 15));
    delete box;
}

void TstUxHintWindow::testModeAnswersWithoutBlocking()
{
    UxHintWindow *hint = UxHintWindow::instance();
    // In test mode messageBox answers at once without showing a box, and records each call.
    hint->setTestMode(true);

    // Default answer: the confirming button.
    QCOMPARE(hint->messageBox(QString(), QString(), QStringLiteral("保存成功！"), UxMessageBox::Information, UxMessageBox::Ok), 1);
    // The queue is used one answer per call in order: Cancel on the Ok|Cancel box gives 0, No on
    // an Ok-only box is not offered and gives 0, and No on the Yes|No box gives 0.
    hint->queueTestAnswer(UxMessageBox::Cancel);
    hint->queueTestAnswer(UxMessageBox::No);
    hint->queueTestAnswer(UxMessageBox::No);
    QCOMPARE(hint->messageBox(QString(), QStringLiteral("标题"), QStringLiteral("删除？"), UxMessageBox::Information, UxMessageBox::Ok | UxMessageBox::Cancel), 0);
    // An answer the box does not offer counts as Escape.
    QCOMPARE(hint->messageBox(QString(), QString(), QStringLiteral("x"), 7, UxMessageBox::Ok), 0);
    QCOMPARE(hint->messageBox(QString(), QString(), QStringLiteral("y"), UxMessageBox::Question, UxMessageBox::Yes | UxMessageBox::No), 0);
    // Yes given with setTestAnswer answers the next Yes|No box with 1.
    hint->setTestAnswer(UxMessageBox::Yes);
    QCOMPARE(hint->messageBox(QString(), QString(), QStringLiteral("z"), UxMessageBox::Question, UxMessageBox::Yes | UxMessageBox::No), 1);
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());

    const QList<UxHintRecord> &records = hint->testRecords();
    // One record per messageBox call above, five in all.
    QCOMPARE(records.size(), 5);
    QCOMPARE(records[0].iconType, int(UxMessageBox::Information));
    QCOMPARE(records[0].text, QStringLiteral("保存成功！"));
    QCOMPARE(records[0].buttons, int(UxMessageBox::Ok));
    QCOMPARE(records[0].result, 1);
    QCOMPARE(records[1].title, QStringLiteral("标题"));
    // shownButtons holds what the box offered, apart from buttons, which holds the flags asked
    // for.
    QCOMPARE(records[1].shownButtons, UxMessageBox::Ok | UxMessageBox::Cancel);
    QCOMPARE(records[1].result, 0);
    QCOMPARE(records[2].iconType, int(UxMessageBox::NoIcon));   // outside 1-4 means no icon
    QCOMPARE(records[2].result, 0);
    QCOMPARE(records[3].result, 0);
    QCOMPARE(records[4].result, 1);

    hint->clearTestRecords();
    QVERIFY(hint->testRecords().isEmpty());
    QCOMPARE(hint->messageBox(QString(), QString(), QStringLiteral("again"), UxMessageBox::Warning, UxMessageBox::Ok), 1);

    // "不保存" answers apart from both other buttons, and only where it is offered.
    const int saveQuestion = UxMessageBox::Yes | UxMessageBox::No | UxMessageBox::Discard;
    // Two Discards: the first meets the save question and gives Discarded; the second meets a
    // Yes|No box that does not offer it and gives 0.
    hint->queueTestAnswer(UxMessageBox::Discard);
    hint->queueTestAnswer(UxMessageBox::Discard);
    QCOMPARE(hint->messageBox(QString(), QString(), QStringLiteral("save?"), UxMessageBox::Question, saveQuestion),
             int(UxMessageBox::Discarded));
    QCOMPARE(hint->messageBox(QString(), QString(), QStringLiteral("y/n"), UxMessageBox::Question, UxMessageBox::Yes | UxMessageBox::No), 0);
}

void TstUxHintWindow::testModeRecordsWaitTexts()
{
    UxHintWindow *hint = UxHintWindow::instance();
    hint->setTestMode(true);
    // A text set before any wait box is not recorded; showWaitBox records its own text.
    hint->setWaitText(QStringLiteral("ignored: no box"));
    hint->showWaitBox(QStringLiteral("正在导入……"));
    QVERIFY(hint->isWaitBoxOpen());
    // In test mode the box counts as open, yet no widget is made, so waitBox stays null.
    QVERIFY(!hint->waitBox());
    hint->setWaitText(QStringLiteral("1/3"));
    hint->setWaitText(QStringLiteral("2/3"));
    hint->closeWaitBox();
    QVERIFY(!hint->isWaitBoxOpen());
    // After closing, texts are dropped again, so exactly three are recorded.
    hint->setWaitText(QStringLiteral("ignored: closed"));
    QCOMPARE(hint->testWaitTexts(),
             QStringList({QStringLiteral("正在导入……"), QStringLiteral("1/3"), QStringLiteral("2/3")}));
}

void TstUxHintWindow::waitBoxAnimates()
{
    // A long interval: the thread's first signal is the only one during the test.
    m_clock->setDelay(UxClock::WaitAnimationFrame, 100000);
    UxHintWindow *hint = UxHintWindow::instance();
    hint->showWaitBox(QStringLiteral("请稍候……"));
    QPointer<UxMessageBox> box = hint->waitBox();
    QVERIFY(box);
    QVERIFY(box->isWaitMode());
    // The animation uses 24 images, from 1.png to 24.png in style1.
    QCOMPARE(box->frameList().size(), 24);
    QCOMPARE(box->frameList().first(), QStringLiteral(":/uxhintwindow/images/wait/style1/1.png"));
    QCOMPARE(box->frameList().last(), QStringLiteral(":/uxhintwindow/images/wait/style1/24.png"));

    // The first frame shown is the second image; the first comes after a full turn.
    QTRY_COMPARE(box->frameIndex(), 1);
    for (int i = 0; i < 23; ++i)
        QMetaObject::invokeMethod(box, "waitImageChange");
    QCOMPARE(box->frameIndex(), 0);
    QLabel *icon = part<QLabel>(box, "plab_icon");
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));

    // Closing wakes the sleeping thread: no wait for the long interval.
    QElapsedTimer clock;
    clock.start();
    hint->closeWaitBox();
    // Well under the 100000 set above, so closing did not wait out the interval.
    QVERIFY(clock.elapsed() < 50000);
    flushDeletes();
    QVERIFY(box.isNull());
    QVERIFY(!hint->isWaitBoxOpen());

    // At a short interval the frames keep coming on their own.
    m_clock->setDelay(UxClock::WaitAnimationFrame, 5);
    hint->showWaitBox(QStringLiteral("请稍候……"));
    box = hint->waitBox();
    // At 5 ms per frame, five frames arrive well within QTRY's default timeout.
    QTRY_VERIFY(box->frameIndex() >= 5);
}

void TstUxHintWindow::waitBoxTextAndHeightLimit()
{
    m_clock->setDelay(UxClock::WaitAnimationFrame, 5);
    UxHintWindow *hint = UxHintWindow::instance();
    hint->showWaitBox(QStringLiteral("正在导出报告，请稍候……"));
    UxMessageBox *box = hint->waitBox();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(box->isVisible());
    // Wait mode hides both the button row and the horizontal separator.
    QVERIFY(!part<QFrame>(box, "frame_button")->isVisibleTo(box));
    QVERIFY(!part<QFrame>(box, "line_horizontal")->isVisibleTo(box));
    QVERIFY2(box->height() <= UxHintWindow::WaitBoxMaxHeight, qPrintable(QStringLiteral("%1 min %2 max %3").arg(box->height()).arg(box->minimumHeight()).arg(box->maximumHeight())));
    // The spinning icon is not cut off by the height limit.
    QLabel *icon = part<QLabel>(box, "plab_icon");
    // The icon's rectangle, mapped into the box, must lie wholly inside the box.
    QVERIFY(box->rect().contains(QRect(icon->mapTo(box, QPoint(0, 0)), icon->size())));

    // A short count, five lines, 300 copies of one character and an empty text: each must show
    // verbatim while the box stays within the height limit.
    const QStringList texts = {
        QStringLiteral("1/100"),
        QStringLiteral("一行\n两行\n三行\n四行\n五行"),
        QString(300, QChar(0x5b57)),
        QString(),
    };
    for (const QString &text : texts) {
        hint->setWaitText(text);
        // One round of events lets the box lay itself out again before its height is checked.
        QCoreApplication::processEvents();
        QCOMPARE(part<QLabel>(box, "plab_text")->text(), text);
        QVERIFY2(box->height() <= UxHintWindow::WaitBoxMaxHeight, qPrintable(QString::number(box->height())));
    }
}

void TstUxHintWindow::waitBoxIgnoresEscapeAndStrayCloses()
{
    m_clock->setDelay(UxClock::WaitAnimationFrame, 5);
    UxHintWindow *hint = UxHintWindow::instance();
    hint->showWaitBox(QStringLiteral("请稍候……"));
    QPointer<UxMessageBox> box = hint->waitBox();
    QVERIFY(QTest::qWaitForWindowExposed(box));

    // Escape is ignored; flushing deletions would have removed the box had it scheduled its own
    // deletion.
    QTest::keyClick(box, Qt::Key_Escape);
    flushDeletes();
    QVERIFY(box);
    QVERIFY(box->isVisible());

    // A close from outside is refused as well: the box stays, visible and open.
    box->close();   // as the window system would
    flushDeletes();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(hint->isWaitBoxOpen());

    hint->setWaitText(QStringLiteral("still here"));
    QCOMPARE(part<QLabel>(box, "plab_text")->text(), QStringLiteral("still here"));
    // Only closeWaitBox ends the box.
    hint->closeWaitBox();
    flushDeletes();
    QVERIFY(box.isNull());
}

void TstUxHintWindow::waitBoxDestroyedBehindTheHintWindow()
{
    m_clock->setDelay(UxClock::WaitAnimationFrame, 5);
    UxHintWindow *hint = UxHintWindow::instance();
    hint->showWaitBox(QStringLiteral("请稍候……"));
    // Waits until a frame has arrived, so the deletion meets a running animation thread.
    QTRY_VERIFY(hint->waitBox()->frameIndex() > 0);
    delete hint->waitBox();   // stops its thread on the way out
    // The hint window notices the deletion: nothing is open any more, and later wait calls do
    // nothing.
    QVERIFY(!hint->isWaitBoxOpen());
    QVERIFY(!hint->waitBox());
    hint->setWaitText(QStringLiteral("nobody listens"));
    hint->closeWaitBox();
}

void TstUxHintWindow::secondWaitBoxReplacesTheFirst()
{
    m_clock->setDelay(UxClock::WaitAnimationFrame, 5);
    UxHintWindow *hint = UxHintWindow::instance();
    hint->showWaitBox(QStringLiteral("first"));
    QPointer<UxMessageBox> first = hint->waitBox();
    // A second showWaitBox while one is open deletes the first and shows the new text.
    hint->showWaitBox(QStringLiteral("second"));
    flushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(hint->waitBox());
    QCOMPARE(part<QLabel>(hint->waitBox(), "plab_text")->text(), QStringLiteral("second"));
    int visibleWaitBoxes = 0;
    // Counts visible top-level message boxes; exactly one must remain.
    for (QWidget *w : QApplication::topLevelWidgets())
        visibleWaitBoxes += (qobject_cast<UxMessageBox *>(w) && w->isVisible());
    QCOMPARE(visibleWaitBoxes, 1);
}

void TstUxHintWindow::waitCallsWithoutBoxDoNothing()
{
    UxHintWindow *hint = UxHintWindow::instance();
    // Calls with no wait box must not create any top-level window.
    const int before = QApplication::topLevelWidgets().size();
    hint->setWaitText(QStringLiteral("x"));
    hint->closeWaitBox();
    QVERIFY(!hint->isWaitBoxOpen());
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TstUxHintWindow::waitBoxClosedWhenProgramQuits()
{
    m_clock->setDelay(UxClock::WaitAnimationFrame, 5);
    UxHintWindow *hint = UxHintWindow::instance();
    hint->showWaitBox(QStringLiteral("请稍候……"));
    QPointer<UxMessageBox> box = hint->waitBox();
    QTRY_VERIFY(box->frameIndex() > 0);
    // What QCoreApplication::quit() announces before the loop ends.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    QVERIFY(!hint->isWaitBoxOpen());
    flushDeletes();
    QVERIFY(box.isNull());
}

void TstUxHintWindow::dialogProvider()
{
    // Kept so the test can check the standard provider is back once the preset one leaves scope.
    UxDialogProvider *standard = UxDialogProvider::instance();
    QVERIFY(standard);
    {
        UxPresetDialogProvider preset;
        UxDialogProvider::setInstance(&preset);
        QCOMPARE(UxDialogProvider::instance(), &preset);
        // Answers go to calls in order: the string to openFileName, the list to openFileNames;
        // existingDirectory finds the queue empty and gets an empty string.
        preset.queueAnswer(QStringLiteral("/tmp/a.zelecg"));
        preset.queueAnswer(QStringList({QStringLiteral("/tmp/b"), QStringLiteral("/tmp/c")}));
        preset.setPrintAccepted(false);

        UxDialogProvider *p = UxDialogProvider::instance();
        QCOMPARE(p->openFileName(nullptr, QStringLiteral("打开"), QStringLiteral("/tmp"), QStringLiteral("*.zelecg")),
                 QStringLiteral("/tmp/a.zelecg"));
        QCOMPARE(p->openFileNames(nullptr, QStringLiteral("多选"), QString(), QString()),
                 QStringList({QStringLiteral("/tmp/b"), QStringLiteral("/tmp/c")}));
        QCOMPARE(p->existingDirectory(nullptr, QStringLiteral("目录"), QString()), QString());
        QPrinter printer;
        // printDialog returns false because setPrintAccepted(false) was set.
        QVERIFY(!p->printDialog(&printer, nullptr));

        // Four calls recorded in order: open file, open files, directory, print.
        QCOMPARE(preset.calls().size(), 4);
        QCOMPARE(preset.calls()[0].kind, UxPresetDialogProvider::OpenFile);
        QCOMPARE(preset.calls()[0].caption, QStringLiteral("打开"));
        QCOMPARE(preset.calls()[0].filter, QStringLiteral("*.zelecg"));
        QCOMPARE(preset.calls()[2].kind, UxPresetDialogProvider::Directory);
        QCOMPARE(preset.calls()[3].kind, UxPresetDialogProvider::Print);
    }
    // A provider that goes away hands back to the standard one.
    QCOMPARE(UxDialogProvider::instance(), standard);
}

void TstUxHintWindow::folderDialogLanguage_data()
{
    QTest::addColumn<QString>("language"); // translation file suffix
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Chinese") << QStringLiteral("cn")
                             << QStringList{ QStringLiteral("查找范围："), QStringLiteral("目录："),
                                             QStringLiteral("选择(&C)"), QStringLiteral("取消"),
                                             QStringLiteral("名称") };
    QTest::newRow("English") << QStringLiteral("en")
                             << QStringList{ QStringLiteral("Look in:"), QStringLiteral("Directory:"),
                                             QStringLiteral("&Choose"), QStringLiteral("Cancel"),
                                             QStringLiteral("Name") };
}

// The folder dialog of the standard provider, Qt's own texts included,
// speaks the interface language: in Chinese no English word is left on it.
void TstUxHintWindow::folderDialogLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);

    QTranslator translator;
    // The translation is loaded from the build's bin directory and installed before the dialog is
    // made, so Qt's own texts appear translated.
    QVERIFY(translator.load(QStringLiteral(VELTRIN_BIN_DIR "/language/uxhintwindow_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    QTemporaryDir dir;
    // The subfolder gives the dialog a row to list and a folder to choose as the answer.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("records")));
    QStringList texts;
    bool listed = false;
    // existingDirectory runs the dialog modally, so the work happens inside its loop.
    whenModal([&texts, &dir, &listed](QDialog *dialog) {
        // The folder model fills the view from a thread of its own: the
        // folder's row (its type in the interface language) is there first.
        listed = QTest::qWaitFor([dialog] {
            for (QTreeView *view : dialog->findChildren<QTreeView *>())
                if (view->isVisibleTo(dialog) && view->model()->rowCount(view->rootIndex()) > 0)
                    return true;
            return false;
        }, 60000);
        // Collects every visible text: labels, button texts and tool tips, visible header
        // sections, the type column of each row, the file type box and the window title.
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(dialog))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                texts << label->text();
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                texts << button->text() << button->toolTip();
            if (auto *header = qobject_cast<QHeaderView *>(w)) {
                for (int i = 0; i < header->count(); ++i)
                    if (!header->isSectionHidden(i))
                        texts << header->model()->headerData(i, header->orientation()).toString();
            }
            if (auto *view = qobject_cast<QTreeView *>(w)) {
                // The type column of the folder shown.
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row)
                    texts << view->model()->index(row, 2, root).data().toString();
            }
        }
        if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            texts << types->currentText();
        texts << dialog->windowTitle();
        // Into the folder, then the choose button: the folder is the answer.
        qobject_cast<QFileDialog *>(dialog)->setDirectory(dir.filePath(QStringLiteral("records")));
        dialog->accept(); // QFileDialog::accept, through the public base
    });
    const QString chosen = UxDialogProvider::instance()->existingDirectory(nullptr, QStringLiteral("选择心电保存目录"),
                                                                          dir.path());
    // Removed straight after the dialog returns, so later tests see untranslated Qt texts.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(chosen, dir.filePath(QStringLiteral("records")));
    QVERIFY2(listed, "the dialog never listed the folder");
    // Buttons without tool tips add empty strings, which are dropped before the checks.
    texts.removeAll(QString());
    for (const QString &text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" not in: ") + texts.join('|')));
    // A run of two Latin letters marks an English leftover; a single letter passes, so "选择(&C)" is
    // accepted.
    if (language == QLatin1String("cn")) {
        QStringList english;
        for (const QString &text : texts)
            if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
                english << text;
        QVERIFY2(english.isEmpty(), qPrintable(english.join('|')));
    }
}

// Qt's file dialog under the program's style sheet: its buttons keep a plain
// face (the blue is the program's own) and its look-in box has the room to
// show the folder, not only an icon.
void TstUxHintWindow::fileDialogKeepsQtLook()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Documents/Befunde 2026"));
    QVERIFY(QDir().mkpath(folder));
    UxQss qss;
    // The application sheet is set for this test only and cleared after the measurements.
    qApp->setStyleSheet(qss.defaultStyle(UxQss::AllStyles));
    std::unique_ptr<QFileDialog> dialog(
        UxDialogProvider::instance()->directoryDialog(nullptr, QStringLiteral("选择目录"), folder,
                                                     QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog));
    dialog->resize(640, 420);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    QVERIFY(lookIn);
    // Width left for the path after the icon and 40 pixels for the arrow and padding: a 300-pixel
    // box with a 16-pixel icon leaves 244.
    const int textRoom = lookIn->width() - lookIn->iconSize().width() - 40;
    const int needed = lookIn->fontMetrics().horizontalAdvance(QDir::toNativeSeparators(folder));
    // The first button of the button box, sampled at mid-width 3 pixels from the top, inside its
    // face.
    const QImage button = dialog->findChild<QDialogButtonBox *>()->buttons().first()->grab().toImage();
    const QColor face = button.pixelColor(button.width() / 2, 3);
    QList<int> toolWidths;
    for (QToolButton *tool : dialog->findChildren<QToolButton *>())
        toolWidths << tool->width();
    // The dialog goes and the sheet is cleared before any check, so a failing check cannot leave
    // the sheet set for later tests.
    dialog.reset();
    qApp->setStyleSheet(QString());

    // Room for a folder's path of some 30 characters (it is elided when longer).
    QVERIFY2(textRoom >= qMin(needed, 200), qPrintable(QStringLiteral("%1 < %2").arg(textRoom).arg(needed)));
    QVERIFY2(face.name() != QStringLiteral("#4a7ac4"), qPrintable(face.name()));
    // Each tool button must stay narrower than 60 pixels under the sheet.
    for (int w : toolWidths)
        QVERIFY2(w < 60, qPrintable(QString::number(w)));
}

VELTRIN_TEST_MAIN(TstUxHintWindow)
#include "tst_uxhintwindow.moc"
