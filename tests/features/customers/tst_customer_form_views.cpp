/*
 * Covers the party form's parts at three depths: the VIES parser and the phone rules are called
 * directly with plain values, the reference lists go through the repositories to the backend, and
 * the whole page is loaded as QML and driven through its state object. The slots share one backend
 * and one signed-in set of services, and there is no per-test reset, so a slot that sets a fault
 * or fills the caches has to undo that itself before the next one runs.
 */
#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "data/models/vies_result.h"
#include "data/repositories/repositories.h"
#include "features/customers/customer_form_state.h"
#include "features/customers/shared/party_form_phone.h"
#include "features/customers/shared/party_form_refs.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QQuickItem>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

/** The party form parts (the VIES answer, the reference lists, the phone field's rules) and the customer form page in QML against the stand-in. */
class TestCustomerFormViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

private Q_SLOTS:
    void initTestCase()
    {
        // The backend starts first, since its base URL goes into the services' options, and
        // signing in then needs both.
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    // The services go while the backend they talk to and the directory of their prefs file still
    // exist.
    void cleanupTestCase() { m_services.reset(); }

    void viesAnswers_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name"); // "-": none
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("postcode");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        // The blanks around the name are trimmed. The address is split at the comma: the first
        // part is the street, and "1000 Bruxelles" splits into postcode and city.
        QTest::newRow("one line, comma") << QJsonObject { { u"valid"_s, true }, { u"name"_s, u" Lumen "_s },
            { u"address"_s, u"Rue Haute 12, 1000 Bruxelles"_s }, { u"countryCode"_s, u"BE"_s } }
                                         << true << u"Lumen"_s << u"Rue Haute 12"_s << u"1000"_s << u"Bruxelles"_s << u"BE"_s;
        // The first part is taken as the street even when it looks like a locality, so no part is
        // left to give a postcode. The number 1 counts as valid.
        QTest::newRow("locality alone is the street") << QJsonObject { { u"valid"_s, 1 }, { u"address"_s, u"1000 Bruxelles"_s } } << true << u"-"_s
                                                      << u"1000 Bruxelles"_s << u"-"_s << u"-"_s << QString();
        // The text "1" is not valid, unlike the number 1 above. A name of blanks only becomes
        // none, and the country is also read from the key country_code.
        QTest::newRow("valid as text 1 is false") << QJsonObject { { u"valid"_s, u"1"_s }, { u"name"_s, u"   "_s }, { u"country_code"_s, u"BE"_s } } << false
                                                  << u"-"_s << u"-"_s << u"-"_s << u"-"_s << u"BE"_s;
        QTest::newRow("valid as text true") << QJsonObject { { u"valid"_s, u"true"_s } } << true << u"-"_s << u"-"_s << u"-"_s << u"-"_s << QString();
        // A line break separates parts just as a comma does. "B-1000 Bruxelles" does not start
        // with digits, so postcode and city stay none while the street is kept.
        QTest::newRow("prefixed postcode does not match")
            << QJsonObject { { u"valid"_s, false }, { u"address"_s, u"Rue Haute 12\nB-1000 Bruxelles, Belgique"_s } } << false << u"-"_s << u"Rue Haute 12"_s
            << u"-"_s << u"-"_s << QString();
        // A missing "valid" reads as false. Five digits are accepted, and the search stops at
        // "12345 Ville" without reaching "1000 Bruxelles".
        QTest::newRow("first matching part wins") << QJsonObject { { u"address"_s, u"Rue Haute 12, 12345 Ville, 1000 Bruxelles"_s } } << false << u"-"_s
                                                  << u"Rue Haute 12"_s << u"12345"_s << u"Ville"_s << QString();
        // None of the three parts after the street is a locality: 100 is too short, 123456 is too
        // long, and 1000Bruxelles lacks the blank after the digits.
        QTest::newRow("three and six digits, no blank") << QJsonObject { { u"address"_s, u"Rue, 100 Ville, 123456 Ville, 1000Bruxelles"_s } } << false << u"-"_s
                                                        << u"Rue"_s << u"-"_s << u"-"_s << QString();
    }
    void viesAnswers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        QFETCH(QString, street);
        QFETCH(QString, postcode);
        QFETCH(QString, city);
        QFETCH(QString, country);
        const ViesResult result = ViesResult::fromJson(answer);
        // Turns an absent value into "-", so that a comparison tells none from an empty string.
        // The country code is a plain string and is compared as it is.
        const auto text = [](const std::optional<QString>& value) { return value.value_or(u"-"_s); };
        QCOMPARE(result.valid, valid);
        QCOMPARE(text(result.name), name);
        QCOMPARE(text(result.street), street);
        QCOMPARE(text(result.postcode), postcode);
        QCOMPARE(text(result.city), city);
        QCOMPARE(result.countryCode, country);
    }

    void referenceLists()
    {
        PartyFormRefs empty;
        QCOMPARE(empty.belgiumId(), std::nullopt);
        m_backend.setFault(u"GET"_s, u"/api/mobile/languages"_s, Fault::json(500, QJsonObject {}));
        Repositories& repositories = m_services->repositories();
        // The caches are emptied before the load, so that a languages list read earlier cannot
        // answer in place of the fault.
        repositories.clearCaches();
        const PartyFormRefs refs = await(PartyFormRefs::load(repositories));
        m_backend.clearFaults();
        QVERIFY(!refs.countries.isEmpty());
        QVERIFY(refs.languages.isEmpty()); // a failing list is empty; the others load
        QVERIFY(!refs.vatReasons.isEmpty());
        QVERIFY(refs.paymentTypes.isEmpty());
        QCOMPARE(refs.belgiumId(), 22);
        // Emptied again, so that nothing read under the fault is served to the page test further
        // down.
        repositories.clearCaches();
    }

    void phoneRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QString>("expected");
        // A text that is nothing but a prefix is replaced: "+32" with France picked becomes "+33".
        // Once digits follow the prefix, as two rows below, the pick leaves the text alone.
        QTest::newRow("bare prefix follows the country") << u"+32"_s << u"fr"_s << false << u"+33"_s;
        QTest::newRow("empty gets the prefix") << u"  "_s << u"lu"_s << false << u"+352"_s;
        QTest::newRow("a number stays") << u"+32 470 12 34 56"_s << u"fr"_s << false << u"+32 470 12 34 56"_s;
        // With the prefix kept apart from the field, picking a country writes nothing into the
        // text.
        QTest::newRow("separate prefix: text stays") << QString() << u"fr"_s << true << QString();
    }
    void phoneRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, picked);
        QFETCH(bool, separate);
        QFETCH(QString, expected);
        QCOMPARE(PartyFormPhone::textAfterPick(text, picked, separate), expected);
    }

    void phoneEdits()
    {
        // The typed prefix wins over the current country: "+33" moves be to fr, and the text stays
        // as typed because the prefix is part of it.
        QVariantMap typed = PartyFormPhone::afterEdit(u"+33 6"_s, u"be"_s, false);
        QCOMPARE(typed.value(u"country"_s).toString(), u"fr"_s);
        QCOMPARE(typed.value(u"text"_s).toString(), u"+33 6"_s);
        // "00" is read like "+", so 0032 gives be. As the prefix is kept apart here, it is taken
        // out of the text together with the blanks.
        typed = PartyFormPhone::afterEdit(u"0032 470 12 34 56"_s, u"fr"_s, true);
        QCOMPARE(typed.value(u"country"_s).toString(), u"be"_s);
        QCOMPARE(typed.value(u"text"_s).toString(), u"470123456"_s);
        // The prefix already matches the current country, compared without regard to case, so the
        // returned country is empty: nothing to change.
        typed = PartyFormPhone::afterEdit(u"+32 470"_s, u"BE"_s, false);
        QCOMPARE(typed.value(u"country"_s).toString(), QString());
        const QVariantList menu = PartyFormPhone::menuEntries();
        QCOMPARE(menu.size(), 93);
        QCOMPARE(menu.first().toMap().value(u"label"_s).toString(), u"BE  +32"_s);
    }

    void pageShowsTheFormAndItsDuplicates()
    {
        // Created before the scene, so that warnings raised while the page loads are collected
        // too.
        WarningCollector warnings;
        QmlScene scene(1280, 1600);
        QVERIFY2(
            scene.load("import QtQuick\nimport Orvantis.Customers\nCustomerFormPage { width: 1280; height: 1600 }"), qPrintable(scene.errors().join(u'\n')));
        auto* state = scene.root()->findChild<CustomerFormPageState*>(u"customerFormState"_s);
        QVERIFY(state);
        // The columns appear once the form has finished loading, so the checks below on what is
        // hidden wait for this one.
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"customerFormColumns"_s), 10000);
        QVERIFY(!findVisibleItem(scene.root(), u"customerFormLoading"_s));
        QVERIFY(findVisibleItem(scene.root(), u"customerFormCompany"_s));
        QVERIFY(!findVisibleItem(scene.root(), u"customerFormCode"_s)); // edit only
        QVERIFY(!findVisibleItem(scene.root(), u"duplicateNotice"_s));

        // Boulangerie Lemaire's VAT number: the notice shows the hard match and both save buttons are off.
        state->setVatNumber(u"BE 0456.123.791"_s);
        // dup() is null until the duplicate check has an answer, hence the test before blocks().
        QTRY_VERIFY_WITH_TIMEOUT(state->dup() && state->dup()->blocks(), 10000);
        QQuickItem* notice = findVisibleItem(scene.root(), u"duplicateNotice"_s);
        QVERIFY(notice);
        QCOMPARE(findItem(notice, u"duplicateNoticePrimary"_s)->property("text").toString(),
            u"Un client avec ce numéro de TVA existe déjà : Boulangerie Lemaire (code C-0101)"_s);
        // A hard match can be opened but not confirmed away: the notice offers no confirm button.
        QVERIFY(findVisibleItem(notice, u"duplicateNoticeOpen"_s));
        QVERIFY(!findVisibleItem(notice, u"duplicateNoticeConfirm"_s));
        QVERIFY(!findItem(scene.root(), u"customerFormSave"_s)->isEnabled());
        // The VIES answer comes on its own, apart from the duplicate check, so it gets its own
        // wait.
        QTRY_COMPARE_WITH_TIMEOUT(findItem(scene.root(), u"viesStatusText"_s)->property("text").toString(), u"Numéro de TVA introuvable sur VIES"_s, 5000);

        // A private person hides the company card.
        state->setIndividual(true);
        QTRY_VERIFY(!findVisibleItem(scene.root(), u"customerFormCompany"_s));
        // Checked last, so that a QML warning from any step above fails the test.
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestCustomerFormViews)
#include "tst_customer_form_views.moc"
