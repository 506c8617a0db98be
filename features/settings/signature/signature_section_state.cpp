/*
 * Loads a mail signature's template, config and HTML, saves changes to them, and supplies the
 * editor's draft and the preview's values. Quick changes land in the local state at once and
 * restart a timer whose timeout sends them in one save; the editor dialog works on a separate
 * draft that is taken over only on confirmation. m_editSeq counts local changes and m_saveSeq
 * counts saves and resets, so that a late answer to a save cannot overwrite newer state. m_dirty
 * marks local changes the HTML may not show yet, which makes a copy save first.
 */
#include "signature_section_state.h"

#include "app/shell/shell_links.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "signature_template.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
namespace SignatureSection {

/** A 200 answer that says it failed ("success": false, or an "error"), as the failure it is. */
void throwIfRefused(const QJsonObject& answer)
{
    // The default of true lets an answer without "success" pass. An "error" counts unless it is
    // absent, null or false, so even an empty string there is a refusal.
    const bool refused = !asBool(answer.value(u"success"_s), true)
        || (answer.contains(u"error"_s) && !answer.value(u"error"_s).isNull() && answer.value(u"error"_s) != QJsonValue(false));
    if (!refused)
        return;
    // The text comes from "message", then from "error" when that is a string, then from the
    // general sentence. The exception keeps status 200 because the request itself succeeded.
    QString message = asText(answer.value(u"message"_s)).trimmed();
    if (message.isEmpty() && answer.value(u"error"_s).isString())
        message = answer.value(u"error"_s).toString().trimmed();
    throw ApiException(200, message.isEmpty() ? zvTr(u"Une erreur est survenue."_s) : message, std::nullopt, answer);
}

QString fallback()
{
    return zvTr(u"Une erreur est survenue."_s);
}

} // namespace SignatureSection
} // namespace

SignatureSectionState::SignatureSectionState(QObject* parent)
    : PageState(parent)
{
    // Each start() restarts the countdown, so a run of quick changes ends in one save,
    // kQuickDelayMs after the last of them.
    m_quick.setSingleShot(true);
    m_quick.setInterval(kQuickDelayMs);
    connect(&m_quick, &QTimer::timeout, this, &SignatureSectionState::sendQuick);
}

SignatureSectionState::~SignatureSectionState()
{
    // Does nothing when leave() already ran; otherwise it still sends a change that waits on the
    // timer.
    leave();
}

void SignatureSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    m_controller = controller;
    Q_EMIT controllerChanged();
    // m_started is set only when the load really begins, so a controller given before there is a
    // context does not use up the automatic load. Later controllers do not load again.
    if (!m_started && context()) {
        m_started = true;
        load();
    }
}

bool SignatureSectionState::showProfileImage() const
{
    return asBool(m_config.value(u"show_profile_image"_s), false);
}

QString SignatureSectionState::logoVariant() const
{
    return asText(m_config.value(u"logo_variant"_s), u"none"_s);
}

QString SignatureSectionState::socialStyle() const
{
    return asText(m_config.value(u"social_style"_s), u"primary"_s);
}

QVariantList SignatureSectionState::templates()
{
    // The texts of the table, translated here (at each call: in the language of the moment) so that the tables hold them.
    const QHash<QString, std::pair<QString, QString>> shown {
        { u"modern"_s, { zvTr(u"Moderne"_s), zvTr(u"Barre colorée, photo ronde, coordonnées"_s) } },
        { u"classic"_s, { zvTr(u"Classique"_s), zvTr(u"Logo en tête, filet, coordonnées"_s) } },
        { u"minimal"_s, { zvTr(u"Minimal"_s), zvTr(u"Texte compact, sans image"_s) } },
        { u"corporate"_s, { zvTr(u"Corporate"_s), zvTr(u"Deux colonnes, photo à gauche"_s) } },
        { u"banner"_s, { zvTr(u"Bannière"_s), zvTr(u"Bandeau coloré pleine largeur"_s) } },
        { u"elegant"_s, { zvTr(u"Élégant"_s), zvTr(u"Centré, lignes décoratives"_s) } },
    };
    QVariantList out;
    for (const SignatureTemplate& t : signatureTemplates()) {
        // A template whose key is not in the table above keeps its own label and description.
        const auto texts = shown.value(t.key, { t.label, t.description });
        out.append(QVariantMap { { u"key"_s, t.key }, { u"label"_s, texts.first }, { u"description"_s, texts.second } });
    }
    return out;
}

QVariantMap SignatureSectionState::previewValues(const QVariantMap& config, const QVariantMap& assets)
{
    return signaturePreviewValues(QJsonObject::fromVariantMap(config), QJsonObject::fromVariantMap(assets), ShellLinks::webBaseUrl());
}

void SignatureSectionState::load()
{
    loadNow();
}

QCoro::Task<> SignatureSectionState::loadNow()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    // A 401 ends the session here and gives no message; the section still leaves its loading view.
    QCoro::Task<std::optional<SignatureSettings>> loading = PageState::load(repos->settings.signature(), SignatureSection::fallback());
    // QCoro tasks run at once up to their first suspension, so the load is already under way when
    // this signal goes out. Awaiting it first would hold the signal back until the answer came.
    Q_EMIT changed();
    const std::optional<SignatureSettings> settings = co_await std::move(loading);
    if (!alive)
        co_return;
    if (settings) {
        const QJsonObject& answer = settings->raw;
        m_answer = answer;
        // The key is looked for at the top level, then inside "signature"; blank in both places
        // means "modern".
        QString key = asText(answer.value(u"template"_s)).trimmed();
        if (key.isEmpty())
            key = asText(asMap(answer.value(u"signature"_s)).value(u"template"_s)).trimmed();
        m_template = key.isEmpty() ? u"modern"_s : key;
        m_config = asMap(answer.value(u"config"_s));
        m_html = asText(answer.value(u"html"_s));
        m_assets = asMap(answer.value(u"assets"_s));
        m_catalog = signatureObjectItems(answer.value(u"socials"_s));
        m_dirty = false;
    }
    Q_EMIT changed();
}

void SignatureSectionState::quick(const QString& key, const QVariant& value)
{
    // The template is kept apart from the config because saveSignatureConfig takes the two
    // separately; any other key goes into the config.
    if (key == u"template")
        m_template = value.toString();
    else
        m_config.insert(key, QJsonValue::fromVariant(value));
    // Makes the answer of a save already under way stale, so that it cannot undo this change.
    ++m_editSeq;
    m_dirty = true;
    Q_EMIT changed();
    m_quick.start();
}

void SignatureSectionState::sendQuick()
{
    save(true);
}

QCoro::Task<bool> SignatureSectionState::save(bool quiet)
{
    // This save sends the whole current state, so a waiting quick save would only repeat it.
    m_quick.stop();
    Repositories* repos = repositories();
    if (!repos)
        co_return false;
    const Guard alive = guard();
    // If the save starts at edit 4 and the user makes edit 5 before the answer, the numbers
    // differ: the answer is not applied and m_dirty stays true. The new edit's timer then sends
    // the next save.
    const quint64 editAtStart = m_editSeq;
    const quint64 seq = ++m_saveSeq;
    ++m_inFlight;
    Q_EMIT changed();
    bool ok = false;
    std::exception_ptr failure;
    try {
        const QJsonObject answer = co_await repos->settings.saveSignatureConfig(m_template, m_config);
        SignatureSection::throwIfRefused(answer);
        ok = true;
        // The guard is tested first, so no member is read once the section is gone. A newer save
        // or a reset also bars this answer, through m_saveSeq.
        if (alive && editAtStart == m_editSeq && seq == m_saveSeq) {
            apply(answer);
            m_dirty = false;
        }
    } catch (...) {
        // Kept until the guard has been tested, since reporting needs a living section.
        failure = std::current_exception();
    }
    if (!alive)
        co_return ok;
    // A count rather than a flag, because saves can overlap; failures come through here too, so it
    // goes back to zero.
    --m_inFlight;
    // Quiet silences only the success toast; a failure is reported either way.
    if (failure)
        report(failure, SignatureSection::fallback());
    else if (!quiet)
        toast(zvTr(u"Signature enregistrée."_s), ZvToasts::Success);
    Q_EMIT changed();
    co_return ok;
}

// Takes over only what the answer holds: a missing or null template or HTML leaves the current
// one. A config object replaces the old one whole, without merging keys.
void SignatureSectionState::apply(const QJsonObject& answer)
{
    if (answer.contains(u"template"_s) && !answer.value(u"template"_s).isNull())
        m_template = asText(answer.value(u"template"_s));
    if (answer.value(u"config"_s).isObject())
        m_config = answer.value(u"config"_s).toObject();
    if (answer.contains(u"html"_s) && !answer.value(u"html"_s).isNull())
        m_html = asText(answer.value(u"html"_s));
}

void SignatureSectionState::reset()
{
    resetNow();
}

QCoro::Task<> SignatureSectionState::resetNow()
{
    const Guard alive = guard();
    ZvConfirmOptions options;
    options.title = u"Réinitialiser"_s;
    options.message = u"Repartir des données de votre profil et de votre entreprise ? Vos modifications seront perdues."_s;
    options.confirmLabel = u"Réinitialiser"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!confirmed || !alive)
        co_return;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Taken only after the confirmation, so a cancelled reset disturbs nothing. From here on,
    // answers to saves started earlier no longer match m_saveSeq.
    const quint64 seq = ++m_saveSeq;
    const std::optional<QJsonObject> answer = co_await act(
        [repos]() -> QCoro::Task<QJsonObject> {
            QJsonObject reset = co_await repos->settings.resetSignatureConfig();
            // Throwing inside the task lets act treat a refused 200 answer like any failed
            // request.
            SignatureSection::throwIfRefused(reset);
            co_return reset;
        },
        SignatureSection::fallback(), { .name = u"reset"_s, .success = zvTr(u"Signature réinitialisée."_s) });
    if (!answer)
        co_return;
    // A save started while the reset was under way has a higher number, and then the local state
    // stays as it is.
    if (seq == m_saveSeq) {
        // A timer still running from an edit made during the wait would otherwise send one more
        // save after the reset.
        m_quick.stop();
        ++m_editSeq;
        apply(*answer);
        m_dirty = false;
    }
    Q_EMIT changed();
}

void SignatureSectionState::copy()
{
    copyNow();
}

QCoro::Task<> SignatureSectionState::copyNow()
{
    const Guard alive = guard();
    if (m_dirty) {
        // Quiet, so that a successful copy shows one toast and not two.
        const bool saved = co_await save(true);
        // A failed save was reported; copying the older HTML would paste what the user just changed away from.
        if (!alive || !saved)
            co_return;
    }
    if (m_html.isEmpty()) {
        toast(zvTr(u"Copie impossible : ouvrez la page de copie et sélectionnez la signature."_s), ZvToasts::Error);
        co_return;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_html);
    toast(zvTr(u"Signature copiée. Collez-la dans les réglages de votre messagerie."_s), ZvToasts::Success);
}

void SignatureSectionState::openEditor()
{
    openEditorNow();
}

QCoro::Task<> SignatureSectionState::openEditorNow()
{
    if (!context())
        co_return;
    const Guard alive = guard();
    // The draft works on its own copies, so a cancelled dialog leaves the section untouched. As a
    // child it dies with the section, hence the QPointer beside it.
    auto* draft = new SignatureEditorDraft(m_template, m_config, m_assets, m_catalog, this);
    QPointer<SignatureEditorDraft> held(draft);
    ZvModalOptions options;
    options.size = ZvModalSize::Xl;
    options.icon = QVariant::fromValue(QString());
    options.title = u"Éditeur de signature"_s;
    options.subtitle = u"Chaque modification se reflète dans l’aperçu. Enregistrez, puis copiez."_s;
    options.content = QUrl(u"qrc:/Orvantis/Settings/SignatureEditor.qml"_s);
    options.footer = QUrl(u"qrc:/Orvantis/Settings/SignatureEditorFooter.qml"_s);
    options.properties = { { u"draft"_s, QVariant::fromValue(static_cast<QObject*>(draft)) } };
    const QVariant result = co_await awaitZvOverlay(context()->overlays().openModal(options));
    if (!alive || !held)
        co_return;
    // Both values are copied out before the draft is released; deleteLater keeps the object valid
    // until control is back in the event loop.
    const QString key = draft->templateKey();
    const QJsonObject config = draft->config();
    draft->deleteLater();
    // A dialog closed without a true result drops the draft's changes.
    if (result.toBool())
        co_await applyDraft(key, config);
}

QCoro::Task<bool> SignatureSectionState::applyDraft(QString templateKey, QJsonObject config)
{
    m_template = templateKey;
    m_config = config;
    // Counts as an edit, so an earlier save's answer cannot replace the draft's values. If the
    // save below fails, those values stay in the section, still marked dirty.
    ++m_editSeq;
    m_dirty = true;
    Q_EMIT changed();
    co_return co_await save(false);
}

void SignatureSectionState::openCopyPage() const
{
    // The address comes from the last successful load, as saves do not refresh m_answer. Before a
    // load, or without an address, the web front end's own page opens.
    const QString view = asText(m_answer.value(u"view_url"_s)).trimmed();
    openUrl(view.isEmpty() ? ShellLinks::webBaseUrl() + u"/signature/view"_s : view);
}

void SignatureSectionState::leave()
{
    if (m_left)
        return;
    m_left = true;
    // Only a running timer means a change not yet sent; a save already under way is left to
    // finish.
    if (!m_quick.isActive())
        return;
    m_quick.stop();
    // The change made just before leaving is sent all the same; its answer lands nowhere.
    Repositories* repos = repositories();
    if (!repos)
        return;
    // The lambda captures nothing and takes its data as parameters, which are copied into the
    // coroutine's frame. The request can thus outlive both the lambda and the section; only the
    // repositories must still exist.
    [](Repositories* repos, QString key, QJsonObject config) -> QCoro::Task<> {
        try {
            co_await repos->settings.saveSignatureConfig(key, config);
        } catch (...) {
        }
    }(repos, m_template, m_config);
}

// ---- SignatureEditorDraft ----

SignatureEditorDraft::SignatureEditorDraft(QObject* parent)
    : QObject(parent)
{
}

SignatureEditorDraft::SignatureEditorDraft(QString templateKey, const QJsonObject& config, QJsonObject assets, QJsonArray catalog, QObject* parent)
    : QObject(parent)
    , m_template(std::move(templateKey))
    , m_config(config)
    , m_assets(std::move(assets))
    , m_catalog(std::move(catalog))
{
    // Done at once, so the config handed back holds a "socials" list in this form even when the
    // user never touches it.
    m_config.insert(u"socials"_s, signatureObjectItems(config.value(u"socials"_s)));
}

void SignatureEditorDraft::setTemplateKey(const QString& key)
{
    if (key == m_template)
        return;
    m_template = key;
    Q_EMIT changed();
}

void SignatureEditorDraft::setValue(const QString& key, const QVariant& value)
{
    m_config.insert(key, QJsonValue::fromVariant(value));
    Q_EMIT changed();
}

QVariantMap SignatureEditorDraft::socialFor(int entry) const
{
    // The index counts catalogue entries, not the config's own list. Out of range and "not in the
    // config" both give an empty map.
    if (entry < 0 || entry >= m_catalog.size())
        return {};
    const QJsonObject catalogEntry = m_catalog.at(entry).toObject();
    for (const QJsonValue& item : signatureObjectItems(m_config.value(u"socials"_s))) {
        if (signatureSocialMatches(item.toObject(), catalogEntry))
            return item.toObject().toVariantMap();
    }
    return {};
}

void SignatureEditorDraft::setSocialOn(int entry, bool on)
{
    if (entry < 0 || entry >= m_catalog.size())
        return;
    // Only the switch is passed here, with nullopt for the address; setSocialUrl does the reverse,
    // so each setter names just what the user changed.
    m_config.insert(u"socials"_s, signatureSetSocial(m_config.value(u"socials"_s), m_catalog.at(entry).toObject(), on, std::nullopt));
    Q_EMIT changed();
}

void SignatureEditorDraft::setSocialUrl(int entry, const QString& url)
{
    if (entry < 0 || entry >= m_catalog.size())
        return;
    m_config.insert(u"socials"_s, signatureSetSocial(m_config.value(u"socials"_s), m_catalog.at(entry).toObject(), std::nullopt, url));
    Q_EMIT changed();
}

QString SignatureEditorDraft::text(const QString& key) const
{
    return asText(m_config.value(key));
}

bool SignatureEditorDraft::flag(const QString& key) const
{
    return asBool(m_config.value(key), false);
}

QString SignatureEditorDraft::colourDigits(const QString& key, const QString& fallback) const
{
    // "#6366f1" gives "6366F1". The fallback replaces only an empty text; nothing checks that the
    // rest are hex digits.
    QString digits = text(key);
    if (digits.isEmpty())
        digits = fallback;
    digits.remove(u'#');
    return digits.toUpper();
}

QColor SignatureEditorDraft::swatch(const QString& digits)
{
    // fromRgba keeps the alpha channel, which QColor's constructor from a QRgb would ignore.
    return QColor::fromRgba(sigColor(u"#"_s + digits, 0xFF9E9E9Eu));
}

// ---- SignaturePreviewValues ----

SignaturePreviewValues::SignaturePreviewValues(QObject* parent)
    : QObject(parent)
{
    // Fills the values at once, so a preview has something to show before config or assets are
    // set.
    update();
}

void SignaturePreviewValues::setConfig(const QVariantMap& config)
{
    // A binding that yields an equal map again causes neither a rebuild nor a signal.
    if (config == m_config)
        return;
    m_config = config;
    update();
}

void SignaturePreviewValues::setAssets(const QVariantMap& assets)
{
    if (assets == m_assets)
        return;
    m_assets = assets;
    update();
}

void SignaturePreviewValues::update()
{
    m_values = SignatureSectionState::previewValues(m_config, m_assets);
    Q_EMIT changed();
}

#include "moc_signature_section_state.cpp"
