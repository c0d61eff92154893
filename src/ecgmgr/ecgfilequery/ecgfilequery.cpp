#include "ecgfilequery.h"
#include "ui_ecgfilequery.h"

#include "ecgpersonalconfig.h"
#include "ecgsession.h"
#include "ecgsettingjson.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxintvalidator.h"
#include "uxmessagebox.h"
#include "uxqtcommon.h"

#include <QJsonDocument>
#include <QJsonObject>

static const int comboRowHeight = 24;   // pixels per pop-up row
static const int ageTop = 150;          // highest age bound the edits take

namespace {

// The section's one block; each member is stored under its field's name.
using Condition = EcgMgrQueryCondition;
using QueryKey = EcgSettingJson::Key<Condition>;
const QueryKey queryKeys[] = {
    QueryKey::ofInt("QueryCondition", "CheckTime", &Condition::CheckTime),
    QueryKey::ofInt("QueryCondition", "Gender", &Condition::Gender),
    QueryKey::ofInt("QueryCondition", "AgeStart", &Condition::AgeStart),
    QueryKey::ofInt("QueryCondition", "AgeEnd", &Condition::AgeEnd),
    QueryKey::ofInt("QueryCondition", "AgeUnit", &Condition::AgeUnit),
    QueryKey::ofInt("QueryCondition", "ExaminationItem", &Condition::ExaminationItem),
    QueryKey::ofInt("QueryCondition", "ExaminationCategory", &Condition::ExaminationCategory),
    QueryKey::ofInt("QueryCondition", "CheckStatus", &Condition::CheckStatus),
    QueryKey::ofText("QueryCondition", "Pid", &Condition::Pid),
    QueryKey::ofText("QueryCondition", "Name", &Condition::Name),
    QueryKey::ofText("QueryCondition", "PatientSource", &Condition::PatientSource),
    QueryKey::ofText("QueryCondition", "ApplicationDept", &Condition::ApplicationDept),
    QueryKey::ofText("QueryCondition", "Ward", &Condition::Ward),
    QueryKey::ofText("QueryCondition", "DiagnosticDoctor", &Condition::DiagnosticDoctor),
    QueryKey::ofText("QueryCondition", "DiagnosticResult", &Condition::DiagnosticResult),
};

} // namespace

EcgFileQuery::EcgFileQuery(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgFileQuery)
{
    ui->setupUi(this);
    defaultConfig(m_condition);
    readConfig(m_condition);   // a failed read leaves the defaults
    uiInit();
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgFileQuery::~EcgFileQuery()
{
    UX_DIAG();
    delete ui;
}

void EcgFileQuery::defaultConfig(EcgMgrQueryCondition &condition)
{
    condition = EcgMgrQueryCondition();
}

bool EcgFileQuery::readConfig(EcgMgrQueryCondition &condition)
{
    defaultConfig(condition);
    QJsonObject section;
    QString parseError;
    switch (EcgSettingJson::parseSection(EcgPersonalConfig::getEcgMgrQueryCondition(), section, parseError)) {
    case EcgSettingJson::SectionMissing:
        UX_DIAG() << QStringLiteral("筛选信息未设置！");
        return false;
    case EcgSettingJson::SectionMalformed:
        UX_DIAG() << QStringLiteral("筛选信息格式异常！");
        return false;
    case EcgSettingJson::SectionOk:
        break;
    }

    // A member that is missing keeps its default, which means "no choice":
    // reading it as 0 would turn an absent gender into "男" and an absent
    // lead count into "12导", a filter nobody chose.
    EcgSettingJson::readKeys(section, queryKeys, condition, EcgSettingJson::LooseRules);
    checkConfig(condition);
    return true;
}

void EcgFileQuery::checkConfig(EcgMgrQueryCondition &c)
{
    // Unsigned compares: a negative code counts as too large.
    if (uint(c.CheckTime) > uint(EcgMgrQueryCondition::NoCheckTime))
        c.CheckTime = EcgMgrQueryCondition::Today;
    if (uint(c.Gender) > uint(EcgMgrQueryCondition::NoGender))
        c.Gender = EcgMgrQueryCondition::UnknownGender;
    if (c.AgeStart > c.AgeEnd)
        c.AgeStart = c.AgeEnd;
    if (uint(c.AgeUnit) > uint(EcgMgrQueryCondition::NoAgeUnit))
        c.AgeUnit = EcgMgrQueryCondition::Years;
    if (c.ExaminationItem < EcgMgrQueryCondition::Leads12 || c.ExaminationItem > EcgMgrQueryCondition::NoExaminationItem)
        c.ExaminationItem = EcgMgrQueryCondition::Leads12;
    if (uint(c.ExaminationCategory) > uint(EcgMgrQueryCondition::NoExaminationCategory))
        c.ExaminationCategory = EcgMgrQueryCondition::RestingEcg;
    if (uint(c.CheckStatus) > 16u)
        c.CheckStatus = EcgMgrQueryCondition::StatusRegistered;
}

bool EcgFileQuery::writeConfig(const EcgMgrQueryCondition &condition)
{
    QJsonObject section;
    EcgSettingJson::writeKeys(section, queryKeys, condition);
    return EcgPersonalConfig::setEcgMgrQueryCondition(QJsonDocument(section).toJson(QJsonDocument::Indented));
}

QStringList EcgFileQuery::pickListItems(const QStringList &list, const QString &saved, int *index)
{
    QStringList items;
    items << tr("请选择") << list;
    int found = 0;
    if (!saved.isEmpty()) {
        found = items.indexOf(saved, 1);
        if (found < 0) {
            // A text that left the session's list since it was saved is still
            // the user's filter: shown after the list and kept by a save.
            items << saved;
            found = items.size() - 1;
        }
    }
    if (index)
        *index = found;
    return items;
}

void EcgFileQuery::loadPatientSources()
{
    m_patientSources = EcgSession::instance()->getCheckinPatientSource();
}

void EcgFileQuery::loadApplicationDepts()
{
    m_applicationDepts = EcgSession::instance()->getCheckinApplicationDept();
}

void EcgFileQuery::loadDoctors()
{
    EcgSession::instance()->getUserNames(m_userNames);
    m_doctors.clear();
    for (auto it = m_userNames.cbegin(); it != m_userNames.cend(); ++it)
        m_doctors << it.key() + QLatin1Char(' ') + it.value();
}

void EcgFileQuery::uiInit()
{
    loadPatientSources();
    loadApplicationDepts();
    loadDoctors();
    configToUi(m_condition);
    ui->pledit_age_start->setValidator(new UxIntValidator(0, ageTop, this));
    ui->pledit_age_end->setValidator(new UxIntValidator(0, ageTop, this));
    connect(ui->pbtn_reset, &QPushButton::clicked, this, &EcgFileQuery::resetConfig);
    connect(ui->pbtn_save, &QPushButton::clicked, this, &EcgFileQuery::saveConfig);
}

// Read-only text, centred; items aligned left; rows 24 pixels high.
static void fillCombo(UxComboBox *combo, const QStringList &items, int index)
{
    combo->setReadOnly(true);
    combo->setTextAlignment(Qt::AlignCenter);
    combo->setItemAlignment(Qt::AlignLeft);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(index);
    UxQtCommon::setComboboxHeight(combo, comboRowHeight);
}

// The index of a code whose items follow "请选择": code + 1 below the
// no-choice code, else 0.
static int codeIndex(int code, int noChoice)
{
    return uint(code) < uint(noChoice) ? code + 1 : 0;
}

void EcgFileQuery::configToUi(const EcgMgrQueryCondition &c)
{
    fillCombo(ui->pcbbox_gender, QStringList(tr("请选择")) + UxEcgVocabulary::sexTexts(),
              codeIndex(c.Gender, EcgMgrQueryCondition::NoGender));
    ui->pledit_age_start->setText(QString::number(c.AgeStart));
    ui->pledit_age_end->setText(QString::number(c.AgeEnd));
    fillCombo(ui->pcbbox_age_unit, QStringList(tr("请选择")) + UxEcgVocabulary::ageUnitTexts().mid(0, AgeUnknown),
              codeIndex(c.AgeUnit, EcgMgrQueryCondition::NoAgeUnit));
    clearAgeRange(c);
    // The lead-count codes 1-3 are the items' own indexes.
    fillCombo(ui->pcbbox_examination_item, { tr("请选择"), tr("12导"), tr("15导"), tr("18导") },
              uint(c.ExaminationItem) < uint(EcgMgrQueryCondition::NoExaminationItem) ? c.ExaminationItem : 0);
    // Only the resting ECG is offered; another stored type selects no item
    // and is kept as it is by a save.
    const QStringList categories = { tr("请选择"), tr("常规心电") };
    const int category = codeIndex(c.ExaminationCategory, EcgMgrQueryCondition::NoExaminationCategory);
    fillCombo(ui->pcbbox_examination_category, categories, category < categories.size() ? category : -1);

    int index = 0;
    QStringList items = pickListItems(m_patientSources, c.PatientSource, &index);
    fillCombo(ui->pcbbox_patient_source, items, index);
    items = pickListItems(m_applicationDepts, c.ApplicationDept, &index);
    fillCombo(ui->pcbbox_application_dept, items, index);
    ui->pledit_ward->setText(c.Ward);
    items = pickListItems(m_doctors, c.DiagnosticDoctor, &index);
    fillCombo(ui->pcbbox_diagnostic_doctor, items, index);
    ui->ptedit_diagnostic_result->setPlainText(c.DiagnosticResult);
}

void EcgFileQuery::clearAgeRange(const EcgMgrQueryCondition &c)
{
    // A record without an age filter shows two empty edits, not "0".
    if (c.AgeStart < 1 || c.AgeEnd < 1 || uint(c.AgeUnit) > uint(EcgMgrQueryCondition::Days)) {
        ui->pledit_age_start->clear();
        ui->pledit_age_end->clear();
    }
}

// The code of a box whose items follow "请选择": index - 1, noChoice for
// "请选择"; a box showing no item keeps the code it was filled with.
static int indexCode(const QComboBox *combo, int noChoice, int current)
{
    const int index = combo->currentIndex();
    if (index < 0)
        return current;
    return index == 0 ? noChoice : index - 1;
}

static QString pickedText(const QComboBox *combo)
{
    return combo->currentIndex() > 0 ? combo->currentText().trimmed() : QString();
}

void EcgFileQuery::uiToConfig(EcgMgrQueryCondition &c) const
{
    c.Ward = ui->pledit_ward->text().trimmed();
    c.Gender = indexCode(ui->pcbbox_gender, EcgMgrQueryCondition::NoGender, c.Gender);
    c.AgeStart = ui->pledit_age_start->text().toInt();
    c.AgeEnd = ui->pledit_age_end->text().toInt();
    c.AgeUnit = indexCode(ui->pcbbox_age_unit, EcgMgrQueryCondition::NoAgeUnit, c.AgeUnit);
    const int item = ui->pcbbox_examination_item->currentIndex();
    c.ExaminationItem = item == 0 ? int(EcgMgrQueryCondition::NoExaminationItem) : item;
    c.ExaminationCategory = indexCode(ui->pcbbox_examination_category,
                                      EcgMgrQueryCondition::NoExaminationCategory, c.ExaminationCategory);
    c.PatientSource = pickedText(ui->pcbbox_patient_source);
    c.ApplicationDept = pickedText(ui->pcbbox_application_dept);
    c.DiagnosticDoctor = pickedText(ui->pcbbox_diagnostic_doctor);
    c.DiagnosticResult = ui->ptedit_diagnostic_result->toPlainText().trimmed();
}

void EcgFileQuery::saveConfig()
{
    uiToConfig(m_condition);
    if (writeConfig(m_condition)) {
        emit sigUpdateQueryInfo();
    } else {
        UxHintWindow::instance()->messageBox(QString(), windowTitle(), tr("保存筛选条件失败！"),
                                             UxMessageBox::Warning, UxMessageBox::Ok);
    }
    emit sigClose();
    close();
}

void EcgFileQuery::resetConfig()
{
    const QString text = QLatin1String("\n") + tr("您确定重置筛选条件？") + QLatin1String("\n");
    if (!UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Question,
                                              UxMessageBox::Ok | UxMessageBox::Cancel))
        return;
    // Only the form goes back to the defaults; the record and the section
    // change when the user saves.
    configToUi(EcgMgrQueryCondition());
}
