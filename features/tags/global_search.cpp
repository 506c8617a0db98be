/*
 * Searches products, customers, suppliers, documents and tagged items for one text and shows them
 * grouped by kind. changeQuery() parses the text, starts a new generation and calls search(),
 * which first reads the tags, then sends its requests in parallel. They collect items and failures
 * in a shared Sink, where Results keeps one entry per kind and id, and a second round fills in
 * missing tags. The outcome reaches the panel only when no newer query has started. A text
 * starting with # searches by tag alone. The tour drives the same panel through a small handle.
 */
#include "global_search.h"

#include "app/demo/demo_controller.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/document_type.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QUrl>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace GlobalSearch {

// groupsValue() walks this list, so it fixes the order on screen whatever order the answers came
// in; a kind absent from it gets no group.
const QList<TaggableType>& groupOrder()
{
    static const QList<TaggableType> order { TaggableType::product, TaggableType::customer, TaggableType::supplier, TaggableType::document,
        TaggableType::cloudFile };
    return order;
}

namespace {

/** The text when it holds something other than spaces. */
std::optional<QString> filled(const std::optional<QString>& text)
{
    if (text && !text->trimmed().isEmpty())
        return text;
    return std::nullopt;
}

// The needle must already be in lower case, as only the fields are lowered here. Fields without a
// value are skipped.
bool anyContains(std::initializer_list<std::optional<QString>> fields, const QString& needle)
{
    for (const std::optional<QString>& field : fields) {
        if (field && field->toLower().contains(needle))
            return true;
    }
    return false;
}

} // namespace

// The subtitle is the first non-blank of reference and product code, then a fixed text, so a
// product always has one.
TaggedItem itemOf(const Product& product)
{
    TaggedItem item;
    item.type = TaggableType::product;
    item.id = product.id;
    item.title = product.name;
    item.subtitle = filled(product.reference).value_or(filled(product.productCode).value_or(zvTr(u"Sans référence"_s)));
    item.tags = Tag::ofRaw(product.raw);
    item.raw = product.raw;
    return item;
}

// Falls from email to phone to city, skipping blank values, and leaves the subtitle without a
// value when all three are blank.
TaggedItem itemOf(const Customer& customer)
{
    TaggedItem item;
    item.type = TaggableType::customer;
    item.id = customer.id;
    item.title = customer.displayName;
    item.subtitle = filled(customer.defaultEmail);
    if (!item.subtitle)
        item.subtitle = filled(customer.defaultPhone);
    if (!item.subtitle)
        item.subtitle = filled(customer.city);
    item.tags = Tag::ofRaw(customer.raw);
    item.raw = customer.raw;
    return item;
}

TaggedItem itemOf(const Supplier& supplier)
{
    TaggedItem item;
    item.type = TaggableType::supplier;
    item.id = supplier.id;
    item.title = supplier.displayName;
    item.subtitle = filled(supplier.email);
    if (!item.subtitle)
        item.subtitle = filled(supplier.phone);
    if (!item.subtitle)
        item.subtitle = filled(supplier.city);
    item.tags = Tag::ofRaw(supplier.raw);
    item.raw = supplier.raw;
    return item;
}

// A blank number gets a fixed title. With a party the subtitle reads as its name, " - " and the
// total; without one it is the total alone. The document type stays unset when no route matches.
TaggedItem itemOf(const DocumentSummary& document)
{
    TaggedItem item;
    item.type = TaggableType::document;
    item.id = document.id;
    item.title = document.documentNumber.trimmed().isEmpty() ? zvTr(u"Sans référence"_s) : document.documentNumber;
    const QString party = document.partyName();
    item.subtitle = (party.isEmpty() ? QString() : party + u" - "_s) + opsMoney(document.total);
    item.token = document.token;
    if (const std::optional<DocumentRoute> route = documentRouteOf(document.typeSlug, document.documentTypeId))
        item.documentType = QString(route->slug);
    item.tags = Tag::ofRaw(document.raw);
    item.raw = document.raw;
    return item;
}

// Checks on this side that a customer really contains the text, ignoring case; customersInto()
// drops the rows that don't.
bool hits(const Customer& customer, const QString& text)
{
    const QString needle = text.toLower();
    return anyContains({ customer.displayName, customer.company, customer.defaultEmail, customer.defaultPhone, customer.mobile, customer.companyIdentification,
                           customer.city, customer.postalCode, customer.customerCode },
        needle);
}

bool hits(const Supplier& supplier, const QString& text)
{
    const QString needle = text.toLower();
    return anyContains({ supplier.displayName, supplier.company, supplier.contactPersonne, supplier.email, supplier.phone, supplier.vatNumber, supplier.city,
                           supplier.postalCode },
        needle);
}

// Exact names come before partial ones, each group in its original order: for "vip", the tags "VIP
// club" and "Vip" come back as "Vip", "VIP club". The order matters because search() queries only
// the first kSearchedTags.
QList<Tag> matchingTags(const QList<Tag>& tags, const QString& needle)
{
    const QString wanted = needle.toLower();
    QList<Tag> exact;
    QList<Tag> others;
    for (const Tag& tag : tags) {
        const QString name = tag.name.toLower();
        if (name == wanted)
            exact.append(tag);
        else if (name.contains(wanted))
            others.append(tag);
    }
    return exact + others;
}

// Spaces are trimmed around the whole and again after the sign: " # Vip " gives the query "# Vip",
// tag mode on and the text "Vip".
Query Query::of(const QString& raw)
{
    Query out;
    out.query = raw.trimmed();
    out.tagMode = out.query.startsWith(u'#');
    out.text = out.tagMode ? out.query.mid(1).trimmed() : out.query;
    return out;
}

// The first item with a given id wins within its kind, so a product found both by its tag and by
// its name is listed once. The return value tells whether the item was new.
bool Results::add(const TaggedItem& item)
{
    QList<TaggedItem>& list = m_lists[item.type];
    for (const TaggedItem& present : std::as_const(list)) {
        if (present.id == item.id)
            return false;
    }
    list.append(item);
    return true;
}

qsizetype Results::total() const
{
    qsizetype sum = 0;
    for (const QList<TaggedItem>& list : m_lists)
        sum += list.size();
    return sum;
}

} // namespace GlobalSearch

// ---- the tour handle ----

GlobalSearchDemoHandle::GlobalSearchDemoHandle(GlobalSearchPanelState* panel)
    : QObject(panel)
    , m_panel(panel)
{
}

void GlobalSearchDemoHandle::setQuery(const QString& text)
{
    if (m_panel)
        m_panel->setQuery(text);
}

void GlobalSearchDemoHandle::close()
{
    if (m_panel)
        m_panel->close();
}

// ---- one search ----

namespace {
namespace globalsearch {

using GlobalSearch::Results;

/** What the parallel requests of one query gather: the items in the order their answers came, and the failures. */
struct Sink {
    Results results;
    std::vector<std::exception_ptr> failures;

    void failed(std::exception_ptr failure) { failures.push_back(std::move(failure)); }
};

// Each request catches its own failure and stores it, so one refused request doesn't cost the
// results of the others. The shared pointer keeps the sink alive in each coroutine while it waits.
QCoro::Task<> tagItemsInto(Repositories* repositories, qint64 tagId, std::shared_ptr<Sink> sink)
{
    try {
        const TagItems answer = co_await repositories->tags.items(tagId, GlobalSearch::kItemsPerTag);
        for (const QList<TaggedItem>& list : answer.items) {
            for (const TaggedItem& item : list)
                sink->results.add(item);
        }
    } catch (const std::exception&) {
        sink->failed(std::current_exception());
    }
}

// The text is taken by value so that the coroutine's own frame holds it across the wait.
QCoro::Task<> productsInto(Repositories* repositories, QString text, std::shared_ptr<Sink> sink)
{
    try {
        const Paginated<Product> page = co_await repositories->products.list({ .perPage = GlobalSearch::kPerSearch, .search = text });
        for (const Product& product : page.items.mid(0, GlobalSearch::kPerSearch))
            sink->results.add(GlobalSearch::itemOf(product));
    } catch (const std::exception&) {
        sink->failed(std::current_exception());
    }
}

QCoro::Task<> customersInto(Repositories* repositories, QString text, std::shared_ptr<Sink> sink)
{
    try {
        const Paginated<Customer> page = co_await repositories->customers.list({ .search = text, .perPage = GlobalSearch::kPerSearch });
        // Counts the customers that match, not the rows read, so filtered rows don't use up the
        // limit.
        qint64 taken = 0;
        for (const Customer& customer : page.items) {
            if (taken == GlobalSearch::kPerSearch)
                break;
            if (!GlobalSearch::hits(customer, text))
                continue;
            ++taken;
            sink->results.add(GlobalSearch::itemOf(customer));
        }
    } catch (const std::exception&) {
        sink->failed(std::current_exception());
    }
}

QCoro::Task<> suppliersInto(Repositories* repositories, QString text, std::shared_ptr<Sink> sink)
{
    try {
        const Paginated<Supplier> page = co_await repositories->suppliers.list({ .perPage = GlobalSearch::kPerSearch, .search = text });
        qint64 taken = 0;
        for (const Supplier& supplier : page.items) {
            if (taken == GlobalSearch::kPerSearch)
                break;
            if (!GlobalSearch::hits(supplier, text))
                continue;
            ++taken;
            sink->results.add(GlobalSearch::itemOf(supplier));
        }
    } catch (const std::exception&) {
        sink->failed(std::current_exception());
    }
}

QCoro::Task<> documentsInto(Repositories* repositories, QString text, std::shared_ptr<Sink> sink)
{
    try {
        const Paginated<DocumentSummary> page = co_await repositories->documents.list({ .search = text, .limit = GlobalSearch::kPerSearch });
        for (const DocumentSummary& document : page.items.mid(0, GlobalSearch::kPerSearch))
            sink->results.add(GlobalSearch::itemOf(document));
    } catch (const std::exception&) {
        sink->failed(std::current_exception());
    }
}

/** Puts the backend's tags on the items of one kind that came without any. */
QCoro::Task<> completeTags(Repositories* repositories, TaggableType type, std::shared_ptr<Sink> sink)
{
    // Only untagged items are asked about, and no request is made when there are none.
    QList<qint64> ids;
    for (const TaggedItem& item : sink->results.lists().value(type)) {
        if (item.tags.isEmpty())
            ids.append(item.id);
    }
    if (ids.isEmpty())
        co_return;
    try {
        const TagsRepository::TagsById found = co_await repositories->tags.map(type, ids);
        // The list is fetched again after the wait, this time by reference, so the tags land on
        // the sink's own items. An item whose id is missing from the answer keeps its empty list.
        for (TaggedItem& item : sink->results.lists()[type]) {
            const QList<Tag> tags = found.value(item.id);
            if (item.tags.isEmpty() && !tags.isEmpty())
                item.tags = tags;
        }
    } catch (const std::exception&) {
        sink->failed(std::current_exception());
    }
}

} // namespace globalsearch
} // namespace

// ---- the panel's state ----

GlobalSearchPanelState::GlobalSearchPanelState(QObject* parent)
    : PageState(parent)
    , m_handle(new GlobalSearchDemoHandle(this))
{
}

// The registration is cleared while the handle it was given still exists: as a child of the panel,
// the handle is deleted only later, in QObject's destructor.
GlobalSearchPanelState::~GlobalSearchPanelState()
{
    m_registration.clear();
}

// Dropping the old connection first keeps a change of context from leaving two. The signals go out
// at once because the new repository may already differ in availability.
void GlobalSearchPanelState::contextReady()
{
    disconnect(m_availabilityConnection);
    if (Repositories* repos = repositories()) {
        m_availabilityConnection = connect(&repos->tags, &TagsRepository::availabilityChanged, this, [this] {
            Q_EMIT tagsAvailabilityChanged();
            Q_EMIT emptyKindChanged();
        });
    }
    Q_EMIT tagsAvailabilityChanged();
    Q_EMIT emptyKindChanged();
    warmTags();
}

QObject* GlobalSearchPanelState::controller() const
{
    return m_controller.data();
}

void GlobalSearchPanelState::setController(QObject* controller)
{
    auto* demo = qobject_cast<DemoController*>(controller);
    if (demo == m_controller)
        return;
    m_controller = demo;
    reregister();
    Q_EMIT controllerChanged();
}

void GlobalSearchPanelState::componentComplete()
{
    PageState::componentComplete();
    m_completed = true;
    reregister();
}

// Called from both setController() and componentComplete(), since either can come first; update()
// is handed the current state of both.
void GlobalSearchPanelState::reregister()
{
    m_registration.update(m_handle, m_controller, m_completed);
}

void GlobalSearchPanelState::warmTags()
{
    Repositories* repos = repositories();
    if (m_warmed || !repos)
        return;
    // Set before the request, so a later context or a failure does not start it again.
    m_warmed = true;
    // The repositories are a parameter and not a capture: parameters are copied into the
    // coroutine's frame, while the lambda object itself is gone at the end of this statement.
    [](Repositories* repositories) -> QCoro::Task<> {
        try {
            (void)co_await repositories->tags.all();
        } catch (const std::exception&) {
            // Only a head start: the first tag search asks again.
        }
    }(repos);
}

QVariantList GlobalSearchPanelState::tagSuggestionsValue() const
{
    QVariantList out;
    for (const Tag& tag : m_suggestions.mid(0, GlobalSearch::kShownChips))
        out.append(QVariant::fromValue(tag));
    return out;
}

QVariantList GlobalSearchPanelState::groupsValue() const
{
    QVariantList out;
    for (TaggableType type : GlobalSearch::groupOrder()) {
        const QList<TaggedItem> items = m_results.value(type);
        if (items.isEmpty())
            continue;
        GlobalSearchGroup group;
        group.type = taggableTypeApiName(type);
        group.count = int(items.size());
        for (const TaggedItem& item : items)
            group.items.append(QVariant::fromValue(item));
        out.append(QVariant::fromValue(group));
    }
    return out;
}

bool GlobalSearchPanelState::hasResults() const
{
    for (const QList<TaggedItem>& list : m_results) {
        if (!list.isEmpty())
            return true;
    }
    return false;
}

bool GlobalSearchPanelState::tagsUnavailable() const
{
    const Repositories* repos = repositories();
    return repos && repos->tags.availability() == TagsRepository::Availability::Unavailable;
}

// One character such as "a" still counts as the start, but a lone "#" is already tag mode and
// gives "unavailable" or "none".
QString GlobalSearchPanelState::emptyKind() const
{
    if (m_query.query.size() < 2 && !m_query.tagMode)
        return u"start"_s;
    return m_query.tagMode && tagsUnavailable() ? u"unavailable"_s : u"none"_s;
}

void GlobalSearchPanelState::showResults()
{
    m_groups->replace(groupsValue());
    Q_EMIT resultsChanged();
}

void GlobalSearchPanelState::showLoading(bool loading)
{
    if (loading == this->loading())
        return;
    m_groups->setLoading(loading);
    setLoading(loading);
}

void GlobalSearchPanelState::changeQuery(const QString& raw)
{
    const GlobalSearch::Query query = GlobalSearch::Query::of(raw);
    // Taken before anything else changes, so that a search still running is outdated even when the
    // new text is idle and starts none.
    const Guard current = newGeneration();
    m_query = query;
    Q_EMIT queryChanged();
    Q_EMIT emptyKindChanged();
    if (query.idle()) {
        m_results.clear();
        const Repositories* repos = repositories();
        // Uses just the tags already at hand; if they have not been read yet, the suggestions are
        // empty.
        m_suggestions = query.tagMode && repos ? repos->tags.allTags().value_or(QList<Tag>()) : QList<Tag>();
        // The outdated search will no longer end the loading state, so it is ended here.
        showLoading(false);
        showResults();
        return;
    }
    showLoading(true);
    search(query, current);
}

void GlobalSearchPanelState::setQuery(const QString& text)
{
    Q_EMIT fieldTextRequested(text);
    changeQuery(text);
}

// The first tap searches for the tag by name; a tap on the tag already searched for asks for its
// items instead. The loop has to end after setQuery(), which can replace m_suggestions while it is
// being walked.
void GlobalSearchPanelState::tapTag(qint64 tagId)
{
    for (const Tag& tag : std::as_const(m_suggestions)) {
        if (tag.id != tagId)
            continue;
        if (m_query.tagMode && m_query.text.toLower() == tag.name.toLower())
            Q_EMIT tagItemsRequested(tag);
        else
            setQuery(u"#"_s + tag.name);
        return;
    }
}

void GlobalSearchPanelState::close()
{
    Q_EMIT closeRequested();
}

// Tests guard between its stages but current only before showing, so an outdated search still runs
// to its end and reports its failures, such as an ended session, while its results are dropped.
QCoro::Task<> GlobalSearchPanelState::search(GlobalSearch::Query query, Guard current)
{
    using namespace globalsearch;
    const Guard guard = this->guard();
    Repositories* repos = repositories();
    auto sink = std::make_shared<Sink>();
    QList<Tag> matching;
    if (repos) {
        try {
            matching = GlobalSearch::matchingTags(co_await repos->tags.all(), query.text);
        } catch (const std::exception&) {
            sink->failed(std::current_exception());
        }
        if (!guard)
            co_return;

        // Every request starts here (the tasks run at once) and is awaited below; each adds its items when it is answered.
        std::vector<QCoro::Task<>> requests;
        // A search by plain text also looks up items through matching tags. At most kSearchedTags
        // are followed, each costing one request.
        if (repos->tags.apiAvailable()) {
            for (const Tag& tag : matching.mid(0, GlobalSearch::kSearchedTags))
                requests.push_back(tagItemsInto(repos, tag.id, sink));
        }
        if (!query.tagMode) {
            requests.push_back(productsInto(repos, query.text, sink));
            requests.push_back(customersInto(repos, query.text, sink));
            requests.push_back(suppliersInto(repos, query.text, sink));
            requests.push_back(documentsInto(repos, query.text, sink));
        }
        // Awaiting one after another takes no longer than the slowest request, as all are already
        // running.
        for (const QCoro::Task<>& request : requests)
            co_await request;
        if (!guard)
            co_return;

        if (repos->tags.apiAvailable()) {
            std::vector<QCoro::Task<>> completions;
            // keys() returns a copy, so the completions can work on the lists while the loop runs.
            for (TaggableType type : sink->results.lists().keys())
                completions.push_back(completeTags(repos, type, sink));
            for (const QCoro::Task<>& completion : completions)
                co_await completion;
        }
    }
    if (!guard)
        co_return;
    // No failure is shown: a 401 ends the session (once), any other leaves its part out.
    for (const std::exception_ptr& failure : sink->failures) {
        if (!report(failure, QString(), PageContext::Report::Quiet))
            break;
    }
    if (!current)
        co_return;
    m_suggestions = matching;
    m_results = sink->results.lists();
    showLoading(false);
    showResults();
}

// ---- the modal ----

QCoro::Task<> showGlobalSearch(QPointer<PageContext> context)
{
    if (!context)
        co_return;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Tags/GlobalSearchModalBody.qml"_s);
    options.title = u"Recherche globale"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF002));
    options.size = ZvModalSize::Lg;
    // The application's search, opened by the shell as well as by pages: a change of page leaves it open.
    options.outlivesPage = true;
    co_await context->modal(options);
}

// The task isn't awaited: open() returns at the modal's first wait and the modal goes on by
// itself.
void GlobalSearchLauncher::open(PageContext* context)
{
    showGlobalSearch(context);
}

#include "moc_global_search.cpp"
