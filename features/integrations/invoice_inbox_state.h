#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/** The invoice inbox body: the shop's reception address with its copy, the steps to use it and the web pages to open. */
class InvoiceInboxState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY slugChanged)
    Q_PROPERTY(bool amazon READ isAmazon NOTIFY slugChanged)
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY stateChanged)
    Q_PROPERTY(QString address READ address NOTIFY stateChanged)
    Q_PROPERTY(QStringList steps READ steps NOTIFY slugChanged)
    /** The buttons of the last row: maps of label, address, icon. */
    Q_PROPERTY(QVariantList links READ links NOTIFY slugChanged)

public:
    explicit InvoiceInboxState(QObject* parent = nullptr);

    [[nodiscard]] QString slug() const { return m_slug; }
    void setSlug(const QString& slug);
    [[nodiscard]] bool isAmazon() const { return m_slug == QLatin1StringView("amazon-business"); }
    [[nodiscard]] bool hasToken() const { return !m_token.trimmed().isEmpty(); }
    /** The trimmed token, "-invoices@" and the reception domain; empty without token. */
    [[nodiscard]] QString address() const;
    [[nodiscard]] QStringList steps() const;
    [[nodiscard]] QVariantList links() const;

    /** Puts the address on the clipboard as plain text and says so. */
    Q_INVOKABLE void copy();
    Q_INVOKABLE void open(const QString& address) { openUrl(address); }

Q_SIGNALS:
    void slugChanged();
    void stateChanged();
    void loaded();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad();

    QString m_slug;
    QString m_token;
};
