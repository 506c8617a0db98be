#pragma once

#include "legal_html_node.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

/** CSS declarations in the order written: trimmed lower-case names, trimmed values without importance markers. */
class LegalCssDeclarations {
public:
    [[nodiscard]] bool contains(QStringView name) const;
    [[nodiscard]] std::optional<QString> find(QStringView name) const;
    /** Writes a value; a name already present keeps its position. Empty names and values are not stored. */
    void insert(const QString& name, const QString& value);
    /** Writes every declaration of the other map over this one. */
    void merge(const LegalCssDeclarations& other);
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
    [[nodiscard]] const QList<std::pair<QString, QString>>& entries() const { return m_entries; }

private:
    QList<std::pair<QString, QString>> m_entries;
};

/** What the caller of the legal HTML layout gives it: tag and class styles, whether links are active, and the block keys. */
struct LegalHtmlRenderOptions {
    /** Declarations per tag; a tag listed here loses its built-in default. */
    QHash<QString, QString> tagStyles;
    /** Declarations per class name. */
    QHash<QString, QString> classStyles;
    /** Set by the legal pages; the layout does not read it. */
    bool legalPages = false;
    /** Whether tapped links are handed to a link handler (links are otherwise plain text). */
    bool linkHandler = false;
    /** A key for a block element that screens scroll to, or nothing. */
    std::function<std::optional<QString>(const LegalHtmlNode&)> blockKey;
};

enum class LegalTextAlign { Left, Right, Center, Justify };

/** The inherited text style: sizes in logical pixels, colours in ARGB. */
struct LegalTextStyle {
    std::optional<qreal> fontSize;
    std::optional<quint32> color;
    int weight = 400;
    bool italic = false;
    QString family;
    QStringList fallbacks;
    bool underline = false;
    bool lineThrough = false;
    bool overline = false;
    std::optional<quint32> decorationColor;
    /** A factor of the font size. */
    std::optional<qreal> lineHeight;
    std::optional<qreal> letterSpacing;
    std::optional<quint32> background;

    [[nodiscard]] qreal size() const { return fontSize.value_or(16); }
    friend bool operator==(const LegalTextStyle&, const LegalTextStyle&) = default;
};

/** The text context handed from parent to child: style, alignment, white-space flag, text transform. */
struct LegalTextContext {
    LegalTextStyle style;
    LegalTextAlign align = LegalTextAlign::Left;
    bool preserveWhitespace = false;
    std::optional<QString> transform;
};

struct LegalEdgeInsets {
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;
    [[nodiscard]] bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

/** One side of a border: visible with a colour and a width, or no border. */
struct LegalBorderSide {
    bool visible = false;
    quint32 color = 0;
    qreal width = 0;
    friend bool operator==(const LegalBorderSide&, const LegalBorderSide&) = default;
};

struct LegalBoxShadow {
    quint32 color = 0x33000000;
    qreal dx = 0;
    qreal dy = 0;
    qreal blur = 0;
    qreal spread = 0;
};

struct LegalGradient {
    bool radial = false;
    /** Box-relative begin and end points, (-1, -1) the top left corner. */
    qreal beginX = 0;
    qreal beginY = -1;
    qreal endX = 0;
    qreal endY = 1;
    QList<quint32> colors;
    /** Empty when the colours are spread evenly. */
    QList<qreal> stops;
};

/** The declarations of a text; blank text gives none. */
[[nodiscard]] LegalCssDeclarations parseCssDeclarations(const QString& text);
/** A CSS length in logical pixels, or nothing (percentages need a base). */
[[nodiscard]] std::optional<qreal> cssLength(const std::optional<QString>& value, qreal fontSize, std::optional<qreal> percentBase = std::nullopt);

/** The pieces of the style subset that the layout uses. */
namespace LegalCss {
[[nodiscard]] QStringList splitTopLevel(const QString& text, QChar separator);
[[nodiscard]] QStringList splitWords(const QString& text);
[[nodiscard]] std::optional<LegalTextAlign> align(const QString& value);
[[nodiscard]] std::optional<QString> fontFamily(const QString& value);
[[nodiscard]] int weight(const QString& value, int current);
/** An element's declarations from its defaults, the tag and class styles, its presentational attributes and its style attribute. */
[[nodiscard]] LegalCssDeclarations cssOf(const LegalHtmlNode& element, const LegalHtmlRenderOptions* options);
/** The child context; `inlineRun` also reads the text background. */
[[nodiscard]] LegalTextContext applyCss(const LegalTextContext& parent, const LegalCssDeclarations& css, bool inlineRun = false);
/** "margin" or "padding" as four non-negative lengths; sides declared "auto" are added to autoSides. */
[[nodiscard]] LegalEdgeInsets edgeInsets(const LegalCssDeclarations& css, const QString& property, qreal fontSize, QSet<QString>* autoSides = nullptr);
[[nodiscard]] std::optional<LegalBorderSide> borderSide(const std::optional<QString>& value, qreal fontSize, quint32 defaultColor);
[[nodiscard]] std::optional<quint32> colorInShorthand(const std::optional<QString>& value);
[[nodiscard]] std::optional<QList<LegalBoxShadow>> boxShadows(const std::optional<QString>& value, qreal fontSize);
[[nodiscard]] std::optional<LegalGradient> gradient(const std::optional<QString>& value);
} // namespace LegalCss
