#pragma once

#include <QString>

#include <optional>

/** A Belgian bank as the client's own table of bank codes names it. */
struct IbanBankMatch {
    QString bic;
    QString name; // as the bank writes it
    std::optional<QString> iconSlug; // file name stem of its icon on the web front end

    /** The web front end's white icon of the bank: "<webBaseUrl>/storage/banks/icons/<slug>_white.png"; absent without a slug. */
    [[nodiscard]] std::optional<QString> whiteIconUrl(const QString& webBaseUrl) const;

    friend bool operator==(const IbanBankMatch&, const IbanBankMatch&) = default;
};

/**
 * The bank of a Belgian IBAN from the three-digit bank code that follows "BE" and the two check
 * digits. Spaces, dashes and every other character that is not a letter or a digit are ignored,
 * letters are taken in upper case. Absent for a foreign IBAN, a text too short to carry a code,
 * a code that is not a number and a code that no bank of the table holds.
 */
[[nodiscard]] std::optional<IbanBankMatch> belgianBankForIban(const QString& iban);

/** Whether two BICs name the same institution: their first four letters, in upper case. False when the first is absent or either is shorter than 4. */
[[nodiscard]] bool sameBicInstitution(const std::optional<QString>& first, const std::optional<QString>& second);
