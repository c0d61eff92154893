#ifndef UXQRCODE_H
#define UXQRCODE_H

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

namespace Ui {
class UxQRCode;
}
class QGraphicsScene;

// What the box is handed: the Wi-Fi network it joins and where it finds the
// workstation (status connections on TcpPort, sample data to UdpPort).
struct WifiSettingInfo
{
    QString name;
    QString password;
    QString mac;
    QString ip;
    int tcpPort = 58081;
    int udpPort = 58082;
};

// One of the workstation's own IPv4 addresses offered in the dialog.
struct WifiHostInfo
{
    QString mac;
    QString ip;
    int tcpPort = 58081;
    int udpPort = 58082;
};

// The dialog that pairs the Wi-Fi acquisition box with the workstation. The
// user types the name and key of the Wi-Fi network the box is to join and
// picks one of the workstation's IPv4 addresses; OK writes them with the
// interface's MAC address and the two ports to config/wifi_ecg.json and shows
// the file's text as a QR code, which the box scans. Closed after a code was
// shown, the dialog reports the address and TCP port (sigUpdateWifiInfo); the
// settings page takes port + 1 as the data port.
//
// The file holds the network key, because the box must be handed it: it is
// written readable by its owner only, the key field is masked, and neither
// the key nor the file's text ever reaches a tool tip or a diagnostic line.
// Texts are UTF-8 in the file and in the code, so a Chinese network name
// arrives intact.
//
// The code is drawn at the size of its view (the module size follows from
// the side), with the logo in the middle; the error correction (level Q)
// restores the modules under it.
class UxQRCode : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kQuietModules = 2;
    static constexpr int kMinimumVersion = 10;
    static constexpr uchar kAlignmentBit = 0x20;   // libqrencode's module flag

    // The workstation's addresses; tests replace it (null: the machine's
    // interfaces, every IPv4 address but the loopback address).
    using HostLister = std::function<QList<WifiHostInfo>()>;
    static void setHostLister(const HostLister &lister);
    static QList<WifiHostInfo> machineHosts();

    explicit UxQRCode(QWidget *parent = nullptr);
    ~UxQRCode() override;

    static QString configPath();

    const WifiSettingInfo &settingInfo() const { return m_info; }
    const QList<WifiHostInfo> &hosts() const { return m_hosts; }
    bool codeMade() const { return m_codeMade; }
    // The text the last code holds, and the image shown.
    QString payload() const { return m_payload; }
    QImage codeImage() const { return m_image; }

    // The code of text drawn in a square of at most side pixels: quiet zone
    // of kQuietModules, whole pixels per module, logo centred at a quarter of
    // the side. Null when text is empty or cannot be encoded.
    static QImage renderCode(const QString &text, int side);

signals:
    void sigUpdateWifiInfo(const QString &ip, int tcpPort);
    void sigClose();

private slots:
    void wifiConfigOperate();
    void closeWindow();
    void updateHostInfo(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool readConfig();
    bool writeConfig();
    void setHostInfo();
    bool checkInput();
    bool generateQRCode(const QString &text);
    void paintBackground();

    Ui::UxQRCode *ui;
    WifiSettingInfo m_info;
    QList<WifiHostInfo> m_hosts;
    QImage m_image;
    QGraphicsScene *m_scene = nullptr;
    QString m_payload;
    bool m_codeMade = false;
};

#endif // UXQRCODE_H
