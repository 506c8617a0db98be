/*
 * Runs demo mode and its guided tours: it signs in to the demo account, walks through a tour's
 * steps, remembers the records created on the way and deletes them when the tour stops. The plain
 * methods such as next() launch coroutines and return at once. After an await, a coroutine checks
 * a guarded pointer to the controller and, within a step, the run number, because the controller
 * may be gone or another tour may have begun. Completed tours, tracked records and the mode are
 * kept in the preferences, which load() reads. Listeners learn of state changes through the single
 * signal changed().
 */
#include "app/demo/demo_controller.h"

#include "app/demo/demo_cleanup.h"
#include "app/demo/spotlight_targets.h"
#include "app/demo/tour_registry.h"
#include "app/router/app_router.h"

#include "build_config.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <qcorotimer.h>

#include <array>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the value of DemoCreated::Kind in both directions, so the order must match the enum.
// The names are also what the preferences store: rename one and fromJson() drops the records saved
// under the old name.
constexpr std::array kindNames { u"document", u"customer", u"supplier" };

// A JSON string literal of the text, quotes and escapes included.
QString jsonString(const QString& text)
{
    // QJsonDocument writes an array or an object, not a lone string, so the text is wrapped in an
    // array and the two brackets are cut off again. The text a"b is written as ["a\"b"] and comes
    // back as "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}

QString DemoCreated::toJsonText() const
{
    // Put together by hand so the keys keep this order, where QJsonObject would sort them.
    // Customer 42 labelled Test gives {"kind":"customer","id":42,"label":"Test"}.
    return u"{\"kind\":\""_s + kindNames.at(std::size_t(kind)) + u"\",\"id\":"_s + QString::number(id) + u",\"label\":"_s + jsonString(label) + u"}"_s;
}

std::optional<DemoCreated> DemoCreated::fromJson(const QJsonObject& object)
{
    const QJsonValue id = object.value(u"id"_s);
    // Refuses ids that are not whole numbers: for 1.5, toInteger() falls back to 0, which differs
    // from 1.5, while 12 compares equal and passes.
    if (!id.isDouble() || id.toDouble() != double(id.toInteger()))
        return std::nullopt;
    const QJsonValue kind = object.value(u"kind"_s);
    for (std::size_t index = 0; index < kindNames.size(); ++index) {
        if (kind.isString() && kind.toString() == kindNames.at(index)) {
            const QJsonValue label = object.value(u"label"_s);
            // A label that is not a string is converted, so the number 7 becomes "7"; a missing
            // one becomes empty.
            return DemoCreated { Kind(index), id.toInteger(), label.isString() ? label.toString() : label.toVariant().toString() };
        }
    }
    return std::nullopt;
}

DemoController::DemoController(Repositories& repositories, AppSession& session, QObject* parent)
    : QObject(parent)
    , m_repositories(&repositories)
    , m_session(&session)
    , m_demoEmail(QStringLiteral(ORVANTIS_DEMO_EMAIL))
    , m_demoPassword(QStringLiteral(ORVANTIS_DEMO_PASSWORD))
{
    // The session's changes show through isDemoAccount and the rest, so every one is told.
    connect(&session, &AppSession::changed, this, [this] {
        // Done before the signal, so that listeners read a mode that fits the new session state.
        reconcile();
        Q_EMIT changed();
    });
}

void DemoController::setCredentials(QString email, QString password)
{
    m_demoEmail = std::move(email);
    m_demoPassword = std::move(password);
    Q_EMIT changed();
}

// Replaces the lists in memory with the stored ones, so a second call does not double them. With
// null or unreadable preferences both lists end up empty and the mode stays as it was.
void DemoController::load(Prefs* prefs)
{
    m_prefs = prefs;
    m_completed.clear();
    m_completedSet.clear();
    m_created.clear();
    if (m_prefs && m_prefs->isReadable()) {
        for (const QString& id : m_prefs->getStringList(completedKey).value_or(QStringList())) {
            // The set answers whether a tour was completed and the list keeps the order. A stored
            // a, b, a loads as a, b.
            if (!m_completedSet.contains(id)) {
                m_completedSet.insert(id);
                m_completed.append(id);
            }
        }
        for (const QString& text : m_prefs->getStringList(createdKey).value_or(QStringList())) {
            const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
            // An entry that does not parse is skipped, and the next persistCreated() writes the
            // list without it.
            if (!document.isObject())
                continue;
            if (std::optional<DemoCreated> record = DemoCreated::fromJson(document.object()))
                m_created.append(*record);
        }
        m_active = m_prefs->getString(modeKey).value_or(u"0"_s) == u"1";
    }
    reconcile();
    Q_EMIT changed();
}

void DemoController::reconcile()
{
    // There is no account to judge by yet; the session's next change calls this again.
    if (!m_session || m_session->state() == SessionState::booting)
        return;
    // Another account signed in ends demo mode; a sign-out alone does not.
    if (m_active && m_session->state() == SessionState::signedIn && !isDemoAccountSignedIn())
        setActive(false);
    if (m_active)
        return;
    // Brings the mode back after a restart or a new sign-in. The stored value is already 1, so
    // setActive() is not needed. When another account ended the mode, 0 was stored, and signing in
    // to the demo account again does not revive it by itself.
    if (isDemoAccountSignedIn() && m_prefs && m_prefs->getString(modeKey).value_or(u"0"_s) == u"1")
        m_active = true;
}

// Does not emit changed(): callers do so once the rest of their state is in place.
void DemoController::setActive(bool active)
{
    m_active = active;
    if (m_prefs)
        m_prefs->setString(modeKey, active ? u"1"_s : u"0"_s);
}

void DemoController::persistCompleted()
{
    if (m_prefs)
        m_prefs->setStringList(completedKey, m_completed);
}

void DemoController::persistCreated()
{
    if (!m_prefs)
        return;
    QStringList texts;
    texts.reserve(m_created.size());
    for (const DemoCreated& record : std::as_const(m_created))
        texts.append(record.toJsonText());
    m_prefs->setStringList(createdKey, texts);
}

void DemoController::resetSeen()
{
    if (m_completed.isEmpty())
        return;
    m_completed.clear();
    m_completedSet.clear();
    Q_EMIT changed();
    if (m_prefs)
        m_prefs->remove(completedKey);
}

bool DemoController::signedInElsewhere() const
{
    return m_session && m_session->state() == SessionState::signedIn && !isDemoAccountSignedIn();
}

void DemoController::setPendingTourId(const QString& id)
{
    if (m_pendingTourId == id)
        return;
    m_pendingTourId = id;
    Q_EMIT changed();
}

// Reads and clears in one go, so a pending tour is handed out once; the next call returns an empty
// string until another id is set.
QString DemoController::takePendingTourId()
{
    const QString id = m_pendingTourId;
    setPendingTourId(QString());
    return id;
}

void DemoController::enterDemo()
{
    // The returned task is dropped on purpose. The coroutine still runs to its end, and a failure
    // shows through m_error.
    enterDemoAsync();
}

QCoro::Task<bool> DemoController::enterDemoAsync()
{
    if (m_entering)
        co_return false;
    QPointer<DemoController> self(this);
    // Each later exit that finds the controller alive has to reset this flag, or the check above
    // would refuse all further attempts.
    m_entering = true;
    m_error.clear();
    Q_EMIT changed();
    const QString failed = zvTr(u"Connexion au compte de démonstration impossible."_s);
    QPointer<AppSession> session = m_session;
    try {
        // Another account is signed out first; if the demo account is already in, both the logout
        // and the login are skipped.
        if (session && signedInElsewhere())
            co_await session->logout();
        if (self && session && !isDemoAccountSignedIn()) {
            const bool signedIn = co_await session->login(m_demoEmail, m_demoPassword);
            if (!self)
                co_return false;
            // The account is compared as well as the result, since the session can change hands
            // during the await. The session's own message is preferred, with the general text as
            // fallback.
            if (!signedIn || !isDemoAccountSignedIn()) {
                m_error = session ? session->message().value_or(QString()) : QString();
                if (m_error.isEmpty())
                    m_error = failed;
                m_entering = false;
                Q_EMIT changed();
                co_return false;
            }
        }
        // Also reached when the controller or the session disappeared during the logout, in which
        // case the block above was skipped.
        if (!self)
            co_return false;
        if (!session) {
            m_error = failed;
            m_entering = false;
            Q_EMIT changed();
            co_return false;
        }
    } catch (const std::exception&) {
        if (!self)
            co_return false;
        m_error = failed;
        m_entering = false;
        Q_EMIT changed();
        co_return false;
    }
    setActive(true);
    m_entering = false;
    Q_EMIT changed();
    co_return true;
}

QObject* DemoController::registerHandle(const QString& id, QObject* handle)
{
    m_handles.insert(id, handle);
    return handle;
}

bool DemoController::isDemoAccountSignedIn() const
{
    return DemoCleanup::isDemoAccountSignedIn(m_session, m_demoEmail);
}

QCoro::Task<int> DemoController::cleanupCreated()
{
    // With nothing tracked or another account signed in, no request is sent and the list stays for
    // a later clean-up.
    if (!isDemoAccountSignedIn() || m_created.isEmpty())
        co_return 0;
    QPointer<DemoController> self(this);
    // A copy: records tracked while the walk runs stay for the next clean-up.
    const DemoCleanup::Outcome outcome = co_await DemoCleanup::deleteTracked(*m_repositories, m_session, m_demoEmail, m_created);
    // The deletions have already happened, so the count is still returned although there is no
    // list left to update.
    if (!self)
        co_return outcome.deleted;
    DemoCleanup::dropSettled(m_created, outcome.settled);
    persistCreated();
    Q_EMIT changed();
    co_return outcome.deleted;
}

QCoro::Task<int> DemoController::resetDemoData()
{
    if (!isDemoAccountSignedIn())
        co_return 0;
    QPointer<DemoController> self(this);
    // Tracked records go first; the marker search then catches those that carry the marker but are
    // not on the list.
    int count = co_await cleanupCreated();
    if (!self)
        co_return count;
    count += co_await DemoCleanup::deleteMarked(*m_repositories, m_session, m_demoEmail);
    if (!self)
        co_return count;
    // Cached lists could still show the records just deleted.
    m_repositories->clearCaches();
    Q_EMIT changed();
    co_return count;
}

void DemoController::trackCreated(const DemoCreated& record)
{
    // Ids created under another account must not enter the list, because the clean-up would later
    // send them with the demo account's token.
    if (!isDemoAccountSignedIn())
        return;
    m_created.append(record);
    // Saved at once, so that a record is still known after a restart if the application closes in
    // the middle of a tour.
    persistCreated();
    Q_EMIT changed();
}

void DemoController::unregisterHandle(const QString& id, QObject* handle)
{
    // An id is released by the object that currently holds it. If a new page registers under the
    // same id before the old one leaves, the old page's call finds a different object and changes
    // nothing.
    const auto found = m_handles.constFind(id);
    if (found != m_handles.cend() && found->data() == handle)
        m_handles.erase(found);
}

void DemoController::navigate(const QString& location)
{
    if (m_router)
        m_router->go(location);
}

QString DemoController::location() const
{
    return m_router ? m_router->location() : QString();
}

void DemoController::toast(const QString& text, bool success, bool warning)
{
    ZvToasts::instance()->show(text, success ? ZvToasts::Success : warning ? ZvToasts::Warning : ZvToasts::Info);
}

// The pointer leads into m_tour and dies when the tour is stopped or replaced. Code that awaits
// must copy the step first, as nextAsync() does.
const DemoStep* DemoController::step() const
{
    if (!m_tour || m_stepIndex < 0 || m_stepIndex >= m_tour->steps.size())
        return nullptr;
    return &m_tour->steps.at(m_stepIndex);
}

QString DemoController::stepTitle() const
{
    const DemoStep* current = step();
    return current ? current->title : QString();
}

QString DemoController::stepBody() const
{
    const DemoStep* current = step();
    return current ? current->textFor(DemoStepContext(const_cast<DemoController*>(this), m_repositories)) : QString();
}

QString DemoController::targetId() const
{
    return step() ? m_targetId : QString();
}

QRectF DemoController::targetRect() const
{
    return step() ? m_targetRect : QRectF();
}

// With no target mounted, id and rectangle both become empty. The signal is sent only when one of
// them differs, so repeated calls without movement do not wake the listeners.
void DemoController::refreshTarget()
{
    const DemoStep* current = step();
    const std::optional<QString> id = current ? DemoTargetRegistry::firstMounted(current->targetIds()) : std::nullopt;
    const QString newId = id.value_or(QString());
    const QRectF newRect = id ? DemoTargetRegistry::rectOf(*id).value_or(QRectF()) : QRectF();
    if (newId == m_targetId && newRect == m_targetRect)
        return;
    m_targetId = newId;
    m_targetRect = newRect;
    Q_EMIT changed();
}

// Emits nothing; the signal is left to the caller. While the flag is set, nextAsync() and
// previousAsync() do nothing.
void DemoController::setBusy(bool busy, std::optional<QString> label)
{
    m_busy = busy;
    m_busyLabel = std::move(label);
}

void DemoController::startTour(const QString& id)
{
    std::optional<DemoTour> tour = DemoTourRegistry::byId(id);
    if (!tour) {
        toast(zvTr(u"Cette visite guidée n'existe pas."_s), false, true);
        return;
    }
    startTourAsync(std::move(*tour));
}

void DemoController::next()
{
    nextAsync();
}

void DemoController::previous()
{
    previousAsync();
}

void DemoController::stopTour()
{
    stopTourAsync();
}

void DemoController::exitDemo()
{
    exitDemoAsync();
}

QCoro::Task<> DemoController::startTourAsync(DemoTour tour)
{
    if (!isDemoAccountSignedIn()) {
        toast(zvTr(u"Les visites guidées ne fonctionnent qu'avec le compte de démonstration."_s), false, true);
        co_return;
    }
    QPointer<DemoController> self(this);
    // Stopping includes deleting the previous tour's records. It is awaited so that this clean-up
    // is over before the new tour creates any of its own.
    if (m_tour) {
        co_await stopTourAsync();
        if (!self)
            co_return;
    }
    m_tour = std::move(tour);
    // Coroutines still suspended from an earlier tour hold the old number, so their isRun() check
    // fails and they return without touching this tour.
    ++m_run;
    m_stepIndex = 0;
    m_enteredSteps.clear();
    m_tourState.clear();
    m_message.clear();
    m_targetId.clear();
    m_targetRect = {};
    Q_EMIT changed();
    co_await enterStep(0, 1);
}

// Returns whether the part to show is on screen. The false returned for an outdated run carries no
// meaning, since enterStep() checks the run itself before it looks at the result.
QCoro::Task<bool> DemoController::enterStepBody(int index, quint64 run)
{
    QPointer<DemoController> self(this);
    // A copy, because stopTourAsync() can empty m_tour during an await, and the step's onEnter
    // function has to live as long as the coroutine it started.
    const DemoStep current = m_tour->steps.at(index);
    const QStringList targets = current.targetIds();
    if (current.route) {
        co_await context().go(*current.route);
        if (!self || !isRun(run))
            co_return false;
        if (!targets.isEmpty()) {
            // The result of this first wait is ignored: onEnter may be what brings the target up,
            // so the second wait decides.
            co_await DemoTargetRegistry::waitForAny(targets, m_timings.targetAfterRoute);
            if (!self || !isRun(run))
                co_return false;
        }
    }
    // Runs once per step and tour, so going back from step 3 to step 2 does not create step 2's
    // record again. The index is inserted before the await, so an onEnter that throws is not
    // repeated on a later visit either.
    if (current.onEnter && !m_enteredSteps.contains(index)) {
        m_enteredSteps.insert(index);
        co_await current.onEnter(context());
        if (!self || !isRun(run))
            co_return false;
    }
    // A step without targets counts as mounted, as there is nothing to wait for.
    bool mounted = true;
    if (!targets.isEmpty()) {
        mounted = co_await DemoTargetRegistry::waitForAny(targets, m_timings.targetAfterEnter);
        if (!self || !isRun(run))
            co_return false;
        if (const std::optional<QString> id = DemoTargetRegistry::firstMounted(targets)) {
            co_await DemoTargetRegistry::ensureVisible(*id);
            if (!self || !isRun(run))
                co_return false;
        }
    }
    // The run is not checked after this pause because enterStep() does so as soon as it resumes.
    co_await QCoro::sleepFor(current.delay);
    co_return mounted;
}

// The direction is 1 forwards and -1 backwards. It matters when the target is missing and the step
// has to be passed over the way the user was heading.
QCoro::Task<> DemoController::enterStep(int index, int direction)
{
    if (!m_tour || index < 0 || index >= m_tour->steps.size())
        co_return;
    QPointer<DemoController> self(this);
    const quint64 run = m_run;
    const QString tourId = m_tour->id;
    const bool hasRoute = m_tour->steps.at(index).route.has_value();
    m_stepIndex = index;
    m_targetId.clear();
    m_targetRect = {};
    setBusy(true, hasRoute ? std::optional<QString>(u"Navigation…"_s) : std::nullopt);
    Q_EMIT changed();

    // Stays true when the body throws, so a failing step remains on screen with its message,
    // whereas a missing target makes the tour move on.
    bool mounted = true;
    try {
        mounted = co_await enterStepBody(index, run);
    } catch (const std::exception& error) {
        if (self && isRun(run)) {
            qWarning().noquote() << u"demo step "_s + tourId + u"#"_s + QString::number(index) + u": "_s + QString::fromUtf8(error.what());
            m_message = zvTr(u"Cette étape n'a pas pu s'exécuter : {e}"_s, { { u"e"_s, QString::fromUtf8(error.what()) } });
            toast(m_message, false, true);
        }
    }
    // An outdated run changes nothing more, not even the busy flag, which now belongs to whatever
    // replaced it.
    if (!self || !isRun(run))
        co_return;
    setBusy(false);
    refreshTarget();
    if (!mounted) {
        // The part to show never appeared: say so and move on rather than point at nothing.
        const int following = index + (direction < 0 ? -1 : 1);
        m_message = zvTr(u"L'élément de l'étape « {title} » est introuvable ; l'étape est passée."_s, { { u"title"_s, zvTr(m_tour->steps.at(index).title) } });
        toast(m_message, false, true);
        Q_EMIT changed();
        // In a tour of five steps, a missing target at index 4 going forwards gives 5, and one at
        // index 0 going backwards gives -1. Both are out of range, so the tour stays on that step
        // with the message shown.
        if (following >= 0 && following < m_tour->steps.size())
            co_await enterStep(following, direction);
        co_return;
    }
    Q_EMIT changed();
}

QCoro::Task<> DemoController::nextAsync()
{
    const DemoStep* current = step();
    if (!current || m_busy)
        co_return;
    QPointer<DemoController> self(this);
    const quint64 run = m_run;
    // A copy keeps onNext alive across its await even if the tour is stopped meanwhile.
    const DemoStep shown = *current;
    if (shown.onNext) {
        // An action whose result is already there is not carried out again; a step without isDone
        // counts as not done.
        const bool done = shown.isDone && shown.isDone(context());
        if (!done) {
            setBusy(true, u"En cours…"_s);
            m_message.clear();
            Q_EMIT changed();
            bool failed = false;
            try {
                co_await shown.onNext(context());
            } catch (const std::exception& error) {
                failed = true;
                if (self && isRun(run)) {
                    qWarning().noquote() << u"demo step "_s + m_tour->id + u"#"_s + QString::number(m_stepIndex) + u" onNext: "_s
                            + QString::fromUtf8(error.what());
                    m_message = zvTr(u"Action impossible : {e}"_s, { { u"e"_s, QString::fromUtf8(error.what()) } });
                    toast(m_message, false, true);
                }
            }
            if (!self || !isRun(run))
                co_return;
            setBusy(false);
            // The tour stays on this step after a failure, so the next press tries the action
            // again.
            if (failed) {
                Q_EMIT changed();
                co_return;
            }
        }
    }
    if (isLastStep())
        co_await finish();
    else
        co_await enterStep(m_stepIndex + 1, 1);
}

QCoro::Task<> DemoController::previousAsync()
{
    // Index 0 has no step before it, and a busy step must finish first.
    if (!m_tour || m_busy || m_stepIndex == 0)
        co_return;
    co_await enterStep(m_stepIndex - 1, -1);
}

QCoro::Task<> DemoController::finish()
{
    if (!m_tour)
        co_return;
    QPointer<DemoController> self(this);
    // Copied now because stopTourAsync() moves the tour out of m_tour.
    const QString title = m_tour->title;
    if (!m_completedSet.contains(m_tour->id)) {
        m_completedSet.insert(m_tour->id);
        m_completed.append(m_tour->id);
    }
    // Stored before the clean-up, so closing the application while records are being deleted does
    // not lose the completion.
    persistCompleted();
    const quint64 run = m_run;
    co_await stopTourAsync();
    if (!self)
        co_return;
    toast(zvTr(u"Visite « {title} » terminée"_s, { { u"title"_s, title } }), true);
    // The cleanup can outlast the user's next move: a tour started meanwhile keeps its page.
    if (m_run == run && !m_tour)
        navigate(u"/demo"_s);
}

QCoro::Task<> DemoController::stopTourAsync()
{
    if (!m_tour)
        co_return;
    QPointer<DemoController> self(this);
    // The tour is taken out before the first await, so a second call made meanwhile finds none and
    // returns, and the cleanup function lives on in this frame. Moving from an optional leaves it
    // engaged, hence the reset() that follows.
    const DemoTour stopped = std::move(*m_tour);
    m_tour.reset();
    setBusy(false);
    m_enteredSteps.clear();
    m_targetId.clear();
    m_targetRect = {};
    Q_EMIT changed();
    if (stopped.cleanup) {
        try {
            // An exception from the tour's own cleanup is logged and the tracked records are still
            // deleted afterwards.
            co_await stopped.cleanup(context());
        } catch (const std::exception& error) {
            qWarning().noquote() << u"demo cleanup "_s + stopped.id + u": "_s + QString::fromUtf8(error.what());
        }
        if (!self)
            co_return;
    }
    co_await cleanupCreated();
}

QCoro::Task<> DemoController::exitDemoAsync()
{
    QPointer<DemoController> self(this);
    co_await stopTourAsync();
    if (!self)
        co_return;
    // stopTourAsync() returns at once when no tour is running, so this call catches records left
    // over from earlier clean-ups. It has to precede the logout, as nothing is deleted without the
    // demo account.
    co_await cleanupCreated();
    if (!self)
        co_return;
    // Noted before the logout, during which the location may change.
    const bool onDemoPage = QUrl(location()).path() == u"/demo";
    // A sign-out alone does not end demo mode, so it is switched off explicitly, and the stored 0
    // keeps reconcile() from turning it on again.
    setActive(false);
    Q_EMIT changed();
    if (m_session)
        co_await m_session->logout();
    if (self && onDemoPage)
        navigate(u"/login"_s);
}

#include "moc_demo_controller.cpp"
