// Renders the lead-placement hint window for every lead count and lead
// system, and the filter choice dialog in its frame, under the application
// style sheet, in Chinese and in English, to look at them.
// Usage: leadhintgallery <output directory> (run under Xvfb or with
// QT_QPA_PLATFORM=offscreen; it works in a temporary program directory).

#include "ecgfiltersetting.h"
#include "ecgleadhint.h"
#include "uxapplanguage.h"
#include "uxmainwidget.h"

#include "gallery.h"

#include <QtWidgets>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
    UxAppLanguage::instance()->addModule(QStringLiteral("ecgsample"));
    QList<QPair<int, int>> pairs = { { 6, 0 }, { 15, 0 }, { 18, 0 } };
    for (int system = 0; system < 8; ++system)
        pairs.append({ 12, system });

    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);

        // The window's translucent border shows on a page of the screen's
        // colour, as it does over the acquisition screen.
        QWidget page;
        // (a palette, not a style sheet: a sheet would reach the window's body)
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, QColor("#e7ebee"));
        page.setPalette(palette);
        page.setAutoFillBackground(true);
        page.resize(900, 700);
        page.show();
        for (const auto &pair : pairs) {
            auto *hint = new EcgLeadHint(&page);
            hint->setWindowTitle(QCoreApplication::translate("EcgStdSample", "导联提示"));
            if (!hint->setLeadInfo(pair.first, pair.second, page.geometry())) {
                delete hint;
                continue;
            }
            hint->setMinimumSize(640, 480);
            hint->show();
            gallerySettle(hint, 50);
            // The page behind the window, then the window with its shadow.
            QPixmap shot(hint->size());
            shot.fill(QColor("#e7ebee"));
            QPainter painter(&shot);
            hint->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.end();
            shot.save(QStringLiteral("%1/leadhint_%2_%3_%4.png").arg(out).arg(pair.first).arg(pair.second).arg(suffix));
            hint->close();
            gallerySettle(&page, 10);
        }
        page.close();

        auto *frame = new UxMainWidget;
        frame->setTitle(QCoreApplication::translate("EcgStdSample", "滤波设置"));
        frame->setWindowType(UxMainWidget::DialogFrame);
        frame->setMinimumSize(480, 320);
        auto *dialog = new EcgFilterSetting;
        dialog->setFilterInfo(60, 60, 150);
        frame->setCentralWidget(dialog);
        frame->show();
        gallerySettle(frame, 50);
        frame->grab().save(QStringLiteral("%1/filtersetting_%2.png").arg(out, suffix));
        frame->close();
        gallerySettle(frame, 10);
    }
    return 0;
}
