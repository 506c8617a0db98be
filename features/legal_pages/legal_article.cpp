/*
 * Turns a legal document's HTML and a theme into a table of contents and a map of laid-out blocks
 * for QML. New text is parsed into an immutable model, and relayout() then lays out that model's
 * tree with styles built from the current theme, divider colour and link mode. Changes of theme or
 * link mode reuse the model and repeat the layout alone. The layout finds each listed heading's
 * key by its node address, so model and options must come from the same parse.
 */
#include "legal_article.h"

#include "core/platform/url_opener.h"
#include "legal_html_layout.h"
#include "ui/theme/zv_text.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString hex(const QColor& color)
{
    // Alpha is dropped and each channel padded to two digits: 0xFF1C2944 becomes "#1c2944".
    return u"#"_s + QString::asprintf("%02x%02x%02x", color.red(), color.green(), color.blue());
}

// The base style of the legal pages: the kit's sans at 14 px, line height 1.75.
LegalTextStyle articleTextStyle(bool dark)
{
    // Dark mode takes the light grey and light mode the dark one; at 14 px the factor 1.75 makes
    // lines of 24.5 px.
    const ZvTextStyle kit = ZvText::sans(QColor::fromRgba(dark ? 0xFFD1D5DB : 0xFF374151), 14, -1, 1.75);
    LegalTextStyle style;
    style.fontSize = kit.size;
    style.color = kit.color.rgba();
    style.weight = kit.weight;
    style.family = kit.family;
    style.fallbacks = kit.fallbacks;
    style.lineHeight = 1.75;
    return style;
}

// The tag and class styles of the legal pages, in the theme's colours.
LegalHtmlRenderOptions articleOptions(bool dark, const QColor& divider, bool links, const LegalArticleModel& model)
{
    // Colours shared by several rules: t for main headings, s for h3 and h4, b for the rule above
    // an h2. The divider passed in is used in dark mode alone, which is why setDividerColor skips
    // the layout in light mode.
    const QString t = dark ? u"#f3f4f6"_s : u"#111827"_s;
    const QString s = dark ? u"#e5e7eb"_s : u"#1f2937"_s;
    const QString b = dark ? hex(divider) : u"#f3f4f6"_s;
    // The light value comes first, the dark one second; swapped arguments would still compile.
    auto pick = [dark](const char16_t* light, const char16_t* darkValue) { return QString::fromUtf16(dark ? darkValue : light); };

    LegalHtmlRenderOptions options;
    options.legalPages = true;
    options.linkHandler = links;
    // A tag listed here loses its built-in defaults in LegalCss::cssOf, so each entry must be
    // complete: h2 no longer starts from 30px but gets 1.05rem, which is 16.8 px.
    options.tagStyles = {
        { u"h1"_s, u"font-size:1.25rem;font-weight:700;color:"_s + t + u";margin:0 0 .75rem;line-height:1.4"_s },
        { u"h2"_s,
            u"display:flex;align-items:center;gap:.6rem;font-size:1.05rem;font-weight:700;color:"_s + t
                + u";margin:2.5rem 0 .5rem;padding-top:2rem;border-top:1px solid "_s + b + u";line-height:1.45"_s },
        { u"h3"_s, u"font-size:.9rem;font-weight:600;color:"_s + s + u";margin:1.2rem 0 .35rem;line-height:1.5"_s },
        { u"h4"_s, u"font-size:.875rem;font-weight:600;color:"_s + s + u";margin:1rem 0 .3rem;line-height:1.5"_s },
        { u"p"_s, u"margin:.6rem 0"_s },
        { u"ul"_s, u"padding-left:1.4rem;margin:.6rem 0;list-style-type:disc"_s },
        { u"ol"_s, u"padding-left:1.4rem;margin:.6rem 0;list-style-type:decimal"_s },
        { u"li"_s, u"margin:.25rem 0"_s },
        { u"strong"_s, u"font-weight:700;color:"_s + pick(u"#111827", u"#f9fafb") },
        { u"b"_s, u"font-weight:700;color:"_s + pick(u"#111827", u"#f9fafb") },
        { u"a"_s, u"color:"_s + pick(u"#6d28d9", u"#a78bfa") + u";text-decoration:underline"_s },
    };
    // Class styles are merged before tag styles, so on the same property the tag wins: a link with
    // text-gray-500 keeps the link colour. Different property names coexist: a p with mt-4 holds
    // margin:.6rem 0 and margin-top:1rem, and edgeInsets lets the longhand give 16 px.
    options.classStyles = {
        { u"section-num"_s,
            u"display:inline-flex;align-items:center;justify-content:center;min-width:1.65rem;height:1.65rem;background:"_s
                + pick(u"#ede9fe", u"rgba(124,58,237,.28)") + u";color:"_s + pick(u"#7c3aed", u"#c4b5fd")
                + u";border-radius:.4rem;font-size:.72rem;font-weight:800;line-height:1"_s },
        { u"highlight-box"_s,
            u"background:"_s + pick(u"#faf5ff", u"rgba(124,58,237,.14)") + u";border-left:3px solid "_s + pick(u"#7c3aed", u"#8b5cf6")
                + u";padding:.875rem 1.1rem;border-radius:0 .5rem .5rem 0;margin:1rem 0;font-size:.875rem"_s },
        { u"warning-box"_s,
            u"background:"_s + pick(u"#fffbeb", u"rgba(245,158,11,.14)")
                + u";border-left:3px solid #f59e0b;padding:.875rem 1.1rem;border-radius:0 .5rem .5rem 0;margin:1rem 0;font-size:.875rem"_s },
        { u"text-gray-500"_s, u"color:"_s + pick(u"#6b7280", u"#9ca3af") },
        { u"text-gray-700"_s, u"color:"_s + pick(u"#374151", u"#d1d5db") },
        { u"text-gray-900"_s, u"color:"_s + t },
        { u"text-indigo-600"_s, u"color:"_s + pick(u"#4f46e5", u"#a5b4fc") },
        { u"text-sm"_s, u"font-size:.875rem"_s },
        { u"text-xl"_s, u"font-size:1.25rem"_s },
        { u"text-2xl"_s, u"font-size:1.5rem"_s },
        { u"text-3xl"_s, u"font-size:1.875rem"_s },
        { u"font-semibold"_s, u"font-weight:600"_s },
        { u"font-bold"_s, u"font-weight:700"_s },
        { u"underline"_s, u"text-decoration:underline"_s },
        { u"list-disc"_s, u"list-style-type:disc"_s },
        { u"list-decimal"_s, u"list-style-type:decimal"_s },
        { u"mt-4"_s, u"margin-top:1rem"_s },
        { u"mt-6"_s, u"margin-top:1.5rem"_s },
    };
    // The model is captured by reference, so these options must not outlive it.
    options.blockKey = [&model](const LegalHtmlNode& node) { return model.keyFor(&node); };
    return options;
}

} // namespace

// An empty text is parsed at once because the accessors dereference m_model without a test; it
// must never be null.
LegalArticle::LegalArticle(QObject* parent)
    : QObject(parent)
    , m_dividerColor(QColor::fromRgba(0xFF1C2944))
    , m_model(LegalArticleModel::parse(QString()))
{
    relayout();
}

void LegalArticle::setHtml(const QString& html)
{
    if (html == m_html)
        return;
    m_html = html;
    m_model = LegalArticleModel::parse(html);
    // The toc pointer is a constant property, so its rows are exchanged in place rather than the
    // model object.
    m_toc->replaceWith(m_model->toc());
    Q_EMIT htmlChanged();
    // Word count and contents already belong to the new text here, while the layout is still the
    // previous one until relayout() announces its own change.
    Q_EMIT articleChanged();
    relayout();
}

void LegalArticle::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    relayout();
}

void LegalArticle::setDividerColor(const QColor& color)
{
    if (color == m_dividerColor)
        return;
    m_dividerColor = color;
    Q_EMIT dividerColorChanged();
    if (m_dark)
        relayout();
}

void LegalArticle::setLinksEnabled(bool enabled)
{
    if (enabled == m_linksEnabled)
        return;
    m_linksEnabled = enabled;
    Q_EMIT linksEnabledChanged();
    relayout();
}

void LegalArticle::relayout()
{
    // The options live no longer than this call, during which m_model keeps the referenced model
    // alive.
    const LegalHtmlRenderOptions options = articleOptions(m_dark, m_dividerColor, m_linksEnabled, *m_model);
    LegalHtmlLayout built = buildLegalHtmlLayout(m_model->root(), articleTextStyle(m_dark), options);
    m_layout = std::move(built.root);
    m_truncated = built.truncated;
    Q_EMIT layoutChanged();
}

bool LegalArticle::isOpenableLink(const QString& href)
{
    const QUrl url(href.trimmed(), QUrl::StrictMode);
    if (isWebUrl(url))
        return true;
    // An address needs a recipient: "mailto:" and "mailto:?subject=x" have an empty path and are
    // refused. The scheme is compared without regard to case.
    return url.isValid() && url.scheme().compare(u"mailto"_s, Qt::CaseInsensitive) == 0 && !url.path().trimmed().isEmpty();
}

#include "moc_legal_article.cpp"
