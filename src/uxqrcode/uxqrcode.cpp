/*
 * A dialog that hands Wi-Fi settings to the acquisition box as a QR code. The constructor loads
 * the saved settings from the JSON file, fills the name and key fields and lists the workstation's
 * IPv4 addresses, preferring the saved address. OK validates the fields and copies the chosen host
 * into m_info. It then writes the file, reads it back and draws its text as a code in the graphics
 * view. Closing the dialog after a code was made emits sigUpdateWifiInfo once.
 */
#include "uxqrcode.h"
#include "ui_uxqrcode.h"

#include "uxapppath.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxjsonfile.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QCloseEvent>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace {

// Shared by every dialog in the process; while it is empty, setHostInfo falls back to
// machineHosts().
UxQRCode::HostLister g_hostLister;

} // namespace

void UxQRCode::setHostLister(const HostLister &lister)
{
    g_hostLister = lister;
}

// Takes every address entry of every interface, so an interface with two IPv4 addresses gives two
// hosts with the same MAC. Ports are left at the struct defaults.
QList<WifiHostInfo> UxQRCode::machineHosts()
{
    QList<WifiHostInfo> hosts;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address == QHostAddress::LocalHost)
                continue;
            WifiHostInfo host;
            host.mac = interface.hardwareAddress();
            host.ip = address.toString();
            hosts << host;
        }
    }
    return hosts;
}

QString UxQRCode::configPath()
{
    return UxAppPath::configFile(QStringLiteral("wifi_ecg.json"));
}

UxQRCode::UxQRCode(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UxQRCode)
{
    ui->setupUi(this);
    // Must run before the fields are filled and before setHostInfo(), which matches the saved IP.
    // When it fails, m_info keeps its defaults (empty texts, ports 58081 and 58082).
    readConfig();
    ui->pledit_wifi_name->setText(m_info.name);
    ui->pledit_wifi_name->setToolTip(tr("输入WIFI名称"));
    ui->pledit_wifi_pwd->setText(m_info.password);
    ui->pledit_wifi_pwd->setToolTip(tr("输入WIFI密码"));
    setHostInfo();
    connect(ui->pbtn_ok, &QPushButton::clicked, this, &UxQRCode::wifiConfigOperate);
    connect(ui->pbtn_close, &QPushButton::clicked, this, &UxQRCode::closeWindow);
    // The object is deleted after closing, so closeEvent's signal is its last chance to report.
    setAttribute(Qt::WA_DeleteOnClose);
}

UxQRCode::~UxQRCode()
{
    delete ui;
}

// Missing, unreadable and malformed files all leave m_info untouched. A valid file without a key
// still overwrites that field with an empty string or 0, replacing the default port.
bool UxQRCode::readConfig()
{
    QFile file(configPath());
    if (!file.exists()) {
        UX_NOTE() << configPath() << " WIFI采集盒配置文件尚不存在，使用默认设置。";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        UX_DIAG() << configPath() << " WIFI采集盒配置文件打开失败！";
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << "WIFI采集盒配置文件格式异常！";
        return false;
    }
    const QJsonObject setting = document.object().value(QStringLiteral("WifiSetting")).toObject();
    m_info.name = setting.value(QStringLiteral("Name")).toString();
    m_info.password = setting.value(QStringLiteral("Password")).toString();
    m_info.ip = setting.value(QStringLiteral("IP")).toString();
    m_info.tcpPort = setting.value(QStringLiteral("TcpPort")).toInt();
    m_info.udpPort = setting.value(QStringLiteral("UdpPort")).toInt();
    m_info.mac = setting.value(QStringLiteral("MAC")).toString();
    return true;
}

bool UxQRCode::writeConfig()
{
    QJsonObject setting;
    setting.insert(QStringLiteral("Name"), m_info.name);
    setting.insert(QStringLiteral("Password"), m_info.password);
    setting.insert(QStringLiteral("IP"), m_info.ip);
    setting.insert(QStringLiteral("TcpPort"), m_info.tcpPort);
    setting.insert(QStringLiteral("UdpPort"), m_info.udpPort);
    setting.insert(QStringLiteral("MAC"), m_info.mac);
    QJsonObject root;
    root.insert(QStringLiteral("WifiSetting"), setting);
    // The key is in it: readable by its owner only, from before the rename.
    if (!UxJsonFile::write(configPath(), QJsonDocument(root), UxJsonFile::OwnerOnly)) {
        UX_DIAG() << configPath() << " 默认检索文件保存异常！";
        return false;
    }
    return true;
}

void UxQRCode::setHostInfo()
{
    m_hosts = g_hostLister ? g_hostLister() : machineHosts();
    for (const WifiHostInfo &host : qAsConst(m_hosts))
        UX_DIAG() << host.ip << ", " << host.tcpPort << ", " << host.udpPort << ", " << host.mac;
    int selected = -1;
    for (int i = 0; i < m_hosts.size(); ++i) {
        if (m_hosts.at(i).ip == m_info.ip)
            selected = i;
    }
    if (selected < 0 && !m_hosts.isEmpty()) {
        selected = 0;
        const WifiHostInfo &first = m_hosts.first();
        m_info.mac = first.mac;
        m_info.ip = first.ip;
        m_info.tcpPort = first.tcpPort;
        m_info.udpPort = first.udpPort;
    }
    auto *combo = ui->pcbbox_ecg_ip;
    combo->setReadOnly(true);
    combo->setTextAlignment(Qt::AlignCenter);
    combo->setItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UxQtCommon::setComboboxHeight(combo, 24);
    for (const WifiHostInfo &host : qAsConst(m_hosts))
        combo->addItem(host.ip);
    combo->setCurrentIndex(selected);
    // activated fires only on a user choice, not on the setCurrentIndex above, so the initial
    // fields are filled below instead.
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, &UxQRCode::updateHostInfo);
    if (selected >= 0) {
        // After a match, the port and MAC shown are the saved ones from m_info, not necessarily
        // the listed host's.
        ui->pledit_ecg_port->setText(QString::number(m_info.udpPort));
        ui->pledit_ecg_mac->setText(m_info.mac);
    } else {
        // No address the box could reach: nothing to show, OK says so.
        ui->pledit_ecg_port->clear();
        ui->pledit_ecg_mac->clear();
    }
}

void UxQRCode::updateHostInfo(int index)
{
    // Guards against -1 from an empty combo.
    if (index < 0 || index >= m_hosts.size())
        return;
    ui->pledit_ecg_port->setText(QString::number(m_hosts.at(index).udpPort));
    ui->pledit_ecg_mac->setText(m_hosts.at(index).mac);
}

// Checks in order (name, key, host) and reports only the first problem. m_info changes only when
// all checks pass, and the stored name and key are trimmed.
bool UxQRCode::checkInput()
{
    const QString name = ui->pledit_wifi_name->text().trimmed();
    const QString password = ui->pledit_wifi_pwd->text().trimmed();
    QString problem;
    const int index = ui->pcbbox_ecg_ip->currentIndex();
    if (name.isEmpty())
        problem = tr("请输入WIFI名称！");
    else if (password.isEmpty())
        problem = tr("请输入WIFI密码！");
    else if (index < 0 || index >= m_hosts.size())
        problem = tr("本机没有可供采集盒连接的IPv4地址！");
    if (!problem.isEmpty()) {
        UxHintWindow::instance()->messageBox(QString(), windowTitle(), problem, UxMessageBox::Warning,
                                             UxMessageBox::Ok);
        return false;
    }
    const WifiHostInfo &host = m_hosts.at(index);
    m_info.name = name;
    m_info.password = password;
    m_info.mac = host.mac;
    m_info.ip = host.ip;
    m_info.tcpPort = host.tcpPort;
    m_info.udpPort = host.udpPort;
    return true;
}

void UxQRCode::wifiConfigOperate()
{
    if (!checkInput() || !writeConfig())
        return;
    // The code is built from the file as written, not from m_info, so the box receives exactly
    // what was saved.
    QFile file(configPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    file.close();
    // Everything from the first NUL byte on is dropped. simplified() collapses the JSON's newlines
    // and indentation into single spaces, which shortens the code.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromUtf8(bytes).simplified();
    // The text holds the key: its length only.
    UX_DIAG() << "code text of " << text.size() << " characters";
    // A failed render leaves m_codeMade as it was.
    if (generateQRCode(text))
        m_codeMade = true;
}

// Module size is whole pixels: for a code 57 modules wide, width is 61; side 300 gives module 4
// and an image of 244. When side is below width, module stays 1 and the image is width pixels
// square.
QImage UxQRCode::renderCode(const QString &text, int side)
{
    if (text.isEmpty()) {
        UX_DIAG() << "二维码数据是空数据！";
        return QImage();
    }
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), kMinimumVersion, QR_ECLEVEL_Q, QR_MODE_8, 1), &QRcode_free);
    if (!code) {
        UX_DIAG() << "对输入数据进行编码异常！";
        return QImage();
    }
    const int width = code->width + 2 * kQuietModules;
    const int module = qMax(1, side / width);
    const int imageSide = module * width;
    QImage image(imageSide, imageSide, QImage::Format_RGB32);
    // A white background means the first pass only has to paint dark modules.
    image.fill(QColor(QStringLiteral("#FFFFFFFF")));
    QPainter painter(&image);
    const QColor dark(QStringLiteral("#FF000000"));
    const QColor light(QStringLiteral("#FFFFFFFF"));
    // Each module's byte: bit 0 dark, bit 5 part of an alignment pattern.
    auto drawModules = [&](uchar only) {
        for (int y = 0; y < code->width; ++y) {
            for (int x = 0; x < code->width; ++x) {
                const uchar m = code->data[y * code->width + x];
                if (only && !(m & only))
                    continue;
                if ((m & 0x1) || only)
                    painter.fillRect((x + kQuietModules) * module, (y + kQuietModules) * module, module, module,
                                     (m & 0x1) ? dark : light);
            }
        }
    };
    drawModules(0);
    const QImage logo(QStringLiteral(":/uxqrcode/images/logo.png"));
    if (!logo.isNull()) {
        // With imageSide 244 the logo is 61 pixels at offset 91, centred.
        const int logoSide = int(imageSide * 0.25);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int at = (imageSide - logoSide) / 2;
        painter.drawImage(QRect(at, at, logoSide, logoSide), logo);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The error correction restores the data modules under the logo, but
        // readers fit the module grid on the alignment patterns: the one in
        // the middle stays visible on the logo.
        drawModules(kAlignmentBit);
    }
    // Drawing must end before the image is returned.
    painter.end();
    return image;
}

bool UxQRCode::generateQRCode(const QString &text)
{
    // The code fits the shorter side of the view, less 5 pixels.
    const int side = qMin(ui->graphicsView->width(), ui->graphicsView->height()) - 5;
    const QImage image = renderCode(text, side);
    if (image.isNull())
        return false;
    m_image = image;
    m_payload = text;
    // One scene, parented to the dialog, is reused; clear() drops the previous pixmap so codes do
    // not stack.
    if (!m_scene)
        m_scene = new QGraphicsScene(this);
    m_scene->clear();
    m_scene->setSceneRect(m_image.rect());
    m_scene->addPixmap(QPixmap::fromImage(m_image));
    ui->graphicsView->setScene(m_scene);
    ui->graphicsView->setToolTip(tr("请用WIFI采集盒扫描二维码"));
    return true;
}

void UxQRCode::closeWindow()
{
    // sigClose goes out before close(), which runs closeEvent and, through WA_DeleteOnClose,
    // deletes the dialog.
    emit sigClose();
    close();
}

void UxQRCode::closeEvent(QCloseEvent *event)
{
    // Reports the host chosen in checkInput, because a code is made only after it succeeds.
    if (m_codeMade) {
        UX_DIAG() << m_info.ip << ", " << m_info.tcpPort;
        emit sigUpdateWifiInfo(m_info.ip, m_info.tcpPort);
        // Once: a second close of the same dialog reports nothing new.
        m_codeMade = false;
    }
    event->accept();
}

void UxQRCode::paintBackground()
{
    // Repainted after every show and resize so the background follows the current size.
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, 5);
}

void UxQRCode::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    paintBackground();
}

void UxQRCode::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    paintBackground();
}
