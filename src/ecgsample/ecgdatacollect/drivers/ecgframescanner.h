#ifndef ECGFRAMESCANNER_H
#define ECGFRAMESCANNER_H

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// Cuts a device's receive buffer into frames:
//
//   +------+------+---------------------+---------+
//   | 0xAA | 0xBB | body: bodyLength B  | trailer |   trailer only for some devices
//   +------+------+---------------------+---------+
//
// The scan restarts at the first byte of the buffer on every call and keeps no
// state between calls: what it does not consume (a partial frame from its 0xAA
// on, a trailing 0xAA, a trailing 0xAA 0xBB) stays in the caller's buffer for
// the next call. Bytes outside frames are skipped. 0xAA 0xAA 0xBB is no sync
// sequence: the byte after 0xAA, when it is not 0xBB, is skipped with it,
// another 0xAA included.
//
// A frame whose trailer must hold a fixed value and does not is dropped and
// counted; the body is never read past its end.
class EcgFrameScanner
{
public:
    enum Trailer : int {
        NoTrailer,      // the frame ends with its body
        FixedTrailer,   // one byte that must equal the expected value
        AnyTrailer      // one byte of any value, handed to the frame callback
    };

    static constexpr uchar kSync0 = 0xAA;
    static constexpr uchar kSync1 = 0xBB;

    // Called once per complete frame with its body (bodyLength bytes, valid
    // only during the call) and its trailer byte (-1 for NoTrailer).
    using FrameHandler = std::function<void(const uchar *body, int trailer)>;

    EcgFrameScanner(int bodyLength, Trailer trailer, uchar expectedTrailer = 0);

    // Scans data[0..size) and returns the number of bytes consumed from its
    // front (0..size). data may be null only when size is 0.
    int scan(const uchar *data, int size, const FrameHandler &onFrame);
    int scan(const QByteArray &buffer, const FrameHandler &onFrame);

    // Scans *buffer and removes the consumed bytes from its front.
    void scanAndConsume(QByteArray *buffer, const FrameHandler &onFrame);

    // The first offset at or after from where a frame starts that is
    // followed by the next frame's sync bytes (or by the end of the data
    // before them): where a buffer can be cut without cutting a frame. size
    // when no such offset exists.
    int frameStart(const uchar *data, int size, int from) const;
    int frameStart(const QByteArray &buffer, int from) const;

    int bodyLength() const { return m_bodyLength; }
    // Sync bytes, body and trailer.
    int frameLength() const { return 2 + m_bodyLength + (m_trailer == NoTrailer ? 0 : 1); }

    // Frames dropped for a wrong trailer since construction.
    quint64 droppedFrames() const { return m_droppedFrames; }

private:
    int m_bodyLength;
    Trailer m_trailer;
    uchar m_expectedTrailer;
    quint64 m_droppedFrames = 0;
};

#endif // ECGFRAMESCANNER_H
