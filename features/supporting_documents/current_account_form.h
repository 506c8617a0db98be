#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/** The form of a new current account: its label and counterparty (both required) and notes; saving asks the panel to close. */
class CurrentAccountFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(QString counterparty READ counterparty WRITE setCounterparty NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(QString labelError READ labelError NOTIFY changed)
    Q_PROPERTY(QString counterpartyError READ counterpartyError NOTIFY changed)
    /** The account is being saved (the state's one action), or it was and the panel closes. */
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    explicit CurrentAccountFormState(QObject* parent = nullptr);

    [[nodiscard]] const QString& label() const { return m_label; }
    void setLabel(const QString& text);
    [[nodiscard]] const QString& counterparty() const { return m_counterparty; }
    void setCounterparty(const QString& text);
    [[nodiscard]] const QString& notes() const { return m_notes; }
    void setNotes(const QString& text);
    [[nodiscard]] const QString& labelError() const { return m_labelError; }
    [[nodiscard]] const QString& counterpartyError() const { return m_counterpartyError; }
    [[nodiscard]] bool saving() const { return acting() || m_done; }

    Q_INVOKABLE void submit();

Q_SIGNALS:
    void changed();
    /** The account was saved: the panel closes with true. */
    void saved();
    void submitFinished();

private:
    QCoro::Task<> submitTask();

    QString m_label;
    QString m_counterparty;
    QString m_notes;
    QString m_labelError;
    QString m_counterpartyError;
    bool m_done = false; // saved: the panel closes
};

/** Opens the new current account form through the context (none without one): true only when an account was saved. */
QCoro::Task<bool> showCurrentAccountModal(QPointer<PageContext> context);
