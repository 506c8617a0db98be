#pragma once

// The fixed charges' vocabulary: the eleven expense categories with their labels, icons and tones, the statuses
// and their tones, the frequencies the detection reports, the web-only text, the gradients of the page, and the
// supplier list the page and the form read. Label tables are built and translated at each read.

#include "data/models/supplier.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/buttons/zv_paint.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/** A pill's three colours: the light theme fills with the background and writes in the foreground; the dark theme uses the accent. */
struct FixedChargeTone {
    QRgb background = 0;
    QRgb foreground = 0;
    QRgb accent = 0;
    friend bool operator==(const FixedChargeTone&, const FixedChargeTone&) = default;
    /** { background, text, accent } as the schedule pills take it. */
    [[nodiscard]] QVariantMap toVariant() const;
};

/** One expense category of a fixed charge. */
struct FixedChargeCategory {
    QString key;
    QString label; // translated when the table was read
    ZvGlyph icon;
    FixedChargeTone tone;
};

/** The eleven categories in the order of the tabs and selects, labels translated now. */
[[nodiscard]] QList<FixedChargeCategory> kFcCategories();
/** The category of that exact key (case counts); none for none or a key outside the table. */
[[nodiscard]] std::optional<FixedChargeCategory> fcCategory(const std::optional<QString>& key);
/** The category's label; else the key itself when not empty; else "-". */
[[nodiscard]] QString fcCategoryLabel(const std::optional<QString>& key);
/** The category's icon, else the icon of "other" (regular file-lines). */
[[nodiscard]] ZvGlyph fcCategoryIcon(const std::optional<QString>& key);
/** The category's tone, else the neutral grey of "other". */
[[nodiscard]] FixedChargeTone fcCategoryTone(const std::optional<QString>& key);
/** The neutral grey tone (the tone of "other"). */
[[nodiscard]] FixedChargeTone fcNeutralTone();
/** Green for "active", yellow for "paused", the neutral grey for any other status. */
[[nodiscard]] FixedChargeTone fcStatusTone(const QString& status);
/** "active", "paused", "completed" with their labels. */
[[nodiscard]] ScheduleLabels kFcStatusLabels();
/** The frequencies the detection reports, weekly to yearly. */
[[nodiscard]] ScheduleLabels kFcDetectedFrequencyLabels();
/** The label of a key of a table, none when the key is not in it. */
[[nodiscard]] std::optional<QString> fcLabelOf(const ScheduleLabels& table, const QString& key);
/** "Disponible uniquement sur la version web", translated. */
[[nodiscard]] QString kFcWebOnly();
/** The web front end's fixed charges page. */
[[nodiscard]] QString fcWebPageUrl();
/** The web front end's host name. */
[[nodiscard]] QString fcWebHost();

/** A supplier's name in the page's filter: its name, else its contact person, else its display name. */
[[nodiscard]] QString fcSupplierName(const Supplier& supplier);
/**
 * Every non-archived supplier, 1,000 a page, page after page until the backend reports no more (at most
 * `maxPages`), so that a shop with more than 1,000 suppliers gets them all.
 */
QCoro::Task<QList<Supplier>> fcReadSuppliers(Repositories* repositories, int maxPages = 200);

/** The gradients of the fixed charges page. */
class FixedChargeGradients : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ZvGradient orangeAmber READ orangeAmber CONSTANT)
    Q_PROPERTY(ZvGradient redOrange READ redOrange CONSTANT)
    Q_PROPERTY(ZvGradient roseRed READ roseRed CONSTANT)
    Q_PROPERTY(ZvGradient amberOrange READ amberOrange CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] static ZvGradient orangeAmber();
    [[nodiscard]] static ZvGradient redOrange();
    [[nodiscard]] static ZvGradient roseRed();
    [[nodiscard]] static ZvGradient amberOrange();
};

/** QML's face of the vocabulary: FixedChargeLooks.categoryLabel(key), FixedChargeLooks.categoryTone(key), FixedChargeLooks.categories()… */
class FixedChargeLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    /** [{ key, label, icon, tone }] */
    Q_INVOKABLE static QVariantList categories();
    Q_INVOKABLE static QString categoryLabel(const QVariant& key);
    Q_INVOKABLE static ZvGlyph categoryIcon(const QVariant& key);
    Q_INVOKABLE static QVariantMap categoryTone(const QVariant& key);
    Q_INVOKABLE static QVariantMap statusTone(const QVariant& status);
    /** The status's label, else the raw status. */
    Q_INVOKABLE static QString statusLabel(const QVariant& status);
    /** [{ key, label }] */
    Q_INVOKABLE static QVariantList statusLabels();
    Q_INVOKABLE static QString webOnly();
    /** "<label> : <web-only text>" */
    Q_INVOKABLE static QString webOnlyTooltip(const QString& label);
    /** The corner radius of a category box: 12 from 40 px, else 8. */
    Q_INVOKABLE static int boxRadius(double size);
};

/** A QVariant's text, none when it is null, undefined or not text-like. */
[[nodiscard]] std::optional<QString> fcOptionalText(const QVariant& value);
