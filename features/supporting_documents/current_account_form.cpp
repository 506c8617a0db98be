/*
 * Keeps the state of the new current account form and opens the modal that shows it. submit()
 * checks the required fields and passes on to submitTask(), which stores the account through act()
 * and emits saved() on success. saving() covers both the running request and the moment after
 * success, which blocks a second submit. showCurrentAccountModal() reduces the modal's closing
 * value to a bool.
 */
#include "current_account_form.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "supporting_document_looks.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

CurrentAccountFormState::CurrentAccountFormState(QObject* parent)
    : PageState(parent)
{
    // saving() depends partly on the base class's acting(), so its changes have to be passed on
    // through the property's own signal.
    connect(this, &PageState::actingChanged, this, &CurrentAccountFormState::changed); // saving
}

// Equal text emits nothing, which keeps a two-way binding with a text field from looping.
void CurrentAccountFormState::setLabel(const QString& text)
{
    if (m_label == text)
        return;
    m_label = text;
    Q_EMIT changed();
}

void CurrentAccountFormState::setCounterparty(const QString& text)
{
    if (m_counterparty == text)
        return;
    m_counterparty = text;
    Q_EMIT changed();
}

void CurrentAccountFormState::setNotes(const QString& text)
{
    if (m_notes == text)
        return;
    m_notes = text;
    Q_EMIT changed();
}

void CurrentAccountFormState::submit()
{
    if (saving())
        return;
    // Both errors are worked out again at each submit, so a corrected field loses its message.
    // Text made of spaces counts as empty.
    m_labelError = m_label.trimmed().isEmpty() ? zvTr(u"Libellé requis"_s) : QString();
    m_counterpartyError = m_counterparty.trimmed().isEmpty() ? zvTr(u"Contrepartie requise"_s) : QString();
    Q_EMIT changed();
    if (!m_labelError.isEmpty() || !m_counterpartyError.isEmpty()) {
        Q_EMIT submitFinished();
        return;
    }
    submitTask();
}

QCoro::Task<> CurrentAccountFormState::submitTask()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard g = guard();
    // Copied before the wait, so typing during the save does not change what is sent.
    const QString counterparty = m_counterparty.trimmed();
    const QString label = m_label.trimmed();
    const QString notes = m_notes;
    const std::optional<ApiAck> ack
        = co_await act([=] { return repositories->supportingDocuments.storeAccount(counterparty, label, notes); }, zvTr(u"Erreur"_s));
    // The state may be gone after the wait; no member is touched then.
    if (!g)
        co_return;
    if (ack) {
        m_done = true; // the panel closes: its button stays busy until then
        Q_EMIT changed();
        toast(ack->message.trimmed().isEmpty() ? zvTr(u"Compte courant enregistré."_s) : ack->message, ZvToasts::Success);
        Q_EMIT saved();
    }
    Q_EMIT submitFinished();
}

QCoro::Task<bool> showCurrentAccountModal(QPointer<PageContext> context)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SupportingDocuments/CurrentAccountForm.qml"_s);
    options.title = u"Nouveau compte courant"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, char32_t(0xF234)));
    options.size = ZvModalSize::Sm;
    options.properties = { { u"context"_s, QVariant::fromValue(context.data()) } };
    const QVariant closed = co_await context->modal(options);
    // A modal closed without a value gives an invalid QVariant, read as false.
    co_return closed.isValid() && closed.toBool();
}

#include "moc_current_account_form.cpp"
