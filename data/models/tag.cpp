/*
 * Turns the backend's tag JSON into C++ values and maps free colour texts onto a fixed palette.
 * Usage counts, single items and grouped lists are all sorted by kind through taggableTypeFromApi,
 * which walks the list of taggableTypes. Colour lookups run from tagColorOf to tagColorIndex,
 * which tries an exact text match and then compares the numbers parsed by tagColorFromHex. Reading
 * is tolerant: an unknown kind or an unreadable colour is skipped or replaced by a default, and no
 * error is reported.
 */
#include "data/models/tag.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 fallbackColor = 0xFF6366F1;

// Accepts ASCII digits and letters only; QChar::isDigit would also let through digits of other
// scripts.
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Squared distance over red, green and blue; the alpha byte is ignored. The channels are widened
// to a signed type before subtracting, since a quint32 difference would wrap below zero.
qint64 channelDistance(quint32 a, quint32 b)
{
    qint64 sum = 0;
    for (int shift : { 16, 8, 0 }) {
        const qint64 d = qint64((a >> shift) & 0xFF) - qint64((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

}

// A kind missing from this list would not be recognised by its own name, because
// taggableTypeFromApi and Tag::fromJson both loop over it.
const QList<TaggableType>& taggableTypes()
{
    static const QList<TaggableType> all { TaggableType::document, TaggableType::product, TaggableType::customer, TaggableType::supplier,
        TaggableType::cloudFile };
    return all;
}

QString taggableTypeApiName(TaggableType type)
{
    switch (type) {
    case TaggableType::document:
        return u"document"_s;
    case TaggableType::product:
        return u"product"_s;
    case TaggableType::customer:
        return u"customer"_s;
    case TaggableType::supplier:
        return u"supplier"_s;
    case TaggableType::cloudFile:
        return u"cloud_file"_s;
    }
    // Reached only by a value outside the enumerators, which gives an empty name.
    return {};
}

std::optional<TaggableType> taggableTypeFromApi(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    for (TaggableType type : taggableTypes()) {
        if (taggableTypeApiName(type) == *name)
            return type;
    }
    if (*name == "documents"_L1)
        return TaggableType::document;
    if (*name == "products"_L1)
        return TaggableType::product;
    if (*name == "customers"_L1)
        return TaggableType::customer;
    if (*name == "suppliers"_L1)
        return TaggableType::supplier;
    if (*name == "cloud_files"_L1 || *name == "cloudfile"_L1 || *name == "file"_L1)
        return TaggableType::cloudFile;
    return std::nullopt;
}

// The hex texts must stay in upper case with their "#", because tagColorIndex compares them with
// upper-cased input. The list must not be empty either: tagColorOf reads an entry without
// checking.
const QList<TagColor>& tagPalette()
{
    static const QList<TagColor> palette {
        { u"#FF3B30"_s, u"Rouge"_s },
        { u"#FF9500"_s, u"Orange"_s },
        { u"#FFCC00"_s, u"Jaune"_s },
        { u"#34C759"_s, u"Vert"_s },
        { u"#00C7BE"_s, u"Menthe"_s },
        { u"#30B0C7"_s, u"Turquoise"_s },
        { u"#007AFF"_s, u"Bleu"_s },
        { u"#5856D6"_s, u"Indigo"_s },
        { u"#AF52DE"_s, u"Violet"_s },
        { u"#FF2D55"_s, u"Rose"_s },
        { u"#A2845E"_s, u"Marron"_s },
        { u"#8E8E93"_s, u"Gris"_s },
    };
    return palette;
}

quint32 tagColorFromHex(const QString& text)
{
    QString digits = text.trimmed();
    digits.remove(u'#');
    // The short form doubles each digit: "#F00" becomes "FF0000", then "FFFF0000" once the opaque
    // alpha is put in front below.
    if (digits.size() == 3) {
        QString doubled;
        for (QChar c : std::as_const(digits))
            doubled += QString(2, c);
        digits = doubled;
    }
    if (digits.size() == 6)
        digits.prepend(u"FF"_s);
    // Only hexadecimal digits: a sign, blank or "0x" that a number parser would accept is not a colour.
    if (digits.size() != 8 || !std::all_of(digits.cbegin(), digits.cend(), isHexDigit))
        return fallbackColor;
    // Eight hexadecimal digits reach at most FFFFFFFF, which just fits 32 bits.
    bool ok = false;
    const quint32 value = digits.toUInt(&ok, 16);
    return ok ? value : fallbackColor;
}

const TagColor& tagColorOf(const QString& text)
{
    const QList<TagColor>& palette = tagPalette();
    return palette.at(tagColorIndex(text));
}

int tagColorIndex(const QString& text)
{
    const QList<TagColor>& palette = tagPalette();
    const QString upper = text.trimmed().toUpper();
    for (int i = 0; i < palette.size(); ++i) {
        if (palette.at(i).hex == upper)
            return i;
    }
    // Texts without "#" or with an alpha part end up here: "34c759" misses the exact match but has
    // distance 0 to "#34C759", so it still gives index 3. An unreadable text is measured as the
    // fallback colour, whose nearest entry is Indigo, index 7.
    const quint32 value = tagColorFromHex(text);
    int best = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const qint64 distance = channelDistance(tagColorFromHex(palette.at(i).hex), value);
        // The strict comparison keeps the earlier palette entry on a tie.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

Tag Tag::fromJson(const QJsonObject& json)
{
    Tag out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.color = asTextOrNull(json.value("color"_L1)).value_or(QString(defaultColor));
    out.description = asTextOrNull(json.value("description"_L1));
    const QJsonObject counts = asMap(json.value("counts"_L1));
    // Keys may be singular, plural or an alias, since they go through taggableTypeFromApi; unknown
    // keys are dropped.
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (const auto type = taggableTypeFromApi(it.key()))
            out.counts.insert(*type, asInt(it.value()));
    }
    // Flat keys such as "documents_count" or "cloud_files_count" only fill kinds that the "counts"
    // object left out, so a nested 0 is kept. A kind found in neither place stays out of the map,
    // and countFor reads it as 0.
    for (TaggableType type : taggableTypes()) {
        if (out.counts.contains(type))
            continue;
        const QJsonValue count = firstOf(json, QStringList { taggableTypeApiName(type) + u"s_count"_s });
        if (!count.isUndefined())
            out.counts.insert(type, asInt(count));
    }
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.updatedAt = asDateTime(json.value("updated_at"_L1));
    return out;
}

QList<Tag> Tag::listFrom(const QJsonValue& value)
{
    QList<Tag> out;
    if (!value.isArray())
        return out;
    const QJsonArray items = value.toArray();
    for (qsizetype position = 0; position < items.size(); ++position) {
        const QJsonValue item = items.at(position);
        if (item.isObject()) {
            out.append(Tag::fromJson(item.toObject()));
        } else if (item.isString()) {
            const QString name = item.toString().trimmed();
            if (name.isEmpty())
                continue;
            Tag local;
            // Tags compare by id, so each text needs its own. The position in the array is used,
            // skipped entries included: ["a", " ", "b"] gives -1 and -3. The extra 1 keeps the
            // first one from getting 0, the id of a default Tag.
            local.id = -(position + 1);
            local.name = name;
            out.append(local);
        }
    }
    return out;
}

qint64 Tag::totalCount() const
{
    // Counts come from the backend as any 64-bit value: add without overflowing, which C++ leaves undefined.
    qint64 total = 0;
    for (qint64 count : counts) {
        qint64 sum = 0;
        // An addition can only overflow when both numbers have the same sign, so the sign of the
        // count tells which limit was passed.
        if (__builtin_add_overflow(total, count, &sum))
            sum = count > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        total = sum;
    }
    return total;
}

QJsonObject Tag::toPayload() const
{
    const QString trimmedDescription = description.value_or(QString()).trimmed();
    // A blank description is sent as an explicit null instead of being left out. The id, counts
    // and dates are not part of the body.
    return QJsonObject {
        { u"name"_s, name.trimmed() },
        { u"color"_s, color },
        { u"description"_s, trimmedDescription.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmedDescription) },
    };
}

TaggedItem TaggedItem::fromJson(const QJsonObject& json, std::optional<TaggableType> type)
{
    TaggedItem out;
    // An item whose own type is missing or unknown counts as a document.
    out.type = type ? *type : taggableTypeFromApi(asTextOrNull(firstOf(json, { "type"_L1, "taggable_type"_L1 }))).value_or(TaggableType::document);
    out.id = asInt(firstOf(json, { "id"_L1, "taggable_id"_L1 }));
    // The id has to be read before this line, because the fallback title is built from it: id 42
    // gives "#42".
    out.title = asText(firstOf(json, { "title"_L1, "name"_L1, "document_number"_L1, "company"_L1, "filename"_L1 }), u'#' + QString::number(out.id));
    out.subtitle = asTextOrNull(json.value("subtitle"_L1));
    out.token = asTextOrNull(json.value("token"_L1));
    out.documentType = asTextOrNull(firstOf(json, { "document_type"_L1, "document_type_slug"_L1 }));
    out.tags = Tag::listFrom(json.value("tags"_L1));
    out.raw = json;
    return out;
}

TagItems TagItems::fromJson(const QJsonObject& json)
{
    TagItems out;
    const QJsonValue items = json.value("items"_L1);
    // Two shapes are read: an object with one list per kind, where the key decides the kind, and a
    // flat array, where each item names its own. An unknown key drops its whole list, while an
    // unknown type in the array puts the item under documents.
    if (items.isObject()) {
        const QJsonObject byKind = items.toObject();
        for (auto it = byKind.begin(); it != byKind.end(); ++it) {
            const auto type = taggableTypeFromApi(it.key());
            if (!type)
                continue;
            QList<TaggedItem> list;
            for (const QJsonObject& item : asMapList(it.value()))
                list.append(TaggedItem::fromJson(item, *type));
            out.items.insert(*type, list);
        }
    } else if (items.isArray()) {
        for (const QJsonObject& item : asMapList(items)) {
            TaggedItem tagged = TaggedItem::fromJson(item);
            out.items[tagged.type].append(tagged);
        }
    }
    return out;
}

qint64 TagItems::total() const
{
    qint64 total = 0;
    for (const QList<TaggedItem>& list : items)
        total += list.size();
    return total;
}

#include "moc_tag.cpp"
