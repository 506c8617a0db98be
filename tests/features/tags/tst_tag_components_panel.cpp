#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/tags/entity_tags_card.h"
#include "features/tags/tag_colors.h"
#include "features/tags/tag_select_panel.h"
#include "features/tags/tag_selection.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TagPanelTest {

// The object names are the handles that find() uses, so renaming one breaks the lookups below. The
// picker works on the TagSelection declared beside it, which lets a test read the picker's result
// from that object. The overlay host comes last because later QML siblings are stacked above
// earlier ones, so popovers cover the controls.
const QByteArray controlsScene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Tags\nItem {\n"
                                 "    TagSelection { id: selection; objectName: \"selection\" }\n"
                                 "    Column { x: 400; width: 500; spacing: 20\n"
                                 "        TagPicker { objectName: \"picker\"; width: 500; selection: selection }\n"
                                 "        TagFilterButton { objectName: \"filter\"; selectedIds: [] }\n"
                                 "        EntityTagsCard { objectName: \"card\"; width: 500; taggableType: \"customer\"; recordId: 104 }\n"
                                 "    }\n"
                                 "    ZvOverlayHost { anchors.fill: parent }\n}\n";

// The default colour suits tests that don't look at colours; those that check the proposed colour
// pass one for each tag.
QJsonObject tagJson(qint64 id, const QString& name, const QString& color = u"#FF3B30"_s)
{
    return QJsonObject { { u"id"_s, id }, { u"name"_s, name }, { u"color"_s, color } };
}

// Ids come back in row order, so a comparison with a list checks the order of the rows as well as
// which ones are shown.
QList<qint64> rowIds(const TagSelectPanelState& panel)
{
    QList<qint64> ids;
    for (const QVariant& row : panel.rows()->values())
        ids.append(row.toMap().value(u"id"_s).toLongLong());
    return ids;
}

// Emits the item's clicked signal directly, without a mouse event, so position and animation play
// no part. Emitting a signal would also get past a disabled button, hence the check of the
// property first. A failed QVERIFY leaves only this helper; the calling test runs on, already
// marked as failed.
void press(QQuickItem* item)
{
    QVERIFY(item);
    QVERIFY(!item->property("disabled").toBool());
    QVERIFY(QMetaObject::invokeMethod(item, "clicked"));
}

} // namespace TagPanelTest

/** The tag select panel's search, creation and reset, and the picker, filter button and tags card around it, against the stand-in. */
class TestTagComponentsPanel : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order: scene, services, directory, backend. The services
    // thus go while the backend they talk to and the folder with their preferences still exist.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    // Null until pickerFilterButtonAndCard builds it, so code that runs for every test has to
    // allow for a missing scene.
    std::unique_ptr<QmlScene> m_scene;

    TagsRepository& tags() const { return m_services->repositories().tags; }
    [[nodiscard]] static QString lastToast()
    {
        // Answers an empty string when there is no toast. Nothing here empties the list between
        // tests, so an earlier test's toast can still be the last one; tests that wait for a
        // message need a text the previous step did not show.
        const auto entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? QString() : entries.last().message;
    }
    /** The stand-in lists just these tags. */
    void listOnly(const QJsonArray& list)
    {
        // The fault is in place just for the one forced read that fills the repository's cache,
        // and panels opened afterwards show that cached list. Since clearFaults() drops every
        // fault, a test that needs one of its own must set it after calling this.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags"_s, Fault::json(200, QJsonObject { { u"data"_s, list } }));
        await(tags().all(true));
        m_backend.clearFaults();
    }
    // Returns a panel that has finished loading, with the given ids already ticked. Creation and
    // ticks are set before the context because setting the context starts the load.
    std::unique_ptr<TagSelectPanelState> openPanel(bool creationAllowed, QSet<qint64> selected = {})
    {
        auto panel = std::make_unique<TagSelectPanelState>();
        panel->setCreationAllowed(creationAllowed);
        panel->setSelectedIds(selected);
        panel->setContext(&m_services->pageContext()); // the tags load
        // On failure QTRY_VERIFY executes a bare return, which does not compile in a function that
        // returns a value, so it sits in a lambda. A timeout therefore marks the test as failed
        // but still hands back the panel.
        [&] { QTRY_VERIFY(!panel->loading()); }();
        return panel;
    }
    void closeAll()
    {
        // Dismissing a request does not remove its panel at once. Waiting until the panel state is
        // gone keeps the next find() from returning the old panel. Without a scene the condition
        // holds immediately.
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene || !m_scene->find(u"tagSelectPanelState"_s), 5000);
    }
    // Gives null for an item that is missing or not visible, which is what the negated checks rely
    // on.
    QQuickItem* item(const QString& name) const { return findVisibleItem(m_scene->root(), name); }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend has to be listening before its base URL is handed to the services. The tests
        // then need the signed-in session, so setup waits up to ten seconds for it.
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        // Registers the test object itself as toast host, as no scene exists yet; cleanupTestCase
        // takes it off again.
        ZvToasts::instance()->attachHost(this);
    }
    void init() { m_backend.clearRequests(); }
    void cleanup()
    {
        // Qt Test runs this after each test function and each data row, including failed ones, so
        // no fault or open panel reaches the next one.
        m_backend.clearFaults();
        closeAll();
    }
    void cleanupTestCase()
    {
        // The scene is released before the services so that no QML control outlives them.
        ZvToasts::instance()->detachHost(this);
        m_scene.reset();
        m_services.reset();
    }

    // ---- the panel ----

    void searchAndCreationOffer_data()
    {
        // The listed ids refer to the three tags planted by the test: 1 Promo, 2 Horeca, 3
        // Approvisionnement. The last two columns are the two possible notices below the rows, and
        // no row expects both.
        QTest::addColumn<bool>("creationAllowed");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qint64>>("listed");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("nothingFound");
        QTest::newRow("empty") << true << QString() << QList<qint64> { 1, 2, 3 } << false << false;
        QTest::newRow("spaces only") << true << u"   "_s << QList<qint64> { 1, 2, 3 } << false << false;
        // " PRO" is trimmed and compared without case, so it is found in "Promo" and inside
        // "Approvisionnement", giving 1 and 3. No tag is called exactly "pro", so creation is
        // offered next to the matches.
        QTest::newRow("part of two names") << true << u" PRO"_s << QList<qint64> { 1, 3 } << true << false;
        // An exact match apart from case counts as the same name, so there is nothing to create.
        QTest::newRow("existing name, other case") << true << u"promo"_s << QList<qint64> { 1 } << false << false;
        QTest::newRow("unknown, creation allowed") << true << u"Saison"_s << QList<qint64>() << true << false;
        // The same query as the row above, but without permission to create: the "nothing found"
        // notice takes the place of the creation row.
        QTest::newRow("unknown, no creation") << false << u"Saison"_s << QList<qint64>() << false << true;
        QTest::newRow("part of a name, no creation") << false << u"pro"_s << QList<qint64> { 1, 3 } << false << false;
    }
    void searchAndCreationOffer()
    {
        QFETCH(bool, creationAllowed);
        QFETCH(QString, query);
        QFETCH(QList<qint64>, listed);
        QFETCH(bool, create);
        QFETCH(bool, nothingFound);
        listOnly(QJsonArray { TagPanelTest::tagJson(1, u"Promo"_s), TagPanelTest::tagJson(2, u"Horeca"_s), TagPanelTest::tagJson(3, u"Approvisionnement"_s) });
        auto panel = openPanel(creationAllowed);
        // The tester watches the model from here on and fails the test if filtering inserts,
        // removes or resets rows in a way that breaks the item model contract.
        QAbstractItemModelTester tester(panel->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        panel->setQuery(query);
        QCOMPARE(TagPanelTest::rowIds(*panel), listed);
        QCOMPARE(panel->showCreate(), create);
        QCOMPARE(panel->showNothingFound(), nothingFound);
        // Enter creates only where the creation row shows (a blank query never does).
        panel->submitSearch();
        if (create) {
            // Waited for: the creation may still be on its way to the backend (and would count in the next row).
            QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags"_s).size(), 1);
        } else {
            // That a request was not sent can't be polled for, so the test allows 100 ms for one
            // to arrive before counting.
            QTest::qWait(100);
            QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags"_s).size(), 0);
        }
    }

    void noTagsAtAll()
    {
        listOnly(QJsonArray {});
        auto panel = openPanel(true);
        // With no tags the notice shows even for an empty query. Typing a name swaps it for the
        // creation row, and with no colour in use the first palette colour is proposed.
        QVERIFY(panel->showNothingFound());
        panel->setQuery(u"Nouveau"_s);
        QVERIFY(!panel->showNothingFound());
        QVERIFY(panel->showCreate());
        QCOMPARE(panel->createColor(), u"#FF3B30"_s);
    }

    void tickingTellsEachChange()
    {
        listOnly(QJsonArray { TagPanelTest::tagJson(1, u"Promo"_s), TagPanelTest::tagJson(2, u"Horeca"_s) });
        // Opens with tag 2 ticked, so toggling 1 and then 2 goes from {2} to {1, 2} to {1},
        // covering both a tick and an untick.
        auto panel = openPanel(false, { 2 });
        QAbstractItemModelTester tester(panel->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Attached after the list has loaded, so the initial fill does not count. A reset during
        // ticking would make a view rebuild its rows, which is why the count must stay at zero.
        QSignalSpy reset(panel->rows(), &QAbstractItemModel::modelReset);
        QSignalSpy toggled(panel.get(), &TagSelectPanelState::toggled);
        QSignalSpy cleared(panel.get(), &TagSelectPanelState::cleared);
        QVERIFY(!panel->showClear()); // no clear action given
        panel->setClearable(true);
        QVERIFY(panel->showClear());
        panel->toggle(1);
        panel->toggle(2);
        QCOMPARE(panel->ticked(), QSet<qint64> { 1 });
        QCOMPARE(panel->rows()->get(0).toMap().value(u"ticked"_s).toBool(), true); // the rows follow the ticks in place
        QCOMPARE(panel->rows()->get(1).toMap().value(u"ticked"_s).toBool(), false);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(toggled.size(), 2);
        // The signal carries the whole tag, also for the untick, so a receiver can show its name
        // without looking it up.
        QCOMPARE(toggled.at(1).first().value<Tag>().name, u"Horeca"_s);
        // Clearing sends its own signal once and hides the clear action again, although clearable
        // is still set: the action needs something ticked as well.
        panel->clear();
        QVERIFY(panel->ticked().isEmpty());
        QVERIFY(!panel->showClear());
        QCOMPARE(cleared.size(), 1);
    }

    void createdTagIsAppendedAndTicked()
    {
        // The two tags take #FF3B30 and #FF9500, which makes #FFCC00 the next free palette colour.
        listOnly(QJsonArray { TagPanelTest::tagJson(1, u"Promo"_s, u"#FF3B30"_s), TagPanelTest::tagJson(2, u"Horeca"_s, u"#FF9500"_s) });
        auto panel = openPanel(true, { 1 });
        QAbstractItemModelTester tester(panel->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        TagSelection selection;
        // Wired as a control would do it, so the selection learns of the new tag through the
        // toggled signal alone.
        connect(panel.get(), &TagSelectPanelState::toggled, &selection, &TagSelection::toggleTag);
        panel->setQuery(u"  Vendanges  "_s);
        QCOMPARE(panel->createColor(), u"#FFCC00"_s); // the first colour the two tags leave free
        // A colour chosen by hand replaces the proposal, and the request below has to carry this
        // one.
        panel->chooseColor(u"#5856D6"_s);
        panel->create();
        panel->create(); // a second one while the first runs is refused
        // The flag is already set when create() returns, before any answer has come, and that is
        // what lets the second call be refused.
        QVERIFY(panel->creating());
        QTRY_VERIFY(!panel->creating());
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().value(u"name"_s).toString(), u"Vendanges"_s);
        QCOMPARE(sent.first().json().value(u"color"_s).toString(), u"#5856D6"_s);
        QVERIFY2(panel->tags().last().name == u"Vendanges"_s, qPrintable(lastToast()));
        // The id is assigned by the backend, so it is read from the panel instead of being written
        // here.
        const qint64 id = panel->tags().last().id;
        QCOMPARE(panel->ticked(), (QSet<qint64> { 1, id }));
        // All three rows are listed because the successful creation empties the query; with
        // "Vendanges" still typed, the first two would be filtered out.
        QCOMPARE(TagPanelTest::rowIds(*panel), (QList<qint64> { 1, 2, id }));
        QVERIFY(panel->query().isEmpty());
        // The hand-picked colour is dropped after the creation and a fresh proposal is worked out
        // from the list that now includes the new tag.
        QCOMPARE(panel->createColor(), nextTagColor(panel->tags()));
        // The panel has two ticks but the selection holds one tag: the tick on 1 was given at
        // opening and sent no toggled signal.
        QCOMPARE(selection.value().size(), 1);
        QCOMPARE(selection.value().first().id, id);
    }
    // The two messages differ, so waiting for the second row's toast can't succeed on the one left
    // by the first.
    void createRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("validation") << 422 << u"Ce tag existe déjà."_s;
        QTest::newRow("server") << 500 << u"Erreur serveur"_s;
    }
    void createRefused()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        listOnly(QJsonArray { TagPanelTest::tagJson(1, u"Promo"_s) });
        auto panel = openPanel(true);
        QSignalSpy toggled(panel.get(), &TagSelectPanelState::toggled);
        // Set after listOnly(), which would have cleared it.
        m_backend.setFault(u"POST"_s, u"/api/mobile/tags"_s, Fault::json(status, QJsonObject { { u"message"_s, message } }));
        panel->setQuery(u"Saison"_s);
        panel->chooseColor(u"#AF52DE"_s);
        panel->submitSearch();
        QTRY_COMPARE(lastToast(), message);
        QVERIFY(!panel->creating());
        // After a refusal the typed name and the chosen colour stay, so the user can try again; no
        // tag is added and no tick is reported.
        QCOMPARE(panel->query(), u"Saison"_s);
        QCOMPARE(panel->createColor(), u"#AF52DE"_s);
        QCOMPARE(toggled.size(), 0);
        QCOMPARE(panel->tags().size(), 1);
    }

    // ---- the controls in QML ----

    void controlsFollowAvailability()
    {
        // A session whose tags API is not known yet: the controls wait, then follow the probe.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags"_s, Fault::delay(400));
        tags().clearShopCaches();
        // This context has a repository and a preferences file of its own, so what the shared
        // services already learned about the tags API does not count here.
        TestPageContext fresh(m_backend, m_dir.filePath(u"fresh.ini"_s));
        QCOMPARE(fresh.repositories.tags.availability(), TagsRepository::Availability::Undecided);
        TagsAvailabilityWatch watch;
        watch.setContext(&fresh.context);
        // Undetermined and unavailable are separate answers: before the probe the watch reports
        // that it doesn't know yet, and available() is still false.
        QVERIFY(watch.undetermined() && !watch.available());
        QSignalSpy changed(&watch, &TagsAvailabilityWatch::availableChanged);
        // Starts the probe. The 400 ms delay keeps the answer away long enough for the undecided
        // state to be a real stage.
        watch.settle();
        QTRY_VERIFY(watch.available());
        QVERIFY(changed.size() >= 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags"_s).size(), 1);
        watch.settle(); // known now: nothing more is asked
        QTest::qWait(50);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags"_s).size(), 1);
    }

    void pickerFilterButtonAndCard()
    {
        await(tags().all(true));
        m_scene = std::make_unique<QmlScene>(1280, 900);
        QVERIFY2(m_scene->load(TagPanelTest::controlsScene), qPrintable(m_scene->errors().join(u'\n')));
        QTest::qWait(300);
        closeAll(); // whatever opened by itself
        auto* selection = qobject_cast<TagSelection*>(m_scene->find(u"selection"_s));
        QVERIFY(selection);
        QCOMPARE(item(u"tagPickerAddLabel"_s)->property("text").toString(), u"Ajouter un tag"_s);
        QVERIFY(!item(u"tagPickerHint"_s));

        // The picker: a click on a row ticks it into the selection at once; the chip's cross takes it out.
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(u"picker"_s), "open"));
        TagSelectPanelState* panel = nullptr;
        // The lookup is repeated inside the condition because the panel state appears some time
        // after open(); the pointer stays null until then.
        QTRY_VERIFY((panel = qobject_cast<TagSelectPanelState*>(m_scene->find(u"tagSelectPanelState"_s))) && !panel->loading());
        QVERIFY(panel->creationAllowed());
        QTRY_VERIFY(item(u"tagSelectRow"_s));
        // The popover's entrance has ended: the row stands still where the click lands (a slow machine takes longer).
        QPointF rowCentre(-1, -1);
        QTRY_VERIFY_WITH_TIMEOUT(itemAtRest(item(u"tagSelectRow"_s), rowCentre), 10000);
        // A real click at the row's position in the window, so the popover's hit area is tested
        // too, unlike with press().
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(item(u"tagSelectRow"_s)));
        QTRY_COMPARE(selection->count(), 1);
        QCOMPARE(selection->value().first().id, panel->tags().first().id);
        // The popover has to be gone before the next click, which is meant for the chip
        // underneath.
        closeAll();
        QQuickItem* cross = findVisibleItem(m_scene->find(u"picker"_s)->property("parent").value<QQuickItem*>(), u"tagChipRemove"_s);
        QVERIFY(cross);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(cross));
        QTRY_COMPARE(selection->count(), 0);

        // The filter button: no creation, each tick sends the new set, "Réinitialiser" an empty one.
        QObject* filter = m_scene->find(u"filter"_s);
        // The signal is declared in QML and has no C++ member pointer, so the spy needs the string
        // form.
        QSignalSpy changed(filter, SIGNAL(changed(QVariant)));
        QVERIFY(QMetaObject::invokeMethod(filter, "open"));
        QTRY_VERIFY((panel = qobject_cast<TagSelectPanelState*>(m_scene->find(u"tagSelectPanelState"_s))) && !panel->loading());
        QVERIFY(!panel->creationAllowed());
        panel->setQuery(u"Inconnu"_s);
        QVERIFY(!panel->showCreate());
        panel->setQuery(QString());
        QVERIFY(!item(u"tagSelectReset"_s));
        const qint64 first = panel->tags().at(0).id;
        const qint64 second = panel->tags().at(1).id;
        panel->toggle(first);
        panel->toggle(second);
        QCOMPARE(changed.size(), 2);
        // Each signal carries the full set: the first tick sends [first], the second [first,
        // second].
        QCOMPARE(changed.last().first().toList(), (QVariantList { first, second }));
        QTRY_VERIFY(item(u"tagSelectReset"_s));
        TagPanelTest::press(item(u"tagSelectReset"_s));
        QCOMPARE(changed.size(), 3);
        QVERIFY(changed.last().first().toList().isEmpty());
        closeAll();
    }

    void filterButtonLabel_data()
    {
        // Runs on the scene left by pickerFilterButtonAndCard. Each row sets both properties, so
        // nothing carries over from the row before.
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<bool>("iconOnly");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QVariantList() << false << u"Tags"_s;
        QTest::newRow("three") << QVariantList { 1, 2, 3 } << false << u"Tags (3)"_s;
        // Without a label the button is explained by its tooltip alone, which is why the test
        // checks the tooltip for every row.
        QTest::newRow("icon only") << QVariantList { 1, 2, 3 } << true << QString();
    }
    void filterButtonLabel()
    {
        QFETCH(QVariantList, ids);
        QFETCH(bool, iconOnly);
        QFETCH(QString, label);
        QVERIFY(m_scene);
        QObject* filter = m_scene->find(u"filter"_s);
        filter->setProperty("selectedIds", ids);
        filter->setProperty("iconOnly", iconOnly);
        QCOMPARE(m_scene->find(u"tagFilterButtonButton"_s)->property("label").toString(), label);
        QCOMPARE(m_scene->find(u"tagFilterButtonButton"_s)->property("tooltip").toString(), u"Filtrer par tags"_s);
    }

    void cardSavesWhenClosedWithChange()
    {
        QVERIFY(m_scene);
        auto* card = qobject_cast<EntityTagsCardState*>(m_scene->find(u"entityTagsCardState"_s));
        QVERIFY(card);
        // Customer 104 carries "Particulier" (9), read from "/tags/map" since the record gave no tags.
        QTRY_COMPARE(card->selection()->count(), 1);
        QCOMPARE(card->selection()->value().first().id, 9);
        // The view is the QML item that offers edit(); the card state found above holds the
        // selection and the saving flag.
        QObject* view = m_scene->find(u"card"_s);
        QSignalSpy toastsShown(ZvToasts::instance()->toasts(), &QAbstractItemModel::rowsInserted);

        // Closed without a change: nothing sent, nothing shown.
        QVERIFY(QMetaObject::invokeMethod(view, "edit"));
        QTRY_VERIFY(m_scene->find(u"tagSelectPanelState"_s));
        closeAll();
        // Saving is asynchronous, so a wrongly sent request gets 100 ms to show up before the
        // counts are checked.
        QTest::qWait(100);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags/attach"_s).size(), 0);
        QCOMPARE(toastsShown.size(), 0);

        // Refused: the error toast, and the choice stays for the next try.
        m_backend.setFault(u"POST"_s, u"/api/mobile/tags/attach"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        QVERIFY(QMetaObject::invokeMethod(view, "edit"));
        TagSelectPanelState* panel = nullptr;
        QTRY_VERIFY((panel = qobject_cast<TagSelectPanelState*>(m_scene->find(u"tagSelectPanelState"_s))) && !panel->loading());
        // Takes off the only tag, leaving an empty choice that differs from what was read; closing
        // the panel is what sends it.
        panel->toggle(9);
        QCOMPARE(card->selection()->count(), 0); // the chips follow while the panel is open
        closeAll();
        // The card shows its own sentence, not the "Erreur" that the backend sent.
        QTRY_COMPARE(lastToast(), u"Impossible de mettre à jour les tags."_s);
        QVERIFY(card->selection()->dirty());
        QVERIFY(!card->saving());

        // Closed again with the change: saved.
        m_backend.clearFaults();
        QVERIFY(QMetaObject::invokeMethod(view, "edit"));
        QTRY_VERIFY((panel = qobject_cast<TagSelectPanelState*>(m_scene->find(u"tagSelectPanelState"_s))) && !panel->loading());
        panel->toggle(panel->tags().first().id);
        closeAll();
        QTRY_COMPARE(lastToast(), u"Tags mis à jour"_s);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags/attach"_s);
        // Two in total: the refused attempt and the saved one. The earlier close without a change
        // added none.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().json().value(u"taggable_id"_s).toInteger(), 104);
        QVERIFY(!card->selection()->dirty());
    }

    void cardSaysItsTagsWereNotRead_data()
    {
        // Three ways for a read to fail: an error status, a connection without an answer, and a
        // status of 200 whose JSON stops midway. The last one must count as a failure too, not as
        // a record without tags.
        QTest::addColumn<Fault>("fault");
        QTest::newRow("500") << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } });
        QTest::newRow("dropped connection") << Fault::drop();
        QTest::newRow("cut-off body") << Fault::raw(200, "{\"map\": {\"104\": [");
    }
    void cardSaysItsTagsWereNotRead()
    {
        QFETCH(Fault, fault);
        await(tags().all(true));
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags/map"_s, fault);
        // A local scene gives a new card that reads its tags under the fault, apart from the
        // shared scene.
        QmlScene scene(600, 400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Tags\nItem { EntityTagsCard { width: 500; taggableType: \"customer\"; recordId: 104 } }\n"),
            qPrintable(scene.errors().join(u'\n')));
        auto* card = qobject_cast<EntityTagsCardState*>(scene.find(u"entityTagsCardState"_s));
        QVERIFY(card);
        // Not read: the failure and "Réessayer", never "Aucun tag".
        QTRY_VERIFY(card->failed());
        QVERIFY(findVisibleItem(scene.root(), u"entityTagsFailed"_s));
        QVERIFY(!findVisibleItem(scene.root(), u"entityTagsNone"_s));
        // One request shows that the card does not retry by itself after a failure.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags/map"_s).size(), 1);

        // "Réessayer" reads them once; the record's tag shows.
        m_backend.clearFaults();
        // Clearing the log here makes the final count cover just the read started by the button.
        m_backend.clearRequests();
        TagPanelTest::press(findVisibleItem(scene.root(), u"entityTagsRetry"_s));
        QTRY_COMPARE(card->selection()->count(), 1);
        QVERIFY(!card->failed());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags/map"_s).size(), 1);
        QTRY_VERIFY(!findVisibleItem(scene.root(), u"entityTagsFailed"_s));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc file is included at the end, after
// the class definition.
ORVANTIS_TEST_MAIN(TestTagComponentsPanel)
#include "tst_tag_components_panel.moc"
