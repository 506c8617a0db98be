#include "data/repositories/route_sheets_repository.h"
#include "data/repositories/vehicles_repository.h"

#include "repository_test.h"
#include "test_env.h"

#include <QJsonArray>

#include <memory>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_vehicles_repository_cases {

namespace {

/** The vehicles and their route sheets, on one client. */
struct Fleet {
    // A RequestCase is typed on one object, so holding both repositories in one struct lets a
    // single table mix vehicle and route-sheet rows.
    VehiclesRepository vehicles;
    RouteSheetsRepository sheets;
};

QList<RequestCase<Fleet>> requestCases()
{
    using F = Fleet;
    // The null plate must reach the backend as null and not be dropped, since a missing key and a
    // null one are different requests. The expected bodies list their keys alphabetically because
    // QJsonObject keeps them sorted. The lambdas capture these objects by value, as the returned
    // rows outlive this function.
    const QJsonObject vehicle { { u"name"_s, u"Partner"_s }, { u"vehicle_brand_id"_s, 1 }, { u"plate"_s, QJsonValue() } };
    const QJsonObject trip { { u"date"_s, u"2026-12-14"_s }, { u"distance"_s, 36.2 }, { u"vehicle_id"_s, 1 }, { u"customer_id"_s, 104 },
        { u"description"_s, QJsonValue() } };
    // The repositories pass the given object on as it is, without checking its keys. For exports,
    // a date that is absent or invalid leaves its parameter out: QDate() with 31 October sends
    // "to" and "format" but no "from".
    return {
        { "list", [](F& f) { run(f.vehicles.list()); }, u"GET"_s, u"/vehicles"_s, {}, {} },
        { "create body unchanged", [vehicle](F& f) { run(f.vehicles.create(vehicle)); }, u"POST"_s, u"/vehicles"_s, {},
            R"({"name":"Partner","plate":null,"vehicle_brand_id":1})" },
        { "update body unchanged", [vehicle](F& f) { run(f.vehicles.update(2, vehicle)); }, u"PUT"_s, u"/vehicles/2"_s, {},
            R"({"name":"Partner","plate":null,"vehicle_brand_id":1})" },
        { "remove", [](F& f) { run(f.vehicles.remove(2)); }, u"DELETE"_s, u"/vehicles/2"_s, {}, {} },
        { "setDefault", [](F& f) { run(f.vehicles.setDefault(2)); }, u"POST"_s, u"/vehicles/2/set-default"_s, {}, "{}" },
        { "brands", [](F& f) { run(f.vehicles.brands()); }, u"GET"_s, u"/vehicle-brands"_s, {}, {} },
        { "models", [](F& f) { run(f.vehicles.models(2)); }, u"GET"_s, u"/vehicle-brands/2/models"_s, {}, {} },
        { "sheet create", [trip](F& f) { run(f.sheets.create(trip)); }, u"POST"_s, u"/route-sheets"_s, {},
            R"({"customer_id":104,"date":"2026-12-14","description":null,"distance":36.2,"vehicle_id":1})" },
        { "sheet update", [trip](F& f) { run(f.sheets.update(4, trip)); }, u"PUT"_s, u"/route-sheets/4"_s, {},
            R"({"customer_id":104,"date":"2026-12-14","description":null,"distance":36.2,"vehicle_id":1})" },
        { "sheet remove", [](F& f) { run(f.sheets.remove(4)); }, u"DELETE"_s, u"/route-sheets/4"_s, {}, {} },
        { "export csv without dates", [](F& f) { run(f.sheets.exportFile(u"csv"_s)); }, u"GET"_s, u"/route-sheets/export"_s, { { u"format"_s, u"csv"_s } },
            {} },
        { "export with both dates", [](F& f) { run(f.sheets.exportFile(u"pdf"_s, QDate(2026, 9, 1), QDate(2026, 11, 30))); }, u"GET"_s,
            u"/route-sheets/export"_s, { { u"from"_s, u"2026-09-01"_s }, { u"to"_s, u"2026-11-30"_s }, { u"format"_s, u"pdf"_s } }, {} },
        { "export from only", [](F& f) { run(f.sheets.exportFile(u"csv"_s, QDate(2026, 10, 1))); }, u"GET"_s, u"/route-sheets/export"_s,
            { { u"from"_s, u"2026-10-01"_s }, { u"format"_s, u"csv"_s } }, {} },
        { "export invalid date left out", [](F& f) { run(f.sheets.exportFile(u"csv"_s, QDate(), QDate(2026, 10, 31))); }, u"GET"_s, u"/route-sheets/export"_s,
            { { u"to"_s, u"2026-10-31"_s }, { u"format"_s, u"csv"_s } }, {} },
    };
}

// The order of the list is kept, so comparing the names also checks the order in which the backend
// returned the vehicles.
QStringList namesOf(const QList<Vehicle>& vehicles)
{
    QStringList out;
    for (const Vehicle& vehicle : vehicles)
        out.append(vehicle.name);
    return out;
}

} // namespace

/** The vehicles and route-sheets repositories against the stand-in backend: the exact requests, the answers read back, the failures. */
class TstVehiclesRepository : public QObject {
    Q_OBJECT

private:
    // Declared before m_fleet and therefore destroyed after it, so the repositories do not outlive
    // the harness whose client they were given.
    Backend m_harness;
    std::unique_ptr<Fleet> m_fleet;

    VehiclesRepository& vehicles() { return m_fleet->vehicles; }
    RouteSheetsRepository& sheets() { return m_fleet->sheets; }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so the vehicles
    // created or removed by one case are not seen by the next.
    void init()
    {
        m_harness.startBackend();
        // Comes after startBackend, because the repositories are built on the client that the
        // harness hands out.
        m_fleet.reset(new Fleet { VehiclesRepository(m_harness.client()), RouteSheetsRepository(m_harness.client()) });
    }
    void cleanup()
    {
        // The repositories go first, while the backend they talk to is still up.
        m_fleet.reset();
        m_harness.stopBackend();
    }

    void requests_data() { addRequestRows(requestCases()); }
    // The table is built once to name the rows and again for each row that is checked, so
    // requestCases must return the same rows on every call.
    void requests() { m_harness.checkRow(*m_fleet, requestCases()); }

    // ---- answer shapes ----

    void vehicleAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // In the first row both keys hold a vehicle, and id 7 rather than 8 shows that "vehicle"
        // is preferred to "data". The last row has neither key, so the answer itself is read as
        // the vehicle.
        QTest::newRow("under vehicle") << QByteArray(R"({"success":true,"vehicle":{"id":7,"name":"Caddy"},"data":{"id":8,"name":"Autre"}})");
        QTest::newRow("under data") << QByteArray(R"({"success":true,"data":{"id":7,"name":"Caddy"}})");
        QTest::newRow("the answer itself") << QByteArray(R"({"id":7,"name":"Caddy"})");
    }
    void vehicleAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        // Both answers are registered before the loop, because the braced list below sends the
        // creation and the update before its body runs for the first time.
        m_harness.answerRaw(u"POST"_s, u"/vehicles"_s, answer, 201);
        m_harness.answerRaw(u"PUT"_s, u"/vehicles/7"_s, answer);
        for (const Vehicle& vehicle :
            { await(vehicles().create(QJsonObject { { u"name"_s, u"Caddy"_s } })), await(vehicles().update(7, QJsonObject { { u"name"_s, u"Caddy"_s } })) }) {
            QCOMPARE(vehicle.id, 7);
            QCOMPARE(vehicle.name, u"Caddy"_s);
        }
    }

    void listShapes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("count");
        // Two rules in one row: "vehicles" is preferred to "data", and the string "x" is skipped
        // without spoiling its neighbours, which leaves ids 1 and 2.
        QTest::newRow("vehicles under vehicles") << u"/vehicles"_s << QByteArray(R"({"vehicles":[{"id":1},"x",{"id":2}],"data":[{"id":3}]})") << 2;
        // The list may sit one level deeper, under a "data" inside "data".
        QTest::newRow("vehicles under data") << u"/vehicles"_s << QByteArray(R"({"data":{"data":[{"id":1}]}})") << 1;
        // An answer without any list counts as an empty one and not as an error.
        QTest::newRow("vehicles none") << u"/vehicles"_s << QByteArray(R"({"message":"ok"})") << 0;
        QTest::newRow("brands under brands") << u"/vehicle-brands"_s << QByteArray(R"({"brands":[{"id":1},{"id":2}]})") << 2;
        QTest::newRow("brands bare list") << u"/vehicle-brands"_s << QByteArray(R"([{"id":1}])") << 1;
        QTest::newRow("models under data") << u"/vehicle-brands/2/models"_s << QByteArray(R"({"data":[{"id":21},{"id":22},{"id":23}]})") << 3;
    }
    void listShapes()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(int, count);
        m_harness.answerRaw(u"GET"_s, path, answer);
        // The path of the row decides which method is called. The last branch asks for the models
        // of brand 2 because the row's path is "/vehicle-brands/2/models"; a row for another brand
        // would not match that call.
        qsizetype found = 0;
        if (path == u"/vehicles"_s)
            found = await(vehicles().list()).size();
        else if (path == u"/vehicle-brands"_s)
            found = await(vehicles().brands()).size();
        else
            found = await(vehicles().models(2)).size();
        QCOMPARE(found, qsizetype(count));
    }

    // ---- against the stand-in's data ----

    void listAndCatalogue()
    {
        const QList<Vehicle> list = await(vehicles().list());
        QCOMPARE(namesOf(list), QStringList({ u"Octavia de Camille"_s, u"Kangoo du studio"_s }));
        const Vehicle octavia = list.first();
        QVERIFY(octavia.isDefault);
        QCOMPARE(octavia.brandName, std::optional<QString>(u"Škoda"_s));
        QCOMPARE(octavia.modelName, std::optional<QString>(u"Octavia Combi"_s));
        QCOMPARE(octavia.mileage, std::optional<double>(68420));
        QCOMPARE(octavia.raw.value(u"co2_emission"_s).toInt(), 118); // read by the route-sheet screens from the raw object

        const QList<VehicleBrand> brands = await(vehicles().brands());
        QCOMPARE(brands.size(), 4);
        QCOMPARE(brands.at(1).name, u"Renault"_s);
        QCOMPARE(brands.at(1).models.size(), 2);
        const QList<VehicleModel> models = await(vehicles().models(2));
        QCOMPARE(models.size(), 2);
        QCOMPARE(models.at(1).name, u"Kangoo"_s);
        // An unknown brand is a 404, which is distinct from a brand that has no models.
        QCOMPARE(m_harness.failure(vehicles().models(99)).statusCode(), 404);
    }

    void vehicleLifecycle()
    {
        const ApiException invalid
            = m_harness.failure(vehicles().create(QJsonObject { { u"name"_s, u" "_s }, { u"vehicle_brand_id"_s, 1 }, { u"vehicle_model_id"_s, 22 } }));
        QCOMPARE(invalid.statusCode(), 422);
        // The request breaks two rules at once. The blank name, first in line, is reported in
        // full, and the other error is merely counted as "et 1 erreur en plus".
        QCOMPARE(invalid.message(), u"Le nom du véhicule est obligatoire. (et 1 erreur en plus)"_s);

        const Vehicle partner = await(vehicles().create(QJsonObject { { u"name"_s, u"Partner de location"_s }, { u"vehicle_brand_id"_s, 1 },
            { u"vehicle_model_id"_s, 12 }, { u"fuel"_s, u"diesel"_s }, { u"year"_s, 2023 }, { u"mileage"_s, 41200 } }));
        QVERIFY(partner.id > 0);
        QCOMPARE(partner.modelName, std::optional<QString>(u"Partner"_s));
        QVERIFY(!partner.isDefault);

        // The update sends two fields, and the name must survive: keys left out of the body keep
        // their stored value.
        const Vehicle changed = await(vehicles().update(partner.id, QJsonObject { { u"mileage"_s, 41850 }, { u"notes"_s, u"Retour prévu en janvier."_s } }));
        QCOMPARE(changed.mileage, std::optional<double>(41850));
        QCOMPARE(changed.notes, std::optional<QString>(u"Retour prévu en janvier."_s));
        QCOMPARE(changed.name, u"Partner de location"_s);

        const ApiAck chosen = await(vehicles().setDefault(partner.id));
        QVERIFY(chosen.success);
        // All default ids are collected, not just the new vehicle's flag, so a former default that
        // kept its flag would show up as a second entry.
        QList<qint64> defaults;
        for (const Vehicle& vehicle : await(vehicles().list())) {
            if (vehicle.isDefault)
                defaults.append(vehicle.id);
        }
        QCOMPARE(defaults, QList<qint64>({ partner.id }));

        // A vehicle with trips stays; the new one goes.
        const ApiException inUse = m_harness.failure(vehicles().remove(1));
        QCOMPARE(inUse.statusCode(), 422);
        QCOMPARE(inUse.code(), std::optional<QString>(u"vehicle_in_use"_s));
        // The new vehicle is the current default, and that does not prevent its removal.
        const ApiAck removed = await(vehicles().remove(partner.id));
        QVERIFY(removed.success);
        QCOMPARE(removed.message, u"Véhicule supprimé."_s);
        QCOMPARE(await(vehicles().list()).size(), 2);
        // The id is gone for updates too, not merely hidden from the list.
        QCOMPARE(m_harness.failure(vehicles().update(partner.id, QJsonObject { { u"name"_s, u"X"_s } })).statusCode(), 404);
    }

    void routeSheetEntries()
    {
        const ApiAck created = await(sheets().create(QJsonObject { { u"date"_s, u"2026-12-14"_s }, { u"vehicle_id"_s, 1 }, { u"customer_id"_s, 104 },
            { u"distance_km"_s, 36.2 }, { u"description"_s, u"Remise des photos, Julie Lambert (Gembloux), aller-retour"_s } }));
        QVERIFY(created.success);
        QVERIFY(created.id().has_value());
        // QVERIFY leaves the function when it fails, so this line is reached with an id present.
        const qint64 id = *created.id();
        // The record is read straight from the backend's store. The request named no shop, so the
        // shop_id of 1 was added on the backend's side.
        QCOMPARE(m_harness.backend().data().record(u"vehicles_route_sheets"_s, id).value(u"shop_id"_s).toInt(), 1);

        const ApiException invalid = m_harness.failure(sheets().create(
            QJsonObject { { u"date"_s, u"2026-12-14"_s }, { u"customer_id"_s, 104 }, { u"distance_km"_s, -1 }, { u"description"_s, u"Retour"_s } }));
        QCOMPARE(invalid.statusCode(), 422);
        // The refused request also lacks a vehicle_id, yet the message reports the distance with
        // no count of further errors, so a trip without vehicle is not an error by itself.
        QCOMPARE(invalid.message(), u"La distance ne peut pas être négative."_s);

        QVERIFY(await(sheets().update(id, QJsonObject { { u"distance_km"_s, 37.0 }, { u"customer_id"_s, 104 } })).success);
        // The update answers with an acknowledgement alone, so the new distance is checked in the
        // store.
        QCOMPARE(m_harness.backend().data().record(u"vehicles_route_sheets"_s, id).value(u"distance_km"_s).toDouble(), 37.0);
        QVERIFY(await(sheets().remove(id)).success);
        QCOMPARE(m_harness.failure(sheets().remove(id)).statusCode(), 404);
    }

    void exports()
    {
        const QByteArray csv = await(sheets().exportFile(u"csv"_s, QDate(2026, 10, 1), QDate(2026, 10, 31)));
        // The file ends its lines with CRLF; skipping empty parts keeps a trailing line end from
        // counting as a line.
        const QStringList lines = QString::fromUtf8(csv).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4); // the header and the three trips of October
        // The UTF-8 byte order mark is checked on the raw bytes, before any decoding can take it
        // away.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // Fields are separated by semicolons, so the comma inside the description does not split
        // it. Index 1 is the first trip, after the header.
        QCOMPARE(lines.at(1), u"2026-10-06;Julie Lambert;36.2;Séance photo chez Julie Lambert (Gembloux), aller-retour;Matériel photo chargé la veille"_s);
        QVERIFY(lines.at(3).contains(u"Les Jardins Partagés"_s));

        const QByteArray everything = await(sheets().exportFile(u"csv"_s));
        // Without dates nothing is filtered: the header and eleven trips.
        QCOMPARE(QString::fromUtf8(everything).split(u"\r\n"_s, Qt::SkipEmptyParts).size(), 12);

        const QByteArray pdf = await(sheets().exportFile(u"pdf"_s, QDate(2026, 9, 1), QDate(2026, 11, 30)));
        // The signature shows that a PDF came back; its contents are not examined.
        QVERIFY(pdf.startsWith("%PDF-"));

        // The byte download does not read the error body.
        const ApiException refused = m_harness.failure(sheets().exportFile(u"xlsx"_s));
        // The status survives the failed download although the message is a general one, so
        // callers can still tell refusals apart by their status.
        QCOMPARE(refused.statusCode(), 422);
        QCOMPARE(refused.message(), u"Téléchargement impossible."_s);
    }
};

} // namespace tst_vehicles_repository_cases
using tst_vehicles_repository_cases::TstVehiclesRepository;

ORVANTIS_TEST_MAIN_CORE(TstVehiclesRepository)
#include "tst_vehicles_repository.moc"
