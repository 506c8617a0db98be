#pragma once

#include <QList>
#include <QString>

#include <utility>

/** The expected shape of the national part of a European VAT number (the part behind the two-letter prefix). */
struct VatFormat {
    QString pattern; // regular expression of the whole national part
    QString example; // placeholder of the input: "9" a digit, "X" a letter or digit
    bool letters = false; // when false, everything but digits is removed from what is typed

    /** Whether the whole text has the shape (case-sensitive). */
    [[nodiscard]] bool matches(const QString& text) const;
    /** The typed text as the input keeps it: digits only when the number has no letters. */
    [[nodiscard]] QString strip(const QString& typed) const;
};

/** The VAT number shapes by country prefix, in the order the country choices list them. */
extern const QList<std::pair<QString, VatFormat>> kVatFormats;

/** The shape of a country prefix ("BE"), or null when the prefix has none. */
[[nodiscard]] const VatFormat* vatFormatFor(QStringView prefix);
