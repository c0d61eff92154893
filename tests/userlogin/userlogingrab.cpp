// Renders the login window under the application style sheet, once in
// Chinese and once in English, to look at it as a user would.
// Usage: userlogingrab <program directory> <output directory>
// The window reads its remembered login from a temporary program directory
// that borrows the translations of the given one.

#include "userlogin.h"
#include "uxapplanguage.h"
#include "uxhintwindow.h"
#include "uxqss.h"

#include <QtWidgets>

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: userlogingrab <program directory> <output directory>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString programDir = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir appDir;
    QFile::link(programDir + QStringLiteral("/language"), appDir.filePath(QStringLiteral("language")));
    QDir().mkpath(appDir.filePath(QStringLiteral("config")));
    qputenv("VELTRIN_APP_DIR", appDir.path().toLocal8Bit());

    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei"), 11));
    UxQss qss;
    app.setStyleSheet(qss.defaultStyle(UxQss::AllStyles));
    UxHintWindow::instance()->setTestMode(true);
    UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
    UxAppLanguage::instance()->addModule(QStringLiteral("userlogin"));

    for (int language : {0, 1}) {
        UxAppLanguage::instance()->setLanguage(language);
        QFile config(appDir.filePath(QStringLiteral("config/userlogin.json")));
        if (config.open(QIODevice::WriteOnly))
            config.write(QStringLiteral("{\"UserLogin\": {\"Language\": %1, \"UserName\": \"zhangsan\"}}")
                             .arg(language).toUtf8());
        config.close();
        auto *window = new UserLogin;
        window->resize(1024, 768);
        window->show();
        QCoreApplication::processEvents();
        window->grab().save(QStringLiteral("%1/userlogin_%2.png").arg(outDir, language == 0 ? "cn" : "en"));
        delete window;
    }
    return 0;
}
