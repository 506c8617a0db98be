#pragma once

#include "app/pages/page_state.h"
#include "data/models/api_ack.h"
#include "data/models/attached_file.h"
#include "data/models/social_contribution.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

/** The largest file the contribution and instalment uploads send (50 MiB; exactly that size is accepted). */
inline constexpr qint64 kScMaxUploadBytes = 52428800;

/**
 * The detail of one social contribution in its modal: the record read again (each load carries a generation, so
 * two quick actions never end on the older record), the status, the instalments with their payments and files,
 * the contribution's own files, and the change flag the page reloads on.
 */
class SocialContributionDetailState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SocialContribution contribution READ contribution WRITE setContribution NOTIFY changedState)
    /** The id alone, for an opener that has no record (the record is then read by the first load). */
    Q_PROPERTY(qint64 contributionId READ contributionId WRITE setContributionId NOTIFY changedState)
    /** What the modal opens on, as its view binds it: a contribution's record, else its id alone. */
    Q_PROPERTY(QVariant opening READ opening WRITE setOpening NOTIFY openingChanged)
    Q_PROPERTY(QVariantList files READ filesValue NOTIFY changedState)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY changedState)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changedState)
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY changedState)
    Q_PROPERTY(qint64 uploadingInstallment READ uploadingInstallment NOTIFY changedState)
    Q_PROPERTY(bool webOnly READ webOnly NOTIFY changedState)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changedState)
    Q_PROPERTY(bool changed READ changed NOTIFY changedState)
    /** [{ value, label }] of the status select. */
    Q_PROPERTY(QVariantList statusItems READ statusItems NOTIFY changedState)

public:
    explicit SocialContributionDetailState(QObject* parent = nullptr);
    ~SocialContributionDetailState() override;

    [[nodiscard]] const SocialContribution& contribution() const { return m_contribution; }
    void setContribution(const SocialContribution& contribution);
    [[nodiscard]] qint64 contributionId() const { return m_contribution.id; }
    void setContributionId(qint64 id);
    [[nodiscard]] QVariant opening() const { return m_opening; }
    /** A SocialContribution: `setContribution`; a number: `setContributionId`. */
    void setOpening(const QVariant& opening);
    [[nodiscard]] const QList<AttachedFile>& files() const { return m_files; }
    [[nodiscard]] QVariantList filesValue() const;
    [[nodiscard]] int fileCount() const { return int(m_files.size()); }
    [[nodiscard]] bool uploading() const { return m_uploading; }
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }
    [[nodiscard]] qint64 uploadingInstallment() const { return m_uploadingInstallment.value_or(0); }
    [[nodiscard]] bool webOnly() const { return m_webOnly; }
    [[nodiscard]] int tab() const { return m_tab; }
    void setTab(int tab);
    [[nodiscard]] bool changed() const { return m_changed; }
    [[nodiscard]] QVariantList statusItems() const;

    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    QCoro::Task<> loadFilesTask();
    Q_INVOKABLE void setStatus(const QString& status);
    Q_INVOKABLE void deleteContribution();
    /** Opens the payment form of an instalment, then records the payment it returns. */
    Q_INVOKABLE void markPaid(qint64 installmentId);
    /** Records a payment with the form's body (what `markPaid` does once the form answered). */
    QCoro::Task<> payTask(qint64 installmentId, QJsonObject body);
    /** Opens the link form of that kind ("transaction" or "document"); a link reloads. */
    Q_INVOKABLE void openLink(const QString& kind, qint64 installmentId);
    Q_INVOKABLE void unlinkTransaction(qint64 installmentId);
    Q_INVOKABLE void unlinkDocument(qint64 installmentId);
    Q_INVOKABLE void upload();
    QCoro::Task<> uploadPaths(QStringList paths);
    Q_INVOKABLE void deleteFile(qint64 fileId);
    Q_INVOKABLE void uploadInstallmentFile(qint64 installmentId);
    QCoro::Task<> uploadInstallmentPath(qint64 installmentId, QString path);
    Q_INVOKABLE void deleteInstallmentFile(qint64 installmentId, qint64 fileId);
    Q_INVOKABLE void preview(const QVariant& file);
    Q_INVOKABLE void download(const QVariant& file);
    Q_INVOKABLE void openWeb();

    /** The pill of an instalment: { key, label, tone }; "overdue" when it is overdue. */
    Q_INVOKABLE static QVariantMap installmentPill(const QVariant& installment);
    [[nodiscard]] static QVariantMap installmentPillOf(const SocialInstallment& installment, const QDate& today);
    /** Its actions: { pay, link, unlink } (the document action is always there). */
    Q_INVOKABLE static QVariantMap installmentActions(const QVariant& installment);
    /** { icon, colour } of a file by its kind. */
    Q_INVOKABLE static QVariantMap fileFace(const QVariant& file);
    /** The amount the payment form proposes: what remains when above 0, else the whole amount. */
    [[nodiscard]] static double proposedAmount(const SocialInstallment& installment);
    /** The size and the date of a file, joined by " · ". */
    Q_INVOKABLE static QString fileLine(const QVariant& file);

Q_SIGNALS:
    void openingChanged();
    void changedState();
    /** A load ended (record or error set). */
    void loaded();
    /** An action ended, done or not. */
    void actionDone();
    /** The contribution was deleted: the modal closes. */
    void deleted();

protected:
    void contextReady() override;

private:
    QCoro::Task<> runTask(std::function<QCoro::Task<ApiAck>()> action, QString successText);
    QCoro::Task<> deleteTask();
    QCoro::Task<> markPaidTask(SocialInstallment installment);
    QCoro::Task<> linkTask(QString kind, SocialInstallment installment);
    QCoro::Task<> chooseAndUpload();
    QCoro::Task<> chooseAndUploadInstallment(qint64 installmentId);
    QCoro::Task<> deleteFileTask(AttachedFile file);
    QCoro::Task<> deleteInstallmentFileTask(qint64 installmentId, AttachedFile file);
    [[nodiscard]] std::optional<SocialInstallment> installment(qint64 id) const;
    void markChanged();

    SocialContribution m_contribution;
    QList<AttachedFile> m_files;
    QVariant m_opening;
    bool m_uploading = false;
    double m_uploadProgress = 0.0;
    std::optional<qint64> m_uploadingInstallment;
    bool m_webOnly = false;
    int m_tab = 0;
    bool m_changed = false;
};
