#include "stdbrowseinfotop.h"
#include "ui_stdbrowseinfotop.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>

StdBrowseInfoTop::StdBrowseInfoTop(QWidget *parent)
    : StdBrowseInfo(parent)
    , ui(new Ui::StdBrowseInfoTop)
{
    ui->setupUi(this);
    init(formFields(ui));
    reserveSignerColumn();
}

StdBrowseInfoTop::~StdBrowseInfoTop()
{
    delete ui;
}

void StdBrowseInfoTop::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate([this] { ui->retranslateUi(this); });
        reserveSignerColumn();
    }
    StdBrowseInfo::changeEvent(event);
}

// The signer's column stacks its lines (caption, doctor, signature, time
// caption, time), so it is only as wide as the widest of them, and it is as
// wide before the report is signed as after: the doctor and the time take a
// fixed width that holds a whole time and every caption of the language.
void StdBrowseInfoTop::reserveSignerColumn()
{
    const QFontMetrics normal(ui->label_23->font());
    const QFontMetrics small(ui->plabel_diagnosis_time->font());
    int width = small.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00"));
    width = qMax(width, normal.horizontalAdvance(ui->label_23->text() + ui->label_24->text())
                            + ui->horizontalLayout_6->spacing());
    width = qMax(width, small.horizontalAdvance(ui->plabel_diagnosis_time_1->text()
                                                + ui->plabel_diagnosis_time_2->text())
                            + ui->horizontalLayout_7->spacing());
    width += 2; // the labels' own rounding
    ui->plabel_doctor->setFixedWidth(width);
    ui->plabel_diagnosis_time->setFixedWidth(width);
    showDoctor();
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
