#include "stdbrowseinfo.h"

#include "diagnoseinfo.h"
#include "ecgcasedict.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxintvalidator.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Longest patient name the panel accepts, in characters.
const int kNameMaxLength = 16;
// Row height of the combo boxes' pop-ups, in pixels.
const int kComboRowHeight = 24;
// The signature is shown this many font lines high.
const double kSignLines = 2.5;

StdBrowseInfo::CaseDictOpener &caseDictOpener()
{
    // The statement dictionary window in its modal frame; tests may put
    // another opener in its place.
    static StdBrowseInfo::CaseDictOpener opener = &EcgCaseDict::openDialog;
    return opener;
}

int toInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

double toReal(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

void StdBrowseInfo::setCaseDictOpener(CaseDictOpener opener)
{
    caseDictOpener() = std::move(opener);
}

StdBrowseInfo::StdBrowseInfo(QWidget *parent)
    : QWidget(parent)
{
}

StdBrowseInfo::~StdBrowseInfo() = default;

void StdBrowseInfo::init(const Fields &fields)
{
    m_fields = fields;
    m_fields.name->setMaxLength(kNameMaxLength);
    m_fields.age->setValidator(new UxIntValidator(0, maximumAge(AgeYears), m_fields.age));
    connect(m_fields.ageUnit, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &StdBrowseInfo::updateAgeWidgetValidator);

    const int lineHeight = QFontMetrics(font()).height();
    m_fields.sign->setContentsMargins(2 * lineHeight, 0, 0, 0);

    QFont small = font();
    if (small.pointSizeF() > 1)
        small.setPointSizeF(small.pointSizeF() - 1);
    for (QLabel *label : {m_fields.time, m_fields.timeCaption, m_fields.timeSeparator})
        label->setFont(small);
    // The signing line fills in when the report is saved: its doctor, time
    // and signature never ask for more width than the panel had before, so
    // the panel (and the waveform beside it) stays where it was. The time
    // keeps its place while it is hidden, before the report is signed.
    for (QLabel *label : {m_fields.doctor, m_fields.time, m_fields.sign})
        label->setMinimumWidth(1);
    for (QLabel *label : {m_fields.time, m_fields.timeCaption, m_fields.timeSeparator}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }

    connect(m_fields.diagnosisButton, &QToolButton::clicked, this, &StdBrowseInfo::ecgCaseDict);
    m_fields.diagnosisButton->setEnabled(bool(caseDictOpener()));
}

void StdBrowseInfo::setMainWidget(QWidget *mainWidget)
{
    m_mainWidget = mainWidget;
}

void StdBrowseInfo::setCaseDictLanguage(int language)
{
    m_caseDictLanguage = language;
}

int StdBrowseInfo::maximumAge(int ageUnit)
{
    switch (ageUnit) {
    case AgeYears: return 150;
    case AgeMonths: return 1800;
    case AgeDays: return 54000;
    default: return 0;
    }
}

void StdBrowseInfo::updateAgeWidgetValidator()
{
    const int top = maximumAge(m_fields.ageUnit->currentIndex());
    if (top <= 0)
        return;
    // The old validator belongs to the line edit and goes with it.
    const QValidator *old = m_fields.age->validator();
    m_fields.age->setValidator(new UxIntValidator(0, top, m_fields.age));
    delete old;
}

void StdBrowseInfo::fillCombo(UxComboBox *combo, const QStringList &items, int index)
{
    // Filling must not retune the age validator half-way (the unit box's
    // index passes through 0 while it is refilled).
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(index);
    combo->setReadOnly(true);
    combo->setTextAlignment(Qt::AlignCenter);
    combo->setItemAlignment(int(Qt::AlignLeft | Qt::AlignVCenter));
    UxQtCommon::setComboboxHeight(combo, kComboRowHeight);
}

void StdBrowseInfo::retranslate(const std::function<void()> &retranslateForm)
{
    const QString pid = m_fields.pid->text();
    const QString time = m_fields.time->text();
    const QPixmap sign = m_fields.sign->pixmap(Qt::ReturnByValue);
    retranslateForm();
    m_fields.pid->setText(pid);
    m_fields.time->setText(time);
    if (!sign.isNull())
        m_fields.sign->setPixmap(sign);

    const QStringList genders = UxEcgVocabulary::sexTexts();
    const QStringList units = UxEcgVocabulary::ageUnitTexts();
    for (int i = 0; i < m_fields.gender->count() && i < genders.size(); ++i)
        m_fields.gender->setItemText(i, genders.at(i));
    for (int i = 0; i < m_fields.ageUnit->count() && i < units.size(); ++i)
        m_fields.ageUnit->setItemText(i, units.at(i));
}

void StdBrowseInfo::updateDiagnoseInfo(const diagnoseInfo_t &info)
{
    m_fields.pid->setText(info.Pid);
    m_fields.name->setText(info.Name);
    fillCombo(m_fields.gender, UxEcgVocabulary::sexTexts(), UxEcgVocabulary::sexFromLetter(info.Gender));

    // Filling shows the stored age as it is, even above the unit's limit;
    // the validator only limits what is typed afterwards.
    m_fields.age->setText(QString::number(info.Age));
    const int unit = UxEcgVocabulary::ageUnitFromLetter(info.AgeUnit);
    fillCombo(m_fields.ageUnit, UxEcgVocabulary::ageUnitTexts(), unit);
    if (unit == AgeUnknown)
        m_fields.age->clear();
    updateAgeWidgetValidator();

    m_fields.dept->setText(info.Ward);
    m_fields.bedNo->setText(info.BedNo);
    // A value that is no measurement (a flat record's rate, the P axis
    // without a P wave, RV5 of a record without V5) is shown empty, as the
    // exports and the printed page leave it out.
    m_measured = info;
    const DiagnoseInfo::MeasureTexts texts = DiagnoseInfo::measureTexts(info);
    m_fields.hr->setText(texts.hr);
    m_fields.pr->setText(texts.pr);
    m_fields.qrs->setText(texts.qrs);
    m_fields.qt->setText(texts.qt);
    m_fields.qtc->setText(texts.qtc);
    m_fields.pAxis->setText(texts.pAxis);
    m_fields.qrsAxis->setText(texts.qrsAxis);
    m_fields.tAxis->setText(texts.tAxis);
    m_fields.rv5->setText(texts.rv5);
    m_fields.sv1->setText(texts.sv1);
    m_fields.rv5Sv1->setText(texts.rv5PlusSv1);
    m_fields.diagnosis->setPlainText(info.DiagnosticResult);

    showSigningLine(info.DiagnosticDoctor, info.Sign, info.DiagnosticTime);
}

void StdBrowseInfo::setSignature(const QString &doctor, const QString &signPath, const QString &time)
{
    showSigningLine(doctor, signPath, time);
}

void StdBrowseInfo::showSigningLine(const QString &doctor, const QString &signPath, const QString &time)
{
    showSign(signPath);
    m_doctor = doctor;
    m_sign = signPath;
    showDoctor();
    m_diagnosisTime = time;
    // The time belongs to a diagnosis: shown once a doctor signed, hidden
    // before (and shown again when a later fill brings a signed report).
    const bool isSigned = !doctor.isEmpty();
    if (isSigned)
        m_fields.time->setText(time);
    for (QLabel *label : {m_fields.timeCaption, m_fields.timeSeparator, m_fields.time})
        label->setVisible(isSigned);
}

// A doctor's name longer than the label's fixed width ends in "…"; the tool
// tip holds the whole name.
void StdBrowseInfo::showDoctor()
{
    QLabel *label = m_fields.doctor;
    const int width = label->maximumWidth();
    if (width >= QWIDGETSIZE_MAX) {
        label->setText(m_doctor);
        label->setToolTip(QString());
        return;
    }
    const QString shown = label->fontMetrics().elidedText(m_doctor, Qt::ElideRight, width);
    label->setText(shown);
    label->setToolTip(shown == m_doctor ? QString() : m_doctor);
}

void StdBrowseInfo::setReadOnly()
{
    for (QLineEdit *edit : { m_fields.pid, m_fields.name, m_fields.age, m_fields.dept, m_fields.bedNo, m_fields.hr,
                             m_fields.pr, m_fields.qrs, m_fields.qt, m_fields.qtc, m_fields.pAxis, m_fields.qrsAxis,
                             m_fields.tAxis, m_fields.rv5, m_fields.sv1, m_fields.rv5Sv1 })
        edit->setReadOnly(true);
    m_fields.gender->setReadOnly(true);
    m_fields.ageUnit->setReadOnly(true);
    m_fields.diagnosis->setReadOnly(true);
    m_fields.diagnosisButton->setEnabled(false);
}

void StdBrowseInfo::showSign(const QString &path)
{
    if (path.isEmpty())
        return;
    QImage image(path);
    if (image.isNull() || image.height() <= 0) {
        UX_DIAG() << "signature image unreadable: " << path;
        return;
    }
    UxPlot::whiteToTransparent(image);
    const int h = int(kSignLines * QFontMetrics(font()).lineSpacing());
    const int w = image.width() * h / image.height();
    image = image.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_fields.sign->setPixmap(QPixmap::fromImage(image));
}

void StdBrowseInfo::getDiagnoseInfo(diagnoseInfo_t &info) const
{
    info.Pid = m_fields.pid->text().trimmed();
    info.Name = m_fields.name->text().trimmed();
    info.Gender = UxEcgVocabulary::sexLetter(m_fields.gender->currentIndex());
    info.Age = toInt(m_fields.age->text());
    info.AgeUnit = UxEcgVocabulary::ageUnitLetter(m_fields.ageUnit->currentIndex());
    info.Ward = m_fields.dept->text();
    info.BedNo = m_fields.bedNo->text();
    // A measurement field the user left as it was filled gives the report's
    // own value back: an empty field of a value that is no measurement keeps
    // what the record holds, and an amplitude keeps its digits past the
    // three shown.
    const DiagnoseInfo::MeasureTexts shown = DiagnoseInfo::measureTexts(m_measured);
    const struct
    {
        QLineEdit *edit;
        const QString &shown;
        qint32 diagnoseInfo_t::*member;
    } integers[] = {
        {m_fields.hr, shown.hr, &diagnoseInfo_t::HR},
        {m_fields.pr, shown.pr, &diagnoseInfo_t::PR},
        {m_fields.qrs, shown.qrs, &diagnoseInfo_t::QRS},
        {m_fields.qt, shown.qt, &diagnoseInfo_t::QT},
        {m_fields.qtc, shown.qtc, &diagnoseInfo_t::QTc},
        {m_fields.pAxis, shown.pAxis, &diagnoseInfo_t::PAxis},
        {m_fields.qrsAxis, shown.qrsAxis, &diagnoseInfo_t::QRSAxis},
        {m_fields.tAxis, shown.tAxis, &diagnoseInfo_t::TAxis},
    };
    for (const auto &field : integers) {
        const QString text = field.edit->text();
        info.*field.member = text == field.shown ? m_measured.*field.member : toInt(text);
    }
    const struct
    {
        QLineEdit *edit;
        const QString &shown;
        double diagnoseInfo_t::*member;
    } reals[] = {
        {m_fields.rv5, shown.rv5, &diagnoseInfo_t::RV5},
        {m_fields.sv1, shown.sv1, &diagnoseInfo_t::SV1},
    };
    for (const auto &field : reals) {
        const QString text = field.edit->text();
        info.*field.member = text == field.shown ? m_measured.*field.member : toReal(text);
    }
    info.DiagnosticResult = m_fields.diagnosis->toPlainText();
    info.DiagnosticDoctor = m_doctor;
    info.Sign = m_sign;
    info.DiagnosticTime = m_diagnosisTime;
}

void StdBrowseInfo::updatePatientInfo(const QStringList &list)
{
    if (list.size() < 9)
        return;
    m_fields.name->setText(list.at(1));
    const QString gender = list.at(2);
    // The list may spell the sex out ("Male"): its first letter is the code.
    m_fields.gender->setCurrentIndex(UxEcgVocabulary::sexFromLetter(gender.isEmpty() ? '\0' : gender.at(0).toLatin1()));
    m_fields.age->setText(list.at(3));
    const QString unit = list.at(4);
    const int unitIndex = unit.isEmpty() ? int(AgeUnknown) : UxEcgVocabulary::ageUnitFromLetter(unit.at(0).toLatin1());
    m_fields.ageUnit->setCurrentIndex(unitIndex);
    if (unitIndex == AgeUnknown)
        m_fields.age->clear();
    m_fields.dept->setText(list.at(6));
    m_fields.bedNo->setText(list.at(7));
    updateAgeWidgetValidator();
}

void StdBrowseInfo::updateTemplateInfo(int pr, int qrs, int qt, int qtc)
{
    m_fields.pr->setText(DiagnoseInfo::durationText(pr));
    m_fields.qrs->setText(DiagnoseInfo::durationText(qrs));
    m_fields.qt->setText(DiagnoseInfo::durationText(qt));
    m_fields.qtc->setText(DiagnoseInfo::durationText(qtc));
}

void StdBrowseInfo::ecgCaseDict()
{
    const CaseDictOpener &opener = caseDictOpener();
    if (!opener) {
        UX_DIAG() << "statement dictionary not available";
        return;
    }
    // The dictionary window may outlive the panel; a text it sends after
    // the panel is gone goes nowhere.
    QPointer<QTextEdit> diagnosis = m_fields.diagnosis;
    opener(m_caseDictLanguage, diagnosis->toPlainText(), m_mainWidget, caseDictTitle(),
           [diagnosis](const QString &text) {
               if (diagnosis)
                   diagnosis->setPlainText(text);
           });
}
