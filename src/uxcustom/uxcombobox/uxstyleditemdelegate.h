#ifndef UXSTYLEDITEMDELEGATE_H
#define UXSTYLEDITEMDELEGATE_H

#include <QStyledItemDelegate>

namespace UxCB {

// Paints the items of a combo box's pop-up with one alignment for all of them.
// An alignment without a vertical part centres the text vertically, so that
// Qt::AlignLeft, which every form passes, keeps the text on the row's middle.
class UxStyledItemDelegate : public QStyledItemDelegate
{
public:
    explicit UxStyledItemDelegate(QObject *parent = nullptr);

    void setAlignment(int alignment) { m_alignment = alignment; }
    int alignment() const { return m_alignment; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    int m_alignment; // a Qt::Alignment value
};

} // namespace UxCB

#endif // UXSTYLEDITEMDELEGATE_H
