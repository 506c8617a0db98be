#pragma once

#include <QString>
#include <QStringView>

/**
 * What the user's input is cleaned of before it is read as a code (an IBAN, a VAT or phone number, an amount): white
 * space in Unicode's sense, so that text pasted from elsewhere (no-break and narrow no-break spaces, tabs, line breaks
 * in a copied cell) reads as what it shows.
 */
namespace TextInput {
/** The text without any white space (QChar::isSpace: Unicode's, the no-break spaces included). */
[[nodiscard]] QString withoutWhiteSpace(QStringView text);
}
