#ifndef UXWORKERPRIORITY_H
#define UXWORKERPRIORITY_H

// Background work (exports, list reads, record saving, log reads) runs at a
// lower scheduling priority than the window's thread, so that on a machine
// with few cores a click or a repaint does not wait for a core behind it.
// The workers still take every core that is free: only the order changes
// when the window's thread wants one.
namespace UxWorkerPriority {

// Lowers the calling thread (not the process) to the background priority;
// the window's thread must never call it. Returns false where the system
// refused, which leaves the thread as it was.
bool lowerCurrentThread();

// The calling thread's nice value (0 for a normal thread).
int currentThreadNice();

} // namespace UxWorkerPriority

#endif // UXWORKERPRIORITY_H
