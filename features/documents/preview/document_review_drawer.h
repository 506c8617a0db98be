#pragma once

#include "features/documents/shared/document_actions_context.h"
#include "features/documents/shared/document_type_meta.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/** The geometry of the review drawer from the window's size. */
class DocumentReviewDrawerLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    /** The window's width, at most 1320. */
    Q_INVOKABLE static double drawerWidth(double windowWidth) { return windowWidth < 1320 ? windowWidth : 1320; }
    /** Under 980 px the source panel stands above the editor. */
    Q_INVOKABLE static bool stacked(double windowWidth) { return windowWidth < 980; }
    /** Side by side: 48 % of the window's width, at most 600. */
    Q_INVOKABLE static double editorWidth(double windowWidth);
    /** Stacked: 40 % of the window's height. */
    Q_INVOKABLE static double sourceHeight(double windowHeight) { return windowHeight * 0.4; }
    /** "1 page", "2 pages" (translated words). */
    Q_INVOKABLE static QString pageCountText(int count);
};

namespace DocumentActions {

/**
 * Opens the review drawer of an imported document over the window: true when the review was validated or the document
 * saved before closing, false when closed without a save, nothing when it went otherwise. Callers refresh on true.
 */
QCoro::Task<std::optional<bool>> showDocumentReviewDrawer(DocumentActionsContext context, qint64 documentId, DocumentTypeMeta type);

} // namespace DocumentActions
