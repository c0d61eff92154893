/*
 * Tests AboutSetting: the static version shortening, the text of the version field, the named demo
 * data sources, a hidden series of quick left presses that opens a hint box with the full version,
 * and the overview's English texts after a language switch. Hint boxes are recorded through
 * UxHintWindow's test mode rather than shown. Press timing comes from UxTestClock, so the series
 * rule is traced with exact gaps.
 */
#include "aboutsetting.h"
#include "tempappdir.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "widgettest.h"

#include <QLabel>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include "veltrintest.h"

// The about page: the shortened version line, the hidden manufacturer field
// and the series of quick presses that opens the full versions.
class TstAboutSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownVersion_data();
    void shownVersion();
    void versionLines();
    void sourcesNamed();
    void quickPresses_data();
    void quickPresses();
    void overviewInEnglish_data();
    void overviewInEnglish();
};

void TstAboutSetting::initTestCase()
{
    // Test mode is set once for the whole case; quickPresses reads the boxes from testRecords().
    UxHintWindow::instance()->setTestMode(true);
}

void TstAboutSetting::shownVersion_data()
{
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("shown");
    QTest::newRow("four parts") << "1.0.4.23" << "1.0.4";
    QTest::newRow("three parts") << "1.0.4" << "1.0.4";
    // Empty parts between dots are skipped and the first three non-empty parts kept: "2..1.7.9"
    // gives "2.1.7".
    QTest::newRow("empty part between dots") << "2..1.7.9" << "2.1.7";
    QTest::newRow("empty") << "" << "";
}

void TstAboutSetting::shownVersion()
{
    QFETCH(QString, full);
    QFETCH(QString, shown);
    QCOMPARE(AboutSetting::shownVersion(full), shown);
}

void TstAboutSetting::versionLines()
{
    auto *page = new AboutSetting;
    page->setVersionInfo(QStringLiteral("1"), QStringLiteral("1.0.4.23"), QStringLiteral("2021-09-29"));
    QCOMPARE(part<QTextEdit>(page, "ptedit_version")->toPlainText(),
             QStringLiteral("发布版本： 1\n完整版本： 1.0.4\n发布时间： 2021-09-29"));
    delete page;
}

void TstAboutSetting::sourcesNamed()
{
    const QString text = AboutSetting::demoSourcesText();
    QVERIFY(text.contains(QStringLiteral("PTB Diagnostic ECG Database")));
    QVERIFY(text.contains(QStringLiteral("Open Data Commons Attribution License")));
    QVERIFY(text.contains(QStringLiteral("PhysioNet")));
}

void TstAboutSetting::quickPresses_data()
{
    // Gaps in ms between presses, the first counted from the page being shown;
    // 'r' marks a right press.
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QVector<bool>>("right");
    QTest::addColumn<int>("boxes");
    // Gaps of 100 ms count and 500 ms or more break the series. Here the 600 ms press starts the
    // series, and the five quick gaps after it open one box.
    QTest::newRow("six quick presses") << QList<int>{ 600, 100, 100, 100, 100, 100 }
                                       << QVector<bool>(6, false) << 1;
    // Four quick gaps, then a 500 ms pause resets the count, so no box opens.
    QTest::newRow("five quick then a pause") << QList<int>{ 600, 100, 100, 100, 100, 500 }
                                             << QVector<bool>(6, false) << 0;
    // The show time counts as the first reference point, so five 100 ms gaps from it are enough.
    QTest::newRow("series from the show") << QList<int>{ 100, 100, 100, 100, 100 }
                                          << QVector<bool>(5, false) << 1;
    // The right press does not reset anything, but the last left press comes 1010 ms after the
    // previous left one, which breaks the series.
    QTest::newRow("right press between") << QList<int>{ 600, 100, 100, 100, 100, 1000, 10 }
                                         << QVector<bool>{ false, false, false, false, false, true, false } << 0;
    // Gaps are measured between left presses: the left press after the right one lies 100 ms after
    // the left before it, so five quick gaps remain.
    QTest::newRow("right press neither counts nor resets")
        << QList<int>{ 600, 100, 100, 50, 50, 100, 100 }
        << QVector<bool>{ false, false, false, true, false, false, false } << 1;
}

void TstAboutSetting::quickPresses()
{
    QFETCH(QList<int>, gaps);
    QFETCH(QVector<bool>, right);
    QFETCH(int, boxes);
    // Records from earlier rows are cleared, so the count below belongs to this row alone.
    UxHintWindow::instance()->clearTestRecords();
    UxTestClock clock;
    // Moving the clock before the page is built keeps the show time clear of the clock's start.
    clock.advance(10000);
    auto *page = new AboutSetting;
    page->setVersionInfo(QStringLiteral("1"), QStringLiteral("1.0.4.23"), QStringLiteral("2021-09-29"));
    page->show();
    for (int i = 0; i < gaps.size(); ++i) {
        clock.advance(gaps.at(i));
        const Qt::MouseButton button = right.at(i) ? Qt::RightButton : Qt::LeftButton;
        sendMouse(page, QEvent::MouseButtonPress, QPoint(5, 5), button, button);
    }
    const QList<UxHintRecord> &records = UxHintWindow::instance()->testRecords();
    QCOMPARE(records.size(), boxes);
    if (boxes)
        QCOMPARE(records.first().text, QStringLiteral("发布版本： 1\n完整版本： 1.0.4.23\n发布时间： 2021-09-29"));
    delete page;
}

void TstAboutSetting::overviewInEnglish_data()
{
    QTest::addColumn<bool>("switchWhileOpen"); // else the page opens after the switch

    QTest::newRow("page opened after the switch") << false;
    QTest::newRow("switch while the page is open") << true;
}

// The overview (heading and manufacturer text) speaks English after a switch
// to English, whichever came first, the page or the switch.
void TstAboutSetting::overviewInEnglish()
{
    QFETCH(bool, switchWhileOpen);

    TempAppDir dir; // no aboutInfo.json: the built-in texts
    QTranslator shared;
    QTranslator pages;
    QVERIFY(shared.load(QStringLiteral(VELTRIN_BIN_DIR "/language/uxcustom_en.qm")));
    QVERIFY(pages.load(QStringLiteral(VELTRIN_BIN_DIR "/language/corvane_en.qm")));
    // When the switch comes while the page is open, the page is built before any translator is
    // installed, so only the language-change event can update it.
    AboutSetting *page = switchWhileOpen ? new AboutSetting : nullptr;
    QCoreApplication::installTranslator(&shared);
    QCoreApplication::installTranslator(&pages);
    // Delivers the change event to existing widgets, the same way a real switch would.
    deliverLanguageChange();
    if (!page)
        page = new AboutSetting;
    const QString heading = part<QLabel>(page, "label_outline")->text();
    const QString manufacturer = part<QTextEdit>(page, "ptedit_html")->toPlainText();
    // The texts were captured before the translators are removed and the change delivered again.
    // English is then off before the checks run, even if one fails.
    QCoreApplication::removeTranslator(&pages);
    QCoreApplication::removeTranslator(&shared);
    deliverLanguageChange();
    delete page;

    QCOMPARE(heading, QStringLiteral("Overview"));
    // QVERIFY2 prints the shown text when the check fails.
    QVERIFY2(manufacturer.startsWith(QStringLiteral("Product: Meridel Veltrin")), qPrintable(manufacturer));
}

VELTRIN_TEST_MAIN(TstAboutSetting)
#include "tst_aboutsetting.moc"
