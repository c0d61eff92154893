/*
 * Tests the ECG tool bar widget from outside: each test builds an EcgToolBar, finds child buttons
 * by object name with part<>, and checks their state or the signal they cause. The checks cover
 * the state after construction, the integer code sigEcgToolBarFunction emits for each button, the
 * Ctrl+Alt+L logout shortcut, how updateToolBar(kind, ecgType) picks the shown and checked
 * navigation buttons and two button texts, and the function group's width. Each data-driven test
 * pairs a _data method with its test slot. navigation() fixes one button order shared by the
 * style-property check and the visibility strings.
 */
#include "ecgtoolbar.h"

#include "widgettest.h"

#include <QtTest>
#include "veltrintest.h"
#include <QToolButton>

// The tool bar: which code each button sends, and the indicator states the
// main window switches.
class TstEcgToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void clicks_data();
    void clicks();
    void logoutShortcut();
    void indicator_data();
    void indicator();
    void functionWidth();

private:
    static const QStringList &navigation()
    {
        // This order is load-bearing: index i matches custom.at(i) in initialState and the i-th
        // letter of the visible column in indicator.
        static const QStringList names = { "ptbtn_emergency", "ptbtn_examine", "ptbtn_checkin", "ptbtn_ecgmgr",
                                           "ptbtn_diagnose" };
        return names;
    }
};

void TstEcgToolBar::initialState()
{
    EcgToolBar bar;
    bar.show();
    QCOMPARE(bar.objectName(), QStringLiteral("EcgToolBar"));
    QVERIFY(part<QToolButton>(&bar, "ptbtn_emergency")->isChecked());
    QVERIFY(!part<QToolButton>(&bar, "ptbtn_statistics")->isVisible());
    for (const char *name : { "ptbtn_emergency", "ptbtn_examine", "ptbtn_checkin", "ptbtn_ecgmgr", "ptbtn_diagnose",
                              "ptbtn_setting", "ptbtn_usermgr", "ptbtn_exit" })
        QVERIFY2(part<QToolButton>(&bar, name)->isVisible(), name);
    // Expected "custom" style property per navigation button in navigation() order; for example
    // ptbtn_ecgmgr at index 3 expects "navbar".
    const QStringList custom = { "navbar_left", "navbar_left", "navbar_left", "navbar", "navbar_right" };
    for (int i = 0; i < navigation().size(); ++i) {
        auto *button = part<QToolButton>(&bar, navigation().at(i).toLatin1().constData());
        QCOMPARE(button->property("custom").toString(), custom.at(i));
        // Checkable and auto-exclusive means checking one navigation button unchecks the rest,
        // which is why indicator can expect exactly one checked name.
        QVERIFY(button->isCheckable() && button->autoExclusive());
    }
    QVERIFY(!part<QToolButton>(&bar, "ptbtn_setting")->isCheckable());
}

void TstEcgToolBar::clicks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code"); // 0: nothing is sent

    QTest::newRow("report page") << "ptbtn_ecgmgr" << 1;
    QTest::newRow("registration") << "ptbtn_checkin" << 2;
    QTest::newRow("examination indicator") << "ptbtn_examine" << 0;
    QTest::newRow("review indicator") << "ptbtn_diagnose" << 0;
    QTest::newRow("quick ECG") << "ptbtn_emergency" << 5;
    QTest::newRow("settings") << "ptbtn_setting" << 7;
    QTest::newRow("own record") << "ptbtn_usermgr" << 8;
    QTest::newRow("statistics") << "ptbtn_statistics" << 9;
    QTest::newRow("logout") << "ptbtn_exit" << 10;
}

void TstEcgToolBar::clicks()
{
    QFETCH(QString, button);
    QFETCH(int, code);
    EcgToolBar bar;
    bar.updateToolBar(EcgToolBar::ReviewKind, 0); // the review indicator shown and checked
    QSignalSpy spy(&bar, &EcgToolBar::sigEcgToolBarFunction);
    part<QToolButton>(&bar, button.toLatin1().constData())->click();
    // A code of 0 expects no emission; otherwise exactly one emission whose first argument is the
    // code, e.g. clicking ptbtn_setting gives 7.
    QCOMPARE(spy.count(), code ? 1 : 0);
    if (code)
        QCOMPARE(spy.at(0).at(0).toInt(), code);
}

void TstEcgToolBar::logoutShortcut()
{
    // The shortcut presses the logout button (its click, and with it code 10,
    // follows when the button's press animation ends).
    EcgToolBar bar;
    bar.show();
    // The window must be active for the key event to reach the shortcut, so the test waits until
    // the platform reports it active.
    QApplication::setActiveWindow(&bar);
    QVERIFY(QTest::qWaitForWindowActive(&bar));
    auto *logout = part<QToolButton>(&bar, "ptbtn_exit");
    QTest::keyClick(bar.windowHandle(), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    // isDown is checked instead of a signal spy because the click, and its code, only comes after
    // the press animation.
    QVERIFY(logout->isDown());
    // Releasing the button here keeps the first press from satisfying the check after the bar is
    // disabled.
    logout->setDown(false);
    // A disabled tool bar (a recording runs) does not log out.
    bar.setEnabled(false);
    QTest::keyClick(bar.windowHandle(), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!logout->isDown());
}

void TstEcgToolBar::indicator_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ecgType");
    QTest::addColumn<QString>("checked");
    // For example "10110" means emergency shown, examine hidden, checkin and ecgmgr shown,
    // diagnose hidden.
    QTest::addColumn<QString>("visible"); // one letter per navigation button, in form order
    QTest::addColumn<QString>("examineText");
    QTest::addColumn<QString>("diagnoseText");

    QTest::newRow("report page") << 1 << 0 << "ptbtn_ecgmgr" << "10110" << "常规心电图" << "报告预览";
    QTest::newRow("registration") << 2 << 0 << "ptbtn_checkin" << "10110" << "常规心电图" << "报告预览";
    QTest::newRow("acquisition, resting ECG") << 3 << 0 << "ptbtn_examine" << "01110" << "常规心电图" << "报告预览";
    QTest::newRow("acquisition, rhythm") << 3 << 7 << "ptbtn_examine" << "01110" << "节律分析" << "报告预览";
    // An ecgType with no known name leaves the examine button's text empty.
    QTest::newRow("acquisition, unknown type") << 3 << 9 << "ptbtn_examine" << "01110" << "" << "报告预览";
    QTest::newRow("review") << 4 << 0 << "ptbtn_diagnose" << "10111" << "常规心电图" << "报告预览";
    QTest::newRow("quick ECG") << 5 << 3 << "ptbtn_emergency" << "10110" << "常规心电图" << "报告预览";
    QTest::newRow("comparison") << 6 << 0 << "ptbtn_diagnose" << "10111" << "常规心电图" << "报告对比";
    // Unknown kinds leave the state after construction alone.
    QTest::newRow("kind 0") << 0 << 2 << "ptbtn_emergency" << "11111" << "常规心电图" << "报告预览";
    QTest::newRow("kind 7") << 7 << 2 << "ptbtn_emergency" << "11111" << "常规心电图" << "报告预览";
}

void TstEcgToolBar::indicator()
{
    QFETCH(int, kind);
    QFETCH(int, ecgType);
    QFETCH(QString, checked);
    QFETCH(QString, visible);
    QFETCH(QString, examineText);
    QFETCH(QString, diagnoseText);

    EcgToolBar bar;
    bar.show();
    bar.updateToolBar(kind, ecgType);
    QString shown;
    for (const QString &name : navigation()) {
        auto *button = part<QToolButton>(&bar, name.toLatin1().constData());
        // Builds one '1' or '0' per button in navigation() order; the review row yields "10111".
        shown += button->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(button->isChecked(), name == checked);
    }
    QCOMPARE(shown, visible);
    QCOMPARE(part<QToolButton>(&bar, "ptbtn_examine")->text(), examineText);
    QCOMPARE(part<QToolButton>(&bar, "ptbtn_diagnose")->text(), diagnoseText);
}

void TstEcgToolBar::functionWidth()
{
    EcgToolBar bar;
    bar.resize(1200, 42);
    bar.show();
    // Waiting for exposure lets the layout give the group its real geometry before it is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto *group = part<QWidget>(&bar, "widget_function");
    // QRect::right() is x + width - 1, so adding 1 gives the group's right edge; with x 9 and
    // width 300 that is 309.
    QCOMPARE(bar.functionWidth(), group->geometry().right() + 1);
    QCOMPARE(group->x(), 9);
}

VELTRIN_TEST_MAIN(TstEcgToolBar)
#include "tst_ecgtoolbar.moc"
