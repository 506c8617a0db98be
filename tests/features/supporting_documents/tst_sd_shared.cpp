// The supporting documents' shared pieces: category tones (unknown keys grey), the signed amounts, the file name
// sent in web-only mode, the label a picked file proposes, the amount typed, and the cells a document shows.

#include "data/models/supporting_document.h"
#include "features/supporting_documents/supporting_document_looks.h"
#include "features/supporting_documents/supporting_upload_form.h"
#include "test_env.h"
#include "ui/components/format/ops_format.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the small display helpers of the supporting documents with inputs built in place, so no
// backend, page or dialog is involved. Each slot ending in _data fills a table, and Qt Test runs
// the slot of the same name once per row; QFETCH finds a column by its name, so both must agree on
// name and type. Expected amounts are built with opsMoney, which leaves the number format itself
// unpinned here and tests only what the helpers add around it.
class TestSdShared : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Colours are written in lower case because QColor::name() returns "#rrggbb" that way and the
    // comparison is on text.
    void categoryTones_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("social contribution") << u"social_contribution"_s << u"#e0e7ff"_s << u"#3730a3"_s << u"Cotisations sociales"_s;
        QTest::newRow("special VAT account") << u"vat_special"_s << u"#ffe4e6"_s << u"#9f1239"_s << u"Compte spécial TVA"_s;
        QTest::newRow("fine") << u"fine"_s << u"#fee2e2"_s << u"#b91c1c"_s << u"Amende"_s;
        QTest::newRow("tax") << u"tax"_s << u"#fef3c7"_s << u"#92400e"_s << u"Impôts & taxes"_s;
        QTest::newRow("insurance") << u"insurance"_s << u"#e0f2fe"_s << u"#075985"_s << u"Assurance"_s;
        QTest::newRow("other") << u"other"_s << u"#f3f4f6"_s << u"#374151"_s << u"Autre"_s;
        // A key missing from the table must give exactly the colours and label of "other", so a
        // category added on the server still shows readably.
        QTest::newRow("unknown key: grey, Autre") << u"parking"_s << u"#f3f4f6"_s << u"#374151"_s << u"Autre"_s;
    }
    void categoryTones()
    {
        QFETCH(QString, key);
        QFETCH(QString, background);
        QFETCH(QString, text);
        QFETCH(QString, label);
        const SupportingDocumentTone tone = sdCategoryTone(key);
        QCOMPARE(tone.background.name(), background);
        QCOMPARE(tone.text.name(), text);
        // name() leaves the alpha channel out, so a translucent colour would pass both comparisons
        // above; this one catches it.
        QCOMPARE(tone.background.alpha(), 255);
        QCOMPARE(supportingCategoryLabel(key), label);
    }

    // The keys are compared as a whole list, so a moved, added or missing category fails. Index 3
    // is then the fourth key, "tax".
    void theCategoryTableKeepsItsOrderAndFrenchLabels()
    {
        QStringList keys;
        for (const auto& [key, label] : sdCategoryTable())
            keys.append(key);
        QCOMPARE(keys, QStringList({ u"social_contribution"_s, u"vat_special"_s, u"fine"_s, u"tax"_s, u"insurance"_s, u"other"_s }));
        QCOMPARE(sdCategoryTable().at(3).second, u"Impôts & taxes"_s);
    }

    // The plus is added by the helper while the minus comes from opsMoney: 12.5 gives "+" and
    // opsMoney(12.5), -119.5 gives opsMoney(-119.5) alone. Zero counts as positive.
    void signedAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero has a plus") << 0.0 << u"+"_s + opsMoney(0.0);
        QTest::newRow("positive") << 12.5 << u"+"_s + opsMoney(12.5);
        QTest::newRow("negative carries its own minus") << -119.5 << opsMoney(-119.5);
    }
    void signedAmounts()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(sdSigned(amount), expected);
        QVERIFY(!sdSigned(amount).startsWith(u"+-"_s));
    }

    // The label gives the stem and the picked name gives only the extension, taken after its last
    // dot with its case kept: "scan.final.PNG" adds "PNG" to "Facture 03-2024".
    void fallbackFilenames_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("slash replaced, the picked extension kept") << u"Facture 03/2024"_s << u"scan.final.PNG"_s << u"Facture 03-2024.PNG"_s;
        // Trimming leaves seven reserved characters between a and b; together they become a single
        // dash, hence "a-b".
        QTest::newRow("a run of reserved characters is one dash") << u"  a<>:*?|\"b  "_s << u"x.pdf"_s << u"a-b.pdf"_s;
        // Each backslash stands alone between other characters, so each becomes its own dash. The
        // dots stay, but with no separator left they are just part of one name.
        QTest::newRow("a backslash path cannot escape") << u"..\\..\\etc"_s << u"f.jpg"_s << u"..-..-etc.jpg"_s;
        QTest::newRow("blank label") << u"   "_s << u"ticket.jpg"_s << u"Pièce.jpg"_s;
        QTest::newRow("no extension: pdf") << u"Reçu"_s << u"scan"_s << u"Reçu.pdf"_s;
        // Treating the dot at position 0 as a separator would give "Reçu.hidden"; the name counts
        // as having no extension and gets pdf.
        QTest::newRow("a leading dot is no extension") << u"Reçu"_s << u".hidden"_s << u"Reçu.pdf"_s;
    }
    void fallbackFilenames()
    {
        QFETCH(QString, label);
        QFETCH(QString, picked);
        QFETCH(QString, expected);
        QCOMPARE(sdFallbackFilename(label, picked), expected);
    }

    // The name is cut at its last dot, unless that dot is the first character: cutting ".pdf"
    // there would propose an empty label.
    void labelsFromFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("extension dropped") << u"ticket.jpg"_s << u"ticket"_s;
        QTest::newRow("only the last extension") << u"scan.final.PNG"_s << u"scan.final"_s;
        QTest::newRow("no dot") << u"README"_s << u"README"_s;
        QTest::newRow("leading dot only") << u".pdf"_s << u".pdf"_s;
    }
    void labelsFromFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(sdLabelFromFileName(name), label);
    }

    // Two answers are told apart: blank text is readable but holds no amount, while bad text is
    // unreadable. An invalid QVariant in the last column stands for "no amount".
    void amountsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QVariant>("amount");
        QTest::newRow("empty: none") << u"  "_s << true << QVariant();
        QTest::newRow("comma decimal") << u"12,5"_s << true << QVariant(12.5);
        // The grouping blanks are dropped and the comma is read as the decimal sign, so the text
        // gives 1234.5.
        QTest::newRow("spaces and no-break spaces") << u"1 234,50"_s << true << QVariant(1234.5);
        QTest::newRow("two separators") << u"1,2,3"_s << false << QVariant();
        QTest::newRow("a lone comma") << u","_s << false << QVariant();
        QTest::newRow("letters") << u"douze"_s << false << QVariant();
    }
    void amountsTyped()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(QVariant, amount);
        const SupportingUploadFormState::AmountRead read = SupportingUploadFormState::readAmount(text);
        QCOMPARE(read.readable, readable);
        // This must come before the dereference below: QCOMPARE leaves the test on a mismatch, so
        // an empty optional is never read.
        QCOMPARE(read.amount.has_value(), amount.isValid());
        if (amount.isValid())
            QCOMPARE(*read.amount, amount.toDouble());
    }

    void documentCells()
    {
        // A document without date, counterparty or amount shows "-"; a link without a date starts with " · ".
        const SupportingDocument bare
            = SupportingDocument::fromJson(QJsonObject { { u"id"_s, 1 }, { u"label"_s, u"Reçu"_s }, { u"category"_s, u"parking"_s } });
        const QVariantMap row = sdDocumentRow(bare);
        QCOMPARE(row.value(u"dateText"_s).toString(), u"-"_s);
        QCOMPARE(row.value(u"counterpartyText"_s).toString(), u"-"_s);
        QCOMPARE(row.value(u"amountText"_s).toString(), u"-"_s);
        QCOMPARE(row.value(u"categoryLabel"_s).toString(), u"Autre"_s);
        // A missing purchase category stays an empty text, unlike the date, counterparty and
        // amount, which show a dash.
        QCOMPARE(row.value(u"purchaseCategoryName"_s).toString(), QString());
        QCOMPARE(row.value(u"linked"_s).toBool(), false);

        // The first link lacks date and bank and the second has both, so the checks below also
        // prove that the links keep their order.
        const SupportingDocument linked
            = SupportingDocument::fromJson(QJsonObject { { u"id"_s, 2 }, { u"label"_s, u"Amende"_s }, { u"category"_s, u"parking"_s },
                { u"category_label"_s, u"Stationnement"_s }, { u"doc_date"_s, u"2026-03-04"_s }, { u"counterparty_name"_s, u"Ville"_s },
                { u"links"_s,
                    QJsonArray { QJsonObject { { u"amount"_s, -58 } },
                        QJsonObject { { u"date"_s, u"2026-03-05"_s }, { u"amount"_s, 10 }, { u"bank_name"_s, u"Belfius"_s } } } } });
        const QVariantMap linkedRow = sdDocumentRow(linked);
        QCOMPARE(linkedRow.value(u"categoryLabel"_s).toString(), u"Stationnement"_s); // its own label wins
        QCOMPARE(linkedRow.value(u"subline"_s).toString(), u"04/03/2026 · Ville"_s);
        QCOMPARE(linkedRow.value(u"linked"_s).toBool(), true);
        const QVariantList links = linkedRow.value(u"links"_s).toList();
        QCOMPARE(links.size(), 2);
        QCOMPARE(links.at(0).toMap().value(u"label"_s).toString(), u" · "_s + opsMoney(-58.0));
        QCOMPARE(links.at(0).toMap().value(u"tooltip"_s).toString(), QString());
        // A positive link amount is shown without a plus, unlike the amounts that go through
        // sdSigned.
        QCOMPARE(links.at(1).toMap().value(u"label"_s).toString(), u"05/03/2026 · "_s + opsMoney(10.0));
        QCOMPARE(links.at(1).toMap().value(u"tooltip"_s).toString(), u"Belfius"_s);
    }

    // The separator appears only between two present parts, so a line without a bank must not end
    // in " · ".
    void pendingAndCandidateLines_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("meta");
        QTest::newRow("date and bank") << QJsonObject { { u"id"_s, 1 }, { u"date"_s, u"2026-11-30"_s }, { u"amount"_s, 12.5 },
            { u"bank_name"_s, u"Belfius"_s } }
                                       << u"30/11/2026 · Belfius"_s;
        QTest::newRow("no bank: the date only") << QJsonObject { { u"id"_s, 1 }, { u"date"_s, u"2026-11-30"_s }, { u"amount"_s, -3 } } << u"30/11/2026"_s;
        QTest::newRow("neither: nothing") << QJsonObject { { u"id"_s, 1 }, { u"amount"_s, -3 } } << QString();
    }
    void pendingAndCandidateLines()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, meta);
        const PendingAssignment line = PendingAssignment::fromJson(json);
        const QVariantMap row = sdPendingRow(line);
        QCOMPARE(row.value(u"meta"_s).toString(), meta);
        // Zero is on the positive side here too, which keeps this flag in step with the plus that
        // sdSigned writes.
        QCOMPARE(row.value(u"positive"_s).toBool(), line.amount >= 0);
        QCOMPARE(row.value(u"amountText"_s).toString(), sdSigned(line.amount));
    }

    // A placeholder with the value 0, meaning no choice, comes before the accounts, so one account
    // gives two options. The separator is written even when nothing follows it.
    void accountOptionsJoinEvenAnEmptyCounterparty()
    {
        CurrentAccount a;
        a.id = 7;
        a.label = u"Gérant"_s;
        const QVariantList options = sdAccountOptions({ a });
        QCOMPARE(options.size(), 2);
        QCOMPARE(options.at(0).toMap().value(u"value"_s).toInt(), 0);
        QCOMPARE(options.at(0).toMap().value(u"label"_s).toString(), u"Compte courant..."_s);
        QCOMPARE(options.at(1).toMap().value(u"label"_s).toString(), u"Gérant · "_s);
    }

    void webOnlyNotice() { QCOMPARE(sdWebOnlyNotice(u"Affecter"_s), u"Affecter : Disponible uniquement sur la version web."_s); }
};

ORVANTIS_TEST_MAIN(TestSdShared)
#include "tst_sd_shared.moc"
