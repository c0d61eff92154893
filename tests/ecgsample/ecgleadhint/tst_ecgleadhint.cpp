/*
 * Checks EcgLeadHint, a window that shows the electrode-placement picture for a lead count and
 * lead system inside a given screen area. setLeadInfo validates the pair and, on refusal, warns
 * through a UxHintWindow message box, whose entries this test reads back through testRecords. The
 * accepted pairs are 12 leads with systems 0 to 7, and 6, 15 or 18 leads with system 0. Other
 * tests cover the picture resources, placement and scaling within the area, closing only through
 * the close button, and dragging with the left button.
 */
#include "ecgleadhint.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

class TstEcgLeadHint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void checksLeadInfo_data();
    void checksLeadInfo();
    void everyLeadSystemHasPictures();
    void showsPictureInArea_data();
    void showsPictureInArea();
    void closesOnlyByButton();
    void dragsWithLeftButton_data();
    void dragsWithLeftButton();
};

void TstEcgLeadHint::initTestCase()
{
    // Set once before any test; the warnings checked below are read from UxHintWindow's
    // testRecords.
    UxHintWindow::instance()->setTestMode(true);
}

void TstEcgLeadHint::init()
{
    // Cleared before each test function so that earlier warnings never count toward a later size
    // check.
    UxHintWindow::instance()->clearTestRecords();
}

void TstEcgLeadHint::checksLeadInfo_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<QString>("message");           // empty: accepted

    QTest::newRow("12 standard") << 12 << 0 << QString();
    QTest::newRow("12 right+posterior") << 12 << 3 << QString();
    QTest::newRow("12 Cabrera") << 12 << 7 << QString();
    QTest::newRow("12 system 8") << 12 << 8 << QStringLiteral("导联体系参数异常！-- 8");
    QTest::newRow("12 system -1") << 12 << -1 << QStringLiteral("导联体系参数异常！-- -1");
    QTest::newRow("6 standard") << 6 << 0 << QString();
    QTest::newRow("15 standard") << 15 << 0 << QString();
    QTest::newRow("18 standard") << 18 << 0 << QString();
    QTest::newRow("18 system 1") << 18 << 1 << QStringLiteral("导联体系参数异常！-- 1");
    QTest::newRow("6 system 2") << 6 << 2 << QStringLiteral("导联体系参数异常！-- 2");
    QTest::newRow("9 leads") << 9 << 0 << QStringLiteral("导联模式参数异常！-- 9");
    // The lead count is judged first.
    QTest::newRow("0 leads, system 9") << 0 << 9 << QStringLiteral("导联模式参数异常！-- 0");
}

void TstEcgLeadHint::checksLeadInfo()
{
    QFETCH(int, leadCount);
    QFETCH(int, leadSystem);
    QFETCH(QString, message);

    EcgLeadHint hint;
    // The window title is set first because a refusal's warning carries it as the box title.
    hint.setWindowTitle(QStringLiteral("导联提示"));
    const QRect area(10, 20, 800, 600);
    // setLeadInfo returns true exactly when no message is expected.
    QCOMPARE(hint.setLeadInfo(leadCount, leadSystem, area), message.isEmpty());
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    if (message.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(hint.leadCount(), leadCount);
        QCOMPARE(hint.leadSystem(), leadSystem);
        QCOMPARE(hint.area(), area);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].title, QStringLiteral("导联提示"));
    QCOMPARE(boxes[0].iconType, int(UxMessageBox::Warning));
    QCOMPARE(boxes[0].buttons, int(UxMessageBox::Ok));
    // Nothing of a refused pair is kept.
    QCOMPARE(hint.leadCount(), 12);
    QCOMPARE(hint.leadSystem(), 0);
    QVERIFY(hint.area().isNull());
}

void TstEcgLeadHint::everyLeadSystemHasPictures()
{
    QList<QPair<int, int>> pairs = { { 6, 0 }, { 15, 0 }, { 18, 0 } };
    for (int system = 0; system < 8; ++system)
        pairs.append({ 12, system });
    QSet<uint> distinct;
    for (const auto &pair : pairs) {
        const QString path = EcgLeadHint::pictureResource(pair.first, pair.second);
        // Passing true as the third argument gives the small picture's path.
        QCOMPARE(path, QStringLiteral(":/uxcustom/images/leadhint/lead%1_%2.png").arg(pair.first).arg(pair.second));
        const QImage large(path);
        const QImage small(EcgLeadHint::pictureResource(pair.first, pair.second, true));
        QVERIFY2(!large.isNull() && !small.isNull(), qPrintable(path));
        // The small picture is shown unscaled in the side bar (at least 260
        // pixels wide, its picture box at least 150 high); the large one is
        // scaled down to the window, never up.
        QVERIFY2(small.width() <= 240 && small.height() <= 160, qPrintable(path));
        QVERIFY2(large.width() >= 620, qPrintable(path));
        QVERIFY(qAbs(double(large.width()) / large.height() - double(small.width()) / small.height()) < 0.02);
        // A hash of the large picture's pixel bytes stands for its content, so two pairs that show
        // the same picture collapse into one entry.
        distinct.insert(qHash(QByteArray(reinterpret_cast<const char *>(large.constBits()),
                                         int(large.sizeInBytes()))));
    }
    // Cabrera (7) places the electrodes like the standard system; every
    // other lead system has a picture of its own.
    QCOMPARE(distinct.size(), pairs.size() - 1);
    // A lead system out of range, or any system but 0 with 15 leads, has no picture and gives an
    // empty path.
    QCOMPARE(EcgLeadHint::pictureResource(12, 8), QString());
    QCOMPARE(EcgLeadHint::pictureResource(15, 1, true), QString());
}

void TstEcgLeadHint::showsPictureInArea_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("smallest") << QSize(640, 480);
    QTest::newRow("wide") << QSize(1000, 500);
    QTest::newRow("tall") << QSize(700, 900);
}

void TstEcgLeadHint::showsPictureInArea()
{
    QFETCH(QSize, size);

    QWidget page;
    auto *hint = new EcgLeadHint(&page);
    const QRect area(100, 50, 1200, 1000);
    QVERIFY(hint->setLeadInfo(12, 3, area));
    hint->setMinimumSize(640, 480);
    hint->resize(size);
    hint->show();

    // The window is centred horizontally in the area and, vertically, centred then moved 60 pixels
    // down. For 640 × 480 that is x = 100 + 280 = 380 and y = 50 + 260 + 60 = 370.
    QCOMPARE(hint->pos(), QPoint(100 + (1200 - size.width()) / 2, 50 + (1000 - size.height()) / 2 + 60));
    // The shadow falls on the transparent border around the body.
    QCOMPARE(hint->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(hint->size(), size);

    auto *label = part<QLabel>(hint, "plabel_image");
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    const QImage source(QStringLiteral(":/uxcustom/images/leadhint/lead12_3.png"));
    QVERIFY(!shown.isNull());
    // Aspect kept, at the label's width unless the label is too short for it.
    QVERIFY(shown.width() <= label->width() && shown.height() <= label->height());
    // Touching either the label's width or its height shows the picture was scaled as large as
    // fits.
    QVERIFY(shown.width() == label->width() || shown.height() == label->height());
    QVERIFY(qAbs(double(shown.width()) / shown.height() - double(source.width()) / source.height()) < 0.01);
}

void TstEcgLeadHint::closesOnlyByButton()
{
    QWidget page;
    QPointer<EcgLeadHint> hint = new EcgLeadHint(&page);
    QVERIFY(hint->setLeadInfo(6, 0, QRect(0, 0, 800, 600)));
    hint->show();
    // Escape leaves the window open and not deleted.
    QTest::keyClick(hint, Qt::Key_Escape);
    flushDeletes();
    QVERIFY(hint && hint->isVisible());

    bool closedFirst = false;
    // Connected before the spy, this lambda sees the window's state at the moment of emission,
    // when it must already be hidden.
    connect(hint, &EcgLeadHint::sigCloseWindow, this, [&] { closedFirst = !hint->isVisible(); });
    QSignalSpy closed(hint.data(), &EcgLeadHint::sigCloseWindow);
    part<QToolButton>(hint, "ptbtn_close")->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(closedFirst);
    flushDeletes();
    // After the close signal, the window is deleted once flushDeletes has run.
    QVERIFY(hint.isNull());
}

void TstEcgLeadHint::dragsWithLeftButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("on");                // where the press lands
    QTest::addColumn<bool>("moves");

    QTest::newRow("left on picture") << int(Qt::LeftButton) << QStringLiteral("plabel_image") << true;
    // An empty name means the press lands on the window itself at (3, 3), inside its 10-pixel
    // transparent border.
    QTest::newRow("left on border") << int(Qt::LeftButton) << QString() << true;
    QTest::newRow("right on picture") << int(Qt::RightButton) << QStringLiteral("plabel_image") << false;
}

void TstEcgLeadHint::dragsWithLeftButton()
{
    QFETCH(int, button);
    QFETCH(QString, on);
    QFETCH(bool, moves);

    QWidget page;
    auto *hint = new EcgLeadHint(&page);
    QVERIFY(hint->setLeadInfo(12, 0, QRect(0, 0, 1000, 800)));
    hint->show();
    const QPoint start = hint->pos();
    QWidget *target = on.isEmpty() ? static_cast<QWidget *>(hint) : part<QWidget>(hint, qPrintable(on));
    const QPoint local = on.isEmpty() ? QPoint(3, 3) : QPoint(20, 20);
    const auto b = Qt::MouseButton(button);
    // Events go where the window system sends them: to the widget under the
    // pointer, from which an unhandled press travels up to the window.
    QWidget *receiver = target;
    const QPoint inWindow = target->mapTo(hint, local);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), b, b, Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
    // The move and release go to the window at the press point, with the 40, 25 that the window
    // should move by when it takes the drag.
    sendMouse(hint, QEvent::MouseMove, inWindow, Qt::NoButton, b, QPoint(40, 25));
    sendMouse(hint, QEvent::MouseButtonRelease, inWindow, b, Qt::NoButton, QPoint(40, 25));
    // A right-button press must leave the window where it was.
    QCOMPARE(hint->pos(), moves ? start + QPoint(40, 25) : start);
}

VELTRIN_TEST_MAIN(TstEcgLeadHint)
#include "tst_ecgleadhint.moc"
