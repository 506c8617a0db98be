/*
 * Gives a ZvGlyph its font family, weight and drawn string, and makes glyphs from loose icon
 * values. glyphOf() sorts a value by type, then a text by its words; a text without a class word
 * goes to material().
 */
#include "zv_glyph.h"

#include "fa_icons.h"

using namespace Qt::StringLiterals;

QString ZvGlyph::family() const
{
    switch (set) {
    case FaSolid:
    case FaRegular:
        return u"Font Awesome 6 Free"_s;
    case FaBrands:
        return u"Font Awesome 6 Brands"_s;
    case Material:
        return u"Material Icons"_s;
    case None:
        break;
    }
    return {};
}

int ZvGlyph::weight() const
{
    return set == FaSolid ? 900 : 400;
}

QString ZvGlyph::text() const
{
    if (set == Material)
        return name;
    // A Font Awesome glyph with code point 0 still passes isValid() but draws nothing.
    if (set == None || codepoint == 0)
        return {};
    return QString::fromUcs4(&codepoint, 1);
}

ZvGlyph ZvIcons::material(const QString& name)
{
    QString base = name.trimmed();
    // Only one suffix is cut: "a_sharp_outlined" becomes "a_sharp".
    for (const auto suffix : { "_outlined"_L1, "_rounded"_L1, "_sharp"_L1 }) {
        if (base.endsWith(suffix)) {
            base.chop(suffix.size());
            break;
        }
    }
    // Reached by blank names and by a bare suffix such as "_sharp".
    if (base.isEmpty())
        return {};
    return ZvGlyph::material(base);
}

ZvGlyph ZvIcons::glyphOf(const QVariant& icon)
{
    if (icon.metaType() == QMetaType::fromType<ZvGlyph>())
        return icon.value<ZvGlyph>();
    if (icon.metaType().id() != QMetaType::QString)
        return {};
    const QString text = icon.toString().trimmed();
    if (text.isEmpty())
        return {};
    // Class strings name Font Awesome icons by "fa-…" (or "ri-…") words, or by a style word.
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // One matching word in any position sends the whole text to FaIcons, so "close fa-spin" never
    // becomes a Material name.
    for (const QString& word : words) {
        if (word.startsWith("fa-"_L1) || word.startsWith("ri-"_L1) || word == "fas"_L1 || word == "far"_L1 || word == "fab"_L1)
            return FaIcons::resolveText(text);
    }
    return material(text);
}

#include "moc_zv_glyph.cpp"
