#pragma once

#include <QByteArray>
#include <QString>
#include <qcorotask.h>

#include <chrono>

class QNetworkAccessManager;
class UrlOpener;

/**
 * Downloads a PDF from an absolute http or https address handed out by the backend: a plain GET
 * without the API headers or token, at most 40 s. A status of 400 or more fails with an
 * ApiException ("Téléchargement impossible."); an address of another kind, a time-out or a
 * network failure fails with ApiNetworkException / ApiTimeoutException.
 */
QCoro::Task<QByteArray> fetchPdfBytes(QNetworkAccessManager* network, QString url, std::chrono::milliseconds limit = std::chrono::milliseconds(40000));

/**
 * A file name that can only name a file inside a folder: "/" and "\" become "_", other characters
 * outside letters, digits, " ", "-", "_", "." and "," become "_", leading dots are dropped, the
 * length is bounded, and the name ends with ".pdf" ("document.pdf" when nothing is left).
 */
[[nodiscard]] QString safePdfFileName(const QString& name);

/** A folder of this process's own (mode 0700) inside the system's temporary directory, removed at exit. */
[[nodiscard]] QString privateTempDirectory();

/**
 * Writes the bytes into the folder (the private temporary one by default) under the cleaned
 * name, replacing an earlier file of that name, and asks the system's viewer to open it.
 * Returns the file's path; throws std::runtime_error when the folder or the file cannot be written.
 */
QString openPdfBytes(const QByteArray& bytes, const QString& fileName, UrlOpener& opener, const QString& directory = QString());
