#include "general_section_state.h"

#include "core/i18n.h"
#include "shop_settings_controller.h"
#include "shop_settings_page_state.h"
#include "ui/components/buttons/zv_glyph.h"

using namespace Qt::StringLiterals;

GeneralSectionState::GeneralSectionState(QObject* parent)
    : PageState(parent)
{
}

void GeneralSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    QObject::disconnect(m_follow);
    m_controller = controller;
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &GeneralSectionState::changed);
    Q_EMIT changed();
}

QList<GeneralSectionState::Regime> GeneralSectionState::vatRegimes()
{
    return {
        { 1, zvTr(u"Franchisé (TVA non applicable)"_s), zvTr(u"Exonéré de TVA : chiffre d'affaires annuel < 25.000€"_s), 22, true },
        { 2, zvTr(u"TVA Applicable"_s), zvTr(u"Soumis au régime normal de TVA"_s), 22, false },
        { 3, zvTr(u"Franchise en base de TVA"_s), zvTr(u"Exonéré de TVA : CA < 37 500 € (services) ou 85 000 € (ventes)"_s), 70, true },
        { 4, zvTr(u"Régime réel simplifié"_s), zvTr(u"Déclaration TVA annuelle avec acomptes semestriels"_s), 70, false },
        { 5, zvTr(u"Régime réel normal"_s), zvTr(u"Déclaration TVA mensuelle (ou trimestrielle si < 4 000 €)"_s), 70, false },
        { 6, zvTr(u"Franchise TVA (petit régime)"_s), zvTr(u"Exonéré de TVA : CA annuel < 50 000 €"_s), 137, true },
        { 7, zvTr(u"TVA applicable"_s), zvTr(u"Régime normal de TVA"_s), 137, false },
        { 8, zvTr(u"Kleineondernemersregeling (KOR)"_s), zvTr(u"Exonéré de TVA : CA < 20 000 €"_s), 176, true },
        { 9, zvTr(u"TVA applicable"_s), zvTr(u"Régime normal BTW"_s), 176, false },
        { 10, zvTr(u"Kleinunternehmer (§19 UStG)"_s), zvTr(u"Exonéré de TVA : CA de l'année précédente < 25 000 €"_s), 5, true },
        { 11, zvTr(u"TVA applicable"_s), zvTr(u"Régime normal Umsatzsteuer"_s), 5, false },
    };
}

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
    if (m_controller->shopCategories().isEmpty()) {
        if (m_controller->options()) {
            for (const auto& category : m_controller->options()->categories)
                out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.name } });
        }
        return out;
    }
    for (const auto& [category, parent] : flatCategories(m_controller->shopCategories())) {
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
    const QJsonValue identity = m_controller->rawValue(u"primary_peppol_identity"_s);
    return !m_controller->text(u"peppol_identifier"_s).isEmpty() || (!identity.isUndefined() && !identity.isNull());
}

bool GeneralSectionState::french() const
{
    return m_controller && m_controller->countryCode() == u"FR";
}

#include "moc_general_section_state.cpp"
