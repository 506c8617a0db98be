#pragma once

#include "data/models/bank_sync_status.h"
#include "data/models/transaction.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The web front end's base address, without a trailing "/". */
[[nodiscard]] QString dashboardWebBaseUrl();

/** A stored path behind the web front end's address: one leading "/", runs of "/" made one; an address starting with "http" as it is. */
[[nodiscard]] QString dashboardBankMedia(const QString& path, const QString& webBaseUrl = dashboardWebBaseUrl());

/** Like dashboardBankMedia but only "http://" and "https://" addresses are kept as they are; none for an absent or empty path. */
/** Whether an optional text of an answer is there and not empty. */
[[nodiscard]] bool dashboardHasText(const std::optional<QString>& text);
[[nodiscard]] std::optional<QString> dashboardMediaUrl(const std::optional<QString>& path, const QString& webBaseUrl = dashboardWebBaseUrl());

/**
 * The bank card's colour texts: "#" removed and trimmed, three digits doubled, six digits made opaque,
 * any other length read as it is (a 32-bit ARGB value); none when absent or not hexadecimal.
 */
[[nodiscard]] std::optional<QColor> dashboardBankHex(const std::optional<QString>& text);

/** The IBAN without spaces, its last four characters when longer; empty without IBAN. */
[[nodiscard]] QString dashboardIbanTail(const std::optional<QString>& iban);

/** The first synchronised account a transaction belongs to: by account id, then IBAN tail, then bank name or label. */
[[nodiscard]] std::optional<BankAccount> dashboardBankAccountFor(const std::optional<BankSyncStatus>& status, const Transaction& transaction);

/** The share of sales against purchases for the balance card; amounts not above 0 (or not finite) count 0. */
struct BalanceSplit {
    double salesShare = 50.0;
    bool empty = true;

    [[nodiscard]] static BalanceSplit compute(double sales, double purchases);
};

/** The bank cards' shares: each positive amount's percent of the positive balances plus cash (at least 0.01), rounded. */
[[nodiscard]] int dashboardBankShare(double amount, double base);
[[nodiscard]] double dashboardBankShareBase(const QList<double>& balances, double cash);

/**
 * The bank link card's and balance card's figures over the data controller, read at each change
 * of the blocks they are made of: linked and expired flags, the accounts as the chips and cards show them, cash and total.
 */
class DashboardBankFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DashboardController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool linked READ linked NOTIFY changed)
    Q_PROPERTY(bool expired READ expired NOTIFY changed)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
    /** {title, name, ibanTail, compactSubtitle, cardSubtitle, color, logo, logoRef, balance, unread, share} per account, by position. */
    Q_PROPERTY(ZvRowsModel* accounts READ accountsModel CONSTANT)
    Q_PROPERTY(double cash READ cash NOTIFY changed)
    Q_PROPERTY(int cashShare READ cashShare NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)
    Q_PROPERTY(double salesHt READ salesHt NOTIFY changed)
    Q_PROPERTY(double purchasesHt READ purchasesHt NOTIFY changed)
    Q_PROPERTY(double salesShare READ salesShare NOTIFY changed)
    Q_PROPERTY(bool balanceEmpty READ balanceEmpty NOTIFY changed)

public:
    explicit DashboardBankFigures(QObject* parent = nullptr);

    [[nodiscard]] DashboardController* controller() const { return m_controller; }
    void setController(DashboardController* controller);

    [[nodiscard]] bool linked() const;
    [[nodiscard]] bool expired() const;
    [[nodiscard]] int unreadCount() const;
    [[nodiscard]] QVariantList accounts() const;
    [[nodiscard]] ZvRowsModel* accountsModel() const { return m_accounts; }
    /** The meta's cash balance, else the summary's treasury cash, else 0. */
    [[nodiscard]] double cash() const;
    [[nodiscard]] int cashShare() const;
    [[nodiscard]] double total() const;
    [[nodiscard]] double salesHt() const;
    [[nodiscard]] double purchasesHt() const;
    [[nodiscard]] double salesShare() const { return BalanceSplit::compute(salesHt(), purchasesHt()).salesShare; }
    [[nodiscard]] bool balanceEmpty() const { return BalanceSplit::compute(salesHt(), purchasesHt()).empty; }

Q_SIGNALS:
    void controllerChanged();
    void changed();

private:
    [[nodiscard]] double shareBase() const;

    QPointer<DashboardController> m_controller;
    QMetaObject::Connection m_connection;
    ZvRowsModel* m_accounts;
};
