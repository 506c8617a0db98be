/*
 * Checks how JSON from the backend becomes the text, colours, badges and links that the documents
 * list shows. Most tests come in pairs: Qt Test runs the slot ending in _data first to fill a
 * table, then runs the slot of the same name once for each row, and QFETCH reads the columns by
 * name. The row helper parses a literal into a DocumentSummary, and the kinds helper reduces
 * badges to their kind strings for comparison. The slots share no state, so they don't depend on
 * each other's order.
 */
#include "features/documents/shared/document_row_view.h"
#include "features/documents/shared/document_status.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace DocumentsViewsStatusTest {

// A literal that is not valid JSON does not fail here: QJsonDocument::fromJson then gives a null
// document, whose object() is empty. A typo in a test row therefore shows up as a summary with no
// fields, not as a parse error.
DocumentSummary row(const QByteArray& json)
{
    return DocumentSummary::fromJson(QJsonDocument::fromJson(json).object());
}

// Order and duplicates are kept, so comparing the result with a list also checks the order in
// which the badges are shown.
QStringList kinds(const QList<DocumentRowView::Badge>& badges)
{
    QStringList out;
    for (const auto& b : badges)
        out.append(b.kind);
    return out;
}

} // namespace DocumentsViewsStatusTest

/** The display status of list rows, the colour and number texts, and the badges and notes of a row. */
class TestDocumentsViewsStatus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void statusOfSummary_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("slug");
        // The first three rows set the priority between text and amounts. A paid text stays paid
        // although 30 is left, a sent document with 0 left turns into paid, and a cancelled one
        // keeps its status even with 0 left.
        QTest::newRow("paid text, money left") << QByteArray(R"j({"status":"Payé","total":120,"remaining":30})j") << u"Payé"_s << u"#22c55e"_s << u"paid"_s;
        QTest::newRow("sent, nothing left") << QByteArray(R"j({"status":"Envoyé","total":120,"remaining":0})j") << u"Payé"_s << u"#22c55e"_s << u"paid"_s;
        QTest::newRow("cancelled stays") << QByteArray(R"j({"status":"Annulé","total":120,"remaining":0})j") << u"Annulé"_s << u"#6b7280"_s << u"cancelled"_s;
        // With no status text the label is a dash and the slug is empty. The colour comes from the
        // row's background, where the short #0f0 expands to #00ff00; the next row has no
        // background and gets the grey #6b7280.
        QTest::newRow("empty, background") << QByteArray("{\"status\":\"\",\"total\":120,\"remaining\":20,\"status_background\":\"#0f0\"}") << u"-"_s
                                           << u"#00ff00"_s << QString();
        QTest::newRow("empty, no background") << QByteArray(R"j({"status":"","total":120,"remaining":20})j") << u"-"_s << u"#6b7280"_s << QString();
        // A label outside the known set is shown unchanged, takes the row's background, and gets
        // its own lowercase form as slug, accent included.
        QTest::newRow("unknown label") << QByteArray("{\"status\":\"Validé\",\"total\":120,\"remaining\":20,\"status_background\":\"#112233\"}") << u"Validé"_s
                                       << u"#112233"_s << u"validé"_s;
        // Keys match whatever their case and surrounding spaces.
        QTest::newRow("overdue key") << QByteArray(R"j({"status":" OVERDUE ","total":120,"remaining":20})j") << u"En retard"_s << u"#ef4444"_s << u"overdue"_s;
        // Text that is not a number must not be read as 0, because 0 left out of 120 would turn
        // this row into paid. The next row demands the same when the field is absent.
        QTest::newRow("remaining not a number") << QByteArray(R"j({"status":"sent","total":120,"remaining":"n/a"})j") << u"Envoyé"_s << u"#3b82f6"_s
                                                << u"sent"_s;
        QTest::newRow("remaining absent") << QByteArray(R"j({"status":"draft","total":120})j") << u"Brouillon"_s << u"#9ca3af"_s << u"created"_s;
        // A key the backend sends is shown by its label; a key without a colour keeps the row's background.
        QTest::newRow("key, no colour") << QByteArray("{\"status\":\"peppol_sent\",\"total\":120,\"remaining\":20,\"status_background\":\"#112233\"}")
                                        << u"Envoyé via Peppol"_s << u"#112233"_s << u"peppol_sent"_s;
        // The backend key and the slug differ here: partially_paid goes in, partial_paid comes
        // out.
        QTest::newRow("partially_paid key") << QByteArray(R"j({"status":"partially_paid","total":120,"remaining":20})j") << u"Partiellement payé"_s
                                            << u"#f59e0b"_s << u"partial_paid"_s;
        // Nothing is left to pay, yet the status stays created: a remaining of 0 counts as paid
        // only when there was a total to pay.
        QTest::newRow("zero total") << QByteArray(R"j({"status":"created","total":0,"remaining":0})j") << u"Créé"_s << u"#9ca3af"_s << u"created"_s;
    }
    void statusOfSummary()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, label);
        QFETCH(QString, color);
        QFETCH(QString, slug);
        const DocStatus status = DocumentStatus::statusOfSummary(DocumentsViewsStatusTest::row(json));
        QCOMPARE(status.label, label);
        QCOMPARE(status.color.name(), color);
        // QColor::name() gives only #rrggbb by default, so a transparent colour would pass the
        // comparison above; the alpha needs its own check.
        QCOMPARE(status.color.alpha(), 255);
        QCOMPARE(status.slug, slug);
        QCOMPARE(status.isOverdue(), slug == "overdue"_L1);
    }

    // Labels and keys lead to the same slug, with or without accents for the known ones. An
    // unknown label is only lowercased, so its accent stays.
    void slugFromLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slug");
        for (const auto& [t, s] : QList<std::pair<QString, QString>> { { u"Payé"_s, u"paid"_s }, { u"paye"_s, u"paid"_s }, { u"En retard"_s, u"overdue"_s },
                 { u"envoye"_s, u"sent"_s }, { u"Brouillon"_s, u"created"_s }, { u"draft"_s, u"created"_s }, { u"Partiellement payé"_s, u"partial_paid"_s },
                 { u"partially_paid"_s, u"partial_paid"_s }, { u"canceled"_s, u"cancelled"_s }, { u"  Annule "_s, u"cancelled"_s },
                 { u"Refusé"_s, u"refusé"_s } })
            QTest::newRow(qPrintable(t)) << t << s;
    }
    void slugFromLabel()
    {
        QFETCH(QString, text);
        QFETCH(QString, slug);
        QCOMPARE(DocumentStatus::slugFromLabel(text), slug);
    }

    void hexColor_data()
    {
        // Both columns are QVariant so that a row can hold no value at all. An invalid text
        // becomes std::nullopt in the test, which is a different input from the empty string in
        // the row before it.
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QVariant>("argb"); // null for none
        QTest::newRow("short") << QVariant(u"#0f0"_s) << QVariant(0xFF00FF00u);
        QTest::newRow("spaces") << QVariant(u"  #FF0000 "_s) << QVariant(0xFFFF0000u);
        // Eight digits are read as alpha, red, green, blue, and the leading # is optional:
        // 80FF0000 is red with alpha 0x80.
        QTest::newRow("alpha") << QVariant(u"80FF0000"_s) << QVariant(0x80FF0000u);
        // Unlike three digits, four are not expanded. The value is taken as the number 0x0000ABCD,
        // which leaves alpha and red at 0, green at AB and blue at CD.
        QTest::newRow("four digits") << QVariant(u"abcd"_s) << QVariant(0x0000ABCDu);
        QTest::newRow("not hex") << QVariant(u"zz"_s) << QVariant();
        QTest::newRow("empty") << QVariant(QString()) << QVariant();
        QTest::newRow("none") << QVariant() << QVariant();
    }
    void hexColor()
    {
        QFETCH(QVariant, text);
        QFETCH(QVariant, argb);
        const std::optional<QColor> colour = DocumentStatus::hexColor(text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt);
        // A failed QCOMPARE returns from the slot, so past this line the colour and the expected
        // value are either both present or both missing.
        QCOMPARE(colour.has_value(), argb.isValid());
        if (colour)
            QCOMPARE(colour->rgba(), argb.toUInt());
    }

    void formats()
    {
        QCOMPARE(DocumentStatus::fmtDecimal(1234.5), u"1 234,50"_s);
        QCOMPARE(DocumentStatus::fmtDecimal(-0.456), u"-0,46"_s);
        QCOMPARE(DocumentsCommon::fmtMoney(1234.56), u"1 234,56 €"_s);
        QCOMPARE(DocumentsCommon::fmtMoney(0), u"0,00 €"_s);
        QCOMPARE(DocumentsCommon::fmtWebMoney(1234.56), u"1,234.56 €"_s);
        // French number formatting commonly groups digits with U+00A0 or U+202F, which look like a
        // space but break comparisons and searches. Seven-digit values contain two group
        // separators, and the negative one covers the sign as well.
        for (const QString& text : { DocumentStatus::fmtDecimal(9876543.21), DocumentsCommon::fmtMoney(-9876543.21) }) {
            QVERIFY2(!text.contains(QChar(0x00A0)) && !text.contains(QChar(0x202F)), qPrintable(text));
        }
    }

    void statusPills()
    {
        QCOMPARE(DocumentStatus::statusPills().size(), 12);
        QCOMPARE(QStringView(DocumentStatus::statusPills().first().key), u"created");
        QCOMPARE(QStringView(DocumentStatus::statusPills().last().key), u"overdue");
        QCOMPARE(DocumentStatus::statusPillLabel(u"peppol_sent"_s), u"Envoyé via Peppol"_s);
        // The pills know only their own keys. Although slugFromLabel maps draft to created, this
        // lookup does not, and returns the unknown key as it came.
        QCOMPARE(DocumentStatus::statusPillLabel(u"draft"_s), u"draft"_s);
    }

    // Only an explicit 0, as number or string, asks for a review. Absent and null must stay apart
    // from 0, so a reading that defaults to 0 would flag documents that carry no such field.
    void review_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("review");
        QTest::newRow("0") << QByteArray(R"j({"is_check":0})j") << true;
        QTest::newRow("\"0\"") << QByteArray(R"j({"is_check":"0"})j") << true;
        QTest::newRow("1") << QByteArray(R"j({"is_check":1})j") << false;
        QTest::newRow("\"1\"") << QByteArray(R"j({"is_check":"1"})j") << false;
        QTest::newRow("absent") << QByteArray(R"j({})j") << false;
        QTest::newRow("null") << QByteArray(R"j({"is_check":null})j") << false;
    }
    void review()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, review);
        const DocumentSummary r = DocumentsViewsStatusTest::row(json);
        QCOMPARE(DocumentRowView::needsReview(r), review);
        QCOMPARE(DocumentsViewsStatusTest::kinds(DocumentRowView::badges(r)).contains(u"review"_s), review);
    }

    void badges_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("none") << QByteArray(R"j({"badges":"x"})j") << QStringList();
        // Being synced hides the recognised badge even though the reference is present; the next
        // row shows that badge once the sync mark is gone. An empty booking date counts as not
        // booked.
        QTest::newRow("accounting marks") << QByteArray(R"j({"brisquel_booked_at":"2024-01-01","winauditor_synced_at":"x","winauditor_ref":"R1"})j")
                                          << QStringList { u"booked"_s, u"synced"_s };
        QTest::newRow("recognised only") << QByteArray(R"j({"brisquel_booked_at":"","winauditor_ref":"R1"})j") << QStringList { u"recognised"_s };
        // The expected list fixes the display order. An offset of 0.01 is enough for a badge, and
        // recurring wins over recurringExpired when both flags are set.
        QTest::newRow("badge block") << QByteArray(
            R"j({"badges":{"internal_note":"  hi ","accountant_locked":true,"vat_locked":true,"is_signed":true,"parent":{"id":3},"credit_offset":0.01,"is_recurring":true,"recurring_expired":true}})j")
                                     << QStringList { u"note"_s, u"accountantLock"_s, u"vatLock"_s, u"signed"_s, u"parent"_s, u"offset"_s, u"recurring"_s };
        // A note made only of spaces gives no badge, and neither does an offset of 0.004, which
        // would display as 0,00.
        QTest::newRow("blank note, small offset, expired")
            << QByteArray(R"j({"badges":{"internal_note":"   ","credit_offset":0.004,"recurring_expired":true}})j") << QStringList { u"recurringExpired"_s };
        QTest::newRow("children without credit note") << QByteArray(R"j({"badges":{"children_count":2}})j") << QStringList { u"children"_s };
        // A credit note takes the place of the children badge, although the count is still 2.
        QTest::newRow("children with credit note") << QByteArray(R"j({"badges":{"children_count":2,"credit_note":{"id":9,"number":"NC-1"}}})j")
                                                   << QStringList { u"creditNote"_s };
    }
    void badges()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, kinds);
        QCOMPARE(DocumentsViewsStatusTest::kinds(DocumentRowView::badges(DocumentsViewsStatusTest::row(json))), kinds);
    }

    void badgeTexts()
    {
        const auto list
            = DocumentRowView::badges(DocumentsViewsStatusTest::row(R"j({"winauditor_ref":"R1","badges":{"internal_note":" a note ","accountant_locked":true,
            "accountant_locked_by":"Marc","parent":{"number":"F-7"},"children_count":3,"credit_offset":12.5}})j"));
        // The size is checked first because the lines below index into the list. The
        // children_count of 3 adds no badge in this row, which also has a parent, so five remain.
        QCOMPARE(list.size(), 5);
        QCOMPARE(list[0].tooltip, u"Reconnu dans le dossier WinAuditor du comptable · Pièce comptable R1"_s);
        QCOMPARE(list[1].tooltip, u"Note interne\na note"_s);
        QCOMPARE(list[2].tooltip, u"Verrouillé par votre comptable (Brisquel) · Marc"_s);
        QCOMPARE(list[3].tooltip, u"Issu de F-7"_s);
        QVERIFY2(!list[3].link, "a parent without id opens nothing");
        QCOMPARE(list[4].tooltip, u"Soldé par compensation facture ↔ note de crédit : 12,50 €"_s);
    }

    void badgeLinks()
    {
        // The id is accepted as a string, and a parent without document_type_id gets type 2. The
        // link is verified before it is dereferenced.
        const auto parent = DocumentRowView::badges(DocumentsViewsStatusTest::row(R"j({"badges":{"parent":{"id":"12"}}})j"));
        QVERIFY(parent.first().link);
        QCOMPARE(parent.first().link->id, 12);
        QCOMPARE(parent.first().link->typeId, 2);
        const auto typed = DocumentRowView::badges(DocumentsViewsStatusTest::row(R"j({"badges":{"parent":{"id":4,"document_type_id":6}}})j"));
        QCOMPARE(typed.first().link->typeId, 6);
        // For a credit note the document_type_id in the JSON, here 2, is not what the link
        // carries.
        const auto credit = DocumentRowView::badges(DocumentsViewsStatusTest::row(R"j({"badges":{"credit_note":{"id":5,"document_type_id":2}}})j"));
        QCOMPARE(credit.first().link->id, 5);
        QCOMPARE(credit.first().link->typeId, 5);
    }

    // Any one of the three signs is enough by itself; a disabled flag with an empty activity is
    // not.
    void peppol_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("applies");
        QTest::newRow("enabled") << QByteArray(R"j({"peppol":{"enabled":true}})j") << true;
        QTest::newRow("invoice id") << QByteArray(R"j({"peppol_invoice_id":4})j") << true;
        QTest::newRow("sent activity") << QByteArray(R"j({"activity":{"peppol_sent":true}})j") << true;
        QTest::newRow("nothing") << QByteArray(R"j({"peppol":{"enabled":false},"activity":{}})j") << false;
    }
    void peppol()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, applies);
        QCOMPARE(DocumentRowView::peppolApplies(DocumentsViewsStatusTest::row(json)), applies);
    }

    void amountNote_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("ht");
        QTest::addColumn<QString>("note");
        // The note appears when part of the total is left: 50 of 120 does, while 0.005 and the
        // full 120 give an empty text. A valid cached amount replaces it, even when a remainder
        // exists.
        QTest::newRow("remaining") << QByteArray(R"j({"total":120,"remaining":50})j") << QVariant() << u"Restant 50.00 €"_s;
        QTest::newRow("cached HT wins") << QByteArray(R"j({"total":120,"remaining":50})j") << QVariant(100.0) << u"100.00 € HT"_s;
        QTest::newRow("tiny remaining") << QByteArray(R"j({"total":120,"remaining":0.005})j") << QVariant() << QString();
        QTest::newRow("all remaining") << QByteArray(R"j({"total":120,"remaining":120})j") << QVariant() << QString();
    }
    void amountNote()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, ht);
        QFETCH(QString, note);
        QCOMPARE(DocRows::amountNote(QJsonDocument::fromJson(json).object(), ht), note);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after the
// definition; without it the meta-object code would be missing at link time.
ORVANTIS_TEST_MAIN(TestDocumentsViewsStatus)
#include "tst_documents_views_status.moc"
