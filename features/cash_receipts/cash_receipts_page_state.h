#pragma once

#include "app/pages/paged_list_state.h"
#include "cash_receipts_service.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

class SaveFileDialog;

/**
 * The cash receipts register ("/cash-receipts"): one page of receipts at a time under the applied filters, the period's
 * totals (loaded apart, never following the search or the payment method), the payment types, the CSV export of every
 * matching receipt, and the deep links that open the receipt form once a page has loaded.
 */
class CashReceiptsPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool create READ create WRITE setCreate NOTIFY changed)
    Q_PROPERTY(qint64 documentId READ documentIdValue WRITE setDocumentId NOTIFY changed)
    Q_PROPERTY(bool totalsLoading READ totalsLoading NOTIFY changed)
    /** The rows of the page shown (their shown values, keyed by id). */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int rowsVersion READ rowsVersion NOTIFY changed)
    Q_PROPERTY(bool hasTotals READ hasTotals NOTIFY changed)
    Q_PROPERTY(double entriesTotal READ entriesTotal NOTIFY changed)
    Q_PROPERTY(double exitsTotal READ exitsTotal NOTIFY changed)
    Q_PROPERTY(double balance READ balance NOTIFY changed)
    /** " (partiel)" when the totals cover the first pages only, else empty. */
    Q_PROPERTY(QString partialText READ partialText NOTIFY changed)
    /** {value, label} of the loaded payment types. */
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypesValue NOTIFY changed)
    /** {value, label} of the operation types, in menu order. */
    Q_PROPERTY(QVariantList operationTypes READ operationTypes NOTIFY languageChanged)
    Q_PROPERTY(QString writeNotice READ writeNotice NOTIFY languageChanged)
    /** The filters being edited: the dates (null for none) and the payment type (0 for none). */
    Q_PROPERTY(QVariant pendingStart READ pendingStartValue NOTIFY changed)
    Q_PROPERTY(QVariant pendingEnd READ pendingEndValue NOTIFY changed)
    Q_PROPERTY(qint64 pendingPaymentType READ pendingPaymentTypeValue NOTIFY changed)

public:
    explicit CashReceiptsPageState(QObject* parent = nullptr);
    ~CashReceiptsPageState() override;

    [[nodiscard]] bool create() const { return m_create; }
    void setCreate(bool create);
    [[nodiscard]] std::optional<qint64> documentId() const { return m_documentId; }
    [[nodiscard]] qint64 documentIdValue() const { return m_documentId.value_or(-1); }
    /** A negative id is none. */
    void setDocumentId(qint64 id);
    [[nodiscard]] bool totalsLoading() const { return m_totalsLoading; }
    [[nodiscard]] const QList<CashReceiptRow>& rows() const { return m_rows; }
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rowModel; }
    [[nodiscard]] int rowsVersion() const { return m_rowsVersion; }
    [[nodiscard]] const std::optional<CashReceiptTotals>& totals() const { return m_totals; }
    [[nodiscard]] bool hasTotals() const { return m_totals.has_value(); }
    [[nodiscard]] double entriesTotal() const { return m_totals ? m_totals->entries.toDouble() : 0.0; }
    [[nodiscard]] double exitsTotal() const { return m_totals ? m_totals->exits.toDouble() : 0.0; }
    [[nodiscard]] double balance() const { return m_totals ? (m_totals->entries - m_totals->exits).toDouble() : 0.0; }
    [[nodiscard]] QString partialText() const;
    [[nodiscard]] const QList<PaymentType>& paymentTypeList() const { return m_paymentTypes; }
    [[nodiscard]] QVariantList paymentTypesValue() const;
    [[nodiscard]] static QVariantList operationTypes();
    [[nodiscard]] static QString writeNotice() { return cashReceiptsWriteNotice(); }
    [[nodiscard]] CashReceiptsService* service();
    [[nodiscard]] QVariant pendingStartValue() const { return m_pendingStart ? QVariant(*m_pendingStart) : QVariant::fromValue(nullptr); }
    [[nodiscard]] QVariant pendingEndValue() const { return m_pendingEnd ? QVariant(*m_pendingEnd) : QVariant::fromValue(nullptr); }
    [[nodiscard]] qint64 pendingPaymentTypeValue() const { return m_pendingPaymentType.value_or(0); }

    Q_INVOKABLE void reload(bool initial = true, bool withTotals = true);
    Q_INVOKABLE void setPendingStart(const QDate& date);
    Q_INVOKABLE void setPendingEnd(const QDate& date);
    /** 0 or less clears it. */
    Q_INVOKABLE void setPendingPaymentType(qint64 id);
    /** Applies the search text and the pending filters, back to the first page, totals reloaded. */
    Q_INVOKABLE void applyFilters(const QString& search);
    Q_INVOKABLE void resetFilters();
    /** Opens the receipt of the row at `index`, or says that it has no document. */
    Q_INVOKABLE void edit(int index);
    Q_INVOKABLE void deleteUnavailable() const;
    /** The CSV of every matching receipt, the action "export"; a second one does not start while it runs. */
    Q_INVOKABLE void exportCsv();
    /** Opens the receipt form (a document id below 0 for a new receipt); after a deep link, back to "/cash-receipts" once closed. */
    Q_INVOKABLE void showForm(qint64 documentId, const QString& number, bool backToList);

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override;
    /** The rows' operation labels are written as they are built. */
    void retranslate() override { refreshRows(); }
    /** Another page of the same filters; the totals stay. */
    void pageMoved() override;

private:
    /** What an export wrote: whether a file was saved, and how many rows, all of them or the first pages only. */
    struct Export {
        bool written = false;
        qsizetype rows = 0;
        bool partial = false;
    };

    /** The shown values of the loaded rows into the model (which keeps the rows that did not change). */
    void refreshRows();
    QCoro::Task<> loadRows(bool initial, bool withTotals);
    QCoro::Task<> loadTotals();
    QCoro::Task<> loadPaymentTypes();
    QCoro::Task<> exportTask();
    /** Reads every matching receipt, writes the CSV off the UI thread and saves it where the user says. */
    QCoro::Task<Export> writeCsv(std::shared_ptr<CashReceiptsService> service);
    QCoro::Task<> formTask(std::optional<qint64> documentId, QString number, bool backToList);
    void handleDeepLink();
    [[nodiscard]] std::shared_ptr<CashReceiptsService> sharedService();

    // Shared with the loads in flight, which may end after the page.
    std::shared_ptr<CashReceiptsService> m_service;
    bool m_create = false;
    std::optional<qint64> m_documentId;
    QList<CashReceiptRow> m_rows;
    ZvRowsModel* const m_rowModel;
    std::optional<CashReceiptTotals> m_totals;
    QList<PaymentType> m_paymentTypes;
    bool m_totalsLoading = true;
    quint64 m_totalsAsked = 0; // the totals' newest read
    int m_rowsVersion = 0;
    bool m_deepLinkHandled = false;
    std::optional<QDate> m_pendingStart;
    std::optional<QDate> m_pendingEnd;
    std::optional<qint64> m_pendingPaymentType;
    QString m_search;
    std::optional<QDate> m_start;
    std::optional<QDate> m_end;
    std::optional<qint64> m_paymentType;
};
