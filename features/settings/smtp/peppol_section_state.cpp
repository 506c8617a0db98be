/*
 * Keeps the last loaded Peppol settings in m_settings and derives the section's texts, flags and
 * chips from them and from the controller at each call, so emitting changed is enough to refresh
 * the view. The first load waits until both the page context and the controller are present. The
 * two import switches are edited as local copies, which a load or a successful save overwrites
 * with the server's values. The registration and deletion requests each go through a modal, then
 * act(), then a new load on success. The registration form's file lives in separate members
 * announced by formChanged.
 */
#include "peppol_section_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/off_thread.h"
#include "data/models/address_line.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPointer>
#include <QUrl>
#include <qcorofuture.h>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
namespace PeppolSectionRules {

/** A refusal in an answer of status 200: its message, or the caller's fallback when it has none. */
[[noreturn]] void refuse(const QString& message)
{
    if (!message.isEmpty())
        throw ApiException(200, message);
    throw std::runtime_error("refused without a message");
}

// One row of the company card as a map for QML; an empty value is shown as "-".
QVariantMap info(const QString& label, const QString& value, bool mono = false, bool span = false)
{
    return { { u"label"_s, label }, { u"value"_s, value.isEmpty() ? u"-"_s : value }, { u"mono"_s, mono }, { u"span"_s, span } };
}

} // namespace PeppolSectionRules
} // namespace

PeppolSectionState::PeppolSectionState(QObject* parent)
    : PageState(parent)
{
    // savingAutoImport() and sending() are computed from isActing(), so the base's signal has to
    // be relayed as changed for their bindings to update.
    connect(this, &PageState::actingChanged, this, &PeppolSectionState::changed);
}

PeppolSectionState::~PeppolSectionState() = default;

QString PeppolSectionState::sizeText(qint64 bytes)
{
    // Adding 0.5 before the floor rounds halves up: 1536 bytes are 1.5, which gives 2 Ko, while
    // 1535 bytes give 1 Ko.
    const qint64 kilobytes = qint64(std::floor(double(bytes) / 1024.0 + 0.5));
    return zvTr(u"{p1} Ko"_s, { { u"p1"_s, kilobytes } });
}

QString PeppolSectionState::addressLine(const QString& address, const QString& postcode, const QString& city, const QString& country)
{
    // The leading :: selects the free function; without it the name would resolve to this member,
    // which would call itself without end.
    return ::addressLine(address, postcode, city, country);
}

QStringList PeppolSectionState::chipsOf(const QJsonValue& receivable)
{
    QStringList codes;
    // An element without a readable code becomes an empty text, which matches no kind below. A
    // value that is not an array yields no elements, hence no chips.
    for (const QJsonValue& item : receivable.toArray())
        codes.append(item.isObject() ? asTextOrNull(item.toObject().value("code"_L1)).value_or(QString()) : asTextOrNull(item).value_or(QString()));
    const QList<std::pair<QString, QString>> kinds {
        { u"invoice"_s, zvTr(u"Facture"_s) },
        { u"credit_note"_s, zvTr(u"Note de crédit"_s) },
        { u"self_billing"_s, zvTr(u"Auto-facturation"_s) },
        { u"order"_s, zvTr(u"Commande"_s) },
    };
    QStringList chips;
    // Walking the known kinds rather than the received codes fixes the order, drops unknown codes
    // and merges duplicates: ["order", "invoice", "invoice"] gives Facture, then Commande.
    for (const auto& [code, label] : kinds) {
        if (codes.contains(code))
            chips.append(label);
    }
    return chips;
}

void PeppolSectionState::setController(ShopSettingsController* controller)
{
    if (m_controller == controller)
        return;
    // The previous controller must stop driving this section's changed signal before the new one
    // is connected.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &ShopSettingsController::changed, this, &PeppolSectionState::changed);
    Q_EMIT changed();
    start();
}

// Called from both setController() and contextReady(), which may come in either order; the call
// that finds both present starts the load. m_started keeps a later controller change from loading
// a second time.
void PeppolSectionState::start()
{
    if (m_started || !context() || !m_controller)
        return;
    m_started = true;
    load();
}

// Empty before the first successful load, and also when the server sends null or anything else
// that is not an object. The getters below rely on this to fall back to off or to an empty text.
std::optional<QJsonObject> PeppolSectionState::identity() const
{
    if (!m_settings)
        return std::nullopt;
    const QJsonValue value = m_settings->raw.value("identity"_L1);
    return value.isObject() ? std::optional<QJsonObject>(value.toObject()) : std::nullopt;
}

std::optional<QJsonObject> PeppolSectionState::pending() const
{
    if (!m_settings)
        return std::nullopt;
    const QJsonValue value = m_settings->raw.value("pending_request"_L1);
    return value.isObject() ? std::optional<QJsonObject>(value.toObject()) : std::nullopt;
}

// A pending request is either a deletion or, for any other type, a review: reviewPending()
// excludes what this accepts, so the two banners cannot both show.
bool PeppolSectionState::deletePending() const
{
    const std::optional<QJsonObject> request = pending();
    return request && asTextOrNull(request->value("type"_L1)).value_or(QString()) == "delete"_L1;
}

QString PeppolSectionState::pendingSince() const
{
    const std::optional<QJsonObject> request = pending();
    const std::optional<QDateTime> at = request ? asDateTime(request->value("created_at"_L1)) : std::nullopt;
    return at ? zvTr(u"Demande envoyée le {created_at}"_s, { { u"created_at"_s, opsDateSlash(*at) } }) : QString();
}

// Also true while there is no controller, since the company number cannot be read then.
bool PeppolSectionState::missingVat() const
{
    return !m_controller || m_controller->text(u"company_identification"_s).isEmpty();
}

QString PeppolSectionState::identifier() const
{
    const std::optional<QJsonObject> id = identity();
    if (!id)
        return QString();
    const QJsonValue value = id->value("value"_L1);
    // A value that is present wins even if its text is empty; a null or absent one falls back to
    // the controller's own field.
    if (!value.isNull() && !value.isUndefined())
        return asTextOrNull(value).value_or(QString());
    return m_controller ? m_controller->text(u"peppol_full_id"_s) : QString();
}

QString PeppolSectionState::activeSince() const
{
    const std::optional<QJsonObject> id = identity();
    const std::optional<QDateTime> since = id ? asDateTime(id->value("active_since"_L1)) : std::nullopt;
    return since ? zvTr(u"Actif depuis le {since}"_s, { { u"since"_s, opsDateSlash(*since) } }) : QString();
}

bool PeppolSectionState::french() const
{
    return m_controller && m_controller->countryCode() == "FR"_L1;
}

// Like the two incoming flags below, this reads as off while there is no identity.
bool PeppolSectionState::autoSend() const
{
    const std::optional<QJsonObject> id = identity();
    return id && asBool(id->value("auto_send"_L1));
}

bool PeppolSectionState::incomingEnabled() const
{
    const std::optional<QJsonObject> id = identity();
    return id && asBool(id->value("incoming_enabled"_L1));
}

bool PeppolSectionState::incomingSwitch() const
{
    const std::optional<QJsonObject> id = identity();
    return id && asBool(id->value("incoming_switch"_L1));
}

bool PeppolSectionState::receptionEnabled() const
{
    return m_settings && m_settings->receptionEnabled;
}

QStringList PeppolSectionState::receivableChips() const
{
    if (!receptionEnabled())
        return {};
    // receptionEnabled() has already established that m_settings holds a value, so it can be
    // dereferenced here.
    return chipsOf(m_settings->raw.value("receivable_documents"_L1));
}

void PeppolSectionState::setAutoImportOn(bool on)
{
    // Edits are ignored while a save runs, because its answer will overwrite both switches.
    if (m_autoImportOn == on || savingAutoImport())
        return;
    m_autoImportOn = on;
    Q_EMIT changed();
}

void PeppolSectionState::setNotifyEmailOn(bool on)
{
    // The email switch can be changed just while the automatic import is on. Switching the import
    // off leaves this flag as it was; the save masks it instead.
    if (m_notifyEmailOn == on || savingAutoImport() || !m_autoImportOn)
        return;
    m_notifyEmailOn = on;
    Q_EMIT changed();
}

// Compares the switches with the last values received from the server, so putting a switch back by
// hand makes the form clean again.
bool PeppolSectionState::autoImportDirty() const
{
    if (!m_settings)
        return false;
    return m_autoImportOn != m_settings->autoImport.enabled || m_notifyEmailOn != m_settings->autoImport.notifyEmail;
}

QVariantList PeppolSectionState::companyInfo() const
{
    using PeppolSectionRules::info;
    const auto text = [this](const QString& key) { return m_controller ? m_controller->text(key) : QString(); };
    // The phone row falls back to the mobile number, and shows "-" when both are empty.
    const QString phone = text(u"phone"_s);
    return {
        info(zvTr(u"Nom de l’entreprise"_s), text(u"company"_s)),
        info(zvTr(u"Numéro d’entreprise"_s), text(u"company_identification"_s), true),
        info(zvTr(u"Adresse"_s), addressLine(text(u"address"_s), text(u"postcode"_s), text(u"city"_s), m_controller ? m_controller->countryName() : QString()),
            false, true),
        info(zvTr(u"Email de contact"_s), text(u"email"_s)),
        info(zvTr(u"Téléphone"_s), phone.isEmpty() ? text(u"mobile"_s) : phone),
    };
}

void PeppolSectionState::load()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without an
    // owner. The other invokable wrappers below work the same way.
    loadNow();
}

namespace {

/** The shop's Peppol settings; an answer with success false is a failure with its message. */
QCoro::Task<PeppolSettings> peppolSettingsOf(Repositories* repos)
{
    if (!repos)
        throw std::runtime_error("no repositories");
    PeppolSettings loaded = co_await repos->peppol.settings();
    // An explicit boolean false counts as a refusal; an answer without a "success" field passes.
    if (loaded.raw.value("success"_L1) == QJsonValue(false))
        PeppolSectionRules::refuse(asTextOrNull(loaded.raw.value("message"_L1)).value_or(QString()));
    co_return loaded;
}

} // namespace

QCoro::Task<> PeppolSectionState::loadNow()
{
    // A 401 ends the session; any other failure stays in the section with its retry.
    QCoro::Task<std::optional<PeppolSettings>> loading
        = PageState::load(peppolSettingsOf(repositories()), zvTr(u"Impossible de charger les paramètres Peppol."_s), { .how = PageContext::Report::Quiet });
    // The guard is taken before the wait, because the page can be destroyed while the request is
    // in flight; no member may be touched afterwards until it has been checked.
    const Guard alive = guard();
    Q_EMIT changed();
    const std::optional<PeppolSettings> loaded = co_await std::move(loading);
    if (!alive)
        co_return;
    // After a failed load the earlier settings and the current switches stay. A successful one
    // replaces both, including unsaved edits.
    if (loaded) {
        m_settings = loaded;
        m_autoImportOn = loaded->autoImport.enabled;
        m_notifyEmailOn = loaded->autoImport.notifyEmail;
    }
    Q_EMIT changed();
}

void PeppolSectionState::saveAutoImport()
{
    saveAutoImportNow();
}

QCoro::Task<> PeppolSectionState::saveAutoImportNow()
{
    Repositories* repos = repositories();
    if (savingAutoImport() || !m_settings || !repos)
        co_return;
    m_autoImportNote = u"Enregistrement…"_s;
    Q_EMIT changed();
    // The switches are captured by value when the save starts. The email flag is sent as false
    // whenever the import is off, so import off with email on is saved as off and off.
    const std::optional<PeppolSettings> saved
        = co_await act([repos, on = m_autoImportOn, notify = m_autoImportOn && m_notifyEmailOn] { return repos->peppol.setAutoImport(on, notify); },
            zvTr(u"Enregistrement impossible."_s),
            { .name = u"autoImport"_s, .success = zvTr(u"Enregistré"_s), .failed = [this](const std::optional<QString>&, std::exception_ptr) {
                 // The progress note is removed on failure, while the switches keep the user's
                 // choice so that the save can be tried again.
                 m_autoImportNote.clear();
                 Q_EMIT changed();
             } });
    if (!saved)
        co_return;
    // The answer replaces the whole settings object, and the switches are read back from it, which
    // leaves autoImportDirty() false.
    m_settings = saved;
    m_autoImportOn = saved->autoImport.enabled;
    m_notifyEmailOn = saved->autoImport.notifyEmail;
    m_autoImportNote = zvTr(u"Enregistré"_s);
    Q_EMIT changed();
}

void PeppolSectionState::resetForm()
{
    m_formFile.reset();
    m_formFileName.clear();
    Q_EMIT formChanged();
}

void PeppolSectionState::generate()
{
    generateNow();
}

QCoro::Task<> PeppolSectionState::generateNow()
{
    // Refuses a second form while one is open, and a new form while a request is still being sent.
    if (m_formOpen || sending())
        co_return;
    Guard alive = guard();
    // Drops the file chosen in an earlier form, which would otherwise be attached to this request.
    resetForm();
    m_formOpen = true;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/PeppolGenerateForm.qml"_s);
    options.properties = { { u"section"_s, QVariant::fromValue(this) } };
    options.title = u"Génération de l’identifiant Peppol"_s;
    options.subtitle = u"Activez la facturation électronique"_s;
    options.size = ZvModalSize::Lg;
    const QVariant answer = co_await modal(options);
    if (!alive)
        co_return;
    // Cleared as soon as the modal ends: a pickFileNow() still waiting checks this flag and
    // discards its file.
    m_formOpen = false;
    // A dismissed form gives an invalid or false answer; the request is sent on true alone.
    if (!answer.isValid() || !answer.toBool())
        co_return;
    // Local copies, so that clearing the form later does not affect what is being sent.
    const std::optional<QByteArray> bytes = m_formFile;
    const QString fileName = m_formFileName;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // 0 starts a measurable upload; -1 means there is none, as for a request without a file.
    m_sendProgress = bytes ? 0 : -1;
    Q_EMIT changed();
    const std::optional<ApiAck> ack = co_await act(
        [this, alive, repos, bytes, fileName] {
            if (!bytes)
                return repos->peppol.requestRegistration();
            return repos->peppol.requestRegistrationWithFile(*bytes, fileName, [this, alive](qint64 sent, qint64 total) {
                // Progress can arrive after the page is gone, and the total can be zero or
                // unknown, which would spoil the division. With 1 MB sent of 4 MB the progress
                // becomes 0.25.
                if (!alive || total <= 0)
                    return;
                m_sendProgress = qreal(sent) / qreal(total);
                Q_EMIT changed();
            });
        },
        zvTr(u"Demande impossible."_s), { .name = u"generate"_s });
    if (!alive)
        co_return;
    // Reset before the result is examined, so a failed upload does not leave its progress on
    // screen.
    m_sendProgress = -1;
    Q_EMIT changed();
    if (!ack)
        co_return;
    toast(ack->message.isEmpty() ? zvTr(u"Votre demande Peppol a bien été soumise."_s) : ack->message, ZvToasts::Success);
    load();
}

void PeppolSectionState::pickFile()
{
    pickFileNow();
}

QCoro::Task<> PeppolSectionState::pickFileNow()
{
    // One file choice at a time; the flag stays set through both the dialog and the read.
    if (m_picking)
        co_return;
    Guard alive = guard();
    OpenFileDialog* dialog = &openFileDialog();
    m_picking = true;
    Q_EMIT formChanged();
    const QString path = co_await dialog->chooseOpenPath(zvTr(u"PDF"_s), { u"pdf"_s });
    if (!alive)
        co_return;
    const auto done = [this] {
        m_picking = false;
        Q_EMIT formChanged();
    };
    // An empty path means that nothing was chosen. A form closed while the dialog was open has no
    // more use for the file.
    if (path.isEmpty() || !m_formOpen) {
        done();
        co_return;
    }
    const auto tooLarge = [this] { toast(zvTr(u"Fichier trop volumineux (max 5 MB)"_s), ZvToasts::Error); };
    // The size first: a file past the limit is never read.
    const QFileInfo info(path);
    // The limit is 5,242,880 bytes; a file of exactly that size is accepted.
    if (info.size() > kMaxPdfBytes) {
        tooLarge();
        done();
        co_return;
    }
    // Stays empty when the read throws, which is reported below as an unreadable file.
    std::optional<QByteArray> bytes;
    try {
        // The worker captures the path alone, not this, so the page may be destroyed while the
        // read goes on.
        bytes = co_await runOffUiThread([path] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("unreadable file");
            // One byte past the limit is enough to refuse a file that grew since it was measured.
            return file.read(kMaxPdfBytes + 1);
        });
    } catch (...) {
    }
    if (!alive)
        co_return;
    done();
    // Checked again because the form can also close during the read.
    if (!m_formOpen)
        co_return;
    if (!bytes) {
        toast(zvTr(u"Lecture du fichier impossible."_s), ZvToasts::Error);
        co_return;
    }
    // Catches a file that passed the first check but grew before it was read.
    if (bytes->size() > kMaxPdfBytes) {
        tooLarge();
        co_return;
    }
    m_formFile = bytes;
    m_formFileName = info.fileName();
    Q_EMIT formChanged();
}

void PeppolSectionState::clearFile()
{
    resetForm();
}

void PeppolSectionState::deleteAccount()
{
    deleteAccountNow();
}

QCoro::Task<> PeppolSectionState::deleteAccountNow()
{
    // Covers the confirmation as well as the request, so each exit below has to clear the flag or
    // deletion would stay blocked.
    if (m_deleting)
        co_return;
    Guard alive = guard();
    m_deleting = true;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/PeppolDeleteForm.qml"_s);
    options.title = u"Supprimer mon compte Peppol"_s;
    options.subtitle = u"Action définitive"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1F8));
    options.size = ZvModalSize::Md;
    const QVariant answer = co_await modal(options);
    if (!alive)
        co_return;
    if (!answer.isValid() || !answer.toBool()) {
        m_deleting = false;
        co_return;
    }
    Repositories* repos = repositories();
    // The repositories are checked inside the task so that their absence goes through act() like
    // any other failure, with the same error text.
    const std::optional<ApiAck> ack = co_await act(
        [repos]() -> QCoro::Task<ApiAck> {
            if (!repos)
                throw std::runtime_error("no repositories");
            co_return co_await repos->peppol.deleteRequest();
        },
        zvTr(u"Suppression impossible."_s), { .name = u"delete"_s });
    if (!alive)
        co_return;
    m_deleting = false;
    if (!ack)
        co_return;
    toast(ack->message.isEmpty() ? zvTr(u"Demande de suppression envoyée."_s) : ack->message, ZvToasts::Success);
    // Reading the settings again lets a newly recorded deletion request reach the banner.
    load();
}

void PeppolSectionState::copyIdentifier() const
{
    // Copies what identifier() returns, including its fallback to the controller's field.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(identifier());
    toast(zvTr(u"Copié"_s), ZvToasts::Success);
}

void PeppolSectionState::openMyEnterprise() const
{
    openUrl(u"https://www.myenterprise.be/fr"_s);
}

void PeppolSectionState::openDocumentation() const
{
    go(u"/peppol/inbox"_s);
}

#include "moc_peppol_section_state.cpp"
