// The paging bar: page counts, enabled buttons and the emitted row ranges for
// each way the page or the rows per page change.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

#include "uxcombobox.h"
#include "uxpagewidget.h"
#include "widgettest.h"

namespace {

// The bar with spies on both signals and handles on its parts.
struct Bar
{
    // shows and infos are declared after widget, so the widget already exists when the spies
    // connect to it.
    Bar()
        : widget(new UxPageWidget)
        , shows(widget, &UxPageWidget::sigPageShowChanged)
        , infos(widget, &UxPageWidget::sigPageInfoChanged)
    {
    }
    ~Bar() { delete widget; }

    // The parts are looked up by object name through part. The rows box is a UxComboBox, returned
    // as a QComboBox.
    QComboBox *rows() const { return part<UxComboBox>(widget, "pcbbox_page_num"); }
    QLineEdit *edit() const { return part<QLineEdit>(widget, "pledit_page_now"); }
    QString pageCountText() const { return part<QLabel>(widget, "plabel_page_count")->text(); }
    QString totalText() const { return part<QLabel>(widget, "plab_record_total")->text(); }
    QToolButton *button(const char *name) const { return part<QToolButton>(widget, name); }
    // Enabled state of first, previous, next and last as "1" and "0".
    QString buttons() const
    {
        QString states;
        // The order is first, previous, next, last. For example, "0011" means first and previous
        // are disabled.
        for (const char *name : { "ptbtn_page_home", "ptbtn_page_previous", "ptbtn_page_next", "ptbtn_page_end" })
            states += button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }
    // findText returns -1 for a number not in the list, and setCurrentIndex(-1) then clears the
    // selection instead of picking a row count.
    void choose(int rows) { this->rows()->setCurrentIndex(this->rows()->findText(QString::number(rows))); }
    void clearSpies()
    {
        shows.clear();
        infos.clear();
    }
    // The one sigPageInfoChanged emitted, as "first-end", or "none".
    QString info() const
    {
        if (infos.isEmpty())
            return QStringLiteral("none");
        if (infos.size() > 1)
            return QStringLiteral("%1 signals").arg(infos.size());
        // Two signals yield "2 signals", so a test expecting one range fails visibly on
        // duplicates. A single emission with (20, 40) yields "20-40".
        return QStringLiteral("%1-%2").arg(infos.at(0).at(0).toInt()).arg(infos.at(0).at(1).toInt());
    }

    UxPageWidget *widget;
    // Records sigPageShowChanged; its first argument is the rows per page now chosen.
    QSignalSpy shows;
    // Records sigPageInfoChanged; its first two arguments are the first and end row of the range.
    QSignalSpy infos;
};

// Counts the events of one type that reach the widgets it filters.
class EventCounter : public QObject
{
public:
    // The count lives in the caller's int, which must outlive the filter's use.
    EventCounter(QEvent::Type type, int *count)
        : m_type(type)
        , m_count(count)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        // Returning false lets every event reach its widget, so counting does not change what the
        // widget does.
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

} // namespace

class TstUxPageWidget : public QObject
{
    Q_OBJECT

private slots:
    void freshBar();
    void setPageInfo_data();
    void setPageInfo();
    void setPageInfoWithOtherRows_data();
    void setPageInfoWithOtherRows();
    void rowsChoice_data();
    void rowsChoice();
    void buttons_data();
    void buttons();
    void typedPage_data();
    void typedPage();
    void styledOnceNotAtEveryResize();
};

void TstUxPageWidget::freshBar()
{
    Bar bar;
    QStringList choices;
    for (int i = 0; i < bar.rows()->count(); ++i)
        choices << bar.rows()->itemText(i);
    QCOMPARE(choices, QStringList({ "20", "30", "50", "100" }));
    QCOMPARE(bar.rows()->currentText(), QStringLiteral("20"));
    QVERIFY(bar.rows()->lineEdit()->isReadOnly());
    QCOMPARE(bar.edit()->text(), QString());
    QCOMPARE(bar.pageCountText(), QStringLiteral("/0"));
    QCOMPARE(bar.totalText(), QStringLiteral("0"));
    // A fresh bar has all four buttons enabled and page 0, before any setPageInfo call.
    QCOMPARE(bar.buttons(), QStringLiteral("1111"));
    QCOMPARE(bar.widget->page(), 0);
    QCOMPARE(bar.widget->pageCount(), 0);
    QVERIFY(bar.widget->testAttribute(Qt::WA_DeleteOnClose));
}

// A result reported with the rows already chosen: nothing is emitted.
void TstUxPageWidget::setPageInfo_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("totalText");

    QTest::newRow("no records") << 20 << 0 << 1 << 0 << 0 << 0 << "0000" << "0";
    QTest::newRow("middle page") << 20 << 45 << 2 << 3 << 2 << 3 << "1111" << "45";
    QTest::newRow("first page") << 20 << 45 << 1 << 3 << 1 << 3 << "0011" << "45";
    QTest::newRow("last page") << 20 << 45 << 3 << 3 << 3 << 3 << "1100" << "45";
    QTest::newRow("single page") << 20 << 20 << 1 << 1 << 1 << 1 << "0000" << "20";
    // Page 9 with 3 pages is cut to 3, so only first and previous are enabled.
    QTest::newRow("page beyond the count") << 20 << 45 << 9 << 3 << 3 << 3 << "1100" << "45";
    // The count is the lower of the owner's count and the one computed from 45 records at 20 rows,
    // which is 3.
    QTest::newRow("owner's count is lower") << 20 << 45 << 1 << 2 << 1 << 2 << "0011" << "45";
    // 40 at 20 rows gives 2 pages, which is below the owner's 5, so page 2 is last and next and
    // end are disabled.
    QTest::newRow("exact multiple") << 20 << 40 << 2 << 5 << 2 << 2 << "1100" << "40";
    // A negative total is shown as 0, with page 0 and count 0.
    QTest::newRow("negative total") << 20 << -5 << 1 << 1 << 0 << 0 << "0000" << "0";
    // A negative page becomes 0, but with 3 pages next and last stay enabled.
    QTest::newRow("negative page") << 20 << 45 << -2 << 3 << 0 << 3 << "0011" << "45";
    // 25 and 0 do not match an entry, so the box stays on 20, nothing is emitted, and the owner's
    // count is used.
    QTest::newRow("rows not in the list") << 25 << 45 << 1 << 2 << 1 << 2 << "0011" << "45";
    QTest::newRow("rows of zero") << 0 << 45 << 1 << 3 << 1 << 3 << "0011" << "45";
}

void TstUxPageWidget::setPageInfo()
{
    QFETCH(int, rows);
    QFETCH(int, total);
    QFETCH(int, page);
    QFETCH(int, pages);
    QFETCH(int, expectedPage);
    QFETCH(int, expectedCount);

    Bar bar;
    bar.widget->setPageInfo(rows, total, page, pages);

    QCOMPARE(bar.widget->page(), expectedPage);
    QCOMPARE(bar.widget->pageCount(), expectedCount);
    QTEST(bar.buttons(), "buttons");
    QCOMPARE(bar.edit()->text(), QString::number(expectedPage));
    QCOMPARE(bar.pageCountText(), QStringLiteral("/ %1").arg(expectedCount));
    QTEST(bar.totalText(), "totalText");
    // In every row the box still shows 20, so setPageInfo never selected a different entry.
    QCOMPARE(bar.rows()->currentText(), QStringLiteral("20"));
    QCOMPARE(bar.shows.size(), 0);
    QCOMPARE(bar.info(), QStringLiteral("none"));
}

// A result with other rows per page than those chosen selects them, which
// reacts at once against the total shown before: the page count and the
// emitted range come from the new rows and the previous total.
void TstUxPageWidget::setPageInfoWithOtherRows_data()
{
    QTest::addColumn<int>("previousRows");
    QTest::addColumn<int>("previousTotal");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<int>("expectedCount");

    // The count comes from the previous total of 100 at 50 rows, which is 2. The range is the
    // first 50 rows, even though the new total is 45.
    QTest::newRow("50 rows reported after 100 records") << 20 << 100 << 50 << 45 << 1 << 1 << "50" << "0-50" << 1 << 2;
    // 45 previous records at 30 rows give 2 pages, so page 3 is cut to 2 and the range is 30-45.
    QTest::newRow("30 rows reported after 45 records") << 20 << 45 << 30 << 100 << 3 << 4 << "30" << "30-45" << 2 << 2;
    // 25 is not a choice, so 20 is selected. The previous total of 100 gives 5 pages and the range
    // 0-20.
    QTest::newRow("rows not in the list select 20") << 50 << 100 << 25 << 45 << 1 << 2 << "20" << "0-20" << 1 << 5;
    // With no previous records, 100 rows give one page and an empty range 0-0.
    QTest::newRow("previous total 0") << 20 << 0 << 100 << 500 << 2 << 5 << "100" << "0-0" << 1 << 1;
}

void TstUxPageWidget::setPageInfoWithOtherRows()
{
    QFETCH(int, previousRows);
    QFETCH(int, previousTotal);
    QFETCH(int, rows);
    QFETCH(int, total);
    QFETCH(int, page);
    QFETCH(int, pages);
    QFETCH(QString, chosen);
    QFETCH(int, expectedPage);
    QFETCH(int, expectedCount);

    Bar bar;
    // The first call sets the previous rows and total. Its own emission, when previousRows is not
    // 20, is cleared before the call under test.
    bar.widget->setPageInfo(previousRows, previousTotal, 1, 1000);
    bar.clearSpies();
    bar.widget->setPageInfo(rows, total, page, pages);

    QCOMPARE(bar.rows()->currentText(), chosen);
    QCOMPARE(bar.shows.size(), 1);
    QCOMPARE(bar.shows.at(0).at(0).toInt(), chosen.toInt());
    QTEST(bar.info(), "info");
    QCOMPARE(bar.widget->page(), expectedPage);
    QCOMPARE(bar.widget->pageCount(), expectedCount);
    // The total label shows the new total, while the page count was computed from the previous
    // one.
    QCOMPARE(bar.totalText(), QString::number(total));
    QCOMPARE(bar.pageCountText(), QStringLiteral("/ %1").arg(expectedCount));
}

void TstUxPageWidget::rowsChoice_data()
{
    QTest::addColumn<int>("startRows");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QString>("info");

    // 45 records at 50 rows give one page, so page 2 drops to 1 and the range is clipped to 45.
    QTest::newRow("50 on 45 records from page 2") << 20 << 45 << 2 << 50 << 1 << 1 << "0-45";
    QTest::newRow("20 on 40 records") << 50 << 40 << 1 << 20 << 1 << 2 << "0-20";
    QTest::newRow("20 on 41 records") << 50 << 41 << 1 << 20 << 1 << 3 << "0-20";
    // With no records the count becomes 1 rather than 0.
    QTest::newRow("no records") << 20 << 0 << 1 << 30 << 1 << 1 << "0-0";
    // 100 records at 50 rows give 2 pages, so page 2 is kept and covers 50-100.
    QTest::newRow("page kept") << 20 << 100 << 2 << 50 << 2 << 2 << "50-100";
    // 100 at 30 rows gives 4 pages, so page 5 becomes 4, whose range 90-120 is clipped to 100.
    QTest::newRow("page cut to the count") << 20 << 100 << 5 << 30 << 4 << 4 << "90-100";
}

void TstUxPageWidget::rowsChoice()
{
    QFETCH(int, startRows);
    QFETCH(int, total);
    QFETCH(int, page);
    QFETCH(int, chosen);
    QFETCH(int, expectedPage);
    QFETCH(int, expectedCount);

    Bar bar;
    // This is ceiling division. For 45 records at 20 rows, (45 + 19) / 20 = 3; a total of 0 gives
    // 0 pages.
    const int pages = (total + startRows - 1) / startRows;
    bar.widget->setPageInfo(startRows, total, page, pages);
    bar.clearSpies();
    // Selecting an entry makes the bar react by itself, emitting both signals once.
    bar.choose(chosen);

    QCOMPARE(bar.shows.size(), 1);
    QCOMPARE(bar.shows.at(0).at(0).toInt(), chosen);
    QTEST(bar.info(), "info");
    QCOMPARE(bar.widget->page(), expectedPage);
    QCOMPARE(bar.widget->pageCount(), expectedCount);
    QCOMPARE(bar.edit()->text(), QString::number(expectedPage));
    QCOMPARE(bar.pageCountText(), QStringLiteral("/ %1").arg(expectedCount));
}

void TstUxPageWidget::buttons_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("buttons");

    QTest::newRow("next from 1") << 1 << "ptbtn_page_next" << 2 << "20-40" << "1111";
    // With 20 rows and 45 records, page 3 starts at row 40 and its end is clipped to 45.
    QTest::newRow("next onto the last page") << 2 << "ptbtn_page_next" << 3 << "40-45" << "1100";
    QTest::newRow("previous from 2") << 2 << "ptbtn_page_previous" << 1 << "0-20" << "0011";
    QTest::newRow("first from 3") << 3 << "ptbtn_page_home" << 1 << "0-20" << "0011";
    QTest::newRow("last from 1") << 1 << "ptbtn_page_end" << 3 << "40-45" << "1100";
    // Next and first are disabled at the ends, as the buttons column shows, so these clicks emit
    // nothing.
    QTest::newRow("next on the last page") << 3 << "ptbtn_page_next" << 3 << "none" << "1100";
    QTest::newRow("first on page 1") << 1 << "ptbtn_page_home" << 1 << "none" << "0011";
}

void TstUxPageWidget::buttons()
{
    QFETCH(int, startPage);
    QFETCH(QString, button);
    QFETCH(int, expectedPage);

    Bar bar;
    bar.widget->show();
    bar.widget->setPageInfo(20, 45, startPage, 3);
    QTest::mouseClick(bar.button(button.toLatin1().constData()), Qt::LeftButton);

    QCOMPARE(bar.widget->page(), expectedPage);
    QCOMPARE(bar.edit()->text(), QString::number(expectedPage));
    QTEST(bar.info(), "info");
    QTEST(bar.buttons(), "buttons");
    // Page buttons change only the page, so sigPageShowChanged is never emitted.
    QCOMPARE(bar.shows.size(), 0);
}

// The page edit confirms only a whole page number between 1 and the count.
void TstUxPageWidget::typedPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("info");

    QTest::newRow("2 of 3") << "2" << "2" << "20-40";
    QTest::newRow("last page") << "3" << "3" << "40-45";
    // Out-of-range numbers can be typed and stay shown, but Return emits no range.
    QTest::newRow("above the count cannot be confirmed") << "5" << "5" << "none";
    QTest::newRow("0 cannot be confirmed") << "0" << "0" << "none";
    // A letter is not accepted into the edit at all, so it stays empty.
    QTest::newRow("letters are refused") << "x" << "" << "none";
}

void TstUxPageWidget::typedPage()
{
    QFETCH(QString, typed);

    Bar bar;
    bar.widget->show();
    bar.widget->setPageInfo(20, 45, 1, 3);
    bar.edit()->setFocus();
    // setPageInfo left "1" in the edit. Clearing it makes the typed text the whole entry.
    bar.edit()->clear();
    QTest::keyClicks(bar.edit(), typed);
    QTEST(bar.edit()->text(), "shown");
    QTest::keyClick(bar.edit(), Qt::Key_Return);
    QTEST(bar.info(), "info");
}

VELTRIN_TEST_MAIN(TstUxPageWidget)
// The bar's styles are set when it shows; shown again or resized (which a
// report page does at every window change) it restyles none of its parts.
void TstUxPageWidget::styledOnceNotAtEveryResize()
{
    Bar bar;
    bar.widget->resize(900, 40);
    bar.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.widget));
    QToolButton *next = bar.button("ptbtn_page_next");
    QVERIFY(!next->styleSheet().isEmpty());
    QVERIFY(!bar.rows()->styleSheet().isEmpty());

    // The counter is installed only after the first show, so the initial styling is not counted.
    int restyled = 0;
    EventCounter counter(QEvent::StyleChange, &restyled);
    // findChildren returns only the bar's descendants, so the bar's own events are not counted.
    for (QWidget *w : bar.widget->findChildren<QWidget *>())
        w->installEventFilter(&counter);
    bar.widget->resize(700, 40);
    bar.widget->hide();
    bar.widget->show();
    // Any events queued by the resize, hide and show are delivered before the count is read.
    QCoreApplication::processEvents();
    QCOMPARE(restyled, 0);
}

#include "tst_uxpagewidget.moc"
