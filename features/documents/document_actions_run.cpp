/*
 * Runs the payment modal as a coroutine and tells the views when it changed a document. The runner
 * turns the list row into a target, awaits DocumentActions::addPayment and emits documentChanged
 * only on a true answer.
 */
#include "document_actions_run.h"

#include "document_row_view.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace DocumentActions {

QCoro::Task<bool> addPayment(DocumentActionsContext context, DocumentActionTarget target, QString preselectSlug)
{
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Documents/DocumentPaymentModal.qml"_s);
    modal.title = u"Paiements"_s;
    modal.subtitle = target.number;
    modal.size = ZvModalSize::Xl;
    // A document without a date passes an invalid QVariant, which QML sees as undefined.
    modal.properties = {
        { u"documentId"_s, target.id },
        { u"total"_s, target.total },
        { u"paid"_s, target.paid },
        { u"remaining"_s, target.remaining },
        { u"documentDate"_s, target.date ? QVariant(*target.date) : QVariant() },
        { u"preselectSlug"_s, preselectSlug },
    };
    const QVariant answer = co_await showZvModal(modal);
    // The page may have gone while the modal was open, so the context is checked after the wait.
    co_return context.alive() && answer.toBool();
}

} // namespace DocumentActions

void DocumentActionsRunner::addPayment(const QVariant& row, const QString& typeSlug, const QString& preselectSlug)
{
    const DocumentActionTarget target = DocumentActionTarget::fromSummary(DocRows::toSummary(row), DocumentTypeMeta::of(typeSlug));
    QPointer<DocumentActionsRunner> self(this);
    // The lambda captures nothing: its object ends with this statement, while the parameters are
    // copied into the coroutine frame and survive the suspension.
    [](QPointer<DocumentActionsRunner> self, DocumentActionTarget target, QString preselect) -> QCoro::Task<> {
        DocumentActionsContext context;
        context.page = self.data();
        const bool changed = co_await DocumentActions::addPayment(context, target, preselect);
        if (changed && self)
            Q_EMIT self->documentChanged(target.id);
    }(self, target, preselectSlug);
}
