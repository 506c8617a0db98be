#include "app/app_services.h"
#include "await.h"
#include "core/zv_i18n.h"
#include "interface_texts.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/schedule/zv_schedule.h"

#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using InterfaceTexts::Table;

/** The texts a page may not show once it is in `to` after `from`: the texts of `from` that `to` writes otherwise. */
struct Leftovers {
    // Compared with a shown text as a whole: a former text inside a longer one is not found here.
    QSet<QString> whole;
    QRegularExpression filled; // the texts with placeholders ("{count} nouv."), any value in their place

    // The English table supplies the keys, so a key missing there is not checked. With `from`
    // equal to `to`, every text is the same on both sides and nothing counts as a leftover.
    Leftovers(const QHash<QString, Table>& tables, const QString& from, const QString& to)
    {
        // French needs no table, because the keys are themselves the French texts. That is why the
        // test case reads only en, nl and de.
        const auto text = [&tables](const QString& code, const QString& key) {
            // A key without an entry shows as its French text.
            return code == "fr"_L1 ? key : tables.value(code).value(key, key);
        };
        // Everything the new language may rightly show, under whatever key. A word of the former
        // language that is also another key's text in the new one cannot be told apart, so it must
        // not be reported.
        QSet<QString> current;
        for (auto it = tables.value(u"en"_s).cbegin(); it != tables.value(u"en"_s).cend(); ++it)
            current.insert(text(to, it.key()));
        // Three letters in a row are the least that tells a language: "km" or "%" would match in
        // any of them.
        static const QRegularExpression letters(u"\\p{L}{3,}"_s);
        static const QRegularExpression placeholder(u"\\{[A-Za-z0-9_]+\\}"_s);
        QStringList patterns;
        for (auto it = tables.value(u"en"_s).cbegin(); it != tables.value(u"en"_s).cend(); ++it) {
            const QString before = text(from, it.key());
            // Left out are texts written alike in both languages, texts the new language uses
            // elsewhere, and texts with too few letters to judge.
            if (before == text(to, it.key()) || current.contains(before) || !letters.match(before).hasMatch())
                continue;
            if (!before.contains(u'{')) {
                whole.insert(before);
                continue;
            }
            // What remains without the placeholders must still hold a word. "{count} nouv." leaves
            // " nouv." and is kept; "{a} / {b}" would leave " / ", whose pattern would match plain
            // figures in any language, and is dropped.
            QString literal = before;
            literal.remove(placeholder);
            if (!letters.match(literal).hasMatch())
                continue;
            // The fixed pieces are escaped so that the dot of "nouv." matches only a dot. The
            // split keeps empty pieces, so a placeholder at the start or the end still gets its
            // gap: "{count} nouv." gives "" and " nouv.", which joined match "3 nouv.".
            QStringList pieces;
            for (const QString& piece : before.split(placeholder))
                pieces.append(QRegularExpression::escape(piece));
            // A placeholder holds a figure here ("3 nouv."): a text of the data with words in its place is not one.
            patterns.append(pieces.join(u"[^\\p{L}]*?"_s));
        }
        // The group makes both anchors apply to every alternative, not just to the first and the
        // last. Without patterns the expression matches only an empty text, which collectTexts()
        // does not pass on.
        filled = QRegularExpression(u"^(?:"_s + patterns.join(u'|') + u")$"_s);
    }

    [[nodiscard]] bool holds(const QString& shown) const { return whole.contains(shown) || filled.match(shown).hasMatch(); }
};

/** The visible texts below item, each with the object name of its nearest named item (where to look for it). */
void collectTexts(QQuickItem* item, QList<std::pair<QString, QString>>& out, const QString& where = QString())
{
    // Opacity is the item's own, not multiplied by its parents', so leaving here is what keeps the
    // children of a faded-out item from being read as shown.
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    const QString here = item->objectName().isEmpty() ? where : item->objectName();
    // Matching by inheritance takes in QML types built on Qt's text items as well, such as a kit
    // label.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString().trimmed();
        if (!text.isEmpty())
            out.append({ text, here });
    }
    for (QQuickItem* child : item->childItems())
        collectTexts(child, out, here);
}

// `page` is a QML declaration that anchors itself to the rectangle, so `width` decides the layout
// it gets: 390 for a phone, 1280 for a wide window. The height is the one the test gives its
// scene.
QByteArray pageScene(const QByteArray& module, const QByteArray& page, int width)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.App\nimport Orvantis." + module + "\nRectangle {\n    width: " + QByteArray::number(width)
        + "; height: 1400\n    color: ZvTheme.pageBg\n    ZvI18nScope {}\n    " + page + "\n}\n";
}

} // namespace

/** Built pages switched from one language to another while they are open show no text of the language they left. */
class TestPageLanguages : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Built on the backend's address and a file in m_dir, hence declared after both and reset
    // before they go.
    std::unique_ptr<AppServices> m_services;
    // The texts by language code, without an entry for French.
    QHash<QString, Table> m_tables;

private Q_SLOTS:
    // The backend starts first, since the services are given its address.
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_backend.data().acceptCurrentTerms();
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
        for (const QString& code : { u"en"_s, u"nl"_s, u"de"_s }) {
            m_tables.insert(code, InterfaceTexts::read(code));
            // An empty table would let the leftover checks pass without having looked for
            // anything.
            QVERIFY(!m_tables.value(code).isEmpty());
            await(ZvI18n::instance()->ensureLoaded(code));
        }
    }
    // Runs after every row, a failed one too, so that no test starts in the language another one
    // ended in.
    void cleanup() { await(ZvI18n::instance()->setLanguage(u"fr"_s)); }
    void cleanupTestCase() { m_services.reset(); }

    // `ready` is the object name of an item that shows once the page has its content. It depends
    // on the layout: the customers page is awaited by a name cell when wide and by a card on a
    // phone.
    void switchLeavesNoTextOfTheFormerLanguage_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("ready");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QByteArray invoices = "DocumentsListPage { typeSlug: \"invoices\"; anchors.fill: parent }";
        QTest::newRow("invoices fr → nl") << QByteArray("Documents") << invoices << u"docStatusPillLabel"_s << 1280 << u"fr"_s << u"nl"_s;
        QTest::newRow("invoices nl → en") << QByteArray("Documents") << invoices << u"docStatusPillLabel"_s << 1280 << u"nl"_s << u"en"_s;
        QTest::newRow("invoices phone de → fr") << QByteArray("Documents") << invoices << u"docStatusPillLabel"_s << 390 << u"de"_s << u"fr"_s;
        QTest::newRow("dashboard fr → de") << QByteArray("Dashboard") << QByteArray("DashboardPage { anchors.fill: parent }") << u"bankUnreadText"_s << 1280
                                           << u"fr"_s << u"de"_s;
        QTest::newRow("dashboard nl → en") << QByteArray("Dashboard") << QByteArray("DashboardPage { anchors.fill: parent }") << u"bankUnreadText"_s << 1280
                                           << u"nl"_s << u"en"_s;
        QTest::newRow("dashboard phone fr → nl") << QByteArray("Dashboard") << QByteArray("DashboardPage { anchors.fill: parent }") << u"bankUnreadText"_s
                                                 << 390 << u"fr"_s << u"nl"_s;
        QTest::newRow("dashboard tablet de → en") << QByteArray("Dashboard") << QByteArray("DashboardPage { anchors.fill: parent }") << u"bankUnreadText"_s
                                                  << 800 << u"de"_s << u"en"_s;
        QTest::newRow("customers nl → en") << QByteArray("Customers") << QByteArray("CustomersListPage { anchors.fill: parent }") << u"partyNameCell"_s << 1280
                                           << u"nl"_s << u"en"_s;
        QTest::newRow("customers phone fr → nl") << QByteArray("Customers") << QByteArray("CustomersListPage { anchors.fill: parent }") << u"customerCard"_s
                                                 << 390 << u"fr"_s << u"nl"_s;
        const QByteArray editor = "DocumentFormPage { typeSlug: \"invoices\"; anchors.fill: parent }";
        QTest::newRow("invoice editor en → de") << QByteArray("Documents") << editor << u"linesKeyboardHints"_s << 1280 << u"en"_s << u"de"_s;
        QTest::newRow("invoice editor fr → nl") << QByteArray("Documents") << editor << u"linesKeyboardHints"_s << 1280 << u"fr"_s << u"nl"_s;
        // The register's operation type shows in its own column on a wide window.
        const QByteArray receipts = "CashReceiptsPage { anchors.fill: parent }";
        QTest::newRow("cash receipts fr → de") << QByteArray("CashReceipts") << receipts << u"cashReceiptTypeBadge"_s << 1920 << u"fr"_s << u"de"_s;
        QTest::newRow("cash receipts nl → en") << QByteArray("CashReceipts") << receipts << u"cashReceiptTypeBadge"_s << 1920 << u"nl"_s << u"en"_s;
        const QByteArray legal = "LegalPage { slug: \"terms_of_service\"; anchors.fill: parent }";
        QTest::newRow("legal fr → nl") << QByteArray("LegalPages") << legal << u"legalArticle"_s << 1280 << u"fr"_s << u"nl"_s;
        QTest::newRow("legal nl → de") << QByteArray("LegalPages") << legal << u"legalArticle"_s << 1280 << u"nl"_s << u"de"_s;
    }
    void switchLeavesNoTextOfTheFormerLanguage()
    {
        QFETCH(QByteArray, module);
        QFETCH(QByteArray, page);
        QFETCH(QString, ready);
        QFETCH(int, width);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // Set before the scene loads, so that the page is built in `from` and not switched into
        // it.
        await(ZvI18n::instance()->setLanguage(from));
        QmlScene scene(width, 1400);
        QVERIFY2(scene.load(pageScene(module, page, width)), qPrintable(scene.errors().join(u'\n')));
        // Without this wait a page still empty of rows would hold few texts and pass for clean.
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), ready), 15000);

        // The page as first built is in its language: the check's own fixture.
        const Leftovers french(m_tables, u"fr"_s, from);
        // Reads the scene anew at each call, so that the retrying checks below see the texts as
        // they change. Each find names the nearest named item.
        const auto left = [&scene](const Leftovers& former) {
            QList<std::pair<QString, QString>> texts;
            collectTexts(scene.root(), texts);
            QStringList found;
            // Names the backend sends in its own words (the stand-in's payment types) are data, not interface texts, and
            // so are the user's tags (the stand-in's "Particulier" tag reads as a Dutch word).
            static const QSet<QString> backendNames { u"Espèces"_s, u"Carte de crédit"_s };
            for (const auto& [text, where] : std::as_const(texts)) {
                if (former.holds(text) && !backendNames.contains(text) && where != u"tagChipName"_s)
                    found.append(text + u" ("_s + where + u')');
            }
            found.removeDuplicates();
            return found;
        };
        // A page starting in French has nothing to be checked against here: its `french` leftovers
        // are empty.
        if (from != "fr"_L1)
            QTRY_VERIFY2_WITH_TIMEOUT(left(french).isEmpty(), qPrintable(left(french).join(u" | "_s)), 10000);

        // The scene is not loaded again: the same items must change their texts. The check then
        // polls for up to ten seconds, as some may be rewritten after the switch has returned.
        await(ZvI18n::instance()->setLanguage(to));
        const Leftovers former(m_tables, from, to);
        QTRY_VERIFY2_WITH_TIMEOUT(left(former).isEmpty(), qPrintable(u"still in "_s + from + u": "_s + left(former).join(u" | "_s)), 10000);
    }

    /**
     * The language walk's comparison of a page switched into a language with the page built in it: texts read a moment
     * apart may differ in a clock's or a relative time's small figures only; another number, a separator, a word, a
     * text more or less, or another order is a difference.
     */
    void twoWindowsCompare_data()
    {
        QTest::addColumn<QStringList>("switched"); // "text@x,y"
        QTest::addColumn<QStringList>("fresh");
        QTest::addColumn<QString>("found"); // the start of the first difference told; empty for none
        QTest::newRow("alike") << QStringList { u"Salaire@10,10"_s, u"1 200,00 €@90,10"_s } << QStringList { u"Salaire@10,10"_s, u"1 200,00 €@90,10"_s }
                               << QString();
        QTest::newRow("a relative time read later") << QStringList { u"il y a 4 min@10,10"_s } << QStringList { u"il y a 5 min@10,10"_s } << QString();
        QTest::newRow("a clock read later") << QStringList { u"Aujourd'hui 12:09@10,10"_s } << QStringList { u"Aujourd'hui 12:10@10,10"_s } << QString();
        QTest::newRow("a figure of the page, not of the clock")
            << QStringList { u"773 km@10,10"_s } << QStringList { u"774 km@10,10"_s } << u"shown after the switch only: \"773 km\""_s;
        QTest::newRow("French thousands left in English")
            << QStringList { u"7 424@10,10"_s } << QStringList { u"7,424@10,10"_s } << u"shown after the switch only: \"7 424\""_s;
        QTest::newRow("a French decimal comma left in English")
            << QStringList { u"Marge 71,2%@10,10"_s } << QStringList { u"Marge 71.2%@10,10"_s } << u"shown after the switch only: \"Marge 71,2%\""_s;
        QTest::newRow("placed elsewhere, same order") << QStringList { u"A@10,10"_s, u"B@10,40"_s } << QStringList { u"A@10,12"_s, u"B@10,60"_s } << QString();
        QTest::newRow("another grouping of figures") << QStringList { u"5.320@10,10"_s } << QStringList { u"5 320@10,10"_s }
                                                     << u"shown after the switch only: \"5.320\""_s;
        QTest::newRow("a word left in the former language") << QStringList { u"2 850,00 €/Monat@10,10"_s } << QStringList { u"2 850,00 €/mois@10,10"_s }
                                                            << u"shown after the switch only: \"2 850,00 €/Monat\""_s;
        QTest::newRow("a text the switch did not bring")
            << QStringList { u"A@10,10"_s } << QStringList { u"A@10,10"_s, u"B@10,40"_s } << u"shown built in the language only: \"B\""_s;
        QTest::newRow("wrapped in reverse order") << QStringList { u"1 amélioration@10,10"_s, u"1 nouveauté@10,40"_s }
                                                  << QStringList { u"1 nouveauté@10,10"_s, u"1 amélioration@10,40"_s }
                                                  << u"in another order: after the switch \"1 amélioration\""_s;
    }
    void twoWindowsCompare()
    {
        QFETCH(QStringList, switched);
        QFETCH(QStringList, fresh);
        QFETCH(QString, found);
        // Splits at the first '@', so a sample text may not hold one itself. Commas in the text do
        // no harm: "1 200,00 €@90,10" gives the text "1 200,00 €" at the point (90, 10).
        const auto placed = [](const QStringList& texts) {
            QList<InterfaceTexts::Placed> out;
            for (const QString& one : texts) {
                const QStringList at = one.section(u'@', 1).split(u',');
                out.append({ one.section(u'@', 0, 0), u"row"_s, QPoint(at.at(0).toInt(), at.at(1).toInt()) });
            }
            return out;
        };
        const QStringList told = InterfaceTexts::differences(placed(switched), placed(fresh));
        // Every string starts with an empty one, so a row that expects no difference needs its own
        // branch. Otherwise only the first difference is compared.
        if (found.isEmpty())
            QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
        else
            QVERIFY2(!told.isEmpty() && told.first().startsWith(found), qPrintable(told.join(u'\n')));
    }

    /**
     * The financing pages' phone list keeps each row's card through a switch; what the card writes of its row through a
     * C++ vocabulary (a frequency's label, which QML's retranslation does not reach) is written again in the new language.
     */
    void phoneListCardsWriteTheirRowAgain()
    {
        // Declared before the scene so that it outlives it: a context property does not own its
        // object.
        ZvRowsModel rows({ "frequency" }, QByteArray());
        rows.replace({ QVariantMap { { u"frequency"_s, u"monthly"_s } } });
        QmlScene scene(390, 800);
        // Set before the load, because the QML below reads testRows as soon as it is created.
        scene.engine().rootContext()->setContextProperty(u"testRows"_s, &rows);
        // A plain QtObject gives the list the state it reads: one row, not loading, no pagination.
        // The card's text comes from a C++ call in its binding.
        QVERIFY2(scene.load(R"qml(
import QtQuick
import Orvantis.Ui
import Orvantis.App
Item {
    ScheduleMobileList {
        width: 390
        listState: QtObject {
            property bool loading: false
            property var rows: testRows
            property bool showPagination: false
            property int page: 1
            property int perPage: 25
            property int total: 1
        }
        card: Component { ZvLabel { objectName: "frequencyCard"; required property var modelData; text: ZvSchedule.frequencyLabel(modelData.frequency) } }
    }
}
)qml"),
            qPrintable(scene.errors().join(u'\n')));
        // Becomes null if the item is deleted, so the check after the switch proves that the same
        // card was kept and not replaced by a new one.
        QPointer<QQuickItem> card;
        QTRY_VERIFY((card = findItem(scene.root(), u"frequencyCard"_s)));
        QCOMPARE(card->property("text").toString(), u"Mensuel"_s);
        await(ZvI18n::instance()->setLanguage(u"nl"_s));
        QVERIFY(card);
        QCOMPARE(card->property("text").toString(), ZvSchedule::frequencyLabel(u"monthly"_s));
        // The comparison before it would also hold if both the card and the vocabulary had stayed
        // in French.
        QVERIFY(card->property("text").toString() != u"Mensuel"_s);
    }
};

ORVANTIS_TEST_MAIN(TestPageLanguages)
#include "tst_page_languages.moc"
