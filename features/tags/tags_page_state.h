#pragma once

#include "app/demo/page_demo_handle.h"
#include "app/pages/paged_list_state.h"
#include "data/models/tag.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

class DemoController;
class Repositories;
class TagsRepository;

/**
 * What the tags page opens outside itself: the tag form (create with an initial name, or edit), the
 * records that carry a tag, and the global search. The application installs the real ones; tests put
 * fakes in a page state of their own.
 */
struct TagsPageOpeners {
    /** The form on a tag (none: create, prefilled with the name); the saved tag, none when closed without saving. */
    std::function<QCoro::Task<std::optional<Tag>>(QPointer<PageContext> context, std::optional<Tag> tag, QString initialName)> form;
    std::function<void(QPointer<PageContext> context, Tag tag)> items;
    std::function<void(QPointer<PageContext> context)> search;

    /** The openers new page states start with. */
    [[nodiscard]] static TagsPageOpeners& defaults();
};

/**
 * The state of the tags page: loads every tag of the shop, filters them by text, usage, kind and
 * palette colour, sorts them by one of seven keys, pages them, groups them by colour, keeps the
 * selection across pages (in the order the tags were chosen) and runs the page's writes (create,
 * edit, delete, bulk delete). All of it works on the loaded list; only the load and the writes reach
 * the backend. The page, its size and the selection are the list base's; `total` is the filtered tags.
 */
class TagsPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT

    // ---- load ----
    /** Raised by every successful load: keys the rows' entrance on phones. */
    Q_PROPERTY(int revealGeneration READ revealGeneration NOTIFY loadStateChanged)
    /** The tags API is known to exist (the write controls are enabled). */
    Q_PROPERTY(bool writable READ writable NOTIFY availabilityChanged)
    /** The tags API is known to be missing (the announcement banner shows); false while not known. */
    Q_PROPERTY(bool apiAbsent READ apiAbsent NOTIFY availabilityChanged)

    // ---- filters ----
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filtersChanged)
    /** "", "with_items", "without_items" or "type:" and a kind's backend name. */
    Q_PROPERTY(QString usageFilter READ usageFilter WRITE setUsageFilter NOTIFY filtersChanged)
    /** One of the seven sort keys; "name_asc" when set empty. */
    Q_PROPERTY(QString sortKey READ sortKey WRITE setSortKey NOTIFY filtersChanged)
    /** The palette hex of the chosen swatch; empty for none. */
    Q_PROPERTY(QString colorFilter READ colorFilter NOTIFY filtersChanged)
    Q_PROPERTY(bool groupByColor READ groupByColor WRITE setGroupByColor NOTIFY filtersChanged)
    /** The search has text (spaces count), a usage filter or a colour is chosen. */
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY filtersChanged)

    // ---- what the views show ----
    /** The filtered and sorted tags of the current page (Tag rows, keyed by id; loading with the page). */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(int loadedCount READ loadedCount NOTIFY viewChanged)
    /** More than 25 filtered tags, whatever the page size. */
    Q_PROPERTY(bool paginationVisible READ paginationVisible NOTIFY viewChanged)
    /** The colour groups of the filtered tags in palette order, keyed by hex: maps of hex, label (French), tags, tagCount, itemCount. */
    Q_PROPERTY(ZvRowsModel* groups READ groupsModel CONSTANT)
    /** The twelve swatches: maps of hex, label (French), count (over all loaded tags), chosen. */
    Q_PROPERTY(QVariantList colorBar READ colorBar NOTIFY viewChanged)

    // ---- selection (the page's boxes follow the selection and the page's rows) ----
    Q_PROPERTY(bool pageAllSelected READ pageAllSelected NOTIFY selectionChanged)
    Q_PROPERTY(bool pagePartlySelected READ pagePartlySelected NOTIFY selectionChanged)

public:
    static constexpr int defaultPerPage = 25;
    /** The pagination bar shows from this many filtered tags on. */
    static constexpr int paginationThreshold = 25;

    explicit TagsPageState(QObject* parent = nullptr);
    ~TagsPageState() override;

    /** Replaces the openers (tests); the defaults otherwise. */
    void setOpeners(TagsPageOpeners openers) { m_openers = std::move(openers); }

    [[nodiscard]] int revealGeneration() const { return m_revealGeneration; }
    [[nodiscard]] bool writable() const;
    [[nodiscard]] bool apiAbsent() const;

    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString& search);
    [[nodiscard]] QString usageFilter() const { return m_usageFilter; }
    void setUsageFilter(const QString& filter);
    [[nodiscard]] QString sortKey() const { return m_sortKey; }
    void setSortKey(const QString& key);
    [[nodiscard]] QString colorFilter() const { return m_colorFilter; }
    [[nodiscard]] bool groupByColor() const { return m_groupByColor; }
    void setGroupByColor(bool on);
    [[nodiscard]] bool filtersActive() const;

    /** The tags of the last successful load, in the answer's order. */
    [[nodiscard]] const QList<Tag>& tags() const { return m_tags; }
    /** The loaded tags that pass the filters, sorted by the sort key. */
    [[nodiscard]] QList<Tag> filtered() const;
    /** The filtered tags of the current page. */
    [[nodiscard]] QList<Tag> pageRows() const;
    /** The number of filtered tags. */
    [[nodiscard]] int total() const override { return int(filtered().size()); }
    [[nodiscard]] int loadedCount() const { return int(m_tags.size()); }
    [[nodiscard]] bool paginationVisible() const { return total() > paginationThreshold; }
    /** The colour groups as their rows hold them. */
    [[nodiscard]] QVariantList groups() const;
    [[nodiscard]] QVariantList colorBar() const;
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] ZvRowsModel* groupsModel() const { return m_groups; }

    [[nodiscard]] bool pageAllSelected() const;
    [[nodiscard]] bool pagePartlySelected() const;

    /** The colour order: palette position, then lower-cased name. */
    [[nodiscard]] static bool byColor(const Tag& a, const Tag& b);
    /** Whether a tag passes a usage filter value. */
    [[nodiscard]] static bool matchesUsage(const Tag& tag, const QString& usage);

    // ---- user input ----
    /** Loads the tags; `initial` shows the loading state meanwhile, otherwise the rows stay. */
    Q_INVOKABLE void load(bool initial = false);
    Q_INVOKABLE void retry() { load(true); }
    /** A swatch: chooses its colour, or clears it when it was the chosen one; back to page 1. */
    Q_INVOKABLE void toggleColor(const QString& hex);
    /** "Toutes les couleurs": no colour, the page kept. */
    Q_INVOKABLE void clearColor();
    /** The table header's box: the selection becomes the current page's ids, or empty. */
    Q_INVOKABLE void selectPage(bool on);
    /** "Tout sélectionner": every filtered tag, on all pages. */
    Q_INVOKABLE void selectAllFiltered();
    /** The usage counts a row shows: maps of type (backend name), label (French plural) and count, the kinds above 0 in order. */
    Q_INVOKABLE static QVariantList usageParts(const Tag& tag);
    Q_INVOKABLE static qint64 countFor(const Tag& tag, const QString& typeName);
    /** The kinds in order: maps of type (backend name), label (French plural) and icon. */
    Q_INVOKABLE static QVariantList taggableKinds();
    /** The usage select's options: maps of value, label (French, "Avec" and the kind for kinds) and icon. */
    Q_INVOKABLE static QVariantList usageOptions();
    /** The sort select's options: maps of value and label (French). */
    Q_INVOKABLE static QVariantList sortOptions();

    // ---- the writes ----
    /** "Créer un tag": the form in create mode, then a reload when a tag was saved. */
    Q_INVOKABLE void create() { (void)doCreate(QString()); }
    /** The form on a tag, then a reload when it was saved. */
    Q_INVOKABLE void edit(const Tag& tag) { (void)doEdit(tag); }
    /** The row's bin: a confirmation, then DELETE, a toast and a reload. */
    Q_INVOKABLE void deleteTag(const Tag& tag) { (void)doDelete(tag); }
    /** The menu's "Supprimer": a confirmation, then one bulk delete of the selection. */
    Q_INVOKABLE void bulkDelete() { (void)doBulkDelete(); }
    /** The linked records of a tag. */
    Q_INVOKABLE void showItems(const Tag& tag);
    /** The info toast of a write while the tags API is not known to exist. */
    Q_INVOKABLE void soon();

    // For the tours and tests: the same flows, awaited.
    QCoro::Task<> doCreate(QString initialName);
    QCoro::Task<> doEdit(Tag tag);
    QCoro::Task<> doDelete(Tag tag);
    QCoro::Task<> doBulkDelete();
    /** The tours' "openForm": the form in create mode with the name, neither awaited nor followed by a reload. */
    void openForm(const QString& initialName);
    /** The global search (the tours' "openSearch"). */
    void openSearch();

Q_SIGNALS:
    void loadStateChanged();
    void availabilityChanged();
    void filtersChanged();
    void viewChanged();
    /** A load finished, with or without success (tests, tours). */
    void loaded();

protected:
    /** Follows the repository's availability, then the first load. */
    void contextReady() override;
    void pageMoved() override { showView(); }
    void createFromRoute() override { create(); }

private:
    [[nodiscard]] TagsRepository* tagsRepository() const;
    /** The rows and groups for what the view now shows, then viewChanged (and the page's boxes). */
    void showView();
    /** The filters changed: back to page 1 (unless `keepPage`), a new total, a new view. */
    void filtersMoved(bool keepPage = false);
    void watchRepository();
    QCoro::Task<> doLoad(bool initial);

    QPointer<TagsRepository> m_watched;
    TagsPageOpeners m_openers;

    QList<Tag> m_tags;
    int m_revealGeneration = 0;

    QString m_search;
    QString m_usageFilter;
    QString m_sortKey = QStringLiteral("name_asc");
    QString m_colorFilter;
    bool m_groupByColor = false;
    ZvRowsModel* m_rows = ZvRowsModel::forGadget<Tag>("id", this);
    ZvRowsModel* m_groups = new ZvRowsModel({ "hex", "label", "tags", "tagCount", "itemCount" }, "hex", this);
};

/**
 * What the tags tours drive on the tags page, registered under "tags.page" while the page is shown:
 * the form in create mode with a name, and the global search. Both do nothing once the page is gone.
 */
class TagsPageDemoHandle : public PageDemoHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TagsPageState* pageState READ pageState WRITE setPageState NOTIFY inputsChanged)

public:
    static constexpr QLatin1StringView handleId { "tags.page" };

    explicit TagsPageDemoHandle(QObject* parent = nullptr)
        : PageDemoHandle(handleId, parent)
    {
    }

    [[nodiscard]] TagsPageState* pageState() const { return m_pageState; }
    void setPageState(TagsPageState* state) { setInput(m_pageState, state); }

    /** Opens the form in create mode with the name filled in; does not wait for it, does not reload. */
    Q_INVOKABLE void openForm(const QString& initialName);
    Q_INVOKABLE void openSearch();

protected:
    [[nodiscard]] bool ready() const override { return m_pageState != nullptr; }

private:
    QPointer<TagsPageState> m_pageState;
};
