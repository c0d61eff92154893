#include "analysismodesetting.h"
#include "ecgsetting.h"
#include "exportsetting.h"
#include "settingtestenv.h"
#include "stdecgsetting.h"
#include "testdata.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxqss.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>
#include "veltrintest.h"

// The settings window: the remembered view, saving on OK and apply, failed
// saves, the one update signal at close, and the reserved pages.
class TstEcgSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstOpening();
    void restoreView_data();
    void restoreView();
    void closeRemembersView();
    void earlierFileWrittenBackIdentically();
    void updateSignal_data();
    void updateSignal();
    void failedSavesAreEachReported();
    void refusedPortKeepsWindowOpen();
    void reservedPages();
    void exportReaderAlwaysTrue();
    void openInFrame();
    void navigationRowsAtFullHeight_data();
    void navigationRowsAtFullHeight();

private:
    // A window whose buttons are pressed by name; it deletes itself on close.
    static EcgSetting *open() { return new EcgSetting; }
    static void click(EcgSetting *w, const char *button) { part<QPushButton>(w, button)->click(); }
};

void TstEcgSetting::initTestCase()
{
    UxHintWindow::instance()->setTestMode(true);
}

void TstEcgSetting::init()
{
    UxHintWindow::instance()->clearTestRecords();
}

void TstEcgSetting::firstOpening()
{
    SettingTestEnv env;
    EcgSetting *w = open();
    auto *list = part<QListWidget>(w, "listWidget");
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(part<QStackedWidget>(w, "stackedWidget")->currentWidget(), w->page(EcgSetting::PageSample));
    QCOMPARE(list->count(), int(EcgSetting::PageCount));
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->isHidden(), row >= EcgSetting::PageVcg && row <= EcgSetting::PageHrv);
    QCOMPARE(list->property("custom").toString(), QStringLiteral("ecg_setting"));
    delete w;
}

void TstEcgSetting::restoreView_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("row");       // expected current list row
    QTest::addColumn<int>("page");      // expected stack index
    QTest::addColumn<int>("tab");       // expected index inside that page

    QTest::newRow("export second sub-page") << QByteArray(R"({"SettingUi":{"ListIndex":8,"TabIndex":1}})") << 8 << 8 << 1;
    // A row that is no shown page opens the sampling page with its row
    // highlighted, never a page beside a highlight elsewhere (or none).
    QTest::newRow("hidden time-vector page") << QByteArray(R"({"SettingUi":{"ListIndex":3,"TabIndex":0}})") << 0 << 0 << 0;
    QTest::newRow("resting 6-lead") << QByteArray(R"({"SettingUi":{"ListIndex":1,"TabIndex":4}})") << 1 << 1 << 4;
    QTest::newRow("index beyond the pages") << QByteArray(R"({"SettingUi":{"ListIndex":12,"TabIndex":3}})") << 0 << 0 << 0;
    QTest::newRow("negative index") << QByteArray(R"({"SettingUi":{"ListIndex":-1,"TabIndex":3}})") << 0 << 0 << 0;
    QTest::newRow("missing keys") << QByteArray(R"({"SettingUi":{}})") << 0 << 0 << 0;
}

void TstEcgSetting::restoreView()
{
    QFETCH(QByteArray, section);
    QFETCH(int, row);
    QFETCH(int, page);
    QFETCH(int, tab);
    SettingTestEnv env;
    QVERIFY(EcgPersonalConfig::setCorvaneSettingUi(section));
    EcgSetting *w = open();
    QCOMPARE(part<QListWidget>(w, "listWidget")->currentRow(), row);
    QCOMPARE(part<QStackedWidget>(w, "stackedWidget")->currentIndex(), page);
    int shownTab = 0;
    if (page == EcgSetting::PageExport)
        shownTab = static_cast<ExportSetting *>(w->page(page))->getTabIndex();
    else if (page == EcgSetting::PageStdEcg)
        shownTab = static_cast<StdEcgSetting *>(w->page(page))->getTabIndex();
    QCOMPARE(shownTab, tab);
    delete w;
}

void TstEcgSetting::closeRemembersView()
{
    SettingTestEnv env;
    EcgSetting *w = open();
    part<QListWidget>(w, "listWidget")->setCurrentRow(EcgSetting::PageExport);
    QCOMPARE(part<QStackedWidget>(w, "stackedWidget")->currentIndex(), int(EcgSetting::PageExport));
    static_cast<ExportSetting *>(w->page(EcgSetting::PageExport))->setTabIndex(1);
    QPointer<EcgSetting> guard(w);
    click(w, "pbtn_cancle");
    flushDeletes();
    QVERIFY(guard.isNull());  // deleted on close
    QCOMPARE(env.section(QStringLiteral("CorvaneSettingUi")).value(QLatin1String("SettingUi")).toObject(),
             obj(R"({"ListIndex":8,"TabIndex":1})"));

    EcgSetting *again = open();
    QCOMPARE(part<QStackedWidget>(again, "stackedWidget")->currentIndex(), int(EcgSetting::PageExport));
    QCOMPARE(static_cast<ExportSetting *>(again->page(EcgSetting::PageExport))->getTabIndex(), 1);
    delete again;
}

// corvane.json as the earlier reader and writer of the view kept it: opened on
// its page and closed in the same second, the file comes back byte for byte.
void TstEcgSetting::earlierFileWrittenBackIdentically()
{
    SettingTestEnv env;
    QFile fixture(testDataPath(QStringLiteral("settings/corvane-earlier.json")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray earlier = fixture.readAll();
    env.writeFile(earlier);
    UxTestClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));

    EcgSetting *w = open();
    QCOMPARE(part<QStackedWidget>(w, "stackedWidget")->currentIndex(), int(EcgSetting::PageExport));
    QCOMPARE(static_cast<ExportSetting *>(w->page(EcgSetting::PageExport))->getTabIndex(), 1);
    click(w, "pbtn_cancle");
    flushDeletes();
    QFile file(EcgPersonalConfig::configFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

void TstEcgSetting::updateSignal_data()
{
    QTest::addColumn<QStringList>("buttons");  // pressed in order; the last one closes unless it is apply
    QTest::addColumn<int>("updates");
    QTest::addColumn<bool>("saved");

    QTest::newRow("cancel only") << QStringList{ "pbtn_cancle" } << 0 << false;
    QTest::newRow("ok") << QStringList{ "pbtn_ok" } << 1 << true;
    QTest::newRow("apply then cancel") << QStringList{ "pbtn_apply", "pbtn_cancle" } << 1 << true;
    QTest::newRow("apply twice then ok") << QStringList{ "pbtn_apply", "pbtn_apply", "pbtn_ok" } << 1 << true;
    QTest::newRow("apply, frame closes") << QStringList{ "pbtn_apply" } << 1 << true;
}

void TstEcgSetting::updateSignal()
{
    QFETCH(QStringList, buttons);
    QFETCH(int, updates);
    QFETCH(bool, saved);
    SettingTestEnv env;
    EcgSetting *w = open();
    QSignalSpy update(w, &EcgSetting::sigSettingUpdate);
    QSignalSpy closing(w, &EcgSetting::sigClose);
    QPointer<EcgSetting> guard(w);
    for (const QString &name : buttons) {
        QCOMPARE(update.count(), 0);  // never before the close
        click(w, name.toLatin1().constData());
    }
    if (guard)
        w->close();  // the frame closes it (again, after OK or cancel)
    flushDeletes();
    QVERIFY(guard.isNull());
    QCOMPARE(update.count(), updates);
    QCOMPARE(closing.count(), buttons.last() == QLatin1String("pbtn_apply") ? 0 : 1);
    // Saving wrote all three page sections.
    for (const char *key : { "CorvaneSettingSample", "CorvaneSettingStdecg", "CorvaneSettingExport" })
        QCOMPARE(!env.section(QLatin1String(key)).isEmpty(), saved);
    QVERIFY(UxHintWindow::instance()->testRecords().isEmpty());
}

void TstEcgSetting::failedSavesAreEachReported()
{
    SettingTestEnv env;
    EcgSetting *w = open();
    // corvane.json cannot be replaced while a directory stands in its place.
    QVERIFY(QDir().mkpath(EcgPersonalConfig::configFile() + QStringLiteral("/blocked")));
    QSignalSpy update(w, &EcgSetting::sigSettingUpdate);
    QPointer<EcgSetting> guard(w);
    click(w, "pbtn_apply");
    QVERIFY(guard);  // apply keeps the window open after failures
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 3);  // each save ran and each failure has its box
    QStringList texts;
    for (const UxHintRecord &box : boxes) {
        QCOMPARE(box.iconType, int(UxMessageBox::Warning));
        QCOMPARE(box.buttons, int(UxMessageBox::Ok));
        QCOMPARE(box.title, w->windowTitle());
        QVERIFY(box.text.endsWith(QStringLiteral("！")));
        texts << box.text;
    }
    texts.removeDuplicates();
    QCOMPARE(texts.size(), 3);  // the user learns which page was lost
    click(w, "pbtn_cancle");
    flushDeletes();
    QCOMPARE(update.count(), 1);  // the main window still re-reads
}

// OK with a serial port that cannot be opened: the box names it, the window
// stays open with the typed text, and the stored acquisition settings stay.
void TstEcgSetting::refusedPortKeepsWindowOpen()
{
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingSample"),
                     obj(R"({"SampleSetting":{"DeviceType":4,"ConnectType":1,"SerialPort":"/dev/pts/901"}})"));
    EcgSetting *w = open();
    w->setWindowTitle(QStringLiteral("系统设置"));
    QSignalSpy update(w, &EcgSetting::sigSettingUpdate);
    QPointer<EcgSetting> guard(w);
    auto *port = part<QComboBox>(w->page(EcgSetting::PageSample), "pcbbox_serial_port");
    QCOMPARE(port->currentText(), QStringLiteral("/dev/pts/901"));
    port->setEditText(QStringLiteral("/dev/pts/no-such-port"));
    click(w, "pbtn_ok");
    QVERIFY(guard);
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("系统设置"));
    QCOMPARE(boxes.first().iconType, int(UxMessageBox::Warning));
    QVERIFY2(boxes.first().text.startsWith(QStringLiteral("串口“/dev/pts/no-such-port”无法打开（")),
             qPrintable(boxes.first().text));
    QCOMPARE(port->currentText(), QStringLiteral("/dev/pts/no-such-port"));
    QCOMPARE(env.section(QStringLiteral("CorvaneSettingSample")).value("SampleSetting").toObject().value("SerialPort"),
             QJsonValue(QStringLiteral("/dev/pts/901")));
    // The pages that could be saved are; the main window re-reads at close.
    QVERIFY(!env.section(QStringLiteral("CorvaneSettingStdecg")).isEmpty());
    click(w, "pbtn_cancle");
    flushDeletes();
    QVERIFY(!guard);
    QCOMPARE(update.count(), 1);
}

void TstEcgSetting::reservedPages()
{
    SettingTestEnv env;
    EcgSetting *w = open();
    const char *names[] = { "VcgSetting", "TvcgSetting", "VlpSetting", "FcgSetting", "QtdSetting", "HrvSetting" };
    for (int index = EcgSetting::PageVcg; index <= EcgSetting::PageHrv; ++index) {
        auto *page = qobject_cast<AnalysisModeSetting *>(w->page(index));
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), names[index - EcgSetting::PageVcg]);
        auto *tabs = part<QTabWidget>(page, "tabWidget");
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("常规"));
        page->setTabIndex(3);
        QCOMPARE(page->getTabIndex(), 0);
        QVERIFY(page->updateConfig(QString()));
        QVERIFY(page->updateConfig(QStringLiteral("{}")));
    }
    click(w, "pbtn_ok");
    flushDeletes();
    // Saving touches none of their sections.
    for (const char *key : { "CorvaneSettingVcg", "CorvaneSettingTvcg", "CorvaneSettingVlp",
                             "CorvaneSettingFcg", "CorvaneSettingQtd", "CorvaneSettingHrv" })
        QVERIFY(env.section(QLatin1String(key)).isEmpty());
}

void TstEcgSetting::exportReaderAlwaysTrue()
{
    SettingTestEnv env;  // no export section: both parts fall back to their defaults
    ExportSettingInfo info;
    QString error;
    QVERIFY(!EcgSetting::readBaseExportConfig(info.baseExport, error));
    QVERIFY(!EcgSetting::readStdEcgExportConfig(info.stdEcgExport, error));
    error.clear();
    QVERIFY(EcgSetting::readExportConfig(info, error));
    QVERIFY(!error.isEmpty());
}

void TstEcgSetting::openInFrame()
{
    SettingTestEnv env;
    QWidget owner;
    owner.resize(1200, 900);
    owner.show();
    EcgSetting *w = EcgSetting::openInFrame(&owner, QStringLiteral("1"), QStringLiteral("1.0.4.23"),
                                            QStringLiteral("2026-12-14"));
    QPointer<QWidget> frame(w->window());
    QVERIFY(frame && frame != w);
    QCOMPARE(frame->size(), QSize(980, 720));
    QCOMPARE(w->windowTitle(), QStringLiteral("系统设置"));
    QSignalSpy update(w, &EcgSetting::sigSettingUpdate);
    click(w, "pbtn_ok");
    flushDeletes();
    QVERIFY(frame.isNull());  // the frame went with the window
    QCOMPARE(update.count(), 1);
}

void TstEcgSetting::navigationRowsAtFullHeight_data()
{
    QTest::addColumn<QByteArray>("section");   // the remembered view, empty for none
    QTest::newRow("first opening") << QByteArray();
    QTest::newRow("remembered export page") << QByteArray(R"({"SettingUi":{"ListIndex":8,"TabIndex":1}})");
}

// Opened as the program opens it (its style sheet, its font, in the frame):
// every shown row of the navigation list is at least as tall as the style
// asks and as its bold text needs, no two rows overlap, and a click anywhere
// on the list, between two rows included, shows the page of the row it
// highlights.
void TstEcgSetting::navigationRowsAtFullHeight()
{
    QFETCH(QByteArray, section);
    SettingTestEnv env;
    if (!section.isEmpty())
        QVERIFY(EcgPersonalConfig::setCorvaneSettingUi(section));
    UxQss qss;
    qApp->setStyleSheet(qss.defaultStyle(UxQss::AllStyles));
    QWidget owner;
    owner.resize(1200, 900);
    owner.show();
    EcgSetting *w = EcgSetting::openInFrame(&owner, QStringLiteral("1"), QStringLiteral("1.0.4.23"),
                                            QStringLiteral("2026-12-14"));
    QVERIFY(QTest::qWaitForWindowExposed(w->window()));
    auto *list = part<QListWidget>(w, "listWidget");
    auto *pages = part<QStackedWidget>(w, "stackedWidget");

    QList<int> shown;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            shown << row;
    }
    QVERIFY(shown.size() >= 2);
    const int styleMinimum = 40;   // the "ecg_setting" rows' min-height
    QRect previous;
    for (int row : shown) {
        QListWidgetItem *item = list->item(row);
        const QRect rect = list->visualItemRect(item);
        const int textHeight = QFontMetrics(item->font()).height();
        QVERIFY2(rect.height() >= qMax(styleMinimum, textHeight),
                 qPrintable(QStringLiteral("%1: %2 px").arg(item->text()).arg(rect.height())));
        QVERIFY2(previous.isNull() || rect.top() > previous.bottom(), qPrintable(item->text()));
        previous = rect;
    }

    // Every fourth pixel down the rows, and each boundary between two rows.
    QList<int> ys;
    for (int y = list->visualItemRect(list->item(shown.first())).top(); y <= previous.bottom(); y += 4)
        ys << y;
    for (int i = 1; i < shown.size(); ++i)
        ys << list->visualItemRect(list->item(shown[i])).top() << list->visualItemRect(list->item(shown[i])).top() - 1;
    for (int y : ys) {
        const QPoint at(list->viewport()->width() / 2, y);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        const QList<QListWidgetItem *> highlighted = list->selectedItems();
        QVERIFY2(highlighted.size() == 1, qPrintable(QString::number(y)));
        const int row = list->row(highlighted.first());
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(pages->currentIndex(), row);
        QCOMPARE(list->itemAt(at), highlighted.first());
    }
    // Keyboard and a click with Ctrl (which would clear the selection) agree too.
    QTest::keyClick(list->viewport(), Qt::Key_Down);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->currentItem()).center());
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{ list->currentItem() });
    QCOMPARE(pages->currentIndex(), list->currentRow());

    w->window()->close();
    flushDeletes();
    qApp->setStyleSheet(QString());
}

VELTRIN_TEST_MAIN(TstEcgSetting)
#include "tst_ecgsetting.moc"
