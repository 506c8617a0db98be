/*
 * Loads the sign-up screen from an inline QML document, operates it with mouse and key events or
 * through its state object, and checks items, requests and opened URLs. The services and the
 * backend are started once and shared, while each test loads its own scene. Faults, recorded
 * requests and opened URLs are emptied before each test, so exact counts and lists can be
 * compared. Countries, terms and submit results arrive through the event loop, which is why the
 * tests wait for them before going on.
 */
#include "app/app_services.h"
#include "features/auth/auth_register_state.h"
#include "features/auth/auth_terms.h"
#include "features/auth/auth_web.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace RegisterScreenTest {

// The outer Item gives the scene its height, and the objectName "screen" is what the helpers and
// tests search for.
QByteArray registerScene()
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Auth\nItem {\n    implicitHeight: 1500\n    AuthRegisterScreen {\n"
           "        objectName: \"screen\"\n        anchors.fill: parent\n    }\n}\n";
}

// Items made by a Repeater or inside a popup have no QObject parent: search the visual tree as well.
QQuickItem* findIn(QQuickItem* root, const QString& objectName)
{
    // A null root gives a null result, so a failed outer lookup passes through a nested call such
    // as findIn(item(...), name).
    if (!root)
        return nullptr;
    // findChild() looks at descendants and not at the object itself, so the root needs its own
    // comparison.
    if (root->objectName() == objectName)
        return root;
    // Covers the whole QObject subtree in one call. What it misses is reached below through
    // childItems(), where each visual child goes through the same steps.
    if (auto* child = root->findChild<QQuickItem*>(objectName))
        return child;
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findIn(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace RegisterScreenTest
using namespace RegisterScreenTest;

/** The sign-up screen and its terms dialog through real QML, on the application's services and the stand-in backend. */
class TestAuthRegisterScreen : public QObject {
    Q_OBJECT

private:
    // Declared before the services, so it is still there when they are destroyed.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    // Filled in by testServicesOptions() through its address. It is null until initTestCase() has
    // run, and init() relies on it being set.
    RecordingUrlOpener* m_opener = nullptr;

    std::unique_ptr<QmlScene> scene(int width = 1280, int height = 1500)
    {
        auto s = std::make_unique<QmlScene>(width, height);
        // A failed load is logged and the scene is returned all the same, so the QML errors appear
        // in the output next to the check that then fails.
        if (!s->load(registerScene()))
            qWarning() << s->errors();
        return s;
    }
    static QQuickItem* item(QmlScene& s, const QString& objectName) { return findIn(s.window().contentItem(), objectName); }
    // Gives the C++ state behind the screen, so a test can fill in fields and read flags without
    // going through the items.
    static AuthRegisterState* stateOf(QmlScene& s) { return qobject_cast<AuthRegisterState*>(s.find(u"authRegisterState"_s)); }
    static QObject* dialogOf(QmlScene& s) { return s.find(u"screen"_s)->property("termsDialog").value<QObject*>(); }
    void click(QmlScene& s, QQuickItem* target)
    {
        // A failing QVERIFY leaves only this helper: the test is marked as failed, but its code
        // continues after the call.
        QVERIFY(target);
        // The click goes to the window and not to the item, so whatever lies on top at that point
        // receives it.
        QTest::mouseClick(&s.window(), Qt::LeftButton, Qt::NoModifier, windowPoint(target));
    }
    // Opens the terms dialog and waits for its download.
    QObject* openTerms(QmlScene& s)
    {
        QObject* dialog = dialogOf(s);
        QMetaObject::invokeMethod(dialog, "open");
        auto* terms = dialog->property("termsState").value<AuthTermsState*>();
        // Waits until the dialog is open and the status has left Loading, whether the download
        // worked or failed, so the failure test can use this helper too. On a timeout the result
        // is null, which callers have to check.
        if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool() && terms->status() != AuthTermsState::Loading; }, 5000))
            return nullptr;
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), std::nullopt, &m_opener));
    }
    void init()
    {
        m_opener->opened.clear();
        m_backend.clearFaults();
        m_backend.clearRequests();
    }
    // Ends the services while the backend and the temporary directory they work with still exist.
    void cleanupTestCase() { m_services.reset(); }

    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("withTerms");
        QTest::newRow("phone") << 390 << false;
        QTest::newRow("desktop") << 1280 << false;
        QTest::newRow("phone, terms open") << 390 << true;
        QTest::newRow("desktop, terms open") << 1280 << true;
    }
    void loadsWithoutWarnings()
    {
        QFETCH(int, width);
        QFETCH(bool, withTerms);
        // Created before the scene and read after the inner block has destroyed it, so warnings
        // raised during teardown count as well.
        WarningCollector warnings;
        {
            auto s = scene(width, 900);
            QVERIFY(s->find(u"screen"_s));
            // Keeps the event loop running until the countries have arrived, so warnings caused by
            // filling the list are caught too.
            QTRY_COMPARE(stateOf(*s)->countries().size(), 3);
            if (withTerms) {
                QObject* dialog = openTerms(*s);
                QVERIFY(dialog);
                auto* panel = qobject_cast<QQuickItem*>(dialog->property("contentItem").value<QObject*>());
                // The panel is at most 640 wide and otherwise leaves 32 of the window free: 390
                // gives 358, while 1280 gives 640.
                QCOMPARE(panel->width(), qMin(640.0, width - 32.0));
            }
        }
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    void onlyThePasswordHasAToggle()
    {
        auto s = scene();
        // The search starts at the field because both password fields contain an item with this
        // name; in the confirmation it exists but is hidden.
        QVERIFY(findIn(item(*s, u"authRegisterPassword"_s), u"authFieldToggle"_s)->isVisible());
        QVERIFY(!findIn(item(*s, u"authRegisterConfirmation"_s), u"authFieldToggle"_s)->isVisible());
        QVERIFY(item(*s, u"authRegisterFirstName"_s)->property("focused").toBool());
    }

    // Enter in the confirmation submits like the button; the errors show under their fields and stay while typing.
    void enterInTheConfirmationSubmits()
    {
        auto s = scene();
        // Focus has to go to the inner input the field exposes, since that is the item which
        // receives the key.
        auto* confirmation = qobject_cast<QQuickItem*>(item(*s, u"authRegisterConfirmation"_s)->property("input").value<QObject*>());
        confirmation->forceActiveFocus();
        QTest::keyClick(&s->window(), Qt::Key_Return);
        // Compared without waiting, because the form is validated while the key press is being
        // handled.
        QCOMPARE(item(*s, u"authRegisterMessage"_s)->property("text").toString(), u"Merci de vérifier les champs du formulaire."_s);
        QVERIFY(item(*s, u"authRegisterMessage"_s)->isVisible());
        QCOMPARE(item(*s, u"authRegisterEmail"_s)->property("errorText").toString(), u"Email invalide"_s);
        QCOMPARE(item(*s, u"authRegisterFirstName"_s)->property("errorText").toString(), u"Requis"_s);
        QCOMPARE(item(*s, u"authRegisterPhone"_s)->property("errorText").toString(), u"Requis"_s);
        QCOMPARE(item(*s, u"authRegisterPassword"_s)->property("errorText").toString(), u"Min. 8 caractères"_s);
        QVERIFY(item(*s, u"authRegisterTermsBox"_s)->property("error").toBool());
        // The address is valid now, but changing the text does not validate again, so the old
        // error must remain.
        item(*s, u"authRegisterEmail"_s)->setProperty("text", u"elise@lambert.be"_s);
        QCOMPARE(item(*s, u"authRegisterEmail"_s)->property("errorText").toString(), u"Email invalide"_s);
        // Leaves time for a wrongly sent request to arrive before the list is checked.
        QTest::qWait(50);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/register"_s).isEmpty());
        // A tap on the box ticks it and clears its red look.
        click(*s, item(*s, u"authRegisterTermsBox"_s));
        QVERIFY(stateOf(*s)->accepted());
        QVERIFY(!item(*s, u"authRegisterTermsBox"_s)->property("error").toBool());
    }

    void aBackendMessageShowsAsPlainText()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/register"_s, Fault::raw(422, R"({"message":"<b>Refusé</b>"})"));
        auto s = scene();
        AuthRegisterState* state = stateOf(*s);
        // Every field gets a valid value; otherwise the form's own checks would stop submit() and
        // no backend message would appear.
        state->setFirstName(u"Élise"_s);
        state->setLastName(u"Lambert"_s);
        state->setPhone(u"0475123456"_s);
        state->setEmail(u"elise@lambert.be"_s);
        state->setPassword(u"Printemps2025"_s);
        state->setConfirmation(u"Printemps2025"_s);
        state->setAccepted(true);
        state->submit();
        QTRY_VERIFY(!state->acting());
        auto* message = item(*s, u"authRegisterMessage"_s);
        QCOMPARE(message->property("text").toString(), u"<b>Refusé</b>"_s);
        // A QML Text guesses the format by default and could render the tags as bold, so the plain
        // format is checked as well as the text.
        QCOMPARE(message->property("textFormat").toInt(), int(Qt::PlainText));
    }

    void theCountryChangesThePhonePrefix()
    {
        auto s = scene();
        AuthRegisterState* state = stateOf(*s);
        // Read before the country list is waited for: the prefix +32 and the id 22 must be there
        // from the start.
        QCOMPARE(item(*s, u"authPhoneDial"_s)->property("text").toString(), u"+32"_s);
        QCOMPARE(item(*s, u"authRegisterCountry"_s)->property("value").toLongLong(), 22);
        QTRY_COMPARE(state->countries().size(), 3);
        // Called by name through the meta-object, because the picker is a QML type with no C++
        // class to call. The 75 is the id that must lead to FR and +33.
        item(*s, u"authRegisterCountry"_s)->metaObject()->invokeMethod(item(*s, u"authRegisterCountry"_s), "chosen", Q_ARG(QVariant, QVariant(75)));
        QCOMPARE(state->countryCode(), u"FR"_s);
        QCOMPARE(item(*s, u"authPhoneDial"_s)->property("text").toString(), u"+33"_s);
        QCOMPARE(item(*s, u"authRegisterCountry"_s)->property("selected").toMap().value(u"label"_s).toString(), u"France"_s);
    }

    // How the terms dialog ends and what it leaves in the box.
    void termsDialogAnswers_data()
    {
        // The objectName of the button to click, or one of the words "outside" and "escape", which
        // the test handles itself.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("J'accepte") << u"authTermsAccept"_s << true;
        QTest::newRow("Fermer") << u"authTermsDismiss"_s << false;
        QTest::newRow("close icon") << u"authTermsClose"_s << false;
        QTest::newRow("tap beside") << u"outside"_s << false;
        QTest::newRow("Escape") << u"escape"_s << false;
    }
    void termsDialogAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        auto s = scene(1280, 900);
        AuthRegisterState* state = stateOf(*s);
        state->validate(); // the box is red
        // Makes sure the error is set beforehand, so that accepting can be seen to clear it and
        // the other endings to leave it.
        QVERIFY(state->termsError());
        QObject* dialog = openTerms(*s);
        QVERIFY(dialog);
        // Uses the string form because the signal is declared in QML and has no C++ member to
        // point to.
        QSignalSpy answers(dialog, SIGNAL(answered(bool)));
        if (how == "outside"_L1)
            QTest::mouseClick(&s->window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        else if (how == "escape"_L1)
            QTest::keyClick(&s->window(), Qt::Key_Escape);
        else
            click(*s, item(*s, how));
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.first().first().toBool(), accepted);
        // The dialog may stay visible a little longer than it takes to answer, so its
        // disappearance gets a wait of its own.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(state->accepted(), accepted);
        // Box and error move together: accepting ticks the box and clears the red, while the other
        // four endings leave both as validate() left them.
        QCOMPARE(state->termsError(), !accepted);
    }

    void termsDialogShowsTheTextAndItsLinks()
    {
        auto s = scene(1280, 900);
        QObject* dialog = openTerms(*s);
        QVERIFY(dialog);
        QVERIFY(item(*s, u"authTermsText"_s)->property("text").toString().startsWith(u"Conditions générales de vente"_s));
        QVERIFY(!item(*s, u"authTermsError"_s)->isVisible());
        click(*s, item(*s, u"authTermsOpenFull"_s));
        // Comparing the whole list also catches the page being opened twice.
        QCOMPARE(m_opener->opened, QList<QUrl> { AuthWeb::siteUrl(u"/fr/conditions-generales-vente"_s) });
        // The links leave the dialog open.
        QVERIFY(dialog->property("visible").toBool());
    }

    void termsDialogFailureKeepsItUsable()
    {
        // Installed before the scene is loaded, and so ahead of the download that opening the
        // dialog waits for.
        m_backend.setFault(u"GET"_s, u"/api/legal/terms_of_sale"_s, Fault::raw(500, R"({"message":"Erreur"})"));
        auto s = scene(1280, 900);
        QObject* dialog = openTerms(*s);
        QVERIFY(dialog);
        QVERIFY(item(*s, u"authTermsError"_s)->isVisible());
        click(*s, item(*s, u"authTermsSeeOnline"_s));
        // The online link leads to the same page as the full-text link, so the terms can still be
        // reached without the download.
        QCOMPARE(m_opener->opened, QList<QUrl> { AuthWeb::siteUrl(u"/fr/conditions-generales-vente"_s) });
        click(*s, item(*s, u"authTermsAccept"_s));
        // Accepting must not depend on the text having been loaded.
        QTRY_VERIFY(stateOf(*s)->accepted());
    }

    void footerLinkGoesBack()
    {
        auto s = scene();
        // The screen reports where to go through its action signal, whose first argument names the
        // step; the test needs no router to check it.
        QSignalSpy actions(s->find(u"screen"_s), SIGNAL(action(QString, QVariant)));
        click(*s, item(*s, u"authFooterLink"_s));
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().at(0).toString(), u"back"_s);
    }
};

ORVANTIS_TEST_MAIN(TestAuthRegisterScreen)
#include "tst_auth_register_screen.moc"
