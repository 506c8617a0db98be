#pragma once

#include "ui/components/buttons/zv_glyph.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

/** What a catalogue tile is: an ordinary card, one of the four key-figure cards, or the combined key-figure block. */
enum class DashboardWidgetKind { normal, statCard, overview };
/** How the key figures show: four cards, one summary block or one hero block (in declaration order). */
enum class DashboardStatsMode { cards, summary, hero };
/** How the bank tile shows. */
enum class DashboardBankMode { compact, cards };

namespace DashboardModes {
[[nodiscard]] QString kindName(DashboardWidgetKind kind);
[[nodiscard]] QString statsName(DashboardStatsMode mode);
[[nodiscard]] QString bankName(DashboardBankMode mode);
/** The mode whose lower-case name is exactly the text, or none. */
[[nodiscard]] std::optional<DashboardStatsMode> statsFromName(const QString& name);
[[nodiscard]] std::optional<DashboardBankMode> bankFromName(const QString& name);
/** Whether a tile of this kind shows in this stats mode (stat cards only in cards, the overview only outside it). */
[[nodiscard]] bool eligible(DashboardWidgetKind kind, DashboardStatsMode mode);
} // namespace DashboardModes

/** One tile of the dashboard's catalogue: id, title, icon, default and smallest width in columns, kind. */
struct DashboardWidgetSpec {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString sourceTitle MEMBER sourceTitle)
    Q_PROPERTY(ZvGlyph icon MEMBER icon)
    Q_PROPERTY(int span MEMBER span)
    Q_PROPERTY(int minSpan MEMBER minSpan)
    Q_PROPERTY(QString kind READ kindName)
    Q_PROPERTY(bool statKind READ isStatKind)

public:
    QString id;
    /** Translated when the catalogue was built. */
    QString title;
    /** The French title, for views that translate when they draw. */
    QString sourceTitle;
    ZvGlyph icon;
    int span = 12;
    int minSpan = 3;
    DashboardWidgetKind kind = DashboardWidgetKind::normal;

    [[nodiscard]] QString kindName() const { return DashboardModes::kindName(kind); }
    [[nodiscard]] bool isStatKind() const { return kind != DashboardWidgetKind::normal; }
};

/** The fixed catalogue of dashboard tiles, in the order of the built-in layout; rebuilt (and translated) on every access. */
namespace DashboardCatalog {
[[nodiscard]] QList<DashboardWidgetSpec> widgets();
[[nodiscard]] QHash<QString, DashboardWidgetSpec> byId();
[[nodiscard]] std::optional<DashboardWidgetSpec> of(const QString& id);
/** The tile's smallest span; 3 for an id outside the catalogue. */
[[nodiscard]] int minSpan(const QString& id);
/** The kind of the id; normal for an id outside the catalogue. */
[[nodiscard]] DashboardWidgetKind kindOf(const QString& id);
} // namespace DashboardCatalog

/** The catalogue and the grid arithmetic as QML reads them: the singleton DashboardCatalog of Orvantis.Dashboard. */
class DashboardCatalogQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DashboardCatalog)
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Every catalogue entry, as DashboardWidgetSpec values. */
    Q_INVOKABLE static QVariantList widgets();
    /** The entry of the id, or null for an id outside the catalogue. */
    Q_INVOKABLE static QVariant tileInfo(const QString& id);
    Q_INVOKABLE static int minSpan(const QString& id);
    Q_INVOKABLE static QString spanLabel(int span);
    Q_INVOKABLE static QList<int> menuWidths(const QString& id);
    Q_INVOKABLE static int step(const QString& id, int span, int delta);
    Q_INVOKABLE static int resizedSpan(const QString& id, int startSpan, qreal dx, qreal gridWidth);
    /** The width of a tile of the span in a 12-column grid of the given width and gap. */
    Q_INVOKABLE static qreal tileWidth(qreal gridWidth, int span, qreal gap = 20);
};
