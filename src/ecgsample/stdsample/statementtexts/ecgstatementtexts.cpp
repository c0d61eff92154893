#include "ecgstatementtexts.h"

#include "uxdiag.h"
#include "uxsqldatabase.h"

#include <QFileInfo>

namespace {

const char *const kLanguageCodes[] = { "ch", "en", "ukr", "tuk", "rus", "fra", "prt",
                                       "esp", "deu", "ita", "pol", "rou", "bul", "cro" };
const int kLanguageCodeCount = int(sizeof kLanguageCodes / sizeof kLanguageCodes[0]);

// Statements that say the ECG could not be read (leads off, noise, no rhythm,
// too short) or is paced: with one of them the result is never "normal".
bool clearsNormal(int number)
{
    return (number >= 101 && number <= 104) || number == 201;
}

// Runs one query and hands each row's two columns to store. False, with
// the statement in *error, when the query fails (the database's own reason
// is in the diagnostic stream).
template <typename Store>
bool readRows(UxSqlDatabase &db, const QString &sql, QString *error, Store store)
{
    int columns = 0;
    QStringList values;
    if (!db.select(UxSqlStatement(sql), columns, values, "load") || columns < 2) {
        *error = QStringLiteral("%1: the query failed").arg(sql);
        return false;
    }
    for (int i = 0; i + 1 < values.size(); i += columns)
        store(values.at(i), values.at(i + 1));
    return true;
}

// The index of a language code, 0 ("ch") for an unknown code.
int languageIndexOf(const QString &code)
{
    for (int i = 0; i < kLanguageCodeCount; ++i) {
        if (code == QLatin1String(kLanguageCodes[i]))
            return i;
    }
    return 0;
}

} // namespace

QString EcgStatementTexts::languageCode(int languageIndex)
{
    if (languageIndex < 0 || languageIndex >= kLanguageCodeCount)
        languageIndex = 0;
    return QLatin1String(kLanguageCodes[languageIndex]);
}

int EcgStatementTexts::languageCount()
{
    return kLanguageCodeCount;
}

bool EcgStatementTexts::load(const QString &path, const QString &languageCode, QString *error)
{
    QString reason;
    if (!QFileInfo(path).isFile()) {
        reason = QStringLiteral("statement dictionary %1 does not exist").arg(path);
    } else {
        // A connection of its own, never the default one: opening the
        // dictionary must not close the report database. It goes with the
        // reader.
        UxSqlDatabase db(QStringLiteral("ecgstatementtexts#"), QStringLiteral("ecgsample/stdsample/ecgstatementtexts"),
                         UxSqlDatabase::LogFilled, 5000);
        db.setReadOnly(true);
        db.setFile(path);
        if (!db.open("load")) {
            reason = QStringLiteral("statement dictionary %1 cannot be opened").arg(path);
        } else {
            QMap<int, QString> texts;
            QMap<int, int> classes;
            QMap<int, QString> classTexts;
            // Table and column names are the fixed language codes; an
            // unknown code never reaches the statement text.
            const QString code = EcgStatementTexts::languageCode(languageIndexOf(languageCode));
            const bool ok =
                readRows(db, QStringLiteral("select number,explain from %1 where number > 0").arg(code), &reason,
                         [&](const QString &n, const QString &t) { texts.insert(n.toInt(), t); })
                && readRows(db, QStringLiteral("select number,dxId from ecgdx"), &reason,
                            [&](const QString &n, const QString &d) { classes.insert(n.toInt(), d.toInt()); })
                && readRows(db, QStringLiteral("select dxId, %1 from ecgdxinfo").arg(code), &reason,
                            [&](const QString &d, const QString &t) { classTexts.insert(d.toInt(), t); });
            if (ok)
                setTables(texts, classes, classTexts);
        }
        db.releaseConnection();
    }
    if (reason.isEmpty())
        return true;
    UX_DIAG() << reason;
    if (error)
        *error = reason;
    return false;
}

void EcgStatementTexts::setTables(const QMap<int, QString> &texts, const QMap<int, int> &classes,
                                  const QMap<int, QString> &classTexts)
{
    m_texts = texts;
    m_classes = classes;
    m_classTexts = classTexts;
}

QString EcgStatementTexts::compose(int leadCount, const int *numbers, int count) const
{
    QMap<int, QString> texts = m_texts;
    QMap<int, int> classes = m_classes;
    if (leadCount == 6) {
        // Chest-lead voltage means nothing without chest leads.
        for (int number : { 8100, 8102 }) {
            texts.remove(number);
            classes.remove(number);
        }
    }

    QString body;
    QList<int> found;       // class ids, first occurrence first
    bool normal = true;
    for (int i = 0; numbers && i < count && numbers[i] > 0; ++i) {
        const int number = numbers[i];
        const auto text = texts.constFind(number);
        if (text != texts.cend()) {
            body += *text + QLatin1Char('\n');
        } else if (!(leadCount == 6 && (number == 8100 || number == 8102))) {
            body += tr("未知诊断编码 %1（诊断词典中无此条目）").arg(number) + QLatin1Char('\n');
            normal = false;
        }
        if (clearsNormal(number))
            normal = false;
        const auto cls = classes.constFind(number);
        if (cls != classes.cend() && !found.contains(*cls))
            found.append(*cls);
    }

    if (body.isEmpty())
        return QStringLiteral("**  ") + tr("正常心电图") + QStringLiteral("  **\n") + tr("窦性心律")
            + QLatin1Char('\n');

    int header = 0;
    for (int cls : { AbnormalClass, BorderlineClass, OtherwiseNormalClass, WithinNormalLimitsClass }) {
        if (found.contains(cls)) {
            header = cls;
            break;
        }
    }
    if (header == 0 && normal)
        header = NormalClass;
    if (header == 0)
        return body;
    return QStringLiteral("**  %1  **\n").arg(m_classTexts.value(header)) + body;
}
