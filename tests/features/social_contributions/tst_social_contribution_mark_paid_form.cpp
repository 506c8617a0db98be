// The instalment payment form's state against the stand-in: the amount prefilled with a comma, the contribution's
// payment type kept or the default chosen, active accounts and cards only, the body for an account or a card, and
// the amounts refused.

#include "features/social_contributions/social_contribution_mark_paid_form_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Exercises the instalment payment form's state by itself and checks the object body() returns,
// not a request sent. Rows prefill the form, start it so that the option lists have answered, then
// make their choices and read the result. Prefilling comes first, so the lists arrive when the
// given type and account are already known. The last test uses a bare state with no context, as
// the filtering of typed text needs no backend.
class TestSocialContributionMarkPaidForm : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    /** The payment form; `start` waits until its three lists (types, accounts, cards) have each answered. */
    struct FormFixture : PageFixture<SocialContributionMarkPaidFormState> {
        using PageFixture::PageFixture;
        // The spy precedes setContext(), which sets the reads going, so no answer is missed. The
        // result is false if fewer than three came within 10 seconds.
        bool start()
        {
            QSignalSpy loaded(state.get(), &SocialContributionMarkPaidFormState::optionsLoaded);
            state->setContext(&context);
            return QTest::qWaitFor([&] { return loaded.size() >= 3; }, 10000);
        }
    };

private Q_SLOTS:
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    void cleanup() { m_backend.reset(); }

    void prefillAndOptions_data()
    {
        QTest::addColumn<QVariant>("givenType");
        QTest::addColumn<qint64>("chosenType");
        QTest::newRow("the contribution's type stays") << QVariant(qint64(5)) << qint64(5);
        // An invalid QVariant means the contribution has no type; the form then settles on type 1
        // after the list is read.
        QTest::newRow("none: the first (no banktransfert listed)") << QVariant() << qint64(1);
    }
    void prefillAndOptions()
    {
        QFETCH(QVariant, givenType);
        QFETCH(qint64, chosenType);
        FormFixture f(*m_backend, m_dir.filePath(u"p%1.ini"_s.arg(++m_prefs)));
        f.state->prefill(1234.5, givenType, QVariant(qint64(11)));
        // Two decimals, a comma and no thousands separator: 1234.5 gives "1234,50", a form the
        // amount field can read back.
        QCOMPARE(f.state->amountText(), u"1234,50"_s);
        QVERIFY(f.start());
        QCOMPARE(f.state->paymentTypeIdValue(), chosenType);
        // The prefilled account must still be chosen after the account list has loaded.
        QCOMPARE(f.state->bankAccountIdValue(), qint64(11));
        // The inactive payment type is offered; inactive accounts and cards never are.
        QCOMPARE(f.state->paymentTypes().size(), 7);
        for (const ShopBankAccount& account : f.state->accounts())
            QVERIFY(account.isActive);
        for (const ShopBankCard& card : f.state->cards())
            QVERIFY(card.isActive);
    }

    void body_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<QString>("json"); // empty: refused
        // Both bank keys are present in this body, the unused one as null. The link form's create
        // body leaves the unused key out instead.
        QTest::newRow("account") << u"1234,56"_s << qint64(2) << qint64(0)
                                 << uR"({"amount_paid":1234.56,"bank_account_id":11,"bank_card_id":null,"paid_date":"2026-12-15","payment_type_id":2})"_s;
        QTest::newRow("card type: the card, no account")
            << u"50"_s << qint64(3) << qint64(21)
            << uR"({"amount_paid":50,"bank_account_id":null,"bank_card_id":21,"paid_date":"2026-12-15","payment_type_id":3})"_s;
        // Card 0 stands for none. The form is not refused and does not fall back on the prefilled
        // account 11: both keys are null.
        QTest::newRow("card type without a card")
            << u"50"_s << qint64(3) << qint64(0)
            << uR"({"amount_paid":50,"bank_account_id":null,"bank_card_id":null,"paid_date":"2026-12-15","payment_type_id":3})"_s;
        QTest::newRow("thousands point: unreadable") << u"1.234,56"_s << qint64(2) << qint64(0) << QString();
        QTest::newRow("zero") << u"0"_s << qint64(2) << qint64(0) << QString();
    }
    void body()
    {
        QFETCH(QString, amount);
        QFETCH(qint64, type);
        QFETCH(qint64, card);
        QFETCH(QString, json);
        FormFixture f(*m_backend, m_dir.filePath(u"p%1.ini"_s.arg(++m_prefs)));
        // Account 11 comes from this prefill alone, as no row chooses an account. The amount 10 is
        // replaced below, so a refusal can only concern the row's own text.
        f.state->prefill(10, QVariant(), QVariant(qint64(11)));
        QVERIFY(f.start());
        f.state->setAmountText(amount);
        f.state->setDate(QDate(2026, 12, 15));
        f.state->choosePaymentType(type);
        f.state->chooseBankCard(card);
        const std::optional<QJsonObject> out = f.state->body();
        // On a refusal body() returns an empty optional and leaves the reason in submitError(),
        // which a form can show in place.
        if (json.isEmpty()) {
            QVERIFY(!out);
            QCOMPARE(f.state->submitError(), u"Le montant et la date sont requis"_s);
            return;
        }
        QVERIFY(out);
        QCOMPARE(QString::fromUtf8(QJsonDocument(*out).toJson(QJsonDocument::Compact)), json);
    }

    void lettersCannotBeTyped()
    {
        SocialContributionMarkPaidFormState state;
        // Letters, the space and the euro sign are dropped while digits and the comma stay: "12a
        // 3,4€" becomes "123,4".
        state.setAmountText(u"12a 3,4€"_s);
        QCOMPARE(state.amountText(), u"123,4"_s);
    }
};

ORVANTIS_TEST_MAIN(TestSocialContributionMarkPaidForm)
#include "tst_social_contribution_mark_paid_form.moc"
