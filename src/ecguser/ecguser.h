#ifndef ECGUSER_H
#define ECGUSER_H

#include <QObject>
#include <QString>
#include <QStringList>

// The application controller: here its language part, the registration of
// the translation modules and the language setting file language.json in the
// configuration directory.
class EcgUser : public QObject
{
    Q_OBJECT

public:
    explicit EcgUser(QObject *parent = nullptr);
    ~EcgUser() override;

    // Registers every translation module of the workstation and applies the
    // stored language (Chinese when nothing usable is stored).
    void languageInit();

    // The configuration directory and the path of language.json in it.
    static QString configPath();
    static QString languageConfigFile();

    // Reads the stored language index into language. Returns true when the
    // file was read and parsed; language is left alone otherwise. The value is
    // not range-checked: the language keeper rejects what it does not know.
    static bool readConfig(int &language);
    // Stores a language index, creating the configuration directory when
    // needed. Returns false when the file cannot be written.
    static bool writeConfig(int language);

    // The translation modules in registration order.
    static QStringList translationModules();
};

#endif // ECGUSER_H
