#pragma once

#include "app/demo/page_demo_handle.h"
#include "app/pages/paged_list_state.h"
#include "data/models/peppol_document.h"
#include "data/models/peppol_stats.h"
#include "ui/components/dates/zv_dates.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>
#include <optional>

class PeppolDemoData;
class ZvOverlayRequest;
class QTimer;
class ZvRowsModel;

/**
 * The Peppol box page's state: both boxes and the statistics loaded together and kept fresh while the page can be
 * seen, the client-side search, filters, sort and paging that give the rows shown, the selection and the actions
 * (imports, manual states, PDF preview, opening the created purchase, the detail drawer).
 */
class PeppolBoxPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool outgoing READ outgoing WRITE setOutgoing NOTIFY tabChanged)
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(bool isInbox READ isInbox NOTIFY tabChanged)
    /** The page's route is the current one (the view binds its visibility). */
    Q_PROPERTY(bool current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QObject* demoData READ demoDataObject WRITE setDemoDataObject NOTIFY demoDataChanged)
    Q_PROPERTY(bool demoActive READ demoActive NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    /** Why the statistics behind the key figures could not be read on the last load asked for; empty once read. */
    Q_PROPERTY(QString statsError READ statsError NOTIFY changed)
    /** The import of the whole box or a PDF's download runs: the page takes no input and the polls wait. */
    Q_PROPERTY(bool busy READ busy NOTIFY actingChanged)
    /** The boxes' counts, undefined until the boxes were read (a tab then shows no count, never 0). */
    Q_PROPERTY(QVariant inboxCount READ inboxCountValue NOTIFY changed)
    Q_PROPERTY(QVariant outboxCount READ outboxCountValue NOTIFY changed)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY changed)
    /** The key figures, null while not read (the kit's figure then shows "—", never 0). */
    Q_PROPERTY(QVariant kpiMonth READ kpiMonthValue NOTIFY changed)
    Q_PROPERTY(QVariant kpiPending READ kpiPendingValue NOTIFY changed)
    Q_PROPERTY(QVariant kpiErrors READ kpiErrorsValue NOTIFY changed)
    Q_PROPERTY(QVariant kpiAverage READ kpiAverageValue NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filtersChanged)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY filtersChanged)
    Q_PROPERTY(QString importFilter READ importFilter NOTIFY filtersChanged)
    Q_PROPERTY(QDate periodStart READ periodStart NOTIFY filtersChanged)
    Q_PROPERTY(QDate periodEnd READ periodEnd NOTIFY filtersChanged)
    Q_PROPERTY(bool hasPeriod READ hasPeriod NOTIFY filtersChanged)
    Q_PROPERTY(ZvDateRange periodRange READ periodRange NOTIFY filtersChanged)
    /** "start → end" in dd-MM-yyyy. */
    Q_PROPERTY(QString periodText READ periodText NOTIFY filtersChanged)
    Q_PROPERTY(int activeFilters READ activeFilters NOTIFY filtersChanged)
    Q_PROPERTY(QString statusFilterLabel READ statusFilterLabel NOTIFY filtersChanged)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY rowsChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY rowsChanged)
    Q_PROPERTY(ZvRowsModel* pageRows READ pageRows CONSTANT)
    Q_PROPERTY(int importableSelected READ importableSelected NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList flashIds READ flashIds NOTIFY flashChanged)
    Q_PROPERTY(bool drawerOpen READ drawerOpen NOTIFY drawerOpenChanged)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions NOTIFY filtersChanged)

public:
    /** The polling periods and the arrival highlight's length; tests shorten them. */
    struct Timings {
        std::chrono::milliseconds stats { 8000 };
        std::chrono::milliseconds list { 15000 };
        std::chrono::milliseconds flash { 1300 };
    };

    /** A box holds at most this many documents per request; further pages are read after the first. */
    static constexpr int kBoxPage = 500;

    explicit PeppolBoxPageState(QObject* parent = nullptr);
    ~PeppolBoxPageState() override;

    void setTimings(Timings timings);

    [[nodiscard]] bool outgoing() const { return m_tab == 1; }
    void setOutgoing(bool outgoing);
    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] bool isInbox() const { return m_tab == 0; }
    [[nodiscard]] bool current() const { return m_current; }
    void setCurrent(bool current);
    [[nodiscard]] PeppolDemoData* demoData() const { return m_demo; }
    void setDemoData(PeppolDemoData* demo);
    [[nodiscard]] QObject* demoDataObject() const;
    void setDemoDataObject(QObject* demo);
    [[nodiscard]] bool demoActive() const;

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] const QString& statsError() const { return m_statsError; }
    [[nodiscard]] bool busy() const;
    [[nodiscard]] int inboxCount() const { return m_inboxCount; }
    [[nodiscard]] int outboxCount() const { return m_outboxCount; }
    [[nodiscard]] int pendingCount() const;
    /** Whether the boxes were read once: before that, and after a failed first load, their counts are not known. */
    [[nodiscard]] bool boxesRead() const { return m_boxesRead; }
    // The key figures; nothing while what they count was not read.
    [[nodiscard]] std::optional<double> kpiMonth() const;
    [[nodiscard]] std::optional<double> kpiPending() const;
    [[nodiscard]] std::optional<double> kpiErrors() const;
    [[nodiscard]] std::optional<double> kpiAverage() const;
    [[nodiscard]] const std::optional<PeppolStats>& stats() const { return m_stats; }

    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString& search);
    [[nodiscard]] QString statusFilter() const { return m_statusFilter.value_or(QString()); }
    [[nodiscard]] QString importFilter() const { return m_importFilter; }
    [[nodiscard]] QDate periodStart() const { return m_period ? m_period->first : QDate(); }
    [[nodiscard]] QDate periodEnd() const { return m_period ? m_period->second : QDate(); }
    [[nodiscard]] bool hasPeriod() const { return m_period.has_value(); }
    [[nodiscard]] ZvDateRange periodRange() const { return m_period ? ZvDateRange { m_period->first, m_period->second } : ZvDateRange {}; }
    [[nodiscard]] QString periodText() const;
    [[nodiscard]] int activeFilters() const;
    [[nodiscard]] QString statusFilterLabel() const;
    [[nodiscard]] QString sortKey() const { return m_sortKey; }
    [[nodiscard]] bool sortAscending() const { return m_sortAscending; }
    /** The number of the current box's documents that pass the filters. */
    [[nodiscard]] int total() const override { return int(m_filtered.size()); }
    [[nodiscard]] ZvRowsModel* pageRows() const { return m_pageRows; }
    [[nodiscard]] int importableSelected() const;
    [[nodiscard]] QVariantList flashIds() const;
    [[nodiscard]] bool drawerOpen() const { return m_drawerOpen; }
    [[nodiscard]] QVariantList filterOptions() const;

    [[nodiscard]] const QList<PeppolDocument>& inbox() const { return m_inbox; }
    [[nodiscard]] const QList<PeppolDocument>& outbox() const { return m_outbox; }
    [[nodiscard]] const QList<PeppolDocument>& box() const { return m_tab == 1 ? m_outbox : m_inbox; }
    /** The current box's documents that pass the filters, in display order. */
    [[nodiscard]] const QList<PeppolDocument>& filtered() const { return m_filtered; }
    /** The ids whose single import runs (each the action "import:<id>"). */
    [[nodiscard]] QSet<qint64> importing() const;

    /** The file name a document's PDF is saved under: its number made safe, else "peppol-<id>.pdf". */
    [[nodiscard]] static QString pdfFileName(const PeppolDocument& doc, bool incoming);
    /** Whether the instant falls within the period: from the start day's midnight to the next midnight after the end day, included. */
    [[nodiscard]] static bool inPeriod(const QDateTime& instant, QDate start, QDate end);
    /** The amount's shortest text that reads back the same, with a decimal point and at least one decimal. */
    [[nodiscard]] static QString amountSearchText(double amount);

    /** A load as the page starts it (the "Réessayer" and "Rafraîchir" buttons). */
    Q_INVOKABLE void reload();
    Q_INVOKABLE void setTab(int tab);
    Q_INVOKABLE void sortBy(const QString& key);
    Q_INVOKABLE void setPeriod(const QDate& start, const QDate& end);
    Q_INVOKABLE void clearPeriod();
    /** The header's date-range button: the preset "all" (or no range) clears the period. */
    Q_INVOKABLE void setPeriodRange(const ZvDateRange& range, int preset);
    /** The filter panel's result: status ("" for every one), import filter and period (absent or invalid dates: none). */
    Q_INVOKABLE void applyFilters(const QString& status, const QString& importFilter, const QVariant& start = QVariant(), const QVariant& end = QVariant());
    Q_INVOKABLE void removeStatusFilter();
    Q_INVOKABLE void removeImportFilter();
    Q_INVOKABLE void toggleSelected(qint64 id);
    /** The header box: ticked, the page's rows replace the selection; cleared, the selection empties. */
    Q_INVOKABLE void selectPage(bool ticked);

    Q_INVOKABLE void importDocument(qint64 id);
    /** The import without its confirmation (the detail drawer, the tours); importFinished tells its end. */
    Q_INVOKABLE void importWithoutConfirm(qint64 id);
    Q_INVOKABLE void importAll();
    Q_INVOKABLE void importSelection();
    Q_INVOKABLE void changeState(qint64 id, const QString& key, const QString& label);
    Q_INVOKABLE void openPdf(qint64 id);
    Q_INVOKABLE void openDocument(qint64 id);
    Q_INVOKABLE void openDrawer(qint64 id);
    Q_INVOKABLE void openSettings();
    /** The mark-as menu's entries of a document of the current tab: key, label, icon, color. */
    [[nodiscard]] Q_INVOKABLE QVariantList manualStatesFor(qint64 id) const;

    /** The application's state changed (Qt::ApplicationState); the page follows the application's own changes. */
    void setApplicationState(int state);

    // Awaitable forms of the operations, for the tours and the tests.
    QCoro::Task<> load(bool silent = false, bool polling = false);
    QCoro::Task<> pollStats();
    QCoro::Task<> importOne(qint64 id, bool askFirst);
    QCoro::Task<> importAllTask();
    QCoro::Task<> importSelectionTask();
    QCoro::Task<> changeStateTask(qint64 id, QString key, QString label);
    QCoro::Task<> openPdfTask(qint64 id);
    QCoro::Task<> openDrawerTask(qint64 id);
    /** Whether a poll may run now: current route, nothing open above the page, the application in front, no long action. */
    [[nodiscard]] bool canPoll() const;
    /** The poll timers run (they stop in the background and never start in demo mode). */
    [[nodiscard]] bool polling() const;
    /** The first document with that id in the inbox, then the outbox. */
    [[nodiscard]] std::optional<PeppolDocument> findRow(qint64 id) const;
    /** Closes the detail drawer opened from the page, when one shows. */
    void closeDrawer();
    /** Opens the purchase an import created from that row (a tour's step). */
    void openCreatedDocument(qint64 id) { openDocument(id); }

Q_SIGNALS:
    void changed();
    void tabChanged();
    void currentChanged();
    void demoDataChanged();
    void filtersChanged();
    void rowsChanged();
    void flashChanged();
    void drawerOpenChanged();
    /** The rows' entrance is to be replayed. */
    void replayRows();
    /** Rows arrived with a poll (their highlight starts). */
    void rowsFlashed();
    /** The shell's counters may have changed (an import, a new pending count). */
    void shellRefreshRequested();
    /** An import of that id asked for ended (done, refused, failed or not started because one already ran). */
    void importFinished(qint64 id);

protected:
    /** The first load and the polls, once the context is heard (with the tab and the demo data QML binds set). */
    void contextReady() override;
    /** The rows of the new page. */
    void pageMoved() override;

private:
    [[nodiscard]] QVariant inboxCountValue() const { return m_boxesRead ? QVariant(m_inboxCount) : QVariant(); }
    [[nodiscard]] QVariant outboxCountValue() const { return m_boxesRead ? QVariant(m_outboxCount) : QVariant(); }
    [[nodiscard]] QVariant kpiMonthValue() const { return figureValue(kpiMonth()); }
    [[nodiscard]] QVariant kpiPendingValue() const { return figureValue(kpiPending()); }
    [[nodiscard]] QVariant kpiErrorsValue() const { return figureValue(kpiErrors()); }
    [[nodiscard]] QVariant kpiAverageValue() const { return figureValue(kpiAverage()); }
    /** A key figure as the kit's figure reads it: the number, or null for one not read. */
    [[nodiscard]] static QVariant figureValue(const std::optional<double>& figure) { return figure ? QVariant(*figure) : QVariant::fromValue(nullptr); }

    void startPolling();
    void stopPolling();
    void loadDemo();
    void flashNewRows(QSet<qint64> ids);
    void refilter();
    void rebuildPage();
    [[nodiscard]] QVariantMap rowValues(const PeppolDocument& doc, int position) const;
    [[nodiscard]] std::optional<PeppolDocument> rowOfTab(qint64 id) const;
    void setDrawerOpen(bool open);
    QCoro::Task<QList<PeppolDocument>> fetchBox(bool outgoing, QString search, qint64* total);

    int m_tab = 0;
    bool m_current = true;
    bool m_resumed = true;
    QPointer<PeppolDemoData> m_demo;
    QList<PeppolDocument> m_inbox;
    QList<PeppolDocument> m_outbox;
    int m_inboxCount = 0;
    int m_outboxCount = 0;
    std::optional<PeppolStats> m_stats;
    QString m_statsError;
    bool m_loaded = false;
    bool m_boxesRead = false;
    QString m_search;
    std::optional<QString> m_statusFilter;
    QString m_importFilter = QStringLiteral("all");
    std::optional<std::pair<QDate, QDate>> m_period;
    QString m_sortKey = QStringLiteral("issued_at");
    bool m_sortAscending = false;
    QSet<qint64> m_confirming; // imports waiting for their confirmation
    QSet<qint64> m_flashIds;
    bool m_drawerOpen = false;
    QList<PeppolDocument> m_filtered;
    ZvRowsModel* m_pageRows;
    QTimer* m_statsTimer;
    QTimer* m_listTimer;
    QTimer* m_flashTimer;
    QPointer<ZvOverlayRequest> m_drawerRequest;
    Timings m_timings;
    QMetaObject::Connection m_demoConnection;
};

/** What the Peppol tours drive on the box ("peppol.box"): the tab, the drawer, a scripted import, the created purchase. */
class PeppolBoxDemoHandle : public PageDemoHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PeppolBoxPageState* pageState READ pageState WRITE setPageState NOTIFY inputsChanged)

public:
    static constexpr QLatin1StringView handleId { "peppol.box" };

    explicit PeppolBoxDemoHandle(QObject* parent = nullptr)
        : PageDemoHandle(handleId, parent)
    {
    }

    [[nodiscard]] PeppolBoxPageState* pageState() const { return m_pageState; }
    void setPageState(PeppolBoxPageState* state) { setInput(m_pageState, state); }

    void setTab(int tab);
    /** Opens the row's drawer and completes when it has closed; nothing for an id in neither box. */
    QCoro::Task<> openDrawer(qint64 id);
    /** Closes the drawer first when one shows, then imports the row without asking; nothing for an id in neither box. */
    QCoro::Task<> importRow(qint64 id);
    void openDocument(qint64 id);

protected:
    [[nodiscard]] bool ready() const override { return m_pageState != nullptr; }

private:
    QPointer<PeppolBoxPageState> m_pageState;
};
