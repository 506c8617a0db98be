/*
 * Loads the VAT periods into one optional feed and derives from it the counters, the year list,
 * the filtered cards and the empty state. Filters only change which periods the cards are built
 * from, so they rebuild the card model without a request. Period writes run under the period's
 * token and reload the feed silently after a success. Code that changes the feed or a filter must
 * call rebuildCards() and then emit changed(), because the card model holds built maps rather than
 * reading the feed live.
 */
#include "vat_declarations_page_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/dates/zv_dates.h"
#include "vat_payment_form.h"
#include "vat_period_format.h"
#include "vat_shared.h"

#include <algorithm>

using namespace Qt::StringLiterals;

VatDeclarationsPageState::VatDeclarationsPageState(QObject* parent)
    : PageState(parent)
    , m_cards(new ZvRowsModel({ "token", "status", "label", "path", "busy" }, "token", this))
{
    // A card shows its period's write.
    connect(this, &PageState::actingChanged, this, [this] {
        // The busy flag is copied into each card map when it is built, so a write that starts or
        // ends shows only after a rebuild.
        rebuildCards();
        Q_EMIT changed();
    });
}

void VatDeclarationsPageState::contextReady()
{
    // The first load starts here rather than in the constructor, since loadFeed() returns at once
    // while there are no repositories.
    loadFeed(true);
}

int VatDeclarationsPageState::notSubmittedCount() const
{
    if (!m_feed)
        return 0;
    return int(std::count_if(m_feed->periods.cbegin(), m_feed->periods.cend(), [](const VatDeclaration& p) { return !p.submitted; }));
}

int VatDeclarationsPageState::submittedCount() const
{
    if (!m_feed)
        return 0;
    // Paid periods are left out here: one that is both submitted and paid counts under paidCount()
    // alone.
    return int(std::count_if(m_feed->periods.cbegin(), m_feed->periods.cend(), [](const VatDeclaration& p) { return p.submitted && !p.paid; }));
}

int VatDeclarationsPageState::paidCount() const
{
    if (!m_feed)
        return 0;
    return int(std::count_if(m_feed->periods.cbegin(), m_feed->periods.cend(), [](const VatDeclaration& p) { return p.paid; }));
}

QList<int> VatDeclarationsPageState::years() const
{
    QList<int> years;
    if (!m_feed)
        return years;
    for (const VatDeclaration& period : m_feed->periods) {
        // A period without a start date adds no year. Start dates in 2023, 2024 and 2024 give
        // [2024, 2023] after the sort.
        if (period.startDate && !years.contains(period.startDate->date().year()))
            years.append(period.startDate->date().year());
    }
    std::sort(years.begin(), years.end(), std::greater<>());
    return years;
}

QVariantList VatDeclarationsPageState::yearsValue() const
{
    QVariantList out;
    for (int year : years())
        out.append(year);
    return out;
}

QList<VatDeclaration> VatDeclarationsPageState::visible() const
{
    QList<VatDeclaration> out;
    if (!m_feed)
        return out;
    const std::optional<Vat::VatStatus> status = Vat::statusFromKey(m_status);
    for (const VatDeclaration& period : m_feed->periods) {
        // A status key that statusFromKey() does not recognise leaves the status empty, which lets
        // every status through.
        if (status && Vat::statusOf(period) != *status)
            continue;
        // With a year chosen, periods without a start date are hidden; they appear only when no
        // year is set.
        if (m_year && (!period.startDate || period.startDate->date().year() != *m_year))
            continue;
        out.append(period);
    }
    return out;
}

void VatDeclarationsPageState::rebuildCards()
{
    m_cards->replaceBuilt([this] {
        QVariantList out;
        const QString language = zvCurrentDateLanguage();
        for (const VatDeclaration& period : visible()) {
            QVariantMap card = VatPeriodFormat::cardOf(period, language);
            card.insert(u"busy"_s, isActing(period.token));
            out.append(card);
        }
        return out;
    });
}

QString VatDeclarationsPageState::emptyKind() const
{
    // No feed and an empty feed give the same answer, so a caller that must tell them apart needs
    // hasFeed() too.
    if (!m_feed || m_feed->periods.isEmpty())
        return u"noPeriods"_s;
    return visible().isEmpty() ? u"noResults"_s : QString();
}

void VatDeclarationsPageState::reload(bool initial)
{
    loadFeed(initial);
}

QCoro::Task<> VatDeclarationsPageState::loadFeed(bool initial)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    if (!initial)
        setError(std::nullopt); // a silent load keeps the cards but not an old error
    QCoro::Task<std::optional<VatDeclarationsFeed>> loading
        = load(repositories->vatDeclarations.list(), zvTr(u"Impossible de charger les déclarations TVA."_s), { .silent = !initial });
    // Taken once load() has been called but before waiting, so the check after the wait relates to
    // this load. An outdated answer then returns without touching the feed or emitting loaded().
    const Guard g = currentGeneration();
    const std::optional<VatDeclarationsFeed> feed = co_await std::move(loading);
    if (!g)
        co_return;
    // Without a result the previous feed and its cards stay in place, yet loaded() is still
    // emitted below.
    if (feed) {
        m_feed = feed;
        rebuildCards();
        Q_EMIT changed();
    }
    Q_EMIT loaded();
}

void VatDeclarationsPageState::setStatusFilter(const QString& status)
{
    // An unrecognised key is stored as "all", so statusFilter() never reports a value that matches
    // no filter.
    const QString next = Vat::statusFromKey(status) ? status : u"all"_s;
    if (m_status == next)
        return;
    m_status = next;
    rebuildCards();
    Q_EMIT changed();
}

void VatDeclarationsPageState::setYearFilter(int year)
{
    // Zero and negative years clear the filter: 2024 is stored as 2024, while 0 becomes an empty
    // optional that yearFilter() reads back as 0.
    const std::optional<int> next = year > 0 ? std::optional<int>(year) : std::nullopt;
    if (m_year == next)
        return;
    m_year = next;
    rebuildCards();
    Q_EMIT changed();
}

void VatDeclarationsPageState::resetFilters()
{
    m_status = u"all"_s;
    m_year.reset();
    rebuildCards();
    Q_EMIT changed();
}

// Returns a copy, so the tasks can hold a period across their waits even if a reload replaces the
// feed meanwhile.
std::optional<VatDeclaration> VatDeclarationsPageState::find(const QString& token) const
{
    if (!m_feed)
        return std::nullopt;
    for (const VatDeclaration& period : m_feed->periods) {
        if (period.token == token)
            return period;
    }
    return std::nullopt;
}

void VatDeclarationsPageState::open(const QString& token)
{
    if (const std::optional<VatDeclaration> period = find(token))
        go(Vat::vatShowPath(*period));
}

void VatDeclarationsPageState::submit(const QString& token)
{
    if (const std::optional<VatDeclaration> period = find(token); period && !token.isEmpty())
        submitTask(*period);
}

QCoro::Task<> VatDeclarationsPageState::submitTask(VatDeclaration period)
{
    const Guard g = guard();
    const bool confirmed = co_await Vat::showVatSubmitConfirm(context());
    // The page may have moved on while the dialog was open, so the guard is checked as well as the
    // answer before anything is written.
    if (!confirmed || !g)
        co_return;
    co_await guarded(period.token, Action::Submit);
}

void VatDeclarationsPageState::unmarkPaid(const QString& token)
{
    if (find(token) && !token.isEmpty())
        guarded(token, Action::UnmarkPaid);
}

QCoro::Task<> VatDeclarationsPageState::guarded(QString token, Action action)
{
    Repositories* repositories = this->repositories();
    // A second request for a period whose action runs is dropped, not queued.
    if (!repositories || isActing(token))
        co_return;
    const Guard g = guard();
    const QString success = action == Action::Submit ? zvTr(u"Déclaration soumise avec succès."_s) : zvTr(u"Paiement annulé."_s);
    // The period's card stays busy until the periods are read again after its write.
    (void)co_await act(
        [=, this]() -> QCoro::Task<ApiAck> {
            // Only the chosen branch of the conditional is evaluated, so a single write is
            // requested.
            const ApiAck ack
                = co_await (action == Action::Submit ? repositories->vatDeclarations.submit(token) : repositories->vatDeclarations.unmarkPaid(token));
            // Waiting for the reload inside the action keeps the token acting until the new feed
            // is in. A refused write skips the reload.
            if (ack.success)
                co_await loadFeed(false);
            co_return ack;
        },
        Vat::writeFailedText(), { .name = token, .success = success });
    // Emitted after a failed write too, but not for a request dropped at the top.
    if (g)
        Q_EMIT actionFinished(token);
}

void VatDeclarationsPageState::markPaid(const QString& token)
{
    if (const std::optional<VatDeclaration> period = find(token))
        markPaidTask(*period);
}

QCoro::Task<> VatDeclarationsPageState::markPaidTask(VatDeclaration period)
{
    const Guard g = guard();
    // The account details and payment types are copied before the form opens, because the feed may
    // be replaced while it is shown.
    const QString accountName = m_feed ? m_feed->accountName.value_or(QString()) : QString();
    const QString bic = m_feed ? m_feed->bic.value_or(QString()) : QString();
    const QString iban = m_feed ? m_feed->iban.value_or(QString()) : QString();
    const QList<PaymentType> types = m_feed ? m_feed->paymentTypes : QList<PaymentType>();
    const bool saved = co_await showVatPaymentModal(context(), period, accountName, bic, iban, VatPaymentMode::MarkPaid, types);
    // Unlike in guarded(), this reload is not awaited, so actionFinished() can arrive before the
    // new periods do. It is also emitted when the form closes without saving.
    if (saved && g)
        loadFeed(false);
    if (g)
        Q_EMIT actionFinished(period.token);
}

void VatDeclarationsPageState::openIntervat() const
{
    openUrl(Vat::intervatUrl());
}

#include "moc_vat_declarations_page_state.cpp"
