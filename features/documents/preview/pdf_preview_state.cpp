/*
 * Supplies two PDF viewers with bytes and status: the embedded preview and the review drawer. Each
 * state object owns a zoom state and a loader whose function leads back into it, so a viewer
 * calling the loader ends up in load or fetchSource. The preview keeps its last download for a
 * viewer made later, while the drawer first asks the repository for the document and then
 * downloads its source on each request.
 */
#include "pdf_preview_state.h"

#include "core/api_client.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/pdf_files.h"
#include "data/repositories/repositories.h"
#include "features/documents/shared/documents_common.h"

#include <QUrl>
#include <qcorosignal.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

// Only an address starting with a slash is changed: /files/a.pdf gets the scheme, host and port of
// apiBaseUrl, without that URL's own path. Absolute, invalid and other relative addresses come
// back trimmed.
QString PdfPreview::absoluteFileUrl(const QString& address, const QString& apiBaseUrl)
{
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || !url.isRelative())
        return trimmed;
    if (!trimmed.startsWith(u'/'))
        return trimmed;
    QUrl origin(apiBaseUrl);
    origin.setPath(QString());
    origin.setQuery(QString());
    origin.setFragment(QString());
    return origin.resolved(url).toString();
}

// ---- the embedded preview ----

DocumentPdfPreviewState::DocumentPdfPreviewState(QObject* parent)
    : PageState(parent)
    , m_zoomState(new PdfZoomState(this))
    , m_loader(new PdfBytesLoader([this] { return load(); }, this))
{
    // Set before the connection below, so the first value emits no statusChanged.
    m_zoomState->setZoom(m_zoom);
    connect(m_zoomState, &PdfPagesController::changed, this, &DocumentPdfPreviewState::statusChanged);
}

void DocumentPdfPreviewState::setUrl(const QString& url)
{
    if (url == m_url)
        return;
    m_url = url;
    // Another address: the kept download is forgotten and a new viewer downloads the new file.
    m_bytes.reset();
    m_bytesUrl.clear();
    ++m_viewerKey;
    Q_EMIT urlChanged();
    Q_EMIT statusChanged();
}

void DocumentPdfPreviewState::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    m_zoomState->setZoom(zoom);
    Q_EMIT zoomChanged();
}

void DocumentPdfPreviewState::retry()
{
    // Works only from the failed state, so a repeated click cannot throw away a running download.
    if (!m_zoomState->isFailed() || !hasPdf())
        return;
    m_bytes.reset();
    m_bytesUrl.clear();
    m_zoomState->restart();
    ++m_viewerKey;
    Q_EMIT statusChanged();
}

QCoro::Task<QByteArray> DocumentPdfPreviewState::load()
{
    const Guard self = guard();
    // m_url can change during the waits; this call goes on with the address it started with.
    const QString url = m_url;
    // One download at a time. statusChanged also fires for other reasons, so the flag is checked
    // again after each signal; a caller that waited can then use the kept bytes.
    while (m_downloading) {
        co_await qCoro(this, &DocumentPdfPreviewState::statusChanged);
        if (!self)
            throw std::runtime_error("the preview was closed");
    }
    if (m_bytes && m_bytesUrl == url) {
        // A copy: the coroutine's return moves from what it is given, and the kept download must stay.
        QByteArray kept = *m_bytes;
        co_return kept;
    }
    if (!repositories())
        throw std::runtime_error("no network");
    const QString address = PdfPreview::absoluteFileUrl(url, repositories()->client.baseUrl());
    QNetworkAccessManager* network = repositories()->client.network();
    m_downloading = true;
    ++m_downloadCount;
    QByteArray bytes;
    try {
        bytes = co_await fetchPdfBytes(network, address);
    } catch (...) {
        // Callers waiting above wake only on statusChanged, so a failure has to clear the flag and
        // emit too.
        if (self) {
            m_downloading = false;
            Q_EMIT statusChanged();
        }
        throw;
    }
    if (!self)
        throw std::runtime_error("the preview was closed");
    m_downloading = false;
    // Bytes of an address replaced meanwhile still go to the caller but are not kept.
    if (url == m_url) {
        m_bytes = QByteArray(bytes);
        m_bytesUrl = url;
    }
    Q_EMIT statusChanged();
    co_return bytes;
}

// ---- the review drawer ----

DocumentReviewDrawerState::DocumentReviewDrawerState(QObject* parent)
    : PageState(parent)
    , m_zoomState(new PdfZoomState(this))
    , m_loader(new PdfBytesLoader([this] { return fetchSource(); }, this))
{
    connect(m_zoomState, &PdfPagesController::changed, this, &DocumentReviewDrawerState::changed);
}

void DocumentReviewDrawerState::contextReady()
{
    load();
}

void DocumentReviewDrawerState::setDocumentId(qint64 id)
{
    if (id == m_documentId)
        return;
    m_documentId = id;
    Q_EMIT documentIdChanged();
}

QString DocumentReviewDrawerState::paneTitle() const
{
    return m_number ? *m_number : zvTr(u"Fichier source"_s);
}

void DocumentReviewDrawerState::setChangedFlag(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    // The parameter hides the signal of the same name, hence this->.
    Q_EMIT this->changed();
}

void DocumentReviewDrawerState::load()
{
    // Loads once per object, so the document id has to be set before the first call that finds
    // repositories.
    if (m_loadStarted || !repositories())
        return;
    m_loadStarted = true;
    doLoad();
}

QCoro::Task<> DocumentReviewDrawerState::doLoad()
{
    // A failure shows as a toast; the drawer then shows no source.
    QCoro::Task<std::optional<DocumentDetail>> loading
        = PageState::load(repositories()->documents.show(m_documentId), DocumentsCommon::genericError(), { .how = PageContext::Report::Toast });
    const Guard alive = guard();
    const std::optional<DocumentDetail> detail = co_await std::move(loading);
    if (!alive)
        co_return;
    if (detail) {
        std::optional<QString> source = detail->preferredFileUrl;
        // A blank preferred address counts as none. If viewUrl is blank too, m_sourceUrl stays
        // unset and fetchSource throws.
        if (!source || source->trimmed().isEmpty())
            source = detail->files.viewUrl;
        if (source && !source->trimmed().isEmpty())
            m_sourceUrl = source;
        if (!detail->documentNumber.isEmpty())
            m_number = detail->documentNumber;
    }
    // Emitted after a failed load as well, so listeners learn that loading has ended.
    Q_EMIT changed();
}

QCoro::Task<QByteArray> DocumentReviewDrawerState::fetchSource()
{
    // Also throws while doLoad is still waiting, because the address is not known before then.
    if (!repositories() || !m_sourceUrl)
        throw std::runtime_error("no source file");
    co_return co_await fetchPdfBytes(repositories()->client.network(), PdfPreview::absoluteFileUrl(*m_sourceUrl, repositories()->client.baseUrl()));
}

#include "moc_pdf_preview_state.cpp"
