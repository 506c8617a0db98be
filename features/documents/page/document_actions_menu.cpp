/*
 * Decides which actions a document offers, turns them into menu entries and runs the chosen one.
 * specs() derives plain descriptions from a DocumentActionTarget, build() makes the menu objects,
 * and a click goes through runEntry(), whose result run() turns into documentChanged. The action
 * string links the two ends: a name set in specs() needs its branch in runEntry(). List rows and
 * the document page feed the same path, and runRow() and runPage() enter it without a menu. The
 * type slug must be set before rows are handled, since a row's target takes its type from it.
 */
#include "document_actions_menu.h"

#include "core/i18n.h"
#include "data/models/document_detail.h"
#include "data/repositories/repositories.h"
#include "document_page_state.h"
#include "features/documents/actions/document_actions_ops.h"
#include "features/documents/actions/document_actions_run.h"
#include "features/documents/shared/document_row_view.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_menu.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

using Kind = DocumentMenuEntryInfo::Kind;

DocumentMenuEntryInfo menuItem(const QString& label, char32_t icon, bool regular, const QString& action)
{
    DocumentMenuEntryInfo entryInfo;
    entryInfo.label = label;
    entryInfo.icon = icon;
    entryInfo.regular = regular;
    entryInfo.action = action;
    return entryInfo;
}

// The empty action matters as much as the flag: build() connects a row when it is enabled and has
// an action.
DocumentMenuEntryInfo menuDisabled(const QString& label, char32_t icon, bool regular = false)
{
    DocumentMenuEntryInfo entryInfo = menuItem(label, icon, regular, QString());
    entryInfo.enabled = false;
    return entryInfo;
}

DocumentMenuEntryInfo menuSection(const QString& label)
{
    DocumentMenuEntryInfo entryInfo;
    entryInfo.kind = Kind::section;
    entryInfo.label = label;
    return entryInfo;
}

DocumentMenuEntryInfo menuDivider()
{
    DocumentMenuEntryInfo entryInfo;
    entryInfo.kind = Kind::divider;
    return entryInfo;
}

// Entries found by their marker so that a menu built again for the same owner replaces the earlier one.
constexpr const char* menuEntryMarker = "documentActionsEntry";

} // namespace

DocumentActionsMenu::DocumentActionsMenu(QObject* parent)
    : PageState(parent)
{
}

DocumentActionsMenu::~DocumentActionsMenu() = default;

void DocumentActionsMenu::setTypeSlug(const QString& slug)
{
    if (slug == m_typeSlug)
        return;
    m_typeSlug = slug;
    Q_EMIT typeSlugChanged();
}

// A manager set here is used as it is, without taking it over as a child. Without one, network()
// creates its own on the first download.
void DocumentActionsMenu::setNetwork(QNetworkAccessManager* network)
{
    m_network = network;
}

QNetworkAccessManager* DocumentActionsMenu::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

// Bundles what the action functions need from this page. The documents pointer is null when there
// are no repositories, and both the page pointer and the act callback refer to this object, so a
// context must not be used after the menu object is gone.
DocumentActionsContext DocumentActionsMenu::actionsContext()
{
    return { .documents = repositories() ? &repositories()->documents : nullptr,
        .pageContext = context(),
        .saveDialog = &saveFileDialog(),
        .page = this,
        .act = [this](auto call, QString fallback, PageActOptions options) { return act(std::move(call), std::move(fallback), std::move(options)); } };
}

// The order of the appends is the order of the menu. A trashed document returns early with restore
// and permanent deletion alone; the conditions below do not apply to it.
QList<DocumentMenuEntryInfo> DocumentActionsMenu::specs(const DocumentActionTarget& target, bool includeView)
{
    QList<DocumentMenuEntryInfo> out;
    if (target.trashed) {
        DocumentMenuEntryInfo restore = menuItem(zvTr(u"Restaurer"_s), 0xF2EA, false, u"restore"_s);
        restore.success = true;
        DocumentMenuEntryInfo purge = menuItem(zvTr(u"Supprimer définitivement"_s), 0xF2ED, true, u"forceDelete"_s);
        purge.danger = true;
        return { restore, purge };
    }
    const bool invoice = target.isInvoice();
    const qint64 typeId = target.type.typeId;

    // The review block needs both a pending review and a Stripe document. Merging also needs the
    // id of the document to merge into, while approving and rejecting work without it.
    if (target.pendingDuplicateReview && target.isStripe()) {
        out.append(menuSection(zvTr(u"Doublon Stripe"_s)));
        DocumentMenuEntryInfo approve = menuItem(zvTr(u"Approuver (garder)"_s), 0xF00C, false, u"duplicateApprove"_s);
        approve.success = true;
        out.append(approve);
        if (target.duplicateOfId)
            out.append(menuItem(zvTr(u"Fusionner avec existant"_s), 0xF387, false, u"duplicateMerge"_s));
        DocumentMenuEntryInfo reject = menuItem(zvTr(u"Rejeter (supprimer)"_s), 0xF00D, false, u"duplicateReject"_s);
        reject.danger = true;
        out.append(reject);
        out.append(menuDivider());
    }
    if (target.acceptsPayments()) {
        // The amount is a floating-point value, so a rest below one cent counts as paid: 0.01
        // offers to add a payment, 0.004 shows the payments. The action is the same in both cases,
        // only the label changes.
        out.append(menuItem(target.remaining > 0.009 ? zvTr(u"Ajouter un paiement"_s) : zvTr(u"Paiements"_s), 0xF4B9, false, u"addPayment"_s));
        out.append(menuDivider());
    }
    if (invoice) {
        // Kept in variables because the last test needs all three: an invoice with no status
        // change left gets a locked line that explains why.
        const bool markSent = target.canMarkSent();
        const bool markPaid = target.canMarkPaid();
        const bool cancel = target.canCancel();
        if (markSent)
            out.append(menuItem(zvTr(u"Marquer comme envoyé (manuel)"_s), 0xE4E8, false, u"markSent"_s));
        if (markPaid)
            out.append(menuItem(zvTr(u"Marquer comme payé"_s), 0xF058, true, u"markPaid"_s));
        if (cancel)
            out.append(menuItem(zvTr(u"Marquer comme annulée"_s), 0xF057, true, u"cancel"_s));
        if (!markSent && !markPaid && !cancel)
            out.append(menuDisabled(zvTr(u"Statut final : une note de crédit est nécessaire pour modifier."_s), 0xF023));
    }
    if (target.type.flow() == "exit"_L1 && target.overdue())
        out.append(menuItem(zvTr(u"Envoyer un rappel"_s), 0xF1D8, true, u"reminder"_s));
    // The locked row takes the place of the edit action, so the user sees that editing exists but
    // is closed.
    if (target.canEdit)
        out.append(menuItem(zvTr(u"Modifier"_s), 0xF304, false, u"edit"_s));
    else
        out.append(menuDisabled(zvTr(u"Modification verrouillée"_s), 0xF023));
    if (includeView)
        out.append(menuItem(zvTr(u"Voir les détails"_s), 0xF002, false, u"view"_s));
    if (invoice)
        out.append(menuItem(zvTr(u"Générer la note de crédit"_s), 0xE4ED, false, u"creditNote"_s));
    out.append(menuItem(zvTr(u"Dupliquer"_s), 0xF0C5, true, u"duplicate"_s));
    out.append(menuDivider());

    DocumentMenuEntryInfo email = menuItem(zvTr(u"Envoyer par e-mail"_s), 0xF0E0, true, u"sendEmail"_s);
    // Without a party the row stays visible but loses its action, and the hint gives the reason.
    if (!target.hasParty) {
        email.enabled = false;
        email.action.clear();
        email.hint = zvTr(u"Aucun destinataire"_s);
    }
    out.append(email);
    if (typeId == 6 || typeId == 4) {
        if (target.isSigned) {
            DocumentMenuEntryInfo certificate = menuItem(zvTr(u"Certificat de signature"_s), 0xF5AD, false, u"signatureCertificate"_s);
            certificate.tintGreen = true;
            out.append(certificate);
        } else {
            out.append(menuItem(zvTr(u"Demander signature"_s), 0xF5AD, false, u"requestSignature"_s));
        }
    }
    out.append(menuItem(zvTr(u"Télécharger"_s), 0xF019, false, u"download"_s));
    out.append(menuItem(zvTr(u"Exporter XML"_s), 0xF24D, true, u"exportXml"_s));
    const QList<DocumentActionTarget::Conversion> conversions = target.conversions();
    // Conversions need an editable document. The rows share the action "convert" and differ by
    // conversionTypeId, which runEntry() reads to know the target type.
    if (!conversions.isEmpty() && target.canEdit) {
        out.append(menuSection(zvTr(u"Convertir en"_s)));
        for (const DocumentActionTarget::Conversion& conversion : conversions) {
            DocumentMenuEntryInfo entry = menuItem(conversion.label, conversion.icon, conversion.regular, u"convert"_s);
            entry.conversionTypeId = conversion.typeId;
            out.append(entry);
        }
    }
    // The sign of the total picks the label: 120 or 0 offers to link credit notes, -120 offers to
    // link purchase invoices. The action is the same for both.
    if (typeId == 7)
        out.append(
            menuItem(target.total >= 0 ? zvTr(u"Lier des notes de crédit"_s) : zvTr(u"Lier à des factures d'achat"_s), 0xF362, false, u"linkPurchase"_s));
    if (typeId != 7) {
        const DocumentPeppolUi peppol = DocumentPeppolUi::of(target);
        // The icon is 0 because build() gives Peppol rows their own leading image, in a normal and
        // a muted form.
        DocumentMenuEntryInfo entry
            = menuItem(peppol.kind == DocumentPeppolKind::sent ? zvTr(u"Envoyé via Peppol"_s) : zvTr(u"Envoyer via Peppol"_s), 0, false, u"sendPeppol"_s);
        entry.peppol = true;
        // Sendable is the one state that can be clicked. A document already sent therefore shows
        // its own label on a disabled row, with the reason as hint.
        if (peppol.kind != DocumentPeppolKind::sendable) {
            entry.enabled = false;
            entry.action.clear();
            entry.hint = peppol.reason;
        }
        out.append(entry);
    }
    if (target.canDelete) {
        DocumentMenuEntryInfo remove = menuItem(zvTr(u"Supprimer"_s), 0xF2ED, true, u"delete"_s);
        remove.danger = true;
        out.append(remove);
    } else {
        DocumentMenuEntryInfo locked = menuDisabled(zvTr(u"Suppression verrouillée"_s), 0xF023);
        const QString reason = target.deleteLockReason.value_or(QString());
        // The target's own reason is preferred; the general sentence covers a reason that is
        // absent or empty.
        locked.hint = reason.isEmpty() ? zvTr(u"Document payé, envoyé ou transmis via Peppol : suppression impossible."_s) : reason;
        out.append(locked);
    }
    return out;
}

// Maps the action name to its function and tells whether the document changed, which decides if
// run() emits documentChanged. Navigation, downloads, the XML export and the signature certificate
// give false, as does an unknown name. Entry and target come by value because the coroutine
// outlives the click that started it.
QCoro::Task<bool> DocumentActionsMenu::runEntry(DocumentMenuEntryInfo entryInfo, DocumentActionTarget target)
{
    const DocumentActionsContext ctx = actionsContext();
    const QString& action = entryInfo.action;
    const QString number = target.number;
    if (action == "restore"_L1)
        co_return co_await DocumentActions::restore(ctx, target);
    // The permanent deletion is the list's bulk function, called here with a list of one.
    if (action == "forceDelete"_L1)
        co_return co_await DocumentListActions::forceDelete(ctx, { DocumentListTarget { target.id, target.number } });
    if (action == "duplicateApprove"_L1)
        co_return co_await DocumentActions::duplicateDecision(ctx, target, u"approve"_s);
    if (action == "duplicateMerge"_L1)
        co_return co_await DocumentActions::duplicateDecision(ctx, target, u"merge"_s);
    if (action == "duplicateReject"_L1)
        co_return co_await DocumentActions::duplicateDecision(ctx, target, u"reject"_s);
    if (action == "addPayment"_L1)
        co_return co_await DocumentActions::addPayment(ctx, target);
    // The {number} in the text has its value in the map at the end of the call, so the two names
    // must stay the same.
    if (action == "markSent"_L1)
        co_return co_await DocumentListActions::runById(ctx, target.id, u"mark-sent"_s, u"Marquer comme envoyé"_s,
            u"Marquer {number} comme envoyé ? Aucun e-mail ne sera envoyé."_s, u"Marquer comme envoyé (manuel)"_s, false, std::nullopt,
            { { u"number"_s, number } });
    if (action == "markPaid"_L1)
        co_return co_await DocumentActions::markAsPaid(ctx, target);
    if (action == "cancel"_L1)
        co_return co_await DocumentListActions::runById(ctx, target.id, u"cancel"_s, u"Marquer comme annulée"_s,
            u"Marquer la facture {number} comme annulée ?"_s, u"Marquer comme annulée"_s, true, std::nullopt, { { u"number"_s, number } });
    if (action == "reminder"_L1)
        co_return co_await DocumentActions::sendReminder(ctx, target);
    if (action == "edit"_L1) {
        // Navigation ends the action at once; there is no change to announce.
        go(target.type.editPath(target.id));
        co_return false;
    }
    if (action == "view"_L1) {
        go(target.type.showPath(target.id));
        co_return false;
    }
    if (action == "creditNote"_L1)
        co_return co_await DocumentListActions::runById(ctx, target.id, u"credit-note"_s, u"Générer"_s,
            u"Générer une note de crédit pour la facture {number} ?"_s, u"Générer la note de crédit"_s, false, std::nullopt, { { u"number"_s, number } });
    if (action == "duplicate"_L1) {
        go(DocumentActions::duplicatePath(target));
        co_return false;
    }
    if (action == "sendEmail"_L1)
        co_return co_await DocumentActions::sendEmail(ctx, target);
    if (action == "signatureCertificate"_L1) {
        co_await DocumentActions::openSignatureCertificate(ctx, target);
        co_return false;
    }
    if (action == "requestSignature"_L1)
        co_return co_await DocumentActions::requestSignature(ctx, target);
    if (action == "download"_L1) {
        co_await DocumentActions::downloadPdf(ctx, target, network());
        co_return false;
    }
    if (action == "exportXml"_L1) {
        co_await DocumentListActions::exportXml(ctx, DocumentListTarget { target.id, target.number });
        co_return false;
    }
    if (action == "convert"_L1) {
        const std::optional<DocumentTypeMeta> into = DocumentTypeMeta::byId(entryInfo.conversionTypeId);
        // A type id unknown to DocumentTypeMeta sends a null target, while target_type_id still
        // carries the id.
        const QJsonObject payload { { u"target"_s, into ? QJsonValue(into->slug()) : QJsonValue() }, { u"target_type_id"_s, entryInfo.conversionTypeId } };
        // The {target} label is wrapped in a function that produces it when it is needed. The
        // function holds its own copy of the type id, so it does not depend on entryInfo staying
        // alive.
        co_return co_await DocumentListActions::runById(ctx, target.id, u"convert"_s, u"Convertir"_s,
            u"Convertir {number} en {target} ? Un nouveau document sera créé."_s, u"Convertir le document"_s, false, payload,
            { { u"number"_s, number },
                { u"target"_s, zvLater([typeId = entryInfo.conversionTypeId] { return DocumentActionTarget::conversionLabel(typeId); }) } });
    }
    if (action == "linkPurchase"_L1)
        co_return co_await DocumentActions::linkPurchase(ctx, target);
    if (action == "sendPeppol"_L1)
        co_return co_await DocumentActions::sendPeppol(ctx, target);
    if (action == "delete"_L1)
        co_return co_await DocumentActions::remove(ctx, target);
    // No menu entry from specs() carries this action; it is reached through runRow().
    if (action == "submit"_L1)
        co_return co_await DocumentActions::toggleSubmitted(ctx, target);
    co_return false;
}

// Waits for the action and announces the change. The task is already running when it arrives here,
// since QCoro starts it at the call. It is moved into the coroutine's parameters along with the
// guard and the id, so they last until the end, and the guard is tested before the signal because
// the menu object may be gone by then.
void DocumentActionsMenu::run(qint64 id, QCoro::Task<bool> action)
{
    [](DocumentActionsMenu* self, Guard alive, qint64 id, QCoro::Task<bool> action) -> QCoro::Task<> {
        const bool changed = co_await std::move(action);
        if (changed && alive)
            Q_EMIT self->documentChanged(id);
    }(this, guard(), id, std::move(action));
}

// Creates one menu object per description, as a child of the owner, or of this object when no
// owner is given. The earlier entries are collected before the new ones are made, so the new ones
// are not caught by the clean-up.
QList<ZvMenuEntry*> DocumentActionsMenu::build(const DocumentActionTarget& target, bool includeView, QObject* owner)
{
    QObject* parent = owner ? owner : this;
    // The entries of an earlier menu of this owner go: a row shows one menu at a time.
    const QList<ZvMenuEntry*> earlier = parent->findChildren<ZvMenuEntry*>(QString(), Qt::FindDirectChildrenOnly);
    for (ZvMenuEntry* entry : earlier) {
        // The marker keeps other menu entries of the same owner out of the clean-up. deleteLater()
        // leaves an entry valid until control returns to the event loop, in case it is still
        // handling its own click.
        if (entry->property(menuEntryMarker).toBool())
            entry->deleteLater();
    }
    QList<ZvMenuEntry*> out;
    for (const DocumentMenuEntryInfo& entryInfo : specs(target, includeView)) {
        ZvMenuEntry* entry = nullptr;
        if (entryInfo.kind == Kind::divider) {
            entry = new ZvMenuDivider(parent);
        } else if (entryInfo.kind == Kind::section) {
            auto* heading = new ZvMenuSection(parent);
            heading->setLabel(entryInfo.label);
            entry = heading;
        } else {
            auto* row = new ZvMenuItem(parent);
            row->setLabel(entryInfo.label);
            if (entryInfo.peppol) {
                // The Peppol image is tested before the icon, as these rows have icon 0 and would
                // otherwise show nothing in front.
                row->setLeading(entryInfo.enabled ? m_peppolLeading : m_peppolLeadingMuted);
            } else if (entryInfo.icon) {
                row->setIcon(QVariant::fromValue(ZvGlyph::fa(entryInfo.regular ? ZvGlyph::FaRegular : ZvGlyph::FaSolid, entryInfo.icon)));
            }
            if (entryInfo.tintGreen)
                row->setIconColor(QColor(u"#10B981"_s));
            row->setDescription(entryInfo.hint);
            row->setDanger(entryInfo.danger);
            row->setSuccess(entryInfo.success);
            row->setEnabled(entryInfo.enabled);
            // The handler holds copies of the entry and target, so a click acts on the document as
            // it was when the menu was built. With this object as context, the connection ends
            // when it is destroyed.
            if (entryInfo.enabled && !entryInfo.action.isEmpty()) {
                connect(row, &ZvMenuItem::triggered, this, [this, entryInfo, target] { run(target.id, runEntry(entryInfo, target)); });
            }
            entry = row;
        }
        entry->setProperty(menuEntryMarker, true);
        // The entries belong to their C++ parent; this keeps the QML engine from collecting them
        // when they are handed to script code.
        QQmlEngine::setObjectOwnership(entry, QQmlEngine::CppOwnership);
        out.append(entry);
    }
    return out;
}

// Accepts a row in several shapes and reduces it to its summary. A JavaScript value is unwrapped
// first, so that the tests after it see the plain value. A map with a "summary" key gives that
// entry, an object gives its "summary" property, and other values are taken as the summary itself.
// The document type comes from m_typeSlug, not from the row.
DocumentActionTarget DocumentActionsMenu::rowTarget(const QVariant& row) const
{
    QVariant value = row;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (value.metaType().id() == QMetaType::QVariantMap && value.toMap().contains(u"summary"_s))
        value = value.toMap().value(u"summary"_s);
    else if (QObject* object = value.value<QObject*>())
        value = object->property("summary");
    return DocumentActionTarget::fromSummary(DocRows::toSummary(value), DocumentTypeMeta::of(m_typeSlug));
}

QList<ZvMenuEntry*> DocumentActionsMenu::rowEntries(const QVariant& row, QObject* owner)
{
    // A null row gives an empty menu rather than one for a blank document.
    if (row.isNull() || !row.isValid())
        return {};
    return build(rowTarget(row), true, owner);
}

// Builds the menu from the full detail, so it is empty until the page has loaded one. The details
// entry is left out because the user is already on that page.
QList<ZvMenuEntry*> DocumentActionsMenu::pageEntries(QObject* pageState, QObject* owner)
{
    auto* page = qobject_cast<DocumentPageState*>(pageState);
    if (!page || !page->detail())
        return {};
    return build(DocumentActionTarget::fromDetail(*page->detail(), page->type(), page->shopId()), false, owner);
}

// Starts an action straight from a row button. The button names are translated to action names,
// for example "email" to "sendEmail", and an unknown name returns false. True means the action was
// started, not that it succeeded; a change is announced later through documentChanged.
bool DocumentActionsMenu::runRow(const QString& name, const QVariant& row)
{
    static const QHash<QString, QString> actions {
        { u"email"_s, u"sendEmail"_s },
        { u"peppol"_s, u"sendPeppol"_s },
        { u"download"_s, u"download"_s },
        { u"submit"_s, u"submit"_s },
        { u"addPayment"_s, u"addPayment"_s },
    };
    const auto found = actions.constFind(name);
    if (found == actions.constEnd())
        return false;
    const DocumentActionTarget target = rowTarget(row);
    DocumentMenuEntryInfo entryInfo;
    entryInfo.action = *found;
    run(target.id, runEntry(entryInfo, target));
    return true;
}

// The counterpart for the document page. The names here are already action names, so the list acts
// as a filter: "delete", for example, is refused although runEntry() knows it. A page without a
// loaded detail also returns false.
bool DocumentActionsMenu::runPage(const QString& name, QObject* pageState)
{
    static const QStringList actions { u"download"_s, u"addPayment"_s, u"sendPeppol"_s, u"sendEmail"_s };
    auto* page = qobject_cast<DocumentPageState*>(pageState);
    if (!actions.contains(name) || !page || !page->detail())
        return false;
    const DocumentActionTarget target = DocumentActionTarget::fromDetail(*page->detail(), page->type(), page->shopId());
    DocumentMenuEntryInfo entryInfo;
    entryInfo.action = name;
    run(target.id, runEntry(entryInfo, target));
    return true;
}

#include "moc_document_actions_menu.cpp"
