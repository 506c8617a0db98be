/*
 * Decides how an attached file is shown, downloads it for the PDF viewer and opens the modal
 * around it. showFilePreviewModal resolves the link, derives the kind from it and passes both to
 * the QML body as properties. In the body's state the loader calls load(), which keeps the bytes
 * for later calls. `statusChanged` both refreshes the derived show flags and wakes callers that
 * wait in load().
 */
#include "document_file_preview.h"

#include "core/api_client.h"
#include "core/pdf_files.h"
#include "data/repositories/repositories.h"
#include "pdf_preview_state.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QRegularExpression>
#include <QUrl>
#include <qcorosignal.h>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace FilePreview {

Kind kindOf(const QString& link, const QString& mimeType)
{
    static const QRegularExpression image(u"image/|\\.(png|jpe?g|gif|webp|bmp|svg)\\b"_s);
    const qsizetype query = link.indexOf(u'?');
    // The query is cut off so that its words cannot decide the kind: "/a/Photo.PNG?as=pdf" is
    // probed as " /a/photo.png" and is an image only.
    const QString probe = (mimeType + u' ' + (query < 0 ? link : link.left(query))).toLower();
    // "pdf" counts anywhere in the probe, so "pdf-scan.png" sets both flags. The state then tries
    // the PDF first and shows the image only after the viewer failed.
    return { probe.contains(u"pdf"_s), image.match(probe).hasMatch() };
}

double bodyHeight(double windowHeight)
{
    // A window height of 900 gives 702, 400 gives 320 (from 312) and 1400 gives 1000 (from 1092).
    return std::clamp(windowHeight * 0.78, 320.0, 1000.0);
}

} // namespace FilePreview

DocumentFilePreviewState::DocumentFilePreviewState(QObject* parent)
    : PageState(parent)
    , m_zoomState(new PdfZoomState(this))
    , m_loader(new PdfBytesLoader([this] { return load(); }, this))
{
    // The show flags read the zoom state, so its changes must be passed on or the view would keep
    // showing a failed viewer.
    connect(m_zoomState, &PdfPagesController::changed, this, &DocumentFilePreviewState::statusChanged);
}

void DocumentFilePreviewState::setUrl(const QString& url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT inputsChanged();
}

void DocumentFilePreviewState::setIsPdf(bool isPdf)
{
    if (isPdf == m_isPdf)
        return;
    m_isPdf = isPdf;
    // Two signals are needed: the property itself notifies through `inputsChanged`, the flags
    // computed from it through `statusChanged`.
    Q_EMIT inputsChanged();
    Q_EMIT statusChanged();
}

void DocumentFilePreviewState::setIsImage(bool isImage)
{
    if (isImage == m_isImage)
        return;
    m_isImage = isImage;
    Q_EMIT inputsChanged();
    Q_EMIT statusChanged();
}

void DocumentFilePreviewState::setImageFailed(bool failed)
{
    if (failed == m_imageFailed)
        return;
    m_imageFailed = failed;
    Q_EMIT statusChanged();
}

QCoro::Task<QByteArray> DocumentFilePreviewState::load()
{
    // One fetch per body: a second viewer waits for the first download instead of starting another.
    const Guard self = guard();
    // A loop, not a single wait: `statusChanged` also fires for zoom or image changes, and after a
    // failed download another waiter may already have started the next one.
    while (m_downloading) {
        co_await qCoro(this, &DocumentFilePreviewState::statusChanged);
        if (!self)
            throw std::runtime_error("the preview was closed");
    }
    if (m_bytes) {
        QByteArray kept = *m_bytes;
        co_return kept;
    }
    if (!repositories())
        throw std::runtime_error("no network");
    m_downloading = true;
    ++m_downloadCount;
    QByteArray bytes;
    try {
        bytes = co_await fetchPdfBytes(repositories()->client.network(), PdfPreview::absoluteFileUrl(m_url, repositories()->client.baseUrl()));
    } catch (...) {
        if (self) {
            // The flag is cleared before the signal, so that a woken waiter leaves its loop. It
            // finds no bytes and tries a download of its own.
            m_downloading = false;
            Q_EMIT statusChanged();
        }
        throw;
    }
    // The members may be touched only after this check, since the body can be closed during the
    // download.
    if (!self)
        throw std::runtime_error("the preview was closed");
    m_downloading = false;
    m_bytes = bytes;
    Q_EMIT statusChanged();
    co_return bytes;
}

QString filePreviewAddress(const QString& link)
{
    const std::optional<QString> absolute = opsAbsUrl(link);
    return absolute && !absolute->isEmpty() ? *absolute : link;
}

QCoro::Task<> showFilePreviewModal(QPointer<PageContext> context, QString fileName, QString link, QString mimeType)
{
    if (!context)
        co_return;
    const QString url = filePreviewAddress(link);
    // The kind is judged on the resolved address, the same one that the body receives.
    const FilePreview::Kind kind = FilePreview::kindOf(url, mimeType);
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Documents/DocumentFilePreviewBody.qml"_s);
    modal.title = u"Aperçu"_s;
    modal.subtitle = fileName;
    modal.icon = u"fa-solid fa-eye"_s;
    modal.size = ZvModalSize::Xl;
    modal.scrollable = false;
    modal.padding = QMarginsF();
    modal.forceDialog = true;
    modal.properties = { { u"url"_s, url }, { u"isPdf"_s, kind.isPdf }, { u"isImage"_s, kind.isImage } };
    co_await context->modal(modal);
}

#include "moc_document_file_preview.cpp"
