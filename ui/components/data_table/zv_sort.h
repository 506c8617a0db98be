#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * A sort order of a data table: the key of the sorted column and its direction. The empty key
 * means no sort. The table only reports sorts; the page keeps the current one and hands it back.
 */
struct ZvSort {
    Q_GADGET
    QML_VALUE_TYPE(zvSort)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(bool ascending MEMBER ascending)
    Q_PROPERTY(bool none READ isNone)

public:
    QString key;
    bool ascending = true;

    [[nodiscard]] bool isNone() const { return key.isEmpty(); }
    /** Whether this sort is on the column with the given key. */
    Q_INVOKABLE bool isOn(const QString& columnKey) const { return !isNone() && key == columnKey; }
    /**
     * The sort reported by a tap on the title of the column with the given key while this sort is
     * current: the same key in the opposite direction when the column is the sorted one, else the
     * column's key ascending. There is no unsorted step.
     */
    Q_INVOKABLE ZvSort tapped(const QString& columnKey) const;

    friend bool operator==(const ZvSort&, const ZvSort&) = default;
};

Q_DECLARE_METATYPE(ZvSort)
