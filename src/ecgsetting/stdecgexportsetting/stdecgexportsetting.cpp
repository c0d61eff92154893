/*
 * Edits and persists the resting-ECG export settings. The static half turns section text into a
 * range-checked record and back, and the widget half moves that record to and from the form. The
 * constructor's order matters: labelButtons names the buttons, readConfig fills m_settingInfo, and
 * only then does initUi check buttons from it. getConfig pulls the form back into the record
 * through updateConfig and returns JSON for the caller to store; the page never writes the section
 * itself. Radio groups map to record indices by list position, and format check boxes map to bits
 * by list position.
 */
#include "stdecgexportsetting.h"
#include "ui_stdecgexportsetting.h"

#include "ecgpersonalconfig.h"
#include "ecgsettingjson.h"
#include "uxdialogprovider.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

// These are the highest valid speed and gain indices, one less than the vocabulary's counts.
static const int speedMax = PaperSpeedCount - 1;
static const int gainMax = DisplayGainCount - 1;
static const int layout6Only = 2;   // "6x1", the last of the print program's three 6-lead choices

// The highest list position of a lead count's layouts.
static int layoutMax(int leadCount)
{
    // Gives -1 when the vocabulary lists no layouts for that lead count.
    return UxEcgVocabulary::layoutsOfLeadCount(leadCount).size() - 1;
}

StdEcgExportSetting::StdEcgExportSetting(QWidget *parent)
    : QWidget(parent), ui(new Ui::StdEcgExportSetting)
{
    ui->setupUi(this);
    // The labels come from the vocabulary, so the button texts follow its order and language
    // rather than the form file.
    labelButtons();
    defaultConfig(m_settingInfo);
    readConfig();
    initUi();
    // The page deletes itself and its ui when closed, so a pointer to it must not be used after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
}

StdEcgExportSetting::~StdEcgExportSetting()
{
    delete ui;
}

// ---- the record ------------------------------------------------------------

void StdEcgExportSetting::defaultConfig(StdEcgExportSettingInfo &info)
{
    // Starting from a default-constructed record gives every field except the path the struct's
    // own default.
    info = StdEcgExportSettingInfo();
    info.exportPath = EcgSettingJson::defaultDataDir(QStringLiteral("stdecgexport"));
    // mkpath also creates missing parent directories.
    if (!QDir(info.exportPath).exists())
        QDir().mkpath(info.exportPath);
}

void StdEcgExportSetting::checkConfig(StdEcgExportSettingInfo &info)
{
    // Each bad field falls back to a fixed index rather than the nearest valid one; for example, a
    // stored speed above speedMax becomes 3.
    if (EcgSettingJson::above(info.speed, speedMax))
        info.speed = 3;
    if (EcgSettingJson::above(info.gain, gainMax))
        info.gain = 3;
    if (EcgSettingJson::above(info.grid, 1))
        info.grid = 1;
    if (EcgSettingJson::above(info.format, StdEcgExportSettingInfo::FormatMax))
        info.format = 0;
    // The 6-lead layout is forced to its single choice whatever was stored, just as updateConfig
    // does.
    if (info.layout6 != layout6Only)
        info.layout6 = layout6Only;
    // These limits follow the vocabulary's list lengths, so adding a layout there widens what is
    // accepted here.
    if (EcgSettingJson::above(info.layout12, layoutMax(12)))
        info.layout12 = 3;
    if (EcgSettingJson::above(info.layout15, layoutMax(15)))
        info.layout15 = 0;
    if (EcgSettingJson::above(info.layout18, layoutMax(18)))
        info.layout18 = 0;
}

namespace {

using ExportKey = EcgSettingJson::Key<StdEcgExportSettingInfo>;
// All keys sit under object "StdEcgExport"; layout6 is stored even though it is always 2.
const ExportKey stdEcgExportKeys[] = {
    ExportKey::ofText("StdEcgExport", "ExportPath", &StdEcgExportSettingInfo::exportPath),
    ExportKey::ofInt("StdEcgExport", "Format", &StdEcgExportSettingInfo::format),
    ExportKey::ofInt("StdEcgExport", "Grid", &StdEcgExportSettingInfo::grid),
    ExportKey::ofInt("StdEcgExport", "Speed", &StdEcgExportSettingInfo::speed),
    ExportKey::ofInt("StdEcgExport", "Gain", &StdEcgExportSettingInfo::gain),
    ExportKey::ofInt("StdEcgExport", "Layout_6", &StdEcgExportSettingInfo::layout6),
    ExportKey::ofInt("StdEcgExport", "Layout_12", &StdEcgExportSettingInfo::layout12),
    ExportKey::ofInt("StdEcgExport", "Layout_15", &StdEcgExportSettingInfo::layout15),
    ExportKey::ofInt("StdEcgExport", "Layout_18", &StdEcgExportSettingInfo::layout18),
};

} // namespace

bool StdEcgExportSetting::readConfig(StdEcgExportSettingInfo &info, QString &error)
{
    QJsonObject root;
    if (!EcgSettingJson::readSection(EcgPersonalConfig::getCorvaneSettingExport(), root, error,
                                     tr("心电工作站常规心电导出配置未设置"))) {
        defaultConfig(info);
        return false;
    }
    EcgSettingJson::readKeys(root, stdEcgExportKeys, info);
    checkConfig(info);
    return true;
}

QByteArray StdEcgExportSetting::toJson(const StdEcgExportSettingInfo &info)
{
    QJsonObject root;
    EcgSettingJson::writeKeys(root, stdEcgExportKeys, info);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void StdEcgExportSetting::readConfig()
{
    QString error;
    // The failure is only logged; the page goes on with the defaults that readConfig put in place.
    if (!readConfig(m_settingInfo, error))
        UX_DIAG() << error;
}

// ---- the form --------------------------------------------------------------

QList<QCheckBox *> StdEcgExportSetting::formatBoxes() const
{
    // List position is the bit number: pdf is bit 0 and xml_nw is bit 10. For example, pdf and xml
    // checked give 1 + 8 = 9, so this order must stay in step with stored masks.
    return { ui->pchbox_pdf, ui->pchbox_png, ui->pchbox_jpg, ui->pchbox_xml, ui->pchbox_hl7, ui->pchbox_dicom,
             ui->pchbox_png_w, ui->pchbox_jpg_w, ui->pchbox_ini, ui->pchbox_json, ui->pchbox_xml_nw };
}

QList<QRadioButton *> StdEcgExportSetting::speedButtons() const
{
    return { ui->prbtn_speed_5, ui->prbtn_speed_6_25, ui->prbtn_speed_10, ui->prbtn_speed_12_5,
             ui->prbtn_speed_25, ui->prbtn_speed_50 };
}

QList<QRadioButton *> StdEcgExportSetting::gainButtons() const
{
    return { ui->prbtn_gain_1_25, ui->prbtn_gain_2_5, ui->prbtn_gain_5, ui->prbtn_gain_10, ui->prbtn_gain_20,
             ui->prbtn_gain_40 };
}

QList<QRadioButton *> StdEcgExportSetting::layout12Buttons() const
{
    return { ui->prbtn_3x4, ui->prbtn_3x4_1, ui->prbtn_3x4_3, ui->prbtn_6x2, ui->prbtn_6x2_1, ui->prbtn_12x1 };
}

QList<QRadioButton *> StdEcgExportSetting::layout15Buttons() const
{
    return { ui->prbtn_5x3, ui->prbtn_5x3_1 };
}

QList<QRadioButton *> StdEcgExportSetting::layout18Buttons() const
{
    return { ui->prbtn_6x3, ui->prbtn_6x3_1, ui->prbtn_9x2, ui->prbtn_9x2_1 };
}

// The speed, gain and layout buttons show the vocabulary's texts, in its order.
void StdEcgExportSetting::labelButtons()
{
    const QList<QRadioButton *> speeds = speedButtons();
    for (int i = 0; i < speeds.size(); ++i)
        speeds[i]->setText(UxEcgVocabulary::speedText(i));
    const QList<QRadioButton *> gains = gainButtons();
    for (int i = 0; i < gains.size(); ++i)
        gains[i]->setText(UxEcgVocabulary::gainText(i));
    const struct
    {
        int leadCount;
        QList<QRadioButton *> buttons;
    } layouts[] = { { 6, { ui->prbtn_6x1 } }, { 12, layout12Buttons() }, { 15, layout15Buttons() },
                    { 18, layout18Buttons() } };
    for (const auto &group : layouts) {
        const QStringList names = UxEcgVocabulary::layoutNamesOfLeadCount(group.leadCount);
        for (int i = 0; i < group.buttons.size(); ++i)
            group.buttons[i]->setText(names.value(i));
    }
}

// Checks the button of index and unchecks the others of its group.
static void checkIndex(const QList<QRadioButton *> &group, int index)
{
    for (int i = 0; i < group.size(); ++i) {
        // Exclusivity is lifted while setting because an auto-exclusive checked button cannot be
        // unchecked. With an index outside the group, every button ends up unchecked.
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(i == index);
        group[i]->setAutoExclusive(true);
    }
}

// The index of the first checked button; field unchanged when none is.
static void takeIndex(const QList<QRadioButton *> &group, int &field)
{
    // When nothing is checked the field keeps its value, so an index shown as no checked button is
    // saved back unchanged.
    for (int i = 0; i < group.size(); ++i) {
        if (group[i]->isChecked()) {
            field = i;
            return;
        }
    }
}

void StdEcgExportSetting::initUi()
{
    ui->pledit_exportpath->setText(m_settingInfo.exportPath);
    // UniqueConnection keeps a repeated initUi call from connecting the slot twice.
    connect(ui->pbtn_selectpath, &QPushButton::clicked, this, &StdEcgExportSetting::updateExportPath,
            Qt::UniqueConnection);
    const QList<QCheckBox *> boxes = formatBoxes();
    for (int bit = 0; bit < boxes.size(); ++bit)
        boxes[bit]->setChecked(m_settingInfo.format & (1 << bit));
    checkIndex({ ui->prbtn_grid_off, ui->prbtn_grid_on }, m_settingInfo.grid);
    checkIndex(speedButtons(), m_settingInfo.speed);
    checkIndex(gainButtons(), m_settingInfo.gain);
    checkIndex(layout12Buttons(), m_settingInfo.layout12);
    checkIndex(layout15Buttons(), m_settingInfo.layout15);
    checkIndex(layout18Buttons(), m_settingInfo.layout18);
    // The 6x1 button is not passed to checkIndex, and its click handler keeps it checked.
    connect(ui->prbtn_6x1, &QRadioButton::clicked, this, &StdEcgExportSetting::updateLead6Check,
            Qt::UniqueConnection);
}

void StdEcgExportSetting::updateConfig()
{
    StdEcgExportSettingInfo &info = m_settingInfo;
    info.exportPath = ui->pledit_exportpath->text().trimmed();
    const QList<QCheckBox *> boxes = formatBoxes();
    for (int bit = 0; bit < boxes.size(); ++bit) {
        // Only the boxes' own bits are set or cleared, so higher bits already in format survive a
        // save.
        if (boxes[bit]->isChecked())
            info.format |= 1 << bit;
        else
            info.format &= ~(1 << bit);
    }
    info.grid = ui->prbtn_grid_on->isChecked() ? 1 : 0;
    takeIndex(speedButtons(), info.speed);
    takeIndex(gainButtons(), info.gain);
    takeIndex(layout12Buttons(), info.layout12);
    // This keeps the stored value in line with checkConfig whatever the button shows.
    info.layout6 = layout6Only;
    takeIndex(layout15Buttons(), info.layout15);
    takeIndex(layout18Buttons(), info.layout18);
}

QByteArray StdEcgExportSetting::getConfig()
{
    updateConfig();
    return toJson(m_settingInfo);
}

void StdEcgExportSetting::updateExportPath()
{
    const QString &stored = m_settingInfo.exportPath;
    // The dialog opens in the stored directory only if it still exists; otherwise it gets an empty
    // start.
    const QString start = !stored.isEmpty() && QDir(stored).exists() ? stored : QString();
    const QString chosen = UxDialogProvider::instance()->existingDirectory(
        this, tr("选择常规心电导出目录"), start, QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns empty text and leaves the field as it was; the record itself
    // changes only in updateConfig.
    if (!chosen.isEmpty())
        ui->pledit_exportpath->setText(chosen);
}

void StdEcgExportSetting::updateLead6Check()
{
    // Re-checking on every click keeps the single 6-lead layout selected.
    ui->prbtn_6x1->setChecked(true);
}
