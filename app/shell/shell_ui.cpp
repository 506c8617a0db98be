#include "shell_ui.h"

#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "app/formats/zv_formats.h"
#include "app/shell/shell_controller.h"
#include "core/i18n.h"
#include "data/models/app_notification.h"
#include "data/models/shop.h"
#include "shell_links.h"
#include "ui/components/buttons/fa_icons.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QUrlQuery>
#include <QVariantMap>

using namespace Qt::StringLiterals;

ShellUi::ShellUi(QObject* parent)
    : QObject(parent)
{
    if (AppServices* services = AppServices::instance()) {
        connect(&services->demo(), &DemoController::changed, this, &ShellUi::demoModeChanged);
        connect(&services->themeController(), &ZvThemeController::changed, this, &ShellUi::darkModeChanged);
    }
    connect(ZvTheme::instance(), &ZvTheme::changed, this, &ShellUi::darkModeChanged);
}

ShellUi* ShellUi::create(QQmlEngine* qmlEngine, QJSEngine* jsEngine)
{
    Q_UNUSED(qmlEngine)
    Q_UNUSED(jsEngine)
    return new ShellUi(nullptr);
}

bool ShellUi::demoMode() const
{
    AppServices* services = AppServices::instance();
    return services && services->demo().demoMode();
}

bool ShellUi::darkMode() const
{
    AppServices* services = AppServices::instance();
    if (!services)
        return ZvTheme::instance()->isDark();
    return services->themeController().resolveIsDark(ZvTheme::instance()->platformDark());
}

void ShellUi::setDarkMode(bool dark)
{
    if (AppServices* services = AppServices::instance())
        services->themeController().setModeFromUi(int(dark ? ZvThemeController::Mode::dark : ZvThemeController::Mode::light));
}

QString ShellUi::followNotificationLink(const QString& actionUrl)
{
    const NotificationLinkTarget target = ShellLinks::resolveNotificationLink(actionUrl, ShellLinks::webDomain());
    switch (target.kind) {
    case NotificationLinkTarget::Kind::inApp:
        return target.path;
    case NotificationLinkTarget::Kind::external:
        if (AppServices* services = AppServices::instance())
            services->urlOpener().openExternal(target.url);
        return {};
    case NotificationLinkTarget::Kind::none:
        break;
    }
    return {};
}

bool ShellUi::openWebPage(const QString& path, const QString& query)
{
    AppServices* services = AppServices::instance();
    return services && services->urlOpener().openExternal(ShellLinks::webPageUrl(ShellLinks::webBaseUrl(), path, query));
}

void ShellUi::refreshNotifications()
{
    doRefreshNotifications();
}

QCoro::Task<> ShellUi::doRefreshNotifications()
{
    QPointer<ShellUi> self(this);
    if (AppServices* services = AppServices::instance())
        co_await services->shell().refreshNotifications();
    if (self)
        Q_EMIT self->notificationsRefreshed();
}

QUrl ShellUi::storageUrl(const QVariant& path) const
{
    std::optional<QString> text;
    if (path.isValid() && !path.isNull())
        text = path.toString();
    return ShellLinks::storageUrl(text, ShellLinks::webBaseUrl()).value_or(QUrl());
}

QUrl ShellUi::shopImageUrl(const QVariant& shop) const
{
    if (!shop.canConvert<Shop>())
        return {};
    const auto s = shop.value<Shop>();
    const bool hasIcon = s.iconUrl && !s.iconUrl->trimmed().isEmpty();
    return ShellLinks::storageUrl(hasIcon ? s.iconUrl : s.logoUrl, ShellLinks::webBaseUrl()).value_or(QUrl());
}

namespace {

QString notificationTitle(const AppNotification& n)
{
    if (!n.title.isEmpty())
        return n.title;
    const QString fromData = n.data.value("title"_L1).toString();
    if (!fromData.isEmpty())
        return fromData;
    if (n.type && !n.type->name.isEmpty())
        return n.type->name;
    return zvTr(u"Notification"_s);
}

QString notificationMessage(const AppNotification& n)
{
    if (!n.text.isEmpty())
        return n.text;
    return n.data.value("message"_L1).toString();
}

} // namespace

QVariantList ShellUi::notificationRows(const QVariantList& items, bool unreadOnly) const
{
    QVariantList rows;
    for (const QVariant& item : items) {
        if (!item.canConvert<AppNotification>())
            continue;
        const auto n = item.value<AppNotification>();
        if (unreadOnly && n.checked)
            continue;
        QVariantMap row;
        row.insert(u"id"_s, n.id);
        row.insert(u"title"_s, notificationTitle(n));
        row.insert(u"message"_s, notificationMessage(n));
        row.insert(u"unread"_s, !n.checked);
        row.insert(u"icon"_s, QVariant::fromValue(FaIcons::resolveText(n.type && n.type->iconClass ? *n.type->iconClass : QString())));
        row.insert(u"time"_s, ZvFormats::relative(n.createdAt));
        row.insert(u"url"_s, n.url.value_or(QString()));
        rows.append(row);
    }
    return rows;
}

qreal ShellUi::drawerWidth(qreal windowWidth)
{
    return std::min(windowWidth * 0.86, 310.0) + 24;
}

QString ShellUi::transitionKey(const QString& location, int shopEpoch)
{
    QString path = location;
    const qsizetype cut = path.indexOf(u'?');
    if (cut >= 0)
        path.truncate(cut);
    return path + u'#' + QString::number(shopEpoch);
}

bool ShellUi::hidesFloatingBar(const QString& location)
{
    return location.startsWith("/messenger"_L1);
}

bool ShellUi::promptsBankSetup(const QString& location)
{
    return location == "/dashboard"_L1;
}

bool ShellUi::bottomNavActive(const QString& location, int item)
{
    switch (item) {
    case 0:
        return location == "/dashboard"_L1;
    case 1:
        return location.startsWith("/documents"_L1);
    default:
        return false;
    }
}

#include "moc_shell_ui.cpp"
