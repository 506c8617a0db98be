#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class UrlOpener;

/**
 * The web front end's pages that the signed-out screens open in the system browser. Only web
 * addresses (http, https) are passed on; the answer says whether the browser was asked.
 */
class AuthWeb : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The web front end's base address (a setting of the build) followed by the path. */
    Q_INVOKABLE static QUrl webUrl(const QString& path);
    /** Opens the address in the browser; false when it is not a web address or nothing could open it. Never throws. */
    Q_INVOKABLE static bool openWebUrl(const QUrl& url);
    /** openWebUrl(webUrl(path)). */
    Q_INVOKABLE static bool openWebPath(const QString& path);

    /** The opener to use instead of the running application's (tests); null restores it. */
    static void setUrlOpener(UrlOpener* opener);
};
