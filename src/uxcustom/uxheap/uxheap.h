#ifndef UXHEAP_H
#define UXHEAP_H

// The program's big pictures (page backgrounds, ECG paper, wave layers, each
// as large as a window: megabytes) and the heap they come from.
//
// By default the C library maps each such block afresh and unmaps it when
// it is freed, so every new picture faults its pages in again on the GUI
// thread: tens of milliseconds when the main window or a page first shows.
#include <functional>

namespace UxHeap {

// From now on blocks below 64 MB come from the heap, and memory freed there
// stays with the program for the next picture. Call it first thing in
// main(), before any window exists.
void keepLargeBlocks();

// Faults in the heap's first 48 MB, a slice per turn of the calling thread's
// event loop (4 MB every 10 ms), and hands them back to the heap, which
// keeps them: the first pages' pictures then take memory the program has.
// Call it once the first window shows (the login window waits for the user
// meanwhile), after keepLargeBlocks(). Needs a QCoreApplication; done, if
// given, is called when the last slice is in.
void warmUp(const std::function<void()> &done = {});

// The bytes warmUp() faults in.
constexpr unsigned long long kWarmBytes = 48ull * 1024 * 1024;

} // namespace UxHeap

#endif // UXHEAP_H
