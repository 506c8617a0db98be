/*
 * Loads the suggested purchases once the context is ready and keeps them whole in m_suggestions.
 * The filter and the search text never alter that list: filtered() derives the kept ones at every
 * read, and both the visible values and the summary build on it. The chips count the whole list
 * instead. The modal function at the end opens the view and hands the picked suggestion back to
 * the caller.
 */
#include "depreciation_detect_state.h"

#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "depreciation_formats.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJSValue>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

DepreciationDetectState::DepreciationDetectState(QObject* parent)
    : PageState(parent)
{
}

void DepreciationDetectState::contextReady()
{
    load();
}

void DepreciationDetectState::setCurrency(const QString& currency)
{
    // This holds until a load succeeds, since the answer's currency then replaces it.
    m_currency = currency.isEmpty() ? u"€"_s : currency;
    Q_EMIT changed();
}

QString DepreciationDetectState::subtitle() const
{
    // A missing and an empty sector are treated alike and lead to the general text.
    if (m_sector && !m_sector->isEmpty())
        return zvTr(u"Durées conseillées pour votre secteur : {sector}"_s, { { u"sector"_s, *m_sector } });
    return zvTr(u"Achats à immobiliser repérés dans vos factures fournisseurs (24 mois, dès 250 € HT)"_s);
}

void DepreciationDetectState::setFilter(const QString& filter)
{
    m_filter = filter.isEmpty() ? u"all"_s : filter;
    Q_EMIT changed();
}

void DepreciationDetectState::setSearch(const QString& text)
{
    m_search = text;
    Q_EMIT changed();
}

void DepreciationDetectState::load()
{
    loadTask();
}

QCoro::Task<> DepreciationDetectState::loadTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    QCoro::Task<std::optional<DepreciationSuggestions>> loading
        = PageState::load(repos->depreciations.detect(), QString(), { .how = PageContext::Report::Quiet });
    // Cleared before the await, so a retry leaves the failure view while the new request is under
    // way.
    m_failed = false;
    Q_EMIT changed();
    const Guard g = currentGeneration();
    const std::optional<DepreciationSuggestions> answer = co_await std::move(loading);
    // An answer that arrives after the guard has lapsed changes nothing and emits no signal.
    if (!g)
        co_return;
    // Only the flag changes on failure: suggestions, sector and currency from an earlier load stay
    // as they were.
    if (!answer) {
        m_failed = true; // the retry view, whatever the failure (a 401 also ended the session)
    } else {
        m_suggestions = answer->suggestions;
        m_sector = answer->sectorLabel;
        m_currency = answer->currency.isEmpty() ? u"€"_s : answer->currency;
    }
    Q_EMIT changed();
    Q_EMIT loaded();
}

QList<DepreciationSuggestion> DepreciationDetectState::filtered() const
{
    const QString q = m_search.trimmed().toLower();
    QList<DepreciationSuggestion> out;
    for (const DepreciationSuggestion& s : m_suggestions) {
        // Categories are compared by key, and "all" lets every one through, including those
        // without a chip.
        if (m_filter != "all"_L1 && s.category != m_filter)
            continue;
        // A hit in one of the four texts is enough. The category is searched by its displayed
        // label rather than its key, so with the French labels "mobil" finds furniture.
        if (!q.isEmpty() && !s.name.toLower().contains(q) && !s.supplier.value_or(QString()).toLower().contains(q) && !s.documentNumber.toLower().contains(q)
            && !depCategoryLabel(s.category).toLower().contains(q))
            continue;
        out.append(s);
    }
    return out;
}

QVariantList DepreciationDetectState::visibleValues() const
{
    QVariantList out;
    for (const DepreciationSuggestion& s : filtered())
        out.append(QVariant::fromValue(s));
    return out;
}

QString DepreciationDetectState::summary() const
{
    const QList<DepreciationSuggestion> kept = filtered();
    if (kept.isEmpty())
        return {};
    // Summing in Decimal keeps binary fractions from piling up: 0.1 and 0.2 add up to exactly 0.3.
    // The total becomes a double only for formatting.
    Decimal sum;
    for (const DepreciationSuggestion& s : kept)
        sum += Decimal::fromDouble(s.acquisitionCost).value_or(Decimal());
    return QString::number(kept.size()) + u" · "_s + depMoney(sum.toDouble(), m_currency);
}

QVariantList DepreciationDetectState::chips() const
{
    QVariantList out;
    QVariantList categories;
    for (const QString& key : depCategoryKeys()) {
        // Counted over all suggestions, not the filtered ones, so the numbers on the chips stay
        // put while the user types or changes the filter.
        const qsizetype count = std::count_if(m_suggestions.cbegin(), m_suggestions.cend(), [&](const DepreciationSuggestion& s) { return s.category == key; });
        if (count == 0)
            continue;
        categories.append(QVariantMap { { u"key"_s, key }, { u"label"_s, QString(depCategoryLabel(key) + u" ("_s + QString::number(count) + u")"_s) },
            { u"icon"_s, QVariant::fromValue(depCategoryIcon(key)) }, { u"selected"_s, m_filter == key } });
    }
    // Without a known category in the list there is no "Tous" chip either, even if suggestions of
    // other categories exist.
    if (categories.isEmpty())
        return out;
    // The total includes categories that have no chip: five suggestions, one of them with an
    // unlisted category, give "Tous (5)" beside chips that add up to 4.
    out.append(QVariantMap { { u"key"_s, u"all"_s }, { u"label"_s, zvTr(u"Tous ({itemsCount})"_s, { { u"itemsCount"_s, m_suggestions.size() } }) },
        { u"selected"_s, m_filter == "all"_L1 } });
    // This is the append overload for lists, which adds the chips one by one rather than as a
    // single nested list.
    out.append(categories);
    return out;
}

QString DepreciationDetectState::metaLine(const QVariant& value) const
{
    const DepreciationSuggestion s = value.value<DepreciationSuggestion>();
    // The date is tested here because depDate() would give "-" for a missing one, where this line
    // leaves the part empty.
    return s.supplier.value_or(QString()) + u" · "_s + s.documentNumber + u" · "_s + (s.date ? depDate(s.date) : QString());
}

QString DepreciationDetectState::confidenceLine(const QVariant& value)
{
    const DepreciationSuggestion s = value.value<DepreciationSuggestion>();
    QStringList reasons;
    for (const QString& reason : s.reasons)
        reasons.append(depReasonLabel(reason));
    // The tail brings its own leading separator, so a suggestion without reasons ends right after
    // the confidence.
    const QString tail = reasons.isEmpty() ? QString() : u" · "_s + reasons.join(u" · "_s);
    return zvTr(u"{conf}% confiance{reasons}"_s, { { u"conf"_s, s.confidence }, { u"reasons"_s, tail } });
}

QString DepreciationDetectState::lifeLine(const QVariant& value) const
{
    const DepreciationSuggestion s = value.value<DepreciationSuggestion>();
    return zvTr(
        u"{usefulLifeYears} ans · {currency}/an"_s, { { u"usefulLifeYears"_s, s.usefulLifeYears }, { u"currency"_s, depMoney(s.annualAmount, m_currency) } });
}

int DepreciationDetectState::revealDelay(int index)
{
    // Index 3 waits 120 ms; from index 12 on the delay stays at 480 ms, so long lists do not keep
    // the user waiting. A negative index gives 0.
    return std::min(std::max(index, 0), 12) * 40;
}

QCoro::Task<std::optional<DepreciationSuggestion>> showDepreciationDetectModal(QPointer<PageContext> context, QString currency)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Depreciations/DepreciationDetect.qml"_s);
    options.size = ZvModalSize::Lg;
    options.showClose = false;
    options.scrollable = false;
    options.padding = QMarginsF(0, 0, 0, 0);
    options.properties = { { u"currency"_s, currency } };
    QVariant closed = co_await context->modal(options);
    // A value that comes from QML can arrive wrapped in a QJSValue; it has to be unwrapped first,
    // or the exact type test below would miss it.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    // Any other closing value, or none, means that nothing was picked.
    if (closed.metaType() == QMetaType::fromType<DepreciationSuggestion>())
        co_return closed.value<DepreciationSuggestion>();
    co_return std::nullopt;
}

#include "moc_depreciation_detect_state.cpp"
