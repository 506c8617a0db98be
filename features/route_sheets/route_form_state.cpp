#include "route_form_state.h"

#include "core/i18n.h"

using namespace Qt::StringLiterals;

RouteFormState::RouteFormState(QObject* parent)
    : PageState(parent)
{
    connect(this, &PageState::actingChanged, this, &RouteFormState::changed);
}

void RouteFormState::save()
{
    if (saving())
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
    m_errorTitle = zvTr(u"Formulaire incomplet"_s);
    Q_EMIT changed();
}

void RouteFormState::beginSave()
{
    clearSaveError();
    Q_EMIT changed();
}

void RouteFormState::saved()
{
    // Sent: the form stays busy while its modal closes, so that a press meanwhile sends nothing again.
    m_closing = true;
    Q_EMIT changed();
    Q_EMIT closeRequested(true);
}

void RouteFormState::failed(const std::optional<QString>& message, const QString& fallback)
{
    // Beside the form, where the press was: the backend's message under what failed (a 401 ends the session and says nothing).
    if (message) {
        m_errorTitle = fallback;
        m_error = *message == fallback ? QString() : *message;
    }
    Q_EMIT changed();
    Q_EMIT saveFailed();
}

#include "moc_route_form_state.cpp"
