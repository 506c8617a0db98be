/*
 * Loads a ZvAuthScaffold in windows of chosen sizes and checks where its parts end up. A test
 * gives the scaffold's properties as QML text, load() wraps and shows them, part() finds items by
 * object name and sceneRect() puts them in one coordinate system. The scene in m_scene owns these
 * items, so a pointer from part() is good until the next load() or cleanup(). The two picture
 * tests fill m_scene themselves, one of them because its image provider must be registered before
 * the QML is loaded.
 */
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/auth/zv_auth_kit.h"

#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Gives a plain picture for every request, and keeps the size each was asked at: one request is one decode.
class CountingImageProvider : public QQuickImageProvider {
public:
    CountingImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }
    QImage requestImage(const QString&, QSize* size, const QSize& requestedSize) override
    {
        requested.append(requestedSize);
        // An image without a source size asks with an invalid QSize; the picture then comes out at
        // 1400 by 1400, as if that were its own size.
        QImage image(requestedSize.isValid() ? requestedSize : QSize(1400, 1400), QImage::Format_RGB32);
        image.fill(Qt::darkMagenta);
        *size = image.size();
        return image;
    }
    QList<QSize> requested;
};

} // namespace

/** The signed-out scaffold by window width: cover panel, wordmark or header, card width and margins, scrolling, corner. */
class TestUiAuthScaffold : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QmlScene> m_scene;

    // Puts `properties` and then `form` into the scaffold's body as raw QML, so both must be valid
    // there. On a QML error it logs the messages and returns null, which is why callers wrap it in
    // QVERIFY. The default form sets a height but no width, leaving the width to the card.
    QQuickItem* load(int width, int height, const QByteArray& properties, const QByteArray& form = "Rectangle { height: 200; color: 'transparent' }")
    {
        m_scene = std::make_unique<QmlScene>(width, height);
        const QByteArray qml = "import QtQuick\nimport Orvantis.Ui\nZvAuthScaffold {\n objectName: 's'\n coverImage: 'assets/brand/auth_cover.jpg'\n"
            + properties + "\n " + form + "\n}\n";
        if (!m_scene->load(qml)) {
            qWarning().noquote() << m_scene->errors().join(u'\n');
            return nullptr;
        }
        return m_scene->root();
    }
    // Searches at any depth below the root and gives null when no item has that name.
    QQuickItem* part(const QString& name) const { return m_scene->root()->findChild<QQuickItem*>(name); }
    QRectF sceneRect(QQuickItem* item) const { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

private Q_SLOTS:
    // Runs after each data row as well, so a row never starts with the window of the one before.
    void cleanup() { m_scene.reset(); }

    void coverOnlyOnDesktopWhenAsked_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("showCover");
        QTest::addColumn<bool>("cover");
        QTest::addColumn<qreal>("sidePadding");
        // This row and the next lie on the two sides of the width from which the cover may show.
        QTest::newRow("1024 with cover") << 1024 << true << true << 20.0;
        QTest::newRow("1023 with cover") << 1023 << true << false << 20.0;
        QTest::newRow("1440 without cover") << 1440 << false << false << 20.0;
        QTest::newRow("375 with cover") << 375 << true << false << 16.0;
        QTest::newRow("768 with cover") << 768 << true << false << 20.0;
    }
    void coverOnlyOnDesktopWhenAsked()
    {
        QFETCH(int, width);
        QFETCH(bool, showCover);
        QFETCH(bool, cover);
        QFETCH(qreal, sidePadding);
        QVERIFY(load(width, 800, "showCover: " + QByteArray(showCover ? "true" : "false") + "\n coverTitle: 'Titre'\n coverChips: ['Un', 'Deux']"));
        QQuickItem* panel = part(u"authScaffoldCover"_s);
        QCOMPARE(panel->isVisible(), cover);
        // The C++ rule and the loaded scaffold must agree, so the same expectation is put to both.
        QCOMPARE(ZvAuthKit::coverShown(width, showCover), cover);
        // The wordmark stands above the card only without the cover panel.
        QCOMPARE(part(u"authScaffoldWordmark"_s)->isVisible(), !cover);
        // The window is split 23 to 17 between cover and form. At 1024 with the cover the form
        // gets 435.2, the card 435.2 - 40 = 395.2, centred at 1024 - 217.6 = 806.4. At 1440
        // without it the form has the whole width, and the card stops at 448, centred at 720.
        const qreal formArea = cover ? width * 17.0 / 40 : width;
        if (cover)
            QCOMPARE(panel->width(), width * 23.0 / 40);
        const QRectF card = sceneRect(part(u"authScaffoldCard"_s));
        QCOMPARE(card.width(), std::min(448.0, formArea - 2 * sidePadding));
        // Centred in the form's area.
        QCOMPARE(card.center().x(), width - formArea / 2);
    }

    void coverPanelShowsItsTexts()
    {
        QVERIFY(load(1280, 800, "showCover: true\n coverKicker: 'Pour vous'\n coverTitle: 'Titre'\n coverSubtitle: ''\n coverChips: ['Un', 'Deux', 'Trois']"));
        QQuickItem* panel = part(u"authScaffoldCover"_s);
        // The text property itself must hold capitals; a font setting that only draws capitals
        // would leave it as given and fail here.
        QCOMPARE(panel->findChild<QQuickItem*>(u"authCoverKicker"_s)->property("text").toString(), u"POUR VOUS"_s);
        QVERIFY(panel->findChild<QQuickItem*>(u"authCoverTitle"_s)->isVisible());
        // The subtitle was given as an empty string: its item still exists but is hidden.
        QVERIFY(!panel->findChild<QQuickItem*>(u"authCoverSubtitle"_s)->isVisible());
        QVERIFY(panel->findChild<QQuickItem*>(u"authCoverWordmark"_s)->isVisible());
        QTRY_COMPARE(panel->findChild<QQuickItem*>(u"authCoverImage"_s)->property("status").toInt(), 1); // Image.Ready
    }

    // The cover is decoded once, at the laid-out panel's size: not first at a size taken while the panel had no height.
    void coverIsDecodedOnceAtThePanelsSize()
    {
        m_scene = std::make_unique<QmlScene>(1280, 800);
        auto* provider = new CountingImageProvider; // the engine owns it
        m_scene->engine().addImageProvider(u"counted"_s, provider);
        QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.Ui\nZvAuthScaffold {\n coverImage: 'image://counted/cover'\n showCover: true\n"
                               " Rectangle { height: 200; color: 'transparent' }\n}\n"),
            qPrintable(m_scene->errors().join(u'\n')));
        QTRY_COMPARE(part(u"authCoverImage"_s)->property("status").toInt(), 1); // Image.Ready
        // Comparing the whole list checks the number of requests along with the size: a second
        // decode would add an entry. The panel is 1280 * 23 / 40 = 736 wide and 800 high.
        QCOMPARE(provider->requested, QList<QSize> { ZvAuthKit::coverDecodeSize(1280 * 23.0 / 40, 800) });
        // Pins the size to plain numbers, since the line above takes its expectation from
        // coverDecodeSize() and would follow a change there.
        QCOMPARE(provider->requested.first(), QSize(1024, 1024));
    }

    // A bundled picture is read by the engine's asset reader at the size asked, filled as a crop and never beyond the
    // picture's own; one not bundled fails; a URL outside the bundle is left to Qt Quick's reader.
    void bundledPicturesReadAtTheSizeAsked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("read");
        // The cover is square, so filling 300 by 200 without distortion takes the larger scale,
        // 300 / 1400, and gives 300 by 300.
        QTest::newRow("the cover for a wide panel") << u"assets/brand/auth_cover.jpg"_s << QSize(300, 200) << QSize(300, 300);
        QTest::newRow("the cover at its own size") << u"assets/brand/auth_cover.jpg"_s << QSize() << QSize(1400, 1400);
        QTest::newRow("asked larger than the cover") << u"assets/brand/auth_cover.jpg"_s << QSize(2000, 2000) << QSize(1400, 1400);
        // An invalid size in the last column stands for a picture that must fail to load.
        QTest::newRow("not bundled") << u"assets/brand/none.jpg"_s << QSize(300, 300) << QSize();
    }
    void bundledPicturesReadAtTheSizeAsked()
    {
        QFETCH(QString, path);
        QFETCH(QSize, asked);
        QFETCH(QSize, read);
        const QUrl url = ZvAuthKit::pictureUrl(ZvAuthKit::assetUrl(path));
        QCOMPARE(url.scheme(), u"image"_s);
        m_scene = std::make_unique<QmlScene>(400, 400);
        QByteArray size;
        // With no size asked, sourceSize is left out of the QML altogether and the picture is read
        // at its own size.
        if (asked.isValid())
            size = "sourceSize: Qt.size(" + QByteArray::number(asked.width()) + ", " + QByteArray::number(asked.height()) + ")";
        QVERIFY2(m_scene->load("import QtQuick\nImage { source: '" + url.toEncoded() + "'; " + size + " }"), qPrintable(m_scene->errors().join(u'\n')));
        QQuickItem* image = m_scene->root();
        // Image.Ready, Image.Error
        QTRY_COMPARE(image->property("status").toInt(), read.isValid() ? 1 : 3);
        // The item is given no width or height, and its implicit size tells how large the picture
        // was read.
        if (read.isValid())
            QCOMPARE(QSize(image->implicitWidth(), image->implicitHeight()), read);
        const QUrl outside(u"https://example.test/cover.jpg"_s);
        QCOMPARE(ZvAuthKit::pictureUrl(outside), outside);
    }

    void headerReplacesTheWordmark_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("mobile") << 390;
        QTest::newRow("desktop") << 1280;
    }
    void headerReplacesTheWordmark()
    {
        QFETCH(int, width);
        QVERIFY(load(width, 800, "header: Rectangle { objectName: 'outsideHeader'; height: 60; color: 'transparent' }"));
        QVERIFY(!part(u"authScaffoldWordmark"_s)->isVisible());
        QQuickItem* header = part(u"outsideHeader"_s);
        QVERIFY(header);
        QVERIFY(header->isVisible());
        // Both rectangles are in scene coordinates, so they compare although the two items have
        // different parents.
        QVERIFY(sceneRect(header).bottom() <= sceneRect(part(u"authScaffoldCard"_s)).top());
    }

    void cardHoldsTheFormInItsPaddingAndTheFooterBelow()
    {
        QVERIFY(load(800, 800, "cardPadding: 32\n footer: Rectangle { objectName: 'below'; height: 20; color: 'transparent' }",
            "Rectangle { objectName: 'form'; height: 120; color: 'transparent' }"));
        const QRectF card = sceneRect(part(u"authScaffoldCard"_s));
        const QRectF form = sceneRect(part(u"form"_s));
        // The padding of 32 counts on both sides: the form is 64 narrower than the card, and the
        // card is 120 + 64 = 184 high. The footer lies outside the card, 16 below it.
        QCOMPARE(form.left(), card.left() + 32);
        QCOMPARE(form.width(), card.width() - 64);
        QCOMPARE(card.height(), 120.0 + 64);
        QCOMPARE(sceneRect(part(u"below"_s)).top(), card.bottom() + 16);
    }

    void longFormScrollsOnASmallWindow()
    {
        QVERIFY(load(375, 600, "", "Rectangle { objectName: 'form'; height: 900; color: 'transparent' }"));
        auto* flick = part(u"authScaffoldFlick"_s);
        QVERIFY(flick->property("contentHeight").toReal() > flick->height());
        QCOMPARE(sceneRect(part(u"authScaffoldCard"_s)).left(), 16.0);
        // It says it scrolls, and scrolled to its end the card ends inside the window.
        QVERIFY(part(u"authScaffoldScrollBar"_s));
        QVERIFY(part(u"authScaffoldScrollBar"_s)->isVisible());
        // The furthest a Flickable scrolls is its content height less its own height; there the
        // bottom of the content meets the bottom of the view.
        flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        QVERIFY(sceneRect(part(u"authScaffoldCard"_s)).bottom() <= 600);
        // A short form is centred vertically instead, without a bar.
        QVERIFY(load(375, 900, ""));
        // The second load() destroyed the first scene, so the old pointer must not be used and the
        // item is looked up again.
        flick = part(u"authScaffoldFlick"_s);
        // Content exactly as high as the view leaves nothing to scroll, even though the form is
        // just 200 high in a window of 900.
        QCOMPARE(flick->property("contentHeight").toReal(), flick->height());
        QVERIFY(!part(u"authScaffoldScrollBar"_s)->isVisible());
    }

    void cornerSits24FromTheBottomRight()
    {
        QVERIFY(load(1280, 800, "showCover: true\n corner: Rectangle { objectName: 'fab'; width: 56; height: 56 }"));
        const QRectF fab = sceneRect(part(u"fab"_s));
        // Measured from the window's edges, not the card's: the 56 wide item spans 1200 to 1256
        // across and 720 to 776 down.
        QCOMPARE(fab.right(), 1280.0 - 24);
        QCOMPARE(fab.bottom(), 800.0 - 24);
    }
};

ORVANTIS_TEST_MAIN(TestUiAuthScaffold)
#include "tst_ui_auth_scaffold.moc"
