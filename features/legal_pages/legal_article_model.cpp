/*
 * Parses legal HTML into a tree and derives from it a numbered table of contents, a layout key per
 * listed heading and a word count. The tree is repaired first, then its h2 and h3 headings are
 * collected in document order, numbered and keyed by node address. Those addresses stay valid
 * because the finished model is handed out as const and owns its tree.
 */
#include "legal_article_model.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool isHeading(const LegalHtmlNode& node)
{
    const QString& t = node.tag;
    // The digit test keeps other two-letter tags such as hr out.
    return node.isElement() && t.size() == 2 && t[0] == u'h' && t[1] >= u'1' && t[1] <= u'6';
}

void collectHeadings(const LegalHtmlNode& node, std::vector<LegalHtmlNode*>& out)
{
    for (const auto& child : node.children) {
        if (child->isText())
            continue;
        if (child->tag == u"h2" || child->tag == u"h3") {
            out.push_back(child.get());
            continue;
        }
        // Other heading levels are neither listed nor searched, so nothing inside them reaches the
        // contents.
        if (isHeading(*child))
            continue;
        collectHeadings(*child, out);
    }
}

bool hasClass(const LegalHtmlNode& node, QStringView name)
{
    const auto cls = node.attributes.find(u"class");
    // Whole names are compared, so "section-number" does not pass for "section-num".
    return cls && cls->split(u' ').contains(name);
}

void appendLabelText(const LegalHtmlNode& node, QString& out)
{
    for (const auto& child : node.children) {
        if (child->isText())
            out += *child->text;
        else if (!hasClass(*child, u"section-num"))
            appendLabelText(*child, out);
    }
}

} // namespace

void LegalArticleModel::unnestHeadings(LegalHtmlNode& node)
{
    auto& children = node.children;
    for (size_t i = 0; i < children.size();) {
        LegalHtmlNode& child = *children[i];
        if (child.isText()) {
            ++i;
            continue;
        }
        if (!isHeading(child)) {
            unnestHeadings(child);
            ++i;
            continue;
        }
        // Child headings are moved out before the erase below destroys their parent; the emptied
        // pointers left behind go with it.
        std::vector<std::unique_ptr<LegalHtmlNode>> lifted;
        for (auto& grandChild : child.children) {
            if (isHeading(*grandChild))
                lifted.push_back(std::move(grandChild));
        }
        if (lifted.empty()) {
            // No heading directly below, but one may sit deeper, for instance inside a span, so
            // the search goes on.
            unnestHeadings(child);
            ++i;
            continue;
        }
        // The heading gives way to its child headings; they are examined in turn from here.
        children.erase(children.begin() + qsizetype(i));
        // The index stays put, so the lifted headings are examined next. Each round removes one
        // node, which makes the loop end.
        children.insert(children.begin() + qsizetype(i), std::make_move_iterator(lifted.begin()), std::make_move_iterator(lifted.end()));
    }
}

QString LegalArticleModel::label(const LegalHtmlNode& heading)
{
    QString text;
    // The badge is skipped with all it contains: a "section-num" span with 3, followed by " Data",
    // gives "Data".
    appendLabelText(heading, text);
    return text.simplified();
}

std::shared_ptr<const LegalArticleModel> LegalArticleModel::parse(const QString& html)
{
    auto model = std::make_shared<LegalArticleModel>();
    model->m_html = html;
    model->m_root = parseLegalHtml(html);
    // Has to precede the collection, since it erases nodes to which the collected pointers could
    // refer.
    unnestHeadings(*model->m_root);

    std::vector<LegalHtmlNode*> headings;
    collectHeadings(*model->m_root, headings);
    // The first h2 has no section above it to be set apart from. The resets go in front of its own
    // style text, so the document's own declarations, read later, still win.
    const auto firstH2 = std::find_if(headings.begin(), headings.end(), [](const LegalHtmlNode* h) { return h->tag == u"h2"; });
    const bool hasSections = firstH2 != headings.end();
    if (hasSections)
        (*firstH2)->attributes.insert(u"style"_s, u"margin-top:0;border-top:none;padding-top:0;"_s + (*firstH2)->attributes.value(u"style"));

    int section = 0;
    int subSection = 0;
    for (const LegalHtmlNode* heading : headings) {
        const QString text = label(*heading);
        // Skipped before the counters move, so an empty heading leaves no gap in the numbers.
        if (text.isEmpty())
            continue;
        LegalTocEntry entry;
        entry.label = text;
        entry.key = u"legal-"_s + QString::number(model->m_toc.size());
        // The sequence h2, h3, h3, h2 gives 1, 1.1, 1.2, 2. In a document without any h2, the h3
        // headings become the sections 1, 2, 3 at level 2.
        if (heading->tag == u"h2" || !hasSections) {
            ++section;
            subSection = 0;
            entry.number = QString::number(section);
            entry.level = 2;
        } else {
            ++subSection;
            entry.number = QString::number(section) + u'.' + QString::number(subSection);
            entry.level = 3;
        }
        model->m_keys.insert(heading, entry.key);
        model->m_toc.append(entry);
    }

    static const QRegularExpression spaces(u"\\s+"_s);
    const QString all = model->m_root->textContent().trimmed();
    // Empty parts are dropped, so a document without text counts 0 words rather than 1.
    model->m_wordCount = int(all.split(spaces, Qt::SkipEmptyParts).size());
    return model;
}

int LegalArticleModel::readingMinutes() const
{
    // 299 words give 1.495 and so 1 minute, 300 give 1.5 and so 2; an empty document is raised to
    // 1.
    const double minutes = std::round(m_wordCount / 200.0);
    return std::clamp(int(minutes), 1, 999);
}

std::optional<QString> LegalArticleModel::keyFor(const LegalHtmlNode* node) const
{
    // Nodes are matched by address, so an equal heading from another parse finds no key.
    const auto it = m_keys.constFind(node);
    if (it == m_keys.cend())
        return std::nullopt;
    return it.value();
}

#include "moc_legal_article_model.cpp"
