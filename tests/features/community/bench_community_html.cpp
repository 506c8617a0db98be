// How long the community's HTML reader takes over 1 MB of markup and over 1 MB of "<" that never closes.

#include "features/community/community_membership.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each slot builds its input before QBENCHMARK, so building it is not timed.
class BenchCommunityHtml : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Whole chunks are appended, so the input ends just past 1,048,576 characters and never inside
    // a tag.
    void markup()
    {
        const QString chunk = u"<p>Bonjour <b>Namur</b> &amp; Liège&nbsp;!</p><ul><li class=\"x\">Un</li><li>Deux</li></ul><br/>"_s;
        QString html;
        while (html.size() < 1024 * 1024)
            html += chunk;
        QString text;
        QBENCHMARK
        {
            text = communityHtmlToText(html);
        }
        QVERIFY(text.startsWith(u"Bonjour Namur & Liège !"_s));
    }

    // A reader that searched the rest of the text for ">" at each "<" would take quadratic time
    // here.
    void unclosedLessThan()
    {
        const QString html(1024 * 1024, u'<');
        QString text;
        QBENCHMARK
        {
            text = communityHtmlToText(html);
        }
        // An unclosed "<" counts as text, so none is dropped.
        QCOMPARE(text.size(), html.size());
    }
};

ORVANTIS_TEST_MAIN(BenchCommunityHtml)
#include "bench_community_html.moc"
