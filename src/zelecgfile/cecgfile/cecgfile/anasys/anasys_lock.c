#include "anasys_lock.h"

#include <pthread.h>

static pthread_once_t lockOnce = PTHREAD_ONCE_INIT;
static pthread_mutex_t anaMutex;

static void initLock(void){
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&anaMutex, &attr);
  pthread_mutexattr_destroy(&attr);
}

void anasys_lock(void){
  pthread_once(&lockOnce, initLock);
  pthread_mutex_lock(&anaMutex);
}

void anasys_unlock(void){
  pthread_mutex_unlock(&anaMutex);
}
