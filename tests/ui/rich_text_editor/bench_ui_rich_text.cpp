#include "test_env.h"
#include "ui/components/rich_text_editor/zv_rich_text.h"
#include "ui/components/rich_text_editor/zv_rich_text_controller.h"
#include "ui/components/rich_text_editor/zv_rich_text_field.h"

#include <QElapsedTimer>
#include <QFont>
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

/**
 * A controller tied to a document set up as the editor's text edit sets up its own: laid out at
 * a field's width, in a font that skips the shaping Latin text does not need.
 */
struct FieldFixture {
    FieldFixture()
        : controller(listHtml())
    {
        (void)document.documentLayout(); // a document reports its changes once it has a layout, as the field's has
        document.setTextWidth(560);
        QFont font = document.defaultFont();
        font.setStyleStrategy(QFont::PreferNoShaping);
        document.setDefaultFont(font);
        field.setController(&controller);
        field.attach(&document);
    }
    ZvRichTextController controller;
    QTextDocument document;
    ZvRichTextField field;
};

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
        FieldFixture f;
        QTextCursor cursor(&f.document);
        cursor.setPosition(int(f.controller.text().size() / 2));
        QBENCHMARK
        {
            cursor.insertText(u"x"_s);
        }
        QCOMPARE(f.document.toPlainText(), f.controller.text());
    }

    void renumberingKeys()
    {
        // The worst keys: a line break at the top of the list renumbers all 300 items, and deleting
        // the new empty item renumbers them back. Each key is timed on its own (the list is the same
        // 300 items again after each pair); the figures are the min, median and max of the samples.
        FieldFixture f;
        ZvRichTextController& c = f.controller;
        const QString before = c.text();
        const QString html = c.html();
        QTextCursor cursor(&f.document);
        constexpr int kSamples = 41;
        QList<double> breaks;
        QList<double> joins;
        QElapsedTimer timer;
        for (int i = 0; i < kSamples; ++i) {
            cursor.setPosition(3); // after the first marker "1. "
            timer.start();
            cursor.insertText(u"\n"_s);
            breaks.append(double(timer.nsecsElapsed()) / 1e6);
            QVERIFY(c.text().startsWith(u"1. \n2. Ligne 000"_s));
            QVERIFY(c.text().endsWith(u"\n301. Ligne 299 avec du gras et du texte ordinaire pour remplir la ligne"_s));
            QCOMPARE(f.document.toPlainText(), c.text());
            QCOMPARE(c.selectionExtent(), 7); // after the new line's marker "2. "
            cursor.setPosition(3);
            cursor.setPosition(7, QTextCursor::KeepAnchor);
            timer.start();
            cursor.removeSelectedText(); // the empty item and its marker: the items after it move up
            joins.append(double(timer.nsecsElapsed()) / 1e6);
            QCOMPARE(c.text(), before);
            QCOMPARE(f.document.toPlainText(), before);
        }
        QCOMPARE(c.html(), html);
        const auto report = [](const char* what, QList<double> times) {
            std::sort(times.begin(), times.end());
            qInfo("%s: min %.3f ms, median %.3f ms, max %.3f ms (%lld keys)", what, times.first(), times[times.size() / 2], times.last(),
                qlonglong(times.size()));
        };
        report("line break at the top", breaks);
        report("empty item deleted", joins);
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
