#include "uxsharedmemory.h"

#include "uxdiag.h"

#include <QBuffer>

#include <cstring>

UxSharedMemory::UxSharedMemory(QObject *parent)
    : QObject(parent)
{
}

UxSharedMemory::~UxSharedMemory()
{
    detach();
}

void UxSharedMemory::replaceSegment(const QString &key)
{
    detach();
    m_memory = new QSharedMemory(key);
}

bool UxSharedMemory::create(const QString &key, int size, QSharedMemory::AccessMode mode)
{
    replaceSegment(key);
    bool created = m_memory->create(size, mode);
    if (!created && m_memory->error() == QSharedMemory::AlreadyExists) {
        // A segment outlives a program that crashed while attached. Attaching
        // and detaching again removes it when no one else is attached; a
        // segment still in use (a print program at work) stays.
        QSharedMemory stale(key);
        if (stale.attach(QSharedMemory::ReadOnly)) {
            stale.detach();
            created = m_memory->create(size, mode);
            if (created)
                UX_DIAG() << QStringLiteral("stale segment removed: ") << key;
        }
    }
    if (!created) {
        UX_DIAG() << QStringLiteral("create error. ") << m_memory->errorString();
        return false;
    }
    if (!m_memory->isAttached()) {
        UX_DIAG() << QStringLiteral("attach fail.");
        return false;
    }
    return true;
}

bool UxSharedMemory::open(const QString &key, QSharedMemory::AccessMode mode)
{
    replaceSegment(key);
    if (!m_memory->attach(mode)) {
        UX_DIAG() << QStringLiteral("attach fail.");
        return false;
    }
    return true;
}

void UxSharedMemory::detach()
{
    if (!m_memory)
        return;
    if (m_memory->isAttached())
        m_memory->detach();
    delete m_memory;
    m_memory = nullptr;
}

int UxSharedMemory::write(QBuffer *buffer)
{
    if (!m_memory)
        return -1;
    const QByteArray &data = buffer->data();
    // An unattached segment has no room at all.
    const int room = m_memory->isAttached() ? m_memory->size() : 0;
    if (room < data.size()) {
        UX_DIAG() << QStringLiteral("Write size is too large. -- ") << room << QLatin1Char(' ') << data.size();
        return -2;
    }
    m_memory->lock();
    // Zero the whole segment first, so that nothing of a longer earlier record
    // is left after this one; both happen under one lock.
    char *to = static_cast<char *>(m_memory->data());
    std::memset(to, 0, size_t(room));
    std::memcpy(to, data.constData(), size_t(data.size()));
    m_memory->unlock();
    UX_DIAG() << QStringLiteral("write size: ") << data.size();
    return data.size();
}

int UxSharedMemory::read(QBuffer *buffer)
{
    if (!m_memory)
        return -1;
    if (!m_memory->isAttached()) {
        buffer->setData(QByteArray());
        return 0;
    }
    m_memory->lock();
    const QByteArray bytes(static_cast<const char *>(m_memory->constData()), m_memory->size());
    m_memory->unlock();
    buffer->setData(bytes);
    return bytes.size();
}

bool UxSharedMemory::isAttached() const
{
    return m_memory && m_memory->isAttached();
}

int UxSharedMemory::size() const
{
    return isAttached() ? m_memory->size() : 0;
}
