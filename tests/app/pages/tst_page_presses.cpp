#include "answered_file_dialogs.h"
#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "app/shell/shell_controller.h"
#include "app/shell/shop_context.h"
#include "await.h"
#include "backend_router.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "held_key_clock.h"
#include "page_walk_rig.h"
#include "press_controls.h"
#include "press_errands.h"
#include "qml_scene.h"
#include "shell_pages.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_theme_controller.h"
#include "walk_costs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

/** The press walk's own pieces, in a namespace of its own (the units of a folder build in batches). */
namespace page_presses {

using namespace PressControls;

/** How many parts the walk is dealt into, by the measured cost of its pages and errands, each a CTest row of its own. */
constexpr int kParts = 10;

/** How fast the animations run: many times faster than the page tests' speed. */
constexpr double kMotionSpeed = 20.0;

/** The most rows of a menu whose rows the walk presses: a longer menu is a list of choices. */
constexpr qsizetype kMenuRows = 12;

/** The spacings of a double press, in rotation: within the double-click interval, as a hurried hand presses. */
constexpr int kGaps[] = { 40, 90, 150 };

/** How late the stand-in answers the writes of a late press: the second press comes while the first write is in flight. */
constexpr int kLateMs = 300;

/**
 * The routes that read through a POST (a check of a register, cached by the client for a while): sent or not as the
 * client's cache decides, they are no write.
 */
bool readsOnly(const QString& route)
{
    static const QSet<QString> routes { u"POST /vies/check-vat"_s, u"POST /vies/check-vat-in-shops"_s };
    return routes.contains(route);
}

/**
 * A request that asks what a send would do without sending it (a period's sync with "dry" true, the preview beside its
 * button, asked again whenever the view shows): a read, however often the view asks.
 */
bool dryRun(const RecordedRequest& request)
{
    return request.method == "POST"_L1 && QJsonDocument::fromJson(request.body).object().value("dry"_L1).toBool();
}

/** A group of write routes that no press of the walk reaches, and why. */
struct Unreached {
    QStringList routes; // the method and the pattern below the API's prefix, as routeName() gives them
    QString reason;
};

/** The write routes of the stand-in that no press of the walk reaches, with why. */
const QList<Unreached>& exceptions()
{
    static const QList<Unreached> groups {
        { { u"POST /activation/sms"_s, u"POST /activation/verify"_s, u"POST /forgot-password"_s, u"POST /legal/accept"_s, u"POST /login"_s, u"POST /register"_s,
              u"POST /reset-password"_s },
            u"the signed-out screens (sign-in and its second factor, registration, a forgotten password) and the terms' acceptance "
            u"that comes before the pages: the walk presses the signed-in pages as a user signed in who has accepted the terms"_s },
        { { u"POST /warehouses/(\\d+)/set-default"_s },
            u"no control of the client sends it: the store locations' repository can make a warehouse the default, but no page, "
            u"menu or dialog calls it (only the repository's own test does)"_s },
        { { u"POST /shops"_s, u"POST /shops/(\\d+)/accounting/invite"_s },
            u"sent only by the registration quiz's last step (the new account's company, and the accounting office it invites), a "
            u"signed-out screen; signed in, \"Nouvelle entreprise\" leads to a page that is not built here yet"_s },
        { { u"PUT /store-locations/(\\d+)"_s, u"PUT /warehouses/(\\d+)"_s, u"DELETE /warehouses/(\\d+)"_s },
            u"no control of the client sends them: the warehouses and the points of sale are shown read-only in the company settings "
            u"(their edits are the web front end's); only the store locations' repository's own test calls them"_s },
        { { u"POST /credits"_s },
            u"no control of the client sends it: the credit wizard always sends the credit's direction, which the credits repository "
            u"posts to /credits-ext; a credit without a direction (/credits) is sent only by the repository's own test"_s },
    };
    return groups;
}

/**
 * The controls the walk leaves unpressed, by key (a regular expression over "<declaring file> «<label>» in <place>"),
 * with why: what they start is not the page's to undo.
 */
const QList<std::pair<QRegularExpression, QString>>& unpressed()
{
    static const QList<std::pair<QRegularExpression, QString>> controls {
        { QRegularExpression(
              u"^(ZvSelect|ZvSelectMenu|ZvDateRangeButton|ZvDateRangePicker|ZvRangeCalendar|ZvDatePicker\\w*|ZvPagination|PhoneField|ZvRichTextToolbar) "_s),
            u"a select's choices, a date or a range of dates, a list's pages, a telephone's country and a rich text's formatting: "
            u"they choose what a form holds or a list shows, and send nothing of their own"_s },
    };
    return controls;
}

/** A route of the stand-in as the exceptions name it: its method and pattern, the API's prefix left out. */
QString routeName(const BackendRouter::RouteKey& route)
{
    const QString pattern = route.pattern.startsWith(BackendRouter::apiPrefix) ? route.pattern.mid(BackendRouter::apiPrefix.size()) : route.pattern;
    return route.method + u' ' + pattern;
}

/** The Flickables around the item that the hand scrolls, scrolled (innermost first) so that its centre is in each one's view. */
void bringIntoView(QQuickItem* item)
{
    for (QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable") || !at->property("interactive").toBool())
            continue;
        QQuickItem* content = at->property("contentItem").value<QQuickItem*>();
        if (!content)
            continue;
        const QPointF centre = item->mapToItem(content, QPointF(item->width() / 2, item->height() / 2));
        const qreal contentX = at->property("contentX").toReal();
        const qreal contentY = at->property("contentY").toReal();
        const qreal originX = at->property("originX").toReal();
        const qreal originY = at->property("originY").toReal();
        if (centre.y() < contentY + 8 || centre.y() > contentY + at->height() - 8) {
            const qreal maxY = originY + std::max<qreal>(0, at->property("contentHeight").toReal() - at->height());
            at->setProperty("contentY", std::clamp(centre.y() - at->height() / 2, originY, maxY));
        }
        if (centre.x() < contentX + 8 || centre.x() > contentX + at->width() - 8) {
            const qreal maxX = originX + std::max<qreal>(0, at->property("contentWidth").toReal() - at->width());
            at->setProperty("contentX", std::clamp(centre.x() - at->width() / 2, originX, maxX));
        }
    }
}

/**
 * An open dialog that chooses, at once, a file it makes of a kind offered: a one-page PDF where PDF is offered, else a
 * small PNG or JPEG picture, else a CSV list (with nothing offered, "all files": a PDF).
 */
class MadeFileDialog final : public OpenFileDialog {
public:
    explicit MadeFileDialog(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QCoro::Task<QString> chooseOpenPath(QString, QStringList extensions) override { co_return make(extensions); }
    QCoro::Task<QStringList> chooseOpenPaths(QString, QStringList extensions) override { co_return QStringList { make(extensions) }; }

private:
    [[nodiscard]] QString make(const QStringList& offered) const
    {
        const auto offers = [&](QLatin1StringView extension) { return offered.isEmpty() || offered.contains(extension, Qt::CaseInsensitive); };
        if (offers("pdf"_L1)) {
            const QString path = m_folder + u"/piece.pdf"_s;
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(onePagePdf("BT /F1 12 Tf 72 720 Td (Facture 1) Tj ET"));
            return path;
        }
        for (QLatin1StringView picture : { "png"_L1, "jpg"_L1, "jpeg"_L1 }) {
            if (offers(picture)) {
                const QString path = m_folder + u"/picture."_s + picture;
                QImage image(32, 32, QImage::Format_RGB32);
                image.fill(Qt::darkCyan);
                image.save(path);
                return path;
            }
        }
        const QString path = m_folder + u"/list.csv"_s;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("Nom;E-mail;Téléphone\nEssai;walk@orvantis.test;0470123456\n");
        return path;
    }

    QString m_folder;
};

/** What a required text field is given: an address, a number, an account number or a word, by what it asks. */
QString valueFor(const QQuickItem* field)
{
    const QString asked = (field->property("label").toString() + u' ' + field->property("placeholder").toString()).toLower();
    const int hints = field->property("inputMethodHints").toInt();
    if ((hints & Qt::ImhEmailCharactersOnly) || asked.contains(u"mail"_s))
        return u"walk@orvantis.test"_s;
    if (asked.contains(u"iban"_s))
        return u"BE71096123456769"_s;
    if (asked.contains(u"phone"_s) || asked.contains(u"gsm"_s))
        return u"0470123456"_s;
    static const QRegularExpression number(u"montant|prix|taux|quantit|nombre|valeur|capital|durée|mois|km|kilom|%|€"_s);
    if ((hints & (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly | Qt::ImhPreferNumbers)) || number.match(asked).hasMatch())
        return u"12"_s;
    return u"Essai"_s;
}

/**
 * One press of the walk: a control, reached through the controls pressed once before it when it is not shown (a
 * menu's opener for its row, a box ticked for the bulk bar it brings, the tab that brought it). Without a key, the
 * openers only, pressed once: what they bring is learned after them.
 */
struct Step {
    QStringList openers;
    QString key;
    int ordinal = 0; // which of the controls of the key: an errand's row other than the first

    /** A queue's entry: the openers and the key, one a line. */
    [[nodiscard]] static Step of(const QString& entry)
    {
        const QStringList lines = entry.split(u'\n');
        return Step { lines.first(lines.size() - 1), lines.last() };
    }
    [[nodiscard]] static QString entry(const QStringList& openers, const QString& key) { return QStringList(openers + QStringList { key }).join(u'\n'); }
    /** The path that leaves what this step leaves, pressed once each: the openers and the key. */
    [[nodiscard]] QStringList path() const { return key.isEmpty() ? openers : openers + QStringList { key }; }
};

/** A number of the key that is the same in every process (QHash's seed is not). */
uint stableNumber(const QString& key)
{
    uint sum = 0;
    for (const QChar c : key)
        sum = sum * 31 + c.unicode();
    return sum;
}

/** Which part walks a control of the shell. */
int stablePart(const QString& key)
{
    return int(stableNumber(key) % kParts);
}

/**
 * Every page of the page table, opened once, its controls pressed twice 40 to 150 ms apart by the platform's clock with
 * the stand-in answering at once (the second press comes once the first one's answers are in): a control that opens a
 * dialog is followed into it (its required fields filled in, Return pressed twice in its last field, and its primary
 * button pressed twice when that sent nothing), one that opens a menu through each of its rows, and the controls a
 * press brings (a tab's) are pressed after it; a page's form gets Return twice in its last field, and Ctrl+S twice where
 * it has a save key, the stand-in answering at once, late or with a refusal in rotation. Each write the stand-in
 * receives from one double press is received once (the same method, address and content; a batch's writes, one a
 * document, are several). The presses go on on the page as the last one left it; a press that
 * wrote or left the page opens it again over the stand-in's data as the walk began (a snapshot, not a new
 * application). Every write route of the stand-in is reached by a press of the walk or named in exceptions() with why.
 */
class TestPagePresses : public QObject {
    Q_OBJECT

    PageWalkRig m_rig;
    QTemporaryDir m_files;
    DemoData::Snapshot m_data;
    int m_toastsCleared = 0;
    int m_presses = 0; // hurried presses made
    int m_keyPresses = 0; // of which by the keyboard
    int m_keyRows = 0; // a form's keys pressed twice (Return in its last field, Ctrl+S)
    int m_keyRowsSent = 0; // of which sent a write
    // The rotations' places (how a press is made, how a form's keys are), each unit (a page, an errand) starting from a
    // number of its own: what a unit's walk does hangs neither on the units walked before it in its part nor on how the
    // parts are dealt. A toggle pressed twice ends closed and three times open, and what it brings is learned or not.
    uint m_turn = 0;
    uint m_keyTurn = 0;
    int m_openings = 0;
    QStringList m_faults;
    QHash<QString, QString> m_reached; // the write routes reached, each with its first press
    QSet<int> m_partsWalked;
    mutable QPointer<QQuickItem> m_overlayLayers;
    QSet<QString> m_pressedOn; // "<page's QML file>\t<control's key>": pressed on a page that file built
    ulong m_firstPress = 0; // the platform's time of the last press's first press
    QPoint m_pressPoint; // and where in the window it was
    std::optional<int> m_shellPart; // while the shell is walked: the part whose controls of the shell are pressed
    std::optional<qint64> m_shopId; // the shop the walk began in
    bool m_simplified = false; // and whether in the simplified mode

    [[nodiscard]] QQuickItem* root() const { return m_rig.scene().root(); }
    [[nodiscard]] QQuickWindow& window() const { return m_rig.scene().window(); }

    /** The overlays open (not ended), in the order they opened. */
    [[nodiscard]] static QList<ZvOverlayRequest*> overlays()
    {
        QList<ZvOverlayRequest*> open;
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests()) {
            if (!request->isDone())
                open.append(request);
        }
        return open;
    }

    /** The overlay host's layer that draws the request. */
    [[nodiscard]] QQuickItem* layerOf(const ZvOverlayRequest* request) const
    {
        QQuickItem* layers = overlayLayers();
        for (QQuickItem* layer : layers ? layers->childItems() : QList<QQuickItem*>()) {
            if (layer->property("overlayRequest").value<QObject*>() == request)
                return layer;
        }
        return nullptr;
    }

    /** The layers' entrances and exits have run: each open layer is fully in, no ended one is still leaving. */
    /** The overlay host's layers, found once. */
    [[nodiscard]] QQuickItem* overlayLayers() const
    {
        if (!m_overlayLayers)
            m_overlayLayers = findItem(root(), u"overlayLayers"_s);
        return m_overlayLayers;
    }

    [[nodiscard]] bool overlaysAtRest() const
    {
        QQuickItem* layers = overlayLayers();
        for (QQuickItem* layer : layers ? layers->childItems() : QList<QQuickItem*>()) {
            const auto* request = layer->property("overlayRequest").value<ZvOverlayRequest*>();
            if (!request || request->isDone())
                return false;
            const QVariant progress = layer->property("progress");
            if (progress.isValid() && progress.toReal() < 1.0)
                return false;
        }
        return true;
    }

    /** Waits until no answer is awaited, the overlays are at rest and the page shows no loading view (at most 5 s). */
    void settle()
    {
        const auto atRest = [this] {
            // The tree's walk last: it is the dearest look.
            QQuickItem* page = m_rig.page();
            return page && m_rig.repliesInFlight() == 0 && overlaysAtRest() && !ShellPages::loading(page);
        };
        // At rest still once the events then pending are handled: a press's work may go on through a posted step (a
        // dialog's result, then the request it sends, then the address it opens) with nothing in flight in between.
        for (int look = 0; look < 4; ++look) {
            (void)QTest::qWaitFor(atRest, 5000);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (atRest())
                break;
        }
    }

    /** The toasts of earlier presses go: they lie over the top of the page. */
    void clearToasts()
    {
        for (int id = m_toastsCleared + 1; id <= ZvToasts::instance()->lastId(); ++id)
            ZvToasts::instance()->dismiss(id);
        m_toastsCleared = ZvToasts::instance()->lastId();
    }

    /** Puts back what a press may change beyond the page: the session, the language, the theme. */
    void restoreApplication()
    {
        AppServices& services = m_rig.services();
        if (services.session().state() != SessionState::signedIn) {
            QVERIFY(signInEverydayUser(services));
            QTRY_VERIFY(services.session().state() == SessionState::signedIn);
        }
        if (ZvI18n::instance()->code() != "fr"_L1)
            await(ZvI18n::instance()->setLanguage(u"fr"_s));
        if (services.themeController().mode() != ZvThemeController::Mode::light)
            await(services.themeController().setMode(ZvThemeController::Mode::light));
        // The shop and the simplified mode the shell's menus switch: the client keeps them over the stand-in's data put back.
        ShopContext* shop = services.shell().shop();
        if (m_shopId && shop->currentShopId() != m_shopId)
            await(shop->switchShop(*m_shopId));
        if (shop->simplifiedMode() != m_simplified)
            (void)await(shop->setSimplifiedMode(m_simplified));
    }

    /** The page at the path, with the stand-in's data as the walk began and no overlay of an earlier page left. */
    void openPage(const QString& path, const std::function<void(DemoData&)>& prepare = {})
    {
        ++m_openings;
        m_rig.backend().clearFaults();
        m_rig.backend().data().restore(m_data);
        if (prepare)
            prepare(m_rig.backend().data());
        for (ZvOverlayRequest* request : overlays())
            request->dismiss();
        QQuickItem* before = m_rig.page();
        m_rig.services().router().go(path);
        // A page whose own route it already shows is built afresh.
        if (m_rig.page() == before && before)
            QVERIFY(m_rig.rebuild());
        ShellPages::skipWait(root());
        QVERIFY2(QTest::qWaitFor([&] { return m_rig.page() && m_rig.page() != before; }, 10000), qPrintable(path + u" was not built"_s));
        (void)m_rig.waitSettled(10000);
        settle();
        holdStill();
        m_rig.backend().clearRequests();
    }

    /**
     * Waits until the page's controls (or the dialog's) hold still from one frame to the next: a page builds its rows a
     * few frames after its answers, and again after a dialog that changed them closes; a dialog reads its record once
     * it is built.
     */
    void holdStill(QQuickItem* in = nullptr)
    {
        const QPointer<QQuickItem> root = in ? in : m_rig.page();
        QStringList last;
        for (int look = 0; look < 20 && root; ++look) {
            QStringList now;
            for (const Control& control : controlsBelow(root))
                now.append(control.key);
            if (look > 0 && now == last)
                return;
            last = std::move(now);
            QSignalSpy frames(&window(), &QQuickWindow::frameSwapped);
            window().requestUpdate();
            (void)frames.wait(200);
            settle();
        }
    }

    /** The writes the stand-in received since the requests were last cleared, as "<method> <path>". */
    [[nodiscard]] QStringList writes()
    {
        QStringList out;
        for (const RecordedRequest& request : m_rig.backend().requests()) {
            if (request.method == "GET"_L1 || request.method == "HEAD"_L1 || request.method == "OPTIONS"_L1)
                continue;
            const std::optional<BackendRouter::RouteKey> route = m_rig.backend().router().routeOf(request);
            if ((route && readsOnly(routeName(*route))) || dryRun(request))
                continue;
            out.append(request.method + u' ' + request.path);
        }
        return out;
    }

    /**
     * What tells one write from another: its method, address and content (a multipart form's parts, whose boundary
     * changes from one request to the next). The same write twice is the same; a batch's writes, one a document, are not.
     */
    [[nodiscard]] static QByteArray identityOf(const RecordedRequest& request)
    {
        QByteArray identity = (request.method + u' ' + request.path + u'?' + request.rawQuery).toUtf8();
        if (request.parts.isEmpty())
            return identity + '\n' + request.body;
        for (const RecordedPart& part : request.parts)
            identity += '\n' + (part.name + u'\t' + part.fileName + u'\t' + part.contentType).toUtf8() + '\t' + part.content;
        return identity;
    }

    /** Records the routes of the writes as reached by the press; a write received twice is a fault of the press. */
    void judge(const QString& what)
    {
        QHash<QByteArray, int> received; // each write's identity, how many times it came
        QHash<QString, int> counts; // of the writes that came more than once, by method and address
        for (const RecordedRequest& request : m_rig.backend().requests()) {
            if (request.method == "GET"_L1 || request.method == "HEAD"_L1 || request.method == "OPTIONS"_L1)
                continue;
            const std::optional<BackendRouter::RouteKey> route = m_rig.backend().router().routeOf(request);
            const QString name = route ? routeName(*route) : request.method + u' ' + request.path;
            if (readsOnly(name) || dryRun(request))
                continue;
            m_reached.insert(name, m_reached.value(name, what));
            if (++received[identityOf(request)] > 1)
                ++counts[request.method + u' ' + request.path];
        }
        for (auto& count : counts)
            ++count; // the first of the writes received again counts too
        QStringList twice;
        for (auto at = counts.cbegin(); at != counts.cend(); ++at) {
            if (at.value() > 1)
                twice.append(u"%1 ×%2"_s.arg(at.key()).arg(at.value()));
        }
        if (!twice.isEmpty()) {
            twice.sort();
            m_faults.append(what + u": "_s + twice.join(u", "_s));
        }
        if (!counts.isEmpty())
            qInfo().noquote() << u"  "_s + what + u" sends "_s + writes().join(u", "_s);
    }

    /** Whether the item or one around it is still coming in by the kit's entrance (which moves and fades it in). */
    [[nodiscard]] static bool entering(const QQuickItem* item)
    {
        for (const QQuickItem* at = item; at; at = at->parentItem()) {
            if (at->inherits("ZvRevealBase") && at->property("progress").toReal() < 1)
                return true;
        }
        return false;
    }

    /** A time for a press that no press before is near: past the double-click interval. */
    [[nodiscard]] static ulong freshTimestamp() { return QTest::lastMouseTimestamp + 4 * ZvPressGate::interval(); }

    /** What a press leaves that a second press of a hurried hand must not change: the address and the overlays open (not ended). */
    [[nodiscard]] std::pair<QString, QList<ZvOverlayRequest*>> leftByPress() const { return { m_rig.services().router().location(), overlays() }; }

    /**
     * Presses the region `count` times, each `gapMs` after the one before by the platform's clock. At once, each press
     * after the first comes once the answers of the one before are in; late, the stand-in answers the writes kLateMs late
     * and each press comes while the writes before it are in flight. False when the region is out of reach.
     */
    bool press(QQuickItem* hover, int count, int gapMs, bool late = false)
    {
        const QRect inside(QPoint(0, 0), window().size());
        bringIntoView(hover);
        layOut(window());
        // A control that comes in by an entrance moves until the entrance ends, later on a busy machine: pressed in place.
        (void)QTest::qWaitFor([hover] { return !entering(hover); }, 3000);
        const QPoint point = windowPoint(hover);
        if (!inside.contains(point))
            return false;
        clearToasts();
        QTest::lastMouseTimestamp = freshTimestamp();
        QTest::mouseMove(&window(), point);
        const ulong first = freshTimestamp();
        m_firstPress = first;
        m_pressPoint = point;
        m_rig.backend().delayWrites(late ? kLateMs : 0);
        const auto before = leftByPress();
        for (int i = 0; i < count; ++i) {
            if (i > 0 && late)
                (void)QTest::qWaitFor([this] { return m_rig.repliesInFlight() > 0; }, gapMs); // the hand's gap, or the write under way
            else if (i > 0)
                settle();
            // A press that started nothing (a panel it unfolds) is pressed twice: it ends as it began, on every run.
            if (i == 2 && writes().isEmpty() && m_rig.repliesInFlight() == 0 && leftByPress() == before)
                break;
            QTest::lastMouseTimestamp = first + ulong(i * gapMs) - 1; // the press adds one
            QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, point);
        }
        settle();
        m_rig.backend().delayWrites(0);
        return true;
    }

    /**
     * Presses the region as a hurried hand, in rotation over the walk's presses: twice or three times (twice when the
     * first press started nothing), 40 to 150 ms
     * apart, the stand-in answering at once or late. A press that started something (a write, an overlay, another
     * address) must leave the page as it left it when pressed once: the presses after it change nothing. False when
     * the region is out of reach.
     */
    bool pressHurried(QQuickItem* hover, const QString& what)
    {
        const uint turn = m_turn++;
        ++m_presses;
        const int count = 2 + int(turn % 2);
        const int gap = kGaps[turn % std::size(kGaps)];
        const bool late = turn % 4 >= 2;
        // Every fifth press by the keyboard, where the control is a Tab stop.
        if (turn % 5 == 4 && pressByKeys(hover, count, late))
            return true;
        if (late)
            return press(hover, count, gap, true);
        // At once: what the first press left is looked at before the others.
        const auto before = leftByPress();
        if (!press(hover, 1, 0))
            return false;
        const auto once = leftByPress();
        const bool started = !writes().isEmpty() || once != before;
        const ulong first = m_firstPress;
        const QPoint point = m_pressPoint; // where the hand is: the region may have gone with the first press
        for (int i = 1; i < (started ? count : 2); ++i) {
            QTest::lastMouseTimestamp = first + ulong(i * gap) - 1;
            QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, point);
            settle();
        }
        // The address, and the overlays the first press left open (one the application opens by itself later, a
        // prompt after a shop's switch, is no press's).
        const auto after = leftByPress();
        const bool ended = std::any_of(once.second.cbegin(), once.second.cend(), [&](ZvOverlayRequest* request) { return !after.second.contains(request); });
        if (started && (after.first != once.first || ended))
            m_faults.append(what
                + u": pressed %1 times, it left the page otherwise than pressed once (%2, %3 overlays → %4, %5 overlays)"_s.arg(count)
                      .arg(once.first)
                      .arg(once.second.size())
                      .arg(m_rig.services().router().location())
                      .arg(overlays().size()));
        return true;
    }

    /**
     * Presses the control with the keyboard `count` times in a row, Enter and Space in turn, as a hurried hand does: the
     * focus given to it as Tab gives it (to the region, or to the control around it that takes the focus for it), the
     * stand-in answering at once or late. False when the control is no Tab stop.
     */
    bool pressByKeys(QQuickItem* hover, int count, bool late)
    {
        QQuickItem* stop = hover;
        const QObject* control = controlOf(hover);
        while (stop && !stop->activeFocusOnTab() && stop != control)
            stop = stop->parentItem();
        if (!stop || !stop->activeFocusOnTab())
            return false;
        bringIntoView(stop);
        layOut(window());
        stop->forceActiveFocus(Qt::TabFocusReason);
        if (!stop->hasActiveFocus())
            return false;
        clearToasts();
        m_rig.backend().delayWrites(late ? kLateMs : 0);
        // One after the other at one time of the gate's key clock, held past every key pressed before (a form's keys
        // held it ahead of the wall clock): no press may wait on the machine's pace, nor meet an earlier control's key.
        HeldKeyClock clock;
        clock.at(HeldKeyClock::fresh());
        for (int i = 0; i < count; ++i)
            QTest::keyClick(&window(), i % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
        settle();
        m_rig.backend().delayWrites(0);
        ++m_keyPresses;
        return true;
    }

    /** The last shown one-line kit field below the root that takes typing (not a date's, not a multi-line one), or null. */
    [[nodiscard]] static QQuickItem* lastField(QQuickItem* in)
    {
        QQuickItem* last = nullptr;
        QList<QQuickItem*> stack { in };
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            if (!item || !item->isVisible() || item->opacity() <= 0.0 || !item->isEnabled())
                continue;
            if (isA(item, "ZvTextField"_L1)) {
                if (!item->property("readOnly").toBool() && !item->property("multiline").toBool() && pressable(item))
                    last = item;
                continue;
            }
            const QList<QQuickItem*> children = item->childItems();
            for (qsizetype i = children.size() - 1; i >= 0; --i)
                stack.append(children.at(i));
        }
        return last;
    }

    /**
     * A form's key pressed twice as a hurried hand does, with the focus in the form's last field: Return there, or
     * Ctrl+S. In rotation, the second key 40 to 150 ms after the first by the gate's key clock (held by the walk, so
     * that the machine's pace plays no part) and the stand-in answering at once (the second key once the first's answers
     * are in), 300 ms late (the second while the first's write is in flight), or refusing the write with a 422 at once
     * (the form stays open, as with a value the backend refuses, so that the second key meets it again where a success
     * would have closed it). False when the form has no such field.
     */
    bool keyTwiceInLastField(QQuickItem* form, const QKeyCombination& key)
    {
        QQuickItem* field = form ? lastField(form) : nullptr;
        QQuickItem* editor = field ? findVisibleItem(field, u"textFieldEditor"_s) : nullptr;
        if (!editor)
            return false;
        bringIntoView(editor);
        layOut(window());
        editor->forceActiveFocus(Qt::TabFocusReason);
        if (!editor->hasActiveFocus())
            return false;
        clearToasts();
        const uint turn = m_keyTurn++;
        ++m_keyRows;
        const bool late = turn % 3 == 1;
        const bool refused = turn % 3 == 2;
        const int gap = kGaps[turn % std::size(kGaps)];
        HeldKeyClock clock;
        const qint64 first = HeldKeyClock::fresh();
        m_rig.backend().delayWrites(late ? kLateMs : 0);
        if (refused) {
            const Fault refusal
                = Fault::json(422, QJsonObject { { u"message"_s, u"Les données fournies ne sont pas valides."_s }, { u"errors"_s, QJsonObject {} } });
            for (const QString& method : { u"POST"_s, u"PUT"_s, u"PATCH"_s, u"DELETE"_s })
                m_rig.backend().setFault(method, u"/api/mobile/*"_s, refusal);
        }
        clock.at(first);
        QTest::keyClick(&window(), key.key(), key.keyboardModifiers());
        if (!late)
            settle();
        clock.at(first + gap);
        QTest::keyClick(&window(), key.key(), key.keyboardModifiers());
        settle();
        m_rig.backend().delayWrites(0);
        if (refused)
            m_rig.backend().clearFaults();
        ++m_keyPresses;
        m_keyRowsSent += writes().isEmpty() ? 0 : 1;
        return true;
    }

    /**
     * The page's form by the keyboard, on the page opened afresh (again between the two when the first changed it):
     * Return twice in its last field when it has a sending button, and Ctrl+S twice where it has a save key; what each
     * sent judged. The form is the page, or the dialog the page opened as it came.
     */
    void pressFormKeys(const QString& pattern, const QString& path)
    {
        const auto formShown = [this]() -> QQuickItem* {
            const QList<ZvOverlayRequest*> open = overlays();
            return open.isEmpty() ? m_rig.page() : layerOf(open.last());
        };
        const auto sends = [](QQuickItem* form) {
            const QList<Control> controls = controlsBelow(form);
            return std::any_of(controls.cbegin(), controls.cend(), [](const Control& control) { return sendingLook(control); });
        };
        const auto saveKey = [](QQuickItem* form) {
            const QList<QObject*> objects = form ? form->findChildren<QObject*>() : QList<QObject*>();
            return std::any_of(objects.cbegin(), objects.cend(),
                [](const QObject* object) { return object->inherits("ZvSaveShortcut") && object->property("enabled").toBool(); });
        };
        // A page without a form to send (as the walk left it) is not opened again.
        if (QQuickItem* shown = formShown(); !shown || (!sends(shown) && !saveKey(shown)))
            return;
        openPage(path);
        if (QTest::currentTestFailed())
            return;
        const bool hasSaveKey = saveKey(formShown());
        for (const bool save : { false, true }) {
            QQuickItem* form = formShown();
            if (!form || !(save ? hasSaveKey : sends(form)))
                continue;
            (void)fillRequired(form, form != m_rig.page());
            m_rig.backend().clearRequests();
            const QString what = pattern + (save ? u": Ctrl+S twice in the form's last field"_s : u": Return twice in the form's last field"_s);
            const QString location = m_rig.services().router().location();
            const qsizetype open = overlays().size();
            if (!keyTwiceInLastField(form, save ? QKeyCombination(Qt::ControlModifier, Qt::Key_S) : QKeyCombination(Qt::Key_Return)))
                continue;
            judge(what);
            // What the keys changed is put back before the next row: the page opened again.
            const bool changed = !writes().isEmpty() || m_rig.services().router().location() != location || overlays().size() != open;
            restoreApplication();
            if (!save && hasSaveKey && changed)
                openPage(path);
            if (QTest::currentTestFailed())
                return;
        }
        for (ZvOverlayRequest* request : overlays())
            request->dismiss();
        m_rig.backend().clearRequests();
    }

    /** The control of the key below the root, the ordinal-th of that key. */
    [[nodiscard]] static ZvHover* find(QQuickItem* in, const QString& key, int ordinal = 0)
    {
        for (const Control& control : controlsBelow(in)) {
            if (control.key == key && control.ordinal == ordinal)
                return control.hover;
        }
        return nullptr;
    }

    /** Whether the control is a kit button of a sending look: primary, gradient, danger or dark. */
    [[nodiscard]] static bool sendingLook(const Control& control)
    {
        if (!control.key.startsWith("ZvButton "_L1))
            return false;
        const int variant = controlOf(control.item)->property("variant").toInt();
        return variant == 0 /* Primary */ || variant == 1 /* Gradient */ || variant == 5 /* Danger */ || variant == 7 /* Dark */;
    }

    /** The primary button of the dialog the layer draws: the confirmation's, else the last kit button of a sending look. */
    [[nodiscard]] static ZvHover* primaryOf(QQuickItem* layer)
    {
        ZvHover* primary = nullptr;
        for (const Control& control : controlsBelow(layer)) {
            const QObject* button = controlOf(control.hover);
            if (button->objectName() == "confirmAccept"_L1)
                return control.hover;
            if (sendingLook(control))
                primary = control.hover;
        }
        return primary;
    }

    /** Whether the item is of the kit's QML type or of one built on it (a ZvTextArea is a ZvTextField). */
    [[nodiscard]] static bool isA(const QObject* item, QLatin1StringView type)
    {
        for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
            const QLatin1StringView name(meta->className());
            const qsizetype cut = name.indexOf("_QML"_L1);
            if ((cut > 0 ? name.left(cut) : name) == type)
                return true;
        }
        return false;
    }

    /** Whether a kit text field is shown below the item. */
    [[nodiscard]] static bool hasField(QQuickItem* item)
    {
        if (!item->isVisible())
            return false;
        if (isA(item, "ZvTextField"_L1))
            return true;
        const QList<QQuickItem*> children = item->childItems();
        return std::any_of(children.cbegin(), children.cend(), [](QQuickItem* child) { return hasField(child); });
    }

    /** What a choice gives its form: the first of its items whose value is one (not null, not empty). */
    [[nodiscard]] static QVariant firstChoice(const QObject* select)
    {
        QVariant items = select->property("items");
        if (items.metaType() == QMetaType::fromType<QJSValue>())
            items = items.value<QJSValue>().toVariant();
        for (const QVariant& item : items.toList()) {
            const QVariant value = item.toMap().value(u"value"_s);
            if (value.isValid() && !value.isNull() && !value.toString().isEmpty())
                return value;
        }
        return {};
    }

    /** Emits the field's changed(…) with the value, as its menu or its picker does when the hand picks. */
    static bool pick(QObject* field, const QVariant& value)
    {
        const QMetaObject* meta = field->metaObject();
        for (int i = meta->methodCount() - 1; i >= 0; --i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal || method.name() != "changed" || method.parameterCount() != 1)
                continue;
            if (method.parameterMetaType(0) == QMetaType::fromType<QDateTime>())
                return method.invoke(field, Q_ARG(QDateTime, value.toDateTime()));
            if (method.parameterMetaType(0) == QMetaType::fromType<QDate>())
                return method.invoke(field, Q_ARG(QDate, value.toDate()));
            return method.invoke(field, Q_ARG(QVariant, value));
        }
        return false;
    }

    /** The day a date field is given: today, within the field's first and last dates when it has them. */
    [[nodiscard]] static QDateTime dayFor(const QObject* field)
    {
        QDate day = QDate::currentDate();
        if (const QDate first = field->property("firstDate").toDate(); first.isValid() && day < first)
            day = first;
        if (const QDate last = field->property("lastDate").toDate(); last.isValid() && day > last)
            day = last;
        return day.startOfDay();
    }

    /**
     * Fills the form below the root as a hand does before it sends: a value typed into each shown, empty text field that
     * is required or shows an error, the first real option of each empty select and today in each empty date field (with
     * `everyChoice` false, only those required or in error: a page's filters are left alone; with `everyField`, every
     * empty field: a form that asks without saying what). A choice may show further fields: they are filled
     * in turn. Returns how many fields it filled.
     */
    int fillRequired(QQuickItem* root, bool everyChoice = true, bool everyField = false)
    {
        const QPointer<QQuickItem> in = root;
        int filled = 0;
        for (int round = 0; round < 3 && in; ++round) {
            QList<QQuickItem*> fields;
            QList<QPointer<QObject>> choices;
            QList<QVariant> values;
            QList<QQuickItem*> stack { in.get() };
            while (!stack.isEmpty()) {
                QQuickItem* item = stack.takeLast();
                if (!item->isVisible() || item->opacity() <= 0.0)
                    continue;
                // Asked for: marked required, or showing the error a refused send gave it.
                const bool asked = everyField || item->property("required").toBool() || !item->property("errorText").toString().isEmpty();
                const bool wanted = item->isEnabled() && (everyChoice || asked);
                if (isA(item, "ZvTextField"_L1)) {
                    if (asked && !item->property("readOnly").toBool() && item->isEnabled() && fieldText(item).trimmed().isEmpty())
                        fields.append(item);
                    continue;
                }
                if (isA(item, "ZvSelect"_L1)) {
                    if (const QVariant value = firstChoice(item); wanted && value.isValid() && item->property("selectedItem").isNull()) {
                        choices.append(item);
                        values.append(value);
                    }
                    continue;
                }
                if (isA(item, "OpsDateField"_L1)) {
                    if (wanted && !item->property("hasValue").toBool()) {
                        choices.append(item);
                        values.append(dayFor(item));
                    }
                    continue;
                }
                const QList<QQuickItem*> children = item->childItems();
                for (qsizetype i = children.size() - 1; i >= 0; --i)
                    stack.append(children.at(i));
            }
            for (qsizetype i = 0; i < choices.size(); ++i) {
                if (choices.at(i) && pick(choices.at(i), values.at(i)))
                    ++filled;
            }
            for (QQuickItem* field : fields) {
                QQuickItem* editor = findVisibleItem(field, u"textFieldEditor"_s);
                if (!editor)
                    continue;
                bringIntoView(editor);
                layOut(window());
                QTest::lastMouseTimestamp = freshTimestamp();
                QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, windowPoint(editor));
                if (!QTest::qWaitFor([editor] { return editor->hasActiveFocus(); }, 2000))
                    continue;
                // In place of what a press left there (a Space pressed by the keyboard that the field took as text).
                QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
                for (const QChar c : valueFor(field))
                    QTest::keyClick(&window(), c.toLatin1());
                ++filled;
            }
            if (choices.isEmpty() && fields.isEmpty())
                break;
            // A choice may show fields of its own (a kind's fields): filled in the next round once they are built.
            holdStill(in);
        }
        return filled;
    }

    [[nodiscard]] static bool left(const QString& key)
    {
        return std::any_of(unpressed().cbegin(), unpressed().cend(), [&](const auto& entry) { return entry.first.match(key).hasMatch(); });
    }

    /** The controls of the shell around the page: its sidebar, its top bar, its bell (not the page's, not the overlays'). */
    [[nodiscard]] QList<Control> controlsOfShell() const { return controlsBelow(root(), { m_rig.pageLoader(), overlayLayers() }); }

    /**
     * The control of the key where a step looks for it: in the newest overlay that opened since the step began, else
     * among the controls walked (the shell's, or the page's and the overlay it opened as it came).
     */
    [[nodiscard]] QQuickItem* shownControl(const QString& key, const QList<ZvOverlayRequest*>& initial, qsizetype overlaysAtStart, int ordinal = 0) const
    {
        const auto first = [&](const QList<Control>& controls) -> QQuickItem* {
            const auto at
                = std::find_if(controls.cbegin(), controls.cend(), [&](const Control& control) { return control.key == key && control.ordinal == ordinal; });
            return at == controls.cend() ? nullptr : at->item.data();
        };
        const QList<ZvOverlayRequest*> open = overlays();
        if (open.size() > overlaysAtStart)
            return first(controlsBelow(layerOf(open.last())));
        if (m_shellPart)
            return first(controlsOfShell());
        if (QQuickItem* control = first(controlsBelow(m_rig.page(), {}, true)))
            return control;
        // The dialog the page opened as it came: on a page opened again, that dialog's successor.
        return initial.isEmpty() || open.isEmpty() ? nullptr : first(controlsBelow(layerOf(open.last())));
    }

    /**
     * The form a control of the step is in: the page, or the dialog the page opened as it came (on a page opened again,
     * that dialog's successor). None for the shell's controls and a menu's rows.
     */
    [[nodiscard]] QQuickItem* formOf(const QString& key, const QList<ZvOverlayRequest*>& initial, qsizetype overlaysAtStart) const
    {
        const QList<ZvOverlayRequest*> open = overlays();
        if (m_shellPart || open.size() > overlaysAtStart)
            return nullptr;
        if (QQuickItem* page = m_rig.page(); page && find(page, key))
            return page;
        return initial.isEmpty() || open.isEmpty() ? nullptr : layerOf(open.last());
    }

    /**
     * Presses once each of the step's openers that its key needs: none when the key is shown, else those from the last
     * one shown on (a bulk bar's box still ticked is not ticked again). False when none is shown.
     */
    bool pressOpeners(const Step& step, const QList<ZvOverlayRequest*>& initial, qsizetype overlaysAtStart)
    {
        if (!step.key.isEmpty() && shownControl(step.key, initial, overlaysAtStart, step.ordinal))
            return true;
        qsizetype from = step.openers.size() - 1;
        while (from >= 0 && !shownControl(step.openers.at(from), initial, overlaysAtStart))
            --from;
        if (from < 0)
            return step.openers.isEmpty();
        for (qsizetype i = from; i < step.openers.size(); ++i) {
            QQuickItem* opener = shownControl(step.openers.at(i), initial, overlaysAtStart);
            if (!opener || !press(opener, 1, 0))
                return false;
            if (overlays().size() <= overlaysAtStart)
                holdStill(); // what a press on the page brings may come a few frames after it
        }
        return true;
    }

    /**
     * Follows the dialog the request draws as a hand that sends it: its form filled in, its primary button pressed as
     * a hurried hand presses; a dialog it opens followed the same way; and while it stays open showing other controls (a wizard's next
     * step), its new step in turn. Stops when the dialog ends, shows no primary button, or a press changed nothing.
     */
    void followDialog(ZvOverlayRequest* request, int depth, const QString& what)
    {
        const QPointer<ZvOverlayRequest> dialog = request;
        const QPointer<QQuickItem> layer = layerOf(request);
        const bool verbose = qEnvironmentVariableIsSet("ORVANTIS_PRESS_VERBOSE");
        bool chosen = false; // the dialog's own choices made once
        bool refused = false; // the fields a refused send marked filled once
        for (int stage = 0; stage < 6 && layer && dialog && !dialog->isDone(); ++stage) {
            // A dialog's content may come a few frames after it.
            ZvHover* primary = nullptr;
            (void)QTest::qWaitFor([&] { return !layer || (primary = primaryOf(layer)) != nullptr; }, stage == 0 ? 3000 : 0);
            if (!primary) {
                // A dialog without a primary button sends by its rows (a picker's contact): its choices made once.
                if (chosen || !layer || !chooseInDialog(layer))
                    return;
                chosen = true;
                if (!writes().isEmpty())
                    return;
                continue;
            }
            holdStill(layer);
            const int filled = layer ? fillRequired(layer) : 0;
            if (!layer || !(primary = primaryOf(layer)))
                return;
            QStringList before;
            for (const Control& control : controlsBelow(layer))
                before.append(control.key);
            const QList<ZvOverlayRequest*> under = overlays();
            if (verbose)
                qInfo().noquote() << u"    dialog %1.%2: %3 fields filled, pressing «%4»"_s.arg(depth).arg(stage).arg(filled).arg(labelOfRegion(primary));
            const QString sent = what + u" → "_s + labelOfRegion(primary);
            // First Return twice in its last field, as a hand that sends from the keyboard; when that started nothing (the
            // field's Enter is its own, a search's), the primary button by the hand.
            const QString location = m_rig.services().router().location();
            const bool byKeys = stage == 0 && keyTwiceInLastField(layer, QKeyCombination(Qt::Key_Return));
            const bool keysStarted
                = byKeys && (!writes().isEmpty() || !dialog || dialog->isDone() || overlays() != under || m_rig.services().router().location() != location);
            if (verbose && byKeys)
                qInfo().noquote() << u"    dialog %1.%2: Return twice in its last field %3"_s.arg(depth).arg(stage).arg(
                    keysStarted ? u"sent"_s : u"started nothing"_s);
            if (!keysStarted && (!layer || !(primary = primaryOf(layer)) || !pressHurried(primary, sent)))
                return;
            if (!writes().isEmpty())
                return; // sent: a press after it would send again on purpose
            // A dialog the press opened over this one (a confirmation, a choice of its own): followed, then this one again.
            const QList<ZvOverlayRequest*> open = overlays();
            if (depth < 2 && !open.isEmpty() && !under.contains(open.last()) && open.last()->kind() != ZvOverlayRequest::Popover) {
                followDialog(open.last(), depth + 1, sent);
                if (!writes().isEmpty())
                    return;
                continue;
            }
            if (!layer || !dialog || dialog->isDone()) {
                if (verbose)
                    qInfo().noquote() << u"    dialog %1.%2 ended without sending"_s.arg(depth).arg(stage);
                return;
            }
            holdStill(layer);
            QStringList after;
            for (const Control& control : controlsBelow(layer))
                after.append(control.key);
            if (after == before) {
                // Nothing changed: the fields the refusal marked are filled, else a choice the form asks for is made by its
                // own controls (a kind's cards, a radio); then the primary again.
                if (!refused && fillRequired(layer) > 0)
                    refused = true;
                else if (chosen || !chooseInDialog(layer))
                    return;
                else
                    chosen = true;
            }
        }
    }

    /**
     * Presses once the first of each kind of choice the dialog shows (a card, a radio, a row to pick: a control that
     * is no kit button, field or select), as a hand picks what a form asks for. True when it pressed one.
     */
    bool chooseInDialog(QQuickItem* layer)
    {
        const QPointer<QQuickItem> in = layer;
        QStringList keys;
        for (const Control& control : controlsBelow(layer)) {
            static const QRegularExpression kit(u"^(ZvButton|ZvIconButton|ZvTextField|ZvTextArea|ZvSearchBar|ZvModal\\w*|ZvSheet\\w*|ZvDialog\\w*) "_s);
            if (control.ordinal == 0 && !kit.match(control.key).hasMatch() && !left(control.key))
                keys.append(control.key);
        }
        if (qEnvironmentVariableIsSet("ORVANTIS_PRESS_VERBOSE"))
            qInfo().noquote() << u"    choosing: "_s + keys.join(u", "_s);
        bool pressed = false;
        for (const QString& key : keys) {
            if (ZvHover* hover = in ? find(in, key) : nullptr)
                pressed = press(hover, 1, 0) || pressed;
        }
        return pressed;
    }

    /**
     * One step pressed as a hurried hand (its openers first, once each), and the dialog it opens followed to its
     * primary button, pressed so too; then what it wrote judged. A menu it opens queues its rows. False when the
     * step's control is not shown.
     */
    bool pressStep(const Step& step, const QString& pattern, const QList<ZvOverlayRequest*>& initial, QStringList& queue)
    {
        const QString what = pattern + u": "_s + step.path().join(u" → "_s);
        const qsizetype start = overlays().size();
        m_rig.backend().clearRequests();
        if (!pressOpeners(step, initial, start))
            return false;
        if (step.key.isEmpty()) {
            judge(what);
            return true;
        }
        QQuickItem* hover = shownControl(step.key, initial, start, step.ordinal);
        if (!hover)
            return false;
        // A sending button of a form: its fields filled first, as a hand fills them (the page's filters left alone).
        const QPointer<QQuickItem> form = formOf(step.key, initial, start);
        if (form && sendingLook({ step.key, 0, nullptr, hover })) {
            if (fillRequired(form, form != m_rig.page()) > 0 && !(hover = shownControl(step.key, initial, start, step.ordinal)))
                return false;
        }
        m_rig.backend().clearRequests();
        const qsizetype before = overlays().size();
        QList<QPointer<ZvOverlayRequest>> openBefore; // a menu's row closes its menu as it opens its dialog: the count stays
        for (ZvOverlayRequest* request : overlays())
            openBefore.append(request);
        const QPointer<QQuickItem> page = m_rig.page();
        const QPointer<QQuickItem> pressed = hover; // the press may remove its control (a row deleted)
        if (!pressHurried(hover, what))
            return false;
        // A press that started something it has not sent yet (a card reader asked first) is no refusal.
        if (form && overlays().size() == before && writes().isEmpty() && page && m_rig.page() == page && !ZvPressGate::instance()->lastPressStarted()) {
            // A form that refused to send marks what it asks for: those fields filled, the control pressed again.
            int filled = fillRequired(form, form != page);
            if (filled == 0 && pressed && isA(controlOf(pressed), "ZvButton"_L1)) {
                // Refused without saying what: the fields of the card or form around the button, every empty one.
                QQuickItem* around = pressed->parentItem();
                while (around && around != form && !hasField(around))
                    around = around->parentItem();
                if (around && around != form)
                    filled = fillRequired(around, true, true);
            }
            if (qEnvironmentVariableIsSet("ORVANTIS_PRESS_VERBOSE") && filled > 0)
                qInfo().noquote() << u"    refused: %1 fields filled, pressing again"_s.arg(filled);
            if (form && filled > 0) {
                if (ZvHover* again = find(form, step.key, step.ordinal))
                    (void)pressHurried(again, what);
            }
        }
        const QList<ZvOverlayRequest*> open = overlays();
        if (!open.isEmpty()
            && std::none_of(openBefore.cbegin(), openBefore.cend(), [&](const QPointer<ZvOverlayRequest>& was) { return was == open.last(); })) {
            ZvOverlayRequest* opened = open.last();
            if (opened->kind() == ZvOverlayRequest::Popover) {
                // A menu: each of its rows is a press of its own; a long one is a list of choices (a telephone's country).
                // A row's own menu is not walked further.
                const QList<Control> rows = controlsBelow(layerOf(opened));
                if (before == start && rows.size() <= kMenuRows) {
                    for (const Control& row : rows) {
                        if (row.ordinal == 0 && !left(row.key))
                            queue.append(Step::entry(step.path(), row.key));
                    }
                }
            } else {
                followDialog(opened, 0, what);
            }
        }
        judge(what);
        return true;
    }

    /**
     * Opens the page once and presses its controls, the controls that its presses bring (a tab's) and its menus' rows,
     * on the page as the presses before left it; after a press that wrote or left the page, on the page opened again
     * over the data as the walk began.
     */
    void walkPage(const QString& pattern, const QString& path)
    {
        openPage(path);
        if (QTest::currentTestFailed())
            return;
        const QList<ZvOverlayRequest*> initial = overlays(); // what the page opened as it came (a create address's form)
        QStringList queue; // a step: Step::entry(), its openers and its control's key one a line
        QSet<QString> known;
        // A control pressed on another page that the same QML file builds with the same properties (a legal text under
        // another address) is pressed there only; a create and an edit page of one form are built otherwise.
        QString component = m_rig.services().router().page().value(u"component"_s).toString();
        const QVariantMap properties = m_rig.services().router().page().value(u"properties"_s).toMap();
        for (auto at = properties.cbegin(); at != properties.cend(); ++at)
            component += u' ' + at.key() + u'=' + at.value().toString();
        if (m_shellPart)
            component = u"shell"_s;
        // A control that a press brought (a tab's, a bulk bar's) is reached again through that press: its openers.
        const auto learn = [&](const QStringList& openers) {
            QList<Control> shown = m_shellPart ? controlsOfShell() : controlsBelow(m_rig.page(), {}, true);
            if (!initial.isEmpty() && !m_shellPart)
                shown += controlsBelow(layerOf(initial.last()));
            for (const Control& control : shown) {
                // The shell's entries of one kind (the sidebar's, each to its page) lead where the walk goes anyway: one
                // of a kind is pressed, with the shell's other controls dealt to the parts, each pressed once in the walk.
                const QString kind = m_shellPart ? QString(control.key).replace(QRegularExpression(u"«.*»"_s), u"«»"_s) : control.key;
                if (control.ordinal > 0 || known.contains(kind))
                    continue;
                known.insert(kind);
                const bool dealt = !m_shellPart || stablePart(openers.isEmpty() ? kind : openers.first()) == *m_shellPart;
                if (dealt && !left(control.key) && !m_pressedOn.contains(component + u'\t' + control.key)) {
                    queue.append(Step::entry(openers, control.key));
                    // A box ticks and unticks under two presses; ticked once, it may bring a bulk bar, whose controls are learned.
                    if (!control.hover)
                        queue.append(Step::entry(openers + QStringList { control.key }, {}));
                }
                m_pressedOn.insert(component + u'\t' + control.key);
            }
        };
        // An overlay that ended may be deleted already: watched through guarded pointers.
        QList<QPointer<ZvOverlayRequest>> watched;
        for (ZvOverlayRequest* request : initial)
            watched.append(request);
        const auto intact = [&] {
            return m_rig.services().router().location() == path && m_rig.page()
                && std::none_of(watched.cbegin(), watched.cend(), [](const QPointer<ZvOverlayRequest>& request) { return !request || request->isDone(); });
        };
        learn({});
        const QSet<QString> first = known; // what the page shows as it opens: a page opened again shows it too
        int pressed = 0;
        bool fresh = true; // nothing pressed on the page since it opened
        while (!queue.isEmpty()) {
            const QString entry = queue.takeFirst();
            const Step step = Step::of(entry);
            bool reached = pressStep(step, pattern, initial, queue);
            if (!reached && !fresh && first.contains(step.path().value(0))) {
                // Put out of sight by the presses before (a list read again, a dialog's leftovers): on the page opened again.
                openPage(path);
                if (QTest::currentTestFailed())
                    return;
                reached = pressStep(step, pattern, initial, queue);
            }
            pressed += reached ? 1 : 0;
            const bool wrote = !writes().isEmpty();
            restoreApplication();
            if (QTest::currentTestFailed())
                return;
            const QList<ZvOverlayRequest*> open = overlays();
            for (qsizetype i = open.size() - 1; i >= 0; --i) {
                if (!initial.contains(open.at(i)))
                    open.at(i)->dismiss();
            }
            if (qEnvironmentVariableIsSet("ORVANTIS_PRESS_VERBOSE"))
                qInfo().noquote() << u"  "_s + entry.split(u'\n').join(u" → "_s)
                        + (reached ? u" → "_s + m_rig.services().router().location() : u" not shown"_s);
            // A press that wrote leaves the page over data the walk puts back; one that left the page leaves nothing to press on.
            fresh = wrote || !intact();
            if (fresh)
                openPage(path);
            else
                holdStill();
            if (QTest::currentTestFailed())
                return;
            m_rig.backend().clearRequests();
            // Through one opener at most (a tab, a box ticked, a menu's opener): a control that a row of a menu or a
            // control brought by another brought is pressed while it is shown only.
            learn(fresh || !reached || step.path().size() > 1 ? QStringList() : step.path());
        }
        if (!m_shellPart)
            pressFormKeys(pattern, path);
        qInfo().noquote() << u"%1: %2 controls pressed"_s.arg(pattern).arg(pressed);
    }

    /** Whether the item is Qt's own text editor (a TextInput, a TextEdit or a control built on one). */
    [[nodiscard]] static bool isEditor(const QQuickItem* item) { return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"); }

    /** The kit's field below the root that the name names (its label, placeholder or object name): a select, or a text field or search bar (or a
     * page's own editor, by its object name). */
    [[nodiscard]] static QQuickItem* fieldNamed(QQuickItem* in, const QString& name, bool select)
    {
        QList<QQuickItem*> stack { in };
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            if (!item || !item->isVisible() || item->opacity() <= 0.0)
                continue;
            const bool kind = select ? isA(item, "ZvSelect"_L1) : isA(item, "ZvTextField"_L1) || isA(item, "ZvSearchBar"_L1);
            if (kind && (item->property("label").toString() == name || item->property("placeholder").toString() == name || item->objectName() == name))
                return item;
            // A page's own editor outside the kit (a chat's composer), by its object name.
            if (!select && isEditor(item) && item->objectName() == name)
                return item;
            const QList<QQuickItem*> children = item->childItems();
            for (qsizetype i = children.size() - 1; i >= 0; --i)
                stack.append(children.at(i));
        }
        return nullptr;
    }

    /** Types the text into the field as a hand does, in place of what it holds; a search bar's is sent at once (Enter). */
    bool typeInto(QQuickItem* field, const QString& text)
    {
        const bool search = isA(field, "ZvSearchBar"_L1);
        QQuickItem* editor = isEditor(field) ? field : search ? field->property("input").value<QQuickItem*>() : findVisibleItem(field, u"textFieldEditor"_s);
        if (!editor)
            return false;
        bringIntoView(editor);
        layOut(window());
        QTest::lastMouseTimestamp = freshTimestamp();
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, windowPoint(editor));
        if (!QTest::qWaitFor([editor] { return editor->hasActiveFocus(); }, 2000))
            return false;
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(&window(), c.toLatin1());
        if (search) {
            QTest::keyClick(&window(), Qt::Key_Return);
            // What listens to the bar's quiet report (a picker's search) hears it once the delay has run.
            if (QObject* debounce = field->findChild<QObject*>(u"searchBarDebounce"_s))
                (void)QTest::qWaitFor([debounce] { return !debounce->property("pending").toBool(); }, 2000);
        }
        return true;
    }

    /** Chooses the option of the label in the select, as its menu does when the hand picks it. */
    static bool chooseIn(QObject* select, const QString& option)
    {
        QVariant items = select->property("items");
        if (items.metaType() == QMetaType::fromType<QJSValue>())
            items = items.value<QJSValue>().toVariant();
        for (const QVariant& item : items.toList()) {
            if (item.toMap().value(u"label"_s).toString() == option)
                return pick(select, item.toMap().value(u"value"_s));
        }
        return false;
    }

    /** For writing an errand (ORVANTIS_PRESS_VERBOSE): the keys of the controls shown below the root, with their ordinals. */
    static void showKeys(QQuickItem* in, const QList<const QQuickItem*>& skipped = {})
    {
        if (!qEnvironmentVariableIsSet("ORVANTIS_PRESS_VERBOSE"))
            return;
        for (const Control& control : controlsBelow(in, skipped, true))
            qInfo().noquote() << u"    shown: "_s + control.key + (control.ordinal > 0 ? u" (%1)"_s.arg(control.ordinal) : QString());
    }

    /**
     * The errand on its page opened afresh: its acts done once each in the newest dialog opened on the way (else on the
     * page), then its control pressed as every control is and what it sent judged. An act or control not shown, or a
     * press that sends nothing, is a fault: the errand no longer reaches what it is for.
     */
    void runErrand(const Errand& errand)
    {
        QStringList path;
        for (const ErrandAct& act : errand.acts)
            path.append(act.kind == ErrandAct::Kind::press ? act.what : act.what + u" = "_s + act.text);
        path.append(errand.key);
        const QString what = u"errand "_s + errand.path + u": "_s + path.join(u" → "_s);
        // A page named by its pattern in the page table opens at its sample address.
        QString address = errand.path;
        for (const PageWalk::TablePage& page : PageWalk::table(false)) {
            if (page.pattern == errand.path && !page.path.isEmpty()) {
                address = page.path;
                break;
            }
        }
        openPage(address, errand.prepare);
        if (QTest::currentTestFailed())
            return;
        const auto setWidth = [this](int width) {
            window().resize(width, window().height());
            root()->setWidth(width);
            layOut(window());
        };
        const int width = window().width(); // a width an act sets lasts until the errand ends
        const auto widthAgain = qScopeGuard([&] { setWidth(width); });
        const qsizetype start = overlays().size();
        const auto place = [&]() -> QQuickItem* {
            const QList<ZvOverlayRequest*> open = overlays();
            return open.size() > start ? layerOf(open.last()) : m_rig.page();
        };
        // What an act or the errand's press looks for, waited for: rows and dialogs come in a few frames after their answers.
        const auto shown = [&](const QString& key, int ordinal) -> QQuickItem* {
            QQuickItem* found = nullptr;
            (void)QTest::qWaitFor(
                [&] {
                    QQuickItem* in = place();
                    // On the page, the shell around it too (a phone's bottom bar).
                    const QList<Control> controls = controlsBelow(in, {}, true) + (in == m_rig.page() ? controlsOfShell() : QList<Control>());
                    const auto at = std::find_if(
                        controls.cbegin(), controls.cend(), [&](const Control& control) { return control.key == key && control.ordinal == ordinal; });
                    found = at == controls.cend() ? nullptr : at->item.data();
                    return found != nullptr;
                },
                5000);
            return found;
        };
        for (qsizetype i = 0; i < errand.acts.size(); ++i) {
            const ErrandAct& act = errand.acts.at(i);
            QQuickItem* in = place();
            bool done = false;
            if (act.kind == ErrandAct::Kind::press) {
                if (QQuickItem* control = shown(act.what, act.ordinal))
                    done = press(control, 1, 0);
            } else if (act.kind == ErrandAct::Kind::width) {
                setWidth(act.ordinal);
                done = true;
            } else {
                QQuickItem* field = nullptr;
                (void)QTest::qWaitFor([&] { return (field = fieldNamed(place(), act.what, act.kind == ErrandAct::Kind::choose)) != nullptr; }, 5000);
                if (field)
                    done = act.kind == ErrandAct::Kind::type ? typeInto(field, act.text) : chooseIn(field, act.text);
            }
            if (!done) {
                m_faults.append(what + u": "_s + path.at(i) + u" is not shown"_s);
                showKeys(in);
                if (in == m_rig.page())
                    showKeys(root(), { m_rig.pageLoader(), overlayLayers() });
                return;
            }
            settle();
            QQuickItem* now = place();
            holdStill(now == m_rig.page() ? nullptr : now);
            if (qEnvironmentVariableIsSet("ORVANTIS_PRESS_VERBOSE"))
                qInfo().noquote() << u"    after "_s + path.at(i) + u": "_s + m_rig.services().router().location();
        }
        QPointer<QQuickItem> target = shown(errand.key, errand.ordinal);
        m_rig.backend().clearRequests();
        QStringList queue;
        const Step step { {}, errand.key, errand.ordinal };
        const int droppedBefore = ZvPressGate::instance()->dropped();
        const uint turn = m_turn;
        const int keyPresses = m_keyPresses;
        const QString gateBefore = ZvPressGate::instance()->describe() + u", the next mouse time "_s + QString::number(freshTimestamp());
        if (!pressStep(step, u"errand "_s + errand.path, overlays(), queue)) {
            m_faults.append(what + u": the control is not shown"_s);
            showKeys(place());
        } else if (writes().isEmpty()) {
            // A write the press defers (a form that saves a moment after its last change, a to-do row that completes its
            // task once it has faded) is waited for, then judged as the press's.
            if (QTest::qWaitFor([this] { return !writes().isEmpty(); }, 3000)) {
                settle();
                judge(u"errand "_s + errand.path + u": "_s + errand.key);
            } else {
                // What the press met, for telling a press that missed from one that was refused.
                QStringList seen;
                for (const RecordedRequest& request : m_rig.backend().requests())
                    seen.append(request.method + u' ' + request.path);
                const QString control = !target ? u"gone"_s : pressable(target) ? u"shown"_s : u"not pressable"_s;
                m_faults.append(what
                    + u": sent nothing (turn %1, by %2; %3 presses dropped by the gate; the control %4; requests: %5; the gate before: %6; after: %7)"_s
                          .arg(turn)
                          .arg(m_keyPresses > keyPresses ? u"the keyboard"_s : u"the pointer"_s)
                          .arg(ZvPressGate::instance()->dropped() - droppedBefore)
                          .arg(control, seen.isEmpty() ? u"none"_s : seen.join(u", "_s), gateBefore, ZvPressGate::instance()->describe()));
            }
        }
        restoreApplication();
        for (ZvOverlayRequest* request : overlays())
            request->dismiss();
        m_rig.backend().clearRequests();
        if (qEnvironmentVariableIsSet("ORVANTIS_PRESS_VERBOSE"))
            qInfo().noquote() << u"  "_s + what + u" → "_s + m_rig.services().router().location();
    }

    /** The rotations start the unit from its own number. */
    void beginUnit(const QString& unit) { m_turn = m_keyTurn = stableNumber(unit); }

    /** The script errors among the warnings: a TypeError, a ReferenceError. */
    [[nodiscard]] static QStringList scriptErrors(const QStringList& warnings)
    {
        QStringList found;
        for (const QString& line : warnings) {
            if (!line.contains(u"TypeError:"_s) && !line.contains(u"ReferenceError:"_s))
                continue;
            found.append(u"a script error: "_s + line);
        }
        found.removeDuplicates();
        return found;
    }

    [[nodiscard]] static QString reachedFile(const QString& folder, int part) { return folder + u"/reached-part-%1.txt"_s.arg(part + 1); }

    /** What the part reached, for the routes' check in another process: "complete", then "<route>\t<press>" lines. */
    void writeReached(int part) const
    {
        const QString folder = qEnvironmentVariable("ORVANTIS_PRESS_WALK_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QSaveFile file(reachedFile(folder, part));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString text = u"complete\n"_s;
        for (auto it = m_reached.cbegin(); it != m_reached.cend(); ++it)
            text += it.key() + u'\t' + it.value() + u'\n';
        file.write(text.toUtf8());
        QVERIFY(file.commit());
    }

    /** The unit of the walk's deal that a page belongs to: its QML file, whose pages go to one part together. */
    [[nodiscard]] static QString pageUnit(const QString& path) { return u"page "_s + AppRoutes::resolve(path).page.component.fileName(); }
    [[nodiscard]] static QString errandUnit(const Errand& errand) { return u"errand "_s + errand.path + u' ' + QString(errand.key).replace(u'\n', u' '); }

    /**
     * Which part walks each unit: the pages of one QML file go to one part, so that a control they share is pressed once
     * in the whole walk; the files and the errands are dealt by their measured cost (tests/data/walks/press_costs.tsv).
     */
    [[nodiscard]] static int partOf(const QString& unit)
    {
        static const QHash<QString, int> parts = [] {
            QStringList units;
            for (const PageWalk::TablePage& page : PageWalk::table(false))
                units.append(pageUnit(page.path));
            for (const Errand& errand : errands())
                units.append(errandUnit(errand));
            units.removeDuplicates();
            return WalkCosts::deal(units, WalkCosts::read(u"walks/press_costs.tsv"_s), kParts);
        }();
        return parts.value(unit);
    }

    void startApplication()
    {
        if (m_rig.backend().port() > 0)
            return;
        // The walk is about what presses send, not about motion: the entrances and exits it waits for run in a frame or two.
        TestMotion::setSpeed(kMotionSpeed);
        auto save = std::make_unique<AnsweredSaveDialog>();
        save->answer = m_files.filePath(u"saved"_s);
        m_rig.setFileDialogs(std::move(save), std::make_unique<MadeFileDialog>(m_files.path()));
        m_rig.start();
        // A Stripe invoice held as a possible duplicate of another, for the duplicate review of a document's menu.
        m_rig.backend().data().update(u"documents"_s, 4, { { u"is_pending_duplicate_review"_s, true }, { u"potential_duplicate_of"_s, 3 } });
        m_data = m_rig.backend().data().snapshot();
        m_shopId = m_rig.services().shell().shop()->currentShopId();
        m_simplified = m_rig.services().shell().shop()->simplifiedMode();
        // For seeing that the walk finds a press that sends twice: ORVANTIS_PRESS_GATE=off walks without the kit's gate.
        if (qEnvironmentVariable("ORVANTIS_PRESS_GATE") == "off"_L1)
            qApp->removeEventFilter(ZvPressGate::instance());
    }

private Q_SLOTS:
    void cleanupTestCase() { m_rig.stop(); }

    void pages_data()
    {
        QTest::addColumn<int>("part");
        for (int part = 0; part < kParts; ++part)
            QTest::newRow(qPrintable(QString::number(part + 1) + u"of"_s + QString::number(kParts))) << part;
    }
    void pages()
    {
        QFETCH(int, part);
        startApplication();
        if (QTest::currentTestFailed())
            return;
        m_faults.clear();
        // What the presses and the pages' going write: a script error (a binding that reads what went before it) is a fault.
        WarningCollector warnings;
        const QList<PageWalk::TablePage> table = PageWalk::table(false);
        // For looking at a few pages: ORVANTIS_PRESS_PAGES=<regex of the paths> walks only those.
        const QRegularExpression only(qEnvironmentVariable("ORVANTIS_PRESS_PAGES", u"."_s));
        // The shell around the pages (the sidebar's blocks and menus, the top bar, the bell) once, its controls dealt to the parts.
        // For trying errands: ORVANTIS_PRESS_ERRANDS_ONLY=1 leaves the pages' own round out.
        const bool errandsOnly = qEnvironmentVariableIsSet("ORVANTIS_PRESS_ERRANDS_ONLY");
        if (!errandsOnly && only.match(u"shell"_s).hasMatch()) {
            m_shellPart = part;
            beginUnit(u"shell"_s);
            walkPage(u"shell"_s, u"/dashboard"_s);
            m_shellPart.reset();
            if (QTest::currentTestFailed())
                return;
        }
        for (qsizetype i = 0; i < table.size() && !errandsOnly; ++i) {
            QVERIFY2(!table.at(i).path.isEmpty(), qPrintable(u"no sample path for "_s + table.at(i).pattern));
            const QString unit = pageUnit(table.at(i).path);
            if (partOf(unit) != part || !only.match(table.at(i).path).hasMatch())
                continue;
            const WalkCosts::Timed timed(unit);
            beginUnit(unit);
            walkPage(table.at(i).pattern, table.at(i).path);
            if (QTest::currentTestFailed())
                return;
        }
        // The errands, dealt over the parts by their page and control.
        for (const Errand& errand : errands()) {
            const QString unit = errandUnit(errand);
            if (partOf(unit) != part || !only.match(errand.path).hasMatch())
                continue;
            const WalkCosts::Timed timed(unit);
            beginUnit(unit);
            runErrand(errand);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo().noquote() << u"%1 double presses (%2 by the keyboard, of which %3 a form's Return or Ctrl+S, %4 of those sending), %5 openings"_s.arg(m_presses)
                                 .arg(m_keyPresses)
                                 .arg(m_keyRows)
                                 .arg(m_keyRowsSent)
                                 .arg(m_openings);
        m_partsWalked.insert(part);
        writeReached(part);
        m_faults.append(scriptErrors(warnings.warnings()));
        QVERIFY2(m_faults.isEmpty(), qPrintable(u"\n"_s + m_faults.join(u'\n')));
    }

    /**
     * Every write route of the stand-in is reached by a press of the walk or named in exceptions() with why (an exception
     * the walk reaches is told, so that it can go). The presses are this process's when it walked every part, else those
     * the parts wrote to ORVANTIS_PRESS_WALK_DIR (CTest runs the parts first).
     */
    void everyWriteRouteIsPressed()
    {
        QHash<QString, QString> reached = m_reached;
        if (m_partsWalked.size() < kParts) {
            const QString folder = qEnvironmentVariable("ORVANTIS_PRESS_WALK_DIR");
            QVERIFY2(!folder.isEmpty(), "walk every part first (pages), or give ORVANTIS_PRESS_WALK_DIR where the parts wrote what they reached");
            for (int part = 0; part < kParts; ++part) {
                if (m_partsWalked.contains(part))
                    continue;
                QFile file(reachedFile(folder, part));
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(u"part %1 has not run: "_s.arg(part + 1) + file.fileName()));
                const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
                QVERIFY2(lines.value(0) == "complete"_L1, qPrintable(u"part %1 did not walk all its pages"_s.arg(part + 1)));
                for (const QString& line : lines.mid(1))
                    reached.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));
            }
        }
        QHash<QString, QString> excepted;
        for (const Unreached& group : exceptions()) {
            for (const QString& route : group.routes)
                excepted.insert(route, group.reason);
        }
        const QList<BackendRouter::RouteKey> all = m_rig.backend().router().routes();
        for (auto at = excepted.cbegin(); at != excepted.cend(); ++at) {
            const bool routed = std::any_of(all.cbegin(), all.cend(), [&](const BackendRouter::RouteKey& route) { return routeName(route) == at.key(); });
            QVERIFY2(routed, qPrintable(u"an exception names no route of the stand-in: "_s + at.key()));
        }
        QStringList missing;
        int routes = 0;
        int reachedRoutes = 0;
        for (const BackendRouter::RouteKey& route : all) {
            const QString name = routeName(route);
            if (route.method == "GET"_L1 || route.method == "HEAD"_L1 || readsOnly(name))
                continue;
            ++routes;
            reachedRoutes += reached.contains(name) ? 1 : 0;
            if (reached.contains(name) && excepted.contains(name))
                qInfo().noquote() << u"named an exception, reached by "_s + reached.value(name) + u": "_s + name;
            else if (!reached.contains(name) && !excepted.contains(name))
                missing.append(name);
        }
        for (const QString& name : missing)
            qInfo().noquote() << u"not reached, not named an exception: "_s + name;
        qInfo().noquote() << u"%1 write routes: %2 reached by the walk, %3 named exceptions"_s.arg(routes).arg(reachedRoutes).arg(excepted.size());
        QVERIFY2(missing.isEmpty(), qPrintable(u"%1 write routes no press reaches and no exception names (above)"_s.arg(missing.size())));
    }
};

} // namespace page_presses

using page_presses::TestPagePresses;
ORVANTIS_TEST_MAIN(TestPagePresses)
#include "tst_page_presses.moc"
