/*
 * Builds four guided tours for the documents area as plain data: a step holds its texts, a target
 * with fallbacks, an optional route and optional callbacks. The isDone callbacks look at the
 * current path or at a demo handle and change nothing, while the onNext callbacks carry out the
 * step for the user, as a rule by waiting for a handle, acting on it and waiting for the next
 * target. A step that cannot go on ends through failDemoStep or a thrown message. Polling limits
 * come from one shared timings slot, read when a callback runs. Finished tours are kept for the
 * life of the program and handed out singly or as one list.
 */
#include "documents_tours.h"

#include "app/demo/demo_controller.h"
#include "app/demo/spotlight_targets.h"
#include "data/repositories/repositories.h"
#include "documents_list_demo_handle.h"
#include "features/documents/shared/documents_demo_handles.h"

#include <QFile>
#include <QPointer>
#include <qcorotimer.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace documentstours {

using Clock = std::chrono::steady_clock;

// The one mutable slot behind setTimings(), timings() and the polling loops. Being a
// function-local static, it is built on first use, so it does not depend on the order in which
// other globals are initialised.
DocumentsTours::Timings& timingSlot()
{
    static DocumentsTours::Timings timings;
    return timings;
}

// Covers the fields most steps share; hint, nextLabel, isDone, onNext and onEnter are set by the
// caller on the returned value. With the first three arguments alone a step has no fallbacks and
// no route, is placed automatically, waits 250 ms and is clickable. A nullopt target makes a step
// tied to no element, as at the end of the document-reading tour.
DemoStep step(QString title, QString body, std::optional<QString> target, QStringList fallbacks = {}, std::optional<QString> route = std::nullopt,
    DemoPlacement::Value placement = DemoPlacement::Auto, std::chrono::milliseconds delay = 250ms, bool clickable = true)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.route = std::move(route);
    s.placement = placement;
    s.delay = delay;
    s.interactive = clickable;
    return s;
}

// The id is taken by value because the coroutine suspends: a reference to the caller's temporary
// string could dangle by the time the wait resumes. The limit here is the context's targetWait(),
// not one of the Timings.
QCoro::Task<> waitForTarget(DemoStepContext context, QString id)
{
    co_await DemoTargetRegistry::waitFor(id, context.targetWait());
}

// ---- the create-invoice tour ----

/** The editor's handle once it has loaded its data (or the loading wait is over). */
QCoro::Task<DocumentFormDemoHandle*> editor(DemoStepContext context)
{
    // The deadline is fixed before the handle is awaited, so time spent on the form's appearance
    // counts against it. With the default 8000 ms, a form that appears after 3 s has 5 s left to
    // load its data.
    const auto deadline = Clock::now() + timingSlot().editorLoading;
    // The user can close the editor during any suspension. The QPointer then turns null, which
    // ends the loop below and leads to the second check instead of a call on a destroyed object.
    QPointer<DocumentFormDemoHandle> form = co_await context.waitForHandle<DocumentFormDemoHandle>(QString(DocumentFormDemoHandle::handleId));
    if (!form)
        failDemoStep(u"Le formulaire de document n'est pas ouvert."_s);
    // Running out of time is not a failure: a form that is still loading is returned as it is, so
    // callers must check the data they need, as chooseClient() does with its party list.
    while (form && form->loading() && Clock::now() < deadline)
        co_await QCoro::sleepFor(timingSlot().editorPoll);
    if (!form)
        failDemoStep(u"Le formulaire de document n'est pas ouvert."_s);
    // The raw pointer is only known to be alive at this moment. Callers that suspend again
    // afterwards must hold it in a QPointer and test it once more.
    co_return form.data();
}

// Lines of another kind and blank product lines do not count. The test is the counterpart of the
// search in fillLine(), which looks for a product line that is still blank.
bool hasFilledProductLine(const DocumentFormDemoHandle& form)
{
    for (const DocumentFormDemoLine& line : form.lines()) {
        if (line.kind == u"product" && !line.blank)
            return true;
    }
    return false;
}

// Fills in what the step asks for when the user presses Next without picking anyone: the first
// selectable party, plus a subject that marks the record as a demo.
QCoro::Task<> chooseClient(DemoStepContext context)
{
    QPointer<DocumentFormDemoHandle> form = co_await editor(context);
    const QList<qint64> parties = form->selectableParties();
    // first() needs a non-empty list, so this check has to stay ahead of it. The code below relies
    // on failDemoStep() not returning.
    if (parties.isEmpty())
        failDemoStep(u"Aucun client sur le compte de démonstration."_s);
    form->setParty(parties.first());
    // i18n-kept: the demo record's content, kept as typed
    form->setSubject(u"Prestation de démonstration (démo)"_s);
    form->touch();
}

/** A price text that reads as a positive number ("150", "12,50"). */
bool positivePrice(const QString& text)
{
    bool ok = false;
    const double value = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && value > 0;
}

// Works in three stages whose order matters: find or add a line, try to put a catalogue product on
// it, then fill only the title and price that are still lacking. Setting the defaults first would
// leave the product to overwrite them or be mixed with them.
QCoro::Task<> fillLine(DemoStepContext context)
{
    QPointer<DocumentFormDemoHandle> form = co_await editor(context);
    int index = -1;
    const QList<DocumentFormDemoLine> lines = form->lines();
    // Reuses the first blank product line, so the invoice does not keep an empty line next to the
    // demo one. With a text line followed by a blank product line the index is 1; with one filled
    // product line it stays -1 and a new line is added below.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).kind == u"product" && lines.at(i).blank) {
            index = int(i);
            break;
        }
    }
    if (index < 0)
        index = form->addLine(u"product"_s);
    // A failed request, absent repositories and an empty catalogue all lead to the same place: the
    // line simply keeps its gaps for the defaults.
    try {
        if (Repositories* repositories = context.repositories()) {
            const Paginated<Product> page = co_await repositories->products.list({ .perPage = 5 });
            // The editor may have been closed while the catalogue was being read, so the pointer
            // is tested again before use, and once more after the try block for the paths that
            // skip this line.
            if (form && !page.items.isEmpty())
                form->pickProduct(index, page.items.first());
        }
    } catch (const std::exception&) {
        // The catalogue is only a nicer start: the line is filled with the defaults below.
    }
    if (!form)
        failDemoStep(u"Le formulaire de document n'est pas ouvert."_s);
    // The lines are read again because the list taken above predates addLine() and pickProduct(),
    // and would show neither the new line nor the product's title and price.
    const QList<DocumentFormDemoLine> now = form->lines();
    // at() requires a valid index. Should the line no longer be there, a default-constructed one
    // stands in for the tests below.
    const DocumentFormDemoLine line = index < now.size() ? now.at(index) : DocumentFormDemoLine {};
    if (line.title.isEmpty())
        // i18n-kept: the demo record's content, kept as typed
        form->setLineTitle(index, u"Prestation de conseil"_s);
    // A price of "0" or an empty one is replaced too, so that the totals step has an amount to
    // show: 2 × 150 gives 300 before tax. A product priced "12,50" keeps its own price.
    if (!positivePrice(line.unitPrice))
        form->setLineUnitPrice(index, u"150"_s);
    form->setLineQuantity(index, u"2"_s);
    form->touch();
}

// Reports trouble from the most precise source available: the first validation issue, then the
// form's own failure message, then a general text.
QCoro::Task<> saveInvoice(DemoStepContext context)
{
    QPointer<DocumentFormDemoHandle> form = co_await editor(context);
    // Validation comes before the save, so an incomplete form stops the step with its first issue
    // and save() is not called.
    const QStringList issues = form->validate();
    if (!issues.isEmpty())
        throw std::runtime_error(issues.first().toStdString());
    const std::optional<qint64> id = co_await form->save();
    // Only a returned id proves that a record exists. It is registered at once, because this entry
    // is what ties the invoice to the clean-up announced in the tour's last step.
    if (id) {
        // i18n-kept: the clean-up's record label
        context.trackCreated(u"document"_s, *id, u"Facture (démo)"_s);
        co_return;
    }
    // save() suspends, so the form may be gone by now. An empty message then falls through to the
    // general one.
    const QString message = form ? form->lastFailureMessage() : QString();
    if (!message.isEmpty())
        throw std::runtime_error(message.toStdString());
    failDemoStep(u"La facture n'a pas pu être enregistrée."_s);
}

DemoTour buildCreateInvoice()
{
    DemoTour tour;
    tour.id = u"create-invoice"_s;
    tour.title = u"Créer une facture"_s;
    tour.description = u"De la barre latérale à la facture enregistrée : choix du client, ligne de produit, totaux automatiques, puis nettoyage."_s;
    tour.icon = u"fa-solid fa-file-invoice"_s;
    tour.durationMinutes = 3;
    tour.group = u"Ventes"_s;
    // Set on this tour alone, as it is the one that creates a record; the document-reading tour
    // simulates its import.
    tour.writes = true;

    DemoStep sidebar = step(u"Tout part de la barre latérale"_s,
        u"Les ventes sont regroupées sous « Documents » : factures, devis, bons de commande, notes de crédit. Ouvrons les factures."_s,
        u"sidebar.documents-invoices"_s, { u"sidebar.documents"_s }, std::nullopt, DemoPlacement::Right);
    sidebar.hint = u"Cliquez sur « Factures », ou laissez Suivant le faire pour vous."_s;
    // Compares the whole path, so a page below the list, such as /documents/invoices/create, does
    // not complete this step.
    sidebar.isDone = [](const DemoStepContext& context) { return context.path() == u"/documents/invoices"; };
    // The id passed with the path is the target of the following step. The lambda captures nothing
    // on purpose: captures live in the lambda object and not in the coroutine frame, whereas the
    // by-value context survives each suspension.
    sidebar.onNext = [](DemoStepContext context) -> QCoro::Task<> { co_await context.go(u"/documents/invoices"_s, u"documents.create"_s); };

    DemoStep create = step(u"Le bouton Créer"_s,
        u"La liste montre vos factures avec leurs indicateurs. Le bouton « Créer » ouvre le formulaire d'une nouvelle facture, numérotée automatiquement."_s,
        u"documents.create"_s, {}, u"/documents/invoices"_s);
    create.hint = u"Cliquez sur « Créer », ou Suivant."_s;
    create.isDone = [](const DemoStepContext& context) { return context.path().endsWith(u"/create"); };
    create.onNext = [](DemoStepContext context) -> QCoro::Task<> { co_await context.go(u"/documents/invoices/create"_s, u"documents.form.party"_s); };

    DemoStep party = step(u"Choisissez le client"_s,
        u"Recherchez un client par nom, TVA, e-mail ou ville. Son régime TVA et sa langue sont repris automatiquement. Un client manquant se crée depuis ce même menu."_s,
        u"documents.form.party"_s, {}, u"/documents/invoices/create"_s);
    party.hint = u"Sélectionnez un client dans la liste, ou Suivant pour prendre le premier."_s;
    party.isDone = [](const DemoStepContext& context) {
        // The handle is looked up at each call and not kept, since the form can open or close
        // while the step is displayed. No handle simply means not done.
        const auto* form = context.handle<DocumentFormDemoHandle>(QString(DocumentFormDemoHandle::handleId));
        return form && form->partyId().has_value();
    };
    party.onNext = chooseClient;

    DemoStep line = step(u"Ajoutez une ligne"_s,
        u"Chaque ligne reprend un produit du catalogue (prix, TVA, description) ou un libellé libre. Tab passe à la cellule suivante, Entrée ajoute une ligne, et le mode avancé ouvre remises, PCMN et prix d'achat."_s,
        u"documents.form.lines"_s, { u"documents.form.addLine"_s });
    line.hint = u"Remplissez une ligne vous-même, ou Suivant pour ajouter un produit du catalogue."_s;
    line.isDone = [](const DemoStepContext& context) {
        const auto* form = context.handle<DocumentFormDemoHandle>(QString(DocumentFormDemoHandle::handleId));
        return form && hasFilledProductLine(*form);
    };
    line.onNext = fillLine;

    DemoStep totals = step(u"Les totaux se calculent seuls"_s,
        u"Sous-total HT, remises, TVA par taux et total TTC se mettent à jour à chaque frappe. La mention légale apparaît d'elle-même pour un régime à 0 %."_s,
        u"documents.form.summary"_s);

    DemoStep save = step(u"Enregistrez"_s,
        u"Enregistrer crée la facture (⌘S / Ctrl+S fonctionne aussi). « Enregistrer et envoyer » l'expédie dans la foulée par e-mail ou Peppol. Ici la facture est marquée « (démo) » et sera supprimée en fin de visite."_s,
        u"documents.form.save"_s);
    save.hint = u"Cliquez sur « Enregistrer », ou utilisez le bouton de cette bulle."_s;
    save.nextLabel = u"Enregistrer"_s;
    // Judged by the path and not by the form's handle, since the handle may disappear together
    // with the editor once the invoice is saved.
    save.isDone = [](const DemoStepContext& context) { return !context.path().endsWith(u"/create"); };
    save.onNext = saveInvoice;

    // Two fallbacks let the bubble attach to the navigation or the summary when there is no
    // preview, and 700 ms instead of the usual 250 gives the new page more time.
    DemoStep ready = step(u"Votre facture est prête"_s,
        u"La fiche du document : aperçu PDF, client, montants, historique des envois et paiements. Depuis ici : envoyer, encaisser, dupliquer, générer une note de crédit."_s,
        u"documents.show.preview"_s, { u"documents.show.nav"_s, u"documents.form.summary"_s }, std::nullopt, DemoPlacement::Auto, 700ms);

    DemoStep listed = step(u"Elle apparaît dans la liste"_s,
        u"De retour dans la liste, la nouvelle facture est en tête avec son statut « Brouillon ». Les indicateurs du haut ont été recalculés."_s,
        u"documents.table"_s, {}, u"/documents/invoices"_s, DemoPlacement::Auto, 600ms);

    // This step deletes nothing itself and has no onNext: it relies on the record that
    // saveInvoice() registered with trackCreated().
    DemoStep cleanup = step(u"Nettoyage"_s,
        u"La démo ne laisse rien derrière elle : en terminant, la facture « (démo) » créée pendant cette visite est supprimée du compte de démonstration."_s,
        u"shell.demoBanner"_s);
    cleanup.nextLabel = u"Terminer et nettoyer"_s;

    // The list takes copies, so a step must be fully set up before this line; later changes to the
    // local variables would not reach the tour.
    tour.steps = { sidebar, create, party, line, totals, save, ready, listed, cleanup };
    return tour;
}

// ---- the documents-list tour ----

DemoTour buildDocumentsList()
{
    // A tour for looking only: none of its steps has an isDone or onNext, and just the first names
    // a route, so the rest stay on the page it opened.
    DemoTour tour;
    tour.id = u"documents-list"_s;
    tour.title = u"Liste des documents"_s;
    tour.description = u"Indicateurs, période, recherche, filtres et tags, onglets, statuts et actions de chaque ligne."_s;
    tour.icon = u"fa-solid fa-list"_s;
    tour.durationMinutes = 2;
    tour.group = u"Ventes"_s;

    // Built apart from the others because it needs a hint, which step() does not accept.
    DemoStep menu = step(u"Le menu Options"_s,
        u"Le bouton ⋮ de chaque ligne réunit les autres actions du document, selon son statut. Pour agir sur plusieurs documents à la fois, suivez la visite « Actions groupées et corbeille »."_s,
        u"documents.row.menu"_s, { u"documents.table"_s }, std::nullopt, DemoPlacement::Bottom);
    menu.hint = u"Cliquez sur ⋮ pour voir le menu de ce document."_s;

    tour.steps = {
        step(u"Les indicateurs"_s,
            u"Chiffre d'affaires HT, TVA, nombre de documents et montants en retard pour la période choisie. Ils suivent les filtres actifs."_s,
            u"documents.kpis"_s, {}, u"/documents/invoices"_s, DemoPlacement::Auto, 500ms),
        step(u"La période"_s, u"Toutes les dates, ce mois, ce trimestre, l'année ou une plage libre : le sélecteur recalcule la liste et les indicateurs."_s,
            u"documents.dateRange"_s),
        step(u"Recherche, filtres et tags"_s,
            u"Numéro, client, montant, référence : la liste se filtre pendant la frappe. « Filtres » affine par statut, client, dates ou montant, et le filtre par tags ne garde que les documents étiquetés."_s,
            u"documents.search"_s, { u"documents.filters"_s }),
        step(u"Onglets et corbeille"_s,
            u"Les onglets changent la vue en un clic : toutes, par source, doublons, non envoyés au comptable. Les filtres actifs s'affichent en pastilles, et le lien « Corbeille » apparaît dès qu'un document a été supprimé."_s,
            u"documents.tabs"_s),
        step(u"Le statut de chaque document"_s,
            u"Chaque ligne porte son statut : brouillon, envoyé, payé, partiellement payé, en retard. Il se met à jour avec les paiements et les relances."_s,
            u"documents.row.status"_s, { u"documents.table"_s }, std::nullopt, DemoPlacement::Bottom),
        step(u"Actions rapides"_s,
            u"Sur chaque ligne : envoyer par e-mail, aperçu, télécharger, envoyer au comptable. Tout se fait sans quitter la liste, et les tags du document s'affichent dans sa ligne."_s,
            u"documents.row.actions"_s, { u"documents.table"_s }, std::nullopt, DemoPlacement::Bottom),
        menu,
    };
    return tour;
}

// ---- the bulk-actions tour ----

DocumentsListDemoHandle* listHandle(const DemoStepContext& context)
{
    return context.handle<DocumentsListDemoHandle>(QString(DocumentsListDemoHandle::handleId));
}

// Serves both as the tour's cleanup and as the last step's onNext, so it must bear being run
// twice; it sets fixed states and toggles nothing. It looks the list up without waiting, because
// the page may already have been left, and then there is nothing to reset.
QCoro::Task<> resetList(DemoStepContext context)
{
    if (DocumentsListDemoHandle* list = listHandle(context)) {
        list->setTrashShown(false);
        list->clearSelection();
    }
    // Nothing is awaited in this function, so this statement is what makes it a coroutine.
    co_return;
}

QCoro::Task<> selectTwo(DemoStepContext context)
{
    QPointer<DocumentsListDemoHandle> list = co_await context.waitForHandle<DocumentsListDemoHandle>(QString(DocumentsListDemoHandle::handleId));
    // An absent list and a list without documents both give 0. Neither stops the tour: a notice is
    // shown and the later steps are presented without a selection.
    const int selected = list ? list->selectFirst(2) : 0;
    if (selected == 0)
        context.toast(u"Aucun document à cocher sur le compte de démonstration : la suite est présentée sans sélection."_s, false, true);
}

// Stricter than selectTwo(): without the list there is no trash to show, so the step fails. The
// wait at the end lets the trash view's element appear before the tour moves on.
QCoro::Task<> openTrash(DemoStepContext context)
{
    QPointer<DocumentsListDemoHandle> list = co_await context.waitForHandle<DocumentsListDemoHandle>(QString(DocumentsListDemoHandle::handleId));
    if (!list)
        failDemoStep(u"La liste des documents n'est pas ouverte."_s);
    list->setTrashShown(true);
    co_await waitForTarget(context, u"documents.trash"_s);
}

DemoTour buildDocumentsBulk()
{
    DemoTour tour;
    tour.id = u"documents-bulk"_s;
    tour.title = u"Actions groupées et corbeille"_s;
    tour.description
        = u"Sélection, menu Actions groupées, exports ZIP et Excel, e-mail groupé avec confirmation, corbeille, restauration et suppression définitive (montrés, jamais exécutés)."_s;
    tour.icon = u"fa-solid fa-list-check"_s;
    tour.durationMinutes = 3;
    tour.group = u"Ventes"_s;
    tour.cleanup = resetList;

    DemoStep check = step(u"Cochez des documents"_s,
        u"Chaque ligne a sa case à cocher, et celle de l'en-tête sélectionne toute la page. La visite coche les deux premiers documents pour vous."_s,
        u"documents.table"_s, {}, u"/documents/invoices"_s, DemoPlacement::Auto, 500ms, true);
    check.hint = u"Cochez un document, ou Suivant."_s;
    // One ticked document is enough when the user does it by hand, although onNext ticks two.
    check.isDone = [](const DemoStepContext& context) {
        const DocumentsListDemoHandle* list = listHandle(context);
        return list && list->selectedCount() > 0;
    };
    check.onNext = selectTwo;

    DemoStep trash = step(u"La corbeille"_s,
        u"« Supprimer » déplace les documents cochés dans la corbeille après confirmation, sans les effacer. Le lien « Corbeille » apparaît sous les filtres dès qu'elle contient un document. Ouvrons-la."_s,
        u"documents.trash"_s, { u"documents.tabs"_s }, std::nullopt, DemoPlacement::Auto, 250ms, true);
    // Drops the ticks made in the first step, which the bulk-action steps in between still needed,
    // so that they are not carried into the trash view.
    trash.onEnter = [](DemoStepContext context) -> QCoro::Task<> {
        if (DocumentsListDemoHandle* list = listHandle(context))
            list->clearSelection();
        co_return;
    };
    trash.hint = u"Cliquez sur « Corbeille », ou Suivant."_s;
    trash.isDone = [](const DemoStepContext& context) {
        const DocumentsListDemoHandle* list = listHandle(context);
        return list && list->trashShown();
    };
    trash.onNext = openTrash;

    // Shares its target and fallback with the step that opened the trash, but is not clickable;
    // leaving the trash is done by resetList() on Next.
    DemoStep back = step(u"Retour à la liste"_s,
        u"« Quitter la corbeille » ramène à la liste. La visite n'a rien modifié sur le compte de démonstration : aucune suppression, aucun envoi, aucun export."_s,
        u"documents.trash"_s, { u"documents.tabs"_s }, std::nullopt, DemoPlacement::Auto, 250ms, false);
    back.nextLabel = u"Terminer"_s;
    back.onNext = resetList;

    // The final false on the inline steps makes their targets non-interactive. It matters here
    // because those buttons export, send e-mails or delete, and the tour promises to show them
    // without running them. Only ticking documents and opening the trash stay clickable.
    tour.steps = {
        check,
        step(u"Le menu Actions groupées"_s,
            u"Le bouton affiche le nombre de documents cochés et s'active dès la première sélection. Il regroupe : envoyer au comptable, télécharger, exporter, envoyer par e-mail et supprimer."_s,
            u"documents.bulkActions"_s, {}, std::nullopt, DemoPlacement::Auto, 250ms, false),
        step(u"Exports ZIP et Excel"_s,
            u"« Télécharger » réunit les PDF cochés dans une archive ZIP, « Télécharger XML (ZIP) » fait de même avec les fichiers XML, et « Exporter en Excel » produit un tableur de la sélection. En démo, aucun fichier n'est généré."_s,
            u"documents.bulkActions"_s, {}, std::nullopt, DemoPlacement::Auto, 250ms, false),
        step(u"Exporter par période"_s,
            u"Sans rien cocher, « Exporter par période » prépare une archive ZIP de tous les documents entre deux dates, pratique pour une clôture de trimestre. La visite ne lance pas l'export."_s,
            u"documents.exportPeriod"_s, {}, std::nullopt, DemoPlacement::Auto, 250ms, false),
        step(u"E-mail groupé avec confirmation"_s,
            u"« Envoyer par e-mail » ouvre d'abord la fenêtre « Confirmer l'envoi par e-mail », qui annonce combien d'e-mails partiront. Rien ne part sans votre accord. En démo, aucun e-mail n'est envoyé."_s,
            u"documents.bulkActions"_s, {}, std::nullopt, DemoPlacement::Auto, 250ms, false),
        trash,
        step(u"Restaurer ou supprimer définitivement"_s,
            u"Dans la corbeille, cochez des documents puis ouvrez « Actions groupées » : « Restaurer » les remet dans la liste, « Supprimer définitivement » les efface pour de bon après confirmation. La visite ne restaure et ne supprime rien."_s,
            u"documents.bulkActions"_s, { u"documents.table"_s }, std::nullopt, DemoPlacement::Auto, 500ms, false),
        back,
    };
    return tour;
}

// ---- the document-reading tour ----

OcrSessionDemoHandle* session(const DemoStepContext& context)
{
    // Looks once and may give null, which suits isDone callbacks that must answer immediately.
    // Callbacks that need the window use assistant(), which waits and fails the step if it does
    // not come.
    return context.handle<OcrSessionDemoHandle>(QString(OcrSessionDemoHandle::handleId));
}

QCoro::Task<OcrSessionDemoHandle*> assistant(DemoStepContext context)
{
    OcrSessionDemoHandle* found = co_await context.waitForHandle<OcrSessionDemoHandle>(QString(OcrSessionDemoHandle::handleId));
    if (!found)
        failDemoStep(u"La fenêtre Orvantis Intelligence n'est pas ouverte."_s);
    co_return found;
}

QCoro::Task<> openAssistant(DemoStepContext context)
{
    const std::optional<OcrAssistantLauncher>& launcher = OcrAssistantLauncher::current();
    // Two things can be lacking: the launcher itself, or its open function. Calling an empty
    // std::function would throw bad_function_call instead of the step's own message.
    if (!launcher || !launcher->open)
        failDemoStep(u"Contexte indisponible."_s);
    launcher->open();
    co_await waitForTarget(context, u"ocr.steps"_s);
}

// Prefers a purchase type, because the sample file is presented as a supplier's invoice, but
// accepts what the account offers.
QCoro::Task<> chooseType(DemoStepContext context)
{
    const auto deadline = Clock::now() + timingSlot().ocrTypes;
    QPointer<OcrSessionDemoHandle> ocr = co_await assistant(context);
    // The types may arrive after the window has opened, so they are polled every 150 ms by
    // default. The loop ends on the first non-empty list, on the deadline or when the window
    // closes; the checks below tell these cases apart.
    while (ocr && ocr->offeredTypes().isEmpty() && Clock::now() < deadline)
        co_await QCoro::sleepFor(timingSlot().ocrPoll);
    if (!ocr)
        failDemoStep(u"La fenêtre Orvantis Intelligence n'est pas ouverte."_s);
    const QList<OcrOfferedType> types = ocr->offeredTypes();
    if (types.isEmpty())
        failDemoStep(u"Aucun type de document disponible."_s);
    // Starting from the first type ensures a choice even without a match. Given id 4 (no match),
    // id 7 (slug purchases) and id 9 (expects a supplier), the loop stops at 7.
    qint64 chosen = types.first().id;
    for (const OcrOfferedType& type : types) {
        if (type.slug == u"purchases" || type.expectsSupplier) {
            chosen = type.id;
            break;
        }
    }
    ocr->selectType(chosen);
}

// Moves the window to a given step, then waits for an element of that step, so the next bubble has
// something to attach to. The callers' isDone tests use the same numbering: going to 2 satisfies
// step() > 1.
QCoro::Task<> goToStep(DemoStepContext context, int number, QString waitFor)
{
    OcrSessionDemoHandle* ocr = co_await assistant(context);
    ocr->goTo(number);
    co_await waitForTarget(context, std::move(waitFor));
}

QCoro::Task<> dropSample(DemoStepContext context)
{
    QPointer<OcrSessionDemoHandle> ocr = co_await assistant(context);
    QFile file { QString(DocumentsTours::samplePdfPath) };
    // A resource that cannot be opened yields empty bytes; the file is still handed over under the
    // same name.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    ocr->addFiles({ { bytes, u"facture-demo.pdf"_s } });
    co_await waitForTarget(context, u"ocr.files"_s);
}

// Runs when the analysis step is entered. Reaching the 10 s default limit raises no error: the
// function just returns and the tour goes on, even if no file is ready.
QCoro::Task<> waitUntilRead(DemoStepContext context)
{
    const auto deadline = Clock::now() + timingSlot().ocrReady;
    QPointer<OcrSessionDemoHandle> ocr = co_await assistant(context);
    while (ocr && !ocr->hasReadyFile() && Clock::now() < deadline)
        co_await QCoro::sleepFor(timingSlot().ocrPoll);
}

QCoro::Task<> importAll(DemoStepContext context)
{
    QPointer<OcrSessionDemoHandle> ocr = co_await assistant(context);
    // Awaited before the notice, so the message appears only after the import has finished; an
    // exception from it skips the notice.
    co_await ocr->finalizeAll();
    context.toast(u"Import simulé en démo"_s, true);
}

QCoro::Task<> closeAssistant(DemoStepContext context)
{
    const std::optional<OcrAssistantLauncher>& launcher = OcrAssistantLauncher::current();
    // A live session is taken as the sign that the window is open, so close() is not called when
    // the user has already shut it.
    if (session(context) && launcher && launcher->close)
        launcher->close();
    co_return;
}

DemoTour buildKeloOcr()
{
    DemoTour tour;
    tour.id = u"kelo-ocr"_s;
    tour.title = u"Orvantis Intelligence"_s;
    tour.description = u"Scanner un document : type, dépôt d'un PDF, analyse, vérification des données extraites et import (simulé en démo)."_s;
    tour.icon = u"fa-solid fa-wand-magic-sparkles"_s;
    tour.durationMinutes = 3;
    tour.group = u"Achats"_s;

    DemoStep scan = step(u"Scanner avec Orvantis Intelligence"_s,
        u"Depuis n'importe quelle liste de documents, « Scanner » ouvre l'assistant d'import en trois étapes."_s, u"documents.scan"_s, {},
        u"/documents/purchases"_s);
    scan.hint = u"Cliquez sur « Scanner », ou Suivant."_s;
    scan.isDone = [](const DemoStepContext& context) { return session(context) != nullptr; };
    scan.onNext = openAssistant;

    DemoStep type = step(u"Étape 1 : le type de document"_s,
        u"Facture d'achat, facture de vente, note de crédit… Le type oriente l'analyse (fournisseur ou client, catégorie d'achat)."_s, u"ocr.type.grid"_s);
    type.hint = u"Choisissez « Achats », ou Suivant."_s;
    type.isDone = [](const DemoStepContext& context) {
        const OcrSessionDemoHandle* ocr = session(context);
        return ocr && ocr->chosenType().has_value();
    };
    type.onNext = chooseType;

    DemoStep proceed = step(u"Continuer"_s, u"Le bouton s'active dès qu'un type est choisi."_s, u"ocr.type.continue"_s, {}, std::nullopt, DemoPlacement::Top);
    proceed.isDone = [](const DemoStepContext& context) {
        const OcrSessionDemoHandle* ocr = session(context);
        return ocr && ocr->step() > 1;
    };
    // Not a coroutine itself: it returns the task made by goToStep(), whose by-value parameters
    // keep the context and the id alive.
    proceed.onNext = [](DemoStepContext context) { return goToStep(context, 2, u"ocr.dropzone"_s); };

    DemoStep drop = step(u"Étape 2 : déposez vos fichiers"_s,
        u"Glissez des PDF, photos ou XML Peppol (jusqu'à 20 Mo chacun), ou parcourez votre disque. Les fichiers partent à l'analyse trois par trois. En démo, un PDF d'exemple est déposé pour vous."_s,
        u"ocr.dropzone"_s);
    drop.isDone = [](const DemoStepContext& context) {
        const OcrSessionDemoHandle* ocr = session(context);
        return ocr && ocr->fileCount() > 0;
    };
    drop.onNext = dropSample;

    DemoStep analysis = step(u"L'analyse tourne"_s,
        u"Envoi, puis lecture automatique par Orvantis Intelligence : fournisseur, numéro, dates, lignes et totaux. Les doublons sont détectés avant l'import. En démo l'analyse est simulée, rien n'est envoyé."_s,
        u"ocr.files"_s, {}, std::nullopt, DemoPlacement::Left);
    // Placed on onEnter and not onNext, so the wait covers the time in which this step is
    // displayed; the following step needs an analysed file for its button.
    analysis.onEnter = waitUntilRead;

    DemoStep toVerify = step(u"Passez à la vérification"_s, u"« Continuer » s'active quand au moins un fichier est analysé."_s, u"ocr.upload.continue"_s, {},
        std::nullopt, DemoPlacement::Left);
    toVerify.isDone = [](const DemoStepContext& context) {
        const OcrSessionDemoHandle* ocr = session(context);
        return ocr && ocr->step() > 2;
    };
    toVerify.onNext = [](DemoStepContext context) { return goToStep(context, 3, u"ocr.verification.card"_s); };

    DemoStep confirm = step(u"Confirmez l'import"_s,
        u"En production, l'import crée le document avec son PDF attaché. En démo l'import est simulé : rien n'est écrit sur le compte."_s, u"ocr.confirm"_s, {},
        std::nullopt, DemoPlacement::Top);
    confirm.nextLabel = u"Simuler l'import"_s;
    confirm.isDone = [](const DemoStepContext& context) {
        const OcrSessionDemoHandle* ocr = session(context);
        return ocr && ocr->importedCount() > 0;
    };
    confirm.onNext = importAll;

    DemoStep done = step(u"Import simulé"_s,
        u"Voilà le parcours complet de Orvantis Intelligence. Sur un vrai compte, le document importé rejoint la liste des achats avec son fichier source et passe au comptable en un clic."_s,
        std::nullopt);
    done.nextLabel = u"Terminer"_s;
    // The window would otherwise stay open after the tour's last bubble.
    done.onNext = closeAssistant;

    // The order follows the window's own three steps: type, upload, verification. Steps written
    // inline need no callbacks or hint; the named ones were completed above.
    tour.steps = {
        scan,
        step(u"Trois étapes"_s, u"Type de document, téléversement, vérification. L'indicateur du haut montre où vous en êtes."_s, u"ocr.steps"_s, {},
            std::nullopt, DemoPlacement::Bottom, 500ms),
        type,
        proceed,
        drop,
        analysis,
        toVerify,
        step(u"Étape 3 : vérifiez"_s,
            u"Chaque champ extrait est modifiable : fournisseur (créé à la volée s'il manque), numéro, dates, catégorie d'achat, lignes et TVA. Les totaux lus sur le document servent de contrôle."_s,
            u"ocr.verification.card"_s, {}, std::nullopt, DemoPlacement::Left, 500ms),
        confirm,
        done,
    };
    return tour;
}

} // namespace documentstours

namespace DocumentsTours {

using namespace documentstours;

// Built at the first call and then shared, so the reference stays valid for the rest of the
// program. The three functions below work the same way.
const DemoTour& createInvoiceTour()
{
    static const DemoTour tour = buildCreateInvoice();
    return tour;
}

const DemoTour& documentsListTour()
{
    static const DemoTour tour = buildDocumentsList();
    return tour;
}

const DemoTour& documentsBulkTour()
{
    static const DemoTour tour = buildDocumentsBulk();
    return tour;
}

const DemoTour& keloOcrTour()
{
    static const DemoTour tour = buildKeloOcr();
    return tour;
}

const QList<DemoTour>& tours()
{
    // The braces copy the tours, so the list does not refer to the single statics. Their order
    // here is the order that callers see.
    static const QList<DemoTour> all { createInvoiceTour(), documentsListTour(), documentsBulkTour(), keloOcrTour() };
    return all;
}

// Takes effect on tours that are already built, since callbacks read the slot when they run. A
// wait in progress keeps its deadline but picks up a new polling interval on its next turn.
void setTimings(const Timings& timings)
{
    timingSlot() = timings;
}

// Refers to the live slot: a caller that wants to restore the old values later must copy them
// before calling setTimings().
const Timings& timings()
{
    return timingSlot();
}

} // namespace DocumentsTours

QList<DemoTour> areaTours_documents()
{
    return DocumentsTours::tours();
}
