/*
 * Opens the review drawer as a QML layer, turns its answer into an optional bool, and works out
 * the drawer's editor width and page count text.
 */
#include "document_review_drawer.h"

#include "core/i18n.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QUrl>

using namespace Qt::StringLiterals;

double DocumentReviewDrawerLayout::editorWidth(double windowWidth)
{
    // The cap takes over at a window width of 1250: 1000 gives 480, 1250 and more give 600.
    const double width = windowWidth * 0.48;
    return width < 600 ? width : 600;
}

QString DocumentReviewDrawerLayout::pageCountText(int count)
{
    // 0 takes the singular word, like 1.
    return QString::number(count) + u' ' + (count >= 2 ? zvTr(u"pages"_s) : zvTr(u"page"_s));
}

namespace DocumentActions {

QCoro::Task<std::optional<bool>> showDocumentReviewDrawer(DocumentActionsContext context, qint64 documentId, DocumentTypeMeta type)
{
    ZvPanelOptions layer;
    layer.content = QUrl(u"qrc:/Orvantis/Documents/DocumentReviewDrawer.qml"_s);
    layer.properties = { { u"documentId"_s, documentId }, { u"typeSlug"_s, type.slug() } };
    // Not closed by a tap beside it; Escape and the close button hand back whether a save happened.
    layer.dismissible = false;
    const QVariant answer = co_await context.layer(layer);
    // An answer that is not a bool counts as no result, not as false.
    if (!context.alive() || answer.typeId() != QMetaType::Bool)
        co_return std::nullopt;
    co_return answer.toBool();
}

} // namespace DocumentActions

#include "moc_document_review_drawer.cpp"
