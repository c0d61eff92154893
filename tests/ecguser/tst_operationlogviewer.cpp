/*
 * Drives the operation-log viewer through a full run: the shared logger is configured from the
 * build's log4qt config, EcgUser starts, "admin" logs in by signal, and the user-management window
 * is found among the visible frames. The viewer's rows are compared with operationLogLines from
 * the scratch directory, reversed because the viewer shows newest first. Hint-window test mode and
 * a preset dialog provider answer every box and file question. Both the provider and the quit
 * handler are reset at the end.
 */
#include "ecglog.h"
#include "ecguser.h"
#include "operationlog.h"
#include "tempappdir.h"
#include "userlogin.h"
#include "usermgr.h"
#include "uxcombobox.h"
#include "uxdialogprovider.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "uxsqltablemodel.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

// From start-up to the operation-log viewer: the administrator logs in,
// opens "日志" from user management, sees the lines written since start-up,
// filters and exports them, and a second opening adds nothing twice.
class TstOperationLogViewer : public QObject
{
    Q_OBJECT

private slots:
    void administratorReadsTheLog();

private:
    // Clicks the log button and waits for the viewer's first import.
    static EcgLog *openViewer(UserMgr *window);
    static QStringList shownTexts(EcgLog *viewer);
};

// Finds the viewer by its frame's title. It returns null when no such frame exists or
// sigJobFinished does not arrive within ten seconds.
EcgLog *TstOperationLogViewer::openViewer(UserMgr *window)
{
    part<QToolButton>(window, "ptbtn_log")->click();
    EcgLog *viewer = nullptr;
    for (UxMainWidget *frame : visibleWindows<UxMainWidget>()) {
        if (frame->windowTitle() == QStringLiteral("日志"))
            viewer = frame->findChild<EcgLog *>();
    }
    if (!viewer)
        return nullptr;
    QSignalSpy finished(viewer, &EcgLog::sigJobFinished);
    return finished.wait(10000) ? viewer : nullptr;
}

// The rows as "user|text", newest first.
QStringList TstOperationLogViewer::shownTexts(EcgLog *viewer)
{
    QAbstractItemModel *model = part<QTableView>(viewer, "tableView")->model();
    QStringList texts;
    // A missing model gives an empty list; rows are read through UxSqlTableModel's column
    // constants.
    for (int r = 0; model && r < model->rowCount(); ++r)
        texts.append(model->index(r, UxSqlTableModel::UserColumn).data().toString() + QLatin1Char('|')
                     + model->index(r, UxSqlTableModel::TextColumn).data().toString());
    return texts;
}

// Takes its list by value and returns it reversed, so file order can be compared with the viewer's
// newest-first order.
static QStringList reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

void TstOperationLogViewer::administratorReadsTheLog()
{
    TempAppDir dir;
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
    UxPresetDialogProvider dialogs;
    UxDialogProvider::setInstance(&dialogs);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    // As the program starts: the writer's user, then its configuration.
    UxLog4Qt::instance()->setUser(QStringLiteral("admin"));
    QVERIFY(UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf")));
    UxLog4Qt::instance()->reopen();
    // An empty handler, so closing windows never ends the test process.
    EcgUser::setQuitHandler([] {});

    EcgUser user;
    user.start();
    QList<UserLogin *> logins = visibleWindows<UserLogin>();
    QCOMPARE(logins.size(), 1);
    emit logins.at(0)->sigLoginOperate(QStringLiteral("admin"));
    logins.at(0)->close();
    flushDeletes();
    UserMgr *window = nullptr;
    for (UxMainWidget *frame : visibleWindows<UxMainWidget>()) {
        // Keeps the first frame that holds a UserMgr.
        if (!window)
            window = frame->findChild<UserMgr *>();
    }
    QVERIFY(window);

    // Lines come back in the same "user|text" form that shownTexts builds.
    const QStringList written = operationLogLines(dir.path());
    QVERIFY(written.contains(QStringLiteral("admin|【运行】Meridel Veltrin：成功")));
    QVERIFY(written.contains(QStringLiteral("admin|【登录】“admin”：成功")));

    QPointer<EcgLog> viewer = openViewer(window);
    QVERIFY(viewer);
    QVERIFY(viewer->window()->minimumWidth() >= 900 && viewer->window()->minimumHeight() >= 680);
    QCOMPARE(shownTexts(viewer), reversed(written));

    // Filter by user and level, then export a workbook.
    auto *combo = part<UxComboBox>(viewer, "pcbbox_user");
    const int admin = combo->findText(QStringLiteral("admin"));
    // Index 0 is not "admin", so a real change of selection is made.
    QVERIFY(admin > 0);
    combo->setCurrentIndex(admin);
    // setCurrentIndex does not emit activated, and activated is the signal that drives the filter.
    emit combo->activated(admin);
    // Each checkbox is clicked twice, so the filters are back at their start before the export.
    part<QCheckBox>(viewer, "pchbox_info")->click();
    QCOMPARE(shownTexts(viewer), reversed(written));
    part<QCheckBox>(viewer, "pchbox_info")->click();
    part<QCheckBox>(viewer, "pchbox_error")->click();
    QCOMPARE(shownTexts(viewer), QStringList());
    part<QCheckBox>(viewer, "pchbox_error")->click();

    const QString workbook = dir.filePath(QStringLiteral("export/log.xlsx"));
    QDir().mkpath(QFileInfo(workbook).absolutePath());
    // The preset provider answers the save question with this path.
    dialogs.queueAnswer(workbook);
    part<QPushButton>(viewer, "pbtn_export")->click();
    QSignalSpy exported(viewer.data(), &EcgLog::sigJobFinished);
    QVERIFY(exported.wait(10000));
    // One closing box, which names where the workbook went.
    QCOMPARE(UxHintWindow::instance()->testRecords().size(), 1);
    QVERIFY(UxHintWindow::instance()->testRecords().first().text.endsWith(QDir::toNativeSeparators(workbook)));
    QFile file(workbook);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An xlsx workbook is a zip archive, so it begins with "PK".
    QVERIFY(file.read(2) == "PK");

    // Close the viewer's frame and open it again: nothing comes twice.
    viewer->window()->close();
    flushDeletes();
    QVERIFY(viewer.isNull());
    // Exactly one new line between the openings; the second viewer must show it once and repeat no
    // earlier row.
    UxLog4Qt::instance()->info(QStringLiteral("between the two openings"));
    viewer = openViewer(window);
    QVERIFY(viewer);
    const QStringList again = operationLogLines(dir.path());
    QCOMPARE(again, written + QStringList{ QStringLiteral("admin|between the two openings") });
    QCOMPARE(shownTexts(viewer), reversed(again));

    viewer->window()->close();
    window->window()->close();
    flushDeletes();
    // Closing user management opened a new login window, which is removed here.
    for (UserLogin *login : visibleWindows<UserLogin>())
        delete login;
    // dialogs is a local object, so the global provider must not keep pointing at it.
    UxDialogProvider::setInstance(nullptr);
    EcgUser::setQuitHandler({});
}

VELTRIN_TEST_MAIN(TstOperationLogViewer)
#include "tst_operationlogviewer.moc"
