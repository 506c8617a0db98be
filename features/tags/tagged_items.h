#pragma once

#include "app/pages/page_state.h"
#include "data/models/tag.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

#include "data/repositories/tags_repository.h"

/** How one kind of tagged record is shown: its group label (French), Font Awesome icon classes and colour. */
struct TaggedKindLook {
    QString label;
    QString icon;
    QColor color;
};

[[nodiscard]] TaggedKindLook taggedKindLook(TaggableType type);
/**
 * The application path a tagged record leads to: its document, product, customer or supplier page; for a stored file the
 * document made from it ("document_id" of the record), none when it names none.
 */
[[nodiscard]] std::optional<QString> taggedItemPath(const TaggedItem& item);

/** Opens the modal listing the records that carry the tag, grouped by kind, through the context (none without one); completes when it closes. */
QCoro::Task<> showTagItemsModal(QPointer<PageContext> context, Tag tag);

/**
 * The tagged-record helpers as QML reads them: TaggedItems.rowOf(item) gives what a row draws, TaggedItems.showModal(context, tag)
 * opens the tagged items modal.
 */
class TaggedItems : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /**
     * A row's data from a TaggedItem value or an item object as the backend sends it: "title", "subtitle" (empty when none),
     * "tags" (Tag values), "path" (empty when none), "type" (API name), "color", "icon".
     */
    Q_INVOKABLE static QVariantMap rowOf(const QVariant& item);
    /** The look of a kind by its API name: "label", "icon", "color". */
    Q_INVOKABLE static QVariantMap kindOf(const QString& typeName);
    /** showTagItemsModal through the context for a Tag value or a tag object; nothing for anything else. */
    Q_INVOKABLE static void showModal(PageContext* context, const QVariant& tag);
};

/**
 * The body of the tagged items modal: loads once, on start, the records carrying the tag (at most 50) and shows them in
 * groups by kind in the fixed kind order. Without the tags API it shows "Disponible prochainement" and asks nothing; a
 * failure shows its message; a 401 expires the session.
 */
class TaggedItemsState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The tag (a Tag value or a tag object). */
    Q_PROPERTY(QVariant tag READ tagValue WRITE setTagValue NOTIFY inputsChanged)
    /** Loaded, and no record carries the tag. */
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged)
    /** The non-empty groups in kind order, keyed by type: "type", "label", "icon", "color", "count", "items" (TaggedItem values, drawn through rowOf). */
    Q_PROPERTY(ZvRowsModel* groups READ groups CONSTANT)

public:
    static constexpr qint64 itemsLimit = 50;

    explicit TaggedItemsState(QObject* parent = nullptr);

    [[nodiscard]] QVariant tagValue() const { return QVariant::fromValue(m_tag); }
    void setTagValue(const QVariant& tag);
    void setTag(const Tag& tag);

    [[nodiscard]] bool empty() const { return m_items && m_items->total() == 0; }
    [[nodiscard]] ZvRowsModel* groups() const { return m_groups; }
    [[nodiscard]] const std::optional<TagItems>& items() const { return m_items; }

    /** The one load (started by the context's arrival). */
    Q_INVOKABLE void start();
    QCoro::Task<> load();

Q_SIGNALS:
    void inputsChanged();
    void stateChanged();

private:
    /** The first load, the tag set. */
    void contextReady() override;
    /** A failure's message: shown as the error, the load over (an empty one leaves the placeholder). */
    void fail(const QString& message);
    /** The groups of the loaded records. */
    [[nodiscard]] QVariantList groupRows() const;
    /** The groups for what is now loaded, then stateChanged. */
    void showState();

    Tag m_tag;
    std::optional<TagItems> m_items;
    ZvRowsModel* m_groups = new ZvRowsModel({ "type", "label", "icon", "color", "count", "items" }, "type", this);
};
