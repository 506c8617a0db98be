#include "app/pages/page_state.h"
#include "page_walk_rig.h"
#include "qml_scene.h"
#include "shell_pages.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/overlays/zv_toasts.h"
#include "wait_for.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QJSValue>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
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
        { whole(u".*"_s),
            whole(u"/api/mobile/(product-categories|purchase-categories/dropdown|document-line-attributes|document-templates|document-settings|"
                  u"shop/bank-accounts|documents/next-number/\\d+|user/profile/options|shop/options|vehicle-brands|messenger/ticket-types|"
                  u"messenger/support-info)"_s),
            u"the choices of a form's or a filter's fields: the page opens with those it has"_s },
        { whole(u"/documents/:type/(create|:id/edit)"_s), whole(u"/api/mobile/(products|customers)"_s), u"the choices of the editor's pickers"_s },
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
        { whole(u"/payment-plans"_s), whole(u"/api/mobile/payment-plans/\\d+"_s), u"a plan's schedule, for its row's next instalment"_s },
        { whole(u"/(tax-estimation|estimation-fiscale)"_s), whole(u"/api/mobile/tax-estimations/\\d+"_s), u"an estimation's detail, for its row"_s },
        { whole(u"/(vat|vat-declarations)/:slug"_s), whole(u"/api/mobile/(vat-declarations/[0-9a-f]+|documents/\\d+)"_s),
            u"the detail of the declaration and of its documents, over the period's record"_s },
        { whole(u"/fixed-charges"_s), whole(u"/api/mobile/suppliers"_s), u"the supplier filter's choices"_s },
        { whole(u"/product_categories"_s), whole(u"/api/mobile/products"_s), u"the categories' product counts"_s },
        { whole(u"/documents/:type"_s), whole(u"/api/mobile/(documents/trash|dashboard/stats|peppol/stats)"_s),
            u"the trash link's count and the key figures over the list (\"—\" when not read)"_s },
        { whole(u"/peppol/(inbox|outbox)"_s), whole(u"/api/mobile/peppol/stats"_s), u"the key figures over the boxes (\"—\" when not read)"_s },
        { whole(u"/(customers|suppliers)/:id"_s), whole(u"/api/mobile/(customers|suppliers)/\\d+/detail"_s), u"the party's history beside its record"_s },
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
        { whole(u"/dashboard"_s), whole(u"/api/mobile/(?!dashboard$).*"_s),
            u"a dashboard card shows no error of its own: it keeps its block or its empty line, its figures \"—\""_s },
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
        // Its metrics measure the final text.
        for (const QObject* child : item->children()) {
            if (QByteArray(child->metaObject()->className()).contains("TextMetrics"))
                return child->property("text").toString();
        }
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
    // A figure fading in is shown.
    for (QQuickItem* item : shownOfTypes(page, kFigureTypes, Faded::shown)) {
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
        const QString name = item->objectName();
        if ((name == "opsErrorRetry"_L1 || name == "listRetry"_L1 || item->property("label").toString() == u"Réessayer"_s)
            && item->metaObject()->indexOfSignal("clicked()") >= 0)
            return item;
        queue.append(item->childItems());
    }
    return nullptr;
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

/**
 * The failure walk: every page of the page table, opened in the whole application as the everyday user, meets the
 * failure of each call (each path it reads) that its first load sends, one at a time: a 500 with a JSON message, a
 * dropped connection, a body cut off, a 302 without a body, in rotation, so that every page meets at least two kinds
 * (a page of one call meets it twice; a call that a fresh page does not send again is none of its own, a poll of the
 * shell landing meanwhile, and leaves the walk). Built afresh with that call failing, the page
 * - shows its error with a "Réessayer": the page's, or that of the part the call feeds (a card, a banner, a modal);
 *   the calls of secondaryCalls() bring what is beside the page's purpose and may fail untold or with a toast;
 *   no call's failure shows an empty view (one the page does not show when nothing fails) in place of its error;
 * - shows no figure that was not read: a figure piece (key figure, counted value, count bubble or badge) shows a digit
 *   only where it shows what the page shows when nothing fails (a reading of a call that answered), never a 0, a
 *   default or a sum that leaves out what failed;
 * - lists no row twice (by the "id" of its list models), also where a fallback stands in for the failed call;
 * - leaves nothing loading;
 * and once the call answers again, its "Réessayer" sends the call once per distinct request of a first load (not
 * more) and the page shows its error no more. With every call failing, the page shows its error and no figure with a
 * digit but for fixedFigures(); a loaded page whose reload (its state's own reload, as after a write) fails on every
 * call shows what a fresh page shows whose same calls failed: none of the earlier load's figures.
 * With ORVANTIS_WALK_SHOTS=<folder>, the page is written there under each failing call (WalkShots).
 */
class TestPageFailures : public QObject {
    Q_OBJECT

    PageWalkRig m_rig;
    PageWalk::WalkShots m_shots;
    QStringList m_problems;

    [[nodiscard]] QQuickItem* root() const { return m_rig.scene().root(); }

    static void rows(int part, int parts)
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("path");
        const QList<TablePage> pages = table(false);
        for (int i = 0; i < pages.size(); ++i) {
            if (i % parts == part)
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
        QQuickItem* page = m_rig.page();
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
        if (QQuickItem* page = m_rig.page()) {
            const QStringList twice = listedTwice(page);
            if (!twice.isEmpty())
                problem(when + u": listed twice: "_s + twice.join(u", "_s));
        }
    }

    /** The empty views the page shows, by where they are. */
    [[nodiscard]] QSet<QString> emptyViews() const
    {
        QSet<QString> out;
        if (QQuickItem* page = m_rig.page()) {
            for (QQuickItem* item : shownOfTypes(page, { "ZvEmptyState"_L1 }))
                out.insert(labelOf(item, page));
        }
        return out;
    }

    /**
     * Whether the page shows a "Réessayer" for a failure; else the problem of what it shows instead. A secondary call's
     * failure may show nothing or a toast, but not an empty view that the page does not show when nothing fails.
     */
    bool retryShown(const QString& when, const QStringList& toasts, bool secondary, const QSet<QString>& normalEmpty)
    {
        // An error view comes in with its entrance: its button may still be transparent as the page settles.
        if (waitForLook([&] { return retryButton(root()) != nullptr; }, 1500))
            return true;
        const QList<QQuickItem*> views = shownOfTypes(root(), { "OpsErrorState"_L1, "ListErrorState"_L1 });
        QStringList empty;
        for (const QString& key : emptyViews()) {
            if (!normalEmpty.contains(key))
                empty.append(key);
        }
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
        StandInBackend& backend = m_rig.backend();
        backend.clearFaults();
        m_rig.open(path);
        if (QTest::currentTestFailed())
            return;
        // The first load of a fresh page, without what the shell asks on a navigation.
        backend.clearRequests();
        QVERIFY2(m_rig.rebuild() && settleWithin(path), qPrintable(path + u" built afresh, still loading: "_s + m_rig.stillLoading()));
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
        heldFirstLoad(pattern, calls);

        // Each call failing in turn, a page of one call twice (with two kinds). A call that a fresh page does not send
        // again was none of its own (the shell's poll, say, landing meanwhile): it leaves the walk.
        QSet<QString> notThePage;
        const qsizetype rounds = std::max<qsizetype>(2, calls.size());
        for (qsizetype round = 0; round < rounds; ++round) {
            const QString call = calls.at(round % calls.size()).path;
            const qsizetype distinct = calls.at(round % calls.size()).queries.size();
            if (notThePage.contains(call))
                continue;
            const FailureKind& kind = kKinds.at((index + round) % kKinds.size());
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
            checkListedOnce(when);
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
                checkListedOnce(allFailing);
            }
        }

        // A reload of a loaded page with every call failing shows what a fresh page shows whose same calls failed: none of
        // the earlier load's figures.
        backend.clearFaults();
        if (reopenWithin(u"nothing failing again"_s)) {
            const auto [state, method] = reloaderOf(m_rig.page());
            if (state) {
                const QString reloadFailing
                    = u"%1 on every call of a reload (%2 of %3)"_s.arg(QLatin1StringView(kind.name), QString::fromLatin1(method), ShellPages::typeOf(state));
                failAll();
                backend.clearRequests();
                QMetaObject::invokeMethod(state, method.constData());
                const QList<Call> resent = callsOf(backend.requests());
                if (settleWithin(reloadFailing) && !resent.isEmpty()) {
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
        QVERIFY2(m_problems.isEmpty(), qPrintable(u"\n  "_s + m_problems.join(u"\n  "_s)));
    }

    /**
     * A fresh page whose first answers are held shows that it loads from its making: a loading view, and nothing of
     * what it has not read (no empty view, no error, no figure). Looked at only while every answer is still held, so a
     * slow machine that builds the page past the hold checks nothing rather than fails.
     */
    void heldFirstLoad(const QString& pattern, const QList<Call>& calls)
    {
        if (!reasonFor(shownWhileHeld(), pattern, {}).isEmpty())
            return;
        constexpr int heldMs = 1500;
        const QString when = u"its first answers held"_s;
        StandInBackend& backend = m_rig.backend();
        backend.clearFaults();
        for (const Call& call : calls)
            backend.setFault(u"GET"_s, call.path, Fault::delay(heldMs));
        backend.clearRequests();
        QElapsedTimer held;
        held.start();
        const auto allArrived
            = [&] { return std::all_of(calls.cbegin(), calls.cend(), [&](const Call& call) { return !backend.requestsTo(u"GET"_s, call.path).isEmpty(); }); };
        const auto withinHold = [&] { return held.elapsed() < heldMs - 300; };
        if (!m_rig.rebuild()) {
            problem(when + u": no page built afresh"_s);
        } else if (waitForLook(allArrived, heldMs - 600) && withinHold()) {
            const bool loading = waitForLook([&] { return ShellPages::loading(m_rig.page()); }, 200);
            QQuickItem* page = m_rig.page();
            QStringList empty;
            for (QQuickItem* item : shownOfTypes(page, { "ZvEmptyState"_L1 }))
                empty.append(labelOf(item, page));
            const QList<QQuickItem*> errors = shownOfTypes(page, { "OpsErrorState"_L1, "ListErrorState"_L1 });
            const QStringList shown = withDigits(figuresOf(page), pattern);
            if (withinHold()) {
                if (!loading)
                    problem(when + u": no loading view: name the page in shownWhileHeld() with why if it shows what it holds"_s);
                if (!empty.isEmpty())
                    problem(when + u": an empty view shows before anything was read: "_s + empty.join(u", "_s));
                if (!errors.isEmpty())
                    problem(when + u": an error shows before anything failed: "_s + describe(errors));
                if (!shown.isEmpty())
                    problem(when + u": figures shown before they were read: "_s + shown.join(u", "_s));
            }
        }
        backend.clearFaults();
        [[maybe_unused]] const bool settled = settleWithin(when + u", then answered"_s);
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
    }
    void cleanupTestCase()
    {
        m_shots.flush(u"fail"_s);
        m_rig.stop();
    }

    void part1_data() { rows(0, 4); }
    void part1() { run(); }
    void part2_data() { rows(1, 4); }
    void part2() { run(); }
    void part3_data() { rows(2, 4); }
    void part3() { run(); }
    void part4_data() { rows(3, 4); }
    void part4() { run(); }

private:
    void run()
    {
        QFETCH(int, index);
        QFETCH(QString, pattern);
        QFETCH(QString, path);
        walk(index, pattern, path);
    }
};

} // namespace page_failures

using page_failures::TestPageFailures;
ORVANTIS_TEST_MAIN(TestPageFailures)
#include "tst_page_failures.moc"
