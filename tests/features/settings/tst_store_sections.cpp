// The points of sale, opening hours and warehouses sections of the shop settings against the stand-in: what
// each shows from the backend's points of sale, hours and warehouses, how each meets a missing route, a refusal
// or an expired session, the hours' late answers, and the start rules of the panels, the warehouse form and the
// time button. None of them writes.

#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/settings/pos/point_of_sale_section_state.h"
#include "features/settings/pos/store_hours_section_state.h"
#include "features/settings/pos/store_sections.h"
#include "features/settings/pos/warehouses_section_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace store_sections_cases {

// Builds one settings section at a time on top of a backend started anew for the test, then
// compares what its state exposes with expected lists and flags. A test first changes the
// backend's rows or sets a fault on a route, and only then creates the fixture, because handing
// over the context starts the first load. After that it waits, either for the load as a whole or
// for a counted signal, before it reads the state. Lists of variant maps are flattened to string
// lists so that order, length and content are checked in one comparison. Many tests close by
// checking that the backend received nothing but reads.
const QString kLocations = u"/api/mobile/store-locations"_s;
const QString kWarehouses = u"/api/mobile/warehouses"_s;
const QString kBankAccounts = u"/api/mobile/shop/bank-accounts"_s;
// For 81 this gives the locations path followed by "/81/hours". Faults and request counts both go
// through it, so they name the same route.
QString hoursPath(qint64 id)
{
    return kLocations + u'/' + QString::number(id) + u"/hours"_s;
}

/** The failures a read can meet, by name. */
Fault faultNamed(const QString& name)
{
    if (name == "401"_L1)
        return Fault::unauthorized();
    if (name == "404"_L1)
        return Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } });
    if (name == "405"_L1)
        return Fault::json(405, QJsonObject { { u"message"_s, u"Method not allowed"_s } });
    // A 200 whose body says success false and carries no message: the sections then show their own
    // sentence, whereas the 500 below brings a text that they show as it is.
    if (name == "refused"_L1)
        return Fault::json(200, QJsonObject { { u"success"_s, false } });
    // Catches every name not listed above, "500" included, so a mistyped name acts as a server
    // error.
    return Fault::json(500, QJsonObject { { u"message"_s, u"Panne du serveur"_s } });
}

// Returns the first tile with this id. An unknown id gives an empty map, whose fields then read as
// empty text or false.
QVariantMap tileOf(const QVariantList& tiles, qint64 id)
{
    for (const QVariant& tile : tiles) {
        if (tile.toMap().value(u"id"_s).toLongLong() == id)
            return tile.toMap();
    }
    return {};
}

// Gives one string per item, in list order. A missing field becomes an empty string, so the result
// keeps the length of the list, and a boolean becomes "true" or "false", which is why flags are
// compared as text below.
QStringList namesOf(const QVariantList& list, const QString& field = u"name"_s)
{
    QStringList out;
    for (const QVariant& item : list)
        out.append(item.toMap().value(field).toString());
    return out;
}

// Completes the page fixture with the start order the sections need: spy first, then the page's
// own inputs, then the context. The same template serves the three section states, and
// compile-time checks pick what differs between them.
template <class State> struct StateFixture : PageFixture<State> {
    // Optional because only the points of sale state is spied on here; for the other states it
    // stays empty and is not read.
    std::optional<QSignalSpy> ended; // the points of sale's whole loads, their side reads included
    /** `inputs` sets what the page binds beside the context, before the context comes. */
    StateFixture(StandInBackend& backend, const QString& prefsPath, const std::function<void(State&)>& inputs = {})
        : PageFixture<State>(backend, prefsPath)
    {
        // The spy has to exist before the context is set, or a load that ended early would go
        // uncounted and loaded() would wait until its timeout.
        if constexpr (std::is_same_v<State, PointOfSaleSectionState>)
            ended.emplace(this->state.get(), &PointOfSaleSectionState::loaded);
        // Run before the context so that the first load already finds a bound selection or the
        // embedded flag.
        if (inputs)
            inputs(*this->state);
        // Must stay last: from here on the section reads from the backend, so rows or faults
        // changed later may miss the first load.
        this->state->setContext(&this->context);
    }
    /** Waits for the first load, which the context started (with the chosen point of sale's hours, for the hours). */
    bool loaded()
    {
        const State& shown = *this->state;
        // Keeps the event loop running for at most five seconds and returns false on timeout, so
        // callers wrap the call in QVERIFY.
        return QTest::qWaitFor(
            [&] {
                // For the points of sale the signal is awaited and not the loading flag, since
                // tests count the account and warehouse requests straight afterwards. A state with
                // hoursLoading() is done only when both flags are down, because the hours are read
                // after the list; the compiler picks that branch by probing for the method.
                if constexpr (std::is_same_v<State, PointOfSaleSectionState>)
                    return !ended->isEmpty();
                else if constexpr (requires { shown.hoursLoading(); })
                    return !shown.loading() && !shown.hoursLoading();
                else
                    return !shown.loading();
            },
            5000);
    }
};

// Sets just the two fields that the warehouse form's start rule is tested on; the others keep the
// struct's defaults.
StoreLocation locationOf(qint64 id, bool isDefault)
{
    StoreLocation location;
    location.id = id;
    location.isDefault = isDefault;
    return location;
}

} // namespace store_sections_cases

using namespace store_sections_cases;

// Qt Test runs each private slot as a test, with init() and cleanup() around every data row, and a
// slot ending in _data supplies the rows of its namesake. Rows therefore share no backend, and a
// change made for one is gone in the next.
class TestStoreSections : public QObject {
    Q_OBJECT

private:
    // Lives from init() to cleanup(). Fixtures are locals of the test function, so they are
    // destroyed before the backend they talk to.
    std::unique_ptr<StandInBackend> m_backend;
    // Holds the preference files of the whole run and deletes them together with the test object.
    QTemporaryDir m_dir;
    // Counts the files handed out; it is raised before use, so the first one is prefs1.ini.
    int m_prefs = 0;

    // Every call names a new file, so a fixture does not start from preferences left by an earlier
    // one. Call it once per fixture.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Usable only between init() and cleanup(), as the pointer is empty outside them.
    StandInBackend& backend() { return *m_backend; }
    // Changes the row in the backend's data, so it belongs before the fixture is built. A failing
    // QVERIFY marks the test as failed but returns from this helper only.
    void setActive(qint64 id, bool active) { QVERIFY(backend().data().update(u"locations_store_locations"_s, id, { { u"is_active"_s, active } })); }
    // Writes to settings row 1. A null QJsonValue is accepted and gives the "no mode" case.
    void setMode(const QJsonValue& mode) { QVERIFY(backend().data().update(u"locations_shop_settings"_s, 1, { { u"invoice_mode"_s, mode } })); }
    /** Every request that is not a read: these sections send none. */
    [[nodiscard]] int writes() const
    {
        int count = 0;
        // Compares against GET and not against a list of writing methods, so an unexpected method
        // counts too.
        for (const RecordedRequest& request : m_backend->requests())
            count += request.method != "GET"_L1 ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init()
    {
        // A backend of its own per test: the tests change its points of sale.
        m_backend = std::make_unique<StandInBackend>();
        // When this check fails in init(), Qt Test skips the test function, which spares a row of
        // misleading load errors.
        QVERIFY(m_backend->start() > 0);
    }
    void cleanup() { m_backend.reset(); }

    // ---- points of sale ----

    // The numbering card, the prefixes and the delete buttons follow how many points of sale are active and the mode.
    void posNumberingAndPrefixes_data()
    {
        QTest::addColumn<bool>("secondActive");
        // Typed as a JSON value and not as a string so that a row can pass null.
        QTest::addColumn<QJsonValue>("mode");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("perLocation");
        QTest::addColumn<QStringList>("prefixes"); // of 81, 82, 84
        QTest::addColumn<QList<bool>>("deletable");
        // The full case: two active points and numbering per location. The inactive 82 still shows
        // its prefix but cannot be deleted, while 81 and 84 can.
        QTest::newRow("two active, per location") << true << QJsonValue(u"per_location"_s) << true << true << QStringList { u"NAM"_s, u"MDN"_s, u"DIN-FAC-"_s }
                                                  << QList<bool> { true, false, true };
        // Continuous numbering hides the prefixes and leaves the delete buttons alone; these
        // depend on the active count.
        QTest::newRow("two active, continuous") << true << QJsonValue(u"continuous"_s) << true << false << QStringList { QString(), QString(), QString() }
                                                << QList<bool> { true, false, true };
        QTest::newRow("two active, no mode") << true << QJsonValue() << true << false << QStringList { QString(), QString(), QString() }
                                             << QList<bool> { true, false, true };
        // The mode is still reported as per location, yet with a single active point no prefix is
        // shown and nothing can be deleted.
        QTest::newRow("one active, per location") << false << QJsonValue(u"per_location"_s) << false << true << QStringList { QString(), QString(), QString() }
                                                  << QList<bool> { false, false, false };
    }
    void posNumberingAndPrefixes()
    {
        QFETCH(bool, secondActive);
        QFETCH(QJsonValue, mode);
        // Only 84 is switched. As 82 is inactive in the backend's data, the active count is 2 with
        // 84 on and 1 with 84 off.
        setActive(84, secondActive);
        setMode(mode);
        // Built after both changes, so the first load reads them.
        StateFixture<PointOfSaleSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QVERIFY(!f.state->hasError());
        QTEST(f.state->multi(), "multi");
        QTEST(f.state->perLocation(), "perLocation");
        QCOMPARE(f.state->activeCount(), secondActive ? 2 : 1);
        QStringList prefixes;
        QList<bool> deletable;
        // Same order as the columns: 81, 82, 84. The tiles are looked up by id, so their place in
        // the list does not matter here.
        for (const qint64 id : { 81, 82, 84 }) {
            prefixes.append(tileOf(f.state->tiles(), id).value(u"prefix"_s).toString());
            deletable.append(tileOf(f.state->tiles(), id).value(u"canDelete"_s).toBool());
        }
        QTEST(prefixes, "prefixes");
        QTEST(deletable, "deletable");
    }

    // Tiles in list order, active or not, with their badges, second line and linked warehouses; a warehouse linked
    // to no point of sale is under none.
    void posTiles()
    {
        StateFixture<PointOfSaleSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QCOMPARE(namesOf(f.state->tiles()), (QStringList { u"Atelier de Namur"_s, u"Stand Marché de Noël"_s, u"Comptoir de Dinant"_s }));
        // Namur is the default already, so it is not offered to be made the default.
        const QVariantMap namur = tileOf(f.state->tiles(), 81);
        QVERIFY(namur.value(u"isDefault"_s).toBool());
        QVERIFY(!namur.value(u"canMakeDefault"_s).toBool());
        QVERIFY(namur.value(u"separated"_s).toBool());
        QCOMPARE(namesOf(namur.value(u"warehouses"_s).toList()), QStringList { u"Réserve de l'atelier"_s });
        // Stand is inactive, which also rules out making it the default; its warehouse is still
        // listed under it.
        const QVariantMap stand = tileOf(f.state->tiles(), 82);
        QVERIFY(!stand.value(u"isActive"_s).toBool());
        QVERIFY(!stand.value(u"canMakeDefault"_s).toBool());
        QCOMPARE(namesOf(stand.value(u"warehouses"_s).toList()), QStringList { u"Chalet du marché"_s });
        // Without a code the second line is the address alone.
        const QVariantMap dinant = tileOf(f.state->tiles(), 84);
        QCOMPARE(dinant.value(u"code"_s).toString(), QString());
        QCOMPARE(dinant.value(u"addressLine"_s).toString(), u"Rue Grande 64, 5500 Dinant"_s);
        // "separated" is true for Namur, which has a code, and false here, where there is none.
        QVERIFY(!dinant.value(u"separated"_s).toBool());
        QVERIFY(dinant.value(u"canMakeDefault"_s).toBool());
        QVERIFY(dinant.value(u"warehouses"_s).toList().isEmpty());
        // Collects the warehouses of all tiles, so the unlinked one is shown to be missing
        // everywhere and not just from the three tiles read above.
        QStringList linked;
        for (const QVariant& tile : f.state->tiles())
            linked += namesOf(tile.toMap().value(u"warehouses"_s).toList());
        QVERIFY(!linked.contains(u"Dépôt imprimerie"_s));
        QVERIFY(f.state->showHours());
        QCOMPARE(writes(), 0);
    }

    // A list the backend does not offer gives the banner and the hours, and still reads the accounts and warehouses;
    // another failure the error state; a 401 also ends the session.
    void posListFailures_data()
    {
        // An empty error text in a row means that no error is expected; the hasError() check is
        // derived from it.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("soon");
        QTest::addColumn<QString>("error");
        // 404 and 405 both count as a route the backend does not offer, so they give the "soon"
        // state and not an error.
        QTest::newRow("404") << u"404"_s << true << QString();
        QTest::newRow("405") << u"405"_s << true << QString();
        QTest::newRow("500") << u"500"_s << false << u"Panne du serveur"_s;
        // The answer brings no message, so the section's own sentence is expected in place of the
        // backend's.
        QTest::newRow("success false") << u"refused"_s << false << u"Impossible de charger les points de vente."_s;
    }
    void posListFailures()
    {
        QFETCH(QString, fault);
        QFETCH(bool, soon);
        QFETCH(QString, error);
        backend().setFault(u"GET"_s, kLocations, faultNamed(fault));
        StateFixture<PointOfSaleSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QCOMPARE(f.state->soon(), soon);
        QCOMPARE(f.state->hasError(), !error.isEmpty());
        QCOMPARE(f.state->error(), error);
        QCOMPARE(f.state->showHours(), soon);
        // Exactly one request each in every row, so neither a missing list nor a failed one stops
        // or repeats the side reads.
        QCOMPARE(backend().requestsTo(u"GET"_s, kBankAccounts).size(), 1);
        QCOMPARE(backend().requestsTo(u"GET"_s, kWarehouses).size(), 1);
        // Goes beyond the request count: with the list missing, the two accounts and three
        // warehouses must also have been stored in the state.
        if (fault == "404"_L1) {
            QVERIFY(!f.state->hasLocations());
            QCOMPARE(f.state->bankAccounts().size(), 2);
            QCOMPARE(f.state->warehouses().size(), 3);
        }
        QCOMPARE(writes(), 0);
    }

    // The accounts and warehouses failing is silent: no error, no account, no linked warehouse.
    void posSideReadsFailSilently()
    {
        // The list itself is left to answer normally, so the tiles and the panel exist and only
        // their accounts and warehouses are lacking.
        backend().setFault(u"GET"_s, kBankAccounts, faultNamed(u"500"_s));
        backend().setFault(u"GET"_s, kWarehouses, faultNamed(u"500"_s));
        StateFixture<PointOfSaleSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->bankAccounts().isEmpty());
        QVERIFY(tileOf(f.state->tiles(), 81).value(u"warehouses"_s).toList().isEmpty());
        // Opening the panel gives access to the editor's bank choices; with no account read,
        // "Aucun" is the one that remains.
        f.state->togglePanel(81);
        QCOMPARE(f.state->editor().value(u"hasBankAccounts"_s).toBool(), false);
        QCOMPARE(namesOf(f.state->editor().value(u"bankChoices"_s).toList(), u"title"_s), QStringList { u"Aucun"_s });
    }

    // One panel at a time, each starting from its point of sale's values; "Modifier" on the open one closes it.
    void posOnePanelAtATime()
    {
        StateFixture<PointOfSaleSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        f.state->togglePanel(81);
        QCOMPARE(f.state->openPanel(), QVariant(qint64(81)));
        QVariantMap editor = f.state->editor();
        QCOMPARE(editor.value(u"texts"_s).toMap().value(u"name"_s).toString(), u"Atelier de Namur"_s);
        QCOMPARE(editor.value(u"code"_s).toString(), u"NAM"_s);
        // The choices begin with "Aucun", followed by the two accounts. Namur has the first
        // account, hence false, true, false.
        QCOMPARE(namesOf(editor.value(u"bankChoices"_s).toList(), u"selected"_s), (QStringList { u"false"_s, u"true"_s, u"false"_s }));

        // Toggled without closing 81 first: asking for another panel replaces the open one.
        f.state->togglePanel(84);
        QCOMPARE(f.state->openPanel(), QVariant(qint64(84)));
        // Counts the tiles' own flags, which have to agree with openPanel(): just one may say it
        // is open.
        int open = 0;
        for (const QVariant& tile : f.state->tiles())
            open += tile.toMap().value(u"open"_s).toBool() ? 1 : 0;
        QCOMPARE(open, 1);
        editor = f.state->editor();
        const QVariantMap texts = editor.value(u"texts"_s).toMap();
        QCOMPARE(texts.value(u"name"_s).toString(), u"Comptoir de Dinant"_s);
        QCOMPARE(texts.value(u"phone"_s).toString(), QString()); // absent: empty, never "null"
        QCOMPARE(texts.value(u"receipt_header"_s).toString(), QString());
        QCOMPARE(texts.value(u"invoice_prefix"_s).toString(), u"DIN-FAC-"_s);
        // The editor writes "-" for a missing code, while the tile of the same point of sale keeps
        // an empty string.
        QCOMPARE(editor.value(u"code"_s).toString(), u"-"_s);
        QVERIFY(editor.value(u"showPrefix"_s).toBool());
        // No account of its own: the "Aucun" choice is the selected one.
        const QVariantList choices = editor.value(u"bankChoices"_s).toList();
        QCOMPARE(namesOf(choices, u"selected"_s), (QStringList { u"true"_s, u"false"_s, u"false"_s }));
        // Skips "Aucun", then checks that the accounts show masked numbers.
        QCOMPARE(namesOf(choices, u"subtitle"_s).mid(1), (QStringList { u"BE51 •••• 4562"_s, u"BE68 •••• 7034"_s }));
        QCOMPARE(namesOf(editor.value(u"flags"_s).toList(), u"value"_s), (QStringList { u"true"_s, u"false"_s, u"false"_s, u"false"_s, u"false"_s }));
        QVERIFY(editor.value(u"qrEnabled"_s).toBool());

        // A second toggle of the same id closes the panel, and the editor map goes back to empty.
        f.state->togglePanel(84);
        QVERIFY(f.state->openPanel().isNull());
        QVERIFY(f.state->editor().isEmpty());
        // The other way to close: closePanel() needs no id.
        f.state->togglePanel(82);
        f.state->closePanel();
        QVERIFY(f.state->openPanel().isNull());
        // Puts the id in the shared selection object and needs no open panel. An hours section
        // bound to such a selection follows it, as the outside selection test below shows.
        f.state->showHoursOf(84);
        QCOMPARE(f.state->selection()->value(), QVariant(qint64(84)));
        QCOMPARE(writes(), 0);
    }

    // The limit lies at 8 characters, where the first four and last four already make up the whole
    // text, so it is shown unmasked. From 9 on, those two groups stay around a fixed mask:
    // "BE1234567" becomes "BE12 •••• 4567" and hides one character, while the full number hides
    // eight behind the same four dots.
    void maskedIban_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("8 characters") << u"BE123456"_s << u"BE123456"_s;
        QTest::newRow("9 characters") << u"BE1234567"_s << u"BE12 •••• 4567"_s;
        QTest::newRow("full") << u"BE68539007547034"_s << u"BE68 •••• 7034"_s;
    }
    void maskedIban()
    {
        QFETCH(QString, iban);
        QTEST(StoreSections::maskedIban(iban), "shown");
    }

    // ---- opening hours ----

    // Alone: the active points of sale, the default one chosen, its hours read.
    void hoursDefaultChoice()
    {
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QCOMPARE(f.state->selectedId(), std::optional<qint64>(81));
        // Stand is inactive and so is not offered as long as another point is active; the default
        // one carries a suffix in its label.
        QCOMPARE(namesOf(f.state->pickerItems(), u"label"_s), (QStringList { u"Atelier de Namur (par défaut)"_s, u"Comptoir de Dinant"_s }));
        // Code and address are joined by a middle dot; Dinant has no code, so its line is the bare
        // address with no separator.
        QCOMPARE(namesOf(f.state->pickerItems(), u"subtitle"_s), (QStringList { u"NAM · Rue de Fer 27, 5000 Namur"_s, u"Rue Grande 64, 5500 Dinant"_s }));
        QVERIFY(f.state->pickerEnabled());
        QCOMPARE(f.state->placeholder(), u"Sélectionner..."_s);
        QCOMPARE(f.state->hours().rangeCount(), 6);
        QVERIFY(!f.state->hoursLoading());
        QVERIFY(!f.state->showEmpty());
        QCOMPARE(writes(), 0);
    }

    // A point of sale whose answer leaves out Sunday: closed with "-"; an open day without range counts as open.
    void hoursWithoutSunday()
    {
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        // Created after the first load, so the hours of 81 are not counted and a size of 1 means
        // the answer for 84.
        QSignalSpy answered(f.state.get(), &StoreHoursSectionState::hoursAnswered);
        f.state->choose(qint64(84));
        QTRY_COMPARE(answered.size(), 1);
        const QVariantList days = f.state->days();
        // The list always has seven entries here, whatever the answer left out, and starts on
        // Monday; that is why last() is Sunday and index 3 is Thursday.
        QCOMPARE(days.size(), 7);
        QCOMPARE(namesOf(days, u"badge"_s), (QStringList { u"LU"_s, u"MA"_s, u"ME"_s, u"JE"_s, u"VE"_s, u"SA"_s, u"DI"_s }));
        const QVariantMap sunday = days.last().toMap();
        QVERIFY(!sunday.value(u"open"_s).toBool());
        QCOMPARE(sunday.value(u"emptyText"_s).toString(), u"-"_s);
        // Contrast with Sunday: open but without ranges gives a text saying so, while a closed day
        // gives "-".
        const QVariantMap thursday = days.at(3).toMap();
        QVERIFY(thursday.value(u"open"_s).toBool());
        QCOMPARE(thursday.value(u"emptyText"_s).toString(), u"Aucune plage définie"_s);
        QCOMPARE(namesOf(f.state->stats(), u"value"_s), (QStringList { u"4"_s, u"3"_s, u"4"_s, u"2"_s }));
        // 12:59 opens in the morning, 13:00 does not.
        const QVariantList tuesday = days.at(1).toMap().value(u"ranges"_s).toList();
        QCOMPARE(namesOf(tuesday, u"text"_s), (QStringList { u"10:00 - 12:59"_s, u"13:00 - 18:30"_s }));
        QCOMPARE(namesOf(tuesday, u"morning"_s), (QStringList { u"true"_s, u"false"_s }));
        // Special days by date: the one without its backend text shows its long date.
        const QVariantList special = f.state->specialDays();
        QCOMPARE(namesOf(special, u"title"_s).first(), u"24 décembre 2026"_s);
        QVERIFY(!namesOf(special, u"title"_s).last().isEmpty());
        // A closed special day shows "Fermé" where the other shows its times.
        QCOMPARE(namesOf(special, u"times"_s), (QStringList { u"10:00 - 16:00"_s, u"Fermé"_s }));
        QCOMPARE(namesOf(special, u"label"_s), (QStringList { QString(), u"Nouvel An"_s }));
    }

    // Only inactive points of sale: all offered, the first preselected; a single one: the picker is disabled.
    void hoursOffered_data()
    {
        QTest::addColumn<QList<qint64>>("inactive");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<qint64>("selected");
        QTest::addColumn<bool>("enabled");
        // With 82 inactive already, switching off 81 and 84 leaves no active point, so all three
        // are offered and the picker is enabled.
        QTest::newRow("only inactive") << QList<qint64> { 81, 84 }
                                       << QStringList { u"Atelier de Namur (par défaut)"_s, u"Stand Marché de Noël"_s, u"Comptoir de Dinant"_s } << qint64(81)
                                       << true;
        QTest::newRow("one location") << QList<qint64> { 84 } << QStringList { u"Atelier de Namur (par défaut)"_s } << qint64(81) << false;
        // The default flag does not help an inactive point: 81 drops out and 84, the only one
        // left, is selected. With a single entry there is nothing to pick, so the picker is
        // disabled.
        QTest::newRow("the default inactive") << QList<qint64> { 81 } << QStringList { u"Comptoir de Dinant"_s } << qint64(84) << false;
    }
    void hoursOffered()
    {
        QFETCH(QList<qint64>, inactive);
        // Done before the fixture, since the offered list is made from what the first load reads.
        for (const qint64 id : inactive)
            setActive(id, false);
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QTEST(namesOf(f.state->pickerItems(), u"label"_s), "offered");
        QFETCH(qint64, selected);
        QCOMPARE(f.state->selectedId(), std::optional<qint64>(selected));
        QTEST(f.state->pickerEnabled(), "enabled");
    }

    // No point of sale at all: the empty state alone.
    void hoursWithoutLocation()
    {
        // Removes the three rows so that the list is read successfully but comes back empty, which
        // is a different case from a failed read.
        for (const qint64 id : { 81, 82, 84 })
            QVERIFY(backend().data().remove(u"locations_store_locations"_s, id));
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QVERIFY(f.state->showEmpty());
        QVERIFY(!f.state->selectedId());
        // Without a selected id there are no hours to ask for.
        QVERIFY(backend().requestsTo(u"GET"_s, hoursPath(81)).isEmpty());
    }

    // B chosen while A's slow answer is out: A's answer, good or failed, is dropped; the spinner waits for B.
    void hoursLateAnswerDropped_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("good") << 200;
        QTest::newRow("failed") << 500;
    }
    void hoursLateAnswerDropped()
    {
        QFETCH(int, status);
        // The good case is a plain delay and the failed one an error answer. The delay set on the
        // next line makes both arrive after 800 ms, which leaves time to choose 84 in between.
        Fault slow = status == 200 ? Fault::delay(800) : Fault::json(status, QJsonObject { { u"message"_s, u"Panne"_s } });
        slow.delayMs = 800;
        backend().setFault(u"GET"_s, hoursPath(81), slow);
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath());
        QSignalSpy answered(f.state.get(), &StoreHoursSectionState::hoursAnswered);
        // loaded() is not used here because it would wait for the slow answer. Once the hours are
        // loading, the list has arrived and 81 has been chosen.
        QTRY_VERIFY(f.state->hoursLoading());
        QCOMPARE(f.state->selectedId(), std::optional<qint64>(81));
        f.state->choose(qint64(84));
        QVERIFY(f.state->hoursLoading());
        // The signal comes for the dropped answer as well as for the kept one. Waiting for two
        // makes sure the late answer has arrived and had its chance to overwrite the hours of 84.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 5000);
        // Whatever came first, only B's answer was kept.
        QList<qint64> kept;
        // The first argument is the point of sale's id, the second tells whether its answer was
        // kept.
        for (const QList<QVariant>& call : answered) {
            if (call.at(1).toBool())
                kept.append(call.at(0).toLongLong());
        }
        QCOMPARE(kept, QList<qint64> { 84 });
        QVERIFY(!f.state->hoursLoading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->selectedId(), std::optional<qint64>(84));
        // Four open days belong to 84, so the content shown is checked as well as the selected id.
        QCOMPARE(f.state->hours().openDays(), 4);
    }

    // The outside selection: the same id, none, or one not offered change nothing; another offered one is shown
    // and drops the pending ranges.
    void hoursOutsideSelection_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("another") << QVariant(qint64(84)) << qint64(84);
        QTest::newRow("the same") << QVariant(qint64(81)) << qint64(81);
        QTest::newRow("none") << QVariant() << qint64(81);
        QTest::newRow("inactive, not offered") << QVariant(qint64(82)) << qint64(81);
        QTest::newRow("unknown") << QVariant(qint64(999)) << qint64(81);
    }
    void hoursOutsideSelection()
    {
        QFETCH(QVariant, value);
        QFETCH(qint64, shown);
        // Declared before the fixture so that it outlives the state, which is given its address.
        StoreHoursSelection selection;
        selection.setId(qint64(84));
        // Setting an id and taking it back gives an empty selection, so the section falls back on
        // its default, 81.
        selection.setId(std::nullopt); // starts empty
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath(), [&selection](StoreHoursSectionState& state) {
            state.setEmbedded(true);
            state.setSelection(&selection);
        });
        QSignalSpy answered(f.state.get(), &StoreHoursSectionState::hoursAnswered);
        // The hours of 81 must be in before a range is added, so that the outside value is the
        // only change under test.
        QTRY_COMPARE(answered.size(), 1);
        // Serves as a marker: a real change of point of sale drops it, an ignored value leaves it
        // in place.
        f.state->setPendingRange(u"mon"_s, u"09:00"_s, u"12:00"_s);
        selection.setValue(value);
        QCOMPARE(f.state->selectedId(), std::optional<qint64>(shown));
        // Only the 84 row moves away from the default. It must read new hours, hence a second
        // answer.
        if (shown != 81) {
            QVERIFY(f.state->pendingRanges().isEmpty());
            QTRY_COMPARE(answered.size(), 2);
            QCOMPARE(f.state->hours().openDays(), 4);
        } else {
            // For the ignored values the range survives, and a single request for 81 shows that
            // even choosing the same id does not read its hours again.
            QCOMPARE(f.state->pendingRanges().size(), 1);
            QVERIFY(!f.state->hoursLoading());
            QCOMPARE(backend().requestsTo(u"GET"_s, hoursPath(81)).size(), 1);
        }
        QCOMPARE(writes(), 0);
    }

    // "Horaires" tapped while the points of sale are still being read is kept for when they come.
    void hoursSelectionDuringTheLoad()
    {
        // Holds the list back for 400 ms, long enough for a selection to be made during the load.
        Fault slow = Fault::delay(400);
        backend().setFault(u"GET"_s, kLocations, slow);
        StoreHoursSelection selection;
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath(), [&selection](StoreHoursSectionState& state) { state.setSelection(&selection); });
        QSignalSpy answered(f.state.get(), &StoreHoursSectionState::hoursAnswered);
        // Waits until the backend has received the list request, so the selection falls within the
        // load and not before it.
        QTRY_VERIFY(!backend().requestsTo(u"GET"_s, kLocations).isEmpty());
        QVERIFY(f.state->loading());
        selection.setId(qint64(84));
        // One answer is expected in all, and it is for 84: the waiting choice takes the place of
        // the default, whose hours are not even requested.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 5000);
        QCOMPARE(answered.first().at(0).toLongLong(), 84);
        QCOMPARE(f.state->selectedId(), std::optional<qint64>(84));
        QVERIFY(backend().requestsTo(u"GET"_s, hoursPath(81)).isEmpty());
    }

    // The picker: null and the chosen id change nothing.
    void hoursPickerIgnoresNullAndSame()
    {
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        // Forgets the requests of the first load, so the empty list at the end speaks only for the
        // two calls below.
        backend().clearRequests();
        f.state->choose(QVariant());
        f.state->choose(qint64(81));
        QVERIFY(!f.state->hoursLoading());
        QVERIFY(backend().requests().isEmpty());
    }

    // A missing route gives the soon state with seven closed days; another failure the error; a 401 ends the session.
    void hoursFailures_data()
    {
        // The route that fails: the list, or the hours of 81, which are read only once the list
        // has answered.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("soon");
        QTest::addColumn<QString>("error");
        // A missing list and missing hours lead to the same "soon" state; only a missing list
        // changes the placeholder.
        QTest::newRow("list 404") << kLocations << u"404"_s << true << QString();
        QTest::newRow("hours 404") << hoursPath(81) << u"404"_s << true << QString();
        QTest::newRow("hours 405") << hoursPath(81) << u"405"_s << true << QString();
        QTest::newRow("list 500") << kLocations << u"500"_s << false << u"Panne du serveur"_s;
        QTest::newRow("hours success false") << hoursPath(81) << u"refused"_s << false << u"Impossible de charger les horaires."_s;
    }
    void hoursFailures()
    {
        QFETCH(QString, path);
        QFETCH(QString, fault);
        QFETCH(bool, soon);
        QFETCH(QString, error);
        backend().setFault(u"GET"_s, path, faultNamed(fault));
        StateFixture<StoreHoursSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QCOMPARE(f.state->soon(), soon);
        QCOMPARE(f.state->error(), error);
        QVERIFY(!f.state->showEmpty());
        // Holds for failures as well as for missing routes: no opening time may appear that the
        // backend did not send.
        QCOMPARE(f.state->hours().openDays(), 0);
        QVERIFY(f.state->hours().specialDays.isEmpty());
        if (soon && path == kLocations)
            QCOMPARE(f.state->placeholder(), u"Point de vente par défaut"_s);
        if (fault == "401"_L1)
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // Hour and minute are read separately. "8:5" gives 8 and 5, a lone "14" gets minute 0, and a
    // third part is ignored. Empty or non-numeric text starts at 9:00, and values beyond the range
    // are cut to it, so "25:75" becomes 23:59.
    void timeButton_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("handedBack");
        QTest::newRow("8:5") << u"8:5"_s << 8 << 5 << u"08:05"_s;
        QTest::newRow("empty") << QString() << 9 << 0 << u"09:00"_s;
        QTest::newRow("hour only") << u"14"_s << 14 << 0 << u"14:00"_s;
        QTest::newRow("not numbers") << u"ab:cd"_s << 9 << 0 << u"09:00"_s;
        QTest::newRow("seconds kept out") << u"18:30:00"_s << 18 << 30 << u"18:30"_s;
        QTest::newRow("past the wheels") << u"25:75"_s << 23 << 59 << u"23:59"_s;
    }
    void timeButton()
    {
        QFETCH(QString, shown);
        QFETCH(int, hour);
        QFETCH(int, minute);
        // Tested without a backend or a section, since both functions are static and work on their
        // arguments alone.
        const QVariantMap start = StoreSections::timeButtonStart(shown);
        QCOMPARE(start.value(u"hour"_s).toInt(), hour);
        QCOMPARE(start.value(u"minute"_s).toInt(), minute);
        // Confirmed unchanged, the picker's time comes back on two digits each.
        QTEST(StoreSections::timeButtonText(hour, minute), "handedBack");
    }

    // ---- warehouses ----

    // Each warehouse names its active point of sale; one unlinked or on an inactive point of sale names none.
    void warehousesNameTheirPointOfSale()
    {
        StateFixture<WarehousesSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->soon());
        const QVariantList rows = f.state->rows();
        QCOMPARE(namesOf(rows), (QStringList { u"Réserve de l'atelier"_s, u"Dépôt imprimerie"_s, u"Chalet du marché"_s }));
        // Two different reasons for an empty name: "Dépôt imprimerie" has no link, and "Chalet du
        // marché" is linked to 82, which is inactive.
        QCOMPARE(namesOf(rows, u"locationName"_s), (QStringList { u"Atelier de Namur"_s, QString(), QString() }));
        QCOMPARE(namesOf(rows, u"code"_s), (QStringList { u"RES"_s, u"DEP"_s, QString() }));
        QCOMPARE(namesOf(rows, u"addressLine"_s).last(), QString());
        QCOMPARE(namesOf(rows, u"isDefault"_s), (QStringList { u"true"_s, u"false"_s, u"false"_s }));
        QCOMPARE(writes(), 0);
    }

    void warehousesFailures_data()
    {
        // An empty fault name in either of the first two columns leaves that route answering
        // normally.
        QTest::addColumn<QString>("warehousesFault");
        QTest::addColumn<QString>("locationsFault");
        QTest::addColumn<bool>("soon");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("locationNames");
        QTest::newRow("404 with a list") << u"404"_s << QString() << true << QString() << QStringList {};
        QTest::newRow("405") << u"405"_s << QString() << true << QString() << QStringList {};
        // Both reads fail in different ways, and both show: the missing list gives "soon" while
        // the warehouses' own error text is kept.
        QTest::newRow("error over 404") << u"500"_s << u"404"_s << true << u"Panne du serveur"_s << QStringList {};
        QTest::newRow("success false") << u"refused"_s << QString() << false << u"Erreur lors du chargement de l'entrepôt"_s << QStringList {};
        // Losing the list costs only the names: the three rows remain, each with an empty location
        // name, and no error is raised.
        QTest::newRow("list fails silently") << QString() << u"500"_s << false << QString() << QStringList { QString(), QString(), QString() };
    }
    void warehousesFailures()
    {
        QFETCH(QString, warehousesFault);
        QFETCH(QString, locationsFault);
        QFETCH(QString, error);
        if (!warehousesFault.isEmpty())
            backend().setFault(u"GET"_s, kWarehouses, faultNamed(warehousesFault));
        if (!locationsFault.isEmpty())
            backend().setFault(u"GET"_s, kLocations, faultNamed(locationsFault));
        StateFixture<WarehousesSectionState> f(backend(), prefsPath());
        QVERIFY(f.loaded());
        QTEST(f.state->soon(), "soon");
        QCOMPARE(f.state->hasError(), !error.isEmpty());
        QCOMPARE(f.state->error(), error);
        QTEST(namesOf(f.state->rows(), u"locationName"_s), "locationNames");
        // The list is requested once in every row, even when the warehouses fail.
        QCOMPARE(backend().requestsTo(u"GET"_s, kLocations).size(), 1);
    }

    // A 401 of a section's first read ends the session and leaves the section as it is (loading, no error) while the
    // router leaves it.
    void firstReadEndedBy401_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("path");
        QTest::newRow("points of sale") << u"pos"_s << kLocations;
        QTest::newRow("hours") << u"hours"_s << kLocations;
        // Here the list succeeds and the second read gets the 401, so the end of the session is
        // also checked partway through a load.
        QTest::newRow("hours of the point of sale") << u"hours"_s << hoursPath(81);
        QTest::newRow("warehouses") << u"warehouses"_s << kWarehouses;
    }
    void firstReadEndedBy401()
    {
        QFETCH(QString, section);
        QFETCH(QString, path);
        backend().setFault(u"GET"_s, path, faultNamed(u"401"_s));
        // A generic lambda, because the three fixtures are distinct types with the same members.
        // The sign-out is awaited first; the flags are read after it, so they show what the
        // section keeps once the session is over.
        const auto check = [](auto& f) {
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
            bool loading = f.state->loading();
            // Compiled only for a state that has hoursLoading(). When the 401 hits the hours, that
            // flag is the one that may still be up.
            if constexpr (requires { f.state->hoursLoading(); })
                loading = loading || f.state->hoursLoading(); // the chosen point's hours, read after the list
            QVERIFY(loading);
            QVERIFY(!f.state->hasError());
        };
        if (section == "pos"_L1) {
            StateFixture<PointOfSaleSectionState> f(backend(), prefsPath());
            check(f);
        } else if (section == "hours"_L1) {
            StateFixture<StoreHoursSectionState> f(backend(), prefsPath());
            check(f);
        } else {
            StateFixture<WarehousesSectionState> f(backend(), prefsPath());
            check(f);
        }
        QCOMPARE(writes(), 0);
    }

    // ---- start rules of the panels and forms ----

    void warehouseFormStart_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QJsonObject>("warehouse");
        QTest::addColumn<QList<bool>>("defaults"); // the form's locations 1, 2, 3… and their default flags
        QTest::addColumn<qint64>("location"); // 0: none
        QTest::addColumn<bool>("isDefault");
        // Gives locations 1, 2 and 3, with 1 and 3 flagged as default. The last flagged one wins,
        // so a new warehouse starts on 3.
        const QList<bool> twoDefaults { true, false, true };
        QTest::newRow("new, two defaults: the last") << false << QJsonObject() << twoDefaults << qint64(3) << false;
        QTest::newRow("new, no default") << false << QJsonObject() << QList<bool> { false } << qint64(0) << false;
        // A link of its own beats the defaults: it stays on 2 although 1 and 3 are flagged.
        QTest::newRow("names its own") << true
                                       << QJsonObject { { u"id"_s, 5 }, { u"name"_s, u"Cave"_s }, { u"store_location_id"_s, 2 }, { u"is_default"_s, true } }
                                       << twoDefaults << qint64(2) << true;
        // An existing warehouse without a link starts on the default like a new one, and a missing
        // is_default reads as false.
        QTest::newRow("names none, no default flag") << true << QJsonObject { { u"id"_s, 5 }, { u"name"_s, u"Cave"_s } } << twoDefaults << qint64(3) << false;
    }
    void warehouseFormStart()
    {
        QFETCH(bool, existing);
        QFETCH(QJsonObject, warehouse);
        QFETCH(QList<bool>, defaults);
        QFETCH(qint64, location);
        QList<StoreLocation> locations;
        // Ids count from 1, because 0 stands for "none" in the location column.
        for (qsizetype i = 0; i < defaults.size(); ++i)
            locations.append(locationOf(i + 1, defaults.at(i)));
        // An empty optional is how the form is told that the warehouse is new.
        const std::optional<Warehouse> edited = existing ? std::optional<Warehouse>(Warehouse::fromJson(warehouse)) : std::nullopt;
        WarehouseFormValues form = WarehouseFormValues::start(edited, locations);
        QCOMPARE(form.storeLocationId, location ? std::optional<qint64>(location) : std::nullopt);
        QTEST(form.isDefault, "isDefault");
        QCOMPARE(form.name, existing ? u"Cave"_s : QString());
        QCOMPARE(form.code, QString());
        QCOMPARE(form.postcode, QString());
        // An explicit choice replaces the start value in every row, including the one that started
        // with none.
        form.chooseLocation(1);
        QCOMPARE(form.storeLocationId, std::optional<qint64>(1));
    }

    // A point of sale without phone or receipt texts opens with empty texts; its flags and account as stored.
    void locationEditorStart()
    {
        // Covers two kinds of absence: the phone is an explicit null, while most other texts are
        // left out altogether. Both have to end up as empty strings.
        const StoreLocation bare = StoreLocation::fromJson(QJsonObject { { u"id"_s, 7 }, { u"name"_s, u"Kiosque"_s }, { u"phone"_s, QJsonValue() },
            { u"receipt_show_phone"_s, true }, { u"receipt_qr_enabled"_s, true }, { u"bank_account_id"_s, 12 } });
        const LocationEditorValues values = LocationEditorValues::from(bare);
        // Fixes the number of editable texts; a text added to or removed from the editor has to
        // change this count too.
        QCOMPARE(values.texts.keys().size(), 13);
        for (const QString& key : LocationEditorValues::textKeys())
            QCOMPARE(values.texts.value(key), key == "name"_L1 ? u"Kiosque"_s : QString());
        QCOMPARE(values.flags.value(u"receipt_show_phone"_s), true);
        // Not in the JSON above, so this checks that a missing flag reads as false.
        QCOMPARE(values.flags.value(u"receipt_show_vat"_s), false);
        QCOMPARE(values.flags.value(u"receipt_qr_enabled"_s), true);
        QCOMPARE(values.bankAccountId, std::optional<qint64>(12));
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output has to be included
// below it for its slots to be found and run.
ORVANTIS_TEST_MAIN(TestStoreSections)
#include "tst_store_sections.moc"
