/*
 * Puts tables of inputs through AppRouter's static functions, so no router object, session or
 * backend takes part and the rows don't depend on one another. Most rows go to settle, which takes
 * the application's state, a requested location and the remembered one, and gives the location
 * where the redirects end together with what is remembered afterwards. One test takes the same
 * decisions a step at a time through redirect, where an absent location means "stay here". The
 * last table checks isDemoUser, the kind of answer that the demo flag of the state stands for.
 */
#include "app/router/app_router.h"
#include "test_env.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

// QTest keeps table cells as QVariant, so the enum has to be a declared metatype before it can be
// a column. The macro must stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(SessionState)

/** The router's redirect: where each location settles for each state of the application, and what it remembers. */
class TestAppRedirect : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Registered here because initTestCase runs before the first data function asks for a
    // SessionState column.
    void initTestCase() { qRegisterMetaType<SessionState>(); }

    // A null text stands for "nothing remembered".
    void settles_data()
    {
        // Each row below streams its cells in this order, and settles() fetches them by these
        // names and types. A column added or moved here has to change in every row, as bool cells
        // that swap places still compile.
        QTest::addColumn<SessionState>("session");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("expectedPending");
        const auto booting = SessionState::booting;
        const auto in = SessionState::signedIn;
        const auto out = SessionState::signedOut;
        // Default-constructed, hence null and not merely empty: settles() tells the two apart with
        // isNull().
        const QString none;

        // The gallery, in every state and before the demo link.
        QTest::newRow("gallery while booting") << booting << false << false << u"/zv-gallery"_s << none << u"/zv-gallery"_s << none;
        // Visiting the gallery neither uses up nor clears the remembered "/customers".
        QTest::newRow("gallery signed out") << out << true << false << u"/zv-gallery"_s << u"/customers"_s << u"/zv-gallery"_s << u"/customers"_s;
        QTest::newRow("gallery signed in") << in << true << false << u"/zv-gallery"_s << none << u"/zv-gallery"_s << none;
        // The gallery is let through before the query is looked at. Otherwise demo=1 would turn
        // this location into "/demo".
        QTest::newRow("gallery with demo query") << in << true << true << u"/zv-gallery?demo=1"_s << none << u"/zv-gallery?demo=1"_s << none;

        // Demo links.
        QTest::newRow("demo link") << out << true << false << u"/?demo=1"_s << none << u"/demo"_s << none;
        // Only the tour is carried over: "/?demo=1&tour=documents" loses demo=1 and becomes
        // "/demo?tour=documents".
        QTest::newRow("demo link with tour") << out << true << false << u"/?demo=1&tour=documents"_s << none << u"/demo?tour=documents"_s << none;
        // The link is remembered already rewritten, as "/demo?tour=documents", so leaving the
        // splash needs no second look at demo=1. The row "splash, signed out, demo link" picks up
        // from exactly this value.
        QTest::newRow("demo link while booting") << booting << false << false << u"/?demo=1&tour=documents"_s << none << u"/splash"_s
                                                 << u"/demo?tour=documents"_s;
        // The path in front of a demo link doesn't matter: "/customers" is dropped, not
        // remembered.
        QTest::newRow("demo link signed in") << in << true << false << u"/customers?demo=1"_s << none << u"/demo"_s << none;
        // The tour is copied in its encoded form: "a%20b" must not come out as "a b". It is also
        // found when it stands before demo=1.
        QTest::newRow("tour kept as written") << in << true << false << u"/x?tour=a%20b&demo=1"_s << none << u"/demo?tour=a%20b"_s << none;
        // A tour that is present but empty differs from no tour: the result is "/demo?tour=",
        // where the plain demo link gives "/demo".
        QTest::newRow("empty tour") << out << true << false << u"/?demo=1&tour="_s << none << u"/demo?tour="_s << none;
        // A location already on "/demo" is left alone. Rewriting it too would strip the query it
        // came with.
        QTest::newRow("demo page keeps its query") << out << true << false << u"/demo?demo=1"_s << none << u"/demo?demo=1"_s << none;
        // The value must be exactly 1. With "true" the location is treated as a plain "/", which
        // leads to the login screen with nothing remembered.
        QTest::newRow("demo other than 1") << out << true << false << u"/?demo=true"_s << none << u"/login"_s << none;
        QTest::newRow("demo page signed out") << out << true << false << u"/demo?tour=x"_s << none << u"/demo?tour=x"_s << none;

        // Held on the splash; the requested location remembered except "/" and "/login".
        QTest::newRow("start while booting") << booting << true << false << u"/"_s << none << u"/splash"_s << none;
        QTest::newRow("login while booting") << booting << true << false << u"/login"_s << none << u"/splash"_s << none;
        QTest::newRow("page while booting") << booting << true << false << u"/documents/invoices"_s << none << u"/splash"_s << u"/documents/invoices"_s;
        // Being signed in isn't enough: without ready the splash still holds the page, just as
        // booting holds it in the row above although ready is set. The query is remembered along
        // with the path.
        QTest::newRow("page before the splash ran") << in << false << false << u"/customers/12?tab=notes"_s << none << u"/splash"_s
                                                    << u"/customers/12?tab=notes"_s;
        QTest::newRow("newer request replaces") << booting << false << false << u"/tags"_s << u"/customers"_s << u"/splash"_s << u"/tags"_s;
        // "/splash" doesn't count as a request, so it must not overwrite "/customers" the way
        // "/tags" does in the row above.
        QTest::newRow("splash keeps the remembered") << booting << false << false << u"/splash"_s << u"/customers"_s << u"/splash"_s << u"/customers"_s;
        // Of the signed-out screens only "/login" goes unremembered. "/register" is kept, since
        // the splash would otherwise give way to the login screen and lose the link.
        QTest::newRow("auth path while booting") << booting << false << false << u"/register"_s << none << u"/splash"_s << u"/register"_s;

        // Leaving the splash.
        QTest::newRow("splash, signed out") << out << true << false << u"/splash"_s << none << u"/login"_s << none;
        QTest::newRow("splash, signed out, auth link") << out << true << false << u"/splash"_s << u"/register"_s << u"/register"_s << none;
        QTest::newRow("splash, signed out, reset link")
            << out << true << false << u"/splash"_s << u"/reset-password/abc?email=x"_s << u"/reset-password/abc?email=x"_s << none;
        QTest::newRow("splash, signed out, demo link")
            << out << true << false << u"/splash"_s << u"/demo?tour=documents"_s << u"/demo?tour=documents"_s << none;
        // A page that needs a session stays remembered while the login screen shows. The auth and
        // demo links above are used at once, so nothing is left of them.
        QTest::newRow("splash, signed out, page") << out << true << false << u"/splash"_s << u"/customers/12"_s << u"/login"_s << u"/customers/12"_s;
        QTest::newRow("splash, signed in") << in << true << false << u"/splash"_s << none << u"/dashboard"_s << none;
        QTest::newRow("splash, signed in, page") << in << true << false << u"/splash"_s << u"/documents/invoices"_s << u"/documents/invoices"_s << none;
        // The remembered screen is of no use once signed in. It gives way to the dashboard and is
        // forgotten as well, so that it can't come up later.
        QTest::newRow("splash, signed in, auth link") << in << true << false << u"/splash"_s << u"/register"_s << u"/dashboard"_s << none;

        // Signed out.
        QTest::newRow("protected page") << out << true << false << u"/customers/12"_s << none << u"/login"_s << u"/customers/12"_s;
        // The newest refused page wins: "/x" is replaced, query of the new one included.
        QTest::newRow("protected page with query") << out << true << false << u"/tags?create=1"_s << u"/x"_s << u"/login"_s << u"/tags?create=1"_s;
        QTest::newRow("root signed out") << out << true << false << u"/"_s << none << u"/login"_s << none;
        QTest::newRow("root keeps the remembered") << out << true << false << u"/"_s << u"/customers"_s << u"/login"_s << u"/customers"_s;
        QTest::newRow("login") << out << true << false << u"/login"_s << u"/customers"_s << u"/login"_s << u"/customers"_s;
        QTest::newRow("register") << out << true << false << u"/register"_s << none << u"/register"_s << none;
        QTest::newRow("forgot password") << out << true << false << u"/forgot-password"_s << none << u"/forgot-password"_s << none;
        QTest::newRow("quiz") << out << true << false << u"/registration/quiz?ref=R1"_s << none << u"/registration/quiz?ref=R1"_s << none;
        QTest::newRow("two-factor") << out << true << false << u"/two-factor-challenge"_s << none << u"/two-factor-challenge"_s << none;
        QTest::newRow("verify e-mail") << out << true << false << u"/email/verify"_s << none << u"/email/verify"_s << none;
        QTest::newRow("reset link") << out << true << false << u"/reset-password/abc?email=x"_s << none << u"/reset-password/abc?email=x"_s << none;
        // Only a reset link with something after "/reset-password/" is open to a signed-out user.
        // The bare path is handled as a protected page, login first and then remembered.
        QTest::newRow("reset without token") << out << true << false << u"/reset-password"_s << none << u"/login"_s << u"/reset-password"_s;
        // The signed-out screens match as whole paths, not as prefixes, so "/register/extra" isn't
        // let through on the strength of "/register".
        QTest::newRow("auth path below") << out << true << false << u"/register/extra"_s << none << u"/login"_s << u"/register/extra"_s;

        // Signed in.
        QTest::newRow("login, signed in, remembered") << in << true << false << u"/login"_s << u"/customers/12"_s << u"/customers/12"_s << none;
        QTest::newRow("register, signed in") << in << true << false << u"/register"_s << none << u"/dashboard"_s << none;
        QTest::newRow("verify, signed in") << in << true << false << u"/email/verify"_s << none << u"/dashboard"_s << none;
        QTest::newRow("root, signed in") << in << true << false << u"/"_s << none << u"/dashboard"_s << none;
        QTest::newRow("empty, signed in") << in << true << false << QString(u""_s) << none << u"/dashboard"_s << none;
        // Unlike "/register" or "/email/verify", a reset link still opens for a signed-in user.
        QTest::newRow("reset link, signed in") << in << true << false << u"/reset-password/abc"_s << none << u"/reset-password/abc"_s << none;
        // Going straight to a page leaves the remembered "/tags" untouched; it isn't swapped in.
        QTest::newRow("page, signed in") << in << true << false << u"/customers/12"_s << u"/tags"_s << u"/customers/12"_s << u"/tags"_s;
        // The redirect doesn't ask whether a page exists for the location; it passes "/contracts"
        // through unchanged.
        QTest::newRow("unknown page, signed in") << in << true << false << u"/contracts"_s << none << u"/contracts"_s << none;

        // The demo account's barred pages.
        QTest::newRow("demo: shop settings") << in << true << true << u"/settings/shop/edit"_s << none << u"/demo"_s << none;
        QTest::newRow("demo: settings") << in << true << true << u"/settings"_s << none << u"/demo"_s << none;
        QTest::newRow("demo: vat deduction") << in << true << true << u"/settings/vat-deduction"_s << none << u"/demo"_s << none;
        QTest::newRow("demo: profile") << in << true << true << u"/profile/edit?tab=security"_s << none << u"/demo"_s << none;
        QTest::newRow("demo: api keys") << in << true << true << u"/api-keys"_s << none << u"/demo"_s << none;
        // The match ends at a path segment: "/settingsx" and "/profiles" merely begin with a
        // barred name and stay open.
        QTest::newRow("demo: settingsx") << in << true << true << u"/settingsx"_s << none << u"/settingsx"_s << none;
        QTest::newRow("demo: profiles") << in << true << true << u"/profiles"_s << none << u"/profiles"_s << none;
        // The barred name counts only at the start of the path, so a "/profile" further down
        // doesn't match.
        QTest::newRow("demo: community profile") << in << true << true << u"/community/profile/edit"_s << none << u"/community/profile/edit"_s << none;
        QTest::newRow("other account: shop settings") << in << true << false << u"/settings/shop/edit"_s << none << u"/settings/shop/edit"_s << none;
        // Two redirects in a row: "/login" leads to the remembered "/settings/shop/edit", which is
        // barred and leads on to "/demo". The remembered page must be gone by then, or the user
        // would be sent to it again.
        QTest::newRow("demo: remembered barred page") << in << true << true << u"/login"_s << u"/settings/shop/edit"_s << u"/demo"_s << none;
    }
    void settles()
    {
        QFETCH(SessionState, session);
        QFETCH(bool, ready);
        QFETCH(bool, demo);
        QFETCH(QString, location);
        QFETCH(QString, pending);
        QFETCH(QString, expected);
        QFETCH(QString, expectedPending);
        const RedirectState state { session, ready, demo };
        // Turns the table's null text into an absent value, the form settle expects. The last
        // comparison does the same for the expected side, so "nothing remembered" and a remembered
        // text can't be confused.
        const auto remembered = pending.isNull() ? std::nullopt : std::optional<QString>(pending);
        const RedirectOutcome outcome = AppRouter::settle(state, location, remembered);
        QCOMPARE(outcome.location, expected);
        QCOMPARE(outcome.pending, expectedPending.isNull() ? std::nullopt : std::optional<QString>(expectedPending));
    }

    // The steps of a start: "/" is held on the splash, which then gives way to the login screen.
    void startChainsThroughTheSplash()
    {
        RedirectStep first = AppRouter::redirect({ SessionState::booting, false, false }, u"/"_s, std::nullopt);
        QCOMPARE(first.location, std::optional<QString>(u"/splash"_s));
        QVERIFY(!first.pending);
        // On the splash while booting there is no further step. An answer of "/splash" here would
        // make the chain of redirects go round without end.
        RedirectStep held = AppRouter::redirect({ SessionState::booting, false, false }, u"/splash"_s, std::nullopt);
        QVERIFY(!held.location);
        RedirectStep after = AppRouter::redirect({ SessionState::signedOut, true, false }, u"/splash"_s, std::nullopt);
        QCOMPARE(after.location, std::optional<QString>(u"/login"_s));
    }

    void demoUser_data()
    {
        QTest::addColumn<SessionState>("session");
        QTest::addColumn<QJsonObject>("user");
        QTest::addColumn<QString>("demoEmail");
        QTest::addColumn<bool>("expected");
        const QString demo = u"demo@orvantis.test"_s;
        QTest::newRow("the demo address") << SessionState::signedIn << QJsonObject { { u"email"_s, demo } } << demo << true;
        QTest::newRow("upper case") << SessionState::signedIn << QJsonObject { { u"email"_s, u"Demo@Orvantis.TEST"_s } } << demo << true;
        QTest::newRow("another address") << SessionState::signedIn << QJsonObject { { u"email"_s, u"lucas@orvantis.test"_s } } << demo << false;
        QTest::newRow("no e-mail") << SessionState::signedIn << QJsonObject {} << demo << false;
        // A number in place of the address must simply not match, rather than be turned into text.
        QTest::newRow("e-mail not text") << SessionState::signedIn << QJsonObject { { u"email"_s, 5 } } << demo << false;
        // The address alone doesn't decide: with the same user data, a session that is signed out
        // or still booting isn't the demo user's.
        QTest::newRow("signed out") << SessionState::signedOut << QJsonObject { { u"email"_s, demo } } << demo << false;
        QTest::newRow("booting") << SessionState::booting << QJsonObject { { u"email"_s, demo } } << demo << false;
        // Neither side has an address here. A bare comparison of the two would find them equal and
        // take a user without an e-mail for the demo account, so a missing demo address has to
        // mean no.
        QTest::newRow("no demo address in the build") << SessionState::signedIn << QJsonObject {} << QString() << false;
    }
    void demoUser()
    {
        QFETCH(SessionState, session);
        QFETCH(QJsonObject, user);
        QFETCH(QString, demoEmail);
        QFETCH(bool, expected);
        QCOMPARE(AppRouter::isDemoUser(session, user, demoEmail), expected);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestAppRedirect)
#include "tst_app_redirect.moc"
