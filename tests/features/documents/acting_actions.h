#pragma once

#include "acting_page.h"
#include "features/documents/actions/document_list_actions.h"

/** The documents actions' context of a test: their writes go through the act of the test's page state, on the same page context. */
inline DocumentActionsContext actingActionsContext(
    ActingPage& acting, PageContext& pageContext, DocumentsRepository* documents, SaveFileDialog* dialog, QObject* page)
{
    acting.setContext(&pageContext);
    return { .documents = documents,
        .pageContext = &pageContext,
        .saveDialog = dialog,
        .page = page,
        .act
        = [&acting](auto call, QString fallback, PageActOptions options) { return acting.act(std::move(call), std::move(fallback), std::move(options)); } };
}
