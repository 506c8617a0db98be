#include "data/models/store_location.h"
#include "data/models/vehicle.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_location_records_cases {

namespace {

QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/locations/locations.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the location fixtures");
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("no fixture case %s", qPrintable(name));
    return value.toObject();
}

QStringList weekdays(const LocationHours& hours)
{
    QStringList out;
    for (const WeekdayHours& day : hours.days)
        out.append(day.weekday);
    return out;
}

}

/** Reading points of sale, warehouses, opening hours and vehicles. */
class TestLocationRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storeLocationReadsEveryField()
    {
        const StoreLocation location = StoreLocation::fromJson(fixtureCase(u"location_full"_s));
        QCOMPARE(location.name, u"Magasin Namur"_s);
        QVERIFY(location.isActive);
        QVERIFY(location.isDefault);
        QCOMPARE(location.bankAccountId, 7);
        QVERIFY(location.receiptShowVat);
        QVERIFY(location.receiptShowAddress);
        QVERIFY(!location.receiptShowPhone);
        QVERIFY(location.receiptQrEnabled);
        QCOMPARE(location.receiptQrLabel, u"Votre avis"_s);
        QVERIFY(!location.receiptExtraText);
        QCOMPARE(location.addressLine(), u"Rue de Fer 12, 5000 Namur"_s);
    }

    void storeAddressLine_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("line");
        QTest::newRow("address alone keeps its comma") << QJsonObject { { u"address"_s, u"Rue de Fer 12"_s } } << u"Rue de Fer 12,"_s;
        QTest::newRow("no address, city set") << QJsonObject { { u"city"_s, u"Namur"_s } } << QString();
        QTest::newRow("empty address") << QJsonObject { { u"address"_s, u""_s }, { u"city"_s, u"Namur"_s } } << QString();
        QTest::newRow("city without postal code") << QJsonObject { { u"address"_s, u"Grand-Place 1"_s }, { u"city"_s, u"Bruxelles"_s } }
                                                  << u"Grand-Place 1, Bruxelles"_s;
    }
    void storeAddressLine()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, line);
        QCOMPARE(StoreLocation::fromJson(json).addressLine(), line);
    }

    void listingPicksTheDefaultLocation()
    {
        const StoreLocationList list = StoreLocationList::fromJson(fixtureCase(u"listing"_s));
        QCOMPARE(list.invoiceMode, u"per_location"_s);
        QCOMPARE(list.locations.size(), 3);
        QCOMPARE(list.active().size(), 2);
        // The only default that is also active wins over the earlier inactive default.
        QCOMPARE(list.defaultLocation()->id, 3);

        StoreLocationList noActiveDefault = list;
        noActiveDefault.locations.removeLast();
        QCOMPARE(noActiveDefault.defaultLocation()->id, 2);

        StoreLocationList allInactive;
        for (qint64 id : { 8, 9 }) {
            StoreLocation closed;
            closed.id = id;
            closed.isActive = false;
            allInactive.locations.append(closed);
        }
        QCOMPARE(allInactive.defaultLocation()->id, 8);
        QVERIFY(!StoreLocationList().defaultLocation());
        QCOMPARE(StoreLocationList::fromJson({}).invoiceMode, u"continuous"_s);
    }

    void warehouseAddressLine_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("line");
        QTest::newRow("all parts") << QJsonObject { { u"address"_s, u"Zoning 4"_s }, { u"postcode"_s, u"4000"_s }, { u"city"_s, u"Liège"_s },
            { u"state"_s, u"Wallonie"_s } }
                                   << u"Zoning 4, 4000 Liège, Wallonie"_s;
        QTest::newRow("city and state") << QJsonObject { { u"city"_s, u"Liège"_s }, { u"state"_s, u"Wallonie"_s } } << u"Liège, Wallonie"_s;
        QTest::newRow("none") << QJsonObject {} << QString();
    }
    void warehouseAddressLine()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, line);
        QCOMPARE(Warehouse::fromJson(json).addressLine(), line);
    }

    void hoursAreNormalisedToTheWeek()
    {
        const LocationHours hours = LocationHours::fromJson(fixtureCase(u"hours"_s));
        QCOMPARE(weekdays(hours), LocationHours::weekdayKeys());
        const WeekdayHours& monday = hours.days.at(0);
        // Upper-case key read lower-cased; no "is_closed" means closed, ranges kept and ordered by position.
        QVERIFY(monday.isClosed);
        QCOMPARE(monday.ranges.size(), 3);
        QCOMPARE(monday.ranges.at(0).opensAt, u"08:30"_s);
        QCOMPARE(monday.ranges.at(1).opensAt, u"10:30"_s);
        QCOMPARE(monday.ranges.at(2).closesAt, u"18:00"_s);
        QVERIFY(monday.ranges.at(0).isMorning());
        QVERIFY(!monday.ranges.at(2).isMorning());
        // Trimmed " 8:30 " stays "8:30", which sorts after "13:00" as text.
        QCOMPARE(hours.days.at(1).ranges.at(0).opensAt, u"8:30"_s);
        QVERIFY(!hours.days.at(1).ranges.at(0).isMorning());
        // The later "wed" wins; "xyz" is dropped; missing days are closed.
        QVERIFY(hours.days.at(2).isClosed);
        QCOMPARE(hours.openDays(), 2);
        QCOMPARE(hours.closedDays(), 5);
        QCOMPARE(hours.rangeCount(), 4);
        QCOMPARE(hours.timezone, u"Europe/Brussels"_s);
    }

    void specialDaysSortUndatedFirst()
    {
        const LocationHours hours = LocationHours::fromJson(fixtureCase(u"hours"_s));
        QCOMPARE(hours.specialDays.size(), 3);
        QCOMPARE(hours.specialDays.at(0).id, 1);
        QCOMPARE(hours.specialDays.at(1).id, 2);
        QCOMPARE(hours.specialDays.at(2).id, 3);
        QVERIFY(hours.specialDays.at(0).isClosed);
        QVERIFY(!hours.specialDays.at(0).opensAt);
        QCOMPARE(hours.specialDays.at(1).opensAt, u"09:00"_s);
        QCOMPARE(hours.specialDays.at(1).closesAt, u"17"_s);
        QCOMPARE(HourRange::fromJson({}).opensAt, QString());
    }

    void emptyHoursAreSevenClosedDays()
    {
        for (const LocationHours& hours : { LocationHours::fromJson({}), LocationHours(), LocationHours().normalized() }) {
            QCOMPARE(weekdays(hours), LocationHours::weekdayKeys());
            QCOMPARE(hours.openDays(), 0);
            QCOMPARE(hours.closedDays(), 7);
            QCOMPARE(hours.rangeCount(), 0);
        }
        LocationHours emptied;
        emptied.days.clear();
        QCOMPARE(emptied.normalized().days.size(), 7);
        // "days" is read when "hours" is absent.
        const LocationHours fromDays
            = LocationHours::fromJson({ { u"days"_s, QJsonArray { QJsonObject { { u"weekday"_s, u"sun"_s }, { u"is_closed"_s, false } } } } });
        QVERIFY(!fromDays.days.at(6).isClosed);
    }

    void dayLabels_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("mon") << u"mon"_s << u"Lundi"_s;
        QTest::newRow("thu") << u"thu"_s << u"Jeudi"_s;
        QTest::newRow("sun") << u"sun"_s << u"Dimanche"_s;
        QTest::newRow("unknown") << u"hol"_s << u"HOL"_s;
    }
    void dayLabels()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        WeekdayHours day;
        day.weekday = key;
        QCOMPARE(day.label(), label);
    }

    void hhmmCutsToHoursAndMinutes_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds dropped") << QJsonValue(u"09:00:00"_s) << u"09:00"_s;
        QTest::newRow("short kept") << QJsonValue(u"9:5"_s) << u"9:5"_s;
        QTest::newRow("blanks trimmed") << QJsonValue(u"  07:45  "_s) << u"07:45"_s;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString();
        QTest::newRow("number") << QJsonValue(930) << u"930"_s;
    }
    void hhmmCutsToHoursAndMinutes()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QCOMPARE(hhmm(value), text);
    }

    void vehicleReadsNestedAndAlternateKeys()
    {
        const Vehicle nested = Vehicle::fromJson(fixtureCase(u"vehicle_nested"_s));
        QCOMPARE(nested.name, u"Camionnette"_s);
        QCOMPARE(nested.plate, u"1-ABC-234"_s);
        QCOMPARE(nested.vehicleBrandId, 5);
        QCOMPARE(nested.brandName, u"Renault"_s);
        QCOMPARE(nested.vehicleModelId, 9);
        QCOMPARE(nested.modelName, u"Kangoo"_s);
        QCOMPARE(nested.mileage, 12345.6);
        QCOMPARE(nested.year, 2021);
        QVERIFY(nested.isDefault);
        QCOMPARE(nested.raw.value(u"co2_emission"_s).toInt(), 128);

        const Vehicle flat = Vehicle::fromJson(fixtureCase(u"vehicle_flat"_s));
        QCOMPARE(flat.plate, u"2-XYZ-987"_s);
        QCOMPARE(flat.vehicleBrandId, 7); // the flat key wins over the nested brand
        QCOMPARE(flat.brandName, u"Volkswagen"_s);
        QCOMPARE(flat.modelName, u"Passat"_s); // a text "model"
        QVERIFY(!flat.vehicleModelId);
        QVERIFY(!flat.mileage); // an unreadable "mileage" does not fall through to "odometer"

        const Vehicle textBrand = Vehicle::fromJson({ { u"brand"_s, u"Peugeot"_s } });
        QCOMPARE(textBrand.brandName, u"Peugeot"_s);
        QVERIFY(!textBrand.vehicleBrandId);
    }

    void vehicleWritesWithoutNulls()
    {
        const QJsonObject written = Vehicle::fromJson(fixtureCase(u"vehicle_nested"_s)).toJson();
        QCOMPARE(written.value(u"purchase_date"_s).toString(), u"2021-03-05"_s);
        QCOMPARE(written.value(u"vehicle_brand_id"_s).toInteger(), 5);
        QVERIFY(!written.contains(u"brand_name"_s));
        QVERIFY(!written.contains(u"raw"_s));

        const QJsonObject bare = Vehicle::fromJson({ { u"id"_s, 3 }, { u"name"_s, u"Vélo cargo"_s } }).toJson();
        QCOMPARE(bare.keys(), (QStringList { u"id"_s, u"is_default"_s, u"name"_s }));

        // The written form reads back to the same values.
        const Vehicle original = Vehicle::fromJson(fixtureCase(u"vehicle_nested"_s));
        const Vehicle again = Vehicle::fromJson(original.toJson());
        QCOMPARE(again.plate, original.plate);
        QCOMPARE(again.mileage, original.mileage);
        QCOMPARE(again.vehicleModelId, original.vehicleModelId);
        QCOMPARE(again.purchaseDate->date(), QDate(2021, 3, 5));
    }

    void brandKeepsObjectModels()
    {
        const VehicleBrand brand = VehicleBrand::fromJson(fixtureCase(u"brand"_s));
        QCOMPARE(brand.models.size(), 2);
        QCOMPARE(brand.models.at(1).vehicleBrandId, 5);
        const QJsonObject written = brand.toJson();
        const QJsonObject model = written.value(u"models"_s).toArray().at(0).toObject();
        QCOMPARE(model.value(u"brand_id"_s).toInteger(), 5);
        QVERIFY(!model.contains(u"vehicle_brand_id"_s));
        QCOMPARE(VehicleBrand::fromJson(written).models, brand.models);
    }

    void hostileValuesNeverThrow()
    {
        feedHostile(fixtureCase(u"location_full"_s), [](const QJsonObject& json) { (void)StoreLocation::fromJson(json).addressLine(); });
        feedHostile(fixtureCase(u"listing"_s), [](const QJsonObject& json) { (void)StoreLocationList::fromJson(json).defaultLocation(); });
        feedHostile(fixtureCase(u"hours"_s), [](const QJsonObject& json) {
            const LocationHours hours = LocationHours::fromJson(json);
            (void)hours.closedDays();
            (void)hours.rangeCount();
            for (const WeekdayHours& day : hours.days)
                (void)day.label();
        });
        feedHostile(fixtureCase(u"vehicle_nested"_s), [](const QJsonObject& json) { (void)Vehicle::fromJson(Vehicle::fromJson(json).toJson()); });
        feedHostile(fixtureCase(u"brand"_s), [](const QJsonObject& json) { (void)VehicleBrand::fromJson(VehicleBrand::fromJson(json).toJson()); });
        feedHostile(fixtureCase(u"location_full"_s), [](const QJsonObject& json) { (void)Warehouse::fromJson(json).addressLine(); });
    }
};

} // namespace tst_location_records_cases
using tst_location_records_cases::TestLocationRecords;

ORVANTIS_TEST_MAIN_CORE(TestLocationRecords)
#include "tst_location_records.moc"
