#pragma once

#include "data/models/vat_declaration.h"
#include "ui/components/buttons/zv_paint.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** How the VAT views show a period: its status's label, gradient and icon, and its card's figures. */
class VatPeriodFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString statusLabel(const QString& key);
    Q_INVOKABLE static ZvGradient statusGradient(const QString& key);
    Q_INVOKABLE static int statusIcon(const QString& key);

    /**
     * What a period's card shows: status (key), statusLabel, periodLine (may be empty), balanceKind ("pay", "recover",
     * "neutral"), balanceLabel, balanceIcon, balanceAmount (the absolute value), deadlineText, submissionLine,
     * canSubmit, canMarkPaid and path.
     */
    Q_INVOKABLE static QVariantMap card(const QVariant& period);
    [[nodiscard]] static QVariantMap cardOf(const VatDeclaration& period, const QString& language);
};
