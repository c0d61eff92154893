#ifndef UXQTCOMMON_H
#define UXQTCOMMON_H

#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScreen;

// Static helpers that give the windows a common look and behaviour. They keep no
// state: whatever they create becomes a child of a widget passed in.
class UxQtCommon : public QWidget
{
    Q_OBJECT

public:
    explicit UxQtCommon(QWidget *parent = nullptr);

    // Centres the widget on the reference (in the reference's own size, so a child
    // lands in its parent's coordinates) or, without a reference, on the screen of
    // its parent window (see screenFor()).
    static void moveToCenter(QWidget *widget, QWidget *reference = nullptr);
    // Top-left corner that centres a box of the given size in the area; the area's
    // own position counts, so a second screen placed right of the first works.
    static QPoint centeredPosition(const QRect &area, const QSize &size);
    // The screen a window belongs on: its parent window's screen, else the active
    // window's, else the one under its own centre, else the primary screen.
    static QScreen *screenFor(const QWidget *widget);
    // Gives a window that is about to be shown for the first time the size its
    // show would give it and its centred place (moveToCenter() without a
    // reference) before its native window is made: call it from setVisible(true)
    // before the base class. A window moved or resized after its native window
    // exists and before it is mapped has its ConfigureNotify read by Qt late
    // when the show keeps the GUI thread busy; by then the window manager may
    // have taken the window into a frame that it has not placed yet, and Qt
    // keeps that frame's place (the screen's corner) as the window's, so every
    // list and mask placed from it lands there. Nothing happens to a window that
    // is shown, has its native window already, or is maximised or full screen.
    static void placeBeforeFirstShow(QWidget *window);

    static void lineEditUserName(QLineEdit *edit, QWidget *parent);
    static void lineEditPassword(QLineEdit *edit, QObject *receiver, const char *slot,
                                 const QStringList &images, const QString &objectName,
                                 const QString &toolTip);
    static void lineEditAddButton(QLineEdit *edit, QObject *receiver, const char *slot,
                                  int side, const QStringList &images,
                                  const QString &objectName, const QString &toolTip);
    static void lineEditUpdateButton(QLineEdit *edit, const QStringList &images,
                                     const QString &objectName, const QString &toolTip);
    static void lineEditUpdateButton(QLineEdit *edit, const QString &objectName, bool enabled);

    static void setPushButtonDisabled(QPushButton *button, const QString &color);
    static void setCalendarWidgetStyle(QCalendarWidget *calendar, QLocale::Language language);
    static void clearLayout(QWidget *widget);
    // Sets the widget's style sheet unless it has that one already: a sheet
    // set again restyles the widget and its children even when it is the
    // same (for styles applied at every show or resize).
    static void setStyleSheetIfChanged(QWidget *widget, const QString &sheet);
    static void fadeIn(QWidget *window, int durationMs);
    static void fadeOutClose(QWidget *window, int durationMs);
    static void setComboboxHeight(QComboBox *combo, int height);
    // The style sheet of the blue-framed choice boxes (page size, zoom).
    static QString comboBoxStyleSheet();

    static QRect screenRect(int screen);
    static void screenInfo(const QWidget *widget, int &count, int &primary, int &number);

    // The four-state tool-button style sheet (normal, hover, pressed, disabled).
    static QString toolButtonStyle(const QString &normal, const QString &hover,
                                   const QString &pressed, const QString &disabled);
};

#endif // UXQTCOMMON_H
