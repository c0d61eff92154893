#ifndef ECGMGRTESTENV_H
#define ECGMGRTESTENV_H

#include "ecgfilelist.h"
#include "ecgmgr.h"
#include "operationlog.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxclock.h"
#include "uxlog4qt.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>

// A program directory with a report page over a new ecgmgr.db: the dated save
// directory is <dir>/ecg/20210929, the database <dir>/ecg/ecgmgr.db, the
// operation log <dir>/log/ecg-log.txt. The list's pauses are off.
class EcgMgrTestEnv : public TempAppDir
{
public:
    EcgMgrTestEnv()
    {
        // The configuration writes to ${VELTRIN_APP_DIR}/log/ecg-log.txt.
        UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
        UxLog4Qt::instance()->reopen();
        m_clock.setDelay(UxClock::ReportListRefresh, 0);
        m_clock.setDelay(UxClock::ReportThreadFinish, 0);
        QDir().mkpath(saveDir());
        page = new EcgMgr;
        page->setWindowTitle(QStringLiteral("心电报告"));
        list = page->fileList();
        page->setSavePath(saveDir());
    }
    ~EcgMgrTestEnv() { delete page; }

    UxTestClock m_clock; // installed before the page exists

    QString saveDir() const { return path() + QStringLiteral("/ecg/20210929"); }
    QString databasePath() const { return path() + QStringLiteral("/ecg/ecgmgr.db"); }

    // A record file of the real excerpt in the save directory.
    QString addRecord(const QString &fileName, const QByteArray &pid, const QByteArray &name = "测试患者")
    {
        TestRecordOptions options;
        options.patientId = pid;
        options.name = name;
        const QString file = saveDir() + QLatin1Char('/') + fileName;
        return RecordBuilder::build(file, options) ? file : QString();
    }

    // Runs the event loop until the list's next finished signal.
    bool waitForList() const
    {
        QSignalSpy spy(list, &EcgFileList::sigEcgRecordProcessFinished);
        return spy.wait(20000);
    }

    // Brings the save directory's record files into the list.
    bool refresh()
    {
        page->refreshEcgFileList();
        return waitForList();
    }

    // Selects the table row that shows the pid; false when none does.
    bool select(const QString &pid) const
    {
        auto *table = list->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 1) && table->item(row, 1)->text() == pid) {
                table->setCurrentCell(row, 1);
                table->selectRow(row);
                return true;
            }
        }
        return false;
    }

    // The operation-log lines written so far, without date and level.
    QStringList logLines() const { return operationLogLines(path()); }

    // Makes every delete of a report row fail from now on.
    bool keepReportRows() const
    {
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("keepReportRows"));
            db.setDatabaseName(databasePath());
            ok = db.open()
                 && QSqlQuery(db).exec(QStringLiteral(
                     "CREATE TRIGGER keep BEFORE DELETE ON ecgreport BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("keepReportRows"));
        return ok;
    }

    EcgMgr *page = nullptr;
    EcgFileList *list = nullptr;
};

#endif // ECGMGRTESTENV_H
