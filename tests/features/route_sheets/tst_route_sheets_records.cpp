// The route sheet records read from the backend's answer shapes, the formatters and the money rounding, the chart's
// maths, the trip and vehicle drafts' rules and bodies, and the vehicle view's labels.

#include "await.h"
#include "core/zv_i18n.h"
#include "data/models/country.h"
#include "data/models/shop.h"
#include "features/route_sheets/route_sheet_draft.h"
#include "features/route_sheets/route_sheets_chart.h"
#include "features/route_sheets/route_sheets_service.h"
#include "test_env.h"
#include "ui/components/charts/chart_axis.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Malformed text gives a null document, and its object is empty, as it is for a top-level array. A
// typo in a JSON literal below therefore shows up as missing fields in the test that uses it, not
// as a parse error.
QJsonObject routeRecordsJson(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot it is named after. Cells are looked up by column name and exact type, so a renamed column
// or a changed type must be changed on both sides. Many expected texts are French, so the tests
// share one piece of state, the interface language, which has to be French whenever such a test
// runs.
class TestRouteSheetsRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void indexShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("trips");
        QTest::addColumn<int>("documents");
        QTest::addColumn<double>("combined");
        QTest::addColumn<qint64>("tripsTotal");
        // The total comes from the paging block: 40 trips are announced while only 2 are on this
        // page.
        QTest::newRow("paged blocks") << QByteArray(
            R"({"route_sheets":{"data":[{"id":1},{"id":2}],"current_page":1,"per_page":15,"total":40,"last_page":3},"documents":{"data":[{"id":9}],"total":1},"total_distance_routes":10,"total_distance_documents":5,"total_distance_combined":15})")
                                      << 2 << 1 << 15.0 << qint64(40);
        // A bare list is accepted too. The text entry "x" is dropped, and with no paging block the
        // total is the number of trips kept, here 2.
        QTest::newRow("bare list of trips") << QByteArray(R"({"route_sheets":[{"id":1},"x",{"id":3}]})") << 2 << 0 << 0.0 << qint64(2);
        // With both spellings present, the camel one is read alone: 1 trip, neither 2 nor a merge
        // of the two lists.
        QTest::newRow("camel keys win") << QByteArray(R"({"routeSheets":{"data":[{"id":1}]},"route_sheets":{"data":[{"id":1},{"id":2}]}})") << 1 << 0 << 0.0
                                        << qint64(1);
        // A bare list is read under "documents" but not under "linkedDocuments", as this row and
        // the next one show together.
        QTest::newRow("bare linkedDocuments count nothing") << QByteArray(R"({"linkedDocuments":[{"id":1}]})") << 0 << 0 << 0.0 << qint64(0);
        QTest::newRow("bare documents count") << QByteArray(R"({"documents":[{"id":1},{"id":2}]})") << 0 << 2 << 0.0 << qint64(0);
        // A number may arrive as text with a decimal comma, and each total may use either key
        // spelling. With no combined total sent, it is the sum: 12.5 + 7.5 = 20.
        QTest::newRow("combined from the two totals") << QByteArray(R"({"total_distance_routes":"12,5","totalDistanceDocuments":7.5})") << 0 << 0 << 20.0
                                                      << qint64(0);
        // The sum is a fallback for an absent key only. A combined total sent as 0 is kept,
        // although adding the parts would give 12.
        QTest::newRow("combined 0 stays 0") << QByteArray(R"({"total_distance_routes":12,"total_distance_combined":0})") << 0 << 0 << 0.0 << qint64(0);
        // Values of the wrong type read as empty blocks, so one bad field does not stop the rest
        // of the answer from being read.
        QTest::newRow("nothing readable") << QByteArray(R"({"route_sheets":"oops","series":5})") << 0 << 0 << 0.0 << qint64(0);
    }
    void indexShapes()
    {
        QFETCH(QByteArray, answer);
        const RouteSheetsIndex index = RouteSheetsIndex::fromJson(routeRecordsJson(answer));
        // The casts match the int columns, since QTEST needs the tested value to have exactly the
        // column's type and a list's size is wider than int.
        QTEST(int(index.routeSheets.items.size()), "trips");
        QTEST(int(index.documents.items.size()), "documents");
        QTEST(index.totalDistanceCombined, "combined");
        QTEST(index.routeSheets.total, "tripsTotal");
    }

    void parties_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("hasParty");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // A customer id alone makes the party a customer, even beside a full supplier object. With
        // no customer object to name it, the name is built from the id, and the initials "CL" come
        // from that placeholder.
        QTest::newRow("customer id beats a supplier object")
            << QByteArray(R"({"customer_id":5,"supplier":{"id":7,"company":"Acme"}})") << true << true << qint64(5) << u"Client #5"_s << u"CL"_s;
        // Company and person are joined into one name. When no initials are sent, they are the
        // first two letters of that name in capitals: "Lemaire SRL Sophie L." gives "LE".
        QTest::newRow("customer company and full name") << QByteArray(R"({"customer":{"id":3,"company":"Lemaire SRL","full_name":"Sophie L."}})") << true
                                                        << true << qint64(3) << u"Lemaire SRL Sophie L."_s << u"LE"_s;
        // Initials in the answer win over derived ones, which would have been "AN" for "Ann Roy".
        QTest::newRow("customer initials as sent") << QByteArray(R"({"customer":{"id":3,"first_name":"Ann","last_name":"Roy","customer_initials":"XY"}})")
                                                   << true << true << qint64(3) << u"Ann Roy"_s << u"XY"_s;
        QTest::newRow("supplier named by its company")
            << QByteArray(R"({"supplier_id":8,"supplier":{"name":"Trade","company":"Firm SA"}})") << true << false << qint64(8) << u"Firm SA"_s << u"FI"_s;
        // An object holding nothing but an id still counts as a party and gets a placeholder name.
        QTest::newRow("empty supplier") << QByteArray(R"({"supplier":{"id":4}})") << true << false << qint64(4) << u"Fournisseur #4"_s << u"FO"_s;
        QTest::newRow("no party") << QByteArray(R"({"id":1,"distance_km":3})") << false << false << qint64(0) << QString() << QString();
    }
    void parties()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, hasParty);
        const auto party = RouteParty::fromRow(routeRecordsJson(row));
        QCOMPARE(party.has_value(), hasParty);
        // The row without a party ends here, because reading an empty optional is undefined. Its
        // id, name and initials cells only fill the table and are not compared.
        if (!party)
            return;
        QTEST(party->isCustomer, "customer");
        QTEST(party->id, "id");
        QTEST(party->name, "name");
        QTEST(party->initials, "initials");
    }

    void options()
    {
        // Runs of spaces collapse and the ends are trimmed, so " A  B " becomes "A B". The null
        // last name adds nothing, not even a trailing space.
        QCOMPARE(RoutePartyOption::customer(routeRecordsJson(R"({"id":2,"company":" A  B ","first_name":"C","last_name":null})")).label, u"A B C"_s);
        // The option reads "name" first, the party "company" first; a blank name is not null, so "company" is not read.
        QCOMPARE(RoutePartyOption::supplier(routeRecordsJson(R"({"id":8,"name":"Trade","company":"Firm SA"})")).label, u"Trade"_s);
        QCOMPARE(RoutePartyOption::supplier(routeRecordsJson(R"({"id":8,"name":"  ","company":"Firm SA"})")).label, u"#8"_s);
    }

    void countries()
    {
        // The three trips cover the three cases: a country id found in the list (21), an id
        // missing from it (99), and a party whose row already carries the country code.
        RouteSheetsIndex index = RouteSheetsIndex::fromJson(routeRecordsJson(
            R"({"route_sheets":[{"id":1,"customer":{"id":1,"country_id":21}},{"id":2,"customer":{"id":2,"country_id":99}},{"id":3,"customer":{"id":3,"country":{"code":"FR","id":5}}}]})"));
        // The country list is needed as long as some party has a country id without a code, which
        // is true of the first two trips.
        QVERIFY(RouteSheetsService::needsCountries(index));
        Country belgium;
        belgium.id = 21;
        belgium.code = u"BE"_s;
        belgium.name = u"Belgique"_s;
        // The filled-in index is the return value, so it has to be assigned back for the checks
        // below to see the codes.
        index = RouteSheetsService::withCountries(index, { belgium });
        QCOMPARE(index.routeSheets.items.at(0).party->countryCode, std::optional<QString>(u"BE"_s));
        QCOMPARE(index.routeSheets.items.at(0).party->countryName, std::optional<QString>(u"Belgique"_s));
        // An id that matches no country leaves the code unset, with no placeholder and no error.
        QVERIFY(!index.routeSheets.items.at(1).party->countryCode);
        // A code that came with the row survives, even though the list has no country with id 5.
        QCOMPARE(index.routeSheets.items.at(2).party->countryCode, std::optional<QString>(u"FR"_s));
    }

    void linkedDocuments_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        // The title joins the translated type name and the number, while the path is built from
        // the slug and the id.
        QTest::newRow("known slug") << QByteArray(R"({"id":4,"document_number":"A-1","document_type":{"slug":"purchases","translated_name":"Achat"}})")
                                    << u"Achat A-1"_s << u"/documents/purchases/4"_s;
        // Without a type or a number the title is empty, and the path falls back to the invoices
        // section.
        QTest::newRow("no type") << QByteArray(R"({"id":4})") << QString() << u"/documents/invoices/4"_s;
        // A slug that is not a known document type never reaches the path, which falls back to
        // invoices. The title is independent of that: it still uses the type's plain name, as no
        // translated name was sent.
        QTest::newRow("path-like slug") << QByteArray(R"({"id":4,"documentType":{"slug":"../settings","name":"X"}})") << u"X"_s << u"/documents/invoices/4"_s;
    }
    void linkedDocuments()
    {
        QFETCH(QByteArray, row);
        const LinkedDocumentEntry entry = LinkedDocumentEntry::fromJson(routeRecordsJson(row));
        QTEST(entry.title(), "title");
        QTEST(routeDocumentPath(entry), "path");
    }

    void formatters_data()
    {
        // The formatters run while this table is being built, so the language in force at that
        // moment decides the texts. The test itself only compares two strings.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grouped") << fmtDecimal(1234567.891, 2) << u"1 234 567,89"_s;
        QTest::newRow("negative") << fmtDecimal(-1234.5, 1) << u"-1 234,5"_s;
        QTest::newRow("small whole") << fmtDecimal(999, 0) << u"999"_s;
        QTest::newRow("km zero") << fmtKm(0) << u"0 km"_s;
        QTest::newRow("amount") << fmtAmount(Decimal::parseOr(u"52.5"), u"€"_s) << u"52,50 €"_s;
        // The short form shows a decimal only when there is one: 12 stays "12 km" and 12.5 becomes
        // "12,5 km".
        QTest::newRow("short whole") << fmtKmShort(12) << u"12 km"_s;
        QTest::newRow("short tenth") << fmtKmShort(12.5) << u"12,5 km"_s;
        QTest::newRow("short grouped") << fmtKmShort(1234.5) << u"1 234,5 km"_s;
        // The label rounds the rate to three decimals for display only; see the 123 km row below
        // for the unrounded rate at work.
        QTest::newRow("rate label") << KmRateInfo { 0.4269, u"€"_s }.rateLabel() << u"0,427 €/km"_s;
        // The allowance works on decimals: 10 × 0.4265 is 4.265 exactly, which rounds up.
        QTest::newRow("allowance half up") << routeAllowance(10, 0.4265).toFixed(2) << u"4.27"_s;
        // 123 × 0.4269 = 52.5087, which rounds to 52.51. Using the displayed rate of 0.427 would
        // give 52.521 and so 52.52, one cent off.
        QTest::newRow("allowance 123 km") << routeAllowance(123, 0.4269).toFixed(2) << u"52.51"_s;
        // As a double, 1.005 is slightly below its written value and would round down to 1.00.
        // Parsed from text as a decimal it is an exact half and rounds up.
        QTest::newRow("round money halves") << roundMoney(Decimal::parseOr(u"1.005")).toFixed(2) << u"1.01"_s;
    }
    void formatters()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Distances take the interface language's digits; amounts and the rate keep the money format of every other page.
    void formattersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("distance");
        QTest::newRow("en") << u"en"_s << u"12.3 km"_s;
        QTest::newRow("nl") << u"nl"_s << u"12,3 km"_s;
        QTest::newRow("de") << u"de"_s << u"12,3 km"_s;
    }
    void formattersFollowTheLanguage()
    {
        QFETCH(QString, language);
        // Set up before the language changes, because a failing comparison returns from the
        // function at once. The guard then still restores French for the next row and for the
        // later tests that expect French texts.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        // The language change is asynchronous, so it must have finished before anything is
        // formatted.
        await(ZvI18n::instance()->setLanguage(language));
        QTEST(fmtKmShort(12.3), "distance");
        QCOMPARE(fmtAmount(Decimal::parseOr(u"1234.5"), u"€"_s), u"1 234,50 €"_s);
        QCOMPARE((KmRateInfo { 0.4269, u"€"_s }.rateLabel()), u"0,427 €/km"_s);
    }

    void rate()
    {
        Shop shop;
        // A shop with no data gives a rate of 0 and the euro sign.
        QCOMPARE(KmRateInfo::fromShop(shop).rate, 0.0);
        QCOMPARE(KmRateInfo::fromShop(shop).symbol, u"€"_s);
        // The rate is text with a decimal comma, and the symbol inside "devise" is preferred to
        // the flat "currency_symbol".
        shop.raw = routeRecordsJson(R"({"km_deductible_rate":"0,4269","devise":{"symbol":"$"},"currency_symbol":"£"})");
        QCOMPARE(KmRateInfo::fromShop(shop).rate, 0.4269);
        QCOMPARE(KmRateInfo::fromShop(shop).symbol, u"$"_s);
    }

    void series()
    {
        // A fixed day keeps the "this month" points independent of the clock.
        const QDate today(2026, 12, 17);
        RouteSheetEntry thisMonth;
        thisMonth.date = QDateTime(QDate(2026, 12, 3), QTime(9, 0));
        thisMonth.distanceKm = 10;
        RouteSheetEntry earlier;
        earlier.date = QDateTime(QDate(2026, 2, 3), QTime(9, 0));
        earlier.distanceKm = 5;
        // With no date this trip belongs to no period, so its 99 km must appear in none of the
        // three series.
        RouteSheetEntry undated;
        undated.distanceKm = 99;
        LinkedDocumentEntry document;
        document.date = QDateTime(QDate(2026, 12, 3), QTime(9, 0));
        document.distanceKm = 2.5;
        const RouteSeries built = RouteSeries::fromEntries({ thisMonth, earlier, undated }, { document }, today);
        // Trips and documents of the same day add up: 10 + 2.5 = 12.5. The February trip is
        // outside the current month, so it shows only in the monthly and yearly series, where the
        // year is 12.5 + 5 = 17.5.
        QCOMPARE(built.dailyThisMonth, RouteSeries::Points({ { u"03"_s, 12.5 } }));
        QCOMPARE(built.monthly, RouteSeries::Points({ { u"2026-02"_s, 5.0 }, { u"2026-12"_s, 12.5 } }));
        QCOMPARE(built.yearly, RouteSeries::Points({ { u"2026"_s, 17.5 } }));
        // With no monthly points the average is the given total spread over twelve months: 600 /
        // 12 = 50.
        QCOMPARE(RouteSeries().monthlyAverage(600), 50.0);
        RouteSeries two;
        two.monthly = { { u"2026-01"_s, 100 }, { u"2026-02"_s, 300 } };
        // With monthly points the argument is not used: (100 + 300) / 2 = 200, whatever total is
        // passed.
        QCOMPARE(two.monthlyAverage(5), 200.0);
        // Points come out in date order, although the literal lists the 9th before the 2nd. An
        // unreadable value keeps its point and counts as 0.
        const RouteSeries read = RouteSeries::fromJson(routeRecordsJson(R"({"daily_this_month":{"2026-12-09":3,"2026-12-02":"x"},"monthly":{"2026-11":1}})"));
        QCOMPARE(read.dailyThisMonth.first().first, u"2026-12-02"_s);
        QCOMPARE(read.dailyThisMonth.first().second, 0.0);
        QVERIFY(RouteSeries::fromJson(std::nullopt).isEmpty());
    }

    void chartSteps_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("top");
        // An empty chart still needs an axis: the top is 1, with a step of 0.25.
        QTest::newRow("all zero") << 0.0 << 0.25 << 1.0;
        // The top is the first multiple of the step that holds the largest value. For 130 the step
        // is 50, and 100 is too low, so the axis ends at 150; for 7 the step is 2 and the top 8.
        QTest::newRow("130 km") << 130.0 << 50.0 << 150.0;
        QTest::newRow("7 km") << 7.0 << 2.0 << 8.0;
        QTest::newRow("1234 km") << 1234.0 << 500.0 << 1500.0;
        QTest::newRow("cost 55.64") << 55.64 << 20.0 << 60.0;
    }
    void chartSteps()
    {
        QFETCH(double, largest);
        // The step is asked for 1 when the largest value is 0, whereas axisTop below receives the
        // 0 itself and must handle it.
        QTEST(RouteChart::niceInterval(largest > 0 ? largest : 1), "step");
        QTEST(RouteChart::axisTop(largest), "top");
    }

    void chartTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1500") << RouteChart::compact(1500) << u"1,5k"_s;
        QTest::newRow("2000") << RouteChart::compact(2000) << u"2k"_s;
        QTest::newRow("40") << RouteChart::compact(40) << u"40"_s;
        QTest::newRow("12.5") << RouteChart::compact(12.5) << u"12,5"_s;
        // The month style gives a short French month name and a two-digit year.
        QTest::newRow("month") << RouteChart::label(u"2025-03"_s, u"month"_s) << u"mar 25"_s;
        QTest::newRow("august") << RouteChart::label(u"2025-08"_s, u"month"_s) << u"aoû 25"_s;
        // A month number outside the calendar returns the key unchanged.
        QTest::newRow("month 13") << RouteChart::label(u"2025-13"_s, u"month"_s) << u"2025-13"_s;
        // A bare month number has no year to show, so the label is the name alone.
        QTest::newRow("bare month") << RouteChart::label(u"12"_s, u"month"_s) << u"déc"_s;
        // For the current month only the day part of the date is kept, with its leading zero.
        QTest::newRow("day") << RouteChart::label(u"2026-12-09"_s, u"thisMonth"_s) << u"09"_s;
        QTest::newRow("year") << RouteChart::label(u"2026"_s, u"year"_s) << u"2026"_s;
    }
    void chartTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void chartLabelsAndBars_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("labelled");
        QTest::addColumn<int>("bar");
        // Every fourth day is labelled from 0 to 28, and the last one, 30, is added so the axis
        // always shows where it ends. Bars get narrower as points are added: 28 for up to 8 points
        // in these rows, 16 for 12, 8 for 31 and 4 for 45.
        QTest::newRow("31 days") << 31 << QList<int> { 0, 4, 8, 12, 16, 20, 24, 28, 30 } << 8;
        QTest::newRow("12 months") << 12 << QList<int> { 0, 2, 4, 6, 8, 10, 11 } << 16;
        QTest::newRow("2 points") << 2 << QList<int> { 0, 1 } << 28;
        QTest::newRow("8 points") << 8 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << 28;
        QTest::newRow("45 points") << 45 << QList<int> { 0, 5, 10, 15, 20, 25, 30, 35, 40, 44 } << 4;
    }
    void chartLabelsAndBars()
    {
        QFETCH(int, count);
        QList<int> shown;
        const int step = ChartAxis::labelStep(count);
        // Collecting the labelled positions lets one comparison check the step and the added last
        // label together.
        for (int i = 0; i < count; ++i) {
            if (ChartAxis::showsLabel(i, count, step))
                shown.append(i);
        }
        QTEST(shown, "labelled");
        QTEST(RouteChart::barWidth(count), "bar");
    }

    void tripRules_data()
    {
        // An invalid QVariant stands for a field left unset, so that unset and 0 stay distinct in
        // the table.
        QTest::addColumn<QVariant>("distance");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QVariant>("customer");
        QTest::addColumn<QVariant>("supplier");
        QTest::addColumn<QVariant>("document");
        QTest::addColumn<QString>("message");
        const QVariant none;
        // The rules are checked in a fixed order and the first failure is the one reported. Here
        // everything is missing, yet only the distance is named.
        QTest::newRow("no distance first") << none << QString() << none << none << none << u"Indiquez la distance parcourue (km)."_s;
        QTest::newRow("negative") << QVariant(-1.0) << u"x"_s << QVariant(1) << none << none << u"Indiquez la distance parcourue (km)."_s;
        QTest::newRow("blank description") << QVariant(3.0) << u"  "_s << QVariant(1) << none << none << u"Décrivez le motif du déplacement."_s;
        QTest::newRow("two parties") << QVariant(3.0) << u"x"_s << QVariant(1) << QVariant(2) << none
                                     << u"Vous ne pouvez pas sélectionner un client et un fournisseur en même temps."_s;
        QTest::newRow("nothing linked") << QVariant(3.0) << u"x"_s << none << none << none
                                        << u"Veuillez renseigner un client, un fournisseur ou un document."_s;
        // Zero is a valid distance, unlike a negative or unset one, and a document alone is enough
        // of a link.
        QTest::newRow("zero with a document") << QVariant(0.0) << u"x"_s << none << none << QVariant(4) << QString();
    }
    void tripRules()
    {
        QFETCH(QVariant, distance);
        QFETCH(QVariant, customer);
        QFETCH(QVariant, supplier);
        QFETCH(QVariant, document);
        QFETCH(QString, message);
        RouteSheetDraft draft;
        QFETCH(QString, description);
        draft.description = description;
        draft.distanceKm = distance.isValid() ? std::optional<double>(distance.toDouble()) : std::nullopt;
        draft.customerId = customer.isValid() ? std::optional<qint64>(customer.toLongLong()) : std::nullopt;
        draft.supplierId = supplier.isValid() ? std::optional<qint64>(supplier.toLongLong()) : std::nullopt;
        draft.documentId = document.isValid() ? std::optional<qint64>(document.toLongLong()) : std::nullopt;
        // A draft that passes gives no message at all, which value_or turns into the empty text of
        // the table.
        QCOMPARE(draft.validate().value_or(QString()), message);
    }

    void tripPayload()
    {
        RouteSheetDraft draft;
        draft.date = QDateTime(QDate(2026, 3, 29), QTime(0, 30));
        draft.distanceKm = 12.3;
        draft.description = u" Visite "_s;
        draft.customerId = 5;
        draft.note = u"  "_s;
        const QJsonObject body = draft.toPayload();
        // QJsonObject returns its keys sorted, hence the alphabetical list. The blank note and the
        // unset supplier and document are left out entirely, not sent as null or empty text.
        QCOMPARE(body.keys(), QStringList({ u"customer_id"_s, u"date"_s, u"description"_s, u"distance_km"_s }));
        // The last Sunday of March (the clock change) at 00:30 keeps its day.
        QCOMPARE(body.value("date"_L1).toString(), u"2026-03-29"_s);
        QCOMPARE(body.value("description"_L1).toString(), u"Visite"_s);
        QCOMPARE(body.value("distance_km"_L1).toDouble(), 12.3);
        RouteSheetEntry entry = RouteSheetEntry::fromJson(routeRecordsJson(R"({"id":3,"date":"2026-03-29","distance_km":8,"document":{"id":9}})"));
        // With false the copy keeps the trip's own date; with true, checked last, it takes the
        // current day. The document id is taken from the nested object.
        const RouteSheetDraft copied = RouteSheetDraft::fromEntry(entry, false);
        QCOMPARE(copied.date.date(), QDate(2026, 3, 29));
        QCOMPARE(copied.documentId, std::optional<qint64>(9));
        QCOMPARE(RouteSheetDraft::fromEntry(entry, true).date.date(), QDate::currentDate());
    }

    void estimates_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("success");
        QTest::addColumn<double>("oneWay");
        QTest::addColumn<double>("roundTrip");
        QTest::addColumn<QString>("label");
        // Without a round trip in the answer it is twice the one-way distance: 12.3 × 2 = 24.6.
        // The label column is filled even on success, because with no error code errorLabel gives
        // the general text.
        QTest::newRow("round trip doubled") << QByteArray(R"({"success":true,"km":12.3})") << true << 12.3 << 24.6 << u"Calcul indisponible pour le moment"_s;
        // Success may be the text "1" and the distance text with a comma. A round trip that was
        // sent is kept as it is: 14, not 2 × 7.5 = 15.
        QTest::newRow("distance_km text") << QByteArray(R"({"success":"1","distance_km":"7,5","round_trip_km":14})") << true << 7.5 << 14.0
                                          << u"Calcul indisponible pour le moment"_s;
        QTest::newRow("no shop address") << QByteArray(R"({"success":false,"error":"no_shop_address"})") << false << 0.0 << 0.0
                                         << u"Renseignez l'adresse de votre entreprise pour calculer les trajets"_s;
        QTest::newRow("no address") << QByteArray(R"({"success":false,"error":"no_address"})") << false << 0.0 << 0.0
                                    << u"Adresse manquante sur la fiche : distance à saisir"_s;
        // A negative distance overrides the answer's own success flag, and both distances read as
        // 0.
        QTest::newRow("negative distance fails") << QByteArray(R"({"success":true,"km":-3})") << false << 0.0 << 0.0 << u"Calcul indisponible pour le moment"_s;
    }
    void estimates()
    {
        QFETCH(QByteArray, answer);
        const RouteDistanceEstimate estimate = RouteDistanceEstimate::fromJson(routeRecordsJson(answer));
        QTEST(estimate.success, "success");
        QTEST(estimate.distanceKm, "oneWay");
        QTEST(estimate.roundTripKm, "roundTrip");
        QTEST(estimate.errorLabel(), "label");
    }

    void vehicleView_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fuelLabel");
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("subtitle");
        // A row that does not mention is_active is an active vehicle.
        QTest::newRow("named") << QByteArray(R"({"id":1,"brand":{"name":"Škoda"},"model":{"name":"Octavia"},"fuel_type":"lpg","type":"mixed"})")
                               << u"Škoda Octavia"_s << u"LPG"_s << u"Mixte"_s << true << QString();
        // Without brand and model the plate becomes the title. An unknown fuel is shown as sent, a
        // missing type as a dash, and an empty is_active text means inactive.
        QTest::newRow("plate as title") << QByteArray(R"({"id":1,"registration_plate":"1-ABC-123","fuel_type":"steam","is_active":""})") << u"1-ABC-123"_s
                                        << u"steam"_s << u"—"_s << false << QString();
        QTest::newRow("nothing") << QByteArray(R"({"id":1,"is_active":"0"})") << QString() << u"—"_s << u"—"_s << false << QString();
        // Text such as "maybe" counts as active, while the empty text and "0" do not. The fuel is
        // also read from the shorter "fuel" key.
        QTest::newRow("active by text") << QByteArray(R"({"id":1,"is_active":"maybe","fuel":"electric"})") << QString() << u"Électrique"_s << u"—"_s << true
                                        << QString();
        // The colour is drawn as a swatch: the line under the title holds the year alone.
        QTest::newRow("year and colour") << QByteArray("{\"id\":1,\"year\":2023,\"color\":\"#FFFFFF\"}") << QString() << u"—"_s << u"—"_s << true << u"2023"_s;
        QTest::newRow("colour alone") << QByteArray("{\"id\":1,\"color\":\"#1E3A8A\"}") << QString() << u"—"_s << u"—"_s << true << QString();
    }
    void vehicleView()
    {
        QFETCH(QByteArray, row);
        const VehicleView view(Vehicle::fromJson(routeRecordsJson(row)));
        QTEST(view.title(), "title");
        QTEST(view.fuelLabel(), "fuelLabel");
        QTEST(view.typeLabel(), "typeLabel");
        QTEST(view.isActive(), "active");
        QTEST(view.subtitle(), "subtitle");
    }

    void vehicleRules_data()
    {
        QTest::addColumn<QVariant>("year");
        QTest::addColumn<QVariant>("co2");
        QTest::addColumn<QString>("message");
        // Both limits are inclusive: 1900 and 500 pass here, and 0 for CO₂ passes in the next row.
        QTest::newRow("bounds pass") << QVariant(1900) << QVariant(500) << QString();
        QTest::newRow("this year passes") << QVariant(2026) << QVariant(0) << QString();
        QTest::newRow("next year") << QVariant(2027) << QVariant() << u"L'année doit être comprise entre 1900 et 2026."_s;
        QTest::newRow("co2 501") << QVariant() << QVariant(501) << u"Les émissions CO₂ doivent être comprises entre 0 et 500 g/km."_s;
    }
    void vehicleRules()
    {
        QFETCH(QVariant, year);
        QFETCH(QVariant, co2);
        VehicleDraft draft;
        // The required fields are filled in so that only the year or the CO₂ value can make the
        // draft fail.
        draft.brandId = 3;
        draft.modelName = u"Octavia"_s;
        draft.plate = u"1-abc-123"_s;
        draft.year = year.isValid() ? std::optional<qint64>(year.toLongLong()) : std::nullopt;
        draft.co2 = co2.isValid() ? std::optional<qint64>(co2.toLongLong()) : std::nullopt;
        // The latest allowed year comes from the date passed in. Fixing it in 2026 keeps the 2027
        // row and its message valid in any real year.
        QTEST(draft.validate(QDate(2026, 6, 1)).value_or(QString()), "message");
    }

    void vehicleBodies()
    {
        VehicleDraft draft;
        // An empty draft reports the brand first. Once brand and model are set, a plate made only
        // of spaces counts as missing.
        QCOMPARE(draft.validate().value_or(QString()), u"Sélectionnez la marque du véhicule."_s);
        draft.brandId = 3;
        draft.modelName = u"Octavia"_s;
        draft.plate = u"   "_s;
        QCOMPARE(draft.validate().value_or(QString()), u"Indiquez la plaque d'immatriculation."_s);
        draft.plate = u"  1-abc-123 "_s;
        draft.color = u"  "_s;
        draft.orderDate = QDate(2026, 5, 4);
        draft.isDefault = true;
        // The body for a new vehicle trims the plate and puts it in capitals, leaves out the blank
        // colour and the unset year, and does not send is_active.
        const QJsonObject created = draft.toPayload(false);
        QCOMPARE(created.value("registration_plate"_L1).toString(), u"1-ABC-123"_s);
        QVERIFY(!created.contains("color"_L1));
        QVERIFY(!created.contains("is_active"_L1));
        QVERIFY(!created.contains("year"_L1));
        QCOMPARE(created.value("order_date"_L1).toString(), u"2026-05-04"_s);
        QCOMPARE(created.value("is_default"_L1).toBool(), true);
        // The body for an update differs in two ways: the order date is dropped although the draft
        // has one, and is_active is sent, true here without having been set by the test.
        const QJsonObject updated = draft.toPayload(true);
        QVERIFY(!updated.contains("order_date"_L1));
        QCOMPARE(updated.value("is_active"_L1).toBool(), true);
        // Fields the form needs get defaults when a vehicle lacks them: the missing type becomes
        // "professional" and the empty fuel text becomes "diesel".
        const VehicleDraft fromView = VehicleDraft::fromView(VehicleView(Vehicle::fromJson(routeRecordsJson(R"({"id":2,"fuel_type":""})"))));
        QCOMPARE(fromView.type, u"professional"_s);
        QCOMPARE(fromView.fuel, u"diesel"_s);
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, its generated meta-object code has to be
// included after the class, as the next line does; without it the test would not link.
ORVANTIS_TEST_MAIN_CORE(TestRouteSheetsRecords)
#include "tst_route_sheets_records.moc"
