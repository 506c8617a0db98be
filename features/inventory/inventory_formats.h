#pragma once

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The label and colours of a stock status pill. */
struct InventoryStatusStyle {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor foreground MEMBER foreground)

public:
    QString label; // French; the view translates it
    QColor background;
    QColor foreground;
};

/** The inventory's own number, colour and file-name formats (money with a space every three digits and a comma, not the shared ones). */
namespace InventoryFormats {

/** The absolute value with two decimals, digits grouped by three with a space, a comma, "-" in front when negative. */
[[nodiscard]] QString invMoney(double value);
/** The value rounded (halves away from zero), grouped like invMoney, without decimals. */
[[nodiscard]] QString invQty(double value);
/** Rounded to two decimals (halves away from zero); a whole number without decimals, else the shortest form with a point. */
[[nodiscard]] QString phpFloat(double value);
/** A category colour text: "#" removed, six digits made opaque, read as ARGB; unreadable or shorter: #6B7280. */
[[nodiscard]] QColor invHex(const std::optional<QString>& text);
/** The pill of a backend stock status: "out_of_stock", "low_stock", anything else "En stock". */
[[nodiscard]] InventoryStatusStyle invStatus(const QString& status, bool dark);
/** Green above zero, red below, the muted colour otherwise (not a number included). */
[[nodiscard]] QColor signColor(double value, bool dark, const QColor& muted);
/** The file-name part of a text: lower-cased, French accents folded, runs of other characters one "-", no "-" at the ends. */
[[nodiscard]] QString slug(const QString& text);
/** "etat-inventaire-<yyyy-MM-dd>[-<slug of the warehouse>].<pdf|xlsx>", cleaned for the file system. */
[[nodiscard]] QString exportFileName(const QDate& date, const std::optional<QString>& warehouseName, const QString& format);
/**
 * A name that is safe to offer as a file name: path separators, control characters and the characters Windows refuses become
 * "-", leading dots and trailing dots or blanks go, a reserved device name (CON, NUL, COM1…) gets a "_" in front; empty: the fallback.
 */
[[nodiscard]] QString cleanFileName(const QString& name, const QString& fallback);

} // namespace InventoryFormats

/** The inventory formats for the views. */
class InvFormats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit InvFormats(QObject* parent = nullptr);

    Q_INVOKABLE static QString money(double value) { return InventoryFormats::invMoney(value); }
    /** invMoney, a space and the currency symbol ("€" when empty). */
    Q_INVOKABLE static QString moneyWith(double value, const QString& symbol);
    Q_INVOKABLE static QString qty(double value) { return InventoryFormats::invQty(value); }
    /** The margin cell: "N/A" for none, else phpFloat and " %". */
    Q_INVOKABLE static QString percent(const QVariant& value);
    Q_INVOKABLE static QColor hex(const QVariant& text);
    Q_INVOKABLE static InventoryStatusStyle status(const QString& status, bool dark) { return InventoryFormats::invStatus(status, dark); }
    Q_INVOKABLE static QColor sign(const QVariant& value, bool dark, const QColor& muted);
};
