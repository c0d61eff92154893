/*
 * Shows the about page: the manufacturer text from UxAbout, a fixed attribution of the
 * demonstration recordings, and version lines built from what setVersionInfo stores. The page
 * shows the full version cut to three parts by shownVersion. A series of quick left presses, timed
 * with UxClock and restarted at each showing, opens a message with the full version uncut. Every
 * text built with tr() outside the form is rebuilt on a language change.
 */
#include "aboutsetting.h"
#include "ui_aboutsetting.h"

#include "uxabout.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

// The text fields' look is the form's; their size follows the font in use.
void initTextField(QTextEdit *edit, const QFont &font)
{
    edit->setFont(font);
    edit->setPlainText(QString());
}

} // namespace

// m_lastClick starts at -1, so a first press begins a new series; showEvent sets it again before
// any press can reach the page.
AboutSetting::AboutSetting(QWidget *parent)
    : QWidget(parent), ui(new Ui::AboutSetting), m_lastClick(-1), m_clickCount(0)
{
    ui->setupUi(this);
    initUi();
    setAttribute(Qt::WA_DeleteOnClose);
}

AboutSetting::~AboutSetting()
{
    delete ui;
}

void AboutSetting::initUi()
{
    QFont heading = font();
    heading.setWeight(QFont::Bold);
    heading.setPointSize(heading.pointSize() + 2);
    ui->label_outline->setFont(heading);

    QFont body = font();
    body.setPixelSize(body.pointSize() + 4);
    initTextField(ui->ptedit_html, body);
    initTextField(ui->ptedit_sources, body);
    // The version field stays empty until setVersionInfo or a language change fills it.
    initTextField(ui->ptedit_version, body);
    ui->ptedit_sources->setPlainText(demoSourcesText());
    showManufacturerInfo();
}

void AboutSetting::showManufacturerInfo()
{
    const QString text = UxAbout::instance()->manufacturerInfo();
    ui->ptedit_html->setPlainText(text);
    // Once hidden for want of a text the field stays hidden.
    if (text.isEmpty())
        ui->ptedit_html->hide();
}

QString AboutSetting::demoSourcesText()
{
    return tr("演示数据：") + QLatin1Char('\n')
           + QStringLiteral("PTB Diagnostic ECG Database 1.0.0 (PhysioNet), "
                            "Open Data Commons Attribution License 1.0.\n"
                            "Bousseljot R, Kreiseler D, Schnabel A. Nutzung der EKG-Signaldatenbank "
                            "CARDIODAT der PTB über das Internet. Biomedizinische Technik 40(S1):317, 1995.\n"
                            "Goldberger A, Amaral L, Glass L, Hausdorff J, Ivanov PC, Mark R, Mietus JE, "
                            "Moody GB, Peng C-K, Stanley HE. PhysioBank, PhysioToolkit, and PhysioNet: "
                            "components of a new research resource for complex physiologic signals. "
                            "Circulation 101(23):e215-e220, 2000.");
}

// Split drops empty parts, so "2.4..1.17" gives four parts and shows "2.4.1"; "2.4.1" has only
// three and is returned as given.
QString AboutSetting::shownVersion(const QString &fullVersion)
{
    const QStringList parts = fullVersion.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() >= 4)
        return QStringLiteral("%1.%2.%3").arg(parts.at(0), parts.at(1), parts.at(2));
    return fullVersion;
}

// The version passed in goes between the stored release version and date: the page passes the
// shortened one, the press series the full one.
QString AboutSetting::versionLines(const QString &version) const
{
    return tr("发布版本： ") + m_releaseVersion + QLatin1Char('\n') + tr("完整版本： ") + version
           + QLatin1Char('\n') + tr("发布时间： ") + m_releaseDate;
}

void AboutSetting::showVersionLines()
{
    ui->ptedit_version->setPlainText(versionLines(shownVersion(m_fullVersion)));
}

void AboutSetting::setVersionInfo(const QString &releaseVersion, const QString &fullVersion,
                                  const QString &releaseDate)
{
    m_releaseVersion = releaseVersion;
    m_fullVersion = fullVersion;
    m_releaseDate = releaseDate;
    // The manufacturer text is read again here, so a text UxAbout holds by now is shown; a field
    // hidden earlier stays hidden.
    showVersionLines();
    showManufacturerInfo();
}

void AboutSetting::showEvent(QShowEvent *event)
{
    // Each showing starts a fresh series at now, so a press within ClickIntervalMs of showing
    // already counts, and five quick presses then open the message.
    m_lastClick = UxClock::instance()->monotonicMs();
    m_clickCount = 0;
    QWidget::showEvent(event);
}

void AboutSetting::mousePressEvent(QMouseEvent *event)
{
    // Only left presses count; other buttons go on to QWidget, left ones are not passed on.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const qint64 now = UxClock::instance()->monotonicMs();
    // Six presses each within 500 ms of the last give counts 0, 1, 2, 3, 4, 5; the sixth exceeds 4
    // and opens the message. A gap of 500 ms or more restarts at 0.
    if (m_lastClick < 0 || now - m_lastClick >= ClickIntervalMs) {
        m_clickCount = 0;
    } else if (++m_clickCount > ClickCountLimit) {
        // Reset before the message so the next series starts over, with the press that opened it
        // as the new reference time.
        m_clickCount = 0;
        m_lastClick = now;
        UxHintWindow::instance()->messageBox(QString(), windowTitle(), versionLines(m_fullVersion),
                                             UxMessageBox::NoIcon, UxMessageBox::Ok);
        return;
    }
    m_lastClick = now;
}

void AboutSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // These texts are built with tr() outside the form, so they are set again in the new
        // language.
        ui->ptedit_sources->setPlainText(demoSourcesText());
        showVersionLines();
        showManufacturerInfo();
    }
    QWidget::changeEvent(event);
}
