// The legal document view: blocks placed from their measured heights before they are drawn, drawn only near the
// visible part, and found by key wherever they are.

#include "features/legal_pages/legal_html_block_window.h"
#include "features/legal_pages/legal_html_measure.h"
#include "features/settings/legal/legal_documents_section_state.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace legal_html_view_cases {

QString paragraphs(int count)
{
    QString html;
    for (int i = 0; i < count; ++i)
        html += u"<h2>Article %1</h2><p>Le client reconnaît avoir pris connaissance des conditions <b>avant</b> la commande, "
                "sauf <i>faute grave</i> dûment établie.</p>"_s.arg(i + 1);
    return html;
}

/** The view's window of blocks in the scene. */
LegalHtmlBlockWindow* blocksOf(QQuickItem* view)
{
    return view ? view->property("blocks").value<LegalHtmlBlockWindow*>() : nullptr;
}

} // namespace legal_html_view_cases

using namespace legal_html_view_cases;

class TestLegalHtmlView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What the view reserves for a document before drawing it is what the drawn blocks take, in either typography.
    void measuredHeightMatchesDrawn_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<int>("width");
        const QString longText = QString(u"Toute prestation commencée est due en totalité. "_s).repeated(12);
        QTest::newRow("wrapping paragraph, sheet") << u"<p>"_s + longText + u"</p>"_s << true << 500;
        QTest::newRow("wrapping paragraph, card") << u"<p>"_s + longText + u"</p>"_s << false << 500;
        QTest::newRow("narrow") << u"<p>"_s + longText + u"</p>"_s << true << 180;
        QTest::newRow("bold and italic runs") << u"<p><b>Gras</b> puis <i>italique</i> et <b><i>les deux</i></b> "_s + longText + u"</p>"_s << true << 420;
        QTest::newRow("line breaks") << u"<p>Une<br>deux<br><br>quatre &amp; &lt;cinq&gt;</p>"_s << true << 500;
        QTest::newRow("headings") << u"<h1>Conditions</h1><h2>Article 1</h2><h3>Objet</h3><p>Texte.</p>"_s << true << 500;
        QTest::newRow("lists") << u"<ul><li>Acompte de 30 %</li><li>Solde</li></ul><ol><li>Un</li><li>"_s + longText + u"</li></ol>"_s << true << 500;
        QTest::newRow("centred coloured line") << u"<div style=\"text-align: center;\"><font color=\"#6366f1\">Fin de l'article</font></div>"_s << true << 500;
        QTest::newRow("table") << u"<table border=1><tr><td>Un</td><td>"_s + longText + u"</td></tr><tr><td>Trois</td><td>Quatre</td></tr></table>"_s << true
                               << 500;
        QTest::newRow("padded box") << u"<div style=\"padding: 12px; background: #f3f4f6; border-radius: 6px\">"_s + longText + u"</div>"_s << true << 500;
    }
    void measuredHeightMatchesDrawn()
    {
        QFETCH(QString, html);
        QFETCH(bool, sheet);
        QFETCH(int, width);
        const qreal measured = LegalHtmlMeasure::height(LegalTermsLayout::build(html, sheet), width);
        QmlScene scene(width + 20, 900);
        QVERIFY2(scene.load(QByteArray("import QtQuick\nimport Orvantis.LegalPages\nimport Orvantis.Settings\n"
                                       "Item { width: 600; height: 900\nLegalTermsLayout { id: terms; sheet: ")
                     + (sheet ? "true" : "false") + "; html: " + QByteArray("'") + html.toUtf8().replace('\'', "\\'")
                     + "' }\nLegalHtmlView { objectName: 'view'; width: " + QByteArray::number(width) + "; source: terms } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto* view = findItem(scene.root(), u"view"_s);
        LegalHtmlBlockWindow* blocks = blocksOf(view);
        QVERIFY(blocks);
        QTRY_COMPARE(blocks->count(), blocks->blockCount());
        // Every block drawn: the view's height is now the drawn one.
        QTRY_VERIFY2(qAbs(view->implicitHeight() - measured) <= 1.0, qPrintable(u"drawn %1, measured %2"_s.arg(view->implicitHeight()).arg(measured)));
    }

    // A long document makes only the blocks near the visible part; scrolling to its end draws the last ones, while the
    // scroll range stays what it was before anything was drawn.
    void longDocumentDrawsWhatIsSeen()
    {
        const QString html = paragraphs(300);
        const qreal measured = LegalHtmlMeasure::height(LegalTermsLayout::build(html, true), 500);
        QmlScene scene(520, 400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.LegalPages\nimport Orvantis.Settings\n"
                            "Flickable { objectName: 'flick'; width: 520; height: 400; contentHeight: view.implicitHeight\n"
                            "LegalTermsLayout { id: terms; objectName: 'terms' }\n"
                            "LegalHtmlView { id: view; objectName: 'view'; width: 500; source: terms } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto* flick = qobject_cast<QQuickItem*>(scene.root());
        auto* view = findItem(scene.root(), u"view"_s);
        LegalHtmlBlockWindow* blocks = blocksOf(view);
        QVERIFY(blocks);
        QAbstractItemModelTester tester(blocks, QAbstractItemModelTester::FailureReportingMode::QtTest);
        scene.find(u"terms"_s)->setProperty("html", html);
        QCOMPARE(blocks->blockCount(), 600);
        QVERIFY2(qAbs(view->implicitHeight() - measured) <= 1.0, qPrintable(u"%1 against %2"_s.arg(view->implicitHeight()).arg(measured)));
        QCOMPARE(blocks->firstRow(), 0);
        QVERIFY2(blocks->count() < 60, qPrintable(QString::number(blocks->count())));

        flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        QTRY_COMPARE(blocks->lastRow(), blocks->blockCount() - 1);
        QVERIFY2(blocks->count() < 60, qPrintable(QString::number(blocks->count())));
        QVERIFY(blocks->firstRow() > 500);
        QTRY_VERIFY(qAbs(view->implicitHeight() - measured) <= 1.0);
        // The drawn last block ends where the view does.
        QQuickItem* last = nullptr;
        for (QQuickItem* child : view->childItems())
            if (child->property("blockIndex").toInt() == blocks->blockCount() - 1)
                last = child;
        QVERIFY(last);
        QVERIFY(qAbs(last->y() + last->implicitHeight() - view->implicitHeight()) <= 1.0);

        // Back to the top: the first blocks are made again.
        flick->setProperty("contentY", 0);
        QTRY_COMPARE(blocks->firstRow(), 0);
        QVERIFY(blocks->lastRow() < 60);

        // Narrower: every block is measured again, and the heights drawn at the old width no longer count.
        const qreal narrow = LegalHtmlMeasure::height(LegalTermsLayout::build(html, true), 300);
        QVERIFY(narrow > measured + 100);
        view->setWidth(300);
        QTRY_VERIFY2(qAbs(view->implicitHeight() - narrow) <= 1.0, qPrintable(u"%1 against %2"_s.arg(view->implicitHeight()).arg(narrow)));
    }

    // A heading far down, never drawn, is found at the place it is drawn at once scrolled to.
    void farHeadingIsFound()
    {
        QmlScene scene(640, 400);
        QVERIFY2(scene.load(QByteArray("import QtQuick\nimport Orvantis.LegalPages\n"
                                       "Flickable { width: 640; height: 400; contentHeight: article.implicitHeight\n"
                                       "LegalArticleView { id: article; objectName: 'article'; width: 600; html: \"")
                     + paragraphs(120).toUtf8() + "\" } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto* flick = qobject_cast<QQuickItem*>(scene.root());
        QQuickItem* article = findItem(scene.root(), u"article"_s);
        QVERIFY(article);
        QTRY_VERIFY(article->implicitHeight() > 5000);
        auto keyY = [article](const QString& key) {
            QVariant y;
            QMetaObject::invokeMethod(article, "keyY", Q_RETURN_ARG(QVariant, y), Q_ARG(QVariant, key));
            return y.toDouble();
        };
        const qreal before = keyY(u"legal-100"_s);
        QVERIFY2(before > 4000, qPrintable(QString::number(before)));
        flick->setProperty("contentY", before);
        QTRY_VERIFY(findItem(scene.root(), u"legal-100"_s) != nullptr);
        QVERIFY2(qAbs(keyY(u"legal-100"_s) - before) <= 1.0, qPrintable(u"%1 against %2"_s.arg(keyY(u"legal-100"_s)).arg(before)));
        QCOMPARE(keyY(u"legal-999"_s), -1.0);
    }
};

ORVANTIS_TEST_MAIN(TestLegalHtmlView)
#include "tst_legal_html_view.moc"
