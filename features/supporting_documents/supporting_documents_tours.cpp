/*
 * Builds the guided tour of the supporting documents page and hands it to callers. A local helper
 * packs each step's texts, target and timing into a DemoStep, and the builder lines up the steps
 * in the order they are declared. The accessors keep the tour and the list in function-local
 * statics, so the first call builds them and later calls reuse them.
 */
#include "supporting_documents_tours.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

DemoStep sdStep(QString title, QString body, QString target, QStringList fallbacks, std::optional<QString> route, std::chrono::milliseconds delay)
{
    DemoStep step;
    step.title = std::move(title);
    step.body = std::move(body);
    step.target = std::move(target);
    step.fallbackTargets = std::move(fallbacks);
    step.route = std::move(route);
    step.placement = DemoPlacement::Auto;
    step.delay = delay;
    return step;
}

DemoTour buildSupportingDocumentsTour()
{
    // Fallback target of the later steps. The opening step points at this target itself and so
    // gets an empty list.
    const QStringList kpis { u"supportingDocs.kpis"_s };
    DemoTour tour;
    tour.id = u"supporting_documents"_s;
    tour.title = u"Pièces justificatives"_s;
    tour.description
        = u"Les justificatifs hors factures : cotisations sociales, compte spécial TVA, amendes, comptes courants. Rien n'est importé ni supprimé."_s;
    tour.icon = u"fa-regular fa-folder-open"_s;
    tour.durationMinutes = 2;
    tour.group = u"Banque et trésorerie"_s;
    // Only the first step carries a route and the longer 500 ms delay; the others pass nullopt and
    // 250 ms.
    tour.steps = {
        sdStep(u"Vos justificatifs en un coup d'œil"_s,
            u"Cette page range les justificatifs qui ne sont pas des factures : cotisations sociales, compte spécial TVA, amendes. Quatre compteurs : « Pièces », « Total des pièces », « Créance compte courant » et « À affecter ». La mention « Version web » indique un chiffre à consulter sur le web."_s,
            u"supportingDocs.kpis"_s, {}, u"/supporting-documents"_s, 500ms),
        sdStep(u"Importer une pièce"_s,
            u"Le bouton « Importer une pièce » ajoute un PDF et le relie à une transaction bancaire. La visite n'ouvre pas la fenêtre et n'importe aucun fichier."_s,
            u"supportingDocs.upload"_s, kpis, std::nullopt, 250ms),
        sdStep(u"Comptes courants"_s,
            u"Ici apparaissent les comptes courants avec leur contrepartie et leur solde : ce que l'entreprise avance à un dirigeant ou à un tiers. « Nouveau compte courant » en ajoute un."_s,
            u"supportingDocs.accounts"_s, kpis, std::nullopt, 250ms),
        sdStep(u"La liste des pièces"_s,
            u"Ici apparaîtront vos pièces : date, libellé, catégorie, contrepartie, transaction liée et montant. La recherche et le filtre de catégorie affinent la liste. Tant qu'elle est vide, un rappel propose d'importer une pièce."_s,
            u"supportingDocs.list"_s, kpis, std::nullopt, 250ms),
        sdStep(u"Lier, consulter, supprimer"_s,
            u"Sur chaque pièce, « Lier une transaction » la rattache à un mouvement bancaire, l'icône PDF ouvre le fichier et la corbeille la supprime après confirmation. La visite s'arrête ici sans rien modifier."_s,
            u"supportingDocs.list"_s, kpis, std::nullopt, 250ms),
    };
    // Must follow the assignment above: it replaces the whole list, and last() needs a non-empty
    // one.
    tour.steps.last().nextLabel = u"Terminer"_s;
    return tour;
}

} // namespace

namespace SupportingDocumentsTours {

const DemoTour& supportingDocumentsTour()
{
    // Initialised once, even with concurrent first callers; the returned reference stays valid
    // until static destruction.
    static const DemoTour tour = buildSupportingDocumentsTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    // The list holds its own copy of the tour; calling the accessor here guarantees the tour is
    // built first.
    static const QList<DemoTour> all { supportingDocumentsTour() };
    return all;
}

} // namespace SupportingDocumentsTours

QList<DemoTour> areaTours_supporting_documents()
{
    return SupportingDocumentsTours::tours();
}
