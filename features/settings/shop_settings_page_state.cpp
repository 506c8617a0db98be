/*
 * Keeps the active settings section and derives what the navigation card shows from the
 * controller's raw settings map. The route's section enters through setSection and a menu choice
 * through pickFromMenu; both end in pick, which announces the new active entry. contextReady hands
 * the context to the controller, settles a default section if the route gave none, and starts the
 * load once. After that the controller's changed signal drives the header and, when the enterprise
 * entry appears or goes, the navigation. The getters store nothing: they recompute at each call,
 * so a missing signal would leave stale text on screen.
 */
#include "shop_settings_page_state.h"

#include "app/shell/shell_links.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/models/json_helpers.h"
#include "shop_settings_controller.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
namespace ShopSettingsNav {

// A group header carries codepoint 0, which is not drawn because navEntries adds an icon only
// where the id is not empty.
struct Entry {
    QString id; // empty for a group header
    QString label;
    ZvGlyph::Set family;
    uint codepoint;
};

/** The navigation in its order, labels translated now; the enterprise entry is left out by the caller when it does not apply. */
QList<Entry> entries()
{
    // The ids match those of sectionIds(). An id added here alone could be picked in the menu, but
    // the route's section could not name it.
    return {
        { QString(), zvTr(u"Entreprise"_s), ZvGlyph::FaSolid, 0 },
        { u"general"_s, zvTr(u"Informations générales"_s), ZvGlyph::FaRegular, 0xF1AD },
        { u"enterprise"_s, zvTr(u"Fiche BCE"_s), ZvGlyph::FaSolid, 0xF66F },
        { u"beneficiaries"_s, zvTr(u"Bénéficiaires (UBO)"_s), ZvGlyph::FaSolid, 0xF505 },
        { u"branding"_s, zvTr(u"Identité"_s), ZvGlyph::FaSolid, 0xF53F },
        { u"signature"_s, zvTr(u"Signature e-mail"_s), ZvGlyph::FaSolid, 0xF5AD },
        { u"contact"_s, zvTr(u"Contact"_s), ZvGlyph::FaRegular, 0xF2B9 },
        { u"hours"_s, zvTr(u"Horaires"_s), ZvGlyph::FaRegular, 0xF017 },
        { u"social"_s, zvTr(u"Réseaux sociaux"_s), ZvGlyph::FaSolid, 0xF1E0 },
        { QString(), zvTr(u"Business"_s), ZvGlyph::FaSolid, 0 },
        { u"documents"_s, zvTr(u"Documents"_s), ZvGlyph::FaRegular, 0xF15C },
        { u"legal"_s, zvTr(u"Documents légaux"_s), ZvGlyph::FaSolid, 0xE4F0 },
        { QString(), zvTr(u"Intégrations"_s), ZvGlyph::FaSolid, 0 },
        { u"peppol"_s, zvTr(u"Peppol"_s), ZvGlyph::FaSolid, 0xF1B3 },
        { u"wallet"_s, zvTr(u"Wallet"_s), ZvGlyph::FaSolid, 0xF555 },
        { u"accounting"_s, zvTr(u"Comptabilité"_s), ZvGlyph::FaSolid, 0xF1EC },
        { u"place"_s, zvTr(u"Place"_s), ZvGlyph::FaSolid, 0xF3C5 },
        { u"routesheets"_s, zvTr(u"Feuilles de route"_s), ZvGlyph::FaSolid, 0xF4D7 },
        { u"pos"_s, zvTr(u"Point de Vente"_s), ZvGlyph::FaSolid, 0xF54E },
        { QString(), zvTr(u"Financier"_s), ZvGlyph::FaSolid, 0 },
        { u"banking"_s, zvTr(u"Comptes bancaires"_s), ZvGlyph::FaSolid, 0xF19C },
        { u"smtp"_s, zvTr(u"Serveur SMTP"_s), ZvGlyph::FaSolid, 0xF658 },
        { u"warehouses"_s, zvTr(u"Entrepôts"_s), ZvGlyph::FaSolid, 0xF494 },
        { u"vehicles"_s, zvTr(u"Véhicules"_s), ZvGlyph::FaSolid, 0xF1B9 },
        { QString(), zvTr(u"Personnalisation"_s), ZvGlyph::FaSolid, 0 },
        { u"vcard"_s, zvTr(u"Kelo VCard"_s), ZvGlyph::FaRegular, 0xF2BB },
        { u"sidebar"_s, zvTr(u"Sidebar"_s), ZvGlyph::FaSolid, 0xF0C9 },
    };
}

const QColor kPeppolAccent(0xFF6366F1u);

} // namespace ShopSettingsNav
} // namespace

ShopSettingsPageState::ShopSettingsPageState(QObject* parent)
    : PageState(parent)
    , m_controller(new ShopSettingsController(this))
{
    // Connected before any context exists, so the changes made by the first load are heard too.
    connect(m_controller, &ShopSettingsController::changed, this, &ShopSettingsPageState::onControllerChanged);
}

const QStringList& ShopSettingsPageState::sectionIds()
{
    static const QStringList ids { u"general"_s, u"enterprise"_s, u"beneficiaries"_s, u"branding"_s, u"signature"_s, u"contact"_s, u"hours"_s, u"social"_s,
        u"documents"_s, u"legal"_s, u"peppol"_s, u"wallet"_s, u"accounting"_s, u"place"_s, u"routesheets"_s, u"pos"_s, u"banking"_s, u"smtp"_s, u"warehouses"_s,
        u"vehicles"_s, u"vcard"_s, u"sidebar"_s };
    return ids;
}

std::optional<QColor> ShopSettingsPageState::hex(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    QString text = value.toString().trimmed();
    if (text.startsWith(u'#'))
        text.remove(0, 1);
    // Six digits exactly: "#6366F1" passes once its "#" is gone, while "#FFF" or a text with a
    // second "#" gives no colour.
    static const QRegularExpression sixDigits(u"^[0-9a-fA-F]{6}$"_s);
    if (!sixDigits.match(text).hasMatch())
        return std::nullopt;
    // The alpha byte is forced to FF, so "6366F1" becomes 0xFF6366F1. The pattern has already
    // ensured that the conversion succeeds.
    return QColor::fromRgba(0xFF000000u | text.toUInt(nullptr, 16));
}

QVariant ShopSettingsPageState::hexColor(const QVariant& value)
{
    const std::optional<QColor> colour = hex(value);
    return colour ? QVariant(*colour) : QVariant();
}

void ShopSettingsPageState::setSection(const QString& section)
{
    // m_section starts empty, so an empty first section would look unchanged; the flag lets that
    // first call through to choose the default.
    const bool first = !m_sectionSet;
    m_sectionSet = true;
    // A repeated route value does not undo a menu choice: with section "general" and "hours"
    // picked since, setting "general" again leaves "hours" active.
    if (!first && section == m_section)
        return;
    m_section = section;
    Q_EMIT sectionChanged();
    if (first) {
        pick(isSectionId(section) ? section : u"general"_s);
    } else if (isSectionId(section)) {
        // A later unknown id is stored and announced as the section, but the active one stays.
        pick(section);
    }
}

void ShopSettingsPageState::pick(const QString& id)
{
    // The id is not checked here; for one without an entry, navLabel falls back to the general
    // label.
    if (id == m_active)
        return;
    m_active = id;
    Q_EMIT activeChanged();
    // The entries stay the same, but navLabel depends on the active id and shares this signal.
    Q_EMIT navEntriesChanged();
}

void ShopSettingsPageState::pickFromMenu(const QString& id)
{
    pick(id);
    // Runs even when the picked section was already active, so the menu closes in that case too.
    setNavOpen(false);
}

void ShopSettingsPageState::setNavOpen(bool open)
{
    if (open == m_navOpen)
        return;
    m_navOpen = open;
    Q_EMIT navOpenChanged();
}

bool ShopSettingsPageState::showsEnterprise() const
{
    // The country is looked up in the loaded list, so this stays false until that list has
    // arrived, and onControllerChanged picks up the switch.
    return m_controller->isBelgian() && !m_controller->text(u"company_identification"_s).isEmpty();
}

QVariantList ShopSettingsPageState::navEntries() const
{
    const bool enterprise = showsEnterprise();
    QVariantList out;
    for (const ShopSettingsNav::Entry& entry : ShopSettingsNav::entries()) {
        const QString& id = entry.id;
        if (id == u"enterprise" && !enterprise)
            continue;
        QVariantMap map;
        map.insert(u"key"_s, id);
        map.insert(u"label"_s, entry.label);
        map.insert(u"header"_s, id.isEmpty());
        if (!id.isEmpty())
            map.insert(u"icon"_s, QVariant::fromValue(ZvGlyph::fa(entry.family, entry.codepoint)));
        if (id == u"peppol")
            map.insert(u"color"_s, ShopSettingsNav::kPeppolAccent);
        out.append(map);
    }
    return out;
}

QString ShopSettingsPageState::navLabel() const
{
    const QVariantList entries = navEntries();
    for (const QVariant& entry : entries) {
        const QVariantMap map = entry.toMap();
        // Headers have an empty key, so they are passed over explicitly in case the active id is
        // empty as well.
        if (!map.value(u"header"_s).toBool() && map.value(u"key"_s).toString() == m_active)
            return map.value(u"label"_s).toString();
    }
    // Index 0 is the first group header and index 1 the general entry, which is not filtered out.
    // With "enterprise" active for a shop that does not show it, the label is therefore the
    // general one.
    return entries.size() > 1 ? entries.at(1).toMap().value(u"label"_s).toString() : QString();
}

QString ShopSettingsPageState::shopName() const
{
    // The raw map comes first because edits land there before they are saved; the loaded shop only
    // fills in for an empty text.
    const QString raw = m_controller->text(u"name"_s);
    if (!raw.isEmpty())
        return raw;
    if (m_controller->hasShop() && !m_controller->shop().name.isEmpty())
        return m_controller->shop().name;
    return u"…"_s;
}

QString ShopSettingsPageState::shopEmail() const
{
    const QString raw = m_controller->text(u"email"_s);
    if (!raw.isEmpty())
        return raw;
    return m_controller->hasShop() ? m_controller->shop().email.value_or(QString()) : QString();
}

bool ShopSettingsPageState::peppolBadge() const
{
    const QJsonValue identity = m_controller->rawValue(u"primary_peppol_identity"_s);
    // Any value other than null counts, whatever its content; the loaded shop's identifier is
    // looked at only without one.
    if (!identity.isUndefined() && !identity.isNull())
        return true;
    return m_controller->hasShop() && !m_controller->shop().peppolIdentifier.value_or(QString()).isEmpty();
}

QString ShopSettingsPageState::storageUrl(const QVariant& value)
{
    const QString text = value.isValid() && !value.isNull() ? asTextOrNull(QJsonValue::fromVariant(value)).value_or(QString()).trimmed() : QString();
    if (text.isEmpty())
        return QString();
    // These forms go to opsAbsUrl as they are; any other text is taken as a path under the storage
    // folder, so "shops/a.png" becomes "storage/shops/a.png".
    const bool kept = text.startsWith(u"http"_s) || text.startsWith(u"data:"_s) || text.startsWith(u'/') || text.startsWith(u"storage/"_s);
    return opsAbsUrl(kept ? text : u"storage/"_s + text).value_or(QString());
}

QString ShopSettingsPageState::avatarSource() const
{
    // The icon wins over the logo, and the first key with a non-null value decides the result. The
    // loaded shop's images are used only when both keys are absent or null.
    for (const QString& key : { u"icon"_s, u"logo"_s }) {
        const QJsonValue raw = m_controller->rawValue(key);
        if (!raw.isUndefined() && !raw.isNull())
            return storageUrl(raw.toVariant());
    }
    if (!m_controller->hasShop())
        return QString();
    const Shop shop = m_controller->shop();
    if (shop.iconUrl)
        return storageUrl(*shop.iconUrl);
    if (shop.logoUrl)
        return storageUrl(*shop.logoUrl);
    return QString();
}

QString ShopSettingsPageState::avatarInitial() const
{
    const QJsonValue raw = m_controller->rawValue(u"name"_s);
    // Only an absent or null name falls back to the loaded shop. A name that is present but blank
    // gives "?".
    QString name = raw.isUndefined() || raw.isNull() ? (m_controller->hasShop() ? m_controller->shop().name : QString()) : m_controller->text(u"name"_s);
    name = name.trimmed();
    return name.isEmpty() ? u"?"_s : name.left(1).toUpper();
}

QColor ShopSettingsPageState::avatarPrimary() const
{
    return hex(m_controller->value(u"primary_color"_s)).value_or(QColor::fromRgba(0xFF6366F1u));
}

QColor ShopSettingsPageState::avatarSecondary() const
{
    const QJsonValue text = m_controller->rawValue(u"primary_text_color"_s);
    // The secondary colour is read only when the text colour is absent or null; a text colour that
    // is not six hexadecimal digits leads to the default below.
    const QVariant source = text.isUndefined() || text.isNull() ? m_controller->value(u"secondary_color"_s) : text.toVariant();
    return hex(source).value_or(QColor::fromRgba(0xFF8B5CF6u));
}

QString ShopSettingsPageState::webOnlyHint()
{
    return zvTr(u"Modifiable uniquement sur {host} pour le moment."_s, { { u"host"_s, ShellLinks::webDomain() } });
}

QString ShopSettingsPageState::webSectionAddress(const QString& id)
{
    return ShellLinks::webBaseUrl() + u"/settings/shop/edit#"_s + id;
}

void ShopSettingsPageState::openWebSection(const QString& id) const
{
    openUrl(webSectionAddress(id));
}

void ShopSettingsPageState::contextReady()
{
    // Has to come before load(), which works through the controller's context.
    m_controller->setContext(context());
    // The navigation's labels are written in the language of the moment: they follow a change of it.
    disconnect(m_languageFollower);
    // The old connection is dropped first, so a second call of this method does not leave two
    // followers behind.
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, &ShopSettingsPageState::navEntriesChanged);
    if (m_started)
        return;
    m_started = true;
    // A section already set by the route is kept. Otherwise this uses up the first call, and a
    // section arriving later replaces the default only if its id is known.
    if (!m_sectionSet)
        setSection(QString());
    m_controller->load();
}

void ShopSettingsPageState::onControllerChanged()
{
    // The controller signals every edit, so the entries are announced only when this answer flips,
    // sparing the navigation a rebuild at each keystroke.
    const bool enterprise = showsEnterprise();
    if (enterprise != m_enterpriseShown) {
        m_enterpriseShown = enterprise;
        Q_EMIT navEntriesChanged();
    }
    Q_EMIT headerChanged();
}

#include "moc_shop_settings_page_state.cpp"
