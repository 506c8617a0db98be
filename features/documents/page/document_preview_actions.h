#pragma once

#include "app/pages/page_state.h"
#include "features/documents/shared/document_actions_context.h"

#include <QJSValue>
#include <QObject>
#include <QQmlComponent>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class DocumentPageState;

/** The preview and review entry points of the documents views: each reports `documentChanged` after a change. */
class DocumentPreviewActions : public PageState {
    Q_OBJECT
    QML_ELEMENT

public:
    using PageState::PageState;

    /**
     * The preview of the page's document; the fallback (with its properties) shows when its PDF cannot be displayed and
     * onDownload (a function) opens the PDF.
     */
    Q_INVOKABLE void preview(
        DocumentPageState* page, QQmlComponent* fallback = nullptr, const QVariantMap& fallbackProperties = {}, const QJSValue& onDownload = QJSValue());
    /** The review drawer of a document of the given type. */
    Q_INVOKABLE void review(qint64 documentId, const QString& typeSlug);

Q_SIGNALS:
    void documentChanged(qint64 documentId);

private:
    [[nodiscard]] DocumentActionsContext actionsContext();
};
