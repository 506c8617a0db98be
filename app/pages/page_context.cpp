/*
 * Gives pages one way to navigate, show toasts, report failures and await overlays, by forwarding
 * to the services the context was built with. A failed call's exception goes through `report`,
 * which either ends the session or yields a message. Overlay calls are coroutines that suspend
 * until the overlay closes, then turn its QVariant into the caller's result.
 */
#include "page_context.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

// The threshold is warning, so the debug lines below stay silent until this category's debug level
// is enabled.
Q_LOGGING_CATEGORY(lcPages, "orvantis.app.pages", QtWarningMsg)

PageContext::PageContext(Services services, QObject* parent)
    : QObject(parent)
    , m_session(services.session)
    , m_repositories(services.repositories)
    , m_prefs(services.prefs)
    , m_urlOpener(services.urlOpener)
    , m_overlays(services.overlays)
    , m_toasts(services.toasts)
    , m_i18n(services.i18n)
    , m_navigate(std::move(services.navigate))
    , m_ownSaveDialog(services.saveDialog ? nullptr : std::make_unique<ZvSaveDialog>())
    , m_ownOpenDialog(services.openDialog ? nullptr : std::make_unique<ZvOpenDialog>())
    , m_saveDialog(services.saveDialog ? services.saveDialog : m_ownSaveDialog.get())
    , m_openDialog(services.openDialog ? services.openDialog : m_ownOpenDialog.get())
{
}

// Defined here because the owned dialogs are only forward-declared in the header, and unique_ptr
// needs their complete types to delete them.
PageContext::~PageContext() = default;

void PageContext::go(const QString& location)
{
    // Emitted before the navigator runs, so listeners hear of the location even when no navigator
    // is set or it throws.
    Q_EMIT navigated(location);
    if (!m_navigate)
        return;
    try {
        m_navigate(location);
    } catch (const std::exception& e) {
        qCDebug(lcPages) << "navigation to" << location << "failed:" << e.what();
    } catch (...) {
        qCDebug(lcPages) << "navigation to" << location << "failed";
    }
}

void PageContext::openUrl(const QString& address)
{
    opsOpenUrl(m_urlOpener, address);
}

int PageContext::toast(const QString& message, int type, int durationMs)
{
    // A duration of 0 or -5 leaves the options untouched, which keeps the default.
    ZvToastOptions options;
    if (durationMs > 0)
        options.duration = std::chrono::milliseconds(durationMs);
    return m_toasts.show(message, ZvToasts::Type(type), std::move(options));
}

QString PageContext::tr(const QString& text) const
{
    return m_i18n.translate(text);
}

std::optional<QString> PageContext::report(std::exception_ptr failure, const QString& fallback, Report how)
{
    const QString fallbackText = fallback.isEmpty() ? tr(u"Une erreur est survenue. Veuillez réessayer."_s) : fallback;
    const ApiFailure read = readApiFailure(failure, fallbackText);
    if (read.unauthorized()) {
        try {
            m_session.expire(); // started, not awaited: the router follows the session's change
        } catch (...) {
            qCDebug(lcPages) << "ending the session failed";
        }
        // Callers tell this apart from a message: PageState's failLoad and failRead then leave the
        // page's values and error as they are.
        return std::nullopt;
    }
    // Guards again against an empty message, so neither the toast nor the returned text is blank.
    const QString message = read.message.isEmpty() ? fallbackText : read.message;
    if (how == Report::Toast)
        m_toasts.show(message, ZvToasts::Error);
    return message;
}

QCoro::Task<bool> PageContext::confirm(ZvConfirmOptions options)
{
    // Only the local answer is read after the wait, no member of the context.
    const QVariant answer = co_await awaitZvOverlay(m_overlays.openConfirm(options));
    co_return answer.isValid() && answer.toBool();
}

QCoro::Task<std::optional<bool>> PageContext::ask(ZvConfirmOptions options)
{
    // The type check keeps a cancel apart from a dismissal: a false answer gives false, an invalid
    // one gives nullopt, where `confirm` gives false for both.
    const QVariant answer = co_await awaitZvOverlay(m_overlays.openConfirm(options));
    if (answer.typeId() != QMetaType::Bool)
        co_return std::nullopt;
    co_return answer.toBool();
}

QCoro::Task<QVariant> PageContext::modal(ZvModalOptions options)
{
    co_return co_await awaitZvOverlay(m_overlays.openModal(options));
}

QCoro::Task<QVariant> PageContext::bottomSheet(ZvBottomSheetOptions options)
{
    co_return co_await awaitZvOverlay(m_overlays.openBottomSheet(options));
}

QCoro::Task<QVariant> PageContext::layer(ZvPanelOptions options)
{
    co_return co_await awaitZvOverlay(m_overlays.openLayer(options));
}

#include "moc_page_context.cpp"
