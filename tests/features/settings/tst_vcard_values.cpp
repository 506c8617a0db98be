// The business card's rules: colour texts, link checks, network icons, palette, settings readers, change
// detection, the contact's derived texts and rows, and the picker's HSV conversions.

#include "features/settings/vcard/vcard_hero_paint.h"
#include "features/settings/vcard/vcard_values.h"

#include "test_env.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

// Pins the pure functions behind the business card with fixed inputs and expected results, without
// a backend or a QML scene. Most cases come in pairs: the function ending in _data fills a table,
// and Qt Test runs the one of the same name once for each row. Some rules meet again in later
// cases, as the link check does in the shown links and the tints do in the palette, so a change to
// one can break several tables. The hero painting is checked by drawing into an image and reading
// pixels back.
class TestVcardValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hexColor_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<uint>("expected");
        // Blanks around the text and the hash are optional, the digits may mix cases, and the
        // result is always opaque.
        QTest::newRow("blanks, hash, digits") << QJsonValue(u"  #0a0B0c  "_s) << 0xFF0A0B0Cu;
        QTest::newRow("without hash") << QJsonValue(u"FF0000"_s) << 0xFFFF0000u;
        // Anything but six digits falls back to the default colour: the short form is not
        // expanded, and eight digits are not read as a colour with alpha.
        QTest::newRow("three digits") << QJsonValue(u"#abc"_s) << VCard::kIndigo;
        QTest::newRow("eight digits") << QJsonValue(u"#FF0000FF"_s) << VCard::kIndigo;
        QTest::newRow("name") << QJsonValue(u"blue"_s) << VCard::kIndigo;
        QTest::newRow("missing") << QJsonValue() << VCard::kIndigo;
        // A number is taken by its decimal digits, which are then read as hex: 123456 gives
        // 0x123456, not its numeric value, which would be 0x01E240.
        QTest::newRow("number") << QJsonValue(123456) << 0xFF123456u;
    }
    void hexColor()
    {
        QFETCH(QJsonValue, value);
        QFETCH(uint, expected);
        QCOMPARE(VCard::hexColor(value), QRgb(expected));
    }

    void colorHexDropsAlpha()
    {
        QCOMPARE(VCard::colorHex(0x80FF0000), u"#FF0000"_s);
        QCOMPARE(VCard::colorHex(0xFF0A0B0C), u"#0A0B0C"_s);
        // Black must keep its leading zeros, as a plain number-to-hex conversion would give a
        // single digit.
        QCOMPARE(VCard::colorHex(0xFF000000), u"#000000"_s);
    }

    void safeUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "-" for nothing
        QTest::newRow("empty") << u""_s << u"-"_s;
        QTest::newRow("blank") << u"   "_s << u"-"_s;
        QTest::newRow("word") << u"studio"_s << u"-"_s;
        // A host needs a dot, so a local name is refused even with a proper scheme.
        QTest::newRow("host without dot") << u"http://localhost/page"_s << u"-"_s;
        QTest::newRow("scheme only") << u"https://"_s << u"-"_s;
        // A bare host gets https in front, the blanks go and the path stays.
        QTest::newRow("bare host") << u" studio.be/contact "_s << u"https://studio.be/contact"_s;
        // The slashes already there are not doubled when the scheme is added.
        QTest::newRow("leading slashes") << u"//studio.be"_s << u"https://studio.be"_s;
        // The scheme is recognised whatever its case, and the text comes back as written. Without
        // that, https would be put in front of a complete address.
        QTest::newRow("scheme in capitals") << u"HTTPS://Studio.be"_s << u"HTTPS://Studio.be"_s;
        QTest::newRow("http kept") << u"http://studio.be"_s << u"http://studio.be"_s;
    }
    void safeUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The dash stands for an empty optional, so a function that returned an empty text instead
        // of nothing would fail.
        QCOMPARE(VCard::safeUrl(text).value_or(u"-"_s), expected);
    }

    void socialIcon_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("set");
        QTest::addColumn<uint>("codepoint");
        // The expected value is a pair, font set and codepoint, because a brand icon drawn from
        // the solid set would be a different glyph.
        QTest::newRow("x-twitter") << u"fa-brands fa-x-twitter"_s << int(ZvGlyph::FaBrands) << 0xE61Bu;
        QTest::newRow("linkedin-in") << u"fa-brands fa-linkedin-in"_s << int(ZvGlyph::FaBrands) << 0xF0E1u;
        QTest::newRow("globe and a blank") << u"fa-solid fa-globe "_s << int(ZvGlyph::FaSolid) << 0xF0ACu;
        // An unknown brand falls back to the link icon, and the set changes to solid along with
        // the codepoint.
        QTest::newRow("unknown brand") << u"fa-brands fa-myspace"_s << int(ZvGlyph::FaSolid) << 0xF0C1u;
        // The network's name alone is no match; the class text is needed, in its exact case as the
        // next row shows. A blank at its end, as in the globe row, does no harm.
        QTest::newRow("bare word") << u"LinkedIn"_s << int(ZvGlyph::FaSolid) << 0xF0C1u;
        QTest::newRow("capitals are no match") << u"fa-brands fa-GitHub"_s << int(ZvGlyph::FaSolid) << 0xF0C1u;
        QTest::newRow("empty") << u""_s << int(ZvGlyph::FaSolid) << 0xF0C1u;
    }
    void socialIcon()
    {
        QFETCH(QString, value);
        QFETCH(int, set);
        QFETCH(uint, codepoint);
        const ZvGlyph glyph = VCard::socialIcon(value);
        QCOMPARE(int(glyph.set), set);
        QCOMPARE(uint(glyph.codepoint), codepoint);
    }

    void tints_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("mixed");
        QTest::addColumn<int>("lightened");
        // Both tints move a channel towards white, by about 45 percent for the first and 55 for
        // the second: from 0 they reach 115 and 140. Channel 5 lands close to a half, so this row
        // also pins the rounding.
        QTest::newRow("5") << 5 << 117 << 143;
        QTest::newRow("255") << 255 << 255 << 255;
        QTest::newRow("0") << 0 << 115 << 140;
    }
    void tints()
    {
        QFETCH(int, channel);
        QFETCH(int, mixed);
        QFETCH(int, lightened);
        // The input has an alpha of 10 and the expected colour is opaque, so the alpha is dropped
        // and not blended in.
        QCOMPARE(VCard::mix(qRgba(channel, channel, channel, 10)), qRgb(mixed, mixed, mixed));
        // Green is 0 whatever the row, so it must give 140 while the other two vary: the channels
        // do not affect one another.
        QCOMPARE(VCard::lighten(qRgb(channel, 0, channel)), qRgb(lightened, 140, lightened));
    }

    void palette_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<uint>("heroEnd");
        QTest::addColumn<uint>("onHero");
        QTest::addColumn<uint>("accentLight");
        QTest::addColumn<uint>("accentDark");
        QTest::newRow("defaults") << QJsonObject() << 0xFF6366F1u << 0xFFFFFFFFu << 0xFF6366F1u << 0xFF6366F1u;
        // A solid hero ends in the primary instead of the secondary. The accents do not follow it
        // and keep the default.
        QTest::newRow("solid dark primary") << QJsonObject { { u"hero"_s, u"solid"_s }, { u"primary"_s, u"#102030"_s } } << 0xFF102030u << 0xFFFFFFFFu
                                            << 0xFF6366F1u << 0xFF6366F1u;
        // On a light hero the text colour turns dark. The yellow secondary stays the accent for
        // the dark look, while the light look takes the primary.
        QTest::newRow("light colours") << QJsonObject { { u"primary"_s, u"#FFFFFF"_s }, { u"secondary"_s, u"#FFFF00"_s } } << 0xFFFFFF00u << 0xFF16131Fu
                                       << 0xFFFFFFFFu << 0xFFFFFF00u;
        // The reverse case: the secondary stays the accent for the light look and is lightened for
        // the dark one. A channel of 0x10 is 16, and 55 percent of the way to 255 is about 147, or
        // 0x93.
        QTest::newRow("very dark secondary") << QJsonObject { { u"secondary"_s, u"#101010"_s } } << 0xFF101010u << 0xFFFFFFFFu << 0xFF101010u << 0xFF939393u;
    }
    void palette()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(uint, heroEnd);
        QFETCH(uint, onHero);
        QFETCH(uint, accentLight);
        QFETCH(uint, accentDark);
        const VCard::Palette p = VCard::Palette::of(settings);
        QCOMPARE(p.heroEnd, QRgb(heroEnd));
        QCOMPARE(p.onHero, QRgb(onHero));
        QCOMPARE(p.accentLight, QRgb(accentLight));
        QCOMPARE(p.accentDark, QRgb(accentDark));
        // Derived from the row's hero end, so the soft colour needs no column and follows the end
        // colour in each row.
        QCOMPARE(p.heroSoft, VCard::mix(heroEnd));
    }

    void show_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("shown");
        // A flag that is missing or null counts as shown here. The section's toggle rows differ:
        // there a missing key shows as off.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("null") << QJsonValue() << true;
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("1") << QJsonValue(1) << true;
        QTest::newRow("\"1\"") << QJsonValue(u"1"_s) << true;
        QTest::newRow("\"true\"") << QJsonValue(u"true"_s) << true;
        // Among texts, "1" and "true" are accepted exactly as written; another case or another
        // word hides the field.
        QTest::newRow("\"TRUE\"") << QJsonValue(u"TRUE"_s) << false;
        QTest::newRow("\"yes\"") << QJsonValue(u"yes"_s) << false;
        QTest::newRow("0") << QJsonValue(0) << false;
        QTest::newRow("false") << QJsonValue(false) << false;
    }
    void show()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, shown);
        QJsonObject settings;
        // Leaves the key out for the missing row, so absence is tested apart from the stored null
        // of the next row.
        if (!value.isUndefined())
            settings.insert(u"show_email"_s, value);
        QCOMPARE(VCard::show(settings, u"show_email"_s), shown);
    }

    void differs_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QJsonObject>("current");
        QTest::addColumn<bool>("dirty");
        // Holds a text, a number and an array, so the row of equal objects also proves that a
        // nested value compares equal to itself.
        const QJsonObject base { { u"headline"_s, u"Studio"_s }, { u"show_phone"_s, 1 }, { u"extra"_s, QJsonArray { 1, 2 } } };
        QJsonObject trueForOne = base;
        trueForOne.insert(u"show_phone"_s, true);
        QJsonObject nullKey = base;
        nullKey.insert(u"bio"_s, QJsonValue());
        QJsonObject textOne = base;
        textOne.insert(u"show_phone"_s, u"1"_s);
        QJsonObject edited = base;
        edited.insert(u"headline"_s, u"Studi"_s);
        QTest::newRow("same") << base << base << false;
        // The pair behaves like a comparison of texts: true against 1 is a change, while the text
        // "1" against the number 1 is none.
        QTest::newRow("true against 1") << base << trueForOne << true;
        // Null and missing are the same, and the next row checks it the other way round, so a key
        // on just one side is not a change by itself.
        QTest::newRow("missing against null") << base << nullKey << false;
        QTest::newRow("null against missing") << nullKey << base << false;
        QTest::newRow("text 1 against 1") << base << textOne << false;
        QTest::newRow("text edited") << base << edited << true;
        QJsonObject added = base;
        added.insert(u"bio"_s, u"x"_s);
        // A key that is missing from the stored side but has a real value now is a change, so the
        // comparison cannot stop at the stored keys.
        QTest::newRow("key added") << base << added << true;
    }
    void differs()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(QJsonObject, current);
        QFETCH(bool, dirty);
        QCOMPARE(VCard::differs(stored, current), dirty);
    }

    void initials_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initials");
        QTest::newRow("names") << u"camille"_s << u"dubois"_s << u"c@d.be"_s << u"CD"_s;
        // The letter is put in upper case as Unicode text, so é becomes É.
        QTest::newRow("one character each") << u"é"_s << u"b"_s << u""_s << u"ÉB"_s;
        // Without a first name the e-mail's first letter takes its place, which gives X and then
        // the D of the last name. In the first row the same field is filled but plays no part.
        QTest::newRow("no first name") << u""_s << u"dubois"_s << u"x@d.be"_s << u"XD"_s;
        QTest::newRow("last name only") << u""_s << u"dubois"_s << u""_s << u"D"_s;
        QTest::newRow("nothing") << u""_s << u""_s << u""_s << u"?"_s;
        // A blank name counts as empty; otherwise the initials would be a space.
        QTest::newRow("blank") << u" "_s << u""_s << u""_s << u"?"_s;
    }
    void initials()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(QString, initials);
        VCard::Contact contact;
        contact.firstName = first;
        contact.lastName = last;
        contact.email = email;
        QCOMPARE(contact.initials(), initials);
        // The trim removes the blank that joining leaves when one of the two names is missing.
        QCOMPARE(contact.fullName(), QString(first + u' ' + last).trimmed());
    }

    void derive_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("actions");
        // These rows and actions come after the phone ones in the expected lists, and their order
        // is part of the check.
        const QStringList rest { u"E-mail"_s, u"Site web"_s, u"Adresse"_s };
        const QStringList restActions { u"E-mail"_s, u"Site"_s, u"Itinéraire"_s };
        // Two numbers give two rows, mobile first, but a single call action.
        QTest::newRow("both numbers") << QJsonObject() << u"081"_s << u"0470"_s << QStringList { u"Mobile"_s, u"Téléphone"_s } + rest
                                      << QStringList { u"Appeler"_s } + restActions;
        // Equal numbers are listed once, under the mobile label.
        QTest::newRow("same numbers") << QJsonObject() << u"0470"_s << u"0470"_s << QStringList { u"Mobile"_s } + rest
                                      << QStringList { u"Appeler"_s } + restActions;
        // Hiding the phone takes its row away while the call action stays: the mobile is not
        // hidden, and the phone number can still serve for the call.
        QTest::newRow("phone only, mobile shown, phone hidden")
            << QJsonObject { { u"show_phone"_s, false } } << u"081"_s << u""_s << rest << QStringList { u"Appeler"_s } + restActions;
        // "yes" is not an accepted flag text, so the e-mail loses both its row and its action.
        // With no number at all there is no call action either.
        QTest::newRow("e-mail yes hides") << QJsonObject { { u"show_email"_s, u"yes"_s } } << u""_s << u""_s << QStringList { u"Site web"_s, u"Adresse"_s }
                                          << QStringList { u"Site"_s, u"Itinéraire"_s };
    }
    void derive()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QString, phone);
        QFETCH(QString, mobile);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, actions);
        VCard::Contact contact;
        contact.phone = phone;
        contact.mobile = mobile;
        contact.email = u"c@studio.be"_s;
        // The slash at the end is there to be dropped from the text shown, checked at the end of
        // the case.
        contact.website = u"studio.be/"_s;
        contact.address = u"Rue de Fer 12"_s;
        contact.city = u"Namur"_s;
        contact.postcode = u"5000"_s;
        contact.country = u"Belgique"_s;
        const VCard::Derived derived = VCard::derive(settings, contact);
        QStringList labels, actionLabels;
        for (const auto& row : derived.rows)
            labels.append(row.label);
        for (const auto& action : derived.actions)
            actionLabels.append(action.label);
        QCOMPARE(labels, rows);
        QCOMPARE(actionLabels, actions);
        QCOMPARE(derived.websiteShown, u"studio.be"_s);
        QCOMPARE(derived.addressLine, u"Rue de Fer 12, 5000 Namur, Belgique"_s);
    }

    void addressLineWithoutStreet()
    {
        VCard::Contact contact;
        contact.city = u"Namur"_s;
        // Missing parts leave neither a comma nor a blank behind: a city alone is just "Namur",
        // without room for the street or the postcode.
        QCOMPARE(VCard::derive({}, contact).addressLine, u"Namur"_s);
        contact.country = u"Belgique"_s;
        QCOMPARE(VCard::derive({}, contact).addressLine, u"Namur, Belgique"_s);
    }

    void shownSocialsDropsOffAndUnusable()
    {
        // Two of the five links remain. B is switched off, C has a host without a dot and D has no
        // address, while E stays because a null flag counts as on and a bare host is usable.
        const QList<QJsonObject> links {
            { { u"name"_s, u"A"_s }, { u"url"_s, u"https://a.be"_s } },
            { { u"name"_s, u"B"_s }, { u"url"_s, u"https://b.be"_s }, { u"is_enabled"_s, false } },
            { { u"name"_s, u"C"_s }, { u"url"_s, u"https://intranet"_s } },
            { { u"name"_s, u"D"_s } },
            { { u"name"_s, u"E"_s }, { u"url"_s, u"e.be"_s }, { u"is_enabled"_s, QJsonValue() } },
        };
        const QList<QJsonObject> shown = VCard::shownSocials(links);
        QCOMPARE(shown.size(), 2);
        // The links that remain keep the order of the list.
        QCOMPARE(shown.at(0).value(u"name"_s).toString(), u"A"_s);
        QCOMPARE(shown.at(1).value(u"name"_s).toString(), u"E"_s);
        QCOMPARE(VCard::shortUrl(u"HTTPS://www.linkedin.com/in/x//"_s), u"linkedin.com/in/x"_s);
    }

    // Every 24-bit colour comes back from its HSV form with exactly its channels.
    void hsvRoundTripsEveryColour()
    {
        int failures = 0;
        QRgb firstFailure = 0;
        // Walks through 16,777,216 colours, so the loop body is kept to plain comparisons and the
        // test macro is called once, after it.
        for (QRgb rgb = 0; rgb <= 0xFFFFFF; ++rgb) {
            const QRgb colour = 0xFF000000u | rgb;
            if (VCard::fromHsv(VCard::toHsv(colour)) != colour) {
                // Keeps the first colour that differs, so one message gives the count and an
                // example to start from.
                if (failures++ == 0)
                    firstFailure = colour;
            }
        }
        QVERIFY2(failures == 0, qPrintable(u"%1 colours differ, first %2"_s.arg(failures).arg(VCard::colorHex(firstFailure))));
    }

    void hsvEdges()
    {
        // Hue 360 is red again; black keeps the saturation at 0 and the hue at 0.
        QCOMPARE(VCard::fromHsv({ 360, 1, 1, 1 }), qRgb(255, 0, 0));
        const VCard::Hsv black = VCard::toHsv(0xFF000000);
        // For a grey or black colour the hue has no meaning and the formula would divide by zero,
        // so a fixed 0 is expected.
        QCOMPARE(black.hue, 0.0);
        QCOMPARE(black.saturation, 0.0);
        // Value 0 with a hue kept still draws black.
        QCOMPARE(VCard::fromHsv({ 200, 0.8, 0, 1 }), qRgb(0, 0, 0));
        QCOMPARE(VCard::toHsv(qRgb(0, 0, 255)).hue, 240.0);
        // Red is the largest channel here and blue exceeds green, which makes the raw hue about
        // -30. It has to wrap to about 330 instead of staying negative.
        QCOMPARE(VCard::toHsv(qRgb(255, 0, 128)).hue > 300, true);
    }

    // The gradient line of a CSS angle: 0 runs up the middle, 90 across it, 135 from corner to corner.
    void cssGradient_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        // The box is 200 by 50, so angle 0 starts at the middle of the bottom edge and ends at the
        // top, as y grows downwards.
        QTest::newRow("0") << 0.0 << QPointF(100, 50) << QPointF(100, 0);
        QTest::newRow("90") << 90.0 << QPointF(0, 25) << QPointF(200, 25);
        QTest::newRow("180") << 180.0 << QPointF(100, 0) << QPointF(100, 50);
    }
    void cssGradient()
    {
        QFETCH(double, angle);
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        const QLinearGradient g = VCard::cssLinearGradient(angle, QSizeF(200, 50), { Qt::red, Qt::blue });
        // Compared with a tolerance, because the sine and cosine of a right angle leave tiny
        // remainders where the expected value is 0.
        QVERIFY(qAbs(g.start().x() - start.x()) < 1e-9 && qAbs(g.start().y() - start.y()) < 1e-9);
        QVERIFY(qAbs(g.finalStop().x() - end.x()) < 1e-9 && qAbs(g.finalStop().y() - end.y()) < 1e-9);
    }

    // At 135 degrees the top-left corner gets exactly the first colour and the bottom-right the last.
    void heroPaint()
    {
        VCardHeroPaint hero;
        hero.setAngle(135);
        hero.setColours({ QColor(Qt::red), QColor(Qt::blue) });
        QImage image(120, 80, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is read or painted again.
            QPainter painter(&image);
            hero.paintBox(&painter, image.size());
        }
        // The pixel is sampled near the corner and not exactly on it, so the check allows a little
        // of the other colour.
        QCOMPARE(image.pixelColor(0, 0).red() > 250, true);
        QCOMPARE(image.pixelColor(119, 79).blue() > 250, true);
        // One colour fills plainly whatever the angle; aurora without its lights draws no discs.
        hero.setColours({ QColor(u"#102030"_s) });
        // Aurora is on but no lights are set yet, so the two pixels below must keep the plain
        // colour.
        hero.setAurora(true);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            hero.paintBox(&painter, image.size());
        }
        QCOMPARE(image.pixelColor(50, 40), QColor(u"#102030"_s));
        QCOMPARE(image.pixelColor(90, 30), QColor(u"#102030"_s));
        // With the lights the first disc brightens around (50, 40).
        hero.setLights({ QColor(Qt::white), QColor(Qt::white) });
        {
            QPainter painter(&image);
            hero.paintBox(&painter, image.size());
        }
        // The base colour has a lightness of about 32, so the pixel must exceed about 72, far more
        // than a rounding difference.
        QVERIFY(image.pixelColor(50, 40).lightness() > QColor(u"#102030"_s).lightness() + 40);
    }

    void tablesInOrder()
    {
        QStringList keys;
        for (const VCard::Choice& c : VCard::choices())
            keys.append(c.key);
        // The list is wrapped in parentheses because the commas inside the braces would otherwise
        // split the macro's arguments.
        QCOMPARE(keys, (QStringList { u"appearance"_s, u"hero"_s, u"avatar"_s, u"corners"_s, u"socials_style"_s }));
        // For the toggles the count and both ends are pinned, so swapping two in the middle would
        // not be noticed here.
        QCOMPARE(VCard::toggles().size(), 8);
        QCOMPARE(VCard::toggles().first().key, u"show_company"_s);
        QCOMPARE(VCard::toggles().last().key, u"show_share"_s);
    }
};

ORVANTIS_TEST_MAIN(TestVcardValues)
#include "tst_vcard_values.moc"
