/*
 * Checks paging at two levels: the ZvPaging functions with bare numbers, then the pagination bar
 * built from QML and driven by clicks. The bar's requests are appended to a list on the scene's
 * root, which the tests read back in order. Nothing in the snippet applies a request, so the page
 * and page size stay as loaded during a test. The last test measures the toolbar, which shares the
 * scene but not that list.
 */
#include "../display/display_scene.h"
#include "ui/components/navigation/zv_pagination.h"

#include <QTest>

using namespace Qt::StringLiterals;

/** The paging maths, ZvPagination and ZvToolbar through real QML. */
class TestUiNavigationPagination : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;

    QQuickItem* item(const QString& name) const { return m_ui->item(name); }
    // The named item must exist, as the result is dereferenced unchecked; tests wait for the bar's
    // items before they call this.
    QString textOf(const char* name) const { return item(QString::fromLatin1(name))->property("text").toString(); }
    // Reads the list that loadBar() declares on the root; a scene loaded without it gives an empty
    // list.
    QVariantList reported() const { return m_ui->scene().root()->property("reported").toList(); }
    void click(QQuickItem* i) const { QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(i)); }
    // Both signals write to one list, with a "page " or "size " prefix, so a test sees the kind
    // and the order of the requests together. The bar's width is bound to its parent, which lets a
    // test narrow it later by resizing the root.
    QQuickItem* loadBar(int page, int pageSize, int total, int width = 900)
    {
        return m_ui->load("property var reported: []\n ZvPagination { objectName: 'bar'; width: parent.width; page: " + QByteArray::number(page)
                + "; pageSize: " + QByteArray::number(pageSize) + "; total: " + QByteArray::number(total)
                + "\n onPageRequested: p => reported = reported.concat(['page ' + p])\n onPageSizeRequested: s => reported = reported.concat(['size ' + s]) }",
            width, 200);
    }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // Taken before the reset destroys the scene, and checked after it, since a failed check
        // leaves the function.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void rows_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Without rows there is still one page, but the row range is 0 to 0 and not 1 to 0.
        QTest::newRow("no rows") << 1 << 25 << 0 << 1 << 0 << 0;
        QTest::newRow("exactly one page") << 1 << 25 << 25 << 1 << 1 << 25;
        QTest::newRow("one row more") << 1 << 25 << 26 << 2 << 1 << 25;
        // First is (2 - 1) × 25 + 1 = 26; last would be 2 × 25 = 50 and is cut to the total of 30.
        QTest::newRow("last, partial page") << 2 << 25 << 30 << 2 << 26 << 30;
        QTest::newRow("first of many") << 1 << 10 << 95 << 10 << 1 << 10;
        // The page is not pulled back into range: first is 4 × 25 + 1 = 101 while last is cut to
        // 30, so first can be greater than last.
        QTest::newRow("stale page past the end") << 5 << 25 << 30 << 2 << 101 << 30;
        QTest::newRow("page size 0: one page of all rows") << 1 << 0 << 30 << 1 << 1 << 30;
        QTest::newRow("negative page size: one page") << 1 << -5 << 30 << 1 << 1 << 30;
        QTest::newRow("page size 0, no rows") << 1 << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("negative total: no rows") << 1 << 25 << -3 << 1 << 0 << 0;
        // First would be about 10^12, far beyond an int, so the largest int is expected in its
        // place. The page count is still 1000 / 500 = 2.
        QTest::newRow("huge stale page does not overflow") << 2000000000 << 500 << 1000 << 2 << std::numeric_limits<int>::max() << 1000;
    }
    void rows()
    {
        QFETCH(int, page);
        QFETCH(int, pageSize);
        QFETCH(int, total);
        QFETCH(int, pageCount);
        QFETCH(int, first);
        QFETCH(int, last);
        // pageCount() takes the total first, the other two take it last. All the parameters are
        // ints, so swapped arguments would still compile.
        QCOMPARE(ZvPaging::pageCount(total, pageSize), pageCount);
        QCOMPARE(ZvPaging::firstRow(page, pageSize, total), first);
        QCOMPARE(ZvPaging::lastRow(page, pageSize, total), last);
    }

    void window_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QList<int>>("expected");
        // kGap is an entry of the list itself and marks the place where pages are left out.
        const int gap = ZvPaging::kGap;
        QTest::newRow("1 of 10") << 1 << 10 << QList<int> { 1, 2, 3, gap, 10 };
        // The window is the first page, the last page and two on each side of the current one,
        // here 3 to 7. Page 2 alone would be missing on the left, so it is listed instead of a
        // gap; 8 and 9 are both missing on the right, so they become one.
        QTest::newRow("5 of 10") << 5 << 10 << QList<int> { 1, 2, 3, 4, 5, 6, 7, gap, 10 };
        QTest::newRow("6 of 12") << 6 << 12 << QList<int> { 1, gap, 4, 5, 6, 7, 8, gap, 12 };
        QTest::newRow("10 of 10") << 10 << 10 << QList<int> { 1, gap, 8, 9, 10 };
        QTest::newRow("3 of 5") << 3 << 5 << QList<int> { 1, 2, 3, 4, 5 };
        QTest::newRow("4 of 7: no gap") << 4 << 7 << QList<int> { 1, 2, 3, 4, 5, 6, 7 };
        QTest::newRow("1 of 2") << 1 << 2 << QList<int> { 1, 2 };
        QTest::newRow("one page") << 1 << 1 << QList<int> { 1 };
        // A page past the end still gives a list that stops at the last real page.
        QTest::newRow("stale page 9 of 3") << 9 << 3 << QList<int> { 1, 2, 3 };
        // The list stays at nine entries however many pages there are.
        QTest::newRow("500000 of a million") << 500000 << 1000000 << QList<int> { 1, gap, 499998, 499999, 500000, 500001, 500002, gap, 1000000 };
    }
    void window()
    {
        QFETCH(int, page);
        QFETCH(int, pageCount);
        QFETCH(QList<int>, expected);
        QCOMPARE(ZvPaging::window(page, pageCount), expected);
    }

    void barShowsTheRowsAndTheNavigation_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("total");
        // The three numbers of the summary in order: from, to, total. The page size is 25 in every
        // row.
        QTest::addColumn<QStringList>("summary");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::newRow("no rows") << 1 << 0 << QStringList { u"0"_s, u"0"_s, u"0"_s } << true << false << false;
        QTest::newRow("exactly one page") << 1 << 25 << QStringList { u"1"_s, u"25"_s, u"25"_s } << true << false << false;
        QTest::newRow("first page") << 1 << 30 << QStringList { u"1"_s, u"25"_s, u"30"_s } << false << false << true;
        QTest::newRow("last page") << 2 << 30 << QStringList { u"26"_s, u"30"_s, u"30"_s } << false << true << false;
        // From is 3 × 25 + 1 = 76 and to is 30, as in the paging functions. Going back stays
        // possible, so a user can leave the stale page.
        QTest::newRow("stale page") << 4 << 30 << QStringList { u"76"_s, u"30"_s, u"30"_s } << false << true << false;
    }
    void barShowsTheRowsAndTheNavigation()
    {
        QFETCH(int, page);
        QFETCH(int, total);
        QFETCH(QStringList, summary);
        QFETCH(bool, single);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        QVERIFY(loadBar(page, 25, total));
        // Waits until the summary exists, because textOf() would otherwise dereference null.
        QTRY_VERIFY(item(u"paginationFrom"_s));
        QCOMPARE((QStringList { textOf("paginationFrom"), textOf("paginationTo"), textOf("paginationTotal") }), summary);
        QCOMPARE(item(u"paginationSingle"_s)->isVisible(), single);
        QCOMPARE(item(u"paginationPages"_s)->isVisible(), !single);
        // With a single page the row of buttons is hidden, so their enabled state is not compared.
        if (single)
            return;
        QCOMPARE(item(u"paginationFirst"_s)->isEnabled(), back);
        QCOMPARE(item(u"paginationPrevious"_s)->isEnabled(), back);
        QCOMPARE(item(u"paginationNext"_s)->isEnabled(), forward);
        QCOMPARE(item(u"paginationLast"_s)->isEnabled(), forward);
    }

    void buttonsRequestPages()
    {
        // 95 rows by 10 make 10 pages, and page 5 has neighbours on both sides, so all four arrows
        // are enabled.
        QVERIFY(loadBar(5, 10, 95));
        QTRY_VERIFY(item(u"paginationPage5"_s));
        for (const char* name : { "paginationFirst", "paginationPrevious", "paginationNext", "paginationLast", "paginationPage5", "paginationPage10" })
            click(item(QString::fromLatin1(name)));
        // Previous gives 4 and next gives 6 even after the click on first, because the page is
        // still 5. The current page's own button reports too.
        QCOMPARE(reported(), (QVariantList { u"page 1"_s, u"page 4"_s, u"page 6"_s, u"page 10"_s, u"page 5"_s, u"page 10"_s }));
        QVERIFY(item(u"paginationGap"_s));
        QCOMPARE(colorOf(DisplayScene::visualChild(item(u"paginationPage5"_s), u"pageFill"_s)), argb(0xFF3A0F65));
    }

    /** The page-size select shows the page size and asks for the chosen one (the current one when it answers none). */
    void sizeSelectRequestsPageSizes()
    {
        QVERIFY(loadBar(1, 50, 300));
        QTRY_VERIFY(item(u"paginationSizeSelect"_s));
        QObject* select = item(u"paginationSizeSelect"_s);
        QCOMPARE(select->property("value").toInt(), 50);
        QCOMPARE(select->property("items").toList().size(), 3);
        // Emits the select's signal directly instead of opening its list; what is tested is how
        // the bar passes the answer on.
        QVERIFY(QMetaObject::invokeMethod(select, "changed", Q_ARG(QVariant, QVariant(100))));
        // A null answer falls back to the current size. That is 50, as the 100 requested just
        // before was not applied.
        QVERIFY(QMetaObject::invokeMethod(select, "changed", Q_ARG(QVariant, QVariant::fromValue(nullptr))));
        QCOMPARE(reported(), (QVariantList { u"size 100"_s, u"size 50"_s }));
    }

    void disabledButtonsIgnoreTaps()
    {
        // 60 rows by 25 make three pages, so the buttons are shown while first and previous are
        // disabled on page 1.
        QVERIFY(loadBar(1, 25, 60));
        QTRY_VERIFY(item(u"paginationFirst"_s));
        click(item(u"paginationFirst"_s));
        click(item(u"paginationPrevious"_s));
        QCOMPARE(reported(), QVariantList());
    }

    void rightHalfWrapsUnderTheLeftWhenShort()
    {
        QVERIFY(loadBar(1, 25, 300, 1000));
        QQuickItem* left = item(u"paginationLeft"_s);
        QQuickItem* right = item(u"paginationRight"_s);
        QTRY_VERIFY(left->width() > 0);
        QVERIFY(right->y() < left->y() + left->height()); // beside the left half, on its line
        QCOMPARE(right->x() + right->width(), 1000 - 16.0);
        // Narrows the root of the loaded scene; the bar follows through its width binding and lays
        // itself out again, hence the wait on the next line.
        m_ui->scene().root()->setProperty("width", 360);
        // At least 8 between the two halves, with half a pixel of tolerance.
        QTRY_VERIFY(right->y() >= left->y() + left->height() + 8 - 0.5);
        QCOMPARE(right->x(), 16.0);
    }

    void toolbarPutsTheActionAtTheEnd()
    {
        QVERIFY(m_ui->load("ZvToolbar { objectName: 'bar'; width: 500\n leading: [a, b]\n trailing: c }\n"
                           " Component { id: a; Rectangle { implicitWidth: 120; implicitHeight: 30 } }\n"
                           " Component { id: b; Rectangle { implicitWidth: 80; implicitHeight: 40 } }\n"
                           " Component { id: c; Rectangle { objectName: 'action'; implicitWidth: 100; implicitHeight: 36 } }",
            600, 100));
        QTRY_VERIFY(item(u"action"_s));
        QQuickItem* trail = item(u"toolbarTrailing"_s);
        QCOMPARE(trail->x() + trail->width(), 500.0);
        // The leading part gets what the action leaves: 500 - 8 of spacing - 100 = 392.
        QCOMPARE(item(u"toolbarLeading"_s)->property("maxWidth").toReal(), 500 - 8 - 100.0);
        // The tallest child sets the height: 40 out of 30, 40 and 36.
        QCOMPARE(item(u"bar"_s)->implicitHeight(), 40.0);
    }
};

ORVANTIS_TEST_MAIN(TestUiNavigationPagination)
#include "tst_ui_navigation_pagination.moc"
