/*
 * Checks how JSON for customers, suppliers, groups, attachments and listings is turned into model
 * values and, for several of them, written back. Most slots take a named case from one shared
 * fixture file, build a model with its fromJson, compare fields, then feed the toJson output to
 * fromJson again to see what survives the round trip. Small inline objects cover single rules such
 * as fallback order, flag spelling and wrong value types. A slot whose name ends in _data supplies
 * rows to the slot of the same name, which Qt Test runs once per row. The slots share no members,
 * so each can run alone or in any order.
 */
#include "data/models/attached_file.h"
#include "data/models/customer.h"
#include "data/models/customer_group.h"
#include "data/models/customer_listing.h"
#include "data/models/party_records.h"
#include "data/models/supplier.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_party_records_cases {

namespace {

// Opens and parses the fixture file afresh on each call, so a slot never sees another slot's
// changes. Both failures go through qFatal, which ends the whole process, so callers can use the
// result without checking it.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/parties/parties.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the party fixtures");
    // Malformed JSON gives a null document, whose object() is empty, so a broken file is caught by
    // the check below and reported as a missing case.
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("no fixture case %s", qPrintable(name));
    return value.toObject();
}

}

/** Reading customers, suppliers, their detail pages, customer groups, attached files and the client listing. */
class TestPartyRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Column names and types must match the QFETCH calls in customerDisplayName. Together the rows
    // fix the order in which a display name is chosen: display_name, then name, then company, then
    // the first and last names joined.
    void customerDisplayName_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("first name only") << QJsonObject { { u"first_name"_s, u"Sophie"_s } } << u"Sophie"_s << u"Sophie"_s;
        // A display_name that is present stops the search even when empty, so "Garage" is not
        // used. A null QString equals an empty one, so the expected QString() does not tell the
        // two apart.
        QTest::newRow("empty display name is kept") << QJsonObject { { u"display_name"_s, u""_s }, { u"company"_s, u"Garage"_s } } << QString() << QString();
        // The name key feeds only the display name; fullName() comes from first_name and last_name
        // and stays empty here.
        QTest::newRow("name before company") << QJsonObject { { u"name"_s, u"Lambert"_s }, { u"company"_s, u"Garage"_s } } << u"Lambert"_s << QString();
        // Unlike display_name, an empty company counts as absent, so the choice moves on to "An"
        // and "Claes", joined by one space.
        QTest::newRow("empty company skipped") << QJsonObject { { u"company"_s, u""_s }, { u"first_name"_s, u"An"_s }, { u"last_name"_s, u"Claes"_s } }
                                               << u"An Claes"_s << u"An Claes"_s;
        QTest::newRow("company") << QJsonObject { { u"company"_s, u"Garage"_s }, { u"last_name"_s, u"Claes"_s } } << u"Garage"_s << u"Claes"_s;
        QTest::newRow("no names") << QJsonObject {} << QString() << QString();
        // A number is turned into text rather than dropped: 42 becomes "42".
        QTest::newRow("numeric display name") << QJsonObject { { u"display_name"_s, 42 } } << u"42"_s << QString();
    }
    void customerDisplayName()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, displayName);
        QFETCH(QString, fullName);
        const Customer customer = Customer::fromJson(json);
        QCOMPARE(customer.displayName, displayName);
        QCOMPARE(customer.fullName(), fullName);
    }

    // The expected values live in the customer_full case, so a change to that fixture must be
    // matched here and in the other slots that load it.
    void customerReadsAlternateKeys()
    {
        const Customer customer = Customer::fromJson(fixtureCase(u"customer_full"_s));
        QCOMPARE(customer.displayName, u"Garage Lambert SRL"_s);
        QCOMPARE(customer.companyIdentification, u"BE0999888777"_s);
        QCOMPARE(customer.defaultEmail, u"sophie@lambert.be"_s);
        QCOMPARE(customer.postalCode, u"4000"_s);
        QCOMPARE(customer.countryId, 21);
        // A failed QVERIFY returns from the slot, so the dereference on the next line is reached
        // only when a country was read.
        QVERIFY(customer.country);
        QCOMPARE(customer.country->id, 21);
        QVERIFY(customer.isArchived);
        QVERIFY(customer.isProtected);
        QVERIFY(customer.peppol.enabled);
        QVERIFY(customer.peppol.hasIdentity);
        QCOMPARE(customer.avatarUrl, u"https://cdn.example.be/a.png"_s);
        QCOMPARE(customer.resolvedLogo, u"https://cdn.example.be/p.png"_s);
        QCOMPARE(customer.birthdate->date(), QDate(1985, 6, 15));
        // The raw member keeps the received object, including keys such as tags, so callers can
        // still reach what has no field of its own.
        QCOMPARE(customer.raw.value(u"tags"_s).toArray().size(), 1);
    }

    void customerWritesItsOwnKeys()
    {
        const QJsonObject written = Customer::fromJson(fixtureCase(u"customer_full"_s)).toJson();
        QCOMPARE(written.value(u"company_identification"_s).toString(), u"BE0999888777"_s);
        QCOMPARE(written.value(u"postal_code"_s).toString(), u"4000"_s);
        // Writing is narrower than reading: these keys must stay out although the model holds a
        // display name, a country, a protected flag, Peppol details and the raw object. The key is
        // passed as the message so that a failure names the one that leaked.
        for (const QString& key : { u"display_name"_s, u"vat_number"_s, u"country"_s, u"shop_id"_s, u"is_protected"_s, u"peppol"_s, u"raw"_s, u"fax"_s })
            QVERIFY2(!written.contains(key), qPrintable(key));
        // Only the written object is read here, so matching values prove that toJson uses keys
        // fromJson understands.
        const Customer again = Customer::fromJson(written);
        QCOMPARE(again.companyIdentification, u"BE0999888777"_s);
        QCOMPARE(again.vatReasonId, 2);
        QVERIFY(again.isArchived);
        QCOMPARE(again.peppolIdentifier, u"0999888777"_s);
    }

    void customerBuiltFromKnownValues()
    {
        // A customer just created elsewhere (OCR capture) is built field by field, with quiet defaults.
        Customer customer;
        customer.id = 77;
        customer.company = u"Garage Lambert"_s;
        customer.displayName = u"Garage Lambert"_s;
        customer.city = u"Liège"_s;
        // None of these flags was assigned above, so the checks rely on Customer giving its
        // members default values; a plain bool without one would be indeterminate.
        QVERIFY(!customer.isArchived && !customer.isIndividual && !customer.peppolEnabled);
        QVERIFY(!customer.peppol.enabled && !customer.peppol.hasIdentity);
        QVERIFY(customer.raw.isEmpty());
        QCOMPARE(customer.toJson().value(u"city"_s).toString(), u"Liège"_s);
        // A first name that was never set is left out of the object altogether.
        QVERIFY(!customer.toJson().contains(u"first_name"_s));
    }

    // Values of the wrong type are ignored, not converted. The text "BE" yields no country object
    // while country_id is still read on its own as 21, and the text "yes" leaves the Peppol
    // details at their defaults.
    void customerWithoutPeppolOrCountryObject()
    {
        const Customer customer = Customer::fromJson({ { u"country"_s, u"BE"_s }, { u"country_id"_s, 21 }, { u"peppol"_s, u"yes"_s } });
        QVERIFY(!customer.country);
        QCOMPARE(customer.countryId, 21);
        QVERIFY(!customer.peppol.enabled);
        QVERIFY(!customer.peppol.hasIdentity);
        QVERIFY(!customer.peppol.scheme);
        QVERIFY(customer.peppol.raw.isEmpty());
    }

    void archivedFlag_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("archived");
        // True is recognised from a boolean, the number 1 or text, ignoring case and surrounding
        // spaces: " yes " and "TRUE" both count.
        for (const QJsonValue& yes :
            { QJsonValue(true), QJsonValue(1), QJsonValue(u"1"_s), QJsonValue(u"TRUE"_s), QJsonValue(u" yes "_s), QJsonValue(u"On"_s) })
            QTest::addRow("true: %s", qPrintable(yes.toVariant().toString())) << yes << true;
        // Text that is empty or not a known word, such as "archivé", means not archived. The
        // group's is_active flag takes the opposite default.
        for (const QJsonValue& no :
            { QJsonValue(false), QJsonValue(0), QJsonValue(u"0"_s), QJsonValue(u"no"_s), QJsonValue(u"off"_s), QJsonValue(u""_s), QJsonValue(u"archivé"_s) })
            QTest::addRow("false: %s", qPrintable(no.toVariant().toString())) << no << false;
    }
    void archivedFlag()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, archived);
        QCOMPARE(Customer::fromJson({ { u"is_archived"_s, value } }).isArchived, archived);
    }

    void supplierReadsItsOwnOrder()
    {
        const Supplier supplier = Supplier::fromJson(fixtureCase(u"supplier_full"_s));
        QCOMPARE(supplier.company, u"Brasserie Dupont"_s);
        QCOMPARE(supplier.displayName, u"Brasserie Dupont"_s);
        QCOMPARE(supplier.contactPersonne, u"Marc Dupont"_s);
        QCOMPARE(supplier.vatNumber, u"BE0401234567"_s);
        QVERIFY(!supplier.country);
        QCOMPARE(supplier.displayLogo, u"https://cdn.example.be/dupont.png"_s);
        QCOMPARE(supplier.defaultPaymentTypeId, 2);
        QVERIFY(supplier.peppolEnabled);
        QVERIFY(!supplier.isArchived);

        const QJsonObject empty = Supplier::fromJson({}).toJson();
        // Even with no input these four keys are written, while unset optional values are dropped.
        // QJsonObject returns its keys sorted, so the expected list must be alphabetical.
        QCOMPARE(empty.keys(), (QStringList { u"company"_s, u"id"_s, u"is_archived"_s, u"peppol_enabled"_s }));
        QCOMPARE(empty.value(u"company"_s).toString(), QString());
        QCOMPARE(Supplier::fromJson({}).displayName, QString());

        const Supplier again = Supplier::fromJson(supplier.toJson());
        QCOMPARE(again.vatNumber, supplier.vatNumber);
        QCOMPARE(again.contactPersonne, supplier.contactPersonne);
        QCOMPARE(again.iban, supplier.iban);
        // A display name given as null falls back to the company; one given empty stays empty.
        QCOMPARE(Supplier::fromJson({ { u"company"_s, u"X"_s }, { u"display_name"_s, QJsonValue::Null } }).displayName, u"X"_s);
        QCOMPARE(Supplier::fromJson({ { u"company"_s, u"X"_s }, { u"display_name"_s, u""_s } }).displayName, QString());
    }

    void detailSkipsUnreadableDocuments()
    {
        const PartyDetail detail = PartyDetail::fromJson(fixtureCase(u"detail"_s));
        QCOMPARE(detail.stats.totalSpent, 1250.5);
        QCOMPARE(detail.stats.purchasesCount, 10);
        // Sizes are compared before at() is used, because a failed QCOMPARE leaves the slot and
        // at() must not be given an index past the end.
        QCOMPARE(detail.documents.size(), 2);
        QCOMPARE(detail.documents.at(0).shareUrl, u"https://x.be/1.pdf"_s);
        QCOMPARE(detail.documents.at(1).total, 242.0);
        QCOMPARE(detail.documents.at(1).peppolInvoiceId, 88);
        QCOMPARE(detail.emails.size(), 1);
        QCOMPARE(detail.spendingSeries.size(), 2);
        QCOMPARE(detail.spendingSeries.at(1).second, 242.5);

        const QJsonObject written = detail.toJson();
        QCOMPARE(written.value(u"documents"_s).toArray().at(0).toObject().value(u"share_url"_s).toString(), u"https://x.be/1.pdf"_s);
        const PartyDetail again = PartyDetail::fromJson(written);
        // Compares the whole lists, so each field that takes part in document equality has to
        // survive writing and reading.
        QCOMPARE(again.documents, detail.documents);
        QCOMPARE(again.stats.lastPurchaseDate, detail.stats.lastPurchaseDate);
        QCOMPARE(again.spendingSeries, detail.spendingSeries);

        // Bare numbers are not valid series points, so both entries are dropped and the list ends
        // up empty instead of holding zeros.
        QVERIFY(PartyDetail::fromJson({ { u"spending_series"_s, QJsonArray { 1, 2 } } }).spendingSeries.isEmpty());
        // The text carries the type name as a prefix, so it is not interchangeable with a bare
        // "customer".
        QCOMPARE(partyKindText(PartyKind::customer), u"PartyKind.customer"_s);
        QCOMPARE(partyKindText(PartyKind::supplier), u"PartyKind.supplier"_s);
    }

    void groupReadsDefaultsAndBuildsPayload()
    {
        const CustomerGroup group = CustomerGroup::fromJson(fixtureCase(u"group"_s));
        QCOMPARE(group.color, u"#6366f1"_s);
        QVERIFY(group.isActive);
        QCOMPARE(group.customersCount, 4);
        QCOMPARE(group.token, u"grp_abc"_s);
        // Zero and "false" switch a group off, but an unknown word such as "sometimes" leaves it
        // active: only a recognised false value deactivates it.
        QVERIFY(!CustomerGroup::fromJson({ { u"is_active"_s, 0 } }).isActive);
        QVERIFY(!CustomerGroup::fromJson({ { u"is_active"_s, u"false"_s } }).isActive);
        QVERIFY(CustomerGroup::fromJson({ { u"is_active"_s, u"sometimes"_s } }).isActive);
        // When both counts are present, customers_count wins over count, giving 9 and not 4.
        QCOMPARE(CustomerGroup::fromJson({ { u"customers_count"_s, 9 }, { u"count"_s, 4 } }).customersCount, 9);

        // Designated initialisers must follow the declaration order of the fields. The padded
        // values test trimming: "  VIP  " becomes "VIP", and a description of spaces only becomes
        // null.
        const QJsonObject body
            = CustomerGroup::payload({ .color = u"#FF3B30"_s, .description = u"   "_s, .icon = u"  star "_s, .isActive = false, .name = u"  VIP  "_s });
        QCOMPARE(body.keys(), (QStringList { u"color"_s, u"description"_s, u"icon"_s, u"is_active"_s, u"name"_s }));
        QCOMPARE(body.value(u"name"_s).toString(), u"VIP"_s);
        QCOMPARE(body.value(u"icon"_s).toString(), u"star"_s);
        // isNull() is false for a missing key, so this holds only if the description is sent as an
        // explicit null.
        QVERIFY(body.value(u"description"_s).isNull());
        QCOMPARE(body.value(u"is_active"_s).toBool(), false);
        QCOMPARE(body.value(u"color"_s).toString(), u"#FF3B30"_s);
    }

    // The other group's name and colour are taken from a nested object. When other_group is plain
    // text, both stay unset, and the text is not used as the name.
    void memberOtherGroupOnlyFromAnObject()
    {
        const CustomerGroupMember member = CustomerGroupMember::fromJson(fixtureCase(u"member"_s));
        QCOMPARE(member.otherGroupName, u"Hôtels"_s);
        QCOMPARE(member.otherGroupColor, u"#FF9500"_s);
        QVERIFY(!member.email);
        const CustomerGroupMember textGroup = CustomerGroupMember::fromJson({ { u"other_group"_s, u"Hôtels"_s } });
        QVERIFY(!textGroup.otherGroupName);
        QVERIFY(!textGroup.otherGroupColor);
    }

    // The rows show that the kind comes from file_extension when given, otherwise from the part of
    // the name after its last dot, compared without regard to case.
    void attachedFileKinds_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("upper-case JPG name") << QJsonObject { { u"name"_s, u"photo.JPG"_s } } << true << false;
        // Only the last part counts: of "2026", "01" and "pdf", the file is judged by "pdf".
        QTest::newRow("several dots") << QJsonObject { { u"name"_s, u"facture.2026.01.pdf"_s } } << false << true;
        QTest::newRow("extension wins over name") << QJsonObject { { u"name"_s, u"scan.pdf"_s }, { u"file_extension"_s, u"PNG"_s } } << true << false;
        QTest::newRow("no dot, no extension") << QJsonObject { { u"name"_s, u"README"_s } } << false << false;
        // The given extension is compared as it stands, so ".pdf" does not match "pdf", and there
        // is no falling back to the name, which would have matched.
        QTest::newRow("dotted extension matches nothing") << QJsonObject { { u"name"_s, u"a.pdf"_s }, { u"file_extension"_s, u".pdf"_s } } << false << false;
        QTest::newRow("webp") << QJsonObject { { u"file_name"_s, u"logo.webp"_s } } << true << false;
    }
    void attachedFileKinds()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, image);
        QFETCH(bool, pdf);
        const AttachedFile file = AttachedFile::fromJson(json);
        QCOMPARE(file.isImage(), image);
        QCOMPARE(file.isPdf(), pdf);
    }

    void attachedFileAlternateKeys()
    {
        const AttachedFile file = AttachedFile::fromJson(fixtureCase(u"attachment"_s));
        QCOMPARE(file.fileName, u"contrat.PDF"_s);
        QCOMPARE(file.url, u"https://x.be/d"_s);
        QCOMPARE(file.size, 2048);
        QCOMPARE(file.mime, u"application/pdf"_s);
        QVERIFY(file.isPdf());
        const QJsonObject written = file.toJson();
        QCOMPARE(written.value(u"name"_s).toString(), u"contrat.PDF"_s);
        // An unknown extension is written as an explicit null, whereas Customer leaves an unset
        // first name out.
        QVERIFY(written.contains(u"file_extension"_s) && written.value(u"file_extension"_s).isNull());
        const AttachedFile again = AttachedFile::fromJson(written);
        QCOMPARE(again.fileName, file.fileName);
        QCOMPARE(again.createdAt, file.createdAt);
        QCOMPARE(again.mime, file.mime);
    }

    void listingSections()
    {
        const CustomerListing listing = CustomerListing::fromJson(fixtureCase(u"listing"_s));
        QCOMPARE(listing.year, 2025);
        QCOMPARE(listing.national.items.size(), 2);
        QCOMPARE(listing.national.items.at(0).totalTva, 2520.11);
        QCOMPARE(listing.national.items.at(0).documents.size(), 1);
        QCOMPARE(listing.national.count, 2);
        // A section without clients still reads as a usable value with an empty list and zero
        // totals, so callers need no separate check for it.
        QVERIFY(listing.intracom.items.isEmpty());
        QCOMPARE(listing.intracom.totalHt, 0.0);
        QCOMPARE(listing.intracom.count, 0);

        const CustomerListing again = CustomerListing::fromJson(listing.toJson());
        QCOMPARE(again.national.items.size(), 2);
        QCOMPARE(again.national.items.at(1).customerName, u"Chez Léon"_s);
        QCOMPARE(again.national.totalTva, listing.national.totalTva);
        // The raw source is left out of each written section checked here, as it is for a
        // customer, so output does not nest a copy of its own input.
        QVERIFY(!listing.toJson().value(u"national"_s).toObject().contains(u"raw"_s));
    }

    // Nothing is compared here: each callback only has to finish for whatever object it receives,
    // and results are discarded with a void cast. Where toJson is called, its output is read
    // again, so values that came from odd input must also be writable and readable. Groups and
    // members are only read.
    void hostileValuesNeverThrow()
    {
        feedHostile(fixtureCase(u"customer_full"_s), [](const QJsonObject& json) {
            const Customer customer = Customer::fromJson(json);
            (void)customer.fullName();
            (void)Customer::fromJson(customer.toJson());
        });
        feedHostile(fixtureCase(u"supplier_full"_s), [](const QJsonObject& json) { (void)Supplier::fromJson(Supplier::fromJson(json).toJson()); });
        feedHostile(fixtureCase(u"detail"_s), [](const QJsonObject& json) { (void)PartyDetail::fromJson(PartyDetail::fromJson(json).toJson()); });
        feedHostile(fixtureCase(u"group"_s), [](const QJsonObject& json) { (void)CustomerGroup::fromJson(json); });
        feedHostile(fixtureCase(u"member"_s), [](const QJsonObject& json) { (void)CustomerGroupMember::fromJson(json); });
        // The kind checks run as well, since they work on name and extension text taken from the
        // input.
        feedHostile(fixtureCase(u"attachment"_s), [](const QJsonObject& json) {
            const AttachedFile file = AttachedFile::fromJson(json);
            (void)file.isImage();
            (void)file.isPdf();
            (void)AttachedFile::fromJson(file.toJson());
        });
        feedHostile(fixtureCase(u"listing"_s), [](const QJsonObject& json) { (void)CustomerListing::fromJson(CustomerListing::fromJson(json).toJson()); });
    }
};

} // namespace tst_party_records_cases
using tst_party_records_cases::TestPartyRecords;

// The using declaration above lets the macro take the class by its plain name. The moc include
// must follow the class, because a Q_OBJECT class defined in a .cpp file needs its generated code
// compiled in the same unit.
ORVANTIS_TEST_MAIN_CORE(TestPartyRecords)
#include "tst_party_records.moc"
