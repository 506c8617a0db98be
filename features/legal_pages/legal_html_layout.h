#pragma once

#include "legal_css.h"

#include <QVariantMap>

/**
 * The laid-out legal document that LegalHtmlView draws: a tree of maps, each with a "kind"
 * ("stack", "paragraph", "flow", "box", "row", "column", "table", "item", "rule", "image",
 * "keyed", "empty"). Paragraph text is styled text built from escaped document text only, so a
 * QML Text item in its styled-text mode shows it without reading any of the document's markup.
 */
struct LegalHtmlLayout {
    QVariantMap root;
    /** Whether the document went past the layout's limits and its end was left out. */
    bool truncated = false;
};

/** How much text one layout shows at most; a larger document is cut and marked truncated. */
inline constexpr qsizetype kLegalLayoutMaxCharacters = 400000;
/** How many blocks one layout makes at most. */
inline constexpr qsizetype kLegalLayoutMaxBlocks = 20000;

/** Lays the parsed document out with the base text style and the render options. */
[[nodiscard]] LegalHtmlLayout buildLegalHtmlLayout(const LegalHtmlNode& root, const LegalTextStyle& base, const LegalHtmlRenderOptions& options);
/** The marker of a list item of the type ("disc", "decimal", "lower-roman"…) and number; empty for types without one. */
[[nodiscard]] QString legalHtmlListMarker(const QString& type, int number);
