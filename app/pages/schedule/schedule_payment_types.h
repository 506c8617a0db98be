#pragma once

#include <QList>
#include <QVariantList>

struct PaymentType;

/**
 * The shop's payment types as the options of a select or of chips, in the backend's order: { value (the id), label
 * (the name), slug, image (null without one) }.
 */
[[nodiscard]] QVariantList schedPaymentTypeOptions(const QList<PaymentType>& types);

/** The active payment types as the options of a select that may choose none: "-" (value 0) first. */
[[nodiscard]] QVariantList schedActivePaymentTypeOptions(const QList<PaymentType>& types);
