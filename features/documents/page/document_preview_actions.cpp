/*
 * Bridges QML to the document preview and the review drawer by packing this page's repositories,
 * page context and `act` into a DocumentActionsContext for the shared DocumentActions functions.
 * Both entry points start a coroutine and return at once. Only the review waits for an answer,
 * which it turns into `documentChanged`.
 */
#include "document_preview_actions.h"

#include "data/repositories/repositories.h"
#include "document_page_state.h"
#include "features/documents/preview/document_preview_modal.h"
#include "features/documents/preview/document_review_drawer.h"

#include <QPointer>

DocumentActionsContext DocumentPreviewActions::actionsContext()
{
    DocumentActionsContext context;
    context.documents = repositories() ? &repositories()->documents : nullptr;
    context.pageContext = this->context();
    context.page = this;
    context.act = [this](auto call, QString fallback, PageActOptions options) { return act(std::move(call), std::move(fallback), std::move(options)); };
    return context;
}

void DocumentPreviewActions::preview(DocumentPageState* page, QQmlComponent* fallback, const QVariantMap& fallbackProperties, const QJSValue& onDownload)
{
    // The target is built from the loaded detail, so before the first successful load a click does
    // nothing.
    if (!page || !page->detail())
        return;
    DocumentPreviewOptions options;
    options.fallback = fallback;
    options.fallbackProperties = fallbackProperties;
    // A value that is not a function leaves `onDownload` empty, and the modal's download then does
    // nothing.
    if (onDownload.isCallable())
        options.onDownload = [onDownload]() mutable { onDownload.call(); };
    ApiClient* client = repositories() ? &repositories()->client : nullptr;
    DocumentActions::preview(actionsContext(), client, DocumentActionTarget::fromDetail(*page->detail(), page->type(), page->shopId()), std::move(options));
}

void DocumentPreviewActions::review(qint64 documentId, const QString& typeSlug)
{
    // The lambda captures nothing and takes its values as parameters: these are kept in the
    // coroutine frame, while captures would die with the temporary lambda at the first suspension.
    [](QPointer<DocumentPreviewActions> self, DocumentActionsContext context, qint64 id, DocumentTypeMeta type) -> QCoro::Task<> {
        const std::optional<bool> changed = co_await DocumentActions::showDocumentReviewDrawer(context, id, type);
        // The page may be gone by the time the drawer ends, hence the QPointer. A drawer that
        // gives no answer counts as unchanged.
        if (self && changed.value_or(false))
            Q_EMIT self->documentChanged(id);
    }(this, actionsContext(), documentId, DocumentTypeMeta::of(typeSlug));
}

#include "moc_document_preview_actions.cpp"
