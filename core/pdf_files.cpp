/*
 * Fetches a PDF into memory and, as a separate step, shows PDF bytes in the desktop's viewer
 * through a file on disk. The caller carries the bytes from fetchPdfBytes to openPdfBytes, which
 * cleans the name, picks the folder, writes and then opens. Failures travel as exceptions, so a
 * returned path means that the file was written, not that a viewer opened it.
 */
#include "core/pdf_files.h"

#include "core/api_exception.h"
#include "core/http_exchange.h"
#include "core/i18n.h"
#include "core/platform/url_opener.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

QCoro::Task<QByteArray> fetchPdfBytes(QNetworkAccessManager* network, QString url, std::chrono::milliseconds limit)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!isWebUrl(address))
        throw ApiNetworkException(QNetworkReply::ProtocolUnknownError, u"not an http or https address"_s);
    HttpExchange exchange;
    exchange.request = QNetworkRequest(address);
    exchange.verb = "GET";
    exchange.limit = limit;
    // The status check below throws without looking at the body of a failed answer.
    exchange.readBodyOnFailure = false;
    const HttpAnswer answer = co_await performExchange(network, std::move(exchange));
    if (answer.status >= 400)
        throw ApiException(answer.status, zvTr(u"Téléchargement impossible."_s));
    co_return answer.body;
}

QString safePdfFileName(const QString& name)
{
    constexpr qsizetype maxLength = 120;
    QString out;
    out.reserve(name.size() + 4);
    for (const QChar c : name) {
        const bool keep = c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.' || c == u',';
        out += keep ? c : u'_';
    }
    while (out.startsWith(u'.') || out.startsWith(u' '))
        out.remove(0, 1);
    out = out.trimmed();
    // Dropped here and added back at the end, so "Plan.PDF" becomes "Plan.pdf" and not
    // "Plan.PDF.pdf".
    if (out.endsWith(".pdf"_L1, Qt::CaseInsensitive))
        out.chop(4);
    // Leaves room for the extension: 116 + 4 = 120 UTF-16 units at most.
    if (out.size() > maxLength - 4)
        out.truncate(maxLength - 4);
    if (out.isEmpty())
        out = u"document"_s;
    return out + ".pdf"_L1;
}

QString privateTempDirectory()
{
    // QTemporaryDir creates the folder with owner-only rights and removes it when the process ends.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/orvantis-XXXXXX"_L1);
        return dir;
    }();
    // The folder is made once, at the first call; a failed creation is kept too, so later calls
    // throw as well.
    if (!folder->isValid())
        throw std::runtime_error("temporary folder unavailable: " + folder->errorString().toStdString());
    return folder->path();
}

QString openPdfBytes(const QByteArray& bytes, const QString& fileName, UrlOpener& opener, const QString& directory)
{
    const QString folder = directory.isEmpty() ? privateTempDirectory() : directory;
    const QString path = QDir(folder).filePath(safePdfFileName(fileName));
    QSaveFile file(path);
    // QSaveFile replaces the target only at commit, so a failed write leaves an earlier file of
    // that name intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    opener.openLocalFile(path);
    return path;
}
