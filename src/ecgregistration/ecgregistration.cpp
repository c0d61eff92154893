/*
 * A patient registration form: it loads one patient record into editors spread over three pages
 * (basic, details, other), lets the user change them and edit the session's pick lists, and on
 * register turns the editors back into a registration text that it emits with the chosen return
 * page. Every page builder reads registrationInfo, which the constructor resets and setPatientInfo
 * replaces. Once setPatientInfo has set isModify, fields left empty fall back on that stored
 * record. Drug and diagnosis codes live in drugMap and diagnosisMap, whose keys equal the item
 * indexes of their boxes. editType, set when a pick-list editor opens, tells the editor's reply
 * which box and list it belongs to.
 */
#include "ecgregistration.h"
#include "ui_ecgregistration.h"

#include "ecgsession.h"
#include "uxapplanguage.h"
#include "uxclock.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxdoublevalidator.h"
#include "uxecgvocabulary.h"
#include "uxeditwidget.h"
#include "uxhintwindow.h"
#include "uxinputguard.h"
#include "uxintvalidator.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxqtcommon.h"
#include "uxregistrationtext.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QShowEvent>
#include <QUuid>

namespace {

// Row height given to UxQtCommon::setComboboxHeight for every box this form fills.
const int kPopupRowHeight = 24;
// Strip size handed to UxPlot::setPageBackground with TopBottomEdges on each show and resize.
const int kBackgroundStrip = 5;
// Font weight of the three page tab buttons, set in styleInit.
const int kBoldWeight = 75;

// QRegularExpressionValidator tests the whole text, so any character other than an ASCII letter or
// digit is refused while typing.
const char kPidPattern[] = "[a-zA-Z0-9]+$";
// Room for a typed number; the default number made from kPidTimeFormat is 14 digits long and fits.
const int kPidMaxLength = 28;
const int kNameMaxLength = 14;
// Free-text fields: as much as the review page and the printed page show.
const int kHospitalNoMaxLength = 20;
// setLimitedText raises these limits to the length of a longer stored text.
const int kSectionMaxLength = 16;    // hospital section and ward
const int kBedNoMaxLength = 8;
// A name holds no control character (a line break or a zero would cut or
// forge the lines of exports and logs).
const char kNamePattern[] = "^[^\\x{0}-\\x{1f}\\x{7f}-\\x{9f}]*$";
// Upper bounds of the integer and decimal validators; each lower bound is 0.
const int kHeightMax = 300;          // cm
const double kWeightMax = 500.0;     // kg
const int kWeightDecimals = 2;
const int kBloodPressureMax = 300;   // mmHg
// Age limits by unit index (years, months, days): 150 years in each unit.
const int kAgeMax[] = { 150, 1800, 54000 };

// A birth date this many years back is what the date editor offers first.
const int kDefaultAgeYears = 20;
// The shown age: days up to 99, months up to 364 days, then years.
const int kShowDaysUpTo = 99;
// Example: 100 days shows as months, 365 days as years.
const int kShowMonthsUpTo = 364;
// The sent age: days up to 30, months up to 365 days, then years.
const int kSendDaysUpTo = 30;
// Example with the divisors below: 400 days sends 400 / 365.25 = 1.09, so 1 year; 200 days sends
// 200 / 30.4 = 6.6, so 6 months; 31 days sends 1 month; 30 days sends 30 days.
const int kSendMonthsUpTo = 365;
const double kDaysPerYear = 365.25;
const double kDaysPerMonth = 30.4;

// Stored dates and times must match these formats exactly; any other text parses as invalid.
const char kDateFormat[] = "yyyy-MM-dd";
const char kDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
// Makes the 14-digit timestamp used as the default patient number.
const char kPidTimeFormat[] = "yyyyMMddHHmmss";

// Letters of the race box's items, in item order.
const char kRaceLetters[] = "CNMOU";

// Lead-set numbers of the examination items.
enum LeadSet { Lead6 = 0, Lead12 = 1, Lead15 = 2, Lead18 = 3 };
// Index of the one item the category box offers.
const int kStandardCategory = 0;

// Status of the report whose patient is edited.
enum ExaminationStatus { StatusRegistered = 0, StatusExamined = 1, StatusDiagnosed = 2, StatusReviewed = 3 };

// The value an empty editor sends for a number the record holds: a number that
// was not given (negative) stays not given; anything else becomes 0.
int emptyValue(double stored)
{
    // Example: a stored -1 stays -1; a stored 0 or 72 becomes 0.
    return stored < 0 ? -1 : 0;
}

// Index of a letter in the letters of a combo box; fallback when it is not there.
int letterIndex(const char *letters, char letter, int fallback)
{
    // strchr would find the terminating zero for '\0' and return index 5, past the five items.
    if (letter == '\0')
        return fallback;
    // Example: 'N' gives 1; a letter not in the string gives fallback.
    const char *at = strchr(letters, letter);
    return at ? int(at - letters) : fallback;
}

// The letter at index of a combo box's letters; 0 (sent as an empty text)
// when no item is selected.
char letterAt(const char *letters, int index)
{
    // No selection (-1) or an index past the letters gives '\0'.
    if (index < 0 || index >= int(strlen(letters)))
        return '\0';
    return letters[index];
}

} // namespace

// mainWidget starts as this form, so the pick-list editor has a frame before setMainWidget is
// called.
EcgRegistration::EcgRegistration(int backIndex, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgRegistration)
    , mainWidget(this)
    , editType(0)
    , isModify(false)
    , lead6Enabled(false)
    , backIndex(backIndex)
    , ageValidator(nullptr)
{
    ui->setupUi(this);
    setWindowTitle(tr("登记"));
    registrationInfo.reset();
    // Must run before widgetInit: otherInfoInit reads the maps' first and last keys, which an
    // empty QMap does not have.
    codeMapInit();
    widgetInit();
    // Closing the form deletes it, so a caller must not keep a plain pointer past close.
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgRegistration::~EcgRegistration()
{
    // Only the generated ui object is deleted here; the widgets belong to this form as their
    // parent.
    delete ui;
    UX_DIAG() << QStringLiteral("~EcgRegistration");
}

void EcgRegistration::setMainWidget(QWidget *window)
{
    // A null window makes editWidgetShow fall back on this form.
    mainWidget = window;
}

void EcgRegistration::setLead6Enabled(bool enabled)
{
    // basicInfoInit rebuilds the whole basic page from registrationInfo, so the 6-lead item
    // appears or goes, and anything typed on that page is lost.
    lead6Enabled = enabled;
    basicInfoInit();
}

bool EcgRegistration::setPatientInfo(const QString &patientInfo, int examinationStatus)
{
    // Parsed into a local first: when parsing fails, registrationInfo and the editors stay as they
    // were and false is returned.
    RegistrationInfo loaded;
    if (!loaded.readPatientText(patientInfo))
        return false;
    registrationInfo = loaded;
    // An edited patient keeps the number the record is filed under.
    ui->pledit_pid->setReadOnly(true);
    // A registered record (status 0) keeps every page editable; an examined or diagnosed one locks
    // lead set and category; a reviewed one locks all three pages and the save button.
    if (examinationStatus == StatusExamined || examinationStatus == StatusDiagnosed) {
        // The recording fixes lead set and examination type.
        ui->pcbbox_examination_item->setEnabled(false);
        ui->pcbbox_examination_category->setEnabled(false);
    } else if (examinationStatus == StatusReviewed) {
        ui->page_basic_info->setEnabled(false);
        ui->page_details_info->setEnabled(false);
        ui->page_other_info->setEnabled(false);
        ui->pbtn_register->setEnabled(false);
    }
    // In edit mode the return page is fixed and reset is off; backIndex is set before operateInit
    // so the return box shows the report page.
    ui->pcbbox_operate->setEnabled(false);
    ui->pbtn_reset->setEnabled(false);
    ui->pbtn_register->setText(tr("修改", "save button of the edit form"));
    backIndex = BackToReportPage;
    // Set before the builders run: basicInfoInit then keeps an empty application number, and
    // fillPickList keeps values that have left the lists.
    isModify = true;
    basicInfoInit();
    detailsInfoInit();
    otherInfoInit();
    // Reconnecting is harmless because every connect in operateInit is a UniqueConnection.
    operateInit();
    return true;
}

// ---------------------------------------------------------------- building

void EcgRegistration::codeMapInit()
{
    // Code 0 (none specified) and code 255 (no entry) are the absent
    // values: their items show empty, never a bare code.
    const QStringList drugs = {
        QStringLiteral("0"),  QString(),               QStringLiteral("1"),   tr("没有用药"),
        QStringLiteral("2"),  tr("未知药物"),       QStringLiteral("3"),   tr("洋地黄"),
        QStringLiteral("4"),  tr("利尿剂"),         QStringLiteral("5"),   tr("β-受体阻滞药"),
        QStringLiteral("6"),  tr("奎尼丁"),         QStringLiteral("7"),   tr("普鲁卡因胺"),
        QStringLiteral("8"),  tr("胺碘达隆"),       QStringLiteral("9"),   tr("达舒平"),
        QStringLiteral("10"), tr("利多卡因"),       QStringLiteral("11"),  tr("其他抗心律失常药"),
        QStringLiteral("12"), tr("作用于精神的药物"), QStringLiteral("13"), tr("类固醇"),
        QStringLiteral("14"), tr("其他药"),         QStringLiteral("255"), QString(),
    };
    // Each list alternates code and name; the two loops below turn each pair into one map entry.
    const QStringList diagnoses = {
        QStringLiteral("0"),  QString(),         QStringLiteral("10"),  tr("正常"),
        QStringLiteral("11"), tr("心肌梗死"),     QStringLiteral("12"),  tr("心肌缺血"),
        QStringLiteral("13"), tr("高血压"),       QStringLiteral("15"),  tr("先天性心脏病"),
        QStringLiteral("17"), tr("心脏瓣膜病"),   QStringLiteral("30"),  tr("心包炎"),
        QStringLiteral("31"), tr("呼吸道疾病"),   QStringLiteral("33"),  tr("内分泌病"),
        QStringLiteral("46"), tr("植入起搏器"),   QStringLiteral("47"),  tr("肺栓塞"),
        QStringLiteral("49"), tr("术后改变"),     QStringLiteral("50"),  tr("其他"),
        QStringLiteral("51"), tr("心肌病"),       QStringLiteral("52"),  tr("未知"),
        QStringLiteral("255"), QString(),
    };
    // Keys are pair positions, not codes, so a key equals the item index in the box. Example:
    // diagnosis key 1 holds code "10"; drug key 15 and diagnosis key 16 hold code "255", the
    // lastKey used as the second box's default.
    drugMap.clear();
    diagnosisMap.clear();
    // i + 1 < size drops a trailing code without a name.
    for (int i = 0; i + 1 < drugs.size(); i += 2)
        drugMap.insert(i / 2, { drugs.at(i), drugs.at(i + 1) });
    for (int i = 0; i + 1 < diagnoses.size(); i += 2)
        diagnosisMap.insert(i / 2, { diagnoses.at(i), diagnoses.at(i + 1) });
}

void EcgRegistration::widgetInit()
{
    ui->stackedWidget->setCurrentWidget(ui->page_basic_info);
    ui->pdedit_birthday->setAlignment(Qt::AlignCenter);
    ui->pdedit_birthday->setDisplayFormat(QLatin1String(kDateFormat));
    ui->pdedit_birthday->setCalendarPopup(true);
    ui->pdedit_application_time->setAlignment(Qt::AlignCenter);
    ui->pdedit_application_time->setDisplayFormat(QLatin1String(kDateTimeFormat));
    ui->pdedit_application_time->setCalendarPopup(true);
    // The app's language selects the style of both calendar popups.
    const auto language = QLocale::Language(UxAppLanguage::instance()->localeLanguage());
    UxQtCommon::setCalendarWidgetStyle(ui->pdedit_birthday->calendarWidget(), language);
    UxQtCommon::setCalendarWidgetStyle(ui->pdedit_application_time->calendarWidget(), language);
    // The builders run before validatorInit, while ageValidator is still null;
    // updateAgeWidgetValidator skips it until then, and validatorInit sets the range again.
    basicInfoInit();
    detailsInfoInit();
    otherInfoInit();
    operateInit();
    validatorInit();
    styleInit();
}

void EcgRegistration::fillComboBox(QComboBox *box, const QStringList &items, int index)
{
    box->clear();
    box->addItems(items);
    // An index outside the items leaves the box with no selection (-1), whose current text is
    // empty.
    box->setCurrentIndex(index >= 0 && index < items.size() ? index : -1);
    UxQtCommon::setComboboxHeight(box, kPopupRowHeight);
}

void EcgRegistration::basicInfoInit()
{
    const RegistrationInfo &info = registrationInfo;
    const QString pid = info.pid.trimmed();
    // An imported patient number or name may be longer than a typed one may
    // be; the limits must not cut a stored one.
    setLimitedText(ui->pledit_pid,
                   pid.isEmpty() ? UxClock::currentDateTime().toString(QLatin1String(kPidTimeFormat)) : pid,
                   kPidMaxLength);
    setLimitedText(ui->pledit_name, info.name.trimmed(), kNameMaxLength);

    // The letter's index selects the item; an index outside the list leaves no selection.
    fillComboBox(ui->pcbbox_gender, UxEcgVocabulary::sexTexts(), UxEcgVocabulary::sexFromLetter(info.gender));

    // A 6-lead examination keeps its lead set, whether or not 6 leads are
    // offered for new ones. Each item carries its lead-set number.
    QComboBox *item = ui->pcbbox_examination_item;
    // Items are rebuilt on every call, and the optional 6-lead item shifts every index, so the
    // lead set is found by item data, not by position.
    item->clear();
    if (lead6Enabled || info.examinationItem == Lead6)
        item->addItem(tr("6导"), int(Lead6));
    item->addItem(tr("12导"), int(Lead12));
    item->addItem(tr("15导"), int(Lead15));
    item->addItem(tr("18导"), int(Lead18));
    const int itemIndex = item->findData(info.examinationItem);
    // A stored lead set not offered here selects 12 leads.
    item->setCurrentIndex(itemIndex >= 0 ? itemIndex : item->findData(int(Lead12)));
    UxQtCommon::setComboboxHeight(item, kPopupRowHeight);

    fillComboBox(ui->pcbbox_examination_category, { tr("标准心电") }, 0);

    // UniqueConnection because basicInfoInit runs from the constructor, setLead6Enabled,
    // setPatientInfo and resetOperate.
    connect(ui->pchbox_birthday, &QCheckBox::clicked, this, &EcgRegistration::updateAgeWidget,
            Qt::UniqueConnection);
    // A stored birth date is the source of the age; without one the birth
    // date editor offers a date 20 years back, which is sent only when the
    // user ticks the box.
    const QDate birthdate = QDate::fromString(info.birthdate.trimmed(), QLatin1String(kDateFormat));
    const QDate shownDate = birthdate.isValid() ? birthdate
                                                : UxClock::currentDateTime().date().addYears(-kDefaultAgeYears);
    // On later calls this may fire updatePatientAge, which writes age and unit; the two lines
    // below then put back the stored age and unit.
    ui->pdedit_birthday->setDate(shownDate);
    connect(ui->pdedit_birthday, &QDateEdit::dateChanged, this, &EcgRegistration::updatePatientAge,
            Qt::UniqueConnection);
    // An age below 1 (0 or not given) shows empty.
    ui->pledit_age->setText(info.age >= 1 ? QString::number(info.age) : QString());
    // The box offers no "unknown" unit: an unknown one shows as years.
    const int ageUnit = UxEcgVocabulary::ageUnitFromLetter(info.ageUnit);
    // Only the texts before AgeUnknown are items, so item index equals unit number for years,
    // months and days.
    fillComboBox(ui->pcbbox_age_unit, UxEcgVocabulary::ageUnitTexts().mid(0, AgeUnknown),
                 ageUnit == AgeUnknown ? int(AgeYears) : ageUnit);
    connect(ui->pcbbox_age_unit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EcgRegistration::updateAgeWidgetValidator, Qt::UniqueConnection);
    // Called by hand because on the first run the signal is not yet connected when fillComboBox
    // sets the index.
    updateAgeWidgetValidator();
    // An unknown age stays unknown: only a stored birth date ticks the box.
    ui->pchbox_birthday->setChecked(birthdate.isValid());
    // setChecked emits no clicked signal, so the editors' enabled states are set here; sender() is
    // not the box, so the stored age is not recomputed.
    updateAgeWidget();

    ui->pledit_height->setText(info.height >= 1 ? QString::number(info.height) : QString());
    // Any positive weight shows, an infant's of a few kilograms included.
    ui->pledit_weight->setText(info.weight > 0 ? QString::number(info.weight, 'g', 6) : QString());

    // Example: "120/80" puts 120 in the low field and 80 in the high one; a text without '/'
    // leaves both empty. buildRegisterInfo writes them back in the same order.
    const QStringList pressure = info.bloodPressure.split(QLatin1Char('/'));
    ui->pledit_bp_low->setText(pressure.size() >= 2 ? pressure.at(0) : QString());
    ui->pledit_bp_high->setText(pressure.size() >= 2 ? pressure.at(1) : QString());

    setLimitedText(ui->pledit_hospital_no, info.hospitalNo, kHospitalNoMaxLength);
    // A new patient gets a fresh application number; an edited one keeps its
    // own, even none.
    QString applicationNo = info.applicationNo;
    if (applicationNo.isEmpty() && !isModify)
        applicationNo = QUuid::createUuid().toString(QUuid::Id128);
    ui->pledit_appication_no->setText(applicationNo);
    // The application number is never typed, only generated or kept.
    ui->pledit_appication_no->setReadOnly(true);
}

void EcgRegistration::fillPickList(QComboBox *box, const QStringList &list, const QString &value)
{
    QStringList items = list;
    int index = items.indexOf(value);
    // A value found selects its item. A value not found on a new patient selects the first item
    // (none on an empty list); on an edited patient a non-empty value is appended and selected,
    // and an empty one leaves no selection.
    if (index < 0 && isModify) {
        // An edited patient keeps a value that has since left the list
        // (shown in this box only), and keeps having none.
        if (!value.isEmpty()) {
            items.append(value);
            index = items.size() - 1;
        }
    } else if (index < 0) {
        index = 0;
    }
    fillComboBox(box, items, index);
}

void EcgRegistration::detailsInfoInit()
{
    const RegistrationInfo &info = registrationInfo;
    EcgSession *session = EcgSession::instance();
    fillPickList(ui->pcbbox_examination_dept, session->getCheckinExaminationDept(), info.examinationDept);
    fillPickList(ui->pcbbox_examination_room, session->getCheckinExaminationRoom(), info.examinationRoom);
    fillPickList(ui->pcbbox_patient_source, session->getCheckinPatientSource(), info.patientSource);

    const QString applicationTime = info.applicationTime.trimmed();
    // No stored time shows the current time; a stored text that does not parse leaves the editor's
    // earlier value.
    const QDateTime time = applicationTime.isEmpty()
        ? UxClock::currentDateTime()
        : QDateTime::fromString(applicationTime, QLatin1String(kDateTimeFormat));
    if (time.isValid())
        ui->pdedit_application_time->setDateTime(time);
    // Ticking or unticking the box enables or disables the time editor.
    connect(ui->pchbox_application_time, &QCheckBox::clicked, ui->pdedit_application_time, &QWidget::setEnabled,
            Qt::UniqueConnection);
    // Ticked and enabled only when the record holds a time.
    ui->pchbox_application_time->setChecked(!applicationTime.isEmpty());
    ui->pdedit_application_time->setEnabled(!applicationTime.isEmpty());

    fillPickList(ui->pcbbox_application_doctor, session->getCheckinApplicationDoctor(), info.applicationDoctor);
    fillPickList(ui->pcbbox_application_dept, session->getCheckinApplicationDept(), info.applicationDept);
    setLimitedText(ui->pledit_hospital_section, info.hospitalSection, kSectionMaxLength);
    setLimitedText(ui->pledit_ward, info.ward, kSectionMaxLength);
    setLimitedText(ui->pledit_bedno, info.bedNo, kBedNoMaxLength);
}

void EcgRegistration::otherInfoInit()
{
    const RegistrationInfo &info = registrationInfo;
    fillComboBox(ui->pcbbox_race, { tr("白人"), tr("非洲"), tr("东方"), tr("其他"), tr("未知") },
                 letterIndex(kRaceLetters, info.race, 4));
    QString first;
    QString second;
    // A text without a comma gives two empty codes, so the first box falls back on key 0 (code
    // "0") and the second on the last key (code "255").
    splitCodes(info.drug, &first, &second);
    codeComboBoxInit(drugMap, ui->pcbbox_drug1, first, drugMap.firstKey());
    codeComboBoxInit(drugMap, ui->pcbbox_drug2, second, drugMap.lastKey());
    splitCodes(info.prevDiag, &first, &second);
    codeComboBoxInit(diagnosisMap, ui->pcbbox_prev_diag1, first, diagnosisMap.firstKey());
    codeComboBoxInit(diagnosisMap, ui->pcbbox_prev_diag2, second, diagnosisMap.lastKey());
    ui->ptedit_examination_purpose->setPlainText(info.examinationPurpose);
    ui->ptedit_clinical_diagnosis->setPlainText(info.clinicalDiagnosis);
}

void EcgRegistration::operateInit()
{
    // backIndex indexes these three items; an out-of-range value leaves no selection.
    fillComboBox(ui->pcbbox_operate, { tr("回到登记界面"), tr("回到报告管理界面"), tr("回到采集界面") }, backIndex);
    for (QToolButton *tab : { ui->ptbtn_basic, ui->ptbtn_details, ui->ptbtn_other })
        connect(tab, &QToolButton::clicked, this, &EcgRegistration::stackedWidgetOperate, Qt::UniqueConnection);
    // Taking a patient from the hospital system is not available.
    ui->pbtn_his->setEnabled(false);
    connect(ui->pbtn_his, &QPushButton::clicked, this, &EcgRegistration::hisOperate, Qt::UniqueConnection);
    // All five buttons share one slot, which tells them apart by sender().
    for (QPushButton *edit : { ui->pbtn_examination_dept, ui->pbtn_examination_room, ui->pbtn_patient_source,
                               ui->pbtn_application_doctor, ui->pbtn_application_dept })
        connect(edit, &QPushButton::clicked, this, &EcgRegistration::editRegistrationInfo, Qt::UniqueConnection);
    connect(ui->pbtn_reset, &QPushButton::clicked, this, &EcgRegistration::resetOperate, Qt::UniqueConnection);
    connect(ui->pbtn_register, &QPushButton::clicked, this, &EcgRegistration::registerOperate,
            Qt::UniqueConnection);
}

// A stored text longer than a typed one may be (an imported patient) is
// shown whole: the limit never cuts a stored value.
void EcgRegistration::setLimitedText(QLineEdit *edit, const QString &text, int maxLength)
{
    // Example: a stored name of 20 characters with a limit of 14 gets a limit of 20.
    edit->setMaxLength(qMax(maxLength, text.size()));
    edit->setText(text);
}

void EcgRegistration::validatorInit()
{
    // The validators are children of the form and are deleted with it.
    ui->pledit_pid->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kPidPattern)), this));
    ui->pledit_name->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kNamePattern)), this));
    // A refused character or paste is said at the field, and a paste is
    // taken whole or not at all.
    UxInputGuard::install(ui->pledit_pid, tr("病人号只能由字母和数字组成。"));
    UxInputGuard::install(ui->pledit_name, tr("姓名不能含有控制字符。"));
    // Guarded without a message: these take any text, and the guard only makes a paste all or
    // nothing.
    for (QLineEdit *edit : { ui->pledit_hospital_no, ui->pledit_hospital_section, ui->pledit_ward, ui->pledit_bedno })
        UxInputGuard::install(edit, QString());
    // Kept in a member because its range follows the age unit box; it starts at the years range.
    ageValidator = new UxIntValidator(0, kAgeMax[AgeYears], this);
    ui->pledit_age->setValidator(ageValidator);
    ui->pledit_height->setValidator(new UxIntValidator(0, kHeightMax, this));
    auto *weight = new UxDoubleValidator(0.0, kWeightMax, kWeightDecimals, this);
    // Plain decimals only; exponent forms such as "1e2" are refused.
    weight->setNotation(QDoubleValidator::StandardNotation);
    ui->pledit_weight->setValidator(weight);
    ui->pledit_bp_low->setValidator(new UxIntValidator(0, kBloodPressureMax, this));
    ui->pledit_bp_high->setValidator(new UxIntValidator(0, kBloodPressureMax, this));
    // ageValidator exists now, so the range matches the unit the box already shows.
    updateAgeWidgetValidator();
}

void EcgRegistration::styleInit()
{
    QFont tabFont = font();
    tabFont.setWeight(kBoldWeight);
    for (QToolButton *tab : { ui->ptbtn_basic, ui->ptbtn_details, ui->ptbtn_other })
        tab->setFont(tabFont);
    // Matches the basic page that widgetInit shows first.
    ui->ptbtn_basic->setChecked(true);
    // A dynamic property that the application style sheet can select on.
    ui->ptbtn_basic->setProperty("custom", QStringLiteral("sub_navbar_left"));
    ui->ptbtn_details->setProperty("custom", QStringLiteral("sub_navbar_left"));
    ui->ptbtn_other->setProperty("custom", QStringLiteral("sub_navbar"));
    for (UxComboBox *box : { ui->pcbbox_gender, ui->pcbbox_examination_item, ui->pcbbox_examination_category,
                             ui->pcbbox_age_unit, ui->pcbbox_examination_dept, ui->pcbbox_examination_room,
                             ui->pcbbox_patient_source, ui->pcbbox_application_doctor,
                             ui->pcbbox_application_dept, ui->pcbbox_race, ui->pcbbox_prev_diag2,
                             ui->pcbbox_prev_diag1, ui->pcbbox_drug1, ui->pcbbox_drug2, ui->pcbbox_operate }) {
        box->setReadOnly(true);
        box->setTextAlignment(Qt::AlignCenter);
        box->setItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// ---------------------------------------------------------------- codes

void EcgRegistration::codeComboBoxInit(const QMap<int, QStringList> &codeMap, QComboBox *box, const QString &code,
                                       int defaultIndex)
{
    // An item shows the name alone: the code is what the text carries, not
    // what a user reads.
    QStringList items;
    // QMap iterates in key order, so item i shows the name at key i; an entry without a name gives
    // an empty item.
    for (const QStringList &entry : codeMap)
        items.append(entry.value(1));
    // Both an empty code and a code not in the map select defaultIndex.
    const int found = code.isEmpty() ? -1 : codeIndex(codeMap, code);
    fillComboBox(box, items, found >= 0 ? found : defaultIndex);
}

int EcgRegistration::codeIndex(const QMap<int, QStringList> &codeMap, const QString &code)
{
    for (auto it = codeMap.constBegin(); it != codeMap.constEnd(); ++it) {
        // Returns the key of the first entry whose code matches, which is also its item index.
        if (!it.value().isEmpty() && it.value().first() == code)
            return it.key();
    }
    return -1;
}

bool EcgRegistration::splitCodes(const QString &text, QString *first, QString *second)
{
    // Example: "3,5" gives "3" and "5"; "3,5,7" drops "7"; "3" gives two empty texts and false.
    const QStringList parts = text.split(QLatin1Char(','));
    const bool both = parts.size() >= 2;
    *first = both ? parts.at(0) : QString();
    *second = both ? parts.at(1) : QString();
    return both;
}

QString EcgRegistration::codeAt(const QMap<int, QStringList> &codeMap, int index)
{
    // Index -1 (no selection) finds no entry and sends an empty code, so the pair reads like
    // ",255".
    const QStringList entry = codeMap.value(index);
    return entry.isEmpty() ? QString() : entry.first();
}

// ---------------------------------------------------------------- age

void EcgRegistration::updateAgeWidget()
{
    // The ticked box makes the birth date the source; otherwise age and unit are typed.
    const bool fromBirthdate = ui->pchbox_birthday->isChecked();
    ui->pdedit_birthday->setEnabled(fromBirthdate);
    ui->pledit_age->setEnabled(!fromBirthdate);
    ui->pcbbox_age_unit->setEnabled(!fromBirthdate);
    // Ticking by hand shows the age of the date the editor holds.
    if (fromBirthdate && sender() == ui->pchbox_birthday)
        updatePatientAge();
}

void EcgRegistration::updateAgeWidgetValidator()
{
    const int unit = ui->pcbbox_age_unit->currentIndex();
    // No selection (-1) leaves the range unchanged.
    if (unit < AgeYears || unit > AgeDays)
        return;
    if (ageValidator)
        ageValidator->setRange(0, kAgeMax[unit]);
}

void EcgRegistration::updatePatientAge()
{
    const QDate today = UxClock::currentDateTime().date();
    const QDate birth = ui->pdedit_birthday->date();
    // A date after today leaves the age and unit as they were.
    if (birth > today)
        return;
    const qint64 days = birth.daysTo(today);
    UX_DIAG() << days;
    int age = 0;
    int unit = AgeYears;
    // Days up to 99 are shown as days.
    if (days <= kShowDaysUpTo) {
        age = int(days);
        unit = AgeDays;
    } else if (days <= kShowMonthsUpTo) {
        // Whole months: the month difference wraps below 1 by adding 12, less one if the day is
        // not reached. Example: born day 20 of month 9, today day 10 of month 3 gives -6 + 12 = 6,
        // then 5. Born day 25 of month 5, today day 20 of month 5 a year on (360 days) gives 0 +
        // 12 = 12, then 11.
        age = today.month() - birth.month();
        if (age <= 0)
            age += 12;
        if (today.day() < birth.day())
            --age;
        unit = AgeMonths;
    } else {
        // Year difference, less one before the birthday is reached in the current year.
        age = today.year() - birth.year();
        if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
            --age;
    }
    ui->pledit_age->setText(QString::number(age));
    // Changing the unit fires updateAgeWidgetValidator through currentIndexChanged, so the range
    // follows.
    ui->pcbbox_age_unit->setCurrentIndex(unit);
}

// ---------------------------------------------------------------- pick lists

QComboBox *EcgRegistration::pickListBox(int type) const
{
    switch (type) {
    // Types 1 to 5 are the editType values editRegistrationInfo sets; any other type gives null.
    case 1: return ui->pcbbox_examination_dept;
    case 2: return ui->pcbbox_examination_room;
    case 3: return ui->pcbbox_patient_source;
    case 4: return ui->pcbbox_application_doctor;
    case 5: return ui->pcbbox_application_dept;
    default: return nullptr;
    }
}

void EcgRegistration::editRegistrationInfo()
{
    QString hint;
    QString placeholder;
    if (sender() == ui->pbtn_examination_dept) {
        // editType is stored for editWidgetInfo, which runs later when the editor replies.
        editType = 1;
        hint = tr("检查科室");
        placeholder = tr("请输入检查科室");
    } else if (sender() == ui->pbtn_examination_room) {
        editType = 2;
        hint = tr("检查房间");
        placeholder = tr("请输入检查房间");
    } else if (sender() == ui->pbtn_patient_source) {
        editType = 3;
        hint = tr("病人来源");
        placeholder = tr("请输入病人来源");
    } else if (sender() == ui->pbtn_application_doctor) {
        editType = 4;
        hint = tr("申请医生");
        placeholder = tr("请输入申请医生");
    } else if (sender() == ui->pbtn_application_dept) {
        editType = 5;
        hint = tr("申请科室");
        placeholder = tr("请输入申请科室");
    } else {
        return;
    }
    QComboBox *box = pickListBox(editType);
    QStringList items;
    // A value appended by fillPickList is among these items, so saving the edited list stores it
    // in the session.
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    editWidgetShow(hint, placeholder, tr("新增"), items);
}

void EcgRegistration::editWidgetShow(const QString &hint, const QString &placeholder, const QString &buttonText,
                                     const QStringList &items)
{
    // A new editor each time, so each gets its own connection to editWidgetInfo.
    UxEditWidget *editor = UxEditWidget::showInFrame(tr("编辑"), hint, placeholder, buttonText, items,
                                                     mainWidget ? mainWidget.data() : this);
    connect(editor, &UxEditWidget::sigEditWidgetInfo, this, &EcgRegistration::editWidgetInfo);
}

void EcgRegistration::updatePickList(QComboBox *box, const QStringList &list)
{
    fillComboBox(box, list, 0);
}

void EcgRegistration::editWidgetInfo(const QStringList &textList)
{
    EcgSession *session = EcgSession::instance();
    // All five lists are read fresh so that the four not edited are written back unchanged.
    QStringList lists[] = { session->getCheckinExaminationDept(), session->getCheckinExaminationRoom(),
                            session->getCheckinPatientSource(), session->getCheckinApplicationDoctor(),
                            session->getCheckinApplicationDept() };
    UX_DIAG() << textList;
    QComboBox *box = pickListBox(editType);
    // Without a prior editRegistrationInfo, editType is 0 and there is no box; the return also
    // keeps lists[editType - 1] in range.
    if (!box)
        return;
    lists[editType - 1] = textList;
    // The box is refilled with the first item selected.
    updatePickList(box, textList);
    QMap<QString, QStringList> map;
    map.insert(EcgSession::checkinExaminationDeptKey(), lists[0]);
    map.insert(EcgSession::checkinExaminationRoomKey(), lists[1]);
    map.insert(EcgSession::checkinPatientSourceKey(), lists[2]);
    map.insert(EcgSession::checkinApplicationDoctorKey(), lists[3]);
    map.insert(EcgSession::checkinApplicationDeptKey(), lists[4]);
    UX_DIAG() << map;
    // The box keeps the edited list for this page either way.
    if (!session->updateSession(map))
        showMessage(tr("保存列表信息失败！"));
}

// ---------------------------------------------------------------- operations

void EcgRegistration::stackedWidgetOperate()
{
    if (sender() == ui->ptbtn_basic)
        ui->stackedWidget->setCurrentWidget(ui->page_basic_info);
    else if (sender() == ui->ptbtn_details)
        ui->stackedWidget->setCurrentWidget(ui->page_details_info);
    else if (sender() == ui->ptbtn_other)
        ui->stackedWidget->setCurrentWidget(ui->page_other_info);
}

void EcgRegistration::hisOperate()
{
}

void EcgRegistration::resetOperate()
{
    // Clears the record and rebuilds the three pages; isModify, backIndex and the return box stay
    // as they were.
    registrationInfo.reset();
    basicInfoInit();
    detailsInfoInit();
    otherInfoInit();
}

void EcgRegistration::showMessage(const QString &text)
{
    // A warning with an OK button, titled with the form's title.
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

QString EcgRegistration::buildRegisterInfo() const
{
    const RegistrationInfo &stored = registrationInfo;
    const QDate today = UxClock::currentDateTime().date();
    RegistrationInfo sent;

    if (ui->pchbox_birthday->isChecked()) {
        const QDate birth = ui->pdedit_birthday->date();
        const qint64 days = birth.daysTo(today); // negative for a date after today
        // Sent thresholds differ from the shown ones: 40 days shows as 40 days but is sent as 40 /
        // 30.4 = 1 month.
        if (days > kSendMonthsUpTo) {
            sent.age = int(days / kDaysPerYear);
            sent.ageUnit = UxEcgVocabulary::ageUnitLetter(AgeYears);
        } else if (days > kSendDaysUpTo) {
            sent.age = int(days / kDaysPerMonth);
            sent.ageUnit = UxEcgVocabulary::ageUnitLetter(AgeMonths);
        } else {
            sent.age = int(days);
            sent.ageUnit = UxEcgVocabulary::ageUnitLetter(AgeDays);
        }
        // The birth date goes along only when it was the age's source.
        sent.birthdate = birth.toString(QLatin1String(kDateFormat));
    } else {
        const QString ageText = ui->pledit_age->text().trimmed();
        // Example: an empty field with a stored -1 sends -1; any other stored value sends 0.
        sent.age = ageText.isEmpty() ? emptyValue(stored.age) : ageText.toInt();
        // An age of 0 or less goes with the unknown unit, whatever the box shows.
        const int unit = sent.age > 0 ? ui->pcbbox_age_unit->currentIndex() : int(AgeUnknown);
        sent.ageUnit = UxEcgVocabulary::ageUnitLetter(unit);
    }

    const QString heightText = ui->pledit_height->text().trimmed();
    // Height and weight fall back the same way: empty with a stored negative sends -1, otherwise
    // 0.
    sent.height = heightText.isEmpty() ? emptyValue(stored.height) : heightText.toInt();
    const QString weightText = ui->pledit_weight->text().trimmed();
    sent.weight = weightText.isEmpty() ? emptyValue(stored.weight) : weightText.toDouble();

    const QString low = ui->pledit_bp_low->text();
    const QString high = ui->pledit_bp_high->text();
    // The fields are taken untrimmed; two empty ones send "/".
    sent.bloodPressure = QStringLiteral("%1/%2").arg(low, high);
    // Only an edited record that held no pressure and got none sends an empty text.
    if (isModify && low.isEmpty() && high.isEmpty() && stored.bloodPressure.isEmpty())
        sent.bloodPressure.clear(); // none stored, none given

    sent.examinationCategory = ui->pcbbox_examination_category->currentIndex();
    if (isModify && stored.examinationCategory != kStandardCategory)
        sent.examinationCategory = stored.examinationCategory; // a type this form does not list stays as recorded

    sent.pid = ui->pledit_pid->text().trimmed();
    sent.name = ui->pledit_name->text().trimmed();
    sent.gender = UxEcgVocabulary::sexLetter(ui->pcbbox_gender->currentIndex());
    sent.examinationItem = ui->pcbbox_examination_item->currentData().toInt();
    sent.hospitalNo = ui->pledit_hospital_no->text();
    sent.applicationNo = ui->pledit_appication_no->text();

    // An edited patient without an application time keeps having none
    // unless the user ticks the box.
    sent.applicationTime = ui->pdedit_application_time->dateTime().toString(QLatin1String(kDateTimeFormat));
    if (isModify && !ui->pchbox_application_time->isChecked())
        sent.applicationTime = stored.applicationTime;

    // A box with no selection sends an empty text.
    sent.examinationDept = ui->pcbbox_examination_dept->currentText();
    sent.examinationRoom = ui->pcbbox_examination_room->currentText();
    sent.patientSource = ui->pcbbox_patient_source->currentText();
    sent.applicationDoctor = ui->pcbbox_application_doctor->currentText();
    sent.applicationDept = ui->pcbbox_application_dept->currentText();
    sent.hospitalSection = ui->pledit_hospital_section->text();
    sent.ward = ui->pledit_ward->text();
    sent.bedNo = ui->pledit_bedno->text();

    // Example: drug items 3 and the last one send "3,255"; a race box with no selection sends
    // '\0'.
    sent.race = letterAt(kRaceLetters, ui->pcbbox_race->currentIndex());
    sent.drug = QStringLiteral("%1,%2").arg(codeAt(drugMap, ui->pcbbox_drug1->currentIndex()),
                                            codeAt(drugMap, ui->pcbbox_drug2->currentIndex()));
    sent.prevDiag = QStringLiteral("%1,%2").arg(codeAt(diagnosisMap, ui->pcbbox_prev_diag1->currentIndex()),
                                                codeAt(diagnosisMap, ui->pcbbox_prev_diag2->currentIndex()));
    sent.examinationPurpose = ui->ptedit_examination_purpose->toPlainText();
    sent.clinicalDiagnosis = ui->ptedit_clinical_diagnosis->toPlainText();

    // The editor's text is the weight; an empty one (0) goes as an empty text.
    return UxRegistrationText::write(sent, UxRegistrationText::WeightAsText);
}

void EcgRegistration::registerOperate()
{
    // The validator cannot refuse an empty field, so this check is what keeps a record from going
    // without a patient number.
    if (ui->pledit_pid->text().trimmed().isEmpty()) {
        showMessage(tr("病人号不能为空！"));
        return;
    }
    // Built before resetOperate below clears the editors.
    const QString registerInfo = buildRegisterInfo();
    // Only the size: the text holds the patient's personal data, which has no
    // place on a diagnostic stream.
    UX_DIAG() << QStringLiteral("registration text of %1 characters").arg(registerInfo.size());
    UxHintWindow::instance()->messageBox(QString(), windowTitle(),
                                         isModify ? tr("患者信息修改完成！") : tr("患者信息登记完成！"),
                                         UxMessageBox::Information, UxMessageBox::Ok);
    // Receivers get the text and the return page index while the form still shows the data; it is
    // cleared only afterwards.
    emit sigRegisterInfo(registerInfo, ui->pcbbox_operate->currentIndex());
    resetOperate();
}

// ---------------------------------------------------------------- presentation

void EcgRegistration::showEvent(QShowEvent *event)
{
    // Each show and resize reapplies the page background and the filler buttons.
    updateBackground();
    updateSpaceButton();
    event->accept();
}

void EcgRegistration::resizeEvent(QResizeEvent *event)
{
    updateBackground();
    updateSpaceButton();
    event->accept();
}

void EcgRegistration::updateBackground()
{
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, kBackgroundStrip);
}

void EcgRegistration::updateSpaceButton()
{
    // The first filler is kept no wider than the hospital-system button.
    ui->pbtn_space_1->setMaximumWidth(ui->pbtn_his->width());
    const QString color = UxEcgVocabulary::pageFillColor().name();
    QList<QPushButton *> fillers = { ui->pbtn_space_1, ui->pbtn_space_2, ui->pbtn_space_3, ui->pbtn_space_4 };
    // The hospital-system button, which operateInit disables, is painted like the fillers.
    if (!ui->pbtn_his->isEnabled())
        fillers.append(ui->pbtn_his);
    for (QPushButton *filler : fillers) {
        UxQtCommon::setPushButtonDisabled(filler, color);
        // The application style sheet frames every button; a filler has no frame.
        filler->setStyleSheet(filler->styleSheet() + QLatin1String("QPushButton:disabled {border: none;}"));
    }
}
