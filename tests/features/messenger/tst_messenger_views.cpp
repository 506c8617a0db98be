// The messenger's views in QML against the stand-in: the composer's Enter sends while Shift+Enter breaks the line, and
// the support page's rows, its empty and error cards, and the new-ticket form from its button (the five-character
// error shown under the message, then a created ticket opening its conversation).

#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "features/messenger/support_page_state.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace messenger_views_cases {

/** The page (its type and its properties) filling a window of that width, over the overlay host. */
QByteArray messengerViewsScene(const QByteArray& page, const QByteArray& properties, int width)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Messenger\nItem {\n    width: " + QByteArray::number(width) + "; height: 1000\n    " + page
        + " { anchors.fill: parent; " + properties + " }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

/** Types the text into the window's focused item, one key at a time (QTest::keyClicks takes widgets only). */
void messengerViewsType(QQuickWindow& window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

void messengerViewsTap(QQuickWindow& window, QQuickItem* item)
{
    QVERIFY(item);
    QTest::mouseMove(&window, windowPoint(item));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, windowPoint(item));
}

} // namespace messenger_views_cases

using namespace messenger_views_cases;

class TestMessengerViews : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    bool open(const QByteArray& page, int width, const QByteArray& properties = {})
    {
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, 1000);
        if (!m_scene->load(messengerViewsScene(page, properties, width))) {
            qWarning() << m_scene->errors();
            return false;
        }
        return true;
    }
    [[nodiscard]] QQuickItem* item(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    [[nodiscard]] SupportPageState* support() const
    {
        QQuickItem* page = m_scene ? findItem(m_scene->root(), u"supportPage"_s) : nullptr;
        return page ? page->property("pageState").value<SupportPageState*>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup()
    {
        m_scene.reset();
        m_backend.clearFaults();
        m_backend.clearRequests();
    }
    void cleanupTestCase() { m_services.reset(); }

    // Shift+Enter is the text's own line break and sends nothing; Enter alone, the main one or the keypad's, sends the
    // whole text.
    void composerEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("main Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void composerEnter()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QVERIFY(open("MessengerPage", 1280, "conversationId: \"1\""));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"messengerInput"_s), 10000);
        QQuickItem* input = item(u"messengerInput"_s);
        QTRY_VERIFY_WITH_TIMEOUT(item(u"messengerMessageList"_s) && item(u"messengerMessageList"_s)->property("count").toInt() > 0, 10000);
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        messengerViewsType(m_scene->window(), u"Bonjour"_s);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return, Qt::ShiftModifier);
        messengerViewsType(m_scene->window(), u"Deux lignes"_s);
        const QString path = u"/api/mobile/messenger/conversations/1/messages"_s;
        QVERIFY(m_backend.requestsTo(u"POST"_s, path).isEmpty());
        QCOMPARE(input->property("text").toString(), u"Bonjour\nDeux lignes"_s);
        QTest::keyClick(&m_scene->window(), Qt::Key(key), modifiers);
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, path).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, path).first().json().value(u"message"_s).toString(), u"Bonjour\nDeux lignes"_s);
        QTRY_COMPARE(input->property("text").toString(), QString());
    }

    void supportRows()
    {
        QVERIFY(open("SupportPage", 1280));
        QTRY_VERIFY_WITH_TIMEOUT(support() && !support()->loading(), 10000);
        QVERIFY2(m_scene->errors().isEmpty(), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_COMPARE(findItems(m_scene->root(), u"ticketTitle"_s).size(), 3);
        QVERIFY(!item(u"supportEmpty"_s));
        QVERIFY(!item(u"supportError"_s));
        QTRY_VERIFY(item(u"supportContact"_s));
        // The status filter hides rows at once.
        support()->setStatusFilter(u"open"_s);
        QTRY_COMPARE(findItems(m_scene->root(), u"ticketTitle"_s).size(), 1);
        support()->setSearch(u"introuvable"_s);
        QTRY_VERIFY(item(u"supportEmpty"_s));
    }

    void supportError()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/messenger/tickets"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Maintenance."_s } }));
        QVERIFY(open("SupportPage", 800));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"supportError"_s), 10000);
        QVERIFY(!item(u"supportEmpty"_s));
        QVERIFY(!item(u"supportTickets"_s));
    }

    // The header's button opens the form; a short message shows its error and sends nothing; a valid one creates the
    // ticket, closes the modal and opens its conversation.
    void supportForm()
    {
        QVERIFY(open("SupportPage", 1280));
        QTRY_VERIFY_WITH_TIMEOUT(support() && !support()->loading(), 10000);
        QStringList locations;
        QObject::connect(&m_services->pageContext(), &PageContext::navigated, [&locations](const QString& to) { locations.append(to); });
        messengerViewsTap(m_scene->window(), item(u"supportCreate"_s));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"newTicketForm"_s), 10000);
        auto* form = item(u"newTicketForm"_s)->property("form").value<NewTicketFormState*>();
        QVERIFY(form);
        QTRY_COMPARE(findItems(m_scene->root(), u"newTicketTypes"_s).size(), 1);
        QTRY_COMPARE(findItem(m_scene->root(), u"newTicketTypes"_s)->childItems().size(), 6);
        form->setMessage(u"abc"_s);
        messengerViewsTap(m_scene->window(), item(u"newTicketSubmit"_s));
        QTRY_COMPARE(item(u"newTicketMessage"_s)->property("errorText").toString(), u"Décrivez votre demande (5 caractères minimum)."_s);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/messenger/tickets"_s).isEmpty());
        form->setMessage(u"Le rapprochement bancaire ne trouve plus mes factures."_s);
        messengerViewsTap(m_scene->window(), item(u"newTicketSubmit"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!item(u"newTicketForm"_s), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(locations.size(), 1, 10000);
        QVERIFY(locations.first().startsWith(u"/messenger/"_s));
        QTRY_COMPARE(findItems(m_scene->root(), u"ticketTitle"_s).size(), 4);
    }
};

ORVANTIS_TEST_MAIN(TestMessengerViews)
#include "tst_messenger_views.moc"
