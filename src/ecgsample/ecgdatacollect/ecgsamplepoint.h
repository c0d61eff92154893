#ifndef ECGSAMPLEPOINT_H
#define ECGSAMPLEPOINT_H

#include <QtGlobal>

// One time point of an acquisition: 19 signed 16-bit values, back to back, in
// host byte order (little-endian on every supported machine), 38 bytes. Records
// travel between the drivers, the live sweep and the record writer as raw bytes:
// a byte array whose size is a multiple of 38 holds consecutive records, one per
// millisecond (1000 samples per second).
//
// Lead values are filtered amplitudes in microvolts. A lead the device does not
// have is 0. III, aVR, aVL and aVF are always derived from I and II.
//
// Status word (index 18):
//   bits 0..13  lead-off flags: 0 left arm (all leads but II), 1 left leg (all
//               leads but I), 2..7 V1..V6, 8..13 V7, V8, V9, V3R, V4R, V5R
//   bit 14      pacemaker pulse (with bit 15 clear)
//   bit 15      out-of-range input (with bit 14 clear)
struct EcgSamplePoint
{
    enum Index : int {
        I = 0, II = 1, III = 2, aVR = 3, aVL = 4, aVF = 5,
        V1 = 6, V2 = 7, V3 = 8, V4 = 9, V5 = 10, V6 = 11,
        V7 = 12, V8 = 13, V9 = 14, V3R = 15, V4R = 16, V5R = 17,
        Status = 18
    };
    enum : int {
        ValueCount = 19,
        LeadCount = 18
    };
    enum StatusBit : quint16 {
        LeadOffMask = 0x3FFF,     // bits 0..13
        PaceMark = 0x4000,        // bit 14
        OutOfRange = 0x8000       // bit 15
    };

    qint16 value[ValueCount] = {};
};

static_assert(sizeof(EcgSamplePoint) == 38, "EcgSamplePoint is a 38-byte record");

// Bytes of one record in a byte array of records.
constexpr int kEcgSamplePointSize = int(sizeof(EcgSamplePoint));

#endif // ECGSAMPLEPOINT_H
