#pragma once

#include "data/models/bank_sync_status.h"
#include "data/models/transaction.h"
#include "data/models/unpaid_document.h"
#include "features/dashboard/dashboard_analytics.h"
#include "features/dashboard/dashboard_data_controller.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** Whether a transaction takes money out: flagged as an expense, cash out, of type "expense" or negative. */
[[nodiscard]] bool dashboardIsExpense(const Transaction& transaction);

/**
 * The recent transactions card's row: {expense, title, linked, path, subtitle, date, amount, bankCircle,
 * circleColor, circleImage, typeImage, hasBadge, badgeColor, badgeImage}; `path` is empty without a document.
 */
[[nodiscard]] QVariantMap dashboardTransactionRow(const Transaction& transaction, const std::optional<BankSyncStatus>& status);

/** The best seller's stock gauge: {percent, color}. */
struct DashboardStockGauge {
    double percent = 0.0;
    QColor color;

    [[nodiscard]] static DashboardStockGauge of(const BestSellerEntry& entry);
};

/** The unpaid invoices table's row at a moment: {number, party, logo, due, overdue, daysLate, remaining, total, fileUrl}. */
[[nodiscard]] QVariantMap dashboardUnpaidRow(const UnpaidDocument& document, const QDateTime& now);

/** Whether a backend file address may be handed to the system: a web address (http or https) with a host. */
[[nodiscard]] bool dashboardIsWebFileUrl(const QString& address);

/** The list cards' rows over the data controller: recent transactions, best sellers, unpaid invoices. */
class DashboardListFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DashboardController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QVariantList transactions READ transactions NOTIFY changed)
    /** {name, quantity, price, image, productId, hasStock (a catalogue product), stockPercent, stockColor, stock} per best seller. */
    Q_PROPERTY(QVariantList bestSellers READ bestSellers NOTIFY changed)
    Q_PROPERTY(bool bestSellersComputing READ bestSellersComputing NOTIFY changed)
    Q_PROPERTY(QVariantList unpaid READ unpaid NOTIFY changed)
    /** The summary's unpaid invoice count when loaded, else the list's length. */
    Q_PROPERTY(int unpaidCount READ unpaidCount NOTIFY changed)

public:
    explicit DashboardListFigures(QObject* parent = nullptr);

    [[nodiscard]] DashboardController* controller() const { return m_controller; }
    void setController(DashboardController* controller);
    /** Fixes the moment the unpaid rows are compared with (tests); invalid goes back to the clock. */
    void setNow(const QDateTime& now);

    [[nodiscard]] QVariantList transactions() const;
    [[nodiscard]] QVariantList bestSellers() const;
    [[nodiscard]] bool bestSellersComputing() const;
    [[nodiscard]] QVariantList unpaid() const;
    [[nodiscard]] int unpaidCount() const;

    /** Opens an invoice's file with the system, only when it is a web address; anything else is ignored. */
    static void openFile(PageContext& context, const QString& address);

Q_SIGNALS:
    void controllerChanged();
    void changed();

private:
    QPointer<DashboardController> m_controller;
    QMetaObject::Connection m_connection;
    QDateTime m_now;
};
