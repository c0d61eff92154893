#ifndef ECGSETTING_H
#define ECGSETTING_H

#include "exportsettinginfo.h"
#include "samplesettinginfo.h"
#include "stdecgsettinginfo.h"

#include <QString>
#include <QWidget>

namespace Ui {
class EcgSetting;
}

// The page and sub-page the settings window showed at its last close: block
// "SettingUi" of the section "CorvaneSettingUi", keys "ListIndex" and "TabIndex".
struct EcgSettingView
{
    int listIndex = 0;   // the page, an EcgSetting::Page
    int tabIndex = 0;    // the tab of that page
};

// The system settings window: the page list on the left, the ten pages in a
// stacked widget on the right, and OK, cancel and apply. It reopens on the page
// and sub-page shown at its last close (section "CorvaneSettingUi"), saves the
// acquisition, resting-ECG and export pages on OK and apply, reports every
// failed save, and at its close tells the main window once that the settings
// may have changed. Its static readers are how the main window reads the
// effective settings without opening the window.
class EcgSetting : public QWidget
{
    Q_OBJECT

public:
    // Pages, in list and stack order.
    enum Page {
        PageSample = 0,
        PageStdEcg = 1,
        PageVcg = 2,
        PageTvcg = 3,
        PageVlp = 4,
        PageFcg = 5,
        PageQtd = 6,
        PageHrv = 7,
        PageExport = 8,
        PageAbout = 9,
        PageCount = 10
    };

    explicit EcgSetting(QWidget *parent = nullptr);
    ~EcgSetting() override;

    static bool readSampleConfig(SampleSettingInfo &info, QString &error);
    static bool readStdEcgConfig(StdEcgSettingInfo &info, QString &error);
    // Both export parts with one error text; each part falls back to its
    // defaults, so the result is always true.
    static bool readExportConfig(ExportSettingInfo &info, QString &error);
    static bool readBaseExportConfig(BaseExportSettingInfo &info, QString &error);
    static bool readStdEcgExportConfig(StdEcgExportSettingInfo &info, QString &error);

    // The frame that hosts the window: its title bar is locked with the window.
    void setMainWidget(QWidget *frame);
    void setVersionInfo(const QString &releaseVersion, const QString &fullVersion,
                        const QString &releaseDate);

    // How the main window opens the window: inside a 980 x 720 frame titled
    // "系统设置" with a mask over owner, the versions handed on, and the frame
    // closed with the window. The caller connects sigSettingUpdate to its
    // settings refresh; the frame and window delete themselves on close.
    static EcgSetting *openInFrame(QWidget *owner, const QString &releaseVersion,
                                   const QString &fullVersion, const QString &releaseDate);

    // The page widget at a list index; null outside 0-9.
    QWidget *page(int index) const;

signals:
    void sigClose();
    // At close, when OK or apply saved at least once during the window's life.
    void sigSettingUpdate();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void keepCurrentRowSelected();
    void settingSwitch(int index);
    void settingOperate();
    void windowEnable(bool enabled);

private:
    bool readConfig();
    void writeConfig();
    void init();
    void settingInit();
    void updateListItem(int selected);
    void updateIndex();
    // Saves every page; false when any page was not saved (each failure has
    // had its box).
    bool saveAll();
    void reportFailedSave(const QString &error, const QString &fallback);
    void paintLeftWidget();
    int pageTabIndex(int index) const;
    void setPageTabIndex(int index, int tabIndex);

    Ui::EcgSetting *ui;
    QWidget *m_mainWidget;
    bool m_settingChanged;
    EcgSettingView m_view;
    bool m_closed;  // the close has been handled
};

#endif // ECGSETTING_H
