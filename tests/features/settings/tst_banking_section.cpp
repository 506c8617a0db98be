// The banking section of the shop settings: the IBAN and card number rules, the section's load against the stand-in
// (sync states, cards linked or not, failures, overlapping reloads), its list actions, and the account and card forms.

#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/settings/banking/bank_account_form_state.h"
#include "features/settings/banking/bank_card_form_state.h"
#include "features/settings/banking/banking_rules.h"
#include "features/settings/banking/banking_section_state.h"
#include "generated_banking.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace banking_section_cases {

// The item routes are built from the first two by adding an id and an action, as in kAccounts +
// "/12/set-default". Faults and request counts use the same constants, so a path changed here
// changes for both.
const QString kAccounts = u"/api/mobile/shop/bank-accounts"_s;
const QString kCards = u"/api/mobile/shop/bank-cards"_s;
const QString kStatus = u"/api/mobile/bank-sync/status"_s;
const QString kDetect = u"/api/mobile/bank-sync/detect-iban"_s;

// Reading the last entry of an empty list is not allowed, so a run without toasts answers -1
// before last() is reached.
int lastToastType()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? -1 : entries.last().type;
}

// Rows are found by id, so the cases do not depend on the order in which the section lists them. A
// missing id gives an empty map whose values read as false, 0 or empty text: a negated check alone
// does not prove that the row is there.
QVariantMap rowOf(const QVariantList& rows, qint64 id)
{
    for (const QVariant& row : rows) {
        if (row.toMap().value(u"id"_s).toLongLong() == id)
            return row.toMap();
    }
    return {};
}

// Handing the context to the state starts the first load, and that happens in the constructor. A
// data change or a fault meant for the first load must therefore be in the backend before the
// fixture is built; one set after load() reaches only later requests.
struct BankingFixture : PageFixture<BankingSectionState> {
    BankingFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        state->setContext(&context);
    }
    /** Waits for the first load, which the context started; whether it ended without an error. */
    bool load() { return waitUntilLoaded() && !state->hasError(); }
};

/** The open confirmation, once it is there. */
ZvConfirmRequest* openConfirm()
{
    // Gives null both when nothing is open and when the last opened overlay is not a confirmation.
    // The question appears some time after the action that asks it, so callers poll with
    // QTRY_VERIFY before they read its title or close it.
    const QList<ZvOverlayRequest*> open = ZvOverlays::instance()->openRequests();
    return open.isEmpty() ? nullptr : qobject_cast<ZvConfirmRequest*>(open.constLast());
}

} // namespace banking_section_cases

using namespace banking_section_cases;

class TestBankingSection : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init() can replace the whole server, with its data, faults and
    // recorded requests, between two cases.
    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // A bare item that gives the toasts and overlays a host without a window. As a member it
    // outlives the cases, and cleanupTestCase() detaches it before it is destroyed.
    QQuickItem m_host;

    // The counter goes up before it is used, so the files are prefs1.ini, prefs2.ini and so on. A
    // case that builds two fixtures gives each its own file, and nothing stored by one session is
    // read by the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }
    // The body of the latest matching request. When none was sent the object is empty, so a
    // comparison fails with a readable message instead of reading the end of an empty list.
    QJsonObject lastBody(const QString& method, const QString& path) const
    {
        const QList<RecordedRequest> sent = m_backend->requestsTo(method, path);
        return sent.isEmpty() ? QJsonObject() : sent.constLast().json();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Attached once for the whole run, not for each case. cleanupTestCase() detaches in the
        // reverse order.
        ZvToasts::instance()->attachHost(&m_host);
        ZvOverlays::instance()->attachHost(&m_host);
    }
    void cleanupTestCase()
    {
        ZvOverlays::instance()->detachHost(&m_host);
        ZvToasts::instance()->detachHost(&m_host);
    }
    // A fresh data set for each case: the actions change it.
    void init()
    {
        // The server must be listening before a fixture connects to it. If it does not start, the
        // check fails here and Qt Test does not run the case.
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        addBankingSettingsDemo(m_backend->data());
    }
    void cleanup()
    {
        // A case that stops on a failed check can leave a modal or a question open. It would still
        // count in the next case, which expects openCount() to be 0 or 1, so what is left is
        // dismissed while the backend still exists.
        for (ZvOverlayRequest* open : ZvOverlays::instance()->openRequests())
            open->dismiss();
        m_backend.reset();
    }

    // ---- the text rules ----

    void ibanCheck_data()
    {
        // The check puts the first four characters at the end, reads A as 10 up to Z as 35, and
        // wants a remainder of 1 modulo 97. BE68 5390 0754 7034 becomes 539007547034111468,
        // remainder 1. With 7035 at the end the remainder is 28, and with 86 as check digits it is
        // 19, so both are refused. The 14 and 35 character rows lie just outside the lengths from
        // 15 to 34.
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Belgian example") << u"BE68 5390 0754 7034"_s << true;
        QTest::newRow("lower case, no blanks") << u"be68539007547034"_s << true;
        QTest::newRow("last digit changed") << u"BE68 5390 0754 7035"_s << false;
        QTest::newRow("check digits swapped") << u"BE86 5390 0754 7034"_s << false;
        QTest::newRow("14 characters") << u"BE685390075470"_s << false;
        QTest::newRow("German example") << u"DE89 3704 0044 0532 0130 00"_s << true;
        QTest::newRow("British example, letters inside") << u"GB82 WEST 1234 5698 7654 32"_s << true;
        QTest::newRow("French example, letter near the end") << u"FR14 2004 1010 0505 0001 3M02 606"_s << true;
        QTest::newRow("Dutch example") << u"NL91 ABNA 0417 1643 00"_s << true;
        QTest::newRow("letters for check digits") << u"BEXX 5390 0754 7034"_s << false;
        QTest::newRow("punctuation") << u"BE68-5390-0754-7034"_s << false;
        QTest::newRow("35 characters") << u"BE68539007547034000000000000000000A"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void ibanCheck()
    {
        QFETCH(QString, iban);
        QFETCH(bool, valid);
        QCOMPARE(BankingRules::validIban(iban), valid);
    }

    // Three helpers with different duties: cleanIban gives the form that is compared and sent,
    // formatIban the one that is read, in groups of four, and maskedIban the one that hides all
    // but the end. The last two take blanks or lower case as they come, so callers need not clean
    // the text first.
    void ibanTexts()
    {
        QCOMPARE(BankingRules::cleanIban(u" be68 5390\t0754\n7034 "_s), u"BE68539007547034"_s);
        // Pasted from a page or a mail: no-break and narrow no-break spaces are white space too.
        QCOMPARE(BankingRules::cleanIban(u"BE68\u00A05390\u00A00754\u202F7034"_s), u"BE68539007547034"_s);
        // Cleaning comes before checking here, the path a pasted IBAN takes.
        QVERIFY(BankingRules::validIban(BankingRules::cleanIban(u"BE68\u00A05390\u00A00754\u00A07034"_s)));
        QCOMPARE(BankingRules::formatIban(u"be68539007547034"_s), u"BE68 5390 0754 7034"_s);
        // 22 characters make five full groups and a last one of two, without a blank at the end.
        QCOMPARE(BankingRules::formatIban(u"GB82WEST12345698765432"_s), u"GB82 WEST 1234 5698 7654 32"_s);
        QCOMPARE(BankingRules::formatIban(QString()), QString());
        // The three groups of dots are fixed and do not tell the length of the IBAN. A text
        // shorter than four characters is shown whole after them, as with BE6.
        QCOMPARE(BankingRules::maskedIban(u"BE68 5390 0754 7034"_s), u"•••• •••• •••• 7034"_s);
        QCOMPARE(BankingRules::maskedIban(u"BE6"_s), u"•••• •••• •••• BE6"_s);
    }

    // The rows sit on the edges of the prefixes, where a changed bound or order shows. The range
    // from 2221 to 2720 needs four digits, so 222 matches nothing. 622 has to be tried before 62,
    // or Discover would come out as UnionPay. 35 counts only with three more digits: 35281 is JCB
    // and 3528 is nothing yet.
    void cardBrands_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("brand"); // empty: none
        QTest::newRow("2221 lower Mastercard bound") << u"2221"_s << u"Mastercard"_s;
        QTest::newRow("2720 upper Mastercard bound") << u"2720 0000"_s << u"Mastercard"_s;
        QTest::newRow("2220 below the range") << u"2220"_s << QString();
        QTest::newRow("2721 above the range") << u"2721"_s << QString();
        QTest::newRow("222 too short for the range") << u"222"_s << QString();
        QTest::newRow("622 is Discover before UnionPay") << u"622"_s << u"Discover"_s;
        QTest::newRow("62 alone is UnionPay") << u"6200"_s << u"UnionPay"_s;
        QTest::newRow("single 4") << u"4"_s << u"Visa"_s;
        QTest::newRow("Visa with blanks") << u"4000 1234 5678 9012"_s << u"Visa"_s;
        QTest::newRow("34 American Express") << u"34"_s << u"American Express"_s;
        QTest::newRow("36 Diners Club") << u"36"_s << u"Diners Club"_s;
        QTest::newRow("35 and three digits JCB") << u"35281"_s << u"JCB"_s;
        QTest::newRow("35 and two digits nothing") << u"3528"_s << QString();
        QTest::newRow("6011 Discover") << u"6011"_s << u"Discover"_s;
        QTest::newRow("5018 Maestro") << u"5018"_s << u"Maestro"_s;
        QTest::newRow("55 Mastercard") << u"55"_s << u"Mastercard"_s;
        QTest::newRow("no digits") << u"abc"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void cardBrands()
    {
        QFETCH(QString, number);
        QFETCH(QString, brand);
        // detectCardType gives an optional; no brand is turned into an empty string so that the
        // table can hold both results in one text column.
        QCOMPARE(BankingRules::detectCardType(number).value_or(QString()), brand);
    }

    // Formatting keeps the digits, cuts them at sixteen and groups them by four.
    // 4000-1234-5678-9012-345 has 19 digits, so the last three are lost; 400012 gives "4000 12",
    // with the unfinished group left as it is.
    void cardNumberFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("19 digits with dashes") << u"4000-1234-5678-9012-345"_s << u"4000 1234 5678 9012"_s;
        QTest::newRow("partial group") << u"400012"_s << u"4000 12"_s;
        QTest::newRow("letters dropped") << u"4a0b0c0"_s << u"4000"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void cardNumberFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(BankingRules::formatCardNumber(typed), shown);
    }

    // ---- the section ----

    // The demo: a connected account, a synchronised one with its balance, an expired consent matched case aside; cards
    // linked, unlinked and linked to an account that is not the shop's.
    void loadShowsSyncStatesAndCards()
    {
        // Set before the fixture is built, because its first load reads the status. The odd mix of
        // capitals is deliberate: account 14 must still come out as expired below.
        backend().data().update(u"bank_sync_shops"_s, 1, QJsonObject { { u"expired_banks"_s, QJsonArray { u"kbc BRUSSELS"_s } } });
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        QVERIFY(f.state->hasStatus());
        QCOMPARE(f.state->accountCount(), 3);
        QCOMPARE(f.state->defaultLabel(), u"BNP Paribas Fortis"_s);

        const QVariantMap connected = rowOf(f.state->accountRows(), 11);
        QVERIFY(connected.value(u"connected"_s).toBool());
        QVERIFY(!connected.value(u"expired"_s).toBool());
        QCOMPARE(connected.value(u"connectedTooltip"_s).toString(), u"Synchronisation automatique active · dernière synchro le 14/12/2026 07:00"_s);
        QVERIFY(connected.value(u"hasTransactions"_s).toBool());

        // "showTransactions" and "hasTransactions" are separate answers. Account 12 offers the
        // link to its transactions and still has the second one false, so neither can be worked
        // out from the other. It is also synchronised without being "connected".
        const QVariantMap synced = rowOf(f.state->accountRows(), 12);
        QCOMPARE(synced.value(u"masked"_s).toString(), u"•••• •••• •••• 7034"_s);
        QCOMPARE(synced.value(u"iban"_s).toString(), u"BE68 5390 0754 7034"_s);
        QVERIFY(synced.value(u"showTransactions"_s).toBool());
        // Only the presence of the balance and its sign are checked, so the amount in the demo
        // data can change without breaking this case.
        QVERIFY(synced.contains(u"balance"_s));
        QVERIFY(!synced.value(u"balanceNegative"_s).toBool());
        QVERIFY(!synced.value(u"connected"_s).toBool());
        QVERIFY(!synced.value(u"hasTransactions"_s).toBool());

        const QVariantMap expired = rowOf(f.state->accountRows(), 14);
        QVERIFY(expired.value(u"expired"_s).toBool());
        QVERIFY(!expired.value(u"showTransactions"_s).toBool());

        const QVariantMap linked = rowOf(f.state->cardRows(), 21);
        QVERIFY(linked.value(u"linkedInList"_s).toBool());
        QCOMPARE(linked.value(u"linked"_s).toString(), u"BNP Paribas Fortis"_s);
        QCOMPARE(linked.value(u"masked"_s).toString(), u"•••• 4821"_s);
        const QVariantMap unlinked = rowOf(f.state->cardRows(), 23);
        QVERIFY(!unlinked.value(u"linkedInList"_s).toBool());
        QCOMPARE(unlinked.value(u"linked"_s).toString(), u"-"_s);
        QCOMPARE(unlinked.value(u"title"_s).toString(), u"Crédit"_s);
        QVERIFY(!unlinked.value(u"canDelete"_s).toBool());
        // The text in "linked" does not tell whether the account is the shop's: card 24 names
        // Argenta and card 23 shows a dash, yet "linkedInList" is false for both. A view has to
        // read the flag, not the text.
        const QVariantMap foreign = rowOf(f.state->cardRows(), 24);
        QVERIFY(!foreign.value(u"linkedInList"_s).toBool());
        QCOMPARE(foreign.value(u"linked"_s).toString(), u"Argenta"_s);
        QCOMPARE(foreign.value(u"typeLabel"_s).toString(), u"Carte"_s);
    }

    // A flagged account is connected whatever the expired list says; a synchronised account without a token gives no
    // transactions chip.
    void flagWinsOverExpiredAndTokenIsNeeded()
    {
        // The new bank name lets the expired list speak for account 11 too, so its own flag and an
        // expired consent meet on one row.
        backend().data().update(u"settings_bank_accounts"_s, 11, QJsonObject { { u"bank_name"_s, u"KBC Brussels"_s } });
        QJsonObject status = backend().data().record(u"bank_sync_shops"_s, 1);
        QJsonArray accounts = status.value(u"accounts"_s).toArray();
        // The second entry of the status is the one that belongs to account 12. Qt's JSON objects
        // and arrays are values: removing the token changes only the copy, which has to be put
        // back into the array, and the array into the record.
        QJsonObject savings = accounts.at(1).toObject();
        savings.remove(u"token"_s);
        accounts.replace(1, savings);
        backend().data().update(u"bank_sync_shops"_s, 1, QJsonObject { { u"accounts"_s, accounts } });
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        const QVariantMap flagged = rowOf(f.state->accountRows(), 11);
        QVERIFY(flagged.value(u"connected"_s).toBool());
        QVERIFY(!flagged.value(u"expired"_s).toBool());
        QVERIFY(!rowOf(f.state->accountRows(), 12).value(u"showTransactions"_s).toBool());
    }

    // A status that cannot be read: the accounts and cards still show, without sync states but with the account's flag.
    void unreadableStatus()
    {
        // Only the status route fails, and load() still returns true below: the section needs the
        // accounts to load but can do without the status.
        backend().setFault(u"GET"_s, kStatus, Fault::json(500, QJsonObject { { u"message"_s, u"down"_s } }));
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        QVERIFY(!f.state->hasStatus());
        QCOMPARE(f.state->accountCount(), 3);
        QCOMPARE(f.state->cardRows().size(), 4);
        QVERIFY(rowOf(f.state->accountRows(), 11).value(u"connected"_s).toBool());
        QVERIFY(!rowOf(f.state->accountRows(), 12).value(u"showTransactions"_s).toBool());
        // The list of expired banks comes with the status, so without it account 14 cannot be
        // called expired.
        QVERIFY(!rowOf(f.state->accountRows(), 14).value(u"expired"_s).toBool());
    }

    // The two lists do not weigh the same: without the accounts the section is in error, without
    // the cards it loads with an empty card panel. Bodies are raw bytes so that a row can send
    // something that is not JSON.
    void failedLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error"); // empty: the section loads
        QTest::addColumn<int>("cards");
        QTest::newRow("accounts refused with a message") << kAccounts << 500 << QByteArray(R"({"message":"Base indisponible"})") << u"Base indisponible"_s << 0;
        QTest::newRow("accounts unreadable") << kAccounts << 200 << QByteArray("not json") << u"Réponse illisible du serveur."_s << 0;
        QTest::newRow("cards fail: empty panel") << kCards << 500 << QByteArray(R"({"message":"x"})") << QString() << 0;
    }
    void failedLoads()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(int, cards);
        backend().setFault(u"GET"_s, path, Fault::raw(status, body));
        BankingFixture f(backend(), prefsPath());
        (void)f.load();
        // load() is false in the rows that expect an error, so its result is dropped and the state
        // is read directly. Loading has to be over after a failure as well, or the page would wait
        // for ever.
        QVERIFY(!f.state->loading());
        if (error.isEmpty()) {
            QVERIFY(!f.state->hasError());
            QCOMPARE(f.state->cardRows().size(), cards);
            QCOMPARE(f.state->accountCount(), 3);
        } else {
            QVERIFY(f.state->hasError());
            // The row with status 200 carries the unreadable body. The other accounts row compares
            // the server's message word for word.
            if (path == kAccounts && status == 200)
                QVERIFY(!f.state->error().isEmpty()); // the client's own wording for an unreadable answer
            else
                QCOMPARE(f.state->error(), error);
        }
    }

    // A 401 on the load ends the session; a failed silent reload replaces the panels with the error state.
    void expiredSessionAndSilentFailure()
    {
        {
            // The inner block ends the first section and its session before the 401 is set, so the
            // signed-out state checked at the end belongs to the second session alone.
            BankingFixture f(backend(), prefsPath());
            QVERIFY(f.load());
            // Set after the first load succeeded, so that only the silent reload meets it. A
            // silent reload must not hide its failure behind the old rows.
            backend().setFault(u"GET"_s, kAccounts, Fault::json(500, QJsonObject { { u"message"_s, u"panne"_s } }));
            await(f.state->loadNow(true));
            QCOMPARE(f.state->error(), u"panne"_s);
        }
        backend().setFault(u"GET"_s, kAccounts, Fault::unauthorized());
        BankingFixture f(backend(), prefsPath());
        (void)f.load();
        // Polled, because the session may end a little after the load itself has returned.
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // Two overlapping reloads: the older one, answered last, never wins.
    void olderReloadNeverWins()
    {
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        Fault held = Fault::late(600);
        // The fault serves one request only: the older reload is held back and the newer one is
        // answered at once.
        held.times = 1;
        backend().setFault(u"GET"_s, kAccounts, held);
        auto older = f.state->loadNow(true);
        // Two requests are the first load and the older reload. Waiting for the second makes sure
        // that the older one has taken the single fault before the newer one is sent; otherwise
        // the wrong reload could be held.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kAccounts).size(), 2);
        backend().data().remove(u"settings_bank_accounts"_s, 14);
        await(f.state->loadNow(true));
        QCOMPARE(f.state->accountCount(), 2);
        // The late answer has to arrive before the last check means anything. Without this wait
        // the case would end while the older reload was still on its way.
        await(std::move(older));
        QCOMPARE(f.state->accountCount(), 2);
    }

    // A list action: the success toast and a reload; a 200 refusal is an error with its message and changes nothing.
    void listActionOutcomes()
    {
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        // The refusal comes with HTTP 200 and success false, so the outcome has to be read from
        // the body and not from the status code.
        backend().setFault(
            u"POST"_s, kAccounts + u"/12/set-default"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Compte verrouillé"_s } }));
        QVERIFY(!await(f.state->run(
            u"account:12"_s, [&f] { return f.repositories.settings.setDefaultBankAccount(12); }, u"Compte par défaut mis à jour"_s)));
        QCOMPARE(lastToastMessage(), u"Compte verrouillé"_s);
        QCOMPARE(lastToastType(), int(ZvToasts::Error));
        QCOMPARE(f.state->defaultLabel(), u"BNP Paribas Fortis"_s);

        // With the fault gone the same call reaches the data and succeeds, which shows that the
        // refusal left nothing behind that blocks the key "account:12".
        backend().clearFaults();
        QVERIFY(await(f.state->run(
            u"account:12"_s, [&f] { return f.repositories.settings.setDefaultBankAccount(12); }, u"Compte par défaut mis à jour"_s)));
        QCOMPARE(lastToastMessage(), u"Compte par défaut mis à jour"_s);
        // Read straight after the await, without polling: run() must not finish before its reload
        // has brought the new default.
        QCOMPARE(f.state->defaultLabel(), u"Belfius Banque"_s);

        backend().setFault(u"POST"_s, kCards + u"/21/toggle-active"_s, Fault::json(422, QJsonObject { { u"message"_s, u"Carte bloquée"_s } }));
        QVERIFY(!await(f.state->run(
            u"card:21"_s, [&f] { return f.repositories.settings.toggleBankCard(21); }, u"Statut modifié"_s)));
        QCOMPARE(lastToastMessage(), u"Carte bloquée"_s);
        QVERIFY(rowOf(f.state->cardRows(), 21).value(u"isActive"_s).toBool());
    }

    // Toggling asks first, in the words of the account's state; a cancelled question sends nothing. Cards toggle at once.
    void toggleAsksAccordingToState()
    {
        // Account 12 is made inactive so that both wordings are covered: it is asked about
        // reactivation, while account 11, still active, is asked about archiving.
        backend().data().update(u"settings_bank_accounts"_s, 12, QJsonObject { { u"is_active"_s, false } });
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        f.state->toggleAccount(12);
        QTRY_VERIFY(openConfirm());
        QCOMPARE(openConfirm()->title(), u"Réactiver ce compte ?"_s);
        QCOMPARE(openConfirm()->confirmLabel(), u"Réactiver"_s);
        // The answer no. The overlay is waited for until it has closed, and only then are the
        // requests counted.
        openConfirm()->close(false);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QCOMPARE(backend().requestsTo(u"POST"_s, kAccounts + u"/12/toggle-active"_s).size(), 0);

        f.state->toggleAccount(11);
        QTRY_VERIFY(openConfirm());
        QCOMPARE(openConfirm()->title(), u"Archiver ce compte ?"_s);
        openConfirm()->close(true);
        QTRY_COMPARE(lastToastMessage(), u"Compte bancaire désactivé"_s);
        // Polled apart from the toast, since the message can show before the reload has replaced
        // the rows.
        QTRY_VERIFY(!rowOf(f.state->accountRows(), 11).value(u"isActive"_s).toBool());

        f.state->toggleCard(22);
        QTRY_COMPARE(lastToastMessage(), u"Statut modifié"_s);
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    // The transactions link carries the token encoded; the copy puts the IBAN without blanks on the clipboard.
    void transactionsLinkAndCopy()
    {
        QJsonObject status = backend().data().record(u"bank_sync_shops"_s, 1);
        QJsonArray accounts = status.value(u"accounts"_s).toArray();
        QJsonObject savings = accounts.at(1).toObject();
        // The blank, the ampersand, the slash and the question mark each have a meaning of their
        // own in an address. They must come out as %20, %26, %2F and %3F, or the ampersand would
        // cut the token after "a b".
        savings.insert(u"token"_s, u"a b&c/d?e"_s);
        accounts.replace(1, savings);
        backend().data().update(u"bank_sync_shops"_s, 1, QJsonObject { { u"accounts"_s, accounts } });
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        f.state->openTransactions(12);
        QCOMPARE(f.lastLocation(), u"/integrations/bank-sync?account=a%20b%26c%2Fd%3Fe"_s);
        f.state->connectBank();
        QCOMPARE(f.lastLocation(), u"/integrations/bank-sync?connect=1"_s);
        f.state->copyIban(12);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"BE68539007547034"_s);
        QCOMPARE(lastToastMessage(), u"IBAN copié"_s);
    }

    // No account: the tiles' empty values.
    void noAccounts()
    {
        // The fault is used here as a fixed good answer: status 200 with an empty list, which is
        // not an error, so load() must be true.
        backend().setFault(u"GET"_s, kAccounts, Fault::json(200, QJsonObject { { u"success"_s, true }, { u"accounts"_s, QJsonArray() } }));
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        QCOMPARE(f.state->accountCount(), 0);
        QVERIFY(!f.state->hasDefault());
        QCOMPARE(f.state->defaultLabel(), QString());
    }

    // ---- the account form ----

    // Errors as the IBAN is typed: none before 15 characters, invalid check digits, a duplicate at once; the own IBAN
    // of an edited account is no duplicate.
    void accountFormIbanErrors()
    {
        // The form is used without its view. setContext() comes first, then setup() with the
        // accounts to compare against and either the edited account or nullopt for a new one.
        // Duplicates are looked for in that list, not asked from the server.
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        BankAccountFormState form;
        form.setContext(&f.context);
        form.setup(f.state->accountList(), std::nullopt);
        // Twelve characters without the blanks, fewer than fifteen, so the user is still typing
        // and no error shows.
        form.setIban(u"BE71 0961 2345"_s);
        QCOMPARE(form.ibanError(), QString());
        form.setIban(u"BE68 5390 0754 7035"_s);
        QCOMPARE(form.ibanError(), u"IBAN invalide"_s);
        form.setIban(u"be68 5390 0754 7034"_s);
        QCOMPARE(form.ibanError(), u"Cet IBAN existe déjà pour votre boutique par défaut."_s);
        // With the BIC filled in, the duplicate is the only thing left that can make saveBody()
        // return nothing.
        form.setBic(u"GKCCBEBB"_s);
        QVERIFY(!form.saveBody());
        QCOMPARE(form.ibanError(), u"Cet IBAN existe déjà pour votre boutique par défaut."_s);

        BankAccountFormState edit;
        edit.setContext(&f.context);
        // The list given to setup() contains account 12 itself, so its own entry has to be left
        // out of the duplicate check; otherwise no existing account could be saved unchanged.
        edit.setup(f.state->accountList(), f.state->accountById(12));
        QCOMPARE(edit.iban(), u"BE68 5390 0754 7034"_s);
        QVERIFY(edit.saveBody().has_value());
        QCOMPARE(edit.ibanError(), QString());

        BankAccountFormState empty;
        empty.setContext(&f.context);
        empty.setup(f.state->accountList(), std::nullopt);
        // A save checks what typing left alone: the empty IBAN is now invalid, and the missing BIC
        // is named at the same time. saveBody() returns nothing and no request leaves.
        QVERIFY(!empty.saveBody());
        QCOMPARE(empty.ibanError(), u"IBAN invalide"_s);
        QCOMPARE(empty.bicError(), u"Le BIC est obligatoire."_s);
        QCOMPARE(backend().requestsTo(u"POST"_s, kAccounts).size(), 0);
    }

    // A new account's body: the cleaned IBAN, the upper-cased BIC, the first account as default, and the card number
    // only from four digits on.
    void accountFormBody_data()
    {
        // QJsonObject::value() gives Undefined for a key that is not there. A row that expects
        // Undefined therefore asks that "card_number" be left out of the body, not sent empty or
        // null.
        QTest::addColumn<bool>("firstAccount");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QJsonValue>("sentCard");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("three digits not sent") << false << u"123"_s << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("four digits sent") << false << u"4000"_s << QJsonValue(u"4000"_s) << false;
        QTest::newRow("sixteen digits without blanks") << false << u"4000 1234 5678 9012"_s << QJsonValue(u"4000123456789012"_s) << false;
        QTest::newRow("first account is the default") << true << QString() << QJsonValue(QJsonValue::Undefined) << true;
    }
    void accountFormBody()
    {
        QFETCH(bool, firstAccount);
        QFETCH(QString, card);
        QFETCH(QJsonValue, sentCard);
        QFETCH(bool, isDefault);
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        BankAccountFormState form;
        form.setContext(&f.context);
        // An empty list makes this the shop's first account, which is locked as the default. The
        // same form with the demo's accounts starts with the default off and free to change.
        form.setup(firstAccount ? QList<ShopBankAccount>() : f.state->accountList(), std::nullopt);
        QCOMPARE(form.defaultLocked(), firstAccount);
        QCOMPARE(form.isDefault(), firstAccount);
        form.setDefault(false); // refused for the first account
        // The blanks around the name and the BIC, and the lower case of the IBAN and the BIC, are
        // there to be cleaned: the body below must hold none of them.
        form.setBankName(u"  Argenta "_s);
        form.setIban(u"be62 5100 0754 7061"_s);
        form.setBic(u" arspbe22 "_s);
        form.setCardNumber(card);
        QSignalSpy done(&form, &BankAccountFormState::done);
        await(form.saveNow());
        QCOMPARE(done.size(), 1);
        QCOMPARE(lastToastMessage(), u"Enregistré"_s);
        const QJsonObject body = lastBody(u"POST"_s, kAccounts);
        QCOMPARE(body.value(u"iban"_s).toString(), u"BE62510007547061"_s);
        QCOMPARE(body.value(u"bic"_s).toString(), u"ARSPBE22"_s);
        QCOMPARE(body.value(u"bank_name"_s).toString(), u"Argenta"_s);
        QCOMPARE(body.value(u"is_default"_s).toBool(), isDefault);
        QCOMPARE(body.value(u"card_number"_s), sentCard);
    }

    // A synchronised account: its bank fields are locked and the save sends only "is_default"; no delete with transactions.
    void syncedAccountSendsOnlyDefault()
    {
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        BankAccountFormState form;
        form.setContext(&f.context);
        form.setup(f.state->accountList(), f.state->accountById(11));
        QVERIFY(form.locked());
        QVERIFY(!form.canDelete());
        // The whole body is compared, so one extra key fails the case. Account 11 is the default
        // already, which is why true is sent.
        await(form.saveNow());
        QCOMPARE(lastBody(u"PUT"_s, kAccounts + u"/11"_s), (QJsonObject { { u"is_default"_s, true } }));
    }

    // A refused save keeps the form open with its input: a 200 refusal, a 422, and a 401 that ends the session.
    void accountFormSaveFailures_data()
    {
        // An empty toast column marks the 401, where the end of the session is checked instead of
        // a message.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("200 refusal") << 200 << QByteArray(R"({"success":false,"message":"IBAN refusé par la banque"})") << u"IBAN refusé par la banque"_s;
        QTest::newRow("422") << 422 << QByteArray(R"({"message":"Le BIC est invalide."})") << u"Le BIC est invalide."_s;
        QTest::newRow("401") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString();
    }
    void accountFormSaveFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        BankAccountFormState form;
        form.setContext(&f.context);
        form.setup(f.state->accountList(), f.state->accountById(12));
        form.setBankName(u"Belfius"_s);
        // The fault is set after the section has loaded and only on the PUT of account 12, so it
        // meets the save and nothing before it.
        backend().setFault(u"PUT"_s, kAccounts + u"/12"_s, Fault::raw(status, body));
        QSignalSpy done(&form, &BankAccountFormState::done);
        await(form.saveNow());
        QCOMPARE(done.size(), 0);
        QVERIFY(!form.saving());
        QCOMPARE(form.bankName(), u"Belfius"_s);
        if (toast.isEmpty())
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        else
            QCOMPARE(lastToastMessage(), toast);
    }

    // From eight characters the bank is looked up 500 ms after the last change; an answer for an IBAN the field no
    // longer holds is dropped.
    void bankLookup()
    {
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        BankAccountFormState form;
        form.setContext(&f.context);
        form.setup({}, std::nullopt);
        // Eight characters without the blank, enough to plan a lookup. The next change comes at
        // once and restarts the wait, so a single request leaves, with the full IBAN; the count
        // below checks that.
        form.setIban(u"BE68 5390"_s);
        form.setIban(u"BE68 5390 0754 7034"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!form.detectedBank().isEmpty(), 5000);
        QCOMPARE(backend().requestsTo(u"GET"_s, kDetect).size(), 1);
        QVERIFY(!form.bankName().isEmpty());
        // The answer fills the bank name and the BIC, which the user had left empty.
        QCOMPARE(form.bic(), u"GKCCBEBB"_s);

        BankAccountFormState stale;
        stale.setContext(&f.context);
        stale.setup({}, std::nullopt);
        Fault held = Fault::delay(800);
        held.times = 1;
        backend().setFault(u"GET"_s, kDetect, held);
        stale.setIban(u"BE71 0961 2345 6769"_s);
        // Waits until a lookup is under way, so that the next change overtakes it instead of
        // coming before it.
        QTRY_VERIFY_WITH_TIMEOUT(stale.lookingUp(), 5000);
        // Four characters are below the limit of eight, so this change starts no second lookup.
        // Whatever filled the fields afterwards could only be the held answer for the old IBAN.
        stale.setIban(u"BE71"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!stale.lookingUp(), 5000);
        QVERIFY(stale.detectedBank().isEmpty());
        QCOMPARE(stale.bankName(), QString());
        QCOMPARE(stale.bic(), QString());
    }

    // ---- the card form ----

    void cardFormNew()
    {
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        BankCardFormState form;
        form.setContext(&f.context);
        form.setup(f.state->accountList(), std::nullopt);
        // The rules alone would call a single 4 Visa, but the form names no brand for these three
        // digits. They are also one short of the four that a save needs.
        form.setCardNumber(u"400"_s);
        QCOMPARE(form.detectedType(), QString());
        await(form.saveNow());
        QCOMPARE(form.numberError(), u"Indiquez au moins les 4 derniers chiffres."_s);
        QCOMPARE(backend().requestsTo(u"POST"_s, kCards).size(), 0);

        // Eighteen digits are typed and the field keeps sixteen. The new input also takes away the
        // error left by the refused save.
        form.setCardNumber(u"4000 1234 5678 9012 77"_s);
        QCOMPARE(form.numberError(), QString());
        QCOMPARE(form.cardNumber(), u"4000 1234 5678 9012"_s);
        QCOMPARE(form.detectedType(), u"Visa"_s);
        form.setName(u" Carte Visa "_s);
        form.setAccountIdValue(11);
        // An invalid QVariant is what clears the choice. The account set just before must not
        // remain, and the body has to carry an explicit null, which is not the same as leaving the
        // key out.
        form.setAccountIdValue(QVariant()); // cleared
        QSignalSpy done(&form, &BankCardFormState::done);
        await(form.saveNow());
        QCOMPARE(done.size(), 1);
        QCOMPARE(lastToastMessage(), u"Carte enregistrée"_s);
        // The full body is compared: the name is trimmed, the number goes without blanks, and a
        // holder that was never filled in is sent as empty text.
        QCOMPARE(lastBody(u"POST"_s, kCards),
            (QJsonObject { { u"name"_s, u"Carte Visa"_s }, { u"card_holder"_s, u""_s }, { u"bank_account_id"_s, QJsonValue::Null },
                { u"card_number"_s, u"4000123456789012"_s } }));
    }

    void cardFormEditAndRefusal()
    {
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        BankCardFormState form;
        form.setContext(&f.context);
        // The first card is number 21, linked to account 11, as the PUT path and the checks below
        // rely on.
        form.setup(f.state->accountList(), f.state->cardList().constFirst());
        QCOMPARE(form.lastFour(), u"4821"_s);
        QCOMPARE(form.accountIdValue().toLongLong(), 11);
        // A refusal without a message has nothing of the server's to show, so the toast falls back
        // to the plain "Erreur".
        backend().setFault(u"PUT"_s, kCards + u"/21"_s, Fault::json(200, QJsonObject { { u"success"_s, false } }));
        QSignalSpy done(&form, &BankCardFormState::done);
        await(form.saveNow());
        QCOMPARE(done.size(), 0);
        QCOMPARE(lastToastMessage(), u"Erreur"_s);
        QVERIFY(!form.saving());
        backend().clearFaults();
        // The same form saves again after the refusal, without a new setup(). The number was not
        // touched, so the body must leave "card_number" out.
        await(form.saveNow());
        QCOMPARE(done.size(), 1);
        const QJsonObject body = lastBody(u"PUT"_s, kCards + u"/21"_s);
        QVERIFY(!body.contains(u"card_number"_s));
        QCOMPARE(body.value(u"bank_account_id"_s).toInteger(), 11);
        // One choice for each of the shop's three accounts, with the IBAN in its readable form as
        // the second line.
        QCOMPARE(form.accountChoices().size(), 3);
        QCOMPARE(form.accountChoices().constFirst().toMap().value(u"subtitle"_s).toString(), u"BE51 0017 5123 4562"_s);
    }

    // The section's modal: a saved form closes it with true and the section reloads; a dismissed one changes nothing.
    void accountModalReloadsOnSave()
    {
        BankingFixture f(backend(), prefsPath());
        QVERIFY(f.load());
        // The task ends only after the modal has closed, so it is kept and awaited at the end.
        // Awaiting it here would wait for a form that nobody has filled in.
        auto opened = f.state->openAccountNow(std::nullopt);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
        auto* modal = qobject_cast<ZvModalRequest*>(ZvOverlays::instance()->openRequests().constFirst());
        QVERIFY(modal);
        // The section hands the form to the view through the modal's properties, and the case
        // takes it from there under the same key.
        auto* form = modal->properties().value(u"form"_s).value<BankAccountFormState*>();
        QVERIFY(form);
        QVERIFY(!form->editMode());
        form->setIban(u"BE62 5100 0754 7061"_s);
        form->setBic(u"ARSPBE22"_s);
        // The save has to be complete before the modal closes, because closing with true starts
        // the reload that must find the new account.
        await(form->saveNow());
        modal->close(true); // what the view does on done
        // Includes the reload, so the count can be read at once: the demo's three accounts and the
        // new one.
        await(std::move(opened));
        QCOMPARE(f.state->accountCount(), 4);
    }
};

// The class is declared with Q_OBJECT in a source file and not in a header, so the moc output has
// to be included at the end, after the class is complete.
ORVANTIS_TEST_MAIN(TestBankingSection)
#include "tst_banking_section.moc"
