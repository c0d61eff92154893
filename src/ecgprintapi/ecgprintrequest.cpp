/*
 * Builds the one record of the print channel and moves it between memory and the shared segment. A
 * record is serialized field by field with QDataStream into a byte array, which writeTo() hands to
 * the segment in a QBuffer. readFrom() copies the whole segment back, and fromBytes() decodes from
 * its start, ignoring the zeros that follow. Both programs must use the same field order and
 * channelKey().
 */
#include "ecgprintrequest.h"

#include "uxsharedmemory.h"
#include "uxsingleinstance.h"

#include <QBuffer>
#include <QDataStream>

QString EcgPrintRequest::channelKey()
{
    return UxSingleInstance::programKey(QStringLiteral("veltrin-print"));
}

EcgPrintRequest EcgPrintRequest::request(const QString &ecgName, const QString &printInfo,
                                         const QString &diagnoseInfo, bool preview, bool direct)
{
    EcgPrintRequest record;
    record.ecgName = ecgName;
    record.printInfo = printInfo;
    record.diagnoseInfo = diagnoseInfo;
    record.preview = preview;
    record.direct = direct;
    return record;
}

EcgPrintRequest EcgPrintRequest::statusRecord(int status)
{
    // The texts are filled in so the status record has the same fields as a request;
    // readPrintStatus() looks only at status.
    EcgPrintRequest record = request(QStringLiteral("ecgName"), QStringLiteral("printInfo"),
                                     QStringLiteral("diagnoseInfo"), false, true);
    record.status = status;
    return record;
}

QDataStream &operator<<(QDataStream &stream, const EcgPrintRequest &request)
{
    // This order, mirrored in operator>>, is the wire layout. Changing either side alone makes
    // each program misread the other's records.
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
    // A freshly zeroed segment therefore reads as status Waiting.
    QDataStream stream(bytes);
    stream >> request;
    return request;
}

int EcgPrintRequest::writeTo(UxSharedMemory *memory) const
{
    QBuffer buffer;
    buffer.setData(toBytes());
    // A record larger than the segment is refused with a negative result, and the segment is left
    // unchanged.
    return memory->write(&buffer);
}

EcgPrintRequest EcgPrintRequest::readFrom(UxSharedMemory *memory)
{
    QBuffer buffer;
    // The read's result is not checked. With no segment set, the buffer stays empty and the
    // default record comes back.
    memory->read(&buffer);
    return fromBytes(buffer.data());
}
