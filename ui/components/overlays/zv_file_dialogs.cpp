#include "zv_file_dialogs.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {

/**
 * Shows the dialog and answers its first chosen file, or the empty text when it was cancelled.
 * The dialog is deleted here, once read: QCoro 0.8 delivers `finished` through a queued call bound to
 * the dialog, so a dialog that deleted itself on close (WA_DeleteOnClose posts its deletion before
 * that call) would be gone before the call ran, and the waiting save would never resume.
 */
QCoro::Task<QStringList> zvDialogChosenPaths(QPointer<QFileDialog> dialog)
{
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
    if (!dialog)
        co_return QStringList();
    const QStringList files = dialog->selectedFiles();
    dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return QStringList();
    co_return files;
}

QCoro::Task<QString> chosenPath(QPointer<QFileDialog> dialog)
{
    const QStringList files = co_await zvDialogChosenPaths(dialog);
    co_return files.isEmpty() ? QString() : files.constFirst();
}

QPointer<QFileDialog> zvOpenDialogFor(const QString& groupLabel, const QStringList& extensions, QFileDialog::FileMode mode)
{
    QPointer<QFileDialog> dialog = new QFileDialog();
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(mode);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // No extension: every file (an empty pattern list would match none).
    if (!extensions.isEmpty()) {
        QStringList patterns;
        for (const QString& extension : extensions)
            patterns.append(u"*."_s + extension);
        dialog->setNameFilter(groupLabel + u" ("_s + patterns.join(u' ') + u')');
    }
    return dialog;
}

} // namespace

QCoro::Task<QString> ZvSaveDialog::chooseSavePath(QString suggestedName, SaveFileFilter filter)
{
    QPointer<QFileDialog> dialog = new QFileDialog();
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    dialog->selectFile(suggestedName);
    if (!filter.extension.isEmpty()) {
        dialog->setNameFilter(filter.label + u" (*."_s + filter.extension + u")"_s);
        dialog->setDefaultSuffix(filter.extension);
    }
    co_return co_await chosenPath(dialog);
}

QCoro::Task<QString> ZvOpenDialog::chooseOpenPath(QString groupLabel, QStringList extensions)
{
    co_return co_await chosenPath(zvOpenDialogFor(groupLabel, extensions, QFileDialog::ExistingFile));
}

QCoro::Task<QStringList> ZvOpenDialog::chooseOpenPaths(QString groupLabel, QStringList extensions)
{
    co_return co_await zvDialogChosenPaths(zvOpenDialogFor(groupLabel, extensions, QFileDialog::ExistingFiles));
}

QCoro::Task<QStringList> OpenFileDialog::chooseOpenPaths(QString groupLabel, QStringList extensions)
{
    const QString path = co_await chooseOpenPath(std::move(groupLabel), std::move(extensions));
    co_return path.isEmpty() ? QStringList() : QStringList { path };
}
