/*
 * Builds the main window's tool strip from its designer form, tags the navigation buttons with a
 * "custom" style property, and turns clicks into tool-bar codes. Seven buttons are connected to
 * toolBarFuction. That slot finds the sender's position in functionButtons() and emits the code at
 * the same position in functionCodes, so the two lists must stay in the same order. updateToolBar
 * works in the other direction: it picks the checked button and the visible navigation subset for
 * an indicator kind. Resize and show both repaint the top-edge background strip.
 */
#include "ecgtoolbar.h"
#include "ui_ecgtoolbar.h"

#include "uxecgvocabulary.h"
#include "uxplot.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>

namespace {

// The code of each button of functionButtons(), at the same position.
const int functionCodes[] = {
    EcgToolBar::ReportPageFunction, EcgToolBar::RegistrationFunction, EcgToolBar::ExaminationFunction,
    EcgToolBar::ReviewFunction,     EcgToolBar::QuickEcgFunction,     EcgToolBar::SettingsFunction,
    EcgToolBar::UserRecordFunction, EcgToolBar::StatisticsFunction,   EcgToolBar::LogoutFunction
};

// Background: a strip of 5 pixels along the top edge.
const int toolBarBackgroundStrip = 5;

} // namespace

// setupUi must run before toolBarInit, because toolBarInit dereferences the form's buttons.
EcgToolBar::EcgToolBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgToolBar)
{
    ui->setupUi(this);
    toolBarInit();
}

// The ui object is owned here. The buttons it points to are children of this widget, and Qt
// deletes them with it.
EcgToolBar::~EcgToolBar()
{
    delete ui;
}

// This order is the contract with functionCodes. Position 0 (ptbtn_ecgmgr) maps to
// ReportPageFunction, 4 (ptbtn_emergency) to QuickEcgFunction and 8 (ptbtn_exit) to
// LogoutFunction.
QList<QToolButton *> EcgToolBar::functionButtons() const
{
    return { ui->ptbtn_ecgmgr,  ui->ptbtn_checkin, ui->ptbtn_examine,    ui->ptbtn_diagnose, ui->ptbtn_emergency,
             ui->ptbtn_setting, ui->ptbtn_usermgr, ui->ptbtn_statistics, ui->ptbtn_exit };
}

void EcgToolBar::toolBarInit()
{
    // Statistics starts hidden but is still connected below. Quick ECG starts checked, which
    // matches the QuickEcgKind indicator before any updateToolBar call.
    ui->ptbtn_statistics->hide();
    ui->ptbtn_emergency->setChecked(true);

    // Only these five navigation buttons get a "custom" tag. Settings, user record, statistics and
    // exit get none.
    ui->ptbtn_emergency->setProperty("custom", QStringLiteral("navbar_left"));
    ui->ptbtn_examine->setProperty("custom", QStringLiteral("navbar_left"));
    ui->ptbtn_checkin->setProperty("custom", QStringLiteral("navbar_left"));
    ui->ptbtn_ecgmgr->setProperty("custom", QStringLiteral("navbar"));
    ui->ptbtn_diagnose->setProperty("custom", QStringLiteral("navbar_right"));

    // The examination and review buttons are indicators and stay unconnected.
    for (QToolButton *button : { ui->ptbtn_ecgmgr, ui->ptbtn_checkin, ui->ptbtn_emergency, ui->ptbtn_setting,
                                 ui->ptbtn_usermgr, ui->ptbtn_statistics, ui->ptbtn_exit })
        connect(button, &QToolButton::clicked, this, &EcgToolBar::toolBarFuction);

    // The key sequence passes through tr(), so a translation can change it. A shortcut fires
    // clicked, so it reaches toolBarFuction like a mouse press.
    ui->ptbtn_exit->setShortcut(QKeySequence(tr("Ctrl+Alt+L")));
}

void EcgToolBar::toolBarFuction()
{
    // When sender() is not one of the nine buttons, indexOf gives -1 and nothing is emitted.
    // Example: a click on ptbtn_setting gives position 5 and emits 7 (SettingsFunction).
    const int position = functionButtons().indexOf(qobject_cast<QToolButton *>(sender()));
    if (position >= 0)
        emit sigEcgToolBarFunction(functionCodes[position]);
}

QString EcgToolBar::examinationTypeText(int ecgType)
{
    return UxEcgVocabulary::examinationTypeText(ecgType, ExamTypeTitle);
}

// An unknown kind returns before any visibility change, so the previous state stays.
// ptbtn_emergency and ptbtn_examine share one slot, and exactly one of them is shown.
// ptbtn_diagnose appears only for ReviewKind and ComparisonKind, with a different label for each.
void EcgToolBar::updateToolBar(int kind, int ecgType)
{
    QToolButton *checked = nullptr;
    bool review = false;      // the review indicator is shown
    bool acquisition = false; // the examination indicator replaces the quick-ECG button
    switch (kind) {
    case ReportPageKind:
        checked = ui->ptbtn_ecgmgr;
        break;
    case RegistrationKind:
        checked = ui->ptbtn_checkin;
        break;
    case AcquisitionKind:
        checked = ui->ptbtn_examine;
        acquisition = true;
        ui->ptbtn_examine->setText(examinationTypeText(ecgType));
        break;
    case ReviewKind:
        checked = ui->ptbtn_diagnose;
        review = true;
        ui->ptbtn_diagnose->setText(tr("报告预览"));
        break;
    case QuickEcgKind:
        checked = ui->ptbtn_emergency;
        break;
    case ComparisonKind:
        checked = ui->ptbtn_diagnose;
        review = true;
        ui->ptbtn_diagnose->setText(tr("报告对比"));
        break;
    default:
        return;
    }
    ui->ptbtn_emergency->setVisible(!acquisition);
    ui->ptbtn_examine->setVisible(acquisition);
    ui->ptbtn_checkin->setVisible(true);
    ui->ptbtn_ecgmgr->setVisible(true);
    ui->ptbtn_diagnose->setVisible(review);
    // Every case that reaches this point has set checked, so it is not null here.
    checked->setChecked(true);
}

int EcgToolBar::functionWidth() const
{
    return ui->widget_function->width() + ui->horizontalLayout->contentsMargins().left();
}

void EcgToolBar::updateBackground()
{
    // Called on every resize and show, so the 5-pixel strip follows the current width.
    UxPlot::setPageBackground(this, UxPlot::TopEdge, toolBarBackgroundStrip, QColor("#ebebeb"));
}

void EcgToolBar::resizeEvent(QResizeEvent *event)
{
    updateBackground();
    event->accept();
}

void EcgToolBar::showEvent(QShowEvent *event)
{
    updateBackground();
    event->accept();
}
