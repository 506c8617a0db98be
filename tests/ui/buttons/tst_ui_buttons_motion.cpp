/*
 * Drives the motion pieces of the button kit through small QML scenes and checks what they expose:
 * properties, sizes, levels and rendered pixels. Most tests pass a QML fragment to load(), which
 * wraps it in a root item and keeps the scene in m_scene, then reach objects by objectName through
 * find(). Changes that need time are polled with the QTRY macros, while a plain QCOMPARE right
 * after a load or a property change demands that the value is already there. Reduced motion and
 * the media resolver are shared by the whole process, so cleanup() puts both back between tests.
 * The dot levels and flag sources are also checked by direct calls, without a scene.
 */
#include "build_config.h"
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/buttons/zv_country_flag.h"
#include "ui/components/buttons/zv_frame_upkeep.h"
#include "ui/components/buttons/zv_loaders.h"
#include "ui/components/buttons/zv_motion.h"
#include "ui/theme/zv_tokens.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
QByteArray motionScene(const QByteArray& body)
{
    // The fragment lands directly inside the root Item, so a property it declares, such as
    // "starts" or "three", becomes a property of the root and is read through root(). The 400 ×
    // 200 size matches the scene built in load(), and the in-view tests count on it.
    return "import QtQuick\nimport Orvantis.Ui\nItem {\n width: 400; height: 200\n" + body + "\n}\n";
}
}

/** Count-up and animated values, the entrance reveal, the dot loaders and the country flag. */
class TestUiButtonsMotion : public QObject {
    Q_OBJECT

private:
    // Owns the loaded scene. Objects returned by load() and find() belong to it, so those pointers
    // are valid only until the next load() or cleanup().
    std::unique_ptr<QmlScene> m_scene;
    // Returns the root, or null after printing the QML errors, so that QVERIFY(load(...)) both
    // stops the test and leaves the reason in the log.
    QObject* load(const QByteArray& body)
    {
        m_scene = std::make_unique<QmlScene>(400, 200);
        if (!m_scene->load(motionScene(body))) {
            qWarning().noquote() << m_scene->errors().join(u'\n');
            return nullptr;
        }
        return m_scene->root();
    }
    QObject* find(const QString& name) const { return m_scene->find(name); }

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when one has failed or
    // returned early. The tests can therefore change the shared state without restoring it
    // themselves.
    void cleanup()
    {
        m_scene.reset();
        ZvMotion::instance()->setReduced(false);
        ZvMedia::setResolver({});
    }

    void countUpEndsOnTheExactFormattedValue()
    {
        QVERIFY(load("ZvCountUp { objectName: 'n'; value: 1234.5; duration: 200; format: (v) => v.toFixed(2) + ' €' }"));
        QObject* n = find(u"n"_s);
        // The count has to be seen running first; otherwise the wait for "not running" could
        // succeed before it had begun.
        QTRY_VERIFY(n->property("running").toBool());
        QTRY_VERIFY(!n->property("running").toBool());
        QCOMPARE(n->property("text").toString(), u"1234.50 €"_s);
        QCOMPARE(n->property("shownValue").toReal(), 1234.5);
    }

    void countUpContinuesFromTheValueShown()
    {
        // The handler records each value shown, so that a jump back is caught even if it lasts for
        // a single step.
        QVERIFY(load("ZvCountUp { objectName: 'n'; value: 100; duration: 400; property var seen: []; onShownValueChanged: seen.push(shownValue) }"));
        QObject* n = find(u"n"_s);
        QTRY_VERIFY(n->property("shownValue").toReal() > 40);
        const qreal atChange = n->property("shownValue").toReal();
        // Proves that the change below happens in mid-count. At 100 the first count would be over
        // and there would be nothing to continue from.
        QVERIFY(atChange < 100);
        // Marks where the values of the second count begin in the list. If the change came at 45,
        // the entries from this index on must all be 45 or more; a restart from 0 would record
        // smaller ones.
        const int before = int(n->property("seen").toList().size());
        n->setProperty("value", 250);
        QTRY_COMPARE(n->property("shownValue").toReal(), 250.0);
        const QVariantList seen = n->property("seen").toList();
        for (int i = before; i < seen.size(); ++i)
            QVERIFY2(seen.at(i).toReal() >= atChange, qPrintable(seen.at(i).toString()));
        QCOMPARE(n->property("text").toString(), u"250"_s);
    }

    // A count out of the window's view (below it, or scrolled out of a clipping view) is at its value at once.
    void countUpOutOfViewShowsItsValueAtOnce_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("counts");
        // The window is 200 high, so y 195 leaves the top of the text visible and y 260 leaves
        // nothing. In the Flickable rows y 140 would be inside the window, but the view clips at
        // 100; with contentY 100 the item moves up to 40 and is visible again.
        QTest::newRow("in view") << QByteArray("ZvCountUp { objectName: 'n'; y: 120; value: 500; duration: 5000 }") << true;
        QTest::newRow("partly in view") << QByteArray("ZvCountUp { objectName: 'n'; y: 195; value: 500; duration: 5000 }") << true;
        QTest::newRow("below the window") << QByteArray("ZvCountUp { objectName: 'n'; y: 260; value: 500; duration: 5000 }") << false;
        QTest::newRow("scrolled out of a view") << QByteArray("Flickable { width: 400; height: 100; clip: true; contentHeight: 1000\n"
                                                              " ZvCountUp { objectName: 'n'; y: 140; value: 500; duration: 5000 } }")
                                                << false;
        QTest::newRow("scrolled into a view") << QByteArray("Flickable { width: 400; height: 100; clip: true; contentHeight: 1000; contentY: 100\n"
                                                            " ZvCountUp { objectName: 'n'; y: 140; value: 500; duration: 5000 } }")
                                              << true;
    }
    void countUpOutOfViewShowsItsValueAtOnce()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, counts);
        QVERIFY(load(body));
        QObject* n = find(u"n"_s);
        QVERIFY(n);
        // Checks the premise of the row on its own, so a wrong visibility answer is told apart
        // from a wrong reaction to it.
        QCOMPARE(ZvMotion::inView(qobject_cast<QQuickItem*>(n)), counts);
        if (counts) {
            // The 5000 ms duration leaves ample time to catch the count under way, still below
            // 500.
            QTRY_VERIFY(n->property("running").toBool());
            QVERIFY(n->property("shownValue").toReal() < 500);
            return;
        }
        QTRY_COMPARE(n->property("text").toString(), u"500"_s);
        QVERIFY(!n->property("running").toBool());
        // A later value, still out of view, is shown at once too.
        n->setProperty("value", 750);
        // No waiting here: the new value has to be in the text by the time setProperty returns.
        QCOMPARE(n->property("text").toString(), u"750"_s);
        QVERIFY(!n->property("running").toBool());
    }

    void reducedMotionShowsTheEndAtOnce()
    {
        // Set before the load, so the scene is created with reduced motion already on.
        ZvMotion::instance()->setReduced(true);
        QVERIFY(load("Column { ZvCountUp { objectName: 'n'; value: 42; duration: 5000 }\n"
                     " ZvReveal { objectName: 'r'; delay: 5000; duration: 5000; Rectangle { width: 50; height: 20 } } }"));
        // With delays and durations of 5000 ms, comparisons made without waiting can only pass if
        // both the delay and the animation are skipped.
        QCOMPARE(find(u"n"_s)->property("text").toString(), u"42"_s);
        QObject* r = find(u"r"_s);
        QCOMPARE(r->property("progress").toReal(), 1.0);
        auto* holder = r->findChild<QQuickItem*>(u"zvRevealHolder"_s);
        QCOMPARE(holder->opacity(), 1.0);
    }

    void revealFadesInAndRises()
    {
        QVERIFY(load("ZvReveal { objectName: 'r'; delay: 50; duration: 200; offset: 8; Rectangle { width: 50; height: 20 } }"));
        auto* r = qobject_cast<QQuickItem*>(find(u"r"_s));
        // The reveal takes its implicit size from its content, even while that content is still
        // transparent, so a layout does not shift when it appears.
        QCOMPARE(r->implicitWidth(), 50.0);
        QCOMPARE(r->implicitHeight(), 20.0);
        auto* holder = r->findChild<QQuickItem*>(u"zvRevealHolder"_s);
        QCOMPARE(holder->opacity(), 0.0);
        QTRY_VERIFY(r->property("started").toBool());
        QTRY_COMPARE(r->property("progress").toReal(), 1.0);
        QCOMPARE(holder->opacity(), 1.0);
    }

    void revealRemovedBeforeItsDelayNeverStarts()
    {
        // The counter lives on the root, outside the Loader, so it can still be read after the
        // reveal has been destroyed.
        QVERIFY(load("property int starts: 0\n Loader { objectName: 'l'; sourceComponent: Component {"
                     " ZvReveal { delay: 100; onStartedChanged: starts++; Rectangle { width: 10; height: 10 } } } }"));
        // Unloading comes about 20 ms into the 100 ms delay; the 200 ms wait below then goes well
        // past the moment the reveal would have started.
        QTest::qWait(20);
        find(u"l"_s)->setProperty("active", false);
        QTest::qWait(200);
        QCOMPARE(m_scene->root()->property("starts").toInt(), 0);
    }

    // An animation started and stopped again while the QML animation timer's own stop waits in the event queue (here:
    // the first animation stopped, then the second started, and stopped by a call queued between the two) leaves the
    // timer running nothing, which keeps the window's animation clock going (with the threaded render loop, a frame
    // after every frame). With the frame upkeep in the window, the timer stops once the event loop has run those queued
    // calls, whether a frame comes or not (with the window hidden, none does); without it the fault stays, so the scene
    // is known to reproduce it.
    void idleAnimationTimerStops_data()
    {
        QTest::addColumn<bool>("upkeep");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("with the frame upkeep") << true << false;
        QTest::newRow("with the frame upkeep, no frame drawn") << true << true;
        QTest::newRow("without it: the fault") << false << false;
    }
    void idleAnimationTimerStops()
    {
        QFETCH(bool, upkeep);
        QFETCH(bool, hidden);
        QByteArray body = "Rectangle { id: box; width: 10; height: 10\n"
                          "    NumberAnimation on x { id: first; objectName: 'first'; from: 0; to: 100; duration: 100000 } }\n"
                          "NumberAnimation { id: second; objectName: 'second'; target: box; property: 'y'; from: 0; to: 100; duration: 100000 }";
        if (upkeep)
            body += "\nZvFrameUpkeep {}";
        QVERIFY(load(body));
        // The row without the upkeep ends with the timer still running idle, and that timer
        // outlives the scene. The guard stops it on each way out, including a failed check, so
        // later tests do not inherit it.
        const auto cleanTimer = qScopeGuard([] { ZvFrameUpkeep::stopIdleAnimationTimer(); });
        QObject* first = find(u"first"_s);
        QObject* second = find(u"second"_s);
        // Counts frames by the window's afterAnimating signal. It serves twice: to know that the
        // first animation has been advanced, and to show that the hidden window draws nothing.
        QSignalSpy frames(&m_scene->window(), &QQuickWindow::afterAnimating);
        // The first animation is on the timer once a frame has advanced it.
        QTRY_VERIFY(!frames.isEmpty());
        QVERIFY(first->property("running").toBool());
        QVERIFY(!ZvFrameUpkeep::animationTimerIdle());
        if (hidden)
            m_scene->window().hide();

        // The order of these three steps creates the case: this stop queues the timer's own stop,
        // the second animation's stop is queued behind it, and only then is the second animation
        // started. Starting it earlier would keep the timer in use.
        first->setProperty("running", false);
        QMetaObject::invokeMethod(
            second, [second] { second->setProperty("running", false); }, Qt::QueuedConnection);
        second->setProperty("running", true);
        QVERIFY(second->property("running").toBool());
        // The timer's queued stop, the queued stop of the second animation, then the timer's queued start.
        QCoreApplication::sendPostedEvents();
        // Confirms that the queued call was delivered and no animation of the scene runs any more,
        // so a timer still active from here on is an idle one.
        QVERIFY(!second->property("running").toBool());
        const qsizetype framesBefore = frames.size();
        // With the upkeep the check polls, which lets the event loop run; without it the idle
        // timer is expected immediately.
        if (upkeep)
            QTRY_VERIFY(!ZvFrameUpkeep::animationTimerIdle());
        else
            QVERIFY2(ZvFrameUpkeep::animationTimerIdle(), "the timer stopped by itself: Qt no longer leaves it running idle");
        // An unchanged frame count shows that the timer was stopped from the event loop and not by
        // a frame.
        if (hidden)
            QCOMPARE(frames.size(), framesBefore);
    }

    void stagger()
    {
        QVERIFY(load("property int three: ZvReveal.stagger(3)\n property int threeBy20: ZvReveal.stagger(3, 20)"));
        // Three steps give 120, which is 40 a step when none is passed; with a step of 20 the
        // result is 3 × 20 = 60.
        QCOMPARE(m_scene->root()->property("three").toInt(), 120);
        QCOMPARE(m_scene->root()->property("threeBy20").toInt(), 60);
    }

    void animatedValueFeedsItsContent()
    {
        QVERIFY(load("ZvAnimatedValue { id: a; objectName: 'a'; startValue: 10; target: 20; duration: 100\n"
                     " ZvLabel { objectName: 'label'; text: Math.round(a.value) } }"));
        QObject* a = find(u"a"_s);
        // Read straight after the load, before the animation has moved the value away from
        // startValue.
        QCOMPARE(a->property("value").toReal(), 10.0);
        QTRY_COMPARE(a->property("value").toReal(), 20.0);
        QCOMPARE(find(u"label"_s)->property("text").toString(), u"20"_s);
    }

    // The loop asks for phases above 1 on purpose: for the first dot 0.4 - 3 × 0.1143 + 1 =
    // 1.0571, which must wrap to 0.0571 and still give the full level.
    void kitDotsPeakInTurn()
    {
        // At 0.4 the fourth dot is at its largest and the first is on its way down.
        QCOMPARE(ZvDots::kitLevel(0.4, 3), 1.0);
        QVERIFY(ZvDots::kitLevel(0.41, 0) < ZvDots::kitLevel(0.4, 0));
        QVERIFY(ZvDots::kitLevel(0.4, 0) > 0 && ZvDots::kitLevel(0.4, 0) < 1);
        // Each dot's peak is 0.1143 of a cycle after the one before.
        for (int i = 0; i < 4; ++i)
            QVERIFY(qAbs(ZvDots::kitLevel(0.4 - (3 - i) * 0.1143 + 1, i) - 1.0) < 1e-9);
        QCOMPARE(ZvDots::kitLevel(0.0, 3), 0.0);
        QCOMPARE(ZvDots::kitColor(0).rgba(), 0xFF38BDF8u);
        QCOMPARE(ZvDots::kitColor(3).rgba(), 0xFFF97316u);
        // Scale 0.8 + 0.4 v, opacity 0.5 + 0.5 v at the peak.
        QVERIFY(load("ZvDotsLoader { objectName: 'd' }"));
        // Here each dot carries its spacing, the last one too: 4 × 19 = 76. The glass loader below
        // counts only the gaps between dots: 4 × 12 + 3 × 7 = 69.
        QCOMPARE(qobject_cast<QQuickItem*>(find(u"d"_s))->width(), 4 * (12.0 + 7));
    }

    void glassDotsRiseAndFallWithinACycle()
    {
        QCOMPARE(ZvDots::glassLevel(0, 0), 0.0);
        QCOMPARE(ZvDots::glassLevel(0.5, 0), 1.0);
        QVERIFY(qAbs(ZvDots::glassLevel(0.25, 0) - 0.5) < 1e-9);
        // The second dot peaks at 0.65, which is 0.15 after the first one's peak at 0.5.
        QVERIFY(qAbs(ZvDots::glassLevel(0.65, 1) - 1.0) < 1e-9);
        // A negative phase wraps into the cycle as well, so -0.3 is the same point as 0.7.
        QCOMPARE(ZvDots::glassLevel(-0.3, 0), ZvDots::glassLevel(0.7, 0));
        QCOMPARE(ZvDots::glassColor(0).rgba(), 0xFFFF2DAFu);
        QVERIFY(load("DotsLoader { objectName: 'd'; dotSize: 12; spacing: 7 }"));
        QCOMPARE(qobject_cast<QQuickItem*>(find(u"d"_s))->width(), 4 * 12.0 + 3 * 7);
    }

    void countryFlagSources_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("source");
        const QString web = QString::fromUtf8(ORVANTIS_WEB_BASE_URL);
        QTest::newRow("empty") << QString() << QString();
        // A code of spaces counts as no code: the source stays empty, without even the resolver's
        // prefix.
        QTest::newRow("blank") << u"   "_s << QString();
        QTest::newRow("unknown") << u"ZZ"_s << u"media:"_s + web + u"/images/flags/zz.svg"_s;
        // The slash and the question mark are percent-encoded, so a code stays a single file name
        // and cannot add a folder or a query to the address.
        QTest::newRow("one path segment") << u"a/b?c"_s << u"media:"_s + web + u"/images/flags/a%2Fb%3Fc.svg"_s;
    }
    void countryFlagSources()
    {
        QFETCH(QString, code);
        QFETCH(QString, source);
        ZvMedia::setResolver([](const QString& path) -> QString { return u"media:"_s + path; });
        QCOMPARE(ZvCountryFlags::source(code).toString(), source);
    }

    void countryFlagUsesTheAssets()
    {
        if (!QFile::exists(u":/Orvantis/Ui/flags/be.svg"_s))
            QSKIP("the flag assets are not in this build's resources");
        // Spaces are trimmed and the case is lowered before the lookup; the next line shows that
        // "EN" has its own mapping, to the gb flag.
        QCOMPARE(ZvCountryFlags::source(u" BE "_s), QUrl(u"qrc:/Orvantis/Ui/flags/be.svg"_s));
        QCOMPARE(ZvCountryFlags::source(u"EN"_s), QUrl(u"qrc:/Orvantis/Ui/flags/gb.svg"_s));
        QVERIFY(load("ZvCountryFlag { objectName: 'f'; code: ' BE ' }"));
        auto* f = qobject_cast<QQuickItem*>(find(u"f"_s));
        // The scene sets no size, so 16 × 12 is the flag's own default.
        QCOMPARE(f->width(), 16.0);
        QCOMPARE(f->height(), 12.0);
        QTRY_COMPARE(f->findChild<QObject*>(u"zvCountryFlagImage"_s)->property("status").toInt(), int(ZvRoundedImage::Ready));
    }

    void blankCountryFlagTakesNoSpace()
    {
        QVERIFY(load("Row { objectName: 'row'; ZvCountryFlag { code: '  ' } ZvCountryFlag { code: '' } }"));
        // The row sets no spacing, so width taken by either flag would show up in this sum.
        QCOMPARE(qobject_cast<QQuickItem*>(find(u"row"_s))->width(), 0.0);
    }

    void roundedImageCoversAndClipsItsCorners()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"wide.svg"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='10'><rect width='20' height='10' fill='#ff0000'/>"
                   "<rect x='20' width='20' height='10' fill='#0000ff'/></svg>");
        // Closing flushes the data to disk before the scene opens the file by its path.
        file.close();
        QVERIFY(load("Rectangle { color: 'white'; anchors.fill: parent\n ZvRoundedImage { objectName: 'img'; width: 40; height: 40; radius: 10; source: '"
            + QUrl::fromLocalFile(path).toEncoded() + "' } }"));
        QTRY_COMPARE(find(u"img"_s)->property("status").toInt(), int(ZvRoundedImage::Ready));
        // Grabbed only once the image is Ready. The 40 × 10 picture is scaled by 4 to 160 × 40 and
        // cropped to its middle 40, so the colour change falls at x 20, between the two points
        // sampled below.
        const QImage shot = m_scene->grab();
        // Scaled to cover 40 × 40 from the centre: the left half shows red, the right blue.
        QCOMPARE(QColor(shot.pixel(15, 20)).red(), 255);
        QCOMPARE(QColor(shot.pixel(25, 20)).blue(), 255);
        // The rounded corner is cut off.
        QCOMPARE(shot.pixel(1, 1), QColor(Qt::white).rgb());
    }

    // The source's suffix names the format it is read with; bytes that are not of that format are read by their
    // content, and what no reader takes is an error.
    void roundedImageReadsByItsSuffixThenByItsContent_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("status");
        QTest::newRow("a PNG named .png") << u"logo.png"_s << true << int(ZvRoundedImage::Ready);
        // The suffix points to the wrong format here, so Ready is reached only through the second
        // attempt, by content.
        QTest::newRow("a PNG named .jpg") << u"logo.jpg"_s << true << int(ZvRoundedImage::Ready);
        QTest::newRow("a PNG without a suffix") << u"logo"_s << true << int(ZvRoundedImage::Ready);
        QTest::newRow("text named .png") << u"notes.png"_s << false << int(ZvRoundedImage::Error);
    }
    void roundedImageReadsByItsSuffixThenByItsContent()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, picture);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (picture) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            // The format is given explicitly because the bytes must be PNG whatever the file is
            // called.
            QVERIFY(image.save(&file, "PNG"));
        } else {
            file.write("not a picture");
        }
        file.close();
        QVERIFY(load("ZvRoundedImage { objectName: 'img'; width: 8; height: 8; source: '" + QUrl::fromLocalFile(path).toEncoded() + "' }"));
        QTRY_COMPARE(find(u"img"_s)->property("status").toInt(), status);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// not in a header.
ORVANTIS_TEST_MAIN(TestUiButtonsMotion)
#include "tst_ui_buttons_motion.moc"
