#pragma once

// Validation answers of the account routes, in the backend's shape: 422 with "message" (the first
// error, plus a count of the others) and "errors" (each field's messages).

#include "backend_router.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <utility>

/** The field errors of one request, in the order they were found. */
class FormErrors {
public:
    void add(const QString& field, const QString& message) { m_errors.append({ field, message }); }
    [[nodiscard]] bool isEmpty() const { return m_errors.isEmpty(); }

    [[nodiscard]] Reply reply(const QString& code = {}) const
    {
        using namespace Qt::StringLiterals;
        QJsonObject errors;
        for (const auto& [field, message] : m_errors) {
            QJsonArray messages = errors.value(field).toArray();
            messages.append(message);
            errors.insert(field, messages);
        }
        QString message = m_errors.isEmpty() ? QString() : m_errors.first().second;
        if (m_errors.size() > 1)
            message += u" (et %1 erreur%2 en plus)"_s.arg(m_errors.size() - 1).arg(m_errors.size() > 2 ? u"s"_s : QString());
        QJsonObject body { { u"message"_s, message }, { u"errors"_s, errors } };
        if (!code.isEmpty())
            body.insert(u"code"_s, code);
        return Reply::json(422, body);
    }

private:
    QList<std::pair<QString, QString>> m_errors;
};

namespace FormChecks {

/** A required text: absent, null, not a text or blank counts as missing. */
inline bool missingText(const QJsonObject& body, const QString& key)
{
    const QJsonValue value = body.value(key);
    return !value.isString() || value.toString().trimmed().isEmpty();
}

/** Adds "Le champ <label> est obligatoire." on `key` when its text is missing; whether the text is there. */
inline bool requireText(FormErrors& errors, const QJsonObject& body, const QString& key, const QString& label)
{
    using namespace Qt::StringLiterals;
    if (!missingText(body, key))
        return true;
    errors.add(key, u"Le champ %1 est obligatoire."_s.arg(label));
    return false;
}

/** A password of at least 8 characters that its confirmation repeats. */
inline void checkNewPassword(FormErrors& errors, const QJsonObject& body)
{
    using namespace Qt::StringLiterals;
    const QJsonValue password = body.value(u"password"_s);
    if (!password.isString() || password.toString().isEmpty())
        errors.add(u"password"_s, u"Le champ mot de passe est obligatoire."_s);
    else if (password.toString().size() < 8)
        errors.add(u"password"_s, u"Le mot de passe doit contenir au moins 8 caractères."_s);
    else if (body.value(u"password_confirmation"_s) != password)
        errors.add(u"password"_s, u"La confirmation du mot de passe ne correspond pas."_s);
}

/** Replaces (or adds) the user's password among the data set's credentials. */
inline void storePassword(DemoData& data, qint64 userId, const QString& password)
{
    using namespace Qt::StringLiterals;
    QJsonArray credentials = data.list(u"credentials"_s);
    for (qsizetype i = 0; i < credentials.size(); ++i) {
        if (credentials.at(i).toObject().value(u"user_id"_s).toInteger() == userId) {
            credentials.replace(i, QJsonObject { { u"user_id"_s, userId }, { u"password"_s, password } });
            data.setValue(u"credentials"_s, credentials);
            return;
        }
    }
    credentials.append(QJsonObject { { u"user_id"_s, userId }, { u"password"_s, password } });
    data.setValue(u"credentials"_s, credentials);
}

/** Whether the password is the user's current one. */
inline bool passwordMatches(const DemoData& data, qint64 userId, const QString& password)
{
    using namespace Qt::StringLiterals;
    const QString email = data.record(u"users"_s, userId).value(u"email"_s).toString();
    return !email.isEmpty() && data.userIdForCredentials(email, password) == userId;
}

}
