// The shell's menus against the stand-in backend: the shop menu's and the user menu's rows as the
// model gives them for a few profiles, and the flows their items run.

#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "app/shell/shell_menus.h"
#include "shell_rig.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/** A menu's rows as the views read them: kind, name, label, action, then the row's flags. */
QStringList rowsOf(const ShellMenuModel& menu)
{
    // Gives one string per row, its parts joined by " | ", so a whole menu can be compared as one
    // list and a mismatch shows the row in full. The first shop's row comes out as "item |
    // shopMenuShop1 | Studio Dubois | shop:1 | shop | selected": kind, name, label, action, then
    // two flags.
    QStringList rows;
    for (int row = 0; row < menu.rowCount(); ++row) {
        const QModelIndex index = menu.index(row);
        QStringList parts { index.data(ShellMenuModel::KindRole).toString() };
        const QString custom = index.data(ShellMenuModel::CustomRole).toString();
        for (const QString& value : { index.data(ShellMenuModel::NameRole).toString(), index.data(ShellMenuModel::LabelRole).toString(),
                 index.data(ShellMenuModel::ActionRole).toString(), custom }) {
            // Empty values are left out, so a divider is just "divider" and the address row just
            // "custom | ip". The parts therefore have no fixed position: in "item | Orvantis |
            // shop | selected" there is neither name nor action, and "shop" is the flag.
            if (!value.isEmpty())
                parts << value;
        }
        // The order of this array is the order of the flags in the string, and the expected rows
        // must follow it: "shop" before "selected".
        const std::pair<int, QString> flags[] = { { ShellMenuModel::ShopRole, u"shop"_s }, { ShellMenuModel::SelectedRole, u"selected"_s },
            { ShellMenuModel::SuccessRole, u"success"_s }, { ShellMenuModel::MutedIconRole, u"muted"_s }, { ShellMenuModel::DangerRole, u"danger"_s } };
        for (const auto& [role, flag] : flags) {
            if (index.data(role).toBool())
                parts << flag;
        }
        // The image comes after the flags, so an icon's address ends its row whether or not the
        // shop is selected.
        const QUrl image = index.data(ShellMenuModel::ImageRole).toUrl();
        if (!image.isEmpty())
            parts << image.toString();
        rows << parts.join(u" | "_s);
    }
    return rows;
}

// How far shellOf() takes the shell: recordOnly stops after the sign-in, loaded also runs load().
// The data tables carry it as an int and the tests cast it back.
enum class Profile { recordOnly, loaded };

// Stored in the backend as the shop's icon and expected again in the rows, where it has passed
// through a QUrl; it must stay an address that QUrl::toString() gives back unchanged.
constexpr auto iconOfTheSecondShop = "https://cdn.example.be/bocaux.png";

}

class TstShellMenus : public ShellTestCase {
    Q_OBJECT

private:
    /** A shell signed in as the user, its profile read or only its session record, the second shop with an icon. */
    std::shared_ptr<ShellRig> shellOf(qint64 userId, Profile profile)
    {
        // The icon goes into the backend's data before the sign-in, so the profile that load()
        // reads already carries it.
        m_bench.backend().data().update(u"shops"_s, 2, QJsonObject { { u"icon_url"_s, QString::fromLatin1(iconOfTheSecondShop) } });
        auto shell = m_bench.makeShell();
        shell->signIn(userId);
        // Without this step the shell has no profile, the state the "no profile yet" rows of both
        // menus check.
        if (profile == Profile::loaded)
            shell->load();
        return shell;
    }

private Q_SLOTS:
    /** The profile's shops in order, the current one selected; without them one row of the shop's name, which does nothing. */
    void shopMenuRows_data()
    {
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<int>("profile");
        QTest::addColumn<qint64>("currentShop");
        QTest::addColumn<QStringList>("shops");
        // Stops before the "selected" flag, because that flag falls between "shop" and the icon.
        // The row with the second shop current inserts it there; the other adds the icon directly.
        const QString second = u"item | shopMenuShop2 | Les Bocaux de Camille | shop:2 | shop"_s;
        QTest::newRow("several shops, the first current") << qint64(1) << int(Profile::loaded) << qint64(1)
                                                          << QStringList { u"item | shopMenuShop1 | Studio Dubois | shop:1 | shop | selected"_s,
                                                                 second + u" | "_s + QString::fromLatin1(iconOfTheSecondShop) };
        QTest::newRow("several shops, the second current") << qint64(1) << int(Profile::loaded) << qint64(2)
                                                           << QStringList { u"item | shopMenuShop1 | Studio Dubois | shop:1 | shop"_s,
                                                                  second + u" | selected | "_s + QString::fromLatin1(iconOfTheSecondShop) };
        QTest::newRow("one shop") << qint64(2) << int(Profile::loaded) << qint64(1)
                                  << QStringList { u"item | shopMenuShop1 | Studio Dubois | shop:1 | shop | selected"_s };
        // Here "shop" is the flag and not an action: the row has no "shop:1" part, so there is
        // nothing for it to run.
        QTest::newRow("no profile yet") << qint64(1) << int(Profile::recordOnly) << qint64(1) << QStringList { u"item | Orvantis | shop | selected"_s };
    }
    void shopMenuRows()
    {
        QFETCH(qint64, userId);
        QFETCH(int, profile);
        QFETCH(qint64, currentShop);
        QFETCH(QStringList, shops);
        // Written before shellOf() signs in, so what the shell reads already names this shop as
        // the current one.
        m_bench.backend().data().update(u"users"_s, userId, QJsonObject { { u"default_shop_id"_s, currentShop } });
        auto shell = shellOf(userId, Profile(profile));
        ShellMenuState menus;
        // Attached before the rows are built, so the model's signals during buildShopMenu() are
        // checked too; QtTest mode turns a broken model rule into a test failure.
        QAbstractItemModelTester tester(menus.shopMenu(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        menus.setController(&shell->shell);
        menus.buildShopMenu();
        // The heading and the last three rows are there with or without a profile; only the middle
        // varies. Two shops give 1 + 2 + 3 = 6 rows, one shop or no profile gives 5.
        const QStringList expected = QStringList { u"section | Sélectionner un magasin"_s } + shops
            + QStringList { u"divider"_s, u"item | shopMenuCreate | Nouvelle entreprise | go:/shops/create | success"_s,
                  u"item | shopMenuSettings | Paramètres de l'entreprise | go:/settings/shop/edit | muted"_s };
        QCOMPARE(rowsOf(*menus.shopMenu()), expected);
        QCOMPARE(menus.shopMenu()->count(), int(expected.size()));
    }

    /** The same rows for every user; the IP row only once the profile gave a non-empty address. */
    void userMenuRows_data()
    {
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QVariant>("ipAddress"); // stored on the user; none: the fixture's
        QTest::addColumn<bool>("ipRow");
        QTest::newRow("profile with an address") << qint64(1) << int(Profile::loaded) << QVariant() << true;
        QTest::newRow("a manager sees the same rows") << qint64(2) << int(Profile::loaded) << QVariant() << true;
        // This QVariant holds a string, so isValid() is true and the test overwrites the user's
        // address; the bare QVariant() of the other rows leaves the fixture's address alone.
        QTest::newRow("profile with an empty address") << qint64(1) << int(Profile::loaded) << QVariant(u""_s) << false;
        // The same user as in the first row, with the same stored address: only the missing load()
        // keeps the address row away.
        QTest::newRow("no profile yet") << qint64(1) << int(Profile::recordOnly) << QVariant() << false;
    }
    void userMenuRows()
    {
        QFETCH(qint64, userId);
        QFETCH(int, profile);
        QFETCH(QVariant, ipAddress);
        QFETCH(bool, ipRow);
        // Has to come before shellOf(), which reads the profile; a later change would not reach
        // the menu without another refresh.
        if (ipAddress.isValid())
            m_bench.backend().data().update(u"users"_s, userId, QJsonObject { { u"ip_address"_s, ipAddress.toString() } });
        auto shell = shellOf(userId, Profile(profile));
        ShellMenuState menus;
        QAbstractItemModelTester tester(menus.userMenu(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        menus.setController(&shell->shell);
        menus.buildUserMenu();
        QStringList expected {
            u"item | userMenuProfile | Profil utilisateur | go:/profile/edit"_s,
            u"item | userMenuSettings | Paramètres | go:/settings/shop/edit"_s,
            u"divider"_s,
            u"section | Support"_s,
            u"item | userMenuTickets | Tickets | go:/tickets"_s,
            u"item | userMenuFeedback | Donnez votre avis | web:/dashboard?satisfaction=1"_s,
            u"item | userMenuReferral | Parrainer un ami | web:/dashboard?referral=1"_s,
        };
        // The address row brings its own divider, so the menu never shows two dividers in a row
        // without it: 18 rows with the address, 16 without.
        if (ipRow)
            expected << u"divider"_s << u"custom | ip"_s;
        expected << u"divider"_s << u"item | userMenuLogout | Déconnexion | logout | danger"_s << u"divider"_s << u"custom | simplified"_s << u"divider"_s
                 << u"custom | dark"_s << u"divider"_s << u"section | Langue"_s << u"custom | language"_s;
        QCOMPARE(rowsOf(*menus.userMenu()), expected);
    }

    /** An item's action runs its flow, then the router goes where the flow ends. */
    void menuFlows_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("shopPosts");
        QTest::addColumn<QVariant>("shopAfter");
        QTest::addColumn<bool>("signedIn");
        // User 1 starts on shop 1, so "shop:2" is a real switch with one POST, while "shop:1" in
        // the next row sends nothing and still ends on the dashboard.
        QTest::newRow("another shop") << u"shop:2"_s << u"/dashboard"_s << 1 << QVariant(2) << true;
        QTest::newRow("the current shop") << u"shop:1"_s << u"/dashboard"_s << 0 << QVariant(1) << true;
        // The invalid QVariant stands for no current shop, which is what a signed-out shell
        // reports.
        QTest::newRow("sign-out") << u"logout"_s << u"/login"_s << 0 << QVariant() << false;
    }
    void menuFlows()
    {
        QFETCH(QString, action);
        QFETCH(QString, location);
        QFETCH(int, shopPosts);
        QFETCH(QVariant, shopAfter);
        QFETCH(bool, signedIn);
        auto shell = shellOf(1, Profile::loaded);
        SplashGate gate(nullptr, 0ms);
        AppRouter router(shell->session, gate, nullptr);
        gate.start();
        // The wait comes before the first go(), whose path is compared straight after with no
        // retry.
        QTRY_VERIFY(gate.ready());
        shell->shell.setServices(ShellServices { .router = &router });
        // Declared after the router, so it runs first when the scope ends and the controller lets
        // go of the router before it is destroyed. A guard is needed because a failing check
        // returns from the test early.
        const auto forgetRouter = qScopeGuard([&shell]() { shell->shell.setServices({}); }); // the shell outlives the test
        // Neither expected location is "/tickets", so reaching "/dashboard" or "/login" later
        // shows that the flow itself moved the router.
        router.go(u"/tickets"_s);
        QCOMPARE(router.path(), u"/tickets"_s);
        ShellMenuState menus;
        menus.setController(&shell->shell);

        menus.trigger(action);
        // trigger() gives nothing to await, so the path is polled. Going to the location is the
        // flow's last step, which is why the request count and the session can be read below
        // without a retry.
        QTRY_COMPARE(router.path(), location);
        QCOMPARE(m_bench.count(u"POST"_s, u"/user/default-shop"_s), shopPosts);
        const std::optional<qint64> current = shell->shell.shop()->currentShopId();
        QCOMPARE(current ? QVariant(int(*current)) : QVariant(), shopAfter);
        QCOMPARE(shell->session.state() == SessionState::signedIn, signedIn);
        // Only the row that really switches shop checks the counter, which one switch brings to 1.
        if (shopPosts)
            QCOMPARE(shell->shell.shopEpoch(), 1);
    }
};

ORVANTIS_TEST_MAIN_CORE(TstShellMenus)

#include "tst_shell_menus.moc"
