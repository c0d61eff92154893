#include "orvoreplyparser.h"

#include "ecgnetsettings.h"
#include "uxdiag.h"

namespace {
const QString kBegin = QStringLiteral("$0000");
const QString kEnd = QStringLiteral("$FFFF");
constexpr int kProbeCode = 100;
constexpr int kDeviceCode = 1001;
constexpr int kDeviceFields = 7;

// UTF-8 text up to the first NUL byte.
QString textUpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}
} // namespace

QByteArray OrvoReplyParser::probe()
{
    return (kBegin + QLatin1Char(';') + QString::number(kProbeCode) + QLatin1Char(';') + kEnd).toUtf8();
}

OrvoReplyParser::Result OrvoReplyParser::take(const QByteArray &datagram, const QHostAddress &sender,
                                              QList<QStringList> *devices)
{
    UX_DIAG() << datagram.left(256);
    if (!sender.isEqual(m_bufferSender, QHostAddress::TolerantConversion)) {
        m_buffer.clear();
        m_bufferSender = sender;
    }
    m_buffer += textUpToNul(datagram);
    QStringList fields;
    const bool taken = takeFrame(&fields);
    // What waits after the one message a datagram may yield keeps within the
    // cap too: datagrams full of messages would otherwise pile them up. The
    // newest text stays; the next datagram finds its next message start.
    if (m_buffer.size() > kMaxBuffer) {
        if (!m_pileUpReported)
            UX_DIAG() << "discovery replies pile up: oldest text dropped";
        m_pileUpReported = true;
        m_buffer.remove(0, m_buffer.size() - kMaxBuffer);
    }
    if (!taken)
        return NoMessage;
    const int code = fields.isEmpty() ? 0 : fields.first().toInt();
    if (code == kProbeCode) {
        UX_DIAG() << tr("发给自己的广播消息！");
        return OwnProbe;
    }
    if (code == kDeviceCode)
        return addDeviceRecord(fields.mid(1), sender, devices);
    return OtherCode;
}

bool OrvoReplyParser::takeFrame(QStringList *fields)
{
    const int begin = m_buffer.indexOf(kBegin);
    if (begin < 0) {
        // Nothing here can start a message.
        m_buffer.clear();
        return false;
    }
    m_buffer.remove(0, begin);
    const int end = m_buffer.indexOf(kEnd);
    if (end < 0) {
        if (m_buffer.size() > kMaxBuffer) {
            UX_DIAG() << "discovery reply too long without an end: dropped";
            m_buffer.clear();
        }
        return false;
    }
    const QString message = m_buffer.left(end + kEnd.size());
    m_buffer.remove(0, end + kEnd.size());
    *fields = message.split(QLatin1Char(';'));
    fields->removeFirst();   // "$0000"
    fields->removeLast();    // "$FFFF"
    return true;
}

OrvoReplyParser::Result OrvoReplyParser::addDeviceRecord(const QStringList &fields, const QHostAddress &sender,
                                                         QList<QStringList> *devices)
{
    UX_DIAG() << fields.join(QLatin1Char(';')).left(256);
    if (fields.size() < kDeviceFields)
        return DeviceDropped;
    const QString ip = fields.at(4).trimmed();
    if (!isDottedIPv4(ip)) {
        UX_DIAG() << "discovery record without an IPv4 address: dropped";
        return DeviceDropped;
    }
    // A machine answers for itself: a record naming another address is no
    // machine there (one sender could otherwise list any number of them).
    if (!QHostAddress(ip).isEqual(sender, QHostAddress::TolerantConversion)) {
        UX_DIAG() << "discovery record names another address than its sender's: dropped";
        return DeviceDropped;
    }
    QString owner = fields.at(2).trimmed();
    if (!owner.isEmpty())
        owner = textUpToNul(QByteArray::fromBase64(owner.toLatin1()));
    // A field of blanks counts as a user: the machine says someone is on it.
    const bool used = !fields.at(6).isEmpty();
    // In Column order.
    const QStringList row{fields.at(0).trimmed(),
                          fields.at(1).trimmed(),
                          owner,
                          ip,
                          used ? tr("已使用") + QLatin1Char('[') + fields.at(6).trimmed() + QLatin1Char(']')
                               : tr("未使用"),
                          used ? QStringLiteral("1") : QStringLiteral("0")};
    for (const QStringList &known : qAsConst(*devices)) {
        if (known.at(Ip) == ip)
            return DeviceDropped;
    }
    if (devices->size() >= kMaxDevices) {
        UX_DIAG() << "discovery list full: record dropped";
        return DeviceDropped;
    }
    devices->append(row);
    return DeviceAdded;
}
