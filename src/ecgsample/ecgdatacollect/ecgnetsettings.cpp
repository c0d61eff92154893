/*
 * Reads and writes the network settings file and checks its entries before anything is sent. load
 * fills the fields from the two JSON groups. hasProbe and hasBox accept only a dotted IPv4 address
 * and ports in range. Because missing keys read as empty strings and 0, a partial file fails those
 * checks instead of sending to a made-up address.
 */
#include "ecgnetsettings.h"

#include "uxapppath.h"
#include "uxdiag.h"
#include "uxjsonfile.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace {
bool validPort(int port)
{
    // Port 0 is what toInt gives for a missing or non-numeric key, so it must fail here.
    return port > 0 && port <= 65535;
}
} // namespace

bool isDottedIPv4(const QString &text)
{
    // Accepts one to three digits per part, including leading zeros such as "010".
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (match.captured(i).toInt() > 255)
            return false;
    }
    return true;
}

bool EcgNetSettings::hasProbe() const
{
    // The probe also needs a local port, because its answers arrive there.
    return isDottedIPv4(probeAddress) && validPort(probePort) && validPort(probeLocalPort);
}

bool EcgNetSettings::hasBox() const
{
    return isDottedIPv4(boxAddress) && validPort(boxPort);
}

QString EcgNetSettings::filePath()
{
    return UxAppPath::configFile(QStringLiteral("devicenet.json"));
}

EcgNetSettings EcgNetSettings::load()
{
    EcgNetSettings settings;
    QJsonDocument document;
    if (!UxJsonFile::read(filePath(), &document) || !document.isObject()) {
        UX_DIAG() << "no network settings: nothing is sent to a device address";
        return settings;
    }
    const QJsonObject probe = document.object().value(QStringLiteral("OrvoDiscovery")).toObject();
    settings.probeAddress = probe.value(QStringLiteral("Address")).toString();
    // A port stored as a JSON string reads as 0 and is then rejected by validPort.
    settings.probePort = probe.value(QStringLiteral("Port")).toInt();
    settings.probeLocalPort = probe.value(QStringLiteral("LocalPort")).toInt();
    const QJsonObject box = document.object().value(QStringLiteral("WifiBox")).toObject();
    settings.boxAddress = box.value(QStringLiteral("Address")).toString();
    settings.boxPort = box.value(QStringLiteral("Port")).toInt();
    return settings;
}

bool EcgNetSettings::save(const EcgNetSettings &settings)
{
    QJsonObject probe;
    probe.insert(QStringLiteral("Address"), settings.probeAddress);
    probe.insert(QStringLiteral("Port"), settings.probePort);
    probe.insert(QStringLiteral("LocalPort"), settings.probeLocalPort);
    QJsonObject box;
    box.insert(QStringLiteral("Address"), settings.boxAddress);
    box.insert(QStringLiteral("Port"), settings.boxPort);
    QJsonObject root;
    // Both groups are always written, even with empty values, so a later load finds every key.
    root.insert(QStringLiteral("OrvoDiscovery"), probe);
    root.insert(QStringLiteral("WifiBox"), box);
    return UxJsonFile::write(filePath(), QJsonDocument(root));
}
