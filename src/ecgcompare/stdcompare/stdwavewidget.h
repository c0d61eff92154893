#ifndef STDWAVEWIDGET_H
#define STDWAVEWIDGET_H

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class StdEcgPreviewScene;
class UxEcgFile;

namespace Ui {
class StdWaveWidget;
}

// One side of the comparison page: a record shown six leads at a time, each
// lead page as a "6x1" record on a preview scene in compare mode.
//
// The view owns a record facade of its own (never the process-wide one) and
// rewrites it in memory only: the current page becomes the facade's waveform
// (six leads and the sample's status word, one sample per millisecond), lead
// count 6 and layout "6x1". The file on disk is never touched.
//
// Pages by lead count (leads in stored order): 6 -> one page; 12 -> leads
// 1-6, 7-12; 15 -> 1-6, 7-12 and 7, 8, 9, 13, 14, 15; 18 -> 1-6, 7-12, 13-18.
// A Cabrera record's first page holds its limb leads in the order it labels
// them (aVL, I, -aVR, II, aVF, III), -aVR being aVR negated, so every label
// stands over its own trace.
//
// GUI thread only. The widget deletes itself when closed.
class StdWaveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StdWaveWidget(QWidget *parent = nullptr);
    ~StdWaveWidget() override;

    // Takes the opened record (open + readAll done) and shows lead page 0;
    // with no record, or one without a waveform or of another lead count,
    // only the grid shows.
    void exec(std::unique_ptr<UxEcgFile> file);
    // Opens the record at path into a facade of its own, then exec.
    void exec(const QString &path);

    // Index 0-5 of the page's speed and gain boxes.
    void setSpeed(int index);
    void setGain(int index);
    // Shows lead page index from 0 ms at the current speed and gain.
    void setLead(int index);
    // Scrolls to startMs without signalling it back.
    void setStartMs(int startMs);

    // The leads, values and labels of a page, for the record's lead count
    // and lead system; used by the view and by tests.
    static QList<QByteArray> splitLeadPages(int leadCount, int leadSystem, bool customLabels,
                                            const qint16 *samples, qint64 valueCount);
    // Every lead's label in stored order: the record's own labels when it
    // has them, else its lead system's (as the review painter labels them);
    // empty labels where neither names a lead.
    static QStringList leadNames(int leadCount, int leadSystem, const QByteArray &customNames);
    // The labels of page `page` out of all lead names.
    static QStringList pageLabels(const QStringList &names, int leadCount, int page);
    static int pageCount(int leadCount);

    // State, for the page and for tests.
    UxEcgFile *record() const { return m_file.get(); }
    StdEcgPreviewScene *scene() const { return m_scene; }
    int currentPage() const { return m_currentPage; }
    int pages() const { return m_leadPages.size(); }
    const QStringList &allLeadNames() const { return m_leadNames; }
    QStringList currentLabels() const;
    float speed() const { return m_speed; }
    float gain() const { return m_gain; }

signals:
    void sigEcgWaveStartMs(int startMs);
    void sigEcgWaveZoom(double pixelsPerMm, bool zoomed);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool initEcgPages();
    void updateLeadPage();
    void showLeadPage();
    void updateSceneRect();
    void initPreviewScene();

    Ui::StdWaveWidget *ui;
    std::unique_ptr<UxEcgFile> m_file;
    QList<QByteArray> m_leadPages;
    int m_currentPage = 0;
    QStringList m_leadNames;
    int m_leadCount = 12;
    float m_speed = 25.f;
    float m_gain = 10.f;
    StdEcgPreviewScene *m_scene = nullptr;
};

#endif // STDWAVEWIDGET_H
