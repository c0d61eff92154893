// The print program as the tests run it: Quillet's own start, with the
// dialogs and message boxes answered from the environment instead of a user.
//
//   QUILLET_TEST_SAVE     the file every PDF file dialog answers (empty or
//                         unset: the dialog is cancelled)
//   QUILLET_TEST_PRINTER  "accept" or "reject" for printer dialogs
//   QUILLET_TEST_BOXES    a file that receives one line per message box:
//                         icon|title|text|buttons
//   QUILLET_TEST_PREVIEW  what to do once the preview shows: "close",
//                         "escape", "print", "direct" or "stay" (nothing)
//   QUILLET_TEST_PREVIEW_SHOWN  a file written when the preview shows its page
//   QUILLET_TEST_GRAB     a file name prefix: the preview and the progress
//                         window are saved as <prefix>-preview.png and
//                         <prefix>-progress.png when they first show

#include "quillet.h"
#include "uxdialogprovider.h"
#include "uxhintwindow.h"
#include "uxprintpreviewdialog.h"
#include "uxprintpreviewdialog_p.h"

#include "ecgprint.h"

#include <QApplication>
#include <QProgressBar>
#include <QFile>
#include <QKeyEvent>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolButton>

namespace {

QString env(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

class DriverDialogs : public UxDialogProvider
{
public:
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, QString *,
                         QFileDialog::Options) override
    {
        return env("QUILLET_TEST_SAVE");
    }
    bool printDialog(QPrinter *, QWidget *) override { return env("QUILLET_TEST_PRINTER") != "reject"; }
};

// Writes the message boxes of the test mode out when the program ends.
bool boxesWritten = false;

void writeBoxes()
{
    if (boxesWritten)
        return;
    boxesWritten = true;
    const QString path = env("QUILLET_TEST_BOXES");
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
        file.write(QStringLiteral("%1|%2|%3|%4\n").arg(r.iconType).arg(r.title, r.text).arg(r.buttons).toUtf8());
}

// Acts on the preview once it shows.
void scriptPreview()
{
    const QString action = env("QUILLET_TEST_PREVIEW");
    auto *timer = new QTimer(qApp);
    timer->setInterval(50);
    static bool progressGrabbed = false;
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        const QString grab = env("QUILLET_TEST_GRAB");
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<EcgPrint *>(w);
            auto *bar = window ? window->findChild<QProgressBar *>() : nullptr;
            if (!grab.isEmpty() && !progressGrabbed && window && window->isVisible() && bar && bar->value() >= 50) {
                progressGrabbed = true;
                window->grab().save(grab + QStringLiteral("-progress.png"));
            }
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<UxPrintPreviewDialog *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            static bool acted = false;
            if (acted)
                return;
            acted = true;
            if (grab.isEmpty())
                timer->stop();
            static bool previewGrabbed = false;
            if (!grab.isEmpty() && !previewGrabbed) {
                previewGrabbed = true;
                dialog->grab().save(grab + QStringLiteral("-preview.png"));
            }
            UxPrivate::UxCentralWidget *central = dialog->centralWidget();
            const QString shown = env("QUILLET_TEST_PREVIEW_SHOWN");
            if (!shown.isEmpty()) {
                QFile file(shown);
                if (file.open(QIODevice::WriteOnly))
                    file.write(QByteArray::number(central->previewWidget()->pageCount()));
            }
            if (action == "close") {
                central->closeButton()->click();
            } else if (action == "escape") {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(dialog, &press);
            } else if (action == "print") {
                central->printButton()->click();
            } else if (action == "direct") {
                central->directPrintButton()->click();
            }
            return;
        }
    });
    timer->start();
}

} // namespace

int main(int argc, char *argv[])
{
    static DriverDialogs dialogs;
    const int code = Quillet::main(argc, argv, []() {
        UxDialogProvider::setInstance(&dialogs);
        UxHintWindow::instance()->setTestMode(true);
        if (!env("QUILLET_TEST_PREVIEW").isEmpty())
            scriptPreview();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, writeBoxes);
    });
    // The instance check returns before the event loop runs.
    writeBoxes();
    return code;
}
