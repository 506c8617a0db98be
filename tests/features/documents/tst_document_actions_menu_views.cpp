#include "answered_dialogs.h"
#include "app/app_services.h"
#include "core/app_session.h"
#include "features/documents/page/document_page_state.h"
#include "features/documents/shared/document_action_target.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The page of an overdue invoice of the stand-in with the overlay host its actions open their modals in.
const QByteArray menuScene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Documents\nItem {\n"
                             "    DocumentPage { objectName: \"page\"; anchors.fill: parent; typeSlug: \"invoices\"; documentId: \"5\" }\n"
                             "    ZvOverlayHost { anchors.fill: parent }\n}\n";

// Emits the clicked signal directly, so neither the button's position nor the window's focus
// matters. The signal would go out from a disabled button too, hence the enabled check before it.
void press(QQuickItem* button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

} // namespace

/** The document page's actions as the user runs them: the payment modal and the e-mail confirmation, refused by the backend. */
class TestDocumentActionsMenuViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so the scene goes before the services and the
    // services go before the backend.
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    OpenedDialogs m_dialogs;

    void dismissOpen()
    {
        m_dialogs.dismissAll();
        QTest::qWait(50);
    }
    [[nodiscard]] static QString lastToast()
    {
        // Without a toast the result is an empty string, so a polling comparison goes on until a
        // message arrives.
        const auto entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? QString() : entries.last().message;
    }

    void openPage()
    {
        m_scene = std::make_unique<QmlScene>(1280, 1000);
        QVERIFY2(m_scene->load(menuScene), qPrintable(m_scene->errors().join(u'\n')));
        ZvToasts::instance()->attachHost(m_scene->root());
        auto* state = qobject_cast<DocumentPageState*>(m_scene->find(u"documentPageState"_s));
        QVERIFY(state);
        // Both parts have to be there before a test acts: emailSendingRefused dereferences the
        // detail without a check of its own.
        QTRY_VERIFY_WITH_TIMEOUT(state->hasDetail() && state->siblingCount() > 0, 10000);
        // Whatever opened by itself (the demo user's terms sheet) is set aside.
        QTest::qWait(200);
        dismissOpen();
    }
    // The page's function is called with a QVariant argument, so the name is wrapped in one for
    // invokeMethod to find the match.
    void run(const QString& name) { QVERIFY(QMetaObject::invokeMethod(m_scene->find(u"page"_s), "runAction", Q_ARG(QVariant, name))); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        m_dialogs.watch();
    }
    void cleanup()
    {
        m_backend.clearFaults();
        dismissOpen();
        // The host is detached while its root item still exists, so this comes before the scene is
        // reset. The guard covers a test that ended before it had a scene.
        if (m_scene)
            ZvToasts::instance()->detachHost(m_scene->root());
        m_scene.reset();
    }
    void cleanupTestCase() { m_services.reset(); }

    void paymentRefusedWithFieldErrors()
    {
        openPage();
        run(u"addPayment"_s);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"paymentSave"_s), 5000);
        QObject* form = m_scene->find(u"documentPaymentState"_s);
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(!form->property("loading").toBool(), 5000);
        // The path carries the document id set in menuScene. The fault has to be in place before
        // the save is pressed, and the key under errors names the refused field.
        m_backend.setFault(u"POST"_s, u"/api/mobile/documents/5/transactions"_s,
            Fault::json(422,
                QJsonObject { { u"message"_s, u"Les données sont invalides."_s },
                    { u"errors"_s, QJsonObject { { u"amount_paid"_s, QJsonArray { u"Le montant dépasse le reste dû."_s } } } } }));
        const QVariantList types = form->property("types").toList();
        QVERIFY(!types.isEmpty());
        QVERIFY(QMetaObject::invokeMethod(form, "selectType", Q_ARG(qint64, types.first().toMap().value(u"id"_s).toLongLong())));
        form->setProperty("amount", u"12,50"_s);
        press(findVisibleItem(m_scene->root(), u"paymentSave"_s));
        QQuickItem* amount = nullptr;
        // The field is looked up again on every poll, and the null check comes first so that the
        // error text is read from an existing item.
        QTRY_VERIFY_WITH_TIMEOUT(
            (amount = findVisibleItem(m_scene->root(), u"paymentAmount"_s)) && amount->property("errorText").toString() == u"Le montant dépasse le reste dû."_s,
            5000);
        // The modal stays open for a correction.
        QVERIFY(findVisibleItem(m_scene->root(), u"paymentSave"_s));
    }

    void emailSendingRefused()
    {
        openPage();
        run(u"sendEmail"_s);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"previewPrimary"_s), 5000);
        auto* state = qobject_cast<DocumentPageState*>(m_scene->find(u"documentPageState"_s));
        // The token ends the faulted path, so it is taken from the loaded detail; the check below
        // stops the test before a fault is planted on a path without one.
        const QString token = DocumentActionTarget::fromDetail(*state->detail(), state->type()).token.value_or(QString());
        QVERIFY(!token.isEmpty());
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/invoices/send-email/1/"_s + token,
            Fault::json(422, QJsonObject { { u"message"_s, u"Adresse e-mail du client invalide."_s } }));
        press(findVisibleItem(m_scene->root(), u"previewPrimary"_s));
        // This refusal has a message but no field errors, so it shows as a toast, and the preview
        // closes where the payment modal stays open.
        QTRY_COMPARE_WITH_TIMEOUT(lastToast(), u"Adresse e-mail du client invalide."_s, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!findVisibleItem(m_scene->root(), u"previewPrimary"_s), 5000);
    }
};

ORVANTIS_TEST_MAIN(TestDocumentActionsMenuViews)
#include "tst_document_actions_menu_views.moc"
