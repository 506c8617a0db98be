/*
 * Checks badges, status badges, count bubbles and flags by loading short QML snippets and reading
 * back the colours, sizes and texts of their named inner items. Qt Test runs init() and cleanup()
 * around each data row, so a row gets its own DisplayScene, and a warning logged while it runs
 * fails it. The expected values are literals in the _data() slots or in kBadgeColours, and the
 * helpers turn their plain names into QML enum text, enum values or colours. A test loads its
 * snippet first and only then looks items up, since the lookups need a scene. One flag test goes
 * further and compares pixels of a grabbed image.
 */
#include "core/zv_i18n.h"
#include "display_scene.h"
#include "ui/components/display/zv_badges.h"

#include <QFile>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Colours are 0xAARRGGBB. Solid text has no field, because badgeColoursPerVariant_data() derives
// it: white, except for the "dark" variant, which reuses its soft text colour.
struct Expected {
    const char* variant;
    QRgb lightSoft, lightText, lightSolid;
    QRgb darkSoft;
    // From 0 to 1, multiplied by the alpha already in darkSoft. The outline row has alpha 0 there,
    // so its fill stays fully transparent although the opacity is 1.
    qreal darkSoftOpacity;
    QRgb darkText, darkSolid;
};

// The badge colours by variant, light then dark.
const Expected kBadgeColours[] = {
    { "success", 0xFFECFDF5, 0xFF047857, 0xFF22C55E, 0xFF064E3B, 0.4, 0xFF6EE7B7, 0xFF22C55E },
    { "danger", 0xFFFEF2F2, 0xFFDC2626, 0xFFEF4444, 0xFF7F1D1D, 0.4, 0xFFFCA5A5, 0xFFEF4444 },
    { "warning", 0xFFFEF3C7, 0xFFB45309, 0xFFF59E0B, 0xFF78350F, 0.4, 0xFFFCD34D, 0xFFF59E0B },
    { "info", 0xFFEFF6FF, 0xFF2563EB, 0xFF3B82F6, 0xFF1E3A8A, 0.4, 0xFF93C5FD, 0xFF3B82F6 },
    { "neutral", 0xFFF3F4F6, 0xFF4B5563, 0xFF6B7280, 0xFF334155, 0.6, 0xFFE2E8F0, 0xFF64748B },
    { "indigo", 0xFFE0E7FF, 0xFF4F46E5, 0xFF6366F1, 0xFF312E81, 0.4, 0xFFA5B4FC, 0xFF6366F1 },
    { "purple", 0xFFF3E8FF, 0xFF9333EA, 0xFF9333EA, 0xFF581C87, 0.4, 0xFFD8B4FE, 0xFF9333EA },
    { "dark", 0xFF111827, 0xFFFFFFFF, 0xFF111827, 0xFFE2E8F0, 1, 0xFF0F172A, 0xFFE2E8F0 },
    { "outline", 0x00000000, 0xFF4B5563, 0xFF4B5563, 0x00000000, 1, 0xFFE2E8F0, 0xFF4B5563 },
};

// Replaces the alpha of the colour rather than multiplying it, so a caller whose colour is already
// translucent has to work that into the opacity. An opacity of 0.4 gives alpha 102, and 0.15 gives
// 38 after rounding.
QColor at(QRgb rgb, qreal opacity)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlpha(qRound(opacity * 255));
    return c;
}

// Compares at 8 bits per channel. QColor's own equality also looks at the colour spec and at
// 16-bit channels, so two colours that draw alike could differ there.
bool sameColour(const QColor& a, const QColor& b)
{
    return a.rgba() == b.rgba();
}

// Changes the first letter only and leaves the rest, which is enough to turn "success" into the
// enum key "Success". An empty name stays empty.
QString capitalised(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1);
}

/** A variant or size name ("success", "sm") as QML writes the kit's value ("ZvBadgeVariant.Success"); a number as it is. */
QByteArray qmlValue(const char* type, const QString& name)
{
    // Only the success flag of toInt() matters here. "sm" becomes "ZvBadgeSize.Sm", while "99" is
    // written as a bare number, which is how a row hands QML a value that no enum key has.
    bool number = false;
    name.toInt(&number);
    return number ? name.toLatin1() : QByteArray(type) + '.' + capitalised(name).toLatin1();
}

/** The ZvBadgeVariant of a variant name ("success"). */
int variantOf(const QString& name)
{
    // keyToValue() gives -1 for a name that is not a key, so a misspelt variant in a table shows
    // up as a failed comparison and not as another variant.
    return QMetaEnum::fromType<ZvBadgeVariant::Value>().keyToValue(capitalised(name).toLatin1().constData());
}

}

/** Badges, status badges, count bubbles and flags, loaded through QML in both themes. */
class TestUiDisplayBadges : public QObject {
    Q_OBJECT

private:
    // Holds the theme and the scene together. It exists between init() and cleanup() only.
    std::unique_ptr<DisplayScene> m_ui;

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // The list is copied first because the collector belongs to the fixture. The fixture is
        // then destroyed before the check, since QVERIFY2 returns at once on failure. Warnings
        // raised by the destruction itself are therefore not in the list.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Four rows for each variant, soft and solid in both themes, and one more for a value outside
    // the enum.
    void badgeColoursPerVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("solid");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        for (const Expected& e : kBadgeColours) {
            const QString v = QString::fromLatin1(e.variant);
            // The "dark" variant turns light in the dark theme (fill 0xFFE2E8F0), where white text
            // would be hard to read, so its solid text is 0xFF0F172A there.
            const QColor lightSolidText = v == "dark"_L1 ? argb(e.lightText) : QColor(Qt::white);
            const QColor darkSolidText = v == "dark"_L1 ? argb(e.darkText) : QColor(Qt::white);
            QTest::addRow("%s light soft", e.variant) << v << false << false << argb(e.lightSoft) << argb(e.lightText);
            QTest::addRow("%s light solid", e.variant) << v << false << true << argb(e.lightSolid) << lightSolidText;
            // Multiplies the two alphas before at() replaces the channel. For "success" that is
            // 0.4 * 255 / 255 = 0.4, so the fill expected is 0x66064E3B; for "outline" it is 1 * 0
            // = 0.
            QTest::addRow("%s dark soft", e.variant) << v << true << false << at(e.darkSoft, e.darkSoftOpacity * qAlpha(e.darkSoft) / 255.0)
                                                     << argb(e.darkText);
            QTest::addRow("%s dark solid", e.variant) << v << true << true << argb(e.darkSolid) << darkSolidText;
        }
        // The number goes to QML as it stands, and the expected colours are those of the light,
        // soft neutral row.
        QTest::newRow("unknown variant draws neutral") << u"99"_s << false << false << argb(0xFFF3F4F6) << argb(0xFF4B5563);
    }
    void badgeColoursPerVariant()
    {
        QFETCH(QString, variant);
        QFETCH(bool, dark);
        QFETCH(bool, solid);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        m_ui->setDark(dark);
        // For the row "success light soft" the snippet reads "variant: ZvBadgeVariant.Success;
        // solid: false". The double quotes of C++ are the reason QML strings are in single quotes.
        QVERIFY(m_ui->load(
            "ZvBadge { objectName: 'b'; text: 'Libellé'; variant: " + qmlValue("ZvBadgeVariant", variant) + "; solid: " + (solid ? "true" : "false") + " }"));
        // The box and the label are inner items of the badge, so they are looked up below it by
        // object name. Renaming them in the QML breaks these lookups.
        QQuickItem* box = m_ui->itemIn(u"b"_s, u"badgeBox"_s);
        QQuickItem* label = m_ui->itemIn(u"b"_s, u"badgeText"_s);
        QVERIFY(box && label);
        QVERIFY2(sameColour(colorOf(box), background), qPrintable(colorOf(box).name(QColor::HexArgb)));
        QVERIFY2(sameColour(colorOf(label), text), qPrintable(colorOf(label).name(QColor::HexArgb)));
        QCOMPARE(label->property("text").toString(), u"Libellé"_s);
        // Only the outline variant has a border: 1 px in the strong border colour.
        const bool outline = variant == "outline"_L1;
        // The border is an object of its own inside the box, so its width and colour are read
        // through that object.
        QCOMPARE(box->property("border").value<QObject*>()->property("width").toReal(), outline ? 1.0 : 0.0);
        if (outline)
            QCOMPARE(colorOf(box->property("border").value<QObject*>()), argb(dark ? 0xFF2F3F5F : 0xFFD1D5DB));
    }

    // Starts from a solid success badge, which would otherwise be 0xFF22C55E with white text, so
    // neither expected colour can come from the variant.
    void badgeOverridesWin()
    {
        QVERIFY(m_ui->load(
            "ZvBadge { objectName: 'b'; text: 'X'; variant: ZvBadgeVariant.Success; solid: true; backgroundColor: '#FF123456'; textColor: '#FFFEDCBA' }"));
        QCOMPARE(colorOf(m_ui->itemIn(u"b"_s, u"badgeBox"_s)), argb(0xFF123456));
        QCOMPARE(colorOf(m_ui->itemIn(u"b"_s, u"badgeText"_s)), argb(0xFFFEDCBA));
    }

    // The steps are not uniform: xs has wider side padding than sm (8 against 7) and a looser line
    // height, 1.25 instead of 1.2.
    void badgeSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<qreal>("paddingH");
        QTest::addColumn<qreal>("paddingV");
        QTest::addColumn<qreal>("fontSize");
        QTest::addColumn<qreal>("lineHeight");
        QTest::newRow("xs") << u"xs"_s << 8.0 << 2.0 << 9.0 << 1.25;
        QTest::newRow("sm") << u"sm"_s << 7.0 << 3.0 << 10.0 << 1.2;
        QTest::newRow("md") << u"md"_s << 9.0 << 4.0 << 11.5 << 1.2;
        QTest::newRow("lg") << u"lg"_s << 12.0 << 6.0 << 13.0 << 1.2;
        QTest::newRow("unknown is md") << u"7"_s << 9.0 << 4.0 << 11.5 << 1.2;
    }
    // The paddings are measured from the laid-out items, not read from a property.
    void badgeSizes()
    {
        QFETCH(QString, size);
        QFETCH(qreal, paddingH);
        QFETCH(qreal, paddingV);
        QFETCH(qreal, fontSize);
        QFETCH(qreal, lineHeight);
        QVERIFY(m_ui->load("ZvBadge { objectName: 'b'; text: 'Brouillon'; size: " + qmlValue("ZvBadgeSize", size) + " }"));
        QQuickItem* badge = m_ui->item(u"b"_s);
        QQuickItem* label = m_ui->itemIn(u"b"_s, u"badgeText"_s);
        // For md this is 11.5 * 1.2 + 2 * 4 = 21.8, and for xs 9 * 1.25 + 2 * 2 = 15.25.
        QCOMPARE(badge->height(), fontSize * lineHeight + 2 * paddingV);
        QCOMPARE(label->mapToItem(badge, QPointF(0, 0)).x(), paddingH);
        // Holds because the snippet sets no width, so the badge takes the width of its text plus
        // both paddings.
        QCOMPARE(badge->width(), label->width() + 2 * paddingH);
        QCOMPARE(badge->property("look").value<ZvBadgeLook>().fontSize, fontSize);
        // A pill whatever the size.
        QCOMPARE(m_ui->itemIn(u"b"_s, u"badgeBox"_s)->property("radius").toReal(), badge->height() / 2);
    }

    // No size is set, so the text starts from the md padding of 9. An icon adds its 11.5 and a gap
    // of 4, giving 24.5; a dot adds its 6 and a gap of 5, giving 20.
    void badgeLeadingParts_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("dot");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<qreal>("textX");
        QTest::newRow("text only") << QByteArray() << false << false << 9.0;
        QTest::newRow("icon") << QByteArray("icon: 'fa-solid fa-check'") << false << true << 9.0 + 11.5 + 4;
        QTest::newRow("dot") << QByteArray("dot: true") << true << false << 9.0 + 6 + 5;
        QTest::newRow("dot wins over the icon") << QByteArray("dot: true; icon: 'fa-solid fa-check'") << true << false << 9.0 + 6 + 5;
    }
    void badgeLeadingParts()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, dot);
        QFETCH(bool, icon);
        QFETCH(qreal, textX);
        QVERIFY(m_ui->load("ZvBadge { objectName: 'b'; text: 'Payé'; variant: ZvBadgeVariant.Success; " + fields + " }"));
        QQuickItem* badge = m_ui->item(u"b"_s);
        // The dot and the icon are dereferenced without a null check, so both items must exist in
        // the badge even when they are hidden.
        QCOMPARE(m_ui->itemIn(u"b"_s, u"badgeDot"_s)->isVisible(), dot);
        QCOMPARE(m_ui->itemIn(u"b"_s, u"badgeIcon"_s)->isVisible(), icon);
        QCOMPARE(m_ui->itemIn(u"b"_s, u"badgeText"_s)->mapToItem(badge, QPointF(0, 0)).x(), textX);
        if (dot) {
            QQuickItem* d = m_ui->itemIn(u"b"_s, u"badgeDot"_s);
            QCOMPARE(d->size(), QSizeF(6, 6));
            // The same colour as the light soft text of "success" in kBadgeColours.
            QCOMPARE(colorOf(d), argb(0xFF047857));
        }
    }

    // Upper case changes the text itself, not just the way it is drawn, and comes with letter
    // spacing of 0.06 of the font size: 0.06 * 13 = 0.78 for lg. The second badge has a fixed
    // width of 60, so its label gets 60 - 2 * 9 = 42 and must elide on a single line.
    void badgeUpperCaseAndEllipsis()
    {
        QVERIFY(m_ui->load("ZvBadge { objectName: 'u'; text: 'nouveau'; upperCase: true; size: ZvBadgeSize.Lg }\n"
                           "ZvBadge { objectName: 'e'; y: 40; width: 60; text: 'Un libellé bien trop long pour le badge' }"));
        QQuickItem* upper = m_ui->itemIn(u"u"_s, u"badgeText"_s);
        QCOMPARE(upper->property("text").toString(), u"NOUVEAU"_s);
        QCOMPARE(upper->property("textStyle").value<ZvTextStyle>().letterSpacing, 0.06 * 13);
        QQuickItem* elided = m_ui->itemIn(u"e"_s, u"badgeText"_s);
        QVERIFY(elided->property("truncated").toBool());
        QCOMPARE(elided->width(), 60.0 - 2 * 9);
        QCOMPARE(elided->property("lineCount").toInt(), 1);
    }

    // The labels are French because French is the source language of the texts. Several spellings
    // may lead to one label.
    void statusResolution_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("variant");
        const struct {
            const char16_t* keys;
            const char16_t* label;
            const char* variant;
        } table[] = {
            { u"paid|payé|paye", u"Payé", "success" },
            { u"overdue|late|en retard", u"En retard", "danger" },
            { u"draft|brouillon", u"Brouillon", "neutral" },
            { u"sent|envoyé", u"Envoyé", "info" },
            { u"cancelled|canceled|annulé", u"Annulé", "neutral" },
            { u"partial|partially_paid", u"Partiel", "warning" },
            { u"pending|en attente", u"En attente", "warning" },
            { u"validated|validé", u"Validé", "indigo" },
            { u"active|actif", u"Actif", "success" },
            { u"inactive|inactif", u"Inactif", "neutral" },
            { u"refunded", u"Remboursé", "purple" },
            { u"accepted", u"Accepté", "success" },
            { u"refused|rejected", u"Refusé", "danger" },
            { u"expired", u"Expiré", "danger" },
            { u"open", u"Ouvert", "info" },
            { u"closed", u"Fermé", "neutral" },
            { u"processing", u"En cours", "indigo" },
            { u"failed|error", u"Échec", "danger" },
            { u"new", u"Nouveau", "indigo" },
            { u"unpaid", u"Impayé", "danger" },
        };
        for (const auto& row : table) {
            // One row for each spelling: "paid|payé|paye" gives three, all expecting "Payé" and
            // "success".
            for (const QString& key : QString::fromUtf16(row.keys).split(u'|'))
                QTest::addRow("%s", qPrintable(key)) << key << QString::fromUtf16(row.label) << QString::fromLatin1(row.variant);
        }
        // Case and outer blanks are ignored when a status is looked up, but an unknown status is
        // shown exactly as given, with its case and spaces.
        QTest::newRow("upper case between spaces") << u"  PAID \t"_s << u"Payé"_s << u"success"_s;
        QTest::newRow("upper case accented") << u"EN RETARD"_s << u"En retard"_s << u"danger"_s;
        QTest::newRow("capitalised with accent") << u"Validé"_s << u"Validé"_s << u"indigo"_s;
        QTest::newRow("unknown kept as it is") << u"Custom"_s << u"Custom"_s << u"neutral"_s;
        QTest::newRow("unknown not trimmed") << u" Custom "_s << u" Custom "_s << u"neutral"_s;
        // The whole status has to match. A trailing dot, or a space where the key "partially_paid"
        // has an underscore, makes it unknown and therefore neutral.
        QTest::newRow("near miss") << u"paid."_s << u"paid."_s << u"neutral"_s;
        QTest::newRow("inner words differ") << u"partially paid"_s << u"partially paid"_s << u"neutral"_s;
        QTest::newRow("empty") << QString() << QString() << u"neutral"_s;
    }
    void statusResolution()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(QString, variant);
        QVERIFY(m_ui->load("ZvStatusBadge { objectName: 's'; size: ZvBadgeSize.Sm; solid: false }"));
        QQuickItem* badge = m_ui->item(u"s"_s);
        // Set as a property after loading, so blanks, tabs and accents need no escaping in the QML
        // text. It also means the label and colour must follow a later change of status.
        badge->setProperty("status", status);
        QQuickItem* inner = m_ui->itemIn(u"s"_s, u"statusBadge"_s);
        QCOMPARE(inner->property("text").toString(), label);
        QCOMPARE(inner->property("variant").toInt(), variantOf(variant));
        QCOMPARE(inner->property("size").toInt(), int(ZvBadgeSize::Sm));
        QCOMPARE(inner->property("dot").toBool(), false);
        QCOMPARE(inner->property("upperCase").toBool(), false);
        // The drawn fill is the variant's soft colour.
        QCOMPARE(colorOf(m_ui->itemIn(u"s"_s, u"badgeBox"_s)), ZvBadgeStyle::colors(variantOf(variant), false).soft);
        // The C++ lookup has to give the same label as the badge on screen.
        QCOMPARE(ZvStatusBadge::resolve(status).first, label);
    }

    void statusLabelFollowsTheLanguage()
    {
        // Declared before the guard below, so it is destroyed after it: the translator is pointed
        // back to its usual folder before this one is deleted.
        QTemporaryDir dir;
        QFile table(dir.filePath(u"en.json"_s));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(R"({ "Payé": "Paid" })");
        // Closing flushes the table to disk before setLanguage() asks for it.
        table.close();
        ZvI18n* i18n = ZvI18n::instance();
        // The translator is one instance shared by the whole process, so a language or table left
        // by another test would show here.
        i18n->resetForTests();
        i18n->setAssetFolder(dir.path());
        // Runs on every way out, including a failed QVERIFY or QCOMPARE, which returns early.
        // Without it the following tests could get English labels.
        const auto restore = qScopeGuard([i18n] {
            i18n->resetForTests();
            i18n->setAssetFolder(u":/assets/i18n"_s);
        });
        QVERIFY(m_ui->load("ZvStatusBadge { objectName: 's'; status: 'paid' }"));
        QQuickItem* inner = m_ui->itemIn(u"s"_s, u"statusBadge"_s);
        QCOMPARE(inner->property("text").toString(), u"Payé"_s);
        // Blocks until the language change has finished. Retranslating earlier could evaluate the
        // bindings against the old language.
        QCoro::waitFor(i18n->setLanguage(u"en"_s));
        // Makes the bindings that use translated strings evaluate again, so the badge already on
        // screen changes without being reloaded.
        m_ui->scene().engine().retranslate();
        QCOMPARE(inner->property("text").toString(), u"Paid"_s);
        QCOMPARE(ZvStatusBadge::resolve(u"paid"_s).first, u"Paid"_s);
    }

    void statusBadgePassesSizeSolidAndIcon()
    {
        QVERIFY(m_ui->load("ZvStatusBadge { objectName: 's'; status: 'overdue'; size: ZvBadgeSize.Lg; solid: true; icon: 'fa-solid fa-clock' }"));
        QQuickItem* inner = m_ui->itemIn(u"s"_s, u"statusBadge"_s);
        QCOMPARE(inner->property("size").toInt(), int(ZvBadgeSize::Lg));
        // "overdue" resolves to danger, so a solid badge is expected in the solid red of that
        // variant with white text.
        QCOMPARE(colorOf(m_ui->itemIn(u"s"_s, u"badgeBox"_s)), argb(0xFFEF4444));
        QCOMPARE(colorOf(m_ui->itemIn(u"s"_s, u"badgeText"_s)), QColor(Qt::white));
        QVERIFY(m_ui->itemIn(u"s"_s, u"badgeIcon"_s)->isVisible());
    }

    // The plus sign appears only strictly above the maximum, and the number before it is the
    // maximum, not the count: 100 with a maximum of 99 gives "99+", while 99 stays "99".
    void countText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("text");
        QTest::newRow("above the maximum") << 120 << 99 << u"99+"_s;
        QTest::newRow("just above") << 100 << 99 << u"99+"_s;
        QTest::newRow("at the maximum") << 99 << 99 << u"99"_s;
        QTest::newRow("zero") << 0 << 99 << u"0"_s;
        QTest::newRow("small maximum") << 10 << 9 << u"9+"_s;
    }
    void countText()
    {
        QFETCH(int, count);
        QFETCH(int, maximum);
        QFETCH(QString, text);
        QVERIFY(m_ui->load("ZvCountBadge { objectName: 'c'; count: " + QByteArray::number(count) + "; maximum: " + QByteArray::number(maximum) + " }"));
        QCOMPARE(m_ui->itemIn(u"c"_s, u"countText"_s)->property("text").toString(), text);
    }

    // Soft takes precedence: with both flags set, the border and the shadow are absent and the
    // text is red on a pale fill.
    void countBadgeLooks_data()
    {
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<bool>("soft");
        QTest::addColumn<qreal>("border");
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        const QColor red = argb(0xFFEF4444);
        QTest::newRow("plain") << false << false << 0.0 << false << red << QColor(Qt::white);
        QTest::newRow("bordered") << true << false << 2.0 << true << red << QColor(Qt::white);
        QTest::newRow("soft") << false << true << 0.0 << false << at(0xFFEF4444, 0.15) << red;
        QTest::newRow("soft wins over bordered") << true << true << 0.0 << false << at(0xFFEF4444, 0.15) << red;
    }
    void countBadgeLooks()
    {
        QFETCH(bool, bordered);
        QFETCH(bool, soft);
        QFETCH(qreal, border);
        QFETCH(bool, shadow);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QVERIFY(m_ui->load(QByteArray("ZvCountBadge { objectName: 'c'; count: 3; bordered: ") + (bordered ? "true" : "false")
            + "; soft: " + (soft ? "true" : "false") + " }"));
        QQuickItem* box = m_ui->itemIn(u"c"_s, u"countBox"_s);
        QCOMPARE(box->property("border").value<QObject*>()->property("width").toReal(), border);
        if (border > 0)
            QCOMPARE(colorOf(box->property("border").value<QObject*>()), QColor(Qt::white));
        // The shadow item is dereferenced in every row, so it must exist even where it is hidden.
        QCOMPARE(m_ui->itemIn(u"c"_s, u"countShadow"_s)->isVisible(), shadow);
        if (shadow) {
            QObject* s = m_ui->itemIn(u"c"_s, u"countShadow"_s);
            QCOMPARE(colorOf(s).rgba(), at(0xFFEF4444, 0.5).rgba());
            QCOMPARE(s->property("offsetY").toReal(), 2.0);
            QCOMPARE(s->property("blur").toReal(), 8.0);
        }
        // The alpha has a tolerance because 0.15 rounds to 38 / 255, about 0.149. The other
        // channels must match exactly, and rgb() leaves the alpha out of that comparison.
        QVERIFY2(qAbs(colorOf(box).alphaF() - fill.alphaF()) < 0.01 && colorOf(box).rgb() == fill.rgb(), qPrintable(colorOf(box).name(QColor::HexArgb)));
        QCOMPARE(colorOf(m_ui->itemIn(u"c"_s, u"countText"_s)), text);
    }

    // The first bubble is at least as wide as it is high, with a radius of half its size. Its font
    // size is 0.56 * 16 = 8.96. The second has a count of 1000 over a maximum of 999, so it has
    // four characters to fit.
    void countBadgeGeometry()
    {
        QVERIFY(m_ui->load("ZvCountBadge { objectName: 'one'; count: 4; size: 16 }\n"
                           "ZvCountBadge { objectName: 'many'; y: 30; count: 1000; size: 16; maximum: 999 }"));
        QQuickItem* one = m_ui->item(u"one"_s);
        QCOMPARE(one->height(), 16.0);
        QCOMPARE(one->width(), qMax(16.0, m_ui->itemIn(u"one"_s, u"countText"_s)->implicitWidth() + 10));
        QCOMPARE(m_ui->itemIn(u"one"_s, u"countBox"_s)->property("radius").toReal(), 8.0);
        QCOMPARE(m_ui->itemIn(u"one"_s, u"countText"_s)->property("textStyle").value<ZvTextStyle>().size, 0.56 * 16);
        QCOMPARE(m_ui->itemIn(u"one"_s, u"countText"_s)->property("textStyle").value<ZvTextStyle>().weight, 700);
        // A longer text widens the bubble beyond its size, 5 on each side.
        QQuickItem* many = m_ui->item(u"many"_s);
        QQuickItem* manyText = m_ui->itemIn(u"many"_s, u"countText"_s);
        QCOMPARE(many->height(), 16.0);
        QCOMPARE(many->width(), manyText->implicitWidth() + 10);
        // Makes sure the text really passed the minimum width, as the comparison above does not
        // show that by itself.
        QVERIFY(many->width() > 16);
    }

    // Codes are trimmed and matched whatever their case, and "en", "uk" and "el" stand for the
    // flags gb, gb and gr. A code that is not known is shown as upper-case letters.
    void flagCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("shown");
        QTest::newRow("EN and a space") << u"EN "_s << true << u"gb"_s;
        QTest::newRow("uk") << u"uk"_s << true << u"gb"_s;
        QTest::newRow("el") << u"el"_s << true << u"gr"_s;
        QTest::newRow("BE between blanks") << u" BE "_s << true << u"be"_s;
        QTest::newRow("nation") << u"GB-SCT"_s << true << u"gb-sct"_s;
        QTest::newRow("kosovo") << u"xk"_s << true << u"xk"_s;
        QTest::newRow("unknown") << u"zz"_s << false << u"ZZ"_s;
        QTest::newRow("three letters") << u"bel"_s << false << u"BEL"_s;
        // Matched as a whole, so the "be" at its end does not make it the Belgian flag, and the
        // code shows as letters.
        QTest::newRow("path-like") << u"../be"_s << false << u"../BE"_s;
        QTest::newRow("empty") << QString() << false << QString();
    }
    void flagCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, known);
        QFETCH(QString, shown);
        QVERIFY(m_ui->load("ZvFlag { objectName: 'f'; width: 30 }"));
        QQuickItem* flag = m_ui->item(u"f"_s);
        flag->setProperty("code", code);
        QQuickItem* image = m_ui->itemIn(u"f"_s, u"flagImage"_s);
        QCOMPARE(image->isVisible(), known);
        // The letters' box is made only when there is no flag (the one of the empty code goes once the code is set).
        QTRY_COMPARE(m_ui->itemIn(u"f"_s, u"flagFallback"_s) != nullptr, !known);
        // Looked up again after the wait, because the fallback can be destroyed while the events
        // run. It is null when the flag is known.
        QQuickItem* fallback = m_ui->itemIn(u"f"_s, u"flagFallback"_s);
        QVERIFY(!fallback || fallback->isVisible());
        // The "shown" column has two meanings: the file name of the flag when the code is known,
        // and the letters drawn when it is not.
        if (known) {
            QCOMPARE(image->property("source").toUrl(), QUrl(u"qrc:/Orvantis/Ui/flags/"_s + shown + u".svg"_s));
            QTRY_COMPARE(image->property("status").toInt(), 2); // ready
        } else {
            QQuickItem* letters = m_ui->itemIn(u"f"_s, u"flagLetters"_s);
            QCOMPARE(letters->property("text").toString(), shown);
            QCOMPARE(colorOf(fallback), argb(0xFFE5E7EB));
            QCOMPARE(colorOf(letters), argb(0xFF4B5563));
            // Taken from the real height of the flag, so this holds whatever ratio gives the
            // default height.
            QCOMPARE(letters->property("textStyle").value<ZvTextStyle>().size, flag->height() * 0.5);
        }
    }

    // Without a height the flag takes 0.72 of its width, 20 * 0.72 = 14.4. An explicit height
    // wins.
    void flagHeightDefaultsFromWidth()
    {
        QVERIFY(m_ui->load("ZvFlag { objectName: 'a'; code: 'be'; width: 20 }\nZvFlag { objectName: 'b'; y: 30; code: 'be'; width: 20; height: 16 }"));
        QCOMPARE(m_ui->item(u"a"_s)->height(), 14.4);
        QCOMPARE(m_ui->item(u"b"_s)->height(), 16.0);
        QCOMPARE(m_ui->item(u"a"_s)->property("radius").toReal(), 3.0);
    }

    void flagIsDrawnCoverCroppedAndRounded()
    {
        // The white rectangle lies under the flag, so whatever the rounding cuts away shows as a
        // known colour.
        QVERIFY(m_ui->load("Rectangle { anchors.fill: parent; color: 'white' }\n"
                           "ZvFlag { objectName: 'f'; x: 10; y: 10; code: 'be'; width: 60; height: 30; radius: 10 }"));
        // The image must be loaded before the grab, or the picture could lack the flag.
        QTRY_COMPARE(m_ui->itemIn(u"f"_s, u"flagImage"_s)->property("status").toInt(), 2);
        const QImage shot = m_ui->scene().grab();
        // Black, yellow, red from left to right; the flag (15:13) covers the 2:1 box, cropped top and bottom.
        const auto near = [](QRgb a, QRgb b) { return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24; };
        // The box spans x 10 to 70, so each band is 20 wide and 20, 40 and 60 are the band
        // centres. Fitting the whole flag inside the box would make it only about 35 wide, leaving
        // the first and last samples white. A difference below 24 per channel is accepted.
        QVERIFY(near(shot.pixel(20, 25), 0xFF000000));
        QVERIFY(near(shot.pixel(40, 25), 0xFFFDDA24));
        QVERIFY(near(shot.pixel(60, 25), 0xFFEF3340));
        // One pixel below the top edge, at the x where the rounded corner ends: black here means
        // there is no empty strip above the flag. At a width of 60 the flag is 52 high, so 11 are
        // cropped at the top and 11 at the bottom.
        QVERIFY(near(shot.pixel(20, 11), 0xFF000000));
        // The corner outside the radius stays white.
        QVERIFY(near(shot.pixel(10, 10), 0xFFFFFFFF));
        // The opposite corner. Its arc is centred on (60, 30), and this pixel lies about 13 away,
        // beyond the radius of 10.
        QVERIFY(near(shot.pixel(69, 39), 0xFFFFFFFF));
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp and not
// in a header.
ORVANTIS_TEST_MAIN(TestUiDisplayBadges)
#include "tst_ui_display_badges.moc"
