#pragma once

#include "app/pages/loaded_for.h"
#include "app/pages/paged_list_state.h"
#include "sync_line.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

class BankRepository;

/** The preset reasons of the bank lines table's incoming lines. */
[[nodiscard]] QStringList bsPresetsIn();
/** The preset reasons of outgoing lines (the justification modal and both menus). */
[[nodiscard]] QStringList bankPresetsOut();
/** The preset reasons of incoming lines in the justification modal and the transactions listing's menu. */
[[nodiscard]] QStringList bankPresetsIn();
class OpsDebouncer;
class SaveFileDialog;

/**
 * The state of the bank synchronisation page: the status with its accounts, the new-line counts of the first load,
 * every line of the current account, period and search (all pages), the review items, the client-side filter
 * "Sans pièce jointe", the sums, the table's page of rows and the exports. A first load shows the skeleton; a
 * silent reload keeps the content. Each load and each line fetch has its own generation, so only the newest writes.
 * The table's page, its size and `total` (the visible lines) are the list base's.
 */
class BankSyncPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT

    // ---- load ----
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY statusChanged)
    Q_PROPERTY(bool linesLoading READ linesLoading NOTIFY linesLoadingChanged)
    /** Bumped whenever new lines arrive or the page or page size changes: restarts the rows' entrance. */
    Q_PROPERTY(int linesVersion READ linesVersion NOTIFY viewChanged)

    // ---- status ----
    Q_PROPERTY(bool linked READ linked NOTIFY statusChanged)
    /** The shop's bank lines over every account (the backend's count). */
    Q_PROPERTY(int transactionCount READ transactionCount NOTIFY statusChanged)
    Q_PROPERTY(int newCount READ newCount NOTIFY statusChanged)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY statusChanged)
    /** "18 432,57 €"; empty without a total balance. */
    Q_PROPERTY(QString balanceTotalText READ balanceTotalText NOTIFY statusChanged)
    /** "05/03 14:07" of the balance's time; empty without one. */
    Q_PROPERTY(QString balanceAtText READ balanceAtText NOTIFY statusChanged)
    Q_PROPERTY(QString lastSyncText READ lastSyncText NOTIFY statusChanged)
    /** The account tabs: maps of token, bankName, ibanTail, bgColor, logo, balanceKnown, balanceText, balanceNegative, balanceTooltip, unread. */
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY statusChanged)
    /** The connected banks' chips: maps of name, count, bgColor, logo. */
    Q_PROPERTY(QVariantList connectedBanks READ connectedBanks NOTIFY statusChanged)
    /** The expired consents: maps of name, aspsp, country, bgColor, icon. */
    Q_PROPERTY(QVariantList expiredBanks READ expiredBanks NOTIFY statusChanged)
    /** The toolbar's illustration: the web front end's bank image, through the media resolver. */
    Q_PROPERTY(QString illustration READ illustration NOTIFY webBaseUrlChanged)
    Q_PROPERTY(int reviewCount READ reviewCount NOTIFY reviewChanged)
    /** The review items that hold at least one suggestion. */
    Q_PROPERTY(int reviewSuggestionCount READ reviewSuggestionCount NOTIFY reviewChanged)

    // ---- filters ----
    /** The selected account's token; empty for all accounts. */
    Q_PROPERTY(QString account READ account WRITE selectAccount NOTIFY filtersChanged)
    Q_PROPERTY(QString query READ query NOTIFY filtersChanged)
    Q_PROPERTY(QDate from READ from WRITE setFrom NOTIFY filtersChanged)
    Q_PROPERTY(QDate to READ to WRITE setTo NOTIFY filtersChanged)
    Q_PROPERTY(bool withoutAttachment READ withoutAttachment WRITE setWithoutAttachment NOTIFY filtersChanged)
    /** Open the connection flow once (the route's "connect=1"); cleared when it opens. */
    Q_PROPERTY(bool connect READ connect WRITE setConnect NOTIFY connectChanged)

    // ---- the visible lines ----
    /** The sums of the visible lines; "—" while the lines shown are not those of the filters (their fetch failed). */
    Q_PROPERTY(QString creditsText READ creditsText NOTIFY viewChanged)
    Q_PROPERTY(QString debitsText READ debitsText NOTIFY viewChanged)
    /** The message of the line fetch that failed for filters other than those of the lines shown: the table shows it
     * with "Réessayer" in place of the lines; empty otherwise. */
    Q_PROPERTY(QString linesError READ linesError NOTIFY viewChanged)
    Q_PROPERTY(bool hasLinesError READ hasLinesError NOTIFY viewChanged)
    /** The current page's rows, keyed by "id" (display-ready maps, see rowOf). */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)

public:
    static constexpr int searchDelayMs = 350;

    explicit BankSyncPageState(QObject* parent = nullptr);
    ~BankSyncPageState() override;

    [[nodiscard]] bool hasStatus() const { return m_status.has_value(); }
    [[nodiscard]] QString linesError() const { return m_linesError.value_or(QString()); }
    [[nodiscard]] bool hasLinesError() const { return m_linesError.has_value(); }
    [[nodiscard]] bool linesLoading() const { return m_linesLoading; }
    [[nodiscard]] int linesVersion() const { return m_linesVersion; }

    [[nodiscard]] bool linked() const { return m_status && m_status->linked; }
    [[nodiscard]] int transactionCount() const { return int(m_total); }
    [[nodiscard]] int newCount() const { return int(m_newCount); }
    [[nodiscard]] int accountCount() const { return m_status ? int(m_status->accounts.size()) : 0; }
    [[nodiscard]] QString balanceTotalText() const;
    [[nodiscard]] QString balanceAtText() const;
    [[nodiscard]] QString lastSyncText() const;
    [[nodiscard]] QVariantList accounts() const;
    [[nodiscard]] QVariantList connectedBanks() const;
    [[nodiscard]] QVariantList expiredBanks() const;
    [[nodiscard]] int reviewCount() const { return int(m_reviewItems.size()); }
    [[nodiscard]] int reviewSuggestionCount() const;
    [[nodiscard]] const QList<QJsonObject>& reviewItems() const { return m_reviewItems; }

    [[nodiscard]] QString account() const { return m_account.value_or(QString()); }
    /** Another account (empty: all) sets page 1 and fetches the lines again; the selected one does nothing. */
    void selectAccount(const QString& token);
    [[nodiscard]] QString query() const { return m_query; }
    [[nodiscard]] QDate from() const { return m_from; }
    void setFrom(const QDate& date);
    [[nodiscard]] QDate to() const { return m_to; }
    void setTo(const QDate& date);
    [[nodiscard]] bool withoutAttachment() const { return m_withoutAttachment; }
    void setWithoutAttachment(bool on);
    [[nodiscard]] bool connect() const { return m_connect; }
    void setConnect(bool connect);

    /** The number of visible lines (see visible). */
    [[nodiscard]] int total() const override { return int(m_visible.size()); }
    [[nodiscard]] QString creditsText() const;
    [[nodiscard]] QString debitsText() const;
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }

    [[nodiscard]] const std::optional<BankSyncStatus>& status() const { return m_status; }
    [[nodiscard]] const QList<SyncLine>& lines() const { return m_lines; }
    /** The lines the table, the sums and the CSV show: all lines, or without the toggle's linked lines and transfers. */
    [[nodiscard]] const QList<SyncLine>& visible() const { return m_visible; }
    /** The display map of one line: the table's cells and the chips of its "Pièce jointe" column. */
    [[nodiscard]] QVariantMap rowOf(const SyncLine& line, const QHash<QString, BankAccount>& ownIbans) const;
    /** The query of the page's filters for the web front end's exports: empty or "?…". */
    [[nodiscard]] QString webQuery() const;

    /** A first load (skeleton, new-line counts, mark-read); the page's own starts when its context is heard. */
    Q_INVOKABLE void start();
    /** "Actualiser": the silent reload (no skeleton, no counts, no mark-read). */
    Q_INVOKABLE void reloadAll();
    /** The error card's "Réessayer": a new first load. */
    Q_INVOKABLE void retry() { start(); }
    /** The table's "Réessayer" after a failed line fetch: the lines of the filters again. */
    Q_INVOKABLE void retryLines() { (void)loadLines(); }
    /** Each change of the search text: the search runs 350 ms after the last change. */
    Q_INVOKABLE void searchChanged(const QString& text);
    /** Enter in the search field and "Filtrer": the search at once. */
    Q_INVOKABLE void submitSearch(const QString& text);
    /** "Réinitialiser": search and dates cleared (account and toggle kept), lines fetched again. */
    Q_INVOKABLE void resetFilters();
    /** After a change of one line (justified, linked, unlinked): lines and review items fetched again. */
    Q_INVOKABLE void afterChange();
    /**
     * The connection: without a bank, the picker first; the bank picked, its consent ("Connecter <bank>", or
     * "Reconnecter <bank>" for an expired consent). A linked bank starts a first load again.
     */
    Q_INVOKABLE void openConnect(const QString& aspsp, const QString& country, const QStringList& psuTypes, bool reconnect);
    QCoro::Task<> connectTask(QString aspsp, QString country, QStringList psuTypes, bool reconnect);
    /** A chip of the "Pièce jointe" column: "treasury", "credit" (with its id) open their page. */
    Q_INVOKABLE void chipTapped(const QString& action, qint64 id);
    /** A document chip: the document preview of that document. */
    Q_INVOKABLE void openDocument(qint64 documentId);
    /** "Trésorerie": the treasury page with the selected account. */
    Q_INVOKABLE void openTreasury();
    /** The unlink entry of a row's menu: asks, then removes every link of the line. */
    Q_INVOKABLE void unlink(qint64 lineId);
    /** The link modal on one line's candidates of `group`; the lines are fetched again when something was linked. */
    Q_INVOKABLE void linkLine(qint64 lineId, const QString& group);
    /** "À lier", or a line's detected piece (`focusTx`): the review; then its items again and, when all were linked, the lines. */
    Q_INVOKABLE void openReview(const QVariant& focusTx = QVariant());
    /** "Rapport PDF" and the CODA entries open the web front end with the page's filters. */
    Q_INVOKABLE void openPdfReport();
    Q_INVOKABLE void openCoda();
    /** "Export CSV": the visible lines through the save dialog. */
    Q_INVOKABLE void exportCsv();
    /** The export menu's CODA entries: maps of label and token. */
    Q_INVOKABLE QVariantList codaEntries() const;

    /** The table's preset reasons: those of incoming lines when the amount is 0 or more, else those of outgoing ones. */
    Q_INVOKABLE QStringList presetsFor(double amount) const;
    /** A preset reason, or the empty text that removes the line's reason; the lines reload after a success. */
    Q_INVOKABLE void quickJustify(qint64 lineId, const QString& text);
    QCoro::Task<bool> quickJustifyTask(qint64 lineId, QString text);
    /** The action of a write on one bank line (its unlinking, its quick justification): one at a time per line. */
    [[nodiscard]] static QString lineAction(qint64 lineId);

    /** Awaitable forms of the loads, for tests. */
    QCoro::Task<> load(bool first);
    QCoro::Task<> loadLines();
    QCoro::Task<> loadReview();
    QCoro::Task<> unlinkTask(qint64 lineId);
    QCoro::Task<> exportCsvTask();
    /** The web front end's base address (a build setting; tests may change it). */
    void setWebBaseUrl(QString base);
    [[nodiscard]] QString illustration() const;

Q_SIGNALS:
    void statusChanged();
    void linesLoadingChanged();
    void viewChanged();
    void reviewChanged();
    void filtersChanged();
    void connectChanged();
    void webBaseUrlChanged();
    /** A first load or a silent reload ended, whichever way. */
    void loaded();
    /** A line fetch ended, whichever way. */
    void linesLoaded();

protected:
    /** The first load; the route's connect flag opens the connection once, after the page's first frame. */
    void contextReady() override;
    /** The rows carry texts translated as they were made: they are made again in the new language. */
    void retranslate() override;
    /** The table's new page: its rows, their entrance again. */
    void pageMoved() override;

private:
    [[nodiscard]] BankRepository* bank() const;
    /** Takes the route's connect flag once: true the first time only. */
    bool takeConnect();
    void refilter();
    void rebuildVisible();
    void computeVisible();
    void rebuildRows();
    void setLinesLoading(bool loading);
    /** The filters a line fetch asks for: the account, the dates and the search. */
    [[nodiscard]] QStringList linesKey() const;

    std::optional<BankSyncStatus> m_status;
    QList<SyncLine> m_lines;
    QList<SyncLine> m_visible;
    double m_credits = 0.0;
    double m_debits = 0.0;
    qint64 m_total = 0;
    QHash<QString, qint64> m_unreadByAccount;
    qint64 m_newCount = 0;
    QList<QJsonObject> m_reviewItems;
    bool m_linesLoading = false;
    int m_linesVersion = 0;
    // The line fetches' own generation: the status load awaits one, so they cannot take the page's (a newer fetch would drop that load).
    quint64 m_linesGeneration = 0;
    /** The filters the lines shown were fetched for; none while no fetch of the current ones answered. */
    LoadedFor<QStringList> m_linesFor;
    std::optional<QString> m_linesError;
    std::optional<QString> m_account;
    QString m_query;
    QDate m_from;
    QDate m_to;
    bool m_withoutAttachment = false;
    bool m_connect = false;
    ZvRowsModel* m_rows;
    std::unique_ptr<OpsDebouncer> m_debouncer;
    QString m_webBaseUrl;
};
