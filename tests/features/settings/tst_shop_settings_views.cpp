// The shop settings page on screen against the stand-in, through its real components: the header's save indicator
// over accepted, slow and refused saves; the bound text, phone and colour fields under focus; the colour palette's
// popover; image files dropped on the branding tiles; the enterprise header's actions on a phone and a desktop.

#include "app/app_services.h"
#include "features/settings/shop_settings_controller.h"
#include "features/settings/shop_settings_page_state.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace shop_settings_views_cases {

const QString kShopUpdate = u"/api/mobile/shop/update"_s;
const QString kShellFeed = u"/api/mobile/notifications"_s;

/** The settings page on a section, with the overlays hosted, as the application shows it. */
QByteArray pageScene(const QString& section, int width)
{
    return u"import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Settings\n"
           "Item {\n width: %2; height: 1600\n"
           " ShopSettingsPage { anchors.fill: parent; section: \"%1\" }\n"
           " ZvOverlayHost { anchors.fill: parent }\n}\n"_s.arg(section)
               .arg(width)
               .toUtf8();
}

/** Selects the whole text of the focused editor, so what is typed next replaces it. */
void selectAll(QQuickWindow& window)
{
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
}

/** Drags the files over the window point and drops them there; whether the drop was taken. */
bool dropFiles(QQuickWindow& window, const QPoint& at, const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

} // namespace shop_settings_views_cases

using namespace shop_settings_views_cases;

class TestShopSettingsViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    RecordingUrlOpener* m_opener = nullptr;
    std::unique_ptr<QmlScene> m_scene;

    /** Shows the page on the section and waits for its settings; the page's controller, or null. */
    ShopSettingsController* open(const QString& section, int width = 1280)
    {
        m_scene = std::make_unique<QmlScene>(width, 1600);
        if (!m_scene->load(pageScene(section, width))) {
            qWarning().noquote() << m_scene->errors().join(u'\n');
            return nullptr;
        }
        auto* state = m_scene->root()->findChild<ShopSettingsPageState*>(u"shopSettingsPageState"_s);
        if (!state || !QTest::qWaitFor([this] { return findVisibleItem(m_scene->root(), u"shopSettingsBody"_s) != nullptr; }, 10000))
            return nullptr;
        return state->controller();
    }
    [[nodiscard]] QQuickItem* item(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    [[nodiscard]] QString pillText() const
    {
        QQuickItem* text = item(u"saveStatusText"_s);
        return text ? text->property("text").toString() : QString();
    }
    QString file(const QString& name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || !out.resize(size))
            return QString();
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), std::nullopt, &m_opener));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }
    void cleanup()
    {
        m_scene.reset();
        m_backend.clearFaults();
    }
    void cleanupTestCase() { m_services.reset(); }

    // Hidden until the first save; then the spinner line while a slow save runs, the saved line, the error line of a
    // refused save (200 with success false) and of a server error, and never hidden again.
    void savePillFollowsTheSaves()
    {
        ShopSettingsController* c = open(u"general"_s);
        QVERIFY(c);
        QQuickItem* pill = findItem(m_scene->root(), u"saveStatusPill"_s);
        QVERIFY(pill);
        QVERIFY(!pill->isVisible());

        m_backend.setFault(u"POST"_s, kShopUpdate, Fault::delay(800));
        m_backend.clearRequests();
        QVERIFY(typeInto(m_scene->window(), item(u"settingsTextField_name"_s), u" A"_s));
        QTRY_COMPARE_WITH_TIMEOUT(pillText(), u"Enregistrement…"_s, 5000);
        QVERIFY(pill->isVisible());
        QVERIFY(findVisibleItem(pill, u"saveStatusSpinner"_s));
        QVERIFY(!findVisibleItem(pill, u"saveStatusIcon"_s));
        QTRY_COMPARE_WITH_TIMEOUT(pillText(), u"Toutes les modifications enregistrées"_s, 5000);
        QVERIFY(findVisibleItem(pill, u"saveStatusIcon"_s));
        QVERIFY(!findVisibleItem(pill, u"saveStatusSpinner"_s));
        QTRY_VERIFY(!m_backend.requestsTo(u"GET"_s, kShellFeed).isEmpty()); // the shell reads the shop anew

        m_backend.setFault(u"POST"_s, kShopUpdate, Fault::raw(200, R"({"success":false,"message":"Refusé"})"));
        QTest::keyClick(&m_scene->window(), 'B');
        QTRY_COMPARE_WITH_TIMEOUT(pillText(), u"Erreur d'enregistrement"_s, 5000);

        m_backend.clearFaults();
        QTest::keyClick(&m_scene->window(), 'C');
        QTRY_COMPARE_WITH_TIMEOUT(pillText(), u"Toutes les modifications enregistrées"_s, 5000);
        m_backend.setFault(u"POST"_s, kShopUpdate, Fault::raw(500, R"({"message":"Panne"})"));
        QTest::keyClick(&m_scene->window(), 'D');
        QTRY_COMPARE_WITH_TIMEOUT(pillText(), u"Erreur d'enregistrement"_s, 5000);
        QVERIFY(pill->isVisible());
        QCOMPARE(fieldText(item(u"settingsTextField_name"_s)), c->text(u"name"_s)); // what was typed stays on screen
    }

    // A focused text field keeps what the user typed when the page rebuilds with another stored value; once the focus
    // has gone the field shows the stored value of the next rebuild.
    void textFieldKeepsItsTextWhileFocused()
    {
        ShopSettingsController* c = open(u"general"_s);
        QVERIFY(c);
        QQuickItem* name = item(u"settingsTextField_name"_s);
        QVERIFY(typeInto(m_scene->window(), name, u"X"_s));
        const QString typed = fieldText(name);
        QVERIFY(typed.endsWith(u'X'));
        c->writeValue(u"name"_s, QJsonValue(u"Venu d'ailleurs"_s));
        c->notify();
        QCOMPARE(fieldText(name), typed);

        QVERIFY(typeInto(m_scene->window(), item(u"settingsTextField_company"_s), u"Y"_s));
        QTRY_VERIFY(!name->property("focused").toBool());
        c->writeValue(u"name"_s, QJsonValue(u"Venu d'ailleurs"_s));
        c->notify();
        QCOMPARE(fieldText(name), u"Venu d'ailleurs"_s);
    }

    // The phone field regroups its number when the focus leaves (one leading zero dropped, Italy keeps it); the stored
    // international form is the same before and after, and an emptied field stores null.
    void phoneFieldOnFocusLoss_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QJsonValue>("stored");
        QTest::newRow("belgian mobile") << u"mobile"_s << u"0471234567"_s << u"471 23 45 67"_s << QJsonValue(u"+32471234567"_s);
        QTest::newRow("eight digits") << u"fax"_s << u"081223344"_s << u"81 22 33 44"_s << QJsonValue(u"+3281223344"_s);
        QTest::newRow("emptied") << u"phone"_s << QString() << QString() << QJsonValue(QJsonValue::Null);
    }
    void phoneFieldOnFocusLoss()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QJsonValue, stored);
        ShopSettingsController* c = open(u"contact"_s);
        QVERIFY(c);
        QQuickItem* phone = item(u"settingsPhoneField_"_s + key);
        QVERIFY(phone);
        QQuickItem* input = findVisibleItem(phone, u"phoneFieldInput"_s);
        QVERIFY(typeInto(m_scene->window(), input, QString()));
        selectAll(m_scene->window());
        QTest::keyClick(&m_scene->window(), Qt::Key_Backspace);
        for (const QChar digit : typed)
            QTest::keyClick(&m_scene->window(), digit.toLatin1());
        QVERIFY(typeInto(m_scene->window(), item(u"settingsTextField_city"_s), QString())); // the focus goes elsewhere
        QTRY_COMPARE(fieldText(input), shown);
        QCOMPARE(c->rawValue(key), stored);
    }

    // Typing and pasting are upper-cased and cleaned, a complete colour is stored with its "#", an incomplete one is
    // shown with the grey swatch and not stored.
    void colourFieldTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("stored");
        QTest::newRow("lower case") << u"abc123"_s << u"ABC123"_s << u"#abc123"_s << u"#ABC123"_s;
        QTest::newRow("pasted with hash") << u"#6366f1"_s << u"6366F1"_s << u"#6366f1"_s << u"#6366F1"_s;
        QTest::newRow("five digits") << u"12345"_s << u"12345"_s << u"#d1d5db"_s << QString();
        QTest::newRow("letters outside") << u"12zz34gg56"_s << u"123456"_s << u"#123456"_s << u"#123456"_s;
    }
    void colourFieldTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, swatch);
        QFETCH(QString, stored);
        ShopSettingsController* c = open(u"branding"_s);
        QVERIFY(c);
        c->writeValue(u"primary_color"_s, QJsonValue(u"#10B981"_s));
        QQuickItem* field = item(u"settingsColorField"_s);
        QQuickItem* input = findVisibleItem(field, u"settingsColorInput"_s);
        QVERIFY(typeInto(m_scene->window(), input, QString()));
        selectAll(m_scene->window());
        for (const QChar ch : typed)
            QTest::keyClick(&m_scene->window(), ch.toLatin1());
        QCOMPARE(fieldText(input), shown);
        QCOMPARE(findItem(field, u"settingsColorDot"_s)->property("color").value<QColor>().name(), swatch);
        QCOMPARE(c->text(u"primary_color"_s), stored.isEmpty() ? u"#10B981"_s : stored);
    }

    // The swatch opens the palette in a popover; a disc sets the text, reports once, closes the popover and carries the
    // ring when the palette opens again. A read-only field opens nothing.
    void colourPaletteInAPopover()
    {
        ShopSettingsController* c = open(u"branding"_s);
        QVERIFY(c);
        QQuickItem* field = item(u"settingsColorField"_s);
        QSignalSpy picked(field, SIGNAL(picked(QString)));
        QVERIFY(tapItem(m_scene->window(), findItem(field, u"settingsColorSwatch"_s)));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
        QQuickItem* palette = nullptr;
        QTRY_VERIFY((palette = item(u"settingsColorPalette"_s)) != nullptr);
        QCOMPARE(palette->property("width").toReal(), 232.0);
        QVERIFY(tapItem(m_scene->window(), findItem(palette, u"settingsColorDisc_0EA5E9"_s)));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QTRY_VERIFY(!item(u"settingsColorPalette"_s)); // the closed popover's layer has gone
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toString(), u"0EA5E9"_s);
        QCOMPARE(fieldText(findVisibleItem(field, u"settingsColorInput"_s)), u"0EA5E9"_s);
        QCOMPARE(c->text(u"primary_color"_s), u"#0EA5E9"_s);

        QVERIFY(tapItem(m_scene->window(), findItem(field, u"settingsColorSwatch"_s)));
        QTRY_VERIFY((palette = item(u"settingsColorPalette"_s)) != nullptr);
        QCOMPARE(palette->property("selected").toString(), u"0EA5E9"_s);
        QVERIFY(ZvOverlays::instance()->escape());
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QTRY_VERIFY(!item(u"settingsColorPalette"_s));

        field->setProperty("editable", false);
        QVERIFY(tapItem(m_scene->window(), findItem(field, u"settingsColorSwatch"_s)));
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);
        QCOMPARE(picked.count(), 1);
    }

    // One local image file dropped on a tile is uploaded under the tile's key with its base name and previewed; other
    // drops are refused on the spot, and a file past the tile's cap gives the too-large toast without a request.
    void dropOnAnImageTile_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("sentKey"); // empty: nothing sent
        QTest::newRow("logo png") << u"brandingLogo"_s << QStringList { u"drop-logo.png"_s } << qint64(2048) << true << u"logo"_s;
        QTest::newRow("icon upper-case svg") << u"brandingIcon"_s << QStringList { u"ICON.SVG"_s } << qint64(512) << true << u"icon"_s;
        QTest::newRow("text file") << u"brandingLogo"_s << QStringList { u"notes.txt"_s } << qint64(100) << false << QString();
        QTest::newRow("two images") << u"brandingLogo"_s << QStringList { u"a.png"_s, u"b.png"_s } << qint64(100) << false << QString();
        QTest::newRow("icon past 2 MB") << u"brandingIcon"_s << QStringList { u"big-icon.png"_s } << qint64(2097153) << true << QString();
    }
    void dropOnAnImageTile()
    {
        QFETCH(QString, tile);
        QFETCH(QStringList, names);
        QFETCH(qint64, size);
        QFETCH(bool, taken);
        QFETCH(QString, sentKey);
        QVERIFY(open(u"branding"_s));
        QList<QUrl> urls;
        for (const QString& name : names) {
            const QString path = file(name, size);
            QVERIFY(!path.isEmpty());
            urls.append(QUrl::fromLocalFile(path));
        }
        QQuickItem* target = findItem(item(tile), u"brandingTile"_s);
        QVERIFY(target);
        m_backend.clearRequests();
        ZvToasts::instance()->toasts()->replace({});
        QCOMPARE(dropFiles(m_scene->window(), windowPoint(target), urls), taken);
        if (!sentKey.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(lastToastMessage(), u"Image uploadée"_s, 5000);
            const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kShopUpdate);
            QCOMPARE(posts.size(), 1);
            QCOMPARE(posts.first().parts.first().name, sentKey);
            QCOMPARE(posts.first().parts.first().fileName, names.first());
            QVERIFY(findVisibleItem(item(tile), u"brandingRemove"_s));
        } else if (taken) {
            QTRY_COMPARE_WITH_TIMEOUT(lastToastMessage(), u"Fichier trop volumineux (max 2 MB)"_s, 5000);
            QCOMPARE(m_backend.requestsTo(u"POST"_s, kShopUpdate).size(), 0);
        } else {
            QCOMPARE(m_backend.requestsTo(u"POST"_s, kShopUpdate).size(), 0);
        }
    }

    // The enterprise header's refresh and register buttons: under the title on a phone, beside it on a desktop, inside
    // the card either way, and the register button opens the register's search page.
    void enterpriseHeaderActions_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("below");
        QTest::newRow("phone") << 390 << true;
        QTest::newRow("desktop") << 1280 << false;
    }
    void enterpriseHeaderActions()
    {
        QFETCH(int, width);
        QFETCH(bool, below);
        QVERIFY(open(u"enterprise"_s, width));
        QQuickItem* section = item(u"enterpriseSection"_s);
        QVERIFY(section);
        QQuickItem* title = findVisibleItem(section, u"settingsSectionTitle"_s);
        QQuickItem* trailing = findItem(section, u"settingsSectionTrailing"_s);
        QQuickItem* open = findVisibleItem(section, u"enterpriseOpenRegister"_s);
        QVERIFY(title && trailing && open);
        const QRectF titleBox = title->mapRectToItem(section, QRectF(0, 0, title->width(), title->height()));
        const QRectF actions = trailing->mapRectToItem(section, QRectF(0, 0, trailing->width(), trailing->height()));
        QCOMPARE(actions.top() >= titleBox.bottom(), below);
        QVERIFY(actions.right() <= section->width() - 16);
        QVERIFY(titleBox.width() >= 200);
        m_opener->opened.clear();
        QVERIFY(tapItem(m_scene->window(), open));
        QTRY_COMPARE(m_opener->opened.size(), 1);
        QCOMPARE(m_opener->opened.first().path(), u"/kbopub/zoeknummerform.html"_s);
    }
};

ORVANTIS_TEST_MAIN(TestShopSettingsViews)
#include "tst_shop_settings_views.moc"
