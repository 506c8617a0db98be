/*
 * Builds two guided tours of the Peppol box: one that plays a simulated import from start to
 * finish, and one that only points at parts of the page. The import tour carries state between its
 * steps: the demo data, a handle on the open box, and a flag in the controller's tour state.
 * Several of its steps can be completed by the user's own click, seen by isDone, or by the
 * bubble's button, which runs onNext; both must end in the same place, because the next step
 * targets what they leave on screen. The order therefore matters: reset, open the drawer, import,
 * then open the created document.
 */
#include "peppol_tours.h"

#include "app/demo/demo_controller.h"
#include "app/demo/peppol_demo_data.h"
#include "app/demo/spotlight_targets.h"
#include "features/peppol/peppol_box_state.h"
#include "features/peppol/peppol_status.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
namespace PeppolToursParts {

const QString kPeppolBoxHandle = u"peppol.box"_s;
const QString kPeppolDataHandle = u"peppol.demoData"_s;
// Key in the controller's tour state, set by the step that opens the document when there is none
// to open, and read by the purchase step to choose its text.
const QString kPeppolLocalOnly = u"peppol.localOnly"_s;

// Can return null when the demo data is not registered, so the callers test it before use.
PeppolDemoData* peppolTourData(const DemoStepContext& context)
{
    return context.handle<PeppolDemoData>(kPeppolDataHandle);
}

// Waits up to 8 seconds, since the box may still be opening when a step asks for it. The context
// is taken by value because the coroutine suspends and must not depend on the caller's object.
QCoro::Task<PeppolBoxDemoHandle*> peppolTourBox(DemoStepContext context)
{
    PeppolBoxDemoHandle* box = co_await context.waitForHandle<PeppolBoxDemoHandle>(kPeppolBoxHandle, 8000ms);
    if (!box)
        failDemoStep(u"La boîte Peppol n'est pas ouverte."_s);
    co_return box;
}

// Tells the import step that it is done, whichever way the import was started. With no demo data
// or no pending document the answer is false, so the step is not taken as complete by mistake.
bool peppolTourPendingImported(const DemoStepContext& context)
{
    PeppolDemoData* data = peppolTourData(context);
    if (!data)
        return false;
    const std::optional<PeppolDocument> pending = data->pending();
    return pending && PeppolRow(*pending, true).imported();
}

// Fills only what the steps have in common; route, hint, label and handlers are set on the
// returned step afterwards, which is why many steps are named variables.
DemoStep peppolTourStep(QString title, QString body, QString target, DemoPlacement::Value placement, std::chrono::milliseconds delay)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.placement = placement;
    s.delay = delay;
    return s;
}

DemoTour peppolBuildImportTour()
{
    DemoTour tour;
    tour.id = u"peppol-import"_s;
    tour.title = u"Importer un document Peppol"_s;
    tour.description
        = u"Boîte Peppol : documents reçus, indicateurs, détails d'une facture en attente, import en achat (simulé), ouverture du document créé, nettoyage."_s;
    tour.icon = u"fa-solid fa-network-wired"_s;
    tour.durationMinutes = 3;
    tour.group = u"Achats"_s;
    tour.writes = true;
    // Puts the demo data back to its starting state when there is any, undoing the simulated
    // import.
    tour.cleanup = [](DemoStepContext context) -> QCoro::Task<> {
        if (PeppolDemoData* data = peppolTourData(context))
            data->reset();
        // Nothing is awaited here, so this statement is what makes the lambda a coroutine.
        co_return;
    };

    DemoStep box = peppolTourStep(u"La boîte Peppol"_s,
        u"Les factures électroniques reçues et envoyées via le réseau Peppol arrivent ici, en temps réel. Le badge compte les documents à importer."_s,
        u"sidebar.peppol-inbox"_s, DemoPlacement::Right, 250ms);
    box.hint = u"Cliquez sur « Peppol Inbox », ou Suivant."_s;
    // Matches by prefix, so any page below /peppol completes the step.
    box.isDone = [](const DemoStepContext& context) { return context.path().startsWith("/peppol"_L1); };
    box.onNext = [](DemoStepContext context) -> QCoro::Task<> { co_await context.go(u"/peppol/inbox"_s, u"peppol.tabs"_s); };

    DemoStep tabs = peppolTourStep(u"Onglet Reçus"_s,
        u"« Reçus » liste les documents entrants (factures et notes de crédit de vos fournisseurs), « Envoyés » vos propres factures et leur statut sur le réseau. En démo, des documents fictifs sont affichés."_s,
        u"peppol.tabs"_s, DemoPlacement::Auto, 500ms);
    tabs.route = u"/peppol/inbox"_s;
    // Shows the received tab, then resets the demo data, so the steps that follow find the invoice
    // waiting for import even if an earlier run had already imported it.
    tabs.onEnter = [](DemoStepContext context) -> QCoro::Task<> {
        QPointer<PeppolBoxDemoHandle> handle = co_await peppolTourBox(context);
        if (handle)
            handle->setTab(0);
        if (PeppolDemoData* data = peppolTourData(context))
            data->reset();
    };

    DemoStep kpis = peppolTourStep(u"Indicateurs du mois"_s,
        u"Les cartes montrent les documents reçus ce mois, ceux qui attendent leur import, les erreurs réseau et la moyenne des six derniers mois."_s,
        u"peppol.kpis"_s, DemoPlacement::Auto, 250ms);

    // The supplier, the amount and the time are fixed text, so a change to the demo invoice has to
    // be repeated here.
    DemoStep pending = peppolTourStep(u"Une facture en attente"_s,
        u"Opérateur Mobile Démo, 97,00 €, reçue il y a trois heures : la ligne ambrée attend d'être importée en achat. Les colonnes montrent fournisseur, numéro, date, montant et statut."_s,
        u"peppol.row.import"_s, DemoPlacement::Bottom, 250ms);

    DemoStep details = peppolTourStep(u"Les détails"_s,
        u"Le panneau de détails reprend les données du fournisseur, les lignes avec TVA et le total, et l'historique des événements réseau. Les doublons éventuels sont signalés."_s,
        u"peppol.drawer"_s, DemoPlacement::Left, 450ms);
    details.onEnter = [](DemoStepContext context) -> QCoro::Task<> {
        // Held in a QPointer, which turns null if the box is destroyed, and tested before use.
        QPointer<PeppolBoxDemoHandle> handle = co_await peppolTourBox(context);
        if (handle)
            handle->openDrawer(PeppolDemoData::kPendingId); // completes when the drawer closes
        // Waits for the drawer to appear instead of awaiting openDrawer, which would hold the step
        // until the drawer was closed. The drawer has to stay open, as the import step points at a
        // button inside it.
        co_await DemoTargetRegistry::waitFor(u"peppol.drawer"_s, 8000ms);
    };

    // Clicking the drawer's own button or the bubble's "Importer" both lead to an imported row:
    // the first is noticed by isDone, the second runs the import through onNext.
    DemoStep import = peppolTourStep(u"Importer"_s,
        u"L'import crée l'achat avec ses lignes, son PDF et son fournisseur (créé s'il manque). En démo l'appel réseau Peppol est simulé : rien n'est envoyé, et ce qui est créé (marqué « (démo) ») est supprimé en fin de visite."_s,
        u"peppol.drawer.import"_s, DemoPlacement::Left, 250ms);
    import.hint = u"Cliquez sur « Importer », ou utilisez le bouton de cette bulle."_s;
    import.nextLabel = u"Importer"_s;
    import.isDone = peppolTourPendingImported;
    import.onNext = [](DemoStepContext context)->QCoro::Task<> { QPointer<PeppolBoxDemoHandle> handle = co_await peppolTourBox(context);
    // Unlike openDrawer, the import is awaited, so that it has finished before the wait for the
    // imported row begins.
    if (handle)
        co_await handle->importRow(PeppolDemoData::kPendingId);
    // The next two steps both target this row, so it should be on screen before the tour moves on;
    // the wait lasts at most 5 seconds.
    co_await DemoTargetRegistry::waitFor(u"peppol.row.imported"_s, 5000ms);
};

DemoStep confirmation = peppolTourStep(u"Confirmation"_s,
    u"La ligne est passée à « Importé » et porte maintenant la pastille du document créé. Le compteur « En attente » a diminué."_s, u"peppol.row.imported"_s,
    DemoPlacement::Bottom, 600ms);

DemoStep open
    = peppolTourStep(u"Ouvrir le document créé"_s, u"La pastille ouvre l'achat créé : vous pouvez le vérifier, le payer, le transmettre au comptable."_s,
        u"peppol.row.imported"_s, DemoPlacement::Bottom, 250ms);
open.hint = u"Cliquez sur la pastille, ou Suivant."_s;
open.nextLabel = u"Ouvrir"_s;
// Swaps the text when the import left no document id, since the badge then has no purchase to
// open; returning none keeps the step's usual body.
open.bodyFor = [](const DemoStepContext& context) -> std::optional<QString> {
    PeppolDemoData* data = peppolTourData(context);
    if (!data || !data->lastImportedId())
        return u"En production, la pastille ouvre l'achat créé par l'import. Sur ce compte de démonstration la création d'achats est verrouillée : nous ouvrons la liste des achats, où il apparaîtrait."_s;
    return std::nullopt;
};
open.isDone = [](const DemoStepContext& context) { return context.path().startsWith("/documents/purchases"_L1); };
// Takes one of two paths. With an imported id it opens the document through the box and waits for
// its preview. Without one it sets the flag and goes to the list of purchases, and the early
// return keeps it from trying to open a document.
open.onNext = [](DemoStepContext context) -> QCoro::Task<> {
    PeppolDemoData* data = peppolTourData(context);
    if (!data || !data->lastImportedId()) {
        // Without a controller the flag is not stored, and the next step then shows its usual
        // text.
        if (DemoController* controller = context.controller())
            controller->tourState().insert(kPeppolLocalOnly, true);
        co_await context.go(u"/documents/purchases"_s, u"documents.table"_s);
        co_return;
    }
    QPointer<PeppolBoxDemoHandle> handle = co_await peppolTourBox(context);
    if (handle)
        handle->openDocument(PeppolDemoData::kPendingId);
    co_await DemoTargetRegistry::waitFor(u"documents.show.preview"_s, 8000ms);
};

DemoStep purchase = peppolTourStep(u"L'achat importé"_s,
    u"Fournisseur, lignes, TVA et échéance viennent du document Peppol. Le fichier UBL et le PDF sont attachés en production."_s, u"documents.show.preview"_s,
    DemoPlacement::Auto, 600ms);
// On the path without a document the preview does not exist, and the table of purchases is what
// the bubble can attach to.
purchase.fallbackTargets = { u"documents.show.nav"_s, u"documents.table"_s };
purchase.bodyFor = [](const DemoStepContext& context) -> std::optional<QString> {
    DemoController* controller = context.controller();
    // A key that was not set reads as an invalid variant, and toBool turns that into false, so the
    // usual text is the default.
    if (controller && controller->tourState().value(kPeppolLocalOnly).toBool())
        return u"Sur votre compte, l'achat importé apparaît ici, en tête des achats : fournisseur, lignes, TVA et échéance viennent du document Peppol, le fichier UBL et le PDF sont attachés."_s;
    return std::nullopt;
};

// This step only announces the cleanup; the reset itself is in the tour's cleanup handler.
DemoStep cleanup = peppolTourStep(u"Nettoyage"_s,
    u"En terminant, ce que l'import simulé a créé (marqué « (démo) ») est supprimé et la boîte Peppol de démonstration revient à son état initial."_s,
    u"shell.demoBanner"_s, DemoPlacement::Auto, 250ms);
cleanup.nextLabel = u"Terminer et nettoyer"_s;

// The steps are copied into the list, so everything set on them has to be set before this line.
tour.steps = { box, tabs, kpis, pending, details, import, confirmation, open, purchase, cleanup };
return tour;
}

// A tour for looking only: it sets neither writes nor cleanup, and its steps have no handlers.
// Only the first step names a route, as the others point at parts of the same page.
DemoTour peppolBuildBoxTour()
{
    DemoTour tour;
    tour.id = u"peppol-box"_s;
    tour.title = u"Boîte Peppol"_s;
    tour.description = u"Reçus et envoyés, indicateurs, recherche, réglages Peppol et statuts réseau."_s;
    tour.icon = u"fa-solid fa-cubes"_s;
    tour.durationMinutes = 1;
    tour.group = u"Achats"_s;
    DemoStep header
        = peppolTourStep(u"Boîte Peppol"_s, u"Réception et envoi de factures électroniques structurées, obligatoires en Belgique dès 2026 entre entreprises."_s,
            u"peppol.header"_s, DemoPlacement::Auto, 500ms);
    header.route = u"/peppol/inbox"_s;
    DemoStep settings
        = peppolTourStep(u"Réglages Peppol"_s, u"Enregistrement de votre identifiant, import automatique des documents reçus, notifications e-mail."_s,
            u"peppol.settings"_s, DemoPlacement::Auto, 250ms);
    DemoStep search = peppolTourStep(u"Recherche"_s, u"Par nom de fournisseur, numéro de TVA ou numéro de document ; filtres par statut, import et dates."_s,
        u"peppol.search"_s, DemoPlacement::Auto, 250ms);
    DemoStep tabs = peppolTourStep(u"Reçus / Envoyés"_s, u"Les compteurs des deux onglets se mettent à jour en direct (écoute toutes les 8 à 15 secondes)."_s,
        u"peppol.tabs"_s, DemoPlacement::Auto, 250ms);
    DemoStep kpis = peppolTourStep(u"Indicateurs"_s, u"Volume du mois, en attente, erreurs et moyenne : de quoi suivre votre dématérialisation."_s,
        u"peppol.kpis"_s, DemoPlacement::Auto, 250ms);
    kpis.nextLabel = u"Terminer"_s;
    tour.steps = { header, settings, search, tabs, kpis };
    return tour;
}

} // namespace PeppolToursParts
} // namespace

namespace PeppolTours {

const DemoTour& importTour()
{
    // Built on first use and kept for the rest of the run, so the returned reference does not
    // dangle.
    static const DemoTour tour = PeppolToursParts::peppolBuildImportTour();
    return tour;
}

const DemoTour& boxTour()
{
    static const DemoTour tour = PeppolToursParts::peppolBuildBoxTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    // Holds copies of both tours, the import first and the box second.
    static const QList<DemoTour> all { importTour(), boxTour() };
    return all;
}

} // namespace PeppolTours

QList<DemoTour> areaTours_peppol()
{
    return PeppolTours::tours();
}
