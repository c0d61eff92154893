#ifndef STDECGSETTING_H
#define STDECGSETTING_H

#include "stdecgsettinginfo.h"
#include "uxecgvocabulary.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
namespace Ui {
class StdEcgSetting;
}

// The resting-ECG settings page: acquisition and rhythm-analysis lengths, the
// three switches, and per lead count the lead system and the rhythm leads. It
// owns section "CorvaneSettingStdecg" of corvane.json; its static readConfig is
// how the rest of the system reads the resting-ECG settings.
class StdEcgSetting : public QWidget
{
    Q_OBJECT

public:
    // Lead systems are the record format's (LeadSystem); the 12-lead list
    // offers 0-5 and Cabrera, never Frank.
    // Sub-pages, in the order of the stacked widget.
    enum Tab { TabBase = 0, TabLead12 = 1, TabLead18 = 2, TabLead15 = 3, TabLead6 = 4 };

    explicit StdEcgSetting(QWidget *parent = nullptr);
    ~StdEcgSetting() override;

    // Fills info from the section. Missing section: defaults, false and the
    // error text "心电工作站常规心电配置未设置！". Not JSON: defaults, false, error
    // untouched. Otherwise the stored values (missing or wrong-typed ones read
    // as 0), range-checked; true.
    static bool readConfig(StdEcgSettingInfo &info, QString &error);
    // Writes info as the section; error is emptied. The result of the save.
    static bool writeConfig(const StdEcgSettingInfo &info, QString &error);
    static void defaultConfig(StdEcgSettingInfo &info);
    static void checkConfig(StdEcgSettingInfo &info);

    // The lead labels of a lead count and lead system, in order; empty for a
    // combination that does not exist.
    static QStringList leadLabels(int leadCount, int leadSystem);
    // The resource of the placement picture; empty when there is none.
    static QString leadPicturePath(int leadCount, int leadSystem);
    // Shows the placement picture in label, scaled to the label's width; an
    // unknown combination leaves the label as it was.
    static void updateLeadPicture(QLabel *label, int leadCount, int leadSystem);
    // The 12-lead list: its texts in order, the lead system of an entry and
    // the entry of a lead system (-1 for none).
    static QStringList leadSystemTexts12();
    static int leadSystemOfIndex12(int index);
    static int indexOfLeadSystem12(int leadSystem);

    // Form into the page's record, then writeConfig. The settings window calls
    // it on OK and apply.
    bool saveConfig(QString &error);
    const StdEcgSettingInfo &settingInfo() const { return m_settingInfo; }

    int getTabIndex() const;
    void setTabIndex(int index);

private slots:
    void widgetSwitch();
    void updateSampleTime();
    void updateRhythmAnalysis();
    void updateLeadHint6();
    void updateLeadHint12();
    void updateLeadHint15();
    void updateLeadHint18();

private:
    void readConfig();
    void updateConfig();
    void init();
    void initUi();
    void initLeadSystem();
    void initStyle();
    void initSwitchButton();
    void initComboBox();
    QList<QLineEdit *> leadLabelEdits(int leadCount) const;
    // Fills the lead-label fields of a lead count and refills its rhythm lists
    // with the labels, reselecting the stored rhythm leads.
    void showLeads(int entry, int leadSystem);
    void fillRhythmList(QComboBox *combo, const QStringList &labels, int stored);
    QList<QComboBox *> allCombos() const;

    Ui::StdEcgSetting *ui;
    StdEcgSettingInfo m_settingInfo;
};

#endif // STDECGSETTING_H
