#include "app/app_services.h"
#include "app/router/app_router.h"
#include "core/app_session.h"
#include "features/documents/editor/document_form_controller.h"
#include "features/documents/editor/document_lines_model.h"
#include "features/documents/editor/line_draft.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace editor_e2e {

const QByteArray appScene = "import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n";

QString newestToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

QJsonObject jsonOf(const RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

void pressButton(QQuickItem* button)
{
    QVERIFY(button);
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

/** The rows of the lines card, in their order on screen. */
QList<QQuickItem*> lineRows(QQuickItem* root)
{
    QList<QQuickItem*> rows;
    for (QQuickItem* row : findItems(root, u"lineRow"_s)) {
        if (row->isVisible() && row->property("line").value<LineDraft*>())
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->property("index").toInt() < b->property("index").toInt(); });
    return rows;
}

QQuickItem* editorOf(QQuickItem* root, const QString& field)
{
    QQuickItem* item = findVisibleItem(root, field);
    return item ? findItem(item, u"textFieldEditor"_s) : nullptr;
}

/** An amount's text without its spaces and currency sign: "2807,20". */
QString figuresOf(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.isDigit() || c == u',' || c == u'-')
            out.append(c);
    }
    return out;
}

QString errorOf(QQuickItem* root, const QString& field)
{
    QQuickItem* item = findVisibleItem(root, field);
    return item ? item->property("errorText").toString() : u"<none>"_s;
}

} // namespace editor_e2e

/**
 * The whole document editor in the application against the stand-in, driven through its screens: a new invoice with a
 * party created in the modal and a typed line, an edit, a copy, the backend's field errors under their field and line,
 * and the draft that survives closing the editor.
 */
class TestDocumentEditorE2e : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] QString path() const { return QUrl(m_services->router().location()).path(); }
    [[nodiscard]] QQuickItem* page() const { return findVisibleItem(m_scene->root(), u"documentFormPage"_s); }
    [[nodiscard]] DocumentFormController* form() const
    {
        QQuickItem* item = page();
        return item ? item->findChild<DocumentFormController*>(u"documentFormController"_s) : nullptr;
    }
    [[nodiscard]] QQuickItem* shown(const QString& name) const { return findVisibleItem(m_scene->root(), name); }

    void open(const QString& location)
    {
        m_services->router().go(u"/dashboard"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!page(), 5000);
        m_services->router().go(location);
        QTRY_VERIFY_WITH_TIMEOUT(form() && !form()->loading(), 10000);
        // The stand-in's user has terms to accept: the sheet that asks covers the page, whose keys it holds meanwhile.
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QTRY_VERIFY_WITH_TIMEOUT(!editor_e2e::lineRows(m_scene->root()).isEmpty(), 5000);
    }
    /** A new invoice without any draft of an earlier test. */
    void openFreshInvoice()
    {
        open(u"/documents/invoices/create"_s);
        if (form()->draftRestored()) {
            form()->discardDraft();
            open(u"/documents/invoices/create"_s);
        }
        QVERIFY(!form()->draftRestored());
    }
    /** Replaces a field's text by typing into it. */
    void typeInto(QQuickItem* editor, const QString& text)
    {
        QVERIFY(editor);
        editor->forceActiveFocus();
        QTRY_VERIFY(editor->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&m_scene->window(), Qt::Key_Backspace);
        for (const QChar c : text) // ASCII text, one key at a time
            QTest::keyClick(&m_scene->window(), char(c.toLatin1()));
    }
    /** Types a product line's title (closing the picker's list), quantity and unit price. */
    void typeLine(QQuickItem* row, const QString& title, const QString& quantity, const QString& price)
    {
        typeInto(editor_e2e::editorOf(row, u"productPickerField"_s), title);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        typeInto(editor_e2e::editorOf(row, u"lineQuantityField"_s), quantity);
        typeInto(editor_e2e::editorOf(row, u"linePriceField"_s), price);
    }
    void save()
    {
        m_backend.clearRequests();
        editor_e2e::pressButton(shown(u"documentFormSave"_s));
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        m_scene = std::make_unique<QmlScene>(1280, 1000);
        QVERIFY2(m_scene->load(editor_e2e::appScene), qPrintable(m_scene->errors().join(u'\n')));
        m_scene->window().show();
        m_scene->window().requestActivate();
        QTRY_VERIFY(m_scene->window().isActive() || QGuiApplication::platformName() == "offscreen"_L1);
    }
    void cleanup() { m_backend.clearFaults(); }
    void cleanupTestCase()
    {
        m_scene.reset();
        m_services.reset();
    }

    // A new invoice made on screen: a customer created in the modal, a typed line, the totals following, the save, and
    // the document's page after it. A saved document leaves no draft behind.
    void createInvoice()
    {
        openFreshInvoice();
        editor_e2e::pressButton(shown(u"documentFormCreateParty"_s));
        QTRY_VERIFY_WITH_TIMEOUT(shown(u"partyCreate"_s), 5000);
        typeInto(editor_e2e::editorOf(m_scene->root(), u"partyCompanyField"_s), u"Menuiserie Lambot"_s);
        editor_e2e::pressButton(shown(u"partyCreate"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(u"partyCreate"_s), 5000);
        QTRY_VERIFY(form()->party().has_value());
        QCOMPARE(form()->party()->label, u"Menuiserie Lambot"_s);
        const qint64 customerId = form()->party()->id;

        const QList<QQuickItem*> rows = editor_e2e::lineRows(m_scene->root());
        QCOMPARE(rows.size(), 1);
        typeLine(rows.first(), u"Pose de parquet"_s, u"3"_s, u"45,50"_s);
        // 3 × 45,50 = 136,50 HT; 21 % VAT 28,67; 165,17 TTC.
        QTRY_COMPARE(editor_e2e::figuresOf(shown(u"documentFormGrandTotalAmount"_s)->property("text").toString()), u"165,17"_s);

        save();
        QTRY_VERIFY_WITH_TIMEOUT(QRegularExpression(u"^/documents/invoices/\\d+$"_s).match(path()).hasMatch(), 10000);
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = editor_e2e::jsonOf(posts.first());
        QCOMPARE(body.value(u"customer_id"_s).toInteger(), customerId);
        const QJsonArray lines = body.value(u"lines"_s).isArray() ? body.value(u"lines"_s).toArray() : body.value(u"items"_s).toArray();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(QJsonDocument(lines.first().toObject()).toJson().contains("Pose de parquet"), QJsonDocument(lines.first().toObject()).toJson().constData());
        QCOMPARE(editor_e2e::newestToast(), u"Enregistré"_s);

        open(u"/documents/invoices/create"_s);
        QVERIFY(!form()->draftRestored());
        QVERIFY(!shown(u"documentFormDraftBanner"_s));
    }

    // An edit shows the document's lines; a changed quantity is sent with an update of that document.
    void editInvoice()
    {
        open(u"/documents/invoices/10/edit"_s);
        QCOMPARE(form()->mode(), u"edit"_s);
        QList<QQuickItem*> rows = editor_e2e::lineRows(m_scene->root());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(findVisibleItem(rows.first(), u"productPickerField"_s)->property("text").toString(), u"Création de logo"_s);
        typeInto(editor_e2e::editorOf(rows.first(), u"lineQuantityField"_s), u"2"_s);
        // 2 × 850 + 620 = 2 320 HT, 2 807,20 TTC.
        QTRY_COMPARE(editor_e2e::figuresOf(shown(u"documentFormGrandTotalAmount"_s)->property("text").toString()), u"2807,20"_s);
        save();
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/documents/invoices/10"_s, 10000);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s).isEmpty());
        const QList<RecordedRequest> puts = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/documents/10"_s);
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = editor_e2e::jsonOf(puts.first());
        const QJsonArray lines = body.value(u"lines"_s).isArray() ? body.value(u"lines"_s).toArray() : body.value(u"items"_s).toArray();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first().toObject().value(u"quantity"_s).toVariant().toDouble(), 2.0);
    }

    // A description formatted in the rich text editor (commands only, no typing) is saved in the kit's HTML and reopens
    // unchanged, its bold and its list kept.
    void formattedDescriptionKeepsItsHtml()
    {
        open(u"/documents/invoices/10/edit"_s);
        QList<QQuickItem*> rows = editor_e2e::lineRows(m_scene->root());
        QVERIFY(!rows.isEmpty());
        auto* line = rows.first()->property("line").value<LineDraft*>();
        QVERIFY(line);
        ZvRichTextController* rich = line->descriptionEditor();
        rich->setHtml(u"<div>Pose soign\u00e9e</div><div>Bois massif</div>"_s);
        rich->setSelection(0, 4);
        rich->toggle(ZvRichTextController::Bold);
        rich->setSelection(14, 14);
        rich->toggleList(u"ul"_s);
        const QString expected = u"<div><b>Pose</b> soign\u00e9e</div><ul><li>Bois massif</li></ul>"_s;
        QCOMPARE(line->descriptionHtml(), expected);
        QCOMPARE(line->descriptionPlainText(), u"Pose soign\u00e9e\nBois massif"_s);
        save();
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/documents/invoices/10"_s, 10000);

        open(u"/documents/invoices/10/edit"_s);
        rows = editor_e2e::lineRows(m_scene->root());
        line = rows.first()->property("line").value<LineDraft*>();
        QVERIFY(line);
        QTRY_COMPARE_WITH_TIMEOUT(line->descriptionHtml(), expected, 5000);
        QCOMPARE(line->descriptionEditor()->text(), u"Pose soign\u00e9e\n\u2022 Bois massif"_s);
        QCOMPARE(line->descriptionEditor()->html(), expected);
    }

    // A copy opens the new-document editor with the source's lines and saves a new document; the type's pending draft
    // is neither overwritten nor cleared by it.
    void duplicateInvoice()
    {
        openFreshInvoice();
        typeInto(editor_e2e::editorOf(m_scene->root(), u"documentFormObject"_s), u"Devis cuisine en cours"_s);
        form()->flushDraft();

        open(u"/documents/invoices/create?source=10"_s);
        QCOMPARE(form()->mode(), u"duplicate"_s);
        QVERIFY(!form()->draftRestored());
        const QList<QQuickItem*> rows = editor_e2e::lineRows(m_scene->root());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(findVisibleItem(rows.at(1), u"productPickerField"_s)->property("text").toString(), u"Atelier d'identité visuelle"_s);
        QVERIFY(form()->party().has_value());
        save();
        QTRY_VERIFY_WITH_TIMEOUT(QRegularExpression(u"^/documents/invoices/\\d+$"_s).match(path()).hasMatch(), 10000);
        QVERIFY(path() != u"/documents/invoices/10"_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s).size(), 1);
        QVERIFY(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/documents/10"_s).isEmpty());

        open(u"/documents/invoices/create"_s);
        QVERIFY(form()->draftRestored());
        QCOMPARE(form()->object(), u"Devis cuisine en cours"_s);
        form()->discardDraft();
    }

    // The party select's search box asks the backend for parties past the first ones loaded, once the user paused.
    void partySearchAsksTheBackend()
    {
        openFreshInvoice();
        m_backend.clearRequests();
        QVERIFY(QMetaObject::invokeMethod(shown(u"documentFormParty"_s), "openMenu"));
        QTRY_VERIFY(shown(u"selectSearch"_s));
        typeInto(editor_e2e::editorOf(m_scene->root(), u"selectSearch"_s), u"Lemaire"_s);
        const auto searched = [this] {
            const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, u"/api/mobile/customers"_s);
            return std::any_of(sent.cbegin(), sent.cend(), [](const RecordedRequest& request) { return request.queryValue(u"search") == "Lemaire"_L1; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(searched(), 3000);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
    }

    // The backend's 422 answer: the party's message under the party select and a line's message under that line's
    // field (the backend counts the lines it was sent); the editor stays open.
    void fieldErrorsShownWhereTheyBelong()
    {
        openFreshInvoice();
        QVERIFY(QMetaObject::invokeMethod(
            shown(u"documentFormParty"_s), "changed", Q_ARG(QVariant, form()->property("parties").toList().first().value<PartyOption>().id)));
        QTRY_VERIFY(form()->party().has_value());
        typeLine(editor_e2e::lineRows(m_scene->root()).first(), u"Conseil"_s, u"1"_s, u"80"_s);
        editor_e2e::pressButton(shown(u"linesAddProduct"_s));
        QTRY_COMPARE(editor_e2e::lineRows(m_scene->root()).size(), 2);
        typeLine(editor_e2e::lineRows(m_scene->root()).at(1), u"Transport"_s, u"2"_s, u"35"_s);
        m_backend.setFault(u"POST"_s, u"/api/mobile/documents"_s,
            Fault::json(422,
                QJsonObject { { u"message"_s, u"Les données sont invalides."_s },
                    { u"errors"_s,
                        QJsonObject { { u"customer_id"_s, QJsonArray { u"Ce client est archivé."_s } },
                            { u"items.1.sale_price"_s, QJsonArray { u"Le prix dépasse la limite."_s } } } } }));
        save();
        QTRY_COMPARE_WITH_TIMEOUT(editor_e2e::newestToast(), u"Les données sont invalides."_s, 10000);
        QCOMPARE(path(), u"/documents/invoices/create"_s);
        QTRY_COMPARE(shown(u"documentFormParty"_s)->property("errorText").toString(), u"Ce client est archivé."_s);
        const QList<QQuickItem*> rows = editor_e2e::lineRows(m_scene->root());
        QTRY_COMPARE(editor_e2e::errorOf(rows.at(1), u"linePriceField"_s), u"Le prix dépasse la limite."_s);
        QCOMPARE(editor_e2e::errorOf(rows.at(0), u"linePriceField"_s), QString());
        QCOMPARE(editor_e2e::errorOf(rows.at(1), u"lineQuantityField"_s), QString());
        form()->discardDraft();
    }

    // What was typed in a new document comes back after the editor was closed: the banner, the party and the line.
    void draftRestoredAfterClosing()
    {
        openFreshInvoice();
        const PartyOption party = form()->property("parties").toList().at(1).value<PartyOption>();
        QVERIFY(QMetaObject::invokeMethod(shown(u"documentFormParty"_s), "changed", Q_ARG(QVariant, party.id)));
        typeLine(editor_e2e::lineRows(m_scene->root()).first(), u"Entretien annuel"_s, u"1"_s, u"120"_s);
        QTRY_VERIFY(form()->dirty());

        // Closing the editor (another page) keeps the draft; opening a new invoice brings it back.
        open(u"/documents/invoices/create"_s);
        QVERIFY(form()->draftRestored());
        QTRY_VERIFY(shown(u"documentFormDraftBanner"_s));
        QCOMPARE(form()->partyId(), std::optional<qint64>(party.id));
        const QList<QQuickItem*> rows = editor_e2e::lineRows(m_scene->root());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(findVisibleItem(rows.first(), u"productPickerField"_s)->property("text").toString(), u"Entretien annuel"_s);
        QTRY_COMPARE(editor_e2e::figuresOf(shown(u"documentFormGrandTotalAmount"_s)->property("text").toString()), u"145,20"_s);
        form()->discardDraft();
    }
};

ORVANTIS_TEST_MAIN(TestDocumentEditorE2e)
#include "tst_document_editor_e2e.moc"
#include "ui/components/overlays/zv_overlays.h"
