#ifndef STDOUTCAPTURE_H
#define STDOUTCAPTURE_H

#include <QByteArray>

#include <cstdio>
#include <unistd.h>

// Collects what the C library prints to standard output while it lives, so
// that a test can check the diagnostic blocks. Not for use across threads.
// Qt Test reports to standard output too: take() the text before asserting,
// or use captureStdout(), so that a failure message is not swallowed.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file = std::tmpfile();
        m_saved = ::dup(STDOUT_FILENO);
        if (m_file && m_saved >= 0)
            ::dup2(fileno(m_file), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }

    // Everything printed so far; ends the capture.
    QByteArray take()
    {
        const QByteArray out = text();
        restore();
        return out;
    }

private:
    QByteArray text()
    {
        std::fflush(stdout);
        QByteArray out;
        if (!m_file)
            return out;
        std::fflush(m_file);
        std::rewind(m_file);
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0)
            out.append(buf, int(n));
        std::fseek(m_file, 0, SEEK_END);
        return out;
    }

    void restore()
    {
        std::fflush(stdout);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDOUT_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        if (m_file) {
            std::fclose(m_file);
            m_file = nullptr;
        }
    }

    std::FILE *m_file = nullptr;
    int m_saved = -1;
};

// What f prints to standard output.
template <typename F>
QByteArray captureStdout(F f)
{
    StdoutCapture capture;
    f();
    return capture.take();
}

#endif // STDOUTCAPTURE_H
