// UxHeap: big blocks freed are taken again without faulting their pages in
// anew, and the warm-up faults the heap in ahead of the first pictures.
#include <QtTest>
#include "veltrintest.h"

#include "uxheap.h"

#include <cstdlib>

#include <sys/resource.h>

// The C library's own heap settings tell nothing under AddressSanitizer,
// which serves every block itself.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_SETTINGS_UNTOLD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_SETTINGS_UNTOLD 1
#endif

namespace {

const size_t kPage = 4096;

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The page faults of taking a block of bytes and writing every page of it.
long faultsOfFreshBlock(size_t bytes)
{
    const long before = minorFaults();
    auto *block = static_cast<char *>(std::malloc(bytes));
    if (!block)
        return -1;
    for (size_t at = 0; at < bytes; at += kPage)
        static_cast<volatile char *>(block)[at] = 1;
    const long faults = minorFaults() - before;
    std::free(block);
    return faults;
}

} // namespace

class TstUxHeap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freedPictureMemoryIsTakenAgain();
    void warmUpFaultsTheHeapInAhead();
};

void TstUxHeap::initTestCase()
{
#ifdef HEAP_SETTINGS_UNTOLD
    QSKIP("AddressSanitizer serves the blocks itself");
#endif
    UxHeap::keepLargeBlocks();
}

// A window-sized picture (8 MB) freed and made again: the second one faults
// in a few pages at most, where a block mapped afresh faults in all 2,048.
void TstUxHeap::freedPictureMemoryIsTakenAgain()
{
    const size_t bytes = 8 * 1024 * 1024;
    const long first = faultsOfFreshBlock(bytes);
    QVERIFY(first >= 0);
    const long second = faultsOfFreshBlock(bytes);
    QVERIFY2(second < long(bytes / kPage / 8), qPrintable(QStringLiteral("%1 faults").arg(second)));
}

// After the warm-up, pictures of 40 MB together fault in a few pages at
// most, though the program never had that much heap before.
void TstUxHeap::warmUpFaultsTheHeapInAhead()
{
    bool done = false;
    UxHeap::warmUp([&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    const size_t bytes = 40 * 1024 * 1024;
    const long faults = faultsOfFreshBlock(bytes);
    QVERIFY(faults >= 0);
    QVERIFY2(faults < long(bytes / kPage / 8), qPrintable(QStringLiteral("%1 faults").arg(faults)));
}

VELTRIN_TEST_GUILESS_MAIN(TstUxHeap)
#include "tst_uxheap.moc"
