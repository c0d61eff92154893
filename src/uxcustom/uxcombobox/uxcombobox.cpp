#include "uxcombobox.h"

#include "uxdiag.h"
#include "uxlineedit.h"
#include "uxstyleditemdelegate.h"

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
