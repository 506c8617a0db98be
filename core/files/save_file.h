#pragma once

#include <QByteArray>
#include <QString>
#include <qcorotask.h>

/** The one file type a save dialog offers: its label ("CSV"), its extension ("csv") and its MIME type. */
struct SaveFileFilter {
    QString label;
    QString extension;
    QString mimeType;
    bool operator==(const SaveFileFilter&) const = default;
};

/** The native save dialog: asks where to write a file; the chosen path, or the empty text when the user cancels. */
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    virtual QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter filter) = 0;
};

/** The dialog's filter for a suggested name: the extension after its last ".", lower-cased ("csv" without a "."). */
[[nodiscard]] SaveFileFilter saveFileFilterFor(const QString& suggestedName, const QString& mimeType);

/**
 * Asks for a location and writes the bytes there unchanged, replacing any file; returns the path
 * once written, or the empty text when the dialog was cancelled (nothing written). A file that
 * cannot be written throws std::runtime_error.
 */
QCoro::Task<QString> saveBytesFileImpl(SaveFileDialog& dialog, QByteArray bytes, QString suggestedName, QString mimeType);
/** saveBytesFileImpl of the text's UTF-8, nothing added (the writers put the byte-order mark in the text). */
QCoro::Task<QString> saveTextFileImpl(SaveFileDialog& dialog, QString text, QString suggestedName, QString mimeType = QStringLiteral("text/csv"));
/**
 * Asks where to write a text export (a CSV file) (the suggested name, no file-type filter) and writes it there as UTF-8 after a
 * byte-order mark, replacing any file: true once written, false when the dialog was cancelled. A write that fails
 * throws std::runtime_error, and nothing of the old file is lost.
 */
QCoro::Task<bool> saveTextFile(SaveFileDialog& dialog, QString content, QString suggestedName);
