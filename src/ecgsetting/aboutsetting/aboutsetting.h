#ifndef ABOUTSETTING_H
#define ABOUTSETTING_H

#include <QString>
#include <QWidget>

namespace Ui {
class AboutSetting;
}

// The about page of the settings window: the manufacturer text, the sources of
// the demonstration recordings, and the release version, full version (shown
// to three parts) and release date that the main window hands on. Six quick
// left presses open a message with the versions unshortened.
class AboutSetting : public QWidget
{
    Q_OBJECT

public:
    // Presses closer together than this count as one series.
    static const int ClickIntervalMs = 500;
    // The version message opens when the count of quick presses exceeds this.
    static const int ClickCountLimit = 4;

    explicit AboutSetting(QWidget *parent = nullptr);
    ~AboutSetting() override;

    void setVersionInfo(const QString &releaseVersion, const QString &fullVersion,
                        const QString &releaseDate);
    int getTabIndex() const { return 0; }
    void setTabIndex(int) {}

    // The full version as shown on the page: its first three dot-separated
    // parts when it has four or more (empty parts do not count), else unchanged.
    static QString shownVersion(const QString &fullVersion);
    // The attribution of the recordings the demonstration records are made from.
    static QString demoSourcesText();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUi();
    void showManufacturerInfo();
    void showVersionLines();
    QString versionLines(const QString &version) const;

    Ui::AboutSetting *ui;
    QString m_releaseVersion;
    QString m_fullVersion;
    QString m_releaseDate;
    qint64 m_lastClick;  // UxClock::monotonicMs() of the last counted press; -1 before any
    int m_clickCount;
};

#endif // ABOUTSETTING_H
