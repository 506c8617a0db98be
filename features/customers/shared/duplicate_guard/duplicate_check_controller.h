#pragma once

#include "app/pages/page_state.h"

#include "duplicate_guard.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

/**
 * Runs the duplicate search while a party form is typed (500 ms after the last change of the
 * e-mail, name or VAT number), keeps the latest result and the user's "create anyway". The last
 * search started wins: an older answer is never stored.
 */
class DuplicateCheckController : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the party forms")

    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(bool confirmed READ confirmed NOTIFY changed)
    Q_PROPERTY(bool blocks READ blocks NOTIFY changed)
    Q_PROPERTY(bool hasSoft READ hasSoft NOTIFY changed)
    Q_PROPERTY(bool needsConfirmation READ needsConfirmation NOTIFY changed)
    /** The primary match as a map (kind, severity, reason, id, name, code, message, path); empty without one. */
    Q_PROPERTY(QVariantMap primary READ primaryValue NOTIFY changed)
    /** The messages of the other matches, in the result's order. */
    Q_PROPERTY(QStringList otherMessages READ otherMessages NOTIFY changed)

public:
    static constexpr int kDebounceMs = 500;

    DuplicateCheckController(
        std::unique_ptr<DuplicatePartyGuard> guard, PartyKind kind, std::optional<qint64> excludeId = std::nullopt, QObject* parent = nullptr);

    /** The e-mail, name and VAT number as typed; a changed input drops the confirmation and checks 500 ms later. */
    Q_INVOKABLE void schedule(const QString& email, const QString& name, const QString& vat);
    /** Checks the last input at once (a pending debounce is cancelled). Never fails. */
    QCoro::Task<DuplicateCheck> checkNow();
    /** The user chose to create anyway. */
    Q_INVOKABLE void confirm();
    /** The form closes: no search starts any more and later answers change nothing. */
    Q_INVOKABLE void dispose();

    [[nodiscard]] const DuplicateCheck& result() const { return m_result; }
    [[nodiscard]] bool checking() const { return m_checking; }
    [[nodiscard]] bool confirmed() const { return m_confirmed; }
    [[nodiscard]] bool blocks() const { return m_result.blocks(); }
    [[nodiscard]] bool hasSoft() const { return !m_result.soft().isEmpty(); }
    [[nodiscard]] bool needsConfirmation() const { return !blocks() && hasSoft() && !m_confirmed; }
    [[nodiscard]] bool pending() const { return m_timer.isActive(); }
    [[nodiscard]] DuplicatePartyGuard& guard() { return *m_guard; }

    [[nodiscard]] QVariantMap primaryValue() const;
    [[nodiscard]] QStringList otherMessages() const;

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<DuplicatePartyGuard> m_guard;
    PartyKind m_kind;
    std::optional<qint64> m_excludeId;
    DuplicateCheck m_result;
    bool m_checking = false;
    bool m_confirmed = false;
    bool m_disposed = false;
    QTimer m_timer;
    QString m_lastVat;
    QString m_lastEmail;
    QString m_lastName;
};
