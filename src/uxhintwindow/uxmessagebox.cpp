#include "uxmessagebox.h"

#include "mythread.h"
#include "ui_uxmessagebox.h"
#include "uxqtcommon.h"
#include "uxwindowchrome.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

const int kIconSize = 48;
const int kFrameCount = 24;                      // frames of wait style 1
const int kTextMargin = 20;
// The widest line of a message box's text, in pixels; a longer text wraps.
const int kMaxTextWidth = 720;
// Vertical text margins of a wait box: its icon fits the 70-pixel height limit.
const int kWaitTextMargin = 6;
// The white face leaves this transparent border, where the shadow shows.
const int kFaceInset = 3;
const char kFaceColor[] = "#ffffff";
const char kShadowColor[] = "#841f375d";
const qreal kShadowBlur = 5;

QPixmap scaledIcon(const QString &path)
{
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

UxMessageBox::UxMessageBox(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::UxMessageBox)
    , m_chrome(nullptr)
    , m_thread(nullptr)
    , m_frameIndex(0)
    , m_waitMode(false)
    , m_closingWait(false)
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    m_form->top_widget->hide();

    // Transparent window, white face inset by the layout margin, soft shadow
    // in the border; a press anywhere outside the buttons drags the box.
    m_chrome = new UxWindowChrome(this);
    m_chrome->setFace(QColor(QLatin1String(kFaceColor)), kFaceInset);
    m_chrome->setShadow(QPointF(0, 0), QColor(QLatin1String(kShadowColor)), kShadowBlur);

    connect(m_form->pbtn_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_form->pbtn_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_form->pbtn_discard, &QAbstractButton::clicked, this, [this] { done(Discarded); });

    m_thread = new MyThread;
    connect(m_thread, &MyThread::sigImageChange, this, &UxMessageBox::waitImageChange);
}

UxMessageBox::~UxMessageBox()
{
    stopThread();
    delete m_form;
}

QString UxMessageBox::iconResource(int iconType)
{
    switch (iconType) {
    case Information: return QStringLiteral(":/uxhintwindow/images/hint/information.png");
    case Warning: return QStringLiteral(":/uxhintwindow/images/hint/warning.png");
    case Critical: return QStringLiteral(":/uxhintwindow/images/hint/critical.png");
    case Question: return QStringLiteral(":/uxhintwindow/images/hint/question.png");
    default: return QString();
    }
}

int UxMessageBox::visibleButtons(int buttons)
{
    int shown = NoButton;
    if (buttons & (Ok | Cancel))
        shown = buttons & (Ok | Cancel);
    if (buttons & (Yes | No))
        shown = buttons & (Yes | No);
    if (shown != NoButton)
        shown |= buttons & Discard;
    return shown;
}

void UxMessageBox::prepareMessage(const QString &iconFile, const QString &title, const QString &text,
                                  int iconType, int buttons)
{
    m_waitMode = false;
    setWindowTitle(title);
    m_form->line_horizontal->show();

    if (!iconFile.isEmpty())
        m_form->plab_wicon->setPixmap(QPixmap(iconFile));
    if (!title.isEmpty())
        m_form->plab_title->setText(title);

    const QString icon = iconResource(iconType);
    if (!icon.isEmpty()) {
        m_form->plab_icon->setPixmap(scaledIcon(icon));
        m_form->plab_icon->show();
    } else {
        m_form->plab_icon->hide();
    }
    m_form->plab_text->setText(text.isEmpty() ? QString(QLatin1String("")) : text);
    // A long text (paths in it, a long language) is wrapped at a width that
    // keeps the box on a 1024-pixel screen; a short one keeps its one line.
    const QRect lines = m_form->plab_text->fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                                      Qt::AlignLeft, text);
    const bool wrap = lines.width() > kMaxTextWidth;
    m_form->plab_text->setWordWrap(wrap);
    m_form->plab_text->setFixedWidth(kMaxTextWidth);
    if (!wrap) {
        m_form->plab_text->setMinimumWidth(0);
        m_form->plab_text->setMaximumWidth(QWIDGETSIZE_MAX);
    }

    setButtons(buttons);

    // Settle the layout and size without flashing the box on screen.
    ensurePolished();
    if (layout())
        layout()->activate();
    UxQtCommon::moveToCenter(this);
}

int UxMessageBox::showMessage(const QString &iconFile, const QString &title, const QString &text,
                              int iconType, int buttons)
{
    prepareMessage(iconFile, title, text, iconType, buttons);
    return exec();
}

void UxMessageBox::setButtons(int buttons)
{
    const bool discard = visibleButtons(buttons) & Discard;
    m_form->pbtn_discard->setText(tr("不保存"));
    m_form->pbtn_discard->setVisible(discard);
    m_form->line_vertical_discard->setVisible(discard);
    buttons &= ~Discard;
    if (buttons == NoButton) {
        m_form->frame_button->hide();
        return;
    }
    m_form->frame_button->show();
    const bool single = (buttons == Ok || buttons == Cancel || buttons == Yes || buttons == No);
    m_form->line_vertical->setVisible(!single);
    if (buttons & (Ok | Cancel)) {
        m_form->pbtn_ok->setText(tr("确认"));
        m_form->pbtn_ok->setVisible(buttons & Ok);
        m_form->pbtn_cancel->setText(tr("取消"));
        m_form->pbtn_cancel->setVisible(buttons & Cancel);
    }
    if (buttons & (Yes | No)) {
        m_form->pbtn_ok->setText(tr("是"));
        m_form->pbtn_ok->setVisible(buttons & Yes);
        m_form->pbtn_cancel->setText(tr("否"));
        m_form->pbtn_cancel->setVisible(buttons & No);
    }
}

void UxMessageBox::showWait(const QString &text, int style)
{
    m_waitMode = true;
    m_form->top_widget->hide();
    m_form->frame_button->hide();
    m_form->line_horizontal->hide();
    m_form->horizontalLayout_3->setContentsMargins(kTextMargin, kWaitTextMargin, kTextMargin, kWaitTextMargin);
    m_form->plab_text->setText(text.isEmpty() ? QString(QLatin1String("")) : text);

    m_frameList.clear();
    if (style == SpinnerWait) {
        for (int i = 1; i <= kFrameCount; ++i)
            m_frameList << QStringLiteral(":/uxhintwindow/images/wait/style1/%1.png").arg(i);
    }
    if (m_thread && !m_thread->isRunning())
        m_thread->start();
    show();
    UxQtCommon::moveToCenter(this);
}

void UxMessageBox::setWaitText(const QString &text)
{
    m_form->plab_text->setText(text);
}

void UxMessageBox::stopThread()
{
    if (!m_thread)
        return;
    m_thread->stop();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void UxMessageBox::closeWait()
{
    stopThread();
    m_closingWait = true;
    close();
}

void UxMessageBox::waitImageChange()
{
    if (m_frameList.isEmpty())
        return;
    m_frameIndex = (m_frameIndex + 1) % m_frameList.size();
    m_form->plab_icon->setPixmap(scaledIcon(m_frameList.at(m_frameIndex)));
}

void UxMessageBox::keyPressEvent(QKeyEvent *event)
{
    // A wait box stays until its operation ends: the user cannot dismiss it.
    if (m_waitMode && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UxMessageBox::closeEvent(QCloseEvent *event)
{
    if (m_waitMode && !m_closingWait) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void UxMessageBox::showEvent(QShowEvent *event)
{
    // QDialog's own handler would place the box again; the box centres
    // itself (prepareMessage, showWait) and keeps where it was put.
    event->accept();
}
