/*
 * Gives tour steps access to the demo controller for navigation, toasts, record tracking and time
 * limits. The controller is looked up again on each call, and without one the methods do nothing
 * or answer an empty or default value. A step reports failure separately, by throwing its
 * translated message.
 */
#include "app/demo/demo_step_context.h"

#include "app/demo/demo_controller.h"
#include "app/demo/spotlight_targets.h"
#include "core/i18n.h"

#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

void failDemoStep(const QString& french)
{
    // The message is stored as UTF-8, so accents survive only if what() is read back as such.
    throw std::runtime_error(zvTr(french).toStdString());
}

DemoStepContext::DemoStepContext(DemoController* controller, Repositories* repositories)
    : m_controller(controller)
    , m_repositories(repositories)
{
}

DemoController* DemoStepContext::controller() const
{
    return static_cast<DemoController*>(m_controller.data());
}

QCoro::Task<> DemoStepContext::go(QString location, std::optional<QString> waitFor) const
{
    DemoController* demo = controller();
    if (!demo)
        co_return;
    // Both limits are copied before the wait, and the controller is not used after it, so it may
    // disappear meanwhile.
    const std::chrono::milliseconds targetLimit = demo->timings().targetAfterRoute;
    const std::chrono::milliseconds settle = demo->timings().settle;
    // Only paths are compared: going from "/a?x=1" to "/a?x=2" does not navigate.
    if (QUrl(demo->location()).path() != QUrl(location).path())
        demo->navigate(location);
    if (waitFor)
        co_await DemoTargetRegistry::waitFor(*waitFor, targetLimit);
    else
        co_await QCoro::sleepFor(settle);
}

void DemoStepContext::trackCreated(const QString& kind, qint64 id, const QString& label) const
{
    DemoController* demo = controller();
    if (!demo)
        return;
    DemoCreated record { DemoCreated::Kind::document, id, label };
    if (kind == u"customer")
        record.kind = DemoCreated::Kind::customer;
    else if (kind == u"supplier")
        record.kind = DemoCreated::Kind::supplier;
    else if (kind != u"document")
        return;
    // An unknown kind has returned by now, so it is never recorded as a document.
    demo->trackCreated(record);
}

void DemoStepContext::toast(const QString& text, bool success, bool warning) const
{
    // Translated here because the controller shows its text as given.
    if (DemoController* demo = controller())
        demo->toast(zvTr(text), success, warning);
}

QString DemoStepContext::location() const
{
    DemoController* demo = controller();
    return demo ? demo->location() : QString();
}

QString DemoStepContext::path() const
{
    return QUrl(location()).path();
}

std::chrono::milliseconds DemoStepContext::targetWait() const
{
    DemoController* demo = controller();
    return demo ? demo->timings().targetAfterRoute : DemoTimings().targetAfterRoute;
}

QObject* DemoStepContext::handleObject(const QString& id) const
{
    DemoController* demo = controller();
    return demo ? demo->handle(id) : nullptr;
}

std::chrono::milliseconds DemoStepContext::handleTimeout() const
{
    DemoController* demo = controller();
    return demo ? demo->timings().handle : DemoTimings().handle;
}

std::chrono::milliseconds DemoStepContext::handlePoll() const
{
    DemoController* demo = controller();
    // The default of 100 ms keeps polling paced without a controller.
    return demo ? demo->timings().handlePoll : DemoTimings().handlePoll;
}
