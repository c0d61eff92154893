// Veltrin: the resting-ECG workstation.

#include "ecguser.h"
#include "programentry.h"
#include "uxappfont.h"
#include "uxapppath.h"
#include "uxsingleinstance.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>

namespace {

const size_t kWarmBytes = 48 * 1024 * 1024; // below the mapping threshold: from the heap
const size_t kWarmSlice = 4 * 1024 * 1024;
const int kWarmStepMs = 10;
const size_t kPageBytes = 4096;

// While the login window waits for the user, the heap's first megabytes are
// faulted in, a slice per turn of the event loop, and handed back to the
// heap, which keeps them: the main window's first pictures then take memory
// the program already has instead of faulting in fresh pages on the GUI
// thread.
void warmHeap()
{
    auto *block = static_cast<char *>(std::malloc(kWarmBytes));
    if (!block)
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(kWarmStepMs);
    QObject::connect(timer, &QTimer::timeout, [timer, block, done = size_t(0)]() mutable {
        const size_t end = std::min(done + kWarmSlice, kWarmBytes);
        for (size_t at = done; at < end; at += kPageBytes)
            static_cast<volatile char *>(block)[at] = 0;
        done = end;
        if (done >= kWarmBytes) {
            std::free(block);
            timer->deleteLater();
            timer->stop();
        }
    });
    timer->start();
}

} // namespace

int main(int argc, char *argv[])
{
    // Window-sized pictures (page backgrounds, wave layers) take megabytes
    // each. By default each such block is mapped afresh and unmapped when
    // freed, so every new picture faults its pages in again: tens of
    // milliseconds on the GUI thread when the main window first shows. They
    // come from the heap instead, and memory freed there stays for the next.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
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
    warmHeap();
    return app.exec();
}
