/*
 * Decides the VAT regime from a selected reason, a country code or a VAT number. A VAT number is
 * first reduced to its two-letter prefix, which then goes through the same country test as a bare
 * code. The functions keep no state, so they can be called in any order.
 */
#include "document_vat_regime.h"
#include "core/text_input.h"

#include "core/i18n.h"
#include "data/models/vat_reason.h"

#include <array>

using namespace Qt::StringLiterals;

namespace DocumentVatRegime {

bool isZeroVat(const std::optional<VatReason>& reason)
{
    return reason && !reason->taxIncluded;
}

QString vatCountry(QStringView vatText)
{
    // "fr 12.345" becomes "FR12345" and gives "FR", while "0123" starts with digits and gives an
    // empty text, which isIntracomCountry refuses.
    QString cleaned = TextInput::withoutWhiteSpace(vatText).toUpper();
    cleaned.remove(u'.');
    if (cleaned.size() >= 2 && cleaned[0].isLetter() && cleaned[1].isLetter())
        return cleaned.left(2);
    return {};
}

bool isIntracomCountry(QStringView code)
{
    // The 27 member states by ISO code, and EL, the VAT prefix (and VIES country code) of Greece.
    static constexpr std::array<const char16_t*, 28> codes { u"AT", u"BE", u"BG", u"HR", u"CY", u"CZ", u"DK", u"EE", u"FI", u"FR", u"DE", u"GR", u"EL", u"HU",
        u"IE", u"IT", u"LV", u"LT", u"LU", u"MT", u"NL", u"PL", u"PT", u"RO", u"SK", u"SI", u"ES", u"SE" };
    const QString upper = code.toString().trimmed().toUpper();
    // BE is in the list too, so it must be refused before the search.
    if (upper.isEmpty() || upper == "BE"_L1)
        return false;
    return std::any_of(codes.begin(), codes.end(), [&](const char16_t* c) { return upper == QStringView(c); });
}

bool isIntracomVatNumber(QStringView vatText)
{
    return isIntracomCountry(vatCountry(vatText));
}

QString inheritedHint(bool purchase)
{
    // The party word is passed as it is, in every language.
    return zvTr(u"Hérité du {client} par défaut, modifiable par document."_s, { { u"client"_s, purchase ? u"fournisseur"_s : u"client"_s } });
}

}

#include "moc_document_vat_regime.cpp"
