// The social links section in QML against the stand-in, driven through its real add modal: pick a network in the
// select's menu, type the address, save, and the link is listed; an address the form refuses keeps the modal open
// with its message and sends nothing; a save the backend refuses leaves the list as it was.

#include "app/app_services.h"
#include "features/settings/vcard/social_section_state.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace vcard_social_editor_cases {

const QString kEditorSocialsPath = u"/api/mobile/vcard-settings/socials"_s;

const QByteArray kEditorSocialScene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Settings\n"
                                      "Item {\n    width: 1280; height: 900\n"
                                      "    SocialSection { width: 760 }\n"
                                      "    ZvOverlayHost { anchors.fill: parent }\n}\n";

} // namespace vcard_social_editor_cases

using namespace vcard_social_editor_cases;

class TestVCardSocialEditor : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] QQuickItem* find(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    [[nodiscard]] QStringList listedNames() const
    {
        QStringList names;
        const auto* state = qobject_cast<const SocialSectionState*>(m_scene->find(u"socialSectionState"_s));
        for (const QVariant& link : state->links())
            names << link.toMap().value(u"name"_s).toString();
        return names;
    }
    void open()
    {
        m_scene = std::make_unique<QmlScene>(1280, 900);
        QVERIFY2(m_scene->load(kEditorSocialScene), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(find(u"socialAdd"_s), 10000);
    }
    // Opens the add modal and picks in the select's menu the network named, or the first one offered when no name is
    // given; gives the picked network's name.
    QString pickNetwork(const QString& name = {})
    {
        if (!tapItem(m_scene->window(), find(u"socialAdd"_s)) || !QTest::qWaitFor([this] { return find(u"socialNetworkSelect"_s); }))
            return {};
        if (!tapItem(m_scene->window(), findVisibleItem(find(u"socialNetworkSelect"_s), u"selectBox"_s))
            || !QTest::qWaitFor([this] { return find(u"selectItem"_s); }))
            return {};
        for (QQuickItem* row : findVisibleItems(m_scene->root(), u"selectItem"_s)) {
            const QString label = findItem(row, u"selectItemLabel"_s)->property("text").toString();
            if ((name.isEmpty() || label == name) && tapItem(m_scene->window(), row))
                return QTest::qWaitFor([this] { return !find(u"selectItem"_s); }) ? label : QString();
        }
        return {};
    }
    [[nodiscard]] static QString lastToast()
    {
        const auto& entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? QString() : entries.last().message;
    }
    // Replaces the address field's text by the given one.
    void typeAddress(const QString& text)
    {
        QQuickItem* field = find(u"socialUrlField"_s);
        QVERIFY(field);
        QVERIFY(typeInto(m_scene->window(), field, QString()));
        QTest::keySequence(&m_scene->window(), QKeySequence::SelectAll);
        QTest::keyClick(&m_scene->window(), Qt::Key_Backspace);
        QVERIFY(typeInto(m_scene->window(), field, text));
        QTRY_COMPARE(fieldText(field), text);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup()
    {
        m_scene.reset();
        m_backend.clearFaults();
        m_backend.clearRequests();
    }
    void cleanupTestCase() { m_services.reset(); }

    // The picked network fills in its default address; the typed one is saved trimmed and the link is listed.
    void addsALinkThroughTheModal()
    {
        open();
        QVERIFY(!listedNames().contains(u"Facebook"_s));
        QCOMPARE(pickNetwork(u"Facebook"_s), u"Facebook"_s);
        QCOMPARE(fieldText(find(u"socialUrlField"_s)), u"https://www.facebook.com/"_s);
        typeAddress(u"https://www.facebook.com/studio "_s);
        if (QTest::currentTestFailed())
            return;
        QQuickItem* save = find(u"socialEditorSave"_s);
        QTRY_VERIFY(save->isEnabled());
        QVERIFY(tapItem(m_scene->window(), save));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QTRY_VERIFY(listedNames().contains(u"Facebook"_s));
        const auto posts = m_backend.requestsTo(u"POST"_s, kEditorSocialsPath);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.last().json().value(u"url"_s).toString(), u"https://www.facebook.com/studio"_s);
        QTRY_COMPARE(lastToast(), u"Réseau social ajouté."_s);
    }

    // An address the form refuses shows its message and keeps the modal open; a tap on "Enregistrer" sends nothing.
    void aRefusedAddressKeepsTheModalOpen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("no scheme") << u"instagram.com/studio"_s;
        QTest::newRow("scheme only") << u"https://"_s;
    }
    void aRefusedAddressKeepsTheModalOpen()
    {
        QFETCH(QString, address);
        open();
        QVERIFY(!pickNetwork().isEmpty());
        typeAddress(address);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(find(u"socialUrlField"_s)->property("errorText").toString(), u"Veuillez renseigner une URL valide (https://...)"_s);
        QQuickItem* save = find(u"socialEditorSave"_s);
        QVERIFY(!save->isEnabled());
        QVERIFY(tapItem(m_scene->window(), save));
        QCOMPARE(ZvOverlays::instance()->openCount(), 1);
        QVERIFY(find(u"socialUrlField"_s));
        QVERIFY(m_backend.requestsTo(u"POST"_s, kEditorSocialsPath).isEmpty());
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    // A save the backend refuses is told in its message and the link stays out of the list.
    void aRefusedSaveLeavesTheListAsItWas()
    {
        m_backend.setFault(u"POST"_s, kEditorSocialsPath, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Lien refusé"_s } }));
        open();
        const QStringList before = listedNames();
        const QString network = pickNetwork();
        QVERIFY(!network.isEmpty());
        typeAddress(u"https://example.com/studio"_s);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(tapItem(m_scene->window(), find(u"socialEditorSave"_s)));
        QTRY_COMPARE(lastToast(), u"Lien refusé"_s);
        QCOMPARE(listedNames(), before);
        QVERIFY(!before.contains(network));
    }
};

ORVANTIS_TEST_MAIN(TestVCardSocialEditor)
#include "tst_vcard_social_editor.moc"
