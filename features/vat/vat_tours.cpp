/*
 * Defines the guided tour of the VAT periods page and hands it to the tour registry. The data is
 * built once, on first use: areaTours_vat() asks tours(), which asks vatOverviewTour(), which
 * calls the builder. Steps find their place on the page through target names such as
 * "vat.firstCard", so those strings have to match the names the page uses.
 */
#include "vat_tours.h"

#include "app/pages/schedule/schedule_tour_step.h"

using namespace Qt::StringLiterals;

namespace {

// Gives each step of this tour the "/vat" route, so the builder can't send one to another page.
// The texts are taken by value and moved on.
DemoStep vatTourStep(QString title, QString body, QString target, QStringList fallbacks, DemoPlacement::Value placement, bool interactive)
{
    return schedTourStep(u"/vat"_s, std::move(title), std::move(body), std::move(target), std::move(fallbacks), placement, interactive);
}

DemoTour buildVatOverviewTour()
{
    // The last three steps point at the first card and name the grid as their fallback target.
    const QString card = u"vat.firstCard"_s;
    const QStringList grid { u"vat.grid"_s };
    DemoTour tour;
    tour.id = u"vat_overview"_s;
    tour.title = u"Suivre ses déclarations TVA"_s;
    tour.description
        = u"Périodes, statuts, montants à payer ou à récupérer et gestes à faire chaque trimestre ou chaque mois. Rien n'est soumis pendant la visite."_s;
    tour.icon = u"fa-regular fa-file-lines"_s;
    tour.durationMinutes = 2;
    tour.group = u"TVA et fiscalité"_s;
    // The list order is the order of the story: the page, its filters, the limits of the service,
    // then the cards. Just the first two steps are interactive; those that talk about submitting
    // and paying pass false, in line with the promise in the description that nothing is
    // submitted.
    tour.steps = {
        vatTourStep(u"Vos déclarations TVA"_s,
            u"Cette page suit vos périodes de TVA, trimestrielles ou mensuelles selon votre régime. Les trois compteurs indiquent combien de périodes sont « Non soumises », « Soumises » et « Payées »."_s,
            u"vat.header"_s, {}, DemoPlacement::Bottom, true),
        vatTourStep(u"Filtrer par statut et par année"_s,
            u"Les puces affichent toutes les périodes ou un seul statut. Le menu calendrier limite la liste à une année et « Réinitialiser » efface les filtres."_s,
            u"vat.filters"_s, {}, DemoPlacement::Bottom, true),
        vatTourStep(u"Un suivi, pas un dépôt officiel"_s,
            u"Orvantis ne transmet aucune déclaration au SPF Finances. Le dépôt officiel se fait sur Intervat, accessible par le bouton « Aller sur Intervat »."_s,
            u"vat.infoBanner"_s, {}, DemoPlacement::Auto, false),
        vatTourStep(u"Une carte par période"_s,
            u"Ici apparaissent vos périodes. Chaque carte donne la TVA collectée, la TVA déductible, le montant à payer ou à récupérer et l'échéance."_s, card,
            grid, DemoPlacement::Top, false),
        vatTourStep(u"Le détail d'une période"_s,
            u"Le bouton « Voir » ouvre le détail : factures de vente et achats repris dans la période, totaux HT, TVA et TTC, acomptes, notes et paiement. « Recalculer » actualise les montants."_s,
            card, grid, DemoPlacement::Top, false),
        vatTourStep(u"Chaque trimestre ou chaque mois"_s,
            u"Vérifiez les montants, déposez sur Intervat, puis utilisez « Soumettre » et « Marquer payée » pour tenir votre suivi à jour. Dans cette visite, ces actions sont seulement présentées : rien n'est soumis ni payé."_s,
            card, grid, DemoPlacement::Top, false),
    };
    return tour;
}

} // namespace

namespace VatTours {

const DemoTour& vatOverviewTour()
{
    // A local static is initialised once, even with concurrent first calls, and the returned
    // reference stays valid until the program's static objects are destroyed.
    static const DemoTour tour = buildVatOverviewTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    // The list holds its own copy of the tour, not a reference to the static above.
    static const QList<DemoTour> all { vatOverviewTour() };
    return all;
}

} // namespace VatTours

QList<DemoTour> areaTours_vat()
{
    // Returned by value, yet QList shares its data implicitly: the copy is cheap, and a caller
    // that changes it detaches from the static list.
    return VatTours::tours();
}
