#pragma once

#include "app/pages/paged_list_state.h"
#include "core/app_session.h"
#include "data/models/dashboard_summary.h"
#include "data/models/document_detail.h"
#include "data/models/document_summary.h"
#include "data/models/peppol_stats.h"
#include "data/models/trashed_document.h"
#include "document_list_filters.h"
#include "documents_list_model.h"
#include "features/documents/actions/document_list_actions.h"
#include "features/documents/shared/document_type_meta.h"
#include "features/documents/shared/documents_common.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <algorithm>
#include <optional>

class Repositories;

/**
 * The state of the documents list page of one document type: loads the whole list of the type (or its trash), filters,
 * sorts and pages it in memory, keeps the selection across pages and the figures of the KPI strip. The page, its size and
 * the selection are the list base's; `total` is the visible rows (the trashed ones in the trash view). The page QML
 * creates it with the page context and binds its views to it. It starts loading when its context is heard.
 */
class DocumentsListPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT

    // ---- inputs ----
    /** The current shop's id (or any key of it): a change empties the cache of amounts excluding VAT. */
    Q_PROPERTY(QVariant shopKey READ shopKey WRITE setShopKey NOTIFY shopKeyChanged)
    /** The route's type segment; resolved leniently (unknown → invoices). Changing the type resets and reloads. */
    Q_PROPERTY(QString typeSlug READ typeSlug WRITE setTypeSlug NOTIFY typeChanged)
    Q_PROPERTY(DocumentTypeMeta type READ type NOTIFY typeChanged)

    // ---- what the user chose ----
    /** The quick search; sent with the list request (a silent reload), back to page 1. */
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    /** The tag filter's tag ids; a change reloads, back to page 1. */
    Q_PROPERTY(QVariantList tagIds READ tagIdList WRITE setTagIdList NOTIFY tagIdsChanged)
    /** "issue_date" (default), "document_number", "tiers", "due_date", "amount" or "status". */
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY sortChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    /** Every other filter; a change goes back to page 1 and reloads when what is sent changes. */
    Q_PROPERTY(DocumentListFilters filters READ filters WRITE setFilters NOTIFY filtersChanged)
    /** The header's date range preset ("all", …), kept across type changes. */
    Q_PROPERTY(QString datePreset READ datePreset WRITE setDatePreset NOTIFY datePresetChanged)
    /** The trash of the type is shown instead of its documents. */
    Q_PROPERTY(bool trash READ trash WRITE setTrash NOTIFY trashChanged)

    // ---- load state ----
    /** The first load has finished, with or without success. */
    Q_PROPERTY(bool ready READ ready NOTIFY loadStateChanged)
    /** A bulk action runs: the busy overlay covers the page. Set by the actions. */
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)

    // ---- rows ----
    /** The rows of the current page, sorted. */
    Q_PROPERTY(DocumentsListModel* rows READ rows CONSTANT)
    /** The trashed documents of the type (TrashedDocument values), in the backend's order. */
    Q_PROPERTY(QVariantList trashedRows READ trashedRows NOTIFY trashedChanged)
    Q_PROPERTY(int trashCount READ trashCount NOTIFY trashedChanged)
    /** The sum of the trashed documents' totals: the key figures' total while the trash is shown. */
    Q_PROPERTY(double trashTtcSum READ trashTtcSum NOTIFY trashedChanged)
    /** 1-based position of the first and last row of the page shown; 0 when empty. */
    Q_PROPERTY(int pageFirst READ pageFirst NOTIFY rowsChanged)
    Q_PROPERTY(int pageLast READ pageLast NOTIFY rowsChanged)
    /** Whether the pagination bar shows: not in the trash, rows to page, no error. */
    Q_PROPERTY(bool paginationVisible READ paginationVisible NOTIFY rowsChanged)
    /** "source_counts" of the list answer: source → count. */
    Q_PROPERTY(QVariantMap sourceCounts READ sourceCounts NOTIFY rowsChanged)
    Q_PROPERTY(int duplicateCount READ duplicateCount NOTIFY rowsChanged)

    // ---- selection (the page's boxes) ----
    /** Every row of the page shown is selected (and there is one). */
    Q_PROPERTY(bool pageAllSelected READ pageAllSelected NOTIFY selectionChanged)
    /** Some but not all rows of the page shown are selected. */
    Q_PROPERTY(bool pagePartlySelected READ pagePartlySelected NOTIFY selectionChanged)

    // ---- KPI figures ----
    /** Sum of the visible rows' totals including VAT. */
    Q_PROPERTY(double ttcSum READ ttcSum NOTIFY kpisChanged)
    /** Sum of the visible rows' amounts excluding VAT; undefined while one of them is not known. */
    Q_PROPERTY(QVariant htSum READ htSumValue NOTIFY kpisChanged)
    /** The yearly figure excluding VAT of the type from the dashboard; 0 without it. */
    Q_PROPERTY(double htYear READ htYear NOTIFY kpisChanged)
    /** The VAT of the visible rows; undefined when it cannot be computed from them. */
    Q_PROPERTY(QVariant vatAmount READ vatAmountValue NOTIFY kpisChanged)
    Q_PROPERTY(int overdueCount READ overdueCount NOTIFY kpisChanged)
    /** The texts of the strip: fmtMoney of the TTC sum, the HT subtitle, the VAT ("…" when unknown), the count. */
    Q_PROPERTY(QString ttcText READ ttcText NOTIFY kpisChanged)
    Q_PROPERTY(QString htText READ htText NOTIFY kpisChanged)
    Q_PROPERTY(QString vatText READ vatText NOTIFY kpisChanged)
    // The VAT of the rows shown cannot be told (amounts excluding VAT missing and not being read): the card says so.
    Q_PROPERTY(bool vatUnavailable READ vatUnavailable NOTIFY kpisChanged)
    Q_PROPERTY(QString overdueText READ overdueText NOTIFY kpisChanged)
    Q_PROPERTY(int peppolYear READ peppolYear NOTIFY kpisChanged)
    Q_PROPERTY(int peppolIncoming READ peppolIncoming NOTIFY kpisChanged)
    Q_PROPERTY(int peppolOutgoing READ peppolOutgoing NOTIFY kpisChanged)
    // The last load of the rows failed: the sums on the cards are not the list's (the cards say so instead).
    Q_PROPERTY(bool figuresFailed READ figuresFailed NOTIFY loadStateChanged)
    // The Peppol statistics could not be read: the counters are unknown, not zero.
    Q_PROPERTY(bool peppolFailed READ peppolFailed NOTIFY kpisChanged)

    // ---- tables for the views and the filter modal ----
    /** The status keys: maps of "key", "label" (translated) and "color". */
    Q_PROPERTY(QVariantList statusPills READ statusPillList NOTIFY languageChanged)

public:
    /** The whole list of a type is fetched at once, up to this many rows. */
    static constexpr int listLimit = 1000;
    /** Amounts excluding VAT that rows do not carry are fetched only when at most this many are missing… */
    static constexpr int htFetchMaxRows = 60;
    /** …this many documents at a time. */
    static constexpr int htBatchSize = 6;

    explicit DocumentsListPageState(QObject* parent = nullptr);
    ~DocumentsListPageState() override;

    // Inputs.
    [[nodiscard]] QVariant shopKey() const { return m_shopKey; }
    void setShopKey(const QVariant& key);
    [[nodiscard]] QString typeSlug() const { return m_type.slug(); }
    void setTypeSlug(const QString& slug);
    [[nodiscard]] DocumentTypeMeta type() const { return m_type; }

    /** Another page, clamped to the pages there are (the base refuses a page below 1; here it is page 1). */
    void setPage(int page) { PagedListState::setPage(std::clamp(page, 1, pageCount())); }
    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString& search);
    [[nodiscard]] QSet<qint64> tagIds() const { return m_tagIds; }
    void setTagIds(const QSet<qint64>& ids);
    [[nodiscard]] QString sortKey() const { return m_sortKey; }
    [[nodiscard]] bool sortAscending() const { return m_sortAscending; }
    [[nodiscard]] DocumentListFilters filters() const { return m_filters; }
    void setFilters(const DocumentListFilters& filters);
    [[nodiscard]] QString datePreset() const { return m_datePreset; }
    void setDatePreset(const QString& preset);
    [[nodiscard]] bool trash() const { return m_trash; }
    void setTrash(bool trash);

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] bool busy() const { return m_busy; }
    void setBusy(bool busy);

    [[nodiscard]] DocumentsListModel* rows() const { return m_rows; }
    [[nodiscard]] QVariantList trashedRows() const;
    [[nodiscard]] const QList<TrashedDocument>& trashed() const { return m_trashed; }
    [[nodiscard]] int trashCount() const { return m_trashCount; }
    [[nodiscard]] double trashTtcSum() const;
    /** The number of visible rows, or of trashed documents in the trash view. */
    [[nodiscard]] int total() const override;
    [[nodiscard]] int pageFirst() const;
    [[nodiscard]] int pageLast() const;
    [[nodiscard]] bool paginationVisible() const;
    [[nodiscard]] QVariantMap sourceCounts() const { return m_sourceCounts; }
    [[nodiscard]] int duplicateCount() const { return m_duplicateCount; }

    [[nodiscard]] bool pageAllSelected() const;
    [[nodiscard]] bool pagePartlySelected() const;

    [[nodiscard]] double ttcSum() const { return m_ttcSum; }
    [[nodiscard]] std::optional<double> htSum() const { return m_htSum; }
    [[nodiscard]] double htYear() const;
    [[nodiscard]] std::optional<double> vatAmount() const;
    [[nodiscard]] int overdueCount() const { return m_overdueCount; }
    [[nodiscard]] QString ttcText() const;
    [[nodiscard]] QString htText() const;
    [[nodiscard]] QString vatText() const;
    [[nodiscard]] bool vatUnavailable() const { return !m_htSum && !m_htPending; }
    [[nodiscard]] QString overdueText() const;
    [[nodiscard]] int peppolYear() const;
    [[nodiscard]] int peppolIncoming() const;
    [[nodiscard]] int peppolOutgoing() const;
    [[nodiscard]] bool figuresFailed() const { return hasError(); }
    [[nodiscard]] bool peppolFailed() const { return m_peppolFailed; }
    [[nodiscard]] static QVariantList statusPillList();

    /** The loaded rows in server order; the visible ones (tags and filters); those sorted; the page shown. */
    [[nodiscard]] const QList<DocumentSummary>& items() const { return m_items; }
    [[nodiscard]] QList<DocumentSummary> visibleRows() const;
    [[nodiscard]] QList<DocumentSummary> sortedRows() const;
    [[nodiscard]] QList<DocumentSummary> pageRows() const;

    /** Shows the rows as a list answer would bring them, without a request (the benchmark feeds its rows this way). */
    void takeRows(QList<DocumentSummary> rows);

    /** Reloads the list; a silent load keeps the rows and shows no loading state. */
    Q_INVOKABLE void load(bool silent = false);
    /** After an action: a silent load, then the auxiliary figures. */
    Q_INVOKABLE void refresh();
    /** The error card's "Réessayer": a new load that shows its loading state. */
    Q_INVOKABLE void retry() { load(false); }
    /** The table header: sorts by the key, keeping the page; nothing is fetched. */
    Q_INVOKABLE void setSort(const QString& key, bool ascending);
    /** A click on a column header: the same key turns the direction round, another key sorts it descending. */
    Q_INVOKABLE void toggleSort(const QString& key);
    /** The trash toggle. */
    Q_INVOKABLE void toggleTrash() { setTrash(!m_trash); }
    /** The source tab ("all", "stripe", "normal", "duplicates"). */
    Q_INVOKABLE void setSource(const QString& source);
    Q_INVOKABLE void setUnsubmitted(bool on);
    /** The filters reset: defaults, keeping source and unsubmitted. */
    Q_INVOKABLE void clearFilters();
    /** The header's date range: its start and end (dates, or undefined for none) and its preset. */
    Q_INVOKABLE void setDateRange(const QVariant& from, const QVariant& to, const QString& preset);

    Q_INVOKABLE void toggleSelected(qint64 documentId) { setRowSelected(documentId, !isSelected(documentId)); }
    /** The header's check box: selects or unselects every row of the page shown (trash rows in the trash view). */
    Q_INVOKABLE void selectPage(bool on);
    /** The guided tour: selects the first n rows of the page shown; the number selected. */
    Q_INVOKABLE int selectFirst(int n);

    /** The loaded row of the id as a DocumentSummary, or undefined. */
    Q_INVOKABLE QVariant rowById(qint64 documentId) const;
    /** The loaded rows of the selected ids (DocumentSummary values), in the order shown. */
    Q_INVOKABLE QVariantList selectedRows() const;
    /** The trashed documents whose ids are selected, in the trash's order (TrashedDocument values). */
    Q_INVOKABLE QVariantList selectedTrashed() const;
    /**
     * A row's "Réviser le document" and its "À revoir" pill: the review drawer of the imported document; a review
     * validated or saved reloads the list silently.
     */
    Q_INVOKABLE void openReview(qint64 documentId);
    /**
     * A row's "Aperçu": the preview of the document, its PDF opened by "Télécharger"; the fallback, given the row's
     * `summary` and the type's `singular`, shows when the PDF cannot be displayed.
     */
    Q_INVOKABLE void preview(qint64 documentId, QQmlComponent* fallback = nullptr);
    /** What the actions on its documents need of the page: its services, its act, and whether it is still shown. */
    [[nodiscard]] DocumentActionsContext actionsContext();
    /** After a document was saved or deleted: its amount excluding VAT is read again next time. */
    Q_INVOKABLE void forgetAmounts(const QVariantList& documentIds);
    /** The VAT quarters offered by the filter modal, newest first (VatQuarter values). */
    Q_INVOKABLE static QVariantList vatQuarterRange(int oldestYear);
    Q_INVOKABLE static QString fmtMoney(double value);
    Q_INVOKABLE static QString fmtWebMoney(double value);
    /** dd/MM/yyyy of a date or date-time; "-" without one. */
    Q_INVOKABLE static QString fmtDateSlash(const QVariant& value);

Q_SIGNALS:
    void shopKeyChanged();
    void typeChanged();
    void searchChanged();
    void tagIdsChanged();
    void sortChanged();
    void filtersChanged();
    void datePresetChanged();
    void trashChanged();
    void loadStateChanged();
    void busyChanged();
    void trashedChanged();
    void rowsChanged();
    void kpisChanged();
    /** The rows' fade-in starts again from its beginning (after a load, a local change, a page change). */
    void rowsReplayed();
    /** A load finished (successfully or not); for tests and the tours. */
    void loaded();

protected:
    /** The first load once the context is heard (with the inputs QML binds set), and what follows the context. */
    void contextReady() override;
    /** The rows of the new page, within the pages there are. */
    void pageMoved() override;

private:
    [[nodiscard]] QVariantList tagIdList() const;
    void setTagIdList(const QVariantList& ids);
    [[nodiscard]] QVariant htSumValue() const { return m_htSum ? QVariant(*m_htSum) : QVariant(); }
    [[nodiscard]] QVariant vatAmountValue() const;

    QCoro::Task<> doLoad(bool silent);
    QCoro::Task<> loadTrash(bool silent);
    QCoro::Task<> loadAux();
    /**
     * One of the page's side reads (the trash's count, the key figures' sources): `take` gets the answer while the
     * page is there; a failure is reported quietly, after `failed`. False once the page went or the session ended:
     * nothing more to read.
     */
    template <typename T, typename Take, typename Failed> QCoro::Task<bool> readAside(QCoro::Task<T> call, Take take, Failed failed);
    QCoro::Task<> loadHt(QList<DocumentSummary> rows, Guard current);
    void startLoadAndAux();
    void setItems(QList<DocumentSummary> rows);
    /** A load of the list or the trash ended without rows (a failure: its error is the base's). */
    void loadFailed();
    /** The selection keeps the ids of these rows only. */
    template <class Row> void keepSelectionOf(const QList<Row>& rows)
    {
        QSet<qint64> present;
        for (const Row& row : rows)
            present.insert(row.id);
        QList<qint64> kept;
        for (qint64 id : selectionOrder()) {
            if (present.contains(id))
                kept.append(id);
        }
        setSelection(kept);
    }
    /** Recomputes the visible and sorted rows, the sums and the page, then the model. */
    void recompute();
    /** The visible rows and their sums. */
    void refilter();
    /** The visible rows in the order of the sort. */
    void resort();
    /** Clamps the page to the rows, rebuilds the model and tells the views. */
    void publish();
    /** Rebuilds the page's rows in the model from the sorted rows. */
    void rebuildPage();
    void updateScope();

    QPointer<AppSession> m_session; // the context's, followed for sign-outs
    QVariant m_shopKey;
    DocumentTypeMeta m_type;
    bool m_started = false;

    QString m_search;
    QSet<qint64> m_tagIds;
    QString m_sortKey = QStringLiteral("issue_date");
    bool m_sortAscending = false;
    DocumentListFilters m_filters;
    QString m_datePreset = QStringLiteral("all");
    bool m_trash = false;

    QList<DocumentSummary> m_items;
    QVariantMap m_sourceCounts;
    int m_duplicateCount = 0;
    QList<TrashedDocument> m_trashed;
    int m_trashCount = 0;
    std::optional<DashboardSummary> m_dashboard;
    std::optional<PeppolStats> m_peppolStats;
    bool m_peppolFailed = false;
    bool m_busy = false;
    bool m_ready = false;

    /** What the filters and the sort read of an item, worked out once per load. */
    struct Derived {
        DocStatus status;
        qint64 date = 0; // milliseconds since the epoch; the lowest value without a date
        qint64 dueDate = 0;
        QString partyLower;
    };
    QList<Derived> m_derived; // one per item

    // Derived from the above by refilter() and resort().
    QList<qsizetype> m_visible; // indexes of the visible items, in server order
    QList<qsizetype> m_sorted; // the same, sorted
    double m_ttcSum = 0;
    std::optional<double> m_htSum = 0.0;
    bool m_htPending = false; // amounts excluding VAT are being read for the rows
    int m_overdueCount = 0;
    DocumentsListModel* m_rows;
    QMetaObject::Connection m_languageFollower;
};
