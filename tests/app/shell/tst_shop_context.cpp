// The shop context against the stand-in backend: the values read from the profile and, without
// one, from the session's user record; the country; the shop switch and its failures; the language
// following the profile and the user's choice; the simplified mode.

#include "shell_rig.h"

#include "app/sidebar/sidebar_tree.h"
#include "build_config.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TstShopContext : public ShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    /** The values read from the session's user record while no profile is loaded. */
    void sessionRecordValues_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QVariant>("shopId");
        QTest::addColumn<QString>("shopName");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("fiduciary");
        QTest::addColumn<QVariant>("roleLabel");
        // Ids may come as text: "12" has to give the number 12. Roles 7 and 8 both count as
        // fiduciary and share one label.
        QTest::newRow("shop id as text, fiduciary") << u"{\"default_shop_id\": \"12\", \"role_id\": 7}"_s << QVariant(12) << u"Orvantis"_s << false << true
                                                    << QVariant(u"Fiduciaire"_s);
        QTest::newRow("shop name of the record") << u"{\"shop_name\": \"Atelier Lenoir\", \"role_id\": 8}"_s << QVariant() << u"Atelier Lenoir"_s << false
                                                 << true << QVariant(u"Fiduciaire"_s);
        // Role 1 makes an admin without any is_admin flag.
        QTest::newRow("super admin by role") << u"{\"role_id\": 1}"_s << QVariant() << u"Orvantis"_s << true << false << QVariant(u"Super Admin"_s);
        // The text "true" does not count as the flag, and role 2 is no admin either, although its
        // label reads "Admin".
        QTest::newRow("admin flag must be a boolean") << u"{\"is_admin\": \"true\", \"role_id\": 2}"_s << QVariant() << u"Orvantis"_s << false << false
                                                      << QVariant(u"Admin"_s);
        // The flag is enough by itself: role 3 keeps its "Manager" label and is still an admin.
        QTest::newRow("admin flag true") << u"{\"is_admin\": true, \"role_id\": 3}"_s << QVariant() << u"Orvantis"_s << true << false << QVariant(u"Manager"_s);
        // Role 4 gives no label at all, unlike role 9 below, whose label is made from its number:
        // "Rôle 9".
        QTest::newRow("role 4 has no label") << u"{\"role_id\": 4}"_s << QVariant() << u"Orvantis"_s << false << false << QVariant();
        QTest::newRow("role 5") << u"{\"role_id\": \"5\"}"_s << QVariant() << u"Orvantis"_s << false << false << QVariant(u"Comptable"_s);
        QTest::newRow("unknown role") << u"{\"role_id\": 9}"_s << QVariant() << u"Orvantis"_s << false << false << QVariant(u"Rôle 9"_s);
        QTest::newRow("no role") << u"{}"_s << QVariant() << u"Orvantis"_s << false << false << QVariant();
    }

    void sessionRecordValues()
    {
        QFETCH(QString, record);
        QFETCH(QVariant, shopId);
        QFETCH(QString, shopName);
        QFETCH(bool, admin);
        QFETCH(bool, fiduciary);
        QFETCH(QVariant, roleLabel);
        auto shell = m_bench.makeShell();
        // Only the record is adopted and load() is not called, so there is no profile and every
        // value below has to come from the record or a default.
        shell->adoptRecord(record);
        QVERIFY(!shell->shell.shop()->hasProfile());
        const std::optional<qint64> current = shell->shell.shop()->currentShopId();
        QCOMPARE(current ? QVariant(int(*current)) : QVariant(), shopId);
        // Holds even in the row where the id is 12: the record names a shop by its id but brings
        // no shop object to go with it.
        QVERIFY(!shell->shell.shop()->currentShop());
        QCOMPARE(shell->shell.shop()->shopName(), shopName);
        QCOMPARE(shell->shell.shop()->isAdmin(), admin);
        QCOMPARE(shell->shell.shop()->isFiduciary(), fiduciary);
        QCOMPARE(shell->shell.shop()->roleLabel() ? QVariant(*shell->shell.shop()->roleLabel()) : QVariant(), roleLabel);
        QCOMPARE(shell->shell.shop()->simplifiedMode(), false);
        QCOMPARE(shell->shell.bank()->bankMissing(), false); // not loaded: not missing
    }

    void roleLabelIsTranslated()
    {
        auto shell = m_bench.makeShell();
        shell->adoptRecord(u"{\"role_id\": 9}"_s);
        // The language changes after the record was adopted, so the label read next has to be in
        // the new language.
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        QVERIFY(shell->shell.shop()->roleLabel());
        // The expected text comes from the same translation call, so the test does not depend on
        // the English wording. That comparison alone would pass if both sides left {roleId}
        // unfilled, hence the search for the 9 afterwards.
        QCOMPARE(*shell->shell.shop()->roleLabel(), ZvI18n::instance()->translate(u"Rôle {roleId}"_s, { { u"roleId"_s, u"9"_s } }));
        QVERIFY(shell->shell.shop()->roleLabel()->contains(u'9'));
    }

    void avatarUrl_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QVariant>("expected");
        // Taken from the build's configuration, so the expected addresses follow whichever web
        // base the build was given.
        const QString web = QStringLiteral(ORVANTIS_WEB_BASE_URL);
        QTest::newRow("absolute image") << u"{\"profile_image\": \"https://cdn.example.be/a.png\"}"_s << QVariant(u"https://cdn.example.be/a.png"_s);
        // A relative path goes under the web base's "/storage/", with exactly one slash between:
        // "/users/7.png" and "users/7.png" give the same address. An absolute address, as in the
        // row before, is kept as it is.
        QTest::newRow("storage path") << u"{\"profile_image\": \"/users/7.png\"}"_s << QVariant(web + u"/storage/users/7.png"_s);
        QTest::newRow("path without slash") << u"{\"profile_image\": \"users/7.png\"}"_s << QVariant(web + u"/storage/users/7.png"_s);
        QTest::newRow("photo url") << u"{\"profile_image\": \"\", \"profile_photo_url\": \"https://x.be/p.jpg\"}"_s << QVariant(u"https://x.be/p.jpg"_s);
        QTest::newRow("none") << u"{\"profile_image\": null}"_s << QVariant();
    }

    void avatarUrl()
    {
        QFETCH(QString, record);
        QFETCH(QVariant, expected);
        auto shell = m_bench.makeShell();
        shell->adoptRecord(record);
        const std::optional<QString> url = shell->shell.shop()->avatarUrl();
        QCOMPARE(url ? QVariant(*url) : QVariant(), expected);
    }

    /** The country's ISO code, else its code, lower-cased; no match keeps the previous value. */
    void countryCode_data()
    {
        // A QJsonValue and not a QString, so that a row can store a JSON null.
        QTest::addColumn<QJsonValue>("isoCode");
        QTest::addColumn<qint64>("countryId");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("iso code") << QJsonValue(u"BE"_s) << qint64(22) << QVariant(u"be"_s);
        QTest::newRow("no iso code: code") << QJsonValue(QJsonValue::Null) << qint64(22) << QVariant(u"be"_s);
        // No country in the list has the id 4242. A fresh shell has no previous value to keep, so
        // the result is none.
        QTest::newRow("unknown country") << QJsonValue(u"BE"_s) << qint64(4242) << QVariant();
    }

    void countryCode()
    {
        QFETCH(QJsonValue, isoCode);
        QFETCH(qint64, countryId);
        QFETCH(QVariant, expected);
        // Both records are changed before the sign-in: country 22 gets the row's ISO code, and the
        // user is pointed at the row's country, which in the last row is a different one.
        m_bench.backend().data().update(u"countries"_s, 22, QJsonObject { { u"iso_code"_s, isoCode } });
        m_bench.backend().data().update(u"users"_s, 1, QJsonObject { { u"country_id"_s, countryId } });
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        QCOMPARE(shell->shell.shop()->countryCode() ? QVariant(*shell->shell.shop()->countryCode()) : QVariant(), expected);
    }

    void profileWithoutItsDefaultShopTakesTheFirst()
    {
        // The profile lists shops 1 and 2 only, so 99 matches neither.
        m_bench.backend().data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, 99 } });
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        // The id and the shop part ways here: currentShopId() still gives the stored 99, while
        // currentShop() and the name fall back to the first shop in the list, whose id is 1.
        QCOMPARE(shell->shell.shop()->currentShopId(), 99);
        QVERIFY(shell->shell.shop()->currentShop());
        QCOMPARE(shell->shell.shop()->currentShop()->id, 1);
        QCOMPARE(shell->shell.shop()->shopName(), u"Studio Dubois"_s);
    }

    void switchShop()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        // The memo must be filled before the switch; otherwise a later request for the document
        // types would not show that the switch cleared it.
        QVERIFY(shell->repositories.reference.isMemoised(u"document_types"_s));
        // Counted after load(), which has made requests of its own, so that only what the switch
        // adds is measured.
        const qsizetype types = m_bench.count(u"GET"_s, u"/document-types"_s);
        const qsizetype me = m_bench.count(u"GET"_s, u"/me"_s);
        // Created after load(), so the single signal expected below belongs to the switch.
        QSignalSpy switched(shell->shell.shop(), &ShopContext::shopSwitched);

        await(shell->shell.shop()->switchShop(2));
        const auto posts = m_bench.backend().requestsTo(u"POST"_s, u"/api/mobile/user/default-shop"_s);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json(), (QJsonObject { { u"shop_id"_s, 2 } }));
        QCOMPARE(shell->shell.shopEpoch(), 1);
        QVERIFY(m_bench.count(u"GET"_s, u"/me"_s) > me); // the session was restored
        QVERIFY(m_bench.count(u"GET"_s, u"/document-types"_s) > types); // the memo was cleared
        QCOMPARE(shell->shell.shop()->currentShopId(), 2);
        QCOMPARE(shell->shell.shop()->shopName(), u"Les Bocaux de Camille"_s);
        QVERIFY(shell->shell.bank()->bankMissing()); // the second shop has no bank
        QCOMPARE(switched.count(), 1);

        // The current shop again: nothing is sent, the counter stays.
        m_bench.backend().clearRequests();
        // The request log was emptied just before, so the POST of the first switch is not counted
        // and zero means this call sent nothing.
        await(shell->shell.shop()->switchShop(2));
        QCOMPARE(m_bench.count(u"POST"_s, u"/user/default-shop"_s), 0);
        QCOMPARE(shell->shell.shopEpoch(), 1);
    }

    void switchShopRefusedStillRebuildsThePage()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        m_bench.backend().setFault(u"POST"_s, u"/api/mobile/user/default-shop"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur serveur."_s } }));
        await(shell->shell.shop()->switchShop(2));
        // The counter goes up although the shop stays the same: the refused switch moves it just
        // as a successful one does, from 0 to 1.
        QCOMPARE(shell->shell.shopEpoch(), 1);
        QCOMPARE(shell->shell.shop()->currentShopId(), 1);
        // A 500 from the switch leaves the session alone.
        QCOMPARE(shell->session.state(), SessionState::signedIn);
    }

    void switchFollowsTheBackendWhenTheProfileCannotBeRead()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        QCOMPARE(shell->shell.shop()->currentShopId(), 1);
        // The backend takes the new shop and "/me" answers; the profile's reload fails.
        m_bench.backend().setFault(u"GET"_s, u"/api/mobile/user/profile"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur serveur."_s } }));
        await(shell->shell.shop()->switchShop(2));
        // The profile still held was read while shop 1 was the default, so the 2 cannot come from
        // it; it has to come from the session record that "/me" renewed.
        QCOMPARE(shell->shell.shop()->currentShopId(), 2);
        QVERIFY(shell->shell.shop()->currentShop());
        // The shop object is still found, because the profile kept from before lists both shops;
        // only the choice among them has changed.
        QCOMPARE(shell->shell.shop()->currentShop()->id, 2);
    }

    void languageFollowsTheProfile()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(2); // language id 4
        shell->load();
        // Retried, since the language may still be changing when load() is over.
        QTRY_COMPARE(ZvI18n::instance()->code(), u"nl"_s);
        QCOMPARE(shell->shell.shop()->languageCode(), u"nl"_s);
    }

    /** The code is normalised, stored as the profile's language id, and the reference memo is reloaded. */
    void setLanguage_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("applied");
        QTest::addColumn<qint64>("languageId");
        // Case and region are dropped, so "NL-be" becomes "nl" with id 4. In the rows below, "es"
        // falls back to French with id 2, and the spaces around "de" are trimmed.
        QTest::newRow("regional form") << u"NL-be"_s << u"nl"_s << qint64(4);
        QTest::newRow("unsupported language") << u"es"_s << u"fr"_s << qint64(2);
        QTest::newRow("german") << u" de "_s << u"de"_s << qint64(3);
    }

    void setLanguage()
    {
        QFETCH(QString, requested);
        QFETCH(QString, applied);
        QFETCH(qint64, languageId);
        // User 1 is otherwise French. Starting from English makes each row a real change,
        // including the one that falls back to French.
        m_bench.backend().data().update(u"users"_s, 1, QJsonObject { { u"language_id"_s, 1 } }); // English
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        QTRY_COMPARE(ZvI18n::instance()->code(), u"en"_s);
        // Taken once English is shown, so the requests of the load are behind and exactly one more
        // is expected after the choice.
        const qsizetype types = m_bench.count(u"GET"_s, u"/document-types"_s);

        await(shell->shell.shop()->setLanguage(requested));
        QCOMPARE(ZvI18n::instance()->code(), applied);
        QCOMPARE(shell->shell.shop()->languageCode(), applied);
        const auto updates = m_bench.backend().requestsTo(u"POST"_s, u"/api/mobile/user/profile/update"_s);
        QCOMPARE(updates.size(), 1);
        // The update carries the language id and nothing else, so no other field of the profile is
        // written along with it.
        QCOMPARE(updates.first().json(), (QJsonObject { { u"language_id"_s, languageId } }));
        // The profile in memory takes the new id too; otherwise the next comparison with the
        // profile's language would go back to English.
        QCOMPARE(shell->shell.shop()->profile()->user.languageId, languageId);
        QCOMPARE(m_bench.count(u"GET"_s, u"/document-types"_s), types + 1);
        // Together with the single extra request, this shows that the memo was cleared and then
        // filled again.
        QVERIFY(shell->repositories.reference.isMemoised(u"document_types"_s));
    }

    /**
     * A flag pressed again (a hurried second press, or once its language is shown and stored) changes nothing and
     * stores nothing; once the backend refused the choice, it is stored again. French chosen last marks the end.
     */
    void languageChosenAgain_data()
    {
        QTest::addColumn<bool>("firstAwaited"); // the first choice of German ended before the next
        QTest::addColumn<bool>("firstRefused");
        QTest::addColumn<int>("germanStores");
        // The first choice is still under way when the second press comes, so the two presses
        // share one store.
        QTest::newRow("pressed twice at once") << false << false << 1;
        QTest::newRow("again once stored") << true << false << 1;
        // Two requests carry German: the refused one, which the backend records as well, and the
        // one sent by the second press.
        QTest::newRow("again once refused") << true << true << 2;
    }
    void languageChosenAgain()
    {
        QFETCH(bool, firstAwaited);
        QFETCH(bool, firstRefused);
        QFETCH(int, germanStores);
        auto shell = m_bench.makeShell();
        shell->signIn(1); // French
        shell->load();
        QTRY_COMPARE(ZvI18n::instance()->code(), u"fr"_s);
        const QString update = u"/api/mobile/user/profile/update"_s;
        // With times at 1 the fault meets only the first update; the repeated choice of German and
        // then French get through.
        if (firstRefused)
            m_bench.backend().setFault(u"POST"_s, update, Fault { .status = 500, .body = R"({"message":"Erreur."})", .times = 1 });
        ShopContext& shop = *shell->shell.shop();
        // Awaiting setLanguage() lets the first choice end before the next press.
        // setLanguageFromUi() returns at once, which leaves the first choice pending when the
        // second arrives.
        if (firstAwaited)
            await(shop.setLanguage(u"de"_s));
        else
            shop.setLanguageFromUi(u"de"_s);
        shop.setLanguageFromUi(u"de"_s);
        shop.setLanguageFromUi(u"fr"_s);
        // Counts the updates sent for one language id, whatever the answer was: 3 is German and 2
        // is French.
        const auto stores = [&](qint64 languageId) {
            const QList<RecordedRequest> updates = m_bench.backend().requestsTo(u"POST"_s, update);
            return std::count_if(
                updates.cbegin(), updates.cend(), [&](const RecordedRequest& r) { return r.json().value(u"language_id"_s).toInteger() == languageId; });
        };
        QTRY_COMPARE(stores(2), 1); // French goes after German
        // Read only once French has been stored. Since the choices are stored in order, no German
        // update can still be on its way; read earlier, a 1 might yet become a 2.
        QCOMPARE(stores(3), germanStores);
    }

    /** A choice the backend did not store lasts until the next refresh, which goes back to the profile's language. */
    void unstoredLanguageIsUndoneByTheNextRefresh()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1); // French
        shell->load();
        m_bench.backend().setFault(u"POST"_s, u"/api/mobile/user/profile/update"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur."_s } }));
        await(shell->shell.shop()->setLanguage(u"de"_s));
        // The refusal does not undo what the user sees: the interface stays German although the
        // profile still says French.
        QCOMPARE(ZvI18n::instance()->code(), u"de"_s);
        QCOMPARE(shell->shell.shop()->languageCode(), u"fr"_s); // the override is gone; the profile says French
        await(shell->shell.refresh());
        QTRY_COMPARE(ZvI18n::instance()->code(), u"fr"_s);
    }

    void setSimplifiedMode_data()
    {
        // Zero means that no fault is set and the update goes through.
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << 0 << true;
        QTest::newRow("refused") << 422 << false;
    }

    void setSimplifiedMode()
    {
        QFETCH(int, faultStatus);
        QFETCH(bool, stored);
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        if (faultStatus)
            m_bench.backend().setFault(u"POST"_s, u"/api/mobile/user/profile/update"_s, Fault::json(faultStatus, QJsonObject { { u"message"_s, u"Non."_s } }));
        // The call reports a refusal through its result and does not throw, so the same flag
        // serves as the expected result and as the expected mode.
        QCOMPARE(await(shell->shell.shop()->setSimplifiedMode(true)), stored);
        QCOMPARE(shell->shell.shop()->simplifiedMode(), stored);
        // The tree holds a context of its own, which has to follow the shop's value: true once
        // stored, still false after a refusal.
        QCOMPARE(shell->shell.tree()->context().simplified, stored);
    }
};

ORVANTIS_TEST_MAIN_CORE(TstShopContext)

#include "tst_shop_context.moc"
