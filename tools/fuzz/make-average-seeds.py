#!/usr/bin/env python3
"""Writes the synthetic seeds of the median-beat fuzzer into
tests/data/fuzz-average (layout in averagefuzz.h). A sine-and-spike wave
stands in for a lead; none of them is a recording."""
import math
import os
import struct
import sys

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'data', 'fuzz-average')
os.makedirs(out, exist_ok=True)


def lead(n, rr, r0):
    """n samples: a slow sine with an R spike every rr samples from r0."""
    v = []
    for i in range(n):
        x = int(80 * math.sin(i / 90.0))
        d = (i - r0) % rr
        if d < 12:
            x += 1200 - 100 * d
        elif rr - d < 12:
            x += 1200 - 100 * (rr - d)
        v.append(max(-32768, min(32767, x)))
    return v


def seed(name, n, rr, positions, extra=0, fail=False, samples=None):
    head = struct.pack('<HHBB', (n - 1) % 12000, rr % 65536, len(positions) % 32, (extra & 7) | (0x80 if fail else 0))
    body = b''.join(struct.pack('<H', (p + 100) % (n + 200)) for p in positions)
    wave = b''.join(struct.pack('<h', s) for s in (samples or []))
    with open(os.path.join(out, 'seed-' + name), 'wb') as f:
        f.write(head + body + wave)


rs = [400 + 800 * k for k in range(12)]
seed('regular', 10000, 800, rs, samples=lead(600, 800, 400))
seed('six-beats', 5000, 800, rs[:6], samples=lead(300, 800, 400))
seed('five-beats', 5000, 800, rs[:5], samples=lead(300, 800, 400))
seed('zero-tail', 10000, 800, rs[:7], extra=5, samples=lead(200, 800, 400))
seed('no-rate', 10000, 65000, rs, samples=lead(200, 800, 400))
seed('edge-beats', 2000, 900, [5, 60, 700, 1200, 1900, 1990], samples=lead(100, 900, 60))
seed('outside', 3000, 500, [-90, 50, 3050, 3090, 100, 2900], samples=[32767, -32768] * 20)
seed('detector-fails', 8000, 800, rs[:9], fail=True, samples=lead(100, 800, 400))
seed('long', 12000, 1500, [300 + 1500 * k for k in range(8)], samples=lead(1500, 1500, 300))
seed('short', 1, 800, [], samples=[5])
sys.exit(0)
