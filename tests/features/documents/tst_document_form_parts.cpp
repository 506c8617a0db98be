#include "await.h"
#include "data/repositories/repositories.h"
#include "features/documents/editor/document_bank_payment_state.h"
#include "features/documents/editor/document_party_create.h"
#include "features/documents/editor/product_picker_state.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "stand_in_session.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/** The repositories on the stand-in, signed in as the first demo user. */
using Backend = TestPageContext;

Product product(qint64 id, const QString& name, const QString& reference = {})
{
    Product out;
    out.id = id;
    out.name = name;
    if (!reference.isEmpty())
        out.reference = reference;
    return out;
}

// The list order is part of the test data. The intra-community reason stands ahead of the normal
// one, so a default of 6 cannot come from taking the first entry. France stands second, so a
// French VAT number has to lead to 73 by its code and not to Belgium's 21.
DocumentFormRefs partyRefs()
{
    DocumentFormRefs refs;
    Country be;
    be.id = 21;
    be.code = u"BE"_s;
    Country fr;
    fr.id = 73;
    fr.code = u"FR"_s;
    refs.countries = { be, fr };
    Language french;
    french.id = 2;
    french.code = u"fr"_s;
    refs.languages = { french };
    VatReason normal;
    normal.id = 6;
    normal.code = u"vat_applicable"_s;
    VatReason intra;
    intra.id = 2;
    intra.code = u"intra_community_vat"_s;
    intra.taxIncluded = false;
    refs.vatReasons = { intra, normal };
    return refs;
}

} // namespace

/** The editor's smaller states: the product picker's search, the bank payment card, the party creation modal. */
class TestDocumentFormParts : public QObject {
    Q_OBJECT

private:
    // Shared by all tests and rows. init() clears the faults and the log but not the data, so
    // creatingAParty() removes the customer it adds.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // The counter goes up at each call, giving parts1.ini, parts2.ini and so on, so no preference
    // written by one context reaches the next.
    QString prefsPath() { return m_dir.filePath(u"parts%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        // Qt Test calls init() ahead of each data row too. A fault left on a path would answer the
        // next row's request, and the tests compare absolute request counts, which hold only when
        // the log starts empty.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- product picker ----

    void pickerSearchesLocallyThenOnTheServer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("localCount");
        QTest::addColumn<bool>("asksServer");
        QTest::newRow("empty: the first twelve") << u""_s << 12 << false;
        // Three hits are few, yet a single character is not sent to the server.
        QTest::newRow("one character") << u"v"_s << 3 << false;
        QTest::newRow("few local hits") << u"vis"_s << 3 << true;
        // Text in upper case finds the ten names written "Câble", so case is ignored, and ten hits
        // are enough to do without the server.
        QTest::newRow("eight local hits or more") << u"CÂBLE"_s << 10 << false;
    }
    void pickerSearchesLocallyThenOnTheServer()
    {
        QFETCH(QString, text);
        QFETCH(int, localCount);
        QFETCH(bool, asksServer);
        Backend backend(m_backend, prefsPath());
        QList<Product> products;
        for (int i = 0; i < 10; ++i)
            products.append(product(100 + i, u"Câble %1"_s.arg(i)));
        products.append(product(150, u"Gaine"_s, u"GAI-1"_s));
        products.append(product(151, u"Tube"_s, u"TUB-1"_s));
        products.append(product(152, u"Tube"_s, u"TUB-2"_s));
        for (int i = 0; i < 3; ++i)
            products.append(product(200 + i, u"Vis %1"_s.arg(i)));
        ProductPickerState picker;
        // Attached ahead of the products and the search, so the tester follows the model through
        // its changes and turns an inconsistent row count or signal into a test failure.
        QAbstractItemModelTester tester(picker.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        picker.setContext(&backend.context);
        picker.setProducts(products);
        picker.setText(text);
        await(picker.doSearch());
        QVERIFY(picker.isOpen());
        QVERIFY(!picker.loading());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/products"_s).size(), asksServer ? 1 : 0);
        if (!asksServer)
            QCOMPARE(picker.results().size(), localCount);
        // A text that is not empty adds one row for the text itself: "v" with three hits gives
        // four rows, an empty text with twelve hits gives twelve.
        QCOMPARE(picker.rowCount(), int(picker.results().size()) + (text.isEmpty() ? 0 : 1));
        QCOMPARE(picker.rows()->count(), picker.rowCount());
        QSet<qint64> ids;
        for (const Product& found : picker.results())
            ids.insert(found.id);
        QCOMPARE(ids.size(), picker.results().size()); // the server's answer adds no repeat
    }

    // The last search started wins: an older server answer changes nothing.
    void pickerDropsAnOlderAnswer()
    {
        Backend backend(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, u"/api/mobile/products"_s, Fault::delay(300));
        ProductPickerState picker;
        picker.setContext(&backend.context);
        picker.setProducts({ product(1, u"Vis inox"_s), product(2, u"Écrou"_s) });
        picker.setText(u"vi"_s);
        picker.search();
        QVERIFY(picker.loading());
        // One character is searched locally, so this search is complete when it returns. It also
        // takes over the loading flag: the older request is still under way, but the picker no
        // longer counts as loading.
        picker.setText(u"v"_s);
        picker.search();
        QVERIFY(!picker.loading());
        // The expected result is that nothing changes, so there is no condition to poll. 500 ms
        // outlast the 300 ms delay and give the old answer time to arrive.
        QTest::qWait(500);
        QCOMPARE(picker.results().size(), 1);
        QCOMPARE(picker.results().first().id, 1);
    }

    // Works without a context on one picker kept through the whole sequence, so each step depends
    // on those before it. With the text "Vis", row 0 is the free text and rows 1 and 2 are the two
    // products.
    void pickerKeysAndChoices()
    {
        ProductPickerState picker;
        picker.setProducts({ product(1, u"Vis inox"_s), product(2, u"Vis zinc"_s) });
        QSignalSpy free(&picker, &ProductPickerState::freeTextChosen);
        QSignalSpy picked(&picker, &ProductPickerState::picked);
        QSignalSpy submitted(&picker, &ProductPickerState::submitted);
        picker.setText(u"  Vis "_s);
        picker.submit(); // before the first search opened the panel
        QCOMPARE(submitted.size(), 1);
        QVERIFY(!picker.handleKey(Qt::Key_Up)); // closed: only arrow down opens it
        QVERIFY(picker.handleKey(Qt::Key_Down));
        QVERIFY(picker.isOpen());
        QCOMPARE(picker.highlight(), 0);
        // Row 0 is highlighted, so Return sends the typed text without its outer spaces and closes
        // the panel; no product is picked.
        QVERIFY(picker.handleKey(Qt::Key_Return));
        QCOMPARE(free.size(), 1);
        QCOMPARE(free.first().first().toString(), u"Vis"_s);
        QVERIFY(!picker.isOpen());
        picker.search();
        picker.handleKey(Qt::Key_Down);
        picker.handleKey(Qt::Key_Down);
        picker.handleKey(Qt::Key_Down); // clamped to the last row
        QCOMPARE(picker.highlight(), 2);
        // One step up from row 2 is row 1. The free text takes row 0, so row 1 is the first
        // product and Enter picks id 1.
        picker.handleKey(Qt::Key_Up);
        QVERIFY(picker.handleKey(Qt::Key_Enter));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().value<Product>().id, 1);
        picker.search();
        QVERIFY(picker.handleKey(Qt::Key_Escape));
        QVERIFY(!picker.isOpen());
        picker.submit();
        QCOMPARE(submitted.size(), 2);
        picker.search();
        picker.activate(9); // a row that is gone: only closes
        QVERIFY(!picker.isOpen());
        QCOMPARE(picked.size(), 1);
    }

    // ---- bank payment card ----

    void bankCardFigures_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QStringList>("scores");
        const QJsonObject link { { u"id"_s, 5 }, { u"tx_id"_s, 77 }, { u"counterpart"_s, u"Dupont"_s }, { u"date"_s, u"2026-03-02"_s },
            { u"amount"_s, u"120,00 €"_s } };
        // Transaction 77 is dropped when the answer also links it, which leaves three rows. Ids
        // and scores come as numbers or as text, with a point or a comma: 59.6 gives 60 %, "72,5"
        // gives 73 % and 59.4 gives 59 %. The row shown as 60 % is not strong, the one shown as 73
        // % is.
        const QJsonArray suggestions {
            QJsonObject { { u"tx_id"_s, 77 }, { u"score"_s, 90 } },
            QJsonObject { { u"tx_id"_s, u"78"_s }, { u"score"_s, 59.6 } },
            QJsonObject { { u"tx_id"_s, 79 }, { u"score"_s, u"72,5"_s }, { u"reasons"_s, QJsonArray { u"montant"_s, u"date"_s } } },
            QJsonObject { { u"tx_id"_s, 80 }, { u"score"_s, 59.4 } },
        };
        QTest::newRow("detected, no link") << QJsonObject { { u"payment_detected"_s, true } } << u"Paiement détecté"_s << true << QStringList {};
        // A remainder of half a cent counts as paid in full, which also hides the manual payment.
        QTest::newRow("paid") << QJsonObject { { u"links"_s, QJsonArray { link } }, { u"remaining_raw"_s, 0.005 } } << u"Payé"_s << false << QStringList {};
        QTest::newRow("partly paid") << QJsonObject { { u"links"_s, QJsonArray { link } }, { u"remaining_raw"_s, u"12.5"_s },
            { u"suggestions"_s, suggestions } }
                                     << u"Partiellement payé"_s << true << QStringList { u"60 %:0"_s, u"73 %:1"_s, u"59 %:0"_s };
        QTest::newRow("nothing") << QJsonObject {} << QString() << true << QStringList {};
    }
    void bankCardFigures()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, badge);
        QFETCH(bool, manual);
        QFETCH(QStringList, scores);
        Backend backend(m_backend, prefsPath());
        // Has to be in place before setContext(), which starts the load.
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/18/bank-suggestions"_s, Fault::json(200, answer));
        DocumentBankPaymentState card;
        QAbstractItemModelTester linkTester(card.links(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester suggestionTester(card.suggestions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        card.setDocumentId(18);
        card.setContext(&backend.context); // the first load
        QTRY_VERIFY(!card.loading());
        QVERIFY(!card.hasError());
        QCOMPARE(card.paidBadge(), badge);
        QCOMPARE(card.showManual(), manual);
        QStringList found;
        for (const QVariant& row : card.suggestions()->values())
            found.append(row.toMap().value(u"scoreText"_s).toString() + u':' + QString::number(row.toMap().value(u"strong"_s).toBool()));
        QCOMPARE(found, scores);
        // Row 1 is transaction 79, since 77 was dropped and 78 is row 0. Its two reasons are
        // joined into one subtitle.
        if (!scores.isEmpty())
            QCOMPARE(card.suggestions()->values().at(1).toMap().value(u"subtitle"_s).toString(), u"montant — date"_s);
    }

    void bankCardLinksOneAtATime()
    {
        Backend backend(m_backend, prefsPath());
        m_backend.setFault(u"POST"_s, u"/api/mobile/documents/18/bank-link"_s, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        m_backend.setFault(u"POST"_s, u"/api/mobile/documents/18/bank-link"_s, Fault::delay(200));
        DocumentBankPaymentState card;
        card.setDocumentId(18);
        card.setContext(&backend.context);
        QSignalSpy changed(&card, &DocumentBankPaymentState::paymentChanged);
        // link() marks the card busy before it returns, so the next check needs no wait and the
        // unlink after it meets a running action.
        card.link(41, 12.5);
        QCOMPARE(card.busy(), std::optional<qint64>(41));
        card.unlink(3); // refused while the link runs
        QTRY_VERIFY(card.idle());
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, u"/api/mobile/bank-links/3"_s).size(), 0);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents/18/bank-link"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().value(u"tx_id"_s).toInteger(), 41);
        // A manual payment holds the card under the value 0 instead of a transaction id until
        // endManual() releases it, so a caller has to pair the two calls.
        card.beginManual();
        QCOMPARE(card.busy(), std::optional<qint64>(0));
        card.endManual(false);
        QVERIFY(card.idle());
    }

    // An unlink that was answered tells the drawer, refused or not, and the card reloads; one that failed tells it nothing.
    void bankCardUnlinkTellsTheDrawer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("told");
        QTest::newRow("accepted") << 200 << QJsonObject { { u"success"_s, true } } << 1;
        // A refusal comes with status 200 and success false. It is still an answer, so it is told
        // like an accepted unlink; the status 500 is not.
        QTest::newRow("refused") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Lien verrouillé"_s } } << 1;
        QTest::newRow("server error") << 500 << QJsonObject { { u"message"_s, u"Panne"_s } } << 0;
    }
    void bankCardUnlinkTellsTheDrawer()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(int, told);
        Backend backend(m_backend, prefsPath());
        m_backend.setFault(u"DELETE"_s, u"/api/mobile/bank-links/3"_s, Fault::json(status, answer));
        DocumentBankPaymentState card;
        card.setDocumentId(18);
        card.setContext(&backend.context);
        QTRY_VERIFY(!card.loading());
        // Taken after the first load has ended, as the base for the last check: with one load so
        // far, an accepted unlink must bring the count to two and a failed one must leave it at
        // one.
        const qsizetype loads = m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/18/bank-suggestions"_s).size();
        QSignalSpy changed(&card, &DocumentBankPaymentState::paymentChanged);
        card.unlink(3);
        QTRY_VERIFY(card.idle());
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, u"/api/mobile/bank-links/3"_s).size(), 1);
        // The counts are compared as soon as the card is idle, without polling, so the signal and
        // the reload's request have to come before busy ends.
        QCOMPARE(changed.size(), told);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/18/bank-suggestions"_s).size(), loads + told);
    }

    // ---- party creation ----

    void partyPayloads()
    {
        // No context is set: the payloads are built from the fields and the reference lists alone.
        // setRefs() also picks the defaults checked here, with reason 6 although it is second in
        // the list.
        DocumentPartyCreateState customer;
        customer.setRefs(partyRefs());
        QCOMPARE(customer.countryId(), std::optional<qint64>(21));
        QCOMPARE(customer.languageId(), std::optional<qint64>(2));
        QCOMPARE(customer.vatReasonId(), std::optional<qint64>(6));
        customer.setIndividual(true);
        customer.setField("firstName", u" Camille "_s);
        // The company stays out of both the name and the payload while the party is a private
        // person, even though the field holds a text.
        customer.setField("company", u"Ignorée"_s);
        QCOMPARE(customer.partyName(), u"Camille"_s);
        QJsonObject body = customer.customerPayload();
        QCOMPARE(body.value(u"first_name"_s).toString(), u"Camille"_s);
        QCOMPARE(body.value(u"is_individual"_s).toBool(), true);
        QCOMPARE(body.value(u"is_intracom"_s).toBool(), false);
        QVERIFY(!body.contains(u"company"_s));
        QVERIFY(!body.contains(u"company_identification"_s));
        QVERIFY(!body.contains(u"last_name"_s));

        DocumentPartyCreateState supplier;
        supplier.setSupplier(true);
        // A bare country prefix has no digits and counts as no number, so neither of the two
        // number keys is sent.
        supplier.setVatNumber(u"be"_s);
        supplier.setField("company", u"Hydro"_s);
        body = supplier.supplierPayload();
        QVERIFY(!body.contains(u"vat_number"_s));
        QVERIFY(!body.contains(u"company_identification"_s));
        QVERIFY(!body.contains(u"language_id"_s));
        QVERIFY(!body.contains(u"vat_reason_id"_s));
    }

    // Greek numbers carry the prefix EL, which counts as intra-community like every other member state but Belgium.
    void intraCommunityNumbers_data()
    {
        QTest::addColumn<QString>("vat");
        QTest::addColumn<bool>("intracom");
        // Spaces, dots and lower case make no difference, as this row and the next show, and the
        // result needs no reference lists or context.
        QTest::newRow("Greece") << u"EL 094 259 216"_s << true;
        QTest::newRow("France") << u"fr40.303.265.045"_s << true;
        QTest::newRow("Belgium") << u"BE0403199702"_s << false;
        QTest::newRow("Switzerland") << u"CHE123456789"_s << false;
        QTest::newRow("digits only") << u"0403199702"_s << false;
    }
    void intraCommunityNumbers()
    {
        QFETCH(QString, vat);
        QFETCH(bool, intracom);
        DocumentPartyCreateState state;
        state.setVatNumber(vat);
        QCOMPARE(state.isIntracom(), intracom);
    }

    // Starts from a private person with the Belgian defaults 21 and 6, so the checks show what a
    // valid answer changes: the kind, the company name, the country (73) and the VAT reason (2).
    void viesFillsAndLocksTheCompany()
    {
        Backend backend(m_backend, prefsPath());
        DocumentPartyCreateState state;
        state.setContext(&backend.context);
        state.setRefs(partyRefs());
        state.setIndividual(true);
        state.setVatNumber(u"FR 40 303 265 045"_s);
        await(state.doCheckVies());
        QCOMPARE(state.viesStatus(), u"valid"_s);
        QVERIFY(state.locked());
        QVERIFY(!state.isIndividual());
        QVERIFY(!state.property("company").toString().isEmpty());
        QCOMPARE(state.countryId(), std::optional<qint64>(73));
        QCOMPARE(state.vatReasonId(), std::optional<qint64>(2));
        state.unlock();
        QVERIFY(!state.locked());
        state.setVatNumber(u"FR40"_s); // eight characters or fewer: back to idle
        QCOMPARE(state.viesStatus(), u"idle"_s);
    }

    // An answer for a number the user has changed since is not filled in.
    void aViesAnswerForAChangedNumberIsDropped()
    {
        Backend backend(m_backend, prefsPath());
        m_backend.setFault(u"POST"_s, u"/api/mobile/vies/check-vat"_s, Fault::delay(300));
        DocumentPartyCreateState state;
        state.setContext(&backend.context);
        state.setRefs(partyRefs());
        state.setVatNumber(u"BE0712345630"_s);
        state.checkVies();
        QCOMPARE(state.viesStatus(), u"checking"_s);
        // One digit differs, so the answer has to be matched against the number as it stands on
        // arrival; that some number is filled in is not enough.
        state.setVatNumber(u"BE0712345631"_s);
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/vies/check-vat"_s).size(), 1);
        QTest::qWait(450);
        QVERIFY(state.property("company").toString().isEmpty());
        QVERIFY(!state.locked());
    }

    // The new party is the one the create answer names; without an id nothing is guessed from the name.
    void creatingAParty_data()
    {
        QTest::addColumn<bool>("withId");
        QTest::newRow("answer with the id") << true;
        QTest::newRow("answer without id") << false;
    }
    void creatingAParty()
    {
        QFETCH(bool, withId);
        Backend backend(m_backend, prefsPath());
        // This answer reports success with status 201 but carries no id, which leaves the state
        // nothing to build the new party from.
        if (!withId)
            m_backend.setFault(
                u"POST"_s, u"/api/mobile/customers"_s, Fault::json(201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Client créé."_s } }));
        DocumentPartyCreateState state;
        state.setContext(&backend.context);
        state.setRefs(partyRefs());
        // Both spies exist before the refused save below, so the final counts also prove that a
        // save without a name emits neither signal.
        QSignalSpy created(&state, &DocumentPartyCreateState::created);
        QSignalSpy closed(&state, &DocumentPartyCreateState::closedWithoutResult);
        QCOMPARE(await(state.doSave()), std::optional<PartyOption>());
        QCOMPARE(state.nameError(), u"Indiquez le nom de la société."_s);
        state.setField("company", u"Atelier Neuf"_s);
        state.setField("email", u" contact@atelier.be "_s);
        const std::optional<PartyOption> option = await(state.doSave());
        // A creation that succeeds without an id ends through closedWithoutResult, so a listener
        // gets exactly one of the two signals in either row.
        QCOMPARE(option.has_value(), withId);
        QCOMPARE(created.size(), withId ? 1 : 0);
        QCOMPARE(closed.size(), withId ? 0 : 1);
        // No look-up by name (the duplicate search reads the whole list, without a search text).
        for (const RecordedRequest& request : m_backend.requestsTo(u"GET"_s, u"/api/mobile/customers"_s))
            QVERIFY(request.queryValue(u"search").isEmpty());
        if (withId) {
            QVERIFY(option->id > 0);
            QCOMPARE(option->label, u"Atelier Neuf"_s);
            QCOMPARE(option->email, std::optional<QString>(u"contact@atelier.be"_s));
            m_backend.data().remove(u"customers"_s, option->id);
        }
        QVERIFY(!state.saving());
    }

    // ---- QML ----

    // The states are QML types of the documents module: a view binds to them without glue.
    void statesBindInQml()
    {
        // No context is given and start() is not called, so the expected values are those of a
        // fresh form: mode create, no lines, a total of 0 and loading still true.
        QmlScene scene;
        QVERIFY2(scene.load("import QtQuick\n"
                            "import Orvantis.Documents\n"
                            "Item {\n"
                            "    id: root\n"
                            "    property DocumentFormController form: DocumentFormController { typeSlug: \"purchases\" }\n"
                            "    property ProductPickerState picker: ProductPickerState { text: \"vis\" }\n"
                            "    property DocumentBankPaymentState bank: DocumentBankPaymentState { documentId: 18 }\n"
                            "    property DocumentPartyCreateState party: DocumentPartyCreateState { supplier: root.form.isPurchase; form: root.form }\n"
                            "    property string mode: form.mode\n"
                            "    property int lineCount: form.lines.count\n"
                            "    property real ttc: form.totals.ttc\n"
                            "    property bool loading: form.loading\n"
                            "    property string vies: party.viesStatus\n"
                            "}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QCOMPARE(root->property("mode").toString(), u"create"_s);
        QCOMPARE(root->property("lineCount").toInt(), 0);
        QCOMPARE(root->property("ttc").toDouble(), 0.0);
        QVERIFY(root->property("loading").toBool());
        QCOMPARE(root->property("vies").toString(), u"idle"_s);
        // The slug purchases makes isPurchase true and the binding carries it into the party
        // state, so this checks the path from one state to the other.
        QVERIFY(root->property("party").value<DocumentPartyCreateState*>()->supplier());
    }
};

// The .moc file has to follow because the Q_OBJECT class is declared in this source file; without
// it the meta-object code is not compiled in and the program does not link.
ORVANTIS_TEST_MAIN(TestDocumentFormParts)
#include "tst_document_form_parts.moc"
