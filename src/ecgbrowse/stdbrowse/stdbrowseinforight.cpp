#include "stdbrowseinforight.h"
#include "ui_stdbrowseinforight.h"

#include <QEvent>

StdBrowseInfoRight::StdBrowseInfoRight(QWidget *parent)
    : StdBrowseInfo(parent)
    , ui(new Ui::StdBrowseInfoRight)
{
    ui->setupUi(this);
    init(formFields(ui));
}

StdBrowseInfoRight::~StdBrowseInfoRight()
{
    delete ui;
}

void StdBrowseInfoRight::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate([this] { ui->retranslateUi(this); });
    StdBrowseInfo::changeEvent(event);
}

QStringList StdBrowseInfoRight::genderItems() const
{
    return {tr("男"), tr("女"), tr("未知")};
}

QStringList StdBrowseInfoRight::ageUnitItems() const
{
    return {tr("岁"), tr("月"), tr("天"), tr("未知")};
}

QString StdBrowseInfoRight::caseDictTitle() const
{
    return tr("病例字典");
}

void StdBrowseInfoRight::showEvent(QShowEvent *event)
{
    setMaximumWidth(280);
    StdBrowseInfo::showEvent(event);
}
