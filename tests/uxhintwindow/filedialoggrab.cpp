// Renders Qt's folder dialog as the program opens it (its style sheet, its
// translations) in the languages asked for, for looking at:
//   filedialoggrab <output directory> [--language=cn,en,deu,rus]

#include "gallery.h"
#include "uxapplanguage.h"
#include "uxdialogprovider.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QScopedPointer>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir dir;
    galleryProgramDir(dir);
    galleryLook(app);
    const QString folder = dir.filePath(QStringLiteral("Documents/Befunde"));
    QDir().mkpath(folder);
    QDir().mkpath(folder + QStringLiteral("/2026-12"));
    UxAppLanguage::instance()->addModule(QStringLiteral("uxhintwindow"));
    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(language);
        QScopedPointer<QFileDialog> dialog(UxDialogProvider::instance()->directoryDialog(
            nullptr, QStringLiteral("Veltrin"), folder, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog));
        dialog->resize(680, 440);
        dialog->show();
        gallerySettle(dialog.data(), 400);
        dialog->grab().save(QStringLiteral("%1/filedialog_%2.png").arg(out, galleryLanguageTag(language)));
    }
    return 0;
}
