#pragma once

#include "data/models/tag.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "data/repositories/tags_repository.h"

/** The filter values of a list page: section key → the chosen option values. */
using FilterValues = QMap<QString, QSet<QString>>;

/** The four colours of a filter section: light, dark, soft and strong. */
struct FilterColor {
    QColor light;
    QColor dark;
    QColor soft;
    QColor strong;
};

/** One choice of a filter section; the count is the number of loaded rows carrying it, when known. */
struct FilterOption {
    QString value;
    QString label;
    QColor color;
    char32_t icon = 0;
    std::optional<int> count;
};

/** How the values of a filter section are chosen: check boxes, one radio choice, or a lower and an upper bound. */
enum class FilterSectionType { checkbox, radio, range };

/** One section of a list page's filter modal. */
struct FilterSection {
    QString key;
    QString title;
    char32_t icon = 0;
    bool multiple = true; // check boxes: several options may be ticked
    FilterColor colors;
    QList<FilterOption> options;
    FilterSectionType type = FilterSectionType::checkbox;
    // A range section's unit (after the bounds in chips, the fields' suffix), field labels and note.
    QString unit = QStringLiteral("€");
    QString minLabel = QStringLiteral("Prix minimum");
    QString maxLabel = QStringLiteral("Prix maximum");
    std::optional<QString> hint;
};

/**
 * The "tags" section of a list page's filter modal: one option per known tag, with the number of rows carrying it
 * when the rows' tags are given; no options (and a "coming soon" title) while the tags API is not known to exist.
 */
[[nodiscard]] FilterSection tagFilterSection(const TagsRepository& repository, const QList<QList<Tag>>& rowTags = {});
/** The chosen tag ids of the filter values: the texts under "tags" that are decimal integers. */
[[nodiscard]] QSet<qint64> tagFilterIds(const FilterValues& values);
/** Whether a record passes the tag filter of the values (any of the chosen tags; every record without a choice). */
[[nodiscard]] bool tagFilterMatches(TagsRepository& repository, TaggableType type, qint64 recordId, const FilterValues& values, const QJsonObject& rawTags);

/**
 * The tag side of a list page: follows the tags repository's caches and availability (raising `changed` so the page
 * redraws its chips), probes the tags API once started, and loads after the current frame the tags of the rows shown
 * that are not cached yet. A page creates one beside its state and hands it the ids of its rows.
 */
class TagsAwareState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** "document", "product", "customer" or "supplier". */
    Q_PROPERTY(QString taggableType READ taggableTypeName WRITE setTaggableTypeName NOTIFY taggableTypeChanged)
    /** The page is on screen: loads are made and changes reported only then. */
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    /** Raised on every change of the tag caches or of the availability; views bind to it to redraw. */
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY changed)

public:
    explicit TagsAwareState(QObject* parent = nullptr);
    ~TagsAwareState() override;

    /** The tags repository the side follows (its list page's). */
    void setRepository(TagsRepository* repository);
    [[nodiscard]] TagsRepository* tagsRepo() const { return m_repository; }
    [[nodiscard]] TaggableType taggableType() const { return m_type; }
    void setTaggableType(TaggableType type);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] bool available() const;

    /** Asks, after the current frame, for the tags of the ids not cached yet (nothing when all are, or without the API). */
    Q_INVOKABLE void ensureTags(const QVariantList& ids);
    void ensureTagIds(const QList<qint64>& ids);
    /** Whether a load is waiting for the end of the frame (for tests). */
    [[nodiscard]] bool loadScheduled() const { return m_scheduled > 0; }

Q_SIGNALS:
    void taggableTypeChanged();
    void activeChanged();
    void changed();

private:
    [[nodiscard]] QString taggableTypeName() const;
    void setTaggableTypeName(const QString& name);
    void attach(TagsRepository* repository);
    void tagsChanged();

    QPointer<TagsRepository> m_repository;
    QList<QMetaObject::Connection> m_connections;
    TaggableType m_type = TaggableType::document;
    bool m_active = true;
    int m_revision = 0;
    int m_scheduled = 0;
};
