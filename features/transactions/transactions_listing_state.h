#pragma once

#include "app/pages/paged_list_state.h"
#include "data/models/bank_sync_status.h"
#include "data/models/paginated.h"
#include "data/models/transaction.h"
#include "data/models/transactions_meta.h"
#include "tx_filters.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/data_table/zv_sort.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>
#include <utility>

class BankLineJustifier;
class SaveFileDialog;
struct ApiAck;
struct TransactionListOptions;

/** The source tabs of the listing, in their order: their keys ("all", "internal", "bank_sync", "stripe", "mollie"). */
[[nodiscard]] QStringList txSourceTabKeys();

/**
 * The transactions listing ("/transactions/listing"): one server page of the shop's money movements under the source
 * tab, search, period, advanced filters and sort; the bank lines the rows name (at most six pages of them), the
 * payment types and the bank status; the visible rows (filtered and sorted again in the client) and their KPIs. The
 * page, its size and the total are the list base's: the backend pages the rows.
 */
class TransactionsListingPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY criteriaChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY criteriaChanged)
    Q_PROPERTY(bool hasPeriod READ hasPeriod NOTIFY criteriaChanged)
    Q_PROPERTY(QDate periodFrom READ periodFrom NOTIFY criteriaChanged)
    Q_PROPERTY(QDate periodTo READ periodTo NOTIFY criteriaChanged)
    Q_PROPERTY(int activeFilterCount READ activeFilterCount NOTIFY criteriaChanged)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY criteriaChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY criteriaChanged)
    Q_PROPERTY(ZvSort sort READ sort NOTIFY criteriaChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY loadStateChanged)
    Q_PROPERTY(int dataVersion READ dataVersion NOTIFY loadStateChanged)
    /** The visible rows as the table shows them (maps of rowValues, keyed by id). */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(double totalAmount READ totalAmount NOTIFY rowsChanged)
    Q_PROPERTY(int internalCount READ internalCount NOTIFY rowsChanged)
    Q_PROPERTY(int bankCount READ bankCount NOTIFY rowsChanged)
    Q_PROPERTY(QVariant treasury READ treasuryValue NOTIFY sideChanged)
    Q_PROPERTY(QVariant cashBalance READ cashBalance NOTIFY sideChanged)
    /** The header's treasury badges (see txTreasuryBadges) over the bank status's accounts, the treasury and the cash. */
    Q_PROPERTY(QVariantList treasuryBadges READ treasuryBadges NOTIFY sideChanged)
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypesValue NOTIFY sideChanged)
    /** The CSV export runs (the action "export"). */
    Q_PROPERTY(bool exporting READ exporting NOTIFY actingChanged)

public:
    explicit TransactionsListingPageState(QObject* parent = nullptr);

    [[nodiscard]] int tabIndex() const { return m_tab; }
    [[nodiscard]] QString tabKey() const;
    [[nodiscard]] const QString& searchText() const { return m_search; }
    [[nodiscard]] bool hasPeriod() const { return m_periodFrom.isValid() || m_periodTo.isValid(); }
    [[nodiscard]] QDate periodFrom() const { return m_periodFrom; }
    [[nodiscard]] QDate periodTo() const { return m_periodTo; }
    [[nodiscard]] const TxFilters& filters() const { return m_filters; }
    [[nodiscard]] int activeFilterCount() const { return m_filters.activeCount(); }
    [[nodiscard]] const QString& sortKey() const { return m_sortKey; }
    [[nodiscard]] bool sortAscending() const { return m_sortAscending; }
    [[nodiscard]] ZvSort sort() const { return ZvSort { m_sortKey, m_sortAscending }; }
    [[nodiscard]] bool hasResult() const { return m_result.has_value(); }
    [[nodiscard]] int dataVersion() const { return m_dataVersion; }
    [[nodiscard]] const std::optional<TransactionsMeta>& meta() const { return m_meta; }
    [[nodiscard]] const std::optional<BankSyncStatus>& bankStatus() const { return m_bankStatus; }
    [[nodiscard]] const QList<PaymentType>& paymentTypeList() const { return m_paymentTypes; }
    [[nodiscard]] const QHash<qint64, QJsonObject>& bankLines() const { return m_bankLines; }

    /** The rows of the page that pass the filters (the tab's source winning over the filters' one), in display order. */
    [[nodiscard]] QList<Transaction> visibleRows() const;
    /** Any rows under the same client filter and order as the visible ones. */
    [[nodiscard]] QList<Transaction> visibleOf(const QList<Transaction>& items) const;
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] double totalAmount() const { return m_totalAmount; }
    [[nodiscard]] int internalCount() const { return m_internalCount; }
    [[nodiscard]] int bankCount() const { return m_bankCount; }
    /** Meta's treasury total, else the bank status's balance total; none while neither was read. */
    [[nodiscard]] std::optional<double> treasury() const;
    /** The same for QML: null while not read. */
    [[nodiscard]] QVariant treasuryValue() const;
    [[nodiscard]] QVariant cashBalance() const;
    [[nodiscard]] QVariantList treasuryBadges() const;

    // Row derivations.
    [[nodiscard]] std::optional<QJsonObject> bankLine(const Transaction& row) const;
    [[nodiscard]] QList<QJsonObject> attachments(const Transaction& row) const;
    [[nodiscard]] bool needsJustif(const Transaction& row) const;
    /** The shop's other synchronised account that the row's bank line moved money to or from; none otherwise. */
    [[nodiscard]] std::optional<BankAccount> treasuryCounterpart(const Transaction& row) const;
    [[nodiscard]] static QString docPath(qint64 documentId, bool purchase);

    /** Loads the current page (page number kept); the error card's retry. */
    Q_INVOKABLE void load();
    /** Back to page 1, then load. */
    Q_INVOKABLE void reload();
    Q_INVOKABLE void retry() { load(); }
    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void setSearch(const QString& text);
    /** A period from the period button; invalid dates clear it. */
    Q_INVOKABLE void setPeriod(const QDate& from, const QDate& to);
    void setFilters(const TxFilters& filters);
    /** The table's sort: the page at hand is sorted again; the next load sends it. */
    Q_INVOKABLE void sortBy(const QString& key, bool ascending);

    [[nodiscard]] bool exporting() const { return isActing(QStringLiteral("export")); }
    /**
     * "CSV (.csv)": every row of the current criteria, read page after page from the backend (not only the page in
     * view), filtered and ordered as the table shows them, saved through saveTextFile.
     */
    Q_INVOKABLE void exportCsv();
    /** "PDF par e-mail": confirms the address, then asks the backend to send the statement of the dates, search and payment type. */
    Q_INVOKABLE void exportPdf();
    QCoro::Task<> exportCsvTask();
    QCoro::Task<> exportPdfTask();

    // Row actions; each that changes data reloads the page once the backend took it (a refusal shows its message and
    // reloads nothing).
    /** "Ajouter": the cash movement modal; a saved movement reloads the page (its number kept). */
    Q_INVOKABLE void add();
    /** "Supprimer": after a confirmation in the danger style. */
    Q_INVOKABLE void deleteRow(qint64 id);
    /** "Remarque": the note editor; an empty note removes it. */
    Q_INVOKABLE void editNote(qint64 id);
    /** Removes every piece of the row's bank line, after a confirmation naming the piece. */
    Q_INVOKABLE void unlinkPieces(qint64 id, const QString& label);
    /** "Lier une pièce": the link modal of the row's bank line. */
    Q_INVOKABLE void linkPiece(qint64 id);
    /** The quick justification menu of the row's bank line, anchored on the tapped chip. */
    Q_INVOKABLE void justifyMenu(QObject* anchor, qint64 id);
    QCoro::Task<> deleteTask(qint64 id);
    QCoro::Task<> noteTask(qint64 id, std::optional<QString> typed = std::nullopt);
    QCoro::Task<> unlinkTask(qint64 id, QString label);
    [[nodiscard]] std::optional<Transaction> rowById(qint64 id) const;
    /** The confirmation of a piece's removal from a bank line that holds `count` pieces. */
    [[nodiscard]] static ZvConfirmOptions unlinkQuestion(const QString& label, qsizetype count);
    /** The note editor's subtitle: the reason, else the contact, cut to 50, then " · " and the amount. */
    [[nodiscard]] static QString noteSubtitle(const Transaction& row);

    /** The row's reason button: the read-only detail of the transaction. */
    Q_INVOKABLE void showDetail(qint64 id);
    /** "Voir le document" and a piece's preview: the document preview of that document. */
    Q_INVOKABLE void previewDocument(qint64 documentId);

    /** "Filtres": the advanced filters modal; applied filters replace these and the listing reloads from page 1. */
    Q_INVOKABLE void openFilters();

    QCoro::Task<> loadTask();
    QCoro::Task<> loadSideTask();

Q_SIGNALS:
    void criteriaChanged();
    void loadStateChanged();
    void rowsChanged();
    void sideChanged();
    /** A load's answer was applied (rows, meta); its bank lines follow later. */
    void loaded();
    /** The bank lines of a load were applied. */
    void bankLinesLoaded();
    /** An export ended, written or not. */
    void exported();

protected:
    void contextReady() override;
    /** The rows carry texts translated as they were made: they are made again in the new language. */
    void retranslate() override;
    /** The pager: the criteria kept, the new page loaded (a new page size from page 1). */
    void pageMoved() override;

private:
    QCoro::Task<> openFiltersTask();
    [[nodiscard]] TransactionListOptions listOptions() const;
    [[nodiscard]] std::pair<std::optional<QDate>, std::optional<QDate>> span() const;
    QCoro::Task<> loadBankLines(QList<Transaction> items, Guard guard);
    void rebuildRows();
    [[nodiscard]] QVariantMap rowValues(const Transaction& row, qsizetype position) const;
    /** The "Pièce jointe" cell of a row: its items ({ kind: "document" | "chip" | "none", … }). */
    [[nodiscard]] QVariantList pieceCell(const Transaction& row) const;
    /** The acknowledgement of a change: true when taken (then a toast and a reload), false with the refusal shown. */
    /** A write on a row, the action "row:<id>": its success toast (the answer's message when `success` is empty), then a reload. */
    QCoro::Task<> writeRow(qint64 id, std::function<QCoro::Task<ApiAck>()> call, QString success, QString failure);
    /** What a CSV export did: no row to write, or whether the file was saved, under which name. */
    struct CsvExport {
        bool empty = false;
        bool written = false;
        QString name;
    };
    [[nodiscard]] QVariantList paymentTypesValue() const;

    int m_tab = 0;
    QString m_search;
    QDate m_periodFrom;
    QDate m_periodTo;
    TxFilters m_filters;
    QString m_sortKey = QStringLiteral("date");
    bool m_sortAscending = false;
    std::optional<Paginated<Transaction>> m_result;
    std::optional<TransactionsMeta> m_meta;
    std::optional<BankSyncStatus> m_bankStatus;
    QList<PaymentType> m_paymentTypes;
    int m_dataVersion = 0;
    QHash<qint64, QJsonObject> m_bankLines;
    ZvRowsModel* m_rows;
    BankLineJustifier* const m_justifier; // writes the quick justification menu's presets
    double m_totalAmount = 0.0;
    int m_internalCount = 0;
    int m_bankCount = 0;
};
