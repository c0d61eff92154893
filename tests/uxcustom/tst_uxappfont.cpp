// UxAppFont: the application font and its substitution.
#include <QtTest>
#include "veltrintest.h"

#include "uxappfont.h"

#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

class TstUxAppFont : public QObject
{
    Q_OBJECT

private slots:
    void apply();
};

// The font carries the requested family, so style sheets and painters that
// name it keep working; the substitution decides what is drawn.
void TstUxAppFont::apply()
{
    // Qt keeps substitutes in lower case.
    QVERIFY(!QFont::substitutes(UxAppFont::family()).contains(UxAppFont::substitute(), Qt::CaseInsensitive));
    UxAppFont::apply();
    QCOMPARE(QApplication::font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(QApplication::font().pointSize(), 11);
    // WenQuanYi first, Noto Sans after it for the letters WenQuanYi lacks.
    QCOMPARE(QFont::substitutes(QStringLiteral("Microsoft YaHei")).join(QLatin1Char(',')).toLower(),
             QStringLiteral("wenquanyi micro hei,noto sans"));
    // Romanian's comma-below letters, which only the second one has, come out.
    QTextLayout layout(QString::fromUtf8("Ţ ț ș ẞ"), QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        QVERIFY(!run.glyphIndexes().contains(0));
        families << run.rawFont().familyName();
    }
    QVERIFY2(families.contains(QStringLiteral("Noto Sans")), qPrintable(families.join(", ")));
}

VELTRIN_TEST_MAIN(TstUxAppFont)
#include "tst_uxappfont.moc"
