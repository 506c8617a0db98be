// The justification modal's state against the stand-in: the tab a mode opens, the declaration chosen by default with
// its amount and penalties, amounts typed with blanks and commas, the balance's allocation preview, validation, the
// answers of a save (a refusal, a 401, no message) and a second Enter while a save runs.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "features/bank/bank_justify_state.h"
#include "features/bank/bank_quick_justify.h"
#include "features/bank/bank_sync_page_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Reasons are saved to the justify route, while the declaration and the balance both go to
// justify-vat and are told apart by the mode in the body. The GET feeds those two tabs with
// declarations and the balance.
const QString kJustifyVatOptions = u"/api/mobile/bank-sync/vat-options"_s;
const QString kJustifyReason = u"/api/mobile/bank-sync/justify"_s;
const QString kJustifyVat = u"/api/mobile/bank-sync/justify-vat"_s;

// Builds one declaration as the backend sends it. The reste is a raw JSON value because tests pass
// both numbers and text such as "180,00". The payee flag is set apart from it, so a reste of 0
// does not by itself mark the declaration as paid.
QJsonObject bankJustifyDeclaration(qint64 id, const QString& period, const QJsonValue& reste, bool paid = false)
{
    return QJsonObject { { u"id"_s, id }, { u"periode"_s, period }, { u"reste"_s, reste }, { u"payee"_s, paid } };
}

// Wraps the declarations in a successful options answer. The solde block is fixed at 1200 whatever
// the declarations add up to, so a test can tell the balance shown from a sum of their restes.
QJsonObject bankJustifyOptions(const QJsonArray& declarations)
{
    return QJsonObject { { u"success"_s, true }, { u"solde"_s, QJsonObject { { u"du"_s, 1200 }, { u"credit"_s, 0 }, { u"regle"_s, 0 }, { u"solde"_s, 1200 } } },
        { u"declarations"_s, declarations } };
}

struct BankJustifyFixture : PageFixture<BankJustifyState> {
    BankJustifyFixture(StandInBackend& backend, const QString& prefsPath, double amount, const QString& mode, bool incoming = false)
        : PageFixture(backend, prefsPath)
    {
        state->setLineId(42);
        state->setAmount(amount);
        state->setIncoming(incoming);
        state->setMode(mode);
        state->setContext(&context);
    }
};

// A body that is not a JSON object gives an empty object here, on which every contains() is false.
// Tests that check for a missing key therefore also check a value that must be there, such as the
// mode.
QJsonObject bankJustifyBody(const RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

/** The justification modal of one bank line. */
class TestBankJustify : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;
    // The counter goes up before it is used, giving prefs1.ini, prefs2.ini and so on. Each call
    // names a new file, so preferences written under one fixture are not read by the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Reads the newest toast from the shared instance, which init() does not empty, so older
    // messages may sit before it. An empty list gives an empty string because last() needs at
    // least one entry.
    [[nodiscard]] static QString lastToast()
    {
        const auto entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? QString() : entries.last().message;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
        // without a backend or the attached dialogs.
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test runs this before each test function and again before each data row. Counts of
    // requests and calls to last() therefore speak of the current row alone, and an answer set by
    // one row cannot serve another.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // Blanks are dropped as thousands separators, and both the comma and the point are read as the
    // decimal mark. Text that is no number gives 0 instead of an error, which the save then
    // refuses as an amount not above zero.
    void parsesAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("blank and comma") << u"1 234,56"_s << 1234.56;
        QTest::newRow("thousands and half") << u"1 000,5"_s << 1000.5;
        QTest::newRow("point") << u"150.00"_s << 150.0;
        QTest::newRow("letters") << u"abc"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void parsesAmounts()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero:
        // the last two rows need exactly 0.
        QCOMPARE(bankJustifyParse(text), value);
    }

    // The payment is spread over the declarations in list order, each taking at most what it owes.
    // With 1000 against 600, 300 and 200, the first two are paid in full and the third gets the
    // 100 left. Money that no declaration takes becomes one last unassigned row.
    void allocatesTheBalance_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QList<double>>("owed");
        QTest::addColumn<QList<double>>("rows");
        QTest::addColumn<bool>("unassigned");
        QTest::newRow("three declarations") << 1000.0 << QList<double> { 600, 300, 200 } << QList<double> { 600, 300, 100 } << false;
        QTest::newRow("one declaration, rest unassigned") << 1000.0 << QList<double> { 600 } << QList<double> { 600, 400 } << true;
        // A declaration owing 0 gets no row at all, not a row of 0. The 500 thus gives 200 to the
        // second declaration and leaves 300 unassigned.
        QTest::newRow("closed declaration skipped") << 500.0 << QList<double> { 0, 200 } << QList<double> { 200, 300 } << true;
        QTest::newRow("nothing paid") << 0.0 << QList<double> { 600 } << QList<double> {} << false;
    }
    void allocatesTheBalance()
    {
        QFETCH(double, paid);
        QFETCH(QList<double>, owed);
        QFETCH(QList<double>, rows);
        QFETCH(bool, unassigned);
        QList<QJsonObject> declarations;
        // The list's size is read before the append, so ids and periods both count from 1: the
        // first is 1 and T1, the second 2 and T2.
        for (double reste : owed)
            declarations.append(bankJustifyDeclaration(declarations.size() + 1, u"T%1"_s.arg(declarations.size() + 1), reste));
        const QList<BankAllocationRow> got = bankJustifyAllocation(paid, declarations);
        QList<double> amounts;
        for (const BankAllocationRow& row : got)
            amounts.append(row.amount);
        QCOMPARE(amounts, rows);
        // The emptiness test comes first because paying 0 gives no rows, and last() may not be
        // called on an empty list.
        QCOMPARE(!got.isEmpty() && got.last().unassigned, unassigned);
    }

    // Two modes have a tab of their own. An empty mode and one the state does not know, such as
    // "virement", both fall back to tab 0, the free reason.
    void modeOpensItsTab_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("tab");
        QTest::newRow("none") << QString() << 0;
        QTest::newRow("other") << u"virement"_s << 0;
        QTest::newRow("declaration") << u"declaration"_s << 1;
        QTest::newRow("solde") << u"solde"_s << 2;
    }
    void modeOpensItsTab()
    {
        QFETCH(QString, mode);
        QFETCH(int, tab);
        // The answer is set before the fixture is built, since building it is enough to start the
        // fetch on the tabs that need options.
        m_backend.setFault(u"GET"_s, kJustifyVatOptions, Fault::json(200, bankJustifyOptions({ bankJustifyDeclaration(1, u"T1"_s, 600) })));
        BankJustifyFixture f(m_backend, prefsPath(), 250, mode);
        QCOMPARE(f.state->tab(), tab);
        // The balance field starts from the line's own amount whichever tab opens, written with a
        // point and two decimals: 250 becomes "250.00".
        QCOMPARE(f.state->balanceAmount(), u"250.00"_s);
        // The reason tab has no use for declarations, so opening it asks the backend for nothing.
        // Waiting for options here would run into the timeout.
        if (tab == 0) {
            QVERIFY(m_backend.requestsTo(u"GET"_s, kJustifyVatOptions).isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(f.state->optionsLoaded(), 10000);
        // The balance shown comes from the answer's solde block, 1200, and neither from the line's
        // 250 nor from the 600 owed on the declaration.
        QCOMPARE(f.state->balanceText(), opsMoney(1200));
    }

    // The first declaration that still owes something is chosen. Its amount is the smaller of the
    // line and the reste, and what the line holds beyond the reste is proposed as penalties.
    void declarationDefaults_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QJsonArray>("declarations");
        QTest::addColumn<qint64>("chosen");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<double>("penalties");
        QTest::addColumn<QString>("hint");
        // T1 owes 0 and is passed over. T2 owes 180, sent as text with a comma, so a line of 200
        // declares "180.00" and leaves 200 - 180 = 20 as penalties.
        QTest::newRow("first open, excess as penalties")
            << 200.0 << QJsonArray { bankJustifyDeclaration(1, u"T1"_s, 0), bankJustifyDeclaration(2, u"T2"_s, u"180,00"_s) } << qint64(2) << u"180.00"_s
            << 20.0 << u"Reste %1"_s.arg(opsMoney(180));
        // The line is smaller than the debt, so the amount stops at 100 and there are no
        // penalties. The hint still gives the full 250 owed, not the 150 that would be left after
        // this payment.
        QTest::newRow("capped at the line") << 100.0 << QJsonArray { bankJustifyDeclaration(5, u"T1"_s, 250) } << qint64(5) << u"100.00"_s << 0.0
                                            << u"Reste %1"_s.arg(opsMoney(250));
        // With no open declaration the paid one is chosen all the same. It is given the whole 75
        // as its amount, not as penalties, and the hint says that nothing is owed.
        QTest::newRow("owes nothing") << 75.0 << QJsonArray { bankJustifyDeclaration(7, u"T1"_s, 0, true) } << qint64(7) << u"75.00"_s << 0.0
                                      << u"Rien à payer sur cette déclaration."_s;
    }
    void declarationDefaults()
    {
        QFETCH(double, amount);
        QFETCH(QJsonArray, declarations);
        QFETCH(qint64, chosen);
        QFETCH(QString, declared);
        QFETCH(double, penalties);
        QFETCH(QString, hint);
        m_backend.setFault(u"GET"_s, kJustifyVatOptions, Fault::json(200, bankJustifyOptions(declarations)));
        // The answer carries no message on purpose, so the toast checked below has to be the
        // state's own text.
        m_backend.setFault(u"POST"_s, kJustifyVat, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        BankJustifyFixture f(m_backend, prefsPath(), amount, u"declaration"_s);
        // The defaults are worked out from the fetched declarations, so none of them can be read
        // before the options are in.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->optionsLoaded(), 10000);
        QCOMPARE(f.state->declarationId().toLongLong(), chosen);
        QCOMPARE(f.state->declarationAmount(), declared);
        QCOMPARE(f.state->penalties(), penalties);
        QCOMPARE(f.state->remainingHint(), hint);

        // The spy has to be in place before the save starts, as it records nothing emitted
        // earlier. await then runs the save through to its end, which is why the signal count is
        // read directly.
        QSignalSpy saved(f.state.get(), &BankJustifyState::saved);
        await(f.state->saveTask());
        QCOMPARE(saved.count(), 1);
        QTRY_COMPARE(lastToast(), u"Paiement TVA enregistré."_s);
        const QJsonObject body = bankJustifyBody(m_backend.requestsTo(u"POST"_s, kJustifyVat).last());
        QCOMPARE(body.value(u"mode"_s).toString(), u"declaration"_s);
        QCOMPARE(body.value(u"montant"_s).toString(), declared);
        QCOMPARE(body.value(u"tx_id"_s).toInteger(), 42);
        // The penalties key is left out when there are none, not sent as zero. Amounts travel as
        // text with a point and two decimals, and the one row with penalties expects "20.00".
        QCOMPARE(body.contains(u"amende_interets"_s), penalties > 0);
        if (penalties > 0)
            QCOMPARE(body.value(u"amende_interets"_s).toString(), u"20.00"_s);
    }

    void balanceSendsNoDeclaration()
    {
        m_backend.setFault(u"GET"_s, kJustifyVatOptions, Fault::json(200, bankJustifyOptions({ bankJustifyDeclaration(1, u"T1"_s, 600) })));
        m_backend.setFault(u"POST"_s, kJustifyVat, Fault::json(200, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Imputé"_s } }));
        BankJustifyFixture f(m_backend, prefsPath(), 1000, u"solde"_s);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->optionsLoaded(), 10000);
        // The line's 1000 covers the 600 owed and leaves 400, hence one row for the declaration
        // and one unassigned.
        QCOMPARE(f.state->allocation().size(), 2);
        // Typed with a blank and a comma, the amount has to leave as "1000.50". This also shows
        // that the sent value is the edited one and not the line's 1000.
        f.state->setBalanceAmount(u"1 000,5"_s);
        await(f.state->saveTask());
        QTRY_COMPARE(lastToast(), u"Imputé"_s);
        const QJsonObject body = bankJustifyBody(m_backend.requestsTo(u"POST"_s, kJustifyVat).last());
        QCOMPARE(body.value(u"mode"_s).toString(), u"solde"_s);
        QCOMPARE(body.value(u"montant"_s).toString(), u"1000.50"_s);
        // The amount goes to the balance as a whole, so no declaration is named. The part above
        // the 600 owed is not turned into penalties either, unlike on the declaration tab.
        QVERIFY(!body.contains(u"declaration_id"_s));
        QVERIFY(!body.contains(u"amende_interets"_s));
    }

    // Blanks alone do not count as a reason. "abc" is read as 0, so it meets the same refusal as a
    // typed "0", on the balance and on the declaration alike.
    void validationSendsNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("blank reason") << u"motif"_s << u"   "_s << u"Indiquez un motif."_s;
        QTest::newRow("letters as balance") << u"solde"_s << u"abc"_s << u"Indiquez un montant supérieur à zéro."_s;
        QTest::newRow("zero on a declaration") << u"declaration"_s << u"0"_s << u"Indiquez un montant supérieur à zéro."_s;
    }
    void validationSendsNothing()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        m_backend.setFault(u"GET"_s, kJustifyVatOptions, Fault::json(200, bankJustifyOptions({ bankJustifyDeclaration(1, u"T1"_s, 600) })));
        BankJustifyFixture f(m_backend, prefsPath(), 100, mode);
        // The reason tab does not fetch options, so there is nothing to wait for. On the two
        // others the wait comes before the typing, because the default amounts depend on the
        // answer.
        if (mode != u"motif"_s)
            QTRY_VERIFY_WITH_TIMEOUT(f.state->optionsLoaded(), 10000);
        if (mode == u"motif"_s)
            f.state->setMotif(typed);
        else if (mode == u"solde"_s)
            f.state->setBalanceAmount(typed);
        else
            f.state->setDeclarationAmount(typed);
        QSignalSpy saved(f.state.get(), &BankJustifyState::saved);
        // A save refused by validation still runs to its end: it leaves its error in the modal,
        // clears the saving flag and emits no saved signal, so the user can correct the field and
        // try again.
        await(f.state->saveTask());
        QCOMPARE(f.state->saveError(), error);
        QVERIFY(!f.state->saving());
        QCOMPARE(saved.count(), 0);
        QVERIFY(m_backend.requestsTo(u"POST"_s, kJustifyReason).isEmpty());
        QVERIFY(m_backend.requestsTo(u"POST"_s, kJustifyVat).isEmpty());
    }

    // A refusal sent with status 200 and an outright server error end alike: the modal stays open
    // with the backend's message. What counts is success in the body, not the status alone.
    void reasonAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("error");
        QTest::newRow("no message") << 200 << QJsonObject { { u"success"_s, true } } << true << QString();
        QTest::newRow("refused") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Ligne verrouillée"_s } } << false << u"Ligne verrouillée"_s;
        QTest::newRow("server error") << 500 << QJsonObject { { u"message"_s, u"Panne"_s } } << false << u"Panne"_s;
    }
    void reasonAnswers()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, closes);
        QFETCH(QString, error);
        m_backend.setFault(u"POST"_s, kJustifyReason, Fault::json(status, answer));
        BankJustifyFixture f(m_backend, prefsPath(), 100, u"motif"_s);
        // The blanks around the reason are trimmed in the request alone. The field keeps the text
        // as typed, so a refused save does not change what the user sees.
        f.state->setMotif(u"  Frais bancaires "_s);
        QSignalSpy saved(f.state.get(), &BankJustifyState::saved);
        await(f.state->saveTask());
        QCOMPARE(saved.count(), closes ? 1 : 0);
        QCOMPARE(f.state->saveError(), error);
        QVERIFY(!f.state->saving());
        QCOMPARE(f.state->motif(), u"  Frais bancaires "_s);
        QCOMPARE(bankJustifyBody(m_backend.requestsTo(u"POST"_s, kJustifyReason).last()).value(u"label"_s).toString(), u"Frais bancaires"_s);
        if (closes)
            QTRY_COMPARE(lastToast(), u"Justification enregistrée."_s);
    }

    // A 401 ends the session instead of showing an error in the modal, so saveError stays empty.
    // The session state is polled, as it may change after the save has returned.
    void unauthorisedSaveExpiresTheSession()
    {
        m_backend.setFault(u"POST"_s, kJustifyReason, Fault::unauthorized());
        BankJustifyFixture f(m_backend, prefsPath(), 100, u"motif"_s);
        f.state->setMotif(u"Frais"_s);
        await(f.state->saveTask());
        QTRY_VERIFY(!(f.session.state() == SessionState::signedIn));
        QCOMPARE(f.state->saveError(), QString());
    }

    void secondEnterWhileSavingSendsOnce()
    {
        // The delay keeps the first save waiting for its answer. The two calls follow each other
        // without a turn of the event loop, so the state must mark itself as saving before save()
        // first returns.
        m_backend.setFault(u"POST"_s, kJustifyReason, Fault::delay(300));
        BankJustifyFixture f(m_backend, prefsPath(), 100, u"motif"_s);
        f.state->setMotif(u"Frais"_s);
        QSignalSpy saved(f.state.get(), &BankJustifyState::saved);
        f.state->save();
        f.state->save();
        // Either outcome ends the wait, because the test is about the number of requests sent and
        // not about what the backend makes of them.
        QTRY_VERIFY_WITH_TIMEOUT(saved.count() == 1 || !f.state->saveError().isEmpty(), 10000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kJustifyReason).size(), 1);
    }

    // The direction of the line picks the preset list, five for outgoing and four for incoming.
    // The removal depends only on the line already having a reason.
    void quickMenuEntries_data()
    {
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<QString>("justification");
        QTest::addColumn<int>("presets");
        QTest::addColumn<bool>("removal");
        QTest::newRow("outgoing, no reason") << false << QString() << 5 << false;
        QTest::newRow("incoming, no reason") << true << QString() << 4 << false;
        QTest::newRow("outgoing with a reason") << false << u"Frais"_s << 5 << true;
    }
    void quickMenuEntries()
    {
        QFETCH(bool, incoming);
        QFETCH(QString, justification);
        QFETCH(int, presets);
        QFETCH(bool, removal);
        const QList<BankQuickEntry> entries = bankQuickJustifyEntries(incoming, justification);
        QStringList labels;
        QStringList actions;
        // Sorts the menu into preset labels and item actions and passes over the other kinds. Both
        // lists keep the menu's order, so the comparisons below check the order as well as the
        // content.
        for (const BankQuickEntry& entry : entries) {
            if (entry.kind == BankQuickEntry::Preset)
                labels.append(entry.label);
            else if (entry.kind == BankQuickEntry::Item)
                actions.append(entry.action);
        }
        QCOMPARE(labels, incoming ? bankPresetsIn() : bankPresetsOut());
        QCOMPARE(labels.size(), presets);
        QStringList expected { u"motif"_s, u"declaration"_s, u"solde"_s, u"transactions"_s, u"all"_s };
        if (removal)
            expected.append(u"remove"_s);
        // At least five items are proven present here, so last() and the entry before it can be
        // read below without a size check.
        QCOMPARE(actions, expected);
        // A divider comes before the removal only when there is one to offer.
        QCOMPARE(entries.last().kind == BankQuickEntry::Divider, false);
        QCOMPARE(entries.at(entries.size() - 2).kind == BankQuickEntry::Divider, removal);
    }

    // An empty text is how a reason is removed: it goes to the same route as a preset, and only
    // the toast tells the two apart.
    void quickJustifyAnswers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("toast");
        QTest::newRow("preset") << u"Frais bancaires"_s << QJsonObject { { u"success"_s, true } } << true << u"Justification enregistrée."_s;
        QTest::newRow("removal") << QString() << QJsonObject { { u"success"_s, true } } << true << u"Justification retirée."_s;
        QTest::newRow("refused") << u"Frais"_s << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Ligne clôturée"_s } } << false
                                 << u"Ligne clôturée"_s;
    }
    void quickJustifyAnswers()
    {
        QFETCH(QString, text);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, done);
        QFETCH(QString, toast);
        m_backend.setFault(u"POST"_s, kJustifyReason, Fault::json(200, answer));
        TestPageContext f(m_backend, prefsPath());
        BankLineJustifier justifier;
        justifier.setContext(&f.context);
        // The result says whether the backend accepted the text. The last argument is the line's
        // failure text, but the refused row expects the backend's own message to win over it.
        QCOMPARE(await(justifier.justifyLine(42, text, u"L'enregistrement a échoué."_s)), done);
        QTRY_COMPARE(lastToast(), toast);
        const QJsonObject body = bankJustifyBody(m_backend.requestsTo(u"POST"_s, kJustifyReason).last());
        QCOMPARE(body.value(u"label"_s).toString(), text);
    }

    // The table's free reason: blanks keep it closed to submits, the reason goes trimmed and once while it runs, and the
    // popover is told the outcome whatever the answer (a refusal says false and shows its message).
    void customMotif_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("toast");
        QTest::newRow("taken") << QJsonObject { { u"success"_s, true } } << true << u"Justification enregistrée."_s;
        QTest::newRow("refused") << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Ligne clôturée"_s } } << false << u"Ligne clôturée"_s;
    }
    void customMotif()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, ok);
        QFETCH(QString, toast);
        TestPageContext f(m_backend, prefsPath());
        BankCustomMotifState motif;
        motif.setContext(&f.context);
        motif.setLineId(42);
        QSignalSpy finished(&motif, &BankCustomMotifState::finished);
        // Submitting blanks must do nothing at all: no busy mark and no request, even when
        // submit() is called directly and not through a disabled button.
        motif.setText(u"   "_s);
        QVERIFY(!motif.canSubmit());
        motif.submit();
        QVERIFY(!motif.busy());
        QVERIFY(m_backend.requestsTo(u"POST"_s, kJustifyReason).isEmpty());

        // Text beyond 120 characters is cut as it is set, so 130 typed characters leave 120.
        motif.setText(QString(130, u'x'));
        QCOMPARE(motif.text().size(), 120);
        Fault slow = Fault::json(200, answer);
        // The 200 ms give the test time to see the busy state and to submit a second time while
        // the first request is still out.
        slow.delayMs = 200;
        m_backend.setFault(u"POST"_s, kJustifyReason, slow);
        motif.setText(u"  Avance sur frais  "_s);
        QVERIFY(motif.canSubmit());
        motif.submit();
        QVERIFY(motif.busy());
        QVERIFY(!motif.canSubmit());
        // This call falls while the first is running and must be dropped. The single finished
        // signal and the single recorded request below depend on it.
        motif.submit();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(finished.first().first().toBool(), ok);
        QVERIFY(!motif.busy());
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, kJustifyReason);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(bankJustifyBody(sent.first()).value(u"label"_s).toString(), u"Avance sur frais"_s);
        QTRY_COMPARE(lastToast(), toast);
    }

    // The label and the amount are joined by a middle dot only when both are there. An amount of 0
    // counts as missing, so no lone separator or zero sum is shown.
    void subtitleLeavesOutEmptyParts()
    {
        QCOMPARE(bankJustifySubtitle(u"Loyer"_s, 120), u"Loyer · %1"_s.arg(opsMoney(120)));
        QCOMPARE(bankJustifySubtitle(QString(), 0), QString());
        QCOMPARE(bankJustifySubtitle(QString(), 5), opsMoney(5));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included at
// the end. Without it the class's meta-object is missing at link time.
ORVANTIS_TEST_MAIN(TestBankJustify)
#include "tst_bank_justify.moc"
