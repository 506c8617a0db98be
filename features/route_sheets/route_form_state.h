#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <optional>

/**
 * The base of the area's modal forms (a trip, a vehicle): the save, its flag and its message. A save the draft's
 * checks refuse says why beside the form; a sent one toasts and asks the modal to close with true, the form staying
 * busy meanwhile; a failed one says the backend's message beside the form, leaves it open and tells `saveFailed`.
 */
class RouteFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A route sheets form's state is one of its kinds.")
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    /** What a refused or failed save says: "Formulaire incomplet" when the checks refused it, else what failed; empty when none. */
    Q_PROPERTY(QString saveErrorTitle READ saveErrorTitle NOTIFY changed)
    /** Its message (the check's, or the backend's when it says more than the title); empty when none. */
    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)

public:
    explicit RouteFormState(QObject* parent = nullptr);

    /** A save is out, or done and the form closing. */
    [[nodiscard]] bool saving() const { return m_closing || isActing(QStringLiteral("save")); }
    [[nodiscard]] QString saveError() const { return m_error.value_or(QString()); }
    [[nodiscard]] const QString& saveErrorTitle() const { return m_errorTitle; }

    /** Saves, unless a save is already out. */
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel() { Q_EMIT closeRequested(false); }
    virtual QCoro::Task<> saveTask();

Q_SIGNALS:
    void changed();
    /** The form asks its modal to close with the result. */
    void closeRequested(const QVariant& result);
    void saveFailed();

protected:
    /** Drops the message of the last save (an edit answers it); the caller notifies. */
    void clearSaveError()
    {
        m_error.reset();
        m_errorTitle.clear();
    }
    /** The checks refuse the save: the message shows beside the form. */
    void refuseSave(const QString& message);
    /** Sends the form: `send()` gives the backend's call; `success` is the toast, `failure` the title of its failure and the message of one without any. */
    template <typename Send> QCoro::Task<> sendForm(Send send, QString success, QString failure);

private:
    void beginSave();
    void saved();
    void failed(const std::optional<QString>& message, const QString& fallback);

    bool m_closing = false;
    std::optional<QString> m_error;
    QString m_errorTitle;
};

template <typename Send> QCoro::Task<> RouteFormState::sendForm(Send send, QString success, QString failure)
{
    beginSave();
    const auto sent = co_await act(send, failure,
        { .name = QStringLiteral("save"),
            .success = success,
            .how = PageContext::Report::Quiet,
            .failed = [this, failure](const std::optional<QString>& message, std::exception_ptr) { failed(message, failure); } });
    if (sent)
        saved();
}
