/*
 * Shows the party creation modal over the document editor and passes its result back.
 * `showModal()` builds the options and turns the modal's untyped answer into a PartyOption or
 * nothing; the launcher wraps it for QML, allows one modal at a time and adds the party to the
 * editor. Both hold the editor through a QPointer, as it may go away while the modal is open.
 */
#include "features/documents/editor/document_party_create_modal.h"

#include "features/documents/editor/document_form_controller.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QMarginsF>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace DocumentPartyCreate {

QCoro::Task<std::optional<PartyOption>> showModal(QPointer<DocumentFormController> form, bool supplier)
{
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Documents/DocumentPartyCreateModal.qml"_s);
    modal.title = supplier ? u"Nouveau fournisseur"_s : u"Nouveau client"_s;
    modal.subtitle = u"Ajouté au document dès l'enregistrement"_s;
    modal.icon = supplier ? u"fa-solid fa-building"_s : u"fa-solid fa-user-plus"_s;
    modal.size = ZvModalSize::Lg;
    modal.padding = QMarginsF(24, 16, 24, 20);
    modal.properties = {
        { u"form"_s, QVariant::fromValue(static_cast<QObject*>(form.data())) },
        { u"supplier"_s, supplier },
    };
    // A vanished editor has no context to show the modal in, so the call ends here without a
    // party.
    const QPointer<PageContext> context = form ? form->context() : nullptr;
    if (!context)
        co_return std::nullopt;
    const QVariant answer = co_await context->modal(modal);
    // The type is compared first because `value<PartyOption>()` on anything else would yield a
    // default option with id 0, which would look like a party.
    if (!answer.isValid() || answer.metaType() != QMetaType::fromType<PartyOption>())
        co_return std::nullopt;
    co_return answer.value<PartyOption>();
}

} // namespace DocumentPartyCreate

void DocumentPartyCreateLauncher::setForm(DocumentFormController* form)
{
    if (m_form == form)
        return;
    m_form = form;
    Q_EMIT formChanged();
}

void DocumentPartyCreateLauncher::start(bool supplier)
{
    if (m_open || !m_form)
        return;
    // The coroutine runs at once up to its first wait, so `m_open` is already true when this
    // returns and a second click is ignored.
    run(supplier);
}

QCoro::Task<> DocumentPartyCreateLauncher::run(bool supplier)
{
    QPointer<DocumentPartyCreateLauncher> self(this);
    m_open = true;
    Q_EMIT openChanged();
    const std::optional<PartyOption> option = co_await DocumentPartyCreate::showModal(m_form, supplier);
    // The launcher may have been destroyed during the wait; then no member may be touched.
    if (!self)
        co_return;
    m_open = false;
    Q_EMIT openChanged();
    // The editor is tested again after the wait. The party is added before the signal, so a
    // listener already finds it in the editor.
    if (option && m_form) {
        m_form->addParty(*option);
        Q_EMIT partyAdded(option->id);
    }
}

#include "moc_document_party_create_modal.cpp"
