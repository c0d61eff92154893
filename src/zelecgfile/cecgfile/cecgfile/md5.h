/*
** MD5 digests (RFC 1321) as the record file uses them.
*/
#ifndef CECGFILE_MD5_H
#define CECGFILE_MD5_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MD5_TEXT_SIZE 33   /* 32 hexadecimal characters and the NUL */

/* Digest of n bytes at p as 32 lower-case hexadecimal characters and a NUL.
** Written into zOut (at least MD5_TEXT_SIZE bytes) when it is not null,
** otherwise into a new buffer that the caller frees. Null on failure. */
char *md5_text(const void *p, size_t n, char *zOut);

/* Digest of n bytes at p as 16 raw bytes in aOut. 1 on success. */
int md5_digest(const void *p, size_t n, unsigned char aOut[16]);

/* A digest fed in pieces: md5_stream_new, any number of md5_stream_update,
** then md5_stream_finish, which writes the text into zOut (at least
** MD5_TEXT_SIZE bytes), frees the stream and returns 1 on success. A null
** stream (out of memory) fails at finish. */
typedef struct md5_stream md5_stream;
md5_stream *md5_stream_new(void);
int md5_stream_update(md5_stream *pStream, const void *p, size_t n);
int md5_stream_finish(md5_stream *pStream, char *zOut);

/* Digest of the file at zPath, read in 512-byte pieces, as text into zOut
** (at least MD5_TEXT_SIZE bytes). 1 on success, 0 when it cannot be read. */
int md5_file(const char *zPath, char *zOut);

#ifdef __cplusplus
}
#endif

#endif /* CECGFILE_MD5_H */
