/*
 * Runs the actions a user takes on a document and holds the state of the panel that links credit
 * notes to purchases. A confirmed action asks first, then passes its request to `send` under a key
 * of action and id, and returns true only if an acknowledgement came back and the page is still
 * alive. That result tells the caller whether something was done. The PDF actions fetch bytes,
 * open them and report failures themselves. The panel state keeps the backend's JSON and rebuilds
 * its two row lists from it at every `stateChanged`, so its tasks set fields first and emit
 * afterwards.
 */
#include "document_actions_ops.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/pdf_files.h"
#include "core/platform/url_opener.h"
#include "data/repositories/documents_repository.h"
#include "document_actions_run.h"
#include "features/documents/shared/documents_common.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJSValue>
#include <QJsonArray>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/**
 * A confirmation of French texts, translated when drawn with the values of their {placeholders}; true only for an
 * explicit yes while the page is still there.
 */
QCoro::Task<bool> opsConfirmed(
    DocumentActionsContext context, QString title, QString message, QString confirmLabel, ZvConfirmType::Value type, QVariantMap values = {})
{
    ZvConfirmOptions confirm;
    confirm.title = title;
    confirm.message = message;
    confirm.confirmLabel = confirmLabel;
    confirm.textValues = values;
    confirm.danger = type == ZvConfirmType::Danger;
    confirm.type = type;
    // The answer is optional: a dialog closed without a choice gives no value, which compares
    // unequal to true and so counts as a no.
    const std::optional<bool> answer = co_await context.ask(confirm);
    co_return answer == true && context.alive();
}

/** The action of a document's write: its kind and the document's id. */
QString opsAction(const QString& kind, qint64 id)
{
    // "remove" with id 42 gives "remove:42", so the same action on two documents has two different
    // keys.
    return kind + u':' + QString::number(id);
}

// Text of a JSON field that may come as a string or a number; null, booleans, arrays and objects
// give an empty string.
QString opsTextOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    // Sixteen significant digits keep whole numbers of up to 16 digits out of exponent notation,
    // where the default of six would turn 1234567 into "1.23457e+06".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 16);
    return {};
}

// Id of a JSON field sent as a number or as text: 42 and " 42 " both give 42. Null, a missing
// field or text that is no whole number gives 0.
qint64 opsIdOf(const QJsonValue& value)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    return value.toString().trimmed().toLongLong();
}

// Reads a flag that may come as a boolean, a number or a word: true, 1 and " Oui " are true. Null,
// a missing field, 0 and unlisted words are false.
bool opsTruthy(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    const QString text = value.toString().trimmed().toLower();
    return text == "1"_L1 || text == "true"_L1 || text == "yes"_L1 || text == "oui"_L1;
}

} // namespace

namespace DocumentListActions {

// Runs a list action named by the caller, who also supplies the dialog's texts. A refusal returns
// before any request is made; a missing payload is sent as an empty JSON object.
QCoro::Task<bool> runById(DocumentActionsContext context, qint64 id, QString action, QString confirmLabel, QString message, QString title, bool danger,
    std::optional<QJsonObject> payload, QVariantMap values)
{
    if (!co_await opsConfirmed(context, title, message, confirmLabel, danger ? ZvConfirmType::Danger : ZvConfirmType::Info, values))
        co_return false;
    DocumentsRepository* documents = context.documents;
    const QJsonObject body = payload.value_or(QJsonObject());
    // The lambda captures by value, so the request works on its own copies of the id, the action
    // name and the body.
    const std::optional<ApiAck> ack = co_await send(context, opsAction(action, id), [=] { return documents->listAction(id, action, body); },
        zvTr(u"L'action a échoué."_s), { .success = zvTr(u"Action effectuée."_s), .unavailable = true });
    co_return ack.has_value() && context.alive();
}

} // namespace DocumentListActions

namespace DocumentActions {

// Asks with the danger style, then deletes. False covers a refusal, a failed request and a page
// that went away meanwhile, so a caller can't tell these apart.
QCoro::Task<bool> remove(DocumentActionsContext context, DocumentActionTarget target)
{
    if (!co_await opsConfirmed(context, u"Confirmer la suppression du document"_s,
            u"Voulez-vous vraiment supprimer ce document ? Cette action est irréversible."_s, u"Supprimer"_s, ZvConfirmType::Danger))
        co_return false;
    DocumentsRepository* documents = context.documents;
    const qint64 id = target.id;
    const std::optional<ApiAck> ack = co_await DocumentListActions::send(context, opsAction(u"remove"_s, id), [=] { return documents->remove(id); },
        zvTr(u"L'action a échoué."_s), { .success = zvTr(u"Document supprimé avec succès"_s), .fixedSuccess = true });
    co_return ack.has_value() && context.alive();
}

// The number goes in as a value for {number} rather than being joined to the text, which keeps the
// French sentence constant as the key for translation.
QCoro::Task<bool> restore(DocumentActionsContext context, DocumentActionTarget target)
{
    if (!co_await opsConfirmed(context, u"Restaurer le document"_s, u"Le document {number} sera restauré dans la liste."_s, u"Restaurer"_s,
            ZvConfirmType::Success, { { u"number"_s, target.number } }))
        co_return false;
    DocumentsRepository* documents = context.documents;
    const qint64 id = target.id;
    const std::optional<ApiAck> ack = co_await DocumentListActions::send(context, opsAction(u"restore"_s, id), [=] { return documents->restore(id); },
        zvTr(u"L'action a échoué."_s), { .success = zvTr(u"Document restauré"_s), .fixedSuccess = true });
    co_return ack.has_value() && context.alive();
}

// Sends the document to the accountant. Unlike its neighbours it passes no success text to `send`,
// because the toast depends on whether the document had already been sent.
QCoro::Task<bool> toggleSubmitted(DocumentActionsContext context, DocumentActionTarget target)
{
    if (!co_await opsConfirmed(context, u"Envoyer au comptable"_s, u"Le document {number} sera transmis à votre fiduciaire."_s, u"Envoyer"_s,
            ZvConfirmType::Success, { { u"number"_s, target.number } }))
        co_return false;
    // A 409 is a document already with the accountant: it says so, and counts as done.
    DocumentsRepository* documents = context.documents;
    const qint64 id = target.id;
    const std::optional<ApiAck> ack = co_await DocumentListActions::send(
        context, opsAction(u"toggleSubmitted"_s, id),
        [=]() -> QCoro::Task<ApiAck> {
            // Holds the acknowledgement made up for a 409. Other statuses are rethrown from the
            // handler, so `send` still sees them as failures.
            std::optional<ApiAck> already;
            try {
                co_return co_await documents->toggleSubmitted(id);
            } catch (const ApiException& api) {
                if (api.statusCode() != 409)
                    throw;
                already.emplace();
                already->raw.insert(u"already_submitted"_s, true);
            }
            co_return *already;
        },
        zvTr(u"L'action a échoué."_s));
    if (!ack || !context.alive())
        co_return false;
    // The flag set for a 409 picks the neutral toast; otherwise the backend's own message wins
    // over the built-in one. Both paths return true.
    if (ack->raw.value(u"already_submitted"_s).toBool())
        context.toast(zvTr(u"Document déjà transmis au comptable."_s), ZvToasts::Info);
    else
        context.toast(ack->message.isEmpty() ? zvTr(u"Document transmis au comptable"_s) : ack->message, ZvToasts::Success);
    co_return true;
}

// Only adds the confirmation: the payment itself, and the result returned, come from `addPayment`
// with the "manual" argument.
QCoro::Task<bool> markAsPaid(DocumentActionsContext context, DocumentActionTarget target)
{
    if (!co_await opsConfirmed(context, u"Marquer comme payé"_s,
            u"Attention : cette action est irréversible. Une note de crédit devra être générée pour annuler ce paiement."_s, u"Confirmer"_s,
            ZvConfirmType::Success))
        co_return false;
    co_return co_await addPayment(context, target, u"manual"_s);
}

// Builds the request body from trimmed fields. The email key is present even when empty, while a
// blank phone or message is left out: a phone of "  " adds no key.
QJsonObject signatureBody(const QString& email, const QString& phone, const QString& message)
{
    QJsonObject body { { u"email"_s, email.trimmed() } };
    if (!phone.trimmed().isEmpty())
        body.insert(u"phone"_s, phone.trimmed());
    if (!message.trimmed().isEmpty())
        body.insert(u"message"_s, message.trimmed());
    return body;
}

// Asks for the recipient in a modal instead of a plain confirmation. The form object is shared
// with the QML content, which edits it while this coroutine waits.
QCoro::Task<bool> requestSignature(DocumentActionsContext context, DocumentActionTarget target)
{
    auto* form = new DocumentSignatureForm();
    form->email = target.recipientEmail.value_or(QString());
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Documents/DocumentActionsSignature.qml"_s);
    modal.title = u"Demander signature"_s;
    modal.subtitle = target.number;
    modal.size = ZvModalSize::Md;
    modal.properties = { { u"form"_s, QVariant::fromValue(static_cast<QObject*>(form)) } };
    const QVariant answer = co_await context.modal(modal);
    // The fields are copied into the body before the form is released, and both happen ahead of
    // the checks, so the form is also released when the user cancels or the page is gone.
    const QJsonObject body = signatureBody(form->email, form->phone, form->message);
    form->deleteLater();
    if (!answer.toBool() || !context.alive())
        co_return false;
    DocumentsRepository* documents = context.documents;
    const qint64 id = target.id;
    const std::optional<ApiAck> ack = co_await DocumentListActions::send(context, opsAction(u"requestSignature"_s, id),
        [=] { return documents->requestSignature(id, body); }, zvTr(u"L'action a échoué."_s), { .success = zvTr(u"Demande de signature envoyée"_s) });
    co_return ack.has_value() && context.alive();
}

// Fetches the signature PDF and opens it as "<number>-signature.pdf". It changes nothing at the
// backend, so there is no confirmation and no result.
QCoro::Task<> openSignatureCertificate(DocumentActionsContext context, DocumentActionTarget target)
{
    std::exception_ptr error;
    try {
        const QByteArray bytes = co_await context.documents->signaturePdf(target.id);
        // The page can go away during the download; its context must be checked again before its
        // URL opener is used.
        if (!context.alive() || !context.pageContext)
            co_return;
        openPdfBytes(bytes, target.number + u"-signature.pdf"_s, context.pageContext->urlOpener());
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    DocumentListActions::reportError(context, error);
}

// Settles a suspected duplicate by "approve", "merge" or "reject". Another word returns false
// without showing a dialog.
QCoro::Task<bool> duplicateDecision(DocumentActionsContext context, DocumentActionTarget target, QString decision)
{
    QString title;
    QString message;
    QString label;
    ZvConfirmType::Value type = ZvConfirmType::Success;
    if (decision == "approve"_L1) {
        title = u"Approuver le doublon"_s;
        message = u"Les deux documents seront conservés."_s;
        label = u"Approuver"_s;
    } else if (decision == "merge"_L1) {
        title = u"Fusionner le doublon"_s;
        message = u"Ce document sera fusionné avec le document existant."_s;
        label = u"Fusionner"_s;
        type = ZvConfirmType::Warning;
    } else if (decision == "reject"_L1) {
        title = u"Rejeter le doublon"_s;
        message = u"Ce document sera supprimé."_s;
        label = u"Rejeter"_s;
        type = ZvConfirmType::Danger;
    } else {
        co_return false;
    }
    // A merge needs the existing document's id. Checking it here, before the dialog, is what
    // allows `*existing` to be dereferenced in the request below.
    if (decision == "merge"_L1 && !target.duplicateOfId)
        co_return false;
    if (!co_await opsConfirmed(context, title, message, label, type))
        co_return false;
    DocumentsRepository* documents = context.documents;
    const qint64 id = target.id;
    const std::optional<qint64> existing = target.duplicateOfId;
    // The three decisions share the key "duplicate:<id>", so they count as one action on the
    // document.
    const std::optional<ApiAck> ack = co_await DocumentListActions::send(context, opsAction(u"duplicate"_s, id),
        [=] {
            return decision == "approve"_L1 ? documents->duplicateApprove(id)
                : decision == "reject"_L1   ? documents->duplicateReject(id)
                                            : documents->duplicateMerge(id, QJsonObject { { u"existing_document_id"_s, *existing } });
        },
        zvTr(u"L'action a échoué."_s), { .success = zvTr(u"Doublon traité"_s) });
    co_return ack.has_value() && context.alive();
}

// Route of the creation page for the same document type with this one as source: id 42 ends in
// "?source=42".
QString duplicatePath(const DocumentActionTarget& target)
{
    return target.type.createPath() + u"?source="_s + QString::number(target.id);
}

// Opens the link panel for either side of the relation. A negative total marks a credit note, to
// be linked to purchases; zero or more marks a purchase, to be linked to credit notes.
QCoro::Task<bool> linkPurchase(DocumentActionsContext context, DocumentActionTarget target)
{
    const bool isCredit = target.total < 0;
    auto* panel = new DocumentCreditLinkState(context, target.id, target.total);
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Documents/DocumentCreditLinkPanel.qml"_s);
    modal.title = isCredit ? u"Lier à des factures d'achat"_s : u"Lier des notes de crédit"_s;
    modal.subtitle = u"La note de crédit vient en déduction du reste dû des achats liés. Aucun mouvement d'argent n'est créé."_s;
    modal.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF362));
    modal.size = ZvModalSize::Lg;
    modal.properties = { { u"panel"_s, QVariant::fromValue(static_cast<QObject*>(panel)) } };
    panel->setContext(context.pageContext); // its first load
    co_await context.modal(modal);
    // The modal's answer is ignored: links are written while the panel is open, so closing it in
    // any way must still report them. The flag is read before the panel is released.
    const bool changed = panel->changed();
    panel->deleteLater();
    co_return changed&& context.alive();
}

// A document without a number gets "document.pdf".
QString pdfFileName(const DocumentActionTarget& target)
{
    return (target.number.isEmpty() ? u"document"_s : target.number) + u".pdf"_s;
}

// Downloads the document's file and opens it. A missing or blank URL ends in a warning without a
// request, and a page closed during the download ends silently.
QCoro::Task<> downloadPdf(DocumentActionsContext context, DocumentActionTarget target, QNetworkAccessManager* network)
{
    const QString url = target.fileUrl.value_or(QString()).trimmed();
    if (url.isEmpty()) {
        context.toast(zvTr(u"Aucun PDF disponible pour ce document."_s), ZvToasts::Warning);
        co_return;
    }
    // The exception is carried out of the handler and reported after it, with a text specific to
    // downloads.
    std::exception_ptr error;
    try {
        const QByteArray bytes = co_await fetchPdfBytes(network, url);
        if (!context.alive() || !context.pageContext)
            co_return;
        openPdfBytes(bytes, pdfFileName(target), context.pageContext->urlOpener());
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    DocumentListActions::reportError(context, error, zvTr(u"Téléchargement impossible."_s));
}

} // namespace DocumentActions

// ---- the purchase credit link panel ----

DocumentCreditLinkState::DocumentCreditLinkState(QObject* parent)
    : PageState(parent)
{
    // Built without a document context; a reload or a link call returns early as long as there is
    // no documents repository.
    followRows();
}

DocumentCreditLinkState::DocumentCreditLinkState(DocumentActionsContext context, qint64 documentId, double total, QObject* parent)
    : PageState(parent)
    , m_context(std::move(context))
    , m_documentId(documentId)
    , m_total(total)
{
    followRows();
}

// Ties the row lists to the state: after this, code that changes the links or candidates only has
// to emit `stateChanged`. A change of the busy state takes the same route.
void DocumentCreditLinkState::followRows()
{
    connect(this, &DocumentCreditLinkState::stateChanged, this, &DocumentCreditLinkState::refreshRows);
    connect(this, &PageState::actingChanged, this, &DocumentCreditLinkState::stateChanged); // busy
    // Nothing has been emitted yet, so this direct call gives the row models their first content.
    refreshRows();
}

// Amount of a JSON number or numeric text: "12.50" gives 12.5. Text that doesn't parse, such as
// "12,50" or "abc", and "nan" or "inf" give 0, so sums and formatted amounts stay finite.
double DocumentCreditLinkState::num(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double parsed = opsTextOf(value).trimmed().toDouble(&ok);
    return ok && std::isfinite(parsed) ? parsed : 0.0;
}

// Shown without its sign, since a credit note's total is negative.
QString DocumentCreditLinkState::totalText() const
{
    return DocumentsCommon::fmtMoney(std::abs(m_total));
}

QString DocumentCreditLinkState::offsetText() const
{
    return DocumentsCommon::fmtMoney(num(m_links.value(u"credit_offset"_s)));
}

// What is left after the linked amounts, never below zero: a total of -200 with an offset of 50
// leaves 150, and an offset of 250 leaves 0.
QString DocumentCreditLinkState::remainingText() const
{
    return DocumentsCommon::fmtMoney(std::max(0.0, std::abs(m_total) - num(m_links.value(u"credit_offset"_s))));
}

// One line of supplier, date and unsigned total. A missing supplier shows as "-"; a missing date
// leaves its place empty between the separators.
QString DocumentCreditLinkState::metaOf(const QJsonObject& row) const
{
    const QString supplier = opsTextOf(row.value(u"supplier"_s));
    return (supplier.isEmpty() ? u"-"_s : supplier) + u" · "_s + opsTextOf(row.value(u"date"_s)) + u" · "_s
        + DocumentsCommon::fmtMoney(std::abs(num(row.value(u"total"_s))));
}

// Rebuilds both lists in full from the stored JSON. It must not emit `stateChanged`, which would
// call it again.
void DocumentCreditLinkState::refreshRows()
{
    QVariantList linked;
    // The backend's key depends on the side being viewed: a credit note lists purchases, a
    // purchase lists credit notes. Before the first answer the key is absent and the list comes
    // out empty.
    const QJsonValue list = m_links.value(isCredit() ? u"linked_purchases"_s : u"linked_credit_notes"_s);
    for (const QJsonValue& item : list.toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject row = item.toObject();
        linked.append(QVariantMap { { u"id"_s, opsIdOf(row.value(u"id"_s)) }, { u"number"_s, opsTextOf(row.value(u"document_number"_s)) },
            { u"meta"_s, metaOf(row) }, { u"offset"_s, DocumentsCommon::fmtMoney(num(row.value(u"offset_amount"_s))) } });
    }
    m_linkedRows->replace(std::move(linked));

    QVariantList candidates;
    for (const QJsonObject& row : std::as_const(m_candidates)) {
        const QString meta = metaOf(row) + u" · "_s + zvTr(u"reste dû"_s) + u' ' + DocumentsCommon::fmtMoney(num(row.value(u"remaining"_s)));
        candidates.append(QVariantMap { { u"id"_s, opsIdOf(row.value(u"id"_s)) }, { u"number"_s, opsTextOf(row.value(u"document_number"_s)) },
            { u"meta"_s, meta }, { u"linked"_s, opsTruthy(row.value(u"linked"_s)) } });
    }
    m_candidateRows->replace(std::move(candidates));
    m_linkedRows->setLoading(loading());
    m_candidateRows->setLoading(loading());
}

// An empty search becomes "no search" rather than a search for an empty text. Spaces are not
// trimmed, so "  " is still passed on.
static std::optional<QString> opsSearchOf(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Reads the links and the candidates, the latter for the current search text, and shows them
// together.
QCoro::Task<> DocumentCreditLinkState::reloadTask()
{
    const Guard self = newGeneration(); // the panel's load: an older one's answer is dropped
    if (!m_context.documents)
        co_return;
    DocumentsRepository* documents = m_context.documents;
    // Both requests run at the same time; each answer is awaited on its own so that neither is dropped mid-way.
    auto linksRequest = documents->purchaseCreditLinks(m_documentId);
    auto candidatesRequest = documents->purchaseCreditCandidates(m_documentId, opsSearchOf(m_query));
    std::exception_ptr error;
    QJsonObject links;
    QList<QJsonObject> candidates;
    try {
        links = co_await std::move(linksRequest);
    } catch (...) {
        error = std::current_exception();
    }
    try {
        candidates = co_await std::move(candidatesRequest);
    } catch (...) {
        if (!error)
            error = std::current_exception();
    }
    // A newer load or a closed page ends this one before it touches the state, the loading flag
    // included.
    if (!self || !m_context.alive())
        co_return;
    setLoading(false);
    // Both answers are stored or neither: if one request fails, the earlier links and candidates
    // stay on screen, and the first error is reported.
    if (!error) {
        m_links = std::move(links);
        m_candidates = std::move(candidates);
    }
    Q_EMIT stateChanged();
    if (error)
        DocumentListActions::reportError(m_context, error);
}

// Reads the candidates for a new search text; the links are left as they are. The text is taken by
// value because the coroutine still needs it after its caller has returned.
QCoro::Task<> DocumentCreditLinkState::searchTask(QString text)
{
    const Guard self = guard();
    // Stored before the request, so that a reload started meanwhile uses the new text and the
    // check below can recognise an outdated answer.
    m_query = text;
    Q_EMIT stateChanged();
    if (!m_context.documents)
        co_return;
    // Not read: no earlier search's candidates under this one, and the list says it could not be read.
    std::optional<QList<QJsonObject>> answer = co_await read(m_context.documents->purchaseCreditCandidates(m_documentId, opsSearchOf(text)),
        zvTr(u"Impossible de charger les documents."_s), { .name = u"candidates"_s });
    // Typing "a" then "ab" drops the answer for "a", as `m_query` is "ab" by then. No answer and
    // no recorded read failure also leaves the list alone; a recorded failure goes on and empties
    // it.
    if (!self || !m_context.alive() || m_query != text || (!answer && !isNotRead(u"candidates"_s)))
        co_return;
    m_candidates = answer.value_or(QList<QJsonObject> {});
    Q_EMIT stateChanged();
}

// Links or unlinks one document, then reloads. A call made while another is running is dropped,
// not queued.
QCoro::Task<> DocumentCreditLinkState::runTask(qint64 otherId, bool link)
{
    const Guard self = guard();
    DocumentsRepository* documents = m_context.documents;
    if (acting() || !documents)
        co_return;
    // A local copy lets the lambda capture the number instead of `this`.
    const qint64 documentId = m_documentId;
    // One link or unlink at a time; what is linked is read again after it, whatever its outcome: a refused call may
    // still have changed it.
    const std::optional<ApiAck> ack
        = co_await act([=] { return link ? documents->linkPurchase(documentId, otherId) : documents->unlinkPurchaseCredit(documentId, otherId); },
            zvTr(u"L'action a échoué."_s));
    if (!self || !m_context.alive())
        co_return;
    if (ack && !ack->message.isEmpty())
        m_context.toast(ack->message, ZvToasts::Success);
    // Set by the first success and not reset by later calls, so linking and then unlinking still
    // counts as a change. `linkPurchase` reads this flag once the modal closes.
    if (ack && !m_changed) {
        m_changed = true;
        Q_EMIT changedChanged();
    }
    // Runs after a failed call too, and refreshes the candidates along with the links, since their
    // remaining amounts and linked flags can change with them.
    co_await reloadTask();
}

void DocumentCreditLinkState::contextReady()
{
    reload();
}

// Starts the load without waiting for it; the outcome arrives through `stateChanged`.
void DocumentCreditLinkState::reload()
{
    reloadTask();
}

void DocumentCreditLinkState::search(const QString& text)
{
    searchTask(text);
}

// Returns at once. On a purchase `otherId` is a credit note, on a credit note it is a purchase.
void DocumentCreditLinkState::link(qint64 otherId)
{
    runTask(otherId, true);
}

void DocumentCreditLinkState::unlink(qint64 otherId)
{
    runTask(otherId, false);
}

#include "moc_document_actions_ops.cpp"
