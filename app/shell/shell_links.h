#pragma once

#include <QString>
#include <QUrl>

#include <optional>

/** Where a notification's action link leads: nowhere, a page of the application, or a web page in the browser. */
struct NotificationLinkTarget {
    enum class Kind { none, inApp, external };
    Kind kind = Kind::none;
    /** The in-application path (inApp). */
    QString path;
    /** The web address to hand to the browser (external). */
    QUrl url;
};

/** The shell's rules for the addresses it follows: notification links, the web front end's pages and stored images. */
namespace ShellLinks {

/** The service's own web domain: the host of the build's web front-end base URL. */
[[nodiscard]] QString webDomain();
/** The build's web front-end base URL, without a trailing "/". */
[[nodiscard]] QString webBaseUrl();

/** Whether a host is the domain itself or one of its subdomains (a label boundary is required, case ignored). */
[[nodiscard]] bool hostInDomain(const QString& host, const QString& domain);

/**
 * The target of a notification's action link. No host, or a host in the service's domain: the
 * path inside the application ("/dashboard" when empty; query and fragment dropped). Another host:
 * the browser, but only for http and https. Anything else, an empty or unparsable link: none.
 */
[[nodiscard]] NotificationLinkTarget resolveNotificationLink(const QString& actionUrl, const QString& domain);

/** A page of the web front end with an optional query: base + path + "?" + query. */
[[nodiscard]] QUrl webPageUrl(const QString& base, const QString& path, const QString& query = {});

/** A stored image path as a URL: none when empty, unchanged when it starts with "http", else base + "/storage/" + path. */
[[nodiscard]] std::optional<QUrl> storageUrl(const std::optional<QString>& path, const QString& base);

} // namespace ShellLinks
