#ifndef ECGNETSETTINGS_H
#define ECGNETSETTINGS_H

#include <QString>

// The network addresses the workstation sends to on its own: where the Orvo
// discovery probe goes (and the local port its answers come to), and where
// the Wi-Fi box takes its start request (its address on its own access-point
// network). They live in config/devicenet.json beside the program, which the
// build delivers, so that a site (or a test, which writes loopback values)
// can change them:
//
//   {"OrvoDiscovery": {"Address": "255.255.255.255", "Port": 6000, "LocalPort": 6001},
//    "WifiBox": {"Address": "192.168.4.1", "Port": 7777}}
//
// There are no built-in defaults: without the file, or with an entry that is
// not an IPv4 address and a port, nothing is sent at all. A missing file must
// never turn into packets to an address nobody chose.
struct EcgNetSettings
{
    QString probeAddress;
    int probePort = 0;
    int probeLocalPort = 0;
    QString boxAddress;
    int boxPort = 0;

    // Whether the probe resp. the box request can be sent.
    bool hasProbe() const;
    bool hasBox() const;

    // config/devicenet.json below the program directory.
    static QString filePath();
    // Reads the file (every call: it is small and read rarely). A missing or
    // malformed file gives empty settings and one diagnostic line.
    static EcgNetSettings load();
    // Writes the file (tests, demonstrations).
    static bool save(const EcgNetSettings &settings);
};

// An IPv4 address in dotted form ("a.b.c.d", each 0..255), nothing else.
bool isDottedIPv4(const QString &text);

#endif // ECGNETSETTINGS_H
