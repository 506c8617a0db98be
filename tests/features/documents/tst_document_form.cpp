#include "await.h"
#include "core/api_client.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/documents/editor/document_draft_store.h"
#include "features/documents/editor/document_form_controller.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/** A form controller on the stand-in, signed in as the first demo user on their first shop. */
struct FormFixture : PageFixture<DocumentFormController> {
    FormFixture(
        StandInBackend& backend, const QString& prefsPath, const QString& type, std::optional<qint64> documentId = {}, std::optional<qint64> sourceId = {})
        : PageFixture(backend, prefsPath)
    {
        // These are set before the controller gets its context, because the first load picks the
        // mode from them: no id gives "create", a document id "edit", a source id "duplicate".
        state->setTypeSlug(type);
        state->setDocumentId(documentId);
        state->setSourceId(sourceId);
    }
    /** The first time, gives the controller its context and waits for the first load it starts; then loads again. */
    void load()
    {
        // A context that is already set means the first load has run, so a second call goes
        // straight to the controller's own load().
        if (state->context()) {
            await(state->load());
            return;
        }
        // This checks that the first load came to an end, not that it succeeded:
        // loadFailureIsRecorded passes here with an unknown document and then finds hasError()
        // set. QVERIFY leaves this helper only, so after a failure here the calling test still
        // goes on to its next line.
        QVERIFY(open());
    }
};

} // namespace

/** The document form controller against the stand-in: the three modes, saving with field errors, the session, drafts. */
class TestDocumentForm : public QObject {
    Q_OBJECT

private:
    // One server is started for the whole class. Between tests init() resets its faults and its
    // request log and nothing else.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // A call gives a new file, form1.ini, then form2.ini, so a test starts without the drafts and
    // settings of another. A test that needs two fixtures on the same file calls this once and
    // keeps the result.
    QString prefsPath() { return m_dir.filePath(u"form%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        // Qt Test runs init() before each data row as well as before each plain test, so a fault
        // set for one row does not reach the next, and the request counts below start from zero.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void createLoadsReferencesNumberAndDefaults()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        // The form counts as loading from its construction, before it has a context or has sent a
        // request.
        QVERIFY(f.state->loading());
        f.load();
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->mode(), u"create"_s);
        QVERIFY(!f.state->refs().taxes.isEmpty());
        QVERIFY(!f.state->refs().parties.isEmpty());
        QVERIFY(f.state->refs().paymentTypes.isEmpty()); // sales types never ask for them
        QVERIFY(f.state->number().startsWith(u"FAC-"_s));
        QCOMPARE(f.state->paymentTermDays(), std::optional<int>(30));
        // The due date is the document's date plus the default term of 30 days, and filling in
        // such defaults leaves the form clean.
        QCOMPARE(f.state->dueDate(), std::optional<QDate>(QDate::currentDate().addDays(30)));
        QVERIFY(!f.state->dirty());
        QVERIFY(f.state->autosaveRunning());
        // The 2 is the type id of invoices, the same one payload() sends as document_type_id.
        // Exactly one request means the load asks for the proposed number once.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/next-number/2"_s).size(), 1);
    }

    // A failing reference list is left empty; the others still load.
    void aFailingReferenceListStaysEmpty()
    {
        // The fault is set before the load, since that is when the list is read. A 500 here costs
        // only this list, whereas a 401 fails the whole load, as anExpiredSessionWhileCreating
        // shows.
        m_backend.setFault(u"GET"_s, u"/api/mobile/shop/bank-accounts"_s, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->refs().bankAccounts.isEmpty());
        QVERIFY(!f.state->refs().taxes.isEmpty());
        // With no account read there is no default to preselect, so the field stays empty.
        QVERIFY(!f.state->bankAccountId());
    }

    // Accounts not read are no "none": the form says they failed, and "Réessayer" reads them once.
    void bankAccountsNotReadAreReadAgain_data()
    {
        // Qt Test pairs a slot named with the suffix _data with the test of the same name and runs
        // that test once per row.
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("againFails");
        QTest::newRow("500, then read") << Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }) << false;
        QTest::newRow("dropped, then read") << Fault::drop() << false;
        QTest::newRow("dropped, then failing again") << Fault::drop() << true;
    }
    void bankAccountsNotReadAreReadAgain()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, againFails);
        m_backend.setFault(u"GET"_s, u"/api/mobile/shop/bank-accounts"_s, fault);
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->bankAccountsFailed());
        // A fault stays in force until it is cleared, so leaving it in place is what makes the
        // second read fail in the third row.
        if (!againFails)
            m_backend.clearFaults();
        // The load has already asked for the accounts once. Emptying the log here makes the count
        // of 1 below the retry's alone.
        m_backend.clearRequests();
        f.state->retryBankAccounts();
        // The second call must find the action still running and send nothing, or the count below
        // would be 2.
        f.state->retryBankAccounts(); // pressed twice while the first read runs
        QTRY_VERIFY(!f.state->isActing(u"bankAccounts"_s));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/shop/bank-accounts"_s).size(), 1);
        QCOMPARE(f.state->bankAccountsFailed(), againFails);
        // The list is empty exactly when the second read failed too, so one flag gives the
        // expected result for the failure state, the list and, inverted, the default account.
        QCOMPARE(f.state->refs().bankAccounts.isEmpty(), againFails);
        // A new document takes the shop's default account once it is read.
        QCOMPARE(f.state->bankAccountId().has_value(), !againFails);
        // Taking the default account is not a change made by the user, so it must not make the
        // form dirty.
        QVERIFY(!f.state->dirty());
    }

    void editAppliesTheDocumentAndItsLock_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("locked");
        QTest::newRow("created invoice") << qint64(10) << false;
        QTest::newRow("cancelled invoice") << qint64(7) << true;
    }
    void editAppliesTheDocumentAndItsLock()
    {
        QFETCH(qint64, id);
        QFETCH(bool, locked);
        FormFixture f(m_backend, prefsPath(), u"invoices"_s, id);
        f.load();
        QVERIFY2(!f.state->hasError(), qPrintable(f.state->error()));
        QCOMPARE(f.state->mode(), u"edit"_s);
        QCOMPARE(f.state->locked(), locked);
        // The reason has a text in both rows, so it cannot stand in for locked() as the test of
        // whether the document can be edited.
        QVERIFY(!f.state->lockReason().isEmpty());
        QVERIFY(f.state->partyId().has_value());
        QVERIFY(f.state->party().has_value());
        QVERIFY(f.state->number().startsWith(u"FAC-2026-"_s));
        QVERIFY(!f.state->autosaveRunning()); // an existing document is never kept as a draft
        QVERIFY(!f.state->dirty());
    }

    void loadFailureIsRecorded()
    {
        // No document has this id, so reading it is what fails. The type and the reference lists
        // are valid.
        FormFixture f(m_backend, prefsPath(), u"invoices"_s, 999999);
        f.load(); // the context's load fails
        QVERIFY(f.state->hasError());
        const QString error = f.state->error();
        // The context is set by now, so this call goes through the controller's load(), a
        // different path from the first one.
        f.load(); // and so does the next one, which says the same
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), error);
    }

    // The proposed number of a copy arrives after the load; it fills the field unless the user typed one meanwhile.
    void duplicateKeepsATypedNumber_data()
    {
        QTest::addColumn<bool>("typeFirst");
        QTest::newRow("left alone") << false;
        QTest::newRow("typed meanwhile") << true;
    }
    void duplicateKeepsATypedNumber()
    {
        QFETCH(bool, typeFirst);
        // Only the proposed number is held back, by 300 ms. The load ends without it, which leaves
        // the time in which the "typed meanwhile" row types its own number.
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/next-number/2"_s, Fault::delay(300));
        FormFixture f(m_backend, prefsPath(), u"invoices"_s, std::nullopt, 10);
        f.load();
        QCOMPARE(f.state->mode(), u"duplicate"_s);
        // A copy is dated today, and its due date is worked out again from that date instead of
        // being taken from document 10.
        QCOMPARE(f.state->date(), QDate::currentDate());
        QCOMPARE(f.state->dueDate(), std::optional<QDate>(QDate::currentDate().addDays(30)));
        QVERIFY(f.state->communication().isEmpty());
        QVERIFY(!f.state->autosaveRunning()); // a copy never overwrites the pending draft of its type
        QVERIFY(!f.state->lines()->empty());
        // A copied line that kept its id would name a line of document 10, so the ids must be gone
        // before the copy can be saved.
        for (const LineDraft* line : f.state->lines()->lines())
            QVERIFY(!line->lineId());
        if (typeFirst)
            f.state->setNumber(u"FAC-MANUEL"_s);
        // The request may leave after the load has ended, so the test waits for it before it
        // starts counting time.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/next-number/2"_s).size(), 1);
        // The 500 ms outlast the 300 ms delay, so the answer has arrived when the number is
        // checked. Without the wait the typed number would pass even if the late answer went on to
        // overwrite it.
        QTest::qWait(500);
        if (typeFirst)
            QCOMPARE(f.state->number(), u"FAC-MANUEL"_s);
        else
            QVERIFY(f.state->number().startsWith(u"FAC-"_s));
    }

    void datesFollowTheTerm()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        f.state->setDate(QDate(2026, 3, 10));
        // From 10 March, 21 days lead to 31 March and 9 more to 9 April.
        QCOMPARE(f.state->dueDate(), std::optional<QDate>(QDate(2026, 4, 9))); // 30 calendar days over the clock change
        // 29 March is 19 days after the date, not the 30 of the term, so setting it by hand ends
        // the term.
        f.state->setDueDate(QDate(2026, 3, 29));
        QVERIFY(!f.state->paymentTermDays()); // a custom date
        // An invalid QVariant stands for "no term". It removes the rule and leaves the due date as
        // it was.
        f.state->setPaymentTerm(QVariant());
        QCOMPARE(f.state->dueDate(), std::optional<QDate>(QDate(2026, 3, 29)));
        f.state->setDate(QDate(2026, 3, 11));
        QCOMPARE(f.state->dueDate(), std::optional<QDate>(QDate(2026, 3, 29))); // no term: the due date stays
        f.state->setPaymentTerm(14);
        // Setting a term computes the due date at once from the current date: 11 March plus 14
        // days is 25 March.
        QCOMPARE(f.state->dueDate(), std::optional<QDate>(QDate(2026, 3, 25)));
        QVERIFY(f.state->dirty());
    }

    void validationFindsHeaderIssues()
    {
        FormFixture f(m_backend, prefsPath(), u"purchases"_s);
        f.load();
        // The title makes the first line count as filled, which keeps the "no line" issue out, so
        // the two issues expected are those of the header alone.
        f.state->lines()->lineAt(0)->setTitle(u"Gasoil"_s);
        f.state->setDueDateValue(f.state->date().addDays(-1));
        const QList<DocumentFormController::Issue> issues = f.state->validateIssues();
        QCOMPARE(issues.size(), 2);
        QCOMPARE(issues.at(0).field, u"party"_s);
        // issueFor() reads what the last validateIssues() recorded, so the order of the calls
        // matters. For a purchase the party is a supplier, and the message says so.
        QCOMPARE(f.state->issueFor(u"party"_s), u"Choisissez un fournisseur."_s);
        QCOMPARE(f.state->issueFor(u"due_date"_s), u"L'échéance précède la date d'émission."_s);
        QVERIFY(f.state->showIssues());
        // A due date equal to the document's date is accepted; only an earlier one is an issue.
        f.state->setDueDateValue(f.state->date());
        f.state->setPartyId(f.state->refs().parties.first().id);
        QVERIFY(f.state->validateIssues().isEmpty());
        // A validation that finds nothing also turns off the display of issues that the failed one
        // had turned on.
        QVERIFY(!f.state->showIssues());
    }

    void payloadCarriesTheHeader()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s, 10);
        f.load();
        // The number is changed on purpose: even a changed number must stay out of an update.
        f.state->setNumber(u"AUTRE"_s);
        f.state->setObject(u"  Pose  "_s);
        const QJsonObject body = f.state->payload();
        QCOMPARE(body.value(u"document_type_id"_s).toInteger(), 2);
        QVERIFY(body.contains(u"customer_id"_s));
        // The party goes under one key chosen by the type: customer_id for a sale, with
        // supplier_id left out altogether.
        QVERIFY(!body.contains(u"supplier_id"_s));
        QVERIFY(!body.contains(u"document_number"_s)); // an update never sends the number
        QCOMPARE(body.value(u"object"_s).toString(), u"Pose"_s);
        QCOMPARE(body.value(u"date"_s).toString(), f.state->date().toString(Qt::ISODate));
        const QJsonArray lines = body.value(u"lines"_s).toArray();
        // Only filled lines are sent, so a position in the sent array can differ from the line's
        // position in the form. That is why backend errors are matched through the list of uids
        // sent.
        QCOMPARE(lines.size(), f.state->lines()->filledCount());
        QVERIFY(lines.first().toObject().contains(u"id"_s)); // an edit sends its lines with their ids
    }

    // The backend's refusal lands on the fields it names, from a 422 as from a 200 answer that says it failed; nothing
    // counts as saved.
    void fieldErrorsFromTheBackend_data()
    {
        QTest::addColumn<QJsonObject>("refusal");
        QTest::addColumn<QString>("code");
        QTest::newRow("422") << QJsonObject() << u"422"_s;
        // This answer has a success status, so the refusal can only be seen in the body, through
        // success being false.
        QTest::newRow("refused in a 200 answer") << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Données invalides."_s },
            { u"code"_s, u"invalid"_s }, { u"errors"_s, QJsonObject { { u"customer_id"_s, QJsonArray { u"Ce client n'existe pas."_s } } } } }
                                                 << u"invalid"_s;
    }
    void fieldErrorsFromTheBackend()
    {
        QFETCH(QJsonObject, refusal);
        QFETCH(QString, code);
        FormFixture f(m_backend, prefsPath(), u"invoices"_s, 10);
        f.load();
        f.state->setPartyId(999999);
        if (!refusal.isEmpty())
            m_backend.setFault(u"PUT"_s, u"/api/mobile/documents/10"_s, Fault::json(200, refusal));
        QSignalSpy failed(f.state.get(), &DocumentFormController::saveFailed);
        QSignalSpy saved(f.state.get(), &DocumentFormController::saved);
        // A refused save does not throw: it returns an empty optional, emits saveFailed once, and
        // leaves the reason in the issues and in the last error.
        QCOMPARE(await(f.state->save()), std::optional<qint64>());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(saved.size(), 0);
        QVERIFY(!f.state->saving());
        QCOMPARE(f.state->issueFor(u"party"_s), u"Ce client n'existe pas."_s);
        // The code is the HTTP status as text in the first row and the one given in the answer's
        // body in the second.
        QCOMPARE(f.state->lastErrorCode(), code);
        QVERIFY(!f.state->lastErrorMessage().isEmpty());
    }

    void fieldErrorKeysMapToTheForm()
    {
        // A bare controller is enough, with no context or load, because the mapping needs only the
        // answer and the uids of the lines sent.
        DocumentFormController form;
        // The backend counts the lines it was sent (uids 31 and 32); the form names them by uid.
        form.applyFieldErrors(QJsonObject { { u"errors"_s,
                                  QJsonObject {
                                      { u"supplier_id"_s, QJsonArray { u"Le fournisseur est obligatoire."_s } },
                                      { u"lines.1.sale_price"_s, QJsonArray { u"Le prix de la ligne 2 n'est pas un nombre."_s, u"second"_s } },
                                      { u"lines.0.product_name"_s, QJsonArray { u"La ligne 1 n'a ni produit ni description."_s } },
                                      { u"due_date"_s, u"L'échéance n'est pas une date valide."_s },
                                      { u"lines.5.quantity"_s, QJsonArray { u"La quantité de la ligne 6 n'est pas un nombre."_s } },
                                  } } },
            { 31, 32 });
        // supplier_id lands on the same "party" field as customer_id does in
        // fieldErrorsFromTheBackend.
        QCOMPARE(form.issueFor(u"party"_s), u"Le fournisseur est obligatoire."_s);
        // Index 1 in the key is the second uid sent, 32, and sale_price becomes "price". Of the
        // two messages given for that key, the first is kept.
        QCOMPARE(form.issueFor(u"price"_s, 32), u"Le prix de la ligne 2 n'est pas un nombre."_s);
        QCOMPARE(form.issueFor(u"title"_s, 31), u"La ligne 1 n'a ni produit ni description."_s);
        // The message came as a plain string instead of an array, and both forms are read.
        QCOMPARE(form.issueFor(u"due_date"_s), u"L'échéance n'est pas une date valide."_s);
        QCOMPARE(form.issueFor(u"price"_s, 31), QString());
        // Index 5 is past the two uids sent, so the message goes to the lines as a whole instead
        // of being lost.
        QCOMPARE(form.issueFor(u"lines"_s), u"La quantité de la ligne 6 n'est pas un nombre."_s); // no such line sent
    }

    void anExpiredSessionSignsOut()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s, 10);
        f.load();
        m_backend.setFault(u"PUT"_s, u"/api/mobile/documents/10"_s, Fault::json(401, QJsonObject { { u"message"_s, u"Unauthenticated."_s } }));
        QCOMPARE(await(f.state->save()), std::optional<qint64>());
        // The session may change state after the save has returned, hence the wait, whereas the
        // form must not stay in its saving state.
        QTRY_VERIFY(f.session.state() != SessionState::signedIn);
        QVERIFY(!f.state->saving());
    }

    // The draft of a new document is written when the editor closes, not only on the 10 s tick; an edit writes none.
    void closingTheEditorWritesTheDraft_data()
    {
        // The column is a QVariant so that an invalid value can stand for "no document", which the
        // test turns into an empty optional.
        QTest::addColumn<QVariant>("documentId");
        QTest::addColumn<bool>("stored");
        QTest::newRow("new invoice") << QVariant() << true;
        QTest::newRow("existing invoice") << QVariant(qint64(10)) << false;
    }
    void closingTheEditorWritesTheDraft()
    {
        QFETCH(QVariant, documentId);
        QFETCH(bool, stored);
        FormFixture f(m_backend, prefsPath(), u"invoices"_s, documentId.isValid() ? std::optional<qint64>(documentId.toLongLong()) : std::nullopt);
        f.load();
        f.state->setObject(u"Travaux de toiture"_s);
        // dispose() is called without flushDraft() before it, so a draft found afterwards was
        // written by the closing itself.
        f.state->dispose();
        const std::optional<QJsonObject> draft = DocumentDraftStore::loadDraft(f.prefs, u"invoices"_s);
        QCOMPARE(draft.has_value(), stored);
        if (stored)
            QCOMPARE(draft->value(u"object"_s).toString(), u"Travaux de toiture"_s);
    }

    void aStoredDraftIsOfferedBack()
    {
        // The path is kept in a variable because another call to prefsPath() would give another
        // file and the second form would find no draft.
        const QString path = prefsPath();
        {
            FormFixture first(m_backend, path, u"invoices"_s);
            first.load();
            first.state->setObject(u"Rénovation"_s);
            first.state->setPartyId(first.state->refs().parties.first().id);
            first.state->setNumber(u"FAC-DU-BROUILLON"_s);
            first.state->flushDraft();
            // Writing the draft makes the form clean again, although nothing was sent to the
            // backend.
            QVERIFY(!first.state->dirty());
        }
        FormFixture second(m_backend, path, u"invoices"_s);
        second.load();
        QVERIFY(second.state->draftRestored());
        QCOMPARE(second.state->object(), u"Rénovation"_s);
        QVERIFY(second.state->partyId().has_value());
        QVERIFY(second.state->number() != u"FAC-DU-BROUILLON"_s); // the number is always the fresh one
        QVERIFY(!second.state->dirty());
        // Dismissing hides the banner only. The draft stays stored, as the check on the store
        // shows, and discardDraft() at the end is what removes it.
        second.state->dismissDraftBanner();
        QVERIFY(!second.state->draftRestored());
        QVERIFY(DocumentDraftStore::loadDraft(second.prefs, u"invoices"_s));

        // Drafts are kept per document type, so a credit note opened on the same preferences does
        // not pick up the invoice's draft.
        FormFixture credit(m_backend, path, u"credit-notes"_s);
        credit.load();
        QVERIFY(!credit.state->draftRestored());

        second.state->discardDraft();
        QVERIFY(!DocumentDraftStore::loadDraft(second.prefs, u"invoices"_s));
    }

    void aDraftNamingAVanishedPartyKeepsTheRest()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        // The draft is written straight to the store before the load that reads it. Its party does
        // not exist and its date is two days back: the party alone is dropped, and that age does
        // not keep the rest from being restored.
        DocumentDraftStore::saveDraft(f.prefs, u"invoices"_s,
            QJsonObject { { u"party_id"_s, 999999 }, { u"object"_s, u"Audit"_s }, { u"currency"_s, u"USD"_s },
                { u"saved_at"_s, QDateTime::currentDateTime().addDays(-2).toString(Qt::ISODate) } });
        f.load();
        QVERIFY(f.state->draftRestored());
        QVERIFY(!f.state->partyId());
        QCOMPARE(f.state->object(), u"Audit"_s);
        QCOMPARE(f.state->currency(), u"USD"_s);
    }

    // Parties beyond the first page are found on the backend and listed once.
    void partiesAreSearchedOnTheBackend()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        const PartyOption first = f.state->refs().parties.first();
        const qsizetype before = f.state->refs().parties.size();
        // Taking the first party out of the loaded list imitates one that the first page did not
        // contain.
        f.state->refsForTest().parties.removeFirst();
        QSignalSpy changed(f.state.get(), &DocumentFormController::changed);
        await(f.state->doSearchParties(first.label));
        // One request comes from the load and one from the search.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/customers"_s).size(), 2);
        // The search has put the missing party back, so the list has its first size again.
        // Searching a second time must leave that size alone, which shows that known parties are
        // not added twice.
        QCOMPARE(f.state->refs().parties.size(), before);
        QVERIFY(f.state->refs().party(first.id).has_value());
        await(f.state->doSearchParties(first.label));
        QCOMPARE(f.state->refs().parties.size(), before);
    }

    void addPartySelectsTheCreatedOne()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        PartyOption created;
        created.id = 4242;
        created.label = u"Nouvelle SRL"_s;
        f.state->addParty(created);
        // The new party goes to the front of the list and becomes the selected one in the same
        // call.
        QCOMPARE(f.state->refs().parties.first().id, 4242);
        QCOMPARE(f.state->partyId(), std::optional<qint64>(4242));
        // Adding the same party again must not list it twice.
        f.state->addParty(created);
        QCOMPARE(f.state->refs().parties.count(created), 1);
    }

    // Only filled product lines are checked; each problem names its line by uid.
    void lineValidation_data()
    {
        // Quantity, price and code are texts, as a user would type them, so parsing is tested
        // along with the limits. The last column holds the fields expected to have an issue, in
        // order.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("complete") << u"Pose"_s << u"1"_s << u"10"_s << u""_s << QStringList {};
        // "0,5" is read correctly, with its decimal comma, and refused because a quantity must be
        // at least 1. "deux" below fails earlier, as it is no number at all.
        QTest::newRow("half a unit") << u"Pose"_s << u"0,5"_s << u"10"_s << u""_s << QStringList { u"quantity"_s };
        QTest::newRow("unreadable quantity") << u"Pose"_s << u"deux"_s << u"10"_s << u""_s << QStringList { u"quantity"_s };
        QTest::newRow("negative price") << u"Pose"_s << u"1"_s << u"-1"_s << u""_s << QStringList { u"price"_s };
        // A title of blanks counts as missing, but the price still makes this a filled line, so it
        // is checked and reported instead of being skipped.
        QTest::newRow("price without title") << u"  "_s << u"1"_s << u"10"_s << u""_s << QStringList { u"title"_s };
        // The blanks around the code are removed before the check, so " 6040 " passes as four
        // digits, while three and nine digits are refused.
        QTest::newRow("code trimmed") << u"Pose"_s << u"1"_s << u"10"_s << u" 6040 "_s << QStringList {};
        QTest::newRow("three digits") << u"Pose"_s << u"1"_s << u"10"_s << u"604"_s << QStringList { u"accounting"_s };
        QTest::newRow("digits and a letter") << u"Pose"_s << u"1"_s << u"10"_s << u"604a"_s << QStringList { u"accounting"_s };
        QTest::newRow("nine digits") << u"Pose"_s << u"1"_s << u"10"_s << u"604000000"_s << QStringList { u"accounting"_s };
    }
    void lineValidation()
    {
        QFETCH(QString, title);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, code);
        QFETCH(QStringList, fields);
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        // With a party chosen, the header has no issue left. The loop below relies on that, since
        // it expects the uid of this line on whatever it finds.
        f.state->setPartyId(f.state->refs().parties.first().id);
        LineDraft* line = f.state->lines()->lineAt(0);
        line->setTitle(title);
        line->setQuantityText(quantity);
        line->setUnitPriceText(price);
        line->setAccountingCode(code);
        QStringList found;
        for (const DocumentFormController::Issue& issue : f.state->validateIssues()) {
            QCOMPARE(issue.lineUid, std::optional<int>(line->uid()));
            found.append(issue.field);
        }
        QCOMPARE(found, fields);
    }

    void blankLinesAndSectionsDoNotCount()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        LineDraft* section = f.state->addLine(LineDraft::Section);
        section->setTitle(u"Gros œuvre"_s);
        const QList<DocumentFormController::Issue> issues = f.state->validateIssues();
        // The two issues are the party, not yet chosen, and the lines: the line a new form starts
        // with is blank, and a section with a title is not a product.
        QCOMPARE(issues.size(), 2);
        QCOMPARE(issues.at(1).field, u"lines"_s);
        QCOMPARE(issues.at(1).message, u"Ajoutez au moins une ligne de produit ou de service."_s);
        QCOMPARE(f.state->payload().value(u"lines"_s).toArray().size(), 0);
    }

    void issuesToast()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        // The form already has one line, so only the second is added. A price without a title
        // makes both count as filled and gives them a missing title.
        for (int i = 0; i < 2; ++i) {
            LineDraft* line = i == 0 ? f.state->lines()->lineAt(0) : f.state->addLine(LineDraft::Product);
            line->setUnitPriceText(u"5"_s);
        }
        f.state->setDueDateValue(f.state->date().addDays(-3));
        // Zero is below the minimum of 1, which adds the quantity issue to the second line.
        f.state->lines()->lineAt(1)->setQuantityText(u"0"_s);
        QCOMPARE(f.state->validateIssues().size(), 5); // party, two titles, a quantity, the due date
        // The text shows three messages and counts the others: 5 issues less 3 shown leaves 2.
        QCOMPARE(f.state->issuesToastText(), u"Choisissez un client.\nIntitulé manquant.\nQuantité ≥ 1 requise par l'API.\n… et 2 autre(s)"_s);
    }

    // A zero-VAT regime keeps each line's rate aside and gives it back when the regime ends.
    void vatRegimeReachesTheLines()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        LineDraft* first = f.state->lines()->lineAt(0);
        // The line gets a rate other than the default of 21, so that the end of the regime can
        // tell a restored rate from a default one.
        first->setTaxRate(Decimal(6));
        const VatReason zero = *std::find_if(
            f.state->refs().vatReasons.cbegin(), f.state->refs().vatReasons.cend(), [](const VatReason& reason) { return !reason.taxIncluded; });
        // Choosing a reason without tax sets the existing lines to 0 and gives them the reason's
        // id.
        f.state->setVatReason(zero.id);
        QVERIFY(f.state->zeroVatRegime());
        QCOMPARE(first->taxRate(), Decimal(0));
        QCOMPARE(first->vatReasonId(), std::optional<qint64>(zero.id));
        LineDraft* added = f.state->addLine(LineDraft::Product);
        QCOMPARE(added->taxRate(), Decimal(0));
        // Without an article the free text is what the payload carries, and the article's key is
        // left out rather than sent empty.
        f.state->setExemptionArticle(QVariant());
        f.state->setExemptionMention(u"Article 39 bis"_s);
        QJsonObject body = f.state->payload();
        QVERIFY(!body.contains(u"vat_exemption_article_id"_s));
        QCOMPARE(body.value(u"vat_exemption_mention"_s).toString(), u"Article 39 bis"_s);
        f.state->setVatReason(f.state->refs().normalVatReason()->id);
        // The rate kept aside, 6, comes back. The line added during the regime never had one of
        // its own, so it gets 21.
        QCOMPARE(first->taxRate(), Decimal(6));
        QCOMPARE(added->taxRate(), Decimal(21)); // added while zero: the default rate
        QVERIFY(!first->vatReasonId());
        body = f.state->payload();
        // The mention was not cleared by hand: the payload leaves it out because the regime it
        // explains has ended.
        QVERIFY(!body.contains(u"vat_exemption_mention"_s));
    }

    void lineOperations()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        LineDraft* only = f.state->lines()->lineAt(0);
        only->setTitle(u"Pose"_s);
        only->setUnitPriceText(u"100"_s);
        only->setQuantityText(u"2"_s);
        // The copy has the same price and quantity, so the form now holds two lines of 2 × 100, a
        // gross of 400.
        f.state->duplicateLine(only);
        QCOMPARE(f.state->lines()->count(), 2);
        QCOMPARE(f.state->lines()->lineAt(1)->title(), u"Pose"_s);
        f.state->setGlobalDiscountIsAmount(true);
        f.state->setGlobalDiscount(u"100"_s);
        f.state->applyGlobalDiscount(); // 100 on a gross of 400
        // The amount is turned into a percentage per line: 100 / 400 = 25 %.
        QCOMPARE(only->discountText(), u"25"_s);
        f.state->setGlobalDiscountIsAmount(false);
        // Read as a percentage, 150 is above the possible maximum, and the lines get 100.
        f.state->setGlobalDiscount(u"150"_s);
        f.state->applyGlobalDiscount();
        QCOMPARE(only->discountText(), u"100"_s);
        f.state->removeLine(f.state->lines()->lineAt(1));
        f.state->removeLine(only);
        // Removing the last line leaves a blank one in its place, so lineAt(0) can still be used
        // afterwards.
        QCOMPARE(f.state->lines()->count(), 1); // never without a line
        QVERIFY(f.state->lines()->lineAt(0)->isBlank());
        QVERIFY(f.state->dirty());
    }

    void pickingAProduct()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        QVERIFY(!f.state->refs().products.isEmpty());
        const Product product = f.state->refs().products.first();
        LineDraft* line = f.state->lines()->lineAt(0);
        f.state->pickProductFor(line, product);
        QCOMPARE(line->productId(), std::optional<qint64>(product.id));
        QCOMPARE(line->title(), product.name);
        QCOMPARE(line->price(), Decimal::fromDouble(product.salePrice).value());
        // No product but a text means a free line: the link to the product is dropped and the text
        // becomes the title.
        f.state->pickProductFor(line, std::nullopt, u"Ligne libre"_s);
        QVERIFY(!line->productId());
        QCOMPARE(line->title(), u"Ligne libre"_s);
    }

    // A new invoice end to end: created with its lines, the descriptions sent once the lines have ids, the draft closed.
    void createSavesLinesDescriptionsAndClosesTheDraft()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        f.state->setPartyId(f.state->refs().parties.first().id);
        f.state->setObject(u"Toiture"_s);
        LineDraft* first = f.state->lines()->lineAt(0);
        first->setTitle(u"Tuiles"_s);
        first->setUnitPriceText(u"12,5"_s);
        first->setQuantityText(u"4"_s);
        first->setDescriptionHtml(u"<p>Terre cuite</p>"_s);
        first->setAccountingCode(u"7000"_s);
        LineDraft* second = f.state->addLine(LineDraft::Product);
        second->setTitle(u"Pose"_s);
        second->setUnitPriceText(u"300"_s);
        // A draft has to exist before the save, or its absence at the end would prove nothing.
        f.state->flushDraft();
        QVERIFY(DocumentDraftStore::loadDraft(f.prefs, u"invoices"_s));
        QSignalSpy saved(f.state.get(), &DocumentFormController::saved);
        const std::optional<qint64> id = await(f.state->save());
        QVERIFY2(id.has_value(), qPrintable(f.state->lastErrorMessage()));
        QCOMPARE(saved.size(), 1);
        // The save writes the ids from the backend's answer into the same line objects. The
        // description's request needs them, as its address contains the line's id.
        QVERIFY(first->lineId().has_value());
        QVERIFY(second->lineId().has_value());
        QVERIFY(*first->lineId() != *second->lineId());
        const QList<RecordedRequest> puts = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/document-lines/%1"_s.arg(*first->lineId()));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().json().value(u"description"_s).toString(), u"<p>Terre cuite</p>"_s);
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/document-lines/%1"_s.arg(*second->lineId())).size(), 0); // nothing to send
        QVERIFY(!DocumentDraftStore::loadDraft(f.prefs, u"invoices"_s));
        // A successful save also records the accounting codes used, the latest one first.
        QCOMPARE(DocumentDraftStore::recentAccountingCodes(f.prefs).value(0), u"7000"_s);
        QVERIFY(!f.state->saving());
    }

    // The answer's lines are paired with the form's by id, then by title: a reordered answer still gets each
    // description onto its own line.
    void descriptionsArePairedById()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        f.state->setPartyId(f.state->refs().parties.first().id);
        LineDraft* a = f.state->lines()->lineAt(0);
        a->setTitle(u"A"_s);
        a->setUnitPriceText(u"1"_s);
        a->setDescriptionHtml(u"<p>a</p>"_s);
        LineDraft* b = f.state->addLine(LineDraft::Product);
        b->setTitle(u"B"_s);
        b->setUnitPriceText(u"1"_s);
        b->setDescriptionHtml(u"<p>b</p>"_s);
        const QJsonArray answerLines { QJsonObject { { u"id"_s, 902 }, { u"product_name"_s, u"B"_s } },
            QJsonObject { { u"id"_s, u" 901 "_s }, { u"product_name"_s, u"A"_s } } };
        m_backend.setFault(u"POST"_s, u"/api/mobile/documents"_s,
            Fault::json(201, QJsonObject { { u"success"_s, true }, { u"data"_s, QJsonObject { { u"id"_s, 900 }, { u"document_lines"_s, answerLines } } } }));
        QCOMPARE(await(f.state->save()), std::optional<qint64>(900));
        QCOMPARE(a->lineId(), std::optional<qint64>(901));
        QCOMPARE(b->lineId(), std::optional<qint64>(902));
        const QList<RecordedRequest> toA = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/document-lines/901"_s);
        QCOMPARE(toA.size(), 1);
        QCOMPARE(toA.first().json().value(u"description"_s).toString(), u"<p>a</p>"_s);
    }

    // Saving an existing document or a copy leaves the pending draft of a new one of that type alone.
    void savingAnExistingDocumentKeepsThePendingDraft_data()
    {
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("edit") << false;
        QTest::newRow("duplicate") << true;
    }
    void savingAnExistingDocumentKeepsThePendingDraft()
    {
        QFETCH(bool, duplicate);
        // Exactly one of the two ids is set: the document's for an edit, the source's for a copy.
        FormFixture f(
            m_backend, prefsPath(), u"invoices"_s, duplicate ? std::nullopt : std::optional<qint64>(10), duplicate ? std::optional<qint64>(10) : std::nullopt);
        const QJsonObject pending { { u"object"_s, u"En cours"_s }, { u"saved_at"_s, QDateTime::currentDateTime().toString(Qt::ISODate) } };
        // The draft is stored before the load, so it has to survive the load, the save and the
        // closing in turn.
        DocumentDraftStore::saveDraft(f.prefs, u"invoices"_s, pending);
        f.load();
        f.state->setObject(u"Modifié"_s);
        const std::optional<qint64> id = await(f.state->save());
        QVERIFY2(id.has_value(), qPrintable(f.state->lastErrorMessage()));
        f.state->dispose();
        // The whole object is compared, so a draft overwritten with the changed subject would show
        // just as a removed one would.
        QCOMPARE(DocumentDraftStore::loadDraft(f.prefs, u"invoices"_s), std::optional<QJsonObject>(pending));
    }

    // A save of a valid form tells the view of its start and its end through `saving` alone: checking issues that have
    // not changed changes nothing, and the form's other bindings (its selects, its lines) are not run again before
    // the write.
    void aSaveStartsWithoutRunningTheFormAgain()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s, 10);
        f.load();
        // The first validation records the result, so the one after the spies are set finds
        // nothing new to announce.
        QVERIFY(f.state->validate().isEmpty());
        QSignalSpy changed(f.state.get(), &DocumentFormController::changed);
        QSignalSpy saving(f.state.get(), &DocumentFormController::savingChanged);
        QVERIFY(f.state->validate().isEmpty());
        QCOMPARE(changed.size(), 0);
        // The task is kept without being awaited: a QCoro task runs at once up to its first
        // suspension, so the checks below see the form just after the save has started and before
        // the event loop runs again.
        QCoro::Task<std::optional<qint64>> save = f.state->save();
        QVERIFY(f.state->saving());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(saving.size(), 1);
        // A task can be moved but not copied, and await() then runs the rest of the save. The
        // second savingChanged comes from its end.
        const std::optional<qint64> id = await(std::move(save));
        QVERIFY2(id.has_value(), qPrintable(f.state->lastErrorMessage()));
        QVERIFY(!f.state->saving());
        QCOMPARE(saving.size(), 2);
    }

    void aDraftBringsItsLinesBack()
    {
        const QString path = prefsPath();
        {
            FormFixture first(m_backend, path, u"invoices"_s);
            first.load();
            first.state->lines()->lineAt(0)->setTitle(u"Audit"_s);
            first.state->lines()->lineAt(0)->setUnitPriceText(u"450"_s);
            first.state->addLine(LineDraft::Section)->setTitle(u"Suivi"_s);
            // Closing is what writes the draft here, and the block then destroys the first form
            // before the second one reads the same file.
            first.state->dispose();
        }
        FormFixture second(m_backend, path, u"invoices"_s);
        second.load();
        QVERIFY(second.state->draftRestored());
        QCOMPARE(second.state->lines()->count(), 2);
        QCOMPARE(second.state->lines()->lineAt(0)->title(), u"Audit"_s);
        QCOMPARE(second.state->lines()->lineAt(1)->kind(), LineDraft::Section);
        QVERIFY(second.state->advancedMode()); // a section line needs the advanced mode
        QVERIFY(!second.state->dirty());
    }

    // A new document's party brings its defaults; sending via Peppol needs a party that can receive it.
    void partyDefaultsAndPeppol()
    {
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        f.load();
        f.state->setPartyId(102);
        // The language comes from the chosen party without having been set by the test.
        QCOMPARE(f.state->languageId(), std::optional<qint64>(2));
        QVERIFY(f.state->partyHasPeppol());
        f.state->setSendPeppol(true);
        QVERIFY(f.state->sendPeppol());
        f.state->setPartyId(104);
        QVERIFY(!f.state->partyHasPeppol());
        // Changing to a party that cannot receive Peppol turns the switch off by itself, and the
        // setter then refuses to turn it on, so sendPeppol() cannot be true for such a party.
        QVERIFY(!f.state->sendPeppol());
        f.state->setSendPeppol(true);
        QVERIFY(!f.state->sendPeppol());
    }

    // A new document reads no document, so an expired session shows in the reference lists: the load fails with it.
    void anExpiredSessionWhileCreating()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/taxes"_s, Fault::json(401, QJsonObject { { u"message"_s, u"Unauthenticated."_s } }));
        FormFixture f(m_backend, prefsPath(), u"invoices"_s);
        QSignalSpy loaded(f.state.get(), &DocumentFormController::loaded);
        // The context is set directly so that the spy is already listening when the load ends. The
        // loaded signal comes after a failed load too, which is why hasError() is checked next.
        f.state->setContext(&f.context);
        QVERIFY(loaded.wait(5000));
        QVERIFY(f.state->hasError());
        QTRY_VERIFY(f.session.state() != SessionState::signedIn);
    }

    // The backend's code goes to the first line of that title still without a code; the supplier's code fills the rest.
    void reviewHintsFillEmptyCodes()
    {
        FormFixture f(m_backend, prefsPath(), u"purchases"_s);
        f.load();
        LineDraft* first = f.state->lines()->lineAt(0);
        first->setTitle(u"Gasoil"_s);
        LineDraft* second = f.state->addLine(LineDraft::Product);
        second->setTitle(u" Gasoil "_s);
        LineDraft* coded = f.state->addLine(LineDraft::Product);
        coded->setTitle(u"Péage"_s);
        coded->setAccountingCode(u"6130"_s);
        f.state->setDueDateValue(std::nullopt);
        // The first answer line gives 6120 to the first "Gasoil", as titles are compared without
        // their outer blanks. The suggestion 6999 finds its line already coded with 6130 and
        // changes nothing. The third answer line has no code, so the second "Gasoil" gets the
        // supplier's 6100.
        f.state->applyReviewHints(QJsonObject { { u"data"_s,
            QJsonObject {
                { u"lines"_s,
                    QJsonArray { QJsonObject { { u"description"_s, u"Gasoil "_s }, { u"accounting_code"_s, QJsonObject { { u"code"_s, u"6120"_s } } } },
                        QJsonObject { { u"description"_s, u"Péage"_s }, { u"accounting_suggestion"_s, QJsonObject { { u"code"_s, u"6999"_s } } } },
                        QJsonObject { { u"description"_s, u"Gasoil"_s } } } },
                { u"supplier_default_code"_s, QJsonObject { { u"code"_s, u"6100"_s } } },
            } } });
        QCOMPARE(first->accountingCode(), u"6120"_s);
        QCOMPARE(second->accountingCode(), u"6100"_s);
        QCOMPARE(coded->accountingCode(), u"6130"_s);
        // The due date was emptied before the hints, and it comes back as the document's own date.
        QCOMPARE(f.state->dueDate(), std::optional<QDate>(f.state->date()));
    }

    void modeIsRememberedAndSendingFollowsTheSwitches()
    {
        const QString path = prefsPath();
        {
            FormFixture first(m_backend, path, u"invoices"_s);
            first.load();
            QVERIFY(!first.state->advancedMode());
            first.state->setAdvancedMode(true);
            QVERIFY(!first.state->dirty()); // a display preference, not a change of the document
            // The argument alone asks for the email, while Peppol follows the switch set on the
            // form, which needs a party able to receive it.
            QCOMPARE(first.state->followUps(true).value(u"email"_s).toBool(), true);
            QCOMPARE(first.state->followUps().value(u"email"_s).toBool(), false);
            first.state->setPartyId(101);
            first.state->setSendPeppol(true);
            QCOMPARE(first.state->followUps().value(u"peppol"_s).toBool(), true);
            QCOMPARE(first.state->property("products").toList().size(), first.state->refs().products.size());
        }
        // The other type is deliberate: unlike a draft, the advanced mode is remembered for the
        // editor as a whole and not per document type.
        FormFixture second(m_backend, path, u"credit-notes"_s);
        second.load();
        QVERIFY(second.state->advancedMode());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included at
// its end, after the class, for its slots to be found and the test to link.
ORVANTIS_TEST_MAIN(TestDocumentForm)
#include "tst_document_form.moc"
