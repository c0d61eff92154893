/*
** The ECG record file container.
**
** A record file is a 128-byte head, a catalogue of (tag, offset) pairs and one
** length-prefixed block per tag. All integers are 32-bit little-endian. The
** head holds the MD5 text of every byte from offset 128 to the end of the file.
**
**   offset 0    reserved word
**   offset 4    reserved word
**   offset 8    MD5 text: 32 lower-case hex characters, NUL, zero bytes (36 bytes)
**   offset 44   n, the number of entries
**   offset 48   zero bytes up to 128
**   offset 128  n pairs {tag, absolute offset of the block}
**   then        n blocks {length L, L bytes}, packed, in catalogue order
*/
#ifndef CECGFILE_ECGFILE_H
#define CECGFILE_ECGFILE_H

#include <stdio.h>

#include "common.h"
#include "ecgtags.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ECG_HEAD_SIZE      128   /* bytes before the catalogue */
#define ECG_HEAD_WORDS_SIZE 48   /* bytes of the head that carry data */
#define ECG_MD5_FIELD_SIZE  36   /* bytes of the MD5 text field */
#define ECG_CATALOG_PAIR     8   /* bytes of one catalogue pair */

/* One entry of a container. */
typedef struct ecg_opt_t {
  int tag;                  /* tag number */
  int offset;               /* block offset in the file last read or written; 0 if new */
  int size;                 /* data length in bytes */
  unsigned char *data;      /* the data: the entry's own memory, or inside the loaded file */
  struct ecg_opt_t *next;   /* next entry */
  int ownsData;             /* 1 when data is the entry's own allocation */
} ecg_opt_t;

/* One container in memory. The first twelve words mirror bytes 0-47 of the file. */
typedef struct ecg_head_t {
  int reserved1;
  int reserved2;
  char md5[ECG_MD5_FIELD_SIZE];
  int count;                /* entries at the last load or write */
  ecg_opt_t *first;         /* entry list, null when empty */
  unsigned char *pFile;     /* the file ecg_load read; loaded entries point into it */
  size_t nFileMap;          /* bytes mapped for pFile, 0 when it was allocated with malloc */
  int failed;               /* sticky: 1 once a set failed (see ecg_failed) */
} ecg_head_t;

/* A new empty container, or null when memory runs out. Free with ecg_free. */
ecg_head_t *ecg_init(void);

/* Read and verify the file at zPath. Returns a new container holding every
** entry, or null when the file cannot be read, is not a regular file (a
** FIFO is refused at once, never waited for), is shorter than 128 bytes,
** fails the MD5 check, has a count, catalogue offset or block length that
** points outside the file, or has two catalogue entries whose blocks
** overlap. The file is read once into one buffer that the entries point
** into (placed so that the waveform's data is aligned; a block the file
** leaves off the alignment is copied), so a load takes memory in
** proportion to the file's size. */
ecg_head_t *ecg_load(const char *zPath);

/* The data of the entry with this tag, null when absent. The pointer stays
** valid until the entry is replaced or removed or the container is freed,
** and is aligned for every scalar type (8 bytes). */
void *ecg_getopt(ecg_head_t *pHead, int tag);

/* Like ecg_getopt, and stores the data length in *pSize (0 when absent). */
void *ecg_getopt_sized(ecg_head_t *pHead, int tag, int *pSize);

/* Store a copy of n bytes at pData under tag, replacing the data of an
** existing entry in place or inserting a new entry in ascending tag order.
** Returns 1 on success, 0 when memory runs out or n is negative (nothing
** changes then, except that the container is marked failed). */
int ecg_setopt(ecg_head_t *pHead, int tag, const void *pData, int n);

/* 1 once a set on this container has failed, else 0. The mark is sticky,
** like a "malloc failed" flag: the container has lost a field its caller
** meant to store, so ecg_exec refuses to write it and the caller's save
** reports failure however many sets came after. Only a fresh container
** (ecg_init, ecg_load) starts unmarked. */
int ecg_failed(const ecg_head_t *pHead);

/* Remove the entry with this tag. 1 when removed, 0 when it was absent. */
int ecg_delopt(ecg_head_t *pHead, int tag);

/* Write the container to zPath. The file is written beside the target under
** the temporary name zPath + ".tmp", flushed and renamed over it, and the
** directory is flushed, so a failed write leaves the previous file as it
** was and the new name survives a power loss. Concurrent writers of one
** record take turns on the temporary file (an advisory lock on it); one left
** behind by a killed writer is reused and so removed by the next save of
** that record. 1 on success, 0 on failure or when the container is marked
** failed (ecg_failed). */
int ecg_exec(ecg_head_t *pHead, const char *zPath);

/* Test seams; not for production callers, not thread-safe.
**
** ecg_test_fail_alloc(n): the n-th memory allocation the container makes
** from now on (in ecg_init, ecg_load, ecg_setopt, ecg_exec) fails; 0 turns
** the fault off. ecg_test_alloc_failures() tells how many allocations
** failed that way since the last ecg_test_fail_alloc, and
** ecg_test_alloc_bytes() how many bytes the container asked for since then.
**
** ecg_test_set_write_hook(xHook): ecg_exec calls xHook with the temporary
** file's name once that file holds every byte, before it is flushed and
** renamed; null removes the hook. */
void ecg_test_fail_alloc(int n);
int ecg_test_alloc_failures(void);
long long ecg_test_alloc_bytes(void);
void ecg_test_set_write_hook(void (*xHook)(const char *zTmp));

/* Free every entry, its data and the container. A null container is ignored. */
void ecg_free(ecg_head_t *pHead);

/* Diagnostic: one line per entry on standard output. */
void ecg_print_catalog(ecg_head_t *pHead);

/* Typed readers. Each returns 1 and stores the value when the tag is present
** with exactly the size of its type, else 0 and leaves *pOut unchanged. A
** time whose second, minute, hour, day, month or year lies outside its
** range (0-60, 0-59, 0-23, 1-31, 0-11, 1-9999) reads as absent, so no
** reader's arithmetic on a field can overflow. */
int ecg_get_int(ecg_head_t *pHead, int tag, int *pOut);
int ecg_get_float(ecg_head_t *pHead, int tag, float *pOut);
int ecg_get_char(ecg_head_t *pHead, int tag, char *pOut);
int ecg_get_time(ecg_head_t *pHead, int tag, ecg_time_t *pOut);

/* Copy the text of a tag into zOut (nOut bytes, always NUL-terminated,
** cut at nOut-1 bytes or at the block's end). Returns 1 when the tag is
** present, 0 otherwise (zOut is then the empty string). */
int ecg_get_text(ecg_head_t *pHead, int tag, char *zOut, int nOut);

/* Typed writers; 1 on success. A text is stored with its NUL. */
int ecg_set_int(ecg_head_t *pHead, int tag, int v);
int ecg_set_float(ecg_head_t *pHead, int tag, float v);
int ecg_set_char(ecg_head_t *pHead, int tag, char v);
int ecg_set_text(ecg_head_t *pHead, int tag, const char *z);
int ecg_set_time(ecg_head_t *pHead, int tag, const ecg_time_t *pTime);

/* Direct file access without the MD5 check. */

/* The file opened for binary reading, or null (also for anything but a
** regular file, which is never waited for). The caller closes it. */
FILE *ecg_file_pointer(const char *zPath);

/* A new zero-terminated copy of the tag's data (the caller frees it), or
** null when the tag is absent, its block is empty or the file is unreadable. */
void *ecg_file_getopt(FILE *fp, int tag);

/* Like ecg_file_getopt, and stores the data length in *pSize (0 when null). */
void *ecg_file_getopt_sized(FILE *fp, int tag, int *pSize);

/* The examination type (tag 259) of the file, -1 when it cannot be read. */
int ecg_read_file_type(const char *zPath);

/* The patient id (tag 513) of the file in a static 64-byte buffer (at most
** 63 characters); the empty string when it cannot be read. Not re-entrant. */
const char *ecg_read_patient_id(const char *zPath);

/* Names of the examination types 0-7 and lead systems 0-8; null outside. */
const char *ecg_type_name(int type);
const char *ecg_lead_system_name(int leadSystem);

/* Diagnostic dumps of a record and of its QT-dispersion tags. */
void ecg_print(ecg_head_t *pHead);
void ecg_print_qtd(ecg_head_t *pHead);

#ifdef __cplusplus
}
#endif

#endif /* CECGFILE_ECGFILE_H */
