// The combo box that opens on a press of its text, and the number validators
// that refuse a value above the top while it is typed.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

#include "uxcombobox.h"
#include "uxdoublevalidator.h"
#include "uxintvalidator.h"

namespace {

// Counts the pop-up requests instead of opening a window.
class CountingComboBox : public UxComboBox
{
public:
    void showPopup() override { ++shown; }
    void hidePopup() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

QValidator *makeValidator(const QString &kind, double bottom, double top, QObject *parent)
{
    if (kind == QLatin1String("int"))
        return new UxIntValidator(int(bottom), int(top), parent);
    return new UxDoubleValidator(bottom, top, 2, parent);
}

} // namespace

class TstUxComboBox : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void typing_data();
    void typing();
    void pressOpensPopup_data();
    void pressOpensPopup();
    void pressShowsRealPopup();
    void clickLeavesListOpen();
    void windowClickLeavesListOpen_data();
    void windowClickLeavesListOpen();
};

void TstUxComboBox::validate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");

    const int invalid = QValidator::Invalid, intermediate = QValidator::Intermediate, acceptable = QValidator::Acceptable;
    QTest::newRow("int in range") << "int" << 0.0 << 200.0 << "150" << acceptable;
    QTest::newRow("int above the top") << "int" << 0.0 << 200.0 << "300" << invalid;
    // The base class lets 300 be typed here (a sign could still follow); above the top it is refused.
    QTest::newRow("int above the top, negative bottom") << "int" << -500.0 << 200.0 << "300" << invalid;
    QTest::newRow("int below the bottom") << "int" << 10.0 << 200.0 << "5" << intermediate;
    QTest::newRow("int empty") << "int" << 10.0 << 200.0 << "" << intermediate;
    QTest::newRow("int letters") << "int" << 0.0 << 200.0 << "a1" << invalid;
    QTest::newRow("int lone minus") << "int" << -500.0 << 200.0 << "-" << intermediate;
    QTest::newRow("double in range") << "double" << 0.0 << 2.5 << "2.4" << acceptable;
    QTest::newRow("double above the top") << "double" << 0.0 << 2.5 << "3" << invalid;
    QTest::newRow("double just above the top") << "double" << 0.0 << 2.5 << "2.51" << invalid;
    QTest::newRow("double below the bottom") << "double" << 1.0 << 2.5 << "0.5" << intermediate;
    QTest::newRow("double empty") << "double" << 0.0 << 2.5 << "" << intermediate;
    QTest::newRow("double letters") << "double" << 0.0 << 2.5 << "x" << invalid;
    QTest::newRow("double too many decimals") << "double" << 0.0 << 2.5 << "1.234" << invalid;
}

void TstUxComboBox::validate()
{
    QFETCH(QString, kind);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(QString, input);

    QObject owner;
    QValidator *validator = makeValidator(kind, bottom, top, &owner);
    int pos = input.size();
    QTEST(int(validator->validate(input, pos)), "expected");
}

// Keys typed into a guarded line edit: a key that would go above the top is
// dropped; a value below the bottom stays but cannot be confirmed.
void TstUxComboBox::typing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("int 300 over 200") << "int" << 0.0 << 200.0 << "300" << "30" << true;
    QTest::newRow("int 150") << "int" << 0.0 << 200.0 << "150" << "150" << true;
    QTest::newRow("int 5 under 10") << "int" << 10.0 << 200.0 << "5" << "5" << false;
    QTest::newRow("double 3 over 2.5") << "double" << 0.0 << 2.5 << "3" << "" << false;
    QTest::newRow("double 2.7 over 2.5") << "double" << 0.0 << 2.5 << "2.7" << "2." << true;
}

void TstUxComboBox::typing()
{
    QFETCH(QString, kind);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(QString, keys);

    QLineEdit edit;
    edit.setValidator(makeValidator(kind, bottom, top, &edit));
    edit.show();
    QSignalSpy confirmed(&edit, &QLineEdit::returnPressed);
    QTest::keyClicks(&edit, keys);
    QTEST(edit.text(), "shown");
    QTest::keyClick(&edit, Qt::Key_Return);
    QTEST(!confirmed.isEmpty(), "confirmed");
}

// A press on the text asks for the pop-up and its release leaves it open,
// unless setReadOnly(false) has cut the text loose; then a press does nothing
// at all.
void TstUxComboBox::pressOpensPopup_data()
{
    QTest::addColumn<QList<bool>>("readOnlyCalls");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("as constructed") << QList<bool>() << 1 << 0 << false;
    QTest::newRow("read-only") << QList<bool>({ true }) << 1 << 0 << true;
    QTest::newRow("read-only twice") << QList<bool>({ true, true }) << 1 << 0 << true;
    QTest::newRow("editable") << QList<bool>({ false }) << 0 << 0 << false;
    QTest::newRow("editable, then read-only") << QList<bool>({ false, true }) << 1 << 0 << true;
    QTest::newRow("read-only, then editable") << QList<bool>({ true, false }) << 0 << 0 << false;
}

void TstUxComboBox::pressOpensPopup()
{
    QFETCH(QList<bool>, readOnlyCalls);
    QFETCH(bool, readOnly);

    CountingComboBox combo;
    combo.addItems({ QStringLiteral("20"), QStringLiteral("30") });
    for (bool on : readOnlyCalls)
        combo.setReadOnly(on);
    combo.resize(120, 28);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QLineEdit *edit = combo.lineEdit();
    QVERIFY(edit);
    QCOMPARE(edit->isReadOnly(), readOnly);

    edit->setCursorPosition(0);
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QCOMPARE(edit->cursorPosition(), 0);
    QTEST(combo.shown, "shown");
    QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QTEST(combo.hidden, "hidden");
}

void TstUxComboBox::pressShowsRealPopup()
{
    UxComboBox combo;
    combo.setReadOnly(true);
    combo.addItems({ QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50") });
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QVERIFY(!combo.view()->isVisible());
    QTest::mousePress(combo.lineEdit(), Qt::LeftButton, {}, combo.lineEdit()->rect().center());
    QVERIFY(combo.view()->isVisible());
    combo.hidePopup();
}

// A whole click on the text opens the list and leaves it open; a click on
// an item chooses it; a click on the text of an open list closes it.
void TstUxComboBox::clickLeavesListOpen()
{
    UxComboBox combo;
    combo.setReadOnly(true);
    combo.addItems({ QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50") });
    combo.resize(160, 28);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QLineEdit *edit = combo.lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    QVERIFY(combo.view()->isVisible());
    QAbstractItemView *view = combo.view();
    const QRect item = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!combo.view()->isVisible());
    QCOMPARE(combo.currentText(), QStringLiteral("50"));

    // Open again, and a second click on the text closes it.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    QVERIFY(combo.view()->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    QVERIFY(!combo.view()->isVisible());
    QCOMPARE(combo.currentText(), QStringLiteral("50"));
}

// The clicks as the window system delivers them: the mouse events go to the
// window and are routed from there, so while the list is open it receives
// them (a pop-up takes every mouse event), the release of the opening press
// included. A click on the text opens the list and it stays open until an
// item is chosen, Escape is pressed or the mouse is pressed outside it.
void TstUxComboBox::windowClickLeavesListOpen_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("choose an item") << "item" << "50";
    QTest::newRow("Escape") << "escape" << "20";
    QTest::newRow("click outside") << "outside" << "20";
    QTest::newRow("click on the text") << "text" << "20";
}

void TstUxComboBox::windowClickLeavesListOpen()
{
    QFETCH(QString, close);

    QWidget window;
    window.resize(320, 240);
    auto *combo = new UxComboBox(&window);
    combo->setReadOnly(true);
    combo->addItems({ QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50") });
    combo->setGeometry(10, 10, 160, 28);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow *handle = window.windowHandle();
    QVERIFY(handle);
    const QPoint text = combo->mapTo(&window, QPoint(8, combo->height() / 2));

    QTest::mousePress(handle, Qt::LeftButton, {}, text);
    QVERIFY(combo->view()->isVisible());
    QTest::mouseRelease(handle, Qt::LeftButton, {}, text);
    QVERIFY(combo->view()->isVisible());

    QAbstractItemView *view = combo->view();
    QWidget *popup = view->window();
    if (close == QLatin1String("item")) {
        const QPoint item = view->viewport()->mapTo(popup, view->visualRect(view->model()->index(2, 0)).center());
        QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, item);
    } else if (close == QLatin1String("escape")) {
        QTest::keyClick(view, Qt::Key_Escape);
    } else if (close == QLatin1String("outside")) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(300, 220));
    } else {
        QTest::mouseClick(handle, Qt::LeftButton, {}, text);
    }
    QTRY_VERIFY(!combo->view()->isVisible());
    QTEST(combo->currentText(), "chosen");

    // And the next click on the text opens it again.
    QTest::mouseClick(handle, Qt::LeftButton, {}, text);
    QVERIFY(combo->view()->isVisible());
    combo->hidePopup();
}

VELTRIN_TEST_MAIN(TstUxComboBox)
#include "tst_uxcombobox.moc"
