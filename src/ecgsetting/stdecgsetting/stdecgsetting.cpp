/*
 * The resting-ECG settings page keeps one StdEcgSettingInfo record, fills the form from it and, on
 * save, copies the form back and writes section "CorvaneSettingStdecg" as indented JSON. The
 * constructor loads defaults, reads the stored section into the record, then builds the form. The
 * static read, write and check functions work on any record, so other code can read the settings
 * without a page. The lead-system lists drive showLeads, which refills the lead labels, rhythm
 * lists and placement picture for one lead count. A stored 12-lead value equal to LeadSystemFrank
 * is read as Cabrera throughout.
 */
#include "stdecgsetting.h"
#include "ui_stdecgsetting.h"

#include "ecgpersonalconfig.h"
#include "ecgsettingjson.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxqtcommon.h"
#include "uxswitchbutton.h"

#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>

// Sample time is kept in seconds but the slider counts 5-second steps, so its range is 10/5 = 2 to
// 300/5 = 60.
static const int sampleTimeMin = 10;       // seconds
static const int sampleTimeMax = 300;
static const int sampleTimeStep = 5;       // seconds per slider step
static const int rhythmAnalysisMax = 5;    // minutes
static const int popupRowHeight = 24;      // pixels

// One JSON block key per LeadEntry, in the order of leadSetting; readConfig and writeConfig index
// this table by entry.
static const char *const leadSettingKeys[StdEcgSettingInfo::LeadEntryCount] = {
    "LeadSetting_6", "LeadSetting_12", "LeadSetting_15", "LeadSetting_18"
};

// The record-format value of each entry of the 12-lead list, in list order.
static const int listedSystems12[] = {
    LeadSystemStandard, LeadSystemPosterior, LeadSystemRightChest, LeadSystemRightPosterior,
    LeadSystemUpperIntercostal, LeadSystemLowerIntercostal, LeadSystemCabrera
};
// Element count of the table, used as the bound of both 12-lead lookups.
static const int listedSystemCount12 = int(sizeof listedSystems12 / sizeof listedSystems12[0]);

StdEcgSetting::StdEcgSetting(QWidget *parent)
    : QWidget(parent), ui(new Ui::StdEcgSetting)
{
    // setupUi must run first, because every later step reaches widgets through ui.
    ui->setupUi(this);
    // The defaults come first, so ThreeRhythm slots missing from a short stored text keep 0, 1 and
    // 2.
    defaultConfig(m_settingInfo);
    // The read comes before init, because initUi and initLeadSystem display m_settingInfo.
    readConfig();
    init();
    // Closing the page deletes it, and the destructor then frees the form.
    setAttribute(Qt::WA_DeleteOnClose);
}

StdEcgSetting::~StdEcgSetting()
{
    delete ui;
}

// ---- the record ------------------------------------------------------------

void StdEcgSetting::defaultConfig(StdEcgSettingInfo &info)
{
    // Assigning a fresh record restores every member initializer, including the three default
    // rhythm slots of each lead count.
    info = StdEcgSettingInfo();
}

// A value out of range is replaced by its default, not clamped: a sample time of 400 becomes 10,
// not 300.
void StdEcgSetting::checkConfig(StdEcgSettingInfo &info)
{
    if (info.sampleTime < sampleTimeMin || info.sampleTime > sampleTimeMax)
        info.sampleTime = sampleTimeMin;
    if (info.rhythmAnalysis < 1 || info.rhythmAnalysis > rhythmAnalysisMax)
        info.rhythmAnalysis = 1;
    if (EcgSettingJson::above(info.paceSwitch, 1))
        info.paceSwitch = 0;
    if (EcgSettingJson::above(info.diagnosisSwitch, 1))
        info.diagnosisSwitch = 1;
    if (EcgSettingJson::above(info.minnesotaSwitch, 1))
        info.minnesotaSwitch = 1;
    // Every lead count is checked; only the 12-lead list keeps lead systems other than standard.
    for (int entry = 0; entry < StdEcgSettingInfo::LeadEntryCount; ++entry) {
        LeadSettingInfo &lead = info.leadSetting[entry];
        if (entry == StdEcgSettingInfo::Leads12) {
            // The 12-lead list once stored Cabrera as 6, the record format's
            // Frank system, which no 12-lead placement uses: 6 means Cabrera.
            if (lead.leadSystem == LeadSystemFrank)
                lead.leadSystem = LeadSystemCabrera;
            else if (EcgSettingJson::above(lead.leadSystem, LeadSystemCabrera))
                lead.leadSystem = LeadSystemStandard;
        } else if (lead.leadSystem != LeadSystemStandard) {
            // The 6-, 15- and 18-lead lists offer standard alone, so any other stored value is
            // reset to it.
            lead.leadSystem = LeadSystemStandard;
        }
        // The highest valid rhythm index is the lead count minus one: 11 for 12 leads, 17 for 18.
        const unsigned last = unsigned(StdEcgSettingInfo::leadCountOf(entry) - 1);
        if (EcgSettingJson::above(lead.singleRhythm, last))
            lead.singleRhythm = 0;
        // A rhythm slot that is out of range falls back to its own position, so a fully bad triple
        // becomes 0, 1, 2.
        for (int i = 0; i < 3; ++i) {
            if (EcgSettingJson::above(lead.threeRhythm[i], last))
                lead.threeRhythm[i] = i;
        }
    }
}

namespace {

// The lead entries, one block each with a three-number text, are read and
// written apart.
using GeneralKey = EcgSettingJson::Key<StdEcgSettingInfo>;
// readKeys and writeKeys both walk this one table, so each general value is read and written under
// the same names.
const GeneralKey generalKeys[] = {
    GeneralKey::ofInt("GeneralSetting", "SampleTime", &StdEcgSettingInfo::sampleTime),
    GeneralKey::ofInt("GeneralSetting", "RhythmAnalysis", &StdEcgSettingInfo::rhythmAnalysis),
    GeneralKey::ofInt("GeneralSetting", "PaceSwitch", &StdEcgSettingInfo::paceSwitch),
    GeneralKey::ofInt("GeneralSetting", "DiagnosisSwitch", &StdEcgSettingInfo::diagnosisSwitch),
    GeneralKey::ofInt("GeneralSetting", "MinnesotaSwitch", &StdEcgSettingInfo::minnesotaSwitch),
};

} // namespace

// When readSection fails, the record is reset to defaults and false is returned, with the error
// text coming from readSection.
bool StdEcgSetting::readConfig(StdEcgSettingInfo &info, QString &error)
{
    QJsonObject root;
    if (!EcgSettingJson::readSection(EcgPersonalConfig::getCorvaneSettingStdecg(), root, error,
                                     tr("心电工作站常规心电配置未设置"))) {
        defaultConfig(info);
        return false;
    }
    EcgSettingJson::readKeys(root, generalKeys, info);
    for (int entry = 0; entry < StdEcgSettingInfo::LeadEntryCount; ++entry) {
        // Each lead count's block is looked up by its key from leadSettingKeys.
        const QJsonObject object = EcgSettingJson::toObject(root.value(QLatin1String(leadSettingKeys[entry])));
        LeadSettingInfo &lead = info.leadSetting[entry];
        lead.leadSystem = EcgSettingJson::toInt(object.value(QLatin1String("LeadSystem")));
        lead.singleRhythm = EcgSettingJson::toInt(object.value(QLatin1String("SingleRhythm")));
        // Indexes the text has no part for keep the caller's values.
        const QStringList parts = EcgSettingJson::toText(object.value(QLatin1String("ThreeRhythm")))
                                      .split(QLatin1Char(','));
        // A text "3,5" sets slots 0 and 1 and keeps slot 2. An empty text still splits into one
        // empty part, which sets slot 0 to 0.
        for (int i = 0; i < 3 && i < parts.size(); ++i)
            lead.threeRhythm[i] = parts[i].toInt();
    }
    // The range check runs last, so every value read from the file, including those read as 0, is
    // validated.
    checkConfig(info);
    return true;
}

// The root is built from scratch, so keys in the stored section that are not in generalKeys or the
// lead blocks are dropped on write.
bool StdEcgSetting::writeConfig(const StdEcgSettingInfo &info, QString &error)
{
    error.clear();
    QJsonObject root;
    EcgSettingJson::writeKeys(root, generalKeys, info);
    for (int entry = 0; entry < StdEcgSettingInfo::LeadEntryCount; ++entry) {
        const LeadSettingInfo &lead = info.leadSetting[entry];
        QJsonObject object;
        object.insert(QStringLiteral("LeadSystem"), lead.leadSystem);
        object.insert(QStringLiteral("SingleRhythm"), lead.singleRhythm);
        // The three rhythm indexes are stored as one comma-separated text, for example "0,1,2",
        // which readConfig splits again.
        object.insert(QStringLiteral("ThreeRhythm"), QStringLiteral("%1,%2,%3")
                                                         .arg(lead.threeRhythm[0])
                                                         .arg(lead.threeRhythm[1])
                                                         .arg(lead.threeRhythm[2]));
        root.insert(QLatin1String(leadSettingKeys[entry]), object);
    }
    // The result is that of setCorvaneSettingStdecg.
    return EcgPersonalConfig::setCorvaneSettingStdecg(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

// On failure the error is only logged, and m_settingInfo keeps the defaults that readConfig set.
void StdEcgSetting::readConfig()
{
    QString error;
    if (!readConfig(m_settingInfo, error))
        UX_DIAG() << error;
}

// The form is copied into the record first, so what is written is what the page shows.
bool StdEcgSetting::saveConfig(QString &error)
{
    updateConfig();
    return writeConfig(m_settingInfo, error);
}

// ---- lead systems ----------------------------------------------------------

QStringList StdEcgSetting::leadLabels(int leadCount, int leadSystem)
{
    // The 12-lead list once stored Cabrera as 6 (see checkConfig).
    if (leadCount == 12 && leadSystem == LeadSystemFrank)
        leadSystem = LeadSystemCabrera;
    // An unknown lead count and system combination yields an empty list, which callers treat as
    // "nothing to show".
    return UxEcgVocabulary::leadNames(leadCount, leadSystem);
}

QString StdEcgSetting::leadPicturePath(int leadCount, int leadSystem)
{
    // A picture is offered only for a combination that has labels.
    if (leadLabels(leadCount, leadSystem).isEmpty())
        return QString();
    // Cabrera (and the 6 that once stood for it) share one picture.
    const int picture = leadSystem == LeadSystemFrank ? LeadSystemCabrera : leadSystem;
    // The resource is named lead<count>_<system>.png, using the record-format value as the system.
    return QStringLiteral(":/uxcustom/images/leadhint/lead%1_%2.png").arg(leadCount).arg(picture);
}

void StdEcgSetting::updateLeadPicture(QLabel *label, int leadCount, int leadSystem)
{
    const QString path = leadPicturePath(leadCount, leadSystem);
    if (!label || path.isEmpty())
        return;
    const QPixmap picture(path);
    // A null or zero-width picture is skipped before the division on the next lines.
    if (picture.isNull() || picture.width() == 0)
        return;
    const int w = label->width();
    // The height follows the picture's aspect ratio: a 400x300 picture in a label 200 wide gives a
    // height of 150.
    const int h = w * picture.height() / picture.width();
    label->setPixmap(picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QStringList StdEcgSetting::leadSystemTexts12()
{
    QStringList texts;
    // Texts are added in listedSystems12 order, so a combo index equals the array position.
    for (int system : listedSystems12)
        texts << UxEcgVocabulary::leadSystemText(system);
    return texts;
}

int StdEcgSetting::leadSystemOfIndex12(int index)
{
    // Out of range, including -1 for no selection, gives -1; callers then keep the stored value.
    return index >= 0 && index < listedSystemCount12 ? listedSystems12[index] : -1;
}

int StdEcgSetting::indexOfLeadSystem12(int leadSystem)
{
    // The old value 6 is mapped to Cabrera before the search, so it selects the Cabrera entry.
    if (leadSystem == LeadSystemFrank)
        leadSystem = LeadSystemCabrera;
    for (int i = 0; i < listedSystemCount12; ++i) {
        if (listedSystems12[i] == leadSystem)
            return i;
    }
    // An unlisted system gives -1, which leaves the combo without a selection.
    return -1;
}

// ---- the form --------------------------------------------------------------

void StdEcgSetting::init()
{
    ui->phslider_sample_time->setRange(sampleTimeMin / sampleTimeStep, sampleTimeMax / sampleTimeStep);
    // This value is set before the slot is connected, so it does not write the label; initUi shows
    // the stored time afterwards.
    ui->phslider_sample_time->setValue(sampleTimeMin / sampleTimeStep);
    connect(ui->phslider_sample_time, &QSlider::valueChanged, this, &StdEcgSetting::updateSampleTime);
    ui->phslider_rhythm_analysis->setRange(1, rhythmAnalysisMax);
    ui->phslider_rhythm_analysis->setValue(1);
    connect(ui->phslider_rhythm_analysis, &QSlider::valueChanged, this, &StdEcgSetting::updateRhythmAnalysis);
    initUi();
    initLeadSystem();
    initStyle();
    // The buttons are in stacked-widget page order, the same order widgetSwitch and setTabIndex
    // use.
    for (QToolButton *button : { ui->ptbtn_base, ui->ptbtn_lead_12, ui->ptbtn_lead_18, ui->ptbtn_lead_15,
                                 ui->ptbtn_lead_6 })
        connect(button, &QToolButton::clicked, this, &StdEcgSetting::widgetSwitch);
}

void StdEcgSetting::initUi()
{
    // The slider moves in steps of 5 s; a stored time that is no multiple of
    // that is shown as stored until the slider is touched.
    ui->phslider_sample_time->setValue(m_settingInfo.sampleTime / sampleTimeStep);
    // The label is set after the slider, so it overwrites what updateSampleTime may have written:
    // a stored 12 puts the slider at 2, the slot writes 10, and this writes 12.
    ui->plabel_sample_time->setText(QString::number(m_settingInfo.sampleTime));
    ui->phslider_rhythm_analysis->setValue(m_settingInfo.rhythmAnalysis);
    ui->plabel_rhythm_analysis->setText(QString::number(m_settingInfo.rhythmAnalysis));
    ui->psbtn_diagnosis_switch->setChecked(m_settingInfo.diagnosisSwitch == 1);
    ui->psbtn_pace_switch->setChecked(m_settingInfo.paceSwitch == 1);
    ui->psbtn_minnesota_switch->setChecked(m_settingInfo.minnesotaSwitch == 1);
}

void StdEcgSetting::initLeadSystem()
{
    const QString standard = UxEcgVocabulary::leadSystemText(LeadSystemStandard);
    struct Entry
    {
        QComboBox *combo;
        void (StdEcgSetting::*slot)();
        int entry;
    };
    const Entry entries[] = {
        { ui->pcbbox_lead_system_6, &StdEcgSetting::updateLeadHint6, StdEcgSettingInfo::Leads6 },
        { ui->pcbbox_lead_system_12, &StdEcgSetting::updateLeadHint12, StdEcgSettingInfo::Leads12 },
        { ui->pcbbox_lead_system_15, &StdEcgSetting::updateLeadHint15, StdEcgSettingInfo::Leads15 },
        { ui->pcbbox_lead_system_18, &StdEcgSetting::updateLeadHint18, StdEcgSettingInfo::Leads18 },
    };
    for (const Entry &e : entries) {
        e.combo->clear();
        const int stored = m_settingInfo.leadSetting[e.entry].leadSystem;
        if (e.entry == StdEcgSettingInfo::Leads12) {
            e.combo->addItems(leadSystemTexts12());
            // If the stored system is not listed, the index is -1 and the combo shows no
            // selection.
            e.combo->setCurrentIndex(indexOfLeadSystem12(stored));
        } else {
            e.combo->addItem(standard);
            // A non-standard stored value shows no selection, and takeIndex then keeps that value
            // on save.
            e.combo->setCurrentIndex(stored == LeadSystemStandard ? 0 : -1);
        }
        // The slot is connected only after the list is filled and selected, so filling does not
        // call it. The explicit calls below draw the first hints.
        connect(e.combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, e.slot);
        UxQtCommon::setComboboxHeight(e.combo, popupRowHeight);
    }
    updateLeadHint6();
    updateLeadHint12();
    updateLeadHint15();
    updateLeadHint18();
}

// initComboBox casts each of these to UxComboBox without a check, so each must be one in the form.
QList<QComboBox *> StdEcgSetting::allCombos() const
{
    return { ui->pcbbox_lead_system_6, ui->pcbbox_lead_system_12, ui->pcbbox_single_rhythm_12,
             ui->pcbbox_three_rhythm_12_1, ui->pcbbox_three_rhythm_12_2, ui->pcbbox_three_rhythm_12_3,
             ui->pcbbox_lead_system_15, ui->pcbbox_single_rhythm_15, ui->pcbbox_lead_system_18,
             ui->pcbbox_single_rhythm_18 };
}

void StdEcgSetting::initStyle()
{
    initSwitchButton();
    initComboBox();
}

// Room left and right of a switch's word, pixels.
static const int kSwitchTextMargin = 4;

void StdEcgSetting::initSwitchButton()
{
    for (UxSwitchButton *button : { ui->psbtn_diagnosis_switch, ui->psbtn_pace_switch,
                                    ui->psbtn_minnesota_switch }) {
        button->setButtonStyle(UxSwitchButton::Capsule);
        button->setBgColor(QColor("#c3c3c3"), QColor("#4a7ac4"));
        button->setBgHoverColor(QColor("#c3c3c3"), QColor("#6ba5ff"));
        button->setSliderColor(QColor("#ffffff"), QColor("#ffffff"));
        button->setTextColor(QColor("#ffffff"), QColor("#ffffff"));
        const QString off = tr("关", "switch");
        const QString on = tr("开", "switch");
        button->setText(off, on);
        // Each word stands in the half beside the slider: a language with
        // longer words gets a wider switch.
        const QFontMetrics metrics(button->font());
        // The wider of the two translated words decides the width.
        const int word = qMax(metrics.horizontalAdvance(off), metrics.horizontalAdvance(on));
        // With a 20-pixel word and space() of 6, the needed width is 2 * (20 + 6 + 4) = 60.
        const int needed = 2 * (word + button->space() + kSwitchTextMargin);
        // The switch is only ever widened, never narrowed.
        if (needed > button->width())
            button->setFixedWidth(needed);
    }
}

void StdEcgSetting::initComboBox()
{
    for (QComboBox *combo : allCombos()) {
        auto *box = static_cast<UxComboBox *>(combo);
        box->setReadOnly(true);
        box->setTextAlignment(Qt::AlignCenter);
        box->setItemAlignment(Qt::AlignLeft);
    }
}

QList<QLineEdit *> StdEcgSetting::leadLabelEdits(int leadCount) const
{
    QList<QLineEdit *> edits;
    for (int i = 1; i <= leadCount; ++i) {
        // Field names run from pledit_lead_label_<count>_01 to _<count>, with two-digit numbers,
        // for example pledit_lead_label_12_07.
        edits.append(findChild<QLineEdit *>(QStringLiteral("pledit_lead_label_%1_%2")
                                                .arg(leadCount)
                                                .arg(i, 2, 10, QLatin1Char('0'))));
    }
    return edits;
}

void StdEcgSetting::fillRhythmList(QComboBox *combo, const QStringList &labels, int stored)
{
    // Clearing drops the on-screen choice, and the list is reselected from the stored record, not
    // from what the user last picked.
    combo->clear();
    combo->addItems(labels);
    combo->setCurrentIndex(stored);
    UxQtCommon::setComboboxHeight(combo, popupRowHeight);
}

void StdEcgSetting::showLeads(int entry, int leadSystem)
{
    const int count = StdEcgSettingInfo::leadCountOf(entry);
    const QStringList labels = leadLabels(count, leadSystem);
    // An unknown combination returns early, leaving the labels, lists and picture as they were.
    if (labels.isEmpty())
        return;
    const QList<QLineEdit *> edits = leadLabelEdits(count);
    // The loop is bounded by both lists, so a shorter label list fills only the first fields.
    for (int i = 0; i < edits.size() && i < labels.size(); ++i)
        edits[i]->setText(labels[i]);
    const LeadSettingInfo &stored = m_settingInfo.leadSetting[entry];
    switch (entry) {
    case StdEcgSettingInfo::Leads12:
        fillRhythmList(ui->pcbbox_single_rhythm_12, labels, stored.singleRhythm);
        fillRhythmList(ui->pcbbox_three_rhythm_12_1, labels, stored.threeRhythm[0]);
        fillRhythmList(ui->pcbbox_three_rhythm_12_2, labels, stored.threeRhythm[1]);
        fillRhythmList(ui->pcbbox_three_rhythm_12_3, labels, stored.threeRhythm[2]);
        updateLeadPicture(ui->label_lead_hint_12, count, leadSystem);
        break;
    case StdEcgSettingInfo::Leads15:
        fillRhythmList(ui->pcbbox_single_rhythm_15, labels, stored.singleRhythm);
        updateLeadPicture(ui->label_lead_hint_15, count, leadSystem);
        break;
    case StdEcgSettingInfo::Leads18:
        fillRhythmList(ui->pcbbox_single_rhythm_18, labels, stored.singleRhythm);
        updateLeadPicture(ui->label_lead_hint_18, count, leadSystem);
        break;
    default:
        // The 6-lead entry has no rhythm list, only a picture.
        updateLeadPicture(ui->label_lead_hint_6, count, leadSystem);
        break;
    }
}

void StdEcgSetting::updateLeadHint6()
{
    showLeads(StdEcgSettingInfo::Leads6, LeadSystemStandard);
}

void StdEcgSetting::updateLeadHint12()
{
    // With no selection, the result is -1 and nothing is refreshed.
    const int system = leadSystemOfIndex12(ui->pcbbox_lead_system_12->currentIndex());
    if (system >= 0)
        showLeads(StdEcgSettingInfo::Leads12, system);
}

void StdEcgSetting::updateLeadHint15()
{
    showLeads(StdEcgSettingInfo::Leads15, LeadSystemStandard);
}

void StdEcgSetting::updateLeadHint18()
{
    showLeads(StdEcgSettingInfo::Leads18, LeadSystemStandard);
}

void StdEcgSetting::updateSampleTime()
{
    // The shown time is the slider value times 5: position 12 shows 60.
    ui->plabel_sample_time->setText(QString::number(ui->phslider_sample_time->value() * sampleTimeStep));
}

void StdEcgSetting::updateRhythmAnalysis()
{
    ui->plabel_rhythm_analysis->setText(QString::number(ui->phslider_rhythm_analysis->value()));
}

// A list without a selection keeps the stored value rather than saving -1.
static void takeIndex(const QComboBox *combo, int &field)
{
    // The index is taken as the value because the list entries are the lead labels in order.
    if (combo->currentIndex() >= 0)
        field = combo->currentIndex();
}

void StdEcgSetting::updateConfig()
{
    StdEcgSettingInfo &info = m_settingInfo;
    // The saved time is always a multiple of 5: a stored 12 left untouched is saved as 10.
    info.sampleTime = ui->phslider_sample_time->value() * sampleTimeStep;
    info.rhythmAnalysis = ui->phslider_rhythm_analysis->value();
    info.diagnosisSwitch = ui->psbtn_diagnosis_switch->isChecked() ? 1 : 0;
    info.paceSwitch = ui->psbtn_pace_switch->isChecked() ? 1 : 0;
    info.minnesotaSwitch = ui->psbtn_minnesota_switch->isChecked() ? 1 : 0;

    LeadSettingInfo &lead6 = info.leadSetting[StdEcgSettingInfo::Leads6];
    takeIndex(ui->pcbbox_lead_system_6, lead6.leadSystem);
    // The 6-lead page has no single-rhythm list, so that index is always saved as 0.
    lead6.singleRhythm = 0;

    LeadSettingInfo &lead12 = info.leadSetting[StdEcgSettingInfo::Leads12];
    const int system12 = leadSystemOfIndex12(ui->pcbbox_lead_system_12->currentIndex());
    // The combo position is mapped back to the record-format value. With no selection, the stored
    // system is kept.
    if (system12 >= 0)
        lead12.leadSystem = system12;
    takeIndex(ui->pcbbox_single_rhythm_12, lead12.singleRhythm);
    takeIndex(ui->pcbbox_three_rhythm_12_1, lead12.threeRhythm[0]);
    takeIndex(ui->pcbbox_three_rhythm_12_2, lead12.threeRhythm[1]);
    takeIndex(ui->pcbbox_three_rhythm_12_3, lead12.threeRhythm[2]);

    LeadSettingInfo &lead15 = info.leadSetting[StdEcgSettingInfo::Leads15];
    takeIndex(ui->pcbbox_lead_system_15, lead15.leadSystem);
    takeIndex(ui->pcbbox_single_rhythm_15, lead15.singleRhythm);

    LeadSettingInfo &lead18 = info.leadSetting[StdEcgSettingInfo::Leads18];
    takeIndex(ui->pcbbox_lead_system_18, lead18.leadSystem);
    takeIndex(ui->pcbbox_single_rhythm_18, lead18.singleRhythm);

    // Only the 12-lead screen offers three rhythm strips of its own choice.
    for (int entry : { StdEcgSettingInfo::Leads6, StdEcgSettingInfo::Leads15, StdEcgSettingInfo::Leads18 }) {
        // The other lead counts are always saved as 0, 1, 2.
        for (int i = 0; i < 3; ++i)
            info.leadSetting[entry].threeRhythm[i] = i;
    }
}

// ---- sub-pages -------------------------------------------------------------

int StdEcgSetting::getTabIndex() const
{
    return ui->stackedWidget->currentIndex();
}

void StdEcgSetting::setTabIndex(int index)
{
    const QList<QToolButton *> buttons = { ui->ptbtn_base, ui->ptbtn_lead_12, ui->ptbtn_lead_18,
                                           ui->ptbtn_lead_15, ui->ptbtn_lead_6 };
    // Only a valid index checks a button. The stacked widget is given the index either way.
    if (index >= 0 && index < buttons.size())
        buttons[index]->setChecked(true);
    ui->stackedWidget->setCurrentIndex(index);
}

void StdEcgSetting::widgetSwitch()
{
    const QList<QToolButton *> buttons = { ui->ptbtn_base, ui->ptbtn_lead_12, ui->ptbtn_lead_18,
                                           ui->ptbtn_lead_15, ui->ptbtn_lead_6 };
    // The page is the clicked button's position in this list, which matches the stacked widget.
    const int index = buttons.indexOf(qobject_cast<QToolButton *>(sender()));
    if (index >= 0)
        ui->stackedWidget->setCurrentIndex(index);
}
