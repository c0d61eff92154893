// The print preview dialog and its central widget.

#include "uxdialogprovider.h"
#include "uxprintpreviewdialog.h"
#include "uxprintpreviewdialog_p.h"
#include "veltrintest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

using UxPrivate::UxCentralWidget;
using UxPrivate::ZoomFactorValidator;

// Each test builds its own printer and dialog or central widget; init and cleanup run around every
// test, so the page counter, queued file answers and recorded dialog calls never carry from one
// test to the next.
class TstUxPrintPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zoomText_data();
    void zoomText();
    void presetZoom();
    void zoomSteps();
    void validator_data();
    void validator();
    void shortcuts_data();
    void shortcuts();
    void wheelOverPagesOnly();
    void pdfSuffix_data();
    void pdfSuffix();
    void pdfCancelledPrintsNothing();
    void nativeDirectPrintCloses();
    void generatedOnce();
    void title();
    void closeButton();
    void minimumSize();

private:
    // A dialog on a PDF printer whose pages are counted.
    UxPrintPreviewDialog *makeDialog(QPrinter *printer);

    // A QPointer, so cleanup can delete a dialog that closed and deleted itself earlier (it is
    // then null, and deleting null does nothing); only the most recent dialog from makeDialog is
    // tracked.
    QPointer<UxPrintPreviewDialog> m_dialog;
    // Number of paintRequested calls, that is, how often the document was generated; tests compare
    // it with a value taken just before the action.
    int m_paints = 0;
    // Installed as the dialog provider in init: its queued answers are what the save-file dialog
    // returns, an empty queue means cancel, and calls() records each dialog that was asked for.
    UxPresetDialogProvider m_dialogs;
};

UxPrintPreviewDialog *TstUxPrintPreviewDialog::makeDialog(QPrinter *printer)
{
    auto *dialog = new UxPrintPreviewDialog(printer);
    // Every request draws one line of text, so the preview always has exactly one page and
    // m_paints counts generations.
    connect(dialog, &UxPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) {
        ++m_paints;
        QPainter painter(p);
        painter.drawText(100, 100, QStringLiteral("page"));
    });
    // Overwrites any earlier dialog, which is why title() deletes the first one itself.
    m_dialog = dialog;
    return dialog;
}

void TstUxPrintPreviewDialog::init()
{
    m_paints = 0;
    // A freshly constructed provider drops answers and calls left by the previous test.
    m_dialogs = UxPresetDialogProvider();
    UxDialogProvider::setInstance(&m_dialogs);
}

void TstUxPrintPreviewDialog::cleanup()
{
    delete m_dialog;
    // Uninstalled after the dialog is gone, since m_dialogs outlives the test only as a member.
    UxDialogProvider::setInstance(nullptr);
}

void TstUxPrintPreviewDialog::zoomText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("factor"); // -1: unchanged
    QTest::addColumn<QString>("shown");

    // The typed factor is clamped to 1%..1000%: 2000 becomes 10.0 and 0.5 becomes 0.01, and the
    // box then shows the clamped percentage.
    QTest::newRow("2000 clamps to 1000") << "2000" << 10.0 << "1000%";
    QTest::newRow("0.5 clamps to 1") << "0.5" << 0.01 << "1%";
    QTest::newRow("150%") << "150%" << 1.5 << "150%";
    // A text with no number leaves the zoom factor untouched, and the text stays as typed.
    QTest::newRow("no number") << "abc" << -1.0 << "abc";
}

void TstUxPrintPreviewDialog::zoomText()
{
    QPrinter printer;
    UxCentralWidget central(&printer);
    // Starting from 0.75 lets the no-number row prove the factor did not move.
    central.previewWidget()->setZoomFactor(0.75);
    QFETCH(QString, typed);
    central.zoomBox()->lineEdit()->setText(typed);
    // Called directly, as the line edit would call it after an edit.
    central.zoomFactorChanged();
    QFETCH(double, factor);
    if (factor < 0)
        QCOMPARE(central.previewWidget()->zoomFactor(), 0.75);
    else
        QVERIFY(qAbs(central.previewWidget()->zoomFactor() - factor) < 1e-6);
    QTEST(central.zoomBox()->currentText(), "shown");
}

void TstUxPrintPreviewDialog::presetZoom()
{
    QPrinter printer;
    UxCentralWidget central(&printer);
    QStringList items;
    for (int i = 0; i < central.zoomBox()->count(); ++i)
        items << central.zoomBox()->itemText(i);
    QCOMPARE(items, (QStringList{"12.5%", "25%", "50%", "100%", "125%", "150%", "200%", "400%", "800%"}));
    // Going through index 3 first makes the switch to 0 a real index change even if the box
    // already sat at 0, since setting the current index again emits no change.
    central.zoomBox()->setCurrentIndex(3);
    central.zoomBox()->setCurrentIndex(0);
    QCOMPARE(central.previewWidget()->zoomFactor(), 0.125);
}

void TstUxPrintPreviewDialog::zoomSteps()
{
    QPrinter printer;
    UxCentralWidget central(&printer);
    central.previewWidget()->setZoomFactor(1.0);
    // One step multiplies by 1.1: 1.0 becomes 110.0%, shown with one decimal.
    central.zoomIn();
    QCOMPARE(central.zoomBox()->lineEdit()->text(), QStringLiteral("110.0%"));
    central.previewWidget()->setZoomFactor(1.0);
    // Zooming out divides by 1.1: 1 / 1.1 = 0.90909, shown as 90.9%.
    central.zoomOut();
    QCOMPARE(central.zoomBox()->lineEdit()->text(), QStringLiteral("90.9%"));
}

void TstUxPrintPreviewDialog::validator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::newRow("999.5%") << "999.5%" << int(QValidator::Acceptable);
    QTest::newRow("1000%") << "1000%" << int(QValidator::Acceptable);
    // Above 1000 without a percent sign is only Intermediate, with the sign closing it, it is
    // Invalid, and a five-digit number is Invalid outright.
    QTest::newRow("1001") << "1001" << int(QValidator::Intermediate);
    QTest::newRow("1001%") << "1001%" << int(QValidator::Invalid);
    QTest::newRow("12345") << "12345" << int(QValidator::Invalid);
}

void TstUxPrintPreviewDialog::validator()
{
    // The C locale fixes '.' as the decimal point, so "999.5%" parses the same on any system.
    QLocale::setDefault(QLocale::c());
    ZoomFactorValidator validator(1.0, 1000.0, 1, nullptr);
    QFETCH(QString, input);
    const QString before = input;
    int pos = input.size();
    QTEST(int(validator.validate(input, pos)), "state");
    // validate must leave the text as it was given.
    QCOMPARE(input, before);
}

void TstUxPrintPreviewDialog::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << "zoom out";
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << "zoom in";
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << "print";
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << "direct print";
}

void TstUxPrintPreviewDialog::shortcuts()
{
    // Print shortcuts on a PDF printer write the file here, so nothing is left behind.
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    UxPrintPreviewDialog *dialog = makeDialog(&printer);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    UxCentralWidget *central = dialog->centralWidget();
    // Starting at 1.0 lets the zoom rows check only the direction of the change.
    central->previewWidget()->setZoomFactor(1.0);
    // Read only by the print rows, which ask for a save file on a PDF printer.
    m_dialogs.queueAnswer(dir.filePath("shortcut.pdf"));
    const int paintsBefore = m_paints;

    QFETCH(int, key);
    // Through the window, as the window system delivers keys: shortcuts are
    // matched there.
    QTest::keyClick(dialog->windowHandle(), Qt::Key(key), Qt::ControlModifier);
    // A button's shortcut clicks it with a short animation.
    QFETCH(QString, effect);
    if (effect == "zoom out")
        QTRY_VERIFY(central->previewWidget()->zoomFactor() < 1.0);
    else if (effect == "zoom in")
        QTRY_VERIFY(central->previewWidget()->zoomFactor() > 1.0);
    else
        QTRY_COMPARE(m_paints, paintsBefore + 1); // the PDF printer asks the file, then prints
}

void TstUxPrintPreviewDialog::wheelOverPagesOnly()
{
    QPrinter printer;
    UxCentralWidget central(&printer);
    central.resize(1024, 768);
    central.show();
    QVERIFY(QTest::qWaitForWindowExposed(&central));
    central.previewWidget()->setZoomFactor(1.0);

    auto wheel = [&](const QPoint &local) {
        // An angle delta of (0, 120) is one wheel notch forward.
        QWheelEvent event(QPointF(local), QPointF(central.mapToGlobal(local)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&central, &event);
    };
    wheel(QPoint(central.width() / 2, 5)); // the title bar
    QCOMPARE(central.previewWidget()->zoomFactor(), 1.0);
    wheel(QPoint(central.width() / 2, central.height() - 5)); // the tool row
    QCOMPARE(central.previewWidget()->zoomFactor(), 1.0);
    wheel(central.previewArea()->geometry().center()); // the pages
    // One notch over the pages zooms by the same 1.1 step as zoomIn.
    QVERIFY(qAbs(central.previewWidget()->zoomFactor() - 1.1) < 1e-9);
}

void TstUxPrintPreviewDialog::pdfSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("output");
    // A ".pdf" suffix is added only when the chosen name has none; "report.PDF" shows the check
    // ignores case, and any other suffix is kept as chosen.
    QTest::newRow("no suffix") << "report" << "report.pdf";
    QTest::newRow("upper-case PDF") << "report.PDF" << "report.PDF";
    QTest::newRow("other suffix") << "report.txt" << "report.txt";
}

void TstUxPrintPreviewDialog::pdfSuffix()
{
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    UxPrintPreviewDialog *dialog = makeDialog(&printer);
    dialog->show();
    QSignalSpy closed(dialog, &UxPrintPreviewDialog::sigClose);
    QFETCH(QString, chosen);
    m_dialogs.queueAnswer(dir.filePath(chosen));
    dialog->centralWidget()->printButton()->click();
    QFETCH(QString, output);
    // The printer's output name is the answered path plus any added suffix, and the PDF was
    // actually written there.
    QCOMPARE(printer.outputFileName(), dir.filePath(output));
    QVERIFY(QFileInfo::exists(dir.filePath(output)));
    // The dialog asked was a save-file dialog filtered to PDF files.
    QCOMPARE(m_dialogs.calls().last().kind, UxPresetDialogProvider::SaveFile);
    QCOMPARE(m_dialogs.calls().last().filter, QStringLiteral("*.pdf"));
    // The preview stays open after a PDF.
    QVERIFY(dialog->isVisible());
    QCOMPARE(closed.count(), 0);
}

void TstUxPrintPreviewDialog::pdfCancelledPrintsNothing()
{
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // An earlier output name on the printer is where the save dialog opens.
    printer.setOutputFileName(dir.filePath("earlier.pdf"));
    UxPrintPreviewDialog *dialog = makeDialog(&printer);
    dialog->show();
    const int paints = m_paints;
    dialog->centralWidget()->directPrintButton()->click(); // no answer: cancelled
    QCOMPARE(m_paints, paints);
    QCOMPARE(m_dialogs.calls().last().dir, dir.filePath("earlier.pdf"));
    // Cancelling writes no file and, as m_paints shows, generates no pages.
    QVERIFY(!QFileInfo::exists(dir.filePath("earlier.pdf")));
}

void TstUxPrintPreviewDialog::nativeDirectPrintCloses()
{
    // A native printer without a queue behind it: the page request is what counts.
    QPrinter printer;
    // The format stays native only where the platform can print; elsewhere the check below skips
    // the test.
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (printer.outputFormat() != QPrinter::NativeFormat)
        QSKIP("no native print support here");
    UxPrintPreviewDialog *dialog = makeDialog(&printer);
    dialog->show();
    QSignalSpy closed(dialog, &UxPrintPreviewDialog::sigClose);
    QSignalSpy centralClosed(dialog->centralWidget(), &UxCentralWidget::sigClose);
    const int paints = m_paints;
    dialog->centralWidget()->directPrintButton()->click();
    // Direct printing to a native printer generates the pages once without asking for a file, then
    // closes through the central widget's sigClose only.
    QCOMPARE(m_paints, paints + 1);
    QCOMPARE(centralClosed.count(), 1);
    QCOMPARE(closed.count(), 0); // not a cancellation
    QVERIFY(m_dialogs.calls().isEmpty());
}

void TstUxPrintPreviewDialog::generatedOnce()
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    UxPrintPreviewDialog *dialog = makeDialog(&printer);
    // Nothing is generated before the dialog is first shown.
    QCOMPARE(m_paints, 0);
    dialog->show();
    QCOMPARE(m_paints, 1);
    dialog->hide();
    dialog->show();
    // Hiding and showing again reuses the pages already generated.
    QCOMPARE(m_paints, 1);
    QCOMPARE(dialog->centralWidget()->previewWidget()->pageCount(), 1);
}

void TstUxPrintPreviewDialog::title()
{
    QPrinter printer;
    UxPrintPreviewDialog *plain = makeDialog(&printer);
    QCOMPARE(plain->windowTitle(), QStringLiteral("打印预览"));
    delete plain;
    // The document name is appended to the title after " - ".
    printer.setDocName(QStringLiteral("P-42"));
    UxPrintPreviewDialog *named = makeDialog(&printer);
    QCOMPARE(named->windowTitle(), QStringLiteral("打印预览 - P-42"));
    // The custom title bar shows the same text as the window title.
    QCOMPARE(named->centralWidget()->titleLabel()->text(), named->windowTitle());
    // Window type 3: a 20-pixel spacer before the left-aligned title.
    named->show();
    QCOMPARE(named->centralWidget()->titleSpacer()->minimumWidth(), 20);
}

void TstUxPrintPreviewDialog::closeButton()
{
    QPrinter printer;
    UxPrintPreviewDialog *dialog = makeDialog(&printer);
    dialog->show();
    QSignalSpy closed(dialog, &UxPrintPreviewDialog::sigClose);
    dialog->centralWidget()->closeButton()->click();
    QCOMPARE(closed.count(), 1);
    // QTRY waits in the event loop, in case the deletion is deferred.
    QTRY_VERIFY(m_dialog.isNull()); // deleted on close
}

void TstUxPrintPreviewDialog::minimumSize()
{
    QPrinter printer;
    UxPrintPreviewDialog *dialog = makeDialog(&printer);
    dialog->resize(400, 300);
    // A resize below 1024 x 768 is raised to that size, the dialog's minimum.
    QCOMPARE(dialog->size(), QSize(1024, 768));
}

VELTRIN_TEST_MAIN(TstUxPrintPreviewDialog)
#include "tst_uxprintpreviewdialog.moc"
