#pragma once

#include "ui/components/buttons/zv_paint.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** The looks of the tax estimation screens for QML: the labels, formats, tones, icons and gradients their views draw. */
class TaxLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The two-colour gradients of the tax screens' cards, top left to bottom right (the header and the overdue card
    // take the kit's: ZvDashboardLists.brandGradient(), ZvSchedule.redRose).
    Q_PROPERTY(ZvGradient kpiTax READ kpiTax CONSTANT)
    Q_PROPERTY(ZvGradient kpiRemaining READ kpiRemaining CONSTANT)
    Q_PROPERTY(ZvGradient kpiAdvances READ kpiAdvances CONSTANT)
    Q_PROPERTY(ZvGradient kpiProvision READ kpiProvision CONSTANT)
    Q_PROPERTY(ZvGradient incomeDocs READ incomeDocs CONSTANT)
    Q_PROPERTY(ZvGradient folders READ folders CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static ZvGradient kpiTax();
    [[nodiscard]] static ZvGradient kpiRemaining();
    [[nodiscard]] static ZvGradient kpiAdvances();
    [[nodiscard]] static ZvGradient kpiProvision();
    [[nodiscard]] static ZvGradient incomeDocs();
    [[nodiscard]] static ZvGradient folders();

    /** [{ key, label }]. */
    Q_INVOKABLE static QVariantList statusLabels();
    Q_INVOKABLE static QVariantList indemnityTypes();
    /** [{ key, label }] of the months 1 to 12. */
    Q_INVOKABLE static QVariantList months();
    Q_INVOKABLE static QString statusLabel(const QString& key);
    Q_INVOKABLE static QString indemnityLabel(const QVariant& key);
    Q_INVOKABLE static QString month(const QVariant& month);
    Q_INVOKABLE static QString monthShort(int month);
    Q_INVOKABLE static QString rate(double percent);
    Q_INVOKABLE static QString quarterLabel(int quarter);
    Q_INVOKABLE static QColor hex(const QVariant& text);
    /** { background, text, accent } of a status. */
    Q_INVOKABLE static QVariantMap statusTone(const QString& status);
    /** { family ("solid"/"regular"), code } of a folder icon key. */
    Q_INVOKABLE static QVariantMap folderIcon(const QVariant& key);
    Q_INVOKABLE static QVariantList yearsOffered();
};
