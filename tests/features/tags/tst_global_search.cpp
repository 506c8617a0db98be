// The global search's state against the stand-in backend: idle queries, what one query asks, tag mode, the party hit
// test, repeated items, the tags completed afterwards, stale answers, failures, chips and the tour handle; and the rules
// that turn records into items.

#include "app/demo/demo_controller.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/tags/global_search.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace global_search_cases {

// Drives the search panel's state from C++ and checks what reached the backend, what the state
// then holds and which signals it sent. Where an answer must differ from the stored rows, a fault
// is planted on its path before the query goes out. The backend and its rows are shared by the
// whole run, so requests and faults are cleared before each test, while each fixture opens on a
// preferences file of its own. Ranking, hit tests and the mapping of records to items are also
// called directly, with no request at all.
const QString kGlobalSearchApi = u"/api/mobile"_s;

/** The panel's state on the stand-in, signed in as the first demo user on their first shop. */
struct GlobalSearchFixture : PageFixture<GlobalSearchPanelState> {
    GlobalSearchFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        // The two QML life cycle hooks are called by hand here. The context is set first so that
        // it is in place by the time componentComplete() runs; that opening is also what loads the
        // tag list the tests wait for.
        state->setContext(&context);
        state->classBegin();
        state->componentComplete();
    }
    /** Runs a query and waits until the state has applied its answer. */
    bool search(const QString& text)
    {
        // changeQuery() acts at once, without the pause the text field puts after typing, so
        // loading is already on when the wait begins. The wait's result is handed back and belongs
        // in a QVERIFY, or a search that never settled would go unnoticed.
        state->changeQuery(text);
        return waitUntilLoaded(std::chrono::seconds(5));
    }
    // Keeps the order and any repeats of the results, so comparing with a list also checks
    // ranking, and counting an id reveals a duplicate. A kind that found nothing gives an empty
    // list.
    [[nodiscard]] QList<qint64> idsOf(TaggableType type) const
    {
        QList<qint64> ids;
        for (const TaggedItem& item : state->results().value(type))
            ids.append(item.id);
        return ids;
    }
    [[nodiscard]] QStringList suggestionNames() const
    {
        QStringList names;
        for (const Tag& tag : state->suggestions())
            names.append(tag.name);
        return names;
    }
};

QJsonObject customerRow(qint64 id, const QString& name, const QString& email = {})
{
    return QJsonObject { { u"id"_s, id }, { u"display_name"_s, name }, { u"default_email"_s, email } };
}

Tag tagNamed(qint64 id, const QString& name)
{
    Tag tag;
    tag.id = id;
    tag.name = name;
    return tag;
}

} // namespace global_search_cases

using namespace global_search_cases;

class TestGlobalSearch : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Counts up on each call (prefs1.ini, prefs2.ini and so on), so no fixture reads settings that
    // an earlier one saved. Call it once per fixture: a second call names another file.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Sums the requests of the four record searches. Tag requests are left out on purpose, so the
    // count stays 0 for a tag query even though the tag list or a tag's items were asked.
    [[nodiscard]] int searchesSent() const
    {
        int count = 0;
        for (const QString& path : { u"/products"_s, u"/customers"_s, u"/suppliers"_s, u"/documents"_s })
            count += int(m_backend.requestsTo(u"GET"_s, kGlobalSearchApi + path).size());
        return count;
    }
    [[nodiscard]] QStringList tagItemPathsSent() const
    {
        QStringList paths;
        for (const RecordedRequest& request : m_backend.requests()) {
            // Both ends of the path are tested because the tag list and "/tags/map" share the
            // beginning. The API prefix is then cut and the limit added: a request for tag 7 with
            // a limit of 10 becomes "/tags/7/items?limit=10", the form the expected lists are
            // built in.
            if (request.path.startsWith(kGlobalSearchApi + u"/tags/"_s) && request.path.endsWith(u"/items"_s))
                paths.append(request.path.mid(kGlobalSearchApi.size()) + u"?limit="_s + request.queryValue(u"limit"));
        }
        return paths;
    }

private Q_SLOTS:
    // These rows are planted once and stay for the whole run, as init() does not restore the data.
    // A new tag here can therefore change other tests: "re" already matches "Facture", and one
    // more name containing "fact" would break the count of two in tagQueryAsksOnlyTags().
    void initTestCase()
    {
        // Two tags of the first shop for the ranking, and one carried by the first invoice, whose name holds its number.
        m_backend.data().insert(u"tags"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Facture"_s }, { u"color"_s, u"#34C759"_s } });
        m_backend.data().insert(u"tags"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Fact"_s }, { u"color"_s, u"#FF3B30"_s } });
        // The number in the name is what lets the query "FAC-2026-001" match this tag as well as
        // the invoice itself. The name does not contain "fact", so it stays out of the "#fact"
        // query.
        const qint64 followUp
            = m_backend.data().insert(u"tags"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Suivi FAC-2026-001"_s }, { u"color"_s, u"#007AFF"_s } });
        m_backend.data().update(u"documents"_s, 1, QJsonObject { { u"tag_ids"_s, QJsonArray { 1, followUp } } });
        QVERIFY(m_backend.start() > 0);
    }
    void init()
    {
        // Runs before every test and every data row. A fault left over from one test would
        // otherwise answer the next one's requests, and old requests would spoil its counts.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // Too short to search: nothing is asked and the empty block invites to type; a lone "#" shows the cached tags.
    void idleQueries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tagMode");
        QTest::addColumn<QString>("emptyKind");
        QTest::newRow("empty") << QString() << false << u"start"_s;
        QTest::newRow("one letter") << u"a"_s << false << u"start"_s;
        // Spaces around the text do not count towards the two letters a search needs: "  a  " is
        // still one letter, and "  #   " below is still a lone "#".
        QTest::newRow("one letter with spaces") << u"  a  "_s << false << u"start"_s;
        QTest::newRow("lone #") << u"#"_s << true << u"none"_s;
        QTest::newRow("# and spaces") << u"  #   "_s << true << u"none"_s;
    }
    void idleQueries()
    {
        QFETCH(QString, text);
        QFETCH(bool, tagMode);
        QFETCH(QString, emptyKind);
        GlobalSearchFixture f(m_backend, prefsPath());
        // Opening warms the tag list.
        QTRY_VERIFY(f.repositories.tags.allTags().has_value());
        // The tag list's own loading is forgotten here, so that what is counted below comes from
        // the query alone.
        m_backend.clearRequests();
        f.state->changeQuery(text);
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->tagMode(), tagMode);
        QCOMPARE(f.state->emptyKind(), emptyKind);
        QVERIFY(!f.state->hasResults());
        // A request would reach the backend only after a turn of the event loop. Without this
        // short wait the zero counts below would hold even if the query had sent something.
        QTest::qWait(50);
        QCOMPARE(searchesSent(), 0);
        QVERIFY(tagItemPathsSent().isEmpty());
        if (tagMode) {
            QCOMPARE(f.state->suggestions().size(), f.repositories.tags.allTags()->size());
            // The state keeps every matching tag, while the list meant for the chips stops at 20:
            // 8 tags give 8 chips, 25 tags give 20.
            QCOMPARE(f.state->tagSuggestionsValue().size(), std::min<qsizetype>(20, f.state->suggestions().size()));
        } else {
            QVERIFY(f.state->suggestions().isEmpty());
        }
    }

    // Two letters search the four kinds (five each) and the items of the first three matching tags (ten each).
    void twoLettersSearchEverything()
    {
        GlobalSearchFixture f(m_backend, prefsPath());
        // Attached before the first search so that it sees the groups being filled and, at the
        // end, emptied. It checks the model's signals and indexes at each change and reports a
        // breach as a test failure.
        QAbstractItemModelTester tester(f.state->groups(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.search(u"re"_s)); // "Facture", "Horeca", "Impression", "Prioritaire", "Récurrent"
        QVERIFY(!f.state->tagMode());
        for (const QString& path : { u"/products"_s, u"/customers"_s, u"/suppliers"_s }) {
            const auto sent = m_backend.requestsTo(u"GET"_s, kGlobalSearchApi + path);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first().queryValue(u"search"), u"re"_s);
            QCOMPARE(sent.first().queryValue(u"per_page"), u"5"_s);
        }
        const auto documents = m_backend.requestsTo(u"GET"_s, kGlobalSearchApi + u"/documents"_s);
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents.first().queryValue(u"search"), u"re"_s);
        QCOMPARE(documents.first().queryValue(u"limit"), u"5"_s);
        // Makes sure there are more matches than the three whose items are asked; with three or
        // fewer, the comparison below would pass without testing the cut.
        QVERIFY(f.state->suggestions().size() > 3);
        QStringList expected;
        for (const Tag& tag : f.state->suggestions().mid(0, 3))
            expected.append(u"/tags/%1/items?limit=10"_s.arg(tag.id));
        QStringList sent = tagItemPathsSent();
        // The order in which the item requests arrive is not part of what is checked, so both
        // lists are sorted before they are compared.
        sent.sort();
        expected.sort();
        QCOMPARE(sent, expected);
        for (const TaggableType type : taggableTypes())
            QVERIFY(f.state->results().value(type).size() <= 5 + 3 * 10);
        // The groups are the kinds that found something, in display order.
        QStringList kinds;
        for (const TaggableType type : GlobalSearch::groupOrder()) {
            if (!f.state->results().value(type).isEmpty())
                kinds.append(taggableTypeApiName(type));
        }
        QStringList grouped;
        for (const QVariant& group : f.state->groups()->values())
            grouped.append(group.value<GlobalSearchGroup>().type);
        QCOMPARE(grouped, kinds);
        QVERIFY(!grouped.isEmpty());
        // Going back to one letter must empty the model at once, with no answer to wait for.
        f.state->changeQuery(u"r"_s);
        QVERIFY(f.state->groups()->empty());
    }

    // A tag query asks only for the tag's items; the exact name ranks first.
    void tagQueryAsksOnlyTags()
    {
        GlobalSearchFixture f(m_backend, prefsPath());
        QVERIFY(f.search(u"#fact"_s));
        QVERIFY(f.state->tagMode());
        QCOMPARE(searchesSent(), 0);
        // "Facture" was inserted before "Fact", yet "Fact" must lead because the whole name equals
        // the text, letter case aside.
        QCOMPARE(f.suggestionNames().mid(0, 2), (QStringList { u"Fact"_s, u"Facture"_s }));
        QCOMPARE(tagItemPathsSent().size(), 2);
    }

    void matchingTagsRanksExactNamesFirst_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("expected");
        // "Fact" moves ahead as the only name equal to the needle. The other two merely contain it
        // and keep their order; "Préfacturé" shows that the match may lie inside the name, not
        // just at its start.
        QTest::newRow("exact first") << QStringList { u"Facture"_s, u"Fact"_s, u"Préfacturé"_s } << u"fact"_s
                                     << QStringList { u"Fact"_s, u"Facture"_s, u"Préfacturé"_s };
        QTest::newRow("case ignored") << QStringList { u"VIP"_s, u"vip client"_s } << u"Vip"_s << QStringList { u"VIP"_s, u"vip client"_s };
        QTest::newRow("no match") << QStringList { u"Bio"_s } << u"xy"_s << QStringList {};
        // Neither name equals "zone", so both stay as listed, B before A: names of equal rank are
        // not sorted alphabetically.
        QTest::newRow("list order kept") << QStringList { u"Zone B"_s, u"Zone A"_s } << u"zone"_s << QStringList { u"Zone B"_s, u"Zone A"_s };
    }
    void matchingTagsRanksExactNamesFirst()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, needle);
        QFETCH(QStringList, expected);
        QList<Tag> tags;
        for (const QString& name : names)
            tags.append(tagNamed(tags.size() + 1, name));
        QStringList found;
        for (const Tag& tag : GlobalSearch::matchingTags(tags, needle))
            found.append(tag.name);
        QCOMPARE(found, expected);
    }

    // The backend's customers are checked again: one whose fields miss the text is left out, and five at most are kept.
    void customersPassTheHitTest()
    {
        QJsonArray rows;
        // Seven rows are answered: 901, which has the text nowhere, then 910 to 915, which have it
        // in the e-mail. The expected 910 to 914 also prove the order of the steps: cutting to
        // five before the hit test would keep 901 to 913 and end with four customers.
        rows.append(customerRow(901, u"Sans rapport"_s, u"x@example.com"_s));
        for (int i = 0; i < 6; ++i)
            rows.append(customerRow(910 + i, u"Client %1"_s.arg(i), u"zorglub%1@example.com"_s.arg(i)));
        m_backend.setFault(u"GET"_s, kGlobalSearchApi + u"/customers"_s, Fault::json(200, QJsonObject { { u"data"_s, rows } }));
        GlobalSearchFixture f(m_backend, prefsPath());
        QVERIFY(f.search(u"ZORGLUB"_s));
        QCOMPARE(f.idsOf(TaggableType::customer), (QList<qint64> { 910, 911, 912, 913, 914 }));
    }

    void partyHitTest_data()
    {
        QTest::addColumn<QJsonObject>("customer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hit");
        // Each row puts the text in one field. Where a name is needed it is just "A", which
        // contains none of the searched texts, so a hit can come only from the field under test.
        // "DELV" in "Garage Delvaux" shows that letter case and position do not matter.
        QTest::newRow("company") << QJsonObject { { u"id"_s, 1 }, { u"company"_s, u"Garage Delvaux"_s } } << u"DELV"_s << true;
        QTest::newRow("mobile") << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"A"_s }, { u"mobile"_s, u"0470 12 34 56"_s } } << u"0470"_s << true;
        QTest::newRow("postal code") << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"A"_s }, { u"postal_code"_s, u"5000"_s } } << u"500"_s << true;
        QTest::newRow("customer code") << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"A"_s }, { u"customer_code"_s, u"CLI-DEL"_s } } << u"cli-"_s << true;
        QTest::newRow("VAT number") << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"A"_s }, { u"vat_number"_s, u"BE0123456789"_s } } << u"be0123"_s << true;
        QTest::newRow("address is not searched") << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"A"_s }, { u"address"_s, u"Rue Haute"_s } } << u"rue"_s
                                                 << false;
    }
    void partyHitTest()
    {
        QFETCH(QJsonObject, customer);
        QFETCH(QString, text);
        QFETCH(bool, hit);
        QCOMPARE(GlobalSearch::hits(Customer::fromJson(customer), text), hit);
    }
    void supplierHitTest()
    {
        const Supplier supplier = Supplier::fromJson(
            QJsonObject { { u"id"_s, 1 }, { u"company"_s, u"Hayoit"_s }, { u"contact_person"_s, u"Marie Dubois"_s }, { u"address"_s, u"Rue du Moulin"_s } });
        QVERIFY(GlobalSearch::hits(supplier, u"dubois"_s));
        QVERIFY(GlobalSearch::hits(supplier, u"hay"_s));
        QVERIFY(!GlobalSearch::hits(supplier, u"moulin"_s));
    }

    // A document brought both by a tag and by the documents search is listed once.
    void repeatedItemsAreListedOnce()
    {
        GlobalSearchFixture f(m_backend, prefsPath());
        QVERIFY(f.search(u"FAC-2026-001"_s));
        // One item request proves that the tag matched too, so document 1 really was brought by
        // both ways before its single entry is counted.
        QCOMPARE(tagItemPathsSent().size(), 1);
        QCOMPARE(f.idsOf(TaggableType::document).count(1), 1);
        GlobalSearch::Results results;
        TaggedItem item;
        item.id = 4;
        QVERIFY(results.add(item));
        QVERIFY(!results.add(item));
        // An item is known by its kind and id together. The same id 4 is refused the second time
        // under one kind but accepted as a product, which makes the total 2.
        item.type = TaggableType::product;
        QVERIFY(results.add(item));
        QCOMPARE(results.total(), 2);
    }

    // Found records that came without tags get theirs from the tag map, one request per kind.
    void tagsAreCompletedFromTheMap()
    {
        GlobalSearchFixture f(m_backend, prefsPath());
        QVERIFY(f.search(u"Boulangerie"_s));
        // The tags are read right after the search's wait, so this test counts on loading lasting
        // until the tags have been filled in, not just until the records are there.
        const QList<TaggedItem> customers = f.state->results().value(TaggableType::customer);
        QCOMPARE(customers.size(), 1);
        QCOMPARE(customers.first().id, 101);
        QCOMPARE(customers.first().tags.size(), 1);
        QCOMPARE(customers.first().tags.first().name, u"Horeca"_s);
        const auto maps = m_backend.requestsTo(u"GET"_s, kGlobalSearchApi + u"/tags/map"_s);
        QVERIFY(!maps.isEmpty());
        for (const RecordedRequest& request : maps)
            QVERIFY(!request.queryValue(u"ids").isEmpty());
    }

    // Typing "logo" then "charte": the slower answer of "logo" is dropped and "charte" stays; a short query drops both.
    void staleAnswersAreDropped()
    {
        GlobalSearchFixture f(m_backend, prefsPath());
        Fault slow = Fault::delay(500);
        // The delay applies to a single request. It holds back the products answer of "logo" and
        // leaves "charte" free to overtake it; with a lasting delay both would be late and nothing
        // would be out of order.
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kGlobalSearchApi + u"/products"_s, slow);
        f.state->changeQuery(u"logo"_s);
        QVERIFY(f.search(u"charte"_s));
        QCOMPARE(f.idsOf(TaggableType::product), (QList<qint64> { 502 }));
        // The generation went up once per query: 1 for "logo", 2 for "charte".
        QCOMPARE(f.state->generation(), 2);
        // Longer than the 500 ms delay, so the late answer has come in by the time the results are
        // read again.
        QTest::qWait(700);
        QCOMPARE(f.idsOf(TaggableType::product), (QList<qint64> { 502 }));
        QVERIFY(!f.state->loading());

        // The first delay has been used up, so it is planted anew for the second half.
        m_backend.setFault(u"GET"_s, kGlobalSearchApi + u"/products"_s, slow);
        f.state->changeQuery(u"logo"_s);
        QVERIFY(f.state->loading());
        f.state->changeQuery(u"l"_s);
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasResults());
        QTest::qWait(700);
        QVERIFY(!f.state->hasResults());
        QCOMPARE(f.state->emptyKind(), u"start"_s);
    }

    // The panel going away during a search drops the answer without harm.
    void answersAfterTheCloseAreDropped()
    {
        GlobalSearchFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kGlobalSearchApi + u"/customers"_s, Fault::delay(300));
        f.state->changeQuery(u"Namur"_s);
        // Waits until the backend has received the request, so the state is destroyed with a
        // search truly under way and not before it was sent.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kGlobalSearchApi + u"/customers"_s).size(), 1);
        f.state.reset();
        // Outlasts the 300 ms delay while the fixture's repositories are still alive to receive
        // the answer. Nothing is compared afterwards: the test fails by crashing if the answer
        // reaches the destroyed state.
        QTest::qWait(500);
    }

    // Failed requests contribute nothing and are not shown; a 401 ends the session.
    void failuresContributeNothing()
    {
        for (const QString& path : { u"/products"_s, u"/customers"_s, u"/suppliers"_s, u"/documents"_s })
            m_backend.setFault(u"GET"_s, kGlobalSearchApi + path, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        GlobalSearchFixture f(m_backend, prefsPath());
        QVERIFY(f.search(u"zz"_s));
        QVERIFY(!f.state->hasResults());
        QCOMPARE(f.state->emptyKind(), u"none"_s);
        QVERIFY((f.session.state() == SessionState::signedIn));

        m_backend.clearFaults();
        // A success status with a body that is not JSON must count as a failure of that kind
        // alone: customers are still found and suppliers stay empty.
        m_backend.setFault(u"GET"_s, kGlobalSearchApi + u"/suppliers"_s, Fault::raw(200, "{not json"));
        QVERIFY(f.search(u"Namur"_s));
        QVERIFY(!f.idsOf(TaggableType::customer).isEmpty());
        QVERIFY(f.idsOf(TaggableType::supplier).isEmpty());

        m_backend.setFault(u"GET"_s, kGlobalSearchApi + u"/documents"_s, Fault::json(401, QJsonObject { { u"message"_s, u"Unauthenticated."_s } }));
        QVERIFY(f.search(u"Namur"_s));
        // The search itself still finishes after the 401. The end of the session may follow a
        // little later, hence the retrying check.
        QTRY_VERIFY(!(f.session.state() == SessionState::signedIn));
    }

    // Without the tags API a tag query announces the tag search as coming, and no tag items are asked.
    void tagSearchWithoutTheTagsApi()
    {
        // Planted before the fixture exists, because the tag list is asked as soon as the panel
        // opens.
        m_backend.setFault(u"GET"_s, kGlobalSearchApi + u"/tags"_s, Fault::json(405, QJsonObject { { u"message"_s, u"Method not allowed"_s } }));
        GlobalSearchFixture f(m_backend, prefsPath());
        QSignalSpy availability(f.state.get(), &GlobalSearchPanelState::tagsAvailabilityChanged);
        QTRY_VERIFY(f.state->tagsUnavailable());
        QVERIFY(availability.count() >= 1);
        f.state->changeQuery(u"#"_s);
        QCOMPARE(f.state->emptyKind(), u"unavailable"_s);
        QVERIFY(f.search(u"#vip"_s));
        QCOMPARE(f.state->emptyKind(), u"unavailable"_s);
        QVERIFY(tagItemPathsSent().isEmpty());
        // A plain query still works without tags, and the empty kind returns to "none":
        // "unavailable" is reserved for tag mode.
        QVERIFY(f.search(u"Namur"_s));
        QVERIFY(f.state->hasResults());
        QCOMPARE(f.state->emptyKind(), u"none"_s);
    }

    // Tapping a chip: on the tag of the tag query its items open, otherwise the query becomes that tag's.
    void tappingAChip()
    {
        GlobalSearchFixture f(m_backend, prefsPath());
        QSignalSpy items(f.state.get(), &GlobalSearchPanelState::tagItemsRequested);
        QSignalSpy field(f.state.get(), &GlobalSearchPanelState::fieldTextRequested);
        QVERIFY(f.search(u"impr"_s));
        QCOMPARE(f.suggestionNames(), QStringList { u"Impression"_s });
        const qint64 id = f.state->suggestions().first().id;
        f.state->tapTag(id);
        // The query was plain text, so this first tap turns it into "#Impression" and asks the
        // field to show it. The second tap, below, finds that tag already queried: it asks for the
        // tag's items and leaves the field alone.
        QCOMPARE(items.count(), 0);
        QCOMPARE(field.count(), 1);
        QCOMPARE(field.first().first().toString(), u"#Impression"_s);
        QCOMPARE(f.state->query(), u"#Impression"_s);
        // The tap started a new search, which is left to finish before the chip is tapped again.
        QVERIFY(QTest::qWaitFor([&f] { return !f.state->loading(); }, 5000));
        f.state->tapTag(id);
        QCOMPARE(items.count(), 1);
        QCOMPARE(items.first().first().value<Tag>().id, id);
        QCOMPARE(field.count(), 1);
    }

    // The tour handle is there while the panel is, under "tags.globalSearch", and drives it.
    void tourHandleFollowsThePanel()
    {
        GlobalSearchFixture f(m_backend, prefsPath());
        DemoController demo(f.repositories, f.session);
        f.state->setController(&demo);
        QCOMPARE(demo.handle(u"tags.globalSearch"_s), f.state->demoHandle());
        QSignalSpy closing(f.state.get(), &GlobalSearchPanelState::closeRequested);
        auto* handle = qobject_cast<GlobalSearchDemoHandle*>(demo.handle(u"tags.globalSearch"_s));
        QVERIFY(handle);
        handle->setQuery(u"charte"_s);
        QCOMPARE(f.state->query(), u"charte"_s);
        QVERIFY(f.state->loading());
        handle->close();
        // close() only sends the request to close. The state lives on until its owner drops it,
        // which the reset below does, and the handle leaves the controller with it.
        QCOMPARE(closing.count(), 1);
        f.state.reset();
        QVERIFY(!demo.handle(u"tags.globalSearch"_s));
    }

    void itemsOfRecords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("documentType");
        // The product rows go down the choice of subtitle: the reference wins over the code, the
        // code is used alone, and "Sans référence" stands in when both are missing.
        QTest::newRow("product with reference") << u"product"_s
                                                << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Logo"_s }, { u"reference"_s, u"ID-1"_s },
                                                       { u"product_code"_s, u"P1"_s } }
                                                << u"Logo"_s << u"ID-1"_s << QString();
        QTest::newRow("product with a code only") << u"product"_s << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Logo"_s }, { u"product_code"_s, u"P1"_s } }
                                                  << u"Logo"_s << u"P1"_s << QString();
        QTest::newRow("product without either") << u"product"_s << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Logo"_s } } << u"Logo"_s << u"Sans référence"_s
                                                << QString();
        QTest::newRow("customer: phone when no e-mail")
            << u"customer"_s << QJsonObject { { u"id"_s, 1 }, { u"display_name"_s, u"Julie"_s }, { u"phone"_s, u"081"_s }, { u"city"_s, u"Namur"_s } }
            << u"Julie"_s << u"081"_s << QString();
        QTest::newRow("supplier: city last") << u"supplier"_s << QJsonObject { { u"id"_s, 1 }, { u"company"_s, u"Hayoit"_s }, { u"city"_s, u"Charleroi"_s } }
                                             << u"Hayoit"_s << u"Charleroi"_s << QString();
        // 1234.5 becomes "1 234,50 €", with a narrow no-break space between the thousands and a
        // no-break space before the sign. Ordinary spaces in the expected text would make the
        // comparison fail.
        QTest::newRow("document without number or party")
            << u"document"_s << QJsonObject { { u"id"_s, 1 }, { u"total"_s, 1234.5 }, { u"document_type_id"_s, 6 } } << u"Sans référence"_s
            << u"1\u202F234,50\u00A0€"_s << u"estimates"_s;
        // The slug "Invoices" is accepted whatever its letter case and comes out in lower case, as
        // "invoices".
        QTest::newRow("document with a party") << u"document"_s
                                               << QJsonObject { { u"id"_s, 1 }, { u"document_number"_s, u"FAC-1"_s }, { u"company"_s, u"Lemaire"_s },
                                                      { u"total"_s, 10 }, { u"type_slug"_s, u"Invoices"_s } }
                                               << u"FAC-1"_s << u"Lemaire - 10,00\u00A0€"_s << u"invoices"_s;
        QTest::newRow("document: an unknown slug gives way to the type id")
            << u"document"_s << QJsonObject { { u"id"_s, 1 }, { u"total"_s, 0 }, { u"type_slug"_s, u"quotes"_s }, { u"document_type_id"_s, 5 } }
            << u"Sans référence"_s << u"0,00\u00A0€"_s << u"credit-notes"_s;
        QTest::newRow("document of an unknown type") << u"document"_s << QJsonObject { { u"id"_s, 1 }, { u"total"_s, 0 }, { u"document_type_id"_s, 3 } }
                                                     << u"Sans référence"_s << u"0,00\u00A0€"_s << QString();
    }
    void itemsOfRecords()
    {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, record);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, documentType);
        TaggedItem item;
        if (kind == u"product")
            item = GlobalSearch::itemOf(Product::fromJson(record));
        else if (kind == u"customer")
            item = GlobalSearch::itemOf(Customer::fromJson(record));
        else if (kind == u"supplier")
            item = GlobalSearch::itemOf(Supplier::fromJson(record));
        else
            item = GlobalSearch::itemOf(DocumentSummary::fromJson(record));
        QCOMPARE(item.typeName(), kind);
        QCOMPARE(item.title, title);
        // A missing subtitle or document type is read as an empty string, so a row that expects
        // QString() accepts either.
        QCOMPARE(item.subtitle.value_or(QString()), subtitle);
        QCOMPARE(item.documentType.value_or(QString()), documentType);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included here,
// after the definition.
ORVANTIS_TEST_MAIN(TestGlobalSearch)
#include "tst_global_search.moc"
