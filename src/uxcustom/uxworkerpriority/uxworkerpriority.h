#ifndef UXWORKERPRIORITY_H
#define UXWORKERPRIORITY_H

// Work off the window's thread runs at a lower scheduling priority than
// the window's thread, so that on a machine with few cores a click or a
// repaint does not wait for a core behind it. The workers still take every
// core that is free: only the shares change when the window's thread wants
// the same core.
//
// Two levels: background work the user does not wait for (list reads,
// record saving, log reads, user management) runs at nice 10 and yields
// most of a shared core; a job the user asked for and waits on (a print, an
// export) keeps the normal priority, so that on one busy core it does not
// crawl. The window's thread still comes first when it wakes: it sleeps most
// of the time, and the scheduler lets a thread that slept run before one
// that has been running.
namespace UxWorkerPriority {

enum class Work {
    Background,   // nice 10: about a tenth of a busy normal thread's share
    UserJob       // the normal priority: an equal share
};

// Lowers the calling thread (not the process) to the work's priority (a
// user's job stays as it is); the window's thread must never call it. A
// background thread already lower keeps its nice value. Returns false where
// the system refused, which leaves the thread as it was.
bool lowerCurrentThread(Work work = Work::Background);

// The calling thread's nice value (0 for a normal thread).
int currentThreadNice();

} // namespace UxWorkerPriority

#endif // UXWORKERPRIORITY_H
