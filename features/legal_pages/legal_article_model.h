#pragma once

#include "legal_html_node.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

/** One listed heading of a legal document: its label, its number ("2", "2.1"), its level (2 or 3) and its layout key. */
struct LegalTocEntry {
    Q_GADGET
    QML_VALUE_TYPE(legalTocEntry)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(QString key MEMBER key)

public:
    QString label;
    QString number;
    int level = 2;
    QString key;

    friend bool operator==(const LegalTocEntry&, const LegalTocEntry&) = default;
};

/**
 * A parsed legal document: its tree with nested headings repaired, its numbered table of contents
 * with a layout key per listed heading, and its word count. Immutable once built.
 */
class LegalArticleModel {
public:
    [[nodiscard]] static std::shared_ptr<const LegalArticleModel> parse(const QString& html);

    [[nodiscard]] const QString& html() const { return m_html; }
    [[nodiscard]] const LegalHtmlNode& root() const { return *m_root; }
    [[nodiscard]] const QList<LegalTocEntry>& toc() const { return m_toc; }
    [[nodiscard]] int wordCount() const { return m_wordCount; }
    /** The reading time: words / 200, rounded, between 1 and 999 minutes. */
    [[nodiscard]] int readingMinutes() const;
    /** The layout key of a listed heading; nothing for any other node. */
    [[nodiscard]] std::optional<QString> keyFor(const LegalHtmlNode* node) const;

    /** Lifts headings nested in headings up into the parent, in place. */
    static void unnestHeadings(LegalHtmlNode& node);
    /** A heading's text without its section-number badge, white space collapsed. */
    [[nodiscard]] static QString label(const LegalHtmlNode& heading);

private:
    QString m_html;
    std::unique_ptr<LegalHtmlNode> m_root;
    QList<LegalTocEntry> m_toc;
    QHash<const LegalHtmlNode*, QString> m_keys;
    int m_wordCount = 0;
};
