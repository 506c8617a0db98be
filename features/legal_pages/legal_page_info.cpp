/*
 * Builds the table of legal pages afresh on each call, so titles come out in the language of that
 * moment, and answers slug lookups and public addresses from its entries.
 */
#include "legal_page_info.h"

#include "build_config.h"
#include "core/i18n.h"

using namespace Qt::StringLiterals;

QString LegalPageInfo::publicUrl(const QString& language) const
{
    const bool own = publicPaths.contains(language);
    // The folder and the path use the same code: "de" has no entry, so the terms of service end in
    // "/fr/conditions-generales".
    const QString code = own ? language : u"fr"_s;
    return QStringLiteral(ORVANTIS_SITE_BASE_URL) + u'/' + code + u'/' + publicPaths.value(code);
}

QList<LegalPageInfo> legalPages()
{
    return {
        { u"terms_of_service"_s, zvTr(u"Conditions générales"_s), 0xF56C,
            { { u"fr"_s, u"conditions-generales"_s }, { u"en"_s, u"terms-and-conditions"_s }, { u"nl"_s, u"algemene-voorwaarden"_s } } },
        { u"terms_of_sale"_s, zvTr(u"Conditions générales de vente"_s), 0xF573,
            { { u"fr"_s, u"conditions-generales-vente"_s }, { u"en"_s, u"terms-of-sale"_s }, { u"nl"_s, u"algemene-verkoopvoorwaarden"_s } } },
        { u"legal_mentions"_s, zvTr(u"Mentions légales"_s), 0xF24E,
            { { u"fr"_s, u"mentions-legales"_s }, { u"en"_s, u"legal-notice"_s }, { u"nl"_s, u"wettelijke-vermeldingen"_s } } },
        { u"cookie_policy"_s, zvTr(u"Politique de confidentialité"_s), 0xF564,
            { { u"fr"_s, u"politique-confidentialite"_s }, { u"en"_s, u"privacy-policy"_s }, { u"nl"_s, u"privacybeleid"_s } } },
    };
}

LegalPageInfo legalPageInfo(const QString& slug)
{
    const QList<LegalPageInfo> pages = legalPages();
    for (const LegalPageInfo& page : pages) {
        if (page.slug == slug)
            return page;
    }
    // An unknown or empty slug gives the terms of service; first() needs a non-empty list, which
    // the fixed table guarantees.
    return pages.first();
}
