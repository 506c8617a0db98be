#include "zv_file_dialogs.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <qcorosignal.h>

using namespace Qt::StringLiterals;

QCoro::Task<QString> ZvSaveDialog::chooseSavePath(QString suggestedName, SaveFileFilter filter)
{
    QPointer<QFileDialog> dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    dialog->selectFile(suggestedName);
    if (!filter.extension.isEmpty()) {
        dialog->setNameFilter(filter.label + u" (*."_s + filter.extension + u")"_s);
        dialog->setDefaultSuffix(filter.extension);
    }
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
    if (!dialog || result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        co_return QString();
    co_return dialog->selectedFiles().constFirst();
}

QCoro::Task<QString> ZvOpenDialog::chooseOpenPath(QString groupLabel, QStringList extensions)
{
    QPointer<QFileDialog> dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QStringList patterns;
    for (const QString& extension : std::as_const(extensions))
        patterns.append(u"*."_s + extension);
    dialog->setNameFilter(groupLabel + u" ("_s + patterns.join(u' ') + u')');
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
    if (!dialog || result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        co_return QString();
    co_return dialog->selectedFiles().constFirst();
}
