/*
** Small helpers shared by the measurement and the rhythm tests: bounded
** reads of a lead row, index searches that answer 0 for an empty range, and
** the conversions the analysis uses. Internal.
*/
#ifndef ANASYS_ANASYS_UTIL_H
#define ANASYS_ANASYS_UTIL_H

#include "qrs_detect.h"

#include <stdint.h>

/* Sample i of a row of n values; a position before the row reads sample 0,
** one after it the last sample. Positions computed near the ends of a row
** (or wrapped below 0 as unsigned 16-bit values) thus stay inside the data. */
static inline int32_t ana_at(const int32_t *v, int n, int i){
  if( i<0 ) i = 0;
  if( i>=n ) i = n - 1;
  return v[i];
}

/* argmax32/argmin32 over [from, to] that answer index 0 when the range is
** empty (from > to) or starts outside the row; a start before 0 is taken as 0
** and an end past the row is cut at its last sample. */
static inline uint16_t ana_argmax_or0(const int32_t *v, int from, int to, int n){
  if( from<0 ) from = 0;
  if( from>to || from>=n ) return 0;
  if( to>n-1 ) to = n - 1;
  return argmax32(v, (uint16_t)from, (uint16_t)to, (uint16_t)n);
}
static inline uint16_t ana_argmin_or0(const int32_t *v, int from, int to, int n){
  if( from<0 ) from = 0;
  if( from>to || from>=n ) return 0;
  if( to>n-1 ) to = n - 1;
  return argmin32(v, (uint16_t)from, (uint16_t)to, (uint16_t)n);
}

/* v reduced to its low 16 bits, read as a signed number. */
static inline int32_t ana_low16(int32_t v){
  uint16_t u = (uint16_t)(uint32_t)v;
  return u>=0x8000 ? (int32_t)u - 65536 : (int32_t)u;
}

/* A raw difference in microvolts as millivolts, in single precision. */
static inline float ana_mv(int32_t uv){
  return (float)uv/1000.0f;
}

#endif /* ANASYS_ANASYS_UTIL_H */
