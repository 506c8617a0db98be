#include "app/formats/zv_formats.h"
#include "app/router/app_routes.h"
#include "await.h"
#include "community_test_support.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "features/community/community_hub_page.h"
#include "features/community/community_leaderboard_state.h"
#include "features/community/community_looks.h"
#include "features/community/community_membership.h"
#include "features/community/community_page_state.h"
#include "features/community/community_pages.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <qcorotimer.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Both the faults and the request counts use this path; if the two differed, a delay would hit one
// route while the count watched another.
const QString kCommunitySharedStatus = u"/api/mobile/community/status"_s;

/** A state that hands out its guard, for the failure kept of its loads. */
class CommunitySharedHost : public PageState {
public:
    using PageState::PageState;
    [[nodiscard]] Guard alive() { return guard(); }
};

/** A call that answers `value`, or fails with that status, after `ms`. */
QCoro::Task<int> communitySharedCall(int status, std::chrono::milliseconds ms)
{
    // The wait comes before the status is looked at, so a failure arrives late too: (403, 60ms)
    // throws only after 60 ms, which lets a newer call finish first.
    co_await QCoro::sleepFor(ms);
    if (status != 200)
        throw ApiException(status, u"Refusé."_s);
    // The number carries no meaning, since communitySharedSettle drops it; only success or failure
    // counts.
    co_return 1;
}

/** Awaits the call, whatever it gives. */
QCoro::Task<> communitySharedSettle(QCoro::Task<int> call, std::shared_ptr<bool> done)
{
    // Callers drop the returned task and poll the flag instead. An exception that escaped here
    // would skip setting it and the wait would run into its timeout, so everything is caught; the
    // tests read the failure from CommunityFailure. The flag is shared because the coroutine may
    // outlive a test function that returned early on a failed check.
    try {
        co_await std::move(call);
    } catch (...) {
    }
    *done = true;
}

void communitySharedClearToasts()
{
    // The ids are copied first so that no toast is dismissed while the model's entries are being
    // walked.
    QList<int> ids;
    for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
        ids.append(entry.id);
    for (int id : ids)
        ZvToasts::instance()->dismiss(id);
}

/** What a plain caller of the membership got: the status, or the status code it failed with. */
struct CommunitySharedOutcome {
    // Set last, after either result is stored, so a test that sees it true can read the other two
    // fields.
    bool done = false;
    std::optional<CommunityStatus> status;
    // Stays 0 when the load succeeded, so it tells a failure apart from an answer.
    int failedWith = 0;
};

// Runs on its own once called, with the task and the outcome held in the coroutine's frame. Only
// ApiException is recorded: any other exception ends the coroutine before done is set, and the
// waiting test then times out instead of passing.
QCoro::Task<> communitySharedRecord(QCoro::Task<CommunityStatus> load, std::shared_ptr<CommunitySharedOutcome> outcome)
{
    try {
        outcome->status = co_await std::move(load);
    } catch (const ApiException& error) {
        outcome->failedWith = error.statusCode();
    }
    outcome->done = true;
}

} // namespace

/** The community's shared rules: the HTML reader, colours, tones, icons, the XP bar and the membership cache. */
class TestCommunityShared : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    // Counts up and is never reset between tests, which keeps the preference file names distinct
    // within the one temporary directory.
    int m_prefs = 0;
    QObject m_toastHost;

    // Each call gives a new name, prefs1.ini, then prefs2.ini, so no test context reads what an
    // earlier one stored. Call it once per context.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Valid only between init and cleanup, as the backend is replaced for each test.
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    void initTestCase() { ZvToasts::instance()->attachHost(&m_toastHost); }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Qt Test runs this before each test function and again before each data row. If the backend
    // does not start, the check fails here and the test function is not run. The toasts live in a
    // singleton and would otherwise carry over from the test before.
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        communitySharedClearToasts();
    }
    void cleanup() { m_backend.reset(); }

    // ---- HTML to text ----

    void htmlToText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("two paragraphs") << u"<p>Un</p><p>Deux</p>"_s << u"Un\n\nDeux"_s;
        QTest::newRow("breaks in any form") << u"a<br>b<BR/>c<br  />d"_s << u"a\nb\nc\nd"_s;
        // Tag names match in either case and attributes are ignored. Each item gets its own
        // bulleted line, with no line break left after the last one.
        QTest::newRow("list of two") << u"<ul><li class=\"x\">Un</li><LI>Deux</LI></ul>"_s << u"• Un\n• Deux"_s;
        // The tag name has to match whole: "link" begins with "li" but must not produce a bullet.
        QTest::newRow("a link tag is not a list item") << u"<link>x"_s << u"x"_s;
        QTest::newRow("nbsp") << u"a&nbsp;b"_s << u"a b"_s;
        QTest::newRow("entities") << u"&lt;b&gt; &quot;x&quot; l&#039;a l&#39;b"_s << u"<b> \"x\" l'a l'b"_s;
        // Decoding the ampersand first and then running over the result again would turn this into
        // a bare "<"; each entity is decoded a single time.
        QTest::newRow("escaped entity decoded once") << u"&amp;lt;"_s << u"&lt;"_s;
        // Tags have to be removed before entities are decoded. In the other order the decoded
        // "<img src=x>" would be taken for a tag and the member's text would vanish.
        QTest::newRow("encoded tag stays text") << u"&lt;img src=x&gt;"_s << u"<img src=x>"_s;
        // A run of line breaks is capped at two, so at most one blank line stays between two
        // pieces of text.
        QTest::newRow("four breaks become two") << u"a<br><br><br><br>b"_s << u"a\n\nb"_s;
        QTest::newRow("only tags") << u"<div><span></span></div>"_s << QString();
        // A "<" with no ">" after it is ordinary text, so a comparison written by a member is not
        // swallowed up to the end.
        QTest::newRow("unclosed lt kept") << u"a < b"_s << u"a < b"_s;
        QTest::newRow("trimmed") << u"  <p> x </p>  "_s << u"x"_s;
    }
    void htmlToText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(communityHtmlToText(html), text);
    }

    // ---- colours and tones ----

    void hex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<uint>("argb");
        // Each digit of the short form is doubled and the alpha is full: abc becomes AABBCC, then
        // FFAABBCC.
        QTest::newRow("short with hash") << u"#abc"_s << true << 0xFFAABBCCu;
        QTest::newRow("six with spaces") << u"  1a2B3c "_s << true << 0xFF1A2B3Cu;
        // Only three or six digits are read. QColor itself would take eight as alpha followed by
        // the colour, so the length must be checked separately.
        QTest::newRow("eight digits") << u"#FF112233"_s << false << 0u;
        QTest::newRow("not hexadecimal") << u"#GGHHII"_s << false << 0u;
        // Six characters long, as a colour would be, yet "+" is not a hexadecimal digit; a length
        // check followed by a plain number conversion could let it through.
        QTest::newRow("sign is no digit") << u"+12345"_s << false << 0u;
        QTest::newRow("empty") << u""_s << false << 0u;
    }
    void hex()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(uint, argb);
        const std::optional<QColor> colour = communityHex(text);
        QCOMPARE(colour.has_value(), reads);
        // An empty optional must not be dereferenced, so the colour is compared only in the rows
        // that expect one.
        if (reads)
            QCOMPARE(colour->rgba(), argb);
        QVERIFY(!communityHex(std::nullopt));
    }

    /** The backend's category keys are named in the interface language; a category a member typed stays as typed. */
    void featureCategories_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("label");
        QTest::newRow("fr: a key") << u"fr"_s << u"invoicing"_s << u"Facturation"_s;
        QTest::newRow("en: a key") << u"en"_s << u"banking"_s << u"Bank"_s;
        QTest::newRow("de: a key") << u"de"_s << u"reports"_s << u"Berichte"_s;
        // The lookup also works from the French wording: "Facturation" is found in the tables and
        // shown as "Invoicing", while "Caisse du marché" in the next row is not found and comes
        // back unchanged.
        QTest::newRow("en: a French category the tables hold") << u"en"_s << u"Facturation"_s << u"Invoicing"_s;
        QTest::newRow("en: typed by a member") << u"en"_s << u"Caisse du marché"_s << u"Caisse du marché"_s;
        QTest::newRow("none") << u"en"_s << QString() << QString();
    }
    void featureCategories()
    {
        QFETCH(QString, language);
        QFETCH(QString, category);
        // Created before the language changes, so French returns even when the comparison below
        // fails and leaves the function early. The other tests expect French labels.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        await(ZvI18n::instance()->setLanguage(language));
        QTEST(featureCategoryLabel(category), "label");
    }

    void tones_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("background");
        QTest::addColumn<uint>("foreground");
        QTest::newRow("feature pending") << u"feature"_s << u"pending"_s << u"En attente"_s << 0xFFF3F4F6u << 0xFF4B5563u;
        // An unknown feature status shows its raw text in the same grey as "pending", whereas an
        // unknown event status or feed type takes a default label.
        QTest::newRow("feature unknown keeps its value") << u"feature"_s << u"shipped"_s << u"shipped"_s << 0xFFF3F4F6u << 0xFF4B5563u;
        QTest::newRow("feature planned") << u"feature"_s << u"planned"_s << u"Planifié"_s << 0xFFEEF2FFu << 0xFF4338CAu;
        QTest::newRow("event cancelled") << u"event"_s << u"cancelled"_s << u"Annulé"_s << 0xFFFEF2F2u << 0xFFDC2626u;
        // The comparison minds the case: "Ongoing" is not "ongoing", so it falls to the default,
        // upcoming.
        QTest::newRow("event else upcoming") << u"event"_s << u"Ongoing"_s << u"À venir"_s << 0xFFEFF6FFu << 0xFF1D4ED8u;
        QTest::newRow("feed milestone") << u"feed"_s << u"milestone"_s << u"Milestone"_s << 0xFFFFFBEBu << 0xFFB45309u;
        QTest::newRow("feed else post") << u"feed"_s << QString() << u"Publication"_s << 0xFFECFDF5u << 0xFF047857u;
    }
    void tones()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, label);
        QFETCH(uint, background);
        QFETCH(uint, foreground);
        // The kind picks the function for both the tone and the label; anything but "feature" or
        // "event" is read as a feed type. The false asks for the light theme, and darkTone covers
        // the other.
        const CommunityTone tone = kind == "feature"_L1 ? featureStatusTone(false, value)
            : kind == "event"_L1                        ? eventStatusTone(false, value)
                                                        : feedTypeTone(false, value);
        const QString shown = kind == "feature"_L1 ? featureStatusLabel(value) : kind == "event"_L1 ? eventStatusLabel(value) : feedTypeLabel(value);
        QCOMPARE(shown, label);
        QCOMPARE(tone.background.rgba(), background);
        QCOMPARE(tone.foreground.rgba(), foreground);
    }

    // An event's shown status: the four the backend lists as they are, whatever the date; any other ("past", none) is
    // upcoming only while the event starts ahead, else it has ended.
    void eventShownStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("startsInDays"); // 0: no start
        QTest::addColumn<QString>("label");
        QTest::newRow("past, started yesterday") << u"past"_s << -1 << u"Terminé"_s;
        // With now at 15 June 2026, noon, one day ahead is 16 June, so even "past" reads as
        // upcoming. The row above starts on 14 June and has ended.
        QTest::newRow("past, starting tomorrow") << u"past"_s << 1 << u"À venir"_s;
        QTest::newRow("unknown, no start") << u"draft"_s << 0 << u"Terminé"_s;
        // "upcoming" is one of the listed statuses, so it stands although the start has gone by;
        // the date decides only for the others.
        QTest::newRow("upcoming, started yesterday") << u"upcoming"_s << -1 << u"À venir"_s;
        QTest::newRow("ongoing, starting tomorrow") << u"ongoing"_s << 1 << u"En cours"_s;
        QTest::newRow("cancelled, started yesterday") << u"cancelled"_s << -1 << u"Annulé"_s;
    }
    void eventShownStatus()
    {
        QFETCH(QString, status);
        QFETCH(int, startsInDays);
        QFETCH(QString, label);
        // A fixed moment is passed in, so the result does not depend on the day the test runs.
        const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
        const std::optional<QDateTime> start = startsInDays ? std::optional(now.addDays(startsInDays)) : std::nullopt;
        // The leading :: is needed: inside this class the plain name means the test slot, which
        // hides the free function.
        QCOMPARE(eventStatusLabel(::eventShownStatus(status, start, now)), label);
    }

    void darkTone()
    {
        // The declined red: at 16 % behind, blended 35 % towards white in front.
        const CommunityTone tone = featureStatusTone(true, u"declined"_s);
        // rgb() leaves the alpha out, so the colour and its opacity are checked apart. The opacity
        // is rounded to a whole percent because QColor does not store it as an exact fraction.
        QCOMPARE(tone.background.rgb(), QColor(0xDC, 0x26, 0x26).rgb());
        QCOMPARE(qRound(tone.background.alphaF() * 100), 16);
        // Worked out: red 220 + 35 × 0.35 = 232.25, so 232; green and blue 38 + 217 × 0.35 =
        // 113.95, so 114.
        QCOMPARE(tone.foreground, QColor(qRound(0xDC + (255 - 0xDC) * 0.35), qRound(0x26 + (255 - 0x26) * 0.35), qRound(0x26 + (255 - 0x26) * 0.35)));
        // A badge without colours: grey on light grey; in the dark theme its colour at 18 %.
        const CommunityTone plain = CommunityLooks::badgeTone(QVariant(), QVariant(), false);
        QCOMPARE(plain.background.rgba(), 0xFFF3F4F6u);
        QCOMPARE(plain.foreground.rgba(), 0xFF374151u);
        // The second colour, "bad", cannot be read as one; the background must still come from the
        // first.
        const CommunityTone badge = CommunityLooks::badgeTone(u"#059669"_s, u"bad"_s, true);
        QCOMPARE(qRound(badge.background.alphaF() * 100), 18);
    }

    void icons_data()
    {
        QTest::addColumn<ZvGlyph>("glyph");
        QTest::addColumn<ZvGlyph>("expected");
        const auto solid = [](char32_t c) { return ZvGlyph::fa(ZvGlyph::FaSolid, c); };
        const auto regular = [](char32_t c) { return ZvGlyph::fa(ZvGlyph::FaRegular, c); };
        QTest::newRow("level 3 ignores the name") << communityLevelIcon(3, u"crown.fill"_s) << solid(0xF06C);
        QTest::newRow("level 9 by name") << communityLevelIcon(9, u"crown.fill"_s) << solid(0xF521);
        QTest::newRow("level 9 unknown name") << communityLevelIcon(9, u"nope"_s) << regular(0xF005);
        // The slug is known, so the icon name "leaf" is not consulted. In the next row the slug is
        // unknown and the name decides; with neither, the fallback is used.
        QTest::newRow("badge by slug before name") << communityBadgeIcon(u"veteran"_s, u"leaf"_s) << solid(0xF5A2);
        QTest::newRow("badge by name") << communityBadgeIcon(u"custom"_s, u"diamond"_s) << regular(0xF3A5);
        QTest::newRow("badge fallback") << communityBadgeIcon(u"custom"_s, std::nullopt) << solid(0xF559);
        QTest::newRow("category by slug") << communityCategoryIcon(u"aide-technique"_s, u"leaf"_s, false) << solid(0xF188);
        QTest::newRow("category open folder") << communityCategoryIcon(u"x"_s, std::nullopt, true) << regular(0xF07C);
        QTest::newRow("category closed folder") << communityCategoryIcon(u"x"_s, u"unknown"_s, false) << regular(0xF07B);
    }
    void icons()
    {
        QFETCH(ZvGlyph, glyph);
        QFETCH(ZvGlyph, expected);
        QCOMPARE(glyph, expected);
    }

    void dates()
    {
        // A missing date-time shows a dash but a missing date shows nothing, so the two are not
        // interchangeable in a page.
        QCOMPARE(communityDateTime(std::nullopt), u"-"_s);
        QCOMPARE(communityDate(std::nullopt), QString());
        QCOMPARE(communityDate(QDateTime(QDate(2026, 3, 5), QTime(10, 0))), u"05/03/2026"_s);
    }

    void xpBar_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("showPercent");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // The bar and the text treat the progress differently: 42.5 fills 0.425 of the bar and
        // reads 43%. In the next two rows the bar is held between 0 and 1, while the text keeps
        // 130% and -5%.
        QTest::newRow("rounded percent") << 42.5 << true << true << 0.425 << u"1 450 / 2 000 XP"_s << u"43%"_s;
        QTest::newRow("over 100 full bar") << 130.0 << true << true << 1.0 << u"1 450 / 2 000 XP"_s << u"130%"_s;
        QTest::newRow("below 0 empty bar") << -5.0 << true << true << 0.0 << u"1 450 / 2 000 XP"_s << u"-5%"_s;
        QTest::newRow("hub line") << 50.0 << true << false << 0.5 << u"Points XP: 1 450"_s << u"1 450 / 2 000 XP"_s;
        // With no next level there is no target to show, so the hub's right side is empty; the
        // profile in the next row uses the member's own points as the target instead.
        QTest::newRow("top level, hub") << 100.0 << false << false << 1.0 << u"Points XP: 1 450"_s << QString();
        QTest::newRow("top level, profile") << 100.0 << false << true << 1.0 << u"1 450 / 1 450 XP"_s << u"100%"_s;
    }
    void xpBar()
    {
        QFETCH(double, progress);
        QFETCH(bool, next);
        QFETCH(bool, showPercent);
        QFETCH(double, fraction);
        QFETCH(QString, left);
        QFETCH(QString, right);
        CommunityMember member;
        member.xpPoints = 1450;
        CommunityProgress bar;
        bar.progress = progress;
        if (next)
            bar.nextLevel = CommunityLevelRef { u"Expert"_s, 2000 };
        const CommunityXpBarText text = communityXpBar(member, bar, showPercent);
        QCOMPARE(text.fraction, fraction);
        // The shown text passes through ZvFormats::spaces first, so the comparison does not hang
        // on which kind of space the number format puts between thousands.
        QCOMPARE(ZvFormats::spaces(text.left), left);
        QCOMPARE(ZvFormats::spaces(text.right), right);
    }

    // ---- routes ----

    void directoryPaths_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("webPath");
        QTest::addColumn<QString>("backPath");
        QTest::newRow("directory") << u"/community/directory"_s << u"/community/directory"_s << u"/community"_s;
        QTest::newRow("shop") << u"/community/directory/shop/42"_s << u"/community/directory/shop/42"_s << u"/community/directory"_s;
        // The id must stay encoded in both directions: decoded, "a?b/c" would start a query at the
        // "?" and add a path segment at the "/".
        QTest::newRow("shop id encoded") << u"/community/directory/shop/a%3Fb%2Fc"_s << u"/community/directory/shop/a%3Fb%2Fc"_s << u"/community/directory"_s;
        QTest::newRow("category slug encoded") << u"/community/directory/category/caf%C3%A9%20bar"_s << u"/community/directory/category/caf%C3%A9%20bar"_s
                                               << u"/community/directory"_s;
    }
    void directoryPaths()
    {
        QFETCH(QString, location);
        QFETCH(QString, webPath);
        QFETCH(QString, backPath);
        // Three kinds of location resolve to one page component; only its properties tell them
        // apart. The back path of a shop or a category is the directory, and that of the directory
        // is the community.
        const RouteMatch match = AppRoutes::resolve(location);
        QVERIFY(match.page.component.toString().endsWith(u"CommunityDirectoryPage.qml"_s));
        QCOMPARE(match.page.properties.value(u"path"_s).toString(), webPath);
        QCOMPARE(match.page.properties.value(u"backPath"_s).toString(), backPath);
    }

    void topicCreateCategory_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("category");
        QTest::newRow("number") << u"7"_s << std::optional<qint64>(7);
        QTest::newRow("letters") << u"abc"_s << std::optional<qint64>();
        QTest::newRow("empty") << QString() << std::optional<qint64>();
        // Text that is not a whole number gives no category; it is not cut down to 7.
        QTest::newRow("decimal") << u"7.5"_s << std::optional<qint64>();
    }
    void topicCreateCategory()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, category);
        QCOMPARE(CommunityPages::topicCreateCategory(text), category);
    }

    // ---- the failure a load keeps ----

    // A load's failure names the error card's block by its status; only the newest call counts, and a success forgets it.
    void failureOfTheNewestCall_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("membersOnly");
        QTest::addColumn<bool>("notFound");
        QTest::newRow("403 invites to join") << 403 << true << false;
        QTest::newRow("404 shows the way back") << 404 << false << true;
        QTest::newRow("500 offers a retry") << 500 << false << false;
    }
    void failureOfTheNewestCall()
    {
        QFETCH(int, status);
        QFETCH(bool, membersOnly);
        QFETCH(bool, notFound);
        CommunitySharedHost host;
        CommunityFailure failure;
        // An older call that fails after a newer one started names nothing.
        const auto older = std::make_shared<bool>(false);
        // Started first but failing last: the newer call ends at once and this 403 arrives about
        // 60 ms later. Both are awaited before checking, so a late overwrite would show. The 404
        // and 500 rows reveal it, since a 403 that got through would turn membersOnly on.
        communitySharedSettle(failure.noting(communitySharedCall(403, 60ms), host.alive()), older);
        const auto newer = std::make_shared<bool>(false);
        communitySharedSettle(failure.noting(communitySharedCall(status, 0ms), host.alive()), newer);
        QTRY_VERIFY(*older && *newer);
        QCOMPARE(failure.membersOnly(), membersOnly);
        QCOMPARE(failure.notFound(), notFound);
        const auto succeeded = std::make_shared<bool>(false);
        // Started on the same object that still holds the failure, so the flags checked below can
        // only be clear if the success reset them.
        communitySharedSettle(failure.noting(communitySharedCall(200, 0ms), host.alive()), succeeded);
        QTRY_VERIFY(*succeeded);
        QVERIFY(!failure.membersOnly() && !failure.notFound());
    }

    // ---- the membership cache ----

    void twoPagesOneRequest()
    {
        TestPageContext f(backend(), prefsPath());
        CommunityMembership& membership = CommunityMembership::of(f.context);
        // One context has one membership object, which is what lets separate pages share a request
        // and its answer.
        QCOMPARE(&CommunityMembership::of(f.context), &membership);
        // The delay keeps the first request under way while the second load is asked for; with an
        // instant answer the test could not tell joining a request from reading the cache.
        backend().setFault(u"GET"_s, kCommunitySharedStatus, Fault::delay(200));
        // Both tasks are created before either is awaited. Awaiting the first straight away would
        // leave the second to find a filled cache.
        auto first = membership.load();
        auto second = membership.load();
        const CommunityStatus a = await(std::move(first));
        const CommunityStatus b = await(std::move(second));
        QVERIFY(a.isMember);
        QCOMPARE(b.member->id, a.member->id);
        QCOMPARE(backend().requestsTo(u"GET"_s, kCommunitySharedStatus).size(), 1);
        // Cached now: no request; a refresh asks again.
        QVERIFY(await(membership.load()).isMember);
        QCOMPARE(backend().requestsTo(u"GET"_s, kCommunitySharedStatus).size(), 1);
        QVERIFY(await(membership.load(true)).isMember);
        QCOMPARE(backend().requestsTo(u"GET"_s, kCommunitySharedStatus).size(), 2);
    }

    void failedLoadKeepsTheCache()
    {
        TestPageContext f(backend(), prefsPath());
        CommunityMembership& membership = CommunityMembership::of(f.context);
        QVERIFY(await(membership.load()).isMember);
        backend().setFault(u"GET"_s, kCommunitySharedStatus, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        bool threw = false;
        try {
            await(membership.load(true));
        } catch (const ApiException& error) {
            threw = error.statusCode() == 500;
        }
        QVERIFY(threw);
        QVERIFY(membership.cached() && membership.cached()->isMember);
        QVERIFY(await(membership.load()).isMember);
        // Two requests in all: the first load and the failed refresh. The last load added none,
        // and it succeeded although the fault is still set, so it was answered from the cache.
        QCOMPARE(backend().requestsTo(u"GET"_s, kCommunitySharedStatus).size(), 2);
    }

    void onlyTheNewestRequestWrites()
    {
        TestPageContext f(backend(), prefsPath(), 5000ms, 3);
        CommunityMembership& membership = CommunityMembership::of(f.context);
        // An older request answers last with "not a member": the newer refresh's answer stays.
        backend().setFault(u"GET"_s, kCommunitySharedStatus, Fault::late(600));
        auto older = membership.load(true);
        // The request has to reach the backend before the faults are cleared, otherwise it would
        // be answered without the delay and nothing would be out of order.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kCommunitySharedStatus).size(), 1);
        backend().clearFaults();
        CommunityMember joined;
        joined.id = 77;
        // The newer write here is this call, not a second request: it fills the cache while the
        // older request is still unanswered, and must also make that answer count as outdated.
        membership.storeJoined(joined);
        // The older caller still receives its own answer, "not a member"; that answer is only kept
        // out of the cache, which holds member 77.
        QVERIFY(!await(std::move(older)).isMember);
        QVERIFY(membership.cached()->isMember);
        QCOMPARE(membership.cached()->member->id, 77);
    }

    void userChangeClearsTheCache()
    {
        TestPageContext f(backend(), prefsPath());
        CommunityMembership& membership = CommunityMembership::of(f.context);
        QVERIFY(await(membership.load()).isMember);
        // Signing in as another user is enough to empty the cache: it is checked before any new
        // load, and the load after it brings the new user's own answer.
        await(f.session.adoptToken(backend().issueToken(3), QJsonObject { { u"id"_s, 3 }, { u"email"_s, u"user3@orvantis.test"_s } }));
        QVERIFY(!membership.cached());
        QVERIFY(!await(membership.load()).isMember);
    }

    void pagesAwaitingOneAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("answer") << 200;
        QTest::newRow("failure") << 500;
    }
    void pagesAwaitingOneAnswer()
    {
        QFETCH(int, status);
        TestPageContext f(backend(), prefsPath());
        CommunityMembership& membership = CommunityMembership::of(f.context);
        // Every status request is answered a while after it came: the answers come close together, while every page waits.
        Fault held = status == 200 ? Fault::delay(300) : Fault::json(status, QJsonObject { { u"message"_s, u"boom"_s } });
        // Set after the choice so that the failure is held back as long as the answer; both rows
        // then go through the same waiting phase.
        held.delayMs = 300;
        backend().setFault(u"GET"_s, kCommunitySharedStatus, held);
        // Each hub asks afresh; the leaderboards and two plain callers wait for the newest request.
        std::vector<std::unique_ptr<CommunityHubPageState>> hubs;
        // The page states are declared after the context they point to, so the ones still alive at
        // the end are destroyed before it.
        std::vector<std::unique_ptr<CommunityLeaderboardState>> boards;
        for (int i = 0; i < 3; ++i) {
            hubs.push_back(std::make_unique<CommunityHubPageState>());
            hubs.back()->setContext(&f.context);
            boards.push_back(std::make_unique<CommunityLeaderboardState>());
            boards.back()->setContext(&f.context);
        }
        const auto first = std::make_shared<CommunitySharedOutcome>();
        const auto second = std::make_shared<CommunitySharedOutcome>();
        communitySharedRecord(membership.load(), first);
        communitySharedRecord(membership.load(), second);
        // Three hubs make three requests; the three leaderboards and the two plain callers add
        // none, as they wait for one already under way.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kCommunitySharedStatus).size(), 3);
        // Some pages leave before the answers.
        hubs[1].reset();
        // A hub and a leaderboard are destroyed while their answers are pending. The others must
        // still be served, and nothing may touch the two that are gone.
        boards[0].reset();
        QTRY_VERIFY(first->done && second->done);
        QTRY_VERIFY(!hubs[0]->loading() && !hubs[2]->loading());
        QCOMPARE(backend().requestsTo(u"GET"_s, kCommunitySharedStatus).size(), 3);
        if (status == 200) {
            QVERIFY(first->status && first->status->isMember && first->status->member);
            QCOMPARE(second->status->member->id, first->status->member->id);
            QCOMPARE(communityHubShows(*hubs[0]), u"hub"_s);
            QCOMPARE(communityHubShows(*hubs[2]), u"hub"_s);
            // This check is retried because a leaderboard may take up the answer slightly after
            // the plain callers have recorded it.
            QTRY_COMPARE(boards[1]->ownMemberId(), std::optional<qint64>(first->status->member->id));
            QCOMPARE(boards[2]->ownMemberId(), std::optional<qint64>(first->status->member->id));
            QVERIFY(membership.cached() && membership.cached()->isMember);
        } else {
            QCOMPARE(first->failedWith, status);
            QCOMPARE(second->failedWith, status);
            QCOMPARE(communityHubShows(*hubs[0]), u"error"_s);
            QCOMPARE(communityHubShows(*hubs[2]), u"error"_s);
            // After a failure the leaderboards know no member of their own and the cache stays
            // empty, so the failure itself is not kept as an answer.
            QVERIFY(!boards[1]->ownMemberId() && !boards[2]->ownMemberId());
            QVERIFY(!membership.cached());
        }
        // Nothing is left waiting: the next caller sends its own request (or takes the cached answer).
        backend().clearFaults();
        // After the success row this is read from the cache; after the failure row it needs a new
        // request, which would never finish if the load still counted the failed one as under way.
        QVERIFY(await(membership.load()).isMember);
    }
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
ORVANTIS_TEST_MAIN(TestCommunityShared)
#include "tst_community_shared.moc"
