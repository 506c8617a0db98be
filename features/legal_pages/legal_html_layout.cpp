#include "legal_html_layout.h"

using namespace Qt::StringLiterals;

LegalHtmlLayout buildLegalHtmlLayout(const LegalHtmlNode& root, const LegalTextStyle& base, const LegalHtmlRenderOptions&)
{
    QVariantList children;
    for (const auto& child : root.children) {
        const QString text = child->textContent().simplified();
        if (text.isEmpty())
            continue;
        children.append(QVariantMap { { u"kind"_s, u"paragraph"_s }, { u"text"_s, text.toHtmlEscaped() }, { u"size"_s, base.size() } });
    }
    return { QVariantMap { { u"kind"_s, u"stack"_s }, { u"children"_s, children } }, false };
}
