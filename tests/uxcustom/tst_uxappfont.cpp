// UxAppFont: the application font and its substitution.
#include <QtTest>
#include "veltrintest.h"

#include "uxappfont.h"

#include <QApplication>
#include <QFont>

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
    QVERIFY(QFont::substitutes(QStringLiteral("Microsoft YaHei"))
                .contains(QStringLiteral("WenQuanYi Micro Hei"), Qt::CaseInsensitive));
}

VELTRIN_TEST_MAIN(TstUxAppFont)
#include "tst_uxappfont.moc"
