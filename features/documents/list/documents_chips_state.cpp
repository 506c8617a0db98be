/*
 * Presents the filters, source tabs and trash of the documents list as data for its chip bar, and
 * turns the user's clicks into changes of the list page's state. It keeps no filter values of its
 * own: the getters compute from the attached page each time, and one changed signal tells QML to
 * read them again. Most filter edits copy the current filters, alter the copy and pass it to
 * replaceFilters, which avoids asking the backend twice. Without an attached page the getters give
 * empty, zero or false values and the actions do nothing.
 */
#include "documents_chips_state.h"

#include "core/i18n.h"
#include "documents_filter_modal_state.h"
#include "documents_list_state.h"
#include "features/documents/shared/document_status.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QColor>
#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// The kind and the key come back in removeChip, so both must keep the form expected there. Groups
// with a single chip, such as the dates, have no key. The colours need no alpha part, because
// QColor::fromRgb ignores it and makes them opaque.
QVariantMap chipOf(const QString& kind, const QVariant& key, const QString& label, QRgb background, QRgb foreground)
{
    return {
        { u"kind"_s, kind },
        { u"key"_s, key },
        { u"label"_s, label },
        { u"background"_s, QColor::fromRgb(background) },
        { u"foreground"_s, QColor::fromRgb(foreground) },
    };
}

// Day first, for display only: 5 March 2024 gives "05-03-2024".
QString chipDate(const QDate& day)
{
    return day.toString(u"dd-MM-yyyy"_s);
}

int sourceCount(const QVariantMap& counts, const QString& key)
{
    return counts.contains(key) ? counts.value(key).toInt() : 0;
}

// QML dates can arrive as date-times, which are cut to their calendar day. Undefined, null and
// unreadable values mean that the bound is not set.
std::optional<QDate> chipDayOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QDate day = value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    return day.isValid() ? std::optional(day) : std::nullopt;
}

} // namespace

DocumentsChipsState::DocumentsChipsState(QObject* parent)
    : PageState(parent)
{
}

void DocumentsChipsState::setPageState(DocumentsListPageState* page)
{
    if (page == m_page)
        return;
    // The links to the former page are cut first; otherwise its changes would go on triggering a
    // refresh here. A null page is accepted and just detaches.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_page = page;
    if (page) {
        // These signals can share one list because they are members of the same class.
        // errorChanged belongs to the base class, so its pointer has another type and is connected
        // separately.
        for (const auto signal : { &DocumentsListPageState::filtersChanged, &DocumentsListPageState::searchChanged, &DocumentsListPageState::rowsChanged,
                 &DocumentsListPageState::trashChanged, &DocumentsListPageState::trashedChanged, &DocumentsListPageState::typeChanged,
                 &DocumentsListPageState::loadStateChanged })
            m_connections.append(connect(page, signal, this, &DocumentsChipsState::changed));
        m_connections.append(connect(page, &PageState::errorChanged, this, &DocumentsChipsState::changed));
    }
    Q_EMIT pageStateChanged();
    Q_EMIT changed();
}

// Builds the chips in a fixed order of groups: statuses, parties, dates, amounts, periods,
// validated. Lists give one chip per entry, while a date or amount range gives a single chip for
// both bounds.
QVariantList DocumentsChipsState::chips() const
{
    QVariantList out;
    if (!m_page)
        return out;
    const DocumentListFilters f = m_page->filters();
    const bool purchases = m_page->type().slug() == "purchases"_L1;
    for (const QString& status : f.statuses)
        out.append(chipOf(u"status"_s, status, zvTr(DocumentStatus::statusPillLabel(status)), 0xDBEAFE, 0x1D4ED8));
    // A party without a known label is shown by its id, so 42 reads "#42". Only the colours depend
    // on whether the list is one of purchases.
    for (const qint64 id : f.partyIds) {
        const QString label = f.partyLabel(id);
        out.append(
            chipOf(u"party"_s, id, label.isEmpty() ? u"#"_s + QString::number(id) : label, purchases ? 0xCCFBF1 : 0xDCFCE7, purchases ? 0x115E59 : 0x15803D));
    }
    if (f.from || f.to) {
        QString label;
        if (f.from && f.to)
            label = chipDate(*f.from) + u" → "_s + chipDate(*f.to);
        else if (f.from)
            label = zvTr(u"Date de début {from}"_s, { { u"from"_s, chipDate(*f.from) } });
        else
            label = zvTr(u"Date de fin {to}"_s, { { u"to"_s, chipDate(*f.to) } });
        out.append(chipOf(u"dates"_s, {}, label, 0xFCE7F3, 0x9D174D));
    }
    // Tests whether a bound is set, not its value, so a minimum of 0 still gives a chip.
    if (f.amountMin || f.amountMax) {
        QString label;
        if (f.amountMin && f.amountMax)
            label = DocumentStatus::fmtDecimal(*f.amountMin) + u" → "_s + DocumentStatus::fmtDecimal(*f.amountMax) + u" €"_s;
        else if (f.amountMin)
            label = u"≥ "_s + DocumentStatus::fmtDecimal(*f.amountMin) + u" €"_s;
        else
            label = u"≤ "_s + DocumentStatus::fmtDecimal(*f.amountMax) + u" €"_s;
        out.append(chipOf(u"amounts"_s, {}, label, 0xD1FAE5, 0x047857));
    }
    // The text is changed for display, "2024-Q3" becoming "2024 T3", while the key keeps the
    // original form that removeChip looks for.
    for (const QString& period : f.tvaPeriods)
        out.append(chipOf(u"period"_s, period, QString(period).replace(u"-Q"_s, u" T"_s), 0xFFEDD5, 0xC2410C));
    if (f.validated)
        out.append(chipOf(u"validated"_s, {}, zvTr(u"Uniquement les documents validés"_s), 0xE0E7FF, 0x4338CA));
    return out;
}

QString DocumentsChipsState::searchPill() const
{
    if (!m_page || m_page->search().isEmpty())
        return {};
    return u"\""_s + m_page->search() + u"\""_s;
}

bool DocumentsChipsState::hasChips() const
{
    return !searchPill().isEmpty() || !chips().isEmpty();
}

int DocumentsChipsState::activeCount() const
{
    return m_page ? m_page->filters().activeCount() : 0;
}

bool DocumentsChipsState::showSourceTabs() const
{
    if (!m_page || m_page->trash())
        return false;
    const QVariantMap counts = m_page->sourceCounts();
    // The tabs appear only when there is something to tell apart: counts of twelve in all, twelve
    // normal and no stripe or duplicates leave them hidden.
    return sourceCount(counts, u"stripe"_s) >= 1 || m_page->duplicateCount() >= 1 || sourceCount(counts, u"duplicates"_s) >= 1;
}

QVariantList DocumentsChipsState::sourceTabs() const
{
    QVariantList out;
    if (!m_page)
        return out;
    const QVariantMap counts = m_page->sourceCounts();
    const QString active = m_page->filters().source;
    // Beside a failed load the counts are those of an earlier answer: not read (null, drawn "—").
    const bool read = !m_page->hasError();
    const auto tab = [&active, read](const QString& key, const QString& label, const QString& icon, int count) {
        return QVariantMap { { u"key"_s, key }, { u"label"_s, label }, { u"icon"_s, icon },
            { u"count"_s, read ? QVariant(count) : QVariant::fromValue(nullptr) }, { u"active"_s, key == active } };
    };
    // When the answer has no "all" count, the number of loaded rows stands in for it. The other
    // counts fall back to 0.
    out.append(tab(
        u"all"_s, zvTr(u"Toutes"_s), u"fa-solid fa-layer-group"_s, counts.contains(u"all"_s) ? counts.value(u"all"_s).toInt() : int(m_page->items().size())));
    out.append(tab(u"stripe"_s, zvTr(u"Stripe"_s), u"fa-solid fa-credit-card"_s, sourceCount(counts, u"stripe"_s)));
    out.append(tab(u"normal"_s, zvTr(u"Manuelles"_s), u"fa-solid fa-pen-to-square"_s, sourceCount(counts, u"normal"_s)));
    // Duplicates are known from two places, and the larger number is used: 2 from the page and 3
    // from the counts give 3. This tab is left out at 0, whereas the other three are always
    // listed.
    const int duplicates = std::max(m_page->duplicateCount(), sourceCount(counts, u"duplicates"_s));
    if (duplicates > 0)
        out.append(tab(u"duplicates"_s, zvTr(u"Doublons"_s), u"fa-solid fa-clone"_s, duplicates));
    return out;
}

int DocumentsChipsState::unsubmittedCount() const
{
    if (!m_page)
        return 0;
    const QList<DocumentSummary>& items = m_page->items();
    // Counts the page's loaded items, so the number changes with what has been loaded.
    return int(std::count_if(items.cbegin(), items.cend(), [](const DocumentSummary& row) { return !row.submittedToFiduciary; }));
}

QVariant DocumentsChipsState::unsubmittedCountValue() const
{
    // After a failed load the value is null rather than a number, as for the tab counts.
    return m_page && m_page->hasError() ? QVariant::fromValue(nullptr) : QVariant(unsubmittedCount());
}

bool DocumentsChipsState::unsubmitted() const
{
    return m_page && m_page->filters().unsubmitted;
}

bool DocumentsChipsState::showUnsubmitted() const
{
    // The switch stays visible while its filter is on, even when the count falls to 0; otherwise
    // the user could not turn it off.
    return m_page && !m_page->trash() && (unsubmittedCount() > 0 || unsubmitted());
}

bool DocumentsChipsState::showTrashLink() const
{
    // Shown with an empty trash too while the trash is open, so that there is a way back to the
    // list.
    return m_page && (m_page->trashCount() > 0 || m_page->trash());
}

bool DocumentsChipsState::trash() const
{
    return m_page && m_page->trash();
}

int DocumentsChipsState::trashCount() const
{
    return m_page ? m_page->trashCount() : 0;
}

// The common way to apply edited filters. Callers must have checked m_page, which is used here
// without a test.
void DocumentsChipsState::replaceFilters(const DocumentListFilters& next, bool reload)
{
    // The current filters are copied before anything is set, since both the comparison and the
    // choice below need the old values.
    const DocumentListFilters current = m_page->filters();
    const DocumentTypeMeta type = m_page->type();
    // The page state reloads by itself when what is sent to the backend changes; otherwise it filters locally.
    const bool sent = next.toQuery(type) != current.toQuery(type) || next.serverStatus() != current.serverStatus();
    // Applying identical filters changes nothing in them, so only the page number goes back to 1.
    if (next == current)
        m_page->setPage(1);
    else
        m_page->setFilters(next);
    // Loads only when a reload is wanted and the change did not already cause one; without the
    // second condition a changed query would be requested twice.
    if (reload && !sent)
        m_page->load(false);
}

void DocumentsChipsState::removeChip(const QString& kind, const QVariant& key)
{
    if (!m_page)
        return;
    // Works on a copy: with two statuses chosen, removing one chip leaves the other in place. A
    // kind that matches no branch changes nothing.
    DocumentListFilters next = m_page->filters();
    if (kind == "status"_L1) {
        next.statuses.removeAll(key.toString());
        // Statuses and periods pass false, so a request goes out only if the part sent to the
        // backend changed. The other kinds ask for a load in any case.
        replaceFilters(next, false);
    } else if (kind == "party"_L1) {
        // The label stays: the chip of a party chosen again reads it.
        next.partyIds.removeAll(key.toLongLong());
        replaceFilters(next, true);
    } else if (kind == "dates"_L1) {
        next.from.reset();
        next.to.reset();
        // The preset is stored apart from the two dates, so it has to be set back as well;
        // otherwise it would still name a range that is no longer applied.
        m_page->setDatePreset(u"all"_s);
        replaceFilters(next, true);
    } else if (kind == "amounts"_L1) {
        next.amountMin.reset();
        next.amountMax.reset();
        replaceFilters(next, true);
    } else if (kind == "period"_L1) {
        next.tvaPeriods.removeAll(key.toString());
        replaceFilters(next, false);
    } else if (kind == "validated"_L1) {
        next.validated = false;
        replaceFilters(next, true);
    }
}

void DocumentsChipsState::resetFilters()
{
    if (!m_page)
        return;
    m_page->setDatePreset(u"all"_s);
    replaceFilters(m_page->filters().cleared(), true);
}

void DocumentsChipsState::selectSource(const QString& key)
{
    // Choosing the tab that is already active does nothing, which avoids a needless request.
    if (!m_page || key == m_page->filters().source)
        return;
    // "duplicates" filters the loaded rows; the other tabs always ask the backend again.
    if (key == "duplicates"_L1)
        m_page->setSource(key);
    else
        replaceFilters(m_page->filters().copyWith({ { u"source"_s, key } }), true);
}

void DocumentsChipsState::toggleUnsubmitted()
{
    if (m_page)
        m_page->setUnsubmitted(!m_page->filters().unsubmitted);
}

void DocumentsChipsState::toggleTrash()
{
    if (m_page)
        m_page->toggleTrash();
}

void DocumentsChipsState::submitSearch(const QString& text)
{
    // Submitting an unchanged text is ignored, so pressing Enter again does not start a new
    // search.
    if (m_page && text != m_page->search())
        m_page->setSearch(text);
}

void DocumentsChipsState::setTagIds(const QVariantList& ids)
{
    if (!m_page)
        return;
    // The set drops repeats, and only positive whole ids are kept: 3, "7", 0, "x" and 3 give 3 and
    // 7. An empty list is passed on as an empty set.
    QSet<qint64> set;
    for (const QVariant& id : ids) {
        bool ok = false;
        const qint64 number = id.toLongLong(&ok);
        if (ok && number > 0)
            set.insert(number);
    }
    m_page->setTagIds(set);
}

void DocumentsChipsState::onDateRange(const QVariant& from, const QVariant& to, const QString& preset)
{
    if (!m_page)
        return;
    // The preset is set before the filters are copied, so the copy already includes whatever that
    // call changed. Either date may be missing, which leaves the range open on that side.
    m_page->setDatePreset(preset);
    DocumentListFilters next = m_page->filters();
    next.from = chipDayOf(from);
    next.to = chipDayOf(to);
    replaceFilters(next, true);
}

void DocumentsChipsState::openFilters()
{
    doOpenFilters();
}

QCoro::Task<> DocumentsChipsState::doOpenFilters()
{
    if (!m_page)
        co_return;
    const Guard self = guard();
    // The page is tracked apart from this object, because either of them can be destroyed while
    // the modal is open. Both are tested once it closes.
    QPointer<DocumentsListPageState> page(m_page);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Documents/DocumentsFilterModal.qml"_s);
    // The modal starts from a copy of the filters, so edits made in it have no effect until its
    // result is applied. The amount and year limits come from the loaded rows.
    options.properties = {
        { u"typeSlug"_s, page->type().slug() },
        { u"initial"_s, QVariant::fromValue(page->filters()) },
        { u"maxAmount"_s, DocumentsFilterModalState::maxAmountOf(page->items()) },
        { u"oldestYear"_s, DocumentsFilterModalState::oldestYearOf(page->items()) },
    };
    options.title = u"Filtres"_s;
    options.icon = u"fa-solid fa-filter"_s;
    options.size = ZvModalSize::Lg;
    options.padding = QMarginsF(0, 0, 0, 0);
    const QVariant result = co_await modal(options);
    // Only a result of exactly the filter type is accepted; closing the modal in another way
    // leaves the filters untouched.
    if (!self || !page || !result.isValid() || result.metaType() != QMetaType::fromType<DocumentListFilters>())
        co_return;
    applyFilters(result.value<DocumentListFilters>());
}

void DocumentsChipsState::applyFilters(const DocumentListFilters& result)
{
    if (!m_page)
        return;
    // One bound is enough to make the range "custom". Since no reload is asked for below, changes
    // that do not affect the request are applied to the loaded rows only.
    m_page->setDatePreset(result.from || result.to ? u"custom"_s : u"all"_s);
    replaceFilters(result, false);
}

#include "moc_documents_chips_state.cpp"
