// The product categories page: the tree arithmetic (flattening, counts, colours, visible rows while searching and folding,
// the delete message), and the page state against the stand-in: loading, counts from the product listing, folding,
// creation, renaming, moving, deletion, refusals and field errors, a failed load and a 401.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/catalog/categories_page_state.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kProductCategoriesPath = u"/api/mobile/product-categories"_s;

// Leaving the count out means that the backend gave none, which is not the same as a count of 0:
// countOf then turns to the client's figure.
ProductCategory productCategoriesNode(qint64 id, const QString& name, QList<ProductCategory> children = {}, std::optional<qint64> count = std::nullopt)
{
    ProductCategory category;
    category.id = id;
    category.name = name;
    category.children = std::move(children);
    category.productsCount = count;
    return category;
}

/** The categories page's state on the stand-in, signed in as the everyday user on their first shop. */
struct ProductCategoriesFixture : PageFixture<CategoriesPageState> {
    using PageFixture::PageFixture;
    // Binds the wait to the state's loaded, so the action must end in a reload. Actions that are
    // refused do not fit here; their tests call the state directly and wait for the toast.
    bool settle(const std::function<void()>& action) { return PageFixture::settle(&CategoriesPageState::loaded, action); }
    /** The first time, gives the state its context, which starts the first load; then loads again. Waits for its end. */
    bool load()
    {
        // The context can start the first load just once, so a second call has to go through
        // reload.
        if (!state->context())
            return open();
        return settle([this] { state->reload(); });
    }
    // Writes the depth as leading ">" signs, so one list checks order and nesting together:
    // "Impression" at depth 1 reads ">Impression".
    [[nodiscard]] QStringList rowNames() const
    {
        QStringList names;
        for (const ProductCategoryRow& row : state->rowsModel()->rows())
            names.append(QString(row.depth, u'>') + row.category.name);
        return names;
    }
    // Finds visible rows only: a category under a folded parent gives nullopt, just like one that
    // does not exist. Most callers dereference the answer at once, so the category must be in
    // view.
    [[nodiscard]] std::optional<ProductCategoryRow> rowNamed(const QString& name) const
    {
        for (const ProductCategoryRow& row : state->rowsModel()->rows()) {
            if (row.category.name == name)
                return row;
        }
        return std::nullopt;
    }
};

} // namespace

// Tests run in the order they are declared, on one backend. What init does not reset, above all
// the categories themselves, carries over to the next test.
class TestProductCategories : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Raised for each session, so that no two of them share a preferences file.
    int m_prefs = 0;
    // Stands in for the user: answer is what the next dialog returns, opened counts the dialogs
    // shown. The answer has to be set before the action that opens the dialog.
    AnsweredDialogs m_dialogs;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] static ZvToastModel::Entry lastToast() { return lastToastEntry(); }
    /** Waits for a toast shown since the given point. */
    static bool toastAfter(const ToastsSince& since)
    {
        // Gives up after ten seconds and returns false. The starting point must be taken before
        // the action, or a quick toast would already be counted as old.
        return QTest::qWaitFor([&since] { return since.count() > 0; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Runs before each test and each data row. Faults, recorded requests and prepared answers are
    // dropped, so the request counts below refer to one case.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    // ---- tree arithmetic ----

    void colours_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QColor>("expected");
        // An invalid QVariant stands for a category without a colour, which gets the default.
        QTest::newRow("none") << QVariant() << QColor(0x63, 0x66, 0xF1);
        // Each digit is doubled: #abc becomes AA, BB, CC.
        QTest::newRow("three digits") << QVariant(u"#abc"_s) << QColor(0xAA, 0xBB, 0xCC);
        QTest::newRow("six digits, blanks") << QVariant(u" #22C55E "_s) << QColor(0x22, 0xC5, 0x5E);
        // QColor itself would read eight digits as a colour with transparency; here they count as
        // unreadable and give the default.
        QTest::newRow("eight digits") << QVariant(u"#12345678"_s) << QColor(0x63, 0x66, 0xF1);
        // QColor knows colour names too, but only three or six hexadecimal digits are accepted.
        QTest::newRow("a name") << QVariant(u"red"_s) << QColor(0x63, 0x66, 0xF1);
        QTest::newRow("not hexadecimal") << QVariant(u"#GG0000"_s) << QColor(0x63, 0x66, 0xF1);
    }
    void colours()
    {
        QFETCH(QVariant, text);
        QFETCH(QColor, expected);
        const std::optional<QString> value = text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt;
        const QColor colour = CategoriesPageState::colorOf(value);
        QCOMPARE(colour, expected);
        // Holds for the default as well as for a colour that was read: the result is opaque.
        QCOMPARE(colour.alpha(), 255);
    }

    // Own counts (the backend's, else the client's) add up through the whole branch; flat order is depth first.
    void countsAndFlatOrder()
    {
        // Racine (1) holds A (2), which holds A1 (4), and B (3). Only A and B carry a backend
        // count, so the root and A1 depend on the client's.
        const ProductCategory tree = productCategoriesNode(
            1, u"Racine"_s, { productCategoriesNode(2, u"A"_s, { productCategoriesNode(4, u"A1"_s) }, 3), productCategoriesNode(3, u"B"_s, {}, 4) });
        const QHash<qint64, qint64> client { { 1, 2 }, { 2, 99 }, { 4, 1 } };
        // 2 (client, root) + 3 (backend wins over the client's 99) + 1 (A1, client) + 4 (B).
        QCOMPARE(CategoriesPageState::countOf(tree, client), 10);
        // A category missing from a client listing that was read counts 0, unlike the listing not
        // read at all, which gives no figure below.
        QCOMPARE(CategoriesPageState::countOf(productCategoriesNode(9, u"Seule"_s), QHash<qint64, qint64> {}), 0);
        // The products not read: a branch the backend counts whole keeps its figure, one that needs the client's is not read.
        QCOMPARE(CategoriesPageState::countOf(productCategoriesNode(3, u"B"_s, {}, 4), std::nullopt), 4);
        // The root has no count of its own, so the answer is unknown rather than the partial sum 3
        // + 4.
        QCOMPARE(CategoriesPageState::countOf(tree, std::nullopt), std::nullopt);
        QStringList names;
        for (const ProductCategory& category : CategoriesPageState::flat({ tree, productCategoriesNode(5, u"C"_s) }))
            names.append(category.name);
        QCOMPARE(names, (QStringList { u"Racine"_s, u"A"_s, u"A1"_s, u"B"_s, u"C"_s }));
    }

    // A search keeps the branches that lead to a match, unfolded whatever the folding says; a match keeps only its matching children.
    void visibleRowsWhileSearchingAndFolding()
    {
        // Three levels deep on the first branch, so that a match at the bottom has two ancestors
        // to bring along.
        const QList<ProductCategory> tree {
            productCategoriesNode(1, u"Alimentation"_s, { productCategoriesNode(2, u"Liquides"_s, { productCategoriesNode(3, u"Boissons"_s) }) }),
            productCategoriesNode(4, u"Emballages"_s, { productCategoriesNode(5, u"Cartons"_s) }),
            productCategoriesNode(6, u"Services"_s),
        };
        const auto names = [](const QList<ProductCategoryRow>& rows) {
            QStringList out;
            for (const ProductCategoryRow& row : rows)
                out.append(QString(row.depth, u'>') + row.category.name);
            return out;
        };
        const QSet<qint64> folded { 1, 4 };
        // Folding 1 hides Boissons too, although its own parent Liquides is not in the folded set.
        QCOMPARE(names(CategoriesPageState::visibleRows(tree, 0, QString(), folded, {})), (QStringList { u"Alimentation"_s, u"Emballages"_s, u"Services"_s }));
        // "boi" matches whatever the capitals. Category 1 is in the folded set and still shows its
        // branch, while the branches without a match disappear.
        QCOMPARE(names(CategoriesPageState::visibleRows(tree, 0, u"boi"_s, folded, {})), (QStringList { u"Alimentation"_s, u">Liquides"_s, u">>Boissons"_s }));
        QCOMPARE(names(CategoriesPageState::visibleRows(tree, 0, QString(), {}, {})).size(), 6);
        QCOMPARE(names(CategoriesPageState::visibleRows(tree, 0, u"zzz"_s, {}, {})), QStringList());
    }

    // Products are mentioned only when there are some, and subcategories change the sentence
    // itself.
    void deleteMessages_data()
    {
        QTest::addColumn<int>("children");
        QTest::addColumn<qint64>("products");
        QTest::addColumn<QString>("expected");
        QTest::newRow("leaf, no products") << 0 << qint64(0) << u"La catégorie « Vins » sera supprimée."_s;
        QTest::newRow("leaf with products") << 0 << qint64(3) << u"La catégorie « Vins » sera supprimée. 3 produit(s) resteront sans catégorie."_s;
        QTest::newRow("two children") << 2 << qint64(0) << u"La catégorie « Vins » et ses 2 sous-catégorie(s) seront supprimées."_s;
    }
    void deleteMessages()
    {
        QFETCH(int, children);
        QFETCH(qint64, products);
        QFETCH(QString, expected);
        ProductCategory category = productCategoriesNode(1, u"Vins"_s);
        for (int i = 0; i < children; ++i)
            category.children.append(productCategoriesNode(10 + i, u"Sous"_s));
        const ZvConfirmOptions question = CategoriesPageState::deleteQuestion(category, products);
        // The question holds a text and its values apart; zvTr puts them together as the user
        // reads them.
        QCOMPARE(zvTr(question.message, question.textValues), expected);
    }

    // ---- the page state on the stand-in ----

    void loadsTheTreeWithCounts()
    {
        ProductCategoriesFixture f(m_backend, prefsPath());
        // Watches every change the model signals and reports an inconsistent one as a test
        // failure. It is attached before the load so that the first filling is checked too.
        QAbstractItemModelTester tester(f.state->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Loading is already true before any request, so the page does not look empty at first.
        QVERIFY(f.state->loading());
        QVERIFY(f.load());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->hasCategories());
        QCOMPARE(
            f.rowNames(), (QStringList { u"Identité visuelle"_s, u"Print et édition"_s, u">Impression"_s, u"Accompagnement"_s, u"Web"_s, u"Photographie"_s }));
        // The branch counts: "Print et édition" holds its own product and the three prints below it.
        QTRY_COMPARE(f.rowNamed(u"Print et édition"_s)->count, 4);
        QCOMPARE(f.rowNamed(u"Impression"_s)->count, 3);
        QCOMPARE(f.rowNamed(u"Impression"_s)->depth, 1);
        const QModelIndex first = f.state->rowsModel()->index(0);
        QCOMPARE(first.data(ProductCategoryRowsModel::IsDefaultRole).toBool(), true);
        QCOMPARE(first.data(ProductCategoryRowsModel::ColorRole).value<QColor>(), QColor(0x63, 0x66, 0xF1));
        // Row 1 is "Print et édition", the parent of "Impression".
        QCOMPARE(f.state->rowsModel()->index(1).data(ProductCategoryRowsModel::HasChildrenRole).toBool(), true);
        // The product listing for the counts goes without any query.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/products"_s).size(), 1);
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/products"_s).first().query.isEmpty());
    }

    // A failed product listing is silent: the tree shows the backend's counts.
    void aFailedCountListingIsSilent()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/products"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur."_s } }));
        ProductCategoriesFixture f(m_backend, prefsPath());
        const ToastsSince before;
        QVERIFY(f.load());
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/products"_s).size(), 1);
        // The backend has recorded the request, but its answer may still be on the way. A toast
        // that must not come cannot be waited for, so a short pause gives it the time to show up.
        QTest::qWait(100);
        QVERIFY(!f.state->hasError());
        QCOMPARE(before.count(), 0);
        // The same 4 as with the listing read: here the backend's counts are enough on their own.
        QCOMPARE(f.rowNamed(u"Print et édition"_s)->count, 4);
    }

    void foldingAndTheToggle()
    {
        ProductCategoriesFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // The ids are taken while everything is unfolded, since rowNamed does not see folded rows.
        const qint64 print = f.rowNamed(u"Print et édition"_s)->category.id;
        const qint64 web = f.rowNamed(u"Web"_s)->category.id;
        f.state->toggle(web); // no children: nothing to fold
        QVERIFY(f.state->allExpanded());
        f.state->toggle(print);
        // The child leaves the rows, while its parent stays and is marked as not expanded.
        QVERIFY(!f.rowNamed(u"Impression"_s));
        QVERIFY(!f.state->allExpanded());
        QCOMPARE(f.rowNamed(u"Print et édition"_s)->expanded, false);
        // Searching shows the folded branch that leads to a match.
        f.state->setSearch(u"  IMPR "_s);
        QCOMPARE(f.rowNames(), (QStringList { u"Print et édition"_s, u">Impression"_s }));
        f.state->setSearch(QString());
        f.state->toggleAll(); // something is folded: unfold everything
        QVERIFY(f.state->allExpanded());
        QVERIFY(f.rowNamed(u"Impression"_s));
        f.state->toggleAll();
        // "Print et édition" is the one category with children, so it is the one folded; leaves do
        // not enter the set.
        QCOMPARE(f.state->collapsed(), (QSet<qint64> { print }));
    }

    // The form's answer: a blank name warns and gives nothing; the body is trimmed and leaves out the root parent and a blank description.
    void formBodies()
    {
        // The tree is not waited for, as the form's answer does not depend on it.
        ProductCategoriesFixture f(m_backend, prefsPath());
        f.state->setContext(&f.context); // the warning is toasted through the context
        const ToastsSince before;
        // A null answer tells the form apart from a valid body, whose smallest form still has a
        // name and a colour.
        QVERIFY(f.state->formResult(u"   "_s, 3, u"#6366F1"_s, QString()).isNull());
        QVERIFY(toastAfter(before));
        QCOMPARE(lastToast().type, int(ZvToasts::Warning));
        QCOMPARE(lastToast().message, u"Le nom de la catégorie est obligatoire."_s);
        const QVariantMap root = f.state->formResult(u" Vins "_s, 0, u"#22C55E"_s, u"  "_s).toMap();
        // Comparing the whole map shows that parent_id and description are absent, not merely
        // empty.
        QCOMPARE(root, (QVariantMap { { u"name"_s, u"Vins"_s }, { u"color"_s, u"#22C55E"_s } }));
        const QVariantMap child = f.state->formResult(u"Rouges"_s, 7, u"#EF4444"_s, u" Du sud "_s).toMap();
        // A parent other than 0 is passed on, and the description is trimmed like the name.
        QCOMPARE(child.value(u"parent_id"_s).toLongLong(), 7);
        QCOMPARE(child.value(u"description"_s).toString(), u"Du sud"_s);
    }

    void parentChoicesLeaveOutTheEditedCategory()
    {
        ProductCategoriesFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        const qint64 print = f.rowNamed(u"Print et édition"_s)->category.id;
        const QVariantList options = f.state->parentOptions(print);
        // The first choice has the value 0, the root, which formResult later leaves out of the
        // body.
        QCOMPARE(options.first().toMap().value(u"value"_s).toLongLong(), 0);
        QStringList labels;
        for (const QVariant& option : options.mid(1))
            labels.append(option.toMap().value(u"label"_s).toString());
        // Only the edited category is missing. Its child "Impression" is still offered, so moving
        // a category under its own descendant is refused by the backend, not by this list.
        QCOMPARE(labels, (QStringList { u"Identité visuelle"_s, u"Impression"_s, u"Accompagnement"_s, u"Web"_s, u"Photographie"_s }));
    }

    // Create, rename, move under another category and back to the root, then delete: each step reloads the tree.
    void createRenameMoveAndDelete()
    {
        // The steps build on each other: the category made first is the one renamed, moved and
        // finally deleted, which leaves the shared backend's tree as it was.
        ProductCategoriesFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        ToastsSince before;
        m_dialogs.answer = QVariantMap { { u"name"_s, u"Vins"_s }, { u"color"_s, u"#EF4444"_s } };
        // An id of 0 asks for a new category; the id of an existing one edits it.
        QVERIFY(f.settle([&] { f.state->edit(0, 0); }));
        QCOMPARE(m_dialogs.opened, 1);
        QVERIFY(toastAfter(before));
        QCOMPARE(lastToast().message, u"Catégorie créée."_s);
        QVERIFY(f.rowNamed(u"Vins"_s));
        // The id is kept because the name changes in the next step.
        const qint64 vins = f.rowNamed(u"Vins"_s)->category.id;
        QCOMPARE(f.rowNamed(u"Vins"_s)->category.color, std::optional<QString>(u"#EF4444"_s));

        // Takes a new starting point, otherwise the creation's toast would already satisfy the
        // next wait.
        before = ToastsSince();
        const qint64 web = f.rowNamed(u"Web"_s)->category.id;
        m_dialogs.answer = QVariantMap { { u"name"_s, u"Vins et spiritueux"_s }, { u"color"_s, u"#EF4444"_s }, { u"parent_id"_s, web } };
        QVERIFY(f.settle([&] { f.state->edit(vins, 0); }));
        QVERIFY(toastAfter(before));
        QCOMPARE(lastToast().message, u"Catégorie mise à jour."_s);
        // Depth 1 shows that the tree was read again with the category under "Web", not just
        // renamed in place.
        QCOMPARE(f.rowNamed(u"Vins et spiritueux"_s)->depth, 1);
        QCOMPARE(f.rowNamed(u"Vins et spiritueux"_s)->category.parentId, std::optional<qint64>(web));
        const QList<RecordedRequest> puts = m_backend.requestsTo(u"PUT"_s, kProductCategoriesPath + u'/' + QString::number(vins));
        QCOMPARE(puts.size(), 1);

        // Back to the root: the form leaves "parent_id" out, and the update says null so that the backend does not keep the old parent.
        m_dialogs.answer = f.state->formResult(u"Vins et spiritueux"_s, 0, u"#EF4444"_s, QString());
        QVERIFY(!m_dialogs.answer.toMap().contains(u"parent_id"_s));
        QVERIFY(f.settle([&] { f.state->edit(vins, 0); }));
        QCOMPARE(f.rowNamed(u"Vins et spiritueux"_s)->depth, 0);
        // Two updates went to this path by now; the last is the move to the root.
        const QJsonObject sent = m_backend.requestsTo(u"PUT"_s, kProductCategoriesPath + u'/' + QString::number(vins)).last().json();
        QVERIFY(sent.contains(u"parent_id"_s) && sent.value(u"parent_id"_s).isNull());

        before = ToastsSince();
        // For the confirmation, true means accepted.
        m_dialogs.answer = true;
        QVERIFY(f.settle([&] { f.state->remove(vins); }));
        QVERIFY(toastAfter(before));
        QCOMPARE(lastToast().message, u"Catégorie supprimée."_s);
        QVERIFY(!f.rowNamed(u"Vins et spiritueux"_s));
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, kProductCategoriesPath + u'/' + QString::number(vins)).size(), 1);
    }

    // A dismissed form and a cancelled confirmation send nothing.
    void dismissedDialogsChangeNothing()
    {
        ProductCategoriesFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // Drops the requests of the load, which would otherwise count among those checked below.
        m_backend.clearRequests();
        // init left no answer prepared, so the form closes as dismissed.
        f.state->edit(0, 0);
        QTRY_COMPARE(m_dialogs.opened, 1);
        m_dialogs.answer = false;
        f.state->remove(f.rowNamed(u"Web"_s)->category.id);
        QTRY_COMPARE(m_dialogs.opened, 2);
        // Leaves time for a request that must not be sent.
        QTest::qWait(100);
        // "*" takes in the requests of all methods on this path.
        QCOMPARE(m_backend.requestsTo(u"*"_s, kProductCategoriesPath).size(), 0);
        QVERIFY(m_backend.requestsTo(u"DELETE"_s, kProductCategoriesPath + u"/5"_s).isEmpty());
    }

    // Refusals and field errors show as error toasts and keep the tree as it was.
    void refusalsAndFieldErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // The kind chooses the action in the test, the message is the text the toast must contain.
        QTest::newRow("blank name refused by the backend") << u"create"_s << u"Le nom de la catégorie est obligatoire."_s;
        QTest::newRow("under its own descendant") << u"move"_s << u"Une catégorie ne peut pas être rangée sous elle-même."_s;
        QTest::newRow("delete a category holding products") << u"delete"_s << u"Cette catégorie contient encore des produits ou des sous-catégories."_s;
        QTest::newRow("a refused acknowledgement") << u"ack"_s << u"Quota atteint."_s;
    }
    void refusalsAndFieldErrors()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        ProductCategoriesFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // The rows before the action are the reference for the comparison at the end.
        const QStringList before = f.rowNames();
        const qint64 print = f.rowNamed(u"Print et édition"_s)->category.id;
        const qint64 impression = f.rowNamed(u"Impression"_s)->category.id;
        const ToastsSince toasts;
        if (kind == "create"_L1) {
            // The prepared answer goes around formResult, which would have stopped the blank name,
            // so the backend's own refusal is what gets tested.
            m_dialogs.answer = QVariantMap { { u"name"_s, u""_s }, { u"color"_s, u"#6366F1"_s } };
            f.state->edit(0, 0);
        } else if (kind == "move"_L1) {
            // "Impression" lies under "Print et édition", so this move would close a loop in the
            // tree.
            m_dialogs.answer = QVariantMap { { u"name"_s, u"Print et édition"_s }, { u"color"_s, u"#F59E0B"_s }, { u"parent_id"_s, impression } };
            f.state->edit(print, 0);
        } else if (kind == "delete"_L1) {
            m_dialogs.answer = true;
            // "Impression" holds three products, which is why its deletion is refused.
            f.state->remove(impression);
        } else {
            // The status is 200 and the body says success is false: the state has to read the
            // acknowledgement, not only the status.
            m_backend.setFault(u"POST"_s, kProductCategoriesPath, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, message } }));
            m_dialogs.answer = QVariantMap { { u"name"_s, u"Vins"_s }, { u"color"_s, u"#6366F1"_s } };
            f.state->edit(0, 0);
        }
        QVERIFY(toastAfter(toasts));
        QCOMPARE(lastToast().type, int(ZvToasts::Error));
        // Looks for the message inside the toast, which may have more text around it.
        QVERIFY2(lastToast().message.contains(message), qPrintable(lastToast().message));
        // Gives a reload set off by mistake the time to change the rows before they are compared.
        QTest::qWait(100);
        QCOMPARE(f.rowNames(), before);
    }

    void aFailedLoadShowsTheMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server message") << QByteArray("{\"message\":\"Service indisponible.\"}") << 503 << u"Service indisponible."_s;
        // An empty expected text means that some error must show, whatever its wording. The status
        // is 200, so the failure comes from the body alone.
        QTest::newRow("unreadable answer") << QByteArray("<html>") << 200 << QString();
    }
    void aFailedLoadShowsTheMessage()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, expected);
        // Set before the first load, so that the state has no earlier tree to fall back on.
        m_backend.setFault(u"GET"_s, kProductCategoriesPath, Fault::raw(status, body));
        ProductCategoriesFixture f(m_backend, prefsPath());
        // A failed load ends with loaded as well, so the wait succeeds and the error is read from
        // the state.
        QVERIFY(f.load());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->loading());
        if (!expected.isEmpty())
            QCOMPARE(f.state->error(), expected);
        QVERIFY(!f.state->hasCategories());
        m_backend.clearFaults();
        // The context is already set, so this goes through reload, which has to clear the error
        // and fill the tree.
        QVERIFY(f.load());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->hasCategories());
    }

    void unauthorisedEndsTheSession()
    {
        ProductCategoriesFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        m_backend.setFault(u"GET"_s, kProductCategoriesPath, Fault::unauthorized());
        // Called without settle, because what matters is the end of the session, not of the load.
        f.state->reload();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // A 401 is not shown as a page error: the session's end takes its place.
        QVERIFY(!f.state->hasError());
        // An action's 401 ends the session too, without a toast.
        ProductCategoriesFixture g(m_backend, prefsPath());
        // The fault on the tree is still set from the first half and would stop this session from
        // loading.
        m_backend.clearFaults();
        QVERIFY(g.load());
        m_backend.setFault(u"POST"_s, kProductCategoriesPath, Fault::unauthorized());
        // Counted from here, after the load, so that just the toasts of the refused action matter.
        const ToastsSince toasts;
        m_dialogs.answer = QVariantMap { { u"name"_s, u"Vins"_s }, { u"color"_s, u"#6366F1"_s } };
        g.state->edit(0, 0);
        QTRY_COMPARE(g.session.state(), SessionState::signedOut);
        QCOMPARE(toasts.count(), 0);
    }
};

// The generated moc code follows in the same file, as the class with Q_OBJECT is defined here and
// not in a header.
ORVANTIS_TEST_MAIN(TestProductCategories)
#include "tst_product_categories.moc"
