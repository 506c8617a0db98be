#pragma once

#include "app/services/service_holders.h"
#include "core/app_session.h"
#include "data/models/party_records.h"
#include "data/models/purchase_category.h"
#include "data/models/supplier.h"
#include "data/models/transaction.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/**
 * The state of a supplier's page ("/suppliers/<id>"): the supplier and its detail block, loaded together, the default
 * payment type and purchase category looked up afterwards, the Transactions tab's rows (loaded the first time that tab
 * is chosen), the selected tab and the deletion. An answer that arrives after the page has gone is dropped. The texts
 * of the Informations tab are built here (`info`), so the view only places them.
 */
class SupplierShowPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(RepositoriesHolder* repositories READ repositoriesHolder WRITE setRepositoriesHolder NOTIFY repositoriesChanged)
    Q_PROPERTY(AppSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(qint64 supplierId READ supplierId WRITE setSupplierId NOTIFY supplierIdChanged)

    Q_PROPERTY(bool loading READ loading NOTIFY loadStateChanged)
    Q_PROPERTY(QString error READ error NOTIFY loadStateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY loadStateChanged)
    Q_PROPERTY(bool hasSupplier READ hasSupplier NOTIFY supplierChanged)
    /** The loaded Supplier; undefined until loaded. */
    Q_PROPERTY(QVariant supplier READ supplierValue NOTIFY supplierChanged)
    /** The header's inputs: name, imageUrl, code, archived, peppolIdentity, countryCode, countryName, email, phone, vatNumber, website. */
    Q_PROPERTY(QVariantMap header READ header NOTIFY supplierChanged)
    /** The Informations tab's texts (see infoTab). */
    Q_PROPERTY(QVariantMap info READ info NOTIFY infoChanged)

    Q_PROPERTY(PartyStats stats READ stats NOTIFY detailChanged)
    Q_PROPERTY(QVariantList documents READ documents NOTIFY detailChanged)
    Q_PROPERTY(int documentCount READ documentCount NOTIFY detailChanged)
    /** The monthly spending series: month key ("2024-03") to amount. */
    Q_PROPERTY(QVariantMap series READ series NOTIFY detailChanged)

    Q_PROPERTY(QVariantList transactions READ transactions NOTIFY transactionsChanged)
    Q_PROPERTY(bool transactionsLoading READ transactionsLoading NOTIFY transactionsChanged)
    Q_PROPERTY(QString transactionsError READ transactionsError NOTIFY transactionsChanged)
    Q_PROPERTY(bool hasTransactionsError READ hasTransactionsError NOTIFY transactionsChanged)

    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)

public:
    explicit SupplierShowPageState(QObject* parent = nullptr);
    ~SupplierShowPageState() override;

    [[nodiscard]] RepositoriesHolder* repositoriesHolder() const { return m_repositoriesHolder; }
    void setRepositoriesHolder(RepositoriesHolder* holder);
    void setRepositories(Repositories* repositories); // for tests
    [[nodiscard]] AppSession* session() const { return m_session; }
    void setSession(AppSession* session);
    [[nodiscard]] qint64 supplierId() const { return m_id; }
    void setSupplierId(qint64 id);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] bool hasSupplier() const { return m_supplier.has_value(); }
    [[nodiscard]] const std::optional<Supplier>& supplier() const { return m_supplier; }
    [[nodiscard]] QVariant supplierValue() const;
    [[nodiscard]] QVariantMap header() const;
    [[nodiscard]] QVariantMap info() const;
    [[nodiscard]] const std::optional<PaymentType>& paymentType() const { return m_paymentType; }
    [[nodiscard]] const std::optional<PurchaseCategory>& purchaseCategory() const { return m_purchaseCategory; }

    [[nodiscard]] const PartyDetail& detail() const;
    [[nodiscard]] PartyStats stats() const { return detail().stats; }
    [[nodiscard]] QVariantList documents() const;
    [[nodiscard]] int documentCount() const { return int(detail().documents.size()); }
    [[nodiscard]] QVariantMap series() const;

    [[nodiscard]] const std::optional<QList<Transaction>>& transactionRows() const { return m_transactions; }
    [[nodiscard]] QVariantList transactions() const;
    [[nodiscard]] bool transactionsLoading() const { return !m_transactions && !m_transactionsError; }
    [[nodiscard]] QString transactionsError() const { return m_transactionsError.value_or(QString()); }
    [[nodiscard]] bool hasTransactionsError() const { return m_transactionsError.has_value(); }
    [[nodiscard]] int tab() const { return m_tab; }

    /** "<scheme>:<identifier>" when both are non-empty, else empty. */
    [[nodiscard]] static QString peppolIdentity(const Supplier& supplier);
    /** A website as opened: "https://" before it unless it starts with "http". */
    Q_INVOKABLE [[nodiscard]] static QString websiteUrl(const QString& website);
    /**
     * The Informations tab of a supplier: the texts of its rows ("-" for an absent value), keyed by row (name,
     * vatNumber, supplierCode, iban, bic, website, hasWebsite, createdAt, contact, email, hasEmail, phone, hasPhone,
     * phoneCountry, address, hasCountry, countryCode, countryName, tags, peppolIdentity, reception, validatedAt,
     * paymentType, purchaseCategory, bankAccount, and the summary's totalSpent, unpaid, hasUnpaid, documentCount,
     * lastPurchase).
     */
    [[nodiscard]] static QVariantMap infoTab(const Supplier& supplier, const PartyDetail& detail, const std::optional<PaymentType>& paymentType,
        const std::optional<PurchaseCategory>& purchaseCategory);

    void classBegin() override { }
    void componentComplete() override;
    /** Starts the first load (once). */
    Q_INVOKABLE void start();
    /** Loads the supplier and its detail; the error panel's "Réessayer". */
    Q_INVOKABLE void load();
    /** Loads the Transactions tab's rows, unless they are loaded already or the detail is not. */
    Q_INVOKABLE void loadTransactions();
    /** Chooses a tab (0 to 3); the Transactions tab loads its rows. */
    Q_INVOKABLE void selectTab(int index);
    /** Deletes the supplier after a confirmation, then goes to the list. */
    Q_INVOKABLE void deleteSupplier();
    QCoro::Task<> deleteTask();

    Q_INVOKABLE [[nodiscard]] QString editPath() const;
    Q_INVOKABLE [[nodiscard]] QString newPurchasePath() const;

Q_SIGNALS:
    void repositoriesChanged();
    void sessionChanged();
    void supplierIdChanged();
    void loadStateChanged();
    void supplierChanged();
    void detailChanged();
    void infoChanged();
    void transactionsChanged();
    void tabChanged();
    /** A load ended, applied or failed; not sent for a dropped answer or a 401. */
    void loaded();
    /** The page leaves for another location (after a deletion). */
    void navigateRequested(const QString& path);

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> doLoadPaymentType(qint64 id);
    QCoro::Task<> doLoadPurchaseCategory(qint64 id);
    QCoro::Task<> doLoadTransactions();

    RepositoriesHolder* m_repositoriesHolder = nullptr;
    Repositories* m_repositories = nullptr;
    QPointer<AppSession> m_session;
    qint64 m_id = 0;
    bool m_started = false;

    std::optional<Supplier> m_supplier;
    std::optional<PartyDetail> m_detail;
    std::optional<QList<Transaction>> m_transactions;
    std::optional<QString> m_error;
    std::optional<QString> m_transactionsError;
    std::optional<PaymentType> m_paymentType;
    std::optional<PurchaseCategory> m_purchaseCategory;
    bool m_loading = true;
    int m_tab = 0;
};
