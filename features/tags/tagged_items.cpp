/*
 * Turns tagged records into what QML draws and runs the load behind the modal that lists them. A
 * look per kind and a path per record are combined into row maps, which the singleton helpers hand
 * to QML after reading a typed value or a plain object. The modal's state starts its load when the
 * context arrives, stores the answer in m_items and rebuilds the group model from it. The tag has
 * to be set before that load, because its id is read when the request is made.
 */
#include "features/tags/tagged_items.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "data/repositories/tags_repository.h"
#include "features/tags/tag_colors.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;

TaggedKindLook taggedKindLook(TaggableType type)
{
    // A value outside these kinds falls through to the empty look, with empty texts and an invalid
    // colour. The colours are written without alpha: QColor ignores that byte here, so they are
    // opaque.
    switch (type) {
    case TaggableType::document:
        return { u"Documents"_s, u"fa-regular fa-file-lines"_s, QColor(0xA855F7) };
    case TaggableType::product:
        return { u"Produits"_s, u"fa-solid fa-bag-shopping"_s, QColor(0x3B82F6) };
    case TaggableType::customer:
        return { u"Clients"_s, u"fa-regular fa-user"_s, QColor(0x22C55E) };
    case TaggableType::supplier:
        return { u"Fournisseurs"_s, u"fa-solid fa-truck"_s, QColor(0xF97316) };
    case TaggableType::cloudFile:
        return { u"Fichiers importés"_s, u"fa-solid fa-cloud-arrow-up"_s, QColor(0x06B6D4) };
    }
    return {};
}

std::optional<QString> taggedItemPath(const TaggedItem& item)
{
    const QString id = QString::number(item.id);
    switch (item.type) {
    case TaggableType::document:
        // A document without a type is taken as an invoice: id 7 gives /documents/invoices/7.
        return u"/documents/"_s + item.documentType.value_or(u"invoices"_s) + u'/' + id;
    case TaggableType::product:
        return u"/products/"_s + id + u"/edit"_s;
    case TaggableType::customer:
        return u"/customers/"_s + id;
    case TaggableType::supplier:
        return u"/suppliers/"_s + id;
    case TaggableType::cloudFile: {
        // The record's own id is not used for a stored file. A document_id of 12 gives
        // /documents/purchases/12 when no type is set; for 12.5 toInteger falls back to 0, the
        // comparison fails and there is no path.
        const QJsonValue documentId = item.raw.value("document_id"_L1);
        // Only a whole number names the document (a text or a fraction does not).
        if (!documentId.isDouble() || documentId.toDouble() != double(documentId.toInteger()))
            return std::nullopt;
        return u"/documents/"_s + item.documentType.value_or(u"purchases"_s) + u'/' + QString::number(documentId.toInteger());
    }
    }
    return std::nullopt;
}

// The pointer and the tag are taken by value, so the coroutine keeps its own copies while the
// modal is open. A null context ends it at once.
QCoro::Task<> showTagItemsModal(QPointer<PageContext> context, Tag tag)
{
    if (!context)
        co_return;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Tags/TaggedItemsModal.qml"_s);
    options.title = tag.name;
    options.subtitle = u"Éléments liés à ce tag"_s;
    options.icon = u"fa-solid fa-tag"_s;
    options.size = ZvModalSize::Lg;
    options.properties = { { u"tag"_s, QVariant::fromValue(tag) } };
    co_await context->modal(options);
}

namespace {

std::optional<TaggedItem> taggedItemFrom(const QVariant& value)
{
    // The exact type is tested first, so a typed value is returned as it is and not rebuilt
    // through JSON. An empty map counts as no item.
    if (value.metaType() == QMetaType::fromType<TaggedItem>())
        return value.value<TaggedItem>();
    if (value.canConvert<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        if (!map.isEmpty())
            return TaggedItem::fromJson(QJsonObject::fromVariantMap(map));
    }
    return std::nullopt;
}

QVariantMap lookMap(TaggableType type)
{
    const TaggedKindLook look = taggedKindLook(type);
    return { { u"label"_s, look.label }, { u"icon"_s, look.icon }, { u"color"_s, look.color } };
}

QVariantMap rowMap(const TaggedItem& item)
{
    // Starts from the kind's icon and colour and drops the label, which groupRows puts on the
    // group instead. Missing optional texts become empty strings, so QML finds a string under
    // every key it binds to.
    QVariantMap row = lookMap(item.type);
    row.remove(u"label"_s);
    row.insert(u"title"_s, item.title);
    row.insert(u"subtitle"_s, item.subtitle.value_or(QString()));
    row.insert(u"tags"_s, tagsToVariant(item.tags));
    row.insert(u"path"_s, taggedItemPath(item).value_or(QString()));
    row.insert(u"type"_s, item.typeName());
    row.insert(u"id"_s, item.id);
    return row;
}

} // namespace

QVariantMap TaggedItems::rowOf(const QVariant& item)
{
    const std::optional<TaggedItem> read = taggedItemFrom(item);
    return read ? rowMap(*read) : QVariantMap();
}

QVariantMap TaggedItems::kindOf(const QString& typeName)
{
    // An unknown kind name gets the look of a document.
    return lookMap(taggableTypeFromApi(typeName).value_or(TaggableType::document));
}

void TaggedItems::showModal(PageContext* context, const QVariant& tag)
{
    // The returned task is dropped; the coroutine goes on by itself until the modal closes.
    if (std::optional<Tag> read = tagFromVariant(tag))
        showTagItemsModal(context, *read);
}

TaggedItemsState::TaggedItemsState(QObject* parent)
    : PageState(parent)
{
}

void TaggedItemsState::setTagValue(const QVariant& tag)
{
    if (std::optional<Tag> read = tagFromVariant(tag))
        setTag(*read);
}

void TaggedItemsState::setTag(const Tag& tag)
{
    // Setting the tag starts no load; groups already shown stay until load runs again.
    m_tag = tag;
    Q_EMIT inputsChanged();
}

QVariantList TaggedItemsState::groupRows() const
{
    QVariantList out;
    if (!m_items)
        return out;
    // Walks the fixed list of kinds and not the keys of the answer, so the group order does not
    // depend on the backend. A kind absent from the answer yields an empty list and is skipped.
    for (TaggableType type : taggableTypes()) {
        const QList<TaggedItem> list = m_items->items.value(type);
        if (list.isEmpty())
            continue;
        QVariantMap group = lookMap(type);
        group.insert(u"type"_s, taggableTypeApiName(type));
        group.insert(u"count"_s, int(list.size()));
        QVariantList rows;
        for (const TaggedItem& item : list)
            rows.append(QVariant::fromValue(item));
        group.insert(u"items"_s, rows);
        out.append(group);
    }
    return out;
}

void TaggedItemsState::showState()
{
    // The model is filled before the signal, so a listener of stateChanged already reads the new
    // groups.
    m_groups->replace(groupRows());
    Q_EMIT stateChanged();
}

void TaggedItemsState::contextReady()
{
    start();
}

void TaggedItemsState::start()
{
    load();
}

void TaggedItemsState::fail(const QString& message)
{
    if (message.isEmpty())
        return;
    setError(message);
    setLoading(false);
}

QCoro::Task<> TaggedItemsState::load()
{
    const Guard guard = newGeneration(); // the page's load: an older one's answer is dropped
    QPointer<TagsRepository> repository = repositories() ? &repositories()->tags : nullptr;
    if (!repository || !repository->apiAvailable()) {
        fail(zvTr(u"Disponible prochainement"_s));
        showState();
        co_return;
    }
    try {
        TagItems items = co_await repository->items(m_tag.id, itemsLimit);
        if (!guard)
            co_return;
        // Only a successful answer writes m_items. After a failed first load it is still unset, so
        // empty() stays false and the error is not mistaken for a tag without records.
        m_items = std::move(items);
        setLoading(false);
    } catch (const ApiException&) {
        if (!guard)
            co_return;
        // No message back means there is nothing to show here, so the coroutine leaves without
        // touching the error, the loading flag or the groups.
        const std::optional<QString> message = report(std::current_exception(), QString(), PageContext::Report::Quiet);
        if (!message)
            co_return;
        fail(*message);
    } catch (const ApiTransportError&) {
        if (!guard)
            co_return;
        fail(zvTr(u"Connexion impossible. Vérifiez votre réseau."_s));
    } catch (const TagsUnavailableException& error) {
        if (!guard)
            co_return;
        fail(error.message());
    } catch (const std::exception& error) {
        if (!guard)
            co_return;
        fail(QString::fromUtf8(error.what()));
    }
    // Reached after a success and after a failure that has a message; the paths that drop an
    // answer return earlier.
    showState();
}

#include "moc_tagged_items.cpp"
