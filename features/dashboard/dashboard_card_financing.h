#pragma once

#include "data/models/credit.h"
#include "data/models/installment.h"
#include "data/models/payment_plan.h"
#include "data/repositories/credits_repository.h"
#include "data/repositories/payment_plans_repository.h"
#include "features/dashboard/today_tasks_data.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

/** What the financing cards (credits, payment plans, monthly expenses) compute from the controller's feeds. */
namespace DashboardFinancing {

/** The unpaid instalment with a due date that falls first; none when there is none. */
[[nodiscard]] std::optional<Installment> nextInstallment(const QList<Installment>& installments);
/** The raw "paid_installments_count" read as a base-10 integer, else the number of paid instalments. */
[[nodiscard]] int paidCount(const QJsonObject& raw, const QList<Installment>& installments);
/** The record's progress when it has one, else paid / total × 100 (0 without instalments). */
[[nodiscard]] double progress(const std::optional<double>& progressPercent, int paid, qint64 total);

/** One credit type of the credits card: translated label, icon code point (regular or solid), square and icon colours. */
struct CreditType {
    QString key;
    QString label; // French
    uint icon = 0;
    bool regular = false;
    QString background;
    QString color;
};
/** The entry of a type key (exact match); "autre" for an absent or unknown key. */
[[nodiscard]] CreditType creditType(const std::optional<QString>& key);

/** A row of the credits or payment plans list as the view shows it (title, subtitle, counts, dates, amounts, colours, late flag). */
[[nodiscard]] QVariantMap creditRow(const Credit& credit, const QDate& today);
[[nodiscard]] QVariantMap planRow(const PaymentPlan& plan, const QDate& today);

/** Sorted by next due date, the ones without counting as 31 December 2099. */
[[nodiscard]] QList<Credit> sortedCredits(QList<Credit> credits);
[[nodiscard]] QList<PaymentPlan> sortedPlans(QList<PaymentPlan> plans);

/** The payment plans card's figures. */
struct PlansSummary {
    double toPay = 0.0;
    double toReceive = 0.0;
    int payCount = 0;
    int receiveCount = 0;
    double monthly = 0.0;
    double average = 0.0;
    qint64 overdue = 0;
};
[[nodiscard]] PlansSummary plansSummary(const std::optional<PaymentPlansFeed>& feed);

/** One segment of the monthly card's share bar: category key, weight 1..1000 and rounded percent. */
struct Share {
    QString key; // "credits", "plans", "fixed"
    int weight = 0;
    int percent = 0;
};
/** The segments of the shown categories whose amount is above 0; none when the total is at most 0.005. */
[[nodiscard]] QList<Share> shares(const MonthlyExpensesData& data);

} // namespace DashboardFinancing
