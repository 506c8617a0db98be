/*
 * Turns the values held by a ShopSettingsController into select items and flags for QML, and fills
 * company fields from a VAT register check. The item lists and flags are not cached: they are
 * computed from the controller at each call, so bindings rely on its changed signal being passed
 * on. The autofill is a coroutine that checks the number, compares the answer with the current
 * fields, lets the user choose in a modal and hands the chosen values to the controller. The busy
 * flag spans that run, so a second start does nothing while one is waiting.
 */
#include "general_section_state.h"
#include "core/text_input.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "shop_settings_controller.h"
#include "shop_settings_page_state.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

GeneralSectionState::GeneralSectionState(QObject* parent)
    : PageState(parent)
{
}

// Null is accepted: the item getters then return empty lists and the flags read from the
// controller are false.
void GeneralSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    // The old link has to go first, or this object would keep repeating the signals of a
    // controller it no longer shows. On the first call m_follow is a default connection, for which
    // disconnect does nothing.
    QObject::disconnect(m_follow);
    m_controller = controller;
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &GeneralSectionState::changed);
    Q_EMIT changed();
}

// The countries are the backend's ids of Belgium, France, Luxembourg, the Netherlands and Germany.
QList<GeneralSectionState::Regime> GeneralSectionState::vatRegimes()
{
    return {
        { 1, zvTr(u"Franchisé (TVA non applicable)"_s), zvTr(u"Exonéré de TVA : chiffre d'affaires annuel < 25.000€"_s), 22, true },
        { 2, zvTr(u"TVA Applicable"_s), zvTr(u"Soumis au régime normal de TVA"_s), 22, false },
        { 3, zvTr(u"Franchise en base de TVA"_s), zvTr(u"Exonéré de TVA : CA < 37 500 € (services) ou 85 000 € (ventes)"_s), 75, true },
        { 4, zvTr(u"Régime réel simplifié"_s), zvTr(u"Déclaration TVA annuelle avec acomptes semestriels"_s), 75, false },
        { 5, zvTr(u"Régime réel normal"_s), zvTr(u"Déclaration TVA mensuelle (ou trimestrielle si < 4 000 €)"_s), 75, false },
        { 6, zvTr(u"Franchise TVA (petit régime)"_s), zvTr(u"Exonéré de TVA : CA annuel < 50 000 €"_s), 127, true },
        { 7, zvTr(u"TVA applicable"_s), zvTr(u"Régime normal de TVA"_s), 127, false },
        { 8, zvTr(u"Kleineondernemersregeling (KOR)"_s), zvTr(u"Exonéré de TVA : CA < 20 000 €"_s), 156, true },
        { 9, zvTr(u"TVA applicable"_s), zvTr(u"Régime normal BTW"_s), 156, false },
        { 10, zvTr(u"Kleinunternehmer (§19 UStG)"_s), zvTr(u"Exonéré de TVA : CA de l'année précédente < 25 000 €"_s), 82, true },
        { 11, zvTr(u"TVA applicable"_s), zvTr(u"Régime normal Umsatzsteuer"_s), 82, false },
    };
}

// Depth first, each category right before its children. The prefix handed down is the direct
// parent's name, not a path: A holding B holding C gives (A, empty), (B, A), (C, B).
QList<std::pair<ShopCategory, QString>> GeneralSectionState::flatCategories(const QList<ShopCategory>& categories, const QString& prefix)
{
    QList<std::pair<ShopCategory, QString>> out;
    for (const ShopCategory& category : categories) {
        out.append({ category, prefix });
        if (!category.children.isEmpty())
            out.append(flatCategories(category.children, category.name));
    }
    return out;
}

QVariantList GeneralSectionState::legalFormItems() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    for (const LegalForm& form : m_controller->legalForms()) {
        QString label = form.translatedName.value_or(QString());
        // An empty translation counts as a missing one, so both fall back to the plain name. With
        // the code "SA", "Société anonyme" becomes "Société anonyme (SA)".
        if (label.isEmpty())
            label = form.name;
        if (!form.code.isEmpty())
            label += u" ("_s + form.code + u')';
        out.append(QVariantMap { { u"value"_s, form.id }, { u"label"_s, label } });
    }
    return out;
}

QVariantList GeneralSectionState::vatRegimeItems() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    const std::optional<qint64> countryId = m_controller->intOf(u"country_id"_s);
    for (const Regime& regime : vatRegimes()) {
        // A regime bound to a country is skipped when the shop's country differs and also when the
        // shop has none. Each entry of vatRegimes() has a country, so a shop without one gets an
        // empty list; country 127 gets regimes 6 and 7.
        if (regime.countryId && (!countryId || *countryId != *regime.countryId))
            continue;
        out.append(QVariantMap { { u"value"_s, regime.id }, { u"label"_s, regime.label }, { u"subtitle"_s, regime.description },
            { u"icon"_s, QVariant::fromValue(regime.exempt ? ZvGlyph::fa(ZvGlyph::FaSolid, 0xF3ED) : ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15C)) } });
    }
    return out;
}

QVariantList GeneralSectionState::categoryItems() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    // Without shop categories the list from the options stands in, with plain names and no
    // parents. If the options are missing too, the result is empty.
    if (m_controller->shopCategories().isEmpty()) {
        if (m_controller->options()) {
            for (const auto& category : m_controller->options()->categories)
                out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.name } });
        }
        return out;
    }
    for (const auto& [category, parent] : flatCategories(m_controller->shopCategories())) {
        // The parent in brackets tells apart children that share a name under different parents.
        const QString label = parent.isEmpty() ? category.name : category.name + u" ("_s + parent + u')';
        out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, label } });
    }
    return out;
}

QVariantList GeneralSectionState::counterItems() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    for (const EnterpriseCounter& counter : m_controller->counters())
        out.append(QVariantMap { { u"value"_s, counter.id }, { u"label"_s, counter.name },
            { u"logo"_s, ShopSettingsPageState::storageUrl(counter.logo ? QVariant(*counter.logo) : QVariant()) } });
    return out;
}

bool GeneralSectionState::peppolActive() const
{
    if (!m_controller)
        return false;
    // Either sign is enough: a filled identifier or an identity that is present. Undefined and
    // null are separate QJsonValue states, so both must be ruled out.
    const QJsonValue identity = m_controller->rawValue(u"primary_peppol_identity"_s);
    return !m_controller->text(u"peppol_identifier"_s).isEmpty() || (!identity.isUndefined() && !identity.isNull());
}

bool GeneralSectionState::french() const
{
    return m_controller && m_controller->countryCode() == u"FR";
}

// For example "BE 0123.456.789" becomes "BE0123456789".
QString GeneralSectionState::viesNumber(const QString& typed)
{
    return TextInput::withoutWhiteSpace(typed).remove(u'.');
}

bool GeneralSectionState::viesValid(const QJsonObject& answer)
{
    // A "valid" of false stands even when "success" is true; "success" is read only if "valid" is
    // null or absent.
    const QJsonValue valid = answer.value(u"valid"_s);
    return asBool(valid.isNull() || valid.isUndefined() ? answer.value(u"success"_s) : valid);
}

QList<GeneralSectionState::ViesChange> GeneralSectionState::viesChanges(const QJsonObject& answer, const std::function<QString(const QString&)>& current)
{
    // The fields may sit in a "data" object or directly in the answer, so anything but an object
    // under "data" makes the answer itself the source.
    const QJsonObject data = answer.value(u"data"_s).isObject() ? answer.value(u"data"_s).toObject() : answer;
    // Each row has the shop's field key, its label and the names under which the answer may carry
    // the value. The key is also what current() is asked for.
    const QList<std::tuple<QString, QString, QStringList>> candidates {
        { u"company"_s, zvTr(u"Nom de l'entreprise"_s), { u"name"_s, u"company"_s } },
        { u"address"_s, zvTr(u"Adresse"_s), { u"street"_s, u"address_line"_s, u"address"_s } },
        { u"postcode"_s, zvTr(u"Code postal"_s), { u"postcode"_s, u"zip"_s } },
        { u"city"_s, zvTr(u"Ville"_s), { u"city"_s } },
    };
    QList<ViesChange> out;
    for (const auto& [key, label, sources] : candidates) {
        const QString value = asTextOrNull(firstOf(data, sources)).value_or(QString()).trimmed();
        if (value.isEmpty() || value == current(key))
            continue;
        out.append({ key, label, value });
    }
    return out;
}

void GeneralSectionState::setBusy(bool busy)
{
    // A repeated value sends no signal, which spares the bindings a needless read of every item
    // list.
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT changed();
}

// The returned task is dropped: a QCoro task starts at once and runs on after its handle is gone.
void GeneralSectionState::autofill()
{
    if (!m_busy)
        autofillNow();
}

QCoro::Task<> GeneralSectionState::autofillNow()
{
    if (!m_controller || m_busy)
        co_return;
    const QString number = viesNumber(m_controller->text(u"company_identification"_s));
    if (number.isEmpty()) {
        toast(zvTr(u"Saisis d'abord un numéro de TVA."_s), ZvToasts::Warning);
        co_return;
    }
    // From here on, each exit that finds this object and the controller alive has to clear the
    // flag, or autofill() would stay blocked.
    setBusy(true);
    Guard alive = guard();
    // The controller may be replaced or destroyed during a wait. The run keeps to the one whose
    // number it read, and the QPointer turns null if that one is destroyed.
    QPointer<ShopSettingsController> controller(m_controller);
    Repositories* repos = repositories();
    try {
        // Thrown so that the catch below reports it and the flag is cleared, as for a failed
        // request.
        if (!repos)
            throw std::runtime_error("no repositories");
        const QJsonObject answer = co_await repos->reference.checkVat(number);
        // This object may be gone after a co_await, so the guard is tested before a member is
        // touched.
        if (!alive || !controller)
            co_return;
        if (!viesValid(answer)) {
            toast(zvTr(u"Numéro non reconnu par VIES."_s), ZvToasts::Error);
            setBusy(false);
            co_return;
        }
        // The comparison uses the fields as they are now, after the request, so edits made during
        // the wait count.
        const QList<ViesChange> changes = viesChanges(answer, [&controller](const QString& key) { return controller->text(key); });
        if (changes.isEmpty()) {
            toast(zvTr(u"Rien à modifier."_s), ZvToasts::Info);
            setBusy(false);
            co_return;
        }
        QVariantList proposed;
        for (const ViesChange& change : changes)
            proposed.append(QVariantMap { { u"key"_s, change.key }, { u"label"_s, change.label }, { u"value"_s, change.value } });
        ZvModalOptions options;
        options.content = QUrl(u"qrc:/Orvantis/Settings/ViesConfirmBody.qml"_s);
        options.title = u"Confirmer les changements"_s;
        options.subtitle = u"VIES a trouvé ces informations. Coche celles à appliquer."_s;
        options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF002));
        options.size = ZvModalSize::Md;
        options.properties = { { u"changes"_s, proposed } };
        const QVariant chosen = co_await modal(options);
        if (!alive || !controller)
            co_return;
        const QJsonObject values = QJsonObject::fromVariantMap(chosen.toMap());
        // An invalid result and an empty choice end alike: nothing is written and no toast is
        // shown.
        if (!chosen.isValid() || values.isEmpty()) {
            setBusy(false);
            co_return;
        }
        const bool saved = co_await controller->setFields(values);
        // The controller is not used again, so only this object has to be alive.
        if (!alive)
            co_return;
        if (saved)
            toast(zvTr(u"Appliqué · chaque champ se sauvegarde automatiquement."_s), ZvToasts::Success);
    } catch (...) {
        if (!alive)
            co_return;
        report(std::current_exception(), zvTr(u"Erreur de connexion à VIES."_s));
    }
    // Reached after a save, after a save that returned false and after a reported error.
    if (alive)
        setBusy(false);
}

#include "moc_general_section_state.cpp"
