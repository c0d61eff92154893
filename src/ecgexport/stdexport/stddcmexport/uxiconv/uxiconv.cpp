#include "uxiconv.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <iconv.h>

namespace {

// One diagnostic line: "[file,function,line] text detail".
void report(const char *function, int line, const char *text, const char *detail)
{
    const char *file = std::strrchr(__FILE__, '/');
    std::printf("[%s,%s,%d] %s%s\n", file ? file + 1 : __FILE__, function, line, text, detail);
    std::fflush(stdout);
}

// The smallest whole number of buffer steps holding n bytes.
std::size_t roundUpToStep(std::size_t n)
{
    return (n / UxIconv::kBufferStep + 1) * UxIconv::kBufferStep;
}

const char kEmpty[] = "";

} // namespace

UxIconv::UxIconv()
{
    grow(kBufferStep);
}

UxIconv::~UxIconv()
{
    std::free(m_buffer);
}

UxIconv *UxIconv::instance()
{
    static thread_local UxIconv converter;
    return &converter;
}

const char *UxIconv::utf8ToGb18030(const char *input, std::size_t length)
{
    return convert("GB18030", input, length);
}

const char *UxIconv::utf8ToGbk(const char *input, std::size_t length)
{
    return convert("GBK", input, length);
}

void UxIconv::grow(std::size_t atLeast)
{
    if (m_size >= atLeast)
        return;
    const std::size_t size = atLeast % kBufferStep == 0 ? atLeast : roundUpToStep(atLeast);
    char *buffer = static_cast<char *>(std::realloc(m_buffer, size));
    if (!buffer)
        return;                                     // keeps the old buffer; the conversion then fails
    m_buffer = buffer;
    m_size = size;
}

const char *UxIconv::convert(const char *to, const char *input, std::size_t length)
{
    m_resultLength = 0;
    if (length == 0)
        return kEmpty;
    if (!input)
        return nullptr;
    // A buffer smaller than the input grows first; an output that still does
    // not fit grows it again (each retry starts over, the output of an
    // incomplete pass being useless).
    if (m_size < length)
        grow(roundUpToStep(length));
    for (;;) {
        std::size_t written = 0;
        const Outcome outcome = changeCode("UTF-8", to, input, length, m_buffer, m_size, &written);
        if (outcome == Converted) {
            m_resultLength = written;
            return m_buffer;
        }
        if (outcome != OutputTooSmall)
            return nullptr;
        const std::size_t before = m_size;
        grow(m_size * 2);
        if (m_size == before)
            return nullptr;                         // out of memory
    }
}

UxIconv::Outcome UxIconv::changeCode(const char *from, const char *to, const char *input, std::size_t length,
                                     char *output, std::size_t outputSize, std::size_t *written)
{
    if (written)
        *written = 0;
    if (!output || outputSize == 0)
        return OutputTooSmall;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        report("changeCode", __LINE__, "iconv_open error! -- ", std::strerror(errno));
        return UnknownCharset;
    }
    char *in = const_cast<char *>(input);           // iconv's interface is not const-correct
    std::size_t inLeft = length;
    char *out = output;
    std::size_t outLeft = outputSize - 1;           // room for the zero byte
    const std::size_t irreversible = iconv(cd, &in, &inLeft, &out, &outLeft);
    int error = irreversible == std::size_t(-1) ? errno : 0;
    if (!error && iconv(cd, nullptr, nullptr, &out, &outLeft) == std::size_t(-1))
        error = errno;                              // a stateful encoder's closing sequence
    iconv_close(cd);
    if (error == E2BIG)
        return OutputTooSmall;
    if (error || irreversible != 0) {
        // A non-zero count means characters were replaced irreversibly: the
        // text would not be the input's, so it counts as a failure too.
        report("changeCode", __LINE__, "iconv error! -- ", std::strerror(error ? error : EILSEQ));
        return InvalidInput;
    }
    *out = '\0';
    if (written)
        *written = std::size_t(out - output);
    return Converted;
}
