/*
 * Runs the large document preview, from opening its layer to returning the user's answer.
 * showDocumentPreviewModal creates the state, hands it to the QML layer and waits for the
 * overlay's result. Meanwhile the state loads the PDF bytes once they are asked for, turns keys,
 * wheel and pinch into zoom calls and emits `closeRequested` when it wants to end. A confirmation
 * keeps it busy from the start of the operation on, which blocks both cancelling and a second
 * confirmation.
 */
#include "document_preview_modal.h"
#include "core/i18n.h"

#include "core/api_client.h"
#include "core/api_exception.h"
#include "core/pdf_files.h"
#include "document_file_preview.h"
#include "pdf_preview_state.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDocumentPreview, "orvantis.documents.preview")

DocumentPreviewModalState::DocumentPreviewModalState(
    DocumentActionTarget target, DocumentPreviewMode mode, DocumentPreviewOptions options, Fetch fetch, QObject* parent)
    : PageState(parent)
    , m_target(std::move(target))
    , m_mode(mode)
    , m_options(std::move(options))
    , m_fetch(std::move(fetch))
    , m_zoomState(new PdfZoomState(this))
    , m_loader(new PdfBytesLoader([this] { return loadBytes(); }, this))
{
    connect(m_zoomState, &PdfPagesController::changed, this, &DocumentPreviewModalState::statusChanged);
    // `busy` is partly computed from acting(), so a change of the page state's own flag has to
    // notify it too.
    connect(this, &PageState::actingChanged, this, &DocumentPreviewModalState::busyChanged);
}

QString DocumentPreviewModalState::title() const
{
    // An empty title counts as not given and falls back to the text of the mode; the confirm label
    // and icon follow the same rule.
    if (m_options.title && !m_options.title->isEmpty())
        return *m_options.title;
    return confirmMode() ? u"Confirmer l'envoi"_s : u"Aperçu"_s;
}

QString DocumentPreviewModalState::confirmLabel() const
{
    if (m_options.confirmLabel && !m_options.confirmLabel->isEmpty())
        return *m_options.confirmLabel;
    return confirmMode() ? u"Envoyer"_s : u"Ouvrir le PDF"_s;
}

QString DocumentPreviewModalState::confirmIcon() const
{
    if (m_options.confirmIcon && !m_options.confirmIcon->isEmpty())
        return *m_options.confirmIcon;
    // Preview mode's arrow out of a box has no name in the icon table: the view draws it from its code point.
    return confirmMode() ? u"fa-solid fa-paper-plane"_s : QString();
}

bool DocumentPreviewModalState::showFallback() const
{
    const bool failedOrNone = m_zoomState->isFailed() || !hasPdf();
    // The fallback needs a PDF address, a failed viewer and a component that still exists. A
    // document without a PDF therefore gets the notice even when a fallback was given, because
    // showNotice() is the complement of this method for those cases.
    return failedOrNone && m_options.fallback && hasPdf() && !m_zoomState->zoomable();
}

QCoro::Task<QByteArray> DocumentPreviewModalState::loadBytes()
{
    if (m_bytes) {
        QByteArray kept = *m_bytes;
        co_return kept;
    }
    // Without an address or a fetch function the load fails as an ApiException with 404, before
    // anything is counted as a download.
    if (!hasPdf() || !m_fetch)
        throw ApiException(404, zvTr(u"Aucun PDF"_s));
    const Guard self = guard();
    // Counted before the wait, so a download that fails is included.
    ++m_downloadCount;
    QByteArray bytes = co_await m_fetch(*m_target.fileUrl);
    // Closing the modal destroys the state while the fetch may still run; storing the bytes
    // without this check would write to a deleted object.
    if (!self)
        throw std::runtime_error("the preview was closed");
    m_bytes = bytes;
    co_return bytes;
}

bool DocumentPreviewModalState::handleKey(int key, int modifiers, bool autoRepeat)
{
    Q_UNUSED(modifiers)
    if (autoRepeat)
        return false;
    // Escape comes before the zoom check, so it also closes a modal whose PDF is absent or failed.
    // While busy, cancel() does nothing, but the key is still reported as spent.
    if (key == Qt::Key_Escape) {
        cancel();
        return true;
    }
    if (!m_zoomState->zoomable())
        return false;
    switch (key) {
    case Qt::Key_Plus:
    // On many keyboard layouts plus is the shifted equals key, so both zoom in and Shift is not
    // needed.
    case Qt::Key_Equal:
        m_zoomState->zoomBy(+1);
        return true;
    case Qt::Key_Minus:
        m_zoomState->zoomBy(-1);
        return true;
    case Qt::Key_0:
        m_zoomState->fit(PdfFitMode::Width);
        return true;
    default:
        return false;
    }
}

bool DocumentPreviewModalState::handleWheel(double deltaY, int modifiers)
{
    // A turn without Control or Meta is left unspent, so the caller can use it for ordinary
    // scrolling.
    if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) || !m_zoomState->zoomable())
        return false;
    // Only the sign of the turn matters: each event is one zoom step, however large its delta.
    m_zoomState->zoomBy(deltaY < 0 ? +1 : -1);
    return true;
}

void DocumentPreviewModalState::pinchStarted()
{
    // Must run at the start of each pinch. Updates multiply this fixed base by the scale reached
    // since then: from 80, scales of 1.25 and then 1.5 give 100 and 120, without compounding.
    m_pinchBase = m_zoomState->effectiveZoom();
}

void DocumentPreviewModalState::pinchUpdated(double scale, int pointCount)
{
    if (pointCount < 2 || !m_zoomState->zoomable())
        return;
    m_zoomState->setZoom(m_pinchBase * scale);
}

void DocumentPreviewModalState::cancel()
{
    if (busy())
        return;
    Q_EMIT closeRequested(false);
}

void DocumentPreviewModalState::download()
{
    if (m_options.onDownload)
        m_options.onDownload();
}

void DocumentPreviewModalState::primary()
{
    if (busy())
        return;
    // Preview mode leaves the modal open after the download; only the confirm branch leads to
    // closing.
    if (!confirmMode()) {
        download();
        return;
    }
    runConfirm();
}

// Runs the operation through act(), which makes the modal busy, and ignores its outcome: the modal
// closes with true after a failure as well. Without an operation it closes at once with true.
QCoro::Task<> DocumentPreviewModalState::runConfirm()
{
    const Guard self = guard();
    // The confirmed operation is the modal's one action; the sending reports its own failures, the modal only ends.
    if (const std::function<QCoro::Task<>()> confirm = m_options.onConfirm)
        (void)co_await act(confirm, QString(), { .how = PageContext::Report::Quiet });
    if (!self)
        co_return;
    // The modal closes: it stays busy until it is gone, so a click during its exit sends nothing again.
    m_closing = true;
    // Since acting() is no longer set once the operation has ended, `m_closing` alone keeps busy()
    // true from here. It is set before the signals so that their receivers already read the new
    // value.
    Q_EMIT busyChanged();
    Q_EMIT closeRequested(true);
}

QString DocumentPreviewModalState::percentText(double zoom)
{
    return QString::number(static_cast<qint64>(std::round(zoom))) + u" %"_s;
}

QString DocumentPreviewModalState::pageCountText(int count)
{
    return zvTrCount(count, u"{count} page"_s, u"{count} pages"_s, { { u"count"_s, count } });
}

double DocumentPreviewLayout::fileBodyHeight(double windowHeight)
{
    // Shares the clamped height of the file preview, so QML and C++ use one formula.
    return FilePreview::bodyHeight(windowHeight);
}

namespace DocumentActions {

DocumentPreviewModalState::Fetch fetchFileBytes(ApiClient* client)
{
    // The network manager and base address are read now and the client itself is not kept. The
    // QPointer turns null if the manager is deleted before a later fetch, which then throws, as it
    // does when no client was given.
    QPointer<QNetworkAccessManager> network = client ? client->network() : nullptr;
    const QString base = client ? client->baseUrl() : QString();
    return [network, base](QString url) -> QCoro::Task<QByteArray> {
        if (!network)
            throw std::runtime_error("no network");
        co_return co_await fetchPdfBytes(network, PdfPreview::absoluteFileUrl(url, base));
    };
}

QCoro::Task<std::optional<bool>> showDocumentPreviewModal(
    DocumentActionsContext context, ApiClient* client, DocumentActionTarget target, DocumentPreviewMode mode, DocumentPreviewOptions options)
{
    if (!context.pageContext)
        co_return std::nullopt;
    // Created without a parent, because the request that will own it exists only after
    // openLayer().
    auto* state = new DocumentPreviewModalState(std::move(target), mode, std::move(options), fetchFileBytes(client));
    ZvPanelOptions layer;
    layer.content = QUrl(u"qrc:/Orvantis/Documents/DocumentPreviewModal.qml"_s);
    layer.properties = { { u"modalState"_s, QVariant::fromValue(static_cast<QObject*>(state)) } };
    // Escape, the close button and a tap beside the panel are the modal's own: they do nothing while it is busy.
    layer.dismissible = false;
    ZvModalRequest* request = context.pageContext->overlays().openLayer(layer);
    // The request outlives its layer's leaving animation; the state goes with it.
    state->setParent(request);
    const QVariant answer = co_await awaitZvOverlay(request);
    // An answer that is not a bool means the layer ended without a choice. It gives nothing, as
    // does a page that went away meanwhile, so callers can tell both from a cancel, which gives
    // false.
    if (!context.alive() || answer.typeId() != QMetaType::Bool)
        co_return std::nullopt;
    co_return answer.toBool();
}

QCoro::Task<> preview(DocumentActionsContext context, ApiClient* client, DocumentActionTarget target, DocumentPreviewOptions options)
{
    // The answer is dropped: closing a plain preview has no consequence for the caller.
    co_await showDocumentPreviewModal(context, client, std::move(target), DocumentPreviewMode::Preview, std::move(options));
}

} // namespace DocumentActions

#include "moc_document_preview_modal.cpp"
