#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/tags/tags_page_state.h"
#include "last_toast.h"
#include "list_page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kTagsPageList = u"/api/mobile/tags"_s;
const QString kTagsPageBulk = u"/api/mobile/tags/bulk-delete"_s;

/** One tag of a canned list answer: id, name, colour, counts per kind, creation date ("" for none), description. */
QJsonObject tagsPageTag(
    qint64 id, const QString& name, const QString& color, const QJsonObject& counts = {}, const QString& created = {}, const QString& description = {})
{
    // The colour goes in exactly as given, so a test can mix "#FF3B30" and "#ff3b30" and check
    // that both count as the same red.
    QJsonObject tag { { u"id"_s, id }, { u"name"_s, name }, { u"color"_s, color }, { u"counts"_s, counts } };
    // An empty string becomes a JSON null rather than "", so the undated and undescribed tags go
    // through the null case of the parsing.
    tag.insert(u"created_at"_s, created.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(created));
    tag.insert(u"description"_s, description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(description));
    return tag;
}

/** Five tags that tell the filters and the orders apart: two reds, an orange, a blue outside the palette, a grey. */
QJsonObject tagsPageSmallAnswer()
{
    // The expected ids in the tests below are worked out from these rows. Sums of counts: Alpha 2
    // + 1 = 3, beta 0, Orange vif 2, Bleu nuit 1, zeta 0 + 4 = 4. By name, ignoring case: 1, 2, 4,
    // 3, 5. Changing a row here means working out those lists again.
    return QJsonObject { { u"data"_s,
        QJsonArray {
            tagsPageTag(1, u"Alpha"_s, u"#FF3B30"_s, { { u"document"_s, 2 }, { u"customer"_s, 1 } }, u"2026-01-02T10:00:00Z"_s, u"Premier"_s),
            tagsPageTag(2, u"beta"_s, u"#ff3b30"_s),
            tagsPageTag(3, u"Orange vif"_s, u"#FF9500"_s, { { u"product"_s, 2 } }, u"2026-03-01T10:00:00Z"_s, u"Agrumes"_s),
            tagsPageTag(4, u"Bleu nuit"_s, u"#0A84FF"_s, { { u"supplier"_s, 1 } }, u"2026-02-01T10:00:00Z"_s),
            tagsPageTag(5, u"zeta"_s, u"#8E8E93"_s, { { u"customer"_s, 0 }, { u"cloud_file"_s, 4 } }, u"2025-12-01T10:00:00Z"_s),
        } } };
}

/** n tags named "Tag 01"… with the palette's colours in turn. */
QJsonObject tagsPageManyAnswer(int n)
{
    // Ids start at 101, so tag i has id 100 + i, and no tag has counts, so all of them are unused.
    // The two-digit padding makes name order equal to number order up to 99.
    QJsonArray rows;
    // The colour index is i % 12, so "Tag 01" takes palette entry 1 and "Tag 12" takes entry 0. Of
    // 60 tags, entry 1 gets five: 1, 13, 25, 37 and 49.
    for (int i = 1; i <= n; ++i)
        rows.append(tagsPageTag(100 + i, u"Tag %1"_s.arg(i, 2, 10, QChar(u'0')), tagPalette().at(i % 12).hex));
    return QJsonObject { { u"data"_s, rows } };
}

// Keeps the order of the list, so comparing the result with a literal checks the order as well as
// the content.
QList<qint64> tagsPageIds(const QList<Tag>& tags)
{
    QList<qint64> ids;
    for (const Tag& tag : tags)
        ids.append(tag.id);
    return ids;
}

/** The page state on the stand-in, signed in as the first demo user on their first shop, with fake openers. */
struct TagsPageFixture : ListPageFixture<TagsPageState> {
    // The three form fields record the last call of the fake form: how often it was opened, with
    // which tag (none for a creation) and with which name.
    int formCalls = 0;
    std::optional<Tag> formTag;
    QString formName;
    // Empty by default, which stands for a form closed without saving; a test sets it to stand for
    // a save.
    std::optional<Tag> formAnswer; // what the fake form closes with

    TagsPageFixture(StandInBackend& backend, const QString& prefsPath)
        : ListPageFixture(backend, prefsPath)
    {
        // The openers and the answers are set before it is complete (`start`).
        TagsPageOpeners openers;
        // The opener captures `this`, so the fixture must stay where it was built for as long as
        // the state may open the form. It reads `formAnswer` when called, so a test can set the
        // answer after construction.
        openers.form = [this](QPointer<PageContext>, std::optional<Tag> tag, QString name) -> QCoro::Task<std::optional<Tag>> {
            ++formCalls;
            formTag = tag;
            formName = name;
            co_return formAnswer;
        };
        state->setOpeners(openers);
    }
};

} // namespace

/** The tags page's state against the stand-in: the load, the filters and orders, the pages, the selection and the writes. */
class TestTagsPage : public QObject {
    Q_OBJECT

private:
    // One server for the whole run. Its faults, recorded requests and tags outlive a test, which
    // is why `init` resets all three.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs; // confirmations close with true unless a test says otherwise
    // The tags as they were before the first test; `init` writes them back, so deletions and added
    // rows don't reach the next test.
    QJsonValue m_tags;

    // Every call gives a new name (prefs1.ini, prefs2.ini and so on), so no fixture starts from
    // preferences stored by an earlier one. Call it once per fixture.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    void answerList(const QJsonObject& answer) { m_backend.setFault(u"GET"_s, kTagsPageList, Fault::json(200, answer)); }
    [[nodiscard]] static QString lastToast() { return lastToastMessage(); }
    /** Adds tags to the first shop until it has `total`. */
    void growShopTags(int total)
    {
        // Only shop 1 is counted, because the data holds the tags of other shops too and the
        // signed-in user sees this one.
        int have = 0;
        for (const QJsonValue& value : m_backend.data().list(u"tags"_s))
            have += value.toObject().value(u"shop_id"_s).toInteger() == 1 ? 1 : 0;
        // Numbering goes on from the present count: with 9 tags and a total of 26 it adds 17, "Zz
        // extra 10" to "Zz extra 26". If the shop already has enough tags, nothing is added. Call
        // it before the fixture starts, so that the first load sees the new rows.
        for (int i = have + 1; i <= total; ++i)
            m_backend.data().insert(u"tags"_s,
                QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Zz extra %1"_s.arg(i, 2, 10, QChar(u'0')) }, { u"color"_s, u"#34C759"_s },
                    { u"description"_s, QJsonValue::Null }, { u"created_at"_s, u"2026-10-01T10:00:00Z"_s }, { u"updated_at"_s, u"2026-10-01T10:00:00Z"_s } });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // Must be read before any test writes to the data, since this copy is what every test
        // starts from.
        m_tags = m_backend.data().value(u"tags"_s);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Runs before each test function and again before each row of a data-driven one, so rows can't
    // affect one another.
    void init()
    {
        m_backend.clearFaults();
        // The tests compare exact request counts, so the requests of the previous test must be
        // gone.
        m_backend.clearRequests();
        m_backend.data().setValue(u"tags"_s, m_tags);
        m_dialogs.reset();
        // Set again after the reset, so a confirmation is accepted unless the test changes the
        // answer.
        m_dialogs.answer = true;
    }

    // ---- the load ----

    void loadsTheShopsTags()
    {
        // Before `start` the state already reports loading and refuses writes: `writable` turns
        // true only once a list has been loaded.
        TagsPageFixture f(m_backend, prefsPath());
        // The tester checks the model's signals and indexes at each change and reports a broken
        // one as a test failure.
        QAbstractItemModelTester rowsTester(f.state->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->writable());
        QVERIFY(f.start());
        QCOMPARE(f.state->rows()->count(), 9);
        QVERIFY(!f.state->rows()->loading());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->loadedCount(), 9);
        // The generation goes up by one with each applied answer: 1 after the first load, 2 after
        // the reload below.
        QCOMPARE(f.state->revealGeneration(), 1);
        QVERIFY(f.state->writable());
        QVERIFY(!f.state->apiAbsent());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTagsPageList).size(), 1);
        // A reload keeps the rows on screen meanwhile and asks again (never the repository's kept list).
        QSignalSpy states(f.state.get(), &TagsPageState::loadStateChanged);
        // The spy is created after the first load, so it sees the reload alone. Had the reload
        // passed through a visible loading state, there would be a second signal.
        QVERIFY(f.settle([&] { f.state->load(false); }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTagsPageList).size(), 2);
        QCOMPARE(f.state->revealGeneration(), 2);
        QCOMPARE(states.size(), 1); // only the answer's change
    }

    void failuresOfTheLoad_data()
    {
        // The rows fall into three groups: a plain failure shows an error, 404 and 405 mark the
        // API as absent without an error, and 401 ends the session. The server's own message is
        // not what the page shows.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("error"); // empty: no failed state
        QTest::addColumn<bool>("absent");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("server error") << 500 << u"Boom"_s << u"Impossible de charger les tags."_s << false << true;
        QTest::newRow("refused") << 422 << u"Refusé"_s << u"Impossible de charger les tags."_s << false << true;
        QTest::newRow("api missing (404)") << 404 << u"The route api/mobile/tags could not be found."_s << QString() << true << true;
        QTest::newRow("api missing (405)") << 405 << u"Method not allowed"_s << QString() << true << true;
        QTest::newRow("expired session") << 401 << u"Unauthenticated."_s << QString() << false << false;
    }
    void failuresOfTheLoad()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, error);
        QFETCH(bool, absent);
        QFETCH(bool, signedIn);
        TagsPageFixture f(m_backend, prefsPath());
        // The fault is set after the fixture is built but before `start`, because the first list
        // request goes out during `start`.
        m_backend.setFault(u"GET"_s, kTagsPageList, Fault::json(status, QJsonObject { { u"message"_s, message } }));
        QVERIFY(f.start());
        QCOMPARE(f.state->hasError(), !error.isEmpty());
        QCOMPARE(f.state->error(), error);
        QCOMPARE(f.state->apiAbsent(), absent);
        // Whatever the failure, no list has arrived, so the page must not offer writes.
        QVERIFY(!f.state->writable());
        // Polls instead of comparing once, because the session may change state a little after the
        // answer has been handled.
        QTRY_COMPARE(f.session.state() == SessionState::signedIn, signedIn);
        // After a 401 the user is signed out and the page has no settled state to check, so these
        // two checks are left out.
        if (status != 401) {
            QVERIFY(!f.state->loading());
            QCOMPARE(f.state->loadedCount(), 0);
        }
        // The retry shows the loading state again and recovers.
        m_backend.clearFaults();
        if (!error.isEmpty()) {
            QSignalSpy done(f.state.get(), &TagsPageState::loaded);
            f.state->retry();
            // Unlike `load(false)`, which keeps the current state on screen, `retry` drops the
            // error and shows loading at once, before any answer.
            QVERIFY(f.state->loading());
            QVERIFY(!f.state->hasError());
            QVERIFY(done.wait(5000));
            QCOMPARE(f.state->loadedCount(), 9);
        }
    }

    // Two loads overlap and the first one answers last. The lists differ in size, 5 tags in the
    // slow answer and 9 in the quick one, so the count tells which was applied.
    void anOlderAnswerChangesNothing()
    {
        TagsPageFixture f(m_backend, prefsPath());
        Fault slow = Fault::json(200, tagsPageSmallAnswer());
        slow.delayMs = 600;
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kTagsPageList, slow);
        QSignalSpy done(f.state.get(), &TagsPageState::loaded);
        // Starts the load without waiting for it, since the test needs to act while the first
        // request is still open.
        f.state->componentComplete();
        // Gives the first request time to reach the backend and use up the fault; otherwise the
        // second could get the slow answer.
        QTest::qWait(100);
        f.state->load(false); // the stand-in's own list, at once
        QVERIFY(done.wait(5000));
        QCOMPARE(f.state->loadedCount(), 9);
        QTest::qWait(900); // the slow answer has come and gone
        // The outdated answer is dropped whole: no second `loaded` signal, no five-tag list and no
        // new reveal generation.
        QCOMPARE(done.size(), 1);
        QCOMPARE(f.state->loadedCount(), 9);
        QCOMPARE(f.state->revealGeneration(), 1);
    }

    void aReloadKeepsOnlyTheSelectedTagsStillThere()
    {
        TagsPageFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        answerList(tagsPageSmallAnswer());
        QVERIFY(f.start());
        // Selected in the order 4, 2, 5, which is neither id order nor name order, so the check
        // below also proves that the order of selection survives the reload.
        f.state->setRowSelected(4, true);
        f.state->setRowSelected(2, true);
        f.state->setRowSelected(5, true);
        QJsonObject answer = tagsPageSmallAnswer();
        QJsonArray rows = answer.value(u"data"_s).toArray();
        rows.removeAt(1); // beta is gone
        answer.insert(u"data"_s, rows);
        answerList(answer);
        QVERIFY(f.settle([&] { f.state->load(false); }));
        // 2 is dropped because the new answer has no such tag; 4 and 5 keep their places relative
        // to each other.
        QCOMPARE(f.state->selectionOrder(), QList<qint64>({ 4, 5 }));
        QCOMPARE(tagsPageIds(f.state->pageRows()), QList<qint64>({ 1, 4, 3, 5 }));
    }

    // A reload that renames one tag and recolours another: their rows show it, and the other rows keep their delegates.
    void aReloadShowsChangedTagsInTheirRows()
    {
        TagsPageFixture f(m_backend, prefsPath());
        answerList(tagsPageSmallAnswer());
        QVERIFY(f.start());
        // Grouping is on so that the groups model is filled too and must follow the reload along
        // with the flat rows.
        f.state->setGroupByColor(true);
        ZvRowsModel* rows = f.state->rows();
        QAbstractItemModelTester rowsTester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester groupsTester(f.state->groupsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies start after the first load, so they see only what the reload does to the
        // model. A reset or a removal would make the view build its delegates again.
        QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
        QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);

        QJsonObject answer = tagsPageSmallAnswer();
        QJsonArray data = answer.value(u"data"_s).toArray();
        QJsonObject alpha = data.at(0).toObject();
        alpha.insert(u"name"_s, u"Alpha bis"_s); // the name order stays: Alpha bis, beta, Bleu nuit, Orange vif, zeta
        data.replace(0, alpha);
        QJsonObject orange = data.at(2).toObject();
        orange.insert(u"color"_s, u"#FF3B30"_s); // the orange tag turns red
        data.replace(2, orange);
        answer.insert(u"data"_s, data);
        answerList(answer);
        QVERIFY(f.settle([&] { f.state->load(false); }));

        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 0);
        QList<int> changedRows; // only the two changed rows, in place
        // The first argument of `dataChanged` is the top-left index, so its row is the changed
        // row. In name order Alpha is row 0 and Orange vif row 3, although the latter is third in
        // the answer.
        for (const QList<QVariant>& signal : std::as_const(changed))
            changedRows.append(signal.at(0).toModelIndex().row());
        QCOMPARE(changedRows, QList<int>({ 0, 3 }));
        QCOMPARE(rows->get(0).value<Tag>().name, u"Alpha bis"_s);
        QCOMPARE(rows->get(3).value<Tag>().color, u"#FF3B30"_s);
        QStringList redNames;
        // Group 0 is red. The recoloured tag has moved into it and stands in name order, after the
        // two that were there.
        for (const QVariant& tag : f.state->groupsModel()->get(0).toMap().value(u"tags"_s).toList())
            redNames.append(tag.value<Tag>().name);
        QCOMPARE(redNames, QStringList({ u"Alpha bis"_s, u"beta"_s, u"Orange vif"_s }));
    }

    // ---- filters and orders ----

    void filters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QList<qint64>>("ids"); // in name order
        QTest::newRow("nothing") << QString() << QString() << QString() << QList<qint64> { 1, 2, 4, 3, 5 };
        // Spaces alone filter nothing out, yet `filtersActive` is still true here: the check below
        // goes by the raw text, not the trimmed one.
        QTest::newRow("spaces only") << u"   "_s << QString() << QString() << QList<qint64> { 1, 2, 4, 3, 5 };
        // Trimmed and lowered, the text is "b", which is in "beta" and "Bleu nuit" but in no other
        // name or description.
        QTest::newRow("name, any case, trimmed") << u"  B "_s << QString() << QString() << QList<qint64> { 2, 4 };
        QTest::newRow("description") << u"AGRUM"_s << QString() << QString() << QList<qint64> { 3 };
        QTest::newRow("used") << QString() << u"with_items"_s << QString() << QList<qint64> { 1, 4, 3, 5 };
        QTest::newRow("unused") << QString() << u"without_items"_s << QString() << QList<qint64> { 2 };
        // zeta has a customer count of 0, so it is left out and only Alpha, with 1, passes.
        QTest::newRow("customers (a 0 count is no use)") << QString() << u"type:customer"_s << QString() << QList<qint64> { 1 };
        QTest::newRow("imported files") << QString() << u"type:cloud_file"_s << QString() << QList<qint64> { 5 };
        // A kind the page doesn't know lets every tag through instead of emptying the list, but it
        // still counts as an active filter.
        QTest::newRow("unknown kind") << QString() << u"type:vehicle"_s << QString() << QList<qint64> { 1, 2, 4, 3, 5 };
        QTest::newRow("red, any case") << QString() << QString() << u"#FF3B30"_s << QList<qint64> { 1, 2 };
        // #0A84FF is not a palette colour, so Bleu nuit is found under the closest swatch,
        // #007AFF, and not by an exact match.
        QTest::newRow("blue takes the nearest") << QString() << QString() << u"#007AFF"_s << QList<qint64> { 4 };
        // The filters must all hold: beta contains an "a" and is red, but it is unused, so only
        // Alpha is left.
        QTest::newRow("all three") << u"a"_s << u"with_items"_s << u"#FF3B30"_s << QList<qint64> { 1 };
    }
    void filters()
    {
        QFETCH(QString, search);
        QFETCH(QString, usage);
        QFETCH(QString, color);
        QFETCH(QList<qint64>, ids);
        TagsPageFixture f(m_backend, prefsPath());
        answerList(tagsPageSmallAnswer());
        QVERIFY(f.start());
        f.state->setSearch(search);
        f.state->setUsageFilter(usage);
        // `toggleColor` switches a swatch on or off, so the rows without a colour must not call
        // it.
        if (!color.isEmpty())
            f.state->toggleColor(color);
        QCOMPARE(tagsPageIds(f.state->filtered()), ids);
        QCOMPARE(f.state->filtersActive(), !search.isEmpty() || !usage.isEmpty() || !color.isEmpty());
    }

    void orders_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("name_asc") << u"name_asc"_s << QList<qint64> { 1, 2, 4, 3, 5 };
        QTest::newRow("name_desc") << u"name_desc"_s << QList<qint64> { 5, 3, 4, 2, 1 };
        // By summed counts: zeta 4, Alpha 3, Orange vif 2, Bleu nuit 1, beta 0. The ascending row
        // is the exact reverse.
        QTest::newRow("usage_desc") << u"usage_desc"_s << QList<qint64> { 5, 1, 3, 4, 2 };
        QTest::newRow("usage_asc") << u"usage_asc"_s << QList<qint64> { 2, 4, 3, 1, 5 };
        // beta has no date and counts as the oldest, so it comes last here and first in the
        // ascending order.
        QTest::newRow("newest first, undated last") << u"created_at_desc"_s << QList<qint64> { 3, 4, 1, 5, 2 };
        QTest::newRow("oldest first, undated first") << u"created_at_asc"_s << QList<qint64> { 2, 5, 1, 4, 3 };
        // Colours follow the palette, red, orange, blue, grey, and not their hex text; within red,
        // Alpha comes before beta.
        QTest::newRow("colour, then name") << u"color"_s << QList<qint64> { 1, 2, 3, 4, 5 };
        QTest::newRow("unknown key") << u"price"_s << QList<qint64> { 1, 2, 4, 3, 5 };
        QTest::newRow("cleared") << QString() << QList<qint64> { 1, 2, 4, 3, 5 };
    }
    void orders()
    {
        QFETCH(QString, key);
        QFETCH(QList<qint64>, ids);
        TagsPageFixture f(m_backend, prefsPath());
        answerList(tagsPageSmallAnswer());
        QVERIFY(f.start());
        // Starts from the reverse order, so a key that ends in name order has to change something.
        // Without this, an ignored "cleared" would pass.
        f.state->setSortKey(u"name_desc"_s);
        f.state->setSortKey(key);
        // An unknown key is kept as it is and merely sorts by name, while an empty one is replaced
        // by "name_asc".
        QCOMPARE(f.state->sortKey(), key.isEmpty() ? u"name_asc"_s : key);
        QCOMPARE(tagsPageIds(f.state->filtered()), ids);
    }

    void colourBarAndGroups()
    {
        TagsPageFixture f(m_backend, prefsPath());
        answerList(tagsPageSmallAnswer());
        QVERIFY(f.start());
        f.state->setUsageFilter(u"with_items"_s); // the bar counts every loaded tag, the groups only the filtered
        f.state->toggleColor(u"#FF3B30"_s);
        const QVariantList bar = f.state->colorBar();
        // One swatch per palette entry, including those without tags.
        QCOMPARE(bar.size(), 12);
        QList<int> counts;
        for (const QVariant& swatch : bar)
            counts.append(swatch.toMap().value(u"count"_s).toInt());
        // Red has 2 although beta is unused and the filter asks for used tags. Orange is at index
        // 1, the blue at 6 by nearest colour, the grey at 11.
        QCOMPARE(counts, QList<int>({ 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 }));
        QVERIFY(bar.at(0).toMap().value(u"chosen"_s).toBool());
        QVERIFY(!bar.at(6).toMap().value(u"chosen"_s).toBool());

        // Both filters must go before the groups are read, since these hold filtered tags only:
        // with them on, Alpha alone would remain.
        f.state->setUsageFilter(QString());
        f.state->clearColor();
        f.state->setGroupByColor(true);
        const QVariantList groups = f.state->groupsModel()->values();
        QStringList labels;
        for (const QVariant& group : groups)
            labels.append(group.toMap().value(u"label"_s).toString());
        // Only colours that have tags form a group, in palette order: four groups out of twelve
        // swatches.
        QCOMPARE(labels, QStringList({ u"Rouge"_s, u"Orange"_s, u"Bleu"_s, u"Gris"_s }));
        const QVariantMap red = groups.first().toMap();
        QCOMPARE(red.value(u"tagCount"_s).toInt(), 2);
        // Items are summed over the group's tags: Alpha brings 2 + 1, beta nothing.
        QCOMPARE(red.value(u"itemCount"_s).toInt(), 3);
        QCOMPARE(red.value(u"tags"_s).toList().first().value<Tag>().name, u"Alpha"_s);
    }

    // ---- pages ----

    void whatGoesBackToPageOne_data()
    {
        // Changing what is listed or how many fit on a page goes back to page 1; sorting, grouping
        // and clearing the colour keep the page.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("page");
        QTest::newRow("search") << u"search"_s << 1;
        QTest::newRow("usage") << u"usage"_s << 1;
        QTest::newRow("swatch") << u"swatch"_s << 1;
        QTest::newRow("chosen swatch again") << u"swatch again"_s << 1;
        QTest::newRow("page size") << u"page size"_s << 1;
        QTest::newRow("sort") << u"sort"_s << 2;
        QTest::newRow("all colours") << u"all colours"_s << 2;
        QTest::newRow("group switch") << u"group"_s << 2;
    }
    void whatGoesBackToPageOne()
    {
        QFETCH(QString, control);
        QFETCH(int, page);
        TagsPageFixture f(m_backend, prefsPath());
        // Sixty unused tags named "Tag …" make three pages of 25. The search and usage filters
        // used here match all of them and 50 per page still gives two pages, so page 2 would
        // exist: going to page 1 is a reset, not a clamp.
        answerList(tagsPageManyAnswer(60));
        QVERIFY(f.start());
        // The swatch is chosen before `setPage`, because choosing it goes back to page 1 itself
        // and would hide what the control under test does.
        if (control == "all colours"_L1 || control == "swatch again"_L1)
            f.state->toggleColor(tagPalette().at(1).hex);
        f.state->setPage(2);
        if (control == "search"_L1)
            f.state->setSearch(u"Tag"_s);
        else if (control == "usage"_L1)
            f.state->setUsageFilter(u"without_items"_s);
        else if (control == "swatch"_L1)
            f.state->toggleColor(tagPalette().at(1).hex);
        else if (control == "swatch again"_L1)
            f.state->toggleColor(tagPalette().at(1).hex);
        else if (control == "page size"_L1)
            f.state->setPerPage(50);
        else if (control == "sort"_L1)
            f.state->setSortKey(u"name_desc"_s);
        else if (control == "all colours"_L1)
            f.state->clearColor();
        else if (control == "group"_L1)
            f.state->setGroupByColor(true);
        // For "all colours", page 2 was asked for while the swatch left five tags, a single page.
        // It must still read 2 once the colour is cleared.
        QCOMPARE(f.state->page(), page);
        if (control == "swatch again"_L1 || control == "all colours"_L1)
            QVERIFY(f.state->colorFilter().isEmpty());
    }

    void pagesOfRows_data()
    {
        QTest::addColumn<int>("tags");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<int>("pages");
        QTest::newRow("25: no bar") << 25 << 25 << false << 1;
        QTest::newRow("26: bar") << 26 << 25 << true << 2;
        // The bar depends on there being more than 25 tags, not on the number of pages, so the
        // user can still go back to a smaller page size.
        QTest::newRow("26 by 50: bar still") << 26 << 50 << true << 1;
        QTest::newRow("60") << 60 << 25 << true << 3;
    }
    void pagesOfRows()
    {
        QFETCH(int, tags);
        QFETCH(int, perPage);
        QFETCH(bool, bar);
        QFETCH(int, pages);
        TagsPageFixture f(m_backend, prefsPath());
        answerList(tagsPageManyAnswer(tags));
        QVERIFY(f.start());
        f.state->setPerPage(perPage);
        QCOMPARE(f.state->paginationVisible(), bar);
        QCOMPARE(f.state->pageCount(), pages);
        f.state->setPage(pages);
        // Rows on the last page: 26 - 1 * 25 = 1 for 26 tags, and 60 - 2 * 25 = 10 for 60.
        QCOMPARE(f.state->pageRows().size(), tags - (pages - 1) * perPage);
        QCOMPARE(f.state->pageRows().last().name, u"Tag %1"_s.arg(tags));
    }

    void selectionAcrossPages()
    {
        TagsPageFixture f(m_backend, prefsPath());
        answerList(tagsPageManyAnswer(60));
        QVERIFY(f.start());
        // Selects across all pages, not just the 25 rows on screen.
        f.state->selectAllFiltered();
        QCOMPARE(f.state->selectionCount(), 60);
        f.state->setPage(2);
        QVERIFY(f.state->pageAllSelected());
        // Ticking the header box replaces the selection: the 60 become the 25 of page 2, ids 126
        // to 150.
        f.state->selectPage(true); // the header box: only this page's 25
        QCOMPARE(f.state->selectionCount(), 25);
        QCOMPARE(f.state->selectionOrder().first(), 126);
        f.state->setPage(1);
        // With nothing of page 1 selected the header box is neither full nor partial, even though
        // 25 tags are selected elsewhere.
        QVERIFY(!f.state->pageAllSelected());
        QVERIFY(!f.state->pagePartlySelected());
        f.state->setRowSelected(101, true);
        QVERIFY(f.state->pagePartlySelected());
        // Leaves nine tags, "Tag 01" to "Tag 09", while the selection stays at 25 + 1 = 26.
        f.state->setSearch(u"Tag 0"_s); // filters leave the selection alone
        QCOMPARE(f.state->selectionCount(), 26);
        // Unticking clears the whole selection, including the selected tags that the search now
        // hides.
        f.state->selectPage(false);
        QCOMPARE(f.state->selectionCount(), 0);
    }

    // ---- the writes ----

    void deleteOneTagThenStayInRange()
    {
        // 26 tags at 25 per page put exactly one on page 2, so deleting it empties that page.
        growShopTags(26);
        TagsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->loadedCount(), 26);
        f.state->setPage(2);
        const Tag last = f.state->pageRows().last();
        QCOMPARE(f.state->pageRows().size(), 1);
        // A successful delete reads the list again, and the counts below are those of the new
        // list.
        QVERIFY(f.settle([&] { f.state->deleteTag(last); }));
        QCOMPARE(m_dialogs.opened, 1);
        QVERIFY(m_dialogs.confirmMessage.startsWith(u"Êtes-vous sûr de vouloir supprimer le tag \""_s + last.name + u"\" ?\nLa suppression de ce tag"_s));
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, kTagsPageList + u'/' + QString::number(last.id)).size(), 1);
        QCOMPARE(lastToast(), u"Tag supprimé avec succès"_s);
        QCOMPARE(f.state->loadedCount(), 25);
        QCOMPARE(f.state->page(), 1); // the emptied last page is left for the one before
        QCOMPARE(f.state->pageRows().size(), 25);
    }

    void deleteAskedAndRefused_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("status"); // 0: no fault; -1: the connection drops before the answer
        QTest::addColumn<QString>("toast"); // empty: none
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("cancelled") << QVariant(false) << 0 << QString() << true;
        // An invalid QVariant stands for a dialog closed without an answer, which must count as a
        // refusal to delete.
        QTest::newRow("dismissed") << QVariant() << 0 << QString() << true;
        // The server's own message is shown as the toast, unlike a failed load, which has a fixed
        // text.
        QTest::newRow("refused") << QVariant(true) << 422 << u"Étiquette verrouillée."_s << true;
        // No toast for an expired session: the sign-out is the only visible effect.
        QTest::newRow("expired") << QVariant(true) << 401 << QString() << false;
        QTest::newRow("no answer") << QVariant(true) << -1 << u"Une erreur est survenue. Réessayez."_s << true;
    }
    void deleteAskedAndRefused()
    {
        QFETCH(QVariant, answer);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(bool, signedIn);
        TagsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const Tag tag = f.state->filtered().first();
        const QString path = kTagsPageList + u'/' + QString::number(tag.id);
        if (status > 0)
            m_backend.setFault(u"DELETE"_s, path, Fault::json(status, QJsonObject { { u"message"_s, u"Étiquette verrouillée."_s } }));
        else if (status < 0)
            m_backend.setFault(u"DELETE"_s, path, Fault::drop());
        // Set after `start`, so it applies only to the confirmation of the delete.
        m_dialogs.answer = answer;
        // Created just before the delete so that it counts only the toasts shown from here on.
        const ToastsSince toasts;
        QSignalSpy loads(f.state.get(), &TagsPageState::loaded);
        // Awaits the task itself, because none of these cases reloads the list and there would be
        // no `loaded` signal to wait for.
        await(f.state->doDelete(tag));
        // A dropped connection still counts as one request: the backend received it and gave no
        // answer. Without a confirmation nothing is sent.
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, path).size(), status ? 1 : 0);
        if (toast.isEmpty())
            QCOMPARE(toasts.count(), 0);
        else
            QCOMPARE(lastToast(), toast);
        QTRY_COMPARE(f.session.state() == SessionState::signedIn, signedIn);
        // Leaves time for an unwanted reload to show up; checking at once could miss it.
        QTest::qWait(50);
        QCOMPARE(loads.size(), 0); // nothing is read again
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTagsPageList).size(), 1);
    }

    void bulkDelete()
    {
        TagsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QList<Tag> rows = f.state->filtered();
        // Selected as third, first, second, to show that the ids are sent in the order of
        // selection and not in that of the rows.
        f.state->setRowSelected(rows.at(2).id, true);
        f.state->setRowSelected(rows.at(0).id, true);
        f.state->setRowSelected(rows.at(1).id, true);
        QVERIFY(f.settle([&] { f.state->bulkDelete(); }));
        QCOMPARE(m_dialogs.confirmMessage, u"Êtes-vous sûr de vouloir supprimer 3 tag(s) ?"_s);
        const auto sent = m_backend.requestsTo(u"POST"_s, kTagsPageBulk);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().value(u"ids"_s).toArray(), QJsonArray({ rows.at(2).id, rows.at(0).id, rows.at(1).id }));
        QCOMPARE(lastToast(), u"3 tag(s) supprimé(s) avec succès"_s);
        QCOMPARE(f.state->selectionCount(), 0);
        // One request deletes all three, and the reload brings 9 - 3 = 6 tags.
        QCOMPARE(f.state->loadedCount(), 6);
    }

    void bulkDeleteWithAPartialFailure()
    {
        TagsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QList<Tag> rows = f.state->filtered();
        QVERIFY(m_backend.data().update(u"tags"_s, rows.at(1).id, QJsonObject { { u"protected"_s, true } }));
        for (int i = 0; i < 3; ++i)
            f.state->setRowSelected(rows.at(i).id, true);
        QVERIFY(f.settle([&] { f.state->bulkDelete(); }));
        // The toast counts the failures only, not the two tags that were deleted.
        QCOMPARE(lastToast(), u"1 étiquette(s) n'ont pas pu être supprimée(s)."_s);
        // The list shows what the backend kept, and the selection the selected tag that is left.
        QCOMPARE(f.state->loadedCount(), 7);
        QCOMPARE(f.state->selectionOrder(), QList<qint64>({ rows.at(1).id }));
    }

    // A bulk delete that gets no answer says so; the list is not read again and the selection stays.
    void bulkDeleteWithoutAnAnswer()
    {
        TagsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QList<Tag> rows = f.state->filtered();
        f.state->setRowSelected(rows.at(0).id, true);
        f.state->setRowSelected(rows.at(1).id, true);
        m_backend.setFault(u"POST"_s, kTagsPageBulk, Fault::drop());
        // Awaited directly, since without an answer there is no reload to wait for. The kept
        // selection lets the user try again.
        await(f.state->doBulkDelete());
        QCOMPARE(lastToast(), u"Une erreur est survenue. Réessayez."_s);
        QCOMPARE(f.state->selectionCount(), 2);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTagsPageList).size(), 1);
    }

    void bulkDeleteThatSendsNothing_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("apiMissing");
        QTest::addColumn<QString>("toast"); // empty: none
        QTest::addColumn<int>("confirms");
        // The selection is checked before the confirmation, so no dialog opens.
        QTest::newRow("nothing selected") << false << QVariant(true) << false << u"Veuillez sélectionner au moins un tag"_s << 0;
        QTest::newRow("cancelled") << true << QVariant(false) << false << QString() << 1;
        // Here too the user is told before being asked: no dialog opens, although one would have
        // been accepted.
        QTest::newRow("api missing") << true << QVariant(true) << true << u"Disponible prochainement"_s << 0;
    }
    void bulkDeleteThatSendsNothing()
    {
        QFETCH(bool, select);
        QFETCH(QVariant, answer);
        QFETCH(bool, apiMissing);
        QFETCH(QString, toast);
        QFETCH(int, confirms);
        TagsPageFixture f(m_backend, prefsPath());
        if (apiMissing)
            m_backend.setFault(u"GET"_s, kTagsPageList, Fault::json(405, QJsonObject { { u"message"_s, u"Method not allowed"_s } }));
        QVERIFY(f.start());
        // The id is selected even when the API is absent and no row was loaded, so that case gets
        // past the check for an empty selection.
        if (select)
            f.state->setRowSelected(1, true);
        m_dialogs.answer = answer;
        const ToastsSince toasts;
        await(f.state->doBulkDelete());
        QCOMPARE(m_dialogs.opened, confirms);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kTagsPageBulk).size(), 0);
        if (toast.isEmpty())
            QCOMPARE(toasts.count(), 0);
        else
            QCOMPARE(lastToast(), toast);
        // None of these outcomes touches the selection.
        QCOMPARE(f.state->selectionCount(), select ? 1 : 0);
    }

    void createAndEditReloadOnlyAfterASave_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("apiMissing");
        QTest::addColumn<int>("formCalls");
        QTest::addColumn<int>("reloads");
        QTest::newRow("create, saved") << false << true << false << 1 << 1;
        QTest::newRow("create, closed") << false << false << false << 1 << 0;
        // Creating stops at the toast before the form opens, so the prepared save is never used.
        // Editing, below, still opens the form in the same situation.
        QTest::newRow("create without the api: the toast") << false << true << true << 0 << 0;
        QTest::newRow("edit, saved") << true << true << false << 1 << 1;
        QTest::newRow("edit, closed") << true << false << false << 1 << 0;
        QTest::newRow("edit without the api: the form refuses itself") << true << false << true << 1 << 0;
    }
    void createAndEditReloadOnlyAfterASave()
    {
        QFETCH(bool, edit);
        QFETCH(bool, saved);
        QFETCH(bool, apiMissing);
        QFETCH(int, formCalls);
        QFETCH(int, reloads);
        TagsPageFixture f(m_backend, prefsPath());
        if (apiMissing)
            m_backend.setFault(u"GET"_s, kTagsPageList, Fault::json(404, QJsonObject { { u"message"_s, u"Route could not be found."_s } }));
        else
            answerList(tagsPageSmallAnswer());
        QVERIFY(f.start());
        Tag tag;
        tag.id = 1;
        tag.name = u"Alpha"_s;
        if (saved)
            f.formAnswer = tag;
        // Created after `start`, so the first load is not counted and the size is the number of
        // reloads.
        QSignalSpy loads(f.state.get(), &TagsPageState::loaded);
        if (edit)
            await(f.state->doEdit(tag));
        else
            await(f.state->doCreate(QString()));
        QCOMPARE(f.formCalls, formCalls);
        // A form that was opened gets a tag only when editing; for a creation the optional must be
        // empty. If it never opened, there is nothing to compare.
        if (formCalls)
            QCOMPARE(f.formTag.has_value(), edit);
        // A reload is waited for through its signal; where none is expected, a short wait gives a
        // stray one the chance to be counted.
        if (reloads)
            QVERIFY(loads.wait(5000));
        else
            QTest::qWait(50);
        QCOMPARE(loads.size(), reloads);
        if (apiMissing && !edit)
            QCOMPARE(lastToast(), u"Disponible prochainement"_s);
    }

    void tourOpensTheFormWithAName()
    {
        TagsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The form closes with a tag, as after a save. A creation from the page would then reload;
        // through the handle it must not.
        f.formAnswer = f.state->tags().first();
        int searches = 0;
        // `setOpeners` gets a whole new set, so the form opener is given again next to the search
        // one, with the same recording as in the fixture.
        TagsPageOpeners openers;
        openers.form = [&f](QPointer<PageContext>, std::optional<Tag> tag, QString name) -> QCoro::Task<std::optional<Tag>> {
            ++f.formCalls;
            f.formTag = tag;
            f.formName = name;
            co_return f.formAnswer;
        };
        openers.search = [&searches](QPointer<PageContext>) { ++searches; };
        f.state->setOpeners(openers);
        TagsPageDemoHandle handle;
        // The handle may be used before a page exists; the call is then ignored and not kept for
        // later.
        handle.openForm(u"Urgent"_s); // no page state: nothing
        QCOMPARE(f.formCalls, 0);
        handle.setPageState(f.state.get());
        QSignalSpy loads(f.state.get(), &TagsPageState::loaded);
        handle.openForm(u"Urgent"_s);
        QCOMPARE(f.formCalls, 1);
        QCOMPARE(f.formName, u"Urgent"_s);
        // The name is passed on with no tag, so the form opens as a creation filled in with that
        // name.
        QVERIFY(!f.formTag);
        handle.openSearch();
        QCOMPARE(searches, 1);
        QTest::qWait(50);
        QCOMPARE(loads.size(), 0); // the form's result is not waited for
        // Destroys the state while the handle still refers to it. The handle has to notice, so the
        // next call does nothing and the count stays at 1.
        f.state.reset();
        handle.openSearch(); // the page is gone
        QCOMPARE(searches, 1);
    }
};

ORVANTIS_TEST_MAIN(TestTagsPage)
#include "tst_tags_page.moc"
