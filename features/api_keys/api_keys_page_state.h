#pragma once

#include "app/pages/page_state.h"
#include "data/models/api_key.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class ApiKeyFormState;

/**
 * The API keys page ("/api-keys"): the current shop's keys in one load, their counters, the sample key of the
 * documentation, and the key actions (switch, regenerate, delete) with one action per key at a time. A new or
 * regenerated secret lives only here, in memory, until it is dismissed, its key deleted, the shop changed or the
 * page gone; nothing of it is logged, stored or copied except by `copySecret`.
 */
class ApiKeysPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The current shop's id (ShellController.shop.currentShopId): a change drops the secret and reloads. */
    Q_PROPERTY(QVariant shopKey READ shopKey WRITE setShopKey NOTIFY shopKeyChanged)
    /** "loading", "ready", "missing" (no keys endpoint for this shop) or "error". */
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(int revealCounter READ revealCounter NOTIFY changed)
    Q_PROPERTY(bool canUpdate READ canUpdate NOTIFY changed)
    Q_PROPERTY(bool canRegenerate READ canRegenerate NOTIFY changed)
    Q_PROPERTY(QString shopName READ shopName NOTIFY changed)
    /** The rows of the list: maps with id, name, maskedKey, isActive, busy, shown, neverUsed, recent, lastUsed, lastUsedExact, fullAccess, permissions. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
    Q_PROPERTY(int inactiveCount READ inactiveCount NOTIFY changed)
    Q_PROPERTY(int usedCount READ usedCount NOTIFY changed)
    Q_PROPERTY(int neverUsedCount READ neverUsedCount NOTIFY changed)
    /** "1 clé" or "{n} clés". */
    Q_PROPERTY(QString countBadge READ countBadge NOTIFY changed)
    /** The masked form of the first active key (else of the first key), empty without one. */
    Q_PROPERTY(QString sampleKey READ sampleKey NOTIFY changed)
    /** The resource table as a list of {resource, methods}. */
    Q_PROPERTY(QVariantList resourceTable READ resourceTable NOTIFY changed)
    Q_PROPERTY(bool hasSecret READ hasSecret NOTIFY secretChanged)
    Q_PROPERTY(QString secretText READ secretText NOTIFY secretChanged)
    Q_PROPERTY(bool secretRegenerated READ secretRegenerated NOTIFY secretChanged)
    Q_PROPERTY(QString secretKeyName READ secretKeyName NOTIFY secretChanged)
    Q_PROPERTY(bool secretCopied READ secretCopied NOTIFY secretChanged)

public:
    explicit ApiKeysPageState(QObject* parent = nullptr);

    [[nodiscard]] QVariant shopKey() const { return m_shopKey; }
    void setShopKey(const QVariant& key);
    [[nodiscard]] QString mode() const;
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] int revealCounter() const { return m_reveal; }
    [[nodiscard]] bool ready() const { return m_mode == Mode::Ready; }
    [[nodiscard]] bool canUpdate() const { return m_feed.canUpdate; }
    [[nodiscard]] bool canRegenerate() const { return m_feed.canRegenerate; }
    [[nodiscard]] QString shopName() const { return m_feed.shopName.value_or(QString()); }
    [[nodiscard]] const ApiKeysFeed& feed() const { return m_feed; }
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }
    [[nodiscard]] const QVariantList& rows() const { return m_rows->values(); }
    [[nodiscard]] int total() const { return int(m_feed.apiKeys.size()); }
    [[nodiscard]] int activeCount() const;
    [[nodiscard]] int inactiveCount() const { return total() - activeCount(); }
    [[nodiscard]] int usedCount() const;
    [[nodiscard]] int neverUsedCount() const;
    [[nodiscard]] QString countBadge() const;
    [[nodiscard]] QString sampleKey() const;
    [[nodiscard]] QVariantList resourceTable() const;
    /** A toggle, regeneration or deletion of the key is out (one at a time per key). */
    [[nodiscard]] bool isBusy(qint64 id) const { return isActing(keyAction(id)); }
    [[nodiscard]] bool hasSecret() const { return m_secret.has_value(); }
    [[nodiscard]] QString secretText() const { return m_secret ? m_secret->secret : QString(); }
    [[nodiscard]] bool secretRegenerated() const { return m_secret && m_secret->regenerated; }
    [[nodiscard]] QString secretKeyName() const { return m_secret && m_secret->apiKey ? m_secret->apiKey->name : QString(); }
    [[nodiscard]] std::optional<qint64> secretKeyId() const;
    [[nodiscard]] bool secretCopied() const { return m_copied; }

    /** The clock of "Utilisées" and the green dot (tests set it); the current UTC time when unset. */
    void setNow(const QDateTime& now);

    /** Loads the keys; an initial load empties the page first, a silent one keeps it until the answer. */
    Q_INVOKABLE void reload(bool initial = true);
    /** Opens the creation form; its key comes first in the list and its secret on display. */
    Q_INVOKABLE void create();
    /** Opens the edit form of the key (name and permissions). */
    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void toggle(qint64 id);
    Q_INVOKABLE void regenerate(qint64 id);
    Q_INVOKABLE void remove(qint64 id);
    /** Takes the key the form created with its secret (the form keeps none), puts it first and reloads silently. */
    Q_INVOKABLE void takeCreated(ApiKeyFormState* form);
    /** Puts the key the form updated in place of the listed one. */
    Q_INVOKABLE void takeUpdated(ApiKeyFormState* form);
    /** Copies the shown secret to the clipboard: the only copy of it anywhere. */
    Q_INVOKABLE void copySecret();
    Q_INVOKABLE void dismissSecret();
    Q_INVOKABLE void copyMasked(qint64 id);
    Q_INVOKABLE void copyText(const QString& text, const QString& message = QString());
    /** The information toast of an action the app does not offer here; true when the action may go on. */
    Q_INVOKABLE bool allowed(const QString& action = QString());
    Q_INVOKABLE void openWeb();
    Q_INVOKABLE void openDocumentation();
    /** The key as a QML value for the form (editing), or null. */
    Q_INVOKABLE QVariant keyValue(qint64 id) const;

    /** Whether a last use counts as recent: fewer than 30 whole days (in UTC seconds) before now. */
    [[nodiscard]] static bool usedRecently(const QDateTime& lastUsed, const QDateTime& now);

Q_SIGNALS:
    void changed();
    void shopKeyChanged();
    void secretChanged();
    /** A load ended, applied or dropped. */
    void loaded();
    /** The key form was opened (tests reach it here). */
    void formOpened(ApiKeyFormState* form);
    /** An action of a key ended (its busy look is gone). */
    void actionFinished(qint64 id);

protected:
    void contextReady() override;

private:
    enum class Mode { Loading, Ready, Missing, Error };

    QCoro::Task<> load(bool initial);
    QCoro::Task<> openForm(std::optional<ApiKey> key);
    QCoro::Task<> toggleTask(ApiKey key);
    QCoro::Task<> regenerateTask(ApiKey key);
    QCoro::Task<> removeTask(ApiKey key);
    [[nodiscard]] std::optional<ApiKey> find(qint64 id) const;
    void replaceKey(const ApiKey& key);
    void setSecret(std::optional<ApiKeySecret> secret);
    void finishAction(qint64 id);
    /** The name of the key's actions. */
    [[nodiscard]] static QString keyAction(qint64 id);
    /** The rows from the keys, their busy look, the secret on display and the clock (the model keeps the rows that did not change). */
    void refreshRows();
    [[nodiscard]] QDateTime now() const { return m_now.isValid() ? m_now : QDateTime::currentDateTimeUtc(); }

    QVariant m_shopKey;
    Mode m_mode = Mode::Loading;
    bool m_refreshing = false;
    int m_reveal = 0;
    ApiKeysFeed m_feed;
    std::optional<ApiKeySecret> m_secret;
    bool m_copied = false;
    QDateTime m_now;
    ZvRowsModel* const m_rows;
};
