/*
 * Checks the glass dropdown at two levels. The search, lookup, width and terms-text rules are
 * called directly on ZvAuthKit, while the behaviour tests build a small QML scene with load() and
 * drive it with simulated clicks and keys. Choices come back through the scene root's "picks"
 * list, and the menu is looked up by object name among the visible items, so a closed menu counts
 * as absent. Tests using the scene must call load() first; cleanup() drops the scene after each
 * data row. Effects that may take a moment are awaited with the QTRY macros.
 */
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/auth/zv_auth_kit.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// A few countries: value, label, code.
QVariantList countries()
{
    // Values count from 1 and indexes from 0, so value 3 (France) is index 2. The names are chosen
    // for the search: "be" is in Belgique and Liberia but not in Biélorussie, and only Pays-Bas
    // has a short label.
    return {
        ZvAuthKit::item(1, u"Belgique"_s, {}, u"BE"_s),
        ZvAuthKit::item(2, u"Biélorussie"_s, {}, u"BY"_s),
        ZvAuthKit::item(3, u"France"_s, {}, u"FR"_s),
        ZvAuthKit::item(4, u"Liberia"_s, {}, u"LR"_s),
        ZvAuthKit::item(5, u"Allemagne"_s, {}, u"DE"_s),
        ZvAuthKit::item(6, u"Pays-Bas"_s, u"NL"_s, u"NL Pays-Bas"_s),
    };
}

// The same six entries as countries(), written as QML for the scenes. Keep both in step: the row
// counts, labels and values expected below rely on this list.
const QByteArray countriesQml
    = "[ZvAuthKit.item(1, 'Belgique', '', 'BE'), ZvAuthKit.item(2, 'Biélorussie', '', 'BY'), ZvAuthKit.item(3, 'France', '', 'FR'),"
      " ZvAuthKit.item(4, 'Liberia', '', 'LR'), ZvAuthKit.item(5, 'Allemagne', '', 'DE'), ZvAuthKit.item(6, 'Pays-Bas', 'NL', 'NL Pays-Bas')]";

}

/** The glass dropdown (field, menu, search, choice, locking, width) and the glass focus frame. */
class TestUiAuthDropdown : public QObject {
    Q_OBJECT

private:
    // Holds the scene of the running test only. Pointers obtained from it are invalid once load()
    // or cleanup() replaces it.
    std::unique_ptr<QmlScene> m_scene;

    // The first text goes inside the dropdown, the second beside it as further children of the
    // root. The first must not set width, items or placeholder again, because QML refuses a
    // property that is assigned twice in one object.
    bool load(const QByteArray& dropdown, const QByteArray& more = {})
    {
        m_scene = std::make_unique<QmlScene>(600, 500);
        // Each choice assigns a new list to "picks" instead of changing the old one, and appends
        // the value, so repeated or unwanted signals show up as extra entries.
        const QByteArray qml = "import QtQuick\nimport Orvantis.Ui\nItem {\n width: 600; height: 500\n property var picks: []\n"
                               " GlassDropdown {\n objectName: 'd'; x: 20; y: 20; width: 300; placeholder: 'Sélectionnez un pays'\n items: "
            + countriesQml + "\n onChosen: (v) => picks = picks.concat([v])\n " + dropdown + "\n }\n" + more + "\n}\n";
        if (!m_scene->load(qml)) {
            qWarning().noquote() << m_scene->errors().join(u'\n');
            return false;
        }
        return true;
    }
    QObject* dropdown() const { return m_scene->find(u"d"_s); }
    // The menu is drawn in the window's overlay but belongs to the field.
    QQuickItem* menuPart(const QString& name) const
    {
        // findChildren() follows object ownership and not the visual tree, which is how a menu
        // drawn elsewhere is still found from the root. Since isVisible() also takes the visual
        // parents into account, null means that no such part is showing.
        const auto all = m_scene->root()->findChildren<QQuickItem*>(name);
        for (QQuickItem* i : all) {
            if (i->isVisible())
                return i;
        }
        return nullptr;
    }
    QList<QQuickItem*> rows() const
    {
        QList<QQuickItem*> shown;
        QQuickItem* list = menuPart(u"glassMenuList"_s);
        // A menu that is not showing gives an empty list, so callers can wait for a number of rows
        // while it opens.
        if (!list)
            return shown;
        // The view's delegates are items of its content, not children of the field.
        for (QQuickItem* row : list->property("contentItem").value<QQuickItem*>()->childItems()) {
            // The content item can hold more than rows, so the name is checked as well as the
            // visibility.
            if (row->objectName() == "glassMenuRow"_L1 && row->isVisible())
                shown.append(row);
        }
        // The order of child items need not be their order on screen. Sorting by position makes
        // at(2) the third row the user sees.
        std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return shown;
    }
    QStringList rowLabels() const
    {
        QStringList labels;
        for (QQuickItem* row : rows())
            labels.append(row->findChild<QQuickItem*>(u"glassMenuRowLabel"_s)->property("text").toString());
        return labels;
    }
    void typeText(const char* text) const
    {
        // The keys go to the window, which passes them to the item with the active focus. A test
        // must therefore see the target focused before it types. One char is one key, so the text
        // has to be plain ASCII.
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&m_scene->window(), *c);
    }
    void click(QQuickItem* target) const
    {
        // Clicks the middle of the item in scene coordinates, so it works for the field and for
        // menu rows drawn in the overlay alike.
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void clickField() const { click(qobject_cast<QQuickItem*>(dropdown())); }
    bool isOpen() const { return dropdown()->property("open").toBool(); }
    QVariantList picks() const { return m_scene->root()->property("picks").toList(); }

private Q_SLOTS:
    void cleanup() { m_scene.reset(); }

    // The expected numbers are indexes into countries(), not values: "be" gives 0 and 3, which are
    // Belgique and Liberia. "lr" is found only in Liberia's code, and a leading space is part of
    // the search, so " france" finds nothing.
    void searchMatchesLabelSearchTextAndShortLabel_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("empty keeps all, in order") << QString() << QList<int> { 0, 1, 2, 3, 4, 5 };
        QTest::newRow("be in names and the code BE") << u"be"_s << QList<int> { 0, 3 };
        QTest::newRow("any case") << u"BE"_s << QList<int> { 0, 3 };
        QTest::newRow("search text") << u"lr"_s << QList<int> { 3 };
        QTest::newRow("short label") << u"nl"_s << QList<int> { 5 };
        QTest::newRow("accented text") << u"biélo"_s << QList<int> { 1 };
        QTest::newRow("no trimming") << u" france"_s << QList<int> {};
        QTest::newRow("nothing") << u"zz"_s << QList<int> {};
    }
    void searchMatchesLabelSearchTextAndShortLabel()
    {
        QFETCH(QString, search);
        QFETCH(QList<int>, expected);
        QCOMPARE(ZvAuthKit::matches(countries(), search), expected);
    }

    // Numbers match across types, because QML may hand over 3 as a double. The text "3" must not
    // match, although a QVariant could convert it, and a missing or unknown value gives -1.
    void valueLookupComparesNumbersAndTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("int") << QVariant(3) << 2;
        QTest::newRow("double from QML") << QVariant(3.0) << 2;
        QTest::newRow("unknown") << QVariant(42) << -1;
        QTest::newRow("none") << QVariant() << -1;
        QTest::newRow("text is not a number") << QVariant(u"3"_s) << -1;
    }
    void valueLookupComparesNumbersAndTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(int, index);
        QCOMPARE(ZvAuthKit::indexOfValue(countries(), value), index);
    }

    // A menu width of 0 stands for none given, and the field's width is then used. The result
    // never falls below 220: a field of 150 gives 220, one of 300 stays 300, and a given 180 is
    // raised to 220.
    void menuWidthIsAtLeast220_data()
    {
        QTest::addColumn<qreal>("field");
        QTest::addColumn<qreal>("menu");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("narrow field") << 150.0 << 0.0 << 220.0;
        QTest::newRow("wide field") << 300.0 << 0.0 << 300.0;
        QTest::newRow("given width") << 92.0 << 220.0 << 220.0;
        QTest::newRow("given width below 220") << 92.0 << 180.0 << 220.0;
    }
    void menuWidthIsAtLeast220()
    {
        QFETCH(qreal, field);
        QFETCH(qreal, menu);
        QFETCH(qreal, expected);
        QCOMPARE(ZvAuthKit::menuWidth(field, menu), expected);
    }

    // The value column holds QML source text and not a number, so that a row can also pass
    // undefined.
    void fieldShowsTheSelectedLabelOrThePlaceholder_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("shown");
        QTest::newRow("selected") << QByteArray("3") << false << u"France"_s;
        QTest::newRow("no match") << QByteArray("42") << false << u"Sélectionnez un pays"_s;
        QTest::newRow("no value") << QByteArray("undefined") << false << u"Sélectionnez un pays"_s;
        QTest::newRow("compact with short label") << QByteArray("6") << true << u"NL"_s;
        QTest::newRow("compact without short label") << QByteArray("3") << true << u"France"_s;
    }
    void fieldShowsTheSelectedLabelOrThePlaceholder()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, compact);
        QFETCH(QString, shown);
        QVERIFY(load("value: " + value + "; compact: " + (compact ? "true" : "false")));
        QCOMPARE(dropdown()->findChild<QQuickItem*>(u"glassDropdownText"_s)->property("text").toString(), shown);
    }

    void unmatchedValueHighlightsNoRow()
    {
        QVERIFY(load("value: 42"));
        clickField();
        QTRY_VERIFY(menuPart(u"glassMenu"_s));
        // -1 is the list's "no current row"; a value without a match must not fall back to the
        // first entry, and must not hide any rows either.
        QCOMPARE(menuPart(u"glassMenu"_s)->property("currentIndex").toInt(), -1);
        QCOMPARE(rows().size(), 6);
    }

    void searchFiltersTheOpenMenu()
    {
        QVERIFY(load("searchable: true; value: 1"));
        clickField();
        QTRY_VERIFY(isOpen());
        QQuickItem* search = menuPart(u"glassMenuSearch"_s);
        QVERIFY(search);
        // The search field takes the focus some time after the opening, and keys typed before that
        // would go elsewhere.
        QTRY_VERIFY(search->hasActiveFocus());
        typeText("bE");
        QTRY_COMPARE(rowLabels(), (QStringList { u"Belgique"_s, u"Liberia"_s }));
        // This adds to the text already there, making "bEzz", which matches nothing. The four
        // Backspace keys further down remove exactly those four characters.
        typeText("zz");
        QTRY_VERIFY(menuPart(u"glassMenuEmpty"_s));
        QCOMPARE(menuPart(u"glassMenuEmpty"_s)->property("text").toString(), u"Aucun résultat"_s);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&m_scene->window(), Qt::Key_Backspace);
        QTRY_COMPARE(rowLabels().size(), 6);
        QVERIFY(!menuPart(u"glassMenuEmpty"_s));
    }

    void searchStartsEmptyAtEachOpening()
    {
        QVERIFY(load("searchable: true"));
        clickField();
        QTRY_VERIFY(menuPart(u"glassMenuSearch"_s));
        // "fr" leaves only France, so the six rows after reopening prove that the filter was reset
        // along with the visible text.
        typeText("fr");
        QTRY_COMPARE(rowLabels().size(), 1);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!isOpen());
        clickField();
        QTRY_VERIFY(isOpen());
        QTRY_COMPARE(rowLabels().size(), 6);
        QCOMPARE(menuPart(u"glassMenuSearch"_s)->property("text").toString(), QString());
    }

    // With value 1 the click on the third row picks a new entry; with value 3 it picks the one
    // already selected, which must be reported too.
    void choosingARowClosesThenReportsItsValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("another row") << QByteArray("1");
        QTest::newRow("the current row") << QByteArray("3");
    }
    void choosingARowClosesThenReportsItsValue()
    {
        QFETCH(QByteArray, value);
        QVERIFY(load("value: " + value));
        clickField();
        // Rows appear as the menu opens, so the click waits until all six are there; at(2) would
        // otherwise be out of range.
        QTRY_COMPARE(rows().size(), 6);
        click(rows().at(2));
        QTRY_VERIFY(!isOpen());
        // Comparing the whole list also proves that the choice was reported exactly once.
        QCOMPARE(picks(), QVariantList { 3 });
        // The field keeps showing the owner's value until it passes the new one back.
        const QString before = value == "1" ? u"Belgique"_s : u"France"_s;
        QCOMPARE(dropdown()->findChild<QQuickItem*>(u"glassDropdownText"_s)->property("text").toString(), before);
    }

    void tapOutsideClosesWithoutAChoice()
    {
        // The rectangle lies clear of the menu: the field starts at y 20 and is 46 high, the menu
        // begins 4 below at 70 and is at most 260 high, so it ends by 330, while the click lands
        // at y 425.
        QVERIFY(load("value: 1",
            "Rectangle { objectName: 'under'; x: 400; y: 400; width: 100; height: 50; property int taps: 0\n"
            " MouseArea { anchors.fill: parent; onClicked: parent.taps++ } }"));
        clickField();
        QTRY_VERIFY(isOpen());
        QQuickItem* under = qobject_cast<QQuickItem*>(m_scene->find(u"under"_s));
        click(under);
        QTRY_VERIFY(!isOpen());
        QVERIFY(picks().isEmpty());
        // The tap only closed the menu; it did not reach what lies below.
        QCOMPARE(under->property("taps").toInt(), 0);
    }

    void fieldTogglesFromTheKeyboard()
    {
        QVERIFY(load("value: 1"));
        auto* field = qobject_cast<QQuickItem*>(dropdown());
        field->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(isOpen());
        // Closes through the dropdown's own toggle() instead of a key, then puts the focus back on
        // the field so that Space is sure to reach it.
        QMetaObject::invokeMethod(dropdown(), "toggle");
        QTRY_VERIFY(!isOpen());
        field->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QTRY_VERIFY(isOpen());
    }

    void lockedFieldOpensNothing()
    {
        QVERIFY(load("value: 1; locked: true", "Rectangle { objectName: 'before'; activeFocusOnTab: true; width: 10; height: 10 }"));
        auto* field = qobject_cast<QQuickItem*>(dropdown());
        QVERIFY(!field->activeFocusOnTab());
        clickField();
        field->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
        // wrongly started opening time to show.
        QTest::qWait(50);
        QVERIFY(!isOpen());
        QCOMPARE(dropdown()->findChild<QQuickItem*>(u"glassDropdownFrame"_s)->property("border").value<QObject*>()->property("color").value<QColor>(),
            QColor::fromRgb(0x10B981));
    }

    void menuIsAsWideAsTheFieldOrAtLeast220_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("narrow") << 150 << 220.0;
        QTest::newRow("wide") << 300 << 300.0;
    }
    void menuIsAsWideAsTheFieldOrAtLeast220()
    {
        QFETCH(int, width);
        QFETCH(qreal, expected);
        QVERIFY(load({}));
        // The width is changed after loading because the scene text already sets it to 300 and QML
        // would refuse a second assignment.
        qobject_cast<QQuickItem*>(dropdown())->setWidth(width);
        clickField();
        QTRY_VERIFY(menuPart(u"glassMenu"_s));
        QQuickItem* menu = menuPart(u"glassMenu"_s);
        QCOMPARE(menu->width(), expected);
        const QRectF field = qobject_cast<QQuickItem*>(dropdown())->mapRectToScene(QRectF(0, 0, width, 46));
        const QPointF corner = menu->mapToScene(QPointF(0, 0));
        // The menu hangs 4 below the field's lower left corner: with the field at (20, 20) and 46
        // high, that is (20, 70) for both widths.
        QCOMPARE(corner, QPointF(field.left(), field.bottom() + 4));
        QVERIFY(menu->height() <= 260);
    }

    void removingTheFieldRemovesItsMenu()
    {
        QVERIFY(load("value: 1"));
        clickField();
        QTRY_VERIFY(menuPart(u"glassMenu"_s));
        // Everything the window's overlay shows.
        auto overlayShows = [this] {
            // Counts visible direct children of the window's overlay, which is recognised by its
            // class name. An open menu makes it 1.
            int shown = 0;
            for (QQuickItem* layer : m_scene->window().contentItem()->childItems()) {
                if (qstrcmp(layer->metaObject()->className(), "QQuickOverlay") != 0)
                    continue;
                for (QQuickItem* child : layer->childItems())
                    shown += child->isVisible() ? 1 : 0;
            }
            return shown;
        };
        QCOMPARE(overlayShows(), 1);
        // Deletes the field while its menu is open. The next count is compared at once, without
        // waiting, so the menu has to go together with its field.
        delete dropdown();
        QCOMPARE(overlayShows(), 0);
    }

    // The two states act on different parts: an error sets the border's colour and its width of 2,
    // whether focused or not, while the focus alone decides the fill. The border shows the focus
    // only when there is no error.
    void focusBoxFollowsTheFocusInside_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<qreal>("borderWidth");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("rest") << false << false << QColor::fromRgbF(1, 1, 1, 0.15f) << 1.0 << QColor::fromRgbF(1, 1, 1, 0.08f);
        QTest::newRow("focused") << false << true << QColor::fromRgbF(1, 1, 1, 0.3f) << 1.0 << QColor::fromRgbF(1, 1, 1, 0.15f);
        QTest::newRow("error") << true << false << QColor::fromRgb(0xF87171) << 2.0 << QColor::fromRgbF(1, 1, 1, 0.08f);
        QTest::newRow("error focused") << true << true << QColor::fromRgb(0xF87171) << 2.0 << QColor::fromRgbF(1, 1, 1, 0.15f);
    }
    void focusBoxFollowsTheFocusInside()
    {
        QFETCH(bool, error);
        QFETCH(bool, focused);
        QFETCH(QColor, border);
        QFETCH(qreal, borderWidth);
        QFETCH(QColor, fill);
        QVERIFY(load("",
            "GlassFocusBox { objectName: 'box'; y: 300; width: 300; error: " + QByteArray(error ? "true" : "false")
                + "\n TextInput { objectName: 'phone'; anchors.fill: parent } }"));
        QObject* box = m_scene->find(u"box"_s);
        // The focus goes to the text input inside, not to the box, which has to notice it by
        // itself.
        if (focused)
            qobject_cast<QQuickItem*>(m_scene->find(u"phone"_s))->forceActiveFocus();
        QCOMPARE(box->property("focused").toBool(), focused);
        QObject* frame = box->findChild<QObject*>(u"focusBoxFrame"_s);
        // The colours are waited for, so they may change gradually; the width is expected at once.
        QTRY_COMPARE(frame->property("border").value<QObject*>()->property("color").value<QColor>(), border);
        QCOMPARE(frame->property("border").value<QObject*>()->property("width").toReal(), borderWidth);
        QTRY_COMPARE(frame->property("color").value<QColor>(), fill);
    }

    // All three texts carry characters that are special in HTML or sit beside them. They must come
    // out as entities, while the link's own closing tag stays real markup.
    void termsLineEscapesItsTexts()
    {
        const QString html = ZvAuthKit::cgvHtml(u"J'accepte <les> "_s, u"CGV & co"_s, u" fin."_s);
        QVERIFY(html.contains(u"&lt;les&gt;"_s));
        QVERIFY(html.contains(u"CGV &amp; co</a>"_s));
        QVERIFY(!html.contains(u"<les>"_s));
    }
};

ORVANTIS_TEST_MAIN(TestUiAuthDropdown)
#include "tst_ui_auth_dropdown.moc"
