/*
 * Drives the operation-log viewer as a widget under QtTest. Each test gets a fresh program
 * directory whose live log holds five lines, one per level, from three users, opens a viewer and
 * waits for sigJobFinished before reading the table model. Save dialogs are answered through a
 * preset provider and message boxes are recorded in test mode, so exports and warnings are checked
 * by their texts without user input. The static fetch limit, the dialog provider and the viewer
 * are all put back in cleanup. The viewer is tracked by a QPointer, so one that has already
 * deleted itself is not deleted twice.
 */
#include "ecglog.h"
#include "ecglogdbsql.h"
#include "ecglogplan.h"
#include "ecglogtestenv.h"
#include "uxclock.h"
#include "uxcombobox.h"
#include "uxdialogprovider.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxsqltablemodel.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTextDocument>
#include <QTranslator>
#include <QStandardPaths>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

// The log viewer: the import on every show, the filters, the time-range
// warning, the header sort, the export through the worker, and the controls
// held while a job runs.
class TstEcgLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showImportsAndListsNewestFirst();
    void filters_data();
    void filters();
    void endBeforeStartWarns();
    void headerSort();
    void rangeFarFromFirstRowShowsAfterWorker();
    void secondShowReplacesModel();
    void exportSelection_data();
    void exportSelection();
    void failedExportQueryIsAFailure();
    void closeWhileImporting();
    void exportFollowsShownOrder();
    void longMessageInToolTip();
    void textsFollowTheLanguage();

private:
    EcgLog *openViewer();
    static QStringList shownTexts(EcgLog *viewer, int column = UxSqlTableModel::TextColumn);
    static bool waitJob(EcgLog *viewer);

    // A new environment is made in init and reset in cleanup, so each test has its own directory
    // and database.
    std::unique_ptr<EcgLogTestEnv> m_env;
    // Captured when the object is built, before any test changes the static limit, so cleanup can
    // restore it.
    int m_defaultLimit = EcgLogPlan::fetchLimit();
    // Reset in each init so queued answers and recorded calls do not carry over between tests.
    UxPresetDialogProvider m_dialogs;
    QPointer<EcgLog> m_viewer;
};

void TstEcgLog::init()
{
    m_env.reset(new EcgLogTestEnv);
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
    m_dialogs = UxPresetDialogProvider();
    UxDialogProvider::setInstance(&m_dialogs);
    // Writing no lines only creates the log directory and the file. The open below truncates the
    // file and writes rows a to e. User o'neil carries an apostrophe into the filter text.
    QVERIFY(EcgLogTestEnv::writeLines(m_env->livePath(), {}));
    QFile file(m_env->livePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2021-09-02 10:00:00|INFO|wang|a\n"
               "2021-09-03 10:00:00|WARN|o'neil|b\n"
               "2021-09-04 10:00:00|DEBUG|li|c\n"
               "2021-09-21 10:00:00|ERROR|wang|d\n"
               "2021-09-22 10:00:00|FATAL|li|e\n");
}

void TstEcgLog::cleanup()
{
    // The limit is restored and the viewer deleted (a null QPointer deletes nothing). The provider
    // is cleared before the environment closes the database.
    EcgLogPlan::setFetchLimit(m_defaultLimit);
    delete m_viewer;
    UxDialogProvider::setInstance(nullptr);
    m_env.reset();
}

bool TstEcgLog::waitJob(EcgLog *viewer)
{
    // The spy is made after the caller's action. wait runs the event loop for up to ten seconds
    // and returns false on timeout.
    QSignalSpy spy(viewer, &EcgLog::sigJobFinished);
    return spy.wait(10000);
}

EcgLog *TstEcgLog::openViewer()
{
    // Showing the viewer starts its import. nullptr means no job finished in time, and every
    // caller checks it with QVERIFY.
    m_viewer = new EcgLog;
    m_viewer->setWindowTitle(QStringLiteral("日志"));
    m_viewer->resize(900, 680);
    m_viewer->show();
    if (!waitJob(m_viewer))
        return nullptr;
    return m_viewer;
}

QStringList TstEcgLog::shownTexts(EcgLog *viewer, int column)
{
    QAbstractItemModel *model = part<QTableView>(viewer, "tableView")->model();
    QStringList texts;
    // The model may still be null, and then the list stays empty.
    for (int r = 0; model && r < model->rowCount(); ++r)
        texts.append(model->index(r, column).data().toString());
    return texts;
}

void TstEcgLog::showImportsAndListsNewestFirst()
{
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    QCOMPARE(shownTexts(viewer), QStringList({ "e", "d", "c", "b", "a" }));
    auto *combo = part<UxComboBox>(viewer, "pcbbox_user");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    // The empty first entry stands for all users. The rest follow the users as the rows list them.
    QCOMPARE(items, QStringList({ "", "wang", "o'neil", "li" }));
    // The start edit begins at the oldest row's time, row a.
    QCOMPARE(part<QDateTimeEdit>(viewer, "pdtedit_start")->dateTime(),
             QDateTime(QDate(2021, 9, 2), QTime(10, 0, 0)));
    QAbstractItemModel *model = part<QTableView>(viewer, "tableView")->model();
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("消息描述"));
    // The wait box's text is recorded during the import, and the box is closed again once the job
    // finishes.
    QCOMPARE(UxHintWindow::instance()->testWaitTexts().value(0), QStringLiteral("正在导入日志信息，请等待……"));
    QVERIFY(!UxHintWindow::instance()->isWaitBoxOpen());
    QVERIFY(part<QPushButton>(viewer, "pbtn_export")->isEnabled());
}

void TstEcgLog::filters_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("levels"); // object names of the boxes to click
    QTest::addColumn<QStringList>("texts");

    // The user and level filters combine. No level box clicked means every level, and li with WARN
    // matches no row.
    QTest::newRow("empty entry, no level") << "" << QStringList() << QStringList{ "e", "d", "c", "b", "a" };
    QTest::newRow("user wang") << "wang" << QStringList() << QStringList{ "d", "a" };
    QTest::newRow("user with a quote") << "o'neil" << QStringList() << QStringList{ "b" };
    QTest::newRow("levels INFO and ERROR") << "" << QStringList{ "pchbox_info", "pchbox_error" }
                                           << QStringList{ "d", "a" };
    QTest::newRow("li and FATAL") << "li" << QStringList{ "pchbox_fatal" } << QStringList{ "e" };
    QTest::newRow("li and WARN") << "li" << QStringList{ "pchbox_warn" } << QStringList();
}

void TstEcgLog::filters()
{
    QFETCH(QString, user);
    QFETCH(QStringList, levels);
    QFETCH(QStringList, texts);

    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    auto *combo = part<UxComboBox>(viewer, "pcbbox_user");
    const int index = combo->findText(user);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the signal a user's choice would send is emitted
    // by hand.
    emit combo->activated(index);
    for (const QString &box : levels)
        part<QCheckBox>(viewer, box.toLatin1().constData())->click();
    QCOMPARE(shownTexts(viewer), texts);
}

void TstEcgLog::endBeforeStartWarns()
{
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    part<QCheckBox>(viewer, "pchbox_error")->click();
    auto *start = part<QDateTimeEdit>(viewer, "pdtedit_start");
    auto *end = part<QDateTimeEdit>(viewer, "pdtedit_end");
    // The end is set first and is valid, so the filter gains the end bound and no box appears.
    end->setDateTime(QDateTime(QDate(2021, 9, 22), QTime(10, 0, 0)));
    const QString filter = viewer->tableModel()->filter();
    QVERIFY(filter.contains(QStringLiteral("dateTime <= '2021-09-22 10:00:00'")));
    QVERIFY(UxHintWindow::instance()->testRecords().isEmpty());
    // A start one second after the end raises the warning. The filter stays as it was, still ERROR
    // up to the end, so only d is shown.
    start->setDateTime(QDateTime(QDate(2021, 9, 22), QTime(10, 0, 1)));

    const QList<UxHintRecord> records = UxHintWindow::instance()->testRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().text, QStringLiteral("时间设置异常！\n        开始时间：2021-09-22 10:00:01\n"
                                                  "        结束时间：2021-09-22 10:00:00\n"));
    QCOMPARE(records.first().title, QStringLiteral("日志"));
    QCOMPARE(records.first().iconType, int(UxMessageBox::Warning));
    QCOMPARE(viewer->tableModel()->filter(), filter);
    QCOMPARE(shownTexts(viewer), QStringList({ "d" }));
}

void TstEcgLog::headerSort()
{
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    auto *table = part<QTableView>(viewer, "tableView");
    QHeaderView *header = table->horizontalHeader();
    // Clicks the middle of a section in viewport coordinates, as a user would, so the header's own
    // sort handling runs.
    const auto clickSection = [header](int section) {
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // The first click sorts users ascending (li first, wang last), and the second click reverses
    // the order.
    clickSection(UxSqlTableModel::UserColumn);
    QCOMPARE(shownTexts(viewer, UxSqlTableModel::UserColumn).first(), QStringLiteral("li"));
    QCOMPARE(shownTexts(viewer, UxSqlTableModel::UserColumn).last(), QStringLiteral("wang"));
    clickSection(UxSqlTableModel::UserColumn);
    QCOMPARE(shownTexts(viewer, UxSqlTableModel::UserColumn).first(), QStringLiteral("wang"));
    clickSection(UxSqlTableModel::DateTimeColumn);
    QCOMPARE(shownTexts(viewer), QStringList({ "a", "b", "c", "d", "e" }));
}

void TstEcgLog::rangeFarFromFirstRowShowsAfterWorker()
{
    // With a fetch limit of one row, every range of two or more rows walks;
    // one that leaves out the first row of the walk has its end id read by
    // the worker first, and then shows the same rows.
    EcgLogPlan::setFetchLimit(1);
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    const auto waitRows = [viewer] {
        QTRY_VERIFY_WITH_TIMEOUT(!viewer->queryPending(), 10000);
    };
    auto *start = part<QDateTimeEdit>(viewer, "pdtedit_start");
    auto *end = part<QDateTimeEdit>(viewer, "pdtedit_end");
    // The end date keeps rows a, b and c, ids 1 to 3. The newest-first walk starts at e, outside
    // the range, so the query waits for the worker to read the end id, and the filter then holds
    // "id <= 3".
    end->setDateTime(QDateTime(QDate(2021, 9, 10), QTime(0, 0, 0)));
    QVERIFY(viewer->queryPending());
    waitRows();
    QCOMPARE(shownTexts(viewer), QStringList({ "c", "b", "a" }));
    QVERIFY(viewer->tableModel()->filter().contains(QStringLiteral("id <= 3")));

    // Oldest first: the walk starts in the range, at once.
    auto *table = part<QTableView>(viewer, "tableView");
    // The indicator is set first, then the signal a click sends is emitted. The ascending walk
    // starts at a, inside the range, so no worker is needed.
    table->horizontalHeader()->setSortIndicator(UxSqlTableModel::IdColumn, Qt::AscendingOrder);
    emit table->horizontalHeader()->sectionClicked(UxSqlTableModel::IdColumn);
    QVERIFY(!viewer->queryPending());
    QCOMPARE(shownTexts(viewer), QStringList({ "a", "b", "c" }));

    // A level chosen while the worker reads comes after it, on the rows of
    // the new start.
    start->setDateTime(QDateTime(QDate(2021, 9, 3), QTime(0, 0, 0)));
    QVERIFY(viewer->queryPending());
    part<QCheckBox>(viewer, "pchbox_warn")->click();
    waitRows();
    QCOMPARE(shownTexts(viewer), QStringList({ "b" }));
    // Clearing WARN again shows b and c, still in ascending order.
    part<QCheckBox>(viewer, "pchbox_warn")->click();
    waitRows();
    QCOMPARE(shownTexts(viewer), QStringList({ "b", "c" }));
    EcgLogPlan::setFetchLimit(m_defaultLimit);
}

void TstEcgLog::secondShowReplacesModel()
{
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    auto *combo = part<UxComboBox>(viewer, "pcbbox_user");
    // Index 1 is wang.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(shownTexts(viewer), QStringList({ "d", "a" }));
    const QPointer<UxSqlTableModel> first = viewer->tableModel();

    // New lines and an earlier one arrive before the second show.
    QVERIFY(EcgLogTestEnv::writeLines(m_env->livePath(), {}));
    QFile file(m_env->livePath());
    QVERIFY(file.open(QIODevice::Append));
    file.write("2021-08-01 09:00:00|INFO|zhao|f\n");
    file.close();
    viewer->hide();
    viewer->show();
    QVERIFY(waitJob(viewer));
    // The second show deletes the first model and resets the filter, the user choice and the start
    // time. The new user zhao is appended at the end of the list.
    QVERIFY(first.isNull());
    QVERIFY(viewer->tableModel());
    QCOMPARE(viewer->tableModel()->filter(), QString());
    // f comes first though its time is the oldest: the default order follows the import, latest
    // first, not the time.
    QCOMPARE(shownTexts(viewer), QStringList({ "f", "e", "d", "c", "b", "a" }));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->itemText(4), QStringLiteral("zhao"));
    QCOMPARE(part<QDateTimeEdit>(viewer, "pdtedit_start")->dateTime(), QDateTime(QDate(2021, 8, 1), QTime(9, 0, 0)));
}

void TstEcgLog::exportSelection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("starts");

    // Text, workbook and xml are chosen by extension, case-insensitively (LOG.TXT). A name such as
    // log.xml.bak is refused and shows the failure box.
    QTest::newRow("text") << "out.txt" << true << QByteArray("创建时间: 2026-12-01 08:00:00\n");
    QTest::newRow("LOG.TXT") << "LOG.TXT" << true << QByteArray("创建时间: ");
    QTest::newRow("workbook") << "out.xlsx" << true << QByteArray("PK");
    QTest::newRow("xml") << "out.xml" << true << QByteArray("<?xml");
    QTest::newRow("log.xml.bak") << "log.xml.bak" << false << QByteArray();
}

void TstEcgLog::exportSelection()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    QFETCH(QByteArray, starts);

    // The clock, fixed at 2026-12-01 08:00:00 for this scope, gives both the creation time written
    // in the file and the dialog's default name.
    UxTestClock clock;
    clock.setNow(QDateTime(QDate(2026, 12, 1), QTime(8, 0, 0)));
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    part<QCheckBox>(viewer, "pchbox_info")->click();
    const QString path = m_env->path() + QLatin1Char('/') + name;
    // The queued answer is the path the save dialog will return.
    m_dialogs.queueAnswer(path);
    part<QPushButton>(viewer, "pbtn_export")->click();
    QCOMPARE(m_dialogs.calls().size(), 1);
    QCOMPARE(m_dialogs.calls().first().caption, QStringLiteral("导出日志"));
    // The dialog starts in the user's documents (or home), never beside the
    // program.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    // The default name is the clock's time in yyyyMMddhhmmss form, here 20261201080000.
    QCOMPARE(m_dialogs.calls().first().dir, QDir(documents).filePath(QStringLiteral("20261201080000")));
    // Held while the query runs.
    QVERIFY(viewer->isBusy());
    QVERIFY(!part<QPushButton>(viewer, "pbtn_export")->isEnabled());
    QVERIFY(!part<QCheckBox>(viewer, "pchbox_info")->isEnabled());
    QVERIFY(waitJob(viewer));
    QVERIFY(part<QPushButton>(viewer, "pbtn_export")->isEnabled());

    QFile file(path);
    QCOMPARE(file.exists(), written);
    const QStringList boxes = EcgLogTestEnv::boxTexts();
    // A written file is named in a closing box, so the user knows where it went.
    QCOMPARE(boxes, written ? QStringList{ QStringLiteral("日志已导出到：\n") + QDir::toNativeSeparators(path) }
                            : QStringList{ QStringLiteral("导出日志异常！") });
    if (!written)
        return;
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith(starts));
    if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        // Only the INFO row, as the filter shows.
        QCOMPARE(content.count('\n'), 4);
        QVERIFY(content.contains("\twang\t\t\ta\t\t\n"));
    }
}

// A query that fails writes no file, not one with headers only.
void TstEcgLog::failedExportQueryIsAFailure()
{
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    const QString path = m_env->path() + QStringLiteral("/gone.txt");
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    // The table goes away under the viewer.
    QVERIFY(EcgLogDb::instance()->execSql(QStringLiteral("ALTER TABLE ecglog RENAME TO ecglog_old")));
    m_dialogs.queueAnswer(path);
    part<QPushButton>(viewer, "pbtn_export")->click();
    QVERIFY(waitJob(viewer));
    QCOMPARE(EcgLogTestEnv::boxTexts(), QStringList{ QStringLiteral("导出日志异常！") });
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file already at the chosen path keeps its earlier content after the failed export.
    QCOMPARE(file.readAll(), QByteArray("earlier"));
}

void TstEcgLog::closeWhileImporting()
{
    m_viewer = new EcgLog;
    m_viewer->show();
    // The quarter second lets the import start before the close.
    QTest::qWait(250); // the import has started
    QPointer<EcgLog> viewer = m_viewer;
    viewer->close(); // waits for the worker, then goes
    // Deferred deletions are processed, so the QPointer is null only if the viewer deleted itself
    // after the close.
    flushDeletes();
    QVERIFY(viewer.isNull());
    QVERIFY(!UxHintWindow::instance()->isWaitBoxOpen());
    // The import finished all the same or left the file for the next one.
    QVERIFY(EcgLogImport::importAll(m_env->livePath()));
    QCOMPARE(EcgLogTestEnv::tableTexts(), QStringList({ "a", "b", "c", "d", "e" }));
}

// The export writes the rows in the order the table shows them, and the
// next export starts in the folder of the last one.
void TstEcgLog::exportFollowsShownOrder()
{
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    QHeaderView *header = part<QTableView>(viewer, "tableView")->horizontalHeader();
    // Exports through a queued dialog answer, skips the first two non-empty lines of the file and
    // takes the fifth non-empty tab field of each remaining line as its text.
    const auto exportedTexts = [&](const QString &name) {
        const QString path = m_env->path() + QLatin1Char('/') + name;
        m_dialogs.queueAnswer(path);
        part<QPushButton>(viewer, "pbtn_export")->click();
        QStringList texts;
        if (!waitJob(viewer))
            return texts;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return texts;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines.mid(2))
            texts << line.split(QLatin1Char('\t'), Qt::SkipEmptyParts).value(4);
        return texts;
    };
    QCOMPARE(exportedTexts("newest.txt"), QStringList({ "e", "d", "c", "b", "a" }));
    const auto clickSection = [header](int section) {
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    clickSection(UxSqlTableModel::UserColumn);
    // Ascending by user gives li's c and e, then o'neil's b, then wang's a and d.
    QCOMPARE(shownTexts(viewer), QStringList({ "c", "e", "b", "a", "d" }));
    QCOMPARE(exportedTexts("byuser.txt"), shownTexts(viewer));
    clickSection(UxSqlTableModel::UserColumn);
    QCOMPARE(exportedTexts("byuserdown.txt"), shownTexts(viewer));
    clickSection(UxSqlTableModel::LevelColumn);
    QCOMPARE(exportedTexts("bylevel.txt"), shownTexts(viewer));
    // The last dialog opened in the directory of the previous export, the environment's path.
    QCOMPARE(m_dialogs.calls().last().dir.section(QLatin1Char('/'), 0, -2), m_env->path());
}

void TstEcgLog::longMessageInToolTip()
{
    // 300 characters followed by markup characters, to test both wrapping and escaping.
    const QString longText = QString(300, QLatin1Char('x')) + QStringLiteral(" <end> & more");
    QFile file(m_env->livePath());
    QVERIFY(file.open(QIODevice::Append));
    file.write("2021-09-23 10:00:00|INFO|wang|" + longText.toUtf8() + "\n");
    file.close();
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    QAbstractItemModel *model = part<QTableView>(viewer, "tableView")->model();
    const QString tip = model->index(0, UxSqlTableModel::TextColumn).data(Qt::ToolTipRole).toString();
    // A rich-text tool tip lets Qt wrap it. toPlainText recovering the exact text shows that
    // "<end>" and "&" were escaped.
    QVERIFY(Qt::mightBeRichText(tip)); // rich text: the tool tip wraps
    QTextDocument document;
    document.setHtml(tip);
    QCOMPARE(document.toPlainText(), longText);
    // Only the text column carries a tool tip.
    QVERIFY(model->index(0, UxSqlTableModel::UserColumn).data(Qt::ToolTipRole).isNull());
}

void TstEcgLog::textsFollowTheLanguage()
{
    EcgLog *viewer = openViewer();
    QVERIFY(viewer);
    QAbstractItemModel *model = part<QTableView>(viewer, "tableView")->model();
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELTRIN_BIN_DIR "/language/ecglog_en.qm")));
    QCoreApplication::installTranslator(&english);
    deliverLanguageChange();
    // Both texts are read before the translator is removed, and the Chinese texts must return once
    // it is gone.
    const QString header = model->headerData(4, Qt::Horizontal).toString();
    const QString button = part<QPushButton>(viewer, "pbtn_export")->text();
    QCoreApplication::removeTranslator(&english);
    deliverLanguageChange();
    QCOMPARE(header, QStringLiteral("Message"));
    QCOMPARE(button, QStringLiteral("Export"));
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("消息描述"));
    QCOMPARE(part<QPushButton>(viewer, "pbtn_export")->text(), QStringLiteral("导出"));
    // The logged lines stay as written.
    QCOMPARE(shownTexts(viewer), QStringList({ "e", "d", "c", "b", "a" }));
}

VELTRIN_TEST_MAIN(TstEcgLog)
#include "tst_ecglog.moc"
