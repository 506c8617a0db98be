#pragma once

#include <QList>
#include <QSharedData>
#include <QString>
#include <optional>

/**
 * The style of one character of rich text: four flags, a colour ("#" and six lower-case
 * hexadecimal digits), a font family, a size step 1..6 of the legacy size table and a link.
 * An immutable value whose fields are shared between copies, so that a run list holds one
 * pointer per character; equal styles compare equal whether they share their fields or not.
 */
class ZvRunStyle {
public:
    ZvRunStyle();

    [[nodiscard]] bool bold() const { return d->bold; }
    [[nodiscard]] bool italic() const { return d->italic; }
    [[nodiscard]] bool underline() const { return d->underline; }
    [[nodiscard]] bool strike() const { return d->strike; }
    [[nodiscard]] const std::optional<QString>& color() const { return d->color; }
    [[nodiscard]] const std::optional<QString>& fontFamily() const { return d->fontFamily; }
    /** The size step, 0 when none (the editor's base size). */
    [[nodiscard]] int fontSize() const { return d->fontSize; }
    [[nodiscard]] const std::optional<QString>& link() const { return d->link; }
    [[nodiscard]] bool isPlain() const;

    [[nodiscard]] ZvRunStyle withBold(bool on) const;
    [[nodiscard]] ZvRunStyle withItalic(bool on) const;
    [[nodiscard]] ZvRunStyle withUnderline(bool on) const;
    [[nodiscard]] ZvRunStyle withStrike(bool on) const;
    [[nodiscard]] ZvRunStyle withColor(std::optional<QString> color) const;
    [[nodiscard]] ZvRunStyle withFontFamily(std::optional<QString> family) const;
    [[nodiscard]] ZvRunStyle withFontSize(int step) const;
    [[nodiscard]] ZvRunStyle withLink(std::optional<QString> link) const;

    friend bool operator==(const ZvRunStyle& a, const ZvRunStyle& b);
    friend bool operator!=(const ZvRunStyle& a, const ZvRunStyle& b) { return !(a == b); }
    friend size_t qHash(const ZvRunStyle& style, size_t seed) noexcept { return style.hash(seed); }

private:
    [[nodiscard]] size_t hash(size_t seed) const;
    struct Data : QSharedData {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        std::optional<QString> color;
        std::optional<QString> fontFamily;
        int fontSize = 0;
        std::optional<QString> link;
    };
    explicit ZvRunStyle(Data* data);
    template <typename F> [[nodiscard]] ZvRunStyle changed(F&& change) const;
    QExplicitlySharedDataPointer<Data> d;
};

/** The style of one line: its alignment ("center", "right", "justify"…; empty for start) and its list kind ("ul", "ol" or empty). */
struct ZvParagraphStyle {
    QString align;
    QString list;

    [[nodiscard]] bool isPlain() const { return align.isEmpty() && list.isEmpty(); }
    friend bool operator==(const ZvParagraphStyle& a, const ZvParagraphStyle& b) { return a.align == b.align && a.list == b.list; }
    friend bool operator!=(const ZvParagraphStyle& a, const ZvParagraphStyle& b) { return !(a == b); }
};

/** What the reader gives: the plain text (lines separated by "\n"), one run per UTF-16 code unit and one paragraph style per line. */
struct ZvParsedRichText {
    QString text;
    QList<ZvRunStyle> runs;
    QList<ZvParagraphStyle> paragraphs;
};

/** Pixels of a size step of the legacy size table (1..6), 0 for any other step. */
[[nodiscard]] int zvRichSizePixels(int step);

/**
 * Whether a link target may be stored: a target whose scheme, read as a browser reads it (after
 * removing blanks and control characters, ignoring case), is other than http, https, mailto or
 * tel is refused; relative paths and bare host names are accepted. The target is given decoded.
 */
[[nodiscard]] bool zvIsSafeLink(const QString& target);

/** The colour as "#rrggbb" in lower case from "#rgb", "#rrggbb", "rgb(…)"/"rgba(…)" or a named colour; none for anything else. */
[[nodiscard]] std::optional<QString> zvNormalizeRichColor(const QString& value);

/** Decodes the character references of the dialect in one pass (an escaped reference is decoded once). */
[[nodiscard]] QString zvDecodeRichEntities(const QString& text);

/** Reads the kit's HTML dialect (and the HTML of the wider world, leniently) into text, runs and paragraphs. */
[[nodiscard]] ZvParsedRichText zvParseRichHtml(const QString& html);

/** Writes text, runs and paragraphs as the kit's HTML dialect; "" when the trimmed text is empty. */
[[nodiscard]] QString zvRichTextToHtml(const QString& text, const QList<ZvRunStyle>& runs, const QList<ZvParagraphStyle>& paragraphs);

/** The plain text of HTML in the dialect, without the list markers, trimmed. */
[[nodiscard]] QString zvHtmlToPlainText(const QString& html);

/** Length of the list marker ("• " or digits, ". ") at `from` in `text`, 0 when there is none. */
[[nodiscard]] int zvRichMarkerLength(const QString& text, int from);
