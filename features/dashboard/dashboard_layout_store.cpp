/*
 * Keeps a dashboard layout as compact JSON text in Prefs, under a key built from the user and shop
 * ids. load tries its sources in turn: the text under that key, the older list of hidden tile ids,
 * then the built-in arrangement; what it takes from the first two passes through
 * DashboardLayout::normalize. save writes only the layout key, which from then on comes before the
 * old list, and reset removes both. No layout is held in memory, so each load reads Prefs again.
 */
#include "dashboard_layout_store.h"

#include "core/platform/prefs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

using namespace Qt::StringLiterals;

// The pointer is kept without ownership, so Prefs has to outlive this object. It may be null: load
// and reset then answer the built-in layout and save answers false.
DashboardLayoutStore::DashboardLayoutStore(Prefs* prefs, std::optional<qint64> userId, std::optional<qint64> shopId)
    : m_prefs(prefs)
    , m_userId(userId)
    , m_shopId(shopId)
{
}

QString DashboardLayoutStore::key() const
{
    // User 7 without a shop gives "zv_dashboard_layout_v1_7_0". A changed prefix would leave the
    // layouts already saved unread.
    return u"zv_dashboard_layout_v1_"_s + QString::number(m_userId.value_or(0)) + u'_' + QString::number(m_shopId.value_or(0));
}

namespace {

enum class Stored { object, other, broken };

// What the text under the layout key is: a JSON object, another JSON value (array, number…), or no JSON at all.
Stored classify(const QString& text, QJsonObject& object)
{
    const QByteArray bytes = text.toUtf8();
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject()) {
            // The output argument is written in this case only; for the other two results it stays
            // as the caller passed it.
            object = document.object();
            return Stored::object;
        }
        return Stored::other;
    }
    // A lone number, text or literal is JSON too, though QJsonDocument takes only objects and arrays.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + bytes + "]", &error);
    // The size test rejects a text such as "1,2", which parses inside the brackets as two elements
    // but is not one JSON value.
    if (error.error == QJsonParseError::NoError && wrapped.isArray() && wrapped.array().size() == 1)
        return Stored::other;
    return Stored::broken;
}

} // namespace

DashboardLayout DashboardLayoutStore::load() const
{
    if (!m_prefs || !m_prefs->isReadable())
        return DashboardLayout::builtin();
    const QString layoutKey = key();
    if (m_prefs->contains(layoutKey)) {
        const std::optional<QString> text = m_prefs->getString(layoutKey);
        if (!text) // a value of another type
            return DashboardLayout::builtin();
        if (!text->isEmpty()) {
            QJsonObject object;
            // Broken text ends the search with the built-in layout, whereas another JSON value
            // leaves the switch and lets the legacy list be tried, as an absent key or an empty
            // text does.
            switch (classify(*text, object)) {
            case Stored::object:
                return DashboardLayout::normalize(object);
            case Stored::broken:
                return DashboardLayout::builtin();
            case Stored::other:
                break;
            }
        }
    }

    // This key names no user or shop, so the same list serves each of them that has no layout of
    // its own yet.
    const std::optional<QStringList> legacy = m_prefs->getStringList(QString::fromLatin1(legacyHiddenKey));
    if (legacy && !legacy->isEmpty()) {
        const QSet<QString> hiddenIds(legacy->cbegin(), legacy->cend());
        const QJsonObject builtinMap = DashboardLayout::builtin().toJson();
        QJsonArray list;
        // The old block has to come first: normalize unfolds it into hidden tiles, and as the
        // first occurrence of an id wins, the visible copies from the built-in list are then
        // ignored. Appended last, it would hide nothing.
        if (hiddenIds.contains(u"stats"_s))
            list.append(QJsonObject { { u"id"_s, u"stats"_s }, { u"hidden"_s, true } });
        for (const QJsonValue& value : builtinMap.value(u"widgets"_s).toArray()) {
            QJsonObject object = value.toObject();
            if (hiddenIds.contains(object.value(u"id"_s).toString()))
                object.insert(u"hidden"_s, true);
            list.append(object);
        }
        return DashboardLayout::normalize({ { u"widgets"_s, list }, { u"modes"_s, builtinMap.value(u"modes"_s) } });
    }
    return DashboardLayout::builtin();
}

bool DashboardLayoutStore::save(const DashboardLayout& layout) const
{
    if (!m_prefs)
        return false;
    // The layout is written as given; its spans and ids are checked when load reads it back.
    return m_prefs->setString(key(), QString::fromUtf8(QJsonDocument(layout.toJson()).toJson(QJsonDocument::Compact)));
}

DashboardLayout DashboardLayoutStore::reset() const
{
    if (m_prefs) {
        // Both keys have to go: with the legacy list left in place, the next load would hide its
        // tiles again.
        m_prefs->remove(key());
        m_prefs->remove(QString::fromLatin1(legacyHiddenKey));
    }
    return DashboardLayout::builtin();
}
