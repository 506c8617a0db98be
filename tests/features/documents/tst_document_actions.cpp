/*
 * Exercises the rules of a document action target, the sending actions, the reminder form and the
 * payment form. One backend, one signed-in page context and one dialog answerer are shared by all
 * slots, and init() clears faults, recorded requests and dialog answers before each run. The rule
 * tests build a target in memory with invoice(); the tests that send fetch a record through
 * detail() or open a form through payment(). A typical network test sets a fault for one endpoint,
 * awaits the action, then compares its result, the recorded requests and the last toast.
 */
#include "acting_actions.h"
#include "answered_dialogs.h"
#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/models/document_summary.h"
#include "data/models/trashed_document.h"
#include "data/repositories/repositories.h"
#include "features/documents/actions/document_actions_payment.h"
#include "features/documents/actions/document_actions_run.h"
#include "features/documents/actions/document_reminder_form.h"
#include "features/documents/shared/document_action_target.h"
#include "last_toast.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Returned by reference, so it relies on DocumentTypeMeta::of() handing back an entry that
// outlives the call.
const DocumentTypeMeta& invoices()
{
    return DocumentTypeMeta::of(u"invoices"_s);
}

// Builds a target without touching the backend. The defaults describe an invoice of 100 with all
// of it still due. A customer id is set, so a test about a missing recipient has to clear hasParty
// or partyName itself.
DocumentActionTarget invoice(const QString& status, double total = 100, double remaining = 100)
{
    DocumentSummary row;
    row.id = 1;
    row.documentNumber = u"F-1"_s;
    row.documentTypeId = 2;
    row.status = status;
    row.total = total;
    row.remaining = remaining;
    row.customerId = 5;
    return DocumentActionTarget::fromSummary(row, invoices());
}

} // namespace

/** The document action target's rules and the payment form against the stand-in backend. */
class TestDocumentActions : public QObject {
    Q_OBJECT

private:
    // The backend and the directory are declared before m_page, which is built on both. Members
    // are destroyed in reverse order, so the page context goes while they still exist.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
    std::unique_ptr<TestPageContext> m_page; // signed in on the stand-in; its context is the actions' page context
    AnsweredDialogs m_dialogs;

    ActingPage m_acting; // the state whose act sends the actions' writes
    // The page argument is the object whose lifetime the action follows: once it is destroyed, an
    // action run with this context reports false and shows no toast, as
    // sendingAfterThePageLeftShowsNothing() checks.
    DocumentActionsContext context(QObject* page) { return actingActionsContext(m_acting, m_page->context, &m_page->repositories.documents, nullptr, page); }
    // Unlike invoice(), this reads the stored record over the network, so the target carries the
    // token that the e-mail path is built from. The read is recorded by the backend like other
    // requests.
    DocumentActionTarget detail(qint64 id) { return DocumentActionTarget::fromDetail(await(m_page->repositories.documents.show(id)), invoices()); }

    // Callers pass the path without the API prefix: "/documents/10/peppol/send" is registered as
    // "/api/mobile/documents/10/peppol/send". sent() adds the same prefix, so both sides of a test
    // use the same short path.
    void fault(const QString& method, const QString& path, Fault f) { m_backend.setFault(method, u"/api/mobile"_s + path, std::move(f)); }
    [[nodiscard]] QList<RecordedRequest> sent(const QString& method, const QString& path) const
    {
        return m_backend.requestsTo(method, u"/api/mobile"_s + path);
    }
    [[nodiscard]] ZvToastModel::Entry lastToast() const { return lastToastEntry(); }

    /** A payment form on a document as the actions open it, loaded. */
    std::unique_ptr<DocumentPaymentState> payment(qint64 id, double remaining, const QString& preselect = {})
    {
        // The document's values go in before setContext(), because setting the context starts the
        // first load and the preselected type has to be known when the payment types arrive.
        auto state = std::make_unique<DocumentPaymentState>();
        state->setProperty("documentId", id);
        state->setProperty("total", 100.0);
        // The total is fixed at 100, so a remaining of 40 gives 60 paid. The rows that use 2000 or
        // 1051.49 give a negative paid figure; what those tests check is derived from the
        // remaining amount.
        state->setProperty("paid", 100.0 - remaining);
        // The remaining amount also prefills the amount field: with 50 left, a test that types
        // nothing finds "50" there and can save at once.
        state->setRemaining(remaining);
        state->setProperty("preselectSlug", preselect);
        state->setContext(&m_page->context); // the first load
        (void)QTest::qWaitFor([&state] { return !state->loading(); }, 10000);
        // The result of the wait is dropped, so after 10 seconds a state that is still loading is
        // returned as well. Tests that depend on a finished load check loading() themselves.
        return state;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The page context takes the running backend, so the start comes first. QVERIFY returns on
        // failure, and Qt Test runs no test function after a failed initTestCase(), so no slot
        // meets a null m_page.
        QVERIFY(m_backend.start() > 0);
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.json"_s));
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test calls this before each test function and again before each data row, so the request
    // counts in a data-driven test start from zero for every row.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // After the reset a dialog closes as if dismissed. A test that needs a confirmation sets
        // m_dialogs.answer itself.
        m_dialogs.reset();
        // The tests with an unauthorized answer leave the session signed out. Without a fresh
        // token here, the slots after them would run without a session.
        if (m_page->session.state() != SessionState::signedIn)
            await(m_page->session.adoptToken(m_backend.issueToken(1), QJsonObject { { u"id"_s, 1 }, { u"email"_s, u"demo@example.com"_s } }));
    }

    void invoiceStatusRules_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<bool>("markSent");
        QTest::addColumn<bool>("markPaid");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("created") << u"created"_s << 100.0 << 100.0 << true << true << true;
        QTest::newRow("overdue") << u"overdue"_s << 100.0 << 100.0 << true << true << true;
        QTest::newRow("sent") << u"sent"_s << 100.0 << 100.0 << false << true << true;
        // With 60 of 100 already paid, the invoice can still be marked as paid but can no longer
        // be cancelled.
        QTest::newRow("partial_paid") << u"partial_paid"_s << 100.0 << 40.0 << false << true << false;
        QTest::newRow("paid") << u"paid"_s << 100.0 << 0.0 << false << false << false;
        QTest::newRow("cancelled") << u"cancelled"_s << 100.0 << 100.0 << false << false << false;
        // Less than a cent left of a positive total counts as settled, so 0.009 of 100 blocks
        // marking as paid. The other two marks still follow the "created" status.
        QTest::newRow("0.009 left of a positive total") << u"created"_s << 100.0 << 0.009 << true << false << true;
        // Here nothing is left either, but the total is zero: such an invoice was never paid off,
        // so it may still be marked as paid. A rule that looked at the remaining amount alone
        // would fail this row.
        QTest::newRow("zero total, nothing left") << u"created"_s << 0.0 << 0.0 << true << true << true;
    }
    void invoiceStatusRules()
    {
        QFETCH(QString, status);
        QFETCH(double, total);
        QFETCH(double, remaining);
        const DocumentActionTarget target = invoice(status, total, remaining);
        // QTEST compares the value with the column of that name in the current row, which is why
        // the expected flags are not fetched.
        QTEST(target.canMarkSent(), "markSent");
        QTEST(target.canMarkPaid(), "markPaid");
        QTEST(target.canCancel(), "cancel");
        // Same status and amounts, another type: all three marks have to be refused, so the rules
        // depend on the type as well as on the status.
        DocumentActionTarget quote = target;
        quote.type = DocumentTypeMeta::of(u"quotes"_s);
        QVERIFY(!quote.canMarkSent() && !quote.canMarkPaid() && !quote.canCancel());
    }

    void peppolSending()
    {
        DocumentActionTarget target = invoice(u"sent"_s);
        target.peppolSent = true;
        QVERIFY(target.sentViaPeppol());
        QVERIFY(!target.canMarkSent());
        // The full 100 is still due and a "sent" invoice can normally be marked as paid, so it is
        // the Peppol state alone that closes the manual mark.
        target.peppolState = u"paid"_s;
        QVERIFY(target.paidViaPeppol());
        QVERIFY(!target.canMarkPaid());
    }

    // Apart from "customer without Peppol", the rows have Peppol enabled for the customer. The
    // refusals of the quote, the purchase and the cancelled invoice therefore come from the type
    // or the status, not from the customer.
    void peppolKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("credit note on Peppol") << u"credit-notes"_s << u"created"_s << QString() << false << true << u"sendable"_s << u"Envoyer via Peppol"_s;
        QTest::newRow("quote") << u"quotes"_s << u"created"_s << QString() << false << true << u"unavailable"_s
                               << u"Ce type de document ne transite pas par Peppol"_s;
        QTest::newRow("purchase") << u"purchases"_s << u"created"_s << QString() << false << true << u"unavailable"_s
                                  << u"Les achats ne s'envoient pas via Peppol"_s;
        // The refusal wins over both the "sent" status and the sent flag, and the state is matched
        // whatever its case.
        QTest::newRow("refused in capitals, sent") << u"invoices"_s << u"sent"_s << u"REFUSED"_s << true << true << u"error"_s << u"Erreur Peppol"_s;
        QTest::newRow("cancelled invoice") << u"invoices"_s << u"cancelled"_s << QString() << false << true << u"unavailable"_s << u"Document annulé"_s;
        QTest::newRow("customer without Peppol") << u"invoices"_s << u"created"_s << QString() << false << false << u"unavailable"_s
                                                 << u"Client sans identifiant Peppol"_s;
        QTest::newRow("sent") << u"invoices"_s << u"sent"_s << u"accepted"_s << true << true << u"sent"_s << u"Envoyé via Peppol"_s;
    }
    void peppolKind()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, state);
        DocumentActionTarget target = invoice(status);
        target.type = DocumentTypeMeta::of(type);
        // An empty column means that the row has no Peppol state: the target keeps what invoice()
        // gave it instead of receiving an empty text.
        if (!state.isEmpty())
            target.peppolState = state;
        QFETCH(bool, sent);
        QFETCH(bool, enabled);
        target.peppolSent = sent;
        target.peppolEnabled = enabled;
        const DocumentPeppolUi ui = DocumentPeppolUi::of(target);
        QTEST(ui.kindName(), "kind");
        QTEST(ui.reason, "reason");
    }

    void trashedTargetsAreInert()
    {
        TrashedDocument row;
        row.id = 9;
        row.documentNumber = u"X-9"_s;
        row.total = 50;
        // The slug matches no known type, so the target falls back to the type passed as second
        // argument, quotes, whose id is 6.
        row.typeSlug = u"nothing-known"_s;
        const DocumentActionTarget target = DocumentActionTarget::fromTrashed(row, DocumentTypeMeta::of(u"quotes"_s));
        QCOMPARE(target.type.typeId, 6);
        // A trashed row has a total of 50 but no payment figures. Paid and remaining are both 0
        // rather than derived from the total, and with no due date the target cannot be overdue.
        QCOMPARE(target.paid, 0.0);
        QCOMPARE(target.remaining, 0.0);
        QVERIFY(!target.dueDate);
        QVERIFY(target.statusSlug.isEmpty());
        QVERIFY(!target.overdue());
        // A quote has a Peppol reason of its own, the type that does not pass through Peppol. The
        // trash takes precedence over it.
        QCOMPARE(DocumentPeppolUi::of(target).reason, u"Document dans la corbeille"_s);
    }

    void fromDetailOfTheBackendRecord()
    {
        const DocumentDetail record = await(m_page->repositories.documents.show(10));
        const DocumentActionTarget target = DocumentActionTarget::fromDetail(record, invoices());
        // These values belong to record 10 of the backend, so a change to that record has to be
        // repeated here.
        QCOMPARE(target.number, u"FAC-2026-010"_s);
        QCOMPARE(target.type.typeId, 2);
        QCOMPARE(target.token, std::optional<QString>(u"718decf90a2f64056bf5c876"_s));
        QCOMPARE(target.shopId, std::optional<qint64>(1));
        QVERIFY(target.hasParty);
        // A shop id passed as third argument overrides the one in the record: 7 is used in place
        // of 1.
        QCOMPARE(DocumentActionTarget::fromDetail(record, invoices(), 7).shopId, std::optional<qint64>(7));
    }

    void conversions()
    {
        DocumentActionTarget target = invoice(u"created"_s);
        QVERIFY(target.conversions().isEmpty());
        target.type = DocumentTypeMeta::of(u"quotes"_s);
        QCOMPARE(target.conversions().size(), 2);
        // The position counts as well as the size: the second conversion of a quote has to be type
        // 4.
        QCOMPARE(target.conversions().at(1).typeId, 4);
        target.type = DocumentTypeMeta::of(u"orders"_s);
        QCOMPARE(target.conversions().size(), 1);
    }

    // ---- sending ----

    void emailNeedsAPartyBeforeAnything()
    {
        QObject page;
        DocumentActionTarget target = invoice(u"created"_s);
        // The party is checked before the confirmation opens, hence no dialog at all. The toast
        // names the missing party by document type: a customer for an invoice, a supplier for a
        // purchase.
        target.hasParty = false;
        QVERIFY(!await(DocumentActions::sendEmail(context(&page), target)));
        QCOMPARE(m_dialogs.opened, 0);
        QCOMPARE(lastToast().message, u"Aucun destinataire : associez un client au document."_s);
        target.type = DocumentTypeMeta::of(u"purchases"_s);
        QVERIFY(!await(DocumentActions::sendEmail(context(&page), target)));
        QCOMPARE(lastToast().message, u"Aucun destinataire : associez un fournisseur au document."_s);
    }

    // The order of preference is the e-mail address, then the party's name, then the generic
    // wording. Each step sets the next stronger value while leaving the weaker one in place.
    void emailAddressee()
    {
        DocumentActionTarget target = invoice(u"created"_s);
        target.partyName.reset();
        QCOMPARE(DocumentActions::emailAddressee(target), u"au client"_s);
        target.partyName = u"ACME"_s;
        QCOMPARE(DocumentActions::emailAddressee(target), u"ACME"_s);
        target.recipientEmail = u"a@b.be"_s;
        QCOMPARE(DocumentActions::emailAddressee(target), u"a@b.be"_s);
    }

    void closingTheConfirmationSendsNothing()
    {
        QObject page;
        const DocumentActionTarget target = detail(10);
        QVERIFY(!await(DocumentActions::sendEmail(context(&page), target)));
        QCOMPARE(m_dialogs.opened, 1);
        // The e-mail is sent by a GET whose path ends in the document's token, so that is the
        // request that must be absent. Reading the token needs a fetched record, which is why the
        // target comes from detail().
        QVERIFY(sent(u"GET"_s, u"/documents/invoices/send-email/1/"_s + *target.token).isEmpty());
    }

    void emailSending_data()
    {
        QTest::addColumn<bool>("withToken");
        // A status of 0 means that no fault is set and the backend gives its own answer.
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("toast");
        QTest::newRow("sent") << true << 0 << QJsonObject {} << true << int(ZvToasts::Success) << u"Le document a été envoyé par e-mail."_s;
        QTest::newRow("no token") << false << 0 << QJsonObject {} << false << int(ZvToasts::Warning)
                                  << u"Ce document ne peut pas être envoyé depuis l'application."_s;
        // An HTTP 200 is not enough: success set to false is a failure, and without a message the
        // action supplies its own text.
        QTest::newRow("refused without message") << true << 200 << QJsonObject { { u"success"_s, false } } << false << int(ZvToasts::Error)
                                                 << u"L'envoi a échoué."_s;
        QTest::newRow("422 with field errors") << true << 422
                                               << QJsonObject { { u"message"_s, u"Adresse e-mail invalide."_s },
                                                      { u"errors"_s, QJsonObject { { u"email"_s, QJsonArray { u"Adresse e-mail invalide."_s } } } } }
                                               << false << int(ZvToasts::Error) << u"Adresse e-mail invalide."_s;
    }
    void emailSending()
    {
        QFETCH(bool, withToken);
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QObject page;
        DocumentActionTarget target = detail(10);
        if (!withToken)
            target.token.reset();
        // Without a token the path ends in a slash. It serves just to count requests then, and the
        // count has to be 0 because the action refuses before sending.
        const QString path = u"/documents/invoices/send-email/1/"_s + target.token.value_or(QString());
        if (status != 0)
            fault(u"GET"_s, path, Fault::json(status, answer));
        // sendEmailNow() is the step after the confirmation: no dialog answer is set here, yet the
        // "sent" row succeeds.
        QTEST(await(DocumentActions::sendEmailNow(context(&page), target)), "result");
        QCOMPARE(sent(u"GET"_s, path).size(), withToken ? 1 : 0);
        QTEST(lastToast().type, "type");
        QTEST(lastToast().message, "toast");
    }

    void peppolThatCannotGoOutOpensNothing()
    {
        QObject page;
        DocumentActionTarget quote = invoice(u"created"_s);
        quote.type = DocumentTypeMeta::of(u"quotes"_s);
        QVERIFY(!await(DocumentActions::sendPeppol(context(&page), quote)));
        QCOMPARE(m_dialogs.opened, 0);
        // The toast's type follows the Peppol kind: an unavailable document gives an information,
        // a refused one an error. Neither opens the confirmation.
        QCOMPARE(lastToast().type, int(ZvToasts::Info));
        QCOMPARE(lastToast().message, u"Ce type de document ne transite pas par Peppol"_s);
        DocumentActionTarget refused = invoice(u"sent"_s);
        refused.peppolState = u"Refused"_s;
        QVERIFY(!await(DocumentActions::sendPeppol(context(&page), refused)));
        QCOMPARE(lastToast().type, int(ZvToasts::Error));
    }

    // All the rows answer with HTTP 200, so the result has to come from the success flag in the
    // body. A message from the backend replaces the default refusal text.
    void peppolSendingReports_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << QJsonObject { { u"success"_s, true } } << true << u"Document envoyé via Peppol avec succès"_s;
        QTest::newRow("refused, no message") << QJsonObject { { u"success"_s, false } } << false << u"Envoi Peppol refusé."_s;
        QTest::newRow("refused") << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Pas de participant."_s } } << false << u"Pas de participant."_s;
    }
    void peppolSendingReports()
    {
        QFETCH(QJsonObject, answer);
        QObject page;
        fault(u"POST"_s, u"/documents/10/peppol/send"_s, Fault::json(200, answer));
        QTEST(await(DocumentActions::sendPeppolNow(context(&page), detail(10))), "result");
        QTEST(lastToast().message, "toast");
    }

    void sendingAfterThePageLeftShowsNothing()
    {
        auto page = std::make_unique<QObject>();
        // The context is made while the page is alive and used after it is gone, as when the user
        // leaves before an action ends.
        const DocumentActionsContext gone = context(page.get());
        page.reset();
        const ToastsSince toasts;
        // The backend would accept the document, so the false result and the missing toast can be
        // put down to the destroyed page.
        fault(u"POST"_s, u"/documents/10/peppol/send"_s, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        QVERIFY(!await(DocumentActions::sendPeppolNow(gone, detail(10))));
        QCOMPARE(toasts.count(), 0);
    }

    void sendingUnauthorizedExpiresTheSession()
    {
        QObject page;
        const DocumentActionTarget target = detail(10);
        fault(u"POST"_s, u"/documents/10/peppol/send"_s, Fault::unauthorized());
        QVERIFY(!await(DocumentActions::sendPeppolNow(context(&page), target)));
        // Polled instead of compared once, so the sign-out may also complete in a later turn of
        // the event loop.
        QTRY_COMPARE(m_page->session.state(), SessionState::signedOut);
    }

    // ---- the reminder form ----

    void reminderPlainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // Between two paragraphs comes one blank line. A break in any spelling becomes one line
        // feed and the spaces around it go, so "  Merci de<BR/>  payer" turns into two lines
        // without indentation.
        QTest::newRow("paragraphs and breaks") << u"<p>Bonjour,</p><p>  Merci de<BR/>  payer &amp; vite</p>"_s << u"Bonjour,\n\nMerci de\npayer & vite"_s;
        QTest::newRow("break variants") << u"a<br>b<br />c<Br  />d"_s << u"a\nb\nc\nd"_s;
        // The non-breaking space is decoded, while an entity that the form does not handle stays
        // in the text as written.
        QTest::newRow("nbsp, other entities kept") << u"1&nbsp;250&euro;"_s << u"1 250&euro;"_s;
        QTest::newRow("blank around") << u"  <b>x</b> \t "_s << u"x"_s;
    }
    void reminderPlainText()
    {
        QFETCH(QString, html);
        QTEST(DocumentReminderForm::plain(html), "text");
    }

    void reminderTemplatesByTone()
    {
        DocumentReminderData data;
        data.documentNumber = u"F-7"_s;
        DocumentReminderForm empty(data);
        // The constructor already applies the polite tone. With no templates at all, the subject
        // is built from the document number and the message stays empty.
        QCOMPARE(empty.subject, u"Rappel - F-7"_s);
        QVERIFY(empty.message.isEmpty());

        // Three cases in one list: two templates share the polite tone, the firm tone has none,
        // and the legal one has no subject.
        data.templates = { { u"polite"_s, u"Premier"_s, u"<p>un</p>"_s }, { u"polite"_s, u"Second"_s, u"deux"_s }, { u"legal"_s, std::nullopt, u"trois"_s } };
        data.smsTemplates = { { u"polite"_s, std::nullopt, u"sms poli"_s } };
        DocumentReminderForm form(data);
        // The last polite template wins over the first, whereas the fallback for a missing tone
        // takes the first of the list.
        QCOMPARE(form.subject, u"Second"_s);
        QCOMPARE(form.smsMessage, u"sms poli"_s);
        // Changing the tone replaces what the user typed in the subject; this text has to be gone
        // after apply(1).
        form.subject = u"tapé"_s;
        form.apply(1); // no firm template: the first of the list
        QCOMPARE(form.subject, u"Premier"_s);
        QCOMPARE(form.message, u"un"_s);
        QCOMPARE(form.smsMessage, u"sms poli"_s); // no firm SMS: kept
        form.apply(2);
        // The legal template has no subject, so the default one built from the number returns
        // instead of the subject left by the previous tone.
        QCOMPARE(form.subject, u"Rappel - F-7"_s);
        QCOMPARE(form.result().value("type"_L1).toString(), u"legal"_s);
    }

    void reminderResult()
    {
        DocumentReminderData data;
        data.documentNumber = u"F-7"_s;
        DocumentReminderForm form(data);
        form.message = u"  corps  "_s;
        QJsonObject body = form.result();
        QCOMPARE(body.value("send_sms"_L1).toBool(), false);
        QVERIFY(!body.contains("sms_body"_L1));
        QCOMPARE(body.value("body"_L1).toString(), u"corps"_s);
        form.sendSms = true;
        body = form.result();
        QCOMPARE(body.value("sms_body"_L1).toString(), QString());
        // value() on a missing key gives an empty string too, so the comparison above cannot tell
        // the two apart. The key has to be present once SMS is chosen, even with no text.
        QVERIFY(body.contains("sms_body"_L1));
    }

    void reminderAction()
    {
        QObject page;
        // The four steps below share this target and the recorded requests, so their order
        // matters: the refusing fault on the POST may come only after the successful one.
        const DocumentActionTarget target = detail(5);
        // Dismissed: nothing posted.
        QVERIFY(!await(DocumentActions::sendReminder(context(&page), target)));
        QCOMPARE(m_dialogs.opened, 1);
        QVERIFY(sent(u"POST"_s, u"/documents/5/reminder"_s).isEmpty());
        // Closed with the form's result: posted as it is.
        m_dialogs.answer = QVariantMap { { u"type"_s, u"firm"_s }, { u"subject"_s, u"S"_s }, { u"body"_s, u"B"_s }, { u"send_sms"_s, false } };
        QVERIFY(await(DocumentActions::sendReminder(context(&page), target)));
        const QList<RecordedRequest> posts = sent(u"POST"_s, u"/documents/5/reminder"_s);
        // One request in total, since the dismissed attempt before it sent nothing.
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json().value("type"_L1).toString(), u"firm"_s);
        QCOMPARE(lastToast().type, int(ZvToasts::Success));
        // Refused: the backend's message.
        fault(u"POST"_s, u"/documents/5/reminder"_s, Fault::json(422, QJsonObject { { u"message"_s, u"Trop de rappels."_s } }));
        QVERIFY(!await(DocumentActions::sendReminder(context(&page), target)));
        QCOMPARE(lastToast().message, u"Trop de rappels."_s);
        // Unreadable reminder data: no form.
        m_dialogs.opened = 0;
        // The form's data is read before the form opens. The dialog count was set back to 0 above,
        // so it shows that this attempt stopped at the read.
        fault(u"GET"_s, u"/documents/5/reminder"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        QVERIFY(!await(DocumentActions::sendReminder(context(&page), target)));
        QCOMPARE(m_dialogs.opened, 0);
        QCOMPARE(lastToast().message, u"Panne"_s);
    }

    // ---- the payment form ----

    void paymentOpensOnTheDocumentsDayAtTheCurrentTime()
    {
        DocumentPaymentState state;
        // A fixed "now" keeps the test independent of the clock. Its 33 seconds have to disappear,
        // because the form works in whole minutes: 14:27:33 becomes 14:27.
        const QDateTime now(QDate(2026, 12, 16), QTime(14, 27, 33));
        state.setDocumentDate(QDateTime(QDate(2026, 3, 3), QTime(0, 0)), now);
        QCOMPARE(state.date(), QDateTime(QDate(2026, 3, 3), QTime(14, 27)));
        state.setDocumentDate(std::nullopt, now);
        QCOMPARE(state.date(), QDateTime(QDate(2026, 12, 16), QTime(14, 27)));
        // Time and date are picked separately and each keeps the other: 09:05 is set while the day
        // is still 16 December, and it survives the change to 2 January.
        state.pickTime(9, 5);
        state.pickDate(QDate(2026, 1, 2));
        QCOMPARE(state.date(), QDateTime(QDate(2026, 1, 2), QTime(9, 5)));
        QCOMPARE(state.timeText(), u"09:05"_s);
    }

    void paymentLoadsActiveTypesAndPreselects()
    {
        auto state = payment(3, 40, u"bank_transfer"_s);
        // The tester stays attached through the reload at the end, so row changes that the model
        // announces wrongly fail the test as well.
        QAbstractItemModelTester tester(state->existing(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!state->loading());
        QCOMPARE(state->types().size(), 6); // the cheque is not active
        // The slug is resolved to the id of an active type: bank_transfer is 2 here. An id of 0
        // stands for no selection.
        QCOMPARE(state->typeId(), 2);
        QVERIFY(state->existingCount() > 0);
        QCOMPARE(state->existing()->count(), state->existingCount());
        QVERIFY(!state->showExisting()); // payments alone leave the list closed
        QCOMPARE(payment(3, 40, u"manual"_s)->typeId(), 0); // no such active type: nothing selected

        // A reload whose payments fail to come lists what is left: no offsets here, so nothing.
        fault(u"GET"_s, u"/documents/3/transactions"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        // The payments of the first load are not kept when they cannot be read again; the list
        // empties and the count follows it.
        await(state->loadTask());
        QCOMPARE(state->existingCount(), 0);
        QVERIFY(state->existing()->empty());
    }

    // The last three columns describe the form after the save. sentAmount has a meaning only in
    // the rows where posted is true.
    void paymentAmountRules_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("typed"); // "<settle>": the "Tout régler" pill
        QTest::addColumn<bool>("keepOpen");
        QTest::addColumn<bool>("posted");
        QTest::addColumn<double>("sentAmount");
        QTest::addColumn<double>("remainingAfter");
        QTest::addColumn<QString>("amountAfter");
        QTest::addColumn<bool>("closed");
        // Settling with nothing due writes "0" in the field, and a zero amount is refused like an
        // empty one.
        QTest::newRow("nothing due, settle all") << 0.0 << u"<settle>"_s << false << false << 0.0 << 0.0 << u"0"_s << false;
        QTest::newRow("empty") << 50.0 << QString() << false << false << 0.0 << 50.0 << QString() << false;
        QTest::newRow("unreadable") << 50.0 << u"abc"_s << false << false << 0.0 << 50.0 << u"abc"_s << false;
        // The whole text has to be a number: reading the leading digits would record a payment of
        // 500.
        QTest::newRow("a reference typed after the amount") << 1051.49 << u"500REF-QA-1"_s << false << false << 0.0 << 1051.49 << u"500REF-QA-1"_s << false;
        // The space groups thousands and the comma is the decimal sign, giving 1250.5. A save that
        // closes the form leaves the remaining amount and the typed text untouched.
        QTest::newRow("thousands and comma") << 2000.0 << u"1 250,50"_s << false << true << 1250.5 << 2000.0 << u"1 250,50"_s << true;
        QTest::newRow("part, kept open") << 100.0 << u"40"_s << true << true << 40.0 << 60.0 << u"60"_s << false;
        // With 60 - 60 = 0 there is nothing more to pay, so the form closes although it was asked
        // to stay open. In the row above, 100 - 40 leaves 60, which becomes the next amount.
        QTest::newRow("the rest, kept open") << 60.0 << u"60"_s << true << true << 60.0 << 0.0 << QString() << true;
        // A negative amount is a refund and raises the balance: 60 - (-20) = 80.
        QTest::newRow("refund raises what is due") << 60.0 << u"-20"_s << true << true << -20.0 << 80.0 << u"80"_s << false;
    }
    void paymentAmountRules()
    {
        QFETCH(double, remaining);
        QFETCH(QString, typed);
        QFETCH(bool, keepOpen);
        // A payment type is preselected so that the amount decides whether the save goes through.
        auto state = payment(10, remaining, u"cash"_s);
        QSignalSpy closes(state.get(), &DocumentPaymentState::closeRequested);
        if (typed == "<settle>"_L1)
            state->settleAll();
        else
            state->setAmount(typed);
        state->setProperty("reference", u"  REF-1  "_s);
        await(state->saveTask(keepOpen));
        const QList<RecordedRequest> posts = sent(u"POST"_s, u"/documents/10/transactions"_s);
        QFETCH(bool, posted);
        QCOMPARE(posts.size(), posted ? 1 : 0);
        if (posted) {
            const QJsonObject body = posts.first().json();
            QTEST(body.value("amount_paid"_L1).toDouble(), "sentAmount");
            QCOMPARE(body.value("payment_type_id"_L1).toInteger(), 1);
            QCOMPARE(body.value("reference"_L1).toString(), u"REF-1"_s);
            QCOMPARE(body.value("time"_L1).toString(), state->timeText());
            // Optional texts left blank are not sent as empty keys, and the reference above goes
            // out without its surrounding spaces.
            QVERIFY(!body.contains("reason"_L1));
            QCOMPARE(lastToast().message, u"Paiement enregistré"_s);
            QVERIFY(state->saved());
            QVERIFY(state->fieldErrors().isEmpty());
        } else {
            QCOMPARE(lastToast().message, u"Veuillez saisir un montant."_s);
            // The field itself says what is wrong, until the amount is typed again.
            QCOMPARE(state->fieldErrors().value(u"amount_paid"_s).toString(), u"Veuillez saisir un montant."_s);
        }
        QTEST(state->remainingNow(), "remainingAfter");
        QTEST(state->amount(), "amountAfter");
        QFETCH(bool, closed);
        QCOMPARE(closes.size(), closed ? 1 : 0);
        // The signal's argument tells the opener that something was saved, so it has to be true
        // here.
        if (closed)
            QCOMPARE(closes.first().first().toBool(), true);
        // The reference belongs to the payment just recorded and must not be carried into the next
        // one.
        if (keepOpen && posted)
            QVERIFY(state->property("reference").toString().isEmpty());
        if (!posted) {
            state->setAmount(u"12"_s);
            QVERIFY(!state->fieldErrors().contains(u"amount_paid"_s));
        }
    }

    void paymentWithoutTypeIsRefusedLocally()
    {
        // No type is preselected, but the amount is prefilled with 50, so the missing type is the
        // one reason for the refusal.
        auto state = payment(10, 50);
        await(state->saveTask(false));
        QCOMPARE(state->typeError(), u"Veuillez sélectionner un mode de paiement"_s);
        QVERIFY(sent(u"POST"_s, u"/documents/10/transactions"_s).isEmpty());
        state->selectType(3);
        QVERIFY(state->typeError().isEmpty());
    }

    void paymentRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("field");
        // The general message goes to the toast, and the first text listed for a field goes next
        // to that field.
        QTest::newRow("422 with field errors") << 422
                                               << QJsonObject { { u"message"_s, u"Données invalides."_s },
                                                      { u"errors"_s, QJsonObject { { u"amount_paid"_s, QJsonArray { u"Le montant est trop élevé."_s } } } } }
                                               << u"Données invalides."_s << u"Le montant est trop élevé."_s;
        QTest::newRow("refused acknowledgement") << 200 << QJsonObject { { u"success"_s, false } } << u"Le paiement n'a pas pu être enregistré."_s << QString();
    }
    void paymentRefusals()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        auto state = payment(10, 50, u"cash"_s);
        QSignalSpy closed(state.get(), &DocumentPaymentState::closeRequested);
        fault(u"POST"_s, u"/documents/10/transactions"_s, Fault::json(status, answer));
        state->setProperty("notes", u"note"_s);
        await(state->saveTask(false));
        QTEST(lastToast().message, "toast");
        QCOMPARE(lastToast().type, int(ZvToasts::Error));
        QTEST(state->fieldErrors().value(u"amount_paid"_s).toString(), "field");
        // After a refusal the form has to be ready for another try: no longer saving, not marked
        // as saved and not asked to close.
        QVERIFY(!state->saving());
        QVERIFY(!state->saved());
        QCOMPARE(closed.size(), 0);
        QCOMPARE(state->amount(), u"50"_s); // inputs stay as typed
        QCOMPARE(state->property("notes").toString(), u"note"_s);
    }

    void paymentTypesUnavailableStillShowsTheForm()
    {
        fault(u"GET"_s, u"/payment-types"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        // The payment types may be cached by an earlier test, in which case the fault on their
        // endpoint would never be reached. The caches are therefore cleared before the form loads.
        m_page->repositories.clearCaches();
        auto state = payment(10, 50);
        QVERIFY(!state->loading());
        QVERIFY(state->types().isEmpty());
        QCOMPARE(lastToast().message, u"Panne"_s);
    }

    void paymentUnauthorizedExpiresTheSession()
    {
        auto state = payment(10, 50, u"cash"_s);
        fault(u"POST"_s, u"/documents/10/transactions"_s, Fault::unauthorized());
        await(state->saveTask(false));
        QTRY_COMPARE(m_page->session.state(), SessionState::signedOut);
        // The saving flag has to be released even when the session ends during the save, or the
        // form would stay blocked.
        QVERIFY(!state->saving());
    }
};

// The .moc file is included after this line because the Q_OBJECT class is defined in this source
// file and not in a header.
ORVANTIS_TEST_MAIN(TestDocumentActions)
#include "tst_document_actions.moc"
