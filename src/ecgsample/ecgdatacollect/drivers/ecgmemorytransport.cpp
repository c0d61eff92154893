/*
 * Provides an in-memory link and a provider for driving drivers without hardware. The provider
 * creates and records each link a driver asks for. The test then feeds device bytes, queues
 * synchronous answers and breaks the link. The flags set by open, startRead and setReadEnabled
 * decide whether fed bytes are delivered at once, kept or lost.
 */
#include "ecgmemorytransport.h"

#include <cstring>

EcgMemoryTransport::EcgMemoryTransport(const QString &name, QObject *parent)
    : EcgTransport(parent)
    , m_name(name)
{
}

bool EcgMemoryTransport::open()
{
    // openCount counts successful opens only.
    m_open = !m_openFails;
    if (m_open)
        ++m_openCount;
    return m_open;
}

void EcgMemoryTransport::close()
{
    m_open = false;
    // Undelivered bytes are dropped with the close, so they never reach a later open.
    m_pending.clear();
}

int EcgMemoryTransport::write(const char *data, int length)
{
    Q_ASSERT(data || length == 0);
    if (!m_open)
        return -1;
    m_written.append(data, length);
    return length;
}

int EcgMemoryTransport::readData(char *buffer, int maxLength)
{
    Q_ASSERT(buffer || maxLength == 0);
    if (!m_open)
        return -1;
    // A synchronous read fails with -2 while asynchronous reading is on.
    if (m_reading)
        return -2;
    // Returns 0 when no answer is queued.
    const int n = qMin(maxLength, m_answer.size());
    std::memcpy(buffer, m_answer.constData(), size_t(n));
    m_answer.remove(0, n);
    return n;
}

void EcgMemoryTransport::feed(const QByteArray &bytes)
{
    if (!m_open)
        return;
    m_pending.append(bytes);
    // Bytes kept while reading is off or disabled come out with the next feed once both are on,
    // even an empty feed.
    if (!m_reading || !m_readEnabled || m_pending.isEmpty())
        return;
    // pending is emptied before the signal, so a feed made from a handler starts a fresh batch.
    const QByteArray data = m_pending;
    m_pending.clear();
    emit sigReadData(data);
}

void EcgMemoryTransport::breakLink(const QString &text)
{
    if (!m_open)
        return;
    // The error is emitted while the link still reports open, and close follows.
    emit sigErrorInfo(text);
    close();
}

EcgTransport *EcgMemoryTransportProvider::serialTransport(const SerialApiConfig &config)
{
    m_serialRequests.append(config);
    // The link has no parent: the driver that receives it deletes it, and the QPointer in m_links
    // then reads null.
    auto *link = new EcgMemoryTransport(config.portName);
    link->setOpenFails(m_openFails);
    m_links.append(link);
    return link;
}

EcgTransport *EcgMemoryTransportProvider::netTransport(const NetApiConfig &config)
{
    m_netRequests.append(config);
    auto *link = new EcgMemoryTransport(QStringLiteral("%1:%2").arg(config.ip).arg(config.port));
    link->setOpenFails(m_openFails);
    m_links.append(link);
    return link;
}
