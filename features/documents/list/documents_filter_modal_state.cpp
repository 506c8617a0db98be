/*
 * Holds an editable copy of a list's filters, derives from it the chips, years, quarters, parties
 * and slider values a modal shows, and assembles the result on demand. The inputs must be set
 * before begin(), which runs once, copies them and starts the party request; later input changes
 * do not reach the copy. Edits of statuses, dates, parties, periods and the validated flag go
 * through replace(), which emits changed(), and that signal also rebuilds the party rows. The
 * amount range lives in a separate pair, and collect() merges it into the returned filters.
 */
#include "documents_filter_modal_state.h"

#include "core/i18n.h"
#include "data/models/document_summary.h"
#include "data/repositories/repositories.h"
#include "features/documents/shared/document_status.h"

#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Must equal the number of entries in sections() and of cases in count(): sections() indexes its
// list up to this bound, and setSection() clamps to it.
constexpr int sectionCount = 6;

// An empty query matches everything. Only case is ignored, not accents: "VALID" finds "Validé",
// but "valide" does not.
bool containsFolded(const QString& text, const QString& query)
{
    return query.isEmpty() || text.toLower().contains(query.toLower());
}

// Turns a value from QML into a day. Undefined, null and unparsable values all give nullopt, which
// the callers take as "no day picked".
std::optional<QDate> modalDayOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // A JavaScript Date arrives as a QDateTime, so its time part is dropped here; other types go
    // through QVariant's own date conversion.
    const QDate day = value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    return day.isValid() ? std::optional(day) : std::nullopt;
}

} // namespace

DocumentsFilterModalState::DocumentsFilterModalState(QObject* parent)
    : PageState(parent)
    , m_partyRows(new ZvRowsModel({ "id", "label", "checked" }, "id", this))
{
    // The offered parties follow the working copy, the query and the load.
    connect(this, &DocumentsFilterModalState::changed, this, &DocumentsFilterModalState::refreshParties);
}

// The resolved slugs are compared, not the raw text, so two inputs that resolve to the same type
// emit nothing.
void DocumentsFilterModalState::setTypeSlug(const QString& slug)
{
    const DocumentTypeMeta& next = DocumentTypeMeta::of(slug);
    if (next.slug() == m_type.slug())
        return;
    m_type = next;
    Q_EMIT inputsChanged();
}

void DocumentsFilterModalState::setInitial(const DocumentListFilters& filters)
{
    if (filters == m_initial)
        return;
    m_initial = filters;
    Q_EMIT inputsChanged();
}

void DocumentsFilterModalState::setMaxAmount(double amount)
{
    if (amount == m_maxAmount)
        return;
    m_maxAmount = amount;
    Q_EMIT inputsChanged();
}

void DocumentsFilterModalState::setOldestYear(int year)
{
    if (year == m_oldestYear)
        return;
    m_oldestYear = year;
    Q_EMIT inputsChanged();
}

void DocumentsFilterModalState::contextReady()
{
    begin();
}

// The flag makes repeated calls harmless: a second one would overwrite the user's edits with the
// initial filters and load the parties again.
void DocumentsFilterModalState::begin()
{
    if (m_begun)
        return;
    m_begun = true;
    m_f = m_initial;
    // A missing bound becomes the end of the slider. With a minimum of 200, no maximum and a
    // largest total of 1234, the range is 200 to 1300.
    m_amount = { m_initial.amountMin.value_or(0.0), m_initial.amountMax.value_or(sliderMax()) };
    Q_EMIT changed();
    loadParties();
}

// Runs as a coroutine: begin() does not wait for it, so the modal is usable while the parties
// load. Without repositories it leaves the list empty and never raises the loading flag.
QCoro::Task<> DocumentsFilterModalState::loadParties()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Taken before the request, because this object may be destroyed while the answer is awaited.
    // Until the guard is tested below, the resumed code touches only locals, never members.
    const Guard self = guard();
    m_loadingParties = true;
    Q_EMIT changed();
    QList<QPair<qint64, QString>> parties;
    try {
        if (m_type.slug() == "purchases"_L1) {
            SupplierListOptions options;
            options.perPage = partiesPerPage;
            const Paginated<Supplier> page = co_await repositories->suppliers.list(options);
            for (const Supplier& supplier : page.items)
                parties.append({ supplier.id, supplier.displayName.isEmpty() ? supplier.company : supplier.displayName });
        } else {
            CustomerListOptions options;
            options.perPage = partiesPerPage;
            const Paginated<Customer> page = co_await repositories->customers.list(options);
            for (const Customer& customer : page.items)
                parties.append({ customer.id, customer.displayName });
        }
    } catch (...) {
        // The party section stays empty; the other sections work as usual.
        parties.clear();
    }
    if (!self)
        co_return;
    // Keeps the limit even if the answer holds more rows than were asked for.
    m_parties = parties.mid(0, partiesPerPage);
    m_loadingParties = false;
    Q_EMIT changed();
}

// Emits without comparing, so each call refreshes the bindings and the party rows.
void DocumentsFilterModalState::replace(const DocumentListFilters& filters)
{
    m_f = filters;
    Q_EMIT changed();
}

void DocumentsFilterModalState::setSection(int section)
{
    const int bounded = std::clamp(section, 0, sectionCount - 1);
    if (bounded == m_section)
        return;
    m_section = bounded;
    Q_EMIT changed();
}

// Dates and amounts count as one criterion each, whether one bound or both are set; lists count
// their entries. The amount is read from the working copy, so moving the slider does not change
// its count.
int DocumentsFilterModalState::count(int section) const
{
    switch (section) {
    case 0:
        return int(m_f.statuses.size());
    case 1:
        return m_f.from || m_f.to ? 1 : 0;
    case 2:
        return m_f.amountMin || m_f.amountMax ? 1 : 0;
    case 3:
        return int(m_f.partyIds.size());
    case 4:
        return int(m_f.tvaPeriods.size());
    case 5:
        return m_f.validated ? 1 : 0;
    default:
        return 0;
    }
}

QVariantList DocumentsFilterModalState::sections() const
{
    const QList<QPair<QString, QString>> titled {
        { zvTr(u"Statut"_s), u"fa-solid fa-circle-check"_s },
        { zvTr(u"Date"_s), u"fa-solid fa-calendar"_s },
        { zvTr(u"Montant"_s), u"fa-solid fa-euro-sign"_s },
        { m_type.partyHeader(), m_type.slug() == "purchases"_L1 ? u"fa-solid fa-truck"_s : u"fa-solid fa-user"_s },
        { zvTr(u"Periode TVA"_s), u"fa-solid fa-percent"_s },
        { zvTr(u"Validé"_s), u"fa-solid fa-list-check"_s },
    };
    QVariantList out;
    for (int i = 0; i < sectionCount; ++i)
        out.append(QVariantMap { { u"title"_s, titled.at(i).first }, { u"icon"_s, titled.at(i).second }, { u"count"_s, count(i) } });
    return out;
}

void DocumentsFilterModalState::setStatusQuery(const QString& query)
{
    if (query == m_statusQuery)
        return;
    m_statusQuery = query;
    Q_EMIT changed();
}

void DocumentsFilterModalState::setPartyQuery(const QString& query)
{
    if (query == m_partyQuery)
        return;
    m_partyQuery = query;
    Q_EMIT changed();
}

void DocumentsFilterModalState::setPeriodQuery(const QString& query)
{
    if (query == m_periodQuery)
        return;
    m_periodQuery = query;
    Q_EMIT changed();
}

QString DocumentsFilterModalState::partyPlaceholder() const
{
    return m_type.slug() == "purchases"_L1 ? zvTr(u"Rechercher un fournisseur..."_s) : zvTr(u"Rechercher un client..."_s);
}

// The query is matched against the label, while the filters store the key.
QVariantList DocumentsFilterModalState::statusChips() const
{
    QVariantList out;
    for (const StatusPill& pill : DocumentStatus::statusPills()) {
        const QString label = QString::fromUtf16(pill.label);
        if (!containsFolded(label, m_statusQuery))
            continue;
        const QString key = QString::fromUtf16(pill.key);
        out.append(QVariantMap {
            { u"key"_s, key },
            { u"label"_s, label },
            { u"color"_s, QColor::fromRgb(pill.color) },
            { u"chosen"_s, m_f.statuses.contains(key) },
        });
    }
    return out;
}

QVariantList DocumentsFilterModalState::years() const
{
    const int current = today().year();
    // At least three years are offered: in 2025, an unset oldest year or 2024 gives 2025 to 2023,
    // and 2020 gives six chips.
    const int oldest = std::min(m_oldestYear > 0 ? m_oldestYear : current, current - 2);
    QVariantList out;
    for (int year = current; year >= oldest; --year) {
        // A year is selected only when the range is exactly its first to its last day; a missing
        // or different bound leaves it unselected.
        const bool selected = m_f.from == QDate(year, 1, 1) && m_f.to == QDate(year, 12, 31);
        out.append(QVariantMap { { u"year"_s, year }, { u"selected"_s, selected } });
    }
    return out;
}

// Runs on every changed(), so it must not emit that signal itself, or it would call itself without
// end.
void DocumentsFilterModalState::refreshParties()
{
    QVariantList rows;
    for (const auto& [id, label] : std::as_const(m_parties)) {
        if (!containsFolded(label, m_partyQuery))
            continue;
        rows.append(QVariantMap { { u"id"_s, id }, { u"label"_s, label }, { u"checked"_s, m_f.partyIds.contains(id) } });
    }
    m_partyRows->replace(std::move(rows));
    m_partyRows->setLoading(m_loadingParties);
}

// Quarters start at the oldest year, or at the current one when it is unset, without the
// three-year minimum of the year chips.
QVariantList DocumentsFilterModalState::periods() const
{
    QVariantList out;
    const int oldest = m_oldestYear > 0 ? m_oldestYear : today().year();
    for (const VatQuarter& quarter : VatQuarter::range(oldest, today())) {
        const QString label = quarter.label();
        if (!containsFolded(label, m_periodQuery))
            continue;
        out.append(QVariantMap { { u"key"_s, quarter.key() }, { u"label"_s, label }, { u"checked"_s, m_f.tvaPeriods.contains(quarter.key()) } });
    }
    return out;
}

// Rounds up to the next hundred, with 100 as the least: 1234 gives 1300, 1200 stays 1200 and 0
// gives 100. The floor keeps the slider from having an empty range.
double DocumentsFilterModalState::sliderMax() const
{
    return std::max(100.0, std::ceil(m_maxAmount / 100.0) * 100.0);
}

// The step grows with the range: 1 for a maximum of 100, 10 up to and including 1000, 100 above
// that.
double DocumentsFilterModalState::step() const
{
    const double max = sliderMax();
    return max > 1000 ? 100 : max > 100 ? 10 : 1;
}

// A maximum of 1300 with step 100 gives 13 divisions; 1000 with step 10 gives 100.
int DocumentsFilterModalState::divisions() const
{
    const double ratio = sliderMax() / step();
    return ratio < 1 ? 0 : int(std::lround(ratio));
}

QString DocumentsFilterModalState::amountText(double amount)
{
    return DocumentStatus::fmtDecimal(amount).remove(u",00"_s) + u" €"_s;
}

QStringList DocumentsFilterModalState::scaleLabels() const
{
    const double max = sliderMax();
    return { amountText(0), amountText(max / 4), amountText(max / 2), amountText(3 * max / 4), amountText(max) };
}

// With a maximum of 1300 the ranges are 0 to 325, 325 to 650, and 650 to 1300. The last ends at
// the slider's maximum, so collect() sends no upper bound for it, as its "+" label says.
QVariantList DocumentsFilterModalState::presets() const
{
    const double max = sliderMax();
    const double q = max / 4;
    const double h = max / 2;
    const auto bare = [](double amount) { return DocumentStatus::fmtDecimal(amount).remove(u",00"_s); };
    return {
        QVariantMap { { u"label"_s, QString(u"0 - "_s + bare(q) + u" €"_s) }, { u"from"_s, 0.0 }, { u"to"_s, q } },
        QVariantMap { { u"label"_s, QString(bare(q) + u" - "_s + bare(h) + u" €"_s) }, { u"from"_s, q }, { u"to"_s, h } },
        QVariantMap { { u"label"_s, QString(bare(h) + u"+ €"_s) }, { u"from"_s, h }, { u"to"_s, max } },
    };
}

// Starts at 0, so rows with only negative totals also give 0.
double DocumentsFilterModalState::maxAmountOf(const QList<DocumentSummary>& rows)
{
    double max = 0;
    for (const DocumentSummary& row : rows)
        max = std::max(max, row.total);
    return max;
}

// Rows without a valid date are skipped, and dates in a future year do not raise the result.
int DocumentsFilterModalState::oldestYearOf(const QList<DocumentSummary>& rows, QDate today)
{
    int oldest = today.year();
    for (const DocumentSummary& row : rows) {
        if (row.date && row.date->isValid())
            oldest = std::min(oldest, row.date->date().year());
    }
    return oldest;
}

void DocumentsFilterModalState::toggleStatus(const QString& key)
{
    DocumentListFilters next = m_f;
    if (next.statuses.contains(key))
        next.statuses.removeAll(key);
    else
        next.statuses.append(key);
    replace(next);
}

// Choosing a year replaces both bounds, including ones picked by hand; choosing the selected year
// again clears both.
void DocumentsFilterModalState::toggleYear(int year)
{
    DocumentListFilters next = m_f;
    if (m_f.from == QDate(year, 1, 1) && m_f.to == QDate(year, 12, 31)) {
        next.from.reset();
        next.to.reset();
    } else {
        next.from = QDate(year, 1, 1);
        next.to = QDate(year, 12, 31);
    }
    replace(next);
}

void DocumentsFilterModalState::setFrom(const QVariant& day)
{
    // Only a selected year chip or the reset clears a date: a field without a day keeps it.
    const std::optional<QDate> picked = modalDayOf(day);
    if (!picked)
        return;
    DocumentListFilters next = m_f;
    next.from = picked;
    replace(next);
}

void DocumentsFilterModalState::setTo(const QVariant& day)
{
    const std::optional<QDate> picked = modalDayOf(day);
    if (!picked)
        return;
    DocumentListFilters next = m_f;
    next.to = picked;
    replace(next);
}

// Accepts the ends in either order and clamps them to the slider: 900 and 200 with a maximum of
// 500 become 200 to 500.
void DocumentsFilterModalState::setAmountRange(double start, double end)
{
    const double max = sliderMax();
    const QPair<double, double> next { std::clamp(std::min(start, end), 0.0, max), std::clamp(std::max(start, end), 0.0, max) };
    if (next == m_amount)
        return;
    m_amount = next;
    Q_EMIT changed();
}

// An index outside the presets is ignored; a valid one follows the same path as a slider move.
void DocumentsFilterModalState::applyPreset(int index)
{
    const QVariantList all = presets();
    if (index < 0 || index >= all.size())
        return;
    const QVariantMap preset = all.at(index).toMap();
    setAmountRange(preset.value(u"from"_s).toDouble(), preset.value(u"to"_s).toDouble());
}

void DocumentsFilterModalState::toggleParty(qint64 id, const QString& label)
{
    DocumentListFilters next = m_f;
    if (next.partyIds.contains(id)) {
        next.partyIds.removeAll(id);
        next.partyLabels.removeIf([id](const QPair<qint64, QString>& entry) { return entry.first == id; });
    } else {
        next.partyIds.append(id);
        // Drops an earlier label of this id before adding the new one, so an id never has two
        // labels.
        next.partyLabels.removeIf([id](const QPair<qint64, QString>& entry) { return entry.first == id; });
        next.partyLabels.append({ id, label });
    }
    replace(next);
}

void DocumentsFilterModalState::togglePeriod(const QString& key)
{
    DocumentListFilters next = m_f;
    if (next.tvaPeriods.contains(key))
        next.tvaPeriods.removeAll(key);
    else
        next.tvaPeriods.append(key);
    replace(next);
}

// Undefined and null count as off.
void DocumentsFilterModalState::setValidated(const QVariant& on)
{
    DocumentListFilters next = m_f;
    next.validated = on.isValid() && !on.isNull() && on.toBool();
    replace(next);
}

// The amount pair lies outside the filters, so clearing them does not reset it; it is set back to
// the full range separately.
void DocumentsFilterModalState::reset()
{
    m_f = m_f.cleared();
    m_amount = { 0.0, sliderMax() };
    Q_EMIT changed();
}

// The slider's pair replaces whatever amounts the working copy held. An end at its limit means no
// bound: with a maximum of 1300, 0 to 1300 gives neither, 325 to 1300 only a minimum, and 325 to
// 650 both.
DocumentListFilters DocumentsFilterModalState::collect() const
{
    DocumentListFilters out = m_f;
    out.amountMin = m_amount.first > 0 ? std::optional(m_amount.first) : std::nullopt;
    out.amountMax = m_amount.second < sliderMax() ? std::optional(m_amount.second) : std::nullopt;
    return out;
}

#include "moc_documents_filter_modal_state.cpp"
