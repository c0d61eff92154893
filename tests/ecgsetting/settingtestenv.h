#ifndef SETTINGTESTENV_H
#define SETTINGTESTENV_H

#include "ecgpersonalconfig.h"
#include "tempappdir.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// corvane.json of a temporary program directory, written and read whole.
class SettingTestEnv
{
public:
    // Writes corvane.json with one member, key, holding value (any JSON value,
    // so that a section of the wrong type can be stored).
    void writeSection(const QString &key, const QJsonValue &value)
    {
        QJsonObject root;
        root.insert(key, value);
        writeFile(QJsonDocument(root).toJson());
    }
    void writeFile(const QByteArray &bytes)
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
        QFile file(EcgPersonalConfig::configFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QJsonObject section(const QString &key) const
    {
        QFile file(EcgPersonalConfig::configFile());
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object().value(key).toObject();
    }
    QString path() const { return m_dir.path(); }

private:
    TempAppDir m_dir;
};

// A JSON object from literal text.
inline QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

#endif // SETTINGTESTENV_H
