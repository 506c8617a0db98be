#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRegularExpression>
#include <QSet>
#include <QString>

class QQuickItem;

/**
 * The interface's texts as the translation tables write them (assets/i18n/<code>.json, whose keys are the French
 * texts): which texts a window shows are labels of the interface rather than the user's data, and which of them are
 * left in another language than the one shown.
 */
namespace InterfaceTexts {

/** One table as read, key (French) to text; a key without an entry shows as its French text. */
using Table = QHash<QString, QString>;
/** The table of a language ("en", "nl", "de"); empty for French, whose texts are the keys. */
[[nodiscard]] Table read(const QString& code);

/**
 * A set of texts matched whole or, for those with placeholders ("{count} nouv.", "%1 compte(s)"), with anything in a
 * placeholder's place (`figures`: only what a figure or a date writes, no word).
 */
class Texts {
public:
    enum class Fill { anything, figures };
    Texts() = default;
    void add(const QString& text);
    /** Ready to match: what was added is compiled once. */
    void seal(Fill fill);
    [[nodiscard]] bool holds(const QString& shown) const;
    [[nodiscard]] bool isEmpty() const { return m_whole.isEmpty() && m_patterns.isEmpty(); }

private:
    QSet<QString> m_whole;
    QStringList m_patterns;
    QRegularExpression m_filled;
};

/** The texts of the interface in one language, and the texts of the language it was in before that it writes otherwise. */
class Language {
public:
    /** `tables` holds en, nl and de; `from` is the language the interface left (French for a page built in `code`). */
    Language(const QHash<QString, Table>& tables, const QString& code, const QString& from = QStringLiteral("fr"));
    [[nodiscard]] const QString& code() const { return m_code; }
    /** Whether a shown text is a label of the interface in this language, in whatever case it is drawn. */
    [[nodiscard]] bool isLabel(const QString& shown) const;
    /** Whether a shown text is one of the former language's that this language writes otherwise, or a date in it. */
    [[nodiscard]] bool isLeftover(const QString& shown) const;

private:
    QString m_code;
    Texts m_labels; // lower-cased
    Texts m_former;
    QSet<QString> m_formerDateWords; // the former locale's month and day names that this one does not write, lower-cased
};

/** Whether a shown text is the backend's own words (`answered`, the texts of its answers), with figures at most around them. */
[[nodiscard]] bool isData(const QString& shown, const QSet<QString>& answered);

/** A text the window shows, and where: the chain of the named items above it. */
struct Shown {
    QQuickItem* item;
    QString text;
    QString where;
};
/** The texts (Text items, read-only or not) drawn below the item, visible and not faded out. */
[[nodiscard]] QList<Shown> collect(QQuickItem* root);

/** A text as a window draws it, kept once its item may be gone: what it reads, where it is named, and its place. */
struct Placed {
    QString text;
    QString where;
    QPoint at; // the item's top left corner in the window, in whole pixels
};
/**
 * What `collect` finds on the page, past the window's bottom too (what a scroller holds), save a list's rows beyond its
 * edge and what a clipping item that does not scroll hides, in reading order: top to bottom, then left to right, by the
 * items' places in the window.
 */
[[nodiscard]] QList<Placed> inReadingOrder(const QList<Shown>& shown);
/**
 * What a window showing `switched` (a page switched into a language while open) shows otherwise than one showing
 * `fresh` (the same page built in that language): the texts only one of them shows, and the first text that comes in
 * another order. Two texts that differ only in whole numbers of one or two digits standing alone are the same (a
 * relative time or a clock read a moment apart); every other number, digit by digit with its separators, and every
 * word, count. Empty when they show alike.
 */
[[nodiscard]] QStringList differences(const QList<Placed>& switched, const QList<Placed>& fresh);

/**
 * Whether a one-line or wrapped text is drawn cut: elided, past its line count, running out of its own box, or partly
 * hidden by the window's edge or by a clipping item that does not scroll that way (PageWalk::shownPart). `shownWidth`
 * gets the width shown, in pixels.
 */
[[nodiscard]] bool isCut(QQuickItem* text, qreal* shownWidth = nullptr);

/** A text or a control drawn cut, worded for a report, and its item. */
struct Cut {
    const QQuickItem* item;
    QString line;
};
/**
 * What the window shows cut: the texts of `shown` that isCut() finds, whatever they hold (a label alone or with a
 * figure, a date, a count, a status, a value the application wrote), save the backend's own words (`answered`, with
 * figures at most around them: a long name that its cell or card shortens), and the controls that PageWalk::cutControls()
 * finds below root; both save the places that shorten or tuck away by design (each with its reason in the source),
 * though never a text there that holds a figure the tables do not write as it stands (a count beside a card's title);
 * and the texts drawn under a control not their own in the same scroller (a badge under the button beside it).
 */
[[nodiscard]] QList<Cut> cuts(const QList<Shown>& shown, QQuickItem* root, const QSet<QString>& answered);

} // namespace InterfaceTexts
