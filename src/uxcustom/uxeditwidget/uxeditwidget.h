#ifndef UXEDITWIDGET_H
#define UXEDITWIDGET_H

#include <QMap>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace Ui {
class UxEditWidget;
}

// The editor of a pick list of short texts (doctors, departments, rooms, ...):
// an input line with an add button above a list whose rows can be edited in
// place and deleted. Empty and duplicate entries are refused, deletions are
// confirmed. The editor stores nothing: closing it hands the rows' trimmed,
// non-empty texts to sigEditWidgetInfo, once, and deletes the editor.
//
// The window title (setWindowTitle) is the title of every message box it shows.
class UxEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UxEditWidget(QWidget *parent = nullptr);
    ~UxEditWidget() override;

    void setHintText(const QString &text);
    void setPlaceholderText(const QString &text);
    void setButtonText(const QString &text);
    // Appends one row per string, as given: no trimming, no checks.
    void setEditWidgetInfo(const QStringList &entries);

    // Opens an editor of the entries as the body of a modal dialog frame
    // (at least 560 x 300) titled title, over a mask that covers the frame
    // rectangle of maskTarget (no mask when it is null), and returns at once.
    // The frame's close button closes the editor; connect to the returned
    // editor's sigEditWidgetInfo for the list. Frame, editor and mask delete
    // themselves when closed.
    static UxEditWidget *showInFrame(const QString &title, const QString &hint, const QString &placeholder,
                                     const QString &buttonText, const QStringList &entries, QWidget *maskTarget);

signals:
    void sigEditWidgetInfo(const QStringList &entries);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void inputCheck();
    void addEditWidgetInfo();
    void deleteEditWidgetInfo();

private:
    // One row of the list. The index follows the row's position as rows above
    // it are deleted; rows are only appended, so ascending ids are display order.
    struct Row
    {
        int index;
        QLineEdit *edit;
        QToolButton *deleteButton;
    };

    QMap<int, Row>::iterator findRow(const QToolButton *deleteButton);
    void addEditWidgetRow(const QString &text);
    void editWidgetInfoProcess();
    void applyStyle();
    void warn(const QString &text);

    Ui::UxEditWidget *ui;
    int m_nextRowId;          // ids start at 1 and are never reused
    QMap<int, Row> m_rows;    // by row id
    bool m_handedBack;        // the list goes to the caller once, however often close() runs
};

#endif // UXEDITWIDGET_H
