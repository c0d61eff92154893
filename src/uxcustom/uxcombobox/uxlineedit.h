#ifndef UXLINEEDIT_H
#define UXLINEEDIT_H

#include <QLineEdit>

namespace UxCB {

// The line edit inside every UxComboBox. A press and a release on the text are
// reported as signals and go no further: the press places no cursor and starts
// no selection, so the combo box can turn the text into a drop-down button.
class UxLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit UxLineEdit(QWidget *parent = nullptr);
    explicit UxLineEdit(const QString &contents, QWidget *parent = nullptr);

signals:
    void sigPress();
    void sigRelease();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace UxCB

#endif // UXLINEEDIT_H
