/*
 * Loads one auth element at a time into a small QML scene, sends it key presses and mouse clicks,
 * and checks what comes out: properties, action signals, opened URLs, toasts, preferences and
 * backend requests. Items are located by objectName, so renaming one in QML breaks the tests that
 * look it up. One backend and one set of services live for the whole class, created before the
 * first test and shared by the rest. The reset before each test covers the recorded URLs and the
 * remembered e-mail; a test that signs in or switches the language has to undo that itself.
 */
#include "app/app_services.h"
#include "await.h"
#include "build_config.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/zv_i18n.h"
#include "features/auth/auth_login_state.h"
#include "features/auth/auth_pages.h"
#include "features/auth/auth_strings.h"
#include "features/auth/auth_web.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/auth/zv_auth_kit.h"
#include "ui/components/buttons/zv_country_flag.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Both arguments are pasted verbatim into the source: type must name an element from the imported
// modules, and properties must be valid QML for its body, with semicolons between bindings on one
// line. The fixed objectName "screen" is what the tests use to reach the element, whatever its
// type.
QByteArray screenScene(const QByteArray& type, const QByteArray& properties)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Auth\nItem {\n    implicitHeight: 800\n    " + type
        + " {\n        objectName: \"screen\"\n        anchors.fill: parent\n        " + properties + "\n    }\n}\n";
}

// Items made by a Repeater have no QObject parent: search the visual tree as well.
QQuickItem* findScreenItem(QQuickItem* root, const QString& objectName)
{
    // Accepts a null root so that a failed lookup can be passed straight in and simply yields null
    // again.
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    // The order decides which item wins when names repeat: the root itself, then its QObject
    // descendants, then each visual child in turn. Every footer line holds an item called
    // authFooterLink, for instance, so a test that needs a particular one first finds its line and
    // searches inside that.
    if (auto* child = root->findChild<QQuickItem*>(objectName))
        return child;
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findScreenItem(child, objectName))
            return found;
    }
    return nullptr;
}

// Types ASCII text into the window's focused item, key by key.
void typeText(QWindow* window, const QString& text)
{
    // toLatin1() gives 0 for a character outside Latin-1, hence the limit to plain text. The keys
    // go to the window, not to a given item, so the caller has to wait until the intended field
    // has the focus.
    for (const QChar c : text)
        QTest::keyClick(window, char(c.toLatin1()));
}

} // namespace

/** The signed-out screens and their shared pieces through real QML, on the running application's services and the stand-in backend. */
class TestAuthScreens : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    // Not created here: testServicesOptions() fills it in through the address it is given, so it
    // can be used only after initTestCase() has run.
    RecordingUrlOpener* m_opener = nullptr;
    QObject m_toastHost;

    // A failed load is logged and the scene is still returned, which puts the QML errors in the
    // output ahead of the lookup that then finds nothing. The properties text ends up inside the
    // element, so initial bindings are set there.
    std::unique_ptr<QmlScene> scene(const QByteArray& type, int width = 1280, int height = 800, const QByteArray& properties = {})
    {
        auto s = std::make_unique<QmlScene>(width, height);
        if (!s->load(screenScene(type, properties)))
            qWarning() << s->errors();
        return s;
    }
    static QQuickItem* item(QmlScene& s, const QString& objectName) { return findScreenItem(s.root(), objectName); }
    // QVERIFY2 returns from this helper alone: a missing item marks the test as failed, but the
    // calling test carries on with its next statement.
    void click(QmlScene& s, const QString& objectName)
    {
        auto* item = findScreenItem(s.root(), objectName);
        QVERIFY2(item, qPrintable(objectName));
        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier, windowPoint(item));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend has to be running first, because its base URL goes into the options the
        // services are built from.
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), std::nullopt, &m_opener));
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    // QtTest runs this before each test and each data row. Tests compare the whole list of opened
    // URLs, so one left over from an earlier test would fail them, and the e-mail stored by the
    // sign-in test would otherwise prefill later login screens.
    void init()
    {
        m_opener->opened.clear();
        m_services->prefs().remove(u"rememberedEmail"_s);
    }
    void cleanupTestCase()
    {
        // The toast host is a member of this object while ZvToasts is a shared instance, so it is
        // detached before it goes away.
        ZvToasts::instance()->detachHost(&m_toastHost);
        m_services.reset();
    }

    void screensLoadWithoutWarnings_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<int>("width");
        QTest::newRow("login, phone") << QByteArray("AuthLoginScreen") << 390;
        QTest::newRow("login, desktop") << QByteArray("AuthLoginScreen") << 1280;
        QTest::newRow("splash, tablet") << QByteArray("AuthSplashScreen") << 800;
        QTest::newRow("two-factor, desktop") << QByteArray("AuthTwoFactorScreen") << 1280;
    }
    void screensLoadWithoutWarnings()
    {
        QFETCH(QByteArray, screen);
        QFETCH(int, width);
        // Declared outside the inner block so that it outlives the scene: the scene is destroyed
        // at the closing brace, and warnings raised during teardown are counted as well as those
        // from loading.
        WarningCollector warnings;
        {
            auto s = scene(screen, width, 844);
            QVERIFY(s->find(u"screen"_s));
            // Runs the event loop for a moment, so that warnings from deferred work such as timers
            // or late bindings arrive before the check.
            QTest::qWait(100);
        }
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // What the router builds from a route's page: each built screen, with its initial properties.
    void builtSpecsCreate_data()
    {
        QTest::addColumn<QUrl>("component");
        QTest::addColumn<QVariantMap>("properties");
        const PageSpec twoFactor = AuthPages::twoFactor(QVariantMap { { u"email"_s, u"l@p.be"_s }, { u"password"_s, u"pw"_s } });
        QTest::newRow("splash") << AuthPages::splash().component << AuthPages::splash().properties;
        QTest::newRow("login") << AuthPages::login().component << AuthPages::login().properties;
        QTest::newRow("two-factor") << twoFactor.component << twoFactor.properties;
    }
    void builtSpecsCreate()
    {
        QFETCH(QUrl, component);
        QFETCH(QVariantMap, properties);
        // The engine comes before the object so that it is destroyed after it. No window is
        // involved: the page is only instantiated, as an item without a parent.
        QQmlEngine engine;
        engine.addImportPath(qmlImportDir());
        QQmlComponent page(&engine, component);
        std::unique_ptr<QObject> object(page.createWithInitialProperties(properties));
        QVERIFY2(object, qPrintable(page.errorString()));
        // Each initial property must read back unchanged from the created object. For the
        // two-factor page, email is compared directly, while password takes the branch below.
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            // The password moves into the screen's state at once; the screen keeps no copy.
            if (it.key() == "password"_L1) {
                QCOMPARE(object->property("password").toString(), QString());
                // A property that does not exist would also read as an empty string, so the value
                // found in the state object is what shows that the password arrived.
                QCOMPARE(object->property("state").value<QObject*>()->property("password"), it.value());
                continue;
            }
            QCOMPARE(object->property(it.key().toUtf8()), it.value());
        }
        // indexOfSignal() wants the normalized signature, without a space after the comma, and
        // returns -1 when there is no match.
        QVERIFY(object->metaObject()->indexOfSignal("action(QString,QVariant)") >= 0);
    }

    // The host and the router make the splash before it is in the window: its rings, glows and shadows wait
    // for the window's first frame, which shows the gradient and the logo alone.
    void splashDecoratesAfterTheWindowsFirstFrame()
    {
        // The scene holds only an empty item. The splash is created beside it without a visual
        // parent, which gives the state before any window to check.
        QmlScene s(800, 600);
        QVERIFY(s.load("import QtQuick\nItem {}"));
        QQmlComponent page(&s.engine(), AuthPages::splash().component);
        std::unique_ptr<QObject> created(page.createWithInitialProperties(AuthPages::splash().properties));
        auto* splash = qobject_cast<QQuickItem*>(created.get());
        QVERIFY2(splash, qPrintable(page.errorString()));
        QCOMPARE(splash->property("decorated").toBool(), false);
        QVERIFY(!findScreenItem(splash, u"authSplashRingSolid"_s));
        // Nor are the logo and the sign-in's cover read before that frame: their decoding would hold it up.
        QQuickItem* logo = findScreenItem(splash, u"authSplashLogoImage"_s);
        QQuickItem* cover = findScreenItem(splash, u"authSplashCoverPreload"_s);
        QVERIFY(logo && cover);
        QCOMPARE(logo->property("status").toInt(), int(ZvRoundedImage::Null));
        QVERIFY(cover->property("source").toUrl().isEmpty());

        // The spy is in place before the splash joins the window, so the frame that triggers the
        // decoration is counted. A non-empty spy once decorated turns true shows that a frame had
        // been swapped by then.
        QSignalSpy frames(&s.window(), &QQuickWindow::frameSwapped);
        // Sets the visual parent only. The unique_ptr still owns the splash and, being declared
        // after the scene, deletes it before the window goes.
        splash->setParentItem(s.root());
        QTRY_VERIFY(splash->property("decorated").toBool());
        QVERIFY(!frames.isEmpty());
        QTRY_VERIFY(findScreenItem(splash, u"authSplashRingSolid"_s));
        QTRY_COMPARE(logo->property("status").toInt(), int(ZvRoundedImage::Ready));
        QCOMPARE(cover->property("source").toUrl(), ZvAuthKit::coverUrl());
    }

    void typingAndEnterSignIn()
    {
        auto s = scene("AuthLoginScreen");
        QObject* screen = s->find(u"screen"_s);
        // The string-based SIGNAL form is needed because the action signal is looked up by name on
        // a plain QObject pointer.
        QSignalSpy actions(screen, SIGNAL(action(QString, QVariant)));
        auto* email = qobject_cast<QQuickItem*>(s->find(u"authLoginEmail"_s)->property("input").value<QObject*>());
        auto* password = qobject_cast<QQuickItem*>(s->find(u"authLoginPassword"_s)->property("input").value<QObject*>());
        QTRY_VERIFY(email->hasActiveFocus());
        // The leading space is deliberate input: the preference checked at the end must equal the
        // address without it, so the e-mail has to be trimmed on the way.
        typeText(&s->window(), u" "_s + DemoData::userEmail());
        QTest::keyClick(&s->window(), Qt::Key_Return);
        // Enter in the e-mail field only moves on.
        QTRY_VERIFY(password->hasActiveFocus());
        // Leaves time for an unwanted login request to reach the backend; checking at once could
        // pass before it arrived.
        QTest::qWait(50);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/login"_s).isEmpty());
        typeText(&s->window(), DemoData::userPassword());
        QTest::keyClick(&s->window(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(actions.size(), 1, 5000);
        QCOMPARE(actions.first().at(0).toString(), u"success"_s);
        QCOMPARE(m_services->prefs().getString(u"rememberedEmail"_s), std::optional<QString>(DemoData::userEmail()));
        // The session belongs to the shared services, so it is ended here to leave the following
        // tests signed out.
        await(m_services->session().expire());
    }

    void rememberedEmailFillsTheField()
    {
        // Stored before the scene is built, since the field and the remember-me state are checked
        // right after loading, with no wait.
        m_services->prefs().setString(u"rememberedEmail"_s, u"marie@orvantis.test"_s);
        auto s = scene("AuthLoginScreen");
        QCOMPARE(s->find(u"authLoginEmail"_s)->property("text").toString(), u"marie@orvantis.test"_s);
        auto* state = qobject_cast<AuthLoginState*>(s->find(u"authLoginState"_s));
        QVERIFY(state->rememberMe());
        // A tap on the remember-me row clears it.
        click(*s, u"authLoginRemember"_s);
        QVERIFY(!state->rememberMe());
        QCOMPARE(s->find(u"authLoginRemember"_s)->property("value").toBool(), false);
    }

    // The tab stops after the password, the remember-me box and the forgotten-password link, each show the focus ring while they hold the focus.
    void tabStopsShowTheFocusRing()
    {
        auto s = scene("AuthLoginScreen");
        auto* password = qobject_cast<QQuickItem*>(s->find(u"authLoginPassword"_s)->property("input").value<QObject*>());
        QQuickItem* remember = item(*s, u"authLoginRemember"_s);
        QQuickItem* forgot = item(*s, u"authLoginForgot"_s);
        QVERIFY(password && remember && forgot);
        // Both controls contain an item with this same name, so the search starts from the control
        // and not from the scene's root.
        const auto ring = [](QQuickItem* control) { return findScreenItem(control, u"authFocusRing"_s); };
        QVERIFY(ring(remember) && ring(forgot));
        // The focus is given with the Tab reason, as if reached from the keyboard; the two steps
        // after it use real Tab presses, which also fixes the order: password, remember-me,
        // forgotten password.
        password->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(password->hasActiveFocus());
        QVERIFY(!ring(remember)->isVisible() && !ring(forgot)->isVisible());
        QTest::keyClick(&s->window(), Qt::Key_Tab);
        QTRY_VERIFY(remember->hasActiveFocus());
        QVERIFY(ring(remember)->isVisible());
        QVERIFY(!ring(forgot)->isVisible());
        QTest::keyClick(&s->window(), Qt::Key_Tab);
        QTRY_VERIFY(forgot->hasActiveFocus());
        QVERIFY(ring(forgot)->isVisible());
        QVERIFY(!ring(remember)->isVisible());
    }

    void linksRaiseTheirActions()
    {
        auto s = scene("AuthLoginScreen");
        QSignalSpy actions(s->find(u"screen"_s), SIGNAL(action(QString, QVariant)));
        click(*s, u"authLoginForgot"_s);
        auto* footer = item(*s, u"authFooterLine0"_s);
        QVERIFY(footer);
        // Finds the first link in the scene, which on the login screen is the one leading to
        // register.
        click(*s, u"authFooterLink"_s);
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).at(0).toString(), u"forgotPassword"_s);
        QCOMPARE(actions.at(1).at(0).toString(), u"register"_s);
    }

    void footerLinksRaiseTheirScreensActions()
    {
        // Each footer line's link is told apart by its index: the forgotten-password card has two.
        auto s = scene("AuthForgotPasswordScreen");
        QSignalSpy actions(s->find(u"screen"_s), SIGNAL(action(QString, QVariant)));
        for (const QString& line : { u"authFooterLine0"_s, u"authFooterLine1"_s }) {
            auto* footer = item(*s, line);
            QVERIFY(footer);
            auto* link = footer->findChild<QQuickItem*>(u"authFooterLink"_s);
            QVERIFY(link);
            QVERIFY(QMetaObject::invokeMethod(footer, "clicked"));
        }
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).at(0).toString(), u"login"_s);
        QCOMPARE(actions.at(1).at(0).toString(), u"register"_s);
    }

    void socialButtonSaysWebOnlyAndOpensTheWeb()
    {
        auto s = scene("AuthLoginScreen", 1280, 900);
        // Taken before the click, so that count() covers only toasts raised from here on and not
        // those of earlier tests.
        const ToastsSince before;
        click(*s, u"authSocialGoogle"_s);
        QCOMPARE(before.count(), 1);
        const auto& toast = lastToastEntry();
        QCOMPARE(toast.message, u"Disponible sur le web pour l'instant"_s);
        QCOMPARE(toast.type, int(ZvToasts::Info));
        QCOMPARE(m_opener->opened, QList<QUrl> { AuthWeb::webUrl(u"/login/google"_s) });
        // Checks the path literally too, so the result does not rest on webUrl() alone, which
        // builds the expected value above.
        QCOMPARE(m_opener->opened.first().path(), u"/login/google"_s);
    }

    void languagePillsFollowTheLanguage()
    {
        auto s = scene("AuthLoginScreen", 1280, 900);
        QObject* screen = s->find(u"screen"_s);
        QVERIFY(screen);
        // Kept from before the switch: comparing with brandingKicker() alone would also pass if
        // the text were the same in both languages.
        const QString french = screen->property("coverKicker").toString();
        click(*s, u"authLanguagePill_nl"_s);
        QTRY_COMPARE(ZvI18n::instance()->code(), u"nl"_s);
        QVERIFY(item(*s, u"authLanguagePill_nl"_s)->property("selected").toBool());
        // The named texts follow the page context's language.
        QTRY_COMPARE(screen->property("coverKicker").toString(), AuthStrings::brandingKicker());
        QVERIFY(screen->property("coverKicker").toString() != french);
        // Changed elsewhere: the pills follow.
        await(ZvI18n::instance()->setLanguage(u"de"_s));
        QTRY_VERIFY(item(*s, u"authLanguagePill_de"_s)->property("selected").toBool());
        QVERIFY(!item(*s, u"authLanguagePill_nl"_s)->property("selected").toBool());
        // The language is shared by the whole process, and later tests compare French texts such
        // as the support note, so French is restored.
        await(ZvI18n::instance()->setLanguage(u"fr"_s));
    }

    void supportPanel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("panelWidth");
        // On the phone the panel follows the scene's width, 390 - 32 = 358; on the desktop it
        // measures 380 in a scene of 1280.
        QTest::newRow("phone") << 390 << 358.0;
        QTest::newRow("desktop") << 1280 << 380.0;
    }
    void supportPanel()
    {
        QFETCH(int, width);
        QFETCH(qreal, panelWidth);
        auto s = scene("AuthLoginScreen", width, 844);
        auto* panel = qobject_cast<QQuickItem*>(s->find(u"authSupportPanel"_s));
        QVERIFY(!panel->isVisible());
        click(*s, u"authSupportButton"_s);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->width(), panelWidth);
        // The avatar shows the assistant's picture in its circle.
        QVERIFY(qobject_cast<QQuickItem*>(s->find(u"authSupportAvatar"_s))->isVisible());
        QTRY_VERIFY(qobject_cast<QQuickItem*>(s->find(u"authSupportAvatarImage"_s))->isVisible());
        QCOMPARE(s->find(u"authSupportNote"_s)->property("text").toString(), u"Le chat Kelo est disponible sur le web pour l'instant."_s);
        click(*s, u"authSupportOpenWeb"_s);
        QCOMPARE(m_opener->opened, QList<QUrl> { AuthWeb::webUrl(u"/login"_s) });
        // Opening the web page leaves the panel open; a second press of the support button closes
        // it.
        QVERIFY(panel->isVisible());
        click(*s, u"authSupportButton"_s);
        QVERIFY(!panel->isVisible());
    }

    void webLinksOnlyOpenWebAddresses()
    {
        PageContext* context = &m_services->pageContext();
        QVERIFY(AuthWeb::openWebPath(context, u"/login"_s));
        QVERIFY(!AuthWeb::openWebUrl(context, QUrl(u"file:///etc/passwd"_s)));
        QVERIFY(!AuthWeb::openWebUrl(context, QUrl(u"javascript:alert(1)"_s)));
        QVERIFY(!AuthWeb::openWebPath(nullptr, u"/login"_s));
        // One call was accepted, so one URL is recorded: the refused file and javascript
        // addresses, and the call without a context, must not reach the opener.
        QCOMPARE(m_opener->opened.size(), 1);
    }

    void twoFactorBackLink()
    {
        auto s = scene("AuthTwoFactorScreen");
        QObject* screen = s->find(u"screen"_s);
        QSignalSpy actions(screen, SIGNAL(action(QString, QVariant)));
        QVERIFY(s->find(u"authOutsideTitle"_s));
        QCOMPARE(s->find(u"authOutsideTitle"_s)->property("text").toString(), u"Vérification du compte"_s);
        click(*s, u"authFooterLink"_s);
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().at(0).toString(), u"back"_s);
    }

    // Small pieces: the phone field's prefix, the footer's centred lines, the checkbox's error border.
    void phoneFieldPrefix_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("knownFlag");
        QTest::newRow("Belgium") << u"BE"_s << u"+32"_s << true;
        // A country can have a flag and no dial code: JP shows a bare "+", while its flag still
        // counts as known.
        QTest::newRow("outside the table") << u"JP"_s << u"+"_s << true;
    }
    void phoneFieldPrefix()
    {
        QFETCH(QString, code);
        QFETCH(QString, prefix);
        QFETCH(bool, knownFlag);
        auto s = scene("AuthPhoneField", 400, 200, "countryCode: \"" + code.toUtf8() + "\"; label: \"Téléphone\"");
        QCOMPARE(s->find(u"authPhoneDial"_s)->property("text").toString(), prefix);
        QCOMPARE(s->find(u"authPhoneFlag"_s)->property("known").toBool(), knownFlag);
        QCOMPARE(s->find(u"authPhoneFlag"_s)->property("normalizedCode").toString(), code.toLower());
        QVERIFY(s->find(u"authPhoneInput"_s)->property("text").toString().isEmpty());
    }

    void footerLinesAreCentred()
    {
        auto s = scene("AuthCardFooter", 260, 300,
            R"(lines: [{ prefix: "Court ?", link: "Lien" },
                    { prefix: "Une question bien plus longue que la largeur de la carte ne le permet ?", link: "Un lien" }])");
        auto* first = item(*s, u"authFooterLine0"_s);
        auto* second = item(*s, u"authFooterLine1"_s);
        // The gap runs from the bottom of the first line to the top of the second, so it holds
        // whatever the height of the text.
        QCOMPARE(second->y() - (first->y() + first->height()), 8.0);
        QVERIFY(first->property("fitsOnOneLine").toBool());
        QVERIFY(!second->property("fitsOnOneLine").toBool());
        // One line: question and link together, as much room on either side.
        auto* prefix = first->findChild<QQuickItem*>(u"authFooterPrefix"_s);
        auto* link = first->findChild<QQuickItem*>(u"authFooterLink"_s);
        QVERIFY(std::abs(prefix->x() - (first->width() - link->x() - link->width())) <= 1);
        // Wrapped: the question takes the width with centred lines, the link stands centred under it.
        prefix = second->findChild<QQuickItem*>(u"authFooterPrefix"_s);
        link = second->findChild<QQuickItem*>(u"authFooterLink"_s);
        QCOMPARE(prefix->width(), second->width());
        QCOMPARE(prefix->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        QVERIFY(prefix->property("lineCount").toInt() > 1);
        QVERIFY(std::abs(link->x() - (second->width() - link->x() - link->width())) <= 1);
        QVERIFY(link->y() >= prefix->height());
    }

    void checkboxErrorBorderOverTheFill()
    {
        // Checked and in error at once, the case where two colours compete: the fill must keep the
        // accent while the border takes the error colour. Both are polled, so a colour that needs
        // a few frames to settle still passes.
        auto s = scene("AuthCheckbox", 300, 60, "value: true; error: true; accent: \"#7C3AED\"; boxSize: 16; label: \"J'accepte\"");
        QObject* box = s->find(u"authCheckboxBox"_s);
        QTRY_COMPARE(box->property("color").value<QColor>(), QColor(u"#7C3AED"_s));
        QObject* border = box->property("border").value<QObject*>();
        QTRY_COMPARE(border->property("color").value<QColor>(), QColor(u"#F87171"_s));
        QCOMPARE(border->property("width").toReal(), 2.0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below it
// for its meta-object to be compiled.
ORVANTIS_TEST_MAIN(TestAuthScreens)
#include "tst_auth_screens.moc"
