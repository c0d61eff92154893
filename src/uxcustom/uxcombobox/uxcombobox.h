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
// so a click anywhere on the box shows the list; with setReadOnly(true), which
// most forms call, the text cannot be typed and the whole box acts as one
// drop-down button whose text can be aligned freely.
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

private slots:
    void popupShow();
    void popupHide();

private:
    void connectPress();

    UxCB::UxLineEdit *m_lineEdit;
    bool m_openedByPress = false; // the press in progress opened the list
    // The combo box owns its item delegate and deletes it when replaced.
    QPointer<UxCB::UxStyledItemDelegate> m_itemDelegate;
};

#endif // UXCOMBOBOX_H
