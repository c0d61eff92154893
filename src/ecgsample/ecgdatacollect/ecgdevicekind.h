#ifndef ECGDEVICEKIND_H
#define ECGDEVICEKIND_H

// The acquisition device kind. The acquisition settings store the choice as
// "DeviceType" = kind - 1 (0 to 5, the order below). KindNone is the
// dispatcher's kind until its first init. The names carry a "Kind" prefix
// because the drivers' classes bear the plain names (ZelSeries, ZelDaq, ...).
enum EcgDeviceKind : int {
    KindNone = 0,
    KindOrvoNet = 1,       // Orvo series electrocardiograph, network link, "Orvo系列"
    KindEcgDaq = 2,        // Brantal acquisition card, serial, "采集盒"
    KindZelSeries = 3,     // Zel series electrocardiograph, serial, "ZEL系列"
    KindWifiDaq = 4,       // Wi-Fi acquisition box, network, "WIFI采集盒"
    KindZelDaq = 5,        // Zel acquisition box, serial, "ZEL采集盒"
    KindBluetoothDaq = 6   // Bluetooth acquisition card, Bluetooth serial port, "蓝牙采集盒"
};

constexpr int kEcgDeviceKindFirst = KindOrvoNet;
constexpr int kEcgDeviceKindLast = KindBluetoothDaq;

// True for the kinds 1 to 6.
constexpr bool isEcgDeviceKind(int kind)
{
    return kind >= kEcgDeviceKindFirst && kind <= kEcgDeviceKindLast;
}

// True for the kinds whose link is a network link (NetApiConfig).
constexpr bool isNetworkDeviceKind(int kind)
{
    return kind == KindOrvoNet || kind == KindWifiDaq;
}

#endif // ECGDEVICEKIND_H
