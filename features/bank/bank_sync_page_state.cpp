/*
 * Drives the page of synced bank transactions: it loads the status, the lines and the review
 * items, and runs the connect, link, justify and export actions. loadLines fills m_lines,
 * computeVisible filters and sums them into m_visible, and rebuildRows turns the current page of
 * those into model rows through rowOf. Account, dates and search text go with the request, so
 * changing one fetches again, while the filter on missing attachments works on lines already held.
 * Loads can overlap, so generations decide which answer still counts. Actions that change a line
 * end in afterChange, which fetches lines and review again.
 */
#include "bank_sync_page_state.h"

#include "bank_connect_flow.h"
#include "bank_quick_justify.h"
#include "bank_views.h"

#include "app/pages/after_next_frame.h"
#include "core/api_exception.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/api_ack.h"
#include "data/models/json_helpers.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/format/ops_debouncer.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_tokens.h"

#include <QUrl>
#include <qcorotimer.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
namespace BankSyncPageHelpers {

/** "05/03 14:07" in local time. */
QString bankShortMoment(const std::optional<QDateTime>& time)
{
    if (!time || !time->isValid())
        return QString();
    // Case matters in the format: MM is the month, mm the minutes.
    return time->toLocalTime().toString(u"dd/MM HH:mm"_s);
}

// One badge of a row, as the map the view reads. The action is handed back to chipTapped with
// targetId; an empty action makes a badge that leads nowhere, and id stays 0 where the action
// needs none.
QVariantMap chip(const QString& label, const ZvGlyph& icon, const BsColors& colors, const QString& caption, bool menu, bool dot, const QString& tooltip,
    const QString& action, qint64 id = 0)
{
    return QVariantMap { { u"label"_s, label }, { u"icon"_s, QVariant::fromValue(icon) }, { u"background"_s, colors.background },
        { u"border"_s, colors.border }, { u"foreground"_s, colors.foreground }, { u"caption"_s, caption }, { u"menu"_s, menu }, { u"dot"_s, dot },
        { u"tooltip"_s, tooltip }, { u"action"_s, action }, { u"targetId"_s, id } };
}

} // namespace BankSyncPageHelpers
} // namespace

using namespace BankSyncPageHelpers;

// The role names given to the model are the keys that rowOf fills, so a new column has to be added
// in both places. "id" is the key of a row.
BankSyncPageState::BankSyncPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100, 500 }, parent)
    , m_rows(new ZvRowsModel(QList<QByteArray> { "id", "dateText", "unread", "tint", "bankBg", "bankLogo", "bankName", "ibanTail", "counterpart",
                                 "counterpartIban", "operation", "operationColor", "operationIcon", "communication", "structured", "rawLabel", "amountText",
                                 "amountPositive", "chips", "linkCount", "justification" },
          "id", this))
    , m_debouncer(std::make_unique<OpsDebouncer>(std::chrono::milliseconds(searchDelayMs)))
    , m_webBaseUrl(BankRepository::defaultWebBaseUrl())
{
}

// Defined here, where OpsDebouncer is a complete type, because destroying a unique_ptr needs it.
BankSyncPageState::~BankSyncPageState() = default;

// Gives a borrowed pointer into the repositories, or null when there are none; the callers test it
// before each use.
BankRepository* BankSyncPageState::bank() const
{
    Repositories* all = repositories();
    return all ? &all->bank : nullptr;
}

// ---- derived texts ----

QString BankSyncPageState::balanceTotalText() const
{
    // The test is on presence, not on value, so a total of 0 is still shown. The text is empty
    // until a status is loaded.
    return m_status && m_status->balanceTotal ? bankAmount(*m_status->balanceTotal) + u" €"_s : QString();
}

QString BankSyncPageState::balanceAtText() const
{
    return m_status ? bankShortMoment(m_status->balanceAt) : QString();
}

void BankSyncPageState::setWebBaseUrl(QString base)
{
    if (base == m_webBaseUrl)
        return;
    m_webBaseUrl = std::move(base);
    Q_EMIT webBaseUrlChanged();
}

QString BankSyncPageState::illustration() const
{
    return ZvMedia::resolve(m_webBaseUrl + u"/images/integrations/bank-sync.png?v=2"_s);
}

QString BankSyncPageState::lastSyncText() const
{
    return m_status ? bankShortMoment(m_status->lastSyncedAt) : QString();
}

QVariantList BankSyncPageState::accounts() const
{
    QVariantList list;
    if (!m_status)
        return list;
    for (const BankAccount& account : m_status->accounts) {
        QString tooltip = zvTr(u"Solde"_s);
        // The date and time are added to the tooltip only when the balance has a valid moment;
        // otherwise the plain word stays.
        if (account.balanceAt && account.balanceAt->isValid()) {
            const QDateTime local = account.balanceAt->toLocalTime();
            tooltip = zvTr(
                u"Solde au {toLocal} {toLocal2}"_s, { { u"toLocal"_s, opsDateSlash(local.date(), OpsYear::FourDigits) }, { u"toLocal2"_s, opsTime(local) } });
        }
        // balanceKnown separates an unknown balance from one of 0. An account without an unread
        // count reads as 0.
        list.append(
            QVariantMap { { u"token"_s, account.tokenText() }, { u"bankName"_s, account.bankNameText() }, { u"ibanTail"_s, bankIbanTail(account.ibanText()) },
                { u"bgColor"_s, account.bgColor.value_or(QString()) }, { u"logo"_s, account.logo() }, { u"balanceKnown"_s, account.balance.has_value() },
                { u"balanceText"_s, account.balance ? QString(bankAmount(*account.balance) + u" €"_s) : QString() },
                { u"balanceNegative"_s, account.balance && *account.balance < 0 }, { u"balanceTooltip"_s, tooltip },
                { u"unread"_s, m_unreadByAccount.value(account.tokenText()) } });
    }
    return list;
}

// Groups the accounts by bank and leaves out the banks listed as expired. Accounts at A, B and A
// with B expired give a single entry, A with count 2.
QVariantList BankSyncPageState::connectedBanks() const
{
    QVariantList list;
    if (!m_status)
        return list;
    // Lower case on both sides, so a difference in capitals between the two lists does not keep an
    // expired bank here.
    QSet<QString> expired;
    for (const BankExpiredBank& bank : m_status->expiredBanks)
        expired.insert(bank.bankName.toLower());
    // A QHash has no stable order, so the names are also kept in the order they are first met.
    QStringList order;
    QHash<QString, QVariantMap> groups;
    for (const BankAccount& account : m_status->accounts) {
        if (!groups.contains(account.bankNameText())) {
            order.append(account.bankNameText());
            // The first account of a bank supplies the colour and logo of the group. An unnamed
            // bank is still grouped under its empty name and only displayed as "Banque".
            groups.insert(account.bankNameText(),
                QVariantMap { { u"name"_s, account.bankNameText().isEmpty() ? zvTr(u"Banque"_s) : account.bankNameText() }, { u"count"_s, 0 },
                    { u"bgColor"_s, account.bgColor.value_or(QString()) }, { u"logo"_s, account.logo() } });
        }
        groups[account.bankNameText()][u"count"_s] = groups[account.bankNameText()][u"count"_s].toInt() + 1;
    }
    for (const QString& name : order) {
        if (!expired.contains(name.toLower()))
            list.append(groups.value(name));
    }
    return list;
}

QVariantList BankSyncPageState::expiredBanks() const
{
    QVariantList list;
    if (!m_status)
        return list;
    for (const BankExpiredBank& bank : m_status->expiredBanks) {
        // A bank without a country falls back to "BE", the same default as the connect flow opened
        // from contextReady.
        list.append(QVariantMap { { u"name"_s, bank.bankName.isEmpty() ? zvTr(u"Banque"_s) : bank.bankName }, { u"aspsp"_s, bank.aspsp },
            { u"country"_s, bank.country.value_or(u"BE"_s) }, { u"bgColor"_s, bank.bgColor.value_or(QString()) },
            { u"icon"_s, bank.icon.value_or(QString()) } });
    }
    return list;
}

// Counts the review items that have at least one suggestion, which can be fewer than the items
// loaded.
int BankSyncPageState::reviewSuggestionCount() const
{
    return int(
        std::count_if(m_reviewItems.begin(), m_reviewItems.end(), [](const QJsonObject& item) { return !asMapList(item.value("suggestions"_L1)).isEmpty(); }));
}

QString BankSyncPageState::creditsText() const
{
    // The sums mean something only once lines were fetched for some set of filters. Until then,
    // and after a failed change of filters, a dash shows instead of 0.
    if (!m_linesFor.key())
        return u"—"_s;
    return u"+ "_s + bankAmount(m_credits) + u" €"_s;
}

QString BankSyncPageState::debitsText() const
{
    if (!m_linesFor.key())
        return u"—"_s;
    return bankAmount(m_debits) + u" €"_s;
}

// ---- filters and paging ----

void BankSyncPageState::selectAccount(const QString& token)
{
    // An empty token stands for all accounts and is stored as no value, so choosing "all" twice is
    // seen as no change.
    const std::optional<QString> next = token.isEmpty() ? std::nullopt : std::optional<QString>(token);
    if (next == m_account)
        return;
    m_account = next;
    Q_EMIT filtersChanged();
    refilter();
}

// An invalid date means no lower limit; loadLines then leaves it out of the request.
void BankSyncPageState::setFrom(const QDate& date)
{
    m_from = date;
    Q_EMIT filtersChanged();
    refilter();
}

void BankSyncPageState::setTo(const QDate& date)
{
    m_to = date;
    Q_EMIT filtersChanged();
    refilter();
}

// This filter needs no request: the lines are already here and only the selection and its sums
// change. The page is reset first, since the shorter list may not reach the current one.
void BankSyncPageState::setWithoutAttachment(bool on)
{
    if (on == m_withoutAttachment)
        return;
    m_withoutAttachment = on;
    resetPage();
    Q_EMIT filtersChanged();
    rebuildVisible();
}

void BankSyncPageState::setConnect(bool connect)
{
    if (connect == m_connect)
        return;
    m_connect = connect;
    Q_EMIT connectChanged();
}

// Reads and clears the wish to connect in one step, so the dialog opens once for each time it was
// set.
bool BankSyncPageState::takeConnect()
{
    if (!m_connect)
        return false;
    setConnect(false);
    return true;
}

// Another page is another slice of m_visible; nothing is fetched and the sums stay as they are.
void BankSyncPageState::pageMoved()
{
    ++m_linesVersion;
    rebuildRows();
}

// Search while typing: the text is applied after the debouncer's delay. submitSearch applies it at
// once.
void BankSyncPageState::searchChanged(const QString& text)
{
    const QString typed = text;
    // The coroutine lambda takes everything as parameters because those are copied into its frame;
    // captures would belong to the temporary lambda, which is gone after this statement.
    [](BankSyncPageState* self, Guard alive, OpsDebouncer* debouncer, QString typed) -> QCoro::Task<> {
        co_await debouncer->run(u"q"_s, [self, alive, typed]() -> QCoro::Task<> {
            // The page may have closed during the delay, so the guard is tested before self is
            // used.
            if (alive) {
                self->m_query = typed.trimmed();
                Q_EMIT self->filtersChanged();
                self->refilter();
            }
            co_return;
        });
    }(this, guard(), m_debouncer.get(), typed);
}

void BankSyncPageState::submitSearch(const QString& text)
{
    m_query = text.trimmed();
    Q_EMIT filtersChanged();
    refilter();
}

// Clears the search text and both dates; the chosen account and the filter on missing attachments
// stay.
void BankSyncPageState::resetFilters()
{
    m_query.clear();
    m_from = QDate();
    m_to = QDate();
    Q_EMIT filtersChanged();
    refilter();
}

// For filters that the request carries: back to the first page, then a fetch. The lines shown stay
// until the answer arrives.
void BankSyncPageState::refilter()
{
    resetPage();
    (void)loadLines();
}

// Unlike refilter, this keeps the current page, so a user who changed a line on page 3 stays there
// if it still exists.
void BankSyncPageState::afterChange()
{
    (void)loadLines();
    (void)loadReview();
}

void BankSyncPageState::rebuildVisible()
{
    computeVisible();
    rebuildRows();
}

// Filters m_lines into m_visible and sums what is kept, over all pages. It leaves the model alone,
// so rebuildRows must follow.
void BankSyncPageState::computeVisible()
{
    const QHash<QString, BankAccount> ownIbans = m_status ? bankOwnIbans(*m_status) : QHash<QString, BankAccount>();
    m_visible.clear();
    m_credits = 0.0;
    m_debits = 0.0;
    for (const SyncLine& line : std::as_const(m_lines)) {
        // A transfer between the user's own accounts needs no document, so it is left out here
        // even without a link.
        if (m_withoutAttachment && (!line.hasNoLink() || line.transfer(ownIbans)))
            continue;
        // Debits are summed with their sign: +100, -40 and +25 give credits 125 and debits -40. An
        // amount of 0 stays visible but adds to neither.
        const double amount = line.amount();
        if (amount > 0)
            m_credits += amount;
        else if (amount < 0)
            m_debits += amount;
        m_visible.append(line);
    }
}

void BankSyncPageState::rebuildRows()
{
    // end is exclusive: with 60 visible lines and 25 a page, the third page covers indexes 50 to
    // 59.
    const auto [start, end] = pageSlice(int(m_visible.size()));
    // Built once for the whole page and handed to each row, rather than once per row.
    const QHash<QString, BankAccount> ownIbans = m_status ? bankOwnIbans(*m_status) : QHash<QString, BankAccount>();
    QVariantList rows;
    rows.reserve(end - start);
    for (int i = start; i < end; ++i)
        rows.append(rowOf(m_visible.at(i), ownIbans));
    m_rows->replace(std::move(rows));
    Q_EMIT pagingChanged(); // the total follows the visible lines
    Q_EMIT viewChanged();
}

// Rows hold finished translated texts, such as the chip labels, so a change of language has to
// build them again.
void BankSyncPageState::retranslate()
{
    rebuildRows();
}

// Maps one line to the values of a model row. It is const and fetches nothing; ownIbans is what
// lets a line be recognised as a transfer between own accounts.
QVariantMap BankSyncPageState::rowOf(const SyncLine& line, const QHash<QString, BankAccount>& ownIbans) const
{
    const double amount = line.amount();
    const std::optional<SyncTransfer> move = line.transfer(ownIbans);
    const bool needs = line.needsJustif(ownIbans);
    // Null while no status is loaded, hence the test before the account's logo is used.
    const BankAccount* account = m_status ? m_status->account(line.accountToken()) : nullptr;
    // The line's own icon comes first, and the logo of its account fills in when that is empty.
    QString logo = line.bankIcon().value_or(QString());
    if (logo.isEmpty() && account)
        logo = account->logo();

    QVariantList chips;
    const QString justification = line.justification().value_or(QString());
    if (!justification.isEmpty()) {
        chips.append(chip(justification, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF02E), { u"#F8FAFC"_s, u"#E2E8F0"_s, u"#334155"_s }, zvTr(u"Justification"_s), true,
            false, zvTr(u"Justification rapide · cliquer pour modifier"_s), u"justify"_s));
    }
    const BsColors amber { u"#FFFBEB"_s, u"#FCD34D"_s, u"#92400E"_s };
    // A line with a suggestion does not get this chip, so it is not asked to be justified while a
    // document is being proposed.
    if (needs && !line.suggested())
        chips.append(chip(zvTr(u"À justifier"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF06A), amber, QString(), true, false,
            zvTr(u"Aucune pièce liée · justifier ou lier"_s), u"justify"_s));
    // Offered only while nothing is attached. It carries the line id, which opens the review
    // focused on this line.
    if (line.suggested() && line.attachments().isEmpty()) {
        chips.append(chip(zvTr(u"Pièce détectée"_s), ZvGlyph(), amber, zvTr(u"cliquer pour lier"_s), false, true,
            zvTr(u"Une pièce correspondante a été détectée · cliquez pour lier"_s), u"review"_s, line.id()));
    }
    const BsColors teal { u"#F0FDFA"_s, u"#99F6E4"_s, u"#115E59"_s };
    if (move) {
        // The direction sets the word before the other account: "in" gives "depuis", anything else
        // "vers".
        chips.append(chip(zvTr(u"Trésorerie"_s), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF362), teal,
            (move->direction == "in"_L1 ? u"depuis "_s : u"vers "_s) + move->account.bankNameText(), false, false,
            zvTr(u"Virement entre vos comptes · voir les mouvements de trésorerie"_s), u"treasury"_s));
    }
    // One chip per attachment, by kind; a kind not listed below gets none. Only documents and
    // credits carry an action and the id it needs.
    for (const SyncAttachment& attachment : line.attachments()) {
        const QString a = bankAmount(attachment.amount()) + u" €"_s;
        const QString kind = attachment.kind();
        if (kind == "document"_L1) {
            const QString type = attachment.type().isEmpty() ? zvTr(u"Document"_s) : attachment.type();
            // The colours are looked up with the raw type, not with the translated fallback shown
            // when the type is empty.
            chips.append(chip(attachment.labelOrId(), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF15C), bsDocColors(attachment.type()), type, false, false,
                type + u" · "_s + a, u"document"_s, attachment.id()));
        } else if (kind == "credit"_L1) {
            chips.append(chip(attachment.labelOrId(), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF4C0), { u"#FDF4FF"_s, u"#F5D0FE"_s, u"#86198F"_s }, zvTr(u"Crédit"_s),
                false, false, zvTr(u"Crédit · {amount}"_s, { { u"amount"_s, a } }), u"credit"_s, attachment.id()));
        } else if (kind == "payment_plan"_L1) {
            chips.append(chip(attachment.labelOrId(), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF073), { u"#EFF6FF"_s, u"#BFDBFE"_s, u"#1E40AF"_s },
                zvTr(u"Plan de paiement"_s), false, false, a, QString()));
        } else if (kind == "vat_declaration"_L1) {
            chips.append(chip(attachment.label().isEmpty() ? attachment.type() : attachment.label(), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF66F),
                { u"#F5F3FF"_s, u"#DDD6FE"_s, u"#5B21B6"_s }, attachment.type(), false, false, a, QString()));
        } else if (kind == "offset"_L1) {
            // An offset runs against the line, so its sign is the opposite one: on a line of +100,
            // an offset of 30 is written with "-".
            chips.append(chip(attachment.labelOrId() + u" · "_s + (amount >= 0 ? u"-"_s : u"+"_s) + a, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF362), teal,
                zvTr(u"Compensation"_s), false, false, a, QString()));
        }
    }

    const QJsonObject badge = line.operationBadge();
    // An absent or unreadable colour leaves this unset, and the row then uses a neutral grey.
    const std::optional<QColor> opColor = bsHex(asTextOrNull(badge.value("hex"_L1)));
    const QString currency = line.currency();
    // Keys match the roles given to the model in the constructor. For tint, unread wins over
    // amber, so an unread line that also needs a justification shows as unread. In amountText only
    // EUR becomes a symbol; another currency keeps its code.
    return QVariantMap {
        { u"id"_s, line.id() },
        { u"dateText"_s, bankDate(line.date()) },
        { u"unread"_s, line.unread() },
        { u"tint"_s, line.unread() ? u"unread"_s : (needs ? u"amber"_s : QString()) },
        { u"bankBg"_s, line.bankBg().value_or(QString()) },
        { u"bankLogo"_s, logo },
        { u"bankName"_s, line.bankName().value_or(QString()) },
        { u"ibanTail"_s, line.ibanLast4().value_or(QString()) },
        { u"counterpart"_s, line.counterpart().value_or(QString()) },
        { u"counterpartIban"_s, line.counterpartIban().value_or(QString()) },
        { u"operation"_s, line.operation().value_or(QString()) },
        { u"operationColor"_s, opColor ? opColor->name() : u"#6b7280"_s },
        { u"operationIcon"_s, QVariant::fromValue(bsRemixIcon(asText(badge.value("icon"_L1)))) },
        { u"communication"_s, line.communication().value_or(QString()) },
        { u"structured"_s, line.structured() },
        { u"rawLabel"_s, line.rawLabel().value_or(QString()) },
        { u"amountText"_s, QString((amount >= 0 ? u"+"_s : QString()) + bankAmount(amount) + u' ' + (currency == "EUR"_L1 ? u"€"_s : currency)) },
        { u"amountPositive"_s, amount >= 0 },
        { u"chips"_s, chips },
        { u"linkCount"_s, line.linkCount() },
        { u"justification"_s, justification },
    };
}

// ---- loads ----

void BankSyncPageState::contextReady()
{
    // The load is started, not awaited, so the connect dialog below does not wait for the data.
    start();
    // After the page's first frame, as a click on "Connecter une banque" would open it.
    afterNextFrame(this, [this] {
        if (takeConnect())
            openConnect(QString(), u"BE"_s, {}, false);
    });
}

void BankSyncPageState::start()
{
    (void)load(true);
}

void BankSyncPageState::openConnect(const QString& aspsp, const QString& country, const QStringList& psuTypes, bool reconnect)
{
    (void)connectTask(aspsp, country, psuTypes, reconnect);
}

// Runs in two passes. Without a bank the modal is a picker and returns a map; the task then calls
// itself with the picked bank. With a bank the modal returns a bool, and true reloads the page as
// if it had just opened.
QCoro::Task<> BankSyncPageState::connectTask(QString aspsp, QString country, QStringList psuTypes, bool reconnect)
{
    const Guard alive = guard();
    const QVariant result = co_await showBankConnectModal(context(), aspsp, country, psuTypes, reconnect);
    if (!alive)
        co_return;
    if (aspsp.isEmpty()) {
        const QVariantMap picked = result.toMap();
        // A picker closed without a choice gives no "name", and the flow ends there.
        if (!picked.contains(u"name"_s))
            co_return;
        // The picker is closing: the picked bank's consent opens on the next turn of the event loop.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (alive)
            co_await connectTask(picked.value(u"name"_s).toString(), picked.value(u"country"_s).toString(), picked.value(u"psuTypes"_s).toStringList(), false);
        co_return;
    }
    // The type is checked too, because a QVariant of another type could also convert to true.
    if (result.typeId() == QMetaType::Bool && result.toBool())
        start();
}

void BankSyncPageState::reloadAll()
{
    // While lines are being fetched another reload is ignored.
    if (m_linesLoading)
        return;
    (void)load(false);
}

void BankSyncPageState::setLinesLoading(bool loading)
{
    if (loading == m_linesLoading)
        return;
    m_linesLoading = loading;
    // The model is told as well, so the table and the property agree.
    m_rows->setLoading(loading);
    Q_EMIT linesLoadingChanged();
}

// Loads the whole page. The first load also counts unread lines per account and then marks
// everything as read; a later one skips both and keeps the counts found first.
QCoro::Task<> BankSyncPageState::load(bool first)
{
    BankRepository* repository = bank();
    if (!repository)
        co_return;
    // A load of its own generation: a slower first load cannot overwrite a later "Actualiser".
    const Guard generation = newGeneration();
    const Guard self = guard();
    const auto current = [generation] { return generation.alive(); };
    if (first)
        setLoading(true);
    setError(std::nullopt);
    try {
        const BankSyncStatus status = bankSortedByName(co_await repository->readStatus());
        if (!current())
            co_return;
        // Set before the lines are loaded, since computeVisible and rowOf read the accounts from
        // it.
        m_status = status;
        Q_EMIT statusChanged();

        QHash<QString, qint64> counts;
        // These counts have to be taken before markAllRead below, which would bring them to 0.
        if (first && status.unreadCount > 0) {
            std::vector<QCoro::Task<QJsonObject>> requests;
            QStringList tokens;
            for (const BankAccount& account : status.accounts) {
                BankTransactionsPageOptions options;
                options.accountToken = account.tokenText();
                options.unreadOnly = true;
                // Only "total" is read from these answers, so one line per page keeps them small.
                options.perPage = 1;
                tokens.append(account.tokenText());
                // A QCoro task starts when it is created, so the requests run side by side and are
                // only collected in the loop below.
                requests.push_back(repository->transactionsPage(options));
            }
            std::exception_ptr failure;
            for (std::size_t i = 0; i < requests.size(); ++i) {
                try {
                    counts.insert(tokens.at(qsizetype(i)), asInt((co_await requests[i]).value("total"_L1)));
                } catch (...) {
                    // The first failure is kept and thrown after the loop, so each request is
                    // awaited before the load gives up.
                    if (!failure)
                        failure = std::current_exception();
                }
            }
            if (failure)
                std::rethrow_exception(failure);
        }
        BankTransactionsPageOptions totalOptions;
        totalOptions.perPage = 1;
        const QJsonObject totalAnswer = co_await repository->transactionsPage(totalOptions);
        // A newer load may have started during the waits; this one then stops before it fetches
        // lines.
        if (!current())
            co_return;
        // Both are started before either is awaited, so the wait is that of the slower one. They
        // handle their own failures, so a failed fetch of lines does not end up in the catch
        // below.
        QCoro::Task<> lines = loadLines();
        QCoro::Task<> review = loadReview();
        co_await lines;
        co_await review;
        if (!current())
            co_return;
        m_total = asInt(totalAnswer.value("total"_L1));
        // Kept from the first load only: after it the lines are marked as read, and a reload would
        // wipe the badges the user is looking at.
        if (first) {
            m_unreadByAccount = counts;
            m_newCount = status.unreadCount;
        }
        setLoading(false);
        Q_EMIT statusChanged();
        // Comes last, so the lines were fetched while still unread and keep their highlight on the
        // page.
        if (first && status.unreadCount > 0) {
            try {
                (void)co_await repository->markAllRead();
            } catch (...) {
                // Marking read is a courtesy: its failure changes nothing on the page.
            }
        }
        // Tests the page, not the generation: the data is already in place, so loaded is emitted
        // even if a newer load began during markAllRead.
        if (self)
            Q_EMIT loaded();
    } catch (...) {
        // A failure of an overtaken load is dropped, since the newer one now owns the loading flag
        // and the error.
        if (!current())
            co_return;
        // A 401 ends the session and gives no message: no error then.
        const std::optional<QString> message
            = report(std::current_exception(), zvTr(u"Impossible de charger la synchronisation bancaire."_s), PageContext::Report::Quiet);
        setLoading(false);
        if (message)
            setError(message);
        Q_EMIT loaded();
    }
}

// Identifies what was asked of the server. The filter on missing attachments is absent because it
// is applied to the answer, not sent.
QStringList BankSyncPageState::linesKey() const
{
    return { m_account.value_or(QString()), m_from.toString(Qt::ISODate), m_to.toString(Qt::ISODate), m_query };
}

// Fetches the lines for the current filters. Each call takes a new generation, and only the newest
// one may change the page, so quick filter changes cannot end with an older answer.
QCoro::Task<> BankSyncPageState::loadLines()
{
    BankRepository* repository = bank();
    if (!repository)
        co_return;
    const quint64 generation = ++m_linesGeneration;
    const Guard self = guard();
    // Taken before the wait, because the filters may have changed by the time the answer arrives.
    const QStringList asked = linesKey();
    setLinesLoading(true);
    try {
        const SyncLinesResult result = co_await fetchAllSyncLines(*repository, m_from.isValid() ? std::optional<QString>(bankIsoDate(m_from)) : std::nullopt,
            m_to.isValid() ? std::optional<QString>(bankIsoDate(m_to)) : std::nullopt, m_account, 50,
            m_query.isEmpty() ? std::nullopt : std::optional<QString>(m_query));
        // An overtaken fetch leaves the loading flag on: it now belongs to the newer fetch, which
        // will turn it off.
        if (!self || m_linesGeneration != generation)
            co_return;
        m_lines = result.lines;
        m_linesFor.set(asked);
        m_linesError.reset();
        ++m_linesVersion;
        setLinesLoading(false);
        // Order matters: the visible lines give the number of pages, clampPage needs that number,
        // and the rows are cut from the page it settles on.
        computeVisible();
        // A fetch that leaves fewer pages (a change of one line keeps the page) brings the page back to the last one.
        clampPage();
        rebuildRows();
        Q_EMIT linesLoaded();
    } catch (...) {
        if (!self || m_linesGeneration != generation)
            co_return;
        setLinesLoading(false);
        // holds tells whether the lines on screen were fetched with these same filters, which
        // decides between keeping and clearing them.
        if (m_linesFor.holds(asked)) {
            // The same filters again: the lines shown stay theirs, and the toast says the fetch failed.
            (void)report(std::current_exception(), zvTr(u"Erreur réseau."_s));
        } else if (const std::optional<QString> message = report(std::current_exception(), zvTr(u"Erreur réseau."_s), PageContext::Report::Quiet)) {
            // Other filters: the earlier filters' lines and sums go, the table says why and offers to try again.
            m_linesFor.clear();
            m_linesError = message;
            m_lines.clear();
            ++m_linesVersion;
            computeVisible();
            clampPage();
            rebuildRows();
        }
        // Also emitted after a failure, so whoever waits for the end of the fetch is not left
        // waiting.
        Q_EMIT linesLoaded();
    }
}

QCoro::Task<> BankSyncPageState::loadReview()
{
    BankRepository* repository = bank();
    if (!repository)
        co_return;
    const Guard self = guard();
    try {
        const QJsonObject answer = co_await repository->reviewItems();
        if (!self)
            co_return;
        // Replaces the whole list; the number of items with suggestions follows from it and is not
        // stored.
        m_reviewItems = asMapList(answer.value("items"_L1));
        Q_EMIT reviewChanged();
    } catch (...) {
        // Review failures leave the previous items, with nothing said; a 401 ends the session like every other answer.
        if (self)
            (void)report(std::current_exception(), QString(), PageContext::Report::Quiet);
    }
}

// ---- actions ----

void BankSyncPageState::chipTapped(const QString& action, qint64 id)
{
    // The actions set by rowOf meet here. "justify" and the empty action match no branch and do
    // nothing.
    if (action == "treasury"_L1)
        go(u"/integrations/bank-sync/treasury"_s);
    else if (action == "credit"_L1)
        go(u"/credits/"_s + QString::number(id));
    else if (action == "review"_L1)
        openReview(id);
    else if (action == "document"_L1)
        openDocument(id);
}

void BankSyncPageState::openDocument(qint64 documentId)
{
    (void)bankOpenDocument(context(), this, documentId);
}

void BankSyncPageState::openTreasury()
{
    // The account filter goes along when one is set. The token is percent-encoded, so a character
    // such as "&" cannot break the query.
    QString location = u"/integrations/bank-sync/treasury"_s;
    if (m_account)
        location += u"?account="_s + QString::fromUtf8(QUrl::toPercentEncoding(*m_account));
    go(location);
}

void BankSyncPageState::linkLine(qint64 lineId, const QString& group)
{
    (void)[](BankSyncPageState * self, Guard alive, qint64 lineId, QString group)->QCoro::Task<>
    {
        // self is used before the first wait, when the page surely exists; afterwards the guard is
        // tested first.
        const bool linked = co_await showBankLinkModal(self->context(), lineId, group);
        if (linked && alive)
            self->afterChange();
    }
    (this, guard(), lineId, group);
}

void BankSyncPageState::openReview(const QVariant& focusTx)
{
    std::optional<qint64> focus;
    // Only a positive id counts as a focus; anything else opens the review with no line
    // highlighted.
    if (focusTx.isValid() && !focusTx.isNull() && focusTx.toLongLong() > 0)
        focus = focusTx.toLongLong();
    (void)[](BankSyncPageState * self, Guard alive, std::optional<qint64> focus, QList<QJsonObject> items)->QCoro::Task<>
    {
        // The modal gets its own copy of the items, so a reload of the review meanwhile does not
        // change what it was given.
        const std::optional<bool> allLinked = co_await showBsReviewModal(self->context(), focus, items);
        if (!alive)
            co_return;
        // Closing without an answer counts as false. The review items are fetched again either
        // way.
        if (allLinked.value_or(false))
            (void)self->loadLines();
        (void)self->loadReview();
    }
    (this, guard(), focus, m_reviewItems);
}

void BankSyncPageState::unlink(qint64 lineId)
{
    (void)unlinkTask(lineId);
}

// Removes all links of a line after a confirmation. The page is tested after the dialog, since it
// may close while the question is open.
QCoro::Task<> BankSyncPageState::unlinkTask(qint64 lineId)
{
    const Guard self = guard();
    ZvConfirmOptions options;
    options.title = u"Délier les pièces"_s;
    options.message = u"Supprimer toutes les liaisons de cette transaction ?"_s;
    options.confirmLabel = u"Délier"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!self || !confirmed)
        co_return;
    BankRepository* repository = bank();
    if (!repository)
        co_return;
    // A refusal (success false) is a failure: its message shows and nothing is reloaded.
    const std::optional<ApiAck> ack = co_await act([=] { return repository->unlinkTransaction(lineId); }, zvTr(u"Erreur"_s), { .name = lineAction(lineId) });
    if (!ack)
        co_return;
    // The backend's own message is preferred, and the fixed text fills in when it is empty.
    toast(ack->message.isEmpty() ? zvTr(u"Liaisons supprimées"_s) : ack->message, ZvToasts::Success);
    afterChange();
}

QString BankSyncPageState::lineAction(qint64 lineId)
{
    return u"line:"_s + QString::number(lineId);
}

// Carries the page's filters over to the web addresses, leaving out the unset ones. Here the
// filter on missing attachments is included, as nopj=1, because the web side has to apply it
// itself.
QString BankSyncPageState::webQuery() const
{
    QList<std::pair<QString, QString>> pairs;
    if (m_account)
        pairs.append({ u"account"_s, *m_account });
    if (m_from.isValid())
        pairs.append({ u"from"_s, bankIsoDate(m_from) });
    if (m_to.isValid())
        pairs.append({ u"to"_s, bankIsoDate(m_to) });
    if (!m_query.isEmpty())
        pairs.append({ u"q"_s, m_query });
    if (m_withoutAttachment)
        pairs.append({ u"nopj"_s, u"1"_s });
    return bankWebQuery(pairs);
}

void BankSyncPageState::openPdfReport()
{
    openUrl(m_webBaseUrl + u"/integrations/bank-sync/export/pdf"_s + webQuery());
}

void BankSyncPageState::openCoda()
{
    // Only the host goes into the message, without scheme or path.
    const QString host = QUrl(m_webBaseUrl).host();
    toast(zvTr(u"Le fichier CODA se génère sur {host} (Export · Fichier CODA)."_s, { { u"host"_s, host } }), ZvToasts::Info);
    openUrl(m_webBaseUrl + u"/integrations/bank-sync"_s + webQuery());
}

QVariantList BankSyncPageState::codaEntries() const
{
    QVariantList list;
    if (!m_status)
        return list;
    // One entry per account, told apart by the end of the IBAN when several are at the same bank.
    for (const BankAccount& account : m_status->accounts)
        list.append(QVariantMap {
            { u"label"_s, QString((account.bankNameText().isEmpty() ? u"Compte"_s : account.bankNameText()) + u" · …"_s + bankIbanTail(account.ibanText())) },
            { u"token"_s, account.tokenText() } });
    return list;
}

void BankSyncPageState::exportCsv()
{
    (void)exportCsvTask();
}

// Exports every visible line, not just the current page, with the filter on missing attachments
// applied.
QCoro::Task<> BankSyncPageState::exportCsvTask()
{
    if (!m_status)
        co_return;
    const Guard self = guard();
    // Built before the dialog opens, so the file holds the lines as they were when the export was
    // asked for, even if a reload ends meanwhile.
    const BankCsvFile file = buildBankCsv(m_visible, *m_status, m_status->account(m_account), QDate::currentDate());
    try {
        SaveFileDialog* dialog = &saveFileDialog();
        const QString path = co_await saveTextFileImpl(*dialog, file.text, file.fileName, u"text/csv"_s);
        // An empty path means that nothing was saved, so no success is announced.
        if (self && !path.isEmpty())
            toast(zvTr(u"Export CSV enregistré"_s), ZvToasts::Success);
    } catch (...) {
        if (self)
            (void)report(std::current_exception(), zvTr(u"L'export a échoué."_s));
    }
}

// ---- quick justification ----

QStringList bsPresetsIn()
{
    // Translated at each call, so the proposals follow the current language.
    return { zvTr(u"Apport du dirigeant (compte privé)"_s), zvTr(u"Apport compte courant"_s), zvTr(u"Remboursement reçu"_s), zvTr(u"Dépôt caisse"_s),
        zvTr(u"Virement interne"_s) };
}

QStringList bankPresetsOut()
{
    return { zvTr(u"Dépense compte courant"_s), zvTr(u"Frais bancaires"_s), zvTr(u"Prélèvement privé"_s), zvTr(u"Retrait espèces"_s),
        zvTr(u"Virement interne"_s) };
}

QStringList bankPresetsIn()
{
    return { zvTr(u"Apport compte courant"_s), zvTr(u"Remboursement reçu"_s), zvTr(u"Dépôt en caisse"_s), zvTr(u"Virement interne"_s) };
}

QStringList BankSyncPageState::presetsFor(double amount) const
{
    // Zero is treated as incoming, like the "+" sign in the row's amount.
    return amount >= 0 ? bsPresetsIn() : bankPresetsOut();
}

void BankSyncPageState::quickJustify(qint64 lineId, const QString& text)
{
    (void)quickJustifyTask(lineId, text);
}

// Stores a justification text for a line. The result tells the caller whether it was accepted;
// quickJustify ignores it.
QCoro::Task<bool> BankSyncPageState::quickJustifyTask(qint64 lineId, QString text)
{
    BankRepository* repository = bank();
    if (!repository)
        co_return false;
    // A refusal (success false) is a failure: its message shows and the lines stay as they are.
    const std::optional<ApiAck> ack = co_await act([=] { return repository->justify(lineId, text); }, zvTr(u"Erreur"_s), { .name = lineAction(lineId) });
    if (!ack)
        co_return false;
    toast(bankJustifiedText(*ack, text), ZvToasts::Success);
    // The chips and the need for a justification come from the fetched lines, so they change only
    // once this reload is answered.
    afterChange();
    co_return true;
}

#include "moc_bank_sync_page_state.cpp"
