#ifndef ECGMEMORYTRANSPORT_H
#define ECGMEMORYTRANSPORT_H

#include "ecgtransport.h"
#include "ecgtransportprovider.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

// A link held in memory, for tests and demonstrations: the test plays the
// device. feed() is what the device sends, written() what the driver sent,
// queueAnswer() what a synchronous read right after a command finds, and
// breakLink() pulls the cable. Deliveries happen inside feed(), so a test
// sees their effect on its next line.
class EcgMemoryTransport : public EcgTransport
{
    Q_OBJECT

public:
    explicit EcgMemoryTransport(const QString &name = QString(), QObject *parent = nullptr);

    // Whether open() fails (false at first).
    void setOpenFails(bool fails) { m_openFails = fails; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    int write(const char *data, int length) override;
    int readData(char *buffer, int maxLength) override;
    void startRead() override { m_reading = true; }
    void stopRead() override { m_reading = false; }
    void setReadEnabled(bool enabled) override { m_readEnabled = enabled; }

    // The device sends bytes: delivered at once while the link is open,
    // reading and enabled, otherwise kept for the next delivery. Bytes sent
    // to a closed link are lost, as on a wire.
    void feed(const QByteArray &bytes);
    // Bytes that a synchronous read finds (the device's answer to a command).
    void queueAnswer(const QByteArray &bytes) { m_answer.append(bytes); }
    // The link breaks: reported once, then closed.
    void breakLink(const QString &text = QStringLiteral("link broken"));

    QString name() const { return m_name; }
    QByteArray written() const { return m_written; }
    // Bytes fed and not yet delivered.
    QByteArray pending() const { return m_pending; }
    bool isReading() const { return m_reading; }
    int openCount() const { return m_openCount; }

private:
    QString m_name;
    bool m_openFails = false;
    bool m_open = false;
    bool m_reading = false;
    bool m_readEnabled = true;
    int m_openCount = 0;
    QByteArray m_pending;
    QByteArray m_answer;
    QByteArray m_written;
};

// A provider that hands out memory links and records every request: the
// serial settings asked for, and the links made (they belong to the drivers
// and are null once a driver has deleted its link).
class EcgMemoryTransportProvider : public EcgTransportProvider
{
public:
    // Whether the links handed out from now on fail to open.
    void setOpenFails(bool fails) { m_openFails = fails; }

    EcgTransport *serialTransport(const SerialApiConfig &config) override;
    EcgTransport *netTransport(const NetApiConfig &config) override;

    const QList<SerialApiConfig> &serialRequests() const { return m_serialRequests; }
    const QList<NetApiConfig> &netRequests() const { return m_netRequests; }
    // The last link handed out, null when none or deleted.
    EcgMemoryTransport *last() const { return m_links.isEmpty() ? nullptr : m_links.last().data(); }
    int linkCount() const { return m_links.size(); }

private:
    bool m_openFails = false;
    QList<SerialApiConfig> m_serialRequests;
    QList<NetApiConfig> m_netRequests;
    QList<QPointer<EcgMemoryTransport>> m_links;
};

#endif // ECGMEMORYTRANSPORT_H
