// The legal pages: their routes in the page table, and the public pages under their localised slugs, each bare and behind a
// language code. Every location of the signed-in shell also passes by the legal terms gate.
#include "app/router/page_registry.h"
#include "legal_acceptance_gate.h"

using namespace Qt::StringLiterals;

namespace LegalPages {

/** The viewer of one legal document. */
PageSpec show(const QString& slug)
{
    return { QUrl(u"qrc:/Orvantis/LegalPages/LegalPage.qml"_s), { { u"slug"_s, slug } }, {} };
}

}

void registerPages_legal_pages(PageRegistry& registry)
{
    const auto page = [](const QString& slug) { return [slug](const QVariantMap&) { return LegalPages::show(slug); }; };
    registry.addPage(u"/app/legal/terms_of_service"_s, u"Conditions générales"_s, {}, page(u"terms_of_service"_s));
    registry.addPage(u"/app/legal/terms_of_sale"_s, u"Conditions générales de vente"_s, {}, page(u"terms_of_sale"_s));
    registry.addPage(u"/app/legal/legal_mentions"_s, u"Mentions légales"_s, {}, page(u"legal_mentions"_s));
    registry.addPage(u"/app/legal/cookie_policy"_s, u"Politique de confidentialité"_s, {}, page(u"cookie_policy"_s));

    const struct {
        QString title;
        QString target;
        QStringList slugs;
    } localised[] = {
        { u"Conditions générales"_s, u"/app/legal/terms_of_service"_s, { u"conditions-generales"_s, u"terms-and-conditions"_s, u"algemene-voorwaarden"_s } },
        { u"Politique de confidentialité"_s, u"/app/legal/cookie_policy"_s, { u"politique-confidentialite"_s, u"privacy-policy"_s, u"privacybeleid"_s } },
    };
    for (const auto& group : localised) {
        for (const QString& slug : group.slugs) {
            registry.addAlias(u"/"_s + slug, group.title, group.target);
            for (const QString& code : { u"fr"_s, u"en"_s, u"nl"_s, u"de"_s })
                registry.addAlias(u"/"_s + code + u'/' + slug, group.title, group.target);
        }
    }

    registry.addShellHook([](const QString& location, const ShellHookServices& services) {
        LegalAcceptanceGate* gate = LegalAcceptanceGate::instance();
        gate->attach(&services.context, services.demo);
        gate->maybePrompt(location);
    });
}
