#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PageContext;

/** The community's ways to the web front end, for its web-only views: the address of a path and the web-only notice. */
class CommunityWebLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The web front end's address of an application path. */
    Q_INVOKABLE static QString webUrl(const QString& path);
    /** Shows "<label> : Disponible uniquement sur la version web". */
    Q_INVOKABLE static void webOnlyToast(PageContext* context, const QString& label);
};
