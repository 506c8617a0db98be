#pragma once

#include "app/pages/page_state.h"
#include "data/models/api_ack.h"

#include <QDate>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

struct Installment;
class Repositories;

/**
 * The core of a schedule's detail: the load of the full record (each load a generation, so an overtaken reload
 * never lands; a 401 ends the session), the instalment payments (a refusal in a 200 answer changes nothing), the
 * web-only notice and the instalment status cells. `changed` turns true once something was recorded, and the
 * opener then reloads its list. A kind says how its record is read and a payment posted.
 */
class ScheduleDetailState : public PageState {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool changed READ changed NOTIFY changedState)

public:
    [[nodiscard]] bool changed() const { return m_changed; }

    /** Loads the record again over what is shown (the error view's retry, a recorded payment). */
    Q_INVOKABLE void load();
    /** One load of the record: the first shows the loading view, a silent one keeps what is shown until its answer. */
    QCoro::Task<> loadTask(bool silent = true);
    /** Records a payment already asked (the mark-paid form's answer); true when it went through. */
    QCoro::Task<bool> sendPayment(qint64 installmentId, double amount, QDate date);
    /** An info toast: the label, " : ", the web-only text and ".". */
    Q_INVOKABLE void webOnly(const QString& label);

    /** The mark-paid form's suggestion: what is left to pay, else the whole amount. */
    [[nodiscard]] static double prefillOf(const Installment& installment);
    Q_INVOKABLE static QString installmentStatusLabel(const QVariant& status);
    Q_INVOKABLE static QVariantMap installmentStatusTone(const QVariant& status);

Q_SIGNALS:
    void changedState();
    /** A payment (or another recorded change) went through (tests wait on it). */
    void actionDone();

protected:
    /** What a load's answer does once it is known to be current: stores the record. */
    using Apply = std::function<void()>;

    explicit ScheduleDetailState(QObject* parent);

    /** The first load (once). */
    void contextReady() override;

    virtual QCoro::Task<Apply> readRecord() = 0;
    /** The message of a failed load that gave none. */
    [[nodiscard]] virtual QString notFoundText() const = 0;
    /** After a load landed (the credit reads its documents). */
    virtual void recordLoaded() { }
    virtual QCoro::Task<ApiAck> postPayment(Repositories* repos, qint64 installmentId, QJsonObject body) = 0;
    /** Asks the amount and date of an instalment's payment with that subtitle and note, then records it. */
    QCoro::Task<> askPayment(Installment installment, QString subtitle, QUrl note);
    /** Something was recorded: the opener reloads when the detail closes. */
    void markChanged();

private:
    bool m_changed = false;
};
