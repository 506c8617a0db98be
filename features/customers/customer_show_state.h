#pragma once

#include "app/services/service_holders.h"
#include "core/app_session.h"
#include "data/models/customer.h"
#include "data/models/language.h"
#include "data/models/party_records.h"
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

/** The detail block that stands in when a customer's detail cannot be read: zero statistics, no documents, no series. */
[[nodiscard]] const PartyDetail& emptyPartyDetail();

/**
 * The state of a customer's page ("/customers/<id>"): the customer and its detail block, loaded together, the
 * Transactions tab's rows (loaded the first time that tab is chosen), the selected tab, the Peppol check and the
 * deletion. An answer that arrives after the page has gone is dropped. The texts of the Informations tab are built here
 * (`info`), so the view only places them.
 */
class CustomerShowPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(RepositoriesHolder* repositories READ repositoriesHolder WRITE setRepositoriesHolder NOTIFY repositoriesChanged)
    Q_PROPERTY(AppSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(qint64 customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)

    Q_PROPERTY(bool loading READ loading NOTIFY loadStateChanged)
    Q_PROPERTY(QString error READ error NOTIFY loadStateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY loadStateChanged)
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY customerChanged)
    /** The loaded Customer; undefined until loaded. */
    Q_PROPERTY(QVariant customer READ customerValue NOTIFY customerChanged)
    /** The header's inputs: name, imageUrl, code, archived, peppolIdentity, countryCode, countryName, email, phone, vatNumber. */
    Q_PROPERTY(QVariantMap header READ header NOTIFY customerChanged)
    Q_PROPERTY(QString peppolIdentity READ currentPeppolIdentity NOTIFY customerChanged)
    /** The Informations tab's texts (see infoTab). */
    Q_PROPERTY(QVariantMap info READ info NOTIFY infoChanged)

    /** The detail used by the tabs: the loaded one, or the empty detail while there is none. */
    Q_PROPERTY(PartyStats stats READ stats NOTIFY detailChanged)
    Q_PROPERTY(QVariantList documents READ documents NOTIFY detailChanged)
    Q_PROPERTY(int documentCount READ documentCount NOTIFY detailChanged)
    /** The monthly spending series: month key ("2024-03") to amount. */
    Q_PROPERTY(QVariantMap series READ series NOTIFY detailChanged)

    Q_PROPERTY(QVariantList transactions READ transactions NOTIFY transactionsChanged)
    Q_PROPERTY(bool transactionsLoading READ transactionsLoading NOTIFY transactionsChanged)
    Q_PROPERTY(QString transactionsError READ transactionsError NOTIFY transactionsChanged)
    Q_PROPERTY(bool hasTransactionsError READ hasTransactionsError NOTIFY transactionsChanged)

    Q_PROPERTY(bool verifying READ verifying NOTIFY verifyingChanged)
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)

public:
    explicit CustomerShowPageState(QObject* parent = nullptr);
    ~CustomerShowPageState() override;

    [[nodiscard]] RepositoriesHolder* repositoriesHolder() const { return m_repositoriesHolder; }
    void setRepositoriesHolder(RepositoriesHolder* holder);
    void setRepositories(Repositories* repositories); // for tests
    [[nodiscard]] AppSession* session() const { return m_session; }
    void setSession(AppSession* session);
    [[nodiscard]] qint64 customerId() const { return m_id; }
    void setCustomerId(qint64 id);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] bool hasCustomer() const { return m_customer.has_value(); }
    [[nodiscard]] const std::optional<Customer>& customer() const { return m_customer; }
    [[nodiscard]] QVariant customerValue() const;
    [[nodiscard]] QVariantMap header() const;
    [[nodiscard]] QString currentPeppolIdentity() const { return m_customer ? peppolIdentity(*m_customer) : QString(); }
    [[nodiscard]] QVariantMap info() const;

    [[nodiscard]] const PartyDetail& detail() const { return m_detail ? *m_detail : emptyPartyDetail(); }
    [[nodiscard]] bool hasDetail() const { return m_detail.has_value(); }
    [[nodiscard]] PartyStats stats() const { return detail().stats; }
    [[nodiscard]] QVariantList documents() const;
    [[nodiscard]] int documentCount() const { return int(detail().documents.size()); }
    [[nodiscard]] QVariantMap series() const;

    [[nodiscard]] const std::optional<QList<Transaction>>& transactionRows() const { return m_transactions; }
    [[nodiscard]] QVariantList transactions() const;
    [[nodiscard]] bool transactionsLoading() const { return !m_transactions && !m_transactionsError; }
    [[nodiscard]] QString transactionsError() const { return m_transactionsError.value_or(QString()); }
    [[nodiscard]] bool hasTransactionsError() const { return m_transactionsError.has_value(); }
    [[nodiscard]] const std::optional<Language>& language() const { return m_language; }

    [[nodiscard]] bool verifying() const { return m_verifying; }
    [[nodiscard]] int tab() const { return m_tab; }

    /** "scheme:identifier" from the top-level Peppol fields, else the nested block's; empty unless both are set. */
    [[nodiscard]] static QString peppolIdentity(const Customer& customer);
    /**
     * The Informations tab of a customer: the texts of its rows ("-" for an absent value), keyed by row (email,
     * phone, phoneCountry, mobile, showMobile, address, countryCode, countryName, language, individual, company,
     * contact, vatNumber, customerCode, vatRegime, exemption, intracom, createdAt, tags, peppolIdentity,
     * peppolValidated, notifyEmail, notifySms, birthdate, and the summary's turnover, unpaid, hasUnpaid,
     * documentCount, averageBasket, lastPurchase).
     */
    [[nodiscard]] static QVariantMap infoTab(const Customer& customer, const PartyDetail& detail, const std::optional<Language>& language);

    void classBegin() override { }
    void componentComplete() override;
    /** Starts the first load (once). */
    Q_INVOKABLE void start();
    /** Loads the customer and its detail; the error panel's "Réessayer". */
    Q_INVOKABLE void load();
    /** Loads the Transactions tab's rows, unless they are loaded already or the detail is not. */
    Q_INVOKABLE void loadTransactions();
    /** Chooses a tab (0 to 3); the Transactions tab loads its rows. */
    Q_INVOKABLE void selectTab(int index);
    /** Asks the backend to look the customer up in the Peppol directory. */
    Q_INVOKABLE void verifyPeppol();
    /** Deletes the customer after a confirmation, then goes to the list. */
    Q_INVOKABLE void deleteCustomer();

    /** The page's links: the form, a new invoice or quote for the customer. */
    Q_INVOKABLE [[nodiscard]] QString editPath() const;
    Q_INVOKABLE [[nodiscard]] QString newInvoicePath() const;
    Q_INVOKABLE [[nodiscard]] QString newQuotePath() const;

Q_SIGNALS:
    void repositoriesChanged();
    void sessionChanged();
    void customerIdChanged();
    void loadStateChanged();
    void customerChanged();
    void detailChanged();
    void infoChanged();
    void transactionsChanged();
    void verifyingChanged();
    void tabChanged();
    /** A load ended, applied or failed; not sent for a dropped answer. */
    void loaded();
    /** The languages request ended (found or not). */
    void languageLoaded();
    /** A verification ended. */
    void verified();
    /** A deletion ended: true when the customer was deleted. */
    void deleteFinished(bool deleted);
    /** The page leaves for another location (after a deletion). */
    void navigateRequested(const QString& path);

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> doLoadLanguage(qint64 languageId);
    QCoro::Task<> doLoadTransactions();
    QCoro::Task<> doVerifyPeppol();
    QCoro::Task<> doDelete();
    void expireSession();

    RepositoriesHolder* m_repositoriesHolder = nullptr;
    Repositories* m_repositories = nullptr;
    QPointer<AppSession> m_session;
    qint64 m_id = 0;
    bool m_started = false;

    std::optional<Customer> m_customer;
    std::optional<PartyDetail> m_detail;
    std::optional<QList<Transaction>> m_transactions;
    std::optional<QString> m_error;
    std::optional<QString> m_transactionsError;
    std::optional<Language> m_language;
    bool m_loading = true;
    bool m_verifying = false;
    int m_tab = 0;
};
