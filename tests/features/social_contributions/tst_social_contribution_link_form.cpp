// The link forms against the stand-in: the first search at opening, one search 400 ms after the field's report
// (none for the reports it replaced), a slow older answer never replacing a newer one, the chosen result kept, the
// link sent with its id, and a 401 ending the session; the "Créer un paiement" tab's body (card or account, notes
// trimmed away), its refusals before sending, and a refused answer keeping the form open.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/social_contributions/social_contribution_link_form_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_social_contribution_link_form {

const QString kBase = u"/api/mobile/social-contributions"_s;
const QString kInline = u"/api/mobile/social-contributions/transactions/create-inline"_s;

// An empty list gives an empty string, so a comparison with an expected text fails cleanly instead
// of last() being called on an empty list.
QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

/** The link form of instalment 8; `start` opens it on a kind and waits for the first search and, for a
 *  transaction, for the payment tab's three option reads too, so that no read arrives after the test counts. */
struct LinkFixture : PageFixture<SocialContributionLinkFormState> {
    using PageFixture::PageFixture;
    bool start(const QString& kind)
    {
        // The kind and the instalment go in before the opening, because the first search is sent
        // at once and its path depends on the kind.
        state->setKind(kind);
        state->setInstallmentId(8);
        // A spy counts only what is emitted after its construction, and the option reads may
        // answer before the first search does, so it is attached before the form opens.
        QSignalSpy options(state->payment(), &SocialContributionMarkPaidFormState::optionsLoaded);
        if (!openUntil(&SocialContributionLinkFormState::searched))
            return false;
        // A document returns at once without looking at the options. A transaction needs one
        // emission for each of the three lists, and gives false after 10 seconds.
        return kind == u"document" || QTest::qWaitFor([&] { return options.size() >= 3; }, 10000);
    }
};

class TestSocialContributionLinkForm : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    // One directory serves the whole class and is removed with it; the rows are kept apart by the
    // file names.
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // The counter is raised before use, giving prefs1.ini, prefs2.ini and so on. No two fixtures
    // share a file, so what one session stores cannot reach the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Runs before each data row, not only once per function. Recorded requests and faults
    // therefore start from nothing, which the exact counts below rely on.
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    // Runs after the test function has returned, when its local fixture is already destroyed. The
    // fixture's reference to the backend thus stays valid for its whole life.
    void cleanup() { m_backend.reset(); }

    void searchesAndLinks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<QString>("linkPath");
        QTest::addColumn<QString>("key");
        QTest::newRow("transaction") << u"transaction"_s << kBase + u"/transactions/search"_s << kBase + u"/installments/8/link-transaction"_s
                                     << u"transaction_id"_s;
        QTest::newRow("document") << u"document"_s << kBase + u"/documents/search"_s << kBase + u"/installments/8/link-document"_s << u"document_id"_s;
    }
    void searchesAndLinks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, searchPath);
        QFETCH(QString, linkPath);
        QFETCH(QString, key);
        LinkFixture f(*m_backend, prefsPath());
        QVERIFY(f.start(kind));
        QCOMPARE(m_backend->requestsTo(u"GET"_s, searchPath).size(), 1);
        // The opening search carries an empty text and still brings rows, one of which is chosen
        // below.
        QVERIFY(m_backend->requestsTo(u"GET"_s, searchPath).first().queryValue(u"q").isEmpty());
        QVERIFY(!f.state->results().isEmpty());
        const qint64 chosen = f.state->results().first().toMap().value(u"id"_s).toLongLong();
        // Chosen before the second search, so that the later check shows the choice surviving a
        // replaced result list.
        f.state->choose(chosen);
        // A burst of reports: one search, for the last text.
        QSignalSpy searched(f.state.get(), &SocialContributionLinkFormState::searched);
        // Both reports come without a return to the event loop, so the delay for "a" cannot run
        // out between them. The total is then 2 requests: the opening one and the one for "ab".
        f.state->searchTyped(u"a"_s);
        f.state->searchTyped(u"ab"_s);
        QVERIFY(searched.wait(10000));
        QCOMPARE(m_backend->requestsTo(u"GET"_s, searchPath).size(), 2);
        QCOMPARE(m_backend->requestsTo(u"GET"_s, searchPath).last().queryValue(u"q"), u"ab"_s);
        QCOMPARE(f.state->chosenIdValue(), chosen);
        QSignalSpy linked(f.state.get(), &SocialContributionLinkFormState::linked);
        f.state->link();
        QVERIFY(linked.wait(10000));
        const QList<RecordedRequest> sent = m_backend->requestsTo(u"POST"_s, linkPath);
        QCOMPARE(sent.size(), 1);
        // toInteger() gives 0 for a JSON string, so this also requires the id to be sent as a
        // number.
        QCOMPARE(QJsonDocument::fromJson(sent.first().body).object().value(key).toInteger(), chosen);
    }

    void aSlowOlderSearchNeverWins()
    {
        LinkFixture f(*m_backend, prefsPath());
        QVERIFY(f.start(u"document"_s));
        const QString path = kBase + u"/documents/search"_s;
        m_backend->setFault(u"GET"_s, path, Fault::late(800));
        QSignalSpy searched(f.state.get(), &SocialContributionLinkFormState::searched);
        f.state->searchTask(u"old"_s);
        m_backend->clearFaults();
        // The newer answer is recognised by its empty list, since the ordinary document search
        // returns rows.
        m_backend->setFault(u"GET"_s, path, Fault::json(200, QJsonObject { { u"documents"_s, QJsonArray {} } }));
        f.state->searchTask(u"new"_s);
        QVERIFY(searched.wait(10000));
        QVERIFY(f.state->results().isEmpty());
        // This wait is meant to run out: 1500 ms outlasts the 800 ms given to the late answer, and
        // a second emission within it would fail the test.
        QVERIFY(!searched.wait(1500));
        QCOMPARE(searched.size(), 1);
        QVERIFY(f.state->results().isEmpty());
    }

    void nothingChosenSendsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("toast");
        QTest::newRow("transaction") << u"transaction"_s << u"Rechercher une transaction"_s;
        QTest::newRow("document") << u"document"_s << u"Rechercher un document..."_s;
    }
    void nothingChosenSendsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, toast);
        LinkFixture f(*m_backend, prefsPath());
        QVERIFY(f.start(kind));
        // Counted once the opening reads are over, so the equality below covers requests to every
        // path, not just the link's.
        const int before = m_backend->requests().size();
        f.state->link();
        // Read straight after link() with no waiting: the refusal has to happen inside the call,
        // with a text that depends on the kind.
        QCOMPARE(lastToast(), toast);
        QVERIFY(!f.state->acting());
        QCOMPARE(m_backend->requests().size(), before);
    }

    void createAndLink_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("account");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("json"); // empty: refused before sending
        // "1234,56" becomes 1234.56. Type 2 sends account 11 and leaves out card 21 although both
        // are chosen, and the notes lose their outer spaces to become the reason.
        QTest::newRow("account, notes trimmed")
            << u"1234,56"_s << qint64(2) << qint64(11) << qint64(21) << u"  Cotisation Q1  "_s
            << uR"({"amount":1234.56,"bank_account_id":11,"date":"2026-03-05","installment_id":8,"payment_type_id":2,"reason":"Cotisation Q1"})"_s;
        // Type 3 turns it round: card 21 is sent and account 11 left out. Notes made only of
        // spaces trim to nothing, and the reason key disappears rather than being sent empty.
        QTest::newRow("card type: the card, no account") << u"50"_s << qint64(3) << qint64(11) << qint64(21) << u"   "_s
                                                         << uR"({"amount":50,"bank_card_id":21,"date":"2026-03-05","installment_id":8,"payment_type_id":3})"_s;
        QTest::newRow("amount emptied") << QString() << qint64(2) << qint64(11) << qint64(0) << QString() << QString();
        // Zero reads as a number but is refused with the same toast as an empty field.
        QTest::newRow("zero") << u"0,00"_s << qint64(2) << qint64(11) << qint64(0) << QString() << QString();
    }
    void createAndLink()
    {
        QFETCH(QString, amount);
        QFETCH(qint64, type);
        QFETCH(qint64, account);
        QFETCH(qint64, card);
        QFETCH(QString, notes);
        QFETCH(QString, json);
        LinkFixture f(*m_backend, prefsPath());
        // The amount may be given before the form opens; 412.5 is shown with a comma and two
        // decimals.
        f.state->prefillAmount(412.5);
        QCOMPARE(f.state->payment()->amountText(), u"412,50"_s);
        QSignalSpy loaded(f.state->payment(), &SocialContributionMarkPaidFormState::optionsLoaded);
        QVERIFY(f.start(u"transaction"_s));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 3, 10000);
        // The default payment type is chosen once the types are read.
        QVERIFY(f.state->payment()->paymentTypeIdValue() > 0);
        f.state->setMode(1);
        f.state->payment()->setAmountText(amount);
        f.state->payment()->setDate(QDate(2026, 3, 5));
        f.state->payment()->choosePaymentType(type);
        // The account and the card are both set whatever the type, so the body shows which of them
        // the type lets through.
        f.state->payment()->chooseBankAccount(account);
        f.state->payment()->chooseBankCard(card);
        f.state->setNotes(notes);
        // A refused row ends here: the toast is there at once, the form is not left busy, and no
        // request reached the create path.
        if (json.isEmpty()) {
            f.state->createAndLink();
            QCOMPARE(lastToast(), u"Le montant et la date sont requis"_s);
            QVERIFY(!f.state->acting());
            QVERIFY(m_backend->requestsTo(u"POST"_s, kInline).isEmpty());
            return;
        }
        QSignalSpy linked(f.state.get(), &SocialContributionLinkFormState::linked);
        f.state->createAndLink();
        QVERIFY(linked.wait(10000));
        const QList<RecordedRequest> sent = m_backend->requestsTo(u"POST"_s, kInline);
        QCOMPARE(sent.size(), 1);
        // The body is parsed and written again in compact form. QJsonObject keeps its keys sorted,
        // so the expected text lists them alphabetically whatever order they were sent in.
        QCOMPARE(QString::fromUtf8(QJsonDocument(QJsonDocument::fromJson(sent.first().body).object()).toJson(QJsonDocument::Compact)), json);
        // Switching tabs keeps what was typed.
        f.state->setMode(0);
        f.state->setMode(1);
        // The comparison is with the untrimmed text: trimming applies to the body sent, not to
        // what the field holds.
        QCOMPARE(f.state->notes(), notes);
    }

    void aRefusalKeepsTheFormOpen_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("link") << false;
        QTest::newRow("create and link") << true;
    }
    void aRefusalKeepsTheFormOpen()
    {
        QFETCH(bool, create);
        LinkFixture f(*m_backend, prefsPath());
        QVERIFY(f.start(u"transaction"_s));
        // The refusal travels in an HTTP 200, so the state must look at the success flag and not
        // only at the status code. Its message is what the toast shows.
        const QJsonObject refusal { { u"success"_s, false }, { u"message"_s, u"Transaction déjà liée"_s } };
        m_backend->setFault(u"POST"_s, create ? kInline : kBase + u"/installments/8/link-transaction"_s, Fault::json(200, refusal));
        QSignalSpy failed(f.state.get(), &SocialContributionLinkFormState::linkFailed);
        QSignalSpy linked(f.state.get(), &SocialContributionLinkFormState::linked);
        if (create) {
            f.state->setMode(1);
            // Only the amount is typed. The date and payment type come from the form's own
            // defaults; without a date the local refusal would show its toast and no request would
            // be sent.
            f.state->payment()->setAmountText(u"10"_s);
            f.state->createAndLink();
        } else {
            f.state->choose(f.state->results().first().toMap().value(u"id"_s).toLongLong());
            f.state->link();
        }
        QVERIFY(failed.wait(10000));
        QCOMPARE(lastToast(), u"Transaction déjà liée"_s);
        // The form must be free again after the failure, or the user could not try a second time.
        QVERIFY(!f.state->acting());
        QCOMPARE(linked.size(), 0);
    }

    void unauthorizedEndsTheSession()
    {
        m_backend->setFault(u"GET"_s, kBase + u"/transactions/search"_s, Fault::unauthorized());
        LinkFixture f(*m_backend, prefsPath());
        // The context is set directly instead of through start(), since the test waits for the
        // session to end and not for a finished search. No kind is set, so it relies on the form
        // searching transactions by default.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestSocialContributionLinkForm)
} // namespace tst_social_contribution_link_form
#include "tst_social_contribution_link_form.moc"
