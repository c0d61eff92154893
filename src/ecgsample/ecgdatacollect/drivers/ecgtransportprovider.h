#ifndef ECGTRANSPORTPROVIDER_H
#define ECGTRANSPORTPROVIDER_H

#include "netapiconfig.h"
#include "serialapiconfig.h"

class EcgTransport;

// Every driver gets its link from the current provider. The default one makes
// the real links (a SerialApi for a serial device); tests install one that
// hands out in-memory links (EcgMemoryTransportProvider), so that a driver
// runs without a port or a network.
class EcgTransportProvider
{
public:
    virtual ~EcgTransportProvider();

    // The provider in force: the installed one, else the built-in default.
    static EcgTransportProvider *instance();
    // Installs a provider (not owned); null returns to the default.
    static void setInstance(EcgTransportProvider *provider);

    // A new, closed link to the serial port of config; the caller owns it.
    virtual EcgTransport *serialTransport(const SerialApiConfig &config);
    // A new, closed link to the network device of config (a NetApi).
    virtual EcgTransport *netTransport(const NetApiConfig &config);
};

#endif // ECGTRANSPORTPROVIDER_H
