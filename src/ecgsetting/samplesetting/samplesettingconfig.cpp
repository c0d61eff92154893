#include "samplesettingconfig.h"

#include "ecgpersonalconfig.h"
#include "ecgsettingjson.h"
#include "uxdiag.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

static const int deviceTypeMax = 5;
static const int connectTypeMax = 2;

int SampleSettingInfo::connectTypeOf(int deviceType)
{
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
    info.serialPort = QStringLiteral("COM1");
    info.serialPortConf = QStringLiteral("921600,8,1,None,None");
    if (!QDir(info.savePath).exists())
        QDir().mkpath(info.savePath);
}

void SampleSettingConfig::checkConfig(SampleSettingInfo &info)
{
    if (EcgSettingJson::above(info.deviceType, deviceTypeMax))
        info.deviceType = SampleSettingInfo::DeviceOrvo;
    if (EcgSettingJson::above(info.connectType, connectTypeMax))
        info.connectType = SampleSettingInfo::ConnectTcp;
    if (info.connectType == SampleSettingInfo::ConnectTcp)
        info.netPort = DefaultNetPort;
}

bool SampleSettingConfig::readConfig(SampleSettingInfo &info, QString &error)
{
    QJsonObject root;
    if (!EcgSettingJson::readSection(EcgPersonalConfig::getCorvaneSettingSample(), root, error,
                                     QCoreApplication::translate("SampleSetting", "心电工作站采集配置未设置"))) {
        defaultConfig(info);
        return false;
    }
    const QJsonObject report = EcgSettingJson::toObject(root.value(QLatin1String("ReportSetting")));
    const QJsonObject sample = EcgSettingJson::toObject(root.value(QLatin1String("SampleSetting")));
    info.savePath = EcgSettingJson::toText(report.value(QLatin1String("SavePath")));
    info.deviceType = EcgSettingJson::toInt(sample.value(QLatin1String("DeviceType")));
    info.connectType = EcgSettingJson::toInt(sample.value(QLatin1String("ConnectType")));
    info.netIp = EcgSettingJson::toText(sample.value(QLatin1String("NetIp")));
    info.netPort = EcgSettingJson::toInt(sample.value(QLatin1String("NetPort")));
    info.serialPort = EcgSettingJson::toText(sample.value(QLatin1String("SerialPort")));
    info.serialPortConf = EcgSettingJson::toText(sample.value(QLatin1String("SerialPortConf")));
    checkConfig(info);
    return true;
}

bool SampleSettingConfig::writeConfig(const SampleSettingInfo &info, QString &error)
{
    error.clear();
    QJsonObject report;
    report.insert(QStringLiteral("SavePath"), info.savePath);
    QJsonObject sample;
    sample.insert(QStringLiteral("DeviceType"), info.deviceType);
    sample.insert(QStringLiteral("ConnectType"), info.connectType);
    sample.insert(QStringLiteral("NetIp"), info.netIp);
    sample.insert(QStringLiteral("NetPort"), info.netPort);
    sample.insert(QStringLiteral("SerialPort"), info.serialPort);
    sample.insert(QStringLiteral("SerialPortConf"), info.serialPortConf);
    QJsonObject root;
    root.insert(QStringLiteral("ReportSetting"), report);
    root.insert(QStringLiteral("SampleSetting"), sample);
    return EcgPersonalConfig::setCorvaneSettingSample(QJsonDocument(root).toJson());
}
