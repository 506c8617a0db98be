#pragma once

#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "data/models/api_ack.h"
#include "data/models/country.h"
#include "data/models/party_records.h"
#include "data/models/transaction.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

class Repositories;

/** The detail block that stands in when a party's detail cannot be read: zero statistics, no documents, no series. */
[[nodiscard]] const PartyDetail& emptyPartyDetail();

/**
 * The shared state of a party's page (a customer's, a supplier's): the record and its detail block, loaded together
 * (the detail never fails the page), the Transactions tab's rows (loaded the first time that tab is chosen, kept for
 * the life of the page), the selected tab and the deletion. An answer that arrives after the page has gone is dropped;
 * a 401 on the record expires the session and changes nothing else. The kinds hold the record and say what differs
 * through the hooks below.
 */
class PartyShowState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A party page's state is one of its kinds.")

    /** The header's inputs: name, imageUrl, code, archived, peppolIdentity, countryCode, countryName, email, phone, vatNumber (and the kind's own). */
    Q_PROPERTY(QVariantMap header READ header NOTIFY recordChanged)
    /** The Informations tab's texts (see the kind's infoTab). */
    Q_PROPERTY(QVariantMap info READ info NOTIFY infoChanged)

    /** The detail used by the tabs: the loaded one, or the empty detail while there is none. */
    Q_PROPERTY(PartyStats stats READ stats NOTIFY detailChanged)
    Q_PROPERTY(ZvRowsModel* documents READ documentModel CONSTANT)
    Q_PROPERTY(int documentCount READ documentCount NOTIFY detailChanged)
    /** The monthly spending series: month key ("2024-03") to amount. */
    Q_PROPERTY(QVariantMap series READ series NOTIFY detailChanged)
    /** The detail was read: its figures and tabs show; else its figures read "—" and its tabs show `detailError`. */
    Q_PROPERTY(bool detailRead READ hasDetail NOTIFY detailChanged)
    /** Why the detail could not be read (its tabs offer "Réessayer"); empty while it is read or loading. */
    Q_PROPERTY(QString detailError READ detailError NOTIFY detailChanged)

    Q_PROPERTY(ZvRowsModel* transactions READ transactionModel CONSTANT)
    Q_PROPERTY(bool transactionsLoading READ transactionsLoading NOTIFY transactionsChanged)
    Q_PROPERTY(QString transactionsError READ transactionsError NOTIFY transactionsChanged)
    Q_PROPERTY(bool hasTransactionsError READ hasTransactionsError NOTIFY transactionsChanged)

    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)

public:
    ~PartyShowState() override;

    [[nodiscard]] virtual QVariantMap header() const = 0;
    [[nodiscard]] virtual QVariantMap info() const = 0;

    [[nodiscard]] const PartyDetail& detail() const { return m_detail ? *m_detail : emptyPartyDetail(); }
    [[nodiscard]] bool hasDetail() const { return m_detail.has_value(); }
    [[nodiscard]] QString detailError() const { return m_detailError.value_or(QString()); }
    [[nodiscard]] PartyStats stats() const { return detail().stats; }
    [[nodiscard]] ZvRowsModel* documentModel() const { return m_documents; }
    [[nodiscard]] int documentCount() const { return int(detail().documents.size()); }
    [[nodiscard]] QVariantMap series() const;

    [[nodiscard]] const std::optional<QList<Transaction>>& transactionRows() const { return m_transactions; }
    [[nodiscard]] ZvRowsModel* transactionModel() const { return m_transactionRows; }
    [[nodiscard]] bool transactionsLoading() const { return !m_transactions && !m_transactionsError; }
    /** A request for the Transactions tab's rows is on its way. */
    [[nodiscard]] bool transactionsRunning() const { return m_transactionsRunning; }
    [[nodiscard]] QString transactionsError() const { return m_transactionsError.value_or(QString()); }
    [[nodiscard]] bool hasTransactionsError() const { return m_transactionsError.has_value(); }
    [[nodiscard]] int tab() const { return m_tab; }

    /** Starts the first load (once). */
    Q_INVOKABLE void start();
    /** Loads the record and its detail; the error panel's "Réessayer". */
    Q_INVOKABLE void load();
    /** Reads the detail again (its tabs' "Réessayer" after it could not be read). */
    Q_INVOKABLE void loadDetail();
    /** Loads the Transactions tab's rows, unless they are loaded or on their way already, or the detail is not loaded. */
    Q_INVOKABLE void loadTransactions();
    /** Chooses a tab (0 to 3); the Transactions tab loads its rows. */
    Q_INVOKABLE void selectTab(int index);
    /** The party's form. */
    Q_INVOKABLE [[nodiscard]] QString editPath() const;

Q_SIGNALS:
    /** The record was set or replaced. */
    void recordChanged();
    void detailChanged();
    void infoChanged();
    void transactionsChanged();
    void tabChanged();
    /** A load ended, applied or failed; not sent for a dropped answer or a 401. */
    void loaded();

protected:
    /** The first load, once the id bound beside the context is set. */
    void contextReady() override;
    explicit PartyShowState(QObject* parent = nullptr);

    /** The header's rows that every kind of party shows (the kinds fill them in this order). */
    struct HeaderFields {
        QString name;
        /** The image shown, else `icon`. */
        QString logo;
        QString icon;
        QString code;
        bool archived = false;
        QString peppolIdentity;
        std::optional<Country> country;
        QString email;
        QString phone;
        QString vatNumber;
    };
    /** The Informations tab's contact, country and tags rows that every kind of party shows (the kinds fill them in this order). */
    struct InfoFields {
        QString email;
        QString phone;
        std::optional<QString> address;
        std::optional<QString> postalCode;
        std::optional<QString> city;
        std::optional<Country> country;
        std::optional<QDateTime> createdAt;
        QString peppolIdentity;
        /** The record's own object, for its tags. */
        QJsonObject raw;
    };
    /** What a kind of party page says and where it goes. */
    struct Kind {
        /** The error when the record is gone (404). */
        QString missing;
        /** The query entry that names the party in the transactions' request and the links ("customer_id"). */
        QString idKey;
        /** Where a deletion leaves for. */
        QString listPath;
        /** The deletion's confirmation (French: the dialog translates it as it draws it) and its success toast. */
        QString deleteTitle;
        QString deleteMessage;
        QString deleted;
    };
    /** The calls of the party's repository that the page makes. */
    struct Calls {
        std::function<QCoro::Task<QVariant>(qint64)> show;
        std::function<QCoro::Task<PartyDetail>(qint64)> detail;
        std::function<QCoro::Task<ApiAck>(qint64)> remove;
    };
    /** The calls of a repository with show, detail and remove by id (the customers', the suppliers'). */
    template <typename Repository> [[nodiscard]] static Calls callsOf(Repository& repository)
    {
        return {
            [&repository](qint64 id) { return showAsVariant(repository, id); },
            [&repository](qint64 id) { return repository.detail(id); },
            [&repository](qint64 id) { return repository.remove(id); },
        };
    }

    /** name, imageUrl, code, archived, peppolIdentity, countryCode, countryName, email, phone, vatNumber. */
    [[nodiscard]] static QVariantMap headerRows(const HeaderFields& fields);
    /**
     * email, hasEmail, phone, hasPhone, phoneCountry, address, hasCountry, countryCode, countryName, createdAt, tags,
     * peppolIdentity, and the summary's unpaid, hasUnpaid, documentCount, lastPurchase ("-" for an absent value).
     */
    [[nodiscard]] static QVariantMap infoRows(const InfoFields& fields, const PartyDetail& detail);
    /** The Informations tab's rows with the figures of the detail not read ("—"), when it could not be read. */
    [[nodiscard]] QVariantMap withDetailRead(QVariantMap rows) const;
    [[nodiscard]] static QString text(const std::optional<QString>& value) { return value.value_or(QString()); }
    /** The value unless it is absent or blank, else empty. */
    [[nodiscard]] static QString nonEmpty(const std::optional<QString>& value);
    [[nodiscard]] static QString orDash(const QString& value);
    [[nodiscard]] static QString connectionMessage();

    [[nodiscard]] qint64 partyId() const { return m_id; }
    /** Sets the page's id; true when it changed. */
    bool setPartyId(qint64 id);
    /** The id the page's links name: the page's, unless the kind knows better. */
    [[nodiscard]] virtual qint64 linkId() const { return m_id; }
    /** A new document of the given kind ("invoices") for the party. */
    [[nodiscard]] QString createPath(const QString& documents) const;
    /** Asks for a confirmation, deletes the record, then goes to the list. */
    void startDeletion();

    // ---- what the kinds say ----
    [[nodiscard]] virtual Kind kind() const = 0;
    [[nodiscard]] virtual Calls calls(Repositories& repositories) const = 0;
    /** Keeps the record that the show call answered. */
    virtual void setRecord(const QVariant& record) = 0;
    /** Runs after a load was applied (the lookups the Informations tab names). */
    virtual void recordLoaded() { }
    /** A deletion ended: deleted, or not (declined, refused or `unreachable`: the request did not get an answer). */
    virtual void deletionEnded(bool deleted, bool unreachable)
    {
        Q_UNUSED(deleted);
        Q_UNUSED(unreachable);
    }

private:
    QCoro::Task<> doLoad();
    template <typename Repository> static QCoro::Task<QVariant> showAsVariant(Repository& repository, qint64 id)
    {
        co_return QVariant::fromValue(co_await repository.show(id));
    }
    /** What the detail request gave: the detail, or the failure that kept it from being read (never throws). */
    struct DetailAnswer {
        std::optional<PartyDetail> detail;
        std::exception_ptr failure;
    };
    static QCoro::Task<DetailAnswer> detailAnswer(QCoro::Task<PartyDetail> request);
    /** Keeps the detail answered, or its failure's message (false for a 401, which ends the session). */
    bool applyDetail(DetailAnswer answer);
    QCoro::Task<> doLoadDetail();
    QCoro::Task<> doLoadTransactions();
    QCoro::Task<> doDelete();

    qint64 m_id = 0;
    bool m_started = false;

    std::optional<PartyDetail> m_detail;
    std::optional<QString> m_detailError;
    bool m_detailRunning = false;
    std::optional<QList<Transaction>> m_transactions;
    /** The detail's documents (PartyDocument rows keyed by id). */
    ZvRowsModel* m_documents = ZvRowsModel::forGadget<PartyDocument>("id", this);
    /** The payments of those documents (Transaction rows keyed by id); loading until they are known. */
    ZvRowsModel* m_transactionRows = ZvRowsModel::forGadget<Transaction>("id", this);
    std::optional<QString> m_transactionsError;
    bool m_transactionsRunning = false;
    int m_tab = 0;
};
