#ifndef ORVOMGR_H
#define ORVOMGR_H

#include "orvoreplyparser.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace Ui {
class OrvoMgr;
}
class Broadcast;

// The window in which the user finds the Orvo machines on the local network
// and picks one. Shown, it probes the network and counts five seconds down in
// the wait box (the frame's title bar and the controls disabled, the window not
// closable meanwhile), then lists the machines that answered. The IP field
// narrows the list; a row's connect button emits sigSelectResult([serial
// number, owner, IP address]) and sigClose, and closes the window.
//
// Where the probe goes and the local port it is answered on come from the
// network settings (EcgNetSettings). When that port cannot be had, or no
// probe address is set, no countdown starts: the window says that the search
// could not start and stays closable; the refresh button tries again.
class OrvoMgr : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCountdownTicks = 5;

    explicit OrvoMgr(QWidget *parent = nullptr);
    ~OrvoMgr() override;

    // The frame (a UxMainWidget) whose title bar is disabled during a search.
    void setMainWidget(QWidget *frame);

    bool isSearching() const { return m_timer.isActive(); }
    const QList<QStringList> &devices() const { return m_devices; }
    // The countdown text of a tick (0..4).
    static QString countdownText(int tick);

signals:
    void sigSelectResult(const QStringList &device);
    void sigClose();

public slots:
    void searchOrvoInfo();
    void selectResult(const QStringList &device);
    void broadcastDataProcess(QByteArray &datagram, const QHostAddress &sender);
    void broadcastDataReceiveTimeout();
    void broadcastOnlineMsg();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool bindProbeSocket();
    void setControlsEnabled(bool enabled);
    void paintBackground();

    Ui::OrvoMgr *ui;
    QPointer<QWidget> m_mainWidget;
    QTimer m_timer;
    int m_ticks = 0;
    QList<QStringList> m_devices;
    Broadcast *m_broadcast = nullptr;
    OrvoReplyParser m_parser;
    QString m_probeAddress;
    int m_probePort = 0;
};

#endif // ORVOMGR_H
