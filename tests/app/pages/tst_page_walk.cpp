#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "app/pages/page_state.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "app/shell/shell_controller.h"
#include "app/shell/shop_context.h"
#include "await.h"
#include "core/app_session.h"
#include "core/web_base.h"
#include "core/zv_i18n.h"
#include "generated_cash_receipts.h"
#include "object_census.h"
#include "process_memory.h"
#include "qml_scene.h"
#include "shell_pages.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "test_services.h"
#include "ui/components/buttons/zv_cached_paint.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/theme/zv_theme_controller.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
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

/** The kit's state views by the name of their QML type. */
bool isOfType(const QObject* object, QLatin1StringView type)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    return name == type || name.startsWith(type + "_QML"_L1);
}

/** Whether the item and each of its ancestors are visible and not faded out. */
bool shown(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.0)
            return false;
    }
    return true;
}

/** The visible items below root whose QML type is one of the types. */
QList<QQuickItem*> shownOfTypes(QQuickItem* root, std::initializer_list<QLatin1StringView> types)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> queue { root };
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0.0)
            continue;
        for (QLatin1StringView type : types) {
            if (isOfType(item, type) && shown(item)) {
                found.append(item);
                break;
            }
        }
        queue.append(item->childItems());
    }
    return found;
}

/** The kit's views of work in progress: a page, list or card still waiting for its data. */
const std::initializer_list<QLatin1StringView> kLoadingViews { "ZvLoadingState"_L1, "ZvPageLoader"_L1, "ZvDotsLoader"_L1, "DotsLoader"_L1, "ZvSpinner"_L1,
    "ZvSkeleton"_L1, "ZvSkeletonLines"_L1, "ZvKpiSkeleton"_L1, "ZvListCardSkeleton"_L1, "ZvStatBlockSkeleton"_L1, "CommunityLoading"_L1 };

QString describe(const QList<QQuickItem*>& items)
{
    QStringList names;
    for (const QQuickItem* item : items) {
        QString name = item->objectName();
        for (const QQuickItem* at = item->parentItem(); name.isEmpty() && at; at = at->parentItem())
            name = at->objectName();
        names.append(QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0) + u" in "_s + (name.isEmpty() ? u"?"_s : name));
    }
    return names.join(u", "_s);
}

} // namespace

/**
 * For looking at every page: with ORVANTIS_WALK_SHOTS=<folder>, each page the walk settles on is written there as a PNG,
 * and every eight of them as one contact sheet (sheet-<account>-<n>.png, each page at half size under its path), at
 * the window width of ORVANTIS_WALK_WIDTH (1280 by default) in the theme of ORVANTIS_WALK_THEME (light or dark), in the
 * interface language of ORVANTIS_WALK_LANGUAGE (fr, en, nl or de; French by default).
 */
class WalkShots {
public:
    WalkShots()
        : m_folder(qEnvironmentVariable("ORVANTIS_WALK_SHOTS"))
    {
    }
    [[nodiscard]] bool wanted() const { return !m_folder.isEmpty(); }
    void add(const QString& account, const QString& path, const QImage& image)
    {
        if (!wanted())
            return;
        QString name = path;
        name.replace(u'/', u'_');
        image.save(m_folder + u'/' + account + name + u".png"_s);
        m_sheet.append({ account + u' ' + path, image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) });
        if (m_sheet.size() == 8)
            flush(account);
    }
    void flush(const QString& account)
    {
        if (m_sheet.isEmpty())
            return;
        const QSize cell = m_sheet.first().second.size() + QSize(0, 24);
        const int columns = cell.width() > 400 ? 2 : 4;
        QImage sheet(cell.width() * columns, cell.height() * ((int(m_sheet.size()) + columns - 1) / columns), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int i = 0; i < m_sheet.size(); ++i) {
            const QPoint at((i % columns) * cell.width(), (i / columns) * cell.height());
            painter.setPen(Qt::black);
            painter.drawText(QRect(at, QSize(cell.width(), 24)), Qt::AlignCenter, m_sheet.at(i).first);
            painter.drawImage(at + QPoint(0, 24), m_sheet.at(i).second);
            painter.setPen(Qt::red);
            painter.drawRect(QRect(at + QPoint(0, 24), m_sheet.at(i).second.size()));
        }
        painter.end();
        sheet.save(m_folder + u"/sheet-"_s + account + u'-' + QString::number(++m_sheets).rightJustified(2, u'0') + u".png"_s);
        m_sheet.clear();
    }

private:
    QString m_folder;
    QList<std::pair<QString, QImage>> m_sheet;
    int m_sheets = 0;
};

/**
 * Every path of the page table, opened through the router in the whole application against the stand-in backend, as the
 * everyday user and then on the demo account: each page is built (not the coming-soon page), settles (no answer
 * awaited, no loading view), shows no error view and no empty view where the stand-in has data, asks the stand-in
 * nothing it does not serve, and writes no QML warning.
 */
class TestPageWalk : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;
    bool m_onDemo = false;
    WalkShots m_shots;

    [[nodiscard]] QQuickItem* pageLoader() const { return findItem(m_scene->root(), u"routerPageLoader"_s); }

    [[nodiscard]] int repliesInFlight() const
    {
        int count = 0;
        for (const QNetworkReply* reply : m_services->network().findChildren<QNetworkReply*>())
            count += reply->isFinished() ? 0 : 1;
        return count;
    }

    /** The page the loader shows, once built, with its first answers in and no loading view left. */
    [[nodiscard]] bool settled() const
    {
        QQuickItem* loader = pageLoader();
        if (!loader || loader->property("status").toInt() != 1 || loader->property("item").value<QQuickItem*>() == nullptr)
            return false;
        return repliesInFlight() == 0 && shownOfTypes(m_scene->root(), kLoadingViews).isEmpty();
    }

    /** A page of the table: its pattern and the path it is opened at. */
    struct TablePage {
        QString pattern;
        QString path;
    };
    /** Every entry of the page table, with the path it is opened at; on the demo account, none of those it is kept off. */
    static QList<TablePage> table(bool demo)
    {
        QList<TablePage> pages;
        for (const AppPage& page : AppRoutes::pages()) {
            if (!demo || !AppRouter::isBarredForDemo(page.path))
                pages.append({ page.path, ShellPages::samplePath(page.path) });
        }
        return pages;
    }
    static void rows(bool demo)
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("path");
        for (const TablePage& page : table(demo))
            QTest::newRow(qPrintable(page.pattern)) << page.pattern << page.path;
    }

    /** Whether the walk waits out the veil that the shell shows for at least 350 ms over every page it brings in. */
    enum class Veil { waited, skipped };

    /** Opens the path through the router and waits until its page has settled. */
    void open(const QString& path, Veil veil = Veil::waited)
    {
        m_services->router().go(path);
        QTRY_COMPARE(m_services->router().path(), path);
        if (veil == Veil::skipped)
            ShellPages::skipWait(m_scene->root());
        QTRY_VERIFY2_WITH_TIMEOUT(settled(),
            qPrintable(path + u" still loading: "_s + describe(shownOfTypes(m_scene->root(), kLoadingViews)) + u", "_s + QString::number(repliesInFlight())
                + u" answers awaited"_s),
            20000);
    }

    void walk(const QString& pattern, const QString& path)
    {
        QVERIFY2(!path.isEmpty(), qPrintable(u"no sample path for "_s + pattern + u": add one to ShellPages::samplePath()"_s));
        WarningCollector warnings;
        m_backend.clearRequests();
        // What the page before left open: a page's modal goes with its page.
        QList<QPointer<ZvOverlayRequest>> before;
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            before.append(request);
        const bool samePage = m_services->router().page().value(u"component"_s).toUrl() == AppRoutes::resolve(path).page.component;
        open(path);
        if (QTest::currentTestFailed())
            return;

        if (m_shots.wanted()) {
            // For the pictures only, not for the verdict: the page is taken once its entrance animations have ended,
            // when three frames in a row draw the same picture (a page that pulses for ever is taken after 200 frames).
            QImage picture = m_scene->grab();
            QSignalSpy frames(&m_scene->window(), &QQuickWindow::frameSwapped);
            for (int alike = 0, frame = 0; alike < 3 && frame < 200; ++frame) {
                m_scene->window().requestUpdate();
                if (!frames.wait(1000))
                    break;
                QImage next = m_scene->grab();
                alike = next == picture ? alike + 1 : 0;
                picture = std::move(next);
            }
            m_shots.add(m_onDemo ? u"demo"_s : u"user"_s, path, picture);
        }
        QVERIFY2(!pageLoader()->property("comingSoon").toBool(), "the coming-soon page");
        if (!samePage) {
            const qsizetype stayed = std::count_if(before.cbegin(), before.cend(), [](const QPointer<ZvOverlayRequest>& r) { return r && !r->isDone(); });
            QVERIFY2(stayed == 0, qPrintable(QString::number(stayed) + u" overlay(s) of the page before still open"_s));
        }
        const std::optional<Allowed> allowed = allowedEverywhere().contains(pattern) ? std::optional(allowedEverywhere().value(pattern))
            : m_onDemo && allowedOnDemo().contains(pattern)                          ? std::optional(allowedOnDemo().value(pattern))
                                                                                     : std::nullopt;
        const QList<QQuickItem*> errors = shownOfTypes(m_scene->root(), { "OpsErrorState"_L1, "ListErrorState"_L1 });
        if (!allowed || !allowed->error)
            QVERIFY2(errors.isEmpty(), qPrintable(u"an error view: "_s + describe(errors)));
        const QList<QQuickItem*> empty = shownOfTypes(m_scene->root(), { "ZvEmptyState"_L1 });
        if (!allowed)
            QVERIFY2(empty.isEmpty(), qPrintable(u"an empty view: "_s + describe(empty)));

        QStringList unserved;
        for (const RecordedRequest& request : m_backend.unservedRequests())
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

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        // The backend's media (bank pictures, logos) are under the web front end: on a port no one serves, not the build's.
        WebBase::overrideForTests(closedLocalOrigin());
        QVERIFY(m_backend.start() > 0);
        m_backend.data().acceptCurrentTerms();
        // A few receipts of the register (ids from 40001), beside the ledger's own cash movements.
        addGeneratedCashReceipts(m_backend.data(), 20);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        m_services->start();
        QTRY_VERIFY(m_services->session().state() == SessionState::signedOut);
        if (qEnvironmentVariable("ORVANTIS_WALK_THEME") == "dark"_L1)
            m_services->themeController().setMode(ZvThemeController::Mode::dark);
        const int width = qEnvironmentVariableIsSet("ORVANTIS_WALK_WIDTH") ? qEnvironmentVariableIntValue("ORVANTIS_WALK_WIDTH") : 1280;
        m_scene = std::make_unique<QmlScene>(width, 800);
        QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n"), qPrintable(m_scene->errors().join(u'\n')));
        QVERIFY(signInEverydayUser(*m_services));
        // The language as a user picks it: kept in the profile, so that the profile's next reading keeps it too.
        if (const QString language = qEnvironmentVariable("ORVANTIS_WALK_LANGUAGE"); !language.isEmpty()) {
            await(m_services->shell().shop()->setLanguage(language));
            QCOMPARE(ZvI18n::instance()->code(), ZvI18n::normalize(language));
        }
        m_services->router().go(u"/dashboard"_s);
        QTRY_VERIFY_WITH_TIMEOUT(m_services->router().path() == "/dashboard"_L1 && settled(), 15000);
    }
    void cleanupTestCase()
    {
        m_shots.flush(m_onDemo ? u"demo"_s : u"user"_s);
        m_census.reset();
        m_scene.reset();
        m_services.reset();
        WebBase::overrideForTests(QString());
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
        for (const TablePage& page : table(false)) {
            census.setLabel(prefix + page.pattern);
            open(page.path, Veil::skipped);
            if (QTest::currentTestFailed())
                return;
        }
        const QString shown = prefix + u"(back at "_s + home + u')';
        census.setLabel(shown);
        open(home, Veil::skipped);
        if (QTest::currentTestFailed())
            return;
        // Counted once the page has come in: the veil's wait, still running while the page settles, is not
        // something a round leaves behind.
        QQuickItem* transition = findItem(m_scene->root(), u"shellPageTransition"_s);
        QVERIFY(transition);
        QTRY_VERIFY_WITH_TIMEOUT(transition->property("completed").toBool(), 10000);
        const Round held = tally(census, prefix, shown);
        for (int pass = 0; pass < 2; ++pass) {
            m_scene->engine().collectGarbage();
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

    void demoAccount_data() { rows(true); }
    void demoAccount()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, path);
        if (!m_onDemo) {
            m_shots.flush(u"user"_s);
            m_onDemo = true;
            await(m_services->session().logout());
            QTRY_VERIFY(m_services->session().state() == SessionState::signedOut);
            QVERIFY(await(m_services->demo().enterDemoAsync()));
            QVERIFY(m_services->demo().isDemoAccountSignedIn());
            // The demo account opens on its own tour's first page; the walk is about the pages, not the tour.
            if (m_services->demo().running())
                m_services->demo().stopTour();
        }
        QVERIFY(m_services->demo().isDemoAccountSignedIn());
        walk(pattern, path);
    }
};

ORVANTIS_TEST_MAIN(TestPageWalk)
#include "tst_page_walk.moc"
