#include "hr_eid_pairing.h"

#include "core/i18n.h"
#include "data/repositories/hr_repository.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <qcoronetworkreply.h>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> hrEidClean(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString out;
    out.reserve(text->size());
    for (const QChar c : *text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            continue;
        out.append(c);
    }
    out = out.trimmed().left(200).trimmed();
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

} // namespace

// ---- the local reader program ----

namespace {
std::atomic<quint16> eidReaderDefaultPort { HrEidLoopbackReader::kDefaultPort };
}

quint16 HrEidLoopbackReader::defaultPort()
{
    return eidReaderDefaultPort.load(std::memory_order_relaxed);
}

void HrEidLoopbackReader::setDefaultPort(quint16 port)
{
    eidReaderDefaultPort.store(port, std::memory_order_relaxed);
}

HrEidLoopbackReader::HrEidLoopbackReader(quint16 port, std::chrono::milliseconds limit, QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_limit(limit)
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

QCoro::Task<std::optional<QJsonValue>> HrEidLoopbackReader::read()
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(m_port);
    url.setPath(u"/eid"_s);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QPointer<QNetworkReply> reply = m_network->get(request);
    // The transfer time-out only limits silence: the whole exchange has its own limit.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit->start(m_limit);
    // An oversized answer is cut off as it arrives.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (reply && received > kMaxAnswerBytes)
            reply->abort();
    });
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply)
        co_return std::nullopt;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        co_return std::nullopt;
    const QByteArray body = reply->readAll();
    if (body.size() > kMaxAnswerBytes)
        co_return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(body);
    if (utf8.hasError())
        co_return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        co_return std::nullopt;
    co_return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// ---- the reading ----

HrEidPairing::HrEidPairing(HrRepository& repository, HrEidLocalReader& reader, StatusCallback status, FieldsCallback fields, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_reader(reader)
    , m_status(std::move(status))
    , m_fields(std::move(fields))
{
}

HrEidPairing::~HrEidPairing()
{
    cancel();
}

HrCardFields HrEidPairing::localFields(const QJsonValue& answer)
{
    if (!answer.isObject())
        return {};
    const QJsonObject object = answer.toObject();
    const QJsonValue nested = object.value("fields"_L1);
    if (nested.isObject() && !nested.toObject().isEmpty())
        return HrCardFields::fromJson(nested.toObject());
    return HrCardFields::fromJson(object);
}

HrCardFields HrEidPairing::cleaned(const HrCardFields& fields)
{
    HrCardFields out = fields;
    out.firstName = hrEidClean(fields.firstName);
    out.lastName = hrEidClean(fields.lastName);
    out.nationalNumber = hrEidClean(fields.nationalNumber);
    out.nationality = hrEidClean(fields.nationality);
    out.sex = hrEidClean(fields.sex);
    out.cardNumber = hrEidClean(fields.cardNumber);
    out.address = hrEidClean(fields.address);
    out.postcode = hrEidClean(fields.postcode);
    out.city = hrEidClean(fields.city);
    return out;
}

void HrEidPairing::cancel()
{
    ++m_run;
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    m_busy = false;
}

bool HrEidPairing::endsOnUnauthorized(const std::exception_ptr& failure)
{
    if (!failure || HrAccess::of(failure) != HrAccessState::unauthenticated)
        return false;
    cancel();
    if (m_unauthorized)
        m_unauthorized(failure);
    return true;
}

void HrEidPairing::startLocalFirst()
{
    cancel();
    runLocal(m_run);
}

QCoro::Task<> HrEidPairing::runLocal(quint64 run)
{
    QPointer<HrEidPairing> self(this);
    const std::optional<QJsonValue> answer = co_await m_reader.read();
    if (!self || run != m_run)
        co_return;
    if (!answer) {
        start();
        co_return;
    }
    if (answer->isObject()) {
        const QJsonObject object = answer->toObject();
        const QJsonValue ok = object.value("ok"_L1);
        if (ok.isBool() && !ok.toBool()) {
            const std::optional<QString> error
                = hrEidClean(object.value("error"_L1).isString() ? std::optional<QString>(object.value("error"_L1).toString()) : std::nullopt);
            m_status(error ? *error : zvTr(u"Lecture de la carte impossible."_s), HrDetectKind::err);
            co_return;
        }
    }
    m_fields(cleaned(localFields(*answer)));
}

void HrEidPairing::start()
{
    cancel();
    runPair(m_run);
}

QCoro::Task<> HrEidPairing::runPair(quint64 run)
{
    QPointer<HrEidPairing> self(this);
    std::optional<HrEidPair> pair;
    std::exception_ptr failure;
    try {
        pair = co_await m_repository.eidPair();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || run != m_run)
        co_return;
    if (endsOnUnauthorized(failure))
        co_return;
    const QString code = pair ? pair->code.trimmed() : QString();
    if (!pair || !pair->ok || code.isEmpty()) {
        m_status(zvTr(u"Impossible de démarrer l'appairage."_s), HrDetectKind::err);
        co_return;
    }
    m_status(zvTr(u"Ouvrez l'intégration ID et saisissez le code {code}. En attente de la carte…"_s, { { u"code"_s, code } }), HrDetectKind::info);
    m_attempts = 0;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, [this, run, code] { poll(run, code); });
    m_timer->start();
}

QCoro::Task<> HrEidPairing::poll(quint64 run, QString code)
{
    if (run != m_run)
        co_return;
    ++m_attempts;
    const bool expired = m_attempts >= kMaxTicks;
    // The last tick is the last: a slow answer to it must not let the timer count another.
    if (expired && m_timer)
        m_timer->stop();
    std::optional<HrEidResult> result;
    if (m_busy) {
        if (!expired)
            co_return;
    } else {
        QPointer<HrEidPairing> self(this);
        m_busy = true;
        std::exception_ptr failure;
        try {
            result = co_await m_repository.eidResult(code);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (run != m_run)
            co_return;
        m_busy = false;
        if (endsOnUnauthorized(failure))
            co_return;
        if (result && result->ready && result->fields) {
            const HrCardFields fields = cleaned(*result->fields);
            cancel();
            m_fields(fields);
            co_return;
        }
    }
    if (m_attempts >= kMaxTicks) {
        cancel();
        m_status(zvTr(u"Aucune carte reçue. Réessayez avec l'intégration ID ouverte."_s), HrDetectKind::err);
    }
}

#include "moc_hr_eid_pairing.cpp"
