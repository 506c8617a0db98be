/*
 * Coroutines that ask the dialog for a path and then write the whole content through QSaveFile,
 * which replaces the target only at commit. Texts are taken by value because the coroutine must
 * still own them after it suspends; the dialog is held by reference and must outlive the task.
 */
#include "save_file.h"

#include <QSaveFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

SaveFileFilter saveFileFilterFor(const QString& suggestedName, const QString& mimeType)
{
    const qsizetype dot = suggestedName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? u"csv"_s : suggestedName.mid(dot + 1).toLower();
    return { extension.toUpper(), extension, mimeType };
}

QCoro::Task<QString> saveBytesFileImpl(SaveFileDialog& dialog, QByteArray bytes, QString suggestedName, QString mimeType)
{
    const QByteArray copy = bytes; // held before the dialog opens
    const QString path = co_await dialog.chooseSavePath(suggestedName, saveFileFilterFor(suggestedName, mimeType));
    if (path.isEmpty())
        co_return QString();
    QSaveFile file(path);
    // The order matters: commit runs only after a complete write, so a failure before it leaves an
    // existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(copy) != copy.size() || !file.commit())
        throw std::runtime_error("the file could not be written");
    co_return path;
}

QCoro::Task<QString> saveTextFileImpl(SaveFileDialog& dialog, QString text, QString suggestedName, QString mimeType)
{
    co_return co_await saveBytesFileImpl(dialog, text.toUtf8(), std::move(suggestedName), std::move(mimeType));
}

QCoro::Task<bool> saveTextFile(SaveFileDialog& dialog, QString content, QString suggestedName)
{
    const QString path = co_await dialog.chooseSavePath(suggestedName, SaveFileFilter {});
    if (path.isEmpty())
        co_return false;
    // The mark is added here, so the content must come without one; text from encodeCsv or
    // buildCsv already starts with it.
    const QByteArray bytes = (QChar(0xFEFF) + content).toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
    co_return true;
}
