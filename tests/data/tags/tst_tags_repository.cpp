/*
 * Drives the tags repository against a test backend and checks what it sends, returns and
 * remembers. Availability links the cases: it starts undecided, answers to the list, map and
 * filter reads settle it, and writes are refused until it is Available. Tags of records, filter
 * answers and the full list are cached separately, and the revision number tells when cached
 * record tags or filter answers have changed. Cases therefore follow one order: settle
 * availability, fill the caches, clear the recorded requests, act, then compare revision, caches
 * and request counts. Faults set on the harness stand in for failing or odd answers.
 */
#include "data/repositories/tags_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_tags_repository_cases {

namespace {

using R = TagsRepository;
using Ids = QList<qint64>;
using IdSet = TagsRepository::IdSet;
using Availability = TagsRepository::Availability;

// Contains the lower-case phrase "could not be found", which is what makes a 404 count as a
// missing route; missingRoute_data shows the near misses.
const QString kMissingRouteMessage = u"The route api/mobile/tags could not be found."_s;

// Keeps the order of the tags, so comparing names checks the order of an answer as well as its
// content.
QStringList namesOf(const QList<Tag>& tags)
{
    QStringList out;
    for (const Tag& tag : tags)
        out.append(tag.name);
    return out;
}

// Puts the ids in ascending order, so that a comparison with a written list does not depend on the
// order in which the set yields them.
Ids sorted(const IdSet& ids)
{
    Ids out(ids.cbegin(), ids.cend());
    std::sort(out.begin(), out.end());
    return out;
}

// Both ends are included: range(201, 400) has 200 ids. A first id above the last gives an empty
// list.
Ids range(qint64 first, qint64 last)
{
    Ids out;
    for (qint64 id = first; id <= last; ++id)
        out.append(id);
    return out;
}

// Builds the text expected in the "ids" query value, with commas and no blanks.
QString joined(const Ids& ids)
{
    QStringList texts;
    for (qint64 id : ids)
        texts.append(QString::number(id));
    return texts.join(u',');
}

QList<RequestCase<R>> requestCases()
{
    // Each entry gives a label, the call, then the expected method, path, query and body; empty
    // braces mean that none is expected. Bodies are written with their keys in alphabetical order.
    // Attaching an empty list is still a request, with an empty tag_ids array.
    return {
        { "list", [](R& r) { run(r.list()); }, u"GET"_s, u"/tags"_s, {}, {} },
        { "items", [](R& r) { run(r.items(3, 50)); }, u"GET"_s, u"/tags/3/items"_s, { { u"limit"_s, u"50"_s } }, {} },
        { "map drops repeats and ids of 0 or less",
            [](R& r) {
                // The first 5 and the 7 remain, in the order given; 0, -1 and the second 5 do not
                // reach the query.
                run(r.map(TaggableType::document, Ids { 5, 0, 5, -1, 7 }));
            },
            u"GET"_s, u"/tags/map"_s, { { u"type"_s, u"document"_s }, { u"ids"_s, u"5,7"_s } }, {} },
        { "map of stored files", [](R& r) { run(r.map(TaggableType::cloudFile, Ids { 42 })); }, u"GET"_s, u"/tags/map"_s,
            { { u"type"_s, u"cloud_file"_s }, { u"ids"_s, u"42"_s } }, {} },
        { "tagsFor", [](R& r) { run(r.tagsFor(TaggableType::customer, 101)); }, u"GET"_s, u"/tags/map"_s,
            { { u"type"_s, u"customer"_s }, { u"ids"_s, u"101"_s } }, {} },
        { "attach keeps repeats, drops ids of 0 or less",
            [](R& r) {
                // Unlike the map call, repeats are left in: 3, 0, 8, 3, -2 becomes [3,8,3].
                run(r.attach(TaggableType::customer, 101, Ids { 3, 0, 8, 3, -2 }));
            },
            u"POST"_s, u"/tags/attach"_s, {}, R"({"tag_ids":[3,8,3],"taggable_id":101,"taggable_type":"customer"})" },
        { "attach nothing", [](R& r) { run(r.attach(TaggableType::supplier, 203, Ids {})); }, u"POST"_s, u"/tags/attach"_s, {},
            R"({"tag_ids":[],"taggable_id":203,"taggable_type":"supplier"})" },
        { "filter sorts the selection",
            [](R& r) {
                // A set has no order of its own to rely on, so the ids are sorted before sending;
                // equal selections then give the same query. The 0 is dropped: 7, 3, 0 becomes
                // "3,7".
                run(r.filter(TaggableType::document, IdSet { 7, 3, 0 }));
            },
            u"GET"_s, u"/tags/filter"_s, { { u"type"_s, u"document"_s }, { u"tag_ids"_s, u"3,7"_s }, { u"mode"_s, u"any"_s } }, {} },
        { "create trims, blank description is null", [](R& r) { run(r.create(u"  Export  "_s, u"#34C759"_s, u"   "_s)); }, u"POST"_s, u"/tags"_s, {},
            R"({"color":"#34C759","description":null,"name":"Export"})" },
        { "create without description", [](R& r) { run(r.create(u"Salon"_s, u"#af52de"_s)); }, u"POST"_s, u"/tags"_s, {},
            R"({"color":"#af52de","description":null,"name":"Salon"})" },
        { "update", [](R& r) { run(r.update(3, u"Horeca "_s, u"#FF9500"_s, u" Cafés et restaurants "_s)); }, u"PUT"_s, u"/tags/3"_s, {},
            R"({"color":"#FF9500","description":"Cafés et restaurants","name":"Horeca"})" },
        { "delete", [](R& r) { run(r.remove(9)); }, u"DELETE"_s, u"/tags/9"_s, {}, {} },
        { "bulkDelete",
            [](R& r) {
                run(r.bulkDelete(Ids { 4, 9 }));
            },
            u"POST"_s, u"/tags/bulk-delete"_s, {}, R"({"ids":[4,9]})" },
    };
}

/** The writes, each refused before any request unless the API is known to exist. */
QList<std::pair<const char*, std::function<void(R&)>>> writeCases()
{
    // The arguments have to be acceptable ones, because writesWaitForAKnownApi first expects a
    // refusal and later sends the very same calls.
    return {
        { "attach", [](R& r) { run(r.attach(TaggableType::customer, 101, Ids { 3 })); } },
        { "create", [](R& r) { run(r.create(u"Export"_s, u"#34C759"_s)); } },
        { "update", [](R& r) { run(r.update(3, u"Horeca"_s, u"#FF9500"_s, std::nullopt)); } },
        { "delete", [](R& r) { run(r.remove(3)); } },
        { "bulkDelete", [](R& r) { run(r.bulkDelete(Ids { 3 })); } },
    };
}

} // namespace

/** The tags repository against the stand-in backend: requests, availability, the record and filter caches, the writes. */
class TstTagsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

    /** A first listing that shows the API exists; the requests so far are forgotten. */
    void makeAvailable()
    {
        (void)await(repository().list());
        QCOMPARE(repository().availability(), Availability::Available);
        m_harness.backend().clearRequests();
    }

    /** Fills the filter cache under the key of the selection and waits for the answer to land. */
    void cacheFilter(TaggableType type, const IdSet& selection)
    {
        // The first lookup finds nothing and starts the request, the rise of the revision by one
        // shows that its answer was stored, and the second lookup reads it. The selection must not
        // be cached yet, or the first check fails.
        const int before = repository().revision();
        QVERIFY(!repository().filterResult(type, selection).has_value());
        QTRY_COMPARE(repository().revision(), before + 1);
        QVERIFY(repository().filterResult(type, selection).has_value());
    }

    /** Each case is sent once the API is known to exist. */
    void checkRow() override
    {
        // The table mixes reads and writes, and a write would throw before sending anything while
        // availability is undecided.
        makeAvailable();
        m_harness.checkRow(requestCases());
    }

private Q_SLOTS:
    void startsEmptyAndSendsNothing()
    {
        // Undecided is a state of its own: apiAvailable is false for it just as for Unavailable,
        // so only availability tells the two apart.
        QCOMPARE(repository().availability(), Availability::Undecided);
        QVERIFY(!repository().apiAvailable());
        QCOMPARE(repository().revision(), 0);
        QVERIFY(!repository().allTags().has_value());
        QVERIFY(!repository().hasTagsOf(TaggableType::customer, 101));
        QVERIFY(m_harness.backend().requests().isEmpty());
        QCOMPARE(repository().property("revision").toInt(), 0);
        QCOMPARE(repository().property("apiAvailable").toBool(), false);
    }

    // ---- availability ----

    void missingRoute_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("missing");
        // A 405 counts without any particular wording. A 404 counts only with the phrase in this
        // exact case, and under a 500 or a 403 the route is taken to exist.
        QTest::newRow("405") << 405 << u"Method not allowed."_s << true;
        QTest::newRow("404 could not be found") << 404 << kMissingRouteMessage << true;
        QTest::newRow("404 of another kind") << 404 << u"Not found."_s << false;
        QTest::newRow("404 in other case") << 404 << u"The route COULD NOT BE FOUND."_s << false;
        QTest::newRow("500 could not be found") << 500 << kMissingRouteMessage << false;
        QTest::newRow("403") << 403 << u"Accès refusé."_s << false;
    }
    void missingRoute()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, missing);
        // An exception of another type carries no status and so can never mean a missing route.
        QVERIFY(!TagsRepository::isMissingRoute(std::runtime_error("x")));
        QCOMPARE(TagsRepository::isMissingRoute(ApiException(status, message)), missing);

        // The spy has to be in place before the listing, whose answer is what may change the
        // availability.
        QSignalSpy changed(&repository(), &TagsRepository::availabilityChanged);
        m_harness.answerWith(u"GET"_s, u"/tags"_s, QJsonObject { { u"message"_s, message } }, status);
        if (missing) {
            // Not an error for the caller: the empty list, and the API is known to be absent.
            QVERIFY(await(repository().list()).isEmpty());
            QCOMPARE(repository().availability(), Availability::Unavailable);
            QCOMPARE(changed.size(), 1);
            QVERIFY(!repository().allTags().has_value());
        } else {
            // The exception is caught by hand because its status and message are compared, not
            // only its type.
            try {
                (void)await(repository().list());
                QFAIL("no exception");
            } catch (const ApiException& error) {
                QCOMPARE(error.statusCode(), status);
                QCOMPARE(error.message(), message);
            }
            // An ordinary failure says nothing about whether the route exists, so the state stays
            // undecided and no signal is sent.
            QCOMPARE(repository().availability(), Availability::Undecided);
            QCOMPARE(changed.size(), 0);
        }
        QVERIFY(!repository().apiAvailable());

        // Either way a write is refused without a request.
        m_harness.backend().clearRequests();
        QVERIFY_THROWS_EXCEPTION(TagsUnavailableException, (void)await(repository().attach(TaggableType::customer, 101, Ids { 3 })));
        QVERIFY(m_harness.backend().requests().isEmpty());
    }

    void missingApiStopsReadsThroughTheMap()
    {
        m_harness.answerWith(u"GET"_s, u"/tags"_s, QJsonObject { { u"message"_s, u"Method not allowed."_s } }, 405);
        (void)await(repository().list());
        m_harness.backend().clearRequests();
        // Taken after the listing, so that the comparison further down covers only the reads that
        // follow.
        const int revision = repository().revision();

        // Only the listing was set to answer 405. The map and filter routes have no fault, so the
        // empty results come from the known absence of the API and not from an answer.
        QVERIFY(await(repository().map(TaggableType::product, Ids { 501 })).isEmpty());
        QVERIFY(await(repository().tagsFor(TaggableType::product, 501)).isEmpty());
        await(repository().ensureMap(TaggableType::product, Ids { 501 }));
        QVERIFY(!await(repository().filter(TaggableType::product, IdSet { 5 })).has_value());
        QVERIFY(!repository().filterResult(TaggableType::product, IdSet { 5 }).has_value());
        // Reads that are not probed still go out.
        (void)await(repository().items(5, 10));
        // Six calls were made since the requests were cleared, and the items call is the only one
        // that reached the backend.
        QCOMPARE(m_harness.backend().requests().size(), 1);
        QCOMPARE(m_harness.backend().requests().first().path, kApi + u"/tags/5/items"_s);
        QCOMPARE(repository().revision(), revision);
        // The empty answer above was not stored: an absent API must not pass for a record known to
        // carry no tag.
        QVERIFY(!repository().hasTagsOf(TaggableType::product, 501));
        // The probe of the pages does not ask again either.
        await(repository().probe());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags"_s), 0);
    }

    void availabilityFollowsTheLatestAnswer()
    {
        QSignalSpy changed(&repository(), &TagsRepository::availabilityChanged);
        m_harness.answerWith(u"GET"_s, u"/tags"_s, QJsonObject { { u"message"_s, kMissingRouteMessage } }, 404);
        (void)await(repository().list());
        QCOMPARE(repository().availability(), Availability::Unavailable);

        m_harness.backend().clearFaults();
        // A direct listing asks even while the API counts as absent, which makes it the way back
        // to Available. The map and filter reads would not ask in that state.
        QCOMPARE(await(repository().list()).size(), 9);
        QCOMPARE(repository().availability(), Availability::Available);
        QVERIFY(repository().apiAvailable());
        (void)await(repository().list());
        QCOMPARE(changed.size(), 2); // told only when the value changes

        // The map route can report the API missing just like the listing, and it does so after the
        // API had been seen to work.
        m_harness.answerWith(u"GET"_s, u"/tags/map"_s, QJsonObject { { u"message"_s, u"Method not allowed."_s } }, 405);
        QVERIFY(await(repository().map(TaggableType::customer, Ids { 101 })).isEmpty());
        QCOMPARE(repository().availability(), Availability::Unavailable);
        // The third signal: unavailable, available, then unavailable again.
        QCOMPARE(changed.size(), 3);
    }

    void writesWaitForAKnownApi_data()
    {
        QTest::addColumn<int>("index");
        const auto cases = writeCases();
        // The row carries only an index; the test builds the table again and picks the call from
        // it.
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).first) << i;
    }
    void writesWaitForAKnownApi()
    {
        QFETCH(int, index);
        // The table is a temporary, so the function is copied out of it and stays usable for the
        // three calls below.
        const auto write = writeCases().at(index).second;
        // Undecided: nothing has been read yet.
        try {
            write(repository());
            QFAIL("no exception");
        } catch (const TagsUnavailableException& error) {
            // Both ways of reading the error must give the same text, what() as UTF-8 bytes and
            // message() as a QString.
            QCOMPARE(QString::fromUtf8(error.what()), u"Disponible prochainement"_s);
            QCOMPARE(error.message(), u"Disponible prochainement"_s);
        }
        QVERIFY(m_harness.backend().requests().isEmpty());
        // A read that fails otherwise decides nothing.
        m_harness.answerWith(u"GET"_s, u"/tags"_s, QJsonObject { { u"message"_s, u"Erreur interne."_s } }, 500);
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(repository().list()));
        m_harness.backend().clearRequests();
        // A failed listing leaves the state undecided, so the write is still stopped before it is
        // sent.
        QVERIFY_THROWS_EXCEPTION(TagsUnavailableException, write(repository()));
        QVERIFY(m_harness.backend().requests().isEmpty());
        // Once a read has answered, the write goes out.
        m_harness.backend().clearFaults();
        makeAvailable();
        write(repository());
        // makeAvailable has cleared its own listing from the record, so the single request left is
        // the write.
        QCOMPARE(m_harness.backend().requests().size(), 1);
    }

    // ---- the full list ----

    void listReadsTheShopsTags()
    {
        const QList<Tag> tags = await(repository().list());
        // The order is compared too, here alphabetical by name.
        QCOMPARE(namesOf(tags),
            QStringList({ u"Abonnement"_s, u"Associatif"_s, u"Grand compte"_s, u"Horeca"_s, u"Identité visuelle"_s, u"Impression"_s, u"Particulier"_s,
                u"Prioritaire"_s, u"Récurrent"_s }));
        // Position 7 in the list above is "Prioritaire", the tag with id 1.
        const Tag urgent = tags.at(7);
        QCOMPARE(urgent.id, 1);
        QCOMPARE(urgent.color, u"#FF3B30"_s);
        QCOMPARE(urgent.countFor(TaggableType::document), 2);
        QCOMPARE(urgent.countFor(TaggableType::customer), 1);
        QVERIFY(repository().allTags().has_value());
        // A direct listing also fills the cached list that allTags returns.
        QCOMPARE(namesOf(*repository().allTags()), namesOf(tags));

        // The other shop has tags of its own.
        QVERIFY(m_harness.backend().data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, 2 } }));
        // Changing the user's default shop is enough for the next listing to differ, because list
        // asks each time and does not return the nine tags it has kept.
        QCOMPARE(namesOf(await(repository().list())), QStringList({ u"Bio"_s, u"Emballage"_s, u"Saison"_s, u"Épicerie fine"_s }));
    }

    void listAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        // The text "x" is skipped. Tag::listFrom would turn it into a local tag, but a listing
        // takes only objects.
        QTest::newRow("under data") << QByteArray(R"({"data":[{"id":1,"name":"A"},"x",{"id":2,"name":"B"}]})") << QStringList { u"A"_s, u"B"_s };
        QTest::newRow("under tags") << QByteArray(R"({"tags":[{"id":1,"name":"A"}]})") << QStringList { u"A"_s };
        // With both keys present "data" is read and "tags" is ignored, whatever their order in the
        // answer.
        QTest::newRow("data before tags") << QByteArray(R"({"tags":[{"id":2,"name":"B"}],"data":[{"id":1,"name":"A"}]})") << QStringList { u"A"_s };
        QTest::newRow("bare list") << QByteArray(R"([{"id":1,"name":"A"}])") << QStringList { u"A"_s };
        // An answer without rows is still an answer: the list is empty, the API counts as
        // available and the empty list is kept. The empty body is treated the same way.
        QTest::newRow("no rows") << QByteArray(R"({"success":true})") << QStringList {};
        QTest::newRow("empty body") << QByteArray() << QStringList {};
    }
    void listAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        // The answer is given as bytes because a bare list or an empty body cannot be written as a
        // JSON object.
        m_harness.answerRaw(u"GET"_s, u"/tags"_s, answer);
        QCOMPARE(namesOf(await(repository().list())), expected);
        QCOMPARE(repository().availability(), Availability::Available);
        QCOMPARE(namesOf(*repository().allTags()), expected);
    }

    void allSharesOneListing()
    {
        // Three callers while one listing runs: one request, the same answer for all.
        QCoro::Task<QList<Tag>> first = repository().all();
        // The three tasks are started before any is awaited. A QCoro task runs at once up to its
        // first suspension, so this call and the next find the first listing still under way and
        // join it.
        QCoro::Task<QList<Tag>> second = repository().all();
        QCoro::Task<QList<Tag>> third = repository().all();
        const QList<Tag> a = await(std::move(first));
        const QList<Tag> b = await(std::move(second));
        const QList<Tag> c = await(std::move(third));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags"_s), 1);
        QCOMPARE(a.size(), 9);
        QCOMPARE(namesOf(b), namesOf(a));
        QCOMPARE(namesOf(c), namesOf(a));

        // Kept afterwards; a refresh always asks.
        QCOMPARE(await(repository().all()).size(), 9);
        // The kept list serves this call, so the count does not move.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags"_s), 1);
        (void)await(repository().all(true));
        (void)await(repository().all(true));
        // One shared listing plus two forced ones: passing true skips the kept list each time.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags"_s), 3);
    }

    void allFailureReachesEveryCaller()
    {
        m_harness.answerWith(u"GET"_s, u"/tags"_s, QJsonObject { { u"message"_s, u"Erreur interne."_s } }, 500);
        QCoro::Task<QList<Tag>> first = repository().all();
        QCoro::Task<QList<Tag>> second = repository().all();
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(std::move(first)));
        // The joined caller must receive the failure as well, and not wait for an answer that will
        // not come or get an empty list.
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(std::move(second)));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags"_s), 1);
        // The failed listing is not kept: the next call asks again.
        m_harness.backend().clearFaults();
        QCOMPARE(await(repository().all()).size(), 9);
        // The failed listing and the new one make two. Had the failure been kept, the second
        // request would be absent.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags"_s), 2);
    }

    void allWithARefreshUnderWay()
    {
        // The delay keeps the first listing unanswered while the other two calls are made, so that
        // they really overlap.
        m_harness.backend().setFault(u"GET"_s, kApi + u"/tags"_s, Fault::delay(150));
        QCoro::Task<QList<Tag>> plain = repository().all();
        QCoro::Task<QList<Tag>> refreshed = repository().all(true);
        QCoro::Task<QList<Tag>> joining = repository().all(); // joins the refresh
        (void)await(std::move(plain));
        (void)await(std::move(refreshed));
        (void)await(std::move(joining));
        // Two, not three: the refresh does not settle for the listing already under way, since
        // that one may predate the change it is meant to show, and the third call joins the
        // refresh.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags"_s), 2);
    }

    void probeListsOnceWhileUndecided()
    {
        m_harness.answerWith(u"GET"_s, u"/tags"_s, QJsonObject { { u"message"_s, u"Erreur interne."_s } }, 500);
        await(repository().probe()); // the failure is swallowed
        QCOMPARE(repository().availability(), Availability::Undecided);
        m_harness.backend().clearFaults();
        await(repository().probe());
        QCOMPARE(repository().availability(), Availability::Available);
        await(repository().probe());
        // Three probes, two requests: the first failed and decided nothing, the second settled the
        // state, and the third had no question left to ask.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags"_s), 2);
    }

    // ---- tags of records ----

    void mapBatches_data()
    {
        QTest::addColumn<Ids>("ids");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("entries");
        QTest::newRow("repeats and ids of 0 or less") << Ids { 5, 0, 5, -1, 7 } << QStringList { u"5,7"_s } << 2;
        // Once the unusable ids are gone nothing is left, so no request is made and the result is
        // empty.
        QTest::newRow("no positive id") << Ids { 0, -4 } << QStringList {} << 0;
        QTest::newRow("nothing") << Ids {} << QStringList {} << 0;
        // A batch holds up to 200 ids. This row sits exactly on the limit, where an extra empty
        // batch must not follow.
        QTest::newRow("exactly 200") << range(1, 200) << QStringList { joined(range(1, 200)) } << 200;
        // 450 ids make batches of 200, 200 and 50.
        QTest::newRow("450 ids") << range(1, 450) << QStringList { joined(range(1, 200)), joined(range(201, 400)), joined(range(401, 450)) } << 450;
        Ids repeated = range(1, 201);
        repeated.append(range(1, 201));
        // Repeats are removed before the ids are split. The 402 ids shrink to 201 and make two
        // batches; splitting first would have made three.
        QTest::newRow("201 ids twice") << repeated << QStringList { joined(range(1, 200)), u"201"_s } << 201;
    }
    void mapBatches()
    {
        QFETCH(Ids, ids);
        QFETCH(QStringList, sent);
        QFETCH(int, entries);
        const TagsRepository::TagsById result = await(repository().map(TaggableType::product, ids));
        QStringList sentIds;
        for (const RecordedRequest& request : m_harness.backend().requestsTo(u"GET"_s, kApi + u"/tags/map"_s)) {
            QCOMPARE(request.queryValue(u"type"), u"product"_s);
            sentIds.append(request.queryValue(u"ids"));
        }
        // Order matters here: the batches go out one after the other, with the ids in the order
        // they were given.
        QCOMPARE(sentIds, sent);
        // Every asked id has an entry, with or without tags.
        QCOMPARE(result.size(), entries);
    }

    void mapReadsTheBackend()
    {
        const TagsRepository::TagsById products = await(repository().map(TaggableType::product, Ids { 504, 507, 501 }));
        // The ids were asked as 504, 507, 501, but the result is a map that lists its keys in
        // ascending order.
        QCOMPARE(products.keys(), Ids({ 501, 504, 507 }));
        QCOMPARE(namesOf(products.value(501)), QStringList { u"Identité visuelle"_s });
        QCOMPARE(namesOf(products.value(504)), QStringList({ u"Abonnement"_s, u"Récurrent"_s }));
        QVERIFY(products.contains(507)); // known to carry no tag
        QVERIFY(products.value(507).isEmpty());
        QCOMPARE(repository().availability(), Availability::Available);

        const TagsRepository::TagsById documents = await(repository().map(TaggableType::document, Ids { 1, 8, 2 }));
        QCOMPARE(namesOf(documents.value(8)), QStringList({ u"Prioritaire"_s, u"Récurrent"_s }));
        QVERIFY(documents.value(2).isEmpty());
        // A record of the other shop shows none of its tags.
        QVERIFY(await(repository().map(TaggableType::customer, Ids { 112 })).value(112).isEmpty());
    }

    void mapAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("five");
        QTest::addColumn<QStringList>("seven");
        // Id 7 is missing from the answer and still gets an entry without tags.
        QTest::newRow("only 5 mentioned") << QByteArray(R"({"map":{"5":[{"id":1,"name":"Prioritaire"}]}})") << QStringList { u"Prioritaire"_s }
                                          << QStringList {};
        // Inside a list " VIP " is trimmed and becomes a local tag, while the empty text and the
        // number are dropped. The value of 7 is a text instead of a list and gives no tag.
        QTest::newRow("text items are local tags") << QByteArray(R"({"map":{"5":[" VIP ","",3],"7":"Horeca"}})") << QStringList { u"VIP"_s } << QStringList {};
        QTest::newRow("map is a list") << QByteArray(R"({"map":[{"id":1}]})") << QStringList {} << QStringList {};
        // Only the "map" key is read; the same content under "data" is ignored.
        QTest::newRow("no map") << QByteArray(R"({"data":{"5":[{"id":1,"name":"A"}]}})") << QStringList {} << QStringList {};
    }
    void mapAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, five);
        QFETCH(QStringList, seven);
        m_harness.answerRaw(u"GET"_s, u"/tags/map"_s, answer);
        const TagsRepository::TagsById result = await(repository().map(TaggableType::document, Ids { 5, 7 }));
        // The keys follow the ids that were asked, not the ones the answer mentions.
        QCOMPARE(result.keys(), Ids({ 5, 7 }));
        QCOMPARE(namesOf(result.value(5)), five);
        QCOMPARE(namesOf(result.value(7)), seven);
    }

    void mapStopsWhenABatchFindsNoApi()
    {
        // The first batch shows the API; the second meets a missing route.
        connect(&repository(), &TagsRepository::availabilityChanged, this, [this] {
            // The first good answer turns the state to Available, and the fault is set at that
            // moment, before the second batch is sent. When the state later turns to Unavailable
            // the condition keeps the handler from acting again.
            if (repository().availability() == Availability::Available)
                m_harness.answerWith(u"GET"_s, u"/tags/map"_s, QJsonObject { { u"message"_s, u"Method not allowed."_s } }, 405);
        });
        const TagsRepository::TagsById result = await(repository().map(TaggableType::customer, range(1, 450)));
        // 450 ids would need three requests; the third is never sent.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/map"_s), 2);
        // What the first batch brought is returned. Ids 201 to 450 have no entry, which sets them
        // apart from records known to have no tags.
        QCOMPARE(result.size(), 200);
        QCOMPARE(result.firstKey(), 1);
        QCOMPARE(result.lastKey(), 200);
        QCOMPARE(namesOf(result.value(101)), QStringList { u"Horeca"_s });
        QCOMPARE(repository().availability(), Availability::Unavailable);
    }

    void mapFailureAbortsTheCall()
    {
        m_harness.answerWith(u"GET"_s, u"/tags/map"_s, QJsonObject { { u"message"_s, u"Erreur interne."_s } }, 500);
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(repository().map(TaggableType::customer, range(1, 450))));
        // An ordinary error ends the call at the first of its three batches and no partial result
        // is returned.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/map"_s), 1);
        QCOMPARE(repository().availability(), Availability::Undecided);
    }

    void tagsForKeepsTheAnswer()
    {
        QSignalSpy revision(&repository(), &TagsRepository::revisionChanged);
        QCOMPARE(namesOf(await(repository().tagsFor(TaggableType::customer, 105))), QStringList({ u"Grand compte"_s, u"Prioritaire"_s }));
        QVERIFY(repository().hasTagsOf(TaggableType::customer, 105));
        // Storing the answer raises the revision once.
        QCOMPARE(revision.size(), 1);
        QVERIFY(await(repository().tagsFor(TaggableType::product, 507)).isEmpty());
        QVERIFY(repository().hasTagsOf(TaggableType::product, 507)); // known: no tag
        // An answer without tags is news as well, since the record moves from unknown to known.
        QCOMPARE(revision.size(), 2);
        // No request and no change for an id of 0 or less.
        m_harness.backend().clearRequests();
        QVERIFY(await(repository().tagsFor(TaggableType::product, 0)).isEmpty());
        QVERIFY(await(repository().tagsFor(TaggableType::product, -3)).isEmpty());
        QVERIFY(m_harness.backend().requests().isEmpty());
        QCOMPARE(revision.size(), 2);
        // The empty result for an id of 0 is not remembered as an answer.
        QVERIFY(!repository().hasTagsOf(TaggableType::product, 0));
        // tagsFor asks every time.
        (void)await(repository().tagsFor(TaggableType::customer, 105));
        // Being cached does not spare the request: this call is for fresh tags, and ensureMap is
        // the one that asks only for unknown ids.
        QCOMPARE(m_harness.backend().requests().size(), 1);
    }

    void ensureMapAsksEachIdOnce()
    {
        QSignalSpy revision(&repository(), &TagsRepository::revisionChanged);
        // Two calls in a row for the same new ids, then an overlapping one: each id asked once.
        QCoro::Task<> first = repository().ensureMap(TaggableType::product, Ids { 501, 507 });
        // The same ids in another order are already in flight, so this call sends nothing.
        QCoro::Task<> second = repository().ensureMap(TaggableType::product, Ids { 507, 501 });
        // 501 is in flight, 0 and -8 are unusable and 503 is repeated, which leaves a request for
        // 503 alone.
        QCoro::Task<> overlapping = repository().ensureMap(TaggableType::product, Ids { 501, 503, 0, 503, -8 });
        await(std::move(first));
        await(std::move(second));
        await(std::move(overlapping));
        QStringList sent;
        for (const RecordedRequest& request : m_harness.backend().requestsTo(u"GET"_s, kApi + u"/tags/map"_s))
            sent.append(request.queryValue(u"ids"));
        sent.sort(); // the two batches are under way together and may arrive in either order
        QCOMPARE(sent, QStringList({ u"501,507"_s, u"503"_s }));
        // Three calls but two answers, and each answer raises the revision once.
        QCOMPARE(revision.size(), 2);
        QVERIFY(repository().hasTagsOf(TaggableType::product, 507));
        // An empty record is passed so that no tags of its own can hide the cached ones.
        QCOMPARE(namesOf(repository().tagsOf(TaggableType::product, 503, {})), QStringList { u"Impression"_s });

        // Known ids, with tags or without, cost nothing more; the kinds are kept apart.
        await(repository().ensureMap(TaggableType::product, Ids { 501, 503, 507 }));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/map"_s), 2);
        // Supplier 501 is unknown although product 501 is cached. Ids are only unique within a
        // kind, so the kind has to be part of the lookup.
        QVERIFY(!repository().hasTagsOf(TaggableType::supplier, 501));
        await(repository().ensureMap(TaggableType::supplier, Ids { 501 }));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/map"_s), 3);
        await(repository().ensureMap(TaggableType::supplier, Ids {}));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/map"_s), 3);
    }

    void ensureMapSwallowsFailures()
    {
        m_harness.answerWith(u"GET"_s, u"/tags/map"_s, QJsonObject { { u"message"_s, u"Erreur interne."_s } }, 500);
        const int revision = repository().revision();
        await(repository().ensureMap(TaggableType::customer, Ids { 101, 102 }));
        // After a failure the record stays unknown. Marking it as having no tags would stop
        // ensureMap from ever asking again.
        QVERIFY(!repository().hasTagsOf(TaggableType::customer, 101));
        QCOMPARE(repository().revision(), revision);
        // The ids are out of flight again: the next call asks.
        m_harness.backend().clearFaults();
        await(repository().ensureMap(TaggableType::customer, Ids { 101, 102 }));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/map"_s), 2);
        QCOMPARE(namesOf(repository().tagsOf(TaggableType::customer, 102, {})), QStringList { u"Horeca"_s });
        QCOMPARE(repository().revision(), revision + 1);
    }

    void tagsOfPrefersTheRecordsOwnTags_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("own tags win") << QByteArray(R"({"id":105,"tags":[{"id":3,"name":"Horeca"}]})") << QStringList { u"Horeca"_s };
        QTest::newRow("own text tags win") << QByteArray(R"({"id":105,"tags":["Salon"]})") << QStringList { u"Salon"_s };
        // An empty list of its own does not say that the record has no tags, so the cached ones
        // are shown. The same goes for a missing list and for a value that is not a list.
        QTest::newRow("empty own list: the cache") << QByteArray(R"({"id":105,"tags":[]})") << QStringList({ u"Grand compte"_s, u"Prioritaire"_s });
        QTest::newRow("no own tags: the cache") << QByteArray(R"({"id":105})") << QStringList({ u"Grand compte"_s, u"Prioritaire"_s });
        QTest::newRow("tags not a list: the cache") << QByteArray(R"({"tags":"Horeca"})") << QStringList({ u"Grand compte"_s, u"Prioritaire"_s });
    }
    void tagsOfPrefersTheRecordsOwnTags()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QStringList, expected);
        // The cache is filled in each row, so the rows where the record's own tags win have
        // something to win against.
        await(repository().ensureMap(TaggableType::customer, Ids { 105 }));
        const QJsonObject record = QJsonDocument::fromJson(raw).object();
        QCOMPARE(namesOf(repository().tagsOf(TaggableType::customer, 105, record)), expected);
        // Unknown records and other kinds have none from the cache.
        QCOMPARE(namesOf(repository().tagsOf(TaggableType::supplier, 105, QJsonObject())), QStringList {});
        QCOMPARE(namesOf(repository().tagsOf(TaggableType::customer, 106, QJsonObject())), QStringList {});
    }

    // ---- attaching ----

    void attachReplacesTheRecordsTags()
    {
        (void)await(repository().all());
        // One filter of the kind about to change and two of other kinds, to see how far the
        // clearing reaches.
        cacheFilter(TaggableType::customer, IdSet { 3 });
        cacheFilter(TaggableType::document, IdSet { 1 });
        cacheFilter(TaggableType::supplier, IdSet { 6 });
        m_harness.backend().clearRequests();
        QSignalSpy revision(&repository(), &TagsRepository::revisionChanged);

        const QList<Tag> tags = await(repository().attach(TaggableType::customer, 101, Ids { 8, 1, 8 }));
        // The ids were sent as 8, 1, 8; the answer names each tag once, in order of name.
        QCOMPARE(namesOf(tags), QStringList({ u"Grand compte"_s, u"Prioritaire"_s }));
        QCOMPARE(namesOf(repository().tagsOf(TaggableType::customer, 101, {})), namesOf(tags));
        // Storing the new tags and dropping the stale filters counts as one change, so listeners
        // are told once.
        QCOMPARE(revision.size(), 1);
        QVERIFY(!repository().allTags().has_value()); // the counts changed

        // The customer filters are stale; those of other kinds are kept.
        QVERIFY(!repository().filterResult(TaggableType::customer, IdSet { 3 }).has_value());
        // These two lookups are served from the cache, as the request count below confirms.
        QCOMPARE(sorted(*repository().filterResult(TaggableType::document, IdSet { 1 })), Ids({ 1, 8 }));
        QCOMPARE(sorted(*repository().filterResult(TaggableType::supplier, IdSet { 6 })), Ids { 203 });
        // The failed lookup of the customer filter above has itself started a new request; this
        // waits for its answer.
        QTRY_COMPARE(revision.size(), 2);
        QCOMPARE(sorted(*repository().filterResult(TaggableType::customer, IdSet { 3 })), Ids { 102 }); // 101 is no longer Horeca
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/filter"_s), 1);

        // The backend kept it, and a document's tags show in the documents list too.
        QCOMPARE(namesOf(await(repository().map(TaggableType::customer, Ids { 101 })).value(101)), namesOf(tags));
        (void)await(repository().attach(TaggableType::document, 2, Ids { 2 }));
        // The stored record is read directly, so this does not depend on anything the repository
        // has cached.
        QCOMPARE(m_harness.backend().data().record(u"documents"_s, 2).value(u"tag_ids"_s).toArray(), QJsonArray { 2 });
    }

    void attachAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("tags") << QByteArray(R"({"tags":[{"id":8,"name":"Grand compte"}]})") << QStringList { u"Grand compte"_s };
        QTest::newRow("tags under data") << QByteArray(R"({"data":{"tags":[{"id":8,"name":"Grand compte"}]}})") << QStringList { u"Grand compte"_s };
        // A null under "tags" counts as absent and the nested list is read.
        QTest::newRow("null tags: under data") << QByteArray(R"({"tags":null,"data":{"tags":["VIP"]}})") << QStringList { u"VIP"_s };
        // An empty list is a real answer, "no tags", and must not be replaced by the nested one.
        QTest::newRow("empty tags win over data") << QByteArray(R"({"tags":[],"data":{"tags":["VIP"]}})") << QStringList {};
        QTest::newRow("nothing") << QByteArray(R"({"success":true})") << QStringList {};
    }
    void attachAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        makeAvailable();
        m_harness.answerRaw(u"POST"_s, u"/tags/attach"_s, answer);
        QCOMPARE(namesOf(await(repository().attach(TaggableType::customer, 104, Ids { 8 }))), expected);
        // Even an answer that names no tags makes the record known, with an empty list.
        QVERIFY(repository().hasTagsOf(TaggableType::customer, 104));
        QCOMPARE(namesOf(repository().tagsOf(TaggableType::customer, 104, {})), expected);
    }

    void attachFailureChangesNothing()
    {
        (void)await(repository().all());
        const int revision = repository().revision();
        try {
            (void)await(repository().attach(TaggableType::customer, 101, Ids { 12 })); // a tag of the other shop
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            // The backend's message reaches the caller unchanged.
            QCOMPARE(error.message(), u"Étiquette inconnue : 12."_s);
        }
        QVERIFY(repository().allTags().has_value());
        QVERIFY(!repository().hasTagsOf(TaggableType::customer, 101));
        // The caches are touched only after a successful answer, so the refused call leaves the
        // list, the record and the revision as they were.
        QCOMPARE(repository().revision(), revision);
        // A missing route here is the error itself.
        m_harness.answerWith(u"POST"_s, u"/tags/attach"_s, QJsonObject { { u"message"_s, u"Method not allowed."_s } }, 405);
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(repository().attach(TaggableType::customer, 101, Ids { 3 })));
        // A write does not judge availability. The 405 is passed on and the API stays available.
        QCOMPARE(repository().availability(), Availability::Available);
    }

    // ---- the tag filter ----

    void filterKeys_data()
    {
        QTest::addColumn<TaggableType>("type");
        QTest::addColumn<IdSet>("ids");
        QTest::addColumn<QString>("key");
        // The key joins the kind, the mode and the sorted ids, so {7, 3} and {3, 7} share one
        // cached answer.
        QTest::newRow("sorted") << TaggableType::document << IdSet { 7, 3 } << u"document|any|3,7"_s;
        QTest::newRow("one") << TaggableType::cloudFile << IdSet { 12 } << u"cloud_file|any|12"_s;
        // Ids are sorted as numbers. Sorted as texts they would read "10,100,9".
        QTest::newRow("numeric order") << TaggableType::customer << IdSet { 10, 9, 100 } << u"customer|any|9,10,100"_s;
    }
    void filterKeys()
    {
        QFETCH(TaggableType, type);
        QFETCH(IdSet, ids);
        QFETCH(QString, key);
        QCOMPARE(TagsRepository::filterKey(type, ids), key);
    }

    void filterResultCachesTheAnswer()
    {
        m_harness.answerRaw(u"GET"_s, u"/tags/filter"_s, R"({"ids":[3,8]})");
        QSignalSpy revision(&repository(), &TagsRepository::revisionChanged);
        // Two callers for the same key before the answer: one request, none for both.
        QVERIFY(!repository().filterResult(TaggableType::document, IdSet { 7, 3 }).has_value());
        // The same selection written in another order meets the key already in flight and sends
        // nothing.
        QVERIFY(!repository().filterResult(TaggableType::document, IdSet { 3, 7 }).has_value());
        QTRY_COMPARE(revision.size(), 1);
        const QList<RecordedRequest> sent = m_harness.backend().requestsTo(u"GET"_s, kApi + u"/tags/filter"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue(u"tag_ids"), u"3,7"_s);
        QCOMPARE(repository().availability(), Availability::Available);

        // Then the cached set, without asking again.
        QCOMPARE(sorted(*repository().filterResult(TaggableType::document, IdSet { 3, 7 })), Ids({ 3, 8 }));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/filter"_s), 1);
        // Record 3 is in the cached answer, which is enough although the record passed in is
        // empty.
        QVERIFY(repository().matchesFilter(TaggableType::document, 3, IdSet { 7, 3 }, {}));
        // The record carries the selected tag 3, but the answer {3, 8} does not include record 1,
        // and the answer outranks the record's own tags.
        QVERIFY(!repository().matchesFilter(
            TaggableType::document, 1, IdSet { 7, 3 }, QJsonObject { { u"tags"_s, QJsonArray { QJsonObject { { u"id"_s, 3 } } } } }));
        // Reading a cached answer is no change, so the revision stays where it was.
        QCOMPARE(revision.size(), 1);
    }

    void filterReadsIds_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<Ids>("expected");
        // Ids given as texts are read like numbers, and the second 5 vanishes because the result
        // is a set.
        QTest::newRow("numbers and texts") << QByteArray(R"({"ids":[5,"7","12",5]})") << Ids { 5, 7, 12 };
        // Only the 9 is a whole number above 0. Zero, negative numbers, fractions, null, true and
        // nested values are passed over without failing the call.
        QTest::newRow("unreadable items ignored") << QByteArray(R"({"ids":[" x","","-3",0,-2,2.5,null,{"id":4},[6],true,9]})") << Ids { 9 };
        // A text is not split at its commas.
        QTest::newRow("ids not a list") << QByteArray(R"({"ids":"5,7"})") << Ids {};
        QTest::newRow("no ids") << QByteArray(R"({"data":[1,2]})") << Ids {};
    }
    void filterReadsIds()
    {
        QFETCH(QByteArray, answer);
        QFETCH(Ids, expected);
        m_harness.answerRaw(u"GET"_s, u"/tags/filter"_s, answer);
        const std::optional<IdSet> ids = await(repository().filter(TaggableType::product, IdSet { 5 }));
        // The optional separates "nothing matches", a set without ids, from "not asked", no value.
        QVERIFY(ids.has_value()); // an answer, even an empty one
        QCOMPARE(sorted(*ids), expected);
    }

    void filterWithoutUsableSelection()
    {
        // No value here means that no filter applies, which differs from an empty set that would
        // hide each record.
        QVERIFY(!await(repository().filter(TaggableType::document, IdSet {})).has_value());
        QVERIFY(!await(repository().filter(TaggableType::document, IdSet { 0, -1 })).has_value());
        QVERIFY(!repository().filterResult(TaggableType::document, IdSet {}).has_value());
        QVERIFY(!repository().filterResult(TaggableType::document, IdSet { 0 }).has_value());
        QVERIFY(m_harness.backend().requests().isEmpty());
        QCOMPARE(repository().revision(), 0);
        // matchesFilter then goes by the record's own tags.
        const QJsonObject local { { u"tags"_s, QJsonArray { u"Salon"_s } } }; // a local tag has id -1
        // An id of -1 cannot be sent to the backend, but it still matches the local tag that the
        // record itself carries.
        QVERIFY(repository().matchesFilter(TaggableType::document, 4, IdSet { -1 }, local));
        QVERIFY(!repository().matchesFilter(TaggableType::document, 4, IdSet { 0 }, local));
        // An empty selection lets the record through whatever its tags are.
        QVERIFY(repository().matchesFilter(TaggableType::document, 4, IdSet {}, local));
        QVERIFY(m_harness.backend().requests().isEmpty());
    }

    void filterMeetsAMissingRoute()
    {
        m_harness.answerWith(u"GET"_s, u"/tags/filter"_s, QJsonObject { { u"message"_s, kMissingRouteMessage } }, 404);
        // A missing route is not an error for the caller of a filter: there is no value, and the
        // state changes.
        QVERIFY(!await(repository().filter(TaggableType::customer, IdSet { 3 })).has_value());
        QCOMPARE(repository().availability(), Availability::Unavailable);
        QVERIFY(!repository().filterResult(TaggableType::customer, IdSet { 3 }).has_value());
        // The later lookup knew that the API was absent and sent nothing, so only the first
        // request is counted.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/filter"_s), 1);
    }

    void filterResultForgetsFailures()
    {
        Fault failure = Fault::json(500, QJsonObject { { u"message"_s, u"Erreur interne."_s } });
        // The fault is used up by one request, so the next one gets the backend's real answer
        // without clearing anything.
        failure.times = 1;
        m_harness.backend().setFault(u"GET"_s, kApi + u"/tags/filter"_s, failure);
        QVERIFY(!repository().filterResult(TaggableType::customer, IdSet { 3 }).has_value());
        // This waits until the first request has reached the backend. The repository may not have
        // handled the failure yet, which is why the next step has to try repeatedly.
        QTRY_COMPARE(m_harness.countOf(u"GET"_s, u"/tags/filter"_s), 1);
        // The key leaves the in-flight set without an answer: a later call asks again, and that answer lands.
        QTRY_VERIFY([this] {
            // Until the failure has been handled the key is still in flight and the lookup sends
            // nothing, so it is repeated at each poll. Once a second request is out the condition
            // stops further tries.
            if (m_harness.countOf(u"GET"_s, u"/tags/filter"_s) == 1)
                (void)repository().filterResult(TaggableType::customer, IdSet { 3 });
            // The failure does not raise the revision, so 1 can only come from the answer to the
            // second request.
            return repository().revision() == 1;
        }());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/filter"_s), 2);
        QCOMPARE(sorted(*repository().filterResult(TaggableType::customer, IdSet { 3 })), Ids({ 101, 102 }));
    }

    void matchesFilterWhileNoAnswer_data()
    {
        QTest::addColumn<IdSet>("selection");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("matches");
        QTest::newRow("own tag selected") << IdSet { 8, 4 } << QByteArray(R"({"tags":[{"id":4}]})") << true;
        QTest::newRow("own tag not selected") << IdSet { 8 } << QByteArray(R"({"tags":[{"id":4}]})") << false;
        // The record brings no tags of its own, so the cached tag 8 decides.
        QTest::newRow("cached tags selected") << IdSet { 8 } << QByteArray(R"({})") << true;
        QTest::newRow("cached tags not selected") << IdSet { 4 } << QByteArray(R"({})") << false;
        QTest::newRow("own tags hide the cache") << IdSet { 8 } << QByteArray(R"({"tags":[{"id":4}]})") << false;
        // With nothing selected the record matches, and no request is started.
        QTest::newRow("empty selection") << IdSet {} << QByteArray(R"({})") << true;
    }
    void matchesFilterWhileNoAnswer()
    {
        QFETCH(IdSet, selection);
        QFETCH(QByteArray, raw);
        QFETCH(bool, matches);
        await(repository().ensureMap(TaggableType::customer, Ids { 103 })); // Grand compte (8)
        const int revision = repository().revision();
        // The filter's answer cannot have landed yet: the record's own or cached tags decide.
        QCOMPARE(repository().matchesFilter(TaggableType::customer, 103, selection, QJsonDocument::fromJson(raw).object()), matches);
        // Asking about a selection also starts its filter request. Waiting for the answer keeps it
        // from still being under way when the case ends.
        if (!selection.isEmpty())
            QTRY_COMPARE(repository().revision(), revision + 1);
    }

    // ---- tag writes ----

    void createReadsTheNewTag()
    {
        makeAvailable();
        const Tag created = await(repository().create(u" Salon de l'emploi "_s, u"#af52de"_s, u"Stand de mars"_s));
        QVERIFY(created.id > 0);
        QCOMPARE(created.name, u"Salon de l'emploi"_s);
        // The colour was sent in lower case and comes back in capitals: the result is read from
        // the answer, not copied from the arguments.
        QCOMPARE(created.color, u"#AF52DE"_s);
        QCOMPARE(created.description, std::optional<QString>(u"Stand de mars"_s));
        // The creation dropped the kept list, so this call lists again and finds the new tag.
        QVERIFY(namesOf(await(repository().all())).contains(u"Salon de l'emploi"_s));

        try {
            (void)await(repository().create(u"horeca"_s, u"#FF9500"_s));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            // The backend compares names without regard to case, so "horeca" collides with
            // "Horeca".
            QCOMPARE(error.message(), u"Une étiquette porte déjà ce nom."_s);
        }
        const Tag changed = await(repository().update(3, u"Horeca & cafés"_s, u"#FF9500"_s, std::nullopt));
        QCOMPARE(changed.id, 3);
        QCOMPARE(changed.name, u"Horeca & cafés"_s);
        // Passing no description sends null, and the returned tag has none.
        QVERIFY(!changed.description.has_value());
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(repository().update(12, u"Bio"_s, u"#34C759"_s, std::nullopt))); // the other shop's
    }

    void writeAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The tag with id 40 is taken although "data" holds another one, so "tag" is looked at
        // first.
        QTest::newRow("under tag") << QByteArray(R"({"success":true,"tag":{"id":40,"name":"Export"},"data":{"id":1}})");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":40,"name":"Export"}})");
        QTest::newRow("bare") << QByteArray(R"({"id":40,"name":"Export"})");
    }
    void writeAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        makeAvailable();
        m_harness.answerRaw(u"POST"_s, u"/tags"_s, answer);
        m_harness.answerRaw(u"PUT"_s, u"/tags/40"_s, answer);
        // The same answer is set for both routes, so one loop checks that create and update unpack
        // it alike.
        for (const Tag& tag : { await(repository().create(u"Export"_s, u"#34C759"_s)), await(repository().update(40, u"Export"_s, u"#34C759"_s, {})) }) {
            QCOMPARE(tag.id, 40);
            QCOMPARE(tag.name, u"Export"_s);
        }
    }

    void writesInvalidateTheCaches_data()
    {
        QTest::addColumn<int>("write");
        // A new tag is on no record yet, so creating one leaves record tags and filter answers
        // valid. Changing or deleting a tag can affect both.
        QTest::addColumn<bool>("clearsMaps");
        QTest::newRow("create") << 0 << false;
        QTest::newRow("update") << 1 << true;
        QTest::newRow("delete") << 2 << true;
        QTest::newRow("bulkDelete") << 3 << true;
    }
    void writesInvalidateTheCaches()
    {
        QFETCH(int, write);
        QFETCH(bool, clearsMaps);
        (void)await(repository().all());
        // All three caches are filled before the write, so an emptied cache can be told from one
        // that was never filled.
        await(repository().ensureMap(TaggableType::document, Ids { 1, 8 }));
        cacheFilter(TaggableType::document, IdSet { 1 });
        m_harness.backend().clearRequests();
        QSignalSpy revision(&repository(), &TagsRepository::revisionChanged);

        switch (write) {
        case 0:
            (void)await(repository().create(u"Export"_s, u"#34C759"_s));
            break;
        case 1:
            (void)await(repository().update(1, u"Urgent"_s, u"#FF3B30"_s, std::nullopt));
            break;
        case 2:
            QVERIFY(await(repository().remove(1)).success);
            break;
        case 3:
            QVERIFY(await(repository().bulkDelete(Ids { 1, 9 })).success);
            break;
        }
        QVERIFY(!repository().allTags().has_value());
        // Clearing two caches raises one signal, not two. Creating raises none, even though the
        // full list is dropped.
        QCOMPARE(revision.size(), clearsMaps ? 1 : 0); // the pages rebuild once
        QCOMPARE(repository().hasTagsOf(TaggableType::document, 1), !clearsMaps);
        // For the writes that clear the cache this lookup does more than check: it starts the new
        // request that is awaited below.
        QCOMPARE(repository().filterResult(TaggableType::document, IdSet { 1 }).has_value(), !clearsMaps);
        if (clearsMaps) {
            // The next filter asks the backend again.
            QTRY_COMPARE(revision.size(), 2);
            // A renamed tag is still on documents 1 and 8; a deleted one is on none, so the filter
            // finds nothing.
            const Ids expected = write == 1 ? Ids { 1, 8 } : Ids {};
            QCOMPARE(sorted(*repository().filterResult(TaggableType::document, IdSet { 1 })), expected);
        }
        // Without clearing, the answer came from the cache and no filter request was made.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/tags/filter"_s), clearsMaps ? 1 : 0);
    }

    void failedWritesKeepTheCaches_data()
    {
        QTest::addColumn<int>("write");
        QTest::newRow("create") << 0;
        QTest::newRow("update") << 1;
        QTest::newRow("delete") << 2;
        QTest::newRow("bulkDelete") << 3;
    }
    void failedWritesKeepTheCaches()
    {
        QFETCH(int, write);
        (void)await(repository().all());
        await(repository().ensureMap(TaggableType::document, Ids { 1 }));
        const int revision = repository().revision();
        const QJsonObject refusal { { u"message"_s, u"Erreur interne."_s } };
        // The star stands for each method, so the faults would also refuse the listing. They are
        // therefore set only after the caches have been filled. The three paths cover the four
        // writes, since update and delete share /tags/1.
        m_harness.answerWith(u"*"_s, u"/tags"_s, refusal, 500);
        m_harness.answerWith(u"*"_s, u"/tags/1"_s, refusal, 500);
        m_harness.answerWith(u"*"_s, u"/tags/bulk-delete"_s, refusal, 500);
        // The calls are wrapped in functions so that only the one chosen by the row is made;
        // building the list sends nothing.
        const QList<std::function<void()>> writes {
            [this] { run(repository().create(u"Export"_s, u"#34C759"_s)); },
            [this] { run(repository().update(1, u"Urgent"_s, u"#FF3B30"_s, std::nullopt)); },
            [this] { run(repository().remove(1)); },
            [this] { run(repository().bulkDelete(Ids { 1 })); },
        };
        QVERIFY_THROWS_EXCEPTION(ApiException, writes.at(write)());
        // The three checks that follow hold only if the caches are cleared after the backend has
        // agreed, not before the request.
        QVERIFY(repository().allTags().has_value());
        QVERIFY(repository().hasTagsOf(TaggableType::document, 1));
        QCOMPARE(repository().revision(), revision);
    }

    void deleteTakesTheTagOffItsRecords()
    {
        makeAvailable();
        const ApiAck removed = await(repository().remove(1));
        QCOMPARE(removed.message, u"Étiquette supprimée."_s);
        const TagsRepository::TagsById documents = await(repository().map(TaggableType::document, Ids { 1, 8 }));
        QVERIFY(documents.value(1).isEmpty());
        QCOMPARE(namesOf(documents.value(8)), QStringList { u"Récurrent"_s });
        // Customer 105 carried "Grand compte" and "Prioritaire"; with tag 1 gone, one is left.
        QVERIFY(await(repository().map(TaggableType::customer, Ids { 105 })).value(105).size() == 1);

        const ApiAck bulk = await(repository().bulkDelete(Ids { 4, 9, 12 })); // 12 belongs to the other shop
        // Three ids are sent and two tags deleted: the id of the other shop is skipped without an
        // error.
        QCOMPARE(bulk.raw.value(u"deleted"_s).toInt(), 2);
        // Nine tags at first, minus one, minus two. The forced refresh makes the number come from
        // the backend.
        QCOMPARE(await(repository().all(true)).size(), 6);
    }

    // ---- the records that carry a tag ----

    void itemsReadsTheBackend()
    {
        const TagItems impression = await(repository().items(6, 50));
        // Two products and one supplier add up to 3.
        QCOMPARE(impression.total(), 3);
        QCOMPARE(impression.items.value(TaggableType::product).size(), 2);
        const QList<TaggedItem> suppliers = impression.items.value(TaggableType::supplier);
        QCOMPARE(suppliers.size(), 1);
        QCOMPARE(suppliers.first().id, 203);
        QCOMPARE(suppliers.first().title, u"Imprimerie Hayoit SRL"_s);

        const TagItems urgent = await(repository().items(1, 1));
        const QList<TaggedItem> documents = urgent.items.value(TaggableType::document);
        // The limit applies to each kind separately: tag 1 is on two documents and one customer,
        // and a limit of 1 still returns one of each.
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents.first().title, u"FAC-2026-001"_s);
        QCOMPARE(documents.first().documentType, std::optional<QString>(u"invoices"_s));
        QCOMPARE(namesOf(documents.first().tags), QStringList { u"Prioritaire"_s });
        QCOMPARE(urgent.items.value(TaggableType::customer).first().title, u"Garage Delvaux SA"_s);
        // Not probed: its failures only propagate.
        m_harness.answerWith(u"GET"_s, u"/tags/1/items"_s, QJsonObject { { u"message"_s, u"Method not allowed."_s } }, 405);
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(repository().items(1, 10)));
        // The state is undecided although two items calls succeeded earlier, so neither success
        // nor a 405 from this route decides anything.
        QCOMPARE(repository().availability(), Availability::Undecided);
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(repository().items(12, 10))); // the other shop's
    }
};

} // namespace tst_tags_repository_cases
using tst_tags_repository_cases::TstTagsRepository;

// The moc code generated for the class is included after it, because the class is declared in this
// source file.
ORVANTIS_TEST_MAIN(TstTagsRepository)
#include "tst_tags_repository.moc"
