#ifndef CUSTOMCASE_H
#define CUSTOMCASE_H

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class EcgCaseDb;
class QLineEdit;
class QToolButton;

namespace Ui {
class CustomCase;
}

// One statement of the users' category as loaded.
struct CustomCaseInfo
{
    int number = 0;
    QString explain;
    QString pinyin;
};

// The editor of the users' own statements: the statements of the users'
// category (the category with the largest id) in the dictionary table of the
// language, as an editable list. Chinese (language 0) gives every statement a
// retrieval code, the pinyin initials the search matches; other languages
// have none and store "".
//
// The list is loaded 200 ms after the editor opens. Additions, edits inside
// rows and confirmed deletions stay in the window; when the window closes
// after a change, the whole category is rewritten in one transaction: the
// stored statements are deleted and the list's rows inserted in order
// (number 10000, first of two equal statements wins, empty ones skipped).
// The write runs only when the category's id was read and still names a
// category row; any failure rolls it back, leaves the stored category as it
// was and is reported. sigUpdateCustomCaseInfo() follows a good write.
//
// The database connection belongs to the dictionary window, which outlives
// the editor. The editor deletes itself when closed. GUI thread only.
class CustomCase : public QWidget
{
    Q_OBJECT

public:
    CustomCase(int language, EcgCaseDb *db, QWidget *parent = nullptr);
    ~CustomCase() override;

    // The users' category id; 0 until it has been read.
    int userCategoryId() const { return m_pid; }
    bool isModified() const { return m_modified; }

signals:
    void sigUpdateCustomCaseInfo();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void inputCheck();
    void caseInfoUpdate();
    void addEcgCaseInfo();
    void deleteEcgCaseInfo();
    void queryEcgCaseInfo();

private:
    // One row of the list, in list order: its position is its index.
    struct Row
    {
        QLineEdit *statement = nullptr;
        QLineEdit *code = nullptr; // none outside Chinese
        QToolButton *remove = nullptr;
    };
    using Pairs = QList<QPair<QString, QString>>;

    bool chinese() const { return m_language == 0; }
    void init();
    bool getCustomCasePid();
    bool getCustomCaseInfo();
    void showCustomCaseInfo();
    void addCaseInfoItem(const QString &statement, const QString &code);
    bool isCaseInfoUnique(const QString &text) const;
    Pairs collect() const;
    // The close-time write; false when the category stays as stored.
    bool ecgCaseInfoProcess();
    bool writeCategory(const Pairs &pairs);
    void applyBackground();
    int message(int icon, int buttons, const QString &text);

    std::unique_ptr<Ui::CustomCase> m_ui;
    int m_language;
    EcgCaseDb *m_db;
    int m_pid = 0;
    // The delayed load ran; it read an id of the users' category.
    bool m_loadRan = false;
    bool m_loaded = false;
    QList<CustomCaseInfo> m_info;
    bool m_modified = false;
    QVector<Row> m_rows;
};

#endif // CUSTOMCASE_H
