// The transactions listing's cells and detail: hexadecimal colours and grouped IBANs, the bank logo chip's look, the
// payment type cell's cases (bank with or without a matching account, card brands, payment types), the source
// badges, the treasury badges and the detail's lines.

#include "features/transactions/transaction_cells.h"
#include "features/transactions/tx_detail_row.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Feeds small JSON objects through the same fromJson parsing as real rows and accounts, then
// compares the values that the cell, badge and detail functions return. This helper adds an id
// when a case gives none, so each row states only the fields it tests. The checks read the
// returned maps by key and the detail lines by label. Nothing is drawn, no backend is started, and
// no state is kept between slots.
Transaction cellRow(QJsonObject json)
{
    if (!json.contains(u"id"_s))
        json.insert(u"id"_s, 7);
    return Transaction::fromJson(json);
}

BankAccount cellAccount(const QJsonObject& json)
{
    return BankAccount::fromJson(json);
}

QStringList detailLabels(const QList<TxDetailRow>& rows)
{
    QStringList out;
    for (const TxDetailRow& row : rows)
        out.append(row.label);
    return out;
}

// Returns the first line with this label. A missing line gives a marker rather than an empty
// string, because an empty value is a valid result: the row without a date expects its Date line
// to be there and blank.
QString detailValue(const QList<TxDetailRow>& rows, const QString& label)
{
    for (const TxDetailRow& row : rows) {
        if (row.label == label)
            return row.value;
    }
    return u"<absent>"_s;
}

} // namespace

class TestTransactionCells : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hexColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour"); // empty: none
        // Three digits are accepted here and doubled one by one, so a, b and c become aa, bb and
        // cc.
        QTest::newRow("three digits doubled") << u"#abc"_s << u"#aabbcc"_s;
        QTest::newRow("six digits with blanks") << u"  #1D4ED8 "_s << u"#1d4ed8"_s;
        QTest::newRow("every # removed") << u"##00965e"_s << u"#00965e"_s;
        // Eight digits are refused rather than read as alpha plus colour, so a result is fully
        // opaque.
        QTest::newRow("eight digits with alpha") << u"#FF1D4ED8"_s << QString();
        QTest::newRow("six non-hexadecimal") << u"#zzzzzz"_s << QString();
        // Six characters long, so a check of the length alone would let it through; each character
        // has to be a hexadecimal digit.
        QTest::newRow("a sign is no digit") << u"+12345"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void hexColor()
    {
        QFETCH(QString, text);
        QFETCH(QString, colour);
        const std::optional<QColor> got = txHexColor(text);
        // An empty expected colour means that no value may be returned, not that a default colour
        // is.
        QCOMPARE(got.has_value(), !colour.isEmpty());
        if (got) {
            QCOMPARE(got->name(), colour);
            // Checked apart from the name, since QColor::name() leaves the alpha out by default.
            QCOMPARE(got->alpha(), 255);
        }
        QVERIFY(!txHexColor(std::nullopt));
    }

    void formatIban_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grouped");
        // Blanks of all sorts, the tab included, are removed before grouping, so the spacing of
        // the input does not shift the groups of four.
        QTest::newRow("lower case with irregular blanks") << u" be71  0961\t2345 6769 "_s << u"BE71 0961 2345 6769"_s;
        // 15 characters make three groups of four and one of three, with no blank after the last.
        QTest::newRow("15 characters end with 3") << u"BE7109612345676"_s << u"BE71 0961 2345 676"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void formatIban()
    {
        QFETCH(QString, text);
        QFETCH(QString, grouped);
        QCOMPARE(txFormatIban(text), grouped);
        QCOMPARE(txFormatIban(std::nullopt), QString());
    }

    void bankChip_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("svg");
        QTest::addColumn<QString>("iconColor");
        QTest::newRow("dark colour, no logo") << u"#00965E"_s << QString() << true << false << u"#ffffff"_s;
        QTest::newRow("light colour, no logo") << u"#F0F9FF"_s << QString() << false << false << u"#4b5563"_s;
        // Without a colour the chip counts as light: it gets the grey icon and the fallback fill
        // checked at the end of the test.
        QTest::newRow("no colour") << QString() << QString() << false << false << u"#4b5563"_s;
        // The extension is recognised in capitals and with a query behind it. A plain test for a
        // path ending in ".svg" would miss this address on both counts.
        QTest::newRow("upper-case svg with a query") << u"#003E7E"_s << u"https://cdn.example.test/logos/KBC.SVG?v=3"_s << true << true << u"#ffffff"_s;
        // The three-digit white is understood as a colour and counts as light.
        QTest::newRow("png") << u"#fff"_s << u"https://cdn.example.test/logos/ing.png"_s << false << false << u"#4b5563"_s;
    }
    void bankChip()
    {
        QFETCH(QString, background);
        QFETCH(QString, logo);
        QFETCH(bool, dark);
        QFETCH(bool, svg);
        QFETCH(QString, iconColor);
        // Empty columns are passed as nullopt, so the rows cover a missing colour or logo and not
        // an empty string.
        const QVariantMap look = txBankChip(
            background.isEmpty() ? std::nullopt : std::optional<QString>(background), logo.isEmpty() ? std::nullopt : std::optional<QString>(logo));
        QCOMPARE(look.value(u"dark"_s).toBool(), dark);
        QCOMPARE(look.value(u"svg"_s).toBool(), svg);
        QCOMPARE(look.value(u"url"_s).toString().isEmpty(), logo.isEmpty());
        QCOMPARE(look.value(u"iconColor"_s).value<QColor>().name(), iconColor);
        if (background.isEmpty())
            QCOMPARE(look.value(u"fill"_s).value<QColor>().name(), u"#f3f4f6"_s);
    }

    // The cases show an order of choice: a bank name wins over the payment type, a card brand wins
    // over it too, and the type is used when neither is there. The numbers in the icon column are
    // glyph codes within the named icon set.
    void paymentTypeCell_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text"); // the bank's IBAN line, the card's text or the type's name
        QTest::addColumn<QString>("iconSet");
        QTest::addColumn<int>("icon");
        const QJsonObject transfer { { u"id"_s, 3 }, { u"name"_s, u"Virement"_s }, { u"slug"_s, u"transfer"_s } };
        QTest::newRow("nothing") << QJsonObject {} << u"none"_s << QString() << QString() << 0;
        QTest::newRow("bank, matching account") << QJsonObject { { u"bank_name"_s, u"BNP Paribas Fortis"_s }, { u"iban_last4"_s, u"6769"_s },
            { u"payment_type"_s, transfer } } << u"bank"_s
                                                << u"BE71 0961 2345 6769"_s << QString() << 0;
        // When no account ends with these four characters, the line falls back to dots and the
        // tail in capitals.
        QTest::newRow("bank, no account ends so") << QJsonObject { { u"bank_name"_s, u"Belfius"_s }, { u"iban_last4"_s, u"ab12"_s } } << u"bank"_s
                                                  << u"•••• AB12"_s << QString() << 0;
        // With no tail there is nothing to match or to mask, so the line stays empty instead of
        // showing bare dots.
        QTest::newRow("bank without iban tail") << QJsonObject { { u"bank_name"_s, u"Belfius"_s } } << u"bank"_s << QString() << QString() << 0;
        QTest::newRow("VISA in capitals") << QJsonObject { { u"card_brand"_s, u"VISA"_s }, { u"card_last_four"_s, u"4242"_s }, { u"payment_type"_s, transfer } }
                                          << u"card"_s << u"VISA •••• 4242"_s << u"brands"_s << 0xF1F0;
        QTest::newRow("mastercard") << QJsonObject { { u"card_brand"_s, u"mastercard"_s }, { u"card_last_four"_s, u"5454"_s }, { u"payment_type"_s, transfer } }
                                    << u"card"_s << u"Mastercard •••• 5454"_s << u"brands"_s << 0xF1F1;
        // A card brand alone is not enough: without the payment_type block the cell stays empty,
        // even though the brand is known.
        QTest::newRow("card without payment type block") << QJsonObject { { u"card_brand"_s, u"VISA"_s } } << u"none"_s << QString() << QString() << 0;
        // Missing digits leave the dots and the blank after them, so the expected text ends with a
        // space.
        QTest::newRow("amex, no digits") << QJsonObject { { u"card_brand"_s, u"amex"_s }, { u"payment_type"_s, transfer } } << u"card"_s << u"Amex •••• "_s
                                         << u"regular"_s << 0xF09D;
        QTest::newRow("cash type") << QJsonObject { { u"payment_type"_s,
            QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Espèces"_s }, { u"slug"_s, u"cash"_s } } } }
                                   << u"type"_s << u"Espèces"_s << u"solid"_s << 0xF0D6;
        QTest::newRow("other type") << QJsonObject { { u"payment_type"_s, transfer } } << u"type"_s << u"Virement"_s << u"regular"_s << 0xF09D;
    }
    void paymentTypeCell()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, iconSet);
        QFETCH(int, icon);
        // The order matters. The first account ends in 1769 and must not match 6769. The second
        // and third both end in 6769 once blanks are removed, and the first match in the list
        // wins. The third also has its last four digits split by a blank.
        const QList<BankAccount> accounts {
            cellAccount({ { u"name"_s, u"Épargne"_s }, { u"iban"_s, u"BE55 0000 0000 1769"_s } }),
            cellAccount({ { u"name"_s, u"Courant"_s }, { u"iban"_s, u"be71 0961 2345 6769"_s } }),
            cellAccount({ { u"name"_s, u"Second"_s }, { u"iban"_s, u"FR76 0000 0000 0000 0000 0006 769"_s } }),
        };
        const QVariantMap cell = txPaymentTypeCell(cellRow(json), accounts);
        QCOMPARE(cell.value(u"kind"_s).toString(), kind);
        // Each kind keeps its text under a different key, so only the key that belongs to the
        // expected kind is read. For "none" the kind alone is checked.
        if (kind == "bank"_L1)
            QCOMPARE(cell.value(u"ibanLine"_s).toString(), text);
        else if (kind == "card"_L1)
            QCOMPARE(cell.value(u"text"_s).toString(), text);
        else if (kind == "type"_L1)
            QCOMPARE(cell.value(u"name"_s).toString(), text);
        // Bank cells and empty cells name no icon set, so the icon is compared only for cards and
        // types.
        if (!iconSet.isEmpty()) {
            QCOMPARE(cell.value(u"iconSet"_s).toString(), iconSet);
            QCOMPARE(cell.value(u"icon"_s).toInt(), icon);
        }
    }

    void sourceBadge_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("tooltipStart");
        QTest::newRow("bank sync") << u"bank_sync"_s << 0xF19C << u"#FFDBEAFE"_s << u"Sync bancaire"_s;
        // The underscore and the hyphen spelling lead to the same badge.
        QTest::newRow("bank-sync") << u"bank-sync"_s << 0xF19C << u"#FFDBEAFE"_s << u"Sync bancaire"_s;
        // The capital letter shows that the source is matched without regard to case. Stripe and
        // Mollie share one icon and differ by background and tooltip.
        QTest::newRow("stripe") << u"Stripe"_s << 0xF09D << u"#FFE0E7FF"_s << u"Stripe · "_s;
        QTest::newRow("mollie") << u"mollie"_s << 0xF09D << u"#FFEDE9FE"_s << u"Mollie · "_s;
        // A cash book row gets the same badge as one with no source at all.
        QTest::newRow("cash book is internal") << u"cash_book"_s << 0xF044 << u"#FFDCFCE7"_s << u"Interne"_s;
        QTest::newRow("no source") << QString() << 0xF044 << u"#FFDCFCE7"_s << u"Interne"_s;
    }
    void sourceBadge()
    {
        QFETCH(QString, source);
        QFETCH(int, icon);
        QFETCH(QString, background);
        QFETCH(QString, tooltipStart);
        QJsonObject json;
        // The key is left out for an empty column, so the last row tests a missing source and not
        // an empty one.
        if (!source.isEmpty())
            json.insert(u"source"_s, source);
        const QVariantMap badge = txSourceBadge(cellRow(json));
        QCOMPARE(badge.value(u"icon"_s).toInt(), icon);
        QCOMPARE(badge.value(u"background"_s).toString(), background);
        // Only the start of the tooltip is compared, so the wording after it can change without
        // breaking the test.
        QVERIFY2(badge.value(u"tooltip"_s).toString().startsWith(tooltipStart), qPrintable(badge.value(u"tooltip"_s).toString()));
    }

    void treasuryBadges()
    {
        // Three accounts for three cases: complete with balance and date, without a balance, and
        // with a balance of 0. A balance of 0 is a known value and keeps its badge; only the
        // missing one drops it.
        const QList<BankAccount> accounts {
            cellAccount({ { u"name"_s, u"Courant"_s }, { u"bank_name"_s, u"BNP Paribas Fortis"_s }, { u"iban"_s, u"be71 0961 2345 6769"_s },
                { u"balance"_s, 1250.5 }, { u"balance_at"_s, u"2026-12-16T09:30:00+01:00"_s }, { u"bank_bg_color"_s, u"#00965E"_s } }),
            cellAccount({ { u"name"_s, u"Sans solde"_s }, { u"iban"_s, u"BE55000000001769"_s } }),
            cellAccount({ { u"name"_s, u"Épargne"_s }, { u"iban"_s, u"ab1"_s }, { u"balance"_s, 0 }, { u"bg_color"_s, u"#F0F9FF"_s },
                { u"bank_bg_color"_s, u"#003E7E"_s } }),
        };
        const QVariantList withCash = txTreasuryBadges(accounts, 1250.5, 40.0);
        QStringList kinds;
        for (const QVariant& badge : withCash)
            kinds.append(badge.toMap().value(u"kind"_s).toString());
        // The accounts come first in their own order, then the total, then the cash. With three
        // accounts and one left out, that makes four badges.
        QCOMPARE(kinds, (QStringList { u"account"_s, u"account"_s, u"total"_s, u"cash"_s }));
        const QVariantMap first = withCash.at(0).toMap();
        // The index is the place in the account list, not among the badges, so it still leads to
        // the right account after one has been skipped.
        QCOMPARE(first.value(u"index"_s).toInt(), 0);
        // The label joins the bank's name with the last four characters of the IBAN.
        QCOMPARE(first.value(u"label"_s).toString(), u"BNP Paribas Fortis …6769"_s);
        QCOMPARE(first.value(u"tooltip"_s).toString(), u"Solde au 16/12/2026 09:30 · BE71 0961 2345 6769"_s);
        const QVariantMap third = withCash.at(1).toMap();
        QCOMPARE(third.value(u"index"_s).toInt(), 2); // the account without balance has no badge
        // Without a bank name the account's own name is used. An IBAN shorter than four characters
        // is shown whole, in capitals.
        QCOMPARE(third.value(u"label"_s).toString(), u"Épargne …AB1"_s);
        // No balance date was given, so the tooltip holds the IBAN alone, without the part before
        // the dot.
        QCOMPARE(third.value(u"tooltip"_s).toString(), u"AB1"_s);
        QCOMPARE(third.value(u"chip"_s).toMap().value(u"dark"_s).toBool(), false); // the account's own colour wins over its bank's
        QCOMPARE(withCash.at(3).toMap().value(u"label"_s).toString(), u"Solde de caisse"_s);

        // A missing cash amount removes the cash badge, while a total of 0 keeps its own: two
        // accounts and the total make 3.
        const QVariantList noCash = txTreasuryBadges(accounts, 0, std::nullopt);
        QCOMPARE(noCash.size(), 3);
        QCOMPARE(noCash.last().toMap().value(u"kind"_s).toString(), u"total"_s);
        // With no accounts the total is still shown, alone.
        QCOMPARE(txTreasuryBadges({}, 0, std::nullopt).size(), 1);
        // A total not read is no 0.
        QCOMPARE(txTreasuryBadges({}, 0.0, std::nullopt).first().toMap().value(u"value"_s).toString(), u"0,00\u00A0€"_s);
        QCOMPARE(txTreasuryBadges({}, std::nullopt, std::nullopt).first().toMap().value(u"value"_s).toString(), u"—"_s);
    }

    void detailRows_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("payment");
        // These four lines are expected in each row, even when their value is missing; the others
        // appear only when they have something to show.
        const QStringList four { u"Date"_s, u"Montant"_s, u"Type de paiement"_s, u"Source"_s };
        // Midnight is taken as a date without a time, so no 00:00 is printed. The empty reason
        // adds no line, and the missing payment type shows a dash.
        QTest::newRow("midnight, bare") << QJsonObject { { u"date"_s, u"2026-03-04T00:00:00"_s }, { u"amount_paid"_s, 12 }, { u"reason"_s, QString() } } << four
                                        << u"04/03/2026"_s << u"—"_s;
        QTest::newRow("14:05") << QJsonObject { { u"date"_s, u"2026-03-04T14:05:00"_s }, { u"amount_paid"_s, 12 } } << four << u"04/03/2026 14:05"_s << u"—"_s;
        // A missing date leaves the value blank, unlike the payment type, which gets a dash.
        QTest::newRow("no date") << QJsonObject { { u"amount_paid"_s, 12 },
            { u"payment_type"_s, QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"Bancontact"_s } } } }
                                 << four << QString() << u"Bancontact"_s;
        // The optional lines follow the four fixed ones in a set order that does not depend on the
        // JSON, because QJsonObject does not keep the order of insertion.
        QTest::newRow("every optional line") << QJsonObject { { u"date"_s, u"2026-03-04T08:00:00"_s }, { u"amount_paid"_s, 12 }, { u"reason"_s, u"Loyer"_s },
            { u"customer_name"_s, u"Immo Lambert"_s }, { u"bank_name"_s, u"Belfius"_s }, { u"iban_last4"_s, u"0123"_s }, { u"card_brand"_s, u"VISA"_s },
            { u"card_last_four"_s, u"4242"_s }, { u"encoded_by"_s, u"Camille"_s }, { u"vat_declaration_label"_s, u"T1 2026"_s },
            { u"payment_plan_reference"_s, u"PP-3"_s } }
                                             << (four
                                                    + QStringList { u"Motif"_s, u"Contact"_s, u"Banque"_s, u"IBAN"_s, u"Carte"_s, u"Encodé par"_s,
                                                        u"Déclaration TVA"_s, u"Plan de paiement"_s })
                                             << u"04/03/2026 08:00"_s << u"—"_s;
    }
    void detailRows()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QStringList, labels);
        QFETCH(QString, date);
        QFETCH(QString, payment);
        const QList<TxDetailRow> rows = txDetailRows(cellRow(json));
        QCOMPARE(detailLabels(rows), labels);
        QCOMPARE(detailValue(rows, u"Date"_s), date);
        QCOMPARE(detailValue(rows, u"Type de paiement"_s), payment);
        // Only the row with every optional line has these two. The card takes a single dot here,
        // where the listing's cell puts four.
        if (labels.contains(u"IBAN"_s)) {
            QCOMPARE(detailValue(rows, u"IBAN"_s), u"•••• 0123"_s);
            QCOMPARE(detailValue(rows, u"Carte"_s), u"VISA •4242"_s);
        }
    }

    void detailCardWithoutDigitsAndSignedAmount()
    {
        // Without digits the dot stays, with nothing behind it. The amount is sent as a positive
        // 35 and gets its minus sign from is_expense.
        const QList<TxDetailRow> rows = txDetailRows(cellRow({ { u"amount_paid"_s, 35 }, { u"is_expense"_s, true }, { u"card_brand"_s, u"Amex"_s } }));
        QCOMPARE(detailValue(rows, u"Carte"_s), u"Amex •"_s);
        // Only the sign is tested, a plain hyphen-minus, so a typographic minus would fail.
        QVERIFY2(detailValue(rows, u"Montant"_s).startsWith(u'-'), qPrintable(detailValue(rows, u"Montant"_s)));
    }
};

ORVANTIS_TEST_MAIN(TestTransactionCells)
#include "tst_transaction_cells.moc"
