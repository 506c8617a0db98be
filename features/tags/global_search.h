#pragma once

#include "app/demo/demo_handle_registration.h"
#include "app/pages/page_state.h"
#include "data/models/customer.h"
#include "data/models/document_summary.h"
#include "data/models/product.h"
#include "data/models/supplier.h"
#include "data/models/tag.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

class DemoController;
class GlobalSearchPanelState;

/** The rules of the application-wide search: how found records become items, which parties really match, how tags rank. */
namespace GlobalSearch {

/** Records asked of each of the four searches, tags searched, items asked per tag, tag chips shown. */
inline constexpr qint64 kPerSearch = 5;
inline constexpr qsizetype kSearchedTags = 3;
inline constexpr qint64 kItemsPerTag = 10;
inline constexpr qsizetype kShownChips = 20;
/** Milliseconds of quiet after the last keystroke before the field searches. */
inline constexpr int kDebounceMs = 300;

/** The kinds in the order their groups are shown: products, customers, suppliers, documents, imported files. */
[[nodiscard]] const QList<TaggableType>& groupOrder();

[[nodiscard]] TaggedItem itemOf(const Product& product);
[[nodiscard]] TaggedItem itemOf(const Customer& customer);
[[nodiscard]] TaggedItem itemOf(const Supplier& supplier);
[[nodiscard]] TaggedItem itemOf(const DocumentSummary& document);

/** Whether the lower-cased text occurs in one of the party's searched fields (lower-cased; absent ones count as empty). */
[[nodiscard]] bool hits(const Customer& customer, const QString& text);
[[nodiscard]] bool hits(const Supplier& supplier, const QString& text);

/** The tags whose lower-cased name contains the needle: exact names first, the others in list order. */
[[nodiscard]] QList<Tag> matchingTags(const QList<Tag>& tags, const QString& needle);

/** What one query asks for: the trimmed query, whether it searches by tag, and the text searched. */
struct Query {
    QString query;
    bool tagMode = false;
    QString text;

    [[nodiscard]] static Query of(const QString& raw);
    /** Too short to search: a lone "#", or fewer than two characters outside tag mode. */
    [[nodiscard]] bool idle() const { return tagMode ? text.isEmpty() : text.size() < 2; }
};

/** Found items per kind, each kind without repeated ids, in the order they were added. */
class Results {
public:
    /** Appends unless the item's kind already holds its id; true when appended. */
    bool add(const TaggedItem& item);
    [[nodiscard]] const QMap<TaggableType, QList<TaggedItem>>& lists() const { return m_lists; }
    [[nodiscard]] QMap<TaggableType, QList<TaggedItem>>& lists() { return m_lists; }
    [[nodiscard]] qsizetype total() const;

private:
    QMap<TaggableType, QList<TaggedItem>> m_lists;
};

} // namespace GlobalSearch

/** One group of found items as the panel draws it: the kind (its API name), the items and their count. */
struct GlobalSearchGroup {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QVariantList items MEMBER items)

public:
    QString type;
    int count = 0;
    QVariantList items; // TaggedItem values
};

/**
 * What tours drive on the open search, registered under "tags.globalSearch" while the panel is shown: typing a query
 * (searched at once) and closing the modal.
 */
class GlobalSearchDemoHandle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the global search panel")
public:
    static constexpr QLatin1StringView handleId { "tags.globalSearch" };

    explicit GlobalSearchDemoHandle(GlobalSearchPanelState* panel);

    /** Puts the text in the field and searches it without waiting for the field's pause. */
    Q_INVOKABLE void setQuery(const QString& text);
    /** Closes the modal that holds the panel. */
    Q_INVOKABLE void close();

private:
    QPointer<GlobalSearchPanelState> m_panel;
};

/**
 * The state of the global search panel: the query, the tag suggestions and the found items per kind. A query of two
 * characters or more searches products, customers, suppliers, documents and the tags whose name contains it, all at
 * once; a query starting with "#" searches only by tag. Every query change raises the generation, and an answer is
 * applied only while its generation is still current and the panel still there. No failure is shown: a failed request
 * contributes nothing.
 */
class GlobalSearchPanelState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The demo controller (AppServices.demo); none: the tour handle is not registered. */
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(bool tagMode READ tagMode NOTIFY queryChanged)
    Q_PROPERTY(int generation READ generation NOTIFY queryChanged)
    /** The first 20 suggested tags (Tag values). */
    Q_PROPERTY(QVariantList tagSuggestions READ tagSuggestionsValue NOTIFY resultsChanged)
    /** The non-empty groups in display order (GlobalSearchGroup rows, keyed by type). */
    Q_PROPERTY(ZvRowsModel* groups READ groups CONSTANT)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY resultsChanged)
    /** The tags API is known to be absent (not merely undecided). */
    Q_PROPERTY(bool tagsUnavailable READ tagsUnavailable NOTIFY tagsAvailabilityChanged)
    /** What the empty block says: "start" (keep typing), "unavailable" (tag search coming) or "none" (no match). */
    Q_PROPERTY(QString emptyKind READ emptyKind NOTIFY emptyKindChanged)
    Q_PROPERTY(GlobalSearchDemoHandle* demoHandle READ demoHandle CONSTANT)

public:
    explicit GlobalSearchPanelState(QObject* parent = nullptr);
    ~GlobalSearchPanelState() override;

    [[nodiscard]] QObject* controller() const;
    void setController(QObject* controller);

    [[nodiscard]] QString query() const { return m_query.query; }
    [[nodiscard]] bool tagMode() const { return m_query.tagMode; }
    /** The query's generation: each query change starts a new one. */
    [[nodiscard]] int generation() const { return int(PageState::generation()); }
    [[nodiscard]] const QList<Tag>& suggestions() const { return m_suggestions; }
    [[nodiscard]] const QMap<TaggableType, QList<TaggedItem>>& results() const { return m_results; }
    [[nodiscard]] QVariantList tagSuggestionsValue() const;
    [[nodiscard]] ZvRowsModel* groups() const { return m_groups; }
    /** The groups of the current results. */
    [[nodiscard]] QVariantList groupsValue() const;
    [[nodiscard]] bool hasResults() const;
    [[nodiscard]] bool tagsUnavailable() const;
    [[nodiscard]] QString emptyKind() const;
    [[nodiscard]] GlobalSearchDemoHandle* demoHandle() const { return m_handle; }

    /** The query change for the field's raw text (the field calls it after its pause). */
    Q_INVOKABLE void changeQuery(const QString& raw);
    /** Puts the text in the field (caret at its end) and runs the query change at once. */
    Q_INVOKABLE void setQuery(const QString& text);
    /**
     * A tag chip was tapped: in tag mode on exactly that tag's name its items are asked for (`tagItemsRequested`),
     * otherwise the query becomes "#" and the tag's name.
     */
    Q_INVOKABLE void tapTag(qint64 tagId);
    /** Asks the view to close the modal that holds the panel. */
    Q_INVOKABLE void close();

    /** Registers the tours' handle once complete (the first load is contextReady's). */
    void componentComplete() override;

Q_SIGNALS:
    void controllerChanged();
    void queryChanged();
    void resultsChanged();
    void tagsAvailabilityChanged();
    void emptyKindChanged();
    /** The field shows this text with the caret at its end (not reported back as typing). */
    void fieldTextRequested(const QString& text);
    void tagItemsRequested(const Tag& tag);
    void closeRequested();

protected:
    void contextReady() override;

private:
    QCoro::Task<> search(GlobalSearch::Query query, Guard current);
    void warmTags();
    void reregister();
    /** The base's loading flag, with the groups model's. */
    void showLoading(bool loading);
    /** The groups for the current results, then resultsChanged. */
    void showResults();
    QPointer<DemoController> m_controller;
    QMetaObject::Connection m_availabilityConnection;
    GlobalSearchDemoHandle* m_handle;
    ZvRowsModel* m_groups = ZvRowsModel::forGadget<GlobalSearchGroup>("type", this);
    DemoHandleRegistration m_registration { GlobalSearchDemoHandle::handleId };
    bool m_completed = false;
    bool m_warmed = false;

    GlobalSearch::Query m_query;
    QList<Tag> m_suggestions;
    QMap<TaggableType, QList<TaggedItem>> m_results;
};

/** Opens the global search in a large modal titled "Recherche globale" through the context (none without one); completes when it closes. */
QCoro::Task<> showGlobalSearch(QPointer<PageContext> context);

/** The global search for QML: `GlobalSearch.open(context)` from any page or the shell. */
class GlobalSearchLauncher : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GlobalSearch)
    QML_SINGLETON
public:
    using QObject::QObject;
    /** Opens the search modal through the context (not awaited). */
    Q_INVOKABLE static void open(PageContext* context);
};
