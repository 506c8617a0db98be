#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

/** The kinds of record that carry tags, in the backend's order. */
enum class TaggableType { document, product, customer, supplier, cloudFile };

/** The five kinds in order. */
[[nodiscard]] const QList<TaggableType>& taggableTypes();
/** The backend's name of a kind: "document", "product", "customer", "supplier", "cloud_file". */
[[nodiscard]] QString taggableTypeApiName(TaggableType type);
/** The kind of a backend name (exact case), or of its plural and the stored-file aliases; none otherwise. */
[[nodiscard]] std::optional<TaggableType> taggableTypeFromApi(const std::optional<QString>& name);

/** One entry of the fixed tag palette: "#RRGGBB" (upper case) and its French name. */
struct TagColor {
    Q_GADGET
    Q_PROPERTY(QString hex MEMBER hex)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString hex;
    QString label;

    friend bool operator==(const TagColor&, const TagColor&) = default;
};

/** The twelve palette colours, in the order they are offered, searched and handed out. */
[[nodiscard]] const QList<TagColor>& tagPalette();
/** A colour text as 0xAARRGGBB ("#rgb", "rrggbb" and "aarrggbb", with or without "#"); 0xFF6366F1 when unreadable. */
[[nodiscard]] quint32 tagColorFromHex(const QString& text);
/** The palette entry of a colour text: an exact "#RRGGBB" match, else the nearest by red, green and blue. */
[[nodiscard]] const TagColor& tagColorOf(const QString& text);
/** The position (0 to 11) of tagColorOf in the palette. */
[[nodiscard]] int tagColorIndex(const QString& text);

/** A free tag put on documents, products, parties and stored files, with its usage counts. Equal by id. */
struct Tag {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString color MEMBER color)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(updatedAt)
    Q_PROPERTY(qint64 totalCount READ totalCount)
    Q_PROPERTY(quint32 swatch READ swatch)
    Q_PROPERTY(TagColor colorInfo READ colorInfo)

public:
    static constexpr QLatin1StringView defaultColor { "#007AFF" };

    qint64 id = 0; // negative for a tag made locally from a plain text
    QString name;
    QString color = QString(defaultColor); // as read: not trimmed, case kept
    std::optional<QString> description;
    QMap<TaggableType, qint64> counts;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    [[nodiscard]] static Tag fromJson(const QJsonObject& json);
    /** The tags of a record's "tags" value: objects read, non-blank texts as local tags with id -(position + 1), the rest skipped. */
    [[nodiscard]] static QList<Tag> listFrom(const QJsonValue& value);
    /** listFrom of a raw record's "tags". */
    [[nodiscard]] static QList<Tag> ofRaw(const QJsonObject& raw) { return listFrom(raw.value(QLatin1StringView("tags"))); }

    [[nodiscard]] qint64 countFor(TaggableType type) const { return counts.value(type, 0); }
    /** The sum of the counts, held at the largest integer rather than overflowing. */
    [[nodiscard]] qint64 totalCount() const;
    [[nodiscard]] quint32 swatch() const { return tagColorFromHex(color); }
    [[nodiscard]] TagColor colorInfo() const { return tagColorOf(color); }
    /** The save body: trimmed "name", "color" as stored, trimmed "description" or null when blank. */
    [[nodiscard]] QJsonObject toPayload() const;

    friend bool operator==(const Tag& a, const Tag& b) { return a.id == b.id; }
};

/** One record that carries tags. */
struct TaggedItem {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    ZV_NULLABLE_PROPERTY(subtitle)
    ZV_NULLABLE_PROPERTY(token)
    ZV_NULLABLE_PROPERTY(documentType)
    Q_PROPERTY(QList<Tag> tags MEMBER tags)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(QString typeName READ typeName)

public:
    TaggableType type = TaggableType::document;
    qint64 id = 0;
    QString title; // "#" and the id when the record has no title
    std::optional<QString> subtitle;
    std::optional<QString> token;
    std::optional<QString> documentType;
    QList<Tag> tags;
    QJsonObject raw;

    /** Reads an item; a given kind wins over the item's own type keys. */
    [[nodiscard]] static TaggedItem fromJson(const QJsonObject& json, std::optional<TaggableType> type = std::nullopt);
    [[nodiscard]] QString typeName() const { return taggableTypeApiName(type); }
};

/** The records that carry one tag, grouped by kind. */
struct TagItems {
    QMap<TaggableType, QList<TaggedItem>> items;

    [[nodiscard]] static TagItems fromJson(const QJsonObject& json);
    [[nodiscard]] qint64 total() const;
};
