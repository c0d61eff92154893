#ifndef OTHERUSER_H
#define OTHERUSER_H

#include <QByteArray>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// The uid and gid of "nobody": another local user of this machine.
const unsigned OtherUserId = 65534;

// Runs work in a forked child that has given its rights up to the other user
// (or to the user uid) and returns what work returned; null when the child could not switch
// (the test is not run as root) or ended without an answer. The child ends
// with _exit and never returns into the test.
inline QByteArray runAsOtherUser(const std::function<QByteArray()> &work, unsigned uid = OtherUserId)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QByteArray();
    const pid_t child = ::fork();
    if (child < 0)
        return QByteArray();
    if (child == 0) {
        ::close(channel[0]);
        QByteArray answer;
        // A leading byte: an empty answer is still an answer.
        if (::setgid(uid) == 0 && ::setuid(uid) == 0)
            answer = '+' + work();
        const ssize_t written = ::write(channel[1], answer.constData(), size_t(answer.size()));
        ::_exit(written == answer.size() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, int(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!answer.startsWith('+') || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QByteArray();
    return answer.mid(1);
}

#endif // OTHERUSER_H
