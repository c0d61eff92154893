#ifndef UXCOMBOBOX_H
#define UXCOMBOBOX_H

#include <QComboBox>
#include <QPointer>

namespace UxCB {
class UxLineEdit;
class UxStyledItemDelegate;
}

// A combo box that always has its own line edit. A press on the text opens the
// pop-up (or closes an open one) and the release of that press leaves it open,
// so a click anywhere on the box shows the list until an item is chosen,
// Escape is pressed or the mouse is clicked outside; with setReadOnly(true),
// which most forms call, the text cannot be typed and the whole box acts as
// one drop-down button whose text can be aligned freely.
//
// While the list is open it takes every mouse event of the application (a
// pop-up grabs the mouse), so the release of the opening press and a later
// press on the text reach the list, not the text: the box watches the list for
// both.
class UxComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit UxComboBox(QWidget *parent = nullptr);
    ~UxComboBox() override;

    // True makes the text read-only and lets a press on it open the pop-up; false
    // makes it editable and a press on it does nothing at all.
    void setReadOnly(bool readOnly);
    void setTextAlignment(Qt::Alignment alignment);
    // Alignment of the pop-up's items (a Qt::Alignment value).
    void setItemAlignment(int alignment);
    int itemAlignment() const;

    void showPopup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void popupShow();
    void popupHide();

private:
    void connectPress();
    bool isOnBox(const QPoint &globalPos) const;

    UxCB::UxLineEdit *m_lineEdit;
    bool m_openedByPress = false; // the press in progress opened the list
    QPointer<QWidget> m_watchedPopup; // the list's frame, once the box watches it
    // The combo box owns its item delegate and deletes it when replaced.
    QPointer<UxCB::UxStyledItemDelegate> m_itemDelegate;
};

#endif // UXCOMBOBOX_H
