/*
 * Keeps the shared cache of customer groups and turns group and member values into the colours,
 * texts and toasts that the pages show. The cache functions all work on one static slot, which
 * holds the groups by token together with the shop they belong to. The free functions carry the
 * formatting rules, and the QML singleton wraps them, mapping null or unsuitable QVariants to an
 * empty input or result first. Failures go through one chain that tells a missing endpoint from
 * other errors before it picks the toast.
 */
#include "customer_groups_ui.h"

#include "app/pages/page_context.h"
#include "app/shell/shell_links.h"
#include "core/i18n.h"
#include "customer_group_icons.h"
#include "data/repositories/customer_groups_repository.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

struct GroupsCacheSlot {
    QHash<QString, CustomerGroup> groups;
    QVariant shopKey;
    // Tells "no shop given yet" from a shop whose key happens to be an invalid or null QVariant,
    // which comparing keys alone could not do.
    bool hasShop = false;
};

GroupsCacheSlot& groupsCache()
{
    static GroupsCacheSlot slot;
    return slot;
}

constexpr int kDescriptionCut = 50;

} // namespace

void CustomerGroupsCache::putAll(const QList<CustomerGroup>& groups)
{
    // Adds or replaces, never removes: a group already cached under the same token is overwritten,
    // and groups absent from this list stay. Successive pages therefore accumulate.
    for (const CustomerGroup& group : groups) {
        if (!group.token.isEmpty())
            groupsCache().groups.insert(group.token, group);
    }
}

std::optional<CustomerGroup> CustomerGroupsCache::get(const QString& token)
{
    const auto found = groupsCache().groups.constFind(token);
    if (found == groupsCache().groups.cend())
        return std::nullopt;
    // Returned as a copy, so a later remove or change of shop cannot invalidate what the caller
    // holds.
    return *found;
}

void CustomerGroupsCache::remove(const QString& token)
{
    groupsCache().groups.remove(token);
}

void CustomerGroupsCache::useShop(const QVariant& shopKey)
{
    GroupsCacheSlot& slot = groupsCache();
    if (slot.hasShop && slot.shopKey == shopKey)
        return;
    // Only a change from one known shop to another empties the cache. With no shop yet, key 3 is
    // just recorded and groups already stored are kept; 3 again returns early; 4 then clears the
    // groups.
    if (slot.hasShop)
        slot.groups.clear();
    slot.shopKey = shopKey;
    slot.hasShop = true;
}

void CustomerGroupsCache::clear()
{
    // The recorded shop stays, so a following useShop with the same key is still a no-op.
    groupsCache().groups.clear();
}

int CustomerGroupsCache::size()
{
    return int(groupsCache().groups.size());
}

QColor customerGroupColor(const QString& text)
{
    static const QColor indigo(0x63, 0x66, 0xF1);
    QString hex = text.trimmed().remove(u'#');
    // Short form: each digit is doubled, so "#abc" becomes "aabbcc", and then "ffaabbcc" below.
    if (hex.size() == 3) {
        QString doubled;
        for (const QChar c : hex)
            doubled += QString(2, c);
        hex = doubled;
    }
    // Six digits carry no alpha, so an opaque one is put in front. Eight digits are read as alpha
    // first: "80ff0000" is a half-transparent red.
    if (hex.size() == 6)
        hex.prepend("ff"_L1);
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    // The length needs its own check because a text such as "12345" parses as hexadecimal without
    // being a colour.
    if (!ok || hex.size() != 8)
        return indigo;
    // fromRgba keeps the alpha byte; the QColor constructor taking a QRgb would ignore it.
    return QColor::fromRgba(value);
}

bool customerGroupsUnavailable(const std::exception_ptr& error)
{
    return CustomerGroupsRepository::isUnavailable(error);
}

bool customerGroupsWarnUnavailable(const std::exception_ptr& error, PageContext* context)
{
    if (!customerGroupsUnavailable(error))
        return false;
    if (context)
        context->toast(context->tr(u"Action indisponible : les groupes de clients ne sont pas encore publiés pour l'application."_s), ZvToasts::Warning);
    // True describes the error, not the toast: it is returned even when there is no context to
    // show the warning.
    return true;
}

void customerGroupsShowFailure(PageContext* context, const std::optional<QString>& message, const std::exception_ptr& error)
{
    // The message is tested first, so a failure without one shows nothing, not even the
    // unavailable warning. The last test has a side effect: it shows that warning itself, and its
    // true result then suppresses the error toast.
    if (message && context && !customerGroupsWarnUnavailable(error, context))
        context->toast(*message, ZvToasts::Error);
}

QString customerGroupDescriptionCell(const std::optional<QString>& description)
{
    const QString text = description.value_or(QString()).trimmed();
    if (text.isEmpty())
        return u"-"_s;
    if (text.size() <= kDescriptionCut)
        return text;
    // The dots come on top of the limit: 50 characters pass unchanged, while 51 give 50 plus
    // "...", 53 in all.
    return text.left(kDescriptionCut) + u"..."_s;
}

QString customerGroupMemberMeta(const CustomerGroupMember& member, bool withCode)
{
    QStringList parts;
    // Pointers avoid copying the optionals, and a null one stands for the code that was not asked
    // for. With company "Boulangerie", a blank e-mail and code "C12", the result is "Boulangerie ·
    // C12". Blankness is tested on trimmed text, but the value is added untrimmed.
    for (const std::optional<QString>* value : { &member.company, &member.email, withCode ? &member.code : nullptr }) {
        if (value && *value && !(*value)->trimmed().isEmpty())
            parts.append(**value);
    }
    return parts.join(u" · "_s);
}

QString customerGroupMemberInitials(const QString& name)
{
    QString shown = name.trimmed();
    if (shown.isEmpty())
        shown = u"C"_s;
    // Takes the first two characters of the whole name, not one per word: "marie claire" gives
    // "MA".
    return shown.left(2).toUpper();
}

const QList<CustomerGroupSwatch>& customerGroupColors()
{
    static const QList<CustomerGroupSwatch> colors {
        { u"#6366f1"_s, u"Indigo"_s },
        { u"#8b5cf6"_s, u"Violet"_s },
        { u"#ec4899"_s, u"Rose"_s },
        { u"#ef4444"_s, u"Rouge"_s },
        { u"#f97316"_s, u"Orange"_s },
        { u"#eab308"_s, u"Jaune"_s },
        { u"#22c55e"_s, u"Vert"_s },
        { u"#14b8a6"_s, u"Turquoise"_s },
        { u"#06b6d4"_s, u"Cyan"_s },
        { u"#3b82f6"_s, u"Bleu"_s },
        { u"#6b7280"_s, u"Gris"_s },
        { u"#1e293b"_s, u"Ardoise"_s },
    };
    return colors;
}

QVariantList CustomerGroupsUi::palette() const
{
    QVariantList out;
    for (const CustomerGroupSwatch& swatch : customerGroupColors())
        out.append(QVariant::fromValue(swatch));
    return out;
}

QVariant CustomerGroupsUi::icon(const QString& iconClass)
{
    return QVariant::fromValue(customerGroupIcon(iconClass));
}

QString CustomerGroupsUi::descriptionCell(const QVariant& description)
{
    if (!description.isValid() || description.isNull())
        return customerGroupDescriptionCell(std::nullopt);
    return customerGroupDescriptionCell(description.toString());
}

QString CustomerGroupsUi::memberMeta(const QVariant& member, bool withCode)
{
    // Without this test, value() would return a default-constructed member for an unsuitable
    // variant, and its line would be built as if it were real.
    if (!member.canConvert<CustomerGroupMember>())
        return QString();
    return customerGroupMemberMeta(member.value<CustomerGroupMember>(), withCode);
}

QString CustomerGroupsUi::avatarUrl(const QVariant& path)
{
    if (!path.isValid() || path.isNull())
        return QString();
    return opsAbsUrl(path.toString()).value_or(QString());
}

QString CustomerGroupsUi::webPage()
{
    return ShellLinks::webPageUrl(ShellLinks::webBaseUrl(), u"/customer-groups"_s).toString();
}

#include "moc_customer_groups_ui.cpp"
