/*
 * Groups the demo tours for the launcher, filters them by a search text and passes the user's
 * actions on to the controller. Each change of query, tours or controller ends in `changed`, which
 * rebuilds the group rows from scratch. Actions that need the controller do nothing without one,
 * and the list still shows, with no tour marked as seen or running.
 */
#include "demo_launcher_state.h"

#include "app/demo/tour_registry.h"
#include "core/i18n.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimer>
#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace DemoLauncherTables {

// Folds narrower labels into the fixed groups: a tour labelled "Clients" is listed under "Ventes".
const QHash<QString, QString>& groupAliases()
{
    static const QHash<QString, QString> table {
        { u"Clients"_s, u"Ventes"_s },
        { u"Documents"_s, u"Ventes"_s },
        { u"Facturation"_s, u"Ventes"_s },
        { u"Fournisseurs"_s, u"Achats"_s },
        { u"Banque"_s, u"Banque et trésorerie"_s },
        { u"TVA"_s, u"TVA et fiscalité"_s },
    };
    return table;
}

// Keyed by tour id, and consulted by `groupOf` only when the tour's label is neither a fixed group
// nor an alias.
const QHash<QString, QString>& tourGroups()
{
    static const QHash<QString, QString> table {
        { u"bank-sync"_s, u"Banque et trésorerie"_s },
        { u"transactions"_s, u"Banque et trésorerie"_s },
        { u"peppol-box"_s, u"Achats"_s },
        { u"dashboard"_s, u"Gestion"_s },
        { u"settings"_s, u"Paramètres"_s },
    };
    return table;
}

// The keys have to match the labels of `fixedGroups` exactly; another label gets the compass icon
// in `groupRows`.
const QHash<QString, QString>& groupIcons()
{
    static const QHash<QString, QString> table {
        { u"Ventes"_s, u"fa-solid fa-file-invoice-dollar"_s },
        { u"Achats"_s, u"fa-solid fa-cart-shopping"_s },
        { u"Banque et trésorerie"_s, u"fa-solid fa-building-columns"_s },
        { u"TVA et fiscalité"_s, u"fa-solid fa-percent"_s },
        { u"Gestion"_s, u"fa-solid fa-chart-pie"_s },
        { u"Paramètres"_s, u"fa-solid fa-gear"_s },
    };
    return table;
}

} // namespace DemoLauncherTables

DemoLauncherState::DemoLauncherState(QObject* parent)
    : PageState(parent)
    , m_tours(DemoTourRegistry::available())
{
    // Everything the groups show changes with `changed` (query, tours, the controller's marks): they follow it first.
    connect(this, &DemoLauncherState::changed, this, [this] { m_groups->replace(groupRows()); });
    // No signal has been emitted yet, so the first rows are filled here.
    m_groups->replace(groupRows());
}

void DemoLauncherState::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    Q_EMIT changed();
}

void DemoLauncherState::setTours(QList<DemoTour> tours)
{
    m_tours = std::move(tours);
    Q_EMIT changed();
}

void DemoLauncherState::setController(DemoController* controller)
{
    if (m_controller == controller)
        return;
    disconnect(m_controllerConnection);
    m_controller = controller;
    if (controller)
        m_controllerConnection = connect(controller, &DemoController::changed, this, &DemoLauncherState::changed);
    Q_EMIT changed();
}

int DemoLauncherState::done() const
{
    if (!m_controller)
        return 0;
    return int(std::count_if(m_tours.cbegin(), m_tours.cend(), [this](const DemoTour& tour) { return m_controller->isSeen(tour.id); }));
}

bool DemoLauncherState::startPendingTour(int delayMs)
{
    if (!m_controller)
        return false;
    const std::optional<DemoTour> tour = DemoTourRegistry::byIdIn(m_tours, m_controller->takePendingTourId());
    if (!tour)
        return false;
    // The controller is the timer's context, so the call is dropped if it is destroyed during the
    // delay. The tour is captured by value and the page is not captured, so neither a new tour
    // list nor the page's end affects the start.
    QTimer::singleShot(delayMs, m_controller, [controller = m_controller, tour = *tour] { controller->startTourAsync(tour); });
    return true;
}

void DemoLauncherState::resetDemoData()
{
    if (m_busy || !m_controller)
        return;
    // The returned task is not awaited: a QCoro task starts at once and runs on after its handle
    // is dropped.
    runReset();
}

QCoro::Task<> DemoLauncherState::runReset()
{
    const Guard alive = guard();
    // Set before the first suspension, so a second request made while the reset runs is turned
    // away by `resetDemoData`.
    m_busy = true;
    Q_EMIT changed();
    const int count = co_await m_controller->resetDemoData();
    // The page may have been destroyed during the wait, so its members must not be touched before
    // this check.
    if (!alive)
        co_return;
    m_busy = false;
    Q_EMIT changed();
    toast(count != 0 ? zvTr(u"{n} élément(s) de démo supprimé(s)."_s, { { u"n"_s, QString::number(count) } }) : zvTr(u"Aucune donnée de démo à supprimer."_s),
        ZvToasts::Success);
}

void DemoLauncherState::resetSeen()
{
    if (m_controller)
        m_controller->resetSeen();
}

void DemoLauncherState::exitDemo()
{
    if (m_controller)
        m_controller->exitDemo();
}

const QStringList& DemoLauncherState::fixedGroups()
{
    static const QStringList labels { u"Ventes"_s, u"Achats"_s, u"Banque et trésorerie"_s, u"TVA et fiscalité"_s, u"Gestion"_s, u"Paramètres"_s };
    return labels;
}

// Lowercases and strips accents, so that "Trésorerie" and "tresorerie" compare equal. The two
// strings are matched by position and must keep the same length; ligatures become one letter, so
// "œ" turns into "o".
QString DemoLauncherState::foldText(const QString& text)
{
    static const QString from = u"àâäáãåçéèêëíìîïñóòôöõúùûüýÿœæ"_s;
    static const QString to = u"aaaaaaceeeeiiiinooooouuuuyyoa"_s;
    QString folded = text.toLower();
    for (QChar& c : folded) {
        const qsizetype at = from.indexOf(c);
        if (at >= 0)
            c = to.at(at);
    }
    return folded;
}

// The first match wins: a fixed label, then an alias, then the tour's id. An unknown label such as
// "Divers" becomes a group of its own, and a blank one goes to "Autres".
QString DemoLauncherState::groupOf(const DemoTour& tour)
{
    const QString label = tour.group.trimmed();
    if (fixedGroups().contains(label))
        return label;
    if (const auto it = DemoLauncherTables::groupAliases().constFind(label); it != DemoLauncherTables::groupAliases().cend())
        return it.value();
    if (const auto it = DemoLauncherTables::tourGroups().constFind(tour.id); it != DemoLauncherTables::tourGroups().cend())
        return it.value();
    return label.isEmpty() ? u"Autres"_s : label;
}

// Each word of the query has to occur somewhere in the tour's texts, in any order and also inside
// words. A blank query matches every tour.
bool DemoLauncherState::matches(const DemoTour& tour, const QString& query)
{
    static const QRegularExpression spaces(u"\\s+"_s);
    const QStringList pieces = foldText(query).split(spaces, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return true;
    const QString group = groupOf(tour);
    // Both the source and the translated texts are searched, so a word in either language finds
    // the tour.
    const QString searched
        = foldText(QStringList { tour.title, zvTr(tour.title), tour.description, zvTr(tour.description), tour.group, group, zvTr(group) }.join(u' '));
    return std::all_of(pieces.cbegin(), pieces.cend(), [&](const QString& piece) { return searched.contains(piece); });
}

int DemoLauncherState::columnsFor(qreal width)
{
    return width >= 1000 ? 3 : width >= 640 ? 2 : 1;
}

// Starts from the fixed order and appends other groups as they first appear among the matching
// tours. Groups left without a match are skipped, so a search hides their headings too.
QVariantList DemoLauncherState::groupRows() const
{
    QStringList order = fixedGroups();
    QHash<QString, QVariantList> byGroup;
    for (const DemoTour& tour : m_tours) {
        if (!matches(tour, m_query))
            continue;
        const QString group = groupOf(tour);
        if (!order.contains(group))
            order.append(group);
        byGroup[group].append(QVariantMap {
            { u"id"_s, tour.id },
            { u"title"_s, tour.title },
            { u"description"_s, tour.description },
            { u"icon"_s, tour.icon },
            { u"steps"_s, int(tour.steps.size()) },
            { u"durationMinutes"_s, tour.durationMinutes },
            { u"writes"_s, tour.writes },
            { u"seen"_s, m_controller && m_controller->isSeen(tour.id) },
            { u"running"_s, m_controller && m_controller->tourId() == tour.id },
        });
    }
    QVariantList shown;
    for (const QString& label : std::as_const(order)) {
        const QVariantList tours = byGroup.value(label);
        if (tours.isEmpty())
            continue;
        shown.append(QVariantMap {
            { u"label"_s, label },
            { u"icon"_s, DemoLauncherTables::groupIcons().value(label, u"fa-regular fa-compass"_s) },
            { u"tours"_s, tours },
        });
    }
    return shown;
}

bool DemoLauncherState::startTour(const QString& id)
{
    const std::optional<DemoTour> tour = DemoTourRegistry::byIdIn(m_tours, id);
    if (!tour)
        return false;
    if (m_controller)
        m_controller->startTourAsync(*tour);
    // Emitted for a known tour even when there is no controller to start it; an unknown id returns
    // earlier without a signal.
    Q_EMIT tourRequested(id);
    return true;
}

#include "moc_demo_launcher_state.cpp"
