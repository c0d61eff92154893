// The export dialog: its texts and progress, refusals, the batch bar, the
// frozen display after a cancel, closing during a run, the failure warning,
// and that the record review shows is left alone.

#include "ecgexport.h"
#include "ecgexportthread.h"
#include "ecgfile.h"
#include "exportpagesize.h"
#include "exporttest.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxecgfile.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "stdexport.h"
#include "veltrintest.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Finds a QLabel child by object name and, when none exists, returns a "<no name>" placeholder
// instead, so a QCOMPARE that reads a missing label fails showing that placeholder.
QString labelText(EcgExport *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Assumes the dialog has a QProgressBar child named ppbar_progress; the result of the lookup is
// used directly.
int barValue(EcgExport *dialog)
{
    return dialog->findChild<QProgressBar *>(QStringLiteral("ppbar_progress"))->value();
}

// Runs the event loop until the dialog has been deleted.
bool waitDeleted(QPointer<EcgExport> &dialog, int ms = 60000)
{
    // Each round flushes posted DeferredDelete events itself, so a dialog closed with
    // WA_DeleteOnClose is destroyed while the test waits, and the QPointer becomes null. Returns
    // false if the dialog still exists after ms milliseconds, which is 60000 by default.
    QElapsedTimer timer;
    timer.start();
    while (dialog && timer.elapsed() < ms) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
    return dialog.isNull();
}

} // namespace

// QtTest runs the private slots in declaration order, calling init before each test function and
// cleanup after it.
class TstEcgExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void singleReport();
    void recordCopyOnlyIsSaidFirst_data();
    void recordCopyOnlyIsSaidFirst();
    void refusedWhileRunning();
    void otherTypeRefusedAfterTen();
    void batchBar();
    void frozenAfterCancel();
    void closeDuringRunCancels();
    void cancelAndCloseWaits();
    void failureWarningNamesFiles();
    void reviewRecordUntouched();
    void scaleSize_data();
    void scaleSize();

private:
    // m_app holds both built records for the whole run, while m_out is replaced by a new empty
    // output folder for every test function.
    TempAppDir m_app;
    QString m_record;
    QString m_type3;
    std::unique_ptr<QTemporaryDir> m_out;
};

// Builds two identical records, then loads the second one, sets its ECG_NO_BASE_TYPE to 3 and
// writes it back with ecg_exec. That record is the one an export must refuse.
void TstEcgExport::initTestCase()
{
    QVERIFY(m_app.isValid());
    m_record = m_app.filePath(QStringLiteral("record.zelecg"));
    QVERIFY(RecordBuilder::build(m_record));
    m_type3 = m_app.filePath(QStringLiteral("type3.zelecg"));
    QVERIFY(RecordBuilder::build(m_type3));
    // The C record API takes a local 8-bit path, so the Qt path is encoded once and used for both
    // the load and the write.
    const QByteArray path = QFile::encodeName(m_type3);
    ecg_head_t *head = ecg_load(path.constData());
    QVERIFY(head);
    QVERIFY(ecg_set_int(head, ECG_NO_BASE_TYPE, 3));
    QVERIFY(ecg_exec(head, path.constData()));
    ecg_free(head);
    // The hint window runs in test mode, and the tests read the boxes it was asked to show through
    // testRecords.
    UxHintWindow::instance()->setTestMode(true);
}

void TstEcgExport::init()
{
    // A new temporary folder per test lets filesBelow see only what that test wrote; cleanup
    // deletes it by resetting the pointer.
    m_out.reset(new QTemporaryDir);
    QVERIFY(m_out->isValid());
    // Cleared so each test counts only its own message boxes.
    UxHintWindow::instance()->clearTestRecords();
}

void TstEcgExport::cleanup()
{
    m_out.reset();
}

void TstEcgExport::form()
{
    // A dialog on the stack that is never shown or run; only its initial texts, flags and an empty
    // bar are checked.
    EcgExport dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("EcgExport"));
    QCOMPARE(dialog.windowTitle(), EcgExport::tr("心电文件导出"));
    QCOMPARE(labelText(&dialog, "plabel_title"), dialog.windowTitle());
    QCOMPARE(labelText(&dialog, "label_3"), EcgExport::tr("报告编号："));
    QCOMPARE(labelText(&dialog, "label_4"), EcgExport::tr("导出进度："));
    QCOMPARE(labelText(&dialog, "label_2"), EcgExport::tr("未导出数："));
    QCOMPARE(dialog.findChild<QPushButton *>("pbtn_cancel")->text(), EcgExport::tr("取消"));
    QCOMPARE(barValue(&dialog), 0);
    QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void TstEcgExport::singleReport()
{
    // Allocated on the heap and watched through a QPointer, because the dialog deletes itself when
    // the export ends.
    QPointer<EcgExport> dialog = new EcgExport;
    dialog->show();
    QList<QStringList> seen; // text, id, progress, number, bar at each progress value
    // The dialog is the context object, so the lambda is disconnected when the dialog is
    // destroyed. Each row stores the text, id and number labels, then the progress value as a
    // string at index 3.
    connect(dialog->exportThread(), &EcgExportThread::sigThreadProcessProgress, dialog, [&seen, dialog](int p) {
        seen.append({labelText(dialog, "plabel_text"), labelText(dialog, "plabel_id"),
                     labelText(dialog, "plabel_number"), QString::number(p)});
    });
    QSignalSpy finished(dialog.data(), &EcgExport::sigEcgExportFinished);
    QVERIFY(dialog->exec(m_record, exportInfoText(m_out->path(), "json", {nameModeItem(1, "")}), QString()));
    // exec returns after the first stage, when the display already reads 10% and the worker runs
    // on.
    QCOMPARE(labelText(dialog, "plabel_progress"), QStringLiteral("10%"));
    QCOMPARE(barValue(dialog), 10);
    QVERIFY(waitDeleted(dialog));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!seen.isEmpty());
    const QString text = QStringLiteral("正在导出 1 份心电报告，请等待…");
    // The report counts as not exported until its export has reached 100 %.
    for (const QStringList &row : seen) {
        // Index 3 holds the progress. For example, at "35" the number label must still read "1",
        // and at "100" it must read "0".
        const QString left = row.at(3) == QLatin1String("100") ? QStringLiteral("0") : QStringLiteral("1");
        QCOMPARE(row, QStringList({text, QStringLiteral("PTB-S0010"), left, row.at(3)}));
    }
    QCOMPARE(seen.last().at(3), QStringLiteral("100"));
    QCOMPARE(filesBelow(m_out->path()), QStringList({"PTB-S0010.json"}));
    // The end names what was written where, as information.
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).iconType, int(UxMessageBox::Information));
    // The final box joins the heading, the output folder in native separators, and each written
    // file on its own line indented by four spaces.
    QCOMPARE(boxes.at(0).text, EcgExport::tr("已导出以下文件：") + "\n" + QDir::toNativeSeparators(m_out->path())
                                   + "\n    PTB-S0010.json");
}

void TstEcgExport::recordCopyOnlyIsSaidFirst_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("files");
    // An empty format string leads to only the record file being copied under its record id.
    QTest::newRow("no format: the record copy") << QString() << QStringList({"PTB-S0010.zelecg"});
    QTest::newRow("a format: no notice") << QStringLiteral("json,ini")
                                         << QStringList({"PTB-S0010.ini", "PTB-S0010.json"});
}

// Settings without a ticked format copy only the record file: a box says so
// before the export starts, and the closing box names the copy.
void TstEcgExport::recordCopyOnlyIsSaidFirst()
{
    QFETCH(QString, format);
    QFETCH(QStringList, files);
    QPointer<EcgExport> dialog = new EcgExport;
    dialog->show();
    QVERIFY(dialog->exec(m_record, exportInfoText(m_out->path(), format, {nameModeItem(1, "")}), QString()));
    const bool copyOnly = format.isEmpty();
    // The notice must already have been recorded when exec returns, which means it comes before
    // the export runs.
    QCOMPARE(UxHintWindow::instance()->testRecords().size(), copyOnly ? 1 : 0);
    if (copyOnly) {
        const UxHintRecord notice = UxHintWindow::instance()->testRecords().at(0);
        QCOMPARE(notice.iconType, int(UxMessageBox::Information));
        QCOMPARE(notice.text, EcgExport::tr("未勾选导出格式：只把心电记录文件复制到导出目录。") + "\n"
                                  + QDir::toNativeSeparators(m_out->path()));
    }
    QVERIFY(waitDeleted(dialog));
    QCOMPARE(filesBelow(m_out->path()), files);
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    // The end of the export adds one more information box, so the copy-only case ends with two
    // boxes in total.
    QCOMPARE(boxes.size(), copyOnly ? 2 : 1);
    QCOMPARE(boxes.last().iconType, int(UxMessageBox::Information));
    for (const QString &file : files)
        QVERIFY2(boxes.last().text.contains("\n    " + file), qPrintable(boxes.last().text));
}

void TstEcgExport::refusedWhileRunning()
{
    QPointer<EcgExport> dialog = new EcgExport;
    // Two requests are queued before any run. exec later starts a different request while these
    // two wait.
    dialog->addExportInfo(m_record, exportInfoText(m_out->path() + "/q1", "json"), QString());
    dialog->addExportInfo(m_record, exportInfoText(m_out->path() + "/q2", "json"), QString());
    QCOMPARE(dialog->requestCount(), 2);
    QVERIFY(dialog->exec(m_record, exportInfoText(m_out->path(), "pdf,pdf,pdf"), QString()));
    QVERIFY(dialog->exportThread()->isRunning());
    const QStringList shown{labelText(dialog, "plabel_text"), labelText(dialog, "plabel_progress"),
                            labelText(dialog, "plabel_number"), QString::number(barValue(dialog))};
    // A second exec while the worker runs returns false. The two queued requests stay, although
    // requestCount now reads 1.
    QVERIFY(!dialog->exec(m_type3, exportInfoText(m_out->path(), "json"), QString()));
    QCOMPARE(dialog->queuedCount(), 2);
    QCOMPARE(dialog->requestCount(), 1);
    // The refused call must not change any label or the bar.
    QCOMPARE(QStringList({labelText(dialog, "plabel_text"), labelText(dialog, "plabel_progress"),
                          labelText(dialog, "plabel_number"), QString::number(barValue(dialog))}),
             shown);
    // The running export keeps its record.
    QCOMPARE(dialog->ecgFile()->fileInfo().fileType, 0);
    dialog->undoOperate(); // empties the queue; the file in work is finished
    QCOMPARE(dialog->queuedCount(), 0);
    QVERIFY(waitDeleted(dialog));
    // Because undoOperate emptied the queue, no output appears under the q1 or q2 folders.
    QCOMPARE(filesBelow(m_out->path()).filter("q"), QStringList());
}

void TstEcgExport::otherTypeRefusedAfterTen()
{
    EcgExport dialog;
    // The type-3 record is refused after loading has moved the display to 10%, and the worker is
    // never started.
    QVERIFY(!dialog.exec(m_type3, exportInfoText(m_out->path(), "json"), QString()));
    QCOMPARE(labelText(&dialog, "plabel_progress"), QStringLiteral("10%"));
    QCOMPARE(barValue(&dialog), 10);
    QVERIFY(!dialog.exportThread()->isRunning());
    // A record path that does not exist is refused as well, and neither refusal writes any file.
    QVERIFY(!dialog.exec(m_app.filePath("missing.zelecg"), exportInfoText(m_out->path(), "json"), QString()));
    QCOMPARE(filesBelow(m_out->path()), QStringList());
}

void TstEcgExport::batchBar()
{
    QPointer<EcgExport> dialog = new EcgExport;
    // The two lists are filled together, so bars[i] and remaining[i] describe the same progress
    // signal.
    QList<int> bars;       // the bar at each progress value of the worker
    QList<int> remaining;  // the queue at that moment
    connect(dialog->exportThread(), &EcgExportThread::sigThreadProcessProgress, dialog,
            [&bars, &remaining, dialog](int) {
                bars.append(barValue(dialog));
                remaining.append(dialog->queuedCount());
            });
    QList<int> barAtEnd;
    connect(dialog, &EcgExport::sigEcgExportFinished, this, [&barAtEnd, dialog] { barAtEnd.append(barValue(dialog)); });
    for (const char *id : {"a", "b", "c"})
        dialog->addExportInfo(m_record, exportInfoText(m_out->path() + "/" + id, "json", {nameModeItem(1, "")}), QString());
    QCOMPARE(dialog->requestCount(), 3);
    // With three requests queued, a direct call to the end handler takes the first request off the
    // queue and enters batch mode.
    dialog->ecgExportFinished(); // takes the first request off the queue
    QVERIFY(dialog->isBatchMode());
    QVERIFY(waitDeleted(dialog));

    QVERIFY(!bars.isEmpty());
    for (int i = 0; i < bars.size(); ++i)
        QCOMPARE(bars.at(i), (3 - remaining.at(i) - 1) * 100 / 3);
    QVERIFY(bars.contains(0) && bars.contains(33) && bars.contains(66));
    // The finished signal fires once, after all three requests, with the bar at 100.
    QCOMPARE(barAtEnd, QList<int>{100});
    QCOMPARE(filesBelow(m_out->path()),
             QStringList({"a/PTB-S0010.json", "b/PTB-S0010.json", "c/PTB-S0010.json"}));
}

void TstEcgExport::frozenAfterCancel()
{
    QPointer<EcgExport> dialog = new EcgExport;
    QStringList frozen;
    bool cancelled = false;
    // Cancel on the first value of the driver: the display must not move after it.
    connect(dialog->exportThread(), &EcgExportThread::sigThreadProcessProgress, dialog, [&, dialog](int p) {
        // Clicks cancel only on the first progress value 35 and takes a snapshot of the display
        // right after the click. Every later progress signal must find the same four values.
        if (p == 35 && !cancelled) {
            dialog->findChild<QPushButton *>("pbtn_cancel")->click();
            cancelled = true;
            frozen = QStringList{labelText(dialog, "plabel_text"), labelText(dialog, "plabel_progress"),
                                 labelText(dialog, "plabel_number"), QString::number(barValue(dialog))};
        } else if (cancelled) {
            QCOMPARE(QStringList({labelText(dialog, "plabel_text"), labelText(dialog, "plabel_progress"),
                                  labelText(dialog, "plabel_number"), QString::number(barValue(dialog))}),
                     frozen);
        }
    });
    int barAtEnd = -1;
    connect(dialog, &EcgExport::sigEcgExportFinished, this, [&barAtEnd, dialog] { barAtEnd = barValue(dialog); });
    QVERIFY(dialog->exec(m_record, exportInfoText(m_out->path(), "pdf,json,ini"), QString()));
    QVERIFY(waitDeleted(dialog));
    QVERIFY(cancelled);
    QCOMPARE(frozen.at(0), EcgExport::tr("正在取消报告导出，请等待…"));
    // Even after a cancel, the bar is set to 100 when the end is signalled.
    QCOMPARE(barAtEnd, 100);
}

void TstEcgExport::closeDuringRunCancels()
{
    QPointer<EcgExport> dialog = new EcgExport;
    dialog->show();
    QVERIFY(dialog->exec(m_record, exportInfoText(m_out->path(), "pdf,json,ini", {nameModeItem(1, "")}), QString()));
    // close returns false while the worker runs. Instead it marks the export cancelled and keeps
    // the window visible until the worker ends and the dialog deletes itself.
    QVERIFY(!dialog->close()); // refused while the worker runs
    QVERIFY(dialog->isCancelled());
    QVERIFY(dialog->isVisible());
    QVERIFY(waitDeleted(dialog));
    // The file in work was finished whole; the rest was skipped.
    const QStringList files = filesBelow(m_out->path());
    // At most the file in work remains, the ini file is never written, and no file containing
    // ".part-" is left.
    QVERIFY(files.size() <= 1);
    QVERIFY(!files.contains("PTB-S0010.ini"));
    QCOMPARE(files.filter(".part-"), QStringList());
}

// Logout and exit: the call returns with the worker ended, the file in work
// whole, the end reported once, and the window closing.
void TstEcgExport::cancelAndCloseWaits()
{
    QPointer<EcgExport> dialog = new EcgExport;
    dialog->show();
    QSignalSpy finished(dialog.data(), &EcgExport::sigEcgExportFinished);
    dialog->addExportInfo(m_record, exportInfoText(m_out->path() + "/queued", "json"), QString());
    QVERIFY(dialog->exec(m_record, exportInfoText(m_out->path(), "pdf,json,ini", {nameModeItem(1, "")}), QString()));
    // Returns only after the worker has stopped. By then the end has been signalled once and the
    // queued request has been dropped.
    dialog->cancelAndClose();
    QVERIFY(!dialog->exportThread()->isRunning());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog->queuedCount(), 0);
    QVERIFY(dialog->isCancelled());
    const QStringList files = filesBelow(m_out->path());
    QVERIFY(files.size() <= 1);
    QVERIFY(!files.contains("PTB-S0010.ini"));
    QCOMPARE(files.filter(".part-"), QStringList());
    QVERIFY(waitDeleted(dialog));
    // After the deferred events run, the count is still 1.
    QCOMPARE(finished.count(), 1); // the worker's queued end changed nothing
    // This path shows no message box at all, neither a notice nor a result.
    QCOMPARE(UxHintWindow::instance()->testRecords().size(), 0);

    // Without a run it only closes.
    QPointer<EcgExport> idle = new EcgExport;
    idle->show();
    // With no worker running, the call just closes the dialog, which then deletes itself.
    idle->cancelAndClose();
    QVERIFY(waitDeleted(idle));
}

void TstEcgExport::failureWarningNamesFiles()
{
    QPointer<EcgExport> dialog = new EcgExport;
    // Directories created under the png and dcm output names stand in the way of both files, and
    // each holds an inner folder so it is not empty.
    QVERIFY(QDir().mkpath(m_out->path() + "/PTB-S0010.png/inside"));
    QVERIFY(QDir().mkpath(m_out->path() + "/PTB-S0010.dcm/inside"));
    QVERIFY(dialog->exec(m_record, exportInfoText(m_out->path(), "dicom,png,json", {nameModeItem(1, "")}),
                         QStringLiteral(R"({"PatientInfo":{"Pid":"B"}})")));
    QVERIFY(waitDeleted(dialog));
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).iconType, int(UxMessageBox::Warning));
    // One warning box carries both the failures and the success list.
    QVERIFY(boxes.at(0).text.startsWith(EcgExport::tr("以下心电报告文件导出失败：")));
    // The file name comes from the record's id, not the report's. What is
    // at the DICOM file's name stays, and the file is written beside it.
    const QString dicom = m_out->path() + "/PTB-S0010.dcm";
    // The DICOM line is the path, " -- ", and the reason, which names the fallback file
    // PTB-S0010_2.dcm written beside the blocking directory.
    QVERIFY2(boxes.at(0).text.contains(
                 dicom + " -- "
                 + StdExport::tr("该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。").arg("PTB-S0010_2.dcm")),
             qPrintable(boxes.at(0).text));
    // The blocking directory and its contents are still in place.
    QVERIFY(QFileInfo(dicom + "/inside").isDir());
    QVERIFY(filesBelow(m_out->path()).contains("PTB-S0010_2.dcm"));
    // The png failure is listed by its path, followed by the " -- " separator.
    QVERIFY(boxes.at(0).text.contains(m_out->path() + "/PTB-S0010.png -- "));
    QVERIFY(filesBelow(m_out->path()).contains("PTB-S0010.json"));
    // The same box names the file that was written.
    QVERIFY(boxes.at(0).text.endsWith(EcgExport::tr("已导出以下文件：") + "\n" + QDir::toNativeSeparators(m_out->path())
                                      + "\n    PTB-S0010.json"));
}

void TstEcgExport::reviewRecordUntouched()
{
    // A third record with its own patient id is opened in the shared UxEcgFile instance and fully
    // read before the export starts.
    const QString other = m_app.filePath(QStringLiteral("review.zelecg"));
    TestRecordOptions options;
    options.patientId = "REVIEW-1";
    QVERIFY(RecordBuilder::build(other, options));
    UxEcgFile *review = UxEcgFile::instance();
    QVERIFY(review->open(QFile::encodeName(other).constData()));
    review->readAll();

    QPointer<EcgExport> dialog = new EcgExport;
    // The export's report text sets a different patient id and name for the exported record.
    QVERIFY(dialog->exec(m_record, exportInfoText(m_out->path(), "json,pdf"),
                         QStringLiteral(R"({"PatientInfo":{"Pid":"EXPORTED","Name":"X"}})")));
    QVERIFY(waitDeleted(dialog));
    // After the export, the shared instance is still open and still holds REVIEW-1 and the name
    // from the builder options.
    QVERIFY(review->isOpen());
    QCOMPARE(review->patientInfo().id, QByteArray("REVIEW-1"));
    QCOMPARE(review->patientInfo().name, options.name);
    review->close();
}

void TstEcgExport::scaleSize_data()
{
    QTest::addColumn<double>("scaling");
    QTest::addColumn<uint>("pageSize");
    QTest::addColumn<uint>("orientation");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("valid");
    // Rows cover one out-of-range value per parameter, the 49/50 dpi edge, and one valid portrait
    // row.
    QTest::newRow("scaling 0.5") << 0.5 << 0u << 0u << 300 << false;
    QTest::newRow("page size 2") << 100.0 << 2u << 0u << 300 << false;
    QTest::newRow("orientation 2") << 100.0 << 0u << 2u << 300 << false;
    QTest::newRow("49 dpi") << 100.0 << 0u << 0u << 49 << false;
    QTest::newRow("50 dpi") << 100.0 << 0u << 0u << 50 << true;
    QTest::newRow("A5 portrait") << 50.0 << 1u << 1u << 300 << true;
}

void TstEcgExport::scaleSize()
{
    QFETCH(double, scaling);
    QFETCH(uint, pageSize);
    QFETCH(uint, orientation);
    QFETCH(int, dpi);
    QFETCH(bool, valid);
    // The dialog's static result must equal the one from ExportPageSize for each row.
    const QSize size = EcgExport::getScaleSize(scaling, pageSize, orientation, dpi);
    // The dialog asks the settings' one function.
    QCOMPARE(size, ExportPageSize::scaleSize(scaling, pageSize, orientation, dpi));
    // Invalid input yields an empty size.
    QCOMPARE(size.isEmpty(), !valid);
    if (valid)
        QCOMPARE(size.width() > size.height(), orientation == 0);
}

// The Q_OBJECT class is declared in this .cpp, so its moc output is included here.
VELTRIN_TEST_MAIN(TstEcgExport)
#include "tst_ecgexport.moc"
