// The profile page on screen against the stand-in: the navigation beside the content from 1290 px wide and above it
// below, the tab of the route, an edit typed into a field and saved alone, "Annuler" putting the loaded value back in
// the input, and the password fields that wait for the current password.

#include "qml_scene.h"
#include "signed_in_stand_in.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_profile_views {
namespace profile_views_cases {

// The page over an overlay host; sheets the running services open on their own (terms, news) are set aside.
const char* kPageScene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Profile\nItem {\n"
                         "  width: %1; height: 1600\n"
                         "  ProfileEditPage { objectName: \"page\"; anchors.fill: parent; initialTab: \"%2\" }\n"
                         "  ZvOverlayHost { anchors.fill: parent }\n"
                         "  Connections { target: ZvOverlays; function onRequestOpened(request) { request.dismiss(); } }\n}";

QByteArray scene(int width, const QString& tab)
{
    return QString::fromLatin1(kPageScene).arg(width).arg(tab).toUtf8();
}

} // namespace profile_views_cases

using namespace profile_views_cases;

class TestProfileViews : public QObject {
    Q_OBJECT

    SignedInStandIn m_app;
    StandInBackend& m_backend = m_app.backend;

    QList<RecordedRequest> posts(const QString& path) const { return m_backend.requestsTo(u"POST"_s, u"/api/mobile"_s + path); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_app.start()); }
    void init() { m_backend.clearRequests(); }

    void navigationBesideFrom1290_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::newRow("1290") << 1290 << true;
        QTest::newRow("1289") << 1289 << false;
    }
    void navigationBesideFrom1290()
    {
        QFETCH(int, width);
        QFETCH(bool, beside);
        QmlScene view(width, 1600);
        QVERIFY2(view.load(scene(width, u"personal"_s)), qPrintable(view.errors().join(u'\n')));
        QQuickItem* content = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((content = findVisibleItem(view.root(), u"profilePersonalTab"_s)), 10000);
        QQuickItem* nav = findItem(view.root(), u"profileNavCard"_s);
        QVERIFY(nav);
        const QPointF navAt = nav->mapToScene(QPointF(0, 0));
        const QPointF contentAt = content->mapToScene(QPointF(0, 0));
        QCOMPARE(contentAt.x() > navAt.x() + nav->width(), beside);
        QCOMPARE(contentAt.y() > navAt.y() + nav->height(), !beside);
    }

    void routeTabIsShown_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("banner");
        QTest::newRow("security, no banner") << u"security"_s << u"profileSecurityTab"_s << false;
        QTest::newRow("notifications") << u"notifications"_s << u"profileNotificationsTab"_s << true;
        QTest::newRow("preferences") << u"preferences"_s << u"profilePreferencesTab"_s << true;
        QTest::newRow("unknown") << u"billing"_s << u"profilePersonalTab"_s << true;
    }
    void routeTabIsShown()
    {
        QFETCH(QString, tab);
        QFETCH(QString, shown);
        QFETCH(bool, banner);
        QmlScene view(1400, 1600);
        QVERIFY2(view.load(scene(1400, tab)), qPrintable(view.errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(view.root(), shown), 10000);
        QCOMPARE(findVisibleItem(view.root(), u"profileBanner"_s) != nullptr, banner);
    }

    // Whoever signs in names the device and the place: they are drawn as plain text.
    void challengeTextsArePlain()
    {
        const QString device = u"<b>Chrome</b> <img src=x>"_s;
        m_backend.setFault(u"GET"_s, u"/api/mobile/two-factor/challenges"_s,
            Fault::json(200,
                QJsonObject { { u"challenges"_s,
                    QJsonArray { QJsonObject { { u"token"_s, u"t1"_s }, { u"device_name"_s, device }, { u"location"_s, u"<i>Inconnu</i>"_s } } } } }));
        QmlScene view(1400, 1600);
        QVERIFY2(view.load(scene(1400, u"security"_s)), qPrintable(view.errors().join(u'\n')));
        QQuickItem* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = findVisibleItem(view.root(), u"profileChallenge"_s)), 10000);
        QQuickItem* name = findItem(box, u"profileChallengeDevice"_s);
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), device);
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
        m_backend.clearFaults();
    }

    void editSaveAndCancelByTaps()
    {
        QmlScene view(1400, 1600);
        QVERIFY2(view.load(scene(1400, u"personal"_s)), qPrintable(view.errors().join(u'\n')));
        QQuickItem* root = view.root();
        QQuickItem* city = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((city = findVisibleItem(root, u"profileField_city"_s)), 10000);
        QTRY_COMPARE(fieldText(city), u"Namur"_s);
        QVERIFY(typeInto(view.window(), city, u"Gand"_s));
        // "Annuler" shows the loaded value in the input again, and nothing is sent.
        QVERIFY(tapItem(view.window(), findVisibleItem(root, u"profileCancel"_s)));
        QTRY_COMPARE(fieldText(city), u"Namur"_s);
        QVERIFY(posts(u"/user/profile/update"_s).isEmpty());
        // Typed again (after the text in place) and saved: the city alone goes out.
        QVERIFY(typeInto(view.window(), city, u"Gand"_s));
        QVERIFY(tapItem(view.window(), findVisibleItem(root, u"profileSave"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(posts(u"/user/profile/update"_s).size(), 1, 10000);
        QCOMPARE(posts(u"/user/profile/update"_s).first().json(), (QJsonObject { { u"city"_s, u"NamurGand"_s } }));
        QTRY_VERIFY_WITH_TIMEOUT((city = findVisibleItem(root, u"profileField_city"_s)) && fieldText(city) == u"NamurGand"_s, 10000);
    }

    void passwordFieldsWaitForTheCurrentOne()
    {
        QmlScene view(1400, 1600);
        QVERIFY2(view.load(scene(1400, u"security"_s)), qPrintable(view.errors().join(u'\n')));
        QQuickItem* root = view.root();
        QQuickItem* current = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((current = findVisibleItem(root, u"profileCurrentPassword"_s)), 10000);
        QQuickItem* fresh = findVisibleItem(root, u"profileNewPassword"_s);
        QQuickItem* submit = findVisibleItem(root, u"profilePasswordSubmit"_s);
        QVERIFY(fresh && submit);
        QVERIFY(!fresh->isEnabled());
        QVERIFY(!submit->isEnabled());
        QVERIFY(typeInto(view.window(), current, u"x"_s));
        QTRY_VERIFY(fresh->isEnabled());
        QVERIFY(!submit->isEnabled());
        QVERIFY(typeInto(view.window(), fresh, u"abc"_s));
        QTRY_VERIFY(submit->isEnabled());
        // An unmet rule is told in the block; nothing is sent.
        QVERIFY(tapItem(view.window(), submit));
        QTRY_VERIFY(findVisibleItem(root, u"profilePasswordError"_s));
        QVERIFY(posts(u"/user/change-password"_s).isEmpty());
    }
};

ORVANTIS_TEST_MAIN(TestProfileViews)
} // namespace tst_profile_views
#include "tst_profile_views.moc"
