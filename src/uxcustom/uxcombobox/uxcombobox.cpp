#include "uxcombobox.h"

#include "uxdiag.h"
#include "uxlineedit.h"
#include "uxstyleditemdelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>

UxComboBox::UxComboBox(QWidget *parent)
    : QComboBox(parent)
{
    m_lineEdit = new UxCB::UxLineEdit(this);
    connectPress();
    m_itemDelegate = new UxCB::UxStyledItemDelegate(this);
    m_itemDelegate->setAlignment(Qt::AlignLeft);
    // Installed so that the pop-up paints with the chosen alignment and the
    // style sheet's item rules (padding, height) apply to its rows.
    setItemDelegate(m_itemDelegate);
    setLineEdit(m_lineEdit);
}

UxComboBox::~UxComboBox()
{
    UX_DIAG() << QStringLiteral("~UxComboBox");
}

void UxComboBox::connectPress()
{
    connect(m_lineEdit, &UxCB::UxLineEdit::sigPress, this, &UxComboBox::popupShow, Qt::UniqueConnection);
    connect(m_lineEdit, &UxCB::UxLineEdit::sigRelease, this, &UxComboBox::popupHide, Qt::UniqueConnection);
}

void UxComboBox::setReadOnly(bool readOnly)
{
    m_lineEdit->setReadOnly(readOnly);
    if (readOnly) {
        connectPress();
    } else {
        disconnect(m_lineEdit, &UxCB::UxLineEdit::sigPress, this, &UxComboBox::popupShow);
        disconnect(m_lineEdit, &UxCB::UxLineEdit::sigRelease, this, &UxComboBox::popupHide);
    }
}

void UxComboBox::setTextAlignment(Qt::Alignment alignment)
{
    m_lineEdit->setAlignment(alignment);
}

void UxComboBox::setItemAlignment(int alignment)
{
    if (m_itemDelegate)
        m_itemDelegate->setAlignment(alignment);
}

int UxComboBox::itemAlignment() const
{
    return m_itemDelegate ? m_itemDelegate->alignment() : int(Qt::AlignLeft);
}

// A press on the text toggles the list: it opens a closed one and closes an
// open one.
void UxComboBox::popupShow()
{
    if (view() && view()->isVisible()) {
        m_openedByPress = false;
        hidePopup();
        return;
    }
    m_openedByPress = true;
    showPopup();
}

// The release of the press that opened the list leaves it open, so that a
// click (with a window manager as without) shows the list to choose from;
// any other release on the text closes it.
void UxComboBox::popupHide()
{
    if (m_openedByPress) {
        m_openedByPress = false;
        return;
    }
    hidePopup();
}

// The list's frame and its viewport are created with the first pop-up; the
// box filters them from then on. Its filter is installed after the frame's
// own one on the viewport, so it sees each event first.
void UxComboBox::showPopup()
{
    QComboBox::showPopup();
    QAbstractItemView *list = view();
    QWidget *frame = list ? list->parentWidget() : nullptr;
    if (!frame || frame == m_watchedPopup)
        return;
    m_watchedPopup = frame;
    frame->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

// A press on the arrow opens the list as a press on the text does, and the
// release of that press leaves it open too, however long the button was held.
void UxComboBox::mousePressEvent(QMouseEvent *event)
{
    const bool wasOpen = view() && view()->isVisible();
    QComboBox::mousePressEvent(event);
    m_openedByPress = !wasOpen && view() && view()->isVisible();
}

bool UxComboBox::isOnBox(const QPoint &globalPos) const
{
    return rect().contains(mapFromGlobal(globalPos));
}

bool UxComboBox::eventFilter(QObject *watched, QEvent *event)
{
    const bool fromList = m_watchedPopup && (watched == m_watchedPopup || (view() && watched == view()->viewport()));
    if (!fromList)
        return QComboBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The release of the click on the text that opened the list: the
        // list stays open. A release elsewhere (the press dragged onto an
        // item) is the list's own business.
        if (m_openedByPress) {
            m_openedByPress = false;
            if (isOnBox(static_cast<QMouseEvent *>(event)->globalPos()))
                return true;
        }
        break;
    case QEvent::MouseButtonPress:
        m_openedByPress = false;
        // A press on the box while the list is open closes the list; it is
        // not handed on to the text afterwards, which would open it again.
        if (watched == m_watchedPopup)
            m_watchedPopup->setAttribute(Qt::WA_NoMouseReplay,
                                         isOnBox(static_cast<QMouseEvent *>(event)->globalPos()));
        break;
    default:
        break;
    }
    return QComboBox::eventFilter(watched, event);
}
