#pragma once

#include "app/pages/loaded_for.h"
#include "app/pages/page_state.h"
#include "chart_series.h"
#include "data/models/agenda_event.h"
#include "data/models/bank_sync_status.h"
#include "data/models/dashboard_summary.h"
#include "data/models/financials_report.h"
#include "data/models/todo_task.h"
#include "data/models/transaction.h"
#include "data/models/transactions_meta.h"
#include "data/models/unpaid_document.h"
#include "data/models/vat_declaration.h"
#include "data/repositories/credits_repository.h"
#include "data/repositories/fixed_charges_repository.h"
#include "data/repositories/payment_plans_repository.h"
#include "sales_analytics.h"
#include "ui/components/dates/zv_dates.h"

#include <QDate>
#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;
class Prefs;

/**
 * The data source of the dashboard: the selected period, every block of the page loaded in one burst of parallel requests,
 * the blocks the backend refused (403), the sales analytics of the period, and the card actions (complete a task, delete an
 * event). The properties notify by what arrives together (the period, the load state, each block, the analytics, the
 * chart's choices), so a card rebinds only for its own data. The answers of a load are told together when its last
 * one is in (the analytics when they end), and `changed` follows each notification with `changes()` telling which
 * blocks moved.
 *
 * A load carries a generation: an answer of an older load is dropped, so a quick second change of period (or of shop) is
 * never overwritten by the first one's late answers. A 401 on any request expires the session. `shopKey` scopes the
 * caches only: the shell builds the page anew for another shop, and that page loads once.
 */
class DashboardController : public PageState {
    Q_OBJECT
    QML_ELEMENT

    // Inputs (besides the page context).
    /** The current shop's id (null without one); a change reloads everything. */
    Q_PROPERTY(QVariant shopKey READ shopKey WRITE setShopKey NOTIFY inputsChanged)

    // The period and the load state.
    Q_PROPERTY(ZvDateRange range READ range NOTIFY periodChanged)
    Q_PROPERTY(QDate rangeStart READ rangeStart NOTIFY periodChanged)
    Q_PROPERTY(QDate rangeEnd READ rangeEnd NOTIFY periodChanged)
    /** The period as "dd-MM-yyyy - dd-MM-yyyy". */
    Q_PROPERTY(QString periodText READ periodText NOTIFY periodChanged)
    Q_PROPERTY(ZvDateRange previousRange READ previousRange NOTIFY periodChanged)
    Q_PROPERTY(QString chartGroupBy READ chartGroupBy NOTIFY periodChanged)
    Q_PROPERTY(int generation READ generation NOTIFY generationChanged)

    // The blocks; a null QVariant means not loaded yet.
    Q_PROPERTY(QVariant summary READ summaryValue NOTIFY summaryChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    Q_PROPERTY(QVariant financials READ financialsValue NOTIFY financialsChanged)
    Q_PROPERTY(QVariant previousFinancials READ previousFinancialsValue NOTIFY previousFinancialsChanged)
    Q_PROPERTY(QVariant todaySales READ todaySalesValue NOTIFY todaySalesChanged)
    Q_PROPERTY(QVariant bankStatus READ bankStatusValue NOTIFY bankStatusChanged)
    Q_PROPERTY(QVariant transactionsMeta READ transactionsMetaValue NOTIFY transactionsMetaChanged)
    Q_PROPERTY(QVariantList recentTransactions READ recentTransactionsValue NOTIFY transactionsChanged)
    Q_PROPERTY(QVariantList unpaidInvoices READ unpaidInvoicesValue NOTIFY unpaidInvoicesChanged)
    /** The net total of the period's transactions; null while not read (the figure shows "—"). */
    Q_PROPERTY(QVariant transactionsTotal READ transactionsTotalValue NOTIFY transactionsChanged)
    /** The period's invoice count; null while not read. */
    Q_PROPERTY(QVariant invoiceCount READ invoiceCountValue NOTIFY invoiceCountChanged)
    Q_PROPERTY(QVariant todoFeed READ todoFeedValue NOTIFY todoFeedChanged)
    Q_PROPERTY(QVariant agendaFeed READ agendaFeedValue NOTIFY agendaFeedChanged)
    Q_PROPERTY(QVariant vatFeed READ vatFeedValue NOTIFY vatFeedChanged)
    Q_PROPERTY(bool creditsLoaded READ creditsLoaded NOTIFY creditsChanged)
    Q_PROPERTY(QVariantList credits READ creditsValue NOTIFY creditsChanged)
    Q_PROPERTY(QVariant creditStats READ creditStatsValue NOTIFY creditsChanged)
    Q_PROPERTY(bool paymentPlansLoaded READ paymentPlansLoaded NOTIFY paymentPlansChanged)
    Q_PROPERTY(QVariantList paymentPlans READ paymentPlansValue NOTIFY paymentPlansChanged)
    Q_PROPERTY(QVariant paymentPlanStats READ paymentPlanStatsValue NOTIFY paymentPlansChanged)
    Q_PROPERTY(bool fixedChargesLoaded READ fixedChargesLoaded NOTIFY fixedChargesChanged)
    Q_PROPERTY(QVariantList fixedCharges READ fixedChargesValue NOTIFY fixedChargesChanged)
    Q_PROPERTY(QVariant fixedChargeStats READ fixedChargeStatsValue NOTIFY fixedChargesChanged)
    /** Block keys whose last request answered 403: "todo", "agenda", "vat", "credits", "payment-plans". */
    Q_PROPERTY(QStringList forbidden READ forbiddenList NOTIFY forbiddenChanged)
    /**
     * Block keys whose last request failed otherwise (not a 403): "unpaid", "todo", "agenda", "vat", "credits",
     * "payment-plans", "fixed-charges", "transactions", "bank", "analytics", "financials". A card without its block says it could not
     * be read rather than "none".
     */
    Q_PROPERTY(QStringList failed READ failedList NOTIFY failedChanged)

    // Analytics and the sales chart card's choices.
    Q_PROPERTY(SalesAnalytics analytics READ analytics NOTIFY analyticsChanged)
    Q_PROPERTY(bool analyticsLoading READ analyticsLoading NOTIFY analyticsChanged)
    Q_PROPERTY(ChartSeries chartSeries READ chartSeries NOTIFY chartSeriesChanged)
    Q_PROPERTY(QString chartType READ chartType NOTIFY chartTypeChanged)
    Q_PROPERTY(int chartTab READ chartTab NOTIFY chartTabChanged)
    Q_PROPERTY(QString distributionType READ distributionType NOTIFY distributionTypeChanged)

    // Readers for the bank and key-figure cards.
    Q_PROPERTY(double treasuryTotal READ treasuryTotal NOTIFY treasuryChanged)
    Q_PROPERTY(bool bankLinked READ bankLinked NOTIFY bankStatusChanged)
    Q_PROPERTY(bool bankExpired READ bankExpired NOTIFY bankStatusChanged)

public:
    /** What a notification of the controller concerns: one bit per group of properties that change together. */
    enum class Block : quint32 {
        Period = 1u << 0,
        Loading = 1u << 1, // the base's loading and error notify themselves; the followers read these bits
        Error = 1u << 2,
        Generation = 1u << 3,
        Summary = 1u << 4,
        Financials = 1u << 5,
        PreviousFinancials = 1u << 6,
        TodaySales = 1u << 7,
        BankStatus = 1u << 8,
        TransactionsMeta = 1u << 9,
        Transactions = 1u << 10,
        UnpaidInvoices = 1u << 11,
        InvoiceCount = 1u << 12,
        Todo = 1u << 13,
        Agenda = 1u << 14,
        Vat = 1u << 15,
        Credits = 1u << 16,
        PaymentPlans = 1u << 17,
        FixedCharges = 1u << 18,
        Forbidden = 1u << 19,
        Analytics = 1u << 20,
        ChartType = 1u << 21,
        ChartTab = 1u << 22,
        DistributionType = 1u << 23,
        /** The interface language: every text the cards derive. */
        Language = 1u << 24,
        Failed = 1u << 25,
    };
    Q_DECLARE_FLAGS(Blocks, Block)
    static constexpr Blocks allBlocks() { return Blocks::fromInt((1u << 26) - 1); }

    /** The preference that keeps the sales chart's type. */
    static inline const QString chartTypeKey = QStringLiteral("dashboard_sales_chart_type");

    explicit DashboardController(QObject* parent = nullptr);
    ~DashboardController() override;

    // ---- inputs ----
    [[nodiscard]] QVariant shopKey() const { return m_shopKey; }
    void setShopKey(const QVariant& key);

    // ---- the period ----
    [[nodiscard]] ZvDateRange range() const { return { m_start, m_end }; }
    [[nodiscard]] QDate rangeStart() const { return m_start; }
    [[nodiscard]] QDate rangeEnd() const { return m_end; }
    [[nodiscard]] QString periodText() const;
    [[nodiscard]] ZvDateRange previousRange() const { return previousRangeOf(m_start, m_end); }
    [[nodiscard]] QString chartGroupBy() const { return groupByOf(m_start, m_end); }
    /** The period before [start, end]: as many whole days, ending the day before `start`. */
    [[nodiscard]] static ZvDateRange previousRangeOf(QDate start, QDate end);
    /** "day" below 60 whole days from start to end, else "month". */
    [[nodiscard]] static QString groupByOf(QDate start, QDate end);
    /** The period of a range choice: an invalid range (the preset "Tout") gives 1 January 2020 to `today`. */
    [[nodiscard]] static ZvDateRange effectiveRange(const ZvDateRange& range, QDate today);

    // ---- load state and blocks ----
    /** The current load's generation (the page state's). */
    [[nodiscard]] int generation() const { return int(PageState::generation()); }
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

    [[nodiscard]] const std::optional<DashboardSummary>& summary() const { return m_summary; }
    [[nodiscard]] bool hasSummary() const { return m_summary.has_value(); }
    [[nodiscard]] const std::optional<FinancialsReport>& financials() const { return m_financials; }
    [[nodiscard]] const std::optional<FinancialsReport>& previousFinancials() const { return m_previousFinancials; }
    [[nodiscard]] std::optional<double> todaySales() const { return m_todaySales; }
    [[nodiscard]] const std::optional<BankSyncStatus>& bankStatus() const { return m_bankStatus; }
    [[nodiscard]] const std::optional<TransactionsMeta>& transactionsMeta() const { return m_transactionsMeta; }
    [[nodiscard]] const QList<Transaction>& recentTransactions() const { return m_recentTransactions; }
    [[nodiscard]] const QList<UnpaidDocument>& unpaidInvoices() const { return m_unpaidInvoices; }
    [[nodiscard]] std::optional<double> transactionsTotal() const { return m_transactionsTotal; }
    [[nodiscard]] std::optional<int> invoiceCount() const { return m_invoiceCount; }
    [[nodiscard]] const std::optional<TodoFeed>& todoFeed() const { return m_todoFeed; }
    [[nodiscard]] const std::optional<AgendaFeed>& agendaFeed() const { return m_agendaFeed; }
    [[nodiscard]] const std::optional<VatDeclarationsFeed>& vatFeed() const { return m_vatFeed; }
    [[nodiscard]] const std::optional<CreditsFeed>& creditsFeed() const { return m_creditsFeed; }
    [[nodiscard]] const std::optional<PaymentPlansFeed>& paymentPlansFeed() const { return m_paymentPlansFeed; }
    [[nodiscard]] const std::optional<FixedChargesFeed>& fixedChargesFeed() const { return m_fixedChargesFeed; }
    [[nodiscard]] bool creditsLoaded() const { return m_creditsFeed.has_value(); }
    [[nodiscard]] bool paymentPlansLoaded() const { return m_paymentPlansFeed.has_value(); }
    [[nodiscard]] bool fixedChargesLoaded() const { return m_fixedChargesFeed.has_value(); }
    [[nodiscard]] const QSet<QString>& forbidden() const { return m_forbidden; }
    [[nodiscard]] QStringList forbiddenList() const;
    [[nodiscard]] QStringList failedList() const;
    /** Whether the last request of the block of that key failed (not a 403). */
    [[nodiscard]] Q_INVOKABLE bool isFailed(const QString& key) const { return m_failed.contains(key); }
    /** Whether the block of that key answered 403 last time. */
    [[nodiscard]] Q_INVOKABLE bool isForbidden(const QString& key) const { return m_forbidden.contains(key); }

    [[nodiscard]] const SalesAnalytics& analytics() const { return m_analytics; }
    [[nodiscard]] bool analyticsLoading() const { return m_analyticsLoading; }
    /** The chart of the period: the financials' chart block, else the summary's, bucketed by its group-by (else
     *  `chartGroupBy`) over the period, labelled in the interface's date locale. Computed at each read. */
    [[nodiscard]] ChartSeries chartSeries() const;
    [[nodiscard]] const QString& chartType() const { return m_chartType; }
    [[nodiscard]] int chartTab() const { return m_chartTab; }
    [[nodiscard]] const QString& distributionType() const { return m_distributionType; }

    /** Bank part (status "balance_total", else meta "bank_balance_total", else summary treasury "bank") plus cash (meta
     *  "cash_balance", else summary treasury "cash"). */
    [[nodiscard]] double treasuryTotal() const;
    [[nodiscard]] bool bankLinked() const;
    [[nodiscard]] bool bankExpired() const;

    // QML forms of the blocks.
    [[nodiscard]] QVariant summaryValue() const;
    [[nodiscard]] QVariant financialsValue() const;
    [[nodiscard]] QVariant previousFinancialsValue() const;
    [[nodiscard]] QVariant todaySalesValue() const;
    [[nodiscard]] QVariant invoiceCountValue() const { return m_invoiceCount ? QVariant(*m_invoiceCount) : QVariant::fromValue(nullptr); }
    [[nodiscard]] QVariant transactionsTotalValue() const { return m_transactionsTotal ? QVariant(*m_transactionsTotal) : QVariant::fromValue(nullptr); }
    [[nodiscard]] QVariant bankStatusValue() const;
    [[nodiscard]] QVariant transactionsMetaValue() const;
    [[nodiscard]] QVariantList recentTransactionsValue() const;
    [[nodiscard]] QVariantList unpaidInvoicesValue() const;
    [[nodiscard]] QVariant todoFeedValue() const;
    [[nodiscard]] QVariant agendaFeedValue() const;
    [[nodiscard]] QVariant vatFeedValue() const;
    [[nodiscard]] QVariantList creditsValue() const;
    [[nodiscard]] QVariant creditStatsValue() const;
    [[nodiscard]] QVariantList paymentPlansValue() const;
    [[nodiscard]] QVariant paymentPlanStatsValue() const;
    [[nodiscard]] QVariantList fixedChargesValue() const;
    [[nodiscard]] QVariant fixedChargeStatsValue() const;

    // ---- operations ----
    /** Reloads every block for the current period. */
    QCoro::Task<> load();
    /** Sets the period (an invalid range: 1 January 2020 to today) and reloads. */
    QCoro::Task<> setRange(ZvDateRange range, int preset);
    /** Toggles the task on the backend and takes it out of the to-do feed; false when the backend refused. */
    QCoro::Task<bool> completeTask(qint64 taskId);
    /** Deletes the event on the backend and takes it out of the agenda feed's lists; false when the backend refused. */
    QCoro::Task<bool> deleteEvent(qint64 eventId);
    /** From now on nothing notifies and the analytics stop. */
    Q_INVOKABLE void dispose();

    Q_INVOKABLE void reload();
    Q_INVOKABLE void applyRange(const ZvDateRange& range, int preset);
    /** Starts completeTask; `taskCompleted` tells the outcome. */
    Q_INVOKABLE void requestCompleteTask(qint64 taskId);
    /** Starts deleteEvent; `eventDeleted` tells the outcome. */
    Q_INVOKABLE void requestDeleteEvent(qint64 eventId);
    Q_INVOKABLE void setChartTab(int tab);
    Q_INVOKABLE void setDistributionType(const QString& type);
    /** Sets the chart type and keeps it in the preferences (a failure of the store is ignored). */
    Q_INVOKABLE void setChartType(const QString& type);

    /** An amount as the dashboard writes it: "1 234,50 €". */
    [[nodiscard]] Q_INVOKABLE static QString money(double value);

    /** For tests: forgets the process-wide analytics, lines, customers and products caches. */
    static void clearCaches();

    /** While `changed` is emitted: the blocks that notification concerns (Language for everything derived from texts). */
    [[nodiscard]] Blocks changes() const { return m_changes; }

Q_SIGNALS:
    void inputsChanged();
    /** After the signals of the properties of one notification, whatever they were; `changes()` tells which. */
    void changed();
    void periodChanged();
    void generationChanged();
    void summaryChanged();
    void financialsChanged();
    void previousFinancialsChanged();
    void todaySalesChanged();
    void bankStatusChanged();
    void transactionsMetaChanged();
    void transactionsChanged();
    void unpaidInvoicesChanged();
    void invoiceCountChanged();
    void todoFeedChanged();
    void agendaFeedChanged();
    void vatFeedChanged();
    void creditsChanged();
    void paymentPlansChanged();
    void fixedChargesChanged();
    void forbiddenChanged();
    void failedChanged();
    void analyticsChanged();
    void chartSeriesChanged();
    void chartTypeChanged();
    void chartTabChanged();
    void distributionTypeChanged();
    void treasuryChanged();
    /** The end of a load (every request answered), whatever its generation. */
    void loadFinished(int generation);
    void analyticsFinished(int generation);
    void taskCompleted(qint64 taskId, bool ok);
    void eventDeleted(qint64 eventId, bool ok);

protected:
    /** Follows the interface's language; the first time, reads the chart type preference, then loads. */
    void contextReady() override;

private:
    struct RunOptions {
        bool fatal = false;
        QString forbiddenKey;
        /** The blocks of figures that the job reads: its failure leaves them not read (`forget`), never an earlier load's. */
        Blocks forget {};
        /** The blocks of the period that the job reads: its failure for another period than theirs leaves them not read. */
        Blocks period {};
        /** The key of the card the job feeds, in `failed` while its last request failed. */
        QString failKey;
    };
    /** The figures of the blocks are not read any more (after their job failed): cleared, and touched. */
    void forget(Blocks blocks);
    /** The values of the blocks, read for another period than the one chosen, are no longer shown: cleared, and touched. */
    void forgetPeriod(Blocks blocks);
    /** The card's key in `failed` or out of it. */
    void markFailed(const QString& key, bool failed);
    [[nodiscard]] QString scope() const;
    /** Marks blocks as changed; the next `notify` tells them. */
    void touch(Blocks blocks) { m_dirty |= blocks; }
    /** Emits the signals of the blocks touched since the last time, then `changed` (nothing when none was touched). */
    void notify();
    void retranslate() override;
    void resetBlocks();
    /** Reports a failure quietly, at most once per load ending the session (a 401); the rest is the page's. */
    void reportOnce(std::exception_ptr failure);
    /** Reports the failure; while its load is the current one, marks what it forbade or the error it set. */
    void handleFailure(std::exception_ptr failure, const Guard& current, const RunOptions& options);
    template <class Job> QCoro::Task<> run(Guard current, RunOptions options, Job job);
    QCoro::Task<> loadAnalytics(Guard load, int generation);
    QCoro::Task<> init();
    QCoro::Task<std::optional<qint64>> invoiceTypeId();

    QVariant m_shopKey;
    bool m_started = false;

    QDate m_start;
    QDate m_end;
    bool m_disposed = false;
    bool m_expired = false; // the session was expired by one of this load's answers

    std::optional<DashboardSummary> m_summary;
    std::optional<FinancialsReport> m_financials;
    std::optional<FinancialsReport> m_previousFinancials;
    std::optional<double> m_todaySales;
    std::optional<BankSyncStatus> m_bankStatus;
    std::optional<TransactionsMeta> m_transactionsMeta;
    QList<Transaction> m_recentTransactions;
    QList<UnpaidDocument> m_unpaidInvoices;
    std::optional<double> m_transactionsTotal;
    std::optional<int> m_invoiceCount;
    SalesAnalytics m_analytics;
    bool m_analyticsLoading = true;
    QString m_chartType = QStringLiteral("bar");
    int m_chartTab = 0;
    QString m_distributionType = QStringLiteral("categories");
    std::optional<TodoFeed> m_todoFeed;
    std::optional<AgendaFeed> m_agendaFeed;
    std::optional<VatDeclarationsFeed> m_vatFeed;
    std::optional<CreditsFeed> m_creditsFeed;
    std::optional<PaymentPlansFeed> m_paymentPlansFeed;
    std::optional<FixedChargesFeed> m_fixedChargesFeed;
    QSet<QString> m_forbidden;
    QSet<QString> m_failed;
    /** The period the blocks of the period were read for: the last load that ended as the current one. */
    LoadedFor<ZvDateRange> m_shownPeriod;
    /** The current load is for another period than the values shown. */
    bool m_newPeriod = false;
    Blocks m_dirty;
    Blocks m_changes;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DashboardController::Blocks)

/** The signed amount a transaction adds to the dashboard's total: −|amount| for an expense or money out, else +|amount|. */
[[nodiscard]] double dashboardSignedAmount(const Transaction& transaction);
