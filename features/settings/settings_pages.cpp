// The company settings: its route in the page table, with its title; the route's "section" names the section to open.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"
#include "smtp/peppol_participant_lookup.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_settings(PageRegistry& registry)
{
    // The enterprise section's Peppol card asks the network live; each check makes its own lookup.
    PeppolNetworkLookup::setFactory([] { return std::make_unique<PeppolParticipantLookup>(); });
    using namespace PageArguments;
    registry.addPage(u"/settings/shop/edit"_s, u"Paramètres de l'entreprise"_s, { text(u"section"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Settings/ShopSettingsPage.qml"_s), { { u"section"_s, arguments.value(u"section"_s).toString() } }, {} };
    });
}
