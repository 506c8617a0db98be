// The e-mail signature section against the stand-in: load, failure, retry and 401; the quiet quick saves, a save
// refused in a 200 answer, a slow save overtaken by an edit, leaving with an edit pending, the copy (after an edit,
// after a failed save), the reset and the editor's working copy; the colour reader, the networks of the editor and
// the values the preview draws.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/settings/shop_settings_controller.h"
#include "features/settings/signature/signature_section_state.h"
#include "features/settings/signature/signature_template.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "settings_section_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace signature_section_cases {

// Load and save share this path and differ by method, so faults and request counts are picked by
// GET or POST. The reset has a path of its own, spelled out where it is used.
const QString kSignaturePath = u"/api/mobile/signature"_s;

// One section with its own session, controller and context. The constructor stops short of
// loading, so a test can still act between building the section and showing it; a fault for the
// load must be set on the backend before open().
struct SignatureFixture : SettingsSectionFixture<SignatureSectionState> {
    SignatureFixture(StandInBackend& backend, const QString& prefsPath)
        : SettingsSectionFixture(backend, prefsPath)
    {
        // The context goes in before the controller because handing over the controller starts the
        // load, and the load's outcome may need the context.
        state->setContext(&context);
    }
    /** Shows the section: its load starts; true once it ended. */
    bool open()
    {
        state->setController(&controller);
        return waitUntilLoaded();
    }
};

// Builds a catalogue entry as the signature functions take it. An address that is not given leaves
// its key out altogether, which is how the tests below tell a network with a shop address from one
// with a generic address.
QJsonObject entry(const QString& name, const QString& icon, const QString& shopUrl = {}, const QString& defaultUrl = {})
{
    QJsonObject e { { u"name"_s, name }, { u"icon"_s, icon } };
    if (!shopUrl.isEmpty())
        e.insert(u"shop_url"_s, shopUrl);
    if (!defaultUrl.isEmpty())
        e.insert(u"default_url"_s, defaultUrl);
    return e;
}

} // namespace signature_section_cases

using namespace signature_section_cases;

class TestSignatureSection : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Raised before use, so the files are prefs1.ini, prefs2.ini and so on. No name comes back
    // within a run, and a fixture cannot read preferences written by an earlier one.
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    int posts() const { return int(m_backend.requestsTo(u"POST"_s, kSignaturePath).size()); }

private Q_SLOTS:
    // A failed check here makes Qt Test skip the test functions, so none of them runs without a
    // backend or with dialogs that nobody answers.
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // Runs before each data row as well as before each plain test. A fault set without a
        // `times` limit would otherwise stay and break the next load, and old requests or opened
        // dialogs would spoil the checks that expect exactly one.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    // ---- pure values ----

    void sigColor_data()
    {
        // The rule the rows pin down: any leading hashes are dropped, then exactly six hexadecimal
        // digits must remain, in either case.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::newRow("#4F46E5") << u"#4F46E5"_s << true;
        QTest::newRow("4f46e5") << u"4f46e5"_s << true;
        QTest::newRow("##4f46e5") << u"##4f46e5"_s << true;
        QTest::newRow("#abc") << u"#abc"_s << false;
        // Eight digits are refused as a whole, not cut down to six or read as a colour with alpha.
        QTest::newRow("#ff4f46e5") << u"#ff4f46e5"_s << false;
        // The text is not trimmed, so a single space is enough to refuse six good digits.
        QTest::newRow("leading space") << u" 4f46e5"_s << false;
        QTest::newRow("a name") << u"indigo"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void sigColor()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        // The fallback differs from the colour in the rows, so a refusal cannot pass for a
        // reading. A colour that is read comes back opaque: "4f46e5" gives 0xFF4F46E5. The leading
        // :: is needed because this slot has the same name as the function and would hide it.
        QCOMPARE(::sigColor(text, 0xFF123456u), read ? 0xFF4F46E5u : 0xFF123456u);
    }

    void editorNetworks()
    {
        // LinkedIn has both addresses and Facebook just the generic one, so the two entries cover
        // both sides of the choice made on ticking.
        const QJsonObject linkedin = entry(u"LinkedIn"_s, u"linkedin"_s, u"https://linkedin.com/company/shop"_s, u"https://linkedin.com/"_s);
        const QJsonObject facebook = entry(u"Facebook"_s, u"facebook"_s, QString(), u"https://facebook.com/"_s);
        // Ticking takes the shop's own address, else the generic one; the order is the order of ticking.
        QJsonArray socials = signatureSetSocial(QJsonValue(), facebook, true, std::nullopt);
        // The last two arguments are the new ticked state and the new address; std::nullopt leaves
        // that part alone. The call before this one started from a null value, which counts as an
        // empty list.
        socials = signatureSetSocial(socials, linkedin, true, std::nullopt);
        QCOMPARE(socials.size(), 2);
        QCOMPARE(socials.at(0)[u"url"_s].toString(), u"https://facebook.com/"_s);
        QCOMPARE(socials.at(1)[u"url"_s].toString(), u"https://linkedin.com/company/shop"_s);
        // An address edits only a ticked network.
        socials = signatureSetSocial(socials, linkedin, std::nullopt, u"https://linkedin.com/in/me"_s);
        QCOMPARE(socials.at(1)[u"url"_s].toString(), u"https://linkedin.com/in/me"_s);
        QCOMPARE(signatureSetSocial(QJsonArray(), linkedin, std::nullopt, u"x"_s).size(), 0);
        // A configured name that differs only in case matches.
        QVERIFY(signatureSocialMatches(QJsonObject { { u"name"_s, u"FACEBOOK"_s }, { u"icon"_s, u"fb"_s } }, facebook));
        // Unticking removes it.
        socials = signatureSetSocial(socials, facebook, false, std::nullopt);
        // With Facebook gone, LinkedIn moves from index 1 to index 0.
        QCOMPARE(socials.size(), 1);
        QCOMPARE(socials.at(0)[u"icon"_s].toString(), u"linkedin"_s);
        // Eight at most: a ninth is cut off again.
        QJsonArray full;
        // Names and icons N0/n0 to N7/n7 all differ, so no entry matches an earlier one and the
        // list really grows to eight.
        for (int i = 0; i < 8; ++i)
            full = signatureSetSocial(full, entry(u"N%1"_s.arg(i), u"n%1"_s.arg(i)), true, std::nullopt);
        QCOMPARE(full.size(), 8);
        const QJsonArray ninth = signatureSetSocial(full, entry(u"Ninth"_s, u"ninth"_s), true, std::nullopt);
        // Comparing the whole arrays shows that the new entry is the one cut off; dropping the
        // oldest to make room would also leave eight.
        QCOMPARE(ninth, full);
        // Items that are not objects are dropped.
        QCOMPARE(signatureObjectItems(QJsonArray { 1, u"x"_s, QJsonObject { { u"icon"_s, u"a"_s } } }).size(), 1);
    }

    // Each row gives the configuration and the shop's pictures, and checks one key of the
    // resulting map, so a failing row names one drawing rule.
    void previewValues_data()
    {
        QTest::addColumn<QJsonObject>("config");
        QTest::addColumn<QJsonObject>("assets");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        const QJsonObject allAssets { { u"avatar"_s, u"/a.png"_s }, { u"logo"_s, u"/l.png"_s }, { u"icon"_s, u"/i.png"_s } };
        const QJsonObject iconOnly { { u"icon"_s, u"/i.png"_s } };
        QTest::newRow("website without scheme and one slash")
            << QJsonObject { { u"website"_s, u"HTTPS://shop.be/"_s } } << QJsonObject() << u"website"_s << QVariant(u"shop.be"_s);
        QTest::newRow("two trailing slashes keep one")
            << QJsonObject { { u"website"_s, u"http://shop.be//"_s } } << QJsonObject() << u"website"_s << QVariant(u"shop.be/"_s);
        // All the pictures are there in this row, so it is the missing flag that keeps the photo
        // out.
        QTest::newRow("no photo without the flag") << QJsonObject() << allAssets << u"photo"_s << QVariant(QString());
        // The flag comes as the string "1" here, not as a boolean, and must still count as set.
        QTest::newRow("photo with the flag") << QJsonObject { { u"show_profile_image"_s, u"1"_s } } << allAssets << u"photo"_s << QVariant(u"/a.png"_s);
        // A wanted logo that is missing is replaced by the icon, and brandIsIcon reports what is
        // really drawn rather than what was asked for.
        QTest::newRow("logo asked, only an icon") << QJsonObject { { u"logo_variant"_s, u"logo"_s } } << iconOnly << u"brandIsIcon"_s << QVariant(true);
        QTest::newRow("logo asked and present") << QJsonObject { { u"logo_variant"_s, u"logo"_s } } << allAssets << u"brandIsIcon"_s << QVariant(false);
        QTest::newRow("icon asked, none") << QJsonObject { { u"logo_variant"_s, u"icon"_s } } << QJsonObject() << u"brand"_s << QVariant(QString());
        // "#abc" has three digits and is not read, so the default colour is used. It is written
        // with the alpha first, as #ff4f46e5.
        QTest::newRow("bad colour falls back") << QJsonObject { { u"primary_color"_s, u"#abc"_s } } << QJsonObject() << u"primary"_s
                                               << QVariant(u"#ff4f46e5"_s);
    }
    void previewValues()
    {
        QFETCH(QJsonObject, config);
        QFETCH(QJsonObject, assets);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        // A missing key would give an invalid QVariant, which is not equal to one holding an empty
        // string. The rows that expect no picture therefore also require the key to be in the map.
        QCOMPARE(signaturePreviewValues(config, assets, u"https://web.test"_s).value(key), expected);
    }

    void previewContactsAndSocials()
    {
        // Chosen for its edge cases: spaces around the phone number, an address without the flag
        // that shows it, an icon name with characters that matter in a path, a number among the
        // networks and a network without an icon.
        const QJsonObject config { { u"phone"_s, u" 081 "_s }, { u"email"_s, u"a@b.be"_s }, { u"address"_s, u"Rue 1"_s },
            { u"socials"_s, QJsonArray { QJsonObject { { u"icon"_s, u"../x?y"_s }, { u"name"_s, u"X"_s } }, 3, QJsonObject { { u"name"_s, u"W"_s } } } },
            { u"social_style"_s, u"mono"_s } };
        QVariantMap values = signaturePreviewValues(config, QJsonObject(), u"https://web.test"_s);
        const QVariantList contacts = values.value(u"contacts"_s).toList();
        // Phone and e-mail are left; the address is filled in but stays out until show_address is
        // set.
        QCOMPARE(contacts.size(), 2);
        QCOMPARE(contacts.at(0).toMap().value(u"value"_s).toString(), u"081"_s);
        QCOMPARE(contacts.at(1).toMap().value(u"accent"_s).toBool(), true);
        const QVariantList socials = values.value(u"socials"_s).toList();
        // Of the three items the number 3 is dropped. The entry without an icon is kept, so two
        // remain.
        QCOMPARE(socials.size(), 2);
        // The slug is one encoded path segment; an entry without an icon is the website.
        QCOMPARE(socials.at(0).toMap().value(u"image"_s).toString(), u"https://web.test/images/icons/socials/v2/..%2Fx%3Fy_dark_20.png"_s);
        QCOMPARE(socials.at(1).toMap().value(u"image"_s).toString(), u"https://web.test/images/icons/socials/v2/website_dark_20.png"_s);

        QJsonObject withAddress = config;
        // With the flag set, the address joins the contacts as the last one, marked with the
        // letter A.
        withAddress.insert(u"show_address"_s, true);
        // The style picks the picture variant: "mono" gave dark at 20, "primary" gives white at
        // 16.
        withAddress.insert(u"social_style"_s, u"primary"_s);
        values = signaturePreviewValues(withAddress, QJsonObject(), u"https://web.test"_s);
        QCOMPARE(values.value(u"contacts"_s).toList().last().toMap().value(u"letter"_s).toString(), u"A"_s);
        QVERIFY(values.value(u"socials"_s).toList().at(1).toMap().value(u"image"_s).toString().endsWith(u"website_white_16.png"_s));
    }

    // Six templates, with and without the extras, plus the unknown key: thirteen rows. The
    // expected layout has its own column because in that last row it is not the key that was
    // given.
    void templatesFromOneFixture_data()
    {
        QTest::addColumn<QString>("templateKey");
        QTest::addColumn<bool>("extras");
        QTest::addColumn<QString>("layout");
        for (const QString& key : { u"modern"_s, u"classic"_s, u"minimal"_s, u"corporate"_s, u"banner"_s, u"elegant"_s }) {
            QTest::newRow(qPrintable(key + u" with photo, address and socials"_s)) << key << true << key;
            QTest::newRow(qPrintable(key + u" without"_s)) << key << false << key;
        }
        QTest::newRow("an unknown key draws the modern layout") << QString() << true << u"modern"_s;
    }
    void templatesFromOneFixture()
    {
        QFETCH(QString, templateKey);
        QFETCH(bool, extras);
        QFETCH(QString, layout);
        // `extras` switches the address, the photo and the networks together, so one column can be
        // compared with both hasPhoto and hasSocials. The name holds markup for the plain text
        // check further down.
        QVariantMap config { { u"full_name"_s, u"<b>Camille</b>"_s }, { u"job_title"_s, u"Gérante"_s }, { u"company"_s, u"Studio"_s }, { u"phone"_s, u"081"_s },
            { u"address"_s, u"Rue 1"_s }, { u"show_address"_s, extras }, { u"show_profile_image"_s, extras } };
        if (extras)
            config.insert(u"socials"_s, QVariantList { QVariantMap { { u"icon"_s, u"linkedin"_s }, { u"name"_s, u"LinkedIn"_s } } });
        QmlScene scene(900, 600);
        // Created before the load, so that warnings raised while the component is being built are
        // collected too.
        WarningCollector warnings;
        QVERIFY(scene.load("import QtQuick\nimport Orvantis.Settings\nSignaturePreview {}"));
        scene.root()->setProperty("templateKey", templateKey);
        // The avatar is given in every row, so without the extras it is the flag that hides the
        // photo, not a missing picture. A data address needs no file or server.
        scene.root()->setProperty("assets", QVariantMap { { u"avatar"_s, u"data:,"_s } });
        scene.root()->setProperty("config", config);
        // The preview has a height once a layout has been built and measured, so the checks below
        // wait for that.
        QTRY_VERIFY2(scene.root()->property("implicitHeight").toReal() > 0, qPrintable(warnings.warnings().join(u'\n')));
        // The layout's object name is built from its key with a capital first letter: "banner"
        // gives "signatureBanner".
        const QString name = u"signature"_s + layout.left(1).toUpper() + layout.mid(1);
        QVERIFY2(scene.root()->findChild<QQuickItem*>(name), qPrintable(name));
        QCOMPARE(scene.root()->property("hasPhoto").toBool(), extras);
        QCOMPARE(scene.root()->property("hasSocials").toBool(), extras);
        // The name is drawn as text, never as markup.
        bool plain = false;
        // A textFormat of 0 is plain text. If no item shows the name with its tags intact, `plain`
        // stays false and the check fails as well.
        for (const QQuickItem* item : scene.root()->findChildren<QQuickItem*>()) {
            if (item->property("text").toString() == u"<b>Camille</b>"_s)
                plain = item->property("textFormat").toInt() == 0;
        }
        QVERIFY(plain);
        // Only messages that mention the signature's own QML files fail the test; the others
        // merely appear in the failure text.
        QVERIFY2(warnings.warnings().filter(u"qrc:/Orvantis/Settings/Signature"_s).isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // ---- the section against the stand-in ----

    void loadsTheSignature()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->templateKey(), u"modern"_s);
        QCOMPARE(f.state->config().value(u"full_name"_s).toString(), u"Camille Dubois"_s);
        QVERIFY(!f.state->html().isEmpty());
        QCOMPARE(f.state->assets().value(u"icon"_s).toString(), u"/storage/signature/icon.png"_s);
        // The catalogue keeps only its objects.
        QVERIFY(f.state->catalog().size() >= 6);
        for (const QJsonValue& item : f.state->catalog())
            QVERIFY(item.isObject());
        QCOMPARE(f.state->logoVariant(), u"icon"_s);
    }

    // An answer with no template and no config is not an error. The accessors supply the defaults
    // (modern, none, primary) while config() itself stays empty, so defaults are not written into
    // it.
    void answerWithoutTemplateOrConfig()
    {
        m_backend.setFault(u"GET"_s, kSignaturePath, Fault::json(200, QJsonObject { { u"success"_s, true }, { u"html"_s, u"<p>x</p>"_s } }));
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->templateKey(), u"modern"_s);
        QVERIFY(f.state->config().isEmpty());
        QCOMPARE(f.state->logoVariant(), u"none"_s);
        QCOMPARE(f.state->socialStyle(), u"primary"_s);
        QVERIFY(!f.state->showProfileImage());
    }

    void loadFailureAndRetry()
    {
        Fault fault = Fault::json(500, QJsonObject { { u"message"_s, u"Serveur indisponible."_s } });
        fault.times = 1;
        m_backend.setFault(u"GET"_s, kSignaturePath, fault);
        SignatureFixture f(m_backend, prefsPath());
        const ToastsSince toasts;
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), u"Serveur indisponible."_s);
        // A failed load is shown in the section through error(), with no toast besides.
        QCOMPARE(toasts.count(), 0);
        // The wait that follows means something only because load() raises loading() before it
        // returns; the error of the first attempt must be gone afterwards.
        f.state->load();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->templateKey(), u"modern"_s);
    }

    void unauthorizedLoadEndsTheSession()
    {
        m_backend.setFault(u"GET"_s, kSignaturePath, Fault::unauthorized());
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY((f.session.state() == SessionState::signedIn));
        // The controller is set directly and not through open(), because open() waits for the load
        // to end and after a 401 loading() stays true.
        f.state->setController(&f.controller);
        QTRY_VERIFY(!(f.session.state() == SessionState::signedIn));
        // The section stays as it is while the router leaves it.
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
    }

    void threeQuickEditsOneQuietPost()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        const ToastsSince toasts;
        // The delay keeps saving() true long enough for the polling check to catch it; an
        // immediate answer could come and go between two polls.
        Fault slow = Fault::delay(300);
        slow.times = 1;
        m_backend.setFault(u"POST"_s, kSignaturePath, slow);
        f.state->quick(u"template"_s, u"classic"_s);
        f.state->quick(u"logo_variant"_s, u"logo"_s);
        f.state->quick(u"social_style"_s, u"brand"_s);
        // An edit marks the section as dirty at once, while the save waits for a short pause. That
        // wait is what lets three edits leave as one request.
        QVERIFY(f.state->dirty());
        QVERIFY(!f.state->saving());
        QTRY_VERIFY(f.state->saving());
        QTRY_VERIFY(!f.state->saving());
        QCOMPARE(posts(), 1);
        const QJsonObject body = m_backend.requestsTo(u"POST"_s, kSignaturePath).first().json();
        // The body carries the state after the last edit: the template at the top level, the other
        // fields inside config.
        QCOMPARE(body.value(u"template"_s).toString(), u"classic"_s);
        QCOMPARE(body.value(u"config"_s).toObject().value(u"social_style"_s).toString(), u"brand"_s);
        QVERIFY(!f.state->dirty());
        QCOMPARE(f.state->templateKey(), u"classic"_s);
        // The preview HTML is taken from the save's answer, so it follows the template only once
        // the save has succeeded.
        QVERIFY(f.state->html().contains(u"sig-classic"_s));
        QCOMPARE(toasts.count(), 0);
    }

    // The status is 200 and the refusal lies in `success: false`, so the status alone does not
    // decide. The edit stays on screen and dirty, and the HTML sent along with the refusal is not
    // taken over.
    void refusedSaveKeepsTheEdits()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        const QString html = f.state->html();
        m_backend.setFault(u"POST"_s, kSignaturePath,
            Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Signature refusée."_s }, { u"html"_s, u"<p>autre</p>"_s } }));
        f.state->quick(u"template"_s, u"elegant"_s);
        QTRY_COMPARE(lastToastMessage(), u"Signature refusée."_s);
        // The toast may appear before the save is fully wound up, so the flags are read only once
        // saving() has fallen.
        QTRY_VERIFY(!f.state->saving());
        QVERIFY(f.state->dirty());
        QCOMPARE(f.state->templateKey(), u"elegant"_s);
        QCOMPARE(f.state->html(), html);
    }

    void slowSaveOvertakenByAnEdit()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Slow enough that the edit's save is surely sent and seen while this one is out, on a loaded machine too.
        Fault slow = Fault::delay(3000);
        // Only the first save is slow; the edit's own save is answered at normal speed, so the
        // older answer is the one still out.
        slow.times = 1;
        m_backend.setFault(u"POST"_s, kSignaturePath, slow);
        f.state->quick(u"template"_s, u"banner"_s);
        QTRY_COMPARE(posts(), 1);
        // An edit while the first save is out: its answer must not undo the edit nor clear the flag.
        f.state->quick(u"template"_s, u"minimal"_s);
        QTRY_COMPARE(posts(), 2);
        // saving() covers every save that is out, so it must still be true while the delayed one
        // is unanswered.
        QVERIFY(f.state->saving());
        // The default wait of five seconds would leave little room after a delay of three, hence
        // the longer limit. The late answer for "banner" must not replace "minimal".
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->saving(), 10000);
        QCOMPARE(f.state->templateKey(), u"minimal"_s);
        QVERIFY(!f.state->dirty());
        QVERIFY(f.state->html().contains(u"sig-minimal"_s));
    }

    void leavingSendsThePendingEdit()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->quick(u"template"_s, u"corporate"_s);
        // Proves that the edit is still waiting, so that the POST seen below comes from leaving
        // and not from the normal pause running out.
        QVERIFY(f.state->quickPending());
        // This is the smart pointer's reset(), which destroys the section; f.state->reset() would
        // reset the signature instead. The rest of the fixture stays alive, so the request can
        // still go out after the section is gone.
        f.state.reset();
        QTRY_COMPARE(posts(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kSignaturePath).first().json().value(u"template"_s).toString(), u"corporate"_s);
    }

    void copyAfterAnEditSavesFirst()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Emptied so that text left by an earlier copy cannot satisfy the check below.
        QGuiApplication::clipboard()->clear();
        f.state->quick(u"template"_s, u"classic"_s);
        // The copy does not wait for the pause: it sends the pending edit itself and copies once
        // the answer is in. That replaces the quiet save, so there is one POST and nothing is
        // pending afterwards.
        f.state->copy();
        QTRY_COMPARE(lastToastMessage(), u"Signature copiée. Collez-la dans les réglages de votre messagerie."_s);
        QCOMPARE(posts(), 1);
        // "sig-classic" comes with the answer to this save, so finding it shows that the new HTML
        // was copied and not the one loaded before the edit.
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"sig-classic"_s));
        QVERIFY(!f.state->quickPending());
    }

    void copyAfterAFailedSaveCopiesNothing()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // A known text makes "nothing copied" visible: it must still be there at the end. Copying
        // the old HTML after a failed save would give the user a signature without the edit.
        QGuiApplication::clipboard()->setText(u"before"_s);
        m_backend.setFault(u"POST"_s, kSignaturePath, Fault::json(422, QJsonObject { { u"message"_s, u"Invalide."_s } }));
        f.state->quick(u"template"_s, u"banner"_s);
        f.state->copy();
        QTRY_COMPARE(lastToastMessage(), u"Invalide."_s);
        QTRY_VERIFY(!f.state->saving());
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
        QVERIFY(f.state->dirty());
    }

    void copyWithoutHtml()
    {
        // The load succeeds but brings no HTML, so there is nothing to copy. The copy must then
        // report this and leave the clipboard alone, rather than empty it.
        m_backend.setFault(u"GET"_s, kSignaturePath, Fault::json(200, QJsonObject { { u"template"_s, u"modern"_s } }));
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QGuiApplication::clipboard()->setText(u"before"_s);
        f.state->copy();
        QTRY_COMPARE(lastToastMessage(), u"Copie impossible : ouvrez la page de copie et sélectionnez la signature."_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
    }

    void resetConfirmedOrCancelled_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("confirmed") << QVariant(true) << true;
        QTest::newRow("cancelled") << QVariant(false) << false;
        // Closing the dialog without choosing gives an invalid QVariant, not false; both must
        // count as a no.
        QTest::newRow("dismissed") << QVariant() << false;
    }
    void resetConfirmedOrCancelled()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, sent);
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        m_dialogs.answer = answer;
        // Leaves an edit pending so that the confirmed row can show that the reset drops it:
        // neither the edit nor its waiting save may survive and overwrite the fresh signature.
        f.state->quick(u"template"_s, u"elegant"_s);
        m_backend.clearRequests();
        f.state->reset();
        QTRY_COMPARE(m_dialogs.opened, 1);
        if (sent) {
            QTRY_COMPARE(lastToastMessage(), u"Signature réinitialisée."_s);
            QCOMPARE(f.state->templateKey(), u"modern"_s);
            QCOMPARE(f.state->config().value(u"company"_s).toString(), u"Studio Dubois"_s);
            QVERIFY(!f.state->dirty());
            QVERIFY(!f.state->quickPending());
            QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/signature/reset"_s).size(), 1);
        } else {
            // The answered dialog's continuation runs once; nothing may be sent after it.
            QCoreApplication::processEvents();
            QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/signature/reset"_s).size(), 0);
            // Cancelling keeps the edit made before the dialog; it does not go back to the loaded
            // template.
            QCOMPARE(f.state->templateKey(), u"elegant"_s);
        }
    }

    // The refusal is again a 200 answer, but this time it is told by an `error` text with no
    // `success` field. The text is shown and the configuration stays as it was.
    void refusedReset()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        m_dialogs.answer = true;
        m_backend.setFault(u"POST"_s, u"/api/mobile/signature/reset"_s, Fault::json(200, QJsonObject { { u"error"_s, u"Profil incomplet."_s } }));
        const QJsonObject before = f.state->config();
        f.state->reset();
        QTRY_COMPARE(lastToastMessage(), u"Profil incomplet."_s);
        QCOMPARE(f.state->config(), before);
    }

    void editorSaveOrDiscard_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Enregistrer") << QVariant(true) << true;
        QTest::newRow("Fermer") << QVariant(false) << false;
        QTest::newRow("dismissed") << QVariant() << false;
    }
    void editorSaveOrDiscard()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, kept);
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        const QJsonObject before = f.state->config();
        // Read rather than assumed, because the saved signature may differ from row to row. The
        // template chosen next must not equal it: "banner" leads to "corporate", anything else to
        // "banner". Without a real change the check on the template would prove nothing.
        const QString beforeKey = f.state->templateKey();
        m_dialogs.answer = answer;
        // The editor's changes, made while its modal is open.
        const QString chosen = beforeKey == u"banner" ? u"corporate"_s : u"banner"_s;
        const QMetaObject::Connection edit = connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [chosen](ZvOverlayRequest* request) {
            auto* modal = qobject_cast<ZvModalRequest*>(request);
            auto* draft = modal ? qobject_cast<SignatureEditorDraft*>(modal->properties().value(u"draft"_s).value<QObject*>()) : nullptr;
            // Other overlays may be requested through the same signal; those that carry no
            // signature draft are left alone.
            if (!draft)
                return;
            draft->setTemplateKey(chosen);
            draft->setValue(u"full_name"_s, u"<b>Camille</b>"_s);
            draft->setSocialOn(0, true);
        });
        // The connection above must already stand, since the draft is changed while the request is
        // being announced.
        f.state->openEditor();
        QTRY_COMPARE(m_dialogs.opened, 1);
        // The connection is tied to the test object, which outlives the row. Left in place, it
        // would run again in the next row with the previous row's choice.
        disconnect(edit);
        if (kept) {
            QTRY_COMPARE(lastToastMessage(), u"Signature enregistrée."_s);
            // Saving from the editor sends one POST and reports it with a toast, unlike the quick
            // saves, which succeed silently.
            QCOMPARE(posts(), 1);
            QCOMPARE(f.state->templateKey(), chosen);
            QCOMPARE(f.state->config().value(u"full_name"_s).toString(), u"<b>Camille</b>"_s);
            // The backend's HTML carries the name as text.
            QVERIFY(f.state->html().contains(u"&lt;b&gt;Camille&lt;/b&gt;"_s));
        } else {
            // The answered dialog's continuation runs once; nothing may be sent after it.
            QCoreApplication::processEvents();
            QCOMPARE(posts(), 0);
            // The draft is a copy: all three changes were made to it, yet the section's own
            // configuration and template are untouched when the editor closes without saving.
            QCOMPARE(f.state->config(), before);
            QCOMPARE(f.state->templateKey(), beforeKey);
        }
    }

    // The fixture's opener records the addresses it is asked to open, so the test can check the
    // complete address and that it was asked once.
    void copyPageAddress()
    {
        SignatureFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->openCopyPage();
        QCOMPARE(f.opener.opened.size(), 1);
        QCOMPARE(f.opener.opened.first().toString(), u"https://app.orvantis.test/signature/view/1"_s);
    }
};

// Supplies the program's entry point. The moc output is included after it because a Q_OBJECT class
// declared in a source file needs its meta-object code there, and Qt Test finds the test slots
// through that meta-object.
ORVANTIS_TEST_MAIN(TestSignatureSection)
#include "tst_signature_section.moc"
