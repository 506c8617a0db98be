// The shop's terms at their largest: 300 KB of HTML (about a hundred A4 pages) parsed and laid out for the sheet,
// and the same text taken from the editor's document to the A4 sheet drawn in a window.

#include "features/settings/legal/legal_documents_section_state.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace bench_legal_terms_cases {

/** About 300 KB of terms: numbered articles of paragraphs with inline styles, lists and a centred line. */
QString largeTerms()
{
    QString html;
    int article = 0;
    while (html.size() < 300 * 1024) {
        ++article;
        html += u"<h2>Article %1 – Conditions particulières</h2>"_s.arg(article);
        for (int p = 0; p < 4; ++p)
            html += u"<p><b>%1.%2</b> Le client reconnaît avoir pris connaissance des présentes conditions avant la commande. Toute "
                    "prestation commencée est due en totalité, sauf <i>faute grave</i> du prestataire dûment établie. Les délais sont "
                    "donnés à titre <u>indicatif</u> et leur dépassement ne peut donner lieu à des dommages et intérêts.</p>"_s.arg(article)
                        .arg(p + 1);
        html += u"<ul><li>Acompte de 30 % à la commande</li><li>Solde à la livraison</li><li>Intérêts de retard au taux légal</li></ul>"_s;
        html += u"<div style=\"text-align: center;\"><font color=\"#6366f1\">Fin de l'article %1</font></div>"_s.arg(article);
    }
    return html;
}

} // namespace bench_legal_terms_cases

using namespace bench_legal_terms_cases;

class BenchLegalTerms : public QObject {
    Q_OBJECT

    QString m_html;

private Q_SLOTS:
    void initTestCase()
    {
        m_html = largeTerms();
        QVERIFY(m_html.size() >= 300 * 1024);
    }

    void parseAndLayOut()
    {
        bool truncated = true;
        QVariantMap layout;
        QBENCHMARK
        {
            layout = LegalTermsLayout::build(m_html, true, &truncated);
        }
        QVERIFY(!truncated);
        QVERIFY(!layout.isEmpty());
    }

    void sheetDrawn()
    {
        QmlScene scene(1000, 1200);
        QVERIFY(scene.load("import QtQuick\nimport Orvantis.Settings\n"
                           "LegalEditablePage { width: 1000; height: 1200; controller: LegalEditorController {} }"));
        auto* controller = scene.root()->property("controller").value<LegalEditorController*>();
        QVERIFY(controller);
        auto* sheet = scene.root()->property("sheet").value<QQuickItem*>();
        QVERIFY(sheet);
        QElapsedTimer timer;
        timer.start();
        controller->setHtml(m_html);
        const QImage drawn = scene.grab();
        const qint64 ms = timer.elapsed();
        QVERIFY(!drawn.isNull());
        // One continuous sheet, far taller than a page.
        QVERIFY2(sheet->height() > 50 * 1123, qPrintable(QString::number(sheet->height())));
        qInfo("300 KB of terms from the HTML to the sheet drawn: %lld ms", ms);
    }

    void viewDrawnAlone()
    {
        // The share of the view itself: the same layout drawn without the sheet around it.
        QmlScene scene(1000, 1200);
        QVERIFY(scene.load("import QtQuick\nimport Orvantis.LegalPages\nimport Orvantis.Settings\n"
                           "Item { width: 1000; height: 1200; property alias terms: terms\n"
                           "LegalTermsLayout { id: terms }\nLegalHtmlView { width: 644; source: terms } }"));
        auto* terms = scene.root()->property("terms").value<LegalTermsLayout*>();
        QVERIFY(terms);
        QElapsedTimer timer;
        timer.start();
        terms->setHtml(m_html);
        QVERIFY(!scene.grab().isNull());
        qInfo("the same terms in the view alone: %lld ms", timer.elapsed());
    }
};

ORVANTIS_TEST_MAIN(BenchLegalTerms)
#include "bench_legal_terms.moc"
