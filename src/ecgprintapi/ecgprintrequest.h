#ifndef ECGPRINTREQUEST_H
#define ECGPRINTREQUEST_H

#include <QByteArray>
#include <QString>

class QDataStream;
class UxSharedMemory;

// The one record the workstation and the print program exchange through the
// shared segment: a request (status 0) from the workstation, then status
// records from the print program.
//
// Byte layout, QDataStream with its default version, big-endian:
//
//   offset  size        field
//   0       4           status        signed 32-bit
//   4       4 + 2*n     ecgName       length in bytes (0xFFFFFFFF: null text),
//   ..      4 + 2*n     printInfo       then n UTF-16 code units, big-endian
//   ..      4 + 2*n     diagnoseInfo
//   ..      1           preview       0 or 1
//   ..      1           direct        0 or 1
//
// and zeros up to the end of the segment.
struct EcgPrintRequest
{
    enum Status {
        Waiting = 0,   // the request; the print program has not answered yet
        Started = 1,   // printing started
        Cancelled = 2, // the print program's window or preview was closed
        Finished = 3,  // printing finished
        Failed = 4     // the print failed or could not start
    };

    qint32 status = Waiting;
    QString ecgName;      // record file to print
    QString printInfo;    // print settings JSON
    QString diagnoseInfo; // patient, measurement and diagnosis JSON of the report
    bool preview = false; // show the print preview
    bool direct = false;  // print without the print dialog

    // The key of the print channel, one per installation (made from the
    // program directory, like the single-instance keys): two installations
    // on one machine never share a segment. Both programs use it.
    static QString channelKey();

    // The request the workstation writes (status 0).
    static EcgPrintRequest request(const QString &ecgName, const QString &printInfo,
                                   const QString &diagnoseInfo, bool preview, bool direct);
    // The status record the print program writes: the status, the field names
    // as texts, preview false and direct true.
    static EcgPrintRequest statusRecord(int status);

    QByteArray toBytes() const;
    // Reads a record from the start of the bytes; missing bytes read as 0.
    static EcgPrintRequest fromBytes(const QByteArray &bytes);

    // Writes the record into the segment: UxSharedMemory::write's result.
    int writeTo(UxSharedMemory *memory) const;
    // The record at the start of the segment (status 0 and empty texts when
    // the segment is not attached).
    static EcgPrintRequest readFrom(UxSharedMemory *memory);
};

QDataStream &operator<<(QDataStream &stream, const EcgPrintRequest &request);
QDataStream &operator>>(QDataStream &stream, EcgPrintRequest &request);

#endif // ECGPRINTREQUEST_H
