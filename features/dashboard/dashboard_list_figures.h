#pragma once

#include "data/models/bank_sync_status.h"
#include "data/models/transaction.h"
#include "data/models/unpaid_document.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "features/dashboard/sales_analytics.h"
#include "ui/components/data_table/zv_rows_model.h"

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

/**
 * The list cards' rows over the data controller, as models refilled when the blocks they are made of change: recent
 * transactions, best sellers, unpaid invoices, top customers and top zones.
 */
class DashboardListFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DashboardController* controller READ controller WRITE setController NOTIFY controllerChanged)
    /** dashboardTransactionRow per recent transaction, by position (loading with the controller). */
    Q_PROPERTY(ZvRowsModel* transactions READ transactions CONSTANT)
    /** {name, quantity, price, image, productId, hasStock (a catalogue product), stockPercent, stockColor, stock} per best seller, by position. */
    Q_PROPERTY(ZvRowsModel* bestSellers READ bestSellers CONSTANT)
    Q_PROPERTY(bool bestSellersComputing READ bestSellersComputing NOTIFY changed)
    /** dashboardUnpaidRow per unpaid invoice, keyed by the document's id. */
    Q_PROPERTY(ZvRowsModel* unpaid READ unpaid CONSTANT)
    /** The analytics' top customers and top zones (TopCustomerEntry, TopZoneEntry), by position (loading with the analytics). */
    Q_PROPERTY(ZvRowsModel* topCustomers READ topCustomers CONSTANT)
    Q_PROPERTY(ZvRowsModel* topZones READ topZones CONSTANT)
    /** The summary's unpaid invoice count when loaded, else the list's length. */
    Q_PROPERTY(int unpaidCount READ unpaidCount NOTIFY changed)

public:
    explicit DashboardListFigures(QObject* parent = nullptr);

    [[nodiscard]] DashboardController* controller() const { return m_controller; }
    void setController(DashboardController* controller);
    /** Fixes the moment the unpaid rows are compared with (tests); invalid goes back to the clock. */
    void setNow(const QDateTime& now);

    [[nodiscard]] ZvRowsModel* transactions() const { return m_transactions; }
    [[nodiscard]] ZvRowsModel* bestSellers() const { return m_bestSellers; }
    [[nodiscard]] bool bestSellersComputing() const;
    [[nodiscard]] ZvRowsModel* unpaid() const { return m_unpaid; }
    [[nodiscard]] ZvRowsModel* topCustomers() const { return m_topCustomers; }
    [[nodiscard]] ZvRowsModel* topZones() const { return m_topZones; }
    [[nodiscard]] int unpaidCount() const;

    /** Opens an invoice's file with the system, only when it is a web address; anything else is ignored. */
    static void openFile(PageContext& context, const QString& address);

Q_SIGNALS:
    void controllerChanged();
    void changed();

private:
    [[nodiscard]] QVariantList transactionRows() const;
    [[nodiscard]] QVariantList bestSellerRows() const;
    [[nodiscard]] QVariantList unpaidRows() const;
    /** Rebuilds the lists made of those blocks. */
    void refill(DashboardController::Blocks blocks);
    /** After a notification of the controller: the lists and figures of the blocks it concerns. */
    void follow();

    QPointer<DashboardController> m_controller;
    QMetaObject::Connection m_connection;
    QDateTime m_now;
    ZvRowsModel* m_transactions;
    ZvRowsModel* m_bestSellers;
    ZvRowsModel* m_unpaid;
    ZvRowsModel* m_topCustomers;
    ZvRowsModel* m_topZones;
};
