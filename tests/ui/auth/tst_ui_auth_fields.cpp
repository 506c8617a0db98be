/*
 * Checks the signed-out text field, button and wordmark by loading small QML scenes and driving
 * them with simulated mouse and keyboard input. Each test puts its components into a common column
 * whose root properties, "taps" and "submittedText", record what the handlers report, and then
 * reads inner parts by object name. load() has to succeed before another helper is used, and
 * cleanup() drops the scene after each data row. Focus and colours that may settle late are
 * awaited, while other states are compared at once.
 */
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/auth/zv_auth_kit.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// The body's items become children of the column, so their handlers reach the two recording
// properties as parent.taps and parent.submittedText. A new test can report through them without
// declaring its own.
QByteArray scene(const QByteArray& body)
{
    return "import QtQuick\nimport Orvantis.Ui\nColumn {\n width: 400; spacing: 12\n property int taps: 0\n property string submittedText\n" + body + "\n}\n";
}

}

/** The signed-out text field and button: masking and its toggle, Enter, the error look, the busy and inactive button. */
class TestUiAuthFields : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QmlScene> m_scene;

    // Replaces the scene of an earlier call. QML errors are printed before it returns false, so a
    // failed QVERIFY(load(...)) comes with its cause.
    bool load(const QByteArray& body)
    {
        m_scene = std::make_unique<QmlScene>(400, 400);
        if (!m_scene->load(scene(body))) {
            qWarning().noquote() << m_scene->errors().join(u'\n');
            return false;
        }
        return true;
    }
    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(m_scene->find(name)); }
    // Looks below a named owner because two fields in one scene have inner parts with the same
    // names. Gives null when the owner or the part is missing.
    QQuickItem* inside(const QString& owner, const QString& name) const
    {
        QObject* o = m_scene->find(owner);
        return o ? o->findChild<QQuickItem*>(name) : nullptr;
    }
    void typeText(const char* text) const
    {
        // Goes to whichever item has the active focus, so the input must be focused first. Each
        // char is sent as one key, which suits ASCII text only.
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&m_scene->window(), *c);
    }
    void click(QQuickItem* target) const
    {
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    int taps() const { return m_scene->root()->property("taps").toInt(); }

private Q_SLOTS:
    void cleanup() { m_scene.reset(); }

    void passwordStartsHiddenAndTheToggleShowsIt()
    {
        QVERIFY(load("ZvAuthTextField { objectName: 'f'; width: 300; password: true; showToggle: true; text: 'secret' }"));
        QQuickItem* input = inside(u"f"_s, u"authFieldInput"_s);
        QQuickItem* toggle = inside(u"f"_s, u"authFieldToggle"_s);
        QQuickItem* glyph = inside(u"f"_s, u"authFieldToggleIcon"_s);
        QVERIFY(toggle->isVisible());
        QCOMPARE(input->property("echoMode").toInt(), 2); // TextInput.Password
        // One bullet for each character: the six letters of "secret" give six.
        QCOMPARE(input->property("displayText").toString(), u"••••••"_s);
        // The icon is only compared with itself: it must differ while the text is shown and return
        // when it is hidden again. The test therefore does not depend on which icons are used.
        const QVariant hiddenGlyph = glyph->property("icon");

        click(toggle);
        // 0 is TextInput.Normal, which shows the text as typed.
        QCOMPARE(input->property("echoMode").toInt(), 0);
        QCOMPARE(input->property("displayText").toString(), u"secret"_s);
        QVERIFY(glyph->property("icon") != hiddenGlyph);

        click(toggle);
        QCOMPARE(input->property("echoMode").toInt(), 2);
        QCOMPARE(glyph->property("icon"), hiddenGlyph);
    }

    void passwordWithoutToggleAlwaysHides()
    {
        QVERIFY(load("ZvAuthTextField { objectName: 'f'; width: 300; password: true; text: 'secret' }"));
        // The toggle exists in the field even when it was not asked for, so its visibility is what
        // counts, not whether it is found.
        QVERIFY(!inside(u"f"_s, u"authFieldToggle"_s)->isVisible());
        QCOMPARE(inside(u"f"_s, u"authFieldInput"_s)->property("echoMode").toInt(), 2);
        QVERIFY(m_scene->find(u"f"_s)->property("obscured").toBool());
    }

    void tabGoesFromFieldToFieldPastTheToggle()
    {
        // The first field shows its toggle on purpose: a toggle that took part in the Tab order
        // would receive the focus in place of the second field.
        QVERIFY(load("ZvAuthTextField { objectName: 'a'; width: 300; password: true; showToggle: true; autofocus: true }\n"
                     "ZvAuthTextField { objectName: 'b'; width: 300 }"));
        QQuickItem* first = inside(u"a"_s, u"authFieldInput"_s);
        QQuickItem* second = inside(u"b"_s, u"authFieldInput"_s);
        QTRY_VERIFY(first->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(second->hasActiveFocus());
    }

    // Enter reports the text in all three cases; only "next" also moves the focus to the following
    // field. With "done" or no action it stays where it was.
    void enterRaisesSubmittedAndMovesOnWhenAsked_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("next") << u"next"_s << true;
        QTest::newRow("done") << u"done"_s << false;
        QTest::newRow("none") << QString() << false;
    }
    void enterRaisesSubmittedAndMovesOnWhenAsked()
    {
        QFETCH(QString, action);
        QFETCH(bool, movesOn);
        QVERIFY(load("ZvAuthTextField { objectName: 'a'; width: 300; autofocus: true; textInputAction: '" + action.toUtf8()
            + "'; onSubmitted: (t) => parent.submittedText = t }\n"
              "ZvAuthTextField { objectName: 'b'; width: 300 }"));
        QQuickItem* first = inside(u"a"_s, u"authFieldInput"_s);
        // Autofocus may take effect after loading, and keys typed earlier would be lost to the
        // field.
        QTRY_VERIFY(first->hasActiveFocus());
        typeText("anna@example.be");
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(m_scene->root()->property("submittedText").toString(), u"anna@example.be"_s);
        QCOMPARE(inside(u"b"_s, u"authFieldInput"_s)->hasActiveFocus(), movesOn);
        QCOMPARE(first->hasActiveFocus(), !movesOn);
    }

    void errorTextShowsInRedWithARedBorderFocusedOrNot_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("unfocused") << false;
        QTest::newRow("focused") << true;
    }
    void errorTextShowsInRedWithARedBorderFocusedOrNot()
    {
        QFETCH(bool, focused);
        // The second field has no error and serves as the comparison: its border stays 1 wide and
        // its error line hidden, so the red look must come from errorText.
        QVERIFY(load("ZvAuthTextField { objectName: 'f'; width: 300; errorText: 'Adresse e-mail invalide' }\n"
                     "ZvAuthTextField { objectName: 'plain'; width: 300 }"));
        if (focused) {
            qobject_cast<QQuickItem*>(inside(u"f"_s, u"authFieldInput"_s))->forceActiveFocus();
            QVERIFY(inside(u"f"_s, u"authFieldInput"_s)->hasActiveFocus());
        }
        QQuickItem* error = inside(u"f"_s, u"authFieldError"_s);
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(), u"Adresse e-mail invalide"_s);
        QCOMPARE(error->property("color").value<QColor>(), QColor::fromRgb(0xF87171));
        QQuickItem* box = inside(u"f"_s, u"authFieldBox"_s);
        QCOMPARE(box->property("borderWidth").toReal(), 2.0);
        // The border's colour is waited for while its width of 2 must already be there; the
        // focused row shows that the focus look does not replace the red.
        QTRY_COMPARE(box->property("borderColor").value<QColor>(), QColor::fromRgb(0xF87171));

        QQuickItem* plain = inside(u"plain"_s, u"authFieldBox"_s);
        QCOMPARE(plain->property("borderWidth").toReal(), 1.0);
        QVERIFY(!inside(u"plain"_s, u"authFieldError"_s)->isVisible());
    }

    void clearingTheErrorRestoresTheBorder()
    {
        QVERIFY(load("ZvAuthTextField { objectName: 'f'; width: 300; errorText: 'Champ requis' }"));
        // An empty text means no error. It is set on the living field, so this covers the way back
        // to the normal border, not just the initial state.
        m_scene->find(u"f"_s)->setProperty("errorText", QString());
        QQuickItem* box = inside(u"f"_s, u"authFieldBox"_s);
        QCOMPARE(box->property("borderWidth").toReal(), 1.0);
        QTRY_COMPARE(box->property("borderColor").value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.15f));
        QVERIFY(!inside(u"f"_s, u"authFieldError"_s)->isVisible());
    }

    // expectedTaps counts the taps for one way of pressing. The test presses twice, by mouse and
    // by Return, so an active button gives 2 and the others 0. Loading and not enabled look
    // equally faded, but only loading hides the label.
    void buttonClicksOnlyWhenActive_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("expectedTaps");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<bool>("labelShown");
        QTest::newRow("active") << true << false << 1 << 1.0 << true;
        QTest::newRow("loading") << true << true << 0 << 0.7 << false;
        QTest::newRow("not enabled") << false << false << 0 << 0.7 << true;
    }
    void buttonClicksOnlyWhenActive()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, loading);
        QFETCH(int, expectedTaps);
        QFETCH(qreal, opacity);
        QFETCH(bool, labelShown);
        // "enabled" is written only when it is false, so the other rows run with the button's own
        // default.
        QVERIFY(load("ZvAuthButton { objectName: 'b'; width: 300; label: 'Se connecter'; loading: " + QByteArray(loading ? "true" : "false")
            + (enabled ? "" : "; enabled: false") + "; onClicked: parent.taps++ }"));
        QQuickItem* button = item(u"b"_s);
        click(button);
        button->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(taps(), 2 * expectedTaps);
        // The opacity is waited for, as it may change gradually; 0.7 marks both inactive states.
        QTRY_COMPARE(button->opacity(), opacity);
        QCOMPARE(inside(u"b"_s, u"authButtonSpinner"_s)->isVisible(), loading);
        QCOMPARE(inside(u"b"_s, u"authButtonLabel"_s)->isVisible(), labelShown);
    }

    void buttonBecomesActiveWhenLoadingEnds()
    {
        QVERIFY(load("ZvAuthButton { objectName: 'b'; width: 300; label: 'Envoyer'; loading: true; onClicked: parent.taps++ }"));
        QQuickItem* button = item(u"b"_s);
        click(button);
        // The first click must be dropped, not kept for later: after loading ends, the second
        // click brings the count to 1 and not 2.
        QCOMPARE(taps(), 0);
        button->setProperty("loading", false);
        click(button);
        QCOMPARE(taps(), 1);
    }

    void secondaryButtonHasTheGlassLook()
    {
        QVERIFY(load("ZvAuthButton { objectName: 'b'; width: 300; label: 'Google'; secondary: true; icon: 'fa-brands fa-google'; onClicked: {} }"));
        // The glass look replaces the primary one completely, so the gradient and the shadow have
        // to be hidden as well.
        QVERIFY(inside(u"b"_s, u"authButtonGlass"_s)->isVisible());
        QVERIFY(!inside(u"b"_s, u"authButtonGradient"_s)->isVisible());
        QVERIFY(!inside(u"b"_s, u"authButtonShadow"_s)->isVisible());
        QVERIFY(inside(u"b"_s, u"authButtonIcon"_s)->isVisible());
    }

    // An empty logo text leaves the property unset, so the bundled picture is used. The other row
    // names a picture that does not exist, which has to bring up the fallback.
    void wordmarkFallsBackWithoutItsLogo_data()
    {
        QTest::addColumn<QByteArray>("logo");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("bundled logo") << QByteArray() << false;
        QTest::newRow("missing logo") << QByteArray("; logo: 'qrc:/Orvantis/Ui/assets/brand/missing.png'") << true;
    }
    void wordmarkFallsBackWithoutItsLogo()
    {
        QFETCH(QByteArray, logo);
        QFETCH(bool, fallback);
        QVERIFY(load("ZvBrandWordmark { objectName: 'w'; size: 40" + logo + " }"));
        if (logo.isEmpty())
            QCOMPARE(inside(u"w"_s, u"wordmarkImage"_s)->property("source").toUrl(), ZvAuthKit::logoUrl());
        QQuickItem* stand = inside(u"w"_s, u"wordmarkFallback"_s);
        // Waited for, since a picture's failure to load may be known only after the scene is up.
        QTRY_COMPARE(stand->isVisible(), fallback);
        // The corner radius follows the size: 0.22 of 40 is 8.8.
        QCOMPARE(stand->property("radius").toReal(), 0.22 * 40);
        QQuickItem* word = inside(u"w"_s, u"wordmarkWord"_s);
        QCOMPARE(word->property("text").toString(), u"Orvantis"_s);
        QCOMPARE(word->property("font").value<QFont>().pixelSize(), 24); // 0.6 × size
    }
};

ORVANTIS_TEST_MAIN(TestUiAuthFields)
#include "tst_ui_auth_fields.moc"
