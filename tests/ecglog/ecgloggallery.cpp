// Renders the operation-log viewer, in Chinese and in English, with a row of
// every level, for looking at (not run by CTest):
//     ecgloggallery <output directory>
#include "ecglog.h"
#include "gallery.h"
#include "uxapplanguage.h"
#include "uxmainwidget.h"

#include <QEventLoop>
#include <QTimer>

int main(int argc, char **argv)
{
    // The program directory and its log file are set up before QApplication exists. The file holds
    // eight lines, including DEBUG, INFO, WARN, ERROR and FATAL rows, for the viewer to import
    // when it is shown.
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QDir().mkpath(dir.filePath(QStringLiteral("log")));
    {
        QFile log(dir.filePath(QStringLiteral("log/ecg-log.txt")));
        log.open(QIODevice::WriteOnly);
        log.write("2026-12-14 08:01:12|INFO|admin|【运行】Meridel Veltrin：成功\n"
                  "2026-12-14 08:01:20|INFO|admin|【登录】“admin”：成功\n"
                  "2026-12-14 08:03:41|INFO|admin|【用户管理】新增用户信息“wangli01 王丽”：成功\n"
                  "2026-12-14 08:15:02|DEBUG|wangli01|【常规心电采集】设备连接：成功\n"
                  "2026-12-14 08:16:45|WARN|wangli01|【常规心电采集】导联脱落：V3\n"
                  "2026-12-14 08:20:10|ERROR|wangli01|【报告管理】打印报告“P0042 张明”：失败\n"
                  "2026-12-14 08:21:33|FATAL|zhaomin2|【报告管理】保存报告“P0043 李华”：失败\n"
                  "2026-12-14 08:25:00|INFO|zhaomin2|【报告管理】导出报告“P0043 李华”：成功\n");
    }
    QApplication app(argc, argv);
    // Without an argument the pictures go to the current directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    // Each language from galleryLanguages gives one picture, ecglog_<tag>.png.
    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->addModule(QStringLiteral("ecglog"));
        UxAppLanguage::instance()->addModule(QStringLiteral("usermgr"));
        UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);

        auto *viewer = new EcgLog;
        const QString title = QCoreApplication::translate("UserMgr", "日志");
        viewer->setWindowTitle(title);
        auto *frame = new UxMainWidget;
        frame->setWindowType(UxMainWidget::DialogFrame);
        frame->setTitle(title);
        frame->setCentralWidget(viewer);
        frame->resize(900, 680);
        // The loop ends on the viewer's sigJobFinished, or after ten seconds, so a job that never
        // finishes still yields a picture. gallerySettle then runs before the grab.
        QEventLoop loop;
        QObject::connect(viewer, &EcgLog::sigJobFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        frame->show();
        loop.exec();
        gallerySettle(frame, 300);
        frame->grab().save(QStringLiteral("%1/ecglog_%2.png").arg(out, suffix));
        frame->close();
        // The frame is closed and deleted at the end of each language, so every language starts
        // from a fresh viewer.
        delete frame;
    }
    return 0;
}
