// The legal and changelog repositories against the stand-in backend: the public (token-less) API
// on the base URL without "/mobile", the document cache, the delivered copies, the time limit of
// `best`, the terms version, the acceptance stored on this machine and the acceptance status.

#include "core/platform/prefs.h"
#include "data/repositories/changelog_repository.h"
#include "data/repositories/legal_repository.h"

#include "repository_test.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_legal_repository_cases {

namespace {

// Builds a document for versionOf. The content is fixed because the cases differ only in their
// dates, and no date at all is a valid input.
LegalDocument dated(const QString& slug, const std::optional<QDateTime>& updatedAt)
{
    LegalDocument document;
    document.type = slug;
    document.content = u"<p>x</p>"_s;
    document.updatedAt = updatedAt;
    return document;
}

} // namespace

/** The legal texts, the terms version, the local acceptance and the release notes. */
class TstLegalRepository : public QObject {
    Q_OBJECT

    // Each test has a Prefs file of its own for the acceptance, and a client with three-second time limits.
    Backend m_harness;
    QTemporaryDir m_dir;
    // Declared before the repository that is built on it. Members are destroyed in reverse order,
    // so the repository goes first even if cleanup did not run.
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<LegalRepository> m_legal;

    LegalRepository& legal() { return *m_legal; }
    StandInBackend& backend() { return m_harness.backend(); }
    [[nodiscard]] QString publicPath(const QString& path) const { return u"/api"_s + path; }

    void answerLegal(const QString& slug, const QByteArray& body) { backend().setFault(u"GET"_s, publicPath(u"/legal/"_s + slug), Fault::raw(200, body)); }

private Q_SLOTS:
    void init()
    {
        m_harness.startBackend();
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"prefs-%1.ini"_s.arg(QDateTime::currentMSecsSinceEpoch())));
        // A new repository for each test means that cases which begin by expecting no cached
        // document, such as fetchFillsTheCache, do not depend on what ran before them.
        m_legal = std::make_unique<LegalRepository>(m_harness.client(), *m_prefs);
    }
    void cleanup()
    {
        // Taken down in the reverse order of init: the repository before the preferences it uses,
        // and both before the backend.
        m_legal.reset();
        m_prefs.reset();
        m_harness.stopBackend();
    }

    // ---- the public API ----

    void publicApiRoot_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("root");
        QTest::newRow("trailing mobile") << u"https://app.orvantis.test/api/mobile"_s << u"https://app.orvantis.test/api"_s;
        // Only an exact "/mobile" at the end is removed. With a slash after it the base comes back
        // unchanged, as it does when "mobile" stands earlier in the path.
        QTest::newRow("trailing mobile and slash") << u"https://app.orvantis.test/api/mobile/"_s << u"https://app.orvantis.test/api/mobile/"_s;
        QTest::newRow("no mobile") << u"https://app.orvantis.test/api"_s << u"https://app.orvantis.test/api"_s;
        QTest::newRow("mobile inside") << u"https://app.orvantis.test/mobile/api"_s << u"https://app.orvantis.test/mobile/api"_s;
    }
    void publicApiRoot()
    {
        QFETCH(QString, base);
        QFETCH(QString, root);
        // This client only supplies its base URL. No request is sent, so the address does not have
        // to exist.
        ApiClient client(&m_harness.network(), base);
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"p.ini"_s));
        QCOMPARE(LegalRepository(client, prefs)._publicApiRoot(), root);
    }

    void publicRequestsCarryNoToken()
    {
        const LegalDocument document = await(legal().fetch(u"terms_of_service"_s, u"nl"_s));
        ChangelogRepository changelog(m_harness.client());
        (void)await(changelog.versions(u"nl"_s));

        const QList<RecordedRequest> sent = backend().requests();
        // Exactly two requests: neither call may add one of its own, and the positions used below
        // rely on it.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).method, u"GET"_s);
        QCOMPARE(sent.at(0).path, u"/api/legal/terms_of_service"_s);
        QCOMPARE(sent.at(0).query, QueryPairs({ { u"locale"_s, u"nl"_s } }));
        QCOMPARE(sent.at(1).path, u"/api/app-versions"_s);
        QCOMPARE(sent.at(1).query, QueryPairs({ { u"platform"_s, u"web"_s }, { u"locale"_s, u"nl"_s } }));
        // The same client does send a Bearer token for remoteStatus, as
        // remoteStatusFollowsTheAcceptance checks. The header is therefore missing because these
        // calls leave it out, not because nobody is signed in.
        for (const RecordedRequest& request : sent)
            QVERIFY(!request.hasHeader(u"authorization"));

        QCOMPARE(document.title, u"Algemene gebruiksvoorwaarden"_s);
        QCOMPARE(document.locale, u"nl"_s);
        QVERIFY(document.fromServer);
        QCOMPARE(document.updatedAt, QDateTime(QDate(2026, 11, 2), QTime(9, 30), Qt::UTC));
    }

    void fetchFillsTheCache()
    {
        // cached only looks and never fetches, so it finds nothing before the first fetch.
        QCOMPARE(legal().cached(u"terms_of_sale"_s, u"fr"_s), std::nullopt);
        const LegalDocument document = await(legal().fetch(u"terms_of_sale"_s, u"fr"_s));
        const std::optional<LegalDocument> hit = legal().cached(u"terms_of_sale"_s, u"fr"_s);
        QVERIFY(hit.has_value());
        QCOMPARE(hit->content, document.content);
        QCOMPARE(legal().cached(u"terms_of_sale"_s, u"nl"_s), std::nullopt); // per language

        // A later fetch replaces the copy.
        answerLegal(u"terms_of_sale"_s, R"({"legal":{"title":"CGV","content":"<p>Nouvelle version</p>"}})");
        (void)await(legal().fetch(u"terms_of_sale"_s, u"fr"_s));
        // The new text also shows that fetch asks the backend again although a copy is cached.
        // Only best is satisfied with the cached one.
        QCOMPARE(legal().cached(u"terms_of_sale"_s, u"fr"_s)->content, u"<p>Nouvelle version</p>"_s);
    }

    void fetchRefusesAnEmptyDocument_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // Content made only of white space counts as empty. The raw string leaves \n and \t to the
        // JSON parser, which turns them into a real line break and tab.
        QTest::newRow("blank body") << QByteArray(R"({"legal":{"title":"CGU","content":"  \n\t "}})");
        // There is content here, but at the top level. Only what stands inside "legal" is read, so
        // the answer is refused like an empty one.
        QTest::newRow("no legal object") << QByteArray(R"({"success":true,"content":"<p>x</p>"})");
        QTest::newRow("legal not an object") << QByteArray(R"({"legal":"<p>x</p>"})");
    }
    void fetchRefusesAnEmptyDocument()
    {
        QFETCH(QByteArray, answer);
        answerLegal(u"terms_of_service"_s, answer);
        const ApiException error = failure(legal().fetch(u"terms_of_service"_s, u"fr"_s));
        // The backend answered 200. The 404 and its message come from the repository, so callers
        // handle an unusable document like one that does not exist.
        QCOMPARE(error.statusCode(), 404);
        QCOMPARE(error.message(), u"Document introuvable."_s);
        // A refused document must not enter the cache, since best would then serve the blank copy
        // without asking again.
        QCOMPARE(legal().cached(u"terms_of_service"_s, u"fr"_s), std::nullopt);

        // best falls back on the delivered copy.
        const std::optional<LegalDocument> fallback = await(legal().best(u"terms_of_service"_s, u"fr"_s));
        QVERIFY(fallback.has_value());
        QVERIFY(!fallback->fromServer);
        QCOMPARE(fallback->title, u"Conditions générales d'utilisation"_s);
    }

    void fetchFailuresPassThrough()
    {
        QCOMPARE(failure(legal().fetch(u"privacy"_s, u"fr"_s)).statusCode(), 404); // unknown on the backend
        // A slug is one path segment: it cannot climb out of "/legal/".
        QVERIFY_THROWS_EXCEPTION(ApiException, await(legal().fetch(u"../app-versions"_s, u"fr"_s)));
        // The slash is sent as %2F, so the slug stays a single segment and the request never
        // reaches the app-versions route.
        QCOMPARE(m_harness.lastRequest().path, u"/api/legal/..%2Fapp-versions"_s);
    }

    // ---- best ----

    void bestUsesTheCacheWithoutARequest()
    {
        (void)await(legal().fetch(u"terms_of_service"_s, u"fr"_s));
        backend().stop(); // the network is gone
        // Drops the fetch above from the record. Otherwise the check for an empty list would fail
        // on that request and say nothing about best.
        backend().clearRequests();
        const std::optional<LegalDocument> document = await(legal().best(u"terms_of_service"_s, u"fr"_s));
        QVERIFY(document.has_value());
        QVERIFY(document->fromServer);
        QVERIFY(backend().requests().isEmpty());
    }

    void bestPrefersTheApi()
    {
        const std::optional<LegalDocument> document = await(legal().best(u"cookie_policy"_s, u"fr"_s));
        QVERIFY(document.has_value());
        // A delivered copy of this slug exists too, so fromServer is what shows that the API was
        // preferred. The next check shows that best stores what it received.
        QVERIFY(document->fromServer);
        QVERIFY(legal().cached(u"cookie_policy"_s, u"fr"_s).has_value());
    }

    void bestFallsBackWhenTheApiIsLate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("snapshotLocale");
        QTest::addColumn<QString>("title");
        QTest::newRow("delivered in that language") << u"nl"_s << u"nl"_s << u"Algemene gebruiksvoorwaarden"_s;
        // The language asked for and the one obtained differ here: no German copy is delivered, so
        // the early answer is French and says so in its locale.
        QTest::newRow("French for a language not delivered") << u"de"_s << u"fr"_s << u"Conditions générales d'utilisation"_s;
    }
    void bestFallsBackWhenTheApiIsLate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, snapshotLocale);
        QFETCH(QString, title);
        // Holds the default limit at six seconds before the test shortens it, so a changed default
        // is noticed here.
        QCOMPARE(legal().bestTimeLimit(), 6000ms);
        legal().setBestTimeLimit(300ms);
        backend().setFault(u"GET"_s, publicPath(u"/legal/terms_of_service"_s), Fault::delay(TestLimits::beyond(300ms)));

        QElapsedTimer clock;
        clock.start();
        const std::optional<LegalDocument> early = await(legal().best(u"terms_of_service"_s, locale));
        // Ten times the limit and half the answer's delay: the limit ended the wait, however late its timer fired.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(early.has_value());
        QVERIFY(!early->fromServer);
        QCOMPARE(early->locale, snapshotLocale);
        QCOMPARE(early->title, title);

        // The request was not abandoned: its late answer fills the cache, and the next best finds it.
        QTRY_VERIFY_WITH_TIMEOUT(legal().cached(u"terms_of_service"_s, locale).has_value(), 30000);
        // Clears the slow request from the record, so the last check speaks only of the second
        // best.
        backend().clearRequests();
        const std::optional<LegalDocument> later = await(legal().best(u"terms_of_service"_s, locale));
        // This rules out that the delivered copy was put in the cache when the limit expired. In
        // the German row the early document had the locale "fr" and this one must have "de".
        QVERIFY(later->fromServer);
        QCOMPARE(later->locale, locale);
        QVERIFY(backend().requests().isEmpty());
    }

    void bestOfARepositoryGoneResumesNothing_data()
    {
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<int>("answerMs");
        // The two times lie far apart, so each row settles which event comes first: the limit at
        // 1500 ms against an answer after 4000 ms, then an answer after 50 ms against a limit of
        // 3000 ms.
        QTest::newRow("the time limit comes first") << 1500 << 4000;
        QTest::newRow("the answer comes first") << 3000 << 50;
    }
    void bestOfARepositoryGoneResumesNothing()
    {
        // The application went (and its repositories with it) while a terms check still waited for the document: neither
        // the time limit nor the late answer may resume that wait on the repository that is gone.
        QFETCH(int, limitMs);
        QFETCH(int, answerMs);
        legal().setBestTimeLimit(std::chrono::milliseconds(limitMs));
        backend().setFault(u"GET"_s, publicPath(u"/legal/terms_of_service"_s), Fault::delay(answerMs));
        bool resumed = false;
        // The lambda captures nothing and takes pointers as parameters. A coroutine copies its
        // parameters into its own frame, while captures stay in the lambda object and would be
        // lost if that went first.
        auto wait = [](LegalRepository* repository, bool* resumed) -> QCoro::Task<> {
            (void)co_await repository->best(u"terms_of_service"_s, u"fr"_s);
            *resumed = true;
        };
        // A QCoro task starts running at once, so the request goes out without an await here. The
        // task is held in a variable because the wait must still be pending when the repository is
        // destroyed.
        QCoro::Task<> waiting = wait(m_legal.get(), &resumed);
        QTRY_VERIFY(!backend().requests().isEmpty());
        // The limit is long enough for the request to reach the stand-in first, even on a loaded machine.
        QVERIFY2(!resumed, "the wait ended before the repository went");
        // Destroys the repository while the coroutine is suspended inside its best call, which is
        // the situation under test.
        m_legal.reset();
        QElapsedTimer clock;
        clock.start();
        // Past both the limit and the answer, with a margin: nothing came back to the gone repository's wait.
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > std::min(limitMs, answerMs) + 400, 5000);
        QVERIFY(!resumed);
        // Puts a repository back on the same client and preferences, because legal() dereferences
        // this pointer without a check.
        m_legal = std::make_unique<LegalRepository>(m_harness.client(), *m_prefs);
    }

    void bestWithoutAnyCopy()
    {
        backend().stop();
        // No copy of this slug is delivered and the backend is down, so best ends with no value.
        // Unlike fetch, it does not throw.
        QCOMPARE(await(legal().best(u"privacy"_s, u"fr"_s)), std::nullopt);
        QCOMPARE(await(legal().best(u""_s, u"fr"_s)), std::nullopt);
        // The API down, the delivered copy answers.
        const std::optional<LegalDocument> offline = await(legal().best(u"legal_mentions"_s, u"en"_s));
        QVERIFY(offline.has_value());
        // English was asked for and French is what is delivered, so the result names the language
        // of the text and not the one requested.
        QCOMPARE(offline->locale, u"fr"_s);
        QCOMPARE(offline->title, u"Mentions légales"_s);
    }

    // ---- the delivered copies ----

    void snapshots_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expectedLocale"); // empty: none
        QTest::addColumn<QString>("title");
        QTest::newRow("French") << u"terms_of_sale"_s << u"fr"_s << u"fr"_s << u"Conditions générales de vente"_s;
        QTest::newRow("Dutch") << u"terms_of_service"_s << u"nl"_s << u"nl"_s << u"Algemene gebruiksvoorwaarden"_s;
        QTest::newRow("German falls back on French") << u"cookie_policy"_s << u"de"_s << u"fr"_s << u"Politique en matière de cookies"_s;
        QTest::newRow("unknown slug") << u"privacy"_s << u"fr"_s << QString() << QString();
        // Joined to a directory named "legal", this slug would lead back to the real terms_of_sale
        // copy. It must give nothing, so the slug has to be checked before it is used in a path.
        QTest::newRow("slug that climbs") << u"../legal/terms_of_sale"_s << u"fr"_s << QString() << QString();
        // An unusable locale is treated like a language that is not delivered: the result is the
        // French copy, not a failure.
        QTest::newRow("locale that climbs") << u"terms_of_sale"_s << u"../fr"_s << u"fr"_s << u"Conditions générales de vente"_s;
    }
    void snapshots()
    {
        QFETCH(QString, slug);
        QFETCH(QString, locale);
        QFETCH(QString, expectedLocale);
        QFETCH(QString, title);
        const std::optional<LegalDocument> document = legal().snapshot(slug, locale);
        QCOMPARE(document.has_value(), !expectedLocale.isEmpty());
        // Rows that expect no copy end here, since the checks below dereference the optional.
        if (!document)
            return;
        QCOMPARE(document->locale, expectedLocale);
        QCOMPARE(document->type, slug);
        QCOMPARE(document->title, title);
        QVERIFY(!document->fromServer);
        QVERIFY(document->updatedAt.has_value());
        QVERIFY(document->content.startsWith(u"<h1>"_s));
        // The header comment must be gone from the content. Left in, it would also stand before
        // the heading checked above.
        QVERIFY(!document->content.contains(u"zv-legal"_s));
        // snapshot works from the delivered copies alone and may not send a request even for an
        // unknown slug.
        QVERIFY(backend().requests().isEmpty());
    }

    void everyDeliveredCopyHasItsHeader()
    {
        for (const QString& slug : { u"terms_of_service"_s, u"terms_of_sale"_s, u"legal_mentions"_s, u"cookie_policy"_s }) {
            const std::optional<LegalDocument> document = legal().snapshot(slug, u"fr"_s);
            // The slug is the failure message because this is a loop without data rows, and
            // nothing else would tell which copy is at fault.
            QVERIFY2(document.has_value(), qPrintable(slug));
            QVERIFY2(!document->title.isEmpty() && document->updatedAt.has_value(), qPrintable(slug));
            QVERIFY(document->content.contains(u"Orvantis"_s));
        }
    }

    // ---- the terms version ----

    void versionOf_data()
    {
        QTest::addColumn<QList<LegalDocument>>("documents");
        QTest::addColumn<QString>("label");
        QTest::addColumn<std::optional<QDateTime>>("date");
        const QDateTime early(QDate(2026, 9, 1), QTime(0, 0), Qt::UTC);
        // Written at an offset of one hour on purpose: 10:30:00.250 at +01:00 is 09:30:00.250 in
        // UTC, which is what the label must show.
        const QDateTime late(QDate(2026, 11, 2), QTime(10, 30, 0, 250), Qt::OffsetFromUTC, 3600);
        QTest::newRow("none") << QList<LegalDocument> {} << u"unknown"_s << std::optional<QDateTime>();
        // Without a single date the label is the word "unknown" and the date stays unset, the same
        // as for an empty list.
        QTest::newRow("undated") << QList<LegalDocument> { dated(u"a"_s, std::nullopt), dated(u"b"_s, std::nullopt) } << u"unknown"_s
                                 << std::optional<QDateTime>();
        // The undated document in the middle is skipped and does not reset the result. The row
        // below puts the latest date first, so taking simply the last date of the list would fail
        // there.
        QTest::newRow("the later one in UTC") << QList<LegalDocument> { dated(u"a"_s, early), dated(u"b"_s, std::nullopt), dated(u"c"_s, late) }
                                              << u"2026-11-02T09:30:00.250Z"_s << std::optional<QDateTime>(late);
        QTest::newRow("first of the latest") << QList<LegalDocument> { dated(u"a"_s, late), dated(u"b"_s, early) } << u"2026-11-02T09:30:00.250Z"_s
                                             << std::optional<QDateTime>(late);
        // A whole second still gets ".000". Labels are compared as text, so one instant must
        // always be written the same way.
        QTest::newRow("milliseconds always written") << QList<LegalDocument> { dated(u"a"_s, early) } << u"2026-09-01T00:00:00.000Z"_s
                                                     << std::optional<QDateTime>(early);
    }
    void versionOf()
    {
        QFETCH(QList<LegalDocument>, documents);
        QFETCH(QString, label);
        QFETCH(std::optional<QDateTime>, date);
        const LegalTermsVersion version = LegalRepository::versionOf(documents);
        QCOMPARE(version.label, label);
        QCOMPARE(version.date, date);
    }

    // ---- the acceptance on this machine and on the backend ----

    void localAcceptance_data()
    {
        // The optional separates a key that was never written from one whose stored text cannot be
        // used. Both must read as no acceptance, without an exception.
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("found");
        QTest::newRow("absent") << std::optional<QString>() << false;
        QTest::newRow("empty") << std::optional<QString>(u""_s) << false;
        QTest::newRow("not JSON") << std::optional<QString>(u"{version: 2026"_s) << false;
        QTest::newRow("an acceptance") << std::optional<QString>(
            uR"({"user_id":1,"version":"2026-11-02T09:30:00.000Z","full_name":"Camille Dubois","pending_sync":false})"_s)
                                       << true;
    }
    void localAcceptance()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, found);
        if (stored)
            QVERIFY(m_prefs->setString(LegalRepository::_key(1), *stored));
        const std::optional<LegalAcceptance> acceptance = legal().localAcceptance(1);
        QCOMPARE(acceptance.has_value(), found);
        if (found) {
            QCOMPARE(acceptance->version, u"2026-11-02T09:30:00.000Z"_s);
            QVERIFY(!acceptance->pendingSync);
        }
        // User 2 finds nothing in the same file even when user 1 has an acceptance, because the
        // user id is part of the key.
        QCOMPARE(legal().localAcceptance(2), std::nullopt);
    }

    void keysAndCopies()
    {
        // The key is spelled out because it names data kept between runs: under a changed key, an
        // acceptance stored earlier would no longer be found.
        QCOMPARE(LegalRepository::_key(12), u"zv_legal_acceptance_u12"_s);
        QCOMPARE(LegalRepository::key(12), LegalRepository::_key(12));

        LegalAcceptance pending;
        pending.signedCopyUrl = u"https://app.orvantis.test/old.pdf"_s;
        // copyWith always clears pendingSync, which is set on a new acceptance. Given no address
        // it keeps the old one, and given one it replaces it. The checks below also show that the
        // original is unchanged.
        const LegalAcceptance kept = pending.copyWith(std::nullopt);
        QVERIFY(!kept.pendingSync);
        QCOMPARE(kept.signedCopyUrl, pending.signedCopyUrl);
        QCOMPARE(pending.copyWith(u"https://app.orvantis.test/new.pdf"_s).signedCopyUrl, std::optional<QString>(u"https://app.orvantis.test/new.pdf"_s));
        QVERIFY(pending.pendingSync);
    }

    void remoteStatusFollowsTheAcceptance()
    {
        const std::optional<QJsonObject> before = await(legal().remoteStatus());
        QVERIFY(before.has_value());
        QCOMPARE(before->value(u"accepted"_s).toBool(), false);
        QCOMPARE(before->value(u"current_date"_s).toString(), u"2026-11-02T09:30:00.000Z"_s);
        QVERIFY(m_harness.lastRequest().header(u"authorization").startsWith(u"Bearer "_s));

        // Accept the version the gate computes from the current terms.
        QList<LegalDocument> terms;
        for (const QString& slug : { u"terms_of_service"_s, u"terms_of_sale"_s })
            terms.append(*await(legal().best(slug, u"fr"_s)));
        const LegalTermsVersion version = LegalRepository::versionOf(terms);
        // The label worked out from the documents equals the current_date the backend reported
        // above. The two sides must agree to the character, or an acceptance would be recorded for
        // another version.
        QCOMPARE(version.label, u"2026-11-02T09:30:00.000Z"_s);
        LegalAcceptance acceptance;
        // Has to be the user whose acceptance is read back below, since localAcceptance looks it
        // up by this id.
        acceptance.userId = 1;
        acceptance.version = version.label;
        acceptance.versionDate = version.date;
        acceptance.fullName = u"Camille Dubois"_s;
        const LegalAcceptance stored = await(legal().accept(acceptance));
        // The backend took the acceptance, so the returned copy is no longer pending. The next
        // line checks that it was stored on this machine as well.
        QVERIFY(!stored.pendingSync);
        QCOMPARE(legal().localAcceptance(1)->version, version.label);

        const std::optional<QJsonObject> after = await(legal().remoteStatus());
        QCOMPARE(after->value(u"accepted"_s).toBool(), true);
        QCOMPARE(after->value(u"full_name"_s).toString(), u"Camille Dubois"_s);
        QCOMPARE(after->value(u"signed_pdf_url"_s).toString(), *stored.signedCopyUrl);
    }

    void remoteStatusSwallowsFailures()
    {
        // Three failures in turn: a refused token, an error status with a body that is not JSON,
        // and no backend at all. Each gives no value instead of an exception. Stopping comes last
        // because the first two need a running backend.
        backend().revokeTokens();
        QCOMPARE(await(legal().remoteStatus()), std::nullopt);
        m_harness.answerRaw(u"GET"_s, u"/legal/status"_s, "<html>", 500);
        QCOMPARE(await(legal().remoteStatus()), std::nullopt);
        backend().stop();
        QCOMPARE(await(legal().remoteStatus()), std::nullopt);
    }

    // ---- the release notes ----

    void versionsReadTheReleases()
    {
        ChangelogRepository changelog(m_harness.client());
        const QList<AppVersion> versions = await(changelog.versions(std::nullopt));
        // Without a locale the parameter is left out altogether and not sent empty. The platform
        // is always there.
        QCOMPARE(m_harness.lastRequest().query, QueryPairs({ { u"platform"_s, u"web"_s } }));
        QStringList labels;
        for (const AppVersion& version : versions)
            labels.append(version.label());
        QCOMPARE(labels, QStringList({ u"v2.4.0"_s, u"v2.3.2"_s, u"v2.3.0"_s })); // the answer's order, web only
        QCOMPARE(versions.first().changes.size(), 3);
        // versions returns the changes for administrators too. Hiding them is left to the caller,
        // through visibleTo.
        QVERIFY(versions.first().changes.last().adminOnly);

        backend().setFault(u"GET"_s, u"/api/app-versions"_s, Fault::raw(200, R"({"data":[{"id":9,"version":"3.0.0"},1]})"));
        // The list holds an object and the number 1. The entry that is not an object is skipped,
        // and the release beside it is kept.
        QCOMPARE(await(changelog.versions(u"fr"_s)).size(), 1);
        backend().setFault(u"GET"_s, u"/api/app-versions"_s, Fault::json(503, QJsonObject { { u"message"_s, u"Maintenance."_s } }));
        // Here a failure does reach the caller, with the backend's own message, whereas
        // remoteStatus turns it into no value.
        QCOMPARE(failure(changelog.versions(u"fr"_s)).message(), u"Maintenance."_s);
    }
};

} // namespace tst_legal_repository_cases
using tst_legal_repository_cases::TstLegalRepository;

ORVANTIS_TEST_MAIN_CORE(TstLegalRepository)
#include "tst_legal_repository.moc"
