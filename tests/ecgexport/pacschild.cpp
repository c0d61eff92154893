// Another run of the PACS test, as far as its private server goes: starts a
// PrivateOrthanc and holds it until it is killed.
//   pacschild
// Once the server answers it prints "<server process id> <run folder>" on a
// line of its own; when the server does not start it says why on its
// standard error and ends with status 1.
#include "privateorthanc.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PrivateOrthanc pacs;
    if (!pacs.start(PrivateOrthanc::program())) {
        std::fprintf(stderr, "%s\n", qPrintable(pacs.why()));
        return 1;
    }
    std::printf("%lld %s\n", static_cast<long long>(pacs.processId()), QFile::encodeName(pacs.folder()).constData());
    std::fflush(stdout);
    return app.exec();
}
