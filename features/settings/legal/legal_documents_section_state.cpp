/*
 * Holds the state behind the legal documents section: the terms mode and listing links, the editor
 * panel, the layout of the terms and the PDF picker. The section reads its stored values through
 * the shop settings controller and passes that controller's changed signal on. The editor panel
 * works on its own LegalEditorController and hands source text back to the view, which has to
 * return it through toggleHtml() before it becomes the document. The layout object turns HTML into
 * a map for display and rebuilds it when its text or typography changes.
 */
#include "legal_documents_section_state.h"

#include "app/shell/shell_links.h"
#include "features/legal_pages/legal_html_layout.h"
#include "features/legal_pages/legal_html_node.h"
#include "features/settings/shop_settings_controller.h"
#include "features/settings/shop_settings_page_state.h"
#include "legal_source_edit.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/theme/zv_text.h"

#include <QDate>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
namespace LegalTerms {

LegalTextStyle sheetStyle()
{
    LegalTextStyle style;
    // 11 pt at 96 pixels per inch: 11 * 96 / 72 = 14.67 pixels.
    style.fontSize = 14.666666666666666;
    style.color = 0xFF1F2937u;
    style.family = u"Georgia"_s;
    style.fallbacks = { u"Times New Roman"_s, u"Liberation Serif"_s, u"serif"_s };
    style.lineHeight = 1.6;
    return style;
}

LegalTextStyle cardStyle()
{
    // Only weight, family and fallbacks are taken from the kit's style. Size, colour and line
    // height are set again below, so a change to one of them has to be made in both places.
    const ZvTextStyle kit = ZvText::sans(QColor::fromRgba(0xFF374151u), 14, -1, 1.5);
    LegalTextStyle style;
    style.fontSize = 14;
    style.color = 0xFF374151u;
    style.weight = kit.weight;
    style.family = kit.family;
    style.fallbacks = kit.fallbacks;
    style.lineHeight = 1.5;
    return style;
}

/** A path segment of a listing address: percent-encoded, so a stored value cannot reach another path. */
QString segment(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace LegalTerms
} // namespace

// ---- LegalEditorController ----

LegalEditorController::LegalEditorController(QObject* parent)
    : PageState(parent)
{
}

void LegalEditorController::setHtml(const QString& html)
{
    if (html == m_html)
        return;
    m_html = html;
    Q_EMIT htmlChanged();
}

// ---- LegalTermsLayout ----

LegalTermsLayout::LegalTermsLayout(QObject* parent)
    : QObject(parent)
{
    // Builds the layout of the empty text, so that layout() has its normal form before QML sets a
    // property.
    relayout();
}

void LegalTermsLayout::setHtml(const QString& html)
{
    if (html == m_html)
        return;
    m_html = html;
    // Sent before the rebuild: a listener of htmlChanged still sees the former layout, and
    // layoutChanged tells when the new one is there.
    Q_EMIT htmlChanged();
    relayout();
}

void LegalTermsLayout::setSheet(bool sheet)
{
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    Q_EMIT sheetChanged();
    relayout();
}

// The parsed tree lives only for this call; the result is the root map of the built layout. The
// truncated flag is written only when the caller passes a pointer.
QVariantMap LegalTermsLayout::build(const QString& html, bool sheet, bool* truncated)
{
    const std::unique_ptr<LegalHtmlNode> root = parseLegalHtml(html);
    LegalHtmlLayout built = buildLegalHtmlLayout(*root, sheet ? LegalTerms::sheetStyle() : LegalTerms::cardStyle(), LegalHtmlRenderOptions {});
    if (truncated)
        *truncated = built.truncated;
    return built.root;
}

void LegalTermsLayout::relayout()
{
    m_layout = build(m_html, m_sheet, &m_truncated);
    Q_EMIT layoutChanged();
}

// ---- LegalTextEditorPanelState ----

LegalTextEditorPanelState::LegalTextEditorPanelState(QObject* parent)
    : PageState(parent)
    , m_editor(new LegalEditorController(this))
{
}

// Replaces the working document as well, dropping what the editor held. Setting the same initial
// text again changes nothing, so it does not undo edits.
void LegalTextEditorPanelState::setInitialHtml(const QString& html)
{
    if (html == m_initial)
        return;
    m_initial = html;
    m_editor->setHtml(html);
    Q_EMIT initialHtmlChanged();
}

QString LegalTextEditorPanelState::fontSizeLabel() const
{
    return legalFontSizeLabel(m_fontSize);
}

QStringList LegalTextEditorPanelState::fontSizeLabels() const
{
    return legalFontSizeLabels();
}

QStringList LegalTextEditorPanelState::swatches() const
{
    return legalColorSwatches();
}

QString LegalTextEditorPanelState::toggleHtml(const QString& sourceText)
{
    if (m_htmlMode) {
        // The document is replaced before the mode flips, so a listener of htmlModeChanged already
        // finds the new text in the editor.
        m_editor->setHtml(sourceText);
        m_htmlMode = false;
        Q_EMIT htmlModeChanged();
        return QString();
    }
    m_htmlMode = true;
    Q_EMIT htmlModeChanged();
    return m_editor->html();
}

QVariantMap LegalTextEditorPanelState::command(const QString& name, const QString& value, const QString& text, int start, int end)
{
    LegalSourceEdit source { text, start, end };
    // In preview there is no source selection, so the text and positions passed in are replaced.
    // With the document "<p>a</p>" (8 characters), "bold" gives "<p>a</p><b></b>" and the caret at
    // 11, between the new tags. The editor's document itself stays as it was until toggleHtml() is
    // called with the edited text.
    if (!m_htmlMode) {
        source.text = toggleHtml(QString());
        source.start = source.end = source.text.size();
    }
    const LegalSourceEdit edited = legalWrapSource(source, name, value);
    return { { u"text"_s, edited.text }, { u"start"_s, int(edited.start) }, { u"end"_s, int(edited.end) } };
}

void LegalTextEditorPanelState::setFontSize(int size)
{
    // The range matches the seven entries of legalFontSizeLabels(); a longer menu needs both
    // changed.
    if (size < 1 || size > 7 || size == m_fontSize)
        return;
    m_fontSize = size;
    Q_EMIT fontSizeChanged();
}

QString LegalTextEditorPanelState::pickedHex(const QString& typed)
{
    return legalPickedHex(typed).value_or(QString());
}

// ---- LegalDocumentsSectionState ----

LegalDocumentsSectionState::LegalDocumentsSectionState(QObject* parent)
    : PageState(parent)
{
}

void LegalDocumentsSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    QObject::disconnect(m_follow);
    m_controller = controller;
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &LegalDocumentsSectionState::changed);
    Q_EMIT changed();
}

// Trimmed, so a value of blanks counts as absent for the file, token and id checks. A missing
// controller reads as empty too.
QString LegalDocumentsSectionState::text(const QString& key) const
{
    return m_controller ? m_controller->text(key).trimmed() : QString();
}

bool LegalDocumentsSectionState::hasTermsFile() const
{
    return !text(u"legal_terms_file_id"_s).isEmpty();
}

QString LegalDocumentsSectionState::termsHtml() const
{
    // Read from the controller directly, because text() would trim the stored HTML.
    const QString html = m_controller ? m_controller->text(u"legal_terms_html"_s) : QString();
    return legalHtmlIsEmpty(html) ? QString() : html;
}

int LegalDocumentsSectionState::initialMode() const
{
    // The file wins when both a file and HTML terms are stored. This only decides the mode until
    // pickMode() has set one.
    if (hasTermsFile())
        return Pdf;
    return hasTermsHtml() ? Editor : None;
}

QString LegalDocumentsSectionState::webOnlyNotice()
{
    return ShopSettingsPageState::webOnlyHint();
}

void LegalDocumentsSectionState::pickMode(int mode)
{
    // QML passes a plain int, so other numbers are turned away; None is refused too, since it can
    // only come from the stored keys.
    if (mode != Pdf && mode != Editor)
        return;
    m_mode = mode;
    Q_EMIT changed();
}

QString LegalDocumentsSectionState::listingUrl(int listing, int year) const
{
    const QString base = ShellLinks::webBaseUrl();
    const QString y = QString::number(year);
    // The national listing is addressed by the token, the other two by the shop id. Xml shares the
    // national path: id 42 and year 2024 end in "/listing/national/42/2024/xml".
    switch (listing) {
    case National:
        return hasToken() ? base + u"/listing/national/"_s + LegalTerms::segment(text(u"token"_s)) + u'/' + y : QString();
    case Intracom:
        return hasShopId() ? base + u"/listing/intracom/"_s + LegalTerms::segment(text(u"id"_s)) + u'/' + y : QString();
    case Xml:
        return hasShopId() ? base + u"/listing/national/"_s + LegalTerms::segment(text(u"id"_s)) + u'/' + y + u"/xml"_s : QString();
    default:
        return QString();
    }
}

void LegalDocumentsSectionState::openListing(int listing) const
{
    const QString address = listingUrl(listing, QDate::currentDate().year());
    if (!address.isEmpty())
        openUrl(address);
}

void LegalDocumentsSectionState::openCurrentFile() const
{
    openUrl(ShopSettingsPageState::webSectionAddress(u"legal"_s));
}

void LegalDocumentsSectionState::openEditor()
{
    if (!context())
        return;
    ZvPanelOptions layer;
    layer.content = QUrl(u"qrc:/Orvantis/Settings/LegalTermsEditorLayer.qml"_s);
    // The layer gets the terms as they are at this moment; a later change in the controller does
    // not reach these values.
    layer.properties = { { u"html"_s, termsHtml() }, { u"notice"_s, webOnlyNotice() } };
    layer.dismissible = true;
    context()->overlays().openLayer(layer);
}

// ---- LegalTermsUploadState ----

LegalTermsUploadState::LegalTermsUploadState(QObject* parent)
    : PageState(parent)
{
}

LegalTermsUploadState::~LegalTermsUploadState() = default;

QString LegalTermsUploadState::fileName() const
{
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName();
}

QString LegalTermsUploadState::sizeText() const
{
    return legalFileSizeText(m_size);
}

void LegalTermsUploadState::pick()
{
    (void)pickNow();
}

// Suspends while the dialog is open. A cancelled or failed dialog leaves the earlier pick in
// place.
QCoro::Task<> LegalTermsUploadState::pickNow()
{
    const Guard self = guard();
    OpenFileDialog* dialog = &openFileDialog();
    QString path;
    try {
        path = co_await dialog->chooseOpenPath(u"PDF"_s, { u"pdf"_s });
    } catch (...) {
        co_return;
    }
    // This object may be destroyed while the dialog is open, so the guard is tested before the
    // members are written.
    if (!self || path.isEmpty())
        co_return;
    // Only the length is read: the file is not opened.
    const QFileInfo info(path);
    // A path that is gone or names a folder is ignored, and the earlier pick stays.
    if (!info.exists() || !info.isFile())
        co_return;
    // Path and size are both set before the signal, so listeners never see the name of one file
    // with the size of another. An empty file still counts as picked, since hasFile() looks at the
    // path.
    m_path = path;
    m_size = info.size();
    Q_EMIT changed();
}

void LegalTermsUploadState::clear()
{
    if (m_path.isEmpty() && m_size == 0)
        return;
    m_path.clear();
    m_size = 0;
    Q_EMIT changed();
}

#include "moc_legal_documents_section_state.cpp"
