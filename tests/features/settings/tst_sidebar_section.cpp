// The sidebar section on the settings page of the real application against the stand-in: its frame and save bar, an
// edit through a row's control reaching the shell's sidebar, the label field's commit and its keeping of what is
// being typed across a discard, and the sidebar as stored again once the page is left.

#include "app/shell/shell_controller.h"
#include "app/sidebar/sidebar_tree.h"
#include "features/settings/sidebar/sidebar_editor_controller.h"
#include "signed_in_services.h"
#include "test_env.h"
#include "tour_test_rig.h"
#include "ui/components/buttons/zv_hover.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/** The item of that name under `from` in the visual tree (delegates are not QObject children of their view). */
QQuickItem* itemNamed(QQuickItem* from, const QString& name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestSidebarSection : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] QQuickItem* section() const { return itemNamed(m_scene->root(), u"sidebarSection"_s); }
    [[nodiscard]] SidebarEditorController* editor() const
    {
        QQuickItem* shown = section();
        return shown ? qobject_cast<SidebarEditorController*>(shown->property("editor").value<QObject*>()) : nullptr;
    }
    [[nodiscard]] QQuickItem* within(const QString& parent, const QString& name) const { return itemNamed(itemNamed(m_scene->root(), parent), name); }
    [[nodiscard]] SidebarTreeController& tree() const { return *m_services->shell().tree(); }
    [[nodiscard]] bool inSidebar(const QString& slug) const
    {
        for (const SidebarNode& node : tree().model().allNodes()) {
            if (node.slug == slug)
                return true;
        }
        return false;
    }
    // The first entry of the first built-in section that may be hidden and renamed.
    [[nodiscard]] SidebarEditorItem editable() const
    {
        for (const SidebarEditorSection& s : editor()->sections()) {
            for (const SidebarEditorItem& item : s.items) {
                if (!s.isTop() && !item.lockHide && !item.lockLabel && !item.shortcut)
                    return item;
            }
        }
        return {};
    }
    void openSection()
    {
        m_services->router().go(u"/settings/shop/edit?section=sidebar"_s);
        QTRY_VERIFY_WITH_TIMEOUT(editor() && !editor()->loading(), 10000);
        QVERIFY(!editor()->hasError());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices({ .targetAfterRoute = std::chrono::milliseconds(3000), .settle = std::chrono::milliseconds(10) }));
        m_scene = std::make_unique<QmlScene>(1400, 900);
        QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n"), qPrintable(m_scene->errors().join(u'\n')));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void init() { goToDashboard(); }
    void cleanupTestCase() { closeApp(); }

    void frameAndSaveBar()
    {
        openSection();
        QQuickItem* save = itemNamed(m_scene->root(), u"sidebarSave"_s);
        QQuickItem* discard = itemNamed(m_scene->root(), u"sidebarDiscard"_s);
        QQuickItem* message = itemNamed(m_scene->root(), u"sidebarPendingMessage"_s);
        QVERIFY(save && discard && message);
        QVERIFY(!save->isEnabled());
        QVERIFY(!discard->isEnabled());
        QCOMPARE(message->property("text").toString(), u"Aucune modification en attente."_s);
        QVERIFY(itemNamed(m_scene->root(), u"sidebarCard___top__"_s));
        editor()->createSection(u"<b>Favoris</b>"_s);
        QTRY_VERIFY(itemNamed(m_scene->root(), u"sidebarCard_custom_-1"_s));
        QQuickItem* title = within(u"sidebarCard_custom_-1"_s, u"sidebarCardTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
        QTRY_VERIFY(discard->isEnabled());
        QVERIFY(!save->isEnabled());
        QCOMPARE(message->property("text").toString(), u"1 modification en aperçu, non enregistrée."_s);
    }

    // The row's hide button hides the entry in the shell's sidebar at once; leaving the page shows it again.
    void hideReachesTheSidebarUntilLeaving()
    {
        openSection();
        const SidebarEditorItem item = editable();
        QVERIFY(!item.slug.isEmpty());
        QVERIFY(inSidebar(item.slug));
        QQuickItem* hide = within(u"sidebarRow_"_s + item.slug, u"sidebarHide"_s);
        QVERIFY(hide);
        QList<ZvHover*> regions;
        for (QQuickItem* child : hide->childItems()) {
            if (auto* region = qobject_cast<ZvHover*>(child))
                regions.append(region);
        }
        QCOMPARE(regions.size(), 1);
        QMetaObject::invokeMethod(regions.first(), "tapped");
        QTRY_VERIFY(!inSidebar(item.slug));
        QCOMPARE(editor()->pendingChanges(), 1);
        goToDashboard();
        QTRY_VERIFY(!tree().preview());
        QVERIFY(inSidebar(item.slug));
    }

    // Clearing a label and leaving the field shows the default label and drops the custom one; after a discard a
    // field not being edited shows the restored label, the focused one keeps what is typed.
    void labelField()
    {
        openSection();
        const SidebarEditorItem item = editable();
        editor()->setLabelOf(item.slug, u"Mes ventes"_s);
        QQuickItem* field = within(u"sidebarRow_"_s + item.slug, u"sidebarLabelInput"_s);
        QVERIFY(field);
        QTRY_COMPARE(field->property("text").toString(), u"Mes ventes"_s);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        field->setProperty("text", QString());
        field->setFocus(false);
        QTRY_VERIFY(!field->hasActiveFocus());
        QTRY_COMPARE(editor()->pendingChanges(), 2);
        QVERIFY(!editor()->working().item(item.slug).label);
        QCOMPARE(field->property("text").toString(), item.defaultLabel);

        editor()->setLabelOf(item.slug, u"Mes ventes"_s);
        QTRY_COMPARE(field->property("text").toString(), u"Mes ventes"_s);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        field->setProperty("text", u"Brouillon"_s);
        editor()->discard();
        QCOMPARE(editor()->pendingChanges(), 0);
        QCOMPARE(field->property("text").toString(), u"Brouillon"_s);
        field->setFocus(false);
        QTRY_COMPARE(editor()->pendingChanges(), 1);
        QCOMPARE(editor()->working().item(item.slug).label, std::optional<QString>(u"Brouillon"_s));
        editor()->discard();
        QTRY_COMPARE(field->property("text").toString(), item.label);
    }
};

ORVANTIS_TEST_MAIN(TestSidebarSection)
#include "tst_sidebar_section.moc"
