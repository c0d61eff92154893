#ifndef STDBROWSEINFOTOP_H
#define STDBROWSEINFOTOP_H

#include "stdbrowseinfo.h"

namespace Ui {
class StdBrowseInfoTop;
}

// The information panel above the waveform: a wide, low block for every
// layout except the 12-lead "12x1".
class StdBrowseInfoTop : public StdBrowseInfo
{
    Q_OBJECT

public:
    explicit StdBrowseInfoTop(QWidget *parent = nullptr);
    ~StdBrowseInfoTop() override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    QString caseDictTitle() const override;

private:
    void reserveSignerColumn();

    Ui::StdBrowseInfoTop *ui;
};

#endif // STDBROWSEINFOTOP_H
