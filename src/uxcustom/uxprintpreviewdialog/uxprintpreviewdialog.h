#ifndef UXPRINTPREVIEWDIALOG_H
#define UXPRINTPREVIEWDIALOG_H

#include <QDialog>
#include <QPoint>

class QPrinter;

namespace UxPrivate {
class UxCentralWidget;
}

// The print program's frameless print preview of one printer: the pages, zoom,
// print with or without the printer dialog, and export to PDF when the printer
// writes a PDF file. Every page, shown or printed, comes from paintRequested,
// which the user answers synchronously. The pages are generated once, before
// the dialog first shows. The title-bar close button emits sigClose (a
// cancellation); a print on a real printer closes the dialog without it.
// Deletes itself when closed.
class UxPrintPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UxPrintPreviewDialog(QPrinter *printer, QWidget *parent = nullptr);
    explicit UxPrintPreviewDialog(QWidget *parent = nullptr);
    ~UxPrintPreviewDialog() override;

    using QDialog::open;
    void open(QObject *receiver, const char *member);
    void setVisible(bool visible) override;
    void done(int result) override;

    UxPrivate::UxCentralWidget *centralWidget() const { return m_central; }

signals:
    void paintRequested(QPrinter *printer);
    void sigClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void windowMaximized();
    void windowNormal();
    void closeWindow();

private:
    void init(QPrinter *printer);

    UxPrivate::UxCentralWidget *m_central = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

#endif // UXPRINTPREVIEWDIALOG_H
