/*
 * Reads releases and their notes, filters the notes by role and writes them back. A release keeps
 * the object it came from as the base for writing, while a single change is rebuilt from its
 * fields alone.
 */
#include "data/models/app_version.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

AppVersionChange AppVersionChange::fromJson(const QJsonObject& json)
{
    AppVersionChange out;
    out.type = asText(json.value("type"_L1));
    out.title = asText(json.value("title"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.adminOnly = asBool(json.value("admin_only"_L1));
    return out;
}

QJsonObject AppVersionChange::toJson() const
{
    return QJsonObject {
        { u"type"_s, type },
        { u"title"_s, title },
        { u"description"_s, RecordJson::orNull(description) },
        { u"admin_only"_s, adminOnly },
    };
}

AppVersion AppVersion::fromJson(const QJsonObject& json)
{
    AppVersion out;
    out.id = asInt(json.value("id"_L1));
    // An answer that names no platform is taken as a web release, the same default the field has.
    out.platform = asText(json.value("platform"_L1), u"web"_s);
    out.version = asText(json.value("version"_L1));
    out.releaseType = asText(json.value("release_type"_L1));
    out.forceUpdate = asBool(json.value("force_update"_L1));
    out.releasedAt = asDateTime(json.value("released_at"_L1));
    for (const QJsonObject& change : asMapList(json.value("changes"_L1)))
        out.changes.append(AppVersionChange::fromJson(change));
    out.raw = json;
    return out;
}

QJsonObject AppVersion::toJson() const
{
    // Starting from the retained object keeps keys this record does not model; insert() replaces
    // the ones it does, so an edited field wins over the value read.
    QJsonObject out = raw;
    out.insert(u"id"_s, id);
    out.insert(u"platform"_s, platform);
    out.insert(u"version"_s, version);
    out.insert(u"release_type"_s, releaseType);
    out.insert(u"force_update"_s, forceUpdate);
    out.insert(u"released_at"_s, RecordJson::dateTime(releasedAt));
    out.insert(u"changes"_s, RecordJson::array(changes));
    return out;
}

AppVersion AppVersion::visibleTo(bool isAdmin) const
{
    if (isAdmin)
        return *this;
    // Filtering works on a copy, so this object keeps its full list, and the remaining changes
    // stay in their order.
    AppVersion out = *this;
    out.changes.clear();
    for (const AppVersionChange& change : changes) {
        if (!change.adminOnly)
            out.changes.append(change);
    }
    return out;
}

#include "moc_app_version.cpp"
