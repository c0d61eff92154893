/*
 * Shows and collects the three filter frequencies through groups of radio buttons. The constructor
 * pairs each group's buttons with a static value table and a pointer to the member that holds that
 * filter's value. This lets showFilterInfo and readFilterInfo handle all three groups with one
 * loop: a stored value checks the button at its position in the table, and a checked button writes
 * its table value back. OK reads the buttons, emits the values, then sigClose, then closes; Cancel
 * only emits sigClose and closes.
 */
#include "ecgfiltersetting.h"

#include "ui_ecgfiltersetting.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxplot.h"

#include <QEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

const int kStripWidth = 5;

} // namespace

const QList<int> &EcgFilterSetting::mainsValues()
{
    // Position 0 of each table is the off button, and a value's position in its table is its
    // button's position in the group.
    static const QList<int> values = { 0, 50, 60 };
    return values;
}

const QList<int> &EcgFilterSetting::baselineValues()
{
    static const QList<int> values = { 0, 1, 5, 30, 60 };
    return values;
}

const QList<int> &EcgFilterSetting::myoelectricValues()
{
    static const QList<int> values = { 0, 25, 35, 45, 75, 100, 150, 250, 350 };
    return values;
}

EcgFilterSetting::EcgFilterSetting(QWidget *parent)
    : QWidget(parent)
    , m_form(new Ui::EcgFilterSetting)
    , m_mains(50)
    , m_baseline(30)
    , m_myoelectric(35)
{
    m_form->setupUi(this);
    const Ui::EcgFilterSetting &f = *m_form;
    // Each Group points at a member of this object, so the groups are valid only while this widget
    // lives.
    m_groups = {
        { { f.prbtn_ac_off, f.prbtn_ac_50, f.prbtn_ac_60 }, &mainsValues(), &m_mains },
        { { f.prbtn_bd_off, f.prbtn_bd_001, f.prbtn_bd_005, f.prbtn_bd_03, f.prbtn_bd_06 }, &baselineValues(),
          &m_baseline },
        { { f.prbtn_emg_off, f.prbtn_emg_25, f.prbtn_emg_35, f.prbtn_emg_45, f.prbtn_emg_75, f.prbtn_emg_100,
            f.prbtn_emg_150, f.prbtn_emg_250, f.prbtn_emg_350 },
          &myoelectricValues(), &m_myoelectric },
    };
    // Buttons and values are matched by index, so each group needs as many buttons as its table
    // has values; checked only in debug builds.
    for (const Group &group : qAsConst(m_groups))
        Q_ASSERT(group.buttons.size() == group.values->size());
    showFilterInfo();

    connect(m_form->pbtn_ok, &QAbstractButton::clicked, this, &EcgFilterSetting::updateFilterInfo);
    connect(m_form->pbtn_cancel, &QAbstractButton::clicked, this, &EcgFilterSetting::closeWindow);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowModal);
}

EcgFilterSetting::~EcgFilterSetting()
{
    UX_DIAG() << QStringLiteral("~EcgFilterSetting");
    delete m_form;
}

void EcgFilterSetting::setFilterInfo(int mains, int baseline, int myoelectric)
{
    m_mains = mains;
    m_baseline = baseline;
    m_myoelectric = myoelectric;
    showFilterInfo();
}

void EcgFilterSetting::showFilterInfo()
{
    for (const Group &group : qAsConst(m_groups)) {
        // A value missing from the table gives indexOf -1, which qMax turns into 0. Baseline 20
        // checks the off button while m_baseline stays 20, until OK reads the off button back as
        // 0.
        const int at = qMax(0, group.values->indexOf(*group.stored));
        // Radio buttons of one group exclude each other only while one is
        // being checked; unchecking the rest explicitly keeps the rule without
        // relying on that.
        for (int i = 0; i < group.buttons.size(); ++i) {
            QAbstractButton *button = group.buttons.at(i);
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);
            button->setChecked(i == at);
            button->setAutoExclusive(exclusive);
        }
    }
}

void EcgFilterSetting::readFilterInfo()
{
    for (const Group &group : qAsConst(m_groups)) {
        for (int i = 0; i < group.buttons.size(); ++i) {
            // A group with no checked button leaves its stored value untouched.
            if (group.buttons.at(i)->isChecked())
                *group.stored = group.values->at(i);
        }
    }
}

void EcgFilterSetting::updateFilterInfo()
{
    readFilterInfo();
    // The values go out before close, because WA_DeleteOnClose ends with the widget's deletion.
    emit sigUpdateFilterInfo(m_mains, m_baseline, m_myoelectric);
    emit sigClose();
    close();
}

void EcgFilterSetting::closeWindow()
{
    emit sigClose();
    close();
}

void EcgFilterSetting::paintBackground()
{
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, kStripWidth);
}

void EcgFilterSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QWidget::changeEvent(event);
}

void EcgFilterSetting::showEvent(QShowEvent *event)
{
    // The background is redone on each show and resize so that it fits the current size.
    paintBackground();
    event->accept();
}

void EcgFilterSetting::resizeEvent(QResizeEvent *event)
{
    paintBackground();
    event->accept();
}
