/*
 * Turns payment types into option maps through one shared helper, so that a type looks the same in
 * both lists.
 */
#include "schedule_payment_types.h"

#include "data/models/transaction.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QVariantMap schedPaymentTypeOption(const PaymentType& type)
{
    // Without an image the key stays in the map, holding an invalid QVariant.
    return { { u"value"_s, type.id }, { u"label"_s, type.name }, { u"slug"_s, type.slug }, { u"image"_s, type.image ? QVariant(*type.image) : QVariant() } };
}

} // namespace

QVariantList schedPaymentTypeOptions(const QList<PaymentType>& types)
{
    QVariantList options;
    for (const PaymentType& type : types)
        options.append(schedPaymentTypeOption(type));
    return options;
}

QVariantList schedActivePaymentTypeOptions(const QList<PaymentType>& types)
{
    // The list has this entry even when no type is active; it carries no slug or image.
    QVariantList options { QVariantMap { { u"value"_s, 0 }, { u"label"_s, u"-"_s } } };
    for (const PaymentType& type : types) {
        if (type.isActive)
            options.append(schedPaymentTypeOption(type));
    }
    return options;
}
