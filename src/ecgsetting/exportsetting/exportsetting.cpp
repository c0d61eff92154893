/*
 * The export page sends its sub-page buttons to a stacked widget by their position in one list. It
 * saves by merging the one-member JSON text that each of its two sub-page forms produces into a
 * new section, the basic part first and the resting-ECG part second. A failure in either part
 * stops the save before anything is written. The static readers pass straight through to the two
 * sub-page classes.
 */
#include "exportsetting.h"
#include "ui_exportsetting.h"

#include "ecgpersonalconfig.h"
#include "uxdiag.h"

#include <QJsonDocument>
#include <QJsonParseError>

ExportSetting::ExportSetting(QWidget *parent)
    : QWidget(parent), ui(new Ui::ExportSetting)
{
    ui->setupUi(this);
    // Each button switches the stack through widgetSwitch, which looks up the sender's position in
    // buttons().
    for (QToolButton *button : buttons())
        connect(button, &QToolButton::clicked, this, &ExportSetting::widgetSwitch);
    setAttribute(Qt::WA_DeleteOnClose);
}

ExportSetting::~ExportSetting()
{
    delete ui;
}

QList<QToolButton *> ExportSetting::buttons() const
{
    // A button's position here is its Tab value and the stacked widget's page index; setTabIndex
    // and widgetSwitch both rely on this order.
    return { ui->ptbtn_base_export, ui->ptbtn_std_ecg_export, ui->ptbtn_vcg_export, ui->ptbtn_tvcg_export,
             ui->ptbtn_vlp_export, ui->ptbtn_fcg_export, ui->ptbtn_qtd_export, ui->ptbtn_hrv_export };
}

bool ExportSetting::addExportConfig(QJsonObject &section, const QByteArray &pageText, QString &error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(pageText, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        UX_DIAG() << error;
        return false;
    }
    const QJsonObject object = doc.object();
    if (object.isEmpty())
        return false;
    // Only the first member is merged; any further member of a page's text is ignored.
    const QString key = object.begin().key();  // the pages write exactly one member
    const QJsonValue value = object.value(key);
    if (!value.isObject())
        return false;
    // insert replaces a member of the same name, so a second page writing the same key would
    // overwrite the first.
    section.insert(key, value);
    return true;
}

bool ExportSetting::saveConfig(QString &error)
{
    QJsonObject section;
    if (!addExportConfig(section, ui->page_base_export->getConfig(), error))
        return false;
    if (!addExportConfig(section, ui->page_std_ecg_export->getConfig(), error))
        return false;
    // The section starts empty on each save, so the written text holds only the two merged
    // members.
    return EcgPersonalConfig::setCorvaneSettingExport(QJsonDocument(section).toJson(QJsonDocument::Indented));
}

bool ExportSetting::readBaseExportConfig(BaseExportSettingInfo &info, QString &error)
{
    return BaseExportSetting::readConfig(info, error);
}

bool ExportSetting::readStdEcgExportConfig(StdEcgExportSettingInfo &info, QString &error)
{
    return StdEcgExportSetting::readConfig(info, error);
}

bool ExportSetting::readExportConfig(ExportSettingInfo &info, QString &error)
{
    const bool base = readBaseExportConfig(info.baseExport, error);
    // Both readers run whatever the first one returns, so each part is filled even when the other
    // fails.
    const bool std = readStdEcgExportConfig(info.stdEcgExport, error);
    return base && std;
}

int ExportSetting::getTabIndex() const
{
    return ui->stackedWidget->currentIndex();
}

void ExportSetting::setTabIndex(int index)
{
    if (index < 0 || index >= TabCount)
        return;
    // setChecked does not emit clicked, so the stack is switched here as well.
    buttons()[index]->setChecked(true);
    ui->stackedWidget->setCurrentIndex(index);
}

void ExportSetting::widgetSwitch()
{
    // A sender that is not one of the listed buttons gives -1 and changes nothing.
    const int index = buttons().indexOf(qobject_cast<QToolButton *>(sender()));
    if (index >= 0)
        ui->stackedWidget->setCurrentIndex(index);
}
