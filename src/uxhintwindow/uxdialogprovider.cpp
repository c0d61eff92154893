#include "uxdialogprovider.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
UxDialogProvider *g_installed = nullptr;
}

UxDialogProvider::~UxDialogProvider()
{
    if (g_installed == this)
        g_installed = nullptr;
}

UxDialogProvider *UxDialogProvider::instance()
{
    static UxDialogProvider standard;
    return g_installed ? g_installed : &standard;
}

void UxDialogProvider::setInstance(UxDialogProvider *provider)
{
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

QString UxDialogProvider::existingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                            QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

bool UxDialogProvider::printDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QStringList UxPresetDialogProvider::next()
{
    return m_answers.isEmpty() ? QStringList() : m_answers.dequeue();
}

QString UxPresetDialogProvider::nextName()
{
    const QStringList answer = next();
    return answer.isEmpty() ? QString() : answer.first();
}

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
    m_calls.append({Directory, caption, dir, QString()});
    return nextName();
}

bool UxPresetDialogProvider::printDialog(QPrinter *, QWidget *)
{
    m_calls.append({Print, QString(), QString(), QString()});
    return m_printAccepted;
}
