#pragma once

#include "data/models/api_ack.h"
#include "data/models/tag.h"
#include "data/repositories/base_repository.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <qcorotask.h>

#include <exception>
#include <memory>
#include <optional>

/** A tag write refused because the backend has not shown that it offers the tags API. */
class TagsUnavailableException : public std::exception {
public:
    /** "Disponible prochainement". */
    [[nodiscard]] const char* what() const noexcept override;
    /** The text the pages show, in the interface language. */
    [[nodiscard]] QString message() const;
};

/**
 * The backend's tags API and the client's tag caches: the full tag list, the tags of individual
 * records per kind and the answers of the tag filter. It learns from the answers whether the
 * backend offers tags at all (`availability`), refuses writes until a read has shown that it does,
 * and raises `revision` on every change of the caches so that list pages rebuild.
 */
class TagsRepository : public QObject, public BaseRepository {
    Q_OBJECT
    Q_PROPERTY(Availability availability READ availability NOTIFY availabilityChanged)
    Q_PROPERTY(bool apiAvailable READ apiAvailable NOTIFY availabilityChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    /** Whether the backend exposes the tags API: not known yet, yes, or no. */
    enum class Availability { Undecided, Available, Unavailable };
    Q_ENUM(Availability)

    using TagsById = QMap<qint64, QList<Tag>>;
    using IdSet = QSet<qint64>;

    /** Record ids per "/tags/map" request. */
    static constexpr qsizetype mapBatchSize = 200;

    /** Sends nothing: availability undecided, revision 0, every cache empty. */
    explicit TagsRepository(ApiClient& client, QObject* parent = nullptr);

    [[nodiscard]] Availability availability() const { return m_availability; }
    /** True only once a read has shown the API exists; false while undecided. */
    [[nodiscard]] bool apiAvailable() const { return m_availability == Availability::Available; }
    [[nodiscard]] int revision() const { return m_revision; }
    /** The tags of the last successful full listing; none before one (read as an empty list), and after a write. */
    [[nodiscard]] const std::optional<QList<Tag>>& allTags() const { return m_allTags; }

    // ---- reading ----

    /** The kept full list, else the listing under way, else a new listing; `refresh` always starts a new one. */
    QCoro::Task<QList<Tag>> all(bool refresh = false);
    /** GET "/tags", probed: a missing API gives the empty list and keeps `allTags`. */
    QCoro::Task<QList<Tag>> list();
    /** GET "/tags/<id>/items?limit=<limit>"; not probed. */
    QCoro::Task<TagItems> items(qint64 tagId, qint64 limit);
    /** The tags of records by id, in batches of 200 ids per GET "/tags/map"; ids of 0 or less and repeats are dropped, an id the answer omits maps to no tag.
     */
    QCoro::Task<TagsById> map(TaggableType type, QList<qint64> ids);
    /** The tags of one record through `map`, kept in the record cache when the backend answered. */
    QCoro::Task<QList<Tag>> tagsFor(TaggableType type, qint64 id);
    /** Fetches into the record cache the tags of the ids not known yet and not being fetched; never fails. */
    QCoro::Task<> ensureMap(TaggableType type, QList<qint64> ids);
    /** Whether the record cache knows the record's tags (an empty list counts). */
    [[nodiscard]] bool hasTagsOf(TaggableType type, qint64 id) const;
    /** The tags of the record's own JSON when it carries any, else those of the record cache. */
    [[nodiscard]] QList<Tag> tagsOf(TaggableType type, qint64 id, const QJsonObject& raw) const;
    /** Runs one full listing when availability is still undecided; never fails. */
    QCoro::Task<> probe();

    // ---- the tag filter ----

    /** GET "/tags/filter" (mode "any"), probed: the ids of the records carrying any of the tags; none without a usable selection or API. */
    QCoro::Task<std::optional<IdSet>> filter(TaggableType type, IdSet tagIds);
    /** The cached filter answer; none while there is none, after starting the filter in the background once per key. */
    std::optional<IdSet> filterResult(TaggableType type, const IdSet& tagIds);
    /** Whether a record passes a tag filter: by the backend's answer when cached, else by the record's own or cached tags. */
    bool matchesFilter(TaggableType type, qint64 id, const IdSet& tagIds, const QJsonObject& raw);
    /** "<kind>|any|<distinct ids ascending, joined by ','>", e.g. "document|any|3,7". */
    [[nodiscard]] static QString filterKey(TaggableType type, const IdSet& tagIds);

    // ---- writing (each refused with TagsUnavailableException unless the API is known to exist) ----

    /** Replaces the tags of one record: POST "/tags/attach"; tag ids of 0 or less are left out, repeats kept. */
    QCoro::Task<QList<Tag>> attach(TaggableType type, qint64 id, QList<qint64> tagIds);
    /** POST "/tags" with the tag payload. */
    QCoro::Task<Tag> create(QString name, QString color, std::optional<QString> description = std::nullopt);
    /** PUT "/tags/<id>" with the tag payload; empties the record and filter caches. */
    QCoro::Task<Tag> update(qint64 id, QString name, QString color, std::optional<QString> description);
    /** DELETE "/tags/<id>"; empties the record and filter caches. */
    QCoro::Task<ApiAck> remove(qint64 id);
    /** POST "/tags/bulk-delete" with "ids"; empties the record and filter caches. */
    QCoro::Task<ApiAck> bulkDelete(QList<qint64> ids);

    /** Forgets the full list, the record tags and the filter answers, which belong to the shop they were read in (after a shop switch). */
    void clearShopCaches();

    /** Whether an error says the backend has no tags API: a 405, or a 404 whose message contains "could not be found". */
    [[nodiscard]] static bool isMissingRoute(const std::exception& error);

Q_SIGNALS:
    void availabilityChanged();
    void revisionChanged();

private:
    struct PendingListing;

    /** Runs a request: success marks the API available; a missing route marks it unavailable and gives the fallback; other errors pass. */
    template <class T> QCoro::Task<T> probe(QCoro::Task<T> request, T fallback);
    /** Throws TagsUnavailableException unless the API is known to exist. */
    void guard() const;
    /** Raises the revision by one. */
    void bump();
    /** Empties the record and filter caches, then raises the revision. */
    void invalidateMaps();
    void setAvailability(Availability availability);

    QCoro::Task<QList<Tag>> fetchList();
    QCoro::Task<std::optional<IdSet>> fetchFilter(ApiQuery query);
    std::shared_ptr<PendingListing> startListing();
    QCoro::Task<> runListing(std::shared_ptr<PendingListing> pending);
    QCoro::Task<> runFilter(TaggableType type, IdSet tagIds, QString key);

    Availability m_availability = Availability::Undecided;
    int m_revision = 0;
    std::optional<QList<Tag>> m_allTags;
    std::shared_ptr<PendingListing> m_pendingAll;
    QMap<TaggableType, QHash<qint64, QList<Tag>>> m_tagMap;
    QMap<TaggableType, QSet<qint64>> m_mapInFlight;
    QHash<QString, IdSet> m_filterCache;
    QSet<QString> m_filterInFlight;
};
