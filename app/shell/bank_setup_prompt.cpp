/*
 * Carries out the answer of the bank set-up modal. prepare() marks the prompt on the shell's bank
 * status; finish() starts the coroutine handle(), which turns the answer into a choice, acts on it
 * and then signals the end. The connection sheet is one static slot shared by all prompts.
 */
#include "bank_setup_prompt.h"

#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/shell/shell_controller.h"
#include "build_config.h"
#include "core/platform/url_opener.h"
#include "core/web_base.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
BankSetupPrompt::ConnectSheet& connectSheet()
{
    // Created on first use, so a sheet can be set during start-up in whatever order.
    static BankSetupPrompt::ConnectSheet sheet;
    return sheet;
}
}

BankSetupPrompt::BankSetupPrompt(QObject* parent)
    : QObject(parent)
{
}

void BankSetupPrompt::setConnectSheet(ConnectSheet sheet)
{
    connectSheet() = std::move(sheet);
}

void BankSetupPrompt::setShell(ShellController* shell)
{
    if (shell == m_shell)
        return;
    m_shell = shell;
    Q_EMIT shellChanged();
}

BankSetupPrompt::Choice BankSetupPrompt::choiceOf(const QVariant& answer)
{
    if (answer.typeId() == QMetaType::QString) {
        const QString text = answer.toString();
        if (text == "connect"_L1)
            return Choice::Connect;
        if (text == "mobile"_L1)
            return Choice::Mobile;
    }
    return Choice::Later;
}

QString BankSetupPrompt::mobileUrl()
{
    return WebBase::url() + QString(connectLocation);
}

void BankSetupPrompt::prepare()
{
    if (m_shell)
        m_shell->bank()->markBankSetupPrompted();
}

void BankSetupPrompt::finish(const QVariant& answer)
{
    handle(answer);
}

// Takes the answer by value because the coroutine can outlive the caller's reference while it
// waits.
QCoro::Task<> BankSetupPrompt::handle(QVariant answer)
{
    // The prompt may be destroyed during a co_await, so members are touched again only after this
    // pointer is checked.
    QPointer<BankSetupPrompt> self(this);
    const ShellServices services = m_shell ? m_shell->services() : ShellServices();
    m_busy = true;
    Q_EMIT busyChanged();
    switch (choiceOf(answer)) {
    case Choice::Connect:
        if (const ConnectSheet sheet = connectSheet()) {
            // Watched, since the bank status may go while the sheet is open.
            QPointer<BankStatus> bank = m_shell ? m_shell->bank() : nullptr;
            const bool linked = co_await sheet(services.context);
            if (linked && bank)
                co_await bank->refresh();
        } else if (services.router) {
            // Without a sheet, the bank page is opened instead.
            services.router->go(QString(connectLocation));
        }
        break;
    case Choice::Mobile:
        if (services.urlOpener)
            services.urlOpener->openExternal(QUrl(mobileUrl()));
        break;
    case Choice::Later:
        break;
    }
    if (!self)
        co_return;
    m_busy = false;
    Q_EMIT busyChanged();
    Q_EMIT finished();
}

#include "moc_bank_setup_prompt.cpp"
