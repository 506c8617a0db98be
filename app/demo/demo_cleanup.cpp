/*
 * Deletes demo records in two ways: from the list the controller tracked, and by searching the
 * backend for texts that carry the marker. Both walks await one request at a time and look at the
 * signed-in account again before each deletion, because it can change during an await. The tracked
 * walk reports which records are settled, and its caller passes them to dropSettled() to shorten
 * its own list. Failed requests are logged and do not reach the caller as exceptions.
 */
#include "app/demo/demo_cleanup.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace DemoCleanup {

namespace {

// The label plays no part, but the kind does: customer 12 and supplier 12 are different records.
bool sameRecord(const DemoCreated& a, const DemoCreated& b)
{
    return a.kind == b.kind && a.id == b.id;
}

// The record is held by reference across the await, which works because deleteTracked() keeps the
// list in its own coroutine frame. A failure leaves as an exception for that function to sort out.
QCoro::Task<> deleteOne(Repositories& repositories, const DemoCreated& record)
{
    switch (record.kind) {
    case DemoCreated::Kind::document:
        co_await repositories.documents.remove(record.id);
        break;
    case DemoCreated::Kind::customer:
        co_await repositories.customers.remove(record.id);
        break;
    case DemoCreated::Kind::supplier:
        co_await repositories.suppliers.remove(record.id);
        break;
    }
}

}

bool isDemoAccountEmail(const QString& demoEmail, const QString& userEmail)
{
    // Two empty strings compare equal, so without the empty checks a missing demo address would
    // match a user without an e-mail.
    return !demoEmail.isEmpty() && !userEmail.isEmpty() && demoEmail.compare(userEmail, Qt::CaseInsensitive) == 0;
}

bool isDemoAccountSignedIn(const AppSession* session, const QString& demoEmail)
{
    if (!session || session->state() != SessionState::signedIn)
        return false;
    return isDemoAccountEmail(demoEmail, session->user().value(u"email"_s).toString());
}

// Session, address and records are taken by value: a coroutine copies such parameters into its
// frame, while a reference could dangle after the first await. The repositories are a reference
// and must outlive the walk.
QCoro::Task<Outcome> deleteTracked(Repositories& repositories, QPointer<AppSession> session, QString demoEmail, QList<DemoCreated> records)
{
    Outcome outcome;
    for (const DemoCreated& record : records) {
        // The token of whoever is signed in goes with the request: never another account's.
        if (!isDemoAccountSignedIn(session, demoEmail))
            break;
        // If three records end in success, 404 and 500, `deleted` is 1, `settled` holds the first
        // two, and the third stays tracked.
        try {
            co_await deleteOne(repositories, record);
            ++outcome.deleted;
            outcome.settled.append(record);
        } catch (const ApiException& error) {
            if (error.statusCode() == 404)
                outcome.settled.append(record);
            else
                qWarning().noquote() << "demo cleanup:" << record.label << error.message();
        } catch (const std::exception& error) {
            qWarning().noquote() << "demo cleanup:" << record.label << error.what();
        }
    }
    co_return outcome;
}

namespace {

bool marked(const QString& text)
{
    return text.contains(marker);
}

bool marked(const std::optional<QString>& text)
{
    // An absent text counts as unmarked.
    return text && marked(*text);
}

// Deletes the page's items that `isMarked` accepts, each awaited; a failure ends the phase.
template <class Item, class IsMarked, class Remove>
QCoro::Task<int> deletePage(const QList<Item>& items, IsMarked isMarked, Remove remove, QPointer<AppSession> session, const QString& demoEmail)
{
    int deleted = 0;
    for (const Item& item : items) {
        // Whatever the search returned, an item is deleted only if its own texts carry the marker.
        if (!isMarked(item))
            continue;
        if (!isDemoAccountSignedIn(session, demoEmail))
            break;
        co_await remove(item.id);
        ++deleted;
    }
    co_return deleted;
}

}

QCoro::Task<int> deleteMarked(Repositories& repositories, QPointer<AppSession> session, QString demoEmail)
{
    int deleted = 0;
    const QString search = marker.toString();
    // Phases capture this frame's locals by reference. That holds because each one is awaited to
    // its end before the next starts and before this function returns.
    const auto phase = [&](const char* name, auto run) -> QCoro::Task<> {
        if (!isDemoAccountSignedIn(session, demoEmail))
            co_return;
        try {
            deleted += co_await run();
        } catch (const ApiException& error) {
            qWarning().noquote() << u"demo reset "_s + QLatin1StringView(name) + u": "_s + error.message();
        } catch (const std::exception& error) {
            qWarning().noquote() << u"demo reset "_s + QLatin1StringView(name) + u": "_s + QString::fromUtf8(error.what());
        }
    };
    co_await phase("customers", [&]() -> QCoro::Task<int> {
        // One page per call: with 130 marked customers, at most 100 go now and the others wait for
        // another reset.
        const Paginated<Customer> page = co_await repositories.customers.list({ .search = search, .perPage = 100 });
        co_return co_await deletePage(
            page.items, [](const Customer& c) { return marked(c.company) || marked(c.displayName) || marked(c.lastName); },
            [&](qint64 id) { return repositories.customers.remove(id); }, session, demoEmail);
    });
    co_await phase("suppliers", [&]() -> QCoro::Task<int> {
        const Paginated<Supplier> page = co_await repositories.suppliers.list({ .perPage = 100, .search = search });
        co_return co_await deletePage(
            page.items, [](const Supplier& s) { return marked(s.company) || marked(s.displayName); },
            [&](qint64 id) { return repositories.suppliers.remove(id); }, session, demoEmail);
    });
    co_await phase("documents", [&]() -> QCoro::Task<int> {
        const Paginated<DocumentSummary> page = co_await repositories.documents.list({ .search = search, .limit = 100, .offset = 0 });
        co_return co_await deletePage(
            page.items,
            [](const DocumentSummary& d) {
                // A key missing from the raw JSON, or one that is null, becomes an empty text here
                // and so does not match.
                return marked(d.documentNumber) || marked(d.raw.value(u"object"_s).toVariant().toString())
                    || marked(d.raw.value(u"notes"_s).toVariant().toString()) || marked(d.customerName) || marked(d.company);
            },
            [&](qint64 id) { return repositories.documents.remove(id); }, session, demoEmail);
    });
    co_return deleted;
}

void dropSettled(QList<DemoCreated>& created, const QList<DemoCreated>& settled)
{
    // Filters the caller's current list, so a record appended while the walk was running survives.
    // With A, B and C tracked and A and C settled, B remains.
    created.removeIf([&settled](const DemoCreated& record) {
        return std::any_of(settled.cbegin(), settled.cend(), [&record](const DemoCreated& done) { return sameRecord(record, done); });
    });
}

}
