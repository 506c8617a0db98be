/*
 * Builds the rows of the two shell menus and runs the action string of the row tapped. Each build
 * makes a whole list from the controller's present state and replaces the model's entries, so a
 * later change of shop or address shows only after the next build. trigger() picks the flow by the
 * action's prefix: a shop switch, a sign-out, a route or a web page. The switch and the sign-out
 * are coroutines that may resume after this object is gone, so they watch it through a QPointer.
 */
#include "app/shell/shell_menus.h"

#include "app/router/app_router.h"
#include "app/shell/shell_controller.h"
#include "ui/components/buttons/zv_glyph.h"

using namespace Qt::StringLiterals;

ShellMenuState::ShellMenuState(QObject* parent)
    : QObject(parent)
    , m_shopMenu(new ShellMenuModel(this))
    , m_userMenu(new ShellMenuModel(this))
{
}

void ShellMenuState::setController(ShellController* controller)
{
    if (controller == m_controller)
        return;
    m_controller = controller;
    Q_EMIT controllerChanged();
}

void ShellMenuState::buildShopMenu()
{
    QList<ShellMenuEntry> entries { ShellMenuEntry::section(u"Sélectionner un magasin"_s) };
    // Without a controller, a shop context or a profile the list of shops stays empty, and the
    // fallback row further down takes over.
    const ShopContext* shop = m_controller ? m_controller->shop() : nullptr;
    const QList<Shop> shops = shop && shop->profile() ? shop->profile()->shops : QList<Shop>();
    const std::optional<qint64> current = shop ? shop->currentShopId() : std::nullopt;
    for (const Shop& s : shops) {
        // The id is written into the action and parsed back by trigger(): shop 7 gets the name
        // "shopMenuShop7" and the action "shop:7".
        ShellMenuEntry entry = ShellMenuEntry::item(u"shopMenuShop"_s + QString::number(s.id), s.name, {}, u"shop:"_s + QString::number(s.id));
        entry.shop = true;
        // With no current shop the empty optional equals no id, so no row is selected.
        entry.selected = current == s.id;
        // The controller needs no check here: the loop has shops only when they came from it.
        entry.image = m_controller->ui().shopImageUrl(QVariant::fromValue(s));
        entries.append(entry);
    }
    // One selected row with the current shop's name stands in for the list. Its action is empty,
    // which matches no branch of trigger(), so a tap on it runs nothing.
    if (shops.isEmpty()) {
        ShellMenuEntry entry = ShellMenuEntry::item({}, shop ? shop->shopName() : QString(), {}, {});
        entry.shop = true;
        entry.selected = true;
        entries.append(entry);
    }
    entries.append(ShellMenuEntry::divider());
    ShellMenuEntry create = ShellMenuEntry::item(u"shopMenuCreate"_s, u"Nouvelle entreprise"_s, u"fa-solid fa-circle-plus"_s, u"go:/shops/create"_s);
    create.success = true;
    entries.append(create);
    ShellMenuEntry settings = ShellMenuEntry::item(u"shopMenuSettings"_s, u"Paramètres de l'entreprise"_s, u"fa-solid fa-gear"_s, u"go:/settings/shop/edit"_s);
    settings.mutedIcon = true;
    entries.append(settings);
    m_shopMenu->setEntries(std::move(entries));
}

void ShellMenuState::buildUserMenu()
{
    QList<ShellMenuEntry> entries {
        ShellMenuEntry::item(u"userMenuProfile"_s, u"Profil utilisateur"_s, u"fa-regular fa-user"_s, u"go:/profile/edit"_s),
        ShellMenuEntry::item(u"userMenuSettings"_s, u"Paramètres"_s, u"fa-solid fa-gear"_s, u"go:/settings/shop/edit"_s),
        ShellMenuEntry::divider(),
        ShellMenuEntry::section(u"Support"_s),
        ShellMenuEntry::item(u"userMenuTickets"_s, u"Tickets"_s, u"fa-solid fa-ticket"_s, u"go:/tickets"_s),
    };
    ShellMenuEntry feedback
        = ShellMenuEntry::item(u"userMenuFeedback"_s, u"Donnez votre avis"_s, u"fa-regular fa-face-smile"_s, u"web:/dashboard?satisfaction=1"_s);
    feedback.iconColor = QColor(u"#EC4899"_s);
    entries.append(feedback);
    ShellMenuEntry referral = ShellMenuEntry::item(u"userMenuReferral"_s, u"Parrainer un ami"_s, u"fa-solid fa-gift"_s, u"web:/dashboard?referral=1"_s);
    referral.iconColor = QColor(u"#F59E0B"_s);
    entries.append(referral);
    const std::optional<QString> ip = m_controller ? m_controller->shop()->ipAddress() : std::nullopt;
    // The divider is added together with the row, so an unknown or empty address leaves no doubled
    // divider before the sign-out.
    if (ip && !ip->isEmpty())
        entries << ShellMenuEntry::divider() << ShellMenuEntry::customRow(u"ip"_s);
    entries.append(ShellMenuEntry::divider());
    // right-from-bracket
    ShellMenuEntry logout
        = ShellMenuEntry::item(u"userMenuLogout"_s, u"Déconnexion"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xf2f5)), u"logout"_s);
    logout.danger = true;
    entries.append(logout);
    entries << ShellMenuEntry::divider() << ShellMenuEntry::customRow(u"simplified"_s);
    entries << ShellMenuEntry::divider() << ShellMenuEntry::customRow(u"dark"_s);
    entries << ShellMenuEntry::divider() << ShellMenuEntry::section(u"Langue"_s) << ShellMenuEntry::customRow(u"language"_s);
    m_userMenu->setEntries(std::move(entries));
}

void ShellMenuState::trigger(const QString& action)
{
    if (action.startsWith("shop:"_L1)) {
        // The returned task is dropped on purpose of the call: a QCoro task starts at once and
        // runs on without its handle.
        switchShop(action.mid(5).toLongLong());
    } else if (action == "logout"_L1) {
        logout();
    } else if (action.startsWith("go:"_L1)) {
        go(action.mid(3));
    } else if (action.startsWith("web:"_L1) && m_controller) {
        const QString target = action.mid(4);
        // For "web:/dashboard?satisfaction=1" the cut is at 10, giving "/dashboard" and
        // "satisfaction=1". Without a "?" the cut is -1, for which left() returns the whole
        // string, and the query is empty.
        const qsizetype cut = target.indexOf(u'?');
        m_controller->ui().openWebPage(target.left(cut), cut < 0 ? QString() : target.mid(cut + 1));
    }
}

QCoro::Task<> ShellMenuState::switchShop(qint64 shopId)
{
    QPointer<ShellMenuState> self(this);
    // A local guarded pointer, since the controller may be destroyed or replaced in m_controller
    // while the switch is awaited.
    QPointer<ShellController> controller = m_controller;
    // No current shop also counts as different, so the switch runs then too.
    if (controller && controller->shop()->currentShopId() != shopId) {
        co_await controller->shop()->switchShop(shopId);
        // After the wait this object may no longer exist, and go() reads its members.
        if (!self)
            co_return;
        // The switch has built the page shown afresh for the new shop: when that page is the
        // dashboard already, navigating there again would build it (and read its feeds) twice.
        if (controller && controller->services().router && controller->services().router->path() == "/dashboard"_L1)
            co_return;
    }
    go(u"/dashboard"_s);
}

QCoro::Task<> ShellMenuState::logout()
{
    QPointer<ShellMenuState> self(this);
    if (QPointer<ShellController> controller = m_controller) {
        co_await controller->logout();
        // Same rule as in switchShop(): no member is touched after the wait unless the object is
        // still there.
        if (!self)
            co_return;
    }
    go(u"/login"_s);
}

void ShellMenuState::go(const QString& location) const
{
    // Without a controller or a router the navigation is silently dropped.
    if (m_controller && m_controller->services().router)
        m_controller->services().router->go(location);
}

#include "moc_shell_menus.cpp"
