/*
 * Checks that a DICOM file, read from disk or given as bytes, carries the DICM magic and an
 * Explicit VR Little Endian meta group, and that its data set is well formed within caller-set
 * limits on size, element count and sequence depth. It also indexes values for later lookups. read
 * and scan both reset the object and hand off to walk: read keeps the descriptor open and reads
 * element heads through bytesAt's sliding pread window, while scan reads from the held byte array.
 * walk records an entry for each top-level element and for each element in the first item of a
 * top-level sequence, keyed by tag and enclosing top-level sequence. valueAt and value look these
 * entries up and fetch the bytes again with readAt, so lookups find only what walk reached.
 */
#include "dcmfilescan.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kPreamble = 128;                          // bytes before "DICM"
const int kMetaStart = kPreamble + 4;
const quint16 kMetaGroup = 0x0002;
const quint32 kTransferSyntaxTag = 0x00020010;
const char kExplicitLittleEndian[] = "1.2.840.10008.1.2.1";
const quint32 kUndefinedLength = 0xffffffffu;
const quint16 kItemGroup = 0xfffe;
const quint16 kItem = 0xe000;
const quint16 kItemDelimiter = 0xe00d;
const quint16 kSequenceDelimiter = 0xe0dd;

// Little-endian 16-bit read, independent of the host's byte order.
quint16 word(const char *p)
{
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

// Low word first: bytes 01 02 03 04 give 0x04030201.
quint32 doubleWord(const char *p)
{
    return quint32(word(p)) | (quint32(word(p + 2)) << 16);
}

// The VR of two letters, if the standard has it; long tells whether its
// length takes the 4-byte form (after two reserved bytes).
bool knownVr(const char *p, bool &isLong, bool &isSequence)
{
    // Both assignments also yield the result, since `isLong = true` and `!(isLong = false)` are
    // each true, so every match returns true. isSequence is set on every call, so callers check
    // the return as well.
    static const char shortVrs[][3] = { "AE", "AS", "AT", "CS", "DA", "DS", "DT", "FL", "FD", "IS", "LO",
                                        "LT", "PN", "SH", "SL", "SS", "ST", "TM", "UI", "UL", "US" };
    static const char longVrs[][3] = { "OB", "OD", "OF", "OL", "OV", "OW", "SQ", "SV", "UC", "UN", "UR", "UT", "UV" };
    isSequence = p[0] == 'S' && p[1] == 'Q';
    for (const char *vr : longVrs)
        if (p[0] == vr[0] && p[1] == vr[1])
            return isLong = true;
    for (const char *vr : shortVrs)
        if (p[0] == vr[0] && p[1] == vr[1])
            return !(isLong = false);
    return false;
}

// One open sequence or item while the elements are walked: where it ends
// (-1: undefined, at its delimiter), the end that bounds what it holds, and
// what it holds (items for a sequence, elements for an item or the set).
struct Frame
{
    qint64 end;
    // An undefined-length frame inherits its parent's bound, so its contents still may not run
    // past the enclosing defined end.
    qint64 bound;
    bool sequence;
    quint32 topSequence;    // the top-level sequence this frame lies in (0: none)
    bool firstItem;         // an item, the first of a top-level sequence
    int items;              // a sequence's items so far
};

} // namespace

const char *DcmFileScan::resultName(Result result)
{
    switch (result) {
    case Scanned: return "scanned";
    case Missing: return "missing";
    case NotRegularFile: return "not a regular file";
    case Unreadable: return "unreadable";
    case TooLarge: return "larger than the writer's files can be";
    case NotDicom: return "not a DICOM file";
    case OtherSyntax: return "not Explicit VR Little Endian";
    case Malformed: return "malformed";
    case TooDeep: return "sequences nested deeper than the writer's files";
    case TooManyElements: return "more elements than the writer's files hold";
    }
    return "?";
}

DcmFileScan::~DcmFileScan()
{
    reset();
}

void DcmFileScan::reset()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_bytes.clear();
    m_size = 0;
    m_windowStart = m_windowBytes = 0;
    m_entries.clear();
    m_device = 0;
    m_inode = 0;
}

DcmFileScan::Result DcmFileScan::read(const QString &path, const Limits &limits)
{
    reset();
    // No symbolic link is followed and no FIFO waited on: the type is taken
    // from the opened descriptor, so what is read is what was checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // ELOOP is what O_NOFOLLOW gives on a symbolic link, so a link counts as not a regular file.
    if (fd < 0)
        return errno == ENOENT ? Missing : errno == ELOOP ? NotRegularFile : Unreadable;
    struct stat status;
    Result result = Scanned;
    if (::fstat(fd, &status) != 0)
        result = Unreadable;
    else if (!S_ISREG(status.st_mode))
        result = NotRegularFile;
    else if (status.st_size > limits.maxBytes)
        result = TooLarge;
    if (result != Scanned) {
        ::close(fd);
        return result;
    }
    m_fd = fd;
    m_size = status.st_size;
    m_device = status.st_dev;
    m_inode = status.st_ino;
    // Only the descriptor path uses the window; scan reads straight from m_bytes.
    m_window.resize(size_t(kWindow));
    return walk(limits);
}

DcmFileScan::Result DcmFileScan::scan(const QByteArray &bytes, const Limits &limits)
{
    reset();
    m_bytes = bytes;
    m_size = bytes.size();
    if (m_size > limits.maxBytes)
        return TooLarge;
    return walk(limits);
}

const char *DcmFileScan::bytesAt(qint64 offset, qint64 n)
{
    // Any request over kWindow bytes fails; walk asks here only for heads of at most 12 bytes and
    // a transfer syntax value of at most 64.
    if (offset < 0 || n < 0 || n > kWindow || offset + n > m_size)
        return nullptr;
    if (m_fd < 0)
        return m_bytes.constData() + offset;
    // On a miss, the window is refilled starting at offset itself, reading until kWindow bytes or
    // end of file and retrying EINTR.
    if (offset < m_windowStart || offset + n > m_windowStart + m_windowBytes) {
        m_windowStart = offset;
        m_windowBytes = 0;
        while (m_windowBytes < kWindow) {
            const ssize_t got = ::pread(m_fd, m_window.data() + m_windowBytes, size_t(kWindow - m_windowBytes),
                                        m_windowStart + m_windowBytes);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            m_windowBytes += got;
        }
        if (n > m_windowBytes)
            return nullptr;                         // cut short since it was opened
    }
    return m_window.data() + (offset - m_windowStart);
}

// Uses no window: pread loops until all n bytes are in, and end of file or an error before that
// fails the whole read.
bool DcmFileScan::readAt(qint64 offset, void *out, qint64 n) const
{
    if (offset < 0 || n < 0 || offset + n > m_size)
        return false;
    if (m_fd < 0) {
        std::memcpy(out, m_bytes.constData() + offset, size_t(n));
        return true;
    }
    char *to = static_cast<char *>(out);
    for (qint64 done = 0; done < n;) {
        const ssize_t got = ::pread(m_fd, to + done, size_t(n - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

DcmFileScan::Result DcmFileScan::walk(const Limits &limits)
{
    const qint64 size = m_size;
    const char *magic = bytesAt(kPreamble, 4);
    if (!magic || std::memcmp(magic, "DICM", 4) != 0)
        return NotDicom;

    qint64 elements = 0;
    // The meta elements: flat, explicit VR, as long as their group is 0002.
    qint64 at = kMetaStart;
    QByteArray syntax;
    // The meta group is read until the first element whose group is not 0002, or until fewer than
    // 8 bytes remain; at then points at the data set's first element.
    for (const char *p; (p = bytesAt(at, 8)) && word(p) == kMetaGroup;) {
        bool isLong = false, isSequence = false;
        if (!knownVr(p + 4, isLong, isSequence) || isSequence)
            return Malformed;
        const quint32 tag = quint32(word(p)) << 16 | word(p + 2);
        // Short form: a 2-byte length at byte 6, making an 8-byte head. Long form: two reserved
        // bytes at 6 and a 4-byte length at 8, making a 12-byte head.
        qint64 length = word(p + 6);
        const qint64 head = isLong ? 12 : 8;
        if (isLong) {
            if (!(p = bytesAt(at, head)))
                return Malformed;
            length = doubleWord(p + 8);
        }
        // Meta lengths must be defined, even, and within the file.
        if (length == kUndefinedLength || (length & 1) || at + head + length > size)
            return Malformed;
        if (++elements > limits.maxElements)
            return TooManyElements;
        // A syntax value over 64 bytes is kept as "?", which never matches, giving OtherSyntax
        // rather than NotDicom.
        if (tag == kTransferSyntaxTag && length <= 64) {
            const char *value = bytesAt(at + head, length);
            if (!value)
                return Malformed;
            syntax = QByteArray(value, int(length));
        } else if (tag == kTransferSyntaxTag) {
            syntax = "?";
        }
        at += head + length;
    }
    // UID values are padded to even length, so trailing NUL or space is stripped before comparing.
    // With no transfer syntax element, syntax stays null and the file counts as not DICOM.
    while (syntax.endsWith('\0') || syntax.endsWith(' '))
        syntax.chop(1);
    if (syntax != kExplicitLittleEndian)
        return syntax.isNull() ? NotDicom : OtherSyntax;

    // The data set, walked with a stack of its open sequences and items:
    // however deep a file nests, nothing here recurses.
    std::vector<Frame> stack;
    // The root frame is the whole data set and ends at the file's size, so a successful walk
    // consumes the file to its last byte.
    stack.push_back({ size, size, false, 0, false, 0 });
    int depth = 0;                                  // sequences open
    for (;;) {
        Frame &top = stack.back();
        // A defined-length frame closes when at reaches its end; undefined-length frames close
        // only at their delimiters.
        if (top.end >= 0 && at == top.end) {
            if (stack.size() == 1)
                return Scanned;
            depth -= top.sequence ? 1 : 0;
            stack.pop_back();
            continue;
        }
        // An element head reaching past the frame's bound would cross its container.
        const char *p = at + 8 <= top.bound ? bytesAt(at, 8) : nullptr;
        if (!p)
            return Malformed;                       // truncated, or a value ran past its container
        const quint16 group = word(p), element = word(p + 2);
        if (++elements > limits.maxElements)
            return TooManyElements;
        if (top.sequence) {
            // A sequence holds items and, at an undefined length, ends at its delimiter.
            const quint32 length = doubleWord(p + 4);
            if (group == kItemGroup && element == kSequenceDelimiter && top.end < 0 && length == 0) {
                at += 8;
                --depth;
                stack.pop_back();
                continue;
            }
            if (group != kItemGroup || element != kItem)
                return Malformed;
            at += 8;
            // first is true only for the first item of a top-level sequence: topSequence is
            // nonzero, this sequence has no items yet, and the stack holds just the root and this
            // sequence.
            const bool first = top.topSequence != 0 && top.items++ == 0 && stack.size() == 2;
            Frame item{ -1, top.bound, false, top.topSequence, first, 0 };
            // An undefined-length item keeps end -1 and its parent's bound, and closes at its item
            // delimiter.
            if (length != kUndefinedLength) {
                if ((length & 1) || at + length > top.bound)
                    return Malformed;
                item.end = item.bound = at + length;
            }
            stack.push_back(item);
            continue;
        }
        // Outside a sequence, an item-group tag may only be the delimiter of an undefined-length
        // item; at the root or in a defined-length item it is malformed.
        if (group == kItemGroup) {
            // Only an item of undefined length ends at a delimiter.
            if (element != kItemDelimiter || top.end >= 0 || stack.size() == 1 || doubleWord(p + 4) != 0)
                return Malformed;
            at += 8;
            stack.pop_back();
            continue;
        }
        bool isLong = false, isSequence = false;
        if (!knownVr(p + 4, isLong, isSequence))
            return Malformed;
        quint32 length = word(p + 6);
        const qint64 head = isLong ? 12 : 8;
        if (isLong) {
            p = at + head <= top.bound ? bytesAt(at, head) : nullptr;
            if (!p)
                return Malformed;
            length = doubleWord(p + 8);
        }
        const quint32 tag = quint32(group) << 16 | element;
        // Elements are indexed only at the root and in a first item; deeper or later items are
        // walked but not kept.
        const bool kept = stack.size() == 1 || top.firstItem;
        const quint32 sequence = stack.size() == 1 ? 0 : top.topSequence;
        at += head;
        if (isSequence) {
            // depth counts the sequences open along the current path: with maxDepth 1, a sequence
            // is allowed but a sequence inside one of its items is not.
            if (++depth > limits.maxDepth)
                return TooDeep;
            // A root sequence names itself as topSequence and nested ones inherit it, so entries
            // are keyed by the top-level sequence tag alone.
            Frame inner{ -1, top.bound, true, stack.size() == 1 ? tag : top.topSequence, false, 0 };
            if (length != kUndefinedLength) {
                if ((length & 1) || at + length > top.bound)
                    return Malformed;
                inner.end = inner.bound = at + length;
            }
            // A sequence's own entry has offset -1, so valueAt finds it yet reports no value.
            if (kept)
                m_entries.push_back({ sequence, tag, -1, 0 });
            stack.push_back(inner);
            continue;
        }
        if (length == kUndefinedLength || (length & 1) || at + length > top.bound)
            return Malformed;
        if (kept)
            m_entries.push_back({ sequence, tag, at, length });
        at += length;
    }
}

bool DcmFileScan::valueAt(quint32 tag, quint32 sequence, qint64 &offset, qint64 &length) const
{
    // The first matching entry wins.
    for (const Entry &entry : m_entries) {
        if (entry.tag == tag && entry.sequence == sequence) {
            offset = entry.offset;
            length = entry.length;
            return entry.offset >= 0;
        }
    }
    return false;
}

QByteArray DcmFileScan::value(quint32 tag, quint32 sequence) const
{
    qint64 offset = 0, length = 0;
    if (!valueAt(tag, sequence, offset, length))
        return QByteArray();
    QByteArray bytes(int(length), Qt::Uninitialized);
    if (!readAt(offset, bytes.data(), length))
        return QByteArray();
    // A found value of length 0 comes back empty but non-null, unlike the null array for a tag
    // that was not found or could not be read.
    return bytes.isNull() ? QByteArray("") : bytes;
}
