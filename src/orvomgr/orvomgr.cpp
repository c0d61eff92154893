/*
 * Runs one Orvo search at a time and lists the answers. Showing the window, or the refresh button,
 * sends one probe through the Broadcast socket and starts a timer. Every datagram received
 * meanwhile goes to the reply parser, which updates m_devices. Each timer tick updates the wait
 * box, and the fifth tick ends the search and hands m_devices to the OrvoMgrList table. While the
 * timer runs, the controls and the frame's title bar are disabled and close requests are ignored,
 * so isSearching() is the single flag that every step checks.
 */
#include "orvomgr.h"
#include "ui_orvomgr.h"

#include "broadcast.h"
#include "ecgnetsettings.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QCloseEvent>

OrvoMgr::OrvoMgr(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::OrvoMgr)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->plabel_hint->hide();
    UxQtCommon::lineEditAddButton(ui->pledit_search, this, SLOT(searchOrvoInfo()), 2,
                                  {QStringLiteral(":/uxcustom/images/search/search.png"),
                                   QStringLiteral(":/uxcustom/images/search/search_hover.png"),
                                   QStringLiteral(":/uxcustom/images/search/search_press.png"),
                                   QStringLiteral(":/uxcustom/images/search/search_disable.png")},
                                  QStringLiteral("ptbtn_search"), tr("搜索"));
    connect(ui->pledit_search, &QLineEdit::returnPressed, this, &OrvoMgr::searchOrvoInfo);

    // Created without a parent, so the destructor deletes it.
    m_broadcast = new Broadcast;
    connect(m_broadcast, &Broadcast::sigBroadcastDataProcess, this, &OrvoMgr::broadcastDataProcess);
    // A failure here only shows the hint; broadcastOnlineMsg tries binding again before each
    // search.
    bindProbeSocket();
    // The countdown ends a search whatever the network does.
    m_timer.setInterval(UxClock::delay(UxClock::OrvoSearchTick));
    connect(&m_timer, &QTimer::timeout, this, &OrvoMgr::broadcastDataReceiveTimeout);
    connect(ui->pbtn_flush, &QPushButton::clicked, this, &OrvoMgr::broadcastOnlineMsg);
    connect(ui->widget_body, &OrvoMgrList::sigSelectResult, this, &OrvoMgr::selectResult);
}

OrvoMgr::~OrvoMgr()
{
    m_devices.clear();
    delete m_broadcast;
    delete ui;
    UX_DIAG() << "~OrvoMgr";
}

void OrvoMgr::setMainWidget(QWidget *frame)
{
    m_mainWidget = frame;
}

bool OrvoMgr::bindProbeSocket()
{
    // The settings are read afresh on each call, so a retry from the refresh button sees settings
    // changed since the window opened.
    const EcgNetSettings settings = EcgNetSettings::load();
    if (!settings.hasProbe()) {
        ui->plabel_hint->setText(tr("查找无法开始：未设置查找地址。"));
        ui->plabel_hint->show();
        return false;
    }
    m_probeAddress = settings.probeAddress;
    m_probePort = settings.probePort;
    // Broadcast::bind returns true at once when already bound, so a changed local port takes
    // effect only while the socket is unbound.
    if (!m_broadcast->bind(quint16(settings.probeLocalPort))) {
        ui->plabel_hint->setText(tr("查找无法开始：本机端口%1不可用。").arg(settings.probeLocalPort));
        ui->plabel_hint->show();
        return false;
    }
    ui->plabel_hint->hide();
    return true;
}

QString OrvoMgr::countdownText(int tick)
{
    // The seconds left are kCountdownTicks minus tick: tick 0 shows 5, tick 4 shows 1.
    return tr("正在查找局域网中在线Orvo设备，请等待") + QStringLiteral("……\n\n") + tr("剩余时间") + QStringLiteral("：")
           + QString::number((kCountdownTicks * 1000 - tick * 1000) / 1000) + QLatin1Char(' ') + tr("秒");
}

void OrvoMgr::broadcastOnlineMsg()
{
    // A second press during a search would restart the countdown and clear the answers already
    // gathered.
    if (isSearching())
        return;
    if (!m_broadcast->isBound() && !bindProbeSocket())
        return;
    m_ticks = 0;
    m_timer.start();
    UxHintWindow *hint = UxHintWindow::instance();
    hint->showWaitBox(QString());
    hint->setWaitText(countdownText(0));
    // The list from the previous search is dropped, so only machines that answer this probe are
    // listed.
    m_devices.clear();
    setControlsEnabled(false);
    const QByteArray probe = OrvoReplyParser::probe();
    // The send result is not checked; the countdown runs and ends the search either way.
    m_broadcast->send(probe.constData(), probe.size(), m_probeAddress, quint16(m_probePort));
}

void OrvoMgr::broadcastDataReceiveTimeout()
{
    ++m_ticks;
    // Ticks 1 to 4 only update the text; the list is filled only when the count reaches
    // kCountdownTicks.
    if (m_ticks < kCountdownTicks) {
        UxHintWindow::instance()->setWaitText(countdownText(m_ticks));
        return;
    }
    UxHintWindow::instance()->closeWaitBox();
    setControlsEnabled(true);
    m_timer.stop();
    m_ticks = 0;
    ui->widget_body->updateDeviceList(m_devices);
}

void OrvoMgr::setControlsEnabled(bool enabled)
{
    ui->widget_tool->setEnabled(enabled);
    ui->widget_body->setEnabled(enabled);
    // qobject_cast yields null when no frame was set, when the frame is gone (the QPointer is then
    // null) or when it is not a UxMainWidget, so only the window's own widgets change then.
    if (auto *frame = qobject_cast<UxMainWidget *>(m_mainWidget.data()))
        frame->setTitleBarEnabled(enabled);
}

void OrvoMgr::broadcastDataProcess(QByteArray &datagram, const QHostAddress &sender)
{
    m_parser.take(datagram, sender, &m_devices);
}

void OrvoMgr::searchOrvoInfo()
{
    const QString text = ui->pledit_search->text().trimmed();
    // An empty field shows every device again.
    if (text.isEmpty()) {
        ui->widget_body->updateDeviceList(m_devices);
        return;
    }
    QList<QStringList> matches;
    for (const QStringList &d : qAsConst(m_devices)) {
        if (d.at(OrvoReplyParser::Ip).contains(text))
            matches << d;
    }
    ui->widget_body->updateDeviceList(matches);
}

void OrvoMgr::selectResult(const QStringList &device)
{
    UX_DIAG() << device.join(QLatin1Char(','));
    emit sigSelectResult(device);
    emit sigClose();
    // With WA_DeleteOnClose this deletes the window, so the signals are emitted first.
    close();
}

void OrvoMgr::paintBackground()
{
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, 5);
}

void OrvoMgr::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    paintBackground();
    // The delay lets the window appear before the wait box covers it; each showing starts a new
    // search.
    QTimer::singleShot(100, this, &OrvoMgr::broadcastOnlineMsg);
}

void OrvoMgr::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    paintBackground();
}

void OrvoMgr::closeEvent(QCloseEvent *event)
{
    if (isSearching()) {
        // Closing mid-search would delete the window while the timer and the wait box are still
        // active.
        event->ignore();
        return;
    }
    event->accept();
}
