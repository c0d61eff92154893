#ifndef UXAPPLANGUAGE_H
#define UXAPPLANGUAGE_H

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

// The process-wide keeper of the interface language.
//
// It knows 14 languages by index (0 Chinese, the source language, ... 13
// Croatian), the translation modules registered with it, and the translators
// it has installed. A switch removes every installed translator and loads one
// per module from language/<module><suffix> in the program directory; Qt then
// sends each window a language-change event.
class UxAppLanguage
{
public:
    // The value of an index that was never set.
    static const int NoLanguage = 10000;
    static const int LanguageCount = 14;

    static UxAppLanguage *instance();

    // Registers a translation module base name (once); it takes effect at the
    // next switch to a different language.
    void addModule(const QString &module);
    // Switches to a language index 0..13; other values change nothing.
    void setLanguage(int index);
    // The native names of the previous and the current language; an empty
    // text for an index outside the table.
    void getLanguageChange(QString &previous, QString &current) const;
    // The QLocale::Language of the current language; Chinese for index 0 and
    // for any value outside 1..13.
    int localeLanguage() const;

    int currentIndex() const { return m_currentIndex; }
    int previousIndex() const { return m_previousIndex; }
    QStringList modules() const { return m_modules; }
    int translatorCount() const { return m_translators.size(); }

    // Table look-ups; an empty text outside 0..13.
    static QString nativeName(int index);
    static QString chineseName(int index);
    static QString fileSuffix(int index);
    // The stored interface language: "Language" of "LanguageSetting" in
    // language.json of the configuration directory (0 when either is
    // missing). False, with language untouched and a diagnostic line, when
    // the file is missing, unreadable or not JSON. Written by the workstation,
    // read by both programs.
    static bool readConfig(int &language);
    static QString configFile();

    // The translation file of a module in a language.
    static QString translationFile(const QString &module, int index);

private:
    UxAppLanguage();
    ~UxAppLanguage();
    UxAppLanguage(const UxAppLanguage &) = delete;
    UxAppLanguage &operator=(const UxAppLanguage &) = delete;

    void addLanguage(int index);
    void removeLanguage();
    static void printLanguageChange(int oldIndex, int newIndex);

    int m_currentIndex = NoLanguage;
    int m_previousIndex = NoLanguage;
    QStringList m_modules;
    QList<QTranslator *> m_translators;
};

#endif // UXAPPLANGUAGE_H
