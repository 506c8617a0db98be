#pragma once

#include <QString>
#include <QUrl>

/** Hands an address to the system's default application (browser, PDF viewer). */
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /** Asks the system to open the address; the answer says whether the request was passed on. */
    virtual bool openUrl(const QUrl& url) = 0;

    /** Opens a web address; anything but http and https is refused and not passed on. */
    bool openExternal(const QUrl& url);
    /** Opens a web, mail or phone address (http, https, mailto, tel); anything else is refused. */
    bool openAddress(const QUrl& url);
    /** Opens a local file this application wrote. */
    bool openLocalFile(const QString& path);
};

/** Whether the address is an http or https address with a host. */
[[nodiscard]] bool isWebUrl(const QUrl& url);
/** Whether the address is a mailto: or tel: address with a recipient or a number. */
[[nodiscard]] bool isContactUrl(const QUrl& url);

/** The desktop's opener (QDesktopServices). */
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};
