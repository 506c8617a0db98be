#include "features/auth/auth_splash.h"
#include "test_env.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <numbers>

using namespace Qt::StringLiterals;

/** The splash screen's ring dashes, sizes and entry motion. */
class TestAuthSplash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ringDashes_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("dashes");
        QTest::newRow("12 wide: r 6, 6 segments") << 12.0 << 3;
        QTest::newRow("2 wide: one segment") << 2.0 << 1;
        QTest::newRow("1.9 wide: none") << 1.9 << 0;
        QTest::newRow("empty box") << 0.0 << 0;
        QTest::newRow("negative width") << -10.0 << 0;
        QTest::newRow("300 wide: 157 segments") << 300.0 << 79;
        QTest::newRow("not a number") << qQNaN() << 0;
        QTest::newRow("infinite") << qInf() << 0;
    }
    void ringDashes()
    {
        QFETCH(qreal, width);
        QFETCH(int, dashes);
        const QList<AuthRingArc> arcs = AuthRing::dashesFor(width);
        QCOMPARE(arcs.size(), dashes);
        // Dash i starts at 2i segments of 6 / r radians, each one segment long.
        for (int i = 0; i < arcs.size(); ++i) {
            QVERIFY(qFuzzyCompare(arcs.at(i).start + 1, 2 * i * 12 / width + 1));
            QVERIFY(qFuzzyCompare(arcs.at(i).span, 12 / width));
        }
    }

    // The dashed ring of 12 draws three dashes on the circle; the solid ring closes it.
    void ringPaintsWhatTheMathsSay()
    {
        auto render = [](bool dashed) {
            QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            AuthRing ring;
            ring.setSize(QSizeF(48, 48));
            ring.setColor(Qt::white);
            ring.setDashed(dashed);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            ring.paintCached(painter, ring.size(), 1);
            return image;
        };
        // The point of the circle at an angle, clockwise from the right-hand point.
        auto inkAt = [](const QImage& image, qreal angle) {
            const QPoint p(int(std::lround(24 + 23.5 * std::cos(angle) - 0.5)), int(std::lround(24 + 23.5 * std::sin(angle) - 0.5)));
            return qAlpha(image.pixel(p)) > 40;
        };
        const QImage solid = render(false);
        const QImage dashed = render(true);
        // r = 24: 25 segments of 0.25 rad; the middle of dash 0 is drawn, the middle of gap 1 is not.
        QVERIFY(inkAt(solid, 0.375));
        QVERIFY(inkAt(dashed, 0.125));
        QVERIFY(!inkAt(dashed, 0.375));
        QVERIFY(inkAt(dashed, 0.625));
    }

    void ringRepaintsOnlyOnChange()
    {
        AuthRing ring;
        QSignalSpy colour(&ring, &AuthRing::colorChanged);
        QSignalSpy dashed(&ring, &AuthRing::dashedChanged);
        ring.setColor(Qt::white);
        ring.setDashed(false);
        QCOMPARE(colour.size() + dashed.size(), 0);
        ring.setDashed(true);
        QCOMPARE(dashed.size(), 1);
    }

    void sizesFollowTheShorterSide_data()
    {
        QTest::addColumn<qreal>("side");
        QTest::addColumn<qreal>("logo");
        QTest::addColumn<qreal>("title");
        QTest::addColumn<qreal>("subtitle");
        QTest::newRow("400: lower limits") << 400.0 << 72.0 << 25.6 << 12.0;
        QTest::newRow("600: in between") << 600.0 << 84.0 << 30.0 << 13.2;
        QTest::newRow("1000: upper limits") << 1000.0 << 104.0 << 36.0 << 14.0;
    }
    void sizesFollowTheShorterSide()
    {
        QFETCH(qreal, side);
        QFETCH(qreal, logo);
        QFETCH(qreal, title);
        QFETCH(qreal, subtitle);
        QCOMPARE(AuthSplash::logoSide(side), logo);
        QCOMPARE(AuthSplash::titleSize(side), title);
        QCOMPARE(AuthSplash::subtitleSize(side), subtitle);
    }

    void entryMotion()
    {
        // The logo springs from 0.3 to 1 within the first 55 % and overshoots on the way.
        QCOMPARE(AuthSplash::logoScale(0), 0.3);
        QCOMPARE(AuthSplash::logoScale(0.55), 1.0);
        QCOMPARE(AuthSplash::logoScale(1), 1.0);
        qreal peak = 0;
        for (int i = 0; i <= 55; ++i)
            peak = std::max(peak, AuthSplash::logoScale(i / 100.0));
        QVERIFY(peak > 1.05);
        // The title's interval: nothing before 30 %, all of it from 60 %, rising in between.
        QCOMPARE(AuthSplash::easeOutInterval(0.2, 0.3, 0.6), 0.0);
        QCOMPARE(AuthSplash::easeOutInterval(0.6, 0.3, 0.6), 1.0);
        const qreal middle = AuthSplash::easeOutInterval(0.45, 0.3, 0.6);
        QVERIFY(middle > 0.5 && middle < 1);
    }
};

ORVANTIS_TEST_MAIN(TestAuthSplash)
#include "tst_auth_splash.moc"
