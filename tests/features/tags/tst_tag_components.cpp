#include "await.h"
#include "core/api_client.h"
#include "data/repositories/tags_repository.h"
#include "features/tags/tag_colors.h"
#include "features/tags/tag_selection.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TagComponentsTest {

// Builds a tag without the backend. An empty name becomes "Tag 4" for id 4, which differs from the
// names the backend uses, so a test can tell a local tag from an answered one.
Tag tag(qint64 id, const QString& name = {}, const QString& color = u"#007AFF"_s)
{
    Tag t;
    t.id = id;
    t.name = name.isEmpty() ? u"Tag %1"_s.arg(id) : name;
    t.color = color;
    return t;
}

QList<qint64> idsOf(const QList<Tag>& tags)
{
    QList<qint64> ids;
    for (const Tag& t : tags)
        ids.append(t.id);
    return ids;
}

// Keeps the order in which the ids were sent, so callers compare lists rather than sets. A body
// without tag_ids also reads as an empty list, because a missing JSON value converts to an empty
// array.
QList<qint64> sentIds(const RecordedRequest& request)
{
    QList<qint64> ids;
    for (const QJsonValue& v : request.json().value(u"tag_ids"_s).toArray())
        ids.append(v.toInteger());
    return ids;
}

// Writes the QML text for a row of count tags with ids from 1. For a count of 2 the names are "Nom
// 1" and "Nom 2", which the overflow tooltip is later compared with.
QByteArray chipsScene(int count, int maximum)
{
    QByteArray tags = "[";
    // The comma goes before every entry but the first, and a count of 0 leaves "[]", a valid empty
    // QML list.
    for (int i = 1; i <= count; ++i)
        tags += (i > 1 ? "," : "") + QByteArray("{ id: ") + QByteArray::number(i) + ", name: \"Nom " + QByteArray::number(i) + "\", color: \"#34C759\" }";
    tags += "]";
    return "import QtQuick\nimport Orvantis.Tags\nItem {\n    width: 600; height: 200\n    TagChips { objectName: \"chips\"; width: 600; dense: true; maximum: "
        + QByteArray::number(maximum) + "; tags: " + tags + " }\n}\n";
}

} // namespace TagComponentsTest

/** The shared tag pieces: the selection of one record against the stand-in, the proposed colour, and the chips, dot and colour picker in QML. */
class TestTagComponents : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    // Declared after the network manager whose address it is given, so it is destroyed before it.
    std::unique_ptr<ApiClient> m_client;

    /** A repository that has listed the tags, so the tags API is known to exist. */
    std::unique_ptr<TagsRepository> availableRepository()
    {
        // Listing once is what makes the API known to this repository. Without it save() would
        // skip its request, as the "tags API not known" row shows.
        auto repository = std::make_unique<TagsRepository>(*m_client);
        await(repository->all());
        return repository;
    }
    [[nodiscard]] qsizetype attachCalls() const { return m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags/attach"_s).size(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend must be running before its base URL and a token are asked for. A failed
        // check leaves this function before the client is built.
        QVERIFY(m_backend.start() > 0);
        m_client = std::make_unique<ApiClient>(&m_network, m_backend.apiBaseUrl());
        m_client->setToken(m_backend.issueToken());
    }
    void init()
    {
        // Clearing here rather than at the end of each test means a test that stops early cannot
        // pass its faults or its requests on to the next one.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- nextTagColor ----

    void nextColour_data()
    {
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QString>("expected");
        // Taken from the palette itself, so the "all twelve used" row covers the colours the code
        // really offers.
        QStringList all;
        for (const TagColor& entry : tagPalette())
            all.append(entry.hex);
        QTest::newRow("no tags") << QStringList() << u"#FF3B30"_s;
        // The first two palette colours are taken, so the third is proposed.
        QTest::newRow("red and orange used") << QStringList { u"#FF3B30"_s, u"#FF9500"_s } << u"#FFCC00"_s;
        // #F83A2F is 7, 1 and 1 away from #FF3B30 in red, green and blue. It takes up the red
        // entry although the texts differ, so orange comes next.
        QTest::newRow("near red counts as red") << QStringList { u"#F83A2F"_s } << u"#FF9500"_s;
        QTest::newRow("lower case, spaces") << QStringList { u" #ff3b30 "_s } << u"#FF9500"_s;
        // With no free colour left the answer is a fixed one, neither empty nor the first palette
        // entry.
        QTest::newRow("all twelve used") << all << u"#007AFF"_s;
        // The first and third entries are used. The search takes the first free entry, here the
        // second, and does not continue after the last one used.
        QTest::newRow("gaps filled in palette order") << QStringList { u"#FF3B30"_s, u"#FFCC00"_s } << u"#FF9500"_s;
    }
    void nextColour()
    {
        QFETCH(QStringList, colours);
        QFETCH(QString, expected);
        QList<Tag> tags;
        // The ids run from 1 because the list's size is read before each append.
        for (const QString& c : colours)
            tags.append(TagComponentsTest::tag(tags.size() + 1, {}, c));
        QCOMPARE(nextTagColor(tags), expected);
    }

    // ---- the selection's value and dirty state ----

    void toggleAndDirty()
    {
        using TagComponentsTest::tag;
        // The tags given to the constructor are both the value and the baseline, so the selection
        // starts clean.
        TagSelection selection({ tag(1), tag(2), tag(3) });
        QSignalSpy changed(&selection, &TagSelection::changed);
        QVERIFY(!selection.dirty());

        selection.toggle(tag(4));
        QCOMPARE(TagComponentsTest::idsOf(selection.value()), (QList<qint64> { 1, 2, 3, 4 }));
        QVERIFY(selection.dirty());
        selection.toggle(tag(2)); // taken out, the others keep their order
        QCOMPARE(TagComponentsTest::idsOf(selection.value()), (QList<qint64> { 1, 3, 4 }));
        selection.toggle(tag(4));
        selection.toggle(tag(2)); // back to the baseline's ids, in another order
        QCOMPARE(TagComponentsTest::idsOf(selection.value()), (QList<qint64> { 1, 3, 2 }));
        QVERIFY(!selection.dirty());
        // One signal for each of the four toggles, including the one that brought the selection
        // back to clean.
        QCOMPARE(changed.size(), 4);

        // Same size but other ids is dirty; reset makes it the saved state.
        selection.toggle(tag(3));
        // The value now holds 1, 2 and 9 against a baseline of 1, 2 and 3. Comparing only the
        // sizes would call this clean.
        selection.toggle(tag(9));
        QVERIFY(selection.dirty());
        // The given order stays in the value, which is why 9 comes before 1 in the later check,
        // while the baseline is a set without order.
        selection.reset({ tag(9), tag(1) });
        QVERIFY(!selection.dirty());
        QCOMPARE(selection.baseline(), (QSet<qint64> { 1, 9 }));

        // From QML: a Tag value or a plain object.
        selection.toggleTag(QVariant::fromValue(tag(5)));
        // The id arrives as a plain int inside a QVariant and has to end up as the qint64 6.
        selection.toggleTag(QVariantMap { { u"id"_s, 6 }, { u"name"_s, u"Six"_s }, { u"color"_s, u"#FF9500"_s } });
        QCOMPARE(TagComponentsTest::idsOf(selection.value()), (QList<qint64> { 9, 1, 5, 6 }));
        QCOMPARE(selection.value().last().name, u"Six"_s);
    }

    // ---- save ----

    void saveSendsNothing_data()
    {
        // The column holds an optional so that "no id" and "id 0" stay separate cases. Both must
        // stop the request.
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("apiKnown");
        QTest::newRow("no id") << std::optional<qint64>() << true << true;
        QTest::newRow("id 0") << std::optional<qint64>(0) << true << true;
        QTest::newRow("negative id") << std::optional<qint64>(-4) << true << true;
        // The id is valid and the API is known here, so the missing change is the only thing that
        // holds the request back.
        QTest::newRow("clean selection") << std::optional<qint64>(101) << false << true;
        QTest::newRow("tags API not known") << std::optional<qint64>(101) << true << false;
    }
    void saveSendsNothing()
    {
        QFETCH(std::optional<qint64>, id);
        QFETCH(bool, change);
        QFETCH(bool, apiKnown);
        // A new repository has listed nothing, so for it the tags API is not yet known.
        auto repository = apiKnown ? availableRepository() : std::make_unique<TagsRepository>(*m_client);
        TagSelection selection({ TagComponentsTest::tag(3, u"Horeca"_s) });
        if (change)
            selection.toggle(TagComponentsTest::tag(1));
        // A skipped save answers true: having nothing to send does not count as a failure.
        QVERIFY(await(selection.save(repository.get(), TaggableType::customer, id)));
        QCOMPARE(attachCalls(), 0);
        // With a change the value is 3 and 1 against a baseline of 3, and it stays dirty after the
        // skipped save. The choice is not marked as saved when nothing went out.
        QCOMPARE(selection.dirty(), change);
    }

    void saveSendsWholeValueAndTakesAnswer()
    {
        auto repository = availableRepository();
        // Customer 105 carries "Grand compte" (8) and "Prioritaire" (1).
        TagSelection selection;
        await(selection.loadFrom(repository.get(), TaggableType::customer, 105));
        QCOMPARE(selection.baseline(), (QSet<qint64> { 8, 1 }));
        // Toggling goes by id alone. The helper's tag is named "Tag 1", not "Prioritaire", and
        // still takes the loaded tag out.
        selection.toggle(TagComponentsTest::tag(1));
        // The invented name shows whose data wins: after the save the selection must hold the
        // backend's name for tag 3.
        selection.toggle(TagComponentsTest::tag(3, u"local name"_s));
        QVERIFY(await(selection.save(repository.get(), TaggableType::customer, 105)));
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags/attach"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().value(u"taggable_type"_s).toString(), u"customer"_s);
        QCOMPARE(sent.first().json().value(u"taggable_id"_s).toInteger(), 105);
        // The request carries the complete new set, not the difference. Tag 8 is sent though it
        // did not change, and tag 1 is removed by being left out.
        QCOMPARE(TagComponentsTest::sentIds(sent.first()), (QList<qint64> { 8, 3 }));
        QVERIFY(!selection.dirty());
        QCOMPARE(selection.value().last().name, u"Horeca"_s); // as the backend answered

        // Removing every tag sends an empty list and ends clean and empty.
        selection.toggle(TagComponentsTest::tag(8));
        selection.toggle(TagComponentsTest::tag(3));
        QVERIFY(await(selection.save(repository.get(), TaggableType::customer, 105)));
        QCOMPARE(TagComponentsTest::sentIds(m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags/attach"_s).last()), QList<qint64>());
        QVERIFY(!selection.dirty());
        QCOMPARE(selection.count(), 0);
    }

    void saveFailureKeepsChoice()
    {
        auto repository = availableRepository();
        // The fault lasts until the next init(), so the attach request in this test is answered
        // with a 500.
        m_backend.setFault(u"POST"_s, u"/api/mobile/tags/attach"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Boom"_s } }));
        TagSelection selection({ TagComponentsTest::tag(4) });
        selection.toggle(TagComponentsTest::tag(2));
        // The refusal comes back as false and not as an exception, and the baseline is not moved
        // to the unsaved value.
        QVERIFY(!await(selection.save(repository.get(), TaggableType::customer, 106)));
        QVERIFY(selection.dirty());
        QCOMPARE(TagComponentsTest::idsOf(selection.value()), (QList<qint64> { 4, 2 }));
    }

    // ---- loadFrom ----

    void loadKeepsUserChoice()
    {
        auto repository = availableRepository();
        // Holds the answer back for 200 ms so that the toggle below falls between the request and
        // its answer.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags/map"_s, Fault::delay(200));
        TagSelection selection;
        bool done = false;
        // The pointers are parameters and not captures, because a coroutine copies its parameters
        // into its frame while this temporary lambda is gone after the statement. It runs up to
        // its first suspension and then returns here, with the load still open.
        [](TagSelection* s, TagsRepository* r, bool* done) -> QCoro::Task<> {
            co_await s->loadFrom(r, TaggableType::customer, 104);
            *done = true;
        }(&selection, repository.get(), &done);
        selection.toggle(TagComponentsTest::tag(2)); // while the request runs
        QTRY_VERIFY(done);
        // The late answer must not replace or join the user's choice, so tag 2 stays the only one.
        QCOMPARE(TagComponentsTest::idsOf(selection.value()), QList<qint64> { 2 });
        QVERIFY(selection.dirty());
    }

    void loadFailureOrMissingApiKeepsSelection_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("server error") << 500 << u"Erreur"_s;
        QTest::newRow("no tags API") << 404 << u"The route api/mobile/tags/map could not be found."_s;
    }
    void loadFailureOrMissingApiKeepsSelection()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        TagsRepository repository(*m_client);
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags/map"_s, Fault::json(status, QJsonObject { { u"message"_s, message } }));
        TagSelection selection({ TagComponentsTest::tag(7) });
        // Both answers end the load without an exception, and tag 7 remains as value and as
        // baseline.
        await(selection.loadFrom(&repository, TaggableType::customer, 101));
        QCOMPARE(TagComponentsTest::idsOf(selection.value()), QList<qint64> { 7 });
        QVERIFY(!selection.dirty());
    }

    // ---- the views ----

    void chipsOverflow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("chips");
        QTest::addColumn<QString>("more"); // empty: no "+n"
        QTest::addColumn<QString>("tooltip");
        // Two of five chips are drawn, the label counts the other 5 - 2 = 3, and the tooltip names
        // exactly those three.
        QTest::newRow("5 at most 2") << 5 << 2 << 2 << u"+3"_s << u"Nom 3, Nom 4, Nom 5"_s;
        // A count equal to the maximum hides nothing, so there must be no "+0".
        QTest::newRow("5 at most 5") << 5 << 5 << 5 << QString() << QString();
        QTest::newRow("5 at most 8") << 5 << 8 << 5 << QString() << QString();
        QTest::newRow("5 no maximum") << 5 << -1 << 5 << QString() << QString();
        QTest::newRow("none") << 0 << 2 << 0 << QString() << QString();
    }
    void chipsOverflow()
    {
        QFETCH(int, count);
        QFETCH(int, maximum);
        QFETCH(int, chips);
        QFETCH(QString, more);
        QFETCH(QString, tooltip);
        QmlScene scene(600, 200);
        QVERIFY2(scene.load(TagComponentsTest::chipsScene(count, maximum)), qPrintable(scene.errors().join(u'\n')));
        auto* row = qobject_cast<QQuickItem*>(scene.find(u"chips"_s));
        QVERIFY(row);
        int shown = 0;
        // Counts by visibility, so a chip item that exists but is hidden does not count as shown.
        for (QQuickItem* chip : findItems(row, u"tagChip"_s))
            shown += chip->isVisible() ? 1 : 0;
        QCOMPARE(shown, chips);
        // Read in every row, so the item has to exist even when nothing overflows. It is then only
        // hidden.
        QQuickItem* moreItem = findItem(row, u"tagChipsMore"_s);
        QCOMPARE(moreItem->isVisible(), !more.isEmpty());
        if (!more.isEmpty()) {
            QCOMPARE(findItem(row, u"tagChipsMoreLabel"_s)->property("text").toString(), more);
            QCOMPARE(findItem(row, u"tagChipsMoreTip"_s)->property("text").toString(), tooltip);
        }
        // Without tags the row must take no room in a layout, so its size is checked as well as
        // its visibility.
        if (count == 0) {
            QVERIFY(!row->isVisible());
            QCOMPARE(row->implicitWidth(), 0.0);
            QCOMPARE(row->height(), 0.0);
        }
    }

    void colourPickerSelectsNearest_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("selected");
        // The number is the swatch's index, counted from 0.
        QTest::newRow("exact") << u"#5856D6"_s << 7;
        QTest::newRow("outside the palette, near green") << u"#30C050"_s << 3;
        // A text that is no colour still selects one swatch, the same one as the exact row above.
        QTest::newRow("unreadable: the fallback's nearest") << u"zz"_s << 7;
    }
    void colourPickerSelectsNearest()
    {
        QFETCH(QString, value);
        QFETCH(int, selected);
        QmlScene scene(600, 200);
        QVERIFY2(
            scene.load(
                "import QtQuick\nimport Orvantis.Tags\nItem {\n    width: 600; height: 200\n    TagColorPicker { objectName: \"picker\"; width: 600; value: \""
                + value.toUtf8() + "\" }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        auto* picker = qobject_cast<QQuickItem*>(scene.find(u"picker"_s));
        QVERIFY(picker);
        // The signal is looked up by its text signature, as a signal declared in QML has no C++
        // member pointer to connect to.
        QSignalSpy picked(picker, SIGNAL(picked(QString)));
        int checks = 0;
        for (int i = 0; i < 12; ++i) {
            QQuickItem* swatch = findItem(picker, u"tagColorSwatch_%1"_s.arg(i));
            QVERIFY(swatch);
            const bool isSelected = swatch->property("selected").toBool();
            checks += isSelected ? 1 : 0;
            // The selected property and the drawn check mark are tested separately, since either
            // could be wrong while the other is right.
            QCOMPARE(isSelected, i == selected);
            QCOMPARE(findItem(swatch, u"tagColorCheck"_s)->isVisible(), i == selected);
        }
        QCOMPARE(checks, 1);
        // A click on the selected swatch still tells its colour.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(picker, u"tagColorSwatch_%1"_s.arg(selected))));
        QTRY_COMPARE(picked.size(), 1);
        // The signal carries the palette's colour and not the value that was set: for #30C050 it
        // is the hex of entry 3.
        QCOMPARE(picked.first().first().toString(), tagPalette().at(selected).hex);
    }

    void dotBorderAndTooltip_data()
    {
        // The border is thinner on small dots: 1.0 at 8 px and 1.5 from 10 px in these rows.
        QTest::addColumn<int>("diameter");
        QTest::addColumn<qreal>("border");
        QTest::newRow("10 px") << 10 << 1.5;
        QTest::newRow("12 px") << 12 << 1.5;
        QTest::newRow("8 px") << 8 << 1.0;
    }
    void dotBorderAndTooltip()
    {
        QFETCH(int, diameter);
        QFETCH(qreal, border);
        QmlScene scene(200, 100);
        // The parentheses around the tag make QML read the braces as an object and not as a block
        // of statements.
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Tags\nItem {\n    width: 200; height: 100\n    TagDot { objectName: \"dot\"; diameter: "
                     + QByteArray::number(diameter) + "; tag: ({ id: 1, name: \"Promo\", color: \"#0A84FF\" }) }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* dot = scene.find(u"dot"_s);
        QVERIFY(dot);
        // The border is a grouped property, so it is read as an object first and its width is read
        // from that.
        QCOMPARE(dot->property("border").value<QObject*>()->property("width").toReal(), border);
        QCOMPARE(dot->property("tooltipText").toString(), u"Promo · Bleu"_s);
    }
};

ORVANTIS_TEST_MAIN(TestTagComponents)
#include "tst_tag_components.moc"
