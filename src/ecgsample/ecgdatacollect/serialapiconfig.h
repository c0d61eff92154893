#ifndef SERIALAPICONFIG_H
#define SERIALAPICONFIG_H

#include <QString>

// Serial link settings of the device kinds 2, 3, 5 and 6. SerialApi::open maps
// the numeric codes onto the port; values outside a field's codes fall back to
// the field's first code (8 data bits, one stop bit, no parity, no flow control).
struct SerialApiConfig
{
    enum StopBits : int { OneStop = 0, OneAndHalfStop = 1, TwoStop = 2 };
    enum Parity : int { NoParity = 0, OddParity = 1, EvenParity = 2, MarkParity = 3, SpaceParity = 4 };
    enum FlowControl : int { NoFlowControl = 0, HardwareFlowControl = 1, SoftwareFlowControl = 2 };

    QString portName;        // system name of the port, e.g. "/dev/ttyUSB0"
    int baudRate = 9600;     // bits per second, both directions
    int dataBits = 8;        // 5 to 8
    int stopBits = OneStop;
    int parity = NoParity;
    int flowControl = NoFlowControl;

    // The settings as the acquisition pages pass them, field by field.
    static SerialApiConfig of(const QString &portName, int baudRate, int dataBits, int stopBits, int parity,
                              int flowControl)
    {
        SerialApiConfig config;
        config.portName = portName;
        config.baudRate = baudRate;
        config.dataBits = dataBits;
        config.stopBits = stopBits;
        config.parity = parity;
        config.flowControl = flowControl;
        return config;
    }
};

#endif // SERIALAPICONFIG_H
