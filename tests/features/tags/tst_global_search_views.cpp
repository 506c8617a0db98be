// The global search modal in QML against the stand-in: opened by the shell's action, the field's pause, the hint, the
// empty blocks, the chips and the grouped rows, and the tour handle that goes with the modal.

#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "app/shell/shell_controller.h"
#include "app/shell/shell_ui.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/tags/global_search.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include "app/router/app_router.h"
#include "ui/components/overlays/zv_overlays.h"
#include <QElapsedTimer>

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace global_search_views_cases {

const QString kGlobalSearchViewsApi = u"/api/mobile"_s;

// The overlay host over an empty page; the modal is opened by the test.
const QByteArray globalSearchViewsScene = "import QtQuick\nimport Orvantis.Ui\nItem {\n    ZvOverlayHost { anchors.fill: parent }\n}\n";

QStringList globalSearchVisibleTexts(QQuickItem* root)
{
    QStringList out;
    if (!root->isVisible())
        return out;
    const QVariant text = root->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        out.append(text.toString());
    for (QQuickItem* child : root->childItems())
        out.append(globalSearchVisibleTexts(child));
    return out;
}

} // namespace global_search_views_cases

using namespace global_search_views_cases;

class TestGlobalSearchViews : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] GlobalSearchPanelState* panelState() const
    {
        QQuickItem* panel = findVisibleItem(m_scene->root(), u"globalSearchPanel"_s);
        return panel ? panel->findChild<GlobalSearchPanelState*>(u"globalSearchState"_s) : nullptr;
    }
    [[nodiscard]] QQuickItem* shown(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    [[nodiscard]] QStringList texts() const { return globalSearchVisibleTexts(m_scene->root()); }
    [[nodiscard]] int productSearches() const { return int(m_backend.requestsTo(u"GET"_s, kGlobalSearchViewsApi + u"/products"_s).size()); }
    /** Opens the search through the shell's action and waits for its panel. */
    bool openSearch()
    {
        if (!m_services->shell().ui().runShellAction(u"globalSearch"_s))
            return false;
        return QTest::qWaitFor([this] { return panelState() != nullptr; }, 5000);
    }
    void closeAll()
    {
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QTRY_VERIFY(!shown(u"globalSearchPanel"_s));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        m_scene = std::make_unique<QmlScene>(1280, 900);
        QVERIFY2(m_scene->load(globalSearchViewsScene), qPrintable(m_scene->errors().join(u'\n')));
        // Whatever the signed-in start opened (the terms to accept) is set aside.
        QTest::qWait(200);
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }
    void cleanup() { closeAll(); }
    void cleanupTestCase()
    {
        m_scene.reset();
        m_services.reset();
    }

    // The shell's action opens the large modal titled "Recherche globale", the panel under the tour target, the start block.
    void opensFromTheShell()
    {
        WarningCollector warnings;
        QVERIFY(openSearch());
        const QList<ZvOverlayRequest*> open = ZvOverlays::instance()->openRequests();
        QCOMPARE(open.size(), 1);
        auto* modal = qobject_cast<ZvModalRequest*>(open.first());
        QVERIFY(modal);
        QCOMPARE(modal->title(), u"Recherche globale"_s);
        QCOMPARE(modal->size(), int(ZvModalSize::Lg));
        QVERIFY(shown(u"globalSearchModalBody"_s));
        QCOMPARE(shown(u"globalSearchModalBody"_s)->property("targetId").toString(), u"globalSearch.panel"_s);
        QVERIFY(shown(u"globalSearchField"_s));
        QVERIFY(shown(u"globalSearchEmpty"_s));
        QTRY_VERIFY(texts().contains(u"Commencez à taper pour rechercher"_s));
        QVERIFY(texts().contains(u"Astuce : tapez « #nom du tag » pour retrouver les éléments d'un tag"_s));
        QVERIFY(!shown(u"globalSearchTags"_s));
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // Typing waits 300 ms after the last key: a burst of edits searches once, for its last text.
    void theFieldSearchesAfterItsPause()
    {
        QVERIFY(openSearch());
        QQuickItem* field = shown(u"globalSearchField"_s);
        QVERIFY(field);
        auto* input = field->property("input").value<QQuickItem*>();
        QVERIFY(input);
        input->forceActiveFocus();
        // Typed without a pause: one search, for the whole word, once the typing has paused. Timed from the last
        // key rather than checked after a fixed wait, so that a loaded machine gives the same verdict.
        for (const char c : QByteArray("charte"))
            QTest::keyClick(&m_scene->window(), c);
        QElapsedTimer sinceLastKey;
        sinceLastKey.start();
        QVERIFY(panelState()->query().isEmpty());
        QTRY_COMPARE(productSearches(), 1);
        QVERIFY2(sinceLastKey.elapsed() >= GlobalSearch::kDebounceMs - 20, "the search waits for the typing's pause");
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kGlobalSearchViewsApi + u"/products"_s).first().queryValue(u"search"), u"charte"_s);
        QTRY_VERIFY(!panelState()->loading());
        QTest::qWait(400);
        QCOMPARE(productSearches(), 1);
    }

    // Found items are grouped by kind in the fixed order, with their rows; no match shows the query in the message.
    void resultsAndNoMatch()
    {
        WarningCollector warnings;
        QVERIFY(openSearch());
        GlobalSearchPanelState* state = panelState();
        state->setQuery(u"Namur"_s);
        QCOMPARE(shown(u"globalSearchField"_s)->property("text").toString(), u"Namur"_s);
        QTRY_VERIFY(!state->loading());
        QVERIFY(state->hasResults());
        QTRY_VERIFY(shown(u"globalSearchResults"_s));
        QVERIFY(!shown(u"globalSearchEmpty"_s));
        QStringList kinds;
        for (const QVariant& group : state->groups()->values())
            kinds.append(group.value<GlobalSearchGroup>().type);
        QCOMPARE(kinds.mid(0, 2), (QStringList { u"customer"_s, u"supplier"_s }));
        QTRY_VERIFY(shown(u"taggedItemRow"_s));

        state->setQuery(u"zzzz"_s);
        QTRY_VERIFY(!state->loading());
        QTRY_VERIFY(shown(u"globalSearchEmpty"_s));
        QVERIFY(texts().contains(u"Aucun résultat"_s));
        QVERIFY(texts().contains(u"Aucun élément ne correspond à « zzzz »."_s));
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // A lone "#" shows the cached tags as chips; tapping one searches that tag.
    void chipsOfALoneHash()
    {
        QVERIFY(openSearch());
        GlobalSearchPanelState* state = panelState();
        QTRY_VERIFY(m_services->repositories().tags.allTags().has_value());
        state->setQuery(u"#"_s);
        QTRY_VERIFY(shown(u"globalSearchTagChips"_s));
        QVERIFY(texts().contains(u"Aucun élément ne correspond à « # »."_s));
        QQuickItem* chips = shown(u"globalSearchTagChips"_s);
        const QVariantList tags = chips->property("tags").toList();
        QVERIFY(!tags.isEmpty());
        QVERIFY(tags.size() <= 20);
        const Tag first = tags.first().value<Tag>();
        QMetaObject::invokeMethod(chips, "tagTapped", Q_ARG(QVariant, tags.first()));
        QCOMPARE(state->query(), u"#"_s + first.name);
        QCOMPARE(shown(u"globalSearchField"_s)->property("text").toString(), u"#"_s + first.name);
    }

    // By keyboard alone: typed in the field, Down or Tab reaches the first found item (its ring shown), Down the next and
    // Up back, Enter opens the record's page and closes the modal.
    void theKeyboardOpensAResult_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void theKeyboardOpensAResult()
    {
        QFETCH(int, key);
        QVERIFY(openSearch());
        QVERIFY(m_scene->activate());
        QQuickItem* input = shown(u"globalSearchField"_s)->property("input").value<QQuickItem*>();
        QTRY_VERIFY(input->hasActiveFocus());
        for (const char c : QByteArray("Namur"))
            QTest::keyClick(&m_scene->window(), c);
        QTRY_VERIFY(shown(u"taggedItemRow"_s));
        QTRY_VERIFY(!panelState()->loading());
        const QList<QQuickItem*> rows = findVisibleItems(m_scene->root(), u"taggedItemRowTap"_s);
        QVERIFY(rows.size() >= 2);

        QTest::keyClick(&m_scene->window(), Qt::Key(key));
        QQuickItem* focused = m_scene->window().activeFocusItem();
        QCOMPARE(focused, rows.at(0));
        QVERIFY(focused->property("focusShown").toBool());
        QTest::keyClick(&m_scene->window(), Qt::Key_Down);
        QCOMPARE(m_scene->window().activeFocusItem(), rows.at(1));
        QTest::keyClick(&m_scene->window(), Qt::Key_Up);
        QCOMPARE(m_scene->window().activeFocusItem(), rows.at(0));
        QTest::keyClick(&m_scene->window(), Qt::Key_Up);
        QCOMPARE(m_scene->window().activeFocusItem(), input);
        QTest::keyClick(&m_scene->window(), Qt::Key(key));
        QCOMPARE(m_scene->window().activeFocusItem(), rows.at(0));

        const QString path = rows.at(0)->parentItem()->property("path").toString();
        QVERIFY(!path.isEmpty());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QTRY_COMPARE(m_services->router().location(), path);
    }

    // With tag chips above the found items (a tag's name typed after "#"), the keys go down from the field to the first
    // chip, from the chips to the first item, and up the same way back: Up from the first item reaches the chips, not the
    // field behind them.
    void theKeysStepThroughTheChipsAndTheItems()
    {
        QVERIFY(openSearch());
        QVERIFY(m_scene->activate());
        QQuickItem* input = shown(u"globalSearchField"_s)->property("input").value<QQuickItem*>();
        QTRY_VERIFY(input->hasActiveFocus());
        QTRY_VERIFY(m_services->repositories().tags.allTags().has_value());
        for (const QChar c : u"#Prioritaire"_s)
            QTest::keyClick(&m_scene->window(), c.toLatin1());
        QTRY_VERIFY(shown(u"taggedItemRow"_s));
        QTRY_VERIFY(!panelState()->loading());
        QQuickItem* chips = shown(u"globalSearchTagChips"_s);
        QVERIFY(chips);
        const QList<QQuickItem*> rows = findVisibleItems(m_scene->root(), u"taggedItemRowTap"_s);
        QVERIFY(!rows.isEmpty());
        const auto inside = [](const QQuickItem* item, const QQuickItem* container) {
            for (const QQuickItem* at = item; at; at = at->parentItem()) {
                if (at == container)
                    return true;
            }
            return false;
        };

        QTest::keyClick(&m_scene->window(), Qt::Key_Down);
        QQuickItem* chip = m_scene->window().activeFocusItem();
        QVERIFY2(inside(chip, chips), "Down from the field reaches a chip");
        QTest::keyClick(&m_scene->window(), Qt::Key_Down);
        QCOMPARE(m_scene->window().activeFocusItem(), rows.at(0));
        QTest::keyClick(&m_scene->window(), Qt::Key_Up);
        QCOMPARE(m_scene->window().activeFocusItem(), chip);
        QTest::keyClick(&m_scene->window(), Qt::Key_Up);
        QCOMPARE(m_scene->window().activeFocusItem(), input);
    }

    // The tour handle is registered while the modal is open; closing through it closes the modal and unregisters it.
    void tourHandleClosesTheModal()
    {
        DemoController& demo = m_services->demo();
        QVERIFY(openSearch());
        auto* handle = qobject_cast<GlobalSearchDemoHandle*>(demo.handle(u"tags.globalSearch"_s));
        QVERIFY(handle);
        handle->setQuery(u"charte"_s);
        QCOMPARE(panelState()->query(), u"charte"_s);
        handle->close();
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QTRY_VERIFY(!demo.handle(u"tags.globalSearch"_s));
    }
};

ORVANTIS_TEST_MAIN(TestGlobalSearchViews)
#include "tst_global_search_views.moc"
