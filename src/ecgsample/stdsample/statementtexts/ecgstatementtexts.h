#ifndef ECGSTATEMENTTEXTS_H
#define ECGSTATEMENTTEXTS_H

#include <QCoreApplication>
#include <QMap>
#include <QString>

// The statement texts of the analysis in the user's language, read from the
// statement dictionary data/casedict.db: statement number -> text (the
// language's own table), statement number -> class id (ecgdx) and class id ->
// class text (ecgdxinfo).
//
// The dictionary is delivered with the program and only read here: it is
// opened read-only on a connection of its own, and a missing file is reported,
// never created.
class EcgStatementTexts
{
    Q_DECLARE_TR_FUNCTIONS(EcgStatementTexts)

public:
    // Class ids with a fixed role in the report header.
    enum StatementClass {
        NormalClass = 9110,       // a result without an unreadable-ECG statement
        AbnormalClass = 9120,
        BorderlineClass = 9130,
        OtherwiseNormalClass = 9140,
        WithinNormalLimitsClass = 9150
    };

    // The language codes of the dictionary's tables, by language index (0-13).
    static QString languageCode(int languageIndex);
    static int languageCount();

    // Reads the three tables for the language code from the dictionary at
    // path. Returns false, with the reason in *error, when the file is
    // missing, cannot be opened or a query fails; the tables then keep what
    // they held, so a failed reload never leaves the writer without texts.
    bool load(const QString &path, const QString &languageCode, QString *error = nullptr);

    // Replaces the tables (tests and callers that hold them already).
    void setTables(const QMap<int, QString> &texts, const QMap<int, int> &classes,
                   const QMap<int, QString> &classTexts);

    const QMap<int, QString> &texts() const { return m_texts; }
    const QMap<int, int> &classes() const { return m_classes; }
    const QMap<int, QString> &classTexts() const { return m_classTexts; }

    // The statement text of an analysis: a header line "**  <class>  **"
    // naming the most serious class found (9120, 9130, 9140, 9150, else 9110
    // when no statement says the ECG could not be read), then one line per
    // statement. count entries of numbers are read, up to the first that is
    // not positive. The 6-lead analysis ignores 8100 and 8102.
    //
    // The normal text ("正常心电图" / "窦性心律") is given only when the list
    // holds no statement at all. A number without a text in the dictionary
    // gets a line of its own that says so, and the result then never carries
    // the normal class: an unknown statement is not a normal finding.
    QString compose(int leadCount, const int *numbers, int count) const;

private:
    QMap<int, QString> m_texts;
    QMap<int, int> m_classes;
    QMap<int, QString> m_classTexts;
};

#endif // ECGSTATEMENTTEXTS_H
