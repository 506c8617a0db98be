#include "../customers/party_form_fixture.h"
#include "await.h"
#include "features/suppliers/supplier_form_state.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_supplier_form {

// Creates are posted to this bare path; reads and updates append the id, as in
// /api/mobile/suppliers/203.
const QString kSuppliersPath = u"/api/mobile/suppliers"_s;
const QString kVies = u"/api/mobile/vies/check-vat"_s;

using Fixture = PartyFormFixture<SupplierFormPageState, &SupplierFormPageState::setSupplierId>;

} // namespace tst_supplier_form

namespace sf = tst_supplier_form;

/** The supplier form's state against the stand-in: defaults, the body sent, the VIES lookup, duplicates, saving and failures. */
class TestSupplierForm : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class, so anything inserted into its data stays visible to the
    // tests that follow.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // The counter rises before it is used, so the first fixture gets prefs1.ini, the next
    // prefs2.ini. No fixture then reads preferences left by another. Some tests also put the
    // counter in a company name to keep it unique.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    // A zero from start() means there is no server to talk to; failing here makes Qt Test skip the
    // test functions.
    void initTestCase() { QVERIFY(m_backend.start() != 0); }
    // Qt Test runs this before each test function and before each data row, so a request count or
    // an "is empty" check sees only the current row's traffic.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // No id is passed to the fixture, which is what makes the state a new form rather than an
    // edit.
    void newFormDefaults()
    {
        sf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->editing());
        QCOMPARE(f.state->vatNumber(), u"BE"_s);
        QCOMPARE(f.state->phoneCountry(), u"be"_s);
        QCOMPARE(f.state->countryId(), 22); // Belgium
        QCOMPARE(f.state->initial(), u"F"_s);
        QVERIFY(!f.state->paymentTypeOptions().isEmpty());
        // A new form has no record to read: opening it must not turn the missing id into a request
        // for supplier 0.
        QVERIFY(m_backend.requestsTo(u"GET"_s, sf::kSuppliersPath + u"/0"_s).isEmpty());
        // The initial skips leading blanks and is upper-cased, accents or not: "  zèbre SA" gives
        // Z. With no company typed it was F.
        f.state->setCompany(u"  zèbre SA"_s);
        QCOMPARE(f.state->initial(), u"Z"_s);
    }

    // An Undefined sentVat means the key must be absent, since QJsonObject::value() returns
    // Undefined for a missing key. A bare country prefix counts as no number, whatever its case or
    // surrounding blanks.
    void createBody_data()
    {
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QJsonValue>("sentVat");
        QTest::newRow("only the prefix") << u"BE"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("the prefix in lower case") << u" be "_s << QJsonValue(QJsonValue::Undefined);
        // Only the case changes in the saved number. Its space and dots are kept, unlike in the
        // number sent to VIES, which is cleaned first.
        QTest::newRow("typed with spaces and dots") << u"be 0999.999.999"_s << QJsonValue(u"BE 0999.999.999"_s);
    }
    void createBody()
    {
        QFETCH(QString, vat);
        QFETCH(QJsonValue, sentVat);
        sf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setVatNumber(vat);
        // The counter gives each row its own name, so the save is not held up by the confirmation
        // that a similar supplier asks for.
        f.state->setCompany(u"Nouveau fournisseur unique %1"_s.arg(m_prefs));
        f.state->setContactPerson(u" Anne "_s);
        f.state->setWebsite(u"  "_s);
        // Set by name through the meta-object. A wrong name would merely create a dynamic property
        // without an error, so the check on default_payment_type_id below is what proves that the
        // value reached the state.
        f.state->setProperty("paymentTypeId", 2);
        const std::optional<qint64> id = await(f.state->doSave());
        // QVERIFY leaves the function on failure, which protects the later uses of *id.
        QVERIFY(id);
        const QJsonObject body = f.lastBody(u"POST"_s, sf::kSuppliersPath);
        QCOMPARE(body.value(u"vat_number"_s), sentVat);
        // The same number goes out under two keys, and so does the contact name below; a change to
        // one must be made to the other. " Anne " is sent trimmed under both.
        QCOMPARE(body.value(u"company_identification"_s), sentVat);
        QCOMPARE(body.value(u"contact_personne"_s).toString(), u"Anne"_s);
        QCOMPARE(body.value(u"contact_person"_s).toString(), u"Anne"_s);
        QVERIFY(!body.contains(u"website"_s)); // an empty text is left out of a create
        QVERIFY(!body.contains(u"supplier_code"_s));
        QCOMPARE(body.value(u"default_payment_type_id"_s).toInteger(), 2);
        QCOMPARE(body.value(u"country_id"_s).toInteger(), 22);
        // Compared as a QJsonValue because toBool() would also give false for a missing key; here
        // the key must really be sent.
        QCOMPARE(body.value(u"is_archived"_s), QJsonValue(false));
        QCOMPARE(f.toasts().last(), u"Fournisseur créé avec succès."_s);
        QCOMPARE(f.locations.last(), u"/suppliers/%1"_s.arg(*id));
        QVERIFY(f.state->saving()); // the page is leaving
        // Left in place, this supplier could turn up in the duplicate searches of later tests.
        m_backend.data().remove(u"suppliers"_s, *id);
    }

    void editFillsAndSendsClearedTexts()
    {
        // Each stored value is chosen to differ from a new form's default or to need converting:
        // +33 must select "fr" instead of "be", and the Peppol scheme and identifier are joined as
        // 0208:0403199702.
        const qint64 id = m_backend.data().insert(u"suppliers"_s,
            QJsonObject { { u"shop_id"_s, 1 }, { u"company"_s, u"Édition SRL"_s }, { u"website"_s, u"www.edition.be"_s },
                { u"vat_number"_s, u"BE0403199702"_s }, { u"phone"_s, u"+33123456789"_s }, { u"peppol_scheme"_s, u"0208"_s },
                { u"peppol_identifier"_s, u"0403199702"_s }, { u"peppol_enabled"_s, true } });
        sf::Fixture f(m_backend, prefsPath(), id);
        QVERIFY(f.open());
        QVERIFY(f.state->editing());
        QCOMPARE(f.state->website(), u"www.edition.be"_s);
        QCOMPARE(f.state->phoneCountry(), u"fr"_s);
        QCOMPARE(f.state->peppolIdentifier(), u"0208:0403199702"_s);
        QVERIFY(f.state->peppolEnabled());
        // The loaded VAT number is looked up 800 ms later; the duplicate search ignores the supplier itself.
        QVERIFY(f.state->viesPending());
        QTRY_COMPARE_WITH_TIMEOUT(f.state->viesState(), u"valid"_s, 5000);
        QCOMPARE(f.state->company(), u"Édition SRL"_s); // not overwritten by VIES
        // The duplicate search runs on its own after loading, so it has to settle before blocks()
        // says anything about its result.
        QVERIFY(f.settleDuplicates());
        QVERIFY(!f.state->dup()->blocks());
        // Two kinds of empty text in an update: the website had a value, so it is sent as "" to
        // clear it, while the supplier code was never set and stays blank, so its key is left out.
        f.state->setWebsite(QString());
        f.state->setSupplierCode(u"  "_s);
        QVERIFY(await(f.state->doSave()));
        const QJsonObject body = f.lastBody(u"PUT"_s, sf::kSuppliersPath + u"/%1"_s.arg(id));
        // This comparison tells an empty string from a missing key and from null; toString() would
        // turn all three into "".
        QCOMPARE(body.value(u"website"_s), QJsonValue(QString()));
        QVERIFY(!body.contains(u"supplier_code"_s));
        QCOMPARE(body.value(u"peppol_enabled"_s), QJsonValue(true));
        QCOMPARE(f.toasts().last(), u"Fournisseur mis à jour."_s);
        QCOMPARE(f.locations.last(), u"/suppliers/%1"_s.arg(id));
        m_backend.data().remove(u"suppliers"_s, id);
    }

    // An expectedCountry of -1 is not an id: it tells the test to look up Luxembourg in the
    // state's own country list. An empty expectedPostcode means none may be filled in.
    void vies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("expectedCompany");
        QTest::addColumn<QString>("expectedPostcode");
        QTest::addColumn<qint64>("expectedCountry");
        // The postcode is picked out of a one-line address: "12 rue Nationale, 59000 Lille" gives
        // 59000. The next row does the same across a line break.
        QTest::newRow("fills the empty fields, takes the answer's country")
            << u"fr 40 303.265.045"_s << partyFormViesAnswer(true, u"SAS PAPETERIE"_s, u"12 rue Nationale, 59000 Lille"_s, u"FR"_s) << QString()
            << u"SAS PAPETERIE"_s << u"59000"_s << qint64(75);
        // The answer's FR wins over the typed BE prefix, so the country becomes 75 although the
        // number is Belgian in form. The name follows another rule: it is filled only when empty.
        QTest::newRow("keeps a typed name, still replaces the country")
            << u"BE0403199702"_s << partyFormViesAnswer(true, u"SA BRASSERIE"_s, u"Rue 4\n5530 Yvoir"_s, u"FR"_s) << u"Ma brasserie"_s << u"Ma brasserie"_s
            << u"5530"_s << qint64(75);
        // With no country in the answer, the LU prefix decides. "15 rue" holds no postcode, so
        // that field stays empty.
        QTest::newRow("no country code: the prefix") << u"LU26375245"_s << partyFormViesAnswer(true, u"IMPRIMERIE"_s, u"15 rue"_s, QJsonValue::Undefined)
                                                     << QString() << u"IMPRIMERIE"_s << QString() << qint64(-1);
        // The invalid answer carries a name, an address and a country on purpose: none of them may
        // reach the form, so the country stays at the default 22.
        QTest::newRow("invalid changes nothing") << u"BE0999999999"_s << partyFormViesAnswer(false, u"X"_s, u"Rue, 1000 Bruxelles"_s, u"FR"_s) << QString()
                                                 << QString() << QString() << qint64(22);
    }
    void vies()
    {
        QFETCH(QString, typed);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, company);
        QFETCH(QString, expectedCompany);
        QFETCH(QString, expectedPostcode);
        QFETCH(qint64, expectedCountry);
        sf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setCompany(company);
        // Queued before the number is typed, since typing is what schedules the lookup.
        m_backend.setFault(u"POST"_s, sf::kVies, Fault::json(200, answer));
        f.state->setVatNumber(typed);
        QVERIFY(f.state->viesPending());
        // Either end state will do, because the same body serves the valid rows and the invalid
        // one.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->viesState() == "valid"_L1 || f.state->viesState() == "invalid"_L1, 5000);
        const QJsonObject sent = f.lastBody(u"POST"_s, sf::kVies);
        // The lookup gets the compact form: "fr 40 303.265.045" is sent as FR40303265045, under
        // both keys.
        const QString clean = SupplierFormPageState::cleanVat(typed).toUpper();
        QCOMPARE(sent.value(u"vat_number"_s).toString(), clean);
        QCOMPARE(sent.value(u"vat"_s).toString(), clean);
        QCOMPARE(f.state->company(), expectedCompany);
        QCOMPARE(f.state->postalCode(), expectedPostcode);
        if (expectedCountry == -1) {
            QVERIFY(f.state->countryId());
            const QVariantList countries = f.state->countries();
            const auto luxembourg = std::find_if(countries.cbegin(), countries.cend(), [](const QVariant& c) { return c.value<Country>().code == "LU"_L1; });
            // Must hold before the iterator is dereferenced: a list without LU would leave it at
            // cend().
            QVERIFY(luxembourg != countries.cend());
            QCOMPARE(f.state->countryId(), luxembourg->value<Country>().id);
        } else {
            QCOMPARE(f.state->countryId(), expectedCountry);
        }
    }

    void viesNeedsMoreThanEightCharacters()
    {
        sf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setVatNumber(u"BE 123.456"_s); // 8 characters once cleaned
        QVERIFY(!f.state->viesPending());
        // Called directly, the lookup skips the delay and still sends nothing, so the length is
        // checked here as well as when typing.
        await(f.state->doCheckVies());
        QVERIFY(m_backend.requestsTo(u"POST"_s, sf::kVies).isEmpty());
        QCOMPARE(f.state->viesState(), u"idle"_s);
        // Shortening a pending number cancels its lookup.
        f.state->setVatNumber(u"BE0403199702"_s);
        QVERIFY(f.state->viesPending());
        f.state->setVatNumber(u"BE0403"_s);
        QVERIFY(!f.state->viesPending());
        // Longer than the 800 ms delay, so a lookup that had not been cancelled would have been
        // recorded by now.
        QTest::qWait(900);
        QVERIFY(m_backend.requestsTo(u"POST"_s, sf::kVies).isEmpty());
        QCOMPARE(f.state->viesState(), u"idle"_s);
        // A failing lookup: "error", the form stays usable.
        m_backend.setFault(u"POST"_s, sf::kVies, Fault::json(503, QJsonObject { { u"message"_s, u"down"_s } }));
        f.state->setVatNumber(u"BE0403199702"_s);
        // Runs the lookup at once instead of waiting for the delay; the 503 must end as a state,
        // not stop the form.
        await(f.state->doCheckVies());
        QCOMPARE(f.state->viesState(), u"error"_s);
    }

    void emptyCompanyIsRefused()
    {
        sf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Blanks alone count as no name. The save then gives nullopt before anything is posted.
        f.state->setCompany(u"   "_s);
        QCOMPARE(await(f.state->doSave()), std::nullopt);
        QCOMPARE(f.toasts().last(), u"Le nom de l'entreprise est obligatoire."_s);
        QVERIFY(m_backend.requestsTo(u"POST"_s, sf::kSuppliersPath).isEmpty());
    }

    void hardDuplicateBlocks()
    {
        sf::Fixture f(m_backend, prefsPath());
        // Papeterie Collignon's number.
        partyFormCheckHardDuplicate(f, u"Tout autre nom"_s, u"be 0427.118.318"_s, u"Un fournisseur avec ce numéro de TVA existe déjà."_s, sf::kSuppliersPath);
    }

    void similarDuplicateNeedsConfirmation()
    {
        // A match on the name alone is softer than one on the VAT number: the user may confirm and
        // create the supplier anyway.
        sf::Fixture f(m_backend, prefsPath());
        partyFormCheckSimilarDuplicate(
            f, u"Papeterie Collignon"_s, u"Un fournisseur similaire existe déjà : confirmez avec « Créer quand même »."_s, sf::kSuppliersPath, u"suppliers"_s);
    }

    void refusals_data()
    {
        // An empty visited means the form must stay where it is.
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("visited");
        QTest::newRow("refused without message") << 200 << QJsonObject { { u"success"_s, false } } << u"Enregistrement refusé."_s << QString();
        QTest::newRow("refused with message") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Quota atteint"_s } } << u"Quota atteint"_s
                                              << QString();
        QTest::newRow("field error") << 422 << QJsonObject { { u"message"_s, u"L'adresse e-mail n'est pas valide."_s } }
                                     << u"L'adresse e-mail n'est pas valide."_s << QString();
        // Success without an id still counts as created, but there is no supplier page to go to,
        // so the form leaves for the list.
        QTest::newRow("created without id") << 200 << QJsonObject { { u"success"_s, true } } << u"Fournisseur créé avec succès."_s << u"/suppliers"_s;
    }
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(QString, visited);
        sf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setCompany(u"Refus unique %1"_s.arg(m_prefs));
        m_backend.setFault(u"POST"_s, sf::kSuppliersPath, Fault::json(status, answer));
        const std::optional<qint64> id = await(f.state->doSave());
        QCOMPARE(f.toasts().last(), toast);
        // True of every row, the successful one included, because that answer brings no id.
        QCOMPARE(id.has_value(), false);
        // last() must not be called on an empty list, hence the test first.
        QCOMPARE(f.locations.isEmpty() ? QString() : f.locations.last(), visited);
        // Saving stays on only when the page is leaving; after a refusal it is released so that
        // the user can try again.
        QCOMPARE(f.state->saving(), !visited.isEmpty());
        QCOMPARE(f.state->company(), u"Refus unique %1"_s.arg(m_prefs)); // kept for a retry
    }

    void loadFailures()
    {
        {
            // The block destroys this fixture before the second one opens the same supplier.
            sf::Fixture f(m_backend, prefsPath(), 203);
            partyFormCheckFailedLoadThenRetry(f, sf::kSuppliersPath + u"/203"_s, u"Imprimerie Hayoit SRL"_s);
        }
        // A failed check inside the helper returns only from the helper, so the failure has to be
        // tested for here to stop the test.
        if (QTest::currentTestFailed())
            return;
        sf::Fixture g(m_backend, prefsPath(), 203);
        partyFormCheckUnauthorizedLoad(g, sf::kSuppliersPath + u"/203"_s);
    }
};

ORVANTIS_TEST_MAIN(TestSupplierForm)
#include "tst_supplier_form.moc"
