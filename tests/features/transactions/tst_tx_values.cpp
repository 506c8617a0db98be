// The row values of the transactions pages and the advanced filters: origin flags, contact, deletability, the signed
// amount of purchases, source labels and matches; the filters' query, client match, active count and copy rules, and
// the modal's working copy (typed amounts, reset, cleared dates).

#include "features/transactions/transaction_filters_state.h"
#include "features/transactions/tx_filters.h"
#include "features/transactions/tx_listing_fields.h"
#include "test_env.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks value logic on small hand-made inputs: a Transaction read from JSON through txRow, or a
// TxFilters made from a set of changes, goes to the production function and the result is
// compared. txRow fills in id 1 only where the object has none, so a table row names just the
// fields its case turns on. Qt Test runs a slot once per row of the _data slot with the same name,
// and the slot fetches the columns by name and type. The closing tests drive
// TransactionFiltersState in sequence: start() loads the filters, the setters change them and
// applied() reads the outcome. No state is shared between tests.
Transaction txRow(QJsonObject json)
{
    // The object arrives by value, so the added id does not reach the table row it was copied
    // from.
    if (!json.contains(u"id"_s))
        json.insert(u"id"_s, 1);
    return Transaction::fromJson(json);
}

} // namespace

Q_DECLARE_METATYPE(QJsonObject)

class TestTxValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty contact column means that no contact is expected at all, not a contact with an
    // empty name.
    void listingFields_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("bankSync");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<bool>("canDelete");
        QTest::newRow("bank-sync spelt with a dash") << QJsonObject { { u"source"_s, u"bank-sync"_s }, { u"amount_paid"_s, 10 } } << true << QString() << false;
        // "bank" alone leaves isBankSync false and the row deletable, while the label and the
        // source filter tested below do take "bank" as a bank sync. These are separate rules;
        // merging them would change one side.
        QTest::newRow("bank is no bank sync here") << QJsonObject { { u"source"_s, u"bank"_s } } << false << QString() << true;
        // The name is trimmed before it is compared, so " Loyer " equals the reason "Loyer" and
        // gives no contact.
        QTest::newRow("manual name repeating the reason")
            << QJsonObject { { u"customer_name"_s, u" Loyer "_s }, { u"reason"_s, u"Loyer"_s } } << false << QString() << true;
        // The same repetition, but the document id makes the name count as a contact again.
        QTest::newRow("same name with a document") << QJsonObject { { u"customer_name"_s, u"Loyer"_s }, { u"reason"_s, u"Loyer"_s }, { u"document_id"_s, 4 } }
                                                   << false << u"Loyer"_s << true;
        QTest::newRow("blank name") << QJsonObject { { u"customer_name"_s, u"  "_s } } << false << QString() << true;
        // The source is recognised despite its capital. It blocks deletion without hiding the
        // contact.
        QTest::newRow("stripe payment") << QJsonObject { { u"source"_s, u"Stripe"_s }, { u"customer_name"_s, u"Julie"_s } } << false << u"Julie"_s << false;
        // This row and the next two carry a single link and no source: one link is enough to block
        // deletion.
        QTest::newRow("tied to a VAT declaration") << QJsonObject { { u"vat_declaration_label"_s, u"TVA T3"_s } } << false << QString() << false;
        QTest::newRow("tied to a payment plan") << QJsonObject { { u"payment_plan_reference"_s, u"PP-8"_s } } << false << QString() << false;
        QTest::newRow("tied to a bank line") << QJsonObject { { u"bank_transaction_id"_s, 9010 } } << false << QString() << false;
        QTest::newRow("plain cash movement") << QJsonObject { { u"source"_s, u"cash_book"_s }, { u"amount_paid"_s, 20 } } << false << QString() << true;
    }
    void listingFields()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, bankSync);
        QFETCH(QString, contact);
        QFETCH(bool, canDelete);
        const TxListingFields fields = TxListingFields::of(txRow(json));
        QCOMPARE(fields.isBankSync, bankSync);
        QCOMPARE(fields.contactName.value_or(QString()), contact);
        // value_or above turns an absent name into an empty one, so this line is what tells "no
        // contact" from a contact that is present but blank.
        QCOMPARE(fields.contactName.has_value(), !contact.isEmpty());
        QCOMPARE(fields.canDelete, canDelete);
    }

    // Amounts go in positive and the sign comes from the other fields. The purchase flag has its
    // own column because a negative amount does not imply a purchase.
    void signedAmounts_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<double>("signedAmount");
        QTest::addColumn<bool>("purchase");
        QTest::newRow("sale") << QJsonObject { { u"amount_paid"_s, 100 }, { u"document_id"_s, 3 }, { u"document_number"_s, u"F-1"_s } } << 100.0 << false;
        QTest::newRow("expense") << QJsonObject { { u"amount_paid"_s, 40 }, { u"is_expense"_s, true } } << -40.0 << false;
        // A lowercase "a" at the start of the number is enough to make a purchase, without a
        // document id: 80 becomes -80.
        QTest::newRow("number starting with a") << QJsonObject { { u"amount_paid"_s, 80 }, { u"document_number"_s, u"a-2026-1"_s } } << -80.0 << true;
        QTest::newRow("supplier party") << QJsonObject { { u"amount_paid"_s, 30 }, { u"party_kind"_s, u"supplier"_s }, { u"document_id"_s, 9 } } << -30.0
                                        << true;
        // A supplier id alone turns the sign, 12 to -12, yet the row is not reported as a
        // purchase.
        QTest::newRow("supplier id") << QJsonObject { { u"amount_paid"_s, 12 }, { u"supplier_id"_s, 2 } } << -12.0 << false;
        // A JSON null counts as no supplier, so the key being present must not be taken for a
        // value: 12 stays 12.
        QTest::newRow("null supplier id") << QJsonObject { { u"amount_paid"_s, 12 }, { u"supplier_id"_s, QJsonValue::Null } } << 12.0 << false;
    }
    void signedAmounts()
    {
        QFETCH(QJsonObject, json);
        QFETCH(double, signedAmount);
        QFETCH(bool, purchase);
        const Transaction row = txRow(json);
        QCOMPARE(opsTxSigned(row), signedAmount);
        QCOMPARE(opsTxIsPurchase(row), purchase);
    }

    // Pins the sign bit of a purchase of zero. Negating 0.0 gives -0.0, whereas 0.0 - 0.0 gives
    // +0.0, so rewriting the negation as a subtraction would fail here.
    void zeroPurchaseIsNegativeZero()
    {
        const double value = opsTxSigned(txRow({ { u"amount_paid"_s, 0 }, { u"document_number"_s, u"A-1"_s } }));
        // This comparison holds for both zeros, since -0.0 equals 0.0; the sign bit needs the
        // check that follows.
        QCOMPARE(value, 0.0);
        QVERIFY(std::signbit(value));
    }

    void sourceLabels_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("label");
        // A null QString stands for a missing source; sourceLabels() turns it into nullopt.
        QTest::newRow("missing") << QString() << u"Interne"_s;
        QTest::newRow("bank-sync") << u"bank-sync"_s << u"Sync bancaire"_s;
        QTest::newRow("BANK_SYNC") << u"BANK_SYNC"_s << u"Sync bancaire"_s;
        QTest::newRow("bank") << u"bank"_s << u"Sync bancaire"_s;
        QTest::newRow("cash book") << u"cash_book"_s << u"Livre de caisse"_s;
        QTest::newRow("clever finance") << u"clever_finance"_s << u"Clever"_s;
        // A source without a label of its own falls back to the same text as a missing one.
        QTest::newRow("unknown") << u"terminal"_s << u"Interne"_s;
    }
    void sourceLabels()
    {
        QFETCH(QString, source);
        QFETCH(QString, label);
        // isNull() rather than isEmpty(): an empty but non-null source would be passed on as a
        // value.
        QCOMPARE(opsSourceLabel(source.isNull() ? std::nullopt : std::optional<QString>(source)), label);
    }

    // The key column holds the filter's value, not a label. "internal" gathers several sources,
    // including cash_book, which has its own label in the table above.
    void sourceMatches_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("matches");
        QTest::newRow("missing is internal") << QString() << u"internal"_s << true;
        QTest::newRow("manual is internal") << u"manual"_s << u"internal"_s << true;
        QTest::newRow("cash book is internal") << u"cash_book"_s << u"internal"_s << true;
        QTest::newRow("stripe is not internal") << u"stripe"_s << u"internal"_s << false;
        QTest::newRow("bank-sync") << u"bank-sync"_s << u"bank_sync"_s << true;
        QTest::newRow("BANK_SYNC") << u"BANK_SYNC"_s << u"bank_sync"_s << true;
        QTest::newRow("bank") << u"bank"_s << u"bank_sync"_s << true;
        QTest::newRow("Stripe") << u"Stripe"_s << u"stripe"_s << true;
        QTest::newRow("mollie is not stripe") << u"mollie"_s << u"stripe"_s << false;
    }
    void sourceMatches()
    {
        QFETCH(QString, source);
        QFETCH(QString, key);
        QFETCH(bool, matches);
        QCOMPARE(txSourceMatches(source.isNull() ? std::nullopt : std::optional<QString>(source), key), matches);
    }

    // Filters without any bound send no parameter and let everything through, here a negative
    // amount and a row that has no amount.
    void defaultFilters()
    {
        const TxFilters filters;
        QVERIFY(filters.toQuery().isEmpty());
        QCOMPARE(filters.activeCount(), 0);
        QVERIFY(filters.matches(txRow({ { u"amount_paid"_s, -5 } })));
        QVERIFY(filters.matches(txRow({})));
    }

    // The first column is an index into the list of changes in filterQuery(). Inserting an entry
    // there shifts the rows here, so both must be edited together.
    void filterQuery_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("query");
        // One direction choice is sent under two parameter names.
        QTest::newRow("out") << 0 << u"direction=out&cash_direction=out"_s;
        QTest::newRow("contact trimmed") << 1 << u"contact=Brouwerij"_s;
        QTest::newRow("without document") << 2 << u"has_document=0"_s;
        QTest::newRow("with document") << 3 << u"has_document=1"_s;
        // A whole amount keeps its decimal, 100.0. A minimum above the maximum is sent as given,
        // neither swapped nor dropped.
        QTest::newRow("amounts") << 4 << u"amount_min=100.0&amount_max=12.5"_s;
        QTest::newRow("source") << 5 << u"source=bank_sync"_s;
    }
    void filterQuery()
    {
        QFETCH(int, which);
        QFETCH(QString, query);
        const QList<TxFilters::Changes> changes {
            { .direction = u"out"_s },
            { .contact = u"  Brouwerij "_s },
            { .document = u"without"_s },
            { .document = u"with"_s },
            { .minAmount = 100.0, .maxAmount = 12.5 },
            { .source = u"bank_sync"_s },
        };
        // The whole encoded string is compared, so a parameter sent for an untouched field would
        // fail the row.
        QCOMPARE(TxFilters().copyWith(changes.at(which)).toQuery().toFormEncoded(), query);
    }

    // As above, the first column indexes the list in filterMatches(), whose order differs from the
    // one in filterQuery().
    void filterMatches_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("matches");
        // The direction follows the signed amount, not the stored one: 10 on document A-1 counts
        // as -10, which is not incoming.
        QTest::newRow("in refuses an outgoing purchase") << 0 << QJsonObject { { u"amount_paid"_s, 10 }, { u"document_number"_s, u"A-1"_s } } << false;
        // Zero is not below zero, so it is not outgoing.
        QTest::newRow("out refuses zero") << 1 << QJsonObject { { u"amount_paid"_s, 0 } } << false;
        QTest::newRow("out takes an expense") << 1 << QJsonObject { { u"amount_paid"_s, 5 }, { u"is_expense"_s, true } } << true;
        // The filter text " brouwerij " is trimmed, then looked for inside the name without regard
        // to case; it need not be the whole name.
        QTest::newRow("contact in any case") << 2 << QJsonObject { { u"customer_name"_s, u"BROUWERIJ De Koninck"_s } } << true;
        QTest::newRow("contact without a name") << 2 << QJsonObject {} << false;
        // The bounds apply to the size of the amount: the expense is signed -25, but 25 is
        // compared with the minimum of 20.
        QTest::newRow("absolute amount above the minimum") << 3 << QJsonObject { { u"amount_paid"_s, 25 }, { u"is_expense"_s, true } } << true;
        // With 10 as minimum and 5 as maximum, 7 fails both bounds. Swapping them silently would
        // let it through.
        QTest::newRow("minimum above the maximum") << 4 << QJsonObject { { u"amount_paid"_s, 7 } } << false;
        // A row without a payment type does not pass a filter that asks for one.
        QTest::newRow("payment type missing") << 5 << QJsonObject { { u"amount_paid"_s, 7 } } << false;
        QTest::newRow("payment type equal") << 5 << QJsonObject { { u"payment_type_id"_s, 2 } } << true;
        QTest::newRow("without document") << 6 << QJsonObject { { u"document_id"_s, 3 } } << false;
        QTest::newRow("internal takes a missing source") << 7 << QJsonObject {} << true;
    }
    void filterMatches()
    {
        QFETCH(int, which);
        QFETCH(QJsonObject, json);
        QFETCH(bool, matches);
        const QList<TxFilters::Changes> changes {
            { .direction = u"in"_s },
            { .direction = u"out"_s },
            { .contact = u" brouwerij "_s },
            { .minAmount = 20.0 },
            { .minAmount = 10.0, .maxAmount = 5.0 },
            { .paymentTypeId = 2 },
            { .document = u"without"_s },
            { .source = u"internal"_s },
        };
        QCOMPARE(TxFilters().copyWith(changes.at(which)).matches(txRow(json)), matches);
    }

    void activeCountAndCopies()
    {
        // An end date without a start date already counts as one active filter.
        QCOMPARE(TxFilters().copyWith({ .to = QDate(2026, 3, 31) }).activeCount(), 1);
        const TxFilters all = TxFilters().copyWith({ .from = QDate(2026, 1, 1),
            .to = QDate(2026, 3, 31),
            .paymentTypeId = 2,
            .direction = u"in"_s,
            .source = u"stripe"_s,
            .contact = u"Julie"_s,
            .document = u"with"_s,
            .minAmount = 1.0,
            .maxAmount = 9.0 });
        // Nine fields are set but seven filters count: the two dates make one, and so do the two
        // amounts.
        QCOMPARE(all.activeCount(), 7);
        // A clear flag wins over a value given for the same field; an omitted field stays.
        const TxFilters cleared = all.copyWith({ .from = QDate(2026, 2, 1), .minAmount = 3.0, .clearFrom = true, .clearPaymentType = true, .clearMin = true });
        QVERIFY(!cleared.from);
        QCOMPARE(cleared.to, std::optional<QDate>(QDate(2026, 3, 31)));
        QVERIFY(!cleared.paymentTypeId);
        QVERIFY(!cleared.minAmount);
        QCOMPARE(cleared.maxAmount, std::optional<double>(9.0));
        // Only the payment type leaves the count, 7 - 1 = 6. The period and the amounts still
        // count because their upper bounds remain.
        QCOMPARE(cleared.activeCount(), 6);
        // A contact made of blanks is no filter.
        QCOMPARE(TxFilters().copyWith({ .contact = u"   "_s }).activeCount(), 0);
    }

    // The modal's amounts: "12,5" reads 12.5, an emptied text clears, a text that is no number keeps the bound it had.
    void modalAmounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("minimum");
        QTest::newRow("comma") << u"12,5"_s << std::optional<double>(12.5);
        QTest::newRow("cleared") << u"  "_s << std::optional<double>();
        // 40.0 is the bound modalAmounts() starts with, so this row expects the old value to
        // survive.
        QTest::newRow("not a number") << u"douze"_s << std::optional<double>(40.0);
    }
    void modalAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, minimum);
        TransactionFiltersState body;
        body.start(TxFilters().copyWith({ .minAmount = 40.0 }));
        // The field shows the bound with two decimals and a point, while a comma is accepted when
        // typing.
        QCOMPARE(body.minText(), u"40.00"_s);
        // Section 6 is the one that holds the amounts.
        QCOMPARE(body.countFor(6), 1);
        body.setMinText(typed);
        QCOMPARE(body.applied().minAmount, minimum);
    }

    // The steps build on one another, so their order matters: each setter changes the same working
    // copy that reset() empties at the end.
    void modalWorkingCopy()
    {
        TransactionFiltersState body;
        body.start(TxFilters().copyWith({ .from = QDate(2026, 1, 1), .paymentTypeId = 4, .contact = u"Julie"_s }));
        // An invalid QDate means no date, and the dates' section then counts nothing.
        body.setFrom(QDate());
        QVERIFY(!body.working().from);
        QCOMPARE(body.countFor(0), 0);
        // An invalid QVariant clears the payment type, as the invalid date does for its field.
        body.setPaymentType(QVariant());
        QVERIFY(!body.working().paymentTypeId);
        body.setDirection(u"out"_s);
        QCOMPARE(body.countFor(1), 1);
        // A contact typed but not applied does not mark its section; "Appliquer" takes it as typed.
        body.setContactText(u" Marc "_s);
        // The blanks stay in the applied value; the query and the match trim them later, as the
        // tables above show.
        QCOMPARE(body.applied().contact, u" Marc "_s);
        body.reset();
        // reset() goes to empty filters, not back to those given to start(), and it empties the
        // typed contact too. Otherwise applied() would bring " Marc " back.
        QCOMPARE(body.working(), TxFilters());
        QCOMPARE(body.contactText(), QString());
        QCOMPARE(body.applied(), TxFilters());
    }
};

// The class with Q_OBJECT is defined in a .cpp, which is why the generated .moc has to be included
// after it.
ORVANTIS_TEST_MAIN_CORE(TestTxValues)
#include "tst_tx_values.moc"
