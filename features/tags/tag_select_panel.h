#pragma once

#include "app/pages/page_state.h"
#include "data/models/tag.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include "data/repositories/tags_repository.h"

/**
 * Whether the tags API is known to exist, as the tag controls follow it: `available` only once a read showed it, and
 * `settle` lists the tags once while nobody knows yet (failures ignored), so that the controls leave their
 * coming-soon look as soon as the backend answers.
 */
class TagsAvailabilityWatch : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    /** Neither shown to exist nor to be missing yet. */
    Q_PROPERTY(bool undetermined READ undetermined NOTIFY availableChanged)

public:
    explicit TagsAvailabilityWatch(QObject* parent = nullptr);

    [[nodiscard]] TagsRepository* repository() const { return m_repository; }
    [[nodiscard]] bool available() const;
    [[nodiscard]] bool undetermined() const;

    /** Lists the tags when the availability is still undetermined; never fails. */
    Q_INVOKABLE void settle();

Q_SIGNALS:
    void availableChanged();

protected:
    void contextReady() override;

private:
    void follow(TagsRepository* repository);

    QPointer<TagsRepository> m_repository;
    QMetaObject::Connection m_connection;
};

/**
 * The tag select panel of a popover: all tags with a search, ticked or not, a way to create the typed name as a tag
 * (with a colour), and an optional reset. Every tick tells `toggled` at once with the tag; a created tag is ticked and
 * told the same way.
 */
class TagSelectPanelState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The ids ticked when the panel opens (read once, by start). */
    Q_PROPERTY(QVariantList selectedIds READ selectedIdList WRITE setSelectedIdList NOTIFY inputsChanged)
    Q_PROPERTY(bool creationAllowed READ creationAllowed WRITE setCreationAllowed NOTIFY inputsChanged)
    /** The owner gave a clear action: "Réinitialiser" shows while something is ticked. */
    Q_PROPERTY(bool clearable READ clearable WRITE setClearable NOTIFY inputsChanged)

    Q_PROPERTY(bool creating READ creating NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    /** The tags the search lets through, in the loaded order, keyed by id: each { tag, id, name, count (0: none shown), ticked }. */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(QVariantList tickedIds READ tickedIdList NOTIFY changed)
    /** "Aucun tag trouvé": nothing listed, and no creation offered. */
    Q_PROPERTY(bool showNothingFound READ showNothingFound NOTIFY changed)
    Q_PROPERTY(bool showCreate READ showCreate NOTIFY changed)
    /** The colour the created tag will have: the chosen one, else the first one the loaded tags leave free. */
    Q_PROPERTY(QString createColor READ createColor NOTIFY changed)
    /** The trimmed query, for "Créer le tag « {name} »". */
    Q_PROPERTY(QString createName READ createName NOTIFY changed)
    Q_PROPERTY(bool showClear READ showClear NOTIFY changed)

public:
    explicit TagSelectPanelState(QObject* parent = nullptr);

    [[nodiscard]] QVariantList selectedIdList() const;
    void setSelectedIdList(const QVariantList& ids);
    void setSelectedIds(const QSet<qint64>& ids);
    [[nodiscard]] bool creationAllowed() const { return m_creationAllowed; }
    void setCreationAllowed(bool allowed);
    [[nodiscard]] bool clearable() const { return m_clearable; }
    void setClearable(bool clearable);

    [[nodiscard]] bool creating() const { return isActing(QStringLiteral("create")); }
    [[nodiscard]] bool available() const;
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] const QList<Tag>& tags() const { return m_tags; }
    [[nodiscard]] QList<Tag> listed() const;
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    /** The rows for the loaded tags, the query and the ticks. */
    [[nodiscard]] QVariantList rowValues() const;
    [[nodiscard]] const QSet<qint64>& ticked() const { return m_ticked; }
    [[nodiscard]] QVariantList tickedIdList() const;
    [[nodiscard]] bool exactMatch() const;
    [[nodiscard]] bool showNothingFound() const;
    [[nodiscard]] bool showCreate() const;
    [[nodiscard]] QString createColor() const;
    [[nodiscard]] QString createName() const { return m_query.trimmed(); }
    [[nodiscard]] bool showClear() const { return m_clearable && !m_ticked.isEmpty(); }

    /** Ticks the selected ids and loads the tags (the repository's cached list when it has one); contextReady starts it, the inputs set. */
    Q_INVOKABLE void start();
    QCoro::Task<> load();
    /** Flips the tag's tick, then tells `toggled`. */
    Q_INVOKABLE void toggle(qint64 id);
    /** The colour for the tag to create. */
    Q_INVOKABLE void chooseColor(const QString& hex);
    /** Enter in the search: creates when creation is allowed and no tag has that name. */
    Q_INVOKABLE void submitSearch();
    /** Creates the typed name as a tag (one at a time); a failure shows an error toast and keeps name and colour. */
    Q_INVOKABLE void create();
    QCoro::Task<> doCreate();
    /** Unticks everything and tells `cleared`. */
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** A tag ticked or unticked by the user, or created here (a Tag value). */
    void toggled(const QVariant& tag);
    void cleared();

protected:
    void contextReady() override;

private:
    QPointer<TagsRepository> m_repository;
    QMetaObject::Connection m_connection;
    ZvRowsModel* m_rows = new ZvRowsModel({ "tag", "id", "name", "count", "ticked" }, "id", this);
    QSet<qint64> m_selected;
    bool m_creationAllowed = false;
    bool m_clearable = false;
    QList<Tag> m_tags;
    bool m_started = false;
    QString m_query;
    QString m_chosenColor; // empty: proposed by nextTagColor
    QSet<qint64> m_ticked;
};
