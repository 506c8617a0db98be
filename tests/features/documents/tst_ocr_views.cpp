#include "app/app_services.h"
#include "core/app_session.h"
#include "features/documents/ocr/ocr_assistant.h"
#include "features/documents/ocr/ocr_session.h"
#include "features/tags/tag_selection.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;

namespace OcrViewsTest {

const QByteArray kScene = R"qml(
import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents
Item {
    implicitHeight: 900
    property alias host: host
    ZvOverlayHost { anchors.fill: parent }
    OcrAssistantHost { id: host; objectName: "ocrHost"; context: AppServices.pageContext; Component.onCompleted: Qt.callLater(openAssistant) }
}
)qml";

void ocrClick(QmlScene& s, QQuickItem* item)
{
    QVERIFY(item);
    QTest::mouseClick(&s.window(), Qt::LeftButton, {}, windowPoint(item));
}

/** Types into a mini input of the assistant as a person would: focus, replace its text, key by key. */
void ocrType(QmlScene& s, QQuickItem* miniInput, const QString& text)
{
    QVERIFY(miniInput);
    auto* field = miniInput->property("input").value<QQuickItem*>();
    QVERIFY(field);
    field->forceActiveFocus();
    QMetaObject::invokeMethod(field, "selectAll");
    QTest::keyClick(static_cast<QWindow*>(&s.window()), Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::keyClick(static_cast<QWindow*>(&s.window()), c.toLatin1());
}

} // namespace OcrViewsTest

/** The reading assistant's three steps on screen against the stand-in. */
class TestOcrViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

    std::unique_ptr<QmlScene> m_scene;

    /** The test's scene; the assistant it opened is closed after the test, so the next scene starts alone. */
    QmlScene* open(int height = 900)
    {
        m_scene = std::make_unique<QmlScene>(1280, height);
        QmlScene* s = m_scene.get();
        if (!s->load(OcrViewsTest::kScene))
            qWarning() << s->errors();
        // Clicks land where they aim once the window has grown to its size.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(item(*s, u"ocrWindow"_s) && item(*s, u"ocrWindow"_s)->scale() == 1.0, 10000); }();
        return s;
    }
    static OcrSession* sessionOf(QmlScene& s)
    {
        auto* host = qobject_cast<OcrAssistantHost*>(s.find(u"ocrHost"_s));
        return host ? host->session() : nullptr;
    }
    static QQuickItem* item(QmlScene& s, const QString& name) { return findVisibleItem(s.root(), name); }
    /** The assistant at its verification step with the given files read by the stand-in. */
    QmlScene* atVerification(const QVariantList& files, const std::function<void(OcrSession*)>& prepare = {}, int height = 900)
    {
        QmlScene* s = open(height);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(sessionOf(*s) && sessionOf(*s)->documentTypeId(), 10000); }();
        OcrSession* session = sessionOf(*s);
        session->goTo(2);
        session->addFileRecords(files);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(session->readyFiles().size() == files.size() && !session->anyBusy(), 15000); }();
        if (prepare)
            prepare(session);
        session->goTo(3);
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // Set before anything asks for the types: the repository keeps them once they loaded.
        m_backend.setFault(u"GET"_s, u"/api/mobile/document-types"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Types indisponibles."_s } }));
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
    }
    void cleanup()
    {
        m_backend.clearFaults();
        if (!m_scene)
            return;
        if (auto* host = qobject_cast<OcrAssistantHost*>(m_scene->find(u"ocrHost"_s))) {
            host->closeAssistant();
            QTRY_VERIFY_WITH_TIMEOUT(!host->isOpen(), 5000);
            // Until its leaving animation ends the closed assistant still covers the window and takes the clicks.
            // Best effort: a case whose own overlay is still open is judged by its own checks, not here.
            (void)QTest::qWaitFor([] { return ZvOverlays::instance()->openCount() == 0; }, 5000);
        }
        m_scene.reset();
    }
    void cleanupTestCase() { m_services.reset(); }

    // First: the document types are kept once they loaded.
    void failedTypeLoadShowsItsError()
    {
        QmlScene* s = open();
        QTRY_VERIFY_WITH_TIMEOUT(item(*s, u"ocrTypesEmpty"_s), 10000);
        QCOMPARE(item(*s, u"ocrTypesEmpty"_s)->property("text").toString(), u"Types indisponibles."_s);
        QVERIFY(!item(*s, u"ocrTypeGrid"_s));
        QVERIFY(!item(*s, u"ocrTypeContinue"_s)->isEnabled());
    }

    void walksTheThreeSteps()
    {
        WarningCollector warnings;
        QmlScene* s = open();
        QTRY_VERIFY_WITH_TIMEOUT(item(*s, u"ocrTypeGrid"_s), 10000);
        OcrSession* session = sessionOf(*s);
        QVERIFY(session);
        QTRY_VERIFY_WITH_TIMEOUT(!session->loading(), 10000);
        QVERIFY(item(*s, u"ocrTypeContinue"_s)->isEnabled()); // a supplier type is chosen by default
        // Tapping another card moves the selection without leaving the step.
        const qint64 other = 2; // the invoices, after the purchases chosen by default
        QMetaObject::invokeMethod(item(*s, u"ocrTypeCard%1"_s.arg(other)), "tapped");
        QTRY_COMPARE(session->documentTypeValue(), other);
        QTRY_VERIFY(item(*s, u"ocrTypeCard%1"_s.arg(other))->property("selected").toBool());
        QCOMPARE(session->step(), 1);
        QMetaObject::invokeMethod(item(*s, u"ocrTypeContinue"_s), "clicked");
        QTRY_VERIFY(item(*s, u"ocrDropZone"_s));

        // "Continuer" waits for a ready file and for no file being read.
        session->addFileRecords({ QVariantMap { { u"name"_s, u"hayoit.pdf"_s }, { u"bytes"_s, u"imprimerie hayoit"_s } },
            QVariantMap { { u"name"_s, u"vide.pdf"_s }, { u"bytes"_s, QString() } } });
        QTRY_VERIFY_WITH_TIMEOUT(session->anyReady() && !session->anyBusy(), 15000);
        QQuickItem* proceed = item(*s, u"ocrUploadContinue"_s);
        QTRY_VERIFY(proceed && proceed->isEnabled());
        QTRY_COMPARE(item(*s, u"ocrFilesPanel"_s)->width(), 360.0); // the panel has slid open
        QMetaObject::invokeMethod(proceed, "clicked");
        QTRY_COMPARE(session->step(), 3);
        QTRY_VERIFY(item(*s, u"ocrConfirm"_s));
        QVERIFY(item(*s, u"ocrConfirm"_s)->isEnabled());
        QVERIFY(!item(*s, u"ocrNothingToVerify"_s));
        QTRY_VERIFY(item(*s, u"ocrPendingNote"_s)); // the refused file is counted, not shown
        QVERIFY(item(*s, u"ocrPendingNote"_s)->property("text").toString().startsWith(u"1 fichier(s)"_s));
        // No QML warning (the stand-in's files are not real PDF documents: their preview may say so).
        const QStringList qml = warnings.warnings().filter(u"qrc:"_s);
        QVERIFY2(qml.isEmpty(), qPrintable(qml.join(u'\n')));
    }

    void importErrorsStayFiveSeconds()
    {
        QmlScene* s = atVerification({ QVariantMap { { u"name"_s, u"hayoit.pdf"_s }, { u"bytes"_s, u"imprimerie hayoit"_s } } });
        m_backend.setFault(u"POST"_s, u"/api/mobile/documents/create-from-ocr"_s, Fault::json(422, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        QTRY_VERIFY(item(*s, u"ocrConfirm"_s) && item(*s, u"ocrConfirm"_s)->isEnabled());
        const ToastsSince since;
        QMetaObject::invokeMethod(item(*s, u"ocrConfirm"_s), "clicked");
        QTRY_COMPARE_WITH_TIMEOUT(since.last().message, u"hayoit.pdf : Refusé."_s, 10000);
        QVERIFY(since.last().timer);
        QCOMPARE(since.last().timer->interval(), 5000);
    }

    void backComputesTheUnitPrice()
    {
        QmlScene* s = atVerification({ QVariantMap { { u"name"_s, u"hayoit.pdf"_s }, { u"bytes"_s, u"imprimerie hayoit 2"_s } } });
        QTRY_VERIFY(item(*s, u"ocrLineTtc"_s));
        OcrViewsTest::ocrType(*s, item(*s, u"ocrLineTtc"_s), u"121"_s);
        QTRY_COMPARE(item(*s, u"ocrLineHt"_s)->property("text").toString(), u"100"_s);
        OcrFileEntry* entry = sessionOf(*s)->files().constFirst();
        QCOMPARE(entry->draft()->lines.constFirst().unitPrice.value_or(0), 100.0);
        // Typing a price moves the total, which is not being typed into any more.
        OcrViewsTest::ocrType(*s, item(*s, u"ocrLineHt"_s), u"12,5"_s);
        QTRY_COMPARE(entry->draft()->lines.constFirst().unitPrice.value_or(0), 12.5);
        QCOMPARE(item(*s, u"ocrLineTtc"_s)->property("text").toString(), u"15.13"_s);
        // Letters never reach a numeric input.
        OcrViewsTest::ocrType(*s, item(*s, u"ocrLineHt"_s), u"9a"_s);
        QCOMPARE(item(*s, u"ocrLineHt"_s)->property("text").toString(), u"9"_s);
    }

    void searchesLinksAndCreatesTheSupplier()
    {
        // A read name equal to a supplier's label up to case and spaces.
        QmlScene* s = atVerification({ QVariantMap { { u"name"_s, u"hayoit.pdf"_s }, { u"bytes"_s, u"imprimerie hayoit 3"_s } } }, [](OcrSession* session) {
            session->files().constFirst()->setDraftField(u"supplierName"_s, u"  imprimerie HAYOIT "_s);
            session->files().constFirst()->setDraftField(u"supplierVat"_s, QString()); // a new name is not matched by the read VAT number
        });
        QTRY_VERIFY(item(*s, u"ocrSupplierField"_s));
        QQuickItem* field = item(*s, u"ocrSupplierField"_s);
        OcrFileEntry* entry = sessionOf(*s)->files().constFirst();
        // The read name links the supplier of that name at once.
        QVERIFY(field->property("selectedId").isValid() && !field->property("selectedId").isNull());
        QCOMPARE(entry->draft()->supplierId.value_or(0), field->property("selectedId").toLongLong());

        QQuickItem* input = findItem(field, u"ocrPartyInput"_s);
        OcrViewsTest::ocrType(*s, input, u"wallonie"_s);
        QTRY_VERIFY(field->property("selectedId").isNull() || !field->property("selectedId").isValid());
        QCOMPARE(entry->draft()->supplierName, u"wallonie"_s);
        QVERIFY(!entry->draft()->supplierId);
        QCOMPARE(field->property("filtered").toList().size(), 1);
        QTRY_VERIFY(item(*s, u"ocrPartyCreate"_s));

        OcrViewsTest::ocrType(*s, input, u"Nouvelle Maison SRL"_s);
        QTRY_VERIFY(item(*s, u"ocrPartyCreate"_s));
        QCOMPARE(findItem(field, u"ocrPartyCreateText"_s)->property("text").toString(), u"Créer le fournisseur « Nouvelle Maison SRL »"_s);
        m_backend.clearRequests();
        OcrViewsTest::ocrClick(*s, item(*s, u"ocrPartyCreate"_s));
        QTRY_VERIFY_WITH_TIMEOUT(entry->draft()->supplierId.has_value(), 10000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/suppliers"_s).size(), 1);
        QCOMPARE(entry->draft()->supplierName, u"Nouvelle Maison SRL"_s);
    }

    void settlesADuplicate()
    {
        QmlScene* s = atVerification({ QVariantMap { { u"name"_s, u"un.pdf"_s }, { u"bytes"_s, u"imprimerie hayoit 4"_s } },
                                         QVariantMap { { u"name"_s, u"deux.pdf"_s }, { u"bytes"_s, u"imprimerie hayoit 4"_s } } },
            {}, 2400); // both cards in view
        QTRY_VERIFY(item(*s, u"ocrDuplicateWarning"_s));
        QVERIFY(item(*s, u"ocrDuplicatePill"_s));
        QVERIFY(!item(*s, u"ocrDoNotImport"_s)); // the backend made no document for it
        QVERIFY(item(*s, u"ocrImportAnyway"_s));
        QMetaObject::invokeMethod(item(*s, u"ocrDuplicateWarning"_s), "dismiss"); // what a tap on "Importer quand même" raises
        QTRY_VERIFY(!item(*s, u"ocrDuplicateWarning"_s));
        QVERIFY(!item(*s, u"ocrDuplicatePill"_s));
        QVERIFY(sessionOf(*s));
        const QList<OcrFileEntry*> files = sessionOf(*s)->files();
        QVERIFY(std::any_of(files.begin(), files.end(), [](OcrFileEntry* e) { return e->isDuplicate() && e->duplicateDismissed(); }));
    }

    void comparesWithTheExistingDocument()
    {
        // The stand-in's document 21 ("HY/2026/1187", Imprimerie Hayoit) is the one the file repeats.
        QmlScene* s = atVerification({ QVariantMap { { u"name"_s, u"hayoit.pdf"_s }, { u"bytes"_s, u"imprimerie hayoit 5"_s } } }, [](OcrSession* session) {
            OcrFileEntry* entry = session->files().constFirst();
            entry->setDuplicate(true, 21);
            entry->setDraftField(u"documentNumber"_s, QString());
            entry->setDraftField(u"dueDate"_s, QVariant());
            entry->notify();
        });
        OcrFileEntry* entry = sessionOf(*s)->files().constFirst();
        QTRY_VERIFY(item(*s, u"ocrCompare"_s));

        // A failed read reports its message and opens nothing.
        const QString path = u"/api/mobile/documents/21"_s;
        m_backend.setFault(u"GET"_s, path, Fault::json(500, QJsonObject { { u"message"_s, u"Document illisible."_s } }));
        // A new toast is told by its id: the count may stay the same when an older toast ends meanwhile.
        const int before = lastToastEntry().id;
        OcrViewsTest::ocrClick(*s, item(*s, u"ocrCompare"_s));
        QTRY_VERIFY_WITH_TIMEOUT(lastToastEntry().id > before && lastToastMessage() == u"Document illisible."_s, 10000);
        QCOMPARE(ZvOverlays::instance()->openCount(), 1); // the assistant alone
        m_backend.clearFaults();

        OcrViewsTest::ocrClick(*s, item(*s, u"ocrCompare"_s));
        QTRY_VERIFY_WITH_TIMEOUT(item(*s, u"ocrCompareDialog"_s), 10000);
        const auto rows = [&](const QString& column) {
            QStringList out;
            for (const QVariant& row : item(*s, column)->property("rows").toList())
                out << row.toMap().value(u"label"_s).toString() + u'=' + row.toMap().value(u"value"_s).toString();
            return out;
        };
        const QStringList existing = rows(u"ocrCompareExisting"_s);
        QCOMPARE(existing.value(0), u"Référence=HY/2026/1187"_s);
        QVERIFY2(existing.value(1).startsWith(u"Fournisseur=Imprimerie Hayoit"_s), qPrintable(existing.value(1)));
        QCOMPARE(existing.value(2), u"Date=14/11/2026"_s);
        QCOMPARE(existing.value(6), u"Statut=created"_s);
        const QStringList fresh = rows(u"ocrCompareFresh"_s);
        QCOMPARE(fresh.size(), 6);
        QCOMPARE(fresh.value(3), u"Échéance=-"_s); // a missing date, as the lists write it
        // An empty reference is drawn as a dash.
        QCOMPARE(findItem(item(*s, u"ocrCompareFresh"_s), u"ocrCompareValue"_s)->property("text").toString(), u"—"_s);

        // "Importer comme nouveau" closes the comparison and settles the duplicate.
        QPointF lastCentre(-1, -1);
        QTRY_VERIFY(itemAtRest(item(*s, u"ocrCompareImport"_s), lastCentre));
        OcrViewsTest::ocrClick(*s, item(*s, u"ocrCompareImport"_s));
        QTRY_VERIFY(entry->duplicateDismissed());
        QTRY_VERIFY(!item(*s, u"ocrDuplicateWarning"_s));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
    }

    void writesTheTagsIntoTheDraft()
    {
        const auto tag = [](qint64 id, const QString& name) {
            Tag t;
            t.id = id;
            t.name = name;
            return t;
        };
        const Tag urgent = tag(9001, u"Urgent"_s);
        QmlScene* s = atVerification({ QVariantMap { { u"name"_s, u"hayoit.pdf"_s }, { u"bytes"_s, u"imprimerie hayoit 6"_s } } },
            [&](OcrSession* session) { session->files().constFirst()->setDraftTags({ QVariant::fromValue(urgent) }); });
        QTRY_VERIFY(item(*s, u"ocrCardTags"_s));
        auto* selection = item(*s, u"ocrCardTags"_s)->property("selection").value<TagSelection*>();
        QVERIFY(selection);
        OcrFileEntry* entry = sessionOf(*s)->files().constFirst();
        // The picker starts from the draft's tags...
        QCOMPARE(selection->count(), 1);
        QVERIFY(selection->contains(urgent.id));
        // ...and every change of it is the draft's.
        const Tag paid = tag(9002, u"Payé"_s);
        selection->toggle(paid);
        QCOMPARE(entry->draft()->tags.size(), 2);
        QCOMPARE(entry->draft()->tags.last().id, paid.id);
        selection->toggle(urgent);
        QCOMPARE(entry->draft()->tags.size(), 1);
        QCOMPARE(entry->draft()->tags.constFirst().id, paid.id);
    }
};

ORVANTIS_TEST_MAIN(TestOcrViews)
#include "tst_ocr_views.moc"
