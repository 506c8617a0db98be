#pragma once

#include "app/pages/page_state.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>
#include <optional>

class QTimer;
struct Bank;

/**
 * Opens the bank page's connection modal (BankConnectBody): without `aspsp` the bank picker, closed with the bank
 * tapped ({ name, country, psuTypes }); with it that bank's consent, titled "Connecter <bank>" ("Reconnecter <bank>"
 * for an expired consent), closed with true once the bank is linked. The value it closed with, invalid when dismissed
 * (or without a context, through which it opens).
 */
QCoro::Task<QVariant> showBankConnectModal(QPointer<PageContext> context, QString aspsp, QString country, QStringList psuTypes, bool reconnect);

/** Folds a bank name for the picker's search: lower case, the accented letters of French read without their accent. */
[[nodiscard]] QString bankPickerNorm(const QString& text);

/**
 * The connection of a bank on the bank page: the banks the backend offers (fetched once, sorted by name, searched
 * without regard to case or accents), the account type, and the consent: the connection is started on the backend,
 * its address opened in the browser, and its status asked every 3 s until the bank answers, the modal closes or
 * 300 s have passed.
 */
class BankConnectFlow : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool banksLoading READ banksLoading NOTIFY banksChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY banksChanged)
    /** The banks the query lets through: maps of name, country, psuTypes, bgColor, logo. */
    Q_PROPERTY(QVariantList banks READ banks NOTIFY banksChanged)
    /** The chosen bank's name (the ASPSP sent); empty while none is chosen. */
    Q_PROPERTY(QString aspsp READ aspsp NOTIFY bankChosen)
    /** "business" or "personal". */
    Q_PROPERTY(QString psu READ psu WRITE setPsu NOTIFY stateChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY bankChosen)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(QString messageColor READ messageColor NOTIFY stateChanged)
    /** A reconnection: the bank chosen at once (its country and account types below); empty, the bank list loads. */
    Q_PROPERTY(QString reconnectAspsp MEMBER m_reconnectAspsp NOTIFY reconnectChanged)
    Q_PROPERTY(QString reconnectCountry MEMBER m_reconnectCountry NOTIFY reconnectChanged)
    Q_PROPERTY(QStringList reconnectPsuTypes MEMBER m_reconnectPsuTypes NOTIFY reconnectChanged)

public:
    static constexpr std::chrono::milliseconds pollInterval { 3000 };
    static constexpr std::chrono::seconds pollLimit { 300 };

    explicit BankConnectFlow(QObject* parent = nullptr);
    ~BankConnectFlow() override;

    [[nodiscard]] bool banksLoading() const { return m_banksLoading; }
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] QVariantList banks() const;
    [[nodiscard]] QString aspsp() const { return m_aspsp; }
    [[nodiscard]] QString psu() const { return m_psu; }
    void setPsu(const QString& psu);
    [[nodiscard]] QString hint() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString messageColor() const { return m_messageColor; }

    /** Fetches the bank list once; a failure gives an empty list. */
    Q_INVOKABLE void loadBanks();
    QCoro::Task<> loadBanksTask();
    /** Chooses a bank (its country, else "BE", and its account types, else "business" only). */
    Q_INVOKABLE void choose(const QString& name, const QString& country, const QStringList& psuTypes);
    /** "Sur cet appareil": starts the connection and follows it. */
    Q_INVOKABLE void start();
    QCoro::Task<> startTask();
    /** The modal closed: the poll stops and later answers change nothing. */
    Q_INVOKABLE void cancel();
    /** Shortens the poll's timing (tests). */
    void setTiming(std::chrono::milliseconds interval, std::chrono::milliseconds limit);

Q_SIGNALS:
    void banksChanged();
    void bankChosen();
    void stateChanged();
    /** The bank got linked (after the 900 ms of "Banque connectée !"): the modal closes with true. */
    void linked();
    void reconnectChanged();

protected:
    /** The reconnection's bank, else the bank list. Once. */
    void contextReady() override;

private:
    void setStatus(bool busy, const QString& message, const QString& colour);
    void stopPoll();
    QCoro::Task<> poll(QString token, quint64 attempt);

    QList<QVariantMap> m_banks;
    bool m_banksLoaded = false;
    bool m_banksLoading = false;
    QString m_query;
    QString m_aspsp;
    QString m_country = QStringLiteral("BE");
    QStringList m_psuTypes;
    QString m_psu = QStringLiteral("business");
    bool m_busy = false;
    QString m_message;
    QString m_messageColor = QStringLiteral("#6b7280");
    QTimer* m_timer;
    quint64 m_attempt = 0; // each start, and each end of a poll, moves it on: answers of an older one are dropped
    std::chrono::milliseconds m_interval = pollInterval;
    std::chrono::milliseconds m_limit = pollLimit;
    std::chrono::milliseconds m_elapsed { 0 };
    QString m_token;
    QString m_reconnectAspsp;
    QString m_reconnectCountry = QStringLiteral("BE");
    QStringList m_reconnectPsuTypes;
};
