#include "answered_dialogs.h"
#include "app/pages/page_state.h"
#include "app/pages/paged_list_state.h"
#include "app/pages/settled_call.h"
#include "await.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/models/auth_result.h"
#include "test_page_context.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <qcorosignal.h>

#include <atomic>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pagestatetest {

/** A page state that opens what PageState keeps protected to the test. */
class PageProbeState : public PageState {
public:
    using PageState::act;
    using PageState::ask;
    using PageState::confirm;
    using PageState::currentGeneration;
    using PageState::guard;
    using PageState::load;
    using PageState::modal;
    using PageState::newGeneration;
    using PageState::read;
    using PageState::report;
    using PageState::repositories;
    using PageState::session;
    using PageState::showLoadingIn;
    int readyCalls = 0;

protected:
    void contextReady() override { ++readyCalls; }
};

/** A state with a text its getter translates as it is read, and one it keeps translated as it loaded. */
class TranslatingProbeState : public PageState {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ title NOTIFY changed)
    Q_PROPERTY(QString kept READ kept NOTIFY keptChanged)

public:
    [[nodiscard]] static QString title() { return zvTr(u"Fermer"_s); }
    [[nodiscard]] QString kept() const { return m_kept; }
    int retranslations = 0;

Q_SIGNALS:
    void changed();
    void keptChanged();

protected:
    void retranslate() override
    {
        ++retranslations;
        m_kept = zvTr(u"Fermer"_s);
        Q_EMIT keptChanged();
    }

private:
    QString m_kept = zvTr(u"Fermer"_s);
};

/** A list paged by the backend: `total` is what the answer said; every new page is counted as a load. */
class PagedProbeState : public PagedListState {
public:
    PagedProbeState()
        : PagedListState(25, { 25, 50, 100 })
    {
    }
    using PagedListState::askCreateFromRoute;
    using PagedListState::clampPage;
    using PagedListState::resetPage;
    using PagedListState::setPageCount;
    using PagedListState::setTotal;
    int moves = 0;
    int creates = 0;
    // The frames the page's window had swapped when the create form was asked for.
    int framesAtCreate = -1;
    const std::atomic<int>* frames = nullptr;

protected:
    void pageMoved() override { ++moves; }
    void createFromRoute() override
    {
        ++creates;
        framesAtCreate = frames ? frames->load() : -1;
    }
};

enum class PageFailureKind { none, unauthorized, apiWithMessage, apiWithoutMessage, timeout, dropped, other };

std::exception_ptr pageFailureOf(PageFailureKind kind)
{
    switch (kind) {
    case PageFailureKind::none:
        return nullptr;
    case PageFailureKind::unauthorized:
        return std::make_exception_ptr(ApiException(401, u"Non authentifié"_s));
    case PageFailureKind::apiWithMessage:
        return std::make_exception_ptr(ApiException(422, u"Le code est déjà utilisé."_s));
    case PageFailureKind::apiWithoutMessage:
        return std::make_exception_ptr(ApiException(500, QString()));
    case PageFailureKind::timeout:
        return std::make_exception_ptr(ApiTimeoutException(u"late"_s));
    case PageFailureKind::dropped:
        return std::make_exception_ptr(ApiNetworkException(QNetworkReply::RemoteHostClosedError, u"Connection closed"_s));
    case PageFailureKind::other:
        return std::make_exception_ptr(std::runtime_error("broken answer"));
    }
    return nullptr;
}

/**
 * What a gated call waits for, a signal of the test's own: some of Qt's signals (objectNameChanged) carry a private
 * argument that QCoro binds by reference while Qt passes a null pointer for it, which the sanitizers report.
 */
class Gate : public QObject {
    Q_OBJECT
public:
    void open() { Q_EMIT opened(); }
Q_SIGNALS:
    void opened();
};

/** A call that answers when the gate opens: the value, or the failure. */
QCoro::Task<int> gatedCall(std::shared_ptr<Gate> gate, int value, std::exception_ptr failure)
{
    co_await qCoro(gate.get(), &Gate::opened);
    if (failure)
        std::rethrow_exception(failure);
    co_return value;
}

/** An acknowledgement that answers when the gate opens: its success flag and message, or the failure. */
QCoro::Task<ApiAck> gatedAck(std::shared_ptr<Gate> gate, bool success, QString message, std::exception_ptr failure, QJsonObject raw = {})
{
    co_await qCoro(gate.get(), &Gate::opened);
    if (failure)
        std::rethrow_exception(failure);
    ApiAck ack;
    ack.success = success;
    ack.message = std::move(message);
    ack.raw = std::move(raw);
    co_return ack;
}

void openGate(const std::shared_ptr<Gate>& gate)
{
    gate->open();
}

/** A kind whose contextReady starts its first load over the gate when it has one, and starts none without. */
class FirstLoadProbeState : public PageState {
public:
    FirstLoadProbeState(std::shared_ptr<Gate> gate, std::exception_ptr failure)
        : m_gate(std::move(gate))
        , m_failure(std::move(failure))
    {
    }
    bool ended = false;

protected:
    void contextReady() override
    {
        if (m_gate)
            firstLoad();
    }

private:
    QCoro::Task<> firstLoad();
    std::shared_ptr<Gate> m_gate;
    std::exception_ptr m_failure;
};

QCoro::Task<> FirstLoadProbeState::firstLoad()
{
    co_await load(gatedCall(m_gate, 1, m_failure), u"Impossible de charger."_s);
    ended = true;
}

QStringList pageToastMessages()
{
    QStringList out;
    for (const auto& entry : ZvToasts::instance()->toasts()->entries())
        out.append(entry.message);
    return out;
}

} // namespace pagestatetest

using namespace pagestatetest;
Q_DECLARE_METATYPE(pagestatetest::PageFailureKind)
Q_DECLARE_METATYPE(std::exception_ptr)

/** The page foundation: the context's report, navigation and confirmation, and the state's context input and guards. */
class TestPageState : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    std::unique_ptr<TestPageContext> fixture() { return std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs))); }
    static void clearToasts()
    {
        for (const auto& entry : ZvToasts::instance()->toasts()->entries())
            ZvToasts::instance()->dismiss(entry.id);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_dialogs.reset();
        clearToasts();
    }

    void report_data()
    {
        QTest::addColumn<PageFailureKind>("failure");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("expires");
        QTest::addColumn<QString>("message");

        const QString fallback = u"Impossible de charger les clients."_s;
        const QString generic = u"Une erreur est survenue. Veuillez réessayer."_s;
        QTest::newRow("401 ends the session") << PageFailureKind::unauthorized << fallback << false << true << QString();
        QTest::newRow("401 quiet") << PageFailureKind::unauthorized << fallback << true << true << QString();
        QTest::newRow("backend message") << PageFailureKind::apiWithMessage << fallback << false << false << u"Le code est déjà utilisé."_s;
        QTest::newRow("backend message quiet") << PageFailureKind::apiWithMessage << fallback << true << false << u"Le code est déjà utilisé."_s;
        QTest::newRow("backend without message") << PageFailureKind::apiWithoutMessage << fallback << false << false << fallback;
        QTest::newRow("time-out") << PageFailureKind::timeout << fallback << false << false << fallback;
        QTest::newRow("unreadable answer") << PageFailureKind::other << fallback << false << false << fallback;
        QTest::newRow("no failure, no fallback") << PageFailureKind::none << QString() << false << false << generic;
        QTest::newRow("other, no fallback") << PageFailureKind::other << QString() << true << false << generic;
        QTest::newRow("dropped connection, no fallback") << PageFailureKind::dropped << QString() << false << false << generic;
    }
    void report()
    {
        QFETCH(PageFailureKind, failure);
        QFETCH(QString, fallback);
        QFETCH(bool, quiet);
        QFETCH(bool, expires);
        QFETCH(QString, message);

        auto page = fixture();
        QVERIFY((page->session.state() == SessionState::signedIn));
        PageProbeState state;
        state.setContext(&page->context);
        const std::optional<QString> shown = state.report(pageFailureOf(failure), fallback, quiet ? PageContext::Report::Quiet : PageContext::Report::Toast);
        if (expires) {
            QVERIFY(!shown);
            QTRY_COMPARE(page->session.state(), SessionState::signedOut);
            QVERIFY(pageToastMessages().isEmpty());
            return;
        }
        QCOMPARE(shown.value_or(u"<none>"_s), message);
        QVERIFY((page->session.state() == SessionState::signedIn));
        QCOMPARE(pageToastMessages(), quiet ? QStringList() : QStringList { message });
    }

    /** Each kind of failure the client raises: the backend's message is shown, anything else the page's fallback. */
    void reportReadsEachFailure_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("message");
        const QString fallback = u"Sauvegarde impossible."_s;
        const auto api = [](int status, const QString& message) { return std::make_exception_ptr(ApiException(status, message, u"code"_s)); };
        QTest::newRow("422 shows its message") << api(422, u"Le champ nom est requis."_s) << u"Le champ nom est requis."_s;
        QTest::newRow("403 shows its message") << api(403, u"Accès refusé."_s) << u"Accès refusé."_s;
        QTest::newRow("500 with the client's text") << api(500, u"Erreur serveur (500)"_s) << u"Erreur serveur (500)"_s;
        QTest::newRow("network error") << std::make_exception_ptr(ApiNetworkException(QNetworkReply::ConnectionRefusedError, u"refused"_s)) << fallback;
        QTest::newRow("not an exception class") << std::make_exception_ptr(42) << fallback;
    }
    void reportReadsEachFailure()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, message);
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        QCOMPARE(state.report(failure, u"Sauvegarde impossible."_s).value_or(u"<none>"_s), message);
        QCOMPARE(pageToastMessages(), QStringList { message });
        QVERIFY((page->session.state() == SessionState::signedIn));
    }

    void reportWithoutContextGivesTheFallback()
    {
        PageProbeState state;
        QCOMPARE(state.report(pageFailureOf(PageFailureKind::unauthorized), u"Échec"_s).value_or(QString()), u"Échec"_s);
        QVERIFY(pageToastMessages().isEmpty());
    }

    void contextIsSetOnce()
    {
        auto page = fixture();
        PageProbeState state;
        QSignalSpy changed(&state, &PageState::contextChanged);
        QVERIFY(!state.session());
        QVERIFY(!state.repositories());
        state.setContext(&page->context);
        state.setContext(&page->context);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.readyCalls, 1);
        QCOMPARE(state.session(), &page->session);
        QCOMPARE(state.repositories(), &page->repositories);
        state.setContext(nullptr);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(state.readyCalls, 1);
        QVERIFY(!state.session());
        // Given a context again, or another one, the state does not start its first load twice.
        auto other = fixture();
        state.setContext(&page->context);
        state.setContext(&other->context);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(state.readyCalls, 1);
        QCOMPARE(state.session(), &other->session);
    }

    /** What the QML engine does to a state it makes: the context heard once every property is set, and once only. */
    void contextIsHeardWhenTheStateIsComplete_data()
    {
        QTest::addColumn<bool>("madeByQml");
        QTest::addColumn<int>("readyBeforeComplete");
        QTest::newRow("made by QML") << true << 0;
        QTest::newRow("made in C++") << false << 1;
    }

    void contextIsHeardWhenTheStateIsComplete()
    {
        QFETCH(bool, madeByQml);
        QFETCH(int, readyBeforeComplete);
        auto page = fixture();
        PageProbeState state;
        if (madeByQml)
            state.classBegin();
        state.setContext(&page->context);
        QCOMPARE(state.readyCalls, readyBeforeComplete);
        state.componentComplete();
        QCOMPARE(state.readyCalls, 1);
        state.componentComplete();
        QCOMPARE(state.readyCalls, 1);
        // A later context is not heard again: the first load started once.
        auto other = fixture();
        state.setContext(&other->context);
        QCOMPARE(state.readyCalls, 1);
    }

    /** Pages: a move to another page or size loads once; what is not a move loads nothing. */
    void pagingMovesOnlyOnAChange_data()
    {
        QTest::addColumn<bool>("size"); // the page size is set, else the page
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expectedPage");
        QTest::addColumn<int>("expectedPerPage");
        QTest::addColumn<int>("moves");
        QTest::newRow("another page") << false << 3 << 3 << 25 << 1;
        QTest::newRow("the same page") << false << 2 << 2 << 25 << 0;
        QTest::newRow("page 0") << false << 0 << 2 << 25 << 0;
        QTest::newRow("another size: page 1") << true << 50 << 1 << 50 << 1;
        QTest::newRow("the same size: page 1") << true << 25 << 1 << 25 << 1;
        QTest::newRow("size 0") << true << 0 << 2 << 25 << 0;
    }

    void pagingMovesOnlyOnAChange()
    {
        QFETCH(bool, size);
        QFETCH(int, value);
        QFETCH(int, expectedPage);
        QFETCH(int, expectedPerPage);
        QFETCH(int, moves);
        PagedProbeState state;
        state.setTotal(120);
        state.setPage(2);
        state.moves = 0;
        QSignalSpy paging(&state, &PagedListState::pagingChanged);
        if (size)
            state.setPerPage(value);
        else
            state.setPage(value);
        QCOMPARE(state.page(), expectedPage);
        QCOMPARE(state.perPage(), expectedPerPage);
        QCOMPARE(state.moves, moves);
        QCOMPARE(paging.count(), moves);
        QCOMPARE(state.perPageChoices(), (QVariantList { 25, 50, 100 }));
    }

    void pagesFollowTheTotal()
    {
        PagedProbeState state;
        QCOMPARE(state.pageCount(), 1); // no rows: one empty page
        state.setTotal(51);
        QCOMPARE(state.pageCount(), 3);
        state.setPage(3);
        QCOMPARE(state.pageSlice(51), std::make_pair(50, 51));
        QCOMPARE(state.pageSlice(10), std::make_pair(10, 10)); // beyond the end: an empty slice
        state.setTotal(30); // a reload left two pages
        QVERIFY(state.clampPage());
        QCOMPARE(state.page(), 2);
        QVERIFY(!state.clampPage());
        state.moves = 0;
        state.resetPage();
        QCOMPARE(state.page(), 1);
        QCOMPARE(state.moves, 0);
        // A backend that counts its pages, not its rows: its count stands, whatever the rows.
        QSignalSpy paging(&state, &PagedListState::pagingChanged);
        state.setPageCount(7);
        state.setPageCount(7);
        QCOMPARE(paging.count(), 1);
        QCOMPARE(state.pageCount(), 7);
        state.setPageCount(0);
        QCOMPARE(state.pageCount(), 1);
    }

    void theCreateFormComesAfterTheNextFrame_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("openCreate");
        QTest::newRow("on a shown window") << true << true;
        QTest::newRow("on no window") << false << true;
        QTest::newRow("an address without the form") << true << false;
    }

    /**
     * A page opened on its create address draws the frame its state has reached (its rows) before the form is built
     * over it; a state on no window opens it from the event loop; once, however often it is asked.
     */
    void theCreateFormComesAfterTheNextFrame()
    {
        QFETCH(bool, shown);
        QFETCH(bool, openCreate);
        QQuickWindow window;
        std::atomic<int> frames = 0;
        // The threaded render loop swaps on its own thread.
        connect(
            &window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; }, Qt::DirectConnection);
        auto* page = new QQuickItem(window.contentItem());
        if (shown) {
            window.resize(120, 80);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(frames.load() > 0);
        }
        auto* state = new PagedProbeState;
        state->setParent(page);
        state->frames = &frames;
        state->setOpenCreate(openCreate);
        const int framesAtAsk = frames.load();
        state->askCreateFromRoute();
        state->askCreateFromRoute();
        if (!openCreate) {
            window.update();
            QTRY_VERIFY(frames.load() > framesAtAsk);
            QCoreApplication::processEvents();
            QCOMPARE(state->creates, 0);
            delete page;
            return;
        }
        QTRY_COMPARE(state->creates, 1);
        if (shown)
            QVERIFY2(state->framesAtCreate > framesAtAsk, "the form was built before the page's next frame");
        QCoreApplication::processEvents();
        QCOMPARE(state->creates, 1);
        delete page;
    }

    void selectionKeepsItsOrderAndSaysEachChangeOnce()
    {
        PagedProbeState state;
        QSignalSpy changed(&state, &PagedListState::selectionChanged);
        state.setRowSelected(7, true);
        state.setRowSelected(3, true);
        state.setRowSelected(3, true);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(state.selectionOrder(), (QList<qint64> { 7, 3 }));
        QCOMPARE(state.selectedIdList(), (QVariantList { qint64(3), qint64(7) }));
        state.setPage(2); // the selection outlives paging
        QCOMPARE(state.selectionCount(), 2);
        state.setSelectedIdList({ qint64(7), qint64(3) }); // the same set
        QCOMPARE(changed.count(), 2);
        state.setSelection({ 9, 9, 1 });
        QCOMPARE(state.selectionOrder(), (QList<qint64> { 9, 1 }));
        state.setRowSelected(9, false);
        QVERIFY(!state.isSelected(9));
        state.clearSelection();
        state.clearSelection();
        QCOMPARE(changed.count(), 5);
        QCOMPARE(state.selectionCount(), 0);
    }

    void contextGoneLeavesNoDanglingServices()
    {
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        page.reset();
        QVERIFY(!state.context());
        QVERIFY(!state.session());
        state.go(u"/customers"_s); // no context: nothing happens
    }

    /**
     * A switch of language announces each of the kind's properties once (two properties on one signal: one signal),
     * then the kind retranslates what it kept; the base's own course (context, loading, error, actions) is not announced.
     */
    void aSwitchOfLanguageIsAnnounced()
    {
        await(ZvI18n::instance()->ensureLoaded(u"en"_s));
        const auto backToFrench = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        TranslatingProbeState state;
        QSignalSpy changed(&state, &TranslatingProbeState::changed);
        QSignalSpy kept(&state, &TranslatingProbeState::keptChanged);
        QSignalSpy base(&state, &PageState::loadingChanged);
        QSignalSpy context(&state, &PageState::contextChanged);
        QSignalSpy acting(&state, &PageState::actingChanged);
        QSignalSpy error(&state, &PageState::errorChanged);
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.title(), u"Close"_s);
        QCOMPARE(state.retranslations, 1);
        QCOMPARE(state.kept(), u"Close"_s);
        QCOMPARE(kept.count(), 2); // announced with the properties, then by the kind's retranslation
        QCOMPARE(base.count() + context.count() + acting.count() + error.count(), 0);
    }

    void goRecordsTheLocation()
    {
        auto page = fixture();
        PageProbeState state;
        state.go(u"/ignored"_s);
        state.setContext(&page->context);
        QSignalSpy navigated(&page->context, &PageContext::navigated);
        state.go(u"/customers/12"_s);
        QCOMPARE(page->locations, QStringList { u"/customers/12"_s });
        QCOMPARE(navigated.count(), 1);
    }

    /**
     * A state of a page the router took off the window (its item deleted later) no longer moves the user: the late
     * awaiter of a form that ended with its page ("back to the list") leaves the navigation under way as it is.
     */
    void aGonePageNoLongerNavigates()
    {
        auto page = fixture();
        QQuickWindow window;
        auto* shown = new QQuickItem(window.contentItem());
        auto* state = new PageProbeState;
        state->setParent(shown);
        state->setContext(&page->context);
        state->go(u"/cash-receipts/create"_s);
        shown->setParentItem(nullptr); // the router's view cleared its loader
        state->go(u"/cash-receipts"_s);
        QCOMPARE(page->locations, QStringList { u"/cash-receipts/create"_s });
        delete shown;
    }

    void guards()
    {
        auto state = std::make_unique<PageProbeState>();
        const PageState::Guard whole = state->guard();
        const PageState::Guard first = state->newGeneration();
        QVERIFY(whole.alive());
        QVERIFY(first.alive());
        QVERIFY(state->currentGeneration().alive());
        const PageState::Guard second = state->newGeneration();
        QVERIFY(!first.alive()); // a newer load started: the older answer is dropped
        QVERIFY(second.alive());
        QVERIFY(whole.alive());
        state.reset();
        QVERIFY(!second.alive());
        QVERIFY(!whole.alive());
        QVERIFY(!PageState::Guard().alive());
    }

    // One load of a page: loading while the call is awaited, then its value, or the failure's message as the error (the
    // backend's, else the fallback), or for a 401 the end of the session and no message, the page left loading as it
    // was while the router leaves it. A page whose text for a failed load is its own keeps the fallback, whatever the
    // backend said.
    void loadShowsItsCourse_data()
    {
        QTest::addColumn<PageFailureKind>("failure");
        QTest::addColumn<bool>("fixedMessage");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("expires");
        QTest::newRow("answer") << PageFailureKind::none << false << QString() << false;
        QTest::newRow("backend message") << PageFailureKind::apiWithMessage << false << u"Le code est déjà utilisé."_s << false;
        QTest::newRow("backend without message") << PageFailureKind::apiWithoutMessage << false << u"Impossible de charger."_s << false;
        QTest::newRow("unreadable answer") << PageFailureKind::other << false << u"Impossible de charger."_s << false;
        QTest::newRow("401") << PageFailureKind::unauthorized << false << QString() << true;
        QTest::newRow("backend message, the page's own text") << PageFailureKind::apiWithMessage << true << u"Impossible de charger."_s << false;
        QTest::newRow("401, the page's own text") << PageFailureKind::unauthorized << true << QString() << true;
    }
    void loadShowsItsCourse()
    {
        QFETCH(PageFailureKind, failure);
        QFETCH(bool, fixedMessage);
        QFETCH(QString, error);
        QFETCH(bool, expires);
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        QSignalSpy loading(&state, &PageState::loadingChanged);
        auto gate = std::make_shared<Gate>();
        std::optional<std::optional<int>> result;
        auto run = [&]() -> QCoro::Task<> {
            result = co_await state.load(gatedCall(gate, 7, pageFailureOf(failure)), u"Impossible de charger."_s, { .fixedMessage = fixedMessage });
        };
        run();
        QVERIFY(state.loading());
        QVERIFY(!state.hasError());
        openGate(gate);
        QTRY_VERIFY(result.has_value());
        QCOMPARE(state.loading(), expires);
        QCOMPARE(loading.count(), expires ? 1 : 2);
        QCOMPARE(*result, failure == PageFailureKind::none ? std::optional<int>(7) : std::nullopt);
        QCOMPARE(state.error(), error);
        QCOMPARE(state.hasError(), !error.isEmpty());
        // The page shows its error itself: no toast.
        QVERIFY(pageToastMessages().isEmpty());
        if (expires)
            QTRY_COMPARE(page->session.state(), SessionState::signedOut);
        else
            QVERIFY((page->session.state() == SessionState::signedIn));
    }

    // A newer load drops the older one's answer, even a failure; a silent load keeps the page as it is until it answers;
    // a page gone before its answer is left alone, but a 401 still ends the session.
    void loadDropsWhatCameTooLate()
    {
        auto page = fixture();
        auto state = std::make_unique<PageProbeState>();
        state->setContext(&page->context);
        auto first = std::make_shared<Gate>();
        auto second = std::make_shared<Gate>();
        std::optional<std::optional<int>> older;
        std::optional<std::optional<int>> newer;
        auto runFirst = [&]() -> QCoro::Task<> { older = co_await state->load(gatedCall(first, 1, pageFailureOf(PageFailureKind::apiWithMessage)), u"x"_s); };
        auto runSecond = [&]() -> QCoro::Task<> { newer = co_await state->load(gatedCall(second, 2, nullptr), u"x"_s, { .silent = true }); };
        runFirst();
        runSecond();
        QVERIFY(state->loading()); // the silent load left the first one's loading as it was
        openGate(first);
        QTRY_VERIFY(older.has_value());
        QCOMPARE(*older, std::nullopt);
        QVERIFY(!state->hasError());
        openGate(second);
        QTRY_VERIFY(newer.has_value());
        QCOMPARE(*newer, std::optional<int>(2));
        QVERIFY(!state->loading());

        auto gone = std::make_shared<Gate>();
        bool ended = false;
        auto runGone = [&](PageProbeState* target) -> QCoro::Task<> {
            co_await target->load(gatedCall(gone, 3, pageFailureOf(PageFailureKind::unauthorized)), u"x"_s);
            ended = true;
        };
        runGone(state.get());
        state.reset();
        openGate(gone);
        QTRY_VERIFY(ended);
        QTRY_COMPARE(page->session.state(), SessionState::signedOut);
        QVERIFY(pageToastMessages().isEmpty());
    }

    // A side read: no loading and no page error; its value on success, else nothing and its name among those not read
    // with the failure's message (the backend's, else the fallback), a toast only when asked; a 401 ends the session
    // and marks nothing. A later success of the name takes it out.
    void readMarksWhatItCouldNotRead_data()
    {
        QTest::addColumn<PageFailureKind>("failure");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("expires");
        QTest::newRow("answer") << PageFailureKind::none << false << QString() << false;
        QTest::newRow("backend message") << PageFailureKind::apiWithMessage << false << u"Le code est déjà utilisé."_s << false;
        QTest::newRow("500 without message") << PageFailureKind::apiWithoutMessage << false << u"Lecture impossible."_s << false;
        QTest::newRow("unreadable answer") << PageFailureKind::other << false << u"Lecture impossible."_s << false;
        QTest::newRow("dropped") << PageFailureKind::dropped << false << u"Lecture impossible."_s << false;
        QTest::newRow("500, toast asked") << PageFailureKind::apiWithoutMessage << true << u"Lecture impossible."_s << false;
        QTest::newRow("401") << PageFailureKind::unauthorized << false << QString() << true;
    }
    void readMarksWhatItCouldNotRead()
    {
        QFETCH(PageFailureKind, failure);
        QFETCH(bool, toast);
        QFETCH(QString, error);
        QFETCH(bool, expires);
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        QSignalSpy loading(&state, &PageState::loadingChanged);
        QSignalSpy marks(&state, &PageState::notReadChanged);
        auto gate = std::make_shared<Gate>();
        std::optional<std::optional<int>> result;
        auto run = [&]() -> QCoro::Task<> {
            result = co_await state.read(gatedCall(gate, 7, pageFailureOf(failure)), u"Lecture impossible."_s,
                { .name = u"totals"_s, .how = toast ? PageContext::Report::Toast : PageContext::Report::Quiet });
        };
        run();
        openGate(gate);
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, failure == PageFailureKind::none ? std::optional<int>(7) : std::nullopt);
        QCOMPARE(loading.count(), 0);
        QVERIFY(!state.hasError());
        QCOMPARE(state.isNotRead(u"totals"_s), !error.isEmpty());
        QCOMPARE(state.notRead(), error.isEmpty() ? QStringList() : QStringList { u"totals"_s });
        QCOMPARE(state.readError(u"totals"_s), error);
        QCOMPARE(marks.count(), error.isEmpty() ? 0 : 1);
        QCOMPARE(pageToastMessages(), toast ? QStringList { error } : QStringList());
        if (expires) {
            QTRY_COMPARE(page->session.state(), SessionState::signedOut);
            return;
        }
        QVERIFY((page->session.state() == SessionState::signedIn));
        // Read again with an answer: read.
        auto again = std::make_shared<Gate>();
        result.reset();
        auto runAgain = [&]() -> QCoro::Task<> { result = co_await state.read(gatedCall(again, 8, nullptr), QString(), { .name = u"totals"_s }); };
        runAgain();
        openGate(again);
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, std::optional<int>(8));
        QVERIFY(state.notRead().isEmpty());
        QCOMPARE(state.readError(u"totals"_s), QString());
    }

    // A newer read of a name drops the older one's answer, a failure too; reads of other names and the page's load
    // are their own; a state gone before its answer is left alone, but a 401 still ends the session.
    void readDropsWhatANewerReadReplaced()
    {
        auto page = fixture();
        auto state = std::make_unique<PageProbeState>();
        state->setContext(&page->context);
        auto first = std::make_shared<Gate>();
        auto second = std::make_shared<Gate>();
        auto other = std::make_shared<Gate>();
        std::optional<std::optional<int>> older;
        std::optional<std::optional<int>> newer;
        std::optional<std::optional<int>> beside;
        auto runFirst = [&]() -> QCoro::Task<> {
            older = co_await state->read(gatedCall(first, 1, pageFailureOf(PageFailureKind::apiWithMessage)), u"x"_s, { .name = u"count"_s });
        };
        auto runSecond = [&]() -> QCoro::Task<> { newer = co_await state->read(gatedCall(second, 2, nullptr), u"x"_s, { .name = u"count"_s }); };
        auto runOther = [&]() -> QCoro::Task<> {
            beside = co_await state->read(gatedCall(other, 3, pageFailureOf(PageFailureKind::dropped)), u"y"_s, { .name = u"list"_s });
        };
        runFirst();
        runSecond();
        runOther();
        openGate(first);
        QTRY_VERIFY(older.has_value());
        QCOMPARE(*older, std::nullopt);
        QVERIFY(state->notRead().isEmpty());
        openGate(other);
        QTRY_VERIFY(beside.has_value());
        QCOMPARE(state->notRead(), QStringList { u"list"_s });
        openGate(second);
        QTRY_VERIFY(newer.has_value());
        QCOMPARE(*newer, std::optional<int>(2));
        QCOMPARE(state->notRead(), QStringList { u"list"_s });

        auto gone = std::make_shared<Gate>();
        bool ended = false;
        auto runGone = [&](PageProbeState* target) -> QCoro::Task<> {
            co_await target->read(gatedCall(gone, 4, pageFailureOf(PageFailureKind::unauthorized)), u"x"_s, { .name = u"count"_s });
            ended = true;
        };
        runGone(state.get());
        state.reset();
        openGate(gone);
        QTRY_VERIFY(ended);
        QTRY_COMPARE(page->session.state(), SessionState::signedOut);
        QVERIFY(pageToastMessages().isEmpty());
    }

    // A page shows loading from its state's making, before its context comes, until its first load ends; a kind that
    // starts no load as its context comes has no first load and shows none, nor does one whose first load a 401 ended
    // stop showing it.
    void theFirstLoadShowsFromTheMaking_data()
    {
        QTest::addColumn<bool>("loadsFirst");
        QTest::addColumn<PageFailureKind>("failure");
        QTest::addColumn<bool>("loadingAfter");
        QTest::newRow("no first load") << false << PageFailureKind::none << false;
        QTest::newRow("first load answers") << true << PageFailureKind::none << false;
        QTest::newRow("first load fails") << true << PageFailureKind::apiWithMessage << false;
        QTest::newRow("first load ends the session") << true << PageFailureKind::unauthorized << true;
    }
    void theFirstLoadShowsFromTheMaking()
    {
        QFETCH(bool, loadsFirst);
        QFETCH(PageFailureKind, failure);
        QFETCH(bool, loadingAfter);
        auto page = fixture();
        auto gate = std::make_shared<Gate>();
        FirstLoadProbeState state(loadsFirst ? gate : nullptr, pageFailureOf(failure));
        QVERIFY(state.loading()); // the skeletons show before the context comes
        state.setContext(&page->context);
        QCOMPARE(state.loading(), loadsFirst);
        QVERIFY(!state.hasError());
        if (!loadsFirst)
            return;
        openGate(gate);
        QTRY_VERIFY(state.ended);
        QCOMPARE(state.loading(), loadingAfter);
        QCOMPARE(state.hasError(), failure == PageFailureKind::apiWithMessage);
    }

    // A rows model that shows the page's loading follows it from the start and at each change.
    void rowsShowThePageLoading()
    {
        auto page = fixture();
        PageProbeState state;
        ZvRowsModel rows;
        state.showLoadingIn(&rows);
        QVERIFY(rows.loading());
        state.setContext(&page->context); // no first load
        QVERIFY(!rows.loading());
        auto gate = std::make_shared<Gate>();
        bool ended = false;
        auto run = [&]() -> QCoro::Task<> {
            co_await state.load(gatedCall(gate, 1, nullptr), u"x"_s);
            ended = true;
        };
        run();
        QVERIFY(rows.loading());
        openGate(gate);
        QTRY_VERIFY(ended);
        QVERIFY(!rows.loading());
    }

    // A silent reload over a loaded page that a 401 ends leaves the page as it was: not loading, and the values and the
    // error it showed; the session ends.
    void aSilentReloadEndedBy401KeepsThePage()
    {
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        auto first = std::make_shared<Gate>();
        auto second = std::make_shared<Gate>();
        std::optional<std::optional<int>> older;
        std::optional<std::optional<int>> newer;
        auto runFirst = [&]() -> QCoro::Task<> { older = co_await state.load(gatedCall(first, 1, pageFailureOf(PageFailureKind::apiWithMessage)), u"x"_s); };
        auto runSecond = [&]() -> QCoro::Task<> {
            newer = co_await state.load(gatedCall(second, 2, pageFailureOf(PageFailureKind::unauthorized)), u"x"_s, { .silent = true });
        };
        runFirst();
        openGate(first);
        QTRY_VERIFY(older.has_value());
        QCOMPARE(state.error(), u"Le code est déjà utilisé."_s);
        QSignalSpy loading(&state, &PageState::loadingChanged);
        QSignalSpy errors(&state, &PageState::errorChanged);
        runSecond();
        openGate(second);
        QTRY_VERIFY(newer.has_value());
        QCOMPARE(*newer, std::nullopt);
        QTRY_COMPARE(page->session.state(), SessionState::signedOut);
        QVERIFY(!state.loading());
        QCOMPARE(state.error(), u"Le code est déjà utilisé."_s);
        QCOMPARE(loading.count(), 0);
        QCOMPARE(errors.count(), 0);
    }

    // One load of several calls: the calls run together and the load ends once every one has; one failure (or two)
    // fails it once with one message, a 401 among the failures ends the session and leaves the page loading, and the
    // answers of a load that a newer one replaced are dropped.
    void oneLoadOfSeveralCalls_data()
    {
        QTest::addColumn<PageFailureKind>("firstFailure");
        QTest::addColumn<PageFailureKind>("secondFailure");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("expires");
        QTest::newRow("both answer") << PageFailureKind::none << PageFailureKind::none << QString() << false;
        QTest::newRow("the first fails") << PageFailureKind::apiWithMessage << PageFailureKind::none << u"Le code est déjà utilisé."_s << false;
        QTest::newRow("the second fails") << PageFailureKind::none << PageFailureKind::other << u"Impossible de charger."_s << false;
        QTest::newRow("both fail") << PageFailureKind::apiWithMessage << PageFailureKind::apiWithoutMessage << u"Le code est déjà utilisé."_s << false;
        QTest::newRow("a 401 after another failure") << PageFailureKind::apiWithMessage << PageFailureKind::unauthorized << QString() << true;
    }
    void oneLoadOfSeveralCalls()
    {
        QFETCH(PageFailureKind, firstFailure);
        QFETCH(PageFailureKind, secondFailure);
        QFETCH(QString, error);
        QFETCH(bool, expires);
        clearToasts();
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        auto first = std::make_shared<Gate>();
        auto second = std::make_shared<Gate>();
        std::optional<std::optional<std::tuple<int, int>>> result;
        auto run = [&]() -> QCoro::Task<> {
            result = co_await state.load(allOf(gatedCall(first, 1, pageFailureOf(firstFailure)), gatedCall(second, 2, pageFailureOf(secondFailure))),
                u"Impossible de charger."_s, { .how = PageContext::Report::Toast });
        };
        run();
        openGate(first);
        QCoreApplication::processEvents();
        QVERIFY(!result.has_value()); // the second call is still awaited
        QVERIFY(state.loading());
        openGate(second);
        QTRY_VERIFY(result.has_value());
        if (error.isEmpty() && !expires)
            QCOMPARE(*result, std::optional(std::tuple(1, 2)));
        else
            QCOMPARE(*result, std::nullopt);
        QCOMPARE(state.error(), error);
        QCOMPARE(state.loading(), expires);
        QCOMPARE(pageToastMessages(), error.isEmpty() ? QStringList() : QStringList { error });
        if (expires)
            QTRY_COMPARE(page->session.state(), SessionState::signedOut);

        // A newer load replaces one of several calls still awaited: its answers, failed or not, touch nothing.
        clearToasts();
        auto late = std::make_shared<Gate>();
        auto newer = std::make_shared<Gate>();
        std::optional<std::optional<std::tuple<int, int>>> dropped;
        std::optional<std::optional<int>> kept;
        auto runLate = [&]() -> QCoro::Task<> {
            dropped = co_await state.load(allOf(gatedCall(late, 3, pageFailureOf(firstFailure)), gatedCall(late, 4, nullptr)), u"Impossible de charger."_s,
                { .how = PageContext::Report::Toast });
        };
        auto runNewer = [&]() -> QCoro::Task<> { kept = co_await state.load(gatedCall(newer, 5, nullptr), u"x"_s); };
        runLate();
        runNewer();
        openGate(newer);
        QTRY_VERIFY(kept.has_value());
        QCOMPARE(*kept, std::optional<int>(5));
        openGate(late);
        QTRY_VERIFY(dropped.has_value());
        QCOMPARE(*dropped, std::nullopt);
        QVERIFY(!state.loading());
        QVERIFY(!state.hasError());
        QVERIFY(pageToastMessages().isEmpty());
    }

    // One write of a page: in flight while awaited, then the success toast; a refusal inside a 200 answer, a backend
    // error, an unreadable answer and a dropped connection are failures with the backend's message or the fallback; a
    // 401 ends the session without a message (a call made before any session is refused with its message, and ends
    // nothing); a quiet report shows no toast and gives the form its message.
    void actShowsItsCourse_data()
    {
        QTest::addColumn<bool>("ackSuccess");
        QTest::addColumn<QString>("ackMessage");
        QTest::addColumn<PageFailureKind>("failure");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("expires");
        QTest::addColumn<bool>("withoutSession");
        QTest::addColumn<QJsonObject>("answer");
        const QString fallback = u"Enregistrement impossible."_s;
        const QString done = u"Client créé."_s;
        QTest::newRow("success") << true << QString() << PageFailureKind::none << false << true << QStringList { done } << false << false << QJsonObject();
        QTest::newRow("success false, message") << false << u"Ce numéro de TVA existe déjà."_s << PageFailureKind::none << false << false
                                                << QStringList { u"Ce numéro de TVA existe déjà."_s } << false << false << QJsonObject();
        QTest::newRow("success false, no message") << false << QString() << PageFailureKind::none << false << false << QStringList { fallback } << false
                                                   << false << QJsonObject();
        QTest::newRow("422 with message") << true << QString() << PageFailureKind::apiWithMessage << false << false
                                          << QStringList { u"Le code est déjà utilisé."_s } << false << false << QJsonObject();
        QTest::newRow("500 without message") << true << QString() << PageFailureKind::apiWithoutMessage << false << false << QStringList { fallback } << false
                                             << false << QJsonObject();
        QTest::newRow("unreadable answer") << true << QString() << PageFailureKind::other << false << false << QStringList { fallback } << false << false
                                           << QJsonObject();
        QTest::newRow("dropped connection") << true << QString() << PageFailureKind::dropped << false << false << QStringList { fallback } << false << false
                                            << QJsonObject();
        QTest::newRow("quiet refusal") << false << u"Refusé."_s << PageFailureKind::none << true << false << QStringList() << false << false << QJsonObject();
        QTest::newRow("401") << true << QString() << PageFailureKind::unauthorized << false << false << QStringList() << true << false << QJsonObject();
        QTest::newRow("401 without a session") << true << QString() << PageFailureKind::unauthorized << false << false << QStringList { u"Non authentifié"_s }
                                               << false << true << QJsonObject();
        // A refusal heard in place carries its answer: a form shows the fields it names and keeps its code.
        const QJsonObject naming { { u"success"_s, false }, { u"message"_s, u"Refusé."_s }, { u"code"_s, u"invalid_lines"_s },
            { u"errors"_s, QJsonObject { { u"lines.0.quantity"_s, QJsonArray { u"La quantité n'est pas un nombre."_s } } } } };
        QTest::newRow("quiet refusal naming its fields")
            << false << u"Refusé."_s << PageFailureKind::none << true << false << QStringList() << false << false << naming;
    }
    void actShowsItsCourse()
    {
        QFETCH(bool, ackSuccess);
        QFETCH(QString, ackMessage);
        QFETCH(PageFailureKind, failure);
        QFETCH(bool, quiet);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, toasts);
        QFETCH(bool, expires);
        QFETCH(bool, withoutSession);
        QFETCH(QJsonObject, answer);
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        QSignalSpy acting(&state, &PageState::actingChanged);
        auto gate = std::make_shared<Gate>();
        std::optional<std::optional<ApiAck>> result;
        std::optional<QString> heard = u"<not heard>"_s;
        PageActOptions options {
            .success = u"Client créé."_s, .how = quiet ? PageContext::Report::Quiet : PageContext::Report::Toast, .withoutSession = withoutSession
        };
        std::exception_ptr heardFailure;
        options.failed = [&](const std::optional<QString>& message, std::exception_ptr failure) {
            heard = message;
            heardFailure = failure;
        };
        auto run = [&]() -> QCoro::Task<> {
            result = co_await state.act(
                [&] { return gatedAck(gate, ackSuccess, ackMessage, pageFailureOf(failure), answer); }, u"Enregistrement impossible."_s, options);
        };
        run();
        QVERIFY(state.acting());
        QCOMPARE(state.actions(), QStringList { QString() });
        openGate(gate);
        QTRY_VERIFY(result.has_value());
        QVERIFY(!state.acting());
        QCOMPARE(acting.count(), 2);
        QCOMPARE(result->has_value(), succeeds);
        QCOMPARE(pageToastMessages(), toasts);
        if (succeeds)
            QCOMPARE(heard, std::optional<QString>(u"<not heard>"_s));
        else if (quiet)
            QCOMPARE(heard, std::optional<QString>(ackMessage));
        else if (expires)
            QCOMPARE(heard, std::nullopt);
        if (!ackSuccess) {
            QVERIFY(heardFailure);
            try {
                std::rethrow_exception(heardFailure);
            } catch (const ApiException& refusal) {
                QCOMPARE(refusal.statusCode(), 200);
                QCOMPARE(refusal.body(), answer);
                QCOMPARE(refusal.code(), answer.contains(u"code"_s) ? std::optional(answer.value(u"code"_s).toString()) : std::nullopt);
            } catch (...) {
                QFAIL("a refusal is heard as an ApiException");
            }
        }
        // An action is no load: the page's error view stays as it was.
        QVERIFY(!state.hasError());
        if (expires)
            QTRY_COMPARE(page->session.state(), SessionState::signedOut);
        else
            QVERIFY((page->session.state() == SessionState::signedIn));
    }

    // A sign-in's answer is refused only when it says so and brought no token; the backend's message, else the fallback.
    void actReadsASignInRefusal_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("token") << QJsonObject { { u"token"_s, u"t-1"_s } } << QStringList();
        QTest::newRow("success without token") << QJsonObject { { u"success"_s, true } } << QStringList();
        QTest::newRow("refused") << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Code invalide."_s } } << QStringList { u"Code invalide."_s };
        QTest::newRow("refused without message") << QJsonObject { { u"success"_s, false } } << QStringList { u"Inscription impossible."_s };
        QTest::newRow("empty answer") << QJsonObject() << QStringList { u"Inscription impossible."_s };
    }
    void actReadsASignInRefusal()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, toasts);
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        const std::optional<AuthResult> result
            = await(state.act([answer]() -> QCoro::Task<AuthResult> { co_return AuthResult::fromJson(answer); }, u"Inscription impossible."_s));
        QCOMPARE(result.has_value(), toasts.isEmpty());
        QCOMPARE(pageToastMessages(), toasts);
    }

    // An action does not start while one of its name is in flight (its call is not even made); another name runs beside
    // it; once it has ended, the same action starts again. A state gone before the answer gets nothing and shows nothing.
    void actRunsOneOfEachAtATime()
    {
        auto page = fixture();
        auto state = std::make_unique<PageProbeState>();
        state->setContext(&page->context);
        auto gate = std::make_shared<Gate>();
        int calls = 0;
        auto call = [&] {
            ++calls;
            return gatedCall(gate, calls, nullptr);
        };
        std::optional<std::optional<int>> first;
        std::optional<std::optional<int>> second;
        std::optional<std::optional<int>> other;
        auto runFirst = [&]() -> QCoro::Task<> { first = co_await state->act(call, u"x"_s, { .name = u"save"_s }); };
        auto runSecond = [&]() -> QCoro::Task<> { second = co_await state->act(call, u"x"_s, { .name = u"save"_s }); };
        auto runOther = [&]() -> QCoro::Task<> { other = co_await state->act(call, u"x"_s, { .name = u"delete"_s }); };
        runFirst();
        runSecond();
        QVERIFY(second.has_value()); // refused at once
        QCOMPARE(*second, std::nullopt);
        QCOMPARE(calls, 1);
        runOther();
        QCOMPARE(calls, 2);
        QCOMPARE(state->actions(), (QStringList { u"save"_s, u"delete"_s }));
        QVERIFY(state->isActing(u"save"_s));
        openGate(gate);
        QTRY_VERIFY(first.has_value() && other.has_value());
        QCOMPARE(*first, std::optional<int>(1));
        QCOMPARE(*other, std::optional<int>(2));
        QVERIFY(!state->acting());
        second.reset();
        auto again = std::make_shared<Gate>();
        gate = again;
        runSecond();
        QCOMPARE(calls, 3);
        openGate(again);
        QTRY_VERIFY(second.has_value());
        QCOMPARE(*second, std::optional<int>(3));

        // Gone before the answer: nothing given, nothing shown; a 401 still ends the session.
        auto gone = std::make_shared<Gate>();
        std::optional<bool> ended;
        auto runGone = [&](PageProbeState* target) -> QCoro::Task<> {
            const std::optional<int> value = co_await target->act([gone] { return gatedCall(gone, 9, pageFailureOf(PageFailureKind::unauthorized)); }, u"x"_s);
            ended = value.has_value();
        };
        runGone(state.get());
        state.reset();
        openGate(gone);
        QTRY_VERIFY(ended.has_value());
        QVERIFY(!*ended);
        QTRY_COMPARE(page->session.state(), SessionState::signedOut);
        QVERIFY(pageToastMessages().isEmpty());
    }

    void confirm_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << QVariant(true) << true;
        QTest::newRow("cancelled") << QVariant(false) << false;
        QTest::newRow("dismissed") << QVariant() << false;
    }
    void confirm()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, confirmed);
        auto page = fixture();
        PageProbeState state;
        QVERIFY(!await(state.confirm(ZvConfirmOptions { .title = u"Supprimer ?"_s })));
        QCOMPARE(m_dialogs.opened, 0);
        state.setContext(&page->context);
        m_dialogs.answer = answer;
        QCOMPARE(await(state.confirm(ZvConfirmOptions { .title = u"Supprimer ?"_s, .message = u"Le client sera supprimé."_s })), confirmed);
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(m_dialogs.confirmMessage, u"Le client sera supprimé."_s);
    }

    /** The overlays a state opens go through its context: a question's three answers, a modal's value; none without a context or once the page has gone. */
    void overlaysGoThroughTheContext()
    {
        auto page = fixture();
        QQuickWindow window;
        auto* shown = new QQuickItem(window.contentItem());
        auto* state = new PageProbeState;
        state->setParent(shown);
        const ZvConfirmOptions question { .title = u"Supprimer ?"_s };
        QCOMPARE(await(state->ask(question)), std::optional<bool>());
        QVERIFY(!await(state->modal(ZvModalOptions {})).isValid());
        QCOMPARE(m_dialogs.opened, 0);
        state->setContext(&page->context);
        for (const auto& [answer, given] : { std::pair { QVariant(true), std::optional<bool>(true) }, std::pair { QVariant(false), std::optional<bool>(false) },
                 std::pair { QVariant(), std::optional<bool>() } }) {
            m_dialogs.answer = answer;
            QCOMPARE(await(state->ask(question)), given);
        }
        m_dialogs.answer = u"saved"_s;
        ZvModalOptions options;
        options.properties = { { u"id"_s, 7 } };
        QCOMPARE(await(state->modal(options)), QVariant(u"saved"_s));
        QCOMPARE(m_dialogs.modalProperties.value(u"id"_s), QVariant(7));
        QCOMPARE(m_dialogs.opened, 4);
        shown->setParentItem(nullptr); // the router took the page off
        QCOMPARE(await(state->ask(question)), std::optional<bool>());
        QVERIFY(!await(state->modal(options)).isValid());
        QCOMPARE(m_dialogs.opened, 4);
        delete shown;
    }

    void openUrlGoesThroughTheOpener()
    {
        auto page = fixture();
        page->context.openUrl(u"https://example.org/a"_s);
        page->context.openUrl(u"file:///etc/passwd"_s); // never passed on
        QCOMPARE(page->opener.opened, QList<QUrl> { QUrl(u"https://example.org/a"_s) });
    }
};

ORVANTIS_TEST_MAIN(TestPageState)
#include "tst_page_state.moc"
