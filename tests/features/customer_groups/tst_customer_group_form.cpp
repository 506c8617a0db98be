// The customer group form state against the stand-in: opening from the cache or by a request, a missing group and a
// backend without the endpoint, the unsaved mark, the save with its validation and bodies, the members with their
// filter and removal, an expired session, and the cache of another shop.

#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/customer_groups/customer_group_form_state.h"
#include "features/customer_groups/customer_groups_ui.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace customer_group_form_cases {

const QString kRegulars = u"5c0e8b1f9a7d4c23"_s; // "Clients réguliers", two members, icon "star"
const QString kProspects = u"b7c3d58e1f0a2946"_s; // "Prospects 2025", no member, no icon
const QString kGroupsPath = u"/api/mobile/customer-groups"_s;

QString groupPath(const QString& token, const QString& tail = {})
{
    return kGroupsPath + u'/' + token + tail;
}

/** The form state on the stand-in, signed in as the first demo user on their first shop. */
struct GroupFormFixture : PageFixture<CustomerGroupFormState> {
    GroupFormFixture(StandInBackend& backend, const QString& prefsPath, const QString& token = {}, const QVariant& shop = 1)
        : PageFixture(backend, prefsPath)
    {
        state->setShopKey(shop);
        state->setToken(token);
    }
    /** Gives the state its context, which starts the form as the page's does. */
    void start() { state->setContext(&context); }
    /** Starts, then waits for the members (edit mode) when `members` is set, else for the group lookup. */
    bool open(bool members = true)
    {
        if (!members)
            return openUntil(&CustomerGroupFormState::groupLoaded, 5s);
        return openUntil(&CustomerGroupFormState::membersLoaded, 5s);
    }
    bool save()
    {
        QSignalSpy finished(state.get(), &CustomerGroupFormState::saveFinished);
        state->save();
        return (finished.size() > 0 || finished.wait(5000)) && finished.last().first().toBool();
    }
    void cacheFromList()
    {
        CustomerGroupsCache::useShop(1);
        CustomerGroupsCache::putAll(await(repositories.customerGroups.list(1)).items);
    }
};

QString lastFormToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

} // namespace customer_group_form_cases

using namespace customer_group_form_cases;

class TestCustomerGroupForm : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QQuickItem m_host;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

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
        CustomerGroupsCache::clear();
    }

    // A group seen in the list opens at once and only its members are asked for; not cached, it is fetched first.
    void opensFromTheCacheElseFetches()
    {
        {
            GroupFormFixture f(m_backend, prefsPath(), kRegulars);
            f.cacheFromList();
            m_backend.clearRequests();
            QSignalSpy loaded(f.state.get(), &CustomerGroupFormState::membersLoaded);
            f.start();
            QVERIFY(f.state->hasGroup());
            QVERIFY(!f.state->loadingGroup());
            QCOMPARE(f.state->name(), u"Clients réguliers"_s);
            QVERIFY(loaded.wait(3000));
            QCOMPARE(m_backend.requests().size(), 1);
            QCOMPARE(m_backend.requests().first().path, groupPath(kRegulars, u"/members"_s));
            QCOMPARE(f.state->memberCount(), 2);
            QVERIFY(!f.state->modified());
        }
        CustomerGroupsCache::clear();
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        f.start();
        QVERIFY(f.state->loadingGroup());
        QSignalSpy loaded(f.state.get(), &CustomerGroupFormState::membersLoaded);
        QVERIFY(loaded.wait(3000));
        QVERIFY(!f.state->loadingGroup());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, groupPath(kRegulars)).size(), 1);
        QCOMPARE(f.state->icon(), u"star"_s);
        QCOMPARE(f.state->title(), u"Clients réguliers"_s);
    }

    // A group of the first shop, cached there, is not shown on the second shop: it is asked for and not found.
    void anotherShopDoesNotSeeTheCachedGroup()
    {
        GroupFormFixture seed(m_backend, prefsPath(), kRegulars);
        seed.cacheFromList();
        QVERIFY(CustomerGroupsCache::get(kRegulars).has_value());
        GroupFormFixture f(m_backend, prefsPath(), kRegulars, 2);
        await(f.repositories.auth.setDefaultShop(2));
        const bool opened = f.open(false);
        await(f.repositories.auth.setDefaultShop(1));
        QVERIFY(opened);
        QVERIFY(!f.state->hasGroup());
        QVERIFY(f.state->notFound());
        QCOMPARE(CustomerGroupsCache::size(), 0);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, groupPath(kRegulars)).size(), 1);
    }

    void lookupFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<bool>("notFound");
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<bool>("failed"); // the page shows the failure and its "Réessayer", not a missing group
        QTest::newRow("group_not_found") << 404 << QJsonObject { { u"code"_s, u"group_not_found"_s } } << true << false << false;
        QTest::newRow("server error") << 500 << QJsonObject {} << false << false << true;
        // No route for one group: the list is scanned; no route for the list either: unavailable.
        QTest::newRow("no endpoint at all") << 405 << QJsonObject {} << false << true << false;
    }
    void lookupFailures()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(bool, notFound);
        QFETCH(bool, unavailable);
        QFETCH(bool, failed);
        m_backend.setFault(u"GET"_s, groupPath(kRegulars), Fault::json(status, body));
        if (unavailable)
            m_backend.setFault(u"GET"_s, kGroupsPath, Fault::json(status, body));
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        QVERIFY(f.open(false));
        QVERIFY(!f.state->loadingGroup());
        QCOMPARE(f.state->notFound(), notFound);
        QCOMPARE(f.state->unavailable(), unavailable);
        QCOMPARE(f.state->hasError(), failed);
        QVERIFY(!f.state->hasGroup());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, groupPath(kRegulars, u"/members"_s)).size(), 0);
        if (failed) {
            // Its "Réessayer" reads the group again.
            m_backend.clearFaults();
            f.state->retry();
            QTRY_VERIFY(f.state->hasGroup());
            QVERIFY(!f.state->hasError());
        }
    }

    // A 401 while fetching ends the session and shows nothing else.
    void expiredSessionWhileFetching()
    {
        m_backend.setFault(u"GET"_s, groupPath(kRegulars), Fault::unauthorized());
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(!f.state->notFound());
        QVERIFY(!f.state->unavailable());
    }

    // The unsaved mark follows the values: typing and deleting again, another colour and back.
    void unsavedMarkFollowsTheSnapshot()
    {
        GroupFormFixture f(m_backend, prefsPath());
        f.start();
        QVERIFY(!f.state->modified());
        QCOMPARE(f.state->title(), u"Créer un groupe de clients"_s);
        f.state->setName(u"V"_s);
        QVERIFY(f.state->modified());
        QCOMPARE(f.state->title(), u"V"_s);
        f.state->setName(QString());
        QVERIFY(!f.state->modified());
        f.state->setColor(u"#ef4444"_s);
        QVERIFY(f.state->modified());
        f.state->setColor(u"#6366f1"_s);
        QVERIFY(!f.state->modified());
        QCOMPARE(f.state->snapshot(), u"|#6366f1|fa-solid fa-users||true"_s);
    }

    // A name of spaces is refused in the client; typing clears the message.
    void blankNameIsRefused()
    {
        GroupFormFixture f(m_backend, prefsPath());
        f.start();
        f.state->setName(u"   "_s);
        QVERIFY(!f.save());
        QCOMPARE(f.state->nameError(), u"Le nom du groupe est obligatoire."_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kGroupsPath).size(), 0);
        f.state->setName(u"   V"_s);
        QVERIFY(f.state->nameError().isEmpty());
    }

    // A new group: trimmed name, blank description as null, then the toast and the list.
    void createsAGroup()
    {
        GroupFormFixture f(m_backend, prefsPath());
        f.start();
        f.state->setName(u"  Grossistes  "_s);
        f.state->setDescription(u"   "_s);
        f.state->setColor(u"#22c55e"_s);
        f.state->setActive(false);
        QVERIFY(f.save());
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kGroupsPath);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().body,
            QByteArray("{\"color\":\"#22c55e\",\"description\":null,\"icon\":\"fa-solid fa-users\",\"is_active\":false,\"name\":\"Grossistes\"}"));
        QCOMPARE(lastFormToast(), u"Groupe créé avec succès"_s);
        QCOMPARE(f.locations, QStringList { u"/customer-groups"_s });
        QVERIFY(f.state->saving());
    }

    // An existing group whose icon is blank saves the users icon, with PUT and "Groupe mis à jour".
    void updatesAGroup()
    {
        GroupFormFixture f(m_backend, prefsPath(), kProspects);
        QVERIFY(f.open());
        QCOMPARE(f.state->icon(), u"fa-solid fa-users"_s);
        QVERIFY(!f.state->showsMemberFilter());
        QVERIFY(f.save());
        const QList<RecordedRequest> puts = m_backend.requestsTo(u"PUT"_s, groupPath(kProspects));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().json().value(u"icon"_s).toString(), u"fa-solid fa-users"_s);
        QCOMPARE(lastFormToast(), u"Groupe mis à jour"_s);
        QCOMPARE(f.locations, QStringList { u"/customer-groups"_s });
    }

    // A refused save shows the server's message, clears the saving flag and stays on the page.
    void refusedSaveStays_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("validation") << 422 << u"Un groupe porte déjà ce nom."_s;
        QTest::newRow("no endpoint") << 404 << u"Action indisponible : les groupes de clients ne sont pas encore publiés pour l'application."_s;
    }
    void refusedSaveStays()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        if (status == 404)
            m_backend.setFault(u"POST"_s, kGroupsPath, Fault::json(404, QJsonObject {}));
        GroupFormFixture f(m_backend, prefsPath());
        f.start();
        f.state->setName(u"Associations"_s);
        QVERIFY(!f.save());
        QVERIFY(!f.state->saving());
        QVERIFY(lastFormToast().contains(toast));
        QVERIFY(f.locations.isEmpty());
    }

    // Removing a member: the row is locked meanwhile; without "count" in the answer, the count is the remaining rows.
    void removesAMember()
    {
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        QAbstractItemModelTester tester(f.state->memberModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        QCOMPARE(f.state->memberList()->size(), 2);
        QCOMPARE(f.state->memberModel()->count(), 2);
        const qint64 id = f.state->memberList()->first().id;
        const qint64 other = f.state->memberList()->last().id;
        m_backend.setFault(u"POST"_s, groupPath(kRegulars, u"/remove-member"_s), Fault::json(200, QJsonObject { { u"success"_s, true } }));
        QSignalSpy removed(f.state.get(), &CustomerGroupFormState::removeFinished);
        QSignalSpy resets(f.state->memberModel(), &QAbstractItemModel::modelReset);
        f.state->removeMember(id);
        QVERIFY(f.state->isRemoving(id));
        f.state->removeMember(id);
        QVERIFY(removed.wait(3000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, groupPath(kRegulars, u"/remove-member"_s)).size(), 1);
        QVERIFY(!f.state->isRemoving(id));
        QCOMPARE(f.state->memberList()->size(), 1);
        QCOMPARE(f.state->memberCount(), 1);
        QCOMPARE(lastFormToast(), u"Client retiré du groupe"_s);
        // The removed member's row goes alone: the other keeps its delegate.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(f.state->memberModel()->count(), 1);
        QCOMPARE(f.state->memberModel()->get(0).value<CustomerGroupMember>().id, other);
    }

    // A failed removal keeps the member and reports the fallback.
    void failedRemovalKeepsTheMember()
    {
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        QVERIFY(f.open());
        const qint64 id = f.state->memberList()->first().id;
        m_backend.setFault(u"POST"_s, groupPath(kRegulars, u"/remove-member"_s), Fault::raw(500, "oops", "text/plain"));
        QSignalSpy removed(f.state.get(), &CustomerGroupFormState::removeFinished);
        f.state->removeMember(id);
        QVERIFY(removed.wait(3000));
        QCOMPARE(removed.first().at(1).toBool(), false);
        QCOMPARE(f.state->memberList()->size(), 2);
        QVERIFY(!f.state->isRemoving(id));
    }

    // The filter shows from five members on and matches name, company, e-mail and code.
    void memberFilter()
    {
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        QAbstractItemModelTester tester(f.state->memberModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QJsonArray rows;
        for (int i = 1; i <= 5; ++i)
            rows.append(QJsonObject { { u"id"_s, i }, { u"name"_s, u"Client %1"_s.arg(i) }, { u"code"_s, u"C-%1"_s.arg(i) },
                { u"email"_s, i == 3 ? QJsonValue(u"Marie@Exemple.be"_s) : QJsonValue() } });
        m_backend.setFault(u"GET"_s, groupPath(kRegulars, u"/members"_s), Fault::json(200, QJsonObject { { u"data"_s, rows } }));
        QVERIFY(f.open());
        QCOMPARE(f.state->memberCount(), 5);
        QVERIFY(f.state->showsMemberFilter());
        f.state->setMemberFilter(u"  marie@ "_s);
        QCOMPARE(f.state->filteredMembers().size(), 1);
        QCOMPARE(f.state->memberModel()->count(), 1);
        f.state->setMemberFilter(u"c-4"_s);
        QCOMPARE(f.state->filteredMembers().first().id, qint64(4));
        QCOMPARE(f.state->memberModel()->get(0).value<CustomerGroupMember>().id, qint64(4));
        f.state->setMemberFilter(u"personne"_s);
        QCOMPARE(f.state->filteredMembers().size(), 0);
        f.state->setMemberFilter(QString());
        QCOMPARE(f.state->filteredMembers().size(), 5);
        rows.removeLast();
        m_backend.setFault(u"GET"_s, groupPath(kRegulars, u"/members"_s), Fault::json(200, QJsonObject { { u"data"_s, rows } }));
        QSignalSpy loaded(f.state.get(), &CustomerGroupFormState::membersLoaded);
        f.state->loadMembers();
        QVERIFY(loaded.wait(3000));
        QVERIFY(!f.state->showsMemberFilter());
    }

    // A member attached through the modal sets the returned count and reloads the members.
    void addedMemberUpdatesTheCard()
    {
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        QVERIFY(f.open());
        QSignalSpy loaded(f.state.get(), &CustomerGroupFormState::membersLoaded);
        f.state->memberAdded(qint64(7));
        QCOMPARE(f.state->memberCount(), 7);
        QVERIFY(loaded.wait(3000));
        QCOMPARE(f.state->memberCount(), 2);
    }

    // A member load that failed lists nothing and does not say the group has no member; it says why.
    void memberLoadFailure_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::newRow("server error") << Fault::json(500, QJsonObject {}) << u"Erreur serveur (500)"_s;
        QTest::newRow("no answer") << Fault::drop() << u"Une erreur est survenue. Réessayez."_s;
    }
    void memberLoadFailure()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        m_backend.setFault(u"GET"_s, groupPath(kRegulars, u"/members"_s), fault);
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        QVERIFY(f.open());
        QVERIFY(!f.state->membersKnown());
        QVERIFY(!f.state->noMembers());
        QVERIFY(!f.state->unavailable());
        QTRY_COMPARE(lastToastMessage(), toast);
    }

    // Without the endpoint the member list is empty and the banner shows.
    void failedMemberLoad()
    {
        m_backend.setFault(u"GET"_s, groupPath(kRegulars, u"/members"_s), Fault::json(404, QJsonObject {}));
        GroupFormFixture f(m_backend, prefsPath(), kRegulars);
        QAbstractItemModelTester tester(f.state->memberModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        QVERIFY(f.state->membersKnown());
        QCOMPARE(f.state->memberList()->size(), 0);
        QVERIFY(f.state->noMembers());
        QVERIFY(f.state->unavailable());
        QVERIFY(f.state->hasGroup());
    }
};

ORVANTIS_TEST_MAIN(TestCustomerGroupForm)
#include "tst_customer_group_form.moc"
