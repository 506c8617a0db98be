/*
 * Computes the figures of the dashboard's sales, VAT, transactions and profit cards. Small value
 * types and free functions hold the rules, such as which VAT amount counts, the tones and the
 * growth, and work on plain data. DashboardStatFigures puts their results into one map per card,
 * built anew at each call from what the controller holds, and follow emits the signal of each card
 * whose blocks moved. A map that starts to read another block needs that block in its test in
 * follow, or the card goes on showing the old value.
 */
#include "features/dashboard/dashboard_stat_figures.h"

#include "app/formats/zv_formats.h"
#include "core/i18n.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "features/dashboard/dashboard_list_figures.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString withCount(QString text, int days)
{
    // The placeholder is filled after translation, so one translated sentence serves all numbers
    // and may put the number where its language wants it.
    return text.replace(u"{days}"_s, QString::number(days));
}

} // namespace

DashboardVatBalance DashboardVatBalance::of(const DashboardVat& vat)
{
    // What remains due counts unless it is half a cent or less either way; then the due amount
    // stands in. A remainder of 0.004 with 120 due gives 120, a remainder of -30 gives -30.
    return { std::abs(vat.remainingDue) > 0.005 ? vat.remainingDue : vat.due };
}

double DashboardVatBalance::amount() const
{
    // The sign is dropped because label and tone tell the direction.
    return std::abs(value);
}

QString DashboardVatBalance::label() const
{
    return recoverable() ? zvTr(u"TVA à récupérer"_s) : zvTr(u"TVA due à l'État"_s);
}

QString DashboardVatBalance::tone() const
{
    // The test for zero comes before the direction, so that a rounding rest such as -0.003 is
    // shown as neither due nor recoverable.
    if (std::abs(value) < 0.005)
        return u"none"_s;
    return recoverable() ? u"recoverable"_s : u"due"_s;
}

DashboardFranchise DashboardFranchise::of(double threshold, double yearHt)
{
    // Written as a negation so that a NaN threshold is caught along with zero and negative ones.
    // All of these, and a turnover that is not finite, give 0 % and keep the division below
    // defined.
    if (!(threshold > 0) || !std::isfinite(yearHt))
        return { 0 };
    // 746 of a threshold of 1000 is 74.6 % and rounds to 75, which tone already shows as amber.
    // The clamp holds a turnover above the threshold at 100 and a negative one at 0.
    return { int(std::lround(std::clamp(yearHt / threshold * 100.0, 0.0, 100.0))) };
}

QString DashboardFranchise::tone() const
{
    // The bounds are inclusive and apply to the rounded percentage: 75 to 89 is amber, 90 and
    // above red.
    if (percent >= 90)
        return u"red"_s;
    return percent >= 75 ? u"amber"_s : u"green"_s;
}

std::optional<DashboardVatDeadline> DashboardVatDeadline::of(const DashboardVat& vat)
{
    // The end date stands in only when there is no payment deadline; one that is present but
    // invalid gives no result. The days left are taken from the data, not worked out from the
    // date, so without them there is no deadline either.
    const std::optional<QDateTime>& deadline = vat.paymentDeadline ? vat.paymentDeadline : vat.endDate;
    if (!vat.daysLeft || !deadline || !deadline->isValid())
        return std::nullopt;
    return DashboardVatDeadline { int(*vat.daysLeft), deadline->date() };
}

QString DashboardVatDeadline::status() const
{
    // The count is negated for the text: -3 days left reads as 3 days late.
    if (daysLeft < 0)
        return withCount(zvTr(u"En retard de {days} jours"_s), -daysLeft);
    if (daysLeft == 0)
        return zvTr(u"Dernier jour !"_s);
    return withCount(zvTr(u"Encore {days} jours"_s), daysLeft);
}

QString DashboardVatDeadline::tone() const
{
    if (daysLeft < 0)
        return u"late"_s;
    return daysLeft == 0 ? u"today"_s : u"ahead"_s;
}

QList<DashboardTransactionType> dashboardTransactionTypes(const QList<QJsonObject>& types)
{
    QList<DashboardTransactionType> out;
    for (const QJsonObject& type : types) {
        const QJsonValue raw = type.value("amount"_L1);
        // The amount may come as a number or as text, and both take the same way: 12.5 and " 12.50
        // " give 12.5. A missing or unreadable amount becomes 0 and is dropped by the test below,
        // as negative amounts are.
        const QString text = raw.isString() ? raw.toString() : raw.toVariant().toString();
        bool ok = false;
        double amount = text.trimmed().toDouble(&ok);
        // The text "nan" parses with success, hence the second test: NaN is not <= 0.005, so it
        // would pass the filter below and upset the order that the sort relies on.
        if (!ok || std::isnan(amount))
            amount = 0.0;
        if (amount <= 0.005)
            continue;
        const QJsonValue name = type.value("name"_L1);
        out.append({ name.isString() ? name.toString() : name.toVariant().toString(), amount });
    }
    // Sorting has to come before the cut, so that the three largest remain. The stable sort leaves
    // types of equal amount in the order they came in.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.amount > b.amount; });
    if (out.size() > 3)
        out.resize(3);
    return out;
}

std::optional<double> dashboardProfitGrowth(std::optional<double> previousProfit, double currentProfit)
{
    // An unknown previous profit is not the same as one of 0: here there is no comparison, while 0
    // is handled below.
    if (!previousProfit)
        return std::nullopt;
    const double p = *previousProfit;
    const double c = currentProfit;
    // Dividing by the absolute value keeps the sign right after a loss: from -200 to -100 gives
    // 100 / 200 = +50 %, where dividing by -200 would give -50 %.
    if (std::abs(p) >= 0.005)
        return (c - p) / std::abs(p) * 100.0;
    // From a previous profit of about zero no ratio can be formed, so a gain counts as +100 %, a
    // loss as -100 % and zero to zero as 0 %.
    if (std::abs(c) >= 0.005)
        return c > 0 ? 100.0 : -100.0;
    return 0.0;
}

QString dashboardGrowthText(std::optional<double> growth)
{
    if (!growth)
        return zvTr(u"Pas de comparaison"_s);
    // The arrow stands for the sign, so the number is shown without it; a growth of 0 takes the
    // upward arrow.
    return (*growth >= 0 ? u"↑ "_s : u"↓ "_s) + ZvFormats::percent(std::abs(*growth));
}

int dashboardSummaryColumns(qreal width)
{
    // A width of 900 or more gives four columns, 360 up to 900 two and less than that one; there
    // is no step with three.
    if (width >= 900)
        return 4;
    return width >= 360 ? 2 : 1;
}

DashboardStatFigures::DashboardStatFigures(QObject* parent)
    : QObject(parent)
{
}

void DashboardStatFigures::setController(DashboardController* controller)
{
    if (m_controller == controller)
        return;
    disconnect(m_connection);
    m_controller = controller;
    if (controller) {
        // With this object as the context, the connection ends when either side is destroyed.
        m_connection = connect(controller, &DashboardController::changed, this, [this] {
            if (m_controller)
                follow(m_controller->changes());
        });
    }
    Q_EMIT controllerChanged();
    // All blocks are reported because each map now has another source. This also holds for a null
    // controller, when the maps fall back to zeros, nulls and defaults.
    follow(DashboardController::allBlocks());
}

void DashboardStatFigures::follow(DashboardController::Blocks blocks)
{
    // Each map is told only when a block it is made of moved: the analytics, feeds and chart choices leave them all alone.
    using Block = DashboardController::Block;
    // Language is added to each test, so a change of language is told to all four cards.
    const auto any = [blocks](DashboardController::Blocks these) { return bool(blocks & (these | Block::Language)); };
    bool told = false;
    if (any(Block::Summary | Block::TodaySales | Block::InvoiceCount)) {
        Q_EMIT salesChanged();
        told = true;
    }
    if (any(Block::Summary | Block::Vat | Block::Failed)) {
        Q_EMIT vatChanged();
        told = true;
    }
    if (any(Block::Summary | Block::Transactions | Block::BankStatus | Block::TransactionsMeta)) {
        Q_EMIT transactionsChanged();
        told = true;
    }
    if (any(Block::Summary | Block::PreviousFinancials | Block::Period)) {
        Q_EMIT profitChanged();
        told = true;
    }
    // The general signal goes out at most once, after those of the cards, and not at all when no
    // card was concerned.
    if (told)
        Q_EMIT changed();
}

double DashboardStatFigures::bankBalance(const DashboardController& c)
{
    // The sources are asked in order of preference: the bank status, the total that came with the
    // transactions, then the summary's treasury. A total of 0 is an answer and ends the search;
    // only a missing one passes on to the next.
    if (c.bankStatus() && c.bankStatus()->balanceTotal)
        return *c.bankStatus()->balanceTotal;
    if (c.transactionsMeta() && c.transactionsMeta()->bankBalanceTotal)
        return *c.transactionsMeta()->bankBalanceTotal;
    if (c.summary())
        return c.summary()->treasury.bank;
    return 0.0;
}

QVariantMap DashboardStatFigures::sales() const
{
    // Until the summary is there, a default-built value takes its place, so the two totals are
    // plain numbers at all times, unlike the nulls below.
    const DashboardStats stats = m_controller && m_controller->summary() ? m_controller->summary()->stats : DashboardStats {};
    return {
        { u"ttc"_s, stats.totalSalesTtc },
        { u"ht"_s, stats.totalSalesHt },
        // Today's sales and the invoice count come from answers of their own: null (shown "—") until they answer and when they failed.
        { u"today"_s, m_controller && m_controller->todaySales() ? QVariant(*m_controller->todaySales()) : QVariant::fromValue(nullptr) },
        { u"invoiceCount"_s, m_controller && m_controller->invoiceCount() ? QVariant(*m_controller->invoiceCount()) : QVariant::fromValue(nullptr) },
    };
}

QVariantMap DashboardStatFigures::vat() const
{
    const DashboardVat vat = m_controller && m_controller->summary() ? m_controller->summary()->vat : DashboardVat {};
    const DashboardVatBalance balance = DashboardVatBalance::of(vat);
    const DashboardFranchise franchise = DashboardFranchise::of(vat.franchiseThreshold, vat.franchiseYearHt);
    const auto deadline = DashboardVatDeadline::of(vat);
    // The declarations' balance comes from an answer of its own: null (shown "—" with the card's retry) when that read
    // failed, an earlier load's answer included; without declarations to read (none asked yet, or not allowed) none.
    QVariant declarations(0.0);
    if (m_controller && m_controller->isFailed(u"vat"_s))
        declarations = QVariant::fromValue(nullptr);
    else if (m_controller && m_controller->vatFeed())
        declarations = m_controller->vatFeed()->solde;
    // franchiseLeft stops at 0 once the turnover has passed the threshold: 1000 against 1200 gives
    // 0, not -200.
    QVariantMap out {
        { u"franchise"_s, vat.franchise },
        { u"balance"_s, balance.amount() },
        { u"balanceLabel"_s, balance.label() },
        { u"balanceTone"_s, balance.tone() },
        { u"recoverable"_s, balance.recoverable() },
        { u"collected"_s, vat.collected },
        { u"deductible"_s, vat.deductible },
        { u"remainingDue"_s, vat.remainingDue },
        { u"advance"_s, vat.advanceTotal },
        { u"declarationsBalance"_s, declarations },
        { u"threshold"_s, vat.franchiseThreshold },
        { u"yearHt"_s, vat.franchiseYearHt },
        { u"franchisePercent"_s, franchise.percent },
        { u"franchiseTone"_s, franchise.tone() },
        { u"franchiseLeft"_s, std::max(vat.franchiseThreshold - vat.franchiseYearHt, 0.0) },
        { u"hasDeadline"_s, deadline.has_value() },
    };
    // These three keys exist only with a deadline, so a view has to look at hasDeadline before it
    // reads them.
    if (deadline) {
        out.insert(u"deadlineStatus"_s, deadline->status());
        out.insert(u"deadlineTone"_s, deadline->tone());
        out.insert(u"deadline"_s, ZvFormats::dateSlash(deadline->deadline));
    }
    return out;
}

QVariantMap DashboardStatFigures::transactions() const
{
    QVariantList types;
    if (m_controller && m_controller->summary())
        for (const auto& type : dashboardTransactionTypes(m_controller->summary()->transactionsByType))
            types.append(QVariantMap { { u"name"_s, type.name }, { u"amount"_s, type.amount } });
    // The total is null as long as it is not known, whereas the bank balance and the unpaid total
    // read 0 without a source.
    return {
        { u"total"_s, m_controller && m_controller->transactionsTotal() ? QVariant(*m_controller->transactionsTotal()) : QVariant::fromValue(nullptr) },
        { u"bankLinked"_s, m_controller && m_controller->bankLinked() },
        { u"bankExpired"_s, m_controller && m_controller->bankExpired() },
        { u"bankBalance"_s, m_controller ? bankBalance(*m_controller) : 0.0 },
        { u"unpaidTotal"_s, m_controller && m_controller->summary() ? m_controller->summary()->unpaidInvoicesTotal : 0.0 },
        { u"types"_s, types },
    };
}

QVariantMap DashboardStatFigures::profit() const
{
    const DashboardStats stats = m_controller && m_controller->summary() ? m_controller->summary()->stats : DashboardStats {};
    // Stays unset until the previous period's financials are there, which makes hasGrowth and
    // hasPreviousProfit false. The 0.0 under growth and previousProfit is then only a filler, to
    // be told from a real 0 by those flags.
    std::optional<double> previous;
    if (m_controller && m_controller->previousFinancials())
        previous = m_controller->previousFinancials()->stats.profitHt;
    const auto growth = dashboardProfitGrowth(previous, stats.profitHt);
    const ZvDateRange range = m_controller ? m_controller->previousRange() : ZvDateRange {};
    // The ratio goes out without its sign while the profit keeps it, so a loss can be read from
    // the profit only.
    return {
        { u"profit"_s, stats.profitHt },
        { u"ratio"_s, std::abs(stats.profitRatio) },
        { u"hasGrowth"_s, growth.has_value() },
        { u"growth"_s, growth.value_or(0.0) },
        { u"growthText"_s, dashboardGrowthText(growth) },
        { u"previousStart"_s, ZvFormats::dateSlash(range.first) },
        { u"previousEnd"_s, ZvFormats::dateSlash(range.last) },
        { u"hasPreviousProfit"_s, previous.has_value() },
        { u"previousProfit"_s, previous.value_or(0.0) },
    };
}

QString DashboardFigureText::money(double value)
{
    return ZvFormats::money(value);
}

QString DashboardFigureText::moneyInt(double value)
{
    return ZvFormats::moneyInt(value);
}

QString DashboardFigureText::percent(double value)
{
    return ZvFormats::percent(value);
}

QString DashboardFigureText::number(double value)
{
    return ZvFormats::number(value, 2);
}

void DashboardFigureText::openFile(PageContext* context, const QString& address)
{
    // A null context is ignored. Otherwise DashboardListFigures::openFile tests the address and
    // opens nothing but a web address.
    if (context)
        DashboardListFigures::openFile(*context, address);
}

#include "moc_dashboard_stat_figures.cpp"
