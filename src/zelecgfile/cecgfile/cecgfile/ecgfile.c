#include "ecgfile.h"
#include "md5.h"

#include <assert.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <stdint.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#define ECG_MD5_OFFSET    8    /* MD5 text field in the file */
#define ECG_COUNT_OFFSET  44   /* entry count in the file */

/* Little-endian 32-bit integers at an unaligned position. */
static int getInt32(const unsigned char *p){
  return (int)((unsigned)p[0] | ((unsigned)p[1]<<8) | ((unsigned)p[2]<<16) | ((unsigned)p[3]<<24));
}
static void putInt32(unsigned char *p, int v){
  unsigned u = (unsigned)v;
  p[0] = (unsigned char)u;
  p[1] = (unsigned char)(u>>8);
  p[2] = (unsigned char)(u>>16);
  p[3] = (unsigned char)(u>>24);
}

/* Allocation fault injection for the tests (ecg_test_fail_alloc). */
static int faultCountdown = 0;   /* >0: the allocation that brings it to 0 fails */
static int faultFailures = 0;    /* allocations failed by injection */
static long long allocBytes = 0; /* bytes asked for since ecg_test_fail_alloc */
static void (*xWriteHook)(const char *) = 0;

void ecg_test_fail_alloc(int n){
  faultCountdown = n>0 ? n : 0;
  faultFailures = 0;
  allocBytes = 0;
}
int ecg_test_alloc_failures(void){
  return faultFailures;
}
long long ecg_test_alloc_bytes(void){
  return allocBytes;
}
void ecg_test_set_write_hook(void (*xHook)(const char *zTmp)){
  xWriteHook = xHook;
}

/* Every allocation of the container goes through here, so that a test can
** make any one of them fail. zero: cleared memory. */
static void *ecgAlloc(size_t n, int zero){
  if( faultCountdown>0 && --faultCountdown==0 ){
    faultFailures++;
    return 0;
  }
  allocBytes += (long long)n;
  return zero ? calloc(1, n) : malloc(n);
}

/* The entry with this tag, or null. */
static ecg_opt_t *findOpt(ecg_head_t *pHead, int tag){
  ecg_opt_t *p;
  for(p=pHead->first; p; p=p->next){
    if( p->tag==tag ) return p;
  }
  return 0;
}

static void freeOpt(ecg_opt_t *p){
  if( p->ownsData ) free(p->data);
  free(p);
}

#define ECG_MAP_MIN   (1<<20)  /* file buffers from this size on are mapped, not malloc'ed */
#define ECG_HUGE_PAGE (1<<21)  /* transparent huge page size of x86-64 */
#define ECG_READ_PIECE (1<<18) /* bytes read and digested at a time */
#define ECG_DATA_ALIGN 8       /* entry data is aligned for every scalar type */

/* A buffer of n bytes for a whole file. Large ones are fresh anonymous
** mappings of whole huge pages, aligned to ECG_HUGE_PAGE and advised to use
** huge pages: the read then takes one page fault per 2 MiB instead of one
** per 4 KiB, and on a virtual machine each fault (and each first touch of a
** page, populated or not) costs a trip to the host that took most of a
** load's time. Pages are only faulted in by the read, never populated
** ahead: populating 4 KiB pages made a load several times slower there.
** Where huge pages are not available the advice is ignored and the mapping
** works with small pages. A mapping also never shares pages that a fork
** has made copy-on-write. *pnMap gets the mapped length (a multiple of
** ECG_HUGE_PAGE), 0 for a malloc'ed buffer. */
static unsigned char *allocFileBuffer(size_t n, size_t *pnMap){
  *pnMap = 0;
  if( n>=ECG_MAP_MIN ){
    size_t nMap = (n + ECG_HUGE_PAGE - 1) & ~(size_t)(ECG_HUGE_PAGE - 1);
    size_t nSpan = nMap + ECG_HUGE_PAGE;   /* room to align the start */
    unsigned char *pSpan, *p;
    size_t head;
    if( faultCountdown>0 && --faultCountdown==0 ){
      faultFailures++;
      return 0;
    }
    pSpan = (unsigned char *)mmap(0, nSpan, PROT_READ|PROT_WRITE, MAP_PRIVATE|MAP_ANONYMOUS, -1, 0);
    if( pSpan!=(unsigned char *)MAP_FAILED ){
      /* Keep the aligned nMap bytes and give the rest back, so that the
      ** buffer is one mapping that freeFileBuffer unmaps at once. */
      head = (ECG_HUGE_PAGE - ((uintptr_t)pSpan & (ECG_HUGE_PAGE - 1))) & (ECG_HUGE_PAGE - 1);
      p = pSpan + head;
      if( head>0 ) munmap(pSpan, head);
      if( nSpan - head - nMap>0 ) munmap(p + nMap, nSpan - head - nMap);
#ifdef MADV_HUGEPAGE
      madvise(p, nMap, MADV_HUGEPAGE);   /* advice only: failure leaves small pages */
#endif
      allocBytes += (long long)n;
      *pnMap = nMap;
      return p;
    }
  }
  return (unsigned char *)ecgAlloc(n, 0);
}

static void freeFileBuffer(unsigned char *p, size_t nMap){
  if( p==0 ) return;
  if( nMap ) munmap(p, nMap);
  else free(p);
}

ecg_head_t *ecg_init(void){
  ecg_head_t *pHead = (ecg_head_t *)ecgAlloc(sizeof(ecg_head_t), 1);
  if( pHead==0 ) ECG_ERROR("申请空间失败!");
  return pHead;
}

void ecg_free(ecg_head_t *pHead){
  ecg_opt_t *p, *pNext;
  if( pHead==0 ) return;
  for(p=pHead->first; p; p=pNext){
    pNext = p->next;
    freeOpt(p);
  }
  freeFileBuffer(pHead->pFile, pHead->nFileMap);
  free(pHead);
}

int ecg_failed(const ecg_head_t *pHead){
  assert( pHead!=0 );
  return pHead->failed!=0;
}

void *ecg_getopt(ecg_head_t *pHead, int tag){
  ecg_opt_t *p;
  assert( pHead!=0 );
  p = findOpt(pHead, tag);
  return p ? p->data : 0;
}

void *ecg_getopt_sized(ecg_head_t *pHead, int tag, int *pSize){
  ecg_opt_t *p;
  assert( pHead!=0 );
  p = findOpt(pHead, tag);
  if( pSize ) *pSize = p ? p->size : 0;
  return p ? p->data : 0;
}

int ecg_setopt(ecg_head_t *pHead, int tag, const void *pData, int n){
  ecg_opt_t *pNew, *pOld, *p;
  unsigned char *pCopy;

  assert( pHead!=0 );
  /* Release builds have no assertions, and a negative length would write a
  ** file that no longer loads. */
  if( n<0 || (pData==0 && n>0) ){
    ECG_ERROR("申请空间失败! no: (0x%x) size:(%d)", tag, n);
    pHead->failed = 1;
    return 0;
  }
  pNew = (ecg_opt_t *)ecgAlloc(sizeof(ecg_opt_t), 1);
  if( pNew==0 ){
    ECG_ERROR("申请空间失败!");
    pHead->failed = 1;
    return 0;
  }
  pCopy = (unsigned char *)ecgAlloc(n>0 ? (size_t)n : 1, 0);
  if( pCopy==0 ){
    ECG_ERROR("申请空间失败! no: (0x%x) size:(%d)", tag, n);
    free(pNew);
    pHead->failed = 1;
    return 0;
  }
  if( n>0 ) memcpy(pCopy, pData, (size_t)n);

  pOld = findOpt(pHead, tag);
  if( pOld ){
    if( pOld->ownsData ) free(pOld->data);
    pOld->data = pCopy;
    pOld->size = n;
    pOld->ownsData = 1;
    free(pNew);
    return 1;
  }
  pNew->tag = tag;
  pNew->size = n;
  pNew->data = pCopy;
  pNew->ownsData = 1;
  if( pHead->first==0 || tag<pHead->first->tag ){
    pNew->next = pHead->first;
    pHead->first = pNew;
    return 1;
  }
  for(p=pHead->first; p->next && p->next->tag<=tag; p=p->next){}
  pNew->next = p->next;
  p->next = pNew;
  return 1;
}

int ecg_delopt(ecg_head_t *pHead, int tag){
  ecg_opt_t *p, *pPrev = 0;
  assert( pHead!=0 );
  if( pHead->first==0 ){
    ECG_ERROR("删除结点- 头结点为空!");
    return 0;
  }
  for(p=pHead->first; p && p->tag!=tag; p=p->next) pPrev = p;
  if( p==0 ){
    ECG_ERROR("删除结点-失败！");
    return 0;
  }
  if( pPrev ){
    pPrev->next = p->next;
    ECG_INFO("删除结点-成功！");
  }else{
    pHead->first = p->next;
    ECG_INFO("删除结点-成功(head)！");
  }
  freeOpt(p);
  return 1;
}

/* The write belongs to ecg_exec and reports under its name. */
#define EXEC_ERROR(...) comm_report(1, __FILE__, "ecg_exec", __LINE__, __VA_ARGS__)

#define ECG_TMP_SUFFIX ".tmp"   /* the one temporary name of a record: zPath + this */
#define ECG_OPEN_TRIES 100      /* lock races lost before giving up */

/* Open and lock the temporary file zTmp of a record. The lock is taken on
** the file the name holds at that moment: when another writer has renamed
** its temporary over the record (or removed it) in the meantime, the
** descriptor is no longer the file behind the name, and the open starts
** again. Returns the locked descriptor or -1. */
static int openLockedTemp(const char *zTmp){
  int tries;
  for(tries=0; tries<ECG_OPEN_TRIES; tries++){
    struct stat stFd, stName;
    int fd = open(zTmp, O_WRONLY|O_CREAT|O_CLOEXEC, 0600);
    if( fd<0 ) return -1;
    while( flock(fd, LOCK_EX)!=0 ){
      if( errno!=EINTR ){ close(fd); return -1; }
    }
    if( fstat(fd, &stFd)==0 && stat(zTmp, &stName)==0
     && stFd.st_dev==stName.st_dev && stFd.st_ino==stName.st_ino ){
      return fd;
    }
    close(fd);
  }
  errno = EAGAIN;
  return -1;
}

/* Flush the directory that holds zPath, so that a rename in it is on disk.
** 1 on success; a file system that cannot flush directories counts as done. */
static int syncDirectory(const char *zPath){
  const char *zSlash = strrchr(zPath, '/');
  char *zDir;
  int fd, ok = 1;
  if( zSlash==0 ){
    zDir = strdup(".");
  }else{
    size_t n = zSlash==zPath ? 1 : (size_t)(zSlash - zPath);
    zDir = strndup(zPath, n);
  }
  if( zDir==0 ) return 0;
  fd = open(zDir, O_RDONLY|O_DIRECTORY|O_CLOEXEC);
  if( fd<0 || (fsync(fd)!=0 && errno!=EINVAL && errno!=EROFS) ) ok = 0;
  if( fd>=0 ) close(fd);
  free(zDir);
  return ok;
}

/* Write n bytes to the temporary file beside zPath and rename it over zPath.
** Returns 1 on success; on failure the temporary file is removed and zPath
** is untouched. */
static int replaceFile(const char *zPath, const unsigned char *pBuf, size_t n){
  size_t nPath = strlen(zPath);
  char *zTmp = (char *)ecgAlloc(nPath + sizeof(ECG_TMP_SUFFIX), 0);
  int fd;
  size_t done = 0;
  int ok = 0;

  if( zTmp==0 ){
    EXEC_ERROR("申请空间失败! (%zu)", nPath);
    return 0;
  }
  memcpy(zTmp, zPath, nPath);
  memcpy(zTmp + nPath, ECG_TMP_SUFFIX, sizeof(ECG_TMP_SUFFIX));
  fd = openLockedTemp(zTmp);
  if( fd<0 ){
    EXEC_ERROR("cant open the file [%s]", zPath);
    free(zTmp);
    return 0;
  }
  {
    /* The new file keeps the access rights of the one it replaces; a new
    ** record is patient data, readable and writable by its owner only
    ** (also when a killed writer left its temporary file behind). */
    struct stat st;
    if( stat(zPath, &st)==0 && S_ISREG(st.st_mode) ) fchmod(fd, st.st_mode & 07777);
    else fchmod(fd, S_IRUSR|S_IWUSR);
  }
  /* A temporary file left by a killed writer is still full: start empty. */
  if( ftruncate(fd, 0)!=0 ){
    EXEC_ERROR("write error [%s]: %s", zPath, strerror(errno));
  }else{
    while( done<n ){
      ssize_t w = write(fd, pBuf + done, n - done);
      if( w<0 && errno==EINTR ) continue;
      if( w<=0 ) break;
      done += (size_t)w;
    }
    if( done!=n ){
      EXEC_ERROR("write error [%s]: %s", zPath, strerror(errno));
    }else{
      if( xWriteHook ) xWriteHook(zTmp);
      if( fsync(fd)!=0 ){
        EXEC_ERROR("flush error [%s]: %s", zPath, strerror(errno));
      }else if( rename(zTmp, zPath)!=0 ){
        EXEC_ERROR("cant replace the file [%s]: %s", zPath, strerror(errno));
      }else if( !syncDirectory(zPath) ){
        /* The record is replaced; only its survival of a power loss is in doubt. */
        EXEC_ERROR("flush error [%s]: %s", zPath, strerror(errno));
      }else{
        ok = 1;
      }
    }
  }
  /* A failed write removes its temporary file while still holding the lock
  ** (a waiting writer then finds the name gone and starts again); after a
  ** rename the name is no longer this file and is left alone. */
  if( !ok ){
    struct stat stFd, stName;
    if( fstat(fd, &stFd)==0 && stat(zTmp, &stName)==0
     && stFd.st_dev==stName.st_dev && stFd.st_ino==stName.st_ino ){
      unlink(zTmp);
    }
  }
  if( close(fd)!=0 ) ok = 0;
  free(zTmp);
  return ok;
}

int ecg_exec(ecg_head_t *pHead, const char *zPath){
  ecg_opt_t *p;
  long long n = 0, total;      /* entries and file size */
  long long offset;            /* next block's offset */
  unsigned char *pBuf;
  int i, ok;

  assert( pHead!=0 );
  if( pHead->failed ){
    ECG_ERROR("容器中有字段写入失败，拒绝保存! [%s]", zPath ? zPath : "");
    return 0;
  }
  if( zPath==0 || zPath[0]==0 ){
    ECG_ERROR("cant open the file [%s]", zPath ? zPath : "");
    return 0;
  }
  total = ECG_HEAD_SIZE;
  for(p=pHead->first; p; p=p->next){
    n++;
    total += ECG_CATALOG_PAIR + 4 + p->size;
  }
  if( total>0x7fffffffLL ){
    ECG_ERROR("申请空间失败! (%lld)", total);
    return 0;
  }
  pBuf = (unsigned char *)ecgAlloc((size_t)total, 1);
  if( pBuf==0 ){
    ECG_ERROR("申请空间失败! (%lld)", total);
    return 0;
  }

  pHead->count = (int)n;
  offset = ECG_HEAD_SIZE + ECG_CATALOG_PAIR*n;
  for(p=pHead->first, i=0; p; p=p->next, i++){
    putInt32(pBuf + ECG_HEAD_SIZE + ECG_CATALOG_PAIR*i, p->tag);
    putInt32(pBuf + ECG_HEAD_SIZE + ECG_CATALOG_PAIR*i + 4, (int)offset);
    putInt32(pBuf + offset, p->size);
    if( p->size>0 ) memcpy(pBuf + offset + 4, p->data, (size_t)p->size);
    p->offset = (int)offset;
    offset += 4 + p->size;
  }
  if( offset!=total ){
    ECG_ERROR("验证失败!total_mem: %lld \t offset: %lld ", total, offset);
    free(pBuf);
    return 0;
  }

  memset(pHead->md5, 0, sizeof(pHead->md5));
  if( md5_text(pBuf + ECG_HEAD_SIZE, (size_t)(total - ECG_HEAD_SIZE), pHead->md5)==0 ){
    ECG_ERROR("md5 error");
    free(pBuf);
    return 0;
  }
  putInt32(pBuf, pHead->reserved1);
  putInt32(pBuf + 4, pHead->reserved2);
  memcpy(pBuf + ECG_MD5_OFFSET, pHead->md5, ECG_MD5_FIELD_SIZE);
  putInt32(pBuf + ECG_COUNT_OFFSET, pHead->count);

  ok = replaceFile(zPath, pBuf, (size_t)total);
  free(pBuf);
  return ok;
}

/* How far to shift a file in its buffer so that the data of its waveform
** block (the one block worth not copying) lands on an ECG_DATA_ALIGN
** boundary: read from the head and the catalogue; 0 when there is none. */
static size_t waveformShift(int fd, size_t size){
  unsigned char aHead[ECG_HEAD_WORDS_SIZE];
  unsigned char aPairs[64*ECG_CATALOG_PAIR];
  long long count, i = 0;
  if( pread(fd, aHead, sizeof(aHead), 0)!=(ssize_t)sizeof(aHead) ) return 0;
  count = getInt32(aHead + ECG_COUNT_OFFSET);
  if( count<=0 || ECG_HEAD_SIZE + ECG_CATALOG_PAIR*count>(long long)size ) return 0;
  while( i<count ){
    long long nPair = count - i<64 ? count - i : 64, k;
    size_t nByte = (size_t)nPair*ECG_CATALOG_PAIR;
    if( pread(fd, aPairs, nByte, (off_t)(ECG_HEAD_SIZE + ECG_CATALOG_PAIR*i))!=(ssize_t)nByte ) return 0;
    for(k=0; k<nPair; k++){
      if( getInt32(aPairs + ECG_CATALOG_PAIR*k)==ECG_NO_WAVEFORM_DATA ){
        unsigned off = (unsigned)getInt32(aPairs + ECG_CATALOG_PAIR*k + 4) + 4;
        return (ECG_DATA_ALIGN - off % ECG_DATA_ALIGN) % ECG_DATA_ALIGN;
      }
    }
    i += nPair;
  }
  return 0;
}

/* Read the whole regular file at zPath into one new buffer, at *pShift
** bytes from its start (see waveformShift) and with a zero byte behind the
** data, digesting bytes ECG_HEAD_SIZE.. on the way (each piece while it is
** still in the cache) into zMd5. Returns the buffer's start; the file's
** size goes to *pSize and the mapped length to *pnMap (see
** allocFileBuffer). Null when the file cannot be opened or read, is empty,
** or its digest fails; a file shorter than the head is read without a
** digest (zMd5 empty). */
static unsigned char *readWholeFile(const char *zPath, long *pSize, size_t *pnMap, size_t *pShift,
                                    char *zMd5){
  struct stat st;
  unsigned char *pBase = 0, *pBuf = 0;
  md5_stream *pDigest = 0;
  size_t done = 0, size;
  int fd, ok;

  *pSize = 0;
  *pnMap = 0;
  *pShift = 0;
  zMd5[0] = 0;
  if( zPath==0 ) return 0;
  /* Without blocking: a FIFO (or a device) named as a record would wait
  ** for a writer for ever. Such a file is refused below; a regular file
  ** reads the same either way. */
  fd = open(zPath, O_RDONLY|O_CLOEXEC|O_NONBLOCK);
  if( fd<0 ) return 0;
  if( fstat(fd, &st)!=0 || !S_ISREG(st.st_mode) || st.st_size<=0
   || (unsigned long long)st.st_size>=0x7fffffffULL ){
    close(fd);
    return 0;
  }
  size = (size_t)st.st_size;
  *pShift = waveformShift(fd, size);
  pBase = allocFileBuffer(size + 1 + ECG_DATA_ALIGN, pnMap);
  pBuf = pBase ? pBase + *pShift : 0;
  if( pBuf && size>=ECG_HEAD_SIZE ) pDigest = md5_stream_new();
  while( pBuf && done<size ){
    size_t want = size - done<ECG_READ_PIECE ? size - done : ECG_READ_PIECE;
    ssize_t r = read(fd, pBuf + done, want);
    if( r<0 && errno==EINTR ) continue;
    if( r<=0 ) break;
    if( pDigest && done + (size_t)r>ECG_HEAD_SIZE ){
      size_t from = done<ECG_HEAD_SIZE ? ECG_HEAD_SIZE : done;
      md5_stream_update(pDigest, pBuf + from, done + (size_t)r - from);
    }
    done += (size_t)r;
  }
  close(fd);
  ok = pBuf!=0 && done==size;
  if( size>=ECG_HEAD_SIZE ){
    ok = md5_stream_finish(pDigest, zMd5) && ok;   /* finish also frees the stream */
  }
  if( !ok ){
    freeFileBuffer(pBase, *pnMap);
    *pnMap = 0;
    return 0;
  }
  pBuf[size] = 0;
  *pSize = (long)size;
  return pBase;
}

static int compareInt(const void *a, const void *b){
  int x = *(const int *)a, y = *(const int *)b;
  return (x>y) - (x<y);
}

/* 1 when the blocks of the count catalogue pairs (already checked to lie
** inside the file of size bytes) are pairwise disjoint. Every block has its
** 4-byte length, so two entries naming one block overlap too. A file with
** aliased blocks would make every reader of it read one block many times
** over; writers never produce one. */
static int blocksAreDisjoint(const unsigned char *pBuf, int count){
  int *aOffset;
  int i, ok = 1;
  if( count<2 ) return 1;
  aOffset = (int *)ecgAlloc((size_t)count*sizeof(int), 0);
  if( aOffset==0 ) return 0;
  for(i=0; i<count; i++){
    aOffset[i] = getInt32(pBuf + ECG_HEAD_SIZE + ECG_CATALOG_PAIR*i + 4);
  }
  qsort(aOffset, (size_t)count, sizeof(int), compareInt);
  for(i=0; ok && i+1<count; i++){
    long long end = (long long)aOffset[i] + 4 + getInt32(pBuf + aOffset[i]);
    if( end>aOffset[i+1] ) ok = 0;
  }
  free(aOffset);
  return ok;
}

ecg_head_t *ecg_load(const char *zPath){
  unsigned char *pBase, *pBuf;   /* the file's buffer, and the file in it */
  long size;                     /* file size */
  size_t nMap;                   /* mapped length of pBase, 0 when malloc'ed */
  size_t shift;                  /* pBuf - pBase */
  ecg_head_t *pHead;
  ecg_opt_t **ppTail;
  char zMd5[MD5_TEXT_SIZE];
  long long catalogEnd;
  int i;

  pBase = readWholeFile(zPath, &size, &nMap, &shift, zMd5);
  if( pBase==0 || size<ECG_HEAD_SIZE ){
    ECG_ERROR("文件读取失败! 加载可变心电文件:(%s) \t 大小:(%ld)", zPath ? zPath : "", size);
    freeFileBuffer(pBase, nMap);
    return 0;
  }
  pHead = ecg_init();
  if( pHead==0 ){
    freeFileBuffer(pBase, nMap);
    return 0;
  }
  pBuf = pBase + shift;
  pHead->pFile = pBase;
  pHead->nFileMap = nMap;
  pHead->reserved1 = getInt32(pBuf);
  pHead->reserved2 = getInt32(pBuf + 4);
  memcpy(pHead->md5, pBuf + ECG_MD5_OFFSET, ECG_MD5_FIELD_SIZE);
  pHead->md5[ECG_MD5_FIELD_SIZE-1] = 0;
  pHead->count = getInt32(pBuf + ECG_COUNT_OFFSET);

  if( strncasecmp(zMd5, pHead->md5, 32)!=0 ){
    ECG_ERROR("MD5验证失败! file_md5:(%s) -- (%s) ", pHead->md5, zMd5);
    goto failed;
  }

  /* The checksum only proves the bytes are as written; the layout must
  ** still be checked before anything is read through it. */
  catalogEnd = ECG_HEAD_SIZE + (long long)ECG_CATALOG_PAIR*pHead->count;
  if( pHead->count<0 || catalogEnd>size ){
    ECG_ERROR("目录越界! count:(%d) 大小:(%ld)", pHead->count, size);
    goto failed;
  }
  for(i=0; i<pHead->count; i++){
    const unsigned char *pPair = pBuf + ECG_HEAD_SIZE + ECG_CATALOG_PAIR*i;
    int tag = getInt32(pPair);
    long long offset = getInt32(pPair + 4);
    long long len;
    if( offset<catalogEnd || offset + 4>size ){
      ECG_ERROR("数据块越界! no:(0x%x) offset:(%lld)", tag, offset);
      goto failed;
    }
    len = getInt32(pBuf + offset);
    if( len<0 || offset + 4 + len>size ){
      ECG_ERROR("数据块越界! no:(0x%x) size:(%lld)", tag, len);
      goto failed;
    }
  }
  if( !blocksAreDisjoint(pBuf, pHead->count) ){
    ECG_ERROR("数据块重叠! count:(%d)", pHead->count);
    goto failed;
  }

  /* The entries borrow their data from the file buffer; a later set gives
  ** an entry its own memory. */
  ppTail = &pHead->first;
  for(i=0; i<pHead->count; i++){
    const unsigned char *pPair = pBuf + ECG_HEAD_SIZE + ECG_CATALOG_PAIR*i;
    int offset = getInt32(pPair + 4);
    ecg_opt_t *pOpt = (ecg_opt_t *)ecgAlloc(sizeof(ecg_opt_t), 1);
    if( pOpt==0 ){
      ECG_ERROR("申请空间失败! no: (0x%x)", getInt32(pPair));
      goto failed;
    }
    pOpt->tag = getInt32(pPair);
    pOpt->offset = offset;
    pOpt->size = getInt32(pBuf + offset);
    pOpt->data = pBuf + offset + 4;
    pOpt->ownsData = 0;
    /* Readers cast entry data to their types: a block that the file puts
    ** off the alignment gets a copy of its own (the waveform, aligned by
    ** the shift, never needs one). */
    if( pOpt->size>0 && ((uintptr_t)pOpt->data % ECG_DATA_ALIGN)!=0 ){
      unsigned char *pCopy = (unsigned char *)ecgAlloc((size_t)pOpt->size, 0);
      if( pCopy==0 ){
        ECG_ERROR("申请空间失败! no: (0x%x) size:(%d)", pOpt->tag, pOpt->size);
        freeOpt(pOpt);
        goto failed;
      }
      memcpy(pCopy, pOpt->data, (size_t)pOpt->size);
      pOpt->data = pCopy;
      pOpt->ownsData = 1;
    }
    *ppTail = pOpt;
    ppTail = &pOpt->next;
  }
  return pHead;

failed:
  ecg_free(pHead);
  return 0;
}

void ecg_print_catalog(ecg_head_t *pHead){
  ecg_opt_t *p;
  int i = 0;
  assert( pHead!=0 );
  printf("==================================================\n");
  for(p=pHead->first; p; p=p->next, i++){
    printf("%4d -- 目录: (0x%x) \t 地址: (0x%x) \t 大小: (%4d) \t 内容: (%p) \n",
           i, p->tag, p->offset, p->size, (void *)p->data);
  }
  printf("==================================================\n");
}

/* Typed readers and writers. */

static const void *getSized(ecg_head_t *pHead, int tag, int size){
  int n = 0;
  const void *p = ecg_getopt_sized(pHead, tag, &n);
  return (p && n==size) ? p : 0;
}

int ecg_get_int(ecg_head_t *pHead, int tag, int *pOut){
  const void *p = getSized(pHead, tag, 4);
  if( p ) memcpy(pOut, p, 4);
  return p!=0;
}

int ecg_get_float(ecg_head_t *pHead, int tag, float *pOut){
  const void *p = getSized(pHead, tag, 4);
  if( p ) memcpy(pOut, p, 4);
  return p!=0;
}

int ecg_get_char(ecg_head_t *pHead, int tag, char *pOut){
  const void *p = getSized(pHead, tag, 1);
  if( p ) *pOut = *(const char *)p;
  return p!=0;
}

/* 1 when every field a reader prints or computes with lies in its range. */
static int timeInRange(const ecg_time_t *t){
  return t->sec>=0 && t->sec<=60 && t->min>=0 && t->min<=59
      && t->hour>=0 && t->hour<=23 && t->mday>=1 && t->mday<=31
      && t->mon>=0 && t->mon<=11 && t->year>=1 && t->year<=9999;
}

int ecg_get_time(ecg_head_t *pHead, int tag, ecg_time_t *pOut){
  const void *p = getSized(pHead, tag, ECG_TIME_SIZE);
  ecg_time_t t;
  if( p==0 ) return 0;
  memcpy(&t, p, ECG_TIME_SIZE);
  if( !timeInRange(&t) ) return 0;
  *pOut = t;
  return 1;
}

int ecg_get_text(ecg_head_t *pHead, int tag, char *zOut, int nOut){
  int n = 0, k = 0;
  const char *p = (const char *)ecg_getopt_sized(pHead, tag, &n);
  assert( zOut!=0 && nOut>0 );
  if( p ){
    while( k<n && k<nOut-1 && p[k] ){ zOut[k] = p[k]; k++; }
  }
  zOut[k] = 0;
  return p!=0;
}

int ecg_set_int(ecg_head_t *pHead, int tag, int v){
  return ecg_setopt(pHead, tag, &v, 4);
}

int ecg_set_float(ecg_head_t *pHead, int tag, float v){
  return ecg_setopt(pHead, tag, &v, 4);
}

int ecg_set_char(ecg_head_t *pHead, int tag, char v){
  return ecg_setopt(pHead, tag, &v, 1);
}

int ecg_set_text(ecg_head_t *pHead, int tag, const char *z){
  if( z==0 ) z = "";
  return ecg_setopt(pHead, tag, z, (int)strlen(z) + 1);
}

int ecg_set_time(ecg_head_t *pHead, int tag, const ecg_time_t *pTime){
  return ecg_setopt(pHead, tag, pTime, ECG_TIME_SIZE);
}

/* Direct file access. */

FILE *ecg_file_pointer(const char *zPath){
  FILE *fp = 0;
  /* Regular files only, opened without blocking (as in readWholeFile). */
  int fd = zPath ? open(zPath, O_RDONLY|O_CLOEXEC|O_NONBLOCK) : -1;
  if( fd>=0 ){
    struct stat st;
    if( fstat(fd, &st)==0 && S_ISREG(st.st_mode) ) fp = fdopen(fd, "rb");
    if( fp==0 ) close(fd);
  }
  if( fp==0 ) ECG_ERROR("cant open the file [%s]", zPath ? zPath : "");
  return fp;
}

void *ecg_file_getopt(FILE *fp, int tag){
  return ecg_file_getopt_sized(fp, tag, 0);
}

/* Both direct readers report under the public operation's name. */
#define GETOPT_ERROR(...) comm_report(1, __FILE__, "ecg_file_getopt", __LINE__, __VA_ARGS__)
#define GETOPT_INFO(...)  comm_report(0, __FILE__, "ecg_file_getopt", __LINE__, __VA_ARGS__)

void *ecg_file_getopt_sized(FILE *fp, int tag, int *pSize){
  unsigned char aHead[ECG_HEAD_WORDS_SIZE];
  unsigned char aPair[ECG_CATALOG_PAIR];
  unsigned char aLen[4];
  long fileSize;
  int count, i;

  if( pSize ) *pSize = 0;
  if( fp==0 ) return 0;
  fileSize = comm_getFileSize(fp);
  if( fseek(fp, 0, SEEK_SET)!=0 || fread(aHead, 1, sizeof(aHead), fp)!=sizeof(aHead) ){
    GETOPT_ERROR("ecg_file_getopt -- read marks error!");
    return 0;
  }
  count = getInt32(aHead + ECG_COUNT_OFFSET);
  for(i=0; i<count; i++){
    long offset;
    int len;
    char *pData;
    if( fseek(fp, ECG_HEAD_SIZE + (long)ECG_CATALOG_PAIR*i, SEEK_SET)!=0
     || fread(aPair, 1, sizeof(aPair), fp)!=sizeof(aPair) ){
      GETOPT_ERROR("ecg_file_getopt -- read catalog error!");
      return 0;
    }
    if( getInt32(aPair)!=tag ) continue;
    offset = getInt32(aPair + 4);
    if( offset<0 || fseek(fp, offset, SEEK_SET)!=0 || fread(aLen, 1, 4, fp)!=4 ){
      GETOPT_ERROR("ecg_file_getopt -- read data size error!");
      return 0;
    }
    len = getInt32(aLen);
    GETOPT_INFO("data_size:(%d)", len);
    if( len<=0 ) return 0;
    /* A length beyond the file is a short read, found before allocating it. */
    pData = offset + 4 + (long)len<=fileSize ? (char *)calloc(1, (size_t)len + 1) : 0;
    if( pData==0 || fread(pData, 1, (size_t)len, fp)!=(size_t)len ){
      GETOPT_ERROR("ecg_file_getopt -- read data error!");
      free(pData);
      return 0;
    }
    if( pSize ) *pSize = len;
    return pData;
  }
  return 0;
}

static const char *const azTypeName[] = {
  "标准心电图", "向量心电图", "时间向量心电图", "晚心位 ", "频谱", "QT离散度", "心率变异性", "节律分析"
};

static const char *const azLeadSystemName[] = {
  "标准导联体系", "后壁导联体系", "右胸导联体系", "右胸后壁导联体系", "上一肋间导联体系",
  "下一肋间导联体系", "FRANK导联体系", "CUBRERA导联体系", "Custom(自定义)"
};

const char *ecg_type_name(int type){
  return (type>=0 && type<8) ? azTypeName[type] : 0;
}

const char *ecg_lead_system_name(int leadSystem){
  return (leadSystem>=0 && leadSystem<9) ? azLeadSystemName[leadSystem] : 0;
}

int ecg_read_file_type(const char *zPath){
  FILE *fp = ecg_file_pointer(zPath);
  void *p;
  int type = -1, n = 0;
  if( fp==0 ) return -1;
  p = ecg_file_getopt_sized(fp, ECG_NO_BASE_TYPE, &n);
  fclose(fp);
  if( p==0 || n!=4 ){
    free(p);
    return -1;
  }
  memcpy(&type, p, 4);
  free(p);
  printf("ecg file type: (%d)\n", type);
  if( ecg_type_name(type) ) printf("ecg file type: (%s)\n", ecg_type_name(type));
  return type;
}

const char *ecg_read_patient_id(const char *zPath){
  static char zId[64];
  FILE *fp = ecg_file_pointer(zPath);
  char *p;
  zId[0] = 0;
  if( fp==0 ) return zId;
  p = (char *)ecg_file_getopt(fp, ECG_NO_PATIENT_ID);
  fclose(fp);
  if( p ){
    strncpy(zId, p, sizeof(zId) - 1);
    zId[sizeof(zId) - 1] = 0;
    free(p);
  }
  return zId;
}
