// The mask over a dialog's opener: it follows the dialog and deletes itself.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "widgettest.h"

class TstUxMaskWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void followsItsDialog();
    void dialogDeletedWithoutClose();
    void coversTarget_data();
    void coversTarget();
    void coversFixedRectangle();
    void madeWhereItCovers();
    void otherObjectsPassThrough();
};

// Deletes every top-level widget still alive after each test, then calls flushDeletes, so masks or
// dialogs made with new in one test cannot show up in the next. Stack widgets are already gone by
// then.
void TstUxMaskWidget::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        delete w;
    flushDeletes();
}

void TstUxMaskWidget::followsItsDialog()
{
    QWidget opener;
    opener.setWindowFlags(Qt::FramelessWindowHint);
    opener.setGeometry(20, 30, 500, 400);
    opener.show();

    // QPointer is used for the dialog and the mask so the test can check later that each was
    // deleted without touching a dangling pointer.
    QPointer<UxMainWidget> dialog = new UxMainWidget;
    dialog->setWindowType(UxMainWidget::ModalDialogFrame);
    QPointer<UxMaskWidget> mask = new UxMaskWidget;
    mask->setMaskGeometry(&opener, dialog);
    mask->show();
    mask->raise();
    dialog->show();

    QVERIFY(mask->isVisible());
    QVERIFY(qAbs(mask->windowOpacity() - 0.5) < 0.01);   // stored in 8 bits
    QCOMPARE(mask->palette().color(QPalette::Window), QColor(Qt::black));
    // The Window bit is cleared from the mask's actual flags before comparing, so the check holds
    // only if frameless and sub-window are the remaining flags.
    QCOMPARE(mask->windowFlags() & ~Qt::WindowFlags(Qt::Window), Qt::FramelessWindowHint | Qt::SubWindow);

    // The mask's visibility follows the dialog's show and hide, with no call on the mask itself.
    dialog->hide();
    QVERIFY(!mask->isVisible());
    dialog->show();
    QVERIFY(mask->isVisible());

    // After close and a flush, both the dialog and its mask are gone, while the opener they
    // covered stays visible.
    dialog->close();
    flushDeletes();
    QVERIFY(dialog.isNull());
    QVERIFY2(mask.isNull(), "closing the dialog deletes the mask");
    QVERIFY(opener.isVisible());
}

void TstUxMaskWidget::dialogDeletedWithoutClose()
{
    QPointer<QWidget> dialog = new QWidget;
    QPointer<UxMaskWidget> mask = new UxMaskWidget;
    mask->setMaskGeometry(QRect(0, 0, 100, 100), dialog);
    mask->show();
    dialog->show();
    // A plain delete sends no close event, yet after the flush the mask must be deleted too.
    delete dialog;
    flushDeletes();
    QVERIFY2(mask.isNull(), "a mask never outlives its dialog");
}

void TstUxMaskWidget::coversTarget_data()
{
    QTest::addColumn<bool>("frameless");
    QTest::newRow("frameless") << true;
    QTest::newRow("native frame") << false;
}

void TstUxMaskWidget::coversTarget()
{
    QFETCH(bool, frameless);

    QWidget target;
    if (frameless)
        target.setWindowFlags(Qt::FramelessWindowHint);
    target.setGeometry(40, 60, 300, 200);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));

    QWidget dialog;
    UxMaskWidget *mask = new UxMaskWidget;
    mask->setMaskGeometry(&target, &dialog);
    mask->show();
    QRect expected = target.geometry();
    // With a native frame, geometry() excludes the title bar, so the expected top is raised by the
    // style's title bar height. For example, with a height of 20 the expected rect becomes (40,
    // 40, 300, 220).
    if (!frameless)
        expected.setTop(expected.top() - mask->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    QCOMPARE(mask->geometry(), expected);
}

void TstUxMaskWidget::coversFixedRectangle()
{
    QWidget opener;
    opener.setGeometry(10, 20, 300, 200);
    opener.show();
    // The frame rect is captured before the opener moves; the mask must keep exactly this
    // rectangle.
    const QRect rect = opener.frameGeometry();

    QWidget dialog;
    UxMaskWidget *mask = new UxMaskWidget;
    mask->setMaskGeometry(rect, &dialog);
    opener.move(200, 150);   // what the opener does later changes nothing
    mask->show();
    QCOMPARE(mask->geometry(), rect);
    // Showing and hiding the dialog toggles the mask but does not recompute its rectangle.
    dialog.show();
    dialog.hide();
    dialog.show();
    QCOMPARE(mask->geometry(), rect);
}

// The mask's native window is made over the target, not moved there after.
void TstUxMaskWidget::madeWhereItCovers()
{
    QWidget target;
    target.setWindowFlags(Qt::FramelessWindowHint);
    target.setGeometry(70, 50, 320, 240);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));

    QWidget dialog;
    auto *mask = new UxMaskWidget;
    CreationGeometry made(mask);
    mask->setMaskGeometry(&target, &dialog);
    mask->show();
    // The geometry recorded at creation and the final geometry must both equal the target's.
    QCOMPARE(made.geometry(), target.geometry());
    QCOMPARE(mask->geometry(), target.geometry());
    delete mask;
}

void TstUxMaskWidget::otherObjectsPassThrough()
{
    QWidget dialog;
    QPointer<UxMaskWidget> mask = new UxMaskWidget;
    mask->setMaskGeometry(QRect(0, 0, 50, 50), &dialog);

    // Show, hide and close of other widgets neither move the mask nor get lost.
    QLineEdit other;
    other.show();
    QVERIFY(other.isVisible());
    QTest::keyClicks(&other, QStringLiteral("abc"));
    QCOMPARE(other.text(), QStringLiteral("abc"));
    QVERIFY(!mask->isVisible());
    mask->show();
    other.hide();
    QVERIFY(mask->isVisible());
    // Closing an unrelated widget must neither delete the mask nor hide it. Only its own dialog's
    // events act on it.
    QVERIFY(other.close());
    flushDeletes();
    QVERIFY(mask);
    QVERIFY(mask->isVisible());
}

VELTRIN_TEST_MAIN(TstUxMaskWidget)
#include "tst_uxmaskwidget.moc"
