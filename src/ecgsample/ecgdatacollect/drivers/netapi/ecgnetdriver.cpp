/*
 * Supplies the stream driver a network link from the current transport provider, ignoring serial
 * settings, plus its open-failure message.
 */
#include "ecgnetdriver.h"

#include "ecgtransportprovider.h"

EcgTransport *EcgNetDriver::createTransport(const NetApiConfig &net, const SerialApiConfig &serial)
{
    Q_UNUSED(serial)
    return EcgTransportProvider::instance()->netTransport(net);
}

QString EcgNetDriver::openFailureLine() const
{
    return QStringLiteral("network link failed to open");
}
