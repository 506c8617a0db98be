/*
 * Builds the rows and labels of the enterprise section from three sources: the register record
 * held in the shop settings, the VIES answer and the Peppol status. Once both a controller and a
 * page context are there, maybeStart() launches the two network checks, which store their results
 * in members and emit changed(). The getters hold no cache: each call reads the controller and
 * those members afresh, so changed() is what brings the view up to date. Where the register record
 * has a field, it generally wins over VIES and the shop's own settings.
 */
#include "enterprise_section_state.h"
#include "core/text_input.h"

#include "build_config.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "shop_settings_controller.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
namespace EnterpriseRows {

// The function-local static is built on first use, so a factory can be installed at any point of
// start-up. One slot serves the whole process; a later setFactory() replaces the earlier one.
PeppolNetworkLookup::Factory& factory()
{
    static PeppolNetworkLookup::Factory installed;
    return installed;
}

// An empty text counts as missing, so a tile shows its fallback rather than a blank.
QString textOr(const QJsonValue& value, const QString& fallback)
{
    const std::optional<QString> text = asTextOrNull(value);
    return text && !text->isEmpty() ? *text : fallback;
}

QVariantMap tile(const QString& label, const QString& value, bool mono = false)
{
    return { { u"label"_s, label }, { u"value"_s, value }, { u"mono"_s, mono } };
}

// A value that is not an array gives an empty list, and array items that are not objects are
// skipped, so callers can read fields without checking each row.
QList<QJsonObject> objectsOf(const QJsonValue& value)
{
    QList<QJsonObject> out;
    for (const QJsonValue& item : value.toArray()) {
        if (item.isObject())
            out.append(item.toObject());
    }
    return out;
}

} // namespace EnterpriseRows
} // namespace

void PeppolNetworkLookup::setFactory(Factory factory)
{
    EnterpriseRows::factory() = std::move(factory);
}

// Gives null as long as no factory is installed; loadPeppol() treats that like a failed check.
std::unique_ptr<PeppolNetworkLookup> PeppolNetworkLookup::create()
{
    return EnterpriseRows::factory() ? EnterpriseRows::factory()() : nullptr;
}

EnterpriseSectionState::EnterpriseSectionState(QObject* parent)
    : PageState(parent)
{
}

// Separators go before the prefix test, which looks only at the first two characters:
// "0123.456.789" becomes "BE0123456789", while "nl-123" becomes "NL123" and keeps its own country.
// Empty input stays empty instead of turning into a bare "BE", which callers rely on to detect a
// missing number.
QString EnterpriseSectionState::vatOf(const QString& typed)
{
    QString vat = TextInput::withoutWhiteSpace(typed);
    vat.remove(u'.').remove(u'-');
    vat = vat.toUpper();
    if (vat.isEmpty())
        return vat;
    static const QRegularExpression prefix(u"^[A-Z]{2}"_s);
    return prefix.match(vat).hasMatch() ? vat : u"BE"_s + vat;
}

QString EnterpriseSectionState::kboOf(const QString& vat)
{
    QString digits;
    // Only ASCII digits are kept, wherever they stand: "BE0123456789" gives "0123456789". The
    // country is not checked, so a foreign VAT number gives its digits too.
    for (const QChar c : vat) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

QString EnterpriseSectionState::kboFormatted(const QString& kbo)
{
    // Padding restores a dropped leading zero: "123456789" becomes "0123456789" and then
    // "0123.456.789". An empty text would come out as "0000.000.000", so tiles() tests for it
    // before calling.
    const QString padded = kbo.rightJustified(10, u'0');
    if (padded.size() != 10)
        return kbo;
    return padded.left(4) + u'.' + padded.mid(4, 3) + u'.' + padded.mid(7, 3);
}

QString EnterpriseSectionState::peppolIdOf(const QString& fullId, const QString& kbo)
{
    if (!fullId.isEmpty()) {
        QString id = fullId;
        // One pass is not enough for longer runs of colons: ":::" becomes "::" after the first
        // replacement and ":" after the second.
        while (id.contains(u"::"_s))
            id.replace(u"::"_s, u":"_s);
        return id;
    }
    // With no stored identifier, "123456789" gives "0208:0123456789". The empty result means that
    // there is nothing to look up, and peppolStatusLabel(), loadPeppol() and copyPeppolId() all
    // test for it.
    return kbo.isEmpty() ? QString() : u"0208:"_s + kbo.rightJustified(10, u'0');
}

QString EnterpriseSectionState::registerSearchAddress(const QString& kbo)
{
    QUrl url(QString::fromUtf8(ORVANTIS_COMPANY_REGISTER_URL) + u"/kbopub/zoeknummerform.html"_s);
    QUrlQuery query;
    query.addQueryItem(u"nummer"_s, kbo);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void EnterpriseSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    // The old controller's signal is cut first, otherwise its changes would go on refreshing this
    // section after the switch.
    QObject::disconnect(m_follow);
    m_controller = controller;
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &EnterpriseSectionState::changed);
    Q_EMIT changed();
    maybeStart();
}

void EnterpriseSectionState::maybeStart()
{
    // Called both when the controller is set and when the context is ready, in whichever order
    // they come; the later of the two starts the checks. m_started is never cleared, so this
    // automatic start happens once and later runs come from refresh() or recheckPeppol().
    if (m_started || !m_controller || !context())
        return;
    m_started = true;
    refresh();
}

QString EnterpriseSectionState::vat() const
{
    return m_controller ? vatOf(m_controller->text(u"company_identification"_s)) : QString();
}

QString EnterpriseSectionState::peppolId() const
{
    return m_controller ? peppolIdOf(m_controller->text(u"peppol_full_id"_s), kbo()) : QString();
}

std::optional<QJsonObject> EnterpriseSectionState::registerRecord() const
{
    // Without a controller or a map under "company_search" there is no record, and the getters
    // then fall back to VIES and the shop's settings.
    return m_controller ? asMapOrNull(m_controller->rawValue(u"company_search"_s)) : std::nullopt;
}

// The list has six tiles either way. The VAT number, enterprise number and legal form are shown in
// both cases; a register record adds start date, type and legal situation, and its absence adds
// capital, enterprise counter and identifier.
QVariantList EnterpriseSectionState::tiles() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    const std::optional<QJsonObject> cs = registerRecord();
    const QString vatText = vat();
    const QString kboText = kbo();
    out.append(
        EnterpriseRows::tile(zvTr(u"N° TVA"_s), EnterpriseRows::textOr(cs ? cs->value(u"vat"_s) : QJsonValue(), vatText.isEmpty() ? u"-"_s : vatText), true));
    out.append(EnterpriseRows::tile(zvTr(u"N° Entreprise"_s),
        EnterpriseRows::textOr(cs ? cs->value(u"enterprise_number"_s) : QJsonValue(), kboText.isEmpty() ? u"-"_s : kboFormatted(kboText)), true));
    if (cs) {
        const std::optional<QDateTime> start = asDateTime(cs->value(u"start_date"_s));
        out.append(EnterpriseRows::tile(zvTr(u"Début d'activité"_s), start ? start->date().toString(u"dd/MM/yyyy"_s) : u"-"_s));
        // The type nested in "status" is used only when the record's own "type" is absent or null.
        // An empty text there does not fall through and shows as "-".
        const QJsonValue type
            = cs->value(u"type"_s).isNull() || cs->value(u"type"_s).isUndefined() ? asMap(cs->value(u"status"_s)).value(u"type"_s) : cs->value(u"type"_s);
        out.append(EnterpriseRows::tile(zvTr(u"Type"_s), EnterpriseRows::textOr(type, u"-"_s)));
    }
    QString legalForm = u"-"_s;
    // A legal form object in the record settles the matter, even when its label is missing and the
    // tile shows "-". Only without it is the shop's legal_form_id looked up in the controller's
    // list; an id that matches no entry leaves "-" as well.
    if (cs && cs->value(u"juridical_form"_s).isObject()) {
        legalForm = EnterpriseRows::textOr(cs->value(u"juridical_form"_s).toObject().value(u"label"_s), u"-"_s);
    } else if (const std::optional<qint64> id = m_controller->intOf(u"legal_form_id"_s)) {
        for (const LegalForm& form : m_controller->legalForms()) {
            if (form.id == *id)
                legalForm = form.translatedName.value_or(QString()).isEmpty() ? form.name : *form.translatedName;
        }
    }
    out.append(EnterpriseRows::tile(zvTr(u"Forme juridique"_s), legalForm));
    if (cs) {
        out.append(
            EnterpriseRows::tile(zvTr(u"Situation juridique"_s), EnterpriseRows::textOr(asMap(cs->value(u"juridical_situation"_s)).value(u"label"_s), u"-"_s)));
    } else {
        const QString capital = m_controller->text(u"share_capital"_s);
        out.append(EnterpriseRows::tile(zvTr(u"Capital social"_s), capital.isEmpty() ? u"-"_s : capital));
        out.append(EnterpriseRows::tile(
            zvTr(u"Guichet d'entreprise"_s), EnterpriseRows::textOr(asMap(m_controller->rawValue(u"enterprise_counter"_s)).value(u"name"_s), u"-"_s)));
        const QString id = m_controller->text(u"enterprise_id"_s);
        out.append(EnterpriseRows::tile(zvTr(u"Identifiant Orvantis"_s), id.isEmpty() ? u"-"_s : u"#"_s + id, true));
    }
    return out;
}

// The order of the tests decides the label: the register's status first, then a running VIES
// check, then its answer. During a recheck the loading text therefore hides the previous answer.
QString EnterpriseSectionState::statusLabel() const
{
    const std::optional<QJsonObject> cs = registerRecord();
    if (cs && cs->value(u"status"_s).isObject())
        return EnterpriseRows::textOr(cs->value(u"status"_s).toObject().value(u"label"_s), u"Inconnu"_s);
    if (m_viesLoading)
        return zvTr(u"Vérification…"_s);
    if (!m_vies)
        return u"Inconnu"_s;
    return m_vies->valid ? zvTr(u"Actif (TVA valide)"_s) : zvTr(u"TVA non valide"_s);
}

// Has three outcomes: true, false, or an invalid QVariant when neither source has answered. A
// register status without a code counts as false, not as unknown.
QVariant EnterpriseSectionState::statusValid() const
{
    const std::optional<QJsonObject> cs = registerRecord();
    if (cs && cs->value(u"status"_s).isObject())
        return asTextOrNull(cs->value(u"status"_s).toObject().value(u"code"_s)).value_or(QString()) == u"AC";
    if (!m_vies)
        return QVariant();
    return m_vies->valid;
}

QVariantList EnterpriseSectionState::denominations() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    const std::optional<QJsonObject> cs = registerRecord();
    if (cs && cs->value(u"denominations"_s).isObject()) {
        const QJsonObject all = cs->value(u"denominations"_s).toObject();
        // Each key of the outer object becomes the tag of all names nested under it. Once the
        // record has this object its rows are final, even if there are none: the names below are
        // not added.
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (!it.value().isObject())
                continue;
            const QJsonObject names = it.value().toObject();
            for (auto name = names.begin(); name != names.end(); ++name)
                out.append(QVariantMap { { u"tag"_s, it.key() }, { u"name"_s, asTextOrNull(name.value()).value_or(QString()) } });
        }
        return out;
    }
    // The order sets the priority. With "ACME" from VIES and "Acme" in the settings, the
    // comparison in lower case keeps only the first, with its VIES tag.
    const QList<std::pair<QString, QString>> candidates { { m_vies ? m_vies->name.value_or(QString()) : QString(), u"VIES"_s },
        { m_controller->text(u"name"_s), QString() }, { m_controller->text(u"company"_s), QString() } };
    QStringList seen;
    for (const auto& [text, tag] : candidates) {
        const QString trimmed = text.trimmed();
        // A text of three hyphens is treated as no name at all.
        if (trimmed.isEmpty() || trimmed == u"---" || seen.contains(trimmed.toLower()))
            continue;
        seen.append(trimmed.toLower());
        out.append(QVariantMap { { u"tag"_s, tag }, { u"name"_s, trimmed } });
    }
    return out;
}

QVariantMap EnterpriseSectionState::address() const
{
    if (!m_controller)
        return {};
    const std::optional<QJsonObject> cs = registerRecord();
    if (cs && cs->value(u"address"_s).isObject()) {
        const QJsonObject a = cs->value(u"address"_s).toObject();
        // Street, number and box join as "Rue A", "12" and "3" to "Rue A 12/3". The trim at the
        // end removes the blank left over when the street or the number is missing.
        QString street = asTextOrNull(a.value(u"street_fr"_s)).value_or(QString()) + u' ' + asTextOrNull(a.value(u"house_number"_s)).value_or(QString());
        const QString box = asTextOrNull(a.value(u"box"_s)).value_or(QString());
        if (!box.isEmpty())
            street += u'/' + box;
        return { { u"street"_s, street.trimmed() }, { u"postcode"_s, EnterpriseRows::textOr(a.value(u"zipcode"_s), u"-"_s) },
            { u"municipality"_s, EnterpriseRows::textOr(a.value(u"municipality_fr"_s), u"-"_s) },
            { u"country"_s, EnterpriseRows::textOr(a.value(u"country_fr"_s), u"Belgique"_s) }, { u"note"_s, QString() } };
    }
    // The choice is made field by field, so a VIES street can stand beside the shop's own
    // postcode. The note below follows the street alone.
    const auto viesOr = [](const std::optional<QString>& vies, const QString& own) { return vies && !vies->isEmpty() ? *vies : own; };
    const QString country = m_controller->countryName();
    const bool viesStreet = m_vies && m_vies->street && !m_vies->street->isEmpty();
    return { { u"street"_s, viesOr(m_vies ? m_vies->street : std::nullopt, m_controller->text(u"address"_s)) },
        { u"postcode"_s, viesOr(m_vies ? m_vies->postcode : std::nullopt, m_controller->text(u"postcode"_s)) },
        { u"municipality"_s, viesOr(m_vies ? m_vies->city : std::nullopt, m_controller->text(u"city"_s)) },
        { u"country"_s, country.isEmpty() ? zvTr(u"Belgique"_s) : country },
        { u"note"_s, viesStreet ? zvTr(u"Adresse enregistrée auprès de VIES"_s) : zvTr(u"Adresse de votre fiche entreprise"_s) } };
}

QVariantList EnterpriseSectionState::contacts() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    const std::optional<QJsonObject> cs = registerRecord();
    const std::optional<QJsonObject> own = cs && cs->value(u"contacts"_s).isObject() ? std::optional(cs->value(u"contacts"_s).toObject()) : std::nullopt;
    const QList<std::pair<QString, QString>> kinds { { u"phone"_s, zvTr(u"Téléphone"_s) }, { u"mobile"_s, zvTr(u"Mobile"_s) }, { u"email"_s, zvTr(u"Email"_s) },
        { u"website"_s, zvTr(u"Site web"_s) } };
    for (const auto& [key, label] : kinds) {
        // A contacts object in the record replaces the shop's contacts as a whole: a kind it lacks
        // is left out, not filled from the settings.
        const QString value = own ? asTextOrNull(own->value(key)).value_or(QString()) : m_controller->text(key);
        if (!value.isEmpty())
            out.append(QVariantMap { { u"kind"_s, key }, { u"label"_s, label }, { u"value"_s, value } });
    }
    return out;
}

QVariantList EnterpriseSectionState::naceRows() const
{
    QVariantList out;
    const std::optional<QJsonObject> cs = registerRecord();
    if (!cs)
        return out;
    for (const QJsonObject& row : EnterpriseRows::objectsOf(cs->value(u"nace_codes"_s))) {
        const QJsonValue fr = row.value(u"description_fr"_s);
        // The Dutch description steps in only when the French one is absent or null; an empty
        // French text stays empty.
        const QString description = asTextOrNull(fr.isUndefined() || fr.isNull() ? row.value(u"description_nl"_s) : fr).value_or(QString());
        out.append(QVariantMap { { u"code"_s, asTextOrNull(row.value(u"code"_s)).value_or(QString()) }, { u"description"_s, description },
            { u"main"_s, asTextOrNull(row.value(u"classification"_s)).value_or(QString()) == u"MAIN" } });
    }
    return out;
}

QVariantList EnterpriseSectionState::establishments() const
{
    QVariantList out;
    const std::optional<QJsonObject> cs = registerRecord();
    if (!cs)
        return out;
    for (const QJsonObject& row : EnterpriseRows::objectsOf(cs->value(u"establishments"_s))) {
        const QString number = asTextOrNull(firstOf(row, { "number"_L1, "establishment_number"_L1 })).value_or(QString());
        QStringList parts;
        // Empty parts are left out before joining, so a row with only a name or only an address
        // carries no stray separator. The row itself is kept even when both are empty.
        for (const QJsonValue& part : { firstOf(row, { "name"_L1, "denomination"_L1 }), firstOf(row, { "address"_L1, "address_line"_L1 }) }) {
            const QString text = asTextOrNull(part).value_or(QString());
            if (!text.isEmpty())
                parts.append(text);
        }
        out.append(QVariantMap { { u"label"_s, number }, { u"value"_s, parts.join(u" · "_s) } });
    }
    return out;
}

QString EnterpriseSectionState::footnote() const
{
    // With a register record the note names that source, even if the VIES check has failed.
    if (hasRegister())
        return zvTr(u"Données issues de la BCE via"_s) + u" Orvantis Data"_s;
    return m_viesFailed ? zvTr(u"VIES indisponible pour le moment · données de votre fiche entreprise"_s)
                        : zvTr(u"Données issues de VIES (EU) · informations de base uniquement"_s);
}

QString EnterpriseSectionState::peppolStatusLabel() const
{
    // Tested before the loading flag, because that flag starts as true: without an identifier the
    // label would otherwise announce a check.
    if (peppolId().isEmpty())
        return zvTr(u"Aucun identifiant"_s);
    if (m_peppolLoading)
        return zvTr(u"Vérification…"_s);
    if (!m_peppolError)
        return peppolRegistered() ? zvTr(u"Inscrit au réseau"_s) : zvTr(u"Non inscrit"_s);
    return zvTr(u"Indisponible"_s);
}

QVariantList EnterpriseSectionState::peppolRows() const
{
    QVariantList out;
    if (!m_peppolStatus)
        return out;
    const PeppolNetworkStatus& s = *m_peppolStatus;
    // These two are optionals and get a row whenever they are set; the texts after them get one
    // only when they are not empty.
    if (s.accessPoint)
        out.append(QVariantMap { { u"label"_s, zvTr(u"Point d'accès"_s) }, { u"value"_s, *s.accessPoint } });
    if (s.smpHost)
        out.append(QVariantMap { { u"label"_s, zvTr(u"Serveur SMP"_s) }, { u"value"_s, *s.smpHost } });
    const QList<std::pair<QString, QString>> others { { zvTr(u"Nom dans le Peppol Directory"_s), s.entityName }, { zvTr(u"Pays"_s), s.countryCode },
        { zvTr(u"Date d'inscription"_s), s.registrationDate } };
    for (const auto& [label, value] : others) {
        if (!value.isEmpty())
            out.append(QVariantMap { { u"label"_s, label }, { u"value"_s, value } });
    }
    return out;
}

QString EnterpriseSectionState::peppolCheckedLine() const
{
    if (!m_peppolStatus)
        return QString();
    const QTime time = m_peppolStatus->checkedAt.time();
    return zvTr(u"Vérifié en direct sur le réseau Peppol (SML{p1}) à {padLeft}:{padLeft2}"_s,
        { { u"p1"_s, m_peppolStatus->directoryReached ? u" + Peppol Directory"_s : QString() },
            { u"padLeft"_s, QString::number(time.hour()).rightJustified(2, u'0') },
            { u"padLeft2"_s, QString::number(time.minute()).rightJustified(2, u'0') } });
}

void EnterpriseSectionState::refresh()
{
    refreshNow();
}

QCoro::Task<> EnterpriseSectionState::refreshNow()
{
    // Both tasks are started before either is awaited, so the checks run side by side and the wait
    // lasts as long as the slower one.
    auto vies = loadVies();
    auto peppol = loadPeppol();
    co_await std::move(vies);
    co_await std::move(peppol);
}

void EnterpriseSectionState::recheckPeppol()
{
    loadPeppol();
}

QCoro::Task<> EnterpriseSectionState::loadVies()
{
    const QString number = vat();
    if (number.isEmpty()) {
        // The flag starts as true, so it has to be cleared here too, or the section would show a
        // check that never runs.
        m_viesLoading = false;
        Q_EMIT changed();
        co_return;
    }
    m_viesLoading = true;
    m_viesFailed = false;
    Q_EMIT changed();
    Guard alive = guard();
    Repositories* repos = repositories();
    std::exception_ptr failure;
    std::optional<ViesResult> answer;
    try {
        if (!repos)
            throw std::runtime_error("no repositories");
        answer = co_await repos->reference.viesResult(number);
    } catch (...) {
        failure = std::current_exception();
    }
    // The section may have been destroyed during the wait; no member may be touched before this
    // test. That is also why the failure is only kept in the catch block and handled afterwards.
    if (!alive)
        co_return;
    if (failure) {
        // No toast: the section shows VIES as unavailable; an expired session still ends here.
        report(failure, QString(), PageContext::Report::Quiet);
        // m_vies is left alone here, so an earlier answer stays on display after a failed recheck.
        m_viesFailed = true;
    } else {
        m_vies = std::move(answer);
    }
    m_viesLoading = false;
    Q_EMIT changed();
}

QCoro::Task<> EnterpriseSectionState::loadPeppol()
{
    const QString id = peppolId();
    if (id.isEmpty()) {
        m_peppolLoading = false;
        Q_EMIT changed();
        co_return;
    }
    m_peppolLoading = true;
    m_peppolError.reset();
    Q_EMIT changed();
    Guard alive = guard();
    std::optional<PeppolNetworkStatus> status;
    // The lookup is owned by the coroutine, so it lives until its check has finished, even if the
    // section goes first.
    std::unique_ptr<PeppolNetworkLookup> lookup = PeppolNetworkLookup::create();
    try {
        if (!lookup)
            throw std::runtime_error("no Peppol lookup");
        status = co_await lookup->check(id);
    } catch (...) {
    }
    if (!alive)
        co_return;
    // An empty status stands for every kind of failure, a missing lookup included, since the catch
    // block keeps no details. The previous m_peppolStatus survives a failure; only the error text
    // tells that it is not from the latest check.
    if (status)
        m_peppolStatus = status;
    else
        m_peppolError = zvTr(u"Vérification du réseau Peppol impossible pour le moment."_s);
    m_peppolLoading = false;
    Q_EMIT changed();
}

void EnterpriseSectionState::openRegister() const
{
    openUrl(registerSearchAddress(kbo()));
}

void EnterpriseSectionState::copyPeppolId() const
{
    const QString id = peppolId();
    if (id.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(id);
    toast(zvTr(u"Identifiant copié"_s), ZvToasts::Success);
}

#include "moc_enterprise_section_state.cpp"
