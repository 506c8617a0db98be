// The cash movement modal's state against the stand-in: the choices and the default payment method, validation that
// sends nothing, the body sent, a refusal that keeps the form, a 401, and a second "Enregistrer" while one runs.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "features/transactions/transaction_add_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Drives the form's state object directly: each test builds a fresh fixture, fills fields through
// setters, runs a save, then checks the saved signal, the field errors and the POST requests the
// backend recorded for this path. One backend serves the whole class, so init() has to wipe its
// faults and recorded requests between tests. Saves are mostly awaited through saveTask(), so a
// check that nothing was sent is made after the save has ended.
const QString kTxAddCreate = u"/api/mobile/transactions"_s;

struct TxAddFixture : PageFixture<TransactionAddState> {
    // Returns once the opening load has ended, so tests can set fields straight away. The result
    // is dropped here; loadsTheChoices checks that the choices arrived.
    TxAddFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        (void)openUntilLoaded(); // the choices load
    }
};

} // namespace

class TestTxAdd : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;
    // The counter gives prefs1.ini, prefs2.ini and so on, so that no fixture starts from
    // preferences another one stored.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test calls this before each test function and each data row. A leftover fault would break
    // the next save, and leftover requests would upset the checks for no POST or exactly one.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void loadsTheChoices()
    {
        TxAddFixture f(m_backend, prefsPath());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->paymentTypeItems().isEmpty());
        // The cash payment method is chosen by default.
        bool cash = false;
        // The cash type is recognised by its slug and then matched by id, so the test holds
        // whatever id the backend gives it.
        for (const PaymentType& type : await(f.repositories.reference.paymentTypes()))
            cash = cash || (type.slug == u"cash"_s && QVariant(type.id) == f.state->paymentTypeId());
        QVERIFY(cash);
        QCOMPARE(f.state->direction(), u"in"_s);
        QCOMPARE(f.state->date(), QDate::currentDate());
    }

    void validation_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("amountError");
        QTest::addColumn<bool>("descriptionError");
        // Both errors are expected at once: validation must not stop at the first bad field.
        QTest::newRow("nothing") << QString() << QString() << true << true;
        QTest::newRow("zero") << u"0"_s << u"Retrait"_s << true << false;
        QTest::newRow("letters") << u"douze"_s << u"Retrait"_s << true << false;
        // "12,5" is a valid amount with a decimal comma, while three spaces count as no
        // description.
        QTest::newRow("blank description") << u"12,5"_s << u"   "_s << false << true;
    }
    void validation()
    {
        QFETCH(QString, amount);
        QFETCH(QString, description);
        QFETCH(bool, amountError);
        QFETCH(bool, descriptionError);
        TxAddFixture f(m_backend, prefsPath());
        f.state->setAmountText(amount);
        f.state->setDescription(description);
        await(f.state->saveTask());
        QCOMPARE(!f.state->amountError().isEmpty(), amountError);
        QCOMPARE(!f.state->descriptionError().isEmpty(), descriptionError);
        QVERIFY(m_backend.requestsTo(u"POST"_s, kTxAddCreate).isEmpty());
    }

    void savesTheMovement()
    {
        TxAddFixture f(m_backend, prefsPath());
        QSignalSpy saved(f.state.get(), &TransactionAddState::saved);
        f.state->setDirection(u"out"_s);
        // The padding and the comma are deliberate input: " 12,50 " must be sent as the number
        // 12.5, and the description as "Retrait" without its spaces.
        f.state->setAmountText(u" 12,50 "_s);
        f.state->setDescription(u"  Retrait  "_s);
        f.state->setDate(QDate(2026, 11, 20));
        // An invalid date must be ignored, so the body still carries 2026-11-20.
        f.state->setDate(QDate());
        await(f.state->saveTask());
        QCOMPARE(saved.count(), 1);
        const QJsonObject body = m_backend.requestsTo(u"POST"_s, kTxAddCreate).last().json();
        QCOMPARE(body.value(u"amount_paid"_s).toDouble(), 12.5);
        QCOMPARE(body.value(u"cash_direction"_s).toString(), u"out"_s);
        QCOMPARE(body.value(u"date"_s).toString(), u"2026-11-20"_s);
        QCOMPARE(body.value(u"reason"_s).toString(), u"Retrait"_s);
        // The key itself must be absent; a null value would fail this check.
        QVERIFY(!body.contains(u"bank_account_id"_s));
        QCOMPARE(QVariant(body.value(u"payment_type_id"_s).toInteger()), f.state->paymentTypeId());
    }

    void refusalsKeepTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        // An HTTP 200 can still be a refusal: success is false in the body, and its message is
        // what the user must see.
        QTest::newRow("success false") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Caisse clôturée"_s } };
        QTest::newRow("401") << 401 << QJsonObject {};
    }
    void refusalsKeepTheForm()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        TxAddFixture f(m_backend, prefsPath());
        // The answer column is used only for the first row; a 401 takes its own fault.
        m_backend.setFault(u"POST"_s, kTxAddCreate, status == 401 ? Fault::unauthorized() : Fault::json(status, answer));
        QSignalSpy saved(f.state.get(), &TransactionAddState::saved);
        f.state->setAmountText(u"20"_s);
        f.state->setDescription(u"Dépôt"_s);
        await(f.state->saveTask());
        QCOMPARE(saved.count(), 0);
        // Saving must be over after a refusal, with the amount still in place, so the user can try
        // again.
        QVERIFY(!f.state->saving());
        QCOMPARE(f.state->amountText(), u"20"_s);
        if (status == 401) {
            // The session may leave signedIn after the save task has ended, hence the polling.
            QTRY_VERIFY(f.session.state() != SessionState::signedIn);
        } else {
            // Gives an empty string while there are no toasts, so polling never calls last() on an
            // empty list.
            const auto last = []() {
                const auto entries = ZvToasts::instance()->toasts()->entries();
                return entries.isEmpty() ? QString() : entries.last().message;
            };
            QTRY_COMPARE(last(), u"Caisse clôturée"_s);
        }
    }

    void secondSaveWhileOneRuns()
    {
        TxAddFixture f(m_backend, prefsPath());
        // The 300 ms delay keeps the first POST unanswered while the second save() is called.
        m_backend.setFault(u"POST"_s, kTxAddCreate, Fault::delay(300));
        QSignalSpy saved(f.state.get(), &TransactionAddState::saved);
        f.state->setAmountText(u"20"_s);
        f.state->setDescription(u"Dépôt"_s);
        // save() is not awaited, so both calls run back to back before the event loop turns. The
        // second must be dropped: had it been sent too, the backend would have recorded two
        // requests.
        f.state->save();
        f.state->save();
        QVERIFY(saved.wait(20000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kTxAddCreate).size(), 1);
    }
};

ORVANTIS_TEST_MAIN(TestTxAdd)
#include "tst_tx_add.moc"
