/*
 * Joins the place first, then the whole line, dropping blank parts before each join.
 */
#include "data/models/address_line.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString addressLine(const QString& street, const QString& postalCode, const QString& city, const QString& country)
{
    QStringList place;
    for (const QString& part : { postalCode.trimmed(), city.trimmed() }) {
        if (!part.isEmpty())
            place.append(part);
    }
    QStringList parts;
    // A city alone gives a place without a leading space; an empty place drops out here.
    for (const QString& part : { street.trimmed(), place.join(u' '), country.trimmed() }) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(u", "_s);
}
