/*
 * Turns plain values and strings into what the questionnaire's QML shows: text styles, colours,
 * markup runs, initials, icon classes and greetings. Every method is static and works from its
 * arguments alone, so they can be called in any order. Text with markup takes one path:
 * boldSpans() cuts it into runs, and spans() and boldHtml() only repackage those runs, so a change
 * to the markup rule belongs in boldSpans().
 */
#include "quiz_looks.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

ZvTextStyle QuizLooks::qText(qreal size, const QVariantMap& named)
{
    const QVariant color = named.value(u"color"_s);
    // White stands in twice: here when the map has no colour or a null one, and below when the
    // value given does not convert to a valid colour.
    const QColor c = color.isValid() && !color.isNull() ? color.value<QColor>() : QColor(Qt::white);
    const int weight = named.contains(u"weight"_s) ? named.value(u"weight"_s).toInt() : 400;
    ZvTextStyle style
        = ZvText::sans(c.isValid() ? c : QColor(Qt::white), size, weight, named.value(u"height"_s).toReal(), named.value(u"letterSpacing"_s).toReal());
    return style;
}

QColor QuizLooks::white(qreal opacity)
{
    // Opacities outside 0 to 1 are clamped first, because fromRgbF() expects its alpha in that
    // range: 1.4 gives opaque white, -0.2 a fully transparent one.
    return QColor::fromRgbF(1, 1, 1, float(std::clamp(opacity, 0.0, 1.0)));
}

QList<QuizSpan> QuizLooks::boldSpans(const QString& text)
{
    // At least one character is needed between the markers, so "****" stays plain text.
    static const QRegularExpression bold(u"\\*\\*(.+?)\\*\\*"_s);
    QList<QuizSpan> result;
    qsizetype last = 0;
    auto it = bold.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        // Plain text before a match becomes its own run, and none is added when two bold runs
        // touch. "a **b** c" matches from 2 to 7 and gives "a ", bold "b" and " c".
        if (match.capturedStart() > last)
            result.append({ text.mid(last, match.capturedStart() - last), false });
        result.append({ match.captured(1), true });
        last = match.capturedEnd();
    }
    if (last < text.size())
        result.append({ text.mid(last), false });
    return result;
}

QVariantList QuizLooks::spans(const QString& text)
{
    QVariantList list;
    for (const QuizSpan& span : boldSpans(text))
        list.append(QVariant::fromValue(span));
    return list;
}

QString QuizLooks::boldHtml(const QString& text, const QColor& boldColor)
{
    QString html;
    for (const QuizSpan& span : boldSpans(text)) {
        QString part = span.text.toHtmlEscaped();
        // Line breaks are replaced after the escaping; the other way round, the tag itself would
        // be escaped and shown as text.
        part.replace(u'\n', u"<br>"_s);
        if (span.bold)
            html += u"<b><font color=\""_s + boldColor.name(QColor::HexRgb) + u"\">"_s + part + u"</font></b>"_s;
        else
            html += part;
    }
    return html;
}

QString QuizLooks::initials(const QString& name)
{
    static const QRegularExpression spaces(u"\\s+"_s);
    QStringList words;
    for (const QString& word : name.split(spaces, Qt::SkipEmptyParts)) {
        // One-letter words are passed over: "A Bakery Dupont" gives "BD", while "A B" has no word
        // left and falls through to its first letter, "A".
        if (word.size() >= 2)
            words.append(word);
    }
    if (!words.isEmpty()) {
        QString letters;
        for (qsizetype i = 0; i < std::min<qsizetype>(2, words.size()); ++i)
            letters += words.at(i).left(1).toUpper();
        return letters;
    }
    return name.isEmpty() ? u"?"_s : name.left(1).toUpper();
}

QString QuizLooks::categoryIcon(const QVariant& iconClass, const QVariant& icon, const QString& fallback)
{
    const auto present = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    const QString key = (present(iconClass) ? iconClass.toString() : present(icon) ? icon.toString() : QString()).toLower();
    struct Rule {
        QStringList words;
        const char16_t* icon;
    };
    static const QList<Rule> rules {
        { { u"restaurant"_s, u"food"_s }, u"fa-solid fa-utensils" },
        { { u"store"_s, u"shop"_s }, u"fa-solid fa-store" },
        { { u"tools"_s, u"hammer"_s }, u"fa-solid fa-screwdriver-wrench" },
        { { u"car"_s }, u"fa-solid fa-car" },
        { { u"health"_s, u"heart"_s }, u"fa-regular fa-heart" },
        { { u"scissors"_s, u"beauty"_s }, u"fa-solid fa-scissors" },
        { { u"computer"_s, u"code"_s }, u"fa-solid fa-laptop" },
        { { u"home"_s, u"house"_s }, u"fa-solid fa-house" },
        { { u"book"_s, u"graduation"_s }, u"fa-solid fa-graduation-cap" },
        { { u"briefcase"_s }, u"fa-solid fa-briefcase" },
    };
    // The first rule that matches wins, so the order of the table matters: "food-store" contains
    // words of the first two rules and gets the utensils.
    for (const Rule& rule : rules) {
        for (const QString& word : rule.words) {
            if (key.contains(word))
                return QString::fromUtf16(rule.icon);
        }
    }
    return fallback;
}

QStringList QuizLooks::greetings()
{
    return { u"Bonjour"_s, u"Hello"_s, u"Hallo"_s, u"Hola"_s, u"Ciao"_s, u"Olá"_s, u"こんにちは"_s, u"مرحبا"_s, u"Привет"_s, u"Merhaba"_s, u"안녕하세요"_s,
        u"Hej"_s };
}

#include "moc_quiz_looks.cpp"
