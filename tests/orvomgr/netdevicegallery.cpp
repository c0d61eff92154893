// Renders the Orvo search window (25 machines answering from the loopback
// simulator, one of them in use, page 2) and the Wi-Fi box pairing dialog
// with its code, in Chinese and in English, to look at them.
// Usage: netdevicegallery <output directory> (under xvfb-run or with
// QT_QPA_PLATFORM=offscreen; it works in a temporary program directory of its
// own, whose network settings name loopback addresses only).

#include "ecgnetsettings.h"
#include "ecgsourcesignal.h"
#include "gallery.h"
#include "orvomgr.h"
#include "orvonetsimulator.h"
#include "uxapplanguage.h"
#include "uxclock.h"
#include "uxmainwidget.h"
#include "uxqrcode.h"

#include <QtWidgets>
#include <QUdpSocket>

int main(int argc, char **argv)
{
    // The temporary directory lives for the whole of main. It is handed to galleryProgramDir
    // before the QApplication exists, and every settings save below goes into it.
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QApplication app(argc, argv);
    // Without an argument the images are written to the current directory. mkpath creates any
    // missing parent directories.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);
    UxTestClock clock;
    // Each countdown step of the search lasts 50 ms, so a search finishes well within the waits
    // below.
    clock.setDelay(UxClock::OrvoSearchTick, 50);

    EcgSourceSignal source;
    if (!source.load(QStringLiteral(VELTRIN_TEST_DATA_DIR "/ptbdb/s0010_re.hea"), EcgSourceSignal::standardLeads()))
        return 1;
    // Ports of 0 let the simulator choose free ones; the discovery port it actually got is read
    // back for the settings. With 25 devices, page 1 is full and page 2 holds the last five.
    OrvoNetSimulator::Options options;
    options.address = QHostAddress(QStringLiteral("127.0.0.9"));
    options.port = 0;
    options.discoveryPort = 0;
    options.devices = 25;
    options.inUse = 1;
    OrvoNetSimulator machines(&source, options);
    if (!machines.start())
        return 1;

    // Gives the pairing dialog a single fixed host entry with a loopback IP.
    UxQRCode::setHostLister([] {
        WifiHostInfo host;
        host.mac = QStringLiteral("52:54:00:12:34:56");
        host.ip = QStringLiteral("127.0.0.1");
        return QList<WifiHostInfo>{host};
    });

    for (int language : galleryLanguages()) {
        // Binding port 0 makes the system choose a free UDP port, which becomes the window's probe
        // port. The socket is closed before the window opens so that the window can bind that port
        // itself.
        QUdpSocket free;
        free.bind(QHostAddress(QHostAddress::AnyIPv4), quint16(0));
        EcgNetSettings settings;
        settings.probeAddress = options.address.toString();
        settings.probePort = machines.discoveryPort();
        settings.probeLocalPort = free.localPort();
        settings.boxAddress = QStringLiteral("127.0.0.1");
        settings.boxPort = 9;
        free.close();
        // Saved before the window is created, and saved again for each language, because the port
        // chosen above changes every time.
        EcgNetSettings::save(settings);

        for (const char *module : {"orvomgr", "uxqrcode", "uxcustom", "uxhintwindow"})
            UxAppLanguage::instance()->addModule(QLatin1String(module));
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);

        auto *search = new OrvoMgr;
        const QString searchTitle = language == 0 ? QStringLiteral("Orvo设备管理") : QStringLiteral("Orvo devices");
        search->setWindowTitle(searchTitle);
        UxMainWidget *frame = UxMainWidget::openDialog(search, searchTitle, UxMainWidget::DialogFrame,
                                                       QSize(800, 702), nullptr);
        search->setMainWidget(frame);
        QElapsedTimer waited;
        waited.start();
        // First wait until a search has started and at least 200 ms have passed, for at most 5 s.
        // Then wait until it ends, for at most 10 s counted on the same timer. If the search never
        // starts, the second loop is skipped and page 1 is captured anyway.
        while ((!search->isSearching() || waited.elapsed() < 200) && waited.elapsed() < 5000)
            gallerySettle(frame, 20);
        while (search->isSearching() && waited.elapsed() < 10000)
            gallerySettle(frame, 20);
        frame->grab().save(QStringLiteral("%1/orvomgr_page1_%2.png").arg(out, suffix));
        // Moves on to the second page, which shows the devices after the first 20.
        search->findChild<QToolButton *>(QStringLiteral("ptbtn_page_next"))->click();
        gallerySettle(frame, 100);
        frame->grab().save(QStringLiteral("%1/orvomgr_page2_%2.png").arg(out, suffix));
        // Settling after close lets the close finish before the pairing dialog is opened in the
        // same language.
        frame->close();
        gallerySettle(frame, 50);

        auto *pairing = new UxQRCode;
        const QString pairingTitle =
            language == 0 ? QStringLiteral("WIFI采集盒连接配置") : QStringLiteral("Wi-Fi acquisition box pairing");
        pairing->setWindowTitle(pairingTitle);
        UxMainWidget *pairingFrame = UxMainWidget::openDialog(pairing, pairingTitle, UxMainWidget::DialogFrame,
                                                              QSize(560, 260), nullptr);
        gallerySettle(pairingFrame, 100);
        // The network name and password are filled in before OK is clicked, so the code is built
        // from them.
        pairing->findChild<QLineEdit *>(QStringLiteral("pledit_wifi_name"))->setText(QStringLiteral("心电图室-5G"));
        pairing->findChild<QLineEdit *>(QStringLiteral("pledit_wifi_pwd"))->setText(QStringLiteral("gallery-key"));
        pairing->findChild<QPushButton *>(QStringLiteral("pbtn_ok"))->click();
        gallerySettle(pairingFrame, 100);
        pairingFrame->grab().save(QStringLiteral("%1/uxqrcode_%2.png").arg(out, suffix));
        // The bare code image is saved on its own, in addition to the grab of the whole dialog.
        pairing->codeImage().save(QStringLiteral("%1/uxqrcode_code_%2.png").arg(out, suffix));
        pairingFrame->close();
        gallerySettle(pairingFrame, 50);
    }
    return 0;
}
