#pragma once

#include <QJsonObject>
#include <QNetworkReply>
#include <QString>

#include <exception>
#include <optional>

/** A failed backend answer (HTTP status of 400 or more, or a refusal a repository found in an answer). */
class ApiException : public std::exception {
public:
    ApiException(int statusCode, QString message, std::optional<QString> code = std::nullopt, QJsonObject body = {});

    [[nodiscard]] int statusCode() const noexcept { return m_statusCode; }
    [[nodiscard]] const QString& message() const noexcept { return m_message; }
    [[nodiscard]] const std::optional<QString>& code() const noexcept { return m_code; }
    /** The error answer's JSON object as it came (empty when it had none), for the flags some calls read. */
    [[nodiscard]] const QJsonObject& body() const noexcept { return m_body; }
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_statusCode;
    QString m_message;
    std::optional<QString> m_code;
    QJsonObject m_body;
    QByteArray m_what;
};

/** A request that got no HTTP answer at all: base of the time-out and network failures. */
class ApiTransportError : public std::exception {
public:
    explicit ApiTransportError(QString description);
    [[nodiscard]] const QString& description() const noexcept { return m_description; }
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};

/** The exchange outlived its time limit; a later answer is ignored. */
class ApiTimeoutException : public ApiTransportError {
public:
    explicit ApiTimeoutException(QString description);
};

/** The connection failed or broke (no route, refused, reset, bad address). */
class ApiNetworkException : public ApiTransportError {
public:
    ApiNetworkException(QNetworkReply::NetworkError error, QString description);
    [[nodiscard]] QNetworkReply::NetworkError error() const noexcept { return m_error; }

private:
    QNetworkReply::NetworkError m_error;
};

/** What a failed call says: the status and the message of an ApiException; of any other failure, no status and the fallback. */
struct ApiFailure {
    std::optional<int> status;
    QString message;

    [[nodiscard]] bool unauthorized() const { return status == 401; }
};
[[nodiscard]] ApiFailure readApiFailure(const std::exception_ptr& failure, const QString& fallback = QString());
