/*
 * Holds the answers given so far in a multi-step creation form and shows them to QML through
 * properties that share one change signal. Simple texts are written through property setters,
 * while the other choices go through the invokable methods, so QML can't assign them directly.
 * Choices that may be missing are stored as optionals and reach QML as 0 or an empty string. The
 * means of payment live in a separate choice object that the getters here read through. Work that
 * waits on something is declared as coroutine tasks, and the signals at the end report how loads
 * and submissions finished.
 */
#pragma once

#include "app/pages/page_state.h"
#include "data/models/enterprise_counter.h"
#include "social_contribution_payment_choice.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

/** A file chosen in the wizard's last step: its path and size; its bytes are read when it is sent. */
struct SocialContributionPendingFile {
    // Since the bytes are read only when the file is sent, the file has to remain at this path
    // until then; the entry holds no copy of its content.
    QString path;
    QString name; // the base name
    // 64 bits wide, the type Qt uses for file sizes, so a file of several gigabytes can be
    // measured correctly before it is compared with the limit.
    qint64 size = 0;
};

/**
 * The creation wizard of a social contribution: counter and period, amount and instalments, means of payment, then
 * the documents sent after the creation, one after the other. The reference lists load on their own when the
 * context arrives; a choice the user made before an answer is never overridden.
 */
class SocialContributionWizardState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY changedState)
    Q_PROPERTY(qint64 counterId READ counterIdValue NOTIFY changedState)
    Q_PROPERTY(int year READ year NOTIFY changedState)
    Q_PROPERTY(int quarter READ quarterValue NOTIFY changedState)
    Q_PROPERTY(QString contributionType READ contributionType NOTIFY changedState)
    Q_PROPERTY(QString frequency READ frequency NOTIFY changedState)
    Q_PROPERTY(QDate startDate READ startDate NOTIFY changedState)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changedState)
    Q_PROPERTY(QString totalText READ totalText WRITE setTotalText NOTIFY changedState)
    Q_PROPERTY(QString countText READ countText WRITE setCountText NOTIFY changedState)
    Q_PROPERTY(qint64 paymentTypeId READ paymentTypeIdValue NOTIFY changedState)
    Q_PROPERTY(qint64 bankAccountId READ bankAccountIdValue NOTIFY changedState)
    Q_PROPERTY(qint64 bankCardId READ bankCardIdValue NOTIFY changedState)
    Q_PROPERTY(bool isCard READ isCard NOTIFY changedState)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changedState)
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY changedState)
    Q_PROPERTY(QString stepError READ stepError NOTIFY changedState)
    Q_PROPERTY(QVariantList counterItems READ counterItems NOTIFY changedState)
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypesValue NOTIFY changedState)
    Q_PROPERTY(QVariantList accountItems READ accountItems NOTIFY changedState)
    Q_PROPERTY(QVariantList cardItems READ cardItems NOTIFY changedState)
    /** [{ name, size, kilobytes, pdf }] */
    Q_PROPERTY(QVariantList pendingFiles READ pendingFilesValue NOTIFY changedState)
    Q_PROPERTY(QString installmentText READ installmentText NOTIFY changedState)
    Q_PROPERTY(QString totalValueText READ totalValueText NOTIFY changedState)

public:
    explicit SocialContributionWizardState(QObject* parent = nullptr);
    ~SocialContributionWizardState() override;

    // Steps count from 1, the initial value of m_step, so 0 is not a starting position as it would
    // be for a list index.
    [[nodiscard]] int step() const { return m_step; }
    // 0 stands for "no counter chosen", because QML has no view of std::optional. An id of 0 could
    // therefore not be told apart from a missing one; chooseCounter() uses the same convention in
    // the other direction.
    [[nodiscard]] qint64 counterIdValue() const { return m_counterId.value_or(0); }
    [[nodiscard]] int year() const { return m_year; }
    // 0 means no quarter, matching what setQuarter() takes, so a value read here can be handed
    // back unchanged.
    [[nodiscard]] int quarterValue() const { return m_quarter.value_or(0); }
    [[nodiscard]] const QString& contributionType() const { return m_type; }
    [[nodiscard]] const QString& frequency() const { return m_frequency; }
    [[nodiscard]] QDate startDate() const { return m_startDate; }
    [[nodiscard]] const QString& notes() const { return m_notes; }
    void setNotes(const QString& notes);
    [[nodiscard]] const QString& totalText() const { return m_totalText; }
    void setTotalText(const QString& text);
    [[nodiscard]] const QString& countText() const { return m_countText; }
    void setCountText(const QString& text);
    // This getter and the two below read the ids from m_payment at each call. No copy is kept in
    // this class, so a change of the payment choice needs changedState() before QML reads them
    // again.
    [[nodiscard]] qint64 paymentTypeIdValue() const { return m_payment.typeId().value_or(0); }
    [[nodiscard]] qint64 bankAccountIdValue() const { return m_payment.accountId().value_or(0); }
    [[nodiscard]] qint64 bankCardIdValue() const { return m_payment.cardId().value_or(0); }
    [[nodiscard]] bool isCard() const;
    [[nodiscard]] bool submitting() const { return m_submitting; }
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }
    // An unset error and an empty one look the same to QML: both give an empty string.
    [[nodiscard]] QString stepError() const { return m_stepError.value_or(QString()); }
    [[nodiscard]] QVariantList counterItems() const;
    [[nodiscard]] QVariantList paymentTypesValue() const;
    [[nodiscard]] QVariantList accountItems() const;
    [[nodiscard]] QVariantList cardItems() const;
    [[nodiscard]] QVariantList pendingFilesValue() const;
    // The typed list for C++ callers, next to the QVariantList version for QML. It is a reference
    // to the member, so a caller that needs the files across a suspension or a later change has to
    // copy them.
    [[nodiscard]] const QList<SocialContributionPendingFile>& pendingFiles() const { return m_pending; }
    [[nodiscard]] const QList<EnterpriseCounter>& counters() const { return m_counters; }
    // Total and count are held as typed text and read as numbers through these methods, so a field
    // can hold input that isn't a number yet without losing what the user wrote.
    [[nodiscard]] double totalValue() const;
    [[nodiscard]] int countValue() const;
    [[nodiscard]] double installmentValue() const;
    [[nodiscard]] QString installmentText() const;
    [[nodiscard]] QString totalValueText() const;

    /** 0 clears it. */
    Q_INVOKABLE void chooseCounter(qint64 id);
    /** 0 keeps the year. */
    Q_INVOKABLE void chooseYear(int year);
    /** 0 for none. */
    Q_INVOKABLE void setQuarter(int quarter);
    Q_INVOKABLE void chooseType(const QString& slug);
    Q_INVOKABLE void chooseFrequency(const QString& frequency);
    Q_INVOKABLE void chooseStartDate(const QDate& date);
    Q_INVOKABLE void choosePaymentType(qint64 id);
    Q_INVOKABLE void chooseBankAccount(qint64 id);
    Q_INVOKABLE void chooseBankCard(qint64 id);
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    Q_INVOKABLE void pickFiles();
    /** Appends the files, those above 50 MiB left out (the size checked, nothing read). */
    void addPaths(const QStringList& paths);
    Q_INVOKABLE void removePending(int index);
    // Const and without sending anything: the JSON can be built and inspected apart from a
    // submission.
    [[nodiscard]] QJsonObject body() const;
    Q_INVOKABLE void submit();
    // Returns a task that a caller can co_await, whereas submit() gives QML nothing to wait for;
    // from there the outcome is known through the created() and submitFailed() signals.
    QCoro::Task<> submitTask();

    QCoro::Task<> loadCounters();
    QCoro::Task<> loadShop();

Q_SIGNALS:
    // The notify signal of every property above. One emission makes QML read all bound properties
    // again, so several members can be changed first and announced together.
    void changedState();
    /** One of the five reference loads ended. */
    void referenceLoaded();
    /** The creation succeeded (its uploads done): the modal closes with true. */
    void created();
    /** A submission ended without a creation. */
    void submitFailed();

protected:
    void contextReady() override;

private:
    QCoro::Task<> pickTask();

    int m_step = 1;
    std::optional<qint64> m_counterId;
    // Has no initialiser here, unlike the other numeric members, so the constructor must set it
    // before year() is read.
    int m_year;
    std::optional<int> m_quarter;
    QString m_type;
    QString m_frequency = QStringLiteral("quarterly");
    QDate m_startDate;
    QString m_notes;
    QString m_totalText;
    // Goes with the "quarterly" default of m_frequency: four instalments three months apart cover
    // one year.
    QString m_countText = QStringLiteral("4");
    SocialContributionPaymentChoice m_payment;
    bool m_submitting = false;
    double m_uploadProgress = 0.0;
    std::optional<QString> m_stepError;
    QList<EnterpriseCounter> m_counters;
    QList<SocialContributionPendingFile> m_pending;
};
