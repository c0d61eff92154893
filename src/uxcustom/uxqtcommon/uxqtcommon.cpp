/*
 * Shared helpers that style widgets, fit icons and buttons inside line edits, and place windows.
 * The line-edit helpers install a margin-free layout on the edit that holds an icon label, an
 * expanding spacer and a tool button, then set text margins so typed text stays clear of them. The
 * update helpers find that button again by its object name. Placement picks a screen with
 * screenFor() and a corner with centeredPosition(); placeBeforeFirstShow() does the same sizing
 * and centring before the native window exists.
 */
#include "uxqtcommon.h"

#include "uxdiag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>
#include <QWindow>


namespace {

const char kIconLabelStyle[] =
    "QLabel {background: transparent;background-color: transparent;min-width: 24px;image: url(%1);}";
const char kUserNameImage[] = ":/uxcustom/images/password/username.png";
const char kPasswordImage[] = ":/uxcustom/images/password/password.png";

// Text margins that keep the edit's text clear of the widgets laid inside it.
const int kIconMargin = 28;
const int kButtonMargin = 24;

// The label starts as a child of the given widget. Adding it to the edit's layout afterwards makes
// the edit its parent, so it is destroyed with the edit.
QLabel *iconLabel(QWidget *parent, const QString &image)
{
    QLabel *label = new QLabel(parent);
    label->setStyleSheet(QString::fromLatin1(kIconLabelStyle).arg(image));
    return label;
}

QSpacerItem *spacer()
{
    return new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Passing the edit to the constructor installs the layout on it, so the edit must not have a
// layout yet. Zero margins let the children touch the edit's borders.
QHBoxLayout *innerLayout(QLineEdit *edit)
{
    QHBoxLayout *layout = new QHBoxLayout(edit);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Four places filled from a list of 2 or more images. With fewer than four, the
// password button repeats its third image, every other button its second.
QString buttonStyle(const QStringList &images, bool repeatThird)
{
    if (images.size() >= 4)
        return UxQtCommon::toolButtonStyle(images[0], images[1], images[2], images[3]);
    if (repeatThird)
        return UxQtCommon::toolButtonStyle(images[0], images[1], images[2], images[2]);
    return UxQtCommon::toolButtonStyle(images[0], images[1], images[1], images[1]);
}

// The receiver's method that a button click calls, from the signature as the
// callers write it with SLOT() or SIGNAL() (a code digit, then the signature);
// -1 when there is none.
int clickTarget(const QObject *receiver, const char *slot)
{
    // SLOT(onToggle()) yields "1onToggle()" and SIGNAL(changed()) yields "2changed()". Any other
    // first character is refused, and so is a null receiver or slot.
    if (!receiver || !slot || (slot[0] != '1' && slot[0] != '2'))
        return -1;
    // Normalising first makes "f( int )" match the declared "f(int)". indexOfMethod finds slots
    // and signals alike, so a signal target is emitted on each click, and -1 comes back when
    // nothing matches.
    return receiver->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot + 1).constData());
}

QToolButton *innerButton(QObject *receiver, int method, const QString &style,
                         const QString &objectName, const QString &toolTip)
{
    QWidget *parentWidget = qobject_cast<QWidget *>(receiver);
    QToolButton *button = new QToolButton(parentWidget);
    button->setStyleSheet(style);
    button->setObjectName(objectName);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setAttribute(Qt::WA_DeleteOnClose);
    button->setToolTip(toolTip);
    // clicked carries the checked flag: a target that takes one bool receives it, and a target
    // with no parameters ignores it.
    QObject::connect(button, QMetaMethod::fromSignal(&QAbstractButton::clicked), receiver,
                     receiver->metaObject()->method(method));
    return button;
}

// When the window has no native handle yet, or its handle has no screen, the screen under the
// window's centre is used instead; that is null when the centre lies off every screen.
QScreen *screenOf(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    const QWidget *window = widget->window();
    if (window->windowHandle() && window->windowHandle()->screen())
        return window->windowHandle()->screen();
    return QGuiApplication::screenAt(window->geometry().center());
}

} // namespace

UxQtCommon::UxQtCommon(QWidget *parent)
    : QWidget(parent)
{
}

// The four-argument arg() substitutes %1 to %4 in one pass, so a path that itself contains "%2" is
// not replaced again.
QString UxQtCommon::toolButtonStyle(const QString &normal, const QString &hover,
                                    const QString &pressed, const QString &disabled)
{
    return QStringLiteral("QToolButton {background: transparent;border: 0px none transparent;min-width: 24px;image: url(%1);}"
                          "QToolButton:hover {background-color: transparent;image: url(%2);}"
                          "QToolButton:pressed {background-color: transparent;image: url(%3);}"
                          "QToolButton:disabled {background-color: transparent;image: url(%4);}")
        .arg(normal, hover, pressed, disabled);
}

// Integer halves truncate toward zero. Example: a second screen at (1920, 0) sized 1920×1080 and a
// 400×300 box give (1920 + 760, 0 + 390) = (2680, 390). A box larger than the area gets a negative
// offset and overhangs both sides.
QPoint UxQtCommon::centeredPosition(const QRect &area, const QSize &size)
{
    return QPoint(area.x() + (area.width() - size.width()) / 2,
                  area.y() + (area.height() - size.height()) / 2);
}

QScreen *UxQtCommon::screenFor(const QWidget *widget)
{
    QScreen *screen = nullptr;
    if (widget) {
        const QWidget *window = widget->window();
        if (window->parentWidget())
            screen = screenOf(window->parentWidget());
        if (!screen) {
            // Frames and boxes are opened without a parent: the window the user
            // works in is the one they belong to.
            const QWidget *active = QApplication::activeWindow();
            if (active && active != window)
                screen = screenOf(active);
        }
        if (!screen)
            screen = screenOf(window);
    }
    // With no widget, or when no rule finds a screen, the primary screen is returned; that is null
    // only when the application has no screen.
    return screen ? screen : QGuiApplication::primaryScreen();
}

void UxQtCommon::placeBeforeFirstShow(QWidget *window)
{
    if (!window || !window->isWindow() || window->isVisible() || window->testAttribute(Qt::WA_WState_Created)
        || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // What the show does before it maps the window, done before the native
    // window exists: the show then finds nothing left to change.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    if (!window->testAttribute(Qt::WA_Resized)) {
        // A size the caller already set (WA_Resized) is kept; only an unsized window is fitted to
        // its contents.
        window->adjustSize();
        // As the show's own sizing leaves it: not sized by the user.
        window->setAttribute(Qt::WA_Resized, false);
    }
    moveToCenter(window);
}

void UxQtCommon::moveToCenter(QWidget *widget, QWidget *reference)
{
    if (!widget)
        return;
    const QSize size = widget->size();
    if (reference) {
        // Example: a reference at global (100, 50) sized 800×600 and a 200×100 window give the
        // area (100, 50, 800, 600) and the position (400, 300).
        if (widget->isWindow()) {
            // A window is placed in desktop coordinates: centre it over where the
            // reference really is, not over the desktop's origin.
            const QRect area(reference->mapToGlobal(QPoint(0, 0)), reference->size());
            widget->move(centeredPosition(area, size));
        } else {
            widget->move(centeredPosition(QRect(QPoint(0, 0), reference->size()), size));
        }
        return;
    }
    // A child without a reference is centred in its parent; a child with no parent stays where it
    // is.
    if (!widget->isWindow()) {
        if (widget->parentWidget())
            widget->move(centeredPosition(widget->parentWidget()->rect(), size));
        return;
    }
    QScreen *screen = screenFor(widget);
    if (!screen)
        return;
    widget->move(centeredPosition(screen->geometry(), size));
}

// A null edit or parent is logged and ignored. The icon label sits at the left, and the 28-pixel
// left margin keeps text off it.
void UxQtCommon::lineEditUserName(QLineEdit *edit, QWidget *parent)
{
    if (!edit || !parent) {
        UX_DIAG() << QStringLiteral("输入参数异常！");
        return;
    }
    QLabel *label = iconLabel(parent, QString::fromLatin1(kUserNameImage));
    QHBoxLayout *layout = innerLayout(edit);
    layout->addWidget(label);
    layout->addItem(spacer());
    edit->setTextMargins(kIconMargin, 0, 0, 0);
}

// Logs and does nothing when the edit is null, the slot is not found on the receiver, or fewer
// than three images are given. Otherwise the icon goes on the left and the button on the right,
// with text margins of 28 on both sides.
void UxQtCommon::lineEditPassword(QLineEdit *edit, QObject *receiver, const char *slot,
                                  const QStringList &images, const QString &objectName,
                                  const QString &toolTip)
{
    const int method = clickTarget(receiver, slot);
    if (!edit || method < 0 || images.size() < 3) {
        UX_DIAG() << QStringLiteral("输入参数异常！");
        return;
    }
    QLabel *label = iconLabel(qobject_cast<QWidget *>(receiver), QString::fromLatin1(kPasswordImage));
    QToolButton *button = innerButton(receiver, method, buttonStyle(images, true), objectName, toolTip);
    QHBoxLayout *layout = innerLayout(edit);
    layout->addWidget(label);
    layout->addItem(spacer());
    layout->addWidget(button);
    edit->setTextMargins(kIconMargin, 0, kIconMargin, 0);
}

// A side of 1 puts the button at the left edge; any other value puts it at the right. Two images
// are enough, with the second standing for hover, pressed and disabled.
void UxQtCommon::lineEditAddButton(QLineEdit *edit, QObject *receiver, const char *slot,
                                   int side, const QStringList &images,
                                   const QString &objectName, const QString &toolTip)
{
    const int method = clickTarget(receiver, slot);
    if (!edit || method < 0 || images.size() < 2) {
        UX_DIAG() << QStringLiteral("输入参数异常！");
        return;
    }
    QToolButton *button = innerButton(receiver, method, buttonStyle(images, false), objectName, toolTip);
    QHBoxLayout *layout = innerLayout(edit);
    if (side == 1) {
        layout->addWidget(button);
        layout->addItem(spacer());
    } else {
        layout->addItem(spacer());
        layout->addWidget(button);
    }
    edit->setTextMargins(0, 0, kButtonMargin, 0);
}

// Finds the button among the edit's descendants by the object name it was given when added; an
// unknown name is ignored without a log.
void UxQtCommon::lineEditUpdateButton(QLineEdit *edit, const QStringList &images,
                                      const QString &objectName, const QString &toolTip)
{
    if (!edit || images.size() < 2) {
        UX_DIAG() << QStringLiteral("输入参数异常！");
        return;
    }
    QToolButton *button = edit->findChild<QToolButton *>(objectName);
    if (!button)
        return;
    button->setStyleSheet(buttonStyle(images, false));
    button->setToolTip(toolTip);
}

void UxQtCommon::lineEditUpdateButton(QLineEdit *edit, const QString &objectName, bool enabled)
{
    if (!edit) {
        UX_DIAG() << QStringLiteral("输入参数异常！");
        return;
    }
    if (QToolButton *button = edit->findChild<QToolButton *>(objectName))
        button->setEnabled(enabled);
}

// Text colour and background take the same value, so the disabled button shows as a plain block
// with its text hidden.
void UxQtCommon::setPushButtonDisabled(QPushButton *button, const QString &color)
{
    if (!button) {
        UX_DIAG() << QStringLiteral("输入参数异常！");
        return;
    }
    button->setEnabled(false);
    button->setStyleSheet(QStringLiteral("QPushButton:disabled {color: %1;background-color: %1}").arg(color));
}

void UxQtCommon::setCalendarWidgetStyle(QCalendarWidget *calendar, QLocale::Language language)
{
    if (!calendar)
        return;
    calendar->setLocale(QLocale(language, QLocale::AnyCountry));
    calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    static const char *const buttons[] = {
        "qt_calendar_prevmonth", "qt_calendar_nextmonth",
        "qt_calendar_monthbutton", "qt_calendar_yearbutton",
    };
    for (const char *name : buttons) {
        // The custom property lets a style sheet select these buttons with a [custom="datetime"]
        // selector; a name that no child has is skipped by the null check.
        if (QToolButton *button = calendar->findChild<QToolButton *>(QLatin1String(name)))
            button->setProperty("custom", QStringLiteral("datetime"));
    }
    if (QSpinBox *year = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit")))
        year->setAlignment(Qt::AlignCenter);
}

void UxQtCommon::setStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    if (widget && widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void UxQtCommon::clearLayout(QWidget *widget)
{
    if (!widget)
        return;
    QLayout *layout = widget->layout();
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        // deleteLater defers destruction to the event loop, so a child whose own signal led here
        // is not destroyed while its handler still runs.
        if (QWidget *child = item->widget())
            child->deleteLater();
        delete item;
    }
}

static void fade(QWidget *window, int durationMs, qreal from, qreal to, bool closeAfter)
{
    if (!window) {
        UX_DIAG() << QStringLiteral("输入参数异常！");
        return;
    }
    // The animation is a child of the window, so it is destroyed with a window that closes early.
    // DeleteWhenStopped frees it after a normal finish, and a fade-out closes the window only once
    // it is fully transparent.
    QPropertyAnimation *animation = new QPropertyAnimation(window, "windowOpacity", window);
    animation->setDuration(durationMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    if (closeAfter)
        QObject::connect(animation, &QPropertyAnimation::finished, window, &QWidget::close);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void UxQtCommon::fadeIn(QWidget *window, int durationMs)
{
    fade(window, durationMs, 0.0, 1.0, false);
}

void UxQtCommon::fadeOutClose(QWidget *window, int durationMs)
{
    fade(window, durationMs, 1.0, 0.0, true);
}

QString UxQtCommon::comboBoxStyleSheet()
{
    return QStringLiteral(
        "QComboBox {color: #4a7ac4;background-color: #ffffff;border: 1px solid #c3c3c3;min-height: 25px;}"
        "QComboBox:focus {border: 1px solid #4a7ac4;}"
        "QComboBox:hover {border: 1px solid #4a7ac4;}"
        "QComboBox:disabled {color: #c3c3c3;border: 1px solid #c3c3c3;}"
        "QComboBox:editable:focus, QComboBox:editable:on {background: #ffffff;border: 1px solid #4a7ac4;}"
        "QComboBox::drop-down:open {subcontrol-position: bottom right;background: transparent;width: 15px;"
        "image: url(:/uxcustom/images/combobox/drop_down_open.png);}"
        "QComboBox::drop-down:closed {subcontrol-position: bottom right;background: transparent;width: 15px;"
        "image: url(:/uxcustom/images/combobox/drop_down_close.png);}"
        "QComboBox::drop-down:disabled {subcontrol-position: bottom right;background: transparent;width: 15px;"
        "image: url(:/uxcustom/images/combobox/drop_down_disable.png);}"
        "QComboBox QAbstractItemView {color: #000000;background: #FFFFFF;selection-color: #000000;"
        "selection-background-color: #e9f2ff;border: 1px solid #4a7ac4;border-radius: 0px;outline: none;}"
        "QComboBox QAbstractItemView::item {padding-left: 20px;}");
}

void UxQtCommon::setComboboxHeight(QComboBox *combo, int height)
{
    if (!combo || height <= 4) {
        UX_DIAG() << QStringLiteral("输入参数异常！-- %1").arg(height);
        return;
    }
    // Each item gets a transparent icon one pixel wide and height pixels tall, and the icon size
    // makes each row at least that tall. Items added later get no icon, and heights of 4 or less
    // are refused.
    QPixmap pixmap(1, height);
    pixmap.fill(Qt::transparent);
    const QIcon icon(pixmap);
    combo->setIconSize(QSize(1, height));
    for (int i = combo->count() - 1; i >= 0; --i)
        combo->setItemIcon(i, icon);
}

QRect UxQtCommon::screenRect(int screen)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // -1 asks for the whole virtual desktop: two 1920×1080 screens side by side give (0, 0, 3840,
    // 1080). Any other index outside the list gives an empty rectangle.
    if (screen == -1)
        return screens.isEmpty() ? QRect() : screens.first()->virtualGeometry();
    if (screen < 0 || screen >= screens.size())
        return QRect();
    return screens.at(screen)->geometry();
}

void UxQtCommon::screenInfo(const QWidget *widget, int &count, int &primary, int &number)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    count = screens.size();
    primary = screens.indexOf(QGuiApplication::primaryScreen());
    // number falls back to the primary index when the widget is null or its screen is not in the
    // list; primary is -1 only when there are no screens.
    number = screens.indexOf(screenOf(widget));
    if (number < 0)
        number = primary;
}
