#pragma once

#include "ui/theme/zv_text.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** One run of a text with bold markup: its text and whether it is bold. */
struct QuizSpan {
    Q_GADGET
    QML_VALUE_TYPE(quizSpan)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool bold MEMBER bold)

public:
    QString text;
    bool bold = false;

    friend bool operator==(const QuizSpan&, const QuizSpan&) = default;
};

/**
 * The questionnaire's looks for QML: its text style and translucent whites, the bold markup of the assistant's
 * bubbles, the initials of a company tile, the icon of a shop category and the greetings of the welcome step.
 */
class QuizLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList greetings READ greetings CONSTANT)

public:
    using QObject::QObject;

    /**
     * The questionnaire's text style: Inter at the given size; named settings (color, height,
     * letterSpacing, weight) in the map, white and weight 400 when missing.
     */
    Q_INVOKABLE static ZvTextStyle qText(qreal size, const QVariantMap& named = {});
    /** White at the given opacity. */
    Q_INVOKABLE static QColor white(qreal opacity);

    /**
     * The runs of a text with bold markup: every shortest "**…**" run without a line break is
     * bold (asterisks dropped), the rest plain; a text without markup is one plain run, an empty
     * text none.
     */
    [[nodiscard]] static QList<QuizSpan> boldSpans(const QString& text);
    /** boldSpans() as a list QML repeats over. */
    Q_INVOKABLE static QVariantList spans(const QString& text);
    /** boldSpans() as escaped rich text, the bold runs in weight 700 and the given colour. */
    Q_INVOKABLE static QString boldHtml(const QString& text, const QColor& boldColor);

    /** The two letters of a company tile: the first letters of its first two words of two letters or more, else its first letter, else "?". */
    Q_INVOKABLE static QString initials(const QString& name);

    /**
     * The icon of a shop category: its icon class, or its icon when it has no icon class (an
     * empty class counts as present), lower-cased and matched by plain substrings in a fixed order;
     * the fallback when nothing matches.
     */
    Q_INVOKABLE static QString categoryIcon(const QVariant& iconClass, const QVariant& icon, const QString& fallback);

    /** The greetings of the welcome step, by index (12). */
    [[nodiscard]] static QStringList greetings();
};
