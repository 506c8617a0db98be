/*
 * Parses legal texts into an article model and checks its table of contents, word count, reading
 * time and repaired headings, then does the same through the article object that joins model,
 * layout, theme and links. The documents shipped as resources are loaded and their layouts counted
 * by kind of block. Two cases load the QML view and look into its visual tree, one for the
 * position of headings and one for selecting text with the mouse. The view is filled in while
 * events run, so those cases wait for a condition before they measure or click.
 */
#include "features/legal_pages/legal_article.h"
#include "features/legal_pages/legal_article_model.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace LegalArticleTest {

// Writes each entry as number, label and level, so that one string comparison covers all three and
// their order: "1 A@2 | 1.1 B@3".
QString toc(const LegalArticleModel& model)
{
    QStringList out;
    for (const LegalTocEntry& e : model.toc())
        out << e.number + u' ' + e.label + u'@' + QString::number(e.level);
    return out.join(u" | ");
}

QString asset(const QString& name)
{
    // Reads from the resources built into the program. A file that cannot be opened gives an empty
    // string, which the caller has to check, as an empty document would parse without complaint.
    QFile file(u":/assets/legal/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The kinds of the laid-out blocks, counted through the whole tree.
void countKinds(const QVariant& node, QHash<QString, int>& counts)
{
    const QVariantMap map = node.toMap();
    // A node that is no map, or has no kind, is counted under the empty string.
    counts[map.value(u"kind"_s).toString()]++;
    for (const QString& key : { u"children"_s, u"items"_s, u"cells"_s, u"rows"_s })
        for (const QVariant& child : map.value(key).toList())
            countKinds(child, counts);
    // As with the lists above, an absent key must lead nowhere: following it would hand on an
    // empty node, which lacks the key too, and the recursion would not end.
    for (const QString& key : { u"child"_s, u"node"_s })
        if (map.contains(key))
            countKinds(map.value(key), counts);
}

} // namespace LegalArticleTest
using namespace LegalArticleTest;

/** The legal article model (table of contents, reading time), the documents delivered with the application, and the QML view. */
class TestLegalHtmlArticle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableOfContents_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("toc");
        // With no h2 in the document the h3 headings take over as sections, at level 2 and
        // numbered 1, 2, 3. Once there is an h2, they are sub-sections at level 3.
        QTest::newRow("h3 only are sections") << u"<h3>A</h3><h3>B</h3><h3>C</h3>"_s << u"1 A@2 | 2 B@2 | 3 C@2"_s;
        QTest::newRow("sections and sub-sections") << u"<h2>A</h2><h3>B</h3><h3>C</h3><h2>D</h2><h3>E</h3>"_s
                                                   << u"1 A@2 | 1.1 B@3 | 1.2 C@3 | 2 D@2 | 2.1 E@3"_s;
        // No section is open yet when the first h3 comes, so its number starts from 0.
        QTest::newRow("h3 before the first h2") << u"<h3>A</h3><h2>B</h2>"_s << u"0.1 A@3 | 1 B@2"_s;
        // The badge's text is left out of the label, and a heading with nothing else takes no
        // number. B is therefore 1, although its own badge says 2.
        QTest::newRow("badge only is not listed") << u"<h2><span class='x section-num'>1</span> </h2><h2><span class=section-num>2</span>B</h2>"_s
                                                  << u"1 B@2"_s;
        QTest::newRow("white space collapsed") << u"<h2>Un\n  deux   trois</h2>"_s << u"1 Un deux trois@2"_s;
        QTest::newRow("nested in containers") << u"<section><div><h2>A</h2></div></section><h1>T</h1><h4>X</h4>"_s << u"1 A@2"_s;
        QTest::newRow("unclosed h2 gives way") << u"<h2>Lost<h3>Kept</h3>"_s << u"1 Kept@2"_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }
    void tableOfContents()
    {
        QFETCH(QString, html);
        QFETCH(QString, toc);
        const auto model = LegalArticleModel::parse(html);
        // The fetched column hides the helper of the same name, so the helper is called with its
        // namespace.
        QCOMPARE(LegalArticleTest::toc(*model), toc);
        // Keys count from 0 in the order of the list, unlike the displayed numbers, which start at
        // 1.
        for (qsizetype i = 0; i < model->toc().size(); ++i)
            QCOMPARE(model->toc()[i].key, u"legal-"_s + QString::number(i));
    }

    void repairDropsTheOuterHeadingsText()
    {
        const auto model = LegalArticleModel::parse(u"<h2>Lost<h3>Kept</h3>"_s);
        // The h2 that was never closed disappears together with its text, and the h3 takes its
        // place directly under the root. Keys are looked up by node address, and a node that is no
        // listed heading, such as the root, has none.
        QCOMPARE(model->root().textContent(), u"Kept"_s);
        QCOMPARE(model->root().children.front()->tag, u"h3"_s);
        QVERIFY(model->keyFor(model->root().children.front().get()));
        QVERIFY(!model->keyFor(&model->root()));
    }

    void firstSectionLosesItsSeparator()
    {
        const auto model = LegalArticleModel::parse(u"<h2 style='color:red'>A</h2><h2 style='color:blue'>B</h2>"_s);
        // The resets are put in front of the heading's own style, so its own declarations still
        // come last. Only the first h2 gets them: the second one and a leading h3 keep their style
        // untouched.
        QCOMPARE(model->root().children[0]->attributes.value(u"style"), u"margin-top:0;border-top:none;padding-top:0;color:red"_s);
        QCOMPARE(model->root().children[1]->attributes.value(u"style"), u"color:blue"_s);
        const auto h3Only = LegalArticleModel::parse(u"<h3 style='x'>A</h3>"_s);
        QCOMPARE(h3Only->root().children[0]->attributes.value(u"style"), u"x"_s);
    }

    void readingTime_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("minutes");
        // The rows fit 200 words a minute, rounded to the nearest minute with halves going up and
        // held between 1 and 999: 299 words are 1.495 and give 1, 300 are 1.5 and give 2.
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("299") << 299 << 1;
        QTest::newRow("300") << 300 << 2;
        QTest::newRow("500") << 500 << 3;
        QTest::newRow("a million") << 1000000 << 999;
    }
    void readingTime()
    {
        QFETCH(int, words);
        QFETCH(int, minutes);
        const auto model = LegalArticleModel::parse(QString(u"mot "_s).repeated(words));
        QCOMPARE(model->wordCount(), words);
        QCOMPARE(model->readingMinutes(), minutes);
    }

    void wordsJoinAcrossElements()
    {
        // Words are counted in the joined text. The bold and italic parts make one word, so the
        // count is 2, and in the next line deux and trois also join across the paragraphs, which
        // again gives 2.
        QCOMPARE(LegalArticleModel::parse(u"<p><b>mo</b><i>t</i> deux</p>"_s)->wordCount(), 2);
        QCOMPARE(LegalArticleModel::parse(u"<p>un deux</p><p>trois</p>"_s)->wordCount(), 2);
    }

    void deliveredDocuments_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QString>("firstSection");
        QTest::newRow("terms of service") << u"terms_of_service.fr.html"_s << u"Conditions générales d'utilisation"_s << 5 << u"1. Objet"_s;
        QTest::newRow("terms of sale") << u"terms_of_sale.fr.html"_s << u"Conditions générales de vente"_s << 5 << u"1. Abonnements"_s;
        QTest::newRow("cookie policy") << u"cookie_policy.fr.html"_s << u"Politique en matière de cookies"_s << 3 << u"Cookies nécessaires"_s;
        // This document has no sections, so its last column stays empty and is not compared.
        QTest::newRow("legal mentions") << u"legal_mentions.fr.html"_s << u"Mentions légales"_s << 0 << QString();
    }
    void deliveredDocuments()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(int, sections);
        QFETCH(QString, firstSection);
        const QString html = asset(file);
        QVERIFY(!html.isEmpty());
        LegalArticle article;
        // The tester is attached before the first text is set, so it watches the contents model
        // through both changes of text and reports a broken signal or index as a test failure.
        QAbstractItemModelTester tester(article.toc(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        article.setHtml(html);
        QCOMPARE(article.model().toc().size(), sections);
        QCOMPARE(article.toc()->count(), sections);
        if (sections > 0) {
            QCOMPARE(article.model().toc().first().label, firstSection);
            QCOMPARE(article.toc()->get(0).value<LegalTocEntry>(), article.model().toc().first());
        }
        QVERIFY(article.wordCount() > 50);
        QVERIFY(!article.truncated());

        QHash<QString, int> kinds;
        countKinds(article.layout(), kinds);
        // Each listed heading is laid out in one keyed block, which is what lets the view find it
        // by key.
        QCOMPARE(kinds.value(u"keyed"_s), sections);
        // The lower bound is a heading and at least one text per section, plus the title: 11
        // paragraphs for five sections.
        QVERIFY(kinds.value(u"paragraph"_s) >= sections * 2 + 1);
        // The title is the first block, drawn in the title style (h1: 1.25rem, bold).
        const QVariantMap first = article.layout().value(u"children"_s).toList().first().toMap();
        QCOMPARE(first.value(u"plain"_s).toString(), title);
        // 1.25rem at 16 pixels is 20.
        QCOMPARE(first.value(u"size"_s).toDouble(), 20.0);
        QCOMPARE(first.value(u"weight"_s).toInt(), 700);
        // The comment that carries the document's metadata shows nowhere.
        QVERIFY(!article.layout().value(u"children"_s).toList().first().toMap().value(u"plain"_s).toString().contains(u"zv-legal"_s));
        if (file == u"legal_mentions.fr.html") {
            // Bold lead-ins keep their own weight inside the paragraph's styled text.
            const QVariantMap p = article.layout().value(u"children"_s).toList().at(1).toMap();
            QVERIFY2(p.value(u"text"_s).toString().startsWith(u"<font color=\"#ff111827\"><b>Éditeur :</b></font>"_s)
                    || p.value(u"text"_s).toString().startsWith(u"<b><font"_s) || p.value(u"text"_s).toString().contains(u"<b>"_s),
                qPrintable(p.value(u"text"_s).toString()));
            QVERIFY(article.layout().value(u"children"_s).toList().at(2).toMap().value(u"plain"_s).toString().contains(u"—"_s));
        }
        // Another text: the contents follow, whatever they were.
        article.setHtml(u"<h2>Seule partie</h2><p>Texte.</p>"_s);
        QCOMPARE(article.toc()->count(), 1);
        QCOMPARE(article.toc()->get(0).value<LegalTocEntry>().label, u"Seule partie"_s);
    }

    void themeAndLinks()
    {
        LegalArticle article;
        article.setHtml(u"<h2>A</h2><p>Voir <a href='https://orvantis.test/x'>ici</a>.</p><h2>B</h2>"_s);
        // The spies are created after the text is set, so they count only what the theme change
        // causes: one new layout, and no new article.
        QSignalSpy layouts(&article, &LegalArticle::layoutChanged);
        QSignalSpy articles(&article, &LegalArticle::articleChanged);
        article.setDark(true);
        QCOMPARE(layouts.size(), 1);
        QCOMPARE(articles.size(), 0);
        // Child 0 is the first heading and child 1 the paragraph with the link. Links are off
        // until enabled, so no anchor is written yet.
        const QString dark = QVariant(article.layout()).toMap().value(u"children"_s).toList().at(1).toMap().value(u"text"_s).toString();
        QVERIFY(!dark.contains(u"<a "_s));
        article.setLinksEnabled(true);
        const QString linked = article.layout().value(u"children"_s).toList().at(1).toMap().value(u"text"_s).toString();
        // The dark theme is still on from above, so the link carries the dark theme's colour.
        QVERIFY2(linked.contains(u"<a href=\"https://orvantis.test/x\"><font color=\"#ffa78bfa\">"_s), qPrintable(linked));
    }

    void openableLinks_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<bool>("openable");
        // Spaces around the address do not matter. Among these rows only http, https and a mailto
        // with an address may be opened.
        QTest::newRow("https") << u" https://orvantis.test/cgv "_s << true;
        QTest::newRow("http") << u"http://orvantis.test"_s << true;
        QTest::newRow("mailto") << u"mailto:support@orvantis.test"_s << true;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("relative") << u"/fr/cgv"_s << false;
        QTest::newRow("tel") << u"tel:+3281000000"_s << false;
        QTest::newRow("empty mailto") << u"mailto:"_s << false;
        QTest::newRow("data") << u"data:text/html,<script>x</script>"_s << false;
    }
    void openableLinks()
    {
        QFETCH(QString, href);
        QFETCH(bool, openable);
        QCOMPARE(LegalArticle::isOpenableLink(href), openable);
    }

    void viewDrawsAndFindsHeadings()
    {
        // The collector comes before the scene so that warnings raised while the QML loads are
        // caught as well.
        WarningCollector collector;
        QmlScene scene(800, 600);
        QVERIFY2(
            scene.load("import QtQuick\nimport Orvantis.LegalPages\nItem {\n    LegalArticleView {\n        objectName: \"view\"\n        width: 600\n"
                       "        linksEnabled: true\n        html: \"<h2>Un</h2><p>texte</p><h2>Deux</h2><ul><li>a<li>b</ul>"
                       "<table border=1><tr><td>1<td>2</table><div style='display:flex;gap:8px'><span class=section-num>3</span>Trois</div>\"\n    }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* view = findItem(scene.root(), u"view"_s);
        QVERIFY(view);
        QTRY_VERIFY(view->implicitHeight() > 100);
        auto keyY = [view](const QString& key) {
            QVariant y;
            // The argument and the result travel as QVariant, which is how QML functions without
            // declared types are exposed to C++.
            QMetaObject::invokeMethod(view, "keyY", Q_RETURN_ARG(QVariant, y), Q_ARG(QVariant, key));
            return y.toDouble();
        };
        // The first heading sits at the very top because its separator space is removed. A key
        // that belongs to no heading gives -1, which cannot be confused with that 0.
        QCOMPARE(keyY(u"legal-0"_s), 0.0);
        QVERIFY(keyY(u"legal-1"_s) > 40);
        QCOMPARE(keyY(u"legal-9"_s), -1.0);
        QVERIFY2(collector.warnings().isEmpty(), qPrintable(collector.warnings().join(u'\n')));
    }

    // A paragraph's text can be selected with the mouse and copied; the markup never shows.
    void textSelectsAndCopies()
    {
        QmlScene scene(800, 300);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.LegalPages\nItem {\n    LegalArticleView {\n        width: 600\n"
                            "        html: \"<p>Premier <b>mot</b> &amp; suite &lt;i&gt;</p>\"\n    }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* edit = nullptr;
        // The drawn blocks hang in the visual tree (the view makes them as they come into sight).
        const std::function<QQuickItem*(QQuickItem*)> visibleEdit = [&](QQuickItem* item) -> QQuickItem* {
            // The C++ class behind the QML text item is not public, so it is recognised by its
            // class name.
            if (item->inherits("QQuickTextEdit") && item->isVisible())
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = visibleEdit(child))
                    return found;
            return nullptr;
        };
        QTRY_VERIFY((edit = visibleEdit(scene.root())) != nullptr);
        QCOMPARE(edit->property("readOnly").toBool(), true);
        // The drag runs along the middle of the item, from one pixel inside its left edge to one
        // inside its right. This selects the whole text as long as it fits on one line.
        const QPointF from = edit->mapToScene(QPointF(1, edit->height() / 2));
        const QPointF to = edit->mapToScene(QPointF(edit->width() - 1, edit->height() / 2));
        QTest::mousePress(&scene.window(), Qt::LeftButton, {}, from.toPoint());
        // The move to the halfway point makes this a drag with the button held, where a press and
        // a release alone could pass for a click.
        QTest::mouseMove(&scene.window(), ((from + to) / 2).toPoint());
        QTest::mouseMove(&scene.window(), to.toPoint());
        QTest::mouseRelease(&scene.window(), Qt::LeftButton, {}, to.toPoint());
        QTRY_COMPARE(edit->property("selectedText").toString(), u"Premier mot & suite <i>"_s);
        QMetaObject::invokeMethod(edit, "copy");
        // The clipboard must hold the text as read: bold markup gone, and the references turned
        // back into an ampersand and angle brackets.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Premier mot & suite <i>"_s);
    }
};

// As the class is declared in this .cpp, moc's generated code is included right after this line,
// where the class is already known.
ORVANTIS_TEST_MAIN(TestLegalHtmlArticle)
#include "tst_legal_html_article.moc"
