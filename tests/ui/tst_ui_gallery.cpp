/*
 * Loads the component gallery through its route into a fresh scene for each case, works its
 * controls by mouse or by emitting their signals, and compares what the items show with the page's
 * ZvGalleryState and with the overlay and toast singletons. The preferences, theme controller and
 * recording network are built once for the run, while init builds the scene and the warning
 * collector anew. Singletons and the shared controller outlive a case, so init and cleanup put
 * mode, toasts and overlays back. cleanup also judges the case: a collected warning or a recorded
 * request fails it, even when its own checks passed. The money case loads no scene.
 */
#include "app/router/app_routes.h"
#include "core/platform/prefs.h"
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/gallery/zv_gallery_state.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_fonts.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using Mode = ZvThemeController::Mode;

// Mode is a column type in darkModeSwitchTogglesTheTheme_data. The macro has to stand at global
// scope, ahead of the first use of Mode as a metatype.
Q_DECLARE_METATYPE(Mode)

namespace gallery_test {

/** The engine's network: every request it is asked for is recorded (the gallery must ask for none). */
class RecordingNetwork final : public QNetworkAccessManager {
public:
    // The log is borrowed, not owned: it has to outlive this manager.
    RecordingNetwork(QStringList* log, QObject* parent)
        : QNetworkAccessManager(parent)
        , m_log(log)
    {
    }

protected:
    // QNetworkAccessManager passes get, post and the other operations through this one virtual, so
    // a single override sees them all.
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        m_log->append(request.url().toString());
        // The request still goes out as usual, so recording does not change what the page gets
        // back.
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QStringList* m_log;
};

// Gives each manager it creates the same list, so one look at requests covers them all. The QML
// engine does not take ownership of its factory, which therefore has to outlive the engine.
class RecordingNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new RecordingNetwork(&requests, parent); }
    // Emptied by init before the page loads and judged by cleanup after the scene is gone, so
    // requests made during loading count too.
    QStringList requests;
};

// Compared as a whole with the captions on the page, spelling and order included: a section added,
// renamed or moved there needs the same change here.
const QStringList sectionTitles {
    u"Buttons"_s,
    u"Icon buttons & badges"_s,
    u"Text fields & selects"_s,
    u"Toggles & select cards"_s,
    u"Page header, toolbar, search"_s,
    u"Banners & floating notice"_s,
    u"KPI cards & stat block"_s,
    u"Bank cards (Liaison bancaire)"_s,
    u"Dashboard lists (transactions, meilleures ventes, meilleurs clients, zones)"_s,
    u"Cards"_s,
    u"Tabs"_s,
    u"Data table & pagination"_s,
    u"Dropdown menus"_s,
    u"Modals & toasts"_s,
    u"States, avatars, flags"_s,
    u"Date range"_s,
    u"Settings nav, section title, form grid"_s,
    u"Auth (glass)"_s,
};

} // namespace gallery_test

/** The component gallery as its route opens it, signed out: its sections, its linked sample state, and no request. */
class TestUiGallery : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, and the order here relies on it: the scene with its
    // engine goes before the network factory, the controller before the preferences it points to,
    // and the directory last.
    QTemporaryDir m_dir;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<ZvThemeController> m_theme;
    std::unique_ptr<gallery_test::RecordingNetworkFactory> m_network;
    std::unique_ptr<QmlScene> m_scene;
    // Made before the scene and read after the scene is destroyed, so warnings from loading and
    // from teardown both count.
    std::unique_ptr<WarningCollector> m_warnings;

    // Follows the root's alias to the loader's item, so it is null once a case has switched the
    // loader off; state() passes that null on.
    [[nodiscard]] QQuickItem* page() const { return m_scene->root()->property("page").value<QQuickItem*>(); }
    [[nodiscard]] ZvGalleryState* state() const { return page() ? page()->property("gallery").value<ZvGalleryState*>() : nullptr; }
    [[nodiscard]] QQuickItem* item(const QString& name) const { return findItem(m_scene->root(), name); }
    // Looks for the name inside one owner only. Names such as "buttonPeriod" occur in several
    // controls, and a search from the root could not tell them apart.
    [[nodiscard]] QQuickItem* itemIn(const QString& owner, const QString& name) const
    {
        QQuickItem* outer = item(owner);
        return outer ? findItem(outer, name) : nullptr;
    }
    // Needs a loaded page, as page() is not checked here.
    [[nodiscard]] QObject* flickable() const { return page()->property("flickable").value<QObject*>(); }

    // Scrolls the page so the item's top stands 120 below the window's top (as far as the list allows).
    void bringIntoView(QQuickItem* target)
    {
        QObject* list = flickable();
        auto* content = qvariant_cast<QQuickItem*>(list->property("contentItem"));
        // Mapped to the content item rather than the window, so the result does not depend on how
        // far the list is scrolled already.
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
        // The furthest the list can scroll. With content 5000 high in a list of 900 it is 4100: an
        // item at 2000 gives contentY 1880, one at 50 gives 0 and one at 4800 gives 4100. The max
        // keeps the upper bound from falling below 0 when the content is shorter than the list, as
        // std::clamp needs ordered bounds.
        const qreal most = std::max(0.0, list->property("contentHeight").toReal() - list->property("height").toReal());
        list->setProperty("contentY", std::clamp(top - 120, 0.0, most));
    }
    // Scrolls first because the mouse event goes to a point of the window, which an item further
    // down the page does not have. Items in popovers and the floating notice are clicked directly
    // in the cases, without moving the page beneath them.
    void click(QQuickItem* target, qreal fx = 0.5, qreal fy = 0.5)
    {
        // QVERIFY returns from this helper only: a null target is recorded as a failure, and the
        // calling case goes on.
        QVERIFY(target);
        bringIntoView(target);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(target, fx, fy));
    }
    // The root has a width of its own, 1280 in the QML of init, so window and root are both set to
    // keep them equal.
    void setWidth(int width)
    {
        m_scene->window().setWidth(width);
        m_scene->root()->setWidth(width);
    }
    void clearToasts()
    {
        // A copy, since dismissing an entry may change the list being walked.
        const auto entries = ZvToasts::instance()->toasts()->entries();
        for (const auto& entry : entries)
            ZvToasts::instance()->dismiss(entry.id);
    }
    [[nodiscard]] static QStringList toastTexts()
    {
        QStringList out;
        for (const auto& entry : ZvToasts::instance()->toasts()->entries())
            out.append(entry.message);
        return out;
    }
    // The last open request counts as the topmost; null when none is open, which ends the loop in
    // cleanup.
    [[nodiscard]] static ZvOverlayRequest* topOverlay()
    {
        const auto open = ZvOverlays::instance()->openRequests();
        return open.isEmpty() ? nullptr : open.last();
    }

private Q_SLOTS:
    void initTestCase()
    {
        ZvFonts::ensureLoaded();
        // Preferences go to a file in the temporary directory, so switching modes here leaves the
        // user's own settings alone.
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"prefs.ini"_s));
        m_theme = std::make_unique<ZvThemeController>(m_prefs.get());
        ZvTheme::instance()->attach(m_theme.get());
        m_network = std::make_unique<gallery_test::RecordingNetworkFactory>();
    }
    // The theme is a singleton and the controller belongs to this object, so the link is cut
    // before the controller is destroyed.
    void cleanupTestCase() { ZvTheme::instance()->attach(nullptr); }

    // Each case opens the page afresh, as the router does (signed out: no session, no page context).
    void init()
    {
        // The formatters need no page.
        if (QByteArrayView(QTest::currentTestFunction()) == "money")
            return;
        // The controller is shared by all cases, and a case that ended in dark mode would
        // otherwise hand it to the next one.
        m_theme->setModeFromUi(int(Mode::light));
        clearToasts();
        m_network->requests.clear();
        m_warnings = std::make_unique<WarningCollector>();
        // Resolving the path instead of naming the QML file makes the route itself part of what
        // each case checks.
        const QUrl url = AppRoutes::resolve(u"/zv-gallery"_s, {}).page.component;
        QVERIFY(url.isValid() && !url.isEmpty());
        m_scene = std::make_unique<QmlScene>(1280, 900);
        // The engine has to have its factory before it loads anything; a manager made earlier
        // would not record.
        m_scene->engine().setNetworkAccessManagerFactory(m_network.get());
        // "pageShown" lets a case unload the page alone. The overlay host is the loader's sibling,
        // so open overlays survive that, and it comes second so that they are drawn above the
        // page.
        const QByteArray qml = "import QtQuick\nimport Orvantis.Ui\nItem {\n width: 1280; height: 900\n property alias page: loader.item\n"
                               " property alias pageShown: loader.active\n Loader { id: loader; anchors.fill: parent; source: \""
            + url.toString().toUtf8() + "\" }\n ZvOverlayHost { anchors.fill: parent }\n}\n";
        QVERIFY2(m_scene->load(qml), qPrintable(m_scene->errors().join(u'\n')));
        QVERIFY(page());
        QCOMPARE(page()->objectName(), u"zvGallery"_s);
        QVERIFY(state());
    }
    void cleanup()
    {
        // There is no scene after the money case, or when init failed before making one.
        if (!m_scene)
            return;
        // Overlays left open by a failed case would outlive their host.
        while (ZvOverlayRequest* request = topOverlay())
            request->dismiss();
        clearToasts();
        // Everything is released before the checks below, because a failing QVERIFY2 returns at
        // once and would skip whatever followed it.
        m_scene.reset();
        const QStringList warnings = m_warnings->warnings();
        m_warnings.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        QVERIFY2(m_network->requests.isEmpty(), qPrintable(m_network->requests.join(u'\n')));
    }

    // The eighteen titles in order; scrolling down the list shows each section in turn, with content.
    void walksTheEighteenSections()
    {
        const QList<QQuickItem*> titles = findItems(page(), u"gallerySectionTitle"_s);
        QStringList captions;
        for (QQuickItem* title : titles)
            captions.append(title->property("caption").toString());
        QCOMPARE(captions, gallery_test::sectionTitles);
        QObject* list = flickable();
        for (QQuickItem* title : titles) {
            QQuickItem* section = title->parentItem();
            QVERIFY(section->isVisible());
            // A section holding nothing but its title would be about as tall as the title. With a
            // title 24 high the section has to exceed 44.
            QVERIFY2(section->height() > title->height() + 20, qPrintable(title->property("caption").toString()));
            bringIntoView(section);
            const QPointF top = section->mapToItem(m_scene->root(), QPointF(0, 0));
            // The last sections cannot reach the 120 mark once the list is at its end, so it is
            // enough that the section's top lies above the window's bottom edge.
            QVERIFY2(top.y() < m_scene->root()->height(), qPrintable(title->property("caption").toString()));
            QVERIFY(m_scene->grab().width() > 0);
        }
        QVERIFY(list->property("atYEnd").toBool() || list->property("contentY").toReal() > 0);
        // The floating notice stands in the corner at desktop width; nothing opened, nothing toasted.
        QVERIFY(item(u"galleryNotice"_s)->isVisible());
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);
        QVERIFY(toastTexts().isEmpty());
    }

    // "shown" is the switch before the click, "after" the mode the click leads to. In the system
    // row the platform is dark, yet the switch is off: it tells whether the mode is dark, not
    // whether the theme looks dark, and the click sets dark explicitly.
    void darkModeSwitchTogglesTheTheme_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<Mode>("after");
        QTest::newRow("light") << Mode::light << false << Mode::dark;
        QTest::newRow("system") << Mode::system << false << Mode::dark;
        QTest::newRow("dark") << Mode::dark << true << Mode::light;
    }
    void darkModeSwitchTogglesTheTheme()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, shown);
        QFETCH(Mode, after);
        ZvTheme::instance()->setPlatformDark(true);
        m_theme->setModeFromUi(int(mode));
        QQuickItem* toggle = item(u"galleryDarkSwitch"_s);
        QTRY_COMPARE(toggle->property("value").toBool(), shown);
        click(toggle, 0.95);
        QTRY_COMPARE(m_theme->mode(), after);
        QTRY_COMPARE(toggle->property("value").toBool(), after == Mode::dark);
        // init resets the mode but not this flag of the singleton.
        ZvTheme::instance()->setPlatformDark(false);
    }

    // Either switch moves both: their positions are always opposite.
    void linkedSwitchesStayOpposite()
    {
        // One value lies behind both: the first switch shows switchOn, the second its opposite.
        // The clicks take the pair from on/off to off/on, back to on/off, then to off/on again.
        QQuickItem* first = item(u"gallerySwitchA"_s);
        QQuickItem* second = item(u"gallerySwitchB"_s);
        QVERIFY(first && second);
        QCOMPARE(first->property("value").toBool(), true);
        QCOMPARE(second->property("value").toBool(), false);
        click(first, 0.9);
        QTRY_COMPARE(state()->switchOn(), false);
        QCOMPARE(first->property("value").toBool(), false);
        QCOMPARE(second->property("value").toBool(), true);
        click(second);
        QTRY_COMPARE(state()->switchOn(), true);
        QCOMPARE(first->property("value").toBool(), true);
        QCOMPARE(second->property("value").toBool(), false);
        click(second);
        QTRY_COMPARE(state()->switchOn(), false);
        QCOMPARE(first->property("value").toBool(), false);
    }

    // The page header's button and the two card buttons show one period; any date control sets it.
    void periodControlsShareTheRange()
    {
        const QStringList shared { u"galleryHeaderRange"_s, u"galleryRangeA"_s, u"galleryRangeB"_s };
        // Reads the text each button really shows, in the order of "shared", so a button that
        // missed an update differs from the others.
        const auto periods = [&] {
            QStringList out;
            for (const QString& name : shared)
                out.append(itemIn(name, u"buttonPeriod"_s)->property("text").toString());
            return out;
        };
        const ZvDateRange last30 = zvPresetRange(ZvDatePreset::Last30);
        QCOMPARE(state()->range(), last30);
        const QString initial = periods().first();
        QVERIFY(!initial.isEmpty());
        QCOMPARE(periods(), QStringList(shared.size(), initial));

        // The compact button (which starts without a range) reports a choice: all three follow.
        const ZvDateRange thisYear = zvPresetRange(ZvDatePreset::ThisYear);
        // invokeMethod works on signals too: this emits the button's own "changed" without opening
        // its picker. The Q_ARG types have to match the signal's parameters, or nothing is emitted
        // and the wait below fails.
        QMetaObject::invokeMethod(item(u"galleryRangeCompact"_s), "changed", Q_ARG(ZvDateRange, thisYear), Q_ARG(int, int(ZvDatePreset::ThisYear)));
        QTRY_COMPARE(state()->range(), thisYear);
        QTRY_VERIFY(periods().first() != initial);
        QCOMPARE(periods(), QStringList(shared.size(), periods().first()));

        // "Tout" applied in the inline picker stores no range: every shared button reads all dates.
        click(itemIn(u"galleryInlinePicker"_s, u"preset6"_s));
        click(itemIn(u"galleryInlinePicker"_s, u"applyButton"_s));
        // An invalid range stands for all dates.
        QTRY_VERIFY(!state()->range().isValid());
        QTRY_COMPARE(periods(), QStringList(shared.size(), u"Toutes les dates"_s));

        // One of the card buttons opens its picker in a popover; a preset applied there reaches the others.
        click(item(u"galleryRangeB"_s));
        // The inline picker has a name of its own: a picker under the default name is the popover's.
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"dateRangePicker"_s));
        // Looked up again because QTRY_VERIFY only waits for the item and does not hand it over.
        QQuickItem* popover = findVisibleItem(m_scene->root(), u"dateRangePicker"_s);
        QVERIFY(popover);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(findItem(popover, u"preset2"_s)));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(findItem(popover, u"applyButton"_s)));
        // The second preset here is the range the page started with, so the buttons have to show
        // their initial text again.
        QTRY_COMPARE(state()->range(), last30);
        QTRY_COMPARE(periods(), QStringList(shared.size(), initial));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    // A new number of rows per page goes back to the first page; the six sample rows stay.
    void perPageGoesBackToTheFirstPage()
    {
        QQuickItem* pagination = item(u"galleryPagination"_s);
        QVERIFY(pagination);
        // Leaves the first page beforehand; from page 1 the return to it could not be seen.
        click(findItem(pagination, u"paginationPage3"_s));
        QTRY_COMPARE(state()->page(), 3);
        QCOMPARE(pagination->property("page").toInt(), 3);
        QMetaObject::invokeMethod(findItem(pagination, u"paginationSizeSelect"_s), "changed", Q_ARG(QVariant, 50));
        QTRY_COMPARE(state()->perPage(), 50);
        // Compared without waiting: the page has to be back at 1 by the time the new size is in
        // the state.
        QCOMPARE(state()->page(), 1);
        QTRY_COMPARE(pagination->property("page").toInt(), 1);
        QCOMPARE(pagination->property("pageSize").toInt(), 50);
        QCOMPARE(item(u"galleryInvoiceTable"_s)->property("rowCount").toInt(), 6);
        // The single page of the empty table.
        QVERIFY(findItem(item(u"gallerySinglePage"_s), u"paginationSingle"_s)->isVisible());
    }

    // The first table's selection and sort, the settings navigation and the legal-form select keep their values in the state.
    void sampleControlsKeepTheirValues()
    {
        QQuickItem* table = item(u"galleryInvoiceTable"_s);
        click(findItem(table, u"selectAll"_s));
        // Six numbers in row order, from 0014 down to 0009.
        QTRY_COMPARE(state()->selected().size(), 6);
        QCOMPARE(state()->selected().first(), u"F2026-0014"_s);
        QCOMPARE(state()->selected().last(), u"F2026-0009"_s);
        // A sort changes only the header: the six rows keep their order.
        click(findItem(table, u"title0"_s));
        QTRY_COMPARE(state()->sort().key, u"number"_s);
        QCOMPARE(state()->rows().first().toMap().value(u"number"_s).toString(), u"F2026-0014"_s);
        QCOMPARE(table->property("rowCount").toInt(), 6);

        const QList<QQuickItem*> entries = findItems(item(u"gallerySettingsNav"_s), u"settingsNavItem"_s);
        QCOMPARE(entries.size(), 6);
        QVERIFY(entries.at(0)->property("selected").toBool());
        click(entries.at(1));
        QTRY_COMPARE(state()->settingsKey(), u"bce"_s);
        QVERIFY(entries.at(1)->property("selected").toBool());
        QVERIFY(!entries.at(0)->property("selected").toBool());

        QQuickItem* legal = item(u"galleryLegalFormSelect"_s);
        QMetaObject::invokeMethod(legal, "changed", Q_ARG(QVariant, u"srl"_s));
        QTRY_COMPARE(state()->legalForm(), QVariant(u"srl"_s));
        // An empty QVariant is the choice of nothing: the state's value becomes invalid and the
        // select shows its prompt again.
        QMetaObject::invokeMethod(legal, "changed", Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(!state()->legalForm().isValid());
        QVERIFY(legal->property("value").isNull());
        QCOMPARE(findItem(legal, u"selectText"_s)->property("text").toString(), u"Sélectionner une forme juridique"_s);
    }

    // The rows that carry a switch keep the user menu open and change nothing; the other rows close it.
    void userMenuSwitchRowsKeepItOpen()
    {
        click(item(u"galleryUserMenuTrigger"_s));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
        QCOMPARE(topOverlay()->kind(), ZvOverlayRequest::Popover);
        // Searches from the root because the menu's rows live in the overlay host, outside the
        // page. Returns null while no visible row has the label, so it can be polled.
        const auto rowLabelled = [&](const QString& label) -> QQuickItem* {
            for (QQuickItem* row : findItems(m_scene->root(), u"menuRow"_s))
                if (QQuickItem* text = findItem(row, u"menuRowLabel"_s); text && text->property("text").toString() == label && row->isVisible())
                    return row;
            return nullptr;
        };
        QTRY_VERIFY(rowLabelled(u"Mode simplifié"_s));
        // Taps count once the popover has come in.
        QTRY_VERIFY(
            std::ranges::any_of(findItems(m_scene->root(), u"popoverLayer"_s), [](QQuickItem* layer) { return layer->property("progress").toReal() >= 1.0; }));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(rowLabelled(u"Mode simplifié"_s), 0.3));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(rowLabelled(u"Mode sombre"_s), 0.3));
        // Gives a queued close the chance to run; without it the menu could count as open merely
        // because nothing had been processed yet.
        QCoreApplication::processEvents();
        QCOMPARE(ZvOverlays::instance()->openCount(), 1);
        // Light from init and true from the fresh state: neither tap on a switch row moved its
        // value.
        QCOMPARE(m_theme->mode(), Mode::light);
        QVERIFY(state()->switchOn());
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(rowLabelled(u"Paramètres"_s), 0.3));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);

        // The same entries through ZvOverlays.menu, at the default width.
        click(item(u"galleryMenuShow"_s));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
        auto* menu = qobject_cast<ZvPopoverRequest*>(topOverlay());
        QVERIFY(menu);
        QCOMPARE(menu->panelWidth(), 220.0);
        QTRY_VERIFY(rowLabelled(u"Déconnexion"_s));
        menu->dismiss();
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    // An empty "toast" means that none may appear. Tapping beside the dialog has to give the same
    // answer as cancelling.
    void confirmDangerToastsTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("confirmed") << u"confirm"_s << u"Supprimé"_s;
        QTest::newRow("cancelled") << u"cancel"_s << u"Annulé"_s;
        QTest::newRow("tap beside") << u"beside"_s << u"Annulé"_s;
        QTest::newRow("page gone") << u"gone"_s << QString();
    }
    void confirmDangerToastsTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, toast);
        click(item(u"galleryConfirmDanger"_s));
        QTRY_VERIFY(qobject_cast<ZvConfirmRequest*>(topOverlay()));
        auto* request = qobject_cast<ZvConfirmRequest*>(topOverlay());
        QCOMPARE(request->title(), u"Supprimer ce client ?"_s);
        QCOMPARE(request->confirmLabel(), u"Supprimer"_s);
        if (answer == "confirm"_L1) {
            request->close(true);
        } else if (answer == "cancel"_L1) {
            request->close(false);
        } else if (answer == "beside"_L1) {
            request->barrierTapped();
        } else {
            // The page leaves while the question is open (its state goes with it), then the answer comes.
            const QPointer<ZvGalleryState> gone = state();
            // Unloading destroys the state with the page, possibly a little later, hence the wait
            // on the QPointer, which turns null by itself. The request outlives the page, so even
            // a confirming answer has to pass without a toast.
            m_scene->root()->setProperty("pageShown", false);
            QTRY_VERIFY(!gone);
            request->close(true);
        }
        if (toast.isEmpty()) {
            // Let every posted event run before judging that nothing was shown.
            QCoreApplication::processEvents();
            QVERIFY(toastTexts().isEmpty());
        } else {
            QTRY_COMPARE(toastTexts(), QStringList { toast });
            const int type = ZvToasts::instance()->toasts()->entries().first().type;
            // Only a confirmed deletion toasts as a success; cancelling and tapping beside share
            // the light type.
            QCOMPARE(type, int(answer == "confirm"_L1 ? ZvToasts::Success : ZvToasts::Light));
        }
    }

    void noticeHidesInTheMobileClassAndOnceDismissed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("later") << u"noticeSecondary"_s;
        QTest::newRow("close") << u"noticeClose"_s;
    }
    void noticeHidesInTheMobileClassAndOnceDismissed()
    {
        QFETCH(QString, button);
        QQuickItem* notice = item(u"galleryNotice"_s);
        QVERIFY(notice->isVisible());
        setWidth(390);
        QTRY_VERIFY(!notice->isVisible());
        // Hiding by width is not dismissal: the state still wants the notice, so it returns at
        // 1280.
        QVERIFY(state()->showNotice());
        setWidth(1280);
        QTRY_VERIFY(notice->isVisible());
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(findItem(notice, button)));
        QTRY_VERIFY(!notice->isVisible());
        QVERIFY(!state()->showNotice());
        // Narrow and wide once more: a notice whose visibility hung on the width alone would come
        // back here.
        setWidth(390);
        setWidth(1280);
        QVERIFY(!notice->isVisible());
        QVERIFY(toastTexts().isEmpty());
    }

    void noticePrimaryToasts()
    {
        // Unlike the two buttons above, the primary one toasts and leaves the notice standing.
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(findItem(item(u"galleryNotice"_s), u"noticePrimary"_s)));
        QTRY_COMPARE(toastTexts(), QStringList { u"Configurer"_s });
        QVERIFY(state()->showNotice());
    }

    // Whole euros round halves away from zero: 4924.5 gives 4 925 and -2.5 gives -3, not -2. Both
    // halves are exact as doubles, so they test the rule and not a representation error. The
    // strings are compared character by character, so their spaces have to be the very ones the
    // formatter writes.
    void money_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("moneyInt");
        QTest::newRow("thousands") << 6490.22 << u"6 490,22 €"_s << u"6 490 €"_s;
        QTest::newRow("under a thousand") << 254.92 << u"254,92 €"_s << u"255 €"_s;
        QTest::newRow("one decimal") << 1306.8 << u"1 306,80 €"_s << u"1 307 €"_s;
        QTest::newRow("half up") << 4924.5 << u"4 924,50 €"_s << u"4 925 €"_s;
        QTest::newRow("rounded") << 5287.7 << u"5 287,70 €"_s << u"5 288 €"_s;
        QTest::newRow("whole") << 193.0 << u"193,00 €"_s << u"193 €"_s;
        QTest::newRow("millions") << 1234567.891 << u"1 234 567,89 €"_s << u"1 234 568 €"_s;
        QTest::newRow("zero") << 0.0 << u"0,00 €"_s << u"0 €"_s;
        QTest::newRow("negative half") << -2.5 << u"-2,50 €"_s << u"-3 €"_s;
    }
    void money()
    {
        QFETCH(double, amount);
        // QTEST compares with the current row's column of the given name, so no QFETCH is needed
        // for the expected text.
        QTEST(ZvGalleryState::money(amount), "money");
        QTEST(ZvGalleryState::moneyInt(amount), "moneyInt");
    }
};

ORVANTIS_TEST_MAIN(TestUiGallery)
#include "tst_ui_gallery.moc"
