/*
 * Builds the text styles that QML and C++ draw with, as plain ZvTextStyle values. The fixed-size
 * styles go through named(), which settles the weight, then through sans(), which fills in the
 * Inter family and a missing colour; poppins() and mono() fill a style themselves. Line heights
 * are multiples of the size, often written as a fraction so that the result is a whole number of
 * pixels.
 */
#include "ui/theme/zv_text.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {
// A constant, not a theme colour: text that must follow the dark set needs its colour passed in.
constexpr QRgb kDefaultText = 0xFF111827;

QColor orDefault(const QColor& color, QRgb fallback)
{
    return color.isValid() ? color : QColor::fromRgba(fallback);
}

// The first of the monospace families that is installed ("monospace" is the system's fixed font).
QString monoFamily()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return u"Menlo"_s;
    // Looked up once, on the first call with a GUI application; families installed later are not
    // noticed.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        // The order is the preference: the first installed candidate wins.
        for (const QString& candidate : { u"Menlo"_s, u"SFMono-Regular"_s, u"Consolas"_s }) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

// Zero counts as not given, just like -1.
int orWeight(int weight, int fallback)
{
    return weight > 0 ? weight : fallback;
}

// Resolves the weight before sans() sees it: a -1 passed straight on would become 400 there, and
// lg, for one, would lose its 600.
ZvTextStyle named(const QColor& color, qreal size, int weight, int defaultWeight, qreal height, qreal letterSpacing = 0)
{
    return ZvText::sans(color, size, orWeight(weight, defaultWeight), height, letterSpacing);
}
}

ZvTextStyle ZvTextStyle::withColor(const QColor& c) const
{
    ZvTextStyle copy = *this;
    copy.color = c;
    return copy;
}

ZvTextStyle ZvTextStyle::withWeight(int w) const
{
    ZvTextStyle copy = *this;
    copy.weight = w;
    return copy;
}

// The line height scales along, being a multiple, but the letter spacing does not: sm at size 28
// has a 40 px line instead of 20.
ZvTextStyle ZvTextStyle::withSize(qreal s) const
{
    ZvTextStyle copy = *this;
    copy.size = s;
    return copy;
}

// Each call makes a new, parentless object for the engine to own; the styles are static, so
// instances share nothing that could differ.
ZvText* ZvText::create(QQmlEngine*, QJSEngine*)
{
    return new ZvText;
}

ZvTextStyle ZvText::sans(const QColor& color, qreal size, int weight, qreal height, qreal letterSpacing, bool underline)
{
    ZvTextStyle style;
    style.family = u"Inter"_s;
    style.size = size;
    style.weight = orWeight(weight, 400);
    style.height = height;
    style.letterSpacing = letterSpacing;
    style.color = orDefault(color, kDefaultText);
    style.underline = underline;
    return style;
}

// Size comes before colour here, unlike in sans(), and a missing colour gives white.
ZvTextStyle ZvText::poppins(qreal size, const QColor& color, qreal height, qreal letterSpacing, int weight)
{
    ZvTextStyle style;
    style.family = u"Poppins"_s;
    style.size = size;
    style.weight = orWeight(weight, 400);
    style.height = height;
    style.letterSpacing = letterSpacing;
    style.color = orDefault(color, 0xFFFFFFFF);
    return style;
}

ZvTextStyle ZvText::mono(const QColor& color, qreal size, int weight)
{
    // The height stays 0, so the font's own line height applies.
    ZvTextStyle style;
    style.family = monoFamily();
    style.fallbacks = { u"SFMono-Regular"_s, u"Consolas"_s, u"monospace"_s };
    style.size = size;
    style.weight = orWeight(weight, 400);
    style.color = orDefault(color, 0xFF374151);
    return style;
}

// Tracking is a fraction of the size: size 10 with 0.05 gives a letter spacing of 0.5.
ZvTextStyle ZvText::upper(const QColor& color, qreal size, qreal tracking, int weight)
{
    return sans(orDefault(color, 0xFF6B7280), size, orWeight(weight, 600), 1.3, size * tracking);
}

ZvTextStyle ZvText::xxxs(const QColor& color, int weight)
{
    return named(color, 8, weight, 400, 1.25);
}
ZvTextStyle ZvText::xxs(const QColor& color, int weight)
{
    return named(color, 9, weight, 400, 1.25);
}
ZvTextStyle ZvText::tiny(const QColor& color, int weight)
{
    return named(color, 10, weight, 400, 1.3);
}
ZvTextStyle ZvText::xs11(const QColor& color, int weight)
{
    return named(color, 11, weight, 400, 1.35);
}
ZvTextStyle ZvText::xs(const QColor& color, int weight)
{
    // 12 times 16/12 gives a 16 px line.
    return named(color, 12, weight, 400, 16.0 / 12.0);
}
ZvTextStyle ZvText::s13(const QColor& color, int weight)
{
    return named(color, 13, weight, 400, 18.0 / 13.0);
}
ZvTextStyle ZvText::sm(const QColor& color, int weight)
{
    return named(color, 14, weight, 400, 20.0 / 14.0);
}
ZvTextStyle ZvText::base(const QColor& color, int weight)
{
    return named(color, 16, weight, 400, 1.5);
}
ZvTextStyle ZvText::lg(const QColor& color, int weight)
{
    return named(color, 18, weight, 600, 28.0 / 18.0);
}
ZvTextStyle ZvText::xl(const QColor& color, int weight)
{
    return named(color, 20, weight, 700, 1.4);
}
ZvTextStyle ZvText::xxl(const QColor& color, int weight)
{
    return named(color, 24, weight, 700, 32.0 / 24.0);
}
ZvTextStyle ZvText::xxxl(const QColor& color)
{
    return named(color, 30, -1, 900, 1.2);
}
ZvTextStyle ZvText::label(const QColor& color)
{
    // Height 0 leaves the line height to the font.
    return named(color, 13, -1, 500, 0);
}
ZvTextStyle ZvText::helper(const QColor& color)
{
    return named(color, 12, -1, 400, 1.4);
}
ZvTextStyle ZvText::subtitle(const QColor& color)
{
    return named(color, 13, -1, 400, 1.4);
}
ZvTextStyle ZvText::cardTitle(const QColor& color)
{
    return named(color, 15, -1, 700, 1.3);
}
ZvTextStyle ZvText::pageTitle(const QColor& color)
{
    return named(color, 18, -1, 700, 1.3);
}
ZvTextStyle ZvText::button(const QColor& color, qreal size)
{
    return named(color, size, -1, 600, 1.2);
}
ZvTextStyle ZvText::statValue(const QColor& color)
{
    // White is filled in here, since sans() would turn an invalid colour into the dark default.
    return named(orDefault(color, 0xFFFFFFFF), 26, -1, 700, 1.1, -0.3);
}
ZvTextStyle ZvText::kpiValue(const QColor& color, qreal size)
{
    return named(orDefault(color, 0xFFFFFFFF), size, -1, 700, 1.1, -0.5);
}
ZvTextStyle ZvText::wordmark(const QColor& color)
{
    return named(color, 20, -1, 700, 0, -0.5);
}
ZvTextStyle ZvText::hero()
{
    // Takes no colour: always white, on a line as high as the font size, 48 px.
    return named(QColor::fromRgba(0xFFFFFFFF), 48, -1, 800, 1.0);
}

#include "moc_zv_text.cpp"
