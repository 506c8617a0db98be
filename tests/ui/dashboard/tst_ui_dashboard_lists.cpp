/*
 * Loads QML snippets of list cards, rows, labels, badges and pictures into a DisplayScene, then
 * checks size, colour, visibility, text and taps on items found by object name. Qt Test runs init
 * before and cleanup after each run of a test function, once per data row, so no run sees the
 * scene of another. A function ending in _data fills the table from which its namesake fetches a
 * row by column name. Snippets count taps through parent.taps, which the tests read back with
 * taps(). Load warnings that a test does not announce in m_expected make cleanup fail the run.
 */
#include "../display/display_scene.h"
#include "core/zv_i18n.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <qcorotask.h>

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace dashboard_lists {

// Moves the pointer onto the point from outside, so that a new window sees the pointer enter.
void hoverAt(QWindow& window, QPoint point)
{
    // Coordinates start at 0, so this is the last pixel inside: (399, 299) in a 400 by 300 window.
    // The tested item must not cover that corner, or the second move would bring no enter event.
    QTest::mouseMove(&window, { window.width() - 1, window.height() - 1 });
    QTest::mouseMove(&window, point);
}

// A null item or a missing text property both give an empty string, so a comparison with a real
// text fails with a message instead of crashing. For the same reason an empty result does not
// prove that the item exists.
QString textOf(const QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// Three rows of a list card, each 40 px high.
const QByteArray kThreeRows = "rows: [row, row, row]\n"
                              " Component { id: row; Rectangle { height: 40; color: 'red' } }\n";

}

using namespace dashboard_lists;

/** The list card and its states, the rows' texts, colours and taps, and the pictures' fallbacks. */
class TestUiDashboardLists : public QObject {
    Q_OBJECT

private:
    // Null between cleanup and the next init. Item pointers taken from it must not be kept beyond
    // one run.
    std::unique_ptr<DisplayScene> m_ui;
    // A warning the test expects (an image that fails to load says so).
    QString m_expected;

private Q_SLOTS:
    // Qt Test uses one object for the whole class, so members keep their values between runs. A
    // leftover m_expected would hide a real warning in the next test.
    void init()
    {
        m_ui = std::make_unique<DisplayScene>();
        m_expected.clear();
    }
    // Also runs after a test that failed or returned early. The expected warning is allowed, not
    // required: a run that sets m_expected and gets no warning still passes.
    void cleanup()
    {
        // Copied out before the reset below destroys the scene that collected them.
        QStringList warnings = m_ui->warnings();
        // Every string contains the empty string, so without this test an empty m_expected would
        // remove all warnings and nothing could fail here.
        if (!m_expected.isEmpty())
            warnings.removeIf([this](const QString& w) { return w.contains(m_expected); });
        // Must come before the check: a failing QVERIFY2 returns at once, and the scene would then
        // live on until the next init.
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // The fields are pasted into the body of the card's QML. At most one of the three flags is
    // true in a row, since the list, the empty state and the custom body exclude one another.
    void cardRowsArea_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("body");
        QTest::newRow("no rows, no empty: header only") << QByteArray() << false << false << false;
        QTest::newRow("no rows with empty: the empty state")
            << QByteArray("empty: Component { ZvListEmpty { icon: 'fa-solid fa-receipt'; message: 'Aucune transaction' } }") << false << true << false;
        // kThreeRows ends with a line break, which separates its last QML object from the property
        // appended here.
        QTest::newRow("rows: the list, not the empty state") << kThreeRows + "empty: Component { ZvListEmpty { message: 'Vide' } }" << true << false << false;
        QTest::newRow("rows from a model") << QByteArray(
            "model: ['a', 'b', 'c']; delegate: Component { Rectangle { property int index; property var modelData; height: 40 } }")
                                           << true << false << false;
        // A model that is set but has no entries counts as no rows, even with a delegate present.
        QTest::newRow("an empty model: the empty state")
            << QByteArray("model: []; delegate: Component { Rectangle { height: 40 } }\n empty: Component { ZvListEmpty { message: 'Vide' } }") << false << true
            << false;
        // The rows are given as well, to show that the body wins over them.
        QTest::newRow("body replaces the rows") << kThreeRows + "body: Component { Rectangle { objectName: 'customBody'; height: 80 } }" << false << false
                                                << true;
    }
    // Checks which area is visible, then that the card's height is exactly header, area and
    // border. Three rows give 45 + 122 + 2 = 169, a custom body 45 + 80 + 2 = 127, and a bare
    // header 45 + 0 + 2 = 47.
    void cardRowsArea()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, rows);
        QFETCH(bool, empty);
        QFETCH(bool, body);
        QVERIFY(m_ui->load("ZvListCard { objectName: 'card'; width: 400; icon: 'fa-solid fa-receipt'; title: 'Transactions récentes'\n" + fields + " }"));
        QQuickItem* card = m_ui->item(u"card"_s);
        const qreal header = m_ui->itemIn(u"card"_s, u"listCardHeader"_s)->height();
        QCOMPARE(header, 45.0);
        QCOMPARE(m_ui->itemIn(u"card"_s, u"listCardRows"_s)->isVisible(), rows);
        QCOMPARE(m_ui->itemIn(u"card"_s, u"listCardEmpty"_s)->isVisible(), empty);
        QCOMPARE(m_ui->itemIn(u"card"_s, u"listCardBody"_s)->isVisible(), body);
        qreal area = 0;
        if (rows)
            area = 3 * 40 + 2; // two dividers between three rows
        if (body)
            area = 80;
        // The empty state sets its own height, so it is measured rather than fixed. The sum below
        // then only proves that the card adds nothing around it.
        if (empty)
            area = m_ui->itemIn(u"card"_s, u"listCardEmpty"_s)->height();
        // The card's border is 1 px on each side.
        QCOMPARE(card->height(), header + area + 2);
    }

    // The delegate declares index and modelData as required, so it can only be created if the card
    // hands both over. The object name is built from the index, which lets the test look up a row
    // by position.
    void delegateRowsGetTheirEntries()
    {
        QVERIFY(m_ui->load("ZvListCard { objectName: 'card'; width: 400; title: 'Clients'\n"
                           " model: [{ name: 'Dupont' }, { name: 'Martin' }]\n"
                           " delegate: Component { ZvTopCustomerRow { required property int index; required property var modelData\n"
                           "  objectName: 'customer' + index; name: modelData.name } } }"));
        QCOMPARE(m_ui->item(u"customer0"_s)->property("name").toString(), u"Dupont"_s);
        QCOMPARE(m_ui->item(u"customer1"_s)->property("name").toString(), u"Martin"_s);
        QCOMPARE(m_ui->item(u"customer1"_s)->property("index").toInt(), 1);
        // 400 px less the 1 px border on the left and on the right.
        QCOMPARE(m_ui->item(u"customer1"_s)->width(), 398.0);
    }

    // Rows are matched by their id across replace() calls, so a delegate must survive a change of
    // its value or of its position. Rebuilding the delegates would show the same texts, which is
    // why the test compares item pointers as well.
    void modelRowsKeepTheirDelegates()
    {
        QVERIFY(m_ui->load("ZvListCard { objectName: 'card'; width: 400; title: 'Clients'\n"
                           " delegate: Component { ZvTopCustomerRow { required property int index; required property var modelData\n"
                           "  objectName: 'customer' + index; name: modelData.name } } }"));
        QQuickItem* card = m_ui->item(u"card"_s);
        // The second argument names the key column. The card is the parent and deletes the model
        // with itself.
        auto* model = new ZvRowsModel({ "id", "name" }, "id", card);
        const auto rows = [](std::initializer_list<std::pair<int, QString>> entries) {
            QVariantList out;
            for (const auto& [id, name] : entries)
                out.append(QVariantMap { { u"id"_s, id }, { u"name"_s, name } });
            return out;
        };
        model->replace(rows({ { 1, u"Dupont"_s }, { 2, u"Martin"_s } }));
        card->setProperty("model", QVariant::fromValue(model));
        // A QPointer turns null when its item is destroyed, so the test can ask whether a delegate
        // still lives without touching freed memory.
        QPointer<QQuickItem> first = m_ui->item(u"customer0"_s);
        QPointer<QQuickItem> second = m_ui->item(u"customer1"_s);
        QVERIFY(first && second);

        // A kept row whose value changes: the same delegate shows the new value.
        model->replace(rows({ { 1, u"Durand"_s }, { 2, u"Martin"_s } }));
        // The same address means the delegate was updated in place, not created again.
        QCOMPARE(m_ui->item(u"customer0"_s), first.data());
        QCOMPARE(first->property("name").toString(), u"Durand"_s);

        // The row before it removed: the second row's delegate stays and takes its new index.
        model->replace(rows({ { 2, u"Martin"_s } }));
        // Polled, because the view may destroy the removed delegate only once the event loop runs.
        QTRY_VERIFY(!first);
        QVERIFY(second);
        QCOMPARE(second->property("index").toInt(), 0);
        // The object name is bound to the index, so the delegate first found as customer1 now
        // answers to customer0.
        QCOMPARE(m_ui->item(u"customer0"_s), second.data());
    }

    // Twelve rows of 40 px and eleven dividers make 480 + 11 = 491 px of content, more than the
    // list's 300 px limit. The list must therefore stop growing and become scrollable.
    void longListScrollsInsideMaxHeight()
    {
        QVERIFY(m_ui->load("ZvListCard { objectName: 'card'; width: 400; title: 'Produits'\n"
                           " rows: Array.from({ length: 12 }, () => row)\n"
                           " Component { id: row; Rectangle { height: 40 } } }"));
        QQuickItem* list = m_ui->itemIn(u"card"_s, u"listCardRows"_s);
        QCOMPARE(list->height(), 300.0);
        QCOMPARE(list->property("contentHeight").toReal(), 12 * 40.0 + 11);
        QVERIFY(list->property("interactive").toBool());
    }

    // Colours are written as 0xAARRGGBB; FF in front means opaque.
    void linkRaisesItsSignal_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("normal");
        QTest::addColumn<QRgb>("hovered");
        QTest::newRow("light") << false << QRgb(0xFF4F46E5) << QRgb(0xFF3730A3);
        QTest::newRow("dark") << true << QRgb(0xFF818CF8) << QRgb(0xFFA5B4FC);
    }
    // The resting colours are compared before the pointer moves, so the later change can only come
    // from the hover.
    void linkRaisesItsSignal()
    {
        QFETCH(bool, dark);
        QFETCH(QRgb, normal);
        QFETCH(QRgb, hovered);
        // The theme is set before the load, so the card is created in it.
        m_ui->setDark(dark);
        QVERIFY(m_ui->load("ZvListCard { objectName: 'card'; width: 400; title: 'Clients'; linkLabel: 'Voir tout'; onLinkTapped: parent.taps++ }"));
        QQuickItem* link = m_ui->itemIn(u"card"_s, u"listCardLink"_s);
        QQuickItem* label = m_ui->itemIn(u"card"_s, u"listCardLinkLabel"_s);
        QVERIFY(link->isVisible());
        QCOMPARE(textOf(label), u"Voir tout"_s);
        QCOMPARE(colorOf(label), argb(normal));
        QCOMPARE(colorOf(m_ui->itemIn(u"card"_s, u"listCardLinkChevron"_s)), argb(normal));
        hoverAt(m_ui->scene().window(), centreOf(link));
        // Polled until the label reaches its hover colour. The chevron is then compared without
        // waiting, so it must not lag behind the label.
        QTRY_COMPARE(colorOf(label), argb(hovered));
        QCOMPARE(colorOf(m_ui->itemIn(u"card"_s, u"listCardLinkChevron"_s)), argb(hovered));
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(link));
        QCOMPARE(m_ui->taps(), 1);

        // A card without linkLabel must hide its link. The link is looked up afresh because the
        // earlier pointer belongs to the first card.
        QVERIFY(m_ui->load("ZvListCard { objectName: 'card'; width: 400; title: 'Clients' }"));
        QVERIFY(!m_ui->itemIn(u"card"_s, u"listCardLink"_s)->isVisible());
    }

    void rowHoverBackground_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("hovered");
        // Alpha 0x80 is 128 of 255, about one half; the dark row's 0x1A is 26 of 255, about a
        // tenth.
        QTest::newRow("light: the hover colour at half opacity") << false << QRgb(0x80F9FAFB);
        QTest::newRow("dark: the hover colour") << true << QRgb(0x1A6366F1);
    }
    void rowHoverBackground()
    {
        QFETCH(bool, dark);
        QFETCH(QRgb, hovered);
        m_ui->setDark(dark);
        // The y offset of 20 leaves a strip above the row, so that the later move to (5, 5) leaves
        // the row and ends the hover.
        QVERIFY(m_ui->load("ZvListRow { objectName: 'row'; y: 20; width: 300; leading: Component { Rectangle { width: 28; height: 28 } } }"));
        QQuickItem* background = m_ui->itemIn(u"row"_s, u"listRowBackground"_s);
        // Only the alpha is compared at rest, since a fully transparent colour may carry any red,
        // green and blue.
        QCOMPARE(colorOf(background).alpha(), 0);
        hoverAt(m_ui->scene().window(), centreOf(m_ui->item(u"row"_s)));
        // The whole value with its alpha is compared, because the light and dark backgrounds are
        // both translucent.
        QTRY_COMPARE(colorOf(background).rgba(), hovered);
        QTest::mouseMove(&m_ui->scene().window(), { 5, 5 });
        QTRY_COMPARE(colorOf(background).alpha(), 0);
    }

    void nameHoverColour_data()
    {
        QTest::addColumn<bool>("tappable");
        QTest::addColumn<QRgb>("hovered");
        QTest::newRow("tappable: accent") << true << QRgb(0xFF4F46E5);
        QTest::newRow("not tappable: primary text") << false << QRgb(0xFF111827);
    }
    // onTapped is connected in both cases, so a count of 0 shows that the row itself holds the tap
    // back.
    void nameHoverColour()
    {
        QFETCH(bool, tappable);
        QFETCH(QRgb, hovered);
        QVERIFY(m_ui->load("ZvBestSellerRow { objectName: 'row'; width: 360; name: 'Café'; soldCount: 3; amountLabel: '9,00 €'; tappable: "
            + QByteArray(tappable ? "true" : "false") + "; onTapped: parent.taps++ }"));
        QQuickItem* name = m_ui->itemIn(u"row"_s, u"rowName"_s);
        hoverAt(m_ui->scene().window(), centreOf(name));
        // Waits for the hover state and not for the colour: a row that is not tappable keeps its
        // primary text colour, so waiting for that would succeed before the pointer had any
        // effect.
        QTRY_VERIFY(m_ui->item(u"row"_s)->property("hovered").toBool());
        QCOMPARE(colorOf(name), argb(hovered));
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(name));
        QCOMPARE(m_ui->taps(), tappable ? 1 : 0);
    }

    void rowTapsOnlyWhenTappable_data()
    {
        QTest::addColumn<bool>("tappable");
        QTest::newRow("tappable") << true;
        QTest::newRow("hover only") << false;
    }
    // Hover must work in both cases, while the click counts only when tappable. Waiting for the
    // hover first proves that the pointer reaches the row, so a count of 0 is not just a missed
    // click.
    void rowTapsOnlyWhenTappable()
    {
        QFETCH(bool, tappable);
        QVERIFY(m_ui->load("ZvListRow { objectName: 'row'; width: 300; tappable: " + QByteArray(tappable ? "true" : "false")
            + "; onTapped: parent.taps++\n leading: Component { Rectangle { width: 28; height: 28 } } }"));
        QQuickItem* row = m_ui->item(u"row"_s);
        // The leading item is 28 px high, which gives a row of 40 px.
        QCOMPARE(row->height(), 40.0);
        hoverAt(m_ui->scene().window(), centreOf(row));
        QTRY_VERIFY(row->property("hovered").toBool());
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(row));
        QCOMPARE(m_ui->taps(), tappable ? 1 : 0);
    }

    // The index counts from 0 and the label from 1, so index 1 shows #2. An empty text stands for
    // the medal.
    void rankLabel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("medal") << 0 << true << QString() << QRgb(0xFFEAB308);
        QTest::newRow("#2 gold") << 1 << true << u"#2"_s << QRgb(0xFFEAB308);
        QTest::newRow("#3 gold") << 2 << true << u"#3"_s << QRgb(0xFFEAB308);
        // Highlighting reaches only the first three places: index 3 stays faint although highlight
        // is true.
        QTest::newRow("#4 faint") << 3 << true << u"#4"_s << QRgb(0xFF9CA3AF);
        // Without highlight even the first place gets a plain number instead of the medal.
        QTest::newRow("#1 not highlighted, faint") << 0 << false << u"#1"_s << QRgb(0xFF9CA3AF);
        QTest::newRow("dark: #4 faint") << 3 << true << u"#4"_s << QRgb(0xFF5B6988);
        QTest::newRow("dark: #2 gold") << 1 << true << u"#2"_s << QRgb(0xFFEAB308);
    }
    void rankLabel()
    {
        QFETCH(int, index);
        QFETCH(bool, highlight);
        QFETCH(QString, text);
        QFETCH(QRgb, colour);
        // The theme comes from the row's name: a tag starting with "dark" switches it, so renaming
        // a row can change what it tests.
        m_ui->setDark(QByteArray(QTest::currentDataTag()).startsWith("dark"));
        QVERIFY(m_ui->load("ZvRankLabel { objectName: 'rank'; index: " + QByteArray::number(index) + "; highlight: " + (highlight ? "true" : "false") + " }"));
        QQuickItem* medal = m_ui->itemIn(u"rank"_s, u"rankMedal"_s);
        QQuickItem* label = m_ui->itemIn(u"rank"_s, u"rankText"_s);
        // Medal and number exclude each other; exactly one of them is visible.
        QCOMPARE(medal->isVisible(), text.isEmpty());
        QCOMPARE(label->isVisible(), !text.isEmpty());
        if (text.isEmpty()) {
            QCOMPARE(colorOf(medal), argb(colour));
        } else {
            QCOMPARE(textOf(label), text);
            QCOMPARE(colorOf(label), argb(colour));
        }
    }

    void paymentTypeBadge_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<QRgb>("fill");
        // The fill is a filler here, as the test returns before comparing it when no badge is
        // expected.
        QTest::newRow("no badge") << QByteArray() << false << QRgb(0);
        QTest::newRow("badge colour") << QByteArray("badgeColor: '#FF059669'") << true << QRgb(0xFF059669);
        // The file does not exist, so the badge must appear with its default fill even when its
        // picture fails to load.
        QTest::newRow("badge image: the default colour") << QByteArray("badgeImageUrl: 'file:///nonexistent/bank.svg'") << true << QRgb(0xFF6366F1);
    }
    void paymentTypeBadge()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, badge);
        QFETCH(QRgb, fill);
        // Set for every data row, though only the picture row needs it; where no such warning
        // comes, the filter removes nothing.
        m_expected = u"QML Image: Cannot open"_s;
        QVERIFY(m_ui->load("ZvPaymentTypeBox { objectName: 'box'; " + fields + " }"));
        QQuickItem* box = m_ui->item(u"box"_s);
        QCOMPARE(QSizeF(box->width(), box->height()), QSizeF(28, 28));
        QQuickItem* dot = m_ui->itemIn(u"box"_s, u"paymentTypeBadge"_s);
        QCOMPARE(dot->isVisible(), badge);
        // Leaves the test early without failing it; cleanup still checks the warnings.
        if (!badge)
            return;
        QCOMPARE(colorOf(dot), argb(fill));
        // The badge reaches 4 px beyond the square on the right and at the bottom.
        QCOMPARE(dot->mapToItem(box, QPointF(dot->width(), dot->height())), QPointF(32, 32));
    }

    void transactionAmount_data()
    {
        QTest::addColumn<bool>("expense");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("expense: minus, red") << true << u"-[45.5]"_s << QRgb(0xFFDC2626);
        QTest::newRow("income: plus, green, the amount's sign ignored") << false << u"+[45.5]"_s << QRgb(0xFF059669);
    }
    // The format function puts brackets around the number it receives, which separates the sign
    // the row adds from the number itself. An amount of -45.5 reaches it as 45.5, giving -[45.5]
    // for an expense and +[45.5] for an income.
    void transactionAmount()
    {
        QFETCH(bool, expense);
        QFETCH(QString, text);
        QFETCH(QRgb, colour);
        QVERIFY(m_ui->load("ZvTransactionRow { objectName: 'row'; width: 360; title: 'Facture 2024-001'; date: '12/03/2024'; amount: -45.5\n"
                           " format: (v) => '[' + v + ']'; expense: "
            + QByteArray(expense ? "true" : "false") + " }"));
        QQuickItem* amount = m_ui->itemIn(u"row"_s, u"transactionAmount"_s);
        QTRY_COMPARE(textOf(amount), text);
        QCOMPARE(colorOf(amount), argb(colour));
        // No subtitle is given in the snippet, so its line must be hidden.
        QVERIFY(!m_ui->itemIn(u"row"_s, u"transactionSubtitle"_s)->isVisible());
    }

    // One and several take different French forms. The sold counts are polled because they count
    // up to their value; the document counts must be right at once.
    void bestSellerAndCustomerCounts()
    {
        QVERIFY(m_ui->load("Column { width: 360\n"
                           " ZvBestSellerRow { objectName: 'one'; width: 360; name: 'Café'; soldCount: 1; amountLabel: '4,50 €' }\n"
                           " ZvBestSellerRow { objectName: 'two'; width: 360; name: 'Thé'; soldCount: 2; amountLabel: '6,00 €' }\n"
                           " ZvTopCustomerRow { objectName: 'cust'; width: 360; name: 'Jean Dupont'; documentsCount: 1 }\n"
                           " ZvTopCustomerRow { objectName: 'custs'; width: 360; name: 'Acme'; documentsCount: 4 } }"));
        QTRY_COMPARE(textOf(m_ui->itemIn(u"one"_s, u"bestSellerCount"_s)), u"1 vente"_s);
        QTRY_COMPARE(textOf(m_ui->itemIn(u"two"_s, u"bestSellerCount"_s)), u"2 ventes"_s);
        QCOMPARE(textOf(m_ui->itemIn(u"cust"_s, u"customerDocuments"_s)), u"1 document"_s);
        QCOMPARE(textOf(m_ui->itemIn(u"custs"_s, u"customerDocuments"_s)), u"4 documents"_s);
    }

    // The counts are built in their bindings, so that a live language change redraws them (the counted-up one included).
    void countsFollowALanguageChange()
    {
        ZvI18n* i18n = ZvI18n::instance();
        // The language belongs to a shared instance that outlives this test, and other tests
        // compare French texts. The guard restores it even when a check returns early, and waits
        // until the change is complete.
        const auto restore = qScopeGuard([i18n] { QCoro::waitFor(i18n->setLanguage(u"fr"_s)); });
        QVERIFY(m_ui->load("Column { width: 360\n"
                           " ZvBestSellerRow { objectName: 'one'; width: 360; name: 'Café'; soldCount: 1; amountLabel: '4,50 €' }\n"
                           " ZvBestSellerRow { objectName: 'many'; width: 360; name: 'Thé'; soldCount: 12; amountLabel: '6,00 €' }\n"
                           " ZvTopCustomerRow { objectName: 'custs'; width: 360; name: 'Acme'; documentsCount: 4 }\n"
                           " ZvTopZoneRow { objectName: 'zone'; width: 360; zone: 'Liège'; customersCount: 1; docsCount: 3 }\n"
                           " ZvTopZoneRow { objectName: 'zones'; width: 360; zone: 'Namur'; customersCount: 5; docsCount: 12 } }"));
        // Lets the counting up end at 12 before the language changes, so the Dutch texts below can
        // be compared without polling.
        QTRY_COMPARE(textOf(m_ui->itemIn(u"many"_s, u"bestSellerCount"_s)), u"12 ventes"_s);
        QCoro::waitFor(i18n->setLanguage(u"nl"_s));
        // Makes the engine evaluate again the bindings that use translations; the items and their
        // counts stay the same.
        m_ui->scene().engine().retranslate();
        QCOMPARE(textOf(m_ui->itemIn(u"one"_s, u"bestSellerCount"_s)), u"1 verkoop"_s);
        QCOMPARE(textOf(m_ui->itemIn(u"many"_s, u"bestSellerCount"_s)), u"12 verkopen"_s);
        QCOMPARE(textOf(m_ui->itemIn(u"custs"_s, u"customerDocuments"_s)), u"4 documenten"_s);
        // The customer count picks between klant and klanten, while docs keeps one form for 3 and
        // for 12.
        QCOMPARE(textOf(m_ui->itemIn(u"zone"_s, u"zoneCounts"_s)), u"1 klant • 3 docs"_s);
        QCOMPARE(textOf(m_ui->itemIn(u"zones"_s, u"zoneCounts"_s)), u"5 klanten • 12 docs"_s);
    }

    // The track is 48 px wide, so 25 percent fills 12 px. 150 is held at the full 48 px, and NaN
    // gives 0 instead of an invalid width. Percent and quantity are byte arrays because they are
    // pasted into the QML as written, which also lets NaN through.
    void stockBar_data()
    {
        QTest::addColumn<QByteArray>("percent");
        QTest::addColumn<qreal>("fill");
        QTest::addColumn<QByteArray>("quantity");
        QTest::addColumn<QString>("text");
        QTest::newRow("over 100 is full") << QByteArray("150") << 48.0 << QByteArray("7.5") << u"7,5"_s;
        // A whole quantity shows no decimals; the other rows show a decimal comma.
        QTest::newRow("not a number is empty") << QByteArray("NaN") << 0.0 << QByteArray("7") << u"7"_s;
        QTest::newRow("a quarter") << QByteArray("25") << 12.0 << QByteArray("12.5") << u"12,5"_s;
    }
    void stockBar()
    {
        QFETCH(QByteArray, percent);
        QFETCH(qreal, fill);
        QFETCH(QByteArray, quantity);
        QFETCH(QString, text);
        QVERIFY(m_ui->load("ZvStockBar { objectName: 'bar'; percent: " + percent + "; quantity: " + quantity + " }"));
        // Polled, as the fill and the quantity may take time to reach their final values.
        QTRY_COMPARE(m_ui->itemIn(u"bar"_s, u"stockFill"_s)->width(), fill);
        QTRY_COMPARE(textOf(m_ui->itemIn(u"bar"_s, u"stockQuantity"_s)), text);
        QCOMPARE(m_ui->itemIn(u"bar"_s, u"stockTrack"_s)->width(), 48.0);
    }

    // Only logo.svg is created by the test; missing.png and gone.svg name files that are absent
    // from the folder, so their loads must fail.
    void remoteImage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("no path: the fallback") << QString() << true;
        QTest::newRow("missing bitmap: the fallback") << u"missing.png"_s << true;
        QTest::newRow("svg picture") << u"logo.svg"_s << false;
        QTest::newRow("missing svg: the fallback") << u"gone.svg"_s << true;
    }
    void remoteImage()
    {
        QFETCH(QString, file);
        QFETCH(bool, fallback);
        m_expected = u"QML Image: Cannot open"_s;
        // Deletes the folder when the test ends, so it has to stay in scope until the picture has
        // loaded.
        QTemporaryDir dir;
        QFile svg(dir.filePath(u"logo.svg"_s));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\" fill=\"#f00\"/></svg>");
        // Flushes the text to disk, so the QML engine reads a complete file.
        svg.close();
        // Without a file the path is the bare QML word null; otherwise it is a quoted file URL,
        // encoded so that spaces in the folder's name stay valid.
        const QByteArray path = file.isEmpty() ? QByteArray("null") : "'" + QUrl::fromLocalFile(dir.filePath(file)).toEncoded() + "'";
        QVERIFY(m_ui->load(
            "ZvRemoteImage { objectName: 'img'; size: 20; path: " + path + "\n fallback: Component { Rectangle { objectName: 'fb'; width: 8; height: 8 } } }"));
        QQuickItem* image = m_ui->item(u"img"_s);
        // showsFallback may already be false while a picture is still loading, so a row without
        // fallback also waits for status 1, Image.Ready. With a fallback the status is not looked
        // at.
        QTRY_VERIFY(
            image->property("showsFallback").toBool() == fallback && (fallback || m_ui->itemIn(u"img"_s, u"remoteImage"_s)->property("status").toInt() == 1));
        // The fallback component must exist only when shown, so its item is null while the picture
        // is used.
        QCOMPARE(m_ui->itemIn(u"img"_s, u"remoteImageFallback"_s)->property("item").value<QObject*>() != nullptr, fallback);
        // A null path must leave the source empty, so that nothing is requested.
        if (file.isEmpty())
            QCOMPARE(m_ui->itemIn(u"img"_s, u"remoteImage"_s)->property("source").toUrl(), QUrl());
    }

    // The logo points to a file that does not exist. Once the load has failed, the logo's box
    // gives way to the initials, which are upper case even for a lower-case name: jean dupont
    // becomes JD.
    void customerLogoFailureShowsInitials()
    {
        m_expected = u"QML Image: Cannot open"_s;
        QVERIFY(m_ui->load("ZvTopCustomerRow { objectName: 'row'; width: 360; name: 'jean dupont'; logo: 'file:///nonexistent/logo.png' }"));
        // Polled because the failure may be reported after load() returns. The checks below rely
        // on this switch having happened.
        QTRY_VERIFY(m_ui->itemIn(u"row"_s, u"customerInitials"_s)->isVisible());
        QVERIFY(!m_ui->itemIn(u"row"_s, u"customerLogoBox"_s)->isVisible());
        QCOMPARE(textOf(m_ui->itemIn(u"row"_s, u"initialsText"_s)), u"JD"_s);
    }

    void zoneTexts_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("region");
        QTest::addColumn<QString>("counts");
        QTest::newRow("no region, one customer") << QByteArray("zone: 'Liège'; customersCount: 1; docsCount: 3") << false << u"1 client • 3 docs"_s;
        QTest::newRow("region, customers") << QByteArray("zone: 'Namur'; region: 'Wallonie'; customersCount: 5; docsCount: 12") << true
                                           << u"5 clients • 12 docs"_s;
    }
    // The region's text is hidden when no region is given. One customer takes the singular client,
    // five take clients, and docs does not change.
    void zoneTexts()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, region);
        QFETCH(QString, counts);
        QVERIFY(m_ui->load("ZvTopZoneRow { objectName: 'row'; width: 360; " + fields + " }"));
        QCOMPARE(m_ui->itemIn(u"row"_s, u"zoneRegion"_s)->isVisible(), region);
        QCOMPARE(textOf(m_ui->itemIn(u"row"_s, u"zoneCounts"_s)), counts);
    }

    void skeletonRows()
    {
        QVERIFY(m_ui->load("ZvListCardSkeleton { objectName: 'sk'; width: 400; rows: 3; withRank: true }"));
        // The widths of the primary bars in row order for this 400 px skeleton; the rows differ on
        // purpose in length, so the order matters.
        const QList<qreal> primary { 90, 127, 94 };
        for (int i = 0; i < 3; ++i) {
            QQuickItem* row = m_ui->itemIn(u"sk"_s, u"skeletonRow%1"_s.arg(i));
            // Stops here with a clear failure if a row is absent, before the next line looks
            // inside it.
            QVERIFY(row);
            QCOMPARE(DisplayScene::visualChild(row, u"skeletonPrimary"_s)->width(), primary[i]);
        }
        // Rows are numbered from 0, so three rows end at skeletonRow2. The lookup gives null for a
        // name that is not there, which shows that no fourth row was made.
        QVERIFY(!m_ui->itemIn(u"sk"_s, u"skeletonRow3"_s));
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a source file
// and not in a header.
ORVANTIS_TEST_MAIN(TestUiDashboardLists)
#include "tst_ui_dashboard_lists.moc"
