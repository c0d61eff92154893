#ifndef ECGCASEDICT_H
#define ECGCASEDICT_H

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CustomCase;
class EcgCaseDb;
class QTreeWidgetItem;

namespace Ui {
class EcgCaseDict;
}

// The statement dictionary window: the diagnosis text in an editable box,
// the dictionary's categories and statements in the user's language as a
// tree (the users' own category first), and a keyword field that replaces the
// tree by the matching statements at each keystroke. Double-clicking a
// statement appends it to the text on a line of its own; "确定" hands the
// trimmed text back (sigEcgCaseInfo) and closes; "自定义" opens the statement
// editor (CustomCase) on the users' category.
//
// The dictionary file is data/casedict.db in the program directory; it is
// opened 200 ms after construction, on a connection of the window's own
// (EcgCaseDb) that goes with the window. A missing, unopenable or malformed
// file is reported and the window closes. The window deletes itself when
// closed. GUI thread only.
class EcgCaseDict : public QWidget
{
    Q_OBJECT

public:
    // The dictionary's search results: at most this many.
    static const int SearchLimit = 10;

    // language: the interface language index (0 Chinese, 1 English, ...).
    explicit EcgCaseDict(int language, QWidget *parent = nullptr);
    ~EcgCaseDict() override;

    // The text to start from; the box holds it trimmed, followed by "\n".
    void setEcgCaseInfo(const QString &text);
    // The frame that shows the dictionary; the editor's mask covers it.
    void setMainWidget(QWidget *widget);

    // Opens a dictionary in a modal frame of 600 x 600 titled title, over a
    // mask on maskTarget (none when null), starting from text; a text the
    // user accepts goes to accept. Returns the dictionary.
    static EcgCaseDict *openDialog(int language, const QString &text, QWidget *maskTarget, const QString &title,
                                   std::function<void(const QString &)> accept);

    // The database path: data/casedict.db below the program directory.
    static QString databasePath();

signals:
    void sigEcgCaseInfo(const QString &text);
    void sigClose();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void closeWindow();
    void queryEcgCaseInfo();
    void fastQueryEcgCaseInfo();
    void updateCustomCaseInfo();
    void addEcgCaseInfo();
    void updateTreeWidget();
    void updateEcgCaseInfo();

private:
    enum LoadFailure { MissingFile, OpenFailed, Malformed };

    // Adds the categories and their statements to the tree (never clears
    // it); false when the table is missing, holds no category or a
    // category's statements cannot be read.
    bool loadEcgCaseTree();
    void reloadTree();
    QTreeWidgetItem *newItem(const QString &text, int id) const;
    void reportLoadFailure(LoadFailure failure);
    void warn(const QString &text);
    bool isUserCategory(const QTreeWidgetItem *item) const;

    std::unique_ptr<Ui::EcgCaseDict> m_ui;
    QWidget *m_mainWidget;
    int m_language;
    std::unique_ptr<EcgCaseDb> m_db;
    // The users' category: the category with the largest id; 0 until read.
    int m_userCategoryId = 0;
    // Guarded: the editor closes (and writes) before the database goes.
    QPointer<CustomCase> m_editor;
};

#endif // ECGCASEDICT_H
