// The print flow of the progress window: each way a request can go, the
// signals it ends with (the print program's statuses) and what it printed.

#include "ecgfile.h"
#include "ecgprint.h"
#include "ecgprintthread.h"
#include "printtest.h"
#include "uxdialogprovider.h"
#include "uxprintpreviewdialog.h"
#include "uxprintpreviewdialog_p.h"
#include "veltrintest.h"
#include <QMouseEvent>
#include <QGraphicsDropShadowEffect>
#include "uxecgvocabulary.h"
#include "uxwindowchrome.h"

#include <QFile>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QToolButton>

// Each test opens a parentless EcgPrint window and drives it through exec or close. It then waits
// on a QPointer until the window has deleted itself, and any file the window asks for comes from a
// preset dialog provider.
class TstEcgPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void flow_data();
    void flow();
    void directShowsProgress();
    void systemCloseDuringJobWaits();
    void pdfProposalIsSafe();
    void windowChrome();
    void centredAtFirstShow();

private:
    // The temporary application directory; the built record, its type 1 copy and every PDF the
    // tests ask for are written inside it.
    TempAppDir m_app;
    QString m_record;
    // A copy of m_record with one integer field set to 1, used by the row that expects exec to
    // refuse the record.
    QString m_typeOne;
    // Used only by directShowsProgress and systemCloseDuringJobWaits; flow builds its own provider
    // for each row.
    UxPresetDialogProvider m_dialogs;
};

namespace {

// How the preview dialog is left in a flow row; None leaves it alone. PrintCancelledThenClose
// clicks Print while no answer is queued, so no file comes back, and then clicks Close.
enum Action { None, CloseButton, Escape, SystemClose, PrintButton, DirectButton, PrintCancelledThenClose };

} // namespace
// Registered so that QTest can carry Action in a data column and fetch it with QFETCH.
Q_DECLARE_METATYPE(Action)

void TstEcgPrint::initTestCase()
{
    // Every later path is built inside this directory, so a failure to create it stops the test
    // case here.
    QVERIFY(m_app.isValid());
    withoutPrinterQueue(m_app.path());
    m_record = m_app.filePath(QStringLiteral("record.zelecg"));
    QVERIFY(RecordBuilder::build(m_record));

    // The same record marked as another examination type.
    m_typeOne = m_app.filePath(QStringLiteral("type1.zelecg"));
    // Loads the head through the C record API, sets one integer field to 1 and writes the result
    // to a new path with ecg_exec, then frees the head. Each step is checked, so a failing one
    // stops the test case.
    ecg_head_t *head = ecg_load(QFile::encodeName(m_record).constData());
    QVERIFY(head);
    QVERIFY(ecg_set_int(head, 259, 1));
    QVERIFY(ecg_exec(head, QFile::encodeName(m_typeOne).constData()));
    ecg_free(head);
}

void TstEcgPrint::cleanup()
{
    // flow installs a provider that lives on its stack; resetting after each test leaves no
    // instance pointing at a destroyed object.
    UxDialogProvider::setInstance(nullptr);
}

void TstEcgPrint::flow_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("answer");   // the PDF file the dialog answers, relative
    QTest::addColumn<bool>("entered");     // exec's result
    // The EcgPrint signals in the order they arrived, each written as start, cancel, finished or
    // failed.
    QTest::addColumn<QStringList>("signals");
    QTest::addColumn<QString>("pdf");      // the file that must exist afterwards

    const QString r = m_record;
    // A completed job sends sigPrintStart and then sigPrintFinished, while every other ending in
    // the table sends exactly one signal.
    const QStringList printed{"start", "finished"};
    // The answer "direct" has no suffix, yet the row expects direct.pdf, so the flow must append
    // .pdf; direct2 checks the same.
    QTest::newRow("direct") << r << false << true << None << "direct" << true << printed << "direct.pdf";
    // With no answer queued the file dialog returns nothing: exec still returns true, and the job
    // ends in cancel alone.
    QTest::newRow("direct, file dialog cancelled") << r << false << true << None << "" << true
                                                   << QStringList{"cancel"} << "";
    QTest::newRow("preview closed by its button") << r << true << false << CloseButton << "" << true
                                                  << QStringList{"cancel"} << "";
    QTest::newRow("preview closed by Escape") << r << true << false << Escape << "" << true << QStringList{"cancel"}
                                              << "";
    QTest::newRow("preview closed by the window system") << r << true << false << SystemClose << "" << true
                                                         << QStringList{"cancel"} << "";
    QTest::newRow("PDF from the preview") << r << true << false << PrintButton << "frompreview.pdf" << true << printed
                                          << "frompreview.pdf";
    QTest::newRow("direct print from the preview") << r << true << false << DirectButton << "direct2" << true
                                                   << printed << "direct2.pdf";
    QTest::newRow("preview PDF cancelled, then closed") << r << true << false << PrintCancelledThenClose << "" << true
                                                        << QStringList{"cancel"} << "";
    // A missing record and a type 1 record both make exec return false and send only
    // sigPrintFailed.
    QTest::newRow("record missing") << m_app.filePath("missing.zelecg") << false << true << None << "" << false
                                    << QStringList{"failed"} << "";
    QTest::newRow("record of type 1") << m_typeOne << false << true << None << "" << false << QStringList{"failed"}
                                      << "";
    // With neither preview nor direct, the printer dialog decides: no answer gives cancel, while
    // chosen.pdf prints to that file.
    QTest::newRow("printer dialog rejected") << r << false << false << None << "" << true << QStringList{"cancel"}
                                             << "";
    QTest::newRow("printer dialog accepted") << r << false << false << None << "chosen.pdf" << true << printed
                                             << "chosen.pdf";
}

void TstEcgPrint::flow()
{
    QFETCH(QString, record);
    QFETCH(bool, preview);
    QFETCH(bool, direct);
    QFETCH(Action, action);
    QFETCH(QString, answer);
    QFETCH(QString, pdf);

    // A fresh provider for each row, so a queued answer that one row left unused never reaches the
    // next.
    UxPresetDialogProvider dialogs;
    if (!answer.isEmpty())
        dialogs.queueAnswer(m_app.filePath(answer));
    UxDialogProvider::setInstance(&dialogs);
    // Removing the expected PDF first makes the size check at the end prove that this row wrote
    // it.
    if (!pdf.isEmpty())
        QFile::remove(m_app.filePath(pdf));

    QPointer<EcgPrint> window = new EcgPrint;
    // Without a printer queue the window's printer must already write PDF before exec is called.
    QVERIFY(window->printer()->outputFormat() == QPrinter::PdfFormat);
    QStringList seen;
    connect(window, &EcgPrint::sigPrintStart, this, [&]() { seen << "start"; });
    connect(window, &EcgPrint::sigPrintCancel, this, [&]() { seen << "cancel"; });
    connect(window, &EcgPrint::sigPrintFinished, this, [&]() { seen << "finished"; });
    connect(window, &EcgPrint::sigPrintFailed, this, [&]() { seen << "failed"; });
    window->show();

    bool pagesShown = false;
    if (preview) {
        // Queued before exec, this runs once events are processed while the preview is open. If no
        // dialog exists the action is skipped and pagesShown stays false, so the check below
        // fails.
        QTimer::singleShot(0, this, [&]() {
            UxPrintPreviewDialog *dialog = window->previewDialog();
            if (!dialog)
                return;
            UxPrivate::UxCentralWidget *central = dialog->centralWidget();
            // True only when the dialog is on screen and its preview widget holds exactly one
            // page.
            pagesShown = dialog->isVisible() && central->previewWidget()->pageCount() == 1;
            switch (action) {
            case CloseButton: central->closeButton()->click(); break;
            case Escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
            case SystemClose: dialog->close(); break;
            case PrintButton: central->printButton()->click(); break;
            case DirectButton: central->directPrintButton()->click(); break;
            case PrintCancelledThenClose:
                central->printButton()->click();
                central->closeButton()->click();
                break;
            case None: break;
            }
        });
    }
    // exec returns before the job ends, so its result is checked against entered here, and the
    // signals only after the window is gone.
    QTEST(window->exec(record, printInfoText("off", "150"), diagnoseInfoText(), preview, direct), "entered");
    // The window deletes itself when the flow ends; up to 30 s is allowed for a printed job.
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 30000);
    QTEST(seen, "signals");
    if (preview)
        QVERIFY(pagesShown);
    // A size above 1000 bytes counts as a rendered report, not merely a created file.
    if (!pdf.isEmpty())
        QVERIFY(QFileInfo(m_app.filePath(pdf)).size() > 1000);
}

void TstEcgPrint::directShowsProgress()
{
    // The queued file name answers the direct job's file dialog without any user.
    m_dialogs.queueAnswer(m_app.filePath("progress.pdf"));
    UxDialogProvider::setInstance(&m_dialogs);
    QPointer<EcgPrint> window = new EcgPrint;
    // Found by object name; renaming the bar in the window would make this lookup fail.
    auto *bar = window->findChild<QProgressBar *>(QStringLiteral("ppbar_progress"));
    QVERIFY(bar);
    QList<int> values;
    connect(bar, &QProgressBar::valueChanged, this, [&](int v) { values << v; });
    int finished = 0;
    connect(window, &EcgPrint::sigPrintFinished, this, [&]() { ++finished; });
    window->show();
    QVERIFY(window->exec(m_record, printInfoText(), diagnoseInfoText(), false, true));
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 30000);
    // The bar receives the same steps that the thread test lists for a standard job, ending at
    // 100.
    QCOMPARE(values, (QList<int>{15, 20, 25, 30, 51, 58, 61, 68, 72, 93, 100}));
    QCOMPARE(window->reportId(), QStringLiteral("PTB-S0010"));
    // Nothing closes the window here: after finishing it goes away on its own.
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
}

void TstEcgPrint::systemCloseDuringJobWaits()
{
    m_dialogs.queueAnswer(m_app.filePath("closed.pdf"));
    UxDialogProvider::setInstance(&m_dialogs);
    QPointer<EcgPrint> window = new EcgPrint;
    QStringList seen;
    connect(window, &EcgPrint::sigPrintFinished, this, [&]() { seen << "finished"; });
    connect(window, &EcgPrint::sigPrintFailed, this, [&]() { seen << "failed"; });
    window->show();
    QVERIFY(window->exec(m_record, printInfoText(), diagnoseInfoText(), false, true));
    // Right after exec the worker may still be running or already done, and the next check accepts
    // either.
    EcgPrintThread *thread = window->printThread();
    QVERIFY(thread->isRunning() || window->hasEnded() || thread->isFinished());
    window->close(); // waits for the job, which then reports
    // Checked without any wait: close has returned, the thread has stopped, and finished was the
    // only signal, with no failed.
    QVERIFY(!thread->isRunning());
    QCOMPARE(seen, QStringList{"finished"});
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
    QVERIFY(QFileInfo(m_app.filePath("closed.pdf")).size() > 1000);
}

void TstEcgPrint::pdfProposalIsSafe()
{
    // The report id holds ".." and slashes, and the second argument must end the file name after
    // an underscore, before .pdf.
    const QString proposal = EcgPrint::pdfProposal(QStringLiteral("../P/42"), QStringLiteral("20240102030405"));
    const QFileInfo info(proposal);
    // The result must be one plain file name placed directly in the export directory, with no path
    // parts carried over from the id.
    QVERIFY(!info.fileName().contains(QLatin1Char('/')));
    QVERIFY(info.fileName().endsWith(QStringLiteral("_20240102030405.pdf")));
    QVERIFY(!info.fileName().startsWith(QStringLiteral("..")));
    QCOMPARE(info.absolutePath(), QDir(EcgPrint::exportDirectory()).absolutePath());
}

// The progress window wears the shared frameless chrome, as the export
// dialog does: a drag on it moves it, the shadow is set, and the body shows
// the page background in the vocabulary's page colours.
void TstEcgPrint::windowChrome()
{
    QPointer<EcgPrint> window = new EcgPrint;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->findChild<UxWindowChrome *>());
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(window->graphicsEffect()));
    auto *body = window->findChild<QWidget *>(QStringLiteral("body_widget"));
    QVERIFY(body);
    // The body's window brush is a texture exactly the body's size, and its middle pixel must
    // equal the page fill colour.
    const QImage background = body->palette().brush(QPalette::Window).texture().toImage();
    QCOMPARE(background.size(), body->size());
    QCOMPARE(background.pixelColor(background.width() / 2, background.height() / 2),
             UxEcgVocabulary::pageFillColor());
    // The strips start at (nearly) the edge colour and grade toward the fill.
    const QColor edge = background.pixelColor(background.width() / 2, 0);
    const QColor expected = UxEcgVocabulary::pageEdgeColor();
    // A tolerance of 3 per channel allows the gradient at row 0 to land slightly off the edge
    // colour.
    QVERIFY2(qAbs(edge.red() - expected.red()) <= 3 && qAbs(edge.green() - expected.green()) <= 3
                 && qAbs(edge.blue() - expected.blue()) <= 3,
             qPrintable(edge.name()));

    window->move(40, 30);
    const QPoint start = window->pos();
    const QPoint press(20, 10);
    // Builds a mouse event at the local point (20, 10) with its global position shifted by shift,
    // and sends it straight to the window.
    auto send = [&](QEvent::Type type, const QPoint &shift, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(press), QPointF(window->mapToGlobal(press) + shift), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(25, 15), Qt::NoButton, Qt::LeftButton);
    // The move shifts the global position by (25, 15), and the window must follow by the same
    // amount.
    QCOMPARE(window->pos(), start + QPoint(25, 15));
    send(QEvent::MouseButtonRelease, QPoint(), Qt::LeftButton, Qt::NoButton);
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
}

// Without a parent (as in the print program) the window opens centred on the
// screen, not at its top-left corner; the dialogs it asks through then open
// centred on it. A window the user moved stays where it is at a later show.
void TstEcgPrint::centredAtFirstShow()
{
    QPointer<EcgPrint> window = new EcgPrint;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect screen = window->screen()->geometry();
    // One pixel of slack on each axis allows integer halving of odd window or screen sizes.
    QVERIFY2(qAbs(window->geometry().center().x() - screen.center().x()) <= 1
                 && qAbs(window->geometry().center().y() - screen.center().y()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(window->x()).arg(window->y())));
    window->move(10, 20);
    // Hiding and showing again must keep the position set by move rather than centring the window
    // anew.
    window->hide();
    window->show();
    QCOMPARE(window->pos(), QPoint(10, 20));
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
}

VELTRIN_TEST_MAIN(TstEcgPrint)
#include "tst_ecgprint.moc"
