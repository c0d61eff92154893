#include "uxheap.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>

namespace {

// Below the mapping threshold, so that the warm-up block is heap memory.
const int kMapThreshold = 64 * 1024 * 1024;
// Freed memory at the heap's top stays up to this size.
const int kTrimThreshold = 256 * 1024 * 1024;
const size_t kSlice = 4 * 1024 * 1024;
const int kStepMs = 10;
const size_t kPage = 4096;

} // namespace

namespace UxHeap {

void keepLargeBlocks()
{
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

void warmUp(const std::function<void()> &done)
{
    auto *block = static_cast<char *>(std::malloc(kWarmBytes));
    if (!block) {
        if (done)
            done();
        return;
    }
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(kStepMs);
    QObject::connect(timer, &QTimer::timeout, [timer, block, done, at = size_t(0)]() mutable {
        const size_t end = std::min<size_t>(at + kSlice, kWarmBytes);
        // One write a page faults it in; volatile, so that the writes to a
        // block about to be freed are not left out.
        for (; at < end; at += kPage)
            static_cast<volatile char *>(block)[at] = 0;
        if (at >= kWarmBytes) {
            std::free(block);
            timer->stop();
            timer->deleteLater();
            if (done)
                done();
        }
    });
    timer->start();
}

} // namespace UxHeap
