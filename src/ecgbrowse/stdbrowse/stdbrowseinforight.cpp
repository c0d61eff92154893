/*
 * Sets up the right-hand panel's form, hands its fields to the shared StdBrowseInfo base through
 * init, retranslates the form on a language change, and caps the panel at 280 pixels wide each
 * time it is shown.
 */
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

QString StdBrowseInfoRight::caseDictTitle() const
{
    return tr("病例字典");
}

void StdBrowseInfoRight::showEvent(QShowEvent *event)
{
    setMaximumWidth(280);
    StdBrowseInfo::showEvent(event);
}
