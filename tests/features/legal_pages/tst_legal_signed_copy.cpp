// The signed copy: a real PDF read back by Qt PDF (its pages and texts), the backend's copy in the browser, and the
// signature pad's export that goes into it.
#include "features/legal_pages/legal_signed_copy.h"
#include "features/legal_pages/signature_pad.h"
#include "recording_notifier.h"
#include "test_env.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace SignedCopyTest {

LegalAcceptance acceptance()
{
    LegalAcceptance record;
    record.userId = 2;
    record.shopId = 1;
    record.version = u"2026-11-02T09:30:00.000Z"_s;
    record.versionDate = QDateTime(QDate(2026, 11, 2), QTime(9, 30), QTimeZone::utc());
    record.acceptedAt = QDateTime(QDate(2026, 12, 3), QTime(14, 5), QTimeZone::utc());
    record.fullName = u"Lucas <Peeters> & Fils"_s;
    record.userAgent = u"Orvantis windows"_s;
    return record;
}

LegalDocument document(const QString& title, int paragraphs)
{
    LegalDocument doc;
    doc.type = u"terms_of_service"_s;
    doc.title = title;
    for (int i = 0; i < paragraphs; ++i)
        doc.content += u"<h2>Article %1</h2><p>L'utilisateur accepte les présentes conditions, article %1, sans réserve aucune.</p>"_s.arg(i + 1);
    return doc;
}

/** The text of every page of the PDF, in order. */
QStringList pages(const QByteArray& pdf)
{
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument reader;
    reader.load(&buffer);
    QStringList out;
    for (int i = 0; i < reader.pageCount(); ++i)
        out.append(reader.getAllText(i).text());
    return out;
}

/** The page of the PDF drawn at the writer's resolution (96 dots an inch: a CSS pixel a pixel). */
QImage pageImage(const QByteArray& pdf, int page)
{
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument reader;
    reader.load(&buffer);
    const QImage drawn = reader.render(page, (reader.pagePointSize(page) * 96.0 / 72.0).toSize());
    // What the page leaves transparent is the paper's white.
    QImage paper(drawn.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, drawn);
    return paper;
}

bool near(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) <= 3 && std::abs(qGreen(pixel) - colour.green()) <= 3 && std::abs(qBlue(pixel) - colour.blue()) <= 3;
}

/** The smallest rectangle holding every pixel of the colour; empty when there is none. */
QRect areaOf(const QImage& image, const QColor& colour)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (near(line[x], colour))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

}

class TestLegalSignedCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A page for the signature, then each document from a page of its own (a long one over several).
    void pageCount_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("no document") << -1 << -1 << 1 << 1;
        QTest::newRow("two short documents") << 2 << 2 << 3 << 3;
        QTest::newRow("a long document") << 200 << -1 << 4 << 30;
    }
    void pageCount()
    {
        using namespace SignedCopyTest;
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QList<LegalDocument> documents;
        if (first >= 0)
            documents.append(document(u"Conditions générales d'utilisation"_s, first));
        if (second >= 0)
            documents.append(document(u"Conditions générales de vente"_s, second));
        const QByteArray pdf = renderSignedCopyPdf(acceptance(), documents, u"lucas.peeters@orvantis.test"_s);
        QVERIFY(pdf.startsWith("%PDF"));
        const QStringList text = pages(pdf);
        QVERIFY2(text.size() >= minimum && text.size() <= maximum, qPrintable(QString::number(text.size())));
        QVERIFY(text.first().contains(u"Lucas <Peeters> & Fils"_s));
        QVERIFY(text.first().contains(u"lucas.peeters@orvantis.test"_s));
        QVERIFY(text.first().contains(u"#1"_s)); // the shop row
        QVERIFY(text.first().contains(u"Orvantis windows"_s));
        if (first >= 0)
            QVERIFY(text.at(1).startsWith(u"Conditions générales d'utilisation"_s));
        if (second >= 0)
            QVERIFY(text.last().contains(u"Conditions générales de vente"_s));
    }

    void withoutShopNorDevice()
    {
        LegalAcceptance record = SignedCopyTest::acceptance();
        record.shopId.reset();
        record.userAgent.reset();
        record.versionDate.reset();
        const QString first = SignedCopyTest::pages(renderSignedCopyPdf(record, {}, QString())).first();
        QVERIFY(!first.contains(u"Entreprise"_s));
        QVERIFY(!first.contains(u"Appareil"_s));
        QVERIFY(first.contains(u"version du -"_s));
    }

    // The legal texts' highlight and warning boxes keep their stylesheet's look in the PDF: their background, a 3 px
    // left border of their colour, the right corners rounded; two boxes in a row stay two.
    void boxesAreDrawnAsTheStylesheetSays_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<int>("boxes");
        const QColor highlight(0xfa, 0xf5, 0xff);
        const QColor violet(0x7c, 0x3a, 0xed);
        QTest::newRow("highlight box") << u"<p>Avant.</p><div class=\"highlight-box\"><p>Vos données restent les vôtres.</p></div><p>Après.</p>"_s << highlight
                                       << violet << 1;
        QTest::newRow("warning box among other classes")
            << u"<div class='note warning-box large'><p>Attention :</p><ul><li>un délai de 30 jours</li></ul></div>"_s << QColor(0xff, 0xfb, 0xeb)
            << QColor(0xf5, 0x9e, 0x0b) << 1;
        QTest::newRow("two boxes in a row") << u"<div class=highlight-box>Un</div><div class=highlight-box>Deux</div>"_s << highlight << violet << 2;
        QTest::newRow("a warning in a highlight box") << u"<div class=highlight-box><p>Dehors</p><div class=warning-box>Dedans</div></div>"_s
                                                      << QColor(0xff, 0xfb, 0xeb) << QColor(0xf5, 0x9e, 0x0b) << 1;
    }
    void boxesAreDrawnAsTheStylesheetSays()
    {
        using namespace SignedCopyTest;
        QFETCH(QString, content);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        QFETCH(int, boxes);
        LegalDocument doc = document(u"CGU"_s, 0);
        doc.content = content;
        const QByteArray pdf = renderSignedCopyPdf(acceptance(), { doc }, QString());
        const QImage image = pageImage(pdf, 1);
        const QRect area = areaOf(image, background);
        QVERIFY2(area.width() > image.width() / 2 && area.height() > 30,
            qPrintable(u"background at %1,%2 %3 × %4"_s.arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
        // Down the left border: its colour 3 px wide left of the background, in as many runs as there are boxes.
        int runs = 0;
        bool inRun = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const bool bar = near(image.pixel(area.left() - 2, y), border);
            runs += bar && !inRun;
            inRun = bar;
        }
        QCOMPARE(runs, boxes);
        QVERIFY(near(image.pixel(area.left() - 3, area.top() + 2), border));
        QVERIFY(!near(image.pixel(area.left() - 5, area.top() + 2), border));
        // The right corners rounded, the left ones square.
        QVERIFY(!near(image.pixel(area.right(), area.top()), background));
        QVERIFY(near(image.pixel(area.left(), area.top()), background));
        const QString text = pages(pdf).at(1);
        for (const QString& word : { u"Un"_s, u"Deux"_s, u"Dedans"_s, u"30 jours"_s, u"restent"_s }) {
            if (content.contains(word))
                QVERIFY2(text.contains(word), qPrintable(text));
        }
    }

    // A section number is a badge of the stylesheet's size (at least 1.65rem square) in its colours, beside its
    // heading's title; the number stays text.
    void sectionNumberIsABadge()
    {
        using namespace SignedCopyTest;
        LegalDocument doc = document(u"CGU"_s, 0);
        doc.content = u"<h2><span class=\"section-num\">3</span> Données personnelles</h2><p>Texte.</p>"_s;
        const QByteArray pdf = renderSignedCopyPdf(acceptance(), { doc }, QString());
        const QRect badge = areaOf(pageImage(pdf, 1), QColor(0xed, 0xe9, 0xfe));
        QVERIFY2(badge.width() >= 25 && badge.width() <= 28 && badge.height() >= 25 && badge.height() <= 28,
            qPrintable(u"%1 × %2"_s.arg(badge.width()).arg(badge.height())));
        const QRect number = areaOf(pageImage(pdf, 1), QColor(0x7c, 0x3a, 0xed));
        QVERIFY(badge.contains(number));
        const QString text = pages(pdf).at(1);
        QVERIFY2(text.contains(u"3"_s) && text.contains(u"Données personnelles"_s), qPrintable(text));
    }

    // The backend's own copy opens in the browser and nothing is written; a relative address falls back on the local copy.
    void opening_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("external");
        QTest::newRow("https copy of the backend") << u"https://app.orvantis.test/storage/legal/acceptance-4.pdf"_s << true;
        QTest::newRow("relative address") << u"/storage/legal/acceptance-4.pdf"_s << false;
        QTest::newRow("none") << QString() << false;
    }
    void opening()
    {
        QFETCH(QString, url);
        QFETCH(bool, external);
        LegalAcceptance record = SignedCopyTest::acceptance();
        if (!url.isEmpty())
            record.signedCopyUrl = url;
        RecordingUrlOpener opener;
        openSignedCopy(record, { SignedCopyTest::document(u"CGU"_s, 1) }, u"a@b.test"_s, opener);
        QCOMPARE(opener.opened.size(), 1);
        const QUrl opened = opener.opened.first();
        if (external) {
            QCOMPARE(opened, QUrl(url));
            return;
        }
        QVERIFY(opened.isLocalFile());
        QVERIFY(opened.toLocalFile().endsWith(u"/orvantis-conditions-acceptees-"_s + record.acceptedAt.toLocalTime().toString(u"yyyyMMdd-HHmm"_s) + u".pdf"_s));
        QFile file(opened.toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(SignedCopyTest::pages(file.readAll()).size(), 2);
    }

    // ---- the signature pad's strokes and export ----

    void padExport_data()
    {
        QTest::addColumn<QSizeF>("canvas");
        QTest::addColumn<QList<QList<QPointF>>>("strokes");
        QTest::addColumn<QSize>("image"); // empty: no image
        const QList<QPointF> line { { 10, 10 }, { 200, 60 } };
        QTest::newRow("300 × 104") << QSizeF(300, 104) << QList<QList<QPointF>> { line } << QSize(600, 208);
        QTest::newRow("300.4 wide") << QSizeF(300.4, 104) << QList<QList<QPointF>> { line } << QSize(601, 208);
        QTest::newRow("a click alone") << QSizeF(300, 104) << QList<QList<QPointF>> { { { 5, 5 } } } << QSize();
        QTest::newRow("never laid out") << QSizeF() << QList<QList<QPointF>> { line } << QSize();
    }
    void padExport()
    {
        QFETCH(QSizeF, canvas);
        QFETCH(QList<QList<QPointF>>, strokes);
        QFETCH(QSize, image);
        SignaturePadController pad;
        pad.setCanvasSize(canvas);
        pad.extend({ 1, 1 }); // no stroke yet: nothing
        QCOMPARE(pad.strokeCount(), 0);
        for (const QList<QPointF>& stroke : strokes) {
            pad.start(stroke.first());
            for (qsizetype i = 1; i < stroke.size(); ++i)
                pad.extend(stroke[i]);
        }
        const QByteArray png = pad.toPng();
        QCOMPARE(png.isEmpty(), image.isEmpty());
        if (image.isEmpty())
            return;
        const QImage decoded = QImage::fromData(png, "PNG");
        QCOMPARE(decoded.size(), image);
        QVERIFY(decoded.hasAlphaChannel());
        QCOMPARE(qAlpha(decoded.pixel(decoded.width() - 2, 2)), 0); // transparent away from the stroke
        QCOMPARE(qAlpha(decoded.pixel(20, 20)), 255); // the stroke's start
        pad.clear();
        QVERIFY(pad.isEmpty());
    }
};

ORVANTIS_TEST_MAIN(TestLegalSignedCopy)
#include "tst_legal_signed_copy.moc"
