// The card's social links against the stand-in: load and its failures, the networks the add form offers, add,
// edit, switch and remove (each one save), refusals kept out of the list, and two saves answered in reverse.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "features/settings/vcard/social_section_state.h"
#include "features/settings/vcard/vcard_rules.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace social_section_cases {

// Read when the card loads; counting its GET requests shows whether a save caused a reload.
const QString kSocialCardPath = u"/api/mobile/vcard-settings"_s;
// Adding, editing, switching and removing all post here; the body tells them apart.
const QString kSocialsPath = u"/api/mobile/vcard-settings/socials"_s;

struct SocialFixture : PageFixture<SocialSectionState> {
    using PageFixture::PageFixture;
    // Also true when the load ends in an error, as the server row of loadFailures() expects, so
    // callers still check the card or the error.
    bool open() { return openUntilLoaded(); }
    // Finds a link by its network id, the same id that submit() and setEnabled() take. An unknown
    // id gives an empty map, which is how the removal is checked; values read from it convert to
    // false or an empty string.
    QVariantMap row(qint64 id) const
    {
        for (const QVariant& link : state->links()) {
            if (link.toMap().value(u"id"_s).toLongLong() == id)
                return link.toMap();
        }
        return {};
    }
};

// The toasts belong to one shared instance, so this reads the newest message, or an empty string
// when there is none.
QString socialToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

} // namespace social_section_cases

using namespace social_section_cases;

// Each test opens its own fixture on the shared backend, acts through the section state, then
// compares three things: the list held by the state, the requests the backend recorded and the
// newest toast. Faults are set on the backend before the request they should meet.
class TestSocialSection : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // The counter rises before the name is built, giving prefs1.ini, prefs2.ini and so on, so no
    // fixture reads what an earlier one stored.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // Faults, recorded requests and dialog answers outlive a test on the shared members.
        // Without this, a leftover fault would hit the next load and the exact request counts
        // below would be off.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    void loadsLinksInOrder()
    {
        SocialFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        const QVariantList links = f.state->links();
        QCOMPARE(links.size(), 3);
        QCOMPARE(links.at(0).toMap().value(u"name"_s).toString(), u"LinkedIn"_s);
        QVERIFY(!f.row(4).value(u"enabled"_s).toBool());
        QCOMPARE(VCardRules::hexColor(f.row(1).value(u"color"_s)), QColor(u"#0A66C2"_s));
        QCOMPARE(VCardRules::socialIcon(f.row(1).value(u"icon"_s)).codepoint, char32_t(0xF0E1));
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("server") << 500 << u"Panne"_s;
        // The empty error text marks the row where the session ends, which takes the early branch
        // of the test.
        QTest::newRow("expired session") << 401 << QString();
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        SocialFixture f(m_backend, prefsPath());
        // Set before the page opens, because opening sends the request that must fail.
        m_backend.setFault(u"GET"_s, kSocialCardPath, Fault::json(status, QJsonObject { { u"message"_s, status == 401 ? u"Unauthenticated."_s : error } }));
        if (error.isEmpty()) {
            // The card stays as it is (loading) while the session ends and the router leaves it.
            f.state->setContext(&f.context);
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
            QVERIFY(f.state->loading());
            QVERIFY(!f.state->hasCard() && !f.state->hasError());
            return;
        }
        QVERIFY(f.open());
        QVERIFY(!f.state->hasCard());
        QCOMPARE(f.state->error(), error);
        m_backend.clearFaults();
        // The same state must recover by a second load, without being built again.
        f.state->load();
        QTRY_VERIFY(f.state->hasCard());
    }

    // The add form leaves out the networks already linked; with more than eight offered it gets a search box.
    void offeredNetworks()
    {
        SocialFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        const QList<qint64> linked { 1, 2, 4 };
        const QVariantList adding = f.state->offered(true);
        // Ten networks less the three linked ones leaves seven; offered(false) below returns all
        // ten, linked ones included.
        QCOMPARE(adding.size(), 7);
        for (const QVariant& network : adding)
            QVERIFY(!linked.contains(network.toMap().value(u"id"_s).toLongLong()));
        QCOMPARE(adding.first().toMap().value(u"defaultUrl"_s).toString(), u"https://www.facebook.com/"_s);
        QCOMPARE(adding.last().toMap().value(u"defaultUrl"_s).toString(), QString()); // none offered
        QCOMPARE(f.state->offered(false).size(), 10);
    }

    void validUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The spaces around the address are part of the case: they must not make it invalid.
        QTest::newRow("https") << u" https://x.com/studio "_s << true;
        QTest::newRow("capital scheme") << u"HTTPS://x.com"_s << true;
        QTest::newRow("host without dot") << u"http://intranet/page?q=1"_s << true;
        QTest::newRow("no scheme") << u"x.com/studio"_s << false;
        QTest::newRow("scheme only") << u"https://"_s << false;
        QTest::newRow("other scheme") << u"ftp://x.com"_s << false;
        QTest::newRow("empty") << u""_s << false;
    }
    void validUrl()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(VCardRules::validUrl(text), valid);
    }

    void addEditSwitchRemove()
    {
        SocialFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The last argument tells an addition (true) from an edit (false), which decides the
        // toast. The spaces around the address must be gone from the stored link.
        f.state->submit(3, u"  https://www.facebook.com/studio  "_s, true);
        // Busy is set before submit() returns; otherwise the wait below could pass before the save
        // had begun.
        QVERIFY(f.state->isBusy(3));
        QTRY_VERIFY(!f.state->isBusy(3));
        QCOMPARE(f.row(3).value(u"url"_s).toString(), u"https://www.facebook.com/studio"_s);
        QCOMPARE(f.row(3).value(u"name"_s).toString(), u"Facebook"_s);
        QCOMPARE(socialToast(), u"Réseau social ajouté."_s);
        auto posts = m_backend.requestsTo(u"POST"_s, kSocialsPath);
        QVERIFY(!posts.last().json().contains(u"is_enabled"_s));

        f.state->submit(3, u"https://www.facebook.com/studio2"_s, false);
        QTRY_COMPARE(f.row(3).value(u"url"_s).toString(), u"https://www.facebook.com/studio2"_s);
        // Compared without waiting, so the toast must already be out when the new address shows in
        // the list.
        QCOMPARE(socialToast(), u"Réseau social mis à jour."_s);

        f.state->setEnabled(3, false);
        QTRY_VERIFY(!f.state->isBusy(3));
        QVERIFY(!f.row(3).value(u"enabled"_s).toBool());
        QCOMPARE(socialToast(), u"Désactivé"_s);
        posts = m_backend.requestsTo(u"POST"_s, kSocialsPath);
        QCOMPARE(posts.last().json().value(u"is_enabled"_s), QJsonValue(false));
        // Switching sends the address along with the flag, and it must be the edited one ending in
        // studio2, not the one first added.
        QCOMPARE(posts.last().json().value(u"url"_s).toString(), u"https://www.facebook.com/studio2"_s);

        // A cancelled confirmation sends nothing; a confirmed one an empty address without "is_enabled".
        const qsizetype before = m_backend.requestsTo(u"POST"_s, kSocialsPath).size();
        m_dialogs.answer = false;
        await(f.state->removeNow(3));
        // The add, edit and switch have already posted, so only an unchanged count shows that the
        // cancelled removal sent nothing.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kSocialsPath).size(), before);
        m_dialogs.answer = true;
        await(f.state->removeNow(3));
        QVERIFY(f.row(3).isEmpty());
        posts = m_backend.requestsTo(u"POST"_s, kSocialsPath);
        QCOMPARE(posts.last().json().value(u"url"_s).toString(), QString());
        QVERIFY(!posts.last().json().contains(u"is_enabled"_s));
        QCOMPARE(socialToast(), u"Réseau social supprimé."_s);
    }

    // A refusal (200 with success false or an error) and a server error keep the list as it was.
    void saveFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("toast");
        // This refusal and the next arrive with status 200, so the body has to be read: the text
        // comes from "message" here and from "error" in the next row.
        QTest::newRow("success false") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Lien refusé"_s } } << u"Lien refusé"_s;
        QTest::newRow("error") << 200 << QJsonObject { { u"error"_s, u"Réseau inconnu"_s } } << u"Réseau inconnu"_s;
        // With no text in the body, the toast is built from the status code.
        QTest::newRow("server") << 500 << QJsonObject() << u"Erreur serveur (500)"_s;
        QTest::newRow("expired session") << 401 << QJsonObject { { u"message"_s, u"Unauthenticated."_s } } << QString();
    }
    void saveFailures()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(QString, toast);
        SocialFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        m_backend.setFault(u"POST"_s, kSocialsPath, Fault::json(status, body));
        f.state->setEnabled(1, false);
        QTRY_VERIFY(!f.state->isBusy(1));
        // Link 1 starts enabled, so it must still be enabled after the failed attempt to switch it
        // off.
        QVERIFY(f.row(1).value(u"enabled"_s).toBool());
        // The single GET is the one from opening: a failed save does not reload the card.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kSocialCardPath).size(), 1);
        if (toast.isEmpty()) {
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
            return;
        }
        QCOMPARE(socialToast(), toast);
    }

    // The first save answers after the second: the list shows the second's answer, not the late first one.
    void latestSaveWins()
    {
        SocialFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        Fault slow = Fault::delay(400);
        // Only the first POST is delayed, so the second is answered at once and overtakes it.
        slow.times = 1;
        m_backend.setFault(u"POST"_s, kSocialsPath, slow);
        // The task is kept rather than awaited, leaving the first save under way while the second
        // runs.
        QCoro::Task<bool> first = f.state->saveNow(1, u"Erreur"_s, u"Désactivé"_s, u"https://www.linkedin.com/company/studio-dubois"_s, false);
        // The first request must have reached the backend before the second is sent, or the second
        // could take the one delayed answer.
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, kSocialsPath).size(), 1);
        QVERIFY(await(f.state->saveNow(2, u"Erreur"_s, u"Désactivé"_s, u"https://www.instagram.com/studio.dubois"_s, false)));
        QVERIFY(!f.row(2).value(u"enabled"_s).toBool());
        QVERIFY(f.row(1).value(u"enabled"_s).toBool());
        // The save itself succeeded, so it reports true even though its answer no longer changes
        // the list.
        QVERIFY(await(std::move(first)));
        QVERIFY(f.row(1).value(u"enabled"_s).toBool()); // the older answer was dropped
        // A dropped answer must still end the busy state, or link 1 would stay busy for good.
        QVERIFY(!f.state->isBusy(1));
    }
};

ORVANTIS_TEST_MAIN(TestSocialSection)
#include "tst_social_section.moc"
