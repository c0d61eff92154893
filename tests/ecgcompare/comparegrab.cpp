// Renders the comparison of two real records with a ruler drawn on the left
// side, and the review page with a ruler, in Chinese and in English, to look
// at them (comparison_<language>.png, review_ruler_<language>.png).
// Usage: comparegrab <output directory> (under xvfb-run, or offscreen; it
// works in a temporary program directory of its own).

#include "ecgbrowse.h"
#include "ecgcompare.h"
#include "ecgmeasure.h"
#include "gallery.h"
#include "recordbuilder.h"
#include "stdbrowse.h"
#include "stdcompare.h"
#include "uxapplanguage.h"

#include <QtWidgets>

namespace {

void send(QWidget *w, QEvent::Type type, const QPoint &p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// A ruler spanned from a to b on an overlay, as the user drags it.
void drawRuler(EcgMeasure *measure, const QPoint &a, const QPoint &b)
{
    QWidget *viewport = measure->graphicsView()->viewport();
    send(viewport, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    TestRecordOptions first;
    first.patientId = "患者-0001";
    first.name = "张秀兰";
    TestRecordOptions second;
    second.patientId = "PTB-S0010";
    const QString a = dir.filePath(QStringLiteral("first.zelecg"));
    const QString b = dir.filePath(QStringLiteral("second.zelecg"));
    if (!RecordBuilder::build(a, first) || !RecordBuilder::build(b, second))
        return 1;

    for (const char *module : { "ecgcompare", "ecgmeasure", "ecgbrowse", "ecgpreviewexport", "corvane" })
        UxAppLanguage::instance()->addModule(QString::fromLatin1(module));
    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);

        auto *compare = new EcgCompare;
        if (!compare->exec(a, b))
            return 1;
        compare->setWindowTitle(QCoreApplication::translate("Corvane", "心电报告对比"));
        compare->resize(1600, 860);
        compare->show();
        gallerySettle(compare, 300);
        compare->findChild<QToolButton *>(QStringLiteral("ptbtn_measure"))->click();
        gallerySettle(compare, 200);
        auto *page = static_cast<StdCompare *>(compare->comparePage());
        drawRuler(page->leftMeasure(), QPoint(150, 60), QPoint(504, 131));
        gallerySettle(compare, 200);
        compare->grab().save(QStringLiteral("%1/comparison_%2.png").arg(out, suffix));
        delete compare;

        auto *review = new EcgBrowse;
        if (!review->exec(a, 1, QString()))
            return 1;
        review->resize(1600, 860);
        review->show();
        gallerySettle(review, 300);
        review->findChild<QToolButton *>(QStringLiteral("ptbtn_measure"))->click();
        gallerySettle(review, 200);
        drawRuler(review->page()->measureView(), QPoint(200, 40), QPoint(554, 111));
        gallerySettle(review, 200);
        review->grab().save(QStringLiteral("%1/review_ruler_%2.png").arg(out, suffix));
        delete review;
    }
    return 0;
}
