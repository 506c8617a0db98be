/*
 * Applies toolbar commands to HTML source as plain text edits, and holds the editor's font sizes,
 * colours and file size wording. legalWrapSource() brings the selection into range, builds a
 * replacement for the selected part and returns the new text with the selection to show next. It
 * works on characters and does not parse the HTML, so tags are added wherever the selection lies.
 */
#include "legal_source_edit.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
namespace LegalEditing {

struct Wrap {
    QString open;
    QString close;
};

// The tag pair for a command, or nothing for a name it does not know, which legalWrapSource()
// takes as "leave the text alone". Only fontSize and foreColor use the value.
std::optional<Wrap> wrapOf(const QString& command, const QString& value)
{
    if (command == u"bold")
        return Wrap { u"<b>"_s, u"</b>"_s };
    if (command == u"italic")
        return Wrap { u"<i>"_s, u"</i>"_s };
    if (command == u"underline")
        return Wrap { u"<u>"_s, u"</u>"_s };
    if (command == u"strikeThrough")
        return Wrap { u"<strike>"_s, u"</strike>"_s };
    static const QList<std::pair<QString, QString>> aligns { { u"justifyLeft"_s, u"left"_s }, { u"justifyCenter"_s, u"center"_s },
        { u"justifyRight"_s, u"right"_s }, { u"justifyFull"_s, u"justify"_s } };
    for (const auto& [name, align] : aligns) {
        if (command == name)
            return Wrap { u"<div style=\"text-align: "_s + align + u";\">"_s, u"</div>"_s };
    }
    if (command == u"indent")
        return Wrap { u"<blockquote style=\"margin: 0 0 0 40px; border: none; padding: 0px;\">"_s, u"</blockquote>"_s };
    // The value lands inside an attribute: a quote or a bracket in it would end the tag early.
    const QString attribute = value.toHtmlEscaped();
    if (command == u"fontSize")
        return Wrap { u"<font size=\""_s + attribute + u"\">"_s, u"</font>"_s };
    if (command == u"foreColor")
        return Wrap { u"<font color=\""_s + attribute + u"\">"_s, u"</font>"_s };
    return std::nullopt;
}

// One item per line that is not blank: "a", an empty line and " b " give
// "<ul><li>a</li><li>b</li></ul>".
QString listOf(const QString& selected, bool ordered)
{
    QString items;
    for (const QString& line : selected.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            items += u"<li>"_s + trimmed + u"</li>"_s;
    }
    // An empty selection still yields one item, whose line break gives it a visible line to type
    // on.
    if (items.isEmpty())
        items = u"<li><br></li>"_s;
    const QString tag = ordered ? u"ol"_s : u"ul"_s;
    return u"<"_s + tag + u">"_s + items + u"</"_s + tag + u">"_s;
}

} // namespace LegalEditing
} // namespace

// Example: "Hello world" with 6 to 11 selected and "bold" gives "Hello <b>world</b>" with 9 to 14
// selected, so the same word stays marked. Running it again adds a second pair, as commands do not
// toggle.
LegalSourceEdit legalWrapSource(const LegalSourceEdit& source, const QString& command, const QString& value)
{
    const qsizetype length = source.text.size();
    qsizetype start = source.start;
    qsizetype end = source.end;
    // A negative position means there is no selection, and the edit goes to the end of the text.
    if (start < 0 || end < 0)
        start = end = length;
    start = std::clamp<qsizetype>(start, 0, length);
    end = std::clamp<qsizetype>(end, 0, length);
    // A selection dragged backwards arrives with its ends swapped; mid() and replace() below need
    // a length that is not negative.
    if (start > end)
        std::swap(start, end);
    const QString selected = source.text.mid(start, end - start);

    QString replacement;
    qsizetype selStart = 0;
    qsizetype selEnd = 0;
    if (command == u"insertUnorderedList" || command == u"insertOrderedList") {
        replacement = LegalEditing::listOf(selected, command == u"insertOrderedList");
        selStart = start;
        selEnd = start + replacement.size();
    } else if (command == u"outdent") {
        // Matches only when the selection is a blockquote with nothing but white space around it.
        // The greedy middle runs to the last closing tag, so of two nested quotes only the outer
        // one is removed. [\s\S] is used because a dot would stop at a line break.
        static const QRegularExpression quote(u"^\\s*<blockquote[^>]*>([\\s\\S]*)</blockquote>\\s*$"_s);
        const QRegularExpressionMatch match = quote.match(selected);
        if (!match.hasMatch())
            return source;
        replacement = match.captured(1);
        selStart = start;
        selEnd = start + replacement.size();
    } else if (const auto wrap = LegalEditing::wrapOf(command, value)) {
        replacement = wrap->open + selected + wrap->close;
        selStart = start + wrap->open.size();
        selEnd = selStart + selected.size();
    } else {
        // An unknown command returns the source as it came, with its positions not clamped.
        return source;
    }
    QString text = source.text;
    text.replace(start, end - start, replacement);
    return LegalSourceEdit { text, selStart, selEnd };
}

// Sizes count from 1 and the list from 0, so 3 gives "12px". Sizes outside the list give the empty
// text.
QString legalFontSizeLabel(int size)
{
    const QStringList labels = legalFontSizeLabels();
    return size >= 1 && size <= labels.size() ? labels.at(size - 1) : QString();
}

QStringList legalFontSizeLabels()
{
    return { u"8px"_s, u"10px"_s, u"12px"_s, u"14px"_s, u"18px"_s, u"24px"_s, u"36px"_s };
}

QStringList legalColorSwatches()
{
    // Written with "#" and in lower case, the form legalPickedHex() returns, so the two can be
    // compared as text.
    return { u"#000000"_s, u"#374151"_s, u"#6b7280"_s, u"#ef4444"_s, u"#f59e0b"_s, u"#10b981"_s, u"#3b82f6"_s, u"#6366f1"_s, u"#8b5cf6"_s, u"#ec4899"_s };
}

// The "#" may be left out: "FFF" gives "#fff", not widened to six digits. "#12345" gives nothing,
// as only three or six digits pass.
std::optional<QString> legalPickedHex(const QString& typed)
{
    QString text = typed.trimmed();
    if (!text.startsWith(u'#'))
        text.prepend(u'#');
    static const QRegularExpression hex(u"^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$"_s);
    if (!hex.match(text).hasMatch())
        return std::nullopt;
    return text.toLower();
}

// Steps of 1024: 1023 gives "1023 B", 1536 gives "1.5 KB" and 2621440 gives "2.50 MB". The decimal
// point does not follow the locale.
QString legalFileSizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + u" B"_s;
    if (bytes < 1048576)
        return QString::number(double(bytes) / 1024.0, 'f', 1) + u" KB"_s;
    return QString::number(double(bytes) / 1048576.0, 'f', 2) + u" MB"_s;
}
