/*
 * Awaits a backend step, sorts its failure by exception type and ends the session on a 401.
 */
#include "app/shell/shell_calls.h"

#include "core/api_exception.h"
#include "core/app_session.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcShell, "orvantis.shell", QtWarningMsg)

namespace ShellCalls {

QCoro::Task<> safe(QCoro::Task<> step, QPointer<AppSession> session)
{
    // Carries the 401 out of the handler, since C++ does not allow co_await inside a catch block.
    // expire() therefore runs outside the try, and its own failure would reach the caller.
    bool expired = false;
    try {
        co_await std::move(step);
    } catch (const ApiException& error) {
        expired = error.statusCode() == 401;
    } catch (const ApiTransportError&) {
        // No answer at all: like any other failed backend call, the previous values stay.
    } catch (const std::exception& error) {
        qCWarning(lcShell).noquote() << "shell: " << error.what();
    } catch (...) {
        qCWarning(lcShell) << "shell: unknown error";
    }
    if (expired && session)
        co_await session->expire();
}

}
