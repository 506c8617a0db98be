/*
 * Tests the customers, suppliers and customer groups repositories against a backend that runs
 * inside the test. Each test starts a fresh backend, builds the three repositories on its client
 * and drops both afterwards, so tests can write freely and run in any order. A table of calls pins
 * the requests sent; further tests replace single answers to check which shapes and errors are
 * accepted, and the last group works on the backend's own data. Much of the code concerns finding
 * a group by its token, which asks for it directly and walks the group list when that route is not
 * available.
 */
#include "data/repositories/customer_groups_repository.h"
#include "data/repositories/customers_repository.h"
#include "data/repositories/suppliers_repository.h"

#include "repository_test.h"
#include "test_env.h"

#include <QJsonArray>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_parties_repositories_cases {

namespace {

// The expected paths in requestCases() spell this token out, so a change here has to be repeated
// there and in the backend's data.
const QString kRegulars = u"5c0e8b1f9a7d4c23"_s; // "Clients réguliers" of shop 1: customers 101 and 105

/** The three repositories on one client. */
struct Parties {
    // Lets one table hold calls to all three: each row's lambda takes this struct and picks the
    // repository it needs. init() fills the members by position, so their order matters there.
    CustomersRepository customers;
    SuppliersRepository suppliers;
    CustomerGroupsRepository groups;
};

// The table is built once for the row names and again for every row that runs, so it has to return
// the same rows each time. A row gives the name, the call, the method, the path, the query pairs
// in order and the body.
QList<RequestCase<Parties>> requestCases()
{
    using P = Parties;
    // The row's lambda copies this object, because it runs after the function has returned and the
    // local is gone.
    const QJsonObject customerBody { { u"name"_s, u"Atelier Gérard"_s }, { u"email"_s, u"info@atelier-gerard.be"_s }, { u"vat_number"_s, QJsonValue() } };
    // Two rules differ between the lists. Customers send their search as typed, even a lone space,
    // and drop it just when empty; groups trim it first, so three spaces send nothing. Groups also
    // leave out the page for 0 and 1. The supplier filters are written in the order archived,
    // perPage, search because designated initialisers follow the declaration, but the query must
    // come out as search, per_page, archived. A token with slashes is percent-encoded and stays
    // one path segment.
    return {
        // customers
        { "customers list, nothing", [](P& p) { run(p.customers.list()); }, u"GET"_s, u"/customers"_s, {}, {} },
        { "customers list, empty search left out", [](P& p) { run(p.customers.list({ .search = u""_s })); }, u"GET"_s, u"/customers"_s, {}, {} },
        { "customers list, a space is sent", [](P& p) { run(p.customers.list({ .search = u" "_s })); }, u"GET"_s, u"/customers"_s, { { u"search"_s, u" "_s } },
            {} },
        { "customers list, search untrimmed and per page", [](P& p) { run(p.customers.list({ .search = u" Lem"_s, .perPage = 1000 })); }, u"GET"_s,
            u"/customers"_s, { { u"search"_s, u" Lem"_s }, { u"per_page"_s, u"1000"_s } }, {} },
        { "customers create", [customerBody](P& p) { run(p.customers.create(customerBody)); }, u"POST"_s, u"/customers"_s, {},
            R"({"email":"info@atelier-gerard.be","name":"Atelier Gérard","vat_number":null})" },
        { "customers show", [](P& p) { run(p.customers.show(101)); }, u"GET"_s, u"/customers/101"_s, {}, {} },
        { "customers update",
            [](P& p) {
                // Null must travel as null, here for the fax, so that a field can be emptied.
                // Fields that are not given do not appear in the body at all.
                run(p.customers.update(103, QJsonObject { { u"phone"_s, u"+3281224000"_s }, { u"fax"_s, QJsonValue() } }));
            },
            u"PUT"_s, u"/customers/103"_s, {}, R"({"fax":null,"phone":"+3281224000"})" },
        { "customers delete", [](P& p) { run(p.customers.remove(104)); }, u"DELETE"_s, u"/customers/104"_s, {}, {} },
        { "customers detail", [](P& p) { run(p.customers.detail(101)); }, u"GET"_s, u"/customers/101/detail"_s, {}, {} },
        { "customers verifyPeppol", [](P& p) { run(p.customers.verifyPeppol(101)); }, u"POST"_s, u"/customers/101/peppol/verify"_s, {}, "{}" },
        { "customers listing", [](P& p) { run(p.customers.listing(2026)); }, u"GET"_s, u"/customers/listing"_s, { { u"year"_s, u"2026"_s } }, {} },
        { "customers exportListingByEmail", [](P& p) { run(p.customers.exportListingByEmail(u"national"_s, 2026)); }, u"POST"_s,
            u"/customers/listing/export-email"_s, {}, R"({"type":"national","year":2026})" },
        { "customers exportListingByEmail without type", [](P& p) { run(p.customers.exportListingByEmail(std::nullopt, 2025)); }, u"POST"_s,
            u"/customers/listing/export-email"_s, {}, R"({"year":2025})" },
        // suppliers
        { "suppliers list, nothing", [](P& p) { run(p.suppliers.list()); }, u"GET"_s, u"/suppliers"_s, {}, {} },
        { "suppliers list, archived false is 0", [](P& p) { run(p.suppliers.list({ .archived = false })); }, u"GET"_s, u"/suppliers"_s,
            { { u"archived"_s, u"0"_s } }, {} },
        { "suppliers list, every filter in order", [](P& p) { run(p.suppliers.list({ .archived = true, .perPage = 100, .search = u"Hay"_s })); }, u"GET"_s,
            u"/suppliers"_s, { { u"search"_s, u"Hay"_s }, { u"per_page"_s, u"100"_s }, { u"archived"_s, u"1"_s } }, {} },
        { "suppliers list, empty search left out", [](P& p) { run(p.suppliers.list({ .search = u""_s })); }, u"GET"_s, u"/suppliers"_s, {}, {} },
        { "suppliers create",
            [](P& p) {
                run(p.suppliers.create(QJsonObject { { u"name"_s, u"Encres Lambotte"_s }, { u"iban"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/suppliers"_s, {}, R"({"iban":null,"name":"Encres Lambotte"})" },
        { "suppliers show", [](P& p) { run(p.suppliers.show(203)); }, u"GET"_s, u"/suppliers/203"_s, {}, {} },
        { "suppliers update",
            [](P& p) {
                run(p.suppliers.update(203, QJsonObject { { u"website"_s, u"https://hayoit.be"_s } }));
            },
            u"PUT"_s, u"/suppliers/203"_s, {}, R"({"website":"https://hayoit.be"})" },
        { "suppliers delete", [](P& p) { run(p.suppliers.remove(204)); }, u"DELETE"_s, u"/suppliers/204"_s, {}, {} },
        { "suppliers detail", [](P& p) { run(p.suppliers.detail(203)); }, u"GET"_s, u"/suppliers/203/detail"_s, {}, {} },
        // groups
        { "groups list, page 1 sends no page", [](P& p) { run(p.groups.list(1)); }, u"GET"_s, u"/customer-groups"_s, {}, {} },
        { "groups list, page 0 and blank search", [](P& p) { run(p.groups.list(0, u"   "_s)); }, u"GET"_s, u"/customer-groups"_s, {}, {} },
        { "groups list, page 2 and trimmed search", [](P& p) { run(p.groups.list(2, u" Parti "_s)); }, u"GET"_s, u"/customer-groups"_s,
            { { u"search"_s, u"Parti"_s }, { u"page"_s, u"2"_s } }, {} },
        { "groups findByToken", [](P& p) { run(p.groups.findByToken(kRegulars)); }, u"GET"_s, u"/customer-groups/5c0e8b1f9a7d4c23"_s, {}, {} },
        { "groups findByToken, token is one segment", [](P& p) { run(p.groups.findByToken(u"a/../b?c#d"_s)); }, u"GET"_s,
            u"/customer-groups/a%2F..%2Fb%3Fc%23d"_s, {}, {} },
        { "groups create",
            [](P& p) {
                // The body shows what payload() does to its input: " Écoles " loses its outer
                // spaces, the blank description becomes null, and "is_active" is added as true
                // although it was not given.
                run(p.groups.create(CustomerGroup::payload({ .color = u"#0ea5e9"_s, .description = u" "_s, .icon = u"leaf"_s, .name = u" Écoles "_s })));
            },
            u"POST"_s, u"/customer-groups"_s, {}, R"({"color":"#0ea5e9","description":null,"icon":"leaf","is_active":true,"name":"Écoles"})" },
        { "groups update",
            [](P& p) {
                // An update sends the given object as it is and does not pass through payload(),
                // so this single field goes out without a name or colour.
                run(p.groups.update(kRegulars, QJsonObject { { u"is_active"_s, false } }));
            },
            u"PUT"_s, u"/customer-groups/5c0e8b1f9a7d4c23"_s, {}, R"({"is_active":false})" },
        { "groups delete", [](P& p) { run(p.groups.remove(kRegulars)); }, u"DELETE"_s, u"/customer-groups/5c0e8b1f9a7d4c23"_s, {}, {} },
        { "groups members", [](P& p) { run(p.groups.members(kRegulars)); }, u"GET"_s, u"/customer-groups/5c0e8b1f9a7d4c23/members"_s, {}, {} },
        { "groups searchCustomers, trimmed", [](P& p) { run(p.groups.searchCustomers(kRegulars, u"  Ca "_s)); }, u"GET"_s,
            u"/customer-groups/5c0e8b1f9a7d4c23/search-customers"_s, { { u"q"_s, u"Ca"_s } }, {} },
        { "groups addMember", [](P& p) { run(p.groups.addMember(kRegulars, 102)); }, u"POST"_s, u"/customer-groups/5c0e8b1f9a7d4c23/add-member"_s, {},
            R"({"customer_id":102})" },
        { "groups removeMember", [](P& p) { run(p.groups.removeMember(kRegulars, 105)); }, u"POST"_s, u"/customer-groups/5c0e8b1f9a7d4c23/remove-member"_s, {},
            R"({"customer_id":105})" },
    };
}

// The overloads let the tests compare whole lists by name, order included. Customers and suppliers
// are compared by displayName.
QStringList namesOf(const QList<Customer>& items)
{
    QStringList out;
    for (const Customer& item : items)
        out.append(item.displayName);
    return out;
}

QStringList namesOf(const QList<Supplier>& items)
{
    QStringList out;
    for (const Supplier& item : items)
        out.append(item.displayName);
    return out;
}

// Group members are a smaller record with a plain name field, hence the separate overload.
QStringList namesOf(const QList<CustomerGroupMember>& items)
{
    QStringList out;
    for (const CustomerGroupMember& item : items)
        out.append(item.name);
    return out;
}

} // namespace

/** The customers, suppliers and customer groups repositories against the stand-in backend. */
class TstPartiesRepositories : public QObject {
    Q_OBJECT

private:
    // Owns the backend and its client. Started and stopped around each test, while the object
    // itself lives as long as the class.
    Backend m_harness;
    // A pointer because the repositories have to be rebuilt for each test on the client of the
    // backend just started.
    std::unique_ptr<Parties> m_parties;

    // Valid between init() and cleanup() alone; outside them the pointer is null.
    Parties& parties() { return *m_parties; }

    // The requests for the list itself, not those for one group, whose path goes on with the
    // token. The findByToken tests count these to see whether the list was walked, and how far.
    QList<RecordedRequest> groupListRequests() { return m_harness.backend().requestsTo(u"GET"_s, kApi + u"/customer-groups"_s); }

private Q_SLOTS:
    void initTestCase() { pinTestEnvironment(); }

    // A fresh data set for every test: the writes of one never show in another.
    void init()
    {
        // The backend has to be started before the client is fetched, and the client before the
        // repositories are built on it.
        m_harness.startBackend();
        ApiClient& client = m_harness.client();
        m_parties.reset(new Parties { CustomersRepository(client), SuppliersRepository(client), CustomerGroupsRepository(client) });
    }
    void cleanup()
    {
        // Goes before stopBackend(), so that no repository outlives the client it was built on.
        m_parties.reset();
        m_harness.stopBackend();
    }

    // ---- the requests sent ----

    void requests_data() { addRequestRows(requestCases()); }
    void requests() { m_harness.checkRow(parties(), requestCases()); }

    // Tokens that percent-encoding cannot make usable as a path segment. Dots are not encoded, so
    // ".." would still mean the parent path, and an empty token would name no group. Compare the
    // row with "a/../b?c#d" in requestCases(), which can be sent since its slashes are encoded.
    void invalidTokensSendNothing_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot dot") << u".."_s;
    }
    void invalidTokensSendNothing()
    {
        QFETCH(QString, token);
        // The macro encloses both the call and the await, so the test holds whether the exception
        // is thrown at once or through the awaited result. The empty request log then shows that
        // the check comes before any sending.
        QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(parties().groups.findByToken(token)));
        QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(parties().groups.remove(token)));
        QVERIFY(m_harness.backend().requests().isEmpty());
    }

    // ---- reading the answers ----

    void listAnswerShapes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        // Customers may come under their own name when "data" is missing.
        QTest::newRow("customers without data key") << u"/customers"_s
                                                    << QByteArray(R"({"customers":[{"id":1,"name":"A"},{"id":2,"name":"B"}],"meta":{"total":2}})")
                                                    << QStringList { u"A"_s, u"B"_s };
        // With both keys present, "data" wins for customers: the result is B and not A.
        QTest::newRow("customers data first") << u"/customers"_s << QByteArray(R"({"customers":[{"id":1,"name":"A"}],"data":[{"id":2,"name":"B"}]})")
                                              << QStringList { u"B"_s };
        // Rows that are not objects are skipped one by one. The 7 and the "x" vanish, and the rows
        // around them are kept in order.
        QTest::newRow("customers unreadable rows skipped")
            << u"/customers"_s << QByteArray(R"({"data":[{"id":1,"name":"A"},7,"x",{"id":3,"name":"C"}]})") << QStringList { u"A"_s, u"C"_s };
        QTest::newRow("suppliers under suppliers") << u"/suppliers"_s << QByteArray(R"({"suppliers":[{"id":1,"name":"S"}]})") << QStringList { u"S"_s };
        // Groups have the opposite preference from customers: "groups" is taken although "data" is
        // there too.
        QTest::newRow("groups first") << u"/customer-groups"_s << QByteArray(R"({"data":[{"name":"D"}],"groups":[{"name":"G"}]})") << QStringList { u"G"_s };
        // Here "data" is itself a page with its own "data" list, so the reader has to go one level
        // deeper.
        QTest::newRow("groups under data") << u"/customer-groups"_s << QByteArray(R"({"data":{"data":[{"name":"D"}],"total":1}})") << QStringList { u"D"_s };
    }
    void listAnswerShapes()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        m_harness.answerRaw(u"GET"_s, path, answer);
        QStringList names;
        // The path column also chooses the repository. Any path other than the first two ends in
        // the groups branch, so a row for a fourth kind would need a branch of its own.
        if (path == "/customers"_L1) {
            names = namesOf(await(parties().customers.list()).items);
        } else if (path == "/suppliers"_L1) {
            names = namesOf(await(parties().suppliers.list()).items);
        } else {
            for (const CustomerGroup& group : await(parties().groups.list()).items)
                names.append(group.name);
        }
        QCOMPARE(names, expected);
    }

    void showAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // Every row must give the record with id 5 and the name "Cinq". "%1" stands for the key of
        // the kind, filled in by the test, so that each row serves customers and suppliers alike.
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":5,"name":"Cinq"}})");
        QTest::newRow("bare") << QByteArray(R"({"id":5,"name":"Cinq"})");
        QTest::newRow("under the kind") << QByteArray(R"({"success":true,"%1":{"id":5,"name":"Cinq"}})");
        // The decoy with id 6 shows which key was read: a result of "Six" would mean that the kind
        // was preferred to "data".
        QTest::newRow("data before the kind") << QByteArray(R"({"data":{"id":5,"name":"Cinq"},"%1":{"id":6,"name":"Six"}})");
        // A list is not a record, so the reader passes over "data" and takes the fields from the
        // top level. The 9 inside the list must not show up.
        QTest::newRow("a list under data falls back to the answer") << QByteArray(R"({"data":[{"id":9}],"id":5,"name":"Cinq"})");
    }
    void showAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        // replace() changes the array in place, so each call works on a copy. Without the copies
        // the first call would use up the placeholder, and the supplier's answer would carry the
        // customer's key.
        m_harness.answerRaw(u"GET"_s, u"/customers/5"_s, QByteArray(answer).replace("%1", "customer"));
        m_harness.answerRaw(u"GET"_s, u"/suppliers/5"_s, QByteArray(answer).replace("%1", "supplier"));
        const Customer customer = await(parties().customers.show(5));
        QCOMPARE(customer.id, 5);
        QCOMPARE(customer.displayName, u"Cinq"_s);
        const Supplier supplier = await(parties().suppliers.show(5));
        QCOMPARE(supplier.id, 5);
        QCOMPARE(supplier.displayName, u"Cinq"_s);
    }

    void memberCounts_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The optional keeps two outcomes apart: a count of 0 is a real answer, whereas a missing
        // or unreadable count gives no value. Numeric text such as "3" is accepted as a number.
        QTest::addColumn<std::optional<qint64>>("expected");
        QTest::newRow("number") << QByteArray(R"({"success":true,"count":12})") << std::optional<qint64>(12);
        QTest::newRow("numeric text") << QByteArray(R"({"count":"3"})") << std::optional<qint64>(3);
        QTest::newRow("zero") << QByteArray(R"({"count":0})") << std::optional<qint64>(0);
        QTest::newRow("absent") << QByteArray(R"({"success":true})") << std::optional<qint64>();
        QTest::newRow("unreadable") << QByteArray(R"({"count":"beaucoup"})") << std::optional<qint64>();
    }
    void memberCounts()
    {
        QFETCH(QByteArray, answer);
        QFETCH(std::optional<qint64>, expected);
        m_harness.answerRaw(u"POST"_s, u"/customer-groups/"_s + kRegulars + u"/add-member"_s, answer);
        m_harness.answerRaw(u"POST"_s, u"/customer-groups/"_s + kRegulars + u"/remove-member"_s, answer);
        // Adding and removing read their answers by the same rule, so each row is tried on both.
        QCOMPARE(await(parties().groups.addMember(kRegulars, 102)), expected);
        QCOMPARE(await(parties().groups.removeMember(kRegulars, 101)), expected);
    }

    void verifyPeppolAnswers()
    {
        // The verified customer comes back in the answer.
        const Customer verified = await(parties().customers.verifyPeppol(101));
        // The answer to the verification already holds the customer. The zero count of reads
        // further down shows that no second request was made.
        QCOMPARE(verified.id, 101);
        QVERIFY(verified.peppol.hasIdentity);
        QCOMPARE(verified.peppol.identifier, std::optional<QString>(u"0456123791"_s));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/customers/101"_s), 0);

        // An acknowledgement alone: the customer is read again.
        m_harness.answerWith(u"POST"_s, u"/customers/102/peppol/verify"_s, QJsonObject { { u"success"_s, true } });
        const Customer reread = await(parties().customers.verifyPeppol(102));
        // The acknowledgement carried no name, so this one can have come from the second request
        // alone.
        QCOMPARE(reread.displayName, u"Brouwerij Van den Broeck"_s);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/customers/102"_s), 1);

        // A value under "data" that is not an object does not hide the customer: it is read again too.
        m_harness.answerWith(
            u"POST"_s, u"/customers/103/peppol/verify"_s, QJsonObject { { u"data"_s, true }, { u"customer"_s, QJsonObject { { u"id"_s, 1 } } } });
        // The "customer" in this answer has id 1 on purpose: getting 103 proves that the record
        // came from reading again and not from that object.
        QCOMPARE(await(parties().customers.verifyPeppol(103)).id, 103);

        // The verification went through but the re-read fails: the call fails.
        m_harness.answerWith(u"GET"_s, u"/customers/102"_s, QJsonObject { { u"message"_s, u"Erreur interne."_s } }, 500);
        // This needs the bare acknowledgement set earlier for customer 102 to be still in force,
        // since it is what leads to the second read. The error of that read, with its status and
        // message, becomes the error of the whole call.
        const ApiException error = m_harness.failure(parties().customers.verifyPeppol(102));
        QCOMPARE(error.statusCode(), 500);
        QCOMPARE(error.message(), u"Erreur interne."_s);
    }

    // ---- one group by its token ----

    void findByTokenDirect()
    {
        // The token route answers, so one request settles it. The count of 2 matches customers 101
        // and 105.
        const std::optional<CustomerGroup> group = await(parties().groups.findByToken(kRegulars));
        QVERIFY(group.has_value());
        QCOMPARE(group->name, u"Clients réguliers"_s);
        QCOMPARE(group->customersCount, 2);

        // Unknown token: the backend says "group_not_found", which gives nothing without listing.
        QVERIFY(!await(parties().groups.findByToken(u"0000000000000000"_s)).has_value());
        // A group of the other shop is not found either.
        QVERIFY(!await(parties().groups.findByToken(u"0d8f4a6b3e9c1752"_s)).has_value());
        // Covers the three lookups above together: neither the hit nor the two misses may touch
        // the list.
        QVERIFY(groupListRequests().isEmpty());

        // A success without a "group" object gives nothing.
        m_harness.answerWith(u"GET"_s, u"/customer-groups/"_s + kRegulars, QJsonObject { { u"data"_s, QJsonObject { { u"token"_s, kRegulars } } } });
        // The group reader is stricter than the list reader: an object under "data" is not taken
        // for the group, even with the right token in it. The result is empty, without an error
        // and without a walk through the list.
        QVERIFY(!await(parties().groups.findByToken(kRegulars)).has_value());
        QVERIFY(groupListRequests().isEmpty());
    }

    void findByTokenScansWithoutTheRoute()
    {
        // 45 groups in shop 1, ten a page in name order: "Groupe 25" is on page 3 of 5.
        for (int i = 1; i <= 40; ++i) {
            // The numbers are padded to two digits, 7 giving "07", so that name order equals
            // number order; unpadded, "Groupe 10" would sort before "Groupe 2". Group 25 has 24 of
            // these before it and at most the five groups that were there already, so it stands
            // between 25th and 30th, on page 3 wherever those five sort.
            m_harness.backend().data().insert(u"customer_groups"_s,
                QJsonObject { { u"shop_id"_s, 1 }, { u"token"_s, u"scan-%1"_s.arg(i, 2, 10, QChar(u'0')) },
                    { u"name"_s, u"Groupe %1"_s.arg(i, 2, 10, QChar(u'0')) }, { u"customer_ids"_s, QJsonArray() } });
        }
        // The group does exist, so the direct route would find it. A 405 without a code makes that
        // route look unavailable, which is what starts the walk through the list.
        m_harness.answerWith(u"GET"_s, u"/customer-groups/scan-25"_s, QJsonObject { { u"message"_s, u"Method not allowed."_s } }, 405);
        const std::optional<CustomerGroup> group = await(parties().groups.findByToken(u"scan-25"_s));
        QVERIFY(group.has_value());
        QCOMPARE(group->name, u"Groupe 25"_s);
        const QList<RecordedRequest> pages = groupListRequests();
        // The walk stops on the page where the token is found: pages 4 and 5 are not asked for.
        // The first request has no page parameter, in line with the rule that page 1 is left out.
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(0).query, QueryPairs {});
        QCOMPARE(pages.at(1).query, QueryPairs({ { u"page"_s, u"2"_s } }));
        QCOMPARE(pages.at(2).query, QueryPairs({ { u"page"_s, u"3"_s } }));
    }

    void findByTokenScanEnds_data()
    {
        QTest::addColumn<QJsonObject>("listAnswer");
        QTest::addColumn<int>("expectedPages");
        // An empty object means that no list answer is replaced, so the backend's own list is
        // used, which fits on one page.
        QTest::newRow("last page says none follows") << QJsonObject() << 1;
        // Each request gets this same answer, which claims that pages up to 99 remain and does not
        // hold the token. The limit of 40 pages alone ends the walk; without it, an answer that
        // stays on page 1 could keep it going.
        QTest::newRow("at most 40 pages") << QJsonObject { { u"groups"_s, QJsonArray { QJsonObject { { u"token"_s, u"autre"_s } } } },
            { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 99 } } } }
                                          << 40;
        // "ABSENT" must not match "absent", so the result stays empty. The answer has no "meta",
        // which is read as no further page.
        QTest::newRow("token compared with its case") << QJsonObject { { u"groups"_s, QJsonArray { QJsonObject { { u"token"_s, u"ABSENT"_s } } } } } << 1;
    }
    void findByTokenScanEnds()
    {
        QFETCH(QJsonObject, listAnswer);
        QFETCH(int, expectedPages);
        if (!listAnswer.isEmpty())
            m_harness.answerWith(u"GET"_s, u"/customer-groups"_s, listAnswer);
        // A 404 without a code says that the route is missing, not the group, so the walk begins.
        m_harness.answerWith(u"GET"_s, u"/customer-groups/absent"_s, QJsonObject { { u"message"_s, u"Not found."_s } }, 404);
        QVERIFY(!await(parties().groups.findByToken(u"absent"_s)).has_value());
        QCOMPARE(groupListRequests().size(), expectedPages);
        // The extra one is the direct request that comes first: with the limit of 40 pages this
        // makes 41 requests in all, and no retries.
        QCOMPARE(m_harness.backend().requests().size(), expectedPages + 1);
    }

    void findByTokenFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        // The status alone does not decide. A 404 or 405 that carries a code other than
        // "group_not_found" comes from a route that exists, so it is a true failure: neither an
        // empty result nor a reason to walk the list.
        QTest::newRow("404 with another code") << 404 << QJsonObject { { u"message"_s, u"Introuvable."_s }, { u"code"_s, u"not_found"_s } };
        QTest::newRow("405 with a code") << 405 << QJsonObject { { u"message"_s, u"Refusé."_s }, { u"code"_s, u"locked"_s } };
        QTest::newRow("500") << 500 << QJsonObject { { u"message"_s, u"Erreur interne."_s } };
        QTest::newRow("403") << 403 << QJsonObject { { u"message"_s, u"Accès refusé."_s }, { u"code"_s, u"forbidden"_s } };
    }
    void findByTokenFailures()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        m_harness.answerWith(u"GET"_s, u"/customer-groups/"_s + kRegulars, answer, status);
        const ApiException error = m_harness.failure(parties().groups.findByToken(kRegulars));
        QCOMPARE(error.statusCode(), status);
        QCOMPARE(error.message(), answer.value(u"message"_s).toString());
        // No list request may follow, or the walk could replace the error with an empty result.
        QVERIFY(groupListRequests().isEmpty());
    }

    void findByTokenScanFailurePasses()
    {
        // The codeless 404 starts the walk, and then the list itself fails. The caller must get
        // that 500: an empty result would wrongly say that the group does not exist.
        m_harness.answerWith(u"GET"_s, u"/customer-groups/"_s + kRegulars, QJsonObject { { u"message"_s, u"Not found."_s } }, 404);
        m_harness.answerWith(u"GET"_s, u"/customer-groups"_s, QJsonObject { { u"message"_s, u"Erreur interne."_s } }, 500);
        QCOMPARE(m_harness.failure(parties().groups.findByToken(kRegulars)).statusCode(), 500);
    }

    // The two questions findByToken() asks about an error, as a table. The status and the code
    // must both fit: a 404 with "group_not_found" means no such group, and a 404 or 405 without a
    // code means that the route is unavailable. No row is both, and the last three are neither.
    void errorKinds_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code"); // empty: none
        QTest::addColumn<bool>("groupNotFound");
        QTest::addColumn<bool>("unavailable");
        QTest::newRow("404 group_not_found") << 404 << u"group_not_found"_s << true << false;
        QTest::newRow("404 without code") << 404 << QString() << false << true;
        QTest::newRow("405 without code") << 405 << QString() << false << true;
        QTest::newRow("404 not_found") << 404 << u"not_found"_s << false << false;
        // The right code under another status does not count as a missing group.
        QTest::newRow("410 group_not_found") << 410 << u"group_not_found"_s << false << false;
        QTest::newRow("500 without code") << 500 << QString() << false << false;
    }
    void errorKinds()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(bool, groupNotFound);
        QFETCH(bool, unavailable);
        // An empty column becomes std::nullopt and not an empty text, because it is the absence of
        // a code that marks an unavailable route.
        const ApiException error(status, u"x"_s, code.isEmpty() ? std::nullopt : std::optional<QString>(code));
        QCOMPARE(CustomerGroupsRepository::isGroupNotFound(error), groupNotFound);
        QCOMPARE(CustomerGroupsRepository::isUnavailable(error), unavailable);
        // The same error wrapped in an exception_ptr must be judged alike, for callers that hold a
        // stored failure and not a caught one.
        const std::exception_ptr stored = std::make_exception_ptr(error);
        QCOMPARE(CustomerGroupsRepository::isGroupNotFound(stored), groupNotFound);
        QCOMPARE(CustomerGroupsRepository::isUnavailable(stored), unavailable);
    }
    void errorKindsOfOtherErrors()
    {
        // Errors that are not an ApiException carry no status to judge, so both questions are
        // answered with no and nothing is thrown.
        const std::runtime_error other("boom");
        QVERIFY(!CustomerGroupsRepository::isGroupNotFound(other));
        QVERIFY(!CustomerGroupsRepository::isUnavailable(other));
        QVERIFY(!CustomerGroupsRepository::isUnavailable(std::make_exception_ptr(ApiTimeoutException(u"time-out"_s))));
        // An int is not a std::exception, so catching that base class would not be enough in the
        // exception_ptr form.
        QVERIFY(!CustomerGroupsRepository::isUnavailable(std::make_exception_ptr(42)));
        // Rethrowing a null exception_ptr is undefined behaviour, so null has to be checked before
        // the pointer is opened.
        QVERIFY(!CustomerGroupsRepository::isGroupNotFound(std::exception_ptr()));
    }

    void searchCustomersNeedsTwoCharacters_data()
    {
        // The length counts after trimming: "  L  " has five characters but leaves one. Two
        // letters are enough, as the "  Ca " row of requestCases() shows.
        QTest::addColumn<QString>("text");
        QTest::newRow("one letter") << u"L"_s;
        QTest::newRow("one letter in spaces") << u"  L  "_s;
        QTest::newRow("empty") << QString();
    }
    void searchCustomersNeedsTwoCharacters()
    {
        QFETCH(QString, text);
        // Text that is too short gives an empty list at once, without an exception and without a
        // request.
        QVERIFY(await(parties().groups.searchCustomers(kRegulars, text)).isEmpty());
        QVERIFY(m_harness.backend().requests().isEmpty());
    }

    // ---- against the stand-in's data ----

    void customersOfTheShop()
    {
        // A page size far above the number of customers brings them all in one page, so the names
        // can be compared as a complete list.
        const Paginated<Customer> all = await(parties().customers.list({ .perPage = 1000 }));
        QCOMPARE(all.total, 6);
        QCOMPARE(namesOf(all.items),
            QStringList({ u"Boulangerie Lemaire"_s, u"Brouwerij Van den Broeck"_s, u"Cabinet Mertens & Associés"_s, u"Garage Delvaux"_s, u"Julie Lambert"_s,
                u"Les Jardins Partagés"_s }));
        const Paginated<Customer> firstPage = await(parties().customers.list({ .perPage = 4 }));
        // Four of the six fit, so two remain and hasMore must be true.
        QCOMPARE(firstPage.items.size(), 4);
        QVERIFY(firstPage.hasMore);
        // The search ignores case: "lemaire" finds "Boulangerie Lemaire".
        QCOMPARE(namesOf(await(parties().customers.list({ .search = u"lemaire"_s })).items), QStringList({ u"Boulangerie Lemaire"_s }));
        QCOMPARE(await(parties().customers.list({ .search = u"Vrac"_s })).items.size(), 0); // a customer of shop 2

        const Customer lemaire = await(parties().customers.show(101));
        QCOMPARE(lemaire.customerCode, std::optional<QString>(u"C-0101"_s));
        QCOMPARE(lemaire.postalCode, std::optional<QString>(u"5000"_s));
        QCOMPARE(m_harness.failure(parties().customers.show(111)).statusCode(), 404);
    }

    void customerWrites()
    {
        const ApiAck created = await(parties().customers.create(
            QJsonObject { { u"name"_s, u"Atelier Gérard"_s }, { u"email"_s, u"info@atelier-gerard.be"_s }, { u"city"_s, u"Dinant"_s } }));
        QVERIFY(created.success);
        // The id is optional in an acknowledgement, so it is checked before the next line takes
        // its value.
        QVERIFY(created.id().has_value());
        const qint64 id = *created.id();
        // The acknowledgement does not prove what was stored, so each write is checked by reading
        // the customer again.
        QCOMPARE(await(parties().customers.show(id)).city, std::optional<QString>(u"Dinant"_s));

        const ApiAck updated = await(parties().customers.update(id, QJsonObject { { u"city"_s, u"Namur"_s } }));
        QVERIFY(updated.success);
        QCOMPARE(await(parties().customers.show(id)).city, std::optional<QString>(u"Namur"_s));

        const ApiAck removed = await(parties().customers.remove(id));
        QVERIFY(removed.success);
        QCOMPARE(m_harness.failure(parties().customers.show(id)).statusCode(), 404);

        // A customer that documents name is refused without an error status.
        const ApiAck refused = await(parties().customers.remove(101));
        // This refusal arrives as an acknowledgement with success false. Code that waits for an
        // exception alone would take the customer for deleted, so the reading below checks that it
        // is still there.
        QVERIFY(!refused.success);
        QVERIFY(!refused.message.isEmpty());
        QCOMPARE(await(parties().customers.show(101)).id, 101);

        // Missing name and a malformed e-mail: the field errors.
        const ApiException invalid = m_harness.failure(parties().customers.create(QJsonObject { { u"email"_s, u"pas-une-adresse"_s } }));
        QCOMPARE(invalid.statusCode(), 422);
        // Two fields are wrong, the missing name and the e-mail. The message gives the first error
        // in full and counts the rest, hence "1 erreur en plus".
        QCOMPARE(invalid.message(), u"Le nom du client est obligatoire. (et 1 erreur en plus)"_s);
    }

    void suppliersOfTheShop()
    {
        // Without a filter the list holds all 12 suppliers, archived or not. "Énergie" sorts as if
        // it began with a plain E, between "Chauffage" and "Fiduciaire", not after the last
        // letter.
        QCOMPARE(namesOf(await(parties().suppliers.list()).items),
            QStringList({ u"Ardenne Télécom"_s, u"Assurances du Confluent"_s, u"Chauffage Delvaux"_s, u"Énergie Meuse & Sambre"_s, u"Fiduciaire Lambotte"_s,
                u"Imprimerie Hayoit"_s, u"Meuse Lease"_s, u"Net'Éclat Services"_s, u"Papeterie Collignon"_s, u"Stockage Mosan"_s, u"Veille Condroz"_s,
                u"Wallonie Hosting"_s }));
        QCOMPARE(namesOf(await(parties().suppliers.list({ .archived = true })).items), QStringList({ u"Wallonie Hosting"_s }));
        // False is a filter of its own and differs from giving none: it leaves out the one
        // archived supplier, so 11 of 12 remain.
        QCOMPARE(await(parties().suppliers.list({ .archived = false })).items.size(), 11);

        const ApiAck created = await(parties().suppliers.create(QJsonObject { { u"name"_s, u"Encres Lambotte"_s } }));
        QVERIFY(created.id().has_value());
        const Supplier supplier = await(parties().suppliers.show(*created.id()));
        QCOMPARE(supplier.displayName, u"Encres Lambotte"_s);
        // No code was sent on creation, so the backend has assigned one.
        QVERIFY(supplier.supplierCode.has_value());
        QVERIFY(await(parties().suppliers.update(supplier.id, QJsonObject { { u"website"_s, u"https://lambotte.be"_s } })).success);
        QCOMPARE(await(parties().suppliers.show(supplier.id)).website, std::optional<QString>(u"https://lambotte.be"_s));
        QVERIFY(await(parties().suppliers.remove(supplier.id)).success);
        QCOMPARE(m_harness.failure(parties().suppliers.show(supplier.id)).statusCode(), 404);
    }

    void partyDetails()
    {
        const PartyDetail customer = await(parties().customers.detail(101));
        QVERIFY(!customer.documents.isEmpty());
        // The amounts are checked for being positive and not for exact values, so the backend's
        // documents may change without breaking this test.
        QVERIFY(customer.stats.purchasesCount > 0);
        QVERIFY(customer.stats.totalSpent > 0.0);
        QCOMPARE(customer.spendingSeries.size(), 12);
        QCOMPARE(customer.shopAddress, std::optional<QString>(u"Rue de Fer 27, 5000 Namur"_s));
        // Newest first, with equal dates allowed. Starting at 1 gives every document a predecessor
        // to compare with, and a list of one document passes without a comparison.
        for (qsizetype i = 1; i < customer.documents.size(); ++i)
            QVERIFY(customer.documents.at(i - 1).date >= customer.documents.at(i).date);

        const PartyDetail supplier = await(parties().suppliers.detail(203));
        QVERIFY(!supplier.documents.isEmpty());
        QCOMPARE(m_harness.failure(parties().suppliers.detail(211)).statusCode(), 404);
    }

    void clientListing()
    {
        const CustomerListing listing = await(parties().customers.listing(2026));
        QCOMPARE(listing.year, 2026);
        QVERIFY(!listing.national.items.isEmpty());
        QVERIFY(listing.intracom.items.isEmpty());
        double totalHt = 0.0;
        for (const CustomerListingRow& row : listing.national.items) {
            QVERIFY(row.vatNumber.has_value()); // customers without a VAT number are not listed
            // Adds up the rows so that the total of the block can be checked against them.
            totalHt += row.totalHt;
        }
        // Summing doubles leaves tiny errors: 0.1 + 0.2 gives 0.30000000000000004. Multiplying by
        // 100, rounding and dividing brings the sum back to whole cents, 0.3 in that example.
        QCOMPARE(listing.national.totalHt, std::round(totalHt * 100.0) / 100.0);

        const ApiAck sent = await(parties().customers.exportListingByEmail(u"national"_s, 2026));
        QVERIFY(sent.success);
        QVERIFY(sent.message.contains(u"camille.dubois@orvantis.test"_s));
        // The year may be left out in the call, but the backend refuses the request without it, so
        // the error comes from the answer.
        QCOMPARE(m_harness.failure(parties().customers.exportListingByEmail(u"national"_s, std::nullopt)).statusCode(), 422);
    }

    void groupWrites()
    {
        const ApiAck created
            = await(parties().groups.create(CustomerGroup::payload({ .color = u"#0ea5e9"_s, .description = {}, .icon = {}, .name = u"Écoles"_s })));
        QVERIFY(created.success);
        // The new group is identified by its token, not by a number, and the token is read from
        // the raw answer under "group". All later steps depend on it, so it is checked before use.
        const QString token = created.raw.value(u"group"_s).toObject().value(u"token"_s).toString();
        QVERIFY(!token.isEmpty());
        // The lower-case "écol" must find "Écoles", so case is ignored for accented letters too.
        const Paginated<CustomerGroup> found = await(parties().groups.list(1, u"écol"_s));
        QCOMPARE(found.items.size(), 1);
        QCOMPARE(found.items.first().token, token);

        // Joining a group leaves the other group of the shop.
        QCOMPARE(await(parties().groups.addMember(token, 105)), std::optional<qint64>(1));
        QCOMPARE(await(parties().groups.addMember(token, 102)), std::optional<qint64>(2));
        // Members come in name order, not in the order of joining: 105, Garage Delvaux, was added
        // first but is listed second. The next check shows that it left the regulars, where 101
        // alone remains.
        QCOMPARE(namesOf(await(parties().groups.members(token))), QStringList({ u"Brouwerij Van den Broeck"_s, u"Garage Delvaux"_s }));
        QCOMPARE(namesOf(await(parties().groups.members(kRegulars))), QStringList({ u"Boulangerie Lemaire"_s }));

        // The customers that can join: not members yet, with the group they are in.
        const QList<CustomerGroupMember> candidates = await(parties().groups.searchCustomers(token, u"Lemaire"_s));
        QCOMPARE(namesOf(candidates), QStringList({ u"Boulangerie Lemaire"_s }));
        // Customer 101 still belongs to the regulars. The candidate names that group, so a caller
        // can tell that joining would move the customer.
        QCOMPARE(candidates.first().otherGroupName, std::optional<QString>(u"Clients réguliers"_s));

        QCOMPARE(await(parties().groups.removeMember(token, 105)), std::optional<qint64>(1));
        QVERIFY(await(parties().groups.update(token, QJsonObject { { u"name"_s, u"Écoles et crèches"_s } })).success);
        QCOMPARE(await(parties().groups.findByToken(token))->name, u"Écoles et crèches"_s);
        QVERIFY(await(parties().groups.remove(token)).success);
        // A deleted group gives an empty result here and not an error, as for any unknown token.
        QVERIFY(!await(parties().groups.findByToken(token)).has_value());

        const ApiException duplicate = m_harness.failure(
            parties().groups.create(CustomerGroup::payload({ .color = u"#0ea5e9"_s, .description = {}, .icon = {}, .name = u"associations"_s })));
        // A refused creation is thrown with status 422, unlike the refused deletion of a customer,
        // which comes back as an acknowledgement.
        QCOMPARE(duplicate.statusCode(), 422);
        // For an unknown token members() lets the "group_not_found" error through, whereas
        // findByToken() turns the same code into an empty result.
        QCOMPARE(m_harness.failure(parties().groups.members(u"0000000000000000"_s)).code(), std::optional<QString>(u"group_not_found"_s));
    }
};

} // namespace tst_parties_repositories_cases
using tst_parties_repositories_cases::TstPartiesRepositories;

// As the class with Q_OBJECT is declared in this .cpp file, its moc output has to be included
// below, after the class.
ORVANTIS_TEST_MAIN_CORE(TstPartiesRepositories)
#include "tst_parties_repositories.moc"
