/*
 * Searches customers, suppliers and, on request, the shops for a party with the same VAT number,
 * e-mail or name, and returns the matches sorted by severity. check hands the shared Cache to run,
 * which normalises the input, gets the lists and compares them row by row. A list comes from the
 * cache while fresh, from a load already under way, or from a new load that later searches can
 * join. A failed load counts as an empty list, so the search still answers. The cache has no lock,
 * so the searches that share it must run on one thread.
 */
#include "duplicate_guard.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/every_page.h"
#include "data/repositories/repositories.h"

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QRegularExpression>
#include <QSet>
#include <qcorofuture.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

// Held by shared pointer in the guard and in the coroutines that use it, so a suspended search
// still finds it after the guard is gone.
struct DuplicatePartyGuard::Cache {
    Repositories* repositories = nullptr;
    std::chrono::milliseconds lifetime { 60000 };
    Clock clock;
    std::optional<QList<Customer>> customers;
    std::optional<QDateTime> customersStamp;
    std::optional<QList<Supplier>> suppliers;
    std::optional<QDateTime> suppliersStamp;
    // The loads under way, which a search that starts meanwhile waits for instead of reading the lists again
    // (no value: the load failed).
    std::optional<QFuture<std::optional<QList<Customer>>>> customersLoad;
    std::optional<QFuture<std::optional<QList<Supplier>>>> suppliersLoad;
    // The shops' answer for each normalised VAT number, asked once per number for the cache lifetime; a failure is
    // not kept.
    struct ShopAnswer {
        QJsonObject answer;
        QDateTime stamp;
    };
    // Keyed by the normalised number, so different spellings of one VAT number share an answer.
    QHash<QString, ShopAnswer> shops;
    std::map<QString, std::optional<QFuture<std::optional<QJsonObject>>>> shopsLoad; // nodes stay put while others come and go

    [[nodiscard]] QDateTime now() const { return clock ? clock() : QDateTime::currentDateTimeUtc(); }
    // The age must be strictly below the lifetime: with 60000 ms, a list of 59999 ms is fresh and
    // one of 60000 ms is read again. A missing stamp is never fresh.
    [[nodiscard]] bool fresh(const std::optional<QDateTime>& stamp) const { return stamp && stamp->msecsTo(now()) < lifetime.count(); }
};

namespace {

// The words are lower-case and unaccented because normalizeName compares them only after folding
// the text that way.
const QSet<QString>& dupLegalForms()
{
    static const QSet<QString> words { u"srl"_s, u"sprl"_s, u"sa"_s, u"nv"_s, u"bv"_s, u"bvba"_s, u"cv"_s, u"cvba"_s, u"scrl"_s, u"sc"_s, u"snc"_s, u"vof"_s,
        u"commv"_s, u"scs"_s, u"asbl"_s, u"vzw"_s, u"sas"_s, u"sasu"_s, u"sarl"_s, u"eurl"_s, u"gmbh"_s, u"ag"_s, u"ug"_s, u"ltd"_s, u"llc"_s, u"inc"_s,
        u"plc"_s, u"sl"_s, u"srls"_s, u"spa"_s };
    return words;
}

QString dupNonEmptyOr(const std::optional<QString>& text)
{
    return text.value_or(QString());
}

// Turns an empty text into none, so a match has either a real code or no code.
std::optional<QString> dupNonEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

QString dupKindWord(PartyKind kind)
{
    return kind == PartyKind::customer ? u"client"_s : u"fournisseur"_s;
}

int dupSeverityRank(DuplicateSeverity severity)
{
    // The sort in run relies on the enumerators being declared from hard to info; reordering them
    // would change which match comes first.
    return static_cast<int>(severity);
}

// Appends a match unless the same party kind, id and reason is already there.
void dupAddMatch(QList<DuplicateMatch>& matches, DuplicateMatch match)
{
    for (const DuplicateMatch& existing : std::as_const(matches)) {
        if (existing.kind == match.kind && existing.id == match.id && existing.reason == match.reason)
            return;
    }
    matches.append(std::move(match));
}

QString dupReasonKey(DuplicateReason reason)
{
    // There is no default label, so a compiler can warn when a new enumerator has no case; until
    // it gets one, it would be reported as "shop".
    switch (reason) {
    case DuplicateReason::vat:
        return u"vat"_s;
    case DuplicateReason::email:
        return u"email"_s;
    case DuplicateReason::name:
        return u"name"_s;
    case DuplicateReason::otherKind:
        return u"otherKind"_s;
    case DuplicateReason::shop:
        break;
    }
    return u"shop"_s;
}

QString dupSeverityKey(DuplicateSeverity severity)
{
    switch (severity) {
    case DuplicateSeverity::hard:
        return u"hard"_s;
    case DuplicateSeverity::soft:
        return u"soft"_s;
    case DuplicateSeverity::info:
        break;
    }
    return u"info"_s;
}

} // namespace

// ---- DuplicateMatch ------------------------------------------------------------------------------

QString DuplicateMatch::message() const
{
    QString who = name;
    // The code helps to tell parties of the same name apart: "Atelier" with code "C12" becomes
    // "Atelier (code C12)".
    if (code && !code->isEmpty())
        who += u" (code "_s + *code + u')';
    const QString un = kind == PartyKind::customer ? zvTr(u"Un client"_s) : zvTr(u"Un fournisseur"_s);
    switch (reason) {
    case DuplicateReason::vat:
        return zvTr(u"{un} avec ce numéro de TVA existe déjà : {who}"_s, { { u"un"_s, un }, { u"who"_s, who } });
    case DuplicateReason::email:
        return zvTr(u"{un} avec cette adresse e-mail existe déjà : {who}"_s, { { u"un"_s, un }, { u"who"_s, who } });
    case DuplicateReason::name:
        return zvTr(u"{un} portant un nom similaire existe déjà : {who}"_s, { { u"un"_s, un }, { u"who"_s, who } });
    case DuplicateReason::otherKind:
        // The word names the kind of the party found, not of the one being typed: a supplier met
        // while a customer is entered reads "fournisseur".
        return zvTr(u"Ce numéro de TVA existe déjà comme {kindLabel} : {who}"_s, { { u"kindLabel"_s, dupKindWord(kind) }, { u"who"_s, who } });
    case DuplicateReason::shop:
        break;
    }
    return zvTr(u"Cette entreprise est enregistrée sur Orvantis : {name}"_s, { { u"name"_s, name } });
}

std::optional<QString> DuplicateMatch::path() const
{
    // A match from the shops has no id, hence no page to open. A customer with id 12 gives
    // "/customers/12".
    if (!id)
        return std::nullopt;
    return (kind == PartyKind::customer ? u"/customers/"_s : u"/suppliers/"_s) + QString::number(*id);
}

QVariantMap DuplicateMatch::toVariant() const
{
    return {
        { u"kind"_s, kind == PartyKind::customer ? u"customer"_s : u"supplier"_s },
        { u"severity"_s, dupSeverityKey(severity) },
        { u"reason"_s, dupReasonKey(reason) },
        { u"id"_s, id ? QVariant(*id) : QVariant() },
        { u"name"_s, name },
        { u"code"_s, code.value_or(QString()) },
        { u"message"_s, message() },
        { u"path"_s, path().value_or(QString()) },
    };
}

// ---- DuplicateCheck ------------------------------------------------------------------------------

QList<DuplicateMatch> DuplicateCheck::soft() const
{
    QList<DuplicateMatch> out;
    std::copy_if(matches.cbegin(), matches.cend(), std::back_inserter(out), [](const DuplicateMatch& m) { return m.severity == DuplicateSeverity::soft; });
    return out;
}

QList<DuplicateMatch> DuplicateCheck::info() const
{
    QList<DuplicateMatch> out;
    std::copy_if(matches.cbegin(), matches.cend(), std::back_inserter(out), [](const DuplicateMatch& m) { return m.severity == DuplicateSeverity::info; });
    return out;
}

// Looks at hard matches only, so it gives none when there are just soft or info ones; primary is
// the one that falls back to those.
std::optional<DuplicateMatch> DuplicateCheck::first() const
{
    for (const DuplicateMatch& match : matches) {
        if (match.severity == DuplicateSeverity::hard)
            return match;
    }
    return std::nullopt;
}

// Goes through the severities from strongest to weakest and takes the first match of the first one
// present. The answer therefore does not depend on the list being sorted by severity.
std::optional<DuplicateMatch> DuplicateCheck::primary() const
{
    for (const DuplicateSeverity severity : { DuplicateSeverity::hard, DuplicateSeverity::soft, DuplicateSeverity::info }) {
        for (const DuplicateMatch& match : matches) {
            if (match.severity == severity)
                return match;
        }
    }
    return std::nullopt;
}

// ---- DuplicatePartyGuard -------------------------------------------------------------------------

DuplicatePartyGuard::DuplicatePartyGuard(Repositories& repositories, std::chrono::milliseconds cacheLifetime)
    : m_cache(std::make_shared<Cache>())
{
    // Only the address is kept, so the repositories must outlive the guard and any search still
    // running on its cache.
    m_cache->repositories = &repositories;
    m_cache->lifetime = cacheLifetime;
}

// The clock gives both the stamps and the time they are compared with, so it should be set before
// priming or searching; otherwise ages would mix two clocks.
void DuplicatePartyGuard::setClock(Clock clock)
{
    m_cache->clock = std::move(clock);
}

// Fills the cache as a finished load would: searches use this list until the lifetime ends. An
// empty list counts as loaded too.
void DuplicatePartyGuard::primeCustomers(QList<Customer> customers)
{
    m_cache->customers = std::move(customers);
    m_cache->customersStamp = m_cache->now();
}

void DuplicatePartyGuard::primeSuppliers(QList<Supplier> suppliers)
{
    m_cache->suppliers = std::move(suppliers);
    m_cache->suppliersStamp = m_cache->now();
}

// The country letters stay part of the key: "be 0123.456-789" gives "BE0123456789".
QString DuplicatePartyGuard::normalizeVat(const std::optional<QString>& text)
{
    QString out = dupNonEmptyOr(text).toUpper();
    out.removeIf([](QChar c) { return c.isSpace() || c == u'.' || c == u'-' || c == u'_' || c == u'/'; });
    return out;
}

QString DuplicatePartyGuard::normalizeEmail(const std::optional<QString>& text)
{
    return dupNonEmptyOr(text).trimmed().toLower();
}

// Lowers the case, folds accents, reduces other characters to single spaces and strips legal forms
// from both ends. "SRL Élan & Fils" becomes "srl elan fils" and then "elan fils".
QString DuplicatePartyGuard::normalizeName(const std::optional<QString>& text)
{
    // The two strings are read in parallel, so they must have the same length and order. Each
    // letter maps to exactly one, which makes "œ" an "o" and "æ" an "a".
    static const QString accents = u"àáâãäåèéêëìíîïòóôõöùúûüýÿçñœæ"_s;
    static const QString plain = u"aaaaaaeeeeiiiiooooouuuuyycnoa"_s;
    QString lower = dupNonEmptyOr(text).toLower();
    for (QChar& c : lower) {
        const qsizetype at = accents.indexOf(c);
        if (at >= 0)
            c = plain.at(at);
    }
    QString spaced;
    spaced.reserve(lower.size());
    // A run of other characters is only remembered here; the space is written when the next letter
    // or digit follows. That is why none appears at the start or the end.
    bool gap = false;
    for (const QChar c : std::as_const(lower)) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            if (gap && !spaced.isEmpty())
                spaced.append(u' ');
            spaced.append(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    QStringList words = spaced.split(u' ', Qt::SkipEmptyParts);
    // The last remaining word is kept even when it is a legal form, so a party called just "SA"
    // keeps the name "sa" instead of becoming empty.
    while (words.size() >= 2 && dupLegalForms().contains(words.last()))
        words.removeLast();
    while (words.size() >= 2 && dupLegalForms().contains(words.first()))
        words.removeFirst();
    return words.join(u' ');
}

namespace {

/** The value of a load already under way, which a later search joins; it fails when that load failed. */
template <class T> QCoro::Task<T> dupJoin(QFuture<std::optional<T>> running)
{
    // The future was taken by value, so the wait holds even after the cache has dropped its own
    // copy.
    const std::optional<T> joined = co_await running;
    if (!joined)
        throw std::runtime_error("the shared load failed");
    co_return T(*joined);
}

/**
 * Awaits `load` (begun by the caller) while `pending` offers it to the searches that start meanwhile; `pending` lives
 * in the cache, which the caller's shared pointer keeps while this runs.
 */
template <class T> QCoro::Task<T> dupLead(std::optional<QFuture<std::optional<T>>>* pending, QCoro::Task<T> load)
{
    auto promise = std::make_shared<QPromise<std::optional<T>>>();
    // The future has to be in the cache before the first wait below, or a search starting
    // meanwhile would begin a second load.
    promise->start();
    *pending = promise->future();
    std::optional<T> result;
    std::exception_ptr failure;
    try {
        result = co_await std::move(load);
    } catch (...) {
        // The exception is held back so that the cache is tidied and the waiting searches are
        // released before it goes on to the caller.
        failure = std::current_exception();
    }
    // Cleared before the promise finishes, so a later search cannot join an ended load, and the
    // pointer is not used again once the others may go on.
    pending->reset();
    // After a failure the result has no value, which dupJoin turns into an exception of its own.
    // Without a result the joined searches would have nothing to read.
    promise->addResult(result);
    promise->finish();
    if (failure)
        std::rethrow_exception(failure);
    co_return T(*result);
}

} // namespace

QCoro::Task<QList<Customer>> DuplicatePartyGuard::readCustomers(std::shared_ptr<Cache> cache)
{
    QList<Customer> read = co_await readEveryPage<Customer, CustomerListOptions>(cache->repositories->customers, kMaxPages, kLargestPage);
    // Reached only when the whole read succeeded; a failure leaves the former list and stamp
    // untouched. The stamp is taken after the read, so the lifetime counts from its end.
    cache->customers = read;
    cache->customersStamp = cache->now();
    co_return read;
}

QCoro::Task<QList<Supplier>> DuplicatePartyGuard::readSuppliers(std::shared_ptr<Cache> cache)
{
    QList<Supplier> read = co_await readEveryPage<Supplier, SupplierListOptions>(cache->repositories->suppliers, kMaxPages, kLargestPage);
    // Same order as for the customers: list and stamp change together, with no wait between them.
    cache->suppliers = read;
    cache->suppliersStamp = cache->now();
    co_return read;
}

// Tries three sources in turn: the fresh list, the load under way, a new load. An outdated list is
// never handed out, not even when the new load fails.
QCoro::Task<QList<Customer>> DuplicatePartyGuard::loadCustomers(std::shared_ptr<Cache> cache)
{
    if (cache->customers && cache->fresh(cache->customersStamp))
        co_return QList<Customer>(*cache->customers); // a copy: co_return would move from the cache
    if (cache->customersLoad)
        co_return co_await dupJoin<QList<Customer>>(*cache->customersLoad);
    // A QCoro task starts at once and runs to its first wait, so the read is already under way
    // when dupLead publishes it. Control does not return to the event loop in between, so no other
    // search can slip in.
    co_return co_await dupLead<QList<Customer>>(&cache->customersLoad, readCustomers(cache));
}

QCoro::Task<QList<Supplier>> DuplicatePartyGuard::loadSuppliers(std::shared_ptr<Cache> cache)
{
    if (cache->suppliers && cache->fresh(cache->suppliersStamp))
        co_return QList<Supplier>(*cache->suppliers);
    if (cache->suppliersLoad)
        co_return co_await dupJoin<QList<Supplier>>(*cache->suppliersLoad);
    co_return co_await dupLead<QList<Supplier>>(&cache->suppliersLoad, readSuppliers(cache));
}

QCoro::Task<QJsonObject> DuplicatePartyGuard::askShops(std::shared_ptr<Cache> cache, QString vat)
{
    QJsonObject answer = co_await cache->repositories->reference.checkVatInShops(vat);
    // The answer is kept whatever it says, so a number unknown to the shops is not asked again
    // within the lifetime either.
    cache->shops.insert(vat, Cache::ShopAnswer { answer, cache->now() });
    co_return answer;
}

// Works like the list loads, but for one VAT number at a time. The number must already be
// normalised, since it is the key of both maps.
QCoro::Task<QJsonObject> DuplicatePartyGuard::shopAnswer(std::shared_ptr<Cache> cache, QString vat)
{
    if (const auto kept = cache->shops.constFind(vat); kept != cache->shops.constEnd() && cache->fresh(kept->stamp))
        co_return QJsonObject(kept->answer);
    // The brackets create an empty entry on the first question. The reference is used across a
    // wait, which a std::map allows because inserting other keys does not move its nodes.
    std::optional<QFuture<std::optional<QJsonObject>>>& pending = cache->shopsLoad[vat];
    if (pending)
        co_return co_await dupJoin<QJsonObject>(*pending);
    // The map keeps the node while the key stays, whatever other numbers come and go meanwhile.
    const QJsonObject answer = co_await dupLead<QJsonObject>(&pending, askShops(cache, vat));
    // Reached only after success. After a failure the entry stays, but dupLead has already emptied
    // it, so the next question starts a new request.
    cache->shopsLoad.erase(vat);
    co_return answer;
}

namespace {

// Keeps one failing list from ending the whole search: if the suppliers cannot be read, the
// matches among the customers are still reported.
template <class T> QCoro::Task<QList<T>> dupOrEmpty(QCoro::Task<QList<T>> task)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        co_return QList<T> {};
    }
}

// Gives a skipped list the same task type as a loaded one, so run can choose between them in one
// expression and await both alike.
template <class T> QCoro::Task<QList<T>> dupNone()
{
    co_return QList<T> {};
}

} // namespace

QCoro::Task<DuplicateCheck> DuplicatePartyGuard::check(PartyKind kind, QString name, QString vat, Options options)
{
    // The shared pointer is copied into the coroutine, which keeps the cache alive however long
    // the search takes.
    return run(m_cache, kind, std::move(name), std::move(vat), std::move(options));
}

QCoro::Task<DuplicateCheck> DuplicatePartyGuard::run(std::shared_ptr<Cache> cache, PartyKind kind, QString name, QString vat, Options options)
{
    const QString wantedVat = normalizeVat(vat);
    const QString wantedEmail = normalizeEmail(options.email);
    const QString wantedName = normalizeName(name);
    // The lengths are those after normalising: "BE 012" leaves 5 characters and is too short to
    // compare, and the name "SA" leaves 2. With no usable VAT number or name and no e-mail, the
    // search ends before anything is loaded.
    const bool vatUsable = wantedVat.size() >= 8;
    const bool nameUsable = wantedName.size() >= 3;
    if (!vatUsable && wantedEmail.isEmpty() && !nameUsable)
        co_return DuplicateCheck {};

    const bool customer = kind == PartyKind::customer;
    // The other kind is searched by VAT number only, so its list is not loaded when the number is
    // unusable.
    const bool searchCustomers = customer || (options.includeOtherKind && vatUsable);
    const bool searchSuppliers = !customer || (options.includeOtherKind && vatUsable);
    // Both loads are started before either is awaited, so they overlap instead of running one
    // after the other.
    auto customersTask = searchCustomers ? dupOrEmpty(loadCustomers(cache)) : dupNone<Customer>();
    auto suppliersTask = searchSuppliers ? dupOrEmpty(loadSuppliers(cache)) : dupNone<Supplier>();
    const QList<Customer> customers = co_await std::move(customersTask);
    const QList<Supplier> suppliers = co_await std::move(suppliersTask);

    QList<DuplicateMatch> matches;
    for (const Customer& c : customers) {
        // The excluded id applies to the party's own kind only; a supplier with the same number is
        // another party.
        if (customer && options.excludeId && c.id == *options.excludeId)
            continue;
        const auto make = [&c](DuplicateSeverity severity, DuplicateReason reason) {
            return DuplicateMatch { PartyKind::customer, severity, reason, c.id, c.displayName, dupNonEmpty(c.customerCode), c.defaultEmail,
                c.companyIdentification };
        };
        // The VAT number is compared first and ends the row, so a party is not reported again for
        // its e-mail or name. Within the same kind the match is hard; a customer found while a
        // supplier is typed is only soft.
        if (vatUsable && normalizeVat(c.companyIdentification) == wantedVat) {
            dupAddMatch(matches, customer ? make(DuplicateSeverity::hard, DuplicateReason::vat) : make(DuplicateSeverity::soft, DuplicateReason::otherKind));
            continue;
        }
        if (!customer)
            continue;
        // Without the test for an empty e-mail, every customer that has none would match a form
        // that has none. E-mail goes before name, so a row gives at most one match.
        if (!wantedEmail.isEmpty() && normalizeEmail(c.defaultEmail) == wantedEmail) {
            dupAddMatch(matches, make(DuplicateSeverity::soft, DuplicateReason::email));
        } else if (nameUsable
            && (normalizeName(c.company) == wantedName || normalizeName(c.displayName) == wantedName
                || normalizeName(QString(c.firstName.value_or(QString()) + u' ' + c.lastName.value_or(QString())).trimmed()) == wantedName)) {
            // Any one of the company, the display name or the joined first and last name is
            // enough, each normalised like the typed name.
            dupAddMatch(matches, make(DuplicateSeverity::soft, DuplicateReason::name));
        }
    }
    // The mirror of the customer loop: here a shared VAT number is hard when a supplier is typed
    // and soft when a customer is. Suppliers are compared by company and display name only.
    for (const Supplier& s : suppliers) {
        if (!customer && options.excludeId && s.id == *options.excludeId)
            continue;
        const auto make = [&s](DuplicateSeverity severity, DuplicateReason reason) {
            return DuplicateMatch { PartyKind::supplier, severity, reason, s.id, s.displayName, dupNonEmpty(s.supplierCode), s.email, s.vatNumber };
        };
        if (vatUsable && normalizeVat(s.vatNumber) == wantedVat) {
            dupAddMatch(matches, customer ? make(DuplicateSeverity::soft, DuplicateReason::otherKind) : make(DuplicateSeverity::hard, DuplicateReason::vat));
            continue;
        }
        if (customer)
            continue;
        if (!wantedEmail.isEmpty() && normalizeEmail(s.email) == wantedEmail) {
            dupAddMatch(matches, make(DuplicateSeverity::soft, DuplicateReason::email));
        } else if (nameUsable && (normalizeName(s.company) == wantedName || normalizeName(s.displayName) == wantedName)) {
            dupAddMatch(matches, make(DuplicateSeverity::soft, DuplicateReason::name));
        }
    }

    if (options.includeShops && vatUsable) {
        try {
            const QJsonObject answer = co_await shopAnswer(cache, wantedVat);
            if (asBool(answer.value(u"exists"_s))) {
                // A value that is missing or not a string becomes empty, which sends the search
                // for a name on to the next source.
                const auto text = [](const QJsonValue& value) { return value.isString() ? value.toString() : QString(); };
                QString shopName = text(answer.value(u"company_name"_s));
                if (shopName.isEmpty())
                    shopName = text(asMap(answer.value(u"enterprise"_s)).value(u"name"_s));
                if (shopName.isEmpty())
                    shopName = text(asMap(answer.value(u"shop"_s)).value(u"name"_s));
                // The last resort is the number itself, so the message always has something to
                // show.
                if (shopName.isEmpty())
                    shopName = wantedVat;
                // Without an id this match has no path, and being of severity info it neither
                // blocks nor asks for a confirmation.
                dupAddMatch(matches,
                    DuplicateMatch {
                        PartyKind::customer, DuplicateSeverity::info, DuplicateReason::shop, std::nullopt, shopName, std::nullopt, std::nullopt, wantedVat });
            }
        } catch (...) {
            // The shop question is a courtesy: a failure adds nothing.
        }
    }

    // A stable sort keeps the order of finding within a severity, customers before suppliers. A
    // soft e-mail match found before a hard VAT match thus ends up behind it, while two soft ones
    // stay as they were.
    std::stable_sort(matches.begin(), matches.end(),
        [](const DuplicateMatch& a, const DuplicateMatch& b) { return dupSeverityRank(a.severity) < dupSeverityRank(b.severity); });
    co_return DuplicateCheck { matches };
}
