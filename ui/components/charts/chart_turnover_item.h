#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * The painted turnover bars of the reports: for each label a sales bar and a purchases bar 2 px apart with 4 px
 * rounded tops, the horizontal grid and the value axis at each interval, and the labels thinned to about twelve.
 * Values are drawn times `progress` (the grow-in) and move from the previous ones while `transition` runs to 1.
 */
class ChartTurnoverItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY dataChanged)
    Q_PROPERTY(QList<double> sales READ sales WRITE setSales NOTIFY dataChanged)
    Q_PROPERTY(QList<double> purchases READ purchases WRITE setPurchases NOTIFY dataChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(qreal transition READ transition WRITE setTransition NOTIFY progressChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY styleChanged)
    Q_PROPERTY(double interval READ interval NOTIFY dataChanged)
    Q_PROPERTY(double axisMaximum READ axisMaximum NOTIFY dataChanged)

public:
    static constexpr qreal leftReserve = 44;
    static constexpr qreal bottomReserve = 22;
    static constexpr qreal topPad = 6;
    static constexpr qreal rightPad = 4;
    static constexpr QRgb salesColor = 0xFF6366F1;
    static constexpr QRgb purchasesColor = 0xFF8B5CF6;

    explicit ChartTurnoverItem(QQuickItem* parent = nullptr);

    [[nodiscard]] const QStringList& labels() const { return m_labels; }
    void setLabels(const QStringList& labels);
    [[nodiscard]] const QList<double>& sales() const { return m_sales; }
    void setSales(const QList<double>& values);
    [[nodiscard]] const QList<double>& purchases() const { return m_purchases; }
    void setPurchases(const QList<double>& values);
    [[nodiscard]] qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    [[nodiscard]] qreal transition() const { return m_transition; }
    void setTransition(qreal transition);
    /** The largest value (at least 1), its round interval and the axis top. */
    [[nodiscard]] double largest() const;
    [[nodiscard]] double interval() const;
    [[nodiscard]] double axisMaximum() const;
    /** The labels written under the bars (their indexes). */
    [[nodiscard]] Q_INVOKABLE QList<int> shownLabels() const;
    /** What lies under a point: {index, series, label, value, x, y}, or an empty map. */
    [[nodiscard]] Q_INVOKABLE QVariantMap hit(qreal x, qreal y) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void dataChanged();
    void progressChanged();
    void styleChanged();

private:
    [[nodiscard]] QRectF plot() const;
    [[nodiscard]] qreal xOf(int index) const;
    [[nodiscard]] qreal yOf(double value) const;
    [[nodiscard]] double drawn(int series, int index) const;
    void beginTransition();

    QStringList m_labels;
    QList<double> m_sales;
    QList<double> m_purchases;
    QList<double> m_fromSales;
    QList<double> m_fromPurchases;
    qreal m_progress = 1.0;
    qreal m_transition = 1.0;
    QColor m_gridColor = QColor(0xF3, 0xF4, 0xF6);
    QColor m_textColor = QColor(0x6B, 0x72, 0x80);
};

/**
 * The painted payment-type donut: one slice per positive sum from the top, 1 px apart, the touched one thicker by
 * 4 px, and the share titles of the slices of 8 % or more halfway across the ring.
 */
class ChartDonutItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY dataChanged)
    Q_PROPERTY(int touched READ touched WRITE setTouched NOTIFY touchedChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(double holeRadius READ holeRadius NOTIFY dataChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY dataChanged)

public:
    explicit ChartDonutItem(QQuickItem* parent = nullptr);

    [[nodiscard]] const QList<double>& values() const { return m_values; }
    void setValues(const QList<double>& values);
    [[nodiscard]] int touched() const { return m_touched; }
    void setTouched(int index);
    [[nodiscard]] qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    [[nodiscard]] double holeRadius() const;
    [[nodiscard]] bool empty() const;
    /** The slice (index among the slices) under a point, -1 over none. */
    [[nodiscard]] Q_INVOKABLE int sliceAt(qreal x, qreal y) const;
    /** The row of `values` a slice stands for, -1 for none. */
    [[nodiscard]] Q_INVOKABLE int rowOf(int slice) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void dataChanged();
    void touchedChanged();
    void progressChanged();

private:
    [[nodiscard]] double side() const { return std::min(width(), height()); }

    QList<double> m_values;
    int m_touched = -1;
    qreal m_progress = 1.0;
};
