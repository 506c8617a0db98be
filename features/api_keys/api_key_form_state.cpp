#include "api_key_form_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_overlays.h"

using namespace Qt::StringLiterals;

namespace {
const QString kGet = u"GET"_s;
constexpr qsizetype kNameMax = 255;
}

ApiKeyFormState::ApiKeyFormState(ResourcePermissions table, QObject* parent)
    : PageState(parent)
    , m_table(std::move(table))
{
    connect(this, &PageState::actingChanged, this, &ApiKeyFormState::changed);
    // A new key starts with everything the table allows.
    for (const ResourceVerbs& entry : m_table)
        m_selected.insert(entry.resource, QSet<QString>(entry.verbs.cbegin(), entry.verbs.cend()));
}

ApiKeyFormState::ApiKeyFormState(ResourcePermissions table, ApiKey key, QObject* parent)
    : PageState(parent)
    , m_table(std::move(table))
    , m_key(std::move(key))
    , m_name(m_key->name)
{
    connect(this, &PageState::actingChanged, this, &ApiKeyFormState::changed);
    const ResourcePermissions effective = m_key->effectivePermissions(m_table);
    for (const ResourceVerbs& entry : m_table) {
        QSet<QString> chosen;
        const QStringList has = ApiKeyPermissions::verbsFor(effective, entry.resource).value_or(QStringList());
        for (const QString& method : entry.verbs) {
            if (has.contains(method))
                chosen.insert(method);
        }
        m_selected.insert(entry.resource, chosen);
    }
}

void ApiKeyFormState::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

QStringList ApiKeyFormState::allowedFor(const QString& resource) const
{
    return ApiKeyPermissions::verbsFor(m_table, resource).value_or(QStringList());
}

QVariantList ApiKeyFormState::rows() const
{
    QVariantList out;
    for (const ResourceVerbs& entry : m_table) {
        const QSet<QString> chosen = m_selected.value(entry.resource);
        QVariantList methods;
        for (const QString& method : entry.verbs)
            methods.append(QVariantMap { { u"method"_s, method }, { u"selected"_s, chosen.contains(method) } });
        const QString state = chosen.isEmpty() ? u"none"_s : chosen.size() == entry.verbs.size() ? u"all"_s : u"some"_s;
        out.append(QVariantMap {
            { u"resource"_s, entry.resource }, { u"readOnly"_s, entry.verbs == QStringList { kGet } }, { u"state"_s, state }, { u"methods"_s, methods } });
    }
    return out;
}

int ApiKeyFormState::granted() const
{
    int sum = 0;
    for (const QSet<QString>& chosen : m_selected)
        sum += int(chosen.size());
    return sum;
}

int ApiKeyFormState::total() const
{
    int sum = 0;
    for (const ResourceVerbs& entry : m_table)
        sum += int(entry.verbs.size());
    return sum;
}

QString ApiKeyFormState::activePreset() const
{
    const int count = granted();
    if (count == total())
        return u"full"_s;
    if (count == 0)
        return u"none"_s;
    for (const ResourceVerbs& entry : m_table) {
        const QSet<QString> chosen = m_selected.value(entry.resource);
        const QSet<QString> readOnly = entry.verbs.contains(kGet) ? QSet<QString> { kGet } : QSet<QString> {};
        if (chosen != readOnly)
            return {};
    }
    return u"readOnly"_s;
}

ResourcePermissions ApiKeyFormState::payload() const
{
    ResourcePermissions out;
    for (const ResourceVerbs& entry : m_table) {
        QStringList methods;
        for (const QString& method : entry.verbs) {
            if (m_selected.value(entry.resource).contains(method))
                methods.append(method);
        }
        out.append(ResourceVerbs { entry.resource, methods });
    }
    return out;
}

void ApiKeyFormState::toggleMethod(const QString& resource, const QString& method)
{
    if (!m_selected.contains(resource) || !allowedFor(resource).contains(method))
        return;
    m_permissionsError.clear();
    QSet<QString>& chosen = m_selected[resource];
    if (!chosen.remove(method))
        chosen.insert(method);
    Q_EMIT changed();
}

void ApiKeyFormState::setRow(const QString& resource)
{
    if (!m_selected.contains(resource))
        return;
    const QStringList allowed = allowedFor(resource);
    QSet<QString>& chosen = m_selected[resource];
    const bool on = chosen.size() != allowed.size();
    m_permissionsError.clear();
    chosen.clear();
    if (on)
        chosen = QSet<QString>(allowed.cbegin(), allowed.cend());
    Q_EMIT changed();
}

void ApiKeyFormState::applyPreset(const QString& preset)
{
    m_permissionsError.clear();
    for (const ResourceVerbs& entry : m_table) {
        QSet<QString>& chosen = m_selected[entry.resource];
        chosen.clear();
        if (preset == u"full"_s)
            chosen = QSet<QString>(entry.verbs.cbegin(), entry.verbs.cend());
        else if (preset == u"readOnly"_s && entry.verbs.contains(kGet))
            chosen.insert(kGet);
    }
    Q_EMIT changed();
}

void ApiKeyFormState::setRequest(ZvOverlayRequest* request)
{
    m_request = request;
}

void ApiKeyFormState::submit()
{
    if (busy())
        return;
    submitTask();
}

QCoro::Task<> ApiKeyFormState::submitTask()
{
    const QString name = m_name.trimmed();
    m_nameError = name.isEmpty() ? zvTr(u"Ce champ est obligatoire."_s) : name.size() > kNameMax ? zvTr(u"255 caractères maximum."_s) : QString();
    m_permissionsError = granted() == 0 ? zvTr(u"Sélectionnez au moins une méthode."_s) : QString();
    m_submitError.clear();
    Repositories* repositories = this->repositories();
    if (!m_nameError.isEmpty() || !m_permissionsError.isEmpty() || !repositories) {
        Q_EMIT changed();
        Q_EMIT submitted(false);
        co_return;
    }
    const Guard g = guard();
    const ResourcePermissions permissions = payload();
    const std::optional<ApiKey> edited = m_key;
    // A creation under way: closing now would lose the only sight of the new secret.
    if (m_request && !edited)
        m_request->setDismissible(false);
    Q_EMIT changed();
    // A 401 ends the session (no message); anything else stays in the form with the entries.
    const bool succeeded = co_await act(
        [this, g, repositories, edited, name, permissions]() -> QCoro::Task<> {
            if (!edited) {
                ApiKeySecret created = co_await repositories->apiKeys.create(name, permissions);
                if (!g)
                    co_return;
                if (created.secret.isEmpty())
                    throw ApiException(200, zvTr(u"Réponse inattendue du serveur."_s));
                m_created = std::move(created);
                co_return;
            }
            const std::optional<ApiKey> updated = co_await repositories->apiKeys.update(edited->id, name, permissions);
            if (!g)
                co_return;
            if (updated) {
                m_updated = *updated;
            } else {
                ResourcePermissions kept;
                for (const ResourceVerbs& entry : permissions) {
                    if (!entry.verbs.isEmpty())
                        kept.append(entry);
                }
                m_updated = edited->copyWith(std::nullopt, name, kept);
            }
        },
        zvTr(u"Erreur de connexion"_s),
        { .name = u"submit"_s, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr) {
             m_submitError = message.value_or(QString());
         } });
    if (!g)
        co_return;
    if (m_request)
        m_request->setDismissible(true);
    // Saved: the form stays busy while it closes, so that a press meanwhile sends nothing again.
    m_closing = succeeded;
    Q_EMIT changed();
    Q_EMIT submitted(succeeded);
    if (succeeded && m_request)
        m_request->close(true);
}

std::optional<ApiKeySecret> ApiKeyFormState::takeCreated()
{
    std::optional<ApiKeySecret> out = std::move(m_created);
    m_created.reset();
    return out;
}

#include "moc_api_key_form_state.cpp"
