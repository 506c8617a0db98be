// The two public services that the mail settings' SPF check and the Peppol participant lookup ask directly, served on the
// stand-in's own origin: a DNS-over-HTTPS JSON resolver ("/resolve", TXT and NAPTR) and the Peppol Directory search
// ("/search/1.0/json"). Neither takes a token. The names they know are those of the demo shops.

#include "backend_router.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {
namespace smtp_routes {

/** The SML's label of a participant: Base32 (no padding) of the SHA-256 of "scheme:identifier" lower-cased, itself lower-cased. */
QString smlLabel(const QString& participant)
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz234567";
    const QByteArray hash = QCryptographicHash::hash(participant.toLower().toUtf8(), QCryptographicHash::Sha256);
    QString out;
    quint32 buffer = 0;
    int bits = 0;
    for (const char byte : hash) {
        buffer = (buffer << 8) | quint8(byte);
        bits += 8;
        while (bits >= 5) {
            out.append(QLatin1Char(alphabet[(buffer >> (bits - 5)) & 0x1F]));
            bits -= 5;
        }
        buffer &= (1u << bits) - 1;
    }
    if (bits > 0)
        out.append(QLatin1Char(alphabet[(buffer << (5 - bits)) & 0x1F]));
    return out;
}

QJsonObject dnsAnswer(const QString& name, int type, const QStringList& data)
{
    QJsonArray answers;
    for (const QString& item : data)
        answers.append(QJsonObject { { u"name"_s, QString(name + u'.') }, { u"type"_s, type }, { u"TTL"_s, 3600 }, { u"data"_s, item } });
    return QJsonObject { { u"Status"_s, 0 }, { u"TC"_s, false }, { u"RD"_s, true }, { u"RA"_s, true }, { u"Answer"_s, answers } };
}

QJsonObject noSuchName(const QString& name, int type)
{
    return QJsonObject { { u"Status"_s, 3 }, { u"Question"_s, QJsonArray { QJsonObject { { u"name"_s, QString(name + u'.') }, { u"type"_s, type } } } } };
}

/** The TXT records of the demo mail domains: with the service's include, without it, split into strings, without SPF. */
Reply txt(const QString& name)
{
    const QString domain = name.toLower();
    if (domain == "studio-dubois.be"_L1)
        return Reply::json(dnsAnswer(name, 16, { u"\"v=spf1 include:spf.orvantis.be ~all\""_s, u"\"google-site-verification=studio\""_s }));
    if (domain == "lesbocauxdecamille.be"_L1)
        return Reply::json(dnsAnswer(name, 16, { u"\"v=spf1 include:_spf.mailhost.example -all\""_s }));
    if (domain == "atelier-lefevre.fr"_L1)
        return Reply::json(dnsAnswer(name, 16, { u"\"v=spf1 include:_spf.mailhost.example \" \"include:spf.orvantis.be ~all\""_s }));
    if (domain == "sans-spf.be"_L1)
        return Reply::json(dnsAnswer(name, 16, { u"\"site-verification=abc\""_s }));
    return Reply::json(noSuchName(name, 16));
}

/** The NAPTR records of the demo shops' participants, each pointing at its SMP; an empty answer for any other. */
Reply naptr(const QString& name)
{
    static const QList<std::pair<QString, QString>> participants {
        { u"0208:0712345630"_s, u"https://smp.hermes-belgium.be/iso6523-actorid-upis"_s },
        { u"0208:0816543228"_s, u"http://SMP.Storecove.com/"_s },
        { u"0208:0479123456"_s, u"https://smp.unknown-provider.example/"_s },
    };
    const QString lower = name.toLower();
    for (const auto& [participant, smp] : participants) {
        if (lower.startsWith(smlLabel(participant) + u".iso6523-actorid-upis."_s))
            return Reply::json(dnsAnswer(name, 35, { u"100 10 \"U\" \"Meta:SMP\" \"\" ."_s, u"100 10 \"U\" \"Meta:SMP\" \"!.*!"_s + smp + u"!\" ."_s }));
    }
    return Reply::json(QJsonObject { { u"Status"_s, 0 }, { u"Question"_s, QJsonArray() } });
}

Reply resolve(RouteContext& context)
{
    const QString name = context.request.queryValue(u"name");
    const QString type = context.request.queryValue(u"type").toUpper();
    if (name.isEmpty())
        return Reply::json(400, QJsonObject { { u"Status"_s, 1 }, { u"Comment"_s, u"Invalid name"_s } });
    if (type == "TXT"_L1)
        return txt(name);
    if (type == "NAPTR"_L1)
        return naptr(name);
    return Reply::json(noSuchName(name, 0));
}

QJsonObject docType(const QString& value)
{
    return QJsonObject { { u"scheme"_s, u"busdox-docid-qns"_s }, { u"value"_s, value } };
}

/** The Directory's entries of the demo participants; a known participant without entry gives no match, any other 404. */
Reply search(RouteContext& context)
{
    const QString participant = context.request.queryValue(u"participant").toLower();
    const QString invoice
        = u"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2::Invoice##urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0::2.1"_s;
    const QString creditNote
        = u"urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2::CreditNote##urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0::2.1"_s;
    if (participant == "iso6523-actorid-upis::0208:0712345630"_L1) {
        const QJsonObject entity { { u"name"_s, QJsonArray { QJsonObject { { u"name"_s, u"Studio Dubois <SRL>"_s }, { u"language"_s, u"fr"_s } } } },
            { u"countryCode"_s, u"BE"_s }, { u"regDate"_s, u"2026-03-02"_s } };
        const QJsonObject match { { u"participantID"_s, QJsonObject { { u"scheme"_s, u"iso6523-actorid-upis"_s }, { u"value"_s, u"0208:0712345630"_s } } },
            { u"docTypes"_s, QJsonArray { docType(invoice), docType(creditNote), docType(invoice), docType(u"urn:example:catalogue"_s) } },
            { u"entities"_s, QJsonArray { entity } } };
        return Reply::json(QJsonObject { { u"version"_s, u"1.0"_s }, { u"total-result-count"_s, 1 }, { u"matches"_s, QJsonArray { match } } });
    }
    if (participant == "iso6523-actorid-upis::0208:0816543228"_L1)
        return Reply::json(QJsonObject { { u"version"_s, u"1.0"_s }, { u"total-result-count"_s, 0 }, { u"matches"_s, QJsonArray() } });
    return Reply::error(404, u"Not found"_s);
}

} // namespace smtp_routes
} // namespace

void registerRoutes_smtp(BackendRouter& router)
{
    using namespace smtp_routes;
    router.add(u"GET"_s, u"/resolve"_s, resolve, BackendRouter::Access::Public);
    router.add(u"GET"_s, u"/search/1\\.0/json"_s, search, BackendRouter::Access::Public);
}
