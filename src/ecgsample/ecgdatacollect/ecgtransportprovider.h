#ifndef ECGTRANSPORTPROVIDER_H
#define ECGTRANSPORTPROVIDER_H

#include "serialapiconfig.h"

class EcgTransport;

// Every driver gets its link from the current provider. The default one makes
// the real links (a SerialApi for a serial device); tests install one that
// hands out in-memory links (EcgMemoryTransportProvider), so that a driver
// runs without a port. A network device adds its own factory function here.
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
};

#endif // ECGTRANSPORTPROVIDER_H
