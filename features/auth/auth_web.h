#pragma once

#include "app/services/service_holders.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class UrlOpener;

/**
 * The web front end's pages that the signed-out screens open in the system browser, through the
 * opener they are given (in QML, AppServices.urlOpener). Only web addresses (http, https) are
 * passed on; the answer says whether the browser was asked.
 */
class AuthWeb : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The web front end's base address (a setting of the build) followed by the path. */
    Q_INVOKABLE static QUrl webUrl(const QString& path);
    /** Opens the address in the browser; false when it is not a web address, there is no opener or it could not open it. Never throws. */
    Q_INVOKABLE static bool openWebUrl(UrlOpenerHolder* opener, const QUrl& url);
    /** openWebUrl(opener, webUrl(path)). */
    Q_INVOKABLE static bool openWebPath(UrlOpenerHolder* opener, const QString& path);
};
