#include "zv_file_dialogs.h"

#include "core/i18n.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {

/** The folder the next dialog opens in: the last one a file was chosen in, else the home folder. */
QString& lastFolder()
{
    static QString folder;
    return folder;
}

/**
 * The names of the file kinds in the interface's language. Qt's catalogues (Qt 6.4) hold no translation of the icon
 * provider's own words ("Folder", "Drive", "Shortcut"); the files' kinds come from the MIME database, which follows
 * the default locale already.
 */
class ZvFileKinds final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return zvTr(u"Lecteur"_s);
        if (info.isSymLink() && !info.exists())
            return zvTr(u"Raccourci"_s);
        if (info.isDir())
            return zvTr(u"Dossier"_s);
        return QFileIconProvider::type(info);
    }
};

/** The dialog's list with its dates in the interface's locale: the file system model writes them in the system's. */
class ZvLocalDates final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    static constexpr int dateColumn = 3;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.column() == dateColumn && role == Qt::DisplayRole) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

/**
 * A dialog of the kit, opened in the folder of the last file chosen, else the home folder. Where the platform has its
 * own dialog (Windows), that one shows, in the system's language; where Qt draws it, it names the kinds of files and
 * writes their dates in the interface's language.
 */
QPointer<QFileDialog> zvFileDialog(QFileDialog::AcceptMode mode)
{
    static ZvFileKinds kinds;
    QPointer<QFileDialog> dialog = new QFileDialog();
    dialog->setIconProvider(&kinds);
    dialog->setProxyModel(new ZvLocalDates(dialog));
    dialog->setAcceptMode(mode);
    dialog->setDirectory(ZvFileDialogs::startFolder());
    return dialog;
}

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
    if (!files.isEmpty())
        lastFolder() = QFileInfo(files.constFirst()).absolutePath();
    co_return files;
}

QCoro::Task<QString> chosenPath(QPointer<QFileDialog> dialog)
{
    const QStringList files = co_await zvDialogChosenPaths(dialog);
    co_return files.isEmpty() ? QString() : files.constFirst();
}

QPointer<QFileDialog> zvOpenDialogFor(const QString& groupLabel, const QStringList& extensions, QFileDialog::FileMode mode)
{
    QPointer<QFileDialog> dialog = zvFileDialog(QFileDialog::AcceptOpen);
    dialog->setFileMode(mode);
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

namespace ZvFileDialogs {

QString startFolder()
{
    const QString& last = lastFolder();
    return !last.isEmpty() && QDir(last).exists() ? last : QDir::homePath();
}

void forgetLastFolder()
{
    lastFolder().clear();
}

}

QCoro::Task<QString> ZvSaveDialog::chooseSavePath(QString suggestedName, SaveFileFilter filter)
{
    QPointer<QFileDialog> dialog = zvFileDialog(QFileDialog::AcceptSave);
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
