#include "route_form_state.h"

#include "ui/components/overlays/zv_toasts.h"

RouteFormState::RouteFormState(QObject* parent)
    : PageState(parent)
{
}

void RouteFormState::save()
{
    if (m_saving)
        return;
    (void)saveTask();
}

QCoro::Task<> RouteFormState::saveTask()
{
    co_return;
}

void RouteFormState::refuseSave(const QString& message)
{
    m_error = message;
    Q_EMIT changed();
}

void RouteFormState::beginSave()
{
    m_saving = true;
    m_error.reset();
    Q_EMIT changed();
}

void RouteFormState::saved(const QString& success)
{
    toast(success, ZvToasts::Success);
    Q_EMIT closeRequested(true);
}

void RouteFormState::failed(std::exception_ptr failure, const QString& fallback)
{
    m_saving = false;
    Q_EMIT changed();
    (void)report(failure, fallback);
    Q_EMIT saveFailed();
}

#include "moc_route_form_state.cpp"
