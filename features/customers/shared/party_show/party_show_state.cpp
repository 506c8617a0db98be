/*
 * Drives a party's detail page: it loads the record and its detail block, fills the documents and
 * transactions models, builds the rows that the header and the Informations tab show, and runs the
 * deletion. The first load starts from contextReady, once; later ones come through load or
 * loadDetail. The loading coroutines take a guard before they wait and check it afterwards, so
 * members are left alone once the page is gone. Transactions are matched against the detail's
 * documents, so they cannot load before m_detail is set. The kind's hooks supply the repository
 * calls, the texts and the paths.
 */
#include "party_show_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/address_line.h"
#include "data/models/tag.h"
#include "data/repositories/repositories.h"
#include "party_show_formats.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QLoggingCategory>
#include <QSet>
#include <QStringList>

#include <exception>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPartyShow, "orvantis.parties.show", QtWarningMsg)

namespace {

constexpr qint64 kTransactionsPerPage = 500;

/** The country's ISO code, else its code, in lower case; empty without a country. */
QString countryCodeOf(const std::optional<Country>& country)
{
    if (!country)
        return {};
    // A blank ISO code counts as absent: isoCode " " with code "BE" gives "be".
    const QString iso = country->isoCode && !country->isoCode->trimmed().isEmpty() ? *country->isoCode : QString();
    return (iso.isEmpty() ? country->code : iso).toLower();
}

} // namespace

// Returns a reference to one static object because detail() hands out a reference too; a temporary
// here would dangle.
const PartyDetail& emptyPartyDetail()
{
    static const PartyDetail empty;
    return empty;
}

PartyShowState::PartyShowState(QObject* parent)
    : PageState(parent)
{
    // Neither rows nor an error exist yet, so the model starts as loading and an unopened
    // Transactions tab does not pass for an empty one.
    m_transactionRows->setLoading(transactionsLoading());
}

PartyShowState::~PartyShowState() = default;

// Only stores the id; it starts no load, so a caller that gets true decides whether to load again.
bool PartyShowState::setPartyId(qint64 id)
{
    if (id == m_id)
        return false;
    m_id = id;
    return true;
}

void PartyShowState::contextReady()
{
    start();
}

void PartyShowState::start()
{
    // Set before the load begins and not cleared afterwards, so a second start does nothing even
    // while the first load still runs; load itself is not held back by it.
    if (m_started)
        return;
    m_started = true;
    load();
}

// ---- what the page shows ----

QString PartyShowState::nonEmpty(const std::optional<QString>& value)
{
    // Blankness is tested on the trimmed text, but the value is returned with its own spaces.
    return value && !value->trimmed().isEmpty() ? *value : QString();
}

QString PartyShowState::orDash(const QString& value)
{
    return value.trimmed().isEmpty() ? u"-"_s : value;
}

QString PartyShowState::connectionMessage()
{
    return zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
}

QVariantMap PartyShowState::headerRows(const HeaderFields& fields)
{
    return {
        { u"name"_s, fields.name },
        { u"imageUrl"_s, fields.logo.isEmpty() ? fields.icon : fields.logo },
        { u"code"_s, fields.code },
        { u"archived"_s, fields.archived },
        { u"peppolIdentity"_s, fields.peppolIdentity },
        { u"countryCode"_s, countryCodeOf(fields.country) },
        { u"countryName"_s, fields.country ? fields.country->name : QString() },
        { u"email"_s, fields.email },
        { u"phone"_s, fields.phone },
        { u"vatNumber"_s, fields.vatNumber },
    };
}

// Joins the record's contact fields with figures taken from the detail, which is why a change of
// either must emit infoChanged. With an empty detail the figures come out as zeros; withDetailRead
// replaces them when the detail was not read.
QVariantMap PartyShowState::infoRows(const InfoFields& fields, const PartyDetail& detail)
{
    const QString address = addressLine(nonEmpty(fields.address), nonEmpty(fields.postalCode), nonEmpty(fields.city));
    QVariantList tags;
    for (const Tag& tag : Tag::ofRaw(fields.raw))
        tags.append(QVariant::fromValue(tag));
    return {
        { u"email"_s, orDash(fields.email) },
        { u"hasEmail"_s, !fields.email.isEmpty() },
        { u"phone"_s, orDash(fields.phone) },
        { u"hasPhone"_s, !fields.phone.isEmpty() },
        { u"phoneCountry"_s, PartyShowFormats::phoneCountry(fields.phone, fields.country ? fields.country->code : QString()) },
        { u"address"_s, address.isEmpty() ? u"-"_s : address },
        { u"hasCountry"_s, fields.country.has_value() },
        { u"countryCode"_s, countryCodeOf(fields.country) },
        { u"countryName"_s, fields.country ? fields.country->name : u"-"_s },
        { u"createdAt"_s, PartyShowFormats::date(fields.createdAt) },
        { u"tags"_s, tags },
        { u"peppolIdentity"_s, fields.peppolIdentity },
        { u"unpaid"_s, PartyShowFormats::money(detail.stats.totalUnpaid) },
        { u"hasUnpaid"_s, detail.stats.totalUnpaid > 0 },
        { u"documentCount"_s, QString::number(detail.documents.size()) },
        { u"lastPurchase"_s, orDash(PartyShowFormats::date(detail.stats.lastPurchaseDate)) },
    };
}

QVariantMap PartyShowState::series() const
{
    QVariantMap out;
    // The map orders the months by key, whatever order the series came in; a key met twice keeps
    // the later amount.
    for (const auto& [key, amount] : detail().spendingSeries)
        out.insert(key, amount);
    return out;
}

QString PartyShowState::editPath() const
{
    // With listPath "/customers" and link id 42 this gives "/customers/42/edit". It uses linkId(),
    // which a kind may override, while the requests use m_id.
    return kind().listPath + u'/' + QString::number(linkId()) + u"/edit"_s;
}

QString PartyShowState::createPath(const QString& documents) const
{
    // For "invoices", idKey "customer_id" and link id 42:
    // "/documents/invoices/create?customer_id=42".
    return u"/documents/"_s + documents + u"/create?"_s + kind().idKey + u'=' + QString::number(linkId());
}

// ---- loading ----

void PartyShowState::load()
{
    doLoad();
}

// Turns an exception into a value, so doLoad can await the detail without a handler of its own and
// a failed detail cannot hide the record. The task is taken by value: the coroutine's frame then
// owns it while it is suspended.
QCoro::Task<PartyShowState::DetailAnswer> PartyShowState::detailAnswer(QCoro::Task<PartyDetail> request)
{
    DetailAnswer answer;
    try {
        answer.detail = co_await std::move(request);
    } catch (...) {
        answer.failure = std::current_exception();
    }
    co_return answer;
}

bool PartyShowState::applyDetail(DetailAnswer answer)
{
    if (answer.detail) {
        m_detail = std::move(answer.detail);
        m_detailError.reset();
    } else {
        // Not read: its figures are "—" and its tabs say why, never the zeros of an empty detail.
        const std::optional<QString> message = report(answer.failure, connectionMessage(), PageContext::Report::Quiet);
        // Returns before anything is changed, so the previous detail, its error and the documents
        // model stay as they were; callers must then stop without emitting.
        if (!message)
            return false; // the sign-in page takes over
        m_detail.reset();
        m_detailError = message;
    }
    // Runs for both outcomes: after a failure the model is emptied, so it does not keep rows of a
    // detail that is no longer held.
    m_documents->replaceWith(m_detail ? m_detail->documents : QList<PartyDocument> {});
    return true;
}

QCoro::Task<> PartyShowState::doLoad()
{
    setLoading(true);
    setError(std::nullopt);
    Repositories* repositories = this->repositories();
    if (!repositories) {
        qCWarning(lcPartyShow) << "the party page has no repositories";
        co_return;
    }
    // Taken before the first wait; `alive` and the other locals live in the coroutine's frame and
    // can be read even when the page is gone.
    const Guard alive = guard();
    const Calls requests = calls(*repositories);
    // Both requests leave together; the detail never fails the page (its tabs say when it could not be read).
    QCoro::Task<QVariant> recordTask = requests.show(m_id);
    QCoro::Task<DetailAnswer> detailTask = detailAnswer(requests.detail(m_id));
    QVariant record;
    // The failure is kept for later because C++ forbids co_await inside a catch block, and the
    // detail still has to be awaited.
    std::exception_ptr failure;
    try {
        record = co_await std::move(recordTask);
    } catch (...) {
        failure = std::current_exception();
    }
    // Awaited even when the record failed, so both requests have ended before the guard is checked
    // and any member is touched.
    DetailAnswer detail = co_await std::move(detailTask);
    if (!alive)
        co_return;
    // The record's failure is handled first and ends the load: the detail's answer is then
    // dropped, and a failure of its own is not reported a second time.
    if (failure) {
        const std::optional<QString> message = report(failure, connectionMessage(), PageContext::Report::Quiet);
        if (!message)
            co_return; // the sign-in page takes over; the page keeps its skeleton
        // A 404 means the record is gone and shows the kind's own text; other failures show the
        // reported message.
        setError(readApiFailure(failure).status == 404 ? kind().missing : *message);
        setLoading(false);
        Q_EMIT loaded();
        co_return;
    }
    // The detail and the record are both stored before any signal goes out, so a view that reads
    // the header and the figures on the first signal does not see a new half beside an old one.
    if (!applyDetail(std::move(detail)))
        co_return;
    setRecord(record);
    setLoading(false);
    Q_EMIT recordChanged();
    Q_EMIT detailChanged();
    Q_EMIT infoChanged();
    Q_EMIT loaded();
    recordLoaded();
}

void PartyShowState::loadDetail()
{
    // A repeated "Réessayer" while the request is under way sends no second one. doLoadDetail
    // relies on this check when it dereferences repositories().
    if (m_detailRunning || !repositories())
        return;
    doLoadDetail();
}

QCoro::Task<> PartyShowState::doLoadDetail()
{
    const Guard alive = guard();
    m_detailRunning = true;
    // The old error is cleared and announced first, so the tabs stop showing it while the new
    // request runs.
    m_detailError.reset();
    Q_EMIT detailChanged();
    DetailAnswer answer = co_await detailAnswer(calls(*repositories()).detail(m_id));
    if (!alive)
        co_return;
    // Cleared before the answer is applied, so the early return for a 401 does not leave later
    // retries blocked.
    m_detailRunning = false;
    if (!applyDetail(std::move(answer)))
        co_return;
    Q_EMIT detailChanged();
    Q_EMIT infoChanged();
    // If the detail failed again this call does nothing, since loadTransactions requires m_detail.
    if (m_tab == 2)
        loadTransactions(); // the Transactions tab was waiting for the detail's documents
}

QVariantMap PartyShowState::withDetailRead(QVariantMap rows) const
{
    if (m_detail)
        return rows;
    // insert overwrites a key that is present and adds one that is not, so the result holds all
    // six figures even for a kind whose rows lacked some.
    for (const QString& key : { u"unpaid"_s, u"documentCount"_s, u"lastPurchase"_s, u"turnover"_s, u"averageBasket"_s, u"totalSpent"_s })
        rows.insert(key, u"—"_s);
    rows.insert(u"hasUnpaid"_s, false);
    return rows;
}

void PartyShowState::selectTab(int index)
{
    if (index < 0 || index > 3)
        return;
    // tabChanged is sent only for a real change, but choosing tab 2 again still reaches
    // loadTransactions, which retries after an error.
    if (index != m_tab) {
        m_tab = index;
        Q_EMIT tabChanged();
    }
    if (index == 2)
        loadTransactions();
}

void PartyShowState::loadTransactions()
{
    // An error does not block a new attempt, whereas loaded rows do, even an empty list: the
    // optional tells "none found" from "not loaded".
    if (m_transactions || m_transactionsRunning || !m_detail || !repositories())
        return;
    doLoadTransactions();
}

QCoro::Task<> PartyShowState::doLoadTransactions()
{
    m_transactionsError.reset();
    m_transactionsRunning = true;
    m_transactionRows->setLoading(true);
    Q_EMIT transactionsChanged();
    const Guard alive = guard();
    Repositories* repositories = this->repositories();
    TransactionListOptions options;
    options.perPage = kTransactionsPerPage;
    options.extra = ApiQuery { { kind().idKey, m_id } };
    try {
        const Paginated<Transaction> page = co_await repositories->transactions.list(options);
        if (!alive)
            co_return;
        // Only the payments of the documents this page lists are the party's.
        QSet<qint64> ids;
        QSet<QString> numbers;
        for (const PartyDocument& document : detail().documents) {
            ids.insert(document.id);
            // Empty numbers stay out of the set; otherwise a transaction with an empty number
            // would match any document that has none yet.
            if (!document.documentNumber.isEmpty())
                numbers.insert(document.documentNumber);
        }
        QList<Transaction> rows;
        for (const Transaction& transaction : page.items) {
            // Either match is enough: a transaction without a documentId still counts when its
            // number, say "F-12", is one of the listed documents'.
            const bool byId = transaction.documentId && ids.contains(*transaction.documentId);
            const bool byNumber = transaction.documentNumber && numbers.contains(*transaction.documentNumber);
            if (byId || byNumber)
                rows.append(transaction);
        }
        m_transactions = std::move(rows);
    } catch (const ApiException& error) {
        // The guard is checked in each handler as well, since the wait can end by an exception
        // after the page has gone.
        if (!alive)
            co_return;
        // Cleared before the report, because a 401 returns here without reaching the common end
        // below.
        m_transactionsRunning = false;
        if (!report(std::current_exception(), QString(), PageContext::Report::Quiet))
            co_return;
        m_transactionsError = error.message();
    } catch (const std::exception&) {
        if (!alive)
            co_return;
        m_transactionsError = zvTr(u"Connexion impossible."_s);
    }
    m_transactionsRunning = false;
    // Success and failure meet here: rows or an error are now set, so loading turns false, and a
    // failure gives the model an empty list.
    m_transactionRows->setLoading(transactionsLoading());
    m_transactionRows->replaceWith(m_transactions.value_or(QList<Transaction> {}));
    Q_EMIT transactionsChanged();
}

// ---- deletion ----

void PartyShowState::startDeletion()
{
    if (repositories())
        doDelete();
}

QCoro::Task<> PartyShowState::doDelete()
{
    const Guard alive = guard();
    // The calls and texts are copied into the frame before the confirmation opens, so they remain
    // available across the waits.
    const Calls requests = calls(*repositories());
    const Kind texts = kind();
    ZvConfirmOptions options;
    options.title = texts.deleteTitle;
    options.message = texts.deleteMessage;
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(std::move(options));
    if (!alive)
        co_return;
    if (!confirmed) {
        // Declining also ends the deletion through the hook, so a kind can reset what it set when
        // the deletion began.
        deletionEnded(false, false);
        co_return;
    }
    // A refusal in a 200 answer (a party that documents name) is a failure, not a deletion.
    const qint64 id = m_id;
    // The request is captured by copy. When `failed` receives no message, it shows no toast and
    // reports the deletion as ended but not unreachable.
    const std::optional<ApiAck> ack = co_await act([=] { return requests.remove(id); }, zvTr(u"Une erreur inconnue est survenue."_s),
        { .name = u"delete"_s, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
             // Without an answer the page says it could not reach the backend; a 401 has ended the session.
             const bool unreachable = message && !readApiFailure(failure).status;
             if (message && !unreachable)
                 toast(*message, ZvToasts::Error);
             deletionEnded(false, unreachable);
         } });
    if (!ack)
        co_return;
    // Leaving for the list comes last, after the toast and the hook have run on this page.
    toast(texts.deleted, ZvToasts::Success);
    deletionEnded(true, false);
    go(texts.listPath);
}

#include "moc_party_show_state.cpp"
