/*
 * Makes real serial or network links, with an optional installed provider overriding the built-in
 * default for every caller.
 */
#include "ecgtransportprovider.h"

#include "netapi/netapi.h"
#include "serialapi.h"

namespace {
EcgTransportProvider *g_installed = nullptr;
}

// Destroying the installed provider sends instance() back to the default instead of leaving it
// pointing at a dead object.
EcgTransportProvider::~EcgTransportProvider()
{
    if (g_installed == this)
        g_installed = nullptr;
}

EcgTransportProvider *EcgTransportProvider::instance()
{
    // Built on the first call, so the default exists whenever nothing is installed.
    static EcgTransportProvider standard;
    return g_installed ? g_installed : &standard;
}

void EcgTransportProvider::setInstance(EcgTransportProvider *provider)
{
    g_installed = provider;
}

EcgTransport *EcgTransportProvider::serialTransport(const SerialApiConfig &config)
{
    return new SerialApi(config);
}

EcgTransport *EcgTransportProvider::netTransport(const NetApiConfig &config)
{
    return new NetApi(config);
}
