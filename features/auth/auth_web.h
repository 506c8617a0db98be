#pragma once

#include "app/pages/page_context.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class UrlOpener;

/**
 * The web front end's and the public website's pages that the signed-out screens open in the
 * system browser, through the opener they are given (in QML, AppServices.urlOpener). Only web
 * addresses (http, https) are passed on; the answer says whether the browser was asked.
 */
class AuthWeb : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The path of the terms-of-sale page on the public website. */
    static constexpr QLatin1StringView termsOfSalePath { "/fr/conditions-generales-vente" };

    /** The web front end's base address (a setting of the build) followed by the path. */
    Q_INVOKABLE static QUrl webUrl(const QString& path);
    /** The public website's base address (a setting of the build) followed by the path. */
    Q_INVOKABLE static QUrl siteUrl(const QString& path);
    /** Opens the address in the browser through the context's opener; false when it is not a web address, there is no context or it could not open it. Never
     * throws. */
    Q_INVOKABLE static bool openWebUrl(PageContext* context, const QUrl& url);
    /** openWebUrl through the opener itself. */
    static bool openWebUrl(UrlOpener& opener, const QUrl& url);
    /** openWebUrl of a full address given as text; false when the text is not a full web address. */
    Q_INVOKABLE static bool openWebAddress(PageContext* context, const QString& address);
    static bool openWebAddress(UrlOpener& opener, const QString& address);
    /** openWebUrl(context, webUrl(path)). */
    Q_INVOKABLE static bool openWebPath(PageContext* context, const QString& path);
    /** Opens the public website's terms-of-sale page. */
    Q_INVOKABLE static bool openTermsOfSale(PageContext* context);
    static bool openTermsOfSale(UrlOpener& opener);
};
