// veltrin_passwordhash: reads one password per line from standard input and
// prints its stored form (salted PBKDF2-HMAC-SHA256), one per line. The
// password is read from a pipe or typed, never taken from the command line,
// where other users of the machine could see it.

#include "userpassword.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    in.setCodec("UTF-8");
    QString line;
    while (in.readLineInto(&line))
        out << UserPassword::hash(line) << '\n';
    return 0;
}
