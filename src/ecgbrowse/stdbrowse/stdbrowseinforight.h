#ifndef STDBROWSEINFORIGHT_H
#define STDBROWSEINFORIGHT_H

#include "stdbrowseinfo.h"

namespace Ui {
class StdBrowseInfoRight;
}

// The information panel right of the waveform, a narrow column used with the
// 12-lead "12x1" layout.
class StdBrowseInfoRight : public StdBrowseInfo
{
    Q_OBJECT

public:
    explicit StdBrowseInfoRight(QWidget *parent = nullptr);
    ~StdBrowseInfoRight() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    QString caseDictTitle() const override;

private:
    Ui::StdBrowseInfoRight *ui;
};

#endif // STDBROWSEINFORIGHT_H
