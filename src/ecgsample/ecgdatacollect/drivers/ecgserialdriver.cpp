/*
 * Supplies the stream driver a serial link from the current transport provider, ignoring network
 * settings, plus its open-failure message.
 */
#include "ecgserialdriver.h"

#include "ecgtransportprovider.h"

EcgTransport *EcgSerialDriver::createTransport(const NetApiConfig &net, const SerialApiConfig &serial)
{
    Q_UNUSED(net)
    return EcgTransportProvider::instance()->serialTransport(serial);
}

QString EcgSerialDriver::openFailureLine() const
{
    return QStringLiteral("打开串口失败！");
}
