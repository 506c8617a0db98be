// Keyboard only, over the whole application on the stand-in backend: sign in, open the invoices, open a new invoice and
// sign out through the user menu, with nothing but Tab, Shift+Tab, Enter, Space and typed text sent to the window. Every
// item the focus stops on is shown, inside the views that scroll it and the window, with its focus look.

#include "tour_test_rig.h"

#include "ui/components/buttons/zv_press_gate.h"

#include <QElapsedTimer>
#include <QQuickWindow>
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
        for (int up = 0; item && up < 6; ++up, item = item->parentItem()) {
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
        const bool columns
            = (box.left() >= view.left() - 1 && box.right() <= view.right() + 1) || (box.left() <= view.left() && box.right() >= view.right());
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
                return u"out of the view of "_s + describe(at);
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
        if (QTest::qWaitFor([this] { return notShown(focused()).isEmpty(); }, 2000))
            return true;
        const QString why = notShown(focused());
        m_failure = describe(focused()) + u": "_s + why;
        return false;
    }
    /**
     * Tabs (Shift+Tab when `back`) until the item named `name` has the focus, at most `bound` times, checking the focus
     * at every stop; false with the reason kept when a stop is not seen or the item never came.
     */
    bool tabTo(const QString& name, bool back = false, int bound = 90)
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
        m_failure = name + u" never had the focus; the stops were:\n  "_s + stops.join(u"\n  "_s);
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

private Q_SLOTS:
    void initTestCase()
    {
        m_backend.data().acceptCurrentTerms();
        QVERIFY(startServices(kTourTestTimings));
        m_scene = std::make_unique<QmlScene>(1280, 800);
        QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n"), qPrintable(m_scene->errors().join(u'\n')));
        QVERIFY(m_scene->activate());
    }
    void cleanupTestCase() { closeApp(); }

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
        QVERIFY2(press(Qt::Key_Return), qPrintable(m_failure));
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/documents/invoices"_s, 10000);
    }
    void createInvoice()
    {
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"documentsCreateButton"_s), 10000);
        QVERIFY2(tabTo(u"documentsCreateButton"_s), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Space, true), qPrintable(m_failure));
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/documents/invoices/create"_s, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"documentFormParty"_s), 10000);
    }
    void signOut()
    {
        QVERIFY2(tabTo(u"sidebarUserBlock"_s, true), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Return), qPrintable(m_failure));
        QVERIFY2(tabTo(u"Déconnexion"_s), qPrintable(m_failure));
        QVERIFY2(press(Qt::Key_Return, true), qPrintable(m_failure));
        QTRY_VERIFY_WITH_TIMEOUT(m_services->session().state() == SessionState::signedOut, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"authLoginEmail"_s), 15000);
    }
};

ORVANTIS_TEST_MAIN(TestDocumentsKeyboardTour)
#include "tst_documents_keyboard_tour.moc"
