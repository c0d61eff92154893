#ifndef UXPAGEWIDGET_H
#define UXPAGEWIDGET_H

#include <QWidget>

class QIntValidator;
class QLabel;

namespace Ui {
class UxPageWidget;
}

// The paging bar under a list: first, previous, next and last buttons around an
// editable page number with the page count, the rows per page and the record
// total. The owner reports each query result with setPageInfo(); the bar tells
// the owner which rows to show with sigPageInfoChanged(first, end) and a new
// rows-per-page choice with sigPageShowChanged(rows). It never counts records.
//
// The record total and the rows per page live only as the texts of their label
// and of the rows choice and are read back from there.
class UxPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UxPageWidget(QWidget *parent = nullptr);
    ~UxPageWidget() override;

    // Reports a query result: rows per page, record total, the page shown and
    // the page count. A rows value that is not one of the choices selects the
    // first choice; selecting a different choice reacts at once, as a user's
    // choice does, against the total shown so far.
    void setPageInfo(int rows, int total, int page, int pages);
    void setPageShowEnabled(bool enabled);

    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }

signals:
    void sigPageShowChanged(int rows);
    // first: index of the page's first record (0-based); end: one past its last.
    void sigPageInfoChanged(int first, int end);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void updatePageShow();
    void updatePage();
    void pageNumberEdited();

private:
    int rowsPerPage() const;
    int recordTotal() const;
    void refresh();
    void reportPage();
    void applyStyle();
    void retranslate();

    Ui::UxPageWidget *ui;
    QLabel *m_pageCountLabel;      // "/ n" inside the right end of the page edit
    QIntValidator *m_pageValidator;
    int m_page;                    // 1-based; 0 when there is no page
    int m_pageCount;
};

#endif // UXPAGEWIDGET_H
