#pragma once

#include "app/pages/page_state.h"
#include "legal_terms_status.h"
#include "signature_pad.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The acceptance sheet of the general terms: the terms to read to the end, the agreement, the typed
 * name and the drawn signature, and the submission that records the acceptance through the context.
 */
class LegalAcceptanceSheetState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The terms status to accept (a LegalTermsStatus). */
    Q_PROPERTY(QVariant status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(bool blocking READ blocking WRITE setBlocking NOTIFY blockingChanged)
    Q_PROPERTY(SignaturePadController* pad READ pad WRITE setPad NOTIFY padChanged)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY fullNameChanged)
    Q_PROPERTY(bool agreed READ agreed WRITE setAgreed NOTIFY agreedChanged)
    /**
     * One row per document, keyed by its type: title, date (its update date as text), content (HTML, without a first
     * heading that repeats the title the sheet shows above it), type.
     */
    Q_PROPERTY(ZvRowsModel* documents READ documents CONSTANT)
    Q_PROPERTY(bool reachedEnd READ reachedEnd NOTIFY reachedEndChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(bool nameOk READ nameOk NOTIFY fullNameChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    explicit LegalAcceptanceSheetState(QObject* parent = nullptr);

    [[nodiscard]] QVariant status() const { return QVariant::fromValue(m_status); }
    void setStatus(const QVariant& status);
    [[nodiscard]] bool blocking() const { return m_blocking; }
    void setBlocking(bool blocking);
    [[nodiscard]] SignaturePadController* pad() const { return m_pad; }
    void setPad(SignaturePadController* pad);
    [[nodiscard]] const QString& fullName() const { return m_fullName; }
    void setFullName(const QString& name);
    [[nodiscard]] bool agreed() const { return m_agreed; }
    /** Ticking and unticking work once the end was reached. */
    void setAgreed(bool agreed);
    [[nodiscard]] ZvRowsModel* documents() const { return m_documents; }
    [[nodiscard]] bool reachedEnd() const { return m_reachedEnd; }
    [[nodiscard]] qreal progress() const { return m_progress; }
    /** The acceptance is being recorded, or recorded and the sheet closing. */
    [[nodiscard]] bool submitting() const;
    [[nodiscard]] bool nameOk() const;
    [[nodiscard]] bool canSubmit() const;

    /** The reading position: progress, and the end once within 24 pixels of the maximum offset. */
    Q_INVOKABLE void onScroll(qreal offset, qreal maxOffset);
    /** Records the acceptance; accepted() with the record when it is kept, an error toast otherwise. */
    Q_INVOKABLE void submit();
    /** Signs out (a failure ignored), then asks for the sheet to close. */
    Q_INVOKABLE void logout();

    /** The document's HTML without a first heading that says its title again (the sheet writes the title above it). */
    [[nodiscard]] static QString contentBelowTitle(const QString& content, const QString& title);

    /** The record the sheet sends, from the session's user record and the sheet's inputs. */
    [[nodiscard]] static LegalAcceptance buildRecord(
        const QJsonObject& user, const LegalTermsVersion& version, const QString& fullName, const QByteArray& png, const QString& locale, const QDateTime& now);

Q_SIGNALS:
    void statusChanged();
    void blockingChanged();
    void padChanged();
    void fullNameChanged();
    void agreedChanged();
    void reachedEndChanged();
    void progressChanged();
    void submittingChanged();
    void canSubmitChanged();
    /** The acceptance was recorded: its JSON form, the sheet's result. */
    void accepted(const QVariantMap& record);
    /** The sheet should close without a result. */
    void closeRequested();

private:
    /** Notifies `submitting` (and `canSubmit`) when it changed. */
    void followSubmitting();
    QCoro::Task<> doSubmit();
    QCoro::Task<> doLogout();
    /** The name of the context's signed-in user, unless one was typed already. */
    void contextReady() override;
    /** The terms are asked for again in the new language, so that the sheet reads in one language, its frame's. */
    void retranslate() override;
    QCoro::Task<> reloadTerms();

    LegalTermsStatus m_status;
    ZvRowsModel* m_documents = new ZvRowsModel({ "type", "title", "date", "content" }, "type", this);
    bool m_blocking = true;
    QPointer<SignaturePadController> m_pad;
    QString m_fullName;
    bool m_nameSet = false;
    bool m_agreed = false;
    bool m_reachedEnd = false;
    qreal m_progress = 0;
    bool m_accepted = false;
    bool m_shownSubmitting = false;
};
