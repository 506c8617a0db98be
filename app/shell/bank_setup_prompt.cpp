#include "bank_setup_prompt.h"

#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/shell/shell_controller.h"
#include "build_config.h"
#include "core/platform/url_opener.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
BankSetupPrompt::ConnectSheet& connectSheet()
{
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

void BankSetupPrompt::setServices(ShellController* shell, UrlOpener* opener, AppRouter* router)
{
    m_shell = shell;
    m_opener = opener;
    m_router = router;
    m_servicesGiven = true;
}

void BankSetupPrompt::resolveServices()
{
    if (m_servicesGiven)
        return;
    if (AppServices* services = AppServices::instance())
        setServices(&services->shell(), &services->urlOpener(), &services->router());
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
    return QString::fromUtf8(ORVANTIS_WEB_BASE_URL) + QString(connectLocation);
}

void BankSetupPrompt::prepare()
{
    resolveServices();
    if (m_shell)
        m_shell->markBankSetupPrompted();
}

void BankSetupPrompt::finish(const QVariant& answer)
{
    handle(answer);
}

QCoro::Task<> BankSetupPrompt::handle(QVariant answer)
{
    resolveServices();
    QPointer<BankSetupPrompt> self(this);
    m_busy = true;
    Q_EMIT busyChanged();
    switch (choiceOf(answer)) {
    case Choice::Connect:
        if (const ConnectSheet sheet = connectSheet()) {
            QPointer<ShellController> shell = m_shell;
            const bool linked = co_await sheet();
            if (linked && shell)
                co_await shell->refreshBankStatus();
        } else if (m_router) {
            m_router->go(QString(connectLocation));
        }
        break;
    case Choice::Mobile:
        if (m_opener)
            m_opener->openExternal(QUrl(mobileUrl()));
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
