#ifndef STDTEXTEXPORT_H
#define STDTEXTEXPORT_H

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

class UxEcgFile;

// Writes the data of one report as a small text document from a template:
// INI, JSON, XML with the waveform, or XML without it. A template holds
// $-placeholders ($pid, $name, $hr, ...); each is replaced by a value of the
// record in the facade handed with setEcgFile, and the result is written as
// UTF-8 without byte-order mark, with single line feeds and one more line
// feed at the end.
//
// Placeholders are replaced in one pass over the template, so a value that
// itself holds placeholder text ("$p") stays as it is. Each text value is
// escaped for its form: JSON string escapes, XML entities (characters XML 1.0
// cannot carry are dropped), INI backslash escapes as QSettings reads them.
// The diagnosis keeps its line breaks: JSON and INI carry them as the two
// characters backslash and n (their escapes), XML as line breaks.
//
// A numeric value that is missing or out of range is written as the form's
// missing-value text: "0" in JSON, nothing in INI and XML; a real value that
// is no number (NaN, infinite), and a measurement value that is none
// (uxecgst::statedValues: a heart rate, RR or duration of 0, the P axis
// without a P wave, the axes and amplitudes of a record without a measured
// QRS), is null in JSON, nothing in INI and XML.
//
// Every operation returns false, with errorString() in the user's language,
// when the file was not written; a failed write leaves an earlier file as it
// was. One thread per object.
class StdTextExport : public QObject
{
    Q_OBJECT

public:
    enum Form { Ini, Json, Xml };

    explicit StdTextExport(QObject *parent = nullptr);
    ~StdTextExport() override;

    // The facade whose record is written (not owned).
    void setEcgFile(UxEcgFile *file) { m_file = file; }
    // The report's RR interval in ms, which the record does not keep; "rr"
    // is uxecgst::statedRr of it and the record's rate (with
    // 0, the default, the interval of the rate; none without a rate).
    void setRrInterval(int ms) { m_rr = ms; }

    bool toIni(const QString &fileName);
    bool toJson(const QString &fileName);
    bool toXml(const QString &fileName);
    bool toXmlNotWave(const QString &fileName);

    // Reads the template, fills it for form and writes it to fileName.
    bool toText(const QString &fileName, const QString &templatePath, Form form);
    // The template's text: carriage returns dropped, a byte-order mark
    // skipped. False when it cannot be read.
    bool getTemplateInfo(const QString &templatePath, QString &text);
    // The filled template.
    QString replaceTemplate(const QString &text, Form form) const;
    // Writes text and one line feed as UTF-8, whole.
    bool saveText(const QString &fileName, const QString &text);

    // Every placeholder (with its "$") and its raw value for the record in
    // the facade, longest placeholder of a common prefix first. Without
    // withWaveform "$size" and "$data" are empty.
    QVector<QPair<QString, QString>> placeholderValues(bool withWaveform = true) const;
    // value as the form carries it: inside a double-quoted string of INI or
    // JSON, or as XML element content. Numbers and codes pass unchanged.
    static QString escape(const QString &value, Form form);

    // The text written for a missing number; set by each operation.
    QString missingValue;

    QString errorString() const { return m_error; }

    // The templates' folder (test seam); empty restores the built-in
    // resources ":/stdexport/texttemplate".
    static void setTemplateDir(const QString &dir);
    static QString templateDir();

private:
    bool fail(const QString &error);

    UxEcgFile *m_file = nullptr;
    int m_rr = 0;
    QString m_error;
};

#endif // STDTEXTEXPORT_H
