#pragma once

#include "document_actions_target.h"
#include "documents_bulk_actions.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/** The operations on one document that open a form of their own. */
namespace DocumentActions {

/** The payment modal of the document; true when at least one payment was saved. */
QCoro::Task<bool> addPayment(DocumentActionsContext context, DocumentActionTarget target, QString preselectSlug = {});

} // namespace DocumentActions

/** The per-document actions as the documents views call them: each reports `documentChanged` after a change. */
class DocumentActionsRunner : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /** Opens the payment modal on a list row (a DocumentSummary or its JSON object) of the given type. */
    Q_INVOKABLE void addPayment(const QVariant& row, const QString& typeSlug, const QString& preselectSlug = {});

Q_SIGNALS:
    void documentChanged(qint64 documentId);
};
