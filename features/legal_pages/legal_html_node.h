#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

/** An element's attributes in the order they were first written: lower-case names, decoded values. */
class LegalHtmlAttributes {
public:
    [[nodiscard]] bool contains(QStringView name) const;
    /** The value, or the empty text when the attribute is absent. */
    [[nodiscard]] QString value(QStringView name) const;
    [[nodiscard]] std::optional<QString> find(QStringView name) const;
    /** Writes the value; a name already present keeps its position. */
    void insert(const QString& name, const QString& value);
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] const QList<std::pair<QString, QString>>& entries() const { return m_entries; }

private:
    QList<std::pair<QString, QString>> m_entries;
    QHash<QString, qsizetype> m_index; // name -> its entry: a tag of thousands of attributes is read in linear time
};

/**
 * One node of a parsed legal HTML text: "#root", "#text" or an element with its lower-case tag.
 * Nodes are identities (screens key their scroll targets on them); the tree owns its children.
 */
struct LegalHtmlNode {
    QString tag;
    LegalHtmlAttributes attributes;
    std::optional<QString> text;
    std::vector<std::unique_ptr<LegalHtmlNode>> children;

    static std::unique_ptr<LegalHtmlNode> element(QString tag, LegalHtmlAttributes attributes = {});
    static std::unique_ptr<LegalHtmlNode> textNode(QString text);

    [[nodiscard]] bool isText() const { return text.has_value(); }
    [[nodiscard]] bool isElement() const { return !text.has_value(); }
    /** The text of a text node, else the concatenation of the children's text content. */
    [[nodiscard]] QString textContent() const;
    /** Appends the node and returns it. */
    LegalHtmlNode* append(std::unique_ptr<LegalHtmlNode> child);
};

/** How deep the parser nests elements: deeper start tags make no element, their content joins the deepest one. */
inline constexpr int kLegalHtmlMaxDepth = 64;

/** The tree of an HTML text under a "#root" node. Never fails: any text gives a tree. */
[[nodiscard]] std::unique_ptr<LegalHtmlNode> parseLegalHtml(QStringView html);
/** The text with its character references (named, decimal, hexadecimal, closed by ";") replaced. */
[[nodiscard]] QString decodeHtmlEntities(const QString& text);
/** The attribute part of a start tag as a map of lower-case names to decoded values. */
[[nodiscard]] LegalHtmlAttributes parseLegalHtmlAttributes(QStringView attributePart);
/** A CSS colour as ARGB, or nothing when absent, empty, a keyword without a colour, or unreadable. */
[[nodiscard]] std::optional<quint32> cssColor(const std::optional<QString>& value);
[[nodiscard]] inline std::optional<quint32> cssColor(const QString& value)
{
    return cssColor(std::optional<QString>(value));
}
/** Whether the HTML text shows nothing (no text once tags are gone, no image and no rule). */
[[nodiscard]] bool legalHtmlIsEmpty(const QString& html);
