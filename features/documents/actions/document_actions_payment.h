#pragma once

#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "data/models/transaction.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class DocumentsRepository;
class ReferenceRepository;

/**
 * The payment form of one document: the amount (signed: refunds are negative), the date and time, the means of
 * payment, a reference and notes, with the document's totals, its payments and its credit-note offsets. Saving may
 * keep the form open for another payment; `closeRequested(saved)` tells the modal to close.
 */
class DocumentPaymentState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 documentId MEMBER m_documentId NOTIFY inputsChanged)
    Q_PROPERTY(double total MEMBER m_total NOTIFY inputsChanged)
    Q_PROPERTY(double paid MEMBER m_paid NOTIFY inputsChanged)
    Q_PROPERTY(double remaining READ remaining WRITE setRemaining NOTIFY inputsChanged)
    /** The document's date as a date-time, or undefined. */
    Q_PROPERTY(QVariant documentDate READ documentDate WRITE setDocumentDate NOTIFY inputsChanged)
    Q_PROPERTY(QString preselectSlug MEMBER m_preselectSlug NOTIFY inputsChanged)

    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY changed)
    Q_PROPERTY(QString reference MEMBER m_reference NOTIFY changed)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY changed)
    Q_PROPERTY(QDateTime date READ date NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString documentDateText READ documentDateText NOTIFY inputsChanged)
    /** { id, name, slug, icon, color } of the active means of payment. */
    Q_PROPERTY(QVariantList types READ types NOTIFY changed)
    /** Offsets then payments: { offset, title, badge, subtitle, amount, icon, color }. */
    Q_PROPERTY(ZvRowsModel* existing READ existing CONSTANT)
    Q_PROPERTY(int existingCount READ existingCount NOTIFY changed)
    Q_PROPERTY(qint64 typeId READ typeId NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool showExisting READ showExisting WRITE setShowExisting NOTIFY changed)
    Q_PROPERTY(QString typeError READ typeError NOTIFY changed)
    /** The field errors of a refused save, by field ("amount_paid", "date", "payment_type_id", …). */
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY changed)
    Q_PROPERTY(double remainingNow READ remainingNow NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY inputsChanged)
    Q_PROPERTY(QString paidText READ paidText NOTIFY inputsChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(bool saved READ saved NOTIFY changed)

public:
    explicit DocumentPaymentState(QObject* parent = nullptr);

    [[nodiscard]] double remaining() const { return m_remainingIn; }
    void setRemaining(double remaining);
    [[nodiscard]] QVariant documentDate() const;
    void setDocumentDate(const QVariant& date);
    /** Sets the document's date directly (C++ callers and tests); `now` is the clock's reading. */
    void setDocumentDate(std::optional<QDateTime> date, QDateTime now = QDateTime::currentDateTime());

    [[nodiscard]] QString amount() const { return m_amount; }
    void setAmount(const QString& amount);
    [[nodiscard]] QDateTime date() const { return m_date; }
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] QString documentDateText() const;
    [[nodiscard]] QVariantList types() const;
    [[nodiscard]] ZvRowsModel* existing() const { return m_existing; }
    [[nodiscard]] int existingCount() const { return int(m_payments.size() + m_offsets.size()); }
    [[nodiscard]] qint64 typeId() const { return m_typeId.value_or(0); }
    /** The payment is being saved (the state's one action), or it was and the modal closes. */
    [[nodiscard]] bool saving() const { return acting() || m_closing; }
    [[nodiscard]] bool showExisting() const { return m_showExisting; }
    void setShowExisting(bool on);
    [[nodiscard]] QString typeError() const { return m_typeError; }
    [[nodiscard]] QVariantMap fieldErrors() const { return m_fieldErrors; }
    [[nodiscard]] double remainingNow() const { return m_remaining; }
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] QString paidText() const;
    [[nodiscard]] QString remainingText() const;
    [[nodiscard]] bool saved() const { return m_saved; }

    /** Loads the means of payment, the payments and the offsets together. */
    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    /** Saves one payment; with keepOpen the form stays for another one until nothing is due. */
    Q_INVOKABLE void save(bool keepOpen = false);
    QCoro::Task<> saveTask(bool keepOpen);
    Q_INVOKABLE void settleAll();
    Q_INVOKABLE void selectType(qint64 id);
    /** Keeps the time of day. */
    Q_INVOKABLE void pickDate(QDate day);
    Q_INVOKABLE void pickToday();
    Q_INVOKABLE void pickDocumentDate();
    /** Keeps the calendar day. */
    Q_INVOKABLE void pickTime(int hour, int minute);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** The modal closes: saved tells whether at least one payment was recorded. */
    void closeRequested(bool saved);

protected:
    /** The first load, once the document and its figures bound beside the context are set. */
    void contextReady() override;

private:
    void refreshExisting();

    qint64 m_documentId = 0;
    double m_total = 0.0;
    double m_paid = 0.0;
    double m_remainingIn = 0.0;
    std::optional<QDateTime> m_documentDate;
    QString m_preselectSlug;

    QString m_amount;
    QString m_reference;
    QString m_notes;
    QDateTime m_date = QDateTime::currentDateTime();
    QList<PaymentType> m_types;
    QList<Transaction> m_payments;
    QList<QJsonObject> m_offsets;
    ZvRowsModel* m_existing = nullptr;
    std::optional<qint64> m_typeId;
    bool m_closing = false;
    bool m_showExisting = false;
    QString m_typeError;
    QVariantMap m_fieldErrors;
    double m_remaining = 0.0;
    bool m_saved = false;
};

namespace DocumentPayment {
/** The payment modal's title: the number, " - ", and "Ajouter un paiement" while more than 0.009 remains, else "Paiements". */
[[nodiscard]] QString modalTitle(const QString& number, double remaining);
} // namespace DocumentPayment
