#include "ecgprintrequest.h"

#include "uxsharedmemory.h"

#include <QBuffer>
#include <QDataStream>

EcgPrintRequest EcgPrintRequest::statusRecord(int status)
{
    EcgPrintRequest record;
    record.status = status;
    record.ecgName = QStringLiteral("ecgName");
    record.printInfo = QStringLiteral("printInfo");
    record.diagnoseInfo = QStringLiteral("diagnoseInfo");
    record.preview = false;
    record.direct = true;
    return record;
}

QDataStream &operator<<(QDataStream &stream, const EcgPrintRequest &request)
{
    return stream << request.status << request.ecgName << request.printInfo << request.diagnoseInfo
                  << request.preview << request.direct;
}

QDataStream &operator>>(QDataStream &stream, EcgPrintRequest &request)
{
    return stream >> request.status >> request.ecgName >> request.printInfo >> request.diagnoseInfo
                  >> request.preview >> request.direct;
}

QByteArray EcgPrintRequest::toBytes() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << *this;
    return bytes;
}

EcgPrintRequest EcgPrintRequest::fromBytes(const QByteArray &bytes)
{
    EcgPrintRequest request;
    QDataStream stream(bytes);
    stream >> request;
    return request;
}

int EcgPrintRequest::writeTo(UxSharedMemory *memory) const
{
    QBuffer buffer;
    buffer.setData(toBytes());
    return memory->write(&buffer);
}

EcgPrintRequest EcgPrintRequest::readFrom(UxSharedMemory *memory)
{
    QBuffer buffer;
    memory->read(&buffer);
    return fromBytes(buffer.data());
}
