#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "app/pages/page_state.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "app/shell/shell_controller.h"
#include "app/shell/shop_context.h"
#include "await.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "features/settings/shop_settings_page_state.h"
#include "host/host_window.h"
#include "interface_texts.h"
#include "object_census.h"
#include "page_walk_rig.h"
#include "process_memory.h"
#include "qml_scene.h"
#include "shell_pages.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/buttons/zv_cached_paint.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

/**
 * The pages that rightly show an empty view (or, on another user's record, an error view) as the walk opens them, with
 * why: the web front end alone has their data, or the stand-in holds none for that account.
 */
struct Allowed {
    QString reason;
    bool error = false; // an error view rather than an empty one
};

const QHash<QString, Allowed>& allowedEverywhere()
{
    static const QHash<QString, Allowed> allowed {
        { u"/community/directory"_s, { u"the directory is on the web front end only"_s } },
        { u"/community/directory/category/:slug"_s, { u"the directory is on the web front end only"_s } },
        { u"/community/directory/shop/:id"_s, { u"the directory is on the web front end only"_s } },
        { u"/reports/income-statement"_s, { u"the server computes the statement for the web front end only"_s } },
    };
    return allowed;
}

const QHash<QString, Allowed>& allowedOnDemo()
{
    static const QHash<QString, Allowed> allowed {
        { u"/community/profile/edit"_s, { u"the demo account has not joined the community"_s } },
        { u"/messenger"_s, { u"the demo account has no conversation"_s } },
        { u"/messenger/:id"_s, { u"the sample conversation is the everyday user's"_s, true } },
        { u"/support"_s, { u"the demo account has no ticket"_s } },
        { u"/tickets"_s, { u"the demo account has no ticket"_s } },
        { u"/notifications"_s, { u"the demo account has no notification"_s } },
    };
    return allowed;
}

} // namespace

/**
 * Every path of the page table, opened through the router in the whole application against the stand-in backend, as the
 * everyday user and then on the demo account: each page is built (not the coming-soon page), settles (no answer
 * awaited, no loading view), shows no error view and no empty view where the stand-in has data, asks the stand-in
 * nothing it does not serve, and writes no QML warning.
 */
class TestPageWalk : public QObject {
    Q_OBJECT

    PageWalkRig m_rig;
    bool m_onDemo = false;
    PageWalk::WalkShots m_shots;

    [[nodiscard]] QmlScene& scene() const { return m_rig.scene(); }
    [[nodiscard]] AppServices& services() const { return m_rig.services(); }

    static void rows(bool demo)
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("path");
        for (const PageWalk::TablePage& page : PageWalk::table(demo))
            QTest::newRow(qPrintable(page.pattern)) << page.pattern << page.path;
    }

    void walk(const QString& pattern, const QString& path)
    {
        QVERIFY2(!path.isEmpty(), qPrintable(u"no sample path for "_s + pattern + u": add one to ShellPages::samplePath()"_s));
        WarningCollector warnings;
        m_rig.backend().clearRequests();
        // What the page before left open: a page's modal goes with its page.
        QList<QPointer<ZvOverlayRequest>> before;
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            before.append(request);
        const bool samePage = services().router().page().value(u"component"_s).toUrl() == AppRoutes::resolve(path).page.component;
        m_rig.open(path);
        if (QTest::currentTestFailed())
            return;

        if (m_shots.wanted()) {
            // For the pictures only, not for the verdict.
            const QImage picture = m_rig.stillPicture();
            m_shots.add(m_onDemo ? u"demo"_s : u"user"_s, path, picture);
        }
        QVERIFY2(!m_rig.pageLoader()->property("comingSoon").toBool(), "the coming-soon page");
        if (!samePage) {
            const qsizetype stayed = std::count_if(before.cbegin(), before.cend(), [](const QPointer<ZvOverlayRequest>& r) { return r && !r->isDone(); });
            QVERIFY2(stayed == 0, qPrintable(QString::number(stayed) + u" overlay(s) of the page before still open"_s));
        }
        const std::optional<Allowed> allowed = allowedEverywhere().contains(pattern) ? std::optional(allowedEverywhere().value(pattern))
            : m_onDemo && allowedOnDemo().contains(pattern)                          ? std::optional(allowedOnDemo().value(pattern))
                                                                                     : std::nullopt;
        const QList<QQuickItem*> errors = PageWalk::shownOfTypes(scene().root(), { "OpsErrorState"_L1, "ListErrorState"_L1 });
        if (!allowed || !allowed->error)
            QVERIFY2(errors.isEmpty(), qPrintable(u"an error view: "_s + PageWalk::describe(errors)));
        const QList<QQuickItem*> empty = PageWalk::shownOfTypes(scene().root(), { "ZvEmptyState"_L1 });
        if (!allowed)
            QVERIFY2(empty.isEmpty(), qPrintable(u"an empty view: "_s + PageWalk::describe(empty)));

        QStringList unserved;
        for (const RecordedRequest& request : m_rig.backend().unservedRequests())
            unserved.append(request.method + u' ' + request.path);
        QVERIFY2(unserved.isEmpty(), qPrintable(u"not served by the stand-in: "_s + unserved.join(u", "_s)));

        // Backend media (bank icons, party logos, event covers, integration logos, vehicle brands' logos) are not served
        // by the stand-in: their images fail and show their fallback, the warning landing whenever the answer comes (so
        // also within this check on a loaded machine). Any other warning is a fault.
        QStringList faults = warnings.warnings();
        faults.removeIf([](const QString& line) {
            return line.contains(u"QML QQuickImage:"_s)
                && (line.contains(u"ZvRemoteImage.qml"_s) || line.contains(u"CommunityCover.qml"_s) || line.contains(u"IntegrationLogo.qml"_s)
                    || line.contains(u"/storage/brands/"_s) || isRefusedConnectionWarning(line));
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    /** What a round of the page walk left alive, counted by the census at its end. */
    struct Round {
        qsizetype left = 0; // objects made by the pages it and the rounds before left, still alive
        int timers = 0;
        QStringList timerOwners; // the objects whose timers run, as "<class> (<page>)"
        int states = 0; // page states alive, the shown page's included
        QHash<QString, qsizetype> byPage; // what each page's visit of this round left alive
        QHash<QString, QHash<QString, int>> classes; // and of which classes
    };

    /** The census at a round's end: `prefix` labels the round's pages, `shown` the page it ended on. */
    static Round tally(const ObjectCensus& census, const QString& prefix, const QString& shown)
    {
        Round done;
        for (const ObjectCensus::Alive& alive : census.alive()) {
            if (const int timers = ObjectCensus::runningTimers(alive.object); timers > 0) {
                done.timers += timers;
                done.timerOwners.append(ShellPages::typeOf(alive.object) + u" ("_s + alive.label + u')');
            }
            if (qobject_cast<PageState*>(alive.object))
                ++done.states;
            if (alive.label == shown)
                continue;
            ++done.left;
            if (alive.label.startsWith(prefix)) {
                const QString page = alive.label.mid(prefix.size());
                ++done.byPage[page];
                ++done.classes[page][ShellPages::typeOf(alive.object)];
            }
        }
        return done;
    }

    /** The pages whose visit left most alive, with their classes, most first. */
    static void printWorst(const Round& done, const QString& heading)
    {
        qInfo().noquote() << heading;
        QList<QString> worst = done.byPage.keys();
        std::sort(worst.begin(), worst.end(), [&](const QString& a, const QString& b) { return done.byPage.value(a) > done.byPage.value(b); });
        for (const QString& page : worst.mid(0, 20)) {
            const QHash<QString, int>& classes = done.classes.value(page);
            QList<QString> names = classes.keys();
            std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return classes.value(a) > classes.value(b); });
            QStringList top;
            for (const QString& name : names.mid(0, 6))
                top.append(name + u' ' + QString::number(classes.value(name)));
            qInfo().noquote() << u"  %1 left %2: %3"_s.arg(page).arg(done.byPage.value(page)).arg(top.join(u", "_s));
        }
    }

    /** The rounds of the walk that counts what pages leave behind, and the census they share. */
    static constexpr int kRounds = 3;
    std::unique_ptr<ObjectCensus> m_census;
    QList<Round> m_rounds;

    /** The interface in each language as the walk of languages reads it, made at its first row. */
    QList<InterfaceTexts::Language> m_languages;
    /** The French names of the stand-in's document types, which the shell (the sidebar) shows in the profile's language. */
    QSet<QString> m_frenchTypeNames;
    /** What the shell around the pages showed cut or left over, told once rather than on every page. */
    QHash<QString, bool> m_shellFindings;

    /** A cut text or control, or a text left in French, worded for the report. */
    struct Finding {
        QString line;
        QString text;
        bool leftover = false;
        QSize size; // the window's, when it was seen
    };

    /**
     * Every text and every control the window shows cut, and every text left in French, in the language; what the shell around the page shows is told once
     * (`shellOnce`) rather than on every page.
     */
    QList<Finding> look(const InterfaceTexts::Language& language, bool shellOnce = true)
    {
        QList<Finding> findings;
        QQuickItem* page = m_rig.pageLoader();
        const QString size = u"%1x%2"_s.arg(scene().window().width()).arg(scene().window().height());
        // The stand-in's data is French: what it sends is shown in its words, whatever the interface's language; save the
        // shop's document types, whose names it writes in the profile's language, as the backend does.
        const QSet<QString> answered = m_rig.backend().answeredTexts();
        if (m_frenchTypeNames.isEmpty()) {
            for (const QJsonValue& type : m_rig.backend().data().list(u"document_types"_s))
                m_frenchTypeNames.insert(type.toObject().value(u"name"_s).toString());
        }
        QHash<QString, bool> told;
        const auto tell = [&](Finding finding, const QQuickItem* item) {
            const bool inShell = !page || !page->isAncestorOf(item);
            finding.line = language.code() + u' ' + size + (inShell ? u" shell: "_s : u": "_s) + finding.line;
            if ((inShell && shellOnce && std::exchange(m_shellFindings[finding.line], true)) || std::exchange(told[finding.line], true))
                return;
            finding.size = scene().window().size();
            findings.append(finding);
        };
        const QList<InterfaceTexts::Shown> texts = InterfaceTexts::collect(scene().root());
        if (language.code() != "fr"_L1) {
            for (const InterfaceTexts::Shown& shown : texts) {
                const bool frenchType = m_frenchTypeNames.contains(shown.text) && (!page || !page->isAncestorOf(shown.item));
                if (frenchType || (language.isLeftover(shown.text) && !InterfaceTexts::isData(shown.text, answered)))
                    tell({ u"in French: \"%1\" (%2)"_s.arg(shown.text, shown.where), shown.text, true, {} }, shown.item);
            }
        }
        for (const InterfaceTexts::Cut& cut : InterfaceTexts::cuts(texts, scene().root(), answered))
            tell({ cut.line, QString(), false, {} }, cut.item);
        return findings;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        m_rig.backend().keepAnsweredTexts(true);
        m_rig.start();
    }
    void cleanupTestCase()
    {
        m_shots.flush(m_onDemo ? u"demo"_s : u"user"_s);
        m_census.reset();
        m_rig.stop();
    }

    void everydayUser_data() { rows(false); }
    void everydayUser()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, path);
        walk(pattern, path);
    }

    /**
     * Pages leave nothing behind: the everyday user opens every page of the table through the router, round after
     * round, each round ending on the page it began with. Once the first two rounds have filled the caches, the third
     * leaves no more objects alive than the second (beyond the bounded caches below), no more timers running and
     * no page state of the pages it left. The census counts the objects by the page that was shown when they were
     * made; it is taken before the QML collector runs (what the application holds until it does) and after (what it
     * holds for good), and the worst pages are printed. Each round is a row of its own, run in turn on the census of
     * the rows before, so that Qt Test's limit for one test function holds for each round rather than for all three.
     * The rounds do not wait out the shell's veil over each page: its 350 ms on the wall clock are for people, and
     * were most of the walk's time.
     */
    void pagesLeaveNothing_data()
    {
        QTest::addColumn<int>("round");
        for (int round = 1; round <= kRounds; ++round)
            QTest::newRow(qPrintable(u"round %1"_s.arg(round))) << round;
    }
    void pagesLeaveNothing()
    {
        QFETCH(int, round);
        // What a round may leave beyond the one before, the caches kept on purpose: the kit's painted looks keep a
        // few textures per window that no item shows (which ones depends on the pages last shown).
        constexpr qsizetype kCacheBound = ZvCachedPaintItem::spareTextures;
        if (round == 1) {
            m_rounds.clear();
            m_census.reset();
            m_census = std::make_unique<ObjectCensus>();
        }
        if (!m_census || m_rounds.size() != round - 1)
            QSKIP("the rounds before this one have not all run");
        ObjectCensus& census = *m_census;
        const auto ended = qScopeGuard([&] {
            // A failed round ends the walk: the rounds after it skip.
            if (QTest::currentTestFailed() || round == kRounds)
                m_census.reset();
        });
        const QString home = u"/dashboard"_s;
        const QString prefix = QString::number(round) + u' ';
        for (const PageWalk::TablePage& page : PageWalk::table(false)) {
            census.setLabel(prefix + page.pattern);
            m_rig.open(page.path, PageWalkRig::Veil::skipped);
            if (QTest::currentTestFailed())
                return;
        }
        const QString shown = prefix + u"(back at "_s + home + u')';
        census.setLabel(shown);
        m_rig.open(home, PageWalkRig::Veil::skipped);
        if (QTest::currentTestFailed())
            return;
        // Counted once the page has come in: the veil's wait, still running while the page settles, is not
        // something a round leaves behind.
        QQuickItem* transition = findItem(scene().root(), u"shellPageTransition"_s);
        QVERIFY(transition);
        QTRY_VERIFY_WITH_TIMEOUT(transition->property("completed").toBool(), 10000);
        const Round held = tally(census, prefix, shown);
        for (int pass = 0; pass < 2; ++pass) {
            scene().engine().collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Round done = tally(census, prefix, shown);
        // A one-shot wait still pending at the census (a debounce, a count-up's step) ends by itself: the census is
        // taken again until it has. A timer left running for good keeps the count up and fails below.
        if (!m_rounds.isEmpty() && done.timers > m_rounds.last().timers) {
            const int before = m_rounds.last().timers;
            [[maybe_unused]] const bool stopped = QTest::qWaitFor(
                [&] {
                    done = tally(census, prefix, shown);
                    return done.timers <= before;
                },
                10000);
        }
        // The resident memory is for the reader only: it depends on the machine and is not asserted.
        qInfo().noquote() << u"round %1: %2 objects left alive (%3 before the collector), %4 timers running, %5 page states, %6 kB resident"_s.arg(round)
                                 .arg(done.left)
                                 .arg(held.left)
                                 .arg(done.timers)
                                 .arg(done.states)
                                 .arg(processStatusKb("VmRSS:"));
        if (round == 2)
            printWorst(held, u"before the collector, round 2:"_s);
        if (round == 1 || round == kRounds)
            printWorst(done, u"after the collector, round %1:"_s.arg(round));
        m_rounds.append(done);
        // The first two rounds fill the caches.
        if (round <= 2)
            return;
        const Round& before = m_rounds.at(round - 2);
        QVERIFY2(done.left - before.left <= kCacheBound,
            qPrintable(u"round %1 left %2 objects more than round %3"_s.arg(round).arg(done.left - before.left).arg(round - 1)));
        QVERIFY2(done.timers <= before.timers,
            qPrintable(u"round %1 left %2 timers running (%5), round %3 %4"_s.arg(round)
                           .arg(done.timers)
                           .arg(round - 1)
                           .arg(before.timers)
                           .arg(done.timerOwners.join(u", "_s))));
        QCOMPARE(done.states, before.states);
    }

private:
    /**
     * Every page of the table and every section of the company settings, dealt into four parts (row i to part i % 4):
     * each page is looked at in four languages at two sizes, and compared, switched against built afresh, at both.
     */
    static void languageRows(int part)
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("path");
        struct Row {
            QString tag, pattern, path;
        };
        QList<Row> all;
        for (const PageWalk::TablePage& page : PageWalk::table(false))
            all.append({ page.pattern, page.pattern, page.path });
        for (const QString& section : ShopSettingsPageState::sectionIds())
            all.append({ u"settings "_s + section, u"/settings/shop/edit"_s, u"/settings/shop/edit?section="_s + section });
        for (qsizetype i = part; i < all.size(); i += kLanguageParts)
            QTest::newRow(qPrintable(all.at(i).tag)) << all.at(i).pattern << all.at(i).path;
    }
    static constexpr int kLanguageParts = 4;
    /**
     * The window's sizes the walk of languages looks at, texts left in French and the page switched against the page
     * built afresh alike: a desktop's with the sidebar open, and a phone's.
     */
    static inline const QList<QSize> kSizes { QSize(1280, 900), QSize(390, 844) };

    /**
     * Switches the interface's language as a user's flag does: shown at once, stored in the profile, and the shop's
     * document types read again, whose names the backend writes in the profile's language.
     */
    void switchLanguage(const QString& code)
    {
        // With the pointer on a control that has a tooltip, one after the other at each switch: the switch builds rows
        // and pages again under it, a tooltip's wait included.
        QList<QQuickItem*> tips = PageWalk::shownOfTypes(scene().root(), { "ZvTooltip"_L1 });
        const QRectF inside = QRectF(0, 0, scene().window().width(), scene().window().height()).adjusted(2, 2, -2, -2);
        tips.removeIf([&](const QQuickItem* tip) {
            return tip->property("text").toString().isEmpty() || !inside.contains(tip->mapToScene(QPointF(tip->width() / 2, tip->height() / 2)));
        });
        if (!tips.isEmpty()) {
            const QQuickItem* tip = tips.at(m_switches++ % tips.size());
            QTest::mouseMove(&scene().window(), tip->mapToScene(QPointF(tip->width() / 2, tip->height() / 2)).toPoint());
        }
        await(services().shell().shop()->setLanguage(code));
    }
    /** The switches of language so far: which tooltip the pointer rests on at the next. */
    int m_switches = 0;

    /** The page's texts now on screen, once what the language's change built again has come in. */
    QList<InterfaceTexts::Placed> settledTexts(const QString& path, const QString& when)
    {
        if (!m_rig.waitSettled())
            QTest::qFail(qPrintable(path + u" still loading "_s + when + u": "_s + m_rig.stillLoading()), __FILE__, __LINE__);
        m_rig.waitStill();
        layOut(scene().window());
        return InterfaceTexts::inReadingOrder(InterfaceTexts::collect(scene().root()));
    }

    /**
     * The page switched live from the language it shows into `to`, against the same page built afresh in `to`: every
     * text on screen, the backend's words and what the application writes in C++ (numbers' formats, dates, a row's
     * labels) alike, in the same reading order, numbers with their separators.
     */
    QStringList switchedAgainstFresh(const QString& path, const QString& to)
    {
        const QString from = ZvI18n::instance()->code();
        switchLanguage(to);
        const QList<InterfaceTexts::Placed> switched = settledTexts(path, u"switched to "_s + to);
        if (!m_rig.rebuild()) {
            QTest::qFail(qPrintable(path + u" not built again in "_s + to), __FILE__, __LINE__);
            return {};
        }
        const QList<InterfaceTexts::Placed> fresh = settledTexts(path, u"built in "_s + to);
        QStringList unlike = InterfaceTexts::differences(switched, fresh);
        for (QString& line : unlike) {
            line.prepend(u"%1x%2 switched from %3 to %4, not as built in %4: "_s.arg(scene().window().width()).arg(scene().window().height()).arg(from, to));
            qInfo().noquote() << path << line;
        }
        return unlike;
    }

    /**
     * Every page of the table and every section of the company settings, opened once and shown in each language in
     * turn (French, English, Dutch, German), as a user who switches while it is open, at a desktop's size with the
     * sidebar open and at a phone's: no text is drawn cut (elided, past its lines, running out of its box, or partly
     * hidden by the window's edge or a clipping item), whatever it holds (a label alone or with a figure, a count, a
     * date, a status, a value the application wrote) save the backend's own words, no control (an icon button included)
     * lies partly outside what clips it, and no text is left in French, whether a text of the tables or a date in French
     * words, at either size. Then, at each size, the page built in German is switched to French, and the page built in
     * French to English, and each shows on screen what the same page built afresh in that language shows
     * (switchedAgainstFresh; at the phone's size the English page switched to German too): the two directions
     * see what one does not (a point for the thousands in German and a decimal sign in French; a decimal comma in
     * French and a point in English). No switch writes a QML warning.
     *
     * What the walk of languages leaves out, each with why (all its filters, wherever their code is):
     * - the backend's own words (the texts of the stand-in's answers, with figures at most around them) are not texts
     *   left in French nor texts cut: the stand-in's data is French, and a view shortens a long name by design
     *   (look(), InterfaceTexts::isData()); save the shop's document types in the shell, whose names the backend writes
     *   in the profile's language (m_frenchTypeNames);
     * - a French text is a leftover only when the language's table writes it otherwise and it has a word of three
     *   letters, and a French month or day name only beside a figure (InterfaceTexts::Language): "Total" or "Peppol" is
     *   the same word in the language;
     * - what the shell around the page shows cut or in French is told once, not on every page (m_shellFindings);
     * - an icon's glyph is no text (InterfaceTexts::cuts());
     * - the places that shorten a text or tuck a control away by design, each with its reason
     *   (cutsByDesign() in interface_texts.cpp);
     * - a row a list keeps in its pool, an item hidden, culled or faded out is not looked at: nothing of it is drawn
     *   (InterfaceTexts::collect());
     * - the comparison reads what is on screen only: which rows a list builds beyond its edge depends on where it
     *   stands (InterfaceTexts::inReadingOrder());
     * - the comparison takes two whole numbers of one or two digits standing alone as alike: a relative time or a
     *   clock read a moment apart (InterfaceTexts::differences());
     * - the page switched is built at the size it is compared at: a page built at one size and shown at another is
     *   not what the language changes;
     * - a warning that an image did not load is not the switch's: the stand-in serves no backend media, and the page
     *   walk tells those of the application's own images.
     */
    void languages()
    {
        QFETCH(QString, path);
        if (m_languages.isEmpty()) {
            QHash<QString, InterfaceTexts::Table> tables;
            for (const QString& code : { u"en"_s, u"nl"_s, u"de"_s }) {
                tables.insert(code, InterfaceTexts::read(code));
                await(ZvI18n::instance()->ensureLoaded(code));
            }
            for (const QString& code : { u"fr"_s, u"en"_s, u"nl"_s, u"de"_s })
                m_languages.append(InterfaceTexts::Language(tables, code));
        }
        const auto backToFrench = qScopeGuard([this] {
            switchLanguage(u"fr"_s);
            m_rig.resize(kSizes.first());
        });
        m_rig.resize(kSizes.first());
        m_rig.open(path);
        if (QTest::currentTestFailed())
            return;
        // Once the page's entrance has ended: its tiles and rows come in over a few frames.
        m_rig.waitStill();
        WarningCollector warnings;
        QStringList faults; // cut labels, and texts left in French by the page built in the language
        QList<Finding> leftovers; // texts left in French after a switch
        for (qsizetype i = 0; i < m_languages.size(); ++i) {
            const InterfaceTexts::Language& language = m_languages.at(i);
            if (ZvI18n::instance()->code() != language.code())
                switchLanguage(language.code());
            QVERIFY2(m_rig.waitSettled(), qPrintable(path + u" still loading in "_s + language.code() + u": "_s + m_rig.stillLoading()));
            // What the switch built again comes in as it did at first.
            m_rig.waitStill();
            // At both sizes, the size the language before ended at first: a change of size a language, not two.
            for (const QSize& size : i % 2 == 0 ? kSizes : QList<QSize> { kSizes.last(), kSizes.first() }) {
                if (scene().window().size() != size) {
                    m_rig.resize(size);
                    QVERIFY2(m_rig.waitSettled(), qPrintable(path + u" still loading at "_s + QString::number(size.width()) + u": "_s + m_rig.stillLoading()));
                    m_rig.waitStill();
                }
                layOut(scene().window());
                // For the pictures only: the page switched into Dutch and into German, at each size.
                if (m_shots.wanted() && (language.code() == "nl"_L1 || language.code() == "de"_L1))
                    m_shots.save(u"switched-%1-%2"_s.arg(language.code()).arg(size.width()), path, m_rig.stillPicture());
                for (const Finding& finding : look(language)) {
                    if (finding.leftover)
                        leftovers.append(finding);
                    else
                        faults.append(finding.line);
                }
            }
        }
        // At each size, the page built afresh in the last language (German): what it still shows in French is the
        // page's own fault; what went with the new build is a switch the page did not follow. Then that page switched to
        // French and built afresh in French, and that one switched to English and built afresh in English. Each page
        // switched is built at the size it is compared at (a page built at one size and shown at another is not what
        // the language changes). The loop above ends in German; at the second size the English page the first size
        // ended on is built afresh there, switched to German and built afresh in German, and compared as well.
        QStringList unfollowed; // texts a switch left in French that the page built afresh in the language writes in it
        QStringList unlike;
        for (const QSize& size : kSizes) {
            m_rig.resize(size);
            QVERIFY(m_rig.rebuild());
            QVERIFY2(m_rig.waitSettled(), qPrintable(path + u" still loading once built again: "_s + m_rig.stillLoading()));
            m_rig.waitStill();
            if (size != kSizes.first()) {
                unlike += switchedAgainstFresh(path, m_languages.last().code());
                if (QTest::currentTestFailed())
                    return;
            }
            QList<Finding> here;
            std::copy_if(leftovers.cbegin(), leftovers.cend(), std::back_inserter(here), [&](const Finding& finding) { return finding.size == size; });
            if (!here.isEmpty()) {
                layOut(scene().window());
                QSet<QString> stillFrench;
                for (const Finding& finding : look(m_languages.last(), false)) {
                    if (finding.leftover)
                        stillFrench.insert(finding.text);
                }
                for (const Finding& finding : std::as_const(here))
                    (stillFrench.contains(finding.text) ? faults : unfollowed).append(finding.line);
            }
            // The page of this build, whose first load finds what the visits before left in the backend (messages read,
            // lines seen), switched and then built afresh: the same data every time.
            for (const QString& to : { u"fr"_s, u"en"_s }) {
                unlike += switchedAgainstFresh(path, to);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
        QVERIFY2(unfollowed.isEmpty(), qPrintable(u"left in the language before after a switch:\n"_s + unfollowed.join(u'\n')));
        QVERIFY2(unlike.isEmpty(), qPrintable(u"not as built in the language (in full above): "_s + unlike.join(u'\n').left(900)));
        // An image that does not load is the page's (the page walk tells it), written in the language of the moment.
        QStringList written = warnings.warnings();
        written.removeIf([](const QString& line) { return line.contains(u"QML QQuickImage:"_s); });
        QVERIFY2(written.isEmpty(), qPrintable(u"warnings while switching:\n"_s + written.join(u'\n')));
    }

private Q_SLOTS:
    void languages1_data() { languageRows(0); }
    void languages1() { languages(); }
    void languages2_data() { languageRows(1); }
    void languages2() { languages(); }
    void languages3_data() { languageRows(2); }
    void languages3() { languages(); }
    void languages4_data() { languageRows(3); }
    void languages4() { languages(); }

    void demoAccount_data() { rows(true); }
    void demoAccount()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, path);
        if (!m_onDemo) {
            m_shots.flush(u"user"_s);
            m_onDemo = true;
            await(services().session().logout());
            QTRY_VERIFY(services().session().state() == SessionState::signedOut);
            QVERIFY(await(services().demo().enterDemoAsync()));
            QVERIFY(services().demo().isDemoAccountSignedIn());
            // The demo account opens on its own tour's first page; the walk is about the pages, not the tour.
            if (services().demo().running())
                services().demo().stopTour();
        }
        QVERIFY(services().demo().isDemoAccountSignedIn());
        walk(pattern, path);
    }

    /**
     * The first window, signed out at the size the desktop opens it, in each language, and the sign-in page at a phone's
     * size and at a taller desktop one: the sign-in card and what stands around it show whole (no text cut, no control
     * out of view), or the card scrolls; at rest and scrolled to its end, the help button in the corner lies over no part
     * of the card in view.
     */
    void firstWindow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QSize>("size");
        for (const QString& code : { u"fr"_s, u"en"_s, u"nl"_s, u"de"_s })
            QTest::newRow(qPrintable(code)) << code << HostWindow::firstSize;
        QTest::newRow("fr, 390x844") << u"fr"_s << QSize(390, 844);
        QTest::newRow("fr, 1280x900") << u"fr"_s << QSize(1280, 900);
    }
    void firstWindow()
    {
        QFETCH(QString, code);
        QFETCH(QSize, size);
        if (services().session().state() != SessionState::signedOut) {
            m_shots.flush(m_onDemo ? u"demo"_s : u"user"_s);
            await(services().session().logout());
            QTRY_VERIFY(services().session().state() == SessionState::signedOut);
        }
        m_rig.resize(size);
        await(ZvI18n::instance()->setLanguage(code));
        QTRY_VERIFY(findVisibleItem(scene().root(), u"authLoginForm"_s));
        m_rig.waitStill();
        layOut(scene().window());
        if (m_shots.wanted())
            m_shots.add(u"signin-"_s + code + u'-' + QString::number(size.width()), u"/login"_s, m_rig.stillPicture());
        QStringList faults;
        for (const InterfaceTexts::Cut& cut : InterfaceTexts::cuts(InterfaceTexts::collect(scene().root()), scene().root(), {}))
            faults.append(cut.line);
        QQuickItem* card = findVisibleItem(scene().root(), u"authScaffoldCard"_s);
        QQuickItem* button = findVisibleItem(scene().root(), u"authSupportButton"_s);
        QQuickItem* flick = findVisibleItem(scene().root(), u"authScaffoldFlick"_s);
        QVERIFY(card && button && flick);
        const auto sceneRect = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const qreal contentHeight = flick->property("contentHeight").toReal();
        const bool scrolls = contentHeight > flick->height() + 0.5;
        // The card stands whole in the window at rest, unless it scrolls.
        if (!scrolls && !QRectF(QPointF(0, 0), QSizeF(scene().window().size())).contains(sceneRect(card)))
            faults.append(u"the card, %1 px high, ends at %2 in a window %3 px high"_s.arg(card->height()).arg(sceneRect(card).bottom()).arg(size.height()));
        const QRectF buttonRect = sceneRect(button);
        const auto clearOfTheButton = [&](const QString& when) {
            // What the view shows of the card: the flickable clips it.
            const QRectF shown = sceneRect(card).intersected(sceneRect(flick));
            if (shown.intersects(buttonRect))
                faults.append(u"the help button lies over the card "_s + when);
        };
        clearOfTheButton(u"at rest"_s);
        if (scrolls) {
            flick->setProperty("contentY", contentHeight - flick->height());
            clearOfTheButton(u"scrolled to its end"_s);
            if (sceneRect(card).bottom() > sceneRect(flick).bottom() + 0.5)
                faults.append(u"the card's end stays out of view"_s);
            flick->setProperty("contentY", 0);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestPageWalk)
#include "tst_page_walk.moc"
