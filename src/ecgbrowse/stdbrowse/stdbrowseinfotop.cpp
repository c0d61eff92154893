#include "stdbrowseinfotop.h"
#include "ui_stdbrowseinfotop.h"

#include <QEvent>
#include <QResizeEvent>

StdBrowseInfoTop::StdBrowseInfoTop(QWidget *parent)
    : StdBrowseInfo(parent)
    , ui(new Ui::StdBrowseInfoTop)
{
    ui->setupUi(this);
    init(formFields(ui));
}

StdBrowseInfoTop::~StdBrowseInfoTop()
{
    delete ui;
}

void StdBrowseInfoTop::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate([this] { ui->retranslateUi(this); });
    StdBrowseInfo::changeEvent(event);
}

QString StdBrowseInfoTop::caseDictTitle() const
{
    return tr("病例字典");
}

void StdBrowseInfoTop::showEvent(QShowEvent *event)
{
    // The diagnosis box is as high as six measurement rows with their gaps.
    const int h = ui->pledit_hr->height();
    const int s = ui->gridLayout->verticalSpacing();
    ui->ptedit_diagnosis->setMaximumHeight(6 * h + 5 * s);
    ui->ptedit_diagnosis->setMinimumWidth(260);
    ui->pledit_pid->setMinimumWidth(142);
    StdBrowseInfo::showEvent(event);
}

void StdBrowseInfoTop::resizeEvent(QResizeEvent *event)
{
    // The grid keeps its own proportions; nothing to recompute here.
    event->accept();
}
