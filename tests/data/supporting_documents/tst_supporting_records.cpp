/*
 * Reads supporting document JSON into the model types and compares the resulting fields with fixed
 * expectations. Input comes from named cases of one fixture file, looked up through fixtureCase,
 * or from small objects built in place. Where a method has a partner ending in _data, the partner
 * fills a table and the method runs once per row, fetching the columns by name. The closing case
 * compares no values: it passes two fixtures to feedHostile and runs the readers and their
 * computed labels on whatever arrives.
 */
#include "data/models/supporting_document.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_supporting_records_cases {

namespace {

// Opens and parses the file at each call, so cases share no state. qFatal ends the whole run: with
// an unreadable file or a misspelt case name, an empty object would otherwise reach the readers,
// and checks of default values could pass for the wrong reason.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/supporting_documents/supporting_cases.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the supporting documents fixture");
    // Text that does not parse gives an empty document, whose lookup is undefined; the check below
    // then reports it as an absent case.
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("fixture has no case \"%s\"", qPrintable(name));
    return value.toObject();
}

}

/** Reading of the supporting documents screen's answers. */
class TstSupportingRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void feedPaging_data()
    {
        QTest::addColumn<QString>("fixture"); // empty: the empty object
        QTest::addColumn<int>("documents");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("lastPage");
        QTest::addColumn<qint64>("perPage");
        // The non-object item of the paged list is dropped.
        QTest::newRow("paging object") << u"paged feed"_s << 3 << qint64(57) << qint64(2) << qint64(3) << qint64(25);
        // Here the expected total equals the number of documents read, 2. Page 1, last page 1 and
        // 25 per page are the same values that the empty answer gets.
        QTest::newRow("bare list") << u"bare feed"_s << 2 << qint64(2) << qint64(1) << qint64(1) << qint64(25);
        QTest::newRow("empty answer") << QString() << 0 << qint64(0) << qint64(1) << qint64(1) << qint64(25);
    }
    void feedPaging()
    {
        QFETCH(QString, fixture);
        // The row without a fixture name must not go through fixtureCase, which stops the run when
        // it finds no object under the name.
        const SupportingFeed feed = SupportingFeed::fromJson(fixture.isEmpty() ? QJsonObject() : fixtureCase(fixture));
        QFETCH(int, documents);
        QCOMPARE(feed.documents.size(), documents);
        QFETCH(qint64, total);
        QCOMPARE(feed.total, total);
        QFETCH(qint64, page);
        QCOMPARE(feed.page, page);
        QFETCH(qint64, lastPage);
        QCOMPARE(feed.lastPage, lastPage);
        QFETCH(qint64, perPage);
        QCOMPARE(feed.perPage, perPage);
    }

    void feedAccountsPendingAndStats()
    {
        const SupportingFeed feed = SupportingFeed::fromJson(fixtureCase(u"paged feed"_s));
        QCOMPARE(feed.documents.at(0).amount, 58.0); // a decimal comma is read
        // The arrow reads through the date, so this fixture's first document needs one that can be
        // read. Only the day is compared, not the time.
        QCOMPARE(feed.documents.at(0).date->date(), QDate(2024, 3, 5));
        // An amount that cannot be read stays absent instead of becoming 0, which would look like
        // a real amount.
        QCOMPARE(feed.documents.at(2).amount, std::nullopt);

        QCOMPARE(feed.accounts.size(), 1);
        QCOMPARE(feed.accounts.at(0).counterpartyName, u"Lucas Peeters"_s);
        QCOMPARE(feed.accounts.at(0).balance, 1250.5);

        QCOMPARE(feed.pending.size(), 1);
        const PendingAssignment& line = feed.pending.at(0);
        QCOMPARE(line.id, 77);
        QCOMPARE(line.amount, -300.0);
        QCOMPARE(line.bankName, u"KBC"_s);
        QCOMPARE(line.reason, u"Avance gérant"_s);

        // The paging total of this fixture is 57 while its stats count 3 documents, so filling
        // this count from the paging values would fail here.
        QCOMPARE(feed.stats.documentsCount, 3);
        QCOMPARE(feed.stats.documentsTotal, 870.45);
        QCOMPARE(feed.stats.pendingCount, 1);
        QCOMPARE(feed.stats.receivable, 1250.5);
    }

    void presentPendingListIsNotReplaced()
    {
        // An empty pending list that is present counts as an answer, so the result stays empty.
        QCOMPARE(SupportingFeed::fromJson(fixtureCase(u"empty pending wins"_s)).pending.size(), 0);
        // A null under "pending" counts as absent, and "pending_assignment" is read in its place.
        // Its single empty object still makes one line, hence size 1.
        QCOMPARE(SupportingFeed::fromJson(QJsonObject { { u"pending"_s, QJsonValue::Null }, { u"pending_assignment"_s, QJsonArray { QJsonObject {} } } })
                     .pending.size(),
            1);
    }

    // The rows fix the precedence: a flag of false outranks a url, while a stored path alone or
    // the alternate url is enough for true.
    void hasFile_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("hasFile");
        QTest::newRow("stored path only") << u"file from path"_s << true;
        QTest::newRow("flag false beats url") << u"file flag false"_s << false;
        QTest::newRow("alternate url") << u"file from url"_s << true;
        QTest::newRow("nothing") << u"no file"_s << false;
    }
    void hasFile()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, hasFile);
        QCOMPARE(SupportingDocument::fromJson(fixtureCase(fixture)).hasFile, hasFile);
    }

    void purchaseCategoryName()
    {
        // An empty translated name falls through to "name"; a category that is not an object leaves only the flat key.
        QCOMPARE(SupportingDocument::fromJson(fixtureCase(u"purchase category"_s)).purchaseCategoryName, u"Frais de véhicule"_s);
        QCOMPARE(SupportingDocument::fromJson(fixtureCase(u"purchase category text"_s)).purchaseCategoryName, u"Loyer bureau"_s);
        // With no category in either form there is no value at all, not an empty text.
        QCOMPARE(SupportingDocument::fromJson(QJsonObject {}).purchaseCategoryName, std::nullopt);
    }

    // A backend label that is not empty is used first, then the label of the category key, then
    // "Autre". So "fine" gives "Amende", "fine" with the label "PV radar" gives "PV radar", and
    // "tax" with an empty label gives "Impôts & taxes".
    void categoryLabel_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("label");
        QTest::newRow("fine") << QJsonObject { { u"category"_s, u"fine"_s } } << u"Amende"_s;
        QTest::newRow("vat account") << QJsonObject { { u"category"_s, u"vat_special"_s } } << u"Compte spécial TVA"_s;
        QTest::newRow("unknown key") << QJsonObject { { u"category"_s, u"parking"_s } } << u"Autre"_s;
        QTest::newRow("no category") << QJsonObject {} << u"Autre"_s;
        QTest::newRow("backend label wins") << QJsonObject { { u"category"_s, u"fine"_s }, { u"category_label"_s, u"PV radar"_s } } << u"PV radar"_s;
        QTest::newRow("empty backend label") << QJsonObject { { u"category"_s, u"tax"_s }, { u"category_label"_s, u""_s } } << u"Impôts & taxes"_s;
    }
    void categoryLabel()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, label);
        QCOMPARE(SupportingDocument::fromJson(json).categoryLabel(), label);
    }

    // The two fixtures differ in all three compared fields, for instance -120.5 against -80.0, so
    // a value read from the wrong place shows up.
    void linkAlternates()
    {
        const SupportingLink nested = SupportingLink::fromJson(fixtureCase(u"link from transaction"_s));
        QCOMPARE(nested.amount, -120.5);
        QCOMPARE(nested.date->date(), QDate(2024, 2, 29));
        QCOMPARE(nested.bankName, u"Belfius"_s);

        const SupportingLink own = SupportingLink::fromJson(fixtureCase(u"link own values"_s));
        QCOMPARE(own.amount, -80.0);
        QCOMPARE(own.date->date(), QDate(2024, 2, 1));
        QCOMPARE(own.bankName, u"ING"_s);
    }

    void candidateCommunication_data()
    {
        // The column holds a JSON value, not a text, because a text could not tell an absent key
        // from an empty one.
        QTest::addColumn<QJsonValue>("communication");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty text") << QJsonValue(u""_s) << u"VIR 0042 LOYER"_s;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << u"VIR 0042 LOYER"_s;
        QTest::newRow("given") << QJsonValue(u"+++090/9337/55493+++"_s) << u"+++090/9337/55493+++"_s;
    }
    void candidateCommunication()
    {
        QFETCH(QJsonValue, communication);
        // The remaining amount is a text with a decimal comma in each row and must come out as
        // 12.5.
        QJsonObject json { { u"id"_s, 5 }, { u"raw_label"_s, u"VIR 0042 LOYER"_s }, { u"remaining"_s, u"12,5"_s } };
        // For the undefined row the key is left out altogether, and the raw label has to serve as
        // the communication.
        if (!communication.isUndefined())
            json.insert(u"communication"_s, communication);
        const SupportingTxCandidate candidate = SupportingTxCandidate::fromBankSync(json);
        QFETCH(QString, expected);
        QCOMPARE(candidate.communication, expected);
        QCOMPARE(candidate.remaining, 12.5);
    }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("blanks around") << u"  ab "_s << u"AB"_s;
        QTest::newRow("one letter") << u"é"_s << u"É"_s;
        QTest::newRow("blank") << u"   "_s << u"?"_s;
        // Letters are counted as whole characters, not as UTF-16 units. Each of the first two
        // takes two units, so cutting after two units would return only one letter.
        QTest::newRow("outside the basic plane") << u"𝒜𝒷c"_s << u"𝒜𝒷"_s;
        QTest::newRow("empty") << QString() << u"?"_s;
    }
    void initials()
    {
        CurrentAccount account;
        QFETCH(QString, name);
        account.counterpartyName = name;
        QFETCH(QString, initials);
        QCOMPARE(account.initials(), initials);
    }

    // Passing means that no exception leaves a callback; results are thrown away. The labels and
    // initials are computed too, since they work on whatever the readers stored.
    void hostileValuesNeverThrow()
    {
        feedHostile(fixtureCase(u"paged feed"_s), [](const QJsonObject& json) {
            const SupportingFeed feed = SupportingFeed::fromJson(json);
            for (const SupportingDocument& document : feed.documents)
                (void)document.categoryLabel();
            for (const CurrentAccount& account : feed.accounts)
                (void)account.initials();
        });
        // One object goes to four readers although it was written for a link, so the others meet
        // keys and values meant for another type.
        feedHostile(fixtureCase(u"link own values"_s), [](const QJsonObject& json) {
            (void)SupportingLink::fromJson(json);
            (void)SupportingDocument::fromJson(json).categoryLabel();
            (void)SupportingTxCandidate::fromBankSync(json);
            (void)SupportingPurchaseCategory::fromJson(json);
        });
    }
};

} // namespace tst_supporting_records_cases
using tst_supporting_records_cases::TstSupportingRecords;

// The class with Q_OBJECT is declared in a source file, not a header, so the generated moc code
// has to be included after it. The using line above lets the macro take the unqualified class
// name.
ORVANTIS_TEST_MAIN_CORE(TstSupportingRecords)
#include "tst_supporting_records.moc"
