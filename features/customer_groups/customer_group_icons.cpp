/*
 * Holds the fixed list of icons a customer group may carry and turns stored class texts, picker
 * searches and chosen names into entries of it. A constant array is converted once into a list in
 * picker order, and a hash by name is then built from that list, so both views share the same
 * glyphs. A stored class text is first reduced to a bare name, then looked up in the hash, with
 * the solid users glyph when nothing fits. The search walks the list instead, which keeps its
 * order. The QML-facing helper only wraps these free functions.
 */
#include "customer_group_icons.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// The compile-time form of an icon entry: plain pointers and numbers, so the long array needs no
// QString or glyph construction until customerGroupIconTable() is first called.
struct GroupIconRow {
    // The bare name, without the "fa-" prefix, because customerGroupIconName() strips that prefix
    // before the lookup. It must be lower case: the search lowers only the query and then compares
    // case-sensitively.
    const char16_t* name;
    // The style the glyph is drawn in. It comes from this row alone; the style word inside a
    // stored class text has no effect on it.
    ZvGlyph::Set style;
    // The character handed to ZvGlyph::fa together with the style. It has to exist in the font of
    // that style, so change the two together.
    char32_t codepoint;
};

// The icons in the picker's order; 41 of them are drawn in the regular style, the rest in the solid one.
const GroupIconRow kGroupIconRows[] = {
    { u"bars", ZvGlyph::FaSolid, 0xF0C9 },
    { u"grip", ZvGlyph::FaSolid, 0xF58D },
    { u"gauge", ZvGlyph::FaSolid, 0xF624 },
    { u"gauge-high", ZvGlyph::FaSolid, 0xF625 },
    { u"chart-line", ZvGlyph::FaSolid, 0xF201 },
    { u"chart-bar", ZvGlyph::FaRegular, 0xF080 },
    { u"chart-pie", ZvGlyph::FaSolid, 0xF200 },
    { u"chart-area", ZvGlyph::FaSolid, 0xF1FE },
    { u"arrow-trend-up", ZvGlyph::FaSolid, 0xE098 },
    { u"user", ZvGlyph::FaRegular, 0xF007 },
    { u"users", ZvGlyph::FaSolid, 0xF0C0 },
    { u"user-gear", ZvGlyph::FaSolid, 0xF4FE },
    { u"user-shield", ZvGlyph::FaSolid, 0xF505 },
    { u"user-tie", ZvGlyph::FaSolid, 0xF508 },
    { u"user-plus", ZvGlyph::FaSolid, 0xF234 },
    { u"user-minus", ZvGlyph::FaSolid, 0xF503 },
    { u"user-group", ZvGlyph::FaSolid, 0xF500 },
    { u"user-tag", ZvGlyph::FaSolid, 0xF507 },
    { u"user-check", ZvGlyph::FaSolid, 0xF4FC },
    { u"people-group", ZvGlyph::FaSolid, 0xE533 },
    { u"handshake", ZvGlyph::FaRegular, 0xF2B5 },
    { u"building", ZvGlyph::FaRegular, 0xF1AD },
    { u"building-columns", ZvGlyph::FaSolid, 0xF19C },
    { u"shop", ZvGlyph::FaSolid, 0xF54F },
    { u"store", ZvGlyph::FaSolid, 0xF54E },
    { u"warehouse", ZvGlyph::FaSolid, 0xF494 },
    { u"house", ZvGlyph::FaSolid, 0xF015 },
    { u"house-chimney", ZvGlyph::FaSolid, 0xE3AF },
    { u"cart-shopping", ZvGlyph::FaSolid, 0xF07A },
    { u"cart-plus", ZvGlyph::FaSolid, 0xF217 },
    { u"bag-shopping", ZvGlyph::FaSolid, 0xF290 },
    { u"basket-shopping", ZvGlyph::FaSolid, 0xF291 },
    { u"box", ZvGlyph::FaSolid, 0xF466 },
    { u"box-open", ZvGlyph::FaSolid, 0xF49E },
    { u"boxes-stacked", ZvGlyph::FaSolid, 0xF468 },
    { u"truck", ZvGlyph::FaSolid, 0xF0D1 },
    { u"truck-fast", ZvGlyph::FaSolid, 0xF48B },
    { u"file", ZvGlyph::FaRegular, 0xF15B },
    { u"file-lines", ZvGlyph::FaRegular, 0xF15C },
    { u"file-invoice", ZvGlyph::FaSolid, 0xF570 },
    { u"file-invoice-dollar", ZvGlyph::FaSolid, 0xF571 },
    { u"file-signature", ZvGlyph::FaSolid, 0xF573 },
    { u"file-contract", ZvGlyph::FaSolid, 0xF56C },
    { u"file-circle-check", ZvGlyph::FaSolid, 0xE5A0 },
    { u"file-pdf", ZvGlyph::FaRegular, 0xF1C1 },
    { u"file-excel", ZvGlyph::FaRegular, 0xF1C3 },
    { u"folder", ZvGlyph::FaRegular, 0xF07B },
    { u"folder-open", ZvGlyph::FaRegular, 0xF07C },
    { u"receipt", ZvGlyph::FaSolid, 0xF543 },
    { u"clipboard", ZvGlyph::FaRegular, 0xF328 },
    { u"clipboard-list", ZvGlyph::FaSolid, 0xF46D },
    { u"clipboard-check", ZvGlyph::FaSolid, 0xF46C },
    { u"money-bill", ZvGlyph::FaSolid, 0xF0D6 },
    { u"money-bill-wave", ZvGlyph::FaSolid, 0xF53A },
    { u"money-check", ZvGlyph::FaSolid, 0xF53C },
    { u"credit-card", ZvGlyph::FaRegular, 0xF09D },
    { u"cash-register", ZvGlyph::FaSolid, 0xF788 },
    { u"coins", ZvGlyph::FaSolid, 0xF51E },
    { u"wallet", ZvGlyph::FaSolid, 0xF555 },
    { u"piggy-bank", ZvGlyph::FaSolid, 0xF4D3 },
    { u"dollar-sign", ZvGlyph::FaSolid, 0x0024 },
    { u"euro-sign", ZvGlyph::FaSolid, 0xF153 },
    { u"percent", ZvGlyph::FaSolid, 0x0025 },
    { u"calculator", ZvGlyph::FaSolid, 0xF1EC },
    { u"sack-dollar", ZvGlyph::FaSolid, 0xF81D },
    { u"hand-holding-dollar", ZvGlyph::FaSolid, 0xF4C0 },
    { u"calendar", ZvGlyph::FaRegular, 0xF133 },
    { u"calendar-days", ZvGlyph::FaRegular, 0xF073 },
    { u"calendar-check", ZvGlyph::FaRegular, 0xF274 },
    { u"clock", ZvGlyph::FaRegular, 0xF017 },
    { u"hourglass", ZvGlyph::FaRegular, 0xF254 },
    { u"stopwatch", ZvGlyph::FaSolid, 0xF2F2 },
    { u"bell", ZvGlyph::FaRegular, 0xF0F3 },
    { u"envelope", ZvGlyph::FaRegular, 0xF0E0 },
    { u"paper-plane", ZvGlyph::FaRegular, 0xF1D8 },
    { u"message", ZvGlyph::FaRegular, 0xF27A },
    { u"comment", ZvGlyph::FaRegular, 0xF075 },
    { u"comments", ZvGlyph::FaRegular, 0xF086 },
    { u"phone", ZvGlyph::FaSolid, 0xF095 },
    { u"mobile", ZvGlyph::FaSolid, 0xF3CE },
    { u"headset", ZvGlyph::FaSolid, 0xF590 },
    { u"bullhorn", ZvGlyph::FaSolid, 0xF0A1 },
    { u"globe", ZvGlyph::FaSolid, 0xF0AC },
    { u"cloud", ZvGlyph::FaSolid, 0xF0C2 },
    { u"server", ZvGlyph::FaSolid, 0xF233 },
    { u"database", ZvGlyph::FaSolid, 0xF1C0 },
    { u"wifi", ZvGlyph::FaSolid, 0xF1EB },
    { u"signal", ZvGlyph::FaSolid, 0xF012 },
    { u"gear", ZvGlyph::FaSolid, 0xF013 },
    { u"gears", ZvGlyph::FaSolid, 0xF085 },
    { u"wrench", ZvGlyph::FaSolid, 0xF0AD },
    { u"screwdriver-wrench", ZvGlyph::FaSolid, 0xF7D9 },
    { u"hammer", ZvGlyph::FaSolid, 0xF6E3 },
    { u"toolbox", ZvGlyph::FaSolid, 0xF552 },
    { u"sliders", ZvGlyph::FaSolid, 0xF1DE },
    { u"key", ZvGlyph::FaSolid, 0xF084 },
    { u"lock", ZvGlyph::FaSolid, 0xF023 },
    { u"lock-open", ZvGlyph::FaSolid, 0xF3C1 },
    { u"tag", ZvGlyph::FaSolid, 0xF02B },
    { u"tags", ZvGlyph::FaSolid, 0xF02C },
    { u"bookmark", ZvGlyph::FaRegular, 0xF02E },
    { u"flag", ZvGlyph::FaRegular, 0xF024 },
    { u"circle-info", ZvGlyph::FaSolid, 0xF05A },
    { u"circle-check", ZvGlyph::FaRegular, 0xF058 },
    { u"circle-xmark", ZvGlyph::FaRegular, 0xF057 },
    { u"triangle-exclamation", ZvGlyph::FaSolid, 0xF071 },
    { u"pen", ZvGlyph::FaSolid, 0xF304 },
    { u"pen-to-square", ZvGlyph::FaRegular, 0xF044 },
    { u"pencil", ZvGlyph::FaSolid, 0xF303 },
    { u"trash", ZvGlyph::FaSolid, 0xF1F8 },
    { u"trash-can", ZvGlyph::FaRegular, 0xF2ED },
    { u"eraser", ZvGlyph::FaSolid, 0xF12D },
    { u"star", ZvGlyph::FaRegular, 0xF005 },
    { u"crown", ZvGlyph::FaSolid, 0xF521 },
    { u"trophy", ZvGlyph::FaSolid, 0xF091 },
    { u"medal", ZvGlyph::FaSolid, 0xF5A2 },
    { u"award", ZvGlyph::FaSolid, 0xF559 },
    { u"certificate", ZvGlyph::FaSolid, 0xF0A3 },
    { u"ranking-star", ZvGlyph::FaSolid, 0xE561 },
    { u"graduation-cap", ZvGlyph::FaSolid, 0xF19D },
    { u"book", ZvGlyph::FaSolid, 0xF02D },
    { u"book-open", ZvGlyph::FaSolid, 0xF518 },
    { u"school", ZvGlyph::FaSolid, 0xF549 },
    { u"heart", ZvGlyph::FaRegular, 0xF004 },
    { u"heart-pulse", ZvGlyph::FaSolid, 0xF21E },
    { u"shield", ZvGlyph::FaSolid, 0xF132 },
    { u"shield-halved", ZvGlyph::FaSolid, 0xF3ED },
    { u"bolt", ZvGlyph::FaSolid, 0xF0E7 },
    { u"fire", ZvGlyph::FaSolid, 0xF06D },
    { u"rocket", ZvGlyph::FaSolid, 0xF135 },
    { u"robot", ZvGlyph::FaSolid, 0xF544 },
    { u"microchip", ZvGlyph::FaSolid, 0xF2DB },
    { u"laptop", ZvGlyph::FaSolid, 0xF109 },
    { u"code", ZvGlyph::FaSolid, 0xF121 },
    { u"bug", ZvGlyph::FaSolid, 0xF188 },
    { u"id-card", ZvGlyph::FaRegular, 0xF2C2 },
    { u"fingerprint", ZvGlyph::FaSolid, 0xF577 },
    { u"gift", ZvGlyph::FaSolid, 0xF06B },
    { u"cake-candles", ZvGlyph::FaSolid, 0xF1FD },
    { u"face-smile", ZvGlyph::FaRegular, 0xF118 },
    { u"thumbs-up", ZvGlyph::FaRegular, 0xF164 },
    { u"utensils", ZvGlyph::FaSolid, 0xF2E7 },
    { u"pizza-slice", ZvGlyph::FaSolid, 0xF818 },
    { u"burger", ZvGlyph::FaSolid, 0xF805 },
    { u"mug-hot", ZvGlyph::FaSolid, 0xF7B6 },
    { u"wine-glass", ZvGlyph::FaSolid, 0xF4E3 },
    { u"ice-cream", ZvGlyph::FaSolid, 0xF810 },
    { u"sun", ZvGlyph::FaRegular, 0xF185 },
    { u"moon", ZvGlyph::FaRegular, 0xF186 },
    { u"leaf", ZvGlyph::FaSolid, 0xF06C },
    { u"tree", ZvGlyph::FaSolid, 0xF1BB },
    { u"seedling", ZvGlyph::FaSolid, 0xF4D8 },
    { u"mountain", ZvGlyph::FaSolid, 0xF6FC },
    { u"droplet", ZvGlyph::FaSolid, 0xF043 },
    { u"puzzle-piece", ZvGlyph::FaSolid, 0xF12E },
    { u"cubes", ZvGlyph::FaSolid, 0xF1B3 },
    { u"link", ZvGlyph::FaSolid, 0xF0C1 },
    { u"download", ZvGlyph::FaSolid, 0xF019 },
    { u"upload", ZvGlyph::FaSolid, 0xF093 },
    { u"print", ZvGlyph::FaSolid, 0xF02F },
    { u"magnifying-glass", ZvGlyph::FaSolid, 0xF002 },
    { u"filter", ZvGlyph::FaSolid, 0xF0B0 },
    { u"car", ZvGlyph::FaSolid, 0xF1B9 },
    { u"plane", ZvGlyph::FaSolid, 0xF072 },
    { u"bicycle", ZvGlyph::FaSolid, 0xF206 },
    { u"map", ZvGlyph::FaRegular, 0xF279 },
    { u"location-dot", ZvGlyph::FaSolid, 0xF3C5 },
    { u"compass", ZvGlyph::FaRegular, 0xF14E },
    { u"industry", ZvGlyph::FaSolid, 0xF275 },
    { u"briefcase", ZvGlyph::FaSolid, 0xF0B1 },
    { u"gavel", ZvGlyph::FaSolid, 0xF0E3 },
    { u"scale-balanced", ZvGlyph::FaSolid, 0xF24E },
    { u"table", ZvGlyph::FaSolid, 0xF0CE },
    { u"list", ZvGlyph::FaSolid, 0xF03A },
    { u"list-check", ZvGlyph::FaSolid, 0xF0AE },
    { u"layer-group", ZvGlyph::FaSolid, 0xF5FD },
    { u"camera", ZvGlyph::FaSolid, 0xF030 },
    { u"image", ZvGlyph::FaRegular, 0xF03E },
    { u"video", ZvGlyph::FaSolid, 0xF03D },
    { u"music", ZvGlyph::FaSolid, 0xF001 },
    { u"newspaper", ZvGlyph::FaRegular, 0xF1EA },
    { u"stethoscope", ZvGlyph::FaSolid, 0xF0F1 },
    { u"pills", ZvGlyph::FaSolid, 0xF484 },
    { u"syringe", ZvGlyph::FaSolid, 0xF48E },
    { u"eye", ZvGlyph::FaRegular, 0xF06E },
    { u"tooth", ZvGlyph::FaSolid, 0xF5C9 },
    { u"paint-roller", ZvGlyph::FaSolid, 0xF5AA },
    { u"paintbrush", ZvGlyph::FaSolid, 0xF1FC },
    { u"palette", ZvGlyph::FaSolid, 0xF53F },
    { u"scissors", ZvGlyph::FaSolid, 0xF0C4 },
    { u"landmark", ZvGlyph::FaSolid, 0xF66F },
    { u"vault", ZvGlyph::FaSolid, 0xE2C5 },
    { u"recycle", ZvGlyph::FaSolid, 0xF1B8 },
    { u"restroom", ZvGlyph::FaSolid, 0xF7BD },
};

// Index of the table for lookups by exact, case-sensitive name. It is derived from
// customerGroupIconTable(), so a new row in the array appears here without further work.
const QHash<QString, ZvGlyph>& groupIconsByName()
{
    // A function-local static: the hash is built on the first call, which also builds the table if
    // nobody asked for it yet, and C++ guarantees a single initialisation even with concurrent
    // callers.
    static const QHash<QString, ZvGlyph> byName = [] {
        QHash<QString, ZvGlyph> out;
        // Names must be unique in the array. QHash::insert replaces the value of an existing key,
        // so with a duplicate the later row would win here while the picker would still list both.
        for (const CustomerGroupIconEntry& entry : customerGroupIconTable())
            out.insert(entry.name, entry.glyph);
        return out;
    }();
    return byName;
}

} // namespace

// Converts the array on the first call and returns a reference to the same list afterwards. The
// reference stays valid until the program's statics are destroyed, so callers may iterate over it
// without copying.
const QList<CustomerGroupIconEntry>& customerGroupIconTable()
{
    static const QList<CustomerGroupIconEntry> table = [] {
        QList<CustomerGroupIconEntry> out;
        // The array order is kept as it is, and it becomes the order of the picker and of search
        // results. fromUtf16 without a length reads up to the terminating zero, which the u""
        // literals provide.
        for (const GroupIconRow& row : kGroupIconRows)
            out.append({ QString::fromUtf16(row.name), ZvGlyph::fa(row.style, row.codepoint) });
        return out;
    }();
    return table;
}

// Reads the words from last to first and returns the first one that is not a style. For "fa-solid
// fa-user-tie" the last word gives "user-tie" at once; for "fa-user fa-regular" the word "regular"
// is skipped and "user" is returned. The result is not checked against the table, and its case is
// left as written.
QString customerGroupIconName(const QString& iconClass)
{
    // Both constants are static so that the expression is compiled once, not for each icon drawn.
    static const QRegularExpression spaces(u"\\s+"_s);
    // Style words as they look after the "fa-" prefix is removed: "fa-solid" is compared as
    // "solid", while the short forms "fas" and "far" carry no such prefix and are compared whole.
    static const QStringList styleWords { u"solid"_s, u"regular"_s, u"fas"_s, u"far"_s };
    // Any run of white space separates words. An empty or blank text gives no pieces, so the loop
    // is not entered and the default name is returned.
    const QStringList pieces = iconClass.trimmed().split(spaces, Qt::SkipEmptyParts);
    for (auto piece = pieces.crbegin(); piece != pieces.crend(); ++piece) {
        QString name = *piece;
        // Only a leading "fa-" is cut, so hyphens inside the name survive: "fa-cart-plus" becomes
        // "cart-plus". A word without the prefix is taken unchanged, which lets a bare "cart-plus"
        // work too.
        if (name.startsWith("fa-"_L1))
            name = name.mid(3);
        // A lone "fa-" leaves an empty name, which is passed over like a style word so that an
        // earlier word can still supply the icon.
        if (name.isEmpty() || styleWords.contains(name))
            continue;
        return name;
    }
    // Reached for an empty text or one made of style words only, such as "fa-solid". The name is
    // in the table, so the lookup that follows succeeds.
    return u"users"_s;
}

// Goes through the name, so the style written in the class text is ignored: "fa-solid fa-user" is
// drawn with the regular glyph because the table's row for "user" says so.
ZvGlyph customerGroupIcon(const QString& iconClass)
{
    // The default is the same style and codepoint as the "users" row. A name missing from the
    // table therefore looks the same as a text that names no icon; change the two together.
    return groupIconsByName().value(customerGroupIconName(iconClass), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0C0));
}

// The text is always written with the solid style, also for icons the table draws as regular. That
// does not alter the display here, since reading it back keeps the name only: "bell" is stored as
// "fa-solid fa-bell" and comes back as "bell". An empty name gives "fa-solid fa-", which reads
// back as "users".
QString customerGroupIconClass(const QString& name)
{
    return u"fa-solid fa-"_s + name;
}

// A plain substring search over the names: " Book " becomes "book" and finds "bookmark", "book"
// and "book-open", in that order because the table lists them so. No match gives an empty list.
QList<CustomerGroupIconEntry> customerGroupIconsMatching(const QString& query)
{
    // Only the outer spaces go. A space inside the query stays and matches no name, as the names
    // use hyphens: "cart plus" finds nothing, "cart-plus" finds its icon.
    const QString needle = query.trimmed().toLower();
    // Returns the whole table for a blank query. QList is implicitly shared, so this copy does not
    // duplicate the entries.
    if (needle.isEmpty())
        return customerGroupIconTable();
    QList<CustomerGroupIconEntry> out;
    for (const CustomerGroupIconEntry& entry : customerGroupIconTable()) {
        if (entry.name.contains(needle))
            out.append(entry);
    }
    return out;
}

// Wraps each entry in a QVariant, because QML reads the name and glyph through the entry's gadget
// properties. The filtering and the order are those of customerGroupIconsMatching().
QVariantList CustomerGroupIcons::matching(const QString& query)
{
    QVariantList out;
    for (const CustomerGroupIconEntry& entry : customerGroupIconsMatching(query))
        out.append(QVariant::fromValue(entry));
    return out;
}

#include "moc_customer_group_icons.cpp"
