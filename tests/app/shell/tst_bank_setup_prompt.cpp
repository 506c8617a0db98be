// The bank set-up modal in the running application's services: the prompt is recorded before the
// modal shows, and each way out does what it says (connect in the application, continue on a
// smartphone in the browser, later, a tap beside the modal).

#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/shell/bank_setup_prompt.h"
#include "app/shell/shell_controller.h"
#include "await.h"
#include "core/app_session.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QQuickItem* visiblePromptItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = visiblePromptItem(child, name))
            return found;
    }
    return nullptr;
}

QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QCoro::Task<bool> linkedSheet(int* opened)
{
    ++*opened;
    co_return true;
}

} // namespace

class TstBankSetupPrompt : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    RecordingUrlOpener* m_opener = nullptr;

    [[nodiscard]] ShellController& shell() const { return m_services->shell(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The terms accepted: each case signs in anew, and the terms sheet that a sign-in may raise once its check
        // answers would lie over the bank modal and take its clicks.
        m_backend.data().acceptCurrentTerms();
        QVERIFY(m_backend.start() > 0);
        m_backend.data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, 2 } }); // the shop without a bank
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), std::nullopt, &m_opener));
        m_services->start(); // no stored token: signed out once "restore" ran; the splash gate opens after its delay
        QTRY_COMPARE(m_services->session().state(), SessionState::signedOut);
        await(m_services->session().adoptToken(m_backend.issueToken(1), m_backend.data().user(1)));
        QTRY_VERIFY(shell().loaded() && shell().bank()->bankMissing());
        m_services->router().go(u"/dashboard"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_services->router().path(), u"/dashboard"_s, 10000);
    }
    void cleanup() { BankSetupPrompt::setConnectSheet({}); }
    void cleanupTestCase() { m_services.reset(); }

    /** QML's ShellController is the services' one, and its bindings follow its changes. */
    void qmlSingletonIsTheServicesController()
    {
        QmlScene scene(400, 300);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\n"
                            "Item { property QtObject shell: ShellController; property bool expanded: ShellController.preferences.sidebarExpanded;"
                            " property string shopName: ShellController.shop.shopName }"),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(scene.root()->property("shell").value<QObject*>(), &shell());
        QCOMPARE(scene.root()->property("shopName").toString(), u"Les Bocaux de Camille"_s);
        const bool expanded = shell().preferences()->sidebarExpanded();
        QCOMPARE(scene.root()->property("expanded").toBool(), expanded);
        shell().preferences()->toggleSidebar();
        QCOMPARE(scene.root()->property("expanded").toBool(), !expanded);
        shell().preferences()->toggleSidebar();
    }

    void choiceOf_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<BankSetupPrompt::Choice>("choice");
        QTest::newRow("connect") << QVariant(u"connect"_s) << BankSetupPrompt::Choice::Connect;
        QTest::newRow("mobile") << QVariant(u"mobile"_s) << BankSetupPrompt::Choice::Mobile;
        QTest::newRow("later") << QVariant(u"later"_s) << BankSetupPrompt::Choice::Later;
        QTest::newRow("dismissed") << QVariant() << BankSetupPrompt::Choice::Later;
        QTest::newRow("a yes of another modal") << QVariant(true) << BankSetupPrompt::Choice::Later;
        QTest::newRow("case matters") << QVariant(u"Connect"_s) << BankSetupPrompt::Choice::Later;
    }
    void choiceOf()
    {
        QFETCH(QVariant, answer);
        QFETCH(BankSetupPrompt::Choice, choice);
        QCOMPARE(BankSetupPrompt::choiceOf(answer), choice);
    }

    /** Each way out of the modal; every one of them counts as a prompt. */
    void waysOut_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("location");
        QTest::newRow("later") << u"heroPostpone"_s << false << QString() << QString();
        QTest::newRow("tap beside it") << u"barrier"_s << false << QString() << QString();
        QTest::newRow("smartphone") << u"heroSecondary"_s << false << BankSetupPrompt::mobileUrl() << QString();
        QTest::newRow("connect: the sheet") << u"heroPrimary"_s << true << QString() << QString();
        QTest::newRow("connect without the sheet: the bank page") << u"heroPrimary"_s << false << QString() << u"bank-sync"_s;
    }
    void waysOut()
    {
        QFETCH(QString, button);
        QFETCH(bool, sheet);
        QFETCH(QString, opened);
        QFETCH(QString, location);
        int sheets = 0;
        if (sheet)
            BankSetupPrompt::setConnectSheet([&sheets](QPointer<PageContext>) { return linkedSheet(&sheets); });
        m_opener->opened.clear();
        m_services->router().go(u"/dashboard"_s);
        const QString before = m_services->router().location();
        m_services->prefs().remove(u"zv_bank_setup_dismissed_2"_s);
        // A new sign-in.
        await(m_services->session().expire());
        await(m_services->session().adoptToken(m_backend.issueToken(1), m_backend.data().user(1)));
        QTRY_VERIFY(!shell().bank()->bankPrompted() && shell().bank()->shouldPromptBankSetup());
        const qsizetype statusReads = m_backend.requestsTo(u"GET"_s, u"/api/mobile/bank-sync/status"_s).size();

        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.App\n"
                            "Item { BankSetupModal { objectName: \"bankSetup\" } ZvOverlayHost { anchors.fill: parent } }"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* modal = scene.find(u"bankSetup"_s);
        QVERIFY(modal);
        QSignalSpy finished(modal, SIGNAL(finished()));
        QMetaObject::invokeMethod(modal, "showBankSetupModal");
        // Recorded before anything is shown.
        QVERIFY(shell().bank()->bankPrompted());
        QVERIFY(!shell().bank()->shouldPromptBankSetup());
        QCOMPARE(m_services->prefs().getInt(u"zv_bank_setup_dismissed_2"_s).has_value(), true);

        QTRY_VERIFY(visiblePromptItem(scene.root(), u"heroPrimary"_s));
        // The panel's entrance has ended: the button and everything around it fully shown, at rest where it stays.
        QPointF lastCentre(-1, -1);
        QTRY_VERIFY(itemAtRest(visiblePromptItem(scene.root(), u"heroPrimary"_s), lastCentre));
        if (button == u"barrier"_s)
            QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, QPoint(10, 890));
        else
            QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, centreOf(visiblePromptItem(scene.root(), button)));
        QTRY_COMPARE(finished.count(), 1);

        QCOMPARE(m_opener->opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
        QCOMPARE(sheets, sheet ? 1 : 0);
        // A linked bank reloads the status; other ways out do not.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/bank-sync/status"_s).size(), statusReads + (sheet ? 1 : 0));
        if (location.isEmpty())
            QCOMPARE(m_services->router().location(), before);
        else
            QVERIFY2(m_services->router().location().contains(location), qPrintable(m_services->router().location()));
    }
};

ORVANTIS_TEST_MAIN(TstBankSetupPrompt)

#include "tst_bank_setup_prompt.moc"
