/*
 * Splits a receive buffer into sync-framed bodies in one stateless pass per call. scan walks the
 * bytes and calls the handler for each complete frame whose trailer is accepted. It returns how
 * many leading bytes are settled, and scanAndConsume removes exactly those. frameStart is a
 * separate read-only search for a cut point.
 */
#include "ecgframescanner.h"

EcgFrameScanner::EcgFrameScanner(int bodyLength, Trailer trailer, uchar expectedTrailer)
    : m_bodyLength(bodyLength)
    , m_trailer(trailer)
    , m_expectedTrailer(expectedTrailer)
{
    Q_ASSERT(bodyLength > 0);
}

int EcgFrameScanner::scan(const uchar *data, int size, const FrameHandler &onFrame)
{
    Q_ASSERT(data || size == 0);
    const int frameTail = m_trailer == NoTrailer ? 0 : 1;
    int pos = 0;        // next byte to look at
    int consumed = 0;   // bytes before pos that are settled
    // consumed trails pos. It only moves past bytes that are skipped or belong to a finished
    // frame, so a break leaves it at the start of the unfinished frame.
    while (pos < size) {
        if (data[pos] != kSync0) {
            ++pos;
            consumed = pos;
            continue;
        }
        // A frame starts here; everything from its 0xAA on stays unless the
        // whole frame is present.
        const int start = pos;
        if (start + 1 >= size)
            break;                                  // trailing 0xAA stays
        if (data[start + 1] != kSync1) {
            // Both bytes are skipped, a second 0xAA included: 0xAA 0xAA 0xBB
            // is no sync sequence.
            pos = start + 2;
            consumed = pos;
            continue;
        }
        const int bodyStart = start + 2;
        // With a 51-byte body and a trailer, 52 bytes must follow AA BB. If only 40 are there, the
        // loop stops and the frame from its 0xAA on stays in the buffer.
        if (size - bodyStart < m_bodyLength + frameTail)
            break;                                  // partial frame stays
        const uchar *body = data + bodyStart;
        int trailer = -1;
        bool accepted = true;
        if (m_trailer != NoTrailer) {
            trailer = data[bodyStart + m_bodyLength];
            if (m_trailer == FixedTrailer && trailer != m_expectedTrailer)
                accepted = false;
        }
        if (accepted)
            onFrame(body, trailer);
        else
            ++m_droppedFrames;
        // A dropped frame is consumed whole like an accepted one, so scanning resumes after its
        // trailer and never inside it.
        pos = bodyStart + m_bodyLength + frameTail;
        consumed = pos;
    }
    return consumed;
}

int EcgFrameScanner::scan(const QByteArray &buffer, const FrameHandler &onFrame)
{
    return scan(reinterpret_cast<const uchar *>(buffer.constData()), buffer.size(), onFrame);
}

void EcgFrameScanner::scanAndConsume(QByteArray *buffer, const FrameHandler &onFrame)
{
    Q_ASSERT(buffer);
    const int consumed = scan(*buffer, onFrame);
    // Only settled bytes go, so a partial frame is completed by the bytes of the next call.
    buffer->remove(0, consumed);
}

int EcgFrameScanner::frameStart(const uchar *data, int size, int from) const
{
    Q_ASSERT(data || size == 0);
    const int length = frameLength();
    // pos + 1 < size keeps both sync bytes inside the data.
    for (int pos = qMax(0, from); pos + 1 < size; ++pos) {
        if (data[pos] != kSync0 || data[pos + 1] != kSync1)
            continue;
        const int next = pos + length;
        // A frame of length 54 at pos 10 qualifies when bytes 64 and 65 are AA BB. It also
        // qualifies when the data ends at or before byte 65, because there is nothing left to
        // check.
        if (next + 1 >= size || (data[next] == kSync0 && data[next + 1] == kSync1))
            return pos;
    }
    return size;
}

int EcgFrameScanner::frameStart(const QByteArray &buffer, int from) const
{
    return frameStart(reinterpret_cast<const uchar *>(buffer.constData()), buffer.size(), from);
}
