#include "test_env.h"
#include "ui/components/rich_text_editor/zv_rich_text.h"
#include "ui/components/rich_text_editor/zv_rich_text_controller.h"
#include "ui/components/rich_text_editor/zv_rich_text_field.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

/** About 20,000 characters in 300 numbered items, every other word bold. */
QString listHtml()
{
    QString html = u"<ol>"_s;
    for (int i = 0; i < 300; ++i)
        html += u"<li>Ligne %1 <b>avec du gras</b> et du texte ordinaire pour remplir la ligne</li>"_s.arg(i, 3, 10, QLatin1Char('0'));
    return html + u"</ol>"_s;
}

QString repeatedTo(const QString& piece, qsizetype size)
{
    QString out;
    out.reserve(size + piece.size());
    while (out.size() < size)
        out += piece;
    return out;
}

} // namespace

/** The costs that bound typing and loading: one keystroke in a long list, and reading 1 MB of HTML. */
class BenchUiRichText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keystrokeInController()
    {
        ZvRichTextController c(listHtml());
        QVERIFY(c.text().size() > 19000);
        const int at = int(c.text().size() / 2);
        c.setSelection(at, at);
        QBENCHMARK
        {
            const int cursor = c.selectionExtent();
            QString text = c.text();
            text.insert(cursor, u'x');
            c.setValue(text, cursor + 1, cursor + 1);
        }
    }

    void keystrokeInField()
    {
        // The whole path of a key: the document's change, the diff, the list check, the repaint of the line.
        ZvRichTextController c(listHtml());
        QTextDocument document;
        (void)document.documentLayout(); // a document reports its changes once it has a layout, as the field's has
        ZvRichTextField field;
        field.setController(&c);
        field.attach(&document);
        QCOMPARE(document.toPlainText(), c.text());
        QTextCursor cursor(&document);
        cursor.setPosition(int(c.text().size() / 2));
        QBENCHMARK
        {
            cursor.insertText(u"x"_s);
        }
        QCOMPARE(document.toPlainText(), c.text());
    }

    void lineBreakRenumbering()
    {
        // The worst case of a key: a line break at the top renumbers all 300 items.
        ZvRichTextController c(listHtml());
        QTextDocument document;
        (void)document.documentLayout(); // a document reports its changes once it has a layout, as the field's has
        ZvRichTextField field;
        field.setController(&c);
        field.attach(&document);
        QTextCursor cursor(&document);
        QBENCHMARK
        {
            cursor.setPosition(5);
            cursor.insertText(u"\n"_s);
        }
        QCOMPARE(document.toPlainText(), c.text());
    }

    void read_data()
    {
        QTest::addColumn<QString>("html");
        constexpr qsizetype kSize = 1 << 20;
        QTest::newRow("formatted") << repeatedTo(u"<div><b>Prix</b> unitaire &amp; <i>remise</i> <font color=\"#ef4444\">15 %</font></div>"_s, kSize);
        QTest::newRow("unclosed comments") << repeatedTo(u"<!-- a"_s, kSize);
        QTest::newRow("unclosed style and script") << repeatedTo(u"<style a<script b"_s, kSize);
        QTest::newRow("tags never closed") << repeatedTo(u"<a href=\"x"_s, kSize);
    }
    void read()
    {
        QFETCH(QString, html);
        QBENCHMARK
        {
            (void)zvParseRichHtml(html);
        }
    }
};

ORVANTIS_TEST_MAIN(BenchUiRichText)
#include "bench_ui_rich_text.moc"
