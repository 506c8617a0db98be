/*
 * Checks the embedded flag SVGs and the code lookup in front of them, one data row per known code
 * where each asset is opened. The known code list drives the asset test, so it is first compared
 * with the resource folder itself. Each SVG is then rendered to a small image and judged by its
 * pixels. The remaining tests follow a raw code through normalising, the known check and the
 * source URL, which have to agree with each other.
 */
#include "test_env.h"
#include "ui/components/buttons/zv_country_flag.h"
#include "ui/components/display/zv_flags.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

/** The country flag assets: one valid SVG per known code, and the codes' normalisation. */
class TestUiDisplayFlags : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knownSetIsTheAssetFolder()
    {
        const QStringList& codes = ZvFlags::knownCodes();
        QCOMPARE(codes.size(), 255);
        // Going through a set exposes duplicates: one repeated code would leave 254 entries here
        // while the list still counted 255.
        QCOMPARE(QSet<QString>(codes.cbegin(), codes.cend()).size(), 255);
        for (const char* extra : { "en", "gb-eng", "gb-nir", "gb-sct", "gb-wls", "xk" })
            QVERIFY2(codes.contains(QString::fromLatin1(extra)), extra);
        QStringList files = QDir(u":/Orvantis/Ui/flags"_s).entryList(QDir::Files);
        // Drops the four characters of ".svg", so "be.svg" becomes "be".
        for (QString& file : files)
            file.chop(4);
        // The comparison is by position, so the known codes must be kept in plain QString order: a
        // new flag goes into its sorted place, not at the end.
        files.sort();
        QCOMPARE(files, codes);
    }

    void everyAssetIsAValidFlag_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : ZvFlags::knownCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyAssetIsAValidFlag()
    {
        QFETCH(QString, code);
        const QString path = u":/Orvantis/Ui/flags/"_s + code + u".svg"_s;
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        const QRectF box = renderer.viewBoxF();
        QVERIFY(box.width() > 0 && box.height() > 0);
        const qreal ratio = box.width() / box.height();
        QVERIFY2(ratio >= 0.8 && ratio <= 3.0, qPrintable(QString::number(ratio)));
        QImage image(90, 60, QImage::Format_ARGB32_Premultiplied);
        // Starting from full transparency makes each pixel the flag leaves uncovered show up as
        // alpha below 255 in the count below.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Without a target rectangle the drawing is stretched over the whole image, so a square
        // flag must cover all 90 by 60 pixels too.
        renderer.render(&painter);
        painter.end();
        // A flag fills its rectangle (the pennants of Nepal excepted) and is not a single colour.
        QSet<QRgb> colours;
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) < 255)
                    ++transparent;
                // Alpha is forced to opaque so that pixels differing in alpha alone count as one
                // colour.
                colours.insert(p | 0xFF000000);
            }
        }
        if (code != "np"_L1)
            QVERIFY2(transparent == 0, qPrintable(QString::number(transparent)));
        QVERIFY(colours.size() >= 2);
        // The small country flag finds the same asset (the language code "en" draws gb there).
        if (code != "en"_L1)
            QCOMPARE(ZvCountryFlags::source(code), QUrl(u"qrc"_s + path));
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("known");
        // "EN " is trimmed, lowered to "en" and then mapped to "gb", although "en" is a known code
        // with an asset of its own.
        QTest::newRow("en") << u"EN "_s << u"gb"_s << true;
        QTest::newRow("uk") << u"Uk"_s << u"gb"_s << true;
        QTest::newRow("el") << u"el"_s << u"gr"_s << true;
        QTest::newRow("plain") << u"\tbe\n"_s << u"be"_s << true;
        QTest::newRow("nation") << u"GB-WLS"_s << u"gb-wls"_s << true;
        // An unknown code comes back trimmed and lowered rather than emptied; it is the known
        // check that rejects it.
        QTest::newRow("unknown") << u"zz"_s << u"zz"_s << false;
        QTest::newRow("empty") << QString() << QString() << false;
        QTest::newRow("inner blank") << u"b e"_s << u"b e"_s << false;
    }
    void normalize()
    {
        QFETCH(QString, code);
        QFETCH(QString, normalized);
        QFETCH(bool, known);
        QCOMPARE(ZvFlags::normalize(code), normalized);
        QCOMPARE(ZvFlags::isKnown(normalized), known);
        // An unknown code must give an empty URL, never a path to an asset that does not exist.
        QCOMPARE(ZvFlags::source(normalized).isEmpty(), !known);
    }

    void knownIsCaseSensitive()
    {
        // The set holds normalised codes: callers normalise first.
        QVERIFY(!ZvFlags::isKnown(u"BE"_s));
        QVERIFY(ZvFlags::source(u"BE"_s).isEmpty());
        QCOMPARE(ZvFlags::source(u"be"_s), QUrl(u"qrc:/Orvantis/Ui/flags/be.svg"_s));
    }
};

ORVANTIS_TEST_MAIN(TestUiDisplayFlags)
#include "tst_ui_display_flags.moc"
