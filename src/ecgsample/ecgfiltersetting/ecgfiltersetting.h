#ifndef ECGFILTERSETTING_H
#define ECGFILTERSETTING_H

#include <QList>
#include <QWidget>

class QAbstractButton;
namespace Ui {
class EcgFilterSetting;
}

// The choice of the acquisition's three real-time filters by frequency: mains
// (Hz), baseline drift (hundredths of a hertz) and myoelectric (Hz), each 0
// for off. The dialog only shows and returns the values; applying and saving
// them is the caller's work. Shown inside the caller's frame, deleted when
// closed. It names itself ("滤波设置", in its own translation context) and
// renames itself after a language switch; the frame takes the name from
// windowTitle and windowTitleChanged.
class EcgFilterSetting : public QWidget
{
    Q_OBJECT

public:
    explicit EcgFilterSetting(QWidget *parent = nullptr);
    ~EcgFilterSetting() override;

    // Stores the three values and checks their buttons. A value without a
    // button checks the group's "OFF" button and stays stored as it is.
    void setFilterInfo(int mains, int baseline, int myoelectric);

    int mains() const { return m_mains; }
    int baseline() const { return m_baseline; }
    int myoelectric() const { return m_myoelectric; }

    // The values of the buttons of each group, in button order (first: off).
    static const QList<int> &mainsValues();
    static const QList<int> &baselineValues();
    static const QList<int> &myoelectricValues();

signals:
    void sigUpdateFilterInfo(int mains, int baseline, int myoelectric);
    void sigClose();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateFilterInfo();
    void closeWindow();

private:
    struct Group
    {
        QList<QAbstractButton *> buttons;
        const QList<int> *values;
        int *stored;
    };

    void showFilterInfo();
    void readFilterInfo();
    void paintBackground();

    Ui::EcgFilterSetting *m_form;
    int m_mains;
    int m_baseline;
    int m_myoelectric;
    QList<Group> m_groups;
};

#endif // ECGFILTERSETTING_H
