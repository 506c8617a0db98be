// Tags routes: the current shop's tags with their usage counts; creating, changing and deleting them;
// the tags of records by kind and id, attaching tags to one record, the records that carry one tag,
// and the "any of these tags" filter. Documents keep their tags in their own "tag_ids" (so that the
// documents list filters by them too); the other kinds keep theirs in "tag_assignments".
// A test makes the whole API missing with setFault (405, or 404 "… could not be found.").

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace TagsRoutes {

const QString kTags = u"tags"_s;
const QString kAssignments = u"tag_assignments"_s;
// Names the same collection as the "document" entry of kinds(). recordExists and itemOf go through
// that entry while the tag functions use this constant, so the two must stay equal.
const QString kDocuments = u"documents"_s;

// Counted on the parsed ids, repeats included: 200 pass and 201 are refused. The refusal text in
// tagsMap spells the number out, so change both together.
constexpr qsizetype kMaxMapIds = 200;
// Applies to each kind separately, not to the whole answer of the items route.
constexpr qint64 kDefaultItemsLimit = 50;

/** The kinds of tagged records: backend name, the answer key of the items route, and the collection holding the records (none for stored files). */
struct Kind {
    // Also the value stored in taggable_type, the one accepted in requests, and the key in a tag's
    // counts, so renaming a kind would cut off its existing assignments.
    QString name;
    QString plural;
    // When empty, no record can be looked up: recordExists then accepts any positive id, and
    // itemOf gives only the id, the type and the tags.
    QString collection;
};

const QList<Kind>& kinds()
{
    // Built once and not changed afterwards, so the pointers that kindNamed hands out stay valid
    // between requests.
    static const QList<Kind> list {
        { u"document"_s, u"documents"_s, u"documents"_s },
        { u"product"_s, u"products"_s, u"catalog_products"_s },
        { u"customer"_s, u"customers"_s, u"customers"_s },
        { u"supplier"_s, u"suppliers"_s, u"suppliers"_s },
        { u"cloud_file"_s, u"cloud_files"_s, QString() },
    };
    return list;
}

// The match is exact, including case. An unknown or empty name gives null, which the handlers turn
// into a 422 before using the pointer.
const Kind* kindNamed(const QString& name)
{
    for (const Kind& kind : kinds()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

/** The integers of a JSON list (numbers and decimal texts), in order; anything else gives nothing. */
QList<qint64> idsOf(const QJsonValue& value)
{
    // A value that is not a list gives an empty result, and [3, "4", true] gives 3 and 4. A text
    // that does not parse as an integer gives 0 here, whereas idsOfQuery drops it. Repeats are
    // kept.
    QList<qint64> out;
    for (const QJsonValue& item : value.toArray()) {
        if (item.isDouble())
            out.append(item.toInteger());
        else if (item.isString())
            out.append(item.toString().trimmed().toLongLong());
    }
    return out;
}

/** The integers of a comma-separated query value; pieces that are not integers are skipped. */
QList<qint64> idsOfQuery(const QString& text)
{
    // For example "3, x,,5" gives 3 and 5. Order and repeats are kept, so callers that need
    // distinct ids must remove the repeats themselves.
    QList<qint64> out;
    for (const QString& piece : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (ok)
            out.append(id);
    }
    return out;
}

// ---- tags ----

QList<QJsonObject> shopTags(const RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kTags)) {
        const QJsonObject tag = value.toObject();
        if (tag.value(u"shop_id"_s).toInteger() == shopId)
            out.append(tag);
    }
    // Ignores case, as the duplicate check in checkTag does, so tags named through these routes
    // have no equal names within a shop.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"name"_s).toString().compare(b.value(u"name"_s).toString(), Qt::CaseInsensitive) < 0;
    });
    return out;
}

/** The tag when it is one of the current shop's; empty otherwise. */
QJsonObject shopTag(const RouteContext& context, qint64 id)
{
    // An unknown id and another shop's tag give the same empty object, so the handlers answer both
    // alike and do not reveal that the tag exists elsewhere.
    const QJsonObject tag = context.data.record(kTags, id);
    return tag.value(u"shop_id"_s).toInteger() == context.currentShopId() ? tag : QJsonObject();
}

/** A tag as a record's tag list shows it. */
QJsonObject tagBrief(const QJsonObject& tag)
{
    return QJsonObject { { u"id"_s, tag.value(u"id"_s) }, { u"name"_s, tag.value(u"name"_s) }, { u"color"_s, tag.value(u"color"_s) } };
}

// ---- which record carries which tag ----

/** Whether the record exists in the current shop; kinds the data set holds no records of accept any positive id. */
bool recordExists(const RouteContext& context, const Kind& kind, qint64 id)
{
    if (id <= 0)
        return false;
    // A collection without any record also accepts every positive id. With no products in the data
    // set, product 12 can be tagged; once there is at least one product, 12 must exist and belong
    // to this shop.
    if (kind.collection.isEmpty() || context.data.list(kind.collection).isEmpty())
        return true;
    const QJsonObject record = context.data.record(kind.collection, id);
    return !record.isEmpty() && record.value(u"shop_id"_s).toInteger() == context.currentShopId();
}

/** The ids of the tags (of the current shop) that one record carries, in the order they were put. */
QList<qint64> tagIdsOf(const RouteContext& context, const Kind& kind, qint64 id)
{
    QList<qint64> raw;
    if (kind.name == "document"_L1) {
        const QJsonObject document = context.data.record(kDocuments, id);
        // A document of another shop gives no tags. Assignments carry no shop id, so for the other
        // kinds the shop is checked only through the tag, in the last loop.
        if (document.value(u"shop_id"_s).toInteger() == context.currentShopId())
            raw = idsOf(document.value(u"tag_ids"_s));
    } else {
        for (const QJsonValue& value : context.data.list(kAssignments)) {
            const QJsonObject assignment = value.toObject();
            if (assignment.value(u"taggable_type"_s).toString() == kind.name && assignment.value(u"taggable_id"_s).toInteger() == id)
                raw.append(assignment.value(u"tag_id"_s).toInteger());
        }
    }
    // Drops repeats and ids that are not tags of this shop: [4, 9, 4] gives [4] when 9 belongs to
    // another shop. Callers can therefore build a brief from each returned id without testing for
    // an empty tag.
    QList<qint64> out;
    for (qint64 tagId : std::as_const(raw)) {
        if (!out.contains(tagId) && !shopTag(context, tagId).isEmpty())
            out.append(tagId);
    }
    return out;
}

/** The ids of the current shop's records of one kind that carry the tag, ascending. */
QList<qint64> recordsTagged(const RouteContext& context, const Kind& kind, qint64 tagId)
{
    // Does not check whose tag it is; callers pass a tag already found in the current shop.
    QList<qint64> out;
    if (kind.name == "document"_L1) {
        const qint64 shopId = context.currentShopId();
        for (const QJsonValue& value : context.data.list(kDocuments)) {
            const QJsonObject document = value.toObject();
            if (document.value(u"shop_id"_s).toInteger() == shopId && idsOf(document.value(u"tag_ids"_s)).contains(tagId))
                out.append(document.value(u"id"_s).toInteger());
        }
    } else {
        for (const QJsonValue& value : context.data.list(kAssignments)) {
            const QJsonObject assignment = value.toObject();
            const qint64 id = assignment.value(u"taggable_id"_s).toInteger();
            // Two assignments of the same tag to the same record count once. The record itself is
            // not looked up, so an id can be listed without a record behind it, and itemOf has to
            // cope with an empty one.
            if (assignment.value(u"taggable_type"_s).toString() == kind.name && assignment.value(u"tag_id"_s).toInteger() == tagId && !out.contains(id))
                out.append(id);
        }
    }
    // The order matters to tagItems, which keeps only the first ids: a limit cuts off the highest
    // ones.
    std::sort(out.begin(), out.end());
    return out;
}

/** Makes the tags of one record exactly the given ones. */
void setTagIdsOf(RouteContext& context, const Kind& kind, qint64 id, const QList<qint64>& tagIds)
{
    // Stores the ids as given, without checking them or removing repeats; attachTags does both
    // first. For a document a single update replaces the whole list.
    if (kind.name == "document"_L1) {
        QJsonArray list;
        for (qint64 tagId : tagIds)
            list.append(tagId);
        context.data.update(kDocuments, id, QJsonObject { { u"tag_ids"_s, list } });
        return;
    }
    // The old assignments go before the new ones are added. In the reverse order this loop would
    // match the new rows as well and delete them. An empty list leaves the record without tags.
    for (const QJsonValue& value : context.data.list(kAssignments)) {
        const QJsonObject assignment = value.toObject();
        if (assignment.value(u"taggable_type"_s).toString() == kind.name && assignment.value(u"taggable_id"_s).toInteger() == id)
            context.data.remove(kAssignments, assignment.value(u"id"_s).toInteger());
    }
    for (qint64 tagId : tagIds)
        context.data.insert(kAssignments, QJsonObject { { u"tag_id"_s, tagId }, { u"taggable_type"_s, kind.name }, { u"taggable_id"_s, id } });
}

/** Takes a deleted tag off every record. */
void forgetTag(RouteContext& context, qint64 tagId)
{
    // A tag can be referenced from the assignments and from the documents' own lists, so both are
    // cleaned before the tag itself goes. The check that the tag belongs to the current shop is
    // left to the callers.
    for (const QJsonValue& value : context.data.list(kAssignments)) {
        const QJsonObject assignment = value.toObject();
        if (assignment.value(u"tag_id"_s).toInteger() == tagId)
            context.data.remove(kAssignments, assignment.value(u"id"_s).toInteger());
    }
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        const QJsonObject document = value.toObject();
        QList<qint64> own = idsOf(document.value(u"tag_ids"_s));
        // removeAll returns how many entries it took out. Zero means that the document did not
        // carry the tag, so it is left unwritten. For tag 5, the list [2, 5, 8] becomes [2, 8].
        if (!own.removeAll(tagId))
            continue;
        QJsonArray list;
        for (qint64 id : std::as_const(own))
            list.append(id);
        context.data.update(kDocuments, document.value(u"id"_s).toInteger(), QJsonObject { { u"tag_ids"_s, list } });
    }
    context.data.remove(kTags, tagId);
}

/** A tag as the tags list shows it: with its usage count per kind. */
QJsonObject tagWithCounts(const RouteContext& context, QJsonObject tag)
{
    // The tag comes in by value, so removing shop_id changes only the answer. Each count is a
    // fresh scan, nothing is cached, and a kind without any use still gets its key with 0.
    const qint64 tagId = tag.value(u"id"_s).toInteger();
    QJsonObject counts;
    for (const Kind& kind : kinds())
        counts.insert(kind.name, recordsTagged(context, kind, tagId).size());
    tag.remove(u"shop_id"_s);
    tag.insert(u"counts"_s, counts);
    return tag;
}

/** The record carrying a tag as the items route lists it. */
QJsonObject itemOf(const RouteContext& context, const Kind& kind, qint64 id)
{
    QJsonObject item { { u"id"_s, id }, { u"type"_s, kind.name } };
    const QJsonObject record = kind.collection.isEmpty() ? QJsonObject() : context.data.record(kind.collection, id);
    // A field the record lacks reads as undefined, and inserting undefined into a QJsonObject
    // leaves the key out, so an incomplete document gives a shorter item instead of failing.
    if (kind.name == "document"_L1) {
        item.insert(u"title"_s, record.value(u"document_number"_s));
        item.insert(u"token"_s, record.value(u"token"_s));
        item.insert(u"document_type"_s, record.value(u"type_slug"_s));
        const QJsonObject customer = context.data.record(u"customers"_s, record.value(u"customer_id"_s).toInteger());
        const QJsonObject supplier = context.data.record(u"suppliers"_s, record.value(u"supplier_id"_s).toInteger());
        // The customer takes precedence, and the supplier is used only when no customer is found.
        // With neither, the subtitle is null.
        const QJsonObject party = customer.isEmpty() ? supplier : customer;
        item.insert(u"subtitle"_s, party.isEmpty() ? QJsonValue(QJsonValue::Null) : party.value(u"company"_s));
    } else if (!record.isEmpty()) {
        const QJsonValue company = record.value(u"company"_s);
        // The company name wins over the person's or product's name when it is a text that is not
        // empty: company "" and name "Vis M6" give the title "Vis M6".
        item.insert(u"title"_s, company.isString() && !company.toString().isEmpty() ? company : record.value(u"name"_s));
        if (record.contains(u"email"_s))
            item.insert(u"subtitle"_s, record.value(u"email"_s));
    }
    QJsonArray tags;
    // Lists every tag the record carries, not only the one whose items were asked for.
    for (qint64 tagId : tagIdsOf(context, kind, id))
        tags.append(tagBrief(shopTag(context, tagId)));
    item.insert(u"tags"_s, tags);
    return item;
}

// ---- the tag form ----

/** Checks a create or update body; `selfId` is the tag being changed (0 when creating). */
FormErrors checkTag(const RouteContext& context, const QJsonObject& body, qint64 selfId)
{
    // Name, colour and description are checked independently, so one answer can report all three.
    // The name gives at most one error, since its tests exclude each other.
    FormErrors errors;
    // Trimmed as it will be stored, so surrounding spaces count neither towards the 50 characters
    // nor as a difference from an existing name.
    const QString name = body.value(u"name"_s).toString().trimmed();
    if (FormChecks::missingText(body, u"name"_s)) {
        errors.add(u"name"_s, u"Le champ nom est obligatoire."_s);
    } else if (name.size() > 50) {
        errors.add(u"name"_s, u"Le nom ne peut pas dépasser 50 caractères."_s);
    } else {
        for (const QJsonObject& other : shopTags(context)) {
            // Skipping the tag itself lets an update keep its name or change only its case. For
            // any other tag, an existing "Urgent" blocks "urgent".
            if (other.value(u"id"_s).toInteger() != selfId && other.value(u"name"_s).toString().compare(name, Qt::CaseInsensitive) == 0) {
                errors.add(u"name"_s, u"Une étiquette porte déjà ce nom."_s);
                break;
            }
        }
    }
    const QJsonValue color = body.value(u"color"_s);
    static const QRegularExpression hex(u"^#[0-9A-Fa-f]{6}$"_s);
    // An absent or null colour is accepted: createTag then uses its default and updateTag leaves
    // the stored colour alone.
    if (!color.isUndefined() && !color.isNull() && !(color.isString() && hex.match(color.toString()).hasMatch()))
        errors.add(u"color"_s, u"La couleur doit être au format #RRGGBB."_s);
    const QJsonValue description = body.value(u"description"_s);
    if (!description.isUndefined() && !description.isNull() && !description.isString())
        errors.add(u"description"_s, u"La description doit être un texte."_s);
    return errors;
}

QJsonValue descriptionOf(const QJsonObject& body)
{
    // An absent, null or blank description becomes null, so the stored value is either null or a
    // trimmed text that is not empty.
    const QString text = body.value(u"description"_s).toString().trimmed();
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// ---- handlers ----

Reply listTags(RouteContext& context)
{
    QJsonArray rows;
    for (const QJsonObject& tag : shopTags(context))
        rows.append(tagWithCounts(context, tag));
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"data"_s, rows } });
}

Reply createTag(RouteContext& context)
{
    const QJsonObject body = context.body();
    if (const FormErrors errors = checkTag(context, body, 0); !errors.isEmpty())
        return errors.reply();
    // Stored in upper case, so "#ff8800" becomes "#FF8800". The default can only stand in for an
    // absent or null colour, because checkTag has refused everything else.
    const QString color = body.value(u"color"_s).isString() ? body.value(u"color"_s).toString().toUpper() : u"#007AFF"_s;
    // Read once, so that created_at and updated_at are equal on a new tag.
    const QString now = nowUtc();
    const qint64 id = context.data.insert(kTags,
        QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"name"_s, body.value(u"name"_s).toString().trimmed() }, { u"color"_s, color },
            { u"description"_s, descriptionOf(body) }, { u"created_at"_s, now }, { u"updated_at"_s, now } });
    return Reply::json(201,
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Étiquette créée."_s }, { u"tag"_s, tagWithCounts(context, context.data.record(kTags, id)) } });
}

Reply updateTag(RouteContext& context)
{
    const qint64 id = context.argId(0);
    // Comes before the form checks, so an unknown tag gets a 404 even when the body is invalid
    // too.
    if (shopTag(context, id).isEmpty())
        return Reply::error(404, u"Étiquette introuvable."_s);
    const QJsonObject body = context.body();
    if (const FormErrors errors = checkTag(context, body, id); !errors.isEmpty())
        return errors.reply();
    // Name and description are written on every update, so a body without a description clears the
    // stored one. The colour changes only when the body gives one.
    QJsonObject changes { { u"name"_s, body.value(u"name"_s).toString().trimmed() }, { u"description"_s, descriptionOf(body) }, { u"updated_at"_s, nowUtc() } };
    if (body.value(u"color"_s).isString())
        changes.insert(u"color"_s, body.value(u"color"_s).toString().toUpper());
    context.data.update(kTags, id, changes);
    return Reply::json(QJsonObject {
        { u"success"_s, true }, { u"message"_s, u"Étiquette modifiée."_s }, { u"tag"_s, tagWithCounts(context, context.data.record(kTags, id)) } });
}

Reply deleteTag(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (shopTag(context, id).isEmpty())
        return Reply::error(404, u"Étiquette introuvable."_s);
    forgetTag(context, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Étiquette supprimée."_s } });
}

Reply bulkDeleteTags(RouteContext& context)
{
    const QJsonValue ids = context.body().value(u"ids"_s);
    if (!ids.isArray() || ids.toArray().isEmpty())
        return Reply::json(422,
            QJsonObject { { u"message"_s, u"Aucune étiquette sélectionnée."_s },
                { u"errors"_s, QJsonObject { { u"ids"_s, QJsonArray { u"Aucune étiquette sélectionnée."_s } } } } });
    qint64 deleted = 0;
    qint64 kept = 0;
    // Ids that are not tags of this shop are skipped without an error. A repeated id finds nothing
    // the second time, so [4, 4] counts one deletion.
    for (qint64 id : idsOf(ids)) {
        const QJsonObject tag = shopTag(context, id);
        if (tag.isEmpty())
            continue;
        // A tag a test marked "protected" stays: the others go, and the answer is a refusal that says so.
        if (tag.value(u"protected"_s).toBool()) {
            ++kept;
            continue;
        }
        forgetTag(context, id);
        ++deleted;
    }
    // The refusal undoes nothing: the other tags are already gone. For ids 4, 5 and 6 with 5
    // protected, the answer is a 422 with deleted 2 and kept 1.
    if (kept > 0)
        return Reply::json(422,
            QJsonObject { { u"message"_s, u"%1 étiquette(s) n'ont pas pu être supprimée(s)."_s.arg(kept) }, { u"deleted"_s, deleted }, { u"kept"_s, kept } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"%1 étiquette(s) supprimée(s)."_s.arg(deleted) }, { u"deleted"_s, deleted } });
}

// Shared by the routes that read the kind from the "type" parameter. attachTags builds its own
// refusal, because its error belongs to the field "taggable_type".
Reply invalidType()
{
    return Reply::json(422,
        QJsonObject {
            { u"message"_s, u"Le type est invalide."_s }, { u"errors"_s, QJsonObject { { u"type"_s, QJsonArray { u"Le type est invalide."_s } } } } });
}

Reply tagsMap(RouteContext& context)
{
    const Kind* kind = kindNamed(context.request.queryValue(u"type"));
    if (!kind)
        return invalidType();
    const QList<qint64> ids = idsOfQuery(context.request.queryValue(u"ids"));
    if (ids.size() > kMaxMapIds)
        return Reply::json(422, QJsonObject { { u"message"_s, u"Pas plus de 200 identifiants à la fois."_s } });
    // Only the records that carry tags appear.
    QJsonObject map;
    // Records are not checked for existence, so an unknown id is left out just like an untagged
    // one. A repeated id writes the same key again and does no harm.
    for (qint64 id : ids) {
        const QList<qint64> tagIds = tagIdsOf(context, *kind, id);
        if (tagIds.isEmpty())
            continue;
        QJsonArray tags;
        for (qint64 tagId : tagIds)
            tags.append(tagBrief(shopTag(context, tagId)));
        map.insert(QString::number(id), tags);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"type"_s, kind->name }, { u"map"_s, map } });
}

// Replaces the record's tags instead of adding to them: the body must hold the full list, and an
// empty list takes all of them off.
Reply attachTags(RouteContext& context)
{
    const QJsonObject body = context.body();
    const Kind* kind = kindNamed(body.value(u"taggable_type"_s).toString());
    if (!kind)
        return Reply::json(422,
            QJsonObject { { u"message"_s, u"Le type est invalide."_s },
                { u"errors"_s, QJsonObject { { u"taggable_type"_s, QJsonArray { u"Le type est invalide."_s } } } } });
    const qint64 id = body.value(u"taggable_id"_s).toInteger();
    if (!recordExists(context, *kind, id))
        return Reply::error(404, u"Élément introuvable."_s);
    if (!body.value(u"tag_ids"_s).isArray())
        return Reply::json(422,
            QJsonObject { { u"message"_s, u"La liste des étiquettes est obligatoire."_s },
                { u"errors"_s, QJsonObject { { u"tag_ids"_s, QJsonArray { u"La liste des étiquettes est obligatoire."_s } } } } });
    // The whole list is checked before anything is written, so one unknown tag refuses the request
    // and leaves the record's tags as they were. Repeats are dropped, keeping the first position.
    QList<qint64> tagIds;
    for (qint64 tagId : idsOf(body.value(u"tag_ids"_s))) {
        if (shopTag(context, tagId).isEmpty())
            return Reply::json(422,
                QJsonObject { { u"message"_s, u"Étiquette inconnue : %1."_s.arg(tagId) },
                    { u"errors"_s, QJsonObject { { u"tag_ids"_s, QJsonArray { u"Étiquette inconnue : %1."_s.arg(tagId) } } } } });
        if (!tagIds.contains(tagId))
            tagIds.append(tagId);
    }
    setTagIdsOf(context, *kind, id, tagIds);
    QJsonArray tags;
    // Read back from the stored data, so the answer shows what later requests will see.
    for (qint64 tagId : tagIdsOf(context, *kind, id))
        tags.append(tagBrief(shopTag(context, tagId)));
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Étiquettes mises à jour."_s }, { u"tags"_s, tags } });
}

Reply tagItems(RouteContext& context)
{
    const qint64 tagId = context.argId(0);
    const QJsonObject tag = shopTag(context, tagId);
    if (tag.isEmpty())
        return Reply::error(404, u"Étiquette introuvable."_s);
    bool ok = false;
    // A missing, unreadable, zero or negative limit falls back to the default.
    qint64 limit = context.request.queryValue(u"limit").toLongLong(&ok);
    if (!ok || limit <= 0)
        limit = kDefaultItemsLimit;
    QJsonObject items;
    qint64 total = 0;
    for (const Kind& kind : kinds()) {
        const QList<qint64> ids = recordsTagged(context, kind, tagId);
        // Added before the list is cut, so the total is the real usage: 70 documents and 3
        // products with a limit of 50 list 50 and 3, with a total of 73.
        total += ids.size();
        QJsonArray list;
        for (qsizetype i = 0; i < std::min<qsizetype>(ids.size(), limit); ++i)
            list.append(itemOf(context, kind, ids.at(i)));
        // A kind without tagged records still gets its key, with an empty list.
        items.insert(kind.plural, list);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"tag"_s, tagWithCounts(context, tag) }, { u"items"_s, items }, { u"total"_s, total } });
}

Reply filterByTags(RouteContext& context)
{
    const Kind* kind = kindNamed(context.request.queryValue(u"type"));
    if (!kind)
        return invalidType();
    const QString mode = context.request.queryValue(u"mode");
    // An absent mode means "any", the only one supported; another value is refused instead of
    // being ignored, as it would give a wrong selection.
    if (!mode.isEmpty() && mode != "any"_L1)
        return Reply::json(422, QJsonObject { { u"message"_s, u"Le mode de filtre est invalide."_s } });
    QList<qint64> ids;
    // Collects the union: tag 1 on records 3 and 8 and tag 2 on 5 and 8 give 3, 5 and 8. Unknown
    // tags are skipped, so a request with no usable tag gets an empty list, not all the records.
    for (qint64 tagId : idsOfQuery(context.request.queryValue(u"tag_ids"))) {
        if (shopTag(context, tagId).isEmpty())
            continue;
        for (qint64 id : recordsTagged(context, *kind, tagId)) {
            if (!ids.contains(id))
                ids.append(id);
        }
    }
    // Each tag's ids come sorted, but joining them breaks the order: 3, 8, 5 in the example above.
    std::sort(ids.begin(), ids.end());
    QJsonArray list;
    for (qint64 id : std::as_const(ids))
        list.append(id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"ids"_s, list } });
}

} // namespace TagsRoutes
} // namespace

void registerRoutes_tags(BackendRouter& router)
{
    using namespace TagsRoutes;
    router.get(u"/tags"_s, listTags);
    router.post(u"/tags"_s, createTag);
    // "map" and "filter" cannot be mistaken for a tag id, because the id patterns below accept
    // digits only.
    router.get(u"/tags/map"_s, tagsMap);
    router.get(u"/tags/filter"_s, filterByTags);
    router.post(u"/tags/attach"_s, attachTags);
    router.post(u"/tags/bulk-delete"_s, bulkDeleteTags);
    router.get(u"/tags/(\\d+)/items"_s, tagItems);
    router.put(u"/tags/(\\d+)"_s, updateTag);
    router.del(u"/tags/(\\d+)"_s, deleteTag);
}
