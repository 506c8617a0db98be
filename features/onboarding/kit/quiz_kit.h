#pragma once

#include "ui/theme/zv_text.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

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
 * The questionnaire's view helpers for QML: its text style and translucent whites, the bold markup
 * of the assistant's bubbles, the initials of a company tile, the icon of a shop category, the
 * greetings of the welcome step and where each step's component lives.
 */
class QuizKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList greetings READ greetings CONSTANT)

public:
    using QObject::QObject;
    static QuizKit* create(QQmlEngine*, QJSEngine*);

    /** Where the module's QML files live (the steps sit at the module's root). */
    static constexpr QLatin1StringView moduleRoot { "qrc:/Orvantis/Onboarding/" };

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

    /** The component name of a step ("vatregime" → "QuizVatRegimeStep"), or empty for an unknown step. */
    Q_INVOKABLE static QString stepComponentName(const QString& stepId);
    /** The URL of a step's component, or an empty URL when the step is unknown or its file is not built. */
    Q_INVOKABLE static QUrl stepUrl(const QString& stepId);

    /** Whether the item is a text field (single or multi-line), which keeps Enter for itself. */
    Q_INVOKABLE static bool isTextField(QQuickItem* item);
    /** Whether the item is a focus scope. */
    Q_INVOKABLE static bool isFocusScope(QQuickItem* item);
    /** Whether the item is the ancestor or the item itself. */
    Q_INVOKABLE static bool isWithin(QQuickItem* item, QQuickItem* ancestor);

    /** The questionnaire controller of the nearest QuizScope above the item, or null. */
    Q_INVOKABLE static QObject* scopeController(QQuickItem* item);
};

/** Carries the questionnaire's controller for every item below it (QuizKit.scopeController finds it). */
class QuizScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit QuizScope(QQuickItem* parent = nullptr);

    [[nodiscard]] QObject* controller() const { return m_controller; }
    void setController(QObject* controller);

Q_SIGNALS:
    void controllerChanged();

private:
    QPointer<QObject> m_controller;
};
