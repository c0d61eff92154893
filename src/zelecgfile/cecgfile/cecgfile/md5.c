/*
 * Computes MD5 digests with OpenSSL's EVP interface, over one buffer, over a file read in 512-byte
 * pieces, or over a stream fed in parts. Results come out as 16 raw bytes or, through toHex, as 32
 * lower-case hexadecimal characters. A stream handle is the EVP context itself, cast.
 */
#include "md5.h"

#include <stdio.h>
#include <stdlib.h>
#include <openssl/evp.h>

/* Each byte gives two characters, high nibble first: 0xA7 becomes "a7", so zOut needs 33 bytes
   with the NUL. */
static void toHex(const unsigned char *aDigest, char *zOut){
  static const char aHex[] = "0123456789abcdef";
  int i;
  for(i=0; i<16; i++){
    zOut[2*i] = aHex[aDigest[i]>>4];
    zOut[2*i+1] = aHex[aDigest[i]&0x0f];
  }
  zOut[32] = 0;
}

int md5_digest(const void *p, size_t n, unsigned char aOut[16]){
  unsigned int len = 0;
  return EVP_Digest(p, n, aOut, &len, EVP_md5(), 0)==1 && len==16;
}

char *md5_text(const void *p, size_t n, char *zOut){
  unsigned char aDigest[16];
  char *z = zOut;
  if( !md5_digest(p, n, aDigest) ) return 0;
  /* Only a null zOut makes a new buffer, which the caller frees. */
  if( z==0 ){
    z = (char *)malloc(MD5_TEXT_SIZE);
    if( z==0 ) return 0;
  }
  toHex(aDigest, z);
  return z;
}

int md5_file(const char *zPath, char *zOut){
  unsigned char aBuf[512];
  unsigned char aDigest[16];
  unsigned int len = 0;
  size_t n;
  int ok;
  FILE *fp = fopen(zPath, "rb");
  EVP_MD_CTX *ctx;
  if( fp==0 ) return 0;
  ctx = EVP_MD_CTX_new();
  ok = ctx!=0 && EVP_DigestInit_ex(ctx, EVP_md5(), 0)==1;
  while( ok && (n = fread(aBuf, 1, sizeof(aBuf), fp))>0 ){
    ok = EVP_DigestUpdate(ctx, aBuf, n)==1;
  }
  /* ferror tells a read error apart from end of file, since both end the loop with fread returning
     0. */
  ok = ok && !ferror(fp) && EVP_DigestFinal_ex(ctx, aDigest, &len)==1 && len==16;
  EVP_MD_CTX_free(ctx);
  fclose(fp);
  if( ok ) toHex(aDigest, zOut);
  return ok;
}

md5_stream *md5_stream_new(void){
  EVP_MD_CTX *ctx = EVP_MD_CTX_new();
  if( ctx && EVP_DigestInit_ex(ctx, EVP_md5(), 0)!=1 ){
    EVP_MD_CTX_free(ctx);
    ctx = 0;
  }
  return (md5_stream *)ctx;
}

int md5_stream_update(md5_stream *pStream, const void *p, size_t n){
  return pStream!=0 && EVP_DigestUpdate((EVP_MD_CTX *)pStream, p, n)==1;
}

int md5_stream_finish(md5_stream *pStream, char *zOut){
  unsigned char aDigest[16];
  unsigned int len = 0;
  int ok;
  if( pStream==0 ) return 0;
  ok = EVP_DigestFinal_ex((EVP_MD_CTX *)pStream, aDigest, &len)==1 && len==16;
  /* The context is freed on success and failure alike, so the stream cannot be used after finish. */
  EVP_MD_CTX_free((EVP_MD_CTX *)pStream);
  if( ok ) toHex(aDigest, zOut);
  return ok;
}
