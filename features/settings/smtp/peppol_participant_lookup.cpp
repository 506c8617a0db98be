/*
 * Finds out whether a participant is on the Peppol network, and through which access point, by
 * asking a DNS-over-HTTPS resolver and then the Peppol Directory. check() drives it: the
 * identifier is split, hashed into a host name and looked up as a NAPTR record, whose answer
 * yields the host and the access point's label. The Directory then adds the name, country and
 * document types. The DNS step decides the result and its failures reach the caller as exceptions,
 * while a failing Directory leaves the result standing.
 */
#include "peppol_participant_lookup.h"

#include "build_config.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "public_answer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
namespace PeppolLookupRules {

/** A query part of one key and value, the value percent-encoded whole (its "&", "+" and "=" included). */
QUrl withQuery(const QString& base, const QString& path, const QList<std::pair<QString, QString>>& items)
{
    QUrl url(QString(base + path));
    QStringList parts;
    // Only the value is encoded, so a key must already be valid in a query. A value "0208:1" is
    // sent as "0208%3A1".
    for (const auto& [key, value] : items)
        parts.append(key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(parts.join(u'&'), QUrl::StrictMode);
    return url;
}

// Throwing keeps an unreadable DNS answer from being taken for a participant who is not
// registered.
QJsonObject objectOrThrow(const QByteArray& body)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw std::runtime_error("the answer is not a JSON object");
    return document.object();
}

/** The list of a member: missing or null counts as empty; anything else but a list cannot be read. */
QJsonArray listOrThrow(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        throw std::runtime_error("not a list");
    return value.toArray();
}

// Looks at the first item only. toArray() gives an empty array for a missing member or another
// type, so those end as no object too.
std::optional<QJsonObject> firstObject(const QJsonValue& list)
{
    const QJsonArray items = list.toArray();
    if (items.isEmpty() || !items.first().isObject())
        return std::nullopt;
    return items.first().toObject();
}

} // namespace PeppolLookupRules
} // namespace

namespace {
// Holds the replacement origin for the whole process; empty means none is set.
QString& publicServicesOverride()
{
    static QString origin;
    return origin;
}
}

PeppolParticipantLookup::Endpoints PeppolParticipantLookup::Endpoints::built()
{
    // The override replaces both services with one origin but keeps the built SML zone. It is read
    // at this call, so it must be set before the endpoints are made; existing copies do not
    // change.
    const QString& origin = publicServicesOverride();
    if (!origin.isEmpty())
        return { origin, origin, QString::fromUtf8(ORVANTIS_PEPPOL_SML_ZONE) };
    return { QString::fromUtf8(ORVANTIS_DNS_RESOLVER_URL), QString::fromUtf8(ORVANTIS_PEPPOL_DIRECTORY_URL), QString::fromUtf8(ORVANTIS_PEPPOL_SML_ZONE) };
}

void PeppolParticipantLookup::Endpoints::overrideForTests(const QString& origin)
{
    publicServicesOverride() = origin;
}

// A manager passed in stays the caller's and must outlive this object; without one, the object
// creates and owns its own. Members are initialised in declaration order, so m_own has to be
// declared before m_network, which reads it.
PeppolParticipantLookup::PeppolParticipantLookup(QNetworkAccessManager* network, Endpoints endpoints)
    : m_own(network ? nullptr : std::make_unique<QNetworkAccessManager>())
    , m_network(network ? network : m_own.get())
    , m_endpoints(std::move(endpoints))
{
}

PeppolParticipantLookup::~PeppolParticipantLookup() = default;

std::pair<QString, QString> PeppolParticipantLookup::parseParticipant(const QString& participantId)
{
    // Both separators are accepted: "9925::BE0123" and "9925:BE0123" give "9925" and "BE0123".
    // Without a colon the whole text is the identifier, under scheme "0208".
    const QString text = QString(participantId).replace(u"::"_s, u":"_s).trimmed();
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return { u"0208"_s, text };
    return { text.left(colon), text.mid(colon + 1) };
}

// Writes five bits per character, highest first, without "=" padding. The byte 0x66 (01100110)
// gives 01100, "M", then the remaining 110 filled with zeros to 11000, "Y". A 32-byte hash gives
// 52 characters.
QString PeppolParticipantLookup::base32(const QByteArray& bytes)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QString out;
    out.reserve((bytes.size() * 8 + 4) / 5);
    quint32 buffer = 0;
    int count = 0;
    for (const char byte : bytes) {
        buffer = (buffer << 8) | quint8(byte);
        count += 8;
        while (count >= 5) {
            out.append(QLatin1Char(alphabet[(buffer >> (count - 5)) & 0x1F]));
            count -= 5;
        }
        // Keeps only the bits not yet written, at most four, so the next shift by eight never
        // overflows the buffer.
        buffer &= (1u << count) - 1;
    }
    if (count > 0)
        out.append(QLatin1Char(alphabet[(buffer << (5 - count)) & 0x1F]));
    return out;
}

QString PeppolParticipantLookup::smlHostname(const QString& scheme, const QString& identifier, const QString& smlZone)
{
    // Lower-casing comes before hashing, since a different case would give another hash and so
    // another host name. The zone is appended after a dot and must not start with one.
    const QByteArray key = QString(scheme + u':' + identifier).toLower().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return base32(hash).toLower() + u".iso6523-actorid-upis."_s + smlZone;
}

std::optional<QString> PeppolParticipantLookup::smpHostOf(const QByteArray& body)
{
    using namespace PeppolLookupRules;
    // Captures the replacement part of a NAPTR substitution that matches everything, the text
    // between the second and third "!".
    static const QRegularExpression substitution(u"!\\.\\*!([^!]+)!"_s);
    const QJsonArray answers = listOrThrow(objectOrThrow(body), "Answer"_L1);
    for (const QJsonValue& answer : answers) {
        const QString data = answer.isObject() ? asTextOrNull(answer.toObject().value("data"_L1)).value_or(QString()) : QString();
        const QRegularExpressionMatch match = substitution.match(data);
        // Records without such a substitution are passed over; the first one that has it decides,
        // and none at all means not registered.
        if (!match.hasMatch())
            continue;
        const QString replacement = match.captured(1);
        const QUrl uri(replacement, QUrl::StrictMode);
        // A replacement that does not parse as an address is returned whole, so the participant
        // still counts as registered.
        if (!uri.isValid())
            return replacement;
        return uri.host().toLower();
    }
    return std::nullopt;
}

std::optional<QString> PeppolParticipantLookup::accessPointFor(const std::optional<QString>& host)
{
    if (!host || host->isEmpty())
        return std::nullopt;
    static const QList<std::pair<QString, QString>> rows {
        { u"b2brouter"_s, u"B2Brouter"_s },
        { u"storecove"_s, u"Storecove"_s },
        { u"billit"_s, u"Billit"_s },
        { u"codabox"_s, u"Codabox"_s },
        { u"digiteal"_s, u"Digiteal"_s },
        { u"ecosio"_s, u"ecosio"_s },
        { u"babelway"_s, u"Babelway"_s },
        { u"basware"_s, u"Basware"_s },
        { u"tradeshift"_s, u"Tradeshift"_s },
        { u"unifiedpost"_s, u"Unifiedpost"_s },
        { u"banqup"_s, u"Banqup"_s },
        { u"pagero"_s, u"Pagero"_s },
        { u"tickstar"_s, u"Tickstar"_s },
        { u"ixordocs"_s, u"Ixor Docs"_s },
        { u"hermes"_s, u"Hermes (BOSA)"_s },
        { u"odoo"_s, u"Odoo"_s },
        { u"exact"_s, u"Exact"_s },
        { u"yuki"_s, u"Yuki"_s },
        { u"dokapi"_s, u"Dokapi"_s },
        { u"e-invoice"_s, u"e-invoice.be"_s },
        { u"teamleader"_s, u"Teamleader"_s },
    };
    const QString lower = host->toLower();
    // The keys are lower case and sought anywhere in the host; the first row that matches wins, so
    // order matters when a host contains two keys. An unknown host is shown as it is.
    for (const auto& [key, label] : rows) {
        if (lower.contains(key))
            return label;
    }
    return *host;
}

QString PeppolParticipantLookup::documentTypeLabel(const QString& value)
{
    const QString lower = value.toLower();
    QString base;
    // Tested before "invoice", so an identifier containing both words is labelled a credit note.
    if (lower.contains("creditnote"_L1))
        base = zvTr(u"Note de crédit"_s);
    else if (lower.contains("invoice"_L1))
        base = zvTr(u"Facture"_s);
    else if (lower.contains("order"_L1))
        base = zvTr(u"Commande"_s);
    else
        return QString();
    // Has to precede the BIS 3 test: "selfbilling:3.0" also contains "billing:3.0" and would
    // otherwise lose its self-billing label.
    if (lower.contains("selfbilling"_L1))
        return base + u" (autofacturation)"_s;
    if (lower.contains("urn:ubl.be"_L1))
        return base + u" (UBL.BE)"_s;
    if (lower.contains("billing:3.0"_L1))
        return zvTr(u"{base} (BIS 3)"_s, { { u"base"_s, base } });
    return base;
}

// Reads leniently, unlike the DNS answer: a body that is not an object, or has no match, leaves
// the status as it was, and missing texts become empty.
void PeppolParticipantLookup::readDirectory(const QByteArray& body, PeppolNetworkStatus& status)
{
    using namespace PeppolLookupRules;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return;
    const std::optional<QJsonObject> match = firstObject(document.object().value("matches"_L1));
    if (!match)
        return;
    if (const std::optional<QJsonObject> entity = firstObject(match->value("entities"_L1))) {
        if (const std::optional<QJsonObject> name = firstObject(entity->value("name"_L1)))
            status.entityName = asTextOrNull(name->value("name"_L1)).value_or(QString());
        status.countryCode = asTextOrNull(entity->value("countryCode"_L1)).value_or(QString());
        status.registrationDate = asTextOrNull(entity->value("regDate"_L1)).value_or(QString());
    }
    QStringList labels;
    QSet<QString> seen;
    for (const QJsonValue& type : match->value("docTypes"_L1).toArray()) {
        if (!type.isObject())
            continue;
        const QString label = documentTypeLabel(asTextOrNull(type.toObject().value("value"_L1)).value_or(QString()));
        // Several identifiers can share a label, so each label is listed once, in the order first
        // met; types without a label are left out.
        if (label.isEmpty() || seen.contains(label))
            continue;
        seen.insert(label);
        labels.append(label);
    }
    status.documentTypes = labels;
}

// The identifier is taken by value because the coroutine outlives the call expression; a reference
// could dangle after the first co_await. The object itself must also live until the task ends, as
// its members are read after that point.
QCoro::Task<PeppolNetworkStatus> PeppolParticipantLookup::check(QString participantId)
{
    using namespace PeppolLookupRules;
    const std::pair<QString, QString> parsed = parseParticipant(participantId);
    const QString scheme = parsed.first;
    const QString identifier = parsed.second;

    QNetworkRequest dns(
        withQuery(m_endpoints.resolver, u"/resolve"_s, { { u"name"_s, smlHostname(scheme, identifier, m_endpoints.smlZone) }, { u"type"_s, u"NAPTR"_s } }));
    dns.setRawHeader("Accept", "application/dns-json");
    const PublicAnswer naptr = co_await publicGet(m_network, dns, m_limit);
    // Any other status is an error, not a "not registered", so the caller can tell a failed lookup
    // from a negative answer.
    if (naptr.status != 200)
        throw std::runtime_error(QString(u"DNS "_s + QString::number(naptr.status)).toStdString());
    PeppolNetworkStatus status;
    status.smpHost = smpHostOf(naptr.body);
    // A 200 answer without a usable record leaves the host unset: registered is then false and
    // there is no access point.
    status.registered = status.smpHost.has_value();
    status.accessPoint = accessPointFor(status.smpHost);

    const QNetworkRequest search(
        withQuery(m_endpoints.directory, u"/search/1.0/json"_s, { { u"participant"_s, u"iso6523-actorid-upis::"_s + scheme + u':' + identifier } }));
    // The Directory is asked even when DNS found nothing, and its result does not change
    // registered.
    try {
        const PublicAnswer directory = co_await publicGet(m_network, search, m_limit);
        if (directory.status == 200) {
            // Set before the body is read, so it tells that the Directory answered, not that it
            // knew the participant.
            status.directoryReached = true;
            readDirectory(directory.body, status);
        }
    } catch (...) {
        // The Directory only adds details: without it the network's answer stands.
    }
    status.checkedAt = QDateTime::currentDateTime();
    co_return status;
}
