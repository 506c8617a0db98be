#pragma once

#include <QString>

#include <optional>

/** The text rules of the banking settings: IBAN cleaning, grouping and checking, card brands and the card number's form. */
namespace BankingRules {

/** Every run of white space removed, the rest upper-cased. */
[[nodiscard]] QString cleanIban(const QString& text);
/** The cleaned text in groups of four separated by one blank (a last group may be shorter). */
[[nodiscard]] QString formatIban(const QString& text);
/** 15 to 34 characters once cleaned, two letters, two digits, then letters and digits, and the MOD 97-10 check gives 1. */
[[nodiscard]] bool validIban(const QString& text);
/** "•••• •••• •••• " and the last four characters of the IBAN as stored (all of it when shorter). */
[[nodiscard]] QString maskedIban(const QString& iban);

/** The digits of a text, everything else removed. */
[[nodiscard]] QString digitsOf(const QString& text);
/** The brand of a card number from its digits; none for no digits or no matching rule. */
[[nodiscard]] std::optional<QString> detectCardType(const QString& text);
/** The first 16 digits of the text in groups of four separated by one blank. */
[[nodiscard]] QString formatCardNumber(const QString& text);

} // namespace BankingRules
