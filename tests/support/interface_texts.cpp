#include "interface_texts.h"

#include "page_walk_rig.h"
#include "press_controls.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace InterfaceTexts {

namespace {

const QRegularExpression& placeholder()
{
    static const QRegularExpression pattern(u"\\{[A-Za-z0-9_]+\\}|%[0-9]"_s);
    return pattern;
}

const QRegularExpression& letters()
{
    static const QRegularExpression pattern(u"\\p{L}{3,}"_s);
    return pattern;
}

QString textOf(const QHash<QString, Table>& tables, const QString& code, const QString& key)
{
    return code == "fr"_L1 ? key : tables.value(code).value(key, key);
}

/** The month and day names a locale writes, long and short, lower-cased. */
QSet<QString> dateWords(const QString& code)
{
    const QLocale locale(code == "en"_L1 ? u"en_GB"_s : code == "nl"_L1 ? u"nl_BE"_s : code == "de"_L1 ? u"de_DE"_s : u"fr_BE"_s);
    QSet<QString> words;
    const auto add = [&words](const QString& name) {
        if (name.size() >= 3)
            words.insert(name.toLower());
    };
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : { QLocale::LongFormat, QLocale::ShortFormat }) {
            add(locale.monthName(month, format));
            add(locale.standaloneMonthName(month, format));
        }
    }
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType format : { QLocale::LongFormat, QLocale::ShortFormat }) {
            add(locale.dayName(day, format));
            add(locale.standaloneDayName(day, format));
        }
    }
    return words;
}

QString describeWhere(const QQuickItem* item)
{
    QStringList names;
    QString component;
    for (const QQuickItem* at = item; at && names.size() < 2; at = at->parentItem()) {
        if (component.isEmpty() && at != item) {
            const QString type = QString::fromLatin1(at->metaObject()->className());
            if (type.contains("_QML"_L1))
                component = type.section(u'_', 0, 0);
        }
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    return (component.isEmpty() ? QString() : component + u' ') + (names.isEmpty() ? u"?"_s : names.join(u'/'));
}

} // namespace

Table read(const QString& code)
{
    Table table;
    QFile file(u":/assets/i18n/"_s + code + u".json"_s);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString() && !it.value().toString().isEmpty())
            table.insert(it.key(), it.value().toString());
    }
    return table;
}

void Texts::add(const QString& text)
{
    if (!text.contains(placeholder())) {
        m_whole.insert(text);
        return;
    }
    QString literal = text;
    literal.remove(placeholder());
    if (!letters().match(literal).hasMatch())
        return;
    m_patterns.append(text);
}

void Texts::seal(Fill fill)
{
    QStringList alternatives;
    alternatives.reserve(m_patterns.size());
    // A placeholder that holds a figure ("3 nouv.") has no word in it: a text of the data with words in its place is not one.
    const QString hole = fill == Fill::figures ? u"[^\\p{L}]*?"_s : u".*?"_s;
    for (const QString& pattern : std::as_const(m_patterns)) {
        QStringList pieces;
        for (const QString& piece : pattern.split(placeholder()))
            pieces.append(QRegularExpression::escape(piece));
        alternatives.append(pieces.join(hole));
    }
    m_filled = QRegularExpression(
        alternatives.isEmpty() ? u"(?!)"_s : u"^(?:"_s + alternatives.join(u'|') + u")$"_s, QRegularExpression::DotMatchesEverythingOption);
    m_filled.optimize();
}

bool Texts::holds(const QString& shown) const
{
    return m_whole.contains(shown) || m_filled.match(shown).hasMatch();
}

Language::Language(const QHash<QString, Table>& tables, const QString& code, const QString& from)
    : m_code(code)
{
    const Table& keys = tables.value(u"en"_s);
    QSet<QString> current;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const QString text = textOf(tables, code, it.key());
        current.insert(text);
        m_labels.add(text.toLower());
    }
    m_labels.seal(Texts::Fill::anything);
    if (from == code)
        return;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const QString before = textOf(tables, from, it.key());
        if (before == textOf(tables, code, it.key()) || current.contains(before) || !letters().match(before).hasMatch())
            continue;
        m_former.add(before);
    }
    m_former.seal(Texts::Fill::figures);
    m_formerDateWords = dateWords(from) - dateWords(code);
}

bool isData(const QString& shown, const QSet<QString>& answered)
{
    if (answered.contains(shown))
        return true;
    // The head of one of its texts ("Vente" of "Vente #R-2026-0001"), as a view shortens it.
    for (const QString& text : answered) {
        if (text.size() > shown.size() && text.startsWith(shown) && !text.at(shown.size()).isLetter())
            return true;
    }
    // The longest first, so that a short one ("de") does not break a longer one it is part of.
    QStringList texts;
    for (const QString& text : answered) {
        if (text.size() >= 3 && shown.contains(text))
            texts.append(text);
    }
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString rest = shown;
    for (const QString& text : std::as_const(texts))
        rest.remove(text);
    return !letters().match(rest).hasMatch();
}

bool Language::isLabel(const QString& shown) const
{
    return m_labels.holds(shown.toLower());
}

bool Language::isLeftover(const QString& shown) const
{
    if (m_former.holds(shown))
        return true;
    if (m_formerDateWords.isEmpty())
        return false;
    // A date of the former language ("Décembre 2026", "3 déc. 2026"): one of its month or day names among figures.
    static const QRegularExpression word(u"\\p{L}+\\.?"_s);
    static const QRegularExpression figure(u"[0-9]"_s);
    if (!shown.contains(figure))
        return false;
    for (auto it = word.globalMatch(shown); it.hasNext();) {
        const QString found = it.next().captured().toLower();
        if (m_formerDateWords.contains(found) || (found.endsWith(u'.') && m_formerDateWords.contains(found.chopped(1))))
            return true;
    }
    return false;
}

QList<Shown> collect(QQuickItem* root)
{
    QList<Shown> found;
    QList<QQuickItem*> queue { root };
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        // A row a list keeps in its pool is not drawn, and keeps the texts of the row and language it was pooled in.
        if (!item || !PageWalk::drawn(item) || item->opacity() <= 0.01)
            continue;
        if (item->inherits("QQuickText")) {
            const QString text = item->property("text").toString().trimmed();
            if (!text.isEmpty())
                found.append({ item, text, describeWhere(item) });
        }
        queue.append(item->childItems());
    }
    return found;
}

QList<Placed> inReadingOrder(const QList<Shown>& shown)
{
    QList<Placed> placed;
    placed.reserve(shown.size());
    for (const Shown& one : shown) {
        // A page is read whole, past its first screen: what its scroller holds beyond the window's bottom is built, and
        // stands where the same page built afresh puts it. A list's rows beyond its edge are not read: which rows a list
        // builds there depends on where it stands, not on the language. What a clipping item that does not scroll hides
        // is not shown.
        QRectF seen = one.item->mapRectToScene(QRectF(0, 0, one.item->width(), one.item->height()));
        for (const QQuickItem* up = one.item->parentItem(); up && !seen.isEmpty(); up = up->parentItem()) {
            if (up->clip() && (!up->inherits("QQuickFlickable") || up->inherits("QQuickItemView")))
                seen &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        }
        if (!seen.isEmpty())
            placed.append({ one.text, one.where, one.item->mapToScene(QPointF(0, 0)).toPoint() });
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() != b.at.x() ? a.at.x() < b.at.x() : a.text < b.text;
    });
    return placed;
}

QStringList differences(const QList<Placed>& switched, const QList<Placed>& fresh)
{
    // What a text reads with the figures a moment can change put aside: a count of minutes or seconds, or a clock's
    // hours and minutes, is a whole number of one or two digits standing alone. Every other number counts digit by
    // digit with its separators (a thousands' point, space or comma, a decimal sign), and so does every word.
    const auto figuresAside = [](const QString& text) -> QString {
        static const QRegularExpression numbers(u"[0-9]+(?:[.,'\\x{00A0}\\x{202F} ][0-9]+)*"_s);
        QString kept;
        qsizetype from = 0;
        for (auto it = numbers.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch number = it.next();
            kept += QStringView(text).mid(from, number.capturedStart() - from);
            kept += number.capturedLength() <= 2 ? u"#"_s : number.captured();
            from = number.capturedEnd();
        }
        return kept + QStringView(text).mid(from);
    };
    const auto describe = [](const Placed& one) { return u"\"%1\" (%2 at %3,%4)"_s.arg(one.text, one.where).arg(one.at.x()).arg(one.at.y()); };
    QHash<QString, QList<const Placed*>> left;
    for (const Placed& one : switched)
        left[figuresAside(one.text)].append(&one);
    QStringList onlyFresh;
    for (const Placed& one : fresh) {
        QList<const Placed*>& same = left[figuresAside(one.text)];
        if (same.isEmpty())
            onlyFresh.append(describe(one));
        else
            same.removeFirst();
    }
    QStringList onlySwitched;
    for (const Placed& one : switched) {
        const QList<const Placed*>& same = left.value(figuresAside(one.text));
        if (same.contains(&one))
            onlySwitched.append(describe(one));
    }
    QStringList found;
    if (!onlySwitched.isEmpty())
        found.append(u"shown after the switch only: "_s + onlySwitched.join(u", "_s));
    if (!onlyFresh.isEmpty())
        found.append(u"shown built in the language only: "_s + onlyFresh.join(u", "_s));
    if (!found.isEmpty())
        return found;
    for (qsizetype i = 0; i < switched.size(); ++i) {
        if (figuresAside(switched.at(i).text) != figuresAside(fresh.at(i).text)) {
            found.append(u"in another order: after the switch "_s + describe(switched.at(i)) + u" where built in the language "_s + describe(fresh.at(i)));
            break;
        }
    }
    return found;
}

bool isCut(QQuickItem* text, qreal* shownWidth)
{
    const qreal width = text->width();
    const qreal height = text->height();
    const qreal painted = text->property("contentWidth").toReal();
    const qreal paintedHeight = std::min(height, text->property("contentHeight").toReal());
    if (shownWidth)
        *shownWidth = width;
    // Elided or past its line count; one line that Qt reports elided by less than a pixel (a rounding) still shows whole.
    if (text->property("truncated").toBool() && (text->property("wrapMode").toInt() != 0 || text->implicitWidth() > width + 1))
        return true;
    // Running out of its own box, into what lies beside it.
    if (painted > width + 1)
        return true;
    // Partly hidden by a clipping item or by the window's edge.
    const int alignment = text->property("effectiveHorizontalAlignment").toInt();
    const qreal left = (alignment & Qt::AlignRight) ? width - painted : (alignment & Qt::AlignHCenter) ? (width - painted) / 2 : 0;
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal top = (vertical & Qt::AlignBottom) ? height - paintedHeight : (vertical & Qt::AlignVCenter) ? (height - paintedHeight) / 2 : 0;
    const QRectF shown = PageWalk::shownPart(text, QRectF(left, top, painted, paintedHeight));
    // Wholly hidden is not shown at all (scrolled away, a closed drawer).
    if (shown.isEmpty())
        return false;
    if (shownWidth)
        *shownWidth = shown.width();
    // A line's box is taller than its glyphs: a clip that takes less than a quarter of a line off hides nothing.
    const int lines = std::max(1, text->property("lineCount").toInt());
    return shown.width() < painted - 1 || shown.height() < paintedHeight - std::max(1.0, paintedHeight / lines / 4);
}

namespace {

/**
 * The places that shorten a text or tuck a control away by design, matched in where a Cut is (`<type> <names>` for a
 * text, `<declaring file> «<label>» in <place>` for a control), with why; `oneLine`: only a text drawn on one line (a
 * field of several lines shows its hint on them).
 */
struct ByDesign {
    QRegularExpression where;
    QString reason;
    bool oneLine = false;
};
const QList<ByDesign>& cutsByDesign()
{
    static const QList<ByDesign> places {
        { QRegularExpression(u"^FloatingActionsBar «"_s),
            u"the quick-access bar is closed at rest: its buttons wait above the window's top edge, its handle shows"_s },
        { QRegularExpression(u"^QQuickTextInput searchBarInput/searchBarPlaceholder$"_s), u"a search field's hint stands on the field's one line"_s, true },
        { QRegularExpression(u"^QQuickFlickable textFieldInputArea/textFieldPlaceholder$"_s),
            u"a one-line field's hint stands on its line, under the field's label"_s, true },
        { QRegularExpression(u"^QQuickRow selectBox/selectText$"_s), u"a select shows its choice on its one line; its menu shows each choice whole"_s, true },
        { QRegularExpression(u"^QQuickItem tab[0-9]+/tabLabel$"_s),
            u"tabs wider than their bar together share it equally and cut their long labels; the tab's page names it whole"_s, true },
        { QRegularExpression(u"^BankingChip "_s), u"a banking chip is never wider than the row it sits in: on a narrow card a long chip's end is cut"_s },
        { QRegularExpression(u"^ZvCardHeader cardHeader/cardTitle$"_s), u"a card's title stays on one line, cut with an ellipsis"_s },
        { QRegularExpression(u"^ZvCardHeader cardHeader/cardSubtitle$"_s), u"a card's subtitle takes two lines at most, cut with an ellipsis"_s },
        { QRegularExpression(u"/pageHeaderTitle$"_s), u"a page's title stays on one line, cut with an ellipsis"_s },
        { QRegularExpression(u"/upperText$"_s), u"a caption in capitals stands on one line, cut with an ellipsis"_s },
    };
    return places;
}

/**
 * Whether a text holds a figure that the tables do not write as it stands: a count, an amount, a date or a value put
 * beside or into a label. The places that shorten by design shorten words; a figure is read wherever it stands.
 */
bool holdsGivenFigure(const QString& text)
{
    static const QSet<QString> written = [] {
        QSet<QString> all;
        for (const QString& code : { u"en"_s, u"nl"_s, u"de"_s }) {
            const Table table = read(code);
            for (auto it = table.cbegin(); it != table.cend(); ++it) {
                all.insert(it.key().toLower());
                all.insert(it.value().toLower());
            }
        }
        return all;
    }();
    static const QRegularExpression digit(u"[0-9]"_s);
    return text.contains(digit) && !written.contains(text.toLower());
}

bool cutByDesign(const QString& where, const QQuickItem* text = nullptr)
{
    if (text && holdsGivenFigure(text->property("text").toString()))
        return false;
    const bool oneLine = text && text->property("wrapMode").toInt() == 0;
    return std::any_of(
        cutsByDesign().cbegin(), cutsByDesign().cend(), [&](const ByDesign& place) { return where.contains(place.where) && (!place.oneLine || oneLine); });
}

} // namespace

QList<Cut> cuts(const QList<Shown>& shown, QQuickItem* root, const QSet<QString>& answered)
{
    QList<Cut> found;
    // An icon's glyph (a character of the icon fonts' private area) is no text: the control it draws is looked at below.
    const auto isGlyph = [](const QString& text) {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate() || c.category() == QChar::Other_PrivateUse; });
    };
    for (const Shown& one : shown) {
        qreal shownWidth = 0;
        if (isGlyph(one.text))
            continue;
        // The backend's words (a name, a label of its own) are its view's to shorten; a figure is checked whoever wrote it.
        if (!isCut(one.item, &shownWidth) || cutByDesign(one.where, one.item) || (letters().match(one.text).hasMatch() && isData(one.text, answered)))
            continue;
        found.append({ one.item,
            u"cut, %1 of %2 px shown: \"%3\" (%4)"_s.arg(qRound(shownWidth))
                .arg(qRound(std::max(one.item->implicitWidth(), one.item->property("contentWidth").toReal())))
                .arg(one.text, one.where) });
    }
    for (const PageWalk::CutControl& control : PageWalk::cutControls(root)) {
        if (cutByDesign(control.where))
            continue;
        found.append({ control.item,
            u"out of view, %1x%2 of %3x%4 px shown: %5"_s.arg(qRound(control.shown.width()))
                .arg(qRound(control.shown.height()))
                .arg(qRound(control.whole.width()))
                .arg(qRound(control.whole.height()))
                .arg(control.where) });
    }
    // A text drawn under a control that is not its own: a badge, a name or a note that runs under a button laid out
    // beside it. Put aside: the control's own label (its press region lies over it), what the control's item holds,
    // and a control in another scroller (a bar fixed over the page that scrolls beneath it).
    const QList<PressControls::Control> controls = PressControls::controlsBelow(root);
    const auto scrollerOf = [](const QQuickItem* item) -> const QQuickItem* {
        for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (up->inherits("QQuickFlickable"))
                return up;
        }
        return nullptr;
    };
    static const QRegularExpression digits(u"[0-9]+"_s);
    for (const Shown& one : shown) {
        if (isGlyph(one.text))
            continue;
        QQuickItem* text = one.item;
        const qreal drawnWidth = std::min(text->width(), text->property("contentWidth").toReal());
        const qreal drawnHeight = std::min(text->height(), text->property("contentHeight").toReal());
        const int alignment = text->property("horizontalAlignment").toInt();
        const qreal left = (alignment & Qt::AlignRight) ? text->width() - drawnWidth : (alignment & Qt::AlignHCenter) ? (text->width() - drawnWidth) / 2 : 0;
        const QRectF drawn = PageWalk::shownPart(text, QRectF(left, 0, drawnWidth, drawnHeight));
        if (drawn.isEmpty())
            continue;
        const QString asLabel = u"«"_s + QString(one.text).replace(digits, u"#"_s).left(12);
        for (const PressControls::Control& control : controls) {
            const QQuickItem* item = control.item;
            if (!item || item->isAncestorOf(text) || (item->parentItem() && item->parentItem()->isAncestorOf(text)) || control.key.contains(asLabel)
                || scrollerOf(item) != scrollerOf(text))
                continue;
            const QRectF both = drawn & PageWalk::shownPart(item, QRectF(0, 0, item->width(), item->height()));
            if (both.width() > 2 && both.height() > 2)
                found.append({ text,
                    u"under a control, %1x%2 px of it: \"%3\" (%4) under %5"_s.arg(qRound(both.width()))
                        .arg(qRound(both.height()))
                        .arg(one.text, one.where, control.key) });
        }
    }
    return found;
}

} // namespace InterfaceTexts
