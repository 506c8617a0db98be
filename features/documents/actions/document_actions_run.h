#pragma once

#include "app/pages/page_state.h"
#include "features/documents/actions/document_list_actions.h"
#include "features/documents/shared/document_action_target.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/** The operations on one document that open a form of their own. */
namespace DocumentActions {

/** The payment modal of the document; true when at least one payment was saved. */
QCoro::Task<bool> addPayment(DocumentActionsContext context, DocumentActionTarget target, QString preselectSlug = {});

/** The addressee an e-mail confirmation names: the e-mail, else the party, else "au client" / "au fournisseur". */
[[nodiscard]] QString emailAddressee(const DocumentActionTarget& target);
/**
 * Sends the document by e-mail after its confirmation; true when the backend accepted it. Without a party a warning
 * is shown and nothing opens.
 */
QCoro::Task<bool> sendEmail(DocumentActionsContext context, DocumentActionTarget target);
/** Sends the document over Peppol after its confirmation; a document that cannot go out shows why and opens nothing. */
QCoro::Task<bool> sendPeppol(DocumentActionsContext context, DocumentActionTarget target);
/** Fetches the reminder data, opens the reminder form and posts what it closes with; true when the reminder went out. */
QCoro::Task<bool> sendReminder(DocumentActionsContext context, DocumentActionTarget target);
/** The request of a confirmed e-mail sending, with its toasts; true when accepted. */
QCoro::Task<bool> sendEmailNow(DocumentActionsContext context, DocumentActionTarget target);
/** The request of a confirmed Peppol transmission, with its toasts; true when accepted. */
QCoro::Task<bool> sendPeppolNow(DocumentActionsContext context, DocumentActionTarget target);

} // namespace DocumentActions

/** The per-document actions as the documents views call them: each reports `documentChanged` after a change. */
class DocumentActionsRunner : public PageState {
    Q_OBJECT
    QML_ELEMENT

public:
    using PageState::PageState;

    /** Opens the payment modal on a list row (a DocumentSummary or its JSON object) of the given type. */
    Q_INVOKABLE void addPayment(const QVariant& row, const QString& typeSlug, const QString& preselectSlug = {});
    /** The e-mail sending of a list row, after its confirmation. */
    Q_INVOKABLE void sendEmail(const QVariant& row, const QString& typeSlug);
    /** The payment reminder of a list row. */
    Q_INVOKABLE void sendReminder(const QVariant& row, const QString& typeSlug);
    /** The Peppol sending of a list row, after its confirmation. */
    Q_INVOKABLE void sendPeppol(const QVariant& row, const QString& typeSlug);

Q_SIGNALS:
    void documentChanged(qint64 documentId);

private:
    /** The actions' context: the page context's services, the runner as their page. */
    [[nodiscard]] DocumentActionsContext actionsContext();
    void run(qint64 id, QCoro::Task<bool> action);
};
