#ifndef STDCOMPARE_H
#define STDCOMPARE_H

#include <QString>
#include <QWidget>

#include <memory>

class EcgMeasure;
class StdWaveWidget;
class UxEcgFile;

namespace Ui {
class StdCompare;
}

// The page that shows two standard resting ECGs side by side: per side a
// header line (patient id, recording time, lead count) and a record view
// (StdWaveWidget) under a measuring overlay (EcgMeasure); above both one tool
// row for paper speed, gain and lead page of both views, synchronous or
// separate scrolling, and measuring.
//
// Records of different duration cannot scroll together: both scrolling
// buttons are hidden and the views scroll on their own. While a view shows
// one lead enlarged, the boxes and the scrolling buttons wait; while
// measuring, the boxes and "同步" wait and the rulers of a side measure at
// that side's scale (five times larger on an enlarged lead).
//
// GUI thread only. The page deletes itself when closed.
class StdCompare : public QWidget
{
    Q_OBJECT

public:
    explicit StdCompare(QWidget *parent = nullptr);
    ~StdCompare() override;

    // Takes both opened records (open + readAll done): fills the headers and
    // the boxes and builds both sides, each view owning its record. False,
    // with the page as far as it got, when a record's header data is missing
    // or its lead count is not 6, 12, 15 or 18.
    bool exec(std::unique_ptr<UxEcgFile> first, std::unique_ptr<UxEcgFile> second);

    // The header data of an opened record: patient id, recording time and
    // duration (ms); also sets the page's lead count. False without a lead
    // count or a recording time.
    bool getEcgInfo(const UxEcgFile &file, QString &pid, QString &time, int &durationMs);

    // The views and overlays once built, for tests and grabs.
    StdWaveWidget *leftView() const { return m_leftView; }
    StdWaveWidget *rightView() const { return m_rightView; }
    EcgMeasure *leftMeasure() const { return m_leftMeasure; }
    EcgMeasure *rightMeasure() const { return m_rightMeasure; }
    bool isSynchronous() const { return m_synchronous; }
    bool isMeasuring() const { return m_measuring; }
    int leadCount() const { return m_leadCount; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void speedChanged();
    void gainChanged();
    void leadChanged();
    void waveMoveOperate();
    void ecgMeasure();
    void ecgWaveStartMs(int startMs);
    void ecgWaveZoom(double pixelsPerMm, bool zoomed);

private:
    bool updatePatientInfo(const UxEcgFile &first, const UxEcgFile &second);
    void initComboBox();
    void createWaveWidget(std::unique_ptr<UxEcgFile> file, QWidget *area, StdWaveWidget *&view,
                          EcgMeasure *&measure);
    void initProperty();
    void init();
    void updateMeasureButton(bool wasMeasuring);
    void updateRulerInfo(EcgMeasure *measure, double pixelsPerMm);
    void updateBackground();
    QString leadText() const;

    Ui::StdCompare *ui;
    int m_leadCount = 12;
    bool m_synchronous = true;
    bool m_measuring = false;
    bool m_leftZoomed = false;
    bool m_rightZoomed = false;
    double m_leftPixelsPerMm;
    double m_rightPixelsPerMm;
    StdWaveWidget *m_leftView = nullptr;
    StdWaveWidget *m_rightView = nullptr;
    EcgMeasure *m_leftMeasure = nullptr;
    EcgMeasure *m_rightMeasure = nullptr;
};

#endif // STDCOMPARE_H
