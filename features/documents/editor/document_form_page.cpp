/*
 * Runs the save, leave, duplicate and credit note operations of an open document editor on top of
 * its controller, which holds the form, and lets the demo tours drive that same form by line
 * index. A save from a button or from a tour ends in runSave, which validates, awaits the
 * controller's save, toasts the outcome, sends what was asked for and then navigates or signals.
 * The page or its controller may go away while a coroutine is suspended, so runSave and
 * sendFollowUps hold a guard and test it after awaiting. Without a controller the operations do
 * nothing and the getters return neutral values.
 */
#include "document_form_page.h"

#include "app/demo/demo_controller.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/documents_repository.h"
#include "data/repositories/repositories.h"
#include "document_form_controller.h"
#include "features/documents/actions/document_actions_ops.h"
#include "features/documents/actions/document_actions_run.h"
#include "features/documents/shared/document_action_target.h"
#include "features/documents/shared/documents_common.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;

DocumentFormPageState::DocumentFormPageState(QObject* parent)
    : DocumentFormDemoHandle(parent)
{
}

DocumentFormPageState::~DocumentFormPageState()
{
    // Done in the destructor body, while the page and its members are still whole; members and the
    // base class are torn down only afterwards.
    m_registration.clear();
}

void DocumentFormPageState::setController(DocumentFormController* controller)
{
    if (controller == m_controller)
        return;
    // Without this, a replaced controller that lives on would keep triggering viewChanged here.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller) {
        // Title, subtitle and badge are computed from the controller on each read, so both of its
        // signals have to be passed on for QML to read them again.
        connect(m_controller, &DocumentFormController::changed, this, &DocumentFormPageState::viewChanged);
        connect(m_controller, &DocumentFormController::inputsChanged, this, &DocumentFormPageState::viewChanged);
    }
    reregister();
    Q_EMIT inputsChanged();
    Q_EMIT viewChanged();
}

QObject* DocumentFormPageState::demo() const
{
    return m_demo.data();
}

void DocumentFormPageState::setDemo(QObject* demo)
{
    // The cast gives null for null and for an object of another type, so either of them clears the
    // demo controller.
    auto* controller = qobject_cast<DemoController*>(demo);
    if (controller == m_demo)
        return;
    m_demo = controller;
    reregister();
    Q_EMIT inputsChanged();
}

void DocumentFormPageState::setReviewMode(bool on)
{
    if (on == m_reviewMode)
        return;
    m_reviewMode = on;
    Q_EMIT inputsChanged();
    Q_EMIT viewChanged();
}

DocumentActionsContext DocumentFormPageState::actionsContext()
{
    Repositories* repos = repositories();
    return { .documents = repos ? &repos->documents : nullptr,
        .pageContext = context(),
        .page = this,
        .act = [this](auto call, QString fallback, PageActOptions options) { return act(std::move(call), std::move(fallback), std::move(options)); } };
}

void DocumentFormPageState::componentComplete()
{
    // QML assigns the initial properties before this call, so setController and setDemo may
    // already have run. m_complete holds the registration back until then, and the call below
    // makes up for it.
    DocumentFormDemoHandle::componentComplete();
    m_complete = true;
    reregister();
}

void DocumentFormPageState::reregister()
{
    // The last argument is the condition for being registered: loading finished and a controller
    // present. Each change of the three inputs comes through here, so the order in which they are
    // set does not matter.
    m_registration.update(this, m_demo, m_complete && m_controller != nullptr);
}

// ---- header ----

QString DocumentFormPageState::title() const
{
    if (!m_controller)
        return {};
    const QString number = m_controller->number().trimmed();
    // Review mode is tested before the document id, so a review never shows a create or edit
    // title. Outside it, a document without an id keeps the create title even when a number is
    // already filled in.
    if (m_reviewMode)
        return number.isEmpty() ? zvTr(u"Réviser le document"_s) : number;
    if (!m_controller->documentId())
        return m_controller->type().createTitle();
    return number.isEmpty() ? m_controller->type().editTitle() : number;
}

QString DocumentFormPageState::subtitle() const
{
    if (m_reviewMode)
        return zvTr(u"Corrigez le fournisseur, les montants et la TVA, puis validez."_s);
    if (m_controller && m_controller->documentId())
        return zvTr(u"Modifier le document"_s);
    return zvTr(u"Créer un nouveau document"_s);
}

QString DocumentFormPageState::badge() const
{
    if (!m_controller)
        return {};
    // The order is the priority: a locked document under review shows "locked", and unsaved
    // changes show only when neither of the others applies.
    if (m_controller->locked())
        return u"locked"_s;
    if (m_reviewMode)
        return u"review"_s;
    return m_controller->dirty() ? u"draft"_s : QString();
}

// ---- operations ----

void DocumentFormPageState::reload()
{
    if (m_controller)
        m_controller->start();
}

void DocumentFormPageState::startOver()
{
    if (!m_controller)
        return;
    m_controller->discardDraft();
    m_controller->start();
}

void DocumentFormPageState::leave()
{
    // Tested before the controller, so the surrounding drawer can be closed even when none is set.
    if (m_reviewMode) {
        Q_EMIT closeRequested();
        return;
    }
    if (m_controller)
        go(m_controller->type().listPath());
}

void DocumentFormPageState::duplicate()
{
    // Document 42 gives the type's create path followed by "?source=42". A document that has no id
    // yet has nothing to copy from, so nothing happens.
    if (m_controller && m_controller->documentId())
        go(m_controller->type().createPath() + u"?source="_s + QString::number(*m_controller->documentId()));
}

void DocumentFormPageState::generateCreditNote()
{
    Repositories* repos = repositories();
    if (!repos || !m_controller || !m_controller->documentId())
        return;
    const DocumentActionsContext context = actionsContext();
    // The lambda captures nothing and takes parameters instead: parameters are copied into the
    // coroutine frame, whereas captures would die with the temporary lambda at the end of this
    // statement.
    [](DocumentActionsContext context, qint64 id) -> QCoro::Task<> {
        (void)co_await DocumentListActions::runById(
            context, id, u"credit-note"_s, u"Générer"_s, u"Générer une note de crédit pour cette facture ?"_s, u"Générer la note de crédit"_s);
    }(context, *m_controller->documentId());
}

void DocumentFormPageState::requestSave(bool andSend, bool validateReview)
{
    [](DocumentFormPageState* page, bool send, bool review) -> QCoro::Task<> { co_await page->runSave(send, review); }(this, andSend, validateReview);
}

QCoro::Task<std::optional<qint64>> DocumentFormPageState::save()
{
    // A tour's save takes the same path as a button's, toasts and navigation included, with both
    // options off.
    return runSave(false, false);
}

QCoro::Task<std::optional<qint64>> DocumentFormPageState::runSave(bool andSend, bool validateReview)
{
    const Guard self = guard();
    QPointer<DocumentFormController> controller = m_controller;
    // The saving() test keeps a second click or key press from starting another save during the
    // first. A form that is still loading is refused as well.
    if (!controller || controller->saving() || controller->locked() || controller->loading())
        co_return std::nullopt;
    if (!controller->validateIssues().isEmpty()) {
        // Without a page context the toast is skipped, but the save is still refused.
        if (context())
            context()->toasts().show(controller->issuesToastText(), ZvToasts::Warning, { .title = zvTr(u"Champs à compléter"_s) });
        co_return std::nullopt;
    }
    // The controller records why a save failed; the page tells the user.
    std::optional<QString> failure;
    // The lambda writes to a local of this coroutine, so the connection must not outlast it. It is
    // cut right after the save; if the page is gone by then, Qt has already dropped it along with
    // its receiver.
    const QMetaObject::Connection watch
        = connect(controller, &DocumentFormController::saveFailed, this, [&failure](const QString& message) { failure = message; });
    const std::optional<qint64> id = co_await controller->save();
    if (!self)
        co_return std::nullopt;
    disconnect(watch);
    if (!controller)
        co_return std::nullopt;
    // The optional tells "no failure" from "failed with an empty message"; the latter gets the
    // general text. A missing id alone is no failure.
    if (failure) {
        // When the session is no longer signed in, the error toast is left out. Without a session
        // object the failure is shown.
        const bool expired = session() && session()->state() != SessionState::signedIn;
        if (!expired)
            toast(failure->isEmpty() ? zvTr(u"Erreur lors de l'enregistrement"_s) : *failure, ZvToasts::Error);
        co_return std::nullopt;
    }
    if (controller->disposed())
        co_return std::nullopt;
    toast(zvTr(u"Enregistré"_s), ZvToasts::Success);
    // A key absent from the map reads as false, so nothing is sent for it.
    const QVariantMap follow = controller->followUps(andSend);
    const bool email = follow.value(u"email"_s).toBool();
    const bool peppol = follow.value(u"peppol"_s).toBool();
    if (id && (email || peppol)) {
        co_await sendFollowUps(*id, email, peppol);
        // The document is already saved at this point, so its id is returned even though the page
        // can no longer navigate.
        if (!self || !controller)
            co_return id;
    }
    const DocumentTypeMeta type = controller->type();
    if (!m_reviewMode) {
        // A save that gave no id has no document page to open, so it ends on the type's list.
        go(id ? type.showPath(*id) : type.listPath());
        co_return id;
    }
    if (validateReview && id) {
        if (Repositories* repos = repositories()) {
            const qint64 reviewed = *id;
            (void)co_await act([=] { return repos->documents.reviewDone(reviewed); }, DocumentsCommon::genericError(), { .name = u"reviewDone"_s });
        }
        if (!self)
            co_return id;
    }
    // Review mode does not navigate; the signal leaves the ending to whoever holds the editor.
    Q_EMIT reviewSaved(validateReview);
    co_return id;
}

QCoro::Task<> DocumentFormPageState::sendFollowUps(qint64 id, bool email, bool peppol)
{
    const Guard self = guard();
    Repositories* repos = repositories();
    if (!repos || !m_controller)
        co_return;
    const DocumentTypeMeta type = m_controller->type();
    // The party's shop comes first, then the user's shop_id, then default_shop_id. With a party
    // without a shop, no shop_id and a default_shop_id of 3, the result is 3; it may also stay
    // empty.
    std::optional<qint64> shopId;
    if (const std::optional<PartyOption> party = m_controller->party())
        shopId = party->shopId;
    if (AppSession* signedIn = session(); !shopId && signedIn) {
        shopId = asIntOrNull(signedIn->user().value(u"shop_id"_s));
        if (!shopId)
            shopId = asIntOrNull(signedIn->user().value(u"default_shop_id"_s));
    }
    try {
        // The target is built from the document as read back after the save, not from the form's
        // fields.
        const DocumentDetail detail = co_await repos->documents.show(id);
        if (!self)
            co_return;
        const DocumentActionTarget target = DocumentActionTarget::fromDetail(detail, type, shopId);
        const DocumentActionsContext context = actionsContext();
        if (email)
            (void)co_await DocumentActions::sendEmail(context, target);
        // The email is awaited first and the page may close meanwhile, hence the second test of
        // the guard.
        if (peppol && self)
            (void)co_await DocumentActions::sendPeppol(context, target);
    } catch (...) {
        // Exceptions stop here, so a failed sending does not keep runSave from finishing the save
        // that succeeded.
        if (self)
            (void)report(std::current_exception(), DocumentsCommon::genericError());
    }
}

// ---- the tours' face ----

bool DocumentFormPageState::loading() const
{
    // No controller counts as loading, so a tour does not take an unattached form for a ready one.
    return !m_controller || m_controller->loading();
}

QList<qint64> DocumentFormPageState::selectableParties() const
{
    QList<qint64> ids;
    if (m_controller) {
        for (const PartyOption& party : m_controller->refs().parties)
            ids.append(party.id);
    }
    return ids;
}

std::optional<qint64> DocumentFormPageState::partyId() const
{
    return m_controller ? m_controller->partyId() : std::nullopt;
}

void DocumentFormPageState::setParty(qint64 id)
{
    if (m_controller)
        m_controller->setPartyId(id);
}

void DocumentFormPageState::setSubject(const QString& text)
{
    if (m_controller)
        m_controller->setObject(text);
}

QList<DocumentFormDemoLine> DocumentFormPageState::lines() const
{
    QList<DocumentFormDemoLine> out;
    if (!m_controller)
        return out;
    for (const LineDraft* line : m_controller->lines()->lines())
        out.append({ LineDraft::kindNameOf(line->kind()), line->isBlank(), line->title(), line->quantityText(), line->unitPriceText() });
    return out;
}

int DocumentFormPageState::addLine(const QString& kind)
{
    if (!m_controller)
        return -1;
    m_controller->addLine(LineDraft::kindOfName(kind));
    // The last index after the addition: with three lines now in the list, 2 is returned.
    return m_controller->lines()->count() - 1;
}

void DocumentFormPageState::pickProduct(int line, const Product& product)
{
    if (m_controller)
        m_controller->pickProductFor(m_controller->lines()->lineAt(line), product);
}

void DocumentFormPageState::setLineTitle(int line, const QString& text)
{
    // Covers both a missing controller and an index for which lineAt gives null; the call then has
    // no effect.
    if (LineDraft* draft = m_controller ? m_controller->lines()->lineAt(line) : nullptr)
        draft->setTitle(text);
}

void DocumentFormPageState::setLineQuantity(int line, const QString& text)
{
    if (LineDraft* draft = m_controller ? m_controller->lines()->lineAt(line) : nullptr)
        draft->setQuantityText(text);
}

void DocumentFormPageState::setLineUnitPrice(int line, const QString& text)
{
    if (LineDraft* draft = m_controller ? m_controller->lines()->lineAt(line) : nullptr)
        draft->setUnitPriceText(text);
}

void DocumentFormPageState::touch()
{
    if (m_controller)
        m_controller->touch();
}

QStringList DocumentFormPageState::validate()
{
    QStringList messages;
    if (m_controller) {
        // An empty result means no issues, but also comes back when there is no controller.
        for (const DocumentFormController::Issue& issue : m_controller->validateIssues())
            messages.append(issue.message);
    }
    return messages;
}

QString DocumentFormPageState::lastFailureMessage() const
{
    return m_controller ? m_controller->lastErrorMessage() : QString();
}

#include "moc_document_form_page.cpp"
