/*
 * Feeds hand-written JSON through PeppolDocument::fromJson into a PeppolRow and compares what the
 * row reports with the values expected on screen. The row gets the document and the direction of
 * the list it was found in, then derives direction, status, name, amount and flags from both. The
 * remaining tests call the static helpers of PeppolStatus and PeppolRow for names, initials,
 * colours and offered states. The code runs without a backend or window, so each case depends on
 * its own input alone.
 */
#include "features/peppol/peppol_status.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/** A JSON object written with single quotes (easier to read in a table of cases). */
QJsonObject peppolStatusJson(QByteArray text)
{
    // Every apostrophe becomes a double quote, so a case's values cannot contain one. Text that
    // does not parse gives an empty object, so a typing mistake in a case shows up as a row of
    // default values, not as a parse error.
    return QJsonDocument::fromJson(text.replace('\'', '"')).object();
}

PeppolDocument peppolStatusDoc(const char* json)
{
    return PeppolDocument::fromJson(peppolStatusJson(QByteArray(json)));
}

} // namespace

/** The tolerant reading of Peppol documents: directions, names, amounts, status keys, badges, credit notes, offered states. */
class TestPeppolStatus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // listedIncoming is the direction of the list the row was found in, while incoming is the
    // direction the row settles on. They differ when the document itself says otherwise.
    void rowReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("listedIncoming");
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("isError");

        QTest::newRow("pending received") << QByteArray("{'id':1,'status':'pending','supplier_name':'Atelier Nord SRL','total':121}") << true << true
                                          << u"pending"_s << u"À importer"_s << u"Atelier Nord SRL"_s << 121.0 << false << false;
        // On a received row, accepted still means to be imported, so the key becomes pending. This
        // case also reads the word from state and the name from the sender object.
        QTest::newRow("accepted received still to import") << QByteArray("{'id':2,'state':'accepted','sender':{'name':'Atelier'},'amount':10}") << true << true
                                                           << u"pending"_s << u"À importer"_s << u"Atelier"_s << 10.0 << false << false;
        // The same word on a sent row keeps its own meaning, and the name comes from the
        // recipient.
        QTest::newRow("accepted sent") << QByteArray("{'id':3,'status':'accepted','recipient':{'name':'Client SA'},'amount':10}") << false << false
                                       << u"accepted"_s << u"Accepté"_s << u"Client SA"_s << 10.0 << false << false;
        // The document's direction outweighs the list it came from. The name follows the direction
        // too: the recipient is shown although a sender is present.
        QTest::newRow("listed in the inbox but outgoing")
            << QByteArray("{'id':4,'direction':'outgoing','status':'paid','recipient':{'name':'Client SA'},'sender':{'name':'Moi'}}") << true << false
            << u"paid"_s << u"Payé"_s << u"Client SA"_s << 0.0 << false << false;
        // The document type alone is enough to turn a row from the inbox into a sent one.
        QTest::newRow("issued invoice type") << QByteArray("{'id':5,'type':'IssuedInvoice','state':'sent'}") << true << false << u"sent"_s << u"Envoyé"_s
                                             << u"Destinataire inconnu"_s << 0.0 << false << false;
        QTest::newRow("sent without any state") << QByteArray("{'id':6}") << false << false << u"sent"_s << u"Envoyé"_s << u"Destinataire inconnu"_s << 0.0
                                                << false << false;
        // The key is lower-cased for comparisons, while the label keeps the server's capitals.
        QTest::newRow("unknown state keeps the server's text") << QByteArray("{'id':7,'status':'Transmis AP'}") << false << false << u"transmis ap"_s
                                                               << u"Transmis AP"_s << u"Destinataire inconnu"_s << 0.0 << false << false;
        // A failed delivery outweighs the accepted status, and the word is matched whatever its
        // case.
        QTest::newRow("network failure, any case") << QByteArray("{'id':8,'status':'accepted','network_status':'DELIVERY_FAILED'}") << true << true
                                                   << u"error"_s << u"Erreur"_s << u"Expéditeur inconnu"_s << 0.0 << false << true;
        // The key comes from status when both fields are present, but isError also looks at state.
        // A row can therefore read as sent and still be flagged as an error.
        QTest::newRow("state error, status sent") << QByteArray("{'id':9,'status':'sent','state':'error'}") << false << false << u"sent"_s << u"Envoyé"_s
                                                  << u"Destinataire inconnu"_s << 0.0 << false << true;
        // The badge's key validated is turned into imported and takes that state's label instead
        // of the badge's OK. The imported flag stays false here, so key and flag must not be used
        // for one another.
        QTest::newRow("validated badge") << QByteArray("{'id':10,'status_badge':{'key':'validated','label':'OK','class':'bg-green-100 text-green-700'}}")
                                         << true << true << u"imported"_s << u"Importé"_s << u"Expéditeur inconnu"_s << 0.0 << false << false;
        QTest::newRow("badge with an empty key is ignored") << QByteArray("{'id':11,'status':'pending','status_badge':{'key':'','label':'X'}}") << true << true
                                                            << u"pending"_s << u"À importer"_s << u"Expéditeur inconnu"_s << 0.0 << false << false;
        // The validation time outweighs the pending status and, unlike the badge above, also sets
        // the imported flag.
        QTest::newRow("validated_at makes it imported") << QByteArray("{'id':12,'status':'pending','validated_at':'2024-05-01T10:00:00Z'}") << true << true
                                                        << u"imported"_s << u"Importé"_s << u"Expéditeur inconnu"_s << 0.0 << true << false;
        // The count is accepted as a JSON string: '2' marks the row as a duplicate, while 'deux'
        // in the next case does not convert and leaves it pending.
        QTest::newRow("duplicate as text") << QByteArray("{'id':13,'status':'pending','duplicates_count':'2'}") << true << true << u"duplicate"_s
                                           << u"Doublon"_s << u"Expéditeur inconnu"_s << 0.0 << false << false;
        QTest::newRow("duplicate count not an integer") << QByteArray("{'id':14,'status':'pending','duplicates_count':'deux'}") << true << true << u"pending"_s
                                                        << u"À importer"_s << u"Expéditeur inconnu"_s << 0.0 << false << false;
        QTest::newRow("ignored") << QByteArray("{'id':15,'state':'duplicate_ignored'}") << true << true << u"ignored"_s << u"Ignoré"_s
                                 << u"Expéditeur inconnu"_s << 0.0 << false << false;
        // A credit note's amount is shown negative: 120 becomes -120. The next case arrives as
        // -120 and must stay so, which a plain change of sign would turn back into 120.
        QTest::newRow("credit note 381, positive amount") << QByteArray("{'id':16,'document_type':'381','amount':120}") << true << true << u"pending"_s
                                                          << u"À importer"_s << u"Expéditeur inconnu"_s << -120.0 << false << false;
        QTest::newRow("credit note by word, negative amount") << QByteArray("{'id':17,'document_type':'CreditNote','amount':-120}") << true << true
                                                              << u"pending"_s << u"À importer"_s << u"Expéditeur inconnu"_s << -120.0 << false << false;
        // The name is found three levels down in the raw payload and is still cleaned, which cuts
        // the part after the bar.
        QTest::newRow("name from the embedded invoice's contact") << QByteArray("{'id':18,'raw_payload':{'invoice':{'contact':{'name':'Contact | Alias'}}}}")
                                                                  << true << true << u"pending"_s << u"À importer"_s << u"Contact"_s << 0.0 << false << false;
        // On a sent row the invoice's company is passed over, and the receiver's VAT number stands
        // in for the missing name.
        QTest::newRow("a sent row skips the invoice's company")
            << QByteArray("{'id':19,'raw_payload':{'invoice':{'company':{'name':'Ma société'}}},'receiver_vat':'BE0123'}") << false << false << u"sent"_s
            << u"Envoyé"_s << u"BE0123"_s << 0.0 << false << false;
        QTest::newRow("markup stays text") << QByteArray("{'id':20,'supplier_name':'<img src=http://x/y.png>'}") << true << true << u"pending"_s
                                           << u"À importer"_s << u"<img src=http://x/y.png>"_s << 0.0 << false << false;
    }
    // Reads one table row through the same path each time: JSON, document, row. QTEST compares
    // each result with the column of the given name, so these names must match those in
    // rowReading_data.
    void rowReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, listedIncoming);
        const PeppolDocument doc = PeppolDocument::fromJson(peppolStatusJson(json));
        const PeppolRow row(doc, listedIncoming);
        QTEST(row.incoming(), "incoming");
        const PeppolStatus status = row.status();
        QTEST(status.key, "key");
        QTEST(status.label, "label");
        QTEST(row.name(), "name");
        QTEST(row.amount(), "amount");
        QTEST(row.imported(), "imported");
        QTEST(row.isError(), "isError");
    }

    void creditNoteZeroIsMinusZero()
    {
        const PeppolDocument doc = peppolStatusDoc("{'id':1,'is_credit_note':true,'amount':0,'total_ht':50}");
        const PeppolRow row(doc, true);
        // 0.0 and -0.0 compare equal, so QCOMPARE could not tell them apart; the sign bit can.
        QVERIFY(std::signbit(row.amount()));
        // The subtotal follows the credit note's sign as well: 50 becomes -50. A missing subtotal
        // would read as 0 and fail the comparison.
        QCOMPARE(row.subtotal().value_or(0), -50.0);
    }

    // A badge with a non-empty key supplies the key, the label and, through its class names, the
    // two colours, even when the key is unknown. The accent is worked out separately.
    void badgeColoursAndAccent()
    {
        const PeppolDocument doc = peppolStatusDoc("{'id':1,'state':'paid','status_badge':{'key':'x','label':'Y','class':'bg-green-100 text-emerald-700'}}");
        const PeppolStatus status = PeppolRow(doc, false).status();
        QCOMPARE(status.key, u"x"_s);
        QCOMPARE(status.label, u"Y"_s);
        QCOMPARE(status.background, QColor(0xDCFCE7));
        QCOMPARE(status.foreground, QColor(0x15803D));
        QCOMPARE(status.accent, QColor(0x16A34A)); // the row's state, not the badge key
        // The class names mix two colour families; the background follows the bg- one.
        QCOMPARE(PeppolRow::badgeColors(u"bg-indigo-50 text-blue-700"_s).first, QColor(0xE0E7FF));
        // A family without colours of its own falls back to a light grey.
        QCOMPARE(PeppolRow::badgeColors(u"bg-pink-100"_s).first, QColor(0xF3F4F6));
    }

    void cleanName_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        QTest::newRow("alternative names") << u"Atelier Nord SRL | Atelier Nord"_s << u"Atelier Nord SRL"_s;
        QTest::newRow("address line") << u"Atelier Nord SRL\nRue Haute 1"_s << u"Atelier Nord SRL"_s;
        QTest::newRow("VAT number after") << u"Atelier Nord SRL TVA BE 0000.000.000"_s << u"Atelier Nord SRL"_s;
        // VAT is looked for as a whole word, so the first three letters of Vatican do not cut the
        // name.
        QTest::newRow("VAT only as a word") << u"Vatican Shop"_s << u"Vatican Shop"_s;
        // Cutting at a VAT word that opens the text would leave nothing, so the text is kept
        // whole.
        QTest::newRow("starts with TVA") << u"TVA BE 0000.000.000"_s << u"TVA BE 0000.000.000"_s;
        QTest::newRow("blanks") << u"  Atelier   Nord  "_s << u"Atelier Nord"_s;
        // Nothing stands before, between or after the bars, so the cut would give an empty name.
        // The trimmed text is kept instead.
        QTest::newRow("only bars") << u" | | "_s << u"| |"_s;
        // The placeholder appears when no text is left after trimming. It is worded differently
        // from the Expéditeur inconnu that a row gives for a missing name.
        QTest::newRow("empty") << u"   "_s << u"Fournisseur inconnu"_s;
    }
    void cleanName()
    {
        QFETCH(QString, raw);
        QTEST(PeppolStatus::cleanName(raw, true), "clean");
    }

    void initialsAndColours()
    {
        // The first letters of the first two words are used, and the third word is left out. A
        // single word gives its first two letters, or one if it has no more.
        QCOMPARE(PeppolStatus::initials(u"atelier nord sa"_s), u"AN"_s);
        QCOMPARE(PeppolStatus::initials(u"atelier"_s), u"AT"_s);
        QCOMPARE(PeppolStatus::initials(u"a"_s), u"A"_s);
        QCOMPARE(PeppolStatus::initials(u"  "_s), u"?"_s);
        QCOMPARE(PeppolStatus::avatarColor(QString()), QColor(0x6366F1));
        // "ab": (97 × 31 + 98) mod 8 = 3105 mod 8 = 1.
        QCOMPARE(PeppolStatus::avatarColor(u"ab"_s), QColor(0x8B5CF6));
    }

    // The expected keys are in the order in which they are offered; the comparison of the lists
    // depends on it.
    void manualStates_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("received, accepted, defaults") << QByteArray("{'id':1,'status':'accepted'}") << true
                                                      << QStringList { u"refused"_s, u"registered"_s, u"allegedly_paid"_s, u"paid"_s, u"annulled"_s };
        // Of the three states sent by the server, teleported is unknown and accepted is the
        // document's current state, so paid alone is left.
        QTest::newRow("server's list, table order, unknown key dropped")
            << QByteArray("{'id':1,'status':'accepted','available_states':['paid','teleported','accepted']}") << true << QStringList { u"paid"_s };
        // An empty list counts as no list, so the defaults apply. A sent document has other
        // defaults than a received one.
        QTest::newRow("empty server list: defaults") << QByteArray("{'id':1,'status':'sent','available_states':[]}") << false
                                                     << QStringList { u"annulled"_s, u"annotated"_s, u"billed"_s };
    }
    void manualStates()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, incoming);
        QStringList keys;
        for (const PeppolStatus::Choice& choice : PeppolStatus::manualStates(PeppolDocument::fromJson(peppolStatusJson(json)), incoming))
            keys.append(choice.key);
        QTEST(keys, "keys");
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be included
// after the class definition.
ORVANTIS_TEST_MAIN(TestPeppolStatus)
#include "tst_peppol_status.moc"
