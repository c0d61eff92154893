// A stand-in for the workstation in the print-channel tests. Copied into a
// folder of its own, it hands one print request to the print program as the
// workstation does (EcgPrintApi::print), so the print program is looked for
// beside this executable, not beside the test's. Its standard output:
//   program <path>      the print program it chose
//   ended <status>      the print program's final status (exit code 0)
//   failed / timeout    no final status in time (exit code 3 / 4)
//   missing <text>      no print program: the warning the user reads (exit code 1)
//   refused <failure>   any other refusal of print() (exit code 2)

#include "ecgprintapi.h"
#include "uxclock.h"

#include <QApplication>
#include <QTextStream>

static void say(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UxTestClock clock;   // a quick poll; a busy machine still has half a minute to print
    clock.setDelay(UxClock::PrintStatusPoll, 20);
    clock.setDelay(UxClock::PrintTimeout, 30000);
    clock.setDelay(UxClock::PrintClose, 0);

    say(QStringLiteral("program ") + EcgPrintApi::printProgram());
    auto *api = new EcgPrintApi;
    QObject::connect(api, &EcgPrintApi::sigPrintEnded, &app, [](int status) {
        say(QStringLiteral("ended %1").arg(status));
        QCoreApplication::exit(0);
    });
    QObject::connect(api, &EcgPrintApi::sigPrintFailed, &app, [] {
        say(QStringLiteral("failed"));
        QCoreApplication::exit(3);
    });
    QObject::connect(api, &EcgPrintApi::sigPrintTimeout, &app, [] {
        say(QStringLiteral("timeout"));
        QCoreApplication::exit(4);
    });
    if (!api->print(QStringLiteral("a.zelecg"), QStringLiteral("{}"), QStringLiteral("{}"), false, true)) {
        if (api->failure() == EcgPrintApi::ProgramMissing) {
            say(QStringLiteral("missing ") + api->failureMessage());
            return 1;
        }
        say(QStringLiteral("refused %1").arg(int(api->failure())));
        return 2;
    }
    return app.exec();
}
