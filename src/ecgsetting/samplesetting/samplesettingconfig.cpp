/*
 * Reads, range-checks, defaults and writes the acquisition settings record. One key table drives
 * both reading and writing, so both map the same seven fields to the same JSON objects and names.
 * readConfig takes the stored section text and uses defaultConfig when that text cannot be used.
 * Otherwise it fills the record from the keys and then has checkConfig repair out-of-range values.
 * writeConfig serialises the record through the same table, and connectTypeOf derives a connection
 * from a device type.
 */
#include "samplesettingconfig.h"

#include "ecgpersonalconfig.h"
#include "ecgsettingjson.h"
#include "uxapppath.h"
#include "uxdiag.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

static const int deviceTypeMax = 5;
static const int connectTypeMax = 2;

namespace {

using Key = EcgSettingJson::Key<SampleSettingInfo>;
// The save path is stored under object "ReportSetting" and every other field under
// "SampleSetting"; a field added here is carried by both readConfig and writeConfig.
const Key sampleKeys[] = {
    Key::ofText("ReportSetting", "SavePath", &SampleSettingInfo::savePath),
    Key::ofInt("SampleSetting", "DeviceType", &SampleSettingInfo::deviceType),
    Key::ofInt("SampleSetting", "ConnectType", &SampleSettingInfo::connectType),
    Key::ofText("SampleSetting", "NetIp", &SampleSettingInfo::netIp),
    Key::ofInt("SampleSetting", "NetPort", &SampleSettingInfo::netPort),
    Key::ofText("SampleSetting", "SerialPort", &SampleSettingInfo::serialPort),
    Key::ofText("SampleSetting", "SerialPortConf", &SampleSettingInfo::serialPortConf),
};

} // namespace

int SampleSettingInfo::connectTypeOf(int deviceType)
{
    // Box, ZEL, ZEL box and Bluetooth box use a serial port, the Wi-Fi box uses UDP, and Orvo or
    // any other number uses TCP; for example type 3 gives 2 and type 7 gives 0.
    switch (deviceType) {
    case DeviceBox:
    case DeviceZel:
    case DeviceZelBox:
    case DeviceBluetoothBox:
        return ConnectSerial;
    case DeviceWifiBox:
        return ConnectUdp;
    default:
        return ConnectTcp;
    }
}

void SampleSettingConfig::defaultConfig(SampleSettingInfo &info)
{
    info.savePath = EcgSettingJson::defaultDataDir(QStringLiteral("ecg"));
    info.deviceType = SampleSettingInfo::DeviceOrvo;
    info.connectType = SampleSettingInfo::ConnectTcp;
    info.netIp = QStringLiteral("127.0.0.1");
    info.netPort = DefaultNetPort;
    info.serialPort.clear(); // no port until the user picks one of the machine's
    info.serialPortConf = QStringLiteral("921600,8,1,None,None");
    // The records' root holds patient data: readable by its owner only.
    UxAppPath::makeOwnerOnlyDir(info.savePath);
}

void SampleSettingConfig::checkConfig(SampleSettingInfo &info)
{
    // An out-of-range value falls back to a fixed value rather than being rejected, so a read
    // never fails on a bad number.
    if (EcgSettingJson::above(info.deviceType, deviceTypeMax))
        info.deviceType = SampleSettingInfo::DeviceOrvo;
    if (EcgSettingJson::above(info.connectType, connectTypeMax))
        info.connectType = SampleSettingInfo::ConnectTcp;
    // Whatever port was stored is replaced for TCP, so an Orvo device always ends up on 9998.
    if (info.connectType == SampleSettingInfo::ConnectTcp)
        info.netPort = DefaultNetPort;
}

bool SampleSettingConfig::readConfig(SampleSettingInfo &info, QString &error)
{
    QJsonObject root;
    if (!EcgSettingJson::readSection(EcgPersonalConfig::getCorvaneSettingSample(), root, error,
                                     QCoreApplication::translate("SampleSetting", "心电工作站采集配置未设置"))) {
        // On failure the whole record is replaced, and the default save directory is created as a
        // side effect.
        defaultConfig(info);
        return false;
    }
    EcgSettingJson::readKeys(root, sampleKeys, info);
    checkConfig(info);
    return true;
}

bool SampleSettingConfig::writeConfig(const SampleSettingInfo &info, QString &error)
{
    error.clear();
    QJsonObject root;
    EcgSettingJson::writeKeys(root, sampleKeys, info);
    // The record is rebuilt from the table on every save, so keys the table does not list are not
    // carried over.
    return EcgPersonalConfig::setCorvaneSettingSample(QJsonDocument(root).toJson());
}
