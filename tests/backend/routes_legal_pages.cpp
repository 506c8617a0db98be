// Legal routes: the public legal texts ("/api/legal/<slug>", one language per request) and the
// public release notes ("/api/app-versions"), both without a token, and the signed-in user's
// acceptance status of the current terms ("/legal/status"). Recording an acceptance is an account route.

#include "backend_router.h"

#include <QDateTime>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace LegalRoutes {

const QString kDocuments = u"legal_documents"_s;
const QString kVersions = u"legal_app_versions"_s;

/** A text given per language: the locale's entry, else the French one. */
QJsonValue inLanguage(const QJsonValue& value, const QString& locale)
{
    const QJsonObject texts = value.toObject();
    const QJsonValue chosen = texts.value(locale);
    return chosen.isString() ? chosen : texts.value(u"fr"_s);
}

Reply legalDocument(RouteContext& context)
{
    const QString slug = context.args.value(0);
    const QString locale = context.request.queryValue(u"locale").isEmpty() ? u"fr"_s : context.request.queryValue(u"locale");
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        const QJsonObject document = value.toObject();
        if (document.value(u"type"_s).toString() != slug)
            continue;
        return Reply::json(QJsonObject { { u"success"_s, true },
            { u"legal"_s,
                QJsonObject { { u"type"_s, slug }, { u"locale"_s, locale }, { u"title"_s, inLanguage(document.value(u"title"_s), locale) },
                    { u"content"_s, inLanguage(document.value(u"content"_s), locale) }, { u"updated_at"_s, document.value(u"updated_at"_s) } } } });
    }
    return Reply::error(404, u"Document introuvable."_s, u"legal_not_found"_s);
}

Reply appVersions(RouteContext& context)
{
    const QString platform = context.request.queryValue(u"platform");
    QJsonArray versions;
    for (const QJsonValue& value : context.data.list(kVersions)) {
        if (platform.isEmpty() || value.toObject().value(u"platform"_s).toString() == platform)
            versions.append(value);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"versions"_s, versions } });
}

QDateTime instant(const QJsonValue& value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

/** The date of the current terms: the latest change of the terms of service and of sale. */
QDateTime currentTermsDate(const RouteContext& context)
{
    QDateTime latest;
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        const QJsonObject document = value.toObject();
        const QString type = document.value(u"type"_s).toString();
        if (type != "terms_of_service"_L1 && type != "terms_of_sale"_L1)
            continue;
        const QDateTime date = instant(document.value(u"updated_at"_s));
        if (date.isValid() && (!latest.isValid() || date > latest))
            latest = date;
    }
    return latest;
}

Reply status(RouteContext& context)
{
    const QDateTime current = currentTermsDate(context);
    QJsonObject last;
    for (const QJsonValue& value : context.data.list(u"legal_acceptances"_s)) {
        const QJsonObject acceptance = value.toObject();
        if (acceptance.value(u"user_id"_s).toInteger() == context.userId)
            last = acceptance; // the latest one recorded
    }
    const QDateTime acceptedVersion = instant(last.value(u"version"_s));
    const bool accepted = !last.isEmpty() && acceptedVersion.isValid() && acceptedVersion >= current;
    const auto orNull = [&last](const QString& key) { return last.contains(key) ? last.value(key) : QJsonValue(QJsonValue::Null); };
    const QString host = context.request.header(u"host");
    const QJsonValue signedUrl = last.isEmpty()
        ? QJsonValue(QJsonValue::Null)
        : QJsonValue(u"http://"_s + (host.isEmpty() ? u"127.0.0.1"_s : host) + u"/storage/legal/acceptance-%1.pdf"_s.arg(last.value(u"id"_s).toInteger()));
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"current_date"_s, current.toUTC().toString(Qt::ISODateWithMs) },
        { u"accepted"_s, accepted },
        { u"accepted_at"_s, orNull(u"accepted_at"_s) },
        { u"accepted_version_date"_s, acceptedVersion.isValid() ? QJsonValue(acceptedVersion.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue::Null },
        { u"full_name"_s, orNull(u"full_name"_s) },
        { u"signed_pdf_url"_s, signedUrl },
    });
}

} // namespace LegalRoutes
} // namespace

void registerRoutes_legal_pages(BackendRouter& router)
{
    using namespace LegalRoutes;
    using Access = BackendRouter::Access;
    router.add(u"GET"_s, u"/api/legal/([A-Za-z0-9_-]+)"_s, legalDocument, Access::Public);
    router.add(u"GET"_s, u"/api/app-versions"_s, appVersions, Access::Public);
    router.get(u"/legal/status"_s, status);
}
