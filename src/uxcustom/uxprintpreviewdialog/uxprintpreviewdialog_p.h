#ifndef UXPRINTPREVIEWDIALOG_P_H
#define UXPRINTPREVIEWDIALOG_P_H

#include <QByteArray>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace UxPrivate {

// The zoom box's validator: 1 to 1000 per cent with one decimal and an
// optional trailing "%", which counts towards the length limit of an entry
// still being typed.
class ZoomFactorValidator : public QDoubleValidator
{
public:
    ZoomFactorValidator(double bottom, double top, int decimals, QObject *parent);
    State validate(QString &input, int &pos) const override;
};

// The zoom box's line edit: a text the validator refuses is put back to the
// one it had when it got the focus (or when Return was last pressed).
class LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void handleReturnPressed();

private:
    QString m_savedText;
};

// The inner window of the preview dialog; it offers no tool-bar menu.
class QPrintPreviewMainWindow : public QMainWindow
{
public:
    explicit QPrintPreviewMainWindow(QWidget *parent) : QMainWindow(parent) {}
    QMenu *createPopupMenu() override { return nullptr; }
};

// The preview's body: title bar, the pages, and the tool row with zoom and
// the two print buttons.
class UxCentralWidget : public QWidget
{
    Q_OBJECT

public:
    // On printer (not owned), or on a screen-resolution printer of its own.
    explicit UxCentralWidget(QPrinter *printer, QWidget *parent = nullptr);
    ~UxCentralWidget() override;

    // 1, 2: dialog title bar (centred title, no maximise button); others:
    // main-window title bar.
    void setWindowType(int type);
    void setTitle(const QString &title);
    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    QPrinter *printer() const { return m_printer; }
    QComboBox *zoomBox() const { return m_zoomBox; }
    QWidget *previewArea() const { return m_previewArea; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *titleSpacer() const { return m_space1; }
    QToolButton *closeButton() const { return m_closeButton; }
    QToolButton *printButton() const { return m_printButton; }
    QToolButton *directPrintButton() const { return m_directButton; }

    // The preview-generated flag of the dialog and the receiver of open().
    bool previewGenerated = false;
    QPointer<QObject> receiverToDisconnectOnClose;
    QByteArray memberToDisconnectOnClose;

    // The zoom factor shown as "%.1f%".
    void updateZoomText();

    // The zoom presets in per cent.
    static QList<double> zoomPresets();

signals:
    void paintRequested(QPrinter *printer);
    void sigWindowMaximized();
    void sigWindowNormal();
    void sigClose();
    void sigManualClose();
    void sigUpdatePageInfo(int current, int count);

public slots:
    void zoomIn();
    void zoomOut();
    void zoomFactorChanged();
    void print();
    void printDirect();
    void pageNumberChanged(int page);

private slots:
    void windowMaximized();
    void windowNormal();
    void previewChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void updateSpacers();
    void printPreview(bool direct);

    QPrinter *m_printer;
    bool m_ownPrinter;
    int m_windowType = 0;
    QPrintPreviewWidget *m_preview = nullptr;
    QWidget *m_previewArea = nullptr;
    QLabel *m_space1 = nullptr;
    QLabel *m_titleLabel = nullptr;
    QToolButton *m_maxButton = nullptr;
    QToolButton *m_normalButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QToolButton *m_zoomInButton = nullptr;
    QLabel *m_space2 = nullptr;
    QToolButton *m_printButton = nullptr;
    QToolButton *m_directButton = nullptr;
};

} // namespace UxPrivate

#endif // UXPRINTPREVIEWDIALOG_P_H
