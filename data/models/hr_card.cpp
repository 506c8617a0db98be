/*
 * Builds the in-memory HR files and turns the backend's identity-card answers into records: card
 * fields, photo detection, upload, pairing and the access log. HrCardFields is the shared piece,
 * filled both by detection and by a pairing poll. Its texts pass through cardText, which relies on
 * hrBlank from the employee model, so a blank text and a missing one look the same to callers.
 */
#include "data/models/hr_card.h"

#include "data/models/hr_employee.h"
#include "data/models/json_helpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

HrFile::HrFile(QByteArray content, QString name, QString type)
    : bytes(std::move(content))
    , fileName(std::move(name))
    , mimeType(std::move(type))
{
}

// Copies a list of unsigned bytes into the byte array; the cast to char keeps each bit pattern, so
// 0xFF stays 0xFF in the file.
HrFile::HrFile(const QList<quint8>& content, QString name, QString type)
    : fileName(std::move(name))
    , mimeType(std::move(type))
{
    bytes.reserve(content.size());
    for (const quint8 byte : content)
        bytes.append(static_cast<char>(byte));
}

QString HrFile::sniffMime(const QByteArray& bytes)
{
    // The length test must come first, because sliced() requires a range inside the data. An empty
    // or short file thus matches nothing: the "WEBP" test at offset 8 needs at least 12 bytes.
    const auto at = [&bytes](qsizetype offset, QByteArrayView signature) {
        return bytes.size() >= offset + signature.size() && QByteArrayView(bytes).sliced(offset, signature.size()) == signature;
    };
    if (at(0, "%PDF"))
        return u"application/pdf"_s;
    if (at(0, "\xFF\xD8\xFF"))
        return u"image/jpeg"_s;
    if (at(0, "\x89PNG"))
        return u"image/png"_s;
    // RIFF is a container shared with other formats such as WAV, so it is not enough alone. The
    // four bytes between the two marks hold a size and are skipped.
    if (at(0, "RIFF") && at(8, "WEBP"))
        return u"image/webp"_s;
    return u"application/octet-stream"_s;
}

namespace {
std::optional<QString> cardText(const QJsonObject& json, QLatin1StringView key)
{
    return hrBlank(asTextOrNull(json.value(key)));
}
}

bool HrCardFields::isEmpty() const
{
    // Lists the fields by hand, unlike the defaulted operator==, so a new field must be added here
    // or a reading with only that field would count as empty.
    return !firstName && !lastName && !nationalNumber && !birthDate && !nationality && !sex && !cardNumber && !validUntil && !address && !postcode && !city;
}

HrCardFields HrCardFields::fromJson(const QJsonObject& json)
{
    HrCardFields out;
    out.firstName = cardText(json, "first_name"_L1);
    out.lastName = cardText(json, "last_name"_L1);
    out.nationalNumber = cardText(json, "national_number"_L1);
    out.birthDate = asDateTime(json.value("birth_date"_L1));
    out.nationality = cardText(json, "nationality"_L1);
    out.sex = cardText(json, "sex"_L1);
    out.cardNumber = cardText(json, "card_number"_L1);
    out.validUntil = asDateTime(json.value("valid_until"_L1));
    out.address = cardText(json, "address"_L1);
    out.postcode = cardText(json, "postcode"_L1);
    out.city = cardText(json, "city"_L1);
    return out;
}

HrIdCardDetection HrIdCardDetection::fromJson(const QJsonObject& json)
{
    HrIdCardDetection out;
    out.ok = asBool(json.value("ok"_L1), true);
    out.fields = HrCardFields::fromJson(asMap(json.value("fields"_L1)));
    return out;
}

HrIdCardUpload HrIdCardUpload::fromJson(const QJsonObject& json)
{
    HrIdCardUpload out;
    out.ok = asBool(json.value("ok"_L1), true);
    return out;
}

HrEidPair HrEidPair::fromJson(const QJsonObject& json)
{
    HrEidPair out;
    out.ok = asBool(json.value("ok"_L1), true);
    const QJsonValue code = json.value("code"_L1);
    // A JSON number cannot keep leading zeros, so they are put back: 42 becomes "000042". Longer
    // numbers are not cut, and a code sent as text is not padded.
    if (code.isDouble()) {
        // The integer part in decimal: read exactly within 64 bits, written digit by digit beyond.
        const std::optional<qint64> whole = asIntOrNull(code);
        const double value = code.toDouble();
        const QString digits = whole ? QString::number(*whole) : (std::isfinite(value) ? QString::number(std::trunc(value), 'f', 0) : asText(code));
        out.code = digits.rightJustified(6, u'0');
    } else {
        out.code = asText(code);
    }
    return out;
}

HrEidResult HrEidResult::fromJson(const QJsonObject& json)
{
    HrEidResult out;
    out.ready = asBool(json.value("ready"_L1));
    // Keeps two cases apart: no "fields" object leaves the optional absent, while an object with
    // nothing readable gives a present but empty reading.
    if (const std::optional<QJsonObject> fields = asMapOrNull(json.value("fields"_L1)))
        out.fields = HrCardFields::fromJson(*fields);
    return out;
}

HrLogEntry HrLogEntry::fromJson(const QJsonObject& json)
{
    // Built once, on first use, and shared by later calls. The keys must match the backend's
    // action strings exactly.
    static const QList<std::pair<QString, QString>> labels {
        { u"create"_s, u"Création"_s },
        { u"update"_s, u"Modification"_s },
        { u"card_upload"_s, u"Carte d'identité ajoutée"_s },
        { u"card_unlock"_s, u"Déverrouillage des données carte"_s },
        { u"card_detect"_s, u"Détection des données de la carte"_s },
    };
    HrLogEntry out;
    out.action = asText(json.value("action"_L1));
    out.label = asText(json.value("label"_L1));
    if (out.label.isEmpty()) {
        // The action key is set first and replaced on a match: "card_unlock" gets its French
        // label, while an action not in the table, say "export", shows as "export".
        out.label = out.action;
        for (const auto& [action, label] : labels) {
            if (action == out.action)
                out.label = label;
        }
    }
    out.by = asTextOrNull(json.value("by"_L1));
    out.at = asTextOrNull(json.value("at"_L1));
    out.changes = asStringList(json.value("changes"_L1));
    return out;
}

HrEmployeeLogs HrEmployeeLogs::fromJson(const QJsonObject& json)
{
    HrEmployeeLogs out;
    out.locked = asBool(json.value("locked"_L1));
    out.logs = mapList<HrLogEntry>(json.value("logs"_L1), &HrLogEntry::fromJson);
    return out;
}

#include "moc_hr_card.cpp"
