/*
 * Builds one user's view of the general terms: the two documents come from the repository, a
 * version is derived from them, and the acceptance kept locally is then overlaid with the
 * backend's answer. load drives that sequence and passes the answer to withRemote, which reads its
 * dates through remoteDate. accepted and outdated judge the result from its own fields, so they
 * need no repository.
 */
#include "legal_terms_status.h"

#include "data/repositories/legal_repository.h"
#include "data/repositories/repositories.h"

#include <QJsonValue>
#include <QRegularExpression>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
const QString kTermsOfService = u"terms_of_service"_s;
const QString kTermsOfSale = u"terms_of_sale"_s;
}

QString legalVersionLabel(const QDateTime& instant)
{
    // Converting to UTC first makes the literal Z true and gives one instant the same label in
    // every time zone, which accepted relies on. 2024-03-01 00:30 at +01:00 becomes
    // 2024-02-29T23:30:00.000Z.
    return instant.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"_s);
}

QString legalDate(const std::optional<QDateTime>& date)
{
    if (!date || !date->isValid())
        return u"-"_s;
    return date->toLocalTime().toString(u"dd/MM/yyyy"_s);
}

std::optional<QDateTime> LegalTermsStatus::remoteDate(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    const QString text = value.toVariant().toString().trimmed();
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction and 8 the zone. The zone sits
    // inside the optional time part, so it cannot follow a bare date.
    static const QRegularExpression form(uR"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?\s*(Z|[+-]\d{2}(?::?\d{2})?)?)?$)"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (match.hasCaptured(4)) {
        // The fraction is cut or padded to three digits, never rounded: "5" gives 500 ms and
        // "123456" gives 123 ms.
        const int ms = match.hasCaptured(7) ? match.captured(7).left(3).leftJustified(3, u'0').toInt() : 0;
        time = QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.hasCaptured(6) ? match.captured(6).toInt() : 0, ms);
        if (!time.isValid())
            return std::nullopt;
    }
    const QString zone = match.captured(8);
    // A group that did not take part yields an empty string, so bare dates and times without a
    // zone both end here as local time.
    if (zone.isEmpty())
        return QDateTime(date, time);
    if (zone == "Z"_L1)
        return QDateTime(date, time, QTimeZone::utc());
    const int sign = zone.startsWith(u'-') ? -1 : 1;
    const QString digits = QString(zone.mid(1)).remove(u':');
    // The sign covers the whole sum. "+05:30" becomes 0530, so 5 * 3600 + 30 * 60 = 19800 seconds;
    // "-08" has no minutes and gives -28800.
    const int offset = sign * (digits.left(2).toInt() * 3600 + (digits.size() >= 4 ? digits.mid(2, 2).toInt() * 60 : 0));
    return QDateTime(date, time, QTimeZone(offset));
}

LegalTermsStatus LegalTermsStatus::withRemote(LegalTermsStatus status, const QJsonObject& answer, qint64 userId, const QDateTime& now)
{
    const std::optional<QDateTime> current = remoteDate(answer.value("current_date"_L1));
    if (current) {
        status.version.label = legalVersionLabel(*current);
        status.version.date = current;
    }
    // Only the JSON boolean counts, not 1 or "true". The local acceptance then stays, but is
    // judged against the version just updated.
    if (answer.value("accepted"_L1) != QJsonValue(true))
        return status;
    LegalAcceptance server;
    server.userId = userId;
    // Taking the current label makes accepted succeed on its first test, whatever date the answer
    // gives.
    server.version = status.version.label;
    server.versionDate = remoteDate(answer.value("accepted_version_date"_L1));
    if (!server.versionDate)
        server.versionDate = current;
    server.acceptedAt = remoteDate(answer.value("accepted_at"_L1)).value_or(now);
    const QJsonValue fullName = answer.value("full_name"_L1);
    // An absent name keeps the one recorded locally, the only value carried over from that
    // acceptance; an empty string in the answer does replace it.
    if (fullName.isNull() || fullName.isUndefined())
        server.fullName = status.acceptance ? status.acceptance->fullName : QString();
    else
        server.fullName = fullName.toVariant().toString();
    server.locale = u"fr"_s;
    server.pendingSync = false;
    const QJsonValue signedUrl = answer.value("signed_pdf_url"_L1);
    if (!signedUrl.isNull() && !signedUrl.isUndefined())
        server.signedCopyUrl = signedUrl.toVariant().toString();
    status.acceptance = server;
    return status;
}

QCoro::Task<LegalTermsStatus> LegalTermsStatus::load(Repositories& repositories, QString locale, qint64 userId)
{
    LegalRepository& legal = repositories.legal;
    // Both documents at once: each waits at most the repository's limit before its delivered copy.
    QCoro::Task<std::optional<LegalDocument>> service = legal.best(kTermsOfService, locale);
    QCoro::Task<std::optional<LegalDocument>> sale = legal.best(kTermsOfSale, locale);
    // Both tasks are already running here; awaiting each one where it is created would add their
    // waiting times together.
    const std::optional<LegalDocument> first = co_await std::move(service);
    const std::optional<LegalDocument> second = co_await std::move(sale);

    LegalTermsStatus status;
    for (const std::optional<LegalDocument>& document : { first, second }) {
        if (document && !document->content.trimmed().isEmpty())
            status.documents.append(*document);
    }
    if (userId > 0)
        status.acceptance = legal.localAcceptance(userId);
    // Needs the filtered documents, and must precede withRemote, which keeps this version when the
    // answer has no readable current_date.
    status.version = LegalRepository::versionOf(status.documents);
    if (userId > 0) {
        const std::optional<QJsonObject> answer = co_await legal.remoteStatus();
        if (answer)
            status = withRemote(std::move(status), *answer, userId, QDateTime::currentDateTime());
    }
    co_return status;
}

bool LegalTermsStatus::accepted() const
{
    if (!acceptance)
        return false;
    if (acceptance->version == version.label)
        return true;
    // Labels can differ while the dates still settle the matter; if either date is missing, the
    // acceptance does not count.
    if (version.date && acceptance->versionDate)
        return *acceptance->versionDate >= *version.date;
    return false;
}

bool LegalTermsStatus::outdated() const
{
    // Without an acceptance, both this and accepted are false.
    return acceptance.has_value() && !accepted();
}
