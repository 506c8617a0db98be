/*
 * Shows a Qt save dialog and suspends the coroutine until it finishes, returning the chosen path
 * or an empty text.
 */
#include "csv_save_dialog.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <qcorosignal.h>

using namespace Qt::StringLiterals;

QCoro::Task<QString> CsvSaveDialog::chooseSavePath(QString suggestedName, SaveFileFilter filter)
{
    // The dialog deletes itself on closing, so the QPointer tells after the wait whether it still
    // exists.
    QPointer<QFileDialog> dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    dialog->selectFile(suggestedName);
    if (!filter.extension.isEmpty()) {
        dialog->setNameFilter(filter.label + u" (*."_s + filter.extension + u")"_s);
        // A name typed without a suffix gets this one: "clients" becomes "clients.csv" for "csv".
        dialog->setDefaultSuffix(filter.extension);
    }
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
    if (!dialog || result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        co_return QString();
    co_return dialog->selectedFiles().constFirst();
}
