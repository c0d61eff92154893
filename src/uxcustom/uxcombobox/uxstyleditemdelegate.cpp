/*
 * Copies the view option, puts the stored alignment on the copy with a vertical centre added when
 * needed, and lets QStyledItemDelegate paint it.
 */
#include "uxstyleditemdelegate.h"

namespace UxCB {

UxStyledItemDelegate::UxStyledItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_alignment(Qt::AlignLeft)
{
}

void UxStyledItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem styled(option);
    Qt::Alignment alignment(m_alignment);
    // Example: Qt::AlignLeft carries no vertical bit, so it is painted as AlignLeft |
    // AlignVCenter, while AlignLeft | AlignTop is used unchanged.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    styled.displayAlignment = alignment;
    QStyledItemDelegate::paint(painter, styled, index);
}

} // namespace UxCB
