// Drawing the pairing code at the size of its view: time per drawing and
// the image's size, for a typical pairing text (about 160 bytes) and a long
// one, at three view sides. Goal: under 20 ms, the image no larger than the
// view.
//
//   bench_uxqrcode [rounds, default 50]   (QT_QPA_PLATFORM=offscreen)
#include "benchstats.h"
#include "uxqrcode.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 50;
    const QString typical = QStringLiteral(
        "{ \"WifiSetting\": { \"IP\": \"192.168.10.25\", \"MAC\": \"52:54:00:12:34:56\", \"Name\": \"心电图室-5G\", "
        "\"Password\": \"a-long-wifi-key-1234\", \"TcpPort\": 58081, \"UdpPort\": 58082 } }");
    const QString longText = typical + QString(600, QLatin1Char('x'));
    for (const QString *text : {&typical, &longText}) {
        for (int view : {200, 320, 640}) {
            std::vector<double> ms;
            QImage image;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer clock;
                clock.start();
                image = UxQRCode::renderCode(*text, view - 5);
                ms.push_back(clock.nsecsElapsed() / 1e6);
            }
            char what[96];
            std::snprintf(what, sizeof what, "%d bytes, view %d px", int(text->toUtf8().size()), view);
            reportMs(what, ms);
            std::fprintf(stderr, "%-32s image %d x %d px, %lld bytes\n", "", image.width(), image.height(),
                         qint64(image.sizeInBytes()));
        }
    }
    return 0;
}
