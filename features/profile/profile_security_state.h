#pragma once

#include "app/pages/page_state.h"
#include "data/models/two_factor_challenge.h"
#include "data/models/user.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The profile's security tab: what the user record says of two-factor sign-in, the PIN and linked accounts, and the
 * password block that changes the password (or sets a first one) with its four rules. The texts typed live here
 * only while the tab is shown; none is logged or kept.
 */
class ProfileSecurityState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant user READ userValue WRITE setUserValue NOTIFY userChanged)
    Q_PROPERTY(bool tfaEnabled READ tfaEnabled NOTIFY userChanged)
    /** "app", "totp", another method text, or "" when two-factor is off. */
    Q_PROPERTY(QString tfaMethod READ tfaMethod NOTIFY userChanged)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY userChanged)
    Q_PROPERTY(bool appleLinked READ appleLinked NOTIFY userChanged)
    /** The linked sign-in chips: {label, kind ("apple", "google", "other")}. */
    Q_PROPERTY(QVariantList connectedChips READ connectedChips NOTIFY userChanged)
    Q_PROPERTY(bool hasKnownPassword READ hasKnownPassword NOTIFY userChanged)
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY passwordChanged)
    Q_PROPERTY(bool newFieldsEnabled READ newFieldsEnabled NOTIFY passwordChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY passwordChanged)
    /** The four rules: {text, met}. */
    Q_PROPERTY(QVariantList rules READ rules NOTIFY passwordChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY passwordChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY passwordChanged)

public:
    explicit ProfileSecurityState(QObject* parent = nullptr);

    [[nodiscard]] QVariant userValue() const { return QVariant::fromValue(m_user); }
    void setUserValue(const QVariant& value);
    void setUser(const User& user);
    [[nodiscard]] bool tfaEnabled() const;
    [[nodiscard]] QString tfaMethod() const;
    [[nodiscard]] bool hasPin() const;
    [[nodiscard]] bool appleLinked() const { return m_user.appleId && !m_user.appleId->isEmpty(); }
    [[nodiscard]] QVariantList connectedChips() const;
    [[nodiscard]] bool hasKnownPassword() const { return m_user.hasKnownPassword; }
    [[nodiscard]] QString currentPassword() const { return m_current; }
    void setCurrentPassword(const QString& text);
    [[nodiscard]] QString newPassword() const { return m_new; }
    void setNewPassword(const QString& text);
    [[nodiscard]] QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString& text);
    [[nodiscard]] bool newFieldsEnabled() const { return !hasKnownPassword() || !m_current.isEmpty(); }
    [[nodiscard]] bool canSubmit() const { return newFieldsEnabled() && !m_new.isEmpty() && !saving(); }
    [[nodiscard]] QVariantList rules() const;
    [[nodiscard]] QString passwordError() const { return m_error; }
    [[nodiscard]] bool saving() const { return isActing(QStringLiteral("save")); }

    /** Which of the four rules the text meets: length, capital, digit, other character. */
    [[nodiscard]] static QList<bool> ruleChecks(const QString& password);
    [[nodiscard]] static bool strong(const QString& password);

    /** Changes or sets the password after the rules and the confirmation check. */
    Q_INVOKABLE void submit();
    Q_INVOKABLE void openWebProfile();
    /** The web front end's host name, as the web-only notes name it. */
    Q_INVOKABLE static QString webHost();

Q_SIGNALS:
    void userChanged();
    void passwordChanged();
    /** The password was changed: the page reloads the profile. */
    void passwordUpdated();
    void submitFinished();

private:
    QCoro::Task<> doSubmit();

    User m_user;
    QString m_current;
    QString m_new;
    QString m_confirmation;
    QString m_error;
};

/**
 * The sign-ins that wait for the user's approval, shown in the security tab: loaded when the tab is shown and after
 * every approval or refusal, each load applied only when no newer one started. A challenge's buttons wait while its
 * request runs.
 */
class PendingChallengesState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** By token: {token, device, details, busy}; the texts are plain, as whoever signed in wrote them. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    explicit PendingChallengesState(QObject* parent = nullptr);

    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }
    [[nodiscard]] const QVariantList& rows() const { return m_rows->values(); }
    [[nodiscard]] int count() const { return int(m_challenges.size()); }
    [[nodiscard]] const QList<TwoFactorChallenge>& challenges() const { return m_challenges; }
    /** The clock of the relative times (tests set it); the current time when unset. */
    void setNow(const QDateTime& now) { m_now = now; }
    /** The second line: location, address and age, the empty ones left out, joined by " · ". */
    [[nodiscard]] static QString details(const TwoFactorChallenge& challenge, const QDateTime& now);

    Q_INVOKABLE void reload();
    Q_INVOKABLE void approve(const QString& token);
    Q_INVOKABLE void deny(const QString& token);

Q_SIGNALS:
    void changed();
    void loaded();
    void actionFinished(const QString& token);

protected:
    void contextReady() override;

private:
    QCoro::Task<> load();
    QCoro::Task<> answer(QString token, bool approve);
    /** The challenges into the model (which keeps the rows that did not change, so one busy row alone redraws). */
    void refreshRows();

    bool m_started = false;
    QList<TwoFactorChallenge> m_challenges;
    QDateTime m_now;
    ZvRowsModel* const m_rows;
    QMetaObject::Connection m_languageFollower;
};
