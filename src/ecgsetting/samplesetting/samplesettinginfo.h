#ifndef SAMPLESETTINGINFO_H
#define SAMPLESETTINGINFO_H

#include <QString>

// The acquisition settings of section "CorvaneSettingSample": where records are
// stored and which acquisition device the workstation talks to, and how.
struct SampleSettingInfo
{
    // Acquisition devices in the order of the page's list (the stored value).
    enum DeviceType {
        DeviceOrvo = 0,         // Orvo series, TCP
        DeviceBox = 1,          // acquisition box, serial
        DeviceZel = 2,          // ZEL series, serial
        DeviceWifiBox = 3,      // Wi-Fi acquisition box, UDP
        DeviceZelBox = 4,       // ZEL acquisition box, serial
        DeviceBluetoothBox = 5  // Bluetooth acquisition box, serial at its own rate
    };
    enum ConnectType { ConnectTcp = 0, ConnectSerial = 1, ConnectUdp = 2 };

    QString savePath;          // directory under which acquired records are stored
    int deviceType = DeviceOrvo;
    int connectType = ConnectTcp;  // follows from deviceType
    QString netIp;             // dotted IPv4 text of a network device
    int netPort = 0;           // port of a network device
    QString serialPort;        // serial port name
    QString serialPortConf;    // "<baud>,8,1,None,None"

    // The connection a device type uses; ConnectTcp for an unknown type.
    static int connectTypeOf(int deviceType);
};

#endif // SAMPLESETTINGINFO_H
