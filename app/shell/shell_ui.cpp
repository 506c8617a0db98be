/*
 * Joins the shell's views to the services handed over by setServices(), and answers their small
 * layout questions. A service may be null: the methods check the one they use and then do nothing
 * or fall back, as darkMode() does to the theme itself. Addresses are worked out by ShellLinks,
 * while this class decides whether they go to the browser or back to the caller. The static
 * methods need no services.
 */
#include "shell_ui.h"

#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "app/router/page_registry.h"
#include "core/platform/url_opener.h"
#include "data/models/shop.h"
#include "shell_links.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

ShellUi::ShellUi(QObject* parent)
    : QObject(parent)
{
    // Made once and kept out of m_connections, so that setServices() does not drop it.
    connect(ZvTheme::instance(), &ZvTheme::changed, this, &ShellUi::darkModeChanged);
}

void ShellUi::setServices(const ShellServices& services)
{
    // Otherwise the former controllers would still signal through this object, and setting the
    // same services twice would signal each change twice.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_services = services;
    if (m_services.demo)
        m_connections.append(connect(m_services.demo, &DemoController::changed, this, &ShellUi::demoModeChanged));
    if (m_services.theme)
        m_connections.append(connect(m_services.theme, &ZvThemeController::changed, this, &ShellUi::darkModeChanged));
    // Emitted without comparing, because the new services may answer differently although neither
    // has reported a change.
    Q_EMIT demoModeChanged();
    Q_EMIT darkModeChanged();
}

bool ShellUi::demoMode() const
{
    return m_services.demo && m_services.demo->active();
}

bool ShellUi::darkMode() const
{
    if (!m_services.theme)
        return ZvTheme::instance()->isDark();
    // The platform's darkness is passed in for the system mode to resolve against.
    return m_services.theme->resolveIsDark(ZvTheme::instance()->platformDark());
}

void ShellUi::setDarkMode(bool dark)
{
    if (m_services.theme)
        m_services.theme->setModeFromUi(int(dark ? ZvThemeController::Mode::dark : ZvThemeController::Mode::light));
}

QString ShellUi::followNotificationLink(const QString& actionUrl)
{
    const NotificationLinkTarget target = ShellLinks::resolveNotificationLink(actionUrl, ShellLinks::webDomain());
    switch (target.kind) {
    case NotificationLinkTarget::Kind::inApp:
        return target.path;
    case NotificationLinkTarget::Kind::external:
        if (m_services.urlOpener)
            m_services.urlOpener->openExternal(target.url);
        // An empty answer leaves the caller no path to navigate to, whether or not the browser
        // opened.
        return {};
    case NotificationLinkTarget::Kind::none:
        break;
    }
    return {};
}

bool ShellUi::openWebPage(const QString& path, const QString& query)
{
    return m_services.urlOpener && m_services.urlOpener->openExternal(ShellLinks::webPageUrl(ShellLinks::webBaseUrl(), path, query));
}

bool ShellUi::runShellAction(const QString& name)
{
    const ShellAction action = PageRegistry::application().shellAction(name);
    if (!action || !m_services.context)
        return false;
    action(*m_services.context);
    return true;
}

QUrl ShellUi::storageUrl(const QVariant& path) const
{
    std::optional<QString> text;
    // A null or undefined value from QML becomes no path at all.
    if (path.isValid() && !path.isNull())
        text = path.toString();
    return ShellLinks::storageUrl(text, ShellLinks::webBaseUrl()).value_or(QUrl());
}

QUrl ShellUi::shopImageUrl(const QVariant& shop) const
{
    if (!shop.canConvert<Shop>())
        return {};
    const auto s = shop.value<Shop>();
    // An icon path of blanks alone counts as missing. The logo path is then passed on as it is,
    // and an absent one ends as an empty URL.
    const bool hasIcon = s.iconUrl && !s.iconUrl->trimmed().isEmpty();
    return ShellLinks::storageUrl(hasIcon ? s.iconUrl : s.logoUrl, ShellLinks::webBaseUrl()).value_or(QUrl());
}

qreal ShellUi::drawerWidth(qreal windowWidth)
{
    // A window of 300 gives 258 + 24 = 282; one of 400 would give 344, is capped at 310 and ends
    // at 334.
    return std::min(windowWidth * 0.86, 310.0) + 24;
}

QString ShellUi::transitionKey(const QString& location, int shopEpoch)
{
    QString path = location;
    // "/documents?page=2" with counter 3 gives "/documents#3": a new query alone keeps the key,
    // while a new shop counter changes it.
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

namespace {
/** The first item of the pane that Tab stops at, or null when the chain leaves the pane at once. */
QQuickItem* firstStopIn(QQuickItem* pane)
{
    // The focus chain runs on past the pane and can come back to it, so an item outside the pane
    // or the pane itself means that it has no stop.
    QQuickItem* first = pane->nextItemInFocusChain(true);
    return first && first != pane && pane->isAncestorOf(first) ? first : nullptr;
}
}

bool ShellUi::focusNextPane(const QVariantList& panes, bool backward)
{
    QList<QQuickItem*> shown;
    for (const QVariant& pane : panes) {
        auto* item = qobject_cast<QQuickItem*>(pane.value<QObject*>());
        // An item without a window is left out, since the focus is read from the first pane's
        // window below.
        if (item && item->isVisible() && item->window())
            shown.append(item);
    }
    if (shown.isEmpty())
        return false;
    const QQuickItem* focused = shown.first()->window()->activeFocusItem();
    qsizetype current = -1;
    // Stops at the first pane that is the focused item or contains it; -1 remains when none does.
    for (qsizetype i = 0; i < shown.size() && current < 0; ++i) {
        if (focused && (shown.at(i) == focused || shown.at(i)->isAncestorOf(focused)))
            current = i;
    }
    const qsizetype count = shown.size();
    // Tries each pane once. With three panes and the focus in pane 0, forward visits 1, 2, 0 and
    // backward 2, 1, 0, so the current pane comes last. Adding count * 2 keeps the sum positive,
    // as % of a negative number would give a negative index. From outside, backward visits 0, 2,
    // 1.
    for (qsizetype step = 0; step < count; ++step) {
        // From outside every pane the first pane comes first, whichever the direction.
        const qsizetype at = current < 0 ? (backward ? (count - step) % count : step) : (current + (backward ? -(step + 1) : step + 1) + count * 2) % count;
        if (QQuickItem* first = firstStopIn(shown.at(at))) {
            // The Tab reason lets controls show their keyboard focus mark.
            first->forceActiveFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

#include "moc_shell_ui.cpp"
