/*
 * Keeps a rich text as plain text with two parallel lists, one style per UTF-16 code unit and one
 * paragraph style per line. New text arrives through setValue, which compares it with the stored
 * text to find what changed and moves the styles along; formatting commands change the lists
 * directly. List markers are real characters of the text, so normalizeLists corrects them after an
 * edit and stores its result through storeInternal, which bypasses the comparison. A style chosen
 * at a bare caret waits in m_pendingStyle until something is typed at m_pendingOffset.
 */
#include "zv_rich_text_controller.h"

#include "zv_rich_text_field.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts the line breaks in [from, to). Both ends are clamped to the text, and an empty or
// reversed range gives 0.
int countNl(const QString& text, qsizetype from, qsizetype to)
{
    to = std::min(to, text.size());
    int count = 0;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < to; ++i) {
        if (text[i] == u'\n')
            ++count;
    }
    return count;
}

/** The marker present at a line start for a list kind: "• " for "ul", digits and ". " for "ol". */
int presentMarkerLength(const QString& text, int from, const QString& kind)
{
    const int length = zvRichMarkerLength(text, from);
    if (length == 0)
        return 0;
    const bool bullet = text[from] == u'\u2022';
    // A marker of the other kind counts as absent: for "3. x" and kind "ul" the result is 0, so
    // the digits are treated as ordinary text.
    return (kind == u"ul") == bullet ? length : 0;
}

} // namespace

ZvRichTextController::ZvRichTextController(QObject* parent)
    : QObject(parent)
{
}

ZvRichTextController::ZvRichTextController(const QString& html, QObject* parent)
    : QObject(parent)
{
    if (!html.trimmed().isEmpty())
        setHtml(html);
}

QString ZvRichTextController::html() const
{
    return zvRichTextToHtml(m_text, m_runs, m_paragraphs);
}

// The runs and paragraphs are put in place before the text, because storeInternal announces the
// new text without adjusting them. The caret goes to the end, and normalizeLists then adds or
// corrects the markers.
void ZvRichTextController::setHtml(const QString& html)
{
    ZvParsedRichText parsed = zvParseRichHtml(html);
    m_runs = std::move(parsed.runs);
    m_paragraphs = std::move(parsed.paragraphs);
    m_pendingStyle.reset();
    const int end = int(parsed.text.size());
    storeInternal(parsed.text, end, end);
    normalizeLists();
    // Both signals are sent even if storeInternal found the same text and caret and stayed silent,
    // since the styles may still differ.
    Q_EMIT runsChanged(0, int(m_text.size()));
    Q_EMIT changed();
}

// Stores a text whose styles the caller has already brought into line. The flag makes setValue
// skip applyTextDiff and normalizeLists; without it the runs would be shifted a second time and
// normalizeLists would re-enter itself.
void ZvRichTextController::storeInternal(const QString& text, int base, int extent)
{
    m_internalUpdate = true;
    setValue(text, base, extent);
    m_internalUpdate = false;
}

// A run list of another length than the text cannot be matched to its characters, so plain styles
// stand in for it. m_runs itself is left as it is.
QList<ZvRunStyle> ZvRichTextController::runsOrPlain() const
{
    return m_runs.size() == m_text.size() ? m_runs : QList<ZvRunStyle>(m_text.size());
}

void ZvRichTextController::setRuns(const QList<ZvRunStyle>& runs)
{
    m_runs = runs;
    Q_EMIT runsChanged(0, int(m_text.size()));
    Q_EMIT changed();
}

// Accepts indexes outside the text: -1, which currentStyle passes for a caret at 0, gives the
// first character's style without its link, and an index past the end gives the last run.
ZvRunStyle ZvRichTextController::styleAt(int i) const
{
    if (m_runs.isEmpty())
        return {};
    if (i < 0)
        return m_runs.first().withLink(std::nullopt);
    if (i >= m_runs.size())
        return m_runs.last();
    return m_runs[i];
}

// "a\nb\n" gives 0, 2 and 4: the empty last line starts at the end of the text. An empty text
// still has one line, at 0.
QList<int> ZvRichTextController::paragraphStarts() const
{
    QList<int> starts { 0 };
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == u'\n')
            starts.append(int(i + 1));
    }
    return starts;
}

int ZvRichTextController::paragraphIndexAt(int offset) const
{
    return countNl(m_text, 0, std::min<qsizetype>(offset, m_text.size()));
}

ZvRunStyle ZvRichTextController::currentStyle() const
{
    // The pending style counts while the selection is collapsed at the very offset it was stored
    // for.
    if (m_pendingStyle && m_base == m_extent && m_base == m_pendingOffset)
        return *m_pendingStyle;
    if (!selectionValid())
        return {};
    // A bare caret reports the character before it, whose style typing would continue; a selection
    // reports its first character.
    if (m_base == m_extent)
        return styleAt(m_base - 1);
    return styleAt(selectionStart());
}

QColor ZvRichTextController::currentColorValue() const
{
    return ZvRichTextField::hexColor(currentColor());
}

ZvParagraphStyle ZvRichTextController::currentParagraph() const
{
    const int index = selectionValid() ? paragraphIndexAt(selectionStart()) : 0;
    return index < m_paragraphs.size() ? m_paragraphs[index] : ZvParagraphStyle {};
}

// Takes one of three paths: an internal call stores the values as given, a different text goes
// through the comparison, and otherwise just the selection moves. Unchanged input returns without
// a signal, so a listener that writes the same value back does not start a loop.
void ZvRichTextController::setValue(const QString& text, int base, int extent)
{
    if (m_internalUpdate) {
        if (text == m_text && base == m_base && extent == m_extent)
            return;
        m_text = text;
        m_base = base;
        m_extent = extent;
        Q_EMIT changed();
        return;
    }
    if (text != m_text) {
        // This has to run while m_runs and m_paragraphs still describe the old text.
        // normalizeLists needs the opposite, the new text and selection already stored, because it
        // reads both and may replace them.
        applyTextDiff(m_text, text);
        m_text = text;
        m_base = base;
        m_extent = extent;
        normalizeLists();
        Q_EMIT changed();
        return;
    }
    if (base == m_base && extent == m_extent)
        return;
    // Bold chosen at offset 5 is forgotten once the caret moves to 8.
    if (base != m_pendingOffset)
        m_pendingStyle.reset();
    m_base = base;
    m_extent = extent;
    Q_EMIT changed();
}

// Derives the edit from the two texts as what lies between their common start and common end. The
// runs in that stretch are replaced by copies of one style, and the lines it touches take the
// paragraph style of the first of them.
void ZvRichTextController::applyTextDiff(const QString& oldText, const QString& newText)
{
    const qsizetype oldLength = oldText.size();
    const qsizetype newLength = newText.size();
    const qsizetype shorter = std::min(oldLength, newLength);
    qsizetype p = 0;
    while (p < shorter && oldText[p] == newText[p])
        ++p;
    qsizetype s = 0;
    // The bound keeps the common end from overlapping the common start: "aa" to "aaa" gives p = 2
    // and s = 0, hence an insertion at [2, 3).
    while (s < shorter - p && oldText[oldLength - 1 - s] == newText[newLength - 1 - s])
        ++s;
    // The changed stretch: [oldFrom, oldTo) of the old text became [newFrom, newTo) of the new one.
    qsizetype oldFrom = p;
    qsizetype oldTo = oldLength - s;
    qsizetype newFrom = p;
    qsizetype newTo = newLength - s;

    // Runs of another length than the text count as plain, also for the style of what is typed.
    if (m_runs.size() != oldLength)
        m_runs = QList<ZvRunStyle>(oldLength);

    // A change across lines whose list numbers differ on both sides (an undone line break, which
    // brings the old numbers back) is narrowed to what changed besides the numbers, so that the
    // lines in between keep their styles.
    QList<ZvRunStyle> outer; // the runs before and after the narrowed stretch, with the new markers
    qsizetype outerBefore = 0;
    if (countNl(oldText, oldFrom, oldTo) > 0 && countNl(newText, newFrom, newTo) > 0)
        outerBefore = narrowAcrossMarkers(oldText, newText, oldFrom, oldTo, newFrom, newTo, outer);

    // Inserted characters take the pending style if the change starts at its offset, else the
    // style of the character before, else the plain style at the start of the text.
    ZvRunStyle style;
    if (m_pendingStyle && oldFrom == m_pendingOffset) {
        style = *m_pendingStyle;
    } else if (oldFrom > 0) {
        style = m_runs[oldFrom - 1];
        const ZvRunStyle after = oldFrom < oldLength ? m_runs[oldFrom] : ZvRunStyle {};
        // Typing inside a link joins it; typing at its end does not.
        if (style.link() && !(after.link() && !after.link()->isEmpty() && after.link() == style.link()))
            style = style.withLink(std::nullopt);
    }

    const qsizetype inserted = newTo - newFrom;
    const qsizetype removed = oldTo - oldFrom;
    // An empty outer means that the plain change stands. Otherwise it already holds the runs of
    // both sides, and the new ones go between them at outerBefore.
    if (outer.isEmpty()) {
        // In place: a copy of a long text's runs would cost more than the edit.
        m_runs.remove(oldFrom, removed);
        m_runs.insert(oldFrom, inserted, style);
    } else {
        outer.insert(outerBefore, inserted, style);
        m_runs = std::move(outer);
    }

    if (inserted == 0) {
        m_pendingStyle.reset();
    } else {
        // Moving the style to the end of the insertion lets the next character continue it: bold
        // chosen at 5 and "x" typed there leaves it pending at 6.
        m_pendingStyle = style;
        m_pendingOffset = int(newTo);
    }

    // The change starts on line k, removes r breaks and adds a breaks, so r + 1 lines become a +
    // 1. Enter inside a list item has r = 0 and a = 1: one "ul" line becomes two, and
    // normalizeLists gives the second its marker.
    const int k = countNl(oldText, 0, oldFrom);
    const int r = countNl(oldText, oldFrom, oldTo);
    const int a = countNl(newText, newFrom, newTo);
    const int oldParagraphs = countNl(oldText, 0, oldLength) + 1;
    while (m_paragraphs.size() < oldParagraphs)
        m_paragraphs.append(ZvParagraphStyle {});
    const ZvParagraphStyle first = k < m_paragraphs.size() ? m_paragraphs[k] : ZvParagraphStyle {};
    const qsizetype replaceCount = std::min<qsizetype>(r + 1, m_paragraphs.size() - k);
    m_paragraphs.remove(k, replaceCount);
    m_paragraphs.insert(k, a + 1, first);

    // A pure deletion within one line may have broken a marker. normalizeLists reads this flag
    // next and clears it; without it the marker would be written back and could not be deleted by
    // hand.
    if (removed > 0 && inserted == 0 && r == 0)
        m_markerDeleted = true;
}

// Returns how many runs of outer precede the narrowed stretch. Undoing a line break turns "1.
// a\n2. \n3. b\n4. c" into "1. a\n2. b\n3. c": the plain comparison gives old [8, 15) and new [8,
// 11), which takes in the line of b. Passing over "4" against "3" narrows this to old [8, 12), the
// removed "\n3. ", with nothing inserted.
qsizetype ZvRichTextController::narrowAcrossMarkers(
    const QString& oldText, const QString& newText, qsizetype& oldFrom, qsizetype& oldTo, qsizetype& newFrom, qsizetype& newTo, QList<ZvRunStyle>& outer) const
{
    const auto lineStart = [](const QString& text, qsizetype at) { return at == 0 || text[at - 1] == u'\n'; };
    QList<ZvRunStyle> before;
    QList<ZvRunStyle> after; // from the end backwards
    // Forwards: equal characters, and at the start of a line two markers of any numbers.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < oldText.size() && j < newText.size()) {
        if (lineStart(oldText, i) && lineStart(newText, j)) {
            const int oldMarker = zvRichMarkerLength(oldText, int(i));
            const int newMarker = zvRichMarkerLength(newText, int(j));
            // Differing markers are stepped over as a pair even if their lengths differ, as with
            // "9. " and "10. ", and the new one takes the old one's style. Equal markers go
            // through the character comparison below.
            if (oldMarker > 0 && newMarker > 0 && QStringView(oldText).mid(i, oldMarker) != QStringView(newText).mid(j, newMarker)) {
                before.insert(before.size(), newMarker, m_runs[i]);
                i += oldMarker;
                j += newMarker;
                continue;
            }
        }
        if (oldText[i] != newText[j])
            break;
        before.append(m_runs[i]);
        ++i;
        ++j;
    }
    // Backwards, not into what the forward pass took: equal characters, and the parts of two
    // markers at the starts of their lines.
    qsizetype oi = oldText.size();
    qsizetype nj = newText.size();
    while (oi > i && nj > j) {
        if (oldText[oi - 1] == newText[nj - 1]) {
            after.append(m_runs[oi - 1]);
            --oi;
            --nj;
            continue;
        }
        qsizetype oldLine = oi - 1;
        while (oldLine > 0 && oldText[oldLine - 1] != u'\n')
            --oldLine;
        qsizetype newLine = nj - 1;
        while (newLine > 0 && newText[newLine - 1] != u'\n')
            --newLine;
        // Both positions must lie inside markers that the forward pass has not entered; otherwise
        // the differing characters are real text and the stretch ends here.
        if (oldLine < i || newLine < j || oi - oldLine > zvRichMarkerLength(oldText, int(oldLine)) || nj - newLine > zvRichMarkerLength(newText, int(newLine)))
            break;
        // The equal tail of the marker was already taken character by character, so "3. " against
        // "4. " adds one run here, for the digit.
        after.insert(after.size(), nj - newLine, m_runs[oldLine]);
        oi = oldLine;
        nj = newLine;
    }
    // Returning before the bounds and outer are written tells applyTextDiff to keep the plain
    // change.
    if ((oi - i) + (nj - j) >= (oldTo - oldFrom) + (newTo - newFrom))
        return 0; // nothing narrower than the plain change
    oldFrom = i;
    oldTo = oi;
    newFrom = j;
    newTo = nj;
    outer = std::move(before);
    const qsizetype count = outer.size();
    outer.reserve(newText.size());
    for (auto it = after.crbegin(); it != after.crend(); ++it)
        outer.append(*it);
    return count;
}

// Makes the markers in the text agree with the paragraph styles, and leaves one run per code unit
// and one paragraph style per line. The edits are collected against the unchanged text first, so
// their offsets hold while the new text and the runs are built.
void ZvRichTextController::normalizeLists()
{
    const QList<int> starts = paragraphStarts();
    const qsizetype lines = starts.size();
    if (m_paragraphs.size() != lines)
        m_paragraphs.resize(lines);
    if (m_runs.size() != m_text.size())
        m_runs = QList<ZvRunStyle>(m_text.size());

    // The markers to write: where (in the text as it is), how much of it they replace and what.
    struct MarkerEdit {
        int at;
        int present;
        QString expected;
    };
    QList<MarkerEdit> edits;
    int resized = 0;
    int counter = 0;
    bool anyChange = false;
    for (qsizetype j = 0; j < lines; ++j) {
        const int b0 = starts[j];
        const QString& kind = m_paragraphs[j].list;
        // Numbers run over consecutive "ol" lines; a line of any other kind resets the counter, so
        // the next numbered line starts at 1 again.
        counter = kind == u"ol" ? counter + 1 : 0;
        if (kind.isEmpty())
            continue;
        QString expected = kind == u"ul" ? u"\u2022 "_s : QString::number(counter) + u". "_s;
        const int present = presentMarkerLength(m_text, b0, kind == u"ul" ? kind : u"ol"_s);
        if (QStringView(m_text).mid(b0, present) == expected)
            continue;
        anyChange = true;
        if (present == 0 && m_markerDeleted) {
            // The user has just deleted into the marker: the line leaves its list, the rest of the marker stays as text.
            m_paragraphs[j].list.clear();
            counter = 0;
            continue;
        }
        if (present != expected.size())
            ++resized;
        edits.append({ b0, present, std::move(expected) });
    }
    m_markerDeleted = false;
    if (!anyChange)
        return;
    // Lines have left their lists but no marker has to be written: the text stays, and the changed
    // paragraph styles still need a signal.
    if (edits.isEmpty()) {
        Q_EMIT changed();
        return;
    }

    // The new text in one pass; the selection moves with the markers before it.
    QString out;
    out.reserve(m_text.size() + 4 * resized + 4);
    qsizetype copied = 0;
    int base = m_base;
    int extent = m_extent;
    const bool valid = selectionValid();
    int shift = 0;
    for (const MarkerEdit& edit : std::as_const(edits)) {
        out += QStringView(m_text).mid(copied, edit.at - copied);
        out += edit.expected;
        copied = edit.at + edit.present;
        // The line's start in the text being built, which is what base and extent refer to after
        // the shifts for earlier markers.
        const int b = edit.at + shift;
        const int delta = int(edit.expected.size()) - edit.present;
        if (valid) {
            // The comparison includes equality so that a caret at the line start ends up behind a
            // new marker: offset 0 becomes 2 when "• " is added. From "9. " to "10. " the caret
            // moves by 1.
            if (base >= b)
                base = std::max(0, base + delta);
            if (extent >= b)
                extent = std::max(0, extent + delta);
        }
        shift += delta;
    }
    out += QStringView(m_text).mid(copied);

    // A marker takes the style of the line's first character, without its link. A renumbering
    // changes few markers' lengths: their runs are moved in place, from the last to the first;
    // many (a whole list made or read) rebuild the runs in one pass.
    const auto markerStyle
        = [this](int at) { return (at < m_runs.size() ? m_runs[at] : (m_runs.isEmpty() ? ZvRunStyle {} : m_runs.last())).withLink(std::nullopt); };
    if (resized <= 16) {
        // The offsets were measured in the old text, and a change of length moves the runs behind
        // it, so going backwards keeps the remaining offsets valid.
        for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
            const ZvRunStyle style = markerStyle(it->at);
            const int length = int(it->expected.size());
            const int kept = std::min(length, it->present);
            for (int i = it->at; i < it->at + kept; ++i) {
                if (m_runs[i] != style)
                    m_runs[i] = style;
            }
            if (length > it->present)
                m_runs.insert(it->at + kept, length - it->present, style);
            else if (length < it->present)
                m_runs.remove(it->at + kept, it->present - length);
        }
    } else {
        QList<ZvRunStyle> outRuns;
        outRuns.reserve(out.size());
        copied = 0;
        for (const MarkerEdit& edit : std::as_const(edits)) {
            outRuns.append(m_runs.mid(copied, edit.at - copied));
            outRuns.insert(outRuns.size(), edit.expected.size(), markerStyle(edit.at));
            copied = edit.at + edit.present;
        }
        outRuns.append(m_runs.mid(copied));
        m_runs = std::move(outRuns);
    }
    if (!valid) {
        base = int(out.size());
        extent = base;
    }
    // The runs must fit the new text by now, because storing it emits changed to listeners that
    // may read them.
    storeInternal(out, base, extent);
}

void ZvRichTextController::applyToSelection(const std::function<ZvRunStyle(const ZvRunStyle&)>& transform)
{
    if (selectionValid() && m_base != m_extent) {
        QList<ZvRunStyle> runs = runsOrPlain();
        const int start = selectionStart();
        // The end is cut to the run list, so a selection reaching past the text does not index
        // beyond it.
        const int end = std::min<int>(selectionEnd(), int(runs.size()));
        for (int i = start; i < end; ++i)
            runs[i] = transform(runs[i]);
        m_runs = std::move(runs);
        m_pendingStyle.reset();
        Q_EMIT runsChanged(start, end);
        Q_EMIT changed();
        return;
    }
    // Without selected text no run changes; the transformed style is kept for the next typing.
    // Commands at a caret add up, because currentStyle returns the pending style: Bold and then
    // Italic leaves both set.
    m_pendingStyle = transform(currentStyle());
    m_pendingOffset = selectionValid() ? m_base : int(m_text.size());
    Q_EMIT changed();
}

void ZvRichTextController::toggle(Attr attr)
{
    const auto has = [attr](const ZvRunStyle& s) {
        switch (attr) {
        case Bold:
            return s.bold();
        case Italic:
            return s.italic();
        case Underline:
            return s.underline();
        case Strike:
            return s.strike();
        }
        return false;
    };
    // The flag is switched on if at least one selected character lacks it, and off if all have it.
    // With "ab" selected and just "a" bold, the first call makes both bold and the second clears
    // both.
    bool value = false;
    if (!selectionValid() || m_base == m_extent) {
        value = !has(currentStyle());
    } else {
        const int end = std::min<int>(selectionEnd(), int(m_runs.size()));
        for (int i = selectionStart(); i < end; ++i) {
            if (!has(m_runs[i])) {
                value = true;
                break;
            }
        }
    }
    applyToSelection([attr, value](const ZvRunStyle& s) {
        switch (attr) {
        case Bold:
            return s.withBold(value);
        case Italic:
            return s.withItalic(value);
        case Underline:
            return s.withUnderline(value);
        case Strike:
            return s.withStrike(value);
        }
        return s;
    });
}

// Cuts the markers out of the text and the runs together, for the lines the predicate accepts or
// for all lines when it is empty. The paragraph styles are left to the caller.
void ZvRichTextController::removeMarkersWhere(const std::function<bool(int, const ZvParagraphStyle&)>& predicate)
{
    const QList<int> starts = paragraphStarts();
    const QList<ZvRunStyle> runs = runsOrPlain();
    QString out;
    QList<ZvRunStyle> outRuns;
    qsizetype copied = 0;
    int base = m_base;
    int extent = m_extent;
    const bool valid = selectionValid();
    int shift = 0;
    bool removed = false;
    for (qsizetype j = 0; j < starts.size(); ++j) {
        if (predicate && !(j < m_paragraphs.size() && predicate(int(j), m_paragraphs[j])))
            continue;
        const int b0 = starts[j];
        const int length = zvRichMarkerLength(m_text, b0);
        if (length == 0)
            continue;
        removed = true;
        out += QStringView(m_text).mid(copied, b0 - copied);
        outRuns.append(runs.mid(copied, b0 - copied));
        copied = b0 + length;
        const int b = b0 + shift;
        if (valid) {
            // A caret inside the marker lands on the line's start and not on the line before: with
            // a marker of length 3 at 5, offset 6 becomes 5 and offset 10 becomes 7.
            if (base > b)
                base = std::max(b, base - length);
            if (extent > b)
                extent = std::max(b, extent - length);
        }
        shift -= length;
    }
    if (!removed) {
        if (m_runs.size() != m_text.size())
            m_runs = runs;
        return;
    }
    out += QStringView(m_text).mid(copied);
    outRuns.append(runs.mid(copied));
    m_runs = outRuns;
    if (!valid) {
        base = int(out.size());
        extent = base;
    }
    storeInternal(out, base, extent);
}

// With a selection, character styles are cleared inside it; with a bare caret, in the whole text.
// Paragraph styles and markers are cleared for all lines in both cases.
void ZvRichTextController::clearFormatting()
{
    if (!selectionValid() || m_base == m_extent) {
        m_runs = QList<ZvRunStyle>(m_text.size());
        m_pendingStyle = ZvRunStyle {};
        m_pendingOffset = selectionValid() ? m_base : int(m_text.size());
        Q_EMIT runsChanged(0, int(m_text.size()));
    } else {
        applyToSelection([](const ZvRunStyle&) { return ZvRunStyle {}; });
    }
    // Lists are cleared before their markers are removed, so that a later normalizeLists does not
    // write the markers again.
    m_paragraphs = QList<ZvParagraphStyle>(m_paragraphs.size());
    m_markerDeleted = false;
    removeMarkersWhere({});
    Q_EMIT changed();
}

void ZvRichTextController::forSelectedParagraphs(const std::function<ZvParagraphStyle(const ZvParagraphStyle&)>& change)
{
    const int first = selectionValid() ? paragraphIndexAt(selectionStart()) : 0;
    const int last = selectionValid() ? paragraphIndexAt(selectionEnd()) : 0;
    // The list is extended to the last selected line before it is indexed; added entries are
    // plain.
    if (m_paragraphs.size() <= last)
        m_paragraphs.resize(last + 1);
    for (int i = first; i <= last; ++i)
        m_paragraphs[i] = change(m_paragraphs[i]);
}

void ZvRichTextController::setAlign(const QString& align)
{
    forSelectedParagraphs([&align](ZvParagraphStyle p) {
        p.align = align;
        return p;
    });
    Q_EMIT changed();
}

void ZvRichTextController::toggleList(const QString& kind)
{
    // The first selected line decides for the whole selection: if it is not of this kind, all
    // selected lines become so, even those that already were.
    const bool on = currentParagraph().list != kind;
    const int first = selectionValid() ? paragraphIndexAt(selectionStart()) : 0;
    const int last = selectionValid() ? paragraphIndexAt(selectionEnd()) : 0;
    if (on) {
        // A line switched from the other list kind loses that kind's marker before it gets its own.
        removeMarkersWhere([&](int index, const ZvParagraphStyle& p) { return index >= first && index <= last && !p.list.isEmpty() && p.list != kind; });
    }
    forSelectedParagraphs([&](ZvParagraphStyle p) {
        p.list = on ? kind : QString();
        return p;
    });
    // Here the styles are changed first, because the predicate recognises the lines by their now
    // empty list kind. Switching on works the other way round, as it needs the old kind to find
    // the markers.
    if (!on)
        removeMarkersWhere([](int, const ZvParagraphStyle& p) { return p.list.isEmpty(); });
    // Writes the markers of new list lines and renumbers the lines after them, whose numbers may
    // have changed.
    normalizeLists();
    Q_EMIT changed();
}

// A refused target returns false and changes nothing. An empty one removes the link from the
// selection, or from the pending style at a bare caret.
bool ZvRichTextController::setLink(const QString& target)
{
    if (!target.isEmpty() && !zvIsSafeLink(target))
        return false;
    std::optional<QString> link = target.isEmpty() ? std::nullopt : std::optional<QString>(target);
    applyToSelection([&link](const ZvRunStyle& s) { return s.withLink(link); });
    return true;
}

void ZvRichTextController::setFontSize(int step)
{
    // A step outside 1 to 6 becomes 0, the editor's base size, so 9 removes the size.
    const int value = step >= 1 && step <= 6 ? step : 0;
    applyToSelection([value](const ZvRunStyle& s) { return s.withFontSize(value); });
}

void ZvRichTextController::setFontFamily(const QString& family)
{
    std::optional<QString> value = family.isEmpty() ? std::nullopt : std::optional<QString>(family);
    applyToSelection([&value](const ZvRunStyle& s) { return s.withFontFamily(value); });
}

void ZvRichTextController::setColor(const QString& color)
{
    // Lower case matters because styles are compared by their text: "#FF0000" and "#ff0000" would
    // otherwise count as different styles. An empty string removes the colour.
    std::optional<QString> value = color.isEmpty() ? std::nullopt : std::optional<QString>(color.toLower());
    applyToSelection([&value](const ZvRunStyle& s) { return s.withColor(value); });
}

#include "moc_zv_rich_text_controller.cpp"
