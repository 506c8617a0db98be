// Looks checked on the drawn pixels: the shadows the reading assistant's buttons, the agenda's selected segment and a
// legal text's boxes cast fall where they must and in their own colour, and a legal box's gradients follow their shape.

#include "qml_scene.h"
#include "test_env.h"
#include "test_motion.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace drawn_looks_cases {

const QByteArray kHeader = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Documents\nimport Orvantis.Calendar\nimport Orvantis.LegalPages\n";

// A page whose `look` (a key) and `tone` (a colour) a test changes; the piece at (40, 40) shows the tone under the key.
QByteArray switchingScene(const QByteArray& imports, const QByteArray& piece)
{
    return kHeader + imports + "Rectangle { id: page; width: 480; height: 320; color: 'white'; property string look: 'first'; property color tone: '#FF0000'\n"
        + "  Item { x: 40; y: 40; width: 400; height: 240\n" + piece + "\n  }\n}";
}

// The scene: a white page holding the piece at (40, 40).
QByteArray scene(const QByteArray& piece)
{
    return kHeader + "Rectangle { width: 480; height: 320; color: 'white'\n  Item { x: 40; y: 40; width: 400; height: 240\n" + piece + "\n  }\n}";
}

std::array<int, 3> channels(QRgb c)
{
    return { qRed(c), qGreen(c), qBlue(c) };
}

QString text(QRgb c)
{
    return QColor::fromRgb(c).name();
}

} // namespace drawn_looks_cases

using namespace drawn_looks_cases;

class TestDrawnLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Under the piece, where its shadow falls, the page is no longer its own colour but moved toward the shadow's:
    // most in the channel where the two differ most, and, for a coloured shadow, little in the one where they are close.
    void shadowsFallUnderThePiece_data()
    {
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QString>("target");
        // Where to look, as a fraction of the target's width and pixels below its bottom edge.
        QTest::addColumn<qreal>("along");
        QTest::addColumn<int>("below");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("shadow");
        QTest::newRow("reading assistant, violet button") << QByteArray("OcrGradientButton { objectName: 'target'; label: 'Parcourir' }") << u"target"_s << 0.5
                                                          << 8 << QColor(u"#FFFFFF"_s) << QColor(u"#DDD6FE"_s);
        QTest::newRow("reading assistant, green import button")
            << QByteArray("OcrGradientButton { objectName: 'target'; label: 'Confirmer'; colors: ['#22C55E', '#16A34A']; shadows: OcrLooks.greenShadow() }")
            << u"target"_s << 0.5 << 8 << QColor(u"#FFFFFF"_s) << QColor(u"#BBF7D0"_s);
        QTest::newRow("agenda, selected accent segment") << QByteArray("AgendaSegmented { labels: ['Jour', 'Semaine']; accent: true; index: 0 }")
                                                         << u"agendaSegment0"_s << 0.5 << 2 << QColor(u"#F1F5F9"_s) << QColor(u"#6366F1"_s);
        QTest::newRow("agenda, selected plain segment") << QByteArray("AgendaSegmented { labels: ['Jour', 'Semaine']; index: 0 }") << u"agendaSegment0"_s << 0.5
                                                        << 2 << QColor(u"#F1F5F9"_s) << QColor(u"#0F172A"_s);
        QTest::newRow("legal text, box with two shadows")
            << QByteArray("LegalArticleView { width: 400; html: \"<div style='height:60px;margin:0 40px;background:#ffffff;"
                          "box-shadow:0 10px 15px rgba(79,70,229,.35), 0 2px 4px rgba(15,23,42,.2)'></div>\" }\n"
                          "Item { objectName: 'box'; x: 40; width: 320; height: 60 }")
            << u"box"_s << 0.5 << 8 << QColor(u"#FFFFFF"_s) << QColor(u"#4F46E5"_s);
    }
    void shadowsFallUnderThePiece()
    {
        QFETCH(QByteArray, piece);
        QFETCH(QString, target);
        QFETCH(qreal, along);
        QFETCH(int, below);
        QFETCH(QColor, background);
        QFETCH(QColor, shadow);
        QmlScene s(480, 320);
        QVERIFY2(s.load(scene(piece)), qPrintable(s.errors().join(u'\n')));
        QQuickItem* item = findItem(s.root(), target);
        QVERIFY(item);
        QTRY_VERIFY(item->width() > 0 && item->height() > 0);
        const QPointF at = item->mapToScene(QPointF(item->width() * along, item->height() + below));
        // Drawn once everything has come in.
        QTRY_VERIFY2(s.grab().pixel(at.toPoint()) != background.rgb(), "nothing drawn under the piece");
        const QRgb seen = s.grab().pixel(at.toPoint());
        const auto page = channels(background.rgb());
        const auto cast = channels(shadow.rgb());
        const auto pixel = channels(seen);
        int widest = 0;
        int closest = 0;
        for (int i = 1; i < 3; ++i) {
            if (std::abs(page[i] - cast[i]) > std::abs(page[widest] - cast[widest]))
                widest = i;
            if (std::abs(page[i] - cast[i]) < std::abs(page[closest] - cast[closest]))
                closest = i;
        }
        const auto moved = [&](int i) { return (pixel[i] - page[i]) * (cast[i] > page[i] ? 1 : -1); };
        const QByteArray what
            = qPrintable(u"%1 at %2,%3 on %4, a shadow of %5"_s.arg(text(seen)).arg(at.x()).arg(at.y()).arg(background.name(), shadow.name()));
        QVERIFY2(moved(widest) >= 3, what.constData());
        const bool coloured = std::abs(page[widest] - cast[widest]) - std::abs(page[closest] - cast[closest]) > 60;
        if (coloured)
            QVERIFY2(moved(closest) * 2 < moved(widest), what.constData());
    }

    // The assistant's button under the pointer takes its hover gradient and rises by 2 px, deeper shadows with it; a
    // disabled one casts none and dims its content to half.
    void gradientButtonHoverAndDisabled()
    {
        QmlScene s(480, 320);
        QVERIFY2(s.load(scene("OcrGradientButton { objectName: 'button'; label: 'Parcourir' }\n"
                              "OcrGradientButton { objectName: 'off'; y: 100; label: 'Continuer'; actionEnabled: false }")),
            qPrintable(s.errors().join(u'\n')));
        QQuickItem* button = findItem(s.root(), u"button"_s);
        QQuickItem* face = findItem(button, u"ocrButtonFace"_s);
        QQuickItem* hoverGradient = findItem(button, u"ocrButtonHoverGradient"_s);
        QVERIFY(face && hoverGradient);
        QCOMPARE(face->y(), 0.0);
        const auto shadowAlpha = [](QQuickItem* owner) {
            qreal most = 0;
            for (QQuickItem* shadow : findItems(owner, u"ocrButtonShadow"_s))
                most = std::max(most, qreal(shadow->property("color").value<QColor>().alphaF()));
            return most;
        };
        QTRY_COMPARE_WITH_TIMEOUT(qRound(shadowAlpha(button) * 100), 50, 5000);
        QTest::mouseMove(&s.window(), windowPoint(button));
        QTRY_COMPARE(face->y(), -2.0);
        QTRY_COMPARE(hoverGradient->opacity(), 1.0);
        QTRY_COMPARE(qRound(shadowAlpha(button) * 100), 70);

        QQuickItem* off = findItem(s.root(), u"off"_s);
        QVERIFY(!off->isEnabled());
        QCOMPARE(shadowAlpha(off), 0.0);
        QCOMPARE(findItem(off, u"ocrButtonContent"_s)->opacity(), 0.5);
    }

    // A fill the pieces draw from the top left to the bottom right corner changes down a side as well as across, and in
    // a square box is alike at the other two corners.
    void diagonalFills_data()
    {
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QString>("target");
        QTest::newRow("settings gradient icon") << QByteArray("SettingsGradientIcon { objectName: 'target'; size: 80; icon: null }") << u"target"_s;
        QTest::newRow("shop avatar") << QByteArray("ShopAvatar { objectName: 'target' }") << u"target"_s;
        QTest::newRow("messenger, ticket avatar") << QByteArray(
            "ConversationAvatar { objectName: 'target'; conversation: ({ name: 'Support', isTicket: true }); size: 80 }")
                                                  << u"target"_s;
        QTest::newRow("mail settings, card header tile")
            << QByteArray("SmtpCardHeader { width: 400; title: 'Serveur'; icon: null; startColor: '#FF06B6D4'; endColor: '#FF2563EB' }") << u"smtpCardTile"_s;
        QTest::newRow("bank card picture") << QByteArray("BankCardVisual { objectName: 'target'; width: 80; height: 80; brand: 'visa' }") << u"target"_s;
        QTest::newRow("reports, chosen range") << QByteArray(
            "ReportRangeSegment { value: 'year'; options: [{ value: 'month', label: 'Mois' }, { value: 'year', label: '          ' }] }")
                                               << u"reportRangeFill_year"_s;
    }
    void diagonalFills()
    {
        QFETCH(QByteArray, piece);
        QFETCH(QString, target);
        QmlScene s(480, 320);
        QVERIFY2(s.load(kHeader + "import Orvantis.Settings\nimport Orvantis.Messenger\nimport Orvantis.Reports\n" + scene(piece).mid(kHeader.size())),
            qPrintable(s.errors().join(u'\n')));
        QQuickItem* item = findItem(s.root(), target);
        QVERIFY(item);
        const auto at
            = [&](const QImage& shot, qreal fx, qreal fy) { return shot.pixel(item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint()); };
        QTRY_VERIFY(at(s.grab(), 0.3, 0.3) != qRgb(255, 255, 255));
        const QImage shot = s.grab();
        const QRgb topLeft = at(shot, 0.3, 0.3), bottomLeft = at(shot, 0.3, 0.7), topRight = at(shot, 0.7, 0.3);
        const bool square = qAbs(item->width() - item->height()) < 1;
        QVERIFY2(topLeft != bottomLeft && topLeft != topRight
                && (!square || (qAbs(qRed(topRight) - qRed(bottomLeft)) <= 2 && qAbs(qBlue(topRight) - qBlue(bottomLeft)) <= 2)),
            qPrintable(u"top left %1, bottom left %2, top right %3"_s.arg(text(topLeft), text(bottomLeft), text(topRight))));
    }

    // Half way through a change of key, a cross-fading piece shows the old look and the new one together, and only the
    // new one once the change is over; the clock is moved by hand.
    void crossFadesShowBothLooksHalfWay_data()
    {
        QTest::addColumn<QByteArray>("imports");
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<int>("duration");
        QTest::newRow("dashboard tile dialog, a section's control")
            << QByteArray("import Orvantis.Dashboard\n")
            << QByteArray("DashboardTileDialogSection { title: 'Affichage'; fadeKey: page.look\n"
                          "  Rectangle { objectName: 'shown'; width: 160; height: 60; color: page.tone } }")
            << 200;
        QTest::newRow("kit cross-fade, sliding and growing in") << QByteArray()
                                                                << QByteArray("ZvCrossFade { key: page.look; duration: 500; enterShift: 4; enterScale: 0.97\n"
                                                                              "  Rectangle { objectName: 'shown'; width: 160; height: 60; color: page.tone } }")
                                                                << 500;
    }
    void crossFadesShowBothLooksHalfWay()
    {
        QFETCH(QByteArray, imports);
        QFETCH(QByteArray, piece);
        QFETCH(int, duration);
        QmlScene s(480, 320);
        QVERIFY2(s.load(switchingScene(imports, piece)), qPrintable(s.errors().join(u'\n')));
        QQuickItem* shown = findItem(s.root(), u"shown"_s);
        QVERIFY(shown);
        const auto centre = [&] { return s.grab().pixel(shown->mapToScene(QPointF(shown->width() / 2, shown->height() / 2)).toPoint()); };
        QTRY_COMPARE(centre(), qRgb(255, 0, 0));

        TestMotion::SteppedClock clock;
        s.root()->setProperty("tone", QColor(u"#0000FF"_s));
        s.root()->setProperty("look", u"second"_s);
        clock.advanceBy(duration / 2);
        const QRgb halfWay = centre();
        QVERIFY2(qRed(halfWay) >= 16 && qBlue(halfWay) >= 16, qPrintable(u"half way: %1"_s.arg(text(halfWay))));
        clock.advanceBy(duration);
        QCOMPARE(centre(), qRgb(0, 0, 255));
    }

    // An angled gradient changes along both sides of its box; a radial one is alike at the four corners and other at
    // the centre.
    void legalGradientsFollowTheirShape_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("radial");
        QTest::newRow("45deg") << u"linear-gradient(45deg, #ff0000, #0000ff)"_s << false;
        QTest::newRow("radial") << u"radial-gradient(circle, #ffff00, #0000ff)"_s << true;
    }
    void legalGradientsFollowTheirShape()
    {
        QFETCH(QString, background);
        QFETCH(bool, radial);
        QmlScene s(480, 320);
        QVERIFY2(s.load(scene("LegalArticleView { width: 400; html: \"<div style='height:120px;background:" + background.toUtf8() + "'></div>\" }")),
            qPrintable(s.errors().join(u'\n')));
        const auto pixel = [&](const QImage& shot, int x, int y) { return shot.pixel(40 + x, 40 + y); };
        QTRY_VERIFY(pixel(s.grab(), 4, 4) != qRgb(255, 255, 255));
        const QImage shot = s.grab();
        const QRgb centre = pixel(shot, 200, 60);
        if (radial) {
            // Past the radius every corner takes the last colour.
            const QRgb topLeft = pixel(shot, 4, 4), topRight = pixel(shot, 395, 4), bottomLeft = pixel(shot, 4, 115);
            QVERIFY2(topLeft == topRight && topLeft == bottomLeft && centre != topLeft,
                qPrintable(u"corners %1 %2 %3, centre %4"_s.arg(text(topLeft), text(topRight), text(bottomLeft), text(centre))));
        } else {
            // Inside the run of the colours (the corners of a wide box lie past its ends), across and down.
            const QRgb top = pixel(shot, 100, 4), topFurther = pixel(shot, 300, 4), bottom = pixel(shot, 100, 115);
            QVERIFY2(top != topFurther && top != bottom, qPrintable(u"top %1 then %2, below it %3"_s.arg(text(top), text(topFurther), text(bottom))));
        }
    }
};

ORVANTIS_TEST_MAIN(TestDrawnLooks)
#include "tst_drawn_looks.moc"
