// The vehicles section against the stand-in (first display, figures, empty list and the form, reloads and their
// order, the default being set, deletion, brands) and the values of the public page and wallet sections.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/settings/fleet/place_wallet_fields.h"
#include "features/settings/fleet/vehicles_section_state.h"
#include "features/settings/shop_settings_controller.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace settings_fleet_cases {

const QString kFleetVehicles = u"/api/mobile/vehicles"_s;
const QString kFleetBrands = u"/api/mobile/vehicle-brands"_s;

// The toast list belongs to a process-wide instance that init() does not touch, so a message from
// an earlier test may still be last in it. A test that expects no toast has to empty the list
// first, as remove() does; an empty list then gives an empty string.
QString fleetLastToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// Wraps the vehicles in the envelope of a successful answer. An empty array therefore stands for a
// readable, empty fleet, which the section treats differently from a body it cannot parse.
Fault fleetVehiclesAnswer(const QJsonArray& vehicles)
{
    return Fault::json(200, QJsonObject { { u"success"_s, true }, { u"vehicles"_s, vehicles } });
}

/** What the vehicle form was opened with, and what it answers. */
struct FleetFormCalls {
    // The three lists grow together, one entry per opening, so the same index in each of them
    // describes the same opening of the form.
    QList<bool> hasVehicles;
    QList<int> brandCounts;
    // Holds nullopt when the form was opened to add a vehicle, and the vehicle's id when it was
    // opened to edit one.
    QList<std::optional<qint64>> edited;
    // Unset by default, which stands for a form closed without saving. Set to true, it stands for
    // a saved form, after which the section reloads.
    std::optional<bool> answer;
};

struct FleetFixture : PageFixture<VehiclesSectionState> {
    // Shared with the opener stored in the state, so the record stays valid for as long as either
    // the fixture or that callable exists.
    std::shared_ptr<FleetFormCalls> forms = std::make_shared<FleetFormCalls>();

    FleetFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        // The opener is installed in the constructor, before a test sets the context, so no form
        // can open without being recorded.
        state->setFormOpener(
            [calls = forms](QList<VehicleBrand> brands, bool hasVehicles, std::optional<VehicleView> vehicle) -> QCoro::Task<std::optional<bool>> {
                // A lambda's captures live in the closure, not in the coroutine's frame. The body
                // uses calls without ever awaiting; with a co_await added before these lines, the
                // closure would have to outlive the suspension.
                calls->hasVehicles.append(hasVehicles);
                calls->brandCounts.append(int(brands.size()));
                calls->edited.append(vehicle ? std::optional<qint64>(vehicle->id()) : std::nullopt);
                // Read when the form opens, so a test changes forms->answer before it calls add()
                // or edit().
                co_return std::optional<bool>(calls->answer);
            });
    }
    bool show() { return open(); }
    // True means that the load has ended, not that it succeeded: loaded is emitted after a failure
    // too, so callers check hasError() separately.
    bool reload()
    {
        return settle(&VehiclesSectionState::loaded, [this] { state->load(); });
    }
};

/** A shop settings controller over the stand-in, loaded, and a scene showing one section on it. */
struct FleetSectionScene : TestPageContext {
    // Declared before the scene because members are destroyed in reverse order: the scene and its
    // bindings go first, while the controller they point to still exists.
    ShopSettingsController controller;
    QmlScene scene { 800, 2000 };

    FleetSectionScene(StandInBackend& backend, const QString& prefsPath)
        : TestPageContext(backend, prefsPath)
    {
        controller.setContext(&context);
        // Must be set before show(), whose QML text refers to testController by name. The engine
        // does not take ownership of the controller.
        scene.engine().rootContext()->setContextProperty(u"testController"_s, &controller);
    }
    // The spy is created before load() so that the signal cannot be missed. Gives false both on a
    // timeout and on a load that ended with an error. It returns a bool because QVERIFY would
    // leave only this helper, not the test that called it.
    bool loadShop()
    {
        QSignalSpy loaded(&controller, &ShopSettingsController::loaded);
        controller.load();
        return loaded.wait(10000) && !controller.hasError();
    }
    // Takes the name of a QML type and puts it into a small document that binds the controller. A
    // mistake in the name shows up only when the scene loads, which is why several callers print
    // the scene's errors.
    bool show(const QByteArray& section)
    {
        return scene.load("import QtQuick\nimport Orvantis.Settings\n" + section + " { width: 800; controller: testController }");
    }
    QQuickItem* item(const QString& name) const { return findItem(scene.root(), name); }
};

} // namespace settings_fleet_cases

using namespace settings_fleet_cases;

// The backend, the dialogs and the temporary directory last for the whole run, whereas the tests
// build their own fixture or scene as a local, so a section's state does not pass from one test to
// the next.
class TestSettingsFleet : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    AnsweredDialogs m_dialogs;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QJsonArray m_vehicles; // the stand-in's vehicles at the start, put back before each test

    // Counts up on every call, giving prefs1.ini, then prefs2.ini and so on, so that no two
    // fixtures read each other's preferences.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check in initTestCase() makes Qt Test skip the test functions, so none of them
        // runs without a started backend.
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
        // The copy is a value of its own: later inserts and removals in the backend leave it
        // unchanged, and init() can put it back as often as needed.
        m_vehicles = m_backend.data().list(u"vehicles_vehicles"_s);
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test calls this before each test function and again before each data row. Request counts
    // thus start at zero, and a fault left behind by a test that stopped at a failed check does
    // not reach the next one.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
        m_backend.data().setValue(u"vehicles_vehicles"_s, m_vehicles);
    }

    // ---- vehicles ----

    void firstDisplay()
    {
        FleetFixture f(m_backend, prefsPath());
        // Setting the context is what starts the first load, so the spy has to exist before it.
        QSignalSpy loaded(f.state.get(), &VehiclesSectionState::loaded);
        f.state->setContext(&f.context);
        // Until the answer: the loading state over tiles at 0, 0 and "Non défini".
        QVERIFY(f.state->loading());
        QCOMPARE(f.state->vehicleCount(), 0);
        QCOMPARE(f.state->activeCount(), 0);
        QCOMPARE(f.state->defaultTitle(), u"Non défini"_s);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->vehicleCount(), 2);
        QCOMPARE(f.state->defaultTitle(), u"Škoda Octavia Combi"_s);
        // The brands come from a request of their own that may end after loaded, hence the
        // polling. Until their answer is in, brands() has no value.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->brands().has_value(), 10000);
    }

    void figures()
    {
        FleetFixture f(m_backend, prefsPath());
        // Set before show(), since opening the page sends the first read. The three vehicles cover
        // the flags in turn: the first leaves out "is_active", the second is inactive, and the
        // third is a second default that is also inactive, which leaves one active vehicle out of
        // three.
        m_backend.setFault(u"GET"_s, kFleetVehicles,
            fleetVehiclesAnswer({
                QJsonObject { { u"id"_s, 1 }, { u"registration_plate"_s, u"1-AAA-001"_s }, { u"is_default"_s, true } },
                QJsonObject { { u"id"_s, 2 }, { u"registration_plate"_s, u"1-BBB-002"_s }, { u"is_active"_s, false } },
                QJsonObject { { u"id"_s, 3 }, { u"registration_plate"_s, u"1-CCC-003"_s }, { u"is_default"_s, true }, { u"is_active"_s, false } },
            }));
        QVERIFY(f.show());
        QCOMPARE(f.state->vehicleCount(), 3);
        // No "is_active" counts as active; false does not.
        QCOMPARE(f.state->activeCount(), 1);
        // Two defaults: the later one, titled by its plate for want of brand and model.
        QCOMPARE(f.state->defaultTitle(), u"1-CCC-003"_s);
        // The cards follow the order of the answer, so the last one is vehicle 3.
        const QVariantMap last = f.state->cards().last().toMap();
        QVERIFY(last.value(u"isDefault"_s).toBool());
        QVERIFY(!last.value(u"isActive"_s).toBool());
        // Without year and colour a card has only its type and fuel tags.
        QCOMPARE(last.value(u"tags"_s).toList().size(), 2);
    }

    // Covers the fallbacks as well as the known values: a type that is not recognised becomes
    // "Privé" and a fuel that is not recognised becomes "Autre". The last row shows that matching
    // is case-sensitive, since "LPG" gives "Autre" where "lpg" gives "GPL".
    void tags_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<QString>("fuelLabel");
        QTest::newRow("pro diesel") << u"professional"_s << u"diesel"_s << u"Pro"_s << u"Diesel"_s;
        QTest::newRow("mixed electric") << u"mixed"_s << u"electric"_s << u"Mixte"_s << u"Électrique"_s;
        QTest::newRow("empty type, hybrid") << QString() << u"hybrid"_s << u"Privé"_s << u"Hybride"_s;
        QTest::newRow("lpg") << u"private"_s << u"lpg"_s << u"Privé"_s << u"GPL"_s;
        QTest::newRow("cng") << u"private"_s << u"cng"_s << u"Privé"_s << u"GNC"_s;
        QTest::newRow("petrol") << u"private"_s << u"petrol"_s << u"Privé"_s << u"Essence"_s;
        QTest::newRow("upper case is unknown") << u"Professional"_s << u"LPG"_s << u"Privé"_s << u"Autre"_s;
    }
    void tags()
    {
        QFETCH(QString, type);
        QFETCH(QString, fuel);
        QFETCH(QString, typeLabel);
        QFETCH(QString, fuelLabel);
        QCOMPARE(VehiclesSectionState::typeTag(type).value(u"label"_s).toString(), typeLabel);
        QCOMPARE(VehiclesSectionState::fuelTag(fuel).value(u"label"_s).toString(), fuelLabel);
    }

    void emptyListAndTheForm()
    {
        FleetFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kFleetVehicles, fleetVehiclesAnswer({}));
        QVERIFY(f.show());
        QCOMPARE(f.state->vehicleCount(), 0);
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        // Closing the form without saving reads nothing again.
        QSignalSpy closed(f.state.get(), &VehiclesSectionState::formClosed);
        // The recorder answers nullopt here, so formClosed is emitted but no load follows. The
        // single GET counted below is the one from show().
        f.state->add();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
        QCOMPARE(f.forms->hasVehicles, QList<bool> { false });
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kFleetVehicles).size(), 1);
        // A saved form reloads; the reload of an empty list shows the loading state again.
        m_backend.clearFaults();
        f.forms->answer = true;
        // Created before add(), because the reload starts as part of closing the saved form and
        // its signal could otherwise go by unseen.
        QSignalSpy loaded(f.state.get(), &VehiclesSectionState::loaded);
        f.state->add();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 2, 10000);
        // Checked as soon as the second close is seen, while the reload is still running. The
        // fleet is still empty at this point, which is why the loading state shows.
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->vehicleCount(), 2);
        // With vehicles the add form opens without the default pre-set, the edit form with its vehicle.
        f.state->add();
        f.state->edit(2);
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 4, 10000);
        // One entry per opening: false for the two made with an empty fleet, then true for the add
        // and the edit made after two vehicles had loaded.
        QCOMPARE(f.forms->hasVehicles, (QList<bool> { false, false, true, true }));
        QCOMPARE(f.forms->edited.last(), std::optional<qint64>(2));
    }

    void failedReloadKeepsFigures()
    {
        FleetFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        // The "message" of the failed answer is what error() has to report, while the figures of
        // the earlier load stay in place.
        m_backend.setFault(u"GET"_s, kFleetVehicles, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        QSignalSpy loaded(f.state.get(), &VehiclesSectionState::loaded);
        f.state->load();
        // A reload while vehicles are shown is silent.
        QVERIFY(!f.state->loading());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->error(), u"Panne"_s);
        QCOMPARE(f.state->vehicleCount(), 2);
        QCOMPARE(f.state->activeCount(), 2);
        // An answer that cannot be read is an error, never an empty fleet.
        m_backend.setFault(u"GET"_s, kFleetVehicles, Fault::raw(200, "not json"));
        QVERIFY(f.reload());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->vehicleCount(), 2);
    }

    void loadUnauthorised()
    {
        FleetFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kFleetVehicles, Fault::unauthorized());
        // An unauthorised answer ends the session, so the test follows the session's state and
        // does not wait for the section's loaded signal.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void overlappingReloads()
    {
        FleetFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        // The older reload answers last, with the list of its moment: it must not win.
        Fault late = Fault::late(400);
        // Only the first reload is held back. If the fault applied to the second as well, the
        // answers would no longer arrive in reverse order.
        late.times = 1;
        m_backend.setFault(u"GET"_s, kFleetVehicles, late);
        QSignalSpy loaded(f.state.get(), &VehiclesSectionState::loaded);
        // answered also counts an answer that is dropped, whereas loaded counts only those that
        // were applied. Comparing the two proves that the late answer came in and was ignored.
        QSignalSpy answered(f.state.get(), &VehiclesSectionState::answered);
        f.state->load();
        // Waits until the older reload has reached the backend, the second GET after the one from
        // show(), before a vehicle is removed. Otherwise it might read the shortened list, both
        // answers would hold one vehicle, and the test would prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kFleetVehicles).size(), 2, 10000);
        m_backend.data().remove(u"vehicles_vehicles"_s, 2);
        f.state->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->vehicleCount(), 1);
        // The late answer (two vehicles) arrives and is dropped.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 10000);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(f.state->vehicleCount(), 1);
    }

    void setDefault()
    {
        FleetFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        // Keeps the first request running long enough for the second choice to be made while it is
        // pending. It applies once, so later requests are not slowed.
        Fault slow = Fault::delay(300);
        slow.times = 1;
        m_backend.setFault(u"POST"_s, kFleetVehicles + u"/2/set-default"_s, slow);
        QSignalSpy done(f.state.get(), &VehiclesSectionState::defaultDone);
        // Two spies tell a redraw of one row from a rebuild of the whole model, which would make a
        // QML view recreate its cards.
        QSignalSpy redrawn(f.state->cardModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(f.state->cardModel(), &QAbstractItemModel::modelReset);
        f.state->setDefault(2);
        // Holds the id of the vehicle being set as default, and an invalid QVariant when nothing
        // is running.
        QCOMPARE(f.state->busyValue().toLongLong(), 2);
        QVERIFY(f.state->cards().at(1).toMap().value(u"busy"_s).toBool());
        QVERIFY(!f.state->cards().at(0).toMap().value(u"busy"_s).toBool());
        // The busy card alone redraws.
        QCOMPARE(redrawn.size(), 1);
        QCOMPARE(redrawn.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(reset.size(), 0);
        // One at a time: a second choice while it runs sends nothing.
        f.state->setDefault(1);
        QVERIFY(done.wait(10000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kFleetVehicles + u"/1/set-default"_s).size(), 0);
        QVERIFY(!f.state->busyValue().isValid());
        QCOMPARE(fleetLastToast(), u"Véhicule par défaut mis à jour"_s);
        // Read directly after defaultDone without another wait, so the new default has to be in
        // place by the time that signal is emitted.
        QCOMPARE(f.state->defaultTitle(), u"Renault Kangoo"_s);
        // A refusal in a 200 is a failure: reported, no reload, the busy mark cleared.
        const int reads = int(m_backend.requestsTo(u"GET"_s, kFleetVehicles).size());
        m_backend.setFault(
            u"POST"_s, kFleetVehicles + u"/1/set-default"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Refusé"_s } }));
        f.state->setDefault(1);
        QVERIFY(done.wait(10000));
        QCOMPARE(fleetLastToast(), u"Refusé"_s);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kFleetVehicles).size(), reads);
        QVERIFY(!f.state->busyValue().isValid());
    }

    void remove_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("count");
        QTest::newRow("declined") << false << QByteArray() << 0 << QString() << 3;
        QTest::newRow("refused in a 200") << true << QByteArray(R"({"success":false,"message":"Véhicule utilisé"})") << 1 << u"Véhicule utilisé"_s << 3;
        QTest::newRow("server error") << true << QByteArray(R"({"message":"Suppression bloquée"})") << 1 << u"Suppression bloquée"_s << 3;
        QTest::newRow("deleted") << true << QByteArray() << 1 << u"Véhicule supprimé"_s << 2;
    }
    void remove()
    {
        QFETCH(bool, confirmed);
        QFETCH(QByteArray, answer);
        QFETCH(int, deletes);
        QFETCH(QString, toast);
        QFETCH(int, count);
        // A vehicle without trips, which the stand-in lets go.
        m_backend.data().insert(u"vehicles_vehicles"_s,
            QJsonObject { { u"id"_s, 99 }, { u"shop_id"_s, 1 }, { u"registration_plate"_s, u"1-DEL-099"_s }, { u"vehicle_brand_id"_s, 2 },
                { u"vehicle_model_id"_s, 21 }, { u"is_active"_s, true } });
        FleetFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        if (!answer.isEmpty())
            m_backend.setFault(u"DELETE"_s, kFleetVehicles + u"/99"_s, Fault::raw(answer.contains("success") ? 200 : 500, answer));
        m_dialogs.answer = confirmed;
        // removeDone is emitted when the user declines as well, so the same wait serves all four
        // rows.
        QSignalSpy done(f.state.get(), &VehiclesSectionState::removeDone);
        QSignalSpy loaded(f.state.get(), &VehiclesSectionState::loaded);
        // The "declined" row expects an empty string from fleetLastToast(), which a message left
        // over from an earlier test would break.
        ZvToasts::instance()->toasts()->replace({});
        f.state->remove(99);
        QVERIFY(done.wait(10000));
        QCOMPARE(m_dialogs.confirmMessage, u"Renault Clio · 1-DEL-099\nLes déplacements déjà enregistrés sont conservés."_s);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, kFleetVehicles + u"/99"_s).size(), deletes);
        QCOMPARE(fleetLastToast(), toast);
        if (count == 2)
            QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->vehicleCount(), count);
    }

    void failedBrandsStayEmpty()
    {
        // Must precede the fixture, because the brands are already requested when the page opens.
        m_backend.setFault(u"GET"_s, kFleetBrands, Fault::json(500, QJsonObject {}));
        FleetFixture f(m_backend, prefsPath());
        QVERIFY(f.show());
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kFleetBrands).size(), 1, 10000);
        QSignalSpy closed(f.state.get(), &VehiclesSectionState::formClosed);
        f.state->add();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
        // From here on a request for brands would succeed. The second opening still gets 0 brands
        // and the request count stays at 2, which shows that nothing was asked again.
        m_backend.clearFaults();
        f.state->add();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 2, 10000);
        // The form asks once more, then the empty list holds for the visit.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kFleetBrands).size(), 2);
        QCOMPARE(f.forms->brandCounts, (QList<int> { 0, 0 }));
    }

    // The limits belong to the wider layout: exactly 520 already gives three tiles, and exactly
    // 640 gives two cards per row.
    void rowLayout_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("cards");
        QTest::newRow("phone") << 358.0 << 2 << 1;
        QTest::newRow("at 520") << 520.0 << 3 << 1;
        QTest::newRow("at 640") << 640.0 << 3 << 2;
    }
    void rowLayout()
    {
        QFETCH(qreal, width);
        QFETCH(int, tiles);
        QFETCH(int, cards);
        QCOMPARE(VehiclesSectionState::tilesPerRow(width), tiles);
        QCOMPARE(VehiclesSectionState::cardsPerRow(width), cards);
        // Two items with one gap of 16 between them share the width: (640 - 16) / 2 = 312.
        QCOMPARE(VehiclesSectionState::itemWidth(640, 2, 16), 312.0);
    }

    void vehicleCardPieces()
    {
        // Uses no backend or section state: the cards get literal vehicles whose keys match those
        // of the maps in cards(), so each combination of flags can be set up directly.
        QmlScene scene(800, 600);
        QVERIFY2(scene.load(R"(import QtQuick
import Orvantis.Settings
Column {
    width: 640
    spacing: 24
    readonly property var twoTags: [{ label: "Privé", icon: 0xF007, colour: "#3B82F6" }, { label: "GPL", icon: 0xF46A, neutral: true }]
    SettingsVehicleCard { objectName: "inactiveDefault"; width: 640; vehicle: ({ id: 1, title: "1-OLD-321", plate: "1-OLD-321", logo: "", isDefault: true, isActive: false, busy: false, tags: parent.twoTags }) }
    SettingsVehicleCard { objectName: "busy"; width: 640; canSetDefault: false; vehicle: ({ id: 2, title: "Clio", plate: "1-A", logo: "", isDefault: false, isActive: true, busy: true, tags: parent.twoTags }) }
    SettingsVehicleCard { objectName: "waiting"; width: 640; canSetDefault: false; vehicle: ({ id: 3, title: "Golf", plate: "1-B", logo: "", isDefault: false, isActive: true, busy: false, tags: parent.twoTags }) }
    VehicleStatTile { objectName: "longTile"; width: 120; label: "Défaut"; compact: true; value: "Volkswagen Golf Variant Life 1.5 eTSI" }
})"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* inactive = findItem(scene.root(), u"inactiveDefault"_s);
        // An inactive default: faded, both pills, the star, but not the green highlight.
        QCOMPARE(findItem(inactive, u"vehicleCardBox"_s)->opacity(), 0.6);
        QVERIFY(findItem(inactive, u"vehiclePillInactive"_s)->isVisible());
        QVERIFY(findItem(inactive, u"vehiclePillDefault"_s)->isVisible());
        QCOMPARE(findItem(inactive, u"vehiclePillDefault"_s)->opacity(), 1.0);
        QVERIFY(!inactive->property("highlighted").toBool());
        QVERIFY(findItem(inactive, u"vehicleDefaultStar"_s)->isVisible());
        QCOMPARE(findVisibleItems(inactive, u"vehicleTag"_s).size(), 2);
        // Without a logo the gradient tile stands in.
        QVERIFY(findItem(inactive, u"brandLogoPlaceholder"_s)->isVisible());
        // While a default is being set: that card's spinner, the others' star buttons disabled.
        QQuickItem* busy = findItem(scene.root(), u"busy"_s);
        QVERIFY(findItem(busy, u"vehicleDefaultBusy"_s)->isVisible());
        QVERIFY(!findItem(busy, u"vehicleSetDefault"_s)->isVisible());
        // The same object names repeat on every card, so the card is found first and the button is
        // then looked up inside it.
        QQuickItem* waiting = findItem(findItem(scene.root(), u"waiting"_s), u"vehicleSetDefault"_s);
        QVERIFY(waiting->isVisible());
        // For a QQuickItem, isEnabled() and isVisible() give the effective value, so a disabled or
        // hidden ancestor counts as well.
        QVERIFY(!waiting->isEnabled());
        // A long figure stays on one line, cut with an ellipsis.
        QQuickItem* value = findItem(findItem(scene.root(), u"longTile"_s), u"vehicleTileValue"_s);
        QCOMPARE(value->property("lineCount").toInt(), 1);
        QVERIFY(value->property("truncated").toBool());
    }

    void cardButtonsReachTheSection()
    {
        FleetSectionScene f(m_backend, prefsPath());
        QVERIFY(f.show("VehiclesSection"));
        // The QML section creates this state itself, so the test fetches it by object name and
        // gives it the context, which starts the load.
        auto* state = qobject_cast<VehiclesSectionState*>(f.scene.find(u"vehiclesSectionState"_s));
        QVERIFY(state);
        QSignalSpy done(state, &VehiclesSectionState::defaultDone);
        state->setContext(&f.context);
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(f.scene.root(), u"settingsVehicleCard"_s).size(), 2, 10000);
        (void)f.scene.grab(); // lays the loaded cards out where a tap finds them
        // The second card belongs to vehicle 2, the id expected in the request path below.
        QQuickItem* kangoo = findVisibleItems(f.scene.root(), u"settingsVehicleCard"_s).at(1);
        QVERIFY(tapItem(f.scene.window(), findItem(kangoo, u"vehicleSetDefault"_s)));
        QVERIFY(done.wait(10000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kFleetVehicles + u"/2/set-default"_s).size(), 1);
    }

    // ---- public page and wallet ----

    void colours_data()
    {
        // A QVariant column lets a missing value differ from an empty string. Only six hex digits,
        // with or without the hash, are accepted and come back in upper case without it. The short
        // form "#FFF" is not expanded but gives the fallback.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case with hash") << QVariant(u"#6366f1"_s) << u"6366F1"_s;
        QTest::newRow("without hash") << QVariant(u"0ea5e9"_s) << u"0EA5E9"_s;
        QTest::newRow("colour name") << QVariant(u"indigo"_s) << u"1F2937"_s;
        QTest::newRow("short") << QVariant(u"#FFF"_s) << u"1F2937"_s;
        QTest::newRow("empty") << QVariant(QString()) << u"1F2937"_s;
        QTest::newRow("missing") << QVariant() << u"1F2937"_s;
    }
    void colours()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QCOMPARE(PlaceWalletFields::hexOf(stored, u"1F2937"_s), shown);
    }

    void placeAddress()
    {
        QVERIFY(PlaceWalletFields::placeAddress(QString()).endsWith(u"/your-company"_s));
        // A slug made only of spaces counts as empty and gets the placeholder.
        QVERIFY(PlaceWalletFields::placeAddress(u"  "_s).endsWith(u"/your-company"_s));
        QVERIFY(PlaceWalletFields::placeAddress(u"studio-dubois"_s).endsWith(u"/studio-dubois"_s));
        QVERIFY(!PlaceWalletFields::placeAddress(u"x"_s).contains(u"//x"_s));
        // The preview has a placeholder of its own, different from the one used in the address.
        QCOMPARE(PlaceWalletFields::placePreviewName(QString()), u"votre-entreprise"_s);
        QCOMPARE(PlaceWalletFields::placePreviewName(u"Studio"_s), u"Studio"_s);
    }

    void codeType_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("barcode");
        QTest::newRow("0") << QVariant(0) << true;
        QTest::newRow("1") << QVariant(1) << false;
        QTest::newRow("2") << QVariant(2) << false;
        // Only a stored 0 means a barcode. An invalid QVariant also converts to the integer 0, so
        // the missing value has to be recognised before it is converted, or it would select the
        // barcode.
        QTest::newRow("missing") << QVariant() << false;
    }
    void codeType()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, barcode);
        QCOMPARE(PlaceWalletFields::usesBarcode(stored), barcode);
    }
    void placeSection()
    {
        FleetSectionScene f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        // Written after the shop has loaded and before the section is shown, so the fields take
        // these values when they are first displayed.
        f.controller.writeValue(u"primary_color"_s, u"indigo"_s);
        f.controller.writeValue(u"link_color"_s, u"#6366f1"_s);
        f.controller.writeValue(u"slug"_s, QString());
        QVERIFY2(f.show("PlaceSection"), qPrintable(f.scene.errors().join(u'\n')));
        // A colour name shows the fallback, a lower-case value with its hash the six upper-case digits.
        QCOMPARE(fieldText(findItem(f.item(u"placeColour_primary_color"_s), u"settingsColorInput"_s)), u"6366F1"_s);
        QCOMPARE(fieldText(findItem(f.item(u"placeColour_link_color"_s), u"settingsColorInput"_s)), u"6366F1"_s);
        QVERIFY(f.item(u"placeAddress"_s)->property("text").toString().endsWith(u"/your-company"_s));
        // The switch and the description are the web's; the colours are editable.
        QVERIFY(!f.item(u"settingsSwitch_website_enabled"_s)->isEnabled());
        QVERIFY(!f.item(u"settingsTextField_website_description"_s)->isEnabled());
        QQuickItem* link = findItem(f.item(u"placeColour_link_color"_s), u"settingsColorInput"_s);
        QVERIFY(link->isEnabled());
        m_backend.clearRequests();
        link->setProperty("text", QString()); // the user clears the field, then types
        QVERIFY(typeInto(f.scene.window(), link, u"0EA5E9"_s));
        // The sample link takes the colour at once; the key is saved after the controller's pause.
        QCOMPARE(f.controller.text(u"link_color"_s), u"#0EA5E9"_s);
        QCOMPARE(f.item(u"placePreviewLink"_s)->property("color").value<QColor>(), QColor(u"#0EA5E9"_s));
        // The edit is already held by the controller but not yet sent, so these two checks must
        // run before the wait for the request.
        QVERIFY(f.controller.isPending(u"link_color"_s));
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/shop/update"_s).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, u"/api/mobile/shop/update"_s).size(), 1, 10000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/shop/update"_s).first().json().value(u"link_color"_s).toString(), u"#0EA5E9"_s);
    }

    void walletSection_data()
    {
        QTest::addColumn<QJsonValue>("codeType");
        QTest::addColumn<bool>("barcode");
        QTest::newRow("0") << QJsonValue(0) << true;
        QTest::newRow("1") << QJsonValue(1) << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void walletSection()
    {
        QFETCH(QJsonValue, codeType);
        QFETCH(bool, barcode);
        FleetSectionScene f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        // An undefined JSON value marks the row in which the key must be absent altogether, which
        // is not the same as writing a value to it.
        if (codeType.isUndefined())
            f.controller.removeValue(u"wallet_code_type"_s);
        else
            f.controller.writeValue(u"wallet_code_type"_s, codeType);
        f.controller.writeValue(u"apple_wallet_logo"_s, u"shops/1/wallet-logo.png"_s);
        f.controller.writeValue(u"apple_wallet_strip_image"_s, QString());
        QVERIFY2(f.show("WalletSection"), qPrintable(f.scene.errors().join(u'\n')));
        QCOMPARE(f.item(u"walletCodeBarcode"_s)->property("selected").toBool(), barcode);
        QCOMPARE(f.item(u"walletCodeQr"_s)->property("selected").toBool(), !barcode);
        // A stored path without a scheme is shown from the storage; an empty one shows "Aucune image".
        const QString logo = findItem(f.item(u"walletLogo"_s), u"walletImage"_s)->property("source").toString();
        QVERIFY(logo.startsWith(u"http"_s));
        QVERIFY(logo.endsWith(u"shops/1/wallet-logo.png"_s));
        QVERIFY(!findItem(f.item(u"walletLogo"_s), u"walletNoImage"_s)->isVisible());
        QVERIFY(findItem(f.item(u"walletStrip"_s), u"walletNoImage"_s)->isVisible());
        // None of the wallet's colours can be changed here.
        const QList<QQuickItem*> colours = findItems(f.scene.root(), u"settingsColorInput"_s);
        // Checked before the loop, which would pass without testing anything if the search found
        // no fields.
        QCOMPARE(colours.size(), 3);
        for (QQuickItem* colour : colours)
            QVERIFY(!colour->isEnabled());
    }

    void routeSheetsRateIsReadOnly()
    {
        FleetSectionScene f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY2(f.show("RouteSheetsSettingsSection"), qPrintable(f.scene.errors().join(u'\n')));
        QVERIFY(!f.item(u"settingsTextField_km_deductible_rate"_s)->isEnabled());
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it in this same file.
ORVANTIS_TEST_MAIN(TestSettingsFleet)
#include "tst_settings_fleet.moc"
