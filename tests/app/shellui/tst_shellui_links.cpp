// The addresses the shell follows: where a notification's link leads (in the application, the
// browser, or nowhere), the web front end's pages, stored shop images, and the layout's small rules.

#include "app/shell/shell_links.h"
#include "app/shell/shell_ui.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks ShellLinks and ShellUi as plain functions, with literal inputs and no window or backend.
// The link and storage cases are tables: Qt Test runs a `_data` slot first, then calls the slot of
// the same name once per row, so a new case is one more row. The cases share no state and can run
// in any order. The metatype declaration lets the enum travel through a QVariant, which is how a
// table column stores it and QFETCH reads it back.
Q_DECLARE_METATYPE(NotificationLinkTarget::Kind)

class TstShellUiLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notificationLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<NotificationLinkTarget::Kind>("kind");
        QTest::addColumn<QString>("target");
        using K = NotificationLinkTarget::Kind;
        QTest::newRow("path without host, query dropped") << u"/documents/invoices/12?tab=pay"_s << K::inApp << u"/documents/invoices/12"_s;
        QTest::newRow("fragment dropped") << u"/bank-sync#accounts"_s << K::inApp << u"/bank-sync"_s;
        QTest::newRow("relative path") << u"documents/purchases"_s << K::inApp << u"/documents/purchases"_s;
        QTest::newRow("service host") << u"https://orvantis.test/customers/4?x=1"_s << K::inApp << u"/customers/4"_s;
        QTest::newRow("service subdomain") << u"https://app.orvantis.test/todo"_s << K::inApp << u"/todo"_s;
        QTest::newRow("service host, upper case") << u"HTTPS://APP.Orvantis.TEST/todo"_s << K::inApp << u"/todo"_s;
        QTest::newRow("service host, empty path") << u"https://orvantis.test"_s << K::inApp << u"/dashboard"_s;
        QTest::newRow("other host") << u"https://www.example.org/news"_s << K::external << u"https://www.example.org/news"_s;
        // Ends with the same letters as the service domain but without a dot before them, so a
        // bare suffix comparison would wrongly take it for a subdomain.
        QTest::newRow("look-alike host") << u"https://evilorvantis.test/x"_s << K::external << u"https://evilorvantis.test/x"_s;
        QTest::newRow("domain as a prefix") << u"https://orvantis.test.example.org/x"_s << K::external << u"https://orvantis.test.example.org/x"_s;
        QTest::newRow("ftp host refused") << u"ftp://files.example.org/a"_s << K::none << QString();
        // The scheme decides before the host does: even the service's own host leads nowhere over
        // ftp.
        QTest::newRow("ftp on the service host refused") << u"ftp://orvantis.test/a"_s << K::none << QString();
        QTest::newRow("javascript refused") << u"javascript:alert(1)"_s << K::none << QString();
        QTest::newRow("mailto refused") << u"mailto:someone@example.org"_s << K::none << QString();
        QTest::newRow("file refused") << u"file:///etc/passwd"_s << K::none << QString();
        QTest::newRow("empty") << QString() << K::none << QString();
        QTest::newRow("blank") << u"   "_s << K::none << QString();
        QTest::newRow("unparsable") << u"http://exa mple.org/%zz"_s << K::none << QString();
    }
    void notificationLink()
    {
        QFETCH(QString, link);
        QFETCH(NotificationLinkTarget::Kind, kind);
        QFETCH(QString, target);
        const NotificationLinkTarget got = ShellLinks::resolveNotificationLink(link, u"orvantis.test"_s);
        QCOMPARE(got.kind, kind);
        // Only the field that belongs to the kind is compared; for `none`, the row's empty target
        // is not checked.
        if (kind == NotificationLinkTarget::Kind::inApp)
            QCOMPARE(got.path, target);
        if (kind == NotificationLinkTarget::Kind::external)
            QCOMPARE(got.url, QUrl(target));
    }

    void storageUrl_data()
    {
        // A QVariant column, because a QString one could not tell an absent path from an empty
        // one.
        QTest::addColumn<QVariant>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("leading slash") << QVariant(u"/uploads/shop/7.png"_s) << u"https://web.test/storage/uploads/shop/7.png"_s;
        QTest::newRow("no leading slash") << QVariant(u"uploads/shop/7.png"_s) << u"https://web.test/storage/uploads/shop/7.png"_s;
        QTest::newRow("absolute") << QVariant(u"https://cdn.test/a.png"_s) << u"https://cdn.test/a.png"_s;
        // A QVariant holding a null QString is still valid, so this row passes an engaged optional
        // with empty text, while the next passes `nullopt`.
        QTest::newRow("empty") << QVariant(QString()) << QString();
        QTest::newRow("absent") << QVariant() << QString();
    }
    void storageUrl()
    {
        QFETCH(QVariant, path);
        QFETCH(QString, url);
        std::optional<QString> p;
        if (path.isValid())
            p = path.toString();
        const auto got = ShellLinks::storageUrl(p, u"https://web.test/"_s);
        // An empty expected address stands for no result at all.
        QCOMPARE(got.has_value(), !url.isEmpty());
        if (got)
            QCOMPARE(*got, QUrl(url));
    }

    void webPage()
    {
        // The base ends with a slash and the page starts with one, yet a single slash must join
        // them; the next line has neither and still gets one.
        QCOMPARE(ShellLinks::webPageUrl(u"https://web.test/"_s, u"/dashboard"_s, u"satisfaction=1"_s), QUrl(u"https://web.test/dashboard?satisfaction=1"_s));
        QCOMPARE(ShellLinks::webPageUrl(u"https://web.test"_s, u"dashboard"_s), QUrl(u"https://web.test/dashboard"_s));
    }

    /** The layout's rules: drawer width, transition key, bottom-bar activity, bar and prompt locations. */
    void layoutRules()
    {
        // 300 × 0.86 + 24 = 282; at 600 the share, 516, is capped at 310, giving 334.
        QCOMPARE(ShellUi::drawerWidth(300), 282.0);
        QCOMPARE(ShellUi::drawerWidth(600), 334.0);
        QCOMPARE(ShellUi::transitionKey(u"/documents/invoices?create=1"_s, 2), u"/documents/invoices#2"_s);
        // A change of query alone keeps the key.
        QCOMPARE(ShellUi::transitionKey(u"/documents/invoices"_s, 2), ShellUi::transitionKey(u"/documents/invoices?x=3"_s, 2));
        QVERIFY(ShellUi::bottomNavActive(u"/documents/estimates/5"_s, 1));
        QVERIFY(ShellUi::bottomNavActive(u"/dashboard"_s, 0));
        // Index 0 needs the exact location, so a query is enough to make it inactive.
        QVERIFY(!ShellUi::bottomNavActive(u"/dashboard?tab=1"_s, 0));
        QVERIFY(!ShellUi::bottomNavActive(u"/dashboard"_s, 2));
        QVERIFY(ShellUi::hidesFloatingBar(u"/messenger"_s));
        QVERIFY(ShellUi::hidesFloatingBar(u"/messenger/12"_s));
        QVERIFY(!ShellUi::hidesFloatingBar(u"/dashboard"_s));
        QVERIFY(ShellUi::promptsBankSetup(u"/dashboard"_s));
        QVERIFY(!ShellUi::promptsBankSetup(u"/dashboard?tab=1"_s));
    }
};

ORVANTIS_TEST_MAIN(TstShellUiLinks)
#include "tst_shellui_links.moc"
