#ifndef DCMFILESCAN_H
#define DCMFILESCAN_H

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <vector>

// Reads a file that stands at a DICOM export's name, whoever put it there
// (an earlier export, another program, another account with write access to
// the folder), within bounds that the writer's own files keep, and walks its
// elements without the DICOM library: nothing in it can make the reader
// recurse, wait, take memory out of proportion to its bounds or print.
//
// What it accepts, the form every version of the writer saves (DICOM Part 10,
// Explicit VR Little Endian), all integers little-endian:
//
//   offset 0     preamble, 128 bytes of any value
//   offset 128   "DICM"
//   offset 132   meta elements, group 0002, no sequence among them; one is
//                (0002,0010) Transfer Syntax UID "1.2.840.10008.1.2.1"
//   then         data set elements to the end of the file
//
//   element      group (2 bytes), element (2), VR (2 letters), then
//                  OB OD OF OL OV OW SQ SV UC UN UR UT UV: 0 (2 bytes), length (4)
//                  any other VR:                           length (2)
//                and the value: length bytes, an even count
//   sequence     an element of VR SQ whose value is items:
//                  (FFFE,E000) item, length (4), elements
//                a length of FFFFFFFF is undefined: an item then ends at an
//                (FFFE,E00D) item delimiter, a sequence at an (FFFE,E0DD)
//                sequence delimiter, each of length 0
//
// Anything else is refused with the reason: a value or a sequence that runs
// past what holds it or past the end, a truncated element, a VR the
// standard does not have, an undefined length on anything but a sequence or
// item, an odd length, sequences nested deeper than maxDepth, more than
// maxElements elements and items in all, a file over maxBytes, one that is
// not a regular file (a directory, a FIFO, a device, a symbolic link), and a
// file of another transfer syntax.
//
// Kept after a scan: the place of each value of the top-level elements of
// the data set and of the elements of the first item of each top-level
// sequence, by tag. A file is read through a small window, never held
// whole (the walk skips the values), and stays open while the object
// lives: values are read from the file the scan walked, and a file cut
// short meanwhile reads as a short value, never past its end.
//
// Plain data; any thread, one thread per object.
class DcmFileScan
{
public:
    struct Limits
    {
        qint64 maxBytes = 0;
        int maxDepth = 0;           // sequences within sequences, the outermost counted 1
        int maxElements = 0;        // elements, items and delimiters
    };

    enum Result {
        Scanned,            // within the bounds and well formed: values may be read
        Missing,            // nothing at the path
        NotRegularFile,     // a directory, FIFO, device, socket or symbolic link
        Unreadable,         // could not be opened or read
        TooLarge,           // over maxBytes
        NotDicom,           // no preamble and "DICM"
        OtherSyntax,        // not Explicit VR Little Endian
        Malformed,          // truncated, overrunning, an unknown VR, an odd length
        TooDeep,            // sequences nested deeper than maxDepth
        TooManyElements,    // more than maxElements elements and items
    };

    DcmFileScan() = default;
    ~DcmFileScan();
    DcmFileScan(const DcmFileScan &) = delete;
    DcmFileScan &operator=(const DcmFileScan &) = delete;

    // Opens the file at path and scans it. The file is opened without
    // following a symbolic link and without waiting on a FIFO, and only a
    // regular file within maxBytes is read.
    Result read(const QString &path, const Limits &limits);
    // Scans bytes in memory (kept).
    Result scan(const QByteArray &bytes, const Limits &limits);

    // The size of the file (or bytes) scanned.
    qint64 size() const { return m_size; }
    // The device and inode of the file read (0 for bytes in memory).
    dev_t device() const { return m_device; }
    ino_t inode() const { return m_inode; }

    // Where the value of a top-level element of the data set (sequence 0),
    // or of an element of the first item of the top-level sequence, lies:
    // false when there is no such element or it is a sequence.
    bool valueAt(quint32 tag, quint32 sequence, qint64 &offset, qint64 &length) const;
    // That value's bytes as stored, padding included; a null array when
    // there is none or it cannot be read whole.
    QByteArray value(quint32 tag, quint32 sequence = 0) const;
    // Reads n bytes at offset into out; false when they are not all there.
    bool readAt(qint64 offset, void *out, qint64 n) const;

    // A short English name of a result, for the diagnostic lines.
    static const char *resultName(Result result);

private:
    struct Entry
    {
        quint32 sequence;           // 0: top level; else the top-level sequence whose first item holds it
        quint32 tag;
        qint64 offset;              // of the value; -1 for a sequence
        qint64 length;
    };

    void reset();
    Result walk(const Limits &limits);
    // n (at most kWindow) bytes at offset, through the window; null when
    // they are not all in the file.
    const char *bytesAt(qint64 offset, qint64 n);

    static constexpr qint64 kWindow = 1 << 16;

    int m_fd = -1;
    QByteArray m_bytes;                             // the bytes scanned in memory (no file)
    qint64 m_size = 0;
    std::vector<char> m_window;
    qint64 m_windowStart = 0;
    qint64 m_windowBytes = 0;
    std::vector<Entry> m_entries;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

#endif // DCMFILESCAN_H
