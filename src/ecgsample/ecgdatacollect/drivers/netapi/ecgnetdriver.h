#ifndef ECGNETDRIVER_H
#define ECGNETDRIVER_H

#include "ecgstreamdriver.h"

// A driver of a device on the local network: its link is the provider's
// network transport (a NetApi) for the network settings; everything else is
// EcgStreamDriver's. The link is released by deleting it.
class EcgNetDriver : public EcgStreamDriver
{
    Q_OBJECT

public:
    explicit EcgNetDriver(QObject *parent = nullptr) : EcgStreamDriver(parent) {}

    using EcgStreamDriver::init;
    bool init(const NetApiConfig &config) { return init(config, SerialApiConfig()); }

protected:
    EcgTransport *createTransport(const NetApiConfig &net, const SerialApiConfig &serial) override;
    QString openFailureLine() const override;
};

#endif // ECGNETDRIVER_H
