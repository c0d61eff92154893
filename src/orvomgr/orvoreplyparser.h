#ifndef ORVOREPLYPARSER_H
#define ORVOREPLYPARSER_H

#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

// The answers of the Orvo machines to the discovery probe. A message is text:
// "$0000", each field after a ";", then ";$FFFF". Code 100 is the probe (the
// workstation hears its own), code 1001 a machine:
//
//   $0000;1001;model;serial;Base64(owner, UTF-8);-;IPv4;-;current user;$FFFF
//
// A message may be split over datagrams, so the text of one sender gathers in a
// buffer and at most one message is taken per datagram; the rest waits for the
// next one. A datagram from another sender starts the buffer afresh: no
// message is ever made of two senders' text.
// Text before the first "$0000" is dropped, a buffer that grows past
// kMaxBuffer without a message is emptied, and what waits after a datagram's
// message never keeps more than kMaxBuffer characters (the newest): a stray
// sender cannot make it grow.
//
// A machine becomes a device row [model, serial, owner, IP, state text, used
// flag "0"/"1"]; a record with fewer than seven fields, or whose IP field is
// not a dotted IPv4 address, is dropped, and so is one whose IP is not the
// address its datagram came from (a machine answers for itself: one sender
// cannot fill the list with machines at other addresses), a second row for
// an IP already listed, and any once the list holds kMaxDevices rows.
class OrvoReplyParser
{
    Q_DECLARE_TR_FUNCTIONS(OrvoReplyParser)

public:
    static constexpr int kMaxBuffer = 8192;
    static constexpr int kMaxDevices = 256;
    enum Column { Model, Serial, Owner, Ip, State, Used, ColumnCount };

    enum Result {
        NoMessage,      // nothing complete yet (or junk dropped)
        OwnProbe,       // our own probe came back
        DeviceAdded,
        DeviceDropped,  // a record that was short, malformed, not its sender's or a duplicate
        OtherCode
    };

    // The probe text (15 bytes).
    static QByteArray probe();

    // Takes one datagram from sender; a new row goes to *devices.
    Result take(const QByteArray &datagram, const QHostAddress &sender, QList<QStringList> *devices);

    QString buffer() const { return m_buffer; }

private:
    bool takeFrame(QStringList *fields);
    Result addDeviceRecord(const QStringList &fields, const QHostAddress &sender, QList<QStringList> *devices);

    QString m_buffer;
    QHostAddress m_bufferSender;   // whose text the buffer holds
    bool m_pileUpReported = false;   // said once per parser
};

#endif // ORVOREPLYPARSER_H
