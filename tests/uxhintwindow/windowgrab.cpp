// Grabs the message box, the wait box and the window frame in their usual
// states as PNG files, and compares a set of grabs with an earlier one pixel by
// pixel, so that a change to how the windows are built can be shown to leave
// their look alone (not run by CTest: fonts differ between machines).
//
// Usage: windowgrab <output directory> [<reference directory>]
// With a reference directory it prints one line per grab and exits with 1
// when any grab differs from (or is missing in) the reference.

#include "uxmainwidget.h"
#include "uxmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTextStream>

namespace {

void save(QWidget *window, const QDir &dir, const QString &name, QStringList &names)
{
    const QString file = name + QStringLiteral(".png");
    window->grab().toImage().save(dir.filePath(file));
    names << file;
}

void grabMessageBoxes(const QDir &dir, QStringList &names)
{
    const int icons[] = { UxMessageBox::NoIcon, UxMessageBox::Information, UxMessageBox::Warning,
                          UxMessageBox::Critical, UxMessageBox::Question };
    const int buttons[] = { UxMessageBox::NoButton, UxMessageBox::Ok, UxMessageBox::Ok | UxMessageBox::Cancel,
                            UxMessageBox::Yes | UxMessageBox::No, UxMessageBox::Ok | UxMessageBox::No };
    for (int icon : icons) {
        for (int flags : buttons) {
            auto *box = new UxMessageBox;
            box->prepareMessage(QString(), QStringLiteral("提示"), QStringLiteral("报告保存成功！"), icon, flags);
            box->show();
            save(box, dir, QStringLiteral("messagebox_icon%1_buttons%2").arg(icon).arg(flags), names);
            box->close();
        }
    }
    auto *longText = new UxMessageBox;
    longText->prepareMessage(QString(), QString(),
                             QStringLiteral("\n无法打开记录文件，文件可能已损坏或被其他程序占用。\n\n"),
                             UxMessageBox::Warning, UxMessageBox::Ok | UxMessageBox::Cancel);
    longText->show();
    save(longText, dir, QStringLiteral("messagebox_longtext"), names);
    longText->close();

    // The animation frames come from the GUI thread's queue: without events
    // processed, two steps taken here decide the frame exactly.
    auto *wait = new UxMessageBox;
    wait->setMaximumHeight(70);
    wait->showWait(QStringLiteral("正在保存，请稍候..."), UxMessageBox::SpinnerWait);
    QMetaObject::invokeMethod(wait, "waitImageChange", Qt::DirectConnection);
    QMetaObject::invokeMethod(wait, "waitImageChange", Qt::DirectConnection);
    save(wait, dir, QStringLiteral("waitbox"), names);
    wait->closeWait();
}

void grabFrames(const QDir &dir, QStringList &names)
{
    const int types[] = { UxMainWidget::ModalDialogFrame, UxMainWidget::DialogFrame, UxMainWidget::MainFrame };
    for (int type : types) {
        auto *frame = new UxMainWidget;
        frame->setTitle(QStringLiteral("用户管理"));
        frame->setWindowType(type);
        frame->setMinimumSize(400, 300);
        frame->setStatusHint(QStringLiteral("就绪"));
        frame->setStatusInfo(QStringLiteral("Meridel Veltrin 0.1.0"));
        frame->setStatusNote(QStringLiteral("admin"));
        auto *page = new QLabel(QStringLiteral("页面"));
        page->setAlignment(Qt::AlignCenter);
        frame->setCentralWidget(page);
        frame->show();
        save(frame, dir, QStringLiteral("frame_type%1").arg(type), names);
        frame->resize(640, 480);
        save(frame, dir, QStringLiteral("frame_type%1_resized").arg(type), names);
        frame->setTitleBarEnabled(false);
        frame->setStatusBarHidden(true);
        save(frame, dir, QStringLiteral("frame_type%1_disabled").arg(type), names);
        frame->close();
    }
}

int compare(const QDir &out, const QDir &reference, const QStringList &names)
{
    QTextStream cout(stdout);
    int failures = 0;
    for (const QString &name : names) {
        const QImage now = QImage(out.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage before = QImage(reference.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (before.isNull()) {
            cout << name << ": no reference\n";
            ++failures;
            continue;
        }
        if (before.size() != now.size()) {
            cout << name << ": size " << before.width() << "x" << before.height() << " became " << now.width()
                 << "x" << now.height() << "\n";
            ++failures;
            continue;
        }
        int differing = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                differing += now.pixel(x, y) != before.pixel(x, y);
        cout << name << ": " << now.width() << "x" << now.height() << ", " << differing << " pixels differ\n";
        failures += differing != 0;
    }
    cout << names.size() << " grabs, " << failures << " differ\n";
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: windowgrab <output directory> [<reference directory>]\n";
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    QStringList names;
    grabMessageBoxes(out, names);
    grabFrames(out, names);
    if (argc < 3)
        return 0;
    return compare(out, QDir(QString::fromLocal8Bit(argv[2])), names);
}
