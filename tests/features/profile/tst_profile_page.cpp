// The profile page's state against the stand-in: the first tab, the load and its failures, overlapping loads, the
// change test and the save payload, cancel, the save with its reload, the avatar (cancelled, too large, sent), the
// personal tab's phone and username rules, the business card shops, the account deletion and the notification
// switches sent one request at a time.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/profile/profile_edit_page_state.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_profile_page {
namespace profile_page_cases {

// The prefix shared by the routes used here. Faults need the full path, while sent() adds the
// prefix itself.
const QString kApi = u"/api/mobile"_s;

/** A normal answer held back once. */
Fault delayedOnce(int ms)
{
    // One request uses up the fault, so the requests after it are answered without the delay.
    Fault fault = Fault::delay(ms);
    fault.times = 1;
    return fault;
}

// One profile page opened for a signed-in user, with limits long enough that an answer is not cut
// off by accident. Tests that need a timeout shorten the limits themselves.
struct ProfileFixture : PageFixture<ProfileEditPageState> {
    // Another name for the base's dialog, not a copy: an answer set here is the one the page
    // receives when it opens a file.
    AnsweredOpenDialog& dialog = openDialog;

    ProfileFixture(StandInBackend& backend, const QString& prefsPath, qint64 userId = 1)
        : PageFixture(backend, prefsPath, TestLimits::generous, userId)
    {
    }
    // True means that the load has ended, not that it succeeded. loadFailures gets true here and
    // then finds the page in its error mode.
    bool start() { return open(); }
    // Runs the action and waits for the signal that ends it. An empty action waits for work
    // already started, as notificationFailureGoesBack does.
    bool waitFor(const char* signal, const std::function<void()>& action) { return settle(signal, action); }
};

// Builds an options answer whose shops have the ids 1 to count. With 6 or 7 shops, id 3 therefore
// exists and id 42 does not, which businessCardShops relies on.
QJsonObject shopsOptions(int count)
{
    QJsonArray shops;
    for (int i = 1; i <= count; ++i)
        shops.append(QJsonObject { { u"id"_s, i }, { u"name"_s, u"Boutique %1"_s.arg(i) } });
    return QJsonObject { { u"success"_s, true }, { u"options"_s, QJsonObject { { u"shops"_s, shops } } } };
}

} // namespace profile_page_cases

using namespace profile_page_cases;

// Each test gets a new backend from init(), so data, faults and recorded requests do not pass from
// one test to the next. The folder, the file counter and the dialog helper live as long as the
// test object.
class TestProfilePage : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    // Removed with its content when the test object is destroyed, so the preference files and the
    // sparse files need no cleanup of their own.
    QTemporaryDir m_dir;
    // Not set back between tests, because the folder is shared and a number used twice would open
    // an earlier test's preferences.
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;
    // Replaced in init(), so that a test sees the toasts shown since its own start.
    ToastsSince m_toasts;

    [[nodiscard]] QStringList toasts() const { return m_toasts.messages(); }
    // Without a toast the result is an empty string, which is how tests check that nothing was
    // announced.
    [[nodiscard]] QString lastToast() const { return toasts().isEmpty() ? QString() : toasts().last(); }
    [[nodiscard]] bool toastsContain(const QString& message) const { return toasts().contains(message); }

    // Each call names a new file: prefs1.ini, then prefs2.ini. Two fixtures in one test therefore
    // share nothing through their preferences, only through the backend.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Valid between init() and cleanup(); outside them the pointer is empty.
    StandInBackend& backend() { return *m_backend; }
    // Takes the path without the API prefix. Requests that were refused or answered too late are
    // counted as well, since the backend did receive them.
    QList<RecordedRequest> sent(const QString& method, const QString& path) const { return m_backend->requestsTo(method, kApi + path); }
    [[nodiscard]] int postCount() const
    {
        // Kept in a local list because both iterators must come from the same one.
        const QList<RecordedRequest> all = m_backend->requests();
        return int(std::count_if(all.cbegin(), all.cend(), [](const RecordedRequest& request) { return request.method == u"POST"_s; }));
    }
    // Changes the record on the server side. A page that is already open does not see it until it
    // reloads, so most callers do this before creating the fixture.
    void setUser(qint64 id, const QJsonObject& values) { backend().data().update(u"users"_s, id, values); }
    /** A sparse file of that size: nothing is written, so a file past the limit costs no disk. */
    QString sparseFile(const QString& name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // Opening a file does not create missing folders, so the caller makes them first. An empty
        // path reports the failure.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return QString();
        return path;
    }

private Q_SLOTS:
    // The helper is attached once for the whole run. A failure here stops the run before the first
    // test.
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        // A result above 0 means that the backend is listening.
        QVERIFY(m_backend->start() > 0);
        // The answer set by an earlier test would otherwise confirm or cancel the next test's
        // dialog.
        m_dialogs.reset();
        m_toasts = ToastsSince();
    }
    // Also runs after a failed test. The fixtures are local to the test functions, so they are
    // gone before the backend they refer to.
    void cleanup() { m_backend.reset(); }

    void firstTab_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("preferences") << u"preferences"_s << u"preferences"_s;
        QTest::newRow("notifications") << u"notifications"_s << u"notifications"_s;
        QTest::newRow("security") << u"security"_s << u"security"_s;
        QTest::newRow("personal") << u"personal"_s << u"personal"_s;
        // A name that is not a tab, like no name at all, falls back to the personal tab.
        QTest::newRow("unknown") << u"billing"_s << u"personal"_s;
        QTest::newRow("none") << QString() << u"personal"_s;
    }
    void firstTab()
    {
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        // The tab is chosen without any loading, so a bare state without backend or session is
        // enough.
        ProfileEditPageState state;
        state.setInitialTab(asked);
        QCOMPARE(state.tab(), shown);
    }

    // The initial tab counts until the page starts. After that it is ignored, so a value set late
    // cannot move the user away from the tab on screen.
    void laterInitialTabKeepsTheTabShown()
    {
        ProfileFixture f(backend(), prefsPath());
        f.state->setInitialTab(u"security"_s);
        QVERIFY(f.start());
        f.state->setInitialTab(u"preferences"_s);
        QCOMPARE(f.state->tab(), u"security"_s);
    }

    void loadsTheProfileAndItsLists()
    {
        ProfileFixture f(backend(), prefsPath());
        QCOMPARE(f.state->mode(), u"loading"_s);
        QVERIFY(f.start());
        QCOMPARE(f.state->mode(), u"ready"_s);
        QCOMPARE(f.state->displayName(), u"Camille Dubois"_s);
        QVERIFY(f.state->emailVerified());
        QCOMPARE(f.state->text(u"city"_s), u"Namur"_s);
        // A date that was never filled in stays null in the working copy instead of becoming an
        // empty text.
        QCOMPARE(f.state->workingJson().value(u"birth_date"_s), QJsonValue(QJsonValue::Null));
        QVERIFY(!f.state->dirty());
        // The countries may arrive after the load has ended, hence the retry. The options are
        // checked right after it, without a wait of their own.
        QTRY_VERIFY(!f.state->countries().isEmpty());
        QVERIFY(f.state->optionsLoaded());
        QCOMPARE(f.state->languages().size(), 4);
        QCOMPARE(f.state->optionValue(u"language_id"_s), 2);
    }

    void loadFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("server message") << Fault::json(500, QJsonObject { { u"message"_s, u"Maintenance en cours"_s } }) << u"Maintenance en cours"_s;
        // The status is 200 but the body is not JSON, so the page shows its own message for an
        // unreadable answer.
        QTest::newRow("unreadable") << Fault::raw(200, "{oops") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("no answer in time") << Fault::delay(TestLimits::beyond()) << u"Impossible de charger le profil."_s;
    }
    void loadFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        // Opening the page already sends the request, so the fault has to be in place before the
        // fixture starts.
        backend().setFault(u"GET"_s, kApi + u"/user/profile"_s, fault);
        ProfileFixture f(backend(), prefsPath());
        // The short limits apply to the delayed case alone. With them, a slow run of the other
        // cases could end in the timeout message instead of the expected one.
        if (fault.delayMs > 0) // the answer comes after the limit
            f.client.setTimeLimits(TestLimits::all(TestLimits::brief));
        QVERIFY(f.start());
        QCOMPARE(f.state->mode(), u"error"_s);
        QCOMPARE(f.state->error(), message);
        // The options and countries are not asked for after a failed load.
        QVERIFY(sent(u"GET"_s, u"/user/profile/options"_s).isEmpty());
        // Both causes of failure are removed before the second try. In the delayed case, the
        // limits left short could make a slow but normal answer fail again.
        backend().clearFaults();
        f.client.setTimeLimits(TestLimits::all(TestLimits::generous));
        QVERIFY(f.waitFor(SIGNAL(loaded()), [&] { f.state->reload(); }));
        QCOMPARE(f.state->mode(), u"ready"_s);
    }

    // An expired session is handled by signing out, so the page neither enters its error mode nor
    // keeps a message.
    void unauthorizedLoadEndsTheSessionWithoutAnErrorCard()
    {
        backend().setFault(u"GET"_s, kApi + u"/user/profile"_s, Fault::unauthorized());
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The session may end a little after the load, so its state is polled.
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
        QVERIFY(f.state->mode() != u"error"_s);
        QCOMPARE(f.state->error(), QString());
    }

    void anOlderLoadNeverWins()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // A reload answered late with the profile of its arrival, then a newer one after the city changed on the server.
        Fault late = Fault::late(600);
        // The delay is for the first reload alone. The second is answered at once, so the older
        // answer is the last to arrive.
        late.times = 1;
        backend().setFault(u"GET"_s, kApi + u"/user/profile"_s, late);
        QSignalSpy loaded(f.state.get(), &ProfileEditPageState::loaded);
        f.state->reload();
        // Opening the page sent the first request, so two means that the slow reload has reached
        // the backend. Its answer is then fixed with Namur before the city changes to Liège.
        QTRY_COMPARE(sent(u"GET"_s, u"/user/profile"_s).size(), 2);
        setUser(1, { { u"city"_s, u"Liège"_s } });
        f.state->reload();
        // Each reload reports its end, the outdated one included. Checking the city after one
        // signal would prove little, since the late answer could still be on its way.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 10000);
        QCOMPARE(f.state->text(u"city"_s), u"Liège"_s);
    }

    // Each case puts a value in the server's record, loads it and sets another one. Values are
    // compared by their text, and null counts as empty text, so a form field that hands back 7 as
    // a number does not mark the page as changed.
    void changeTest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("loaded");
        QTest::addColumn<QVariant>("edited");
        QTest::addColumn<bool>("dirty");
        QTest::newRow("number against its text") << u"postcode"_s << QJsonValue(u"7"_s) << QVariant(7) << false;
        QTest::newRow("text against its number") << u"country_id"_s << QJsonValue(22) << QVariant(u"22"_s) << false;
        QTest::newRow("null against the empty text") << u"birth_date"_s << QJsonValue(QJsonValue::Null) << QVariant(QString()) << false;
        // The reverse of the case above: the record has an empty text and the field is set to an
        // invalid QVariant. Both stand for no value.
        QTest::newRow("empty text against null") << u"vcard_shop_id"_s << QJsonValue(u""_s) << QVariant() << false;
        QTest::newRow("another text") << u"city"_s << QJsonValue(u"Namur"_s) << QVariant(u"Gand"_s) << true;
        QTest::newRow("a boolean turned on") << u"simplified_mode"_s << QJsonValue(false) << QVariant(true) << true;
    }
    void changeTest()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, loaded);
        QFETCH(QVariant, edited);
        QFETCH(bool, dirty);
        // The value is stored before the page opens, so that it is the loaded value the edit is
        // compared with.
        setUser(1, { { key, loaded } });
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        QVERIFY(!f.state->dirty());
        f.state->set(key, edited);
        QCOMPARE(f.state->dirty(), dirty);
        // The payload has to agree with the dirty flag: one key for a real change, none otherwise.
        QCOMPARE(f.state->changedPayload().keys(), dirty ? QStringList { key } : QStringList());
    }

    void saveWithoutChangeSendsNothing()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // Changed and changed back is no change.
        f.state->set(u"city"_s, u"Gand"_s);
        // The change test compares with the loaded value and does not remember that the field was
        // touched.
        f.state->set(u"city"_s, u"Namur"_s);
        // saveFinished is emitted although no request is sent, so a caller waiting for it does not
        // hang.
        QVERIFY(f.waitFor(SIGNAL(saveFinished()), [&] { f.state->save(); }));
        QCOMPARE(lastToast(), u"Aucune modification à enregistrer."_s);
        QVERIFY(sent(u"POST"_s, u"/user/profile/update"_s).isEmpty());
    }

    void saveSendsTheChangedKeysThenReloads()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        f.state->set(u"city"_s, u"Gand"_s);
        f.state->set(u"language_id"_s, 4);
        f.state->set(u"simplified_mode"_s, true);
        // Counted after opening, so that a higher number later can only come from the reload that
        // follows the save.
        const int loads = int(sent(u"GET"_s, u"/user/profile"_s).size());
        QVERIFY(f.waitFor(SIGNAL(saveFinished()), [&] { f.state->save(); }));
        const QList<RecordedRequest> posts = sent(u"POST"_s, u"/user/profile/update"_s);
        QCOMPARE(posts.size(), 1);
        // Only the changed keys, in the keys' order, with their values as held.
        QCOMPARE(posts.first().json(), (QJsonObject { { u"city"_s, u"Gand"_s }, { u"language_id"_s, 4 }, { u"simplified_mode"_s, true } }));
        // Comparing two QJsonObject values says nothing about the order in the text that was sent,
        // so the raw body is searched: city has to stand before language_id.
        QVERIFY(posts.first().body.indexOf("city") < posts.first().body.indexOf("language_id"));
        QVERIFY(toastsContain(u"Profil mis à jour avec succès."_s));
        QVERIFY(sent(u"GET"_s, u"/user/profile"_s).size() > loads);
        QCOMPARE(f.state->text(u"city"_s), u"Gand"_s);
        // After the reload the saved values are the loaded ones, so nothing is left to save.
        QVERIFY(!f.state->dirty());
        QVERIFY(!f.state->saving());
        QVERIFY(f.session.state() == SessionState::signedIn);
    }

    void saveFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        // The status alone does not decide: a 200 whose body has success set to false is a
        // failure, and the server's text is shown.
        QTest::newRow("refusal in a 200") << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Nom d’utilisateur déjà pris"_s } })
                                          << u"Nom d’utilisateur déjà pris"_s;
        QTest::newRow("validation") << Fault::json(422, QJsonObject { { u"message"_s, u"Le champ prénom est obligatoire."_s } })
                                    << u"Le champ prénom est obligatoire."_s;
        QTest::newRow("no answer in time") << Fault::delay(TestLimits::beyond()) << u"Enregistrement impossible."_s;
    }
    void saveFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // Shortened after the page has opened, so that the first load keeps its long limit and the
        // save alone runs out of time.
        if (fault.delayMs > 0) // the answer comes after the limit
            f.client.setTimeLimits(TestLimits::all(TestLimits::brief));
        backend().setFault(u"POST"_s, kApi + u"/user/profile/update"_s, fault);
        f.state->set(u"city"_s, u"Gand"_s);
        // The same number is expected at the end. A reload after a failed save would replace the
        // user's edit with the server's values.
        const int loads = int(sent(u"GET"_s, u"/user/profile"_s).size());
        QVERIFY(f.waitFor(SIGNAL(saveFinished()), [&] { f.state->save(); }));
        QCOMPARE(lastToast(), message);
        QVERIFY(!toastsContain(u"Profil mis à jour avec succès."_s));
        // The edit stays, ready to be saved again; nothing reloaded.
        QVERIFY(f.state->dirty());
        QCOMPARE(f.state->text(u"city"_s), u"Gand"_s);
        QCOMPARE(int(sent(u"GET"_s, u"/user/profile"_s).size()), loads);
    }

    void cancelShowsTheLoadedValuesAgain()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The counter has to rise on cancel; its value before is kept because the count at this
        // point is not fixed.
        const int resets = f.state->resetCounter();
        f.state->set(u"city"_s, u"Gand"_s);
        // The phone has its own input form, so the test checks that cancel restores it along with
        // the plain fields.
        f.state->setPhoneInput(u"499 11 22 33"_s);
        QVERIFY(f.state->dirty());
        f.state->cancel();
        QVERIFY(!f.state->dirty());
        QCOMPARE(f.state->text(u"city"_s), u"Namur"_s);
        QCOMPARE(f.state->phoneInput(), u"475123456"_s);
        QVERIFY(f.state->resetCounter() > resets);
        QVERIFY(postCount() == 0);
    }

    // The dialog is left without an answer, which the page takes as cancelled. uploadFinished
    // still comes, so every way out of uploadAvatar ends with the same signal in these tests.
    void avatarCancelledSendsNothing()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.waitFor(SIGNAL(uploadFinished()), [&] { f.state->uploadAvatar(); }));
        // Shows that the dialog really opened; without this check, an upload that stopped earlier
        // would pass as well.
        QCOMPARE(f.dialog.opened, 1);
        QVERIFY(sent(u"POST"_s, u"/user/profile/update"_s).isEmpty());
        QCOMPARE(lastToast(), QString());
        QVERIFY(!f.state->uploading());
    }

    void avatarTooLargeIsRefusedBeforeAnyRead()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // One byte past the limit, the smallest size that has to be refused.
        f.dialog.answer = sparseFile(u"huge.png"_s, ProfileEditPageState::kAvatarLimit + 1);
        // If the file could not be made, the path would be empty and the test would no longer be
        // about size.
        QVERIFY(!f.dialog.answer.isEmpty());
        QVERIFY(f.waitFor(SIGNAL(uploadFinished()), [&] { f.state->uploadAvatar(); }));
        QCOMPARE(lastToast(), u"Fichier trop volumineux (max 5 MB)"_s);
        QVERIFY(sent(u"POST"_s, u"/user/profile/update"_s).isEmpty());
    }

    void avatarSendsTheBaseNameAndReloads()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // sparseFile does not create folders, so the nested one is made first. It is nested to
        // show that the folders do not end up in the file name sent.
        QDir(m_dir.path()).mkpath(u"photos/2026"_s);
        f.dialog.answer = sparseFile(u"photos/2026/moi.png"_s, 4096);
        QSignalSpy progress(f.state.get(), &ProfileEditPageState::changed);
        QVERIFY(f.waitFor(SIGNAL(uploadFinished()), [&] { f.state->uploadAvatar(); }));
        const QList<RecordedRequest> posts = sent(u"POST"_s, u"/user/profile/update"_s);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().parts.size(), 1);
        QCOMPARE(posts.first().parts.first().name, u"profile_image"_s);
        // The last part of the path alone is sent, not photos/2026/moi.png, so the user's folder
        // names stay on the machine.
        QCOMPARE(posts.first().parts.first().fileName, u"moi.png"_s);
        QCOMPARE(posts.first().parts.first().content.size(), 4096);
        QVERIFY(toastsContain(u"Photo mise à jour"_s));
        // The rest of the name is chosen by the backend, so the start is compared. A path with
        // this start shows that the new picture was read back from the server.
        QVERIFY(f.state->avatarPath().startsWith(u"/storage/users/1/avatar-"_s));
        QVERIFY(!f.state->uploading());
        // -1 stands for no upload under way, which keeps it apart from an upload at 0.
        QCOMPARE(f.state->uploadProgress(), -1.0);
    }

    void avatarRefused()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The answer is a 200 with a refusal in its body, so the upload must not be announced as
        // done.
        backend().setFault(u"POST"_s, kApi + u"/user/profile/update"_s, Fault::raw(200, R"({"success":false,"message":"Image refusée"})"));
        f.dialog.answer = sparseFile(u"moi.jpg"_s, 100);
        QVERIFY(f.waitFor(SIGNAL(uploadFinished()), [&] { f.state->uploadAvatar(); }));
        QCOMPARE(lastToast(), u"Image refusée"_s);
        QVERIFY(!toastsContain(u"Photo mise à jour"_s));
    }

    void phoneInput_data()
    {
        QTest::addColumn<qint64>("countryId");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("storedAfter");
        // Belgium is 22 and France 75 in the stand-in's countries.
        QTest::newRow("belgian number, Belgium") << qint64(22) << u"+32490000000"_s << u"490000000"_s << u"490 00 00 00"_s << u"+32490000000"_s;
        // A number that starts with + after trimming is stored as typed, inner blanks included,
        // and gets no country prefix.
        QTest::newRow("international typed") << qint64(22) << u"+32490000000"_s << u"490000000"_s << u" +33 6 00 00 00 00 "_s << u"+33 6 00 00 00 00"_s;
        // The stored prefix is not the one of the chosen country, so the number is shown whole. A
        // national number typed next gets +33 and loses its blanks: 6 12 34 56 78 becomes
        // +33612345678.
        QTest::newRow("belgian number, France") << qint64(75) << u"+32490000000"_s << u"+32490000000"_s << u"6 12 34 56 78"_s << u"+33612345678"_s;
        // Emptying the field leaves the bare prefix in the record, not an empty text.
        QTest::newRow("emptied") << qint64(22) << u"+32490000000"_s << u"490000000"_s << QString() << u"+32"_s;
        // Country 999 is not in the list, so the Belgian prefix is used: it is cut from the number
        // shown and put before the 1 that is typed.
        QTest::newRow("no country") << qint64(999) << u"+32490000000"_s << u"490000000"_s << u"1"_s << u"+321"_s;
    }
    void phoneInput()
    {
        QFETCH(qint64, countryId);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, storedAfter);
        setUser(1, { { u"phone"_s, stored }, { u"country_id"_s, countryId } });
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The prefix depends on the chosen country, so the list has to be there before the number
        // is read or typed.
        QTRY_VERIFY(!f.state->countries().isEmpty());
        QCOMPARE(f.state->phoneInput(), shown);
        f.state->setPhoneInput(typed);
        QCOMPARE(f.state->text(u"phone"_s), storedAfter);
    }

    void noCountryGivesBelgium()
    {
        setUser(1, { { u"country_id"_s, 999 } });
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        QTRY_VERIFY(!f.state->countries().isEmpty());
        // -1 means that no entry of the list is selected; the flag and the dial code fall back to
        // Belgium all the same.
        QCOMPARE(f.state->countryValue(), -1);
        QCOMPARE(f.state->flagCode(), u"be"_s);
        QCOMPARE(f.state->dialCode(), u"+32"_s);
        // The unknown id stays in the working copy.
        QCOMPARE(f.state->text(u"country_id"_s), u"999"_s);
    }

    void dialCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dial");
        QTest::newRow("FR") << u"FR"_s << u"+33"_s;
        // The country code is matched whatever its case.
        QTest::newRow("lu lower case") << u"lu"_s << u"+352"_s;
        QTest::newRow("NL") << u"NL"_s << u"+31"_s;
        QTest::newRow("DE") << u"DE"_s << u"+49"_s;
        QTest::newRow("GB") << u"GB"_s << u"+44"_s;
        QTest::newRow("US") << u"US"_s << u"+1"_s;
        QTest::newRow("BE") << u"BE"_s << u"+32"_s;
        // A code without an entry of its own gets the Belgian prefix.
        QTest::newRow("other") << u"ES"_s << u"+32"_s;
    }
    void dialCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, dial);
        QCOMPARE(ProfileEditPageState::dialCodeFor(code), dial);
    }

    void usernames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ok");
        QTest::newRow("lower-cased") << u"Alex.B_2"_s << u"alex.b_2"_s << true;
        // The text is stored even when it breaks the rule: at least three characters, and no
        // hyphen as the next case shows. Storing and checking are separate steps, so the user can
        // go on typing.
        QTest::newRow("two characters") << u"ab"_s << u"ab"_s << false;
        QTest::newRow("hyphen") << u"jean-luc"_s << u"jean-luc"_s << false;
        QTest::newRow("three characters") << u"a_1"_s << u"a_1"_s << true;
    }
    void usernames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, ok);
        ProfileEditPageState state;
        state.setUsername(typed);
        QCOMPARE(state.text(u"username"_s), stored);
        // The check gets the stored text, not the typed one. Alex.B_2 is therefore judged as
        // alex.b_2, after the change to lower case.
        QCOMPARE(ProfileEditPageState::usernameOk(state.text(u"username"_s)), ok);
    }

    void businessCardShops_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("searchable");
        // The shop list gets its search field from seven shops on; six and seven are the two sides
        // of that limit.
        QTest::newRow("6 shops") << 6 << false;
        QTest::newRow("7 shops") << 7 << true;
    }
    void businessCardShops()
    {
        QFETCH(int, count);
        QFETCH(bool, searchable);
        // The fault is used here to replace a normal answer, so that the number of shops can be
        // chosen by the test.
        backend().setFault(u"GET"_s, kApi + u"/user/profile/options"_s, Fault::json(200, shopsOptions(count)));
        setUser(1, { { u"vcard_shop_id"_s, 42 } });
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->shops().size(), count);
        QCOMPARE(f.state->vcardSearchable(), searchable);
        // An id that none of the shops has shows the default shop.
        QCOMPARE(f.state->vcardShopValue(), 0);
        f.state->setVcardShop(3);
        QCOMPARE(f.state->vcardShopValue(), 3);
        // 0 is the value the page uses for the default shop. It is not a real id, so the working
        // copy gets null.
        f.state->setVcardShop(0);
        QCOMPARE(f.state->workingJson().value(u"vcard_shop_id"_s), QJsonValue(QJsonValue::Null));
    }

    void deletion_data()
    {
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<bool>("clearPeppol");
        QTest::addColumn<QJsonObject>("body");
        // Lucas has one shop, registered on Peppol; Camille has two.
        QTest::newRow("one shop, box kept") << qint64(2) << false << QJsonObject { { u"current_password"_s, u"secret"_s }, { u"delete_peppol"_s, true } };
        // With one registered shop the key delete_peppol is sent in either case, and clearing the
        // box turns its value to false.
        QTest::newRow("one shop, box cleared") << qint64(2) << true << QJsonObject { { u"current_password"_s, u"secret"_s }, { u"delete_peppol"_s, false } };
        // With two shops there is no single registration to offer, so the key is left out of the
        // request instead of being sent as false.
        QTest::newRow("two shops") << qint64(1) << false << QJsonObject { { u"current_password"_s, u"secret"_s } };
    }
    void deletion()
    {
        QFETCH(qint64, userId);
        QFETCH(bool, clearPeppol);
        QFETCH(QJsonObject, body);
        // The shops' access point, named by its "value".
        backend().data().update(
            u"peppol_settings"_s, 1, QJsonObject { { u"identity"_s, QJsonObject { { u"scheme"_s, u"0208"_s }, { u"value"_s, u"0208:0712345630"_s } } } });
        ProfileFixture f(backend(), prefsPath(), userId);
        QVERIFY(f.start());
        // The Peppol identity is loaded when the preferences tab is shown. Without this wait the
        // form could open before the identifier is known.
        QVERIFY(f.waitFor(SIGNAL(peppolLoaded()), [&] { f.state->setTab(u"preferences"_s); }));
        // Camille, user 1, has two shops and therefore no identifier; Lucas must have one.
        QCOMPARE(f.state->peppolId().isEmpty(), userId == 1);
        backend().setFault(u"POST"_s, kApi + u"/user/delete-account"_s, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        // The form is filled in while the dialog opens, before the prepared answer confirms it. A
        // QCOMPARE that fails in here marks the test as failed but leaves only the lambda, so the
        // password would then stay empty.
        connect(f.state.get(), &ProfileEditPageState::deletionOpened, this, [&](ProfileDeletionForm* form) {
            QCOMPARE(form->peppolId(), f.state->peppolId());
            form->setPassword(u"secret"_s);
            if (clearPeppol)
                form->setDeletePeppol(false);
        });
        m_dialogs.answer = true;
        QVERIFY(f.waitFor(SIGNAL(deletionFinished()), [&] { f.state->deleteAccount(); }));
        const QList<RecordedRequest> posts = sent(u"POST"_s, u"/user/delete-account"_s);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json(), body);
        QVERIFY(toastsContain(u"Compte supprimé."_s));
        // Signing out may end after the deletion has been reported, hence the retry.
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
    }

    void deletionRefusals_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("password");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sent");
        // An invalid QVariant stands for a dialog closed without a choice and false for the cancel
        // button. In both cases the typed password must not lead to a request.
        QTest::newRow("dismissed with a password") << QVariant() << u"secret"_s << Fault() << QString() << false;
        QTest::newRow("cancelled") << QVariant(false) << u"secret"_s << Fault() << QString() << false;
        // Confirmed without a password: the page refuses by itself and nothing is sent.
        QTest::newRow("empty password") << QVariant(true) << QString() << Fault() << u"Mot de passe actuel invalide."_s << false;
        // No fault is set, so the backend compares the password itself and its own refusal is
        // shown.
        QTest::newRow("wrong password") << QVariant(true) << u"pas le bon"_s << Fault() << u"Le mot de passe actuel est incorrect."_s << true;
        // A single blank is not an empty password: it is sent, and the server decides.
        QTest::newRow("refusal in a 200") << QVariant(true) << u" "_s << Fault::raw(200, R"({"success":false,"message":"Compte verrouillé"})")
                                          << u"Compte verrouillé"_s << true;
        QTest::newRow("no answer in time") << QVariant(true) << u"x"_s << Fault::delay(TestLimits::beyond()) << u"Suppression impossible."_s << true;
    }
    void deletionRefusals()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, password);
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        QFETCH(bool, sent);
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        if (fault.delayMs > 0) // the answer comes after the limit
            f.client.setTimeLimits(TestLimits::all(TestLimits::brief));
        // A default Fault has neither body nor delay and stands for no fault, so the backend then
        // keeps its own answer.
        if (!fault.body.isEmpty() || fault.delayMs > 0)
            backend().setFault(u"POST"_s, kApi + u"/user/delete-account"_s, fault);
        connect(f.state.get(), &ProfileEditPageState::deletionOpened, this, [&](ProfileDeletionForm* form) { form->setPassword(password); });
        m_dialogs.answer = answer;
        QVERIFY(f.waitFor(SIGNAL(deletionFinished()), [&] { f.state->deleteAccount(); }));
        // The fetched column named sent hides the member function of that name, so the function is
        // called through this.
        QCOMPARE(this->sent(u"POST"_s, u"/user/delete-account"_s).size(), sent ? 1 : 0);
        QCOMPARE(lastToast(), message);
        QVERIFY(!toastsContain(u"Compte supprimé."_s));
        // A refused or abandoned deletion must leave the user signed in, the timeout included.
        QVERIFY(f.session.state() == SessionState::signedIn);
    }

    void notificationDefaults_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("off");
        // A switch that is missing from the record counts as on, so an empty record gives full
        // counts.
        QTest::newRow("no key") << QJsonObject() << QStringList { u"5 / 5 activée(s)"_s, u"2 / 2 activée(s)"_s, u"4 / 4 activée(s)"_s } << QStringList();
        // The text no and the number 0 turn a switch off, while a word that is not understood
        // leaves it on. new_order takes the first group from 5 to 4 and newsletter the third from
        // 4 to 3.
        QTest::newRow("no, 0 and an unknown word") << QJsonObject { { u"new_order"_s, u"no"_s }, { u"newsletter"_s, 0 },
            { u"peppol_invoice_paid"_s, u"peut-être"_s } }
                                                   << QStringList { u"4 / 5 activée(s)"_s, u"2 / 2 activée(s)"_s, u"3 / 4 activée(s)"_s }
                                                   << QStringList { u"new_order"_s, u"newsletter"_s };
    }
    void notificationDefaults()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, counts);
        QFETCH(QStringList, off);
        setUser(1, record);
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        const QStringList& keys = ProfileEditPageState::notificationKeys();
        // The groups are slices of one list: 5, 2 and 4 keys, 11 in all. Moving a key or adding
        // one in the middle of the list changes which group it is counted in.
        QCOMPARE(f.state->groupCount(keys.mid(0, 5)), counts.at(0));
        QCOMPARE(f.state->groupCount(keys.mid(5, 2)), counts.at(1));
        QCOMPARE(f.state->groupCount(keys.mid(7, 4)), counts.at(2));
        for (const QString& key : keys)
            QCOMPARE(f.state->notificationPrefs().value(key).toBool(), !off.contains(key));
    }

    void notificationSwitchSendsTheWholeMap()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // notificationsIdle is emitted when no request is under way or waiting, so the recorded
        // requests are complete at this point.
        QVERIFY(f.waitFor(SIGNAL(notificationsIdle()), [&] { f.state->toggleNotification(u"newsletter"_s, false); }));
        const QList<RecordedRequest> posts = sent(u"POST"_s, u"/notifications/preferences"_s);
        QCOMPARE(posts.size(), 1);
        const QJsonObject map = posts.first().json();
        // All eleven switches are sent although one changed, each as a JSON boolean.
        QCOMPARE(map.keys().size(), 11);
        for (const QString& key : ProfileEditPageState::notificationKeys())
            QCOMPARE(map.value(key), QJsonValue(key != u"newsletter"_s));
        QCOMPARE(lastToast(), u"Enregistré"_s);
        // A reload keeps the saved switches, and the page opened again reads them from the profile.
        QVERIFY(f.waitFor(SIGNAL(loaded()), [&] { f.state->reload(); }));
        QVERIFY(!f.state->notificationPrefs().value(u"newsletter"_s).toBool());
        // The second page has its own preferences file, so it can know the switch from the backend
        // alone.
        ProfileFixture again(backend(), prefsPath());
        QVERIFY(again.start());
        QVERIFY(!again.state->notificationPrefs().value(u"newsletter"_s).toBool());
        QVERIFY(again.state->notificationPrefs().value(u"new_order"_s).toBool());
    }

    void notificationFailureGoesBack_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Préférences verrouillées"})") << u"Préférences verrouillées"_s;
        QTest::newRow("server message") << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur interne"_s } }) << u"Erreur interne"_s;
        QTest::newRow("no answer in time") << Fault::delay(TestLimits::beyond()) << u"Une erreur est survenue. Veuillez réessayer."_s;
    }
    void notificationFailureGoesBack()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // Shortened after the page has opened, so that the profile still loads and the switch
        // request alone runs out of time.
        if (fault.delayMs > 0) // the answer comes after the limit
            f.client.setTimeLimits(TestLimits::all(TestLimits::brief));
        backend().setFault(u"POST"_s, kApi + u"/notifications/preferences"_s, fault);
        f.state->toggleNotification(u"new_invoice"_s, false);
        // The switch moves at once, before the server has answered. This is the state that the
        // failure has to undo.
        QVERIFY(!f.state->notificationPrefs().value(u"new_invoice"_s).toBool());
        // The request was started above, so there is nothing left to run and the action is empty.
        QVERIFY(f.waitFor(SIGNAL(notificationsIdle()), [] {}));
        QVERIFY(f.state->notificationPrefs().value(u"new_invoice"_s).toBool());
        QCOMPARE(lastToast(), message);
    }

    void rapidSwitchesReachTheBackendInOrder()
    {
        ProfileFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The first request answers late; two more changes meanwhile go out together, after it.
        backend().setFault(u"POST"_s, kApi + u"/notifications/preferences"_s, delayedOnce(400));
        // Created before the first switch, so that the signal cannot come before anyone listens.
        QSignalSpy idle(f.state.get(), &ProfileEditPageState::notificationsIdle);
        // This request leaves at once with newsletter off and new_order still on. The two changes
        // below find it under way and wait, so they are sent as one map with newsletter on again
        // and new_order off.
        f.state->toggleNotification(u"newsletter"_s, false);
        f.state->toggleNotification(u"new_order"_s, false);
        f.state->toggleNotification(u"newsletter"_s, true);
        QVERIFY(idle.wait(10000));
        const QList<RecordedRequest> posts = sent(u"POST"_s, u"/notifications/preferences"_s);
        // Three changes give two requests. Sending each one separately could let an older map
        // arrive last and overwrite a newer one.
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts.at(0).json().value(u"newsletter"_s), QJsonValue(false));
        QCOMPARE(posts.at(0).json().value(u"new_order"_s), QJsonValue(true));
        QCOMPARE(posts.at(1).json().value(u"newsletter"_s), QJsonValue(true));
        QCOMPARE(posts.at(1).json().value(u"new_order"_s), QJsonValue(false));
        // The backend keeps the switches by user id. What is stored has to match the last change
        // made, not the first.
        const QJsonObject stored = backend().data().value(u"notification_preferences"_s).toObject().value(u"1"_s).toObject();
        QCOMPARE(stored.value(u"newsletter"_s), QJsonValue(true));
    }

    void tourHandleShowsTabs()
    {
        ProfileFixture f(backend(), prefsPath());
        // Before the page starts the handle does nothing.
        f.state->demoHandle()->showTab(u"security"_s);
        // The tab is still the default one, so a tour that acts too early changes nothing.
        QCOMPARE(f.state->tab(), u"personal"_s);
        QVERIFY(f.start());
        QSignalSpy tabs(f.state.get(), &ProfileEditPageState::tabChanged);
        // An unknown name and the tab already shown are both ignored, without a tabChanged signal.
        f.state->demoHandle()->showTab(u"unknown"_s);
        f.state->demoHandle()->showTab(u"personal"_s);
        QCOMPARE(tabs.size(), 0);
        f.state->demoHandle()->showTab(u"preferences"_s);
        QCOMPARE(f.state->tab(), u"preferences"_s);
    }
};

// The generated moc code names the class with its namespace, so its include stands after the
// closing brace.
ORVANTIS_TEST_MAIN(TestProfilePage)
} // namespace tst_profile_page
#include "tst_profile_page.moc"
