#pragma once

#include "app/pages/schedule/schedule_detail_state.h"
#include "data/models/attached_file.h"
#include "data/models/credit.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

class OpenFileDialog;

/**
 * The detail of one credit: its full record and documents, the instalment payments and the document uploads.
 * Loads carry a generation, so a reload overtaken by a newer one never lands; `changed` turns true once an
 * instalment was paid or a document uploaded, and the opener then reloads its list.
 */
class CreditDetailState : public ScheduleDetailState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant credit READ creditValue WRITE setCreditValue NOTIFY changedState)
    Q_PROPERTY(QVariantList files READ filesValue NOTIFY changedState)
    Q_PROPERTY(QVariantList transactions READ transactions NOTIFY changedState)
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY changedState)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changedState)

public:
    explicit CreditDetailState(QObject* parent = nullptr);

    /** The most bytes a document may hold (50 MiB; exactly that is accepted). */
    static constexpr qint64 kMaxUploadBytes = 52428800;

    [[nodiscard]] const Credit& credit() const { return m_credit; }
    [[nodiscard]] QVariant creditValue() const { return QVariant::fromValue(m_credit); }
    void setCreditValue(const QVariant& value);
    [[nodiscard]] const QList<AttachedFile>& files() const { return m_files; }
    [[nodiscard]] QVariantList filesValue() const;
    /** The instalments with a payment, newest first (undated first). */
    [[nodiscard]] QVariantList transactions() const;
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }
    [[nodiscard]] int tab() const { return m_tab; }
    void setTab(int tab);

    QCoro::Task<> loadFilesTask();
    /** Asks the amount and date of an instalment's payment, then records it. */
    Q_INVOKABLE void markPaid(qint64 installmentId);
    Q_INVOKABLE void upload();
    /** Sends the document at the path: its size checked before it is read, read off the UI thread. */
    QCoro::Task<> uploadPath(QString path);
    /** Opens the document's preview. */
    Q_INVOKABLE void preview(const QString& fileName, const QString& url, const QString& mime);

    /** The documents tab's icon of a file: { icon, color } by its extension. */
    Q_INVOKABLE static QVariantMap fileIcon(const QVariant& file);

protected:
    QCoro::Task<Apply> readRecord() override;
    [[nodiscard]] QString notFoundText() const override;
    void recordLoaded() override { loadFilesTask(); }
    QCoro::Task<ApiAck> postPayment(Repositories* repos, qint64 installmentId, QJsonObject body) override;

private:
    QCoro::Task<> markPaidTask(qint64 installmentId);
    QCoro::Task<> uploadTask();

    Credit m_credit;
    QList<AttachedFile> m_files;
    double m_uploadProgress = 0.0;
    int m_tab = 0;
    quint64 m_filesGeneration = 0;
};

/** Opens the detail of a credit through the context (none without one): true when an instalment was paid or a document uploaded while it was open. */
QCoro::Task<bool> showCreditDetailModal(QPointer<PageContext> context, Credit credit);
