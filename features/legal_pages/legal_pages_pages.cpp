// The legal pages: their routes in the page table, and the public pages under their localised slugs, each bare and behind a
// language code. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_legal_pages(PageRegistry& registry)
{
    registry.addPage(u"/app/legal/terms_of_service"_s, u"Conditions générales"_s);
    registry.addPage(u"/app/legal/terms_of_sale"_s, u"Conditions générales de vente"_s);
    registry.addPage(u"/app/legal/legal_mentions"_s, u"Mentions légales"_s);
    registry.addPage(u"/app/legal/cookie_policy"_s, u"Politique de confidentialité"_s);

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
}
