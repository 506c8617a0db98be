#pragma once

#include "ui/components/buttons/zv_glyph.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/** One icon a customer group may carry: its Font Awesome name and glyph. */
struct CustomerGroupIconEntry {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(ZvGlyph glyph MEMBER glyph)

public:
    QString name;
    ZvGlyph glyph;
};

/** The 194 icons of the group icons table, in the picker's order. */
[[nodiscard]] const QList<CustomerGroupIconEntry>& customerGroupIconTable();
/** The icon name an icon class text designates ("fa-regular fa-user" → "user"); "users" when none. */
[[nodiscard]] QString customerGroupIconName(const QString& iconClass);
/** The glyph of the class text's name in the table, else the solid users glyph. */
[[nodiscard]] ZvGlyph customerGroupIcon(const QString& iconClass);
/** The class text a chosen icon is stored as: "fa-solid fa-<name>". */
[[nodiscard]] QString customerGroupIconClass(const QString& name);
/** The entries whose name contains the trimmed, lower-cased query (all for an empty one), in table order. */
[[nodiscard]] QList<CustomerGroupIconEntry> customerGroupIconsMatching(const QString& query);

/** The icon picker's helpers for its view. */
class CustomerGroupIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The entries matching the query, each { name, glyph }. */
    Q_INVOKABLE static QVariantList matching(const QString& query);
    Q_INVOKABLE static QString nameOf(const QString& iconClass) { return customerGroupIconName(iconClass); }
    Q_INVOKABLE static QString classOf(const QString& name) { return customerGroupIconClass(name); }
    /** The picker's glyph (the icons glyph). */
    Q_INVOKABLE static ZvGlyph pickerGlyph() { return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF86D); }
};
