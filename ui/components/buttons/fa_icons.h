#pragma once

#include "zv_glyph.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** Turns icon class strings of data ("fa-solid fa-file-lines", "ri-bank-line") into Font Awesome glyphs. */
class FaIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The glyph of a class string; never fails: an unknown or blank string gives circle-dot (regular). */
    [[nodiscard]] static ZvGlyph resolveText(QStringView classes);
    Q_INVOKABLE static ZvGlyph resolve(const QVariant& classes);
    /** The resolver's own row for an icon name, when it has one. */
    [[nodiscard]] static std::optional<ZvGlyph> row(const QString& name);
    [[nodiscard]] static ZvGlyph fallback() { return ZvGlyph::fa(ZvGlyph::FaRegular, 0xF192); }
    /** The number of rows of the resolver's table. */
    [[nodiscard]] static int rowCount();
};

/** One entry of the sidebar's icon catalogue. */
struct SidebarIcon {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(ZvGlyph glyph MEMBER glyph)

public:
    QString name;
    ZvGlyph glyph;
};

/** The ordered catalogue of icons a user may choose for a sidebar entry or section. */
class SidebarIconCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The catalogue in order, each entry { name, glyph }. */
    Q_PROPERTY(QVariantList icons READ iconList CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static const QList<SidebarIcon>& icons();
    /** The catalogue by name, built at its first use. */
    [[nodiscard]] static const QHash<QString, ZvGlyph>& byName();
    [[nodiscard]] QVariantList iconList() const;
};
