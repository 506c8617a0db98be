// The shell controller against the stand-in backend: what it derives from the profile and the
// session record, loading signed in and out, the periodic notifications refresh, shop switches,
// the language following the profile, the notification marks, the sidebar preferences, the bank
// set-up prompt rule and the quiet handling of failed calls.

#include "app/shell/notifications_filter.h"
#include "app/shell/shell_controller.h"
#include "app/sidebar/sidebar_tree.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/notifications/notifications_service.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"

#include "await.h"
#include "recording_notifier.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 day = 24 * 3600 * 1000;
constexpr qint64 fixedNow = 1765800000000; // the tests' clock

/** One controller over its own client, session and preference file, against a shared backend. */
struct Shell {
    Shell(QNetworkAccessManager& network, StandInBackend& backend, const QString& prefsPath)
        : client(&network, backend.apiBaseUrl())
        , store(&credentials)
        , session(client, store)
        , prefs(prefsPath)
        , repositories(client, prefs)
        , shell(repositories, session, nullptr)
        , m_backend(backend)
    {
        shell.setPrefs(&prefs);
        shell.setClock([this]() { return now; });
    }

    /** Signs a demo user in with a token of the backend and the user's record, without a request. */
    void signIn(qint64 userId = 1) { await(session.adoptToken(m_backend.issueToken(userId), m_backend.data().user(userId))); }
    void load() { await(shell.load()); }

    ApiClient client;
    FakeCredentialStore credentials;
    SecureStore store;
    AppSession session;
    Prefs prefs;
    Repositories repositories;
    ShellController shell;
    qint64 now = fixedNow;

private:
    StandInBackend& m_backend;
};

QJsonObject userRecord(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

class TstShellController : public QObject {
    Q_OBJECT

private:
    // One network manager for the whole run: Qt keeps it shared while its connections wind down.
    QNetworkAccessManager m_network;
    std::unique_ptr<StandInBackend> m_backend;
    std::unique_ptr<QTemporaryDir> m_dir;

    /**
     * A fresh controller with its own client, session and registry. Each stays alive until the whole
     * class has run: requests a test left under way then finish on live objects, as they do in the
     * application, whose services live as long as the process.
     */
    std::shared_ptr<Shell> makeShell()
    {
        auto shell = std::make_shared<Shell>(m_network, *m_backend, m_dir->filePath(u"prefs.ini"_s));
        m_shells.append(shell);
        return shell;
    }
    QList<std::shared_ptr<Shell>> m_shells;
    qsizetype count(const QString& method, const QString& path) const { return m_backend->requestsTo(method, u"/api/mobile"_s + path).size(); }

private Q_SLOTS:
    void init()
    {
        // A fresh data set for every test: the tests change users, shops and notifications.
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() != 0);
        m_dir = std::make_unique<QTemporaryDir>();
        ZvI18n::instance()->resetForTests();
    }
    void cleanup()
    {
        m_backend.reset();
        ZvI18n::instance()->resetForTests();
    }

    /** The values read from the session's user record while no profile is loaded. */
    void sessionRecordValues_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QVariant>("shopId");
        QTest::addColumn<QString>("shopName");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("fiduciary");
        QTest::addColumn<QVariant>("roleLabel");
        QTest::newRow("shop id as text, fiduciary") << u"{\"default_shop_id\": \"12\", \"role_id\": 7}"_s << QVariant(12) << u"Orvantis"_s << false << true
                                                    << QVariant(u"Fiduciaire"_s);
        QTest::newRow("shop name of the record") << u"{\"shop_name\": \"Atelier Lenoir\", \"role_id\": 8}"_s << QVariant() << u"Atelier Lenoir"_s << false
                                                 << true << QVariant(u"Fiduciaire"_s);
        QTest::newRow("super admin by role") << u"{\"role_id\": 1}"_s << QVariant() << u"Orvantis"_s << true << false << QVariant(u"Super Admin"_s);
        QTest::newRow("admin flag must be a boolean") << u"{\"is_admin\": \"true\", \"role_id\": 2}"_s << QVariant() << u"Orvantis"_s << false << false
                                                      << QVariant(u"Admin"_s);
        QTest::newRow("admin flag true") << u"{\"is_admin\": true, \"role_id\": 3}"_s << QVariant() << u"Orvantis"_s << true << false << QVariant(u"Manager"_s);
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
        auto shell = makeShell();
        await(shell->session.adoptToken(u"t"_s, userRecord(record)));
        QVERIFY(!shell->shell.shop()->hasProfile());
        const std::optional<qint64> current = shell->shell.shop()->currentShopId();
        QCOMPARE(current ? QVariant(int(*current)) : QVariant(), shopId);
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
        auto shell = makeShell();
        await(shell->session.adoptToken(u"t"_s, userRecord(u"{\"role_id\": 9}"_s)));
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        QVERIFY(shell->shell.shop()->roleLabel());
        QCOMPARE(*shell->shell.shop()->roleLabel(), ZvI18n::instance()->translate(u"Rôle {roleId}"_s, { { u"roleId"_s, u"9"_s } }));
        QVERIFY(shell->shell.shop()->roleLabel()->contains(u'9'));
    }

    void signedOutLoadSendsNothing()
    {
        auto shell = makeShell();
        await(shell->session.restore()); // no stored token: signed out
        QSignalSpy changed(&shell->shell, &ShellController::loadedChanged);
        shell->load();
        QVERIFY(shell->shell.loaded());
        QVERIFY(changed.count() >= 1);
        QCOMPARE(count(u"GET"_s, u"/user/profile"_s), 0);
        QVERIFY(!shell->shell.notifications()->refreshTimerActive());
        QVERIFY(shell->shell.tree()->loaded());
    }

    void signedInLoadReadsEverything()
    {
        m_backend->data().update(u"countries"_s, 22, QJsonObject { { u"iso_code"_s, u"BE"_s } });
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        const ShellController& c = shell->shell;
        QVERIFY(c.loaded());
        QVERIFY(c.shop()->hasProfile());
        QCOMPARE(c.shop()->currentShopId(), 1);
        QCOMPARE(c.shop()->shopName(), u"Studio Dubois"_s);
        QCOMPARE(c.shop()->profile()->shops.size(), 2);
        QVERIFY(c.bank()->bankStatus());
        QVERIFY(c.bank()->bankStatus()->linked);
        QCOMPARE(c.bank()->bankStatus()->accounts.size(), 2);
        QVERIFY(!c.bank()->bankMissing());
        QCOMPARE(c.bank()->bankUnreadCount(), 3);
        QCOMPARE(c.shop()->peppolPendingCount(), 2);
        QVERIFY(!c.shop()->documentTypes().isEmpty());
        QVERIFY(c.notifications()->page());
        QVERIFY(c.notifications()->unreadCount() > 0);
        QCOMPARE(c.shop()->countryCode(), u"be"_s);
        QCOMPARE(c.shop()->ipAddress(), u"81.246.113.25"_s);
        QCOMPARE(c.shop()->email(), u"camille.dubois@orvantis.test"_s);
        QCOMPARE(c.shop()->displayName(), u"Camille Dubois"_s);
        QVERIFY(c.notifications()->refreshTimerActive());
        // The tree got the context.
        QCOMPARE(c.tree()->context().documentTypes.size(), c.shop()->documentTypes().size());
        QVERIFY(c.tree()->context().bankSync);
        QCOMPARE(c.tree()->context().peppolPending, 2);
    }

    /** The country's ISO code, else its code, lower-cased; no match keeps the previous value. */
    void countryCode_data()
    {
        QTest::addColumn<QJsonValue>("isoCode");
        QTest::addColumn<qint64>("countryId");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("iso code") << QJsonValue(u"BE"_s) << qint64(22) << QVariant(u"be"_s);
        QTest::newRow("no iso code: code") << QJsonValue(QJsonValue::Null) << qint64(22) << QVariant(u"be"_s);
        QTest::newRow("unknown country") << QJsonValue(u"BE"_s) << qint64(4242) << QVariant();
    }
    void countryCode()
    {
        QFETCH(QJsonValue, isoCode);
        QFETCH(qint64, countryId);
        QFETCH(QVariant, expected);
        m_backend->data().update(u"countries"_s, 22, QJsonObject { { u"iso_code"_s, isoCode } });
        m_backend->data().update(u"users"_s, 1, QJsonObject { { u"country_id"_s, countryId } });
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QCOMPARE(shell->shell.shop()->countryCode() ? QVariant(*shell->shell.shop()->countryCode()) : QVariant(), expected);
    }

    void profileWithoutItsDefaultShopTakesTheFirst()
    {
        m_backend->data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, 99 } });
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QCOMPARE(shell->shell.shop()->currentShopId(), 99);
        QVERIFY(shell->shell.shop()->currentShop());
        QCOMPARE(shell->shell.shop()->currentShop()->id, 1);
        QCOMPARE(shell->shell.shop()->shopName(), u"Studio Dubois"_s);
    }

    void notificationsRefreshPeriodically()
    {
        auto shell = makeShell();
        shell->shell.setRefreshInterval(40);
        shell->signIn(1);
        shell->load();
        const qsizetype profiles = count(u"GET"_s, u"/user/profile"_s);
        const qsizetype lists = count(u"GET"_s, u"/notifications"_s);
        QTRY_VERIFY(count(u"GET"_s, u"/notifications"_s) >= lists + 2);
        QCOMPARE(count(u"GET"_s, u"/user/profile"_s), profiles); // only the notifications are periodic
        // A refresh restarts the one timer; sign-out stops it.
        await(shell->shell.refresh());
        QVERIFY(shell->shell.notifications()->refreshTimerActive());
        await(shell->shell.logout());
        QVERIFY(!shell->shell.notifications()->refreshTimerActive());
        const qsizetype after = count(u"GET"_s, u"/notifications"_s);
        QTest::qWait(150);
        QCOMPARE(count(u"GET"_s, u"/notifications"_s), after);
    }

    void unreadableNotificationsKeepTheLastPage()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QVERIFY(shell->shell.notifications()->page());
        const qsizetype shown = shell->shell.notifications()->page()->data.size();
        const int unread = shell->shell.notifications()->unreadCount();
        QVERIFY(shown > 0);
        QVERIFY(unread > 0);
        // A 200 whose body was cut off mid-JSON is not "no notifications".
        m_backend->setFault(u"GET"_s, u"/api/mobile/notifications"_s, Fault::raw(200, "{\"data\":[{\"id\":1,\"title\":\"Fac"));
        await(shell->shell.notifications()->refresh());
        QCOMPARE(shell->shell.notifications()->page()->data.size(), shown);
        QCOMPARE(shell->shell.notifications()->unreadCount(), unread);
    }

    /** The feed's rows follow its page; the panel's filter keeps the unread ones and follows the marks. */
    void feedRowsAndUnreadFilter()
    {
        auto shell = makeShell();
        NotificationsFeed& feed = *shell->shell.notifications();
        QAbstractItemModelTester feedTester(&feed, QAbstractItemModelTester::FailureReportingMode::QtTest);
        NotificationsFilter filter;
        QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setFeed(&feed);
        shell->signIn(1);
        shell->load();
        const NotificationsPage& page = *feed.page();
        QCOMPARE(feed.rowCount(), int(page.data.size()));
        for (int row = 0; row < feed.rowCount(); ++row) {
            const QModelIndex index = feed.index(row);
            QCOMPARE(index.data(NotificationsFeed::IdRole).toLongLong(), page.data.at(row).id);
            QCOMPARE(index.data(NotificationsFeed::UnreadRole).toBool(), !page.data.at(row).checked);
            QVERIFY(!index.data(NotificationsFeed::TitleRole).toString().isEmpty());
        }
        filter.setUnreadOnly(true);
        QCOMPARE(filter.count(), feed.unreadCount());
        await(feed.markAllRead());
        QCOMPARE(filter.count(), 0);
        filter.setUnreadOnly(false);
        QCOMPARE(filter.count(), feed.rowCount());
        // Signing out empties the feed.
        await(shell->shell.logout());
        QCOMPARE(feed.rowCount(), 0);
        QVERIFY(!feed.hasPage());
    }

    void fullRefreshReadsNewData()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QSignalSpy changed(shell->shell.shop(), &ShopContext::profileChanged);
        m_backend->data().update(u"users"_s, 1, QJsonObject { { u"simplified_mode"_s, true }, { u"role_id"_s, 8 } });
        // The unread count follows the bank lines: every line of the shop's accounts turns unread.
        const QJsonArray lines = m_backend->data().list(u"bank_sync_transactions"_s);
        for (const QJsonValue& line : lines)
            m_backend->data().update(u"bank_sync_transactions"_s, line[u"id"_s].toInteger(), QJsonObject { { u"is_read"_s, false } });
        await(shell->shell.refresh());
        QVERIFY(shell->shell.shop()->simplifiedMode());
        QVERIFY(shell->shell.shop()->isFiduciary());
        QCOMPARE(shell->shell.bank()->bankUnreadCount(), 13);
        QVERIFY(shell->shell.tree()->context().simplified);
        QVERIFY(shell->shell.tree()->context().fiduciary);
        QVERIFY(changed.count() >= 1);
    }

    void switchShop()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QVERIFY(shell->repositories.reference.isMemoised(u"document_types"_s));
        const qsizetype types = count(u"GET"_s, u"/document-types"_s);
        const qsizetype me = count(u"GET"_s, u"/me"_s);
        QSignalSpy switched(shell->shell.shop(), &ShopContext::shopSwitched);

        await(shell->shell.shop()->switchShop(2));
        const auto posts = m_backend->requestsTo(u"POST"_s, u"/api/mobile/user/default-shop"_s);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json(), (QJsonObject { { u"shop_id"_s, 2 } }));
        QCOMPARE(shell->shell.shopEpoch(), 1);
        QVERIFY(count(u"GET"_s, u"/me"_s) > me); // the session was restored
        QVERIFY(count(u"GET"_s, u"/document-types"_s) > types); // the memo was cleared
        QCOMPARE(shell->shell.shop()->currentShopId(), 2);
        QCOMPARE(shell->shell.shop()->shopName(), u"Les Bocaux de Camille"_s);
        QVERIFY(shell->shell.bank()->bankMissing()); // the second shop has no bank
        QCOMPARE(switched.count(), 1);

        // The current shop again: nothing is sent, the counter stays.
        m_backend->clearRequests();
        await(shell->shell.shop()->switchShop(2));
        QCOMPARE(count(u"POST"_s, u"/user/default-shop"_s), 0);
        QCOMPARE(shell->shell.shopEpoch(), 1);
    }

    void switchShopRefusedStillRebuildsThePage()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        m_backend->setFault(u"POST"_s, u"/api/mobile/user/default-shop"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur serveur."_s } }));
        await(shell->shell.shop()->switchShop(2));
        QCOMPARE(shell->shell.shopEpoch(), 1);
        QCOMPARE(shell->shell.shop()->currentShopId(), 1);
        QCOMPARE(shell->session.state(), SessionState::signedIn);
    }

    void switchFollowsTheBackendWhenTheProfileCannotBeRead()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QCOMPARE(shell->shell.shop()->currentShopId(), 1);
        // The backend takes the new shop and "/me" answers; the profile's reload fails.
        m_backend->setFault(u"GET"_s, u"/api/mobile/user/profile"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur serveur."_s } }));
        await(shell->shell.shop()->switchShop(2));
        QCOMPARE(shell->shell.shop()->currentShopId(), 2);
        QVERIFY(shell->shell.shop()->currentShop());
        QCOMPARE(shell->shell.shop()->currentShop()->id, 2);
    }

    void switchFetchesEachThingOnce()
    {
        auto shell = makeShell();
        // The desktop pop-ups follow the same session, as in the application, and poll the
        // notification list at each of its changes.
        RecordingNotifier notifier;
        shell->prefs.setInt(NotificationsService::lastIdKey, 1);
        NotificationsService popups(shell->session, shell->prefs, notifier);
        popups.setPollInterval(std::chrono::hours(1));
        await(popups.start());
        shell->signIn(1);
        shell->load();
        const QStringList paths { u"/user/profile"_s, u"/bank-sync/status"_s, u"/document-types"_s, u"/notifications"_s, u"/me"_s };
        QHash<QString, qsizetype> before;
        for (const QString& path : paths)
            before.insert(path, count(u"GET"_s, path));
        await(shell->shell.shop()->switchShop(2));
        QCOMPARE(shell->shell.shop()->currentShopId(), 2);
        for (const QString& path : paths)
            QVERIFY2(count(u"GET"_s, path) == before.value(path) + 1,
                qPrintable(u"%1 fetched %2 times"_s.arg(path).arg(count(u"GET"_s, path) - before.value(path))));
    }

    void refreshBegunBeforeASwitchIsNotShared()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        const qsizetype before = count(u"GET"_s, u"/user/profile"_s);
        // A refresh of shop 1 is under way when the switch begins; the switch reads the profile again.
        QCoro::Task<> earlier = shell->shell.refresh();
        await(shell->shell.shop()->switchShop(2));
        await(std::move(earlier));
        QCOMPARE(count(u"GET"_s, u"/user/profile"_s), before + 2);
        QCOMPARE(shell->shell.shop()->currentShopId(), 2);
    }

    void languageFollowsTheProfile()
    {
        auto shell = makeShell();
        shell->signIn(2); // language id 4
        shell->load();
        QTRY_COMPARE(ZvI18n::instance()->code(), u"nl"_s);
        QCOMPARE(shell->shell.shop()->languageCode(), u"nl"_s);
    }

    /** The code is normalised, stored as the profile's language id, and the reference memo is reloaded. */
    void setLanguage_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("applied");
        QTest::addColumn<qint64>("languageId");
        QTest::newRow("regional form") << u"NL-be"_s << u"nl"_s << qint64(4);
        QTest::newRow("unsupported language") << u"es"_s << u"fr"_s << qint64(2);
        QTest::newRow("german") << u" de "_s << u"de"_s << qint64(3);
    }
    void setLanguage()
    {
        QFETCH(QString, requested);
        QFETCH(QString, applied);
        QFETCH(qint64, languageId);
        m_backend->data().update(u"users"_s, 1, QJsonObject { { u"language_id"_s, 1 } }); // English
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QTRY_COMPARE(ZvI18n::instance()->code(), u"en"_s);
        const qsizetype types = count(u"GET"_s, u"/document-types"_s);

        await(shell->shell.shop()->setLanguage(requested));
        QCOMPARE(ZvI18n::instance()->code(), applied);
        QCOMPARE(shell->shell.shop()->languageCode(), applied);
        const auto updates = m_backend->requestsTo(u"POST"_s, u"/api/mobile/user/profile/update"_s);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().json(), (QJsonObject { { u"language_id"_s, languageId } }));
        QCOMPARE(shell->shell.shop()->profile()->user.languageId, languageId);
        QCOMPARE(count(u"GET"_s, u"/document-types"_s), types + 1);
        QVERIFY(shell->repositories.reference.isMemoised(u"document_types"_s));
    }

    /** A choice the backend did not store lasts until the next refresh, which goes back to the profile's language. */
    void unstoredLanguageIsUndoneByTheNextRefresh()
    {
        auto shell = makeShell();
        shell->signIn(1); // French
        shell->load();
        m_backend->setFault(u"POST"_s, u"/api/mobile/user/profile/update"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur."_s } }));
        await(shell->shell.shop()->setLanguage(u"de"_s));
        QCOMPARE(ZvI18n::instance()->code(), u"de"_s);
        QCOMPARE(shell->shell.shop()->languageCode(), u"fr"_s); // the override is gone; the profile says French
        await(shell->shell.refresh());
        QTRY_COMPARE(ZvI18n::instance()->code(), u"fr"_s);
    }

    void markReadUpdatesTheUnreadCount()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        const int unread = shell->shell.notifications()->unreadCount();
        QVERIFY(unread >= 2);
        qint64 unreadId = 0;
        for (const AppNotification& notification : shell->shell.notifications()->page()->data) {
            if (!notification.checked) {
                unreadId = notification.id;
                break;
            }
        }
        QVERIFY(unreadId != 0);
        await(shell->shell.notifications()->markRead(unreadId));
        QCOMPARE(count(u"POST"_s, u"/notifications/"_s + QString::number(unreadId) + u"/read"_s), 1);
        QCOMPARE(shell->shell.notifications()->unreadCount(), unread - 1);
        await(shell->shell.notifications()->markAllRead());
        QCOMPARE(count(u"POST"_s, u"/notifications/read-all"_s), 1);
        QCOMPARE(shell->shell.notifications()->unreadCount(), 0);
    }

    void setSimplifiedMode_data()
    {
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << 0 << true;
        QTest::newRow("refused") << 422 << false;
    }
    void setSimplifiedMode()
    {
        QFETCH(int, faultStatus);
        QFETCH(bool, stored);
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        if (faultStatus)
            m_backend->setFault(u"POST"_s, u"/api/mobile/user/profile/update"_s, Fault::json(faultStatus, QJsonObject { { u"message"_s, u"Non."_s } }));
        QCOMPARE(await(shell->shell.shop()->setSimplifiedMode(true)), stored);
        QCOMPARE(shell->shell.shop()->simplifiedMode(), stored);
        QCOMPARE(shell->shell.tree()->context().simplified, stored);
    }

    /** "0" reduces the sidebar; a missing or any other value keeps it expanded. */
    void sidebarPreference_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("expanded");
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("reduced") << QVariant(u"0"_s) << false;
        QTest::newRow("expanded") << QVariant(u"1"_s) << true;
        QTest::newRow("other value") << QVariant(u"no"_s) << true;
    }
    void sidebarPreference()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, expanded);
        {
            Prefs prefs(m_dir->filePath(u"prefs.ini"_s));
            if (stored.isValid())
                prefs.setString(QString(ShellPreferences::sidebarExpandedKey), stored.toString());
        }
        auto shell = makeShell();
        shell->load();
        QCOMPARE(shell->shell.preferences()->sidebarExpanded(), expanded);
    }

    void preferencesAreStoredAndReadBack()
    {
        {
            auto shell = makeShell();
            // Before load the store is not open: the toggle changes this run only.
            shell->shell.preferences()->toggleSidebar();
            QVERIFY(!shell->shell.preferences()->sidebarExpanded());
            QVERIFY(!shell->prefs.contains(QString(ShellPreferences::sidebarExpandedKey)));
            shell->load();
            QVERIFY(shell->shell.preferences()->sidebarExpanded()); // load read the (missing) stored value
            shell->shell.preferences()->toggleSidebar();
            shell->shell.preferences()->toggleSection(u"sales"_s);
            shell->shell.preferences()->toggleSection(u"bank"_s);
            shell->shell.preferences()->toggleSection(u"hr"_s);
            shell->shell.preferences()->toggleSection(u"hr"_s); // twice: as before, and stored
            QCOMPARE(shell->prefs.getStringList(QString(ShellPreferences::sidebarSectionsKey)), (QStringList { u"bank"_s, u"sales"_s }));
            shell->shell.preferences()->dismissNotice();
            QVERIFY(shell->shell.preferences()->noticeDismissed());
        }
        auto again = makeShell();
        again->load();
        QVERIFY(!again->shell.preferences()->sidebarExpanded());
        QCOMPARE(again->shell.preferences()->collapsedSections(), (QSet<QString> { u"bank"_s, u"sales"_s }));
        QVERIFY(!again->shell.preferences()->noticeDismissed()); // this run's only
    }

    /** Due when the shop has no bank and the last prompt for it is more than seven days old. */
    void bankPromptRule_data()
    {
        QTest::addColumn<qint64>("shop");
        QTest::addColumn<QVariant>("lastPromptAgo");
        QTest::addColumn<bool>("due");
        QTest::newRow("never prompted") << qint64(2) << QVariant() << true;
        QTest::newRow("exactly seven days") << qint64(2) << QVariant(7 * day) << false;
        QTest::newRow("seven days and a millisecond") << qint64(2) << QVariant(7 * day + 1) << true;
        QTest::newRow("yesterday") << qint64(2) << QVariant(day) << false;
        QTest::newRow("shop with a bank") << qint64(1) << QVariant() << false;
    }
    void bankPromptRule()
    {
        QFETCH(qint64, shop);
        QFETCH(QVariant, lastPromptAgo);
        QFETCH(bool, due);
        m_backend->data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, shop } });
        if (lastPromptAgo.isValid()) {
            Prefs prefs(m_dir->filePath(u"prefs.ini"_s));
            prefs.setInt(u"zv_bank_setup_dismissed_"_s + QString::number(shop), fixedNow - lastPromptAgo.toLongLong());
        }
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QCOMPARE(shell->shell.bank()->shouldPromptBankSetup(), due);
    }

    void bankPromptOncePerSignIn()
    {
        m_backend->data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, 2 } });
        m_backend->data().insert(u"bank_sync_shops"_s, QJsonObject { { u"id"_s, 3 }, { u"available"_s, true }, { u"linked"_s, false } });
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QVERIFY(shell->shell.bank()->shouldPromptBankSetup());
        QSignalSpy changed(shell->shell.bank(), &BankStatus::statusChanged);
        shell->shell.bank()->markBankSetupPrompted();
        QCOMPARE(changed.count(), 0); // marking does not notify
        QVERIFY(shell->shell.bank()->bankPrompted());
        QCOMPARE(shell->prefs.getInt(u"zv_bank_setup_dismissed_2"_s), fixedNow);
        QVERIFY(!shell->shell.bank()->shouldPromptBankSetup());

        // Another shop without a bank, never prompted: still not before the next sign-in.
        shell->now = fixedNow + 30 * day;
        await(shell->shell.shop()->switchShop(1));
        QVERIFY(!shell->shell.bank()->shouldPromptBankSetup());
        await(shell->shell.shop()->switchShop(2));
        QVERIFY(shell->shell.bank()->bankMissing());
        QVERIFY(!shell->shell.bank()->shouldPromptBankSetup());

        await(shell->shell.logout());
        QVERIFY(!shell->shell.bank()->bankPrompted());
        shell->signIn(1);
        await(shell->shell.refresh());
        QVERIFY(shell->shell.bank()->shouldPromptBankSetup());
    }

    void bankPromptKeyWithoutShop()
    {
        auto shell = makeShell();
        QCOMPARE(shell->shell.bank()->bankSetupKey(), u"zv_bank_setup_dismissed_0"_s);
        // Without an open store nothing is stored.
        shell->shell.bank()->markBankSetupPrompted();
        QVERIFY(!shell->prefs.contains(u"zv_bank_setup_dismissed_0"_s));
    }

    void signOutClearsTheUserState()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        const qsizetype types = shell->shell.shop()->documentTypes().size();
        shell->shell.preferences()->toggleSidebar();
        shell->shell.preferences()->dismissNotice();
        await(shell->shell.logout());
        QCOMPARE(shell->session.state(), SessionState::signedOut);
        QVERIFY(!shell->shell.shop()->hasProfile());
        QVERIFY(!shell->shell.bank()->bankStatus());
        QVERIFY(!shell->shell.notifications()->page());
        QCOMPARE(shell->shell.notifications()->unreadCount(), 0);
        // Kept: the document types, the country, the notice and the sidebar preferences.
        QCOMPARE(shell->shell.shop()->documentTypes().size(), types);
        QVERIFY(shell->shell.shop()->countryCode());
        QVERIFY(shell->shell.preferences()->noticeDismissed());
        QVERIFY(!shell->shell.preferences()->sidebarExpanded());
        // The next sign-in refreshes everything.
        shell->signIn(1);
        QTRY_VERIFY(shell->shell.shop()->hasProfile());
        QTRY_VERIFY(shell->shell.notifications()->page().has_value());
    }

    /** A failed call leaves its field as it was; a 401 ends the session; nothing reaches the caller. */
    void failuresAreQuiet_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("profile 500") << u"/user/profile"_s << 500 << true;
        QTest::newRow("profile 401") << u"/user/profile"_s << 401 << false;
        QTest::newRow("bank status 503") << u"/bank-sync/status"_s << 503 << true;
        QTest::newRow("notifications 404") << u"/notifications"_s << 404 << true;
        QTest::newRow("notifications 401") << u"/notifications"_s << 401 << false;
        QTest::newRow("document types 500") << u"/document-types"_s << 500 << true;
    }
    void failuresAreQuiet()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(bool, signedIn);
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        QVERIFY(shell->shell.shop()->hasProfile());
        shell->repositories.clearCaches();
        m_backend->setFault(u"GET"_s, u"/api/mobile"_s + path, Fault::json(status, QJsonObject { { u"message"_s, u"Non."_s } }));
        WarningCollector warnings;
        await(shell->shell.refresh());
        QCOMPARE(shell->session.state() == SessionState::signedIn, signedIn);
        if (signedIn) {
            // The previous values stay in place.
            QVERIFY(shell->shell.shop()->hasProfile());
            QVERIFY(shell->shell.bank()->bankStatus());
            QVERIFY(shell->shell.notifications()->page());
            QVERIFY(!shell->shell.shop()->documentTypes().isEmpty());
        } else {
            QVERIFY(!shell->shell.shop()->hasProfile());
        }
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    void unreachableBackendIsQuiet()
    {
        auto shell = makeShell();
        shell->signIn(1);
        shell->load();
        m_backend->stop();
        WarningCollector warnings;
        await(shell->shell.refresh());
        QCOMPARE(await(shell->shell.shop()->setSimplifiedMode(true)), false);
        QVERIFY(shell->shell.shop()->hasProfile());
        QCOMPARE(shell->session.state(), SessionState::signedIn);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    void avatarUrl_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QVariant>("expected");
        const QString web = QStringLiteral(ORVANTIS_WEB_BASE_URL);
        QTest::newRow("absolute image") << u"{\"profile_image\": \"https://cdn.example.be/a.png\"}"_s << QVariant(u"https://cdn.example.be/a.png"_s);
        QTest::newRow("storage path") << u"{\"profile_image\": \"/users/7.png\"}"_s << QVariant(web + u"/storage/users/7.png"_s);
        QTest::newRow("path without slash") << u"{\"profile_image\": \"users/7.png\"}"_s << QVariant(web + u"/storage/users/7.png"_s);
        QTest::newRow("photo url") << u"{\"profile_image\": \"\", \"profile_photo_url\": \"https://x.be/p.jpg\"}"_s << QVariant(u"https://x.be/p.jpg"_s);
        QTest::newRow("none") << u"{\"profile_image\": null}"_s << QVariant();
    }
    void avatarUrl()
    {
        QFETCH(QString, record);
        QFETCH(QVariant, expected);
        auto shell = makeShell();
        await(shell->session.adoptToken(u"t"_s, userRecord(record)));
        const std::optional<QString> url = shell->shell.shop()->avatarUrl();
        QCOMPARE(url ? QVariant(*url) : QVariant(), expected);
    }
};

ORVANTIS_TEST_MAIN_CORE(TstShellController)

#include "tst_shell_controller.moc"
