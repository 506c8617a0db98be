/*
 * Describes the guided tour of the tax estimation page and hands it to the application as a
 * one-entry list. The tour is plain data, built on first request and then kept for the life of the
 * program. The area function at the end returns the list that wraps it.
 */
#include "tax_estimation_tours.h"

#include "app/pages/schedule/schedule_tour_step.h"

using namespace Qt::StringLiterals;

namespace {

// Fixes the route, so that each step of this tour belongs to the same page; the strings are taken
// by value and moved on.
DemoStep taxTourStep(QString title, QString body, QString target, QStringList fallbacks, DemoPlacement::Value placement, bool interactive)
{
    return schedTourStep(u"/tax-estimation"_s, std::move(title), std::move(body), std::move(target), std::move(fallbacks), placement, interactive);
}

DemoTour buildTaxEstimationTour()
{
    DemoTour tour;
    tour.id = u"tax_estimation"_s;
    tour.title = u"Estimer son impôt annuel"_s;
    tour.description = u"Documents de revenus, indicateurs, liste des estimations et versements anticipés. La visite ne crée aucune estimation."_s;
    tour.icon = u"fa-solid fa-calculator"_s;
    tour.durationMinutes = 2;
    tour.group = u"TVA et fiscalité"_s;
    // Only the step on the four figures passes true for `interactive`. The steps on the upload
    // area and the create button pass false, and their texts promise that the tour uploads and
    // creates nothing, so change text and flag together. The create step names the header, target
    // of the first step, as its fallback.
    tour.steps = {
        taxTourStep(u"Estimation fiscale"_s, u"Cette page estime votre impôt annuel et suit vos versements anticipés."_s, u"taxEstimation.header"_s, {},
            DemoPlacement::Bottom, false),
        taxTourStep(u"Documents de revenus"_s,
            u"Déposez ici vos fiches de paie et relevés en PDF, JPG ou PNG. La détection intelligente les lit et les ajoute à l'estimation concernée. La visite ne dépose aucun fichier."_s,
            u"taxEstimation.incomeDocs"_s, {}, DemoPlacement::Auto, false),
        taxTourStep(u"Quatre indicateurs pour l'année"_s,
            u"Impôt estimé, reste à payer après précompte et versements anticipés, trimestres déjà payés et provision mensuelle recommandée. Sans estimation, ils restent à zéro."_s,
            u"taxEstimation.kpis"_s, {}, DemoPlacement::Auto, true),
        taxTourStep(u"Vos estimations"_s,
            u"Ici apparaîtront vos estimations, une ligne par année : revenu imposable, impôt estimé, taux effectif, déjà payé, reste et statut. Un clic sur une ligne ouvre son détail."_s,
            u"taxEstimation.table"_s, {}, DemoPlacement::Top, false),
        taxTourStep(u"Nouvelle estimation"_s,
            u"Ce bouton ouvre un assistant : année fiscale, type d'activité (indépendant principal ou complémentaire), puis vos revenus. La visite ne l'ouvre pas et ne crée rien."_s,
            u"taxEstimation.create"_s, { u"taxEstimation.header"_s }, DemoPlacement::Bottom, false),
        taxTourStep(u"Dossiers de revenus"_s,
            u"Tous vos documents de revenus sont classés par dossier : salaires, mutuelle, primes. Vous pouvez ajouter vos propres dossiers."_s,
            u"taxEstimation.folders"_s, {}, DemoPlacement::Top, false),
    };
    return tour;
}

} // namespace

namespace TaxEstimationTours {

const DemoTour& taxEstimationTour()
{
    // A local static is initialised once, even with concurrent first calls, and the returned
    // reference stays valid until the program ends.
    static const DemoTour tour = buildTaxEstimationTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    // The list holds a copy of the tour, so match tours by `id` and not by address.
    static const QList<DemoTour> all { taxEstimationTour() };
    return all;
}

} // namespace TaxEstimationTours

QList<DemoTour> areaTours_tax_estimation()
{
    return TaxEstimationTours::tours();
}
