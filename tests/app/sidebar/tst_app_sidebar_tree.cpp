/*
 * Checks how the sidebar is built from a JSON asset, the user's customisation and a context, and
 * how the result reaches the screen. Most tree tests write a small asset inline, load it through
 * treeOf and compare the slugs and section keys of the resulting model. A later update,
 * setCustomization or setPreview rebuilds that model, so tests fetch or compare it again after
 * such a call. Other tests cover loading from disk, the editor's section list, the list model fed
 * by a tree, and the small value types and helpers.
 */
#include "app/sidebar/sidebar.h"
#include "app/sidebar/sidebar_items.h"
#include "app/sidebar/sidebar_tree.h"
#include "test_env.h"
#include "ui/components/buttons/fa_icons.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "await.h"

using namespace Qt::StringLiterals;

namespace {

/** A controller loaded from an asset written inline. */
std::unique_ptr<SidebarTreeController> treeOf(const char* asset, const SidebarContext& context = {})
{
    auto tree = std::make_unique<SidebarTreeController>();
    // loadText reports failure through a non-empty text. A broken fixture is logged and the tree
    // is still returned, so the test then fails on its own comparisons with the reason in the log.
    const QString error = tree->loadText(QByteArray(asset));
    if (!error.isEmpty())
        qWarning() << "fixture:" << error;
    // The context is applied after the asset is loaded, so the model a test reads reflects both.
    tree->update(context);
    return tree;
}

QStringList slugs(const QList<SidebarNode>& nodes)
{
    QStringList out;
    for (const SidebarNode& node : nodes)
        out.append(node.slug);
    return out;
}

QStringList sectionKeys(const SidebarModel& model)
{
    QStringList out;
    for (const SidebarSection& section : model.sections)
        out.append(section.key);
    return out;
}

DocumentType docType(const QString& slug, const QString& name)
{
    DocumentType type;
    type.slug = slug;
    type.name = name;
    return type;
}

// Merges the changes into what base already holds for the slug and returns a new customisation.
// Passing the previous result as base accumulates entries; leaving base out starts from an empty
// one, dropping earlier changes.
SidebarCustomization with(const QString& slug, SidebarItemCustomization::Changes changes, const SidebarCustomization& base = {})
{
    return base.withItem(slug, base.item(slug).copyWith(changes));
}

// Entries with a route each, one per visibility case.
const char* visibilityAsset = R"({ "items": [
  {"slug": "plain", "route_url": "/plain"},
  {"slug": "inactive-zero", "route_url": "/a", "is_active": 0},
  {"slug": "inactive-false", "route_url": "/b", "is_active": false},
  {"slug": "active-text-zero", "route_url": "/c", "is_active": "0"},
  {"slug": "admin-role", "route_url": "/d", "required_role": "admin"},
  {"slug": "admin-section", "route_url": "/e", "default_section": "admin"},
  {"slug": "fiduciary-only", "route_url": "/f", "required_role": "fiduciary"},
  {"slug": "other-role", "route_url": "/g", "required_role": "manager"}
]})";

} // namespace

// Rows of the _data functions feed the test function of the same name; each test builds its own
// tree or values, so no state passes between them.
class TestSidebarTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void visibility_data()
    {
        QTest::addColumn<bool>("fiduciary");
        QTest::addColumn<QStringList>("shown");
        // "admin-role" and "admin-section" are absent from both rows. The text "0" does not
        // deactivate an entry as the number 0 or false does, and the role "manager" hides nothing.
        // With no default_order given, entries keep the order of the asset.
        QTest::newRow("owner") << false << QStringList { u"plain"_s, u"active-text-zero"_s, u"other-role"_s };
        QTest::newRow("fiduciary") << true << QStringList { u"plain"_s, u"active-text-zero"_s, u"fiduciary-only"_s, u"other-role"_s };
    }
    void visibility()
    {
        QFETCH(bool, fiduciary);
        QFETCH(QStringList, shown);
        SidebarContext context;
        context.fiduciary = fiduciary;
        const auto tree = treeOf(visibilityAsset, context);
        QCOMPARE(slugs(tree->model().topNodes), shown);
    }

    void customisedValues()
    {
        // lock_hide is the number 1 on "a" but the text "1" on "b", and the two are read
        // differently. The orders 2 and 1 put "b" ahead of "a" whenever both are visible.
        const char* asset = R"({ "items": [
          {"slug": "a", "route_url": "/a", "label_fr": "Alpha", "default_icon": "fa-solid fa-bell", "default_order": 2, "lock_hide": 1},
          {"slug": "b", "route_url": "/b", "label_fr": "Bravo", "default_icon": "fa-solid fa-gear", "default_order": 1, "lock_hide": "1", "lock_icon": true},
          {"slug": "c", "route_url": "/c", "label_fr": "Charlie", "default_section": "sales", "default_color": "#1a2b3c"}
        ]})";
        const auto tree = treeOf(asset);
        SidebarCustomization c = with(u"a"_s, { .hidden = true, .label = u"   "_s });
        c = with(u"b"_s, { .hidden = true, .icon = u"fa-solid fa-users"_s }, c);
        // The colour is given without a leading # and is still accepted; it replaces the asset's
        // #1a2b3c.
        c = with(u"c"_s, { .label = u"Mes ventes"_s, .color = u"ff0000"_s, .sectionKey = u"__top__"_s }, c);
        tree->setCustomization(c);
        const SidebarModel& model = tree->model();
        // "a" is hide-locked, so stays; "b" is hidden ("1" as text does not lock).
        QCOMPARE(slugs(model.topNodes), QStringList { u"a"_s });
        QCOMPARE(model.topNodes.first().label, u"Alpha"_s); // a blank custom label keeps the asset's
        QCOMPARE(model.topNodes.first().icon, FaIcons::resolveText(u"fa-solid fa-bell"));
        // "__top__" leaves the entry in its default section.
        QCOMPARE(sectionKeys(model), QStringList { u"sales"_s });
        const SidebarNode charlie = model.sections.first().nodes.first();
        QCOMPARE(charlie.label, u"Mes ventes"_s);
        QCOMPARE(charlie.color, std::optional<QColor>(QColor(0xFF, 0, 0)));

        // The icon lock: the user's icon is ignored.
        tree->setCustomization(with(u"b"_s, { .icon = u"fa-solid fa-users"_s }));
        // setCustomization replaces the previous customisation as a whole, so "b" is no longer
        // hidden. Its order 1 then puts it before "a" with order 2, which makes it the first node.
        QCOMPARE(tree->model().topNodes.first().slug, u"b"_s);
        QCOMPARE(tree->model().topNodes.first().icon, FaIcons::resolveText(u"fa-solid fa-gear"));
    }

    void groupsAndSections()
    {
        const char* asset = R"({
          "section_order": ["sales", "treasury"],
          "section_labels_fr": {"sales": "Ventes"},
          "items": [
            {"slug": "group-no-route", "children": [{"slug": "g1", "route_url": "/g1"}]},
            {"slug": "group-route", "route_url": "/group", "children": [{"slug": "g2", "route_url": "/g2"}]},
            {"slug": "zeta", "route_url": "/z", "default_section": "zeta"},
            {"slug": "alpha", "route_url": "/al", "default_section": "alpha"},
            {"slug": "sale", "route_url": "/s", "default_section": "sales"},
            {"slug": "custom-entry", "route_url": "/ce", "default_section": "sales"}
          ]})";
        const auto tree = treeOf(asset);
        SidebarCustomization c = with(u"g1"_s, { .hidden = true });
        c = with(u"g2"_s, { .hidden = true }, c);
        c = with(u"custom-entry"_s, { .sectionKey = u"custom_7"_s }, c);
        // The values are id, name, icon, colour and position. An entry refers to a section by
        // "custom_" plus its id, so custom_7 means "Favoris". "Vide" has the lower position, 1
        // against 5, but holds no entry and so gives no section.
        c = c.withSections({ { 9, u"Vide"_s, {}, {}, 1 }, { 7, u"Favoris"_s, u"fa-solid fa-star"_s, u"#ff00ff"_s, 5 } });
        tree->setCustomization(c);
        const SidebarModel& model = tree->model();
        // A group without route whose children are all hidden is gone; with a route it stays, childless.
        QCOMPARE(slugs(model.topNodes), QStringList { u"group-route"_s });
        QVERIFY(!model.topNodes.first().hasChildren());
        // Standard order, then custom sections by position (empty ones dropped), then the rest by appearance.
        QCOMPARE(sectionKeys(model), (QStringList { u"sales"_s, u"custom_7"_s, u"zeta"_s, u"alpha"_s }));
        QCOMPARE(model.sections.at(0).label, u"Ventes"_s);
        QCOMPARE(model.sections.at(1).label, u"Favoris"_s);
        QVERIFY(model.sections.at(1).icon.has_value());
        QVERIFY(!model.sections.at(0).icon.has_value());
        // A section missing from section_labels_fr shows its key as its label.
        QCOMPARE(model.sections.at(2).label, u"zeta"_s);

        // An unknown custom section falls back to the default section.
        tree->setCustomization(with(u"custom-entry"_s, { .sectionKey = u"custom_99"_s }));
        // custom-entry rejoins "sales" behind "sale", in the order the asset lists them.
        QCOMPARE(slugs(tree->model().sections.first().nodes), (QStringList { u"sale"_s, u"custom-entry"_s }));
    }

    void bankSyncShortcut_data()
    {
        QTest::addColumn<QByteArray>("asset");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("treasury");
        // With bank sync on, the treasury section is created even when the asset has no entry for
        // it. Its label comes from section_labels_fr when present, otherwise from the key.
        QTest::newRow("no treasury entry, labelled") << QByteArray(R"({"section_labels_fr": {"treasury": "Trésorerie"}, "items": []})") << u"Trésorerie"_s
                                                     << QStringList { u"coda"_s };
        QTest::newRow("no label") << QByteArray(R"({"items": []})") << u"treasury"_s << QStringList { u"coda"_s };
        // The shortcut goes in front of the section's own entries, so "coda" precedes "tx".
        QTest::newRow("first in treasury") << QByteArray(R"({"items": [{"slug": "tx", "route_url": "/t", "default_section": "treasury"}]})") << u"treasury"_s
                                           << QStringList { u"coda"_s, u"tx"_s };
    }
    void bankSyncShortcut()
    {
        QFETCH(QByteArray, asset);
        QFETCH(QString, label);
        QFETCH(QStringList, treasury);
        SidebarContext context;
        context.bankSync = true;
        const auto tree = treeOf(asset.constData(), context);
        QCOMPARE(tree->model().sections.size(), 1);
        QCOMPARE(tree->model().sections.first().label, label);
        QCOMPARE(slugs(tree->model().sections.first().nodes), treasury);
        QCOMPARE(tree->model().sections.first().nodes.first().path, std::optional<QString>(u"/integrations/bank-sync"_s));
    }

    void documentsGroup_data()
    {
        QTest::addColumn<QList<DocumentType>>("types");
        QTest::addColumn<QStringList>("children");
        // The children are built from the document types as "documents-" plus the type's slug.
        // "purchases" yields no child here, while the Peppol inbox and the recurring invoices
        // follow the types.
        QTest::newRow("from document types") << QList<DocumentType> {
            docType(u"invoices"_s, u"Factures"_s), docType(u"estimates"_s, u"Devis"_s), docType(u"purchases"_s, u"Achats"_s)
        } << QStringList { u"documents-invoices"_s, u"documents-estimates"_s, u"peppol-inbox-child"_s, u"recurring-invoices"_s };
        // "invoices" comes last in the input but first in the result, since its asset child
        // supplies an order of 3. "orders" and "notes" have no asset child, so they take fallback
        // orders and keep their relative order behind it.
        QTest::newRow("fallback counter advances only when used")
            << QList<DocumentType> { docType(u"orders"_s, u"Commandes"_s), docType(u"notes"_s, u"Notes"_s), docType(u"invoices"_s, u"Factures"_s) }
            << QStringList { u"documents-invoices"_s, u"documents-orders"_s, u"documents-notes"_s, u"peppol-inbox-child"_s, u"recurring-invoices"_s };
        // Without types the children written in the asset are used. documents-credit is listed
        // here although its is_active is 0, and recurring-invoices still ends the group.
        QTest::newRow("no types: asset children") << QList<DocumentType> {}
                                                  << QStringList { u"documents-invoices"_s, u"documents-credit"_s, u"peppol-inbox-child"_s,
                                                         u"recurring-invoices"_s };
    }
    void documentsGroup()
    {
        QFETCH(QList<DocumentType>, types);
        QFETCH(QStringList, children);
        const char* asset = R"({ "items": [
          {"slug": "documents", "label_fr": "Documents", "children": [
            {"slug": "documents-invoices", "route_name": "documents.index", "default_order": 3, "default_icon": "fa-solid fa-file-invoice"},
            {"slug": "recurring-invoices", "label_fr": "Récurrentes", "route_name": "documents.recurring.index", "default_icon": "fa-solid fa-repeat"},
            {"slug": "documents-credit", "route_name": "documents.index", "is_active": 0}
          ]},
          {"slug": "peppol-inbox", "route_name": "peppol.inbox"}
        ]})";
        SidebarContext context;
        context.documentTypes = types;
        context.peppolPending = 4;
        const auto tree = treeOf(asset, context);
        const SidebarNode group = tree->model().topNodes.first();
        QCOMPARE(group.slug, u"documents"_s);
        // The group entry has no route of its own, so it has no path and serves to hold its
        // children.
        QVERIFY(!group.path);
        QCOMPARE(slugs(group.children), children);
        // The pending Peppol count: the group, its inbox child and the top-level inbox.
        QCOMPARE(group.count, 4);
        // The inbox child's position depends on the row: index 2 in the first and third rows,
        // index 3 in the second. Looking it up by slug keeps the check valid for all three.
        QCOMPARE(group.children.at(children.indexOf(u"peppol-inbox-child"_s)).count, 4);
        QCOMPARE(tree->model().topNodes.at(1).count, 4);
        // Paths come from route names: documents.recurring.index gives /documents/recurring, while
        // documents.index is completed with the document type, giving /documents/invoices.
        QCOMPARE(group.children.last().path, std::optional<QString>(u"/documents/recurring"_s));
        QCOMPARE(group.children.first().path, std::optional<QString>(u"/documents/invoices"_s));
    }

    void simplifiedTree()
    {
        // simplified_order decides which entries appear and in what order, and may name a nested
        // one such as documents-invoices. "__banksync__" marks the place of the bank-sync
        // shortcut. A slug that is not in the asset, or an entry without any path, is skipped.
        const char* asset = R"({
          "simplified_order": ["customers", "__banksync__", "documents-invoices", "missing", "no-path"],
          "items": [
            {"slug": "customers", "label_fr": "Clients", "children": [
              {"slug": "late", "route_url": "/late", "default_order": 5},
              {"slug": "hidden", "route_url": "/hidden", "default_order": 0, "is_active": false},
              {"slug": "first", "route_url": "/first", "default_order": 1}
            ]},
            {"slug": "documents", "children": [{"slug": "documents-invoices", "route_name": "documents.index"}]},
            {"slug": "no-path"}
          ]})";
        SidebarContext context;
        context.simplified = true;
        const auto tree = treeOf(asset, context);
        QVERIFY(tree->model().simplified);
        QCOMPARE(slugs(tree->model().topNodes), (QStringList { u"customers"_s, u"documents-invoices"_s }));
        // A group without a route takes the path of its first visible child. "hidden" has the
        // lowest order, 0, but is inactive, so "first" with 1 wins over "late" with 5.
        QCOMPARE(tree->model().topNodes.first().path, std::optional<QString>(u"/first"_s));
        QVERIFY(!tree->model().topNodes.first().hasChildren());
        QCOMPARE(tree->model().topNodes.at(1).path, std::optional<QString>(u"/documents/invoices"_s));
        // The context keeps simplified set, so this update adds the shortcut at its marked place,
        // between customers and documents-invoices.
        context.bankSync = true;
        tree->update(context);
        QCOMPARE(slugs(tree->model().topNodes), (QStringList { u"customers"_s, u"coda"_s, u"documents-invoices"_s }));
    }

    void loadFailures_data()
    {
        QTest::addColumn<QByteArray>("asset");
        QTest::addColumn<int>("items");
        QTest::addColumn<QStringList>("sectionOrder");
        QTest::newRow("not json") << QByteArray("{") << 0 << QStringList {};
        QTest::newRow("not an object") << QByteArray("[]") << 0 << QStringList {};
        // The items are read before the section order. A number where an icon text is expected
        // stops the reading there, so neither the items nor the "x" of section_order is kept.
        QTest::newRow("number as icon") << QByteArray(R"({"items": [{"slug": "a", "default_icon": 12}], "section_order": ["x"]})") << 0 << QStringList {};
        // Lists read before the failure keep their new values.
        QTest::newRow("labels not an object") << QByteArray(
            R"({"items": [{"slug": "a", "route_url": "/a"}], "section_order": [1, "x"], "section_labels_fr": []})")
                                              << 1 << QStringList { u"1"_s, u"x"_s };
    }
    void loadFailures()
    {
        QFETCH(QByteArray, asset);
        QFETCH(int, items);
        QFETCH(QStringList, sectionOrder);
        QTemporaryDir dir;
        QFile file(dir.filePath(u"tree.json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(asset);
        // Closing flushes the asset to disk before the controller opens the file by its path.
        file.close();
        SidebarTreeController tree;
        tree.setAssetPath(file.fileName());
        QSignalSpy changed(&tree, &SidebarTreeController::changed);
        // Must be set up before the load that logs the warning. QTest also fails the test when the
        // expected message does not arrive, so this checks that the failure is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^sidebar tree: "_s));
        await(tree.load());
        // A failed load leaves loaded() false but still emits changed once, so listeners hear of
        // whatever was kept.
        QVERIFY(!tree.loaded());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(tree.items().size(), items);
        QCOMPARE(tree.sectionOrder(), sectionOrder);
    }

    void loadsOnceAndPreviewIdentity()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"tree.json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"items": [{"slug": "a", "route_url": "/a"}]})");
        file.close();
        SidebarTreeController tree;
        tree.setAssetPath(file.fileName());
        QSignalSpy changed(&tree, &SidebarTreeController::changed);
        await(tree.load());
        // The second load after a successful one does nothing visible: changed stays at one
        // emission.
        await(tree.load());
        QVERIFY(tree.loaded());
        QCOMPARE(changed.size(), 1);

        tree.setPreview(nullptr); // none while none is held
        QCOMPARE(changed.size(), 1);
        auto preview = std::make_shared<const SidebarCustomization>(with(u"a"_s, { .hidden = true }));
        tree.setPreview(preview);
        QCOMPARE(changed.size(), 2);
        QVERIFY(tree.model().topNodes.isEmpty()); // the preview wins over the committed customisation
        // Setting the preview that is already held emits nothing, so the count stays at 2.
        tree.setPreview(preview);
        QCOMPARE(changed.size(), 2);
        // Clearing the preview brings back the committed customisation, which is empty here, so
        // "a" is visible again.
        tree.setPreview(nullptr);
        QCOMPARE(tree.model().topNodes.size(), 1);
    }

    void activeNode_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("external");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("active");
        // A location matches when it equals the path or continues it after a slash, so
        // /documents/invoices/12 is active and /documents/invoices-old is not. /dashboard is an
        // exception that does not claim the pages below it, though a query string after it is
        // ignored.
        QTest::newRow("under the path") << u"/documents/invoices"_s << false << u"/documents/invoices/12"_s << true;
        QTest::newRow("prefix only") << u"/documents/invoices"_s << false << u"/documents/invoices-old"_s << false;
        QTest::newRow("dashboard below") << u"/dashboard"_s << false << u"/dashboard/stats"_s << false;
        QTest::newRow("dashboard query") << u"/dashboard"_s << false << u"/dashboard?tab=1"_s << true;
        // An external entry is not matched against the application's locations, even when the path
        // part of its address is the same.
        QTest::newRow("web address") << u"https://example.be/x"_s << true << u"/x"_s << false;
    }
    void activeNode()
    {
        QFETCH(QString, path);
        QFETCH(bool, external);
        QFETCH(QString, location);
        QFETCH(bool, active);
        SidebarNode child;
        child.path = path;
        child.external = external;
        // The group has no path of its own, so its state comes from the child alone.
        SidebarNode group;
        group.children = { child };
        QCOMPARE(child.isActive(location), active);
        QCOMPARE(group.isActive(location), active);
    }

    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("rgba");
        // Spaces and the # are stripped first. Six digits are taken as opaque, so FF is put in
        // front: 1a2b3c becomes FF1A2B3C. Eight digits carry their own alpha in the first two.
        QTest::newRow("six digits") << u" #1a2b3c "_s << QVariant(0xFF1A2B3Cu);
        QTest::newRow("eight digits alpha first") << u"801a2b3c"_s << QVariant(0x801A2B3Cu);
        // Not expanded as a CSS shorthand: fff is read as the number 0x00000FFF, whose alpha byte
        // is 0, so the colour is fully transparent.
        QTest::newRow("other length as a number") << u"fff"_s << QVariant(0x00000FFFu);
        // An invalid QVariant stands for "no colour expected"; the test compares its validity with
        // has_value().
        QTest::newRow("not hexadecimal") << u"#zzzzzz"_s << QVariant();
        QTest::newRow("empty") << u"#"_s << QVariant();
    }
    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, rgba);
        const std::optional<QColor> colour = sidebarColorFromText(text);
        QCOMPARE(colour.has_value(), rgba.isValid());
        if (colour)
            QCOMPARE(colour->rgba(), rgba.toUInt());
    }

    void customisationValues()
    {
        SidebarItemCustomization item;
        item.label = u"X"_s;
        item.hidden = true;
        QCOMPARE(item.copyWith(), item);
        // An empty std::optional<QString> is a change in itself and clears the label. A
        // std::nullopt for hidden, as in the next check, means "not changed" and keeps the old
        // value.
        QVERIFY(!item.copyWith({ .label = std::optional<QString>() }).label);
        QVERIFY(item.copyWith({ .hidden = std::nullopt }).hidden);
        SidebarItemCustomization same = SidebarItemCustomization {}.copyWith({ .hidden = true, .label = u"X"_s });
        QCOMPARE(same, item);
        // Equal values must hash alike, or hash-based containers would treat them as different;
        // here the two are built by different routes.
        QCOMPARE(qHash(same), qHash(item));

        const SidebarCustomization base = with(u"a"_s, { .label = u"A"_s });
        // Setting an entry back to its default values removes it from the map instead of storing
        // an empty record.
        QVERIFY(!base.withItem(u"a"_s, {}).items().contains(u"a"_s));
        // hiddenBySection alone counts as a customisation, so the entry is kept.
        QVERIFY(base.withItem(u"a"_s, SidebarItemCustomization {}.copyWith({ .hiddenBySection = true })).items().contains(u"a"_s));

        // Built-in ids are available without any being set on the customisation, and an unknown
        // slug gives no id. Adding, removing or renumbering built-in entries can break these
        // checks.
        QCOMPARE(base.idOf(u"saphren"_s), std::optional<int>(39));
        QCOMPARE(base.idOf(u"nowhere"_s), std::nullopt);
        QCOMPARE(SidebarCustomization::builtInIds().size(), 57);

        const SidebarCustomization sections = base.withSections({ { 1, u"B"_s, {}, {}, 101 }, { 2, u"A"_s, {}, {}, 100 } });
        // Sorted by position, not by id or input order: position 100 puts id 2 ahead of id 1 at
        // 101.
        QCOMPARE(sections.sortedSections().first().id, 2);
        QCOMPARE(sections.section(u"custom_1"_s)->name, u"B"_s);
        QVERIFY(!sections.section(u"custom_3"_s));
    }

    void editorSectionValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QVariant>("customId");
        QTest::newRow("custom_12") << u"custom_12"_s << true << QVariant(12);
        // The custom_ prefix is there but no number follows, so the section is custom and yet has
        // no id.
        QTest::newRow("custom_x") << u"custom_x"_s << true << QVariant();
        QTest::newRow("standard") << u"treasury"_s << false << QVariant();
    }
    void editorSectionValues()
    {
        QFETCH(QString, key);
        QFETCH(bool, custom);
        QFETCH(QVariant, customId);
        SidebarEditorSection section { key, {}, {}, custom };
        const std::optional<int> id = section.customId();
        QCOMPARE(id.has_value(), customId.isValid());
        if (id)
            QCOMPARE(*id, customId.toInt());
        // A section without items does not count as all hidden.
        QVERIFY(!section.allHidden());
        SidebarEditorItem hidden;
        hidden.hidden = true;
        SidebarEditorItem locked;
        locked.lockHide = true;
        // The locked item is itself not hidden, yet the section counts as all hidden: items that
        // cannot be hidden are left out of that test.
        section.items = { hidden, locked };
        QVERIFY(section.allHidden());
        QVERIFY(section.hasLockedItem());
    }

    void editorSections_data()
    {
        QTest::addColumn<bool>("treasuryEntry");
        QTest::newRow("no treasury entry") << false;
        QTest::newRow("treasury entry") << true;
    }
    void editorSections()
    {
        QFETCH(bool, treasuryEntry);
        // The array and the object stay open so that a treasury entry can be appended before the
        // closing brackets. "loose" is in the section order but has no entries.
        QByteArray asset = R"({"section_order": ["treasury", "loose"], "items": [
            {"slug": "top", "route_url": "/t"},
            {"slug": "gone", "route_url": "/g", "is_active": 0},
            {"slug": "boss", "route_url": "/b", "required_role": "admin"},
            {"slug": "stray", "route_url": "/s", "default_section": "unlisted"})";
        if (treasuryEntry)
            asset += R"(, {"slug": "tx", "route_url": "/tx", "default_section": "treasury"})";
        asset += "]}";
        SidebarContext context;
        context.bankSync = true;
        const auto tree = treeOf(asset.constData(), context);
        // The customisation is passed to editorSections and not set on the tree, so the editor can
        // list a draft without committing it.
        const SidebarCustomization c = with(u"top"_s, { .hidden = true }).withSections({ { 4, u"Mine"_s, {}, {}, 0 } });
        const QList<SidebarEditorSection> sections = tree->editorSections(c);
        QStringList keys;
        for (const SidebarEditorSection& section : sections)
            keys.append(section.key);
        // Lists outside the section order and the custom sections ("unlisted") are not shown.
        QCOMPARE(keys, treasuryEntry ? (QStringList { u"__top__"_s, u"treasury"_s, u"custom_4"_s }) : (QStringList { u"__top__"_s, u"custom_4"_s }));
        const SidebarEditorSection& top = sections.first();
        QCOMPARE(top.items.first().slug, u"top"_s);
        // An entry the user has hidden stays in the editor's list with its flag set, so it can be
        // shown again.
        QVERIFY(top.items.first().hidden);
        // The shortcut leads the treasury section when there is one, and otherwise closes the top
        // list.
        const SidebarEditorSection& withShortcut = treasuryEntry ? sections.at(1) : top;
        const SidebarEditorItem shortcut = treasuryEntry ? withShortcut.items.first() : withShortcut.items.last();
        QVERIFY(shortcut.shortcut);
        // In the editor the shortcut has this slug, whereas the sidebar model calls it "coda".
        QCOMPARE(shortcut.slug, u"bank-sync-shortcut"_s);
        QVERIFY(sections.last().custom);
        QVERIFY(sections.last().items.isEmpty());
    }

    void navModelRows()
    {
        const char* asset = R"({"section_order": ["s"], "items": [
            {"slug": "a", "route_url": "/a"}, {"slug": "b", "route_url": "/b", "default_section": "s"}]})";
        const auto tree = treeOf(asset);
        SidebarNavModel model;
        // Attached before the tree is set, so Qt's consistency checks also cover the first filling
        // of the model. Its findings are reported as test failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTree(tree.get());
        // Three rows: the top entry "a", a divider, then one row for the whole section "s".
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(1).data(SidebarNavModel::KindRole).toString(), u"divider"_s);
        QCOMPARE(model.index(2).data(SidebarNavModel::KindRole).toString(), u"section"_s);

        // A rebuild of the same shape updates in place.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        SidebarContext context;
        context.peppolPending = 3; // no effect on these rows: nothing told
        tree->update(context);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 0);
        tree->setCustomization(with(u"a"_s, { .label = u"Autre"_s }));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.index(0).data(SidebarNavModel::NodeRole).value<SidebarNode>().label, u"Autre"_s);

        // Another shape resets; simplified trees have no divider.
        context.simplified = true;
        tree->update(context);
        QCOMPARE(reset.size(), 1);
        // The asset has no simplified_order, so the simplified tree is empty and the model drops
        // from three rows to none.
        QCOMPARE(model.rowCount(), 0);
    }

    void viewState()
    {
        SidebarViewState state;
        // Until the user toggles a group, it is open exactly while it is active. toggle takes the
        // active state too, because the first toggle reverses what is currently shown.
        QVERIFY(state.isOpen(u"g"_s, true));
        state.toggle(u"g"_s, true);
        QVERIFY(!state.isOpen(u"g"_s, true)); // closed by hand stays closed while active
        state.toggle(u"g"_s, true);
        // The second toggle leaves the group opened by hand, which holds even when it is not
        // active.
        QVERIFY(state.isOpen(u"g"_s, false));

        // Returns true when the flyout changes to this slug and false when it is already the
        // current one.
        QVERIFY(state.beginFlyout(u"g"_s));
        QVERIFY(!state.beginFlyout(u"g"_s));
        state.scheduleHide();
        // The pointer reaching the menu must cancel the pending hide. The wait outlasts the delay
        // by 60 ms, so a hide that was still pending would have run by then.
        state.setPointerOverMenu(true);
        QTest::qWait(SidebarViewState::hideDelayMs + 60);
        QCOMPARE(state.flyoutSlug(), u"g"_s);
        state.setPointerOverMenu(false);
        state.scheduleHide();
        QTRY_COMPARE(state.flyoutSlug(), QString());

        // The menu starts 8 above the anchor, 100 giving 92, but not above 8. The lower limit is
        // the height less 420: 692 is cut to 380 at height 800. At height 420 that limit is 0, and
        // the minimum of 8 wins.
        QCOMPARE(SidebarViewState::flyoutMenuTop(100, 800), 92.0);
        QCOMPARE(SidebarViewState::flyoutMenuTop(2, 800), 8.0);
        QCOMPARE(SidebarViewState::flyoutMenuTop(700, 800), 380.0);
        QCOMPARE(SidebarViewState::flyoutMenuTop(300, 420), 8.0);
    }

    void motion_data()
    {
        QTest::addColumn<qreal>("progress");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("0") << 0.0 << 1.0;
        // The opacity follows 1 - 1.8 × progress, held at 0 from 5/9 on: 0.25 gives 0.55, 0.3
        // gives 0.46, and 1 would give -0.8 without the limit.
        QTest::newRow("0.25") << 0.25 << 0.55;
        QTest::newRow("0.3") << 0.3 << 0.46;
        QTest::newRow("5/9") << 5.0 / 9.0 << 0.0;
        QTest::newRow("1") << 1.0 << 0.0;
    }
    void motion()
    {
        QFETCH(qreal, progress);
        QFETCH(qreal, opacity);
        // An absolute tolerance, because rounding near 5/9 can leave a tiny non-zero value, and
        // the relative comparison QCOMPARE uses for floating-point numbers is unsuited to an
        // expected 0.
        QVERIFY(qAbs(SidebarMotion::textOpacity(progress) - opacity) < 1e-9);
        // The flag chooses between the shortened badge and the exact number: 150 reads "99+" or
        // "150".
        QCOMPARE(SidebarMotion::countText(150, false), u"99+"_s);
        QCOMPARE(SidebarMotion::countText(150, true), u"150"_s);
    }
};

ORVANTIS_TEST_MAIN(TestSidebarTree)
#include "tst_app_sidebar_tree.moc"
