#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/** One state of the terms' source field: its text and selection (a caret when start equals end). */
struct LegalSourceEdit {
    QString text;
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const LegalSourceEdit&, const LegalSourceEdit&) = default;
};

/**
 * The formatting commands of the terms editor, applied to the HTML source: each wraps the selected source text in
 * tags or replaces it. A selection without a valid start or end (negative) counts as a caret at the end of the
 * text; an unknown command, or "outdent" on anything but one block quotation, gives the source back unchanged.
 */
[[nodiscard]] LegalSourceEdit legalWrapSource(const LegalSourceEdit& source, const QString& command, const QString& value = QString());

/** The label of a font size of the size menu (1 "8px" … 7 "36px"); empty outside 1 to 7. */
[[nodiscard]] QString legalFontSizeLabel(int size);
/** The labels of the size menu, in size order. */
[[nodiscard]] QStringList legalFontSizeLabels();
/** The swatches of the colour panel, as written. */
[[nodiscard]] QStringList legalColorSwatches();
/** The colour a typed hexadecimal text stands for ("#" added, 3 or 6 digits, lower case), or nothing. */
[[nodiscard]] std::optional<QString> legalPickedHex(const QString& typed);
/** A file size as the upload form writes it: "900 B", "1.5 KB", "2.00 MB", always with a point. */
[[nodiscard]] QString legalFileSizeText(qint64 bytes);
