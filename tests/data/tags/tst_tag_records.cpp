/*
 * Checks the pure reading side of tags: kinds, colours, counts, the payload sent back and the
 * records grouped under a tag. Larger inputs come from a fixture file by case name, smaller ones
 * are built in place or listed in _data tables that drive the method of the same name. Colour
 * checks build on each other: a text is first turned into an ARGB value, then matched to the
 * nearest entry of a fixed palette, whose order gives the index. No repository or request is
 * involved.
 */
#include "data/models/tag.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_tag_records_cases {

namespace {

// Ends the run through qFatal when the file cannot be opened or the name leads to no object.
// Returning an empty object instead would let the checks for default colour and zero counts pass
// on a typing error.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/tags/tags.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the tag fixtures");
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("no fixture case %s", qPrintable(name));
    return value.toObject();
}

}

/** Reading tags, their counts and colours, and the records that carry a tag. */
class TestTagRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kindsFromApiNames_data()
    {
        QTest::addColumn<QString>("name");
        // The column is optional so that a row can expect no kind at all for a name that is not
        // recognised.
        QTest::addColumn<std::optional<TaggableType>>("type");
        QTest::newRow("document") << u"document"_s << std::optional(TaggableType::document);
        QTest::newRow("products") << u"products"_s << std::optional(TaggableType::product);
        QTest::newRow("cloud_file") << u"cloud_file"_s << std::optional(TaggableType::cloudFile);
        QTest::newRow("cloud_files") << u"cloud_files"_s << std::optional(TaggableType::cloudFile);
        QTest::newRow("cloudfile") << u"cloudfile"_s << std::optional(TaggableType::cloudFile);
        QTest::newRow("file") << u"file"_s << std::optional(TaggableType::cloudFile);
        // Names are compared exactly: "document" is a kind, "Document" is not.
        QTest::newRow("case matters") << u"Document"_s << std::optional<TaggableType>();
        QTest::newRow("empty") << QString() << std::optional<TaggableType>();
    }
    void kindsFromApiNames()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<TaggableType>, type);
        QCOMPARE(taggableTypeFromApi(name), type);
        // The name written for a kind must read back as that kind. For "file" the path is
        // cloudFile, then its API name, then cloudFile again, even though the text differs from
        // the one given. Rows without a kind have nothing to write.
        if (type)
            QCOMPARE(taggableTypeFromApi(taggableTypeApiName(*type)), type);
        QCOMPARE(taggableTypeFromApi(std::nullopt), std::optional<TaggableType>());
    }

    void tagReadsColourAndCounts()
    {
        const Tag tag = Tag::fromJson(fixtureCase(u"tag_full"_s));
        QCOMPARE(tag.color, u" #ff3b30"_s); // stored as written
        // The lookup copes with the leading blank and the lower case that the stored text keeps: "
        // #ff3b30" still finds the red entry "#FF3B30".
        QCOMPARE(tag.colorInfo().label, u"Rouge"_s);
        QCOMPARE(tag.countFor(TaggableType::document), 3); // the "counts" entry wins over "documents_count"
        QCOMPARE(tag.countFor(TaggableType::product), 2);
        QCOMPARE(tag.countFor(TaggableType::supplier), 0);
        QCOMPARE(tag.totalCount(), 5);
        // Only the two kinds with counts have entries; asking for suppliers above gave 0 without
        // adding one. The total before it is 3 + 2 = 5.
        QCOMPARE(tag.counts.size(), 2);

        const Tag nullCount = Tag::fromJson(fixtureCase(u"tag_null_count"_s));
        QCOMPARE(nullCount.countFor(TaggableType::document), 0);
        // A null count reads as 0 but keeps its entry, so a kind that was mentioned differs from
        // one that was not.
        QVERIFY(nullCount.counts.contains(TaggableType::document));
        QCOMPARE(nullCount.countFor(TaggableType::cloudFile), 4);

        // A missing colour and an empty one must both end in the default blue.
        for (const QJsonObject& json : { QJsonObject {}, QJsonObject { { u"color"_s, u""_s } } }) {
            const Tag plain = Tag::fromJson(json);
            QCOMPARE(plain.color, u"#007AFF"_s);
            QVERIFY(plain.counts.isEmpty());
            QCOMPARE(plain.totalCount(), 0);
        }
    }

    void totalCountDoesNotOverflow()
    {
        const Tag tag = Tag::fromJson(fixtureCase(u"tag_huge_counts"_s));
        QCOMPARE(tag.countFor(TaggableType::document), std::numeric_limits<qint64>::max());
        // Two maximal counts saturate instead of wrapping round; a later negative count still subtracts.
        QCOMPARE(tag.totalCount(), std::numeric_limits<qint64>::max() - std::numeric_limits<qint64>::max());
        // A plain sum of the largest qint64 and 10 would leave the range of the type, so the total
        // has to stop at the maximum.
        Tag twoHuge;
        twoHuge.counts = { { TaggableType::document, std::numeric_limits<qint64>::max() }, { TaggableType::product, 10 } };
        QCOMPARE(twoHuge.totalCount(), std::numeric_limits<qint64>::max());
    }

    void listFromMixesObjectsAndTexts()
    {
        // Five items at positions 0 to 4, of which the number 7 and the blank text are dropped. A
        // text becomes a tag whose id is minus its position minus one: "bio" at 1 gets -2, "local"
        // at 4 gets -5. Negative ids keep such tags apart from stored ones.
        const QJsonArray items { QJsonObject { { u"id"_s, 12 }, { u"name"_s, u"Urgent"_s } }, u"  bio  "_s, 7, u"   "_s, u"local"_s };
        const QList<Tag> tags = Tag::listFrom(items);
        QCOMPARE(tags.size(), 3);
        QCOMPARE(tags.at(0).id, 12);
        QCOMPARE(tags.at(1).id, -2);
        QCOMPARE(tags.at(1).name, u"bio"_s);
        QCOMPARE(tags.at(1).color, u"#007AFF"_s);
        QCOMPARE(tags.at(2).id, -5); // positions count skipped items too
        // An object or a bare text is not a list and yields no tag, even though a text inside a
        // list would.
        QVERIFY(Tag::listFrom(QJsonObject { { u"0"_s, u"a"_s } }).isEmpty());
        QVERIFY(Tag::listFrom(u"bio"_s).isEmpty());
        QCOMPARE(Tag::ofRaw({ { u"tags"_s, items } }).size(), 3);
    }

    void payloadAndEquality()
    {
        const QJsonObject payload = Tag::fromJson(fixtureCase(u"tag_full"_s)).toPayload();
        // Neither the id nor the counts are sent. QJsonObject returns its keys sorted, which is
        // why the expected list is alphabetical.
        QCOMPARE(payload.keys(), (QStringList { u"color"_s, u"description"_s, u"name"_s }));
        QCOMPARE(payload.value(u"name"_s).toString(), u"Urgent"_s);
        QCOMPARE(payload.value(u"color"_s).toString(), u" #ff3b30"_s);
        QCOMPARE(payload.value(u"description"_s).toString(), u"À traiter"_s);
        Tag blank;
        blank.description = u"   "_s;
        // Both checks are needed: the key must be present, and its value must be JSON null rather
        // than the blanks.
        QVERIFY(blank.toPayload().contains(u"description"_s));
        QVERIFY(blank.toPayload().value(u"description"_s).isNull());

        Tag a;
        a.id = 4;
        a.name = u"A"_s;
        Tag b;
        b.id = 4;
        b.name = u"B"_s;
        // Equality goes by id alone, so different names with id 4 are equal.
        QVERIFY(a == b);
        b.id = 5;
        QVERIFY(a != b);
    }

    void colourFromHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("argb");
        // Three digits are widened by doubling each one, and forms without alpha get FF in the top
        // byte.
        QTest::newRow("#fff") << u"#fff"_s << 0xFFFFFFFFu;
        QTest::newRow("abc123 without #") << u"abc123"_s << 0xFFABC123u;
        // With eight digits the first pair is the alpha: FF, then 3B, 30 and 80 for red, green and
        // blue.
        QTest::newRow("eight digits") << u"#FF3B3080"_s << 0xFF3B3080u;
        QTest::newRow("transparent eight digits") << u"00112233"_s << 0x00112233u;
        // The length alone would fit the short form, but the characters are no hex digits, so the
        // fallback 0xFF6366F1 is returned.
        QTest::newRow("three non-digits") << u"xyz"_s << 0xFF6366F1u;
        QTest::newRow("five digits") << u"12345"_s << 0xFF6366F1u;
        QTest::newRow("blanks and #s removed") << u" ##00ff00 "_s << 0xFF00FF00u;
        // This text and the next have eight characters, the length of the form with alpha, and a
        // number parser may accept a sign or a 0x prefix. Each character therefore has to be a
        // digit in its own right.
        QTest::newRow("sign is not a digit") << u"+1234567"_s << 0xFF6366F1u;
        QTest::newRow("0x prefix is not a digit") << u"0x123456"_s << 0xFF6366F1u;
        QTest::newRow("empty") << QString() << 0xFF6366F1u;
    }
    void colourFromHex()
    {
        QFETCH(QString, text);
        QFETCH(quint32, argb);
        QCOMPARE(tagColorFromHex(text), argb);
    }

    void nearestPaletteColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("index");
        QTest::newRow("exact lower case") << u"#007aff"_s << u"Bleu"_s << 6;
        QTest::newRow("unreadable") << u"n/a"_s << u"Indigo"_s << 7;
        // Lack of hue does not mean grey: black lands on the green entry at 3, while white and
        // middle grey land on the grey one at 11.
        QTest::newRow("black") << u"#000000"_s << u"Vert"_s << 3;
        QTest::newRow("white") << u"#FFFFFF"_s << u"Gris"_s << 11;
        QTest::newRow("grey") << u"#808080"_s << u"Gris"_s << 11;
        QTest::newRow("pure red") << u"#FF0000"_s << u"Rouge"_s << 0;
    }
    void nearestPaletteColour()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(int, index);
        QCOMPARE(tagColorOf(text).label, label);
        QCOMPARE(tagColorIndex(text), index);
        // Addresses are compared, not values, so returning a copy of the entry would fail even
        // with the same label and hex.
        QCOMPARE(&tagColorOf(text), &tagPalette().at(index)); // one shared entry per colour
    }

    // Positions in this list are what tagColorIndex returns, so moving or inserting an entry also
    // changes the numbers expected in nearestPaletteColour.
    void paletteOrder()
    {
        const QList<TagColor>& palette = tagPalette();
        QCOMPARE(palette.size(), 12);
        QCOMPARE(palette.first(), (TagColor { u"#FF3B30"_s, u"Rouge"_s }));
        QCOMPARE(palette.at(6).hex, u"#007AFF"_s);
        QCOMPARE(palette.last(), (TagColor { u"#8E8E93"_s, u"Gris"_s }));
    }

    void taggedItemFallbacks_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("title");
        // Without any title the text is built from the id, "#12"; an id given as the text "12"
        // leads to the same result below.
        QTest::newRow("id, no title") << QJsonObject { { u"id"_s, 12 } } << qint64(12) << u"#12"_s;
        QTest::newRow("taggable_id only") << QJsonObject { { u"taggable_id"_s, u"12"_s } } << qint64(12) << u"#12"_s;
        QTest::newRow("nothing") << QJsonObject {} << qint64(0) << u"#0"_s;
        QTest::newRow("document number") << QJsonObject { { u"id"_s, 5 }, { u"document_number"_s, u"F-5"_s } } << qint64(5) << u"F-5"_s;
        // Only an absent title falls back. An empty one that is present stays empty although
        // "name" holds "N".
        QTest::newRow("empty title is kept") << QJsonObject { { u"id"_s, 5 }, { u"title"_s, u""_s }, { u"name"_s, u"N"_s } } << qint64(5) << QString();
    }
    void taggedItemFallbacks()
    {
        QFETCH(QJsonObject, json);
        QFETCH(qint64, id);
        QFETCH(QString, title);
        const TaggedItem item = TaggedItem::fromJson(json);
        QCOMPARE(item.id, id);
        QCOMPARE(item.title, title);
        QCOMPARE(item.type, TaggableType::document);
    }

    void tagItemsByKindObject()
    {
        // The total adds up the items of the kinds. Both items are products here, so the map has
        // one key and the total is 2.
        const TagItems items = TagItems::fromJson(fixtureCase(u"items_by_kind"_s));
        QCOMPARE(items.total(), 2);
        QCOMPARE(items.items.size(), 1);
        const QList<TaggedItem> products = items.items.value(TaggableType::product);
        QCOMPARE(products.size(), 2);
        QCOMPARE(products.at(0).type, TaggableType::product); // the given kind wins over the item's own "type"
        QCOMPARE(products.at(0).tags.size(), 1);
        QCOMPARE(products.at(1).title, u"Croissant"_s);
    }

    void tagItemsFromList()
    {
        const TagItems items = TagItems::fromJson(fixtureCase(u"items_list"_s));
        QCOMPARE(items.total(), 3);
        // Asking for value(0) gives a default item when the list is empty, so an item filed under
        // the wrong kind fails the comparison instead of an index assertion.
        const TaggedItem supplier = items.items.value(TaggableType::supplier).value(0);
        QCOMPARE(supplier.id, 201);
        QCOMPARE(supplier.title, u"Brasserie Dupont"_s);
        QCOMPARE(items.items.value(TaggableType::cloudFile).value(0).title, u"scan.pdf"_s);
        // "Document" in capitals names no kind: the item counts as a document anyway.
        const TaggedItem document = items.items.value(TaggableType::document).value(0);
        QCOMPARE(document.documentType, u"invoice"_s);
        QCOMPARE(document.token, u"tok"_s);
        QCOMPARE(TagItems::fromJson({ { u"items"_s, u"none"_s } }).total(), 0);
    }

    void hostileValuesNeverThrow()
    {
        for (const char* name : { "tag_full", "tag_null_count", "tag_huge_counts" }) {
            feedHostile(fixtureCase(QString::fromLatin1(name)), [](const QJsonObject& json) {
                const Tag tag = Tag::fromJson(json);
                (void)tag.totalCount();
                (void)tag.swatch();
                (void)tag.colorInfo();
                (void)tag.toPayload();
            });
        }
        for (const char* name : { "items_by_kind", "items_list" }) {
            feedHostile(fixtureCase(QString::fromLatin1(name)), [](const QJsonObject& json) {
                const TagItems items = TagItems::fromJson(json);
                (void)items.total();
                // The raw record kept by each item is read again for its tags, so that path meets
                // the altered values as well.
                for (const QList<TaggedItem>& list : items.items)
                    for (const TaggedItem& item : list)
                        (void)Tag::ofRaw(item.raw);
            });
        }
    }
};

} // namespace tst_tag_records_cases
using tst_tag_records_cases::TestTagRecords;

// The generated moc code follows the class because it is declared in this source file.
ORVANTIS_TEST_MAIN_CORE(TestTagRecords)
#include "tst_tag_records.moc"
