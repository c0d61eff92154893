/*
 * Wraps one recursive mutex, created on first lock, and counts the threads currently blocked on
 * it.
 */
#include "anasys_lock.h"
#include "common.h"

#include <pthread.h>

static pthread_once_t lockOnce = PTHREAD_ONCE_INIT;
static pthread_mutex_t anaMutex;
static int nWaiting = 0;   /* threads blocked in anasys_lock; atomic access only */

static void initLock(void){
  comm_init_recursive_mutex(&anaMutex);
}

void anasys_lock(void){
  pthread_once(&lockOnce, initLock);
  if( pthread_mutex_trylock(&anaMutex)==0 ) return;
  /* Counted only after trylock fails, so uncontended and nested takes never raise the waiter
     count. */
  __atomic_add_fetch(&nWaiting, 1, __ATOMIC_SEQ_CST);
  pthread_mutex_lock(&anaMutex);
  __atomic_sub_fetch(&nWaiting, 1, __ATOMIC_SEQ_CST);
}

int anasys_lock_waiters(void){
  return __atomic_load_n(&nWaiting, __ATOMIC_SEQ_CST);
}

void anasys_unlock(void){
  pthread_mutex_unlock(&anaMutex);
}
