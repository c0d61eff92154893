#ifndef ECGDEVICEDRIVER_H
#define ECGDEVICEDRIVER_H

#include "netapiconfig.h"
#include "serialapiconfig.h"

#include <QByteArray>
#include <QObject>

// What the dispatcher asks of every device driver. A driver is closed after
// construction and after release(), open after a successful init(). Records
// are EcgSamplePoint bytes (38 each). GUI thread only.
class EcgDeviceDriver : public QObject
{
    Q_OBJECT

public:
    explicit EcgDeviceDriver(QObject *parent = nullptr) : QObject(parent) {}

    // Opens the device with the link settings of its kind (a network driver
    // reads net, a serial driver serial). On an open driver: true, nothing
    // else, unless its link has broken since: then it is released and opened
    // again. On failure everything created is released again: false.
    virtual bool init(const NetApiConfig &net, const SerialApiConfig &serial) = 0;

    // Stops reading, sends the stop command where the device has one, closes
    // and deletes the link; clears the receive buffer. Safe on a closed driver.
    virtual void release() = 0;

    // Appends the records of the complete frames received so far to *out and
    // removes the consumed bytes; a partial frame stays for the next call. One
    // call decodes a bounded share of a large backlog (seconds of signal),
    // the rest comes with the next calls.
    // Returns out's size in bytes afterwards, or -1 (out untouched) when closed.
    virtual int getData(QByteArray *out) = 0;

    // Discards the receive buffer and any previous frame; lead-off state,
    // heart rate and filter state stay.
    virtual void cleanData() = 0;

    // Keep (true) or drop (false) bytes arriving from now on.
    virtual void setReadEnabled(bool enabled) = 0;

    // A recording has started and needs the device's bytes: make sure a
    // silence will be reported. A closed driver or a broken link reports
    // sigReadDataError at once (from the event loop); an open one keeps its
    // silence watchdog running, so sigReadDataTimeout follows a long silence
    // even when an earlier one has been reported already.
    virtual void watchSilence() = 0;

    // The local port another program holds when the last init() failed for
    // that reason (a network device's data or status port), 0 otherwise.
    virtual int portInUse() const { return 0; }

    virtual int getLeadStatus() const = 0;
    virtual int getHeartRate() const = 0;
    virtual bool isOpened() const = 0;

signals:
    // No valid frame for too long (EcgSilenceWatchdog): the link is silent,
    // or it brings only bytes that make no frame (a trickle, garbage).
    void sigReadDataTimeout();
    // The link broke (the device vanished); reported once per open.
    void sigReadDataError();
};

#endif // ECGDEVICEDRIVER_H
