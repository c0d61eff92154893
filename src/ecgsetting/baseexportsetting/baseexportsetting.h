#ifndef BASEEXPORTSETTING_H
#define BASEEXPORTSETTING_H

#include "baseexportsettinginfo.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QLabel;
namespace Ui {
class BaseExportSetting;
}

// The basic export settings page: institution name, file-naming rule, paper,
// export mode and image scaling with the resulting page size in pixels. Its
// static operations are the persistence rules of object "BaseExport" in
// section "CorvaneSettingExport", used by the main window without the page.
class BaseExportSetting : public QWidget
{
    Q_OBJECT

public:
    explicit BaseExportSetting(QWidget *parent = nullptr);
    ~BaseExportSetting() override;

    // Fills info from the section. Missing section: defaults, false and the
    // error text "心电工作站基础导出配置未设置！". Not JSON: defaults, false, error
    // untouched. Otherwise the stored values (missing or wrong-typed ones read
    // as empty, 0 or 0.0; naming items the list has no element for keep
    // info's values), range-checked; true.
    static bool readConfig(BaseExportSettingInfo &info, QString &error);
    static void defaultConfig(BaseExportSettingInfo &info);
    // Integers compared as unsigned: naming modes above 2, direction, page
    // size and export mode above 1 become 0; a scaling outside 10-100 per
    // cent becomes 100.
    static void checkConfig(BaseExportSettingInfo &info);
    // {"BaseExport": {...}} as indented JSON text.
    static QByteArray toJson(const BaseExportSettingInfo &info);

    // Form into the page's record.
    void updateConfig();
    // updateConfig, then toJson of the record.
    QByteArray getConfig();
    const BaseExportSettingInfo &settingInfo() const { return m_settingInfo; }

    // The part of an export file name that a naming mode puts in, as the
    // lists show it: mode 0 nothing, 1 the patient id, 2 the time.
    static QString nameModeText(int mode);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateDirection();
    void updatePageSize();
    void updateScaling(int value);
    void updateScaling();
    void updateSliderWidget();

private:
    void readConfig();
    void initUi();
    void updatePixelInfo();
    void updateUnitLabel();
    void showNameModeTexts();
    void showScalingHint();

    Ui::BaseExportSetting *ui;
    QLabel *m_unitLabel = nullptr;   // the "%" inside the scaling field
    bool m_sliderSetByEdit = false;  // the next slider change echoes a typed value: skip it
    BaseExportSettingInfo m_settingInfo;
};

#endif // BASEEXPORTSETTING_H
