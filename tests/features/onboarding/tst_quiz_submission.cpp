#include "build_config.h"
#include "features/onboarding/quiz_controller.h"
#include "quiz_expected_bodies.h"
#include "quiz_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace QuizSubmissionExpected;

namespace QuizSubmissionTest {
const QString kRegister = u"/api/mobile/register"_s;
const QString kShops = u"/api/mobile/shops"_s;
}
using namespace QuizSubmissionTest;

/** The questionnaire's submission against the stand-in: the two payloads, the three calls and what a failure keeps. */
class TestQuizSubmission : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    int m_serial = 0;

    std::unique_ptr<QuizFixture> make()
    {
        return std::make_unique<QuizFixture>(&m_network, m_backend.apiBaseUrl(), m_dir.filePath(u"prefs%1.ini"_s.arg(++m_serial)), [](QuizController& quiz) {
            quiz.setReferralCode(u"AMI42"_s);
            quiz.setLanguage(u"nl"_s);
        });
    }
    // The first name and the e-mail carry blanks and the e-mail has capitals, so the raw answers
    // differ from a trimmed, lower-case payload. Each call gives a new address; call it once per
    // test and keep the map.
    QVariantMap person()
    {
        return { { u"firstName"_s, u" Élise "_s }, { u"lastName"_s, u"Lambert"_s }, { u"contactEmail"_s, u"Elise.Lambert%1@Atelier.be "_s.arg(++m_serial) },
            { u"contactPhone"_s, u"0475 12 34 56"_s }, { u"password"_s, u"Printemps2025"_s }, { u"passwordConfirmation"_s, u"Printemps2025"_s } };
    }
    /** A Belgian company found through VIES, with an establishment at its head office, a bank and an accountant to link. */
    QVariantMap belgianCompanyAnswers()
    {
        // No key here also occurs in person(), so merging the two maps overwrites nothing.
        // establishmentStreet is filled although establishmentSameAddress is true, which makes the
        // payload choose between two addresses. counterChoice is text because it can also hold
        // "other", as in soleTrader().
        return { { u"appCountryId"_s, 22 }, { u"hasVatNumber"_s, true }, { u"vatNumber"_s, u"BE0403199702"_s },
            { u"companyName"_s, u" SA Brasserie du Bocq "_s }, { u"selectedLegalFormId"_s, 3 }, { u"companyEmail"_s, u"Info@Bocq.be"_s },
            { u"companyPhone"_s, u"+32 82 61 07 80"_s }, { u"companyStreet"_s, u"Rue de la Brasserie 4"_s }, { u"companyPostalCode"_s, u"5530"_s },
            { u"companyCity"_s, u"Yvoir"_s }, { u"companyCountryId"_s, 22 }, { u"hasEstablishment"_s, true }, { u"establishmentTitle"_s, u"Brasserie"_s },
            { u"establishmentSameAddress"_s, true }, { u"establishmentStreet"_s, u"ignoré"_s }, { u"sectorId"_s, 1 }, { u"subSectorId"_s, 6 },
            { u"hasWebsite"_s, true }, { u"websiteUrl"_s, u"https://bocq.be"_s }, { u"teamSizeId"_s, u"3"_s }, { u"iban"_s, u"BE68539007547034"_s },
            { u"detectedBankName"_s, u"ING"_s }, { u"detectedBic"_s, u"BBRUBEBB"_s }, { u"detectedBankId"_s, 4 }, { u"regimeSlug"_s, u"normal"_s },
            { u"counterChoice"_s, u"3"_s }, { u"peppolWanted"_s, true }, { u"fiduciaryMode"_s, int(FiduciaryMode::Existing) }, { u"fiduciaryId"_s, 2 },
            { u"fiduciaryName"_s, u"Bureau comptable Lemaire"_s }, { u"salesPerMonth"_s, 40 }, { u"termsAccepted"_s, true } };
    }
    /** A sole trader without VAT number: a number looked up earlier and the switch then turned off, a website declined, an accountant left. */
    QVariantMap soleTrader()
    {
        // Values stay filled behind switches that are off: the VAT number, the establishment
        // title, the website and both accountant fields. A payload built from the values alone,
        // without their switches, would carry them.
        return { { u"appCountryId"_s, 22 }, { u"hasVatNumber"_s, false }, { u"vatNumber"_s, u"BE0712345630"_s }, { u"companyName"_s, u"Élise Lambert"_s },
            { u"selectedLegalFormId"_s, 1 }, { u"companyEmail"_s, u"elise@lambert.be"_s }, { u"companyStreet"_s, u"Rue Haute 1"_s },
            { u"companyCity"_s, u"Namur"_s }, { u"companyCountryId"_s, 22 }, { u"hasEstablishment"_s, false }, { u"establishmentTitle"_s, u"Atelier"_s },
            { u"sectorId"_s, 4 }, { u"hasWebsite"_s, false }, { u"websiteUrl"_s, u"https://typed-before.be"_s }, { u"counterChoice"_s, u"other"_s },
            { u"otherCounterName"_s, u"Guichet de Namur"_s }, { u"fiduciaryMode"_s, int(FiduciaryMode::None) }, { u"fiduciaryId"_s, 2 },
            { u"newFiduciaryName"_s, u"Cabinet X"_s } };
    }
    // Text that does not parse gives an empty object, so a typing error in an expected body shows
    // up as every actual key being unexpected.
    static QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }
    static QString diff(const QJsonObject& actual, const QJsonObject& expected)
    {
        QStringList lines;
        // A missing key reads as undefined, which differs from null and which QJsonObject drops on
        // insertion. It therefore prints as {}, while a null prints as {"phone":null}.
        for (const QString& key : expected.keys())
            if (actual.value(key) != expected.value(key))
                lines << u"%1: %2 (expected %3)"_s.arg(key,
                    QString::fromUtf8(QJsonDocument(QJsonObject { { key, actual.value(key) } }).toJson(QJsonDocument::Compact)),
                    QString::fromUtf8(QJsonDocument(QJsonObject { { key, expected.value(key) } }).toJson(QJsonDocument::Compact)));
        // The first loop walks only the expected keys, so a surplus field would go unnoticed
        // without this second pass.
        for (const QString& key : actual.keys())
            if (!expected.contains(key))
                lines << u"%1: unexpected"_s.arg(key);
        return lines.join(u"\n"_s);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Runs before every data row too, which lets each row of refusedRegistration() count exactly
    // one registration.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void belgianCompany()
    {
        auto f = make();
        QVariantMap answers = person();
        answers.insert(belgianCompanyAnswers());
        f->quiz->update(answers);
        // The spy must exist before submit(), since it records only what is emitted after its
        // creation.
        QSignalSpy done(f->quiz.get(), &QuizController::submitted);
        f->quiz->submit();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(f->quiz->submitError(), QString());
        QCOMPARE(f->session.state(), SessionState::signedIn);

        QJsonObject user = m_backend.requestsTo(u"POST"_s, kRegister).last().json();
        // The address contains the serial, which depends on the tests run before. Only its
        // lower-case start is checked, then the field is removed so that the rest can be compared
        // with a fixed body.
        QVERIFY(user.value(u"email"_s).toString().startsWith(u"elise.lambert"_s));
        user.remove(u"email"_s);
        const QJsonObject expectedUser = json(kExpectedUser);
        QVERIFY2(user == expectedUser, qPrintable(diff(user, expectedUser)));

        const QJsonObject shop = m_backend.requestsTo(u"POST"_s, kShops).last().json();
        const QJsonObject expectedShop = json(kExpectedShop);
        QVERIFY2(shop == expectedShop, qPrintable(diff(shop, expectedShop)));
        bool linked = false;
        // Matches the end of the path only, so whatever precedes it does not matter; the 2 is the
        // fiduciaryId from belgianCompanyAnswers().
        for (const RecordedRequest& request : m_backend.requests())
            linked = linked || (request.path.endsWith(u"/accounting/link"_s) && request.json().value(u"fiduciary_id"_s).toInteger() == 2);
        QVERIFY(linked);
    }

    void soleTraderWithoutVat()
    {
        auto f = make();
        f->quiz->update(soleTrader());
        QVERIFY(f->quiz->shouldSkip(u"peppol"_s));
        const QJsonObject expected = json(kExpectedSoleTrader);
        QJsonObject payload = f->quiz->shopPayload();
        // erase() returns the entry after the removed one, so the iterator advances only when
        // nothing was erased. Only JSON nulls go: empty texts and zeros remain and must match.
        for (auto it = payload.begin(); it != payload.end();)
            it = it.value().isNull() ? payload.erase(it) : it + 1;
        QVERIFY2(payload == expected, qPrintable(diff(payload, expected)));
    }

    void userPayloadEdges()
    {
        QuizController quiz;
        quiz.update(QVariantMap { { u"contactPhone"_s, QString() } });
        // isNull() is false for a missing key, so phone must be present and null. The referral
        // code below must be absent altogether, as this controller was not built by make().
        QVERIFY(quiz.userPayload().value(u"phone"_s).isNull());
        QVERIFY(!quiz.userPayload().contains(u"referral_code"_s));
        quiz.update(QVariantMap { { u"contactPhone"_s, u"n/a"_s } });
        QCOMPARE(quiz.userPayload().value(u"phone"_s).toString(), QString());
        QCOMPARE(quiz.shopPayload().value(u"has_website"_s).toString(), QString());
        QVERIFY(quiz.shopPayload().value(u"website_url"_s).isNull());
    }

    void failedShopCreationKeepsEveryAnswer()
    {
        m_backend.setFault(u"POST"_s, kShops, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur interne"_s } }));
        auto f = make();
        QVariantMap answers = person();
        answers.insert(belgianCompanyAnswers());
        f->quiz->update(answers);
        // The step is compared after the failure, so the controller has to stand on the recap
        // before submitting.
        QVERIFY(f->goTo(u"recap"_s));
        const QJsonObject userBefore = f->quiz->userPayload();
        const QJsonObject shopBefore = f->quiz->shopPayload();
        QSignalSpy done(f->quiz.get(), &QuizController::submitted);
        f->quiz->submit();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(f->quiz->submitError(), u"Erreur interne"_s);
        QVERIFY(f->quiz->userRegistered());
        QVERIFY(!f->quiz->submitting());
        QCOMPARE(f->quiz->step(), u"recap"_s);
        QCOMPARE(f->quiz->userPayload(), userBefore);
        QCOMPARE(f->quiz->shopPayload(), shopBefore);
        QVERIFY(f->quiz->data().termsAccepted);

        // The retry creates only the shop.
        m_backend.clearFaults();
        f->quiz->submit();
        // The spy still holds the failed attempt, so the retry's result is read with last(), not
        // first().
        QVERIFY(done.wait(10000));
        QCOMPARE(done.last().first().toBool(), true);
        // Both attempts are counted together, as clearFaults() leaves the recorded requests: one
        // registration, then a refused and an accepted shop creation.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kRegister).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kShops).size(), 2);
        QCOMPARE(f->quiz->submitError(), QString());
    }

    void refusedRegistration_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("validation error") << QByteArray(R"({"message":"Cette adresse e-mail est déjà utilisée."})") << 422
                                          << u"Cette adresse e-mail est déjà utilisée."_s;
        // Status 200 is not enough for success: the body decides, and a fixed message stands in
        // when the server gives none.
        QTest::newRow("refused without message") << QByteArray(R"({"success":false})") << 200 << u"Merci de vérifier les champs du formulaire."_s;
        QTest::newRow("unreadable answer") << QByteArray("not json") << 200 << u"La réponse du serveur est illisible."_s;
    }
    void refusedRegistration()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        m_backend.setFault(u"POST"_s, kRegister, Fault::raw(status, answer));
        auto f = make();
        f->quiz->update(person());
        QSignalSpy done(f->quiz.get(), &QuizController::submitted);
        f->quiz->submit();
        f->quiz->submit(); // ignored while the first runs
        QVERIFY(done.wait(10000));
        // Leaves time for a late signal or a second request to arrive before they are counted.
        QTest::qWait(50);
        // The ignored call also emits submitted with false, so two signals belong to a single
        // request.
        QCOMPARE(done.size(), 2);
        QCOMPARE(done.at(0).first().toBool(), false);
        QCOMPARE(done.at(1).first().toBool(), false);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kRegister).size(), 1);
        QCOMPARE(f->quiz->submitError(), message);
        QVERIFY(!f->quiz->userRegistered());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kShops).size(), 0);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be included
// after it.
ORVANTIS_TEST_MAIN(TestQuizSubmission)
#include "tst_quiz_submission.moc"
