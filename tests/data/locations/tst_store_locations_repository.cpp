// The store locations repository against the stand-in backend: the exact request of each operation,
// the answers read back (with their alternate shapes) and the backend's refusals.

#include "data/repositories/store_locations_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_store_locations_repository_cases {

namespace {

using R = StoreLocationsRepository;

QList<RequestCase<R>> requestCases()
{
    return {
        { "list", [](R& r) { run(r.list()); }, u"GET"_s, u"/store-locations"_s, {}, {} },
        { "update",
            [](R& r) {
                run(r.update(82, QJsonObject { { u"name"_s, u"Stand"_s }, { u"phone"_s, QJsonValue() } }));
            },
            u"PUT"_s, u"/store-locations/82"_s, {}, R"({"name":"Stand","phone":null})" },
        { "hours", [](R& r) { run(r.hours(81)); }, u"GET"_s, u"/store-locations/81/hours"_s, {}, {} },
        { "warehouses", [](R& r) { run(r.warehouses()); }, u"GET"_s, u"/warehouses"_s, {}, {} },
        { "updateWarehouse",
            [](R& r) {
                run(r.updateWarehouse(92, QJsonObject { { u"code"_s, u"IMP"_s } }));
            },
            u"PUT"_s, u"/warehouses/92"_s, {}, R"({"code":"IMP"})" },
        { "deleteWarehouse", [](R& r) { run(r.deleteWarehouse(92)); }, u"DELETE"_s, u"/warehouses/92"_s, {}, {} },
        { "setDefaultWarehouse", [](R& r) { run(r.setDefaultWarehouse(92)); }, u"POST"_s, u"/warehouses/92/set-default"_s, {}, "{}" },
    };
}

template <class List> QList<qint64> idsOf(const List& records)
{
    QList<qint64> ids;
    for (const auto& record : records)
        ids.append(record.id);
    return ids;
}

} // namespace

/** What each store locations operation sends and reads back. */
class TstStoreLocationsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    // ---- points of sale ----

    void listReadsTheBackend()
    {
        const StoreLocationList list = await(repository().list());
        QCOMPARE(idsOf(list.locations), QList<qint64>({ 81, 82, 84 }));
        QCOMPARE(list.posLimit, std::optional<qint64>(3));
        QCOMPARE(list.invoiceMode, u"per_location"_s);
        QCOMPARE(list.defaultLocation()->name, u"Atelier de Namur"_s);
        QCOMPARE(list.locations.at(1).receiptQrUrl, std::optional<QString>(u"https://studio-dubois.be"_s));
    }

    void listAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<std::optional<qint64>>("limit");
        QTest::addColumn<QString>("mode");
        QTest::newRow("no mode, limit as text") << QByteArray(R"({"locations":[{"id":1}],"pos_limit":"3"})") << QList<qint64> { 1 } << std::optional<qint64>(3)
                                                << u"continuous"_s;
        QTest::newRow("empty mode, no limit") << QByteArray(R"({"data":[{"id":2},{"id":3}],"invoice_mode":""})") << QList<qint64> { 2, 3 }
                                              << std::optional<qint64>() << u"continuous"_s;
        QTest::newRow("unreadable limit") << QByteArray(R"({"locations":[],"pos_limit":"beaucoup","invoice_mode":"per_location"})") << QList<qint64> {}
                                          << std::optional<qint64>() << u"per_location"_s;
    }
    void listAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        QFETCH(std::optional<qint64>, limit);
        QFETCH(QString, mode);
        m_harness.answerRaw(u"GET"_s, u"/store-locations"_s, answer);
        const StoreLocationList list = await(repository().list());
        QCOMPARE(idsOf(list.locations), ids);
        QCOMPARE(list.posLimit, limit);
        QCOMPARE(list.invoiceMode, mode);
    }

    void updateAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under location") << QByteArray(R"({"success":true,"location":{"id":82,"name":"Stand"},"data":{"id":1}})");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":82,"name":"Stand"}})");
        QTest::newRow("bare") << QByteArray(R"({"id":82,"name":"Stand"})");
    }
    void updateAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"PUT"_s, u"/store-locations/82"_s, answer);
        const StoreLocation location = await(repository().update(82, QJsonObject { { u"name"_s, u"Stand"_s } }));
        QCOMPARE(location.id, 82);
        QCOMPARE(location.name, u"Stand"_s);
    }

    void updateAgainstTheBackend()
    {
        const StoreLocation changed = await(repository().update(82, QJsonObject { { u"is_active"_s, true }, { u"is_default"_s, true } }));
        QVERIFY(changed.isActive);
        QVERIFY(changed.isDefault);
        const StoreLocationList list = await(repository().list());
        QVERIFY(!list.locations.first().isDefault); // one default at a time
        QCOMPARE(failure(repository().update(82, QJsonObject { { u"name"_s, u""_s } })).statusCode(), 422);
        QCOMPARE(failure(repository().update(83, QJsonObject { { u"name"_s, u"x"_s } })).statusCode(), 404); // the other shop's
    }

    void hoursReadTheWeek()
    {
        const LocationHours hours = await(repository().hours(81));
        QCOMPARE(hours.days.size(), 7);
        QCOMPARE(hours.openDays(), 5);
        QCOMPARE(hours.days.first().ranges.size(), 2);
        QCOMPARE(hours.days.first().ranges.first().opensAt, u"09:00"_s);
        QCOMPARE(hours.specialDays.size(), 2);
        QCOMPARE(hours.timezone, std::optional<QString>(u"Europe/Brussels"_s));

        // Without "data" the whole answer is the hours.
        m_harness.answerRaw(u"GET"_s, u"/store-locations/81/hours"_s, R"({"hours":[{"weekday":"sun","is_closed":false,"ranges":[{"opens_at":"10:00"}]}]})");
        const LocationHours bare = await(repository().hours(81));
        QCOMPARE(bare.openDays(), 1);
        QVERIFY(!bare.days.last().isClosed);
    }

    // ---- warehouses ----

    void warehousesAgainstTheBackend()
    {
        const QList<Warehouse> warehouses = await(repository().warehouses());
        QCOMPARE(idsOf(warehouses), QList<qint64>({ 91, 92, 94 }));
        QVERIFY(warehouses.first().isDefault);

        const Warehouse changed = await(repository().updateWarehouse(92, QJsonObject { { u"store_location_id"_s, 81 } }));
        QCOMPARE(changed.storeLocationId, std::optional<qint64>(81));
        QCOMPARE(failure(repository().updateWarehouse(92, QJsonObject { { u"store_location_id"_s, 83 } })).statusCode(), 422);

        // The default warehouse cannot go; after moving the default it can.
        const ApiException refused = failure(repository().deleteWarehouse(91));
        QCOMPARE(refused.statusCode(), 422);
        QCOMPARE(refused.message(), u"L'entrepôt par défaut ne peut pas être supprimé."_s);
        QVERIFY(await(repository().setDefaultWarehouse(92)).success);
        const ApiAck removed = await(repository().deleteWarehouse(91));
        QVERIFY(removed.success);
        QCOMPARE(idsOf(await(repository().warehouses())), QList<qint64>({ 92, 94 }));
    }

    void warehouseAnswerShapes()
    {
        m_harness.answerRaw(u"GET"_s, u"/warehouses"_s, R"({"data":[{"id":4},null,{"id":5}]})");
        QCOMPARE(idsOf(await(repository().warehouses())), QList<qint64>({ 4, 5 }));
        m_harness.answerRaw(u"PUT"_s, u"/warehouses/4"_s, R"({"warehouse":{"id":4,"name":"A"}})");
        QCOMPARE(await(repository().updateWarehouse(4, QJsonObject())).name, u"A"_s);
        m_harness.answerRaw(u"PUT"_s, u"/warehouses/4"_s, R"({"id":4,"name":"B"})");
        QCOMPARE(await(repository().updateWarehouse(4, QJsonObject())).name, u"B"_s);
    }
};

} // namespace tst_store_locations_repository_cases
using tst_store_locations_repository_cases::TstStoreLocationsRepository;

ORVANTIS_TEST_MAIN_CORE(TstStoreLocationsRepository)
#include "tst_store_locations_repository.moc"
