/*
 * Reads a stored file's details under the various key names answers use, and tells images and PDFs
 * apart by extension alone; the MIME type plays no part.
 */
#include "data/models/attached_file.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

AttachedFile AttachedFile::fromJson(const QJsonObject& json)
{
    AttachedFile out;
    out.id = asInt(json.value("id"_L1));
    out.fileName = asText(firstOf(json, { "file_name"_L1, "name"_L1, "filename"_L1, "original_name"_L1 }));
    out.url = asTextOrNull(firstOf(json, { "url"_L1, "download_url"_L1, "path"_L1 }));
    out.size = asIntOrNull(json.value("size"_L1));
    out.sizeFormatted = asTextOrNull(json.value("size_formatted"_L1));
    out.fileExtension = asTextOrNull(json.value("file_extension"_L1));
    out.mime = asTextOrNull(firstOf(json, { "mime"_L1, "mime_type"_L1 }));
    out.year = asIntOrNull(json.value("year"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    return out;
}

QJsonObject AttachedFile::toJson() const
{
    // The name goes out as "name", the second key fromJson() tries, so the output can be read
    // back.
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, fileName },
        { u"url"_s, orNull(url) },
        { u"size"_s, orNull(size) },
        { u"size_formatted"_s, orNull(sizeFormatted) },
        { u"file_extension"_s, orNull(fileExtension) },
        { u"mime"_s, orNull(mime) },
        { u"year"_s, orNull(year) },
        { u"created_at"_s, RecordJson::dateTime(createdAt) },
    };
}

QString AttachedFile::extension() const
{
    if (fileExtension)
        return fileExtension->toLower();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "Report.Final.PDF" gives "pdf". A name without a dot is returned whole, so a file called
    // just "png" counts as an image, and a trailing dot gives an empty extension.
    return (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
}

bool AttachedFile::isImage() const
{
    // The list is lower-case because extension() lower-cases its result in both branches.
    static const QStringList images { u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"webp"_s };
    return images.contains(extension());
}

bool AttachedFile::isPdf() const
{
    return extension() == "pdf"_L1;
}

#include "moc_attached_file.cpp"
