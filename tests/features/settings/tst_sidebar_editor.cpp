// The sidebar editor's model over a small sidebar definition: reorders and their section keys, moves at the ends,
// locked and shortcut entries, section toggles, relabels, custom sections, reset, the colour preview and the
// detach that leaves the sidebar as stored; the dialogs' colour reading, icon search and grid sizes; the drop rule.

#include "app/sidebar/sidebar_tree.h"
#include "features/settings/sidebar/sidebar_editor_controller.h"
#include "features/settings/sidebar/sidebar_section_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/buttons/fa_icons.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "await.h"

using namespace Qt::StringLiterals;

namespace {

// A top entry (locked section), a sales section of three, a treasury entry that cannot be hidden, and an
// office entry with a locked label; bank synchronisation on, so the shortcut leads the treasury section.
const char* asset = R"({"section_order": ["sales", "treasury", "office"],
  "section_labels_fr": {"sales": "Ventes", "treasury": "Trésorerie", "office": "Bureau"},
  "items": [
    {"slug": "dashboard", "route_url": "/dashboard", "label_fr": "Tableau de bord", "default_order": 0},
    {"slug": "loose", "route_url": "/loose", "label_fr": "Libre", "default_order": 1},
    {"slug": "quotes", "route_url": "/quotes", "label_fr": "Devis", "default_section": "sales", "default_order": 1},
    {"slug": "invoices", "route_url": "/invoices", "label_fr": "Factures", "default_section": "sales", "default_order": 2},
    {"slug": "credits", "route_url": "/credits", "label_fr": "Notes de crédit", "default_section": "sales", "default_order": 3},
    {"slug": "bank", "route_url": "/bank", "label_fr": "Banque", "default_section": "treasury", "default_order": 1, "lock_hide": 1, "lock_color": 1},
    {"slug": "users", "route_url": "/users", "label_fr": "Utilisateurs", "default_section": "office", "default_order": 1, "lock_label": 1, "lock_icon": 1},
    {"slug": "logs", "route_url": "/logs", "label_fr": "Journal", "default_section": "office", "default_order": 2}
  ]})";

// Members are destroyed in reverse order, so the spy goes first, then the editor, and the tree
// last. The editor was built on the tree's raw pointer, so the tree has to stay declared above it.
struct Rig {
    std::unique_ptr<SidebarTreeController> tree = std::make_unique<SidebarTreeController>();
    std::unique_ptr<SidebarEditorController> editor;
    std::unique_ptr<QSignalSpy> toasts;

    explicit Rig(const SidebarCustomization& stored = {})
    {
        // A definition error is only printed and construction goes on, so when many tests fail
        // together, look for the "fixture:" warning in the log first.
        if (const QString error = tree->loadText(QByteArray(asset)); !error.isEmpty())
            qWarning() << "fixture:" << error;
        // Turning bank synchronisation on puts the shortcut into the treasury section. Context and
        // stored customisation are both in the tree before the editor loads, since loading takes
        // its starting point from there.
        SidebarContext context;
        context.bankSync = true;
        tree->update(context);
        tree->setCustomization(stored);
        editor = std::make_unique<SidebarEditorController>(tree.get());
        // Connected before the load, so a refusal raised while loading is recorded too.
        toasts = std::make_unique<QSignalSpy>(editor.get(), &SidebarEditorController::refused);
        // Loading is a coroutine. Waiting here means a test gets an editor that is ready to edit,
        // and its pending count starts from zero.
        await(editor->load());
    }
    // An unknown key gives an empty section and a warning instead of reading an empty optional. A
    // mistyped key therefore shows up later as an empty slug list, with "no section" in the log.
    [[nodiscard]] SidebarEditorSection section(const QString& key) const
    {
        const std::optional<SidebarEditorSection> found = editor->sectionOf(key);
        if (!found)
            qWarning() << "no section" << key;
        return found.value_or(SidebarEditorSection {});
    }
    // A copy of the entry as shown at this moment, so fetch it again after an edit. An unknown
    // slug throws, because value() is called on an empty optional.
    [[nodiscard]] SidebarEditorItem item(const QString& slug) const { return editor->itemOf(slug).value(); }
    [[nodiscard]] QStringList slugsOf(const QString& key) const
    {
        QStringList out;
        // The loop binds to a member of the temporary section, which keeps the whole temporary
        // alive until the loop ends.
        for (const SidebarEditorItem& i : section(key).items)
            out.append(i.slug);
        return out;
    }
    // Searches the sections as the editor now shows them, so after a move it answers with the new
    // section. A slug found nowhere gives an empty string.
    [[nodiscard]] QString sectionKeyOf(const QString& slug) const
    {
        for (const SidebarEditorSection& s : editor->sections()) {
            for (const SidebarEditorItem& i : s.items) {
                if (i.slug == slug)
                    return s.key;
            }
        }
        return {};
    }
    // What was changed for the entry in the working copy, without defaults. For an entry that was
    // never renamed, the label here is null, while item() gives the default, such as "Devis".
    [[nodiscard]] SidebarItemCustomization custom(const QString& slug) const { return editor->working().item(slug); }
    // The refusal signal carries the message first and the toast kind second. An empty string
    // means that nothing was refused aloud, which the label-locked case relies on.
    [[nodiscard]] QString lastToast() const { return toasts->isEmpty() ? QString() : toasts->last().at(0).toString(); }
};

// Null unless exactly one dialog is open. A dialog left over from another test would make this
// null even after a new one opens, which is why cleanup() dismisses what remains.
ZvOverlayRequest* openRequest()
{
    const QList<ZvOverlayRequest*> open = ZvOverlays::instance()->openRequests();
    return open.size() == 1 ? open.constFirst() : nullptr;
}

// Just a slug is set, which is enough for the drop rule, since its test compares the order of
// slugs.
SidebarEditorItem entry(const QString& slug)
{
    SidebarEditorItem item;
    item.slug = slug;
    return item;
}

} // namespace

// Two kinds of test live here. Most drive the editor directly through a Rig, or call static
// helpers; the dialog tests put a Section on the rig's tree and go through its state. Backend and
// overlay host are shared by the whole run, while trees and editors are built anew in each test
// that needs them, so edits do not carry over. Qt Test calls a "_data" function first and then
// runs the test of the same name once per row.
class TestSidebarEditor : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // One bare item is the host for both toasts and overlays. No scene is loaded in these tests,
    // so dialogs are answered from code through their request and not by clicks.
    QQuickItem m_host;
    // Counts the preference files handed out, so that page contexts do not share stored
    // preferences.
    int m_prefs = 0;

    /** The section's state on the rig's tree, in a signed-in page context over the stand-in. */
    struct Section {
        // Declared before the state, so it is destroyed after it: the state holds a pointer to
        // this page's context.
        TestPageContext page;
        std::unique_ptr<SidebarSectionState> state = std::make_unique<SidebarSectionState>();
        // The state begins loading on its own and the constructor does not wait for it, so tests
        // wait until the editor is no longer loading before they act.
        Section(StandInBackend& backend, const QString& prefs, SidebarTreeController* tree)
            : page(backend, prefs)
        {
            state->setContext(&page.context);
            state->setTree(tree);
        }
        // This is the state's own controller, not the rig's editor, although both work on the same
        // tree. Edits and counts made through a section must be read here. It dereferences the
        // state, so it must not be called once the state has been reset.
        [[nodiscard]] SidebarEditorController& editor() const { return *state->controller(); }
    };
    // Changes the counter, so two calls give two files: prefs1.ini, then prefs2.ini.
    [[nodiscard]] QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    /** Runs a dialog flow to its end: the dialog it opens is answered (after `meanwhile`) as soon as it is open. */
    void answered(QCoro::Task<> flow, const QVariant& answer, const std::function<void()>& meanwhile = {})
    {
        // await() blocks this function until the flow ends, and the flow ends once its dialog is
        // closed. The answer therefore has to come from inside the event loop, which is what this
        // timer is for.
        QTimer poll;
        poll.setInterval(5);
        // Capturing by reference works because the timer lives on this stack frame and is
        // destroyed before the function returns. The timer is also the context object, so the
        // connection ends with it.
        QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &answer, &meanwhile] {
            if (ZvOverlayRequest* request = openRequest()) {
                // Stopped before the callback and the close, so that a further tick cannot answer
                // twice if either of them turns the event loop.
                poll.stop();
                if (meanwhile)
                    meanwhile();
                // An invalid QVariant as answer stands for a dialog that was dismissed.
                request->close(answer);
            }
        });
        // A QCoro task starts running as soon as it is created, so the dialog may already be open
        // here. The first tick finds it in either case.
        poll.start();
        await(std::move(flow));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_host);
        ZvOverlays::instance()->attachHost(&m_host);
    }
    void cleanupTestCase()
    {
        // The hosts are detached while m_host still exists. The overlay and toast instances are
        // shared and do not belong to this test object, yet they were given its address.
        ZvOverlays::instance()->detachHost(&m_host);
        ZvToasts::instance()->detachHost(&m_host);
    }
    // A failed check returns from a test at once and can leave its dialog open. Dismissing it here
    // keeps the next test's openRequest() from seeing two.
    void cleanup()
    {
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
    }

    // The stored customisation becomes both the saved state and the working copy, so nothing is
    // pending and no preview is set, yet the renamed entry already shows "Offres" in place of
    // "Devis".
    void loadTakesTheStoredCustomisation()
    {
        SidebarItemCustomization renamed;
        renamed.label = u"Offres"_s;
        const SidebarCustomization stored = SidebarCustomization().withItem(u"quotes"_s, renamed);
        Rig rig(stored);
        QVERIFY(!rig.editor->loading());
        QVERIFY(!rig.editor->hasError());
        QCOMPARE(rig.editor->saved(), stored);
        QCOMPARE(rig.editor->working(), stored);
        QCOMPARE(rig.editor->pendingChanges(), 0);
        QCOMPARE(rig.item(u"quotes"_s).label, u"Offres"_s);
        QCOMPARE(rig.slugsOf(u"treasury"_s), (QStringList { u"bank-sync-shortcut"_s, u"bank"_s }));
        QVERIFY(!rig.tree->preview());
    }

    // A definition that cannot be read is a failed load, not an empty editor.
    void unreadableDefinitionIsAnError()
    {
        // No text is loaded into this tree, unlike in the rig, so the editor's load has to go to
        // the asset path, and nothing exists there.
        SidebarTreeController tree;
        tree.setAssetPath(u":/no/such/sidebar.json"_s);
        SidebarEditorController editor(&tree);
        // Must come before the load. Qt Test also fails the test if the expected warning never
        // arrives, so this checks that the failure is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"sidebar tree"_s));
        await(editor.load());
        QVERIFY(!editor.loading());
        QCOMPARE(editor.error(), u"Erreur de chargement."_s);
    }

    // Each moved entry gets its index as order; the section key is kept only away from the default section.
    void reorderKeys_data()
    {
        QTest::addColumn<QString>("slug");
        // An optional first stop before the move under test, needed by the rows that bring an
        // entry back. Empty means that the entry starts from where the fixture puts it.
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("target");
        // An invalid QVariant means that no section key is stored: the entry is back where it
        // belongs by default.
        QTest::addColumn<QVariant>("key");
        QTest::newRow("into a built-in section") << u"loose"_s << QString() << u"sales"_s << QVariant(u"sales"_s);
        QTest::newRow("back to its default section") << u"logs"_s << u"custom_-1"_s << u"office"_s << QVariant();
        QTest::newRow("into a custom section") << u"quotes"_s << QString() << u"custom_-1"_s << QVariant(u"custom_-1"_s);
        // The entry has no default section, so the top list is its home. Coming back from "sales"
        // drops the key, and "__top__" is never stored for it.
        QTest::newRow("back into the top list") << u"loose"_s << u"sales"_s << u"__top__"_s << QVariant();
    }
    void reorderKeys()
    {
        QFETCH(QString, slug);
        QFETCH(QString, via);
        QFETCH(QString, target);
        QFETCH(QVariant, key);
        Rig rig;
        // Created in every row, used or not, so the key custom_-1 exists: the first new section
        // gets the id -1. This already counts as a change, so the test compares with a count taken
        // just before the move.
        rig.editor->createSection(u"Mes favoris"_s);
        if (!via.isEmpty())
            rig.editor->moveToSection(rig.item(slug), rig.section(rig.sectionKeyOf(slug)), rig.section(via));
        QCOMPARE(rig.sectionKeyOf(slug), via.isEmpty() ? rig.sectionKeyOf(slug) : via);
        const int before = rig.editor->pendingChanges();
        rig.editor->moveToSection(rig.item(slug), rig.section(rig.sectionKeyOf(slug)), rig.section(target));
        QCOMPARE(rig.editor->pendingChanges(), before + 1);
        QCOMPARE(rig.custom(slug).sectionKeyValue(), key);
        QCOMPARE(rig.sectionKeyOf(slug), target);
        QCOMPARE(rig.slugsOf(target).last(), slug);
        // A moved entry goes to the end of the target. "loose" joins the three sales entries as
        // the fourth and gets order 3; "quotes" enters an empty custom section and gets order 0.
        QCOMPARE(*rig.custom(slug).order, int(rig.section(target).items.size()) - 1);
    }

    void reorderBuiltInSection()
    {
        Rig rig;
        rig.editor->moveToSection(rig.item(u"loose"_s), rig.section(u"__top__"_s), rig.section(u"sales"_s));
        const SidebarEditorSection sales = rig.section(u"sales"_s);
        // After the move, sales holds quotes, invoices, credits and loose at indexes 0 to 3. The
        // new order asks for loose, credits, quotes, invoices.
        QList<SidebarEditorItem> order { sales.items.at(3), sales.items.at(2), sales.items.at(0), sales.items.at(1) };
        rig.editor->reorder(sales, order);
        QCOMPARE(rig.slugsOf(u"sales"_s), (QStringList { u"loose"_s, u"credits"_s, u"quotes"_s, u"invoices"_s }));
        for (int i = 0; i < order.size(); ++i) {
            const SidebarItemCustomization c = rig.custom(order.at(i).slug);
            QCOMPARE(c.order, std::optional<int>(i));
            // "loose" keeps the key "sales" because it has no default section; the other three
            // have sales as their default and store none.
            QCOMPARE(c.sectionKey, order.at(i).slug == u"loose"_s ? std::optional<QString>(u"sales"_s) : std::nullopt);
        }
        // One for the move and one for the reorder. Giving four entries a new order is still a
        // single change for the user.
        QCOMPARE(rig.editor->pendingChanges(), 2);
    }

    // The shortcut gets no customisation and an entry with a locked section is not pulled out of it.
    void reorderSkipsShortcutAndLockedSection()
    {
        Rig rig;
        const SidebarEditorSection treasury = rig.section(u"treasury"_s);
        // Bank, then the shortcut, then an entry from the top list that is locked to its section.
        // The last one imitates a list that holds an entry it should not.
        QList<SidebarEditorItem> order { treasury.items.at(1), treasury.items.at(0), rig.item(u"dashboard"_s) };
        // A static function that takes a customisation and returns a new one. It starts from an
        // empty one here, so whatever is in the result was put there by the reorder.
        const SidebarCustomization next = SidebarEditorController::reordered({}, treasury, order);
        QVERIFY(!next.items().contains(u"bank-sync-shortcut"_s));
        QVERIFY(!next.items().contains(u"dashboard"_s));
        QCOMPARE(next.item(u"bank"_s).order, std::optional<int>(0));
    }

    void moveAtTheEnds_data()
    {
        QTest::addColumn<QString>("slug");
        // -1 moves up and 1 moves down. A step past either end leaves the order alone and is not
        // counted as a change.
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("pending");
        const QStringList start { u"quotes"_s, u"invoices"_s, u"credits"_s };
        QTest::newRow("first up") << u"quotes"_s << -1 << start << 0;
        QTest::newRow("last down") << u"credits"_s << 1 << start << 0;
        QTest::newRow("first down") << u"quotes"_s << 1 << QStringList { u"invoices"_s, u"quotes"_s, u"credits"_s } << 1;
        QTest::newRow("last up") << u"credits"_s << -1 << QStringList { u"quotes"_s, u"credits"_s, u"invoices"_s } << 1;
    }
    void moveAtTheEnds()
    {
        QFETCH(QString, slug);
        QFETCH(int, step);
        QFETCH(QStringList, order);
        QFETCH(int, pending);
        Rig rig;
        rig.editor->move(rig.section(u"sales"_s), rig.item(slug), step);
        QCOMPARE(rig.slugsOf(u"sales"_s), order);
        QCOMPARE(rig.editor->pendingChanges(), pending);
        // The tree carries a preview exactly when something is pending, so a move that did nothing
        // must not leave one behind.
        QCOMPARE(bool(rig.tree->preview()), pending > 0);
    }

    // Refused edits: the message, no change, no count.
    void lockedAndShortcut_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("target");
        // An empty message stands for a refusal without a toast, as for the label-locked entry.
        QTest::addColumn<QString>("message");
        QTest::newRow("hide a hide-locked entry") << u"hide"_s << u"bank"_s << u"Cet item ne peut pas être masqué"_s;
        QTest::newRow("hide the shortcut") << u"hide"_s << u"bank-sync-shortcut"_s << u"Cet item ne peut pas être masqué"_s;
        QTest::newRow("move a section-locked entry") << u"move"_s << u"dashboard"_s << u"Cet item ne peut pas changer de section"_s;
        // One entry that cannot be hidden, the bank, is enough to refuse the toggle for the whole
        // section.
        QTest::newRow("toggle a section with a hide-locked entry") << u"section"_s << u"treasury"_s << u"Cette section ne peut pas être masquée"_s;
        QTest::newRow("relabel a label-locked entry") << u"label"_s << u"users"_s << QString();
    }
    void lockedAndShortcut()
    {
        QFETCH(QString, operation);
        QFETCH(QString, target);
        QFETCH(QString, message);
        Rig rig;
        if (operation == u"hide"_s)
            rig.editor->toggleHidden(rig.item(target));
        else if (operation == u"move"_s)
            rig.editor->moveToSection(rig.item(target), rig.section(u"__top__"_s), rig.section(u"sales"_s));
        else if (operation == u"section"_s)
            rig.editor->toggleSection(rig.section(target));
        else
            rig.editor->setLabel(rig.item(target), u"Équipe"_s);
        QCOMPARE(rig.lastToast(), message);
        // In the silent case the spy is empty and has no last element to read, so the kind is
        // checked only when a message is expected.
        if (!message.isEmpty())
            QCOMPARE(rig.toasts->last().at(1).toInt(), int(ZvToasts::Error));
        QCOMPARE(rig.editor->pendingChanges(), 0);
        // Compared with a fresh customisation, so a refusal may not leave even an empty entry for
        // the slug it was asked to change.
        QCOMPARE(rig.editor->working(), SidebarCustomization());
        QVERIFY(!rig.tree->preview());
    }

    // Hiding a section marks what it hides; showing it again leaves hidden what was hidden one by one.
    void sectionToggles()
    {
        Rig rig;
        // Hidden by itself before the section is, so the section toggle finds it hidden already
        // and does not mark it as its own doing.
        rig.editor->toggleHidden(rig.item(u"invoices"_s));
        rig.editor->toggleSection(rig.section(u"sales"_s));
        QVERIFY(rig.section(u"sales"_s).allHidden());
        QVERIFY(rig.custom(u"quotes"_s).hiddenBySection);
        QVERIFY(!rig.custom(u"invoices"_s).hiddenBySection);
        // All entries are hidden, so this toggle shows. It brings back the ones marked as hidden
        // by the section, quotes and credits, and leaves invoices hidden.
        rig.editor->toggleSection(rig.section(u"sales"_s));
        QVERIFY(!rig.item(u"quotes"_s).hidden);
        QVERIFY(!rig.item(u"credits"_s).hidden);
        QVERIFY(rig.item(u"invoices"_s).hidden);
        // Once shown again, quotes differs from its default in nothing, and its entry leaves the
        // map instead of staying as an empty one.
        QVERIFY(!rig.editor->working().items().contains(u"quotes"_s));
        // One single hide and two section toggles. The count follows the actions taken, not the
        // difference from the saved state: quotes ended where it began and both toggles still
        // count.
        QCOMPARE(rig.editor->pendingChanges(), 3);
    }

    // The shortcut always shows, so its section is never all hidden: each toggle hides, and each counts.
    void shortcutSectionAlwaysHides()
    {
        // A separate tree, because the rig's treasury section holds the hide-locked bank entry and
        // its toggle would be refused.
        SidebarTreeController tree;
        QVERIFY(tree.loadText(R"({"section_order": ["treasury"], "items": [
            {"slug": "tx", "route_url": "/tx", "default_section": "treasury"}]})")
                    .isEmpty());
        SidebarContext context;
        context.bankSync = true;
        tree.update(context);
        SidebarEditorController editor(&tree);
        await(editor.load());
        editor.toggleSection(editor.sectionOf(u"treasury"_s).value());
        QVERIFY(!editor.sectionOf(u"treasury"_s)->allHidden());
        QVERIFY(editor.working().item(u"tx"_s).hidden);
        // With the shortcut still visible the section does not count as all hidden, so the second
        // toggle hides again instead of showing "tx".
        editor.toggleSection(editor.sectionOf(u"treasury"_s).value());
        QVERIFY(editor.working().item(u"tx"_s).hidden);
        QCOMPARE(editor.pendingChanges(), 2);
    }

    void relabel_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("label");
        // The text is trimmed and compared with the label now shown. When they are equal nothing
        // is counted, whether that label is the default or a custom one.
        QTest::addColumn<int>("pending");
        QTest::newRow("new label, trimmed") << QString() << u"  Offres "_s << QVariant(u"Offres"_s) << 1;
        QTest::newRow("same custom label") << u"Offres"_s << u"Offres "_s << QVariant(u"Offres"_s) << 0;
        // Typing the default text does not turn it into a custom label: the stored label stays
        // null.
        QTest::newRow("same default label") << QString() << u"Devis"_s << QVariant() << 0;
        QTest::newRow("blank resets") << u"Offres"_s << u"   "_s << QVariant() << 1;
        QTest::newRow("empty on the default still counts") << QString() << QString() << QVariant() << 1;
    }
    void relabel()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QVariant, label);
        QFETCH(int, pending);
        SidebarItemCustomization renamed;
        if (!stored.isEmpty())
            renamed.label = stored;
        Rig rig(SidebarCustomization().withItem(u"quotes"_s, renamed));
        rig.editor->setLabel(rig.item(u"quotes"_s), typed);
        QCOMPARE(rig.custom(u"quotes"_s).labelValue(), label);
        QCOMPARE(rig.editor->pendingChanges(), pending);
        // Without a custom label the entry falls back to the definition's "Devis".
        QCOMPARE(rig.item(u"quotes"_s).label, label.isNull() ? u"Devis"_s : label.toString());
    }

    void customSections()
    {
        Rig rig;
        for (const QString& name : { u"Un"_s, u"Deux"_s, u"Trois"_s })
            rig.editor->createSection(name);
        // New sections take ids downwards from -1, so after -1, -2 and -3 the next is -4.
        QCOMPARE(rig.editor->nextSectionId(), -4);
        const QList<SidebarCustomSection>& made = rig.editor->working().sections();
        QCOMPARE(made.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(made.at(i).id, -1 - i);
            // Positions start at 100 and go up by one, which keeps the sections in the order they
            // were created.
            QCOMPARE(made.at(i).position, 100 + i);
            QCOMPARE(made.at(i).icon, std::optional<QString>(u"fa-solid fa-folder"_s));
        }
        const QList<SidebarEditorSection> shown = rig.editor->sections();
        // The three new sections follow the built-in ones, so the first created is third from the
        // end. A custom section is shown even while it is empty.
        QCOMPARE(shown.at(shown.size() - 3).key, u"custom_-1"_s);
        QVERIFY(shown.last().custom && shown.last().items.isEmpty());
        QCOMPARE(rig.editor->pendingChanges(), 3);
    }

    // Deleting a custom section sends its entries home with everything else they had.
    void deleteCreatedSection()
    {
        Rig rig;
        rig.editor->createSection(u"Favoris"_s);
        rig.editor->setColor(rig.item(u"invoices"_s), u"#10b981"_s);
        rig.editor->setLabel(rig.item(u"invoices"_s), u"Mes factures"_s);
        rig.editor->toggleHidden(rig.item(u"invoices"_s));
        rig.editor->moveToSection(rig.item(u"invoices"_s), rig.section(u"sales"_s), rig.section(u"custom_-1"_s));
        // Taken after the last edit and before the deletion, as the state that must survive apart
        // from the section key.
        const SidebarItemCustomization moved = rig.custom(u"invoices"_s);
        QCOMPARE(moved.sectionKey, std::optional<QString>(u"custom_-1"_s));
        const int before = rig.editor->pendingChanges();
        rig.editor->deleteSection(rig.section(u"custom_-1"_s));
        // Removing the section and sending its entries home count together as one change.
        QCOMPARE(rig.editor->pendingChanges(), before + 1);
        QVERIFY(rig.editor->working().sections().isEmpty());
        const SidebarItemCustomization back = rig.custom(u"invoices"_s);
        // Dropping the key is enough to send the entry home: without one it goes back to its
        // default section, sales.
        QVERIFY(!back.sectionKey);
        QCOMPARE(back.label, moved.label);
        QCOMPARE(back.color, moved.color);
        QCOMPARE(back.order, moved.order);
        QCOMPARE(back.hidden, moved.hidden);
        QVERIFY(rig.slugsOf(u"sales"_s).contains(u"invoices"_s));
    }

    // Neither kind of section can be deleted: the call must leave the count at zero and set no
    // preview.
    void deleteNonCustomSectionDoesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("top list") << u"__top__"_s;
        QTest::newRow("built-in section") << u"sales"_s;
    }
    void deleteNonCustomSectionDoesNothing()
    {
        QFETCH(QString, key);
        Rig rig;
        rig.editor->deleteSection(rig.section(key));
        QCOMPARE(rig.editor->pendingChanges(), 0);
        QVERIFY(!rig.tree->preview());
    }

    // Reset keeps the id map and counts one change, even with nothing to reset.
    void resetAll_data()
    {
        QTest::addColumn<bool>("customised");
        QTest::newRow("nothing customised") << false;
        QTest::newRow("customised") << true;
    }
    void resetAll()
    {
        QFETCH(bool, customised);
        SidebarItemCustomization hidden;
        hidden.hidden = true;
        // The third argument maps a slug to its id, here quotes to 41. Both rows have it, so the
        // map must survive whether or not there is anything to reset.
        SidebarCustomization stored({}, {}, { { u"quotes"_s, 41 } });
        if (customised)
            stored = stored.withItem(u"quotes"_s, hidden).withSections({ { 7, u"Mine"_s, {}, {}, 100 } });
        Rig rig(stored);
        rig.editor->resetAll();
        QCOMPARE(rig.editor->pendingChanges(), 1);
        QVERIFY(rig.editor->working().items().isEmpty());
        QVERIFY(rig.editor->working().sections().isEmpty());
        QCOMPARE(rig.editor->working().ids(), (QMap<QString, int> { { u"quotes"_s, 41 } }));
        // The preview is set even when nothing was customised, because the reset counts as
        // pending.
        QCOMPARE(*rig.tree->preview(), rig.editor->working());
    }

    // The dialog's preview leaves the working copy and the count alone; cancelling shows the working copy
    // again, or no preview at all while nothing is pending. "Réinitialiser" drops a colour-only entry.
    void colourPreview_data()
    {
        QTest::addColumn<bool>("pendingFirst");
        QTest::newRow("nothing pending") << false;
        QTest::newRow("one edit pending") << true;
    }
    void colourPreview()
    {
        QFETCH(bool, pendingFirst);
        Rig rig;
        if (pendingFirst)
            rig.editor->toggleHidden(rig.item(u"logs"_s));
        // The working copy to come back to. It is empty in one row and holds the hidden "logs"
        // entry in the other.
        const SidebarCustomization before = rig.editor->working();
        rig.editor->previewColor(rig.item(u"quotes"_s), u"#ef4444"_s);
        // The previewed colour exists in the tree's preview alone; the checks that follow show
        // that the working copy and the count did not take it.
        QCOMPARE(rig.tree->preview()->item(u"quotes"_s).color, std::optional<QString>(u"#ef4444"_s));
        QCOMPARE(rig.editor->working(), before);
        QCOMPARE(rig.editor->pendingChanges(), pendingFirst ? 1 : 0);
        rig.editor->cancelColorPreview();
        if (pendingFirst)
            QCOMPARE(*rig.tree->preview(), before);
        else
            QVERIFY(!rig.tree->preview());
    }
    void colourResetDropsTheEntry()
    {
        SidebarItemCustomization coloured;
        coloured.color = u"#3b82f6"_s;
        Rig rig(SidebarCustomization().withItem(u"quotes"_s, coloured));
        // An invalid QVariant resets the colour. The colour was all that was customised for
        // quotes, so its whole entry goes.
        rig.editor->setColorOf(u"quotes"_s, QVariant());
        QVERIFY(!rig.editor->working().items().contains(u"quotes"_s));
        QCOMPARE(rig.editor->pendingChanges(), 1);
        // The entry has just left the map, so setting an icon has to create it again.
        rig.editor->setIconOf(u"quotes"_s, u"fa-solid fa-star"_s);
        QCOMPARE(rig.item(u"quotes"_s).icon, u"fa-solid fa-star"_s);
    }

    void discardRestoresTheLoaded()
    {
        Rig rig;
        rig.editor->createSection(u"X"_s);
        rig.editor->toggleHidden(rig.item(u"quotes"_s));
        rig.editor->setLabel(rig.item(u"logs"_s), u"Traces"_s);
        QVERIFY(rig.tree->preview());
        // Created after the three edits, so it counts the signals of the discard alone. Restoring
        // everything must notify once, not once per edit.
        QSignalSpy changed(rig.editor.get(), &SidebarEditorController::changed);
        rig.editor->discard();
        QCOMPARE(rig.editor->working(), rig.editor->saved());
        QCOMPARE(rig.editor->pendingChanges(), 0);
        QVERIFY(!rig.tree->preview());
        QCOMPARE(changed.size(), 1);
    }

    // Leaving clears the preview once the event loop turns; a detached editor notifies nobody and never shows a
    // preview again, so a dialog closing late cannot leave one behind.
    void detachLeavesTheSidebarAlone()
    {
        Rig rig;
        rig.editor->toggleHidden(rig.item(u"quotes"_s));
        QVERIFY(rig.tree->preview());
        rig.editor->detach();
        QVERIFY(rig.editor->detached());
        // Polled because detaching does not clear the preview at once but on a later turn of the
        // event loop.
        QTRY_VERIFY(!rig.tree->preview());
        // Created after the clear, so any signal it records comes from the calls below, made on
        // the detached editor.
        QSignalSpy changed(rig.editor.get(), &SidebarEditorController::changed);
        rig.editor->previewColor(rig.item(u"quotes"_s), u"#ef4444"_s);
        rig.editor->setColor(rig.item(u"quotes"_s), u"#ef4444"_s);
        rig.editor->setLabel(rig.item(u"logs"_s), u"Traces"_s);
        rig.editor->cancelColorPreview();
        rig.editor->discard();
        QVERIFY(!rig.tree->preview());
        QCOMPARE(changed.size(), 0);
    }
    // A new editor that shows its preview before the old one's deferred clear keeps it.
    void detachKeepsAnotherEditorsPreview()
    {
        Rig rig;
        rig.editor->toggleHidden(rig.item(u"quotes"_s));
        rig.editor->detach();
        // A second editor on the same tree, as when the section is opened again right after being
        // left. Declared after the rig, it is destroyed before the tree it points to.
        SidebarEditorController next(rig.tree.get());
        await(next.load());
        next.toggleHidden(next.itemOf(u"logs"_s).value());
        // Kept for comparison after the old editor's clear has had its turn: the preview must be
        // the same one, with "logs" hidden.
        const auto shown = rig.tree->preview();
        // A zero timer queued after the old editor's deferred clear runs after it.
        bool turned = false;
        QTimer::singleShot(0, rig.tree.get(), [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(rig.tree->preview(), shown);
        QVERIFY(shown->item(u"logs"_s).hidden);
    }

    // A drop inserts before n (lowered by one below o); dropping an entry where it is changes nothing.
    void dropRule_data()
    {
        QTest::addColumn<int>("from");
        // A gap in the list as it was before the drag, from 0 to its size: 3 is after the last of
        // three entries.
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("o to o") << 1 << 1 << QStringList();
        QTest::newRow("o to o + 1") << 1 << 2 << QStringList();
        // Taking out the entry at 0 shifts the rest up, so gap 3 becomes index 2 and the result is
        // b, c, a.
        QTest::newRow("first to the end") << 0 << 3 << QStringList { u"b"_s, u"c"_s, u"a"_s };
        QTest::newRow("last to the start") << 2 << 0 << QStringList { u"c"_s, u"a"_s, u"b"_s };
        // Gap 2 becomes index 1 once "a" is out, which gives b, a, c. Without that lowering, "a"
        // would land at the end.
        QTest::newRow("first below the second") << 0 << 2 << QStringList { u"b"_s, u"a"_s, u"c"_s };
    }
    void dropRule()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        const auto result = SidebarEditorController::dropped({ entry(u"a"_s), entry(u"b"_s), entry(u"c"_s) }, from, to);
        // An empty list in the data stands for "no result", by which the function says that the
        // drop changes nothing.
        QCOMPARE(result.has_value(), !order.isEmpty());
        if (!result)
            return;
        QStringList slugs;
        for (const SidebarEditorItem& item : *result)
            slugs.append(item.slug);
        QCOMPARE(slugs, order);
    }
    void dropBelowItselfAddsNothing()
    {
        Rig rig;
        // Gap 1 is right below the entry at 0, where it already is, so no change may be counted.
        rig.editor->drop(u"sales"_s, 0, 1);
        QCOMPARE(rig.editor->pendingChanges(), 0);
        QVERIFY(!rig.tree->preview());
        rig.editor->drop(u"sales"_s, 0, 2);
        QCOMPARE(rig.slugsOf(u"sales"_s), (QStringList { u"invoices"_s, u"quotes"_s, u"credits"_s }));
        QCOMPARE(rig.editor->pendingChanges(), 1);
        // The shortcut is not dragged.
        rig.editor->drop(u"treasury"_s, 0, 2);
        // Still the one change from the drop in sales; the attempt on the shortcut adds nothing.
        QCOMPARE(rig.editor->pendingChanges(), 1);
    }

    // The top list is offered only to an entry without default section.
    void moveTargets()
    {
        Rig rig;
        // Targets come as variant maps. The keys are enough to check which sections are offered
        // and in which order.
        auto keys = [&rig](const QString& section, const QString& slug) {
            QStringList out;
            for (const QVariant& target : rig.editor->targetsOf(section, slug))
                out.append(target.toMap().value(u"key"_s).toString());
            return out;
        };
        // The section an entry is already in is left out: "loose" gets the three built-in
        // sections, and "quotes" gets the two besides sales.
        QCOMPARE(keys(u"__top__"_s, u"loose"_s), (QStringList { u"sales"_s, u"treasury"_s, u"office"_s }));
        QCOMPARE(keys(u"sales"_s, u"quotes"_s), (QStringList { u"treasury"_s, u"office"_s }));
    }

    void parseHex_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QString>("colour");
        // The short form doubles each digit: a, b, c become aa, bb, cc.
        QTest::newRow("three digits") << QVariant(u"#abc"_s) << u"#aabbcc"_s;
        QTest::newRow("blanks, no hash, capitals") << QVariant(u" 6366F1 "_s) << u"#6366f1"_s;
        // A form with alpha digits is refused, not shortened to its first six.
        QTest::newRow("eight digits") << QVariant(u"#6366f1ff"_s) << QString();
        QTest::newRow("five digits") << QVariant(u"#12345"_s) << QString();
        QTest::newRow("empty") << QVariant(QString()) << QString();
        QTest::newRow("not hexadecimal") << QVariant(u"#ggghhh"_s) << QString();
        QTest::newRow("null") << QVariant() << QString();
    }
    void parseHex()
    {
        QFETCH(QVariant, text);
        QFETCH(QString, colour);
        const QVariant parsed = SidebarPickers::hexColor(text);
        // Text that is no colour gives an invalid QVariant, so a caller can tell it from a real
        // colour such as black.
        QCOMPARE(parsed.isValid(), !colour.isEmpty());
        if (!colour.isEmpty()) {
            QCOMPARE(parsed.value<QColor>().name(), colour);
            QCOMPARE(parsed.value<QColor>().alpha(), 255);
        }
    }

    void colourDialogStart_data()
    {
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QString>("start");
        QTest::newRow("none") << QVariant() << u"#6366f1"_s;
        // QColor knows "blue" by name, but the reading here takes hexadecimal digits alone, so the
        // dialog starts from its default.
        QTest::newRow("unreadable") << QVariant(u"blue"_s) << u"#6366f1"_s;
        QTest::newRow("capitals, no swatch") << QVariant(u"#ABCDEF"_s) << u"#abcdef"_s;
    }
    void colourDialogStart()
    {
        QFETCH(QVariant, initial);
        QFETCH(QString, start);
        QCOMPARE(SidebarPickers::initialColor(initial), start);
        // The default start is one of the swatches, while a stored colour may be outside them. The
        // dialog has to start from such a colour as well and not replace it with a swatch.
        QCOMPARE(SidebarPickers::swatches().contains(start), start == u"#6366f1"_s);
    }

    void hexField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("without hash") << u"10b981"_s << u"#10b981"_s;
        // Blanks are trimmed, but the short form is kept as typed, unlike in hexColor(), which
        // expands it to six digits.
        QTest::newRow("with hash and blanks") << u" #abc "_s << u"#abc"_s;
        // Four digits make no complete colour. The empty result means that nothing is chosen yet
        // while the user is still typing.
        QTest::newRow("half typed") << u"#10b9"_s << QString();
    }
    void hexField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QCOMPARE(SidebarPickers::hexFieldChoice(typed), chosen);
    }

    void iconGrid_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cell");
        // One pixel below the step from 6 to 8 columns. The expected cells agree with gaps of 8,
        // rounded down: (359 - 5 * 8) / 6 gives 53 and (360 - 7 * 8) / 8 gives 38, so cells get
        // smaller at the step.
        QTest::newRow("359") << 359.0 << 6 << 53;
        QTest::newRow("360") << 360.0 << 8 << 38;
        QTest::newRow("600") << 600.0 << 8 << 68;
    }
    void iconGrid()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QFETCH(int, cell);
        QCOMPARE(SidebarPickers::iconColumns(width), columns);
        QCOMPARE(SidebarPickers::iconCell(width), cell);
    }

    void swatchSide_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("side");
        // The side stays between 24 and 36. The outer rows check the two limits and the middle one
        // a width for which neither applies.
        QTest::newRow("narrow clamps to 24") << 200.0 << 24;
        QTest::newRow("between") << 300.0 << 30;
        QTest::newRow("wide clamps to 36") << 600.0 << 36;
    }
    void swatchSide()
    {
        QFETCH(qreal, width);
        QFETCH(int, side);
        QCOMPARE(SidebarPickers::swatchSide(width), side);
    }

    void iconSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("expected"); // -1: the whole catalogue
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("fa- matches all") << u"fa-"_s << -1;
        QTest::newRow("nothing") << u"zzzz-none"_s << 0;
    }
    void iconSearch()
    {
        QFETCH(QString, query);
        QFETCH(int, expected);
        // Read from the catalogue at run time, so adding icons does not break the rows that expect
        // all of them.
        const qsizetype all = SidebarIconCatalog::icons().size();
        QCOMPARE(SidebarPickers::iconCandidates(query).size(), expected < 0 ? all : expected);
    }
    void iconSearchTrimsAndLowers()
    {
        auto names = [](const QString& query) {
            QStringList out;
            for (const QVariant& icon : SidebarPickers::iconCandidates(query))
                out.append(icon.value<SidebarIcon>().name);
            return out;
        };
        const QStringList found = names(u"  House "_s);
        // Checked first, because two empty results would also be equal and the comparison below
        // would then prove nothing.
        QVERIFY(!found.isEmpty());
        QCOMPARE(found, names(u"house"_s));
        for (const QString& name : found)
            QVERIFY(name.contains(u"house"_s));
    }

    void pendingMessages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        // Zero has a sentence of its own, and from one to several the noun and the participle both
        // change to the plural.
        QTest::newRow("0") << 0 << u"Aucune modification en attente."_s;
        QTest::newRow("1") << 1 << u"1 modification en aperçu, non enregistrée."_s;
        QTest::newRow("3") << 3 << u"3 modifications en aperçu, non enregistrées."_s;
    }
    void pendingMessages()
    {
        QFETCH(int, count);
        QFETCH(QString, message);
        QCOMPARE(SidebarPickers::pendingMessage(count), message);
    }

    // A locked icon or colour, and the shortcut's, opens no dialog: the refusal is a toast.
    void lockedDialogs_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("message");
        QTest::newRow("locked colour") << true << u"bank"_s << u"Couleur verrouillée"_s;
        QTest::newRow("shortcut colour") << true << u"bank-sync-shortcut"_s << u"Couleur verrouillée"_s;
        QTest::newRow("locked icon") << false << u"users"_s << u"Icône verrouillée"_s;
        QTest::newRow("shortcut icon") << false << u"bank-sync-shortcut"_s << u"Icône verrouillée"_s;
    }
    void lockedDialogs()
    {
        QFETCH(bool, colour);
        QFETCH(QString, slug);
        QFETCH(QString, message);
        Rig rig;
        Section section(m_backend, prefsPath(), rig.tree.get());
        // The section loads its own editor in the background. Acting earlier would reach an editor
        // that has no entries yet.
        QTRY_VERIFY(!section.editor().loading());
        // Awaited directly, without answered(), because no dialog should open and the flow should
        // end by itself. If one did open, nothing here would close it.
        if (colour)
            await(section.state->editColorNow(slug));
        else
            await(section.state->editIconNow(slug));
        // Read from the shared toasts: the rig's spy listens to the rig's editor, not to the
        // section's, and would stay empty.
        QCOMPARE(lastToastMessage(), message);
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);
        QCOMPARE(section.editor().pendingChanges(), 0);
    }

    // The colour dialog: a colour applies once, "Réinitialiser" goes back to the default, a dismissal drops
    // the colour being previewed.
    void colourDialog_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QVariant>("colour");
        QTest::addColumn<int>("pending");
        QTest::newRow("applied") << QVariant(QVariantMap { { u"color"_s, u"#10b981"_s } }) << QVariant(u"#10b981"_s) << 1;
        // A map with a null colour means reset, whereas no map at all means dismissed. The two
        // must stay apart, since the first counts as a change and the second does not.
        QTest::newRow("reset") << QVariant(QVariantMap { { u"color"_s, QVariant() } }) << QVariant() << 1;
        QTest::newRow("dismissed") << QVariant() << QVariant(u"#3b82f6"_s) << 0;
    }
    void colourDialog()
    {
        QFETCH(QVariant, answer);
        QFETCH(QVariant, colour);
        QFETCH(int, pending);
        SidebarItemCustomization coloured;
        coloured.color = u"#3b82f6"_s;
        Rig rig(SidebarCustomization().withItem(u"quotes"_s, coloured));
        Section section(m_backend, prefsPath(), rig.tree.get());
        QTRY_VERIFY(!section.editor().loading());
        // Cleared once loading is over, so requests made while opening the page do not disturb the
        // check at the end that choosing a colour sends none.
        m_backend.clearRequests();
        bool previewed = false;
        // While the dialog is open, the callback previews another colour, so every row must either
        // replace that preview or drop it.
        answered(section.state->editColorNow(u"quotes"_s), answer, [&] {
            section.editor().previewColorOf(u"quotes"_s, u"#ef4444"_s);
            previewed = rig.tree->preview() && rig.tree->preview()->item(u"quotes"_s).color == u"#ef4444"_s;
        });
        // Shows that the dialog did open and that the preview was visible, without which the
        // dismissed row would pass with nothing to undo.
        QVERIFY(previewed);
        QCOMPARE(section.editor().pendingChanges(), pending);
        QCOMPARE(section.editor().working().item(u"quotes"_s).colorValue(), colour);
        QCOMPARE(bool(rig.tree->preview()), pending > 0);
        QVERIFY(m_backend.requests().isEmpty());
    }

    // A dialog that ends after the section was left leaves the sidebar as stored.
    void dialogEndingAfterLeaving()
    {
        Rig rig;
        Section section(m_backend, prefsPath(), rig.tree.get());
        QTRY_VERIFY(!section.editor().loading());
        // A pending edit gives the tree a preview, so there is something for leaving the section
        // to clear.
        section.editor().toggleHiddenOf(u"logs"_s);
        // Starts the flow without handing back a task to wait for, as the page does. It is still
        // waiting on its dialog when the state is destroyed below.
        section.state->editColor(u"quotes"_s);
        QTRY_VERIFY(openRequest());
        // Leaving the section destroys its state while the dialog stays open. From here on
        // section.editor() must not be used.
        section.state.reset();
        QTRY_VERIFY(!rig.tree->preview());
        // The tree rebuilds on any preview it is given: none comes.
        QSignalSpy rebuilt(rig.tree.get(), &SidebarTreeController::changed);
        openRequest()->close(QVariantMap { { u"color"_s, u"#10b981"_s } });
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        bool turned = false;
        // Gives whatever still follows the closed dialog one turn of the event loop, so that a
        // late preview would have appeared before the checks below.
        QTimer::singleShot(0, rig.tree.get(), [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QVERIFY(!rig.tree->preview());
        QCOMPARE(rebuilt.size(), 0);
    }

    void newSectionDialog_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("created");
        // The name is trimmed before use, and if nothing is left of it no section is created, just
        // as for a dismissed dialog.
        QTest::newRow("trimmed") << QVariant(u"  Favoris  "_s) << u"Favoris"_s;
        QTest::newRow("blank") << QVariant(u"   "_s) << QString();
        QTest::newRow("dismissed") << QVariant() << QString();
    }
    void newSectionDialog()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, created);
        Rig rig;
        Section section(m_backend, prefsPath(), rig.tree.get());
        QTRY_VERIFY(!section.editor().loading());
        answered(section.state->newSectionNow(), answer);
        const QList<SidebarCustomSection>& sections = section.editor().working().sections();
        QCOMPARE(sections.size(), created.isEmpty() ? 0 : 1);
        if (!created.isEmpty())
            QCOMPARE(sections.first().name, created);
    }

    void iconDialog()
    {
        Rig rig;
        Section section(m_backend, prefsPath(), rig.tree.get());
        QTRY_VERIFY(!section.editor().loading());
        // The icon dialog answers with the plain class string, not with a map as the colour dialog
        // does.
        answered(section.state->editIconNow(u"quotes"_s), u"fa-solid fa-star"_s);
        QCOMPARE(section.editor().pendingChanges(), 1);
        QCOMPARE(section.editor().itemOf(u"quotes"_s)->icon, u"fa-solid fa-star"_s);
    }

    // Reset and the deletion of a custom section run only once confirmed.
    void confirmations_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("reset, confirmed") << true << true;
        QTest::newRow("reset, declined") << true << false;
        QTest::newRow("delete, confirmed") << false << true;
        QTest::newRow("delete, declined") << false << false;
    }
    void confirmations()
    {
        QFETCH(bool, reset);
        QFETCH(bool, confirmed);
        Rig rig;
        Section section(m_backend, prefsPath(), rig.tree.get());
        QTRY_VERIFY(!section.editor().loading());
        section.editor().createSection(u"Favoris"_s);
        // The conditional evaluates one side alone, so just one of the two flows starts. Declining
        // answers false, which differs from a dismissal without a value.
        answered(reset ? section.state->resetNow() : section.state->deleteSectionNow(u"custom_-1"_s), confirmed);
        // Creating the section counts one; a confirmed reset or deletion adds the second, and a
        // declined one leaves the count at 1.
        QCOMPARE(section.editor().pendingChanges(), confirmed ? 2 : 1);
        // Both flows end in the same visible result: once confirmed, the one custom section is
        // gone, and otherwise it stays.
        QCOMPARE(section.editor().working().sections().isEmpty(), confirmed);
    }
};

// The class uses Q_OBJECT inside a source file, so its generated moc code has to be included here,
// after the class is complete.
ORVANTIS_TEST_MAIN(TestSidebarEditor)
#include "tst_sidebar_editor.moc"
