/*
 * Keeps the catalogue's entries and the shop's states in memory and derives the page's cards from
 * them. A load sorts and stores the entries; later changes of category, search or pin work on that
 * stored list without a new catalogue request. They meet in rowsChanged, which rebuilds both
 * section models through section(), matches() and cardOf(), so code that changes anything a card
 * shows has to emit it. The class's two coroutines take a guard before they wait and check it
 * before they touch members again.
 */
#include "integrations_page_state.h"

#include "app/demo/demo_controller.h"
#include "app/pages/page_context.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/repositories/integrations_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

// The parameters are taken by value because the coroutine goes on after its caller has returned:
// references could dangle while the dialog is open.
QCoro::Task<> integrationsWebOnly(QPointer<PageContext> context, QString title, std::optional<QString> slug)
{
    if (!context)
        co_return;
    ZvConfirmOptions options;
    options.title = title;
    options.message = u"Cette action n'est pas encore disponible dans l'application. Ouvrir la page sur le web ?"_s;
    options.confirmLabel = u"Ouvrir sur le web"_s;
    options.cancelLabel = u"Annuler"_s;
    options.type = ZvConfirmType::Info;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF08E));
    const bool confirmed = co_await context->confirm(std::move(options));
    // The page may have gone while the dialog was open, so the QPointer is tested again before
    // use.
    if (!confirmed || !context)
        co_return;
    context->openUrl(slug ? integrationWebUrl(*slug) : integrationsWebAddress(u"/integrations"_s));
}

namespace {

/** A section's cards (see `cardOf`), by position: the catalogue may list a slug twice. */
ZvRowsModel* sectionModel(QObject* parent)
{
    return new ZvRowsModel({ "slug", "name", "categoryName", "description", "tags", "moreTags", "image", "typeLabel", "typeIcon", "typeVariant", "version",
                               "state", "pinned", "pinning" },
        QByteArray(), parent);
}

} // namespace

// The handle and both models are children of this object, which frees them.
IntegrationsPageState::IntegrationsPageState(QObject* parent)
    : PageState(parent)
    , m_demoHandle(new IntegrationsDemoHandle(this))
    , m_registration(IntegrationsDemoHandle::handleId)
    , m_external(sectionModel(this))
    , m_internal(sectionModel(this))
{
    m_demoHandle->selectSlot = [this](const QString& slug) { setCategory(slug); };
    // Connected here, before a view can connect, so the models are already up to date when later
    // rowsChanged handlers run: Qt calls slots in connection order.
    connect(this, &IntegrationsPageState::rowsChanged, this, &IntegrationsPageState::refreshSections);
    // A card's "pinning" value comes from the running actions, so a start or end of one must
    // rebuild the cards.
    connect(this, &PageState::actingChanged, this, &IntegrationsPageState::rowsChanged);
}

IntegrationsPageState::~IntegrationsPageState()
{
    // The handle still exists at this point; as a child object it is deleted only later, in
    // QObject's destructor.
    m_registration.clear();
}

void IntegrationsPageState::setInitialCategory(const QString& category)
{
    if (category == m_initialCategory)
        return;
    m_initialCategory = category;
    // Once the page has started, only the stored initial value changes, so a category selected
    // meanwhile is kept.
    if (!started())
        m_category = category;
    Q_EMIT inputsChanged();
    Q_EMIT filtersChanged();
    Q_EMIT rowsChanged();
}

QObject* IntegrationsPageState::demoController() const
{
    return m_demoController;
}

void IntegrationsPageState::setDemoController(QObject* controller)
{
    // An object of another type casts to null and so counts as no controller.
    auto* demo = qobject_cast<DemoController*>(controller);
    if (demo == m_demoController)
        return;
    m_demoController = demo;
    updateRegistration();
    Q_EMIT inputsChanged();
}

void IntegrationsPageState::updateRegistration()
{
    // Called both when the controller changes and when the context is ready, as the two can come
    // in either order; started() tells the registration which case it is.
    m_registration.update(m_demoHandle, m_demoController, started());
}

void IntegrationsPageState::contextReady()
{
    updateRegistration();
    load();
}

void IntegrationsPageState::setCategory(const QString& category)
{
    if (category == m_category)
        return;
    m_category = category;
    Q_EMIT filtersChanged();
    Q_EMIT rowsChanged();
}

void IntegrationsPageState::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT filtersChanged();
    Q_EMIT rowsChanged();
}

QVariantList IntegrationsPageState::chips() const
{
    QVariantList out;
    // The first chip has the empty slug, the same value that matches() reads as "no category
    // filter".
    out.append(QVariantMap {
        { u"slug"_s, QString() }, { u"label"_s, zvTr(u"Toutes les catégories"_s) }, { u"icon"_s, QVariant() }, { u"selected"_s, m_category.isEmpty() } });
    for (const IntegrationChip& chip : kIntegrationChips())
        out.append(QVariantMap {
            { u"slug"_s, chip.slug }, { u"label"_s, chip.label }, { u"icon"_s, QVariant::fromValue(chip.icon) }, { u"selected"_s, chip.slug == m_category } });
    return out;
}

// Both conditions must hold. The category is compared exactly, and an entry without one fails as
// soon as a category is selected. The search is trimmed and ignores case: " CRM " finds "crm"
// inside a name, description, category name or tag. The "#" that cardOf() puts before tags is not
// part of the searched text.
bool IntegrationsPageState::matches(const CatalogIntegration& entry, const QString& category, const QString& search)
{
    if (!category.isEmpty() && (!entry.category || entry.category->slug != category))
        return false;
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    QStringList haystack { entry.name, entry.description.value_or(QString()), entry.category ? entry.category->name : QString() };
    haystack.append(entry.tags);
    return std::any_of(haystack.cbegin(), haystack.cend(), [&needle](const QString& text) { return text.toLower().contains(needle); });
}

QList<CatalogIntegration> IntegrationsPageState::ordered(const QList<CatalogIntegration>& entries)
{
    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < entries.size(); ++i)
        position.insert(entries.at(i).slug, i); // a later entry of the same slug overwrites the position
    QList<CatalogIntegration> out = entries;
    // Slugs outside the display order all share rank 1000, so the position decides among them.
    // With unranked slugs a, b, a the positions are a=2 and b=1, which gives b, a, a; the stable
    // sort leaves the two equal entries in their original order.
    std::stable_sort(out.begin(), out.end(), [&position](const CatalogIntegration& a, const CatalogIntegration& b) {
        const int ra = integrationWebRank(a.slug);
        const int rb = integrationWebRank(b.slug);
        if (ra != rb)
            return ra < rb;
        return position.value(a.slug) < position.value(b.slug);
    });
    return out;
}

int IntegrationsPageState::gridColumns(qreal width)
{
    if (width >= 1180)
        return 4;
    if (width >= 880)
        return 3;
    if (width >= 560)
        return 2;
    return 1;
}

QVariantMap IntegrationsPageState::cardOf(const CatalogIntegration& entry) const
{
    const QString description = entry.description.value_or(QString()).trimmed();
    const IntegrationTypeBadge badge = integrationTypeBadge(entry.type);
    QStringList tags;
    // At most three tags are shown and the rest are counted: five tags give three and "+2",
    // exactly three give an empty "moreTags".
    for (qsizetype i = 0; i < std::min<qsizetype>(3, entry.tags.size()); ++i)
        tags.append(u'#' + entry.tags.at(i));
    return {
        { u"slug"_s, entry.slug },
        { u"name"_s, entry.name },
        { u"categoryName"_s, entry.category ? entry.category->name : QString() },
        { u"description"_s, description.isEmpty() ? zvTr(u"Aucune description disponible."_s) : description },
        { u"tags"_s, tags },
        { u"moreTags"_s, entry.tags.size() > 3 ? u"+%1"_s.arg(entry.tags.size() - 3) : QString() },
        { u"image"_s, entry.image.value_or(QString()) },
        { u"typeLabel"_s, badge.label },
        { u"typeIcon"_s, QVariant::fromValue(badge.icon) },
        { u"typeVariant"_s, badge.variant },
        { u"version"_s, integrationVersion(entry.slug) },
        { u"state"_s, int(m_states.of(entry.slug)) },
        { u"pinned"_s, entry.pinned },
        { u"pinning"_s, isPinning(entry.slug) },
    };
}

void IntegrationsPageState::refreshSections()
{
    m_external->replace(section(false));
    m_internal->replace(section(true));
}

QVariantList IntegrationsPageState::section(bool internal) const
{
    QVariantList out;
    // Entries of an earlier load stay in m_entries during a reload or after an error, but they are
    // not shown then.
    if (loading() || hasError())
        return out;
    for (const CatalogIntegration& entry : m_entries) {
        // Just the exact type "internal" goes to the internal section; an absent or other type
        // counts as external, so each matching entry lands in one section.
        if ((entry.type.value_or(QString()) == "internal"_L1) == internal && matches(entry, m_category, m_search))
            out.append(cardOf(entry));
    }
    return out;
}

QString IntegrationsPageState::emptyTitle() const
{
    // A search of spaces alone counts as none, as in matches().
    return m_search.trimmed().isEmpty() ? zvTr(u"Aucun connecteur externe dans cette catégorie."_s) : zvTr(u"Aucun résultat"_s);
}

QString IntegrationsPageState::emptyMessage() const
{
    return m_search.trimmed().isEmpty() ? QString() : zvTr(u"Essayez d'autres filtres ou termes de recherche."_s);
}

void IntegrationsPageState::load()
{
    doLoad();
}

QCoro::Task<> IntegrationsPageState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // A QCoro task starts when it is called, so the load is already under way when the guard is
    // taken and the signals go out below. The language code is read anew on each call, which is
    // how retranslate() gets the new texts. From here on the local name hides the loading()
    // method.
    QCoro::Task<std::optional<IntegrationsCatalogView>> loading
        = PageState::load(IntegrationsCatalogView::load(repositories, context()->i18n().code()), zvTr(u"Impossible de charger les intégrations."_s));
    const Guard current = currentGeneration();
    Q_EMIT stateChanged();
    Q_EMIT rowsChanged();
    std::optional<IntegrationsCatalogView> answer = co_await std::move(loading);
    // An outdated answer is dropped here, before it can overwrite the entries of a newer load.
    if (!current)
        co_return;
    if (!answer && !hasError())
        co_return; // a 401 ended the session: the page stays as it is while the router leaves
    if (answer) {
        m_entries = ordered(answer->catalog.integrations);
        m_states = std::move(answer->states);
    }
    // Reached after an error as well, with the old entries kept; loaded() therefore means that the
    // load ended, not that it succeeded.
    Q_EMIT stateChanged();
    Q_EMIT rowsChanged();
    Q_EMIT loaded();
}

void IntegrationsPageState::togglePin(const QString& slug)
{
    // A second request for the same slug is ignored while the first runs; other slugs have their
    // own action name and are not held up.
    if (isPinning(slug))
        return;
    doTogglePin(slug);
}

QCoro::Task<> IntegrationsPageState::doTogglePin(QString slug)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    // The lambda copies the slug, and the result is the pin state the repository reports, not a
    // local inversion; it is empty when the action gave none.
    const std::optional<bool> pinned
        = co_await act([repositories, slug] { return repositories->integrations.togglePin(slug); }, QString(), { .name = pinAction(slug) });
    if (!guard)
        co_return;
    if (pinned) {
        // Written into the list held now, so it survives a reload that ended meanwhile.
        for (CatalogIntegration& entry : m_entries) {
            // The loop does not stop at the first match, so entries that share a slug keep the
            // same flag.
            if (entry.slug == slug)
                entry.pinned = *pinned;
        }
        toast(*pinned ? zvTr(u"Épinglée à la barre latérale"_s) : zvTr(u"Retirée de la barre latérale"_s), ZvToasts::Success);
    }
    // Sent without a result too, so a listener for pinDone is also told about a toggle that
    // changed nothing.
    Q_EMIT rowsChanged();
    Q_EMIT pinDone(slug);
}

QString IntegrationsPageState::pinAction(const QString& slug)
{
    return u"pin:"_s + slug;
}

void IntegrationsPageState::webOnly(const QString& title, const QString& slug)
{
    // An empty slug becomes nullopt, which selects the catalogue address instead of an
    // integration's page. The task is not awaited.
    integrationsWebOnly(context(), title, slug.isEmpty() ? std::nullopt : std::optional<QString>(slug));
}

#include "moc_integrations_page_state.cpp"
