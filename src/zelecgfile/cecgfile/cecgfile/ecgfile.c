#include "ecgfile.h"
#include "md5.h"

#include <assert.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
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

/* The entry with this tag, or null. */
static ecg_opt_t *findOpt(ecg_head_t *pHead, int tag){
  ecg_opt_t *p;
  for(p=pHead->first; p; p=p->next){
    if( p->tag==tag ) return p;
  }
  return 0;
}

static void freeOpt(ecg_opt_t *p){
  free(p->data);
  free(p);
}

ecg_head_t *ecg_init(void){
  ecg_head_t *pHead = (ecg_head_t *)calloc(1, sizeof(ecg_head_t));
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
  free(pHead);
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
    return 0;
  }
  pNew = (ecg_opt_t *)calloc(1, sizeof(ecg_opt_t));
  if( pNew==0 ){
    ECG_ERROR("申请空间失败!");
    return 0;
  }
  pCopy = (unsigned char *)malloc(n>0 ? (size_t)n : 1);
  if( pCopy==0 ){
    ECG_ERROR("申请空间失败! no: (0x%x) size:(%d)", tag, n);
    free(pNew);
    return 0;
  }
  if( n>0 ) memcpy(pCopy, pData, (size_t)n);

  pOld = findOpt(pHead, tag);
  if( pOld ){
    free(pOld->data);
    pOld->data = pCopy;
    pOld->size = n;
    free(pNew);
    return 1;
  }
  pNew->tag = tag;
  pNew->size = n;
  pNew->data = pCopy;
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

/* Write n bytes to a new file beside zPath and rename it over zPath.
** Returns 1 on success; on failure the temporary file is removed and
** zPath is untouched. */
static int replaceFile(const char *zPath, const unsigned char *pBuf, size_t n){
  static unsigned serial = 0;   /* distinguishes temporary names within the process */
  size_t nPath = strlen(zPath);
  char *zTmp = (char *)malloc(nPath + 48);
  int fd = -1, tries;
  size_t done = 0;
  int ok = 0;

  if( zTmp==0 ) return 0;
  for(tries=0; tries<100 && fd<0; tries++){
    sprintf(zTmp, "%s.%ld.%u.tmp", zPath, (long)getpid(), serial++);
    fd = open(zTmp, O_WRONLY|O_CREAT|O_EXCL|O_CLOEXEC, 0666);
    if( fd<0 && errno!=EEXIST ) break;
  }
  if( fd<0 ){
    EXEC_ERROR("cant open the file [%s]", zPath);
    free(zTmp);
    return 0;
  }
  {
    /* The new file keeps the access rights of the one it replaces. */
    struct stat st;
    if( stat(zPath, &st)==0 && S_ISREG(st.st_mode) ) fchmod(fd, st.st_mode & 07777);
  }
  while( done<n ){
    ssize_t w = write(fd, pBuf + done, n - done);
    if( w<0 && errno==EINTR ) continue;
    if( w<=0 ) break;
    done += (size_t)w;
  }
  if( done!=n ){
    EXEC_ERROR("write error [%s]: %s", zPath, strerror(errno));
  }else if( fsync(fd)!=0 ){
    EXEC_ERROR("flush error [%s]: %s", zPath, strerror(errno));
  }else{
    ok = 1;
  }
  if( close(fd)!=0 ) ok = 0;
  if( ok && rename(zTmp, zPath)!=0 ){
    EXEC_ERROR("cant replace the file [%s]: %s", zPath, strerror(errno));
    ok = 0;
  }
  if( !ok ) unlink(zTmp);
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
  pBuf = (unsigned char *)calloc(1, (size_t)total);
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

/* A read-only view of a whole file: mapped when possible, else read into a
** buffer. */
typedef struct FileView {
  unsigned char *p;
  long size;
  int mapped;
} FileView;

static int openView(const char *zPath, FileView *pView){
  struct stat st;
  int fd;
  memset(pView, 0, sizeof(*pView));
  if( zPath==0 ) return 0;
  fd = open(zPath, O_RDONLY|O_CLOEXEC);
  if( fd>=0 && fstat(fd, &st)==0 && S_ISREG(st.st_mode) && st.st_size>0 ){
    void *p = mmap(0, (size_t)st.st_size, PROT_READ, MAP_PRIVATE|MAP_POPULATE, fd, 0);
    if( p!=MAP_FAILED ){
      close(fd);
      pView->p = (unsigned char *)p;
      pView->size = (long)st.st_size;
      pView->mapped = 1;
      return 1;
    }
  }
  if( fd>=0 ) close(fd);
  pView->p = (unsigned char *)comm_getFileData(zPath, &pView->size);
  return pView->p!=0;
}

static void closeView(FileView *pView){
  if( pView->mapped ) munmap(pView->p, (size_t)pView->size);
  else free(pView->p);
  memset(pView, 0, sizeof(*pView));
}

ecg_head_t *ecg_load(const char *zPath){
  FileView view;
  const unsigned char *pBuf;
  long size;                     /* file size */
  ecg_head_t *pHead;
  ecg_opt_t **ppTail;
  char zMd5[MD5_TEXT_SIZE];
  long long catalogEnd;
  int i;

  if( !openView(zPath, &view) || view.size<ECG_HEAD_SIZE ){
    ECG_ERROR("文件读取失败! 加载可变心电文件:(%s) \t 大小:(%ld)", zPath ? zPath : "", view.size);
    closeView(&view);
    return 0;
  }
  pBuf = view.p;
  size = view.size;
  pHead = ecg_init();
  if( pHead==0 ){
    closeView(&view);
    return 0;
  }
  pHead->reserved1 = getInt32(pBuf);
  pHead->reserved2 = getInt32(pBuf + 4);
  memcpy(pHead->md5, pBuf + ECG_MD5_OFFSET, ECG_MD5_FIELD_SIZE);
  pHead->md5[ECG_MD5_FIELD_SIZE-1] = 0;
  pHead->count = getInt32(pBuf + ECG_COUNT_OFFSET);

  if( md5_text(pBuf + ECG_HEAD_SIZE, (size_t)(size - ECG_HEAD_SIZE), zMd5)==0
   || strncasecmp(zMd5, pHead->md5, 32)!=0 ){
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
  ppTail = &pHead->first;
  for(i=0; i<pHead->count; i++){
    const unsigned char *pPair = pBuf + ECG_HEAD_SIZE + ECG_CATALOG_PAIR*i;
    int tag = getInt32(pPair);
    long long offset = getInt32(pPair + 4);
    long long len;
    ecg_opt_t *pOpt;

    if( offset<catalogEnd || offset + 4>size ){
      ECG_ERROR("数据块越界! no:(0x%x) offset:(%lld)", tag, offset);
      goto failed;
    }
    len = getInt32(pBuf + offset);
    if( len<0 || offset + 4 + len>size ){
      ECG_ERROR("数据块越界! no:(0x%x) size:(%lld)", tag, len);
      goto failed;
    }
    pOpt = (ecg_opt_t *)calloc(1, sizeof(ecg_opt_t));
    if( pOpt ) pOpt->data = (unsigned char *)malloc(len>0 ? (size_t)len : 1);
    if( pOpt==0 || pOpt->data==0 ){
      ECG_ERROR("申请空间失败! no: (0x%x) size:(%lld)", tag, len);
      free(pOpt);
      goto failed;
    }
    pOpt->tag = tag;
    pOpt->offset = (int)offset;
    pOpt->size = (int)len;
    if( len>0 ) memcpy(pOpt->data, pBuf + offset + 4, (size_t)len);
    *ppTail = pOpt;
    ppTail = &pOpt->next;
  }
  closeView(&view);
  return pHead;

failed:
  closeView(&view);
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

int ecg_get_time(ecg_head_t *pHead, int tag, ecg_time_t *pOut){
  const void *p = getSized(pHead, tag, ECG_TIME_SIZE);
  if( p ) memcpy(pOut, p, ECG_TIME_SIZE);
  return p!=0;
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
  FILE *fp = zPath ? fopen(zPath, "rb") : 0;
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
