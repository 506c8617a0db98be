#include "document_actions_run.h"

#include "core/i18n.h"
#include "data/repositories/documents_repository.h"
#include "data/repositories/repositories.h"
#include "document_actions_payment.h"
#include "document_reminder_form.h"
#include "features/documents/preview/document_preview_modal.h"
#include "features/documents/shared/document_row_view.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJSValue>
#include <QPointer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace DocumentActions {

QCoro::Task<bool> addPayment(DocumentActionsContext context, DocumentActionTarget target, QString preselectSlug)
{
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Documents/DocumentPaymentModal.qml"_s);
    // The title's words stay as they are, untranslated.
    modal.title = DocumentPayment::modalTitle(target.number, target.remaining);
    modal.icon = u"fa-solid fa-money-bill-wave"_s;
    modal.size = ZvModalSize::Xl;
    modal.padding = QMarginsF(24, 16, 24, 24);
    modal.properties = {
        { u"documentId"_s, target.id },
        { u"total"_s, target.total },
        { u"paid"_s, target.paid },
        { u"remaining"_s, target.remaining },
        { u"documentDate"_s, target.date ? QVariant(*target.date) : QVariant() },
        { u"preselectSlug"_s, preselectSlug },
    };
    const QVariant answer = co_await context.modal(modal);
    co_return context.alive() && answer.toBool();
}

} // namespace DocumentActions

DocumentActionsContext DocumentActionsRunner::actionsContext()
{
    DocumentActionsContext context;
    context.documents = repositories() ? &repositories()->documents : nullptr;
    context.pageContext = this->context();
    context.page = this;
    context.act = [this](auto call, QString fallback, PageActOptions options) { return act(std::move(call), std::move(fallback), std::move(options)); };
    return context;
}

void DocumentActionsRunner::run(qint64 id, QCoro::Task<bool> action)
{
    [](QPointer<DocumentActionsRunner> self, qint64 id, QCoro::Task<bool> action) -> QCoro::Task<> {
        const bool changed = co_await std::move(action);
        if (changed && self)
            Q_EMIT self->documentChanged(id);
    }(this, id, std::move(action));
}

static DocumentActionTarget runnerTargetOf(const QVariant& row, const QString& typeSlug)
{
    return DocumentActionTarget::fromSummary(DocRows::toSummary(row), DocumentTypeMeta::of(typeSlug));
}

void DocumentActionsRunner::addPayment(const QVariant& row, const QString& typeSlug, const QString& preselectSlug)
{
    const DocumentActionTarget target = runnerTargetOf(row, typeSlug);
    run(target.id, DocumentActions::addPayment(actionsContext(), target, preselectSlug));
}

void DocumentActionsRunner::sendEmail(const QVariant& row, const QString& typeSlug)
{
    const DocumentActionTarget target = runnerTargetOf(row, typeSlug);
    run(target.id, DocumentActions::sendEmail(actionsContext(), target));
}

void DocumentActionsRunner::sendReminder(const QVariant& row, const QString& typeSlug)
{
    const DocumentActionTarget target = runnerTargetOf(row, typeSlug);
    run(target.id, DocumentActions::sendReminder(actionsContext(), target));
}

void DocumentActionsRunner::sendPeppol(const QVariant& row, const QString& typeSlug)
{
    const DocumentActionTarget target = runnerTargetOf(row, typeSlug);
    run(target.id, DocumentActions::sendPeppol(actionsContext(), target));
}

namespace {

bool isPurchaseTarget(const DocumentActionTarget& target)
{
    return target.type.typeId == 7;
}

/**
 * Opens the preview modal in its confirm-send mode; pressing "Envoyer" runs the sending inside it and the modal then
 * closes. The result is the sending's own: false when the user closed the modal without confirming or the send failed.
 */
QCoro::Task<bool> confirmSend(DocumentActionsContext context, DocumentActionTarget target, bool peppol, QString title, QString message)
{
    auto sent = std::make_shared<bool>(false);
    DocumentPreviewOptions options;
    options.title = title;
    options.message = message;
    options.confirmLabel = u"Envoyer"_s;
    options.onConfirm = [sent, context, target, peppol]() -> QCoro::Task<> {
        *sent = peppol ? co_await DocumentActions::sendPeppolNow(context, target) : co_await DocumentActions::sendEmailNow(context, target);
    };
    ApiClient* client = context.documents ? &context.documents->client() : nullptr;
    co_await DocumentActions::showDocumentPreviewModal(context, client, std::move(target), DocumentPreviewMode::ConfirmSend, std::move(options));
    co_return context.alive() && *sent;
}

} // namespace

namespace DocumentActions {

QString emailAddressee(const DocumentActionTarget& target)
{
    if (target.recipientEmail && !target.recipientEmail->isEmpty())
        return *target.recipientEmail;
    if (target.partyName && !target.partyName->isEmpty())
        return *target.partyName;
    return isPurchaseTarget(target) ? zvTr(u"au fournisseur"_s) : zvTr(u"au client"_s);
}

QCoro::Task<bool> sendEmail(DocumentActionsContext context, DocumentActionTarget target)
{
    if (!target.hasParty) {
        const QString party = isPurchaseTarget(target) ? zvTr(u"fournisseur"_s) : zvTr(u"client"_s);
        context.toast(zvTr(u"Aucun destinataire : associez un {client} au document."_s, { { u"client"_s, party } }), ZvToasts::Warning);
        co_return false;
    }
    const QString message
        = zvTr(u"Vérifiez le document avant l'envoi à {to}. L'e-mail sera envoyé immédiatement au destinataire."_s, { { u"to"_s, emailAddressee(target) } });
    co_return co_await confirmSend(context, target, false, u"Confirmer l'envoi par e-mail"_s, message);
}

QCoro::Task<bool> sendPeppol(DocumentActionsContext context, DocumentActionTarget target)
{
    const DocumentPeppolUi ui = DocumentPeppolUi::of(target);
    if (ui.kind != DocumentPeppolKind::sendable) {
        context.toast(ui.reason, ui.kind == DocumentPeppolKind::error ? ZvToasts::Error : ZvToasts::Info);
        co_return false;
    }
    const QString client = target.partyName && !target.partyName->isEmpty() ? *target.partyName : zvTr(u"votre client"_s);
    const QString message
        = zvTr(u"Vérifiez le document avant l'envoi à {client}. Le document sera envoyé via le réseau Peppol. Cette action est irréversible."_s,
            { { u"client"_s, client } });
    co_return co_await confirmSend(context, target, true, zvTr(u"Confirmer l'envoi via Peppol"_s), message);
}

QCoro::Task<bool> sendReminder(DocumentActionsContext context, DocumentActionTarget target)
{
    DocumentReminderData data;
    try {
        data = co_await context.documents->reminderData(target.id);
    } catch (...) {
        DocumentListActions::reportError(context, std::current_exception());
        co_return false;
    }
    if (!context.alive())
        co_return false;
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Documents/DocumentReminderModal.qml"_s);
    modal.title = u"Envoyer un rappel"_s;
    modal.subtitle = u"{number} · {customer}"_s;
    modal.textValues = { { u"number"_s, data.documentNumber }, { u"customer"_s, data.customerName.value_or(QString()) } };
    modal.size = ZvModalSize::Lg;
    auto* form = new DocumentReminderState(data);
    modal.properties = { { u"form"_s, QVariant::fromValue(static_cast<QObject*>(form)) } };
    const QVariant answer = co_await context.modal(modal);
    form->deleteLater();
    const QVariantMap result = answer.metaType() == QMetaType::fromType<QJSValue>() ? answer.value<QJSValue>().toVariant().toMap() : answer.toMap();
    if (!context.alive() || result.isEmpty())
        co_return false;
    DocumentsRepository* documents = context.documents;
    const qint64 id = target.id;
    const QJsonObject body = QJsonObject::fromVariantMap(result);
    const std::optional<ApiAck> ack = co_await DocumentListActions::send(context, u"reminder:"_s + QString::number(id),
        [=] { return documents->sendReminder(id, body); }, zvTr(u"L'envoi a échoué."_s), { .success = zvTr(u"Rappel envoyé"_s) });
    co_return ack.has_value() && context.alive();
}

QCoro::Task<bool> sendEmailNow(DocumentActionsContext context, DocumentActionTarget target)
{
    if (!target.token || target.token->isEmpty() || !target.shopId) {
        context.toast(zvTr(u"Ce document ne peut pas être envoyé depuis l'application."_s), ZvToasts::Warning);
        co_return false;
    }
    DocumentsRepository* documents = context.documents;
    const QString slug = target.type.slug();
    const qint64 shopId = *target.shopId;
    const QString token = *target.token;
    const std::optional<ApiAck> ack = co_await DocumentListActions::send(context, u"email:"_s + QString::number(target.id),
        [=]() -> QCoro::Task<ApiAck> { co_return ApiAck::fromJson(co_await documents->sendEmailData(slug, shopId, token)); }, zvTr(u"L'envoi a échoué."_s),
        { .success = zvTr(u"E-mail envoyé"_s) });
    co_return ack.has_value() && context.alive();
}

QCoro::Task<bool> sendPeppolNow(DocumentActionsContext context, DocumentActionTarget target)
{
    DocumentsRepository* documents = context.documents;
    const qint64 id = target.id;
    const std::optional<ApiAck> ack = co_await DocumentListActions::send(context, u"peppol:"_s + QString::number(id), [=] { return documents->sendPeppol(id); },
        zvTr(u"Envoi Peppol refusé."_s), { .success = zvTr(u"Document envoyé via Peppol avec succès"_s), .fixedSuccess = true });
    co_return ack.has_value() && context.alive();
}

} // namespace DocumentActions

#include "moc_document_actions_run.cpp"
