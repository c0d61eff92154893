// Veltrin: the resting-ECG workstation.

#include "ecguser.h"
#include "programentry.h"
#include "uxappfont.h"
#include "uxapppath.h"
#include "uxheap.h"
#include "uxsingleinstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    UxHeap::keepLargeBlocks();
    QApplication app(argc, argv);
    // A logout passes through a moment without any window; the controller
    // ends the program itself when the last window goes for good.
    app.setQuitOnLastWindowClosed(false);
    UxAppPath::enterAppDir();
    UxAppFont::apply();

    auto *controller = new EcgUser; // lives until the process ends
    UxSingleInstance instance(UxSingleInstance::defaultKey());
    if (!ProgramEntry::start(controller, &instance))
        return 0;
    UxHeap::warmUp(); // while the login window waits for the user
    return app.exec();
}
