/*
 * Dims a rectangle or a target window beneath a dialog. The constructor makes a frameless,
 * half-opaque window that deletes itself on close and filters the whole application's events, and
 * setMaskGeometry() picks what it covers and which dialog it follows. The filter shows, hides and
 * closes the mask along with that dialog. m_closed lets only the first of a close event or the
 * dialog's destruction close it. coveredRect() places it before its first show and again on every
 * show.
 */
#include "uxmaskwidget.h"

#include "uxdiag.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>


UxMaskWidget::UxMaskWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(nullptr)
    , m_closed(false)
{
    setWindowOpacity(0.5);
    setMaskColor(QColor(QStringLiteral("#000000")));
    // An application-wide filter sees the dialog's Show, Hide and Close events without the dialog
    // installing anything itself.
    qApp->installEventFilter(this);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setWindowFlags(Qt::FramelessWindowHint | Qt::SubWindow);
    setAttribute(Qt::WA_DeleteOnClose);
}

UxMaskWidget::~UxMaskWidget()
{
    UX_DIAG() << QStringLiteral("~UxMaskWidget");
}

void UxMaskWidget::setMaskColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
    setPalette(pal);
    setAutoFillBackground(true);
}

void UxMaskWidget::setMaskGeometry(const QRect &rect, QWidget *dialog)
{
    // With no target, coveredRect() returns this fixed rectangle.
    m_target = nullptr;
    m_rect = rect;
    m_dialog = dialog;
    // UniqueConnection keeps a second setMaskGeometry() call with the same dialog from connecting
    // twice.
    if (dialog)
        connect(dialog, &QObject::destroyed, this, &UxMaskWidget::dialogDestroyed, Qt::UniqueConnection);
}

void UxMaskWidget::setMaskGeometry(QWidget *target, QWidget *dialog)
{
    m_target = target;
    m_dialog = dialog;
    if (dialog)
        connect(dialog, &QObject::destroyed, this, &UxMaskWidget::dialogDestroyed, Qt::UniqueConnection);
}

void UxMaskWidget::dialogDestroyed()
{
    if (m_closed)
        return;
    m_closed = true;
    close();
}

QRect UxMaskWidget::coveredRect() const
{
    if (!m_target)
        return m_rect;
    QRect rect = m_target->geometry();
    // A window with a native frame reports its geometry below the caption, so the top is raised by
    // the title bar's height.
    if (!(m_target->windowFlags() & Qt::FramelessWindowHint))
        rect.setTop(rect.top() - style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return rect;
}

void UxMaskWidget::setVisible(bool visible)
{
    if (visible && !isVisible() && !testAttribute(Qt::WA_WState_Created))
        setGeometry(coveredRect());
    QWidget::setVisible(visible);
}

void UxMaskWidget::showEvent(QShowEvent *event)
{
    const QRect rect = coveredRect();
    if (!m_target)
        UX_DIAG() << QStringLiteral("mask rect: (%1, %2, %3 x %4)")
                          .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    setGeometry(rect);
    event->accept();
}

bool UxMaskWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (m_dialog && watched == m_dialog) {
        switch (event->type()) {
        case QEvent::Show:
            UX_DIAG() << QStringLiteral("eventFilter");
            if (!m_closed)
                show();
            break;
        case QEvent::Hide:
            if (!m_closed)
                hide();
            break;
        case QEvent::Close:
        case QEvent::Quit:
            if (!m_closed) {
                m_closed = true;
                // The flag is set before close() so that a later dialogDestroyed() does nothing.
                close();
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
