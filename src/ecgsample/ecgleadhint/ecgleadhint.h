#ifndef ECGLEADHINT_H
#define ECGLEADHINT_H

#include <QRect>
#include <QString>
#include <QWidget>

namespace Ui {
class EcgLeadHint;
}
class UxWindowChrome;

// The enlarged picture of where the electrodes go for the lead count and lead
// system of the current examination. A frameless, translucent, modal window
// with a white body in a soft shadow; dragged by the mouse, closed only by its
// one button (Escape is swallowed), deleted when closed.
//
//     auto *hint = new EcgLeadHint(page);
//     hint->setWindowTitle(tr("导联提示"));
//     if (hint->setLeadInfo(leadCount, leadSystem, area)) { hint->setMinimumSize(640, 480); hint->show(); }
//     else delete hint;   // the caller owns a window it never shows
class EcgLeadHint : public QWidget
{
    Q_OBJECT

public:
    explicit EcgLeadHint(QWidget *parent = nullptr);
    ~EcgLeadHint() override;

    // Checks the pair: 12 leads accept lead systems 0 to 7, 6, 15 and 18 leads
    // only 0. On success stores the three values and returns true; otherwise
    // warns through the message box (titled with the window title), stores
    // nothing and returns false.
    bool setLeadInfo(int leadCount, int leadSystem, const QRect &area);

    int leadCount() const { return m_leadCount; }
    int leadSystem() const { return m_leadSystem; }
    QRect area() const { return m_area; }

    // The resource of the placement picture of a lead count and lead system
    // ("…/lead12_3.png"), or an empty text for a pair without one. The prefix
    // "zoom_" names the small picture of the acquisition screen's side bar.
    static QString pictureResource(int leadCount, int leadSystem, bool small = false);

signals:
    void sigCloseWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void closeWindow();

private:
    void updateBodyLook();
    void showLeadPicture();

    Ui::EcgLeadHint *m_form;
    UxWindowChrome *m_chrome;
    int m_leadCount;
    int m_leadSystem;
    QRect m_area;                        // screen rectangle the window centres in
};

#endif // ECGLEADHINT_H
