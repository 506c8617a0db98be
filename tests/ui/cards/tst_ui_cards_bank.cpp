/*
 * Checks bank cards, their grid, logos and the drifting light by loading QML text into a
 * DisplayScene and reading geometry, text and colours back from named parts; the vector test and
 * the drift position are plain static calls. Values such as balance and share are pasted into the
 * QML source, which is why their columns hold byte arrays. Each row runs between init and cleanup,
 * which set up and drop the scene. Both also switch the shared ZvMotion instance, so reduced
 * motion is on during these tests and off again afterwards.
 */
#include "../display/display_scene.h"
#include "ui/components/buttons/zv_motion.h"
#include "ui/components/cards/zv_avatar.h"
#include "ui/components/cards/zv_bank_card.h"

using namespace Qt::StringLiterals;

/** Bank cards: balance tint, share bar, count badge, accent, grid, logo addresses and the drifting light. */
class TestUiCardsBank : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;
    QQuickItem* part(const char* name) const { return m_ui->itemIn(u"c"_s, QString::fromLatin1(name)); }

private Q_SLOTS:
    void init()
    {
        // Widths, texts and colours are compared straight after the load, so motion is reduced
        // before the scene exists and nothing is caught halfway.
        ZvMotion::instance()->setReduced(true);
        m_ui = std::make_unique<DisplayScene>();
    }
    void cleanup()
    {
        // Put back first, because a failing QVERIFY2 below returns at once and would leave the
        // setting on for whatever runs next.
        ZvMotion::instance()->setReduced(false);
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void balanceTint_data()
    {
        QTest::addColumn<QByteArray>("balance");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("just below 0") << QByteArray("-0.01") << QRgb(0xFFFECACA);
        QTest::newRow("0") << QByteArray("0") << QRgb(0xFFFFFFFF);
        QTest::newRow("positive") << QByteArray("1250") << QRgb(0xFFFFFFFF);
    }
    void balanceTint()
    {
        QFETCH(QByteArray, balance);
        QFETCH(QRgb, colour);
        QVERIFY(m_ui->load("ZvBankCard { objectName: 'c'; width: 240; bankName: 'Banque'; balance: " + balance + " }"));
        QCOMPARE(colorOf(part("bankCardBalance")), argb(colour));
    }

    void share_data()
    {
        QTest::addColumn<QByteArray>("share");
        QTest::addColumn<qreal>("fill");
        QTest::addColumn<QString>("text");
        QTest::newRow("above 100") << QByteArray("130") << 1.0 << u"100 % de la trésorerie"_s;
        // The bar and its text part ways here: the fill keeps 0.125 exactly while the text rounds
        // 12.5 up to 13. Outside 0 to 100 both are clamped, so 130 fills the track and reads 100.
        QTest::newRow("half rounds up") << QByteArray("12.5") << 0.125 << u"13 % de la trésorerie"_s;
        QTest::newRow("below 0") << QByteArray("-5") << 0.0 << u"0 % de la trésorerie"_s;
    }
    void share()
    {
        QFETCH(QByteArray, share);
        QFETCH(qreal, fill);
        QVERIFY(m_ui->load("ZvBankCard { objectName: 'c'; width: 240; share: " + share + " }"));
        QQuickItem* track = part("bankCardShareTrack");
        QVERIFY(track->isVisible());
        QCOMPARE(part("bankCardShareFill")->width(), track->width() * fill);
        QTEST(part("bankCardShareText")->property("text").toString(), "text");
    }

    void noShareNoBar()
    {
        // A share left out differs from a negative one: -5 shows the track with an empty fill,
        // while here the track itself is hidden.
        QVERIFY(m_ui->load("ZvBankCard { objectName: 'c'; width: 240 }"));
        QVERIFY(!part("bankCardShareTrack")->isVisible());
    }

    void countBadgeAndAccent_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<QRgb>("accent");
        QTest::newRow("count 0") << QByteArray("count: 0; color: '#FF059669'") << false << QRgb(0xFF059669);
        QTest::newRow("count 3") << QByteArray("count: 3; color: '#FF059669'") << true << QRgb(0xFF059669);
        QTest::newRow("highlighted ignores the colour") << QByteArray("count: 3; color: '#FF059669'; highlighted: true") << true << QRgb(0xFF4F46E5);
    }
    void countBadgeAndAccent()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, badge);
        QFETCH(QRgb, accent);
        QVERIFY(m_ui->load("ZvBankCard { objectName: 'c'; width: 240; " + fields + " }"));
        QCOMPARE(part("bankCardCount")->isVisible(), badge);
        // The hidden badge still holds the text 0, so an empty text is not what hides it.
        QCOMPARE(part("bankCardCountText")->property("text").toString(), badge ? u"3"_s : u"0"_s);
        QCOMPARE(colorOf(part("bankCardCountText")), argb(accent));
        const QColor shadow = colorOf(part("bankCardShadow"));
        // QColor::rgb() drops the alpha, so the shadow's translucency does not count, just its
        // red, green and blue.
        QCOMPARE(shadow.rgb(), argb(accent).rgb());
    }

    void grid_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lastRowCards");
        QTest::newRow("800 wide") << 800 << 2 << 3;
        // Seven cards at two per row give 2 + 2 + 2 + 1; at 800 they go four per row, 4 + 3.
        QTest::newRow("700 wide") << 700 << 4 << 1;
    }
    void grid()
    {
        QFETCH(int, width);
        QFETCH(int, rows);
        QFETCH(int, lastRowCards);
        QByteArrayList cards;
        for (int i = 0; i < 7; ++i)
            cards << "ZvBankCard { bankName: 'B" + QByteArray::number(i) + "'" + (i == 2 ? "; share: 40" : "") + " }";
        QVERIFY(m_ui->load("ZvBankCardsGrid { objectName: 'g'; width: " + QByteArray::number(width) + "; cards: [" + cards.join(',') + "] }", width, 900));
        QCOMPARE(m_ui->item(u"g"_s)->property("rowCount").toInt(), rows);
        QVERIFY(m_ui->item(u"bankGridRow"_s + QString::number(rows - 1)));
        QVERIFY(!m_ui->item(u"bankGridRow"_s + QString::number(rows)));
        QQuickItem* last = m_ui->item(u"bankGridRow"_s + QString::number(rows - 1));
        QCOMPARE(last->childItems().size(), lastRowCards);
        const int perRow = width >= 710 ? 4 : 2;
        // Gaps of 12 lie between the cards: (800 - 3 x 12) / 4 = 191, and (700 - 12) / 2 = 344.
        const qreal cell = (width - (perRow - 1) * 12.0) / perRow;
        QQuickItem* first = m_ui->item(u"bankGridRow0"_s)->childItems().first();
        QCOMPARE(first->width(), cell);
        // The card with a share bar makes its whole row taller.
        QQuickItem* row0 = m_ui->item(u"bankGridRow0"_s);
        // Card 2 is the one with a share. Four per row put it in row 0, where its height is the
        // measure; two per row put it in row 1, so the cards of row 0 are compared with the row's
        // own height.
        const qreal tallest = row0->childItems().at(perRow == 4 ? 2 : 0)->height();
        for (QQuickItem* card : row0->childItems())
            QCOMPARE(card->height(), perRow == 4 ? tallest : row0->height());
    }

    void logoAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("vector");
        QTest::newRow("upper-case svg with a query") << u"https://cdn.example.be/kbc.SVG?v=2"_s << true;
        QTest::newRow("png") << u"https://cdn.example.be/kbc.png"_s << false;
        // The suffix is looked for in the path, whatever its case, so .svg in the query does not
        // count.
        QTest::newRow("svg only in the query") << u"https://cdn.example.be/logo?f=.svg"_s << false;
    }
    void logoAddresses()
    {
        QFETCH(QString, url);
        QTEST(ZvRemoteImages::isVector(QUrl(url)), "vector");
    }

    void logoFallback_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("local file") << u"file:///tmp/logo.png"_s;
    }
    void logoFallback()
    {
        QFETCH(QString, url);
        QVERIFY(m_ui->load("ZvBankLogo { objectName: 'c'; logoUrl: '" + url.toUtf8() + "' }"));
        QVERIFY(part("bankLogoFallback")->isVisible());
        QCOMPARE(part("bankLogoImage")->property("source").toUrl(), QUrl());
    }

    void circleTint_data()
    {
        QTest::addColumn<QByteArray>("colour");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("white fill, vector") << QByteArray("white") << u"https://x.example/l.svg"_s << false;
        QTest::newRow("purple fill, vector") << QByteArray("#FF5902A9") << u"https://x.example/l.svg"_s << true;
        // Tinting needs both a coloured fill and a vector logo; this row lacks the second, the
        // white one lacks the first.
        QTest::newRow("purple fill, raster") << QByteArray("#FF5902A9") << u"https://x.example/l.png"_s << false;
    }
    void circleTint()
    {
        QFETCH(QByteArray, colour);
        QFETCH(QString, logo);
        QVERIFY(m_ui->load("ZvBankCircle { objectName: 'c'; color: '" + colour + "'; logoPath: '" + logo.toUtf8() + "' }"));
        QTEST(m_ui->item(u"c"_s)->property("tinted").toBool(), "tinted");
    }

    void circleWithoutLogoShowsTheBuilding()
    {
        QVERIFY(m_ui->load("ZvBankCircle { objectName: 'c' }"));
        QVERIFY(part("bankCircleFallback")->isVisible());
    }

    void driftSweepsBackAndForth_data()
    {
        QTest::addColumn<qreal>("phase");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<qreal>("value");
        QTest::newRow("start at the phase") << 0.33 << qint64(0) << 0.33;
        QTest::newRow("forwards first") << 0.5 << qint64(2250) << 0.75;
        // A sweep takes 9000 ms, so 0.5 moves on by 1 to 1.5; past 1 the light turns, and 2 - 1.5
        // = 0.5. After 18000 ms it has gone there and back, a full round.
        QTest::newRow("back after the end") << 0.5 << qint64(9000) << 0.5;
        QTest::newRow("at 0 again") << 0.0 << qint64(18000) << 0.0;
        QTest::newRow("turns at 1") << 0.0 << qint64(9000) << 1.0;
    }
    void driftSweepsBackAndForth()
    {
        QFETCH(qreal, phase);
        QFETCH(qint64, elapsed);
        QFETCH(qreal, value);
        // An absolute tolerance is used because QCOMPARE on floating-point numbers is relative,
        // which is no use against the expected 0.0.
        QVERIFY(qAbs(ZvDriftClock::valueAt(phase, elapsed) - value) < 1e-9);
    }
};

ORVANTIS_TEST_MAIN(TestUiCardsBank)
#include "tst_ui_cards_bank.moc"
