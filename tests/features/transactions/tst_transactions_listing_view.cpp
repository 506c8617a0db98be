// The transactions listing as drawn against the stand-in: the treasury pill below 1536 px (its tap stacks the
// badges in a popover that an account's badge closes), the badges in a row from 1536 px, a source badge and a
// payment type cell on every row once the rows have entered, the attachment cell's document piece and chips, and the
// reason's card.

#include "app/app_services.h"
#include "core/app_session.h"
#include "features/transactions/transactions_listing_state.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFont>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Loads QML into a real window scene and checks the drawn items, looked up by their object names.
// One backend and one signed-in set of services are started in initTestCase and shared by the
// slots that open the full page, so those slots depend on that sign-in having succeeded. Each slot
// builds its own scene, and the page slots wait for the state's result before looking at items,
// because loading is asynchronous. The two "looks" tests skip the page and hand a lone
// AttachmentCell a literal row, so their expectations do not depend on backend data.
class TestTransactionsListingView : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Declared before m_services, so that on destruction the services go first and the directory
    // holding their prefs.ini last.
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    QObject m_toastHost;

    // Puts the page and an overlay host in a scene of the given width and a height of 1000. A QML
    // error only warns here; the failure surfaces in the caller, where stateOf() gives null and
    // QVERIFY(state) stops the test.
    std::unique_ptr<QmlScene> open(int width)
    {
        auto scene = std::make_unique<QmlScene>(width, 1000);
        // The host comes after the page because later QML siblings are stacked above earlier ones,
        // which lets overlays cover the listing.
        if (!scene->load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Transactions\nItem {\n"
                         "    TransactionsListingPage { objectName: \"page\"; anchors.fill: parent }\n"
                         "    ZvOverlayHost { anchors.fill: parent }\n}\n"))
            qWarning() << scene->errors();
        return scene;
    }
    // Reads the page's pageState property as a QObject and casts it. The result is null when the
    // page was not found or the property holds another type, so callers check it before use.
    static TransactionsListingPageState* stateOf(QmlScene& scene)
    {
        QObject* page = scene.find(u"page"_s);
        return page ? qobject_cast<TransactionsListingPageState*>(page->property("pageState").value<QObject*>()) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // The scene has an overlay host: the terms' acceptance sheet would open over the page (and end a hover).
        m_backend.data().acceptCurrentTerms();
        // The backend must already be running: its base URL and a token it issued both go into the
        // options, which is how the services sign in without a login form.
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        // Signing in finishes some time after start() returns. Qt Test runs no test function when
        // initTestCase fails, so a failed sign-in ends the run here instead of as a timeout in
        // each page slot.
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase()
    {
        ZvToasts::instance()->detachHost(&m_toastHost);
        m_services.reset();
    }

    void treasuryControl_data()
    {
        // The two widths sit one pixel either side of the breakpoint, so 1536 itself must already
        // give the badges; a strict "greater than 1536" in the layout would fail the second row.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("badges");
        QTest::newRow("1535 px: the pill") << 1535 << false;
        QTest::newRow("1536 px: the badges") << 1536 << true;
    }
    void treasuryControl()
    {
        QFETCH(int, width);
        QFETCH(bool, badges);
        auto scene = open(width);
        TransactionsListingPageState* state = stateOf(*scene);
        QVERIFY(state);
        // Both conditions are needed: the badges checked below are drawn from treasuryBadges(),
        // which could still be empty when the rows have arrived.
        QTRY_VERIFY_WITH_TIMEOUT(state->hasResult() && !state->treasuryBadges().isEmpty(), 10000);
        // Looked up with findItem, not findVisibleItem, since one of the two controls is hidden at
        // either width and must still be found.
        QQuickItem* row = findItem(scene->root(), u"transactionsTreasuryBadges"_s);
        QQuickItem* pill = findItem(scene->root(), u"transactionsTreasury"_s);
        QVERIFY(row && pill);
        // The row is polled until the layout settles; the pill is then compared at once, so the
        // two controls have to swap together.
        QTRY_COMPARE(row->isVisible(), badges);
        QCOMPARE(pill->isVisible(), !badges);
        if (badges) {
            QTRY_COMPARE(findVisibleItems(row, u"txTreasuryBadge_total"_s).size(), 1);
            return;
        }
        QVERIFY(tapItem(scene->window(), pill));
        QTRY_VERIFY(findVisibleItem(scene->root(), u"transactionsTreasuryPopover"_s));
        // Fetched again because the polling macro above only yields pass or fail, not the item.
        // Later searches start from the popover, which keeps the hidden row's badges out of the
        // counts.
        QQuickItem* popover = findVisibleItem(scene->root(), u"transactionsTreasuryPopover"_s);
        QTRY_VERIFY(!findVisibleItems(popover, u"txTreasuryBadge_account"_s).isEmpty());
        QCOMPARE(findVisibleItems(popover, u"txTreasuryBadge_total"_s).size(), 1);
        // Choosing an account must also dismiss the popover, which shows as an empty list of open
        // overlay requests.
        QVERIFY(tapItem(scene->window(), findVisibleItems(popover, u"txTreasuryBadge_account"_s).first()));
        QTRY_VERIFY(ZvOverlays::instance()->openRequests().isEmpty());
    }

    void everyRowHasItsCells()
    {
        auto scene = open(1280);
        TransactionsListingPageState* state = stateOf(*scene);
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(state->hasResult(), 10000);
        const qsizetype rows = state->rows()->count();
        QVERIFY(rows > 0);
        // The table builds the rows in view: each of those has its cells.
        QQuickItem* list = findVisibleItem(scene->root(), u"rows"_s);
        QVERIFY(list);
        // The view's count covers the whole model, while built() below covers only the delegates
        // that exist. With 50 rows and 12 of them built, count is 50 and 12 badges are expected.
        QTRY_COMPARE(list->property("count").toInt(), int(rows));
        // Counts the visible children of the view's contentItem whose name starts with "row", each
        // comparison adding 0 or 1. It is a lambda so that the polling macros recount on each try
        // while delegates are still being created.
        const auto built = [&] {
            qsizetype n = 0;
            for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
                n += child->objectName().startsWith(u"row"_s) && child->isVisible();
            return n;
        };
        QTRY_VERIFY(built() > 0);
        QTRY_COMPARE(findVisibleItems(scene->root(), u"txSourceBadge"_s).size(), built());
        QTRY_COMPARE(findVisibleItems(scene->root(), u"txPaymentTypeCell"_s).size(), built());
        // A load plays the rows' entrance again: each cell's content is made anew.
        QList<QQuickItem*> before = findItems(scene->root(), u"txSourceBadge"_s);
        QVERIFY(!before.isEmpty());
        // A QPointer becomes null when its item is destroyed, which proves the old content is
        // gone. Without that wait, the last comparison could pass on the badges from before
        // load(). The raw pointers in the list must not be used after load().
        QPointer<QQuickItem> first = before.first();
        state->load();
        QTRY_VERIFY(first.isNull());
        QTRY_COMPARE(findVisibleItems(scene->root(), u"txSourceBadge"_s).size(), built());
    }

    /** The cell of a linked document: number, preview, removal, kind tag, in that order, the tag and removal as the
     *  listing draws them (the removal turns red under the pointer). */
    void documentPieceLooks_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QString>("tag");
        // The column type is uint, so the values below carry the u suffix; Qt Test requires the
        // streamed type to match the column's.
        QTest::addColumn<uint>("tagIcon");
        QTest::addColumn<QColor>("tagFill");
        QTest::newRow("purchase") << true << u"Achats"_s << 0xF290u << QColor(u"#FFEDD5"_s);
        QTest::newRow("invoice") << false << u"Factures"_s << 0xF571u << QColor(u"#D1FAE5"_s);
    }
    void documentPieceLooks()
    {
        QFETCH(bool, purchase);
        QFETCH(QString, tag);
        QFETCH(uint, tagIcon);
        QFETCH(QColor, tagFill);
        QmlScene scene(600, 200);
        // The parentheses around the braces make QML read an object literal instead of a script
        // block. For the purchase row the text becomes purchase: true, typeTag: 'Achats'; values
        // land inside single quotes, so they must not contain an apostrophe.
        QVERIFY2(scene.load(u"import QtQuick\nimport Orvantis.Transactions\nItem { width: 600; height: 200\n"
                            "  AttachmentCell { width: 320; row: ({ id: 5, cell: [{ kind: 'document', label: 'FAC-2026-001', purchase: %1, typeTag: '%2',"
                            " path: '/documents/1', id: 1, removable: true, removeLabel: 'FAC-2026-001' }] }) } }"_s.arg(purchase ? u"true"_s : u"false"_s, tag)
                                .toUtf8()),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* link = findVisibleItem(scene.root(), u"txPieceDocument"_s);
        QQuickItem* preview = findVisibleItem(scene.root(), u"txPiecePreview"_s);
        QQuickItem* remove = findVisibleItem(scene.root(), u"txPieceRemove"_s);
        QQuickItem* tagBox = findVisibleItem(scene.root(), u"txPieceTag"_s);
        QVERIFY(link && preview && remove && tagBox);
        // Scene coordinates make items with different parents comparable. The comparisons are
        // strict, so two pieces starting at the same x fail.
        const auto left = [&](QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).x(); };
        QVERIFY(left(link) < left(preview));
        QVERIFY(left(preview) < left(remove));
        QVERIFY(left(remove) < left(tagBox));
        QCOMPARE(remove->property("icon").value<ZvGlyph>().set, ZvGlyph::FaRegular);
        QCOMPARE(uint(remove->property("icon").value<ZvGlyph>().codepoint), 0xF057u);
        QCOMPARE(remove->property("iconColor").value<QColor>(), QColor(u"#D1D5DB"_s));
        // The resting and hover colours are separate properties, so both are checked without
        // moving the pointer.
        QCOMPARE(remove->property("hoverIconColor").value<QColor>(), QColor(u"#EF4444"_s));
        QCOMPARE(tagBox->property("color").value<QColor>(), tagFill);
        QCOMPARE(tagBox->property("radius").toReal(), 4.0);
        QCOMPARE(uint(findVisibleItem(tagBox, u"txPieceTagIcon"_s)->property("icon").value<ZvGlyph>().codepoint), tagIcon);
    }

    /** A chip of the cell: radius 6, a 9 px icon, a 10 px semi-bold label and the 7 px chevron of its menu; one that
     *  leads somewhere leans towards its text colour under the pointer, one that does not stays as it is. */
    void chipLooks_data()
    {
        // Only the action differs between the rows; a null QString becomes action: '' in the QML.
        // The chevron flag stays true in both, so the chevron checks hold for either row.
        QTest::addColumn<QString>("action");
        QTest::newRow("to justify: a menu") << u"justify"_s;
        QTest::newRow("a VAT declaration: nothing to tap") << QString();
    }
    void chipLooks()
    {
        QFETCH(QString, action);
        QmlScene scene(600, 200);
        QVERIFY2(
            scene.load(u"import QtQuick\nimport Orvantis.Transactions\nItem { width: 600; height: 200\n"
                       "  AttachmentCell { x: 20; y: 20; width: 320; row: ({ id: 5, cell: [{ kind: 'chip', label: 'À justifier', secondary: '', icon: 0xF06A,"
                       " regular: false, colour: 'amber', action: '%1', target: '', tooltip: '', bold: true, chevron: true }] }) } }"_s.arg(action)
                           .toUtf8()),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* chip = findVisibleItem(scene.root(), u"txPieceChip"_s);
        QVERIFY(chip);
        QCOMPARE(chip->property("radius").toReal(), 6.0);
        QCOMPARE(findVisibleItem(chip, u"txPieceChipIcon"_s)->property("size").toReal(), 9.0);
        const QFont font = findVisibleItem(chip, u"txPieceChipLabel"_s)->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), 10);
        QCOMPARE(font.weight(), QFont::DemiBold);
        QQuickItem* chevron = findVisibleItem(chip, u"txPieceChipChevron"_s);
        QVERIFY(chevron);
        QCOMPARE(uint(chevron->property("icon").value<ZvGlyph>().codepoint), 0xF078u);
        QCOMPARE(chevron->property("size").toReal(), 7.0);
        // Read before the pointer moves, as it is the reference for the hover check below.
        const QColor rest = chip->property("color").value<QColor>();
        QCOMPARE(rest, QColor(u"#FFFBEB"_s));
        // Two moves, the first one pixel to the right, so the second is a real change of position
        // even if the pointer already stood on the chip.
        QTest::mouseMove(&scene.window(), windowPoint(chip) + QPoint(1, 0));
        QTest::mouseMove(&scene.window(), windowPoint(chip));
        if (action.isEmpty()) {
            QCOMPARE(chip->property("color").value<QColor>(), rest);
        } else {
            // Polled, so a colour that changes gradually has time to leave its resting value.
            QTRY_VERIFY(chip->property("color").value<QColor>() != rest);
        }
    }

    /** The reason's button shows the reason on a white card headed "Motif". */
    void reasonCard()
    {
        auto scene = open(1280);
        TransactionsListingPageState* state = stateOf(*scene);
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(state->hasResult(), 10000);
        QTRY_VERIFY(!findVisibleItems(scene->root(), u"transactionReason"_s).isEmpty());
        QQuickItem* button = findVisibleItems(scene->root(), u"transactionReason"_s).first();
        // The card belongs to the button and is found before any hover, while nothing is shown
        // yet.
        QQuickItem* card = findItem(button, u"transactionReasonCard"_s);
        QVERIFY(card);
        QCOMPARE(card->property("title").toString(), u"Motif"_s);
        QVERIFY(card->property("card").toBool());
        QVERIFY(!card->property("text").toString().isEmpty());
        // The button's own tooltip stays empty, leaving the card as the one thing that shows the
        // reason.
        QCOMPARE(button->property("tooltip").toString(), QString());
        // The rows' entrance has ended before the pointer goes to the button.
        QPointF centre;
        // A button still moving with its row could slide away from the computed point and miss the
        // hover. centre is declared outside the polled expression, so each try works on the same
        // variable.
        QTRY_VERIFY(itemAtRest(button, centre));
        QTest::mouseMove(&scene->window(), windowPoint(button) + QPoint(1, 0));
        QTest::mouseMove(&scene->window(), windowPoint(button));
        // The popup may not exist until the hover, so the test waits first for the object and then
        // for its opened state before reading its content.
        QTRY_VERIFY(card->property("popup").value<QObject*>());
        QObject* popup = card->property("popup").value<QObject*>();
        QTRY_VERIFY(popup->property("opened").toBool());
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);
        QCOMPARE(findItem(content, u"zvTooltipTitle"_s)->property("text").toString(), u"Motif"_s);
        // Compared with the card's own text, so the test does not rely on a particular reason in
        // the backend's data.
        QCOMPARE(findItem(content, u"zvTooltipText"_s)->property("text").toString(), card->property("text").toString());
    }
};

// The class has Q_OBJECT inside a .cpp, so its moc output must be included after the class
// definition.
ORVANTIS_TEST_MAIN(TestTransactionsListingView)
#include "tst_transactions_listing_view.moc"
