#include "app/app_services.h"
#include "features/onboarding/kit/quiz_looks.h"
#include "features/onboarding/kit/quiz_steps.h"
#include "features/onboarding/quiz_controller.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "test_services.h"
#include "ui/components/buttons/zv_cached_paint.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace QuizFrameTest {

QByteArray frameScene()
{
    return "import QtQuick\nimport Orvantis.Onboarding\nItem {\n    AuthQuizScreen {\n        objectName: \"screen\"\n        anchors.fill: parent\n    }\n}\n";
}

// Within the current step first (the previous one may still be fading out), then anywhere.
QQuickItem* visibleItem(QmlScene& s, const QString& name)
{
    auto* step = s.find(u"screen"_s)->property("currentStep").value<QQuickItem*>();
    if (QQuickItem* found = step ? findVisibleItem(step, name) : nullptr)
        return found;
    return findVisibleItem(s.window().contentItem(), name);
}

QQuickItem* inputOf(QQuickItem* field)
{
    return field ? qobject_cast<QQuickItem*>(field->property("input").value<QObject*>()) : nullptr;
}

} // namespace QuizFrameTest
using namespace QuizFrameTest;

/** The questionnaire's frame, its kit and the steps of the first part, through real QML against the stand-in backend. */
class TestQuizFrame : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

    std::unique_ptr<QmlScene> scene(int width = 1280, int height = 900)
    {
        auto s = std::make_unique<QmlScene>(width, height);
        if (!s->load(frameScene()))
            qWarning() << s->errors();
        return s;
    }
    static QuizController* quizOf(QmlScene& s) { return qobject_cast<QuizController*>(s.find(u"quizController"_s)); }
    static QQuickItem* stepOf(QmlScene& s) { return s.find(u"screen"_s)->property("currentStep").value<QQuickItem*>(); }
    // Types the text into the focused item, one key press per character.
    static void typeText(QmlScene& s, const QString& text)
    {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(&s.window(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(&s.window(), &release);
        }
    }
    static void press(QmlScene& s, Qt::Key key) { QTest::keyClick(&s.window(), key); }
    // Moves the questionnaire on to the step, without the steps' checks.
    static void goTo(QuizController* quiz, const QString& step)
    {
        for (int i = 0; i < 25 && quiz->step() != step; ++i)
            quiz->goNext();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
    }
    void cleanupTestCase() { m_services.reset(); }

    // The bold markup of the assistant's bubbles.
    void boldSpans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs"); // each run's text, "*" before a bold one
        QTest::newRow("one word in the middle") << u"Parlons de votre **entreprise** ici"_s
                                                << QStringList { u"Parlons de votre "_s, u"*entreprise"_s, u" ici"_s };
        QTest::newRow("two marked words") << u"**a** et **b**"_s << QStringList { u"*a"_s, u" et "_s, u"*b"_s };
        QTest::newRow("four asterisks") << u"x **** y"_s << QStringList { u"x **** y"_s };
        QTest::newRow("one pair only") << u"un ** seul"_s << QStringList { u"un ** seul"_s };
        QTest::newRow("line break inside") << u"**a\nb**"_s << QStringList { u"**a\nb**"_s };
        QTest::newRow("empty") << QString() << QStringList();
    }
    void boldSpans()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QStringList got;
        for (const QuizSpan& span : QuizLooks::boldSpans(text))
            got.append(span.bold ? u"*"_s + span.text : span.text);
        QCOMPARE(got, runs);
    }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("three words") << u"atelier dubois frères"_s << u"AD"_s;
        QTest::newRow("short first word") << u"a Dubois"_s << u"D"_s;
        QTest::newRow("one letter") << u"x"_s << u"X"_s;
        QTest::newRow("empty") << QString() << u"?"_s;
    }
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(QuizLooks::initials(name), initials);
    }

    // The icon of a category: the icon class first (even empty), plain substrings in a fixed order.
    void categoryIcon_data()
    {
        QTest::addColumn<QVariant>("iconClass");
        QTest::addColumn<QVariant>("icon");
        QTest::addColumn<QString>("expected");
        QTest::newRow("card gives the car") << QVariant(u"fa-id-card"_s) << QVariant() << u"fa-solid fa-car"_s;
        QTest::newRow("barcode gives the computer") << QVariant(u"barcode"_s) << QVariant() << u"fa-solid fa-laptop"_s;
        QTest::newRow("shop before car") << QVariant(u"shop-car"_s) << QVariant() << u"fa-solid fa-store"_s;
        QTest::newRow("icon when no class") << QVariant() << QVariant(u"Heart"_s) << u"fa-regular fa-heart"_s;
        QTest::newRow("empty class wins over the icon") << QVariant(QString(u""_s)) << QVariant(u"food"_s) << u"apartment"_s;
        QTest::newRow("neither") << QVariant() << QVariant() << u"apartment"_s;
    }
    void categoryIcon()
    {
        QFETCH(QVariant, iconClass);
        QFETCH(QVariant, icon);
        QFETCH(QString, expected);
        QCOMPARE(QuizLooks::categoryIcon(iconClass, icon, u"apartment"_s), expected);
    }

    // Every step identifier names its component; the built ones are found, an unknown one is not.
    // The bubbles' box: its own radius per corner, a change of look shows, equal boxes share one texture.
    void cornerBoxDrawsAndShares()
    {
        QmlScene scene(200, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Onboarding\nRectangle { color: 'black'\n"
                            "QuizCornerBox { objectName: 'a'; width: 60; height: 40; color: '#ff0000'; topLeft: 20 }\n"
                            "QuizCornerBox { x: 100; width: 60; height: 40; color: '#ff0000'; topLeft: 20 } }"),
            qPrintable(scene.errors().join(u'\n')));
        QImage shot = scene.grab();
        QCOMPARE(shot.pixel(30, 20), qRgb(255, 0, 0));
        QCOMPARE(shot.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(shot.pixel(58, 1), qRgb(255, 0, 0));
        QCOMPARE(shot.pixel(130, 20), qRgb(255, 0, 0));
        QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 1);
        scene.find(u"a"_s)->setProperty("color", QColor(0, 0, 255));
        shot = scene.grab();
        QCOMPARE(shot.pixel(30, 20), qRgb(0, 0, 255));
        QCOMPARE(shot.pixel(130, 20), qRgb(255, 0, 0));
        QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 2);
    }

    // The greeting's text is drawn, and a new text is drawn in its place at its new width.
    void gradientTextFollowsItsText()
    {
        QmlScene scene(400, 100);
        QVERIFY(scene.load("import QtQuick\nimport Orvantis.Onboarding\nRectangle { color: 'black'\n"
                           "QuizGradientText { objectName: 't'; text: 'Hi'; pixelSize: 40; from: 'white'; to: 'white' } }"));
        auto* text = qobject_cast<QQuickItem*>(scene.find(u"t"_s));
        const auto litColumns = [&scene] {
            const QImage shot = scene.grab();
            int lit = 0;
            for (int x = 0; x < shot.width(); ++x)
                for (int y = 0; y < 48; ++y)
                    if (qRed(shot.pixel(x, y)) > 128) {
                        lit = x;
                        break;
                    }
            return lit;
        };
        const qreal narrow = text->width();
        QVERIFY(litColumns() > 0);
        QVERIFY(litColumns() < narrow + 1);
        text->setProperty("text", u"Bonjour tout le monde"_s);
        QVERIFY(text->width() > narrow * 3);
        QVERIFY(litColumns() > narrow * 3);
    }

    void stepFiles()
    {
        QCOMPARE(QuizSteps::stepComponentName(u"vatregime"_s), u"QuizVatRegimeStep"_s);
        QCOMPARE(QuizSteps::stepComponentName(u"subsector"_s), u"QuizSubSectorStep"_s);
        for (const QString& step : QuizController::kSteps)
            QVERIFY2(!QuizSteps::stepComponentName(step).isEmpty(), qPrintable(step));
        for (const char16_t* step : { u"welcome", u"personal", u"contact", u"company", u"address", u"sector", u"fiduciary", u"recap" })
            QVERIFY2(!QuizSteps::stepUrl(QString::fromUtf16(step)).isEmpty(), qPrintable(QString::fromUtf16(step)));
        QVERIFY(QuizSteps::stepUrl(u"nope"_s).isEmpty());
    }

    // The page and each step of this part load without a QML warning, narrow and wide.
    void stepsLoadWithoutWarnings_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 390;
        QTest::newRow("desktop") << 1280;
    }
    void stepsLoadWithoutWarnings()
    {
        QFETCH(int, width);
        WarningCollector warnings;
        {
            auto s = scene(width, 844);
            QuizController* quiz = quizOf(*s);
            QVERIFY(quiz);
            QTRY_VERIFY(quiz->referenceLoaded());
            for (const char16_t* step : { u"personal", u"contact", u"company", u"address", u"sector", u"fiduciary", u"recap" }) {
                goTo(quiz, QString::fromUtf16(step));
                QCOMPARE(quiz->step(), QString::fromUtf16(step));
                QTRY_VERIFY(stepOf(*s) && stepOf(*s)->property("controller").value<QObject*>() == quiz);
            }
            QTest::qWait(600);
        }
        // Passing the counter step starts its logos, which come from the web front end, absent
        // here: a logo that cannot be fetched shows its fallback and is no fault of the page.
        QStringList unexpected = warnings.warnings();
        unexpected.removeIf([](const QString& warning) { return warning.contains("QQuickImage: "_L1) && isRefusedConnectionWarning(warning); });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // Enter with nothing focused runs the continue button; moving back slides in from above.
    void enterAndDirection()
    {
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        QCOMPARE(quiz->step(), u"welcome"_s);
        QTRY_VERIFY(quiz->enterAction().isCallable());
        press(*s, Qt::Key_Return);
        QCOMPARE(quiz->step(), u"personal"_s);
        QVERIFY(quiz->movingForward());
        QTRY_VERIFY(visibleItem(*s, u"quizEmoji"_s));
        quiz->goBack();
        QCOMPARE(quiz->step(), u"welcome"_s);
        QVERIFY(!quiz->movingForward());
        // The new step comes from above when moving back.
        QVERIFY(stepOf(*s)->y() <= 0);
        QTRY_VERIFY(!visibleItem(*s, u"quizEmoji"_s));
    }

    // Half way through a step change both steps show: the new one coming in from below and growing, the old one going
    // the same way in reverse, toward where the new one started, shrinking as it fades; the clock is moved by hand.
    void bothStepsShowHalfWay()
    {
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        QQuickItem* stage = findItem(s->root(), u"quizStage"_s);
        QVERIFY(stage);
        QTRY_VERIFY(quiz->enterAction().isCallable());
        QQuickItem* welcome = stepOf(*s);
        QTRY_COMPARE(welcome->opacity(), 1.0);

        TestMotion::SteppedClock clock;
        press(*s, Qt::Key_Return);
        QCOMPARE(quiz->step(), u"personal"_s);
        QQuickItem* personal = stepOf(*s);
        QVERIFY(personal != welcome);
        clock.advanceBy(250);
        QVERIFY2(personal->opacity() > 0.5 && personal->opacity() < 1 && personal->y() > 0 && personal->scale() < 1,
            qPrintable(u"new step: opacity %1, y %2, scale %3"_s.arg(personal->opacity()).arg(personal->y()).arg(personal->scale())));
        QVERIFY2(welcome->opacity() > 0.5 && welcome->opacity() < 1 && welcome->y() > 0 && welcome->scale() < 1,
            qPrintable(u"old step: opacity %1, y %2, scale %3"_s.arg(welcome->opacity()).arg(welcome->y()).arg(welcome->scale())));
        QPointer<QQuickItem> gone = welcome;
        clock.advanceBy(500);
        QCOMPARE(personal->opacity(), 1.0);
        QCOMPARE(personal->y(), 0.0);
        QTRY_VERIFY(gone.isNull());
    }

    // A step whose component does not exist shows the placeholder and still answers to Enter through the frame.
    void missingStepShowsPlaceholder()
    {
        WarningCollector warnings;
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        QTRY_VERIFY(quiz->referenceLoaded());
        goTo(quiz, u"greeting"_s);
        if (!QuizSteps::stepUrl(u"greeting"_s).isEmpty())
            QSKIP("the greeting step is built");
        QCOMPARE(stepOf(*s)->objectName(), u"quizPlaceholder"_s);
        QTRY_VERIFY(s->window().activeFocusItem() == s->find(u"quizRoot"_s));
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // The personal step: Enter in the first name moves the focus on, not the step; Continue on empty
    // names shows "Requis" under both and stays; a name of spaces is refused; Enter in the last name continues.
    void personalStep()
    {
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        goTo(quiz, u"personal"_s);
        QQuickItem* first = inputOf(visibleItem(*s, u"quizFirstName"_s));
        QVERIFY(first);
        QTRY_VERIFY(first->hasActiveFocus());
        press(*s, Qt::Key_Return);
        QCOMPARE(quiz->step(), u"personal"_s);
        QTRY_VERIFY(inputOf(visibleItem(*s, u"quizLastName"_s))->hasActiveFocus());
        press(*s, Qt::Key_Return);
        QCOMPARE(quiz->step(), u"personal"_s);
        QCOMPARE(findItems(s->window().contentItem(), u"quizInputError"_s).size() >= 2, true);
        QCOMPARE(visibleItem(*s, u"quizInputError"_s)->property("text").toString(), u"Requis"_s);
        typeText(*s, u"  "_s);
        QCOMPARE(quiz->data().lastName, u"  "_s);
        first->forceActiveFocus();
        typeText(*s, u"Camille"_s);
        QCOMPARE(quiz->data().firstName, u"Camille"_s);
        inputOf(visibleItem(*s, u"quizLastName"_s))->forceActiveFocus();
        press(*s, Qt::Key_Return);
        QCOMPARE(quiz->step(), u"personal"_s);
        typeText(*s, u"D"_s);
        press(*s, Qt::Key_Return);
        QCOMPARE(quiz->step(), u"contact"_s);
    }

    // The contact step's e-mail is forced to lower case (cursor at the end); the password starts
    // masked and its toggle reveals it.
    void contactInputs()
    {
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        goTo(quiz, u"contact"_s);
        QQuickItem* email = inputOf(visibleItem(*s, u"quizEmail"_s));
        QTRY_VERIFY(email->hasActiveFocus());
        typeText(*s, u"ab"_s);
        QTest::keyClick(&s->window(), Qt::Key_Left);
        typeText(*s, u"X"_s);
        QCOMPARE(email->property("text").toString(), u"axb"_s);
        QCOMPARE(email->property("cursorPosition").toInt(), 3);
        QCOMPARE(quiz->data().contactEmail, u"axb"_s);

        QQuickItem* password = visibleItem(*s, u"quizPassword"_s);
        QCOMPARE(inputOf(password)->property("echoMode").toInt(), 2); // TextInput.Password
        QQuickItem* toggle = findItem(password, u"quizInputToggle"_s);
        QTest::mouseClick(&s->window(), Qt::LeftButton, Qt::NoModifier, windowPoint(toggle));
        QCOMPARE(inputOf(password)->property("echoMode").toInt(), 0);

        // Continue with a 7-character password and another confirmation shows both errors.
        quiz->update(QVariantMap { { u"contactEmail"_s, u"a@b.c"_s }, { u"password"_s, u"1234567"_s }, { u"passwordConfirmation"_s, u"1234568"_s } });
        QTest::mouseClick(&s->window(), Qt::LeftButton, Qt::NoModifier, windowPoint(visibleItem(*s, u"quizContinue"_s)));
        QCOMPARE(quiz->step(), u"contact"_s);
        QStringList errors;
        for (QQuickItem* e : findItems(stepOf(*s), u"quizInputError"_s)) {
            if (e->isVisible())
                errors.append(e->property("text").toString());
        }
        QCOMPARE(errors, (QStringList { u"Min. 8 caractères"_s, u"Les mots de passe ne correspondent pas"_s }));
        quiz->update(QVariantMap { { u"password"_s, u"1234 678"_s }, { u"passwordConfirmation"_s, u"1234 678"_s } });
        QTest::mouseClick(&s->window(), Qt::LeftButton, Qt::NoModifier, windowPoint(visibleItem(*s, u"quizContinue"_s)));
        QCOMPARE(quiz->step(), u"greeting"_s);
    }

    // A value filled from outside replaces the field's text only while the field has no focus.
    void inputFollowsValueWhenNotFocused()
    {
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        goTo(quiz, u"company"_s);
        QQuickItem* name = inputOf(visibleItem(*s, u"quizCompanyName"_s));
        QTRY_VERIFY(name->hasActiveFocus());
        typeText(*s, u"Ate"_s);
        quiz->update(QVariantMap { { u"companyName"_s, u"Autre"_s } });
        QCOMPARE(name->property("text").toString(), u"Ate"_s);
        inputOf(visibleItem(*s, u"quizCompanyEmail"_s))->forceActiveFocus();
        QCOMPARE(name->property("text").toString(), u"Autre"_s);
    }

    // Filled by the VAT lookup: the company name is locked, not focused, and no legal-form caption shows.
    void companyLockedByLookup()
    {
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        quiz->update(QVariantMap { { u"viesLocked"_s, true }, { u"companyName"_s, u"Atelier"_s }, { u"selectedLegalFormId"_s, 1 } });
        goTo(quiz, u"company"_s);
        QQuickItem* field = visibleItem(*s, u"quizCompanyName"_s);
        QVERIFY(field->property("locked").toBool());
        QTest::qWait(200);
        QVERIFY(!inputOf(field)->hasActiveFocus());
        QVERIFY(inputOf(field)->property("readOnly").toBool());
        QVERIFY(!visibleItem(*s, u"quizLegalCaption"_s));
    }

    // The sector chat: spaces add nothing, the fixed reply comes once; with no category loaded the list says so.
    void sectorChat()
    {
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        QTRY_VERIFY(quiz->referenceLoaded());
        goTo(quiz, u"sector"_s);
        // Past the frame's focus return after a step change (150 ms), which a slow machine can delay.
        QTest::qWait(400);
        QQuickItem* input = inputOf(visibleItem(*s, u"sectorInput"_s));
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        typeText(*s, u"   "_s);
        press(*s, Qt::Key_Return);
        QVERIFY(quiz->data().sectorMessages.isEmpty());
        typeText(*s, u"coiffeuse"_s);
        press(*s, Qt::Key_Return);
        QTRY_COMPARE(quiz->data().sectorMessages.size(), 2);
        QTRY_VERIFY(input->hasActiveFocus());
        typeText(*s, u"à domicile"_s);
        press(*s, Qt::Key_Return);
        QTRY_COMPARE(quiz->data().sectorMessages.size(), 3);
        QCOMPARE(quiz->data().sectorMessages.at(0), u"user:coiffeuse"_s);
        QVERIFY(quiz->data().sectorMessages.at(1).startsWith(u"assistant:"_s));
        QCOMPARE(quiz->data().sectorMessages.at(2), u"user:à domicile"_s);
        QCOMPARE(input->property("text").toString(), QString());
        QCOMPARE(quiz->step(), u"sector"_s);
    }

    // The recap refuses to submit without the terms: the box turns red, nothing is sent.
    void recapNeedsTerms()
    {
        auto s = scene();
        QuizController* quiz = quizOf(*s);
        goTo(quiz, u"recap"_s);
        m_backend.clearRequests();
        QQuickItem* submit = visibleItem(*s, u"recapSubmit"_s);
        QTRY_VERIFY(submit);
        QTest::mouseClick(&s->window(), Qt::LeftButton, Qt::NoModifier, windowPoint(submit));
        QVERIFY(visibleItem(*s, u"recapTermsBox"_s)->property("error").toBool());
        QVERIFY(!quiz->submitting());
        QVERIFY(m_backend.requestsTo(u"*"_s, u"/api/mobile/register"_s).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(*s, u"recapTermsBox"_s)->property("error").toBool(), 3000);
    }
};

ORVANTIS_TEST_MAIN(TestQuizFrame)
#include "tst_quiz_frame.moc"
