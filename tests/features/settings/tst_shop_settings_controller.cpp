// The shop settings controller against the stand-in: the load and its reference lists, the readers of the raw
// settings map, the per-key delayed saves and their order, the save state, refusals, an expired session and the
// saves still waiting when the page goes.

#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace shop_settings_controller_cases {

const QString kShow = u"/api/mobile/shop/show"_s;
const QString kUpdate = u"/api/mobile/shop/update"_s;
const QStringList kLists { u"/api/mobile/shop/options"_s, u"/api/mobile/countries/app"_s, u"/api/mobile/legal-forms"_s, u"/api/mobile/shop-categories"_s,
    u"/api/mobile/enterprise-counters"_s };

/** A controller on the stand-in, signed in as the everyday user on the first shop. */
struct ControllerFixture : PageFixture<ShopSettingsController> {
    ControllerFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        state->setContext(&context);
    }
    bool load()
    {
        return settle(
            &ShopSettingsController::loaded, [this] { state->load(); }, std::chrono::seconds(5));
    }
    /** The controller over a raw map of its own, without a request. */
    void seed(const QJsonObject& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            state->writeValue(it.key(), it.value());
    }
};

} // namespace shop_settings_controller_cases

using namespace shop_settings_controller_cases;

class TestShopSettingsController : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QQuickItem m_host;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    QList<QJsonObject> updates() const
    {
        QList<QJsonObject> out;
        for (const RecordedRequest& request : m_backend.requestsTo(u"POST"_s, kUpdate))
            out.append(request.json());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_host);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_host); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // The shop first, then the five lists (and no profile: the demo shop has no logo, so the profile is read too);
    // the raw map is the shop's object; one notification for all the lists.
    void loadReadsTheShopThenTheLists()
    {
        ControllerFixture f(m_backend, prefsPath());
        QCOMPARE(f.state->saveState(), int(ShopSettingsController::Idle));
        QSignalSpy changed(f.state.get(), &ShopSettingsController::changed);
        QSignalSpy loaded(f.state.get(), &ShopSettingsController::loaded);
        f.state->load(); // its page starts it
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(5000));
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->text(u"name"_s), u"Studio Dubois"_s);
        QCOMPARE(f.state->text(u"country_id"_s), u"22"_s);
        QVERIFY(!f.state->countries().isEmpty());
        QVERIFY(!f.state->legalForms().isEmpty());
        QVERIFY(!f.state->counters().isEmpty());
        QVERIFY(!f.state->shopCategories().isEmpty());
        QVERIFY(f.state->options().has_value());
        // loading on, shop read, lists read: three notifications, the lists' one alone.
        QCOMPARE(changed.count(), 3);
        const QList<RecordedRequest> all = m_backend.requests();
        QCOMPARE(all.first().path, kShow);
        for (const QString& list : kLists)
            QCOMPARE(m_backend.requestsTo(u"GET"_s, list).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/user/profile"_s).size(), 1);
    }

    // A failed list leaves its list empty and says nothing; an empty countries list falls back to all countries.
    void listFailuresAreSilentAndCountriesFallBack()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/legal-forms"_s, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        m_backend.setFault(u"GET"_s, u"/api/mobile/countries/app"_s, Fault::json(200, QJsonObject { { u"countries"_s, QJsonArray {} } }));
        ControllerFixture f(m_backend, prefsPath());
        const int toasts = ZvToasts::instance()->toasts()->entries().size();
        QVERIFY(f.load());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->legalForms().isEmpty());
        QVERIFY(!f.state->countries().isEmpty());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/countries"_s).size(), 1);
        QCOMPARE(ZvToasts::instance()->toasts()->entries().size(), toasts);
    }

    // A failed shop: the error text, no list fetched; a 401 ends the session; an unreadable answer is an error.
    void shopFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("server message") << 500 << QByteArray(R"({"message":"Base indisponible"})") << u"Base indisponible"_s << false;
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << u"La réponse du serveur est illisible."_s << false;
        QTest::newRow("expired session") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString() << true;
    }
    void shopFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(bool, signedOut);
        m_backend.setFault(u"GET"_s, kShow, Fault::raw(status, body));
        ControllerFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // An ended session leaves the page as it is (loading) while the router leaves it.
        QCOMPARE(f.state->loading(), signedOut);
        for (const QString& list : kLists)
            QCOMPARE(m_backend.requestsTo(u"GET"_s, list).size(), 0);
        if (signedOut) {
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
            QVERIFY(!f.state->hasError());
        } else {
            QVERIFY(f.state->hasError());
            QCOMPARE(f.state->error(), error);
        }
        // The retry repeats the whole sequence.
        m_backend.clearFaults();
        if (!signedOut) {
            QVERIFY(f.load());
            QVERIFY(!f.state->hasError());
            QVERIFY(!f.state->countries().isEmpty());
        }
    }

    // A shop whose settings carry a logo does not read the profile; one without takes the profile's addresses.
    void logoCompletion()
    {
        QJsonObject shop { { u"id"_s, 1 }, { u"name"_s, u"Studio Dubois"_s }, { u"logo"_s, u"shops/1/logo.png"_s } };
        m_backend.setFault(u"GET"_s, kShow, Fault::json(200, QJsonObject { { u"shop"_s, shop } }));
        {
            ControllerFixture f(m_backend, prefsPath());
            QVERIFY(f.load());
            QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/user/profile"_s).size(), 0);
        }
        shop.remove(u"logo"_s);
        shop.insert(u"icon_url"_s, u"kept.png"_s);
        m_backend.setFault(u"GET"_s, kShow, Fault::json(200, QJsonObject { { u"shop"_s, shop } }));
        QJsonObject profile = QJsonDocument::fromJson(R"({"user":{"id":1,"name":"Camille"},"shops":[
            {"id":2,"name":"Autre","logo_url":"other.png"},{"id":1,"name":"Studio Dubois","logo_url":"profile-logo.png","icon_url":"profile-icon.png"}]})")
                                  .object();
        m_backend.setFault(u"GET"_s, u"/api/mobile/user/profile"_s, Fault::json(200, profile));
        ControllerFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        QCOMPARE(f.state->text(u"logo_url"_s), u"profile-logo.png"_s);
        QCOMPARE(f.state->text(u"icon_url"_s), u"kept.png"_s);
    }

    void textOfValues_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("true") << QJsonValue(true) << u"1"_s;
        QTest::newRow("false") << QJsonValue(false) << u"0"_s;
        QTest::newRow("zero") << QJsonValue(0) << u"0"_s;
        QTest::newRow("integer") << QJsonValue(22) << u"22"_s;
        QTest::newRow("real") << QJsonValue(0.4269) << u"0.4269"_s;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString();
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString();
        QTest::newRow("text kept as written") << QJsonValue(u" Namur "_s) << u" Namur "_s;
    }
    void textOfValues()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        ControllerFixture f(m_backend, prefsPath());
        f.state->writeValue(u"k"_s, value);
        QCOMPARE(f.state->text(u"k"_s), text);
    }

    void boolOfValues_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Yes with a blank") << QJsonValue(u"Yes "_s) << true;
        QTest::newRow("text 2") << QJsonValue(u"2"_s) << false;
        QTest::newRow("number 2") << QJsonValue(2) << true;
        QTest::newRow("on") << QJsonValue(u"on"_s) << true;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void boolOfValues()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, expected);
        ControllerFixture f(m_backend, prefsPath());
        f.state->writeValue(u"k"_s, value);
        QCOMPARE(f.state->boolValue(u"k"_s), expected);
    }

    // The country code: a "country" object's code, else the loaded country of "country_id", else BE.
    void countryCodes_data()
    {
        QTest::addColumn<QJsonObject>("values");
        QTest::addColumn<QString>("code");
        QTest::newRow("country object") << QJsonObject { { u"country"_s, QJsonObject { { u"code"_s, u"fr"_s } } } } << u"FR"_s;
        QTest::newRow("empty object code, country id")
            << QJsonObject { { u"country"_s, QJsonObject { { u"code"_s, u""_s } } }, { u"country_id"_s, 127 } } << u"LU"_s;
        QTest::newRow("country id as text") << QJsonObject { { u"country_id"_s, u"75"_s } } << u"FR"_s;
        QTest::newRow("unknown id") << QJsonObject { { u"country_id"_s, 99999 } } << u"BE"_s;
        QTest::newRow("nothing") << QJsonObject {} << u"BE"_s;
        // A country of the list whose code is empty: its own empty code, not its ISO code.
        QTest::newRow("country without a code") << QJsonObject { { u"country_id"_s, 990 } } << QString();
    }
    void countryCodes()
    {
        QFETCH(QJsonObject, values);
        QFETCH(QString, code);
        // The countries as the backend lists them, with one whose code is empty.
        m_backend.setFault(u"GET"_s, u"/api/mobile/countries/app"_s,
            Fault::json(200,
                QJsonObject { { u"countries"_s,
                    QJsonArray { QJsonObject { { u"id"_s, 75 }, { u"name"_s, u"France"_s }, { u"code"_s, u"FR"_s }, { u"iso_code"_s, u"FRA"_s } },
                        QJsonObject { { u"id"_s, 127 }, { u"name"_s, u"Luxembourg"_s }, { u"code"_s, u"LU"_s }, { u"iso_code"_s, u"LUX"_s } },
                        QJsonObject { { u"id"_s, 990 }, { u"name"_s, u"Sans code"_s }, { u"code"_s, u""_s }, { u"iso_code"_s, u"XKX"_s } } } } }));
        ControllerFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        m_backend.clearFaults();
        for (const QString& key : f.state->values().keys())
            f.state->removeValue(key);
        f.seed(values);
        QCOMPARE(f.state->countryCode(), code);
        QCOMPARE(f.state->isBelgian(), code == u"BE");
    }

    // Three keystrokes in one key give one request with the last text; two keys give one request each.
    void delayedSavesPerKey()
    {
        ControllerFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        m_backend.clearRequests();
        f.state->setField(u"city"_s, u"N"_s);
        f.state->setField(u"city"_s, u"Na"_s);
        QCOMPARE(f.state->text(u"city"_s), u"Na"_s); // stored at once
        f.state->setField(u"city"_s, u"Namur"_s);
        f.state->setField(u"postcode"_s, u"5000"_s);
        QTRY_COMPARE_WITH_TIMEOUT(updates().size(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(f.state->saveState(), int(ShopSettingsController::Saved), 5000);
        const QList<QJsonObject> sent = updates();
        QVERIFY(sent.contains(QJsonObject { { u"city"_s, u"Namur"_s } }));
        QVERIFY(sent.contains(QJsonObject { { u"postcode"_s, u"5000"_s } }));
        QCOMPARE(lastToastMessage(), u"Enregistré"_s);
    }

    // An older save that succeeds while a newer one runs leaves "saving"; an older failure after a newer success is an error.
    void saveStateFollowsTheLastSave()
    {
        ControllerFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        Fault slow = Fault::delay(600);
        slow.times = 1;
        m_backend.setFault(u"POST"_s, kUpdate, slow);
        m_backend.clearRequests();
        auto first = f.state->save(QJsonObject { { u"city"_s, u"Namur"_s } });
        // The slow answer goes to the first request: the second is sent once the first has reached the stand-in.
        QTRY_COMPARE(updates().size(), 1);
        auto second = f.state->save(QJsonObject { { u"website"_s, u"https://studio-dubois.be"_s } });
        QCOMPARE(f.state->saveState(), int(ShopSettingsController::Saving));
        QVERIFY(await(std::move(second)));
        QCOMPARE(f.state->saveState(), int(ShopSettingsController::Saved));
        QVERIFY(await(std::move(first)));
        QCOMPARE(f.state->saveState(), int(ShopSettingsController::Saved));

        Fault failing = Fault::json(500, QJsonObject { { u"message"_s, u"Refusé"_s } });
        failing.delayMs = 600;
        failing.times = 1;
        m_backend.setFault(u"POST"_s, kUpdate, failing);
        m_backend.clearRequests();
        auto older = f.state->save(QJsonObject { { u"city"_s, u"Liège"_s } });
        QTRY_COMPARE(updates().size(), 1);
        auto newer = f.state->save(QJsonObject { { u"website"_s, u"https://dubois.be"_s } });
        QVERIFY(await(std::move(newer)));
        QCOMPARE(f.state->saveState(), int(ShopSettingsController::Saved));
        QVERIFY(!await(std::move(older)));
        QCOMPARE(f.state->saveState(), int(ShopSettingsController::Error));
        QCOMPARE(lastToastMessage(), u"Refusé"_s);
        // The map keeps what was entered.
    }

    // A 200 answer with success false is a failed save: error state and its message, never "Enregistré".
    void refusedSaveIsAFailure()
    {
        ControllerFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        m_backend.setFault(u"POST"_s, kUpdate, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Champ verrouillé"_s } }));
        QSignalSpy saved(f.state.get(), &ShopSettingsController::saved);
        f.state->writeValue(u"city"_s, u"Liège"_s);
        QVERIFY(!await(f.state->save(QJsonObject { { u"city"_s, u"Liège"_s } })));
        QCOMPARE(f.state->saveState(), int(ShopSettingsController::Error));
        QCOMPARE(lastToastMessage(), u"Champ verrouillé"_s);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(f.state->text(u"city"_s), u"Liège"_s);
    }

    // A 401 on a save ends the session.
    void expiredSessionOnSave()
    {
        ControllerFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        m_backend.setFault(u"POST"_s, kUpdate, Fault::unauthorized());
        QVERIFY(!await(f.state->save(QJsonObject { { u"city"_s, u"Liège"_s } })));
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // Leaving the page sends the save still waiting for its delay, at once and only once.
    void leavingSendsThePendingSave()
    {
        auto f = std::make_unique<ControllerFixture>(m_backend, prefsPath());
        QVERIFY(f->load());
        m_backend.clearRequests();
        f->state->setField(u"website"_s, u"https://studio-dubois.be/fr"_s);
        QVERIFY(f->state->isPending(u"website"_s));
        f->state.reset();
        QTRY_COMPARE_WITH_TIMEOUT(updates().size(), 1, 5000);
        QCOMPARE(updates().first(), (QJsonObject { { u"website"_s, u"https://studio-dubois.be/fr"_s } }));
    }

    // One key's saves go out one after the other: a slow first save is answered before the second is sent,
    // so the backend keeps the last value.
    void oneKeySavesInOrder()
    {
        ControllerFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        Fault slow = Fault::delay(500);
        slow.times = 1;
        m_backend.setFault(u"POST"_s, kUpdate, slow);
        m_backend.clearRequests();
        f.state->setField(u"city"_s, u"Andenne"_s, true);
        f.state->setField(u"city"_s, u"Dinant"_s, true);
        QTRY_COMPARE_WITH_TIMEOUT(updates().size(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(f.state->saveState(), int(ShopSettingsController::Saved), 5000);
        QCOMPARE(updates().at(0).value(u"city"_s).toString(), u"Andenne"_s);
        QCOMPARE(updates().at(1).value(u"city"_s).toString(), u"Dinant"_s);
        const Shop stored = await(f.repositories.settings.shop());
        QCOMPARE(stored.raw.value(u"city"_s).toString(), u"Dinant"_s);
        QVERIFY(await(f.state->save(QJsonObject { { u"city"_s, u"Namur"_s } })));
    }
};

ORVANTIS_TEST_MAIN(TestShopSettingsController)
#include "tst_shop_settings_controller.moc"
