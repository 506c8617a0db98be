#pragma once

#include "app/pages/page_state.h"
#include "data/models/attached_file.h"
#include "data/models/credit.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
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
class CreditDetailState : public PageState, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant credit READ creditValue WRITE setCreditValue NOTIFY changedState)
    Q_PROPERTY(QVariantList files READ filesValue NOTIFY changedState)
    Q_PROPERTY(QVariantList transactions READ transactions NOTIFY changedState)
    Q_PROPERTY(bool loading READ loading NOTIFY changedState)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changedState)
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY changedState)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changedState)
    Q_PROPERTY(QString error READ errorText NOTIFY changedState)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changedState)
    Q_PROPERTY(bool changed READ changed NOTIFY changedState)

public:
    explicit CreditDetailState(QObject* parent = nullptr);

    /** The most bytes a document may hold (50 MiB; exactly that is accepted). */
    static constexpr qint64 kMaxUploadBytes = 52428800;

    void classBegin() override { }
    void componentComplete() override;
    /** The first load (once). */
    void start();

    /** Where documents are chosen (tests give a fake; without one the desktop's dialog). */
    void setOpenDialog(OpenFileDialog* dialog) { m_openDialog = dialog; }

    [[nodiscard]] const Credit& credit() const { return m_credit; }
    [[nodiscard]] QVariant creditValue() const { return QVariant::fromValue(m_credit); }
    void setCreditValue(const QVariant& value);
    [[nodiscard]] const QList<AttachedFile>& files() const { return m_files; }
    [[nodiscard]] QVariantList filesValue() const;
    /** The instalments with a payment, newest first (undated first). */
    [[nodiscard]] QVariantList transactions() const;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool uploading() const { return m_uploading; }
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] QString errorText() const { return m_error.value_or(QString()); }
    [[nodiscard]] int tab() const { return m_tab; }
    void setTab(int tab);
    [[nodiscard]] bool changed() const { return m_changed; }

    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    QCoro::Task<> loadFilesTask();
    /** Asks the amount and date of an instalment's payment, then records it. */
    Q_INVOKABLE void markPaid(qint64 installmentId);
    /** Records a payment already asked (the mark-paid form's answer). */
    QCoro::Task<bool> sendPayment(qint64 installmentId, double amount, QDate date);
    Q_INVOKABLE void upload();
    /** Sends the document at the path: its size checked before it is read, read off the UI thread. */
    QCoro::Task<> uploadPath(QString path);
    Q_INVOKABLE void webOnly(const QString& label);
    /** Opens the document's preview. */
    Q_INVOKABLE void preview(const QString& fileName, const QString& url, const QString& mime);

    /** The mark-paid form's suggestion: what is left to pay, else the whole amount. */
    [[nodiscard]] static double prefillOf(const Installment& installment);
    Q_INVOKABLE static QString installmentStatusLabel(const QVariant& status);
    Q_INVOKABLE static QVariantMap installmentStatusTone(const QVariant& status);
    /** The documents tab's icon of a file: { icon, color } by its extension. */
    Q_INVOKABLE static QVariantMap fileIcon(const QVariant& file);

Q_SIGNALS:
    void changedState();
    /** A payment or an upload went through (tests wait on it). */
    void actionDone();

private:
    QCoro::Task<> markPaidTask(qint64 installmentId);
    QCoro::Task<> uploadTask();

    OpenFileDialog* m_openDialog = nullptr;
    bool m_started = false;
    Credit m_credit;
    QList<AttachedFile> m_files;
    bool m_loading = true;
    bool m_uploading = false;
    double m_uploadProgress = 0.0;
    std::optional<QString> m_error;
    int m_tab = 0;
    bool m_changed = false;
    quint64 m_filesGeneration = 0;
};

/** Opens the detail of a credit: true when an instalment was paid or a document uploaded while it was open. */
QCoro::Task<bool> showCreditDetailModal(Credit credit);
