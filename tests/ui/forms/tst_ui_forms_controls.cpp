/*
 * Loads small QML pages into a DisplayScene, drives them with mouse and key events sent to the
 * window, and reads back properties, geometry, colours and pixels. Pages that start with record()
 * collect what their handlers receive in a root array, which reported() reads in order. A handler
 * that also assigns the value closes the loop; one that only records leaves the control as it was.
 * init makes a new scene for a run, and cleanup fails the run if that scene gathered warnings.
 */
#include "../display/display_scene.h"
#include "ui/components/forms/zv_form_style.h"
#include "ui/components/forms/zv_tinted_image.h"

#include <QTest>

using namespace Qt::StringLiterals;

/** The form controls through real QML: values in through properties, out through the change functions only. */
class TestUiFormsControls : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;

    QQuickItem* item(const QString& name) const { return m_ui->item(name); }
    // Gives an empty list when the page has no such property, so the page needs record() for the
    // result to mean anything.
    QVariantList reported() const { return m_ui->scene().root()->property("reported").toList(); }
    void click(QQuickItem* i) const { QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(i)); }
    // The window passes keys to the item with active focus, so give the editor focus first.
    void type(const char* keys) const
    {
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(&m_ui->scene().window(), *k);
    }
    // Two moves: a move to where the pointer already is sends nothing.
    void hoverOver(QQuickItem* i) const
    {
        QTest::mouseMove(&m_ui->scene().window(), QPoint(1, 1));
        QTest::mouseMove(&m_ui->scene().window(), centreOf(i));
    }
    // Must stand at the top level of the page, because reported() looks on the root object.
    // Handlers assign a new array made by concat, since a push into a var property signals no
    // change.
    static QByteArray record() { return "property var reported: []\n"; }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // Copy the warnings before the scene goes, and free the scene before the check: QVERIFY2
        // returns from the function when it fails.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // The page stores what the box reports and passes it back: false → true → mixed → false, by clicks or, once Tab has
    // reached the box, by Space.
    void tristateCycleThroughThePage_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("clicks") << false;
        QTest::newRow("Tab, then Space") << true;
    }
    void tristateCycleThroughThePage()
    {
        QFETCH(bool, keyboard);
        QVERIFY(m_ui->load(record()
            + "property var v: false\n ZvCheckbox { objectName: 'c'; value: v; tristate: true; label: 'Trois';"
              " onToggled: n => { reported = reported.concat([n === null ? 'null' : n]); v = n } }"));
        QQuickItem* box = item(u"c"_s);
        if (keyboard) {
            QVERIFY(m_ui->scene().activate());
            m_ui->scene().window().contentItem()->forceActiveFocus();
            QTest::keyClick(&m_ui->scene().window(), Qt::Key_Tab);
            // isAncestorOf is true only for items below the box, so the focus must sit on a child
            // inside it, and that child must show its focus mark.
            QVERIFY(box->isAncestorOf(m_ui->scene().window().activeFocusItem()));
            QVERIFY(m_ui->scene().window().activeFocusItem()->property("focusShown").toBool());
        }
        for (int i = 0; i < 3; ++i) {
            if (keyboard)
                QTest::keyClick(&m_ui->scene().window(), Qt::Key_Space);
            else
                click(box);
        }
        QCOMPARE(reported(), (QVariantList { true, u"null"_s, false }));
    }

    void switchReportsTheOpposite_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("large");
        QTest::addColumn<qreal>("trackWidth");
        QTest::addColumn<qreal>("knobX");
        QTest::newRow("off, small") << false << false << 32.0 << 2.0;
        QTest::newRow("on, small") << true << false << 32.0 << 18.0;
        QTest::newRow("on, large") << true << true << 44.0 << 22.0;
    }
    void switchReportsTheOpposite()
    {
        QFETCH(bool, value);
        QFETCH(bool, large);
        QFETCH(qreal, trackWidth);
        QFETCH(qreal, knobX);
        QVERIFY(m_ui->load(record() + "ZvSwitch { objectName: 's'; width: 300; label: 'Notifications'; value: " + (value ? "true" : "false")
            + "; large: " + (large ? "true" : "false") + "; onChanged: v => reported = reported.concat([v]) }"));
        QQuickItem* track = item(u"switchTrack"_s);
        QCOMPARE(track->width(), trackWidth);
        // The track sits at the right edge of the 300 wide control: x is 268 for the small one
        // (300 - 32) and 256 for the large one (300 - 44).
        QCOMPARE(track->x(), 300 - trackWidth);
        // Polls instead of comparing once, so a knob still on its way does not fail the test.
        QTRY_COMPARE(item(u"switchKnob"_s)->x(), knobX);
        QCOMPARE(colorOf(track), value ? argb(0xFF6366F1) : argb(0xFFE5E7EB));
        // The label is part of the hit area: a tap on it reports too, and the switch keeps its value.
        click(item(u"switchLabel"_s));
        QCOMPARE(reported(), QVariantList { !value });
        // The handler only records, so a switch loaded with true reports false and still holds
        // true.
        QCOMPARE(item(u"s"_s)->property("value").toBool(), value);
    }

    void inertControlsIgnoreInput_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("switch not enabled: dimmed") << QByteArray("ZvSwitch { objectName: 'x'; value: true; label: 'Sans action'; enabled: false }") << 0.5;
        QTest::newRow("select card not tappable: no hover")
            << QByteArray("ZvSelectCard { objectName: 'x'; width: 200; title: 'Carte'; tappable: false; onClicked: taps++ }") << 1.0;
    }
    void inertControlsIgnoreInput()
    {
        QFETCH(QByteArray, control);
        QFETCH(qreal, opacity);
        QVERIFY(m_ui->load(control));
        QQuickItem* x = item(u"x"_s);
        hoverOver(x);
        click(x);
        QCOMPARE(m_ui->taps(), 0);
        QCOMPARE(x->opacity(), opacity);
        // One line serves both rows. The switch has a value property, so the sides match only if
        // it is still true; the card has none, so both sides are false.
        QCOMPARE(x->property("value").isValid() ? x->property("value").toBool() : false, x->property("value").isValid());
        // The frame belongs to the card, so the switch row skips this block. Under the pointer the
        // border must keep its plain colour.
        if (QQuickItem* frame = item(u"selectCardFrame"_s)) {
            QVERIFY(!x->property("hovered").toBool());
            QCOMPARE(frame->property("border").value<QObject*>()->property("color").value<QColor>(), argb(0xFFE5E7EB));
        }
    }

    // The handlers never assign plan, so 'pro' stays selected for the whole test. A click on it is
    // still reported, before the one on 'free'.
    void radioReportsItsValueAgain()
    {
        QVERIFY(m_ui->load(record()
            + "property string plan: 'pro'\n"
              "Column { ZvRadio { objectName: 'free'; value: 'free'; groupValue: plan; label: 'Gratuit'; onChanged: v => reported = reported.concat([v]) }\n"
              " ZvRadio { objectName: 'pro'; value: 'pro'; groupValue: plan; label: 'Pro'; onChanged: v => reported = reported.concat([v]) } }"));
        QVERIFY(!item(u"free"_s)->property("selected").toBool());
        QVERIFY(item(u"pro"_s)->property("selected").toBool());
        // Both radios contain a radioCircle, so the search starts at 'pro' instead of using the
        // page-wide lookup.
        QTRY_COMPARE(DisplayScene::visualChild(item(u"pro"_s), u"radioCircle"_s)->property("border").value<QObject*>()->property("width").toReal(), 5.12);
        click(item(u"pro"_s));
        click(item(u"free"_s));
        QCOMPARE(reported(), (QVariantList { u"pro"_s, u"free"_s }));
    }

    void selectCardBorders_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hover");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<qreal>("width");
        QTest::newRow("selected") << true << false << argb(0xFF6366F1) << 2.0;
        QTest::newRow("hovered") << false << true << argb(0xFFA5B4FC) << 1.0;
        QTest::newRow("plain") << false << false << argb(0xFFE5E7EB) << 1.0;
    }
    void selectCardBorders()
    {
        QFETCH(bool, selected);
        QFETCH(bool, hover);
        QFETCH(QColor, colour);
        QFETCH(qreal, width);
        QVERIFY(m_ui->load(
            QByteArray("ZvSelectCard { objectName: 'x'; x: 20; y: 20; width: 200; title: 'Carte'; icon: 'fa-solid fa-store'; onClicked: taps++; selected: ")
            + (selected ? "true" : "false") + " }"));
        if (hover)
            hoverOver(item(u"x"_s));
        QObject* border = item(u"selectCardFrame"_s)->property("border").value<QObject*>();
        // Waits for the colour, which may follow the pointer with a delay.
        QTRY_COMPARE(border->property("color").value<QColor>(), colour);
        QCOMPARE(border->property("width").toReal(), width);
        QCOMPARE(item(u"selectCardCheck"_s)->isVisible(), selected);
        click(item(u"x"_s));
        QCOMPARE(m_ui->taps(), 1);
    }

    void fieldLabel_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("required, light") << true << false << argb(0xFF374151);
        QTest::newRow("plain, dark") << false << true << argb(0xFFAAB6CC);
    }
    void fieldLabel()
    {
        QFETCH(bool, required);
        QFETCH(bool, dark);
        QFETCH(QColor, colour);
        m_ui->setDark(dark);
        QVERIFY(
            m_ui->load(QByteArray("ZvFieldLabel { objectName: 'l'; width: 300; text: 'Adresse e-mail'; required: ") + (required ? "true" : "false") + " }"));
        QQuickItem* text = item(u"fieldLabelText"_s);
        QCOMPARE(colorOf(text), colour);
        QQuickItem* star = item(u"fieldLabelRequired"_s);
        QCOMPARE(star->isVisible(), required);
        if (required) {
            QCOMPARE(star->property("text").toString(), u" *"_s);
            QCOMPARE(colorOf(star), argb(0xFFEF4444));
            // The star starts exactly where the text ends; the visible gap comes from the space in
            // its own text.
            QCOMPARE(star->x(), text->width());
        }
        // The label asks for 6 more than the height of its text, with or without the star: a text
        // 20 high gives 26.
        QCOMPARE(item(u"l"_s)->implicitHeight(), text->height() + 6);
    }

    // The limit counts the text already there: 'abc' leaves room for 'd' and 'e', then Return, 'f'
    // and 'g' change nothing. Rejected keys must not report either, hence just two entries.
    void textAreaReportsEditsWithinMaxLength()
    {
        QVERIFY(m_ui->load(record()
            + "property string note: 'abc'\n ZvTextArea { objectName: 'a'; width: 300; label: 'Remarque'; text: note; maxLength: 5;"
              " onChanged: t => { reported = reported.concat([t]); note = t } }"));
        QQuickItem* editor = item(u"textFieldEditor"_s);
        editor->forceActiveFocus();
        // Puts the cursor behind 'abc', so the typed letters are appended.
        editor->setProperty("cursorPosition", 3);
        type("de");
        QTest::keyClick(&m_ui->scene().window(), Qt::Key_Return);
        type("fg");
        QCOMPARE(editor->property("text").toString(), u"abcde"_s);
        QCOMPARE(reported(), (QVariantList { u"abcd"_s, u"abcde"_s }));
        // Several lines by default, the helper replaced by the error.
        QCOMPARE(item(u"textFieldBox"_s)->height(), 3 * item(u"a"_s)->property("lineHeight").toReal() + 22);
    }

    // Both texts are set to show that the error takes the helper's place in the same item and also
    // colours the border.
    void textFieldError()
    {
        QVERIFY(m_ui->load("ZvTextField { width: 300; label: 'TVA'; helperText: 'Aide'; errorText: 'Numéro de TVA invalide' }"));
        QQuickItem* helper = item(u"textFieldHelper"_s);
        QCOMPARE(helper->property("text").toString(), u"Numéro de TVA invalide"_s);
        QCOMPARE(colorOf(helper), argb(0xFFDC2626));
        QCOMPARE(colorOf(item(u"textFieldBox"_s)->property("border").value<QObject*>()), argb(0xFFEF4444));
        // Enter does not make a second line in a one-line field.
        item(u"textFieldEditor"_s)->forceActiveFocus();
        QTest::keyClick(&m_ui->scene().window(), Qt::Key_Return);
        // The field started empty, so a line break let through would make this text non-empty.
        QCOMPARE(item(u"textFieldEditor"_s)->property("text").toString(), QString());
    }

    void clipLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("expected");
        // A maximum of 0 means no limit, not an empty result.
        QTest::newRow("no limit") << u"abcdef"_s << 0 << u"abcdef"_s;
        QTest::newRow("under") << u"abc"_s << 5 << u"abc"_s;
        QTest::newRow("cut") << u"abcdef"_s << 4 << u"abcd"_s;
        // The emoji takes two UTF-16 units in a QString but counts as one here: with a maximum of
        // 3, 'a', 'b' and the emoji stay, four units in all. A cut after three units would leave
        // half a surrogate pair.
        QTest::newRow("emoji kept whole") << (u"ab"_s + QString::fromUcs4(U"\U0001F600") + u"c"_s) << 3 << (u"ab"_s + QString::fromUcs4(U"\U0001F600"));
    }
    void clipLength()
    {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QString, expected);
        QCOMPARE(ZvFormStyle::clipLength(text, max), expected);
    }

    void upperTextAndNetworkMark()
    {
        QVERIFY(m_ui->load("ZvUpperText { objectName: 'u'; width: 60; caption: 'Paramètres avancés'; fontSize: 10 }\n"
                           " ZvPeppolIcon { objectName: 'p'; y: 40; size: 24; tint: '#FF059669' }"));
        QQuickItem* u = item(u"u"_s);
        // The capitals are in the text itself, accents included, and do not come from a font
        // setting.
        QCOMPARE(u->property("text").toString(), u"PARAMÈTRES AVANCÉS"_s);
        QVERIFY(u->property("truncated").toBool());
        QCOMPARE(u->property("font").value<QFont>().weight(), QFont::DemiBold);
        QVERIFY(item(u"p"_s)->property("ready").toBool());
        const QImage mark = ZvTintedImage::render(QUrl(u"qrc:/Orvantis/Ui/icons/peppol.svg"_s), QSize(24, 24), argb(0xFF059669));
        QVERIFY(!mark.isNull());
        int painted = 0;
        for (int y = 0; y < mark.height(); ++y)
            for (int x = 0; x < mark.width(); ++x) {
                const QColor c = QColor::fromRgba(mark.pixel(x, y));
                // Edge pixels may be partly transparent, and rounding can shift their colour, so
                // only fully opaque ones are compared.
                if (c.alpha() == 255) {
                    ++painted;
                    QCOMPARE(c.rgb(), argb(0xFF059669).rgb());
                }
            }
        // Guards against a pass with nothing drawn: a transparent image would never reach the
        // comparison in the loop.
        QVERIFY(painted > 20);
    }

    // The tinted mark shows its new colour when the tint changes; a source that cannot be read draws nothing.
    void tintedImageFollowsItsColour()
    {
        // The white rectangle gives a known background, and the mark lies in the top left corner,
        // the area that paintedIn scans.
        QVERIFY(m_ui->load("Rectangle { anchors.fill: parent; color: 'white' }\n"
                           "ZvTintedImage { objectName: 't'; width: 24; height: 24; source: 'qrc:/Orvantis/Ui/icons/peppol.svg'; color: '#FFFF0000' }"));
        // Takes a new grab at each call, so it sees property changes made in between. Only exact
        // matches count, which leaves out blended edges.
        const auto paintedIn = [this](QRgb colour) {
            const QImage shot = m_ui->scene().grab();
            int count = 0;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x)
                    count += shot.pixel(x, y) == colour ? 1 : 0;
            return count;
        };
        QVERIFY(paintedIn(0xFFFF0000) > 20);
        item(u"t"_s)->setProperty("color", QColor(0, 0, 255));
        QVERIFY(paintedIn(0xFF0000FF) > 20);
        QCOMPARE(paintedIn(0xFFFF0000), 0);
        item(u"t"_s)->setProperty("source", QUrl(u"qrc:/nowhere.svg"_s));
        QVERIFY(!item(u"t"_s)->property("ready").toBool());
        // The earlier mark must be gone as well: all 576 pixels (24 * 24) are white again.
        QCOMPARE(paintedIn(0xFFFFFFFF), 24 * 24);
    }
};

ORVANTIS_TEST_MAIN(TestUiFormsControls)
#include "tst_ui_forms_controls.moc"
