#pragma once

#include "app/pages/page_state.h"
#include "integrations_meta.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/** The screens of an integration's detail page, for the views. */
namespace IntegrationBody {
Q_NAMESPACE
QML_ELEMENT
enum Value { AccountingMail, Connector, Payment, BankSync, InvoiceInbox, Generic };
Q_ENUM_NS(Value)
}

/**
 * One integration's page ("/integrations/:slug"): its catalogue entry (the last of its slug) and the states, the
 * header's texts, the body chosen by the slug's screen, and the generic view's information rows. The load that
 * started last is the one shown.
 */
class IntegrationDetailState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY slugChanged)
    Q_PROPERTY(bool notFound READ notFound NOTIFY stateChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    /** An IntegrationBody value. */
    Q_PROPERTY(int body READ body NOTIFY slugChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(QString description READ description NOTIFY stateChanged)
    Q_PROPERTY(QString image READ image NOTIFY stateChanged)
    /** An IntegrationState value. */
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    /** The generic view's rows: maps of kind ("category", "type", "version", "status", "tags", "documentation"), label, value. */
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY stateChanged)
    /** The related screen of the generic view: a map of path, label, icon; empty when none. */
    Q_PROPERTY(QVariantMap related READ related NOTIFY slugChanged)
    /** The connector view: whether the shop has its accounting record. */
    Q_PROPERTY(bool hasConnectorRecord READ hasConnectorRecord NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap connectorStats READ connectorStats NOTIFY stateChanged)

public:
    explicit IntegrationDetailState(QObject* parent = nullptr);

    [[nodiscard]] QString slug() const { return m_slug; }
    void setSlug(const QString& slug);
    [[nodiscard]] bool notFound() const { return m_notFound; }
    [[nodiscard]] bool shown() const { return !loading() && !hasError() && m_entry.has_value(); }
    [[nodiscard]] int body() const;
    [[nodiscard]] QString name() const { return m_entry ? m_entry->name : QString(); }
    [[nodiscard]] QString description() const { return m_entry ? m_entry->description.value_or(QString()) : QString(); }
    [[nodiscard]] QString image() const { return m_entry ? m_entry->image.value_or(QString()) : QString(); }
    [[nodiscard]] int state() const { return int(m_states.of(m_slug)); }
    [[nodiscard]] QVariantList infoRows() const;
    [[nodiscard]] QVariantMap related() const;
    [[nodiscard]] bool hasConnectorRecord() const { return m_states.accountingFor(QStringLiteral("chift")).has_value(); }
    [[nodiscard]] QVariantMap connectorStats() const;

    [[nodiscard]] const std::optional<CatalogIntegration>& entry() const { return m_entry; }
    [[nodiscard]] const IntegrationStates& states() const { return m_states; }
    /** The payment view's status: Mollie's for "mollie", else Clever Finance's; none when its request failed. */
    [[nodiscard]] std::optional<PaymentProviderStatus> paymentStatus() const;

    /** The statistics tiles of a record: maps of label, value (text), icon, color. */
    [[nodiscard]] static QVariantList statsTiles(const AccountingIntegration& record);

    Q_INVOKABLE void load();
    Q_INVOKABLE void webOnly(const QString& title, const QString& slug);
    Q_INVOKABLE void openWeb(const QString& slug) { openUrl(integrationWebUrl(slug)); }
    Q_INVOKABLE void openWebPath(const QString& path) { openUrl(integrationsWebAddress(path)); }
    Q_INVOKABLE void openAddress(const QString& address) { openUrl(address); }

Q_SIGNALS:
    void slugChanged();
    void stateChanged();
    void loaded();

protected:
    void contextReady() override;
    /** The catalogue's names and descriptions come in the language asked for: asked again in the new one. */
    void retranslate() override { load(); }

private:
    QCoro::Task<> doLoad();

    QString m_slug;
    bool m_notFound = false;
    std::optional<CatalogIntegration> m_entry;
    IntegrationStates m_states;
};
