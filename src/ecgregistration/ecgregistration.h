#ifndef ECGREGISTRATION_H
#define ECGREGISTRATION_H

#include "registrationinfo.h"

#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class UxIntValidator;

namespace Ui {
class EcgRegistration;
}

// The patient registration page of the main window: a three-page form (basic,
// detailed and other information) that registers a new patient or edits the
// patient of an existing examination, and sends the whole form as one
// registration text, registerInfo, written by the one codec of that text
// (uxregistrationtext.h) that the report list and the report worker share.
// With it goes the back index, the page the main window shows after storing
// the patient: 0 registration, 1 report page, 2 acquisition.
//
// Editing keeps what the user does not touch: an unknown age, height or weight
// stays unknown (-1), a 6-lead or non-standard examination keeps its type, a
// pick-list value missing from the session's list is kept. The five check-in
// pick lists live in the session file; the page edits them through the list
// editor. The page deletes itself when it is closed.
class EcgRegistration : public QWidget
{
    Q_OBJECT

public:
    // Values of the "登记后" choice (backIndex).
    enum BackIndex { BackToRegistration = 0, BackToReportPage = 1, BackToAcquisition = 2 };

    explicit EcgRegistration(int backIndex = BackToRegistration, QWidget *parent = nullptr);
    ~EcgRegistration() override;

    // The window whose frame the mask of the pick-list editor covers.
    void setMainWidget(QWidget *window);
    // Whether "6导" is offered for a new examination; reloads the basic page.
    void setLead6Enabled(bool enabled);
    // Switches to editing the patient of a report with the given status
    // (0 registered, 1 examined, 2 diagnosed, 3 reviewed). False, with nothing
    // changed, when the patient text is not JSON.
    bool setPatientInfo(const QString &patientInfo, int examinationStatus);

signals:
    void sigRegisterInfo(const QString &registerInfo, int backIndex);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void stackedWidgetOperate();
    void hisOperate();
    void updateAgeWidget();
    void updateAgeWidgetValidator();
    void updatePatientAge();
    void editRegistrationInfo();
    void editWidgetInfo(const QStringList &textList);
    void resetOperate();
    void registerOperate();

private:
    void codeMapInit();
    void widgetInit();
    void basicInfoInit();
    void detailsInfoInit();
    void otherInfoInit();
    void operateInit();
    void validatorInit();
    static void setLimitedText(QLineEdit *edit, const QString &text, int maxLength);
    void styleInit();
    void updateBackground();
    void updateSpaceButton();

    QString buildRegisterInfo() const;
    void editWidgetShow(const QString &hint, const QString &placeholder, const QString &buttonText,
                        const QStringList &items);
    void showMessage(const QString &text);
    void fillPickList(QComboBox *box, const QStringList &list, const QString &value);
    void updatePickList(QComboBox *box, const QStringList &list);
    QComboBox *pickListBox(int editType) const;
    static void fillComboBox(QComboBox *box, const QStringList &items, int index);
    static void codeComboBoxInit(const QMap<int, QStringList> &codeMap, QComboBox *box, const QString &code,
                                 int defaultIndex);
    static int codeIndex(const QMap<int, QStringList> &codeMap, const QString &code);
    static bool splitCodes(const QString &text, QString *first, QString *second);
    static QString codeAt(const QMap<int, QStringList> &codeMap, int index);

    Ui::EcgRegistration *ui;
    QPointer<QWidget> mainWidget; // the page itself until setMainWidget
    RegistrationInfo registrationInfo;
    int editType;
    bool isModify;
    bool lead6Enabled;
    QMap<int, QStringList> drugMap;
    QMap<int, QStringList> diagnosisMap;
    int backIndex;
    UxIntValidator *ageValidator; // its range follows the age unit
};

#endif // ECGREGISTRATION_H
