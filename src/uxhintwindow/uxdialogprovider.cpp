/*
 * Routes every file, folder and print question through one swappable provider. instance() returns
 * the installed provider, or else a function-static default that shows Qt's dialogs. The preset
 * subclass answers from a queue of path lists and logs each question as a Call, so tests never
 * open a modal window. The installed provider is held by a bare, unowned global that its own
 * destructor clears. The text tables exist only so that the translation tools gather Qt's dialog
 * strings.
 */
#include "uxdialogprovider.h"

#include <QPrintDialog>
#include <QScopedPointer>
#include <QPrinter>

namespace {
// The provider setInstance() installed, or null for the default; not owned, so it must outlive its
// installation unless its destruction resets this.
UxDialogProvider *g_installed = nullptr;

// The texts of Qt's own file and folder dialogs, in the contexts Qt asks for
// them in. Qt carries them in English only; listed here they go into this
// module's catalogues, so the dialogs speak the interface language like every
// window of the program.
[[maybe_unused]] const char *const qtDialogTexts[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directory:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directories"),
    QT_TRANSLATE_NOOP("QFileDialog", "Find Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Choose"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Drive"),
    QT_TRANSLATE_NOOP("QFileDialog", "File"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 File"),
    QT_TRANSLATE_NOOP("QFileDialog", "Unknown"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "My Computer"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};
// The same, for texts that Qt asks for with a disambiguation.
[[maybe_unused]] const char *const qtDisambiguatedDialogTexts[][2] = {
    QT_TRANSLATE_NOOP3("QFileDialog", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QFileDialog", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms"),
};
} // namespace

// Clears the global only when it points here, so destroying some other provider leaves the
// installed one in force rather than a dangling pointer.
UxDialogProvider::~UxDialogProvider()
{
    if (g_installed == this)
        g_installed = nullptr;
}

UxDialogProvider *UxDialogProvider::instance()
{
    // Built on first use and used whenever nothing is installed, including after an installed
    // provider is destroyed.
    static UxDialogProvider standard;
    return g_installed ? g_installed : &standard;
}

void UxDialogProvider::setInstance(UxDialogProvider *provider)
{
    // Replaces any earlier provider without deleting it.
    g_installed = provider;
}

QString UxDialogProvider::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter, QString *selectedFilter,
                                       QFileDialog::Options options)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
}

QStringList UxDialogProvider::openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                            const QString &filter, QString *selectedFilter,
                                            QFileDialog::Options options)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter, options);
}

QString UxDialogProvider::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter, QString *selectedFilter,
                                       QFileDialog::Options options)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

// Returned unshown and heap-allocated so the caller may configure or inspect it; setOptions
// overwrites the whole option set, so ShowDirsOnly applies unless the caller passes otherwise.
QFileDialog *UxDialogProvider::directoryDialog(QWidget *parent, const QString &caption, const QString &dir,
                                              QFileDialog::Options options)
{
    auto *dialog = new QFileDialog(parent, caption, dir);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(options);
    return dialog;
}

QString UxDialogProvider::existingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                            QFileDialog::Options options)
{
    // Scoped so the dialog is deleted on both return paths, not kept alive until its parent goes.
    QScopedPointer<QFileDialog> dialog(directoryDialog(parent, caption, dir, options));
    // Any outcome but acceptance returns an empty string, as a cancelled dialog does.
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    // value(0) yields an empty string when nothing is selected instead of asserting as first()
    // would.
    return dialog->selectedFiles().value(0);
}

bool UxDialogProvider::printDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Dequeues the next answer; an exhausted queue yields an empty list, the same as a cancelled
// dialog, so a test that queues too few answers sees cancellations.
QStringList UxPresetDialogProvider::next()
{
    return m_answers.isEmpty() ? QStringList() : m_answers.dequeue();
}

// Reduces a list answer to its first path: after queueAnswer({"a", "b"}), saveFileName returns "a"
// and "b" is dropped with that answer.
QString UxPresetDialogProvider::nextName()
{
    const QStringList answer = next();
    return answer.isEmpty() ? QString() : answer.first();
}

// Ignores parent, selected filter and options; records the question before answering, so calls()
// lists it even when no answer was queued.
QString UxPresetDialogProvider::openFileName(QWidget *, const QString &caption, const QString &dir,
                                             const QString &filter, QString *,
                                             QFileDialog::Options)
{
    m_calls.append({OpenFile, caption, dir, filter});
    return nextName();
}

QStringList UxPresetDialogProvider::openFileNames(QWidget *, const QString &caption, const QString &dir,
                                                  const QString &filter, QString *,
                                                  QFileDialog::Options)
{
    m_calls.append({OpenFiles, caption, dir, filter});
    // The one question that returns the whole queued list rather than its first name.
    return next();
}

QString UxPresetDialogProvider::saveFileName(QWidget *, const QString &caption, const QString &dir,
                                             const QString &filter, QString *,
                                             QFileDialog::Options)
{
    m_calls.append({SaveFile, caption, dir, filter});
    return nextName();
}

QString UxPresetDialogProvider::existingDirectory(QWidget *, const QString &caption, const QString &dir,
                                                  QFileDialog::Options)
{
    // Folder questions have no filter, so the recorded Call carries an empty one.
    m_calls.append({Directory, caption, dir, QString()});
    return nextName();
}

// Takes nothing from the answer queue; the one m_printAccepted flag decides every print question,
// so file answers queued around a print keep their order.
bool UxPresetDialogProvider::printDialog(QPrinter *, QWidget *)
{
    m_calls.append({Print, QString(), QString(), QString()});
    return m_printAccepted;
}
