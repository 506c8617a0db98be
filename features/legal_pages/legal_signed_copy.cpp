#include "legal_signed_copy.h"

#include "core/i18n.h"
#include "core/pdf_files.h"
#include "core/platform/url_opener.h"
#include "legal_html_node.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <cstring>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QUrl kSignatureResource(u"orvantis-signature:image"_s);

/** A document that loads nothing on its own: only the resources given to it (no file, no network). */
class ClosedTextDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString esc(const QString& text)
{
    return signedCopyEscape(text);
}

QString tr(const QString& text)
{
    return esc(zvTr(text));
}

QString dateText(const std::optional<QDateTime>& date, bool withTime = false)
{
    if (!date || !date->isValid())
        return u"-"_s;
    return date->toLocalTime().toString(withTime ? u"dd/MM/yyyy HH:mm"_s : u"dd/MM/yyyy"_s);
}

// The legal texts' own classes, as the signed copy's stylesheet draws them: the section number's badge
// (".section-num": min-width and height 1.65rem, background #ede9fe, text #7c3aed at .72rem weight 800, corners .4rem),
// and the highlight and warning boxes (".highlight-box", ".warning-box": their background, a 3 px left border, padding
// .875rem 1.1rem, the right corners .5rem, margins 1rem 0). Rich text has no such boxes: a box becomes a table of one
// cell, its background, border and corners painted under the text; a badge becomes an object drawn in the line. Lengths
// in the writer's pixels (96 a inch), a rem 16 of them.
constexpr qreal kRem = 16;
const QColor kBadgeBackground(0xed, 0xe9, 0xfe);
const QColor kBadgeInk(0x7c, 0x3a, 0xed);
constexpr int kBadgeObject = QTextFormat::UserObject + 1;
constexpr int kBadgeNumber = QTextFormat::UserProperty + 1;
constexpr int kBadgeGap = QTextFormat::UserProperty + 2;

struct SignedCopyBoxStyle {
    QLatin1StringView className;
    QColor background;
    QColor border;
};
const SignedCopyBoxStyle kSignedCopyBoxes[] = {
    { "highlight-box"_L1, QColor(0xfa, 0xf5, 0xff), QColor(0x7c, 0x3a, 0xed) },
    { "warning-box"_L1, QColor(0xff, 0xfb, 0xeb), QColor(0xf5, 0x9e, 0x0b) },
};

bool signedCopyHasClass(const LegalHtmlNode& node, QLatin1StringView name)
{
    const QStringList classes = node.attributes.value(u"class").split(u' ', Qt::SkipEmptyParts);
    return classes.contains(name);
}

const SignedCopyBoxStyle* signedCopyBoxOf(const LegalHtmlNode& node)
{
    static const QStringList inlineTags { u"a"_s, u"b"_s, u"code"_s, u"em"_s, u"i"_s, u"small"_s, u"span"_s, u"strong"_s, u"sub"_s, u"sup"_s, u"u"_s };
    if (!node.isElement() || inlineTags.contains(node.tag))
        return nullptr;
    for (const SignedCopyBoxStyle& box : kSignedCopyBoxes) {
        if (signedCopyHasClass(node, box.className))
            return &box;
    }
    return nullptr;
}

/** The node written back as HTML, its boxes as tables of one cell whose background names the box. */
void writeSignedCopyHtml(const LegalHtmlNode& node, QString& out)
{
    static const QStringList voidTags { u"br"_s, u"hr"_s, u"img"_s, u"meta"_s, u"link"_s, u"input"_s, u"col"_s, u"wbr"_s, u"area"_s, u"base"_s, u"source"_s };
    if (node.isText()) {
        out += signedCopyEscape(*node.text);
        return;
    }
    const auto children = [&] {
        for (const auto& child : node.children)
            writeSignedCopyHtml(*child, out);
    };
    if (node.tag == "#root"_L1) {
        children();
        return;
    }
    if (const SignedCopyBoxStyle* box = signedCopyBoxOf(node)) {
        out += u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\""_s + box->background.name() + u"\"><tr><td>"_s;
        children();
        out += u"</td></tr></table>"_s;
        return;
    }
    out += u'<' + node.tag;
    for (const auto& [name, value] : node.attributes.entries())
        out += u' ' + name + u"=\""_s + signedCopyEscape(value) + u'"';
    out += u'>';
    if (voidTags.contains(node.tag))
        return;
    children();
    out += u"</"_s + node.tag + u'>';
}

/**
 * The section number's badge: a rounded tile of its own size in the line, the number centred on it. The layout finds
 * the interface by qobject_cast, which asks qt_metacast: answered here, as moc would for Q_INTERFACES (the project's
 * moc does not read QtGui's headers, where the interface is declared).
 */
class SignedCopyBadge : public QObject, public QTextObjectInterface {
public:
    using QObject::QObject;

    void* qt_metacast(const char* name) override
    {
        if (name && std::strcmp(name, qobject_interface_iid<QTextObjectInterface*>()) == 0)
            return static_cast<QTextObjectInterface*>(this);
        return QObject::qt_metacast(name);
    }

    static QFont fontOf(const QTextFormat& format) { return format.toCharFormat().font(); }

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override
    {
        const QFontMetricsF metrics(fontOf(format), document->documentLayout()->paintDevice());
        const qreal side = 1.65 * kRem;
        return { std::max(side, metrics.horizontalAdvance(format.stringProperty(kBadgeNumber))) + format.doubleProperty(kBadgeGap), side };
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int, const QTextFormat& format) override
    {
        const QRectF badge(rect.topLeft(), QSizeF(rect.width() - format.doubleProperty(kBadgeGap), rect.height()));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(kBadgeBackground);
        painter->drawRoundedRect(badge, 0.4 * kRem, 0.4 * kRem);
        painter->setFont(QFont(fontOf(format), document->documentLayout()->paintDevice()));
        painter->setPen(kBadgeInk);
        painter->drawText(badge, Qt::AlignCenter, format.stringProperty(kBadgeNumber));
        painter->restore();
    }
};

/** A box of the text: the table that holds it and how it is drawn. */
struct SignedCopyBox {
    QTextTable* table;
    const SignedCopyBoxStyle* style;
};

/** Lays the boxes out as the stylesheet does (margins and padding) and gives back where their backgrounds go. */
QList<SignedCopyBox> layOutSignedCopyBoxes(QTextDocument& text)
{
    QList<SignedCopyBox> boxes;
    QList<QTextFrame*> frames { text.rootFrame() };
    while (!frames.isEmpty()) {
        QTextFrame* frame = frames.takeFirst();
        frames += frame->childFrames();
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->rows() != 1 || table->columns() != 1)
            continue;
        const QColor background = table->format().background().color();
        const auto style = std::find_if(std::cbegin(kSignedCopyBoxes), std::cend(kSignedCopyBoxes),
            [&](const SignedCopyBoxStyle& box) { return table->format().background().style() == Qt::SolidPattern && box.background == background; });
        if (style == std::cend(kSignedCopyBoxes))
            continue;
        QTextTableFormat format = table->format();
        format.clearBackground();
        format.setBorder(0);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        format.setCellSpacing(0);
        format.setCellPadding(0);
        format.setPadding(0);
        format.setLeftMargin(0);
        format.setRightMargin(0);
        format.setTopMargin(kRem);
        format.setBottomMargin(kRem);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
        QTextTableCell cell = table->cellAt(0, 0);
        QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        cellFormat.setTopPadding(0.875 * kRem);
        cellFormat.setBottomPadding(0.875 * kRem);
        cellFormat.setLeftPadding(3 + 1.1 * kRem);
        cellFormat.setRightPadding(1.1 * kRem);
        cell.setFormat(cellFormat);
        boxes.append({ table, &*style });
    }
    return boxes;
}

/** The section numbers' runs of text, each made a badge object; a heading's space after its badge becomes the gap. */
void makeSignedCopyBadges(QTextDocument& text)
{
    struct Run {
        int start;
        int end;
        QTextCharFormat format;
        bool heading;
    };
    QList<Run> runs;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QBrush background = fragment.charFormat().background();
            if (background.style() != Qt::SolidPattern || background.color() != kBadgeBackground)
                continue;
            if (!runs.isEmpty() && runs.last().end == fragment.position())
                runs.last().end = fragment.position() + fragment.length();
            else
                runs.append({ fragment.position(), fragment.position() + fragment.length(), fragment.charFormat(), block.blockFormat().headingLevel() > 0 });
        }
    }
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        QTextCursor cursor(&text);
        cursor.setPosition(run->start);
        cursor.setPosition(run->end, QTextCursor::KeepAnchor);
        const QString number = cursor.selectedText().trimmed();
        cursor.removeSelectedText();
        QTextCharFormat format = run->format;
        format.clearBackground();
        format.setObjectType(kBadgeObject);
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        format.setProperty(kBadgeNumber, number);
        // In a heading the badge and the title stand in a row, .6rem apart (the heading's flex gap).
        const bool heading = run->heading && text.characterAt(run->start) == u' ';
        format.setProperty(kBadgeGap, heading ? 0.6 * kRem : 0.0);
        if (heading) {
            cursor.setPosition(run->start + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
}

/** The boxes' backgrounds, left borders and rounded right corners, under the text. */
void paintSignedCopyBoxes(QPainter& painter, QTextDocument& text, const QList<SignedCopyBox>& boxes)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const SignedCopyBox& box : boxes) {
        // Qt 6.4's frameBoundingRect of a table is its size (margins included) at the position of its first cell's
        // content: back by the margin and the cell's padding to the table's own corner.
        const QRectF frame = text.documentLayout()->frameBoundingRect(box.table);
        const QTextFrameFormat format = box.table->format();
        const QTextTableCellFormat cell = box.table->cellAt(0, 0).format().toTableCellFormat();
        const QPointF corner = frame.topLeft() - QPointF(format.leftMargin() + cell.leftPadding(), format.topMargin() + cell.topPadding());
        const QRectF area(corner.x() + format.leftMargin(), corner.y() + format.topMargin(), frame.width() - format.leftMargin() - format.rightMargin(),
            frame.height() - format.topMargin() - format.bottomMargin());
        const qreal radius = 0.5 * kRem;
        QPainterPath shape;
        shape.moveTo(area.topLeft());
        shape.lineTo(area.right() - radius, area.top());
        shape.arcTo(QRectF(area.right() - 2 * radius, area.top(), 2 * radius, 2 * radius), 90, -90);
        shape.lineTo(area.right(), area.bottom() - radius);
        shape.arcTo(QRectF(area.right() - 2 * radius, area.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
        shape.lineTo(area.bottomLeft());
        shape.closeSubpath();
        painter.setBrush(box.style->background);
        painter.drawPath(shape);
        painter.fillRect(QRectF(area.left(), area.top(), 3, area.height()), box.style->border);
    }
    painter.restore();
}

const QString kStyle = u"body{font-family:'Inter',sans-serif;color:#374151;font-size:10pt}"
                       "h1{font-size:16pt;color:#111827;margin:0 0 4px}"
                       "h2{font-size:12pt;color:#111827;margin-top:18px}"
                       "h3{font-size:10.5pt;color:#1f2937}"
                       ".meta{color:#9ca3af;font-size:8.5pt}"
                       ".head{color:#312e81}"
                       "td{padding:4px 0;vertical-align:top}"
                       "td.label{color:#6b7280}"
                       ".typed{font-family:'Brush Script MT','Segoe Script','URW Chancery L',cursive;font-style:italic;font-size:22pt;color:#1e1b4b}"
                       "a{color:#6d28d9}"
                       ".section-num{background-color:#ede9fe;color:#7c3aed;font-size:11.52px;font-weight:800}"_s;

/** The first page: title, acceptance line and the signature block. */
QString signaturePage(const LegalAcceptance& acceptance, const QString& email, bool drawn)
{
    QString html = u"<html><head><style>"_s + kStyle + u"</style></head><body>"_s;
    html += u"<h1 class=\"head\">"_s + tr(u"Conditions générales acceptées"_s) + u"</h1>"_s;
    html += u"<p class=\"meta\">"_s
        + esc(zvTr(u"Accepté le {date} (version du {version})"_s,
            { { u"date"_s, dateText(acceptance.acceptedAt, true) }, { u"version"_s, dateText(acceptance.versionDate) } }))
        + u"</p>"_s;
    html += u"<h3>"_s + tr(u"Signature"_s) + u"</h3><table width=\"100%\" cellspacing=\"0\">"_s;
    const auto row = [&html](const QString& label, const QString& value) {
        html += u"<tr><td class=\"label\" width=\"42%\">"_s + tr(label) + u"</td><td>"_s + value + u"</td></tr>"_s;
    };
    row(u"Nom complet"_s, u"<b>"_s + esc(acceptance.fullName) + u"</b>"_s);
    row(u"E-mail"_s, esc(email));
    row(u"Utilisateur"_s, u"#"_s + QString::number(acceptance.userId));
    if (acceptance.shopId)
        row(u"Entreprise"_s, u"#"_s + QString::number(*acceptance.shopId));
    row(u"Version des conditions"_s, esc(dateText(acceptance.versionDate)));
    row(u"Date d'acceptation"_s, esc(dateText(acceptance.acceptedAt, true)));
    if (acceptance.userAgent && !acceptance.userAgent->isEmpty())
        row(u"Appareil"_s, esc(*acceptance.userAgent));
    row(u"Signature"_s,
        drawn ? u"<img src=\""_s + kSignatureResource.toString() + u"\" width=\"240\">"_s
              : u"<span class=\"typed\">"_s + esc(acceptance.fullName) + u"</span>"_s);
    html += u"</table><p class=\"meta\">"_s + tr(u"J'ai lu et j'accepte les conditions générales"_s) + u".</p></body></html>"_s;
    return html;
}

QString documentPage(const LegalDocument& document)
{
    QString content;
    writeSignedCopyHtml(*parseLegalHtml(document.content), content);
    return u"<html><head><style>"_s + kStyle + u"</style></head><body><h1>"_s + esc(document.title) + u"</h1><p class=\"meta\">"_s
        + tr(u"Date de dernière mise à jour"_s) + u" : "_s + esc(dateText(document.updatedAt)) + u"</p>"_s + content + u"</body></html>"_s;
}

/** Lays the document out on pages of the writer's size and paints them, its boxes under the text, starting on the current page. */
void paintPaged(QPainter& painter, QTextDocument& text, const QRectF& page, QPdfWriter& writer, const QList<SignedCopyBox>& boxes = {})
{
    text.setPageSize(page.size());
    text.documentLayout(); // lays the document out before it is counted
    const int pages = std::max(1, text.pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        painter.setClipRect(clip);
        paintSignedCopyBoxes(painter, text, boxes);
        text.drawContents(&painter, clip);
        painter.restore();
    }
}

}

QString signedCopyEscape(const QString& text)
{
    QString out = text;
    out.replace(u'&', "&amp;"_L1);
    out.replace(u'<', "&lt;"_L1);
    out.replace(u'>', "&gt;"_L1);
    out.replace(u'"', "&quot;"_L1);
    return out;
}

QString signedCopyFileName(const LegalAcceptance& acceptance)
{
    return u"orvantis-conditions-acceptees-"_s + acceptance.acceptedAt.toLocalTime().toString(u"yyyyMMdd-HHmm"_s) + u".pdf"_s;
}

QByteArray renderSignedCopyPdf(const LegalAcceptance& acceptance, const QList<LegalDocument>& documents, const QString& email)
{
    QImage signature;
    if (acceptance.signaturePngBase64 && !acceptance.signaturePngBase64->isEmpty())
        signature = QImage::fromData(QByteArray::fromBase64(acceptance.signaturePngBase64->toLatin1()), "PNG");

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw std::runtime_error("signed copy buffer not opened");
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(zvTr(u"Conditions générales acceptées"_s) + u" - Orvantis"_s);
        writer.setCreator(u"Orvantis"_s);
        writer.setResolution(96);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("signed copy not written");
        const QRectF page(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(writer.resolution()).size()));

        ClosedTextDocument first;
        first.setDocumentMargin(0);
        if (!signature.isNull())
            first.addResource(QTextDocument::ImageResource, kSignatureResource, signature);
        first.setHtml(signaturePage(acceptance, email, !signature.isNull()));
        paintPaged(painter, first, page, writer);

        SignedCopyBadge badge;
        for (const LegalDocument& document : documents) {
            writer.newPage();
            ClosedTextDocument text;
            text.setDocumentMargin(0);
            text.documentLayout()->setPaintDevice(&writer);
            text.documentLayout()->registerHandler(kBadgeObject, &badge);
            text.setHtml(documentPage(document));
            const QList<SignedCopyBox> boxes = layOutSignedCopyBoxes(text);
            makeSignedCopyBadges(text);
            paintPaged(painter, text, page, writer, boxes);
        }
        painter.end();
    }
    buffer.close();
    if (bytes.isEmpty())
        throw std::runtime_error("signed copy empty");
    return bytes;
}

void openSignedCopy(const LegalAcceptance& acceptance, const QList<LegalDocument>& documents, const QString& email, UrlOpener& opener)
{
    if (acceptance.signedCopyUrl && acceptance.signedCopyUrl->startsWith("http"_L1)) {
        opener.openExternal(QUrl(*acceptance.signedCopyUrl));
        return;
    }
    openPdfBytes(renderSignedCopyPdf(acceptance, documents, email), signedCopyFileName(acceptance), opener);
}
