/*
 * Trims first, so " ada" gives "AD" and only spaces give "?".
 */
#include "party_cells.h"

using namespace Qt::StringLiterals;

QString twoLetters(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return u"?"_s;
    return trimmed.left(2).toUpper();
}

#include "moc_party_cells.cpp"
