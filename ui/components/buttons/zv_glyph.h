#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/** One icon: a code point of a Font Awesome style, or a named icon of the Material Icons font. */
struct ZvGlyph {
    Q_GADGET
    QML_VALUE_TYPE(zvGlyph)
    Q_PROPERTY(int set READ setValue)
    Q_PROPERTY(uint codepoint MEMBER codepoint)
    Q_PROPERTY(QString family READ family)
    Q_PROPERTY(int weight READ weight)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool fontAwesome READ isFontAwesome)
    Q_PROPERTY(bool valid READ isValid)

public:
    enum Set { None, FaSolid, FaRegular, FaBrands, Material };
    Q_ENUM(Set)

    Set set = None;
    char32_t codepoint = 0;
    /** The Material icon's ligature name ("close"), drawn by the font's ligatures. */
    QString name;

    [[nodiscard]] static ZvGlyph fa(Set style, char32_t codepoint) { return { style, codepoint, {} }; }
    [[nodiscard]] static ZvGlyph material(const QString& name) { return { Material, 0, name }; }

    [[nodiscard]] int setValue() const { return set; }
    [[nodiscard]] bool isValid() const { return set != None; }
    [[nodiscard]] bool isFontAwesome() const { return set == FaSolid || set == FaRegular || set == FaBrands; }
    [[nodiscard]] QString family() const;
    [[nodiscard]] int weight() const;
    /** What the icon font draws: the code point's character, or the Material name. */
    [[nodiscard]] QString text() const;

    friend bool operator==(const ZvGlyph& a, const ZvGlyph& b) { return a.set == b.set && a.codepoint == b.codepoint && a.name == b.name; }
};

/**
 * Icon values for QML: ZvIcons.solid(0xf061), ZvIcons.regular(0xf0e0), ZvIcons.brands(0xf179),
 * ZvIcons.material("close"), and glyphOf(), which turns what a component was given as icon into a
 * glyph (a glyph as it is; a text naming a Font Awesome class string through FaIcons.resolve;
 * another text as a Material icon name).
 */
class ZvIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static ZvGlyph solid(uint codepoint) { return ZvGlyph::fa(ZvGlyph::FaSolid, codepoint); }
    Q_INVOKABLE static ZvGlyph regular(uint codepoint) { return ZvGlyph::fa(ZvGlyph::FaRegular, codepoint); }
    Q_INVOKABLE static ZvGlyph brands(uint codepoint) { return ZvGlyph::fa(ZvGlyph::FaBrands, codepoint); }
    /** A Material icon by name; the "_outlined", "_rounded" and "_sharp" forms draw the font's one style. */
    Q_INVOKABLE static ZvGlyph material(const QString& name);
    /** The glyph of an icon value; an absent or unusable value gives an invalid glyph (nothing drawn). */
    Q_INVOKABLE static ZvGlyph glyphOf(const QVariant& icon);
};
