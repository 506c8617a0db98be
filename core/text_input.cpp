/*
 * Filters the text into a buffer reserved at its full length.
 */
#include "core/text_input.h"

QString TextInput::withoutWhiteSpace(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}
