/*
 * Opens overlays through the page's context while both the context and the page exist; otherwise
 * the caller gets the same empty result as a dismissal.
 */
#include "document_actions_context.h"

#include "ui/components/overlays/zv_overlays.h"

QCoro::Task<std::optional<bool>> DocumentActionsContext::ask(ZvConfirmOptions options) const
{
    // The context and the page are checked before the first suspension, and nothing after the
    // await reads this struct again.
    const QPointer<PageContext> context = pageContext;
    if (!context || !alive())
        co_return std::nullopt;
    co_return co_await context->ask(std::move(options));
}

QCoro::Task<QVariant> DocumentActionsContext::modal(ZvModalOptions options) const
{
    const QPointer<PageContext> context = pageContext;
    if (!context || !alive())
        co_return QVariant();
    co_return co_await context->modal(std::move(options));
}

QCoro::Task<QVariant> DocumentActionsContext::layer(ZvPanelOptions options) const
{
    const QPointer<PageContext> context = pageContext;
    if (!context || !alive())
        co_return QVariant();
    co_return co_await context->layer(std::move(options));
}
