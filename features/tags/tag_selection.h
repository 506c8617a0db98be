#pragma once

#include "data/models/tag.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class PageContext;
class TagsRepository;

/**
 * The editable tags of one record with its saved state: a form or a tags card loads it, the tag picker toggles it,
 * and it saves itself through the tags repository after the record was saved. Every change assigns a new value and
 * tells `changed`; `dirty` compares the ids of the value with those last loaded or saved, whatever their order.
 */
class TagSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** The chosen tags, in the order they were added or loaded (a list of Tag values). */
    Q_PROPERTY(QVariantList value READ valueList NOTIFY changed)
    /** The ids of the value, in its order. */
    Q_PROPERTY(QVariantList ids READ idList NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)

public:
    explicit TagSelection(QObject* parent = nullptr);
    explicit TagSelection(QList<Tag> initial, QObject* parent = nullptr);

    [[nodiscard]] const QList<Tag>& value() const { return m_value; }
    [[nodiscard]] const QSet<qint64>& baseline() const { return m_baseline; }
    [[nodiscard]] QSet<qint64> idSet() const;
    [[nodiscard]] int count() const { return int(m_value.size()); }
    [[nodiscard]] bool dirty() const;
    [[nodiscard]] bool contains(qint64 id) const;

    /** Takes every tag of that id out when there is one, else appends the tag. */
    void toggle(const Tag& tag);
    /** The value and the saved state both become these tags. */
    void reset(const QList<Tag>& tags);
    /** toggle of a Tag value or a tag object from QML. */
    Q_INVOKABLE void toggleTag(const QVariant& tag);
    /** reset from QML. */
    Q_INVOKABLE void resetTags(const QVariant& tags);

    /**
     * Reads the record's saved tags ("/tags/map") and takes them unless the user changed the selection meanwhile; never
     * fails: false when the read failed (the selection keeps what it had), true otherwise.
     */
    QCoro::Task<bool> loadFrom(QPointer<TagsRepository> repository, TaggableType type, std::optional<qint64> id);
    /**
     * Sends the whole value as the record's tags when it changed and the tags API exists: true when there was nothing to send
     * or the backend took it (the selection then shows the tags it answered), false when the call failed (still dirty). Never fails.
     */
    QCoro::Task<bool> save(QPointer<TagsRepository> repository, TaggableType type, std::optional<qint64> id);

    /** loadFrom from QML: the kind by its API name ("document", "customer"...); id 0 or less does nothing. */
    Q_INVOKABLE void load(PageContext* context, const QString& type, qint64 id);

Q_SIGNALS:
    void changed();
    /** A load started from QML is over (taken or not). */
    void loadFinished();

private:
    [[nodiscard]] QVariantList valueList() const;
    [[nodiscard]] QVariantList idList() const;
    void assign(QList<Tag> value);

    QList<Tag> m_value;
    QSet<qint64> m_baseline;
};
