// A clinician's log-in as the login window hands it over: the main window
// built and shown, its pages and the report list's first query. For each
// round the time of the hand-over call (the main window is built inside it,
// its frame shown in a later turn), made from within the event loop as a
// click makes it, and the longest event-loop hold (HoldProbe) from the
// hand-over to a second after it. The password check before the hand-over
// is timed apart. Run it on two cores (taskset -c 2,3).
//
//   bench_ecguserholds [rounds] [report database to copy (ecgmgr.db)] [ms]
//
// ms: each round's event deliveries of at least that long are listed
// (receiver and event type; 30 ms by default).
//
// Without a database the report list starts empty; the kept database of
// bench_ecgmgrholds gives a million reports.
#include "ecguser.h"
#include "userlogin.h"
#include "userpassword.h"

#include "tempappdir.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QEventLoop>
#include <QTimer>
#include <QToolButton>

#include "benchstats.h"
#include "holdprobe.h"
#include "uxheap.h"
#include "timedapplication.h"

#include <cstdio>
#include <vector>

namespace {

template<class T>
QList<T *> visibleWindows()
{
    QList<T *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            found << t;
    }
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UxHeap::keepLargeBlocks(); // as the program: its heap, warmed while its login window waits
    TimedApplication app(argc, argv);
    UxHeap::warmUp();
    app.clock.start();
    showOnlyCriticalMessages();
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    const double listMs = argc > 3 ? atof(argv[3]) : 30;
    TempAppDir dir;
    UxHintWindow::instance()->setTestMode(true);
    EcgUser::setQuitHandler([] {});
    if (argc > 2) {
        const QString records = dir.filePath(QStringLiteral("records"));
        QDir().mkpath(records);
        if (!QFile::copy(QString::fromLocal8Bit(argv[2]), records + QStringLiteral("/ecgmgr.db"))) {
            std::fprintf(stderr, "database not copied\n");
            return 1;
        }
        const QJsonObject root{ { "CorvaneSettingSample",
                                  QJsonObject{ { "ReportSetting", QJsonObject{ { "SavePath", records } } } } } };
        QFile file(dir.filePath(QStringLiteral("config/corvane.json")));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "settings not written\n");
            return 1;
        }
        file.write(QJsonDocument(root).toJson());
    }

    std::vector<double> handOverMs, holdMs, hashMs;
    for (int r = 0; r < rounds; ++r) {
        EcgUser user;
        user.start();
        runEventLoopFor(300);
        const QList<UserLogin *> logins = visibleWindows<UserLogin>();
        if (logins.size() != 1) {
            std::fprintf(stderr, "no login window\n");
            return 1;
        }
        HoldProbe probe;
        probe.start();
        app.deliveries.clear();
        const qint64 roundStart = app.clock.nsecsElapsed();
        // Handed over from within the event loop, as a click on the login
        // window does: what the hand-over leaves to later turns is measured
        // as the loop meets it.
        double handOver = 0;
        QTimer::singleShot(20, logins.at(0), [&handOver, login = logins.at(0)] {
            QElapsedTimer timer;
            timer.start();
            emit login->sigLoginOperate(QStringLiteral("zhangsan"));
            login->close();
            handOver = timer.nsecsElapsed() / 1e6;
        });
        runEventLoopFor(1020);
        const double hold = probe.stop();
        // Every round counts: the first opens the report database, as the
        // first log-in after a start does.
        handOverMs.push_back(handOver);
        holdMs.push_back(hold);
        for (const TimedApplication::Delivery &d : app.deliveries) {
            if ((d.end - d.start) / 1e6 >= listMs)
                std::fprintf(stderr, "round %d: at %6.1f ms  %5.1f ms  %s\n", r + 1, (d.start - roundStart) / 1e6,
                             (d.end - d.start) / 1e6, d.name.constData());
        }
        if (r == 0) {
            // The list the main window read (its count arrives within the second).
            QString total;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *label = top->findChild<QLabel *>(QStringLiteral("plab_record_total")))
                    total = label->text();
            }
            std::fprintf(stderr, "reports listed after log-in: %s\n", qPrintable(total));
        }
        for (UxMainWidget *frame : visibleWindows<UxMainWidget>()) {
            UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Ok);
            if (auto *close = frame->findChild<QToolButton *>(QStringLiteral("ptbtn_close")))
                close->click();
        }
        runEventLoopFor(200);
        UxHintWindow::instance()->clearTestRecords();
    }
    // The whole log-in through the window, as the administrator (the
    // delivered accounts file, its initial password), up to the user
    // management window and a second after it.
    QDir().mkpath(dir.filePath(QStringLiteral("config")));
    QFile::copy(QStringLiteral(VELTRIN_BIN_DIR "/config/useraccounts.json"),
                dir.filePath(QStringLiteral("config/useraccounts.json")));
    std::vector<double> windowHoldMs;
    for (int r = 0; r < rounds; ++r) {
        auto *login = new UserLogin;
        login->show();
        runEventLoopFor(300);
        login->findChild<QLineEdit *>(QStringLiteral("pledit_username"))->setText(QStringLiteral("admin"));
        login->findChild<QLineEdit *>(QStringLiteral("pledit_password"))->setText(QStringLiteral("qirve"));
        QPointer<UserLogin> alive = login;
        bool loggedIn = false;
        QObject::connect(login, &UserLogin::sigLoginOperate, [&loggedIn] { loggedIn = true; });
        HoldProbe probe;
        probe.start();
        login->findChild<QPushButton *>(QStringLiteral("pbtn_login"))->click();
        runEventLoopFor(1000);
        const double hold = probe.stop();
        if (!loggedIn) {
            std::fprintf(stderr, "the administrator's login failed\n");
            return 1;
        }
        windowHoldMs.push_back(hold);
        delete alive.data();
    }
    reportMs("login window, click to a second after", windowHoldMs);

    // The login window's check of a typed password against its stored form.
    const QString stored = UserPassword::hash(QStringLiteral("secret-1"));
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (!UserPassword::verify(QStringLiteral("secret-1"), stored))
            return 1;
        hashMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    reportMs("password check", hashMs);
    reportMs("hand-over (main window built)", handOverMs);
    reportMs("longest event-loop hold", holdMs);
    return 0;
}
