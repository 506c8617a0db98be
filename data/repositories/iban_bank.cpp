/*
 * Finds the bank of a Belgian IBAN without any request, from a constant table. The text is reduced
 * to letters and digits, its bank code is looked up row by row, and the row found is copied into
 * an IbanBankMatch, whose optional slug can then give an icon address. Finding nothing is an empty
 * optional, not an error. The comparison of two BICs does not use the table.
 */
#include "data/repositories/iban_bank.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Both ends are inclusive, so a single code has `from` equal to `to`. The pointers refer to string
// literals, which live as long as the program, so a row owns nothing. The table's declared size
// has to grow with each added row, or it does not compile.
struct CodeRange {
    int from;
    int to;
    const char16_t* bic;
    const char16_t* name;
    const char16_t* slug; // nullptr: no icon
};

// Belgian bank codes (the first three digits of the account number) as the banks hold them,
// searched in this order. Codes outside every range (the central bank's 100-102, 109-124 and the
// other gaps) name no bank here; the backend's own detection answers for them.
constexpr std::array<CodeRange, 31> kBelgianCodes { {
    { 0, 0, u"BPOTBEB1", u"Bpost Banque", nullptr },
    { 1, 49, u"GEBABEBB", u"BNP Paribas Fortis", u"bnp-paribas-fortis" },
    { 50, 99, u"GKCCBEBB", u"Belfius Banque", u"belfius-banque" },
    { 103, 108, u"NICABEBB", u"Crelan", u"crelan" },
    { 125, 126, u"CPHBBE75", u"CPH Bank", nullptr },
    { 132, 132, u"BNAGBEBB", u"Bank Nagelmackers", nullptr },
    { 200, 299, u"GEBABEBB", u"BNP Paribas Fortis", u"bnp-paribas-fortis" },
    { 300, 399, u"BBRUBEBB", u"ING Belgique", u"ing" },
    { 400, 499, u"KREDBEBB", u"KBC Bank", u"kbc-bank" },
    { 523, 523, u"TRIOBEBB", u"Triodos Bank Belgium", nullptr },
    { 550, 560, u"GKCCBEBB", u"Belfius Banque", u"belfius-banque" },
    { 562, 569, u"GKCCBEBB", u"Belfius Banque", u"belfius-banque" },
    { 645, 645, u"JVBABE22", u"Bank J.Van Breda & C°", nullptr },
    { 646, 647, u"BNAGBEBB", u"Bank Nagelmackers", nullptr },
    { 651, 651, u"KEYTBEBB", u"Keytrade Bank", u"keytrade-bank" },
    { 725, 727, u"KREDBEBB", u"KBC Bank", u"kbc-bank" },
    { 728, 729, u"CREGBEBB", u"CBC Banque", u"cbc-banque" },
    { 730, 731, u"KREDBEBB", u"KBC Bank", u"kbc-bank" },
    { 732, 732, u"CREGBEBB", u"CBC Banque", u"cbc-banque" },
    { 733, 741, u"KREDBEBB", u"KBC Bank", u"kbc-bank" },
    { 742, 742, u"CREGBEBB", u"CBC Banque", u"cbc-banque" },
    { 743, 749, u"KREDBEBB", u"KBC Bank", u"kbc-bank" },
    { 750, 774, u"AXABBE22", u"Axa Banque", u"axa-banque" },
    { 775, 799, u"GKCCBEBB", u"Belfius Banque", u"belfius-banque" },
    { 800, 816, u"AXABBE22", u"Axa Banque", u"axa-banque" },
    { 830, 839, u"GKCCBEBB", u"Belfius Banque", u"belfius-banque" },
    { 890, 899, u"VDSPBE91", u"vdk bank", nullptr },
    { 950, 959, u"CTBKBEBX", u"Beobank", u"beobank" },
    { 967, 967, u"TRWIBEB1", u"Wise", u"wise" },
    { 973, 973, u"ARSPBE22", u"Argenta", u"argenta" },
    { 979, 979, u"ARSPBE22", u"Argenta", u"argenta" },
} };

// Plain range tests keep out letters and digits of other scripts, which QChar's own classification
// would accept.
bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

}

std::optional<QString> IbanBankMatch::whiteIconUrl(const QString& webBaseUrl) const
{
    if (!iconSlug)
        return std::nullopt;
    QString base = webBaseUrl;
    // Removes every trailing slash, so a base written with or without them gives one slash before
    // "storage".
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u"/storage/banks/icons/"_s + *iconSlug + u"_white.png"_s;
}

std::optional<IbanBankMatch> belgianBankForIban(const QString& iban)
{
    QString compact;
    compact.reserve(iban.size());
    for (QChar c : iban) {
        if (isAsciiLetterOrDigit(c))
            compact.append(c.toUpper());
    }
    // Seven characters are the least that hold "BE", two check digits and the code. Neither the
    // check digits nor the full length is verified, so a partly typed IBAN already matches: "be00
    // 310" becomes "BE00310", its code is 310, and the row 300 to 399 answers.
    if (compact.size() <= 6 || !compact.startsWith(u"BE"_s))
        return std::nullopt;
    const QString digits = compact.mid(4, 3);
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // Leading zeros vanish in the number, which is why the table writes low codes plainly: "049"
    // becomes 49 and falls in the row 1 to 49.
    const int code = digits.toInt();
    for (const CodeRange& range : kBelgianCodes) {
        if (range.from <= code && code <= range.to) {
            IbanBankMatch match { QString::fromUtf16(range.bic), QString::fromUtf16(range.name), std::nullopt };
            // Without this test a bank that has no icon would get a present but empty slug, and
            // whiteIconUrl would build an address instead of returning nothing.
            if (range.slug)
                match.iconSlug = QString::fromUtf16(range.slug);
            return match;
        }
    }
    return std::nullopt;
}

bool sameBicInstitution(const std::optional<QString>& first, const std::optional<QString>& second)
{
    if (!first || first->size() < 4 || !second || second->size() < 4)
        return false;
    // Case and the rest of the code do not matter: "gebabebb" and "GEBAXXXX" both reduce to "GEBA"
    // and match. Two absent BICs have already been answered with false.
    return first->left(4).toUpper() == second->left(4).toUpper();
}
