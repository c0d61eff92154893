#ifndef STDBROWSEINFO_H
#define STDBROWSEINFO_H

#include "diagnoseinfo.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
class UxComboBox;

// What the two information panels of the wave view share: they show and edit
// the report's patient block, global measurements, diagnosis text and signing
// line, read the edits back and open the statement dictionary. The twins
// StdBrowseInfoTop and StdBrowseInfoRight differ only in their forms (same
// object names), their size rules and their translation context.
//
// Reading a panel back never signs the report: the doctor, signature and
// diagnosis time read back are those the panel was last filled with. Signing
// is the caller's explicit act (StdEcgBrowse::signDiagnoseInfo), so printing a
// reviewed report or switching its layout keeps its reviewer.
class StdBrowseInfo : public QWidget
{
    Q_OBJECT

public:
    // Opens the statement dictionary for a panel: language of the dictionary,
    // the diagnosis text it starts from, the main window its mask covers
    // (may be null) and the function that puts a composed text into the
    // panel. The statement dictionary window (EcgCaseDict) by default; a
    // test may install another, and with an empty one the panel's dictionary
    // button is disabled.
    using CaseDictOpener = std::function<void(int language, const QString &text, QWidget *mainWidget,
                                              const QString &title,
                                              std::function<void(const QString &)> accept)>;
    static void setCaseDictOpener(CaseDictOpener opener);

    ~StdBrowseInfo() override;

    void setMainWidget(QWidget *mainWidget);
    void setCaseDictLanguage(int language);
    int caseDictLanguage() const { return m_caseDictLanguage; }

    // Fills every shown field from the record; "RR", "P", race, height,
    // weight, Minnesota code and the display members are not shown. A
    // measurement that is none (DiagnoseInfo::measureTexts; "Lead" is the
    // record's lead count) is shown empty.
    void updateDiagnoseInfo(const diagnoseInfo_t &info);
    // Writes the fields the panel edits into info and leaves every other
    // member as it is. Doctor, signature and diagnosis time are the ones the
    // panel was filled with, and so is each measurement whose field still
    // shows what it was filled with.
    void getDiagnoseInfo(diagnoseInfo_t &info) const;
    // Puts a signing line on the panel: the doctor's display name, the path
    // of the signature image and the diagnosis time. The report's signing is
    // the caller's act; reading the panel back returns these.
    void setSignature(const QString &doctor, const QString &signPath, const QString &time);
    // A signed report: no field takes input any more, the dictionary button
    // is off, and the diagnosis text still scrolls and selects, so that every
    // line of it can be read.
    void setReadOnly();
    // Patient list of the registration (id, name, gender, age, age unit,
    // birthday, department, bed number, race); shorter lists are ignored.
    void updatePatientInfo(const QStringList &list);
    // Intervals measured on the average template, in ms (0: none, shown
    // empty).
    void updateTemplateInfo(int pr, int qrs, int qt, int qtc);

    // Highest age the unit (AgeUnit, the combo's index) accepts; 0 for
    // "unknown".
    static int maximumAge(int ageUnit);

public slots:
    void updateAgeWidgetValidator();
    void ecgCaseDict();

protected:
    // Shows the signing doctor in the doctor label, cut to the label's fixed
    // width (if it has one) with the whole name as its tool tip.
    void showDoctor();

    // The widgets of either form, which share their object names.
    struct Fields
    {
        QLineEdit *pid = nullptr;
        QLineEdit *name = nullptr;
        UxComboBox *gender = nullptr;
        QLineEdit *age = nullptr;
        UxComboBox *ageUnit = nullptr;
        QLineEdit *dept = nullptr;
        QLineEdit *bedNo = nullptr;
        QLineEdit *hr = nullptr;
        QLineEdit *pr = nullptr;
        QLineEdit *qrs = nullptr;
        QLineEdit *qt = nullptr;
        QLineEdit *qtc = nullptr;
        QLineEdit *pAxis = nullptr;
        QLineEdit *qrsAxis = nullptr;
        QLineEdit *tAxis = nullptr;
        QLineEdit *rv5 = nullptr;
        QLineEdit *sv1 = nullptr;
        QLineEdit *rv5Sv1 = nullptr;
        QTextEdit *diagnosis = nullptr;
        QToolButton *diagnosisButton = nullptr;
        QLabel *sign = nullptr;
        QLabel *doctor = nullptr;
        QLabel *timeCaption = nullptr;
        QLabel *timeSeparator = nullptr;
        QLabel *time = nullptr;
    };

    explicit StdBrowseInfo(QWidget *parent = nullptr);
    // The widgets of a form; both forms name them alike.
    template <class Form>
    static Fields formFields(Form *ui)
    {
        Fields f;
        f.pid = ui->pledit_pid;
        f.name = ui->pledit_name;
        f.gender = ui->pcbbox_gender;
        f.age = ui->pledit_age;
        f.ageUnit = ui->pcbbox_age_unit;
        f.dept = ui->pledit_dept;
        f.bedNo = ui->pledit_bedno;
        f.hr = ui->pledit_hr;
        f.pr = ui->pledit_pr;
        f.qrs = ui->pledit_qrs;
        f.qt = ui->pledit_qt;
        f.qtc = ui->pledit_qtc;
        f.pAxis = ui->pledit_p_axis;
        f.qrsAxis = ui->pledit_qrs_axis;
        f.tAxis = ui->pledit_t_axis;
        f.rv5 = ui->pledit_rv5;
        f.sv1 = ui->pledit_sv1;
        f.rv5Sv1 = ui->pledit_rv5_sv1;
        f.diagnosis = ui->ptedit_diagnosis;
        f.diagnosisButton = ui->ptbtn_diagnosis;
        f.sign = ui->plabel_sign;
        f.doctor = ui->plabel_doctor;
        f.timeCaption = ui->plabel_diagnosis_time_1;
        f.timeSeparator = ui->plabel_diagnosis_time_2;
        f.time = ui->plabel_diagnosis_time;
        return f;
    }

    // Called by the twin once its form is set up.
    void init(const Fields &fields);
    const Fields &fields() const { return m_fields; }

    // Puts the panel into the current language: the twin's form texts
    // (retranslateForm) and the combo items. The report shown survives: the
    // form's text step would blank the patient id and the diagnosis time.
    void retranslate(const std::function<void()> &retranslateForm);
    // The dictionary title, translated in the twin's own context.
    virtual QString caseDictTitle() const = 0;

private:
    void fillCombo(UxComboBox *combo, const QStringList &items, int index);
    void showSign(const QString &path);
    void showSigningLine(const QString &doctor, const QString &signPath, const QString &time);

    Fields m_fields;
    QWidget *m_mainWidget = nullptr;
    int m_caseDictLanguage = 0;
    // The signing line the panel was last filled with; read back unchanged.
    QString m_doctor;
    QString m_sign;
    QString m_diagnosisTime;
    // The report the measurement fields were last filled from.
    diagnoseInfo_t m_measured;
};

#endif // STDBROWSEINFO_H
