#ifndef UXDIALOGPROVIDER_H
#define UXDIALOGPROVIDER_H

#include <QFileDialog>
#include <QList>
#include <QQueue>
#include <QStringList>

class QPrinter;

// Every file, directory and print dialog of the program goes through the current
// provider. The default one shows Qt's dialogs; tests install one that answers at
// once (UxPresetDialogProvider), so that no test blocks on a modal dialog.
class UxDialogProvider
{
public:
    virtual ~UxDialogProvider();

    // The provider in force: the installed one, else the built-in default.
    static UxDialogProvider *instance();
    // Installs a provider (not owned); null returns to the default.
    static void setInstance(UxDialogProvider *provider);

    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter = nullptr,
                                 QFileDialog::Options options = QFileDialog::Options());
    virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter, QString *selectedFilter = nullptr,
                                      QFileDialog::Options options = QFileDialog::Options());
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter = nullptr,
                                 QFileDialog::Options options = QFileDialog::Options());
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                      QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    // The folder dialog that existingDirectory shows (owned by the caller, not
    // yet shown). Its texts, Qt's own included, come from the catalogues of
    // the interface language.
    static QFileDialog *directoryDialog(QWidget *parent, const QString &caption, const QString &dir,
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    // Lets the user set up the printer; true when the dialog was accepted.
    virtual bool printDialog(QPrinter *printer, QWidget *parent);
};

// A provider that answers from a queue and records every question.
class UxPresetDialogProvider : public UxDialogProvider
{
public:
    enum Kind { OpenFile, OpenFiles, SaveFile, Directory, Print };

    struct Call
    {
        Kind kind;
        QString caption;
        QString dir;
        QString filter;
    };

    // Answers, in order, for the file and directory questions (a list answers
    // openFileNames; its first entry answers the others). An empty queue answers
    // with nothing, as a cancelled dialog does.
    void queueAnswer(const QStringList &paths) { m_answers.enqueue(paths); }
    void queueAnswer(const QString &path) { m_answers.enqueue(QStringList(path)); }
    // Whether print dialogs are accepted (true at first).
    void setPrintAccepted(bool accepted) { m_printAccepted = accepted; }
    const QList<Call> &calls() const { return m_calls; }

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter, QString *selectedFilter,
                         QFileDialog::Options options) override;
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter, QString *selectedFilter,
                              QFileDialog::Options options) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter, QString *selectedFilter,
                         QFileDialog::Options options) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                              QFileDialog::Options options) override;
    bool printDialog(QPrinter *printer, QWidget *parent) override;

private:
    QStringList next();
    QString nextName();   // the first name of the next answer, empty when none

    QQueue<QStringList> m_answers;
    QList<Call> m_calls;
    bool m_printAccepted = true;
};

#endif // UXDIALOGPROVIDER_H
