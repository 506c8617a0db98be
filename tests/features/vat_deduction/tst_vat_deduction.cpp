// The VAT deduction rates: the tree built from the purchase categories (top rows, sorting, rates read leniently, the
// custom flag and the lock), the rate text and the category icon; then the page against the stand-in: the demo
// categories with their custom and locked rates, the franchise shop that fetches no categories, the failures of
// either call, and the web-only notice of every attempted change.

#include "await.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "features/vat_deduction/vat_deduction_page_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/buttons/fa_icons.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_vat_deduction {

// The page makes two calls. The tests set faults on these paths, and look up the requests made to
// the categories, so they must match the paths the page really asks for.
const QString kCategoriesPath = u"/api/mobile/purchase-categories"_s;
const QString kVatPath = u"/api/mobile/vat-declarations"_s;

// Text that isn't valid JSON gives an empty object here, not a failure. A typo in a test's JSON
// therefore shows up as a category without its values.
PurchaseCategory category(const QByteArray& json)
{
    return PurchaseCategory::fromJson(QJsonDocument::fromJson(json).object());
}

// The toast list belongs to a shared instance and outlives a test, so call this right after the
// action under test; otherwise an older message may be read.
QString deductionLastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// The tree, rate and icon tests work on values alone; the page tests load a VatDeductionPageState
// from the backend. The backend is new for each test, while the toast host stays attached for the
// whole run.
class TestVatDeduction : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    // Numbers the preference files, so that two pages never share one.
    int m_prefs = 0;

    QObject m_toastHost;

    // The counter goes up before it is used: the first call gives "prefs1.ini", the next
    // "prefs2.ini". Each page thus starts from a file no other test has written.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { ZvToasts::instance()->attachHost(&m_toastHost); }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Qt runs this before every test and every data row, so faults and recorded requests don't
    // carry over from one to the next.
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    // The pages and contexts are locals of the tests, so they are already gone when the backend is
    // taken down.
    void cleanup() { m_backend.reset(); }

    void treeKeepsTopRowsAndSortsChildren()
    {
        // 3 is listed at the top and inside 1: a sub-row only. 9 has a parent nobody lists: not shown.
        const QList<PurchaseCategory> input {
            category(R"({"id":1,"name":"Bureau","parent_id":null,"children":[
                {"id":2,"name":"Électricité","parent_id":1},{"id":3,"name":"assurance","parent_id":1},{"id":4,"name":"Bureau","parent_id":1}]})"),
            category(R"({"id":3,"name":"assurance","parent_id":null})"),
            category(R"({"id":5,"name":"Vide","parent_id":null,"children":[]})"),
            category(R"({"id":9,"name":"Orpheline","parent_id":42})"),
        };
        // Four inputs give two rows: "Bureau" with its three children and "Vide" without any.
        const QList<VatDeductionRow> rows = buildVatDeductionTree(input);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).displayName, u"Bureau"_s);
        QStringList names;
        for (const VatDeductionRow& child : rows.at(0).children)
            names.append(child.displayName);
        // The order ignores case, since "assurance" comes before "Bureau" where a comparison by
        // character code would put the capital first. The child named like its parent is kept.
        QCOMPARE(names, QStringList({ u"assurance"_s, u"Bureau"_s, u"Électricité"_s }));
        QCOMPARE(rows.at(1).displayName, u"Vide"_s);
        QVERIFY(rows.at(1).children.isEmpty());
        // Lines for the view: plural with 0 and 3, singular with 1.
        QCOMPARE(VatDeductionPageState::rowValue(rows.at(1), true).value(u"line"_s).toString(), u"0 sous-catégories · Défaut: n/d%"_s);
        QCOMPARE(VatDeductionPageState::rowValue(rows.at(0), true).value(u"line"_s).toString(), u"3 sous-catégories · Défaut: n/d%"_s);
        // A copy of the first row cut down to one child, to reach the singular without another
        // input.
        VatDeductionRow one = rows.at(0);
        one.children = { one.children.first() };
        QCOMPARE(VatDeductionPageState::rowValue(one, true).value(u"line"_s).toString(), u"1 sous-catégorie · Défaut: n/d%"_s);
    }

    // The rates tell a missing key from a null and from an unreadable text. "n/d" stands for no
    // rate, which differs from a rate of 0.
    void rowFromCategory_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("customText");
        QTest::addColumn<bool>("locked");
        QTest::newRow("no vat_deduction: none") << QByteArray(R"({"id":1,"name":"A"})") << u"A"_s << u"n/d"_s << u"n/d"_s << false;
        // An explicit null means fully deductible, whereas the missing key of the row above means
        // that no rate is known.
        QTest::newRow("null vat_deduction: 100") << QByteArray(R"({"id":1,"name":"A","vat_deduction":null})") << u"A"_s << u"100"_s << u"n/d"_s << false;
        QTest::newRow("text with a comma") << QByteArray(R"({"id":1,"name":"A","vat_deduction":"21,5"})") << u"A"_s << u"21,5"_s << u"n/d"_s << false;
        // Text that can't be read counts as 0, not as a missing rate.
        QTest::newRow("unreadable text: 0") << QByteArray(R"({"id":1,"name":"A","vat_deduction":"abc"})") << u"A"_s << u"0"_s << u"n/d"_s << false;
        QTest::newRow("50.5 as a number") << QByteArray(R"({"id":1,"name":"A","vat_deduction":50.5})") << u"A"_s << u"50,5"_s << u"n/d"_s << false;
        // The custom rate is dropped only for a JSON false. A missing flag, or the number 0 as in
        // a row below, keeps the 50.
        QTest::newRow("custom dropped by is_custom false")
            << QByteArray(R"({"id":1,"name":"A","vat_deduction":100,"custom_rate":50,"is_custom":false})") << u"A"_s << u"100"_s << u"n/d"_s << false;
        QTest::newRow("custom kept without is_custom") << QByteArray(R"({"id":1,"name":"A","custom_rate":50})") << u"A"_s << u"n/d"_s << u"50"_s << false;
        QTest::newRow("custom kept with is_custom 0") << QByteArray(R"({"id":1,"name":"A","custom_rate":50,"is_custom":0})") << u"A"_s << u"n/d"_s << u"50"_s
                                                      << false;
        QTest::newRow("translated name, lock as text")
            << QByteArray(R"({"id":1,"name":"A","translated_name":"Alpha","fiduciary_locked":"1"})") << u"Alpha"_s << u"n/d"_s << u"n/d"_s << true;
        QTest::newRow("empty translated name") << QByteArray(R"({"id":1,"name":"A","translated_name":""})") << u"A"_s << u"n/d"_s << u"n/d"_s << false;
    }
    void rowFromCategory()
    {
        QFETCH(QByteArray, json);
        const VatDeductionRow row = VatDeductionRow::fromCategory(category(json));
        // QTEST compares with the named column of the current row, which is why only the JSON is
        // fetched above.
        QTEST(row.displayName, "name");
        QTEST(vatRateText(row.defaultRate), "defaultText");
        QTEST(vatRateText(row.customRate), "customText");
        QTEST(row.locked, "locked");
    }

    // A rate takes the interface language's decimal point.
    void rateInEnglish()
    {
        // The guard is set before the language changes, because a failing QCOMPARE returns at
        // once. Without it, the tests that follow would find English where they expect French
        // texts.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        QCOMPARE(vatRateText(Decimal::parseOr(u"50.5")), u"50.5"_s);
    }

    // The class text is split on blanks, and the style token picks the set. The fallback is the
    // regular folder glyph, even when the text asked for the solid style.
    void categoryIcon_data()
    {
        QTest::addColumn<QString>("iconClass");
        QTest::addColumn<int>("set");
        QTest::addColumn<uint>("codepoint");
        QTest::newRow("solid bicycle") << u"fa-solid fa-bicycle"_s << int(ZvGlyph::FaSolid) << 0xF206u;
        QTest::newRow("regular building") << u"fa-regular fa-building"_s << int(ZvGlyph::FaRegular) << 0xF1ADu;
        QTest::newRow("computer, extra blanks") << u"  fa-solid   fa-computer "_s << int(ZvGlyph::FaSolid) << 0xE4E5u;
        // Both "fa-print" and "fa-wrench" name an icon; the later one gives the glyph, 0xF0AD.
        QTest::newRow("the last known token wins") << u"fa-print fa-solid fa-wrench"_s << int(ZvGlyph::FaSolid) << 0xF0ADu;
        QTest::newRow("empty: fallback") << u"   "_s << int(ZvGlyph::FaRegular) << 0xF07Bu;
        QTest::newRow("unknown everywhere: fallback") << u"fa-solid fa-nothing-like-this"_s << int(ZvGlyph::FaRegular) << 0xF07Bu;
    }
    void categoryIcon()
    {
        QFETCH(QString, iconClass);
        const ZvGlyph glyph = vatCategoryIcon(iconClass);
        QTEST(int(glyph.set), "set");
        QTEST(uint(glyph.codepoint), "codepoint");
    }

    void iconFromTheShellResolver()
    {
        // A name outside the category table but known to the shell's resolver gives that icon, not the fallback.
        const ZvGlyph shell = FaIcons::resolveText(u"fa-solid fa-paperclip");
        // If the resolver didn't know the name either, both sides of the next comparison could be
        // the fallback, and it would prove nothing.
        QVERIFY(shell != FaIcons::fallback());
        QCOMPARE(vatCategoryIcon(u"fa-solid fa-paperclip"_s), shell);
        // Without a class text, the second argument is the answer, in place of the usual fallback.
        QCOMPARE(vatCategoryIcon(std::nullopt, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF02B)), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF02B));
    }

    void pageShowsTheDemoRates()
    {
        TestPageContext f(*m_backend, prefsPath());
        VatDeductionPageState state;
        // The spy has to exist before the context is set, since setting it starts the load.
        QSignalSpy loaded(&state, &VatDeductionPageState::loaded);
        state.setContext(&f.context);
        // The loading flag is already up when setContext returns, before any reply can have been
        // handled.
        QVERIFY(state.loading());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!state.loading());
        QVERIFY(!state.hasError());
        QVERIFY(!state.franchise());
        const QList<VatDeductionRow>& rows = state.rows();
        QVERIFY(rows.size() >= 2);
        bool locked = false;
        bool custom = false;
        for (const VatDeductionRow& row : rows) {
            for (const VatDeductionRow& child : row.children) {
                locked = locked || child.locked;
                // A child that is both custom and locked counts as locked only, so the demo data
                // must hold a custom rate that is not locked as well.
                custom = custom || (child.customRate && !child.locked);
            }
        }
        QVERIFY(locked);
        QVERIFY(custom);
    }

    void franchiseFetchesNoCategories()
    {
        // A fault can also be a successful answer: this one replaces the declarations by an empty
        // list with the franchise flag set.
        m_backend->setFault(u"GET"_s, kVatPath, Fault::json(200, QJsonObject { { u"data"_s, QJsonArray() }, { u"franchise"_s, true } }));
        TestPageContext f(*m_backend, prefsPath());
        VatDeductionPageState state;
        QSignalSpy loaded(&state, &VatDeductionPageState::loaded);
        state.setContext(&f.context);
        QVERIFY(loaded.wait(10000));
        QVERIFY(state.franchise());
        QVERIFY(state.rows().isEmpty());
        // Empty rows alone could come from an empty answer; the request log shows that the
        // categories were not asked for at all.
        QVERIFY(m_backend->requestsTo(u"GET"_s, kCategoriesPath).isEmpty());
    }

    // The two calls fail differently. The declarations only tell whether the shop is under the
    // franchise, so their failure leaves the rates on screen; a failure of the categories gives
    // the error card. A 401 from either signs the user out instead.
    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error"); // empty: no error card; "*" any message
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("feed 500: rates shown") << kVatPath << 500 << QByteArray(R"({"message":"Panne."})") << QString() << false;
        QTest::newRow("feed 401: signed out") << kVatPath << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString() << true;
        QTest::newRow("categories 500") << kCategoriesPath << 500 << QByteArray(R"({"message":"Panne."})") << u"Panne."_s << false;
        // The status is 200 but the body isn't JSON, so there is no server message to expect: any
        // text will do.
        QTest::newRow("categories unreadable") << kCategoriesPath << 200 << QByteArray("<html>") << u"*"_s << false;
        QTest::newRow("categories 401: signed out") << kCategoriesPath << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString() << true;
    }
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(bool, signedOut);
        // The fault must be in place before the context is set, or the first load would get the
        // normal answer.
        m_backend->setFault(u"GET"_s, path, Fault::raw(status, body));
        TestPageContext f(*m_backend, prefsPath());
        VatDeductionPageState state;
        QSignalSpy loaded(&state, &VatDeductionPageState::loaded);
        state.setContext(&f.context);
        // The signal also ends a failed load, so every row can wait for it.
        QVERIFY(loaded.wait(10000));
        if (signedOut) {
            // The session may change after the page reports its load, hence the polling. No error
            // card is expected, as the sign-out is the answer to a 401.
            QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
            QVERIFY(!state.hasError());
            return;
        }
        QCOMPARE(state.hasError(), !error.isEmpty());
        // Of the rows that get this far, only the failed declarations expect no error; the rates
        // must be there all the same.
        if (error.isEmpty()) {
            QVERIFY(!state.rows().isEmpty());
            return;
        }
        QVERIFY(!state.loading());
        if (error != "*"_L1)
            QCOMPARE(state.error(), error);
        // "Réessayer" loads again.
        m_backend->clearFaults();
        state.reload();
        // wait() needs a new signal, so the one from the failed load can't satisfy it.
        QVERIFY(loaded.wait(10000));
        QVERIFY(!state.hasError());
        QVERIFY(!state.rows().isEmpty());
    }

    // The label, when there is one, goes before the notice with a spaced colon; an empty label
    // leaves the notice alone, without the colon.
    void changesAnswerWithTheWebOnlyNotice_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("toast");
        QTest::newRow("locked rate box: no label") << QString() << u"Disponible uniquement sur la version web."_s;
        QTest::newRow("rate box") << u"Modifier le taux"_s << u"Modifier le taux : Disponible uniquement sur la version web."_s;
    }
    void changesAnswerWithTheWebOnlyNotice()
    {
        QFETCH(QString, label);
        TestPageContext f(*m_backend, prefsPath());
        VatDeductionPageState state;
        state.setContext(&f.context);
        // The load is not awaited: the notice must come at once, whatever state the page is in,
        // and is read straight after the call.
        state.webOnly(label);
        QTEST(deductionLastToast(), "toast");
    }
};

ORVANTIS_TEST_MAIN(TestVatDeduction)
} // namespace tst_vat_deduction
#include "tst_vat_deduction.moc"
