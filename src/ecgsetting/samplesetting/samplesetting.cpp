/*
 * The acquisition settings page. At construction it loads the stored record into m_settingInfo,
 * defaults first and then the section, and fills the form from it; on save it copies the form back
 * and writes the section through SampleSettingConfig. The device type drives the form: its connect
 * type decides whether the network or the serial fields show, and only the Bluetooth box gets a
 * free baud-rate choice and the version group. The port listing and the device version query go
 * through replaceable function objects, held in function-local statics that every instance shares.
 */
#include "samplesetting.h"
#include "ui_samplesetting.h"

#include "orvomgr.h"
#include "samplesettingconfig.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxdialogprovider.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmessagebox.h"
#include "uxqrcode.h"
#include "uxqtcommon.h"

#include <QDir>
#include <QEvent>
#include <QRegularExpressionValidator>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace {

const int PopupRowHeight = 24;          // pixels of a list entry
const int DefaultBaudRate = 921600;     // every device but the Bluetooth box
// This is appended after the baud rate, so the stored text reads like "921600,8,1,None,None";
// updateBaudrate takes the first part back out.
const char *const SerialConfSuffix = ",8,1,None,None";
const int VersionPrefixLength = 3;      // "VER"

// A text's position is its device type value: getNetInfo treats 0 as the Orvo series and 3 as the
// Wi-Fi box. The texts are only marked here and are translated in deviceTypeName.
const char *const DeviceTypeTexts[] = {
    QT_TRANSLATE_NOOP("SampleSetting", "Orvo系列"),
    QT_TRANSLATE_NOOP("SampleSetting", "采集盒"),
    QT_TRANSLATE_NOOP("SampleSetting", "ZEL系列"),
    QT_TRANSLATE_NOOP("SampleSetting", "WIFI采集盒"),
    QT_TRANSLATE_NOOP("SampleSetting", "ZEL采集盒"),
    QT_TRANSLATE_NOOP("SampleSetting", "蓝牙采集盒"),
};
const int DeviceTypeCount = int(sizeof(DeviceTypeTexts) / sizeof(DeviceTypeTexts[0]));

// The lister is built on first use and shared by all pages; while it is empty, updateSerialPort
// lists the machine's own ports.
SampleSetting::PortLister &portLister()
{
    static SampleSetting::PortLister lister;
    return lister;
}

// While the query is empty, getDeviceVersion reports a port failure without touching any port.
SampleSetting::VersionQuery &versionQuery()
{
    static SampleSetting::VersionQuery query;
    return query;
}

QStringList machinePortNames()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    return names;
}

void initCombo(QComboBox *combo)
{
    // The form's combo boxes must be UxComboBox for this cast. These are made read-only, whereas
    // updateSerialPort leaves the port box editable.
    auto *box = static_cast<UxComboBox *>(combo);
    box->setReadOnly(true);
    box->setTextAlignment(Qt::AlignCenter);
    box->setItemAlignment(Qt::AlignLeft);
    UxQtCommon::setComboboxHeight(combo, PopupRowHeight);
}

} // namespace

SampleSetting::SampleSetting(QWidget *parent)
    : QWidget(parent), ui(new Ui::SampleSetting), m_mainWidget(this)
{
    ui->setupUi(this);
    // Defaults go in first, so the record holds values even when the read that follows leaves it
    // untouched.
    defaultConfig(m_settingInfo);
    readConfig();
    // init must come after readConfig: initUi copies m_settingInfo into the form and records the
    // saved serial port.
    init();
    setAttribute(Qt::WA_DeleteOnClose);
}

SampleSetting::~SampleSetting()
{
    delete ui;
}

// ---- the section -----------------------------------------------------------

bool SampleSetting::readConfig(SampleSettingInfo &info, QString &error)
{
    return SampleSettingConfig::readConfig(info, error);
}

bool SampleSetting::writeConfig(const SampleSettingInfo &info, QString &error)
{
    return SampleSettingConfig::writeConfig(info, error);
}

void SampleSetting::defaultConfig(SampleSettingInfo &info)
{
    SampleSettingConfig::defaultConfig(info);
}

void SampleSetting::checkConfig(SampleSettingInfo &info)
{
    SampleSettingConfig::checkConfig(info);
}

void SampleSetting::readConfig()
{
    QString error;
    // A failed read is only logged; the page opens with whatever the record holds.
    if (!readConfig(m_settingInfo, error))
        UX_DIAG() << error;
}

bool SampleSetting::saveConfig(QString &error)
{
    // A port typed in by hand (a device the machine does not list, such as a
    // pseudo-terminal) is opened once before it is stored: a typing error
    // must show now, not as a silent sweep after the settings have closed.
    // The stored port is not opened again: the acquisition page may hold it.
    const QString port = ui->pcbbox_serial_port->currentText().trimmed();
    const int deviceType = ui->pcbbox_device_type->currentIndex();
    if (SampleSettingInfo::connectTypeOf(deviceType) == SampleSettingInfo::ConnectSerial
        && port != m_savedSerialPort && ui->pcbbox_serial_port->findText(port, Qt::MatchExactly) < 0) {
        QString cause;
        if (!probeSerialPort(port, &cause)) {
            // For an empty port the probe leaves cause empty, so this case gets its own message.
            error = port.isEmpty() ? tr("未填写串口号，采集设置未保存！")
                                   : tr("串口“%1”无法打开（%2），采集设置未保存！").arg(port, cause);
            return false;
        }
    }
    // The form is copied into the record only after the probe, so a refused port leaves
    // m_settingInfo as it was.
    updateConfig();
    if (!writeConfig(m_settingInfo, error))
        return false;
    // The saved port is updated only after a successful write, so after a failed write the next
    // save still compares against the old port.
    m_savedSerialPort = m_settingInfo.serialPort;
    return true;
}

bool SampleSetting::probeSerialPort(const QString &port, QString *cause)
{
    if (port.isEmpty()) {
        *cause = QString();
        return false;
    }
    QSerialPort serial;
    serial.setPortName(port);
    if (!serial.open(QIODevice::ReadWrite)) {
        *cause = serial.errorString();
        return false;
    }
    // The port is closed again at once; opening it only shows that the name can be opened now.
    serial.close();
    return true;
}

void SampleSetting::updateConfig()
{
    SampleSettingInfo &info = m_settingInfo;
    info.savePath = ui->pledit_save_path->text().trimmed();
    info.deviceType = ui->pcbbox_device_type->currentIndex();
    // An index outside the table, such as -1 for an empty combo, is stored as the Orvo series.
    if (info.deviceType < 0 || info.deviceType >= DeviceTypeCount)
        info.deviceType = SampleSettingInfo::DeviceOrvo;
    info.connectType = SampleSettingInfo::connectTypeOf(info.deviceType);
    info.netIp = ui->pledit_net_ip->text().trimmed();
    // toInt gives 0 for an empty or non-numeric text.
    info.netPort = ui->pledit_net_port->text().trimmed().toInt();
    info.serialPort = ui->pcbbox_serial_port->currentText().trimmed();
    // Only the Bluetooth box takes the chosen rate: with 115200 chosen, it stores
    // "115200,8,1,None,None", while every other type stores 921600.
    const int baud = info.deviceType == SampleSettingInfo::DeviceBluetoothBox
                         ? ui->pcbbox_serial_baudrate->currentText().toInt()
                         : DefaultBaudRate;
    info.serialPortConf = QString::number(baud) + QLatin1String(SerialConfSuffix);
}

// ---- texts -----------------------------------------------------------------

QStringList SampleSetting::baudRates()
{
    // updateBaudrate looks these texts up with findText; 921600 must stay in the list, or the
    // fixed-rate devices show no selection.
    return { QStringLiteral("9600"),   QStringLiteral("14400"),  QStringLiteral("19200"),
             QStringLiteral("38400"),  QStringLiteral("56000"),  QStringLiteral("57600"),
             QStringLiteral("115200"), QStringLiteral("128000"), QStringLiteral("230400"),
             QStringLiteral("256000"), QStringLiteral("460800"), QStringLiteral("921600"),
             QStringLiteral("1000000") };
}

QString SampleSetting::connectTypeText(int connectType)
{
    switch (connectType) {
    case SampleSettingInfo::ConnectSerial:
        return tr("串口");
    case SampleSettingInfo::ConnectUdp:
        return QStringLiteral("UDP");
    default:
        // Every connect type other than serial and UDP is shown as TCP.
        return QStringLiteral("TCP");
    }
}

QString SampleSetting::shownDeviceVersion(const QString &reply)
{
    // Example: the reply "VER1.2.3" gives the rest "1.2.3", whose last dot is at 3, so "1.2" is
    // shown. A reply with no dot after the prefix, or shorter than the prefix, gives an empty
    // text.
    const QString rest = reply.mid(VersionPrefixLength);
    const int dot = rest.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : rest.left(dot);
}

// ---- the form --------------------------------------------------------------

void SampleSetting::init()
{
    // The filler button is styled as disabled in the page's fill colour.
    UxQtCommon::setPushButtonDisabled(ui->pbtn_space, UxEcgVocabulary::pageFillColor().name());
    // The filler only holds the buttons' column: hidden, it keeps its room
    // without showing an empty button (the style sheet's border would).
    QSizePolicy policy = ui->pbtn_space->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ui->pbtn_space->setSizePolicy(policy);
    ui->pbtn_space->hide();
    initUi();
}

QString SampleSetting::deviceTypeName(int deviceType)
{
    if (deviceType < 0 || deviceType >= DeviceTypeCount)
        return QString();
    return tr(DeviceTypeTexts[deviceType]);
}

void SampleSetting::fillDeviceTypes()
{
    // The index is taken before clear, which resets it to -1, so a refill on a language change
    // keeps the chosen type.
    const int index = ui->pcbbox_device_type->currentIndex();
    ui->pcbbox_device_type->clear();
    for (int type = 0; type < DeviceTypeCount; ++type)
        ui->pcbbox_device_type->addItem(deviceTypeName(type));
    ui->pcbbox_device_type->setCurrentIndex(index);
}

void SampleSetting::initUi()
{
    // This is a copy: the values below are read as loaded, whatever updateDeviceType writes into
    // m_settingInfo in the meantime.
    const SampleSettingInfo stored = m_settingInfo;
    m_savedSerialPort = stored.serialPort;
    // The port box lists the machine's ports and takes a typed device path.
    ui->pcbbox_serial_port->setEditText(stored.serialPort);
    ui->pledit_save_path->setText(stored.savePath);
    connect(ui->pbtn_save_path, &QPushButton::clicked, this, &SampleSetting::updateEcgFilePath);

    fillDeviceTypes();
    initCombo(ui->pcbbox_device_type);
    const bool known = stored.deviceType >= 0 && stored.deviceType < DeviceTypeCount;
    // An unknown stored type shows the first entry.
    ui->pcbbox_device_type->setCurrentIndex(known ? stored.deviceType : 0);
    // activated fires only on a user's choice, not on setCurrentIndex, so the setting of the index
    // above does not run updateDeviceType.
    connect(ui->pcbbox_device_type, QOverload<int>::of(&QComboBox::activated), this,
            &SampleSetting::updateDeviceType);
    // Run once by hand to set the visibility, the connect type text and the port list for the
    // stored type.
    updateDeviceType();

    const QString part = QStringLiteral("(\\d{0,2}|[1]\\d\\d|[2][0-4]\\d|25[0-5])");
    const QRegularExpression ip(part + QStringLiteral("\\.") + part + QStringLiteral("\\.") + part
                                    + QStringLiteral("\\.") + part,
                                QRegularExpression::CaseInsensitiveOption);
    ui->pledit_net_ip->setValidator(new QRegularExpressionValidator(ip, ui->pledit_net_ip));
    ui->pledit_net_ip->setText(stored.netIp);
    connect(ui->pbtn_get_ip, &QPushButton::clicked, this, &SampleSetting::getNetInfo);

    ui->pledit_net_port->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{2,5}")), ui->pledit_net_port));
    // The stored port, also for a TCP device whose type just showed 9998.
    ui->pledit_net_port->setText(QString::number(stored.netPort));

    // These repeat what updateDeviceType did with the combo's index, now with the stored type. The
    // two differ for an unknown stored type: the combo shows 0, but the rate stays fixed at 921600
    // and the version group stays hidden.
    updateBaudrate(stored.deviceType);
    ui->groupBox_1_3->setVisible(stored.deviceType == SampleSettingInfo::DeviceBluetoothBox);
    // With UniqueConnection, a second run of initUi does not add a second connection.
    connect(ui->pbtn_get_version, &QPushButton::clicked, this, &SampleSetting::getDeviceVersion,
            Qt::UniqueConnection);
}

void SampleSetting::updateDeviceType()
{
    const int index = ui->pcbbox_device_type->currentIndex();
    if (index < 0 || index >= DeviceTypeCount)
        return;
    const int connectType = SampleSettingInfo::connectTypeOf(index);
    m_settingInfo.connectType = connectType;
    ui->pledit_connect_type->setText(connectTypeText(connectType));

    // Every connect type other than serial shows the network fields.
    const bool network = connectType != SampleSettingInfo::ConnectSerial;
    for (QWidget *w : { static_cast<QWidget *>(ui->plab_net_ip), static_cast<QWidget *>(ui->pledit_net_ip),
                        static_cast<QWidget *>(ui->pbtn_get_ip), static_cast<QWidget *>(ui->plab_net_port),
                        static_cast<QWidget *>(ui->pledit_net_port) })
        w->setVisible(network);
    for (QWidget *w : { static_cast<QWidget *>(ui->plab_serial_port),
                        static_cast<QWidget *>(ui->pcbbox_serial_port),
                        static_cast<QWidget *>(ui->plab_baudrate),
                        static_cast<QWidget *>(ui->pcbbox_serial_baudrate) })
        w->setVisible(!network);
    if (connectType == SampleSettingInfo::ConnectTcp) {
        ui->pledit_net_ip->setReadOnly(false);
        // Choosing a TCP device resets the port field to the default network port; a UDP device
        // keeps the field's text.
        ui->pledit_net_port->setText(QString::number(SampleSettingConfig::DefaultNetPort));
    } else if (connectType == SampleSettingInfo::ConnectUdp) {
        // The Wi-Fi box announces its address itself.
        ui->pledit_net_ip->setReadOnly(true);
    }

    updateSerialPort();
    // This relies on the combo index being the device type value.
    updateBaudrate(index);
    ui->groupBox_1_3->setVisible(index == SampleSettingInfo::DeviceBluetoothBox);
}

void SampleSetting::updateSerialPort()
{
    // The port shown stays what it was (the stored one at first, then what
    // the user chose or typed): a port the machine does not list, such as a
    // pseudo-terminal or an adapter that is unplugged just now, is kept and
    // saved as it is, never replaced by the first listed port.
    auto *combo = static_cast<UxComboBox *>(ui->pcbbox_serial_port);
    const QString wanted = combo->currentText().trimmed();
    // The sort is by string, so COM1, COM10 and COM2 come out in that order.
    QStringList names = portLister() ? portLister()() : machinePortNames();
    names.sort(Qt::CaseSensitive);
    combo->clear();
    combo->addItems(names);
    const int listed = names.indexOf(wanted);
    // An unlisted port gives index -1, which clears the edit text, so the wanted text is put back.
    combo->setCurrentIndex(listed);
    if (listed < 0)
        combo->setEditText(wanted);
    combo->setReadOnly(false);
    combo->setTextAlignment(Qt::AlignCenter);
    combo->setItemAlignment(Qt::AlignLeft);
    UxQtCommon::setComboboxHeight(combo, PopupRowHeight);
}

void SampleSetting::updateBaudrate(int deviceType)
{
    QComboBox *combo = ui->pcbbox_serial_baudrate;
    combo->clear();
    combo->addItems(baudRates());
    if (deviceType == SampleSettingInfo::DeviceBluetoothBox) {
        const QStringList parts = m_settingInfo.serialPortConf.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // A stored "115200,8,1,None,None" gives "115200"; a bare "115200" or an empty text falls
        // back to 921600. A rate that is not in the list gives index -1, which leaves nothing
        // selected.
        const QString wanted = parts.size() >= 2 ? parts.first() : QString::number(DefaultBaudRate);
        combo->setCurrentIndex(combo->findText(wanted, Qt::MatchExactly));
        combo->setEnabled(true);
    } else {
        combo->setCurrentIndex(combo->findText(QString::number(DefaultBaudRate), Qt::MatchExactly));
        combo->setEnabled(false);
    }
    initCombo(combo);
}

void SampleSetting::updateEcgFilePath()
{
    // The dialog starts in the stored save directory, not the one in the field, and only when that
    // directory exists.
    const QString start = QDir(m_settingInfo.savePath).exists() ? m_settingInfo.savePath : QString();
    const QString chosen = UxDialogProvider::instance()->existingDirectory(
        this, tr("选择心电保存目录"), start, QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        ui->pledit_save_path->setText(chosen);
}

void SampleSetting::getNetInfo()
{
    // Type 0 opens the Orvo device search and type 3 the Wi-Fi pairing window, each in a frame
    // over m_mainWidget; other types do nothing.
    const int type = ui->pcbbox_device_type->currentIndex();
    if (type == 0) {
        const QString title = tr("Orvo设备管理");
        auto *search = new OrvoMgr;
        search->setWindowTitle(title);
        UxMainWidget *frame = UxMainWidget::openDialog(search, title, UxMainWidget::DialogFrame, QSize(800, 702),
                                                       m_mainWidget);
        search->setMainWidget(frame);
        connect(search, &OrvoMgr::sigClose, frame, &QWidget::close);
        // The search result's third entry carries the device address, as updateOrvoInfo reads it.
        connect(search, &OrvoMgr::sigSelectResult, this, &SampleSetting::updateOrvoInfo);
    } else if (type == 3) {
        const QString title = tr("WIFI采集盒连接配置");
        auto *pairing = new UxQRCode;
        pairing->setWindowTitle(title);
        connect(pairing, &UxQRCode::sigUpdateWifiInfo, this, &SampleSetting::updateWifiInfo);
        UxMainWidget *frame = UxMainWidget::openDialog(pairing, title, UxMainWidget::DialogFrame, QSize(560, 260),
                                                       m_mainWidget);
        connect(pairing, &UxQRCode::sigClose, frame, &QWidget::close);
    }
}

void SampleSetting::updateOrvoInfo(const QStringList &device)
{
    // The list needs at least three entries, and the third is taken as the address; with fewer,
    // nothing changes.
    if (device.size() <= 2)
        return;
    m_settingInfo.netIp = device.at(2);
    ui->pledit_net_ip->setText(m_settingInfo.netIp);
}

void SampleSetting::updateWifiInfo(const QString &address, int port)
{
    m_settingInfo.netIp = address;
    // The stored port is one above the port the pairing reports: a report of 8000 stores 8001.
    m_settingInfo.netPort = port + 1;
    ui->pledit_net_ip->setText(address);
    ui->pledit_net_port->setText(QString::number(m_settingInfo.netPort));
}

void SampleSetting::getDeviceVersion()
{
    const QString portName = ui->pcbbox_serial_port->currentText();
    const int baudRate = ui->pcbbox_serial_baudrate->currentText().toInt();
    UxHintWindow *hint = UxHintWindow::instance();
    hint->showWaitBox(tr("正在获取蓝牙采集盒软件版本，请等待……"));
    // The query runs synchronously here, so the window stays disabled and the wait box open until
    // it returns.
    emit sigWindowEnable(false);
    QString version;
    // Any result other than a port failure or a timeout counts as success and shows the version.
    const int result = versionQuery() ? versionQuery()(version, portName, baudRate) : VersionPortFailed;
    hint->closeWaitBox();
    emit sigWindowEnable(true);

    QString error;
    if (result == VersionPortFailed)
        error = tr("连接失败，请检查适配器连接串口！");
    else if (result == VersionTimeout)
        error = tr("读取设备版本号超时！");
    if (!error.isEmpty()) {
        hint->messageBox(QString(), windowTitle(), error, UxMessageBox::Warning, UxMessageBox::Ok);
        return;
    }
    ui->pledit_device_version->setText(shownDeviceVersion(version));
}

void SampleSetting::setMainWidget(QWidget *widget)
{
    // A null widget falls back to the page itself, so the dialogs always get a parent.
    m_mainWidget = widget ? widget : this;
}

void SampleSetting::setPortLister(const PortLister &lister)
{
    portLister() = lister;
}

void SampleSetting::setVersionQuery(const VersionQuery &query)
{
    versionQuery() = query;
}

void SampleSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fillDeviceTypes();
        // The connect type text is rebuilt from m_settingInfo.connectType, which updateDeviceType
        // keeps in step with the chosen type.
        ui->pledit_connect_type->setText(connectTypeText(m_settingInfo.connectType));
    }
    QWidget::changeEvent(event);
}
