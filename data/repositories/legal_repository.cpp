#include "data/repositories/legal_repository.h"

#include "core/platform/prefs.h"
#include "data/models/json_helpers.h"
#include "data/models/record_json.h"

#include <QJsonDocument>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcLegal, "orvantis.legal", QtWarningMsg)
}

LegalRepository::LegalRepository(ApiClient& client, Prefs& prefs)
    : BaseRepository(client)
    , m_prefs(&prefs)
{
}

QString LegalRepository::key(qint64 userId)
{
    return u"zv_legal_acceptance_u"_s + QString::number(userId);
}

QCoro::Task<LegalAcceptance> LegalRepository::accept(LegalAcceptance acceptance)
{
    LegalAcceptance result = acceptance;
    try {
        const QJsonObject body {
            { u"version"_s, acceptance.version },
            { u"full_name"_s, acceptance.fullName },
            { u"signature_png_base64"_s, RecordJson::orNull(acceptance.signaturePngBase64) },
            { u"locale"_s, acceptance.locale },
        };
        const QJsonObject answer = co_await client().post(u"/legal/accept"_s, body);
        LegalAcceptance confirmed = acceptance;
        if (const std::optional<QString> url = asTextOrNull(answer.value("signed_pdf_url"_L1)))
            confirmed.signedCopyUrl = url;
        confirmed.pendingSync = false;
        result = confirmed;
    } catch (const std::exception& error) {
        // Kept pending: the terms gate sends it again later.
        qCDebug(lcLegal) << "legal acceptance not confirmed:" << error.what();
    } catch (...) {
        qCDebug(lcLegal) << "legal acceptance not confirmed";
    }
    try {
        const QString text = QString::fromUtf8(QJsonDocument(result.toJson()).toJson(QJsonDocument::Compact));
        if (!m_prefs->setString(key(result.userId), text))
            qCDebug(lcLegal) << "legal acceptance not stored locally";
    } catch (...) {
        qCDebug(lcLegal) << "legal acceptance not stored locally";
    }
    co_return result;
}
