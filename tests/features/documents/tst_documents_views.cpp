#include "answered_dialogs.h"
#include "answered_file_dialogs.h"
#include "app/app_services.h"
#include "app/router/app_router.h"
#include "await.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "features/documents/list/documents_bulk_state.h"
#include "features/documents/list/documents_list_state.h"
#include "features/documents/preview/document_preview_modal.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_menu.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace DocumentsViewsTest {

const QString kList = u"/api/mobile/documents"_s;

/** A list answer of n invoices, numbered and dated in order, half of them paid. */
QJsonObject invoices(int n)
{
    QJsonArray rows;
    for (int i = 1; i <= n; ++i) {
        rows.append(QJsonObject {
            { u"id"_s, 1000 + i },
            { u"document_number"_s, u"F-%1"_s.arg(i, 4, 10, QChar(u'0')) },
            { u"document_type_id"_s, 2 },
            { u"date"_s, QDate(2025, 1, 1).addDays(i).toString(Qt::ISODate) },
            { u"status"_s, i % 2 ? u"paid"_s : u"sent"_s },
            { u"total"_s, 100.0 + i },
            { u"remaining"_s, i % 2 ? 0.0 : 100.0 + i },
            { u"company"_s, u"Client %1"_s.arg(i) },
            { u"customer_id"_s, i },
        });
    }
    return QJsonObject { { u"data"_s, rows },
        { u"pagination"_s, QJsonObject { { u"total"_s, n }, { u"limit"_s, 1000 }, { u"offset"_s, 0 }, { u"has_more"_s, false } } } };
}

QByteArray pageScene(const QByteArray& type)
{
    // The application's language scope: a change of language retranslates the page as in the application.
    return "import QtQuick\nimport Orvantis.App\nimport Orvantis.Documents\nItem {\n    ZvI18nScope {}\n    DocumentsListPage {\n        objectName: "
           "\"page\"\n        anchors.fill: parent\n        "
           "typeSlug: \""
        + type + "\"\n    }\n}\n";
}

QStringList texts(QQuickItem* root, const QString& name)
{
    QStringList out;
    for (QQuickItem* item : findItems(root, name)) {
        if (item->isVisible())
            out.append(item->property("text").toString());
    }
    return out;
}

void click(QmlScene& s, QQuickItem* item)
{
    QVERIFY(item);
    QTest::mouseClick(&s.window(), Qt::LeftButton, {}, windowPoint(item));
}

/**
 * The invoices of invoices(n) with a crowded first row (the newest, shown first): an imported invoice paid by card with a
 * long number, an internal note, a VAT lock and a signature: the "À revoir" pill, the Stripe chip and three badges
 * after its number, and the seven action buttons of an imported invoice with a customer.
 */
QJsonObject crowdedInvoices(int n)
{
    QJsonObject answer = invoices(n);
    QJsonArray rows = answer.value(u"data"_s).toArray();
    QJsonObject crowded = rows.last().toObject();
    crowded.insert(u"document_number"_s, u"F-2026-000123"_s);
    crowded.insert(u"is_check"_s, 0);
    crowded.insert(u"payment_provider"_s, u"stripe"_s);
    crowded.insert(u"badges"_s, QJsonObject { { u"internal_note"_s, u"À rappeler"_s }, { u"vat_locked"_s, true }, { u"is_signed"_s, true } });
    rows.replace(rows.size() - 1, crowded);
    answer.insert(u"data"_s, rows);
    return answer;
}

/** Every item below root (root included) whose object name starts with the prefix, in tree order. */
QList<QQuickItem*> itemsNamedLike(QQuickItem* root, const QString& prefix)
{
    QList<QQuickItem*> out;
    if (!root)
        return out;
    if (root->objectName().startsWith(prefix))
        out.append(root);
    for (QQuickItem* child : root->childItems())
        out.append(itemsNamedLike(child, prefix));
    return out;
}

QRectF sceneBox(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace DocumentsViewsTest

/** The documents list page against the stand-in: table, phone cards, header, selection and the load states. */
class TestDocumentsViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    AnsweredOpenDialog* m_openDialog = nullptr; // the services' open dialog

    std::unique_ptr<QmlScene> open(const QByteArray& type, int width = 1280)
    {
        auto s = std::make_unique<QmlScene>(width, 900);
        if (!s->load(DocumentsViewsTest::pageScene(type)))
            qWarning() << s->errors();
        return s;
    }
    static DocumentsListPageState* stateOf(QmlScene& s) { return qobject_cast<DocumentsListPageState*>(s.find(u"documentsListPageState"_s)); }
    static void waitLoaded(QmlScene& s)
    {
        QVERIFY(stateOf(s));
        QTRY_VERIFY_WITH_TIMEOUT(stateOf(s)->ready() && !stateOf(s)->loading(), 10000);
    }

    /** The trash holds two invoices: F-0077 of Atelier Nord, deleted on 05/03/2026 14:20, and F-0078 of Léa Martin. */
    void serveTwoTrashed()
    {
        const QJsonArray trashed { QJsonObject { { u"id"_s, 77 }, { u"document_number"_s, u"F-0077"_s }, { u"company"_s, u"Atelier Nord"_s },
                                       { u"deleted_at"_s, u"2026-03-05T14:20:00"_s }, { u"total"_s, 50.0 }, { u"document_type_id"_s, 2 } },
            QJsonObject { { u"id"_s, 78 }, { u"document_number"_s, u"F-0078"_s }, { u"customer_name"_s, u"Léa Martin"_s }, { u"document_type_id"_s, 2 } } };
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/trash"_s, Fault::json(200, QJsonObject { { u"data"_s, trashed } }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        AppServicesOptions options = testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken());
        auto openDialog = std::make_unique<AnsweredOpenDialog>();
        m_openDialog = openDialog.get();
        options.openDialog = std::move(openDialog);
        m_services = std::make_unique<AppServices>(std::move(options));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
    }
    void cleanup() { m_backend.clearFaults(); }
    void cleanupTestCase() { m_services.reset(); }

    /** Each type loads into the table with its own columns, without a QML warning. */
    void loadsEachType_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("email");
        QTest::newRow("invoices") << QByteArray("invoices")
                                  << QStringList { u"N° FACTURE"_s, u"CLIENT"_s, u"DATE D'ÉMISSION"_s, u"DATE D'ÉCHÉANCE"_s, u"MONTANT"_s, u"STATUT"_s }
                                  << true;
        QTest::newRow("purchases") << QByteArray("purchases") << QStringList { u"N° ACHATS"_s, u"FOURNISSEUR"_s, u"DATE D'ÉMISSION"_s, u"MONTANT"_s, QString() }
                                   << false;
        QTest::newRow("estimates") << QByteArray("estimates") << QStringList { u"N° DEVIS"_s, u"CLIENT"_s, u"DATE D'ÉMISSION"_s, u"MONTANT"_s, QString() }
                                   << true;
        QTest::newRow("credit-notes") << QByteArray("credit-notes")
                                      << QStringList { u"N° NOTE DE CRÉDIT"_s, u"CLIENT"_s, u"DATE D'ÉMISSION"_s, u"MONTANT"_s, QString() } << true;
        QTest::newRow("receipts") << QByteArray("receipts")
                                  << QStringList { u"N° REÇU"_s, u"CLIENT"_s, u"DATE D'ÉMISSION"_s, u"DATE D'ÉCHÉANCE"_s, u"MONTANT"_s, u"STATUT"_s } << true;
        QTest::newRow("orders") << QByteArray("orders") << QStringList { u"N° COMMANDE"_s, u"CLIENT"_s, u"DATE D'ÉMISSION"_s, u"MONTANT"_s, QString() } << true;
    }
    void loadsEachType()
    {
        QFETCH(QByteArray, type);
        QFETCH(QStringList, titles);
        QFETCH(bool, email);
        WarningCollector warnings;
        auto s = open(type);
        waitLoaded(*s);
        QQuickItem* table = findItem(s->root(), u"documentsTable"_s);
        QVERIFY(table && table->isVisible());
        QCOMPARE(DocumentsViewsTest::texts(table, u"columnTitle"_s), titles);
        QTRY_VERIFY(!findItems(table, u"rowActions"_s).isEmpty());
        QQuickItem* actions = findItems(table, u"rowActions"_s).first();
        QCOMPARE(findItem(actions, u"actionEmail"_s)->isVisible(), email);
        QVERIFY(findItem(actions, u"actionMenuButton"_s)->isVisible());
        QVERIFY(findItem(s->root(), u"documentsPagination"_s)->isVisible());
        QTest::qWait(400);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /** A tap on a sortable title sorts by it ascending, a second tap flips it; the untitled status column of purchases does not sort. */
    void sortHeadersDriveTheState()
    {
        auto s = open("invoices");
        waitLoaded(*s);
        DocumentsListPageState* state = stateOf(*s);
        QCOMPARE(state->sortKey(), u"issue_date"_s);
        QQuickItem* table = findItem(s->root(), u"documentsTable"_s);
        const QList<QQuickItem*> areas = findItems(table, u"sortArea"_s);
        QCOMPARE(areas.size(), 6);
        DocumentsViewsTest::click(*s, areas[4]);
        QTRY_COMPARE(state->sortKey(), u"amount"_s);
        QVERIFY(state->sortAscending());
        DocumentsViewsTest::click(*s, areas[4]);
        QTRY_VERIFY(!state->sortAscending());

        auto p = open("purchases");
        waitLoaded(*p);
        QQuickItem* purchases = findItem(p->root(), u"documentsTable"_s);
        const QList<QQuickItem*> sortable = findItems(purchases, u"sortArea"_s);
        int visible = 0;
        for (QQuickItem* area : sortable)
            visible += area->isVisible() ? 1 : 0;
        QCOMPARE(visible, 4);
    }

    /** The pagination bar changes the page and the rows per page; the footer follows. */
    void pagingDrivesTheState()
    {
        m_backend.setFault(u"GET"_s, DocumentsViewsTest::kList, Fault::json(200, DocumentsViewsTest::invoices(60)));
        auto s = open("invoices");
        waitLoaded(*s);
        DocumentsListPageState* state = stateOf(*s);
        QVERIFY(state->total() > 25);
        QQuickItem* pagination = findItem(s->root(), u"documentsPagination"_s);
        QMetaObject::invokeMethod(pagination, "pageRequested", Q_ARG(int, 2));
        QTRY_COMPARE(state->page(), 2);
        const QString footer = findItem(s->root(), u"documentsFooter"_s)->property("text").toString();
        QVERIFY2(footer.startsWith(u"Affichage 26-%1 sur %2 Documents"_s.arg(qMin(50, state->total())).arg(state->total())), qPrintable(footer));
        QMetaObject::invokeMethod(pagination, "pageSizeRequested", Q_ARG(int, 50));
        QTRY_COMPARE(state->perPage(), 50);
        QCOMPARE(state->page(), 1);
    }

    /** Rows checked on two pages stay selected; the header's trigger counts them and opens its menu only with a selection. */
    void selectionAcrossPages()
    {
        m_backend.setFault(u"GET"_s, DocumentsViewsTest::kList, Fault::json(200, DocumentsViewsTest::invoices(60)));
        auto s = open("invoices");
        waitLoaded(*s);
        DocumentsListPageState* state = stateOf(*s);
        QQuickItem* trigger = findItem(s->root(), u"documentsBulkTrigger"_s);
        QCOMPARE(trigger->property("label").toString(), u"Actions groupées"_s);
        QVERIFY(trigger->property("disabled").toBool());
        QTRY_VERIFY(findItem(s->root(), u"rowCheckbox"_s));
        DocumentsViewsTest::click(*s, findItems(s->root(), u"rowCheckbox"_s).at(0));
        QTRY_COMPARE(state->selectionCount(), 1);
        state->setPage(2);
        QTRY_VERIFY(findItems(s->root(), u"rowCheckbox"_s).size() > 1);
        QTest::qWait(50);
        DocumentsViewsTest::click(*s, findItems(s->root(), u"rowCheckbox"_s).at(0));
        DocumentsViewsTest::click(*s, findItems(s->root(), u"rowCheckbox"_s).at(1));
        QTRY_COMPARE(state->selectionCount(), 3);
        QCOMPARE(trigger->property("label").toString(), u"Actions groupées (3)"_s);
        QVERIFY(!trigger->property("disabled").toBool());
        state->setPage(1);
        QTRY_COMPARE(state->page(), 1);
        QCOMPARE(state->selectionCount(), 3);
    }

    /** At 390 the page shows cards; a card's box selects without opening, the selection is the table's. */
    void phoneList()
    {
        WarningCollector warnings;
        auto s = open("invoices", 390);
        waitLoaded(*s);
        QQuickItem* list = findItem(s->root(), u"documentsMobileList"_s);
        QVERIFY(list && list->isVisible());
        QVERIFY(!findItem(s->root(), u"documentsTable"_s)->isVisible());
        QTRY_VERIFY(findItem(list, u"documentCard0"_s));
        QQuickItem* card = findItem(list, u"documentCard0"_s);
        QVERIFY(!findItem(card, u"cardParty"_s)->property("text").toString().isEmpty());
        QVERIFY(findItem(card, u"cardTotal"_s)->property("text").toString().endsWith(u" €"_s));
        QCOMPARE(findItems(list, u"cardCheckbox"_s).size(), stateOf(*s)->rows()->rowCount());
        QQuickItem* box = findItem(card, u"cardCheckbox"_s);
        // Scroll the card into view before tapping its box.
        QQuickItem* scroll = findItem(s->root(), u"documentsListScroll"_s);
        QQuickItem* content = qvariant_cast<QQuickItem*>(scroll->property("contentItem"));
        scroll->setProperty("contentY", card->mapToItem(content, QPointF(0, 0)).y() - 40);
        QTest::qWait(50);
        DocumentsViewsTest::click(*s, box);
        QTRY_COMPARE(stateOf(*s)->selectionCount(), 1);
        QTest::qWait(300);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /** A row's (or a card's) options menu gets its entries when it opens: the rows shown build none up front. */
    void rowMenusAreMadeWhenOpened_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("button");
        QTest::newRow("table") << 1280 << u"rowActions"_s << u"actionMenuButton"_s;
        QTest::newRow("phone cards") << 390 << u"documentCard0"_s << u"cardMenuButton"_s;
    }
    void rowMenusAreMadeWhenOpened()
    {
        QFETCH(int, width);
        QFETCH(QString, holder);
        QFETCH(QString, button);
        auto s = open("invoices", width);
        waitLoaded(*s);
        QTRY_VERIFY(findVisibleItem(s->root(), holder));
        QQuickItem* row = findVisibleItem(s->root(), holder);
        QVERIFY(row->findChildren<ZvMenuEntry*>().isEmpty());
        // (No overlay host here: the menu's request ends at once, its entries stay with the row.)
        QVERIFY(QMetaObject::invokeMethod(findItem(row, button), "clicked"));
        QVERIFY(!row->findChildren<ZvMenuEntry*>().isEmpty());
    }

    /**
     * An imported row's "Réviser le document" and its "À revoir" pill open the review drawer of that document; "Aperçu"
     * opens the preview with the panel the list gives for a row whose PDF cannot be shown.
     */
    void rowButtonsOpenTheReviewAndThePreview_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("layer");
        QTest::newRow("review button") << u"actionReview"_s << u"review"_s;
        QTest::newRow("review pill") << u"rowBadge_review"_s << u"review"_s;
        QTest::newRow("preview button") << u"actionPreview"_s << u"preview"_s;
    }
    void rowButtonsOpenTheReviewAndThePreview()
    {
        QFETCH(QString, control);
        QFETCH(QString, layer);
        QJsonObject answer = DocumentsViewsTest::invoices(3);
        QJsonArray rows = answer.value(u"data"_s).toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject imported = rows.at(i).toObject();
            imported.insert(u"is_check"_s, u"0"_s);
            rows.replace(i, imported);
        }
        answer.insert(u"data"_s, rows);
        m_backend.setFault(u"GET"_s, DocumentsViewsTest::kList, Fault::json(200, answer));
        AnsweredDialogs dialogs;
        QVERIFY(dialogs.attach());
        const auto detach = qScopeGuard([&] { dialogs.detach(); });
        auto s = open("invoices");
        waitLoaded(*s);
        // The newest first: the first row is the third invoice.
        QTRY_VERIFY(findVisibleItem(s->root(), u"row0"_s));
        QQuickItem* row = findVisibleItem(s->root(), u"row0"_s);
        QQuickItem* pressed = findVisibleItem(row, control);
        QVERIFY(pressed);
        const QString before = m_services->router().path();
        DocumentsViewsTest::click(*s, pressed);
        QTRY_COMPARE(dialogs.opened, 1);
        // The press was the control's alone: the row under it did not open the document.
        QCOMPARE(m_services->router().path(), before);
        if (layer == u"review"_s) {
            QCOMPARE(dialogs.modalProperties.value(u"documentId"_s).toLongLong(), 1003);
            QCOMPARE(dialogs.modalProperties.value(u"typeSlug"_s).toString(), u"invoices"_s);
            return;
        }
        auto* preview = qobject_cast<DocumentPreviewModalState*>(dialogs.modalProperties.value(u"modalState"_s).value<QObject*>());
        QVERIFY(preview);
        QCOMPARE(preview->number(), u"F-0003"_s);
        QVERIFY(preview->fallback());
        QCOMPARE(preview->fallbackProperties().value(u"singular"_s).toString(), u"Facture"_s);
        // The panel itself: the type, the number, the party, the date and the total.
        std::unique_ptr<QObject> panel(preview->fallback()->createWithInitialProperties(preview->fallbackProperties()));
        QVERIFY2(panel, qPrintable(preview->fallback()->errorString()));
        QCOMPARE(findItem(qobject_cast<QQuickItem*>(panel.get()), u"fallbackType"_s)->property("text").toString(), u"FACTURE"_s);
        QCOMPARE(findItem(qobject_cast<QQuickItem*>(panel.get()), u"fallbackNumber"_s)->property("text").toString(), u"F-0003"_s);
        QCOMPARE(findItem(qobject_cast<QQuickItem*>(panel.get()), u"fallbackParty"_s)->property("text").toString(), u"Client 3"_s);
        QCOMPARE(findItem(qobject_cast<QQuickItem*>(panel.get()), u"fallbackDates"_s)->property("text").toString(), u"Émis le 04-01-2025"_s);
        QVERIFY(findItem(qobject_cast<QQuickItem*>(panel.get()), u"fallbackTotal"_s)->property("text").toString().startsWith(u"Total TTC 103"_s));
    }

    /**
     * A crowded row keeps to its columns at a desktop and a tablet width: the number gives way to the "À revoir" pill,
     * the Stripe chip and the badges after it, which stay inside the number's column (none over the party's avatar, the
     * pill whole), and the seven buttons of an imported invoice stay inside the actions column, its menu included.
     */
    void crowdedRowKeepsToItsColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop 1280") << 1280;
        QTest::newRow("tablet 900") << 900;
    }
    void crowdedRowKeepsToItsColumns()
    {
        using namespace DocumentsViewsTest;
        QFETCH(int, width);
        m_backend.setFault(u"GET"_s, kList, Fault::json(200, crowdedInvoices(3)));
        auto s = open("invoices", width);
        waitLoaded(*s);
        QTRY_VERIFY(findVisibleItem(s->root(), u"rowBadge_review"_s));
        layOut(s->window());
        QQuickItem* row = findVisibleItem(s->root(), u"row0"_s);
        QVERIFY(row && findVisibleItem(row, u"rowBadge_review"_s));
        const QRectF numberColumn = sceneBox(findItem(row, u"cell0"_s));
        const QRectF party = sceneBox(findItem(row, u"partyCell"_s));
        QList<QQuickItem*> firstLine = itemsNamedLike(row, u"rowBadge_"_s);
        QCOMPARE(firstLine.size(), 4);
        firstLine << findVisibleItem(row, u"stripeChip"_s) << findVisibleItem(row, u"documentNumber"_s);
        for (QQuickItem* item : firstLine) {
            QVERIFY(item && item->isVisible());
            const QRectF box = sceneBox(item);
            QVERIFY2(box.left() >= numberColumn.left() && box.right() <= numberColumn.right() && box.right() <= party.left(),
                qPrintable(u"%1 spans %2 to %3: the number's column ends at %4, the party starts at %5"_s.arg(item->objectName())
                               .arg(box.left())
                               .arg(box.right())
                               .arg(numberColumn.right())
                               .arg(party.left())));
        }
        QQuickItem* actionsColumn = nullptr;
        for (QQuickItem* cell : findItems(row, u"rowActions"_s)) {
            if (cell->inherits("ZvTableCell"))
                actionsColumn = cell;
        }
        QVERIFY(actionsColumn);
        const QRectF actions = sceneBox(actionsColumn);
        for (const QString& name :
            { u"actionReview"_s, u"actionEmail"_s, u"actionPreview"_s, u"actionDownload"_s, u"actionSubmit"_s, u"actionPeppol"_s, u"actionMenuButton"_s }) {
            QQuickItem* button = findVisibleItem(row, name);
            QVERIFY2(button, qPrintable(name));
            const QRectF box = sceneBox(button);
            QVERIFY2(box.left() >= actions.left() && box.right() <= actions.right(),
                qPrintable(
                    u"%1 spans %2 to %3 of the actions' %4 to %5"_s.arg(name).arg(box.left()).arg(box.right()).arg(actions.left()).arg(actions.right())));
        }
    }

    /**
     * A table narrower than its columns (a 1280 window less the sidebar) keeps an invoice's two dates and scrolls
     * sideways; its titles follow the language.
     */
    void narrowTableScrollsAndFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("fr") << u"fr"_s << QStringList { u"DATE D'ÉMISSION"_s, u"DATE D'ÉCHÉANCE"_s, u"MONTANT"_s, u"STATUT"_s };
        QTest::newRow("en") << u"en"_s << QStringList { u"ISSUE DATE"_s, u"DUE DATE"_s, u"AMOUNT"_s, u"STATUS"_s };
        QTest::newRow("nl") << u"nl"_s << QStringList { u"UITGIFTEDATUM"_s, u"VERVALDATUM"_s, u"BEDRAG"_s, u"STATUS"_s };
    }
    void narrowTableScrollsAndFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        auto s = open("invoices", 1000);
        waitLoaded(*s);
        await(ZvI18n::instance()->setLanguage(language));
        QQuickItem* table = findItem(s->root(), u"documentsTable"_s);
        QTRY_COMPARE(DocumentsViewsTest::texts(table, u"columnTitle"_s).mid(2), titles);
        QQuickItem* scroll = findItem(table, u"horizontalScroll"_s);
        QVERIFY(scroll);
        QVERIFY2(scroll->property("contentWidth").toReal() > scroll->width(),
            qPrintable(u"%1 of columns in %2"_s.arg(scroll->property("contentWidth").toReal()).arg(scroll->width())));
    }

    /**
     * The window's width changed through every layout (desktop, tablet, phone and back) over crowded rows: no warning,
     * no badge reading a parent it has lost while the rows are handed on again.
     */
    void widthChangesLeaveNoWarning()
    {
        m_backend.setFault(u"GET"_s, DocumentsViewsTest::kList, Fault::json(200, DocumentsViewsTest::crowdedInvoices(30)));
        WarningCollector warnings;
        auto s = open("invoices");
        waitLoaded(*s);
        QTRY_VERIFY(findVisibleItem(s->root(), u"rowBadge_review"_s));
        for (const int width : { 1100, 900, 780, 390, 820, 1280, 700, 1280 }) {
            s->window().resize(width, s->window().height());
            s->root()->setWidth(width);
            layOut(s->window());
            QTRY_VERIFY(findVisibleItem(s->root(), width >= 768 ? u"documentsTable"_s : u"documentsMobileList"_s));
            (void)s->grab();
            // The cells the table no longer shows go now, as the event loop would take them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The rows handed on to other records: the crowded row's badges leave the row that showed them.
            stateOf(*s)->setSort(u"amount"_s, width % 2 == 0);
            layOut(s->window());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /**
     * The key figures in the trash view tell of the trash: its count beside its own total, no VAT and no amount excluding
     * VAT (the trash carries none) and no overdue badge, never the list's sums beside the trash's count.
     */
    void trashFiguresAreTheTrashs()
    {
        serveTwoTrashed();
        auto s = open("invoices");
        waitLoaded(*s);
        QTRY_VERIFY(findVisibleItem(s->root(), u"kpiRevenue"_s));
        QVERIFY(stateOf(*s)->ttcSum() > 50);
        stateOf(*s)->setTrash(true);
        QTRY_COMPARE(stateOf(*s)->trashed().size(), 2);
        QTRY_VERIFY(findVisibleItem(s->root(), u"kpiRevenue"_s));
        QQuickItem* revenue = findVisibleItem(s->root(), u"kpiRevenue"_s);
        QTRY_COMPARE(revenue->property("numericValue").toDouble(), 50.0);
        QCOMPARE(revenue->property("subtitle").toString(), u"Indisponible"_s);
        QQuickItem* vat = findVisibleItem(s->root(), u"kpiVat"_s);
        QCOMPARE(vat->property("valueText").toString(), u"—"_s);
        QQuickItem* count = findVisibleItem(s->root(), u"kpiCount"_s);
        QCOMPARE(count->property("numericValue").toInt(), 2);
        QCOMPARE(count->property("alert").toString(), QString());
        // Back from the trash, the list's figures again.
        stateOf(*s)->setTrash(false);
        QTRY_COMPARE(findVisibleItem(s->root(), u"kpiRevenue"_s)->property("numericValue").toDouble(), stateOf(*s)->ttcSum());
    }

    /** The trash on a phone: one card per trashed document with its number, party and deletion time, and "Restaurer". */
    void phoneTrashCards()
    {
        serveTwoTrashed();
        AnsweredDialogs dialogs;
        QVERIFY(dialogs.attach());
        const auto detach = qScopeGuard([&] { dialogs.detach(); });
        dialogs.answer = true;
        WarningCollector warnings;
        auto s = open("invoices", 390);
        waitLoaded(*s);
        stateOf(*s)->setTrash(true);
        QTRY_VERIFY(findVisibleItem(s->root(), u"trashCard1"_s));
        QVERIFY(!findVisibleItem(s->root(), u"documentsTrashTable"_s));
        QQuickItem* card = findVisibleItem(s->root(), u"trashCard0"_s);
        QCOMPARE(findItem(card, u"trashCardNumber"_s)->property("text").toString(), u"F-0077"_s);
        QCOMPARE(findItem(card, u"trashCardParty"_s)->property("text").toString(), u"Atelier Nord"_s);
        QCOMPARE(findItem(card, u"trashCardDeletedAt"_s)->property("text").toString(), u"Supprimé le 05/03/2026 14:20"_s);
        QCOMPARE(findItem(findVisibleItem(s->root(), u"trashCard1"_s), u"trashCardParty"_s)->property("text").toString(), u"Léa Martin"_s);
        // "Restaurer" is on screen, inside the card.
        QQuickItem* restore = findItem(card, u"trashCardRestore"_s);
        QVERIFY(restore && restore->isVisible());
        const QRectF box = restore->mapRectToScene(QRectF(0, 0, restore->width(), restore->height()));
        QVERIFY2(box.left() >= 0 && box.right() <= 390, qPrintable(u"%1 to %2"_s.arg(box.left()).arg(box.right())));
        m_backend.clearRequests();
        QVERIFY(QMetaObject::invokeMethod(restore, "clicked"));
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents/77/restore"_s).size(), 1);
        QTRY_VERIFY(dialogs.opened >= 1);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /** The trash's bulk operations act on the selected trashed documents, as its menu's "Restaurer" runs them. */
    void trashBulkRestoreSendsEachSelected()
    {
        serveTwoTrashed();
        AnsweredDialogs dialogs;
        QVERIFY(dialogs.attach());
        const auto detach = qScopeGuard([&] { dialogs.detach(); });
        dialogs.answer = true;
        WarningCollector warnings;
        auto s = open("invoices");
        waitLoaded(*s);
        stateOf(*s)->setTrash(true);
        QTRY_COMPARE(stateOf(*s)->trashed().size(), 2);
        stateOf(*s)->setRowSelected(77, true);
        stateOf(*s)->setRowSelected(78, true);
        const QObject* bulkState = s->root()->findChild<QObject*>(u"documentsBulkState"_s);
        QVERIFY(bulkState && bulkState->parent());
        m_backend.clearRequests();
        QVERIFY(QMetaObject::invokeMethod(bulkState->parent(), "run", Q_ARG(QVariant, u"restore"_s), Q_ARG(QVariant, QVariantList {})));
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents/77/restore"_s).size(), 1);
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents/78/restore"_s).size(), 1);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /** The error card replaces the body and hides the pagination; "Réessayer" loads again. */
    void errorAndRetry()
    {
        m_backend.setFault(u"GET"_s, DocumentsViewsTest::kList, Fault::json(500, QJsonObject { { u"message"_s, u"Serveur indisponible"_s } }));
        auto s = open("invoices");
        waitLoaded(*s);
        QQuickItem* error = findItem(s->root(), u"documentsError"_s);
        QTRY_VERIFY(error->isVisible());
        QVERIFY(!findItem(s->root(), u"documentsPaginationCard"_s)->isVisible());
        QVERIFY(!findItem(s->root(), u"documentsTable"_s)->isVisible());
        m_backend.clearFaults();
        DocumentsViewsTest::click(*s, findItem(error, u"documentsRetry"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!error->isVisible() && stateOf(*s)->total() > 0, 10000);
        QVERIFY(findItem(s->root(), u"documentsTable"_s)->isVisible());
    }

    /** While the first load runs the table shows its placeholders and the strip its skeletons; a search that matches nothing shows the filtered empty state. */
    void loadingAndEmpty()
    {
        m_backend.setFault(u"GET"_s, DocumentsViewsTest::kList, Fault::delay(800));
        auto s = open("invoices");
        QVERIFY(stateOf(*s));
        QTRY_VERIFY(findItem(s->root(), u"placeholderRows"_s) && findItem(s->root(), u"placeholderRows"_s)->isVisible());
        QVERIFY(findVisibleItem(s->root(), u"kpiSkeleton"_s));
        m_backend.clearFaults();
        waitLoaded(*s);
        QTRY_VERIFY(findVisibleItem(s->root(), u"kpiRevenue"_s));

        stateOf(*s)->setSearch(u"zzzz-nothing-matches"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!stateOf(*s)->loading() && stateOf(*s)->total() == 0, 10000);
        QTRY_VERIFY(findVisibleItem(s->root(), u"documentsEmpty"_s));
        QCOMPARE(findVisibleItem(s->root(), u"documentsEmpty"_s)->property("message").toString(), u"Aucun document ne correspond à vos critères."_s);
        QVERIFY(!findItem(s->root(), u"documentsPaginationCard"_s)->isVisible());
    }
    /** "Scanner" sends the chosen file for reading under the page's busy overlay, then reloads the list. */
    void scanButtonUploadsTheFile()
    {
        auto s = open("invoices");
        waitLoaded(*s);
        auto* bulk = qobject_cast<DocumentsBulkState*>(s->find(u"documentsBulkState"_s));
        QVERIFY(bulk);
        AnsweredOpenDialog& dialog = *m_openDialog;
        dialog.answer = m_dir.filePath(u"ticket.png"_s);
        QFile file(dialog.answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PNG bytes");
        file.close();
        QQuickItem* overlay = findItem(s->root(), u"documentsBusy"_s);
        QVERIFY(overlay && !overlay->isVisible());
        QSignalSpy overlayShown(overlay, &QQuickItem::visibleChanged);
        QObject toastHost; // the scene has no overlay host: toasts are kept for this test only
        ZvToasts::instance()->attachHost(&toastHost);
        m_backend.clearRequests();
        const ToastsSince toasts;
        DocumentsViewsTest::click(*s, findItem(s->root(), u"documentsScan"_s));
        QTRY_COMPARE_WITH_TIMEOUT(toasts.count(), 1, 10000);
        QCOMPARE(toasts.last().message, u"Fichier envoyé : sa lecture est en attente, le document apparaîtra une fois lu."_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/ocr/upload"_s).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!m_backend.requestsTo(u"GET"_s, DocumentsViewsTest::kList).isEmpty(), 10000);
        QCOMPARE(overlayShown.size(), 2); // shown for the upload, then hidden
        QVERIFY(!overlay->isVisible());
        dialog.answer.clear();
        ZvToasts::instance()->detachHost(&toastHost);
    }
    /**
     * The list's and the editor's small pressable parts are reached with Tab, show the focus ring and are pressed with
     * Space; a part with nothing to do (an inactive Peppol button, a plain badge) is no stop, and the product picker's
     * rows stay off the Tab order: its field keeps the focus.
     */
    void smallPartsTakeTheKeyboard_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("hits");
        const QByteArray sourceTabs = "DocumentsSourceTabs { tabs: [{ key: \"all\", label: \"Tous\", icon: \"fa-solid fa-list\", active: true, count: 3 }, "
                                      "{ key: \"stripe\", label: \"Stripe\", icon: \"fa-solid fa-credit-card\", active: false, count: 1 }]; "
                                      "onChosen: root.hits++ }";
        QTest::newRow("trash link") << QByteArray("DocumentsTrashLink { onToggled: root.hits++ }") << 1 << 1;
        QTest::newRow("filter chip's close") << QByteArray("DocumentsChip { label: \"2025\"; onRemoved: root.hits++ }") << 1 << 1;
        QTest::newRow("source tab") << sourceTabs << 2 << 1;
        QTest::newRow("the active source tab") << sourceTabs << 1 << 0;
        QTest::newRow("review pill") << QByteArray(
            "DocumentsListBadge { badge: ({ kind: \"review\", pill: true, icon: \"fa-solid fa-eye\" }); onTapped: root.hits++ }")
                                     << 1 << 1;
        QTest::newRow("plain badge") << QByteArray("DocumentsListBadge { badge: ({ kind: \"sent\", icon: \"fa-solid fa-eye\" }); onTapped: root.hits++ }") << 1
                                     << 0;
        QTest::newRow("lines mode, advanced") << QByteArray("DocumentFormLinesModeSwitch { onChanged: (advanced) => { if (advanced) root.hits++; } }") << 2
                                              << 1;
        QTest::newRow("peppol button") << QByteArray("PeppolActionButton { onClicked: root.hits++ }") << 1 << 1;
        QTest::newRow("inactive peppol button") << QByteArray("PeppolActionButton { active: false; onClicked: root.hits++ }") << 1 << 0;
        QTest::newRow("product picker row") << QByteArray(
            "DocumentProductPickerRow { width: 300; row: ({ kind: \"free\", label: \"Produit libre\", query: \"x\" }); "
            "onActivated: root.hits++ }") << 1
                                            << 0;
    }
    void smallPartsTakeTheKeyboard()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, tabs);
        QFETCH(int, hits);
        QmlScene s(600, 200);
        QVERIFY2(s.load("import QtQuick\nimport Orvantis.Documents\nItem {\n    id: root\n    property int hits: 0\n    " + control + "\n}\n"),
            qPrintable(s.errors().join(u'\n')));
        QVERIFY(s.activate());
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(&s.window(), Qt::Key_Tab);
        QQuickItem* focused = s.window().activeFocusItem();
        if (hits > 0) {
            QVERIFY(focused && focused->inherits("ZvHover"));
            QVERIFY(focused->property("focusShown").toBool());
        }
        QTest::keyClick(&s.window(), Qt::Key_Space);
        QCOMPARE(s.root()->property("hits").toInt(), hits);
    }
};

ORVANTIS_TEST_MAIN(TestDocumentsViews)
#include "tst_documents_views.moc"
