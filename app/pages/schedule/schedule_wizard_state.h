#pragma once

#include "app/pages/page_state.h"
#include "core/decimal.h"
#include "data/models/api_ack.h"

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/**
 * The core of a three-step schedule wizard: the step with its checks, the count, rate, frequency and start of the
 * schedule, the exact totals (simple interest over count/12 years) and the live preview, and the creation with its
 * refusal handling. A kind names the amount the schedule spreads, the checks of its steps, the body and where it
 * is posted. Lives as long as its modal.
 */
class ScheduleWizardState : public PageState {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString frequency READ frequency WRITE setFrequency NOTIFY changed)
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    /** The failed check of the step, or what keeps the body from being posted; empty when none. */
    Q_PROPERTY(QString stepError READ stepError NOTIFY changed)
    Q_PROPERTY(QString countText MEMBER m_count NOTIFY changed)
    Q_PROPERTY(QString rateText MEMBER m_rate NOTIFY changed)
    Q_PROPERTY(QString desiredText READ desiredText WRITE setDesiredText NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QVariantList previewRows READ previewRows NOTIFY changed)

public:
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] const QString& frequency() const { return m_frequency; }
    void setFrequency(const QString& frequency);
    [[nodiscard]] QDate startDate() const { return m_start; }
    void setStartDate(const QDate& date);
    [[nodiscard]] bool submitting() const { return m_submitting; }
    [[nodiscard]] QString stepError() const { return m_stepError.value_or(QString()); }
    [[nodiscard]] const QString& desiredText() const { return m_desired; }
    /** The wished-for instalment: the kind derives another figure from it. */
    virtual void setDesiredText(const QString& text) = 0;

    /** The count text as a whole number; 0 when it is not one. */
    [[nodiscard]] int count() const;
    [[nodiscard]] Decimal rate() const;
    /** The amount the schedule spreads. */
    [[nodiscard]] virtual Decimal principal() const = 0;
    /** Simple interest over count/12 years (a count below 1 counts as 1), to the cent, whatever the frequency. */
    [[nodiscard]] Decimal totalInterest() const;
    [[nodiscard]] QVariantList previewRows() const;
    /** The creation body. */
    [[nodiscard]] virtual QJsonObject body() const = 0;

    /** Checks the step; on success the next step, else the error of the first failed check. */
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    /** Posts the body; `finished(true)` after a success, the refusal's message (else the fallback) as an error toast. */
    Q_INVOKABLE void submit();
    QCoro::Task<> submitTask();

Q_SIGNALS:
    void changed();
    /** The wizard is done: true after a creation. */
    void finished(bool created);

protected:
    explicit ScheduleWizardState(QObject* parent);

    /** Loads the wizard's choices, once. */
    void contextReady() override;

    /** Starts the loads of the wizard's choices. */
    virtual void loadChoices() = 0;
    /** The error of the first failed check of that step, none when it passes. */
    [[nodiscard]] virtual std::optional<QString> stepFailure(int step) const = 0;
    /** The error that keeps the body from being posted at all (shown in the wizard), none when it may go. */
    [[nodiscard]] virtual std::optional<QString> submitBlocker() const { return std::nullopt; }
    virtual QCoro::Task<ApiAck> post(Repositories* repos, QJsonObject body) = 0;
    [[nodiscard]] virtual QString submitFailureText() const = 0;
    [[nodiscard]] virtual QString createdText() const = 0;
    // The preview's fees (on the first row) and insurance (spread); none by default.
    [[nodiscard]] virtual Decimal previewFees() const { return {}; }
    [[nodiscard]] virtual Decimal previewInsurance() const { return {}; }

    /** The schedule step's check: a positive amount and a count from 1 to `maxCount`. */
    [[nodiscard]] std::optional<QString> scheduleFailure(const Decimal& amount, int maxCount, const QString& missing, const QString& tooMany) const;
    /** The amount over the count, to the cent; 0 below one instalment. */
    [[nodiscard]] Decimal perInstalment(const Decimal& amount) const;
    /** A trimmed text, null when empty. */
    [[nodiscard]] static QJsonValue optionalText(const QString& text);
    [[nodiscard]] static QJsonValue optionalId(const std::optional<qint64>& id);
    /** A select's value as an id: none for an empty or non-numeric value. */
    [[nodiscard]] static std::optional<qint64> idOf(const QVariant& value);
    /** Clears the step error after a choice changed. */
    void clearError();

    QString m_count = QStringLiteral("12");
    QString m_rate = QStringLiteral("0");
    QString m_desired;

private:
    int m_step = 1;
    QString m_frequency = QStringLiteral("monthly");
    QDate m_start = QDate::currentDate();
    bool m_submitting = false;
    std::optional<QString> m_stepError;
};
