#pragma once

#include <QNetworkReply>
#include <QString>

#include <exception>
#include <optional>

/** A failed backend answer (HTTP status of 400 or more, or a refusal a repository found in an answer). */
class ApiException : public std::exception {
public:
    ApiException(int statusCode, QString message, std::optional<QString> code = std::nullopt);

    [[nodiscard]] int statusCode() const noexcept { return m_statusCode; }
    [[nodiscard]] const QString& message() const noexcept { return m_message; }
    [[nodiscard]] const std::optional<QString>& code() const noexcept { return m_code; }
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_statusCode;
    QString m_message;
    std::optional<QString> m_code;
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
