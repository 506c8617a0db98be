// The profile's security tab against the stand-in: the four password rules, changing against setting a password,
// the checks made before any request and the refusals after it; what the user record says of two-factor sign-in,
// the PIN and linked accounts; the pending sign-ins with their fallbacks, a 401, a late answer and the approvals.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "features/profile/profile_security_state.h"
#include "last_toast.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_profile_security {
namespace profile_security_cases {

const QString kApi = u"/api/mobile"_s;

QJsonObject challengesAnswer(const QJsonArray& rows)
{
    return QJsonObject { { u"success"_s, true }, { u"challenges"_s, rows } };
}

} // namespace profile_security_cases

using namespace profile_security_cases;

class TestProfileSecurity : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    // Shared by the whole run and deleted with the test object, so separation between tests rests
    // on the file names made by prefsPath().
    QTemporaryDir m_dir;
    int m_prefs = 0;
    ToastsSince m_toasts;
    AnsweredDialogs m_dialogs;

    // The counter goes up before it is used, giving prefs1.ini, then prefs2.ini. Two calls never
    // return the same path, so call it once per page and keep the result if the file is needed
    // again.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }
    QList<RecordedRequest> sent(const QString& method, const QString& path) const { return m_backend->requestsTo(method, kApi + path); }
    // Counts POSTs whatever their path. Together with sent() it shows that nothing went to another
    // endpoint, which a check on one path alone would miss.
    [[nodiscard]] int postCount() const
    {
        const QList<RecordedRequest> all = m_backend->requests();
        return int(std::count_if(all.cbegin(), all.cend(), [](const RecordedRequest& request) { return request.method == u"POST"_s; }));
    }
    [[nodiscard]] QStringList toasts() const { return m_toasts.messages(); }

    // True means the attempt ended, not that it succeeded: refusals emit submitFinished too.
    // Callers must still look at the error, the toasts or the requests.
    bool submit(ProfileSecurityState& state)
    {
        QSignalSpy finished(&state, &ProfileSecurityState::submitFinished);
        state.submit();
        // A submit stopped by the local checks can emit the signal inside submit() itself.
        // QSignalSpy::wait() only sees emissions that come after it starts, so without the
        // isEmpty() test such a case would sit out the ten seconds and fail.
        return !finished.isEmpty() || finished.wait(10000);
    }
    // Giving the state its context is what starts the first load, so no reload() is called.
    // Anything that must shape that load, such as a fault or a fixed clock, has to be set up
    // before this. Callers declare the page before the state so that the page is destroyed last.
    bool start(PendingChallengesState& state, PageContext& context)
    {
        QSignalSpy loaded(&state, &PendingChallengesState::loaded);
        state.setContext(&context);
        return loaded.wait(10000);
    }

private Q_SLOTS:
    // A failed check in initTestCase() makes Qt Test skip all the test functions.
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        // Starts the toast record afresh for each row. Several tests compare toasts() with an
        // exact list, so a message left by an earlier row would fail them.
        m_toasts = ToastsSince();
    }
    // Runs after the test function has returned, when its local page and state are already gone,
    // so the backend outlives its clients.
    void cleanup() { m_backend.reset(); }

    void passwordRules_data()
    {
        QTest::addColumn<QString>("password");
        // One flag per rule, in the order ruleChecks() returns them: length of at least eight, a
        // capital, a digit, a special character. "Abcde1!" has seven characters, so only the first
        // flag is false.
        QTest::addColumn<QList<bool>>("met");
        QTest::newRow("seven characters") << u"Abcde1!"_s << QList<bool> { false, true, true, true };
        QTest::newRow("eight characters") << u"Abcdef1!"_s << QList<bool> { true, true, true, true };
        QTest::newRow("no capital") << u"abcdef1!"_s << QList<bool> { true, false, true, true };
        // Only an unaccented capital satisfies the second rule. The É counts as the special
        // character instead: nothing else in this password could make the fourth flag true.
        QTest::newRow("accented capital") << u"Émilie2024"_s << QList<bool> { true, false, true, true };
        QTest::newRow("a space is special") << u"Abcdefg 1"_s << QList<bool> { true, true, true, true };
        QTest::newRow("letters and digits only") << u"Abcdefg1"_s << QList<bool> { true, true, true, false };
        QTest::newRow("empty") << QString() << QList<bool> { false, false, false, false };
    }
    void passwordRules()
    {
        QFETCH(QString, password);
        QFETCH(QList<bool>, met);
        QCOMPARE(ProfileSecurityState::ruleChecks(password), met);
        // strong() must agree with the flags: one unmet rule is enough to make it false.
        QCOMPARE(ProfileSecurityState::strong(password), !met.contains(false));
    }

    // With a known password, the new fields stay locked until the current one is typed. An account
    // without a known password has nothing to type there, so its fields are open from the start.
    void fieldsFollowTheCurrentPassword()
    {
        ProfileSecurityState state;
        state.setUser(User::fromJson(QJsonObject { { u"id"_s, 1 } }));
        // Without "has_known_password" the account has one.
        QVERIFY(state.hasKnownPassword());
        QVERIFY(!state.newFieldsEnabled());
        state.setNewPassword(u"x"_s);
        QVERIFY(!state.canSubmit());
        state.setCurrentPassword(u"a"_s);
        QVERIFY(state.newFieldsEnabled());
        // One character in each field is enough here, although "x" breaks the rules and no
        // confirmation was given. canSubmit() therefore only opens the button; the rules and the
        // match are checked on submit.
        QVERIFY(state.canSubmit());
        state.setUser(User::fromJson(QJsonObject { { u"id"_s, 1 }, { u"has_known_password"_s, false } }));
        // Empties the current password again, so that the open fields can only come from
        // has_known_password being false.
        state.setCurrentPassword(QString());
        QVERIFY(state.newFieldsEnabled());
    }

    void checksBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("error");
        QTest::newRow("no capital") << u"abcdef1!"_s << u"abcdef1!"_s
                                    << u"Le mot de passe doit contenir au moins 8 caractères, une majuscule, un chiffre et un caractère spécial."_s;
        // The password itself passes all four rules, so the row reaches the second check. The
        // confirmation differs only by its last space, which shows that the input is compared
        // without trimming.
        QTest::newRow("trailing space in the confirmation") << u"Hiver-2025!"_s << u"Hiver-2025! "_s << u"Les mots de passe ne correspondent pas."_s;
    }
    void checksBeforeAnyRequest()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, error);
        TestPageContext page(backend(), prefsPath());
        ProfileSecurityState state;
        state.setContext(&page.context);
        state.setUser(User::fromJson(QJsonObject { { u"id"_s, 1 } }));
        // Any text will do: it only has to be filled in, since no request leaves and the backend
        // never judges it.
        state.setCurrentPassword(u"whatever"_s);
        state.setNewPassword(password);
        state.setConfirmation(confirmation);
        QVERIFY(submit(state));
        QCOMPARE(state.passwordError(), error);
        QVERIFY(postCount() == 0);
        // Typing leaves the message; the next press clears it first.
        state.setConfirmation(password);
        // In the trailing space row the two fields match by now, yet the message is still the old
        // one: it belongs to the last press and not to the current input.
        QCOMPARE(state.passwordError(), error);
    }

    // The body is compared as a whole, so the "set" row also proves that current_password is left
    // out altogether and not sent empty.
    void setAgainstChange_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("change") << true << u"/user/change-password"_s
                                << QJsonObject { { u"current_password"_s, DemoData::userPassword() }, { u"password"_s, u"Hiver-2025!"_s },
                                       { u"password_confirmation"_s, u"Hiver-2025!"_s } };
        QTest::newRow("set") << false << u"/user/set-password"_s
                             << QJsonObject { { u"password"_s, u"Hiver-2025!"_s }, { u"password_confirmation"_s, u"Hiver-2025!"_s } };
    }
    void setAgainstChange()
    {
        QFETCH(bool, known);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        backend().data().update(u"users"_s, 1, QJsonObject { { u"has_known_password"_s, known } });
        TestPageContext page(backend(), prefsPath());
        ProfileSecurityState state;
        state.setContext(&page.context);
        state.setUser(User::fromJson(backend().data().record(u"users"_s, 1)));
        QSignalSpy updated(&state, &ProfileSecurityState::passwordUpdated);
        if (known)
            state.setCurrentPassword(DemoData::userPassword());
        state.setNewPassword(u"Hiver-2025!"_s);
        state.setConfirmation(u"Hiver-2025!"_s);
        QVERIFY(submit(state));
        const QList<RecordedRequest> posts = sent(u"POST"_s, path);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json(), body);
        // One POST in all, and the check above found it on the expected path: the other password
        // endpoint was not called.
        QCOMPARE(postCount(), 1);
        QVERIFY(toasts().contains(u"Mot de passe mis à jour avec succès."_s));
        QCOMPARE(updated.size(), 1);
        // Success clears the typed passwords, unlike the refusals tested below, which leave them
        // for another try.
        QCOMPARE(state.newPassword(), QString());
        QCOMPARE(state.confirmation(), QString());
        QVERIFY(!state.saving());
    }

    void refusalsKeepTheInputs_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong current password") << Fault() << u"Le mot de passe actuel est incorrect."_s;
        // The HTTP status alone does not decide: a 200 whose body says success is false counts as
        // a refusal, and its message is shown as it came.
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Trop de tentatives"})") << u"Trop de tentatives"_s;
        QTest::newRow("no answer in time") << Fault::delay(TestLimits::beyond()) << u"Modification impossible."_s;
    }
    void refusalsKeepTheInputs()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        if (!fault.body.isEmpty() || fault.delayMs > 0)
            backend().setFault(u"POST"_s, kApi + u"/user/change-password"_s, fault);
        // Only the delayed row gets the brief limit, so that it times out quickly. The others need
        // an answer and keep the generous one, so a slow machine does not turn them into timeouts.
        TestPageContext page(backend(), prefsPath(), fault.delayMs > 0 ? TestLimits::brief : TestLimits::generous);
        ProfileSecurityState state;
        state.setContext(&page.context);
        state.setUser(User::fromJson(QJsonObject { { u"id"_s, 1 } }));
        QSignalSpy updated(&state, &ProfileSecurityState::passwordUpdated);
        state.setCurrentPassword(u"pas le bon"_s);
        state.setNewPassword(u"Hiver-2025!"_s);
        state.setConfirmation(u"Hiver-2025!"_s);
        QVERIFY(submit(state));
        QVERIFY2(toasts().contains(message), qPrintable(toasts().join(u" | "_s)));
        // Refusals after a request go to a toast; passwordError() is kept for the checks made
        // before one.
        QCOMPARE(state.passwordError(), QString());
        QCOMPARE(state.currentPassword(), u"pas le bon"_s);
        QCOMPARE(state.newPassword(), u"Hiver-2025!"_s);
        QCOMPARE(updated.size(), 0);
        QVERIFY(!state.saving());
    }

    void twoFactorFromTheRecord_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("pin");
        // two_factor_security is only a fallback: when two_factor_enabled is present its value
        // decides, even when false. The method is then empty.
        QTest::newRow("explicit key wins") << QJsonObject { { u"two_factor_enabled"_s, false }, { u"two_factor_security"_s, true } } << false << QString()
                                           << false;
        // Enabled with no method named gives "totp", so an enabled account always has a method to
        // show. A named one, such as "email" below, passes through unchanged.
        QTest::newRow("enabled without a method") << QJsonObject { { u"two_factor_security"_s, true } } << true << u"totp"_s << false;
        // The flag arrives as the text "1" and must still read as true; the PIN flag below does
        // the same with "true".
        QTest::newRow("app") << QJsonObject { { u"two_factor_enabled"_s, u"1"_s }, { u"two_factor_method"_s, u"app"_s } } << true << u"app"_s << false;
        QTest::newRow("other method") << QJsonObject { { u"two_factor_enabled"_s, true }, { u"two_factor_method"_s, u"email"_s } } << true << u"email"_s
                                      << false;
        // A non-empty app_pin is taken as proof of a PIN, whatever has_app_pin says.
        QTest::newRow("pin text beats the flag") << QJsonObject { { u"app_pin"_s, u"hash"_s }, { u"has_app_pin"_s, false } } << false << QString() << true;
        QTest::newRow("pin flag") << QJsonObject { { u"has_app_pin"_s, u"true"_s } } << false << QString() << true;
    }
    void twoFactorFromTheRecord()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, enabled);
        QFETCH(QString, method);
        QFETCH(bool, pin);
        ProfileSecurityState state;
        state.setUser(User::fromJson(record));
        QCOMPARE(state.tfaEnabled(), enabled);
        QCOMPARE(state.tfaMethod(), method);
        QCOMPARE(state.hasPin(), pin);
    }

    void connectedChips_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("google") << QJsonObject { { u"provider_name"_s, u"google"_s } } << QStringList { u"Google"_s };
        // The match on the provider name is case-sensitive. "Google" gets the same label as
        // "google", but by the general route that raises the first letter, so the label alone
        // cannot tell them apart and the test also checks the kind.
        QTest::newRow("Google is another name") << QJsonObject { { u"provider_name"_s, u"Google"_s } } << QStringList { u"Google"_s };
        QTest::newRow("other, first letter up") << QJsonObject { { u"provider_name"_s, u"microsoft"_s } } << QStringList { u"Microsoft"_s };
        // Apple is recognised by apple_id and not by the provider name, so both chips can appear,
        // with Apple first.
        QTest::newRow("apple and google") << QJsonObject { { u"apple_id"_s, u"001.abc"_s }, { u"provider_name"_s, u"google"_s } }
                                          << QStringList { u"Apple ID"_s, u"Google"_s };
        QTest::newRow("none") << QJsonObject { { u"provider_name"_s, u""_s } } << QStringList();
    }
    void connectedChips()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, labels);
        ProfileSecurityState state;
        state.setUser(User::fromJson(record));
        QStringList shown;
        for (const QVariant& chip : state.connectedChips())
            shown.append(chip.toMap().value(u"label"_s).toString());
        QCOMPARE(shown, labels);
        if (record.value(u"provider_name"_s) == u"Google"_s)
            QCOMPARE(state.connectedChips().first().toMap().value(u"kind"_s).toString(), u"other"_s);
    }

    void challengesListed()
    {
        TestPageContext page(backend(), prefsPath());
        PendingChallengesState state;
        // Fixes the clock before the load, since the age in the details is counted from it. With
        // the real time the expected "il y a 2 min" would change from run to run.
        state.setNow(QDateTime(QDate(2025, 3, 14), QTime(9, 4, 55), Qt::UTC));
        QVERIFY(start(state, page.context));
        QCOMPARE(state.count(), 2);
        const QVariantMap second = state.rows().at(1).toMap();
        QCOMPARE(second.value(u"device"_s).toString(), u"Firefox sur Windows"_s);
        QCOMPARE(second.value(u"details"_s).toString(), u"Bruxelles, Belgique · 178.51.92.14 · il y a 2 min"_s);
    }

    void challengeFallbacks_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("details");
        const QString twoMinutesAgo = u"2025-03-14T09:02:55Z"_s;
        // Covers the second-choice keys at once: id stands in for token and becomes the text "9",
        // device for device_name, and ip for ip_address. Without a date the details hold the
        // address alone, with no separator left over.
        QTest::newRow("device key") << QJsonObject { { u"id"_s, 9 }, { u"device"_s, u"Pixel 8"_s }, { u"ip"_s, u"10.0.0.1"_s } } << u"9"_s << u"Pixel 8"_s
                                    << u"10.0.0.1"_s;
        // An empty object still makes a row: the test expects a count of 1, with a generic device
        // name and an empty token.
        QTest::newRow("nothing") << QJsonObject {} << QString() << u"Nouvel appareil"_s << QString();
        QTest::newRow("no location") << QJsonObject { { u"token"_s, u"t"_s }, { u"ip_address"_s, u"1.2.3.4"_s }, { u"created_at"_s, twoMinutesAgo } } << u"t"_s
                                     << u"Nouvel appareil"_s << u"1.2.3.4 · il y a 2 min"_s;
        // 1741942975 is 2025-03-14 09:02:55 UTC, exactly two minutes before the fixed clock. The
        // next row is the same instant times a thousand, so seconds and milliseconds must both be
        // recognised and give the same age.
        QTest::newRow("epoch seconds") << QJsonObject { { u"token"_s, u"s"_s }, { u"created_at"_s, 1741942975 } } << u"s"_s << u"Nouvel appareil"_s
                                       << u"il y a 2 min"_s;
        QTest::newRow("epoch milliseconds") << QJsonObject { { u"token"_s, u"m"_s }, { u"created_at"_s, 1741942975000.0 } } << u"m"_s << u"Nouvel appareil"_s
                                            << u"il y a 2 min"_s;
        // Whoever signs in writes these: they stay plain text.
        QTest::newRow("markup kept as text") << QJsonObject { { u"token"_s, u"h"_s }, { u"device_name"_s, u"<b>Chrome</b><img src=x>"_s },
            { u"location"_s, u"<i>Inconnu</i>"_s } }
                                             << u"h"_s << u"<b>Chrome</b><img src=x>"_s << u"<i>Inconnu</i>"_s;
    }
    void challengeFallbacks()
    {
        QFETCH(QJsonObject, row);
        QFETCH(QString, token);
        QFETCH(QString, device);
        QFETCH(QString, details);
        // Must be installed before start(), because the load begins as soon as the context is set.
        backend().setFault(u"GET"_s, kApi + u"/two-factor/challenges"_s, Fault::json(200, challengesAnswer({ row })));
        TestPageContext page(backend(), prefsPath());
        PendingChallengesState state;
        state.setNow(QDateTime(QDate(2025, 3, 14), QTime(9, 4, 55), Qt::UTC));
        QVERIFY(start(state, page.context));
        QCOMPARE(state.count(), 1);
        const QVariantMap shown = state.rows().first().toMap();
        QCOMPARE(shown.value(u"token"_s).toString(), token);
        QCOMPARE(shown.value(u"device"_s).toString(), device);
        QCOMPARE(shown.value(u"details"_s).toString(), details);
    }

    void challengeLoadFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("empty") << Fault::json(200, challengesAnswer({})) << false;
        QTest::newRow("server error is silent") << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }) << false;
        QTest::newRow("401 ends the session") << Fault::unauthorized() << true;
    }
    void challengeLoadFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, signedOut);
        backend().setFault(u"GET"_s, kApi + u"/two-factor/challenges"_s, fault);
        TestPageContext page(backend(), prefsPath());
        PendingChallengesState state;
        // loaded is emitted after a failed load as well, so start() returns true in every row and
        // the outcome is read from the count and the session.
        QVERIFY(start(state, page.context));
        QCOMPARE(state.count(), 0);
        QCOMPARE(toasts(), QStringList());
        // The session may end slightly after loaded is emitted, so the signed-out case is polled
        // and not checked once.
        if (signedOut)
            QTRY_VERIFY(page.session.state() == SessionState::signedOut);
        else
            QVERIFY(page.session.state() == SessionState::signedIn);
    }

    void aLateListIsDropped()
    {
        TestPageContext page(backend(), prefsPath());
        PendingChallengesState state;
        QVERIFY(start(state, page.context));
        QCOMPARE(state.count(), 2);
        // A first reload answers late with the list of its arrival; a second sees the first challenge approved.
        Fault late = Fault::late(500);
        // Limits the delay to one request. Otherwise the second reload would be late too and the
        // answers would not arrive in the wrong order.
        late.times = 1;
        backend().setFault(u"GET"_s, kApi + u"/two-factor/challenges"_s, late);
        QSignalSpy loaded(&state, &PendingChallengesState::loaded);
        state.reload();
        // Waits until the backend has the second GET, the first being the initial load. Changing
        // the record earlier could let the late answer already include the approval, and the test
        // would then pass without proving anything.
        QTRY_COMPARE(sent(u"GET"_s, u"/two-factor/challenges"_s).size(), 2);
        backend().data().update(u"two_factor_challenges"_s, 1, QJsonObject { { u"status"_s, u"approved"_s } });
        state.reload();
        // Waits for one loaded per reload, so the late answer has also been dealt with before the
        // count is read. Had its list been applied, the count would be back at 2.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 10000);
        QCOMPARE(state.count(), 1);
    }

    // The rows are written in the language of the moment and follow a change of it.
    void challengeRowsFollowTheLanguage()
    {
        // The row has a token but no device name, so the device text is the translated fallback. A
        // name sent by the server would not change with the language.
        backend().setFault(u"GET"_s, kApi + u"/two-factor/challenges"_s, Fault::json(200, challengesAnswer({ QJsonObject { { u"token"_s, u"t"_s } } })));
        TestPageContext page(backend(), prefsPath());
        PendingChallengesState state;
        QVERIFY(start(state, page.context));
        // The language belongs to a shared instance. The guard restores French even when a failed
        // check returns early; otherwise the later tests would meet English texts.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        QCOMPARE(state.rows().first().toMap().value(u"device"_s).toString(), u"Nouvel appareil"_s);
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        // Read without a reload in between: the change of language alone must rewrite the existing
        // row.
        QCOMPARE(state.rowModel()->get(0).toMap().value(u"device"_s).toString(), u"New device"_s);
    }

    void approvalAndRefusal_data()
    {
        QTest::addColumn<bool>("approve");
        QTest::addColumn<QString>("status");
        QTest::newRow("approve") << true << u"approved"_s;
        QTest::newRow("deny") << false << u"denied"_s;
    }
    void approvalAndRefusal()
    {
        QFETCH(bool, approve);
        QFETCH(QString, status);
        TestPageContext page(backend(), prefsPath());
        PendingChallengesState state;
        QVERIFY(start(state, page.context));
        // The token of the first challenge, the same one as record 1 and row 0 in the checks
        // below.
        const QString token = u"tfc_7Kq2Wm9Xr4Lp8Zs1"_s;
        QSignalSpy loaded(&state, &PendingChallengesState::loaded);
        // Both spies are created after the first load, so they count only what the press causes
        // and not the filling of the model.
        QSignalSpy redrawn(state.rowModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(state.rowModel(), &QAbstractItemModel::modelReset);
        approve ? state.approve(token) : state.deny(token);
        // The challenge's buttons wait (its row alone redraws); a second press sends nothing.
        QVERIFY(state.rows().first().toMap().value(u"busy"_s).toBool());
        QCOMPARE(redrawn.size(), 1);
        QCOMPARE(redrawn.first().at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(reset.size(), 0);
        approve ? state.approve(token) : state.deny(token);
        // A successful action reloads the list by itself. The handled challenge is no longer
        // pending, so the count falls from 2 to 1.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(sent(u"POST"_s, u"/two-factor/challenges/"_s + token + (approve ? u"/approve"_s : u"/deny"_s)).size(), 1);
        QCOMPARE(backend().data().record(u"two_factor_challenges"_s, 1).value(u"status"_s).toString(), status);
        QCOMPARE(state.count(), 1);
        QCOMPARE(toasts(), QStringList());
    }

    void actionFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Demande expirée"})") << u"Demande expirée"_s << false;
        QTest::newRow("already handled") << Fault::json(422, QJsonObject { { u"message"_s, u"Déjà traitée"_s } }) << u"Déjà traitée"_s << false;
        QTest::newRow("401") << Fault::unauthorized() << QString() << true;
    }
    void actionFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        QFETCH(bool, signedOut);
        TestPageContext page(backend(), prefsPath());
        PendingChallengesState state;
        QVERIFY(start(state, page.context));
        // This time the second challenge, whose row 1 is checked for busy below. The fault covers
        // only its approve path, so the list itself loads normally.
        const QString token = u"tfc_3Hv6Nd1Ty8Qe5Bj0"_s;
        backend().setFault(u"POST"_s, kApi + u"/two-factor/challenges/"_s + token + u"/approve"_s, fault);
        QSignalSpy finished(&state, &PendingChallengesState::actionFinished);
        state.approve(token);
        // Waits for actionFinished and not loaded, since a failed action brings no reload.
        QVERIFY(finished.wait(10000));
        QCOMPARE(state.count(), 2);
        // The row must be released after a failure, or its buttons would stay blocked with the
        // challenge still waiting.
        QVERIFY(!state.rows().at(1).toMap().value(u"busy"_s).toBool());
        // The single GET is the initial load: a failure keeps the rows already shown and does not
        // fetch them again.
        QCOMPARE(sent(u"GET"_s, u"/two-factor/challenges"_s).size(), 1);
        // A 401 is answered by ending the session, so this row has no message to compare. The
        // other failures must show exactly one toast, with the server's text.
        if (signedOut) {
            QTRY_VERIFY(page.session.state() == SessionState::signedOut);
        } else {
            QCOMPARE(toasts(), QStringList { message });
        }
    }
};

ORVANTIS_TEST_MAIN(TestProfileSecurity)
} // namespace tst_profile_security
#include "tst_profile_security.moc"
