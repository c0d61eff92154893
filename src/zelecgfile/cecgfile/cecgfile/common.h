/*
** Small file, time and diagnostic helpers of the ECG core library.
*/
#ifndef CECGFILE_COMMON_H
#define CECGFILE_COMMON_H

#include <pthread.h>
#include <stdio.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A time record as stored in the time tags: nine 32-bit integers, the year
** in full (for example 2021) and the month counted from 0. */
typedef struct ecg_time_t {
  int sec;
  int min;
  int hour;
  int mday;   /* 1-31 */
  int mon;    /* 0-11 */
  int year;   /* full year */
  int wday;   /* 0-6, Sunday 0 */
  int yday;   /* 0-365 */
  int isdst;
} ecg_time_t;

#define ECG_TIME_SIZE 36

/* Read the whole file at zPath, or its first *pLen bytes when pLen points
** to a positive number, into a new buffer with one extra zero byte behind
** the data. The number of bytes read is stored in *pLen when pLen is not
** null. Returns null on failure; the caller frees the buffer. */
char *comm_getFileData(const char *zPath, long *pLen);

/* Size in bytes of an open file; its position is left unchanged. -1 when
** the size cannot be told. */
long comm_getFileSize(FILE *fp);

/* 1 when zPath is not null and names an existing file or directory. */
int comm_fileExists(const char *zPath);

/* Fill *pTime with the current local time (full year, month 0-11). */
void comm_getLocalTime(ecg_time_t *pTime);

/* Write the current local time as 14 digits (year to second) into zBuf,
** which must hold at least 15 bytes. */
void comm_getTimeString(char *zBuf);

/* The clock behind comm_getLocalTime and comm_getTimeString. Tests fix it
** with a non-zero time; 0 returns to the system clock. */
void comm_setFixedTime(time_t t);
time_t comm_now(void);

/* Initialise *pMutex as a recursive mutex (a thread that holds it may take
** it again). For the library's process-wide locks, from pthread_once. */
void comm_init_recursive_mutex(pthread_mutex_t *pMutex);

/* Diagnostics: one block on standard output naming the source file, the
** function and the line; errors red, information blue. Never stops the
** process. */
void comm_report(int isError, const char *zFile, const char *zFunc, int line,
                 const char *zFormat, ...)
#if defined(__GNUC__)
  __attribute__((format(printf, 5, 6)))
#endif
  ;

#define ECG_ERROR(...) comm_report(1, __FILE__, __func__, __LINE__, __VA_ARGS__)
#define ECG_INFO(...)  comm_report(0, __FILE__, __func__, __LINE__, __VA_ARGS__)

#ifdef __cplusplus
}
#endif

#endif /* CECGFILE_COMMON_H */
