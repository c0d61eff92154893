#ifndef UXICONV_H
#define UXICONV_H

#include <cstddef>

// Character-set conversion of byte strings over iconv, for the DICOM writer:
// UTF-8 to GB18030 (every Unicode character has a GB18030 form) and to GBK.
//
// A conversion writes into the object's buffer and returns it: a text ended
// by a zero byte, resultLength() bytes long, valid until the next conversion
// on the same object (callers copy it at once). The buffer starts at
// kBufferStep bytes and only grows, in whole steps, until the output fits:
// the output may be longer than the input (a two-byte UTF-8 character is
// four bytes of GB18030).
//
// Failure is a null pointer, never a text that could be taken for data: the
// input is not valid UTF-8, or it holds a character the target set lacks
// (GBK). An empty input converts to an empty text.
//
// Threads: one buffer per object, no lock; instance() gives each thread its
// own object, so conversions on two threads never share a buffer.
//
// Messages are diagnostic lines on standard output, prefixed
// "[source file,function,line] ".
class UxIconv
{
public:
    static constexpr std::size_t kBufferStep = 10240;

    UxIconv();
    virtual ~UxIconv();

    // The calling thread's converter, created on its first call and destroyed
    // when the thread ends.
    static UxIconv *instance();

    const char *utf8ToGb18030(const char *input, std::size_t length);
    const char *utf8ToGbk(const char *input, std::size_t length);

    // Bytes of the last successful result, without the zero byte.
    std::size_t resultLength() const { return m_resultLength; }
    // Current buffer size in bytes.
    std::size_t bufferSize() const { return m_size; }

    enum Outcome { Converted, OutputTooSmall, InvalidInput, UnknownCharset };

    // One conversion of length input bytes into output (outputSize bytes,
    // room for the zero byte included): Converted with *written bytes before
    // the zero byte, OutputTooSmall when it does not fit, InvalidInput for an
    // invalid or unconvertible sequence, UnknownCharset when iconv does not
    // know the pair. The output holds no usable text unless Converted.
    static Outcome changeCode(const char *from, const char *to, const char *input, std::size_t length,
                              char *output, std::size_t outputSize, std::size_t *written);

private:
    UxIconv(const UxIconv &) = delete;
    UxIconv &operator=(const UxIconv &) = delete;

    const char *convert(const char *to, const char *input, std::size_t length);
    void grow(std::size_t atLeast);

    char *m_buffer = nullptr;
    std::size_t m_size = 0;
    std::size_t m_resultLength = 0;
};

#endif // UXICONV_H
