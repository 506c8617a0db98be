#include "page_state.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/json_values.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonValue>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQuickItem>
#include <QSet>

using namespace Qt::StringLiterals;

PageState::PageState(QObject* parent)
    : QObject(parent)
{
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &PageState::followLanguage);
}

void PageState::followLanguage()
{
    // Every property of the kind is read again: what a getter translates or formats as it is read follows the switch.
    // The base's own (the context, the course of loads and actions) do not change with the language.
    const QMetaObject* meta = metaObject();
    QSet<int> raised;
    for (int i = PageState::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaMethod signal = meta->property(i).notifySignal();
        if (!signal.isValid() || signal.parameterCount() != 0 || raised.contains(signal.methodIndex()))
            continue;
        raised.insert(signal.methodIndex());
        signal.invoke(this, Qt::DirectConnection);
    }
    if (!raised.contains(QMetaMethod::fromSignal(&PageState::languageChanged).methodIndex()))
        Q_EMIT languageChanged();
    retranslate();
}

void PageState::setContext(PageContext* context)
{
    if (m_context == context)
        return;
    m_context = context;
    Q_EMIT contextChanged();
    if (!m_building)
        becomeReady();
}

void PageState::becomeReady()
{
    if (!m_context || m_ready)
        return;
    m_ready = true;
    contextReady();
    // A kind that started no load as its context came (none of its own course either) has no first load: it does not
    // show loading meanwhile.
    if (m_generation == 0 && !m_loadingSet)
        setLoading(false);
}

void PageState::classBegin()
{
    m_building = true;
}

void PageState::componentComplete()
{
    if (!m_building)
        return; // complete already, or made in C++: its context was heard when it came
    m_building = false;
    becomeReady();
}

void PageState::go(const QString& location) const
{
    if (m_context && !pageGone())
        m_context->go(location);
}

bool PageState::pageGone() const
{
    // A state made by a page's QML lives in the page's item; once the router has taken the page off the window (it
    // goes, its item deleted later), what its late awaiters do is no longer the user's way.
    for (QObject* owner = parent(); owner; owner = owner->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(owner))
            return item->window() == nullptr;
    }
    return false;
}

bool PageState::Guard::alive() const
{
    if (!m_state)
        return false;
    return !m_generation || *m_generation == m_state->m_generation;
}

AppSession* PageState::session() const
{
    return m_context ? &m_context->session() : nullptr;
}

Repositories* PageState::repositories() const
{
    return m_context ? &m_context->repositories() : nullptr;
}

Prefs* PageState::prefs() const
{
    return m_context ? &m_context->prefs() : nullptr;
}

SaveFileDialog& PageState::saveFileDialog() const
{
    static ZvSaveDialog desktop;
    return m_context ? m_context->saveDialog() : desktop;
}

OpenFileDialog& PageState::openFileDialog() const
{
    static ZvOpenDialog desktop;
    return m_context ? m_context->openDialog() : desktop;
}

std::optional<QString> PageState::report(std::exception_ptr failure, const QString& fallback, PageContext::Report how) const
{
    if (m_context)
        return m_context->report(std::move(failure), fallback, how);
    return fallback;
}

void PageState::setLoading(bool loading)
{
    m_loadingSet = true;
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void PageState::showLoadingIn(ZvRowsModel* rows)
{
    rows->setLoading(m_loading);
    connect(this, &PageState::loadingChanged, rows, [this, rows] { rows->setLoading(m_loading); });
}

void PageState::setError(std::optional<QString> error)
{
    if (m_error == error)
        return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

void PageState::beginLoad(bool silent)
{
    if (silent)
        return;
    setError(std::nullopt);
    setLoading(true);
}

void PageState::endLoad()
{
    setError(std::nullopt);
    setLoading(false);
}

void PageState::failLoad(
    const Guard& alive, const QPointer<PageContext>& context, std::exception_ptr failure, const QString& fallback, const LoadOptions& options)
{
    // A page that has gone, or whose load a newer one replaced, shows nothing; a 401 still ends the session.
    const PageContext::Report shown = alive ? options.how : PageContext::Report::Quiet;
    const std::optional<QString> message = context ? context->report(std::move(failure), fallback, shown) : std::optional<QString>(fallback);
    // A 401 (no message) leaves the page as it is while the session ends and the router leaves it.
    if (!alive || !message)
        return;
    PageState* state = alive.m_state;
    state->setError(options.fixedMessage ? fallback : message);
    state->setLoading(false);
}

QCoro::Task<bool> PageState::load(QCoro::Task<> call, QString fallback, LoadOptions options)
{
    const Guard alive = newGeneration();
    const QPointer<PageContext> context = m_context;
    beginLoad(options.silent);
    std::exception_ptr failure;
    try {
        co_await std::move(call);
        if (!alive)
            co_return false;
        endLoad();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failLoad(alive, context, failure, fallback, options);
    co_return false;
}

PageState::ReadTicket PageState::beginRead(const QString& name)
{
    return ReadTicket { this, name, ++m_reads[name] };
}

bool PageState::ReadTicket::current() const
{
    return state && state->m_reads.value(name) == number;
}

void PageState::noteRead(const QString& name, std::optional<QString> failure)
{
    const bool was = m_notRead.contains(name);
    const QString before = m_readErrors.value(name);
    if (failure) {
        if (!was)
            m_notRead.append(name);
        m_readErrors.insert(name, *failure);
    } else {
        m_notRead.removeOne(name);
        m_readErrors.remove(name);
    }
    if (was != bool(failure) || before != failure.value_or(QString()))
        Q_EMIT notReadChanged();
}

void PageState::endRead(const QString& name)
{
    noteRead(name, std::nullopt);
}

void PageState::failRead(
    const ReadTicket& ticket, const QPointer<PageContext>& context, std::exception_ptr failure, const QString& fallback, const ReadOptions& options)
{
    // An answer a newer read of the name replaced, or of a page that has gone, shows nothing; a 401 still ends the session.
    const bool current = ticket.current();
    const PageContext::Report shown = current && !ticket.state->pageGone() ? options.how : PageContext::Report::Quiet;
    const std::optional<QString> message = context ? context->report(std::move(failure), fallback, shown) : std::optional<QString>(fallback);
    // A 401 (no message) leaves what is shown while the session ends.
    if (!current || !message)
        return;
    ticket.state->noteRead(ticket.name, message);
}

QCoro::Task<bool> PageState::read(QCoro::Task<> call, QString fallback, ReadOptions options)
{
    const ReadTicket ticket = beginRead(options.name);
    const QPointer<PageContext> context = m_context;
    std::exception_ptr failure;
    try {
        co_await std::move(call);
        if (!ticket.current())
            co_return false;
        endRead(options.name);
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failRead(ticket, context, failure, fallback, options);
    co_return false;
}

bool PageState::beginAction(const QString& name)
{
    if (m_actions.contains(name))
        return false;
    m_actions.append(name);
    Q_EMIT actingChanged();
    ZvPressGate::actionStarted();
    return true;
}

void PageState::endAction(const QString& name, const QString& success)
{
    if (m_actions.removeOne(name))
        Q_EMIT actingChanged();
    if (!success.isEmpty())
        toast(success, ZvToasts::Success);
}

void PageState::failAction(
    const Guard& alive, const QPointer<PageContext>& context, std::exception_ptr failure, const QString& fallback, const ActOptions& options)
{
    // A page that has gone shows nothing; a 401 still ends the session.
    const PageContext::Report shown = alive ? options.how : PageContext::Report::Quiet;
    std::optional<QString> message;
    if (const ApiFailure read = readApiFailure(failure); options.withoutSession && read.unauthorized()) {
        // No session to end: the refusal is shown as any other.
        message = read.message.isEmpty() ? fallback : read.message;
        if (context && shown == PageContext::Report::Toast)
            context->toast(*message, ZvToasts::Error);
    } else {
        message = context ? context->report(failure, fallback, shown) : std::optional<QString>(fallback);
    }
    if (!alive)
        return;
    PageState* state = alive.m_state;
    if (state->m_actions.removeOne(options.name))
        Q_EMIT state->actingChanged();
    if (options.failed)
        options.failed(message, failure);
}

void PageState::throwRefusal(const QString& message)
{
    throw ApiException(200, message);
}

void PageState::requireSuccess(const ApiAck& ack, const QString& fallback)
{
    if (ack.success)
        return;
    const QJsonValue code = ack.raw.value("code"_L1);
    throw ApiException(
        200, ack.message.isEmpty() ? fallback : ack.message, code.isNull() || code.isUndefined() ? std::nullopt : std::optional(jsonTextForm(code)), ack.raw);
}

void PageState::toast(const QString& message, int type, int durationMs) const
{
    if (m_context)
        m_context->toast(message, type, durationMs);
}

QCoro::Task<bool> PageState::confirm(ZvConfirmOptions options)
{
    QPointer<PageContext> context = m_context;
    if (!context)
        co_return false;
    co_return co_await context->confirm(std::move(options));
}

QCoro::Task<std::optional<bool>> PageState::ask(ZvConfirmOptions options)
{
    QPointer<PageContext> context = m_context;
    if (!context || pageGone())
        co_return std::nullopt;
    co_return co_await context->ask(std::move(options));
}

namespace {
/** An overlay opened through the context (`open` given the context), while there is one and the page is there: invalid otherwise. */
template <typename Open> QCoro::Task<QVariant> overlayThrough(QPointer<PageContext> context, bool pageGone, Open open)
{
    if (!context || pageGone)
        co_return QVariant();
    co_return co_await open(*context);
}
}

QCoro::Task<QVariant> PageState::modal(ZvModalOptions options)
{
    return overlayThrough(m_context, pageGone(), [options = std::move(options)](PageContext& context) { return context.modal(options); });
}

QCoro::Task<QVariant> PageState::bottomSheet(ZvBottomSheetOptions options)
{
    return overlayThrough(m_context, pageGone(), [options = std::move(options)](PageContext& context) { return context.bottomSheet(options); });
}

QCoro::Task<QVariant> PageState::layer(ZvPanelOptions options)
{
    return overlayThrough(m_context, pageGone(), [options = std::move(options)](PageContext& context) { return context.layer(options); });
}

void PageState::openUrl(const QString& address) const
{
    if (m_context)
        m_context->openUrl(address);
}

#include "moc_page_state.cpp"
