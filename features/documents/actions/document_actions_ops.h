#pragma once

#include "app/pages/page_state.h"

#include "core/app_session.h"
#include "features/documents/actions/document_list_actions.h"
#include "features/documents/shared/document_action_target.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class QNetworkAccessManager;

namespace DocumentListActions {

/**
 * The backend's generic action on one document ("mark-sent", "cancel", "credit-note", "convert"), after a
 * confirmation: POST "/document-actions/<id>/<action>" with the payload (an empty object without one). True when
 * the backend performed it; a 404 or 405 reads "Action indisponible…". The confirmation's texts are French, translated
 * when drawn with the values of their {placeholders}.
 */
QCoro::Task<bool> runById(DocumentActionsContext context, qint64 id, QString action, QString confirmLabel, QString message, QString title, bool danger = false,
    std::optional<QJsonObject> payload = std::nullopt, QVariantMap values = {});

} // namespace DocumentListActions

/** The confirmed operations on one document; each returns true when the document changed. */
namespace DocumentActions {

/** Moves the document to the trash after a danger confirmation. */
QCoro::Task<bool> remove(DocumentActionsContext context, DocumentActionTarget target);
/** Takes the document out of the trash after a confirmation. */
QCoro::Task<bool> restore(DocumentActionsContext context, DocumentActionTarget target);
/** Hands the document to the accountant; a 409 (already handed over) counts as done. */
QCoro::Task<bool> toggleSubmitted(DocumentActionsContext context, DocumentActionTarget target);
/** A confirmation, then the payment modal with the manual payment type preselected. */
QCoro::Task<bool> markAsPaid(DocumentActionsContext context, DocumentActionTarget target);
/** The signature request form, then its request. */
QCoro::Task<bool> requestSignature(DocumentActionsContext context, DocumentActionTarget target);
/** The body the signature request posts: "email" always (trimmed), "phone" and "message" only when not empty. */
[[nodiscard]] QJsonObject signatureBody(const QString& email, const QString& phone, const QString& message);
/** Fetches the signature certificate and opens it as "<number>-signature.pdf". */
QCoro::Task<> openSignatureCertificate(DocumentActionsContext context, DocumentActionTarget target);
/** "approve", "merge" or "reject" of a suspected duplicate, after its confirmation. */
QCoro::Task<bool> duplicateDecision(DocumentActionsContext context, DocumentActionTarget target, QString decision);
/** The editor location of a copy: the type's create location with the source document. */
[[nodiscard]] QString duplicatePath(const DocumentActionTarget& target);
/** The purchase credit link panel in a modal; true when a link was added or removed. */
QCoro::Task<bool> linkPurchase(DocumentActionsContext context, DocumentActionTarget target);
/** Downloads the document's PDF (a plain GET of its address) and opens it; nothing without an address. */
QCoro::Task<> downloadPdf(DocumentActionsContext context, DocumentActionTarget target, QNetworkAccessManager* network);
/** The name the downloaded PDF is opened under: the number, else "document", with ".pdf". */
[[nodiscard]] QString pdfFileName(const DocumentActionTarget& target);

} // namespace DocumentActions

/**
 * The purchase credit link panel: the links of one purchase (or supplier credit note), the candidates of the
 * latest search, and the link and unlink calls. A credit note links purchase invoices, a purchase invoice credit
 * notes. `changed` turns true after a successful link or unlink and outlives the panel's screen.
 */
class DocumentCreditLinkState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool isCredit READ isCredit CONSTANT)
    Q_PROPERTY(QString query READ query NOTIFY stateChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY stateChanged)
    Q_PROPERTY(QString offsetText READ offsetText NOTIFY stateChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY stateChanged)
    /** Maps of "id", "number", "meta" (supplier · date · total) and "offset". */
    Q_PROPERTY(ZvRowsModel* linkedRows READ linkedRows CONSTANT)
    /** Maps of "id", "number", "meta" (supplier · date · total · reste dû remaining) and "linked". */
    Q_PROPERTY(ZvRowsModel* candidateRows READ candidateRows CONSTANT)
    Q_PROPERTY(bool changed READ changed NOTIFY changedChanged)

public:
    explicit DocumentCreditLinkState(QObject* parent = nullptr);
    DocumentCreditLinkState(DocumentActionsContext context, qint64 documentId, double total, QObject* parent = nullptr);

    /** A link or an unlink runs (the panel's one action). */
    [[nodiscard]] bool busy() const { return acting(); }
    [[nodiscard]] bool isCredit() const { return m_total < 0; }
    [[nodiscard]] QString query() const { return m_query; }
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] QString offsetText() const;
    [[nodiscard]] QString remainingText() const;
    [[nodiscard]] ZvRowsModel* linkedRows() const { return m_linkedRows; }
    [[nodiscard]] ZvRowsModel* candidateRows() const { return m_candidateRows; }
    [[nodiscard]] bool changed() const { return m_changed; }

    /** An amount of these answers: a number, else its text read as a number, else 0. */
    [[nodiscard]] static double num(const QJsonValue& value);

    /** Loads the links and the candidates of the current query. */
    Q_INVOKABLE void reload();
    /** A new search; only the answer of the latest one is shown. */
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void link(qint64 otherId);
    Q_INVOKABLE void unlink(qint64 otherId);

    QCoro::Task<> reloadTask();
    QCoro::Task<> searchTask(QString text);
    QCoro::Task<> runTask(qint64 otherId, bool link);

Q_SIGNALS:
    void stateChanged();
    void changedChanged();

protected:
    /** The first load, once the panel is given the page's context. */
    void contextReady() override;

private:
    [[nodiscard]] QString metaOf(const QJsonObject& row) const;
    void followRows();
    void refreshRows();

    DocumentActionsContext m_context;
    qint64 m_documentId = 0;
    double m_total = 0.0;
    QJsonObject m_links;
    QList<QJsonObject> m_candidates;
    ZvRowsModel* m_linkedRows = new ZvRowsModel({ "id", "number", "meta", "offset" }, "id", this);
    ZvRowsModel* m_candidateRows = new ZvRowsModel({ "id", "number", "meta", "linked" }, "id", this);
    QString m_query;
    bool m_changed = false;
};

/** The signature request form's fields, created for one modal. */
class DocumentSignatureForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER email NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone MEMBER phone NOTIFY fieldsChanged)
    Q_PROPERTY(QString message MEMBER message NOTIFY fieldsChanged)

public:
    using QObject::QObject;
    QString email;
    QString phone;
    QString message;

Q_SIGNALS:
    void fieldsChanged();
};
