// Keyboard only, over the whole application on the stand-in backend: sign in, open the invoices, open a new invoice and
// sign out through the user menu, with nothing but Tab, Shift+Tab, Enter, Space and typed text sent to the window. Every
// item the focus stops on is shown, inside the views that scroll it and the window, with its focus look.

#include "tour_test_rig.h"

#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/theme/zv_theme_controller.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDocumentsKeyboardTour : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] QQuickWindow& window() const { return m_scene->window(); }
    [[nodiscard]] QQuickItem* focused() const { return window().activeFocusItem(); }

    static QString describe(QQuickItem* item)
    {
        if (!item)
            return u"(none)"_s;
        QStringList names;
        for (QQuickItem* at = item; at && names.size() < 5; at = at->parentItem()) {
            if (!at->objectName().isEmpty())
                names.append(at->objectName());
        }
        return QString::fromLatin1(item->metaObject()->className()) + u" "_s + names.join(u" < "_s);
    }

    /** Each character typed as one key press to the window. */
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(&window(), c.toLatin1());
    }

    /**
     * The item, or one of the few items above it, is the one named so (a control's focus lies in its own parts); a
     * menu's row is named by its label.
     */
    static bool isOrIn(QQuickItem* item, const QString& name)
    {
        for (int up = 0; item && up < 9; ++up, item = item->parentItem()) {
            const QObject* entry = item->property("item").value<QObject*>();
            if (item->objectName() == name || (entry && entry->property("label").toString() == name))
                return true;
        }
        return false;
    }
    static bool inside(const QRectF& box, const QRectF& view)
    {
        // An item larger than the view shows as much of itself as the view holds.
        const bool rows = (box.top() >= view.top() - 1 && box.bottom() <= view.bottom() + 1) || (box.top() <= view.top() && box.bottom() >= view.bottom());
        const bool columns = (box.left() >= view.left() - 1 && box.right() <= view.right() + 1) || (box.left() <= view.left() && box.right() >= view.right());
        return rows && columns;
    }
    /** Why the focused item is not seen with its focus look; empty when it is. */
    QString notShown(QQuickItem* item) const
    {
        if (!item || item == window().contentItem())
            return u"nothing has the focus"_s;
        qreal opacity = 1;
        for (QQuickItem* at = item; at; at = at->parentItem()) {
            opacity *= at->opacity();
            if (!at->isVisible() || opacity < 0.05)
                return u"hidden (at "_s + describe(at) + u")"_s;
        }
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (box.isEmpty())
            return u"of no size"_s;
        for (QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
            if ((at->clip() || at->inherits("QQuickFlickable")) && !inside(box, at->mapRectToScene(QRectF(0, 0, at->width(), at->height()))))
                return u"out of the view of "_s + describe(at)
                    + u" (%1,%2 %3x%4 in %5,%6 %7x%8, contentY %9 contentHeight %10)"_s.arg(box.x())
                          .arg(box.y())
                          .arg(box.width())
                          .arg(box.height())
                          .arg(at->mapRectToScene(QRectF(0, 0, at->width(), at->height())).x())
                          .arg(at->mapRectToScene(QRectF(0, 0, at->width(), at->height())).y())
                          .arg(at->width())
                          .arg(at->height())
                          .arg(at->property("contentY").toReal())
                          .arg(at->property("contentHeight").toReal());
        }
        if (!inside(box, QRectF(0, 0, window().width(), window().height())))
            return u"out of the window (at %1, %2, %3 × %4)"_s.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
        // The focus look: a pressable region's ring, a signed-out control's ring, a field's focused border.
        const QVariant shown = item->property("focusShown");
        if (shown.isValid())
            return shown.toBool() ? QString() : u"no focus ring"_s;
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == u"authFocusRing")
                return child->isVisible() ? QString() : u"no focus ring"_s;
        }
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
            for (QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
                const QVariant focused = at->property("focused");
                if (focused.isValid())
                    return focused.toBool() ? QString() : u"a field that does not show its focus"_s;
            }
        }
        return u"no focus look"_s;
    }
    /** Checks the focused item (once what reveals it has moved in); false with the reason kept when it is not seen with its focus look. */
    bool focusSeen()
    {
        if (QTest::qWaitFor([this] { return notShown(focused()).isEmpty(); }, 10000))
            return true;
        const QString why = notShown(focused());
        m_failure = describe(focused()) + u": "_s + why;
        return false;
    }
    /**
     * Tabs (Shift+Tab when `back`) until the item named `name` has the focus, at most `bound` times, checking the focus
     * at every stop; false with the reason kept when a stop is not seen or the item never came. The bound holds the
     * whole dashboard, every tile's rows and controls below its first screen included, before the sidebar.
     */
    bool tabTo(const QString& name, bool back = false, int bound = 250)
    {
        QStringList stops;
        for (int i = 0; i <= bound; ++i) {
            if (i > 0 && !focusSeen())
                return false;
            if (isOrIn(focused(), name))
                return true;
            if (i > 0)
                stops << describe(focused());
            QTest::keyClick(&window(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        }
        // The message of a failure is cut at a thousand characters: the stops go to the log.
        qInfo().noquote() << "stops:\n " << stops.join(u"\n  "_s);
        m_failure = name + u" never had the focus in %1 stops"_s.arg(bound);
        return false;
    }
    /**
     * Space or Enter to the focused item, then the focus checked. As a person's, the press comes once the last one is
     * older than the double-click interval: a press right after one that started an action starts nothing.
     */
    bool press(Qt::Key key, bool leavesPage = false)
    {
        (void)QTest::qWaitFor([this] { return !m_lastPress.isValid() || m_lastPress.elapsed() >= ZvPressGate::interval(); });
        QTest::keyClick(&window(), key);
        m_lastPress.start();
        // A press that opens another page leaves the focus with the page's holder until the next Tab.
        return leavesPage || focusSeen();
    }
    QElapsedTimer m_lastPress;

    QString m_failure;
    QString m_invoicePath;
    int m_shot = 0;

    /** With ORVANTIS_WALK_SHOTS set, the window as the step leaves it, for looking at the focus. */
    void shoot(const QString& step)
    {
        const QString folder = qEnvironmentVariable("ORVANTIS_WALK_SHOTS");
        if (!folder.isEmpty())
            m_scene->grab().save(u"%1/keyboard-%2-%3.png"_s.arg(folder).arg(++m_shot, 2, 10, QChar(u'0')).arg(step));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_backend.data().acceptCurrentTerms();
        QVERIFY(startServices(kTourTestTimings));
        if (qEnvironmentVariable("ORVANTIS_WALK_THEME") == "dark"_L1)
            m_services->themeController().setMode(ZvThemeController::Mode::dark);
        m_scene = std::make_unique<QmlScene>(1280, 800);
        QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n"), qPrintable(m_scene->errors().join(u'\n')));
        QVERIFY(m_scene->activate());
    }
    void cleanupTestCase() { closeApp(); }
    // A control that leaves the Tab chain while it has the focus (a button that starts loading) is refused by Qt Quick.
    void init() { QTest::failOnWarning(QRegularExpression(u"activeFocusOnTab"_s)); }

    void signIn()
    {
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"authLoginEmail"_s), 15000);
        QTRY_VERIFY(isOrIn(focused(), u"authLoginEmail"_s));
        QVERIFY2(focusSeen(), qPrintable(m_failure));
        type(u"camille.dubois@orvantis.test"_s);
        QVERIFY2(tabTo(u"authLoginPassword"_s), qPrintable(m_failure));
        type(u"camille-orvantis"_s);
        // Backwards, round the support button and the language pills.
        QVERIFY2(tabTo(u"authLoginSubmit"_s, true), qPrintable(m_failure));
        shoot(u"sign-in"_s);
        QVERIFY2(press(Qt::Key_Space), qPrintable(m_failure));
        QTRY_VERIFY_WITH_TIMEOUT(m_services->session().state() == SessionState::signedIn, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"sidebar.dashboard"_s), 15000);
    }
    void openInvoices()
    {
        QVERIFY2(tabTo(u"sidebar.documents"_s), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Return), qPrintable(m_failure));
        // The group opens under it.
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"sidebar.documents-invoices"_s));
        QVERIFY2(tabTo(u"sidebar.documents-invoices"_s), qPrintable(m_failure));
        shoot(u"sidebar"_s);
        QVERIFY2(press(Qt::Key_Return), qPrintable(m_failure));
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/documents/invoices"_s, 10000);
    }
    void createInvoice()
    {
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"documentsCreateButton"_s), 10000);
        QVERIFY2(tabTo(u"documentsCreateButton"_s), qPrintable(m_failure));
        shoot(u"invoices"_s);
        QVERIFY2(press(Qt::Key_Space, true), qPrintable(m_failure));
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/documents/invoices/create"_s, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"documentFormParty"_s), 10000);
        // The customer: the select opens on Enter, its first customer is picked with Enter.
        QVERIFY2(tabTo(u"documentFormParty"_s), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Return), qPrintable(m_failure));
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"selectMenu"_s));
        // The first item makes a new customer; the next one is the first customer.
        QVERIFY2(tabTo(u"selectItem"_s), qPrintable(m_failure));
        shoot(u"customer-menu"_s);
        QTest::keyClick(&window(), Qt::Key_Tab);
        QVERIFY2(focusSeen() && isOrIn(focused(), u"selectItem"_s), qPrintable(m_failure + describe(focused())));
        QVERIFY2(press(Qt::Key_Return), qPrintable(m_failure));
        QTRY_VERIFY(!findVisibleItem(m_scene->root(), u"selectMenu"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"documentFormParty"_s)->property("value").isNull());
        // The first line: its title, quantity and price typed.
        QVERIFY2(tabTo(u"lineTitlePicker"_s), qPrintable(m_failure));
        type(u"Conseil"_s);
        QVERIFY2(tabTo(u"linePriceField"_s), qPrintable(m_failure));
        type(u"100"_s);
        // The second line.
        QVERIFY2(tabTo(u"linesAddProduct"_s), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Space), qPrintable(m_failure));
        // The new line's title has the focus.
        QVERIFY2(focusSeen() && isOrIn(focused(), u"lineTitlePicker"_s), qPrintable(m_failure + describe(focused())));
        type(u"Formation"_s);
        QVERIFY2(tabTo(u"linePriceField"_s), qPrintable(m_failure));
        type(u"50"_s);
        shoot(u"lines"_s);
        QVERIFY2(tabTo(u"documentFormSaveOutline"_s), qPrintable(m_failure));
        shoot(u"save"_s);
        QVERIFY2(press(Qt::Key_Space, true), qPrintable(m_failure));
        QTRY_VERIFY_WITH_TIMEOUT(!path().endsWith(u"/create"_s), 10000);
        const qint64 id = path().section(u'/', -1).toLongLong();
        QVERIFY(id > 0);
        const QJsonArray items = m_backend.data().record(u"documents"_s, id).value(u"items"_s).toArray();
        QCOMPARE(items.size(), 2);
        m_invoicePath = path();
    }
    void recordPayment()
    {
        QCOMPARE(path(), m_invoicePath);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"documentPaymentButton"_s), 10000);
        QVERIFY2(tabTo(u"documentPaymentButton"_s), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Space), qPrintable(m_failure));
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"paymentAmount"_s));
        // The whole amount, a reference, and Enter in that field saves.
        QVERIFY2(tabTo(u"paymentSettleAll"_s), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Space), qPrintable(m_failure));
        QVERIFY2(tabTo(u"paymentType"_s), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Space), qPrintable(m_failure));
        shoot(u"payment"_s);
        QVERIFY2(tabTo(u"paymentReference"_s), qPrintable(m_failure));
        type(u"VIR-42"_s);
        QVERIFY2(press(Qt::Key_Return), qPrintable(m_failure));
        // Saved, the modal closes by itself and its state may be gone by the next look: only a save closes it here.
        const QPointer<QObject> state = m_scene->find(u"documentPaymentState"_s);
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(!state || state->property("saved").toBool(), 10000);
        QTest::keyClick(&window(), Qt::Key_Escape);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QVERIFY2(focusSeen(), qPrintable(m_failure));
    }
    void signOut()
    {
        // Whatever is left open ends first.
        for (int i = 0; i < 3 && ZvOverlays::instance()->openCount() > 0; ++i) {
            QTest::keyClick(&window(), Qt::Key_Escape);
            QTRY_VERIFY(ZvOverlays::instance()->openCount() < 3 - i);
        }
        QVERIFY2(tabTo(u"sidebarUserBlock"_s, true), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Return), qPrintable(m_failure));
        QVERIFY2(tabTo(u"Déconnexion"_s), qPrintable(m_failure));
        shoot(u"user-menu"_s);
        QVERIFY2(press(Qt::Key_Return, true), qPrintable(m_failure));
        QTRY_VERIFY_WITH_TIMEOUT(m_services->session().state() == SessionState::signedOut, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"authLoginEmail"_s), 15000);
    }
};

ORVANTIS_TEST_MAIN(TestDocumentsKeyboardTour)
#include "tst_documents_keyboard_tour.moc"
