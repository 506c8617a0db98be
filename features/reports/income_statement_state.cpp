/*
 * Keeps the period of the income statement and the shop's country code. The period starts as the
 * current calendar year, and setPeriod() replaces it after fullPeriod() has widened the running
 * presets to whole periods. Separately, contextReady() starts loadGates(), which reads the country
 * from the shop record. Both paths announce their result through changed.
 */
#include "income_statement_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "reports_shared.h"
#include "ui/components/dates/zv_dates.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

IncomeStatementPageState::IncomeStatementPageState(QObject* parent)
    : PageState(parent)
{
    const int year = QDate::currentDate().year();
    m_from = QDate(year, 1, 1);
    m_to = QDate(year, 12, 31);
}

void IncomeStatementPageState::contextReady()
{
    loadGates();
}

std::optional<QString> IncomeStatementPageState::countryOf(const QJsonObject& shop)
{
    // A missing or non-object country gives nullopt, while an object without a code gives an empty
    // string. A code "fr" becomes "FR".
    const QJsonValue country = shop.value("country"_L1);
    if (!country.isObject())
        return std::nullopt;
    return country.toObject().value("code"_L1).toString().toUpper();
}

QCoro::Task<> IncomeStatementPageState::loadGates()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard self = newGeneration(); // the page's load: an older one's answer is dropped
    std::optional<QString> country;
    try {
        const Shop shop = co_await repos->settings.shop();
        country = countryOf(shop.raw);
    } catch (...) {
        country.reset(); // no shop: no FEC control, nothing said
    }
    if (!self)
        co_return;
    m_country = country;
    // The country is stored before loading ends, so the page does not appear with an outdated one.
    // A failed request also gets here and ends the loading.
    setLoading(false);
    Q_EMIT changed();
    Q_EMIT gatesLoaded();
}

std::pair<QDate, QDate> IncomeStatementPageState::fullPeriod(QDate first, QDate last, int preset, const QDate& today)
{
    // For the three running presets the given dates are ignored and the whole period is computed
    // from today, future days included.
    switch (preset) {
    case ZvDatePreset::ThisMonth: {
        const QDate start(today.year(), today.month(), 1);
        // Going back one day from the next month's first finds the month's length: in February
        // 2024, 1 March minus a day is the 29th.
        return { start, start.addMonths(1).addDays(-1) };
    }
    case ZvDatePreset::ThisQuarter: {
        // Zero-based first month of the quarter: August gives (7 / 3) * 3 = 6, so the quarter runs
        // from 1 July to 30 September.
        const int m = ((today.month() - 1) / 3) * 3;
        const QDate start(today.year(), m + 1, 1);
        return { start, start.addMonths(3).addDays(-1) };
    }
    case ZvDatePreset::ThisYear:
        return { QDate(today.year(), 1, 1), QDate(today.year(), 12, 31) };
    default:
        return { first, last };
    }
}

void IncomeStatementPageState::setPeriod(const QDate& first, const QDate& last, int preset)
{
    // One invalid date is enough to keep the previous period, without a signal.
    if (!first.isValid() || !last.isValid())
        return;
    const auto [from, to] = fullPeriod(first, last, preset, QDate::currentDate());
    m_from = from;
    m_to = to;
    Q_EMIT changed();
}

int IncomeStatementPageState::monthCount(const QDate& start, const QDate& end)
{
    // Counts started months, with a minimum of 1. 1 January to 31 December gives 11 + 1 = 12; 15
    // January to 14 March gives 2, less 1 for the earlier day, plus 1 = 2.
    int n = (end.year() - start.year()) * 12 + end.month() - start.month();
    if (end.day() < start.day())
        --n;
    return n < 0 ? 1 : n + 1;
}

QString IncomeStatementPageState::monthYear(const QDate& date)
{
    // The statement's months stay French whatever the interface language.
    return zvShortMonthLabel(date, u"fr"_s);
}

QString IncomeStatementPageState::monthsText() const
{
    return zvTr(u"Sur {count} mois"_s, { { u"count"_s, months() } }) + u" ("_s + monthYear(m_from) + u" → "_s + monthYear(m_to) + u')';
}

void IncomeStatementPageState::fecWebOnly() const
{
    toast(u"FEC : "_s + ReportsShared::webOnly() + u'.', ZvToasts::Info);
}

#include "moc_income_statement_state.cpp"
