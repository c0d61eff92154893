#!/usr/bin/env python3
"""Cut the first N frames of a WFDB record (and its .atr annotations) into DEST.

Run by hand when a fixture is made; neither the build nor the tests run it.
    python3 cut_wfdb_excerpt.py SOURCE_HEADER DEST_DIR FRAMES

- Signal files in format 16 are cut byte for byte at N frames; format 212
  files at N frames of 3 bytes per sample pair (N times the number of signals
  must be even).
- The header keeps every field but the sample count, the per-signal first
  value and the 16-bit checksum, which are recomputed over the excerpt.
- An .atr file beside the header keeps every annotation before sample N,
  with the modifier records (AUX, NUM, SUB, CHN) that follow the last one,
  and ends with the end-of-file word 0x0000.
"""
import os
import struct
import sys


def decode(fmt, raw):
    if fmt == 16:
        return list(struct.unpack("<%dh" % (len(raw) // 2), raw))
    out = []
    for i in range(0, len(raw), 3):
        b0, b1, b2 = raw[i], raw[i + 1], raw[i + 2]
        s0 = b0 | ((b1 & 0x0F) << 8)
        s1 = b2 | ((b1 & 0xF0) << 4)
        out += [s0 - 4096 if s0 & 0x800 else s0, s1 - 4096 if s1 & 0x800 else s1]
    return out


def cut_annotations(src, dst, frames):
    b = open(src, "rb").read()
    t = i = 0
    end = 0          # byte offset after the last record kept
    keeping = True
    while i + 1 < len(b):
        w = b[i] | (b[i + 1] << 8)
        a, d = w >> 10, w & 0x3FF
        if a == 0 and d == 0:
            break
        size = 2
        if a == 59:
            size = 6
        elif a == 63:
            size = 2 + d + (d & 1)
        if a == 59:
            hi = b[i + 2] | (b[i + 3] << 8)
            lo = b[i + 4] | (b[i + 5] << 8)
            v = (hi << 16) | lo
            t += v - (1 << 32) if v & 0x80000000 else v
        elif a < 59:
            t += d
            keeping = t < frames
        if keeping:
            end = i + size
        i += size
    open(dst, "wb").write(b[:end] + b"\x00\x00")


def main():
    hea, dest, frames = sys.argv[1], sys.argv[2], int(sys.argv[3])
    folder = os.path.dirname(hea)
    lines = open(hea, "rb").read().decode("latin-1").replace("\r", "").split("\n")
    rec = lines[0].split()
    nsig = int(rec[1])
    rec[3] = str(frames)
    lines[0] = " ".join(rec)
    files = []
    for k in range(nsig):
        f = lines[1 + k].split()[0]
        if f not in files:
            files.append(f)
    for f in files:
        idx = [k for k in range(nsig) if lines[1 + k].split()[0] == f]
        fmt = int(lines[1 + idx[0]].split()[1])
        nbytes = frames * len(idx) * 2 if fmt == 16 else frames * len(idx) * 3 // 2
        raw = open(os.path.join(folder, f), "rb").read()[:nbytes]
        open(os.path.join(dest, f), "wb").write(raw)
        flat = decode(fmt, raw)
        for j, k in enumerate(idx):
            x = flat[j::len(idx)][:frames]
            c = sum(x) & 0xFFFF
            c = c - 0x10000 if c & 0x8000 else c
            t = lines[1 + k].split(" ")
            t[5], t[6] = str(x[0]), str(c)
            lines[1 + k] = " ".join(t)
    base = os.path.basename(hea)[:-4]
    open(os.path.join(dest, base + ".hea"), "wb").write("\n".join(lines).encode("latin-1"))
    atr = hea[:-4] + ".atr"
    if os.path.exists(atr):
        cut_annotations(atr, os.path.join(dest, base + ".atr"), frames)


if __name__ == "__main__":
    main()
