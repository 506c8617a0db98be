#pragma once

#include "app/pages/page_context.h"
#include "app/pages/page_state.h"
#include "data/models/api_ack.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <qcorotask.h>

#include <functional>
#include <optional>

class DocumentsRepository;
class SaveFileDialog;

/** What the documents actions need of the page that calls them: its services and whether it is still on screen. */
struct DocumentActionsContext {
    DocumentsRepository* documents = nullptr;
    QPointer<PageContext> pageContext; // the page's context: its toasts, opener and report; none shows nothing
    SaveFileDialog* saveDialog = nullptr;
    QPointer<QObject> page; // null once the page has left the screen
    /** The act of the page's state, through which the actions send their writes (DocumentListActions::send); none sends none. */
    std::function<QCoro::Task<std::optional<ApiAck>>(std::function<QCoro::Task<ApiAck>()> call, QString fallback, PageActOptions options)> act;

    [[nodiscard]] bool alive() const { return !page.isNull(); }
    /** A toast through the page's context (a ZvToasts type); nothing without one. */
    void toast(const QString& message, int type) const
    {
        if (pageContext)
            pageContext->toast(message, type);
    }
    // The overlays an action opens, through the page's context: none without one, nor once the page has gone.
    /** A yes/no question: true when confirmed, false when cancelled, absent when dismissed beside it. */
    QCoro::Task<std::optional<bool>> ask(ZvConfirmOptions options) const;
    /** A modal: the value it was closed with, invalid when dismissed. */
    QCoro::Task<QVariant> modal(ZvModalOptions options) const;
    /** A whole-window layer: the value its content closed it with, invalid when dismissed. */
    QCoro::Task<QVariant> layer(ZvPanelOptions options) const;
};
