#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/**
 * The logic of a row of one-digit boxes for a confirmation code: what each box holds, which box
 * should have the focus, the spreading of a pasted code over the boxes, and the reports to the
 * screen (changed after every change, completed whenever every box holds a digit).
 */
class DigitCodeInputState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The number of boxes (6 on both screens); changing it empties them. */
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    /** What each box holds: one digit or the empty text, in box order. */
    Q_PROPERTY(QStringList digits READ digits NOTIFY digitsChanged)
    /** The boxes' digits joined in order; an empty box adds nothing. */
    Q_PROPERTY(QString value READ value NOTIFY digitsChanged)
    /** The box that should hold the keyboard focus. */
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY focusIndexChanged)

public:
    explicit DigitCodeInputState(QObject* parent = nullptr);

    [[nodiscard]] int length() const { return int(m_digits.size()); }
    void setLength(int length);
    [[nodiscard]] QStringList digits() const { return m_digits; }
    [[nodiscard]] QString value() const { return m_digits.join(QString()); }
    [[nodiscard]] int focusIndex() const { return m_focusIndex; }

    /** Box index's text became text (typed or pasted): keeps its digits, spreads several over the following boxes, moves the focus, reports. */
    Q_INVOKABLE void edit(int index, const QString& text);
    /**
     * A key went down in box index: Backspace in an empty box empties the one before and goes
     * there; the arrows move between boxes. Key repeats are ignored. Never consumes the key.
     */
    Q_INVOKABLE void keyPressed(int index, int key, bool autoRepeat = false);
    /** The user put the focus on box index (pointer or Tab). */
    Q_INVOKABLE void focusBox(int index);
    /** Empties every box, focuses the first and reports the empty code (not as completed). */
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void lengthChanged();
    void digitsChanged();
    void focusIndexChanged();
    /** After every change: the current code. */
    void changed(const QString& code);
    /** After a change that leaves every box filled: the whole code. */
    void completed(const QString& code);
    /** The view should put the keyboard focus on box index (also when it is the focus index already). */
    void focusRequested(int index);

private:
    void setFocusIndex(int index);
    void moveFocus(int index);
    void emitCode();

    QStringList m_digits;
    int m_focusIndex = 0;
};
