/*
 * Creates credits and payment plans with their instalments, relative to the current month so that
 * the lists hold past, current and future due dates whenever they are built. Credits come from a
 * fixed table and plans from index arithmetic; both pass through scheduleOf, which works out
 * amounts and instalment statuses, and the parent's totals or final status are then taken from
 * that schedule. addGeneratedFinancing is the entry for DemoData and does nothing on a second
 * call. generatedCredits stands apart: it returns plain rows without schedules and stores nothing.
 */
#include "generated_financing.h"

#include "demo_data.h"
#include "route_helpers.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kCredits = u"financing_credits"_s;
const QString kCreditInstallments = u"financing_credit_installments"_s;
const QString kCreditFiles = u"financing_credit_files"_s;
const QString kPlans = u"financing_payment_plans"_s;
const QString kPlanInstallments = u"financing_plan_installments"_s;

// Any frequency other than "quarterly" or "yearly" counts as monthly.
int monthsPerStep(const QString& frequency)
{
    return frequency == "quarterly"_L1 ? 3 : frequency == "yearly"_L1 ? 12 : 1;
}

// Amounts are in euros and `rate` is the yearly percentage. `count` is the number of instalments,
// not of months: 20 quarterly ones run for five years.
struct CreditSeed {
    const char16_t* reference; // empty: none
    const char16_t* name;
    const char16_t* lender;
    const char16_t* direction;
    const char16_t* type;
    const char16_t* typeLabel;
    double amount;
    double rate;
    int count;
    const char16_t* frequency;
    int monthsAgo; // the first due date, counted back from this month
    const char16_t* status;
    const char16_t* description;
};

// The statuses of a schedule: due dates before today paid, the others pending; a cancelled credit's future ones
// cancelled, a completed one paid to the end; `unpaidBack` leaves that many of the latest past ones unpaid (overdue).
struct ScheduleRule {
    QString creditStatus;
    int unpaidBack = 0;
};

/** The instalments of an amount with its simple interest, shares rounded to cents and the remainder on the last one. */
QList<QJsonObject> scheduleOf(double amount, double rate, int count, const QString& frequency, const QDate& first, const ScheduleRule& rule)
{
    // Simple interest on the full amount over the whole term. For 45000 at 3.6% in 20 quarterly
    // steps, 60 months give 8100, so each instalment is 53100 / 20 = 2655, made of 2250 principal
    // and 405 interest. `count` must be at least 1, since the shares divide by it.
    const double interest = roundCents(amount * rate / 100.0 * count / 12.0 * monthsPerStep(frequency));
    const double share = roundCents((amount + interest) / count);
    const double principalShare = roundCents(amount / count);
    const QDate today = QDate::currentDate();
    // Due dates rise with i, so the past ones are exactly the first pastCount rows; the status
    // choice below relies on that. An instalment due today is not past yet.
    int pastCount = 0;
    for (int i = 0; i < count; ++i)
        pastCount += first.addMonths(i * monthsPerStep(frequency)) < today ? 1 : 0;
    QList<QJsonObject> rows;
    double given = 0.0;
    double principalGiven = 0.0;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // The last row takes whatever the rounded shares left over, so the rows add up to the full
        // sum. 2369.35 in 7 parts gives six of 338.48 and a last one of 338.47. The principal is
        // closed the same way, and the interest is the difference between the two.
        const double rowAmount = last ? roundCents(amount + interest - given) : share;
        const double principal = last ? roundCents(amount - principalGiven) : principalShare;
        given += rowAmount;
        principalGiven += principal;
        // Counted from the first date and not from the previous row: a date shortened by February,
        // say from the 31st to the 28th, goes back to the 31st in March.
        const QDate due = first.addMonths(i * monthsPerStep(frequency));
        // The order of the tests matters. "completed" wins over the dates, and a past date is
        // tested before "cancelled", so a cancelled credit keeps its earlier payments. With 14
        // past rows and unpaidBack 1, row 13 is overdue and rows 0 to 12 are paid. A paused credit
        // gets no case of its own: its future rows stay pending.
        QString status = u"pending"_s;
        if (rule.creditStatus == "completed"_L1)
            status = u"paid"_s;
        else if (due < today)
            status = i >= pastCount - rule.unpaidBack ? u"overdue"_s : u"paid"_s;
        else if (rule.creditStatus == "cancelled"_L1)
            status = u"cancelled"_s;
        const bool paid = status == "paid"_L1;
        rows.append(QJsonObject { { u"installment_number"_s, i + 1 }, { u"due_date"_s, due.toString(Qt::ISODate) }, { u"amount"_s, rowAmount },
            { u"principal_amount"_s, principal }, { u"interest_amount"_s, roundCents(rowAmount - principal) }, { u"status"_s, status },
            { u"paid_date"_s, paid ? QJsonValue(due.toString(Qt::ISODate)) : QJsonValue() }, { u"amount_paid"_s, paid ? rowAmount : 0.0 } });
    }
    return rows;
}

// Stores each seed as a credit with its instalments. `thisMonth` must be the first day of a month,
// as the due dates are day offsets from it.
void addCredits(DemoData& data, const QDate& thisMonth)
{
    // The position in this table sets the id, from 101 up. The late instalment below is tied to
    // 102 and the two files to 104, so new seeds belong at the end unless those ids are changed
    // too.
    static const CreditSeed seeds[] = {
        { u"CR-2024-004", u"Crédit hypothécaire de l'atelier", u"Belfius Banque", u"borrowed", u"immobilier", u"Immobilier", 185000, 2.95, 240, u"monthly", 30,
            u"active", u"Achat du rez commercial, rue des Tanneurs" },
        { u"CR-2025-005", u"Prêt camionnette", u"ING Belgique", u"borrowed", u"auto", u"Automobile", 32400, 4.1, 36, u"monthly", 14, u"active",
            u"Renault Master L2H2 de livraison" },
        { u"CR-2023-006", u"Prêt à tempérament mobilier", u"Crelan", u"borrowed", u"consommation", u"Consommation", 6000, 6.5, 24, u"monthly", 30, u"completed",
            u"Mobilier de la salle d'attente" },
        { u"CR-2026-007", u"Crédit d'investissement four", u"KBC Bank", u"borrowed", u"professionnel", u"Professionnel", 45000, 3.6, 20, u"quarterly", 9,
            u"active", u"Four à sole et chambre de pousse" },
        { u"CR-2025-008", u"Leasing copieur", u"Grenke Location", u"borrowed", u"leasing", u"Leasing", 7200, 0, 60, u"monthly", 20, u"paused",
            u"Copieur couleur A3, suspendu pendant le litige de maintenance" },
        { u"CR-2026-009", u"Facilité de caisse", u"Argenta", u"borrowed", u"autre", u"Autre", 10000, 5.2, 12, u"monthly", 2, u"cancelled",
            u"Remplacée par la ligne de crédit KBC" },
        { u"", u"Prêt à un associé", u"Julien Marchal", u"granted", u"autre", u"Autre", 5000, 0, 10, u"monthly", 4, u"active",
            u"Avance sur dividendes, sans intérêt" },
        { u"CR-2026-011", u"Avance de trésorerie", u"Atelier Lumen SRL", u"granted", u"professionnel", u"Professionnel", 8000, 2.0, 8, u"quarterly", 12,
            u"active", u"Avance à un partenaire pour le salon de printemps" },
        { u"CR-2025-012", u"Prêt au personnel", u"Sarah Dubois", u"granted", u"consommation", u"Consommation", 1500, 0, 6, u"monthly", 10, u"completed",
            u"Prêt pour l'achat d'un vélo électrique" },
        { u"CR-2025-013", u"Prêt pour le dépôt", u"Van Hove Immo SRL", u"granted", u"immobilier", u"Immobilier", 60000, 3.0, 10, u"yearly", 13, u"paused",
            u"Achat du dépôt partagé, remboursements suspendus un an" },
    };
    qint64 id = 101;
    qint64 installmentId = 10001;
    for (const CreditSeed& seed : seeds) {
        const QString frequency = QString::fromUtf16(seed.frequency);
        const QString status = QString::fromUtf16(seed.status);
        // Due dates fall on the 5th of the month.
        const QDate first = thisMonth.addMonths(-seed.monthsAgo).addDays(4);
        // The camionnette's instalment of last month is still unpaid.
        const ScheduleRule rule { status, id == 102 ? 1 : 0 };
        // With one instalment left unpaid, it is the latest one due before today that is overdue:
        // last month's up to the 5th, this month's from the 6th on.
        const QList<QJsonObject> schedule = scheduleOf(seed.amount, seed.rate, seed.count, frequency, first, rule);
        double paid = 0.0;
        double remaining = 0.0;
        // Each row is a copy, so the ids added here do not reach `schedule`, which is read again
        // for the instalment amount.
        for (QJsonObject row : schedule) {
            paid += row.value(u"amount_paid"_s).toDouble();
            // The remaining sum counts principal only, while the paid sum includes interest. After
            // three paid quarters the oven credit shows 7965 paid and 17 * 2250 = 38250 remaining.
            // Cancelled rows are no longer owed; overdue ones still are.
            if (row.value(u"status"_s).toString() != "paid"_L1 && row.value(u"status"_s).toString() != "cancelled"_L1)
                remaining += row.value(u"principal_amount"_s).toDouble();
            row.insert(u"id"_s, installmentId++);
            row.insert(u"credit_id"_s, id);
            data.insert(kCreditInstallments, row);
        }
        const QString reference = QString::fromUtf16(seed.reference);
        // "installment_amount" is the first row's; the last row can differ by some cents. A seed
        // without a reference gets null for the reference and the contract number, while
        // CR-2024-004 becomes contract CT-2024-004.
        data.insert(kCredits,
            QJsonObject { { u"id"_s, id }, { u"shop_id"_s, 1 }, { u"direction"_s, QString::fromUtf16(seed.direction) },
                { u"reference"_s, reference.isEmpty() ? QJsonValue() : QJsonValue(reference) }, { u"name"_s, QString::fromUtf16(seed.name) },
                { u"lender_name"_s, QString::fromUtf16(seed.lender) }, { u"credit_type"_s, QString::fromUtf16(seed.type) },
                { u"credit_type_label"_s, QString::fromUtf16(seed.typeLabel) }, { u"borrowed_amount"_s, seed.amount }, { u"interest_rate"_s, seed.rate },
                { u"installments_count"_s, seed.count }, { u"frequency"_s, frequency }, { u"installment_amount"_s, schedule.first().value(u"amount"_s) },
                { u"remaining"_s, roundCents(remaining) }, { u"total_paid"_s, roundCents(paid) }, { u"start_date"_s, first.toString(Qt::ISODate) },
                { u"status"_s, status }, { u"description"_s, QString::fromUtf16(seed.description) },
                { u"contract_number"_s, reference.isEmpty() ? QJsonValue() : QJsonValue(QString(u"CT-"_s + reference.mid(3))) },
                { u"bank_account_name"_s, u"Compte à vue professionnel"_s }, { u"insurance_amount"_s, 0 }, { u"fees_amount"_s, 0 } });
        ++id;
    }
    // The oven's contract and the photo of its delivery note.
    data.insert(kCreditFiles,
        QJsonObject { { u"id"_s, 101 }, { u"credit_id"_s, 104 }, { u"file_name"_s, u"contrat-credit-kbc.pdf"_s },
            { u"url"_s, u"/storage/credits/101/contrat-credit-kbc.pdf"_s }, { u"size"_s, 246784 }, { u"size_formatted"_s, u"241 Ko"_s },
            { u"file_extension"_s, u"pdf"_s }, { u"mime"_s, u"application/pdf"_s }, { u"year"_s, thisMonth.addMonths(-9).year() },
            { u"created_at"_s, QString(thisMonth.addMonths(-9).addDays(1).toString(Qt::ISODate) + u"T09:30:00Z"_s) } });
    data.insert(kCreditFiles,
        QJsonObject { { u"id"_s, 102 }, { u"credit_id"_s, 104 }, { u"file_name"_s, u"bon-livraison-four.png"_s },
            { u"url"_s, u"/storage/credits/102/bon-livraison-four.png"_s }, { u"size"_s, 1398101 }, { u"size_formatted"_s, u"1,3 Mo"_s },
            { u"file_extension"_s, u"png"_s }, { u"mime"_s, u"image/png"_s }, { u"year"_s, thisMonth.addMonths(-8).year() },
            { u"created_at"_s, QString(thisMonth.addMonths(-8).addDays(11).toString(Qt::ISODate) + u"T16:05:00Z"_s) } });
}

// Stores 28 plans, customers' at even indexes and suppliers' at odd ones, with the same need for
// `thisMonth` to be a first day.
void addPlans(DemoData& data, const QDate& thisMonth)
{
    struct Party {
        qint64 id;
        const char16_t* name;
    };
    static const Party customers[] = { { 101, u"Boulangerie Lemaire SRL" }, { 102, u"Brouwerij Van den Broeck BV" }, { 103, u"Cabinet Mertens & Associés" },
        { 104, u"Julie Lambert" }, { 105, u"Garage Delvaux SA" }, { 106, u"Les Jardins Partagés ASBL" } };
    static const Party suppliers[]
        = { { 201, u"Papeterie Collignon SRL" }, { 202, u"Ardenne Télécom SA" }, { 203, u"Imprimerie Hayoit SRL" }, { 204, u"Wallonie Hosting SRL" } };
    // The lengths 7 and 5 of this table and the next share no factor, so statuses and frequencies
    // meet in changing pairs.
    static const char16_t* const statuses[] = { u"active", u"active", u"completed", u"active", u"paused", u"active", u"cancelled" };
    static const char16_t* const frequencies[] = { u"monthly", u"monthly", u"quarterly", u"monthly", u"monthly" };
    static const char16_t* const payments[] = { u"Virement bancaire", u"Domiciliation", u"Espèces" };
    qint64 installmentId = 20001;
    for (int i = 0; i < 28; ++i) {
        const qint64 id = 101 + i;
        const bool customer = i % 2 == 0;
        // Halving i gives each side its own run of 0, 1, 2 and so on, so both party tables are
        // walked without gaps.
        const Party party = customer ? customers[i / 2 % 6] : suppliers[i / 2 % 4];
        // Not const, because the schedule can still turn it into "completed" below.
        QString status = QString::fromUtf16(statuses[i % 7]);
        const QString frequency = QString::fromUtf16(frequencies[i % 5]);
        // Between 2 and 12 instalments: i = 1 gives 7, i = 2 gives 12.
        const int count = 2 + (i * 5) % 11;
        const double total = roundCents(450.0 + (i * 7919) % 6000 + (i % 4) * 0.35);
        // The day lies between the 10th and the 26th, which every month has, so no due date is
        // shortened.
        const QDate first = thisMonth.addMonths(-(i % 9)).addDays(9 + i % 17);
        // Every sixth plan, from i = 3, has its latest past instalment overdue. That has no effect
        // on a plan whose status is already "completed", as scheduleOf then marks every row paid.
        const ScheduleRule rule { status, i % 6 == 3 ? 1 : 0 };
        const QList<QJsonObject> schedule = scheduleOf(total, 0, count, frequency, first, rule);
        // A running plan whose every instalment is paid has ended.
        if (status != "cancelled"_L1
            && std::all_of(schedule.cbegin(), schedule.cend(), [](const QJsonObject& row) { return row.value(u"status"_s).toString() == "paid"_L1; }))
            status = u"completed"_s;
        // Plans carry no interest, so the principal would only repeat the amount and the interest
        // would be 0; both keys are removed. By now the status is final: plan 109 has nine monthly
        // dates ending on the 18th of this month, so it is stored as active through the 18th and
        // as completed from the 19th.
        for (QJsonObject row : schedule) {
            row.remove(u"principal_amount"_s);
            row.remove(u"interest_amount"_s);
            row.insert(u"id"_s, installmentId++);
            row.insert(u"plan_id"_s, id);
            data.insert(kPlanInstallments, row);
        }
        const QString name = QString::fromUtf16(party.name);
        // "customer_name" holds the other party's name in both cases, the supplier's too; "type"
        // tells which one it is.
        QJsonObject plan { { u"id"_s, id }, { u"shop_id"_s, 1 }, { u"reference"_s, u"PP-%1-%2"_s.arg(first.year()).arg(id, 3, 10, QLatin1Char('0')) },
            { u"name"_s, QString((customer ? u"Échelonnement "_s : u"Plan d'apurement "_s) + name) }, { u"type"_s, customer ? u"customer"_s : u"supplier"_s },
            { u"customer_name"_s, name }, { u"total_amount"_s, total }, { u"installments_count"_s, count }, { u"frequency"_s, frequency },
            { u"start_date"_s, first.toString(Qt::ISODate) }, { u"status"_s, status }, { u"interest_rate"_s, 0 },
            { u"payment_type_name"_s, QString::fromUtf16(payments[i % 3]) } };
        // Only the id key of the plan's own side is present; the other is left out, not set to
        // null.
        plan.insert(customer ? u"customer_id"_s : u"supplier_id"_s, party.id);
        if (i % 3 != 2)
            plan.insert(u"description"_s, customer ? u"Paiement échelonné de factures en retard"_s : u"Étalement accordé par le fournisseur"_s);
        data.insert(kPlans, plan);
    }
}

} // namespace

void addGeneratedFinancing(DemoData& data)
{
    // Credit 101 is the first row addCredits writes, so its presence means the set is already
    // there. Adding it again would double the instalments and plans as well.
    if (!data.record(kCredits, 101).isEmpty())
        return;
    const QDate today = QDate::currentDate();
    const QDate thisMonth(today.year(), today.month(), 1);
    addCredits(data, thisMonth);
    addPlans(data, thisMonth);
}

// Credits built from the index alone, for as many rows as asked, with ids from `firstId` up. A
// count of zero or less gives an empty array.
QJsonArray generatedCredits(int count, qint64 firstId)
{
    static const char16_t* const types[] = { u"immobilier", u"auto", u"consommation", u"professionnel", u"leasing", u"autre" };
    static const char16_t* const statuses[] = { u"active", u"active", u"completed", u"paused", u"cancelled" };
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        const qint64 id = firstId + i;
        // i * 7919 is computed as int, which holds up to i = 271181. The instalment is the amount
        // over the count, without interest: i = 5 gives 39595 / 17 = 2329.12.
        QJsonObject row { { u"id"_s, id }, { u"shop_id"_s, 1 }, { u"direction"_s, u"borrowed"_s }, { u"name"_s, u"Crédit %1"_s.arg(i + 1) },
            { u"lender_name"_s, u"Banque %1"_s.arg(i % 37) }, { u"credit_type"_s, QString::fromUtf16(types[i % 6]) },
            { u"contract_number"_s, u"C-%1"_s.arg(i * 7) }, { u"borrowed_amount"_s, double((i * 7919) % 100000) }, { u"interest_rate"_s, double(i % 9) / 2.0 },
            { u"installments_count"_s, 12 + i % 48 }, { u"frequency"_s, u"monthly"_s },
            { u"installment_amount"_s, roundCents(double((i * 7919) % 100000) / (12 + i % 48)) }, { u"status"_s, QString::fromUtf16(statuses[i % 5]) } };
        // Every tenth row has no "reference" key and every fourth no "start_date", so readers of
        // these rows must cope with absent keys, not just nulls.
        if (i % 10)
            row.insert(u"reference"_s, u"CR-%1"_s.arg(i + 1, 5, 10, QLatin1Char('0')));
        // The years run from 2020 to 2026: i = 5 gives 2025-06-01.
        if (i % 4)
            row.insert(u"start_date"_s, u"20%1-%2-01"_s.arg(20 + i % 7).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
        rows.append(row);
    }
    return rows;
}
