#pragma once

#include <QString>

/** A street, postcode and city read from a VIES answer. */
struct ViesAddress {
    QString street;
    QString postcode;
    QString city;
};

namespace QuizVat {
/** The longest length a format's pattern allows: the largest whole number written in it ("\d{9,12}" gives 12); 0 without any. */
[[nodiscard]] int completeLength(const QString& pattern);
/** What is typed in the VAT field as the questionnaire keeps it for a VAT country: letters and digits, upper case, without the country prefix. */
[[nodiscard]] QString normalize(const QString& typed, const QString& countryCode);
/**
 * The address of VIES's "address" text: a street line and a "postcode city" line, or all three on
 * one line; `fallback` when the text holds nothing.
 */
[[nodiscard]] ViesAddress parseAddressText(const QString& text, const ViesAddress& fallback);
}
