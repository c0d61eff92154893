#ifndef ECGPERSONALCONFIG_H
#define ECGPERSONALCONFIG_H

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The personal configuration file config/corvane.json: a JSON object of named
// sections, each one page's own JSON object. A section is read out and saved
// whole as JSON text; a save stamps the section with "--CreateTime" and leaves
// every other section exactly as it was. Nothing is cached: each call reads
// the file anew. Failures are empty or false results plus a diagnostic line.
class EcgPersonalConfig
{
public:
    EcgPersonalConfig() = default;
    virtual ~EcgPersonalConfig() = default;

    // The section as indented JSON text, "--CreateTime" included; an empty
    // byte string when the file cannot be read or the section is missing or
    // not an object.
    static QByteArray getCorvaneConfig(const QString &key);
    // Replaces the section with the object of jsonText (an array gives an
    // empty section) stamped with the save time. Returns false, the file
    // unchanged, when the text is not JSON or the write fails. A file that
    // cannot be read or parsed is moved aside first, never overwritten.
    static bool saveCorvaneConfig(const QString &key, const QByteArray &jsonText);

    static QByteArray getEcgMgrQueryCondition();
    static bool setEcgMgrQueryCondition(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingUi();
    static bool setCorvaneSettingUi(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingSample();
    static bool setCorvaneSettingSample(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingStdecg();
    static bool setCorvaneSettingStdecg(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingExport();
    static bool setCorvaneSettingExport(const QByteArray &jsonText);
    static QByteArray getCorvaneSampleStdUi();
    static bool setCorvaneSampleStdUi(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingVcg();
    static bool setCorvaneSettingVcg(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingTvcg();
    static bool setCorvaneSettingTvcg(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingVlp();
    static bool setCorvaneSettingVlp(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingFcg();
    static bool setCorvaneSettingFcg(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingQtd();
    static bool setCorvaneSettingQtd(const QByteArray &jsonText);
    static QByteArray getCorvaneSettingHrv();
    static bool setCorvaneSettingHrv(const QByteArray &jsonText);

    static QString configPath();
    static QString configFile();
    // The file's top-level object into *object; false, *object untouched,
    // when the file is missing, unreadable or not JSON.
    static bool readJsonData(QJsonObject &object);
    // Writes the whole file (see EcgConfigFile::save).
    static bool saveJsonData(const QString &path, const QJsonObject &object);
};

#endif // ECGPERSONALCONFIG_H
