#include "await.h"
#include "features/customers/customer_form_state.h"
#include "party_form_fixture.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_customer_form {

const QString kCustomersPath = u"/api/mobile/customers"_s;
const QString kVies = u"/api/mobile/vies/check-vat"_s;

using Fixture = PartyFormFixture<CustomerFormPageState, &CustomerFormPageState::setCustomerId>;

} // namespace tst_customer_form

namespace cf = tst_customer_form;

/** The customer form's state against the stand-in: loading, filling, the VIES lookup, duplicates, the body sent, saving and failures. */
class TestCustomerForm : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Each call returns a new path, so a fixture never starts from preferences saved by another
    // one.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() != 0); }
    // Runs before every test and every data row. A failed check returns at once and skips the
    // cleanup at the end of its test, so a leftover fault is removed here. The backend's data is
    // not reset.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void newFormDefaults()
    {
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.state->error().isEmpty());
        QVERIFY(!f.state->editing());
        QVERIFY(!f.state->individual());
        QCOMPARE(f.state->countryId(), 22); // Belgium
        QCOMPARE(f.state->languageId(), 2); // the language coded "fr"
        QCOMPARE(f.state->vatReasonId(), 1); // the first VAT regime
        // Both contact lists start with one empty row, so text can be set at index 0 without
        // adding a row. Notification starts on for the e-mail and off for the phone.
        QCOMPARE(f.state->emails()->count(), 1);
        QVERIFY(f.state->emails()->at(0).notify);
        QCOMPARE(f.state->phones()->count(), 1);
        QVERIFY(!f.state->phones()->at(0).notify);
        QCOMPARE(f.state->initial(), u"C"_s);
        // The button is enabled although no name is typed: the name is checked when saving, with a
        // toast.
        QVERIFY(f.state->saveEnabled());
        // A new customer has id 0, which must not lead to a read of record 0.
        QVERIFY(m_backend.requestsTo(u"GET"_s, cf::kCustomersPath + u"/0"_s).isEmpty());
    }

    void nameRequired_data()
    {
        QTest::addColumn<bool>("individual");
        QTest::addColumn<QString>("toast");
        QTest::newRow("company") << false << u"Indiquez le nom de la société ou du contact."_s;
        QTest::newRow("private person") << true << u"Indiquez le prénom ou le nom du client."_s;
    }
    void nameRequired()
    {
        QFETCH(bool, individual);
        QFETCH(QString, toast);
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setIndividual(individual);
        // Spaces alone count as no name, for a company as for a private person.
        f.state->setCompany(u"   "_s);
        QCOMPARE(await(f.state->doSave()), std::nullopt);
        // value() gives an empty text when no toast was shown, so the comparison fails normally;
        // last() on an empty list would be invalid.
        QCOMPARE(f.toasts().value(f.toasts().size() - 1), toast);
        QVERIFY(m_backend.requestsTo(u"POST"_s, cf::kCustomersPath).isEmpty());
    }

    void bodies_data()
    {
        QTest::addColumn<bool>("individual");
        QTest::addColumn<QStringList>("emails");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QJsonObject>("expected"); // the keys checked; a null value: the key is absent
        // With a single address the list "emails" is left out, and "email" and "default_email"
        // both carry it. The missing company name is no obstacle, since a first name is given.
        QTest::newRow("company without company name, contact named")
            << false << QStringList { u"anne@atelier.test"_s } << QStringList {}
            << QJsonObject { { u"company"_s, QJsonValue::Null }, { u"first_name"_s, u"Anne"_s }, { u"email"_s, u"anne@atelier.test"_s },
                   { u"default_email"_s, u"anne@atelier.test"_s }, { u"emails"_s, QJsonValue::Null }, { u"phone"_s, QJsonValue::Null } };
        QTest::newRow("private person, three e-mails the first empty, three phones")
            << true << QStringList { u" "_s, u"b@x.test"_s, u" c@x.test "_s } << QStringList { u"+32 470 11"_s, u"+32 470 22"_s, u"+32 470 33"_s }
            << QJsonObject { { u"company"_s, QJsonValue::Null }, { u"company_identification"_s, QJsonValue::Null }, { u"email"_s, u"b@x.test"_s },
                   { u"default_email"_s, u"b@x.test"_s }, { u"emails"_s, QJsonArray { u"b@x.test"_s, u"c@x.test"_s } }, { u"phone"_s, u"+32 470 11"_s },
                   { u"default_phone"_s, u"+32 470 11"_s }, { u"mobile"_s, u"+32 470 22"_s }, { u"is_individual"_s, true }, { u"country_id"_s, 22 } };
    }
    void bodies()
    {
        QFETCH(bool, individual);
        QFETCH(QStringList, emails);
        QFETCH(QStringList, phones);
        QFETCH(QJsonObject, expected);
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setIndividual(individual);
        f.state->setFirstName(u" Anne "_s);
        f.state->setVatNumber(u"BE 0555.444.333"_s);
        // Row 0 exists from the start, so rows are added only from the second text on.
        for (int i = 0; i < emails.size(); ++i) {
            if (i > 0)
                f.state->addEmail();
            f.state->setEmailText(i, emails.at(i));
        }
        for (int i = 0; i < phones.size(); ++i) {
            if (i > 0)
                f.state->addPhone();
            f.state->setPhoneText(i, phones.at(i));
        }
        // Taken before saving, to be compared further down with the body the backend really
        // received.
        const QJsonObject body = f.state->payload();
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it.value().isNull())
                QVERIFY2(!body.contains(it.key()), qPrintable(it.key()));
            else
                QCOMPARE(body.value(it.key()), it.value());
        }
        // A create never sends empty texts; booleans always go.
        for (auto it = body.begin(); it != body.end(); ++it)
            QVERIFY2(!(it.value().isString() && it.value().toString().isEmpty()), qPrintable(it.key()));
        QVERIFY(body.contains(u"notify_sms"_s));
        // The number goes out as typed, with its space and dots; only the lookup sends the cleaned
        // form. An absent key reads as an empty text here, which is what a private person expects.
        QCOMPARE(body.value(u"company_identification"_s).toString(), individual ? QString() : u"BE 0555.444.333"_s);

        const std::optional<qint64> id = await(f.state->doSave());
        QVERIFY(id);
        QCOMPARE(f.lastBody(u"POST"_s, cf::kCustomersPath), body);
        QCOMPARE(f.toasts().last(), u"Client créé avec succès."_s);
        // The location is built from the id returned by the save, so the form must open the
        // customer just created.
        QCOMPARE(f.locations, QStringList { u"/customers/%1"_s.arg(*id) });
        QVERIFY(f.state->saving()); // the page is leaving
        // The record would outlive this row, and the next one types the same first name and VAT
        // number, so it could be reported as a duplicate.
        m_backend.data().remove(u"customers"_s, *id);
    }

    // "Enregistrer" again while the first save still searches for duplicates (the list read after 300 ms) starts no
    // second save: one customer is created.
    void saveAgainWhileTheSearchRunsCreatesOnce()
    {
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.settleDuplicates());
        // Set only once the form has settled, so that the delay falls on the search started by the
        // save and leaves time for the second save() call.
        m_backend.setFault(u"GET"_s, cf::kCustomersPath, Fault::delay(300));
        f.state->setCompany(u"Atelier Verhaegen"_s);
        f.state->save();
        QTRY_VERIFY(!m_backend.requestsTo(u"GET"_s, cf::kCustomersPath).isEmpty());
        f.state->save();
        QTRY_VERIFY_WITH_TIMEOUT(!f.locations.isEmpty(), 10000);
        m_backend.clearFaults();
        // Counting right after the navigation could miss a second save still on its way, so the
        // test waits until nothing is running.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->acting(), 10000); // every save has ended
        QCOMPARE(m_backend.requestsTo(u"POST"_s, cf::kCustomersPath).size(), 1);
        QCOMPARE(f.locations.size(), 1);
        QVERIFY(f.state->saving()); // the page is leaving
        // The id is the last part of the recorded path: "/customers/57" gives 57.
        m_backend.data().remove(u"customers"_s, f.locations.first().section(u'/', -1).toLongLong());
    }

    void editLoadsFillsAndClears()
    {
        cf::Fixture f(m_backend, prefsPath(), 101);
        // Changed before open(), which reads the record. The mobile number provides the second
        // phone row, and "1" as a text checks that the flag is not accepted only as a boolean.
        m_backend.data().update(u"customers"_s, 101, QJsonObject { { u"mobile"_s, u"+33 6 12 34 56 78"_s }, { u"notify_sms"_s, u"1"_s } });
        QVERIFY(f.open());
        QVERIFY(f.state->editing());
        QCOMPARE(f.state->company(), u"Boulangerie Lemaire SRL"_s);
        QCOMPARE(f.state->vatNumber(), u"BE0456123791"_s);
        QCOMPARE(f.state->emails()->at(0).text, u"sophie@boulangerie-lemaire.be"_s);
        QCOMPARE(f.state->phones()->count(), 2);
        QCOMPARE(f.state->phones()->at(0).country, u"be"_s);
        QVERIFY(f.state->phones()->at(0).notify);
        // The country of a row comes from the number's own prefix, +33, and not from the
        // customer's country.
        QCOMPARE(f.state->phones()->at(1).country, u"fr"_s);
        QCOMPARE(f.state->peppolIdentifier(), u"0208:0456123791"_s);
        QCOMPARE(f.state->displayName(), u"Boulangerie Lemaire"_s);
        // The filled VAT number is looked up 800 ms later; the duplicate search never reports the customer itself.
        QVERIFY(f.state->viesPending());
        QVERIFY(f.settleDuplicates());
        QVERIFY(!f.state->dup()->blocks());
        QVERIFY(f.state->saveEnabled());

        // An update sends the emptied texts so that the backend clears them.
        f.state->setIndividual(true);
        f.state->setStreet(QString());
        const QJsonObject body = f.state->payload();
        // An absent key would read as undefined, which differs from an empty text, so this proves
        // that the key is sent. In a create the same keys are left out.
        QCOMPARE(body.value(u"company"_s), QJsonValue(QString()));
        QCOMPARE(body.value(u"company_identification"_s), QJsonValue(QString()));
        QCOMPARE(body.value(u"address"_s), QJsonValue(QString()));
        QCOMPARE(body.value(u"mobile"_s).toString(), u"+33 6 12 34 56 78"_s);
        // Switching to private person empties the company and the VAT number in the body only; the
        // fields keep them, and switching back before the save sends them again.
        f.state->setIndividual(false);
        QCOMPARE(await(f.state->doSave()), 101);
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, cf::kCustomersPath + u"/101"_s).size(), 1);
        QCOMPARE(f.toasts().last(), u"Client mis à jour."_s);
        QCOMPARE(f.locations, QStringList { u"/customers/101"_s });
        // Later tests load customer 101 too, so the two fields changed at the start get other
        // values again, without the mobile number.
        m_backend.data().update(u"customers"_s, 101, QJsonObject { { u"mobile"_s, QJsonValue::Null }, { u"notify_sms"_s, false } });
    }

    void vies_data()
    {
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("individual");
        QTest::addColumn<QString>("company"); // typed before the answer
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("expectedCompany");
        QTest::addColumn<QString>("expectedCity");
        QTest::addColumn<qint64>("expectedCountry");
        QTest::addColumn<bool>("expectedIntracom");
        QTest::addColumn<bool>("expectedIndividual");
        // The answer concerns a company, so the form leaves private person. The empty name is
        // filled, the city is read after the postal code (59000 Lille gives Lille), and a country
        // other than Belgium sets the intra-community flag.
        QTest::newRow("french company, private person switched")
            << u"FR40303265045"_s << partyFormViesAnswer(true, u"SAS PAPETERIE"_s, u"12 rue Nationale, 59000 Lille"_s, u"FR"_s) << true << QString()
            << u"valid"_s << u"SAS PAPETERIE"_s << u"Lille"_s << qint64(75) << true << false;
        // A name already typed wins over the one in the answer, while the address is still filled.
        // Here the parts of the address are separated by a line break instead of a comma.
        QTest::newRow("belgian clears intracom, typed name kept")
            << u"BE 0403.199.702"_s << partyFormViesAnswer(true, u"SA BRASSERIE"_s, u"Rue 4\n5530 Yvoir"_s, u"BE"_s) << false << u"Ma brasserie"_s << u"valid"_s
            << u"Ma brasserie"_s << u"Yvoir"_s << qint64(22) << false << false;
        // Without a country code in the answer, LU is taken from the number itself. "15 rue" holds
        // no postal code, so the city stays empty.
        QTest::newRow("no country code: the prefix") << u"LU26375245"_s << partyFormViesAnswer(true, u"IMPRIMERIE"_s, u"15 rue"_s, QJsonValue::Undefined)
                                                     << false << QString() << u"valid"_s << u"IMPRIMERIE"_s << QString() << qint64(127) << true << false;
        // EL is the VAT prefix of Greece, whose ISO code is GR. The flag is set all the same,
        // while the country stays at the default 22.
        QTest::newRow("greek number is intra-community") << u"EL094259216"_s << partyFormViesAnswer(true, u"ATHINA"_s, QString(), u"EL"_s) << false << QString()
                                                         << u"valid"_s << u"ATHINA"_s << QString() << qint64(22) << true << false;
        // The answer carries a name, an address and a country, and none of them may reach the form
        // when the number is invalid.
        QTest::newRow("invalid changes nothing") << u"BE0999999999"_s << partyFormViesAnswer(false, u"X"_s, u"Rue, 1000 Bruxelles"_s, u"FR"_s) << true
                                                 << QString() << u"invalid"_s << QString() << QString() << qint64(22) << false << true;
    }
    void vies()
    {
        QFETCH(QString, vat);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, individual);
        QFETCH(QString, company);
        QFETCH(QString, state);
        QFETCH(QString, expectedCompany);
        QFETCH(QString, expectedCity);
        QFETCH(qint64, expectedCountry);
        QFETCH(bool, expectedIntracom);
        QFETCH(bool, expectedIndividual);
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setIndividual(individual);
        // For a valid answer the flag starts at the opposite of the expected value, so the test
        // cannot pass by leaving it alone. The invalid row starts at false and has to stay there.
        f.state->setIntracom(!expectedIntracom && state == u"valid"); // a valid answer sets the flag either way
        f.state->setCompany(company);
        // In place before the number is typed, because typing starts the timer that sends the
        // lookup.
        m_backend.setFault(u"POST"_s, cf::kVies, Fault::json(200, answer));
        f.state->setVatNumber(vat);
        QVERIFY(f.state->viesPending());
        QTRY_COMPARE_WITH_TIMEOUT(f.state->viesState(), state, 5000);
        // The lookup sends the cleaned number in capitals: "BE 0403.199.702" goes out as
        // BE0403199702.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, cf::kVies).last().json().value(u"vat_number"_s).toString(), CustomerFormPageState::cleanVat(vat).toUpper());
        QCOMPARE(f.state->company(), expectedCompany);
        QCOMPARE(f.state->city(), expectedCity);
        QCOMPARE(f.state->countryId(), expectedCountry);
        QCOMPARE(f.state->intracom(), expectedIntracom && state == u"valid");
        QCOMPARE(f.state->individual(), expectedIndividual);
    }

    /** One VAT number typed: the VIES answer fills the name, the duplicate search runs on typing, after the answer and at
     *  saving, and asks the shops once and reads each list once, its pages at the largest size. */
    void oneVatNumberAsksEachThingOnce()
    {
        const QString shops = u"/api/mobile/vies/check-vat-in-shops"_s;
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        DuplicateCheckController* dup = f.state->dupController();
        QVERIFY(dup);
        // Pages of 3 at most: each list comes in several answers.
        m_backend.data().setValue(u"parties_max_per_page"_s, 3);
        // Requests made while opening are dropped, so the counts below begin with the typed
        // number.
        m_backend.clearRequests();
        m_backend.setFault(u"POST"_s, cf::kVies, Fault::json(200, partyFormViesAnswer(true, u"SA BRASSERIE"_s, u"Rue 4\n5530 Yvoir"_s, u"BE"_s)));
        f.state->setVatNumber(u"BE 0403.199.702"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.state->viesState(), u"valid"_s, 5000);
        QCOMPARE(f.state->company(), u"SA BRASSERIE"_s);
        // The search with the filled name has run, then the one of a save.
        QTRY_VERIFY_WITH_TIMEOUT(!dup->pending() && !dup->checking(), 5000);
        (void)await(dup->checkNow());
        // Nothing resets the backend's data between tests, so the small page size is removed here.
        m_backend.data().setValue(u"parties_max_per_page"_s, QJsonValue());
        // Several searches have run by now, but a single question for the same number shows that
        // the first answer was reused.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, shops).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, shops).first().json().value(u"vat_number"_s).toString(), u"BE0403199702"_s);
        for (const QString& list : { cf::kCustomersPath, u"/api/mobile/suppliers"_s }) {
            const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, list);
            // More than one page is required, otherwise the check for repeated pages would prove
            // nothing.
            QVERIFY2(sent.size() > 1, qPrintable(list));
            QSet<QString> pages;
            for (const RecordedRequest& request : sent) {
                // The form asks for 500 rows even though the backend gives 3 at most, so it cannot
                // take a short page for the last one.
                QCOMPARE(request.queryValue(u"per_page"), u"500"_s);
                pages.insert(request.queryValue(u"page"));
            }
            QCOMPARE(pages.size(), sent.size()); // each page once
        }
    }

    void viesTimerAndFailures()
    {
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setVatNumber(u"BE 0123.456.789"_s);
        QVERIFY(f.state->viesPending());
        // Shortened to seven characters: the pending lookup goes and the state is idle again.
        f.state->setVatNumber(u"BE01234"_s);
        QVERIFY(!f.state->viesPending());
        QCOMPARE(f.state->viesState(), u"idle"_s);
        // Longer than the 800 ms delay of the lookup, so a timer that was not stopped would have
        // sent its request by now.
        QTest::qWait(900);
        QVERIFY(m_backend.requestsTo(u"POST"_s, cf::kVies).isEmpty());

        m_backend.setFault(u"POST"_s, cf::kVies, Fault::json(503, QJsonObject { { u"message"_s, u"down"_s } }));
        f.state->setVatNumber(u"BE0123456789"_s);
        // Called directly, without waiting for the timer.
        await(f.state->doCheckVies());
        QCOMPARE(f.state->viesState(), u"error"_s);
        // A status of 200 is not enough: a body that is not JSON also ends in the error state.
        m_backend.setFault(u"POST"_s, cf::kVies, Fault::raw(200, "{not json"));
        await(f.state->doCheckVies());
        QCOMPARE(f.state->viesState(), u"error"_s);
    }

    void lateViesAnswerIsDropped()
    {
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        Fault slow = Fault::json(200, partyFormViesAnswer(true, u"ANCIEN NOM"_s, u"Rue 1, 1000 Bruxelles"_s, u"FR"_s));
        slow.delayMs = 500;
        // The slow answer serves one request only, so the lookup of the second number gets the
        // backend's own answer.
        slow.times = 1;
        m_backend.setFault(u"POST"_s, cf::kVies, slow);
        f.state->setVatNumber(u"FR40303265045"_s);
        bool done = false;
        // The state and the flag are passed as parameters, not captured: the lambda object is gone
        // at the end of the statement, while the coroutine resumes later. Parameters are kept in
        // the coroutine's frame; captures would dangle.
        [](CustomerFormPageState* s, bool* out) -> QCoro::Task<> {
            co_await s->doCheckVies();
            *out = true;
        }(f.state.get(), &done);
        // The user types another number while the first answer is on its way.
        f.state->setVatNumber(u"BE0403199702"_s);
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        // The answer for the first number arrived, since done is set, but neither its name nor its
        // French country may touch the form.
        QCOMPARE(f.state->company(), QString());
        QVERIFY(!f.state->intracom());
        QCOMPARE(f.state->viesState(), u"checking"_s);
        // The newer number's own lookup then applies.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->viesState(), u"valid"_s, 5000);
        QCOMPARE(f.state->company(), u"SA BRASSERIE DU BOCQ"_s);
        QCOMPARE(f.state->postalCode(), u"5530"_s);
    }

    // The number is typed in lower case with a space and dots, while the record holds
    // BE0456123791, so the match has to ignore case and punctuation.
    void hardDuplicateBlocks()
    {
        cf::Fixture f(m_backend, prefsPath());
        // Boulangerie Lemaire's number.
        partyFormCheckHardDuplicate(f, u"Nouvelle boulangerie"_s, u"be 0456.123.791"_s, u"Un client avec ce numéro de TVA existe déjà."_s, cf::kCustomersPath);
    }

    // Before the page has its repositories, the tour's operations do nothing (and saving saves nothing).
    void demoHandleWithoutRepositories()
    {
        // No context is set, so there is no duplicate check: dup() is null, and the operations
        // below must cope with that.
        CustomerFormPageState state;
        state.demoHandle()->confirmDuplicate();
        QVERIFY(!state.dup());
        QCOMPARE(await(state.demoHandle()->save()), std::nullopt);
    }

    // A similar name, unlike the same VAT number, only asks for a confirmation, as the expected
    // toast says.
    void softDuplicateNeedsConfirmation()
    {
        cf::Fixture f(m_backend, prefsPath());
        partyFormCheckSimilarDuplicate(
            f, u"Garage Delvaux"_s, u"Un client similaire existe déjà : confirmez avec « Créer quand même »."_s, cf::kCustomersPath, u"customers"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("visited");
        // A status of 200 does not mean saved: "success" set to false is a refusal, and a general
        // text replaces the missing message.
        QTest::newRow("refused without message") << 200 << QJsonObject { { u"success"_s, false } } << u"Enregistrement refusé."_s << QString();
        QTest::newRow("refused with message") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Quota atteint"_s } } << u"Quota atteint"_s
                                              << QString();
        // The same sentence comes as message and as field error, and must be shown once, not
        // joined to itself.
        QTest::newRow("field errors") << 422
                                      << QJsonObject { { u"message"_s, u"L'adresse e-mail n'est pas valide."_s },
                                             { u"errors"_s, QJsonObject { { u"email"_s, QJsonArray { u"L'adresse e-mail n'est pas valide."_s } } } } }
                                      << u"L'adresse e-mail n'est pas valide."_s << QString();
        // The client gives an answer without message its own text.
        QTest::newRow("server error without message") << 500 << QJsonObject {} << u"Erreur serveur (500)"_s << QString();
        // The save succeeded but there is no id to build a customer's path from, so the form goes
        // to the list.
        QTest::newRow("created without id") << 200 << QJsonObject { { u"success"_s, true } } << u"Client créé avec succès."_s << u"/customers"_s;
    }
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(QString, visited);
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setCompany(u"Atelier Quasar"_s);
        // The form does not check the address itself: the request leaves, and the toast comes from
        // the answer.
        f.state->setEmailText(0, u"pas-une-adresse"_s);
        m_backend.setFault(u"POST"_s, cf::kCustomersPath, Fault::json(status, answer));
        (void)await(f.state->doSave());
        QCOMPARE(f.toasts().last(), toast);
        QCOMPARE(f.locations, visited.isEmpty() ? QStringList() : QStringList { visited });
        // The flag stays set only when the page is leaving. After a refusal it must fall back, or
        // the user could not save again.
        QCOMPARE(f.state->saving(), !visited.isEmpty());
    }

    void unauthorizedExpiresTheSession()
    {
        // Not opened here: with an id, opening reads the record, and that read is the one that has
        // to be refused.
        cf::Fixture f(m_backend, prefsPath(), 101);
        partyFormCheckUnauthorizedLoad(f, cf::kCustomersPath + u"/101"_s);
    }

    void failedLoadThenRetry()
    {
        cf::Fixture f(m_backend, prefsPath(), 101);
        // The name is the one customer 101 holds, so the retry has to fill the form with the real
        // record.
        partyFormCheckFailedLoadThenRetry(f, cf::kCustomersPath + u"/101"_s, u"Boulangerie Lemaire SRL"_s);
    }

    void contactRows()
    {
        cf::Fixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setEmailText(0, u"a@x.test"_s);
        f.state->removeEmail(0); // the only row is emptied, not removed
        QCOMPARE(f.state->emails()->count(), 1);
        QCOMPARE(f.state->emails()->at(0).text, QString());
        f.state->addEmail();
        f.state->addEmail();
        f.state->setEmailText(2, u"third@x.test"_s);
        QVERIFY(!f.state->emails()->at(2).notify);
        // The default address is the one in the first row, so making row 2 the default moves it to
        // row 0, and the body takes "email" from there.
        f.state->makeEmailDefault(2);
        QCOMPARE(f.state->emails()->at(0).text, u"third@x.test"_s);
        QCOMPARE(f.state->payload().value(u"email"_s).toString(), u"third@x.test"_s);
        // With three rows the removal is real and leaves two, whereas the only row was just
        // emptied above.
        f.state->removeEmail(1);
        QCOMPARE(f.state->emails()->count(), 2);

        f.state->addPhone();
        // The customer's SMS flag follows the first phone only: switching on row 1 changes
        // nothing, switching on row 0 does.
        f.state->setPhoneNotify(1, true);
        QVERIFY(!f.state->notifySms());
        f.state->setPhoneNotify(0, true);
        QVERIFY(f.state->notifySms());
        // Country codes are kept in lower case, whatever the case given.
        f.state->setPhoneCountry(1, u"FR"_s);
        QCOMPARE(f.state->phones()->at(1).country, u"fr"_s);
    }

    void birthDatePicker()
    {
        cf::Fixture f(m_backend, prefsPath());
        // Fixes the current date, so the expected dates do not depend on the day the test runs.
        f.state->setToday(QDate(2026, 3, 9));
        // Without a birth date the picker starts thirty years before today: 9 March 2026 gives 9
        // March 1996. A text that is not a date gives the same start.
        QCOMPARE(f.state->pickerDate(), QDate(1996, 3, 9));
        f.state->setBirthDate(u"pas une date"_s);
        QCOMPARE(f.state->pickerDate(), QDate(1996, 3, 9));
        f.state->pickBirthDate(QDate(1990, 3, 5));
        // A picked date is stored in ISO form, which the picker can read back, as the next check
        // shows.
        QCOMPARE(f.state->birthDate(), u"1990-03-05"_s);
        QCOMPARE(f.state->pickerDate(), QDate(1990, 3, 5));
    }

    void peppolLookup()
    {
        cf::Fixture f(m_backend, prefsPath(), 104);
        QVERIFY(f.open());
        QCOMPARE(f.state->peppolIdentifier(), QString());
        // The answer keeps scheme and identifier apart; the form joins them with a colon, so 0208
        // and 0123 give 0208:0123.
        m_backend.setFault(u"POST"_s, cf::kCustomersPath + u"/104/peppol/verify"_s,
            Fault::json(200,
                QJsonObject { { u"data"_s,
                    QJsonObject { { u"id"_s, 104 }, { u"peppol"_s, QJsonObject { { u"scheme"_s, u"0208"_s }, { u"identifier"_s, u"0123"_s } } } } } }));
        await(f.state->doVerifyPeppol());
        QCOMPARE(f.state->peppolIdentifier(), u"0208:0123"_s);
        // The flag has to fall once the lookup ends, or the form would go on showing a search.
        QVERIFY(!f.state->peppolSearching());
        // A successful answer without a "peppol" object means that nothing was found: the user
        // gets a toast, not an error.
        m_backend.setFault(
            u"POST"_s, cf::kCustomersPath + u"/104/peppol/verify"_s, Fault::json(200, QJsonObject { { u"data"_s, QJsonObject { { u"id"_s, 104 } } } }));
        await(f.state->doVerifyPeppol());
        QCOMPARE(f.toasts().last(), u"Aucun identifiant Peppol trouvé."_s);
    }
};

ORVANTIS_TEST_MAIN(TestCustomerForm)
#include "tst_customer_form.moc"
