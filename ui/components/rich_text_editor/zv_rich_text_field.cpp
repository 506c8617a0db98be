/*
 * Keeps a QTextDocument and a ZvRichTextController equal in text and selection, and paints the
 * controller's run styles over the document's plain text. A user edit enters through
 * contentsChange, goes to the controller with setValue, and what the controller altered on top
 * returns to the document on contentsChanged. A change that starts in the controller goes the
 * other way, through writeBack and then pushSelection. The flags m_applying, m_syncing and
 * m_writeBackPending stop one direction from echoing into the other. A document counts a closing
 * paragraph separator as a character, hence the comparisons of the text size with characterCount()
 * - 1.
 */
#include "zv_rich_text_field.h"

#include "zv_rich_text_controller.h"

#include <QHash>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

/** Paints a controller's runs over the lines of a plain-text document, one format per stretch of equal runs. */
class ZvRichTextHighlighter : public QSyntaxHighlighter {
public:
    ZvRichTextHighlighter(ZvRichTextField* field, QTextDocument* document)
        : QSyntaxHighlighter(static_cast<QObject*>(field))
        , m_field(field)
    {
        setDocument(document);
    }

    // Cached formats contain the field's link colour, so they go stale when it changes. This drops
    // them only; the caller has to rehighlight afterwards.
    void forgetFormats() { m_formats.clear(); }

protected:
    void highlightBlock(const QString& text) override
    {
        const ZvRichTextController* controller = m_field->controller();
        const QTextDocument* doc = document();
        if (!controller || !doc || controller->text().size() != doc->characterCount() - 1)
            return; // the document is about to be brought in step
        const QList<ZvRunStyle>& runs = controller->runs();
        if (runs.size() != controller->text().size())
            return;
        // Runs are indexed from the start of the document, setFormat from the start of the block.
        // For a block at position 10 with bold runs 12 to 14, k stops at 2 and e at 5, giving
        // setFormat(2, 3). Plain stretches are skipped because a block starts each pass without
        // highlighter formats.
        const int position = currentBlock().position();
        const int length = int(text.size());
        int k = 0;
        while (k < length) {
            const ZvRunStyle& style = runs[position + k];
            int e = k + 1;
            while (e < length && runs[position + e] == style)
                ++e;
            if (!style.isPlain())
                setFormat(k, e - k, formatOf(style));
            k = e;
        }
    }

private:
    QTextCharFormat formatOf(const ZvRunStyle& style)
    {
        const auto it = m_formats.constFind(style);
        if (it != m_formats.constEnd())
            return *it;
        QTextCharFormat format;
        QColor color = ZvRichTextField::hexColor(style.color().value_or(QString()));
        // A valid colour of the run's own wins over the link colour.
        if (!color.isValid() && style.link())
            color = m_field->linkColor();
        if (color.isValid()) {
            format.setForeground(color);
            format.setUnderlineColor(color);
        }
        // A result of 0 sets no size, so the document's own font size stays in force.
        if (const int pixels = zvRichSizePixels(style.fontSize()))
            format.setProperty(QTextFormat::FontPixelSize, pixels);
        if (style.fontFamily()) {
            // The asked family comes first and the others are fallbacks in order, except that "DM
            // Sans" is drawn with Inter.
            const QString& asked = *style.fontFamily();
            QStringList families;
            if (asked == u"DM Sans" || asked == u"Inter")
                families = { u"Inter"_s };
            else if (asked == u"Poppins")
                families = { u"Poppins"_s };
            else if (asked == u"Times New Roman" || asked == u"Georgia")
                families = { asked, u"Times New Roman"_s, u"Georgia"_s, u"serif"_s };
            else if (asked == u"Courier New")
                families = { asked, u"Courier New"_s, u"monospace"_s };
            else
                families = { asked, u"Arial"_s, u"Helvetica"_s, u"sans-serif"_s };
            format.setFontFamilies(families);
        }
        if (style.bold())
            format.setFontWeight(700);
        if (style.italic())
            format.setFontItalic(true);
        if (style.underline() || style.link())
            format.setFontUnderline(true);
        if (style.strike())
            format.setFontStrikeOut(true);
        m_formats.insert(style, format);
        return format;
    }

    ZvRichTextField* m_field;
    QHash<ZvRunStyle, QTextCharFormat> m_formats;
};

ZvRichTextField::ZvRichTextField(QObject* parent)
    : QObject(parent)
{
}

ZvRichTextField::~ZvRichTextField() = default;

// Accepts three or six hex digits with or without '#', and gives an opaque colour. Three digits
// are doubled: "#1e9" becomes "11ee99" and then 0xFF11EE99. Another length or unparsable digits
// give an invalid QColor, which callers test with isValid().
QColor ZvRichTextField::hexColor(const QString& color)
{
    QString digits = color;
    digits.remove(u'#');
    if (digits.size() == 3)
        digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
    if (digits.size() != 6)
        return {};
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    if (!ok)
        return {};
    return QColor::fromRgba(0xFF000000u | rgb);
}

void ZvRichTextField::setController(ZvRichTextController* controller)
{
    if (m_controller == controller)
        return;
    for (const auto& c : std::as_const(m_controllerConnections))
        disconnect(c);
    m_controllerConnections.clear();
    m_controller = controller;
    if (controller) {
        m_controllerConnections << connect(controller, &ZvRichTextController::changed, this, &ZvRichTextField::onControllerChanged);
        m_controllerConnections << connect(controller, &ZvRichTextController::runsChanged, this, &ZvRichTextField::onRunsChanged);
    }
    Q_EMIT controllerChanged();
    // The controller's content wins over what the document held. The explicit rehighlight is
    // needed because writeBack does nothing when both texts are equal, although the styles may
    // differ. With a null controller the document keeps its text.
    if (m_document && controller) {
        writeBack();
        rehighlightAll();
        pushSelection();
    }
}

void ZvRichTextField::setDocument(QObject* document)
{
    if (m_documentObject == document)
        return;
    m_documentObject = document;
    // An object that is not a QQuickTextDocument, null included, detaches the field from its
    // former document.
    auto* quick = qobject_cast<QQuickTextDocument*>(document);
    attach(quick ? quick->textDocument() : nullptr);
    Q_EMIT documentChanged();
}

void ZvRichTextField::attach(QTextDocument* document)
{
    if (m_document == document)
        return;
    for (const auto& c : std::as_const(m_documentConnections))
        disconnect(c);
    m_documentConnections.clear();
    // The highlighter is bound to the former document, so it goes before m_document is replaced,
    // and a new one is made below.
    delete m_highlighter;
    m_highlighter = nullptr;
    m_document = document;
    if (!document)
        return;
    // Connected before the highlighter, so that it paints a change with the runs already in step.
    m_documentConnections << connect(document, &QTextDocument::contentsChange, this, &ZvRichTextField::onContentsChange);
    m_documentConnections << connect(document, &QTextDocument::contentsChanged, this, &ZvRichTextField::onContentsChanged);
    m_documentConnections << connect(document, &QObject::destroyed, this, [this] { m_highlighter = nullptr; });
    if (m_controller)
        writeBack();
    m_highlighter = new ZvRichTextHighlighter(this, document);
}

void ZvRichTextField::setTextEdit(QObject* edit)
{
    if (m_edit == edit)
        return;
    for (const auto& c : std::as_const(m_editConnections))
        disconnect(c);
    m_editConnections.clear();
    m_edit = edit;
    if (edit) {
        // The edit is known only as a QObject, so the signals are connected by name. It must also
        // offer the selectionStart, selectionEnd and cursorPosition properties and a select(int,
        // int) method.
        m_editConnections << connect(edit, SIGNAL(cursorPositionChanged()), this, SLOT(syncSelection()));
        m_editConnections << connect(edit, SIGNAL(selectionStartChanged()), this, SLOT(syncSelection()));
        m_editConnections << connect(edit, SIGNAL(selectionEndChanged()), this, SLOT(syncSelection()));
    }
    Q_EMIT textEditChanged();
    pushSelection();
}

void ZvRichTextField::setLinkColor(const QColor& color)
{
    if (m_linkColor == color)
        return;
    m_linkColor = color;
    // The cache is emptied before the repaint, otherwise links would be painted again in the
    // former colour.
    if (m_highlighter)
        m_highlighter->forgetFormats();
    rehighlightAll();
    Q_EMIT linkColorChanged();
}

void ZvRichTextField::onContentsChange(int position, int, int added)
{
    if (m_applying || !m_controller || !m_document)
        return;
    const QString text = m_document->toPlainText();
    if (text == m_controller->text())
        return; // formats only
    // The caret is taken to stand after the inserted text: one character typed at 3 gives 4. The
    // bound covers a reported count that reaches past the text, as it can when the closing
    // separator is included.
    const int cursor = std::min<int>(position + added, int(text.size()));
    // setValue can emit changed() at once; the flag makes onControllerChanged ignore it, so the
    // document is not written in the middle of its own report.
    m_syncing = true;
    m_controller->setValue(text, cursor, cursor);
    m_syncing = false;
    // The document does not report an edit made while it reports one: what the controller changed
    // in the text (list markers) is written back once the document has finished this change.
    m_editFrom = position;
    m_editTo = position + added;
    m_writeBackPending = true;
}

void ZvRichTextField::onContentsChanged()
{
    if (!m_writeBackPending)
        return;
    // Cleared before writeBack, whose own edit makes the document emit contentsChanged again; that
    // nested call then returns at the top.
    m_writeBackPending = false;
    // Measured before writeBack makes both lengths equal. If one newline is typed at 4 and the
    // controller adds a marker of 3 units, grown is 3 and the repaint below covers 4 to 8. A
    // negative value still triggers the repaint, without widening it.
    const int grown = m_controller && m_document ? int(m_controller->text().size()) - (m_document->characterCount() - 1) : 0;
    writeBack(true);
    pushSelection();
    // The lines the user changed were painted while the document and the controller differed.
    if (grown != 0)
        onRunsChanged(m_editFrom, m_editTo + std::max(0, grown));
    Q_EMIT edited();
}

void ZvRichTextField::onControllerChanged()
{
    if (m_syncing || m_applying || m_writeBackPending)
        return;
    writeBack();
    pushSelection();
}

void ZvRichTextField::onRunsChanged(int from, int to)
{
    if (!m_highlighter || !m_document || m_applying)
        return;
    QTextBlock block = m_document->findBlock(from);
    // Whole blocks are repainted, including one that starts exactly at `to`.
    while (block.isValid() && block.position() <= to) {
        m_highlighter->rehighlightBlock(block);
        block = block.next();
    }
}

void ZvRichTextField::rehighlightAll()
{
    if (m_highlighter)
        m_highlighter->rehighlight();
}

namespace {

/** One replacement in a text: [position, position + removed) becomes `inserted`. */
struct Replacement {
    qsizetype position;
    qsizetype removed;
    // A view into the target text, which must outlive the replacement and stay unchanged.
    QStringView inserted;
};

/** The replacement that turns `from` into `to`, between their common start and common end. */
Replacement minimalEdit(QStringView from, QStringView to, qsizetype offset)
{
    const qsizetype shorter = std::min(from.size(), to.size());
    qsizetype p = 0;
    while (p < shorter && from[p] == to[p])
        ++p;
    // The common end may not overlap the common start. For "aa" to "aaa", p is 2 and s must stay
    // 0, giving an insertion of "a" at offset + 2; without the bound the removed length would be
    // negative.
    qsizetype s = 0;
    while (s < shorter - p && from[from.size() - 1 - s] == to[to.size() - 1 - s])
        ++s;
    return { offset + p, from.size() - s - p, to.mid(p, to.size() - s - p) };
}

/**
 * The replacements that turn `from` into `to`. When the changed stretch holds as many lines on
 * both sides (renumbered list markers, a marker put in place of another), each line gets its own
 * small replacement, so that the lines in between keep their text and the document re-lays out
 * only what changed; otherwise the stretch is one replacement.
 */
QList<Replacement> minimalEdits(QStringView from, QStringView to)
{
    const Replacement whole = minimalEdit(from, to, 0);
    const QStringView removed = from.mid(whole.position, whole.removed);
    if (removed.count(u'\n') == 0 || removed.count(u'\n') != whole.inserted.count(u'\n'))
        return { whole };
    // For "1. a\n2. b" to "2. a\n3. b" the changed stretch is "1. a\n2" against "2. a\n3". The
    // line pairs give "2" for one unit at 0 and "3" for one unit at 5, and the text between stays
    // untouched. All positions refer to the old text.
    QList<Replacement> edits;
    qsizetype oldAt = 0; // in `removed`
    qsizetype newAt = 0; // in `inserted`
    while (true) {
        const qsizetype oldEnd = removed.indexOf(u'\n', oldAt);
        const qsizetype newEnd = whole.inserted.indexOf(u'\n', newAt);
        const QStringView oldLine = removed.sliced(oldAt, (oldEnd < 0 ? removed.size() : oldEnd) - oldAt);
        const QStringView newLine = whole.inserted.sliced(newAt, (newEnd < 0 ? whole.inserted.size() : newEnd) - newAt);
        if (oldLine != newLine)
            edits.append(minimalEdit(oldLine, newLine, whole.position + oldAt));
        if (oldEnd < 0 || newEnd < 0)
            break;
        oldAt = oldEnd + 1;
        newAt = newEnd + 1;
    }
    return edits;
}

} // namespace

void ZvRichTextField::writeBack(bool joinUserEdit)
{
    if (!m_document || !m_controller)
        return;
    const QString current = m_document->toPlainText();
    const QString& wanted = m_controller->text();
    // Leaving here also avoids an empty undo step.
    if (current == wanted)
        return;
    const QList<Replacement> edits = minimalEdits(current, wanted);
    QTextCursor cursor(m_document);
    m_applying = true;
    // What the controller changed after a user's edit (the list markers) is undone with that edit.
    if (joinUserEdit)
        cursor.joinPreviousEditBlock();
    else
        cursor.beginEditBlock();
    // From the last to the first, so that each position still holds in the text not yet changed.
    for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
        cursor.setPosition(int(it->position));
        // insertText replaces the selected range, so an empty `inserted` deletes it; without a
        // selection it only inserts.
        if (it->removed > 0)
            cursor.setPosition(int(it->position + it->removed), QTextCursor::KeepAnchor);
        cursor.insertText(it->inserted.toString());
    }
    // The document reports the grouped changes when the block ends, so m_applying has to stay set
    // until after this call.
    cursor.endEditBlock();
    m_applying = false;
}

void ZvRichTextField::pushSelection()
{
    if (!m_edit || !m_controller || !m_document || m_controller->text().size() != m_document->characterCount() - 1)
        return;
    const int base = m_controller->selectionBase();
    const int extent = m_controller->selectionExtent();
    if (base < 0 || extent < 0)
        return;
    const int start = m_edit->property("selectionStart").toInt();
    const int end = m_edit->property("selectionEnd").toInt();
    const int cursor = m_edit->property("cursorPosition").toInt();
    // The edit gives its selection in ascending order, and the end without the cursor is the base.
    // Start 2, end 6 and cursor 2 mean a backward selection with base 6 and extent 2.
    const int editBase = cursor == start ? end : start;
    if (editBase == base && cursor == extent)
        return;
    // select makes the edit emit its selection signals; the flag keeps syncSelection from sending
    // them back to the controller.
    m_applying = true;
    QMetaObject::invokeMethod(m_edit, "select", Q_ARG(int, base), Q_ARG(int, extent));
    m_applying = false;
}

void ZvRichTextField::syncSelection()
{
    if (m_applying || m_syncing || !m_edit || !m_controller || !m_document)
        return;
    if (m_controller->text().size() != m_document->characterCount() - 1)
        return; // a text change is on its way
    const int start = m_edit->property("selectionStart").toInt();
    const int end = m_edit->property("selectionEnd").toInt();
    const int cursor = m_edit->property("cursorPosition").toInt();
    // Base and extent are passed in that order, so the direction of the selection survives; a
    // plain caret gives the same value twice.
    m_controller->setSelection(cursor == start ? end : start, cursor);
}

#include "moc_zv_rich_text_field.cpp"
