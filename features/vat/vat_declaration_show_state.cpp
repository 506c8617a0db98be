/*
 * Drives the page of one VAT period: it finds the period by slug, loads its documents, and derives
 * the header, cards, payment panel and table rows from what it holds. A load has two stages: the
 * period is read and announced first, then its documents fill the tables in the background. Each
 * load has a generation guard, tested after each wait, so that an older answer can't overwrite a
 * newer one. Writes confirm where needed, send their request, then reload the period instead of
 * editing it locally. The getters compute from the stored declaration and return empty results
 * without one.
 */
#include "vat_declaration_show_state.h"

#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/display/zv_badges.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "vat_payment_form.h"
#include "vat_shared.h"

#include <QColor>

using namespace Qt::StringLiterals;

VatDeclarationShowState::VatDeclarationShowState(QObject* parent)
    : PageState(parent)
    , m_salesRows(ZvRowsModel::forGadget<VatDocumentRow>("id", this))
    , m_purchaseRows(ZvRowsModel::forGadget<VatDocumentRow>("id", this))
{
    // The tables show as loading before any request exists, because the first load waits for
    // contextReady. The rebuild gives both footers their full set of keys from the start.
    m_salesRows->setLoading(true);
    m_purchaseRows->setLoading(true);
    rebuildRows();
}

// Once the state is gone its guards are no longer alive: every load still on its way drops its answer, and the totals
// fetch stops before its next batch.
VatDeclarationShowState::~VatDeclarationShowState() = default;

void VatDeclarationShowState::setSlug(const QString& slug)
{
    // This only stores the slug; the next load reads it.
    if (m_slug == slug)
        return;
    m_slug = slug;
    Q_EMIT slugChanged();
}

void VatDeclarationShowState::contextReady()
{
    loadPeriod(true, true);
}

QString VatDeclarationShowState::notFoundMessage() const
{
    // The explanation depends on the last feed received, so before a first answer the general text
    // is used.
    return m_feed && m_feed->franchise ? zvTr(u"Votre boutique relève de la franchise de TVA : aucune déclaration périodique n'est à déposer."_s)
                                       : zvTr(u"Aucune période de TVA correspondante trouvée."_s);
}

void VatDeclarationShowState::reload(bool initial, bool withDocs)
{
    loadPeriod(initial, withDocs);
}

namespace {

/** The periods and the one the page shows, with its detail when it has a token (none when no period matches). */
struct VatPeriodRead {
    VatDeclarationsFeed feed;
    std::optional<VatDeclaration> period;
};

// The slug is taken by value so that the coroutine keeps its own copy across the waits. It doesn't
// touch the page state: the caller stores the result once it has checked its guard.
QCoro::Task<VatPeriodRead> readVatPeriod(Repositories* repositories, QString slug)
{
    VatPeriodRead out;
    out.feed = co_await repositories->vatDeclarations.list();
    // The slug is compared without regard to case, while a token must match exactly. The loop
    // doesn't stop at a match, so the last matching period is the one kept.
    const QString wanted = slug.toLower();
    for (const VatDeclaration& period : out.feed.periods) {
        if (period.slug.toLower() == wanted || period.token == slug)
            out.period = period;
    }
    // The detail is an addition to the list record. Without a token there is nothing to ask for,
    // and the list record is shown as it is.
    if (out.period && !out.period->token.isEmpty()) {
        try {
            const VatDeclaration detail = co_await repositories->vatDeclarations.show(out.period->token);
            out.period = out.period->withDetail(detail);
        } catch (const ApiException& detailFailure) {
            // Any other failure of the detail leaves the list record alone; a 401 ends the session.
            if (detailFailure.statusCode() == 401)
                throw;
        } catch (...) {
        }
    }
    co_return out;
}

} // namespace

// True means that the periods were read, even when none matches the slug. False means no
// repositories, a failed read, or an answer overtaken by another load. Callers that need the
// declaration must therefore test it as well as the result.
QCoro::Task<bool> VatDeclarationShowState::loadPeriod(bool initial, bool withDocs)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return false;
    // A reload without documents silences a documents load still running: that load is started again instead, as it
    // is when some amounts could not be read.
    const bool docsUnfinished = m_docsLoading
        || (m_documents
            && (VatPeriodDocuments::sums(m_documents->sales, m_documents->sales).complete == false
                || VatPeriodDocuments::sums(m_documents->purchases, m_documents->purchases).complete == false
                || VatPeriodDocuments::anyNotRead(m_documents->sales) || VatPeriodDocuments::anyNotRead(m_documents->purchases)));
    // The load is started here and awaited further down, so that the guard can be taken and the
    // loading state announced in between. Reloads after the first load are silent.
    QCoro::Task<std::optional<VatPeriodRead>> reading
        = load(readVatPeriod(repositories, m_slug), zvTr(u"Impossible de charger la déclaration TVA."_s), { .silent = !initial });
    // This guard has to be taken after the load has started, since it must belong to that load. It
    // is handed on to the documents load, so one newer load stops both stages.
    const Guard g = currentGeneration();
    Q_EMIT changed();
    const std::optional<VatPeriodRead> read = co_await std::move(reading);
    if (!g)
        co_return false;
    if (!read) {
        // The earlier documents load was silenced when this one began and can no longer clear its
        // own loading flags, so they are cleared here. The previous declaration stays on the page.
        endDocsLoading();
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return false;
    }
    m_feed = read->feed;
    if (!read->period) {
        endDocsLoading();
        m_notFound = true;
        // Without a declaration the header, cards and payment panel become empty, so no figures of
        // an earlier period remain beside the "not found" message.
        m_declaration.reset();
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return true;
    }
    const VatDeclaration period = *read->period;
    m_declaration = period;
    m_notFound = false;
    Q_EMIT changed();
    Q_EMIT loaded();
    // The documents load is not awaited: the caller gets its answer once the period is in, while
    // the tables go on filling.
    if (withDocs || docsUnfinished)
        loadDocs(period, g);
    co_return true;
}

// Clears the page flag and both table flags together, so they can't disagree. It emits nothing;
// callers emit changed once the rest of their state is set.
void VatDeclarationShowState::endDocsLoading()
{
    m_docsLoading = false;
    m_salesRows->setLoading(false);
    m_purchaseRows->setLoading(false);
}

// Repeats the documents load alone, under the generation already current, so a later period load
// still cancels it.
void VatDeclarationShowState::retryDocs()
{
    if (m_declaration)
        loadDocs(*m_declaration, currentGeneration());
}

// Fills both tables in stages: first page, amounts as they arrive, then the final set. The period
// and guard are copies, since the stored declaration may be replaced during the wait. The
// callbacks test the guard before they use the state, which may be gone by then.
QCoro::Task<> VatDeclarationShowState::loadDocs(VatDeclaration period, Guard generation)
{
    Repositories* repositories = this->repositories();
    if (!repositories || !generation)
        co_return;
    // A period without both dates has no range to query. An empty set is stored rather than none,
    // because none is what the cards show as a failed load.
    if (!period.startDate || !period.endDate) {
        endDocsLoading();
        m_documents = VatPeriodDocuments {};
        rebuildRows();
        Q_EMIT changed();
        Q_EMIT docsChanged();
        co_return;
    }
    m_docsLoading = true;
    m_docsError.reset();
    m_salesRows->setLoading(true);
    m_purchaseRows->setLoading(true);
    Q_EMIT changed();
    // The context is held weakly, as it can be destroyed before a callback runs.
    const QPointer<PageContext> context = this->context();
    const auto cancelled = [generation] { return !generation.alive(); };
    // Redraws from the documents already held, without replacing them.
    const auto progress = [this, generation] {
        if (!generation)
            return;
        rebuildRows();
        Q_EMIT changed();
        Q_EMIT docsChanged();
    };
    const auto unauthorized = [context, generation](std::exception_ptr failure) {
        if (generation && context)
            context->report(failure);
    };
    // The first page's documents are shown while the others come (still loading, without their amounts).
    const auto firstPage = [this, generation](VatPeriodDocuments first) {
        if (!generation)
            return;
        m_documents = std::move(first);
        rebuildRows();
        Q_EMIT changed();
        Q_EMIT docsChanged();
    };
    // The exception is kept here so that it can be examined after the handler has ended, once the
    // guard has been tested.
    std::exception_ptr failure;
    try {
        VatPeriodDocuments documents = co_await VatPeriodDocuments::load(
            repositories->documents, period.startDate->date(), period.endDate->date(), cancelled, progress, unauthorized, firstPage);
        if (!generation)
            co_return;
        // The final set replaces the one shown from the first page.
        m_documents = std::move(documents);
        endDocsLoading();
        rebuildRows();
        Q_EMIT changed();
        Q_EMIT docsChanged();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!generation)
        co_return;
    // A message returned here is shown in place of the tables' content through m_docsError.
    const std::optional<QString> message = report(failure, zvTr(u"Impossible de charger les documents de la période."_s), PageContext::Report::Quiet);
    if (message) {
        endDocsLoading();
        // A failed page fails the list: the first page's documents go with it.
        m_documents.reset();
        // With the documents gone, this empties the tables and resets the footers, so no totals
        // stay beside the error.
        rebuildRows();
        m_docsError = message;
        Q_EMIT changed();
    }
    Q_EMIT docsChanged();
}

namespace {

// The count covers the whole side, while shown covers the rows left by the search: 12 sales of
// which 3 match give 12 and 3. The sums receive both lists.
QVariantMap vatFooterOf(const QList<VatPeriodDocumentPtr>& side, const QList<VatPeriodDocumentPtr>& shown)
{
    const VatDocumentSums sums = VatPeriodDocuments::sums(shown, side);
    return { { u"count"_s, side.size() }, { u"shown"_s, shown.size() }, { u"complete"_s, sums.complete }, { u"notRead"_s, sums.notRead },
        { u"ht"_s, sums.ht.toDouble() }, { u"vat"_s, sums.vat.toDouble() }, { u"ttc"_s, sums.ttc.toDouble() } };
}

QList<VatDocumentRow> vatRowsOf(const QList<VatPeriodDocumentPtr>& shown, bool sales)
{
    QList<VatDocumentRow> rows;
    rows.reserve(shown.size());
    for (const VatPeriodDocumentPtr& document : shown)
        rows.append(VatDocumentRow::of(*document, sales));
    return rows;
}

} // namespace

// Derives rows and footers from the documents and the two search texts, and must run after a
// change to either. It works without documents, giving empty tables. It emits nothing, so each
// caller signals the change itself.
void VatDeclarationShowState::rebuildRows()
{
    const QList<VatPeriodDocumentPtr> sales = m_documents ? m_documents->sales : QList<VatPeriodDocumentPtr>();
    const QList<VatPeriodDocumentPtr> purchases = m_documents ? m_documents->purchases : QList<VatPeriodDocumentPtr>();
    const QList<VatPeriodDocumentPtr> salesShown = VatPeriodDocuments::filtered(sales, m_salesSearch);
    const QList<VatPeriodDocumentPtr> purchasesShown = VatPeriodDocuments::filtered(purchases, m_purchasesSearch);
    m_salesRows->replaceWith(vatRowsOf(salesShown, true));
    m_purchaseRows->replaceWith(vatRowsOf(purchasesShown, false));
    m_salesFooter = vatFooterOf(sales, salesShown);
    m_purchasesFooter = vatFooterOf(purchases, purchasesShown);
}

void VatDeclarationShowState::setSalesSearch(const QString& text)
{
    if (m_salesSearch == text)
        return;
    // The search filters the documents already loaded; no request is sent.
    m_salesSearch = text;
    rebuildRows();
    Q_EMIT changed();
}

void VatDeclarationShowState::setPurchasesSearch(const QString& text)
{
    if (m_purchasesSearch == text)
        return;
    m_purchasesSearch = text;
    rebuildRows();
    Q_EMIT changed();
}

QVariantMap VatDeclarationShowState::header() const
{
    QVariantMap header;
    if (!m_declaration)
        return header;
    const VatDeclaration& d = *m_declaration;
    header.insert(u"title"_s, zvTr(u"Déclarations TVA – {label}"_s, { { u"label"_s, d.label } }));
    QVariantList badges;
    const auto badge = [&badges](const QString& text, int variant) { badges.append(QVariantMap { { u"text"_s, text }, { u"variant"_s, variant } }); };
    // Badges can add up: a paid declaration that was sent to the accountant shows both. "Soumise"
    // appears only when neither of those two says more.
    const bool fiduciary = d.isSentToFiduciary();
    if (d.paid)
        badge(d.paidAt ? zvTr(u"Payée - {paidAt}"_s, { { u"paidAt"_s, opsDateSlash(*d.paidAt) } }) : zvTr(u"Payée"_s), ZvBadgeVariant::Success);
    if (fiduciary)
        badge(zvTr(u"Envoyée au comptable"_s), ZvBadgeVariant::Purple);
    if (d.submitted && !d.paid && !fiduciary)
        badge(zvTr(u"Soumise"_s), ZvBadgeVariant::Info);
    if (!d.submitted)
        badge(zvTr(u"En attente"_s), ZvBadgeVariant::Warning);
    header.insert(u"badges"_s, badges);
    header.insert(u"canSubmit"_s, !d.submitted);
    // Un-submitting is closed once the period is paid or with the accountant, while marking as
    // paid remains possible for a period the accountant has. Each flag except canSubmit requires a
    // submitted declaration.
    header.insert(u"canUnsubmit"_s, d.submitted && !d.paid && !fiduciary);
    header.insert(u"canMarkPaid"_s, d.submitted && !d.paid);
    header.insert(u"canUnmarkPaid"_s, d.submitted && d.paid);
    return header;
}

QString VatDeclarationShowState::percentText(const Decimal& percent)
{
    return opsNumber(percent.rounded(1).toDouble());
}

namespace {

Decimal vatMoney(double value)
{
    // An amount that can't be converted counts as zero, so the cards can still be drawn.
    return Decimal::fromDouble(value).value_or(Decimal());
}

/** numerator ÷ denominator × 100 when the denominator is above 0, else 0. */
Decimal vatPercent(const Decimal& numerator, const Decimal& denominator)
{
    // A side without documents has a base of 0; this avoids the division and gives 0 %.
    if (!denominator.isPositive())
        return Decimal();
    // The product comes before the division, and rounding for display is left to percentText. 210
    // of VAT on a base of 1000 gives 21.
    return (numerator * Decimal(100)).divided(denominator, 6).value_or(Decimal());
}

QVariantMap vatSummaryCard(QRgb colour, const ZvGlyph& icon, const QString& title, const QString& subtitle)
{
    // fromRgba also reads the alpha byte, so colours passed in need their leading FF or the card's
    // colour would be transparent.
    return { { u"colour"_s, QColor::fromRgba(colour) }, { u"icon"_s, QVariant::fromValue(icon) }, { u"title"_s, title }, { u"subtitle"_s, subtitle } };
}

} // namespace

// Works from its arguments alone, without reading the state. A null documents pointer means that
// none are held, and its counts and bases are then 0 but hidden by documentsLine. The amounts come
// from the period, not from the documents.
QVariantList VatDeclarationShowState::summaryCardsOf(const VatDeclaration& period, const VatPeriodDocuments* documents, bool docsLoading)
{
    const Decimal collected = vatMoney(period.vatCollected);
    const Decimal deductible = vatMoney(period.vatDeductible);
    // The subtraction is done in Decimal so that equal amounts give exactly zero, which the
    // neutral card below depends on.
    const Decimal balance = collected - deductible;
    const qsizetype salesCount = documents ? documents->sales.size() : 0;
    const qsizetype purchasesCount = documents ? documents->purchases.size() : 0;
    const Decimal salesBase = documents ? VatPeriodDocuments::base(documents->sales) : Decimal();
    const Decimal purchasesBase = documents ? VatPeriodDocuments::base(documents->purchases) : Decimal();
    const Decimal avgSales = vatPercent(collected, salesBase);
    const Decimal reclaimed = vatPercent(deductible, purchasesBase);
    const Decimal ratio = vatPercent(deductible, collected);

    // While the documents load: "…"; when their load failed, or some of a side's amounts: "—", no count nor rate of
    // documents not read.
    const auto documentsLine = [&](const QString& line, bool sales) {
        // Loading is tested first because the first page's documents are already present at that
        // time, and a count taken from them would be too low.
        if (docsLoading)
            return u"…"_s;
        return documents && !VatPeriodDocuments::anyNotRead(sales ? documents->sales : documents->purchases) ? line : u"—"_s;
    };
    QVariantMap first = vatSummaryCard(0xFF7C3AED, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF155), zvTr(u"TVA collectée"_s),
        documentsLine(zvTrCount(salesCount, u"{salesCount} facture · taux moyen {avgSales} %"_s, u"{salesCount} factures · taux moyen {avgSales} %"_s,
                          { { u"salesCount"_s, salesCount }, { u"avgSales"_s, percentText(avgSales) } }),
            true));
    first.insert(u"amount"_s, collected.toDouble());
    QVariantMap second = vatSummaryCard(0xFF4F46E5, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF555), zvTr(u"TVA déductible"_s),
        documentsLine(
            zvTrCount(purchasesCount, u"{expensesCount} achat · {avgExpenses} % du HT récupéré"_s, u"{expensesCount} achats · {avgExpenses} % du HT récupéré"_s,
                { { u"expensesCount"_s, purchasesCount }, { u"avgExpenses"_s, percentText(reclaimed) } }),
            false));
    second.insert(u"amount"_s, deductible.toDouble());
    // Without collected VAT there is no ratio to state, so the second line is left out.
    if (collected.isPositive()) {
        // Above 150 % the ratio is written as a multiple. 1600 deductible against 1000 collected
        // gives 160, shown as 1.6 times; exactly 150 is still a percentage.
        if (ratio > Decimal(150))
            second.insert(u"second"_s,
                zvTr(u"soit {deductionPct} × la collectée"_s, { { u"deductionPct"_s, percentText(ratio.divided(Decimal(100), 6).value_or(Decimal())) } }));
        else
            second.insert(u"second"_s, zvTr(u"({deductionPct} % de la collectée)"_s, { { u"deductionPct"_s, percentText(ratio) } }));
    }
    QVariantMap third;
    if (balance.isNegative())
        third = vatSummaryCard(0xFF9333EA, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF2EA), zvTr(u"Montant à récupérer"_s), zvTr(u"Crédit TVA"_s));
    else if (balance.isZero())
        third = vatSummaryCard(0xFF64748B, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF24E), zvTr(u"Solde neutre"_s), zvTr(u"Équilibré"_s));
    else
        third = vatSummaryCard(0xFF8B5CF6, ZvGlyph::fa(ZvGlyph::FaRegular, 0xF09D), zvTr(u"Montant à payer à l'État"_s), zvTr(u"À reverser à l'État"_s));
    // The title already says which way the money goes, so the amount loses its sign: a balance of
    // -600 shows 600 to recover.
    third.insert(u"amount"_s, balance.abs().toDouble());
    QVariantMap fourth = vatSummaryCard(0xFF3A0F65, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1EC), zvTr(u"Recalculer"_s), zvTr(u"Actualiser les montants"_s));
    // This card is a button: it carries an action flag and no amount.
    fourth.insert(u"action"_s, true);
    return { first, second, third, fourth };
}

QVariantList VatDeclarationShowState::summaryCards() const
{
    if (!m_declaration)
        return {};
    // The pointer refers to the stored documents and is used only during this call.
    return summaryCardsOf(*m_declaration, m_documents ? &*m_documents : nullptr, m_docsLoading);
}

QString VatDeclarationShowState::deadlineText(const VatDeclaration& period)
{
    if (!period.deadlineDate)
        return QString();
    QString text = opsDateSlash(*period.deadlineDate);
    // A paid period shows the bare date. Otherwise 5 days left gives "(J-5)", the day itself
    // "(J-0)", and -3 is written as 3 days late.
    if (period.daysUntilDeadline && !period.paid) {
        const qint64 days = *period.daysUntilDeadline;
        text
            += days >= 0 ? QString(u" (J-"_s + QString::number(days) + u")"_s) : QString(u" "_s + zvTr(u"(en retard de {days} j)"_s, { { u"days"_s, -days } }));
    }
    return text;
}

QVariantMap VatDeclarationShowState::payment() const
{
    QVariantMap card;
    if (!m_declaration)
        return card;
    const VatDeclaration& d = *m_declaration;
    // Remainders up to this tolerance count as settled, so that tiny rounding differences don't
    // leave a period marked as due.
    static const Decimal tolerance = Decimal::fromScaled(4, 3);
    // The panel is hidden only for an unpaid refund without advances, where there is no payment to
    // show.
    card.insert(u"shown"_s, !(d.isRefund && !d.paid && d.advancePayments.isEmpty()));
    card.insert(u"paid"_s, d.paid);
    card.insert(u"net"_s, opsMoney(d.netAmount));
    card.insert(u"settled"_s, opsMoney(d.settledAmount));
    card.insert(u"remaining"_s, opsMoney(d.remainingAmount));
    card.insert(u"remainingDue"_s, vatMoney(d.remainingAmount) > tolerance);
    card.insert(u"hasDeadline"_s, d.deadlineDate.has_value());
    card.insert(u"deadline"_s, deadlineText(d));
    // The deadline day itself isn't late: 0 gives false, -1 gives true. The test matches the one
    // in deadlineText.
    card.insert(u"deadlineLate"_s, !d.paid && d.daysUntilDeadline && *d.daysUntilDeadline < 0);
    // The method and reference are blanked while unpaid, even if the record holds some.
    card.insert(u"method"_s, d.paid ? d.paymentMethod.value_or(QString()) : QString());
    card.insert(u"reference"_s, d.paid ? d.paymentReference.value_or(QString()) : QString());
    card.insert(u"canAdvance"_s, !d.paid && !d.isRefund);
    card.insert(u"canEdit"_s, d.paid);
    QVariantList advances;
    for (const VatAdvancePayment& advance : d.advancePayments) {
        QString line = advance.date ? opsDateSlash(*advance.date) : QString();
        if (advance.paymentMethod && !advance.paymentMethod->isEmpty())
            line += u" · "_s + *advance.paymentMethod;
        advances.append(QVariantMap { { u"id"_s, advance.id }, { u"amount"_s, opsMoney(advance.amount) }, { u"line"_s, line } });
    }
    card.insert(u"advances"_s, advances);
    return card;
}

// The common path of the simple writes: one request, then a reload of the period. It refuses to
// start while another action runs or without a declaration. The advance id matters only for a
// deletion; the other writes pass 0.
QCoro::Task<> VatDeclarationShowState::run(Write write, qint64 advanceId, QString successText)
{
    Repositories* repositories = this->repositories();
    if (!repositories || acting() || !m_declaration)
        co_return;
    const Guard g = guard();
    // The token is copied because the stored declaration can be replaced or reset during the wait.
    const QString token = m_declaration->token;
    const std::optional<ApiAck> ack = co_await act(
        [=] {
            return write == Write::Submit    ? repositories->vatDeclarations.submit(token)
                : write == Write::UnmarkPaid ? repositories->vatDeclarations.unmarkPaid(token)
                                             : repositories->vatDeclarations.deleteAdvancePayment(token, advanceId);
        },
        Vat::writeFailedText(), { .success = successText });
    if (!g)
        co_return;
    // The documents aren't asked for again, though loadPeriod restarts their load if it was
    // unfinished.
    if (ack)
        loadPeriod(false, false);
    // Sent after a failed write too, so that the page learns the action is over in both cases.
    Q_EMIT actionFinished();
}

void VatDeclarationShowState::submit()
{
    submitTask();
}

QCoro::Task<> VatDeclarationShowState::submitTask()
{
    // The guard is taken before the dialog opens, since the page may be closed while the user
    // decides.
    const Guard g = guard();
    const bool confirmed = co_await Vat::showVatSubmitConfirm(context());
    if (!g)
        co_return;
    // run signals the end itself, so only the cancelled branch does it here.
    if (confirmed)
        co_await run(Write::Submit, 0, zvTr(u"Déclaration soumise avec succès."_s));
    else
        Q_EMIT actionFinished();
}

void VatDeclarationShowState::unsubmit()
{
    unsubmitTask();
}

QCoro::Task<> VatDeclarationShowState::unsubmitTask()
{
    Repositories* repositories = this->repositories();
    if (!repositories || !m_declaration)
        co_return;
    const Guard g = guard();
    ZvConfirmOptions options;
    options.title = u"Désoumettre la déclaration TVA"_s;
    options.message = u"Les documents de la période seront détachés de la déclaration et les montants remis à zéro."_s;
    options.confirmLabel = u"Désoumettre"_s;
    options.type = ZvConfirmType::Warning;
    const bool confirmed = co_await confirm(options);
    if (!g)
        co_return;
    // The dialog may stay open for a long time, so what was checked before it is checked again:
    // another action may have started or a reload may have removed the declaration.
    if (!confirmed || acting() || !m_declaration) {
        Q_EMIT actionFinished();
        co_return;
    }
    // The mobile API has no un-submit request: the submit request is sent, and only a reloaded period that is no
    // longer submitted counts as un-submitted. The page stays busy until that reload has answered.
    const QString token = m_declaration->token;
    // Written by the lambda below through a reference, which stays valid because this coroutine
    // waits for the action to end.
    bool reloaded = false;
    // Unlike in run, no success text is given: an accepted request doesn't prove that the period
    // is no longer submitted.
    const std::optional<ApiAck> ack = co_await act(
        [&, this, repositories]() -> QCoro::Task<ApiAck> {
            const ApiAck answer = co_await repositories->vatDeclarations.submit(token);
            // A refused request skips the reload, which leaves the flag false and both toasts
            // below unused.
            if (answer.success)
                reloaded = co_await loadPeriod(false, false);
            co_return answer;
        },
        Vat::writeFailedText());
    if (!g)
        co_return;
    // The outcome is read from the reloaded declaration, not from the acknowledgement. If the
    // reload failed, neither toast is shown, as the period's state is then unknown.
    if (ack && reloaded && m_declaration && !m_declaration->submitted)
        toast(zvTr(u"Déclaration désoumise et documents détachés."_s), ZvToasts::Success);
    else if (ack && reloaded && m_declaration)
        toast(zvTr(u"La déclaration est toujours soumise : le serveur ne l'a pas désoumise."_s), ZvToasts::Error);
    Q_EMIT actionFinished();
}

void VatDeclarationShowState::unmarkPaid()
{
    // This write starts at once, without a confirmation.
    run(Write::UnmarkPaid, 0, zvTr(u"Paiement annulé."_s));
}

void VatDeclarationShowState::openPayment(int mode)
{
    paymentTask(mode);
}

QCoro::Task<> VatDeclarationShowState::paymentTask(int mode)
{
    if (!m_declaration)
        co_return;
    const Guard g = guard();
    // The account details and payment types come from the feed, not from the declaration; without
    // a feed the form gets empty ones.
    const QString accountName = m_feed ? m_feed->accountName.value_or(QString()) : QString();
    const QString bic = m_feed ? m_feed->bic.value_or(QString()) : QString();
    const QString iban = m_feed ? m_feed->iban.value_or(QString()) : QString();
    const QList<PaymentType> types = m_feed ? m_feed->paymentTypes : QList<PaymentType>();
    const bool saved = co_await showVatPaymentModal(context(), *m_declaration, accountName, bic, iban, mode, types);
    if (!g)
        co_return;
    // A closed form that saved nothing needs no reload.
    if (saved)
        loadPeriod(false, false);
    Q_EMIT actionFinished();
}

void VatDeclarationShowState::deleteAdvance(qint64 id)
{
    deleteAdvanceTask(id);
}

QCoro::Task<> VatDeclarationShowState::deleteAdvanceTask(qint64 id)
{
    if (!m_declaration)
        co_return;
    // The advance is looked up so that the dialog can name its amount and date. An id that isn't
    // in the current list ends the task before any dialog opens.
    std::optional<VatAdvancePayment> payment;
    for (const VatAdvancePayment& advance : m_declaration->advancePayments) {
        if (advance.id == id)
            payment = advance;
    }
    if (!payment)
        co_return;
    const Guard g = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer cet acompte ?"_s;
    // The placeholders take their values from textValues, so the names must match; an advance
    // without a date gives an empty text.
    options.message = u"{amount} du {date}"_s;
    options.textValues = { { u"amount"_s, opsMoney(payment->amount) }, { u"date"_s, payment->date ? opsDateSlash(*payment->date) : QString() } };
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!g)
        co_return;
    if (confirmed)
        co_await run(Write::DeleteAdvance, id, zvTr(u"Acompte supprimé."_s));
    else
        Q_EMIT actionFinished();
}

void VatDeclarationShowState::recalculate()
{
    recalculateTask();
}

QCoro::Task<> VatDeclarationShowState::recalculateTask()
{
    // This guard is taken with guard(), not currentGeneration(), because the reload below starts a
    // new generation and the guard must still hold afterwards.
    const Guard g = guard();
    // The documents are asked for again as well, but the wait covers the period only, so the toast
    // can appear while the tables are still loading.
    const bool reloaded = co_await loadPeriod(false, true);
    if (!g)
        co_return;
    if (reloaded)
        toast(zvTr(u"Montants recalculés."_s), ZvToasts::Success);
    Q_EMIT actionFinished();
}

void VatDeclarationShowState::downloadZip() const
{
    // No request is made; the user is only told that the function isn't available. Sharing works
    // the same way.
    Vat::vatNotAvailable(context(), zvTr(u"Le téléchargement du ZIP"_s));
}

void VatDeclarationShowState::share() const
{
    Vat::vatNotAvailable(context(), zvTr(u"Le partage de la déclaration"_s));
}

void VatDeclarationShowState::openAddress(const QString& address) const
{
    // An empty address is ignored, so a missing link does nothing.
    if (!address.isEmpty())
        openUrl(address);
}

#include "moc_vat_declaration_show_state.cpp"
