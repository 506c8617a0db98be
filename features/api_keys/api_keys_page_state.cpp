#include "api_keys_page_state.h"

#include "api_key_form_state.h"
#include "build_config.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/web_base.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kThirtyDays = 30 * 86'400;

/** The resource lines of a key's permissions cell: the table's resources first, then any other granted one. */
QVariantList permissionLines(const ApiKey& key, const ResourcePermissions& table)
{
    const ResourcePermissions granted = key.effectivePermissions(table);
    QVariantList lines;
    auto addLine = [&](const QString& resource, const QStringList& methods) {
        const std::optional<QStringList> has = ApiKeyPermissions::verbsFor(granted, resource);
        if (!has || has->isEmpty())
            return;
        QVariantList pills;
        for (const QString& method : methods)
            pills.append(QVariantMap { { u"method"_s, method }, { u"granted"_s, has->contains(method) } });
        lines.append(QVariantMap { { u"resource"_s, resource }, { u"methods"_s, pills } });
    };
    for (const ResourceVerbs& entry : table)
        addLine(entry.resource, entry.verbs);
    for (const ResourceVerbs& entry : granted) {
        if (!ApiKeyPermissions::verbsFor(table, entry.resource))
            addLine(entry.resource, entry.verbs);
    }
    return lines;
}
} // namespace

ApiKeysPageState::ApiKeysPageState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel({ "id", "name", "maskedKey", "isActive", "busy", "shown", "neverUsed", "recent", "lastUsed", "lastUsedExact", "createdAt",
                                 "fullAccess", "permissions" },
          "id", this))
{
    connect(this, &ApiKeysPageState::changed, this, &ApiKeysPageState::refreshRows);
    connect(this, &PageState::actingChanged, this, &ApiKeysPageState::refreshRows);
    connect(this, &ApiKeysPageState::secretChanged, this, &ApiKeysPageState::refreshRows);
}

void ApiKeysPageState::setNow(const QDateTime& now)
{
    m_now = now;
    refreshRows();
}

bool ApiKeysPageState::usedRecently(const QDateTime& lastUsed, const QDateTime& now)
{
    // Seconds between two instants: a change of the local clock in between changes nothing.
    return lastUsed.toUTC().secsTo(now.toUTC()) < kThirtyDays;
}

void ApiKeysPageState::setShopKey(const QVariant& key)
{
    if (key == m_shopKey)
        return;
    m_shopKey = key;
    Q_EMIT shopKeyChanged();
    if (!started())
        return;
    // Another shop: its keys are not this one's, and neither is the secret on display.
    setSecret(std::nullopt);
    load(true);
}

void ApiKeysPageState::contextReady()
{
    load(true);
}

QString ApiKeysPageState::mode() const
{
    switch (m_mode) {
    case Mode::Loading:
        return u"loading"_s;
    case Mode::Ready:
        return u"ready"_s;
    case Mode::Missing:
        return u"missing"_s;
    case Mode::Error:
        break;
    }
    return u"error"_s;
}

void ApiKeysPageState::reload(bool initial)
{
    load(initial);
}

QCoro::Task<> ApiKeysPageState::load(bool initial)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard alive = guard();
    const Guard g = newGeneration();
    setError(std::nullopt);
    if (initial) {
        m_mode = Mode::Loading;
        m_refreshing = false;
        m_feed = ApiKeysFeed();
    } else {
        m_refreshing = true;
    }
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        const ApiKeysFeed feed = co_await repositories->apiKeys.feed();
        if (!g) {
            if (alive)
                Q_EMIT loaded();
            co_return;
        }
        m_feed = feed;
        m_mode = Mode::Ready;
        m_refreshing = false;
        ++m_reveal;
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!g) {
        if (alive)
            Q_EMIT loaded();
        co_return;
    }
    m_refreshing = false;
    std::optional<Mode> next;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        if (error.statusCode() == 404 || error.statusCode() == 405)
            next = Mode::Missing;
    } catch (...) {
    }
    if (next) {
        m_mode = *next;
        m_feed = ApiKeysFeed();
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    }
    const std::optional<QString> message = report(failure, zvTr(u"Impossible de charger les clés API."_s), PageContext::Report::Quiet);
    if (message) {
        m_mode = Mode::Error;
        setError(message);
        m_feed = ApiKeysFeed();
    }
    // A 401 leaves the page as it was while the session ends.
    Q_EMIT changed();
    Q_EMIT loaded();
}

std::optional<ApiKey> ApiKeysPageState::find(qint64 id) const
{
    for (const ApiKey& key : m_feed.apiKeys) {
        if (key.id == id)
            return key;
    }
    return std::nullopt;
}

std::optional<qint64> ApiKeysPageState::secretKeyId() const
{
    if (m_secret && m_secret->apiKey)
        return m_secret->apiKey->id;
    return std::nullopt;
}

int ApiKeysPageState::activeCount() const
{
    return int(std::count_if(m_feed.apiKeys.cbegin(), m_feed.apiKeys.cend(), [](const ApiKey& key) { return key.isActive; }));
}

int ApiKeysPageState::usedCount() const
{
    const QDateTime at = now();
    return int(
        std::count_if(m_feed.apiKeys.cbegin(), m_feed.apiKeys.cend(), [&](const ApiKey& key) { return key.lastUsedAt && usedRecently(*key.lastUsedAt, at); }));
}

int ApiKeysPageState::neverUsedCount() const
{
    return int(std::count_if(m_feed.apiKeys.cbegin(), m_feed.apiKeys.cend(), [](const ApiKey& key) { return !key.lastUsedAt; }));
}

QString ApiKeysPageState::countBadge() const
{
    return total() == 1 ? zvTr(u"1 clé"_s) : zvTr(u"{n} clés"_s).replace(u"{n}"_s, QString::number(total()));
}

QString ApiKeysPageState::sampleKey() const
{
    for (const ApiKey& key : m_feed.apiKeys) {
        if (key.isActive && !key.maskedKey.isEmpty())
            return key.maskedKey;
    }
    for (const ApiKey& key : m_feed.apiKeys) {
        if (!key.maskedKey.isEmpty())
            return key.maskedKey;
    }
    return {};
}

QVariantList ApiKeysPageState::resourceTable() const
{
    QVariantList out;
    for (const ResourceVerbs& entry : m_feed.resourceMethods)
        out.append(QVariantMap { { u"resource"_s, entry.resource }, { u"methods"_s, entry.verbs } });
    return out;
}

void ApiKeysPageState::refreshRows()
{
    QVariantList out;
    const QDateTime at = now();
    qint64 tableTotal = 0;
    for (const ResourceVerbs& entry : m_feed.resourceMethods)
        tableTotal += entry.verbs.size();
    const std::optional<qint64> shownId = secretKeyId();
    for (const ApiKey& key : m_feed.apiKeys) {
        const QVariantList lines = permissionLines(key, m_feed.resourceMethods);
        QVariantMap row { { u"id"_s, key.id }, { u"name"_s, key.name.isEmpty() ? zvTr(u"Sans nom"_s) : key.name }, { u"maskedKey"_s, key.maskedKey },
            { u"isActive"_s, key.isActive }, { u"busy"_s, isBusy(key.id) }, { u"shown"_s, shownId == key.id }, { u"neverUsed"_s, !key.lastUsedAt },
            { u"recent"_s, key.lastUsedAt && usedRecently(*key.lastUsedAt, at) },
            { u"lastUsed"_s, key.lastUsedAt ? opsRelative(key.lastUsedAt->toLocalTime(), at.toLocalTime()) : QString() },
            { u"lastUsedExact"_s, key.lastUsedAt ? key.lastUsedAt->toLocalTime().toString(u"dd/MM/yyyy HH:mm"_s) : QString() },
            { u"createdAt"_s, key.createdAt ? opsDateSlash(key.createdAt->toLocalTime()) + u' ' + opsTime(key.createdAt->toLocalTime()) : QString() },
            { u"fullAccess"_s, !lines.isEmpty() && key.grantCount(m_feed.resourceMethods) >= tableTotal }, { u"permissions"_s, lines } };
        out.append(row);
    }
    m_rows->replace(std::move(out));
}

QVariant ApiKeysPageState::keyValue(qint64 id) const
{
    const std::optional<ApiKey> key = find(id);
    return key ? QVariant::fromValue(*key) : QVariant();
}

bool ApiKeysPageState::allowed(const QString& action)
{
    bool ok = m_mode == Mode::Ready;
    if (action == u"update"_s)
        ok = ok && m_feed.canUpdate;
    else if (action == u"regenerate"_s)
        ok = ok && m_feed.canRegenerate;
    if (!ok)
        toast(zvTr(u"Disponible uniquement sur la version web"_s), ZvToasts::Info);
    return ok;
}

void ApiKeysPageState::replaceKey(const ApiKey& key)
{
    QList<ApiKey> keys = m_feed.apiKeys;
    for (ApiKey& listed : keys) {
        if (listed.id == key.id)
            listed = key;
    }
    m_feed = m_feed.withKeys(keys);
}

void ApiKeysPageState::setSecret(std::optional<ApiKeySecret> secret)
{
    if (!secret && !m_secret)
        return;
    m_secret = std::move(secret);
    m_copied = false;
    Q_EMIT secretChanged();
    Q_EMIT changed();
}

void ApiKeysPageState::finishAction(qint64 id)
{
    Q_EMIT changed();
    Q_EMIT actionFinished(id);
}

void ApiKeysPageState::create()
{
    if (allowed())
        openForm(std::nullopt);
}

void ApiKeysPageState::edit(qint64 id)
{
    if (!allowed(u"update"_s))
        return;
    if (const std::optional<ApiKey> key = find(id))
        openForm(*key);
}

QCoro::Task<> ApiKeysPageState::openForm(std::optional<ApiKey> key)
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    const Guard g = guard();
    auto* form = key ? new ApiKeyFormState(m_feed.resourceMethods, *key) : new ApiKeyFormState(m_feed.resourceMethods);
    form->setContext(context);
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/ApiKeys/ApiKeyForm.qml"_s);
    modal.properties = { { u"formState"_s, QVariant::fromValue(static_cast<QObject*>(form)) } };
    // The panel translates its title.
    modal.title = key ? u"Modifier la clé API"_s : u"Nouvelle clé API"_s;
    if (key)
        modal.subtitle = key->maskedKey;
    modal.icon = key ? u"fa-regular fa-pen-to-square"_s : u"fa-solid fa-key"_s;
    modal.size = ZvModalSize::Md;
    ZvModalRequest* request = context->overlays().openModal(modal);
    // The form stays with the page: a creation that outlives its modal still hands its secret over.
    form->setParent(this);
    form->setRequest(request);
    QPointer<ApiKeyFormState> formGuard(form);
    Q_EMIT formOpened(form);
    co_await awaitZvOverlay(request);
    if (formGuard && formGuard->saving())
        co_await qCoro(formGuard.data(), &ApiKeyFormState::submitted);
    if (!g || !formGuard)
        co_return;
    if (key)
        takeUpdated(formGuard);
    else
        takeCreated(formGuard);
    formGuard->deleteLater();
}

void ApiKeysPageState::toggle(qint64 id)
{
    if (!allowed())
        return;
    const std::optional<ApiKey> key = find(id);
    if (!key || isBusy(id))
        return;
    toggleTask(*key);
}

QCoro::Task<> ApiKeysPageState::toggleTask(ApiKey key)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard g = guard();
    // Shown switched at once; put back when refused.
    const std::optional<bool> active = co_await act(
        [this, repositories, key]() -> QCoro::Task<bool> {
            replaceKey(key.copyWith(!key.isActive));
            Q_EMIT changed();
            co_return co_await repositories->apiKeys.toggle(key.id);
        },
        zvTr(u"Erreur de connexion"_s),
        { .name = keyAction(key.id), .failed = [this, key](const std::optional<QString>&, std::exception_ptr) { replaceKey(key); } });
    if (!g)
        co_return;
    if (active) {
        replaceKey(key.copyWith(*active));
        toast(*active ? zvTr(u"Clé activée"_s) : zvTr(u"Clé désactivée"_s), ZvToasts::Success);
    }
    finishAction(key.id);
}

void ApiKeysPageState::regenerate(qint64 id)
{
    if (!allowed(u"regenerate"_s))
        return;
    const std::optional<ApiKey> key = find(id);
    if (!key || isBusy(id))
        return;
    regenerateTask(*key);
}

QCoro::Task<> ApiKeysPageState::regenerateTask(ApiKey key)
{
    const Guard g = guard();
    ZvConfirmOptions options;
    options.title = u"Régénérer la clé ?"_s;
    options.message = u"Une nouvelle clé remplacera « {name} ». L'ancienne cessera immédiatement de fonctionner : pensez à mettre à jour vos intégrations."_s;
    options.textValues = { { u"name"_s, key.name } };
    options.confirmLabel = u"Régénérer"_s;
    options.type = ZvConfirmType::Warning;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF2F9));
    const bool confirmed = co_await confirm(options);
    Repositories* repositories = this->repositories();
    if (!confirmed || !g || !repositories || isBusy(key.id))
        co_return;
    std::optional<ApiKeySecret> answer = co_await act(
        [repositories, id = key.id] { return repositories->apiKeys.regenerate(id); }, zvTr(u"Erreur de connexion"_s), { .name = keyAction(key.id) });
    if (!g)
        co_return;
    if (answer && answer->secret.isEmpty()) {
        toast(zvTr(u"Réponse inattendue du serveur."_s), ZvToasts::Error);
    } else if (answer) {
        answer->regenerated = true;
        if (answer->apiKey)
            replaceKey(*answer->apiKey);
        setSecret(std::move(*answer));
        toast(zvTr(u"Clé API régénérée"_s), ZvToasts::Success);
    }
    finishAction(key.id);
}

void ApiKeysPageState::remove(qint64 id)
{
    if (!allowed())
        return;
    const std::optional<ApiKey> key = find(id);
    if (!key || isBusy(id))
        return;
    removeTask(*key);
}

QCoro::Task<> ApiKeysPageState::removeTask(ApiKey key)
{
    const Guard g = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer « {name} » ?"_s;
    options.textValues = { { u"name"_s, key.name } };
    options.message = u"Supprimer cette clé API ? Cette action est irréversible."_s;
    options.confirmLabel = u"Supprimer"_s;
    options.type = ZvConfirmType::Danger;
    const bool confirmed = co_await confirm(options);
    Repositories* repositories = this->repositories();
    if (!confirmed || !g || !repositories || isBusy(key.id))
        co_return;
    const std::optional<ApiAck> removed = co_await act([repositories, id = key.id] { return repositories->apiKeys.remove(id); }, zvTr(u"Erreur de connexion"_s),
        { .name = keyAction(key.id), .success = zvTr(u"Clé API supprimée"_s) });
    if (!g)
        co_return;
    if (removed) {
        QList<ApiKey> keys;
        for (const ApiKey& listed : m_feed.apiKeys) {
            if (listed.id != key.id)
                keys.append(listed);
        }
        m_feed = m_feed.withKeys(keys);
        if (secretKeyId() == key.id)
            setSecret(std::nullopt);
    }
    finishAction(key.id);
}

QString ApiKeysPageState::keyAction(qint64 id)
{
    return u"key:"_s + QString::number(id);
}

void ApiKeysPageState::takeCreated(ApiKeyFormState* form)
{
    if (!form)
        return;
    std::optional<ApiKeySecret> created = form->takeCreated();
    if (!created || created->secret.isEmpty())
        return;
    if (created->apiKey) {
        QList<ApiKey> keys { *created->apiKey };
        for (const ApiKey& listed : m_feed.apiKeys) {
            if (listed.id != created->apiKey->id)
                keys.append(listed);
        }
        m_feed = m_feed.withKeys(keys);
    }
    setSecret(std::move(created));
    toast(zvTr(u"Clé API générée avec succès"_s), ZvToasts::Success);
    load(false);
}

void ApiKeysPageState::takeUpdated(ApiKeyFormState* form)
{
    if (!form)
        return;
    const std::optional<ApiKey> updated = form->updatedKey();
    if (!updated)
        return;
    replaceKey(*updated);
    Q_EMIT changed();
    toast(zvTr(u"Clé API mise à jour."_s), ZvToasts::Success);
}

void ApiKeysPageState::copySecret()
{
    if (!m_secret)
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_secret->secret);
    toast(zvTr(u"Clé copiée dans le presse-papiers"_s), ZvToasts::Success);
    m_copied = true;
    Q_EMIT secretChanged();
}

void ApiKeysPageState::dismissSecret()
{
    setSecret(std::nullopt);
}

void ApiKeysPageState::copyMasked(qint64 id)
{
    if (const std::optional<ApiKey> key = find(id))
        copyText(key->maskedKey, zvTr(u"Clé masquée copiée"_s));
}

void ApiKeysPageState::copyText(const QString& text, const QString& message)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    toast(message.isEmpty() ? zvTr(u"Copié !"_s) : message, ZvToasts::Success);
}

void ApiKeysPageState::openWeb()
{
    openUrl(WebBase::url() + u"/api-keys"_s);
}

void ApiKeysPageState::openDocumentation()
{
    openUrl(WebBase::url() + u"/docs/api"_s);
}

#include "moc_api_keys_page_state.cpp"
