#ifndef ANALYSISMODESETTING_H
#define ANALYSISMODESETTING_H

#include <QWidget>

class QTabWidget;

// A page of the settings window reserved for an examination type that the
// workstation does not analyse yet. It holds one empty tab "常规", reads and
// writes nothing, and its list entry in the settings window stays hidden; it
// exists so that a remembered page index of every examination type has a page.
class AnalysisModeSetting : public QWidget
{
    Q_OBJECT

public:
    ~AnalysisModeSetting() override;

    int getTabIndex() const;
    // An index other than that of the one tab changes nothing.
    void setTabIndex(int index);
    // Writes a diagnostic line with text; always true. No caller relies on it.
    bool updateConfig(const QString &text);

protected:
    // className is the object name and the translation context of the tab text.
    AnalysisModeSetting(const char *className, QWidget *parent);
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    const char *m_className;
    QTabWidget *m_tabWidget;
};

#endif // ANALYSISMODESETTING_H
