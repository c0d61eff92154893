#ifndef EXPORTSETTING_H
#define EXPORTSETTING_H

#include "exportsettinginfo.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QWidget>

namespace Ui {
class ExportSetting;
}

// The export page of the settings window: a bar of sub-page buttons over the
// basic and the resting-ECG export settings (the other examination types' pages
// are hidden and empty). It writes section "CorvaneSettingExport" whole from
// its sub-pages and offers the static readers of both parts.
class ExportSetting : public QWidget
{
    Q_OBJECT

public:
    // Sub-pages, in the order of the stacked widget.
    enum Tab { TabBase = 0, TabStdEcg = 1, TabVcg, TabTvcg, TabVlp, TabFcg, TabQtd, TabHrv, TabCount };

    explicit ExportSetting(QWidget *parent = nullptr);
    ~ExportSetting() override;

    // Rebuilds the section from both sub-pages' forms and saves it; members of
    // the section other than theirs are dropped. False, the file unchanged,
    // when a sub-page's text cannot be merged (error says why when it is not
    // JSON) or the save fails.
    bool saveConfig(QString &error);
    // Merges one page's {"<Name>": {...}} text into section. False when the
    // text is not JSON (error gets the parser's description), holds no member,
    // or its first member is no object (error untouched in both).
    bool addExportConfig(QJsonObject &section, const QByteArray &pageText, QString &error);

    static bool readBaseExportConfig(BaseExportSettingInfo &info, QString &error);
    static bool readStdEcgExportConfig(StdEcgExportSettingInfo &info, QString &error);
    // Both parts with one error text: the basic part first. Each part is
    // usable whatever the result (defaults or range-checked values).
    static bool readExportConfig(ExportSettingInfo &info, QString &error);

    int getTabIndex() const;
    // 0-7 checks that sub-page's button and shows it; any other index
    // changes nothing.
    void setTabIndex(int index);

private slots:
    void widgetSwitch();

private:
    QList<class QToolButton *> buttons() const;

    Ui::ExportSetting *ui;
};

#endif // EXPORTSETTING_H
