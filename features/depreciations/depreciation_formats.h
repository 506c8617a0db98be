#pragma once

// The depreciation screens' vocabulary: the number, money and date formats (depNumber is also the report exports'),
// the category, method, status and reason labels, the category icons and colours, the area's amber accent, the
// header gradient and the hint of what the mobile API does not offer.

#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/buttons/zv_paint.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

/**
 * A number as the depreciation screens write it: opsPlainAmount, the report files' figure (0.125 and 2.675 give 0,13
 * and 2,68; -0.004 gives -0,00); a value that is not finite gives "-".
 */
[[nodiscard]] QString depNumber(double value);
/** depNumber, a plain space and the currency unchanged: 1234.5 with "€" gives "1 234,50 €". */
[[nodiscard]] QString depMoney(double value, const QString& currency = QStringLiteral("€"));
/** dd/MM/yyyy of the date's own calendar fields (no time-zone conversion); none gives "-". */
[[nodiscard]] QString depDate(const std::optional<QDateTime>& date);

/** The six category keys in the order every screen offers them. */
[[nodiscard]] QStringList depCategoryKeys();
/** "other" and none give "Autre"; a key outside the table is returned unchanged. */
[[nodiscard]] QString depCategoryLabel(const std::optional<QString>& key);
/** The category's icon; "other", none and any other key give the box. */
[[nodiscard]] ZvGlyph depCategoryIcon(const std::optional<QString>& key);
/** (foreground, background) of the category's base colour for the theme. */
[[nodiscard]] std::pair<QColor, QColor> depCategoryColors(bool dark, const std::optional<QString>& key);
/** "linear" "Linéaire", "declining_balance" "Dégressif", none "-", anything else unchanged. */
[[nodiscard]] QString depMethodLabel(const std::optional<QString>& method);
/** The four statuses in the filter's order. */
[[nodiscard]] QStringList depStatusKeys();
/** "active" "Actif", "completed" "Terminé", "draft" "Brouillon", "cancelled" "Annulé", none "-", anything else unchanged. */
[[nodiscard]] QString depStatusLabel(const std::optional<QString>& status);
/** "category", "keywords", "sector" with their labels; anything else unchanged. */
[[nodiscard]] QString depReasonLabel(const QString& reason);
/** #FBBF24 in the dark theme, #D97706 in the light theme. */
[[nodiscard]] QColor depAccent(bool dark);
/** The modals' header background, left to right. */
[[nodiscard]] ZvGradient depHeaderGradient(bool dark);
/** "Non pris en charge par l'API mobile pour l'instant : disponible sur <host>." */
[[nodiscard]] QString kDepApiMissingHint();
/** The confidence colour of a detection: green from 80, amber from 65, grey below. */
[[nodiscard]] QColor depConfidenceColor(int confidence);
/** A QVariant's text, none when null, undefined or empty. */
[[nodiscard]] std::optional<QString> depOptionalText(const QVariant& value);

/** QML's face of the vocabulary: DepreciationFormats.money(v, "€"), DepreciationFormats.categoryColors(ZvTheme.isDark, key)… */
class DepreciationFormats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString number(double value) { return depNumber(value); }
    Q_INVOKABLE static QString money(double value, const QString& currency);
    Q_INVOKABLE static QString date(const QVariant& date);
    /** [{ key, label, icon }] of the six categories. */
    Q_INVOKABLE static QVariantList categories();
    /** [{ key, label }] of the four statuses. */
    Q_INVOKABLE static QVariantList statuses();
    Q_INVOKABLE static QString categoryLabel(const QVariant& key);
    Q_INVOKABLE static ZvGlyph categoryIcon(const QVariant& key);
    /** { foreground, background } */
    Q_INVOKABLE static QVariantMap categoryColors(bool dark, const QVariant& key);
    Q_INVOKABLE static QString methodLabel(const QVariant& method);
    Q_INVOKABLE static QString statusLabel(const QVariant& status);
    /** The status badge's variant: success, info, danger or neutral (ZvBadge's names). */
    Q_INVOKABLE static QString statusVariant(const QVariant& status);
    Q_INVOKABLE static QColor accent(bool dark) { return depAccent(dark); }
    Q_INVOKABLE static ZvGradient headerGradient(bool dark) { return depHeaderGradient(dark); }
    Q_INVOKABLE static QString apiMissingHint() { return kDepApiMissingHint(); }
    Q_INVOKABLE static QColor confidenceColor(int confidence) { return depConfidenceColor(confidence); }
    /** KPI cards per row: 4 from 980 px, else 2. */
    Q_INVOKABLE static int kpiColumns(double width) { return width >= 980 ? 4 : 2; }
    /** The KPI grid's gap: 24 from 640 px, else 12. */
    Q_INVOKABLE static int kpiGap(double width) { return width >= 640 ? 24 : 12; }
    /** The bar's fill share: NaN as 0, clamped to 0..100, over 100. */
    Q_INVOKABLE static double progressValue(double percent);
};
