#pragma once

#include "app/pages/page_state.h"
#include "data/models/api_key.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class ZvOverlayRequest;

/**
 * The form of a new key, or of an existing key's name and permissions: the selection per resource of the table
 * (nothing outside it is shown or sent), the presets, the checks, and the one submission at a time. While a
 * creation runs the modal holding the form cannot be closed, so the one-time secret always reaches the page.
 */
class ApiKeyFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The API keys page opens the form.")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool editing READ editing CONSTANT)
    /** One map per resource: resource, readOnly (GET only), state ("all", "some", "none"), methods [{method, selected}]. */
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int granted READ granted NOTIFY changed)
    Q_PROPERTY(int total READ total CONSTANT)
    /** "full", "readOnly", "none" or "" for a selection of one's own. */
    Q_PROPERTY(QString activePreset READ activePreset NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString permissionsError READ permissionsError NOTIFY changed)
    Q_PROPERTY(QString submitError READ submitError NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    /** A creation form over the resource table. */
    explicit ApiKeyFormState(ResourcePermissions table, QObject* parent = nullptr);
    /** The edit form of that key. */
    ApiKeyFormState(ResourcePermissions table, ApiKey key, QObject* parent = nullptr);

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] bool editing() const { return m_key.has_value(); }
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] int granted() const;
    [[nodiscard]] int total() const;
    [[nodiscard]] QString activePreset() const;
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] QString permissionsError() const { return m_permissionsError; }
    [[nodiscard]] QString submitError() const { return m_submitError; }
    /** The key is being saved, or saved and the form closing. */
    [[nodiscard]] bool busy() const { return m_closing || saving(); }
    /** The key is being saved. */
    [[nodiscard]] bool saving() const { return isActing(QStringLiteral("submit")); }
    /** The permissions to send: every resource of the table with its selected methods, in the table's order. */
    [[nodiscard]] ResourcePermissions payload() const;

    /** The modal holding the form: closed with true after a submission, kept open while a creation runs. */
    void setRequest(ZvOverlayRequest* request);

    Q_INVOKABLE void toggleMethod(const QString& resource, const QString& method);
    Q_INVOKABLE void setRow(const QString& resource);
    Q_INVOKABLE void applyPreset(const QString& preset);
    /** Checks and sends the form; `submitted` tells the end, with or without a result. */
    Q_INVOKABLE void submit();

    /** The created key with its secret, handed over once: the form keeps nothing after. */
    [[nodiscard]] std::optional<ApiKeySecret> takeCreated();
    [[nodiscard]] std::optional<ApiKey> updatedKey() const { return m_updated; }

Q_SIGNALS:
    void nameChanged();
    void changed();
    /** A submission ended; `succeeded` when the form has its result. */
    void submitted(bool succeeded);

private:
    QCoro::Task<> submitTask();
    [[nodiscard]] QStringList allowedFor(const QString& resource) const;

    ResourcePermissions m_table;
    std::optional<ApiKey> m_key;
    QString m_name;
    QMap<QString, QSet<QString>> m_selected;
    QString m_nameError;
    QString m_permissionsError;
    QString m_submitError;
    bool m_closing = false;
    std::optional<ApiKeySecret> m_created;
    std::optional<ApiKey> m_updated;
    QPointer<ZvOverlayRequest> m_request;
};
