#ifndef ORVOMGRLIST_H
#define ORVOMGRLIST_H

#include <QList>
#include <QStringList>
#include <QWidget>

namespace Ui {
class OrvoMgrList;
}
class QToolButton;

// The paged device table of the Orvo search window: 20 rows a page, the
// columns ID, model, serial number, IP address and state, and a connect button
// per row. A free device's button emits sigSelectResult with [serial number,
// owner, IP address]; a device in use shows grey with its button disabled.
class OrvoMgrList : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRowsPerPage = 20;
    static constexpr int kRowHeight = 27;

    explicit OrvoMgrList(QWidget *parent = nullptr);
    ~OrvoMgrList() override;

    // Shows the first page of the rows (OrvoReplyParser's device rows) and
    // resets the paging bar.
    void updateDeviceList(const QList<QStringList> &devices);

    int firstShownRow() const { return m_firstRow; }
    int shownRows() const { return m_shownRows; }

signals:
    void sigSelectResult(const QStringList &device);

private slots:
    void selectOrvoInfo();
    void pageInfoChanged(int start, int end);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initWidget();
    void fillTable();
    void updateTableWidget();

    Ui::OrvoMgrList *ui;
    int m_firstRow = 0;
    int m_shownRows = 0;
    QList<QStringList> m_devices;
    QList<QToolButton *> m_buttons;
};

#endif // ORVOMGRLIST_H
