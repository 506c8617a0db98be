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
 * checks refuse says why beside the form; a sent one toasts and asks the modal to close with true; a failed one is
 * reported, leaves the form open and tells `saveFailed`.
 */
class RouteFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A route sheets form's state is one of its kinds.")
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    /** The message of a refused or failed save; empty when none. */
    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)

public:
    explicit RouteFormState(QObject* parent = nullptr);

    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] QString saveError() const { return m_error.value_or(QString()); }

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
    void clearSaveError() { m_error.reset(); }
    /** The checks refuse the save: the message shows beside the form. */
    void refuseSave(const QString& message);
    /** Sends the form: `send()` gives the backend's call; `success` is the toast, `failure` the report's fallback. */
    template <typename Send> QCoro::Task<> sendForm(Send send, QString success, QString failure);

private:
    void beginSave();
    void saved(const QString& success);
    void failed(std::exception_ptr failure, const QString& fallback);

    bool m_saving = false;
    std::optional<QString> m_error;
};

template <typename Send> QCoro::Task<> RouteFormState::sendForm(Send send, QString success, QString failure)
{
    beginSave();
    const Guard self = guard();
    try {
        (void)co_await send();
        if (self)
            saved(success);
    } catch (...) {
        if (self)
            failed(std::current_exception(), failure);
    }
}
