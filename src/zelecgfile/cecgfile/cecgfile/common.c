/*
 * Reads whole files into zero-terminated buffers, reports file size and existence, sets up
 * recursive mutexes, and supplies the library's clock and diagnostic output. comm_now is the one
 * clock source: comm_getLocalTime and comm_getTimeString both read through it, so a time set with
 * comm_setFixedTime reaches every time stamp they build. comm_report prints each message as a
 * coloured block and is reached through the ECG_ERROR and ECG_INFO macros.
 */
#include "common.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

static time_t fixedTime = 0;   /* 0: the system clock */

char *comm_getFileData(const char *zPath, long *pLen){
  FILE *fp;
  long size;
  char *zBuf;
  size_t nRead;

  if( zPath==0 ) return 0;
  fp = fopen(zPath, "rb");
  if( fp==0 ){
    ECG_ERROR("cant open the file [%s]", zPath);
    return 0;
  }
  size = comm_getFileSize(fp);
  if( size<0 ){
    ECG_ERROR("file read error");
    fclose(fp);
    return 0;
  }
  /* A positive *pLen smaller than the file caps the read at that many bytes; zero, a negative
     value or a larger value reads the whole file. */
  if( pLen && *pLen>0 && *pLen<size ) size = *pLen;
  zBuf = (char *)malloc((size_t)size + 1);
  if( zBuf==0 ){
    ECG_ERROR("申请空间失败! (%ld)", size + 1);
    fclose(fp);
    return 0;
  }
  /* An empty file skips fread, so the result is a buffer holding only the terminating zero and
     *pLen becomes 0. */
  nRead = size>0 ? fread(zBuf, 1, (size_t)size, fp) : 0;
  fclose(fp);
  if( nRead!=(size_t)size ){
    ECG_ERROR("file read error");
    free(zBuf);
    return 0;
  }
  zBuf[size] = 0;
  if( pLen ) *pLen = size;
  return zBuf;
}

long comm_getFileSize(FILE *fp){
  long here, size;
  if( fp==0 ) return -1;
  here = ftell(fp);
  if( here<0 || fseek(fp, 0, SEEK_END)!=0 ) return -1;
  size = ftell(fp);
  /* Returns to where the caller's position was, so reading the size does not move the stream. */
  fseek(fp, here, SEEK_SET);
  return size;
}

int comm_fileExists(const char *zPath){
  struct stat st;
  if( zPath==0 ) return 0;
  return stat(zPath, &st)==0;
}

void comm_init_recursive_mutex(pthread_mutex_t *pMutex){
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(pMutex, &attr);
  pthread_mutexattr_destroy(&attr);
}

void comm_setFixedTime(time_t t){
  fixedTime = t;
}

time_t comm_now(void){
  struct timespec ts;
  if( fixedTime ) return fixedTime;
  /* Not time(0): on Linux that reads the tick-updated coarse clock, which
  ** still shows the previous second for up to a tick after it has turned.
  ** Records are named by this second and patient ids come from the fine
  ** clock (QDateTime), so both must read the same clock. */
  if( clock_gettime(CLOCK_REALTIME, &ts)!=0 ) return time(0);
  return ts.tv_sec;
}

void comm_getLocalTime(ecg_time_t *pTime){
  time_t now = comm_now();
  struct tm tmNow;
  localtime_r(&now, &tmNow);
  pTime->sec = tmNow.tm_sec;
  pTime->min = tmNow.tm_min;
  pTime->hour = tmNow.tm_hour;
  pTime->mday = tmNow.tm_mday;
  pTime->mon = tmNow.tm_mon;
  pTime->year = tmNow.tm_year + 1900;
  pTime->wday = tmNow.tm_wday;
  pTime->yday = tmNow.tm_yday;
  pTime->isdst = tmNow.tm_isdst;
}

void comm_getTimeString(char *zBuf){
  ecg_time_t t;
  comm_getLocalTime(&t);
  /* The month is stored from 0, hence the +1; year % 10000 keeps the year to four digits, so the
     string is always 14 digits plus its terminator. */
  sprintf(zBuf, "%d%.2d%.2d%.2d%.2d%.2d", t.year % 10000, t.mon + 1, t.mday,
          t.hour, t.min, t.sec);
}

void comm_report(int isError, const char *zFile, const char *zFunc, int line,
                 const char *zFormat, ...){
  va_list ap;
  /* The escape codes turn the terminal text red for errors and blue for information; the final
     printf resets the colour. */
  printf("%s\nFile:[%s]\nFunc:[%s]\nLine:[%d]\n", isError ? "\033[31m" : "\033[34m",
         zFile, zFunc, line);
  va_start(ap, zFormat);
  vprintf(zFormat, ap);
  va_end(ap);
  printf("\n\033[0m\n");
  fflush(stdout);
}
