// The reports' guided tour: the reports page (header, period, key figures, turnover, VAT tables) then the income
// statement (its exports and its four cards). It only reads.
#include "app/demo/tour_model.h"
#include "build_config.h"

#include "core/i18n.h"
#include "core/web_base.h"

#include <QList>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
namespace ReportsToursHelpers {

const QString kReports = u"/reports"_s;
// The tour's last two steps use this as their route and the hook on the tables step compares the
// current path with it, so one constant keeps the two in agreement.
const QString kIncome = u"/reports/income-statement"_s;

QString webHost()
{
    // QUrl finds a host only behind a scheme or a double slash. A setting written as a bare host
    // name parses as a path and has an empty host, so the whole setting is shown instead of a gap
    // in the sentence.
    const QUrl url(WebBase::url());
    return url.host().isEmpty() ? WebBase::url() : url.host();
}

// Takes its strings by value and moves them into the step, so the literals below are not copied
// twice. Each step built here gets the same 250 ms delay; one that needs a hook is changed by the
// caller afterwards.
DemoStep reportsStep(QString title, QString body, QString target, QStringList fallbacks, QString route, DemoPlacement::Value placement)
{
    DemoStep step;
    step.title = std::move(title);
    step.body = std::move(body);
    step.target = std::move(target);
    step.fallbackTargets = std::move(fallbacks);
    step.route = std::move(route);
    step.placement = placement;
    step.delay = 250ms;
    return step;
}

} // namespace ReportsToursHelpers
} // namespace

/** The path of a tour location, without its query or fragment. */
QString reportsTourPath(const QString& location)
{
    // Lets a location that carries a query still match a plain route constant: "/reports?x=1"
    // gives "/reports".
    return QUrl(location).path();
}

// Builds the tour afresh at each call and returns a list of one. The two steps that carry a hook
// are prepared first as named variables, because the step list copies them: a hook set after that
// copy would not reach the tour.
QList<DemoTour> areaTours_reports()
{
    using namespace ReportsToursHelpers;
    DemoStep tables = reportsStep(u"Tableaux détaillés"_s,
        u"Chaque tableau liste les documents de la période avec HT, TVA et TTC, et peut s'exporter. La démo ne télécharge rien. Si un tableau est vide, vos documents y apparaîtront dès la première facture."_s,
        u"reports.vat"_s, { u"reports.transactions"_s, u"reports.header"_s }, kReports, DemoPlacement::Top);
    // Leaving this step moves the tour from the reports page to the income statement. When the
    // user is already there, even with a query in the location, nothing is opened again.
    tables.onNext = [](DemoStepContext context) -> QCoro::Task<> {
        if (reportsTourPath(context.location()) != kIncome)
            co_await context.go(kIncome, u"reports.income.header"_s);
    };

    // The host name of the web front end is a build setting: the sentence is translated, the host added behind it.
    const QString resultsBody
        = u"Quatre cartes : chiffre d'affaires, marge brute, résultat d'exploitation et résultat net. Le calcul complet est fait par le serveur : pour l'instant, les montants se consultent sur"_s;
    DemoStep results = reportsStep(
        u"Du chiffre d'affaires au résultat net"_s, resultsBody, u"reports.income.kpis"_s, { u"reports.income.header"_s }, kIncome, DemoPlacement::Auto);
    // The text is put together when the step asks for it, so it follows the language of that
    // moment. The lambda holds its own copy of the sentence since it outlives this function.
    results.bodyFor = [resultsBody](const DemoStepContext&) -> std::optional<QString> {
        return zvTr(resultsBody) + u' ' + webHost() + zvTr(u", comme l'indique le bandeau."_s);
    };

    DemoTour tour;
    tour.id = u"reports_overview"_s;
    tour.title = u"Rapports et compte de résultat"_s;
    tour.description = u"Période d'analyse, TVA, chiffre d'affaires, tableaux exportables, puis le compte de résultat."_s;
    tour.icon = u"fa-solid fa-chart-simple"_s;
    tour.durationMinutes = 3;
    tour.group = u"Gestion"_s;
    // Holds as long as no hook does more than navigate or compose text, as the two above do.
    tour.writes = false;
    // The order matters: the steps on the reports page come first, the tables step with its
    // navigation closes them, and the income statement steps follow.
    tour.steps = {
        reportsStep(u"Vos rapports"_s, u"Cette page résume l'activité sur une période : TVA, chiffre d'affaires, transactions et stock."_s, u"reports.header"_s,
            {}, kReports, DemoPlacement::Bottom),
        reportsStep(u"Choisissez la période"_s,
            u"Le bouton « Période » propose des raccourcis (ce mois, le mois dernier, cette année) ou des dates libres. Tous les blocs de la page se recalculent."_s,
            u"reports.period"_s, { u"reports.header"_s }, kReports, DemoPlacement::Bottom),
        reportsStep(u"Les indicateurs clés"_s,
            u"TVA collectée, TVA déductible, TVA nette et transactions de la période. En franchise de TVA, une carte suit votre chiffre d'affaires par rapport au seuil."_s,
            u"reports.kpis"_s, { u"reports.header"_s }, kReports, DemoPlacement::Auto),
        reportsStep(u"Chiffre d'affaires"_s,
            u"Le graphique se lit par « Ce mois », « Mois » ou « Année ». Sans vente sur la période, il reste simplement à zéro."_s, u"reports.turnover"_s,
            { u"reports.kpis"_s, u"reports.header"_s }, kReports, DemoPlacement::Auto),
        tables,
        reportsStep(u"Compte de résultat"_s,
            u"Même sélecteur « Période » ici. Les pastilles « Générer la situation actuelle » et « Générer le bilan provisoire » et les exports CSV, Excel et PDF de l'en-tête se trouvent à côté."_s,
            u"reports.income.exports"_s, { u"reports.income.header"_s }, kIncome, DemoPlacement::Bottom),
        results,
    };
    return { tour };
}
