#ifndef ECGTOOLBAR_H
#define ECGTOOLBAR_H

#include <QList>
#include <QWidget>

class QToolButton;

namespace Ui {
class EcgToolBar;
}

// The strip along the top of the main window. On the left the navigation
// buttons of the examination pages, which also show which page is open; on
// the right settings, the user's own record and logout. It knows nothing of
// the pages: a click becomes a tool-bar code sent with sigEcgToolBarFunction,
// and the main window tells it which indicator state to show.
//
// The examination and review buttons are indicators only: clicking them
// emits nothing.
class EcgToolBar : public QWidget
{
    Q_OBJECT

public:
    // Tool-bar codes (the int API of sigEcgToolBarFunction takes these values;
    // there is no code 6).
    enum Function {
        ReportPageFunction = 1,
        RegistrationFunction = 2,
        ExaminationFunction = 3,
        ReviewFunction = 4,
        QuickEcgFunction = 5,
        SettingsFunction = 7,
        UserRecordFunction = 8,
        StatisticsFunction = 9,
        LogoutFunction = 10
    };

    // Indicator kinds of updateToolBar.
    enum IndicatorKind {
        ReportPageKind = 1,
        RegistrationKind = 2,
        AcquisitionKind = 3,
        ReviewKind = 4,
        QuickEcgKind = 5,
        ComparisonKind = 6
    };

    explicit EcgToolBar(QWidget *parent = nullptr);
    ~EcgToolBar() override;

    // Switches the indicator state: which button is checked and which of the
    // five navigation buttons are shown. ecgType names the examination on the
    // acquisition indicator (kind 3 only). Any other kind changes nothing.
    void updateToolBar(int kind, int ecgType);

    // The x position where the left button group ends: the width of the
    // group plus the layout's left margin.
    int functionWidth() const;

    // The name of an examination type, translated; empty for an unknown type.
    static QString examinationTypeText(int ecgType);

signals:
    void sigEcgToolBarFunction(int func);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void toolBarFuction();

private:
    void toolBarInit();
    void updateBackground();
    // The nine buttons, each at the position of its code in functionCodes.
    QList<QToolButton *> functionButtons() const;

    Ui::EcgToolBar *ui;
};

#endif // ECGTOOLBAR_H
