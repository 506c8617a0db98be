#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * The painted plot of the sales evolution chart: the value axis with its grid lines, the period labels, and either the
 * pairs of rounded gradient bars or the two curved area lines. Values are drawn times `progress` (the grow-in) and move
 * from the previously drawn ones to the new ones while `transition` runs from 0 to 1.
 */
class ChartEvolutionItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY dataChanged)
    Q_PROPERTY(QList<double> sales READ sales WRITE setSales NOTIFY dataChanged)
    Q_PROPERTY(QList<double> purchases READ purchases WRITE setPurchases NOTIFY dataChanged)
    Q_PROPERTY(QString chartType READ chartType WRITE setChartType NOTIFY dataChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(qreal transition READ transition WRITE setTransition NOTIFY progressChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY styleChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY progressChanged)
    // Outputs for the view: the value axis.
    Q_PROPERTY(double interval READ interval NOTIFY dataChanged)
    Q_PROPERTY(double axisMaximum READ axisMaximum NOTIFY dataChanged)

public:
    static constexpr qreal leftReserve = 44;
    static constexpr qreal bottomReserve = 24;
    static constexpr qreal topPad = 6;
    static constexpr qreal rightPad = 8;

    explicit ChartEvolutionItem(QQuickItem* parent = nullptr);

    [[nodiscard]] const QStringList& labels() const { return m_labels; }
    void setLabels(const QStringList& labels);
    [[nodiscard]] const QList<double>& sales() const { return m_sales; }
    void setSales(const QList<double>& values);
    [[nodiscard]] const QList<double>& purchases() const { return m_purchases; }
    void setPurchases(const QList<double>& values);
    [[nodiscard]] const QString& chartType() const { return m_chartType; }
    void setChartType(const QString& type);
    [[nodiscard]] qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    [[nodiscard]] qreal transition() const { return m_transition; }
    void setTransition(qreal transition);
    [[nodiscard]] QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor& color);
    [[nodiscard]] QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    [[nodiscard]] int highlighted() const { return m_highlighted; }
    void setHighlighted(int index);

    [[nodiscard]] double interval() const;
    [[nodiscard]] double axisMaximum() const;
    [[nodiscard]] bool isArea() const { return m_chartType == QLatin1String("area"); }

    /** The drawn value of a series (0 sales, 1 purchases) at a bucket, with the grow-in and the transition applied. */
    [[nodiscard]] Q_INVOKABLE double drawnValue(int series, int index) const;
    /** The horizontal centre of a bucket in item coordinates. */
    [[nodiscard]] Q_INVOKABLE qreal xOf(int index) const;
    /** What lies under a point: {index, text, x, y} for the tooltip, or an empty map. */
    [[nodiscard]] Q_INVOKABLE QVariantMap hit(qreal x, qreal y) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void dataChanged();
    void progressChanged();
    void styleChanged();

private:
    [[nodiscard]] QRectF plot() const;
    [[nodiscard]] qreal yOf(double value) const;
    [[nodiscard]] double target(int series, int index) const;
    void beginTransition();

    QStringList m_labels;
    QList<double> m_sales;
    QList<double> m_purchases;
    QList<double> m_fromSales;
    QList<double> m_fromPurchases;
    QString m_chartType = QStringLiteral("bar");
    qreal m_progress = 1.0;
    qreal m_transition = 1.0;
    QColor m_gridColor = QColor(0xE5, 0xE7, 0xEB);
    QColor m_textColor = QColor(0x6B, 0x72, 0x80);
    int m_highlighted = -1;
};
