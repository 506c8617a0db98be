/*
 * Keeps a confirmation code as a list with one entry per box, plus the index of the focused box.
 * Typing, pasting and key presses change the list, then move the focus and end in emitCode, which
 * reports the joined digits. Each entry is empty or a single digit 0 to 9.
 */
#include "digit_code_input.h"

#include <algorithm>

DigitCodeInputState::DigitCodeInputState(QObject* parent)
    : PageState(parent)
{
    // The list starts out empty, so this call always creates the boxes.
    setLength(6);
}

void DigitCodeInputState::setLength(int length)
{
    // At least one box must exist, or the last index used by edit would be negative.
    length = std::max(1, length);
    if (length == this->length())
        return;
    m_digits = QStringList(length, QString());
    Q_EMIT lengthChanged();
    Q_EMIT digitsChanged();
    // Keeps the index inside a shorter row: focus 5 with a new length of 4 becomes 3.
    setFocusIndex(std::min(m_focusIndex, length - 1));
}

void DigitCodeInputState::setFocusIndex(int index)
{
    if (m_focusIndex == index)
        return;
    m_focusIndex = index;
    Q_EMIT focusIndexChanged();
}

void DigitCodeInputState::moveFocus(int index)
{
    setFocusIndex(index);
    Q_EMIT focusRequested(index);
}

void DigitCodeInputState::focusBox(int index)
{
    if (index >= 0 && index < length())
        setFocusIndex(index);
}

void DigitCodeInputState::edit(int index, const QString& text)
{
    if (index < 0 || index >= length())
        return;
    QString digits;
    for (const QChar c : text) {
        // Only ASCII digits pass, so the spaces or dashes of a pasted code are dropped.
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    const int last = length() - 1;
    if (digits.size() <= 1) {
        m_digits[index] = digits;
        Q_EMIT digitsChanged();
        // An emptied box keeps the focus.
        if (digits.size() == 1 && index < last)
            moveFocus(index + 1);
        else
            moveFocus(index);
    } else {
        // A pasted code, or a digit typed into a filled box: one digit a box from here on, the rest dropped.
        for (qsizetype k = 0; k < digits.size() && index + k <= last; ++k)
            m_digits[index + k] = QString(digits.at(k));
        Q_EMIT digitsChanged();
        // With 6 boxes, "1234" pasted in box 4 fills boxes 4 and 5 with 1 and 2, and the focus
        // stops at min(8, 5) = 5.
        moveFocus(int(std::min<qsizetype>(index + digits.size(), last)));
    }
    emitCode();
}

void DigitCodeInputState::keyPressed(int index, int key, bool autoRepeat)
{
    if (autoRepeat || index < 0 || index >= length())
        return;
    switch (key) {
    case Qt::Key_Backspace:
        // A filled box is left alone here; only an empty one sends Backspace to its neighbour.
        if (m_digits.at(index).isEmpty() && index > 0) {
            moveFocus(index - 1);
            m_digits[index - 1].clear();
            Q_EMIT digitsChanged();
            emitCode();
        }
        break;
    case Qt::Key_Left:
        if (index > 0)
            moveFocus(index - 1);
        break;
    case Qt::Key_Right:
        if (index < length() - 1)
            moveFocus(index + 1);
        break;
    default:
        break;
    }
}

void DigitCodeInputState::clear()
{
    m_digits = QStringList(length(), QString());
    Q_EMIT digitsChanged();
    moveFocus(0);
    Q_EMIT changed(QString());
}

void DigitCodeInputState::emitCode()
{
    const QString code = value();
    Q_EMIT changed(code);
    // A box adds at most one character, so the sizes match only when no box is empty.
    if (code.size() == length())
        Q_EMIT completed(code);
}

#include "moc_digit_code_input.cpp"
