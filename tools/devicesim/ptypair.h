#ifndef PTYPAIR_H
#define PTYPAIR_H

#include <QString>

// A pseudo-terminal pair in raw mode: the simulated device holds the master
// side, the program under test opens slavePath() as its serial port. The
// simulator keeps its own slave descriptor open so that writes to the master
// never fail while the port is between close and reopen.
class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // Opens the pair; false with *error set when the system refuses.
    bool open(QString *error = nullptr);
    // Closes both sides: a port open on the slave sees the device vanish.
    void close();

    bool isOpen() const { return m_master >= 0; }
    int masterFd() const { return m_master; }
    QString slavePath() const { return m_slavePath; }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

#endif // PTYPAIR_H
