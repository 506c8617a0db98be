// The VAT payment form against the stand-in, per mode: the request it sends (path, amount left out when the field is
// empty, date, trimmed reference, payment type, never a bank account), its toast and its close; the amounts it
// refuses before sending; a refused or failed save that keeps the form open and usable; the 401 that ends the session.

#include "await.h"
#include "core/app_session.h"
#include "features/vat/vat_payment_form.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"
#include "vat_test_toasts.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_vat_payment_form {

// Ends with a slash, so a request path is this, the token and a tail such as "/mark-paid" joined
// directly.
const QString kFormVatPath = u"/api/mobile/vat-declarations/"_s;

/** A form on a period read from the stand-in's list, signed in as the everyday user. */
struct VatFormFixture : PageFixture<VatPaymentFormState> {
    VatFormFixture(StandInBackend& backend, const QString& prefsPath, const QString& token, int mode)
        : PageFixture(backend, prefsPath)
    {
        const VatDeclarationsFeed feed = await(repositories.vatDeclarations.list());
        for (const VatDeclaration& period : feed.periods) {
            if (period.token == token)
                state->setPeriod(period);
        }
        // The types come from the same feed as the period, so the form offers what the server
        // lists.
        state->setPaymentTypes(feed.paymentTypes);
        state->setMode(mode);
        // The context sets the opening values, as the modal's does once its inputs are given.
        state->setContext(&context);
    }
    /** Saves and waits for the save to end; whether it was accepted. */
    bool save()
    {
        // Both spies exist before save() is called, so a signal emitted during the call itself is
        // not missed.
        QSignalSpy saved(state.get(), &VatPaymentFormState::saved);
        QSignalSpy finished(state.get(), &VatPaymentFormState::saveFinished);
        state->save();
        // The record is checked first because wait() only sees later signals: if the save had
        // already finished, it would run the full ten seconds and report a failure.
        if (finished.isEmpty() && !finished.wait(10000))
            return false;
        // saveFinished only tells that the attempt is over; saved is what tells that it was
        // accepted.
        return !saved.isEmpty();
    }
};

class TestVatPaymentForm : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // A bare QObject is enough as the toasts' host, as no window is needed to read the last toast.
    QObject m_toastHost;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { ZvToasts::instance()->attachHost(&m_toastHost); }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    void cleanup() { m_backend.reset(); }

    // Each mode has its own path tail and toast. "Mark paid" appears twice because its amount may
    // be left out.
    void savesPerMode_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed"); // null: the opening amount is kept
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QJsonValue>("amount"); // undefined: left out
        QTest::addColumn<QString>("toast");
        // 2026 Q3 remains 1250 €; 2026 Q2 is paid; 2026 Q4 is open.
        QTest::newRow("mark paid, the opening amount") << u"e93b47a1c05d2f18"_s << int(VatPaymentMode::MarkPaid) << QString() << u"/mark-paid"_s
                                                       << QJsonValue(1250) << u"Déclaration marquée comme payée."_s;
        QTest::newRow("mark paid, the amount emptied") << u"e93b47a1c05d2f18"_s << int(VatPaymentMode::MarkPaid) << u""_s << u"/mark-paid"_s
                                                       << QJsonValue(QJsonValue::Undefined) << u"Déclaration marquée comme payée."_s;
        // A space may group the thousands and the comma marks the decimals: "1 865,5" is sent as
        // the number 1865.5.
        QTest::newRow("update") << u"7c2e5d90b13f4a68"_s << int(VatPaymentMode::Update) << u"1 865,5"_s << u"/update-payment"_s << QJsonValue(1865.5)
                                << u"Paiement mis à jour."_s;
        // The smallest advance the form takes; 0,001 is refused further down.
        QTest::newRow("advance of one cent") << u"5d08f2b6e4a9c731"_s << int(VatPaymentMode::Advance) << u"0,01"_s << u"/advance-payment"_s << QJsonValue(0.01)
                                             << u"Acompte enregistré."_s;
    }
    void savesPerMode()
    {
        QFETCH(QString, token);
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, tail);
        QFETCH(QJsonValue, amount);
        QFETCH(QString, toast);
        VatFormFixture f(*m_backend, prefsPath(), token, mode);
        f.state->setPaymentTypeIdValue(2);
        // Only a null string keeps the opening amount; an emptied one is typed in like any other
        // and clears the field.
        if (!typed.isNull())
            f.state->setAmountText(typed);
        f.state->setReference(u"  VIR-2026-001 "_s);
        f.state->setPaymentDate(QDate(2026, 12, 3));
        QVERIFY(f.save());
        QVERIFY(!f.state->saving());
        QCOMPARE(vatLastToast(), toast);
        const QList<RecordedRequest> sent = m_backend->requestsTo(u"POST"_s, kFormVatPath + token + tail);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json();
        // value() returns Undefined for a missing key, so the emptied row passes only if "amount"
        // is absent; a JSON null or a 0 would fail.
        QCOMPARE(body.value(u"amount"_s), amount);
        QCOMPARE(body.value(u"paid_at"_s).toString(), u"2026-12-03"_s);
        QCOMPARE(body.value(u"payment_reference"_s).toString(), u"VIR-2026-001"_s);
        // Compared with the form's own choice, which the setter above has filled; dereferencing it
        // without a chosen type would be invalid.
        QCOMPARE(body.value(u"payment_type_id"_s).toInteger(), *f.state->paymentTypeId());
        QVERIFY(!body.contains(u"bank_account_id"_s));
    }

    // There are two kinds of refusal: text that is not a valid amount in any mode tried here, and
    // a readable amount that is too small for an advance.
    void refusedBeforeSending_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("advance without an amount") << int(VatPaymentMode::Advance) << u""_s << u"Indiquez un montant supérieur à 0."_s;
        QTest::newRow("advance below a cent") << int(VatPaymentMode::Advance) << u"0,001"_s << u"Indiquez un montant supérieur à 0."_s;
        // A dot is not taken as a thousands separator, although the space in "1 865,5" is.
        QTest::newRow("grouped thousands") << int(VatPaymentMode::MarkPaid) << u"1.234,56"_s << u"Montant invalide."_s;
        QTest::newRow("negative") << int(VatPaymentMode::Update) << u"-5"_s << u"Montant invalide."_s;
    }
    // The token can be the same for all modes, because a refused amount never reaches the server.
    void refusedBeforeSending()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        VatFormFixture f(*m_backend, prefsPath(), u"5d08f2b6e4a9c731"_s, mode);
        f.state->setAmountText(typed);
        QVERIFY(!f.save());
        QCOMPARE(f.state->amountError(), error);
        QVERIFY(!f.state->saving());
        // The star asks for POSTs on any path, so a request sent to another mode's address would
        // be noticed too.
        QCOMPARE(m_backend->requestsTo(u"POST"_s, u"*"_s).size(), 0);
    }

    void aFailedSaveKeepsTheFormOpen_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::newRow("422") << Fault::json(422, QJsonObject { { u"message"_s, u"La date de paiement est obligatoire."_s } })
                             << u"La date de paiement est obligatoire."_s;
        QTest::newRow("success false") << Fault::json(200, QJsonObject { { u"success"_s, false } }) << u"Une erreur est survenue. Réessayez."_s;
    }
    // The same form is saved twice: once against the fault, then again without it, and nothing is
    // typed in between.
    void aFailedSaveKeepsTheFormOpen()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        const QString path = kFormVatPath + u"e93b47a1c05d2f18/mark-paid"_s;
        // The fault covers this POST only, so the fixture can still read the periods.
        m_backend->setFault(u"POST"_s, path, fault);
        VatFormFixture f(*m_backend, prefsPath(), u"e93b47a1c05d2f18"_s, VatPaymentMode::MarkPaid);
        QVERIFY(!f.save());
        QCOMPARE(vatLastToast(), toast);
        QVERIFY(!f.state->saving());
        // The opening amount, 1250 written with a decimal comma and two decimals, is still in the
        // field after the failure.
        QCOMPARE(f.state->amountText(), u"1250,00"_s);
        m_backend->clearFaults();
        QVERIFY(f.save());
        // The failed attempt and the accepted one. Each call of save() makes new spies, so the
        // first failure does not affect the second result.
        QCOMPARE(m_backend->requestsTo(u"POST"_s, path).size(), 2);
    }

    void unauthorizedEndsTheSession()
    {
        m_backend->setFault(u"POST"_s, kFormVatPath + u"5d08f2b6e4a9c731/advance-payment"_s, Fault::unauthorized());
        VatFormFixture f(*m_backend, prefsPath(), u"5d08f2b6e4a9c731"_s, VatPaymentMode::Advance);
        // An amount is required here: an advance without one is refused before sending, and the
        // 401 would never be met.
        f.state->setAmountText(u"100"_s);
        QVERIFY(!f.save());
        // Polled, because the session may change only after the save has finished.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestVatPaymentForm)
} // namespace tst_vat_payment_form
#include "tst_vat_payment_form.moc"
