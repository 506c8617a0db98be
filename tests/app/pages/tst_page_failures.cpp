#include "app/pages/page_state.h"
#include "backend_router.h"
#include "demo_data.h"
#include "page_walk_rig.h"
#include "qml_scene.h"
#include "shell_pages.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "wait_for.h"
#include "walk_costs.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <ctime>
#include <numeric>
#include <utility>

using namespace Qt::StringLiterals;

/** The failure walk's own pieces, in a namespace of its own (the units of a folder build in batches). */
namespace page_failures {

using namespace PageWalk;

/** A way for one call to fail, as the walk gives it. */
struct FailureKind {
    const char* name;
    Fault (*make)();
};

/** The kinds, taken in rotation: a page meets at least two of them. */
const std::array<FailureKind, 4> kKinds { {
    { "500",
        [] {
            return Fault::json(500, QJsonObject { { u"message"_s, u"Erreur interne du serveur."_s } });
        } },
    { "dropped connection", [] { return Fault::drop(); } },
    { "cut-off body", [] { return Fault::raw(200, "{\"success\":true,\"data\":[{\"id\":1,\"name\":\"Coup"); } },
    { "302 without body", [] { return Fault::raw(302, {}, {}); } },
} };

/** A row of an exception table: the patterns of the pages it holds for, what it names on them, and why. */
struct Exception {
    QRegularExpression page;
    QRegularExpression what;
    QString reason;
};

/** A whole-match expression. */
QRegularExpression whole(const QString& pattern)
{
    return QRegularExpression(u'^' + pattern + u'$');
}

/** Why the table excepts that on the page; empty when it does not. */
QString reasonFor(const QList<Exception>& table, const QString& page, const QString& what)
{
    for (const Exception& entry : table) {
        if (entry.page.match(page).hasMatch() && entry.what.match(what).hasMatch())
            return entry.reason;
    }
    return {};
}

/** The pages that rightly send no call of their own when they open, with why (`what` is unused). */
const QList<Exception>& withoutFirstLoad()
{
    static const QString legal = u"the policy's text is the build's own"_s;
    static const QString webOnly = u"the directory is on the web front end only"_s;
    static const QString blankForm = u"a blank form: its choices come with the fields that ask for them"_s;
    static const QList<Exception> pages {
        { whole(u"/changelog"_s), whole(u".*"_s), u"the versions' notes are the build's own"_s },
        { whole(u"/app/legal/(legal_mentions|cookie_policy|privacy_policy)"_s), whole(u".*"_s), legal },
        { whole(u"(/(fr|en|nl|de))?/(politique-confidentialite|privacy-policy|privacybeleid)"_s), whole(u".*"_s), legal },
        { whole(u"/community/directory(/category/:slug|/shop/:id)?"_s), whole(u".*"_s), webOnly },
        { whole(u"/community/(events|polls|features)/create"_s), whole(u".*"_s), blankForm },
        { whole(u"/(customers|customer-groups)/create"_s), whole(u".*"_s), blankForm },
    };
    return pages;
}

/** The pages that show what they already hold while their first answers come, in place of a loading view, with why. */
const QList<Exception>& shownWhileHeld()
{
    static const QList<Exception> pages {
        { whole(u"(/app/legal/terms_of_(sale|service)|(/(fr|en|nl|de))?/(conditions-generales|terms-and-conditions|algemene-voorwaarden))"_s), whole(u".*"_s),
            u"the terms show the build's copy of their text until the backend's comes"_s },
        { whole(u"/reports/income-statement"_s), whole(u".*"_s),
            u"the statement is on the web front end only: the page is the build's notice, the shop only names it"_s },
    };
    return pages;
}

/**
 * The calls whose failure a page shows otherwise than by its error and its "Réessayer" (by nothing, or a toast), with
 * why: what they bring is beside what the page is for. Their failure still shows no figure as read, lists nothing
 * twice, leaves nothing loading and shows no empty view that the page does not show when nothing fails.
 */
const QList<Exception>& secondaryCalls()
{
    static const QList<Exception> calls {
        { whole(u".*"_s), whole(u"/api/mobile/legal/status"_s), u"the text is the build's own; the status only tells what the user accepted"_s },
        { whole(u".*"_s), whole(u"/api/mobile/tags/map"_s), u"the names and colours of a record's tag chips: the record shows without them"_s },
        { whole(u"/documents/:type/(create|:id/edit)"_s),
            whole(u"/api/mobile/(document-line-attributes|document-templates|document-settings|shop/bank-accounts|purchase-categories/dropdown|"
                  u"products|customers|suppliers|documents/next-number/\\d+)"_s),
            u"the editor's reference lists and the next number: the editor works with those that came"_s },
        { whole(u"/products(/create|/:id/edit)?"_s), whole(u"/api/mobile/product-categories"_s), u"the category choices of the filter and of the form"_s },
        { whole(u"/suppliers/(create|:id/edit)"_s), whole(u"/api/mobile/purchase-categories/dropdown"_s), u"the purchase category choices of the form"_s },
        { whole(u"/(support|tickets)"_s), whole(u"/api/mobile/messenger/(ticket-types|support-info)"_s),
            u"the request types and the response time beside the tickets"_s },
        { whole(u"/vehicles"_s), whole(u"/api/mobile/vehicle-brands"_s), u"the brands of the vehicle form, asked again when it opens"_s },
        { whole(u"/settings/shop/edit"_s), whole(u"/api/mobile/shop/options"_s), u"the choices of the shop's fields"_s },
        { whole(u"/profile/edit"_s), whole(u"/api/mobile/user/profile/options"_s), u"the choices of the profile's fields"_s },
        { whole(u"/integrations(/:slug)?"_s), whole(u"/api/mobile/(accounting-integrations|mollie/status|clever-finance/status|bank-sync/status)"_s),
            u"the connection badges of the catalogue's cards: the catalogue is the build's own"_s },
        { whole(u"/reports/income-statement"_s), whole(u"/api/mobile/shop/show"_s), u"the statement is on the web front end only; the shop only names it"_s },
        { whole(u"/messenger(/:id)?"_s), whole(u"/api/mobile/notifications"_s), u"the bell of the inbox's footer"_s },
        { whole(u"/route-sheets.*"_s), whole(u"/api/mobile/shop/show"_s), u"the shop's address, a trip's default start"_s },
        { whole(u"/(bank-sync|integrations/bank-sync)"_s), whole(u"/api/mobile/bank-sync/review"_s), u"the review hints beside the bank lines"_s },
        { whole(u"/community/leaderboard"_s), whole(u"/api/mobile/community/badges"_s), u"the badges' pictures beside the ranking"_s },
        { whole(u"/community/feed"_s), whole(u"/api/mobile/community/feed/\\d+/comments"_s), u"a post's first comments, below the post"_s },
        { whole(u"/community/forum"_s), whole(u"/api/mobile/community/forum/categories/\\d+/topics"_s), u"a category card's latest topics"_s },
        { whole(u"/credits"_s), whole(u"/api/mobile/credits/\\d+"_s), u"a credit's schedule, for its row's next instalment"_s },
        { whole(u"/credits"_s), whole(u"/api/mobile/credits/\\d+/files"_s), u"the files of the credit's detail: the documents of the detail stay"_s },
        { whole(u"/(social-contributions|cotisations-sociales)"_s), whole(u"/api/mobile/social-contributions/\\d+/files"_s),
            u"the files of the contribution's detail: the list stays as it was"_s },
        { whole(u"/fixed-charges"_s), whole(u"/api/mobile/shop/bank-accounts"_s), u"the bank account choices of the charge's form"_s },
        { whole(u"/peppol/(inbox|outbox)"_s), whole(u"/api/mobile/peppol/documents/\\d+/events"_s), u"the drawer's history, built from the row instead"_s },
        { whole(u"/peppol/(inbox|outbox)"_s), whole(u"/api/mobile/peppol/(inbox|outbox)/\\d+"_s),
            u"the drawer's full document: it shows the row handed over, a backend's refusal as a banner"_s },
        { whole(u"/payment-plans"_s), whole(u"/api/mobile/payment-plans/\\d+"_s), u"a plan's schedule, for its row's next instalment"_s },
        { whole(u"/(tax-estimation|estimation-fiscale)"_s), whole(u"/api/mobile/tax-estimations/\\d+"_s), u"an estimation's detail, for its row"_s },
        { whole(u"/(vat|vat-declarations)/:slug"_s), whole(u"/api/mobile/(vat-declarations/[0-9a-f]+|documents/\\d+)"_s),
            u"the detail of the declaration and of its documents, over the period's record"_s },
        { whole(u"/fixed-charges"_s), whole(u"/api/mobile/suppliers"_s), u"the supplier filter's choices"_s },
        { whole(u"/product_categories"_s), whole(u"/api/mobile/products"_s), u"the categories' product counts"_s },
        { whole(u"/documents/:type"_s), whole(u"/api/mobile/(documents/trash|dashboard/stats|peppol/stats)"_s),
            u"the trash link's count and the key figures over the list (\"—\" when not read)"_s },
        { whole(u"/documents/:type/:id"_s), whole(u"/api/mobile/(documents|customers/\\d+)"_s), u"the related documents and the customer's card"_s },
        { whole(u"/customer-groups/:token/edit"_s), whole(u"/api/mobile/customer-groups/[0-9a-f]+/members"_s),
            u"the members card beside the group's form: a toast tells the failure, the card lists nothing"_s },
        { whole(u"/settings/vat-deduction"_s), whole(u"/api/mobile/vat-declarations"_s),
            u"whether the shop is under the VAT franchise: failing, the rates show as for a shop that is not"_s },
        { whole(u"/settings/shop/edit"_s), whole(u"/api/mobile/user/profile"_s), u"the shop's logo and icon addresses when its own record lacks them"_s },
        { whole(u"/reports"_s), whole(u"/api/mobile/(dashboard|documents/\\d+)"_s),
            u"whether the shop is under the VAT franchise, and the documents' VAT: failing, the VAT figures show \"—\""_s },
        { whole(u"/cash-receipts/(create|:id/edit)"_s), whole(u"/api/mobile/customers"_s), u"the choices of the receipt's customer select"_s },
        { whole(u"/depreciations/create"_s), whole(u"/api/mobile/documents"_s), u"the purchases the new asset may be linked to"_s },
        { whole(u"/transactions/listing"_s), whole(u"/api/mobile/bank-sync/(status|transactions)"_s), u"the bank synchronisation's banner"_s },
    };
    return calls;
}

/**
 * The figures that are no reading of the backend (a draft's totals, worked out as it is written) and so show a digit
 * whatever failed, by page and figure key, with why.
 */
const QList<Exception>& fixedFigures()
{
    static const QList<Exception> figures {
        { whole(u"/documents/:type/(create|:id/edit)"_s), whole(u"documentFormSummaryColumn/.*"_s), u"the draft's totals, worked out from its lines"_s },
    };
    return figures;
}

/**
 * The figures and the texts with a number that a page reads once for each opening, whatever its tabs or filters choose,
 * and so keeps under a choice whose list fails, by page and figure, with why.
 */
const QList<Exception>& openingFigures()
{
    static const QList<Exception> figures {
        { whole(u"/community/features"_s), whole(u".*/communityFeatureCounter/.*"_s),
            u"the requests' counters, counted over every request once for each opening of the page, not over the sort or status shown"_s },
        { whole(u"(/integrations)?/bank-sync"_s),
            whole(u".*/(bankSyncStat_(accounts|balance|transactions)|bankSyncConnectedBank|bankSyncLastSync|bankSyncReview|bankSyncTab_[^/]+)/.*"_s),
            u"the bank's status (its accounts and balances, every line's count, the last sync, the lines to review), read once for each opening "
            u"and again after a sync, not for the account or filters chosen"_s },
    };
    return figures;
}

/**
 * The empty views that a page shows by its design when a read of secondaryCalls() failed: what they say holds of what
 * was read, by page and view, with why.
 */
const QList<Exception>& designedEmptyViews()
{
    static const QList<Exception> views {
        { whole(u"/settings/vat-deduction"_s), QRegularExpression(u"/vatDeductionNoChildren \"Aucune sous-catégorie\"$"_s),
            u"the categories read without sub-categories, shown as for a shop outside the franchise when whether it is under it was not read"_s },
    };
    return views;
}

/**
 * The problems the walk finds on pages whose mends are on another branch, by page and problem (a regular expression
 * over its message), with why: expected failures until those mends are in, then rows to take out.
 */
const QList<Exception>& mendedElsewhere()
{
    // A row: the page, the problem's words (a QRegularExpression), and the mend's branch or why it waits.
    static const QList<Exception> problems {};
    return problems;
}

const QRegularExpression& digit()
{
    static const QRegularExpression pattern(u"\\d"_s);
    return pattern;
}

/** The kit's pieces that show a figure read from the backend: key figures, counted values, count bubbles and badges. */
constexpr std::initializer_list<QLatin1StringView> kFigureTypes { "ZvCountedFigure"_L1, "ZvCountUp"_L1, "ZvStatValue"_L1, "ZvCountBadge"_L1, "ZvBadge"_L1 };

/** One figure piece shown: where it sits on the page (its ancestors' names or types), and its text once counted. */
struct Figure {
    QString key; // where it sits: its ancestors, each by its place among its siblings
    QString label; // the same, by the object names alone, for a failure's message
    QString text;
    friend bool operator==(const Figure&, const Figure&) = default;
};

bool insideFigure(const QQuickItem* item, const QQuickItem* page)
{
    for (const QQuickItem* at = item->parentItem(); at && at != page; at = at->parentItem()) {
        if (isOfType(at, "ZvCountedFigure"_L1) || isOfType(at, "ZvCountBadge"_L1) || isOfType(at, "ZvBadge"_L1))
            return true;
    }
    return false;
}

/** Whether the item is part of a kit's empty view (its title or message). */
bool insideEmptyView(const QQuickItem* item, const QQuickItem* page)
{
    for (const QQuickItem* at = item->parentItem(); at && at != page; at = at->parentItem()) {
        if (isOfType(at, "ZvEmptyState"_L1) || isOfType(at, "ZvListEmpty"_L1))
            return true;
    }
    return false;
}

QString labelOf(const QQuickItem* item, const QQuickItem* page)
{
    QStringList parts;
    for (const QQuickItem* at = item; at && at != page; at = at->parentItem()) {
        const QString name = at->objectName();
        if (!name.isEmpty() || at == item)
            parts.prepend(name.isEmpty() ? ShellPages::typeOf(at) : name);
    }
    return parts.join(u'/');
}

/** Where an item sits below the page: each ancestor by its name (or type) and its place among its parent's items, hidden ones counted. */
QString keyOf(const QQuickItem* item, const QQuickItem* page)
{
    QStringList parts;
    for (const QQuickItem* at = item; at && at != page; at = at->parentItem()) {
        const QString name = at->objectName().isEmpty() ? ShellPages::typeOf(at) : at->objectName();
        const qsizetype place = at->parentItem() ? at->parentItem()->childItems().indexOf(at) : 0;
        parts.prepend(name + u'[' + QString::number(place) + u']');
    }
    return parts.join(u'/');
}

/** The text a figure piece ends on once it has counted up (or at once, when it does not count). */
QString finalText(const QQuickItem* item)
{
    if (isOfType(item, "ZvCountedFigure"_L1)) {
        // A number ends on what its count shows last; any other figure shows its text ("—" when not read).
        if (!item->property("numeric").toBool())
            return item->property("displayText").toString();
        if (const auto* count = item->findChild<const QQuickItem*>(u"figureCount"_s, Qt::FindDirectChildrenOnly))
            return finalText(count);
    }
    if (isOfType(item, "ZvCountUp"_L1)) {
        QJSValue format = item->property("format").value<QJSValue>();
        const double value = item->property("value").toDouble();
        return format.isCallable() ? format.call({ QJSValue(value) }).toString() : QString::number(qRound64(value));
    }
    if (isOfType(item, "ZvStatValue"_L1))
        return item->property("valueText").toString();
    return item->property("text").toString();
}

/** The figure pieces shown on the page, in tree order. */
QList<Figure> figuresOf(QQuickItem* page)
{
    QList<Figure> figures;
    // A figure fading in is shown, and so is one of a tile out of view: what a failure moves up or down (a card that
    // shows its error in less room) brings other tiles in or out of view, and the page shows them all the same.
    for (QQuickItem* item : shownOfTypes(page, kFigureTypes, Faded::shown, OutOfView::shown)) {
        if (insideFigure(item, page))
            continue;
        const QString key = keyOf(item, page);
        const QString text = finalText(item);
        figures.append({ key, labelOf(item, page), text.simplified() });
    }
    return figures;
}

/** The rows listed twice in the page's list models (by their "id" role), as "<model>: id <id> ×<n>". */
QStringList listedTwice(QQuickItem* page)
{
    QStringList found;
    for (QAbstractItemModel* model : page->findChildren<QAbstractItemModel*>()) {
        const QList<int> idRoles = model->roleNames().keys("id");
        if (idRoles.isEmpty())
            continue;
        QHash<QString, int> counts;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QVariant id = model->data(model->index(row, 0), idRoles.first());
            if (!id.isNull() && id.isValid() && !id.toString().isEmpty())
                ++counts[id.toString()];
        }
        for (auto at = counts.cbegin(); at != counts.cend(); ++at) {
            if (at.value() > 1) {
                const QString name = model->objectName().isEmpty() ? ShellPages::typeOf(model->parent()) : model->objectName();
                found.append(u"%1: id %2 ×%3"_s.arg(name, at.key()).arg(at.value()));
            }
        }
    }
    found.sort();
    return found;
}

/** A shown "Réessayer" of the window (the kit's error views' and the pages' own error banners'). */
QQuickItem* retryButton(QQuickItem* root)
{
    QList<QQuickItem*> queue { root };
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item->isVisible())
            continue;
        // Looked at every 50 ms of a wait, for every item of the window: the cheapest test first.
        if (ShellPages::hasSignal(item, "clicked()")) {
            const QString name = item->objectName();
            if (name == "opsErrorRetry"_L1 || name == "listRetry"_L1 || ShellPages::propertyOf(item, "label").toString() == u"Réessayer"_s)
                return item;
        }
        queue.append(item->childItems());
    }
    return nullptr;
}

/** Whether the item is part of an error view: the kit's, a dashboard card's, or an empty view that offers "Réessayer" (a page's error card). */
bool insideErrorView(const QQuickItem* item, const QQuickItem* page)
{
    for (QQuickItem* at = item->parentItem(); at && at != page; at = at->parentItem()) {
        if (isOfType(at, "OpsErrorState"_L1) || isOfType(at, "ListErrorState"_L1) || isOfType(at, "CommunityErrorView"_L1)
            || isOfType(at, "DashboardCardFailed"_L1) || (isOfType(at, "ZvEmptyState"_L1) && retryButton(at)))
            return true;
    }
    return false;
}

/** Presses a kit button as its accessibility press does. */
void press(QQuickItem* button)
{
    QMetaObject::invokeMethod(button, "clicked");
}

/** The page's state that loads it: the first of its page states with a reload of its own (reload, refresh, load, retry). */
std::pair<PageState*, QByteArray> reloaderOf(QQuickItem* page)
{
    for (PageState* state : page->findChildren<PageState*>()) {
        for (const char* method : { "reload()", "refresh()", "load()", "retry()" }) {
            if (state->metaObject()->indexOfMethod(method) >= 0)
                return { state, QByteArray(method).chopped(2) };
        }
    }
    return { nullptr, {} };
}

/** A call of a page's first load: a path the page reads (GET), and its distinct queries (the pages of a list, say). */
struct Call {
    QString path;
    QSet<QString> queries;
};

/** The GET requests to the API among the requests, by path, in order of first sending. */
QList<Call> callsOf(const QList<RecordedRequest>& requests)
{
    QList<Call> calls;
    for (const RecordedRequest& request : requests) {
        if (request.method != "GET"_L1 || !request.path.startsWith("/api/mobile/"_L1))
            continue;
        auto found = std::find_if(calls.begin(), calls.end(), [&](const Call& call) { return call.path == request.path; });
        if (found == calls.end())
            calls.append({ request.path, { request.rawQuery } });
        else
            found->queries.insert(request.rawQuery);
    }
    return calls;
}

/** The toasts of a kind shown while it lives. */
class ErrorToasts {
public:
    ErrorToasts()
    {
        ZvToastModel* model = ZvToasts::instance()->toasts();
        m_connection = QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [this, model](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row) {
                const ZvToastModel::Entry& entry = model->entries().at(row);
                if (entry.type == ZvToasts::Error)
                    m_messages.append(entry.message);
            }
        });
    }
    ~ErrorToasts() { QObject::disconnect(m_connection); }
    ErrorToasts(const ErrorToasts&) = delete;
    ErrorToasts& operator=(const ErrorToasts&) = delete;
    [[nodiscard]] const QStringList& messages() const { return m_messages; }

private:
    QMetaObject::Connection m_connection;
    QStringList m_messages;
};

/** How many parts the pages are dealt into, each a CTest row of its own (part1 … part6). */
constexpr int kParts = 6;

/** The part that walks the page: the pages dealt by their measured cost (tests/data/walks/failure_costs.tsv). */
int partOf(const QList<TablePage>& pages, int index)
{
    static const QHash<QString, int> parts = [&pages] {
        QStringList patterns;
        for (const TablePage& page : pages)
            patterns.append(page.pattern);
        return WalkCosts::deal(patterns, WalkCosts::read(u"walks/failure_costs.tsv"_s), kParts);
    }();
    return parts.value(pages.at(index).pattern);
}

/**
 * The failure walk: every page of the page table, opened in the whole application as the everyday user, meets the
 * failure of each call (each path it reads) that its first load sends, one at a time: a 500 with a JSON message, a
 * dropped connection, a body cut off, a 302 without a body, in rotation, so that every page meets at least two kinds
 * (a page of one call meets it twice; a call that a fresh page does not send again is none of its own, a poll of the
 * shell landing meanwhile, and leaves the walk). Built afresh with that call failing, the page
 * - shows its error with a "Réessayer": the page's, or that of the part the call feeds (a card, a banner, a modal);
 *   only the calls of secondaryCalls(), whose failure the page's design leaves untold, may fail untold or with a toast;
 *   no call's failure shows an empty view (one the page does not show when nothing fails, a kit's empty view or a text
 *   that says there is none) in place of its error;
 * - shows no figure that was not read: a figure piece (key figure, counted value, count bubble or badge) shows a digit
 *   only where it shows what the page shows when nothing fails (a reading of a call that answered), never a 0, a
 *   default or a sum that leaves out what failed; a text beside them shows no number that it does not show when
 *   nothing fails ("0 actif" for "2 actifs");
 * - lists no row twice (by the "id" of its list models), also where a fallback stands in for the failed call;
 * - leaves nothing loading;
 * and each of its tabs, selected in turn, holds to the same as a page of its own. Once the call answers again, its
 * "Réessayer" sends the call once per distinct request of a first load (not more) and the page shows its error no
 * more. With every call failing, the page shows its error and no figure with a digit but for fixedFigures(); a loaded
 * page whose reload (its state's own reload, as after a write) fails on every call says so and shows what a fresh page
 * shows whose same calls failed: none of the earlier load's figures.
 * Then the second step (secondStep()): each control of the page that loads it again with other parameters, used with
 * that load's reads failing; and the page's detail panel (detailPanel()), walked as a page of its own.
 * The problems found on pages whose mends are on another branch are expected failures (mendedElsewhere()).
 * The pages are dealt into kParts parts by their measured cost.
 * With ORVANTIS_WALK_SHOTS=<folder>, the page is written there under each failing call (WalkShots).
 */
class TestPageFailures : public QObject {
    Q_OBJECT

    PageWalkRig m_rig;
    PageWalk::WalkShots m_shots;
    QStringList m_problems;
    DemoData::Snapshot m_data; // the stand-in's data as the walk starts, put back after a control that wrote
    int m_secondUses = 0; // the second step's failing uses so far, for the rotation of the kinds
    QPointer<QQuickItem> m_panel; // the panel (a drawer's or a modal's layer) looked at in place of the page
    QString m_pattern; // the pattern of the page walked

    [[nodiscard]] QQuickItem* root() const { return m_rig.scene().root(); }
    /** What the checks look at: the page, or the panel of it that the walk looks at as a page of its own. */
    [[nodiscard]] QQuickItem* looked() const { return m_panel ? m_panel.data() : m_rig.page(); }

    static void rows(int part)
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("path");
        const QList<TablePage> pages = table(false);
        for (int i = 0; i < pages.size(); ++i) {
            if (partOf(pages, i) == part)
                QTest::newRow(qPrintable(pages.at(i).pattern)) << i << pages.at(i).pattern << pages.at(i).path;
        }
    }

    void problem(const QString& text) { m_problems.append(text); }

    /**
     * The page's figures as they end once counted, once they hold still: an answer's last steps (the calls a first
     * answer starts, the rows a model takes in) may land after the last reply has finished.
     */
    [[nodiscard]] QList<Figure> figures() const
    {
        QQuickItem* page = looked();
        if (!page)
            return {};
        QList<Figure> last = figuresOf(page);
        bool first = true; // the first look comes a step after the figures above
        (void)waitForLook(
            [&] {
                if (std::exchange(first, false))
                    return false;
                QList<Figure> now = figuresOf(page);
                const bool still = now == last;
                last = std::move(now);
                return still;
            },
            500);
        return last;
    }

    /** The figures shown with a digit that the page does not show alike when nothing fails. */
    static QStringList unread(const QList<Figure>& shown, const QList<Figure>& normal, const QString& pattern)
    {
        QHash<QString, QString> normalByKey;
        for (const Figure& figure : normal)
            normalByKey.insert(figure.key, figure.text);
        QStringList out;
        for (const Figure& figure : shown) {
            if (!figure.text.contains(digit()) || !reasonFor(fixedFigures(), pattern, figure.label).isEmpty())
                continue;
            if (normalByKey.value(figure.key) != figure.text)
                out.append(u"%1 \"%2\" (read: \"%3\")"_s.arg(figure.label, figure.text, normalByKey.value(figure.key, u"not shown"_s)));
        }
        return out;
    }

    /** The figures shown with a digit at all (a page of which nothing was read). */
    static QStringList withDigits(const QList<Figure>& shown, const QString& pattern, const QHash<QString, QString>& allowed = {})
    {
        QStringList out;
        for (const Figure& figure : shown) {
            if (figure.text.contains(digit()) && reasonFor(fixedFigures(), pattern, figure.label).isEmpty() && allowed.value(figure.key) != figure.text)
                out.append(u"%1 \"%2\""_s.arg(figure.label, figure.text));
        }
        return out;
    }

    void checkListedOnce(const QString& when)
    {
        if (QQuickItem* page = looked()) {
            const QStringList twice = listedTwice(page);
            if (!twice.isEmpty())
                problem(when + u": listed twice: "_s + twice.join(u", "_s));
        }
    }

    /**
     * The empty views the page shows, by where they are: the kit's empty states and lists' empty lines, and a text that
     * says there is nothing ("Aucun …", "Aucune …", "Rien …") where a card words its own.
     */
    [[nodiscard]] QSet<QString> emptyViews() const
    {
        static const QRegularExpression none(u"^(Aucun|Aucune|Rien)\\b"_s);
        QSet<QString> out;
        if (QQuickItem* page = looked()) {
            for (QQuickItem* item : shownOfTypes(page, { "ZvEmptyState"_L1, "ZvListEmpty"_L1 }, Faded::hidden, OutOfView::shown)) {
                // A page's error card is made of an empty view with its "Réessayer".
                if (!retryButton(item) && !insideErrorView(item, page))
                    out.insert(labelOf(item, page));
            }
            for (QQuickItem* item : shownOfTypes(page, { "ZvLabel"_L1 }, Faded::hidden, OutOfView::shown)) {
                const QString text = item->property("text").toString();
                const QString view = labelOf(item, page) + u" \""_s + text + u'"';
                if (none.match(text).hasMatch() && !insideEmptyView(item, page) && !insideErrorView(item, page)
                    && reasonFor(designedEmptyViews(), m_pattern, view).isEmpty())
                    out.insert(view);
            }
        }
        return out;
    }

    /**
     * Whether the page shows a "Réessayer" for a failure (beside it, no empty view that the page does not show when
     * nothing fails); else the problem of what it shows instead. A secondary call's failure may show nothing or a
     * toast, but not such an empty view.
     */
    bool retryShown(const QString& when, const QStringList& toasts, bool secondary, const QSet<QString>& normalEmpty)
    {
        // An error view comes in with its entrance: its button may still be transparent as the page settles. A page's
        // error may show in a layer it opened; a panel's shows in the panel.
        QQuickItem* in = m_panel ? m_panel.data() : root();
        // A failure that must show its retry is waited for as long as a busy machine may take; a secondary call's, that
        // may show none, is looked for once the window holds still, the entrances of what the failure brought ended.
        const auto shown = [&] { return retryButton(in) != nullptr; };
        if (secondary)
            m_rig.waitStill();
        if (secondary ? shown() : waitForLook(shown, 10000)) {
            // Beside the error, nothing says that what was not read is empty.
            if (const QStringList empty = besides(emptyViews(), normalEmpty); !empty.isEmpty())
                problem(when + u": an empty view beside its error: "_s + empty.join(u", "_s));
            return true;
        }
        const QList<QQuickItem*> views = shownOfTypes(in, { "OpsErrorState"_L1, "ListErrorState"_L1, "CommunityErrorView"_L1 });
        const QStringList empty = besides(emptyViews(), normalEmpty);
        if (!views.isEmpty())
            problem(when + u": an error view without \"Réessayer\": "_s + describe(views));
        else if (!empty.isEmpty())
            problem(when + u": an empty view, not its error: "_s + empty.join(u", "_s));
        else if (secondary)
            return false;
        else if (!toasts.isEmpty())
            problem(when + u": only an error toast (\""_s + toasts.first() + u"\"), no error on the page"_s);
        else
            problem(when + u": no error shown"_s);
        return false;
    }

    void walk(int index, const QString& pattern, const QString& path)
    {
        QVERIFY2(!path.isEmpty(), qPrintable(u"no sample path for "_s + pattern + u": add one to ShellPages::samplePath()"_s));
        m_problems.clear();
        m_loaded.reset();
        m_pattern = pattern;
        StandInBackend& backend = m_rig.backend();
        backend.clearFaults();
        m_rig.open(path);
        if (QTest::currentTestFailed())
            return;
        // The first load of a fresh page, without what the shell asks on a navigation, its answers held a while.
        backend.clearRequests();
        QVERIFY2(heldFirstLoad(pattern) && settleWithin(path), qPrintable(path + u" built afresh, still loading: "_s + m_rig.stillLoading()));
        QList<Call> calls = callsOf(backend.requests());
        const QList<Figure> normal = figures();
        checkListedOnce(u"nothing failing"_s);
        QStringList sent;
        for (const Call& call : calls)
            sent.append(call.path.mid(QStringLiteral("/api/mobile").size()));
        qInfo().noquote() << u"calls of %1: %2"_s.arg(pattern, sent.isEmpty() ? u"none"_s : sent.join(u", "_s));
        if (calls.isEmpty()) {
            QVERIFY2(!reasonFor(withoutFirstLoad(), pattern, {}).isEmpty(), "no call on its first load: name the page in withoutFirstLoad() with why");
            return;
        }
        const QSet<QString> normalEmpty = emptyViews();
        const QSet<QString> normalTexts = numberTexts();
        const QHash<QString, Look> normalTabs = tabLooks();

        // Each call failing in turn, a page of one call twice (with two kinds). A call that a fresh page does not send
        // again was none of its own (the shell's poll, say, landing meanwhile): it leaves the walk. The calls of one of
        // the stand-in's routes (each document a page lists) fail once with each kind: another record's read of a kind
        // already failed walks the same code again.
        QSet<QString> notThePage;
        QHash<QString, QSet<qsizetype>> kindsOfRoute;
        const qsizetype rounds = std::max<qsizetype>(2, calls.size());
        for (qsizetype round = 0; round < rounds; ++round) {
            const QString call = calls.at(round % calls.size()).path;
            const qsizetype distinct = calls.at(round % calls.size()).queries.size();
            if (notThePage.contains(call))
                continue;
            const qsizetype kindIndex = (index + round) % qsizetype(kKinds.size());
            const std::optional<BackendRouter::RouteKey> route = backend.router().routeOf(RecordedRequest { .method = u"GET"_s, .path = call });
            QSet<qsizetype>& kindsFailed = kindsOfRoute[route ? route->pattern : call];
            if (kindsFailed.contains(kindIndex))
                continue;
            kindsFailed.insert(kindIndex);
            const FailureKind& kind = kKinds.at(kindIndex);
            const QString when = u"%1 on GET %2"_s.arg(QLatin1StringView(kind.name), call);
            backend.clearFaults();
            backend.setFault(u"GET"_s, call, kind.make());
            backend.clearRequests();
            QStringList toasts;
            {
                ErrorToasts errorToasts;
                if (!reopenWithin(when))
                    continue;
                toasts = errorToasts.messages();
            }
            if (backend.requestsTo(u"GET"_s, call).isEmpty()) {
                qInfo().noquote() << when + u": not asked again by a fresh page, none of its calls"_s;
                notThePage.insert(call);
                continue;
            }
            const bool retry = retryShown(when, toasts, !reasonFor(secondaryCalls(), pattern, call).isEmpty(), normalEmpty);
            if (m_shots.wanted())
                m_shots.add(u"fail"_s, path + u" ("_s + QLatin1StringView(kind.name) + u' ' + call.section(u'/', 3) + u')', m_rig.stillPicture());
            if (const QStringList wrong = unread(figures(), normal, pattern); !wrong.isEmpty())
                problem(when + u": figures not read shown as read: "_s + wrong.join(u", "_s));
            // What a page does without a read whose failure its design leaves untold is its design's.
            const bool secondary = !reasonFor(secondaryCalls(), pattern, call).isEmpty();
            if (const QStringList wrong = unreadNumbers(numberTexts(), normalTexts); !wrong.isEmpty() && !secondary)
                problem(when + u": numbers not read shown as read: "_s + wrong.join(u", "_s));
            checkListedOnce(when);
            checkTabs(when, pattern, normalTabs, secondary);
            backend.clearFaults();
            if (!retry)
                continue;
            backend.clearRequests();
            press(retryButton(root()));
            if (!settleWithin(when + u", then \"Réessayer\""_s))
                continue;
            if (const qsizetype sent = backend.requestsTo(u"GET"_s, call).size(); sent < 1 || sent > distinct)
                problem(when + u": \"Réessayer\" sent it %1 time(s), a first load %2 distinct time(s)"_s.arg(sent).arg(distinct));
            if (retryButton(root()))
                problem(when + u": the error still shows after \"Réessayer\" with the call answering"_s);
            checkListedOnce(when + u", then \"Réessayer\""_s);
        }

        calls.removeIf([&](const Call& call) { return notThePage.contains(call.path); });
        if (calls.isEmpty()) {
            QVERIFY2(
                !reasonFor(withoutFirstLoad(), pattern, {}).isEmpty(), "no call of its own on its first load: name the page in withoutFirstLoad() with why");
            return;
        }
        const bool allSecondary
            = std::all_of(calls.cbegin(), calls.cend(), [&](const Call& call) { return !reasonFor(secondaryCalls(), pattern, call.path).isEmpty(); });

        // Every call failing: nothing was read.
        const FailureKind& kind = kKinds.at(index % kKinds.size());
        const auto failAll = [&] {
            for (const Call& call : calls)
                backend.setFault(u"GET"_s, call.path, kind.make());
        };
        const QString allFailing = u"%1 on every call"_s.arg(QLatin1StringView(kind.name));
        backend.clearFaults();
        failAll();
        QList<Figure> nothingRead;
        {
            ErrorToasts errorToasts;
            if (reopenWithin(allFailing)) {
                retryShown(allFailing, errorToasts.messages(), allSecondary, normalEmpty);
                nothingRead = figures();
                if (const QStringList wrong = withDigits(nothingRead, pattern); !wrong.isEmpty())
                    problem(allFailing + u": figures not read shown as read: "_s + wrong.join(u", "_s));
                if (const QStringList wrong = unreadNumbers(numberTexts(), normalTexts); !wrong.isEmpty() && !allSecondary)
                    problem(allFailing + u": numbers not read shown as read: "_s + wrong.join(u", "_s));
                checkListedOnce(allFailing);
            }
        }

        secondStep(index, pattern);
        detailPanel(index, pattern);
        // A reload of a loaded page with every call failing shows what a fresh page shows whose same calls failed: none of
        // the earlier load's figures. On the page as the second step and the detail panel leave it, when it shows what it
        // showed loaded well.
        backend.clearFaults();
        if (asLoaded(u"nothing failing again"_s)) {
            const auto [state, method] = reloaderOf(m_rig.page());
            if (state) {
                const QString reloadFailing
                    = u"%1 on every call of a reload (%2 of %3)"_s.arg(QLatin1StringView(kind.name), QString::fromLatin1(method), ShellPages::typeOf(state));
                failAll();
                backend.clearRequests();
                ErrorToasts errorToasts;
                QMetaObject::invokeMethod(state, method.constData());
                const QList<Call> resent = callsOf(backend.requests());
                if (settleWithin(reloadFailing) && !resent.isEmpty()) {
                    // A reload may keep what it showed, but it says that it failed.
                    if (!allSecondary && errorToasts.messages().isEmpty() && !waitForLook([&] { return retryButton(root()) != nullptr; }, 10000))
                        problem(reloadFailing + u": the failed reload is untold"_s);
                    const QList<Figure> afterReload = figures();
                    checkListedOnce(reloadFailing);
                    QList<Figure> fresh = nothingRead;
                    if (resent.size() < calls.size()) {
                        backend.clearFaults();
                        for (const Call& call : resent)
                            backend.setFault(u"GET"_s, call.path, kind.make());
                        fresh = reopenWithin(reloadFailing + u", as a fresh page"_s) ? figures() : QList<Figure> {};
                    }
                    QHash<QString, QString> freshByKey;
                    for (const Figure& figure : fresh)
                        freshByKey.insert(figure.key, figure.text);
                    if (const QStringList wrong = withDigits(afterReload, pattern, freshByKey); !wrong.isEmpty())
                        problem(reloadFailing + u": the earlier load's figures still shown: "_s + wrong.join(u", "_s));
                }
            }
        }
        backend.clearFaults();
        verdict(pattern);
    }

    /**
     * The verdict on the problems found: those that mendedElsewhere() names are expected failures until those mends
     * come in (the rows that find nothing any more are told, to leave the table); a page whose rows all find nothing
     * passes unexpectedly, which fails it.
     */
    void verdict(const QString& pattern)
    {
        QStringList known;
        QStringList unknown;
        QSet<QString> reasons;
        for (const QString& found : std::as_const(m_problems)) {
            const QString reason = reasonFor(mendedElsewhere(), pattern, found);
            (reason.isEmpty() ? unknown : known).append(found);
            if (!reason.isEmpty())
                reasons.insert(reason);
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(u"\n  "_s + unknown.join(u"\n  "_s)));
        bool listed = false;
        for (const Exception& entry : mendedElsewhere()) {
            if (!entry.page.match(pattern).hasMatch())
                continue;
            listed = true;
            if (!reasons.contains(entry.reason))
                qInfo().noquote() << u"mended: \"%1\" is found no more on %2: its row of the expected failures goes"_s.arg(entry.reason, pattern);
        }
        if (!listed)
            return;
        for (const QString& found : std::as_const(known))
            qInfo().noquote() << u"expected: "_s + found;
        QStringList why = reasons.values();
        why.sort();
        QEXPECT_FAIL("", qPrintable(why.isEmpty() ? u"mended on another branch"_s : why.join(u"; "_s)), Continue);
        QVERIFY2(known.isEmpty(), qPrintable(u"\n  "_s + known.join(u"\n  "_s)));
    }

    /** What a tab of the page shows: its figures, its empty views and its texts with a number. */
    struct Look {
        QList<Figure> figures;
        QSet<QString> empty;
        QSet<QString> texts;
    };

    /**
     * Each tab of the page's tab bars but the one selected, selected in turn, as a page of its own: what it shows once
     * settled, by "<bar> #<tab>". The bars' selections are put back.
     */
    QHash<QString, Look> tabLooks()
    {
        QHash<QString, Look> looks;
        QQuickItem* page = m_rig.page();
        for (const ParameterControl& bar : tabBars(page)) {
            const auto [count, selected] = tabsOf(bar.item);
            for (int tab = 0; tab < count; ++tab) {
                if (tab == selected)
                    continue;
                const QString key = bar.key + u" #"_s + QString::number(tab);
                selectTab(bar.item, tab);
                if (!settleWithin(key) || m_rig.page() != page)
                    return looks;
                looks.insert(key, Look { figures(), emptyViews(), numberTexts() });
            }
            selectTab(bar.item, selected);
            if (!settleWithin(bar.key))
                return looks;
        }
        return looks;
    }

    /** The tabs of the page with a call failing: none shows a figure not read, nor an empty view it does not show when nothing fails. */
    void checkTabs(const QString& when, const QString& pattern, const QHash<QString, Look>& normal, bool secondary)
    {
        const QHash<QString, Look> looks = tabLooks();
        for (auto at = looks.cbegin(); at != looks.cend(); ++at) {
            const auto expected = normal.constFind(at.key());
            if (expected == normal.cend())
                continue;
            if (const QStringList wrong = unread(at->figures, expected->figures, pattern); !wrong.isEmpty())
                problem(when + u", on "_s + at.key() + u": figures not read shown as read: "_s + wrong.join(u", "_s));
            QStringList empty;
            for (const QString& view : at->empty) {
                if (!expected->empty.contains(view))
                    empty.append(view);
            }
            if (!empty.isEmpty())
                problem(when + u", on "_s + at.key() + u": an empty view, not its error: "_s + empty.join(u", "_s));
            if (const QStringList wrong = unreadNumbers(at->texts, expected->texts); !wrong.isEmpty() && !secondary)
                problem(when + u", on "_s + at.key() + u": numbers not read shown as read: "_s + wrong.join(u", "_s));
        }
    }

    /**
     * The lists shown with rows, by where they are: their number of rows, with a table's first and last rows (what a
     * sort or a filter changes).
     */
    [[nodiscard]] QHash<QString, QString> rowsShown() const
    {
        QHash<QString, QString> out;
        QQuickItem* page = looked();
        if (!page)
            return out;
        QList<QQuickItem*> queue { page };
        while (!queue.isEmpty()) {
            QQuickItem* item = queue.takeFirst();
            if (!drawn(item, OutOfView::shown))
                continue;
            const bool table = madeOf(item, "ZvDataTable"_L1);
            if (!table && !madeOf(item, "ZvListView"_L1)) {
                queue.append(item->childItems());
                continue;
            }
            const int rows = table ? item->property("rowCount").toInt() : item->property("count").toInt();
            if (rows <= 0 || !shown(item, OutOfView::shown))
                continue;
            QString signature = QString::number(rows);
            if (table) {
                for (const int row : { 0, rows - 1 }) {
                    QVariant at;
                    QMetaObject::invokeMethod(item, "rowAt", Q_RETURN_ARG(QVariant, at), Q_ARG(int, row));
                    signature += u' ' + QString::fromUtf8(QJsonDocument(QJsonValue::fromVariant(at).toObject()).toJson(QJsonDocument::Compact));
                }
            }
            out.insert(labelOf(item, page), signature);
        }
        return out;
    }

    /**
     * The texts with a digit the page shows outside its figure pieces, its lists' rows (their rows are looked at as
     * rows), its error views and its banners (whose message may name a status), as "<where> \"<text>\"".
     */
    [[nodiscard]] QSet<QString> numberTexts() const
    {
        QSet<QString> out;
        QQuickItem* page = looked();
        if (!page)
            return out;
        const auto aside = [page](const QQuickItem* item) {
            for (const QQuickItem* at = item; at && at != page; at = at->parentItem()) {
                const QString name = at->objectName();
                if (madeOf(at, "ZvDataTable"_L1) || madeOf(at, "ZvListView"_L1) || madeOf(at, "ZvSelect"_L1) || name.contains("rror"_L1)
                    || name.contains("anner"_L1))
                    return true;
            }
            return false;
        };
        // A text fading in is shown, as a figure is (a card revealed a little after its data came).
        for (QQuickItem* item : shownOfTypes(page, { "ZvLabel"_L1, "Text"_L1, "QQuickText"_L1 }, Faded::shown, OutOfView::shown)) {
            const QString text = item->property("text").toString().simplified();
            if (!text.contains(digit()) || insideFigure(item, page) || insideErrorView(item, page) || aside(item))
                continue;
            out.insert(labelOf(item, page) + u" \""_s + text + u'"');
        }
        return out;
    }

    /** The texts of `shown` that `normal` does not hold, sorted. */
    static QStringList besides(const QSet<QString>& shown, const QSet<QString>& normal)
    {
        QStringList out;
        for (const QString& text : shown) {
            if (!normal.contains(text))
                out.append(text);
        }
        out.sort();
        return out;
    }

    /**
     * The texts of `shown` with a number that no text at the same place shows in `normal`: a count or an amount that was
     * not read (a "0 actif" for "2 actifs"), not a text that only leaves out what was not read.
     */
    static QStringList unreadNumbers(const QSet<QString>& shown, const QSet<QString>& normal)
    {
        static const QRegularExpression number(u"\\d(?:[\\d\\s.,/:\\x{202F}\\x{00A0}-]*\\d)?"_s);
        const auto split = [](const QString& entry) { return std::pair { entry.section(u" \""_s, 0, 0), entry.section(u" \""_s, 1) }; };
        QHash<QString, QSet<QString>> numbersAt;
        for (const QString& entry : normal) {
            const auto [where, text] = split(entry);
            for (const QRegularExpressionMatch& match : number.globalMatch(text))
                numbersAt[where].insert(match.captured());
        }
        QStringList out;
        for (const QString& entry : besides(shown, normal)) {
            const auto [where, text] = split(entry);
            for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
                if (!numbersAt.value(where).contains(match.captured())) {
                    out.append(entry);
                    break;
                }
            }
        }
        return out;
    }

    /** The GET calls to the API among the recorded requests, but the shell's bell's poll. */
    [[nodiscard]] QList<Call> pageCalls()
    {
        QList<Call> calls = callsOf(m_rig.backend().requests());
        calls.removeIf([](const Call& call) { return call.path == "/api/mobile/notifications"_L1; });
        return calls;
    }

    /**
     * The control of the key on the page as it is now; for a choice that the page keeps as the user left it (an
     * account's tab remembered for the pages built after), another choice of its row that is not the current one.
     */
    [[nodiscard]] std::optional<ParameterControl> controlOf(const QString& key) const
    {
        const QList<ParameterControl> controls = parameterControls(m_rig.page());
        for (const ParameterControl& control : controls) {
            if (control.key == key)
                return control;
        }
        const QString row = key.section(u'/', 0, -2);
        for (const ParameterControl& control : controls) {
            if (control.kind == ParameterControl::choice && key.startsWith(kindName(ParameterControl::choice)) && control.key.section(u'/', 0, -2) == row)
                return control;
        }
        return std::nullopt;
    }

    /** What the page shows that a load's parameters own: its figures, its lists' rows and its texts with a number. */
    struct Owned {
        QList<Figure> figures;
        QHash<QString, QString> rows;
        QSet<QString> texts;
        friend bool operator==(const Owned&, const Owned&) = default;
    };
    [[nodiscard]] Owned owned() const { return { figures(), rowsShown(), numberTexts() }; }
    /** What a page loaded well shows: what its parameters own, its empty views and the overlays open. */
    struct PageLook {
        Owned owned;
        QSet<QString> empty;
        int overlays = 0;
        friend bool operator==(const PageLook&, const PageLook&) = default;
    };
    [[nodiscard]] PageLook look() const { return { owned(), emptyViews(), int(ZvOverlays::instance()->openCount()) }; }
    std::optional<PageLook> m_loaded; // the page as the second step found it built afresh and loaded well
    /**
     * The page as it was (`was`, a page loaded well): the page shown if it shows that again with no error, as a control
     * used and put back or a panel closed leaves it, else the page built afresh; false when that did not come in.
     */
    bool asItWas(const PageLook& was, const QString& when) { return (!retryButton(root()) && look() == was) || reopenWithin(when); }
    /** The page as the second step found it loaded well (asItWas()), or built afresh when the second step did not get that far. */
    bool asLoaded(const QString& when) { return m_loaded ? asItWas(*m_loaded, when) : reopenWithin(when); }

    /**
     * The second step: on a page loaded well, each of its parameter controls (tabs, chips, choices, selects, sort,
     * search, pager, size of a page, period) is used once with nothing failing, to learn the reads its load sends and
     * what of the page the parameters own (what the use changes; a control whose use sends no read only redraws, one
     * whose use writes is no parameter and is left out, the data put back); then once more, with every read failing, in
     * rotation of the kinds, on the page as it was before the use (the control put back shows it so, else it is built
     * afresh). The page then shows none of what the earlier parameters owned (a figure, a list's rows, a number) as it
     * showed it, no empty view, and offers "Réessayer", which asks each read of the load once, for the new parameters.
     */
    void secondStep(int index, const QString& pattern)
    {
        StandInBackend& backend = m_rig.backend();
        backend.clearFaults();
        if (!reopenWithin(u"the second step"_s))
            return;
        m_loaded = look();
        QStringList keys;
        for (const ParameterControl& control : parameterControls(m_rig.page()))
            keys.append(control.key);
        int turn = 0;
        for (const QString& key : std::as_const(keys)) {
            backend.clearFaults();
            if (turn > 0 && !asLoaded(key))
                continue;
            // A control the page keeps as the user left it (a choice it remembers) is not offered again.
            std::optional<ParameterControl> control = controlOf(key);
            if (!control) {
                qInfo().noquote() << key + u": not offered again on the page built afresh"_s;
                continue;
            }
            // The good use: the reads of the control's load, and what it changes on the page (what the parameters own).
            const PageLook was = look();
            const Owned& before = was.owned;
            backend.clearRequests();
            std::function<void()> putBack = parameterPutBack(*control);
            useParameterControl(*control);
            if (!settleWithin(key))
                continue;
            const Owned changed = owned();
            const bool writes = std::any_of(backend.requests().cbegin(), backend.requests().cend(),
                [](const RecordedRequest& request) { return request.method != "GET"_L1 && request.path.startsWith("/api/mobile/"_L1); });
            const QList<Call> good = pageCalls();
            turn = 1;
            // The application may keep the choice for the pages built after (an account's tab): it is put back.
            putBack();
            (void)settleWithin(key + u", put back"_s);
            if (writes) {
                qInfo().noquote() << key + u" writes: no parameter of a load"_s;
                backend.data().restore(m_data);
                continue;
            }
            if (good.isEmpty())
                continue;

            const FailureKind& kind = kKinds.at((index + 1 + m_secondUses++) % kKinds.size());
            const QString when = u"%1 on the reads of %2"_s.arg(QLatin1StringView(kind.name), key);
            if (!asItWas(was, when))
                continue;
            if (!(control = controlOf(key))) {
                qInfo().noquote() << key + u": not offered again on the page built afresh"_s;
                continue;
            }
            const QSet<QString> emptyBefore = emptyViews();
            backend.clearRequests();
            putBack = parameterPutBack(*control);
            // Every read fails but the shell's own (its bell's poll).
            backend.setFault(u"GET"_s, u"/api/mobile/*"_s, kind.make());
            backend.setFault(u"GET"_s, u"/api/mobile/notifications"_s, Fault::delay(0));
            QStringList toasts;
            bool settled = false;
            {
                ErrorToasts errorToasts;
                useParameterControl(*control);
                settled = settleWithin(when);
                toasts = errorToasts.messages();
            }
            const QList<Call> calls = pageCalls();
            if (!settled || calls.isEmpty()) {
                backend.clearFaults();
                putBack();
                (void)settleWithin(when + u", put back"_s);
                continue;
            }
            QStringList sent;
            for (const Call& call : calls)
                sent.append(call.path.mid(QStringLiteral("/api/mobile").size()));
            qInfo().noquote() << u"%1 reads %2"_s.arg(key, sent.join(u", "_s));
            const bool allSecondary
                = std::all_of(calls.cbegin(), calls.cend(), [&](const Call& call) { return !reasonFor(secondaryCalls(), pattern, call.path).isEmpty(); });
            const bool retry = retryShown(when, toasts, allSecondary, emptyBefore);
            if (m_shots.wanted())
                m_shots.add(u"fail"_s, pattern + u" ("_s + QLatin1StringView(kind.name) + u' ' + key.section(u' ', 0, 0) + u')', m_rig.stillPicture());
            checkListedOnce(when);
            const Owned after = owned();

            backend.clearFaults();
            if (retry)
                checkRetry(when, pattern, good, calls);
            putBack();
            (void)settleWithin(when + u", put back"_s);

            // What the earlier parameters showed and the page still shows after the failed use, of what they own: what
            // the new ones show otherwise (as the good use showed), or what a fresh page whose same reads fail does not
            // show (a figure of the earlier load beside a figure "not read").
            QHash<QString, QString> beforeByKey;
            QHash<QString, QString> changedByKey;
            for (const Figure& figure : before.figures)
                beforeByKey.insert(figure.key, figure.text);
            for (const Figure& figure : changed.figures)
                changedByKey.insert(figure.key, figure.text);
            QList<Figure> keptFigures;
            for (const Figure& figure : after.figures) {
                if (figure.text.contains(digit()) && beforeByKey.value(figure.key) == figure.text && reasonFor(fixedFigures(), pattern, figure.label).isEmpty()
                    && reasonFor(openingFigures(), pattern, figure.label).isEmpty())
                    keptFigures.append(figure);
            }
            QStringList keptRows;
            for (auto at = after.rows.cbegin(); at != after.rows.cend(); ++at) {
                if (before.rows.value(at.key()) == at.value())
                    keptRows.append(at.key());
            }
            QSet<QString> keptTexts = after.texts;
            keptTexts.intersect(before.texts);
            keptTexts.removeIf([&](const QString& text) { return !reasonFor(openingFigures(), pattern, text).isEmpty(); });
            if (keptFigures.isEmpty() && keptRows.isEmpty() && keptTexts.isEmpty())
                continue;
            Owned fresh;
            const bool unchangedKept
                = std::any_of(keptFigures.cbegin(), keptFigures.cend(), [&](const Figure& figure) { return changedByKey.value(figure.key) == figure.text; })
                || std::any_of(keptRows.cbegin(), keptRows.cend(), [&](const QString& list) { return changed.rows.value(list) == after.rows.value(list); })
                || std::any_of(keptTexts.cbegin(), keptTexts.cend(), [&](const QString& text) { return changed.texts.contains(text); });
            if (unchangedKept) {
                for (const Call& call : calls)
                    backend.setFault(u"GET"_s, call.path, kind.make());
                if (!reopenWithin(when + u", as a fresh page"_s)) {
                    backend.clearFaults();
                    continue;
                }
                fresh = owned();
            }
            QHash<QString, QString> freshByKey;
            for (const Figure& figure : fresh.figures)
                freshByKey.insert(figure.key, figure.text);
            QStringList stale;
            for (const Figure& figure : std::as_const(keptFigures)) {
                if (changedByKey.value(figure.key) != figure.text || freshByKey.value(figure.key) != figure.text)
                    stale.append(u"%1 \"%2\""_s.arg(figure.label, figure.text));
            }
            if (!stale.isEmpty())
                problem(when + u": the earlier parameters' figures shown as current: "_s + stale.join(u", "_s));
            QStringList staleRows;
            for (const QString& list : std::as_const(keptRows)) {
                if (changed.rows.value(list) != after.rows.value(list) || !fresh.rows.contains(list))
                    staleRows.append(u"%1 (%2 rows)"_s.arg(list, after.rows.value(list).section(u' ', 0, 0)));
            }
            if (!staleRows.isEmpty())
                problem(when + u": the earlier parameters' rows listed as current: "_s + staleRows.join(u", "_s));
            QStringList staleTexts;
            for (const QString& text : std::as_const(keptTexts)) {
                if (!changed.texts.contains(text) || !fresh.texts.contains(text))
                    staleTexts.append(text);
            }
            staleTexts.sort();
            if (!staleTexts.isEmpty())
                problem(when + u": the earlier parameters' numbers shown as current: "_s + staleTexts.join(u", "_s));
            backend.clearFaults();
        }
    }

    /**
     * "Réessayer" pressed once the reads answer again: it asks each read of the load (as the control's use sends them
     * with nothing failing) at least once and no read more often than the failed use did, for the parameters that
     * failed, and the error goes. A read that only the failed use sent (a fallback after a failure) need not come again.
     */
    void checkRetry(const QString& when, const QString& pattern, const QList<Call>& good, const QList<Call>& failed)
    {
        StandInBackend& backend = m_rig.backend();
        backend.clearRequests();
        press(retryButton(root()));
        if (!settleWithin(when + u", then \"Réessayer\""_s))
            return;
        for (const Call& call : failed) {
            if (!reasonFor(secondaryCalls(), pattern, call.path).isEmpty())
                continue;
            const QList<RecordedRequest> again = backend.requestsTo(u"GET"_s, call.path);
            const bool ofTheLoad = std::any_of(good.cbegin(), good.cend(), [&](const Call& at) { return at.path == call.path; });
            if ((again.isEmpty() && ofTheLoad) || again.size() > call.queries.size())
                problem(when
                    + u": \"Réessayer\" sent GET %1 %2 time(s), the failed use %3 distinct time(s)"_s.arg(call.path)
                          .arg(again.size())
                          .arg(call.queries.size()));
            else if (!again.isEmpty()
                && std::none_of(again.cbegin(), again.cend(), [&](const RecordedRequest& request) { return call.queries.contains(request.rawQuery); }))
                problem(when + u": \"Réessayer\" asked GET %1 for other parameters (%2) than those that failed"_s.arg(call.path, again.first().rawQuery));
        }
        if (retryButton(root()))
            problem(when + u": the error still shows after \"Réessayer\" with the reads answering"_s);
    }

    /** The overlay layers open now (a drawer's, a modal's), oldest first. */
    [[nodiscard]] QList<QQuickItem*> openLayers() const
    {
        QList<QQuickItem*> open;
        QQuickItem* layers = findItem(root(), u"overlayLayers"_s);
        for (QQuickItem* layer : layers ? layers->childItems() : QList<QQuickItem*> {}) {
            const auto* request = layer->property("overlayRequest").value<ZvOverlayRequest*>();
            if (request && !request->isDone())
                open.append(layer);
        }
        return open;
    }

    /** The page's first table shown with rows that a tap opens. */
    [[nodiscard]] QQuickItem* tappableTable() const
    {
        QList<QQuickItem*> queue { m_rig.page() };
        while (!queue.isEmpty()) {
            QQuickItem* item = queue.takeFirst();
            if (!item || !drawn(item))
                continue;
            if (madeOf(item, "ZvDataTable"_L1) && shown(item) && item->property("rowsTappable").toBool() && item->property("rowCount").toInt() > 0)
                return item;
            queue.append(item->childItems());
        }
        return nullptr;
    }

    /**
     * Taps the first row of the page's first table whose rows open something and waits for the panel it opens (a
     * drawer, a modal) to settle: the panel's layer, or null when the tap opened none (it went to a page of its own).
     */
    QQuickItem* openPanel(const QString& when)
    {
        QQuickItem* page = m_rig.page();
        QQuickItem* table = tappableTable();
        if (!table)
            return nullptr;
        const qsizetype before = openLayers().size();
        QMetaObject::invokeMethod(table, "tapRow", Q_ARG(int, 0));
        if (!waitForLook([&] { return openLayers().size() > before || m_rig.page() != page; }, 3000) || m_rig.page() != page)
            return nullptr;
        QQuickItem* layer = openLayers().last();
        if (!waitForLook([&] { return m_rig.repliesInFlight() == 0 && shownOfTypes(layer, kLoadingViews).isEmpty(); }, 20000))
            problem(when + u": the panel still loading: "_s + describe(shownOfTypes(layer, kLoadingViews)));
        m_rig.waitStill();
        return layer;
    }

    /** Closes the panels open, as their close button does, and waits until they have gone. */
    void closePanels()
    {
        m_panel = nullptr;
        for (QQuickItem* layer : openLayers()) {
            if (auto* request = layer->property("overlayRequest").value<ZvOverlayRequest*>())
                request->dismiss();
        }
        (void)waitForLook([&] { return openLayers().isEmpty(); }, 5000);
    }

    /**
     * The detail panel of the page, walked as a page of its own: the first row of the page's first table whose rows
     * open a panel (a drawer, a modal) rather than a page, tapped, opens it; when it reads, each of its reads fails in
     * turn (the kinds in rotation) on the page as it was (built afresh unless it shows so), and the panel shows its
     * error with "Réessayer" (but for secondaryCalls()), no empty view it does not show when nothing fails, no figure or
     * number that was not read; its "Réessayer" asks the read again once per distinct request.
     */
    void detailPanel(int index, const QString& pattern)
    {
        StandInBackend& backend = m_rig.backend();
        backend.clearFaults();
        if (!asLoaded(u"the detail panel"_s) || !tappableTable())
            return;
        const PageLook loaded = look();
        backend.clearRequests();
        QQuickItem* layer = openPanel(u"the detail panel"_s);
        const QList<Call> calls = pageCalls();
        if (!layer || calls.isEmpty()) {
            closePanels();
            return;
        }
        QStringList sent;
        for (const Call& call : calls)
            sent.append(call.path.mid(QStringLiteral("/api/mobile").size()));
        qInfo().noquote() << u"the detail panel of %1 reads %2"_s.arg(pattern, sent.join(u", "_s));
        m_panel = layer;
        const QList<Figure> normal = figures();
        const QSet<QString> normalEmpty = emptyViews();
        const QSet<QString> normalTexts = numberTexts();
        closePanels();
        for (qsizetype round = 0; round < calls.size(); ++round) {
            const Call& call = calls.at(round);
            const FailureKind& kind = kKinds.at((index + round) % kKinds.size());
            const QString when = u"%1 on GET %2 of the detail panel"_s.arg(QLatin1StringView(kind.name), call.path);
            const bool secondary = !reasonFor(secondaryCalls(), pattern, call.path).isEmpty();
            backend.clearFaults();
            if (!asItWas(loaded, when))
                continue;
            backend.setFault(u"GET"_s, call.path, kind.make());
            backend.clearRequests();
            QStringList toasts;
            {
                ErrorToasts errorToasts;
                layer = openPanel(when);
                toasts = errorToasts.messages();
            }
            if (!layer || backend.requestsTo(u"GET"_s, call.path).isEmpty()) {
                closePanels();
                continue;
            }
            m_panel = layer;
            const bool retry = retryShown(when, toasts, secondary, normalEmpty);
            if (m_shots.wanted())
                m_shots.add(
                    u"fail"_s, pattern + u" (panel, "_s + QLatin1StringView(kind.name) + u' ' + call.path.section(u'/', 3) + u')', m_rig.stillPicture());
            if (const QStringList wrong = unread(figures(), normal, pattern); !wrong.isEmpty())
                problem(when + u": figures not read shown as read: "_s + wrong.join(u", "_s));
            if (const QStringList wrong = unreadNumbers(numberTexts(), normalTexts); !wrong.isEmpty() && !secondary)
                problem(when + u": numbers not read shown as read: "_s + wrong.join(u", "_s));
            checkListedOnce(when);
            backend.clearFaults();
            if (retry) {
                backend.clearRequests();
                press(retryButton(layer));
                (void)waitForLook([&] { return m_rig.repliesInFlight() == 0 && shownOfTypes(layer, kLoadingViews).isEmpty(); }, 20000);
                if (const qsizetype again = backend.requestsTo(u"GET"_s, call.path).size(); again < 1 || again > call.queries.size())
                    problem(when + u": \"Réessayer\" sent it %1 time(s), the panel's first load %2 distinct time(s)"_s.arg(again).arg(call.queries.size()));
                if (retryButton(layer))
                    problem(when + u": the error still shows after \"Réessayer\" with the call answering"_s);
            }
            closePanels();
        }
    }

    /**
     * Builds the page afresh with every answer held a while: once its calls have been sent (none more for a moment),
     * the page, having read nothing yet, shows that it loads from its making: a loading view, and nothing of what it
     * has not read (no empty view, no error, no figure). Looked at only within the hold, so that a slow machine that
     * builds the page past it checks nothing rather than fails. False when no page was built.
     */
    bool heldFirstLoad(const QString& pattern)
    {
        constexpr int heldMs = 1500;
        StandInBackend& backend = m_rig.backend();
        backend.clearFaults();
        backend.setFault(u"GET"_s, u"/api/mobile/*"_s, Fault::delay(heldMs));
        const auto released = qScopeGuard([&] { backend.clearFaults(); });
        QElapsedTimer held;
        held.start();
        const QString when = u"its first answers held"_s;
        if (!m_rig.rebuild()) {
            problem(when + u": no page built afresh"_s);
            return false;
        }
        if (!reasonFor(shownWhileHeld(), pattern, {}).isEmpty())
            return true;
        qsizetype sent = callsOf(backend.requests()).size();
        QElapsedTimer still;
        still.start();
        [[maybe_unused]] const bool quiet = waitForLook(
            [&] {
                if (const qsizetype now = callsOf(backend.requests()).size(); now != sent) {
                    sent = now;
                    still.restart();
                }
                return sent > 0 && still.elapsed() >= 100;
            },
            heldMs - 400);
        const auto withinHold = [&] { return held.elapsed() < heldMs - 300; };
        if (sent == 0 || !withinHold())
            return true;
        QQuickItem* page = m_rig.page();
        const bool loading = ShellPages::loading(page);
        QStringList empty;
        for (QQuickItem* item : shownOfTypes(page, { "ZvEmptyState"_L1 }))
            empty.append(labelOf(item, page));
        const QList<QQuickItem*> errors = shownOfTypes(page, { "OpsErrorState"_L1, "ListErrorState"_L1 });
        const QStringList shown = withDigits(figuresOf(page), pattern);
        if (!withinHold())
            return true;
        if (!loading)
            problem(when + u": no loading view: name the page in shownWhileHeld() with why if it shows what it holds"_s);
        if (!empty.isEmpty())
            problem(when + u": an empty view shows before anything was read: "_s + empty.join(u", "_s));
        if (!errors.isEmpty())
            problem(when + u": an error shows before anything failed: "_s + describe(errors));
        if (!shown.isEmpty())
            problem(when + u": figures shown before they were read: "_s + shown.join(u", "_s));
        return true;
    }

    /** Builds the page afresh and waits until it settles; false (and a problem) when it keeps loading. */
    bool reopenWithin(const QString& when)
    {
        if (!m_rig.rebuild()) {
            problem(when + u": no page built afresh"_s);
            return false;
        }
        return settleWithin(when);
    }

    bool settleWithin(const QString& when)
    {
        // The dashboard builds its cards a few a frame: a page is looked at once they are built. A call sent once an
        // answer has been taken in (a second read after a first one) belongs to the load too: the page settles again
        // once its figures hold still.
        const auto settled = [&] { return m_rig.waitSettled() && waitForLook([&] { return !ShellPages::loading(m_rig.page()); }, 5000); };
        if (settled()) {
            [[maybe_unused]] const QList<Figure> held = figures();
            if (settled())
                return true;
        }
        problem(when + u": still loading: "_s + m_rig.stillLoading());
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        // A sale of today, so that today's sales read a figure that the walk tells from a 0.
        m_rig.backend().data().update(u"documents"_s, 1, QJsonObject { { u"date"_s, QDate::currentDate().toString(Qt::ISODate) } });
        m_rig.start();
        m_data = m_rig.backend().data().snapshot();
    }
    void cleanupTestCase()
    {
        m_shots.flush(u"fail"_s);
        m_rig.stop();
    }

    void part1_data() { rows(0); }
    void part1() { run(); }
    void part2_data() { rows(1); }
    void part2() { run(); }
    void part3_data() { rows(2); }
    void part3() { run(); }
    void part4_data() { rows(3); }
    void part4() { run(); }
    void part5_data() { rows(4); }
    void part5() { run(); }
    void part6_data() { rows(5); }
    void part6() { run(); }

private:
    void run()
    {
        QFETCH(int, index);
        QFETCH(QString, pattern);
        QFETCH(QString, path);
        const std::clock_t start = std::clock();
        QElapsedTimer clock;
        clock.start();
        const WalkCosts::Timed timed(pattern);
        walk(index, pattern, path);
        // What the page cost: the time it took, and the processor's time (the stand-in's threads included).
        qInfo().noquote() << u"cost of %1: %2 s, %3 s of the processor"_s.arg(pattern)
                                 .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
                                 .arg(double(std::clock() - start) / CLOCKS_PER_SEC, 0, 'f', 1);
    }
};

} // namespace page_failures

using page_failures::TestPageFailures;
ORVANTIS_TEST_MAIN(TestPageFailures)
#include "tst_page_failures.moc"
