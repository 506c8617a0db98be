// The mail server section (provider detection, SPF check against the stand-in's resolver) and the Peppol section
// (its states, automatic import, and the registration and deletion requests) over the stand-in.

#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "features/settings/smtp/peppol_section_state.h"
#include "features/settings/smtp/smtp_section_state.h"
#include "qml_scene.h"
#include "settings_section_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace smtp_peppol_cases {

/** The mail server section (the state, with its context from the start) and the Peppol section, on one controller. */
struct Fixture : SettingsSectionFixture<SmtpSectionState> {
    // As a member of the derived struct it is destroyed before the base's context and controller,
    // whose addresses it receives.
    PeppolSectionState peppol;

    // The mail server state gets its context here, but the Peppol section gets just its
    // controller. Its context would start the first load, and the tests still have to set records,
    // faults or shop values before that load.
    Fixture(StandInBackend& backend, const QString& prefsPath, qint64 userId = 1)
        : SettingsSectionFixture(backend, prefsPath, userId)
    {
        state->setContext(&context);
        state->setController(&controller);
        peppol.setController(&controller);
        // The SPF check asks this address under /resolve, so pointing it at the test backend keeps
        // the DNS question local and lets the tests count and inspect it.
        state->setResolverUrl(backend.origin());
        state->setIncludeDomain(u"spf.orvantis.be"_s);
    }
    /** The Peppol section gets its context, which starts its first load; whether that load ended within five seconds. */
    bool openPeppol()
    {
        // True means that loading ended, not that it succeeded: a refused load also returns true,
        // so callers look at hasError() themselves. After a 401 the section keeps loading() set
        // and this would return false, which is why loadUnauthorizedEndsSession calls setContext
        // directly.
        peppol.setContext(&context);
        return QTest::qWaitFor([this] { return !peppol.loading(); }, 5000);
    }
};

} // namespace smtp_peppol_cases

using namespace smtp_peppol_cases;

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. init() and cleanup() run around every row, not just around every
// function. The backend, the overlay host and the toast host are shared by the whole run, while
// each test builds its own Fixture. Dialog tests follow one path: trigger the action, take the
// dialog from nextDialog(), answer it, then wait for the section's state to change.
class TestSmtpPeppolSections : public QObject {
    Q_OBJECT

private:
    // One server serves all tests, so anything a test leaves in it (faults, recorded requests, the
    // changed Peppol record) reaches the next test unless init() resets it.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Numbers the preference files, so that two fixtures never start from the same stored
    // preferences.
    int m_prefs = 0;
    QObject m_toastHost;
    // Held by pointer so that cleanupTestCase() can destroy the scene after its root is detached
    // from the overlays.
    std::unique_ptr<QmlScene> m_scene;
    // QPointer turns null when a request is destroyed, so an entry that died unanswered can be
    // tested before use.
    QList<QPointer<ZvOverlayRequest>> m_dialogs; // opened, left for the test to close
    // Snapshot of the Peppol record of shop 1, taken before any test changes it and written back
    // by init().
    QJsonObject m_peppolShop1;

    // Every call gives a new path, the first being prefs1.ini, so call it once per fixture and
    // don't expect the same file twice.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Makes a file of exactly the given size by resizing it, without writing content; the file is
    // closed when the QFile goes out of scope. If it can't be opened or resized the path comes
    // back empty.
    QString fileOf(const QString& name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return QString();
        return path;
    }
    // Changes the backend's record and not a section already loaded, so it has to come before
    // openPeppol(). The next init() restores the values.
    void setPeppol(const QJsonObject& changes) { m_backend.data().update(u"peppol_settings"_s, 1, changes); }
    // Waits up to five seconds for a dialog and removes the oldest one from the list. The caller
    // then has to close or dismiss it, because cleanup() no longer sees it. A time-out gives null,
    // so each caller verifies the pointer first.
    QPointer<ZvOverlayRequest> nextDialog()
    {
        if (!QTest::qWaitFor([this] { return !m_dialogs.isEmpty(); }, 5000))
            return nullptr;
        return m_dialogs.takeFirst();
    }
    // Adds the mobile API prefix to the path. The resolver's /resolve lies outside that prefix, so
    // the SPF tests ask m_backend directly.
    QList<RecordedRequest> requestsTo(const QString& method, const QString& path) { return m_backend.requestsTo(method, u"/api/mobile"_s + path); }

private Q_SLOTS:
    void initTestCase()
    {
        // The server has to run before the first Fixture, which is built on it and takes its
        // origin as resolver address.
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
        m_scene = std::make_unique<QmlScene>(1280, 800);
        QVERIFY(m_scene->load("import QtQuick\nItem { width: 1280; height: 800 }"));
        // The overlays need a loaded scene, as its root item is their host; attaching comes after
        // load() for that reason.
        ZvOverlays::instance()->attachHost(m_scene->root());
        // Requests are collected from the signal, so a dialog that opens before the test starts
        // waiting for it isn't missed.
        connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [this](ZvOverlayRequest* request) { m_dialogs.append(request); });
        m_peppolShop1 = m_backend.data().record(u"peppol_settings"_s, 1);
        // An empty snapshot would leave init() with nothing to restore, and the Peppol tests would
        // then depend on their order.
        QVERIFY(!m_peppolShop1.isEmpty());
    }
    void cleanupTestCase()
    {
        // Both hosts are detached while they still exist. Resetting the scene first would destroy
        // the root item while the overlays still hold it as their host.
        ZvOverlays::instance()->detachHost(m_scene->root());
        ZvToasts::instance()->detachHost(&m_toastHost);
        m_scene.reset();
    }
    void init()
    {
        m_backend.clearFaults();
        // Many tests compare exact request counts, so the log has to start empty for every row.
        m_backend.clearRequests();
        m_dialogs.clear();
        // Undoes setPeppol() from the row before, for example an identity set to null, which
        // deletion() needs to find present.
        m_backend.data().update(u"peppol_settings"_s, 1, m_peppolShop1);
    }
    void cleanup()
    {
        // The list is emptied before the loop, so a dismissal that touches m_dialogs can't disturb
        // the iteration. This also runs after a failed check, when a test may have returned with
        // its dialog still open. Null or finished entries are skipped.
        for (const QPointer<ZvOverlayRequest>& request : std::exchange(m_dialogs, {}))
            if (request && !request->isDone())
                request->dismiss();
    }

    // ---- mail server ----

    void providers_data()
    {
        QTest::addColumn<QString>("typed");
        // An empty provider means that no badge is shown.
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("encryption");
        // Each row starts from port 2525 and no encryption.
        QTest::newRow("Gmail, capitals and a trailing space") << u"SMTP.Gmail.com "_s << u"Gmail"_s << u"587"_s << u"tls"_s;
        QTest::newRow("Gmail's bare domain") << u"gmail.com"_s << u"Gmail"_s << u"587"_s << u"tls"_s;
        QTest::newRow("OVH over SSL") << u"ssl0.ovh.net"_s << u"OVH"_s << u"465"_s << u"ssl"_s;
        // The leading spaces are ignored, as the trailing one is in the first row: the typed host
        // is trimmed at both ends before the match.
        QTest::newRow("iPage") << u"  smtp.ipage.com"_s << u"iPage"_s << u"465"_s << u"ssl"_s;
        QTest::newRow("Brevo's former name") << u"smtp-relay.sendinblue.com"_s << u"Brevo"_s << u"587"_s << u"tls"_s;
        QTest::newRow("unknown keeps port and encryption") << u"mail.example.be"_s << QString() << u"2525"_s << u"none"_s;
        // Only the ends are trimmed. If inner spaces were removed too, this text would become
        // smtp.gmail.com and wrongly give a badge.
        QTest::newRow("inner space is no match") << u"smtp. gmail.com"_s << QString() << u"2525"_s << u"none"_s;
    }
    void providers()
    {
        QFETCH(QString, typed);
        SmtpSectionState smtp;
        smtp.setHost(u"smtp.gmail.com"_s); // a badge first: a later miss must clear it
        // These two come after the first setHost() because a recognised host fills in port and
        // encryption itself. For the OVH row the port goes 587, 2525, 465; for an unknown host it
        // stops at 2525, which shows that a miss leaves the typed values alone.
        smtp.setPort(u"2525"_s);
        smtp.setEncryption(u"none"_s);
        smtp.setHost(typed);
        QTEST(smtp.provider(), "provider");
        QTEST(smtp.port(), "port");
        QTEST(smtp.encryption(), "encryption");
    }

    void portKeepsDigits()
    {
        SmtpSectionState smtp;
        // Characters that aren't digits are dropped wherever they stand, so "5a8 7" loses the
        // letter and the space and becomes 587.
        smtp.setPort(u"5a8 7"_s);
        QCOMPARE(smtp.port(), u"587"_s);
    }

    // As long as nothing was typed, the sender fields follow the shop's name and email, through a
    // change and through null, which reads as empty. Once an address is typed, a later change of
    // the shop's email no longer replaces it.
    void sendersStartFromTheShop()
    {
        Fixture f(m_backend, prefsPath());
        // The section is built before the shop's settings come in: its fields hear them come.
        QCOMPARE(f.state->fromName(), QString());
        // The spy is set before the shop loads, so it catches the notification that lets bound
        // fields refresh when the values arrive.
        QSignalSpy told(f.state.get(), &SmtpSectionState::changed);
        QVERIFY(f.loadShop());
        QVERIFY(!told.isEmpty());
        QVERIFY(!f.state->fromName().isEmpty());
        QCOMPARE(f.state->fromName(), f.controller.text(u"name"_s));
        QCOMPARE(f.state->fromEmail(), u"contact@studio-dubois.be"_s);
        f.set(u"name"_s, QJsonValue());
        f.set(u"email"_s, QJsonValue());
        QCOMPARE(f.state->fromName(), QString());
        QCOMPARE(f.state->fromEmail(), QString());
        f.state->setFromEmail(u"typed@x.be"_s);
        f.set(u"email"_s, u"other@x.be"_s);
        QCOMPARE(f.state->fromEmail(), u"typed@x.be"_s);
    }

    // The web front end's own section, and the Peppol footer's inbox; the copy buttons confirm with a toast.
    void linksAndCopies()
    {
        Fixture f(m_backend, prefsPath());
        f.state->openWeb();
        QCOMPARE(f.opener.opened.size(), 1);
        // The host part depends on the configuration, so just the end of the address is compared;
        // the fragment leads the page to its mail server part.
        QVERIFY2(f.opener.opened.first().toString().endsWith(u"/settings/shop/edit#smtp"_s), qPrintable(f.opener.opened.first().toString()));
        f.state->copyRecommended();
        QCOMPARE(lastToastMessage(), u"Copié"_s);
        // A section without its controller loads nothing.
        PeppolSectionState peppol;
        // A context normally starts the load. Here no controller was set, so the section can
        // navigate but sends no request, as the last check confirms.
        peppol.setContext(&f.context);
        peppol.openDocumentation();
        QCOMPARE(f.lastLocation(), u"/peppol/inbox"_s);
        // Covers the whole test: opening the web page, copying and navigating made no backend
        // request either.
        QVERIFY(m_backend.requests().isEmpty());
    }

    // These rows give the parser a raw DNS-over-HTTPS answer without any network. The expected
    // hint tells the cases apart: the full recommended record when no SPF record was found, a
    // request to add the include when one was found without it, a specific error when the record
    // breaks a limit, and nothing on success.
    void spfOutcome_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("hint");
        const QString recommended = u"v=spf1 include:spf.orvantis.be ~all"_s;
        // DNS status 3 means that the name doesn't exist. The answer then has no Answer list,
        // which counts as "no record" and not as a failed check.
        QTest::newRow("no Answer") << "{\"Status\":3}"_ba << false << QString() << recommended;
        // The include is present, but a TXT text counts as SPF only if it begins with the version
        // tag; here "x " stands before it.
        QTest::newRow("no v=spf1 start") << "{\"Answer\":[{\"data\":\"\\\"x v=spf1 include:spf.orvantis.be\\\"\"}]}"_ba << false << QString() << recommended;
        // A long TXT record arrives as several quoted strings, which are joined with nothing
        // between them. The space after v=spf1 comes from inside the first string; a separator
        // added by the join would break the row that splits inside the domain.
        QTest::newRow("split strings joined") << "{\"Answer\":[{\"data\":\"\\\"v=spf1 \\\" \\\"include:spf.orvantis.be ~all\\\"\"}]}"_ba << true
                                              << u"v=spf1 include:spf.orvantis.be ~all"_s << QString();
        const QString add = u"Ajoutez \"include:spf.orvantis.be\" dans votre SPF."_s;
        // The text holds "spf.orvantis.be" as part of _spf.orvantis.be, so a plain substring
        // search would pass it. The domain has to match as a whole name.
        QTest::newRow("include inside another mechanism")
            << "{\"Answer\":[{\"data\":\"v=spf1 redirect=_spf.orvantis.be\"}]}"_ba << false << u"v=spf1 redirect=_spf.orvantis.be"_s << add;
        QTest::newRow("a domain that ends with it") << "{\"Answer\":[{\"data\":\"v=spf1 include:evilspf.orvantis.be ~all\"}]}"_ba << false
                                                    << u"v=spf1 include:evilspf.orvantis.be ~all"_s << add;
        QTest::newRow("a domain that starts with it") << "{\"Answer\":[{\"data\":\"v=spf1 include:spf.orvantis.be.evil.net ~all\"}]}"_ba << false
                                                      << u"v=spf1 include:spf.orvantis.be.evil.net ~all"_s << add;
        // SPF is read from left to right and "all" matches every sender, so a mechanism behind it
        // is never reached.
        QTest::newRow("after all") << "{\"Answer\":[{\"data\":\"v=spf1 -all include:spf.orvantis.be\"}]}"_ba << false
                                   << u"v=spf1 -all include:spf.orvantis.be"_s << add;
        // The minus sign turns a match into a fail: this record names the domain in order to
        // reject its senders.
        QTest::newRow("failing qualifier") << "{\"Answer\":[{\"data\":\"v=spf1 -include:spf.orvantis.be ~all\"}]}"_ba << false
                                           << u"v=spf1 -include:spf.orvantis.be ~all"_s << add;
        // The tag has to be followed by a space or the end, otherwise v=spf10 would be read as
        // v=spf1 with something behind it.
        QTest::newRow("another version tag") << "{\"Answer\":[{\"data\":\"v=spf10 include:spf.orvantis.be ~all\"}]}"_ba << false << QString() << recommended;
        // The cut falls in the middle of a name: "spf.orv" and "antis.be" give spf.orvantis.be
        // again only when joined directly.
        QTest::newRow("split inside the domain") << "{\"Answer\":[{\"data\":\"\\\"v=spf1 include:spf.orv\\\" \\\"antis.be ~all\\\"\"}]}"_ba << true
                                                 << u"v=spf1 include:spf.orvantis.be ~all"_s << QString();
        // The plus sign is SPF's default qualifier, names ignore case, and one final dot just
        // marks the DNS root. The comparison allows for all three, yet the record is returned
        // exactly as published.
        QTest::newRow("passing qualifier, capitals, a final dot")
            << "{\"Answer\":[{\"data\":\"V=SPF1 +Include:SPF.Orvantis.be. ~all\"}]}"_ba << true << u"V=SPF1 +Include:SPF.Orvantis.be. ~all"_s << QString();
        // A redirect takes over when no mechanism matches. Nothing else stands in this record, so
        // the other domain's policy decides and the check passes.
        QTest::newRow("a redirect to it hands it the check")
            << "{\"Answer\":[{\"data\":\"v=spf1 redirect=spf.orvantis.be\"}]}"_ba << true << u"v=spf1 redirect=spf.orvantis.be"_s << QString();
        // SPF ignores redirect= whenever the record has an "all", even if the redirect is written
        // correctly.
        QTest::newRow("a redirect beside all is not followed")
            << "{\"Answer\":[{\"data\":\"v=spf1 ~all redirect=spf.orvantis.be\"}]}"_ba << false << u"v=spf1 ~all redirect=spf.orvantis.be"_s << add;
        // One trailing dot is accepted, but two leave an empty label between them, which isn't a
        // valid name. Stripping every final dot would wrongly pass this row.
        QTest::newRow("an empty label is no domain") << "{\"Answer\":[{\"data\":\"v=spf1 include:spf.orvantis.be.. ~all\"}]}"_ba << false
                                                     << u"v=spf1 include:spf.orvantis.be.. ~all"_s << add;
        // The number and the object without data are skipped rather than failing the check. The
        // first SPF text then decides, so the include in the last element isn't considered.
        QTest::newRow("first record wins, odd elements skipped")
            << "{\"Answer\":[1,{\"type\":16},{\"data\":\"v=spf1 -all\"},{\"data\":\"v=spf1 include:spf.orvantis.be\"}]}"_ba << false << u"v=spf1 -all"_s
            << u"Ajoutez \"include:spf.orvantis.be\" dans votre SPF."_s;
        // A permanent error of the record is no pass: more than ten DNS lookups by the time the include domain is
        // reached, or two redirects.
        const QString lookups = u"Votre SPF demande plus de 10 recherches DNS (include:, a, mx, ptr, exists, redirect=) : réduisez-les."_s;
        // The text goes into the JSON unescaped, so it must not contain quotes or backslashes.
        const auto record = [](const QString& text) -> QByteArray { return "{\"Answer\":[{\"data\":\"" + text.toUtf8() + "\"}]}"; };
        // Exactly nine terms that cost a DNS lookup: a, mx, include:a, include:b, exists, ptr,
        // a:d, mx:e and include:f. The rows below add one or two more to land on either side of
        // the limit of ten; changing this text shifts all of them.
        const QString nine = u"v=spf1 a mx include:a.example include:b.example exists:%{i}.c.example ptr a:d.example mx:e.example/24 include:f.example"_s;
        // Nine lookups and the include make ten, which is still allowed.
        QTest::newRow("include as the tenth lookup") << record(nine + u" include:spf.orvantis.be ~all"_s) << true << nine + u" include:spf.orvantis.be ~all"_s
                                                     << QString();
        // The qualifier makes no difference to the cost: ?include is the tenth lookup, so the
        // wanted include becomes the eleventh.
        QTest::newRow("include as the eleventh lookup") << record(nine + u" ?include:g.example include:spf.orvantis.be ~all"_s) << false
                                                        << nine + u" ?include:g.example include:spf.orvantis.be ~all"_s << lookups;
        QTest::newRow("redirect as the tenth lookup") << record(nine + u" redirect=spf.orvantis.be"_s) << true << nine + u" redirect=spf.orvantis.be"_s
                                                      << QString();
        // ip4 needs no DNS lookup and isn't counted, while -a is the tenth, which leaves the
        // redirect as the eleventh.
        QTest::newRow("redirect as the eleventh lookup")
            << record(nine + u" ip4:192.0.2.1 -a redirect=spf.orvantis.be"_s) << false << nine + u" ip4:192.0.2.1 -a redirect=spf.orvantis.be"_s << lookups;
        const QString twice = u"Votre SPF contient plusieurs redirect= : n'en gardez qu'un."_s;
        // Both redirects name the right domain, yet the duplicate alone makes the record invalid.
        QTest::newRow("two redirects") << record(u"v=spf1 redirect=spf.orvantis.be redirect=spf.orvantis.be"_s) << false
                                       << u"v=spf1 redirect=spf.orvantis.be redirect=spf.orvantis.be"_s << twice;
        // The include would pass by itself, and "all" would make a single redirect irrelevant, but
        // the duplicate is an error of the whole record and is reported first. Modifier names
        // ignore case, so "Redirect=" counts.
        QTest::newRow("two redirects beside an include") << record(u"v=spf1 include:spf.orvantis.be Redirect=x.example ~all redirect=y.example"_s) << false
                                                         << u"v=spf1 include:spf.orvantis.be Redirect=x.example ~all redirect=y.example"_s << twice;
    }
    void spfOutcome()
    {
        QFETCH(QByteArray, body);
        const SpfCheckResult result = SmtpSectionState::spfOutcome(u"x.be"_s, body, u"spf.orvantis.be"_s);
        QTEST(result.ok, "ok");
        QTEST(result.record, "record");
        QTEST(result.hint, "hint");
    }

    void spfChecks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("record");
        // The address is trimmed, and its domain is lowercased before it is asked and shown.
        QTest::newRow("with the include") << u" Contact@Studio-Dubois.BE "_s << u"SPF configuré correctement pour studio-dubois.be."_s << true
                                          << u"v=spf1 include:spf.orvantis.be ~all"_s;
        QTest::newRow("without the include") << u"a@lesbocauxdecamille.be"_s << u"SPF trouvé mais sans include:spf.orvantis.be."_s << false
                                             << u"v=spf1 include:_spf.mailhost.example -all"_s;
        // The part before @ isn't needed for an SPF question, so it may be empty. The record is
        // stored in several strings and is expected joined.
        QTest::newRow("split strings, nothing before @") << u"@atelier-lefevre.fr"_s << u"SPF configuré correctement pour atelier-lefevre.fr."_s << true
                                                         << u"v=spf1 include:_spf.mailhost.example include:spf.orvantis.be ~all"_s;
        // A domain with other TXT records and a domain that doesn't exist give the same message,
        // since neither has an SPF record.
        QTest::newRow("TXT without SPF") << u"a@sans-spf.be"_s << u"Aucun enregistrement SPF trouvé pour sans-spf.be."_s << false << QString();
        QTest::newRow("no such domain") << u"a@b@nowhere.example"_s << u"Aucun enregistrement SPF trouvé pour nowhere.example."_s << false << QString();
    }
    // The whole check against the test backend: one TXT question, then a verdict that the panel
    // can show. The message, the result and the record all come from that one answer.
    void spfChecks()
    {
        QFETCH(QString, email);
        Fixture f(m_backend, prefsPath());
        f.state->setFromEmail(email);
        await(f.state->checkSpfNow());
        QVERIFY(f.state->hasSpf());
        QVERIFY(!f.state->checkingSpf());
        QTEST(f.state->spfMessage(), "message");
        QTEST(f.state->spfOk(), "ok");
        QTEST(f.state->spfRecord(), "record");
        const QList<RecordedRequest> asked = m_backend.requestsTo(u"GET"_s, u"/resolve"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue(u"type"), u"TXT"_s);
        // The resolver isn't part of the shop's API, so the question must go out without the
        // session's authorization header.
        QVERIFY(asked.first().header(u"authorization").isEmpty());
        // The form itself never reaches the backend.
        for (const RecordedRequest& request : m_backend.requests())
            QVERIFY2(!request.path.startsWith(u"/api/"_s), qPrintable(request.path));
    }

    // A verdict belongs to the sender address it checked: once the address changes the panel shows none (until a new
    // check), and it comes back with that address.
    void spfVerdictFollowsTheSender_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("shown");
        QTest::newRow("another domain") << u"a@lesbocauxdecamille.be"_s << false;
        // The domain and therefore the SPF record are the same, yet the verdict is hidden: it is
        // tied to the full address, not to its domain.
        QTest::newRow("another address of the domain") << u"compta@studio-dubois.be"_s << false;
        QTest::newRow("emptied") << QString() << false;
        QTest::newRow("the same address") << u"contact@studio-dubois.be"_s << true;
    }
    void spfVerdictFollowsTheSender()
    {
        QFETCH(QString, after);
        QFETCH(bool, shown);
        Fixture f(m_backend, prefsPath());
        f.state->setFromEmail(u"contact@studio-dubois.be"_s);
        await(f.state->checkSpfNow());
        QVERIFY(f.state->spfOk());
        f.state->setFromEmail(after);
        QCOMPARE(f.state->hasSpf(), shown);
        QCOMPARE(f.state->spfOk(), shown);
        QCOMPARE(f.state->spfMessage().isEmpty(), !shown);
        QCOMPARE(f.state->spfRecord().isEmpty(), !shown);
        // No check is started here, so the verdict that returns is the one kept from before.
        f.state->setFromEmail(u"contact@studio-dubois.be"_s);
        QVERIFY(f.state->spfOk());
    }

    void spfDomainSentEncoded()
    {
        Fixture f(m_backend, prefsPath());
        // Everything after @ is taken as the domain, including the ampersand. Unencoded it would
        // end the name parameter and add a second type to the query; encoded, the server reads
        // back the whole lowercased text as the name and TXT as the type.
        f.state->setFromEmail(u"a@x.be&type=NAPTR"_s);
        await(f.state->checkSpfNow());
        const QList<RecordedRequest> asked = m_backend.requestsTo(u"GET"_s, u"/resolve"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue(u"name"), u"x.be&type=naptr"_s);
        QCOMPARE(asked.first().queryValue(u"type"), u"TXT"_s);
    }

    // These are failures to get an answer, which must stay distinct from "no SPF record": the user
    // would otherwise be told to publish a record that may already exist.
    void spfUnavailable_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("closed");
        QTest::newRow("not JSON") << "<html>"_ba << 0 << false;
        // A missing Answer means no record, but an Answer of the wrong type means that the reply
        // can't be understood.
        QTest::newRow("Answer not a list") << "{\"Answer\":{}}"_ba << 0 << false;
        // 1,048,577 bytes, one more than 1 MiB.
        QTest::newRow("past 1 MiB") << QByteArray(1024 * 1024 + 1, ' ') << 0 << false;
        // If this body arrived in time it would read as "no record", so the message expected below
        // shows that the time limit ended the check.
        QTest::newRow("time-out") << "{}"_ba << TestLimits::beyond(300ms) << false;
        QTest::newRow("connection refused") << "{}"_ba << 0 << true;
    }
    void spfUnavailable()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, delay);
        QFETCH(bool, closed);
        Fault fault = Fault::raw(200, body);
        fault.delayMs = delay;
        m_backend.setFault(u"GET"_s, u"/resolve"_s, fault);
        Fixture f(m_backend, prefsPath());
        // The short limit applies to the delayed row alone. The other rows get a generous one, so
        // that they fail for their own reason and not because the machine is slow.
        f.state->setTimeLimit(delay > 0 ? 300ms : TestLimits::generous);
        // Replaces the address set by the Fixture with a local port where nothing is expected to
        // listen. The fault set above plays no part in this row.
        if (closed)
            f.state->setResolverUrl(u"http://127.0.0.1:1"_s);
        f.state->setFromEmail(u"a@studio-dubois.be"_s);
        await(f.state->checkSpfNow());
        QCOMPARE(f.state->spfMessage(), u"Vérification SPF impossible pour le moment."_s);
        QVERIFY(!f.state->spfOk());
        QVERIFY(f.state->spfRecord().isEmpty());
        QVERIFY(!f.state->checkingSpf());
    }

    void spfRefusedBeforeAsking_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("no @") << u"contact.studio-dubois.be"_s;
        // The space after @ is trimmed, which leaves no domain to ask.
        QTest::newRow("nothing after @") << u"contact@ "_s;
        QTest::newRow("empty") << u"   "_s;
    }
    // Without a domain the check stops before any request: a toast asks for the address, no
    // verdict is stored and the busy flag isn't left on.
    void spfRefusedBeforeAsking()
    {
        QFETCH(QString, email);
        Fixture f(m_backend, prefsPath());
        f.state->setFromEmail(email);
        await(f.state->checkSpfNow());
        QCOMPARE(lastToastMessage(), u"Renseignez d'abord l'email d'expéditeur."_s);
        QVERIFY(!f.state->hasSpf());
        QVERIFY(!f.state->checkingSpf());
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/resolve"_s).isEmpty());
    }

    // A second check while one runs asks nothing; a check that ends after the section left changes nothing.
    void oneCheckAtATime()
    {
        // The delay keeps the first check running while the second call is made; an immediate
        // answer could end it before then.
        m_backend.setFault(u"GET"_s, u"/resolve"_s, Fault::delay(300));
        auto f = std::make_unique<Fixture>(m_backend, prefsPath());
        f->state->setFromEmail(u"a@studio-dubois.be"_s);
        f->state->checkSpf();
        QVERIFY(f->state->checkingSpf());
        f->state->checkSpf();
        // The request reaches the server after checkSpf() has returned, so the count is awaited.
        // It has to be exactly one.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, u"/resolve"_s).size(), 1);
        QTRY_VERIFY(!f->state->checkingSpf());
        // The second call neither cancelled the first check nor lost its result.
        QVERIFY(f->state->spfOk());

        // A bare state with just a resolver, the network manager and an address, so it can be
        // destroyed on its own. The manager belongs to the fixture, which has to outlive the
        // reply.
        auto gone = std::make_unique<SmtpSectionState>();
        gone->setResolverUrl(m_backend.origin());
        gone->setNetwork(f->client.network());
        gone->setFromEmail(u"a@studio-dubois.be"_s);
        QSignalSpy finished(f->client.network(), &QNetworkAccessManager::finished);
        gone->checkSpf();
        QVERIFY(gone->checkingSpf());
        gone.reset();
        // wait() needs a signal emitted after this point, so the reply ends when the state is
        // already gone. A callback that still used the state would do so here.
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/resolve"_s).size(), 2);
    }

    // ---- Peppol ----

    void peppolStates_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QJsonValue>("fullId");
        QTest::addColumn<bool>("identity");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("identifier");
        // Both null: the shop isn't registered and has asked for nothing.
        const QJsonObject none { { u"identity"_s, QJsonValue() }, { u"pending_request"_s, QJsonValue() } };
        QTest::newRow("no identity") << none << QJsonValue() << false << false << false << QString() << QString();
        // The time is in the middle of the UTC day, so the date shown stays the 5th in European
        // time zones.
        QTest::newRow("pending") << QJsonObject { { u"identity"_s, QJsonValue() },
            { u"pending_request"_s, QJsonObject { { u"status"_s, u"pending"_s }, { u"created_at"_s, u"2026-03-05T10:00:00Z"_s } } } }
                                 << QJsonValue() << false << true << false << u"Demande envoyée le 05/03/2026"_s << QString();
        // A date that can't be parsed leaves the text empty but doesn't hide the pending request.
        // It has no type either, and counts as a registration under review.
        QTest::newRow("pending without a date") << QJsonObject { { u"identity"_s, QJsonValue() },
            { u"pending_request"_s, QJsonObject { { u"created_at"_s, u"soon"_s } } } }
                                                << QJsonValue() << false << true << false << QString() << QString();
        // The type alone separates the two kinds of request: "delete" sets deletePending and
        // leaves reviewPending off, even without an identity.
        QTest::newRow("deletion pending without identity")
            << QJsonObject { { u"identity"_s, QJsonValue() }, { u"pending_request"_s, QJsonObject { { u"type"_s, u"delete"_s } } } } << QJsonValue() << false
            << false << true << QString() << QString();
        // Two identifiers are available here, and the identity's own value wins over the shop's
        // peppol_full_id.
        QTest::newRow("identity with value") << QJsonObject { { u"identity"_s, QJsonObject { { u"value"_s, u"0208:0712345630"_s } } } }
                                             << QJsonValue(u"9925:x"_s) << true << false << false << QString() << u"0208:0712345630"_s;
        QTest::newRow("identity without value: the shop's id")
            << QJsonObject { { u"identity"_s, QJsonObject { { u"scheme"_s, u"0208"_s } } } } << QJsonValue(u"0208:0712345630"_s) << true << false << false
            << QString() << u"0208:0712345630"_s;
        // An empty object still counts as an identity; only its identifier is empty.
        QTest::newRow("identity without value or id") << QJsonObject { { u"identity"_s, QJsonObject {} } } << QJsonValue() << true << false << false
                                                      << QString() << QString();
        QTest::newRow("identity, deletion pending") << QJsonObject { { u"identity"_s, QJsonObject { { u"value"_s, u"0208:1"_s } } },
            { u"pending_request"_s, QJsonObject { { u"type"_s, u"delete"_s } } } }
                                                    << QJsonValue() << true << false << true << QString() << u"0208:1"_s;
    }
    void peppolStates()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QJsonValue, fullId);
        setPeppol(changes);
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        // Set after loadShop(), which would overwrite it, and before the section opens.
        f.set(u"peppol_full_id"_s, fullId);
        QVERIFY(f.openPeppol());
        QVERIFY(!f.peppol.loading());
        QVERIFY(!f.peppol.hasError());
        QTEST(f.peppol.hasIdentity(), "identity");
        QTEST(f.peppol.reviewPending(), "review");
        QTEST(f.peppol.deletePending(), "deleting");
        QTEST(f.peppol.pendingSince(), "since");
        QTEST(f.peppol.identifier(), "identifier");
    }

    void receivableChips_data()
    {
        QTest::addColumn<QJsonValue>("receivable");
        QTest::addColumn<bool>("reception");
        QTest::addColumn<QStringList>("chips");
        // The backend lists the order first, but the chips keep the section's own order, with the
        // invoice first.
        QTest::newRow("fixed order") << QJsonValue(QJsonArray { u"order"_s, u"invoice"_s }) << true << QStringList { u"Facture"_s, u"Commande"_s };
        // An entry may be an object with a code or a plain string, and both forms may be mixed in
        // one list.
        QTest::newRow("objects with a code") << QJsonValue(QJsonArray { QJsonObject { { u"code"_s, u"self_billing"_s } }, u"credit_note"_s }) << true
                                             << QStringList { u"Note de crédit"_s, u"Auto-facturation"_s };
        // The kinds are still listed in the record, but with reception off none of them is shown.
        QTest::newRow("reception off") << QJsonValue(QJsonArray { u"invoice"_s }) << false << QStringList {};
        QTest::newRow("unknown kinds") << QJsonValue(QJsonArray { u"catalogue"_s }) << true << QStringList {};
    }
    void receivableChips()
    {
        QFETCH(QJsonValue, receivable);
        QFETCH(bool, reception);
        setPeppol({ { u"receivable_documents"_s, receivable }, { u"reception_enabled"_s, reception } });
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        QTEST(f.peppol.receivableChips(), "chips");
    }

    // Both flags are read from the shop's current values: they change as soon as the controller
    // does, without another load of the Peppol settings. An empty identification counts as
    // missing.
    void frenchBoxAndMissingVat()
    {
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        QVERIFY(!f.peppol.french());
        QVERIFY(!f.peppol.missingVat());
        f.set(u"country_id"_s, 75);
        QVERIFY(f.peppol.french());
        f.set(u"company_identification"_s, u""_s);
        QVERIFY(f.peppol.missingVat());
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("500") << 500 << QJsonValue(QJsonObject { { u"message"_s, u"Panne"_s } }) << u"Panne"_s;
        QTest::newRow("not readable") << 200 << QJsonValue(u"x"_s) << QString();
        // The HTTP status is a success, so the section has to look at the "success" field to
        // notice the refusal.
        QTest::newRow("success false") << 200 << QJsonValue(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Refusé"_s } }) << u"Refusé"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, body);
        QFETCH(QString, error);
        Fixture f(m_backend, prefsPath());
        // The fault has to be in place before openPeppol(), which sends the request.
        m_backend.setFault(u"GET"_s, u"/api/mobile/peppol/settings"_s, Fault::json(status, body));
        QVERIFY(f.openPeppol());
        if (status == 200 && error.isEmpty()) {
            // A string answer is read as {"data": ...}: settings without identity, not an error.
            QVERIFY(!f.peppol.hasError());
            return;
        }
        QVERIFY(f.peppol.hasError());
        QCOMPARE(f.peppol.error(), error);
        // An ordinary failure stays within the section; a 401, tested next, ends the session.
        QVERIFY((f.session.state() == SessionState::signedIn));
    }

    void loadUnauthorizedEndsSession()
    {
        Fixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, u"/api/mobile/peppol/settings"_s, Fault::unauthorized());
        // openPeppol() would wait its full five seconds here, since loading never ends after a
        // 401.
        f.peppol.setContext(&f.context);
        QTRY_VERIFY(!(f.session.state() == SessionState::signedIn));
        // The section stays as it is while the router leaves it.
        QVERIFY(f.peppol.loading());
        QVERIFY(!f.peppol.hasError());
    }

    void autoImport()
    {
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        QVERIFY(f.peppol.autoImportOn());
        QVERIFY(f.peppol.notifyEmailOn());
        QVERIFY(!f.peppol.autoImportDirty());
        f.peppol.setAutoImportOn(false);
        // Dirty means different from the saved flags; nothing has been sent yet.
        QVERIFY(f.peppol.autoImportDirty());
        f.peppol.setNotifyEmailOn(false); // disabled while the import is off
        QVERIFY(f.peppol.notifyEmailOn());
        await(f.peppol.saveAutoImportNow());
        const QList<RecordedRequest> sent = requestsTo(u"POST"_s, u"/peppol/auto-import"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().value(u"auto_import_peppol"_s), QJsonValue(false));
        // The email option still shows as on while the import is off, but it is sent as off,
        // because it has no effect without the import.
        QCOMPARE(sent.first().json().value(u"auto_import_peppol_notify_email"_s), QJsonValue(false));
        QVERIFY(!f.peppol.autoImportOn());
        QVERIFY(!f.peppol.notifyEmailOn());
        QVERIFY(!f.peppol.autoImportDirty());
        QCOMPARE(f.peppol.autoImportNote(), u"Enregistré"_s);
        QCOMPARE(lastToastMessage(), u"Enregistré"_s);
        // Back to the saved flags by hand: nothing to save.
        f.peppol.setAutoImportOn(true);
        // The saved import flag is now off, so on and off again returns to it. Dirty compares
        // values and doesn't remember that something was touched.
        f.peppol.setAutoImportOn(false);
        QVERIFY(!f.peppol.autoImportDirty());
    }

    void autoImportRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("success false") << 200 << QJsonValue(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Option indisponible"_s } })
                                       << u"Option indisponible"_s;
        // Without a message from the backend the section uses its own text, so the toast is never
        // empty.
        QTest::newRow("success false, no message") << 200 << QJsonValue(QJsonObject { { u"success"_s, false } }) << u"Enregistrement impossible."_s;
        QTest::newRow("422") << 422 << QJsonValue(QJsonObject { { u"message"_s, u"Champ invalide"_s } }) << u"Champ invalide"_s;
    }
    void autoImportRefused()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, body);
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        m_backend.setFault(u"POST"_s, u"/api/mobile/peppol/auto-import"_s, Fault::json(status, body));
        f.peppol.setAutoImportOn(false);
        await(f.peppol.saveAutoImportNow());
        QTEST(lastToastMessage(), "toast"); // the failure, no success toast after it
        QVERIFY(f.peppol.autoImportNote().isEmpty());
        QVERIFY(!f.peppol.autoImportOn()); // kept as edited
        QVERIFY(f.peppol.autoImportDirty());
        QVERIFY(!f.peppol.savingAutoImport());
        // The one GET is the load by openPeppol(). A reload after the refusal would replace the
        // user's edit with the saved flags.
        QCOMPARE(requestsTo(u"GET"_s, u"/peppol/settings"_s).size(), 1);
    }

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Sizes are divided by 1024 and rounded to the nearest whole number, halves going up: 1536
        // gives 1.5 and so 2, 512 gives 0.5 and so 1, 100 gives about 0.1 and so 0.
        QTest::newRow("1536") << qint64(1536) << u"2 Ko"_s;
        QTest::newRow("512") << qint64(512) << u"1 Ko"_s;
        QTest::newRow("100") << qint64(100) << u"0 Ko"_s;
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QTEST(PeppolSectionState::sizeText(bytes), "text");
    }

    // The section isn't opened: these lines come from the shop's settings through the controller
    // and need no Peppol load.
    void companyInfo()
    {
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        f.set(u"address"_s, u"Rue Haute 1"_s);
        f.set(u"postcode"_s, QJsonValue());
        f.set(u"city"_s, u""_s);
        f.set(u"phone"_s, u""_s);
        f.set(u"mobile"_s, u"+32 470 00 00 00"_s);
        QVariantList info = f.peppol.companyInfo();
        // The list is read by position: entry 2 is the address and entry 4 the phone. Null
        // postcode and empty city are both left out, with no stray comma or space between street
        // and country.
        QCOMPARE(info.at(2).toMap().value(u"value"_s).toString(), u"Rue Haute 1, "_s + f.controller.countryName());
        // An empty phone falls back to the mobile number; with neither, the line below expects a
        // dash.
        QCOMPARE(info.at(4).toMap().value(u"value"_s).toString(), u"+32 470 00 00 00"_s);
        f.set(u"mobile"_s, QJsonValue());
        f.set(u"address"_s, QJsonValue());
        f.set(u"country_id"_s, QJsonValue());
        info = f.peppol.companyInfo();
        QCOMPARE(info.at(4).toMap().value(u"value"_s).toString(), u"-"_s);
        QCOMPARE(PeppolSectionState::addressLine(QString(), QString(), QString(), QString()), QString());
        // Postcode and city form one part joined by a space, and the parts are separated by
        // commas.
        QCOMPARE(PeppolSectionState::addressLine(u"A"_s, u"1000"_s, u"Bruxelles"_s, u"Belgique"_s), u"A, 1000 Bruxelles, Belgique"_s);
    }

    void requestWithoutFile()
    {
        // A registration can be requested when there is neither an identity nor a request already
        // waiting, so both are cleared first.
        setPeppol({ { u"identity"_s, QJsonValue() }, { u"pending_request"_s, QJsonValue() } });
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        f.peppol.generate();
        QPointer<ZvOverlayRequest> form = nextDialog();
        QVERIFY(form);
        QCOMPARE(form->property("title").toString(), u"Génération de l’identifiant Peppol"_s);
        // Closing with true is the confirmation; the request is sent after that, hence the waiting
        // check below.
        form->close(true);
        QTRY_VERIFY(f.peppol.reviewPending());
        const QList<RecordedRequest> sent = requestsTo(u"POST"_s, u"/peppol/request"_s);
        QCOMPARE(sent.size(), 1);
        // Without a document the request goes out as JSON; with one it becomes multipart, as
        // requestFileSizes shows.
        QVERIFY(sent.first().header(u"content-type").startsWith(u"application/json"_s));
        QCOMPARE(lastToastMessage(), u"Demande d'enregistrement envoyée."_s);
        // The first GET is the opening load, the second the reload that follows an accepted
        // request.
        QCOMPARE(requestsTo(u"GET"_s, u"/peppol/settings"_s).size(), 2);
    }

    void requestFileSizes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        // 5 x 1024 x 1024 = 5,242,880 bytes. The limit itself is accepted and one byte above it is
        // refused.
        QTest::newRow("exactly 5 MB") << qint64(5242880) << true;
        QTest::newRow("one byte more") << qint64(5242881) << false;
    }
    void requestFileSizes()
    {
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        setPeppol({ { u"identity"_s, QJsonValue() }, { u"pending_request"_s, QJsonValue() } });
        Fixture f(m_backend, prefsPath());
        // The path that the replaced file dialog returns when the section asks for a file; it has
        // to be set before pickFileNow().
        f.openDialog.answer = fileOf(u"extrait-%1.pdf"_s.arg(size), size);
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        f.peppol.generate();
        QPointer<ZvOverlayRequest> form = nextDialog();
        QVERIFY(form);
        // The file is picked while the form is open, and stays with the section until the form is
        // confirmed.
        await(f.peppol.pickFileNow());
        QCOMPARE(f.peppol.hasFormFile(), accepted);
        if (!accepted) {
            QCOMPARE(lastToastMessage(), u"Fichier trop volumineux (max 5 MB)"_s);
            form->close(false);
            // The request may already be destroyed once it is closed, so a null pointer counts as
            // done.
            QTRY_VERIFY(form.isNull() || form->isDone());
            QVERIFY(requestsTo(u"POST"_s, u"/peppol/request"_s).isEmpty());
            return;
        }
        QCOMPARE(f.peppol.formFileName(), u"extrait-5242880.pdf"_s);
        // 5,242,880 / 1024 = 5120.
        QCOMPARE(f.peppol.formFileSize(), u"5120 Ko"_s);
        QSignalSpy progress(&f.peppol, &PeppolSectionState::changed);
        form->close(true);
        QTRY_VERIFY(f.peppol.reviewPending());
        const QList<RecordedRequest> sent = requestsTo(u"POST"_s, u"/peppol/request"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().header(u"content-type").startsWith(u"multipart/form-data"_s));
        QCOMPARE(sent.first().parts.size(), 1);
        QCOMPARE(sent.first().parts.first().name, u"file"_s);
        QCOMPARE(sent.first().parts.first().fileName, u"extrait-5242880.pdf"_s);
        // The full size arrives, so the upload wasn't cut short.
        QCOMPARE(sent.first().parts.first().content.size(), 5242880);
        QVERIFY(!f.peppol.sending());
    }

    void requestFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("422") << 422 << QJsonValue(QJsonObject { { u"message"_s, u"Justificatif illisible"_s } }) << u"Justificatif illisible"_s;
        QTest::newRow("success false") << 200 << QJsonValue(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Refusée"_s } }) << u"Refusée"_s;
        QTest::newRow("success false without message") << 200 << QJsonValue(QJsonObject { { u"success"_s, false } }) << u"Demande impossible."_s;
    }
    void requestFailures()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, body);
        setPeppol({ { u"identity"_s, QJsonValue() }, { u"pending_request"_s, QJsonValue() } });
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        m_backend.setFault(u"POST"_s, u"/api/mobile/peppol/request"_s, Fault::json(status, body));
        f.peppol.generate();
        QPointer<ZvOverlayRequest> form = nextDialog();
        QVERIFY(form);
        form->close(true);
        // Waits for the POST first: sending() is also false before the request starts, so waiting
        // for that flag alone could pass too early.
        QTRY_COMPARE(requestsTo(u"POST"_s, u"/peppol/request"_s).size(), 1);
        QTRY_VERIFY(!f.peppol.sending());
        QTEST(lastToastMessage(), "toast");
        QCOMPARE(requestsTo(u"GET"_s, u"/peppol/settings"_s).size(), 1); // no reload
    }

    void deletion_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("confirmed") << QVariant(true) << true;
        QTest::newRow("cancelled") << QVariant(false) << false;
        // An invalid QVariant stands for a dialog dismissed without any answer, which must count
        // as a refusal just like false.
        QTest::newRow("dismissed") << QVariant() << false;
    }
    void deletion()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, sent);
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        // Relies on the record restored by init(), which has an identity; without one there would
        // be no account to delete.
        QVERIFY(f.peppol.hasIdentity());
        f.peppol.deleteAccount();
        QPointer<ZvOverlayRequest> form = nextDialog();
        QVERIFY(form);
        QCOMPARE(form->property("title").toString(), u"Supprimer mon compte Peppol"_s);
        if (answer.isValid())
            form->close(answer);
        else
            form->dismiss();
        if (!sent) {
            QTRY_VERIFY(form.isNull() || form->isDone());
            QVERIFY(requestsTo(u"POST"_s, u"/peppol/request/delete"_s).isEmpty());
            return;
        }
        QTRY_VERIFY(f.peppol.deletePending());
        const QList<RecordedRequest> posted = requestsTo(u"POST"_s, u"/peppol/request/delete"_s);
        QCOMPARE(posted.size(), 1);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(posted.first().json(), (QJsonObject { { u"reason_type"_s, u"other"_s } }));
        QCOMPARE(lastToastMessage(), u"Demande de suppression enregistrée."_s);
    }

    // A refused deletion, in a failure status or in a success status with "success" false, is reported and nothing reloads.
    void deletionRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("success false") << 200 << QJsonValue(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Déjà demandé"_s } }) << u"Déjà demandé"_s;
        QTest::newRow("success false without message") << 200 << QJsonValue(QJsonObject { { u"success"_s, false } }) << u"Suppression impossible."_s;
        QTest::newRow("404") << 404 << QJsonValue(QJsonObject { { u"message"_s, u"Aucune demande"_s } }) << u"Aucune demande"_s;
    }
    void deletionRefused()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, body);
        Fixture f(m_backend, prefsPath());
        QVERIFY(f.loadShop());
        QVERIFY(f.openPeppol());
        // Set after the section has loaded, and limited to the deletion path, so just this request
        // is refused.
        m_backend.setFault(u"POST"_s, u"/api/mobile/peppol/request/delete"_s, Fault::json(status, body));
        f.peppol.deleteAccount();
        QPointer<ZvOverlayRequest> form = nextDialog();
        QVERIFY(form);
        QFETCH(QString, toast);
        form->close(true);
        QTRY_COMPARE(requestsTo(u"POST"_s, u"/peppol/request/delete"_s).size(), 1);
        // The toast comes after the reply has been handled, later than the moment the server
        // records the request, so it is awaited too.
        QTRY_COMPARE(lastToastMessage(), toast);
        QVERIFY(!f.peppol.deletePending());
        // Still the opening load alone: the identity stays as shown and no deletion is pending.
        QCOMPARE(requestsTo(u"GET"_s, u"/peppol/settings"_s).size(), 1);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here for its
// meta-object, through which Qt Test finds the slots.
ORVANTIS_TEST_MAIN(TestSmtpPeppolSections)
#include "tst_smtp_peppol_sections.moc"
