#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * The route sheets chart's own choices over the kit's axis arithmetic (ChartAxis, which also thins the labels): its
 * steps and tops, axis numbers, point labels and bar widths.
 */
namespace RouteChart {
/** The axis step of a largest value: the kit's nice interval, its power of ten at least 0.1. */
[[nodiscard]] double niceInterval(double value);
/** The axis top: the largest value (1 when 0 or less) rounded up to a whole number of steps. */
[[nodiscard]] double axisTop(double largest);
/** "1,5k", "2k", "40", "12,5". */
[[nodiscard]] QString compact(double value);
/** 28 up to 8 points, 16 up to 20, 8 up to 40, 4 above. */
[[nodiscard]] int barWidth(int count);
/** The point label of a key for a range ("thisMonth", "month", "year"). */
[[nodiscard]] QString label(const QString& key, const QString& range);
}

/**
 * The painted plot of the route sheets chart: the cost bars in emerald under the distance line in indigo, on one plot
 * area with the distance axis on the left and the cost axis on the right. Values are drawn times `progress` (the
 * grow-in); `highlighted` marks the touched point.
 */
class RouteChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY dataChanged)
    Q_PROPERTY(QList<double> distances READ distances WRITE setDistances NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(QString range READ range WRITE setRange NOTIFY dataChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY dataChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY progressChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY styleChanged)
    Q_PROPERTY(double distanceStep READ distanceStep NOTIFY dataChanged)
    Q_PROPERTY(double distanceTop READ distanceTop NOTIFY dataChanged)
    Q_PROPERTY(double costStep READ costStep NOTIFY dataChanged)
    Q_PROPERTY(double costTop READ costTop NOTIFY dataChanged)

public:
    static constexpr qreal leftReserve = 46;
    static constexpr qreal rightReserve = 52;
    static constexpr qreal bottomReserve = 26;

    explicit RouteChartItem(QQuickItem* parent = nullptr);

    [[nodiscard]] const QStringList& keys() const { return m_keys; }
    void setKeys(const QStringList& keys);
    [[nodiscard]] const QList<double>& distances() const { return m_distances; }
    void setDistances(const QList<double>& distances);
    [[nodiscard]] double rate() const { return m_rate; }
    void setRate(double rate);
    [[nodiscard]] const QString& range() const { return m_range; }
    void setRange(const QString& range);
    [[nodiscard]] const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    [[nodiscard]] qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    [[nodiscard]] int highlighted() const { return m_highlighted; }
    void setHighlighted(int index);

    /** The cost of each point: the allowance of its distance, to the cent. */
    [[nodiscard]] QList<double> costs() const;
    [[nodiscard]] double distanceStep() const;
    [[nodiscard]] double distanceTop() const;
    [[nodiscard]] double costStep() const;
    [[nodiscard]] double costTop() const;
    /** The point nearest to x, clamped to the points; -1 without points. */
    Q_INVOKABLE int indexAt(qreal x) const;
    Q_INVOKABLE qreal xOf(int index) const;
    /** The tooltip of a point: {title, distance, cost, x, y}. */
    Q_INVOKABLE QVariantMap tooltip(int index) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void dataChanged();
    void progressChanged();
    void styleChanged();

private:
    [[nodiscard]] QRectF plot() const;
    [[nodiscard]] double largestDistance() const;
    [[nodiscard]] double largestCost() const;

    QStringList m_keys;
    QList<double> m_distances;
    double m_rate = 0;
    QString m_range = QStringLiteral("thisMonth");
    QString m_symbol = QStringLiteral("€");
    qreal m_progress = 1;
    int m_highlighted = -1;
    QColor m_gridColor = QColor(0xE5, 0xE7, 0xEB);
    QColor m_textColor = QColor(0x6B, 0x72, 0x80);
};
