#ifndef STDECGEXPORTSETTING_H
#define STDECGEXPORTSETTING_H

#include "stdecgexportsettinginfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QRadioButton;
namespace Ui {
class StdEcgExportSetting;
}

// The resting-ECG export settings page: export directory, formats, grid,
// paper speed, gain and one layout per lead count. Its static operations are
// the persistence rules of object "StdEcgExport" in section
// "CorvaneSettingExport", used by the main window without the page.
class StdEcgExportSetting : public QWidget
{
    Q_OBJECT

public:
    explicit StdEcgExportSetting(QWidget *parent = nullptr);
    ~StdEcgExportSetting() override;

    // Fills info from the section. Missing section: defaults (the default
    // directory is created), false and the error text
    // "心电工作站常规心电导出配置未设置！". Not JSON: defaults, false, error
    // untouched. Otherwise the stored values (missing or wrong-typed ones read
    // as empty or 0), range-checked; true. Creates no directory then.
    static bool readConfig(StdEcgExportSettingInfo &info, QString &error);
    // The defaults; creates the default export directory when missing.
    static void defaultConfig(StdEcgExportSettingInfo &info);
    // Compared as unsigned: format above 2048 becomes 0, grid above 1 becomes
    // 1, speed and gain above 5 become 3, the 6-lead layout is always 2, the
    // 12-lead layout above 5 becomes 3, 15 above 1 and 18 above 3 become 0.
    static void checkConfig(StdEcgExportSettingInfo &info);
    // {"StdEcgExport": {...}} as indented JSON text.
    static QByteArray toJson(const StdEcgExportSettingInfo &info);

    void updateConfig();
    QByteArray getConfig();
    void initUi();
    const StdEcgExportSettingInfo &settingInfo() const { return m_settingInfo; }

private slots:
    void updateExportPath();
    void updateLead6Check();

private:
    void readConfig();
    // The format check boxes in bit order.
    QList<QCheckBox *> formatBoxes() const;
    // Puts the vocabulary's texts on the speed, gain and layout buttons.
    void labelButtons();
    // The radio groups, each in index order.
    QList<QRadioButton *> speedButtons() const;
    QList<QRadioButton *> gainButtons() const;
    QList<QRadioButton *> layout12Buttons() const;
    QList<QRadioButton *> layout15Buttons() const;
    QList<QRadioButton *> layout18Buttons() const;

    Ui::StdEcgExportSetting *ui;
    StdEcgExportSettingInfo m_settingInfo;
};

#endif // STDECGEXPORTSETTING_H
