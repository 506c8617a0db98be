#include "legal_signed_copy.h"

#include "core/i18n.h"
#include "core/pdf_files.h"
#include "core/platform/url_opener.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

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

const QString kStyle = u"body{font-family:'Inter',sans-serif;color:#374151;font-size:10pt}"
                       "h1{font-size:16pt;color:#111827;margin:0 0 4px}"
                       "h2{font-size:12pt;color:#111827;margin-top:18px}"
                       "h3{font-size:10.5pt;color:#1f2937}"
                       ".meta{color:#9ca3af;font-size:8.5pt}"
                       ".head{color:#312e81}"
                       "td{padding:4px 0;vertical-align:top}"
                       "td.label{color:#6b7280}"
                       ".typed{font-family:'Brush Script MT','Segoe Script','URW Chancery L',cursive;font-style:italic;font-size:22pt;color:#1e1b4b}"
                       "a{color:#6d28d9}"_s;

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
    return u"<html><head><style>"_s + kStyle + u"</style></head><body><h1>"_s + esc(document.title) + u"</h1><p class=\"meta\">"_s
        + tr(u"Date de dernière mise à jour"_s) + u" : "_s + esc(dateText(document.updatedAt)) + u"</p>"_s + document.content + u"</body></html>"_s;
}

/** Lays the document out on pages of the writer's size and paints them, starting on the current page. */
void paintPaged(QPainter& painter, QTextDocument& text, const QRectF& page, QPdfWriter& writer)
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

        for (const LegalDocument& document : documents) {
            writer.newPage();
            ClosedTextDocument text;
            text.setDocumentMargin(0);
            text.setHtml(documentPage(document));
            paintPaged(painter, text, page, writer);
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
