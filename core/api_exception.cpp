/*
 * Builds the exceptions that a failed backend call raises, each with its what() text ready as
 * UTF-8 bytes, and reads a caught one back into a status and a message.
 */
#include "core/api_exception.h"

// m_what is built from the member m_message, because the parameter has already been moved from.
ApiException::ApiException(int statusCode, QString message, std::optional<QString> code, QJsonObject body)
    : m_statusCode(statusCode)
    , m_message(std::move(message))
    , m_code(std::move(code))
    , m_body(std::move(body))
    , m_what(QByteArray::number(statusCode) + ' ' + m_message.toUtf8())
{
}

ApiTransportError::ApiTransportError(QString description)
    : m_description(std::move(description))
    , m_what(m_description.toUtf8())
{
}

ApiTimeoutException::ApiTimeoutException(QString description)
    : ApiTransportError(std::move(description))
{
}

ApiNetworkException::ApiNetworkException(QNetworkReply::NetworkError error, QString description)
    : ApiTransportError(std::move(description))
    , m_error(error)
{
}

ApiFailure readApiFailure(const std::exception_ptr& failure, const QString& fallback)
{
    try {
        // A null pointer skips the rethrow, which would be undefined, and ends in the fallback.
        if (failure)
            std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        return { error.statusCode(), error.message() };
    } catch (...) {
    }
    return { std::nullopt, fallback };
}
