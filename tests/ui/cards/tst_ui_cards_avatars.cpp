/*
 * Checks avatars on two levels: style and address helpers are called directly with tables of
 * values, while ZvAvatar items are loaded from QML text into a DisplayScene and their named parts
 * are read back. A slot ending in _data fills the rows, and the slot of the same name fetches one
 * row per run. Qt Test calls init and cleanup around each row, so a row starts with a new scene
 * and also fails when that scene gathered an unexpected warning. The media resolver outlives the
 * scene, so cleanup has to clear it.
 */
#include "../display/display_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/cards/zv_avatar.h"
#include "ui/theme/zv_tokens.h"

#include <QBuffer>
#include <QImage>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

/** Avatars: initials, name colours, looks, status dot, and which picture addresses are loaded. */
class TestUiCardsAvatars : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;
    // Looks inside the item whose objectName is 'a', so a snippet has to give its avatar that
    // name. The tests use the result straight away, which is why the load is verified first.
    QQuickItem* part(const char* name) const { return m_ui->itemIn(u"a"_s, QString::fromLatin1(name)); }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    // The order matters: QVERIFY2 returns from the function when it fails, so the resolver and the
    // scene are dealt with before it, and the warnings are copied out before reset() destroys the
    // scene.
    void cleanup()
    {
        ZvMedia::setResolver({});
        // A picture that fails to load is reported by the image itself; that is the expected path.
        QStringList warnings = m_ui->warnings();
        // Both conditions must hold, so a refused connection reported by something else, or a
        // picture that fails for another reason, still fails the test.
        warnings.removeIf([](const QString& w) { return w.contains(u"QML Image: "_s) && isRefusedConnectionWarning(w); });
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("empty") << QString() << u"?"_s;
        QTest::newRow("only spaces") << u"   "_s << u"?"_s;
        QTest::newRow("two lower-case words") << u"marie dupont"_s << u"MD"_s;
        QTest::newRow("several spaces between") << u"  jean    claude  "_s << u"JC"_s;
        QTest::newRow("later words ignored") << u"Anne Marie Louise"_s << u"AM"_s;
        QTest::newRow("one word") << u"orvantis"_s << u"OR"_s;
        QTest::newRow("one letter") << u"a"_s << u"A"_s;
    }
    void initials()
    {
        QFETCH(QString, name);
        QTEST(ZvAvatarStyle::initialsOf(name), "initials");
    }

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("colour");
        // This grey is not in the palette of eight. A hash of 0 would pick index 0, the green
        // 0xFF10B981, so the empty name is a case of its own.
        QTest::newRow("empty") << QString() << QRgb(0xFF9CA3AF);
        QTest::newRow("a is 97, index 1") << u"a"_s << QRgb(0xFF3B82F6);
        // "ab": 97 × 31 + 98 = 3105, index 1; "b": 98, index 2.
        QTest::newRow("ab") << u"ab"_s << QRgb(0xFF3B82F6);
        QTest::newRow("b") << u"b"_s << QRgb(0xFF6366F1);
    }
    void colours()
    {
        QFETCH(QString, name);
        QFETCH(QRgb, colour);
        QCOMPARE(ZvAvatarStyle::colorFor(name), argb(colour));
    }

    void colourOfALongNameKeeps31Bits()
    {
        // Computed by hand with the mask applied after every step.
        const QString name = u"Société Générale de Belgique"_s;
        quint64 h = 0;
        for (QChar c : name)
            h = (h * 31 + c.unicode()) % (quint64(1) << 31);
        // The order is part of the rule, since the hash picks by position: index 1 is the colour
        // the rows above expect for a (97 % 8 = 1), index 2 the one for b (98 % 8 = 2).
        static constexpr QRgb palette[] = { 0xFF10B981, 0xFF3B82F6, 0xFF6366F1, 0xFFEC4899, 0xFFEF4444, 0xFFF97316, 0xFFA855F7, 0xFF06B6D4 };
        QCOMPARE(ZvAvatarStyle::colorFor(name), argb(palette[h % 8]));
    }

    void qmlHelpers()
    {
        // undefined and null can reach the helpers from QML when a name has no value; they must
        // act as an empty name, giving the grey and the question mark.
        QVERIFY(m_ui->load("property color c: ZvAvatar.colorFor('a')\n property string i: ZvAvatar.initialsOf('marie dupont')\n"
                           " property color none: ZvAvatar.colorFor(undefined)\n property string q: ZvAvatar.initialsOf(null)"));
        QObject* root = m_ui->scene().root();
        QCOMPARE(root->property("c").value<QColor>(), argb(0xFF3B82F6));
        QCOMPARE(root->property("i").toString(), u"MD"_s);
        QCOMPARE(root->property("none").value<QColor>(), argb(0xFF9CA3AF));
        QCOMPARE(root->property("q").toString(), u"?"_s);
    }

    void looks_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("gradient");
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QRgb>("text");
        // The fill of 0 is a filler: looks() compares the fill only when the gradient is hidden.
        QTest::newRow("default gradient") << QByteArray() << false << true << QRgb(0) << QRgb(0xFFFFFFFF);
        QTest::newRow("background wins over a gradient")
            << QByteArray("background: '#FF10B981'; gradient: ZvGradients.linear(['red', 'blue'])") << false << false << QRgb(0xFF10B981) << QRgb(0xFFFFFFFF);
        // The three fields rank muted, then background, then gradient; here all are set, and muted
        // decides both the fill and the text colour.
        QTest::newRow("muted ignores background and gradient, light")
            << QByteArray("muted: true; background: '#FF10B981'; gradient: ZvGradients.linear(['red', 'blue'])") << false << false << QRgb(0xFFF3F4F6)
            << QRgb(0xFF6B7280);
        QTest::newRow("muted, dark") << QByteArray("muted: true") << true << false << QRgb(0xFF1E293B) << QRgb(0xFFCBD5E1);
    }
    void looks()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, dark);
        QFETCH(bool, gradient);
        QFETCH(QRgb, fill);
        QFETCH(QRgb, text);
        m_ui->setDark(dark);
        QVERIFY(m_ui->load("ZvAvatar { objectName: 'a'; name: 'Marie Dupont'; size: 40; " + fields + " }"));
        QCOMPARE(part("avatarGradient")->isVisible(), gradient);
        QCOMPARE(part("avatarFill")->isVisible(), !gradient);
        if (!gradient)
            QCOMPARE(colorOf(part("avatarFill")), argb(fill));
        QCOMPARE(colorOf(part("avatarInitials")), argb(text));
        QCOMPARE(part("avatarInitials")->property("text").toString(), u"MD"_s);
    }

    void statusDot_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<qreal>("dot");
        QTest::newRow("24") << 24 << false << 8.0;
        QTest::newRow("40") << 40 << false << 12.0;
        QTest::newRow("64") << 64 << false << 14.0;
        QTest::newRow("64 ringed") << 64 << true << 14.0;
    }
    void statusDot()
    {
        QFETCH(int, size);
        QFETCH(bool, ring);
        QFETCH(qreal, dot);
        QVERIFY(m_ui->load("ZvAvatar { objectName: 'a'; name: 'x'; statusColor: '#FF10B981'; size: " + QByteArray::number(size)
            + "; ring: " + (ring ? "true" : "false") + " }"));
        QQuickItem* status = part("avatarStatus");
        QVERIFY(status->isVisible());
        QCOMPARE(status->width(), dot);
        // One pixel beyond the bottom-right edges of the avatar, or of its ring.
        const qreal edge = size + (ring ? 2 : 0) + 1;
        // For size 64 the edge is 65, so a dot of 14 starts at 51; with the ring it is 64 + 2 + 1
        // = 67 and the dot starts at 53.
        QCOMPARE(status->x() + status->width(), edge);
        QCOMPARE(status->y() + status->height(), edge);
        QCOMPARE(part("avatarRing")->isVisible(), ring);
    }

    void squareCorners()
    {
        QVERIFY(m_ui->load("ZvAvatar { objectName: 'a'; name: 'x'; size: 50; square: true; ring: true }"));
        QCOMPARE(part("avatarGradient")->property("radius").toReal(), 14.0);
        QCOMPARE(part("avatarRing")->property("radius").toReal(), 16.0);
    }

    void remoteAddresses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("resolved path") << u"/media/u/1.png"_s << u"https://media.example.be/media/u/1.png"_s;
        QTest::newRow("https") << u"https://cdn.example.be/a.png"_s << u"https://cdn.example.be/a.png"_s;
        // The scheme is matched whatever its case, and QUrl writes it back in lower case.
        QTest::newRow("http upper case") << u"HTTP://cdn.example.be/a.png"_s << u"http://cdn.example.be/a.png"_s;
        QTest::newRow("file") << u"file:///etc/passwd"_s << QString();
        QTest::newRow("resource") << u"qrc:/secret.png"_s << QString();
        QTest::newRow("data") << u"data:image/png;base64,AAAA"_s << QString();
        QTest::newRow("ftp") << u"ftp://example.be/a.png"_s << QString();
    }
    void remoteAddresses()
    {
        QFETCH(QString, path);
        // Paths that start with a slash get a host; others come back unchanged, so the full
        // addresses in the rows meet the scheme check as written.
        ZvMedia::setResolver([](const QString& p) -> QString { return p.startsWith(u'/') ? u"https://media.example.be"_s + p : p; });
        QTEST(ZvRemoteImages::source(path).toString(), "address");
    }

    void otherSchemesAreNotLoaded()
    {
        // A local picture that would load: the avatar must not ask for it.
        QTemporaryDir dir;
        const QString file = dir.filePath(u"face.png"_s);
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file));
        QVERIFY(m_ui->load("ZvAvatar { objectName: 'a'; name: 'Marie Dupont'; imageUrl: '" + QUrl::fromLocalFile(file).toString().toUtf8() + "' }"));
        QQuickItem* picture = part("avatarPicture");
        QCOMPARE(picture->property("source").toUrl(), QUrl());
        // Status 0 is Image.Null: no source is set, which differs from a load that was tried and
        // failed.
        QCOMPARE(picture->property("status").toInt(), 0);
        QVERIFY(!picture->isVisible());
        QVERIFY(part("avatarInitials")->isVisible());
    }

    void failedPictureLeavesTheInitials()
    {
        // Nothing listens on port 9 of the loopback: the load fails.
        QVERIFY(m_ui->load("ZvAvatar { objectName: 'a'; name: 'Marie Dupont'; imageUrl: 'http://127.0.0.1:9/missing.png' }"));
        QQuickItem* picture = part("avatarPicture");
        QCOMPARE(picture->property("source").toUrl(), QUrl(u"http://127.0.0.1:9/missing.png"_s));
        // Status 3 is Image.Error. The failure arrives through the event loop, so it is waited for
        // before the fallback is checked.
        QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 3, 5000);
        QVERIFY(!picture->isVisible());
        QVERIFY(part("avatarInitials")->isVisible());
        QCOMPARE(part("avatarInitials")->property("text").toString(), u"MD"_s);
    }

    void assetPictureIsUsedAsItIs()
    {
        // image wins over imageUrl, and it accepts the qrc scheme that remoteAddresses expects to
        // be refused for a remote path.
        QVERIFY(m_ui->load("ZvAvatar { objectName: 'a'; name: 'x'; image: 'qrc:/Orvantis/Ui/flags/be.svg'; imageUrl: 'https://x.example/a.png' }"));
        QCOMPARE(part("avatarPicture")->property("source").toUrl(), QUrl(u"qrc:/Orvantis/Ui/flags/be.svg"_s));
    }

    // The same picture in several avatars (one member in a list, a card and a leaderboard), of one size or several, is
    // asked of the server once.
    void onePictureIsFetchedOnce()
    {
        StandInBackend backend;
        QVERIFY(backend.start() > 0);
        QImage face(96, 96, QImage::Format_ARGB32);
        face.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && face.save(&buffer, "PNG"));
        backend.serveFile(u"/storage/avatars/marie.png"_s, png, "image/png");
        const QByteArray url = backend.origin().toUtf8() + "/storage/avatars/marie.png";
        QByteArray body = "Column {\n";
        // Seven avatars in five sizes: 40 occurs three times, so the picture is asked for both at
        // a repeated size and at new ones.
        const QList<int> sizes { 40, 28, 32, 40, 36, 24, 40 };
        for (qsizetype i = 0; i < sizes.size(); ++i)
            body += " ZvAvatar { objectName: 'a" + QByteArray::number(i) + "'; name: 'Marie'; size: " + QByteArray::number(sizes.at(i)) + "; imageUrl: '" + url
                + "' }\n";
        QVERIFY(m_ui->load(body + "}"));
        // Each picture must reach status 1, Image.Ready, before the requests are counted; counting
        // earlier could miss one still to come. The avatars are named a0 to a6, so part(), which
        // looks in 'a', is of no use here.
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            QQuickItem* picture = m_ui->itemIn(u"a"_s + QString::number(i), u"avatarPicture"_s);
            QVERIFY(picture);
            QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
        }
        QCOMPARE(backend.requestsTo(u"GET"_s, u"/storage/avatars/marie.png"_s).size(), 1);
    }

    // A picture is decoded to cover twice the avatar's size, not at its own (a logo of a thousand pixels in every row of a
    // list would hold megabytes each).
    void pictureIsDecodedAtTheAvatarsSize()
    {
        QVERIFY(m_ui->load("ZvAvatar { objectName: 'a'; name: 'x'; size: 32; image: 'qrc:/Orvantis/Ui/flags/be.svg' }"));
        QQuickItem* picture = part("avatarPicture");
        QTRY_COMPARE(picture->property("status").toInt(), 1);
        const QSizeF decoded(picture->implicitWidth(), picture->implicitHeight());
        // The implicit size follows the loaded picture, not the size it is drawn at. The shorter
        // side has to be 2 x 32 = 64 to cover the square; the longer one depends on the picture's
        // shape, so it gets just an upper limit.
        QCOMPARE(std::min(decoded.width(), decoded.height()), 64.0);
        QVERIFY2(std::max(decoded.width(), decoded.height()) < 128, qPrintable(u"%1 x %2"_s.arg(decoded.width()).arg(decoded.height())));
    }
};

ORVANTIS_TEST_MAIN(TestUiCardsAvatars)
#include "tst_ui_cards_avatars.moc"
