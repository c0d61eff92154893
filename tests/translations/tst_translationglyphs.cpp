// Every text of every language, the catalogues' translations and the statement
// dictionary's texts, laid out in the application font under the installed
// fonts, has a glyph for each character: no run holds glyph index 0, the
// empty box a missing font leaves. A letter of a script that no installed
// font covers shows that the check sees one.
#include "sqliterows.h"
#include "uxappfont.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QMap>
#include <QRawFont>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>
#include "veltrintest.h"

namespace {

// The live translations of a catalogue.
QStringList translations(const QString &path)
{
    QStringList texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("translation"))
            continue;
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (type != QLatin1String("obsolete") && type != QLatin1String("vanished") && !text.isEmpty())
            texts << text;
    }
    return texts;
}

// Catalogue suffix -> every text of that language in the catalogues of the
// manifest that the build writes.
QMap<QString, QStringList> catalogueTexts()
{
    QMap<QString, QStringList> texts;
    QFile manifest(QStringLiteral(VELTRIN_TS_MANIFEST));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        if (!line.startsWith(QLatin1String("ts ")))
            continue;
        const QString path = line.mid(3);
        const QString suffix = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), -1);
        texts[suffix] += translations(path);
    }
    return texts;
}

// The dictionary's texts of a language: its table and its class texts.
QStringList dictionaryTexts(const QString &suffix)
{
    const QString table = suffix == QLatin1String("cn") ? QStringLiteral("ch") : suffix;
    return sqliteRows(QStringLiteral(VELTRIN_CASEDICT_DB), QStringLiteral("select explain from %1").arg(table))
           + sqliteRows(QStringLiteral(VELTRIN_CASEDICT_DB), QStringLiteral("select %1 from ecgdxinfo").arg(table));
}

bool hasMissingGlyph(const QString &text, const QFont &font)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            return true;
    return false;
}

// The characters of a text that come out as glyph 0, as "U+XXXX 'c'".
QStringList missingCharacters(const QString &text, const QFont &font)
{
    QStringList missing;
    const QVector<uint> codes = text.toUcs4();
    for (uint code : codes) {
        const QString one = QString::fromUcs4(&code, 1);
        if (!one.trimmed().isEmpty() && hasMissingGlyph(one, font))
            missing << QStringLiteral("U+%1 '%2'").arg(code, 4, 16, QLatin1Char('0')).arg(one);
    }
    return missing;
}

// One line per text with a missing glyph: the text and the characters.
QStringList missingGlyphs(const QStringList &texts, const QFont &font)
{
    QStringList problems;
    for (const QString &text : texts)
        if (hasMissingGlyph(text, font))
            problems << QStringLiteral("\"%1\": %2").arg(text, missingCharacters(text, font).join(QStringLiteral(", ")));
    return problems;
}

} // namespace

class TstTranslationGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextHasItsGlyphs_data();
    void everyTextHasItsGlyphs();
    void aScriptWithoutAFontIsCaught();
};

void TstTranslationGlyphs::initTestCase()
{
    UxAppFont::apply();
}

void TstTranslationGlyphs::everyTextHasItsGlyphs_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("texts");

    const QMap<QString, QStringList> catalogues = catalogueTexts();
    QVERIFY(catalogues.size() >= 2);
    for (const QString &suffix : QStringLiteral(VELTRIN_LANGUAGES).split(QLatin1Char(','))) {
        const QStringList texts = catalogues.value(suffix) + dictionaryTexts(suffix);
        QTest::newRow(qPrintable(suffix)) << suffix << texts;
    }
}

void TstTranslationGlyphs::everyTextHasItsGlyphs()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, texts);

    QVERIFY2(texts.size() > 100, qPrintable(suffix + QStringLiteral(": only %1 texts").arg(texts.size())));
    for (const QString &text : texts)
        QVERIFY2(!text.startsWith(QLatin1String("error: ")), qPrintable(text));
    const QStringList problems = missingGlyphs(texts, QApplication::font());
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("language %1: %2 text(s) with a missing glyph:\n")
                                                .arg(suffix)
                                                .arg(problems.size())
                                            + problems.join(QLatin1Char('\n'))));
}

// Kawi (U+11F04) is newer than every installed font; Romanian's comma-below
// letters and the capital sharp s are there only through the fallback font.
void TstTranslationGlyphs::aScriptWithoutAFontIsCaught()
{
    const QString kawi = QString::fromUcs4(U"Sinusrhythmus \U00011F04");
    QCOMPARE(missingGlyphs({ QStringLiteral("Ritm sinusal, ț ţ ș Ț"), kawi, QString::fromUtf8("GROẞ") },
                           QApplication::font()),
             QStringList{ QStringLiteral("\"%1\": U+11f04 '%2'").arg(kawi, QString::fromUcs4(U"\U00011F04")) });
}

VELTRIN_TEST_MAIN(TstTranslationGlyphs)
#include "tst_translationglyphs.moc"
