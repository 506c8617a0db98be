#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The sidebar's collapse motion as QML reads it: the opacity of text while the sidebar narrows. */
class SidebarMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** 1 − 1.8 × progress, clamped to [0, 1]: text is gone from a progress of 5/9 on. */
    Q_INVOKABLE [[nodiscard]] static qreal textOpacity(qreal progress);
    /** The text a count pill shows: the count in full for a child row, else at most "99+". */
    Q_INVOKABLE [[nodiscard]] static QString countText(int count, bool sub);
    /** The tour target of a sidebar row: "sidebar." and the slug. */
    Q_INVOKABLE [[nodiscard]] static QString demoTarget(const QString& slug);
};
