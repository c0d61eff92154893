#ifndef ECGSERIALDRIVER_H
#define ECGSERIALDRIVER_H

#include "ecgstreamdriver.h"

// A driver of a device on a serial port: its link is the provider's serial
// transport for the serial settings; everything else is EcgStreamDriver's.
class EcgSerialDriver : public EcgStreamDriver
{
    Q_OBJECT

public:
    explicit EcgSerialDriver(QObject *parent = nullptr) : EcgStreamDriver(parent) {}

    using EcgStreamDriver::init;
    bool init(const SerialApiConfig &config) { return init(NetApiConfig(), config); }

protected:
    EcgTransport *createTransport(const NetApiConfig &net, const SerialApiConfig &serial) override;
    QString openFailureLine() const override;
};

#endif // ECGSERIALDRIVER_H
