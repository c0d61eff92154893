/*
** The one process-wide lock of the analysis library.
**
** The library keeps its working state in static storage: the full analysis,
** get_rwave_position, the streaming heart-rate detector and the median-beat
** routines all share it (the working store, the streaming detector). The
** library's entries take this lock themselves for each call; a caller that
** runs a sequence of calls or reads the working store in between holds it
** around the whole sequence. The lock is recursive, so a helper that holds
** it may call another helper that takes it too.
*/
#ifndef ANASYS_ANASYS_LOCK_H
#define ANASYS_ANASYS_LOCK_H

#ifdef __cplusplus
extern "C" {
#endif

/* Take and release the analysis lock. Calls nest; every anasys_lock() needs
** one anasys_unlock() on the same thread. */
void anasys_lock(void);
void anasys_unlock(void);

/* The number of threads blocked in anasys_lock at this moment, waiting for
** another thread to release it. A test waits for this to reach a count
** instead of sleeping and hoping the other thread got that far. */
int anasys_lock_waiters(void);

#ifdef __cplusplus
}

/* Holds the analysis lock for the lifetime of the object:
**     { AnasysLocker locker; get_rwave_position(...); }  */
class AnasysLocker
{
public:
    AnasysLocker() { anasys_lock(); }
    ~AnasysLocker() { anasys_unlock(); }
    AnasysLocker(const AnasysLocker &) = delete;
    AnasysLocker &operator=(const AnasysLocker &) = delete;
};
#endif

#endif /* ANASYS_ANASYS_LOCK_H */
