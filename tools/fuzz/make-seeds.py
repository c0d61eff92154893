#!/usr/bin/env python3
"""Writes the seed inputs of the record-file fuzzer into tests/data/fuzz.

The seeds are small synthetic records (a sine wave stands in for the signal:
the fuzzer needs the file's structure, not a real recording) and the hostile
shapes the loader and its readers must survive. Run from anywhere:

    tools/fuzz/make-seeds.py
"""
import hashlib
import math
import os
import struct

HEAD = 128
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'data', 'fuzz')


def i32(v):
    return struct.pack('<i', v)


def text(s):
    return s.encode('utf-8') + b'\0'


def time_tag(year, mon, mday, hour=9, minute=30, sec=0):
    return struct.pack('<9i', sec, minute, hour, mday, mon, year, 0, 0, 0)


def image(entries, offsets=None):
    """entries: list of (tag, bytes) in catalogue order; blocks packed unless
    offsets (relative to the block area) are given."""
    n = len(entries)
    body = b''
    rel = []
    for _, data in entries:
        rel.append(len(body))
        body += i32(len(data)) + data
    if offsets is not None:
        rel = offsets
    base = HEAD + 8 * n
    catalogue = b''.join(i32(tag) + i32(base + r) for (tag, _), r in zip(entries, rel))
    rest = catalogue + body
    md5 = hashlib.md5(rest).hexdigest().encode('ascii')
    head = i32(0) + i32(0) + md5 + b'\0' * (36 - len(md5)) + i32(n)
    head += b'\0' * (HEAD - len(head))
    return head + rest


def waveform(leads, samples):
    values = []
    for s in range(samples):
        for lead in range(leads):
            values.append(int(800 * math.sin(2 * math.pi * (s + 13 * lead) / 80)))
        values.append(0x4000 if s % 50 == 0 else 0)   # status word, a pacemaker mark now and then
    return struct.pack('<%dh' % len(values), *values)


def record(leads, samples, layout, extra=()):
    wave = waveform(leads, samples)
    names = b''.join(n.encode().ljust(5, b'\0') for n in
                     ['I', 'II', 'III', 'aVR', 'aVL', 'aVF', 'V1', 'V2', 'V3', 'V4', 'V5', 'V6R'])
    entries = [
        (0x0002, i32(3)), (0x0003, text('1.2.0')), (0x0101, text('SN-1')), (0x0102, text('0.3')),
        (0x0103, i32(0)), (0x0104, time_tag(2026, 11, 13)), (0x0105, i32(leads)),
        (0x0106, i32(1000)), (0x0107, i32(samples)), (0x0109, i32(8)), (0x010A, names),
        (0x0112, struct.pack('<f', 25.0)), (0x0113, struct.pack('<f', 10.0)),
        (0x012D, struct.pack('<f', 10.0)), (0x012C, i32(1)), (0x0114, text(layout)),
        (0x0115, i32(0)), (0x0201, text('FUZZ-1')), (0x0202, text('Test Patient')),
        (0x0203, b'F'), (0x0204, time_tag(1950, 2, 4, 0, 0, 0)), (0x0207, i32(76)), (0x0208, b'Y'),
        (0x0501, i32(75)), (0x0509, struct.pack('<f', 1.25)), (0x0603, text('normal')),
        (0x050F, text('140,300,390,700')),
        (0x0C01, i32(1) * leads), (0x0C02, i32(2) * leads), (0x0C03, b'\1' * 72),
        (0x0701, wave), (0x0702, i32(len(wave))),
    ]
    return image(entries + list(extra))


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        'seed-12-leads.zelecg': record(12, 200, '3x4'),
        'seed-15-leads.zelecg': record(15, 150, '5x3'),
        'seed-18-leads.zelecg': record(18, 150, '6x3'),
        'seed-6-leads.zelecg': record(6, 200, '6x1'),
        'seed-empty.zelecg': image([]),
        # Hostile shapes: each must load safely or be refused.
        'hostile-lead-count-max.zelecg': record(12, 200, '3x4', [(0x0105, i32(0x7fffffff))]),
        'hostile-lead-count-2p30.zelecg': record(12, 200, '3x4', [(0x0105, i32(1 << 30))]),
        'hostile-month-max.zelecg': image([(0x0104, time_tag(2026, 0x7fffffff, 13)),
                                           (0x0204, time_tag(1950, -1, 4))]),
        # 64 entries naming one 16 KiB block: a loader that copies each
        # entry's block would take 64 times the file.
        'hostile-aliased-blocks.zelecg': image([(0x100, b'x' * 16384)] + [(0x101 + i, b'') for i in range(63)],
                                                offsets=[0] * 64),
        'hostile-overlapping-blocks.zelecg': image([(0x0701, b'y' * 100), (0x0702, b'z' * 100)],
                                                    offsets=[0, 50]),
    }
    for name, data in files.items():
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
