#pragma once

#include "data/models/dashboard_summary.h"
#include "features/dashboard/dashboard_data_controller.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The VAT balance the key-figure cards show: the remaining due when it is not nil, else the due. */
struct DashboardVatBalance {
    double value = 0.0;

    [[nodiscard]] static DashboardVatBalance of(const DashboardVat& vat);
    [[nodiscard]] bool recoverable() const { return value < -0.005; }
    [[nodiscard]] double amount() const;
    /** "TVA à récupérer" or "TVA due à l'État", translated. */
    [[nodiscard]] QString label() const;
    /** "none" below half a cent, "recoverable" or "due". */
    [[nodiscard]] QString tone() const;
};

/** The franchise gauge: the share of the threshold the year's turnover has used, 0 … 100. */
struct DashboardFranchise {
    int percent = 0;

    [[nodiscard]] static DashboardFranchise of(double threshold, double yearHt);
    /** "red" from 90, "amber" from 75, else "green". */
    [[nodiscard]] QString tone() const;
};

/** The VAT card's deadline line: only with the days left and a deadline. */
struct DashboardVatDeadline {
    int daysLeft = 0;
    QDate deadline;

    [[nodiscard]] static std::optional<DashboardVatDeadline> of(const DashboardVat& vat);
    /** "En retard de N jours", "Dernier jour !" or "Encore N jours", translated. */
    [[nodiscard]] QString status() const;
    /** "late", "today" or "ahead". */
    [[nodiscard]] QString tone() const;
};

/** One means of payment of the period and its amount. */
struct DashboardTransactionType {
    QString name;
    double amount = 0.0;
};

/** The three largest means of payment above half a cent; an amount that does not read as a number counts 0. */
[[nodiscard]] QList<DashboardTransactionType> dashboardTransactionTypes(const QList<QJsonObject>& types);

/** Growth of the profit against the previous period in percent; none without the previous report. */
[[nodiscard]] std::optional<double> dashboardProfitGrowth(std::optional<double> previousProfit, double currentProfit);

/** "↑ 12,5%" / "↓ 3,0%", or "Pas de comparaison" (translated) without growth. */
[[nodiscard]] QString dashboardGrowthText(std::optional<double> growth);

/** Columns of the summary tiles for a width: 4 from 900, 2 from 360, else 1. */
[[nodiscard]] int dashboardSummaryColumns(qreal width);

/**
 * The figures of the key-figure cards and of the statistics overview tile, read from the data
 * controller at each change of the blocks they are made of (each map notifies for its own): zeros, "Pas de comparaison" and no balance row while a block
 * has not loaded.
 */
class DashboardStatFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DashboardController* controller READ controller WRITE setController NOTIFY controllerChanged)
    /** {ttc, ht, today, invoiceCount}; today and invoiceCount null while not read. */
    Q_PROPERTY(QVariantMap sales READ sales NOTIFY salesChanged)
    /** {franchise, balance, balanceLabel, balanceTone, recoverable, collected, deductible, remainingDue, advance,
     *  declarationsBalance, threshold, yearHt, franchisePercent, franchiseTone, franchiseLeft, hasDeadline,
     *  deadlineStatus, deadlineTone, deadline}. */
    Q_PROPERTY(QVariantMap vat READ vat NOTIFY vatChanged)
    /** {total, bankLinked, bankExpired, bankBalance, unpaidTotal, types: [{name, amount}]}. */
    Q_PROPERTY(QVariantMap transactions READ transactions NOTIFY transactionsChanged)
    /** {profit, ratio, hasGrowth, growth, growthText, previousStart, previousEnd, hasPreviousProfit, previousProfit}. */
    Q_PROPERTY(QVariantMap profit READ profit NOTIFY profitChanged)

public:
    explicit DashboardStatFigures(QObject* parent = nullptr);

    [[nodiscard]] DashboardController* controller() const { return m_controller; }
    void setController(DashboardController* controller);

    [[nodiscard]] QVariantMap sales() const;
    [[nodiscard]] QVariantMap vat() const;
    [[nodiscard]] QVariantMap transactions() const;
    [[nodiscard]] QVariantMap profit() const;

    /** The bank part of the treasury: status total, else the meta's bank total, else the summary's, else 0. */
    [[nodiscard]] static double bankBalance(const DashboardController& controller);

Q_SIGNALS:
    void controllerChanged();
    /** After the signals of the maps of one change, whichever they were. */
    void changed();
    void salesChanged();
    void vatChanged();
    void transactionsChanged();
    void profitChanged();

private:
    /** Tells the maps made of those blocks, then `changed`. */
    void follow(DashboardController::Blocks blocks);

    QPointer<DashboardController> m_controller;
    QMetaObject::Connection m_connection;
};

/** QML's face of the figure cards' formats: money, whole euros, percent, plain numbers; the summary tiles' columns; files. */
class DashboardFigureText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** "1 234,50 €". */
    Q_INVOKABLE static QString money(double value);
    /** "1 235 €". */
    Q_INVOKABLE static QString moneyInt(double value);
    /** "12,5%". */
    Q_INVOKABLE static QString percent(double value);
    /** "1 234,50". */
    Q_INVOKABLE static QString number(double value);
    Q_INVOKABLE static int summaryColumns(qreal width) { return dashboardSummaryColumns(width); }
    /** Opens a backend file address through the page context, only when it is a web (http or https) address. */
    Q_INVOKABLE static void openFile(PageContext* context, const QString& address);
};
