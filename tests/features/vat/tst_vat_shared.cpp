// What the VAT screens derive from a period, as tables: the status from the two flags, the balance's side under the
// tolerance, the deadline and the card's lines and buttons, the detail path; the payment form's opening amount, the
// amounts it reads back, its preselected payment type and the tax office's account line; the notice of a web-only
// action.

#include "features/vat/vat_payment_form.h"
#include "features/vat/vat_period_format.h"
#include "features/vat/vat_shared.h"
#include "test_env.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_vat_shared {

/** A period read from its list form, with the given keys over a neutral one. */
VatDeclaration vatSharedPeriod(const QJsonObject& keys)
{
    // These three keys are the neutral base: no flags, amounts or dates, so a table row states
    // just the keys it tests. Going through fromJson rather than setting members also puts the key
    // names and their parsing under test.
    QJsonObject json { { u"token"_s, u"tok"_s }, { u"slug"_s, u"2026-t1"_s }, { u"label"_s, u"1er trimestre 2026"_s } };
    // insert replaces the value of a key that is already there, so a caller can also override the
    // token, slug or label of the base.
    for (auto it = keys.begin(); it != keys.end(); ++it)
        json.insert(it.key(), it.value());
    return VatDeclaration::fromJson(json);
}

// A payment type with the three members the preselection tests need; its other members keep their
// defaults.
PaymentType vatSharedType(qint64 id, const QString& name, const QString& slug)
{
    PaymentType type;
    type.id = id;
    type.name = name;
    type.slug = slug;
    return type;
}

// Each test with a "_data" partner runs once per row of that table. The tests call the functions
// directly on periods built in memory, so none of them needs a backend or a session.
class TestVatShared : public QObject {
    Q_OBJECT

private Q_SLOTS:

    // The two buttons depend on the flags, not on the status text: "canSubmit" is the opposite of
    // submitted, and "canMarkPaid" needs submitted without paid. The four rows are the four
    // combinations of the flags.
    void statusFollowsTheFlags_data()
    {
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("canSubmit");
        QTest::addColumn<bool>("canMarkPaid");
        QTest::newRow("neither") << false << false << u"pending"_s << true << false;
        QTest::newRow("submitted") << true << false << u"submitted"_s << false << true;
        QTest::newRow("submitted and paid") << true << true << u"paid"_s << false << false;
        // Paid wins over the missing submission, and the footer still offers "Soumettre".
        QTest::newRow("paid, never submitted") << false << true << u"paid"_s << true << false;
    }
    void statusFollowsTheFlags()
    {
        QFETCH(bool, submitted);
        QFETCH(bool, paid);
        QFETCH(QString, status);
        QFETCH(bool, canSubmit);
        QFETCH(bool, canMarkPaid);
        const VatDeclaration period = vatSharedPeriod({ { u"submitted"_s, submitted }, { u"paid"_s, paid } });
        // The status is checked twice, from the shared function and from the card, so the two
        // can't drift apart.
        QCOMPARE(Vat::statusKey(Vat::statusOf(period)), status);
        const QVariantMap card = VatPeriodFormat::cardOf(period, u"fr"_s);
        QCOMPARE(card.value(u"status"_s).toString(), status);
        QCOMPARE(card.value(u"canSubmit"_s).toBool(), canSubmit);
        QCOMPARE(card.value(u"canMarkPaid"_s).toBool(), canMarkPaid);
    }

    void aPeriodWithoutTokenOffersNoAction()
    {
        // Both values are needed: with a token, the unsubmitted period would offer the submission
        // and the submitted one the payment. Clearing the token thus has to take away a different
        // button in each pass.
        for (const bool submitted : { false, true }) {
            VatDeclaration period = vatSharedPeriod({ { u"submitted"_s, submitted } });
            period.token.clear();
            const QVariantMap card = VatPeriodFormat::cardOf(period, u"fr"_s);
            QVERIFY(!card.value(u"canSubmit"_s).toBool());
            QVERIFY(!card.value(u"canMarkPaid"_s).toBool());
        }
    }

    // The side follows the sign of collected minus deductible, and the amount is shown without its
    // sign: 10 - 25 = -15 gives "recover" with 15.
    void balanceSideAndAmount_data()
    {
        QTest::addColumn<double>("collected");
        QTest::addColumn<double>("deductible");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("amount");
        // A neutral balance still shows its real difference, 0.003 here; the tolerance changes the
        // side and the label, not the amount.
        QTest::newRow("inside the tolerance") << 100.0 << 100.003 << u"neutral"_s << u"Solde neutre"_s << 0.003;
        QTest::newRow("exactly even") << 80.0 << 80.0 << u"neutral"_s << u"Solde neutre"_s << 0.0;
        QTest::newRow("to recover") << 10.0 << 25.0 << u"recover"_s << u"Montant à récupérer"_s << 15.0;
        QTest::newRow("to pay") << 25.0 << 10.0 << u"pay"_s << u"Montant à payer à l'État"_s << 15.0;
        // Binary doubles would give 0.0049999…; the exact difference is just past the tolerance.
        QTest::newRow("just past the tolerance") << 0.3 << 0.295 << u"pay"_s << u"Montant à payer à l'État"_s << 0.005;
    }
    void balanceSideAndAmount()
    {
        QFETCH(double, collected);
        QFETCH(double, deductible);
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(double, amount);
        const QVariantMap card = VatPeriodFormat::cardOf(vatSharedPeriod({ { u"vat_collected"_s, collected }, { u"vat_deductible"_s, deductible } }), u"fr"_s);
        QCOMPARE(card.value(u"balanceKind"_s).toString(), kind);
        QCOMPARE(card.value(u"balanceLabel"_s).toString(), label);
        // QCOMPARE compares doubles with a relative margin, so a tiny binary error in 0.005 would
        // pass here. It is the side checked above that catches it. For the even row, the expected
        // 0.0 matches nothing but zero.
        QCOMPARE(card.value(u"balanceAmount"_s).toDouble(), amount);
    }

    // A period's own deadline comes first, then the end date plus 20 days, then a dash. The text
    // holds day and month only, so the December row crosses into the next year without showing it.
    void deadlineLine_data()
    {
        QTest::addColumn<QJsonObject>("keys");
        QTest::addColumn<QString>("text");
        // Both dates are given on purpose: the fallback would read 20/04 here, so 07/05 proves
        // that the period's own deadline wins.
        QTest::newRow("its own deadline") << QJsonObject { { u"deadline_date"_s, u"2026-05-07"_s }, { u"end_date"_s, u"2026-03-31"_s } }
                                          << u"Échéance: 07/05"_s;
        QTest::newRow("end of March plus 20 days") << QJsonObject { { u"end_date"_s, u"2026-03-31"_s } } << u"Échéance: 20/04"_s;
        QTest::newRow("end of December plus 20 days") << QJsonObject { { u"end_date"_s, u"2025-12-31"_s } } << u"Échéance: 20/01"_s;
        QTest::newRow("neither") << QJsonObject {} << u"Échéance: -"_s;
    }
    void deadlineLine()
    {
        QFETCH(QJsonObject, keys);
        QFETCH(QString, text);
        QCOMPARE(VatPeriodFormat::cardOf(vatSharedPeriod(keys), u"fr"_s).value(u"deadlineText"_s).toString(), text);
    }

    // The submission line has three forms: the date, "Soumise" when the flag is set without a
    // date, and "Non soumise". The period line needs both ends: the second row has just a start
    // and the third just an end, and both give an empty line.
    void submissionAndPeriodLines_data()
    {
        QTest::addColumn<QJsonObject>("keys");
        QTest::addColumn<QString>("submission");
        QTest::addColumn<QString>("periodLine");
        // The period line writes the year once, after the end date, while the submission date is
        // written in full.
        QTest::newRow("submitted with its date") << QJsonObject { { u"submitted"_s, true }, { u"submitted_at"_s, u"2026-04-09"_s },
            { u"start_date"_s, u"2026-01-01"_s }, { u"end_date"_s, u"2026-03-31"_s } }
                                                 << u"09/04/2026"_s << u"01 Jan - 31 Mar 2026"_s;
        QTest::newRow("submitted without a date") << QJsonObject { { u"submitted"_s, true }, { u"start_date"_s, u"2026-01-01"_s } } << u"Soumise"_s
                                                  << QString();
        QTest::newRow("not submitted") << QJsonObject { { u"end_date"_s, u"2026-03-31"_s } } << u"Non soumise"_s << QString();
    }
    void submissionAndPeriodLines()
    {
        QFETCH(QJsonObject, keys);
        QFETCH(QString, submission);
        QFETCH(QString, periodLine);
        const QVariantMap card = VatPeriodFormat::cardOf(vatSharedPeriod(keys), u"fr"_s);
        QCOMPARE(card.value(u"submissionLine"_s).toString(), submission);
        QCOMPARE(card.value(u"periodLine"_s).toString(), periodLine);
    }

    void showPathPrefersTheSlug()
    {
        VatDeclaration period = vatSharedPeriod({});
        QCOMPARE(Vat::vatShowPath(period), u"/vat/2026-t1"_s);
        // With the slug gone, the path falls back on the token "tok" of the neutral period.
        period.slug.clear();
        QCOMPARE(Vat::vatShowPath(period), u"/vat/tok"_s);
    }

    void notAvailableNamesTheWebHost()
    {
        const QString text = Vat::notAvailableText(u"Le partage de la déclaration"_s);
        // The caller's subject opens the sentence as it stands, so it has to bring its own article
        // and capital.
        QVERIFY(text.startsWith(u"Le partage de la déclaration n'est pas encore disponible dans l'application (absent de l'API mobile). Utilisez "_s));
        QVERIFY(text.endsWith(Vat::webHost() + u"."_s));
        // The host is shown as text within a sentence, so it must come without a scheme.
        QVERIFY(!Vat::webHost().contains(u"://"_s));
    }

    // Each mode opens on its own source: the remaining amount, the settled amount, or nothing. The
    // text has two decimals and a comma, and no grouping: 1234.5 gives "1234,50". The mode travels
    // as an int because the form takes it that way.
    void openingAmount_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QJsonObject>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("mark paid: the remaining amount")
            << int(VatPaymentMode::MarkPaid) << QJsonObject { { u"remaining"_s, 1234.5 }, { u"net_amount"_s, 99 } } << u"1234,50"_s;
        // With nothing remaining, the net amount takes over and loses its sign, so a credit of -80
        // opens as "80,00".
        QTest::newRow("mark paid: nothing remains, the net's absolute value")
            << int(VatPaymentMode::MarkPaid) << QJsonObject { { u"remaining"_s, 0 }, { u"net_amount"_s, -80 } } << u"80,00"_s;
        QTest::newRow("update: the settled amount") << int(VatPaymentMode::Update) << QJsonObject { { u"settled_amount"_s, 1732.2 }, { u"net_amount"_s, 5 } }
                                                    << u"1732,20"_s;
        // Without a settled amount the update also falls back on the net. The half cent goes up:
        // 12.345 gives "12,35".
        QTest::newRow("update: nothing settled") << int(VatPaymentMode::Update) << QJsonObject { { u"net_amount"_s, 12.345 } } << u"12,35"_s;
        // The remaining 50 is there to show that an advance ignores it and leaves the amount to
        // the user.
        QTest::newRow("advance: empty") << int(VatPaymentMode::Advance) << QJsonObject { { u"remaining"_s, 50 } } << QString();
    }
    void openingAmount()
    {
        QFETCH(int, mode);
        QFETCH(QJsonObject, keys);
        QFETCH(QString, text);
        QCOMPARE(VatPaymentFormState::initialAmountText(vatSharedPeriod(keys), mode), text);
    }

    // A comma and a point are both read as the decimal separator, and blanks are dropped. Whatever
    // is not a number after that gives no amount at all, rather than a partial one: "12a" is not
    // read as 12.
    void typedAmounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read"); // empty: none
        QTest::newRow("comma") << u"1234,56"_s << u"1234.56"_s;
        QTest::newRow("point") << u"1234.56"_s << u"1234.56"_s;
        // The escape takes exactly four hex digits, so the 5 after it is a typed digit. Without
        // the blanks, the text is "12345,5", read as 12345.5.
        QTest::newRow("blanks and narrow no-break space") << u" 1 234\u202F5,5 "_s << u"12345.5"_s;
        // With both separators present the text is refused, not interpreted as a grouped number.
        QTest::newRow("grouped with a point") << u"1.234,56"_s << QString();
        QTest::newRow("letters") << u"12a"_s << QString();
        QTest::newRow("empty") << u"  "_s << QString();
    }
    void typedAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        const std::optional<Decimal> amount = VatPaymentFormState::parsedAmount(typed);
        // No amount becomes an empty string, which is how the table writes a refusal.
        QCOMPARE(amount ? amount->toString() : QString(), read);
    }

    void preselectedPaymentType_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("withTransfer");
        QTest::addColumn<qint64>("chosen"); // 0: none
        // Types 3 and 4 share the name "Carte"; the later one in the list is chosen, hence 4.
        QTest::newRow("update: the last type of that name") << int(VatPaymentMode::Update) << u"Carte"_s << true << qint64(4);
        QTest::newRow("update: unknown method, the transfer") << int(VatPaymentMode::Update) << u"Chèque"_s << true << qint64(2);
        // With neither the named method nor the transfer in the list, nothing is preselected; the
        // first type is not taken as a last resort.
        QTest::newRow("update: unknown method, no transfer") << int(VatPaymentMode::Update) << u"Chèque"_s << false << qint64(0);
        QTest::newRow("mark paid ignores the method") << int(VatPaymentMode::MarkPaid) << u"Carte"_s << true << qint64(2);
    }
    void preselectedPaymentType()
    {
        QFETCH(int, mode);
        QFETCH(QString, method);
        QFETCH(bool, withTransfer);
        QFETCH(qint64, chosen);
        QList<PaymentType> types { vatSharedType(1, u"Espèces"_s, u"cash"_s), vatSharedType(3, u"Carte"_s, u"card"_s),
            vatSharedType(4, u"Carte"_s, u"card2"_s) };
        // The transfer goes in at index 1, giving the ids 1, 2, 3, 4. Being neither first nor
        // last, it can't be chosen by position alone.
        if (withTransfer)
            types.insert(1, vatSharedType(2, u"Virement"_s, u"banktransfert"_s));
        const VatDeclaration period = vatSharedPeriod({ { u"payment_method"_s, method } });
        // 0 stands for "none" in the table, so the ids above start at 1.
        QCOMPARE(VatPaymentFormState::initialPaymentType(period, mode, types).value_or(0), chosen);
    }

    // The box shows when there is an IBAN and the mode is not an update. The title and the line
    // are built in any case, so the rows that hide the box still expect texts.
    void accountBox_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("bic");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("full") << int(VatPaymentMode::MarkPaid) << u"SPF Finances - TVA"_s << u"BE39 6792"_s << u"PCHQBEBB"_s << true << u"SPF Finances - TVA"_s
                              << u"IBAN BE39 6792  ·  BIC PCHQBEBB"_s;
        // A missing holder is replaced by a general title, and a missing BIC takes its separator
        // away with it.
        QTest::newRow("no BIC, no holder") << int(VatPaymentMode::Advance) << QString() << u"BE39 6792"_s << QString() << true << u"Compte du SPF Finances"_s
                                           << u"IBAN BE39 6792"_s;
        // The line keeps its "IBAN " prefix even when the IBAN is empty: one space from the prefix
        // and two from the separator make the three before the dot. The user doesn't see it, as
        // the box is hidden.
        QTest::newRow("no IBAN") << int(VatPaymentMode::MarkPaid) << u"X"_s << QString() << u"B"_s << false << u"X"_s << u"IBAN   ·  BIC B"_s;
        QTest::newRow("update hides it") << int(VatPaymentMode::Update) << u"X"_s << u"BE39"_s << QString() << false << u"X"_s << u"IBAN BE39"_s;
    }
    void accountBox()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, iban);
        QFETCH(QString, bic);
        QFETCH(bool, shown);
        QFETCH(QString, title);
        QFETCH(QString, line);
        // The form is used without a context or a period: these four setters are all that the
        // account texts depend on.
        VatPaymentFormState form;
        form.setMode(mode);
        form.setAccountName(name);
        form.setIban(iban);
        form.setBic(bic);
        QCOMPARE(form.showAccount(), shown);
        QCOMPARE(form.accountTitle(), title);
        QCOMPARE(form.accountLine(), line);
    }
};

ORVANTIS_TEST_MAIN(TestVatShared)
} // namespace tst_vat_shared
#include "tst_vat_shared.moc"
