// The account, reference and legal-acceptance repositories against the stand-in backend: the exact
// request of each operation, the answer read back, the errors, and the reference memo.

#include "build_config.h"
#include "closed_port.h"
#include "core/api_client.h"
#include "core/api_path.h"
#include "core/platform/prefs.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/legal_repository.h"
#include "data/repositories/reference_repository.h"

#include "repository_test.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_reference_repositories_cases {

namespace {

// Reduces lists of different record types to one comparable type. The order is kept, so a
// comparison with expected ids also checks the order in which the backend's rows were read.
template <class List> QList<qint64> idsOf(const List& records)
{
    QList<qint64> ids;
    for (const auto& record : records)
        ids.append(record.id);
    return ids;
}

QJsonObject parse(const QByteArray& text)
{
    // Text that is empty or not valid JSON gives an empty object and no error, so a caller that
    // expects content sees the difference in its comparison.
    return QJsonDocument::fromJson(text).object();
}

} // namespace

/** Account, reference and legal operations: what they send and what they read back. */
class TstReferenceRepositories : public QObject {
    Q_OBJECT

private:
    // Each test builds the repositories it needs on the client: some sign out first, some use a Prefs file.
    Backend m_harness;

    /** The request sent to the method and path (an empty record when there is none). */
    [[nodiscard]] RecordedRequest only(const QString& method, const QString& path) { return m_harness.backend().requestsTo(method, path).value(0); }

    /** The operation sent exactly one request, with that method, path and decoded query. */
    void checkRequest(const RecordedRequest& request, const QString& method, const QString& path, const QueryPairs& query = {})
    {
        // This counts what the backend has recorded so far, not just requests to this path, so a
        // stray extra call fails too. A test with several operations must check the first one
        // before starting the next, or call clearRequests in between.
        QCOMPARE(m_harness.backend().requests().size(), 1);
        // When nothing matched, only returned an empty record. Comparing the method and the path
        // again is what turns that into a failure.
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, path);
        // The default is an empty query, so a caller that passes none also asserts that the
        // request carried none.
        QCOMPARE(request.query, query);
    }

private Q_SLOTS:
    // Qt Test runs init and cleanup around each test function and again for each data row, so rows
    // do not add to each other's recorded requests.
    void init() { m_harness.startBackend(); }
    void cleanup() { m_harness.stopBackend(); }

    // ---- Authentication and account ----

    void profileReadsTheUserWithTheTopLevelShops()
    {
        AuthRepository auth(m_harness.client());
        const UserProfile profile = await(auth.profile());
        checkRequest(only(u"GET"_s, kApi + u"/user/profile"_s), u"GET"_s, kApi + u"/user/profile"_s);
        QCOMPARE(profile.user.id, 1);
        QCOMPARE(profile.user.displayName(), u"Camille Dubois"_s);
        QCOMPARE(idsOf(profile.shops), QList<qint64>({ 1, 2 }));
        // The same two shops must be reachable both from the profile and from the user inside it.
        QCOMPARE(idsOf(profile.user.shops), QList<qint64>({ 1, 2 }));
        QVERIFY(!profile.profileIncomplete);
        QVERIFY(profile.missing.isEmpty());
        QCOMPARE(profile.nextRoute, std::nullopt);
    }

    void profileOfAnIncompleteUserNamesWhatIsMissing()
    {
        // One field is null and the other an empty text: both have to count as missing.
        m_harness.backend().data().update(u"users"_s, 1, QJsonObject { { u"phone"_s, QJsonValue::Null }, { u"city"_s, u""_s } });
        AuthRepository auth(m_harness.client());
        const UserProfile profile = await(auth.profile());
        QVERIFY(profile.profileIncomplete);
        // The order matters here, since string lists are compared by position: phone comes before
        // city.
        QCOMPARE(profile.missing, QStringList({ u"phone"_s, u"city"_s }));
        QCOMPARE(profile.nextRoute, u"/onboarding/profile"_s);
    }

    void profileOptionsReadsTheLists()
    {
        AuthRepository auth(m_harness.client());
        const ShopOptions options = await(auth.profileOptions());
        checkRequest(only(u"GET"_s, kApi + u"/user/profile/options"_s), u"GET"_s, kApi + u"/user/profile/options"_s);
        // Only the presence of one country is checked here, while the shorter lists below are
        // compared in full.
        QVERIFY(idsOf(options.countries).contains(22));
        // The options share one record type, and what extra and code hold depends on the list:
        // extra is "BEL" for a country and "d/m/Y" for a date format, code is "+01:00" for a time
        // zone and "EUR" for a devise.
        QCOMPARE(options.countries.first().extra, u"BEL"_s);
        QCOMPARE(idsOf(options.languages), QList<qint64>({ 1, 2, 3, 4 }));
        QCOMPARE(options.timezones.first().name, u"Europe/Brussels"_s);
        QCOMPARE(options.timezones.first().code, u"+01:00"_s);
        QCOMPARE(options.dateFormats.first().extra, u"d/m/Y"_s);
        QCOMPARE(options.devises.first().code, u"EUR"_s);
        QCOMPARE(idsOf(options.shops), QList<qint64>({ 1, 2 }));
    }

    void updateProfileSendsTheBodyAndReadsEitherShape()
    {
        AuthRepository auth(m_harness.client());
        const QJsonObject body { { u"first_name"_s, u"Camille"_s }, { u"simplified_mode"_s, true }, { u"language_id"_s, 4 } };
        const User wrapped = await(auth.updateProfile(body));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/user/profile/update"_s);
        // Done before the further updates below, because each of them adds a request and the count
        // of one would no longer hold.
        checkRequest(sent, u"POST"_s, kApi + u"/user/profile/update"_s);
        QCOMPARE(sent.json(), body);
        QCOMPARE(wrapped.id, 1);
        QVERIFY(wrapped.simplifiedMode);
        QCOMPARE(wrapped.languageId, 4);

        // The same record without a wrapper.
        m_harness.backend().setFault(u"POST"_s, kApi + u"/user/profile/update"_s, Fault::json(200, wrapped.raw));
        const User bare = await(auth.updateProfile(body));
        QCOMPARE(bare.toJson(), wrapped.toJson());
        // The third shape puts the record under "data". The raw user from the first answer is
        // reused for both replayed answers, so equal written forms show that only the wrapping
        // differed.
        m_harness.backend().setFault(u"POST"_s, kApi + u"/user/profile/update"_s, Fault::json(200, QJsonObject { { u"data"_s, wrapped.raw } }));
        QCOMPARE(await(auth.updateProfile(body)).toJson(), wrapped.toJson());
    }

    void updateProfileRefusalIsAnApiException()
    {
        AuthRepository auth(m_harness.client());
        // This address belongs to user 2, who signs in with it in secondFactorAccount, so user 1
        // cannot take it.
        const ApiException error = failure(auth.updateProfile(QJsonObject { { u"email"_s, u"lucas.peeters@orvantis.test"_s } }));
        QCOMPARE(error.statusCode(), 422);
        QCOMPARE(error.message(), u"Cette adresse e-mail est déjà utilisée."_s);
    }

    void registerAccountSendsTheBodyUnchanged()
    {
        // Registration has to work for someone who is not signed in, so the client's token is
        // dropped before the repository is used.
        m_harness.client().setToken(std::nullopt);
        AuthRepository auth(m_harness.client());
        const QJsonObject body { { u"first_name"_s, u"Élise"_s }, { u"last_name"_s, u"Lambert"_s }, { u"email"_s, u"elise.lambert@atelier-lambert.be"_s },
            { u"password"_s, u"Printemps2025"_s }, { u"password_confirmation"_s, u"Printemps2025"_s }, { u"phone"_s, u"+32478901234"_s },
            { u"accept_cgv"_s, 1 }, { u"human_check"_s, QStringLiteral(ORVANTIS_REGISTER_HUMAN_CHECK) }, { u"extra"_s, QJsonValue::Null } };
        const AuthResult result = await(auth.registerAccount(body));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/register"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/register"_s);
        QCOMPARE(sent.json(), body); // not cleaned: the null stays
        QVERIFY(result.success);
        QVERIFY(result.token && !result.token->isEmpty());
        QVERIFY(result.user);
        QCOMPARE(result.user->email, u"elise.lambert@atelier-lambert.be"_s);
        // The token is looked up in the backend's own data, which proves that it stands for the
        // account just created and is not merely some text in the answer.
        QVERIFY(m_harness.backend().data().tokenUser(*result.token) == result.user->id);

        // Sending the same body again shows that the first call really created the account: the
        // address is now taken.
        const ApiException again = failure(auth.registerAccount(body));
        QCOMPARE(again.statusCode(), 422);
        QCOMPARE(again.message(), u"Cette adresse e-mail est déjà utilisée."_s);
    }

    void loginWithCode_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<QStringList>("keys");
        // The expected keys are listed alphabetically, because QJsonObject::keys returns them
        // sorted. A row added with another order would fail although the request is right.
        QTest::newRow("authenticator code") << QVariant(u"123456"_s) << false << QStringList { u"code"_s, u"email"_s, u"password"_s };
        QTest::newRow("recovery code") << QVariant(u"8H2K-4QZP"_s) << true << QStringList { u"email"_s, u"password"_s, u"recovery_code"_s };
        QTest::newRow("no code") << QVariant() << false << QStringList { u"email"_s, u"password"_s };
        // Asking for recovery without typing a code must not add an empty recovery_code key: the
        // body holds only the email and the password.
        QTest::newRow("no code, recovery") << QVariant() << true << QStringList { u"email"_s, u"password"_s };
    }
    void loginWithCode()
    {
        QFETCH(QVariant, code);
        QFETCH(bool, recovery);
        QFETCH(QStringList, keys);
        m_harness.client().setToken(std::nullopt);
        AuthRepository auth(m_harness.client());
        // An invalid QVariant stands for "no code typed". An empty text would be a valid QVariant
        // and would reach the repository as a code.
        const std::optional<QString> typed = code.isValid() ? std::optional<QString>(code.toString()) : std::nullopt;
        const AuthResult result = await(auth.loginWithCode(DemoData::userEmail(), DemoData::userPassword(), typed, recovery));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/login"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/login"_s);
        // Comparing the complete key list also proves what is absent: with a recovery code no code
        // key is sent, and the other way round.
        QCOMPARE(sent.json().keys(), keys);
        QCOMPARE(sent.json().value(u"email"_s).toString(), DemoData::userEmail());
        QCOMPARE(sent.json().value(u"password"_s).toString(), DemoData::userPassword());
        // The recovery flag alone decides under which key the typed text travels; the text itself
        // is sent unchanged.
        if (typed)
            QCOMPARE(sent.json().value(recovery ? u"recovery_code"_s : u"code"_s).toString(), *typed);
        QVERIFY(result.success);
        QVERIFY(result.token);
        QCOMPARE(result.user->id, 1);
    }

    /** An account with a second factor: the password alone is refused with a message naming the code; the code or a recovery code then signs in. */
    void secondFactorAccount_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<int>("status"); // 0: signed in
        QTest::newRow("password alone") << QVariant() << false << 403;
        QTest::newRow("right code") << QVariant(u"246810"_s) << false << 0;
        QTest::newRow("wrong code") << QVariant(u"000000"_s) << false << 422;
        QTest::newRow("recovery code") << QVariant(u"B3NV-8LRC-2HJF"_s) << true << 0;
        // The same digits succeed as a code in the row above and are refused here, so the two
        // kinds of code are not interchangeable.
        QTest::newRow("the code given as a recovery code") << QVariant(u"246810"_s) << true << 422;
    }
    void secondFactorAccount()
    {
        QFETCH(QVariant, code);
        QFETCH(bool, recovery);
        QFETCH(int, status);
        m_harness.client().setToken(std::nullopt);
        AuthRepository auth(m_harness.client());
        const std::optional<QString> typed = code.isValid() ? std::optional<QString>(code.toString()) : std::nullopt;
        // The call is made once and its task is then moved into either await or failure, depending
        // on the row.
        auto attempt = auth.loginWithCode(u"lucas.peeters@orvantis.test"_s, u"lucas-orvantis"_s, typed, recovery);
        if (status == 0) {
            const AuthResult result = await(std::move(attempt));
            QVERIFY(result.token);
            QCOMPARE(result.user->id, 2);
            // Leaving here keeps the moved-from task away from the refusal checks below.
            return;
        }
        const ApiException refused = failure(std::move(attempt));
        QCOMPARE(refused.statusCode(), status);
        // Each refusal mentions the code, including the one for the password alone, where no code
        // was sent at all.
        QVERIFY(refused.message().contains(u"code"_s));
    }

    void activationSendsSmsAndVerifiesTheCode()
    {
        m_harness.client().setToken(std::nullopt);
        AuthRepository auth(m_harness.client());
        const ApiAck sent = await(auth.activationSendSms(QJsonObject { { u"phone"_s, u"+32 475 12 34 56"_s } }));
        checkRequest(only(u"POST"_s, kApi + u"/activation/sms"_s), u"POST"_s, kApi + u"/activation/sms"_s);
        // The number goes out as typed, blanks included; the repository does not tidy it.
        QCOMPARE(m_harness.backend().requests().first().json(), (QJsonObject { { u"phone"_s, u"+32 475 12 34 56"_s } }));
        QVERIFY(sent.success);
        QCOMPARE(sent.message, u"Un code de vérification a été envoyé au +32 475 12 34 56."_s);

        // Clears the record of the SMS request, so that checkRequest finds a single request for
        // the second operation.
        m_harness.backend().clearRequests();
        const QJsonObject body { { u"phone"_s, u"+32475123456"_s }, { u"code"_s, u"482913"_s } };
        // The verified code answers with a token and a user, as a login does, although the request
        // carried no password.
        const AuthResult verified = await(auth.activationVerify(body));
        checkRequest(only(u"POST"_s, kApi + u"/activation/verify"_s), u"POST"_s, kApi + u"/activation/verify"_s);
        QCOMPARE(m_harness.backend().requests().first().json(), body);
        QVERIFY(verified.success);
        QVERIFY(verified.token);
        QCOMPARE(verified.user->id, 1);
    }

    void activationRefusals_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Each row spoils one thing and leaves the rest right, so the message can be tied to its
        // cause: a wrong code for a known number, the right code for an unknown number, and no
        // number at all.
        QTest::newRow("wrong code") << QJsonObject { { u"phone"_s, u"+32475123456"_s }, { u"code"_s, u"000000"_s } } << 422
                                    << u"Le code de vérification est invalide."_s;
        QTest::newRow("unknown phone") << QJsonObject { { u"phone"_s, u"+32499000000"_s }, { u"code"_s, u"482913"_s } } << 404
                                       << u"Aucun compte n'est associé à ce numéro de téléphone."_s;
        QTest::newRow("no phone") << QJsonObject { { u"code"_s, u"482913"_s } } << 422 << u"Le champ téléphone est obligatoire."_s;
    }
    void activationRefusals()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        AuthRepository auth(m_harness.client());
        const ApiException error = failure(auth.activationVerify(body));
        QCOMPARE(error.statusCode(), status);
        QCOMPARE(error.message(), message);
    }

    void forgottenPasswordThenReset()
    {
        m_harness.client().setToken(std::nullopt);
        AuthRepository auth(m_harness.client());
        // Starts signed out, as someone who forgot the password would be.
        const ApiAck asked = await(auth.forgotPassword(DemoData::userEmail()));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/forgot-password"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/forgot-password"_s);
        QCOMPARE(sent.json(), (QJsonObject { { u"email"_s, DemoData::userEmail() } }));
        QVERIFY(asked.success); // the answer has a message and no "success"
        QCOMPARE(asked.message, u"Nous vous avons envoyé par e-mail le lien de réinitialisation du mot de passe."_s);

        // The token would reach the user through the mailed link. Here it is taken straight from
        // the backend's list of pending resets.
        const QString token = m_harness.backend().data().list(u"password_resets"_s).first().toObject().value(u"token"_s).toString();
        m_harness.backend().clearRequests();
        const QJsonObject body { { u"token"_s, token }, { u"email"_s, DemoData::userEmail() }, { u"password"_s, u"Nouveau-2025"_s },
            { u"password_confirmation"_s, u"Nouveau-2025"_s } };
        const ApiAck reset = await(auth.resetPassword(body));
        checkRequest(only(u"POST"_s, kApi + u"/reset-password"_s), u"POST"_s, kApi + u"/reset-password"_s);
        QCOMPARE(m_harness.backend().requests().first().json(), body);
        QVERIFY(reset.success);
        // Looking the new credentials up in the backend shows that the password itself changed,
        // not only that the answer said so.
        QCOMPARE(m_harness.backend().data().userIdForCredentials(DemoData::userEmail(), u"Nouveau-2025"_s), 1);

        // The link serves once.
        const ApiException reused = failure(auth.resetPassword(body));
        QCOMPARE(reused.statusCode(), 422);
        // The exception carries a machine-readable code beside the message, which callers can test
        // without depending on the French text.
        QCOMPARE(reused.code(), u"invalid_token"_s);
    }

    void forgotPasswordOfAnUnknownAddress()
    {
        AuthRepository auth(m_harness.client());
        const ApiException error = failure(auth.forgotPassword(u"personne@exemple.be"_s));
        QCOMPARE(error.statusCode(), 422);
        QCOMPARE(error.message(), u"Nous ne trouvons aucun utilisateur avec cette adresse e-mail."_s);
    }

    void setPasswordOnlyWithoutAKnownPassword()
    {
        AuthRepository auth(m_harness.client());
        // The demo user already has a known password, so the first attempt must be refused.
        const ApiException refused = failure(auth.setPassword(u"Motdepasse-1"_s, u"Motdepasse-1"_s));
        QCOMPARE(refused.statusCode(), 422);
        QCOMPARE(refused.code(), u"password_already_set"_s);

        // Flipping this flag in the backend's data is what lets the same call succeed. The clear
        // that follows removes the refused request from the count.
        m_harness.backend().data().update(u"users"_s, 1, QJsonObject { { u"has_known_password"_s, false } });
        m_harness.backend().clearRequests();
        const ApiAck ack = await(auth.setPassword(u"Motdepasse-1"_s, u"Motdepasse-1"_s));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/user/set-password"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/user/set-password"_s);
        QCOMPARE(sent.json(), (QJsonObject { { u"password"_s, u"Motdepasse-1"_s }, { u"password_confirmation"_s, u"Motdepasse-1"_s } }));
        QVERIFY(ack.success);
        QCOMPARE(ack.message, u"Votre mot de passe a été défini."_s);
    }

    void changePassword_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << DemoData::userPassword() << u"Hiver-2025!"_s << 200 << u"Votre mot de passe a été modifié."_s;
        QTest::newRow("wrong current") << u"pas-le-bon"_s << u"Hiver-2025!"_s << 422 << u"Le mot de passe actuel est incorrect."_s;
        // The new password is fixed to "Hiver-2025!" in the test, so this confirmation differs
        // from it in one digit.
        QTest::newRow("confirmation differs") << DemoData::userPassword() << u"Hiver-2026!"_s << 422 << u"La confirmation du mot de passe ne correspond pas."_s;
    }
    void changePassword()
    {
        QFETCH(QString, current);
        QFETCH(QString, confirmation);
        QFETCH(int, status);
        QFETCH(QString, message);
        AuthRepository auth(m_harness.client());
        // The current password and the confirmation come from the row; the status then decides
        // whether the task is awaited for its answer or for its exception.
        auto task = auth.changePassword(current, u"Hiver-2025!"_s, confirmation);
        if (status == 200) {
            const ApiAck ack = await(std::move(task));
            QVERIFY(ack.success);
            QCOMPARE(ack.message, message);
            QCOMPARE(m_harness.backend().data().userIdForCredentials(DemoData::userEmail(), u"Hiver-2025!"_s), 1);
        } else {
            const ApiException error = failure(std::move(task));
            QCOMPARE(error.statusCode(), status);
            QCOMPARE(error.message(), message);
        }
        // Checked after both outcomes: a refused change sent the same complete body as an accepted
        // one. A differing confirmation is therefore refused by the backend, not caught by the
        // repository before sending.
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/user/change-password"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/user/change-password"_s);
        QCOMPARE(sent.json(),
            (QJsonObject { { u"current_password"_s, current }, { u"password"_s, u"Hiver-2025!"_s }, { u"password_confirmation"_s, confirmation } }));
    }

    void twoFactorChallengesListsThePendingOnes()
    {
        AuthRepository auth(m_harness.client());
        const QList<TwoFactorChallenge> challenges = await(auth.twoFactorChallenges());
        checkRequest(only(u"GET"_s, kApi + u"/two-factor/challenges"_s), u"GET"_s, kApi + u"/two-factor/challenges"_s);
        QCOMPARE(challenges.size(), 2);
        QCOMPARE(challenges.first().token, u"tfc_7Kq2Wm9Xr4Lp8Zs1"_s);
        QCOMPARE(challenges.first().deviceName, u"iPhone 15 de Camille"_s);
        // The time is expected in UTC; giving it in local time would make the comparison depend on
        // the machine's zone.
        QCOMPARE(challenges.first().createdAt, QDateTime(QDate(2025, 3, 14), QTime(8, 41, 7), Qt::UTC));

        // Rows under "data" instead.
        m_harness.backend().setFault(u"GET"_s, kApi + u"/two-factor/challenges"_s,
            Fault::json(200, QJsonObject { { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 42 } }, u"x"_s } } }));
        // Of the two rows only one is read: the plain text "x" is not an object and is dropped.
        // The other has no token, so its numeric id 42 serves as the token, in text form.
        const QList<TwoFactorChallenge> fromData = await(auth.twoFactorChallenges());
        QCOMPARE(fromData.size(), 1);
        QCOMPARE(fromData.first().token, u"42"_s);
    }

    void approveAndDenySendAnEmptyObject_data()
    {
        QTest::addColumn<bool>("approve");
        QTest::addColumn<QString>("status");
        QTest::newRow("approve") << true << u"approved"_s;
        QTest::newRow("deny") << false << u"denied"_s;
    }
    void approveAndDenySendAnEmptyObject()
    {
        QFETCH(bool, approve);
        QFETCH(QString, status);
        AuthRepository auth(m_harness.client());
        const QString token = u"tfc_3Hv6Nd1Ty8Qe5Bj0"_s;
        // This token belongs to the challenge with id 2 in the backend's data, whose status is
        // read back below.
        const ApiAck ack = await(approve ? auth.approveTwoFactor(token) : auth.denyTwoFactor(token));
        const QString path = kApi + u"/two-factor/challenges/tfc_3Hv6Nd1Ty8Qe5Bj0/"_s + (approve ? u"approve"_s : u"deny"_s);
        const RecordedRequest sent = only(u"POST"_s, path);
        checkRequest(sent, u"POST"_s, path);
        // The raw bytes are compared, because an absent body and an empty object would look alike
        // once parsed.
        QCOMPARE(sent.body, QByteArray("{}"));
        QVERIFY(ack.success);
        QCOMPARE(m_harness.backend().data().record(u"two_factor_challenges"_s, 2).value(u"status"_s).toString(), status);

        // A challenge can be answered once. The repeated call gets 422 since its status is no
        // longer pending.
        const ApiException twice = failure(approve ? auth.approveTwoFactor(token) : auth.denyTwoFactor(token));
        QCOMPARE(twice.statusCode(), 422);
    }

    void challengeTokensStayOnePathSegment()
    {
        AuthRepository auth(m_harness.client());
        // The slashes in the token are escaped as %2F, so the whole text stays between
        // "challenges" and "approve" and the request cannot turn into one for another operation.
        // The backend then finds no such challenge and answers 404.
        const ApiException unknown = failure(auth.approveTwoFactor(u"../../user/delete-account"_s));
        QCOMPARE(unknown.statusCode(), 404);
        QCOMPARE(m_harness.backend().requests().first().path, kApi + u"/two-factor/challenges/..%2F..%2Fuser%2Fdelete-account/approve"_s);

        m_harness.backend().clearRequests();
        // A token of two dots has no slash to escape and would still mean "one level up" in a
        // path. It is therefore refused with an exception of its own, before a request is sent.
        QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, await(auth.denyTwoFactor(u".."_s)));
        QVERIFY(m_harness.backend().requests().isEmpty());
    }

    void deleteAccountSendsTheBodyAndEndsTheAccount()
    {
        AuthRepository auth(m_harness.client());
        // The wrong password comes first to show that a refusal leaves the account in place: the
        // second call can still delete it.
        const ApiException wrong = failure(auth.deleteAccount(QJsonObject { { u"current_password"_s, u"non"_s }, { u"delete_peppol"_s, true } }));
        QCOMPARE(wrong.statusCode(), 422);
        QCOMPARE(wrong.message(), u"Le mot de passe actuel est incorrect."_s);

        m_harness.backend().clearRequests();
        const QJsonObject body { { u"current_password"_s, DemoData::userPassword() }, { u"delete_peppol"_s, true } };
        const ApiAck ack = await(auth.deleteAccount(body));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/user/delete-account"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/user/delete-account"_s);
        QCOMPARE(sent.json(), body);
        QVERIFY(ack.success);
        QCOMPARE(ack.message, u"Votre compte et votre enregistrement Peppol ont été supprimés."_s);
        // The client still holds its token, but the account behind it is gone, so the next call is
        // answered with 401.
        const ApiException after = failure(auth.profile());
        QCOMPARE(after.statusCode(), 401);
    }

    void setDefaultShop()
    {
        AuthRepository auth(m_harness.client());
        // Shop 2 is one of the two shops linked to the demo user; 99 below is not, which is what
        // separates the accepted call from the 403.
        const ApiAck ack = await(auth.setDefaultShop(2));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/user/default-shop"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/user/default-shop"_s);
        QCOMPARE(sent.json(), (QJsonObject { { u"shop_id"_s, 2 } }));
        QVERIFY(ack.success);
        // Read from the backend's user record, so the test does not rely on the acknowledgement
        // alone.
        QCOMPARE(m_harness.backend().data().record(u"users"_s, 1).value(u"default_shop_id"_s).toInteger(), 2);

        const ApiException unlinked = failure(auth.setDefaultShop(99));
        QCOMPARE(unlinked.statusCode(), 403);
        QCOMPARE(unlinked.code(), u"shop_not_linked"_s);
    }

    void timeOutPropagates()
    {
        AuthRepository auth(m_harness.client());
        // The limits are cut to 200 ms so that the test need not wait for the normal ones; the
        // answer is delayed beyond them.
        m_harness.client().setTimeLimits({ 200ms, 200ms, 200ms });
        m_harness.backend().setFault(u"GET"_s, kApi + u"/user/profile"_s, Fault::delay(TestLimits::beyond(200ms)));
        QVERIFY_THROWS_EXCEPTION(ApiTimeoutException, await(auth.profile()));
    }

    // A success status without the expected keys gives the records' defaults.
    void successWithoutTheExpectedKeys()
    {
        AuthRepository auth(m_harness.client());
        m_harness.backend().setFault(u"POST"_s, kApi + u"/forgot-password"_s, Fault::json(200, QJsonObject {}));
        const ApiAck ack = await(auth.forgotPassword(DemoData::userEmail()));
        // For an acknowledgement a success status is enough: without a "success" key the result is
        // still true, and the message is empty.
        QVERIFY(ack.success);
        QCOMPARE(ack.message, QString());
        // A success whose body cannot be read is a failure, not an empty success.
        m_harness.backend().setFault(u"POST"_s, kApi + u"/forgot-password"_s, Fault::raw(200, "<html>maintenance</html>", "text/html"));
        // Caught by hand so that the status and the message can both be examined; QFAIL reports
        // the case where the unreadable body went through.
        try {
            (void)await(auth.forgotPassword(DemoData::userEmail()));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            // The exception keeps the status 200, so code that handles ApiException must not
            // assume that its status is 400 or above.
            QCOMPARE(error.statusCode(), 200);
            QCOMPARE(error.message(), u"La réponse du serveur est illisible."_s);
        }
        m_harness.backend().setFault(u"POST"_s, kApi + u"/activation/verify"_s, Fault::json(200, QJsonObject {}));
        const AuthResult result = await(auth.activationVerify(QJsonObject { { u"phone"_s, u"+32475123456"_s }, { u"code"_s, u"482913"_s } }));
        // Unlike the acknowledgement above, a sign-in result without its keys is not a success,
        // since there is no token to sign in with.
        QVERIFY(!result.success);
        QCOMPARE(result.token, std::nullopt);
        QCOMPARE(result.user.has_value(), false);
    }

    // ---- Reference lists ----

    void referenceLists_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<qint64>>("ids");
        // The operation's name is resolved by load, so a row needs a matching branch there; the
        // path is given without the common prefix.
        QTest::newRow("documentTypes") << u"documentTypes"_s << u"/document-types"_s << QList<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        QTest::newRow("enterpriseCounters") << u"enterpriseCounters"_s << u"/enterprise-counters"_s << QList<qint64> { 1, 2, 3, 4, 5, 6, 7 };
        QTest::newRow("shopCategories") << u"shopCategories"_s << u"/shop-categories"_s << QList<qint64> { 1, 2, 3, 4, 5 };
        QTest::newRow("legalForms") << u"legalForms"_s << u"/legal-forms"_s << QList<qint64> { 1, 2, 3, 4, 5, 6, 7 };
        // The ids are not in ascending order: the list has to come back in the backend's order,
        // unsorted.
        QTest::newRow("countries") << u"countries"_s << u"/countries"_s << QList<qint64> { 22, 75, 82, 127, 156, 107, 207, 214 };
        QTest::newRow("appCountries") << u"appCountries"_s << u"/countries/app"_s << QList<qint64> { 22, 75, 127 };
        QTest::newRow("languages") << u"languages"_s << u"/languages"_s << QList<qint64> { 1, 2, 3, 4 };
        QTest::newRow("paymentTypes") << u"paymentTypes"_s << u"/payment-types"_s << QList<qint64> { 1, 2, 3, 4, 5, 6, 7 };
        QTest::newRow("taxes") << u"taxes"_s << u"/taxes"_s << QList<qint64> { 1, 2, 3, 4 };
        QTest::newRow("vatReasons") << u"vatReasons"_s << u"/vat-reasons"_s << QList<qint64> { 1, 2, 3, 4, 5, 6 };
        QTest::newRow("vatExemptionArticles") << u"vatExemptionArticles"_s << u"/vat-exemption-articles"_s << QList<qint64> { 1, 2, 3, 4, 5, 6 };
    }
    void referenceLists()
    {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QFETCH(QList<qint64>, ids);
        ReferenceRepository reference(m_harness.client());
        // The first call goes to the backend and fills the memo; its request is examined before
        // the call is repeated.
        QCOMPARE(load(reference, operation), ids);
        const RecordedRequest sent = only(u"GET"_s, kApi + path);
        checkRequest(sent, u"GET"_s, kApi + path);
        // These lists take no parameters, so neither a query nor a body may be sent, not even an
        // empty one.
        QVERIFY(sent.rawQuery.isEmpty());
        QVERIFY(sent.body.isEmpty());
        // Memoised: the second call sends nothing.
        QCOMPARE(load(reference, operation), ids);
        QCOMPARE(m_harness.backend().requests().size(), 1);
    }

    void listsReadTheirRecords()
    {
        ReferenceRepository reference(m_harness.client());
        // Positions are used here, not ids: at(6) is the seventh type of the list.
        const QList<DocumentType> types = await(reference.documentTypes());
        QCOMPARE(types.at(6).slug, u"purchases"_s);
        QVERIFY(types.at(6).expectsSupplier());
        QCOMPARE(types.at(1).slug, u"invoices"_s);
        QVERIFY(!types.at(1).expectsSupplier());
        // Each type counts the current shop's documents, whatever the data set holds.
        for (const DocumentType& type : types) {
            qint64 count = 0;
            for (const QJsonValue& document : m_harness.backend().data().list(u"documents"_s)) {
                const QJsonObject object = document.toObject();
                // The comparison yields true or false, which adds 1 or 0. Only documents of this
                // type that belong to shop 1, the current shop, are counted.
                count += object.value(u"document_type_id"_s).toInteger() == type.id && object.value(u"shop_id"_s).toInteger() == 1;
            }
            QCOMPARE(type.documentsCount, count);
        }
        const QList<Country> countries = await(reference.countries());
        QCOMPARE(countries.first().code, u"BE"_s);
        QCOMPARE(countries.first().raw.value(u"translated_name"_s).toString(), u"Belgique"_s);
        const QList<ShopCategory> categories = await(reference.shopCategories());
        // The children are checked through the second category, so this also covers the nested
        // list and not just the top level.
        QCOMPARE(idsOf(categories.at(1).children), QList<qint64>({ 21, 22, 23 }));
        const QList<Tax> taxes = await(reference.taxes());
        QCOMPARE(taxes.first().rate, 21.0);
        QVERIFY(taxes.first().isDefault);
        const QList<VatExemptionArticle> articles = await(reference.vatExemptionArticles());
        QCOMPARE(articles.first().mention, u"Petite entreprise soumise au régime de la franchise de la taxe. TVA non applicable."_s);
    }

    void memoIsClearedAndKeptPerKey()
    {
        ReferenceRepository reference(m_harness.client());
        // Two loads, one request: the second is answered from the memo.
        await(reference.countries());
        await(reference.countries());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/countries"_s), 1);
        // The list for the app is kept under a key of its own. Having loaded all countries does
        // not satisfy it, so it sends its own request.
        await(reference.appCountries());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/countries/app"_s), 1);
        QVERIFY(reference.isMemoised(u"countries"_s));
        QVERIFY(reference.isMemoised(u"countries_app"_s));

        // Clearing drops both entries at once, so each list is asked for a second time and both
        // counts reach 2.
        reference.clearCache();
        QVERIFY(!reference.isMemoised(u"countries"_s));
        await(reference.countries());
        await(reference.appCountries());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/countries"_s), 2);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/countries/app"_s), 2);
    }

    void failedLoadIsNotRemembered_data()
    {
        QTest::addColumn<int>("kind"); // 0: HTTP 500, 1: time-out
        QTest::newRow("500") << 0;
        QTest::newRow("time-out") << 1;
    }
    void failedLoadIsNotRemembered()
    {
        QFETCH(int, kind);
        ReferenceRepository reference(m_harness.client());
        Fault fault = kind == 0 ? Fault::json(500, QJsonObject { { u"message"_s, u"Erreur interne."_s } }) : Fault::delay(TestLimits::beyond(300ms));
        // The fault serves one request only, so the second load meets the backend's normal answer.
        fault.times = 1;
        m_harness.client().setTimeLimits({ 300ms, 300ms, 300ms });
        // Set before the first load in both rows; for the HTTP 500 row the short limits play no
        // part, since the answer comes at once.
        m_harness.backend().setFault(u"GET"_s, kApi + u"/legal-forms"_s, fault);
        if (kind == 0) {
            const ApiException error = failure(reference.legalForms());
            QCOMPARE(error.statusCode(), 500);
            QCOMPARE(error.message(), u"Erreur interne."_s);
        } else {
            QVERIFY_THROWS_EXCEPTION(ApiTimeoutException, await(reference.legalForms()));
        }
        QVERIFY(!reference.isMemoised(u"legal_forms"_s));
        // Back to generous limits, so that the second load does not time out on a slow machine and
        // hide what is being tested.
        m_harness.client().setTimeLimits(TestLimits::all(TestLimits::generous));
        QCOMPARE(await(reference.legalForms()).size(), 7);
        QVERIFY(reference.isMemoised(u"legal_forms"_s));
        await(reference.legalForms());
        // The count is 2 for three loads: the failed one, the one that succeeded, and a third that
        // the memo answered.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/legal-forms"_s), 2);
    }

    void failedLoadWithoutNetworkIsNotRemembered()
    {
        const ClosedPort closed;
        // A second client on the harness's network object, aimed at a port where nothing answers.
        // The error is thus a network failure and neither a status nor a time-out.
        ApiClient offline(&m_harness.network(), u"http://127.0.0.1:%1/api/mobile"_s.arg(closed.port()));
        ReferenceRepository reference(offline);
        QVERIFY_THROWS_EXCEPTION(ApiNetworkException, await(reference.languages()));
        QVERIFY(!reference.isMemoised(u"languages"_s));
    }

    void emptyAnswerIsMemoised()
    {
        ReferenceRepository reference(m_harness.client());
        // An empty list is a valid answer and has to be remembered as one. The memo must not take
        // "empty" to mean "not loaded yet", or such a list would be requested on each use.
        Fault empty = Fault::json(200, QJsonObject { { u"data"_s, QJsonArray {} } });
        empty.times = 1;
        m_harness.backend().setFault(u"GET"_s, kApi + u"/taxes"_s, empty);
        QVERIFY(await(reference.taxes()).isEmpty());
        QVERIFY(await(reference.taxes()).isEmpty());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/taxes"_s), 1);
        reference.clearCache();
        // The fault was used up by the first request, so after clearing the four real rates
        // arrive.
        QCOMPARE(await(reference.taxes()).size(), 4);
    }

    void documentTypesListKeys_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("under document_types") << QByteArray(R"({"document_types":[{"id":4,"slug":"invoices"},{"id":8,"slug":"purchases"}]})")
                                              << QList<qint64> { 4, 8 };
        // When both keys are present, "data" is used and "document_types" is ignored, so the
        // result is 1 and not 4.
        QTest::newRow("data wins") << QByteArray(R"({"data":[{"id":1}],"document_types":[{"id":4}]})") << QList<qint64> { 1 };
        // Entries that are not objects (a text, a null and a number) are passed over without
        // failing the list. The id given as the text "2" is still read as 2.
        QTest::newRow("unreadable rows skipped") << QByteArray(R"({"data":[{"id":1},"Facture",null,7,{"id":"2"}]})") << QList<qint64> { 1, 2 };
        // A success without a list under either key gives an empty list, not an exception.
        QTest::newRow("no list") << QByteArray(R"({"success":true})") << QList<qint64> {};
    }
    void documentTypesListKeys()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        // The prepared answer replaces the backend's own, so the ids depend on the row's text
        // alone.
        m_harness.answerRaw(u"GET"_s, u"/document-types"_s, answer);
        ReferenceRepository reference(m_harness.client());
        QCOMPARE(idsOf(await(reference.documentTypes())), ids);
    }

    void vatExemptionArticlesUnderData()
    {
        m_harness.answerRaw(u"GET"_s, u"/vat-exemption-articles"_s, R"({"data":[{"id":9,"code":"FR-293B","article":"Art. 293 B du CGI"}]})");
        ReferenceRepository reference(m_harness.client());
        const QList<VatExemptionArticle> articles = await(reference.vatExemptionArticles());
        QCOMPARE(articles.size(), 1);
        QCOMPARE(articles.first().article, u"Art. 293 B du CGI"_s);
        QVERIFY(reference.isMemoised(u"vat_exemption_articles_"_s));
    }

    void shopSwitchLoadsTheNewShopsLists()
    {
        AuthRepository auth(m_harness.client());
        ReferenceRepository reference(m_harness.client());
        // The rates belong to the current shop: 1 to 4 for shop 1, and 5 to 8 for shop 2 further
        // down.
        QCOMPARE(idsOf(await(reference.taxes())), QList<qint64>({ 1, 2, 3, 4 }));
        await(reference.vatExemptionArticles());
        // This changes the current shop on the backend only. The memo of the reference repository
        // knows nothing of it and would go on returning the rates 1 to 4 until it is cleared.
        await(auth.setDefaultShop(2));
        reference.clearCache(); // what the registry's clearCaches does on a shop switch
        QCOMPARE(idsOf(await(reference.taxes())), QList<qint64>({ 5, 6, 7, 8 }));
        await(reference.vatExemptionArticles());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/taxes"_s), 2);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/vat-exemption-articles"_s), 2);
    }

    /** Two reads of one list while the first is on its way share its request (a shop switch asks each list once). */
    void overlappingLoadsShareOneRequest()
    {
        ReferenceRepository reference(m_harness.client());
        // The delay keeps the first request open while the second call is made. Without it the
        // first answer could already be in the memo, and the sharing would not be tested.
        Fault slow = Fault::delay(150);
        slow.times = 1;
        m_harness.backend().setFault(u"GET"_s, kApi + u"/languages"_s, slow);
        auto first = reference.languages();
        auto second = reference.languages();
        // The second caller is awaited first on purpose: it must get its answer without depending
        // on the first caller's having collected the result.
        QCOMPARE(await(std::move(second)).size(), 4);
        QCOMPARE(await(std::move(first)).size(), 4);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/languages"_s), 1);
        QVERIFY(reference.isMemoised(u"languages"_s));
        // With both loads finished, a third is answered from the memo and the count stays at 1.
        await(reference.languages());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/languages"_s), 1);
    }

    void loadUnderWayWhenClearedIsNotKept()
    {
        ReferenceRepository reference(m_harness.client());
        // The request is held for 200 ms and then answered normally, because passThrough hands it
        // on to the backend. Only the first request is treated so.
        m_harness.backend().setFault(u"GET"_s, kApi + u"/taxes"_s, Fault { .delayMs = 200, .passThrough = true, .times = 1 });
        auto before = reference.taxes();
        // Runs the event loop long enough for the request to leave, yet well short of the 200 ms,
        // so the clear falls between request and answer.
        QTest::qWait(50);
        reference.clearCache(); // a shop switch while the old shop's rates are on their way
        QCOMPARE(await(std::move(before)).size(), 4); // its caller still gets them
        // The late answer must not be written to the memo that was cleared in the meantime. If it
        // were, the old shop's rates would be served for the new shop from then on.
        QVERIFY(!reference.isMemoised(u"taxes"_s));
        await(reference.taxes());
        // The load after the clear sends its own request, and this one is kept as usual.
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/taxes"_s), 2);
        QVERIFY(reference.isMemoised(u"taxes"_s));
    }

    /** A list on its way when its repository goes (the services closed) still answers its caller. */
    void loadOutlivingItsRepositoryAnswers()
    {
        // Held by a unique_ptr so that the repository can be destroyed while its task is still
        // waiting.
        auto reference = std::make_unique<ReferenceRepository>(m_harness.client());
        m_harness.backend().setFault(u"GET"_s, kApi + u"/taxes"_s, Fault { .delayMs = 200, .passThrough = true, .times = 1 });
        auto load = reference->taxes();
        // Waits until the backend has seen the request. Destroying the repository earlier would
        // test a load that had not begun.
        QTRY_COMPARE(m_harness.countOf(u"GET"_s, u"/taxes"_s), 1);
        reference.reset();
        // The task finishes after its repository is gone, so what it needs to deliver the answer
        // must not live in the repository alone.
        QCOMPARE(await(std::move(load)).size(), 4);
    }

    void checkVat_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::newRow("registered") << u"BE0403199702"_s << true << u"SA BRASSERIE DU BOCQ"_s;
        QTest::newRow("with blanks and dots") << u"be 0830.452.632"_s << true << u"BV DRUKKERIJ VERHAEGHE"_s;
        // A number that is well formed but not registered is an ordinary answer with valid set to
        // false. A malformed one is an exception, as checkVatOfAMalformedNumber shows.
        QTest::newRow("well formed, unknown") << u"BE0789456175"_s << false << QString();
    }
    void checkVat()
    {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        // The check must work before sign-in, so the client has no token here.
        m_harness.client().setToken(std::nullopt);
        ReferenceRepository reference(m_harness.client());
        const QJsonObject answer = await(reference.checkVat(number));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/vies/check-vat"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/vies/check-vat"_s);
        // The number is sent as typed, with its blanks, dots and lower case, and twice: under
        // vat_number and under vat.
        QCOMPARE(sent.json(), (QJsonObject { { u"vat_number"_s, number }, { u"vat"_s, number } }));
        QCOMPARE(answer.value(u"valid"_s).toBool(), valid);
        QCOMPARE(answer.value(u"name"_s).toString(), name);
        // The split address is expected only for a registered number; the unknown one has none to
        // check.
        if (valid)
            QVERIFY(answer.value(u"addressParsed"_s).isObject());
        // Never memoised.
        await(reference.checkVat(number));
        QCOMPARE(m_harness.backend().requests().size(), 2);
    }

    void checkVatOfAMalformedNumber()
    {
        ReferenceRepository reference(m_harness.client());
        // The last two digits of a Belgian number are a check: 97 minus the remainder of 4031997
        // divided by 97 is 97 - 95 = 2. The registered number therefore ends in 02, and this one,
        // ending in 03, cannot be right.
        const ApiException error = failure(reference.checkVat(u"BE0403199703"_s));
        QCOMPARE(error.statusCode(), 422);
        QCOMPARE(error.code(), u"invalid_vat_format"_s);
    }

    void checkVatInShops()
    {
        ReferenceRepository reference(m_harness.client());
        const QJsonObject used = await(reference.checkVatInShops(u"BE0816543228"_s));
        const RecordedRequest sent = only(u"POST"_s, kApi + u"/vies/check-vat-in-shops"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/vies/check-vat-in-shops"_s);
        QCOMPARE(sent.json(), (QJsonObject { { u"vat_number"_s, u"BE0816543228"_s }, { u"vat"_s, u"BE0816543228"_s } }));
        // The whole object is compared, so the answer must reach the caller as the backend gave
        // it, with nothing added.
        QCOMPARE(used, (QJsonObject { { u"exists"_s, true }, { u"company_name"_s, u"Les Bocaux de Camille SRL"_s } }));
        const QJsonObject free = await(reference.checkVatInShops(u"BE0403199702"_s));
        // Compared as a JSON value and not through toBool, which would also give false if the key
        // were missing.
        QCOMPARE(free.value(u"exists"_s), QJsonValue(false));
    }

    void searchFiduciaries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rawQuery");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("by city") << u"namur"_s << u"q=namur"_s << QList<qint64> { 1 };
        // The blank in the text travels as "+" in the raw query, while the decoded query compared
        // in the test has the blank again.
        QTest::newRow("by words") << u"Fiduciaire du"_s << u"q=Fiduciaire+du"_s << QList<qint64> { 4 };
        QTest::newRow("by vat number") << u"0478.123"_s << u"q=0478.123"_s << QList<qint64> { 3 };
        // An empty search is not skipped: it is sent as "q=" and lists the six fiduciaries.
        QTest::newRow("empty text still sends q") << QString() << u"q="_s << QList<qint64> { 1, 2, 3, 4, 5, 6 };
    }
    void searchFiduciaries()
    {
        QFETCH(QString, text);
        QFETCH(QString, rawQuery);
        QFETCH(QList<qint64>, ids);
        ReferenceRepository reference(m_harness.client());
        QCOMPARE(idsOf(await(reference.searchFiduciaries(text))), ids);
        const RecordedRequest sent = only(u"GET"_s, kApi + u"/fiduciaries/search"_s);
        checkRequest(sent, u"GET"_s, kApi + u"/fiduciaries/search"_s, QueryPairs { { u"q"_s, text } });
        // The decoded query has already been checked; the raw one pins the encoding as well.
        QCOMPARE(sent.rawQuery, rawQuery);
        await(reference.searchFiduciaries(text));
        // Searches are not memoised, so repeating the same text sends a second request.
        QCOMPARE(m_harness.backend().requests().size(), 2);
    }

    // ---- Legal acceptance ----

    void acceptRecordsAndStoresTheConfirmedCopy()
    {
        // The order of declaration matters: objects are destroyed in reverse, so the repository
        // goes first, then the preferences, and the folder that holds their file last.
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        LegalRepository legal(m_harness.client(), prefs);
        const LegalAcceptance given = acceptance();
        const LegalAcceptance result = await(legal.accept(given));

        const RecordedRequest sent = only(u"POST"_s, kApi + u"/legal/accept"_s);
        checkRequest(sent, u"POST"_s, kApi + u"/legal/accept"_s);
        // Only these four fields go to the backend. The user, the shop, the dates and the user
        // agent stay in the local record, and a field added to the body would fail this
        // comparison.
        QCOMPARE(sent.json(),
            (QJsonObject { { u"version"_s, u"2025-03"_s }, { u"full_name"_s, u"Camille Dubois"_s },
                { u"signature_png_base64"_s, u"iVBORw0KGgoAAAANSUhEUg=="_s }, { u"locale"_s, u"fr"_s } }));
        // The record went in with pendingSync set; the backend's confirmation is what clears it.
        QVERIFY(!result.pendingSync);
        QCOMPARE(result.signedCopyUrl, m_harness.backend().origin() + u"/storage/legal/acceptance-1.pdf"_s);
        QCOMPARE(result.fullName, given.fullName);
        // The time of signing is kept, down to the 250 milliseconds, and is not replaced by the
        // time of the request.
        QCOMPARE(result.acceptedAt, given.acceptedAt);
        // The backend holds the signed copy: the drawing is not kept in the preferences.
        QJsonObject withoutDrawing = result.toJson();
        // insert replaces the value and keeps the key, so the stored record must hold an explicit
        // null for the drawing and otherwise equal the returned one.
        withoutDrawing.insert(u"signature_png_base64"_s, QJsonValue::Null);
        QCOMPARE(stored(prefs, 1), withoutDrawing);
    }

    void acceptKeepsTheOldCopyUrl_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The three answers confirm the acceptance but bring no usable address: the key is absent,
        // empty or null.
        QTest::newRow("no signed_pdf_url") << QByteArray(R"({"success":true})");
        QTest::newRow("empty signed_pdf_url") << QByteArray(R"({"success":true,"signed_pdf_url":""})");
        QTest::newRow("null signed_pdf_url") << QByteArray(R"({"signed_pdf_url":null})");
    }
    void acceptKeepsTheOldCopyUrl()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"POST"_s, u"/legal/accept"_s, answer);
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        LegalRepository legal(m_harness.client(), prefs);
        LegalAcceptance given = acceptance();
        // An address known from before must survive such an answer and not be overwritten with
        // nothing.
        given.signedCopyUrl = u"https://app.orvantis.test/storage/legal/old.pdf"_s;
        const LegalAcceptance result = await(legal.accept(given));
        QVERIFY(!result.pendingSync);
        QCOMPARE(result.signedCopyUrl, given.signedCopyUrl);
        // The expected text is built with the repository's own storedForm, so this checks that
        // what is stored follows the result that was returned.
        QCOMPARE(stored(prefs, 1), LegalRepository::storedForm(result).toJson());
    }

    void acceptThatFailsStaysPendingAndIsStored_data()
    {
        QTest::addColumn<int>("kind"); // 0: server error, 1: unreachable, 2: time-out
        QTest::newRow("server error") << 0;
        QTest::newRow("backend unreachable") << 1;
        QTest::newRow("time-out") << 2;
    }
    void acceptThatFailsStaysPendingAndIsStored()
    {
        QFETCH(int, kind);
        StandInBackend closed;
        const quint16 port = closed.start();
        closed.stop();
        ApiClient offline(&m_harness.network(), u"http://127.0.0.1:%1/api/mobile"_s.arg(port));
        ApiClient& client = kind == 1 ? offline : m_harness.client();
        if (kind == 0)
            m_harness.backend().setFault(u"POST"_s, kApi + u"/legal/accept"_s, Fault::json(503, QJsonObject { { u"message"_s, u"Service indisponible."_s } }));
        if (kind == 2) {
            // These limits apply to the harness's client, which is the one this row uses.
            m_harness.client().setTimeLimits({ 200ms, 200ms, 200ms });
            m_harness.backend().setFault(u"POST"_s, kApi + u"/legal/accept"_s, Fault::delay(TestLimits::beyond(200ms)));
        }
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        LegalRepository legal(client, prefs);
        const LegalAcceptance given = acceptance();
        // No exception is expected for these three failures: the signature has been given, so the
        // record comes back to be synchronised later.
        const LegalAcceptance result = await(legal.accept(given));
        QVERIFY(result.pendingSync);
        // The returned record equals the given one in full, so nothing of it is altered by the
        // failed attempt.
        QCOMPARE(result.toJson(), given.toJson());
        // The drawing is stored here, unlike in a confirmed record: as long as the backend has no
        // signed copy, this is the only one.
        QCOMPARE(stored(prefs, 1), given.toJson());
    }

    // A refusal is no acceptance: it reaches the caller and nothing is stored.
    void acceptThatIsRefusedIsNotStored_data()
    {
        QTest::addColumn<int>("status");
        // These are answers by which the backend turns the acceptance down. The 503 of the
        // previous test is a failure to answer properly, and that one leaves the record pending.
        QTest::newRow("422") << 422;
        QTest::newRow("409") << 409;
        QTest::newRow("403") << 403;
    }
    void acceptThatIsRefusedIsNotStored()
    {
        QFETCH(int, status);
        m_harness.backend().setFault(u"POST"_s, kApi + u"/legal/accept"_s, Fault::json(status, QJsonObject { { u"message"_s, u"Version inconnue."_s } }));
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        LegalRepository legal(m_harness.client(), prefs);
        // The same call that returns a pending record for a 503 must throw here, so that the user
        // is not taken to have accepted.
        QVERIFY_THROWS_EXCEPTION(ApiException, await(legal.accept(acceptance())));
        QVERIFY(!prefs.contains(LegalRepository::_key(1)));
        // Asked through the repository as well: it must report no acceptance for this user.
        QCOMPARE(legal.localAcceptance(1), std::nullopt);
        m_harness.backend().clearFaults();
    }

    void acceptIgnoresAFailingStore()
    {
        // No file can be created under /proc, so writing the preferences fails. The acceptance has
        // been recorded by the backend all the same, so the call must still return it as
        // confirmed.
        Prefs prefs(u"/proc/orvantis-none/prefs.ini"_s);
        LegalRepository legal(m_harness.client(), prefs);
        const LegalAcceptance result = await(legal.accept(acceptance()));
        QVERIFY(!result.pendingSync);
    }

    // The user's id ends the key, 17 giving "u17", so several users of one machine keep separate
    // acceptances. Changing this text would leave records stored under the former key unfound.
    void acceptanceKeyNamesTheUser() { QCOMPARE(LegalRepository::key(17), u"zv_legal_acceptance_u17"_s); }

private:
    // A record as it stands just after signing: pendingSync is true and signedCopyUrl is left
    // unset, so a test can tell what accept itself changed.
    static LegalAcceptance acceptance()
    {
        LegalAcceptance out;
        out.userId = 1;
        out.shopId = 1;
        out.version = u"2025-03"_s;
        out.versionDate = QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC);
        // The odd 250 milliseconds are there to show a loss of precision on the way through the
        // request or the store.
        out.acceptedAt = QDateTime(QDate(2025, 3, 14), QTime(9, 30, 0, 250), Qt::UTC);
        out.fullName = u"Camille Dubois"_s;
        out.signaturePngBase64 = u"iVBORw0KGgoAAAANSUhEUg=="_s;
        out.locale = u"fr"_s;
        out.userAgent = u"Orvantis Glass/1.0 (Linux)"_s;
        out.pendingSync = true;
        return out;
    }

    // Reads the preference text directly and not through the repository, so the written form is
    // checked on its own. A missing entry becomes an empty text and then an empty object, which
    // fails the comparison.
    static QJsonObject stored(const Prefs& prefs, qint64 userId) { return parse(prefs.getString(LegalRepository::key(userId)).value_or(QString()).toUtf8()); }

    // The lists have different record types, so they cannot share one return type; reducing each
    // to its ids lets a single data-driven test cover them. A new reference list needs a branch
    // here and a row in referenceLists_data.
    static QList<qint64> load(ReferenceRepository& reference, const QString& operation)
    {
        if (operation == u"documentTypes"_s)
            return idsOf(await(reference.documentTypes()));
        if (operation == u"enterpriseCounters"_s)
            return idsOf(await(reference.enterpriseCounters()));
        if (operation == u"shopCategories"_s)
            return idsOf(await(reference.shopCategories()));
        if (operation == u"legalForms"_s)
            return idsOf(await(reference.legalForms()));
        if (operation == u"countries"_s)
            return idsOf(await(reference.countries()));
        if (operation == u"appCountries"_s)
            return idsOf(await(reference.appCountries()));
        if (operation == u"languages"_s)
            return idsOf(await(reference.languages()));
        if (operation == u"paymentTypes"_s)
            return idsOf(await(reference.paymentTypes()));
        if (operation == u"taxes"_s)
            return idsOf(await(reference.taxes()));
        if (operation == u"vatReasons"_s)
            return idsOf(await(reference.vatReasons()));
        if (operation == u"vatExemptionArticles"_s)
            return idsOf(await(reference.vatExemptionArticles()));
        // Reached only when a row names an operation without a branch. qFatal does not return,
        // which is why no value follows it.
        qFatal("unknown operation %s", qPrintable(operation));
    }
};

} // namespace tst_reference_repositories_cases
using tst_reference_repositories_cases::TstReferenceRepositories;

// The macro receives the plain class name through the using line above, and the .moc include must
// follow the class because Q_OBJECT appears in this source file.
ORVANTIS_TEST_MAIN_CORE(TstReferenceRepositories)
#include "tst_reference_repositories.moc"
