#ifndef UXREPORTSETTINGS_H
#define UXREPORTSETTINGS_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The report settings text: the JSON text the main window builds from its
// export settings with each request and hands to the export dialog and to the
// print program. One key table names every key the text carries, the object
// it stands in and, for a word key, its words in index order; the settings
// page writes through it and the export and print jobs read through it.
//
// Reading is forgiving: a missing key, or a word outside the key's words,
// reads as index 0 (the first word); a Dpi that is no number or lies outside
// the caller's range reads as the default. Writing an index outside the words
// writes an empty text.
class UxReportSettings
{
public:
    enum Key {
        // "RunSetting"
        Preview,            // "off", "on"
        Interface,          // "off", "on"
        CreateTime,
        // "BaseSetting"
        InstitutionName,
        Speed,
        Gain,
        Grid,               // "off", "on"
        Direction,          // "landscape", "portrait"
        StartPosition,
        Scaling,
        Dpi,
        Measurement,
        Diagnosis,
        RecordOrder,
        MinnesotaCode,
        PageSize,           // "A4", "A5", "Letter"
        ExportPath,
        NameMode,
        Format,
        WindowPosition,
        KeyCount
    };

    // One row of the key table.
    struct KeyRow
    {
        Key key;
        const char *object;     // "RunSetting" or "BaseSetting"
        const char *name;
        const char *words;      // comma-separated words by index; null for other keys
    };
    static const KeyRow &row(Key key);

    // The resolution a Dpi that cannot be read gives, and the highest one.
    static constexpr int kDefaultDpi = 300;
    static constexpr int kMaxDpi = 1200;

    // The parsed text; false, with *error (may be null) set, for a text that
    // is not JSON. An empty text is not JSON.
    static bool parse(const QString &text, QJsonObject *root, QString *error);

    // The key's value in a parsed text (undefined when missing).
    static QJsonValue value(const QJsonObject &root, Key key);
    static QString text(const QJsonObject &root, Key key);
    // The index of the key's word in the text (case-sensitive); 0 for a
    // missing key or any other word.
    static int wordIndex(const QJsonObject &root, Key key);
    // The Dpi: a numeric text or a number within [minimum, kMaxDpi], else
    // kDefaultDpi. A number with a fraction is cut to its whole part; one
    // that is cut into the range only from above it reads as the default.
    static int dpi(const QJsonObject &root, int minimum);

    // The word of an index; empty outside the key's words.
    static QString word(Key key, int index);
    // Sets the key in its object of root (the object is made when missing).
    static void insert(QJsonObject &root, Key key, const QJsonValue &value);
    // Sets a word key to the word of index (empty outside its words).
    static void insertWord(QJsonObject &root, Key key, int index);

private:
    UxReportSettings() = delete;
};

#endif // UXREPORTSETTINGS_H
